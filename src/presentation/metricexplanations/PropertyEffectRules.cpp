/*
 * Words the reasons why an ingredient moves digestibility, fat and oil load, solubility or
 * leakage, and ranks the soluble ones. Each sentence function joins key and name, runs keyword
 * tests from top to bottom and settles on the first hit, so the order of the tests is behaviour; a
 * generic sentence ends each chain. solubleContributorRows filters lines with
 * isSolubleMobileIngredient, merges them by canonical id, then sums, sorts and words them.
 * overallLineEffects takes a single line and consults the binding profile, the digestibility
 * ledger and the liquid keyword tests in that order. No state survives a call.
 */
#include "presentation/metricexplanations/PropertyEffectRules.h"

#include "presentation/metricexplanations/BindingMechanismAttribution.h"
#include "presentation/metricexplanations/MetricExplanationText.h"
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "catalog/IngredientIdentity.h"
#include "core/Recipe.h"
#include "core/RecipeLine.h"

#include <algorithm>
#include <cmath>

namespace {

// Gives the free functions here a tr(), which they lack because they belong to no QObject class.
struct Text
{
    // The argument is the translation context under which the sentences are looked up; renaming it
    // would detach them from their existing translations.
    Q_DECLARE_TR_FUNCTIONS(MetricExplanation)
};

using namespace MetricExplanation::keywords;

/** The text a rule family searches: two texts joined by one space. */
QString keywordText(const QString &first, const QString &second)
{
    // The space stops the end of one text from fusing with the start of the other into a false
    // keyword. Tests that need two words may still find one in each text.
    return first + QLatin1Char(' ') + second;
}

// Collects the recipe lines that share a canonical id. The amount stays 0 until all lines are
// read, because it is summed under the final key.
struct SolubleMobileEntry
{
    QString key;
    QString displayName;
    double amount = 0.0;
};

} // namespace

