/*
 * Converts coverage states to and from their names through one table, so both directions share the
 * same spellings.
 */
#include "core/AnalyticalCoverage.h"

#include "core/NamedEnumTable.h"

namespace {

constexpr NamedEnum<CoverageState> kStateNames[] = {
    {CoverageState::Complete, "Complete"},
    {CoverageState::Partial, "Partial"},
    {CoverageState::Unavailable, "Unavailable"},
    {CoverageState::LegacyUnknown, "LegacyUnknown"},
};

} // namespace

QString coverageStateToString(CoverageState state)
{
    return enumNameOf(kStateNames, state, "LegacyUnknown");
}

CoverageState coverageStateFromString(const QString &text, bool *ok)
{
    // LegacyUnknown is both a listed name and the fallback, so only `ok` tells the two apart.
    return enumValueOf(kStateNames, text, CoverageState::LegacyUnknown, ok);
}
