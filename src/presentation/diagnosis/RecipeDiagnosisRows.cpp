/*
 * Turns one recipe insight into the texts, markers and target segments of a protein row and seven
 * value rows. Each row builder first checks that its number is usable, then asks
 * PropertyMetricSemantics for wording and a target, and ends with either a segmented target scale
 * or a plain informational marker. Without usable numbers a row falls back to a "Not enough data"
 * form, so the list keeps its length and order. Once the rows are in place, an evidence map is
 * built from the same input and attached by row key. Accessible texts and tooltips are composed
 * from fields set earlier, so the order of assignments within a builder matters.
 */
#include "RecipeDiagnosisRows.h"

#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/MetricEvidenceLedgers.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/CatalogRevision.h"
#include "analysis/results/InsightConfig.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/RecipeConfidence.h"
#include "analysis/amino/AminoLimitingModel.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace RecipeDiagnosisText;

namespace {

// Gives the free functions tr() in the context "RecipeDiagnosis", the same one the row titles are
// marked with.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeDiagnosis)
};

// Placeholder for a structure score that is not known; it goes along with hasValue = false and is
// not shown.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// NaN passes through std::clamp unchanged, so callers test for finite values first.
double clamp01(double value)
{
    return std::clamp(value, 0.0, 1.0);
}

/** Only a boilie has the calibrated normal-food ranges; other baits stay unspecified. */
PropertyTarget targetFor(BaitType baitType)
{
    return baitType == BaitType::Boilie ? PropertyTarget::NormalFoodBoilie : PropertyTarget::Unspecified;
}

// Takes a fraction and hands over a percentage, so 0.42 becomes 42. The metric ids used in this
// file are 0 hardness, 1 binding, 2 structure, 3 solubility, 4 leakage, 5 oil and 6 digestibility;
// they are cast straight to PropertyMetric and must keep matching it.
PropertyMetricDescription describe(int metricId, double value01, BaitType baitType, const QString &band)
{
    return PropertyMetricSemantics::describe(static_cast<PropertyMetric>(metricId), value01 * 100.0,
                                             baitType, targetFor(baitType), band);
}

// May be empty, and callers also check MetricTarget::isValid before they draw segments from it.
std::optional<MetricTarget> builtInTarget(int metricId, BaitType baitType)
{
    return PropertyMetricSemantics::metricTarget(static_cast<PropertyMetric>(metricId), baitType, targetFor(baitType));
}

QString orInformational(const QString &text) { return text.isEmpty() ? Text::tr("Informational") : text; }

/** An informational marker on the profile scale, with no verdict. */
MetricStatus profileScaleStatus(const QString &title, std::optional<double> value, double marker,
                                const QString &context, const QString &explanation)
{
    // `value` and `marker` are separate because a row can show a position without stating a
    // number: energyRow passes no value but still a marker.
    MetricStatus s;
    s.band = MetricStatusBand::Informational;
    s.scaleKind = MetricScaleKind::None;
    s.value = value;
    s.markerPosition = marker;
    s.hasMarker = true;
    s.bandLabel = orInformational(QString());
    s.displayLabel = context;
    s.magnitudeText = context;
    s.title = title;
    s.explanation = explanation;
    s.showIndicator = true;
    return s;
}

/** Turns a status without a target into the informational marker form, keeping its texts. */
void makeInformational(MetricStatus &s, double marker, const QString &explanation)
{
    s.band = MetricStatusBand::Informational;
    s.scaleKind = MetricScaleKind::None;
    // Segments left over from an evaluate call would contradict a row that is shown on the profile
    // scale. Title, value and labels are not touched; leakageRow sets its labels after this call.
    s.bands.clear();
    s.showIndicator = true;
    s.markerPosition = marker;
    s.hasMarker = true;
    s.explanation = explanation;
}

// Reads title, value, status and interpretation, so call it only when all four are final. An empty
// interpretation is left out together with its comma.
QString describedAccessibleText(const RecipeDiagnosisMetricRow &row)
{
    QString text = QStringLiteral("%1, %2 · %3").arg(row.title, row.valueText, row.statusText);
    if (!row.interpretation.isEmpty())
        text += QStringLiteral(", ") + row.interpretation;
    return text;
}

QString fatNotEnergyText() { return Text::tr("Nutritional Fat and Oil Load — not a caloric energy value"); }

