/*
 * Holds the fixed table of goals and answers questions about goal ids from it. Lookups go through
 * findGoal, which compares exactly; the functions that accept stored or typed text trim it first
 * and then decide what an id without a row becomes, either "none" or the text itself. A second
 * path turns a free usage purpose into a goal id by searching for words in a normalised copy. The
 * display texts are written out per id instead of being read from the table, so a new row also
 * needs its branches there. Apart from the table, which is built on first use and then only read,
 * no state is kept.
 */
#include "analysis/metrics/GoalProfile.h"

#include <QVariant>

namespace {

// The row order matters: selectableGoals returns the rows in this order. The profile numbers must
// stay distinct from 0 up, because goalIdForLegacyProfile returns the first row that matches.
QList<GoalDefinition> buildGoalTable()
{
    // Fills GoalDefinition by position, with legacy last although it is the third argument here; a
    // field added or moved in the struct must be followed here. The texts are read as Latin-1, so
    // keep them to plain ASCII.
    const auto row = [](const char *id, int profile, bool legacy, const char *label, const char *note) {
        return GoalDefinition{QString::fromLatin1(id), profile, QString::fromLatin1(label), QString::fromLatin1(note),
                              legacy};
    };
    // Attraction precedes digestibility here although their profile numbers are 2 and 1.
    return {
        row("none", -1, false, "None", "No performance optimization goal selected."),
        row("balanced", 0, false, "Balanced",
            "Balanced bait-performance goal. Boilie ranking uses Recipe Quality (optimizer objective delta is 0). "
            "Popup/wafter uses performanceScore. Objective delta is not a user-facing goal score."),
        row("attraction", 2, false, "Attraction",
            "Attraction / solubility performance goal (optimizer formulas remain in BaseOptimizer)."),
        row("digestibility", 1, false, "Digestibility",
            "Digestibility performance goal (optimizer formulas remain in BaseOptimizer)."),
        row("structural_robustness", 3, false, "Structural Robustness",
            "Prioritizes Binding and Hardness while limiting excessive Solubility. Does not directly optimize the "
            "analytical Structure score."),
        row("hardness", 4, false, "Hardness",
            "Hardness performance goal (optimizer formulas remain in BaseOptimizer)."),
        row("legacy_shelf_stable", 5, true, "Shelf stable",
            "Legacy OptimizationProfile::ShelfStable compatibility mapping. Not a public Goal Profile; "
            "PreservationProfile remains separate."),
        row("legacy_freezer", 6, true, "Freezer",
            "Legacy OptimizationProfile::Freezer compatibility mapping. Not collapsed into Balanced in 2.0A."),
        row("legacy_high_protein", 7, true, "High Protein",
            "Legacy OptimizationProfile::HighProtein compatibility mapping. Not collapsed into Digestibility in 2.0A."),
    };
}

/** Lower-cased, blanks, "/" and "-" as "_", runs of "_" made single. */
QString normalizedPurpose(const QString &purpose)
{
    QString text = purpose.trimmed().toLower();
    for (QChar &c : text) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('/') || c == QLatin1Char('-'))
            c = QLatin1Char('_');
    }
    // One pass is not enough, since replace does not look again at what it has just written: "Hard
    // / Hookbait" becomes "hard___hookbait", then "hard__hookbait", and on the second pass
    // "hard_hookbait".
    while (text.contains(QLatin1String("__")))
        text.replace(QLatin1String("__"), QLatin1String("_"));
    return text;
}

// Finds substrings, not whole words, so a short word also matches inside a longer one. The words
// must be lower case with single underscores to match normalised text.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

const QList<GoalDefinition> &GoalProfile::goalTable()
{
    // A local static is initialised once, even with several threads calling. As the list is const
    // and lives until the program ends, the row pointers from findGoal stay valid.
    static const QList<GoalDefinition> table = buildGoalTable();
    return table;
}

const GoalDefinition *GoalProfile::findGoal(const QString &id)
{
    if (id.isEmpty())
        return nullptr;
    for (const GoalDefinition &goal : goalTable()) {
        if (goal.id == id)
            return &goal;
    }
    return nullptr;
}

bool GoalProfile::isKnownGoalId(const QString &id)
{
    return findGoal(id) != nullptr;
}

// True for "none" as well, since its row is not a legacy one.
bool GoalProfile::isSelectableGoalId(const QString &id)
{
    const GoalDefinition *goal = findGoal(id);
    return goal && !goal->legacy;
}

