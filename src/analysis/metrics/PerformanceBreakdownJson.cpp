// Stored form of a performance breakdown inside production records, its
// payload check and the load-time repair of the record's flag.

#include "analysis/results/RecipePerformanceBreakdown.h"

#include "analysis/results/PerformanceAttribution.h"
#include "platform/JsonFields.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>
#include <limits>

namespace {

// Returns an empty list when the key is absent or holds something other than an array. An element
// that is not a string becomes an empty entry instead of being dropped, so the later ones keep
// their positions: ["a", 5, "b"] reads as "a", "", "b".
QStringList readStrings(const QJsonObject &o, const char *key)
{
    QStringList out;
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return out;
    for (const QJsonValue &e : v.toArray())
        out << (e.isString() ? e.toString() : QString());
    return out;
}

QJsonArray stringArray(const QStringList &list)
{
    QJsonArray a;
    for (const QString &s : list)
        a.append(s);
    return a;
}

/** Elements that are not objects read as an object without keys. */
QList<QJsonObject> readObjects(const QJsonObject &o, const char *key)
{
    QList<QJsonObject> out;
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return out;
    // Each element yields exactly one entry, so an index in the result is also the index in the
    // stored array. RecipePerformanceBreakdown::fromJson relies on that when it numbers rows by
    // position.
    for (const QJsonValue &e : v.toArray())
        out << (e.isObject() ? e.toObject() : QJsonObject());
    return out;
}

// Row ids that mean "residual" in a record without an attributionKind key. The match is exact and
// case-sensitive, and the ids are not consulted when the key is present.
bool isOlderReconciliationId(const QString &id)
{
    return id == QLatin1String("pipeline_adjustments") || id == QLatin1String("calibration_residual")
           || id == QLatin1String("final_residual");
}

} // namespace

// The keys here must stay equal to those in fromJson, because a key that is renamed on one side
// only reads back as its default.
QJsonObject PerformanceContribution::toJson(const PerformanceContribution &row)
{
    QJsonObject o;
    o.insert(QLatin1String("contributionId"), row.contributionId);
    o.insert(QLatin1String("stageId"), row.stageId);
    o.insert(QLatin1String("categoryId"), row.categoryId);
    o.insert(QLatin1String("category"), row.category);
    o.insert(QLatin1String("contribution"), row.contribution);
    // Kind and polarity are stored as text ids, which fromJson turns back into enum values, so the
    // stored form does not depend on the numeric order of the enumerators.
    o.insert(QLatin1String("attributionKind"), PerformanceAttribution::attributionKindId(row.attributionKind));
    o.insert(QLatin1String("polarity"), PerformanceAttribution::polarityId(row.polarity));
    o.insert(QLatin1String("explanationKey"), row.explanationKey);
    o.insert(QLatin1String("explanationArguments"), stringArray(row.explanationArguments));
    o.insert(QLatin1String("explanation"), row.explanation);
    o.insert(QLatin1String("confidence01"), row.confidence01);
    o.insert(QLatin1String("calculationSource"), row.calculationSource);
    o.insert(QLatin1String("sequence"), row.sequence);
    o.insert(QLatin1String("isResidual"), row.isResidual);
    o.insert(QLatin1String("isRecipeTypeSpecific"), row.isRecipeTypeSpecific);
    o.insert(QLatin1String("schemaVersion"), row.schemaVersion);
    return o;
}

