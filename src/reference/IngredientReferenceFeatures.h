#pragma once

// The comparison primitives of the ingredient reference suggestions: key forms, the
// alias index of the built-in translations, tab and category-family rules, name token
// overlap, and the nutrition and amino-acid similarity of two ingredients. Pure.

#include <QHash>
#include <QString>
#include <QStringList>

struct Ingredient;

/** Nutrition of two ingredients compared over protein, fat, fiber, ash and moisture. */
struct NutritionComparison
{
    double similarity01 = 0.0;
    double coverage01 = 0.0;
    /** "missing_nutrition_<value>_a" (the subject lacks it) or "_b" (the catalog ingredient does). */
    QStringList missingData;
    int comparedCount = 0;
};

/** Amino-acid profiles of two ingredients compared acid by acid. */
struct AminoProfileComparison
{
    /** 0 when the profile kinds conflict. */
    double similarity01 = 0.0;
    double coverage01 = 0.0;
    QStringList missingData;
    /** "amino_kind_conflict" when the kinds conflict. */
    QStringList conflicts;
    /** "amino_kind_mismatch" when the kinds conflict. */
    QStringList limitations;
    int comparedCount = 0;
    bool kindConflict = false;
};

/** Trimmed, lower-cased, every space an underscore; dashes and other characters kept. */
QString normalizeReferenceKey(const QString &text);

/** Adds the normalised and then the canonical key of `text`, each when not empty and not yet listed. */
void addReferenceKeyVariants(QStringList &keys, const QString &text);

/**
 * Normalised key of every English and German name and alias to the id the
 * translation file lists it under; later entries replace earlier ones (German after
 * English). A resource that cannot be read is left out.
 */
QHash<QString, QString> loadTranslationAliasIndex();

/** Either form unknown, equal forms, or a liquid with a flavour. */
bool areFormsCompatible(const Ingredient &a, const Ingredient &b);

/** The upper-cased primary category id, else the family whose keyword the category text holds, else empty. */
QString referenceCategoryKey(const Ingredient &ingredient);
bool isProteinFamily(const QString &key);
bool isBulkFeedFamily(const QString &key);
bool isFlavourLike(const Ingredient &ingredient);

/** Whether `a` and `b` can never stand for each other (dry against liquid, flavour against protein, oil against feed …). */
bool areIngredientsIncompatible(const Ingredient &a, const Ingredient &b);
/** Whether the category families of `a` and `b` are close enough to compare them. */
bool areCategoriesCompatible(const Ingredient &a, const Ingredient &b);

/** Share of A's underscore tokens found in B's, over the larger token count; 0 when either has none. */
double nameTokenOverlap(const QString &keyA, const QString &keyB);
/** 1 − |a − b| / max(|a|, |b|, floor), clamped to 0..1; 1 when that maximum is (nearly) 0. */
double relativeSimilarity(double a, double b, double floor);

/** `a` is the subject, `b` the catalog ingredient. */
NutritionComparison compareNutrition(const Ingredient &a, const Ingredient &b);
/** `a` is the subject, `b` the catalog ingredient. */
AminoProfileComparison compareAminoProfiles(const Ingredient &a, const Ingredient &b);
