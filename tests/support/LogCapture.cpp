/*
 * Installs a message handler for as long as a capture lives and stores messages in the innermost
 * one. Captures nest through `m_outer` and `m_previous` like a stack, so they must be destroyed in
 * reverse order of creation. One mutex guards the active pointer and the lines, because messages
 * can come from other threads.
 */
#include "LogCapture.h"

#include "platform/DiagnosticSwitches.h"

#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex &captureMutex()
{
    static QMutex mutex;
    return mutex;
}

// The innermost live capture; messages go to it.
LogCapture *g_active = nullptr;

bool inCategory(const char *category, const QByteArray &wanted)
{
    if (!category)
        return false;
    const QByteArray name(category);
    // The added dot keeps a mere prefix out: "qvn.analysis" takes "qvn.analysis.shelf" but not
    // "qvn.analysis2".
    return name == wanted || name.startsWith(wanted + '.');
}

} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&captureMutex());
    m_outer = g_active;
    g_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::LogCapture(const char *category) : m_category(category), m_filtered(true)
{
    // Only the category itself: its sub-categories stay with their QVN_… switches.
    setExtraLogFilterRules(QString::fromLatin1(m_category) + QStringLiteral(".debug=true"));
    QMutexLocker lock(&captureMutex());
    m_outer = g_active;
    g_active = this;
    m_previous = qInstallMessageHandler(&LogCapture::handle);
}

LogCapture::~LogCapture()
{
    {
        QMutexLocker lock(&captureMutex());
        qInstallMessageHandler(m_previous);
        g_active = m_outer;
    }
    if (m_filtered)
        setExtraLogFilterRules(QString());
}

QStringList LogCapture::lines() const
{
    QMutexLocker lock(&captureMutex());
    return m_lines;
}

void LogCapture::handle(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    QMutexLocker lock(&captureMutex());
    LogCapture *capture = g_active;
    if (!capture)
        return;
    // A message that fails the filter is dropped, passed neither to the outer capture nor to the
    // previous handler.
    if (capture->m_filtered && !inCategory(context.category, capture->m_category))
        return;
    capture->m_lines.append(message);
}
