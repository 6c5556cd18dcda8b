#include "models/PlainToolTipText.h"

#include <QTextDocument>

QString plainToolTipText(const QString &text)
{
    // The same test the tip label applies to choose rich or plain text: only a text it would read
    // as markup needs converting, and an ordinary tip keeps its text (and its unwrapped lines).
    return Qt::mightBeRichText(text) ? Qt::convertFromPlainText(text, Qt::WhiteSpaceNormal) : text;
}
