/*
 * Turns the note lists of an analysis, the cost shares of a recipe version and the improvement
 * advice into plain-text cards. `buildInsightsTextCards` runs one small builder per kind of card,
 * and a builder with nothing to list returns a hidden card. Ingredient names in the list, cost and
 * requirement cards go through `insightsIngredientDisplayText`, which tries the recipe's own
 * lines, then the catalog, then the localiser. The only data kept between calls is an index of
 * catalog ids, attached to the catalog's preparation when there is one.
 */
#include "workbench/insights/cards/InsightsTextCards.h"

#include "advisor/RecommendationMutation.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/catalogprep/RowDisplayNames.h"
#include "catalog/IngredientIdentity.h"
#include "catalog/IngredientNameLocalizer.h"
#include "workbench/insights/InsightsLog.h"
#include "workbench/insights/recipe/InsightsRecipeMeasures.h"
#include "core/DisplayNumber.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/RecipeLine.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <cmath>

namespace {

/** The first row of each case-folded id, kept with a catalog's preparation. */
struct FoldedIdRows
{
    // The numbers are positions in the catalog the index was built from, so they are meaningless
    // for any other catalog.
    QHash<QString, int> firstRow;
};

/** Texts of the insights view's cards, translated in its context. */
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(InsightsTextCards)
};

/** A list card: one line per entry; with details, the body keeps the first five lines. */
InsightsTextCard listCard(const QStringList &entries, const QString &format, bool displayNames, bool withDetails,
                          const IngredientCatalog *catalog, const DisplayLanguage &language,
                          const InsightsShownLines &shown)
{
    InsightsTextCard card;
    // No entries means a card that stays hidden, with neither body nor details.
    if (entries.isEmpty())
        return card;
    QStringList lines;
    lines.reserve(entries.size());
    // With `displayNames` the whole entry is looked up as one id or name; an entry that matches
    // nothing comes back through the localiser.
    for (const QString &entry : entries)
        lines.append(format.arg(displayNames ? insightsIngredientDisplayText(entry, catalog, language, shown) : entry));
    card.visible = true;
    // Without details there is nowhere else to read the rest, so the body takes all lines, however
    // many there are.
    if (!withDetails) {
        card.body = lines.join(QLatin1Char('\n'));
        return card;
    }
    card.details = lines.join(QLatin1Char('\n'));
    const QStringList first = firstNonBlankLines(lines, 5);
    card.body = first.join(QLatin1Char('\n'));
    // The button appears only when the body leaves something out: seven lines give a body of five
    // and a button, while five lines fit and need none. The details are filled in both cases.
    card.detailsButtonVisible = first.size() < lines.size();
    return card;
}

// The shares come from the version's one cost, so a locked version's drivers are those of the
// prices it was made at, as its cost figure is.
InsightsTextCard costDriversCard(const InsightsRecipeMeasures *measures, const IngredientCatalog *catalog,
                                 const DisplayLanguage &language, const InsightsShownLines &shown)
{
    InsightsTextCard card;
    if (!measures || measures->costShares.isEmpty())
        return card;
    // A copy, because the sort must not reorder the shares held by `measures`.
    QList<InsightShare> drivers = measures->costShares;
    // The stable sort keeps equal shares in their given order, so the list does not change between
    // refreshes. It has to run before the cut to five, or the cut would not keep the largest.
    std::stable_sort(drivers.begin(), drivers.end(),
                     [](const InsightShare &a, const InsightShare &b) { return a.second > b.second; });
    drivers = drivers.mid(0, 5);
    QStringList lines;
    for (const InsightShare &driver : std::as_const(drivers)) {
        const QString name = insightsIngredientDisplayText(driver.first, catalog, language, shown);
        // A share that is zero, negative or no larger than 1e-12 counts as unpriced, so the line
        // says that the cost is not set instead of showing 0.0%.
        const bool known = std::abs(driver.second) > 1e-12 && driver.second > 0.0;
        const QString line = known ? Text::tr("• %1 — %2%").arg(name).arg(displayNumber(driver.second, 1))
                                   : Text::tr("• %1 — cost not set").arg(name);
        qCDebug(lcInsights).noquote().nospace() << "[COST_DRIVER_DISPLAY] ingredient=" << name
                                                << " contribution=" << driver.second << " costKnown=" << known
                                                << " displayText=" << line;
        lines.append(line);
    }
    // The note on the prices follows the drivers and does not count towards the five, so the body
    // can have six lines.
    if (!measures->costPricesText.isEmpty())
        lines.append(measures->costPricesText);
    card.visible = true;
    card.body = lines.join(QLatin1Char('\n'));
    return card;
}

