/*
 * Turns ingredient mapping data and reference suggestions into ready-made texts, flags and card
 * indexes, without changing any of its inputs. The status box is built from the working ingredient
 * and the catalog, while the cards, the preselection and the action checks are built from the
 * suggestion results. The preselection and the checks share one test for low confidence, and the
 * identity check first asks whether identity actions are offered at all. The question texts read
 * the assignment on the working ingredient to say what happens to a reference profile it already
 * has. No state is kept between calls, so the functions can be called in any order and must be
 * called again once the data changes.
 */
#include "reference/IngredientReferenceSuggestionView.h"

#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/ReferenceCodes.h"
#include "core/Ingredient.h"

namespace {

// Gives the free functions here a static tr() with its own translation context. The context string
// is the key in the translation files, so changing it would leave existing translations of these
// texts unfound.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(IngredientReferenceSuggestionView)
};

// The source is looked up at run time, so the extraction tool cannot see it through this call.
// Callers therefore wrap their literals in QT_TRANSLATE_NOOP with the same "QObject" context; a
// literal without that marker would not be collected for translation from here.
QString cardText(const char *source)
{
    // Card and availability texts share the general context with the other suggestion labels.
    return QCoreApplication::translate("QObject", source);
}

// Fixed notation with two decimals and a point in every locale: 0.876 becomes "0.88" and 1 becomes
// "1.00".
QString two(double value)
{
    return QString::number(value, 'f', 2);
}

// The one place that decides which bands are too weak, used for preselecting an identity and for
// allowing both confirm and assign. Changing it shifts all three together.
bool isLowBand(ReferenceCandidateConfidenceBand band)
{
    return band == ReferenceCandidateConfidenceBand::Low || band == ReferenceCandidateConfidenceBand::BelowThreshold;
}

// True only for an active assignment with a non-blank id that differs from the target. Ids are
// compared trimmed and without regard to case, so " CORN" against "corn" counts as the same
// ingredient and gives false.
bool activeAssignmentElsewhere(const Ingredient &working, const QString &targetId)
{
    const ReferenceAssignment &a = working.referenceAssignment;
    const QString reference = a.referenceIngredientId.trimmed();
    return working.hasReferenceAssignment && a.status == qint32(ReferenceAssignmentStatus::Active)
           && !reference.isEmpty() && reference.compare(targetId.trimmed(), Qt::CaseInsensitive) != 0;
}

} // namespace

// Mapping and assignment are evaluated separately and then combined, because a valid identity
// mapping overrides an assignment that points to another ingredient.
ReferenceMappingStatusView referenceMappingStatusView(const Ingredient &working, const QList<Ingredient> *catalog,
                                                      const DisplayLanguage &language)
{
    ReferenceMappingStatusView view;
    view.nameText = Text::tr("Custom / product name: %1").arg(working.name);
    // The flag alone is not enough: a mapping that fails validation is shown as "(none)", does not
    // override the profile and leaves the identity actions disabled.
    const bool mapped = working.hasIdentityMapping && isValidIdentityMapping(working.identityMapping);
    if (mapped) {
        const IdentityMapping &m = working.identityMapping;
        // The fallback is set first and replaced only when the catalog has the id, so a mapping
        // whose ingredient is not found still shows which id it refers to.
        QString shown = Text::tr("%1 (unavailable — review required)").arg(m.canonicalIngredientId);
        if (const Ingredient *target = findIngredientById(catalog, m.canonicalIngredientId))
            shown = IngredientNameLocalizer::displayNameForMode(target->id, target->name, IngredientNameMode::Localized,
                                                                 language);
        view.mappingText = Text::tr("Standard QVN mapping: %1").arg(shown);
        // One arg() call with three values fills all places in a single pass, so a percent sign
        // inside one value is not taken for a later placeholder.
        view.confirmationText = Text::tr("Identity confirmation: %1 · confidence %2 · %3")
                                    .arg(identityConfirmationSourceLabel(m.confirmationSource),
                                         two(m.confidenceAtConfirmation01), m.confirmedUtc);
    } else {
        view.mappingText = Text::tr("Standard QVN mapping: (none)");
        view.confirmationText = Text::tr("Identity confirmation: (none)");
    }

    const ReferenceAssignment &a = working.referenceAssignment;
    const QString referenceId = a.referenceIngredientId.trimmed();
    // Only an active assignment is named here; a disabled one reads as "(none)" even though it is
    // still stored on the ingredient.
    if (working.hasReferenceAssignment && a.status == qint32(ReferenceAssignmentStatus::Active)
        && !a.referenceIngredientId.isEmpty()) {
        QString shown = Text::tr("%1 (unavailable — review required)").arg(a.referenceIngredientId);
        if (const Ingredient *reference = findIngredientById(catalog, a.referenceIngredientId))
            shown = reference->name;
        // The profile is overridden only when both exist and point to different ingredients. With
        // mapping "corn" and reference "wheat" it is marked as ignored; with "corn" and "Corn" it
        // is shown plainly, since both lead to the same ingredient.
        const bool ignored = mapped
                             && working.identityMapping.canonicalIngredientId.trimmed().compare(referenceId,
                                                                                                Qt::CaseInsensitive)
                                    != 0;
        view.referenceText =
            ignored ? Text::tr("Analytical reference profile: %1 (ignored — identity takes precedence)").arg(shown)
                    : Text::tr("Analytical reference profile: %1").arg(shown);
    } else {
        view.referenceText = Text::tr("Analytical reference profile: (none)");
    }
    view.identityActionsEnabled = mapped;
    // Wider than the condition for the text above: a disabled assignment is retained data, so it
    // can still be cleared or changed while the box shows "(none)".
    view.profileActionsEnabled = working.hasReferenceAssignment && !referenceId.isEmpty()
                                 && (a.status == qint32(ReferenceAssignmentStatus::Active)
                                     || a.status == qint32(ReferenceAssignmentStatus::Disabled));
    return view;
}

