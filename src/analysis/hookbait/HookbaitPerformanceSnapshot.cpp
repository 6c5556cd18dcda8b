/*
 * Freezes a hook-bait diagnosis and its presentation into a plain record, writes that record as
 * JSON and reads it back. Building takes the physics, counts and limitations from the setup but
 * the target bounds and status from the presentation, and returns a record only after the validity
 * check has passed. Enum values are stored as words, so a saved record does not depend on their
 * numbers. Reading is more forgiving than building: a bad schema, type or count rejects the
 * object, while a bad score or target bound only drops that part. Both directions share the same
 * interval and bound-order checks.
 */
#include "analysis/hookbait/HookbaitPerformanceSnapshot.h"

#include "analysis/hookbait/HookbaitComparePresentation.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/BaitType.h"
#include "core/HookbaitSetupSnapshot.h"
#include "platform/JsonFields.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace {

// Room for rounding at the ends of the unit interval and between two target bounds. A value of
// 1.0000000005 still passes and is kept as it is, not clamped; 1.00000001 fails.
constexpr double kUnitSlack = 0.000000001;

// These words are the storage format, so changing one makes older records read differently from
// new ones. Weak is stored as "none", and a number that matches no case becomes "unknown".
QString liftClassKey(int liftClass)
{
    switch (static_cast<HookbaitLiftClass>(liftClass)) {
    case HookbaitLiftClass::NotApplicable:
        return QStringLiteral("not_applicable");
    case HookbaitLiftClass::Weak:
        return QStringLiteral("none");
    case HookbaitLiftClass::Moderate:
        return QStringLiteral("moderate");
    case HookbaitLiftClass::Strong:
        return QStringLiteral("strong");
    default:
        return QStringLiteral("unknown");
    }
}

QString physicsConfidenceKey(int confidence)
{
    switch (static_cast<HookbaitPhysicsConfidence>(confidence)) {
    case HookbaitPhysicsConfidence::Low:
        return QStringLiteral("low");
    case HookbaitPhysicsConfidence::Medium:
        return QStringLiteral("medium");
    case HookbaitPhysicsConfidence::High:
        return QStringLiteral("high");
    default:
        return QStringLiteral("unknown");
    }
}

// Folds the five target positions into three words, so "far below" and "below" are no longer told
// apart in the record. Without a shown target the position is not consulted at all.
QString targetStatusKey(const HookbaitPerformancePresentation &p)
{
    if (!p.targetShown)
        return QStringLiteral("informational");
    switch (p.buoyancyStatus.targetPosition) {
    case MetricTargetPosition::FarBelowTarget:
    case MetricTargetPosition::BelowTarget:
        return QStringLiteral("below_target");
    case MetricTargetPosition::WithinTarget:
        return QStringLiteral("within_target");
    case MetricTargetPosition::AboveTarget:
    case MetricTargetPosition::FarAboveTarget:
        return QStringLiteral("above_target");
    default:
        // The position gave no verdict, so the band decides: an informational band keeps its own
        // word and every other band reads "unknown".
        return p.buoyancyStatus.band == MetricStatusBand::Informational ? QStringLiteral("informational")
                                                                        : QStringLiteral("unknown");
    }
}

/** A stored word, trimmed and lower-cased; an empty word reads "unknown". */
QString keyWord(const QJsonValue &value)
{
    // A JSON value that is not a string converts to an empty string, so a stored number or a
    // missing key also ends up as "unknown".
    const QString word = value.toString().trimmed().toLower();
    return word.isEmpty() ? QStringLiteral("unknown") : word;
}

/** Reads a stored unit-interval number; false when absent, not a number or out of range. */
bool readUnit(const QJsonObject &o, QLatin1String key, double *out)
{
    // A missing key yields an undefined value, which is not a double and fails here. On failure
    // the output is left untouched, so the caller's field keeps its default.
    const QJsonValue v = o.value(key);
    if (!v.isDouble() || !isUnitIntervalValue(v.toDouble()))
        return false;
    *out = v.toDouble();
    return true;
}

// Only two known bounds can be out of order; a one-sided target passes. With both known, 0.6 to
// 0.4 fails because the difference of 0.2 exceeds the slack, while equal bounds pass.
bool boundsOrdered(const HookbaitPerformanceSnapshot &s)
{
    return !(s.targetLowerKnown && s.targetUpperKnown) || s.targetLower01 - s.targetUpper01 <= kUnitSlack;
}

} // namespace

QString normalizedHookbaitType(const QString &text)
{
    // The returned type counts only when the parser reports that the text named one, and it must
    // also be a hook bait. Any accepted spelling is replaced by the one stored word.
    bool named = false;
    const BaitType type = baitTypeFromText(text, &named);
    return named && isHookbaitType(type) ? baitTypeWord(type) : QString();
}

