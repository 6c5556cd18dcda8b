#pragma once

#include <QString>

/** One metric row of the A/B insight delta of two recipe versions. */
struct RecipeInsightDeltaRow
{
    QString rowKey;
    QString label;
    double valueA = 0.0;
    double valueB = 0.0;
    /** valueB minus valueA. */
    double difference = 0.0;
    /** "currency", "pp", "text", "g/kg", "ml/kg" or empty. */
    QString unitCode;
    int decimals = 0;
    /** Display overrides; empty when the number is to be written. */
    QString textA;
    QString textB;
    QString textDelta;
};
