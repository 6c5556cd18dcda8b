// JSON form of the analytical coverage record. The record itself lives in
// core/AnalyticalCoverage.h; its file form belongs to the recipe files.
#include "storage/AnalyticalCoverageJson.h"

#include "platform/JsonFields.h"

#include <QJsonValue>

#include <cmath>

namespace {

// Reader and writer share these constants, so a key changed here changes both, and values already
// stored under the old key would no longer be found.
const QLatin1String kState("state");
const QLatin1String kCoverage01("coverage01");
const QLatin1String kAvailableSourceCount("availableSourceCount");
const QLatin1String kTotalSourceCount("totalSourceCount");
const QLatin1String kUsedComputationalFallback("usedComputationalFallback");

const QLatin1String kSchemaVersion("schemaVersion");
const QLatin1String kProtein("protein");
const QLatin1String kFat("fat");
const QLatin1String kFiber("fiber");
const QLatin1String kProteinPct("proteinPct");
const QLatin1String kFatPct("fatPct");
const QLatin1String kFiberPct("fiberPct");
const QLatin1String kBasis("basis");
const QLatin1String kConversion("conversion");
const QLatin1String kUsedDensityFallback("usedDensityFallback");
const QLatin1String kFallbackDensity("fallbackDensity");

// Stands in when a stored conversion has no density of its own.
constexpr double kDefaultFallbackDensity = 0.6;

// Exact, case-sensitive comparison: a state written in another spelling was not
// written by us and must not be mistaken for a recorded state.
bool parseStateExact(const QJsonValue &value, CoverageState *state)
{
    if (!value.isString())
        return false;
    const QString text = value.toString();
    // Each candidate is compared with the text that coverageStateKey writes, so the two cannot
    // drift apart; a state added to the enum must be added to this list to be readable. On no
    // match `state` is left as it was.
    for (CoverageState candidate : {CoverageState::Complete, CoverageState::Partial,
                                    CoverageState::Unavailable, CoverageState::LegacyUnknown}) {
        if (text == coverageStateKey(candidate)) {
            *state = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

QString coverageStateKey(CoverageState state)
{
    switch (state) {
    case CoverageState::Complete:
        return QStringLiteral("Complete");
    case CoverageState::Partial:
        return QStringLiteral("Partial");
    case CoverageState::LegacyUnknown:
        return QStringLiteral("LegacyUnknown");
    // Leaves the switch for the shared return below, which also catches a value outside the enum.
    case CoverageState::Unavailable:
        break;
    }
    return QStringLiteral("Unavailable");
}

QJsonObject NutrientCoverage::toJson() const
{
    QJsonObject object;
    object.insert(kState, coverageStateKey(state));
    // A legacy state has no known share, so the number is dropped even if the record carries one.
    if (hasCoverage01 && state != CoverageState::LegacyUnknown)
        object.insert(kCoverage01, coverage01);
    // Both counts are written as soon as one is above zero: 0 of 3 keeps its 0, while 0 of 0
    // leaves both keys out.
    if (availableSourceCount > 0 || totalSourceCount > 0) {
        object.insert(kAvailableSourceCount, availableSourceCount);
        object.insert(kTotalSourceCount, totalSourceCount);
    }
    if (usedComputationalFallback)
        object.insert(kUsedComputationalFallback, true);
    return object;
}

// Combines two questions: is the state a known spelling, and is a coverage value recorded.
// `legacy` matters only when one of the answers is no.
NutrientCoverage NutrientCoverage::fromJson(const QJsonObject &object, bool legacy)
{
    NutrientCoverage result;

    CoverageState state = CoverageState::Unavailable;
    const bool recognised = parseStateExact(object.value(kState), &state);

    bool coverageKnown = false;
    double coverage = 0.0;
    if (object.contains(kCoverage01)) {
        const QJsonValue value = object.value(kCoverage01);
        if (value.isDouble()) {
            const double number = value.toDouble();
            if (std::isfinite(number)) {
                // Clamped to a share: 1.4 becomes 1 and -0.2 becomes 0. A number that isn't finite
                // leaves the coverage unknown.
                coverage = qBound(0.0, number, 1.0);
                coverageKnown = true;
            }
        } else {
            coverageKnown = true; // a non-number counts as a recorded 0
        }
    }

    if (recognised && coverageKnown) {
        result.state = state;
        result.coverage01 = coverage;
        result.hasCoverage01 = true;
    } else if (recognised) {
        result.state = state;
        // A Complete or Partial without its number, beside stored percentages, has nothing to back
        // it and becomes LegacyUnknown; Unavailable stays as it is.
        if (legacy && (state == CoverageState::Complete || state == CoverageState::Partial))
            result.state = CoverageState::LegacyUnknown;
    } else if (legacy) {
        // Without a recognised state, here and in the next branch, a coverage number read above is
        // not taken over.
        result.state = CoverageState::LegacyUnknown;
    } else {
        result.state = CoverageState::Unavailable;
        result.hasCoverage01 = true;
    }

    result.availableSourceCount = JsonFields::wholeNumber(object, kAvailableSourceCount);
    result.totalSourceCount = JsonFields::wholeNumber(object, kTotalSourceCount);
    result.usedComputationalFallback = JsonFields::boolean(object, kUsedComputationalFallback);
    return result;
}

QJsonObject AnalyticalCoverage::toJson() const
{
    // The empty object is the mark for no coverage; fromJson returns a default record for it.
    if (!hasCoverage)
        return {};

    QJsonObject object;
    object.insert(kSchemaVersion, QString::fromLatin1(kAnalyticalCoverageSchemaVersion));
    object.insert(kProtein, protein.toJson());
    object.insert(kFat, fat.toJson());
    object.insert(kFiber, fiber.toJson());
    if (hasPercentages) {
        object.insert(kProteinPct, proteinPct);
        object.insert(kFatPct, fatPct);
        object.insert(kFiberPct, fiberPct);
    }
    if (!basis.isEmpty())
        object.insert(kBasis, basis);
    // Written only when the fallback was used; without it the density is not stored either.
    if (usedDensityFallback) {
        QJsonObject conversion;
        conversion.insert(kUsedDensityFallback, true);
        conversion.insert(kFallbackDensity, fallbackDensity);
        object.insert(kConversion, conversion);
    }
    return object;
}

AnalyticalCoverage AnalyticalCoverage::fromJson(const QJsonObject &object)
{
    AnalyticalCoverage result;
    if (object.isEmpty())
        return result;

    result.hasCoverage = true;
    // Old records are told apart by the keys they hold; the schema version is not read. One
    // percentage is enough to set the flag, which then serves as `legacy` for the nutrients.
    result.hasPercentages = object.contains(kProteinPct) || object.contains(kFatPct)
                            || object.contains(kFiberPct);
    if (result.hasPercentages) {
        result.proteinPct = JsonFields::number(object, kProteinPct);
        result.fatPct = JsonFields::number(object, kFatPct);
        result.fiberPct = JsonFields::number(object, kFiberPct);
    }

    const bool anyNutrient = object.contains(kProtein) || object.contains(kFat)
                             || object.contains(kFiber);
    if (!anyNutrient) {
        // Stored before coverage was recorded: percentages without provenance.
        NutrientCoverage missing;
        missing.state = result.hasPercentages ? CoverageState::LegacyUnknown
                                              : CoverageState::Unavailable;
        result.protein = missing;
        result.fat = missing;
        result.fiber = missing;
    } else {
        // Also true for a full record with percentages; there it has no effect, because a nutrient
        // with both a known state and a coverage number never looks at it.
        const bool legacy = result.hasPercentages;
        result.protein = NutrientCoverage::fromJson(JsonFields::object(object, kProtein), legacy);
        result.fat = NutrientCoverage::fromJson(JsonFields::object(object, kFat), legacy);
        result.fiber = NutrientCoverage::fromJson(JsonFields::object(object, kFiber), legacy);
    }

    result.basis = JsonFields::text(object, kBasis);

    if (object.contains(kConversion)) {
        const QJsonObject conversion = JsonFields::object(object, kConversion);
        result.usedDensityFallback = JsonFields::boolean(conversion, kUsedDensityFallback);
        result.fallbackDensity = JsonFields::number(conversion, kFallbackDensity, kDefaultFallbackDensity);
    }
    return result;
}
