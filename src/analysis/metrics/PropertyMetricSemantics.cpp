/*
 * Puts a property score into words: an intensity band, a verdict against a preferred range, and
 * explanatory text. describe() runs the whole path: it looks up the range for metric, bait type
 * and target, derives the status from it, and lets the status choose the code and texts.
 * metricTarget() takes the same range and rescales it to 0..1 for use as a scale target. Band and
 * verdict are independent: the band depends on the metric and its value alone, while the verdict
 * also needs the bait type and target. Nothing is kept between calls except constant tables.
 */
#include "analysis/metrics/PropertyMetricSemantics.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// Gives the free functions of this namespace a tr() whose context is the same string as in the
// word tables; under another context the lookups would miss their translations.
struct Semantics
{
    Q_DECLARE_TR_FUNCTIONS(PropertyMetricSemantics)
};

// These metrics get the longer wording that adds the bounds of the range, and their own note when
// the value lies above it.
bool hasRangeStatusText(PropertyMetric metric)
{
    return metric == PropertyMetric::Hardness || metric == PropertyMetric::Binding
           || metric == PropertyMetric::Structure;
}

/** A band word and the metric it names, which picks the form agreeing with the metric's label. */
struct BandWord
{
    // The English text, translated when it is looked up and not when the table is built, so a
    // change of language takes effect on the next call.
    const char *source;
    // Part of the translation key together with the source text. It has to reach tr() unchanged,
    // or "High" for binding and "High" for leakage could not be told apart.
    const char *comment;
};

// A value that is not finite gives no word at all, although bandIndex() would return 0 for it,
// which names the lowest band.
QString bandWord(PropertyMetric metric, double value)
{
    if (!std::isfinite(value))
        return QString();
    // One table per metric: a language whose adjectives agree with their noun gives the word the
    // form of the label it stands beside ("Durezza: Dura", "Indice di digeribilità: Alto").
    static const BandWord hardness[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Soft", "hardness band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Soft", "hardness band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Medium", "hardness band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Firm", "hardness band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Hard", "hardness band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Hard", "hardness band")};
    // Words run from the lowest band to the highest, and there must be exactly one more of them
    // than the metric has edges in bandIndex(): five words for four edges here, six for the five
    // edges of hardness.
    static const BandWord binding[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "binding band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "binding band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "binding band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "binding band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "binding band")};
    static const BandWord structure[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "structure band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "structure band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "structure band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "structure band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "structure band")};
    static const BandWord solubility[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "solubility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "solubility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "solubility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "solubility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "solubility band")};
    static const BandWord leakage[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "leakage band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "leakage band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "leakage band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "leakage band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "leakage band")};
    static const BandWord fatOil[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "fat and oil band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "fat and oil band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "fat and oil band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "fat and oil band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "fat and oil band")};
    static const BandWord digestibility[] = {
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very Low", "digestibility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Low", "digestibility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Moderate", "digestibility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "High", "digestibility band"),
        QT_TRANSLATE_NOOP3("PropertyMetricSemantics", "Very High", "digestibility band")};
    // Stays null for a metric number outside the enumeration, which then yields an empty word
    // instead of reading a table.
    const BandWord *words = nullptr;
    switch (metric) {
    case PropertyMetric::Hardness:
        words = hardness;
        break;
    case PropertyMetric::Binding:
        words = binding;
        break;
    case PropertyMetric::Structure:
        words = structure;
        break;
    case PropertyMetric::Solubility:
        words = solubility;
        break;
    case PropertyMetric::Leakage:
        words = leakage;
        break;
    case PropertyMetric::FatOil:
        words = fatOil;
        break;
    case PropertyMetric::Digestibility:
        words = digestibility;
        break;
    }
    if (!words)
        return QString();
    // The index is not checked against the table length, so adding an edge without a word would
    // read past the end. Example: hardness 62 reaches the edges 20, 35 and 50, which gives index
    // 3, "Firm".
    const BandWord &word = words[PropertyMetricSemantics::bandIndex(metric, value)];
    return Semantics::tr(word.source, word.comment);
}