// Changes the texts of a row that has no data. With `accessibleToo` false the accessible
// description keeps saying that there is not enough data.
void markEnergyPlaceholder(RecipeDiagnosisMetricRow &row, bool accessibleToo)
{
    row.interpretation = Text::tr("Fat and oil indicators only — not calories.");
    row.toolTip = fatNotEnergyText();
    if (accessibleToo)
        row.accessibleDescription = fatNotEnergyText();
}

// `key` is the lookup key in the evidence map and must not be translated; `title` is a marked
// literal that rowTitle translates on each call.
struct RowSpec
{
    const char *key;
    const char *title;
};

// Index order of `valueRows`.
constexpr RowSpec kRows[] = {
    {"structure", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Structure")},
    {"binding", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Binding")},
    {"solubility", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Solubility & Release Potential")},
    {"leakage", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Leakage")},
    {"hardness", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Hardness")},
    {"digestibility", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Digestibility Index")},
    {"energy", QT_TRANSLATE_NOOP("RecipeDiagnosis", "Fat & Oil Load")},
};
// These values index both kRows and the finished valueRows, so the enum, the table and the list in
// buildRecipeDiagnosisMetricRows have to change together.
enum RowIndex { Structure, Binding, Solubility, Leakage, Hardness, Digestibility, Energy };

QString rowTitle(int index) { return Text::tr(kRows[index].title); }

QString rowKey(int index)
{
    return QLatin1String(kRows[index].key);
}

// Gathers whatever parts are usable, each with its own flag, and then picks one of three forms:
// nothing known, amino coverage known, or protein alone.
RecipeDiagnosisProteinRow proteinRow(const RecipeDiagnosisInput &input, const RecipeCompositionInsight &insight)
{
    RecipeDiagnosisProteinRow row;
    row.title = Text::tr("Protein quality");
    if (input.hasComposition) {
        if (isFiniteNonNegative(insight.finishedProteinPct)) {
            row.hasProtein = true;
            row.proteinText = percentSuffixText(insight.finishedProteinPct, 1);
        }
        const AminoLimitingResult &amino = insight.aminoLimiting;
        // Coverage, confidence and limiting group are read only from a valid amino result; protein
        // content does not depend on it.
        if (amino.valid) {
            if (isFiniteNonNegative(amino.coverage)) {
                row.hasAminoCoverage = true;
                row.aminoCoverageText = percentSuffixText(amino.coverage * 100.0, 0);
                row.aminoStatus = MetricStatus::evaluateAminoCoverage(amino.coverage, true);
            }
            // A confidence label takes precedence over the number. Without a label an average of
            // 0.8 is shown as a percentage of 80.
            const QString note = amino.confidenceLabel.trimmed();
            if (!note.isEmpty() || isFiniteNonNegative(amino.avgConfidence)) {
                row.hasConfidence = true;
                row.confidenceText = note.isEmpty() ? percentSuffixText(amino.avgConfidence * 100.0, 0) : note;
            }
            // Only the first group is shown, and a blank name there means that no limiting amino
            // acid is reported.
            if (!amino.limitingGroups.isEmpty() && !amino.limitingGroups.first().name.trimmed().isEmpty()) {
                row.hasLimiting = true;
                row.limitingText = AminoLimitingModel::groupDisplayName(amino.limitingGroups.first().name.trimmed());
            }
        }
    }

    // Confidence or a limiting group alone does not count as data; the row needs protein or amino
    // coverage to leave the plain form.
    if (!row.hasProtein && !row.hasAminoCoverage) {
        row.confidenceLimited = true;
        row.indicatorMode = DiagnosisIndicatorMode::Plain;
        row.statusText = Text::tr("Analysis confidence limited");
    } else if (row.hasAminoCoverage) {
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        MetricStatus &s = row.aminoStatus;
        // Overrides the verdict that evaluateAminoCoverage produced: the bar keeps a position but
        // loses its band and segments, because no target backs a judgement.
        makeInformational(s, clamp01(insight.aminoLimiting.coverage),
                          Text::tr("Informational amino-coverage magnitude — no approved protein quality target."));
    } else {
        // Protein is known but amino coverage is not, so no marker is set and the status text says
        // that confidence is limited.
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        row.statusText = Text::tr("Analysis confidence limited");
    }

    // The card reads the air-dried finished bait, the recipe information the dry
    // mix; eggs and residual water make the two differ, so each says its basis.
    QStringList lines{row.title};
    if (row.hasProtein)
        lines << QStringLiteral("%1 %2").arg(Text::tr("Protein (finished bait)"), row.proteinText);
    if (row.hasAminoCoverage)
        lines << QStringLiteral("%1 %2").arg(Text::tr("Amino coverage"), row.aminoCoverageText);
    if (row.hasConfidence)
        lines << QStringLiteral("%1 %2").arg(Text::tr("Confidence"), row.confidenceText);
    if (row.hasLimiting)
        lines << QStringLiteral("%1 %2").arg(Text::tr("Limiting amino acid"), row.limitingText);
    if (row.confidenceLimited)
        lines << Text::tr("Not enough data");
    // These closing lines are added in all three forms, and the whole list serves as tooltip and
    // accessible description alike.
    lines << Text::tr("Amino coverage informational bar")
          << Text::tr("Marker shows amino coverage magnitude, not a quality verdict")
          << Text::tr("No calibrated target range is available for this metric.");
    row.accessibleDescription = row.toolTip = lines.join(QStringLiteral(", "));
    return row;
}

// The value is described as a clamped fraction, while evaluateLeakage gets it as it is. The
// outcome of that call, not the bait type, decides here whether the row has a target.
RecipeDiagnosisMetricRow leakageRow(const RecipeDiagnosisInput &input, const RecipeCompositionInsight &insight)
{
    const double leakage = insight.leakageScore;
    if (!input.hasComposition || !std::isfinite(leakage))
        return notEnoughDataRow(rowKey(Leakage), rowTitle(Leakage));

    RecipeDiagnosisMetricRow row;
    row.key = rowKey(Leakage);
    row.title = rowTitle(Leakage);
    const PropertyMetricDescription d = describe(4, clamp01(leakage), input.baitType, insight.leakageText);
    row.hasValue = true;
    row.valueText = percentText(leakage);
    row.status = MetricStatus::evaluateLeakage(leakage, input.baitType, true, true, insight.leakageText);
    // Two conditions have to hold: segments exist and the scale is a point scale. A status with
    // segments on another scale kind is shown as informational.
    const bool targetStatus = !row.status.bands.isEmpty() && row.status.scaleKind == MetricScaleKind::Point;
    row.usesTargetSegments = targetStatus;
    row.indicatorMode = targetStatus ? DiagnosisIndicatorMode::OwnSegments : DiagnosisIndicatorMode::ProfileScale;
    if (!targetStatus) {
        // The labels follow after this call because makeInformational leaves them as
        // evaluateLeakage set them; the band word then replaces them in both places.
        makeInformational(row.status, clamp01(leakage), d.metricDescription);
        row.status.displayLabel = d.bandWord;
        row.status.magnitudeText = d.bandWord;
        row.statusText = orInformational(d.bandWord);
        row.interpretation = d.statusText;
    } else {
        row.statusText = row.status.displayLabel.isEmpty() ? row.status.bandLabel : row.status.displayLabel;
        switch (row.status.targetPosition) {
        case MetricTargetPosition::BelowTarget:
            row.interpretation = Text::tr("Leakage is below the preferred Wafter range.");
            break;
        case MetricTargetPosition::WithinTarget:
            row.interpretation = Text::tr("Leakage is within the preferred Wafter range.");
            break;
        case MetricTargetPosition::AboveTarget:
            row.interpretation = Text::tr("Very high leakage exceeds the preferred Wafter range.");
            break;
        // Other positions have no sentence of their own and repeat the display label. If that is
        // empty, the accessible text leaves the part out.
        default:
            row.interpretation = row.status.displayLabel;
            break;
        }
    }
    row.accessibleDescription = describedAccessibleText(row);
    // Both texts go in through a single arg call, so a percent sign in the first one cannot be
    // taken for a placeholder of the second.
    row.toolTip = stripScorePresentationTag(QStringLiteral("%1\n%2").arg(
        row.accessibleDescription, targetStatus ? row.status.explanation : d.metricDescription));
    return row;
}

// Unlike the other rows this one can be measured against a target supplied with the input. Three
// cases follow: such a reference target, a built-in target, or none, and each has its own source
// for explanation and interpretation.
RecipeDiagnosisMetricRow hardnessRow(const RecipeDiagnosisInput &input, const RecipeCompositionInsight &insight)
{
    const double hardness = insight.hardnessScore;
    if (!input.hasComposition || !std::isfinite(hardness))
        return notEnoughDataRow(rowKey(Hardness), rowTitle(Hardness));

    RecipeDiagnosisMetricRow row;
    row.key = rowKey(Hardness);
    row.title = rowTitle(Hardness);
    const PropertyMetricDescription d = describe(0, clamp01(hardness), input.baitType, insight.hardnessText);
    row.hasValue = true;
    row.valueText = percentText(hardness);

    std::optional<MetricTarget> target;
    // A valid reference target wins over the built-in one. An invalid one is ignored rather than
    // treated as "no target".
    if (input.referenceHardnessTarget && MetricTarget::isValid(*input.referenceHardnessTarget))
        target = input.referenceHardnessTarget;
    else
        target = builtInTarget(0, input.baitType);
    // Checked again because the built-in target can be absent or invalid; evaluateHardness then
    // gets an empty target.
    const bool validTarget = target && MetricTarget::isValid(*target);

    row.status = MetricStatus::evaluateHardness(hardness, true, true, validTarget ? target : std::nullopt, d.bandWord);
    const bool targetStatus = validTarget && !row.status.bands.isEmpty();
    // The origin is recognized by the id prefix, since both kinds of target share one variable by
    // now. A built-in target must keep this prefix, or the row would use the wording meant for
    // reference targets.
    const bool builtIn = targetStatus && target->id.startsWith(QLatin1String("property_metric_semantics_"));
    row.usesTargetSegments = targetStatus;
    row.indicatorMode = targetStatus ? DiagnosisIndicatorMode::OwnSegments : DiagnosisIndicatorMode::ProfileScale;
    // With a reference target neither branch runs, and the explanation from evaluateHardness
    // stays.
    if (!targetStatus)
        makeInformational(row.status, clamp01(hardness), d.metricDescription);
    else if (builtIn)
        row.status.explanation = d.metricDescription;

    row.statusText = orInformational(d.bandWord);
    if (builtIn) {
        row.interpretation = d.statusText;
    } else {
        // Gives an empty text when there is no target, and the general status text then steps in.
        row.interpretation = hardnessVersusTargetText(row.status, targetStatus);
        if (row.interpretation.isEmpty())
            row.interpretation = d.statusText;
    }
    row.accessibleDescription = describedAccessibleText(row);
    const QString explanation = row.status.explanation.isEmpty() ? d.metricDescription : row.status.explanation;
    row.toolTip = stripScorePresentationTag(QStringLiteral("%1\n%2").arg(row.accessibleDescription, explanation));
    return row;
}

// Prefers the oil score and uses the finished fat percentage only when there is no oil score. If
// both exist, the value and marker come from oil and fat appears in the interpretation.
RecipeDiagnosisMetricRow energyRow(const RecipeDiagnosisInput &input, const RecipeCompositionInsight &insight)
{
    const bool fat = input.hasComposition && isFiniteNonNegative(insight.finishedFatPct);
    const bool oil = input.hasComposition && std::isfinite(insight.oilScore);
    // One usable number of the two is enough for a real row; only when both are absent does the
    // placeholder apply.
    if (!fat && !oil) {
        RecipeDiagnosisMetricRow row = notEnoughDataRow(rowKey(Energy), rowTitle(Energy));
        markEnergyPlaceholder(row, true);
        return row;
    }

    RecipeDiagnosisMetricRow row;
    row.key = rowKey(Energy);
    row.title = rowTitle(Energy);
    row.hasValue = true;
    PropertyMetricDescription d;
    if (oil) {
        d = describe(5, clamp01(insight.oilScore), input.baitType, insight.oilText);
        // The two sources differ in scale and format: an oil score of 0.35 reads "35" without a
        // percent sign, while fat is already a percentage and gets one.
        row.valueText = percentText(insight.oilScore);
        row.statusText = !d.bandWord.isEmpty() ? d.bandWord : orInformational(insight.oilText);
    } else {
        row.valueText = percentSuffixText(insight.finishedFatPct, 1);
        row.statusText = Text::tr("Nutritional Fat");
    }

    QStringList parts;
    if (fat)
        parts << QStringLiteral("%1: %2").arg(Text::tr("Finished fat"), percentSuffixText(insight.finishedFatPct, 1));
    if (oil && !d.statusText.isEmpty())
        parts << d.statusText;
    row.interpretation = parts.join(QStringLiteral(" · "));

    // The target belongs to the oil score, so a row built from fat alone goes to the profile
    // scale.
    const std::optional<MetricTarget> target = oil ? builtInTarget(5, input.baitType) : std::nullopt;
    if (target && MetricTarget::isValid(*target)) {
        row.status = targetRangeStatus(row.title, clamp01(insight.oilScore), *target, row.statusText,
                                       d.metricDescription);
        row.usesTargetSegments = !row.status.bands.isEmpty();
        row.indicatorMode =
            row.usesTargetSegments ? DiagnosisIndicatorMode::OwnSegments : DiagnosisIndicatorMode::ProfileScale;
    } else {
        row.usesTargetSegments = false;
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        // Fat has to be divided by 100 to fit the marker range: 12.5 percent puts the marker at
        // 0.125.
        const double marker = oil ? clamp01(insight.oilScore) : clamp01(insight.finishedFatPct / 100.0);
        row.status = profileScaleStatus(row.title, std::nullopt, marker, row.statusText,
                                        oil ? d.metricDescription : fatNotEnergyText());
    }
    row.accessibleDescription = describedAccessibleText(row);
    row.toolTip = stripScorePresentationTag(
        QStringLiteral("%1\n%2").arg(row.accessibleDescription, oil ? d.metricDescription : fatNotEnergyText()));
    return row;
}

} // namespace

namespace RecipeDiagnosisText {

// Clamps before scaling, so 0.427 gives "43" and 1.2 gives "100". No percent sign is added, which
// keeps index scores apart from real percentages.
QString percentText(double value)
{
    return QString::number(clamp01(value) * 100.0, 'f', 0);
}

// Expects a value that is already a percentage and does not clamp it.
QString percentSuffixText(double value, int decimals)
{
    return QStringLiteral("%1%").arg(displayNumber(value, decimals));
}

QString stripScorePresentationTag(const QString &text)
{
    // Every tooltip of every refresh passes here and almost none carries the tag or a double space:
    // look for both before copying anything.
    const QLatin1String tag("ScorePresentation");
    QString s = text;
    if (s.contains(tag)) {
        // The form in parentheses goes first; removing the bare word first would leave an empty
        // "()" behind.
        s.remove(QLatin1String("(ScorePresentation)"));
        s.remove(tag);
    }
    // Removing a tag between two spaces leaves both: "Firm (ScorePresentation) bait" becomes "Firm
    // bait" and then "Firm bait". Only spaces are collapsed, so the line breaks that structure a
    // tooltip survive.
    if (s.contains(QLatin1String("  "))) {
        QString collapsed;
        collapsed.reserve(s.size());
        for (const QChar c : std::as_const(s)) {
            if (c == u' ' && !collapsed.isEmpty() && collapsed.back() == u' ')
                continue;
            collapsed.append(c);
        }
        s = std::move(collapsed);
    }
    return s.trimmed();
}

// Zero counts as a usable value; NaN, infinity and negative numbers do not.
bool isFiniteNonNegative(double value)
{
    return std::isfinite(value) && value >= 0.0;
}

} // namespace RecipeDiagnosisText

// The common form of a row without a number. It keeps key and title, so the row holds its place in
// the list and can still be matched with evidence.
RecipeDiagnosisMetricRow notEnoughDataRow(const QString &key, const QString &title)
{
    RecipeDiagnosisMetricRow row;
    row.key = key;
    row.title = title;
    row.hasValue = false;
    row.indicatorMode = DiagnosisIndicatorMode::Plain;
    row.valueText = Text::tr("Not enough data");
    row.statusText = Text::tr("Informational");
    row.interpretation = Text::tr("Not enough data");
    row.accessibleDescription = row.toolTip = QStringLiteral("%1, %2").arg(title, Text::tr("Not enough data"));
    // The function gets no bait type, so Boilie is passed whatever the recipe is. Band, label and
    // title are overwritten right after, which is why they must follow this call.
    row.status = MetricStatus::evaluate(8, std::nullopt, BaitType::Boilie, false, true);
    row.status.band = MetricStatusBand::NotApplicable;
    row.status.bandLabel = Text::tr("Not enough data");
    row.status.title = title;
    return row;
}

// Builds the rows whose metric needs no special wording. `value` is a fraction from 0 to 1, and a
// non-finite one counts as absent even if `hasValue` is true. `bandWord` may be empty, as it is
// for structure.
RecipeDiagnosisMetricRow buildScoreRow(int metricId, const QString &key, const QString &title, double value,
                                       const QString &bandWord, BaitType baitType, bool hasValue)
{
    if (!hasValue || !std::isfinite(value))
        return notEnoughDataRow(key, title);

    RecipeDiagnosisMetricRow row;
    row.key = key;
    row.title = title;
    const double v = clamp01(value);
    const PropertyMetricDescription d = describe(metricId, v, baitType, bandWord);
    row.hasValue = true;
    row.valueText = percentText(value);
    row.statusText = orInformational(d.bandWord);
    row.interpretation = d.statusText;
    // All five texts are inserted in one arg call, so percent signs within them are left alone.
    // The tag is stripped from the joined text, not from each part.
    row.toolTip = stripScorePresentationTag(QStringLiteral("%1\n%2 · %3\n%4\n%5")
                                                .arg(title, row.valueText, row.statusText, d.statusText,
                                                     d.metricDescription));

    const std::optional<MetricTarget> target = builtInTarget(metricId, baitType);
    if (target && MetricTarget::isValid(*target)) {
        row.status = targetRangeStatus(title, v, *target, d.bandWord, d.metricDescription);
        // A valid target can still yield no segments; the row then uses the profile scale instead
        // of its own.
        row.usesTargetSegments = !row.status.bands.isEmpty();
        row.indicatorMode =
            row.usesTargetSegments ? DiagnosisIndicatorMode::OwnSegments : DiagnosisIndicatorMode::ProfileScale;
    } else {
        row.usesTargetSegments = false;
        row.indicatorMode = DiagnosisIndicatorMode::ProfileScale;
        // The status keeps the value as given, while the marker uses the clamped one so that it
        // stays on the scale.
        row.status = profileScaleStatus(title, value, v, d.bandWord, d.metricDescription);
    }
    row.accessibleDescription = describedAccessibleText(row);
    return row;
}

// Places a value on the target's own scale and says on which side of the target range it lies.
// `value` and the target bounds must share one unit; the callers here pass fractions.
MetricStatus targetRangeStatus(const QString &title, double value, const MetricTarget &target, const QString &context,
                               const QString &explanation)
{
    MetricStatus s;
    s.title = title;
    s.scaleKind = MetricScaleKind::Range;
    s.value = value;
    // A target without scale limits is drawn on 0 to 1.
    const double min = target.scaleMin.value_or(0.0);
    const double max = target.scaleMax.value_or(1.0);
    s.scaleMin = min;
    s.scaleMax = max;
    // On a scale from 0.2 to 0.7 the value 0.45 lands at 0.25 / 0.5 = 0.5. The test also guards
    // std::clamp, which requires min not to exceed max, and avoids a division by zero on an empty
    // scale.
    s.markerPosition = max > min ? (std::clamp(value, min, max) - min) / (max - min) : 0.0;
    s.hasMarker = true;
    s.targetLower = target.lower;
    s.targetUpper = target.upper;
    s.targetSource = target.sourceLabel;
    s.magnitudeText = context;
    s.displayLabel = context;
    s.explanation = explanation;
    s.preferDisplayLabel = true;
    s.plainFractionValue = true;
    s.showIndicator = true;
    s.bands = MetricStatus::targetBandSegments(target);
    // Both bounds are inclusive, and an absent bound sets no limit on its side. A value outside
    // the range is marked Informational, not as a failure; only one within it is Acceptable.
    if (target.lower && value < *target.lower) {
        s.targetPosition = MetricTargetPosition::BelowTarget;
        s.band = MetricStatusBand::Informational;
    } else if (target.upper && value > *target.upper) {
        s.targetPosition = MetricTargetPosition::AboveTarget;
        s.band = MetricStatusBand::Informational;
    } else {
        s.targetPosition = MetricTargetPosition::WithinTarget;
        s.band = MetricStatusBand::Acceptable;
    }
    // Derived from the band, so it has to come after the position has been decided.
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    return s;
}

// Works on a copy and leaves the given status as it was. The marker survives only if it is wanted
// and a position exists.
MetricStatus informationalStatus(const MetricStatus &status, bool keepMarker)
{
    MetricStatus s = status;
    s.band = MetricStatusBand::Informational;
    s.scaleKind = MetricScaleKind::None;
    s.bands.clear();
    s.showIndicator = keepMarker;
    // Tests whether a position is present, not its size, so a marker at 0.0 is kept.
    if (keepMarker && s.markerPosition) {
        s.showIndicator = true;
        s.hasMarker = true;
    } else {
        // Replaces the Informational band set above: without a marker the status counts as lacking
        // data.
        s.band = MetricStatusBand::InsufficientData;
        s.markerPosition.reset();
        s.hasMarker = false;
        s.showIndicator = false;
    }
    return s;
}

// An empty result tells hardnessRow to use its general status text.
QString hardnessVersusTargetText(const MetricStatus &status, bool hasTarget)
{
    if (!hasTarget)
        return QString();
    switch (status.targetPosition) {
    case MetricTargetPosition::BelowTarget:
        return Text::tr("Predicted hardness is below target.");
    case MetricTargetPosition::WithinTarget:
        return Text::tr("Predicted hardness is within target.");
    case MetricTargetPosition::AboveTarget:
        return Text::tr("Predicted hardness is above target.");
    default:
        return status.displayLabel;
    }
}

// Prepares everything the evidence ledgers read and runs them once for all rows. Without a recipe,
// an insight or a composition there is no map, and the rows stay as they were built.
std::optional<MetricEvidenceMap> diagnosisEvidenceMap(const RecipeDiagnosisInput &input)
{
    if (!input.recipe || !input.insight || !input.hasComposition)
        return std::nullopt;
    InsightConfig config;
    config.catalog = input.catalog;
    config.catalogRevision = input.catalogRevision;
    config.language = input.language;
    const RecipeConfidence confidence = RecipeConfidence::evaluate(*input.recipe, *input.insight, config, input.catalog);
    const DiagnosisAnalysis analysis = diagnosisAnalysisOf(*input.insight);
    // The context holds plain pointers to `confidence` and `analysis`, which are locals. It must
    // not outlive this function; the map is returned by value.
    MetricEvidenceContext context;
    context.recipe = input.recipe;
    context.analysis = &analysis;
    context.analysisDetails = input.analysisDetails;
    context.confidence = &confidence;
    context.catalog = input.catalog;
    // The catalog's shared preparation of its revision: building one per refresh cost more than the rows.
    PreparedCatalog::Ptr prepared;
    // `prepared` is declared outside this block because the context keeps only its raw pointer,
    // and the holder has to live until buildMetricEvidenceMap returns. Without a catalog both stay
    // null.
    if (input.catalog) {
        prepared = PreparedCatalog::of(*input.catalog, effectiveCatalogRevision(input.catalogRevision, input.catalog));
        context.preparedCatalog = prepared.get();
    }
    context.analysisAvailable = input.hasComposition;
    return buildMetricEvidenceMap(context);
}

// Looks the record up by the row's own key and leaves the row unchanged if there is none. It
// alters only evidence and interpretation, so the accessible text and tooltip composed earlier
// stay as they are.
void RecipeDiagnosisMetricRow::attachEvidence(const MetricEvidenceMap &map)
{
    const auto it = map.constFind(key);
    if (it == map.constEnd())
        return;
    evidence = it.value();
    // The record is kept even when it is not evaluable, but the confidence part is removed only
    // when it is.
    if (!evidence.evaluable || interpretation.isEmpty())
        return;
    const QString confidenceWord = Text::tr("Confidence");
    QStringList kept;
    for (const QString &part : interpretation.split(QStringLiteral(" · "), Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        // Compares with the translated word, so it works in the language the texts were built in.
        // The colon or space is required so that a longer word with the same beginning is not
        // dropped. "Medium · Confidence: high · Stable" becomes "Medium · Stable".
        if (trimmed.startsWith(confidenceWord + QLatin1Char(':'), Qt::CaseInsensitive)
            || trimmed.startsWith(confidenceWord + QLatin1Char(' '), Qt::CaseInsensitive))
            continue;
        kept.append(trimmed);
    }
    interpretation = kept.join(QStringLiteral(" · "));
}

// Returns seven value rows in RowIndex order on both paths, so callers can rely on positions even
// when the diagnosis is disabled or has no insight.
RecipeDiagnosisMetrics buildRecipeDiagnosisMetricRows(const RecipeDiagnosisInput &input)
{
    RecipeDiagnosisMetrics metrics;
    if (!input.enabled || !input.insight) {
        RecipeDiagnosisProteinRow &protein = metrics.proteinRow;
        protein.title = Text::tr("Protein quality");
        protein.confidenceLimited = true;
        protein.indicatorMode = DiagnosisIndicatorMode::Plain;
        protein.statusText = Text::tr("Not enough data");
        protein.accessibleDescription = protein.toolTip =
            QStringLiteral("%1, %2").arg(protein.title, Text::tr("Not enough data"));
        for (int i = 0; i < int(std::size(kRows)); ++i)
            metrics.valueRows.append(notEnoughDataRow(rowKey(i), rowTitle(i)));
        // Only interpretation and tooltip change here, in contrast to energyRow, which also
        // replaces the accessible text.
        markEnergyPlaceholder(metrics.valueRows[Energy], false);
        return metrics;
    }

    const RecipeCompositionInsight &insight = *input.insight;
    const bool has = input.hasComposition;
    metrics.proteinRow = proteinRow(input, insight);

    const bool structureKnown = has && std::isfinite(insight.structureScore);
    // The structure score runs from 0 to 100, unlike the other scores passed to buildScoreRow, so
    // 62 becomes 0.62 first.
    const double structure = structureKnown ? clamp01(insight.structureScore / 100.0) : kNaN;
    RecipeDiagnosisMetricRow structureRow = buildScoreRow(2, rowKey(Structure), rowTitle(Structure), structure,
                                                          QString(), input.baitType, structureKnown);
    RecipeDiagnosisMetricRow bindingRow = buildScoreRow(1, rowKey(Binding), rowTitle(Binding), insight.bindingScore,
                                                        insight.bindingText, input.baitType, has);
    RecipeDiagnosisMetricRow solubilityRow =
        buildScoreRow(3, rowKey(Solubility), rowTitle(Solubility), insight.solubilityScore, insight.solubilityText,
                      input.baitType, has);
    RecipeDiagnosisMetricRow digestibilityRow =
        buildScoreRow(6, rowKey(Digestibility), rowTitle(Digestibility), insight.digestibilityScore,
                      insight.digestibilityText, input.baitType, has);
    if (has && solubilityRow.hasValue) {
        // Appends to the tooltip that buildScoreRow composed, in contrast to digestibility, whose
        // tooltip is replaced.
        solubilityRow.toolTip = stripScorePresentationTag(QStringLiteral("%1\n%2").arg(
            solubilityRow.toolTip, Text::tr("Relative soluble/release potential — not laboratory water solubility.")));
    }
    if (has && digestibilityRow.hasValue) {
        // Rewrites the accessible text so that it carries the confidence band instead of the
        // interpretation. The tooltip is built from this new text and therefore has to come after
        // it.
        RecipeDiagnosisMetricRow &row = digestibilityRow;
        const QString band = insight.digestibilityConfidenceText.trimmed();
        row.accessibleDescription =
            band.isEmpty() ? QStringLiteral("%1, %2 · %3").arg(row.title, row.valueText, row.statusText)
                           : QStringLiteral("%1, %2 · %3, %4: %5")
                                 .arg(row.title, row.valueText, row.statusText, Text::tr("Confidence"), band);
        row.toolTip = stripScorePresentationTag(QStringLiteral("%1\n%2").arg(
            row.accessibleDescription,
            Text::tr("Relative digestibility index — not a measured digestion percentage.")));
        row.status.plainScoreValue = true;
    }

    // The positions must follow RowIndex, because evidence is attached by index below. The list
    // stores copies, so later changes have to go through metrics.valueRows and not through the
    // local rows.
    metrics.valueRows = {structureRow, bindingRow,       solubilityRow,         leakageRow(input, insight),
                         hardnessRow(input, insight), digestibilityRow, energyRow(input, insight)};

    if (const std::optional<MetricEvidenceMap> map = diagnosisEvidenceMap(input)) {
        // Energy is left out because the evidence map has no record for it. A row without data
        // still gets its evidence when a record exists.
        for (int index : {int(Structure), int(Binding), int(Solubility), int(Leakage), int(Hardness),
                          int(Digestibility)})
            metrics.valueRows[index].attachEvidence(*map);
        // The protein row is not part of kRows, so its key is spelled out here, and its texts are
        // not edited as attachEvidence does for the others.
        const auto protein = map->constFind(QStringLiteral("protein_quality"));
        if (protein != map->constEnd())
            metrics.proteinRow.evidence = protein.value();
    }
    return metrics;
}
