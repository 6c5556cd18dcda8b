#pragma once

#include "presentation/diagnosis/RecipeDiagnosticFinding.h"

#include <QList>
#include <QString>
#include <QStringList>

/** One point of the critical points panel, copied from its finding. */
struct RecipeCriticalPointPresentation
{
    /** The finding's key; else trimmed title "|" trimmed text. */
    QString id;
    /** 0 critical point, 1 warning, 2 note. */
    qint32 severity = 2;
    QString title;
    QString message;
    QString metricLabel;
    QString findingKey;
    QString tooltip;
    double weight = 1.0;
    /** "Moisture / Drying" for moisture and drying findings. */
    QString groupTitle;
    QString problemCode;
    double currentValue = 0.0;
    bool hasCurrentValue = false;
    double targetMin = 0.0;
    double targetMax = 0.0;
    bool hasTarget = false;
    double excess = 0.0;
    bool hasExcess = false;
    QString detail;
    QString currentValueText;
    QString targetText;
    /** The recommended action, or the advisor's status once a background job rewrote it. */
    QString advice;
    QStringList drivers;

    friend bool operator==(const RecipeCriticalPointPresentation &, const RecipeCriticalPointPresentation &) = default;
};

/** What the critical points panel shows: at most two critical points and three warnings. */
struct RecipeCriticalPointsPresentation
{
    QList<RecipeCriticalPointPresentation> items;
    /** True exactly when `items` is empty after a build. */
    bool allClear = false;
    QString emptyTitle;
    QString emptyText;

    friend bool operator==(const RecipeCriticalPointsPresentation &, const RecipeCriticalPointsPresentation &) = default;
};

/**
 * The points of `list`: sorted by severity, weight, order and key, repeats and
 * same-label-same-advice pairs dropped, at most two critical points and three
 * warnings, notes only when there is neither. Texts in context "RecipeDiagnosis".
 */
RecipeCriticalPointsPresentation buildCriticalPointsPresentation(const RecipeWarningList &list);

/** "Hardness", "Leakage" … from the finding's key and title; empty when nothing matches. */
QString criticalPointMetricLabel(const RecipeDiagnosticFinding &finding);

/** At most the first two sentences of `text`, without label and data lines. */
QString summarizeFindingText(const QString &text);
