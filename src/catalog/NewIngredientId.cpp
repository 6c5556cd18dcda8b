/*
 * Builds ids for new ingredients from their names in stages and makes them unique within a
 * catalog. The name is first tried as it is, then transliterated, then accepted with digits alone,
 * and at last replaced by a hash. The resulting base is compared with the normalised ids of the
 * other rows, and a counter is appended while it is taken. Nothing is remembered between calls but
 * the spelling table, so the caller must add the new row before asking for the next id.
 */
#include "NewIngredientId.h"

#include "core/IngredientFieldRules.h"

#include <QCryptographicHash>
#include <QHash>
#include <QSet>

namespace {

bool hasLatinLetter(const QString &id)
{
    for (const QChar c : id) {
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            return true;
    }
    return false;
}

bool hasLetterOrDigit(const QString &id)
{
    for (const QChar c : id) {
        if (c != QLatin1Char('_'))
            return true;
    }
    return false;
}

const QHash<QChar, QString> &latinSpellings()
{
    static const QHash<QChar, QString> table = [] {
        QHash<QChar, QString> t;
        const auto add = [&t](const char16_t *letters, std::initializer_list<const char *> spellings) {
            // Letter n is paired with spelling n, so both lists need the same length and order; an
            // empty spelling makes its letter vanish.
            const QString from = QString::fromUtf16(letters);
            int i = 0;
            for (const char *spelling : spellings)
                t.insert(from.at(i++), QString::fromLatin1(spelling));
        };
        // Letters that have no decomposition into a base letter and a mark.
        add(u"ßæœøłđðþı", {"ss", "ae", "oe", "o", "l", "d", "d", "th", "i"});
        add(u"абвгдежзийклмнопрстуфхцчшщъыьэюяёєіїґђјљњћџ",
            {"a", "b", "v", "g", "d", "e", "zh", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s", "t", "u", "f",
             "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya", "e", "ye", "i", "yi", "g", "dj", "j", "lj",
             "nj", "c", "dz"});
        add(u"αβγδεζηθικλμνξοπρσςτυφχψω",
            {"a", "v", "g", "d", "e", "z", "i", "th", "i", "k", "l", "m", "n", "x", "o", "p", "r", "s", "s", "t", "y",
             "f", "ch", "ps", "o"});
        return t;
    }();
    return table;
}

} // namespace

QString transliterateToLatin(const QString &name)
{
    // Lower-casing comes first because the table has only small letters. The decomposition splits
    // "è" into "e" and a mark, and the loop drops the mark.
    const QString decomposed = name.toLower().normalized(QString::NormalizationForm_KD);
    const QHash<QChar, QString> &table = latinSpellings();
    QString latin;
    latin.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() == QChar::Mark_NonSpacing)
            continue;
        const auto it = table.constFind(c);
        if (it != table.constEnd())
            latin += it.value();
        else
            latin += c;
    }
    return latin;
}

QString ingredientIdBaseForName(const QString &name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return {};
    const QString plain = ingredientIdFromName(trimmed);
    if (hasLatinLetter(plain))
        return plain;
    const QString transliterated = ingredientIdFromName(transliterateToLatin(trimmed));
    // "Рыба 20" keeps only its digits as it is; asking for a letter first lets "ryba_20" win over
    // that bare number.
    if (hasLatinLetter(transliterated))
        return transliterated;
    if (hasLetterOrDigit(plain))
        return plain;
    // Scripts without a Latin spelling here still need a stable, readable-enough id.
    const QByteArray hash = QCryptographicHash::hash(trimmed.toUtf8(), QCryptographicHash::Sha1).toHex();
    // Eight hex digits are 32 bits, so two names may share an id; the counter in
    // uniqueIngredientId() settles that within a catalog.
    return QStringLiteral("ingredient_") + QString::fromLatin1(hash.left(8));
}

QString uniqueIngredientId(const QString &name, const IngredientCatalog &catalog, const QString &ownId)
{
    const QString base = ingredientIdBaseForName(name);
    if (base.isEmpty())
        return {};
    const QString own = ingredientRowKey(ownId);
    QSet<QString> taken;
    taken.reserve(catalog.size());
    for (const Ingredient &row : catalog) {
        const QString key = ingredientRowKey(row.id);
        if (!key.isEmpty() && key != own)
            taken.insert(key);
    }
    if (!taken.contains(base))
        return base;
    // With "corn" and "corn_2" taken this returns "corn_3"; a gap is reused, and the loop ends
    // because the set is finite.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1_%2").arg(base).arg(n);
        if (!taken.contains(candidate))
            return candidate;
    }
}
