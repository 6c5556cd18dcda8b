/*
 * Judges a selection of catalog ingredients by counting them and comparing the counts with fixed
 * thresholds. evaluate() first adds each distinct ingredient to the tallies of the result, then
 * runs independent rules over the tallies and the context. A rule that applies calls addFinding(),
 * which stores the finding and derives its advice kind from the id. finalize() has to come last,
 * because it reads the findings to clear the ok flags and then sorts them. An id is therefore more
 * than a name: its wording decides the advice, and its prefix decides which flag a warning clears.
 */
#include "guided/GuidedBalanceEngine.h"

#include "catalog/EffectiveAnalyticalIdentity.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Keeps the order of first appearance. The search is linear, which is enough for lists of a few
// texts.
void appendUnique(QStringList &list, const QString &text)
{
    if (!list.contains(text))
        list << text;
}

} // namespace

// Higher severity comes first and equal severity goes by id. addFinding() keeps ids unique within
// a result, so no two of its findings tie, and std::sort, which is not stable, still gives one
// fixed order.
bool guidedBalanceFindingLess(const GuidedBalanceFinding &a, const GuidedBalanceFinding &b)
{
    if (a.severity != b.severity)
        return a.severity > b.severity;
    return a.id < b.id;
}

// The source text itself is the lookup key, so a finding can be stored untranslated and shown
// later in the current language. A text without a translation comes back unchanged.
QString GuidedBalanceEngine::translate(const QString &text)
{
    return QCoreApplication::translate("GuidedBalanceEngine", text.toUtf8().constData());
}

// The tests run from special to general, and their order matters: attraction_liquid_missing must
// be caught as SolubleAttraction before the attraction_ prefix in the last line would make it
// Attraction. An id that fits no test ends as Flavour, so a new finding without advice needs the
// strength_ prefix or a test of its own.
GuidedBalanceAdviceKind GuidedBalanceEngine::adviceKindForId(const QString &id)
{
    using K = GuidedBalanceAdviceKind;
    if (id.isEmpty() || id.startsWith(QLatin1String("strength_")) || id == QLatin1String("selection_empty"))
        return K::None;
    if (id == QLatin1String("protein_missing") || id == QLatin1String("nutrition_protein_vs_attraction"))
        return K::Protein;
    if (id == QLatin1String("binder_missing") || id == QLatin1String("binder_diversity_low"))
        return K::Binder;
    if (id == QLatin1String("soluble_attraction_missing") || id == QLatin1String("attraction_liquid_missing")
        || id == QLatin1String("oil_without_soluble") || id == QLatin1String("attraction_cold_oil_heavy")
        || id == QLatin1String("structure_cold_dense_binders"))
        return K::SolubleAttraction;
    if (id == QLatin1String("structure_hookbait_missing"))
        return K::HookbaitStructure;
    if (id == QLatin1String("shelf_preservation_missing"))
        return K::Preservation;
    if (id == QLatin1String("flavour_missing"))
        return K::Flavour;
    // The comparison is case-sensitive and relies on evaluate() putting the category into lower
    // case. LIQUID_FLAVOUR becomes concentration_liquid_flavour and gives FlavourConcentration,
    // while concentration_casein gives Concentration.
    if (id.startsWith(QLatin1String("concentration_")) || id == QLatin1String("hydro_tag_heavy"))
        return id.contains(QLatin1String("flavour")) || id.contains(QLatin1String("aroma")) ? K::FlavourConcentration
                                                                                          : K::Concentration;
    return id.startsWith(QLatin1String("attraction_")) ? K::Attraction : K::Flavour;
}

// The first finding with a given id wins and later ones are ignored. The finding keeps the source
// texts, whereas strengths, notes and warnings receive translated texts, fixed to the language in
// use at the time of the call.
void GuidedBalanceEngine::addFinding(GuidedBalanceResult &result, GuidedBalanceSeverity severity, const QString &id,
                                     const char *title, const char *detail)
{
    for (const GuidedBalanceFinding &finding : std::as_const(result.findings)) {
        if (finding.id == id)
            return;
    }
    GuidedBalanceFinding finding;
    finding.id = id;
    finding.severity = qint32(severity);
    finding.adviceKind = qint32(adviceKindForId(id));
    finding.title = QString::fromUtf8(title);
    finding.detail = QString::fromUtf8(detail);
    result.findings << finding;
    const QString t = translate(finding.title);
    const QString d = translate(finding.detail);
    // Critical shares the last branch with Warning. Two findings may have one title:
    // concentration_marine_hydrolysate and hydro_tag_heavy both report a high hydrolysate
    // concentration. Both stay in the findings, but the warnings list shows that text once.
    if (severity == GuidedBalanceSeverity::Strength)
        appendUnique(result.strengths, t);
    else if (severity == GuidedBalanceSeverity::Note)
        appendUnique(result.notes, t);
    else
        appendUnique(result.warnings, t);
    // A warning thus fills two lists, its title going to the warnings and its detail to the notes.
    // The detail of a strength stays in the finding alone.
    if (severity != GuidedBalanceSeverity::Strength && !d.isEmpty())
        appendUnique(result.notes, d);
}

