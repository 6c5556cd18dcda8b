#pragma once

#include <QString>
#include <QStringView>

/**
 * What kind of protein material an amino profile describes. The program carries
 * the kind as this value only; the words files hold for it are read and written
 * by the two functions below, at the catalog file, the classified catalog CSV and
 * the reference fingerprint, whose text must not change under stored fingerprints.
 */
enum class AminoProfileKind : int {
    Unknown = 0,
    IntactProtein = 1,
    HydrolysateEstimate = 2,
    FreeAminoCompound = 3,
};

/** The stored word: "intact_protein", "hydrolysate_estimate", "free_amino_compound" or "unknown". */
QString aminoProfileKindWord(AminoProfileKind kind);

/**
 * The kind a stored word spells, trimmed and in any letter case; there are no
 * other spellings. Any other word, and an empty one, reads as Unknown with `*ok`
 * (when given) false; "unknown" itself is a word the table knows.
 */
AminoProfileKind aminoProfileKindFromWord(QStringView word, bool *ok = nullptr);