// A range takes precedence over the status: if one exists, its confidence is returned even when
// the status is Insufficient because the value is not finite. The fixed codes are untranslated.
QString rangeCode(const std::optional<PreferredRange> &range, PreferredRangeStatus status)
{
    if (range)
        return range->confidence;
    if (status == PreferredRangeStatus::Insufficient)
        return QStringLiteral("INSUFFICIENT");
    if (status == PreferredRangeStatus::Context)
        return QStringLiteral("CONTEXT");
    return QStringLiteral("N/A");
}

// Rounds halves away from zero, so 47.5 becomes "48", and writes plain digits without locale
// formatting.
QString wholeNumber(double value)
{
    return QString::number(std::llround(value));
}

} // namespace

int PropertyMetricSemantics::bandIndex(PropertyMetric metric, double value)
{
    if (!std::isfinite(value))
        return 0;
    // The lower edge of each band above the lowest. Structure is reported on its own 0..100 scale;
    // the fractions of the other metrics are the five-level labels of the analysis (hardness six).
    static constexpr double structure[] = {35.0, 45.0, 55.0, 65.0};
    // The one metric with five edges, hence indices 0..5; the others end at 4.
    static constexpr double hardness[] = {20.0, 35.0, 50.0, 65.0, 80.0};
    static constexpr double levels[] = {15.0, 30.0, 50.0, 75.0};
    // Structure at 45 shows the count at work: 35 and 45 are reached, 55 and 65 are not, so the
    // index is 2, "Moderate".
    const auto count = [value](const double *first, const double *last) {
        return int(std::count_if(first, last, [value](double edge) { return value >= edge; }));
    };
    if (metric == PropertyMetric::Structure)
        return count(std::begin(structure), std::end(structure));
    if (metric == PropertyMetric::Hardness)
        return count(std::begin(hardness), std::end(hardness));
    return count(std::begin(levels), std::end(levels));
}

// Untranslated and independent of the language, because metricTarget() builds its id from it; a
// changed string changes those ids.
QString PropertyMetricSemantics::metricId(PropertyMetric metric)
{
    switch (metric) {
    case PropertyMetric::Hardness:
        return QStringLiteral("hardness");
    case PropertyMetric::Binding:
        return QStringLiteral("binding");
    case PropertyMetric::Structure:
        return QStringLiteral("structure");
    case PropertyMetric::Solubility:
        return QStringLiteral("solubility");
    case PropertyMetric::Leakage:
        return QStringLiteral("leakage");
    case PropertyMetric::FatOil:
        return QStringLiteral("fat_oil");
    case PropertyMetric::Digestibility:
        return QStringLiteral("digestibility");
    }
    // Reached only by a number outside the enumeration, as every named case returns above.
    return QStringLiteral("unknown");
}

// The untranslated counterpart of targetLabel(), used as the last part of the id in
// metricTarget().
QString PropertyMetricSemantics::targetId(PropertyTarget target)
{
    switch (target) {
    case PropertyTarget::NormalFoodBoilie:
        return QStringLiteral("normal_food_boilie");
    case PropertyTarget::DurableHookbait:
        return QStringLiteral("durable_hookbait");
    case PropertyTarget::FastRelease:
        return QStringLiteral("fast_release");
    default:
        return QStringLiteral("unspecified");
    }
}

// The empty label is meaningful: rangeStatusText() reads it as "no target to name" and drops the
// prefix.
QString PropertyMetricSemantics::targetLabel(PropertyTarget target)
{
    switch (target) {
    case PropertyTarget::NormalFoodBoilie:
        return tr("Normal Food Boilie");
    case PropertyTarget::DurableHookbait:
        return tr("Durable Hookbait");
    case PropertyTarget::FastRelease:
        return tr("Fast Release");
    default:
        return QString();
    }
}

// Bait types other than Boilie become Unspecified, for which preferredRange() has no entry, so
// they end up without a range.
PropertyTarget PropertyMetricSemantics::targetForBaitType(BaitType type)
{
    return type == BaitType::Boilie ? PropertyTarget::NormalFoodBoilie : PropertyTarget::Unspecified;
}

