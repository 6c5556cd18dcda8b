#include "ui/common/TypedNumberSpinBox.h"

#include "core/NumberReader.h"

TypedNumberSpinBox::TypedNumberSpinBox(QWidget *parent) : QDoubleSpinBox(parent)
{
    setKeyboardTracking(false);
}

QValidator::State TypedNumberSpinBox::validate(QString &input, int &pos) const
{
    const NumberReading read = readNumber(number(input), typedNumberConvention(locale()));
    switch (read.status) {
    case NumberReading::Status::Ok:
        return read.value > maximum() || read.value < minimum() ? QValidator::Intermediate : QValidator::Acceptable;
    case NumberReading::Status::Empty:
    case NumberReading::Status::Ambiguous:
        return QValidator::Intermediate;
    case NumberReading::Status::NotANumber:
        break;
    }
    // A half-typed text ("-") is left to the box's own judgement, but what the reader refuses is never
    // taken: the box's own rules read "1.23.456" as 123456 in German.
    const QValidator::State own = QDoubleSpinBox::validate(input, pos);
    return own == QValidator::Acceptable ? QValidator::Intermediate : own;
}

double TypedNumberSpinBox::valueFromText(const QString &text) const
{
    const NumberReading read = readNumber(number(text), typedNumberConvention(locale()));
    return read.ok() ? read.value : QDoubleSpinBox::valueFromText(text);
}

void TypedNumberSpinBox::fixup(QString &input) const
{
    // An edit that ends on a text that is not acceptable is put back to the last value, with its reason.
    // Not the base class's fixup: it drops the language's group signs, which made "1.500" 1500 in German.
    const NumberReading read = readNumber(number(input), typedNumberConvention(locale()));
    const bool inRange = read.ok() && read.value <= maximum() && read.value >= minimum();
    if (inRange)
        return;
    if (read.ok() && onOutOfRange)
        onOutOfRange(read.value);
    if (read.status == NumberReading::Status::Ambiguous && onAmbiguous)
        onAmbiguous(number(input).trimmed(), read.decimalReading, read.groupedReading);
    if (read.status == NumberReading::Status::NotANumber && onNotANumber)
        onNotANumber(number(input).trimmed());
    input = prefix() + textFromValue(value()) + suffix();
}

QString TypedNumberSpinBox::number(const QString &input) const
{
    QString text = input;
    if (!suffix().isEmpty() && text.endsWith(suffix()))
        text.chop(suffix().size());
    if (!prefix().isEmpty() && text.startsWith(prefix()))
        text.remove(0, prefix().size());
    return text;
}
