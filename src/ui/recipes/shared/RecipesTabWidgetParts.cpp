#include "ui/recipes/shared/RecipesTabWidgetParts.h"

#include "ui/common/FullTextPushButton.h"
#include "ui/common/theme/TintedIcon.h"

#include <QIcon>
#include <QPushButton>

QPushButton *RecipesTabWidgetParts::makeRoleButton(const char *role, int iconSize_px, QWidget *parent)
{
    // A longer translation elides at its end with the whole text as tool tip, not clipped on both sides.
    auto *button = new FullTextPushButton(parent);
    button->setProperty("role", QString::fromLatin1(role));
    if (iconSize_px > 0)
        button->setIconSize(QSize(iconSize_px, iconSize_px));
    return button;
}

QIcon RecipesTabWidgetParts::lockMark(const QWidget *shownOn)
{
    return tintedIcon(QStringLiteral(":/icons/lock.svg"), themeIconColor(shownOn->palette()), QSize(14, 14));
}

int RecipesTabWidgetParts::textAdvance(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().horizontalAdvance(text);
}
