#pragma once

#include <QList>
#include <QString>

struct ProductionProcessObservations;

/** One finding of a check: the JSON key of the field, a translated message, and whether it blocks a save. */
struct FieldValidationIssue
{
    QString field;
    QString message;
    bool isError = false;
};

/** Doubtful cells of stored observations, summed by the data health check. */
struct ObservationHealthCounts
{
    int nonFiniteCount = 0;
    int negativeCount = 0;
    int percentOutOfRangeCount = 0;
    int measuredButDerivedCount = 0;
    int missingUnitCount = 0;
};

/**
 * Checks observations before they are saved, in a fixed order: finite and
 * non-negative amounts, percentages within 0–100, drying end not before its
 * start, masses against `supportedInputMassKg` (skipped when that is 0 or
 * less) and repeated lot assignments. Messages are translated in the context
 * "ProductionObservation".
 */
QList<FieldValidationIssue> validateProductionObservations(const ProductionProcessObservations &observations,
                                                           double supportedInputMassKg);

/** True when any issue is an error (warnings alone never block). */
bool hasValidationErrors(const QList<FieldValidationIssue> &issues);

/** Counts non-finite, negative, out-of-range, mislabelled and unit-less cells. */
ObservationHealthCounts countObservationHealth(const ProductionProcessObservations &observations);
