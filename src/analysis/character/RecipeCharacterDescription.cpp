/*
 * Turns a request, a recipe character profile plus what the caller knows around it, into one
 * description filled with translated texts, rows and flags. describe() first settles which state
 * applies and returns early with a message or placeholder texts when there is no profile to show.
 * Otherwise it passes the same description through the describe helpers, each of which fills its
 * own part. Two steps depend on earlier ones: the contribution rows read the ingredient names
 * stored in the description, and the accessible summary is assembled from lines, labels and the
 * primary issue that are already filled in.
 */
#include "analysis/character/RecipeCharacterDescription.h"

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QCoreApplication>

#include <algorithm>
#include <climits>
#include <cmath>

namespace {

namespace Lane = CharacterLane;
namespace State = RecipeCharacterDescriptionState;
using namespace RecipeCharacter;

// Contributions closer than this count as equal, so floating point noise does not override the
// ordering by id.
constexpr double kTie = 1e-12;
// Least share for a lane row, as a fraction: 0.05 still gets a row, 0.049 does not. Functional
// lanes can get in below it through their role.
constexpr double kRowShare = 0.05;
// Applies to contributions without a role; one that has a role is listed however small it is.
constexpr double kContributionFloor = 0.02;
// Changes past these two caps are dropped without a count, unlike contribution rows, whose surplus
// is counted.
constexpr int kMaxLaneChangeLines = 8;
constexpr int kMaxIngredientChangeLines = 6;
const QString kCrossUnit = QStringLiteral("cross_unit_comparison_limited");

/** Whole percent, half away from zero; not clamped, so an overshoot stays visible. */
qint64 percent(double fraction)
{
    // Converting NaN or infinity to an integer is undefined in C++, so non-finite input reads as
    // 0. A fraction of 0.125 gives 12.5 and rounds to 13; 1.2 gives 120.
    return std::isfinite(fraction) ? qint64(std::round(fraction * 100.0)) : 0;
}

// Falls back to the raw id when no name table was given or the id is not in it, so a row can still
// be told apart.
QString nameOf(const CharacterIngredientNames &names, const QString &id)
{
    if (names) {
        const auto it = names->constFind(id);
        if (it != names->constEnd())
            return it.value();
    }
    return id;
}

/** "<title>: A · B and n more", or empty when no label is left to join. */
QString laneLine(const QString &title, const QStringList &labels, int max)
{
    // With three labels and a max of 2, two are joined and leftOut becomes 1, which adds the "and
    // n more" part. With a max of 0 nothing is joined and the whole line is dropped, although
    // leftOut is then 3.
    int leftOut = 0;
    const QString joined = joinLaneLabels(labels, max, &leftOut);
    if (joined.isEmpty())
        return QString();
    QString line = title + QStringLiteral(": ") + joined;
    if (leftOut > 0)
        line += QLatin1Char(' ') + QCoreApplication::translate("RecipeCharacter", "and %n more", nullptr, leftOut);
    return line;
}

// The titles and labels set here are read again by accessibleSummaryOf, so this has to run before
// it.
void describeMeasures(RecipeCharacterDescription &d, const RecipeCharacterProfile &p)
{
    d.clarityTitle = clarityTitle();
    d.clarityLabel = clarityLabel(p.clarity);
    d.clarityHelp = QCoreApplication::translate(
        "RecipeCharacter",
        "Clarity describes how distinctly one recipe identity stands out. It is not a quality score.");
    d.complexityTitle = complexityTitle();
    d.complexityLabel = complexityLabel(p.complexity);
    d.complexityHelp = QCoreApplication::translate("RecipeCharacter",
                                                   "Complexity describes how many meaningful character directions "
                                                   "are present. A complex recipe is not automatically worse.");
    d.confidenceTitle = confidenceTitle();
    d.confidenceLabel = confidenceLabel(p.confidence);
    d.confidenceHelp = QCoreApplication::translate(
        "RecipeCharacter", "Character Confidence reflects mapped ingredient evidence and data coverage. It is "
                           "separate from Data Confidence, Physics Confidence and Recipe Quality.");
}

// Lanes are filtered before laneLine applies the limit, so its "and n more" counts lanes that
// could have been shown and not the ones skipped here.
void describeLaneLines(RecipeCharacterDescription &d, const RecipeCharacterProfile &p,
                       const RecipeCharacterDescriptionRequest &request)
{
    const bool technicalBase = p.availability == CharacterAvailability::TechnicalNeutralBase;
    QStringList supporting;
    for (int lane : p.supportingLanes) {
        if (!isCharacterBearingLane(lane))
            continue;
        // The primary functional lane has its own line below and would otherwise be named twice.
        // functionalLane is read only while hasFunctionalLane is set.
        if (p.primary.hasFunctionalLane && lane == p.primary.functionalLane)
            continue;
        if (technicalBase && lane == Lane::TechnicalNeutralBase)
            continue;
        supporting << laneLabel(lane);
    }
    d.supportingLine = laneLine(supportingTitle(), supporting, request.maxSupportingLanes);

    QStringList accents;
    for (int lane : p.accentLanes) {
        if (isCharacterBearingLane(lane))
            accents << laneLabel(lane);
    }
    d.accentLine = laneLine(accentTitle(), accents, request.maxAccentLanes);

    // The technical base takes precedence over a primary functional lane. With neither, the line
    // stays empty and accessibleSummaryOf leaves it out.
    if (technicalBase)
        d.functionalLine = functionalContextTitle() + QStringLiteral(": ") + laneLabel(Lane::TechnicalNeutralBase);
    else if (p.primary.hasFunctionalLane)
        d.functionalLine = functionalContextTitle() + QStringLiteral(": ") + laneLabel(p.primary.functionalLane);
}

// Rows keep the order of the profile's lane shares; nothing is sorted here. The three groups have
// different filters, so a change to one does not carry over to the others.
void describeLaneRows(RecipeCharacterDescription &d, const RecipeCharacterProfile &p)
{
    for (const CharacterLaneShare &s : p.base.laneShares) {
        // Derived entries and the unknown base lane get no row at any share.
        if (s.derived || s.share01 < kRowShare || s.lane == Lane::BaseUnknown)
            continue;
        d.baseRows << laneRow(s);
    }
    for (const CharacterLaneShare &s : p.sensory.laneShares) {
        // Neutral and unknown sensory lanes are left out even when they hold most of the group, so
        // the rows shown need not add up to 100%.
        if (s.share01 < kRowShare || s.lane == Lane::NeutralSensory || s.lane == Lane::SensoryUnknown)
            continue;
        d.sensoryRows << laneRow(s);
    }
    const bool technicalBase = p.availability == CharacterAvailability::TechnicalNeutralBase;
    for (const CharacterLaneShare &s : p.functional.laneShares) {
        // A functional lane with a role stays even under the 5% limit: a share of 0.03 passes with
        // a role and is dropped without one. The technical base lane passes this test at any
        // share, but may still be skipped below.
        const bool kept =
            s.share01 >= kRowShare || s.role != CharacterRole::None || s.lane == Lane::TechnicalNeutralBase;
        if (!kept)
            continue;
        // The functional line already names these.
        if (p.primary.hasFunctionalLane && s.lane == p.primary.functionalLane)
            continue;
        if (technicalBase && s.lane == Lane::TechnicalNeutralBase)
            continue;
        const QString id = laneId(s.lane);
        // Functional rows are unique by lane id and the first share for an id wins. The base and
        // sensory loops have no such check.
        const bool listed = std::any_of(d.functionalRows.cbegin(), d.functionalRows.cend(),
                                        [&id](const CharacterLaneRow &row) { return row.laneId == id; });
        if (!listed)
            d.functionalRows << laneRow(s);
    }
}

// Collects the distinct issue texts and, in the same pass, the code with the lowest issuePriority.
// With cross_unit_comparison_limited (90) followed by low_lane_coverage (2), both texts can be
// listed, but the second code leads.
void describeIssues(RecipeCharacterDescription &d, const RecipeCharacterProfile &p)
{
    int best = -1;
    int bestPriority = INT_MAX;
    for (qsizetype i = 0; i < p.issues.size(); ++i) {
        const QString text = issueText(p.issues[i]);
        // Compares texts and not codes, so two codes that share a text are listed once, and a code
        // without text is left out of the list.
        if (!text.isEmpty() && !d.issues.contains(text))
            d.issues << text;
        const int priority = issuePriority(p.issues[i]);
        // The strict comparison lets the earliest code win among equal priorities, so the
        // profile's issue order matters.
        if (priority < bestPriority) {
            bestPriority = priority;
            best = int(i);
        }
    }
    const QString primaryCode = best >= 0 ? p.issues[best] : QString();
    const QString primaryText = issueText(primaryCode);
    // The winning code may have no text; the first listed text then stands in. With no texts at
    // all, primaryIssue stays empty.
    if (!primaryText.isEmpty())
        d.primaryIssue = primaryText;
    else if (!d.issues.isEmpty())
        d.primaryIssue = d.issues.first();

    // A unit caveat only leads while nothing else is wrong; a stated character prefers a more telling issue.
    const bool stated = p.availability != CharacterAvailability::Unknown
        && p.availability != CharacterAvailability::Unavailable;
    // Other codes rank at 50 or better, so the unit caveat can win only against
    // missing_sensory_usage_range, which shares its rank of 90 and loses when it comes later. For
    // a stated character this loop then puts the first other code that has a text in front;
    // without one, the caveat stays.
    if (stated && primaryCode == kCrossUnit) {
        for (const QString &code : p.issues) {
            if (code == kCrossUnit)
                continue;
            const QString text = issueText(code);
            if (!text.isEmpty()) {
                d.primaryIssue = text;
                break;
            }
        }
    }
}

// Largest contribution first. Equal ones fall back to ingredient id and then to lane id, which
// separates the entries of one ingredient that feeds several lanes.
bool contributionRowBefore(const CharacterContribution &a, const CharacterContribution &b)
{
    if (std::abs(a.contribution01 - b.contribution01) > kTie)
        return a.contribution01 > b.contribution01;
    if (a.ingredientId != b.ingredientId)
        return a.ingredientId < b.ingredientId;
    return laneId(a.lane) < laneId(b.lane);
}

// Reads d.ingredientNames, so describe() must set it before this call; otherwise the rows would
// show raw ids.
void describeContributions(RecipeCharacterDescription &d, const RecipeCharacterProfile &p, int maxRows)
{
    // The profile is const, so the sorting is done on a copy.
    QList<CharacterContribution> sorted = p.contributions;
    std::stable_sort(sorted.begin(), sorted.end(), contributionRowBefore);
    // A negative limit acts as 0: no rows are built and each eligible contribution is counted as
    // hidden.
    const int limit = std::max(0, maxRows);
    for (const CharacterContribution &c : std::as_const(sorted)) {
        // Skipped entries are not counted as hidden. A contribution of 0.01 without a role
        // vanishes here, while the same one with a role becomes a row reading 1%.
        if (c.contribution01 < kContributionFloor && c.role == CharacterRole::None)
            continue;
        // The loop goes on past the limit to finish the count: 15 eligible contributions with a
        // limit of 12 give 12 rows and a hidden count of 3.
        if (d.contributionRows.size() >= limit) {
            ++d.hiddenContributionCount;
            continue;
        }
        CharacterContributionRow row;
        row.ingredientId = c.ingredientId;
        row.ingredientName = nameOf(d.ingredientNames, c.ingredientId);
        row.groupLabel = groupLabel(c.group);
        row.laneLabel = laneLabel(c.lane);
        row.roleLabel = roleLabel(c.role);
        row.shareText = QStringLiteral("%1%").arg(percent(c.contribution01));
        row.evidenceLabel = evidenceLevelLabel(c.evidenceLevel);
        // A row has room for one issue, so the contribution's first code is used; issuePriority
        // plays no part here.
        row.issueText = c.issues.isEmpty() ? QString() : issueText(c.issues.first());
        d.contributionRows << row;
    }
}

// Added and Removed are kept as given. For other kinds the direction comes from the sign of delta,
// without a tolerance: 0.001 reads as Increased, and exactly 0 as Unchanged.
int shownKind(const CharacterIngredientChange &change)
{
    if (change.kind == CharacterChangeKind::Added || change.kind == CharacterChangeKind::Removed)
        return change.kind;
    if (change.delta > 0.0)
        return CharacterChangeKind::Increased;
    if (change.delta < 0.0)
        return CharacterChangeKind::Decreased;
    return CharacterChangeKind::Unchanged;
}

void describeVersionChange(RecipeCharacterDescription &d, const RecipeCharacterDescriptionRequest &request)
{
    // Both the flag and the comparison are needed. Without either one, the version fields keep
    // their defaults and the flags stay false.
    if (!request.hasPreviousVersion || !request.versionComparison)
        return;
    const RecipeCharacterComparison &c = *request.versionComparison;
    d.hasVersionChange = true;
    d.versionChangeMagnitude = c.magnitude;
    d.versionChangeText = versionChangeText(c.magnitude, true);
    d.viewChangeText = viewChangeText();
    d.versionChangeAvailable = true;
    d.hasVersionComparison = true;
    d.versionComparisonTitle = versionChangeTitle();
    d.previousVersionLabel = request.previousVersionLabel;
    d.currentVersionLabel = request.currentVersionLabel;
    d.versionComparisonSummary =
        changeMagnitudeLabel(c.magnitude) + QStringLiteral(" \u2014 ") + comparisonStateLabel(c.state);

    // Takes the first changes in the comparison's own order; nothing is ranked here, so that order
    // decides what the cap cuts off.
    const qsizetype laneLines = std::min<qsizetype>(kMaxLaneChangeLines, c.laneChanges.size());
    for (qsizetype i = 0; i < laneLines; ++i) {
        const CharacterLaneChange &change = c.laneChanges[i];
        // The two labels are filled in by one arg call and the numbers by the next two. Shares of
        // 0.2 and 0.35 end the line with "(20% → 35%)", with the previous version on the left.
        d.laneChangeLines << QStringLiteral("%1: %2 (%3% \u2192 %4%)")
                                 .arg(laneLabel(change.lane), changeKindLabel(change.kind))
                                 .arg(percent(change.leftShare01))
                                 .arg(percent(change.rightShare01));
    }
    const qsizetype ingredientLines = std::min<qsizetype>(kMaxIngredientChangeLines, c.ingredientChanges.size());
    for (qsizetype i = 0; i < ingredientLines; ++i) {
        const CharacterIngredientChange &change = c.ingredientChanges[i];
        d.ingredientChangeLines << ingredientChangeText(nameOf(request.ingredientNames, change.ingredientId),
                                                        laneLabel(change.lane), shownKind(change));
    }
    // One code is answered with a dedicated note instead of its issue text. Other codes without a
    // text are skipped, and repeated notes are not merged.
    for (const QString &code : c.issues) {
        if (code == QLatin1String("cross_bait_type_functional_context")) {
            d.comparisonNotes << functionalContextNote();
            continue;
        }
        const QString text = issueText(code);
        if (!text.isEmpty())
            d.comparisonNotes << text;
    }
}

// Reads finished fields of the description and must run after the measures, lane lines and issues
// are set. Empty lines are skipped so that the joined text has no blank sentences.
QString accessibleSummaryOf(const RecipeCharacterDescription &d)
{
    QStringList parts{title(), d.headline};
    for (const QString *line : {&d.supportingLine, &d.accentLine, &d.functionalLine}) {
        if (!line->isEmpty())
            parts << *line;
    }
    parts << d.clarityTitle + QStringLiteral(": ") + d.clarityLabel
          << d.complexityTitle + QStringLiteral(": ") + d.complexityLabel
          << d.confidenceTitle + QStringLiteral(": ") + d.confidenceLabel;
    if (!d.primaryIssue.isEmpty())
        parts << d.primaryIssue;
    return parts.join(QStringLiteral(". "));
}

// Puts the same message in the headline, the accessible summary and the status text. The described
// and unavailable states do not go through here, so their statusText stays empty.
void setMessage(RecipeCharacterDescription &d, int state, const QString &message)
{
    d.state = state;
    d.headline = message;
    d.accessibleSummary = message;
    d.statusText = message;
}

} // namespace

