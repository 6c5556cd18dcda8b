#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct GuidedBlueprint;

/*
 * The first-page choices of the guided builder as one selection: which
 * choices are neutral, the base-category and functional-layer labels a
 * reference selection ticks for the user, the additions caps per source, and
 * the conflicts between strategies and budget. Labels are compared in their
 * normalised, translated ("GuidedText") form. Pure apart from log lines.
 */

/** The user's first-page choices. */
struct GuidedBlueprintSelection
{
    /** `RecipeType` as an int. */
    int type = 0;
    QString referenceId;
    QString boilieStyleId;
    QString usagePurpose;
    QString primaryStrategy;
    QString secondaryStrategy;
    QString budget;
    bool guidedMode = false;
    bool hasReference = false;
    /** Guided mode with a reference style and every strategy input neutral. */
    bool neutralReferenceOnly = false;
};

/** Where a suggested addition comes from; the numbers are fixed. */
enum class GuidedAdditionSource : int {
    UsagePurpose = 0,
    PrimaryStrategy = 1,
    SecondaryStrategy = 2,
    Budget = 3,
    BaseCategory = 4,
    FunctionalLayer = 5,
    Other = 6,
};

/** The first strategy conflict of a selection; empty when none. */
struct GuidedStrategyConflict
{
    bool hasConflict = false;
    QString conflictId;
    /** Translated note for the user. */
    QString message;
    /** "limit_secondary", "balance_secondary" or "budget_guidance". */
    QString action;
};

bool guidedIsNeutralUsagePurpose(int type, const QString &usagePurpose);
bool guidedIsNeutralPrimaryStrategy(int type, const QString &primary);
bool guidedIsNeutralSecondaryStrategy(const QString &secondary);
bool guidedIsNeutralBudget(const QString &budget);

GuidedBlueprintSelection guidedMakeBlueprintSelection(int type, const QString &referenceId,
                                                      const QString &boilieStyleId, const QString &usagePurpose,
                                                      const QString &primary, const QString &secondary,
                                                      const QString &budget, bool guidedMode);
/** Page-2 labels the non-neutral choices of a guided reference selection imply (translated, no repeats). */
QStringList guidedHookbaitBaseCategories(const GuidedBlueprintSelection &selection);
/** Page-3 labels the non-neutral choices of a guided reference selection imply. */
QStringList guidedHookbaitFunctionalLayers(const GuidedBlueprintSelection &selection);
/**
 * The check state of each box of one page (by its text) for `labels`: a box is
 * checked exactly when its normalised text is among the normalised labels.
 * Logs the rules line and one auto-check line per checked box; the dialog sets
 * the states with the boxes' signals blocked.
 */
QList<bool> guidedApplySelectionCheckboxes(const QStringList &boxTexts, const QStringList &labels,
                                           const QString &pageName, const GuidedBlueprintSelection &selection);
void guidedLogBlueprintSelected(const GuidedBlueprint &blueprint, int type, const QString &style,
                                const QString &usage, const QString &primary, const QString &secondary);
void guidedLogSecondaryMapping(const GuidedBlueprintSelection &selection, const QStringList &page2Labels,
                               const QStringList &page3Labels);
/** Whether the user chose anything behind an additions source. */
bool guidedAdditionsSourceSelected(GuidedAdditionSource source, int type, const QString &usagePurpose,
                                   const QString &primary, const QString &secondary, const QString &budget,
                                   bool baseTouched, bool layersTouched, const QStringList &checkedPage2,
                                   const QStringList &checkedPage3);
/** The preview's base cap of additions from one source (0 for unknown sources). */
int guidedAdditionsSourceCap(int source);
/** Either strategy names instant action, attraction, an attractor or warm water. */
bool guidedStrategiesWantAttraction(const QString &primary, const QString &secondary);
/** 480 ml/kg of extra water for a dry-egg wafter or pop-up base, else 0. */
double guidedDryEggBaseWaterMlPerKg(int type);

GuidedStrategyConflict guidedStrategyConflicts(const GuidedBlueprintSelection &selection);
/** The cap of `source` lowered to 1 when the conflict's action restrains that source. */
int guidedConflictAdjustedCap(int source, int baseCap, const GuidedStrategyConflict &conflict);
