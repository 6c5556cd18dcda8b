/*
 * Records on an advice item what taking grams from one dry ingredient does to the recipe.
 * `annotate` drives the work: it settles the current and removed amounts, derives what remains and
 * the share lost, then asks `dryComponentRank` for the donor's place and `ingredientFamily` for
 * the families of donor and candidate. The guard fields are filled first, because the notes and
 * the warning at the end are written from them. Families stay in English inside the fields and go
 * through `familyLabel` only when a note is built.
 */
#include "advisor/RecipeCharacterMutationGuard.h"

#include "core/DisplayNumber.h"
#include "advisor/AdviceCatalogIndex.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Gives the free functions here a static `tr`. The context passed to `QT_TRANSLATE_NOOP` in
// `familyLabel` must equal the name declared inside, or the lookup finds no translation.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeCharacterMutationGuard)
};

/** A family name of `ingredientFamily` in the interface language. */
QString familyLabel(const QString &family)
{
    // The stored family names, marked here for translation; the guard fields keep them in English.
    static const char *const labels[] = {
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Marine Protein"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Fishmeal"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Milk Protein"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Plant Protein"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Birdfood"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Cereal"),
        QT_TRANSLATE_NOOP("RecipeCharacterMutationGuard", "Egg System"),
    };
    // The comparison is exact, which works because `ingredientFamily` returns these very
    // spellings. A family added there without an entry here would be shown in English.
    for (const char *label : labels) {
        if (family == QLatin1String(label))
            return Text::tr(label);
    }
    return family;
}

/** The key a donor is chosen by: the line's id, or its name when it has none. */
QString lineKey(const RecipeLine &line)
{
    const QString id = line.ingredientId.trimmed();
    return id.isEmpty() ? line.name.trimmed() : id;
}

// The first matching dry line decides and amounts are not summed: lines of 50 and 30 g/kg with the
// same id give 50. No match gives 0.
double currentDryAmount(const Recipe &recipe, const QString &donorKey)
{
    // A line with neither id nor name has an empty key too, so an empty donor key would otherwise
    // match it.
    if (donorKey.isEmpty())
        return 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && lineKey(line).compare(donorKey, Qt::CaseInsensitive) == 0)
            return line.gramsPerKg;
    }
    return 0.0;
}

QString amountText(double grams)
{
    return grams >= 10.0 ? displayNumber(grams, 0) : displayNumber(grams, 1);
}

} // namespace

// Every dry line with a real amount is an entry of its own. An ingredient on two lines therefore
// takes two ranks, and the search from the top reports the better one.
int dryComponentRank(const Recipe &recipe, const QString &key)
{
    struct Entry
    {
        QString key;
        double grams;
    };
    QList<Entry> entries;
    for (const RecipeLine &line : recipe.items) {
        if (RecipeMath::isDryLine(line) && line.gramsPerKg > 1e-9)
            entries.append({lineKey(line), line.gramsPerKg});
    }
    // The sort must be stable to keep ties in recipe order: amounts of 100, 300 and 300 get the
    // ranks 3, 1 and 2.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry &a, const Entry &b) { return a.grams > b.grams; });
    const QString wanted = key.trimmed();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries.at(i).key.compare(wanted, Qt::CaseInsensitive) == 0)
            return i + 1;
    }
    return -1;
}

