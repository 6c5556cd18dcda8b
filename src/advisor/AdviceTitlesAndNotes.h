#pragma once

#include <QString>

struct RecipeCompositionInsight;
struct RecipeImprovementAdvice;

/*
 * Passes over finished advice items that neither add nor remove any: softer
 * titles for a recipe that already scores well, and notes from the active
 * ingredient relationships and the functional systems. Titles are compared in
 * their translated form, so the passes work in every interface language.
 * Texts in the context "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/** The "Fine-tune …" title of an advice title (exact match); any other title unchanged. */
QString fineTuneTitle(const QString &title);

/**
 * Appends "Interaction note: …" to the reasons of soluble-attraction, binding
 * and oil items from the relationships the analysis found; each note once.
 */
void addInteractionNotes(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight);

/**
 * Appends one "System note: …" to the reasons of soluble-attraction items when
 * release is restricted; each note once.
 */
void addSystemNotes(RecipeImprovementAdvice &advice, const RecipeCompositionInsight &insight);

} // namespace RecipeImprovementAdvisor
