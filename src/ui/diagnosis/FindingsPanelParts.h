#pragma once

#include <QString>

class QColor;
class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

/**
 * The pieces both findings panels of the diagnosis (the critical points and the
 * suggested improvements) are made of, so that the two look and wrap alike: the
 * framed list with its title and help button, the wrapped labels and the
 * severity badges.
 */
namespace FindingsPanelParts {

/** The names and texts of one panel's frame; titles and tool tips are marked in the "RecipeDiagnosis" context. */
struct PanelTexts
{
    const char *objectName;
    const char *title;
    const char *titleObjectName;
    const char *tooltip;
    const char *listObjectName;
    const char *helpTopic;
};

/** `value` with one decimal, as the findings show values and targets. */
QString oneDecimal(double value);

/**
 * Lays out `panel` as a findings panel: the translated title with its help
 * button above an empty list. Returns the list's layout; `titleLabel` and
 * `list` receive the title and the list widget, owned by `panel`.
 */
QVBoxLayout *buildPanelFrame(QWidget *panel, const PanelTexts &texts, QLabel **titleLabel, QWidget **list);

/** Takes every row out of `layout` and deletes its widget later. */
void clearList(QVBoxLayout *layout);

/** After the new rows are laid out, gives `panel`'s wrapped labels named `labelName` their height. */
void queueLabelHeights(QWidget *panel, const QString &labelName);

/** A word-wrapped plain-text label that takes the width it is given, owned by `parent`. */
QLabel *wrappedTextLabel(QWidget *parent, const QString &objectName);

/** A round badge whose icon and ring `paintBadge` colours; `icon` receives its icon label. */
QFrame *iconBadge(QWidget *parent, const char *objectName, QLabel **icon);

/** Rings `badge` and tints its icon in `colour`; a badge already in that colour is left alone. */
void paintBadge(QFrame *badge, QLabel *icon, const char *objectName, const QString &iconPath, const QColor &colour);

} // namespace FindingsPanelParts
