#include "core/TypedNumberRefusal.h"

#include "core/DisplayNumber.h"

#include <QCoreApplication>

namespace {

struct TypedNumberText
{
    Q_DECLARE_TR_FUNCTIONS(TypedNumber)
};

} // namespace

QString twoReadingsRefusal(const QString &typed, double decimalReading, double groupedReading)
{
    // Neither reading is stored: a guess that is off by a thousand looks like an amount.
    const QString decimal = plainDisplayNumber(decimalReading);
    const QString grouped = plainDisplayNumber(groupedReading);
    return TypedNumberText::tr("\"%1\" reads two ways: %2 or %3. The previous value is kept; type the one you mean as %2 or %3.")
        .arg(typed, decimal, grouped);
}

QString notANumberRefusal(const QString &typed)
{
    return TypedNumberText::tr("\"%1\" is not a number; the previous value is kept.").arg(typed);
}
