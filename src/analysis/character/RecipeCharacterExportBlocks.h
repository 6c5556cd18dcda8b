#pragma once

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterProfile.h"

#include <QList>
#include <QString>
#include <QStringList>

struct CharacterLaneRow;

/*
 * Recipe character as plain records for the production sheet exports and the
 * recipe compare view, which lay them out without formatting anything
 * themselves. Every block carries the note that it is a derived current-state
 * analysis and the note that it reflects the catalog of the moment.
 */

/** What the production sheet asks for. The profile is not owned and may be null. */
struct RecipeCharacterSheetBlockRequest
{
    const RecipeCharacterProfile *profile = nullptr;
    bool includeRows = false;
    int maxRows = 6;
};

/** One lane of the sheet block. */
struct CharacterSheetRow
{
    QString laneId;
    QString laneLabel;
    QString roleLabel;
    /** The lane's share within its group, a fraction. */
    double share = 0.0;
    QString shareText;
};

struct RecipeCharacterSheetBlock
{
    /** A profile was given. */
    bool available = false;
    QString recipeKey;
    QString versionKey;
    QString recipeFingerprint;
    int modelVersion = 0;
    int availability = CharacterAvailability::Unknown;
    QString title;
    QString headline;
    QString supportingLine;
    QString accentLine;
    QString functionalLine;
    QString clarityLabel;
    QString complexityLabel;
    QString confidenceLabel;
    QString primaryCharacter;
    double baseCoverage = 0.0;
    double sensoryCoverage = 0.0;
    double functionalCoverage = 0.0;
    QString baseCoverageText;
    QString sensoryCoverageText;
    QString functionalCoverageText;
    /** Filled only when the request asks for rows. */
    QList<CharacterSheetRow> baseRows;
    QList<CharacterSheetRow> sensoryRows;
    QList<CharacterSheetRow> functionalRows;
    QStringList issues;
    QString catalogNote;
    QString disclaimer;
};

/** Two profiles and their comparison, none owned, each may be null. */
struct RecipeCharacterCompareBlockRequest
{
    const RecipeCharacterProfile *leftProfile = nullptr;
    const RecipeCharacterProfile *rightProfile = nullptr;
    /** Of the left and the right profile. */
    const RecipeCharacterComparison *comparison = nullptr;
    int maxLaneChanges = 6;
};

/** One row of the compare table. */
struct CharacterCompareRow
{
    QString label;
    QString left;
    QString right;
    QString note;
};

struct RecipeCharacterCompareBlock
{
    bool available = false;
    QString title;
    QString leftTitle;
    QString rightTitle;
    QString leftHeadline;
    QString rightHeadline;
    /** Empty without that side's profile. */
    QString leftConfidence;
    QString rightConfidence;
    int comparisonState = CharacterComparisonState::Unknown;
    int changeMagnitude = CharacterChangeMagnitude::Unknown;
    QString comparisonStateLabel;
    QString changeMagnitudeLabel;
    QList<CharacterCompareRow> rows;
    /** Notes below the table. */
    QStringList notes;
    QStringList issues;
    QString disclaimer;
    QString catalogNote;
};

namespace RecipeCharacter {

/** The production sheet's character section. Pure; never fails. */
RecipeCharacterSheetBlock productionSheetBlock(const RecipeCharacterSheetBlockRequest &request);

/** The compare view's character section. Pure; never fails. */
RecipeCharacterCompareBlock compareBlock(const RecipeCharacterCompareBlockRequest &request);

/** The described headline of `profile`, or the undetermined sentence without one. */
QString headlineText(const RecipeCharacterProfile *profile);

/** "<n>%" of the fraction clamped to 0..1, whole percent rounded half away from zero; never above 100 %. */
QString percentText(double fraction);

/** The first min(maxRows, count) lane rows as sheet rows. */
QList<CharacterSheetRow> sheetRows(const QList<CharacterLaneRow> &rows, int maxRows);

} // namespace RecipeCharacter