namespace MetricExplanation {

bool isSolubleMobileIngredient(const RecipeLine &line, const QString &key)
{
    const QString text = keywordText(line.name, key);
    // These words mark soluble material in any line, dry or liquid.
    if (hasAny(text, {u"hydrolysate", u"csl", u"corn steep", u"molasses", u"betaine", u"yeast extract",
                      u"liquid yeast", u"liver extract", u"predigest", u"amino", u"calanus", u"plankton hydro"}))
        return true;
    // These broader words would also catch dry goods, so they count for liquid lines alone: a dry
    // "birdfood" contains "food" but must not be listed as soluble.
    return isLiquidLine(line) && hasAny(text, {u"yeast", u"extract", u"hydro", u"food"});
}

QString digestibilityRules(const QString &key, const QString &displayName, const Recipe &recipe,
                           const RecipeLine *line)
{
    const QString text = keywordText(key, displayName);
    QString amount = amountTextForKey(recipe, key, line);
    // Falls back to the line's own amount when the recipe yields none for the key.
    // overallLineEffects relies on this, since it passes an empty recipe together with the line.
    if (amount.isEmpty())
        amount = amountText(line, 0.0, false);

    // Stands before the general hydrolysate test, so "calanus hydrolysate" gets the plankton
    // sentence.
    if (has(text, u"calanus") || has(text, u"plankton hydro") || (has(text, u"plankton") && has(text, u"hydro")))
        return Text::tr("Hydrolysed marine/plankton protein and peptide material contributes strongly to the relative "
                        "Digestibility Index at %1.")
            .arg(amount);
    if (hasAny(text, {u"hydrolysate", u"predigest"}))
        return Text::tr("Hydrolysed marine protein/peptide material is more readily available than intact protein and "
                        "contributes strongly at %1.")
            .arg(amount);
    if (hasAny(text, {u"nectarblend", u"nectar blend"}))
        return Text::tr("Its protein/nutritional profile provides a moderate digestible contribution at %1.")
            .arg(amount);
    // Must stay above the cereal test, because "fishmeal" also contains "meal" and would otherwise
    // be described as a small plant contribution.
    if (hasAny(text, {u"krill", u"fishmeal", u"marine"}))
        return Text::tr("High-quality marine protein with strong digestibility support at %1.").arg(amount);
    if (has(text, u"yeast"))
        return Text::tr("Provides a moderately digestible protein contribution at %1.").arg(amount);
    if (hasAny(text, {u"albumin", u"casein", u"whey", u"lactalbumin"}))
        return Text::tr("Concentrated protein ingredient with strong digestibility support at %1.").arg(amount);
    if (hasAny(text, {u"flour", u"semolina", u"cereal", u"meal", u"wholemeal"}))
        return Text::tr("Provides a small plant/cereal protein contribution at %1.").arg(amount);
    return Text::tr("Provides a digestible protein/nutritional contribution at %1.").arg(amount);
}

QString fatOilRules(const QString &key, const QString &displayName, double fatGrams, const RecipeLine *line)
{
    const QString text = keywordText(key, displayName);
    QString reason;
    // The oil test comes first so that an added oil such as "krill oil" or "soy oil" is not
    // described as the meal or flour of the same source. Full-fat soy likewise precedes plain soy.
    if (hasWord(text, u"oil"))
        reason = Text::tr("Added oil contributes directly to Fat & Oil Load.");
    else if ((has(text, u"full") && hasWord(text, u"fat")) || hasAny(text, {u"soya_flour_full", u"full-fat soy"}))
        reason = Text::tr("High intrinsic fat content increases nutritional Fat & Oil Load.");
    else if (hasAny(text, {u"birdfood", u"bird food"}))
        reason = Text::tr("This birdfood contains a meaningful intrinsic lipid fraction at the current inclusion.");
    else if (hasAny(text, {u"krill", u"fishmeal", u"marine", u"predigest"}))
        reason = Text::tr("This marine meal contains a meaningful intrinsic lipid fraction at the current inclusion.");
    else if (hasAny(text, {u"soy", u"soya"}))
        reason = Text::tr("This soy / soya ingredient contributes intrinsic lipid at the current inclusion.");
    else
        reason = Text::tr("Intrinsic ingredient fat contributes to Fat & Oil Load.");

    // The figure is added only if there is a line to quote and both the fat and the line's
    // inclusion exceed 1e-6. A fat amount of 12.34 prints as "12.3".
    if (line && fatGrams > 1e-6 && line->gramsPerKg > 1e-6)
        reason += QLatin1Char(' ')
                  + Text::tr("About %1 g fat from %2.").arg(QString::number(fatGrams, 'f', 1), amountText(line, 0.0));
    return reason;
}

QString solubleReleaseRules(const QString &key, const QString &displayName, const QString &amountText,
                            DiagnosisMetric metric)
{
    const QString text = keywordText(key, displayName);
    // The metric changes the wording in just the plankton branch and the closing fallback; the
    // branches between them read the same for Solubility and Leakage.
    const bool leakage = metric == DiagnosisMetric::Leakage;
    if (has(text, u"calanus") || (has(text, u"plankton") && has(text, u"hydro")))
        return (leakage
                    ? Text::tr("Hydrolysed marine/plankton peptides increase the soluble and mobile fraction and "
                               "therefore raise washout / release potential at %1.")
                    : Text::tr("Hydrolysed marine/plankton peptides increase the soluble and mobile fraction of the "
                               "mix at %1."))
            .arg(amountText);
    // Predigested fish and hydrolysed krill are tested ahead of the general hydrolysate and
    // predigest rule, which would otherwise take them with a less specific sentence.
    if (has(text, u"cpsp") || (has(text, u"predigest") && has(text, u"fish")))
        return Text::tr("Predigested fish protein supplies soluble peptides that increase release potential at %1.")
            .arg(amountText);
    if (has(text, u"krill") && has(text, u"hydro"))
        return Text::tr("Hydrolysed marine protein and peptides increase the soluble/mobile fraction and release "
                        "potential at %1.")
            .arg(amountText);
    if (has(text, u"yeast"))
        return Text::tr("Soluble yeast compounds contribute mobile food signals and release-active material at %1.")
            .arg(amountText);
    if (hasAny(text, {u"hydrolysate", u"predigest"}))
        return Text::tr("Hydrolysed / soluble peptide material increases the soluble-mobile fraction and release "
                        "potential at %1.")
            .arg(amountText);
    if (has(text, u"betaine"))
        return Text::tr("Betaine is highly water-soluble, so its inclusion increases the recipe's soluble/mobile "
                        "fraction at %1.")
            .arg(amountText);
    return (leakage ? Text::tr("Soluble/mobile material increases washout and release potential at %1.")
                    : Text::tr("This ingredient increases the recipe's soluble/mobile fraction at %1."))
        .arg(amountText);
}

QList<MetricExplanationRow> solubleContributorRows(const Recipe &recipe, const QList<Ingredient> *catalog,
                                                   DiagnosisMetric metric, int maxRows,
                                                   const DisplayLanguage &language)
{
    QHash<QString, SolubleMobileEntry> byCanonical;
    for (const RecipeLine &line : recipe.items) {
        const QString key = ingredientKeyOf(line);
        if (!isSolubleMobileIngredient(line, key))
            continue;
        const QString canonical = IngredientIdentity::preferredCanonicalId(key);
        // The subscript creates a blank entry for the first line of a canonical id; later lines of
        // that id update the same entry, so duplicates end up in one row.
        SolubleMobileEntry &entry = byCanonical[canonical];
        // The first line's key is shown unless a line uses the canonical id itself.
        if (entry.key.isEmpty() || key.compare(canonical, Qt::CaseInsensitive) == 0)
            entry.key = key;
        // Looked up again for each line, since the key may just have changed; the name must belong
        // to the key that the row will carry.
        entry.displayName = displayNameForKey(entry.key, recipe, catalog, language);
        if (entry.displayName.isEmpty())
            entry.displayName = line.name;
    }

    QList<SolubleMobileEntry> entries;
    entries.reserve(byCanonical.size());
    for (SolubleMobileEntry &entry : byCanonical) {
        // Summed only now that the key is settled, and once per entry, so merged lines are not
        // added twice.
        entry.amount = summedAmountForKey(recipe, entry.key);
        entries.append(entry);
    }
    // QHash hands out its entries in no defined order, so this sort is what puts the largest
    // amounts first before the cut to maxRows.
    std::sort(entries.begin(), entries.end(),
              [](const SolubleMobileEntry &a, const SolubleMobileEntry &b) { return a.amount > b.amount; });

    QList<MetricExplanationRow> rows;
    // A negative maxRows counts as 0 and gives an empty list; with maxRows 5 and three entries,
    // three rows result.
    const qsizetype count = std::min<qsizetype>(std::max(maxRows, 0), entries.size());
    for (qsizetype i = 0; i < count; ++i) {
        const SolubleMobileEntry &entry = entries.at(i);
        MetricExplanationRow row;
        row.id = entry.key;
        row.label = entry.displayName;
        // Direction is fixed because soluble material is treated as raising either metric. The
        // level limits are inclusive: 40 gives 3, 39.9 gives 2, 15 gives 2 and 14.9 gives 1.
        row.direction = InfluenceDirection::Up;
        // Graded by grams per kilogram, not by the strength bands.
        row.level = entry.amount >= 40.0 ? 3 : entry.amount >= 15.0 ? 2 : 1;
        row.sourceKey = metric == DiagnosisMetric::Leakage ? QStringLiteral("soluble_release")
                                                            : QStringLiteral("soluble_mobile");
        row.rowKind = QStringLiteral("ingredient");
        // No line is passed, so the quoted amount comes from the recipe by key and not from one of
        // the merged lines.
        row.detail = solubleReleaseRules(entry.key, entry.displayName,
                                         amountTextForKey(recipe, entry.key, nullptr), metric);
        rows.append(row);
    }
    return rows;
}

void overallLineEffects(const QString &key, const QString &displayName,
                        const FunctionalBindingAttributionProfile &profile, const AnalysisLedgers &ledgers,
                        const RecipeLine &line, QList<OverallEffect> *effects, QStringList *detailLines)
{
    if (!effects || !detailLines)
        return;

    if (profile.present) {
        // One binding mechanism of this ingredient, with its magnitudes added up over all matching
        // attributions and the first rule id among them that is not empty.
        struct Mechanism
        {
            QString id;
            QString ruleId;
            double total = 0.0;
        };
        QList<Mechanism> mechanisms;
        for (const FunctionalBindingAttribution &a : profile.attributions) {
            if (a.ingredientKey.compare(key, Qt::CaseInsensitive) != 0)
                continue;
            auto it = std::find_if(mechanisms.begin(), mechanisms.end(),
                                   [&](const Mechanism &m) { return m.id == a.mechanism; });
            if (it == mechanisms.end()) {
                mechanisms.append({a.mechanism, a.ruleId, a.magnitude});
                continue;
            }
            // Adding before the threshold test lets small parts count together: 0.005 and 0.004
            // make 0.009, which passes 0.008 though neither part would alone.
            it->total += a.magnitude;
            if (it->ruleId.isEmpty())
                it->ruleId = a.ruleId;
        }
        // Sorted before the cap is applied, so the largest totals claim the free places.
        std::sort(mechanisms.begin(), mechanisms.end(),
                  [](const Mechanism &a, const Mechanism &b) { return a.total > b.total; });
        for (const Mechanism &m : std::as_const(mechanisms)) {
            // The limit counts entries the caller already had in the list: if two are present on
            // entry, one mechanism can still be added.
            if (effects->size() >= 3)
                break;
            if (std::abs(m.total) < 0.008)
                continue;
            const InfluenceLevel level = strengthLevel(m.total);
            const QString label = mechanismLabel(m.id);
            effects->append({label, level});
            // A sentence tied to the rule and ingredient takes precedence; the mechanism's
            // heat-set wording is asked for only when there is none.
            QString why = explicitIngredientRules(m.ruleId, key);
            if (why.isEmpty())
                why = heatSetRules(m.id, m.ruleId, key, displayName);
            detailLines->append(
                Text::tr("%1 \u2014 %2\n%3").arg(label, adjustmentLabel(level, InfluenceDirection::Up), why));
        }
    }

    if (ledgers.valid) {
        const auto row = std::find_if(ledgers.digestibilityRows.cbegin(), ledgers.digestibilityRows.cend(),
                                      [&](const DigestibilityLedgerRow &r) {
                                          return r.ingredientKey.compare(key, Qt::CaseInsensitive) == 0;
                                      });
        // The first ledger row for the key decides, and a contribution below 0.008 in magnitude is
        // passed over, the same threshold as for mechanisms.
        if (row != ledgers.digestibilityRows.cend() && std::abs(row->relativeContribution) >= 0.008) {
            const InfluenceLevel level = strengthLevel(row->relativeContribution);
            const QString label = Text::tr("Digestibility");
            // Only the short label is subject to the cap. The detail text is appended regardless,
            // so after three mechanisms the details hold a fourth text with no matching effect.
            if (effects->size() < 3)
                effects->append({label, level});
            // The line's own amount is quoted: no recipe is handed on.
            detailLines->append(Text::tr("%1 \u2014 %2\n%3")
                                    .arg(label, adjustmentLabel(level, InfluenceDirection::Up),
                                         digestibilityRules(key, displayName, Recipe(), &line)));
        }
    }

    const bool liquid = isLiquidLine(line);
    // Level 2 is fixed here, not derived from a fat amount. Unlike the digestibility part, a full
    // effects list suppresses the detail as well.
    if (liquid && (hasWord(displayName, u"oil") || hasWord(key, u"oil")) && effects->size() < 3) {
        effects->append({Text::tr("Fat & Oil"), 2});
        const QString why = explicitIngredientRules(QString(), key);
        detailLines->append(why.isEmpty() ? Text::tr("Increases Fat & Oil Load.") : why);
    }

    // The size is checked again because the oil entry may have taken the last place; a liquid
    // matching both tests gets both effects only if two places were free.
    if (liquid && (hasAny(displayName, {u"hydrolysate", u"csl", u"molasses"}) || has(key, u"hydrolysate"))
        && effects->size() < 3) {
        effects->append({Text::tr("Release"), 2});
        detailLines->append(Text::tr("Increases soluble/mobile material and release potential. Direction means raises "
                                     "Leakage, not that Leakage is desirable."));
    }
}

} // namespace MetricExplanation
