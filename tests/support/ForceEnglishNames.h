#pragma once

// The force-English switch of ingredient names lives in the user's settings file;
// a test that turns it keeps that file in a home of its own, so neither the user
// nor other tests see the switch.

#include "catalog/IngredientNameLocalizer.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>

#include <utility>
#include <QTest>

namespace TestSupport {

/**
 * Points HOME and XDG_CONFIG_HOME at `home` and the standard paths at their test
 * folders; call before anything reads settings (initTestCase).
 */
inline void useSettingsHome(const QString &home)
{
    qputenv("HOME", QFile::encodeName(home));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(QDir(home).filePath(QStringLiteral(".config"))));
    QStandardPaths::setTestModeEnabled(true);
}

/**
 * Stores the switch as the settings tab does and puts it in force for callers
 * that take the session's language (as the session does when the tab turns it);
 * false when the value did not land in a settings file under `home`. Requests
 * that carry their own `DisplayLanguage` are not affected.
 */
inline bool setForceEnglishNames(const QString &home, bool on)
{
    QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    settings.setValue(QStringLiteral("ingredients.forceEnglish"), on);
    settings.sync();
    DisplayLanguage inForce = IngredientNameLocalizer::interfaceLanguage();
    inForce.englishNames = on;
    IngredientNameLocalizer::setInterfaceLanguage(inForce);
    return settings.status() == QSettings::NoError && settings.fileName().startsWith(home);
}

/** Sets the switch for its lifetime and turns it off after; `ok()` as `setForceEnglishNames`. */
class ScopedForceEnglishNames
{
public:
    ScopedForceEnglishNames(QString home, bool on) : m_home(std::move(home)) { m_ok = setForceEnglishNames(m_home, on); }
    ~ScopedForceEnglishNames() { setForceEnglishNames(m_home, false); }
    ScopedForceEnglishNames(const ScopedForceEnglishNames &) = delete;
    ScopedForceEnglishNames &operator=(const ScopedForceEnglishNames &) = delete;
    bool ok() const { return m_ok; }

private:
    QString m_home;
    bool m_ok = false;
};

/**
 * The table a place that names recipe lines is checked with: columns "language",
 * "forceEnglish", "name" and "shown"; rows for the built-in name `english` in
 * German, Polish and English, with force-English on under German, and a name of
 * the user's own (`own`), which stays in every language.
 */
inline void addLineNameRows(const QString &english, const QString &german, const QString &polish, const QString &own)
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("forceEnglish");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");
    QTest::addRow("German") << QStringLiteral("de") << false << english << german;
    QTest::addRow("Polish") << QStringLiteral("pl") << false << english << polish;
    QTest::addRow("English") << QStringLiteral("en") << false << english << english;
    QTest::addRow("force-English") << QStringLiteral("de") << true << english << english;
    QTest::addRow("renamed by the user") << QStringLiteral("pl") << false << own << own;
}

} // namespace TestSupport
