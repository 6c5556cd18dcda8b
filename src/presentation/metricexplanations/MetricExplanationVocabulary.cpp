/*
 * Supplies the shared words, thresholds and formats of the metric explanations, and reads finished
 * cells back for display. One table, indexed by metric number, feeds labels, column titles and
 * text keys through a guarded lookup. Contributions are graded into levels, which are then turned
 * into marks or phrases; amounts are summed per ingredient key before they are formatted. The
 * display functions fetch a line's cell from the map and derive its text, compact form, tooltip
 * and colour. Nothing here keeps state besides the constant table.
 */
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"

#include "presentation/metricexplanations/MetricExplanationText.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "catalog/IngredientIdentity.h"
#include "core/Recipe.h"
#include "core/RecipeLine.h"

#include <cmath>
#include <iterator>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};

// The label and column title are source texts, translated on each use so that they follow the
// current language. The key is stored and compared as it is and must not be translated.
struct MetricTexts
{
    const char *label;
    const char *columnTitle;
    const char *key;
};

// The position in this table is the numeric value of `DiagnosisMetric`, so the rows must keep the
// order of the enumeration. A new metric needs its row here and a higher upper limit in `textsOf`
// and `allProperties`.
constexpr MetricTexts kMetricTexts[] = {
    {QT_TRANSLATE_NOOP("MetricExplanation", "Overall"), QT_TRANSLATE_NOOP("MetricExplanation", "Contribution"),
     "overall"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Binding"), QT_TRANSLATE_NOOP("MetricExplanation", "Binding Effect"),
     "binding"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Hardness"), QT_TRANSLATE_NOOP("MetricExplanation", "Hardness Effect"),
     "hardness"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Structure"), QT_TRANSLATE_NOOP("MetricExplanation", "Structure Effect"),
     "structure"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Solubility & Release Potential"),
     QT_TRANSLATE_NOOP("MetricExplanation", "Solubility Effect"), "solubility"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Leakage"), QT_TRANSLATE_NOOP("MetricExplanation", "Leakage Effect"),
     "leakage"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Digestibility Index"),
     QT_TRANSLATE_NOOP("MetricExplanation", "Digestibility Effect"), "digestibility"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Fat & Oil Load"),
     QT_TRANSLATE_NOOP("MetricExplanation", "Fat & Oil Effect"), "fat_oil"},
    {QT_TRANSLATE_NOOP("MetricExplanation", "Recipe Quality"), QT_TRANSLATE_NOOP("MetricExplanation", "RQ Effect"),
     "recipe_quality"},
};

const MetricTexts &textsOf(DiagnosisMetric metric)
{
    const auto v = static_cast<qint32>(metric);
    // Keeps the index inside the table, as metrics may be cast from any integer: both 9 and -1
    // give the texts of Overall.
    return kMetricTexts[(v >= 1 && v <= 8) ? v : 0];
}

QString amountNumber(double amount)
{
    // Small amounts keep one decimal, where it still matters: 2.54 becomes "2.5" and 12.4 becomes
    // "12". The choice is made before rounding, so 9.96 is shown as "10.0".
    return amount < 10.0 ? QString::number(amount, 'f', 1) : QString::number(amount, 'f', 0);
}

QString unitText(const QString &number, bool millilitres)
{
    return millilitres ? Text::tr("%1 ml").arg(number) : Text::tr("%1 g").arg(number);
}

/** The text after a bullet marker, or a null text when the part is no bullet. */
QString bulletText(const QString &part)
{
    if (part.startsWith(u"\u2022 "))
        return part.mid(2).trimmed();
    if (part.startsWith(u'\u2022'))
        return part.mid(1).trimmed();
    // The dash needs a space after it, so a line that starts with a negative number such as "-5"
    // is not taken for a bullet.
    if (part.startsWith(u"- "))
        return part.mid(2).trimmed();
    return QString();
}

} // namespace

