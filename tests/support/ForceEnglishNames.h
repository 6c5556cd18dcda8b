#pragma once

// The force-English switch of ingredient names lives in the user's settings file;
// a test that turns it keeps that file in a home of its own, so neither the user
// nor other tests see the switch.

#include "core/DisplayLanguage.h"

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
 * Stores the switch as the settings tab does, for a session that reads it when
 * its settings load; false when the value did not land in a settings file under
 * `home`. A look-up is given the switch in its `DisplayLanguage`, never from here.
 */
inline bool setForceEnglishNames(const QString &home, bool on)
{
    QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    settings.setValue(QStringLiteral("ingredients.forceEnglish"), on);
    settings.sync();
    return settings.status() == QSettings::NoError && settings.fileName().startsWith(home);
}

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
