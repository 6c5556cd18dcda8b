#pragma once

#include <QString>
#include <QStringList>

struct InsightConfig;
struct RecipeCompositionInsight;

/*
 * Filing of the analysis notes into the insight's four section lists by
 * routing words, de-duplication and truncation of the text lists, and the
 * lines that name the ingredients with the largest functional influence.
 */
namespace RecipeInsightsService {

/** Keeps the first occurrence of every text (exact comparison), order otherwise unchanged. */
void removeDuplicateTexts(QStringList &texts);

/** Drops the texts after the `n`-th. */
void truncateTexts(QStringList &texts, qsizetype n);

/**
 * The section list a note belongs to by its routing words (behaviour,
 * attraction, nutrition, structure, tested in that order on the lower-cased
 * note), or nullptr when no word matches.
 */
QStringList *routeAnalysisNote(RecipeCompositionInsight &insight, const QString &note);

/**
 * Sorts the ingredient shares (largest first), files the sorted, unique notes
 * into the section lists, removes repeats from the text lists and keeps at
 * most 12 texts per section.
 */
void fileAnalysisNotes(RecipeCompositionInsight &insight, QStringList notes);

/**
 * Appends up to five "%1 drives %2% of recipe functional influence" lines
 * (shares of at least 3 %, largest first) to the structure section, naming
 * each ingredient by its catalog name when the options' catalog knows it.
 */
void addInfluenceLines(RecipeCompositionInsight &insight, const InsightConfig &config, const QString &recipeName);

} // namespace RecipeInsightsService
