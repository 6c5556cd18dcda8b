/*
 * Turns the outcome of a workspace load or autosave into one line of space-separated "key=value"
 * parts behind a bracketed tag. Building the text is kept apart from writing it: the format
 * functions return strings, and `logRecipeIngredientIndexRecovery` alone sends one to the storage
 * log.
 */
#include "storage/RecipeWorkspaceLog.h"

#include "analysis/catalogprep/RecipeLineIdentity.h"
#include "storage/StorageLog.h"

#include <QStringList>

QString formatRecipeIngredientIndexRecovery(const QString &context,
                                            const RecipeIngredientIndexRecoveryStats &stats)
{
    // An empty text is the signal for "nothing to report" that the logging function tests for.
    if (stats.total() <= 0)
        return {};
    const QStringList parts = {
        QStringLiteral("[RECIPE_INGREDIENT_INDEX_RECOVERY]"),
        context,
        QStringLiteral("repairedByStableId=") + QString::number(stats.repairedByStableId),
        QStringLiteral("staleIndexIgnored=") + QString::number(stats.staleIndexIgnored),
        QStringLiteral("indexIdentityMismatch=") + QString::number(stats.indexIdentityMismatch),
        QStringLiteral("unresolvedPreserved=") + QString::number(stats.unresolvedPreserved),
        QStringLiteral("outOfRangeCleared=") + QString::number(stats.outOfRangeCleared),
    };
    return parts.join(QLatin1Char(' '));
}

void logRecipeIngredientIndexRecovery(const QString &context,
                                      const RecipeIngredientIndexRecoveryStats &stats)
{
    const QString line = formatRecipeIngredientIndexRecovery(context, stats);
    // Without `noquote()` the stream would wrap the string in quotation marks and escape
    // characters in it.
    if (!line.isEmpty())
        qCInfo(lcStorage).noquote() << line;
}

// Returns the text without logging it. The path goes in unquoted, so one with spaces spreads over
// several space-separated parts.
QString formatRecipeAutosaveDebugLine(bool saved, const QString &path, int families, int rewritten)
{
    const QStringList parts = {
        QStringLiteral("[RECIPE_AUTOSAVE_BACKUP]"),
        saved ? QStringLiteral("saved") : QStringLiteral("save_failed"),
        QStringLiteral("path=") + path,
        QStringLiteral("families=") + QString::number(families),
        QStringLiteral("rewritten=") + QString::number(rewritten),
    };
    return parts.join(QLatin1Char(' '));
}
