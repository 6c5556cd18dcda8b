#pragma once

#include <QDate>
#include <QDateEdit>

#include <functional>

/**
 * A date box that Tab passes as one stop: one Tab into it, one out of it, as
 * every other field of a form. QDateEdit moves Tab from section to section
 * (day, month, year), so a keyboard user needed three presses to leave a date
 * and could not tell the field had not been left. The sections stay reachable
 * by Left and Right and by typing, as in any date box.
 *
 * A field can also hold no date (`setNoDateText`): a filter's bound that is not
 * in force says so instead of showing a day it does not apply.
 */
class DateField : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);
    explicit DateField(const QDate &date, QWidget *parent = nullptr);

    /**
     * Lets the field hold no date, shown as `text`: the day before the earliest
     * date the field takes stands for it. A step from no date, or the calendar
     * opened on it, starts at the day `today` gives then; any date the user sets
     * is the field's date, today's included. Call after the date range is set;
     * a later call changes the text alone.
     */
    void setNoDateText(const QString &text, std::function<QDate()> today);
    /** Puts the field back to no date; a field without `setNoDateText` keeps its date. */
    void clearDate();
    /** Whether the field holds a date; always so without `setNoDateText`. */
    bool hasDate() const { return !m_noDate.isValid() || date() != m_noDate; }

    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
    bool focusNextPrevChild(bool next) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void openCalendarOnToday();

    QDate m_noDate;
    std::function<QDate()> m_today;
};
