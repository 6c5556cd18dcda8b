/*
 * Turns a finished comparison report into two texts: a canonical string that is hashed into its
 * fingerprint, and a compact JSON document. reportToJson copies the fingerprint stored in the
 * report and does not compute it, so reportFingerprint has to be called and its result stored
 * first, after the last change to the content it covers. The JSON is built from small converters
 * that each return one nested object and keep no state. Optional numbers are left out when unset,
 * so a missing key is different from a zero.
 */
#include "compare/IntelligentCompare.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>

namespace {

QJsonArray stringArray(const QStringList &texts)
{
    QJsonArray array;
    for (const QString &text : texts)
        array.append(text);
    return array;
}

// Leaves the key out when there is no value, so a reader can tell "not known" from a real 0.
void insertIfSet(QJsonObject &object, const QString &key, const std::optional<double> &value)
{
    if (value)
        object.insert(key, *value);
}

// Writes the mode, the importance and the distances. The limits and the two statuses held by the
// target are not part of this object.
QJsonObject targetToJson(const IntelligentCompareTarget &target)
{
    QJsonObject object;
    object.insert(QStringLiteral("available"), target.available);
    object.insert(QStringLiteral("mode"), referenceComparisonModeName(target.mode));
    object.insert(QStringLiteral("importance"), referenceTargetImportanceName(target.importance));
    // compareValues sets the distance whenever it sets a row's target; the check covers a target
    // built without one.
    if (target.distance) {
        QJsonObject distance;
        distance.insert(QStringLiteral("recipeADistance"), target.distance->recipeADistance);
        distance.insert(QStringLiteral("recipeBDistance"), target.distance->recipeBDistance);
        distance.insert(QStringLiteral("preference"), IntelligentCompare::preferenceKey(target.distance->preference));
        object.insert(QStringLiteral("distance"), distance);
    }
    return object;
}

} // namespace

// Twelve significant digits hide rounding noise, so 0.1 + 0.2 is written as 0.3 and gives the same
// fingerprint as 0.3. QString::number ignores the user's locale, so the decimal sign is always a
// point. Changing the precision changes fingerprints.
QString IntelligentCompare::numberText(double value)
{
    return QString::number(value, 'g', 12);
}

// Order, labels and separators are all part of the hashed text, so any change to them gives
// existing reports new fingerprints. Recipe names, coverage counts and the conclusion evidence do
// not enter it: renaming a recipe keeps the fingerprint, while swapping A and B normally changes
// it. The stored reportFingerprint is left out too, so computing it again gives the same result.
QString IntelligentCompare::fingerprintCanonicalText(const IntelligentCompareReport &report)
{
    QStringList parts;
    // A report without a profile still writes the three profile labels with nothing after them,
    // which keeps the header at the same number of parts.
    parts << QStringLiteral("schema=") + report.schemaVersion << QStringLiteral("a=") + report.recipeAId
          << QStringLiteral("afp=") + report.recipeAFingerprint << QStringLiteral("b=") + report.recipeBId
          << QStringLiteral("bfp=") + report.recipeBFingerprint
          << QStringLiteral("pid=") + report.referenceProfileId.value_or(QString())
          << QStringLiteral("pver=") + report.referenceProfileVersion.value_or(QString())
          << QStringLiteral("pfp=") + report.referenceProfileFingerprint.value_or(QString());
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        // Rows enter in report order, so the caller must supply a stable order to get a stable
        // fingerprint. A missing value leaves a marker in its place, so it cannot be confused with
        // a number such as 0.
        parts << row.stableRowId << classificationKey(row.classification)
              << (row.recipeA.value ? numberText(*row.recipeA.value) : QStringLiteral("na"))
              << (row.recipeB.value ? numberText(*row.recipeB.value) : QStringLiteral("nb"))
              << row.difference.tolerance.source;
        // An unset delta adds no part at all, unlike a missing value above.
        if (row.difference.signedDelta)
            parts << numberText(*row.difference.signedDelta);
        for (const IntelligentCompareEvidenceLink &link : row.evidenceLinks)
            parts << link.kind + QLatin1Char(':') + link.reference;
    }
    // A tradeoff is represented by its id alone, so changes to its other fields show up here only
    // if the id changes with them.
    for (const IntelligentCompareTradeoff &tradeoff : report.tradeoffs)
        parts << tradeoff.stableTradeoffId;
    // The messageKey is left out, so pointing a warning at a different text does not change the
    // fingerprint.
    for (const IntelligentCompareWarning &warning : report.warnings)
        parts << warning.warningId + QLatin1Char(':') + warning.propertyId;
    return parts.join(QLatin1Char('|'));
}

