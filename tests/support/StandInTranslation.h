#pragma once

// A translation of a few words, for tests that need the interface's texts to
// read otherwise than the English ones (another order, another length), as an
// installed translation would.

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTranslator>

namespace TestSupport {

/**
 * Renders the `words` (source text → translation) of the translation context
 * `context` for its lifetime; every other text stays English.
 */
class ScopedStandInTranslation : public QTranslator
{
public:
    ScopedStandInTranslation(const char *context, QHash<QByteArray, QString> words)
        : m_context(context), m_words(std::move(words))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ScopedStandInTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return m_context == context ? m_words.value(QByteArray(sourceText)) : QString();
    }

private:
    QByteArray m_context;
    QHash<QByteArray, QString> m_words;
};

} // namespace TestSupport
