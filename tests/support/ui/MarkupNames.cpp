/*
 * Finds the places under a widget where a name that carries HTML is drawn as markup instead of as
 * text. The name makers supply such names, and targetOf() takes the address out of one.
 * placesDrawingMarkup() parses label texts again in a document of its own and searches the
 * documents of text views as they stand, while tipsDrawingMarkup() lays tips out in a document
 * that records resource requests. Both return one line for each place found.
 */
#include "support/ui/MarkupNames.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QHeaderView>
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
    // Links and pictures are character formats on fragments, so the walk goes fragment by
    // fragment. The address must equal `target` as a string; nothing is normalised.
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

/** A document that records each resource its markup asks for instead of opening it. */
class RecordingDocument : public QTextDocument
{
public:
    // A single entry is enough for tipFault() to report the tip.
    QStringList requested;

protected:
    QVariant loadResource(int type, const QUrl &name) override
    {
        Q_UNUSED(type);
        requested << name.toString();
        // With an empty result the parsing and layout carry on without the picture, and no file is
        // read.
        return {};
    }
};

/**
 * What is wrong with `tip` as the tip label shows it (it reads a text as markup when
 * `Qt::mightBeRichText` says so), or empty; `shownLiterally` tells whether it shows `name` as written.
 */
QString tipFault(const QString &tip, const QString &name, bool *shownLiterally)
{
    *shownLiterally = false;
    // Text that does not read as markup is drawn character for character, so it cannot be a fault.
    if (!Qt::mightBeRichText(tip)) {
        *shownLiterally = tip.contains(name);
        return {};
    }
    RecordingDocument document;
    document.setHtml(tip);
    document.setTextWidth(400);
    // Asking for the size forces the layout, which is when an inline picture is requested; without
    // this call `requested` could miss it.
    document.size();
    // Any resource counts, not just the one the name points to.
    if (!document.requested.isEmpty())
        return QStringLiteral("opens %1").arg(document.requested.join(QStringLiteral(", ")));
    *shownLiterally = document.toPlainText().contains(name);
    // A tip holding link() unescaped has the plain text "open me", so the name is lost and the tip
    // is a fault. With the name escaped, the tip lacks the raw name but its plain text has it,
    // which counts as literal.
    if (tip.contains(name) && !*shownLiterally)
        return QStringLiteral("draws the name as markup: %1").arg(document.toPlainText().left(200));
    return {};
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

QString largeRedText()
{
    return QStringLiteral("<font size=7 color=red>X</font>");
}

QString styledPicture()
{
    return QStringLiteral("<span style=\"background-image:url&#40;file:///tmp/qvn-tip-picture.png&#41;\">X</span>");
}

QString targetOf(const QString &name)
{
    // Group 1 takes a quoted href or src, group 2 an address between the two character references.
    // link() is caught by group 1; styledPicture() has no quoted address, so group 2 takes it and
    // stops before the closing reference. largeRedText() matches neither and gives an empty
    // string.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("(?:href|src)=\"([^\"]+)\"|url&#40;([^&]+)&#41;")).match(name);
    return match.captured(1).isEmpty() ? match.captured(2) : match.captured(1);
}

QStringList placesDrawingMarkup(const QWidget *root, const QString &name)
{
    const QString target = targetOf(name);
    QStringList places;
    // A name that points nowhere shows itself as markup only where it stands as written.
    const QString sign = target.isEmpty() ? name : target;
    QList<const QLabel *> labels;
    QList<const QTextEdit *> views;
    // findChildren() does not return the root itself, so it is added by hand.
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
        // The target contains nothing that HTML escaping changes, so an escaped name also gets
        // past this test and is judged by the document below.
        if (!text.contains(sign))
            continue;
        const bool rich = label->textFormat() == Qt::RichText
                          || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
        if (!rich)
            continue;
        QTextDocument document;
        document.setHtml(text);
        // largeRedText() drawn as markup leaves only "X" in the plain text, so the missing name
        // gives it away without an address. An escaped link() comes out as the full name with no
        // anchor and is not reported.
        if (documentPointsTo(document, target) || !document.toPlainText().contains(name))
            places << describe(label, document.toPlainText());
    }
    for (const QTextEdit *view : views) {
        // Only an address can be recognised in a view, so a name without one is not looked for
        // here.
        if (!target.isEmpty() && documentPointsTo(*view->document(), target))
            places << describe(view, view->toPlainText());
    }
    return places;
}

QStringList tipsDrawingMarkup(const QWidget *root, const QString &name, QStringList *literal)
{
    QStringList places;
    const auto look = [&](const QString &tip, const QString &where) {
        if (tip.isEmpty())
            return;
        bool shown = false;
        const QString fault = tipFault(tip, name, &shown);
        if (!fault.isEmpty())
            places << where + QStringLiteral(": ") + fault;
        else if (shown && literal)
            *literal << where;
    };
    QList<const QWidget *> widgets{root};
    for (const QWidget *widget : root->findChildren<QWidget *>())
        widgets << widget;
    for (const QWidget *widget : widgets) {
        const QString where = QStringLiteral("%1 \"%2\"")
                                  .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        look(widget->toolTip(), where);
        const QAbstractItemModel *model = nullptr;
        if (auto *view = qobject_cast<const QAbstractItemView *>(widget))
            model = view->model();
        else if (auto *combo = qobject_cast<const QComboBox *>(widget))
            model = combo->model();
        // A table's header view shares the table's model and would report the same cells a second
        // time.
        if (!model || qobject_cast<const QHeaderView *>(widget))
            continue;
        // A view asks its model for a cell's tip on hover: every cell and header is asked here.
        for (int row = 0; row < qMin(model->rowCount(), 500); ++row) {
            // Rows after the first 500 are not asked, and without a parent index only top-level
            // items are reached.
            for (int column = 0; column < model->columnCount(); ++column)
                look(model->index(row, column).data(Qt::ToolTipRole).toString(),
                     where + QStringLiteral(" cell %1,%2").arg(row).arg(column));
        }
        for (int column = 0; column < model->columnCount(); ++column)
            look(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(),
                 where + QStringLiteral(" header %1").arg(column));
    }
    return places;
}

} // namespace MarkupNames
