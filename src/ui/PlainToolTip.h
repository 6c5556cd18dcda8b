#pragma once

#include <QString>

/**
 * A plain text made ready for a tool tip, a tool-tip role or a rich-text label, so that it is
 * shown exactly as written. Qt reads such a text as markup whenever it looks like markup, and
 * most tips carry a name, note or imported text: a shared recipe's ingredient named
 * `<font size=7 color=red>` would paint a fake warning into the tip, and
 * `<span style="background-image:url(file:///…)">` would make the tip open a local file.
 *
 * A text Qt would read as markup is turned into markup that shows every character literally
 * (`Qt::convertFromPlainText`, line breaks kept); any other text is returned unchanged, since Qt
 * already shows it as the plain text it is. Tips that carry the program's own markup escape each
 * user text with `toHtmlEscaped()` where they are built instead.
 */
QString plainToolTip(const QString &text);
