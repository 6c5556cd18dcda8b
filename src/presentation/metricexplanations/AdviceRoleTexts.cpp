/*
 * Gives each advice item a short excerpt about its candidate ingredient and, separately, a
 * watch-out. applyRoleTexts fetches the ingredient's knowledge units, tries the sections that suit
 * the item's metric or category in order, and keeps the first excerpt that does not repeat the
 * advice. The recipe's knowledge view is searched first, the shared knowledge base last.
 * roleSections is a separate lookup by diagnosis metric and takes no part in that path.
 */
#include "presentation/metricexplanations/AdviceRoleTexts.h"

#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "catalog/IngredientIdentity.h"
#include "core/RecipeImprovementAdvice.h"

namespace {

// These keys are compared with unitKey exactly, including case, so a changed spelling makes the
// section impossible to find.
const QString kWhatIsIt = QStringLiteral("whatIsIt");
const QString kWhyUseIt = QStringLiteral("whyUseIt");
const QString kInTheDough = QStringLiteral("inTheDough");
const QString kDuringCooking = QStringLiteral("duringCooking");
const QString kFinishedBait = QStringLiteral("finishedBait");
const QString kWatchOut = QStringLiteral("watchOut");

/** The advice's own texts, which an excerpt must not merely repeat. */
QString adviceContext(const RecipeImprovementItem &item)
{
    // The line breaks keep the end of one text and the start of the next from forming a phrase
    // that neither contains.
    return item.reason + QLatin1Char('\n') + item.predictionText + QLatin1Char('\n') + item.detail;
}

void clearRoleTexts(RecipeImprovementItem &item)
{
    item.roleTextPresent = false;
    item.roleTextKey.clear();
    item.roleText.clear();
    item.roleTextFlag = false;
    item.watchOutPresent = false;
    item.watchOutText.clear();
    item.watchOutFlag = false;
    item.notStructuralBinder = false;
}

} // namespace

