#include "DateField.h"

#include <QCalendarWidget>

#include <utility>

DateField::DateField(QWidget *parent)
    : QDateEdit(parent)
{
}

DateField::DateField(const QDate &date, QWidget *parent)
    : QDateEdit(date, parent)
{
}

void DateField::setNoDateText(const QString &text, std::function<QDate()> today)
{
    if (!m_noDate.isValid()) {
        m_today = std::move(today);
        m_noDate = minimumDate().addDays(-1);
        setMinimumDate(m_noDate);
    }
    setSpecialValueText(text);
}

void DateField::clearDate()
{
    if (m_noDate.isValid())
        setDate(m_noDate);
}

void DateField::stepBy(int steps)
{
    // Up or Down on a field without a date starts from today, not from the stand-in day.
    if (!hasDate()) {
        setDate(m_today());
        return;
    }
    QDateEdit::stepBy(steps);
}

void DateField::mousePressEvent(QMouseEvent *event)
{
    QDateEdit::mousePressEvent(event);
    openCalendarOnToday();
}

void DateField::keyPressEvent(QKeyEvent *event)
{
    QDateEdit::keyPressEvent(event);
    openCalendarOnToday();
}

void DateField::openCalendarOnToday()
{
    // The calendar opened on a field without a date would show the stand-in day, decades back.
    if (hasDate() || !calendarPopup())
        return;
    QCalendarWidget *calendar = calendarWidget();
    if (calendar && calendar->isVisible()) {
        const QDate today = m_today();
        calendar->setCurrentPage(today.year(), today.month());
    }
}

QAbstractSpinBox::StepEnabled DateField::stepEnabled() const
{
    if (!hasDate())
        return StepUpEnabled | StepDownEnabled;
    return QDateEdit::stepEnabled();
}

bool DateField::focusNextPrevChild(bool next)
{
    // QDateTimeEdit's own step is to the next section; the widget's is to the next field.
    return QAbstractSpinBox::focusNextPrevChild(next);
}