QString referenceAvailabilityText(ReferenceSuggestionAvailability availability)
{
    // Starting value for a number outside the enumeration. The switch has no default branch, which
    // lets compilers warn when a new enumerator is not handled.
    const char *label = "Not applicable";
    switch (availability) {
    case ReferenceSuggestionAvailability::Available:
        label = QT_TRANSLATE_NOOP("QObject", "Available");
        break;
    case ReferenceSuggestionAvailability::ExactMatchAvailable:
        label = QT_TRANSLATE_NOOP("QObject", "Exact match available");
        break;
    case ReferenceSuggestionAvailability::StrongIdentityCandidate:
        label = QT_TRANSLATE_NOOP("QObject", "Strong identity candidate");
        break;
    case ReferenceSuggestionAvailability::ComparableProfilesAvailable:
        label = QT_TRANSLATE_NOOP("QObject", "Comparable profiles available");
        break;
    case ReferenceSuggestionAvailability::Ambiguous:
        label = QT_TRANSLATE_NOOP("QObject", "Ambiguous");
        break;
    case ReferenceSuggestionAvailability::InsufficientData:
        label = QT_TRANSLATE_NOOP("QObject", "Insufficient data");
        break;
    case ReferenceSuggestionAvailability::NoSafeMatch:
        label = QT_TRANSLATE_NOOP("QObject", "No safe match");
        break;
    case ReferenceSuggestionAvailability::AlreadyMapped:
        label = QT_TRANSLATE_NOOP("QObject", "Already mapped");
        break;
    case ReferenceSuggestionAvailability::NotApplicable:
        label = QT_TRANSLATE_NOOP("QObject", "Not applicable");
        break;
    }
    // The frame and the label come from different translation contexts, so the label is translated
    // on its own before it is inserted.
    return Text::tr("Availability: %1").arg(cardText(label));
}

// NoSafeMatch leaves the switch and shares the final return with values outside the enumeration,
// so an unknown kind gets the most cautious label.
QString referenceMatchKindLabel(ReferenceCandidateMatchKind kind)
{
    switch (kind) {
    case ReferenceCandidateMatchKind::ExactCatalogIdentity:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Exact catalog identity"));
    case ReferenceCandidateMatchKind::ExactAliasIdentity:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Exact alias identity"));
    case ReferenceCandidateMatchKind::StrongCatalogIdentity:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Strong catalog identity"));
    case ReferenceCandidateMatchKind::ComparableReferenceProfile:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Comparable reference profile"));
    case ReferenceCandidateMatchKind::ReviewRequired:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Review required"));
    case ReferenceCandidateMatchKind::NoSafeMatch:
        break;
    }
    return cardText(QT_TRANSLATE_NOOP("QObject", "No safe match"));
}

// Built like the kind label: an unknown band falls through to "Below threshold", the weakest one.
QString referenceConfidenceBandLabel(ReferenceCandidateConfidenceBand band)
{
    switch (band) {
    case ReferenceCandidateConfidenceBand::VeryHigh:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Very high"));
    case ReferenceCandidateConfidenceBand::High:
        return cardText(QT_TRANSLATE_NOOP("QObject", "High"));
    case ReferenceCandidateConfidenceBand::Medium:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Medium"));
    case ReferenceCandidateConfidenceBand::Low:
        return cardText(QT_TRANSLATE_NOOP("QObject", "Low"));
    case ReferenceCandidateConfidenceBand::BelowThreshold:
        break;
    }
    return cardText(QT_TRANSLATE_NOOP("QObject", "Below threshold"));
}

