#pragma once

#include <QString>
#include <QStringList>

struct ObservationValue;
struct ProductionRecord;

/**
 * The read-only evidence of one production run as plain text: its identity,
 * the frozen recipe evidence, each observation with its source and
 * availability, the recorded suppliers and lots, and the key outcomes still
 * missing. Texts are translated in the context "ProductionObservation".
 */
QString productionEvidenceText(const ProductionRecord &record);

/**
 * Appends the lines of one value: "<label>: <value unit>" (or "(unavailable)"),
 * then its source, availability, recording time and whether it is editable.
 * A cell without a value whose availability is Unavailable adds nothing.
 */
void appendObservationValueLines(QStringList &lines, const QString &label, const ObservationValue &cell,
                                 bool editable);
