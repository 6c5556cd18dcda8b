#pragma once

#include <QStyledItemDelegate>

/**
 * Paints a cell's own background (low stock, added-row mark, row flash) under
 * its content. The theme styles table items, and a styled item ignores the
 * background role, so the colour is filled here first. The cell that has the
 * focus is framed, in the selection's text colour on a selected row.
 */
class InventoryCellDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void destroyEditor(QWidget *editor, const QModelIndex &index) const override;

    /** True while an editor this delegate made is open in the view. */
    bool editing() const { return m_openEditors > 0; }

signals:
    /** The view has let go of an editor: what waited for the edit to end may now rebuild the table. */
    void editorReleased();

protected:
    /** Counts an editor a subclass made itself, without the base createEditor. */
    void countOpenEditor() const { ++m_openEditors; }

private:
    mutable int m_openEditors = 0;
};
