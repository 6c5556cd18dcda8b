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
 * Stores the switch and makes the name localizer read it again; false when the
 * value did not land in a settings file under `home`.
 */
inline bool setForceEnglishNames(const QString &home, bool on)
{
    QSettings settings(QStringLiteral("Quorvane"), QStringLiteral("QVN"));
    settings.setValue(QStringLiteral("ingredients.forceEnglish"), on);
    settings.sync();
    IngredientNameLocalizer::refreshForceEnglish();
    return settings.status() == QSettings::NoError && settings.fileName().startsWith(home);
}

} // namespace TestSupport
