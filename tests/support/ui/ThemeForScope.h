#pragma once

#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QPalette>
#include <QString>

/**
 * Puts a theme's sheet and palette on the application for one test's scope and gives
 * back the ones it found: a width measured under the theme's padding and arrow room is
 * the width the user sees, and the next test starts from the sheet it expects.
 */
class ThemeForScope
{
public:
    explicit ThemeForScope(StyleManager::Theme theme)
        : m_sheet(qApp->styleSheet())
        , m_palette(qApp->palette())
    {
        StyleManager::instance()->applyTheme(qApp, theme);
    }
    ~ThemeForScope()
    {
        qApp->setStyleSheet(m_sheet);
        qApp->setPalette(m_palette);
    }
    ThemeForScope(const ThemeForScope &) = delete;
    ThemeForScope &operator=(const ThemeForScope &) = delete;

private:
    QString m_sheet;
    QPalette m_palette;
};
