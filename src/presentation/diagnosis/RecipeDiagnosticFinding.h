#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** How urgent a finding is; a lower value is more severe. */
namespace RecipeFindingSeverity {
enum : qint32 {
    Critical = 0,
    Warning = 1,
    Note = 2,
    Ok = 3,
};
}

/** What a finding is about; the second sort key through `findingKindRank`. */
namespace RecipeFindingKind {
enum : qint32 {
    Structure = 1,
    Moisture = 2,
    Amino = 4,
    Cost = 6,
    Inventory = 7,
    Version = 9,
    General = 10,
    Usage = 11,
};
}

/** Where a finding came from; carried along, never read back. */
namespace RecipeFindingSource {
enum : qint32 {
    SourceAnalysis = 1,
    SourceAmino = 2,
    SourceInventory = 5,
    SourceVersion = 6,
    SourceCost = 7,
    SourceData = 9,
};
}

/** One warning, caution or note about the recipe being edited. Rebuilt after every analysis. */
struct RecipeDiagnosticFinding
{
    qint32 severity = RecipeFindingSeverity::Note;
    qint32 kind = RecipeFindingKind::General;
    /** Dotted lower-case identity ("data.broken_lines", "insight.warning.3"); merges repeats. */
    QString key;
    QString title;
    QString text;
    QString advice;
    qint32 source = RecipeFindingSource::SourceData;
    QString category;
    /** Importance 0..1. */
    double weight = 1.0;
    QStringList drivers;
    qint32 order = 1000;
    /** The finished-bait problem code the finding was made from, else empty. */
    QString problemCode;
    double currentValue = 0.0;
    bool hasCurrentValue = false;
    double targetMin = 0.0;
    /** 0 with a positive `targetMin` means "targetMin or higher". */
    double targetMax = 0.0;
    bool hasTarget = false;
    double excess = 0.0;
    bool hasExcess = false;
    /** May hold several lines separated by line feeds. */
    QString detail;
    QString currentValueText;
    QString targetText;
};

/** A recipe's findings, sorted and without repeats, with their counts and summary line. */
struct RecipeWarningList
{
    bool valid = false;
    QList<RecipeDiagnosticFinding> findings;
    qint32 criticalCount = 0;
    qint32 warningCount = 0;
    qint32 noteCount = 0;
    qint32 okCount = 0;
    QString summary;
};

/** A finding with these fields set (weight clamped to 0..1) and all others at their defaults. */
RecipeDiagnosticFinding makeRecipeDiagnosticFinding(qint32 severity, qint32 kind, const QString &key,
                                                    const QString &title, const QString &text,
                                                    const QString &advice, qint32 source, const QString &category,
                                                    qint32 order, double weight);

/** Appends `finding` unless both its title and its text are blank. */
void appendFinding(QList<RecipeDiagnosticFinding> &findings, const RecipeDiagnosticFinding &finding);

/** Sort rank of a kind within one severity class; 99 for unknown kinds. */
int findingKindRank(qint32 kind);

/** 0, 1 or 2 for those severities, 3 for every other value. */
int severityClass(qint32 severity);

/** "%1 %2" with `count` and the singular word when it is exactly 1, else the plural (both translated). */
QString severityCountText(int count, const char *singular, const char *plural);

/** The one-line summary of the four counts ("2 critical · 1 warning", "No warnings"). */
QString warningSummaryText(int criticalCount, int warningCount, int noteCount, int okCount);