// Shows whether the suggested ingredients are in stock. Names are looked up without the recipe's
// lines here, so they come from the catalog or the localiser.
InsightsTextCard requirementsCard(const RecipeCompositionInsight &insight, const IngredientCatalog *catalog,
                          const DisplayLanguage &language)
{
    InsightsTextCard card;
    const QStringList &required = insight.suggestedIngredients;
    const QStringList &missing = insight.missingInventoryIngredients;
    if (required.isEmpty())
        return card;
    card.visible = true;
    // With three required and one missing, only the missing one is listed under the request to add
    // it; with none missing, all three are listed as available.
    const QStringList &listed = missing.isEmpty() ? required : missing;
    card.body = missing.isEmpty() ? Text::tr("All required optimization ingredients are available in inventory.")
                                  : Text::tr("Add these ingredients to inventory to enable optimization:");
    QStringList lines;
    for (const QString &entry : listed)
        lines.append(Text::tr("• %1").arg(insightsIngredientDisplayText(entry, catalog, language)));
    card.details = lines.join(QLatin1Char('\n'));
    return card;
}

/** Rules the advisor could not evaluate (a pending evaluation is not a failure). */
QList<AdviceEvaluationNote> failuresOf(const RecipeImprovementAdvice &advice)
{
    QList<AdviceEvaluationNote> failures;
    for (const AdviceEvaluationNote &note : advice.evaluationNotes) {
        // Notes are picked by this exact status text; a note with any other status is left out of
        // the suggestions text.
        if (note.status == QLatin1String("SimulationUnavailable"))
            failures.append(note);
    }
    return failures;
}

// Renders one suggestion as a block: the title, one of three forms of the change, the reason, and
// then the watch-out and role texts if present. The block has no trailing line break, since the
// caller joins blocks with a blank line.
QString itemBlock(const RecipeImprovementItem &item, const DisplayLanguage &language)
{
    const MutationPresentation presentation = buildRecommendationMutationPresentation(item, nullptr, nullptr, language);
    QString block = item.title + QLatin1Char('\n');
    // An exact replacement is tested first, so it is shown as a predicted change even for an item
    // marked as a manual advisory.
    if (presentation.exactDryReplacement) {
        block += Text::tr("Predicted change") + QLatin1Char('\n') + presentation.changeText;
        if (!presentation.predictionNote.isEmpty())
            block += QLatin1Char('\n') + presentation.predictionNote;
    } else if (item.mutationKind == MutationKind::ManualAdvisory) {
        block += Text::tr("Guidance: %1").arg(item.suggestion);
        const QString range = item.amountText.trimmed();
        // The range is left out when the suggestion already names it: "Add 2–4% of it" with the
        // amount "2–4%" gets no second line.
        if (!range.isEmpty() && !item.suggestion.contains(item.amountText))
            block += QLatin1Char('\n') + Text::tr("Range: %1").arg(item.amountText);
    } else {
        block += Text::tr("Suggested: %1").arg(item.suggestion) + QLatin1Char('\n')
                 + Text::tr("Amount: %1").arg(item.amountText);
    }
    block += QLatin1Char('\n') + Text::tr("Reason: %1").arg(item.reason);
    if (item.watchOutPresent && !item.watchOutText.trimmed().isEmpty()) {
        // The words are translated in the context of another presenter, so they follow that
        // context's entry and not one of this file's.
        block += QLatin1Char('\n') + QCoreApplication::translate("IngredientFunctionalKnowledgePlainPresenter", "Watch out")
                 + QStringLiteral(": ") + item.watchOutText.trimmed();
    }
    if (item.roleTextPresent && !item.roleText.trimmed().isEmpty())
        block += QLatin1Char('\n') + item.roleText.trimmed();
    return block;
}

} // namespace

