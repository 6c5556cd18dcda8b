#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QTranslator>

/**
 * A translator that needs no .qm file: every text of the given context comes
 * back prefixed with "[x] ". Installing or removing it sends a language change
 * to every window, just as a real language switch does, so a widget that keeps
 * a text from before the switch shows up without the marker.
 */
class MarkingTranslator : public QTranslator
{
public:
    explicit MarkingTranslator(QByteArray context)
        : m_context(std::move(context))
    {
    }

    ~MarkingTranslator() override { QCoreApplication::removeTranslator(this); }

    /** Installs the translator and delivers the language change that windows get posted. */
    void install()
    {
        QCoreApplication::installTranslator(this);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (!sourceText || m_context != context)
            return {};
        return QStringLiteral("[x] ") + QString::fromUtf8(sourceText);
    }

    /** `text` as this translator returns it. */
    static QString marked(const QString &text) { return QStringLiteral("[x] ") + text; }

private:
    QByteArray m_context;
};