// Kind and band are translated once and reused for the visible line and the screen reader text, so
// the two cannot differ. The band is taken from the candidate and not worked out from the
// confidence number.
ReferenceSuggestionCardView referenceSuggestionCardView(const IngredientReferenceCandidate &candidate,
                                                        bool identitySection)
{
    ReferenceSuggestionCardView card;
    const QString kind = referenceMatchKindLabel(candidate.matchKind);
    const QString band = referenceConfidenceBandLabel(candidate.confidenceBand);
    card.radioText = candidate.catalogIngredientName;
    card.accessibleName = cardText(QT_TRANSLATE_NOOP("QObject", "Suggestion: %1")).arg(candidate.catalogIngredientName);
    // A candidate with confidence 0.8 and band High reads "<kind>. Confidence 0.80 (High)."
    card.accessibleDescription =
        cardText(QT_TRANSLATE_NOOP("QObject", "%1. Confidence %2 (%3).")).arg(kind, two(candidate.confidence01), band);
    card.kindText = QStringLiteral("%1 · %2").arg(kind, band);
    // Evidence always has a line, with "(none)" when the list is empty. Conflicts, missing data
    // and limitations stay empty strings instead, which is how the dialog knows to leave them out.
    card.evidenceText = cardText(QT_TRANSLATE_NOOP("QObject", "Evidence: %1"))
                            .arg(candidate.evidence.isEmpty() ? cardText(QT_TRANSLATE_NOOP("QObject", "(none)"))
                                                              : candidate.evidence.join(QStringLiteral(", ")));
    if (!candidate.conflicts.isEmpty())
        card.conflictsText =
            cardText(QT_TRANSLATE_NOOP("QObject", "Conflicts: %1")).arg(candidate.conflicts.join(QStringLiteral(", ")));
    if (!candidate.missingData.isEmpty())
        card.missingDataText = cardText(QT_TRANSLATE_NOOP("QObject", "Missing data: %1"))
                                   .arg(candidate.missingData.join(QStringLiteral(", ")));
    if (!candidate.limitations.isEmpty())
        card.limitationsText = cardText(QT_TRANSLATE_NOOP("QObject", "Limitations: %1"))
                                   .arg(candidate.limitations.join(QStringLiteral(", ")));
    card.numbersText =
        cardText(QT_TRANSLATE_NOOP("QObject", "Nutrition coverage %1 · similarity %2 · Amino coverage %3 · similarity %4"))
            .arg(two(candidate.nutritionCoverage01), two(candidate.nutritionSimilarity01),
                 two(candidate.aminoCoverage01), two(candidate.aminoSimilarity01));
    // Depends on the match kind and not on the section, so an identity card that needs review
    // carries the note too.
    if (candidate.matchKind == ReferenceCandidateMatchKind::ComparableReferenceProfile
        || candidate.matchKind == ReferenceCandidateMatchKind::ReviewRequired)
        card.profileNote = cardText(QT_TRANSLATE_NOOP("QObject", "This product is not proven identical to the catalog "
                                                                 "ingredient. A reference profile only borrows selected "
                                                                 "analytical fields."));
    // Only an identity card without a safe match is disabled; cards of the profile section stay
    // enabled whatever their kind.
    card.enabled = !identitySection || candidate.matchKind != ReferenceCandidateMatchKind::NoSafeMatch;
    return card;
}

// At most one of the two indexes is set; -1 in both means that the user has to choose.
ReferenceSuggestionPreselection referenceSuggestionPreselection(const IngredientReferenceSuggestions &suggestions)
{
    ReferenceSuggestionPreselection pre;
    if (suggestions.availability == ReferenceSuggestionAvailability::Ambiguous)
        return pre;
    // A lone identity in a low band selects nothing, and it also blocks the profile branch, which
    // needs an empty identity list. One low identity plus one profile therefore gives -1 and -1,
    // while no identity plus one profile gives profile index 0. The profile branch does not look
    // at the band; whether the card can be assigned is decided separately.
    if (suggestions.identityCandidates.size() == 1 && !isLowBand(suggestions.identityCandidates.first().confidenceBand))
        pre.identityIndex = 0;
    else if (suggestions.profileCandidates.size() == 1 && suggestions.identityCandidates.isEmpty())
        pre.profileIndex = 0;
    return pre;
}

