#pragma once

#include "core/DisplayLanguage.h"
#include "core/RecipeLineType.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;

/**
 * The texts of the ingredient detail view: identity rows (category, form, tags),
 * value formats, the amino profile summary and the lines of the knowledge blocks
 * (liquid composition, preservation, nutrition handling, data sources). Pure
 * functions of the ingredient (and the catalog for an inherited amino profile),
 * translated in the context "IngredientDetailTexts".
 */
class IngredientDetailTexts
{
    Q_DECLARE_TR_FUNCTIONS(IngredientDetailTexts)
public:
    IngredientDetailTexts() = delete;

    /** The eight rows of the amino summary and its tooltip. */
    struct AminoRows
    {
        QString usableProfile;
        QString source;
        QString profileKind;
        QString confidence;
        QString basis;
        QString exactProduct;
        QString reference;
        QString note;
        QString toolTip;
    };

    /** The general explanation of amino profiles (tooltip of the amino rows). */
    static QString generalAminoToolTip();
    /**
     * The amino summary. A custom ingredient without a usable profile of its own
     * shows the one it inherits from an active reference whose policy allows it,
     * naming that reference in `language`.
     */
    static AminoRows aminoRows(const Ingredient &ingredient, const QList<Ingredient> *catalog,
                               const DisplayLanguage &language);
    /** Amino rows of no ingredient: "—" everywhere. */
    static AminoRows emptyAminoRows();

    /** Lines of the liquid composition block; empty when the block is absent. */
    static QStringList liquidCompositionLines(const Ingredient &ingredient);
    /** "Liquid composition: fallback estimate" for a liquid without the block, else empty. */
    static QString liquidCompositionCaption(const Ingredient &ingredient);
    /** Lines of the preservation block; empty when absent. */
    static QStringList preservationLines(const Ingredient &ingredient);
    /** Lines of the nutrition handling block; empty when absent. */
    static QStringList nutritionHandlingLines(const Ingredient &ingredient);
    /** The one-line summary of the data sources ("Amino: … · Preservation: …"); may be empty. */
    static QString dataConfidenceText(const Ingredient &ingredient);

    /** "—" for a blank text, else the registry's label of the category (itself "—" when unknown). */
    static QString categoryDisplayText(const QString &category);
    /** "kind / unit", either alone, or "—". */
    static QString formRowText(const Ingredient &ingredient);
    /** The form's name in the interface language: "Dry", "Liquid" or "Flavour". */
    static QString ingredientKindLabel(RecipeLineType kind);
    /** The intelligence tags, else the functional tags, formatted; "—" when neither. */
    static QString tagsRowText(const Ingredient &ingredient);
    /**
     * Pieces split at "|" and ",", trimmed, each named by the registry tag it is an alias of
     * (in the interface language, synonyms once) or else written as words, joined with ", ";
     * "—" when none.
     */
    static QString formatTagList(const QString &text);
    /** Two decimals; "—" for NaN. */
    static QString formatBehaviourValue(double value);
    /** "12.5%"; empty for a negative value or NaN. */
    static QString formatPercentValue(double value);
    /** Label of a nutrition handling mode; "—" for an empty one. */
    static QString nutritionHandlingModeLabel(const QString &mode);
    /** Label of a source quality key; empty for an empty key. */
    static QString sourceQualityLabel(const QString &key);
    /** What an ingredient's amino scoring mode means for the recipe; empty for none recorded. */
    static QString aminoScoringModeLabel(const QString &mode);
    /** The non-blank trimmed entries joined with line feeds. */
    static QString joinNonEmptyLines(const QStringList &lines);
    /** "a_b_c" → "A b c" (trimmed, underscores to spaces, first letter upper-cased). */
    static QString humanizeKey(const QString &key);
};

/**
 * "lower % – upper %" with one decimal, the smaller value first; "—" when both
 * are zero (within 1e-12).
 */
QString formatUsageRange(double a, double b);

struct IngredientTranslation;

/**
 * The description the ingredient's detail view shows, given its translation
 * record (`entry`, may be null). A built-in ingredient whose description is
 * still the built-in English one shows the record's description in the interface
 * language; the user's own description is kept; a user-added ingredient without
 * one shows the record's description as a reference.
 */
QString ingredientDescriptionText(const Ingredient &ingredient, const IngredientTranslation *entry);

/** The trimmed catalog description translated in the context "QvnCatalogDescription". */
QString translateCatalogDescription(const QString &text);
