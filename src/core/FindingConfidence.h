#pragma once

#include <QMap>
#include <QString>
#include <QVariant>

/**
 * How far the producer of a finding trusts it. Shared by the limiting-factor
 * findings, the explanation findings and the synergy entries that feed them.
 */
struct FindingConfidence
{
    /** What the value rests on; 1 means a data-coverage fraction. */
    int basis = 0;
    /** Confidence from 0 to 1; meaningful only with `hasValue`. */
    double value01 = 0.0;
    bool hasValue = false;
    /** Identifier-like label, such as "data_record". */
    QString label;
    /** Identifier-like origin, such as "ingredient_synergy". */
    QString origin;
    /** Further data handed on with the confidence. */
    QMap<QString, QVariant> details;
};
