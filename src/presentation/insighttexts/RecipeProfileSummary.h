#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct Recipe;
struct RecipeCompositionInsight;

/** What kind of bait a recipe is: profile name, largest groups and short signal lists. */
struct BaitProfileSummary
{
    /** The recipe has lines and the summary was built. */
    bool hasProfile = false;
    QString profileName;
    /** At most 3 "group (share%)" lines. */
    QStringList shareLines;
    /** At most 5. */
    QStringList mainSignals;
    /** At most 3. */
    QStringList supportSignals;
    /** At most 2. */
    QStringList profileNotes;
};

/**
 * Names the bait profile of a recipe from its bait type, style id and
 * composition insight for the insights view. Texts, the headings included, are
 * translated in the context "RecipeProfileSummary". Pure; GUI thread.
 */
struct RecipeProfileSummary
{
    Q_DECLARE_TR_FUNCTIONS(RecipeProfileSummary)

public:
    /** The summary of a recipe; empty for a recipe without lines. The catalog is not consulted. */
    static BaitProfileSummary detectProfile(const Recipe &recipe, const QList<Ingredient> *catalog,
                                            const RecipeCompositionInsight &insight);
    /** The HTML of a summary, or the plain "add ingredients" text without a profile. */
    static QString html(const BaitProfileSummary &summary);
    /** The translated profile name of a style id, the recipe's bait type first. */
    static QString profileName(const QString &styleId, const Recipe &recipe);
    /** The display label of a composition group key; unknown keys unchanged. */
    static QString groupOf(const QString &groupKey);
};

/**
 * Appends a titled, styled list: "<p style='margin:0 0 2px 0;'><b>title</b></p>",
 * "<ul style='listStyle'>", one "<li style='margin:0 0 1px 0;'>" per item and
 * "</ul>"; texts escaped, the style not. Nothing for no items.
 */
void htmlBulletSection(QString &html, const QString &listStyle, const QString &title, const QStringList &items);
