#include "support/ui/MarkupNames.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

namespace {

// Every link and picture a document draws points to an address: one from the name is a fault.
bool documentPointsTo(const QTextDocument &document, const QString &target)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isAnchor() && format.anchorHref() == target)
                return true;
            if (format.isImageFormat() && format.toImageFormat().name() == target)
                return true;
        }
    }
    return false;
}

QString describe(const QWidget *widget, const QString &shown)
{
    return QStringLiteral("%1 \"%2\" shows: %3")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), shown.left(200));
}

} // namespace

namespace MarkupNames {

QString link()
{
    return QStringLiteral("<a href=\"file:///tmp/qvn-open-me\">open me</a>");
}

QString picture()
{
    return QStringLiteral("<img src=\"file:///tmp/qvn-picture.png\">");
}

QString targetOf(const QString &name)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?:href|src)=\"([^\"]+)\"")).match(name);
    return match.captured(1);
}

QStringList placesDrawingMarkup(const QWidget *root, const QString &name)
{
    const QString target = targetOf(name);
    QStringList places;
    QList<const QLabel *> labels;
    QList<const QTextEdit *> views;
    if (auto *label = qobject_cast<const QLabel *>(root))
        labels << label;
    if (auto *view = qobject_cast<const QTextEdit *>(root))
        views << view;
    for (const QLabel *label : root->findChildren<QLabel *>())
        labels << label;
    for (const QTextEdit *view : root->findChildren<QTextEdit *>())
        views << view;

    for (const QLabel *label : labels) {
        const QString text = label->text();
        if (!text.contains(target))
            continue;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            continue;
        QTextDocument document;
        document.setHtml(text);
        if (documentPointsTo(document, target) || !document.toPlainText().contains(name))
            places << describe(label, document.toPlainText());
    }
    for (const QTextEdit *view : views) {
        if (documentPointsTo(*view->document(), target))
            places << describe(view, view->toPlainText());
    }
    return places;
}

} // namespace MarkupNames
