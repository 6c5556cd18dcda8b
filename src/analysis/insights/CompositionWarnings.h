#pragma once

#include "analysis/insights/CompositionCoreState.h"

#include <QString>
#include <QStringList>

/*
 * The composition warnings, synergies, suggested ingredients and cost texts of
 * a full boilie analysis: fixed texts, each guarded by a condition on the
 * aggregates, written into the insight's lists and into the analysis notes.
 */
namespace RecipeInsightsService {

/**
 * The ingredients' leakage sum above which the warnings call it very high; the profile texts
 * read it too, so no text calls the release controlled beside that warning.
 */
inline constexpr double kVeryHighIngredientLeakage = 0.75;

/** Appends `text` while the notes hold fewer than 20 texts; always adds `weight` to the synergy score. */
void addSynergyNote(QStringList &notes, RecipeCompositionInsight &insight, const QString &text, double weight);

/** The lower-cased, trimmed tags of the knowledge entry stored under exactly `key`; none without either. */
QStringList entryTags(const IngredientIntelligenceMap *intelligence, const QString &key);

/** Line keyword tests on the analysed key and the lower-cased line name. */
bool isFishmealLine(const QString &key, const QString &lowerName);
bool isYeastExtractLine(const QString &key, const QString &lowerName);
bool isHydrolysateLine(const QString &key, const QString &lowerName);
bool isLiverLine(const QString &key, const QString &lowerName);
bool isBirdfoodLine(const QString &key, const QString &lowerName);

/**
 * Everything up to the gram adjustments: release and structure warnings, the
 * soluble-trigger gate, mix-type suggestions, score warnings, quantified
 * adjustments, combination warnings, synergy records, tag synergies, pair
 * rules, complexes, hints, cold water, structural warnings, suggested
 * ingredients, weak points, texture suggestions, cost shares and gram
 * adjustments.
 */
void writeCompositionWarnings(CompositionCoreState &state);

/**
 * The synergy records, tag synergies, pair rules, complexes and hints of
 * `state`, in that order, each adding its weight to the synergy score
 * (`CompositionSynergies.cpp`).
 */
void writeSynergiesAndComplexes(CompositionCoreState &state);

/** The shelf texts of the shelf-stability score. */
void writeShelfTexts(CompositionCoreState &state);

} // namespace RecipeInsightsService