bool isUnitIntervalValue(double value)
{
    return std::isfinite(value) && value >= -kUnitSlack && value <= 1.0 + kUnitSlack;
}

std::optional<HookbaitPerformanceSnapshot>
HookbaitPerformanceSnapshot::build(const HookbaitSetupSnapshot &setup, const HookbaitPerformancePresentation &p)
{
    // Setup and presentation must both regard the recipe as a hook bait. This stops a presentation
    // that was left not applicable from being frozen with empty target data.
    if (!setup.physicsApplicable || !setup.isHookbait || p.applicable != 1)
        return std::nullopt;
    HookbaitPerformanceSnapshot s;
    if (setup.isPopup)
        s.effectiveType = QStringLiteral("popup");
    else if (setup.isWafter)
        s.effectiveType = QStringLiteral("wafter");
    else
        return std::nullopt;

    s.liftClass = liftClassKey(setup.liftClass);
    s.physicsConfidence = physicsConfidenceKey(setup.physicsConfidence);
    // The number is copied only with its flag, so an unknown score stays at 0.0 and must be told
    // apart from a real zero by the flag. Density follows the same rule.
    s.buoyancyKnown = setup.buoyancyKnown;
    if (s.buoyancyKnown)
        s.buoyancy01 = setup.buoyancy01;
    s.densityKnown = setup.densityKnown;
    if (s.densityKnown)
        s.density01 = setup.density01;
    s.relevantCount = setup.relevantCount;
    s.explicitCount = setup.explicitCount;
    s.estimatedCount = setup.estimatedCount;
    s.missingCount = setup.missingCount;

    s.targetAvailable = p.targetShown;
    if (s.targetAvailable) {
        // The profile id from the setup wins, and the presentation's source text is used only when
        // that id is blank. The trim serves the test alone; the id is stored untrimmed.
        s.targetSourceId = setup.targetProfileId.trimmed().isEmpty() ? p.targetSource : setup.targetProfileId;
        s.targetLowerKnown = p.targetLowerKnown;
        s.targetLower01 = p.targetLower01;
        s.targetUpperKnown = p.targetUpperKnown;
        s.targetUpper01 = p.targetUpper01;
        s.targetStatus = targetStatusKey(p);
    }
    s.limitationCodes = hookbaitLimitationCodes(setup.limitationFlags);
    s.sourceRevision = setup.sourceRevision;
    // Last gate before a record leaves this method: a negative count, a known value outside the
    // unit interval or inverted target bounds gives no record instead of a partly usable one.
    if (!isValid(s))
        return std::nullopt;
    return s;
}

QJsonObject HookbaitPerformanceSnapshot::toJson(const HookbaitPerformanceSnapshot &s)
{
    QJsonObject o;
    o.insert(QLatin1String("schemaVersion"), s.schemaVersion);
    o.insert(QLatin1String("effectiveType"), s.effectiveType);
    o.insert(QLatin1String("liftClass"), s.liftClass);
    // Flag and value are written as a pair or not at all. The reader needs both: the flag to look
    // for the number, and a usable number to set its own flag.
    if (s.buoyancyKnown) {
        o.insert(QLatin1String("buoyancyKnown"), true);
        o.insert(QLatin1String("buoyancy01"), s.buoyancy01);
    }
    if (s.densityKnown) {
        o.insert(QLatin1String("densityKnown"), true);
        o.insert(QLatin1String("density01"), s.density01);
    }
    o.insert(QLatin1String("physicsConfidence"), s.physicsConfidence);
    o.insert(QLatin1String("evidence"), QJsonObject{{QLatin1String("relevantCount"), s.relevantCount},
                                                    {QLatin1String("explicitCount"), s.explicitCount},
                                                    {QLatin1String("estimatedCount"), s.estimatedCount},
                                                    {QLatin1String("missingCount"), s.missingCount}});
    if (s.targetAvailable) {
        QJsonObject target{{QLatin1String("available"), true}};
        if (!s.targetSourceId.isEmpty())
            target.insert(QLatin1String("sourceId"), s.targetSourceId);
        // A target open on one side is stored by leaving the key out. The reader takes an absent
        // bound as unknown and keeps the target, so a placeholder such as 0 would change the
        // meaning.
        if (s.targetLowerKnown)
            target.insert(QLatin1String("lower01"), s.targetLower01);
        if (s.targetUpperKnown)
            target.insert(QLatin1String("upper01"), s.targetUpper01);
        if (!s.targetStatus.isEmpty())
            target.insert(QLatin1String("status"), s.targetStatus);
        o.insert(QLatin1String("target"), target);
    }
    o.insert(QLatin1String("limitationCodes"), QJsonArray::fromStringList(s.limitationCodes));
    if (!s.sourceRevision.isEmpty())
        o.insert(QLatin1String("sourceRevision"), s.sourceRevision);
    return o;
}

