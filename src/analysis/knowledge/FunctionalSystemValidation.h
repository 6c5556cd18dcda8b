#pragma once

#include <QList>
#include <QString>

/** One finding of a functional-system check. */
struct FunctionalSystemValidationIssue
{
    QString code;
    /** English, not translated. */
    QString message;
    /** The finding makes the checked registry or snapshot invalid. */
    bool isError = false;
    QString systemId;
    QString ruleId;
};

/** The findings of a functional-system check; starts valid. */
struct FunctionalSystemValidationResult
{
    bool valid = true;
    QList<FunctionalSystemValidationIssue> issues;

    /** Appends an issue; an error makes the result invalid for good. */
    void addIssue(const QString &code, const QString &message, bool isError, const QString &systemId,
                  const QString &ruleId);
    void addIssue(const QString &code, const QString &message, bool isError, const QString &systemId)
    {
        addIssue(code, message, isError, systemId, QString());
    }
};
