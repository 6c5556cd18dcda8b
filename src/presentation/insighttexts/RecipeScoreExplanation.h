#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct Recipe;
struct RecipeCompositionInsight;

/** A recipe's score in plain words: a summary sentence and three capped bullet lists. */
struct ScoreExplanation
{
    /** False when there is nothing to explain. */
    bool hasContent = false;
    QString summaryText;
    /** At most 5 each. */
    QStringList strengths;
    QStringList watchOuts;
    QStringList dataNotes;
};

/**
 * Explains the score of a recipe from its composition insight for the insights
 * view. Texts, the section titles included, are translated in the context
 * "RecipeScoreExplanation". Pure; GUI thread.
 */
struct RecipeScoreExplanation
{
    Q_DECLARE_TR_FUNCTIONS(RecipeScoreExplanation)

public:
    /** The explanation of `insight`; empty (no content) for a recipe without lines. */
    static ScoreExplanation explain(const RecipeCompositionInsight &insight, const Recipe &recipe);

    /** The HTML of an explanation, or the plain "not enough data" text without content. */
    static QString html(const ScoreExplanation &explanation);

    /** Appends "<p><b>title</b></p><ul><li>…</li></ul>" with escaped texts; nothing for no items. */
    static void bulletSection(QString &html, const QString &title, const QStringList &items);
};
