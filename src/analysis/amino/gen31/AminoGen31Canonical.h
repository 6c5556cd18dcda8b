#pragma once

// The canonical evidence text of a line record: everything that identifies the
// kind of evidence of a recipe line, independent of the amount and of where the
// line stands. Records with equal texts are merged; the ordering key makes the
// visit order of records independent of the order of the recipe lines. All text
// comparisons are by case-sensitive UTF-16 code units.

#include "analysis/amino/gen31/AminoGen31Evidence.h"

#include <QList>
#include <QString>

namespace AminoGen31 {

/** Methodology id written into every canonical evidence text. */
inline constexpr const char *kEvidenceCanonicalMethodology = "amino_hybrid_core_gen31_4.12a_evidence_canonical_v2";

/**
 * A number in the canonical form: fixed notation with six decimals and a point
 * ("-2.500000"), "0.000000" for either zero, "nonfinite" for infinities and NaN.
 */
QString canonicalNumber(double value);

/**
 * The 107 items of the record joined with "|": header, the methodology id, five
 * items per acid and three per group. Amounts are not part of it; texts are
 * written as they are, without escaping.
 */
QString canonicalEvidenceText(const LineEvidence &record);

/** The canonical text, then the canonical numbers of `gramsPerKg` and `proteinMassGPerKg`. */
QString evidenceOrderKey(const LineEvidence &record);

/**
 * One record per distinct canonical text, in ascending text order. A merged
 * record keeps every field of the first input record with that text; its grams
 * and protein mass are the sums in input order.
 */
QList<LineEvidence> mergeEquivalentEvidence(const QList<LineEvidence> &records);

/**
 * Orders the positions in `order` (filled by the caller, usually 0..n-1) by the
 * ordering key of the record each points to, equal keys by ascending position.
 * Positions must be valid indexes of `records`.
 */
void sortEvidenceIndices(QList<int> &order, const QList<LineEvidence> &records);

} // namespace AminoGen31
