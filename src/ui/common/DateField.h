#pragma once

#include <QDateEdit>

/**
 * A date box that Tab passes as one stop: one Tab into it, one out of it, as
 * every other field of a form. QDateEdit moves Tab from section to section
 * (day, month, year), so a keyboard user needed three presses to leave a date
 * and could not tell the field had not been left. The sections stay reachable
 * by Left and Right and by typing, as in any date box.
 */
class DateField : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateField(QWidget *parent = nullptr);
    explicit DateField(const QDate &date, QWidget *parent = nullptr);

protected:
    bool focusNextPrevChild(bool next) override;
};