// -1 is ambiguous: the row "none" carries it too, so use isKnownGoalId to tell an unknown id from
// "none". The id is not trimmed here; legacyIndexOf does that.
int GoalProfile::legacyProfileIndex(const QString &id)
{
    const GoalDefinition *goal = findGoal(id);
    return goal ? goal->legacyProfile : -1;
}

// " attraction " gives "attraction", while "Attraction" gives "none" because case counts. Unknown
// text is lost here; use canonicalId where it has to survive.
QString GoalProfile::normalizeId(const QString &id)
{
    const GoalDefinition *goal = findGoal(id.trimmed());
    return goal ? goal->id : QStringLiteral("none");
}

int GoalProfile::legacyIndexOf(const QString &id)
{
    return legacyProfileIndex(normalizeId(id));
}

QString GoalProfile::canonicalId(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const GoalDefinition *goal = findGoal(trimmed);
    return goal ? goal->id : trimmed;
}

QString GoalProfile::goalIdForLegacyProfile(int profile)
{
    for (const GoalDefinition &goal : goalTable()) {
        // A negative number matches no row because of the second test and falls through to "none".
        if (goal.legacyProfile == profile && profile >= 0)
            return goal.id;
    }
    return QStringLiteral("none");
}

QString GoalProfile::goalIdFromVariants(const QVariant &textValue, const QVariant &legacyValue)
{
    // The text wins over the number whenever it is not blank, even if it names no known goal; a
    // blank text counts as not stored and lets the number decide.
    if (textValue.isValid()) {
        const QString text = textValue.toString().trimmed();
        if (!text.isEmpty())
            return text;
    }
    if (legacyValue.isValid())
        return goalIdForLegacyProfile(legacyValue.toInt());
    return QStringLiteral("none");
}

QList<GoalDefinition> GoalProfile::selectableGoals()
{
    QList<GoalDefinition> goals;
    for (const GoalDefinition &goal : goalTable()) {
        if (!goal.legacy)
            goals.append(goal);
    }
    return goals;
}

QString GoalProfile::idFromSelector(const QString &text)
{
    const QString trimmed = text.trimmed();
    // "none" becomes empty here, whereas canonicalId alone would return it as "none", because it
    // has a row.
    if (trimmed.isEmpty() || trimmed == QLatin1String("none"))
        return QString();
    return canonicalId(trimmed);
}

// The checks run from exclusion to match, and their order decides mixed purposes. "Winter
// attraction" becomes "winter_attraction" and gives no goal, because "winter" is tested before
// "attraction". No branch yields "structural_robustness".
QString GoalProfile::goalForUsagePurpose(const QString &purpose)
{
    const QString text = normalizedPurpose(purpose);
    if (text.isEmpty() || text == QLatin1String("no_target") || text == QLatin1String("none"))
        return QString();
    // Purposes about cost, season, shelf or special waters say nothing about a performance goal.
    if (containsAny(text, {"low_cost", "budget", "summer", "winter", "spring", "shelf", "food_bait", "high_buoyancy",
                           "washed", "nuisance", "crayfish", "custom"}))
        return QString();
    // Balanced is matched by whole text or prefix, not by substring, apart from "all_areas". It
    // comes before the single goals, so "balanced_attraction" gives "balanced".
    if (text == QLatin1String("balanced") || text.startsWith(QLatin1String("balanced_"))
        || text == QLatin1String("popup_balanced") || text == QLatin1String("wafter_balanced")
        || text.contains(QLatin1String("all_areas")))
        return QStringLiteral("balanced");
    // A purpose naming both attraction and digestibility goes to attraction, as the first test
    // that matches.
    if (text.contains(QLatin1String("attraction")))
        return QStringLiteral("attraction");
    if (text.contains(QLatin1String("digestibility")))
        return QStringLiteral("digestibility");
    if (containsAny(text, {"hard_hookbait", "hardness"}))
        return QStringLiteral("hardness");
    return QString();
}

QString GoalProfile::goalForPrimaryStrategy(const QString &strategy)
{
    return goalForUsagePurpose(strategy);
}