// The result is the SHA-256 of the UTF-8 text as 64 lowercase hex digits. Hex digits are plain
// ASCII, so reading them as Latin-1 loses nothing.
QString IntelligentCompare::reportFingerprint(const IntelligentCompareReport &report)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(fingerprintCanonicalText(report).toUtf8(), QCryptographicHash::Sha256).toHex());
}

QJsonObject IntelligentCompare::confidenceToJson(const IntelligentCompareConfidence &confidence)
{
    QJsonObject object;
    object.insert(QStringLiteral("kind"), confidence.kind);
    object.insert(QStringLiteral("levelId"), confidence.levelId);
    insertIfSet(object, QStringLiteral("value01"), confidence.value01);
    return object;
}

// The availability key is always written, while the value appears only when set. Readers should
// look at the availability to learn why a value is absent instead of assuming 0.
QJsonObject IntelligentCompare::recipeValueToJson(const IntelligentCompareRecipeValue &value)
{
    QJsonObject object;
    object.insert(QStringLiteral("availability"), availabilityKey(value.availability));
    insertIfSet(object, QStringLiteral("value"), value.value);
    object.insert(QStringLiteral("unitId"), value.unitId);
    object.insert(QStringLiteral("confidence"), confidenceToJson(value.confidence));
    object.insert(QStringLiteral("dataCoverage01"), value.dataCoverage01);
    // Without a status the key is absent, so no status name has to stand for "none".
    if (value.referenceStatus)
        object.insert(QStringLiteral("referenceStatus"), referenceTargetStatusName(*value.referenceStatus));
    object.insert(QStringLiteral("contributionAvailable"), value.contributionAvailable);
    object.insert(QStringLiteral("limitingFactorAvailable"), value.limitingFactorAvailable);
    return object;
}

// Writes the figures that compareValues stored, without working them out again. The signed delta
// is A minus B: 10 against 8 gives signedDelta 2, absoluteDelta 2 and relativeDelta 0.25, and 8
// against 10 gives -2, 2 and -0.2.
QJsonObject IntelligentCompare::differenceToJson(const IntelligentCompareDifference &difference)
{
    QJsonObject object;
    object.insert(QStringLiteral("comparable"), difference.comparable);
    object.insert(QStringLiteral("meaningful"), difference.meaningful);
    insertIfSet(object, QStringLiteral("signedDelta"), difference.signedDelta);
    insertIfSet(object, QStringLiteral("absoluteDelta"), difference.absoluteDelta);
    insertIfSet(object, QStringLiteral("relativeDelta"), difference.relativeDelta);
    object.insert(QStringLiteral("notComparableReasonId"), difference.notComparableReasonId);
    // The tolerance object is written even when no tolerance was found. Its source then reads
    // "none" and the two numeric keys are absent.
    QJsonObject tolerance;
    tolerance.insert(QStringLiteral("propertyId"), difference.tolerance.propertyId);
    insertIfSet(tolerance, QStringLiteral("absoluteTolerance"), difference.tolerance.absoluteTolerance);
    insertIfSet(tolerance, QStringLiteral("relativeTolerance"), difference.tolerance.relativeTolerance);
    tolerance.insert(QStringLiteral("source"), difference.tolerance.source);
    object.insert(QStringLiteral("tolerance"), tolerance);
    return object;
}

