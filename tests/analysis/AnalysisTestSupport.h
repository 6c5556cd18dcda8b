#pragma once

// Test helpers for the physical model: capture of the analysis log and
// scoped diagnostic switches.

#include "core/RecipeLine.h"

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QLoggingCategory>
#include <QString>
#include <QStringList>

Q_DECLARE_METATYPE(RecipeLine)

/** Collects the messages of the "qvn.analysis" category (debug level on) while alive. */
class AnalysisLogCapture
{
public:
    AnalysisLogCapture()
    {
        lines().clear();
        QLoggingCategory::setFilterRules(QStringLiteral("qvn.analysis.debug=true"));
        m_previous = qInstallMessageHandler(&AnalysisLogCapture::handle);
    }
    ~AnalysisLogCapture()
    {
        qInstallMessageHandler(m_previous);
        QLoggingCategory::setFilterRules(QString());
    }
    AnalysisLogCapture(const AnalysisLogCapture &) = delete;
    AnalysisLogCapture &operator=(const AnalysisLogCapture &) = delete;

    /** Captured messages that contain `tag`. */
    QStringList containing(const QString &tag) const
    {
        QStringList found;
        for (const QString &line : lines()) {
            if (line.contains(tag))
                found << line;
        }
        return found;
    }
    QStringList all() const { return lines(); }

private:
    static QStringList &lines()
    {
        static QStringList captured;
        return captured;
    }
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        if (context.category && qstrcmp(context.category, "qvn.analysis") == 0)
            lines().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};

/** Sets (or unsets) an environment switch for the lifetime of the object and restores it after. */
class ScopedSwitch
{
public:
    ScopedSwitch(const char *name, const QByteArray &value) : m_name(name)
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        m_previous = qgetenv(name);
        qputenv(name, value);
    }
    /** Unsets the switch while alive. */
    explicit ScopedSwitch(const char *name) : m_name(name)
    {
        m_wasSet = qEnvironmentVariableIsSet(name);
        m_previous = qgetenv(name);
        qunsetenv(name);
    }
    ~ScopedSwitch()
    {
        if (m_wasSet)
            qputenv(m_name, m_previous);
        else
            qunsetenv(m_name);
    }
    ScopedSwitch(const ScopedSwitch &) = delete;
    ScopedSwitch &operator=(const ScopedSwitch &) = delete;

private:
    const char *m_name;
    QByteArray m_previous;
    bool m_wasSet = false;
};
