#pragma once

#include <QList>
#include <QString>
#include <QStringList>

/** Severity of a guided balance finding. */
enum class GuidedBalanceSeverity : qint32 {
    Strength = 0,
    Note = 1,
    Warning = 2,
    Critical = 3,
};

/**
 * One finding of the guided balance evaluation of a selection of ingredients.
 * Texts are untranslated source texts of the context "GuidedBalanceEngine".
 */
struct GuidedBalanceFinding
{
    /** Rule id such as "protein_missing"; unique within a result. */
    QString id;
    /** `GuidedBalanceSeverity`, kept as stored. */
    qint32 severity = 0;
    /** The advice family of the id. */
    qint32 adviceKind = 0;
    QString title;
    QString detail;
};

/**
 * The outcome of one guided balance evaluation: the findings with the text
 * lists, domain flags and class counters the review page shows. A plain value.
 */
struct GuidedBalanceResult
{
    bool structureOk = true;
    bool attractionOk = true;
    bool preservationOk = true;
    bool nutritionOk = true;
    bool flavourOk = true;
    QStringList warnings;
    QStringList notes;
    QStringList strengths;
    /** All findings, in the engine's order. */
    QList<GuidedBalanceFinding> findings;
    qint32 selectedCount = 0;
    qint32 proteinCount = 0;
    qint32 binderCount = 0;
    qint32 cerealCount = 0;
    qint32 solubleAttractionCount = 0;
    qint32 liquidFoodCount = 0;
    qint32 flavourCount = 0;
    qint32 oilEnergyCount = 0;
    qint32 preservationCount = 0;
    qint32 hookbaitTechCount = 0;
    qint32 marineCount = 0;
    qint32 milkCount = 0;
    qint32 plantProteinCount = 0;
    qint32 hydrolysedTagCount = 0;
    qint32 solubleTagCount = 0;
    qint32 highOilTagCount = 0;
    qint32 highProteinTagCount = 0;
    qint32 dominantSecondaryCount = 0;
    QString dominantSecondaryCategory;
};
