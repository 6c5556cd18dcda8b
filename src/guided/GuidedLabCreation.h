#pragma once

#include "core/RecipeVersion.h"
#include "guided/GuidedBudgetSubstitution.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedReplacementRoles.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The widget-free half of "Create New Lab Recipe": the builder's choices
 * fill one `RecipeVersion` — the reference recipe (with manual replacements,
 * Economy substitutions and the checked reference liquids) or the checked
 * suggestions with structured starter amounts, the egg system, the dry-egg
 * reference water of pop-ups and wafters, the usage purpose and the creation
 * note. The recipes tab adds the version's family to the Recipe Lab; the
 * review page runs the same fill on a scratch version.
 */

/** Everything the builder hands over; texts are the controls' current (translated) texts. */
struct GuidedCreationRequest
{
    QString name;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    /** Catalog indices of the checked suggestions, in list order; repeats allowed. */
    QList<int> selectedIndices;
    bool addStarterAmounts = true;
    QString primaryStrategy;
    QString secondaryStrategy;
    QString budget;
    QString eggSystem;
    QStringList baseCategories;
    QStringList functionalLayers;
    QString usagePurpose;
    /** Boilie style id; empty for wafters and pop-ups. */
    QString styleId;
    QList<GuidedManualReplacementRecord> manualReplacements;
    QList<GuidedBudgetSubstitutionRecord> budgetSubstitutions;
    /** Catalog indices of the reference liquids the user unchecked: they are not written. */
    QSet<int> uncheckedReferenceLiquids;
    /** ml of liquid per fresh egg from the settings; 55 when not above 0. */
    double eggLiquidMl = 55.0;
    /** `PreservationProfile`: 0 none, 1 three, 2 six, 3 twelve months and more. */
    int preservationProfile = 0;
};

/** What a fill decided, for the review and the logs. */
struct GuidedCreationOutcome
{
    QString referenceId;
    QString referenceName;
    bool usedReferencePlan = false;
    /** g/kg of the non-liquid lines. */
    double dryTotal = 0.0;
    int budgetSubstitutionsApplied = 0;
    QStringList manualReplacementTexts;
    QStringList budgetSubstitutionTexts;
    QStringList referenceLiquidTexts;
    /** The checked extras added to the reference base, "name — amount" with g or ml. */
    QStringList dryExtraTexts;
    QStringList liquidExtraTexts;
    /** What the preservation planner did or could not do (a new recipe only). */
    QStringList preservationNotes;
};

/**
 * Fills `version` from `request`: its lines, egg fields, usage purpose and
 * name. With `withNote` (a new recipe) the preservation target is applied and
 * the creation note added; the review's scratch fill passes false. An empty
 * catalog gives no lines.
 */
GuidedCreationOutcome guidedFillLabVersion(const GuidedCreationRequest &request, const GuidedCatalog &catalog,
                                           RecipeVersion &version, bool withNote);

/**
 * The egg settings of a filled version: a boilie under 900 g/kg dry gets no
 * eggs; "Fresh eggs" 7 per kg; "Whole egg powder + water" the reconstitution
 * water for 87.5 g of powder and an 87.5 g/kg powder line when one exists;
 * "Manual / no egg guidance" leaves the fields alone.
 */
void guidedApplyEggSystem(RecipeVersion &version, int type, const QString &eggSystem, double dryTotal,
                          const GuidedCatalog &catalog, double eggLiquidMl);

/**
 * The base a boilie without a usable reference recipe needs before its starter
 * amounts are planned: the first unselected semolina, soy flour, wheat or
 * wholemeal flour, rice or maize flour, casein binder and whey or milk powder
 * of the catalog, and for the marine style the best main fishmeal,
 * predigested fishmeal and marine support meal when the selection holds none.
 * Appends to `selection`; the amounts decide which end up as lines.
 */
void guidedAddFoundationIngredients(QList<int> &selection, const GuidedCatalog &catalog, int type,
                                    const QString &styleId);

/** The sum of the dry (non-liquid) lines, resolving each line by id, then name. */
double guidedVersionDryTotal(const RecipeVersion &version, const GuidedCatalog &catalog);

/** The blank free-experiment version: name, usage purpose for boilies, the free-experiment note. */
void guidedFillFreeExperimentVersion(RecipeVersion &version, const QString &name, int type,
                                     const QString &usagePurpose);
