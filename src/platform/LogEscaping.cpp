#include "platform/LogEscaping.h"

#include "platform/LineLimit.h"

#include <atomic>
#include <cstdio>

namespace {

std::atomic<QtMessageHandler> g_next{nullptr};

bool needsEscape(char16_t c)
{
    return c < 0x20 || (c >= 0x7f && c <= 0x9f) || c == 0x061c || c == 0x200e || c == 0x200f
           || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069) || c == 0x2028 || c == 0x2029;
}

void escapingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    QString safe = LogEscaping::escaped(message);
    // The line as it is written (category, message pattern and newline) keeps to the line limit:
    // an over-long message gives way to the note of its size and start.
    const qsizetype frame = qFormatLogMessage(type, context, QString()).toUtf8().size() + 1;
    if (safe.size() * 3 + frame > LineLimit::kLineByteLimit)
        safe = QString::fromUtf8(LineLimit::bounded(safe.toUtf8(), LineLimit::kLineByteLimit - frame));
    if (const QtMessageHandler next = g_next.load()) {
        next(type, context, safe);
        return;
    }
    // No handler to hand on to: written as Qt's own handler writes, one line on stderr.
    std::fprintf(stderr, "%s\n", qFormatLogMessage(type, context, safe).toLocal8Bit().constData());
    std::fflush(stderr);
}

} // namespace

namespace LogEscaping {

QString escaped(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && !needsEscape(text.at(first).unicode()))
        ++first;
    if (first == text.size())
        return text;
    QString out = text.left(first);
    out.reserve(text.size() + 16);
    for (qsizetype i = first; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (!needsEscape(c)) {
            out.append(QChar(c));
        } else if (c == u'\n') {
            out.append(QLatin1String("\\n"));
        } else if (c == u'\t') {
            out.append(QLatin1String("\\t"));
        } else if (c == u'\r') {
            out.append(QLatin1String("\\r"));
        } else if (c < 0x100) {
            out.append(QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0')));
        } else {
            out.append(QStringLiteral("\\u%1").arg(uint(c), 4, 16, QLatin1Char('0')));
        }
    }
    return out;
}

QtMessageHandler install()
{
    const QtMessageHandler previous = qInstallMessageHandler(escapingHandler);
    // Installed twice, it would hand each message to itself.
    if (previous != escapingHandler)
        g_next.store(previous);
    return g_next.load();
}

} // namespace LogEscaping
