/*
 * Turns the stored plain texts of one ingredient into a list of titled sections ready for display.
 * The knowledge access object resolves the texts for the language; this code decides their order,
 * titles and split into items. Units come first, each through the title table, then the
 * comparisons that are current and not repeated. A section is added only when it has something to
 * show, so the final content flag simply follows from whether the list is empty.
 */
#include "analysis/functional/IngredientFunctionalKnowledgePlainPresenter.h"

#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "catalog/IngredientNameLocalizer.h"

#include <QSet>

namespace {

const QChar kBullet(0x2022);

struct UnitTitle
{
    const char *key;
    const char *title;
    bool list;
};

// The marked titles are looked up later by tr(), so their context must stay equal to the class
// name or the translation is not found.
const UnitTitle kUnitTitles[] = {
    {"whatIsIt", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "What is it?"), false},
    {"whyUseIt", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Why use it?"), true},
    {"inTheDough", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "In the dough"), false},
    {"duringCooking", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "During cooking"), false},
    {"finishedBait", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Finished bait"), false},
    {"watchOut", QT_TRANSLATE_NOOP("IngredientFunctionalKnowledgePlainPresenter", "Watch out"), true},
};

} // namespace

IngredientKnowledgePresentation IngredientFunctionalKnowledgePlainPresenter::present(const QString &ingredientId,
                                                                                     const DisplayLanguage &language)
{
    IngredientKnowledgePresentation p;
    p.ingredientId = ingredientId;
    IngredientFunctionalKnowledge &access = IngredientFunctionalKnowledge::instance();
    if (!access.isAvailable() || !access.hasPlainKnowledge(ingredientId))
        return p;

    const QString locale = IngredientNameLocalizer::namesLanguage(language);
    const QList<PlainKnowledgeUnitText> units = access.plainUnitTexts(ingredientId, locale);
    // The outer loop over the keys fixes the display order, whatever order the units arrive in.
    for (const QString &key : IngredientFunctionalKnowledge::plainUnitKeys()) {
        for (const PlainKnowledgeUnitText &unit : units) {
            if (unit.unitKey == key && unit.available) {
                addUnitSection(p, key, unit.text);
                break;
            }
        }
    }

    QSet<QString> seen;
    bool headingAdded = false;
    for (const PlainKnowledgeComparisonText &comparison : access.plainComparisons(ingredientId, locale)) {
        const QString text = comparison.text.trimmed();
        if (!comparison.available || text.isEmpty() || comparison.stale)
            continue;
        // The id is compared without case or outer spaces, the text exactly: " Whey" and "whey"
        // with the same text give one section.
        const QString key = comparison.otherIngredientId.trimmed().toLower() + QLatin1Char('\n') + text;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // Added only once a comparison has passed the checks, so the heading never stands alone.
        if (!headingAdded) {
            p.sections.append({QCoreApplication::translate("IngredientFunctionalKnowledgePresenter", "Comparisons"), {},
                               false});
            headingAdded = true;
        }
        QString title = tr("Comparison");
        if (!comparison.otherIngredientId.isEmpty()) {
            const QString name = IngredientNameLocalizer::displayNameForMode(
                comparison.otherIngredientId, comparison.otherIngredientId, IngredientNameMode::Localized, language);
            if (!name.isEmpty())
                title = tr("Compared with %1").arg(name);
        }
        p.addParagraphSection(title, text);
    }

    p.hasContent = !p.sections.isEmpty();
    return p;
}

void IngredientFunctionalKnowledgePlainPresenter::addUnitSection(IngredientKnowledgePresentation &presentation,
                                                                 const QString &unitKey, const QString &text)
{
    if (text.trimmed().isEmpty())
        return;
    for (const UnitTitle &unit : kUnitTitles) {
        if (unitKey != QLatin1String(unit.key))
            continue;
        const QString title = tr(unit.title);
        if (!unit.list) {
            presentation.sections.append({title, {text.trimmed()}, false});
            return;
        }
        // A text holding just "•" passes the blank test above but yields no items, hence the
        // second check.
        const QStringList items = splitListItems(text);
        if (items.isEmpty())
            return;
        // The flag is set for "A\nB" (two items) and for "• A" (one item with a bullet), but not
        // for a lone "A".
        presentation.sections.append({title, items, items.size() >= 2 || text.contains(kBullet)});
        return;
    }
}

QStringList IngredientFunctionalKnowledgePlainPresenter::splitListItems(const QString &text)
{
    QStringList items;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString part = line.trimmed();
        // Only line breaks separate items: "• A • B" on one line stays one item, "A • B".
        if (part.startsWith(kBullet))
            part = part.mid(1).trimmed();
        if (!part.isEmpty())
            items << part;
    }
    return items;
}