namespace MetricExplanation {

void applyAdviceRoleTexts(RecipeImprovementAdvice &advice, const RecipeIngredientKnowledgeView *view)
{
    for (RecipeImprovementItem &item : advice.items)
        applyRoleTexts(item, view);
}

void applyRoleTexts(RecipeImprovementItem &item, const RecipeIngredientKnowledgeView *view)
{
    // Clearing comes before the early returns, so an item processed again cannot keep an excerpt
    // from an earlier pass.
    clearRoleTexts(item);
    const QString id = item.candidateId.trimmed();
    if (id.isEmpty())
        return;
    const QList<PlainKnowledgeUnitText> units = ifkRoleTexts(id, view);
    if (units.isEmpty())
        return;
    const QString context = adviceContext(item);

    // The first usable section wins; a missing, empty or repetitive one passes the turn to the
    // next. The watch-out has its own fields and is handled below, so for "oil" only whatIsIt can
    // become the role text.
    for (const QString &key : knowledgeSections(item)) {
        if (key == kWatchOut)
            continue;
        const std::optional<PlainKnowledgeUnitText> unit = findPlainUnit(units, key);
        if (!unit)
            continue;
        const QString excerpt = condensedBullets(unit->text);
        if (excerpt.isEmpty() || repeatsAdviceText(context, excerpt))
            continue;
        item.roleTextPresent = true;
        item.roleTextKey = key;
        item.roleText = excerpt;
        break;
    }

    const std::optional<PlainKnowledgeUnitText> watch = findPlainUnit(units, kWatchOut);
    if (!watch)
        return;
    const QString excerpt = condensedBullets(watch->text);
    if (excerpt.isEmpty() || repeatsAdviceText(context, excerpt))
        return;
    // Two sections can condense to the same words, which would then appear twice on one item.
    if (item.roleTextPresent && excerpt.compare(item.roleText, Qt::CaseInsensitive) == 0)
        return;
    item.watchOutPresent = true;
    item.watchOutText = excerpt;
}

// An entry found by id but without plain knowledge does not end the search: another entry with the
// same canonical id may have it, and after that the shared knowledge base is asked.
QList<PlainKnowledgeUnitText> ifkRoleTexts(const QString &ingredientId, const RecipeIngredientKnowledgeView *view)
{
    const QString id = ingredientId.trimmed();
    if (id.isEmpty())
        return {};
    if (view) {
        if (view->contains(id)) {
            const RecipeIngredientKnowledgeEntry entry = view->entryFor(id);
            if (entry.hasPlainKnowledge)
                return entry.plainUnits;
        }
        // A recipe line may carry another id of the same ingredient.
        const QString canonical = IngredientIdentity::preferredCanonicalId(id);
        // Without this check, an id with no canonical form would match any entry that has none
        // either.
        if (!canonical.isEmpty()) {
            for (const RecipeIngredientKnowledgeEntry &entry : view->entries) {
                if (!entry.ingredientId.isEmpty() && entry.hasPlainKnowledge
                    && IngredientIdentity::preferredCanonicalId(entry.ingredientId) == canonical)
                    return entry.plainUnits;
            }
        }
    }
    // An ingredient the advice proposes to add is not in the recipe's view.
    return IngredientFunctionalKnowledge::instance().usablePlainUnitTexts(id, QString());
}

// The metric takes precedence over the category: " Leakage " with category 0 still starts with
// finishedBait.
QStringList knowledgeSections(const RecipeImprovementItem &item)
{
    const QString k = item.targetMetric.trimmed().toLower();
    if (k == QLatin1String("solubility") || k == QLatin1String("leakage"))
        return {kFinishedBait, kInTheDough, kWhatIsIt};
    if (k == QLatin1String("binding") || k == QLatin1String("hardness") || k == QLatin1String("structure"))
        return {kInTheDough, kDuringCooking, kWhatIsIt};
    if (k == QLatin1String("fat_oil") || k == QLatin1String("oil"))
        return {kWhatIsIt, kWatchOut};
    if (k == QLatin1String("digestibility"))
        return {kWhatIsIt, kWhyUseIt};
    if (item.category == 0)
        return {kInTheDough, kDuringCooking, kWhatIsIt};
    if (item.category == 1)
        return {kFinishedBait, kInTheDough, kWhatIsIt};
    return {kWhatIsIt};
}

// An unavailable or blank unit is passed over, so a later unit with the same key can still be
// returned.
std::optional<PlainKnowledgeUnitText> findPlainUnit(const QList<PlainKnowledgeUnitText> &units, const QString &key)
{
    for (const PlainKnowledgeUnitText &unit : units) {
        if (unit.unitKey == key && unit.available && !unit.text.trimmed().isEmpty())
            return unit;
    }
    return std::nullopt;
}

bool repeatsAdviceText(const QString &context, const QString &excerpt)
{
    const QString a = context.trimmed().toLower();
    const QString b = excerpt.trimmed().toLower();
    // contains() is true for an empty string, so an empty side would otherwise count as a
    // repetition.
    if (a.isEmpty() || b.isEmpty())
        return false;
    if (a.contains(b) || b.contains(a))
        return true;
    // A short opening sentence is too generic to count as a repetition on its own.
    const qsizetype stop = b.indexOf(QLatin1Char('.'));
    // The position of the first full stop must exceed 20: "Binds well." has it at 10 and is not
    // tested alone. The stop is part of the searched text, so the context must contain it too.
    if (stop > 20)
        return a.contains(QStringView(b).left(stop + 1));
    return false;
}

// The order is the order of preference, which is why hardness starts with cooking and binding with
// the dough. Overall and RecipeQuality have no sections and give an empty list.
QStringList roleSections(DiagnosisMetric metric)
{
    switch (metric) {
    case DiagnosisMetric::Binding:
        return {kInTheDough, kDuringCooking, kWatchOut};
    case DiagnosisMetric::Hardness:
        return {kDuringCooking, kInTheDough, kWatchOut};
    case DiagnosisMetric::Structure:
        return {kInTheDough, kDuringCooking, kWatchOut};
    case DiagnosisMetric::Solubility:
        return {kFinishedBait, kInTheDough, kWhatIsIt};
    case DiagnosisMetric::Leakage:
        return {kFinishedBait, kDuringCooking, kWatchOut};
    case DiagnosisMetric::Digestibility:
        return {kWhatIsIt, kWhyUseIt};
    case DiagnosisMetric::FatOil:
        return {kWhatIsIt, kWatchOut};
    case DiagnosisMetric::Overall:
    case DiagnosisMetric::RecipeQuality:
        break;
    }
    return {};
}

} // namespace MetricExplanation