PerformanceContribution PerformanceContribution::fromJson(const QJsonObject &o)
{
    PerformanceContribution c;
    c.contributionId = JsonFields::text(o, "contributionId");
    c.stageId = JsonFields::text(o, "stageId");
    c.categoryId = JsonFields::text(o, "categoryId");
    // Unlike the recorder, the reader completes the id from the category only.
    if (c.contributionId.isEmpty())
        c.contributionId = c.categoryId;
    // These two steps need the contribution id already completed above. With only categoryId "x"
    // stored, all three ids become "x"; with only stageId "s" stored, the contribution id and the
    // category id both stay empty.
    if (c.stageId.isEmpty())
        c.stageId = c.contributionId;
    if (c.categoryId.isEmpty())
        c.categoryId = c.contributionId;
    c.category = JsonFields::text(o, "category");
    c.contribution = JsonFields::number(o, "contribution", 0.0);

    // Becomes true only when the kind is derived from an older id, and then serves as the default
    // for isResidual. A stored isResidual key is still read in preference to it.
    bool derivedResidual = false;
    // The presence of the key decides, not its content: an empty or unknown text still goes to
    // attributionKindFromId and never reaches the fallbacks. Those test the completed contribution
    // id, so a row that stores only categoryId "final_residual" is recognised too.
    if (o.contains(QLatin1String("attributionKind"))) {
        c.attributionKind = PerformanceAttribution::attributionKindFromId(JsonFields::text(o, "attributionKind"));
    } else if (isOlderReconciliationId(c.contributionId)) {
        c.attributionKind = AttributionKind::Residual;
        derivedResidual = true;
    } else if (JsonFields::text(o, "calculationSource") == QLatin1String("weighted_component")) {
        // The condition reads the source from the JSON object because c.calculationSource is not
        // filled until further down.
        c.attributionKind = AttributionKind::ExactWeightedComponent;
    } else {
        c.attributionKind = AttributionKind::ExactPipelineStage;
    }

    c.polarity = PerformanceAttribution::polarityFromId(JsonFields::text(o, "polarity"));
    c.explanationKey = JsonFields::text(o, "explanationKey");
    c.explanationArguments = readStrings(o, "explanationArguments");
    c.explanation = JsonFields::text(o, "explanation");
    c.confidence01 = JsonFields::number(o, "confidence01", 1.0);
    c.calculationSource = JsonFields::text(o, "calculationSource");
    // The 0 for a missing key is provisional: the breakdown's reader replaces it with the row's
    // position.
    c.sequence = JsonFields::wholeNumber(o, "sequence", 0);
    c.isResidual = JsonFields::boolean(o, "isResidual", derivedResidual);
    c.isRecipeTypeSpecific = JsonFields::boolean(o, "isRecipeTypeSpecific", false);
    c.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 2);
    return c;
}

// Writes the breakdown as it is, without checking it; an invalid one is stored with its valid
// field false and is judged by isValidPayload after loading.
QJsonObject RecipePerformanceBreakdown::toJson(const RecipePerformanceBreakdown &b)
{
    QJsonObject o;
    o.insert(QLatin1String("schemaVersion"), b.schemaVersion);
    o.insert(QLatin1String("finalScore"), b.finalScore);
    // Stored as a word, not as an enum number; fromJson parses it with baitTypeFromText, so the
    // two functions have to agree on the words.
    o.insert(QLatin1String("baitType"), baitTypeTitleWord(b.baitType));
    o.insert(QLatin1String("generatedAtUtc"), b.generatedAtUtc);
    o.insert(QLatin1String("overallConfidence01"), b.overallConfidence01);
    o.insert(QLatin1String("frozen"), b.frozen);
    o.insert(QLatin1String("valid"), b.valid);
    QJsonArray rows;
    for (const PerformanceContribution &c : b.contributions)
        rows.append(PerformanceContribution::toJson(c));
    o.insert(QLatin1String("contributions"), rows);
    o.insert(QLatin1String("saturationMessages"), stringArray(b.saturationMessages));
    o.insert(QLatin1String("recipeTypeModifierNotes"), stringArray(b.recipeTypeModifierNotes));
    QJsonArray impacts;
    for (const BreakdownIngredientImpact &i : b.ingredientImpacts) {
        QJsonObject io;
        io.insert(QLatin1String("ingredientId"), i.ingredientId);
        io.insert(QLatin1String("ingredientName"), i.ingredientName);
        io.insert(QLatin1String("role"), i.role);
        io.insert(QLatin1String("explanation"), i.explanation);
        io.insert(QLatin1String("sharePct"), i.sharePct);
        // Inserted as it stands, without the id conversion that contribution rows go through; the
        // reader likewise takes it back as plain text.
        io.insert(QLatin1String("attributionKind"), i.attributionKind);
        impacts.append(io);
    }
    o.insert(QLatin1String("ingredientImpacts"), impacts);
    return o;
}

