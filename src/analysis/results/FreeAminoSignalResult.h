#pragma once

#include <QString>
#include <QStringList>

/**
 * The free amino and peptide leakage potential of a recipe, 0..1, with the
 * amounts behind it. A fresh record is "not detected" with everything 0/empty.
 */
struct FreeAminoSignalResult
{
    bool detected = false;
    double signal = 0.0;
    double peptideScore = 0.0;
    double freeScore = 0.0;
    /** Grams per kilogram of dry hydrolysate contributors. */
    double hydrolysateGrams = 0.0;
    /** Millilitres per kilogram of liquid hydrolysate contributors. */
    double liquidHydrolysateMl = 0.0;
    qint32 liquidHydrolysateCount = 0;
    double freeAminoGrams = 0.0;
    double solublePeptideGrams = 0.0;
    qint32 hydrolysateCount = 0;
    qint32 freeAminoCount = 0;
    qint32 solublePeptideCount = 0;
    QString intensityLabel;
    QString note;
    /** At most four display lines. */
    QStringList topContributors;
};
