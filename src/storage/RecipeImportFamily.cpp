/*
 * Builds a new family with a single version from an import result, leaving the families it is
 * given untouched. `familyFromImport` settles the name and the recipe type first, because the
 * version's name and usage purpose are derived from them. It then copies the recipe values and
 * weighs the imported egg source against the eggs and lines. Ids and the active version are
 * settled last, once the filled version is part of the family.
 */
#include "storage/RecipeImportFamily.h"

#include "analysis/eggs/EggSourceInference.h"
#include "storage/RecipeExchangeImport.h"

namespace {

// Compares whole names without regard to letter case, so "squid" counts as taken when "Squid"
// exists.
bool nameTaken(const QString &name, const QList<RecipeFamily> &families)
{
    for (const RecipeFamily &family : families) {
        if (family.familyName.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

} // namespace

namespace RecipeImportFamily {

QString makeUniqueImportedFamilyName(const QString &name, const QList<RecipeFamily> &families)
{
    if (!nameTaken(name, families))
        return name;
    const QString imported = QStringLiteral("%1 (Imported)").arg(name);
    if (!nameTaken(imported, families))
        return imported;
    // Ends because `families` is finite and n keeps growing. With "Squid" and "Squid (Imported)"
    // taken, n = 2 gives "Squid (Imported 2)"; if that is taken too, n = 3 is tried.
    for (int n = 2;; ++n) {
        const QString candidate = QStringLiteral("%1 (Imported %2)").arg(name).arg(n);
        if (!nameTaken(candidate, families))
            return candidate;
    }
}

RecipeType recipeTypeFromText(const QString &text)
{
    return baitTypeFromText(text);
}

RecipeFamily familyFromImport(const RecipeImportResult &imported, const QList<RecipeFamily> &families,
                              const QDateTime &nowUtc)
{
    RecipeFamily family;
    family.familyName = makeUniqueImportedFamilyName(imported.name, families);
    family.type = recipeTypeFromText(imported.type);

    RecipeVersion version;
    version.versionNumber = imported.version;
    version.createdAt = nowUtc;
    // Stored in the program's own words, shown in the interface language (`versionNoteText`).
    version.versionNote = QStringLiteral("Imported from file");
    version.isActive = true;
    version.name = family.familyName;
    version.notes = imported.notes;
    version.usagePurpose = family.type == RecipeType::Boilie ? storableUsagePurpose(imported.usagePurpose) : QString();
    version.referenceProfileSelection = imported.referenceProfileSelection;
    // A reference into the new version, so the changes below leave `imported` as it was. A
    // selection that already has a status other than None keeps it.
    ReferenceProfileSelection &selection = version.referenceProfileSelection;
    if (selection.hasSelection() || !selection.profileId.isEmpty()) {
        selection.source = ReferenceSelectionSource::Imported;
        if (selection.status == ReferenceSelectionStatus::None)
            selection.status = ReferenceSelectionStatus::Active;
    }
    version.eggsPerKg = imported.eggsPerKg;
    version.mlPerEgg = imported.mlPerEgg;
    version.extraWaterMlPerKg = imported.extraWaterMlPerKg;
    version.items = imported.lines;
    // The imported flags are taken over together with the mode or not at all: flags beside an
    // inferred mode would present a derived value as the user's choice.
    if (imported.eggSourceModeSet
        && RecipeMath::storedEggSourceStands(imported.eggSourceMode, imported.eggSourceExplicitlySelected,
                                             imported.eggsPerKg, imported.lines)) {
        version.eggSourceMode = imported.eggSourceMode;
        version.eggSourceExplicitlySelected = imported.eggSourceExplicitlySelected;
        version.eggSourceReviewRequired = imported.eggSourceReviewRequired;
        version.eggSourceModeSet = true;
    } else {
        version.eggSourceMode = RecipeMath::inferEggSourceMode(imported.eggsPerKg, imported.lines);
        version.eggSourceExplicitlySelected = false;
        version.eggSourceReviewRequired = false;
        version.eggSourceModeSet = false;
    }
    version.massAccountingMode =
        imported.massAccountingModeSet ? imported.massAccountingMode : MassAccountingMode::LegacyUnified;

    // Appended as a copy, so later changes to `version` would not reach the family.
    family.versions.append(version);
    family.ensureValidIds();
    family.normalizeActiveVersion();
    return family;
}

} // namespace RecipeImportFamily
