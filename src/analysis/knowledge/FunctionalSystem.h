#pragma once

#include "analysis/knowledge/FunctionalSystemStates.h"
#include "analysis/knowledge/IngredientRelationship.h"

#include <QJsonValue>
#include <QSet>
#include <QString>
#include <QStringList>

/** The twelve functional systems of a bait. */
enum class FunctionalSystemType : qint32 {
    Structure = 0,
    Binding = 1,
    MatrixOpenness = 2,
    LeakageRelease = 3,
    Solubility = 4,
    Attraction = 5,
    Nutrition = 6,
    Digestibility = 7,
    LiquidPhase = 8,
    RollingWorkability = 9,
    Preservation = 10,
    Buoyancy = 11,
};

/**
 * The functional-system vocabulary: ids, parse rules and translated labels
 * (context "FunctionalSystem"). Parsing trims and compares exactly; any other
 * text, and the default's own id, gives the default. Stateless.
 */
namespace FunctionalSystem {

QString systemId(FunctionalSystemType type);
/** "Binding" … "Buoyancy" as listed; every other text gives Structure. */
FunctionalSystemType parseSystemId(const QString &text);
/** The twelve ids in value order. */
QStringList allSystemIds();
/** Whether the trimmed text is one of the twelve ids (case-sensitive). */
bool isKnownSystemId(const QString &text);
/**
 * The translated name of a known id; another id is shown with a space before
 * each capital that follows a lower-case letter or digit, that capital in
 * lower case ("FeedingTrigger" → "Feeding trigger"); blank gives empty.
 */
QString displayName(const QString &id);
QStringList displayNames(const QStringList &ids);

QString stateId(FunctionalSystemState state);
FunctionalSystemState parseState(const QString &text);
QString stateLabel(FunctionalSystemState state);

QString expressionStateId(FunctionalExpressionState state);
FunctionalExpressionState parseExpressionState(const QString &text);
QString expressionLabel(FunctionalExpressionState state);

QString effectTypeId(CrossSystemEffectType type);
CrossSystemEffectType parseEffectType(const QString &text);
QString effectLabel(CrossSystemEffectType type);

/** The stored id, not translated; outside the table "Unknown". */
QString magnitudeId(QualitativeMagnitude magnitude);
/** "Complete", "Partial", "Limited", "LegacyUnknown"; anything else Unavailable. */
RelationshipCoverage parseCoverage(const QString &text);
QString coverageLabel(RelationshipCoverage coverage);

/** The twelve relationship-domain ids that definitions may cite. */
QSet<QString> knownRelationshipDomainIds();

} // namespace FunctionalSystem

/**
 * One info line "[QVN_FUNCTIONAL_SYSTEM_DIAG] <tag> <detail>" when the
 * environment variable of that name holds a non-zero integer (read every call).
 */
void functionalSystemDiag(const QString &tag, const QString &detail);

/** One text per array element (a non-string gives an empty text); not an array: empty. */
QStringList readStringArray(const QJsonValue &value);
