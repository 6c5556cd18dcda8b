#pragma once

#include <QStyledItemDelegate>

/**
 * Paints the name column of the catalog tables: the display name in the item's
 * text colour, vertically centred, and a small "HUMECTANT" or "OIL" badge at the
 * right edge for such ingredients. The name is escaped before it becomes rich
 * text, so markup in a user's name shows as typed and loads nothing. Stateless.
 */
class RichTextDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    /** The rich text painted for a display name: `<body>` around the escaped name. */
    static QString richTextFor(const QString &displayName);
    /** The badge of a row: "HUMECTANT" (wins), "OIL" or empty; translated. */
    static QString badgeText(const QModelIndex &index);
};
