#pragma once

#include "ui/inventory/InventoryCellDelegate.h"

/**
 * A number box editor for a numeric table cell (`TypedNumberSpinBox`: typed
 * numbers are read as the recipe editor reads them). An editor whose value the
 * user did not change writes nothing back: opening a cost of 0.0125 in a
 * two-decimal editor and leaving it must not store 0.01. A text that reads two
 * ways or a number outside the range is refused with its reason
 * (`entryRefused`) and the cell keeps its value.
 */
class NumericDelegate : public InventoryCellDelegate
{
    Q_OBJECT
public:
    /** A cell's formatted text ("250.0 g"); painted instead of the bare number when present. */
    static constexpr int kDisplayTextRole = Qt::UserRole + 20;

    NumericDelegate(int decimals, double minimum, double maximum, QObject *parent = nullptr);

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

    int decimals() const { return m_decimals; }
    double minimum() const { return m_minimum; }
    double maximum() const { return m_maximum; }

signals:
    /** An edit ended on a text that was refused; `message` says why and what was kept (translated). */
    void entryRefused(const QString &message);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

private:
    int m_decimals;
    double m_minimum;
    double m_maximum;
};
