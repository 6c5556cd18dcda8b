/*
 * Translates the dough enums into their fixed words. Each `doughWord` overload holds a table
 * indexed by the enum's numeric value and leaves the lookup to `wordOf`, so a table must keep the
 * order of its enum: inserting or moving an enumerator means changing both.
 */
#include "analysis/results/DoughStructureAssessment.h"

#include <cstddef>

namespace {

// The words are those the texts, the score traces and the explanations have
// always carried: they are matched as they are.
template<typename Value, std::size_t N>
QString wordOf(Value value, const char *const (&words)[N])
{
    // A value past the table or a null slot gives an empty string; a negative value becomes a huge
    // index and ends there too.
    const auto index = std::size_t(value);
    return index < N && words[index] ? QString::fromLatin1(words[index]) : QString();
}

} // namespace

QString doughWord(DoughMechanism mechanism)
{
    // This enum has no `NotAssessed`, so the words start at index 0.
    static const char *const words[] = {"dough_cohesion", "elasticity", "thermal_set"};
    return wordOf(mechanism, words);
}

QString doughWord(DoughCohesionState state)
{
    // `Good` is 3 and picks "good_cohesion"; the null at 0 serves `NotAssessed`.
    static const char *const words[] = {nullptr, "low_cohesion", "moderate_cohesion", "good_cohesion",
                                        "very_high_cohesion"};
    return wordOf(state, words);
}

QString doughWord(DoughThermalSetState state)
{
    static const char *const words[] = {nullptr, "low_thermal_set", "moderate_thermal_set", "strong_thermal_set"};
    return wordOf(state, words);
}

QString doughWord(DoughTextureState state)
{
    static const char *const words[] = {nullptr, "potentially_crumbly", "firm_dry", "wet_sticky",
                                        "high_cohesion_low_elasticity", "soft", "balanced"};
    return wordOf(state, words);
}

QString doughWord(DoughMatrixState state)
{
    static const char *const words[] = {nullptr, "weak", "balanced", "strong", "strong_open", "too_closed"};
    return wordOf(state, words);
}

QString doughWord(DoughHydrationState state)
{
    static const char *const words[] = {nullptr, "too_dry", "dry_firm", "workable", "soft", "wet_sticky"};
    return wordOf(state, words);
}
