#pragma once

// The translation the application ships for one interface language, for tests
// that check what a user of that language reads.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace TestSupport {

/**
 * Installs the shipped translation of `language` (":/i18n/qvn_<language>.qm") for
 * its lifetime; `isLoaded` says whether there was one to install.
 */
class ScopedShippedTranslation : public QTranslator
{
public:
    explicit ScopedShippedTranslation(const QString &language)
        : m_loaded(load(QStringLiteral(":/i18n/qvn_%1.qm").arg(language)))
    {
        if (m_loaded)
            QCoreApplication::installTranslator(this);
    }
    ~ScopedShippedTranslation() override { QCoreApplication::removeTranslator(this); }

    bool isLoaded() const { return m_loaded; }

private:
    bool m_loaded = false;
};

} // namespace TestSupport
