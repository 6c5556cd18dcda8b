/*
 * Turns integer enumeration values and group ids into the fixed string keys that the hook-bait
 * cards translate. The integer functions each hold a static table and pass it to one shared
 * lookup, which takes the value as a position and falls back to the last entry. The group id
 * functions compare text instead and return an unmatched id unchanged, so a new group still
 * reaches the card under its raw id. No function keeps mutable state or needs another to be called
 * first.
 */
#include "presentation/hookbait/HookbaitPresentationKeys.h"

#include <array>

namespace {

// The value is the position in the table, so each table's entries must stay in the numeric order
// of its enumeration. N is deduced from the table and must be at least 1 for N - 1 to name an
// entry. With four keys, 1 gives the second, while -1, 4 and 9 all give the fourth.
template <std::size_t N>
QString keyAt(const std::array<const char *, N> &keys, int value)
{
    // The last entry is the fallback of every table.
    const std::size_t index = value >= 0 && std::size_t(value) < N ? std::size_t(value) : N - 1;
    return QString::fromLatin1(keys[index]);
}

} // namespace

QString hookbaitPresentationContextKey(int context)
{
    // The repeated "native_wafter" at the end is the fallback: 3 or -1 lands on it, whereas
    // without it an unknown context would read as "boilie_wafter_candidate".
    static constexpr std::array<const char *, 4> keys{"native_wafter", "native_popup", "boilie_wafter_candidate",
                                                      "native_wafter"};
    return keyAt(keys, context);
}

QString hookbaitAvailabilityKey(int availability)
{
    static constexpr std::array<const char *, 4> keys{
        "availability_available", "availability_confidence_limited", "availability_insufficient_evidence",
        "availability_not_applicable"};
    return keyAt(keys, availability);
}

QString hookbaitAdjustmentKindKey(int kind)
{
    static constexpr std::array<const char *, 5> keys{"adj_viability_gate", "adj_global_cap", "adj_confidence_cap",
                                                      "adj_availability_suppression", "adj_unknown"};
    return keyAt(keys, kind);
}

QString hookbaitSignalAdvantageStatusKey(int status)
{
    // Positions 0 to 4 form a scale around "sa_similar" at 2; 5 is a state of its own, not a
    // stronger advantage.
    static constexpr std::array<const char *, 7> keys{
        "sa_strong_disadvantage", "sa_disadvantage", "sa_similar", "sa_advantage", "sa_strong_advantage",
        "sa_insufficient_evidence", "sa_not_applicable"};
    return keyAt(keys, status);
}

QString hookbaitCheckpointId(int checkpoint)
{
    static constexpr std::array<const char *, 5> keys{"initial", "hour6", "hour12", "hour24", "initial"};
    return keyAt(keys, checkpoint);
}

QString hookbaitCheckpointLabelKey(int checkpoint)
{
    // Runs parallel to the table in hookbaitCheckpointId(): 1 is "hour6" there and "checkpoint_6h"
    // here, so a new checkpoint needs an entry in both, placed before the fallback.
    static constexpr std::array<const char *, 5> keys{"checkpoint_initial", "checkpoint_6h", "checkpoint_12h",
                                                      "checkpoint_24h", "checkpoint_initial"};
    return keyAt(keys, checkpoint);
}

QString hookbaitSurfaceStateKey(int state)
{
    static constexpr std::array<const char *, 5> keys{"surface_firm", "surface_slightly_softened", "surface_softened",
                                                      "surface_strongly_softened", "surface_unavailable"};
    return keyAt(keys, state);
}

QString hookbaitCoreStateKey(int state)
{
    static constexpr std::array<const char *, 5> keys{"core_stable", "core_moderately_weakened", "core_weak",
                                                      "core_failure_risk", "core_unavailable"};
    return keyAt(keys, state);
}

QString hookbaitReleaseStateKey(int state)
{
    // One state more than the others: 4 is a real phase, only 5 and above are unavailable.
    static constexpr std::array<const char *, 6> keys{"release_initial_signal", "release_strong",
                                                      "release_sustained",      "release_declining",
                                                      "release_low_remaining",  "release_unavailable"};
    return keyAt(keys, state);
}

QString hookbaitUsabilityStateKey(int state)
{
    static constexpr std::array<const char *, 5> keys{"usability_suitable", "usability_suitable_softening",
                                                      "usability_reduced", "usability_failure_risk",
                                                      "usability_unavailable"};
    return keyAt(keys, state);
}

QString hookbaitMechanicalGroupKey(const QString &groupId)
{
    if (groupId == QLatin1String("physics_suitability"))
        return QStringLiteral("group_physics_suitability");
    if (groupId == QLatin1String("structural_matrix"))
        return QStringLiteral("group_structural_matrix");
    // Two spellings of this id are accepted and give one key, so a card needs a single text for
    // both.
    if (groupId == QLatin1String("retention_breakdown_control")
        || groupId == QLatin1String("retention_and_breakdown_control"))
        return QStringLiteral("group_retention_breakdown_control");
    if (groupId == QLatin1String("release_compatibility"))
        return QStringLiteral("group_release_compatibility");
    return groupId;
}

QString hookbaitBiologicalGroupKey(const QString &groupId)
{
    if (groupId == QLatin1String("soluble_biological_signal"))
        return QStringLiteral("group_soluble_biological_signal");
    if (groupId == QLatin1String("natural_attraction"))
        return QStringLiteral("group_natural_attraction");
    if (groupId == QLatin1String("nutritional_amino_quality")
        || groupId == QLatin1String("nutritional_and_amino_quality"))
        return QStringLiteral("group_nutritional_amino_quality");
    if (groupId == QLatin1String("release_availability"))
        return QStringLiteral("group_release_availability");
    return groupId;
}

QString hookbaitSignalGroupKey(const QString &componentId)
{
    const auto has = [&componentId](const char *part) {
        return componentId.contains(QLatin1String(part), Qt::CaseInsensitive);
    };
    // The first match wins, so the order decides ids that contain several parts: "soluble_release"
    // gives the soluble group, not the release group.
    if (has("soluble"))
        return QStringLiteral("group_soluble_biological_signal");
    if (has("natural"))
        return QStringLiteral("group_natural_attraction");
    if (has("nutritional") || has("amino"))
        return QStringLiteral("group_nutritional_amino_quality");
    if (has("release"))
        return QStringLiteral("group_release_availability");
    return componentId;
}
