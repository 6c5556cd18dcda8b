/*
 * Flattens character profiles and comparisons into blocks of ready texts and numbers for a
 * production sheet and a two-recipe comparison. Both builders set the fixed titles and notes
 * first, so a request without a profile or comparison still gives a block that can be shown.
 * Profile wording comes from describedProfile, which keeps the sheet and the comparison headlines
 * on the same description code.
 */
#include "analysis/character/RecipeCharacterExportBlocks.h"

#include "analysis/character/RecipeCharacterDescription.h"
#include "analysis/character/RecipeCharacterTexts.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kTie = 1e-12;

RecipeCharacterDescription describedProfile(const RecipeCharacterProfile &profile, bool hasIngredients)
{
    RecipeCharacterDescriptionRequest request;
    // The request holds a pointer, not a copy; the profile outlives the call because the caller's
    // reference does.
    request.profile = &profile;
    request.hasRecipe = true;
    request.hasIngredients = hasIngredients;
    return RecipeCharacter::describe(request);
}

} // namespace

// Rounds to whole percent: 0.426 gives 43%, 0.004 gives 0% and 1.7 is held at 100%. Positive
// infinity is not finite either and gives 0%, not 100%.
QString RecipeCharacter::percentText(double fraction)
{
    // A fraction that is not a number reads as 0 rather than as a clamped bound.
    const double clamped = std::isfinite(fraction) ? std::clamp(fraction, 0.0, 1.0) : 0.0;
    return QCoreApplication::translate("RecipeCharacter", "%1%").arg(qint64(std::round(clamped * 100.0)));
}

QString RecipeCharacter::headlineText(const RecipeCharacterProfile *profile)
{
    if (!profile)
        return undeterminedText();
    return describedProfile(*profile, true).headline;
}

QList<CharacterSheetRow> RecipeCharacter::sheetRows(const QList<CharacterLaneRow> &rows, int maxRows)
{
    QList<CharacterSheetRow> out;
    // Caps the count at both ends: a limit of 5 with 3 rows gives 3, and a negative limit gives
    // none. The input order is kept, so the rows cut off are the last ones.
    const qsizetype count = std::clamp<qsizetype>(maxRows, 0, rows.size());
    out.reserve(count);
    for (qsizetype i = 0; i < count; ++i) {
        const CharacterLaneRow &row = rows[i];
        out << CharacterSheetRow{row.laneId, row.laneLabel, row.roleLabel, row.share, percentText(row.share)};
    }
    return out;
}

RecipeCharacterSheetBlock RecipeCharacter::productionSheetBlock(const RecipeCharacterSheetBlockRequest &request)
{
    RecipeCharacterSheetBlock b;
    b.title = title();
    b.disclaimer = exportDisclaimer();
    b.catalogNote = catalogSnapshotNote();
    // Returns before available is set, leaving a block with titles, notes and the undetermined
    // headline.
    if (!request.profile) {
        b.headline = undeterminedText();
        return b;
    }

    const RecipeCharacterProfile &p = *request.profile;
    // A profile without contributions still counts as having ingredients once its availability is
    // known, so the description does not treat it as an empty recipe.
    const bool hasIngredients = !p.contributions.isEmpty() || p.availability != CharacterAvailability::Unknown;
    const RecipeCharacterDescription d = describedProfile(p, hasIngredients);

    b.recipeKey = p.recipeKey;
    b.versionKey = p.versionKey;
    b.recipeFingerprint = p.recipeFingerprint;
    b.modelVersion = p.modelVersion;
    b.availability = p.availability;
    b.headline = d.headline;
    b.supportingLine = d.supportingLine;
    b.accentLine = d.accentLine;
    b.functionalLine = d.functionalLine;
    b.clarityLabel = d.clarityLabel;
    b.complexityLabel = d.complexityLabel;
    b.confidenceLabel = d.confidenceLabel;
    b.primaryCharacter = headlineName(p);
    b.baseCoverage = p.baseCoverage01;
    b.sensoryCoverage = p.sensoryCoverage01;
    b.functionalCoverage = p.functionalCoverage01;
    b.baseCoverageText = percentText(p.baseCoverage01);
    b.sensoryCoverageText = percentText(p.sensoryCoverage01);
    b.functionalCoverageText = percentText(p.functionalCoverage01);
    if (request.includeRows) {
        b.baseRows = sheetRows(d.baseRows, request.maxRows);
        b.sensoryRows = sheetRows(d.sensoryRows, request.maxRows);
        b.functionalRows = sheetRows(d.functionalRows, request.maxRows);
    }

    b.issues = d.issues;
    // Issue texts come from the first source that has any: the description's list, then its
    // primary issue, then the profile's own codes put into words.
    if (b.issues.isEmpty() && !d.primaryIssue.isEmpty())
        b.issues << d.primaryIssue;
    if (b.issues.isEmpty()) {
        for (const QString &code : p.issues) {
            const QString text = issueText(code);
            // Codes without a text are dropped rather than printed raw.
            if (!text.isEmpty())
                b.issues << text;
        }
    }
    // A description may leave the headline blank; the block still needs one to print.
    if (b.headline.trimmed().isEmpty())
        b.headline = undeterminedText();
    b.available = true;
    return b;
}