InsightsTextCards buildInsightsTextCards(const RecipeCompositionInsight &insight, BaitType kind,
                                         const RecipeImprovementAdvice &advice, const IngredientCatalog *catalog,
                                         const DisplayLanguage &language, const InsightsRecipeMeasures *measures,
                                         const InsightsShownLines &shown)
{
    InsightsTextCards cards;
    // For other kinds of bait the nutritional card keeps its defaults and stays hidden, even if
    // the analysis has nutrition notes.
    if (kind == BaitType::Boilie)
        cards.nutritionalProfile = listCard(insight.nutritionNotes, Text::tr("• %1"), true, true, catalog, language, shown);
    cards.structuralAnalysis = listCard(insight.structureDetails, Text::tr("• %1"), true, true, catalog, language, shown);
    cards.conflicts = listCard(insight.ingredientConflicts, Text::tr("⚠ %1"), true, false, catalog, language, shown);
    // The entries of this card and the next are shown as written; they are not run through the
    // name lookup.
    cards.mixBalance = listCard(insight.performanceWarnings, Text::tr("⚠ %1"), false, false, catalog, language, shown);
    cards.formulationBalance = listCard(insight.formulationSuggestions, Text::tr("⚠ %1"), false, false, catalog, language, shown);
    cards.costDrivers = costDriversCard(measures, catalog, language, shown);
    cards.optimizations = listCard(insight.optimizationSuggestions, Text::tr("• %1"), true, true, catalog, language, shown);
    cards.optimizationRequirements = requirementsCard(insight, catalog, language);
    // This card is shown unconditionally because its text is never empty: without any suggestion
    // it still says that the recipe looks balanced.
    cards.improvementSuggestions.visible = true;
    cards.improvementSuggestions.body = improvementSuggestionsText(advice, language);
    return cards;
}

QString insightsIngredientDisplayText(const QString &text, const IngredientCatalog *catalog,
                                      const DisplayLanguage &language, const InsightsShownLines &shown)
{
    if (shown.lines) {
        // A line of the recipe reads as in the recipe table: a line of the user's own, which
        // the catalog may not hold, by its name and not by its id made readable.
        const QString key = text.trimmed();
        for (const RecipeLine &line : *shown.lines) {
            // A line that has an id is compared by id alone. If `text` is the name of such a line,
            // this loop does not match it and the catalog lookup takes over.
            const QString id = line.ingredientId.trimmed();
            const bool same = id.isEmpty() ? line.name.trimmed().compare(key, Qt::CaseInsensitive) == 0
                                           : id.compare(key, Qt::CaseInsensitive) == 0;
            // Without the check for an empty key, blank text would match a line that has neither
            // an id nor a name.
            if (same && !key.isEmpty())
                return RowDisplayNames::lineShownName(line, shown.rows ? *shown.rows : QList<InventoryIngredientRow>(),
                                                      language);
        }
    }
    if (catalog) {
        // A refresh names dozens of ingredients, each by several candidate keys: inside the
        // catalog's preparation every key is a hash lookup instead of a pass over all rows.
        // Case-folded keys compare as a case-insensitive comparison does, first row first.
        const PreparedCatalog *prepared = PreparedCatalogScope::current(*catalog);
        std::shared_ptr<const FoldedIdRows> foldedIds;
        if (prepared) {
            // The index is built by this function and held by the preparation, so that later
            // lookups can share it.
            foldedIds = prepared->attachment<FoldedIdRows>([catalog] {
                auto rows = std::make_shared<FoldedIdRows>();
                rows->firstRow.reserve(catalog->size());
                for (int i = 0; i < catalog->size(); ++i) {
                    const QString key = catalog->at(i).id.toCaseFolded();
                    // Only the first row with an id is entered, since a later duplicate would
                    // otherwise replace it and the result would differ from the row-by-row search.
                    if (!rows->firstRow.contains(key))
                        rows->firstRow.insert(key, i);
                }
                return std::shared_ptr<const FoldedIdRows>(std::move(rows));
            });
        }
        // Finds a row by id, through the index or by walking the rows, with the same answer either
        // way. The pointer refers into `catalog` and is null when no row matches.
        const auto byId = [catalog, &foldedIds](const QString &id) -> const Ingredient * {
            if (foldedIds) {
                const int row = foldedIds->firstRow.value(id.toCaseFolded(), -1);
                return row >= 0 ? &catalog->at(row) : nullptr;
            }
            for (const Ingredient &ingredient : *catalog) {
                if (ingredient.id.compare(id, Qt::CaseInsensitive) == 0)
                    return &ingredient;
            }
            return nullptr;
        };
        const Ingredient *found = nullptr;
        // The candidate keys are tried in the order given and the first one that finds a row
        // decides. The raw text is tried as an id after them, and as a name last.
        for (const QString &key : IngredientIdentity::candidateKeysWithFamily(text)) {
            if ((found = byId(key)))
                break;
        }
        if (!found)
            found = byId(text);
        // The name index is used only for text that is not empty; empty text takes the row-by-row
        // search even when a preparation exists.
        if (!found && prepared && !text.isEmpty()) {
            const int row = prepared->firstRowOfFoldedName(text.toCaseFolded());
            found = row >= 0 ? &catalog->at(row) : nullptr;
        } else if (!found) {
            for (const Ingredient &ingredient : *catalog) {
                if (ingredient.name.compare(text, Qt::CaseInsensitive) == 0) {
                    found = &ingredient;
                    break;
                }
            }
        }
        if (found)
            return IngredientNameLocalizer::displayName(*found, language);
    }
    // Reached when neither the lines nor the catalog know the text, which therefore serves as both
    // id and name. An underscore left in the result shows that it still reads as an identifier.
    const QString name = IngredientNameLocalizer::displayNameForMode(text, text, IngredientNameMode::Automatic, language);
    return name.contains(QLatin1Char('_')) ? prettifyIdentifier(name) : name;
}

