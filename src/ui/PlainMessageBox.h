#pragma once

#include <QMessageBox>
#include <QString>

class QWidget;

/**
 * Message boxes that show their texts exactly as written.
 *
 * A box reads its texts as rich text when they look like markup (`Qt::AutoText`), and
 * almost every text a box shows carries user data: a recipe, ingredient, supplier or
 * lot name, a note, a path, an imported text. A shared recipe named
 * `<a href="file:///…">open me</a>` would become a link the box hands to the desktop's
 * opener, and `<img src="file:///…">` would show a local picture inside the box. The
 * functions here take plain text and make the box draw it as such, with no link to
 * follow. A box that needs markup of its own escapes every argument with
 * `toHtmlEscaped()` and says so with `useOwnMarkup()`.
 */
namespace PlainMessageBox {

/** As `QMessageBox::information`, with every text shown as plain text. Returns the button pressed. */
QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
/** As `QMessageBox::warning`, with every text shown as plain text. Returns the button pressed. */
QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                    QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
/** As `QMessageBox::critical`, with every text shown as plain text. Returns the button pressed. */
QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
/** As `QMessageBox::question`, with every text shown as plain text. Returns the button pressed. */
QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                     QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                     QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

} // namespace PlainMessageBox

/**
 * Makes `box` draw its text and informative text as plain text and offer no link,
 * also for texts set after this call (the informative label is made when its text is
 * first set). The box owns what this adds.
 */
void usePlainText(QMessageBox &box);

/**
 * Marks `box` as showing markup of the program's own, every user text in it escaped
 * with `toHtmlEscaped()`: the application-wide box guard then leaves its format alone.
 */
void useOwnMarkup(QMessageBox &box);

/** True when `box` was marked with `useOwnMarkup()`. */
bool usesOwnMarkup(const QMessageBox &box);

/**
 * Sets every label of `box` to plain text, with its links neither opened nor reachable
 * by mouse or keyboard. What `usePlainText()` and the application-wide guard apply.
 */
void showLabelsAsPlainText(QMessageBox &box);
