#pragma once

#include <QString>

#include <array>

/** The twelve amino acids of an ingredient profile, in profile order. */
enum class AminoAcid : int {
    Lysine = 0,
    Methionine,
    Cysteine,
    Threonine,
    Tryptophan,
    Arginine,
    Leucine,
    Isoleucine,
    Valine,
    Phenylalanine,
    Tyrosine,
    Histidine,
};

/** Number of values in an amino-acid profile. */
inline constexpr int kAminoAcidCount = 12;

/** Twelve amino values in `AminoAcid` order; −1 marks an unknown value. */
using AminoProfile = std::array<double, kAminoAcidCount>;

/** A profile with every value unknown (−1). */
AminoProfile unknownAminoProfile();

/**
 * The file key of an amino acid ("lysine" … "histidine"); the same text names
 * the CSV column and the member of the "aminoProfile" object.
 */
QString aminoAcidKey(AminoAcid acid);

/**
 * The amino acid whose key is `key` (compared trimmed and case-insensitively).
 * Sets `*ok` to false and returns Lysine when the key is not one of the twelve.
 */
AminoAcid aminoAcidFromKey(const QString &key, bool *ok = nullptr);

/** Position of `acid` in a profile (0..11). */
constexpr int aminoAcidIndex(AminoAcid acid) { return static_cast<int>(acid); }

/** True when an amino value counts as present: at least 0 and above 1e−12. */
bool isAminoValuePresent(double value);
