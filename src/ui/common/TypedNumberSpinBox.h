#pragma once

#include "core/TypedNumberRefusal.h"

#include <QCoreApplication>
#include <QDoubleSpinBox>

#include <functional>

/**
 * A number box that reads what is typed with the program's one number reader
 * (`readNumber` under the interface language, `typedNumberConvention`), so
 * "0,004" is 0.004 and "1.5" one and a half in every language, as in the
 * recipe editor. A text that reads two ways ("1,250" in English), one that is
 * no number and a number outside the range can be typed to the end and are
 * then refused with their reason (the callbacks), keeping the value the box had: a plain box drops the
 * keystroke that goes over, so 10000 typed reads 1000 without a word.
 */
class TypedNumberSpinBox : public QDoubleSpinBox
{
public:
    /**
     * Without keyboard tracking: on the way to "1.500" the box would otherwise
     * take 1.5 at "1.5" and keep it when the whole text is refused.
     */
    explicit TypedNumberSpinBox(QWidget *parent = nullptr);

    /** Called with the typed number when an edit ends outside the range. */
    std::function<void(double typed)> onOutOfRange;
    /** Called when an edit ends on a text that reads two ways (the decimal reading first). */
    std::function<void(const QString &typed, double decimal, double grouped)> onAmbiguous;
    /** Called when an edit ends on a text that is no number ("1,2,5", "abc"); an emptied box is none. */
    std::function<void(const QString &typed)> onNotANumber;

    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

private:
    /** `input` without the box's prefix and suffix. */
    QString number(const QString &input) const;
};
