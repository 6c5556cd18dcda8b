#pragma once

#include <QList>
#include <QString>

/**
 * Texts the production analyses make once per record or finding, thousands
 * of times over a long log, made the way Qt makes them without its general
 * formatter each time. Both give exactly what their Qt counterpart gives.
 */

/**
 * `QString::number(value, 'f', decimals)`: for a positive value below 10^15
 * with at most six decimals the exact value rounded, an exact tie away from
 * zero as Qt rounds it (0.25 gives "0.3"); anything else is Qt's own.
 */
QString productionFixedText(double value, int decimals);

/**
 * A translated text with the places %1, %2 and %3, split at them once, so
 * that filling it is joining its pieces. A translation may order and repeat
 * the places as it likes; one that uses other places (%L1, %4, %12) is filled
 * by `QString::arg`, with the same result.
 */
class ProductionThreePlaceText
{
public:
    explicit ProductionThreePlaceText(const QString &text);

    /** `text.arg(first, second, third)`. */
    QString fill(const QString &first, const QString &second, const QString &third) const;

private:
    QString m_text;
    bool m_split = false;
    /** The text before each place, and which argument (0–2) goes there. */
    QList<QString> m_pieces;
    QList<int> m_places;
    QString m_tail;
};