RecipeCharacterCompareBlock RecipeCharacter::compareBlock(const RecipeCharacterCompareBlockRequest &request)
{
    RecipeCharacterCompareBlock b;
    b.title = comparisonTitle();
    b.leftTitle = leftRecipeTitle();
    b.rightTitle = rightRecipeTitle();
    b.disclaimer = exportDisclaimer();
    b.catalogNote = catalogSnapshotNote();

    b.leftHeadline = headlineText(request.leftProfile);
    b.rightHeadline = headlineText(request.rightProfile);
    if (request.leftProfile)
        b.leftConfidence = confidenceLabel(request.leftProfile->confidence);
    if (request.rightProfile)
        b.rightConfidence = confidenceLabel(request.rightProfile->confidence);
    b.rows << CharacterCompareRow{primaryCharacterTitle(), b.leftHeadline, b.rightHeadline, QString()}
           << CharacterCompareRow{confidenceTitle(), b.leftConfidence, b.rightConfidence, QString()};

    // Without a comparison the labels describe the block's initial state and magnitude, and one
    // profile is enough to make the block available.
    if (!request.comparison) {
        b.available = request.leftProfile || request.rightProfile;
        b.comparisonStateLabel = comparisonStateLabel(b.comparisonState);
        b.changeMagnitudeLabel = changeMagnitudeLabel(b.changeMagnitude);
        return b;
    }

    const RecipeCharacterComparison &c = *request.comparison;
    b.comparisonState = c.state;
    b.changeMagnitude = c.magnitude;
    b.comparisonStateLabel = comparisonStateLabel(c.state);
    b.changeMagnitudeLabel = changeMagnitudeLabel(c.magnitude);
    // This row uses the recipe columns differently: the left cell holds the magnitude and the
    // right cell the comparison state, not one value for each recipe.
    b.rows << CharacterCompareRow{driftTitle(), b.changeMagnitudeLabel, b.comparisonStateLabel, QString()};

    // Functional distance is left out, so a recipe whose functional part alone moved can still get
    // the unchanged note.
    if (c.magnitude == CharacterChangeMagnitude::Preserved && c.base.distance01 <= kTie
        && c.sensory.distance01 <= kTie)
        b.notes << unchangedText();
    if (c.functional.crossBaitType)
        b.notes << functionalContextNote();
    b.notes << largestChangesTitle();
    // Limits the lane lines as sheetRows does its rows: a negative limit gives none, and the first
    // changes in the comparison's order are kept.
    const qsizetype changes = std::clamp<qsizetype>(request.maxLaneChanges, 0, c.laneChanges.size());
    for (qsizetype i = 0; i < changes; ++i)
        b.notes << laneLabel(c.laneChanges[i].lane) + QStringLiteral(": ") + changeKindLabel(c.laneChanges[i].kind);

    for (const QString &code : c.issues) {
        const QString text = issueText(code);
        if (!text.isEmpty())
            b.issues << text;
    }
    b.available = true;
    return b;
}
