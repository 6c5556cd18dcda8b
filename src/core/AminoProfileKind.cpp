#include "core/AminoProfileKind.h"

#include "core/NamedEnumTable.h"

namespace {

constexpr NamedEnum<AminoProfileKind> kAminoProfileKinds[] = {
    {AminoProfileKind::Unknown, "unknown"},
    {AminoProfileKind::IntactProtein, "intact_protein"},
    {AminoProfileKind::HydrolysateEstimate, "hydrolysate_estimate"},
    {AminoProfileKind::FreeAminoCompound, "free_amino_compound"},
};

} // namespace

QString aminoProfileKindWord(AminoProfileKind kind)
{
    return enumNameOf(kAminoProfileKinds, kind, "unknown");
}

AminoProfileKind aminoProfileKindFromWord(QStringView word, bool *ok)
{
    // Lower-cased as the catalog readers always have, rather than folded, so
    // that exactly the texts they read as a kind still do.
    return enumValueOf(kAminoProfileKinds, word.trimmed().toString().toLower(), AminoProfileKind::Unknown, ok,
                       EnumWordMatch::Exact);
}
