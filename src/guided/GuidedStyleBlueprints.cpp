#include "guided/GuidedStyleBlueprints.h"

#include "guided/GuidedTexts.h"

#include <initializer_list>

namespace {

QStringList words(const char *list)
{
    if (!*list)
        return {};
    return QString::fromUtf8(list).split(QLatin1Char('|'));
}

QStringList labels(std::initializer_list<const char *> texts)
{
    QStringList out;
    for (const char *text : texts)
        out << GuidedText::tr(text);
    return out;
}

bool containsAny(const QString &text, std::initializer_list<const char *> list)
{
    for (const char *word : list) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

} // namespace

QString guidedStyleIdOf(const QString &styleText)
{
    QString k = styleText.trimmed().toLower();
    for (QChar &c : k) {
        if (c == QLatin1Char('-') || c == QLatin1Char(' ') || c == QLatin1Char('/'))
            c = QLatin1Char('_');
    }
    if (k == QLatin1String("boilie_marine_fishmeal_feeding") || k.startsWith(QLatin1String("boilie_marine")))
        return QStringLiteral("marine_fishmeal");
    if (k == QLatin1String("boilie_balanced_commercial_feeding"))
        return QStringLiteral("balanced_commercial");
    if (k == QLatin1String("boilie_sweet_creamy_milk_feeding"))
        return QStringLiteral("milk_protein");
    if (k == QLatin1String("boilie_birdfood_feeding"))
        return QStringLiteral("birdfood_mix");
    if (k == QLatin1String("boilie_nut_seed_feeding"))
        return QStringLiteral("nut_seed_mix");
    if (k == QLatin1String("boilie_insect_feeding") || k == QLatin1String("boilie_spicy_feeding"))
        return QStringLiteral("balanced_commercial");
    if (k == QLatin1String("boilie_fruit_feeding"))
        return QStringLiteral("high_attraction");
    if (containsAny(k, {"marine", "fishmeal", "fish_meal"}))
        return QStringLiteral("marine_fishmeal");
    if (k.contains(QLatin1String("milk")))
        return QStringLiteral("milk_protein");
    if (containsAny(k, {"birdfood", "bird_food"}))
        return QStringLiteral("birdfood_mix");
    if (containsAny(k, {"nut", "seed"}))
        return QStringLiteral("nut_seed_mix");
    if (containsAny(k, {"high_protein", "foodbait", "food_bait"}))
        return QStringLiteral("high_protein_foodbait");
    if (containsAny(k, {"attraction", "sweet"}))
        return QStringLiteral("high_attraction");
    if (containsAny(k, {"soluble", "stick", "winter"}))
        return QStringLiteral("soluble_stick_mix");
    if (k.contains(QLatin1String("custom")))
        return QStringLiteral("custom");
    return QStringLiteral("balanced_commercial");
}

QString guidedUnderscoreKeyText(const QString &text)
{
    QString out = text.trimmed().toLower();
    out.replace(QLatin1Char('-'), QLatin1Char('_'));
    out.replace(QLatin1Char('/'), QLatin1Char('_'));
    out.replace(QLatin1Char(' '), QLatin1Char('_'));
    while (out.contains(QLatin1String("__")))
        out.replace(QLatin1String("__"), QLatin1String("_"));
    return out;
}

QList<GuidedBlueprint> guidedBuiltinBlueprints()
{
    QList<GuidedBlueprint> list;
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_marine_fishmeal_feeding");
        b.displayName = GuidedText::tr("Marine fishmeal feeding boilie");
        b.styleId = QStringLiteral("marine_fishmeal");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Warm-water food signal")});
        b.requiredDryBase = words("lt94|low temperature fishmeal|cpsp|pre-digested fishmeal|predigested fishmeal|"
                                  "pre-digested|predigested|fishmeal|fish meal|semolina|wheat flour|wholemeal flour|"
                                  "whole meal flour|soya flour|soy flour|defatted soya|full-fat soy|full fat soy|"
                                  "rice flour|maize flour|corn flour|maize meal|corn meal");
        b.preferredDryBase = words("acid casein|casein|calcium caseinate|sodium caseinate|whey protein|milk protein|"
                                   "vitamealo|lactalbumin|birdfood|clo");
        b.preferredDryFunctional = words("krill hydrolysate powder|fish hydrolysate powder|liver powder|"
                                         "liver hydrolysate powder|yeast|betaine|glm|green lipped mussel|squid");
        b.preferredLiquid = words("krill hydrolysate|fish protein hydrolysate|liver hydrolysate|liquid yeast|csl|"
                                  "corn steep liquor|salmon oil|fish oil|krill flavour|squid flavour");
        list << b;
    }
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_balanced_commercial_feeding");
        b.displayName = GuidedText::tr("Balanced commercial feeding boilie");
        b.styleId = QStringLiteral("balanced_commercial");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Milk protein")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Protein boost")});
        b.requiredDryBase = words("semolina|wheat flour|wholemeal flour|soya flour|soy flour|rice flour|maize flour|"
                                  "corn flour|maize meal|corn meal|fishmeal|fish meal|lt94|acid casein|whey protein|"
                                  "milk protein|vitamealo");
        b.preferredDryFunctional = words("krill hydrolysate powder|fish hydrolysate powder|yeast|liver powder|betaine");
        b.preferredLiquid = words("csl|corn steep liquor|liquid yeast|fish hydrolysate|krill hydrolysate|flavour");
        list << b;
    }
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_birdfood_feeding");
        b.displayName = GuidedText::tr("Birdfood feeding boilie");
        b.styleId = QStringLiteral("birdfood_mix");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Birdfood"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Milk protein")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")});
        b.requiredDryBase = words("birdfood|eggfood|clo|nectarblend|red factor|semolina|wheat flour|wholemeal flour|"
                                  "soya flour|soy flour|rice flour|acid casein|whey protein|vitamealo");
        b.preferredDryFunctional = words("yeast|liver powder|krill hydrolysate powder|betaine");
        b.preferredLiquid = words("csl|liquid yeast|flavour|sweetener");
        list << b;
    }
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_milk_protein_feeding");
        b.displayName = GuidedText::tr("Milk protein feeding boilie");
        b.styleId = QStringLiteral("milk_protein");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Milk protein"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")});
        b.requiredDryBase = words("acid casein|casein|caseinate|whey protein|milk protein|vitamealo|lactalbumin|"
                                  "semolina|wheat flour|rice flour|soya flour|soy flour");
        b.preferredDryFunctional = words("yeast|liver powder|betaine|hydrolysate powder");
        b.preferredLiquid = words("milk flavour|cream flavour|sweetener|liquid yeast");
        list << b;
    }
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_nut_seed_feeding");
        b.displayName = GuidedText::tr("Nut / seed feeding boilie");
        b.styleId = QStringLiteral("nut_seed_mix");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Nut / seed"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Milk protein")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Oil / energy"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")});
        b.requiredDryBase = words("peanut flour|tigernut|tiger nut|hemp|nut|seed|semolina|wheat flour|soya flour|"
                                  "soy flour|rice flour|acid casein|whey protein|vitamealo");
        b.preferredDryFunctional = words("yeast|betaine");
        b.preferredLiquid = words("nut flavour|sweetener|oil");
        list << b;
    }
    {
        GuidedBlueprint b;
        b.id = QStringLiteral("boilie_shelf_stable_marine");
        b.displayName = GuidedText::tr("Shelf-stable marine boilie");
        b.styleId = QStringLiteral("marine_fishmeal");
        b.baseCategories = labels({QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Low-free-water base"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Salt / mineral support"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Humectant liquid system"),
                                   QT_TRANSLATE_NOOP("GuidedText", "Preservative support")});
        b.functionalLayers = labels({QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Shelf stability"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                                     QT_TRANSLATE_NOOP("GuidedText", "Protein boost")});
        b.requiredDryBase = words("lt94|low temperature fishmeal|cpsp|pre-digested fishmeal|predigested fishmeal|"
                                  "fishmeal|semolina|soya flour|soy flour|wheat flour|wholemeal flour|rice flour|"
                                  "acid casein|whey protein");
        b.preferredLiquid = words("propylene glycol|glycerin|glycerine|liquid preservative|krill hydrolysate|"
                                  "fish protein hydrolysate");
        b.preferredShelf = words("propylene glycol|glycerin|glycerine|potassium sorbate|sorbate|liquid preservative|"
                                 "salt|rock salt|citric acid");
        list << b;
    }
    return list;
}

GuidedBlueprint guidedStyleBlueprint(int baitType, const QString &styleText, const QString &usagePurpose,
                                     const QString &primary, const QString &secondary)
{
    const QList<GuidedBlueprint> table = guidedBuiltinBlueprints();
    auto byId = [&table](const char *id) -> const GuidedBlueprint * {
        for (const GuidedBlueprint &blueprint : table) {
            if (blueprint.id == QLatin1String(id))
                return &blueprint;
        }
        return nullptr;
    };
    if (baitType == 0) {
        const QString s = guidedStyleIdOf(styleText);
        const QString t = styleText.trimmed().toLower();
        const QString u = guidedUnderscoreKeyText(usagePurpose);
        const QString p = guidedUnderscoreKeyText(primary);
        const QString q = guidedUnderscoreKeyText(secondary);
        if (p.contains(QLatin1String("shelf")) || q.contains(QLatin1String("shelf")) || u.contains(QLatin1String("shelf"))) {
            if (const GuidedBlueprint *found = byId("boilie_shelf_stable_marine"))
                return *found;
        }
        const char *target = "boilie_balanced_commercial_feeding";
        if (s == QLatin1String("marine_fishmeal") || t.contains(QLatin1String("modern_marine")))
            target = "boilie_marine_fishmeal_feeding";
        else if (s == QLatin1String("birdfood_mix"))
            target = "boilie_birdfood_feeding";
        else if (s == QLatin1String("milk_protein"))
            target = "boilie_milk_protein_feeding";
        else if (s == QLatin1String("nut_seed_mix"))
            target = "boilie_nut_seed_feeding";
        if (const GuidedBlueprint *found = byId(target))
            return *found;
    }
    if (const GuidedBlueprint *found = byId("boilie_balanced_commercial_feeding"))
        return *found;
    return {};
}
