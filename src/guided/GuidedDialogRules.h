#pragma once

#include <QString>
#include <QStringList>

/*
 * The decisions of the guided builder dialog that do not need a widget: the
 * choice lists per bait type, which item a refilled list selects, the default
 * recipe name, the default egg system, the step caption, which navigation and
 * create buttons are shown and enabled, and the collapsed explanation rows.
 * Bait types are `RecipeType` numbers: 0 boilie, 1 wafter, 2 pop-up. Texts are
 * translated in the "GuidedText" context; comparisons use the translations.
 */

/** The usage purposes offered for a bait type, in order. */
QStringList guidedUsagePurposeOptions(int baitType);
/** The primary strategies offered for a bait type, in order. */
QStringList guidedPrimaryStrategyOptions(int baitType);
/** The secondary strategies offered for a bait type, in order. */
QStringList guidedSecondaryStrategyOptions(int baitType);
/**
 * The untranslated text of a usage purpose, a primary or secondary strategy or
 * a budget as the lists show it in the interface language (any case, outer
 * blanks ignored); the trimmed text itself when it names none. Rules that read
 * words out of a choice read them here, so a choice means the same in every language.
 */
QString guidedChoiceSourceText(const QString &shownText);

/**
 * The item a refilled list selects: the one equal to `remembered` (whole
 * text, any case), else the one equal to `fallback`, else 0; -1 for an empty list.
 */
int guidedPickListIndex(const QStringList &items, const QString &remembered, const QString &fallback);

/** The default recipe name that goes with a primary strategy text. */
QString guidedDefaultRecipeNameForStrategy(const QString &primaryText);

/** Item of the egg system list a bait type starts with: 0 "Fresh eggs" for boilies, 2 "Manual / no egg guidance" else. */
int guidedDefaultEggSystemIndex(int baitType);
/** The three egg systems in list order. */
QStringList guidedEggSystemOptions();
/** The four budget choices in list order. */
QStringList guidedBudgetOptions();

/** "Step n of 4 — …" for pages 0 to 3, empty for any other page. */
QString guidedStepCaption(int page);

/** Which buttons of the dialog's button row are shown and enabled. */
struct GuidedNavigationState
{
    bool backVisible = true;
    bool backEnabled = false;
    bool nextVisible = true;
    bool nextEnabled = true;
    bool createGuidedVisible = false;
    bool createGuidedEnabled = false;
    bool createFreeVisible = false;
    bool createFreeEnabled = false;
    bool stepCaptionVisible = true;
};

/**
 * The button row for `page` (0 to 3) in Guided mode or Free Experiment with
 * the name as typed: a create action needs a name that is not blank, and the
 * guided one also the last page. Free Experiment shows only its own action.
 */
GuidedNavigationState guidedNavigationState(int page, bool freeExperiment, const QString &nameText);

/** Lines an explanation row shows while collapsed. */
inline constexpr int GuidedCollapsedExplanationLines = 5;
/** The lines of a collapsed explanation row: at most the first five. */
QStringList guidedCollapsedExplanation(const QStringList &detailLines);
/** Whether an explanation row has hidden lines (and so an expand toggle). */
bool guidedExplanationExpandable(const QStringList &detailLines);

/**
 * The review's warning for a reference recipe whose resolved dry lines miss a
 * kilogram by more than 15 g/kg ("Reference warning: resolved dry total is …"),
 * the total rounded to whole grams; empty within the band.
 */
QString guidedReferenceDryTotalWarning(double dryTotal);

/**
 * The direction browser's budget note: for "Economy" and "Premium" that the
 * budget only guides suggestions, for "Balanced" that it is neutral; empty for
 * "Not considered" and anything else. Compared without case and outer blanks.
 */
QString guidedBudgetNote(const QString &budget);
