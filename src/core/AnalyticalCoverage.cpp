#include "core/AnalyticalCoverage.h"

namespace {

struct StateName
{
    CoverageState state;
    const char *name;
};

constexpr StateName kStateNames[] = {
    {CoverageState::Complete, "Complete"},
    {CoverageState::Partial, "Partial"},
    {CoverageState::Unavailable, "Unavailable"},
    {CoverageState::LegacyUnknown, "LegacyUnknown"},
};

} // namespace

QString coverageStateToString(CoverageState state)
{
    for (const StateName &entry : kStateNames) {
        if (entry.state == state)
            return QString::fromLatin1(entry.name);
    }
    return QStringLiteral("LegacyUnknown");
}

CoverageState coverageStateFromString(const QString &text, bool *ok)
{
    const QString wanted = text.trimmed();
    for (const StateName &entry : kStateNames) {
        if (wanted == QLatin1String(entry.name)) {
            if (ok)
                *ok = true;
            return entry.state;
        }
    }
    if (ok)
        *ok = false;
    return CoverageState::LegacyUnknown;
}
