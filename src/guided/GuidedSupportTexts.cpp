/*
 * Turns the choices of the guided builder into guidance texts, starting from two constant tables,
 * one of strategies and one of secondary goals. The text a caller passes is compared with the
 * translated name of each row; the row found supplies marked source strings, which are translated
 * as they are handed out. The summary function fills in defaults for empty choices, asks the
 * catalogue functions for each section and joins the results into HTML. The tables are built on
 * first use and never change, so the functions need no setup and can be called in any order.
 * Results still depend on the active translation: a text from another language finds no row unless
 * the two names happen to be equal. The remaining helpers work on the arguments they are given and
 * keep no state.
 */
#include "guided/GuidedSupportTexts.h"

#include "core/Ingredient.h"

#include <QCoreApplication>

namespace {

// Gives the free functions here a static tr() without making them members of a QObject.
struct Text
{
    // This context name must equal the one in the QT_TRANSLATE_NOOP markers. With a different
    // name, tr() would look in another context, find no entry and return the source text.
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// The rows are filled by position, in the order declared here. The last three members have the
// same type, so the compiler accepts a row whose targets and cautions are swapped; check the order
// by eye when adding one. The pointers refer to string literals, which live as long as the
// program, so nothing has to be freed.
struct StrategyRow
{
    // Serves as the lookup key through its translation. After a change of spelling here, a combo
    // box that still offers the old text no longer finds the row.
    const char *name;
    // One sentence, which the summary shows after "Design focus:".
    const char *description;
    // Kinds of ingredient to look for, shown after "Ingredient roles:". An empty list is valid and
    // adds nothing to that paragraph.
    QList<const char *> roles;
    // Properties the bait should reach, shown after "Targets:", ahead of the target of the
    // secondary goal.
    QList<const char *> targets;
    // Warnings shown after "Watch:". Goals have no counterpart, so this list alone decides whether
    // that paragraph appears.
    QList<const char *> cautions;
};

// Returns a reference to one shared list. Callers may keep pointers to its rows, as findStrategy
// does, because the list is constant and its elements therefore stay in place.
const QList<StrategyRow> &strategyRows()
{
    // QT_TRANSLATE_NOOP leaves the literal as it is and only marks it for lupdate, which cannot
    // collect texts from a later tr(variable). Storing source strings rather than translations
    // also matters because the list is built once: translated texts would stay in the language
    // active at the first call. "No target" and "Custom / experimental" have a description but
    // three empty lists, so on their own they contribute just the design focus to the summary.
    static const QList<StrategyRow> rows{
        {QT_TRANSLATE_NOOP("GuidedText", "No target"),
         QT_TRANSLATE_NOOP("GuidedText", "Choose a primary strategy to see guidance."), {}, {}, {}},
        {QT_TRANSLATE_NOOP("GuidedText", "Winter bait"),
         QT_TRANSLATE_NOOP("GuidedText", "Cold-water bait with fast activation and easy digestion."),
         {QT_TRANSLATE_NOOP("GuidedText", "soluble protein"), QT_TRANSLATE_NOOP("GuidedText", "digestible base"),
          QT_TRANSLATE_NOOP("GuidedText", "low-oil attractor")},
         {QT_TRANSLATE_NOOP("GuidedText", "low oil"), QT_TRANSLATE_NOOP("GuidedText", "high digestibility"),
          QT_TRANSLATE_NOOP("GuidedText", "good solubility")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid excessive oil"),
          QT_TRANSLATE_NOOP("GuidedText", "avoid heavy fatty profile")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Spring / autumn bait"),
         QT_TRANSLATE_NOOP("GuidedText", "Balanced seasonal bait for changing water temperatures."),
         {QT_TRANSLATE_NOOP("GuidedText", "seasonal base"), QT_TRANSLATE_NOOP("GuidedText", "moderate attractors"),
          QT_TRANSLATE_NOOP("GuidedText", "binder balance")},
         {QT_TRANSLATE_NOOP("GuidedText", "balanced seasonal base"), QT_TRANSLATE_NOOP("GuidedText", "moderate leakage"),
          QT_TRANSLATE_NOOP("GuidedText", "temperature tolerance")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid extreme seasonal bias"),
          QT_TRANSLATE_NOOP("GuidedText", "watch temperature swings")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Summer bait"),
         QT_TRANSLATE_NOOP("GuidedText", "Warmer-water bait with stronger food signal and sustained release."),
         {QT_TRANSLATE_NOOP("GuidedText", "food base"), QT_TRANSLATE_NOOP("GuidedText", "birdfood or cereal carrier"),
          QT_TRANSLATE_NOOP("GuidedText", "marine attractor")},
         {QT_TRANSLATE_NOOP("GuidedText", "stronger food signal"), QT_TRANSLATE_NOOP("GuidedText", "controlled leakage"),
          QT_TRANSLATE_NOOP("GuidedText", "durable structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid overloading solubles"),
          QT_TRANSLATE_NOOP("GuidedText", "watch softness in warm water")}},
        {QT_TRANSLATE_NOOP("GuidedText", "High attraction"),
         QT_TRANSLATE_NOOP("GuidedText", "Fast-response bait designed to create a strong attraction signal."),
         {QT_TRANSLATE_NOOP("GuidedText", "hydrolysate"), QT_TRANSLATE_NOOP("GuidedText", "yeast extract"),
          QT_TRANSLATE_NOOP("GuidedText", "liver / krill / GLM style signals")},
         {QT_TRANSLATE_NOOP("GuidedText", "soluble attractors"), QT_TRANSLATE_NOOP("GuidedText", "amino signal"),
          QT_TRANSLATE_NOOP("GuidedText", "fast leakage")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid too many strong attractors"),
          QT_TRANSLATE_NOOP("GuidedText", "avoid unbalanced leakage")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Digestibility focused"),
         QT_TRANSLATE_NOOP("GuidedText", "Food bait focused on easy digestion and long-term acceptance."),
         {QT_TRANSLATE_NOOP("GuidedText", "predigested protein"), QT_TRANSLATE_NOOP("GuidedText", "milk / yeast support"),
          QT_TRANSLATE_NOOP("GuidedText", "low heavy filler")},
         {QT_TRANSLATE_NOOP("GuidedText", "digestible proteins"), QT_TRANSLATE_NOOP("GuidedText", "controlled fat"),
          QT_TRANSLATE_NOOP("GuidedText", "low heavy fillers")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid stripping all food signal"),
          QT_TRANSLATE_NOOP("GuidedText", "watch binding vs solubility")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Shelf stable"),
         QT_TRANSLATE_NOOP("GuidedText",
                           "Recipe direction focused on preservation, controlled water activity, and stability."),
         {QT_TRANSLATE_NOOP("GuidedText", "humectant"), QT_TRANSLATE_NOOP("GuidedText", "salt"),
          QT_TRANSLATE_NOOP("GuidedText", "preservative"),
          QT_TRANSLATE_NOOP("GuidedText", "low-free-water liquid system")},
         {QT_TRANSLATE_NOOP("GuidedText", "controlled free water"), QT_TRANSLATE_NOOP("GuidedText", "preservative system"),
          QT_TRANSLATE_NOOP("GuidedText", "stable moisture")},
         {QT_TRANSLATE_NOOP("GuidedText", "recipe quality and shelf stability are separate"),
          QT_TRANSLATE_NOOP("GuidedText", "control water phase, not just moisture")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Pop-up"),
         QT_TRANSLATE_NOOP("GuidedText",
                           "Buoyant hookbait direction with lightweight structure and controlled leakage."),
         {QT_TRANSLATE_NOOP("GuidedText", "pop-up base"),
          QT_TRANSLATE_NOOP("GuidedText", "lightweight structural powder"),
          QT_TRANSLATE_NOOP("GuidedText", "soluble attractor")},
         {QT_TRANSLATE_NOOP("GuidedText", "buoyancy structure"), QT_TRANSLATE_NOOP("GuidedText", "low density"),
          QT_TRANSLATE_NOOP("GuidedText", "controlled leakage")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("GuidedText", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Wafter"),
         QT_TRANSLATE_NOOP("GuidedText",
                           "Balanced buoyancy hookbait direction with reduced weight and stable structure."),
         {QT_TRANSLATE_NOOP("GuidedText", "wafter base"), QT_TRANSLATE_NOOP("GuidedText", "density balancing ingredient"),
          QT_TRANSLATE_NOOP("GuidedText", "binder system")},
         {QT_TRANSLATE_NOOP("GuidedText", "balanced buoyancy"), QT_TRANSLATE_NOOP("GuidedText", "stable binders"),
          QT_TRANSLATE_NOOP("GuidedText", "controlled density")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("GuidedText", "balance density carefully")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Hard hookbait"),
         QT_TRANSLATE_NOOP("GuidedText", "Durable hookbait direction designed for strength and resistance."),
         {QT_TRANSLATE_NOOP("GuidedText", "binder"), QT_TRANSLATE_NOOP("GuidedText", "hardening protein"),
          QT_TRANSLATE_NOOP("GuidedText", "low-leakage structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "strong binders"), QT_TRANSLATE_NOOP("GuidedText", "low breakdown"),
          QT_TRANSLATE_NOOP("GuidedText", "nuisance resistance")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid making bait nutritionally dead"),
          QT_TRANSLATE_NOOP("GuidedText", "hardness should not kill all leakage")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Custom / experimental"),
         QT_TRANSLATE_NOOP("GuidedText", "Free-form guided target for testing a custom bait idea."), {}, {}, {}},
        {QT_TRANSLATE_NOOP("GuidedText", "Balanced"),
         QT_TRANSLATE_NOOP("GuidedText", "Balanced food-base direction for general sessions."),
         {QT_TRANSLATE_NOOP("GuidedText", "fishmeal or cereal base"),
          QT_TRANSLATE_NOOP("GuidedText", "moderate soluble attractors"),
          QT_TRANSLATE_NOOP("GuidedText", "binder / structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "stable base"), QT_TRANSLATE_NOOP("GuidedText", "moderate attractors"),
          QT_TRANSLATE_NOOP("GuidedText", "session durability")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid overloading extremes"),
          QT_TRANSLATE_NOOP("GuidedText", "keep leakage predictable")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Food bait"), QT_TRANSLATE_NOOP("GuidedText", "Nutrient-dense feeding bait direction."),
         {QT_TRANSLATE_NOOP("GuidedText", "digestible proteins"), QT_TRANSLATE_NOOP("GuidedText", "cereal carrier"),
          QT_TRANSLATE_NOOP("GuidedText", "marine or milk signal")},
         {QT_TRANSLATE_NOOP("GuidedText", "high digestibility"), QT_TRANSLATE_NOOP("GuidedText", "food signal"),
          QT_TRANSLATE_NOOP("GuidedText", "balanced protein")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid excessive oil in warm water"),
          QT_TRANSLATE_NOOP("GuidedText", "watch total soluble load")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Low-cost formulation"),
         QT_TRANSLATE_NOOP("GuidedText", "Economical formulation using staple carriers."),
         {QT_TRANSLATE_NOOP("GuidedText", "staple flours"), QT_TRANSLATE_NOOP("GuidedText", "economy carriers"),
          QT_TRANSLATE_NOOP("GuidedText", "simple attractors")},
         {QT_TRANSLATE_NOOP("GuidedText", "economical carriers"), QT_TRANSLATE_NOOP("GuidedText", "simple attractors"),
          QT_TRANSLATE_NOOP("GuidedText", "repeatable mix")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid sacrificing all nutrition for cost"),
          QT_TRANSLATE_NOOP("GuidedText", "check binding strength")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Popup balanced"),
         QT_TRANSLATE_NOOP("GuidedText", "Balanced buoyant hookbait with controlled leakage."),
         {QT_TRANSLATE_NOOP("GuidedText", "pop-up base"), QT_TRANSLATE_NOOP("GuidedText", "lightweight powder"),
          QT_TRANSLATE_NOOP("GuidedText", "soluble attractor")},
         {QT_TRANSLATE_NOOP("GuidedText", "buoyancy"), QT_TRANSLATE_NOOP("GuidedText", "controlled leakage"),
          QT_TRANSLATE_NOOP("GuidedText", "binder system")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("GuidedText", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("GuidedText", "High buoyancy"), QT_TRANSLATE_NOOP("GuidedText", "Maximum lift pop-up direction."),
         {QT_TRANSLATE_NOOP("GuidedText", "cork / airball"), QT_TRANSLATE_NOOP("GuidedText", "minimal dense meals"),
          QT_TRANSLATE_NOOP("GuidedText", "binder shell")},
         {QT_TRANSLATE_NOOP("GuidedText", "maximum lift"), QT_TRANSLATE_NOOP("GuidedText", "low density"),
          QT_TRANSLATE_NOOP("GuidedText", "air / cork structure")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid making the mix too heavy"),
          QT_TRANSLATE_NOOP("GuidedText", "protect buoyancy base percentage")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Washed-out / visual"),
         QT_TRANSLATE_NOOP("GuidedText", "Subtle visual and flavour contrast for cautious fish."),
         {QT_TRANSLATE_NOOP("GuidedText", "colour / visual"), QT_TRANSLATE_NOOP("GuidedText", "soft flavour"),
          QT_TRANSLATE_NOOP("GuidedText", "low noise attractors")},
         {QT_TRANSLATE_NOOP("GuidedText", "visual contrast"), QT_TRANSLATE_NOOP("GuidedText", "soft flavour"),
          QT_TRANSLATE_NOOP("GuidedText", "subtle leakage")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid invisible bait with zero signal"),
          QT_TRANSLATE_NOOP("GuidedText", "balance subtle vs blank")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Wafter balanced"),
         QT_TRANSLATE_NOOP("GuidedText", "Neutral-density hookbait with stable binder."),
         {QT_TRANSLATE_NOOP("GuidedText", "wafter base"), QT_TRANSLATE_NOOP("GuidedText", "density balancing"),
          QT_TRANSLATE_NOOP("GuidedText", "binder system")},
         {QT_TRANSLATE_NOOP("GuidedText", "neutral density"), QT_TRANSLATE_NOOP("GuidedText", "stable binders"),
          QT_TRANSLATE_NOOP("GuidedText", "repeatable shape")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("GuidedText", "balance density carefully")}},
        {QT_TRANSLATE_NOOP("GuidedText", "Neutral buoyancy"),
         QT_TRANSLATE_NOOP("GuidedText", "Fine-tuned sinking-neutral wafter direction."),
         {QT_TRANSLATE_NOOP("GuidedText", "wafter base"), QT_TRANSLATE_NOOP("GuidedText", "density powder"),
          QT_TRANSLATE_NOOP("GuidedText", "fine-tuned meal mix")},
         {QT_TRANSLATE_NOOP("GuidedText", "density tuning"), QT_TRANSLATE_NOOP("GuidedText", "binder balance"),
          QT_TRANSLATE_NOOP("GuidedText", "slow breakdown")},
         {QT_TRANSLATE_NOOP("GuidedText", "avoid drifting into full sinking bait"),
          QT_TRANSLATE_NOOP("GuidedText", "balance density carefully")}},
    };
    return rows;
}

// All three members are of the same type and are filled by position, so a mixed-up order compiles
// without complaint. A goal carries a single role and a single target, where a strategy has lists.
struct GoalRow
{
    // Compared in translated form with the secondary choice, just as the strategy names are with
    // the primary one.
    const char *name;
    const char *role;
    const char *target;
};

// There is no row for "None". The summary uses that text for an empty secondary choice and relies
// on the lookup failing, so that no goal texts are added.
const QList<GoalRow> &goalRows()
{
    // Names that look alike are separate keys with their own texts. "Nuisance fish resistant"
    // gives the target "controlled leakage", while "Nuisance fish resistance" gives "harder
    // physical structure", though both have the role "harder structure". Merging such rows would
    // leave one of the two spellings without guidance.
    static const QList<GoalRow> rows{
        {QT_TRANSLATE_NOOP("GuidedText", "Cold water"), QT_TRANSLATE_NOOP("GuidedText", "soluble digestible signal"),
         QT_TRANSLATE_NOOP("GuidedText", "fast activation")},
        {QT_TRANSLATE_NOOP("GuidedText", "Warm water"), QT_TRANSLATE_NOOP("GuidedText", "stable food base"),
         QT_TRANSLATE_NOOP("GuidedText", "sustained leakage")},
        {QT_TRANSLATE_NOOP("GuidedText", "Instant action"), QT_TRANSLATE_NOOP("GuidedText", "hydrolysate / soluble attractor"),
         QT_TRANSLATE_NOOP("GuidedText", "early signal release")},
        {QT_TRANSLATE_NOOP("GuidedText", "Long session"), QT_TRANSLATE_NOOP("GuidedText", "digestible base ingredients"),
         QT_TRANSLATE_NOOP("GuidedText", "sustained food signal")},
        {QT_TRANSLATE_NOOP("GuidedText", "High pressure water"),
         QT_TRANSLATE_NOOP("GuidedText", "balanced subtle attractors"), QT_TRANSLATE_NOOP("GuidedText", "natural profile")},
        {QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistant"), QT_TRANSLATE_NOOP("GuidedText", "harder structure"),
         QT_TRANSLATE_NOOP("GuidedText", "controlled leakage")},
        {QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistant"), QT_TRANSLATE_NOOP("GuidedText", "hard binder system"),
         QT_TRANSLATE_NOOP("GuidedText", "stronger physical durability")},
        {QT_TRANSLATE_NOOP("GuidedText", "Low cost"), QT_TRANSLATE_NOOP("GuidedText", "economical base ingredients"),
         QT_TRANSLATE_NOOP("GuidedText", "cost-controlled ingredient choice")},
        {QT_TRANSLATE_NOOP("GuidedText", "Premium / competition"),
         QT_TRANSLATE_NOOP("GuidedText", "premium attractor system"),
         QT_TRANSLATE_NOOP("GuidedText", "high performance signal")},
        {QT_TRANSLATE_NOOP("GuidedText", "Low leakage"), QT_TRANSLATE_NOOP("GuidedText", "binder / gluten structure"),
         QT_TRANSLATE_NOOP("GuidedText", "tighter structure")},
        {QT_TRANSLATE_NOOP("GuidedText", "High leakage"), QT_TRANSLATE_NOOP("GuidedText", "soluble hydrolysate layer"),
         QT_TRANSLATE_NOOP("GuidedText", "faster soluble signal")},
        {QT_TRANSLATE_NOOP("GuidedText", "Nuisance fish resistance"), QT_TRANSLATE_NOOP("GuidedText", "harder structure"),
         QT_TRANSLATE_NOOP("GuidedText", "harder physical structure")},
        {QT_TRANSLATE_NOOP("GuidedText", "Crayfish / crab resistance"),
         QT_TRANSLATE_NOOP("GuidedText", "hard binder system"), QT_TRANSLATE_NOOP("GuidedText", "stronger binder shell")},
        {QT_TRANSLATE_NOOP("GuidedText", "Fast leakage"), QT_TRANSLATE_NOOP("GuidedText", "soluble attractor"),
         QT_TRANSLATE_NOOP("GuidedText", "early soluble burst")},
        {QT_TRANSLATE_NOOP("GuidedText", "Slow leakage"), QT_TRANSLATE_NOOP("GuidedText", "casein / milk binder"),
         QT_TRANSLATE_NOOP("GuidedText", "controlled timed release")},
        {QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener"),
         QT_TRANSLATE_NOOP("GuidedText", "flavour / sweetener accent"), QT_TRANSLATE_NOOP("GuidedText", "palatability accent")},
    };
    return rows;
}

// The combo boxes show translated names, so rows are matched on their translations.
const StrategyRow *findStrategy(const QString &primary)
{
    // The scan stops at the first match, so if a translation gives two strategies the same name,
    // the texts of the earlier row are used for both.
    for (const StrategyRow &row : strategyRows()) {
        // The name is translated on each comparison instead of being cached, which lets the lookup
        // follow a change of language. The comparison is exact: case and surrounding spaces count.
        if (Text::tr(row.name) == primary)
            return &row;
    }
    // A null result is a normal outcome for a text outside the catalogue, so callers must test the
    // pointer before reading the row.
    return nullptr;
}

// Works like findStrategy on the goal table, with the same exact comparison and a null result when
// nothing matches. The default text "None" ends up here as such a miss.
const GoalRow *findGoal(const QString &secondary)
{
    for (const GoalRow &row : goalRows()) {
        if (Text::tr(row.name) == secondary)
            return &row;
    }
    return nullptr;
}

// Keeps the order of the table, which is the order the reader sees in the joined paragraphs. An
// empty input gives an empty list, and the summary then drops the paragraph unless the goal adds
// an entry.
QStringList translated(const QList<const char *> &texts)
{
    QStringList out;
    for (const char *text : texts)
        out << Text::tr(text);
    return out;
}

// The two arguments are treated differently. The label is an untranslated source string that is
// translated here and inserted as it stands, so it should be a marked literal. The text must
// already be translated and still be plain: it is escaped here, and text escaped beforehand would
// show its entities, "&" appearing as "&amp;".
QString paragraph(const char *label, const QString &text)
{
    return QStringLiteral("<p><b>") + Text::tr(label) + QStringLiteral("</b> ") + text.toHtmlEscaped()
           + QStringLiteral("</p>");
}

} // namespace

namespace GuidedSupport {

// Each catalogue function does its own lookup and keeps nothing between calls, so they can be used
// singly and in any order. For "Winter bait", in the source language, this one returns "Cold-water
// bait with fast activation and easy digestion."
QString labGuidedStrategyDescription(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? Text::tr(row->description) : QString();
}

QStringList labGuidedStrategyRoles(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->roles) : QStringList();
}

QStringList labGuidedStrategyTargets(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->targets) : QStringList();
}

QStringList labGuidedStrategyCautions(const QString &primary)
{
    const StrategyRow *row = findStrategy(primary);
    return row ? translated(row->cautions) : QStringList();
}

// Wraps the single role in a list so that the summary can append it to the strategy's roles with a
// plain +, and a missing goal simply adds an empty list.
QStringList labGuidedSecondaryRoles(const QString &secondary)
{
    const GoalRow *row = findGoal(secondary);
    return row ? QStringList{Text::tr(row->role)} : QStringList();
}

QStringList labGuidedSecondaryTargets(const QString &secondary)
{
    const GoalRow *row = findGoal(secondary);
    return row ? QStringList{Text::tr(row->target)} : QStringList();
}

// Builds the guided summary in three steps: replace empty choices by default texts, gather the
// catalogue texts for them, then write a paragraph for each section that has content. The texts
// passed in must be in the current language, because both the catalogue lookup and the budget
// comparison work on translations.
QString formatFreeExperimentSummary(const QString &primaryText, const QString &secondaryText,
                                    const QString &budgetText, bool guided)
{
    // Free mode returns before the choices are looked at, so the other three arguments have no
    // effect on its text.
    if (!guided) {
        return QStringLiteral("<p><b>") + Text::tr("Mode: Free Experiment") + QStringLiteral("</b></p><p>")
               + Text::tr("QVN will not guide this recipe toward a fixed target.") + QStringLiteral("</p><p>")
               + Text::tr("Use this mode when experimenting freely with catalog ingredients.") + QStringLiteral("</p>");
    }
    // The defaults are translated because they take part in the lookups below like any combo box
    // text. "No target" is a real row of the strategy table, so an empty primary choice still
    // yields a design focus that asks the user to choose a strategy.
    const QString primary = primaryText.isEmpty() ? Text::tr("No target") : primaryText;
    const QString secondary = secondaryText.isEmpty() ? Text::tr("None") : secondaryText;
    const QString budget = budgetText.isEmpty() ? Text::tr("Not considered") : budgetText;
    // A secondary choice of "None" is left out of the heading, whether it was passed in or filled
    // in above. "Winter bait" with "Low cost" becomes "Target: Winter bait + Low cost", and
    // without a goal it is "Target: Winter bait". Passing both names in one arg() call replaces
    // the markers in a single pass, so a percent marker inside the first name is not taken for a
    // place to insert the second.
    const QString heading = secondary == Text::tr("None") ? Text::tr("Target: %1").arg(primary)
                                                          : Text::tr("Target: %1 + %2").arg(primary, secondary);
    const QString focus = labGuidedStrategyDescription(primary);
    // Strategy entries come first and the goal's entry last. "Winter bait" with "Cold water" gives
    // "low oil, high digestibility, good solubility, fast activation". With a strategy that has no
    // lists, such as "Custom / experimental", the goal's entry stands alone.
    const QStringList targets = labGuidedStrategyTargets(primary) + labGuidedSecondaryTargets(secondary);
    const QStringList roles = labGuidedStrategyRoles(primary) + labGuidedSecondaryRoles(secondary);
    const QStringList watch = labGuidedStrategyCautions(primary);

    // Stays empty when the budget text matches none of the four cases below, and the budget
    // paragraph is then left out altogether.
    QString advice;
    // An empty budget was replaced by this same text above, so it takes this branch and still gets
    // a paragraph. "Balanced" further down is also the name of a strategy; both uses share one
    // context and source text and therefore one translation, so a translator's change affects
    // both.
    if (budget == Text::tr("Not considered"))
        advice = Text::tr("Budget is not considered for this guidance.");
    else if (budget == Text::tr("Economy"))
        advice = Text::tr("Prioritise lower-cost base ingredients and avoid expensive attractors unless necessary.");
    else if (budget == Text::tr("Balanced"))
        advice = Text::tr("Balance performance with realistic ingredient cost.");
    else if (budget == Text::tr("Premium"))
        advice = Text::tr("Allow higher-cost ingredients where they provide a clear functional benefit.");

    // The heading contains the caller's texts, so it is escaped once it is complete. It is written
    // in every guided summary, even when the primary choice is not in the catalogue.
    QString html = QStringLiteral("<h3>") + heading.toHtmlEscaped() + QStringLiteral("</h3>");
    // Labels are marked here because paragraph() translates them through a variable, where lupdate
    // cannot see the literal. Each section is tested for content first, so that no label appears
    // without text after it.
    if (!focus.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("GuidedText", "Design focus:"), focus);
    if (!targets.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("GuidedText", "Targets:"), targets.join(QStringLiteral(", ")));
    if (!roles.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("GuidedText", "Ingredient roles:"), roles.join(QStringLiteral(", ")));
    if (!watch.isEmpty())
        html += paragraph(QT_TRANSLATE_NOOP("GuidedText", "Watch:"), watch.join(QStringLiteral(", ")));
    if (!advice.isEmpty()) {
        // Combines the chosen budget and its advice in one paragraph. Both parts are plain text
        // and are escaped separately, while the label and the dash between them are fixed.
        html += QStringLiteral("<p><b>") + Text::tr("Budget:") + QStringLiteral("</b> ") + budget.toHtmlEscaped()
                + QStringLiteral(" — ") + advice.toHtmlEscaped() + QStringLiteral("</p>");
    }
    return html;
}

// Adds to whatever `lines` already holds, so a caller can write a heading first and then the
// items. `items` must be a different list from `lines`, because the loop appends to one while
// iterating over the other.
void appendDashedItems(QStringList &lines, const QStringList &items, const QString &fallback)
{
    if (items.isEmpty()) {
        lines << QStringLiteral("- ") + fallback;
        return;
    }
    // Items are taken as they are, without a check for blanks: an empty item produces a line with
    // just the dash. Lists gathered through appendUniqueNonBlank contain no such items from it.
    for (const QString &item : items)
        lines << QStringLiteral("- ") + item;
}

void appendUniqueNonBlank(QStringList &list, const QString &text)
{
    // Trimming is used for the blank test alone; the text is compared and stored with its spaces
    // and case. After "salt", a second "salt" is skipped, but "Salt" and " salt" are both added.
    // The search goes through the whole list, which suits short lists of notes.
    if (text.trimmed().isEmpty() || list.contains(text))
        return;
    list << text;
}

QString recipeTypeKey(RecipeType type)
{
    // The key is whatever word baitTypeWord gives, so a change to that function also changes the
    // keys that callers receive from here.
    return baitTypeWord(type);
}

// The result does not tell a stated 0 from an absent number, since both give 0.0. A caller for
// whom that difference matters has to look at `has` itself.
double optionalNumberOrZero(const OptionalNumber &number)
{
    return number.has ? number.value : 0.0;
}

} // namespace GuidedSupport
