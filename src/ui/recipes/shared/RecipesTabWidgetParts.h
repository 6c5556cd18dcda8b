#pragma once

#include <QWidget>

class QIcon;
class QPushButton;
class QString;

/** The building blocks that the recipes tab's header, navigation and editor panels share. */
namespace RecipesTabWidgetParts {

inline constexpr int kWidgetMax = QWIDGETSIZE_MAX;
// The text width that the header buttons and amount buttons add around their text.
inline constexpr int kButtonTextPadding_px = 24;

/** A push button of the theme role `role`; an icon size of 0 keeps the style's. */
QPushButton *makeRoleButton(const char *role, int iconSize_px, QWidget *parent);
/** The width `text` takes in `widget`'s font. */
int textAdvance(const QWidget *widget, const QString &text);
/** The lock of a production-approved version, 14 px, in the icon colour of `shownOn`'s palette. */
QIcon lockMark(const QWidget *shownOn);

} // namespace RecipesTabWidgetParts