std::optional<HookbaitPerformanceSnapshot> HookbaitPerformanceSnapshot::fromJson(const QJsonObject &o)
{
    if (o.isEmpty())
        return std::nullopt;
    HookbaitPerformanceSnapshot s;
    s.schemaVersion = JsonFields::wholeNumber(o, "schemaVersion");
    if (s.schemaVersion != 1)
        return std::nullopt;
    s.effectiveType = normalizedHookbaitType(JsonFields::text(o, "effectiveType"));
    if (s.effectiveType.isEmpty())
        return std::nullopt;
    s.liftClass = keyWord(o.value(QLatin1String("liftClass")));
    s.physicsConfidence = keyWord(o.value(QLatin1String("physicsConfidence")));

    // The stored flag is only a claim: the field becomes known when the number is usable too. A
    // flag of true with a score of 1.4 therefore reads back as unknown.
    if (JsonFields::boolean(o, "buoyancyKnown"))
        s.buoyancyKnown = readUnit(o, QLatin1String("buoyancy01"), &s.buoyancy01);
    if (JsonFields::boolean(o, "densityKnown"))
        s.densityKnown = readUnit(o, QLatin1String("density01"), &s.density01);

    const QJsonObject evidence = JsonFields::object(o, "evidence");
    s.relevantCount = JsonFields::wholeNumber(evidence, "relevantCount");
    s.explicitCount = JsonFields::wholeNumber(evidence, "explicitCount");
    s.estimatedCount = JsonFields::wholeNumber(evidence, "estimatedCount");
    s.missingCount = JsonFields::wholeNumber(evidence, "missingCount");

    const QJsonObject target = JsonFields::object(o, "target");
    if (JsonFields::boolean(target, "available")) {
        s.targetAvailable = true;
        s.targetSourceId = JsonFields::text(target, "sourceId");
        // Treats an absent bound and a broken one differently. Absent means open on that side;
        // present but unusable clears the whole target, since ignoring it would turn a two-sided
        // range into a one-sided one.
        const auto readBound = [&](QLatin1String key, bool *known, double *value) {
            if (!target.contains(key))
                return;
            *known = readUnit(target, key, value);
            if (!*known)
                s.targetAvailable = false;
        };
        readBound(QLatin1String("lower01"), &s.targetLowerKnown, &s.targetLower01);
        readBound(QLatin1String("upper01"), &s.targetUpperKnown, &s.targetUpper01);
        if (!boundsOrdered(s))
            s.targetAvailable = false;
        // Read even if a bound has just cleared the target; the word then carries no meaning, and
        // writing the record again leaves the target block out.
        s.targetStatus = keyWord(target.value(QLatin1String("status")));
    }

    // Blank and non-string entries are dropped, the others keep their stored order. Codes are not
    // checked against a known list.
    for (const QJsonValue &code : JsonFields::array(o, "limitationCodes")) {
        const QString text = code.toString().trimmed();
        if (!text.isEmpty())
            s.limitationCodes << text;
    }
    s.sourceRevision = JsonFields::text(o, "sourceRevision");

    // Unlike a bad score, a negative count cannot be marked unknown because counts have no flag,
    // so it rejects the whole object.
    if (s.relevantCount < 0 || s.explicitCount < 0 || s.estimatedCount < 0 || s.missingCount < 0)
        return std::nullopt;
    return s;
}

bool HookbaitPerformanceSnapshot::isValid(const HookbaitPerformanceSnapshot &s)
{
    if (s.schemaVersion != 1 || normalizedHookbaitType(s.effectiveType).isEmpty())
        return false;
    if (s.relevantCount < 0 || s.explicitCount < 0 || s.estimatedCount < 0 || s.missingCount < 0)
        return false;
    if (s.buoyancyKnown && !isUnitIntervalValue(s.buoyancy01))
        return false;
    if (s.densityKnown && !isUnitIntervalValue(s.density01))
        return false;
    // Bounds are checked only while a target is available, so leftover bound values in a record
    // without a target do not make it invalid.
    if (s.targetAvailable) {
        if (s.targetLowerKnown && !isUnitIntervalValue(s.targetLower01))
            return false;
        if (s.targetUpperKnown && !isUnitIntervalValue(s.targetUpper01))
            return false;
        if (!boundsOrdered(s))
            return false;
    }
    return true;
}
