/*
 * Derives the guided builder's automatic choices from the type, reference and strategy texts the
 * user picked. guidedMakeBlueprintSelection packs the choices and works out whether they are all
 * neutral; the base category and functional layer functions then look that selection up in one
 * mapping table, and guidedApplySelectionCheckboxes turns such labels into check states. A second
 * group of functions decides which sources may add suggestions, how many, and how a conflict
 * between strategies lowers that number. Choices arrive as display text, so comparisons go through
 * guidedNormalizeKeyText on both sides. Apart from the constant tables nothing is stored between
 * calls.
 */
#include "guided/GuidedSelection.h"

#include "guided/GuidedDialogRules.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedStyleBlueprints.h"
#include "guided/GuidedSuggestionTexts.h"
#include "guided/GuidedSupportTexts.h"
#include "guided/GuidedTexts.h"
#include "platform/DiagnosticSwitches.h"

#include <QSet>

namespace {

// Gives the comparison key of a source text in the current language: translated first, normalized
// second. User choices are normalized the same way, so the two can be compared for equality.
QString label(const char *text)
{
    return guidedNormalizeKeyText(GuidedText::tr(text));
}

// One rule of the mapping: when the choice named by `input` equals `equals`, the `base` labels are
// proposed for the base categories and the `layers` labels for the functional layers. Either list
// may be empty, as `base` is for "Food bait".
struct MappingRow
{
    int input; // 0 usage, 1 primary, 2 secondary, 3 budget
    // The texts are untranslated source strings; label() and GuidedText::tr translate them when
    // they are used.
    const char *equals;
    QList<const char *> base;
    QList<const char *> layers;
};

// The rows are built once, on the first call, and shared afterwards. Since they hold source texts
// marked with QT_TRANSLATE_NOOP and not finished translations, a later language change still takes
// effect. Row order is also the order in which labels are proposed: usage, primary, secondary,
// then budget.
const QList<MappingRow> &mappingRows()
{
    static const QList<MappingRow> rows{
        {0, QT_TRANSLATE_NOOP("GuidedText", "Hookbait"),
         {QT_TRANSLATE_NOOP("GuidedText", "Hardening binder"), QT_TRANSLATE_NOOP("GuidedText", "Durability support"),
          QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"), QT_TRANSLATE_NOOP("GuidedText", "Attraction")}},
        {0, QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"),
         {QT_TRANSLATE_NOOP("GuidedText", "Hardening binder"), QT_TRANSLATE_NOOP("GuidedText", "Durability support"),
          QT_TRANSLATE_NOOP("GuidedText", "Low-leakage structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"),
          QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance")}},
        {1, QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
         {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier"), QT_TRANSLATE_NOOP("GuidedText", "Oil / energy support")},
         {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener"),
          QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage")}},
        {1, QT_TRANSLATE_NOOP("GuidedText", "Digestibility focused"),
         {QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk"), QT_TRANSLATE_NOOP("GuidedText", "Protein base")},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestibility"), QT_TRANSLATE_NOOP("GuidedText", "Protein boost")}},
        {1, QT_TRANSLATE_NOOP("GuidedText", "Food bait"), {},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestibility"), QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal"),
          QT_TRANSLATE_NOOP("GuidedText", "Protein boost")}},
        {1, QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation"),
         {QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Binder / structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Instant action"),
         {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier"), QT_TRANSLATE_NOOP("GuidedText", "Oil / energy support")},
         {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
          QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Long session"),
         {QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk"), QT_TRANSLATE_NOOP("GuidedText", "Protein base")},
         {QT_TRANSLATE_NOOP("GuidedText", "Digestibility"), QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Low leakage"),
         {QT_TRANSLATE_NOOP("GuidedText", "Low-leakage structure"), QT_TRANSLATE_NOOP("GuidedText", "Binder / structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"),
          QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "High leakage"),
         {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier"), QT_TRANSLATE_NOOP("GuidedText", "Oil / energy support")},
         {QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"), QT_TRANSLATE_NOOP("GuidedText", "Attraction")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"),
         {QT_TRANSLATE_NOOP("GuidedText", "Durability support"), QT_TRANSLATE_NOOP("GuidedText", "Low-leakage structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"),
          QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance"),
         {QT_TRANSLATE_NOOP("GuidedText", "Hardening binder"), QT_TRANSLATE_NOOP("GuidedText", "Durability support")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"),
          QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Fast leakage"),
         {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier"), QT_TRANSLATE_NOOP("GuidedText", "Oil / energy support")},
         {QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"), QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
          QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Slow leakage"),
         {QT_TRANSLATE_NOOP("GuidedText", "Low-leakage structure"), QT_TRANSLATE_NOOP("GuidedText", "Binder / structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Hardness / durability"),
          QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}},
        {2, QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener"), {QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier")},
         {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}},
        {3, QT_TRANSLATE_NOOP("GuidedText", "Economy"),
         {QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Binder / structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation")}},
        {3, QT_TRANSLATE_NOOP("GuidedText", "Premium"),
         {QT_TRANSLATE_NOOP("GuidedText", "Protein base"), QT_TRANSLATE_NOOP("GuidedText", "Attractor carrier")},
         {QT_TRANSLATE_NOOP("GuidedText", "Premium competition signal")}},
    };
    return rows;
}

// Walks the table and collects the labels of each matching row, from the base column or the layers
// column. For a boilie with usage "Hookbait", primary "Balanced", secondary "None" and budget
// "Economy", the base column gives "Hardening binder", "Durability support" and "Attractor
// carrier" from the usage row, then "Cereal / carrier" and "Binder / structure" from the budget
// row.
QStringList mappedLabels(const GuidedBlueprintSelection &selection, bool base)
{
    QStringList out;
    // No labels are proposed in free mode, without a reference, or when the choices are all
    // neutral, because the reference then stands unchanged.
    if (!selection.guidedMode || !selection.hasReference || selection.neutralReferenceOnly)
        return out;
    // The order of this array must match the numbers in MappingRow::input, which index it directly
    // below.
    const QString inputs[] = {guidedNormalizeKeyText(selection.usagePurpose),
                              guidedNormalizeKeyText(selection.primaryStrategy),
                              guidedNormalizeKeyText(selection.secondaryStrategy),
                              guidedNormalizeKeyText(selection.budget)};
    const bool secondaryActive = !guidedIsNeutralSecondaryStrategy(selection.secondaryStrategy);
    for (const MappingRow &row : mappingRows()) {
        // Usage rows count for boilies alone; a wafter or pop-up with the usage "Hookbait" gets
        // nothing from them.
        if (row.input == 0 && selection.type != 0)
            continue;
        if (row.input == 2 && !secondaryActive)
            continue;
        // The whole text must match, not a part of it, so "Hookbait" does not trigger the "Hard
        // hookbait" row.
        if (inputs[row.input] != label(row.equals))
            continue;
        for (const char *text : base ? row.base : row.layers)
            GuidedSupport::appendUniqueNonBlank(out, GuidedText::tr(text));
    }
    return out;
}

} // namespace

// Tells whether the usage is the default one for the type and so asks for no change to the
// reference. A blank text is neutral for any type, while an unknown type with a text is not.
bool guidedIsNeutralUsagePurpose(int type, const QString &usagePurpose)
{
    const QString n = guidedNormalizeKeyText(usagePurpose);
    if (n.isEmpty())
        return true;
    switch (type) {
    case 0:
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Feeding boilie"));
    case 1:
        // The plain literals are accepted beside the translated label whatever the display
        // language is. They are compared with normalized text, so they must be written in that
        // form.
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Wafter hookbait")) || n == QLatin1String("hookbait");
    case 2:
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Pop-up hookbait")) || n == QLatin1String("popup hookbait")
               || n == QLatin1String("hookbait");
    default:
        return false;
    }
}

// Works like the usage check, with one difference: a type other than wafter or pop-up, unknown
// ones included, is compared with "Balanced" and not rejected.
bool guidedIsNeutralPrimaryStrategy(int type, const QString &primary)
{
    const QString n = guidedNormalizeKeyText(primary);
    if (n.isEmpty())
        return true;
    switch (type) {
    case 1:
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Wafter balanced")) || n == QLatin1String("balanced")
               || n == QLatin1String("wafter balanced");
    case 2:
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Popup balanced")) || n == QLatin1String("balanced")
               || n == QLatin1String("pop up balanced") || n == QLatin1String("popup balanced");
    default:
        return n == label(QT_TRANSLATE_NOOP("GuidedText", "Balanced"));
    }
}

// Blank and "None" both mean that no secondary strategy was chosen. The rule is the same for all
// bait types, so no type is passed.
bool guidedIsNeutralSecondaryStrategy(const QString &secondary)
{
    const QString n = guidedNormalizeKeyText(secondary);
    return n.isEmpty() || n == label(QT_TRANSLATE_NOOP("GuidedText", "None"));
}

// Blank and "Not considered" count as no budget wish; "Economy" and "Premium" are not neutral.
bool guidedIsNeutralBudget(const QString &budget)
{
    const QString n = guidedNormalizeKeyText(budget);
    return n.isEmpty() || n == label(QT_TRANSLATE_NOOP("GuidedText", "Not considered"));
}

// Builds the selection that the mapping and conflict functions read. The two derived flags are set
// here, so code that fills the struct by hand must keep them in step with the texts.
GuidedBlueprintSelection guidedMakeBlueprintSelection(int type, const QString &referenceId,
                                                      const QString &boilieStyleId, const QString &usagePurpose,
                                                      const QString &primary, const QString &secondary,
                                                      const QString &budget, bool guidedMode)
{
    GuidedBlueprintSelection s;
    s.type = type;
    // Trimming comes before the hasReference test, so an id made of spaces counts as no reference.
    s.referenceId = referenceId.trimmed();
    s.boilieStyleId = boilieStyleId;
    s.usagePurpose = usagePurpose;
    s.primaryStrategy = primary;
    s.secondaryStrategy = secondary;
    s.budget = budget;
    s.guidedMode = guidedMode;
    s.hasReference = !s.referenceId.isEmpty();
    // True only if each choice is neutral. A boilie with a reference, "Feeding boilie",
    // "Balanced", "None" and "Not considered" qualifies, and mappedLabels then returns nothing.
    // Changing just the budget to "Economy" clears the flag and brings in that budget row's
    // labels. The range test on the type matters because blank texts would pass the neutral checks
    // for an unknown type too.
    s.neutralReferenceOnly = guidedMode && s.hasReference && type >= 0 && type <= 2
                             && guidedIsNeutralUsagePurpose(type, usagePurpose)
                             && guidedIsNeutralPrimaryStrategy(type, primary)
                             && guidedIsNeutralSecondaryStrategy(secondary) && guidedIsNeutralBudget(budget);
    return s;
}

QStringList guidedHookbaitBaseCategories(const GuidedBlueprintSelection &selection)
{
    return mappedLabels(selection, true);
}

// Uses the same rows and conditions as the base categories and reads the other column, so the two
// pages stay consistent for one selection.
QStringList guidedHookbaitFunctionalLayers(const GuidedBlueprintSelection &selection)
{
    return mappedLabels(selection, false);
}

// Returns one state per entry of `boxTexts`, in the same order, so the caller can apply them by
// index. It touches no widget itself. A label without a matching box has no effect on the states
// and shows up just in the log line.
QList<bool> guidedApplySelectionCheckboxes(const QStringList &boxTexts, const QStringList &labels,
                                           const QString &pageName, const GuidedBlueprintSelection &selection)
{
    // Normalized keys in a set make the match independent of the order of the labels and of
    // repeated ones.
    QSet<QString> wanted;
    for (const QString &text : labels)
        wanted.insert(guidedNormalizeKeyText(text));
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_SELECTION_CHECKBOX_RULES] type=" << selection.type << " referenceId=" << selection.referenceId
        << " boilieStyleId=" << selection.boilieStyleId << " usagePurpose=" << selection.usagePurpose
        << " primaryStrategy=" << selection.primaryStrategy << " secondaryStrategy=" << selection.secondaryStrategy
        << " budget=" << selection.budget
        << " neutralReferenceOnly=" << (selection.neutralReferenceOnly ? "true" : "false") << " pageName=" << pageName
        << " labelsToCheck=" << labels.join(QLatin1Char('|'));
    QList<bool> states;
    states.reserve(boxTexts.size());
    // Any page name other than "Page2" is logged with the page 3 tag; the states do not depend on
    // it.
    const char *tag = pageName == QLatin1String("Page2") ? "[LAB_GUIDED_PAGE2_AUTO_CHECK]"
                                                        : "[LAB_GUIDED_PAGE3_AUTO_CHECK]";
    for (const QString &text : boxTexts) {
        const bool checked = wanted.contains(guidedNormalizeKeyText(text));
        states << checked;
        if (checked)
            qCDebug(lcGuided).noquote().nospace() << tag << " label=" << text;
    }
    return states;
}

void guidedLogBlueprintSelected(const GuidedBlueprint &blueprint, int type, const QString &style, const QString &usage,
                                const QString &primary, const QString &secondary)
{
    // The switch is tested first, so the label lists are not joined when the diagnostics are off.
    if (!diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER"))
        return;
    qCDebug(lcGuided).noquote().nospace()
        << "[LAB_GUIDED_BLUEPRINT_SELECTED] id=" << blueprint.id << " display=" << blueprint.displayName
        << " type=" << type << " style=" << style << " usage=" << usage << " primary=" << primary
        << " secondary=" << secondary << " baseCats=" << blueprint.baseCategories.join(QLatin1Char('|'))
        << " layers=" << blueprint.functionalLayers.join(QLatin1Char('|'));
}

void guidedLogSecondaryMapping(const GuidedBlueprintSelection &selection, const QStringList &page2Labels,
                               const QStringList &page3Labels)
{
    // A neutral secondary strategy maps to no labels, so there is nothing to log even with the
    // switch on.
    if (!diagnosticSwitchSet("QVN_DEBUG_GUIDED_BUILDER") || guidedIsNeutralSecondaryStrategy(selection.secondaryStrategy))
        return;
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_SECONDARY_MAPPING] type=" << selection.type
                                          << " secondary=" << selection.secondaryStrategy
                                          << " page2Labels=" << page2Labels.join(QLatin1Char('|'))
                                          << " page3Labels=" << page3Labels.join(QLatin1Char('|'));
}

// Answers whether a source may contribute additions. The four strategy sources count as selected
// when their text is not neutral; the two checkbox sources depend on the state of their page. A
// source not listed here gives false.
bool guidedAdditionsSourceSelected(GuidedAdditionSource source, int type, const QString &usagePurpose,
                                   const QString &primary, const QString &secondary, const QString &budget,
                                   bool baseTouched, bool layersTouched, const QStringList &checkedPage2,
                                   const QStringList &checkedPage3)
{
    switch (source) {
    case GuidedAdditionSource::UsagePurpose:
        return !guidedIsNeutralUsagePurpose(type, usagePurpose);
    case GuidedAdditionSource::PrimaryStrategy:
        return !guidedIsNeutralPrimaryStrategy(type, primary);
    case GuidedAdditionSource::SecondaryStrategy:
        return !guidedIsNeutralSecondaryStrategy(secondary);
    case GuidedAdditionSource::Budget:
        return !guidedIsNeutralBudget(budget);
    case GuidedAdditionSource::BaseCategory:
        // A page the user has touched counts even when no box is left checked, and an untouched
        // page counts once it has a checked box. The functional layers follow the same rule.
        return baseTouched || !checkedPage2.isEmpty();
    case GuidedAdditionSource::FunctionalLayer:
        return layersTouched || !checkedPage3.isEmpty();
    default:
        return false;
    }
}

// Largest number of additions for a source, looked up by its number: source 1 gives 5, source 4
// gives 6 and source 6 gives 0. guidedConflictAdjustedCap may lower the result further.
int guidedAdditionsSourceCap(int source)
{
    static const int caps[] = {4, 5, 5, 4, 6, 6, 0};
    // This bound must follow the length of the table; numbers outside 0 to 6 get 0 and do not
    // reach the array.
    if (source < 0 || source > 6)
        return 0;
    return caps[source];
}

// One of the two strategies is enough, so an attraction goal given as the secondary one counts as
// much as a primary one.
bool guidedStrategiesWantAttraction(const QString &primary, const QString &secondary)
{
    return guidedTextHasAttractionOrWarmWater(primary) || guidedTextHasAttractionOrWarmWater(secondary);
}

// Wafters (1) and pop-ups (2) get 480 ml per kg; boilies and any other type get none.
double guidedDryEggBaseWaterMlPerKg(int type)
{
    return (type == 1 || type == 2) ? 480.0 : 0.0;
}

// Tests the pairs of goals from top to bottom and returns the first conflict found, so the order
// of the tests is their priority. With primary "High attraction" and secondary "Slow leakage" the
// second test matches and gives the action "balance_secondary". The usage purpose and the bait
// type play no part.
GuidedStrategyConflict guidedStrategyConflicts(const GuidedBlueprintSelection &selection)
{
    // The words below are the lists' own: a choice shown in another language is read in them.
    const QString p = guidedNormalizeKeyText(guidedChoiceSourceText(selection.primaryStrategy));
    const QString s = guidedNormalizeKeyText(guidedChoiceSourceText(selection.secondaryStrategy));
    const QString b = guidedNormalizeKeyText(guidedChoiceSourceText(selection.budget));
    // Looks for a part of the text, unlike the exact match in the mapping table, so "digest" also
    // finds "digestibility focused".
    auto c = [](const QString &text, const char *word) { return text.contains(QLatin1String(word)); };
    auto make = [](const char *id, const char *message, const char *action) {
        // The message is translated for display, while id and action stay plain strings.
        // guidedConflictAdjustedCap compares the action literally, so a renamed action must be
        // changed there as well or the cap is no longer lowered.
        return GuidedStrategyConflict{true, QString::fromLatin1(id), GuidedText::tr(message), QString::fromLatin1(action)};
    };
    if (c(p, "hard hookbait") && (c(s, "high leakage") || c(s, "fast leakage")))
        return make("hard_hookbait_vs_leakage",
                    QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait structure conflicts with fast leakage. Leakage "
                                                    "additions are limited."),
                    "limit_secondary");
    if (c(p, "high attraction") && (c(s, "low leakage") || c(s, "slow leakage")))
        return make("high_attr_vs_low_leak",
                    QT_TRANSLATE_NOOP("GuidedText", "High attraction and low leakage pull in opposite directions. "
                                                    "Suggestions are balanced conservatively."),
                    "balance_secondary");
    if (c(p, "digest") && (c(s, "nuisance") || c(s, "crayfish") || c(s, "crab")))
        return make("digest_vs_resistance",
                    QT_TRANSLATE_NOOP("GuidedText", "Digestibility and resistance goals can conflict because "
                                                    "resistance usually increases hardness. Suggestions are limited."),
                    "limit_secondary");
    // "low cost" and "formulation" are searched separately, so both must occur but need not stand
    // side by side.
    if (c(b, "premium") && c(p, "low cost") && c(p, "formulation"))
        return make("lowcost_vs_premium_budget",
                    QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation and Premium budget conflict. Budget "
                                                    "suggestions are treated as guidance only."),
                    "budget_guidance");
    if (c(b, "economy") && c(p, "premium"))
        return make("economy_vs_premium_primary",
                    QT_TRANSLATE_NOOP("GuidedText", "Economy budget limits premium suggestions."), "budget_guidance");
    return {};
}

// Lowers the cap of the one source that the conflict concerns and returns the others as they came.
// With "limit_secondary" a secondary strategy cap of 5 becomes 1, while a budget cap of 4 stays 4.
int guidedConflictAdjustedCap(int source, int baseCap, const GuidedStrategyConflict &conflict)
{
    if (!conflict.hasConflict)
        return baseCap;
    // Limiting and balancing differ in the message the user reads; for the cap they have the same
    // effect.
    const bool secondary = (conflict.action == QLatin1String("limit_secondary")
                            || conflict.action == QLatin1String("balance_secondary"))
                           && source == int(GuidedAdditionSource::SecondaryStrategy);
    const bool budget = conflict.action == QLatin1String("budget_guidance") && source == int(GuidedAdditionSource::Budget);
    // The source keeps one suggestion and is not shut out entirely. A cap of 0 stays 0, so a
    // conflict cannot open a source that had none.
    if ((secondary || budget) && baseCap > 0)
        return std::min(baseCap, 1);
    return baseCap;
}
