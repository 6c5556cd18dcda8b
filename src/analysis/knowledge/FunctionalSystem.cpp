/*
 * Turns the functional-system enums into stored ids and translated labels, and stored ids back
 * into enums. Most conversions go through constant tables indexed by the enum's integer value,
 * with indexOr guarding the way out and parseIndex searching on the way in. Both settle on a fixed
 * fallback position, so unknown input yields a default and not an error. Magnitudes and
 * relationship domains are passed on to IngredientRelationship. There is no mutable state, so call
 * order does not matter.
 */
#include "analysis/knowledge/FunctionalSystem.h"

#include "analysis/AnalysisLog.h"
#include "analysis/knowledge/KnowledgeJson.h"

#include <QCoreApplication>

#include <iterator>

namespace {

// A position here is the enumerator's integer value, so inserting or reordering entries must be
// done in the enum, this table and the name table together. The ids are compared exactly when
// parsed, so a renamed id makes text stored under the old one unknown.
const char *const kSystemIds[] = {"Structure",   "Binding",       "MatrixOpenness", "LeakageRelease",
                                  "Solubility",  "Attraction",    "Nutrition",      "Digestibility",
                                  "LiquidPhase", "RollingWorkability", "Preservation", "Buoyancy"};
// The macro only marks the texts for translation and leaves the source text in the table. The
// lookup happens in Text::tr on each call, so a language change takes effect at the next call.
const char *const kSystemNames[] = {
    QT_TRANSLATE_NOOP("FunctionalSystem", "Structure"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Binding"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Matrix openness"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Leakage & release"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Solubility"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Attraction"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Nutrition"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Digestibility"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Liquid phase"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Rolling and workability"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Preservation"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Buoyancy"),
};
// Position 6, "NotEvaluable", is the fallback for both directions and for the labels. An entry
// inserted before it would shift the fallback to another state unless the literal 6 in the state
// functions changes too.
const char *const kStateIds[] = {"Strong",     "Adequate",   "Developing",   "Limited",
                                 "Imbalanced", "Conflicted", "NotEvaluable", "NotApplicable"};
const char *const kStateLabels[] = {
    QT_TRANSLATE_NOOP("FunctionalSystem", "Strong"),        QT_TRANSLATE_NOOP("FunctionalSystem", "Adequate"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Developing"),    QT_TRANSLATE_NOOP("FunctionalSystem", "Limited"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Imbalanced"),    QT_TRANSLATE_NOOP("FunctionalSystem", "Conflicted"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Not evaluable"), QT_TRANSLATE_NOOP("FunctionalSystem", "Not applicable"),
};
// Position 4, "Unknown", is the fallback used by the three expression functions.
const char *const kExpressionIds[] = {"WellExpressed", "PartiallyRestricted", "StronglyRestricted",
                                      "SupportedByOtherSystems", "Unknown"};
const char *const kExpressionLabels[] = {
    QT_TRANSLATE_NOOP("FunctionalSystem", "Well expressed"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Partially restricted"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Strongly restricted"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Supported by other systems"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Unknown expression"),
};
// Position 5, "Unknown", is the fallback used by the three effect functions.
const char *const kEffectIds[] = {"Supports", "Restricts", "Balances", "CompetesWith", "DependsOn", "Unknown"};
const char *const kEffectLabels[] = {
    QT_TRANSLATE_NOOP("FunctionalSystem", "Supports"),      QT_TRANSLATE_NOOP("FunctionalSystem", "Restricts"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Balances"),      QT_TRANSLATE_NOOP("FunctionalSystem", "Competes with"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Depends on"),    QT_TRANSLATE_NOOP("FunctionalSystem", "Unknown"),
};
// Labels only; parseCoverage holds the stored spellings, which differ from these, as in
// "LegacyUnknown" against "Legacy unknown". Position 3 is the fallback.
const char *const kCoverageLabels[] = {
    QT_TRANSLATE_NOOP("FunctionalSystem", "Complete"),    QT_TRANSLATE_NOOP("FunctionalSystem", "Partial"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Limited"),     QT_TRANSLATE_NOOP("FunctionalSystem", "Unavailable"),
    QT_TRANSLATE_NOOP("FunctionalSystem", "Legacy unknown"),
};

// The array is passed only so that its length N is deduced, which ties the bound to the table
// being read. An enum cast from a stray integer, such as 12 or -1 for the twelve systems, gives
// the fallback and never reads past the table.
template <std::size_t N>
int indexOr(int value, const char *const (&)[N], int fallback)
{
    return (value >= 0 && value < static_cast<int>(N)) ? value : fallback;
}

/** The index of the trimmed text among `ids`, skipping `fallback`; else `fallback`. */
template <std::size_t N>
int parseIndex(const QString &text, const char *const (&ids)[N], int fallback)
{
    const QString trimmed = text.trimmed();
    for (int i = 0; i < static_cast<int>(N); ++i) {
        if (i != fallback && trimmed == QLatin1String(ids[i]))
            return i;
    }
    return fallback;
}

// Supplies a tr() for free functions, which have none of their own. The context named here must
// equal the one in the QT_TRANSLATE_NOOP entries, or the lookups find no translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(FunctionalSystem)
};

} // namespace

namespace FunctionalSystem {

QString systemId(FunctionalSystemType type)
{
    return QLatin1String(kSystemIds[indexOr(static_cast<int>(type), kSystemIds, 0)]);
}

// The result cannot tell the text "Structure" from an unknown one, since both give Structure.
// Callers that need the difference have to ask isKnownSystemId first.
FunctionalSystemType parseSystemId(const QString &text)
{
    return static_cast<FunctionalSystemType>(parseIndex(text, kSystemIds, 0));
}

QStringList allSystemIds()
{
    QStringList ids;
    for (const char *id : kSystemIds)
        ids << QLatin1String(id);
    return ids;
}

// Searches the whole table itself, because parseIndex gives the same answer for its fallback id
// and for a miss.
bool isKnownSystemId(const QString &text)
{
    const QString trimmed = text.trimmed();
    for (const char *id : kSystemIds) {
        if (trimmed == QLatin1String(id))
            return true;
    }
    return false;
}

QString displayName(const QString &id)
{
    const QString trimmed = id.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // The check must come before the parse; otherwise every unknown id would be shown under the
    // name of Structure.
    if (isKnownSystemId(trimmed))
        return Text::tr(kSystemNames[static_cast<int>(parseSystemId(trimmed))]);
    QString name;
    name.reserve(trimmed.size() + 8);
    for (qsizetype i = 0; i < trimmed.size(); ++i) {
        const QChar c = trimmed.at(i);
        // Only a capital after a lower-case letter or digit starts a new word, so a run of
        // capitals stays joined: "ABTest" is left as it is, while "Level2Mix" becomes "Level2
        // mix". The index test keeps the look-back from reading before the first character.
        if (i > 0 && c.isUpper() && (trimmed.at(i - 1).isLower() || trimmed.at(i - 1).isDigit())) {
            name.append(QLatin1Char(' '));
            name.append(c.toLower());
        } else {
            name.append(c);
        }
    }
    return name;
}

// Keeps order and length, so a name stands at the same position as its id; blank ids give empty
// names and duplicates are kept.
QStringList displayNames(const QStringList &ids)
{
    QStringList names;
    names.reserve(ids.size());
    for (const QString &id : ids)
        names << displayName(id);
    return names;
}

QString stateId(FunctionalSystemState state)
{
    return QLatin1String(kStateIds[indexOr(static_cast<int>(state), kStateIds, 6)]);
}

FunctionalSystemState parseState(const QString &text)
{
    return static_cast<FunctionalSystemState>(parseIndex(text, kStateIds, 6));
}

QString stateLabel(FunctionalSystemState state)
{
    return Text::tr(kStateLabels[indexOr(static_cast<int>(state), kStateLabels, 6)]);
}

QString expressionStateId(FunctionalExpressionState state)
{
    return QLatin1String(kExpressionIds[indexOr(static_cast<int>(state), kExpressionIds, 4)]);
}

FunctionalExpressionState parseExpressionState(const QString &text)
{
    return static_cast<FunctionalExpressionState>(parseIndex(text, kExpressionIds, 4));
}

QString expressionLabel(FunctionalExpressionState state)
{
    return Text::tr(kExpressionLabels[indexOr(static_cast<int>(state), kExpressionLabels, 4)]);
}

QString effectTypeId(CrossSystemEffectType type)
{
    return QLatin1String(kEffectIds[indexOr(static_cast<int>(type), kEffectIds, 5)]);
}

CrossSystemEffectType parseEffectType(const QString &text)
{
    return static_cast<CrossSystemEffectType>(parseIndex(text, kEffectIds, 5));
}

QString effectLabel(CrossSystemEffectType type)
{
    return Text::tr(kEffectLabels[indexOr(static_cast<int>(type), kEffectLabels, 5)]);
}

QString magnitudeId(QualitativeMagnitude magnitude)
{
    return IngredientRelationship::magnitudeId(magnitude);
}

RelationshipCoverage parseCoverage(const QString &text)
{
    const QString t = text.trimmed();
    if (t == QLatin1String("Complete"))
        return RelationshipCoverage::Complete;
    if (t == QLatin1String("Partial"))
        return RelationshipCoverage::Partial;
    if (t == QLatin1String("Limited"))
        return RelationshipCoverage::Limited;
    if (t == QLatin1String("LegacyUnknown"))
        return RelationshipCoverage::LegacyUnknown;
    // Reached by the text "Unavailable" itself as well as by blank or unknown text, so that id
    // needs no test of its own.
    return RelationshipCoverage::Unavailable;
}

QString coverageLabel(RelationshipCoverage coverage)
{
    return Text::tr(kCoverageLabels[indexOr(static_cast<int>(coverage), kCoverageLabels, 3)]);
}

QSet<QString> knownRelationshipDomainIds()
{
    return IngredientRelationship::domainIdSet();
}

} // namespace FunctionalSystem

void functionalSystemDiag(const QString &tag, const QString &detail)
{
    // The logging macro skips the streaming when the category's debug output is off, but the
    // caller has already built both strings by then.
    qCDebug(lcAnalysisSystems).noquote().nospace() << "[QVN_FUNCTIONAL_SYSTEM_DIAG] " << tag << ' ' << detail;
}

QStringList readStringArray(const QJsonValue &value)
{
    return KnowledgeJson::texts(value);
}