// Keys here depend on the content: an absent list means it was empty, and an absent fallback flag
// means false.
QJsonObject IntelligentCompare::evidenceCoverageToJson(const EvidenceCoverage &coverage)
{
    QJsonObject object;
    object.insert(QStringLiteral("state"), coverageStateToString(coverage.state));
    // A figure stored with the LegacyUnknown state is held back, so the output never shows a
    // number next to a state that says the coverage is unknown.
    if (coverage.coverage01 && coverage.state != CoverageState::LegacyUnknown)
        object.insert(QStringLiteral("coverage01"), *coverage.coverage01);
    // Keys are read as Latin-1, so they must stay plain ASCII. The lambda holds the object by
    // reference and is used only within this function.
    const auto listIfAny = [&object](const char *key, const QStringList &ids) {
        if (!ids.isEmpty())
            object.insert(QLatin1String(key), stringArray(ids));
    };
    listIfAny("requiredProperties", coverage.requiredProperties);
    listIfAny("availableProperties", coverage.availableProperties);
    listIfAny("partialProperties", coverage.partialProperties);
    listIfAny("unavailableProperties", coverage.unavailableProperties);
    // The JSON key differs from the field name here, as it does for the fallback flag below.
    // Readers depend on the key, so renaming the field must not change it.
    listIfAny("legacyUnknownProperties", coverage.legacyProperties);
    if (coverage.usedConversionFallback)
        object.insert(QStringLiteral("usedComputationalFallback"), true);
    return object;
}