// Ambiguous and AlreadyMapped pass this check: the user may still pick among several identities or
// change an existing mapping.
bool referenceIdentityActionsAllowed(const IngredientReferenceSuggestions &suggestions)
{
    const ReferenceSuggestionAvailability a = suggestions.availability;
    return !suggestions.identityCandidates.isEmpty() && a != ReferenceSuggestionAvailability::InsufficientData
           && a != ReferenceSuggestionAvailability::NoSafeMatch && a != ReferenceSuggestionAvailability::NotApplicable;
}

bool referenceCanConfirmIdentity(const IngredientReferenceSuggestions &suggestions, int index)
{
    // The range check has to come before at(), which requires a valid index. It also covers -1 for
    // no checked card.
    if (!referenceIdentityActionsAllowed(suggestions) || index < 0 || index >= suggestions.identityCandidates.size())
        return false;
    const IngredientReferenceCandidate &c = suggestions.identityCandidates.at(index);
    // Offering identity actions for the list is not enough; the checked candidate itself must have
    // a usable kind and a band above Low.
    return c.matchKind != ReferenceCandidateMatchKind::ReviewRequired
           && c.matchKind != ReferenceCandidateMatchKind::NoSafeMatch && !isLowBand(c.confidenceBand);
}

// Unlike the identity check, this one ignores the overall availability and judges only the checked
// candidate. Exactly one kind is accepted, so a profile that needs review can be displayed but not
// assigned.
bool referenceCanAssignProfile(const IngredientReferenceSuggestions &suggestions, int index)
{
    if (index < 0 || index >= suggestions.profileCandidates.size())
        return false;
    const IngredientReferenceCandidate &c = suggestions.profileCandidates.at(index);
    return c.matchKind == ReferenceCandidateMatchKind::ComparableReferenceProfile && !isLowBand(c.confidenceBand);
}

QString referenceConfirmIdentityQuestion(const Ingredient &working, const IngredientReferenceCandidate &candidate)
{
    QString text =
        Text::tr("Confirm that \"%1\" represents the same standardized QVN ingredient \"%2\"?\n\nYour "
                 "custom/product name is kept. Confirmed identity takes analytical precedence: analysis will "
                 "resolve through the standard ingredient.")
            .arg(working.name, candidate.catalogIngredientName);
    // Added only when confirming would override an active profile of a different ingredient. If
    // the profile already points to the candidate, or is disabled, the question stays short.
    if (activeAssignmentElsewhere(working, candidate.catalogIngredientId))
        text += QStringLiteral("\n\n")
                + Text::tr("An existing analytical reference profile assignment will become inactive (retained, not "
                           "deleted). Clearing identity later will reactivate that retained profile. If you clear the "
                           "profile explicitly instead, it will not return.");
    return text;
}

// The catalog name fills the first place and the custom name the second, the reverse of the
// identity question, so the argument order must follow the sentence.
QString referenceAssignProfileQuestion(const Ingredient &working, const IngredientReferenceCandidate &candidate)
{
    return Text::tr("Assign \"%1\" as a comparable analytical reference for \"%2\"?\n\nThe custom ingredient remains "
                    "custom. This does not prove the products are identical — only selected analytical fields are "
                    "inherited.")
        .arg(candidate.catalogIngredientName, working.name);
}

QString referenceClearIdentityQuestion(const Ingredient &working)
{
    const ReferenceAssignment &a = working.referenceAssignment;
    // An assignment counts as restorable only if it was disabled because an identity replaced it.
    // The reason text must match exactly, so the code that writes it has to use the same string; a
    // missing reason reads as empty and does not match. An assignment disabled for another reason
    // gets the second text.
    const bool restores = working.hasReferenceAssignment && a.status == qint32(ReferenceAssignmentStatus::Disabled)
                          && a.metadata.value(QStringLiteral("disabledReason")).toString()
                                 == QLatin1String("superseded_by_identity_mapping")
                          && !a.referenceIngredientId.trimmed().isEmpty();
    return Text::tr("Clear the standard QVN identity mapping?\n\nThe custom ingredient is kept. Analysis returns to "
                    "custom/unresolved behavior.")
           + QStringLiteral("\n\n")
           + (restores ? Text::tr("The retained inactive reference profile will become active again and apply under "
                                  "normal precedence.")
                       : Text::tr("No retained inactive reference profile will be restored (none present, or it was "
                                  "cleared explicitly earlier)."));
}
