#pragma once

// A stand-in translation of the oil and band words, for tests that check a
// text is read back whatever the interface language.

#include <QCoreApplication>
#include <QTranslator>

namespace TestSupport {

/** Renders the band words in German, as an installed translation would. */
class GermanBands : public QTranslator
{
public:
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        if (qstrcmp(sourceText, "High") == 0)
            return QStringLiteral("Hoch");
        if (qstrcmp(sourceText, "Very High") == 0)
            return QStringLiteral("Sehr hoch");
        if (qstrcmp(sourceText, "Moderate") == 0)
            return QStringLiteral("Mittel");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

/** Installs the German band words for its lifetime when `on`. */
struct ScopedGerman
{
    explicit ScopedGerman(bool on) : active(on)
    {
        if (active)
            QCoreApplication::installTranslator(&translator);
    }
    ~ScopedGerman()
    {
        if (active)
            QCoreApplication::removeTranslator(&translator);
    }
    GermanBands translator;
    bool active;
};

} // namespace TestSupport
