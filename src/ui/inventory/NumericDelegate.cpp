#include "ui/inventory/NumericDelegate.h"

#include "core/DisplayNumber.h"
#include "ui/common/TypedNumberSpinBox.h"


namespace {

constexpr char kLoadedValue[] = "qvnLoadedValue";

} // namespace

NumericDelegate::NumericDelegate(int decimals, double minimum, double maximum, QObject *parent)
    : InventoryCellDelegate(parent), m_decimals(decimals), m_minimum(minimum), m_maximum(maximum)
{
}

QWidget *NumericDelegate::createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const
{
    auto *spin = new TypedNumberSpinBox(parent);
    spin->setDecimals(m_decimals);
    spin->setRange(m_minimum, m_maximum);
    // Creating an editor changes no state of the delegate, but its refusals are the delegate's signal.
    auto *self = const_cast<NumericDelegate *>(this);
    spin->onAmbiguous = [self](const QString &typed, double decimal, double grouped) {
        emit self->entryRefused(twoReadingsRefusal(typed, decimal, grouped));
    };
    spin->onNotANumber = [self](const QString &typed) {
        emit self->entryRefused(notANumberRefusal(typed));
    };
    spin->onOutOfRange = [self](double typed) {
        emit self->entryRefused(typed < self->m_minimum ? tr("%1 is below %2; the previous value is kept.")
                                                  .arg(plainDisplayNumber(typed), plainDisplayNumber(self->m_minimum))
                                            : tr("%1 is more than the largest amount of %2; the previous value is kept.")
                                                  .arg(plainDisplayNumber(typed), displayNumber(self->m_maximum, 0)));
    };
    spin->setFrame(false);
    spin->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    countOpenEditor();
    // Enter, Tab and leaving the cell commit and close through the item delegate's own key and focus
    // handling; committing again on editingFinished handed the view an editor it had already closed.
    return spin;
}

void NumericDelegate::setEditorData(QWidget *editor, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin)
        return;
    spin->setValue(index.data(Qt::EditRole).toDouble());
    // What the editor shows once loaded, rounded to its decimals: leaving it as
    // it is must not write the rounded value over the stored one.
    spin->setProperty(kLoadedValue, spin->value());
}

void NumericDelegate::setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const
{
    auto *spin = qobject_cast<QDoubleSpinBox *>(editor);
    if (!spin)
        return;
    const QVariant loaded = spin->property(kLoadedValue);
    if (loaded.isValid() && loaded.toDouble() == spin->value())
        return;
    model->setData(index, spin->value(), Qt::EditRole);
}

void NumericDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    InventoryCellDelegate::initStyleOption(option, index);
    const QVariant text = index.data(kDisplayTextRole);
    if (text.isValid())
        option->text = text.toString();
    // Numbers line up on the right, where the editor also puts them.
    option->displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
}
