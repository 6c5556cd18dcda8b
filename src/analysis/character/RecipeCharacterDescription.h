#pragma once

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterDetails.h"
#include "analysis/character/RecipeCharacterProfile.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

struct RecipeCharacterComparison;

/*
 * A recipe character made ready for display: translated texts, row lists and
 * flags, also when there is nothing to describe (then it carries the message
 * the views show instead). Views show a description and never format a
 * profile themselves.
 */

/** Display names by catalog ingredient id; shared read-only, never copied. */
using CharacterIngredientNames = std::shared_ptr<const QHash<QString, QString>>;

/** The display names in `language` of every catalog ingredient that has an id; empty without a catalog. */
CharacterIngredientNames characterIngredientNames(const IngredientCatalog *catalog, const DisplayLanguage &language);

namespace RecipeCharacterDescriptionState {
enum Code : int { NoRecipe = 0, NoIngredients = 1, Updating = 2, MetadataPending = 3, Described = 4, Unavailable = 5 };
}

/** What the caller knows besides the profile. Pointed-to records are not owned. */
struct RecipeCharacterDescriptionRequest
{
    const RecipeCharacterProfile *profile = nullptr;
    CharacterIngredientNames ingredientNames;
    bool hasRecipe = false;
    bool hasIngredients = false;
    bool updating = false;
    bool metadataPending = false;
    int maxSupportingLanes = 2;
    int maxAccentLanes = 2;
    int maxContributionRows = 12;
    /** Previous version on the left, this version on the right. */
    const RecipeCharacterComparison *versionComparison = nullptr;
    bool hasPreviousVersion = false;
    QString previousVersionLabel;
    QString currentVersionLabel;
    /** Also build the evidence details. */
    bool includeDetails = false;
};

/** One lane of a group summary as a display row. */
struct CharacterLaneRow
{
    QString laneId;
    QString laneLabel;
    QString roleLabel;
    int role = CharacterRole::None;
    /** The lane's share within its group, a fraction. */
    double share = 0.0;
    QString note;
};

/** One ingredient's contribution to one lane as texts. */
struct CharacterContributionRow
{
    QString ingredientId;
    QString ingredientName;
    QString groupLabel;
    QString laneLabel;
    QString roleLabel;
    QString shareText;
    QString evidenceLabel;
    QString issueText;
};

struct RecipeCharacterDescription
{
    bool valid = false;
    bool hasRecipe = false;
    bool hasIngredients = false;
    int state = RecipeCharacterDescriptionState::NoRecipe;
    QString recipeFingerprint;
    QString recipeKey;
    QString versionKey;
    int availability = CharacterAvailability::Unknown;
    QString availabilityId;
    QString headline;
    QString situation;
    QString supportingLine;
    QString accentLine;
    QString functionalLine;
    QString clarityTitle;
    QString clarityLabel;
    QString clarityHelp;
    QString complexityTitle;
    QString complexityLabel;
    QString complexityHelp;
    QString confidenceTitle;
    QString confidenceLabel;
    QString confidenceHelp;
    QString primaryIssue;
    /** Distinct issue texts in the profile's order. */
    QStringList issues;
    QString baseCoverageText;
    QString sensoryCoverageText;
    QString functionalCoverageText;
    QList<CharacterLaneRow> baseRows;
    QList<CharacterLaneRow> sensoryRows;
    QList<CharacterLaneRow> functionalRows;
    QList<CharacterContributionRow> contributionRows;
    /** Eligible contribution rows left out by the limit. */
    int hiddenContributionCount = 0;
    CharacterIngredientNames ingredientNames;
    QString accessibleSummary;
    QString viewDetailsText;
    bool detailsAvailable = false;
    /** The state message while there is nothing to describe. */
    QString statusText;
    bool hasVersionChange = false;
    QString versionChangeText;
    QString viewChangeText;
    bool versionChangeAvailable = false;
    int versionChangeMagnitude = 4;
    RecipeCharacterDetails details;
    bool hasDetails = false;
    bool hasVersionComparison = false;
    QString versionComparisonTitle;
    QString versionComparisonSummary;
    QString previousVersionLabel;
    QString currentVersionLabel;
    /** At most 8. */
    QStringList laneChangeLines;
    /** At most 6. */
    QStringList ingredientChangeLines;
    QStringList comparisonNotes;
};

namespace RecipeCharacter {

/** Describes the request's profile, or the state that stands in for it. Never fails. */
RecipeCharacterDescription describe(const RecipeCharacterDescriptionRequest &request);

/**
 * The first min(max, size) labels joined with " · "; `leftOut`, when given,
 * receives how many were not joined. Empty for max 0 or less, or no labels.
 */
QString joinLaneLabels(const QStringList &labels, int max, int *leftOut = nullptr);

/** A display row from a group summary's lane share; `note` stays empty. */
CharacterLaneRow laneRow(const CharacterLaneShare &share);

/** Rank of an issue code for the primary issue; lower is more important. */
int issuePriority(const QString &code);

} // namespace RecipeCharacter
