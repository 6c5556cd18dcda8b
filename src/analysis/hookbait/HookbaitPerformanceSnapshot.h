#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

struct HookbaitSetupSnapshot;
struct HookbaitPerformancePresentation;

/**
 * The hook-bait verdict frozen into a production record at batch commit, so
 * the log shows what the recipe was predicted to do after data or models
 * change. The production record keeps its JSON object under
 * "hookbaitPerformanceSnapshot". A plain value; all operations are pure.
 */
struct HookbaitPerformanceSnapshot
{
    int schemaVersion = 1;
    /** "popup" or "wafter". */
    QString effectiveType;
    /** "not_applicable", "unknown", "none", "moderate" or "strong"; other stored words are kept as read. */
    QString liftClass;
    bool buoyancyKnown = false;
    double buoyancy01 = 0.0;
    bool densityKnown = false;
    double density01 = 0.0;
    /** "unknown", "low", "medium" or "high"; other stored words are kept as read. */
    QString physicsConfidence;
    int relevantCount = 0;
    int explicitCount = 0;
    int estimatedCount = 0;
    int missingCount = 0;
    /** A calibrated target was shown; the target fields mean something only with it. */
    bool targetAvailable = false;
    QString targetSourceId;
    bool targetLowerKnown = false;
    double targetLower01 = 0.0;
    bool targetUpperKnown = false;
    double targetUpper01 = 0.0;
    /** "below_target", "within_target", "above_target", "informational" or "unknown". */
    QString targetStatus;
    /** Limitation codes in bit order. */
    QStringList limitationCodes;
    QString sourceRevision;

    /**
     * The snapshot of a diagnosed pop-up or wafter and its presentation; empty
     * for anything else or when the result would not be valid.
     */
    static std::optional<HookbaitPerformanceSnapshot> build(const HookbaitSetupSnapshot &setup,
                                                            const HookbaitPerformancePresentation &presentation);

    /** The stored object; optional parts are written only when known or not empty. */
    static QJsonObject toJson(const HookbaitPerformanceSnapshot &snapshot);

    /**
     * Reads a stored object. Empty for an empty object, a schema other than 1,
     * a type other than pop-up or wafter, or a negative count. An unusable
     * buoyancy or density clears its known flag, an unusable or inverted
     * target bound clears the target; the object still reads.
     */
    static std::optional<HookbaitPerformanceSnapshot> fromJson(const QJsonObject &object);

    /**
     * Schema 1, a pop-up or wafter type, counts not negative, known values in
     * the unit interval and, with a target, known bounds in the unit interval
     * with the lower not above the upper (beyond 1e-9). Checked before writing.
     */
    static bool isValid(const HookbaitPerformanceSnapshot &snapshot);
};

/** The stored word ("popup" or "wafter") of the hook-bait kind `text` spells (`baitTypeFromText`), else empty. */
QString normalizedHookbaitType(const QString &text);

/** Finite and within -1e-9 .. 1 + 1e-9. */
bool isUnitIntervalValue(double value);
