#pragma once

#include <QString>
#include <QStringList>

class QWidget;

/**
 * Names a shared recipe or import file can carry that read as markup: a link to a
 * local file and a local picture. A widget that draws one as markup offers the link
 * (or shows the picture) instead of the name.
 */
namespace MarkupNames {

/** `<a href="file:///tmp/qvn-open-me">open me</a>` */
QString link();
/** `<img src="file:///tmp/qvn-picture.png">` */
QString picture();
/** `<font size=7 color=red>X</font>`: a name that paints a large warning where it is read as markup. */
QString largeRedText();
/**
 * `<span style="background-image:url&#40;file:///tmp/qvn-tip-picture.png&#41;">X</span>`: a name that makes
 * whatever reads it as markup open a local file (the brackets written as character references).
 */
QString styledPicture();
/** The address each markup name points to, as a drawn link or picture would use it. */
QString targetOf(const QString &name);

/**
 * The labels and text views in `root` (itself included) that show `name` other than
 * as written: a label that draws it as rich text, a text view that holds a link or a
 * picture to the name's target. One line per place (class, object name, what it
 * showed); empty when every place shows the name literally.
 */
QStringList placesDrawingMarkup(const QWidget *root, const QString &name);

/**
 * The tool tips in `root` (itself included) that show `name` other than as written: a tip of a
 * widget, of an item of a view or a combo box (the tool-tip role of every cell and header) that the
 * tip label would read as markup while it holds the name as markup, or that makes the label load a
 * resource (a file) while it lays the tip out. One line per place; empty when every tip shows it
 * literally. `literal`, when given, gets one line per tip that shows the name as written.
 */
QStringList tipsDrawingMarkup(const QWidget *root, const QString &name, QStringList *literal = nullptr);

} // namespace MarkupNames
