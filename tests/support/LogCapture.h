#pragma once

// Captures log messages while alive, so tests can assert the lines the code writes.

#include <QString>
#include <QStringList>
#include <QtGlobal>

/** Collects log messages while it lives and restores the previous handler after.
 *  With a category, only messages of that category and its sub-categories
 *  ("qvn.analysis" also takes "qvn.analysis.shelf") are kept, and the category's own
 *  debug output is switched on while the capture lives (sub-categories follow their
 *  QVN_… switches). */
class LogCapture
{
public:
    /** Every message, whatever its category. */
    LogCapture();
    /** Messages of `category` and its sub-categories, debug level on. */
    explicit LogCapture(const char *category);
    ~LogCapture();
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const;
    /** Captured lines that contain `part`. */
    QStringList linesContaining(const QString &part) const { return lines().filter(part); }

    // The names the analysis tests grew up with.
    QStringList all() const { return lines(); }
    QStringList containing(const QString &part) const { return linesContaining(part); }

private:
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message);

    QByteArray m_category;
    bool m_filtered = false;
    QStringList m_lines;
    LogCapture *m_outer = nullptr;
    QtMessageHandler m_previous = nullptr;
};

/** The analysis log ("qvn.analysis" and its sub-categories) at debug level. */
class AnalysisLogCapture : public LogCapture
{
public:
    AnalysisLogCapture() : LogCapture("qvn.analysis") {}
};