std::optional<PreferredRange> PropertyMetricSemantics::preferredRange(PropertyMetric metric, BaitType context,
                                                                      PropertyTarget target)
{
    // The only calibrated pairs: every other metric, bait type or objective has no range.
    if (context != BaitType::Boilie || target != PropertyTarget::NormalFoodBoilie)
        return std::nullopt;
    // Only the bounds are set below; the confidence that rangeCode() later returns keeps the
    // default of its type.
    PreferredRange range;
    switch (metric) {
    case PropertyMetric::Hardness:
        range.lower = 55.0;
        range.upper = 80.0;
        return range;
    case PropertyMetric::Binding:
        range.lower = 45.0;
        range.upper = 65.0;
        return range;
    // Ranges do not follow the band edges. Structure 46 is in the "Moderate" band (45 to 55) and
    // still below this range, while 60 is "High" and within it.
    case PropertyMetric::Structure:
        range.lower = 48.0;
        range.upper = 62.0;
        return range;
    case PropertyMetric::FatOil:
        range.lower = 45.0;
        range.upper = 75.0;
        return range;
    // Solubility, leakage and digestibility end here even for the calibrated bait type and target.
    default:
        return std::nullopt;
    }
}

// The order of the checks decides the outcome: bait type and metric can settle the status before
// the range or the value is looked at. The range is expected to belong to the same metric and bait
// type, which is not verified here.
PreferredRangeStatus PropertyMetricSemantics::rangeStatus(double value, const std::optional<PreferredRange> &range,
                                                          PropertyMetric metric, BaitType context)
{
    const bool digestibility = metric == PropertyMetric::Digestibility;
    // Tested ahead of solubility and leakage, so for a pop-up those two report Insufficient and
    // not Context. Digestibility passes through and becomes NotApplicable below.
    if (context == BaitType::Popup) {
        if (!digestibility)
            return PreferredRangeStatus::Insufficient;
    } else if (metric == PropertyMetric::Solubility || metric == PropertyMetric::Leakage) {
        return PreferredRangeStatus::Context;
    }
    if (digestibility || !range)
        return PreferredRangeStatus::NotApplicable;
    // Must come before the comparisons: NaN compares false with both bounds and would otherwise be
    // reported as Within.
    if (!std::isfinite(value))
        return PreferredRangeStatus::Insufficient;
    // Both bounds belong to the range: for hardness, 55.0 and 80.0 are each Within.
    if (value < range->lower)
        return PreferredRangeStatus::Below;
    if (value > range->upper)
        return PreferredRangeStatus::Above;
    return PreferredRangeStatus::Within;
}

// The target is named for the three verdicts that compare a value with a range. Context and
// Insufficient read the same for every target, and NotApplicable gives an empty string.
QString PropertyMetricSemantics::rangeStatusText(PreferredRangeStatus status, PropertyTarget target)
{
    const QString label = targetLabel(target);
    switch (status) {
    case PreferredRangeStatus::Below:
        return label.isEmpty() ? tr("Below preferred range") : tr("%1: Below preferred range").arg(label);
    case PreferredRangeStatus::Within:
        return label.isEmpty() ? tr("Within preferred range") : tr("%1: Within preferred range").arg(label);
    case PreferredRangeStatus::Above:
        return label.isEmpty() ? tr("Above preferred range") : tr("%1: Above preferred range").arg(label);
    case PreferredRangeStatus::Context:
        return tr("Target depends on bait objective");
    case PreferredRangeStatus::Insufficient:
        return tr("Preferred range not yet calibrated");
    default:
        return QString();
    }
}