QString prettifyIdentifier(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Text without an underscore is taken to be readable already and keeps its capitals and inner
    // blanks; only the ends are trimmed.
    if (trimmed.isEmpty() || !trimmed.contains(QLatin1Char('_')))
        return trimmed;
    // Double underscores would give empty words, and skipping those guarantees that `word.at(0)`
    // below exists. Text made only of underscores ends up empty.
    QStringList words = QString(trimmed).replace(QLatin1Char('_'), QLatin1Char(' ')).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &word : words)
        word[0] = word.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

// Blank lines are passed over without counting, and the lines taken keep their own surrounding
// blanks. A count of zero or less gives an empty list.
QStringList firstNonBlankLines(const QStringList &lines, int count)
{
    QStringList taken;
    for (const QString &line : lines) {
        if (taken.size() >= count)
            break;
        if (!line.trimmed().isEmpty())
            taken.append(line);
    }
    return taken;
}

QString improvementSuggestionsText(const RecipeImprovementAdvice &advice, const DisplayLanguage &language)
{
    const QString summary = advice.summary.trimmed();
    const QList<AdviceEvaluationNote> failures = failuresOf(advice);
    QString text;
    if (!summary.isEmpty())
        text = summary + QStringLiteral("\n\n");
    // Without items the failures come before the closing sentence, each followed by a blank line,
    // so that the sentence stands on its own at the end.
    if (advice.items.isEmpty()) {
        if (!failures.isEmpty()) {
            text += Text::tr("Could not evaluate") + QStringLiteral("\n\n");
            for (const AdviceEvaluationNote &failure : failures)
                text += failure.title + QLatin1Char('\n') + failure.message + QStringLiteral("\n\n");
        }
        return text + Text::tr("Recipe looks well balanced. No major manual improvement suggestions detected.");
    }
    QStringList blocks;
    // Items beyond the third are dropped in the order the advice gives them. The failures added
    // below do not count towards the three.
    for (int i = 0; i < advice.items.size() && i < 3; ++i)
        blocks.append(itemBlock(advice.items.at(i), language));
    if (!failures.isEmpty()) {
        blocks.append(Text::tr("Could not evaluate"));
        for (const AdviceEvaluationNote &failure : failures)
            blocks.append(failure.title + QLatin1Char('\n') + failure.message);
    }
    // Joining puts blank lines only between the blocks, so the text does not end in one; the
    // summary already brings its own.
    return text + blocks.join(QStringLiteral("\n\n"));
}
