#pragma once

#include "core/ReferenceProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

/** Result of `validateReferenceProfile`: the gate every profile reader passes. */
struct ReferenceProfileValidation
{
    /** True when `errors` is empty. */
    bool ok = true;
    /** Error codes in the order found; target codes are "<prefix>:" + property id. */
    QStringList errors;
    /** Warning codes in the order found. */
    QStringList warnings;
};

/** Severity of a review issue; warnings allow saving, errors refuse it. */
enum class ReferenceProfileIssueSeverity : int {
    Warning = 1,
    Error = 2,
};

/** One finding of `reviewReferenceProfileIssues`. */
struct ReferenceProfileIssue
{
    QString code;
    ReferenceProfileIssueSeverity severity = ReferenceProfileIssueSeverity::Warning;
    /** Property id of the target concerned; unset for the profile itself, its tags and empty ids. */
    std::optional<QString> subject;
    /** Fixed English text; not translated. */
    QString message;
};

/**
 * Checks a profile before a reader accepts it. Never fails: every problem becomes a
 * code. A well-formed but unsupported property id only warns here.
 */
ReferenceProfileValidation validateReferenceProfile(const ReferenceProfile &profile);

/**
 * Ordered review of a profile about to be saved, imported or audited. An empty list
 * means it may be saved without questions; any error-severity issue refuses it.
 */
QList<ReferenceProfileIssue> reviewReferenceProfileIssues(const ReferenceProfile &profile);

/** A copy of the first issue of error severity, or unset when there is none. */
std::optional<ReferenceProfileIssue> firstReferenceProfileError(const QList<ReferenceProfileIssue> &issues);