namespace {

// One whole sentence per target: a target's name after "for" takes another case in several
// languages (Polish "dla" wants the genitive), so translators write each sentence themselves.
QString aboveRangeText(PropertyTarget target)
{
    switch (target) {
    case PropertyTarget::NormalFoodBoilie:
        return PropertyMetricSemantics::tr("Above preferred range for Normal Food Boilie — already strong for this target");
    case PropertyTarget::DurableHookbait:
        return PropertyMetricSemantics::tr("Above preferred range for Durable Hookbait — already strong for this target");
    case PropertyTarget::FastRelease:
        return PropertyMetricSemantics::tr("Above preferred range for Fast Release — already strong for this target");
    // Used for Unspecified, where there is no name to put into the sentence.
    default:
        return PropertyMetricSemantics::tr("Above preferred range — already strong for this target");
    }
}

// %1–%2: the bounds of the range; empty for a target without a name.
QString rangeTemplateFor(PropertyTarget target)
{
    switch (target) {
    case PropertyTarget::NormalFoodBoilie:
        return PropertyMetricSemantics::tr("Preferred range for Normal Food Boilie: %1–%2");
    case PropertyTarget::DurableHookbait:
        return PropertyMetricSemantics::tr("Preferred range for Durable Hookbait: %1–%2");
    case PropertyTarget::FastRelease:
        return PropertyMetricSemantics::tr("Preferred range for Fast Release: %1–%2");
    // The empty template tells preferredRangeText() to leave out the part with the bounds.
    default:
        return QString();
    }
}

} // namespace

// Joins a verdict and the bounds. For hardness 85 with the food boilie target the text is "Above
// preferred range for Normal Food Boilie — already strong for this target · Preferred range for
// Normal Food Boilie: 55–80". Metrics without the longer wording get the short status text.
QString PropertyMetricSemantics::preferredRangeText(PropertyMetric metric, PreferredRangeStatus status,
                                                    PropertyTarget target, const std::optional<PreferredRange> &range)
{
    if (!hasRangeStatusText(metric))
        return rangeStatusText(status, target);
    QString statusPart;
    switch (status) {
    case PreferredRangeStatus::Below:
    case PreferredRangeStatus::Within:
        statusPart = rangeStatusText(status, target);
        break;
    case PreferredRangeStatus::Above:
        statusPart = aboveRangeText(target);
        break;
    // Context, Insufficient and NotApplicable involve no comparison, so bounds would say nothing
    // here.
    default:
        return rangeStatusText(status, target);
    }
    const QString rangeTemplate = rangeTemplateFor(target);
    // Either gap, a missing range or an unnamed target, leaves the verdict standing alone without
    // the separator.
    if (!range || rangeTemplate.isEmpty())
        return statusPart;
    const QString rangePart = rangeTemplate.arg(wholeNumber(range->lower), wholeNumber(range->upper));
    return statusPart + QStringLiteral(" · ") + rangePart;
}

// Builds two lines: what the metric measures, which depends on the metric alone, and a note that
// depends on the status.
QString PropertyMetricSemantics::metricDescription(PropertyMetric metric, PreferredRangeStatus status)
{
    QString sentence;
    switch (metric) {
    case PropertyMetric::Hardness:
        sentence = tr("Indicates bait firmness after setting. Higher values mean harder bait, not necessarily better "
                      "performance. Hardness is not the same as Binding; thermal-set and matrix behaviour are assessed "
                      "separately.");
        break;
    case PropertyMetric::Binding:
        sentence = tr("Indicates matrix cohesion. Higher values mean a more strongly bound bait, not automatically "
                      "better. Very High Binding does not automatically mean maximum Structure or maximum Hardness.");
        break;
    case PropertyMetric::Structure:
        sentence = tr("Indicates structural closure of the bait matrix. Higher values mean a stronger / more closed "
                      "structure, not a quality grade or school score. Structure blends Binding, Hardness, density, "
                      "water absorption and matrix closure — it is not a direct sum of binder strength labels.");
        break;
    case PropertyMetric::Solubility:
        sentence = tr("Indicates soluble / release potential. Higher values mean greater release potential. Preferred "
                      "level depends on bait objective.");
        break;
    case PropertyMetric::Leakage:
        sentence = tr("Indicates predicted escape of mobile material through the bait matrix. Higher values mean "
                      "faster or greater release.");
        break;
    case PropertyMetric::FatOil:
        sentence = tr("Fat & Oil Load measures formulation-level lipid pressure from the dry mix (intrinsic oils/fats "
                      "in meals and powders, plus any added oils). It is a different ledger from nutrition Fat % on "
                      "the Dry Mix or Finished Bait cards. Intensity recommendations use Oil Load, not nutrition Fat % "
                      "alone. Higher values mean greater lipid pressure, not automatically better performance.");
        break;
    case PropertyMetric::Digestibility:
        sentence = tr("Relative digestibility index — not a measured digestion percentage.");
        break;
    }

    QString note;
    switch (status) {
    case PreferredRangeStatus::Context:
        note = tr("Target depends on bait objective.");
        break;
    case PreferredRangeStatus::Insufficient:
        note = tr("Preferred range not yet calibrated for this bait type.");
        break;
    // Shared by two groups. Hardness, binding and structure take their own note and leave the
    // switch; the rest fall through to the general one. Fat and oil at 80, above its upper bound
    // of 75, therefore gets the suitability sentence.
    case PreferredRangeStatus::Above:
        if (hasRangeStatusText(metric)) {
            note = tr("Above the preferred range means stronger than the current bait target — not automatically a "
                      "defect. Intensity and preferred range are separate concepts.");
            break;
        }
        [[fallthrough]];
    case PreferredRangeStatus::Below:
    case PreferredRangeStatus::Within:
        note = tr("Suitability is separate from the measured intensity.");
        break;
    // NotApplicable needs no note; returning here also avoids a trailing line break.
    default:
        return sentence;
    }
    return sentence + QLatin1Char('\n') + note;
}

