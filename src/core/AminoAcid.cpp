/*
 * Converts amino acids to text keys and back through one table, and defines which amino values
 * count as known.
 */
#include "core/AminoAcid.h"

namespace {

// Must follow the AminoAcid order, since the position serves as the enum value in both directions.
const char *const kKeys[kAminoAcidCount] = {
    "lysine",     "methionine", "cysteine", "threonine",     "tryptophan", "arginine",
    "leucine",    "isoleucine", "valine",   "phenylalanine", "tyrosine",   "histidine",
};

} // namespace

AminoProfile unknownAminoProfile()
{
    AminoProfile profile;
    profile.fill(-1.0);
    return profile;
}

QString aminoAcidKey(AminoAcid acid)
{
    const int index = aminoAcidIndex(acid);
    if (index < 0 || index >= kAminoAcidCount)
        return {};
    return QString::fromLatin1(kKeys[index]);
}

AminoAcid aminoAcidFromKey(const QString &key, bool *ok)
{
    const QString wanted = key.trimmed().toLower();
    for (int i = 0; i < kAminoAcidCount; ++i) {
        if (wanted == QLatin1String(kKeys[i])) {
            if (ok)
                *ok = true;
            return static_cast<AminoAcid>(i);
        }
    }
    if (ok)
        *ok = false;
    return AminoAcid::Lysine;
}

bool isAminoValuePresent(double value)
{
    // Both the unknown mark -1 and a plain 0 count as absent, as does NaN.
    return value >= 0.0 && value > 1e-12;
}
