#include "core/BaitType.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace {

/** One kind: its stored word, its label and the texts that spell it (lower case). */
struct BaitTypeRow
{
    BaitType value;
    const char *word;
    const char *label;
    std::array<const char *, 3> spellings;
    /** Whether the spellings also mark the kind inside a recipe name. */
    bool markedByName;
};

// Pop-up before wafter: a name holding both marks is a pop-up. "boil" is too
// common a stem to count inside a name.
constexpr BaitTypeRow kBaitTypes[] = {
    {BaitType::Popup, "popup", QT_TRANSLATE_NOOP("BaitType", "Popup"), {"popup", "pop-up", "pop_up"}, true},
    {BaitType::Wafter, "wafter", QT_TRANSLATE_NOOP("BaitType", "Wafter"), {"wafter", nullptr, nullptr}, true},
    {BaitType::Boilie, "boilie", QT_TRANSLATE_NOOP("BaitType", "Boilie"), {"boilie", "boil", nullptr}, false},
};

const BaitTypeRow &rowOf(BaitType type)
{
    for (const BaitTypeRow &row : kBaitTypes) {
        if (row.value == type)
            return row;
    }
    return kBaitTypes[std::size(kBaitTypes) - 1];
}

} // namespace

QString baitTypeWord(BaitType type)
{
    return QString::fromLatin1(rowOf(type).word);
}

QString baitTypeTitleWord(BaitType type)
{
    // The label's untranslated source: the evidence was first written with it.
    return QString::fromLatin1(rowOf(type).label);
}

QString baitTypeLabel(BaitType type)
{
    return QCoreApplication::translate("BaitType", rowOf(type).label);
}

BaitType baitTypeFromText(QStringView text, bool *ok)
{
    const QStringView wanted = text.trimmed();
    for (const BaitTypeRow &row : kBaitTypes) {
        for (const char *spelling : row.spellings) {
            if (spelling && wanted.compare(QLatin1String(spelling), Qt::CaseInsensitive) == 0) {
                if (ok)
                    *ok = true;
                return row.value;
            }
        }
    }
    if (ok)
        *ok = false;
    return BaitType::Boilie;
}

bool baitTypeNamedIn(const QStringList &texts, BaitType type)
{
    return std::any_of(texts.cbegin(), texts.cend(), [type](const QString &text) {
        bool recognised = false;
        return baitTypeFromText(text, &recognised) == type && recognised;
    });
}

BaitType baitTypeFromRecipeName(QStringView name, bool *ok)
{
    for (const BaitTypeRow &row : kBaitTypes) {
        if (!row.markedByName)
            continue;
        for (const char *spelling : row.spellings) {
            if (spelling && name.contains(QLatin1String(spelling), Qt::CaseInsensitive)) {
                if (ok)
                    *ok = true;
                return row.value;
            }
        }
    }
    if (ok)
        *ok = false;
    return BaitType::Boilie;
}