// The clamp keeps the count between 0 and the list size, so leftOut cannot go negative. Three
// labels with a max of -1 join none and report 3 left out; with a max of 5 they join all and
// report 0.
QString RecipeCharacter::joinLaneLabels(const QStringList &labels, int max, int *leftOut)
{
    const qsizetype joined = std::clamp<qsizetype>(max, 0, labels.size());
    if (leftOut)
        *leftOut = int(labels.size() - joined);
    return labels.mid(0, joined).join(QStringLiteral(" \u00b7 "));
}

// The role is kept both as a code and as a label, and the share stays an unrounded fraction.
CharacterLaneRow RecipeCharacter::laneRow(const CharacterLaneShare &share)
{
    CharacterLaneRow row;
    row.laneId = laneId(share.lane);
    row.laneLabel = laneLabel(share.lane);
    row.roleLabel = roleLabel(share.role);
    row.role = share.role;
    row.share = share.share01;
    return row;
}

// Codes not named here get 50, behind the specific problems and ahead of the two caveats at 90.
// describeIssues relies on that gap to keep the unit caveat from leading while a code of another
// rank is present.
int RecipeCharacter::issuePriority(const QString &code)
{
    if (code == QLatin1String("empty_recipe_mass"))
        return 0;
    if (code == QLatin1String("insufficient_character_coverage"))
        return 1;
    if (code == QLatin1String("low_lane_coverage"))
        return 2;
    if (code == QLatin1String("unknown_ingredient") || code == QLatin1String("custom_ingredient_unmapped")
        || code == QLatin1String("missing_character_metadata"))
        return 3;
    if (code == QLatin1String("dominance_tie") || code == QLatin1String("technical_base_without_final_character"))
        return 4;
    if (code == kCrossUnit || code == QLatin1String("missing_sensory_usage_range"))
        return 90;
    return 50;
}

