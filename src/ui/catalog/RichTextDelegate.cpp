/*
 * Lets the style draw the item without its text, then draws the name through a `QTextDocument`
 * and, for some rows, a badge on top. Name and badge flags are read from the model index on each
 * call, and no state is kept between calls. The painter is saved and restored around both steps,
 * so neither affects the next cell.
 */
#include "RichTextDelegate.h"

#include "models/IngredientTableModel.h"
#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QPainter>
#include <QTextDocument>

QString RichTextDelegate::richTextFor(const QString &displayName)
{
    return QStringLiteral("<body>") + displayName.toHtmlEscaped() + QStringLiteral("</body>");
}

QString RichTextDelegate::badgeText(const QModelIndex &index)
{
    // The context "QStyledItemDelegate" is part of the key under which a translation is found, so
    // it must stay the same as in the translation files.
    if (index.data(IngredientTableModel::HumectantRole).toBool())
        return QCoreApplication::translate("QStyledItemDelegate", "HUMECTANT");
    if (index.data(IngredientTableModel::OilRole).toBool())
        return QCoreApplication::translate("QStyledItemDelegate", "OIL");
    return QString();
}

void RichTextDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    if (!painter || !painter->isActive())
        return;
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    // With the text cleared, the style still draws the background and selection but no name, which
    // would otherwise appear beneath the document's own.
    opt.text.clear();
    QStyle *style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

    const bool selected = opt.state.testFlag(QStyle::State_Selected);
    const QString colour =
        (selected ? opt.palette.color(QPalette::HighlightedText) : opt.palette.color(QPalette::Text)).name();
    QString sheet = QStringLiteral("body { color:%1; margin:0; padding:0; }span { color:%1; }b { font-weight:600; "
                                   "color:%1; }");
    sheet.replace(QStringLiteral("%1"), colour);

    QTextDocument document;
    document.setDefaultFont(opt.font);
    // A default style sheet applies only to HTML set after it, so this must come before `setHtml`.
    document.setDefaultStyleSheet(sheet);
    document.setHtml(richTextFor(index.data(Qt::DisplayRole).toString()));
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // The width decides where the name wraps and so has to be set before the height is read.
    document.setTextWidth(textRect.width());
    const qreal height = document.size().height();
    painter->save();
    // Half the spare height goes above the text: a 30 pixel rectangle and an 18 pixel document
    // give an offset of 6.
    painter->translate(textRect.left(), textRect.top() + (textRect.height() - height) / 2.0);
    document.drawContents(painter, QRectF(0, 0, textRect.width(), height));
    painter->restore();

    const QString badge = badgeText(index);
    if (badge.isEmpty())
        return;
    painter->save();
    QFont font = opt.font;
    // One point smaller than the name, but never below 1, because a point size must be positive.
    font.setPointSizeF(qMax<qreal>(1.0, font.pointSizeF() - 1.0));
    painter->setFont(font);
    // Only the size of this rectangle matters, as the two moves below set its position. The
    // padding makes it 12 pixels wider and 4 higher than the text.
    QRect box = QFontMetrics(font).boundingRect(badge).adjusted(-6, -2, 6, 2);
    box.moveRight(opt.rect.right() - 8);
    box.moveTop(opt.rect.top() + (opt.rect.height() - box.height()) / 2);
    QColor fill = StyleManager::accentColor();
    fill.setAlpha(60);
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(Qt::NoPen);
    painter->setBrush(fill);
    painter->drawRoundedRect(box, 6, 6);
    painter->setPen(opt.palette.color(QPalette::Text));
    painter->drawText(box, Qt::AlignCenter, badge);
    painter->restore();
}