// Flags are cleared here but not set, so they must start as true for a result without warnings to
// read as ok.
void GuidedBalanceEngine::finalize(GuidedBalanceResult &result)
{
    for (const GuidedBalanceFinding &f : std::as_const(result.findings)) {
        // Notes and strengths leave the flags alone. With one binder among five ingredients,
        // binder_diversity_low is a note and structureOk stays; with no binder in a boilie,
        // binder_missing is a warning and clears it.
        if (f.severity < qint32(GuidedBalanceSeverity::Warning))
            continue;
        auto starts = [&f](const char *prefix) { return f.id.startsWith(QLatin1String(prefix)); };
        // The prefix selects the flag, so renaming an id can move its effect. For example,
        // oil_without_soluble clears nutritionOk, but attraction_cold_oil_heavy clears
        // attractionOk. Ids that begin with concentration_ match none of these prefixes and clear
        // no flag.
        if (starts("structure_") || starts("binder_") || starts("cereal_"))
            result.structureOk = false;
        if (starts("attraction_") || starts("soluble_") || starts("hydro_"))
            result.attractionOk = false;
        if (starts("preservation_") || starts("shelf_"))
            result.preservationOk = false;
        if (starts("nutrition_") || starts("protein_") || starts("oil_"))
            result.nutritionOk = false;
        if (starts("flavour_"))
            result.flavourOk = false;
    }
    std::sort(result.findings.begin(), result.findings.end(), guidedBalanceFindingLess);
}

// One of the tags or one of the secondary categories is enough, so an ingredient in YEAST_LIQUID
// counts even without tags. The count built from this feeds the attraction, oil and cold-water
// rules of evaluate().
bool GuidedBalanceEngine::isSolubleAttractor(const Ingredient &ingredient)
{
    const QSet<QString> &t = ingredient.tagIds;
    const QString &s = ingredient.secondaryCategoryId;
    return t.contains(QStringLiteral("SOLUBLE")) || t.contains(QStringLiteral("HYDROLYSED"))
           || t.contains(QStringLiteral("NATURAL_ATTRACTOR")) || t.contains(QStringLiteral("AMINO_RICH"))
           || s == QLatin1String("MARINE_HYDROLYSATE") || s == QLatin1String("HYDROLYSATE_LIQUID")
           || s == QLatin1String("YEAST_LIQUID");
}

// An ingredient tagged HIGH_OIL qualifies here and can also raise highOilTagCount, which matters
// where evaluate() adds the two counts.
bool GuidedBalanceEngine::isOilOrEnergySource(const Ingredient &ingredient)
{
    return ingredient.primaryCategoryId == QLatin1String("OIL") || ingredient.tagIds.contains(QStringLiteral("HIGH_OIL"))
           || ingredient.tagIds.contains(QStringLiteral("HIGH_ENERGY"));
}

// Looks at the tag, then the `present` mark, then the text of the role. The role is searched in
// lower case for parts of words, so "Preservative" and "Potassium Sorbate" both count, while an
// empty role does not.
bool GuidedBalanceEngine::isPreservationSupport(const Ingredient &ingredient)
{
    if (ingredient.tagIds.contains(QStringLiteral("PRESERVATIVE")) || ingredient.preservation.present)
        return true;
    const QString role = ingredient.preservation.role.trimmed().toLower();
    return role.contains(QLatin1String("preserv")) || role.contains(QLatin1String("sorbate"))
           || role.contains(QLatin1String("benzoate"));
}

