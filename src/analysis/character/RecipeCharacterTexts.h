#pragma once

#include <QString>

struct RecipeCharacterProfile;

/*
 * Every user-visible word of recipe character, in the translation context
 * "RecipeCharacter". Each call translates at that moment, so a language
 * change shows with the next call. Label functions accept any integer and send
 * codes outside their table to one fixed fallback label.
 */
namespace RecipeCharacter {

QString title();
QString collapseAllText();
QString expandAllText();
QString hideDetailsText();
QString showDetailsText();
QString viewDetailsText();
QString viewChangeText();
QString currentVersionText();
QString previousVersionText();
QString versionChangeTitle();
QString comparisonTitle();
QString leftRecipeTitle();
QString rightRecipeTitle();
QString largestChangesTitle();
QString unchangedText();
QString functionalContextNote();
QString evidenceDetailsTitle();
QString otherContributionsText();
QString baseIdentityTitle();
QString sensoryDirectionTitle();
QString functionalContextTitle();
QString supportingTitle();
QString accentTitle();
QString contributionTitle();
QString clarityTitle();
QString complexityTitle();
QString confidenceTitle();
QString evidenceTitle();
QString primaryCharacterTitle();
QString driftTitle();
QString noRecipeText();
QString emptyRecipeText();
QString updatingText();
QString metadataPendingText();
QString undeterminedText();
QString catalogSnapshotNote();
QString exportDisclaimer();

/** `CharacterClarity`; other codes "Insufficient". */
QString clarityLabel(int clarity);
/** `CharacterComplexity`; other codes "Unknown". */
QString complexityLabel(int complexity);
/** `CharacterConfidence`; other codes "Insufficient". */
QString confidenceLabel(int confidence);
/** `CharacterEvidenceLevel`; other codes "Limited evidence". */
QString evidenceLevelLabel(int level);
/** `CharacterRole` 1 to 3; any other code an empty text. */
QString roleLabel(int role);
/** `CharacterContributionTier`: the first three share the role labels; other codes "General". */
QString tierLabel(int tier);
/** `CharacterLaneGroup`; other codes "Unknown". */
QString groupLabel(int group);
/** `CharacterComparisonState`; other codes "Comparison Unknown". */
QString comparisonStateLabel(int state);
/** `CharacterChangeMagnitude`; other codes "Comparison Unknown". */
QString changeMagnitudeLabel(int magnitude);
/** `CharacterChangeKind`; 0 and other codes "Unchanged". */
QString changeKindLabel(int kind);
/** Display label of a lane code; other codes "Unknown". */
QString laneLabel(int lane);

/** The one-line result of a previous-version comparison; empty when not `available`. */
QString versionChangeText(int magnitude, bool available);

/** "<name> changed the <lane> contribution (<kind in lower case>)." */
QString ingredientChangeText(const QString &name, const QString &laneLabel, int kind);

/** Where a classification came from, by the tag's case-sensitive prefix. */
QString provenanceLabel(const QString &tag);

/** Sentence for an issue code (exact match); empty for an empty code. */
QString issueText(const QString &code);

/** One sentence about the profile's availability; empty when the character is available. */
QString situationText(const RecipeCharacterProfile &profile);

/** The short name of the profile's character, from its availability and primary lanes. */
QString headlineName(const RecipeCharacterProfile &profile);

} // namespace RecipeCharacter
