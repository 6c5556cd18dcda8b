#pragma once

#include <QList>
#include <QString>

/**
 * Outcome of a loader, writer or service call. `code` is a snake_case key that
 * callers and tests can match; `message` is the translated text the UI shows.
 * [[nodiscard]]: a loader's or writer's outcome is never dropped silently.
 */
struct [[nodiscard]] OperationStatus
{
    bool ok = true;
    QString code;
    QString message;

    static OperationStatus success() { return {}; }
    static OperationStatus failure(const QString &code, const QString &message)
    {
        return {false, code, message};
    }
    explicit operator bool() const { return ok; }
};

/** One finding of a validation: snake_case code plus translated message. */
struct ValidationIssue
{
    QString code;
    QString message;
};

using ValidationIssues = QList<ValidationIssue>;
