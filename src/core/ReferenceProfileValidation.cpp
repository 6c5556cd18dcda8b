/*
 * Checks a reference profile in two independent ways. One pass gathers plain text codes and sets a
 * pass flag from the errors alone; the other builds an ordered list of issues with severity,
 * subject and message. Both walk the profile's own fields first and its targets afterwards,
 * carrying a set of property ids already met so that repeats are found. They differ in strictness
 * and coverage: a well-formed but unsupported property id is a warning in the first and an error
 * in the second, and only the first looks at version, tolerance and inverted ranges.
 */
#include "ReferenceProfileValidation.h"

#include <QSet>

#include <cmath>

namespace {

// Absorbs rounding when a minimum and maximum are meant to be equal: a minimum computed as 0.1 +
// 0.2 against a maximum of 0.3 is about 5.6e-17 too large and still passes.
constexpr double kRangeSlack = 1e-12;
constexpr double kDomainSlack = 1e-9;
constexpr double kNegativeSlack = 1e-12;

QString targetCode(const char *prefix, const QString &propertyId)
{
    return QLatin1String(prefix) + propertyId;
}

// An unset bound counts as finite, so an optional value left out raises no issue; only a present
// NaN or infinity fails.
bool isFinite(const std::optional<double> &value)
{
    return !value || std::isfinite(*value);
}

class IssueList
{
public:
    void profileIssue(const char *code, ReferenceProfileIssueSeverity severity, const char *message)
    {
        m_issues.append({QLatin1String(code), severity, std::nullopt, QLatin1String(message)});
    }
    // An empty property id leaves the subject unset instead of storing an empty text, so a caller
    // can test the optional alone.
    void targetIssue(const char *code, ReferenceProfileIssueSeverity severity, const QString &propertyId,
                     const char *message)
    {
        std::optional<QString> subject;
        if (!propertyId.isEmpty())
            subject = propertyId;
        m_issues.append({QLatin1String(code), severity, subject, QLatin1String(message)});
    }
    // Moves the list out, so call it once, after the last issue has been added.
    QList<ReferenceProfileIssue> take() { return std::move(m_issues); }

private:
    QList<ReferenceProfileIssue> m_issues;
};

// Upper end of the unit's usual range, or unset for units without one.
std::optional<double> domainUpper(const QString &unitId)
{
    if (unitId == QLatin1String("percent"))
        return 100.0;
    if (unitId == QLatin1String("ratio01") || unitId == QLatin1String("score01"))
        return 1.0;
    return std::nullopt;
}

// Covers "days" and "score100" plus each unit that has an upper end, so a unit added to
// `domainUpper` also starts refusing negative values. "score100" has no upper end there: -1 is an
// error, while 150 raises nothing.
bool unitForbidsNegative(const QString &unitId)
{
    return unitId == QLatin1String("days") || unitId == QLatin1String("score100")
           || domainUpper(unitId).has_value();
}

// Appends one target's issues in a fixed order, which decides what `firstReferenceProfileError`
// later returns. `seen` must be the same set for all targets of a profile.
void reviewTarget(const ReferenceTargetProperty &target, QSet<QString> &seen, IssueList &issues)
{
    constexpr auto Error = ReferenceProfileIssueSeverity::Error;
    constexpr auto Warning = ReferenceProfileIssueSeverity::Warning;
    const QString &id = target.propertyId;

    // A malformed id ends the review of this target: it does not enter `seen`, and its bounds and
    // unit are not looked at.
    if (!isValidReferenceProfileId(id)) {
        issues.targetIssue("invalid_property", Error, id, "Unknown property");
        return;
    }
    if (seen.contains(id))
        issues.targetIssue("duplicate_property", Error, id, "Duplicate property");
    seen.insert(id);
    if (!isSupportedReferencePropertyId(id))
        issues.targetIssue("unknown_property", Error, id, "Unknown property");
    if (target.hasAnyBound() && target.unitId.trimmed().isEmpty())
        issues.targetIssue("missing_unit", Warning, id, "Available target without valid unit");
    if (!isFinite(target.min))
        issues.targetIssue("non_finite_min", Error, id, "Invalid target");
    if (!isFinite(target.max))
        issues.targetIssue("non_finite_max", Error, id, "Invalid target");
    if (!isFinite(target.preferred))
        issues.targetIssue("non_finite_preferred", Error, id, "Invalid target");

    // Each value is tested separately, so one target can yield the same code up to three times.
    const std::optional<double> values[] = {target.min, target.max, target.preferred};
    if (const std::optional<double> upper = domainUpper(target.unitId)) {
        for (const std::optional<double> &value : values) {
            // NaN compares false both ways, so it never counts as outside.
            if (value && (*value < -kDomainSlack || *value > *upper + kDomainSlack))
                issues.targetIssue("domain_unusual", Warning, id, "Unusual but valid target");
        }
    }
    // Runs in addition to the range check: -5 percent gives the "domain_unusual" warning and this
    // error, whereas 120 percent gives the warning alone and can still be saved.
    if (unitForbidsNegative(target.unitId)) {
        for (const std::optional<double> &value : values) {
            if (value && *value < -kNegativeSlack)
                issues.targetIssue("negative_invalid", Error, id, "Invalid target");
        }
    }
}

} // namespace

