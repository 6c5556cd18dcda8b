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
/** The address each markup name points to, as a drawn link or picture would use it. */
QString targetOf(const QString &name);

/**
 * The labels and text views in `root` (itself included) that show `name` other than
 * as written: a label that draws it as rich text, a text view that holds a link or a
 * picture to the name's target. One line per place (class, object name, what it
 * showed); empty when every place shows the name literally.
 */
QStringList placesDrawingMarkup(const QWidget *root, const QString &name);

} // namespace MarkupNames