namespace RecipeCharacterMutationGuard {

// Works in two stages: a category found in the catalog settles the answer, and the keywords are
// tried only when the id is empty, has no row or has a blank category there.
QString ingredientFamily(const QString &id, const QString &name, const IngredientCatalog *catalog)
{
    QString category;
    const QString wantedId = id.trimmed().toLower();
    if (catalog && !wantedId.isEmpty()) {
        // Inside an analysis the catalog's index finds the row; else it is scanned.
        if (const AdviceCatalogIndex::Ptr index = AdviceCatalogIndex::ofScoped(*catalog)) {
            if (const int row = index->firstRowOfFoldedId(wantedId); row >= 0)
                category = catalog->at(row).category.trimmed();
        } else {
            for (const Ingredient &ingredient : *catalog) {
                // The scan ends at the first row with this id even if its category is blank, so a
                // later duplicate is not consulted.
                if (ingredient.id.trimmed().toLower() == wantedId) {
                    category = ingredient.category.trimmed();
                    break;
                }
            }
        }
    }
    if (!category.isEmpty()) {
        struct CategoryRow
        {
            const char *family;
            std::initializer_list<const char *> categories;
        };
        // A category must equal one of these names as a whole, ignoring case. "Flour" gives
        // "Cereal", while "Wheat Flour" would match nothing here.
        static const CategoryRow rows[] = {
            {"Marine Protein", {"Marine Protein", "Marine"}},
            {"Fishmeal", {"Fishmeal"}},
            {"Milk Protein", {"Milk Protein"}},
            {"Plant Protein", {"Plant Protein"}},
            {"Birdfood", {"Birdfood", "Birdfoods"}},
            {"Cereal", {"Cereal", "Cereals", "Flour"}},
            {"Egg System", {"Egg", "Egg System"}},
        };
        for (const CategoryRow &row : rows) {
            for (const char *c : row.categories) {
                if (category.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
                    return QLatin1String(row.family);
            }
        }
        // A category outside the families decides too: no family.
        return QString();
    }
    struct KeywordRow
    {
        const char *family;
        std::initializer_list<const char *> keywords;
    };
    // Row order decides when several keywords fit. "lactalbumin" contains "albumin", so Milk
    // Protein has to stand before Egg System; "soy flour" becomes Cereal because that row precedes
    // Plant Protein.
    static const KeywordRow keywordRows[] = {
        {"Marine Protein", {"krill", "squid", "shrimp"}},
        {"Fishmeal", {"lt94", "fishmeal"}},
        {"Milk Protein", {"casein", "whey", "lactalbumin"}},
        {"Cereal", {"semolina", "flour", "cereal"}},
        {"Birdfood", {"birdfood", "haiths"}},
        {"Egg System", {"albumin", "plasma", "whole_egg"}},
        {"Plant Protein", {"soy", "pea protein"}},
    };
    // Keywords are found as plain substrings and compared with case, so they must be written in
    // lower case to match this folded text.
    const QString text = (id + QLatin1Char(' ') + name + QLatin1Char(' ') + category).toLower();
    for (const KeywordRow &row : keywordRows) {
        for (const char *keyword : row.keywords) {
            if (text.contains(QLatin1String(keyword)))
                return QLatin1String(row.family);
        }
    }
    return QString();
}

void annotate(RecipeImprovementItem *item, const Recipe &recipe, const IngredientCatalog *catalog,
              const QString &donorId, const QString &donorName, double donorCurrentAmount, double removedAmount,
              const QString &candidateId, const QString &candidateName, const DisplayLanguage &language)
{
    if (!item)
        return;
    const QString id = donorId.trimmed();
    // Only a negative amount triggers the lookup; an amount of 0 is taken as given. The lookup
    // uses `donorId` alone, while `donorName` serves the texts and the family.
    double current = donorCurrentAmount < 0.0 ? currentDryAmount(recipe, id) : donorCurrentAmount;
    current = std::max(current, 0.0);
    const double removed = std::max(removedAmount, 0.0);
    if (removed <= 1e-9 && current <= 1e-9)
        return;

    // Removing 12 of 40 g leaves 28 with a share of 0.3. Removing 50 of 40 g leaves 0 with the
    // share held at 1. A share of −1 means there was no amount to divide by.
    const double remaining = std::max(current - removed, 0.0);
    const bool removesCompletely = removed > 1e-9 && remaining <= 1e-9;
    const double share = current > 1e-9 ? std::clamp(removed / current, 0.0, 1.0) : -1.0;
    const QString name = donorName.trimmed().isEmpty() ? id : donorName.trimmed();
    // What the notes say: the ingredient as the language names it (the user's own name kept).
    const QString shownName = id.isEmpty() ? name : IngredientNameLocalizer::displayNameFor(id, name, language);

    item->guardIngredientId = id;
    item->guardIngredientName = name;
    item->guardCurrentAmount = current;
    item->guardRemovedAmount = removed;
    item->guardRemainingAmount = remaining;
    item->guardRemovedShare = share;
    // The rank comes from the amounts in the recipe, not from `donorCurrentAmount`. An absent
    // donor gets −1, which is why the two flags below also test for at least 1.
    item->guardDryRank = dryComponentRank(recipe, id);
    item->guardMainIngredient = item->guardDryRank >= 1 && item->guardDryRank <= 3;
    item->guardTopFive = item->guardDryRank >= 1 && item->guardDryRank <= 5;
    item->guardFamilyBefore = ingredientFamily(id, name, catalog);
    item->guardFamilyAfter = ingredientFamily(candidateId, candidateName, catalog);
    // An unknown family on either side is not reported as a change. Casein replaced by semolina is
    // one, from Milk Protein to Cereal.
    item->guardFamilyChanges = !item->guardFamilyBefore.isEmpty() && !item->guardFamilyAfter.isEmpty()
                               && item->guardFamilyBefore.compare(item->guardFamilyAfter, Qt::CaseInsensitive) != 0;
    item->removesIngredient = removesCompletely;
    item->needsCharacterReview = removesCompletely;
    // Codes outside 1 to 4 keep their value, so annotating an item already turned into 5 leaves
    // its action alone.
    if (removesCompletely && item->ingredientAction >= 1 && item->ingredientAction <= 4) {
        item->ingredientAction = 5;
        item->actionParam = false;
    }

    QStringList lines;
    if (removesCompletely) {
        // A complete removal overwrites any warning the item already carries, unlike the milder
        // one at the end.
        item->characterWarning =
            Text::tr("Recipe character review: this change removes %1 completely from the recipe.").arg(shownName);
        lines << Text::tr("This change removes %1 completely from the recipe.").arg(shownName)
              << Text::tr("Review the formulation intent before applying.");
    }
    lines << Text::tr("Ingredient: %1").arg(shownName);
    lines << Text::tr("Amount: %1 g → %2 g (removes %3 g)")
                 .arg(amountText(current), amountText(remaining), amountText(removed));
    // The negative marker for an undefined share must not reach the text as a percentage. A share
    // of 0.3 prints as 30.
    if (share >= 0.0)
        lines << Text::tr("This change removes %1% of this ingredient.")
                     .arg(displayNumber(std::round(share * 100.0), 0));
    // Ranks 1 to 3 set both flags, so the main-ingredient test has to come first for the stronger
    // sentence to win.
    if (item->guardMainIngredient)
        lines << Text::tr("This change affects one of the recipe's main ingredients.");
    else if (item->guardTopFive)
        lines << Text::tr("This ingredient is currently among the five largest dry components.");
    if (item->guardFamilyChanges)
        lines << Text::tr("This replacement changes the ingredient family: %1 → %2.")
                     .arg(familyLabel(item->guardFamilyBefore), familyLabel(item->guardFamilyAfter));
    item->characterNotes = lines.join(QLatin1Char('\n'));

    // The milder warning is for a partial cut of a top-three ingredient and gives way to a warning
    // already present.
    if (!removesCompletely && removed > 1e-9 && item->guardMainIngredient && item->characterWarning.isEmpty())
        item->characterWarning = Text::tr("This change affects one of the recipe's main ingredients.");
}

} // namespace RecipeCharacterMutationGuard
