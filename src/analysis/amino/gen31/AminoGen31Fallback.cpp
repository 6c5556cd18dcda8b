/*
 * Decides whether one ingredient may fill gaps in its amino profile from another catalog
 * ingredient, and which evidence class the borrowed values get. The checks form a chain of early
 * returns, so their order settles which reason is reported when a source fails several of them.
 * The outcome is built up in one record, and a rejection hands back whatever was filled in by
 * then.
 */
#include "analysis/amino/gen31/AminoGen31Fallback.h"

#include "catalog/IngredientAmino.h"
#include "catalog/IngredientReferenceRules.h"

namespace AminoGen31 {

namespace {

// Works on a copy, so a source id or profile kind entered before the rejection stays in the
// result, while the evidence class keeps its default of Unavailable.
FallbackCheck rejected(FallbackCheck check, FallbackRejection rejection)
{
    check.accepted = false;
    check.rejection = rejection;
    check.rejectionId = fallbackRejectionId(int(rejection));
    return check;
}

bool sameIdIgnoringCase(const QString &a, const QString &b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

QString fallbackRejectionId(int code)
{
    // Indexed by the numeric value of FallbackRejection, so the entries must keep the enum's
    // order. A new entry also needs the upper bound below raised; until then code 11 reads as
    // "None".
    static const char *const ids[] = {
        "None",
        "MissingFallbackSource",
        "SelfReference",
        "ReferenceCycle",
        "UnusableFallbackProfile",
        "QualitativeOnlyFallback",
        "FreeAminoFallbackRejected",
        "LegacyBucketFallbackRejected",
        "ComparableNotConfirmed",
        "AmbiguousIdentity",
        "RecursiveFallbackRejected",
    };
    return QString::fromLatin1(ids[(code >= 1 && code <= 10) ? code : 0]);
}

FallbackCheck checkFallbackSource(const Ingredient &ingredient, const FallbackDeclaration &declaration,
                                  const IngredientCatalog *catalog)
{
    FallbackCheck check;
    // No source is set and the evidence class stays Unavailable on this path, so acceptance alone
    // does not promise values to borrow.
    if (declaration.mode == FallbackMode::None) {
        check.accepted = true;
        check.rejectionId = fallbackRejectionId(0);
        return check;
    }
    const QString sourceId = declaration.sourceIngredientId ? declaration.sourceIngredientId->trimmed() : QString();
    if (sourceId.isEmpty())
        return rejected(check, FallbackRejection::MissingFallbackSource);
    check.sourceIngredientId = sourceId;
    // Decided before the lookup, so that it holds without a catalog as well.
    if (sameIdIgnoringCase(sourceId, ingredient.id))
        return rejected(check, FallbackRejection::SelfReference);

    const Ingredient *source = findIngredientById(catalog, sourceId);
    if (!source)
        return rejected(check, FallbackRejection::MissingFallbackSource);
    // With A borrowing from B and B mapped to A, the loan would lead back to A.
    if (source->hasIdentityMapping && isValidIdentityMapping(source->identityMapping)
        && sameIdIgnoringCase(source->identityMapping.canonicalIngredientId, ingredient.id))
        return rejected(check, FallbackRejection::ReferenceCycle);
    if (source->isSingleAminoAcid())
        return rejected(check, FallbackRejection::FreeAminoFallbackRejected);

    check.sourceProfileKind = aminoProfileKindWord(IngredientAmino::inferProfileKind(*source));
    // The stated kind is one of the four the catalog readers know, none of which
    // says qualitative or bucket: only the notes and the completeness can.
    const QString completeness = source->profileCompleteness.trimmed().toLower();
    const QString notes = (source->aminoSourceNote + QLatin1Char(' ') + source->notes).toLower();

    // Tested before the values are looked at, so a source marked qualitative is turned down even
    // if it carries numbers. The completeness must equal the word, whereas the notes match on a
    // substring.
    if (completeness == QLatin1String("qualitative") || notes.contains(QLatin1String("qualitative"))
        || notes.contains(QLatin1String("no amino distribution")))
        return rejected(check, FallbackRejection::QualitativeOnlyFallback);
    if (notes.contains(QLatin1String("legacy bucket")) || notes.contains(QLatin1String("class estimate")))
        return rejected(check, FallbackRejection::LegacyBucketFallbackRejected);

    if (hasUsableAminoValues(source->aminoProfile)) {
        // Reached only with usable values, so an unconfirmed comparable source without them is
        // reported for its profile instead.
        if (declaration.mode == FallbackMode::Comparable && !declaration.comparableConfirmed)
            return rejected(check, FallbackRejection::ComparableNotConfirmed);
        check.accepted = true;
        check.rejection = FallbackRejection::None;
        check.rejectionId = fallbackRejectionId(0);
        check.evidenceClass = declaration.mode == FallbackMode::Comparable ? EvidenceClass::ComparableReference
                                                                           : EvidenceClass::LiteratureEstimate;
        return check;
    }

    // A source without values of its own would borrow them in turn.
    const bool borrows = (source->hasIdentityMapping && isValidIdentityMapping(source->identityMapping))
        || (source->hasReferenceAssignment && hasActiveReferenceAssignment(*source, catalog)
            && source->referenceAssignment.policy.useAminoProfile);
    // Both outcomes reject and only the reason differs, which keeps loans from chaining through a
    // second ingredient.
    return rejected(check, borrows ? FallbackRejection::RecursiveFallbackRejected
                                   : FallbackRejection::UnusableFallbackProfile);
}

} // namespace AminoGen31
