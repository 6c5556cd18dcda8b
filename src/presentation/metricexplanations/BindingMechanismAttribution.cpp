/*
 * Turns mechanism magnitudes for dough cohesion, thermal set and elasticity into translated text,
 * ranked contributor rows and per-ingredient effect cells. One path groups a profile's
 * attributions by ingredient, ranks the groups and describes each in a row; the other takes totals
 * already summed for one ingredient and fills its cell for a metric. Both look first for a rule id
 * in a fixed table and fall back to ordered keyword tests on the key and name, where the first
 * match wins. Apart from that constant table and the mechanism ids there is no shared state, so
 * the functions can be called in any order.
 */
#include "presentation/metricexplanations/BindingMechanismAttribution.h"

#include "presentation/metricexplanations/MetricExplanationText.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"


#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr() in the "MetricExplanation" context. The context has to
// equal the one in the QT_TRANSLATE_NOOP entries below, because a lookup under another context
// finds no translation and shows the source text.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};
using namespace MetricExplanation::keywords;

// Mechanism ids are data, compared case-sensitively with the ids in the attributions and never
// translated; mechanismLabel supplies the words shown for them.
const QString kCohesion = QStringLiteral("dough_cohesion");
const QString kThermalSet = QStringLiteral("thermal_set");
const QString kElasticity = QStringLiteral("elasticity");

// Pairs a rule id with its untranslated source text. Both pointers refer to string literals, so
// nothing is owned or freed.
struct RuleText
{
    const char *ruleId;
    const char *text;
};