// QJsonObject keeps its keys sorted, so the order of the insert calls does not show in the output;
// the order of array elements does, and it follows the report.
QString IntelligentCompare::reportToJson(const IntelligentCompareReport &report)
{
    QJsonObject root;
    root.insert(QStringLiteral("schemaVersion"), report.schemaVersion);
    root.insert(QStringLiteral("recipeAId"), report.recipeAId);
    root.insert(QStringLiteral("recipeBId"), report.recipeBId);
    root.insert(QStringLiteral("recipeAName"), report.recipeAName);
    root.insert(QStringLiteral("recipeBName"), report.recipeBName);
    root.insert(QStringLiteral("recipeAFingerprint"), report.recipeAFingerprint);
    root.insert(QStringLiteral("recipeBFingerprint"), report.recipeBFingerprint);
    // Each profile key is checked on its own, so a profile with an id but no version writes just
    // the id.
    if (report.referenceProfileId)
        root.insert(QStringLiteral("referenceProfileId"), *report.referenceProfileId);
    if (report.referenceProfileVersion)
        root.insert(QStringLiteral("referenceProfileVersion"), *report.referenceProfileVersion);
    if (report.referenceProfileFingerprint)
        root.insert(QStringLiteral("referenceProfileFingerprint"), *report.referenceProfileFingerprint);
    // Copied as it stands. If it was not set beforehand, the JSON carries whatever the field
    // holds.
    root.insert(QStringLiteral("reportFingerprint"), report.reportFingerprint);

    // The counts and coverage shares are taken from the report and not counted again from the rows
    // below, so whoever changes the rows must update them as well.
    QJsonObject coverage;
    coverage.insert(QStringLiteral("comparablePropertyCount"), report.comparablePropertyCount);
    coverage.insert(QStringLiteral("totalAlignedPropertyCount"), report.totalAlignedPropertyCount);
    coverage.insert(QStringLiteral("propertiesMissingInRecipeA"), report.propertiesMissingInRecipeA);
    coverage.insert(QStringLiteral("propertiesMissingInRecipeB"), report.propertiesMissingInRecipeB);
    coverage.insert(QStringLiteral("propertiesMissingInBoth"), report.propertiesMissingInBoth);
    coverage.insert(QStringLiteral("lowConfidencePropertyCount"), report.lowConfidencePropertyCount);
    coverage.insert(QStringLiteral("profileTargetCoverage01"), report.profileTargetCoverage01);
    coverage.insert(QStringLiteral("contributionCoverage01"), report.contributionCoverage01);
    coverage.insert(QStringLiteral("limitingFactorCoverage01"), report.limitingFactorCoverage01);
    root.insert(QStringLiteral("coverage"), coverage);
    root.insert(QStringLiteral("conclusionEvidence"), evidenceCoverageToJson(report.conclusionEvidence));
    // These two lists are written even when empty, unlike the lists inside conclusionEvidence.
    root.insert(QStringLiteral("unevaluatedPropertyIds"), stringArray(report.unevaluatedPropertyIds));
    root.insert(QStringLiteral("fallbackDisclosures"), stringArray(report.fallbackDisclosures));

    QJsonArray properties;
    for (const IntelligentComparePropertyComparison &row : report.properties) {
        QJsonObject object;
        object.insert(QStringLiteral("propertyId"), row.propertyId);
        object.insert(QStringLiteral("stableRowId"), row.stableRowId);
        object.insert(QStringLiteral("classification"), classificationKey(row.classification));
        object.insert(QStringLiteral("recipeA"), recipeValueToJson(row.recipeA));
        object.insert(QStringLiteral("recipeB"), recipeValueToJson(row.recipeB));
        object.insert(QStringLiteral("difference"), differenceToJson(row.difference));
        // Rows compared without a target have no target key, which tells them apart from rows
        // whose target had a distance of 0.
        if (row.target)
            object.insert(QStringLiteral("target"), targetToJson(*row.target));
        // These two flags come from the row itself, not from the contributionAvailable flags
        // inside recipeA and recipeB. Both sets are written as they are, so code that changes one
        // has to keep the other in step.
        object.insert(QStringLiteral("contributionAvailableA"), row.contributionAvailableA);
        object.insert(QStringLiteral("contributionAvailableB"), row.contributionAvailableB);
        object.insert(QStringLiteral("limitingFactorRelation"),
                      limitingFactorRelationKey(row.limitingFactors.relation));
        properties.append(object);
    }
    root.insert(QStringLiteral("properties"), properties);

    // The array is written even when there are no tradeoffs, so readers can loop over it without
    // checking for the key. The same holds for properties and warnings.
    QJsonArray tradeoffs;
    for (const IntelligentCompareTradeoff &tradeoff : report.tradeoffs) {
        QJsonObject object;
        object.insert(QStringLiteral("stableTradeoffId"), tradeoff.stableTradeoffId);
        object.insert(QStringLiteral("propertyAId"), tradeoff.propertyAId);
        object.insert(QStringLiteral("propertyBId"), tradeoff.propertyBId);
        // A and B in these two keys mean the two properties, not the recipes. The value is what
        // names the preferred recipe, in the same form as the distance preference of a target.
        object.insert(QStringLiteral("preferredForPropertyA"), preferenceKey(tradeoff.preferredForPropertyA));
        object.insert(QStringLiteral("preferredForPropertyB"), preferenceKey(tradeoff.preferredForPropertyB));
        object.insert(QStringLiteral("reason"), tradeoffReasonKey(tradeoff.reason));
        tradeoffs.append(object);
    }
    root.insert(QStringLiteral("tradeoffs"), tradeoffs);

    QJsonArray warnings;
    for (const IntelligentCompareWarning &warning : report.warnings) {
        QJsonObject object;
        object.insert(QStringLiteral("warningId"), warning.warningId);
        object.insert(QStringLiteral("propertyId"), warning.propertyId);
        // Only the key of the message is written, so the reader has to look up the text to
        // display.
        object.insert(QStringLiteral("messageKey"), warning.messageKey);
        warnings.append(object);
    }
    root.insert(QStringLiteral("warnings"), warnings);
    // Compact output has no line breaks or indentation. toJson returns UTF-8 bytes, so decoding
    // them as anything else would damage names with non-ASCII letters.
    return QString::fromUtf8(QJsonDocument(root).toJson(QJsonDocument::Compact));
}
