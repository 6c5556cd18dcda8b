#pragma once

#include "presentation/diagnosis/DiagnosisAnalysis.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"

#include <QString>

#include <functional>
#include <optional>

struct Recipe;

/** What the recipes tab knows about the recipe shown, for the warning engine. */
struct RecipeWarningInput
{
    /** The recipe as entered (not rescaled): its presence and the total of its dry lines are read. */
    const Recipe *recipe = nullptr;
    /** The latest analysis of the recipe, absent when none ran (see `diagnosisAnalysisOf`). */
    std::optional<DiagnosisAnalysis> analysis;
    bool inventoryStale = false;
    /** The description of the inventory changes, shown as the finding's text. */
    QString inventoryStaleReason;
    /**
     * Some ingredients of the recipe are missing from the inventory. Decides the
     * inventory finding's severity, so it never depends on the reason's language.
     */
    bool hasMissingIngredients = false;
    bool hasBrokenLines = false;
    bool costComplete = true;
    bool versionLocked = false;
    /**
     * The improvement advisor's rewrites of matching findings (binding, then
     * hardness, then solubility) with the advice computed with the analysis.
     * The advisor sits above this layer, so the caller hands them in; they run
     * after the analysis findings and before the amino findings, which are never
     * rewritten. Empty: the findings keep their own advice.
     */
    std::function<void(QList<RecipeDiagnosticFinding> &)> adviceRewrites;
};

/**
 * Turns the recipe state and its latest analysis into its sorted, merged
 * warning list. Free functions without state; never fails. Texts are
 * translated in the context "RecipeWarningEngine".
 */
namespace RecipeWarningEngine {

RecipeWarningList build(const RecipeWarningInput &input);

void addDataFindings(QList<RecipeDiagnosticFinding> &findings, const RecipeWarningInput &input);
/** The analysis texts and finished-bait findings; the advice rewrites are `build`'s next step. */
void addInsightFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis);
/** One finding per non-blank entry, classified from its text; blank entries still use up their index. */
void addInsightTexts(QList<RecipeDiagnosticFinding> &findings, const QStringList &texts, const QString &keyPrefix,
                     int kind, int source, const QString &defaultCategory, const QString &defaultTitle, int order);
/** One finding per non-blank entry with every field but the key and text given. */
void addInsightTextGroup(QList<RecipeDiagnosticFinding> &findings, const QStringList &texts,
                         const QString &keyPrefix, int severity, int kind, int source, const QString &category,
                         const QString &title, const QString &advice, int order);
void addFinishedBaitFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis);
void addFinishedBaitNotes(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis);
void addAminoFindings(QList<RecipeDiagnosticFinding> &findings, const DiagnosisAnalysis &analysis);
/** Stable sort by severity class, kind rank, order, then key (UTF-16 code units). */
void sortFindings(QList<RecipeDiagnosticFinding> &findings);

} // namespace RecipeWarningEngine