ReferenceProfileValidation validateReferenceProfile(const ReferenceProfile &profile)
{
    ReferenceProfileValidation result;
    if (!isValidReferenceProfileId(profile.profileId))
        result.errors << QStringLiteral("invalid_profile_id");
    if (profile.displayName.trimmed().isEmpty())
        result.errors << QStringLiteral("empty_display_name");
    if (profile.version < 1)
        result.errors << QStringLiteral("invalid_version");

    QSet<QString> seen;
    for (const ReferenceTargetProperty &target : profile.targetProperties) {
        const QString &id = target.propertyId;
        // The code carries the malformed id for diagnosis; the remaining checks are skipped for
        // this target.
        if (!isValidReferenceProfileId(id)) {
            result.errors << targetCode("invalid_property_id:", id);
            continue;
        }
        if (!isSupportedReferencePropertyId(id))
            result.warnings << targetCode("unsupported_property:", id);
        if (seen.contains(id))
            result.errors << targetCode("duplicate_property:", id);
        seen.insert(id);
        // Needs both bounds; a range open at one end cannot be inverted. Minimum 6 with maximum 5
        // is an error, 5 with 5 is not.
        if (target.min && target.max && *target.min - *target.max > kRangeSlack)
            result.errors << targetCode("inverted_range:", id);
        // The finite test is needed beside the sign test, because NaN < 0.0 is false.
        if (target.tolerance < 0.0 || !std::isfinite(target.tolerance))
            result.errors << targetCode("invalid_tolerance:", id);
    }
    result.ok = result.errors.isEmpty();
    return result;
}

QList<ReferenceProfileIssue> reviewReferenceProfileIssues(const ReferenceProfile &profile)
{
    constexpr auto Error = ReferenceProfileIssueSeverity::Error;
    constexpr auto Warning = ReferenceProfileIssueSeverity::Warning;
    IssueList issues;

    if (!isValidReferenceProfileId(profile.profileId))
        issues.profileIssue("missing_or_invalid_id", Error, "Missing canonical ID");
    if (profile.displayName.trimmed().isEmpty())
        issues.profileIssue("missing_display_name", Error, "Missing display name");
    if (profile.schemaVersion != 1)
        issues.profileIssue("invalid_schema", Error, "Unsupported schema");
    const bool builtIn = profile.origin == ReferenceProfileOrigin::BuiltIn;
    if (builtIn && profile.archived)
        issues.profileIssue("archived_builtin", Error, "Built-in profiles cannot be archived");
    if (!builtIn && isReservedBuiltInProfileId(profile.profileId))
        issues.profileIssue("builtin_id_collision", Error, "Built-in profile ID is reserved");

    // Tags are compared trimmed and in lower case, so "Marine" and " marine " are duplicates. Each
    // repeat after the first adds its own warning.
    QSet<QString> tags;
    for (const QString &tag : profile.tags) {
        const QString normalised = tag.trimmed().toLower();
        if (normalised.isEmpty()) {
            issues.profileIssue("empty_tag", Warning, "Empty tags");
            continue;
        }
        if (tags.contains(normalised))
            issues.profileIssue("duplicate_tag", Warning, "Duplicate tags");
        tags.insert(normalised);
    }

    QSet<QString> seen;
    for (const ReferenceTargetProperty &target : profile.targetProperties)
        reviewTarget(target, seen, issues);
    return issues.take();
}

// List order decides, so an error of the profile itself comes before one of its targets when the
// list is from `reviewReferenceProfileIssues`.
std::optional<ReferenceProfileIssue> firstReferenceProfileError(const QList<ReferenceProfileIssue> &issues)
{
    for (const ReferenceProfileIssue &issue : issues) {
        if (issue.severity == ReferenceProfileIssueSeverity::Error)
            return issue;
    }
    return std::nullopt;
}
