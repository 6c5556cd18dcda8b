/*
 * Builds single findings, filters out blank ones, and supplies the ranks and summary wording for a
 * list of them. A finding is filled in first and then offered to the append step, which alone
 * decides whether it enters the list. The ranking helpers turn raw codes into small integers and
 * tolerate unknown values. Nothing here sorts, counts or merges repeats; the summary relies on the
 * totals it is given.
 */
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"

#include <QCoreApplication>

#include <algorithm>

RecipeDiagnosticFinding makeRecipeDiagnosticFinding(qint32 severity, qint32 kind, const QString &key,
                                                    const QString &title, const QString &text,
                                                    const QString &advice, qint32 source, const QString &category,
                                                    qint32 order, double weight)
{
    RecipeDiagnosticFinding finding;
    finding.severity = severity;
    finding.kind = kind;
    finding.key = key;
    finding.title = title;
    finding.text = text;
    finding.advice = advice;
    finding.source = source;
    finding.category = category;
    finding.order = order;
    finding.weight = std::clamp(weight, 0.0, 1.0);
    return finding;
}

void appendFinding(QList<RecipeDiagnosticFinding> &findings, const RecipeDiagnosticFinding &finding)
{
    if (finding.text.trimmed().isEmpty() && finding.title.trimmed().isEmpty())
        return;
    findings.append(finding);
}

int findingKindRank(qint32 kind)
{
    // Indexed by kind, so the position matters: kind 9 (Version) gets rank 1 and kind 1
    // (Structure) gets rank 4. A new kind needs an entry here and a higher bound below, or it
    // falls to 99.
    static constexpr int ranks[] = {3, 4, 5, 9, 7, 10, 8, 6, 0, 1, 2, 11};
    return kind >= 0 && kind <= 11 ? ranks[kind] : 99;
}

int severityClass(qint32 severity)
{
    // Negative values also become 3, so an unknown severity counts as least urgent.
    return severity >= 0 && severity <= 2 ? severity : 3;
}

QString severityCountText(int count, const char *singular, const char *plural)
{
    // Lookup succeeds only if callers mark both words for translation in this same context. Zero
    // takes the plural.
    const QString word = QCoreApplication::translate("RecipeWarningEngine", count == 1 ? singular : plural);
    return QCoreApplication::translate("RecipeWarningEngine", "%1 %2").arg(count).arg(word);
}

QString warningSummaryText(int criticalCount, int warningCount, int noteCount, int okCount)
{
    // The most urgent non-empty level decides the line: 2 critical, 1 warning and 4 notes give "2
    // critical · 1 warning", without the notes.
    if (criticalCount > 0) {
        QStringList parts{severityCountText(criticalCount, QT_TRANSLATE_NOOP("RecipeWarningEngine", "critical"),
                                            QT_TRANSLATE_NOOP("RecipeWarningEngine", "critical"))};
        if (warningCount > 0)
            parts << severityCountText(warningCount, QT_TRANSLATE_NOOP("RecipeWarningEngine", "warning"),
                                       QT_TRANSLATE_NOOP("RecipeWarningEngine", "warnings"));
        return parts.join(QStringLiteral(" \u00B7 "));
    }
    if (warningCount > 0)
        return severityCountText(warningCount, QT_TRANSLATE_NOOP("RecipeWarningEngine", "warning"),
                                 QT_TRANSLATE_NOOP("RecipeWarningEngine", "warnings"));
    if (noteCount > 0)
        return severityCountText(noteCount, QT_TRANSLATE_NOOP("RecipeWarningEngine", "note"),
                                 QT_TRANSLATE_NOOP("RecipeWarningEngine", "notes"));
    return okCount > 0 ? QCoreApplication::translate("RecipeWarningEngine", "No urgent issues")
                       : QCoreApplication::translate("RecipeWarningEngine", "No warnings");
}