namespace MetricExplanation {

QString propertyLabel(DiagnosisMetric metric) { return Text::tr(textsOf(metric).label); }

QString effectColumnTitle(DiagnosisMetric metric) { return Text::tr(textsOf(metric).columnTitle); }

QList<DiagnosisMetric> allProperties()
{
    QList<DiagnosisMetric> list;
    for (qint32 v = 0; v <= 8; ++v)
        list.append(static_cast<DiagnosisMetric>(v));
    return list;
}

// Grades by size alone, so -0.05 and 0.05 both give 2; the sign has to be taken from
// `directionOf`. A value on a limit belongs to the higher grade: 0.03 is already 2.
InfluenceLevel strengthLevel(double x)
{
    const double a = std::abs(x);
    if (a < 0.008)
        return 0;
    if (a < 0.03)
        return 1;
    if (a < 0.08)
        return 2;
    return 3;
}

QString levelMarks(InfluenceLevel level)
{
    switch (level) {
    case 1:
        return QStringLiteral("+");
    case 2:
        return QStringLiteral("++");
    case 3:
        return QStringLiteral("+++");
    default:
        return QString();
    }
}

// The narrow band around zero keeps rounding residue of a sum from being shown as a direction.
InfluenceDirection directionOf(double x)
{
    if (x > 1e-9)
        return InfluenceDirection::Up;
    if (x < -1e-9)
        return InfluenceDirection::Down;
    return InfluenceDirection::Neutral;
}

// Picks the phrase by metric, level and, for some metrics, direction. The order of the blocks
// matters: downward effects of the directional metrics are dealt with first, so the Leakage and
// Solubility blocks below can speak of raising without looking at the direction again.
QString influenceLabel(DiagnosisMetric metric, InfluenceLevel level, InfluenceDirection direction)
{
    // For these three a downward move has its own wording. For the others the phrase states the
    // strength of the contribution alone.
    const bool directional = metric == DiagnosisMetric::Solubility || metric == DiagnosisMetric::Leakage
                             || metric == DiagnosisMetric::FatOil;
    if (directional && direction == InfluenceDirection::Down) {
        switch (level) {
        case 3:
            return Text::tr("Strong downward influence");
        case 2:
            return Text::tr("Moderate downward influence");
        case 1:
            return Text::tr("Weak downward influence");
        default:
            return Text::tr("Near-neutral");
        }
    }
    if (metric == DiagnosisMetric::Leakage) {
        if (level == 3 || level == 2)
            return Text::tr("Raises Leakage");
        return level == 1 ? Text::tr("Slightly raises Leakage") : Text::tr("Near-neutral");
    }
    if (metric == DiagnosisMetric::Solubility) {
        switch (level) {
        case 3:
            return Text::tr("Strong upward influence");
        case 2:
            return Text::tr("Moderate upward influence");
        case 1:
            return Text::tr("Weak upward influence");
        default:
            return Text::tr("Near-neutral");
        }
    }
    switch (level) {
    case 3:
        return Text::tr("Strong contributor");
    case 2:
        return Text::tr("Moderate contributor");
    case 1:
        return Text::tr("Weak contributor");
    default:
        break;
    }
    // Levels 1 to 3 have returned by now, Fat & Oil included, so this concerns a line without a
    // graded effect.
    if (metric == DiagnosisMetric::FatOil || metric == DiagnosisMetric::Structure)
        return Text::tr("Near-neutral");
    if (level == 0)
        return Text::tr("Near-neutral contributor");
    return adjustmentLabel(level, direction);
}

// A weak positive has a full phrase of its own; the rest are put together from a strength word, so
// level 2 downward reads "moderate negative". Level 0 or a neutral direction is "Neutral",
// whatever the other argument says.
QString adjustmentLabel(InfluenceLevel level, InfluenceDirection direction)
{
    if (level == 0 || direction == InfluenceDirection::Neutral)
        return Text::tr("Neutral");
    QString word;
    if (level == 1)
        word = Text::tr("weak");
    else if (level == 2)
        word = Text::tr("moderate");
    else if (level == 3)
        word = Text::tr("strong");
    if (direction == InfluenceDirection::Up)
        return level == 1 ? Text::tr("Weak positive adjustment") : Text::tr("%1 positive").arg(word);
    if (direction == InfluenceDirection::Down)
        return Text::tr("%1 negative").arg(word);
    return word;
}

bool isLiquidLine(const RecipeLine &line)
{
    return line.type == RecipeLineType::Liquid;
}

// A given line takes precedence, and `amount` is used just when `line` is null. The unit is
// millilitres for a liquid line or when forced, with no conversion of the number.
QString amountText(const RecipeLine *line, double amount, bool forceMillilitres)
{
    const double value = line ? line->gramsPerKg : amount;
    return unitText(amountNumber(value), forceMillilitres || (line && isLiquidLine(*line)));
}

// The id is trimmed but the name is returned as it stands, so a key made from a name may hold
// outer spaces. Code that looks up cells must build its key here and not from the fields.
QString ingredientKeyOf(const RecipeLine &line)
{
    const QString id = line.ingredientId.trimmed();
    return id.isEmpty() ? line.name : id;
}

double summedAmountForKey(const Recipe &recipe, const QString &key, bool *liquid)
{
    // Both sides are reduced to their preferred id, so lines that name the same ingredient by
    // different ids are added together.
    const QString canonical = IngredientIdentity::preferredCanonicalId(key);
    double sum = 0.0;
    bool anyLiquid = false;
    for (const RecipeLine &line : recipe.items) {
        // The direct comparisons let a key that is a raw id or a plain name match as well. They
        // are joined by "or" in a single test, so a line that matches in several ways is still
        // counted once.
        const bool belongs = IngredientIdentity::preferredCanonicalId(ingredientKeyOf(line)) == canonical
                             || line.ingredientId.compare(key, Qt::CaseInsensitive) == 0
                             || line.name.compare(key, Qt::CaseInsensitive) == 0;
        if (!belongs)
            continue;
        sum += line.gramsPerKg;
        // One liquid line among the matches is enough to show the whole sum in millilitres.
        anyLiquid = anyLiquid || isLiquidLine(line);
    }
    if (liquid)
        *liquid = anyLiquid;
    return sum;
}

// Two lines of 30 and 20 with the same key give "50 g". If the sum is zero, the line's own amount
// is shown, and without a line the text is empty.
QString amountTextForKey(const Recipe &recipe, const QString &key, const RecipeLine *line)
{
    bool liquid = false;
    const double sum = summedAmountForKey(recipe, key, &liquid);
    if (sum > 1e-9)
        return unitText(amountNumber(sum), liquid);
    if (line)
        return amountText(line, 0.0);
    return QString();
}

QString noRelevantEffectText() { return Text::tr("No relevant effect"); }

// Marks the cell as present: "no effect" is a finding, whereas a default cell means that nothing
// is known. The caution tone is not reset, so the function expects a fresh cell.
void setNoRelevantEffect(IngredientEffectCell &cell, const QString &ingredientName)
{
    cell.effectText = noRelevantEffectText();
    cell.ingredientName = ingredientName;
    cell.detailText = Text::tr("No relevant effect on this selected property under the current analysis. This is "
                               "property-scoped \u2014 the ingredient may still contribute nutrition, attraction, "
                               "digestibility, or other roles.");
    cell.direction = InfluenceDirection::Neutral;
    cell.level = 0;
    cell.present = true;
}

// Shortens a note to its first bullet, or to the first two when their lengths add up to at most
// 280; bullets of 150 and 130 are joined, 150 and 131 are not. Empty bullets are skipped.
QString condensedBullets(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    const QStringList parts = trimmed.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QStringList bullets;
    for (const QString &raw : parts) {
        const QString b = bulletText(raw.trimmed());
        if (!b.isEmpty())
            bullets.append(b);
    }
    if (!bullets.isEmpty()) {
        // The joining space is not counted against the limit.
        if (bullets.size() > 1 && bullets.at(0).size() + bullets.at(1).size() <= 280)
            return bullets.at(0) + QLatin1Char(' ') + bullets.at(1);
        return bullets.at(0);
    }
    // Without bullets, the first line stands for a text of several lines; a single line is
    // returned whole and is not cut.
    return parts.size() > 1 ? parts.first().trimmed() : trimmed;
}

// Judges the value against the range for a boilie used as normal food, whatever the recipe is.
// When the metric has no preferred range, `rangeText` keeps its earlier content.
void setPreferredRangeText(MetricExplanationResult &result, qint32 propertyMetric, double displayValue)
{
    const auto metric = static_cast<PropertyMetric>(propertyMetric);
    const PropertyTarget target = PropertyTarget::NormalFoodBoilie;
    const std::optional<PreferredRange> range = PropertyMetricSemantics::preferredRange(metric, BaitType::Boilie, target);
    if (!range)
        return;
    const PreferredRangeStatus status =
        PropertyMetricSemantics::rangeStatus(displayValue, range, metric, BaitType::Boilie);
    result.rangeText = PropertyMetricSemantics::preferredRangeText(metric, status, target, range);
}

// Tries the line's key first and then its plain name, for maps that were filled by name. A cell
// that is not present is passed over like a missing one, so the result may be a default cell,
// which callers show as "No relevant effect".
IngredientEffectCell cellForLine(const IngredientEffectMap &map, const RecipeLine &line)
{
    const auto byKey = map.constFind(ingredientKeyOf(line));
    if (byKey != map.constEnd() && byKey->present)
        return *byKey;
    const auto byName = map.constFind(line.name);
    if (byName != map.constEnd() && byName->present)
        return *byName;
    return IngredientEffectCell();
}

QString cellDisplayText(const IngredientEffectCell &cell)
{
    if (cell.present && !cell.effectText.trimmed().isEmpty())
        return cell.effectText;
    return noRelevantEffectText();
}

QString cellCompactText(const IngredientEffectCell &cell)
{
    // An aggregate cell is neutral with level 2 and does not count as nothing; both the direction
    // and the level have to be checked. An empty result tells the caller that there is something
    // to show.
    const bool nothing = !cell.present || cell.effectText.trimmed().isEmpty()
                         || (cell.direction == InfluenceDirection::Neutral && cell.level == 0);
    return nothing ? QStringLiteral("0") : QString();
}

QString cellToolTip(const IngredientEffectCell &cell)
{
    if (!cell.present || cell.detailText.trimmed().isEmpty())
        return QString();
    // Names and details are plain text and may hold "<" or "&", so they are escaped first. The
    // line breaks must be replaced afterwards, or the inserted tags would be escaped and shown as
    // text.
    QString body = (cell.ingredientName + QStringLiteral("\n\n") + cell.detailText).toHtmlEscaped();
    body.replace(QLatin1Char('\n'), QStringLiteral("<br/>"));
    return QStringLiteral("<div style=\"max-width:420px;\">%1</div>").arg(body);
}

// The caution tone overrides level and direction, so a fat increase is amber and not green.
// Aggregate cells have a level but no direction, and end in grey unless they carry the tone.
EffectRgb cellColour(const IngredientEffectCell &cell)
{
    if (cell.cautionTone)
        return {160, 120, 40};
    if (cell.level > 0 && cell.direction == InfluenceDirection::Up)
        return {46, 125, 50};
    if (cell.level > 0 && cell.direction == InfluenceDirection::Down)
        return {198, 40, 40};
    return {120, 120, 120};
}

} // namespace MetricExplanation

QString metricKeyForDiagnosisMetric(DiagnosisMetric metric)
{
    return QLatin1String(textsOf(metric).key);
}

// The reverse of `metricKeyForDiagnosisMetric`, tolerant of case and outer spaces: " Fat_Oil "
// gives FatOil. Unknown or empty text falls back to Overall, so a caller cannot tell it from the
// key "overall".
DiagnosisMetric diagnosisMetricFromKey(const QString &key)
{
    const QString text = key.trimmed().toLower();
    // The row number is the metric's value, so the loop takes its limit from the table and follows
    // it when rows are added.
    for (qint32 v = 0; v < qint32(std::size(kMetricTexts)); ++v) {
        if (text == QLatin1String(kMetricTexts[v].key))
            return static_cast<DiagnosisMetric>(v);
    }
    // Short forms accepted beside the keys.
    if (text == u"oil")
        return DiagnosisMetric::FatOil;
    if (text == u"quality")
        return DiagnosisMetric::RecipeQuality;
    return DiagnosisMetric::Overall;
}