// The table is filled while still mutable and then handed out as a pointer to const. The result is
// not null even without a catalog. If an id occurs twice, the later ingredient's name replaces the
// earlier one.
CharacterIngredientNames characterIngredientNames(const IngredientCatalog *catalog, const DisplayLanguage &language)
{
    auto names = std::make_shared<QHash<QString, QString>>();
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            if (!ingredient.id.isEmpty())
                names->insert(ingredient.id, IngredientNameLocalizer::displayName(ingredient, language));
        }
    }
    return names;
}

// The order of the checks decides which state wins: no recipe, updating, no ingredients, then a
// missing profile. A recipe that is updating and has no ingredients yet therefore shows the
// updating message and not the empty one.
RecipeCharacterDescription RecipeCharacter::describe(const RecipeCharacterDescriptionRequest &request)
{
    RecipeCharacterDescription d;
    // Set before the early returns, so placeholder descriptions count as valid too; callers tell
    // them apart by state.
    d.valid = true;
    d.hasRecipe = request.hasRecipe;
    d.hasIngredients = request.hasIngredients;
    d.viewDetailsText = viewDetailsText();

    if (!request.hasRecipe) {
        setMessage(d, State::NoRecipe, noRecipeText());
        return d;
    }
    if (request.updating) {
        d.hasRecipe = true;
        setMessage(d, State::Updating, updatingText());
        return d;
    }
    if (!request.hasIngredients) {
        setMessage(d, State::NoIngredients, emptyRecipeText());
        return d;
    }
    if (!request.profile) {
        d.hasRecipe = true;
        d.hasIngredients = true;
        if (request.metadataPending) {
            setMessage(d, State::MetadataPending, metadataPendingText());
            return d;
        }
        // A default-constructed profile supplies the headline and situation, so these texts come
        // from the same functions as for a real profile.
        const RecipeCharacterProfile unknown;
        d.state = State::Unavailable;
        d.headline = headlineName(unknown);
        d.situation = situationText(unknown);
        d.accessibleSummary = d.headline;
        return d;
    }

    // The pointer was checked above. The profile has to stay alive only during this call, since
    // the description has no pointer back to it.
    const RecipeCharacterProfile &p = *request.profile;
    d.state = State::Described;
    d.recipeFingerprint = p.recipeFingerprint;
    d.recipeKey = p.recipeKey;
    d.versionKey = p.versionKey;
    d.availability = p.availability;
    d.availabilityId = availabilityId(p.availability);
    d.headline = headlineName(p);
    d.situation = situationText(p);
    d.detailsAvailable = true;
    // Must come before describeContributions, which looks up its names here.
    d.ingredientNames = request.ingredientNames;

    describeMeasures(d, p);
    describeLaneLines(d, p, request);
    describeLaneRows(d, p);
    d.baseCoverageText = QCoreApplication::translate("RecipeCharacter", "Base evidence coverage: %1%")
                             .arg(percent(p.baseCoverage01));
    d.sensoryCoverageText = QCoreApplication::translate("RecipeCharacter", "Sensory evidence coverage: %1%")
                                .arg(percent(p.sensoryCoverage01));
    d.functionalCoverageText = QCoreApplication::translate("RecipeCharacter", "Functional evidence coverage: %1%")
                                   .arg(percent(p.functionalCoverage01));
    describeIssues(d, p);
    describeContributions(d, p, request.maxContributionRows);
    // Building the details is optional work. detailsAvailable is already true at this point, so a
    // caller can tell that details exist from whether they were built.
    if (request.includeDetails) {
        d.details = buildDetails(p);
        d.hasDetails = true;
    }
    describeVersionChange(d, request);
    // Runs once the lines, measures and primary issue are final; a part filled in later would be
    // missing from the summary.
    d.accessibleSummary = accessibleSummaryOf(d);
    return d;
}
