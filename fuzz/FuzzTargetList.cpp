/*
 * Compares three sources of target names: the listed words, the table of entry points and the seed
 * folders. It collects each mismatch instead of stopping at the first, so one run shows them all.
 */
#include "FuzzTargets.h"

#include "FuzzTargetListWords.h"

#include <QSet>

QStringList listedFuzzTargetNames()
{
    return QString::fromLatin1(kFuzzTargetListWords).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

QStringList fuzzTargetMismatches(const QStringList &listed, const QDir &corpus)
{
    QStringList mismatches;
    QSet<QString> names;
    for (const QString &name : listed) {
        if (names.contains(name)) {
            mismatches << QStringLiteral("%1 is listed twice").arg(name);
            // Skipping the repeat keeps its other faults from being reported twice: a name listed
            // two times without seeds gives one duplicate message and one about seeds.
            continue;
        }
        names.insert(name);
        if (!findFuzzTarget(name))
            mismatches << QStringLiteral("%1 is listed but has no entry point").arg(name);
        if (QDir(corpus.filePath(name)).entryList(QDir::Files).isEmpty())
            mismatches << QStringLiteral("%1 has no seeds in %2").arg(name, corpus.filePath(name));
    }
    for (const FuzzTarget &target : fuzzTargets()) {
        const QString name = QLatin1String(target.name);
        if (!names.contains(name))
            mismatches << QStringLiteral("%1 has an entry point but is not listed").arg(name);
    }
    for (const QString &folder : corpus.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!names.contains(folder))
            mismatches << QStringLiteral("the folder %1 names no listed target").arg(corpus.filePath(folder));
    }
    return mismatches;
}
