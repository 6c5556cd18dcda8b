#pragma once

// The theme switch every demo program shares: a command-line name and a picker
// that re-styles the whole application.

#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QComboBox>
#include <QString>

/** "dark" and "gold" pick those themes; anything else gives the light one. */
inline StyleManager::Theme demoThemeFromArgument(const QString &name)
{
    if (name == QLatin1String("dark"))
        return StyleManager::Theme::Dark;
    if (name == QLatin1String("gold"))
        return StyleManager::Theme::QvnGold;
    return StyleManager::Theme::Light;
}

/** A picker of the three themes, set to `current`, that applies its choice at once. */
inline QComboBox *demoThemePicker(StyleManager::Theme current, QWidget *parent)
{
    auto *themes = new QComboBox(parent);
    themes->addItem(QStringLiteral("Light"), static_cast<int>(StyleManager::Theme::Light));
    themes->addItem(QStringLiteral("Dark"), static_cast<int>(StyleManager::Theme::Dark));
    themes->addItem(QStringLiteral("Gold"), static_cast<int>(StyleManager::Theme::QvnGold));
    themes->setCurrentIndex(themes->findData(static_cast<int>(current)));
    QObject::connect(themes, &QComboBox::currentIndexChanged, themes, [themes](int) {
        StyleManager::instance()->applyTheme(qApp, static_cast<StyleManager::Theme>(themes->currentData().toInt()));
    });
    return themes;
}