// Each label is a literal inside tr(), because Qt's translation tools collect the strings from the
// source; a label taken from the table would not be collected. A row without a branch here is
// shown as unsupported.
QString GoalProfile::displayLabel(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("none"))
        return tr("None");
    if (trimmed == QLatin1String("balanced"))
        return tr("Balanced");
    if (trimmed == QLatin1String("attraction"))
        return tr("Attraction");
    if (trimmed == QLatin1String("digestibility"))
        return tr("Digestibility");
    if (trimmed == QLatin1String("structural_robustness"))
        return tr("Structural Robustness");
    if (trimmed == QLatin1String("hardness"))
        return tr("Hardness");
    if (trimmed == QLatin1String("legacy_freezer"))
        return tr("Legacy: Freezer");
    if (trimmed == QLatin1String("legacy_high_protein"))
        return tr("Legacy: High Protein");
    if (trimmed == QLatin1String("legacy_shelf_stable"))
        return tr("Legacy: Shelf stable");
    return tr("Unsupported goal (%1)").arg(trimmed);
}

// Works on the trimmed id without normalising it, so an unknown id gives an empty text and not the
// one for "none".
QString GoalProfile::description(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty() || trimmed == QLatin1String("none"))
        return tr("No specialized goal. Optimizer skips performance optimization unless Preservation is set.");
    if (trimmed == QLatin1String("balanced"))
        return tr("Balanced Goal Profile intent. Boilie optimization ranks primarily by Recipe Quality; popup/wafter "
                  "use performance. This is not a Goal Score of zero, and it is separate from the Balanced Hookbait "
                  "Target Profile.");
    if (trimmed == QLatin1String("attraction"))
        return tr("Prioritizes solubility and leakage during optimization.");
    if (trimmed == QLatin1String("digestibility"))
        return tr("Prioritizes digestibility during optimization.");
    if (trimmed == QLatin1String("structural_robustness"))
        return tr("Prioritizes Binding and Hardness while limiting excessive Solubility. Does not directly optimize "
                  "the Structure score.");
    if (trimmed == QLatin1String("hardness"))
        return tr("Prioritizes hardness during optimization.");
    return QString();
}

QString GoalProfile::shortDescription(const QString &id)
{
    // An unknown id becomes "none" here and so gets an empty text.
    const QString goal = normalizeId(id);
    if (goal == QLatin1String("none"))
        return QString();
    if (goal == QLatin1String("balanced"))
        return tr("Balanced uses Recipe Quality for boilies and performance for pop-ups and wafters.");
    if (goal == QLatin1String("attraction"))
        return tr("Attraction prioritizes Solubility and Leakage.");
    if (goal == QLatin1String("digestibility"))
        return tr("Digestibility prioritizes Digestibility and Solubility.");
    if (goal == QLatin1String("structural_robustness"))
        return tr("Structural Robustness prioritizes Binding and Hardness while preferring lower Solubility. It does "
                  "not optimize the analytical Structure score.");
    if (goal == QLatin1String("hardness"))
        return tr("Hardness prioritizes Hardness and Binding while preferring lower Leakage.");
    // Reached by known ids without a branch above, which are the three legacy rows.
    return selectorHelpText();
}

// This and the fixed texts below are looked up on each call, so a call after a change of the
// installed translator returns the new language.
QString GoalProfile::title()
{
    return tr("Goal Profile");
}

QString GoalProfile::selectorHelpText()
{
    return tr("This goal tells QVN what to prioritize during optimization.");
}

QString GoalProfile::selectorDescription()
{
    return tr("Choose what this recipe version is intended to optimize for. This does not change Recipe Quality "
              "analysis. Goal Profile is separate from Hookbait Target Profiles.");
}

QString GoalProfile::continuousObjectiveNote()
{
    return tr("Goal Profile is a continuous optimization objective. It guides ranking and Goal result presentation; "
              "it is not a pass/fail certification checklist.");
}

QString GoalProfile::noRetentionNote()
{
    return tr("Goal Profile does not use Hookbait Target mandatory Retention requirements. Those belong only to "
              "Hookbait Target Profiles.");
}

QString GoalProfile::historicalNote()
{
    // The dash is not ASCII; tr() reads its source text as UTF-8, so the file must stay in that
    // encoding.
    return tr("Historical — read-only goal");
}

QString GoalProfile::legacyTitle()
{
    return tr("Legacy Goal Profile");
}

QString GoalProfile::unsupportedTitle()
{
    return tr("Unsupported Goal Profile");
}

QString GoalProfile::compareGoalLabel()
{
    return tr("Compare Goal");
}

QString GoalProfile::betterForGoalLabel()
{
    return tr("Better for this goal");
}

QString GoalProfile::goalDifferenceLabel()
{
    return tr("Goal difference");
}

QString GoalProfile::goalResultTitle()
{
    return tr("Goal result");
}

QString GoalProfile::goalResultNote()
{
    return tr("This value is specific to the selected Goal Profile. It does not replace Recipe Quality.");
}
