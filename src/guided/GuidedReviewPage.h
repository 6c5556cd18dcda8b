#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedReplacementRoles.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The builder's "Review & Create" page as HTML, from the dialog's values and
 * its list rows taken as plain records: the recipe and strategy summary, the
 * reference figures with the creation plan and creation summary (counts,
 * replacements, Economy substitutions with their diversity warnings,
 * hydration), the starter and dry-mix estimates and the egg system. The
 * preservation preview and the "Recipe Balance" panel need engines and are
 * made by the caller; the page puts them where they belong. Texts are
 * translated in the "GuidedText" context.
 */

/** One row of the suggestion list as the review reads it. */
struct GuidedReviewRow
{
    /** The list's row kind: 1 reference dry line … 6 budget substitution. */
    int kind = 0;
    bool checkable = false;
    bool checked = false;
    int catalogIndex = -1;
    /** Addition source of a suggested extra (0 to 6); -1 when the row carries none. */
    int source = -1;
    /** Amount of a reference liquid, ml. */
    double amount = 0.0;
    /** Budget rows: the substitute, the substitution mode, its grams and its name. */
    int replacementIndex = -1;
    int mode = -1;
    double replaceAmount = 0.0;
    QString replacementName;
    QString text;
};

struct GuidedReviewInput
{
    /** Guided Mode; otherwise the Free Experiment summary. */
    bool guided = true;
    QString name;
    QString typeText;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    QString usagePurpose;
    QString primary;
    QString secondary;
    QString budget;
    bool starterAmounts = true;
    QStringList baseCategories;
    QStringList functionalLayers;
    /** Boilie style id and the style combo's text (boilies only). */
    QString styleId;
    QString styleText;
    bool styleVisible = true;
    QString eggSystem;
    int preservationProfile = 0;
    QString preservationText;
    QList<GuidedReviewRow> rows;
    QList<GuidedManualReplacementRecord> manualReplacements;
    /** The dialog still holds chosen budget substitutions (shown as ignored outside Economy). */
    bool hasSelectedBudgetSubstitutions = false;
    /** ml per fresh egg from the settings. */
    double eggLiquidMl = 55.0;
    GuidedCatalog catalog;
    /** The preservation preview and the balance panel, already HTML. */
    QString preservationHtml;
    QString balanceHtml;
};

/** What the page counted, for the logs and the tests. */
struct GuidedReviewCounts
{
    bool referenceMode = false;
    int checkedRowCount = 0;
    QList<int> selectedIndices;
    int checkedReferenceDry = 0;
    int checkedReferenceLiquids = 0;
    int checkedExtras = 0;
    int checkedDryExtras = 0;
    int checkedLiquidExtras = 0;
    double eggsPerKg = 0.0;
    double extraWaterMlPerKg = 0.0;
    int diversityWarnings = 0;
};

/** The page's HTML; `counts` (optional) receives what it counted. */
QString guidedReviewPageHtml(const GuidedReviewInput &input, GuidedReviewCounts *counts = nullptr);

/** `value` rounded half away from zero to tenths, with one decimal ("12.5", "3.0"). */
QString guidedFormatOneDecimal(double value);
/** The grams of the style's dry template lines. */
double guidedStyleTemplateDryTotal(const GuidedReferenceStyle &style);
