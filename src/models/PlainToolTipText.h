#pragma once

#include <QString>

/**
 * A plain text made ready for a tool-tip role, so that it is shown exactly as written: a text
 * Qt would read as markup becomes markup that shows every character literally
 * (`Qt::convertFromPlainText`, line breaks kept); any other text is returned unchanged. The
 * item models' tips go through it; widgets call `plainToolTip` (`ui/PlainToolTip.h`), which
 * is this function, so a model's cell and a widget's tip escape a name alike.
 */
QString plainToolTipText(const QString &text);