// QT_TRANSLATE_NOOP only marks the texts for extraction. The table is built once, so translation
// has to wait until explicitIngredientRules passes an entry to tr(), when the current translator
// applies. A new rule needs only an entry here, since both the text lookup and isExplicitRule
// search this table.
const RuleText kExplicitRules[] = {
    {"explicit_albumin_heat_set",
     QT_TRANSLATE_NOOP("MetricExplanation", "Egg albumin strengthens the heat-set protein network during cooking.")},
    {"explicit_wheat_gluten_network",
     QT_TRANSLATE_NOOP("MetricExplanation", "Wheat gluten contributes mainly through dough cohesion and elasticity.")},
    {"explicit_plasma_heat_set",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Blood plasma supports heat setting and finished structural retention.")},
    {"explicit_whole_egg_system",
     QT_TRANSLATE_NOOP("MetricExplanation", "Whole Egg Powder contributes as a whole-egg functional system, "
                                            "including moderate cohesion and heat-set support.")},
    {"explicit_casein_cohesion_thermal_limited",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Casein proteins support dough cohesion more than heat-set gel strength.")},
    {"explicit_whey_family_heat_set",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Whey-family proteins contribute through cohesion and heat-set support during cooking.")},
    {"explicit_cereal_starch_system",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Cereal starch and protein solids support dough cohesion and heat-set behaviour.")},
    {"plant_protein_secondary_support",
     QT_TRANSLATE_NOOP("MetricExplanation", "Plant protein provides secondary structural support \u2014 useful, but "
                                            "not a primary heat-set binder in this model.")},
    {"plant_protein_binder_secondary_support",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Plant protein with binder tags provides secondary cohesion and limited heat-set support.")},
    {"intact_protein_not_structural_binder",
     QT_TRANSLATE_NOOP("MetricExplanation", "This intact protein is not modelled as a structural binder for "
                                            "Binding, so it does not produce a meaningful Binding contribution "
                                            "here.")},
    {"no_structural_mechanism_evidence",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "No structural Binding mechanism is evidenced for this ingredient in the current model.")},
    {"fresh_egg_existing_structural_effect",
     QT_TRANSLATE_NOOP("MetricExplanation", "Fresh eggs provide structural cohesion and heat-set support.")},
    {"precooked_cereal_birdfood_limited",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Pre-cooked cereal / birdfood solids provide limited cohesion and heat-set support.")},
    {"explicit_binder_protein_fallback",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Binder-tagged solids contribute structural support through the binder fallback path.")},
    {"explicit_binder_fallback",
     QT_TRANSLATE_NOOP("MetricExplanation",
                       "Binder-tagged solids contribute structural support through the binder fallback path.")},
};

// Linear search with an exact, case-sensitive match. The result points into the static table and
// stays valid for the whole run.
const char *explicitRuleText(const QString &ruleId)
{
    for (const RuleText &r : kExplicitRules) {
        if (ruleId == QLatin1String(r.ruleId))
            return r.text;
    }
    // Null is how both callers recognise an unknown rule id; explicitIngredientRules then goes on
    // to its keyword tests.
    return nullptr;
}

// Levels outside 1 to 3, including 0, read as "Neutral".
QString strengthWord(InfluenceLevel level)
{
    switch (level) {
    case 1:
        return Text::tr("Weak");
    case 2:
        return Text::tr("Moderate");
    case 3:
        return Text::tr("Strong");
    default:
        return Text::tr("Neutral");
    }
}

/** Key and name joined without a separator: the sentence rules look for stems only. */
QString sentenceText(const QString &key, const QString &displayName)
{
    return key + displayName;
}

/** Key with "_" and ":" as spaces, white space collapsed, first letter upper case. */
QString readableKey(const QString &key)
{
    QString text = key;
    // Separators become spaces before simplified() runs, so doubled or trailing ones leave no
    // gaps: "milk__protein:" ends as "Milk protein".
    text.replace(QLatin1Char('_'), QLatin1Char(' ')).replace(QLatin1Char(':'), QLatin1Char(' '));
    text = text.simplified();
    // A key made only of separators is empty by now, and reading its first character would be out
    // of range.
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    return text;
}

// One ingredient while its row is being collected. The total equals the sum of the item
// magnitudes, and there is at most one item per mechanism.
struct ContributorGroup
{
    // The key as the first attribution of the group spelled it; the lower-cased form serves for
    // grouping only.
    QString firstKey;
    QString displayName;
    double total = 0.0;
    QList<MetricExplanation::MechanismItem> items;
};

QString groupDisplayName(const FunctionalBindingAttribution &a, const QString &groupKey, const Recipe &recipe,
                         const QList<Ingredient> *catalog, const DisplayLanguage &language)
{
    // The group key arrives trimmed and lower-cased, so a case-sensitive prefix test is enough.
    if (groupKey.startsWith(QLatin1String("egg_source")))
        return Text::tr("Fresh eggs");
    const QString label = a.label.trimmed();
    QString name;
    // A label with an underscore or the word "source" is taken for a raw key rather than a
    // readable name. "Wheat Gluten" is shown as it stands, while "wheat_gluten" is looked up
    // through the ingredient key.
    if (!label.isEmpty() && !label.contains(QLatin1Char('_')) && !label.contains(QLatin1String("source"), Qt::CaseInsensitive))
        name = label;
    else
        name = MetricExplanation::displayNameForKey(a.ingredientKey, recipe, catalog, language);
    return name.isEmpty() ? a.label : name;
}

} // namespace

namespace MetricExplanation {

QSet<QString> allMechanisms()
{
    return {kCohesion, kThermalSet, kElasticity};
}

QSet<QString> hardnessMechanisms()
{
    // Elasticity is left out, so an ingredient attributed only through elasticity gets no
    // contributor row when this set is the filter.
    return {kThermalSet, kCohesion};
}

QString mechanismLabel(const QString &mechanism)
{
    if (mechanism == kCohesion)
        return Text::tr("Dough Cohesion");
    if (mechanism == kThermalSet)
        return Text::tr("Thermal Set");
    if (mechanism == kElasticity)
        return Text::tr("Elasticity");
    // An unknown id is shown as it is, so a new mechanism still appears in the lists before it has
    // a label here.
    return mechanism;
}

QString explicitIngredientRules(const QString &ruleId, const QString &ingredientText)
{
    // A known rule id settles the text before any keyword is tried.
    if (const char *text = explicitRuleText(ruleId))
        return Text::tr(text);
    // The order of these tests decides mixed names: a yeast hydrolysate gets the hydrolysate text,
    // not the yeast one.
    if (hasAny(ingredientText, {u"hydrolysate", u"csl"}))
        return Text::tr("Hydrolysed / soluble peptide material increases the soluble-mobile fraction and therefore "
                        "raises release potential.");
    if (has(ingredientText, u"betaine"))
        return Text::tr("Betaine is highly water-soluble, so its inclusion increases the recipe's soluble/mobile "
                        "fraction.");
    if (has(ingredientText, u"yeast"))
        return Text::tr("Yeast extracts contribute soluble food signals and mobile material that raise release "
                        "potential.");
    // This asks for a word match rather than a stem, since the letters "oil" also occur inside
    // words such as "boilie".
    if (hasWord(ingredientText, u"oil"))
        return Text::tr("This ingredient increases Fat & Oil Load and can weaken structural retention at higher "
                        "inclusion levels.");
    return QString();
}

bool isExplicitRule(const QString &ruleId)
{
    // Asks the table directly, because explicitIngredientRules can return keyword text for an
    // unknown rule id and so a non-empty result there proves nothing.
    return !ruleId.isEmpty() && explicitRuleText(ruleId) != nullptr;
}

QString heatSetRules(const QString &mechanism, const QString &ruleId, const QString &key, const QString &displayName)
{
    // An explicit rule describes the ingredient as a whole, so its text is the same for every
    // mechanism asked about.
    if (isExplicitRule(ruleId))
        return explicitIngredientRules(ruleId, key);
    const QString text = sentenceText(key, displayName);
    if (mechanism == kThermalSet) {
        // Specific proteins are tested before the broad cereal words: "wheat_gluten_flour" gets
        // the gluten sentence, although it also contains "flour".
        if (hasAny(text, {u"albumin", u"plasma"}))
            return Text::tr("Concentrated heat-set protein strengthens the cooked protein network.");
        if (has(text, u"gluten"))
            return Text::tr("Gluten proteins contribute cohesive support that also aids heat-set structure.");
        // Cereal solids include meals here, unlike the dough-cohesion test below.
        if (hasAny(text, {u"flour", u"semolina", u"cereal", u"meal"}))
            return Text::tr("Cereal protein and starch solids provide some heat-set structural support.");
        return Text::tr("Its functional profile contributes heat-set structural support during cooking.");
    }
    if (mechanism == kCohesion) {
        if (has(text, u"gluten"))
            return Text::tr("Wheat gluten forms an elastic protein network that helps the uncooked dough hold "
                            "together.");
        if (hasAny(text, {u"flour", u"semolina", u"cereal"}))
            return Text::tr("The flour contributes cohesive cereal solids that help the uncooked dough hold together.");
        return Text::tr("It contributes cohesive solids that support dough integrity before cooking.");
    }
    if (mechanism == kElasticity) {
        if (has(text, u"gluten"))
            return Text::tr("Gluten provides elastic extensibility in the dough network.");
        return Text::tr("Its functional profile provides limited elastic support compared with dedicated gluten "
                        "binders.");
    }
    // Reached only for a mechanism id other than the three above. The two-argument arg() replaces
    // both places in one pass, so a percent sign followed by a digit in the name is not taken for
    // a placeholder.
    return Text::tr("%1 contributes through %2.")
        .arg(displayName.isEmpty() ? key : displayName, mechanismLabel(mechanism));
}

QString contributorSentence(const QString &key, const QString &displayName, const QList<MechanismItem> &items)
{
    // The first item with a known rule decides the whole sentence, so item order matters.
    // mechanismContributorRows sorts the items by magnitude before calling, which makes the
    // strongest such mechanism win.
    for (const MechanismItem &item : items) {
        if (isExplicitRule(item.ruleId))
            return explicitIngredientRules(item.ruleId, key);
    }
    const QString text = sentenceText(key, displayName);
    // The elastic flag also varies the egg and cereal sentences; the other two count only in the
    // general sentence at the end.
    bool cohesion = false;
    bool thermal = false;
    bool elastic = false;
    for (const MechanismItem &item : items) {
        cohesion = cohesion || item.mechanism == kCohesion;
        thermal = thermal || item.mechanism == kThermalSet;
        elastic = elastic || item.mechanism == kElasticity;
    }
    if (hasAny(text, {u"egg_source", u"fresh egg"}))
        return elastic
                   ? Text::tr("Provides strong dough-cohesion and heat-set support, with additional elastic support.")
                   : Text::tr("Provides strong dough-cohesion and heat-set support.");
    // Cereal words come before gluten here, the reverse of heatSetRules, so "wheat_gluten_flour"
    // gets the cereal sentence in a contributor row.
    if (hasAny(text, {u"semolina", u"flour", u"cereal"}))
        return elastic ? Text::tr("Cereal proteins and starches support heat setting and uncooked dough cohesion. "
                                  "Elastic support is limited compared with dedicated gluten binders.")
                       : Text::tr("Cereal proteins and starches support heat setting and uncooked dough cohesion.");
    if (hasAny(text, {u"albumin", u"plasma"}))
        return Text::tr("Concentrated heat-set protein strengthens the cooked protein network and supports dough "
                        "cohesion.");
    if (has(text, u"gluten"))
        return Text::tr("Wheat gluten forms an elastic protein network with cohesive and heat-set support.");
    // General wording for names no keyword recognises: cohesion plus elasticity gives "Provides
    // dough cohesion, elastic support."
    QStringList parts;
    if (cohesion)
        parts << Text::tr("dough cohesion");
    if (thermal)
        parts << Text::tr("heat-set support");
    if (elastic)
        parts << Text::tr("elastic support");
    if (!parts.isEmpty())
        return Text::tr("Provides %1.").arg(parts.join(QStringLiteral(", ")));
    // Left for an empty item list or one holding only unknown mechanisms.
    return Text::tr("Contributes structural support at the current inclusion.");
}

QString displayNameForKey(const QString &key, const Recipe &recipe, const QList<Ingredient> *catalog,
                          const DisplayLanguage &language)
{
    // The trimmed key keeps its case for the readable fallback, while the lower-cased copy serves
    // only the special egg keys.
    const QString k = key.trimmed();
    const QString l = k.toLower();
    // The egg keys are settled before the recipe is searched, so the name on a recipe line does
    // not replace these fixed names.
    if (l == QLatin1String("egg_source:fresh") || l == QLatin1String("egg_source_fresh")
        || l == QLatin1String("eggsourcefresh") || l.startsWith(QLatin1String("egg_source:fresh")))
        return Text::tr("Fresh eggs");
    if (l == QLatin1String("egg_source:wep") || l.contains(QLatin1String("whole_egg_powder"))
        || l.contains(QLatin1String("whole egg powder")))
        return Text::tr("Whole Egg Powder");

    const QString canonical = canonicalIngredientKey(k);
    for (const RecipeLine &line : recipe.items) {
        // The name is compared as well because a line without an id is keyed by its name. The
        // canonical comparison skips empty ids, so such a line cannot match through the canonical
        // form of an empty string.
        const bool matches = line.ingredientId.compare(k, Qt::CaseInsensitive) == 0
                             || line.name.compare(k, Qt::CaseInsensitive) == 0
                             || (!line.ingredientId.isEmpty() && canonicalIngredientKey(line.ingredientId) == canonical);
        if (!matches)
            continue;
        const QString id = line.ingredientId.isEmpty() ? k : line.ingredientId;
        const QString shown = IngredientNameLocalizer::displayNameForMode(id, line.name, IngredientNameMode::Automatic, language);
        // A matching line with no usable name does not end the search: later lines and then the
        // catalog still get their turn.
        if (!shown.trimmed().isEmpty())
            return shown.trimmed();
        if (!line.name.trimmed().isEmpty())
            return line.name.trimmed();
    }

    if (catalog) {
        for (const Ingredient &row : *catalog) {
            // Catalog rows match by id or canonical id only, not by name.
            if (row.id.compare(k, Qt::CaseInsensitive) != 0 && canonicalIngredientKey(row.id) != canonical)
                continue;
            const QString shown = IngredientNameLocalizer::displayName(row, language).trimmed();
            if (!shown.isEmpty())
                return shown;
            if (!row.name.trimmed().isEmpty())
                return row.name.trimmed();
        }
    }

    const QString shown = IngredientNameLocalizer::displayNameForMode(k, k, IngredientNameMode::Automatic, language);
    // Getting the key itself back means the localizer had no better name, so the key is made
    // readable instead.
    if (shown.trimmed().isEmpty() || shown.compare(k, Qt::CaseInsensitive) == 0)
        return readableKey(k);
    return shown.trimmed();
}

QList<MetricExplanationRow> mechanismContributorRows(const FunctionalBindingAttributionProfile &profile,
                                                     const Recipe &recipe, const QList<Ingredient> *catalog,
                                                     const QSet<QString> &mechanisms, int maxRows,
                                                     const DisplayLanguage &language)
{
    QList<MetricExplanationRow> rows;
    if (!profile.present)
        return rows;

    QList<ContributorGroup> groups;
    // Maps a group key to a position in the list rather than to a pointer, because appending a
    // group may move the others in memory.
    QHash<QString, qsizetype> groupIndex;
    for (const FunctionalBindingAttribution &a : profile.attributions) {
        if (!mechanisms.isEmpty() && !mechanisms.contains(a.mechanism))
            continue;
        // Written as a negated comparison so that NaN is dropped together with zero, negative and
        // negligible magnitudes.
        if (!(a.magnitude > 1e-9))
            continue;
        // Keys that differ only in case or outer spaces fall into one group: "Gluten" and "
        // gluten" share a row.
        const QString groupKey = a.ingredientKey.trimmed().toLower();
        if (groupKey.isEmpty())
            continue;
        auto found = groupIndex.constFind(groupKey);
        if (found == groupIndex.constEnd()) {
            // The position is taken before the append, when the list size is exactly the index the
            // new group will get. Swapping these two steps would make the stored index one too
            // high.
            found = groupIndex.insert(groupKey, groups.size());
            groups.append({a.ingredientKey, groupDisplayName(a, groupKey, recipe, catalog, language), 0.0, {}});
        }
        ContributorGroup &group = groups[*found];
        group.total += a.magnitude;
        auto item = std::find_if(group.items.begin(), group.items.end(),
                                 [&](const MechanismItem &i) { return i.mechanism == a.mechanism; });
        if (item == group.items.end()) {
            group.items.append({a.mechanism, a.ruleId, a.magnitude});
        } else {
            // Repeated attributions of one mechanism are summed, and the first non-empty rule id
            // is kept. For example, 0.02 without a rule followed by 0.03 with
            // "explicit_plasma_heat_set" becomes 0.05 with that rule.
            item->magnitude += a.magnitude;
            if (item->ruleId.isEmpty())
                item->ruleId = a.ruleId;
        }
    }

    // Sorting moves the groups, so the stored positions must not be used after this point. The
    // order of equal totals is unspecified.
    std::sort(groups.begin(), groups.end(),
              [](const ContributorGroup &a, const ContributorGroup &b) { return a.total > b.total; });
    // A negative limit counts as zero and gives no rows; a limit of 5 with 3 groups gives 3.
    const qsizetype count = std::min<qsizetype>(std::max(maxRows, 0), groups.size());
    for (qsizetype i = 0; i < count; ++i) {
        ContributorGroup &group = groups[i];
        // Has to precede contributorSentence, which takes the first known rule it meets, and it
        // also puts the listed mechanisms strongest first.
        std::sort(group.items.begin(), group.items.end(),
                  [](const MechanismItem &a, const MechanismItem &b) { return a.magnitude > b.magnitude; });
        QStringList lines;
        for (const MechanismItem &item : std::as_const(group.items))
            lines << Text::tr("%1 \u2014 %2")
                         .arg(mechanismLabel(item.mechanism), strengthWord(strengthLevel(item.magnitude)));
        MetricExplanationRow row;
        row.id = group.firstKey;
        row.label = group.displayName;
        // Always upward, since only positive magnitudes passed the filter above.
        row.direction = InfluenceDirection::Up;
        // The row is rated on the ingredient's summed magnitude, whereas each listed mechanism is
        // rated on its own.
        row.level = strengthLevel(group.total);
        row.sourceKey = QStringLiteral("functional_binding");
        row.rowKind = QStringLiteral("ingredient");
        row.detail = contributorSentence(group.firstKey, group.displayName, group.items) + QLatin1Char('\n')
                     + Text::tr("Mechanisms:") + QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  "));
        rows.append(row);
    }
    return rows;
}

void bindingInfluence(const Recipe &recipe, const FunctionalBindingAttributionProfile &profile,
                      IngredientEffectCell &cell, const QString &displayName, const QString &key, double total,
                      const MechanismTotals &totals, const MechanismRuleIds &ruleIds, DiagnosisMetric metric)
{
    const InfluenceDirection d = directionOf(total);
    const double a = std::abs(total);
    bool nearNeutral = false;
    InfluenceLevel s = 0;
    // Three bands by absolute total: below 0.000001 there is no effect, below 0.008 the cell is
    // near-neutral at level 1, and from 0.008 on strengthLevel decides. A total of 0.005 is
    // therefore near-neutral, while -0.02 is rated on 0.02 and keeps its own direction.
    if (a < 0.008) {
        if (a < 1e-6) {
            setNoRelevantEffect(cell, displayName);
            // Leaves the cell as the helper filled it; none of the detail text below is built.
            return;
        }
        nearNeutral = true;
        cell.effectText = Text::tr("Near-neutral");
        cell.direction = InfluenceDirection::Neutral;
        cell.level = 1;
    } else {
        cell.level = strengthLevel(a);
        cell.effectText = influenceLabel(metric, cell.level, d);
        cell.direction = d;
        // Stays 0 in the near-neutral band although the cell's level is 1, so the Structure
        // wording below falls to plain "Support".
        s = cell.level;
    }

    QStringList lines;
    switch (metric) {
    case DiagnosisMetric::Binding: {
        lines << Text::tr("EFFECT: Binding influence (mechanism attribution \u2014 not exact Binding Score points).");
        if (nearNeutral)
            lines << Text::tr(
                "WHY: Near-neutral means a tiny Binding influence at the current inclusion \u2014 not that "
                "the ingredient is useless or nutritionally empty.");
        else if (totals.size() > 1)
            lines << (s == 3
                          ? Text::tr("Combined structural support across several mechanisms results in a strong "
                                     "overall Binding influence. Exact Binding Score points are not assigned to this "
                                     "ingredient.")
                          : Text::tr("Overall strength combines Dough Cohesion, Thermal Set and Elasticity axis "
                                     "magnitudes for this ingredient (presentation aggregation \u2014 not exact "
                                     "Binding Score points)."));
        // The inclusion line is left out when no amount text is found for the key.
        const QString amount = amountTextForKey(recipe, key, nullptr);
        if (!amount.isEmpty())
            lines << Text::tr("INCLUSION: Current recipe inclusion is %1. Strength labels scale with dose as well as "
                              "mechanism.")
                         .arg(amount);
        break;
    }
    case DiagnosisMetric::Hardness:
        lines << Text::tr(
            "EFFECT: Hardness influence from heat-set / cohesion mechanisms (not exact Hardness points).");
        break;
    case DiagnosisMetric::Structure:
        lines << Text::tr("EFFECT: Structure \u2014 %1")
                     .arg(s == 3   ? Text::tr("Strong support")
                          : s == 2 ? Text::tr("Moderate support")
                                   : Text::tr("Support"));
        lines << Text::tr("WHY: This ingredient supports Structure through Binding / Hardness mechanisms (heat-set "
                          "protein and dough cohesion where applicable).");
        // Structure replaces the general influence label set earlier. Below moderate strength it
        // does so only for an upward direction; otherwise the earlier text stays.
        if (s == 3)
            cell.effectText = Text::tr("Strong structural support");
        else if (s == 2)
            cell.effectText = Text::tr("Moderate structural support");
        else if (d == InfluenceDirection::Up)
            cell.effectText = Text::tr("Structural support");
        break;
    // Other metrics get no effect line of their own but still receive the mechanism lines below.
    default:
        break;
    }

    // A hash has no dependable order, so the totals are copied to a list and sorted to put the
    // strongest mechanism first.
    QList<QPair<QString, double>> ordered;
    ordered.reserve(totals.size());
    for (auto it = totals.constBegin(); it != totals.constEnd(); ++it)
        ordered.append({it.key(), it.value()});
    std::sort(ordered.begin(), ordered.end(), [](const QPair<QString, double> &x, const QPair<QString, double> &y) {
        // Compared by absolute value, so -0.05 is listed before 0.03.
        return std::abs(x.second) > std::abs(y.second);
    });

    QString ruleText;
    if (metric == DiagnosisMetric::Binding) {
        // Walks from the strongest mechanism down and stops at the first known rule. A mechanism
        // without a rule id yields an empty string here, which is not a known rule.
        for (const auto &m : std::as_const(ordered)) {
            const QString ruleId = ruleIds.value(m.first);
            if (isExplicitRule(ruleId)) {
                ruleText = explicitIngredientRules(ruleId, key);
                break;
            }
        }
        // A near-neutral cell already has a "WHY:" paragraph, so the rule text is headed
        // "MECHANISM:" there.
        if (!ruleText.isEmpty())
            lines << (nearNeutral ? Text::tr("MECHANISM: %1").arg(ruleText) : Text::tr("WHY: %1").arg(ruleText));
    }
    if (metric == DiagnosisMetric::Structure && !ordered.isEmpty())
        lines << Text::tr("Mechanisms:");
    for (const auto &m : std::as_const(ordered)) {
        const InfluenceLevel level = strengthLevel(std::abs(m.second));
        const QString label = mechanismLabel(m.first);
        if (metric == DiagnosisMetric::Structure) {
            lines << Text::tr("%1 \u2014 %2").arg(label, strengthWord(level));
        } else if (metric == DiagnosisMetric::Binding && !ruleText.isEmpty()) {
            // The rule text already explained the ingredient once, so each mechanism needs only
            // its label and strength.
            lines << Text::tr("%1 \u2014 %2").arg(label, adjustmentLabel(level, directionOf(m.second)));
        } else {
            // Hardness always comes here. Binding does so only when none of its mechanisms has a
            // known rule, so its sentences then come from the keyword tests.
            lines << Text::tr("%1 \u2014 %2\n%3")
                         .arg(label, adjustmentLabel(level, directionOf(m.second)),
                              heatSetRules(m.first, ruleIds.value(m.first), key, displayName));
        }
    }

    if (metric == DiagnosisMetric::Structure) {
        lines << Text::tr(
            "CONTEXT: The final Structure score also includes recipe-level limiting factors (partial "
            "Binding/Hardness weighting, density, absorption, and Solubility openness). This ingredient's "
            "support is not an exact allocation of Structure points.");
    } else if ((metric == DiagnosisMetric::Binding || metric == DiagnosisMetric::Hardness) && profile.present
               && profile.doughCohesionRaw > profile.doughCohesion01 + 0.02) {
        // Compares values of the whole recipe, not of this ingredient: a raw cohesion of 1.10
        // against 1.00 adds the note, while 1.01 against 1.00 stays within the 0.02 margin.
        lines << Text::tr("CONTEXT: The recipe already has strong structural support, so additional gains are partly "
                          "reduced by saturation.");
    }

    cell.ingredientName = displayName;
    // The blank line between entries makes each one a paragraph of its own; the sentence under a
    // mechanism uses a single break and so stays attached to it.
    cell.detailText = lines.join(QStringLiteral("\n\n"));
    cell.present = true;
}

} // namespace MetricExplanation
