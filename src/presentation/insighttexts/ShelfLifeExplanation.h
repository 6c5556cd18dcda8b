#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;
struct ShelfLifeEstimate;
struct ShelfState;

/** What drives a recipe's shelf life, as four capped bullet lists. */
struct ShelfLifeExplanationSections
{
    /** The recipe has lines and the estimate is valid. */
    bool hasContent = false;
    /** At most 4. */
    QStringList mainDrivers;
    /** At most 4. */
    QStringList shelfSupport;
    /** At most 3. */
    QStringList watchOuts;
    /** At most 2. */
    QStringList dataNotes;
};

/**
 * Explains the shelf-life estimate of the insights view: moisture, water
 * sources, humectants, preservation amounts, egg and liquid assumptions.
 * Texts, the section titles included, are translated in the context
 * "ShelfLifeExplanation". Pure; GUI thread.
 */
struct ShelfLifeExplanation
{
    Q_DECLARE_TR_FUNCTIONS(ShelfLifeExplanation)

public:
    /** Drying profile codes that add a text. */
    static constexpr int kAirDried = 1;
    static constexpr int kShelfStableDrying = 3;

    /**
     * The sections for a recipe; empty without lines or a valid estimate. An
     * empty catalog counts as none; a negative liquid per egg counts as 0.
     */
    static ShelfLifeExplanationSections explain(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                                const ShelfLifeEstimate &estimate, const ShelfState &shelfState,
                                                int dryingProfile, const QList<Ingredient> &catalog,
                                                const QList<InventoryIngredientRow> &inventory, double liquidPerEggMl);

    /** The card body: each line of `cardText` as a paragraph (blank lines as spacers), then the sections. */
    static QString cardHtml(const QString &cardText, const ShelfLifeExplanationSections &sections);

    /** The four titled lists; empty without content. */
    static QString sectionsHtml(const ShelfLifeExplanationSections &sections);

    /** Appends one titled list with escaped texts and the given list style; nothing for no items. */
    static void bulletSection(QString &html, const QString &listStyle, const QString &title, const QStringList &items);

    /**
     * Millilitres of the first liquid or flavour line whose lower-cased id
     * contains an id key or whose lower-cased name contains a name key (0 when
     * negative); -1 when no line matches.
     */
    static double liquidAmountFor(const Recipe &recipe, const QStringList &idKeys, const QStringList &nameKeys);
};
