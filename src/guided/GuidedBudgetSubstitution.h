#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * Economy budget substitution of premium reference lines: the premium classes
 * and their nine rules, the classifier that protects a bait's core
 * ingredients, the offers of cheaper catalog ingredients (full replacement or
 * partial split, checked or not by default) and the application of the
 * checked ones to the reference plan. Pure apart from log lines.
 */

/** Premium class of a reference line; the numbers are fixed. */
enum class GuidedPremiumClass : int {
    Unknown = 0,
    MarinePremiumProtein = 1,
    MarinePremiumAttractor = 2,
    MilkPremiumProtein = 3,
    BirdfoodPremiumTexture = 4,
    NutSeedPremiumCarrier = 5,
    SolublePremiumAttractor = 6,
    LiquidPremiumAttractor = 7,
    PremiumOil = 8,
    PopupWafterPremiumBase = 9,
};

/** One built-in substitution rule. */
struct GuidedBudgetRule
{
    QString id;
    GuidedPremiumClass premiumClass = GuidedPremiumClass::Unknown;
    QStringList premiumKeywords;
    QStringList substituteAliases;
    double replaceRatio = 0.0;
    bool preferFullReplace = false;
    bool requirePartialSplit = false;
    /** Translated ("GuidedText"). */
    QString description;
};

/** 0 FullReplace, 1 PartialSplit. */
enum class GuidedBudgetSubMode : int { FullReplace = 0, PartialSplit = 1 };

/** One substitution chosen by the user (amounts in g/kg of dry mix). */
struct GuidedBudgetSubstitutionRecord
{
    QString ruleId;
    QString lineKey;
    int fromIndex = -1;
    int toIndex = -1;
    QString fromName;
    QString toName;
    double originalAmount = 0.0;
    double replaceAmount = 0.0;
    double keepOriginalAmount = 0.0;
    int mode = 0;
    int role = 0;
    QString description;
};

/** One offer: a record and whether the dialog shows it checked. */
struct GuidedBudgetSubstitutionOffer : GuidedBudgetSubstitutionRecord
{
    bool checkedByDefault = false;
};

/** The nine rules in table order, built anew (descriptions translated now). */
QList<GuidedBudgetRule> guidedBudgetSubstitutionRules();
/** "Unknown", "MarinePremiumProtein" … "PopupWafterPremiumBase". */
QString guidedPremiumClassId(int premiumClass);
/** The line's alias and name and the ingredient's texts, lower case, white space simplified. */
QString guidedBudgetMatchText(const GuidedReferencePlanLine &line, const Ingredient *ingredient);
/** The premium class of a line; core ingredients (standard fishmeal, cereals, salt, CSL …) are Unknown. */
GuidedPremiumClass guidedPremiumClassOf(const GuidedReferencePlanLine &line, const Ingredient *ingredient);
/** A fishmeal-like substitute (no solubles, liver, yeast, whey or birdfood powder). */
bool guidedIsMarineFishmealCandidate(const Ingredient &ingredient, const QString &searchText);
/** Whether a candidate with the simplified search text `text` must not be offered for `premiumClass`. */
bool guidedBudgetCandidateExcluded(int premiumClass, const QString &text);
/** The first acceptable substitute by the rule's aliases (exact, then contained); -1 when none. */
int guidedFindBudgetCandidate(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex,
                              QString *alias = nullptr);
/** Like `guidedFindBudgetCandidate`, preferring a substitute not in `offered`. */
int guidedFindDiverseBudgetCandidate(const GuidedBudgetRule &rule, const GuidedCatalog &catalog, int fromIndex,
                                     const QSet<int> &offered, QString *alias = nullptr);
/** Up to 12 offers for the plan's premium dry lines without a manual replacement. */
QList<GuidedBudgetSubstitutionOffer> guidedBudgetSubstitutionOffers(const QString &referenceId,
                                                                    const GuidedReferencePlan &plan,
                                                                    const GuidedCatalog &catalog,
                                                                    const QSet<QString> &manualKeys);
/** The plan with the records applied; `notes` (emptied first) receives one label per applied record. */
GuidedReferencePlan guidedApplyBudgetSubstitutions(const GuidedReferencePlan &plan,
                                                   const QList<GuidedBudgetSubstitutionRecord> &records,
                                                   const GuidedCatalog &catalog, const QSet<QString> &manualKeys,
                                                   QStringList *notes = nullptr, int *appliedCount = nullptr);
/**
 * Adds a complete record (line key and rule id not blank, both indices 0 or
 * more) to `records`, replacing the one of the same line key and rule id;
 * false for an incomplete record, which is not added.
 */
bool guidedUpsertBudgetSubstitution(QList<GuidedBudgetSubstitutionRecord> &records,
                                    const GuidedBudgetSubstitutionRecord &record);

/** Which offers the list shows checked, with the counts it logs. */
struct GuidedBudgetDefaultChecks
{
    /** One per offer, in offer order. */
    QList<bool> checked;
    int defaultChecked = 0;
    int identitySplitChecked = 0;
    int lt94LikeChecked = 0;
    double lt94LikeAddedAmount = 0.0;
};

/** A partial split of a marine, milk, nut/seed or soluble premium line (`role` is the premium class). */
bool guidedIsIdentitySplit(const GuidedBudgetSubstitutionRecord &record);

/**
 * The offers' default checks with the diversity caps: an offer suggested as
 * checked keeps its check unless its substitute is already checked by an
 * earlier offer, it would be a second LT94-like substitute, four offers are
 * checked, or it would be a fourth identity split. Unknown substitutes count
 * as not LT94-like.
 */
GuidedBudgetDefaultChecks guidedBudgetDefaultChecks(const QList<GuidedBudgetSubstitutionOffer> &offers,
                                                    const GuidedCatalog &catalog);

/** "From → To — 30 g" or "From → keep 40 g + To 40 g". */
QString guidedBudgetSubstitutionLabel(const GuidedBudgetSubstitutionRecord &record);
/**
 * The label with both ingredients named as `catalog` shows them in its language
 * (the record keeps the catalog names the rules match on).
 */
QString guidedBudgetSubstitutionLabel(const GuidedBudgetSubstitutionRecord &record, const GuidedCatalog &catalog);
/** A whole number within 0.05, else one decimal (halves away from zero); non-finite values as 0. */
QString guidedBudgetFormatGrams(double grams);
/** "FullReplace", "PartialSplit" or "Unknown". */
QString guidedBudgetSubModeId(int mode);