// Each step feeds the next: the range is needed for the status, and the status for the code and
// both texts. Example: hardness 62 for a boilie with the food target gives "Firm", the range 55 to
// 80, and Within.
PropertyMetricDescription PropertyMetricSemantics::describe(PropertyMetric metric, double value, BaitType context,
                                                            PropertyTarget target, const QString &bandOverride)
{
    PropertyMetricDescription d;
    d.metric = metric;
    d.value = value;
    d.context = context;
    d.target = target;
    // Trimmed first, so an override of blanks counts as none. It replaces the band word alone;
    // status and texts still come from the value.
    const QString override = bandOverride.trimmed();
    d.bandWord = override.isEmpty() ? bandWord(metric, value) : override;
    d.targetLabel = targetLabel(target);
    d.preferredRange = preferredRange(metric, context, target);
    d.status = rangeStatus(value, d.preferredRange, metric, context);
    d.rangeCode = rangeCode(d.preferredRange, d.status);
    d.statusText = hasRangeStatusText(metric) ? preferredRangeText(metric, d.status, target, d.preferredRange)
                                              : rangeStatusText(d.status, target);
    d.metricDescription = metricDescription(metric, d.status);
    return d;
}

// Offers the range as a scale target, so a combination without a range yields no target at all.
// For hardness it gives 0.55 to 0.80 with the id
// "property_metric_semantics_hardness_normal_food_boilie".
std::optional<MetricTarget> PropertyMetricSemantics::metricTarget(PropertyMetric metric, BaitType context,
                                                                  PropertyTarget target)
{
    const std::optional<PreferredRange> range = preferredRange(metric, context, target);
    if (!range)
        return std::nullopt;
    MetricTarget t;
    t.kind = MetricScaleKind::Range;
    // The target's scale is 0..1 while the ranges are kept on 0..100, hence the division by 100
    // below. A value compared with this target has to be scaled the same way.
    t.scaleMin = 0.0;
    t.scaleMax = 1.0;
    // The clamp keeps a bound on the scale even if a range were entered beyond 0..100.
    t.lower = std::clamp(range->lower / 100.0, 0.0, 1.0);
    t.upper = std::clamp(range->upper / 100.0, 0.0, 1.0);
    t.id = QStringLiteral("property_metric_semantics_%1_%2").arg(metricId(metric), targetId(target));
    t.sourceLabel = targetLabel(target);
    // Checked last, when kind, scale, bounds, id and label are all filled in; a target that fails
    // is dropped and not passed on.
    if (!MetricTarget::isValid(t))
        return std::nullopt;
    return t;
}
