#include "DateField.h"

DateField::DateField(QWidget *parent)
    : QDateEdit(parent)
{
}

DateField::DateField(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
}

bool DateField::focusNextPrevChild(bool next)
{
    // QDateTimeEdit's own step is to the next section; the widget's is to the next field.
    return QAbstractSpinBox::focusNextPrevChild(next);
}
