/*
 * Turns an imported recipe's profile selection into notes, by taking a preview of the selection
 * against the library's profile and adding one note per condition that holds. The conditions are
 * tested independently, so several sentences can follow the state line.
 */
#include "reference/ImportedReferenceNotes.h"

#include "reference/ReferenceSelectionChange.h"

#include <QCoreApplication>

namespace {

// Exists only to give `tr` the translation context "ImportedReferenceNotes" in a free function.
class ImportedNotesText
{
    Q_DECLARE_TR_FUNCTIONS(ImportedReferenceNotes)
};

} // namespace

QStringList importedReferenceNotes(const ReferenceProfileSelection &selection, const ReferenceProfile *profile)
{
    QStringList notes;
    if (selection.profileId.isEmpty())
        return notes;
    const ImportedProfileReferencePreview preview = previewImportedProfileReference(selection, profile);
    // This line and the issue codes at the end are fixed identifiers and stay untranslated, unlike
    // the sentences between them.
    notes.append(QStringLiteral("reference_profile_state=%1").arg(profileReferenceStateName(preview.state)));
    if (preview.invalidProfileId)
        notes.append(ImportedNotesText::tr("Imported reference profile ID is invalid."));
    if (preview.snapshotMalformed)
        notes.append(ImportedNotesText::tr("The imported profile's target values could not be read; they were left as they were, not set to zero."));
    if (preview.state == ProfileReferenceState::MissingWithoutSnapshot)
        notes.append(ImportedNotesText::tr("Imported recipe references a missing profile without a usable target snapshot; "
                              "comparison may be incomplete."));
    if (preview.state == ProfileReferenceState::MissingWithUsableSnapshot)
        notes.append(ImportedNotesText::tr("Imported recipe references a missing profile; copied historical targets were "
                              "preserved."));
    // The sentence speaks of copied targets, so a mismatch without a usable snapshot does not add
    // it.
    if (preview.fingerprintMismatch && preview.hasUsableSnapshot)
        notes.append(ImportedNotesText::tr("The imported recipe's copied targets differ from the library profile; they "
                              "were kept as imported, not refreshed."));
    // Read from the library profile itself, which may be null when the selection's id is not
    // found.
    if (profile && profile->archived)
        notes.append(ImportedNotesText::tr("Imported recipe references an archived profile."));
    for (const QString &code : preview.issues)
        notes.append(QStringLiteral("reference_profile:") + code);
    return notes;
}
