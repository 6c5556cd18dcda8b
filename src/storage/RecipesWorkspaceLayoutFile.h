#pragma once

#include "platform/OperationStatus.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

/**
 * The recipes tab's remembered three-panel split, one profile per workspace
 * (My Recipes, Recipe Lab), in "recipes_workspace_layout.json". The reader is
 * tolerant and reports every problem as a status, because a damaged layout
 * must never stop the tab (it falls back to defaults); the data health report
 * runs the same reader and words its status.
 */

/** One workspace's split: panel shares of the splitter, last open widths, user closings. */
struct RecipesWorkspaceProfile
{
    double navigationRatio = 0.17;
    double editorRatio = 0.55;
    double analysisRatio = 0.28;
    /** Pixels; 0 = none. */
    int lastExpandedNavigationWidth = 0;
    /** Pixels; 0 = none. */
    int lastExpandedAnalysisWidth = 0;
    bool navigationUserPinnedClosed = false;
    bool analysisUserPinnedClosed = false;
};

/** The whole layout document. */
struct RecipesWorkspaceLayout
{
    int schemaVersion = 1;
    RecipesWorkspaceProfile myRecipes;
    RecipesWorkspaceProfile recipeLab;
};

/** Status of a layout read; the values are part of the data health interface. */
enum RecipesWorkspaceLayoutStatus : int {
    RecipesWorkspaceLayoutOk = 0,
    RecipesWorkspaceLayoutMissing = 1,
    RecipesWorkspaceLayoutInvalid = 2,
    RecipesWorkspaceLayoutUnsupportedSchema = 3,
    RecipesWorkspaceLayoutPartialFallback = 4,
    /** Over `kRecipesWorkspaceLayoutMaxBytes`: not read, no damage; the defaults are used. */
    RecipesWorkspaceLayoutTooLarge = 5,
};

/** What the reader found; a profile that could not be read holds its defaults. */
struct RecipesWorkspaceLayoutLoadResult
{
    /** A `RecipesWorkspaceLayoutStatus`. */
    int status = RecipesWorkspaceLayoutMissing;
    int schemaVersion = 1;
    RecipesWorkspaceProfile myRecipes;
    RecipesWorkspaceProfile recipeLab;
    bool myRecipesValid = true;
    bool recipeLabValid = true;
    /** Short English reason ("ok", "missing", "unsupported schemaVersion 2", ...). */
    QString diagnostic;
    /** Why the file was not read (its code "file_too_large" or "file_unreadable"); ok when it was. */
    OperationStatus read;
};

/** Largest layout file the reader reads; a real one is well under 1 KiB. */
inline constexpr qint64 kRecipesWorkspaceLayoutMaxBytes = 256 * 1024;

/**
 * Each ratio finite, above 0 and at most 0.9, and their sum within 0.95 to 1.05
 * inclusive: no panel may take the whole splitter or vanish.
 */
bool layoutRatiosValid(double navigationRatio, double editorRatio, double analysisRatio);

/**
 * Reads the layout at `filePath`. Never fails: a missing file (or empty path)
 * gives status 1 with defaults; an unreadable, oversized or malformed file
 * status 2; a schema other than 1 status 3; one unreadable profile status 4
 * (that profile at its defaults).
 */
RecipesWorkspaceLayoutLoadResult loadRecipesWorkspaceLayout(const QString &filePath);

/**
 * Reads one profile object. `profile` (may be null) receives the defaults first and
 * the read values only on success. Fails, first failing check winning, with
 * "missing_keys", "ratios_not_numbers", "ratios_out_of_range", "widths_invalid" or
 * "pins_not_booleans"; the message says which.
 */
[[nodiscard]] OperationStatus parseRecipesWorkspaceProfile(const QJsonObject &object, RecipesWorkspaceProfile *profile);

/** True for a finite, integral JSON number from 0 to 100000, stored into `value`. */
bool readLayoutWidthValue(const QJsonValue &json, int *value);

/** The profile's seven keys: ratios as numbers, widths as integers, pins as booleans. */
QJsonObject recipesWorkspaceProfileToJson(const RecipesWorkspaceProfile &profile);

/**
 * Checks ratios ("invalid_ratios", message "invalid ratios") and widths from 0 to
 * 100000 ("invalid_widths", message "invalid expanded widths").
 */
[[nodiscard]] OperationStatus validateRecipesWorkspaceProfile(const RecipesWorkspaceProfile &profile);

/**
 * Writes both profiles to `filePath` through a temporary file that replaces
 * the old one only on a complete write, so a failed save keeps the previous
 * layout. Nothing is written when the schema is not 1 ("unsupported_schema")
 * or a profile fails validation (its code); a failed write keeps the writer's
 * code. The message gives the cause, then the file.
 */
[[nodiscard]] OperationStatus saveRecipesWorkspaceLayout(const QString &filePath, const RecipesWorkspaceLayout &layout);
