#include "ui/PlainToolTip.h"

#include "models/PlainToolTipText.h"

QString plainToolTip(const QString &text)
{
    // One escape for widgets and item models alike: the models' cells are tips too.
    return plainToolTipText(text);
}