// Does not fail: missing keys take the defaults given here. An empty object therefore gives a
// breakdown with valid false and no rows, which isValidPayload rejects.
RecipePerformanceBreakdown RecipePerformanceBreakdown::fromJson(const QJsonObject &o)
{
    RecipePerformanceBreakdown b;
    b.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion", 2);
    b.finalScore = JsonFields::number(o, "finalScore", 0.0);
    b.baitType = baitTypeFromText(JsonFields::text(o, "baitType"));
    b.generatedAtUtc = JsonFields::text(o, "generatedAtUtc");
    b.overallConfidence01 = JsonFields::number(o, "overallConfidence01", 1.0);
    b.frozen = JsonFields::boolean(o, "frozen", false);
    b.valid = JsonFields::boolean(o, "valid", false);
    const QList<QJsonObject> rows = readObjects(o, "contributions");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        PerformanceContribution c = PerformanceContribution::fromJson(rows.at(i));
        // Tests for the key itself, because a stored 0 and a missing sequence both come back as 0.
        // A third row without the key gets sequence 2, while a stored 0 is kept.
        if (!rows.at(i).contains(QLatin1String("sequence")))
            c.sequence = qint32(i);
        b.contributions.append(c);
    }
    b.saturationMessages = readStrings(o, "saturationMessages");
    b.recipeTypeModifierNotes = readStrings(o, "recipeTypeModifierNotes");
    for (const QJsonObject &io : readObjects(o, "ingredientImpacts")) {
        BreakdownIngredientImpact i;
        i.ingredientId = JsonFields::text(io, "ingredientId");
        i.ingredientName = JsonFields::text(io, "ingredientName");
        i.role = JsonFields::text(io, "role");
        i.explanation = JsonFields::text(io, "explanation");
        i.sharePct = JsonFields::number(io, "sharePct", 0.0);
        i.attributionKind = JsonFields::text(io, "attributionKind", QStringLiteral("Informational"));
        b.ingredientImpacts.append(i);
    }
    return b;
}

// A payload counts as valid only if its own valid field is set, the final score is finite and
// there is at least one row. A single bad row rejects the whole breakdown.
bool RecipePerformanceBreakdown::isValidPayload(const RecipePerformanceBreakdown &b)
{
    if (!b.valid || !std::isfinite(b.finalScore) || b.contributions.isEmpty())
        return false;
    for (const PerformanceContribution &c : b.contributions) {
        if (!std::isfinite(c.contribution))
            return false;
        // One non-blank id out of the three is enough. Ids made only of spaces count as blank,
        // which the completion in fromJson does not catch because it tests isEmpty without
        // trimming.
        if (c.contributionId.trimmed().isEmpty() && c.stageId.trimmed().isEmpty() && c.categoryId.trimmed().isEmpty())
            return false;
    }
    return true;
}

// Brings the flag and the payload into agreement, with the payload deciding. When they already
// agree, or either pointer is null, nothing is written and the default result is returned. A
// second call after a repair changes nothing.
BreakdownPayloadRepair repairPerformanceBreakdownPayload(bool *flag, RecipePerformanceBreakdown *breakdown)
{
    BreakdownPayloadRepair result;
    if (!flag || !breakdown)
        return result;
    const bool payloadValid = RecipePerformanceBreakdown::isValidPayload(*breakdown);
    if (*flag && !payloadValid) {
        *flag = false;
        *breakdown = RecipePerformanceBreakdown();
        // This case also resets the breakdown, so no part of the rejected payload remains. An
        // invalid payload whose flag is already false is left untouched.
        result.changed = true;
        result.action = QStringLiteral("clear_invalid_payload");
        result.reason = QStringLiteral("flag_true_invalid_or_empty");
    } else if (!*flag && payloadValid) {
        *flag = true;
        // Here only the flag changes; the payload has passed the check and stays as loaded.
        result.changed = true;
        result.action = QStringLiteral("raise_flag_for_payload");
        result.reason = QStringLiteral("payload_without_flag");
    }
    return result;
}
