#pragma once

#include "core/Ingredient.h"

#include <QByteArray>
#include <QDateTime>
#include <QSet>
#include <QString>

/*
 * The guided intent of one state of the guided builder: the user's choices
 * condensed into enumerations, keyword texts and flags, with a SHA-1
 * fingerprint that keys the engines' result caches. Pure.
 */

enum class GuidedBaitType : qint32 { Boilie = 0, Wafter = 1, Popup = 2, Other = 3 };
enum class GuidedSeason : qint32 { Unspecified = 0, Cold = 1, Mild = 2, Warm = 3 };
enum class GuidedAttractionLevel : qint32 { Unspecified = 0, Low = 1, Medium = 2, High = 3 };
enum class GuidedBudgetLevel : qint32 { NotConsidered = 0, Economy = 1, Balanced = 2, Premium = 3 };
enum class GuidedCatalogScope : qint32 { FullCatalog = 0, PreferOwned = 1, OwnedOnly = 2 };

/** The guided intent; a plain value. */
struct GuidedBuilderContext
{
    GuidedBaitType baitType = GuidedBaitType::Boilie;
    GuidedSeason season = GuidedSeason::Unspecified;
    GuidedAttractionLevel attractionLevel = GuidedAttractionLevel::Unspecified;
    GuidedBudgetLevel budget = GuidedBudgetLevel::NotConsidered;
    GuidedCatalogScope catalogScope = GuidedCatalogScope::PreferOwned;
    /** `PreservationProfile` 0 to 3. */
    qint32 preservationProfile = 0;
    /** "fruity", "spicy", "sweet" or empty. */
    QString flavourStyle;
    QString usagePurpose;
    QString styleId;
    QString primaryStrategy;
    QString secondaryStrategy;
    bool prefersLeakage = false;
    bool wantsHardHookbait = false;
    bool proteinFocus = false;
    /** Changes when the catalog or the user's flags or stock change (`guidedAvailabilitySignature`). */
    quint64 inventorySignature = 0;

    /** SHA-1 (20 raw bytes) of the serialised fields; equal fields give equal fingerprints. */
    QByteArray fingerprint() const;
};

/** Trimmed, lower case, '-' and '_' as blanks, runs of blanks as one, trimmed again. */
QString guidedNormalizedKeywordText(const QString &text);
GuidedSeason guidedSeasonFromText(const QString &text);
/** "low" is a whole word: "slow" names no low attraction. */
GuidedAttractionLevel guidedAttractionLevelFromText(const QString &text);
GuidedBudgetLevel guidedBudgetLevelFromText(const QString &text);
GuidedCatalogScope guidedCatalogScopeFromText(const QString &text);

/** The context of the dialog's selections (see the tests for the rules). */
GuidedBuilderContext guidedBuilderContextFromSelections(int baitType, const QString &styleId,
                                                        const QString &usagePurpose, const QString &primaryStrategy,
                                                        const QString &secondaryStrategy, const QString &budgetText,
                                                        const QString &seasonText, int preservationProfile,
                                                        const QString &inventoryPreference,
                                                        quint64 inventorySignature);

/**
 * 64-bit FNV-1a over the catalog revision and each ingredient's id with its
 * favourite, hidden, My-Ingredients, recent (relative to `now`) and in-stock
 * flags, so that any change of catalog, flags or stock changes it.
 */
quint64 guidedAvailabilitySignature(quint64 catalogRevision, const IngredientCatalog &catalog,
                                    const QSet<QString> &inStockIds, const QDateTime &now);
