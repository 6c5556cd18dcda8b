/*
 * Turns a prediction snapshot into JSON and back, and answers two questions about its content: how
 * a score reads and whether the bait was a hook bait. Writer and reader walk the same table of
 * keys and members, so the numeric values need no code of their own in either direction.
 */
#include "PredictionSnapshot.h"

#include "core/BaitType.h"
#include "platform/JsonFields.h"

#include <cmath>

namespace {

// Pairs a JSON key with the member it fills; the member pointer is applied to a snapshot with
// `s.*(v.member)`.
struct ValueKey
{
    const char *key;
    OptionalNumber PredictionSnapshot::*member;
};

// An entry added here is both written and read. The keys are the stored format: after a renaming,
// the value under the old key in existing records would read as absent.
constexpr ValueKey kValueKeys[] = {
    {"binding01", &PredictionSnapshot::binding01},
    {"hardness01", &PredictionSnapshot::hardness01},
    {"structure01", &PredictionSnapshot::structure01},
    {"solubility01", &PredictionSnapshot::solubility01},
    {"leakage01", &PredictionSnapshot::leakage01},
    {"digestibility01", &PredictionSnapshot::digestibility01},
    {"density01", &PredictionSnapshot::density01},
    {"buoyancy01", &PredictionSnapshot::buoyancy01},
    {"waterAbsorption01", &PredictionSnapshot::waterAbsorption01},
    {"recipeQualityScore", &PredictionSnapshot::recipeQualityScore},
    {"performanceScore", &PredictionSnapshot::performanceScore},
};

} // namespace

QJsonObject writePredictionSnapshotJson(const PredictionSnapshot &s)
{
    QJsonObject o;
    o.insert(QStringLiteral("schemaVersion"), s.schemaVersion);
    // Converted to UTC before formatting, so the text carries the "Z" suffix. `Qt::ISODate` has no
    // milliseconds, so a time read back is cut to the whole second.
    if (s.capturedAtUtc.isValid())
        o.insert(QStringLiteral("capturedAtUtc"), s.capturedAtUtc.toUTC().toString(Qt::ISODate));
    if (!s.appVersion.isEmpty())
        o.insert(QStringLiteral("appVersion"), s.appVersion);
    if (!s.analysisRevision.isEmpty())
        o.insert(QStringLiteral("analysisRevision"), s.analysisRevision);
    if (!s.storedBaitTypeWord.isEmpty())
        o.insert(QStringLiteral("baitType"), s.storedBaitTypeWord);
    for (const ValueKey &v : kValueKeys) {
        const OptionalNumber &n = s.*(v.member);
        // JSON has no NaN or infinity, so such a number is left out just like an absent one.
        if (n.has && std::isfinite(n.value))
            o.insert(QLatin1String(v.key), n.value);
    }
    return o;
}

PredictionSnapshot readPredictionSnapshotJson(const QJsonObject &o)
{
    PredictionSnapshot s;
    const QJsonValue version = o.value(QLatin1String("schemaVersion"));
    // 2.0 is taken as 2, while 1.5 or a text leaves the default 1; `toInt(1)` also falls back to 1
    // for a whole number too large for an int.
    if (version.isDouble() && version.toDouble() == std::trunc(version.toDouble()))
        s.schemaVersion = version.toInt(1);
    const QString captured = JsonFields::text(o, "capturedAtUtc");
    // An unreadable text leaves the time invalid, and the writer then omits the key.
    if (!captured.isEmpty())
        s.capturedAtUtc = QDateTime::fromString(captured, Qt::ISODate).toUTC();
    s.appVersion = JsonFields::text(o, "appVersion");
    s.analysisRevision = JsonFields::text(o, "analysisRevision");
    s.storedBaitTypeWord = JsonFields::text(o, "baitType");
    for (const ValueKey &v : kValueKeys) {
        const QJsonValue value = o.value(QLatin1String(v.key));
        // A null was never a prediction; other stored types read as 0.
        if (value.isUndefined() || value.isNull())
            continue;
        const double number = value.toDouble(0.0);
        if (std::isfinite(number))
            (s.*(v.member)).set(number);
    }
    return s;
}

QString predictionScoreText(double value01)
{
    // Halves round away from zero: 0.125 becomes 12.5 and reads "13". The value must be finite,
    // since `lround` has no defined result for NaN.
    return QString::number(std::lround(value01 * 100.0));
}

bool isHookbaitPrediction(const PredictionSnapshot &s)
{
    // Tells a recognised word from the type returned for an unknown one; a recognised kind decides
    // alone, without the text search below.
    bool named = false;
    const BaitType type = baitTypeFromText(s.storedBaitTypeWord, &named);
    if (named)
        return isHookbaitType(type);
    // Older records compound the kind ("hookbait_popup" and the like).
    const QString bait = s.storedBaitTypeWord.trimmed().toLower();
    // `contains` is case-sensitive, hence the lower-casing before it: "Hookbait_PopUp" matches
    // too. An empty word matches nothing and gives false.
    return bait.contains(QLatin1String("popup")) || bait.contains(QLatin1String("wafter"))
           || bait.contains(QLatin1String("hookbait"));
}
