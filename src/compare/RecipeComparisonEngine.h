#pragma once

#include "compare/CompareRecords.h"
#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/BaitType.h"

#include <QList>
#include <QString>
#include <QStringList>

struct RecipeFigureSources;

struct AppSettings;
struct BatchRecipeSnapshot;
struct InsightConfig;
struct Recipe;
struct RecipeCompositionInsight;
struct RecipeLine;
struct RecipeVersionSnapshot;

/*
 * The arithmetic under the recipe comparison: two recipe versions aligned into
 * compare rows, their totals at one kilogram, the summary, change severity,
 * functional drift, grade shifts, advice difference and headline metric rows.
 * Every amount is grams per kilogram of dry mix as the lines store it; nothing
 * is rescaled to a 1000 g dry total. Pure functions; labels are translated in
 * the context "RecipeComparisonEngine".
 */

/**
 * The key a line is aligned by, first match wins: "idx:<index>" for a catalog
 * index of 0 or more; "id:<id>" with the trimmed lower-case id; else
 * "name:<name>" with the trimmed lower-case name, blanks and "-" turned into
 * "_" and every other character outside [a-z0-9_] dropped.
 */
QString compareRowKey(const RecipeLine &line);

/**
 * The aligned rows of A and B, sorted by name (UTF-16 code units). Lines with a
 * blank name are skipped. Lines of one recipe with the same key add their
 * amounts, so a row agrees with the totals; the row carries B's name and index
 * and A's id when both have the ingredient. Writes one "[COMPARE_INGREDIENT_ROW]"
 * debug line per line of both recipes.
 */
QList<CompareIngredientRow> buildCompareIngredientRows(const RecipeVersionSnapshot &a,
                                                       const RecipeVersionSnapshot &b);

/**
 * `snapshot` with each line's catalog index taken from its id: a line whose
 * trimmed id (any case) names a row of `catalog` gets that row's index, a
 * missing or stale one mended; other lines stay as they are, and without a
 * catalog the snapshot comes back unchanged. Lines align by index first, and
 * the stored versions carry an index only where the recipes tab has synced
 * them, so one ingredient would otherwise give two rows.
 */
RecipeVersionSnapshot snapshotWithCatalogIndexes(const RecipeVersionSnapshot &snapshot,
                                                 const QList<Ingredient> *catalog);

/**
 * Fills every row's `displayName`: the catalog name of its id in `language`
 * ("de" …; empty is the interface language), or the line's own name when the
 * user gave it one. The stored `name` stays, so alignment and keyword rules
 * keep reading the recipe's text.
 */
void nameCompareRows(QList<CompareIngredientRow> &rows, const DisplayLanguage &language);

/**
 * The rows a comparison shows and exports: both sides' lines given their
 * catalog index (`snapshotWithCatalogIndexes`), aligned
 * (`buildCompareIngredientRows`) and named in `language` (`nameCompareRows`).
 */
QList<CompareIngredientRow> comparisonRowsOf(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                                             const QList<Ingredient> *catalog, const DisplayLanguage &language);

/** Dry grams, liquid, eggs and hydration of both recipes at factor 1 with the settings' egg liquid. */
CompareTotals totalsAtOneKg(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                            const AppSettings &settings);

/**
 * Added and removed counts, and the strictly largest rise and fall among rows
 * present on both sides (the first row in order wins a tie).
 */
CompareSummary summarizeCompareRows(const QList<CompareIngredientRow> &rows);

/** Minor below 10 g dry, 5 g line and 0.5 cost change; Moderate below 40, 20 and 2; else Major. */
CompareChangeSeverity compareChangeSeverity(const CompareTotals &totals, const CompareSummary &summary,
                                            double costTotalA, double costTotalB);

/** At least two of: eggs moved, liquid over 30 ml, hydration over 3 points, dry over 50 g. */
bool compareFunctionalDrift(const CompareTotals &totals);

/**
 * The rolling dough's verdict (`RecipeMath::doughWorkability`, with `settings`' egg
 * liquid), shelf-life days and seasonal grades of both recipes and which of them
 * moved; `sources` tell what each line's ingredient is (the rows may be null).
 */
CompareShifts compareShifts(const RecipeVersionSnapshot &a, const RecipeVersionSnapshot &b,
                            const RecipeFigureSources &sources, const AppSettings &settings);

/** The advice line's key: trimmed, white-space runs as one blank, lower case. */
QString normalizedAdviceKey(const QString &text);

/** New (B only) and resolved (A only) advice lines by key, and the impact of their counts. */
CompareAdviceDifference compareAdviceDifference(const QStringList &adviceA, const QStringList &adviceB);

/** Name, version, inventory fingerprint, each line's id and grams, eggs and extra water joined by "|". */
QString compareRecipeFingerprint(const RecipeVersionSnapshot &snapshot);

/** Appends an available row with delta = valueB − valueA. */
void appendCompareMetricRow(QList<CompareMetricRow> &rows, const QString &key, const QString &label, double valueA,
                            double valueB, bool informational);

/**
 * The headline rows of the two analyses: quality (calibrated when A's bait type
 * is "boilie", raw otherwise), hook-bait performance, structure, solubility,
 * leakage and, when both analyses carry release evidence, the three release rows.
 */
QList<CompareMetricRow> compareMetricRows(const RecipeCompositionInsight &insightA,
                                          const RecipeCompositionInsight &insightB, BaitType baitTypeA);

/**
 * The configuration both comparison analyses share: the settings' egg liquid
 * (55 when not above 0), the catalog with its owner's revision (0: fingerprinted
 * by each analysis), no advice stage, the caller tag "RecipeCompare.WhatChanged"
 * and the session's language.
 */
InsightConfig compareInsightConfig(const AppSettings &settings, const IngredientCatalog *catalog,
                                   const DisplayLanguage &language, quint64 catalogRevision = 0);

/**
 * The recipe the analyses read from a version snapshot: its content, egg
 * source, bait type (trimmed lower-case, or detected from the name when blank),
 * usage purpose, profile selection and trimmed goal profile.
 */
Recipe recipeFromSnapshotEntry(const RecipeVersionSnapshot &snapshot);

