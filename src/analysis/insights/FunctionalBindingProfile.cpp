/*
 * Turns an ingredient's tags into normalised tokens and then picks one binding rule for it from
 * those tokens, its key, its category and its gluten value. structureTokens builds the set that
 * functionalBindingProfile looks its flags up in, so a spelling the first does not produce can
 * never match in the second. The rules run from top to bottom and the first match returns, which
 * makes their order part of the result. Nothing is kept between calls except a compiled whitespace
 * pattern.
 */
#include "analysis/insights/FunctionalBindingProfile.h"

#include "catalog/IngredientIntelligence.h"
#include "core/Ingredient.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// The values fill the struct by position, so the parameter order has to follow the field order of
// FunctionalBindingProfile. Swapping two of its double fields would still compile and silently
// exchange factors.
FunctionalBindingProfile profile(double cohesion, double elasticity, double thermalSet, double confidence,
                                 const char *mechanism)
{
    return {cohesion, elasticity, thermalSet, confidence, QString::fromLatin1(mechanism)};
}

} // namespace

namespace RecipeInsightsService {

QSet<QString> structureTokens(const IngredientIntelligence &knowledge, const Ingredient *catalogRow)
{
    QString text = knowledge.tags;
    // The comma keeps the last knowledge tag and the first catalog tag from fusing into one word.
    // With no knowledge tags it leaves an empty leading part, which the split skips.
    if (catalogRow && !catalogRow->functionalTags.trimmed().isEmpty())
        text += QLatin1Char(',') + catalogRow->functionalTags;
    text.replace(QLatin1Char('|'), QLatin1Char(','));
    text.replace(QLatin1Char(';'), QLatin1Char(','));

    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QSet<QString> tokens;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &rawPart : parts) {
        const QString part = rawPart.trimmed().toLower();
        const QStringList pieces = part.split(whiteSpace, Qt::SkipEmptyParts);
        for (QString piece : pieces) {
            // A hyphen joins and does not separate: "plant-protein" yields only "plant_protein",
            // so it sets neither the "plant" nor the "protein" flag below, while "plant protein"
            // sets both.
            piece.replace(QLatin1Char('-'), QLatin1Char('_'));
            if (!piece.isEmpty())
                tokens.insert(piece);
        }
        QString whole = part;
        whole.replace(QLatin1Char('-'), QLatin1Char('_'));
        whole.replace(QLatin1Char(' '), QLatin1Char('_'));
        if (!whole.isEmpty())
            tokens.insert(whole);
    }
    return tokens;
}

bool keyInList(const QString &key, const QStringList &list)
{
    return list.contains(key);
}

FunctionalBindingProfile functionalBindingProfile(const QString &key, const QSet<QString> &tokens,
                                                  const Ingredient *catalogRow, double gluten)
{
    const QString category = catalogRow ? catalogRow->category.trimmed().toLower() : QString();
    const auto has = [&tokens](const char *token) { return tokens.contains(QLatin1String(token)); };
    // The clamp bounds the cereal formula further down: cohesion stays within 0.55 to 0.90 and
    // elasticity within 0 to 0.6.
    const double g = std::clamp(gluten, 0.0, 1.0);

    const bool binder = has("binder") || category == QLatin1String("binder");
    const bool protein = has("protein");
    const bool cereal = has("cereal") || category == QLatin1String("cereal");
    const bool birdfood = has("birdfood") || category == QLatin1String("birdfood");
    // The category can stand in for the "plant" token but not for "protein", which must be among
    // the tokens. Categories are only trimmed and lowercased, hence the space in the compared text
    // where a token would have an underscore.
    const bool plantProtein = protein && (has("plant") || category == QLatin1String("plant protein"));
    const bool hydrolysate = has("hydrolysate");
    const bool liquid = has("liquid");
    const bool microAdditive = has("flavour") || has("flavor") || has("sweetener") || has("betaine")
        || has("preservative") || has("colour") || has("color") || has("salt");

    // Comes before the key rules, so even an egg or casein key gets zero factors once it is tagged
    // as a liquid or hydrolysate. The 0.9 is confidence that it gives no structure, not a sign of
    // strength.
    if (hydrolysate || liquid)
        return profile(0, 0, 0, 0.9, "non_structural_hydrolysate_or_liquid");
    if (microAdditive)
        return profile(0, 0, 0, 0.9, "micro_additive_protected");
    if (key == QLatin1String("wheat_gluten"))
        return profile(1.0, g, 0.72, 0.95, "explicit_wheat_gluten_network");
    if (keyInList(key, {QStringLiteral("egg_albumin"), QStringLiteral("egg_white_powder")}))
        return profile(0.82, 0.18, 1.0, 0.95, "explicit_albumin_heat_set");
    if (key == QLatin1String("blood_plasma_powder"))
        return profile(0.82, 0.16, 1.0, 0.95, "explicit_plasma_heat_set");
    if (keyInList(key, {QStringLiteral("whole_egg_powder"), QStringLiteral("egg_compound")}))
        return profile(0.7, 0.12, 0.88, 0.9, "explicit_whole_egg_system");
    if (keyInList(key, {QStringLiteral("acid_casein"), QStringLiteral("rennet_casein"),
                        QStringLiteral("sodium_caseinate"), QStringLiteral("calcium_caseinate")}))
        return profile(0.82, 0.12, 0.3, 0.82, "explicit_casein_cohesion_thermal_limited");
    if (keyInList(key, {QStringLiteral("lactalbumin"), QStringLiteral("whey_protein"),
                        QStringLiteral("whey_protein_concentrate"), QStringLiteral("whey_protein_isolate")}))
        return profile(0.72, 0.1, 0.72, 0.82, "explicit_whey_family_heat_set");
    // Has to precede the cereal rule, which would otherwise lift a cereal-tagged row from 0.38 to
    // at least 0.55 cohesion.
    if (key == QLatin1String("pre_cooked_semolina"))
        return profile(0.38, 0.05, 0.32, 0.62, "precooked_cereal_birdfood_limited");
    // Tested ahead of the general binder and protein rule, which would match the same flags and
    // give 0.78 cohesion instead of 0.38.
    if (plantProtein && binder)
        return profile(0.38, 0, 0.24, 0.62, "plant_protein_binder_secondary_support");
    if (plantProtein)
        return profile(0.28, 0, 0.18, 0.58, "plant_protein_secondary_support");
    // With a gluten value of 0.4, cohesion is 0.55 + 0.14 = 0.69 and elasticity 0.24. The semolina
    // key only raises the confidence; without the cereal flag it does not reach this rule.
    if (cereal)
        return profile(0.55 + 0.35 * g, 0.6 * g, 0.72, key == QLatin1String("semolina") ? 0.9 : 0.72,
                       "explicit_cereal_starch_system");
    if (birdfood && binder)
        return profile(0.32, 0, 0.25, 0.45, "birdfood_composition_limited");
    if (birdfood)
        return profile(0, 0, 0, 0.45, "birdfood_composition_limited");
    if (binder && protein)
        return profile(0.78, 0.08, 0.42, 0.68, "explicit_binder_protein_fallback");
    if (binder)
        return profile(0.45, 0, 0.15, 0.55, "explicit_binder_fallback");
    // Same zero factors as the final fallback, but with 0.78 confidence against 0.55: a known
    // protein without a binder flag is a firmer "no" than an ingredient nothing is known about.
    if (protein)
        return profile(0, 0, 0, 0.78, "intact_protein_not_structural_binder");
    return profile(0, 0, 0, 0.55, "no_structural_mechanism_evidence");
}

} // namespace RecipeInsightsService
