/*
 * Builds the texts that name a batch from its recipe, version, time and id. The small functions
 * each make one part and both `batchDisplayName` overloads hand their parts to `named`, which
 * alone decides on separators and on what is left out.
 */
#include "core/production/BatchName.h"

#include "core/DisplayDate.h"
#include "core/Vocabulary.h"
#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"

#include <QCoreApplication>
#include <QDateTime>

namespace {

struct BatchNameText
{
    Q_DECLARE_TR_FUNCTIONS(BatchName)
};

QString named(const QString &recipe, const QString &time, const QString &batchId)
{
    if (recipe.isEmpty() && time.isEmpty())
        return batchId;
    // With one part empty, joining the two gives the other part without a comma. Where both exist,
    // the two-argument `arg` fills both places in one pass, so a "%2" inside a recipe name stays
    // as typed.
    const QString what = recipe.isEmpty() || time.isEmpty()
                             ? recipe + time
                             : BatchNameText::tr("%1, %2", "a batch: its recipe, the time of its commit").arg(recipe, time);
    return batchId.isEmpty() ? what : BatchNameText::tr("%1 (%2)", "a batch named, then its id").arg(what, batchId);
}

} // namespace

QString batchVersionLabel(const BatchRecord &batch)
{
    // The first source that holds something wins: text "2b" with recipe version 3 gives " (v2b)".
    // Numbers below 1 count as none.
    const QString text = batch.versionNumber.trimmed();
    if (!text.isEmpty())
        return QStringLiteral(" (v%1)").arg(text);
    if (batch.recipeVersion >= 1)
        return QStringLiteral(" (v%1)").arg(batch.recipeVersion);
    if (batch.versionId >= 1)
        return QStringLiteral(" (v%1)").arg(batch.versionId);
    return QString();
}

QDateTime batchTime(const BatchRecord &batch)
{
    return batch.timestampUtc.isEmpty() ? QDateTime() : QDateTime::fromString(batch.timestampUtc, Qt::ISODate);
}

QString batchRecipeText(const BatchRecord &batch)
{
    return builtInShowcaseText(batch.recipeName) + batchVersionLabel(batch);
}

QString batchTimeText(const BatchRecord &batch)
{
    if (batch.timestampUtc.isEmpty())
        return QStringLiteral("-");
    return displayDateTime(batchTime(batch));
}

QString batchDisplayName(const BatchRecord &batch)
{
    // `batchTimeText` gives "-" for a missing time, which `named` would take for a real part, so
    // the empty case is handled here.
    const QString time = batch.timestampUtc.isEmpty() ? QString() : batchTimeText(batch);
    // A batch with a version but no recipe name yields " (v3)"; trimming drops the leading space.
    return named(batchRecipeText(batch).trimmed(), time, batch.batchId.trimmed());
}

QString batchDisplayName(const ProductionRecord &record)
{
    QString recipe = builtInShowcaseText(record.recipeName).trimmed();
    // Unlike the overload above, a version without a recipe name is dropped, so it never stands
    // alone as "(v3)".
    if (!recipe.isEmpty() && record.recipeVersion >= 1)
        recipe += QStringLiteral(" (v%1)").arg(record.recipeVersion);
    const QString time = displayDateTime(record.producedAtUtc);
    return named(recipe, time, record.batchId.trimmed());
}
