/*
 * Turns arbitrary typed text into a file name with a cleaned base and a required suffix, and finds
 * a free path for such a name. normalize drives the cleaning: it cuts off folder parts, splits off
 * the extension, runs sanitizeBaseName on the base and leaves the ending to withRequiredSuffix.
 * uniquePath is a separate, later step that takes the file name as given, so a caller normalizes
 * first. The name rules work on text alone; uniquePath is the step that looks at the disk.
 */
#include "ManagedFileName.h"

#include "platform/Clock.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

QString fileNamePart(const QString &name)
{
    // Both separators count on every platform. With neither present both searches give -1, so
    // mid(0) returns the whole name.
    const qsizetype cut = std::max(name.lastIndexOf(QLatin1Char('/')),
                                   name.lastIndexOf(QLatin1Char('\\')));
    return name.mid(cut + 1);
}

QString lastSuffix(const QString &name)
{
    // Both "report" and "report." give an empty suffix, which callers read as "no extension".
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

QString withoutLastSuffix(const QString &name)
{
    // ".csv" gives an empty base here, which normalize later turns into the default base.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

bool sameSuffix(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

QString bareSuffix(const QString &suffix)
{
    // " .csv " and "csv" both become "csv"; one leading dot is removed, no more.
    QString bare = suffix.trimmed();
    if (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    return bare;
}

const QStringList &reservedDeviceNames()
{
    // Built once, on first use, and shared afterwards: four fixed names plus nine COM and nine LPT
    // names, 22 in all.
    static const QStringList names = [] {
        QStringList list = {QStringLiteral("CON"), QStringLiteral("PRN"), QStringLiteral("AUX"),
                            QStringLiteral("NUL")};
        for (int i = 1; i <= 9; ++i) {
            list.append(QStringLiteral("COM%1").arg(i));
            list.append(QStringLiteral("LPT%1").arg(i));
        }
        return list;
    }();
    return names;
}

} // namespace

QString ManagedFileName::normalize(const QString &name, const QString &requiredSuffix,
                                   const QString &defaultBase)
{
    // A name that ends in a separator has nothing after it, so the whole text is kept and its
    // separators become "_": "a/b/" ends up with the base "a_b_".
    QString kept = fileNamePart(name);
    if (kept.isEmpty())
        kept = name;

    const QString required = bareSuffix(requiredSuffix);
    QString base = kept;
    QString extension;
    if (!lastSuffix(kept).isEmpty()) {
        base = withoutLastSuffix(kept);
        extension = lastSuffix(kept);
        // "report.csv.csv" keeps one "csv".
        while (!lastSuffix(base).isEmpty() && sameSuffix(lastSuffix(base), required))
            base = withoutLastSuffix(base);
    }

    // ".." is replaced because ManagedFileService::resolveExportPath refuses a name that contains
    // it: "a..b" becomes "a_b". The second pass applies the base name rules to the text as the
    // replacement left it.
    base = sanitizeBaseName(base, defaultBase);
    base.replace(QStringLiteral(".."), QStringLiteral("_"));
    base = sanitizeBaseName(base, defaultBase);

    // An extension other than the required one is dropped here: "report.txt" with "csv" goes on as
    // "report" and comes back as "report.csv".
    const QString candidate = (!extension.isEmpty() && sameSuffix(extension, required))
                                  ? base + QLatin1Char('.') + extension
                                  : base;
    return withRequiredSuffix(candidate, requiredSuffix);
}

QString ManagedFileName::withRequiredSuffix(const QString &candidate, const QString &requiredSuffix)
{
    const QString required = bareSuffix(requiredSuffix);
    if (required.isEmpty())
        return candidate;

    QString name = candidate.trimmed();
    if (name.isEmpty())
        name = QStringLiteral("file");

    // One required suffix comes off first, so that a second one below it shows: "a.csv.csv" is now
    // "a.csv" and is handled by the next branch.
    if (name.endsWith(QLatin1Char('.') + required, Qt::CaseInsensitive)
        && sameSuffix(lastSuffix(name), required))
        name = withoutLastSuffix(name);

    if (sameSuffix(lastSuffix(name), required)) {
        QString stem = withoutLastSuffix(name);
        if (sameSuffix(lastSuffix(stem), required))
            stem = withoutLastSuffix(stem);
        return stem + QLatin1Char('.') + lastSuffix(name);
    }

    // Dropping a foreign extension can uncover the required one: "report.csv.txt" becomes
    // "report.csv", which the check below returns without adding a second "csv".
    if (!lastSuffix(name).isEmpty())
        name = withoutLastSuffix(name);

    if (sameSuffix(lastSuffix(name), required))
        return withoutLastSuffix(name) + QLatin1Char('.') + lastSuffix(name);
    return name + QLatin1Char('.') + required.toLower();
}

QString ManagedFileName::sanitizeBaseName(const QString &baseName, const QString &defaultBase)
{
    QString text = baseName;
    text.remove(QChar(u'\0'));
    static const QString forbidden = QStringLiteral("\\/:*?\"<>|");
    for (QChar &ch : text) {
        if (forbidden.contains(ch))
            ch = QLatin1Char('_');
    }
    // simplified() turns tabs and line breaks into single blanks before the trim, so "q1:\ta/b. "
    // ends as "q1_ a_b".
    text = trimTrailingDotsAndSpaces(text.simplified());

    const auto fallBackAndGuard = [&defaultBase](QString &value) {
        if (value.isEmpty())
            value = defaultBase;
        if (isReservedDeviceName(value))
            value += QLatin1Char('_');
    };
    // Run before the cut, so that a long default put in here is shortened too. It runs again
    // afterwards because cutting and trimming can leave nothing: 120 dots followed by "x" are cut
    // to the dots, which are all trimmed away.
    fallBackAndGuard(text);
    if (text.size() > maxBaseLength)
        text = trimTrailingDotsAndSpaces(text.left(maxBaseLength));
    fallBackAndGuard(text);
    return text;
}

QString ManagedFileName::trimTrailingDotsAndSpaces(const QString &text)
{
    QString result = text;
    // One character goes at a time, so mixed endings are removed as well: "name. ." ends as
    // "name".
    while (!result.isEmpty()
           && (result.endsWith(QLatin1Char('.')) || result.endsWith(QLatin1Char(' '))
               || result.endsWith(QLatin1Char('\t'))))
        result.chop(1);
    return result.trimmed();
}

bool ManagedFileName::isReservedDeviceName(const QString &name)
{
    QString stem = withoutLastSuffix(name);
    if (stem.isEmpty())
        stem = name;
    // The part before the first dot decides, so "con.tar.gz" is reserved. The whole stem is
    // compared, so "COM10" is not.
    stem = stem.section(QLatin1Char('.'), 0, 0).trimmed();
    for (const QString &reserved : reservedDeviceNames()) {
        if (stem.compare(reserved, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString ManagedFileName::uniquePath(const QString &folder, const QString &fileName)
{
    const QString cleanFolder = QDir::cleanPath(folder);
    const QString direct = cleanFolder + QLatin1Char('/') + fileName;
    if (!QFileInfo::exists(direct))
        return direct;

    // The number goes in front of the last suffix: a taken "report.csv" leads to "report (2).csv",
    // and a taken "report" to "report (2)".
    const QString base = withoutLastSuffix(fileName);
    const QString suffix = lastSuffix(fileName).isEmpty() ? QString()
                                                          : QLatin1Char('.') + lastSuffix(fileName);
    // Concatenated rather than arg()-filled, so a "%1" inside a name stays text.
    const auto numbered = [&](qint64 n) {
        return cleanFolder + QLatin1Char('/') + base + QStringLiteral(" (") + QString::number(n)
               + QLatin1Char(')') + suffix;
    };
    for (int n = 2; n <= 9999; ++n) {
        const QString candidate = numbered(n);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    // Ends the search after 9999 instead of probing the disk without limit.
    return numbered(Clock::instance().currentUtc().toMSecsSinceEpoch());
}
