/*
 * Translates the report enumerations to and from stored ids and shown texts, converts reports to
 * and from JSON, and hashes and validates them. The enum functions index constant tables by
 * numeric value, with a fallback entry for anything unknown. Both JSON directions rest on those
 * functions, and contentHash works on the output of reportToJson, so a change to the written
 * document also changes the hashes. Reading is tolerant and judges nothing; validateReport makes
 * the judgement, and isUsable combines it with a check for a blank summary.
 */
#include "analysis/explainabilityreport/RecipeExplainability.h"

#include "platform/JsonFields.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QSet>

#include <cmath>
#include <iterator>
#include <limits>

// Debug level turned on by QVN_RECIPE_EXPLAINABILITY_DIAG (platform/DiagnosticSwitches).
Q_LOGGING_CATEGORY(lcAnalysisExplainability, "qvn.analysis.explainability", QtInfoMsg)

namespace RecipeExplainability {

namespace {

// Indexed by the numeric value of the enumeration, so the order here must follow the enumerators.
// The words are written into stored reports: renaming one makes a report that holds the old word
// read back as MixedOrUnclear, the entry at index 12.
const char *const kStrategyIds[] = {
    "AttractionFocused", "Nutritional",  "Balanced",    "DigestibilityFocused", "StructureFocused",
    "ShelfStable",       "InstantResponse", "LongTermFeed", "HighLeakage",       "HighOil",
    "HookbaitTechnical", "BuoyancyFocused", "MixedOrUnclear",
};

// Same index order as kStrategyIds. The macro merely marks each literal for the translation tools
// and leaves it in the source language; strategyText translates at call time, so no translated
// text is cached here.
const char *const kStrategyTexts[] = {
    QT_TRANSLATE_NOOP("RecipeExplainability", "Attraction-focused"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Nutritional"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Balanced"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Digestibility-focused"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Structure-focused"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Shelf-stable"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Instant response"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Long-term feed"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "High leakage"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "High oil"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Hookbait technical"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Buoyancy-focused"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Mixed or unclear"),
};

// Index order of the statement type enumeration. Entry 0 doubles as the fallback in both
// directions.
const char *const kStatementTypeIds[] = {
    "Summary",          "Strength",       "Limitation", "Strategy",    "CrossSystem", "IngredientRole",
    "Interaction",      "ReferenceProfile", "Recommendation", "TradeOff", "Uncertainty", "Appendix",
};

const char *const kSeverityIds[] = {"Info", "Positive", "Caution", "Warning"};

// Indexed by the numeric priority; entry 2 is what priorityText falls back to.
const char *const kPriorityTexts[] = {
    QT_TRANSLATE_NOOP("RecipeExplainability", "Primary"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Secondary"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Optional"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Evidence needed"),
    QT_TRANSLATE_NOOP("RecipeExplainability", "Not recommended"),
};

// Supplies a tr() bound to the context named in the QT_TRANSLATE_NOOP entries above. The two names
// must stay equal, or the lookup finds no translation and the source text is shown.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

// Returns the position of the trimmed text in the table, or the fallback. N is deduced from the
// array, so a table that grows needs no change here. Entries before first are not compared, which
// lets a caller leave out an entry that equals its fallback.
template <std::size_t N>
int indexIn(const char *const (&ids)[N], const QString &text, int first, int fallback)
{
    const QString trimmed = text.trimmed();
    for (int i = first; i < int(N); ++i) {
        if (trimmed == QLatin1String(ids[i]))
            return i;
    }
    return fallback;
}

// The bounds test matters because an enumeration with a fixed underlying type can hold any value
// of that type: strategy 99 gives the text at index 12 instead of a read past the table. The
// fallback itself is not checked and must be a valid index.
template <std::size_t N>
const char *entryOr(const char *const (&table)[N], int index, int fallback)
{
    return index >= 0 && index < int(N) ? table[index] : table[fallback];
}

QString stringOf(const QJsonObject &o, QLatin1String key)
{
    return JsonFields::text(o, key);
}

double numberOf(const QJsonObject &o, QLatin1String key)
{
    return JsonFields::number(o, key);
}

QJsonValue numberValue(double value)
{
    return std::isfinite(value) ? QJsonValue(value) : QJsonValue(QJsonValue::Null);
}

QJsonArray textArray(const QStringList &texts)
{
    return QJsonArray::fromStringList(texts);
}

// Accepts whole numbers in the qint32 range: 2.0 gives 2, while 2.5, 1e12 and the string "2" give
// 1. A whole number other than 1 is passed on, so that validateReport can report it as
// unsupported.
qint32 schemaVersionOf(const QJsonValue &value)
{
    if (!value.isDouble())
        return 1;
    const double d = value.toDouble();
    const bool integral = std::isfinite(d) && std::floor(d) == d;
    const bool inRange = d >= double(std::numeric_limits<qint32>::min()) && d <= double(std::numeric_limits<qint32>::max());
    // The cast is reached after both tests have passed, because converting a double outside the
    // target range to an integer is undefined behaviour.
    return integral && inRange ? qint32(d) : 1;
}

} // namespace

QString strategyId(RecipeExplainabilityStrategy strategy)
{
    return QLatin1String(entryOr(kStrategyIds, int(strategy), 12));
}

RecipeExplainabilityStrategy strategyFromId(const QString &text)
{
    return RecipeExplainabilityStrategy(indexIn(kStrategyIds, text, 0, 12));
}

QString strategyText(RecipeExplainabilityStrategy strategy)
{
    return Text::tr(entryOr(kStrategyTexts, int(strategy), 12));
}

QString statementTypeId(RecipeExplainabilityStatementType type)
{
    return QLatin1String(entryOr(kStatementTypeIds, int(type), 0));
}

// The search starts at 1 because "Summary" at index 0 is also the fallback: that word and an
// unknown word both end at 0. severityFromId does the same with "Info".
RecipeExplainabilityStatementType statementTypeFromId(const QString &text)
{
    return RecipeExplainabilityStatementType(indexIn(kStatementTypeIds, text, 1, 0));
}

QString severityId(RecipeExplainabilitySeverity severity)
{
    return QLatin1String(entryOr(kSeverityIds, int(severity), 0));
}

RecipeExplainabilitySeverity severityFromId(const QString &text)
{
    return RecipeExplainabilitySeverity(indexIn(kSeverityIds, text, 1, 0));
}

QString priorityText(RecipeExplainabilityPriority priority)
{
    return Text::tr(entryOr(kPriorityTexts, int(priority), 2));
}

// The category is declared with QtInfoMsg as its lowest level, so this is false until debug output
// is enabled for it.
bool diagEnabled()
{
    return lcAnalysisExplainability().isDebugEnabled();
}

// qCDebug tests the category as well; the early return saves building the string. noquote() keeps
// the line free of the quotes and escapes that QDebug puts around a QString.
void logDiag(const QString &stage, const QString &message)
{
    if (!diagEnabled())
        return;
    QString line = QStringLiteral("[QVN_RECIPE_EXPLAINABILITY_DIAG] ") + stage;
    if (!message.isEmpty())
        line += QLatin1Char(' ') + message;
    qCDebug(lcAnalysisExplainability).noquote() << line;
}

// Keeps one entry per element, so positions survive: ["a", 5, "b"] gives "a", "", "b". Lists that
// belong together by index, such as omittedSections and omittedReasons, would shift against each
// other if bad elements were dropped.
QStringList stringListFromJson(const QJsonValue &value)
{
    QStringList texts;
    if (!value.isArray())
        return texts;
    const QJsonArray array = value.toArray();
    texts.reserve(array.size());
    for (const QJsonValue &element : array)
        texts.append(element.toString());
    return texts;
}

// Enumerations are stored as words, not numbers, so the document does not depend on their numeric
// values. A key changed here must change in statementFromJson too.
QJsonObject statementToJson(const RecipeExplainabilityStatement &s)
{
    QJsonArray evidence;
    for (const RecipeExplainabilityEvidenceRef &ref : s.evidenceReferences)
        evidence.append(QJsonObject{{QLatin1String("kind"), ref.kind}, {QLatin1String("id"), ref.id}});
    QJsonObject o;
    o.insert(QLatin1String("statementId"), s.statementId);
    o.insert(QLatin1String("statementType"), statementTypeId(s.statementType));
    o.insert(QLatin1String("title"), s.title);
    o.insert(QLatin1String("body"), s.body);
    o.insert(QLatin1String("severity"), severityId(s.severity));
    o.insert(QLatin1String("confidence01"), numberValue(s.confidence01));
    o.insert(QLatin1String("coverageId"), s.coverageId);
    o.insert(QLatin1String("evidenceReferences"), evidence);
    o.insert(QLatin1String("limitationReferences"), textArray(s.limitationReferences));
    o.insert(QLatin1String("relatedIngredientIds"), textArray(s.relatedIngredientIds));
    o.insert(QLatin1String("relatedSystemIds"), textArray(s.relatedSystemIds));
    o.insert(QLatin1String("relatedRelationshipIds"), textArray(s.relatedRelationshipIds));
    o.insert(QLatin1String("relatedRecommendationIds"), textArray(s.relatedRecommendationIds));
    return o;
}

RecipeExplainabilityStatement statementFromJson(const QJsonObject &o)
{
    RecipeExplainabilityStatement s;
    s.statementId = stringOf(o, QLatin1String("statementId"));
    s.statementType = statementTypeFromId(stringOf(o, QLatin1String("statementType")));
    s.title = stringOf(o, QLatin1String("title"));
    s.body = stringOf(o, QLatin1String("body"));
    s.severity = severityFromId(stringOf(o, QLatin1String("severity")));
    s.confidence01 = numberOf(o, QLatin1String("confidence01"));
    s.coverageId = stringOf(o, QLatin1String("coverageId"));
    const QJsonValue evidence = o.value(QLatin1String("evidenceReferences"));
    if (evidence.isArray()) {
        for (const QJsonValue &element : evidence.toArray()) {
            // Elements that are not objects are dropped, unlike in the text lists. If none
            // remains, validateReport reports missing_evidence for the statement unless it is an
            // Appendix.
            if (!element.isObject())
                continue;
            const QJsonObject ref = element.toObject();
            s.evidenceReferences.append({stringOf(ref, QLatin1String("kind")), stringOf(ref, QLatin1String("id"))});
        }
    }
    s.limitationReferences = stringListFromJson(o.value(QLatin1String("limitationReferences")));
    s.relatedIngredientIds = stringListFromJson(o.value(QLatin1String("relatedIngredientIds")));
    s.relatedSystemIds = stringListFromJson(o.value(QLatin1String("relatedSystemIds")));
    s.relatedRelationshipIds = stringListFromJson(o.value(QLatin1String("relatedRelationshipIds")));
    s.relatedRecommendationIds = stringListFromJson(o.value(QLatin1String("relatedRecommendationIds")));
    return s;
}

// Counterpart of reportFromJson: a new field needs the same key in both, and adding one changes
// the content hash of existing reports. The bait type goes through baitTypeWord here and
// baitTypeFromText on the way back, so its stored form is a word of that vocabulary.
QJsonObject reportToJson(const RecipeExplainabilityReport &r)
{
    QJsonArray secondary;
    for (RecipeExplainabilityStrategy strategy : r.secondaryStrategies)
        secondary.append(strategyId(strategy));
    QJsonArray statements;
    for (const RecipeExplainabilityStatement &statement : r.statements)
        statements.append(statementToJson(statement));
    QJsonObject o;
    o.insert(QLatin1String("schemaVersion"), r.schemaVersion);
    o.insert(QLatin1String("reportId"), r.reportId);
    o.insert(QLatin1String("recipeName"), r.recipeName);
    o.insert(QLatin1String("baitType"), baitTypeWord(r.baitType));
    o.insert(QLatin1String("assignedReferenceProfileId"), r.assignedReferenceProfileId);
    o.insert(QLatin1String("executiveSummary"), r.executiveSummary);
    o.insert(QLatin1String("primaryStrategy"), strategyId(r.primaryStrategy));
    o.insert(QLatin1String("secondaryStrategies"), secondary);
    o.insert(QLatin1String("statements"), statements);
    o.insert(QLatin1String("sectionOrder"), textArray(r.sectionOrder));
    o.insert(QLatin1String("omittedSections"), textArray(r.omittedSections));
    o.insert(QLatin1String("omittedReasons"), textArray(r.omittedReasons));
    o.insert(QLatin1String("contradictionsSuppressed"), textArray(r.contradictionsSuppressed));
    o.insert(QLatin1String("overallConfidence01"), numberValue(r.overallConfidence01));
    o.insert(QLatin1String("overallCoverageId"), r.overallCoverageId);
    o.insert(QLatin1String("generatedAtUtc"), r.generatedAtUtc);
    o.insert(QLatin1String("frozen"), r.frozen);
    return o;
}

RecipeExplainabilityReport reportFromJson(const QJsonObject &o)
{
    RecipeExplainabilityReport r;
    r.schemaVersion = schemaVersionOf(o.value(QLatin1String("schemaVersion")));
    r.reportId = stringOf(o, QLatin1String("reportId"));
    r.recipeName = stringOf(o, QLatin1String("recipeName"));
    r.baitType = baitTypeFromText(stringOf(o, QLatin1String("baitType")));
    r.assignedReferenceProfileId = stringOf(o, QLatin1String("assignedReferenceProfileId"));
    r.executiveSummary = stringOf(o, QLatin1String("executiveSummary"));
    r.primaryStrategy = strategyFromId(stringOf(o, QLatin1String("primaryStrategy")));
    const QJsonValue secondary = o.value(QLatin1String("secondaryStrategies"));
    if (secondary.isArray()) {
        // An unknown or non-string entry is kept as MixedOrUnclear, not skipped: ["HighOil", "x"]
        // gives HighOil and MixedOrUnclear.
        for (const QJsonValue &element : secondary.toArray())
            r.secondaryStrategies.append(strategyFromId(element.toString()));
    }
    const QJsonValue statements = o.value(QLatin1String("statements"));
    if (statements.isArray()) {
        for (const QJsonValue &element : statements.toArray()) {
            // Non-object elements are skipped, so the list read can be shorter than the stored
            // array.
            if (element.isObject())
                r.statements.append(statementFromJson(element.toObject()));
        }
    }
    r.sectionOrder = stringListFromJson(o.value(QLatin1String("sectionOrder")));
    r.omittedSections = stringListFromJson(o.value(QLatin1String("omittedSections")));
    r.omittedReasons = stringListFromJson(o.value(QLatin1String("omittedReasons")));
    r.contradictionsSuppressed = stringListFromJson(o.value(QLatin1String("contradictionsSuppressed")));
    r.overallConfidence01 = numberOf(o, QLatin1String("overallConfidence01"));
    r.overallCoverageId = stringOf(o, QLatin1String("overallCoverageId"));
    r.generatedAtUtc = stringOf(o, QLatin1String("generatedAtUtc"));
    r.frozen = JsonFields::boolean(o, "frozen");
    return r;
}

// Works on a copy, so the caller's report keeps its id and time. The other written fields all
// count, the frozen flag included: freezing a report gives it a different hash. Statement order
// counts too.
QString contentHash(const RecipeExplainabilityReport &report)
{
    RecipeExplainabilityReport content = report;
    content.reportId.clear();
    content.generatedAtUtc.clear();
    // QJsonObject keeps its keys sorted and writes numbers in their shortest exact form.
    const QByteArray bytes = QJsonDocument(reportToJson(content)).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Collects the issues of the whole report instead of stopping at the first, so one statement can
// contribute several.
RecipeExplainabilityValidation validateReport(const RecipeExplainabilityReport &report)
{
    RecipeExplainabilityValidation v;
    if (report.schemaVersion != 1)
        v.addIssue(QStringLiteral("invalid_schema"),
                   QStringLiteral("Unsupported schemaVersion %1").arg(report.schemaVersion), true, QString());
    if (!std::isfinite(report.overallConfidence01))
        v.addIssue(QStringLiteral("non_finite_confidence"), QStringLiteral("Non-finite overallConfidence01"), true,
                   QString());
    // Holds the non-empty ids met so far. Three statements sharing an id give two duplicate
    // issues, for the second and the third; empty ids never enter the set and are reported as
    // empty, not as duplicates.
    QSet<QString> seen;
    for (const RecipeExplainabilityStatement &s : report.statements) {
        if (s.statementId.isEmpty()) {
            v.addIssue(QStringLiteral("empty_statement_id"), QStringLiteral("Statement has empty statementId"), true,
                       s.statementId);
        } else if (seen.contains(s.statementId)) {
            v.addIssue(QStringLiteral("duplicate_statement_id"),
                       QStringLiteral("Duplicate statementId '%1'").arg(s.statementId), true, s.statementId);
        } else {
            seen.insert(s.statementId);
        }
        if (!std::isfinite(s.confidence01))
            v.addIssue(QStringLiteral("non_finite_confidence"), QStringLiteral("Non-finite confidence01 on statement"),
                       true, s.statementId);
        if (s.statementType != RecipeExplainabilityStatementType::Appendix && s.evidenceReferences.isEmpty())
            v.addIssue(QStringLiteral("missing_evidence"),
                       QStringLiteral("Non-appendix statement missing evidenceReferences"), true, s.statementId);
    }
    return v;
}

} // namespace RecipeExplainability

// A summary of nothing but whitespace counts as blank, and that test spares such a report the full
// validation.
bool RecipeExplainabilityReport::isUsable() const
{
    if (executiveSummary.trimmed().isEmpty())
        return false;
    return RecipeExplainability::validateReport(*this).ok;
}

void RecipeExplainabilityValidation::addIssue(const QString &code, const QString &message, bool blocking,
                                              const QString &statementId)
{
    issues.append({code, message, blocking, statementId});
    // The flag is only ever cleared here, so a later non-blocking issue cannot undo an earlier
    // blocking one.
    if (blocking)
        ok = false;
}