// The rules read tallies and not earlier findings, so one cause can trigger several of them. Their
// order affects the order of the text lists but not that of the findings, which are sorted at the
// end.
GuidedBalanceResult GuidedBalanceEngine::evaluate(const GuidedBuilderContext &context, const IngredientCatalog &catalog,
                                                  const QList<qint32> &selection)
{
    using Sev = GuidedBalanceSeverity;
    GuidedBalanceResult r;
    QSet<QString> seen;
    QHash<QString, int> tally;
    for (qint32 index : selection) {
        // An index outside the catalog is passed over and leaves all counts as they are.
        if (index < 0 || index >= catalog.size())
            continue;
        const Ingredient &ingredient = catalog.at(index);
        // Two indexes that lead to the same id count once. selectedCount can therefore be smaller
        // than the selection, and the rules that ask for four or five selected ingredients mean
        // distinct ones.
        if (ingredient.id.isEmpty() || seen.contains(ingredient.id))
            continue;
        seen.insert(ingredient.id);
        QString p;
        QString s;
        QSet<QString> t;
        // Fills in the effective primary category, secondary category and tags, which the category
        // and tag counts below use in place of the plain fields of the ingredient.
        resolveEffectiveIngredientFields(ingredient, &catalog, &p, &s, &t, nullptr);
        ++r.selectedCount;
        const bool marine = p == QLatin1String("MARINE");
        const bool milk = p == QLatin1String("MILK");
        const bool plant = p == QLatin1String("PLANT_PROTEIN");
        // ANIMAL raises proteinCount but has no count of its own, so proteinCount can be larger
        // than marine, milk and plant protein together.
        r.proteinCount += (marine || milk || plant || p == QLatin1String("ANIMAL")) ? 1 : 0;
        r.marineCount += marine ? 1 : 0;
        r.milkCount += milk ? 1 : 0;
        r.plantProteinCount += plant ? 1 : 0;
        // Counts are not exclusive. A MILK ingredient tagged BINDER raises the protein, milk and
        // binder counts at once.
        r.binderCount += (p == QLatin1String("BINDER") || t.contains(QStringLiteral("BINDER"))) ? 1 : 0;
        r.cerealCount += (p == QLatin1String("CEREAL") || p == QLatin1String("BIRDFOOD") || p == QLatin1String("FIBRE"))
                             ? 1
                             : 0;
        r.solubleAttractionCount += isSolubleAttractor(ingredient) ? 1 : 0;
        r.liquidFoodCount += p == QLatin1String("LIQUID_FOOD") ? 1 : 0;
        r.flavourCount += p == QLatin1String("FLAVOUR") ? 1 : 0;
        r.oilEnergyCount += isOilOrEnergySource(ingredient) ? 1 : 0;
        r.preservationCount += isPreservationSupport(ingredient) ? 1 : 0;
        r.hookbaitTechCount += (p == QLatin1String("HOOKBAIT_TECH") || t.contains(QStringLiteral("BUOYANT"))) ? 1 : 0;
        r.hydrolysedTagCount += t.contains(QStringLiteral("HYDROLYSED")) ? 1 : 0;
        r.solubleTagCount += t.contains(QStringLiteral("SOLUBLE")) ? 1 : 0;
        r.highOilTagCount += t.contains(QStringLiteral("HIGH_OIL")) ? 1 : 0;
        r.highProteinTagCount += t.contains(QStringLiteral("HIGH_PROTEIN")) ? 1 : 0;
        if (!s.isEmpty()) {
            const int count = ++tally[s];
            // The strict comparison keeps the category that reached the highest count first. For
            // CASEIN, FISHMEAL, FISHMEAL, CASEIN the result is FISHMEAL with 2, as the second
            // CASEIN only draws level.
            if (count > r.dominantSecondaryCount) {
                r.dominantSecondaryCount = count;
                r.dominantSecondaryCategory = s;
            }
        }
    }
    // Also reached when no index was usable. Returning here keeps the rules below from reporting
    // missing protein or binders for a recipe that has not been started.
    if (r.selectedCount == 0) {
        addFinding(r, Sev::Note, QStringLiteral("selection_empty"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "No ingredients selected yet"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine",
                                     "Select reference and suggested ingredients to evaluate recipe balance."));
        finalize(r);
        return r;
    }
    const bool hookbait = context.baitType == GuidedBaitType::Wafter || context.baitType == GuidedBaitType::Popup;
    // Each bait type other than Wafter and Popup is treated as a boilie. Protein and binder are
    // required there, while the two hookbait types need hookbait material instead.
    const bool boilie = !hookbait;
    const GuidedAttractionLevel attraction = context.attractionLevel;
    const bool cold = context.season == GuidedSeason::Cold;
    const int profile = context.preservationProfile;
    if (r.proteinCount == 0 && boilie)
        addFinding(r, Sev::Warning, QStringLiteral("protein_missing"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Protein source coverage is missing"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding a protein-class ingredient such as marine, milk, or plant protein."));
    // Applies to exactly one binder among five or more ingredients. No binder at all is left to
    // the next rule, so the two cannot both fire.
    if (r.binderCount == 1 && r.selectedCount >= 5)
        addFinding(r, Sev::Note, QStringLiteral("binder_diversity_low"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Binder diversity is low"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "All structural support currently comes from a narrow binder set."));
    if (r.binderCount == 0 && boilie)
        addFinding(r, Sev::Warning, QStringLiteral("binder_missing"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Structural binder coverage is low"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding structural support from a binder category."));
    if (r.solubleAttractionCount == 0
        && (attraction == GuidedAttractionLevel::Medium || attraction == GuidedAttractionLevel::High))
        addFinding(r, Sev::Warning, QStringLiteral("soluble_attraction_missing"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Soluble attraction may be limited"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding a soluble liquid or hydrolysed attractor class."));
    // Liquid food is asked for at High only, soluble attraction already at Medium. At High, a
    // selection with neither gets both findings.
    if (r.liquidFoodCount == 0 && attraction == GuidedAttractionLevel::High)
        addFinding(r, Sev::Note, QStringLiteral("attraction_liquid_missing"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Liquid food coverage is limited"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding a liquid food class to support the attraction target."));
    if (hookbait && r.hookbaitTechCount == 0)
        addFinding(r, Sev::Warning, QStringLiteral("structure_hookbait_missing"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Hookbait structure support is missing"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding hookbait technology materials for structure or buoyancy."));
    // Three ingredients of one secondary category are enough, whatever the size of the selection.
    // Only the dominant category is reported, even if another one also has three.
    if (r.dominantSecondaryCount >= 3 && !r.dominantSecondaryCategory.isEmpty()) {
        const QString category = r.dominantSecondaryCategory;
        // guidedBalanceAdviceTarget() reads the category back out of this id, so the prefix and
        // the lower-case form must match what it and adviceKindForId() expect.
        const QString id = QStringLiteral("concentration_") + category.toLower();
        // The first matching fragment decides the text. Flavour and aroma categories give a note,
        // the others a warning, so their title goes to the notes list and they sort further down.
        if (category.contains(QLatin1String("HYDROLYSATE")))
            addFinding(r, Sev::Warning, id, QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Hydrolysate concentration is high"),
                       QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider reducing hydrolysate concentration; several selections share that class."));
        else if (category.contains(QLatin1String("BIRDFOOD")))
            addFinding(r, Sev::Warning, id, QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Birdfood concentration is high"),
                       QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider reducing birdfood concentration; several selections share that class."));
        else if (category.contains(QLatin1String("CASEIN")) || category.contains(QLatin1String("EGG"))
                 || category.contains(QLatin1String("GLUTEN")) || category.contains(QLatin1String("BINDER")))
            addFinding(r, Sev::Warning, id, QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Binder concentration is high"),
                       QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider reducing binder concentration; structural support is clustered in one class."));
        else if (category.contains(QLatin1String("FLAVOUR")) || category.contains(QLatin1String("AROMA")))
            addFinding(r, Sev::Note, id, QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Flavour powder concentration is high"),
                       QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider reducing powdered flavour concentration from the same class."));
        else
            addFinding(r, Sev::Warning, id, QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Ingredient concentration is high"),
                       QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Several selected ingredients share the same secondary category."));
    }
    // Counts the tag across categories and so catches what the rule above misses: two tagged
    // MARINE_HYDROLYSATE and two tagged HYDROLYSATE_LIQUID reach 4 here, though no category has
    // three.
    if (r.hydrolysedTagCount >= 4)
        addFinding(r, Sev::Warning, QStringLiteral("hydro_tag_heavy"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Hydrolysate concentration is high"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider reducing hydrolysate concentration relative to the rest of the mix."));
    // An ingredient tagged HIGH_OIL can count in both terms. Two of them then give 2 + 2 = 4 and
    // pass the threshold, while two with the OIL category but without the tag give 0 + 2 = 2 and
    // do not.
    if (r.highOilTagCount + r.oilEnergyCount >= 3 && r.solubleAttractionCount == 0)
        addFinding(r, Sev::Warning, QStringLiteral("oil_without_soluble"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Oil-heavy profile lacks soluble attraction"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "The selection emphasises oils or high-energy materials without enough soluble attraction."));
    if (r.highProteinTagCount >= 4 && r.solubleAttractionCount == 0 && attraction == GuidedAttractionLevel::High)
        addFinding(r, Sev::Note, QStringLiteral("nutrition_protein_vs_attraction"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Protein emphasis may outpace attraction layers"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding soluble attraction to balance a protein-heavy selection."));
    // Allows one soluble ingredient, unlike oil_without_soluble. In the cold season, three oils
    // and one soluble trigger just this rule of the two; three oils and no soluble trigger both.
    if (cold && r.oilEnergyCount >= 3 && r.solubleAttractionCount <= 1)
        addFinding(r, Sev::Warning, QStringLiteral("attraction_cold_oil_heavy"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Cold-water profile vs oil-heavy selection"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Heavy oils dominate while soluble cold-water support is limited."));
    // Together with the next rule this leaves a gap on purpose of the thresholds: exactly one
    // soluble ingredient gives neither the note nor the strength.
    if (cold && r.binderCount >= 3 && r.solubleAttractionCount == 0)
        addFinding(r, Sev::Note, QStringLiteral("structure_cold_dense_binders"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Dense binder emphasis for cold-water profile"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Dense binders dominate; consider more soluble support for the cold-water profile."));
    if (cold && r.solubleAttractionCount >= 2)
        addFinding(r, Sev::Strength, QStringLiteral("strength_cold_soluble"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Suitable soluble support for cold-water profile"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Soluble or hydrolysed materials align with the selected cold-water profile."));
    if (context.season == GuidedSeason::Warm && r.oilEnergyCount >= 1 && r.proteinCount >= 1)
        addFinding(r, Sev::Strength, QStringLiteral("strength_warm_energy"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Energy sources present for warm-water profile"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Oil or energy materials are present alongside protein for the warm-water profile."));
    if ((profile == 2 || profile == 3) && r.preservationCount >= 1)
        addFinding(r, Sev::Strength, QStringLiteral("strength_shelf_compatible"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Shelf-life compatible preservation support"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Preservation-related ingredients are present for the selected shelf-life target."));
    // For profiles 2 and 3 exactly one of this rule and the previous one fires. Profile 3 raises
    // the severity to Critical, which sorts the finding ahead of warnings; preservationOk is
    // cleared in both cases.
    if ((profile == 2 || profile == 3) && r.preservationCount == 0)
        addFinding(r, profile == 3 ? Sev::Critical : Sev::Warning, QStringLiteral("shelf_preservation_missing"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Shelf-life target lacks preservation support"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding a preservation-class ingredient for the selected shelf-life target."));
    if (r.marineCount >= 2)
        addFinding(r, Sev::Strength, QStringLiteral("strength_marine_protein"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Strong marine protein profile"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Multiple marine-class ingredients are present in the selection."));
    if (r.solubleAttractionCount >= 3)
        addFinding(r, Sev::Strength, QStringLiteral("strength_soluble_attraction"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Excellent soluble attraction coverage"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Several soluble or hydrolysed attraction materials are selected."));
    // Counts families and not ingredients. Three marine ingredients give 1 and do not qualify, one
    // marine and one milk ingredient give 2 and do. ANIMAL is not among the families.
    if (int(r.marineCount > 0) + int(r.milkCount > 0) + int(r.plantProteinCount > 0) >= 2)
        addFinding(r, Sev::Strength, QStringLiteral("strength_protein_diversity"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Balanced protein diversity"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Protein coverage spans more than one primary protein family."));
    if (r.flavourCount >= 1 && !context.flavourStyle.isEmpty())
        addFinding(r, Sev::Strength, QStringLiteral("strength_flavour_present"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Flavour support is present"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Flavour-class ingredients are included for the selected profile."));
    // Without a flavour style neither flavour rule applies. With a style but no flavour
    // ingredient, nothing is reported until four ingredients are selected.
    if (r.flavourCount == 0 && !context.flavourStyle.isEmpty() && r.selectedCount >= 4)
        addFinding(r, Sev::Note, QStringLiteral("flavour_missing"), QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Flavour support is limited"),
                   QT_TRANSLATE_NOOP("GuidedBalanceEngine", "Consider adding a flavour-class ingredient to match the selected flavour profile."));
    // Must follow the last addFinding() call, since a finding added later would neither clear its
    // flag nor be sorted in.
    finalize(r);
    return r;
}
