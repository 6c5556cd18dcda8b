// The amino cell of the catalog table and its tooltip. A custom row may borrow the
// profile of its reference, so this part of IngredientAmino needs the effective
// identity, which itself relies on the profile rules of IngredientAmino.cpp.

#include "IngredientAmino.h"

#include "catalog/EffectiveAnalyticalIdentity.h"
#include "catalog/IngredientReferenceRules.h"
#include "core/Ingredient.h"

namespace {

// Must equal the dash confidenceText returns, since tooltipFor compares against it.
const QString kDash = QStringLiteral("\u2014");

enum class Cell { FreeAmino, Hydro, Profile, None };

// The row's own data is tried first and the reference only when no usable profile is found. A free
// amino compound is settled before usability, so it shows as such even with no values at all.
Cell cellOf(const Ingredient &ingredient, const QList<Ingredient> *catalog)
{
    const AminoProfileKind kind = IngredientAmino::inferProfileKind(ingredient);
    if (kind == AminoProfileKind::FreeAminoCompound)
        return Cell::FreeAmino;
    const bool usable = ingredient.hasUsableAminoProfile();
    if (kind == AminoProfileKind::HydrolysateEstimate && usable)
        return Cell::Hydro;
    if (usable)
        return Cell::Profile;
    // The null test comes first, so without a catalog a row without its own usable profile gives
    // None.
    if (catalog && hasActiveReferenceAssignment(ingredient, catalog)
        && ingredient.referenceAssignment.policy.useAminoProfile) {
        const EffectiveAnalyticalIdentity e = resolveEffectiveAnalyticalIdentity(ingredient, catalog);
        // Resolving may still yield the row's own or no profile; only a usable one really taken
        // from the reference counts.
        if (e.aminoProfile.source == InheritedFieldSource::ReferenceIngredient
            && IngredientAmino::isUsableProfile(e.aminoProfile.value)) {
            const Ingredient *reference = findIngredientById(catalog, e.aminoProfile.sourceIngredientId);
            // The reference's stored kind decides here, not an inferred one.
            if (reference && reference->aminoProfileKind == AminoProfileKind::HydrolysateEstimate)
                return Cell::Hydro;
            return Cell::Profile;
        }
    }
    return Cell::None;
}

QString tooltipFor(const Ingredient &ingredient, Cell cell)
{
    QString sentence;
    switch (cell) {
    case Cell::Profile:
        sentence = IngredientAmino::tr("Complete protein amino profile available. Used for "
                                       "estimated limiting-amino analysis.");
        break;
    case Cell::Hydro:
        sentence = IngredientAmino::tr("Hydrolysate estimate. Used cautiously in limiting-amino "
                                       "analysis and separately in Free Amino Attraction.");
        break;
    case Cell::FreeAmino:
        sentence = IngredientAmino::tr("Free amino compound. Not used as complete protein profile; "
                                       "contributes to Free Amino Attraction.");
        break;
    case Cell::None:
        return IngredientAmino::tr("No amino profile available.");
    }
    // Tests the row's own values, not the cell: a borrowed profile gets the sentence alone,
    // because source and confidence here would describe the row and not its reference.
    if (IngredientAmino::inferProfileKind(ingredient) == AminoProfileKind::FreeAminoCompound
        || IngredientAmino::countPresentValues(ingredient.aminoProfile) <= 3)
        return sentence;
    QString source = IngredientAmino::sourceLabelOf(ingredient);
    // Avoids "Unknown source, 40% confidence." in favour of "Unknown, 40% confidence.". The
    // comparison works in every language because both sides are translated in the same context.
    if (source == IngredientAmino::tr("Unknown source"))
        source = IngredientAmino::tr("Unknown");
    const QString confidence = IngredientAmino::confidenceText(ingredient);
    // More than three values are certain by now, so a dash means the confidence is zero or below.
    if (confidence == kDash)
        return sentence;
    // Both arguments go into one arg call, so a percent sign in the first text is not taken as a
    // placeholder for the second.
    return sentence + QLatin1Char('\n')
        + IngredientAmino::tr("%1, %2 confidence.").arg(source, confidence);
}

} // namespace

namespace {

QString cellText(Cell cell)
{
    switch (cell) {
    case Cell::FreeAmino:
        return IngredientAmino::tr("Free AA");
    case Cell::Hydro:
        return IngredientAmino::tr("Hydro");
    case Cell::Profile:
        return IngredientAmino::tr("Profile");
    case Cell::None:
        break;
    }
    return kDash;
}

} // namespace

QString IngredientAmino::tableCellText(const Ingredient &ingredient, const QList<Ingredient> *catalog)
{
    return cellText(cellOf(ingredient, catalog));
}

QStringList IngredientAmino::tableCellTexts()
{
    // Built from cellText, so the measured texts cannot drift from the displayed ones.
    return {cellText(Cell::FreeAmino), cellText(Cell::Hydro), cellText(Cell::Profile)};
}

QString IngredientAmino::profileTooltip(const Ingredient &ingredient, const QList<Ingredient> *catalog)
{
    return tooltipFor(ingredient, cellOf(ingredient, catalog));
}

QString IngredientAmino::profileTooltipNoCatalog(const Ingredient &ingredient)
{
    return profileTooltip(ingredient, nullptr);
}
