#pragma once

#include <QObject>
#include <QString>

/**
 * Keeps user text from acting as markup in a tool tip. Tips name recipes, ingredients, suppliers and
 * notes, which come from files other people send; Qt shows a tip as rich text when it looks like
 * markup, so a name such as `<img src="file:///…">` would put a local picture into the tip and
 * `<a href=…>` a link. The program's own tips use only text formatting (paragraphs, bold, lists)
 * and escape the names inside them, so a tip that holds any other tag, or an attribute that loads
 * or links something, can only have it from user text: it is shown as the plain text it is.
 *
 * Installed once on the application by the main window, it holds for every tip of every tab and
 * dialog, whichever road shows it (a widget's tip, a table cell's, a tip shown by hand).
 */
class ToolTipMarkupGuard : public QObject
{
    Q_OBJECT
public:
    explicit ToolTipMarkupGuard(QObject *parent = nullptr);

    /** True when `tip` holds a tag or attribute that none of the program's own tips uses. */
    static bool showsAsPlainText(const QString &tip);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
