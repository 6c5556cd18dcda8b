#pragma once

// What the ingredient reference suggestion dialog shows: the current mapping status
// of the working ingredient, the availability, the suggestion cards with their texts,
// the preselected card, when each action is allowed, and the questions the actions
// ask. Pure; the dialog renders it and calls the reference operations.

#include "reference/IngredientReferenceSuggestions.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;

/** The "Current mapping status" box. */
struct ReferenceMappingStatusView
{
    QString nameText;
    QString mappingText;
    QString referenceText;
    QString confirmationText;
    /** "Clear identity mapping" and "Change identity mapping". */
    bool identityActionsEnabled = false;
    /** "Clear reference profile" and "Change reference profile". */
    bool profileActionsEnabled = false;
};

/** The texts of one suggestion card. */
struct ReferenceSuggestionCardView
{
    QString radioText;
    QString accessibleName;
    QString accessibleDescription;
    /** "<kind> · <band>". */
    QString kindText;
    QString evidenceText;
    /** Empty lines are not shown. */
    QString conflictsText;
    QString missingDataText;
    QString limitationsText;
    QString numbersText;
    /** The "not proven identical" note of profile kinds; empty otherwise. */
    QString profileNote;
    /** A no-safe-match identity card is kept in the group but never shown. */
    bool enabled = true;
};

/** Which card starts checked. */
struct ReferenceSuggestionPreselection
{
    int identityIndex = -1;
    int profileIndex = -1;
};

/** The status box for `working` against `catalog` (may be null). */
ReferenceMappingStatusView referenceMappingStatusView(const Ingredient &working, const QList<Ingredient> *catalog,
                                                      const DisplayLanguage &language);

/** "Availability: <label>". */
QString referenceAvailabilityText(ReferenceSuggestionAvailability availability);
QString referenceMatchKindLabel(ReferenceCandidateMatchKind kind);
QString referenceConfidenceBandLabel(ReferenceCandidateConfidenceBand band);

/** The card of `candidate`; `identitySection` decides whether a no-safe-match card is disabled. */
ReferenceSuggestionCardView referenceSuggestionCardView(const IngredientReferenceCandidate &candidate,
                                                        bool identitySection);

/** Nothing when ambiguous; else a lone confident identity card, else a lone profile card without identities. */
ReferenceSuggestionPreselection referenceSuggestionPreselection(const IngredientReferenceSuggestions &suggestions);

/** Whether identity actions are offered at all for this availability and list. */
bool referenceIdentityActionsAllowed(const IngredientReferenceSuggestions &suggestions);

/** "Use this standard ingredient" for the checked identity card `index` (-1: none checked). */
bool referenceCanConfirmIdentity(const IngredientReferenceSuggestions &suggestions, int index);
/** "Assign this reference profile" for the checked profile card `index` (-1: none checked). */
bool referenceCanAssignProfile(const IngredientReferenceSuggestions &suggestions, int index);

/** The confirmation question; names the retained assignment when one to another ingredient is active. */
QString referenceConfirmIdentityQuestion(const Ingredient &working, const IngredientReferenceCandidate &candidate);
QString referenceAssignProfileQuestion(const Ingredient &working, const IngredientReferenceCandidate &candidate);
/** Says whether clearing restores an assignment the identity had superseded. */
QString referenceClearIdentityQuestion(const Ingredient &working);
