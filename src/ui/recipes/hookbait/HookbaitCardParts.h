#pragma once

#include <QString>

#include <initializer_list>

class ContextHelpButton;
class QColor;
class QFrame;
class QLabel;
class QVBoxLayout;
class QWidget;

/**
 * What the recipe editor's two hook-bait cards (setup and performance) build
 * alike: a bordered card whose header holds a bold title, a help button and a
 * type badge, word-wrapped rows below it, and the theme colours of those
 * parts. Each card adds its own rows, texts and accents. GUI thread only.
 */
namespace HookbaitCardParts {

/** Where the two cards' frames differ. */
struct ShellOptions
{
    /** Object name of the bordered frame; its style sheet selects it by this name. */
    QString cardName;
    /** Object name of the type badge, selected the same way. */
    QString badgeName;
    /** Help topic key of the header's help button. */
    QString helpTopic;
    /** Space above the card, in px. */
    int topMargin = 0;
    /** Space inside the card's border, in px. */
    int cardMargin = 8;
    /** Space between title, help button and badge, in px. */
    int headerSpacing = 6;
};

/** The parts `buildShell` creates; all are owned by the card's widget tree. */
struct Shell
{
    QFrame *card = nullptr;
    /** The card's column: the header, then the rows the card adds. */
    QVBoxLayout *rows = nullptr;
    QLabel *title = nullptr;
    ContextHelpButton *help = nullptr;
    QLabel *typeBadge = nullptr;
};

/** A word-wrapped label that may shrink to nothing and never takes focus; `objectName` when not empty. */
QLabel *wrappedLabel(QWidget *parent, const QString &objectName = {});

/** Gives `label` a bold font. */
void makeBold(QLabel *label);

/** The style sheet rule "color: #rrggbb;". */
QString colorRule(const QColor &color);

/**
 * Makes `owner` a card that grows sideways, may shrink to nothing and takes
 * no focus, and builds its frame, header and column. The owner keeps its own
 * object name, texts and rows.
 */
Shell buildShell(QWidget *owner, const ShellOptions &options);

/** Appends `widgets` to the card's column, top to bottom. */
void addRows(const Shell &shell, std::initializer_list<QWidget *> widgets);

/**
 * The current theme on the shared parts: the card's border, the title and
 * `textLabels` in the text colour, `note` small in the text colour,
 * `limitations` small in the primary colour, and the badge on the primary
 * colour with whichever of black or white reads better.
 */
void applyShellTheme(const Shell &shell, std::initializer_list<QLabel *> textLabels, QLabel *note,
                     QLabel *limitations);

} // namespace HookbaitCardParts
