/*
 * Builds a fixed table of bait reference styles and picks one for a bait type. Rows of
 * '|'-separated alias strings and amounts pass through makeStyle, which splits the aliases and
 * translates the labels, and then through guidedAddReferenceStyle, which rescales the dry amounts
 * to a sum of 1000 g. Liquid amounts stay as written because they are ml per kg of dry mix.
 * guidedSelectReferenceStyle rebuilds the whole table on each call, so labels follow the
 * translation in force at that moment and no state is kept between calls. The style ids are the
 * link between table and selection, so an id changed in one place must be changed in the other.
 */
#include "guided/GuidedReferenceStyles.h"

#include "guided/GuidedLog.h"
#include "guided/GuidedTexts.h"

#include <initializer_list>

namespace {

// One table row before splitting and scaling. It holds a bare pointer and owns nothing, which
// works because the rows are written with string literals that live as long as the program.
struct LineRow
{
    // Order matters: the first alias that is not blank becomes the alias shown on the resolved
    // plan line, so the preferred name goes first and spelling variants follow.
    const char *aliases; // '|'-separated, UTF-8
    // Grams in a dry list, millilitres in a liquid list; the row itself does not say which. A dry
    // amount is a proportion rather than a final figure until guidedAddReferenceStyle has scaled
    // it.
    double amount;
};

// "CSL|Corn Steep Liquor" gives the two aliases "CSL" and "Corn Steep Liquor". Parts are neither
// trimmed nor filtered, so a doubled or trailing '|' would add an empty alias to the list.
QStringList splitAliases(const char *aliases)
{
    return QString::fromUtf8(aliases).split(QLatin1Char('|'));
}

// Turns the raw rows and labels into a style whose dry amounts are still unscaled; the result is
// meant to go through guidedAddReferenceStyle. The label arguments must be literals marked with
// QT_TRANSLATE_NOOP, since lupdate cannot extract text from the variables handed to tr() here; an
// unmarked label would show up untranslated.
GuidedReferenceStyle makeStyle(const char *id, const char *displayName, int baitType,
                               std::initializer_list<LineRow> dry, std::initializer_list<LineRow> liquid,
                               std::initializer_list<const char *> roles, std::initializer_list<const char *> focus)
{
    GuidedReferenceStyle style;
    // Latin-1 is enough for the id, which is a plain ASCII key that is compared and logged but not
    // translated. Aliases are decoded as UTF-8 instead, so they may hold accented letters.
    style.id = QString::fromLatin1(id);
    style.displayName = GuidedText::tr(displayName);
    style.baitType = baitType;
    // The list a row stands in decides its form: rows of the first list get the dry flag here,
    // rows of the second the liquid flag below. A row put in the wrong list would be looked up as
    // the wrong kind of ingredient and, if liquid, would be left out of the scaling.
    for (const LineRow &row : dry)
        style.dryLines.append(guidedDryReferenceLine(splitAliases(row.aliases), row.amount));
    for (const LineRow &row : liquid)
        style.liquidLines.append(guidedLiquidReferenceLine(splitAliases(row.aliases), row.amount));
    // Labels are stored already translated, so they are display text and unsuitable as keys for
    // comparison.
    for (const char *label : roles)
        style.roleLabels.append(GuidedText::tr(label));
    for (const char *label : focus)
        style.focusLabels.append(GuidedText::tr(label));
    return style;
}

} // namespace

// The unit is grams, and the flag is false so that the line counts towards the dry total. The
// braces fill the line by position, so reordering the fields of GuidedReferenceLine would break
// this and the liquid variant below.
GuidedReferenceLine guidedDryReferenceLine(const QStringList &aliases, double grams)
{
    return {aliases, grams, false};
}

// The unit is millilitres per kg of dry mix; the true flag keeps the line out of the dry scaling.
GuidedReferenceLine guidedLiquidReferenceLine(const QStringList &aliases, double millilitres)
{
    return {aliases, millilitres, true};
}

// Scales the dry lines so that they add up to 1000 g and appends the style. With that sum, dry
// amounts read directly as g/kg and share their basis with the liquid amounts, which are left
// alone. The style is taken by value, so the caller's object is not altered when the amounts are
// rewritten. Ids are not checked for duplicates; in a lookup by id and type the first one wins.
void guidedAddReferenceStyle(QList<GuidedReferenceStyle> &styles, GuidedReferenceStyle style)
{
    double dryTotal = 0.0;
    // std::as_const keeps the range-for from detaching the Qt list, which a loop over a non-const
    // shared list could do and thereby copy it for a mere read.
    for (const GuidedReferenceLine &line : std::as_const(style.dryLines)) {
        if (!line.liquid)
            dryTotal += line.amount;
    }
    // Guards the division: with no dry lines, or amounts that sum to about zero or less, the style
    // is appended with its amounts unchanged.
    if (dryTotal > 1e-6) {
        // Dry rows of 820 g in total give a factor of about 1.2195, so 200 g becomes about 243.9
        // g. Rows totalling 1120 g give about 0.893, so 160 g becomes about 142.9 g. Ratios
        // between dry lines are kept.
        const double factor = 1000.0 / dryTotal;
        for (GuidedReferenceLine &line : style.dryLines) {
            if (!line.liquid)
                line.amount *= factor;
        }
    }
    styles.append(std::move(style));
}

// Builds the full list afresh and returns it by value, so a caller may change its copy freely.
// Because of the scaling, editing one dry amount shifts the other dry lines of that style too.
QList<GuidedReferenceStyle> guidedReferenceStyles()
{
    QList<GuidedReferenceStyle> styles;
    // Room for the ten styles added below. It is a capacity hint, not a limit: an eleventh style
    // would still be appended.
    styles.reserve(10);
    // The dry rows add up to 970 g, so they are scaled up by about 1.031: the 150 g of the first
    // row end as about 154.6 g.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_marine_fishmeal_feeding", QT_TRANSLATE_NOOP("GuidedText", "Marine / fishmeal heavy"), 0,
                  {{"LT94|LT94 Fishmeal|Low Temperature Fishmeal|Low-Temperature Fishmeal", 150},
                   {"CPSP 90|CPSP|Pre-digested Fishmeal|Predigested Fishmeal|CPSP90", 110},
                   {"Hydrolysed Fish Protein|Hydrolysed Fishmeal|Hydrolyzed Fish Protein", 50},
                   {"Krill Meal|Antarctic Krill Meal", 50},
                   {"Semolina|Pre-cooked Semolina", 120},
                   {"Wholemeal Flour|Whole Meal Flour", 90},
                   {"Maize Meal|Maize Flour|Corn Meal|Corn Flour", 80},
                   {"Soya Flour Full Fat|Full-fat Soy Flour|Full Fat Soy Flour|Soya Flour", 90},
                   {"Acid Casein|Casein", 60},
                   {"Whey Protein|Whey Protein Concentrate", 40},
                   {"Red Factor Birdfood|CLO Birdfood|Red Factor|CLO", 70},
                   {"Liver Powder|Yeast Extract", 40},
                   {"Betaine", 10},
                   {"Sea Salt|Rock Salt", 10}},
                  {{"CSL|Corn Steep Liquor", 20},
                   {"Fish Protein Hydrolysate|Liquid Fish Hydrolysate|Fish Hydrolysate", 20},
                   {"Fish Oil|Salmon Oil", 10},
                   {"Liquid Liver|Liver Liquid", 20}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                   QT_TRANSLATE_NOOP("GuidedText", "Fishmeal / marine meal"),
                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                   QT_TRANSLATE_NOOP("GuidedText", "Warm-water food signal"),
                   QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}));
    // This id is also the fallback in guidedSelectReferenceStyle for an unknown boilie style.
    // Renaming it only here would leave such requests with an empty style. The dry rows total 970
    // g, so 140 g of semolina becomes about 144.3 g.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_balanced_commercial_feeding", QT_TRANSLATE_NOOP("GuidedText", "Balanced commercial"), 0,
                  {{"LT94|Fishmeal|Fish Meal", 120},
                   {"Semolina", 140},
                   {"Wholemeal Flour", 120},
                   {"Maize Flour|Maize Meal", 100},
                   {"Rice Flour", 70},
                   {"Soya Flour Full Fat|Soya Flour", 90},
                   {"Acid Casein", 60},
                   {"Whey Protein", 40},
                   {"Red Factor Birdfood", 80},
                   {"CLO Birdfood|CLO", 60},
                   {"Yeast Extract", 35},
                   {"Liver Powder", 35},
                   {"Betaine", 10},
                   {"Sea Salt", 10}},
                  {{"CSL|Corn Steep Liquor", 20},
                   {"Liquid Yeast Extract|Liquid Yeast", 10},
                   {"Fish Hydrolysate|Liquid Fish Hydrolysate", 10},
                   {"Flavour|Flavor", 5}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Birdfood"),
                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage")}));
    // The dry rows total 1120 g and are scaled down, so 120 g of acid casein ends as about 107.1
    // g. The liquids keep their figures, such as 2 ml of sweetener.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_sweet_creamy_milk_feeding", QT_TRANSLATE_NOOP("GuidedText", "Sweet / creamy milk"), 0,
                  {{"Semolina", 160},
                   {"Wholemeal Flour", 100},
                   {"Maize Flour", 90},
                   {"Rice Flour", 80},
                   {"Soya Flour Full Fat", 100},
                   {"Acid Casein", 120},
                   {"Calcium Caseinate|Caseinate Blend", 70},
                   {"Whey Protein", 80},
                   {"Skimmed Milk Powder", 80},
                   {"Vitamealo|Milk Powder", 80},
                   {"CLO Birdfood|Fine Birdfood", 80},
                   {"Tigernut Flour|Tiger Nut Flour|Peanut Flour", 60},
                   {"Betaine", 10},
                   {"Sea Salt", 10}},
                  {{"CSL", 15},
                   {"Scopex|Vanilla|Cream flavour|Cream flavor", 5},
                   {"Sweetener", 2},
                   {"Tigernut extract|Tiger Nut Extract", 10}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Milk protein"),
                   QT_TRANSLATE_NOOP("GuidedText", "Nut / seed")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}));
    // The dry rows total exactly 1000 g, so the written amounts are the final ones. Raising the
    // salt from 5 to 25 would make the total 1020 g and pull the 130 g of semolina down to about
    // 127.5 g.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_birdfood_feeding", QT_TRANSLATE_NOOP("GuidedText", "Birdfood"), 0,
                  {{"Semolina", 130},
                   {"Wholemeal Flour", 90},
                   {"Maize Flour|Maize Meal", 150},
                   {"Soya Flour Full Fat", 90},
                   {"Red Factor Birdfood", 150},
                   {"CLO Birdfood|CLO", 120},
                   {"PTX|Nectarblend|Egg Biscuit Birdfood|Nectar Blend", 100},
                   {"Acid Casein", 50},
                   {"Whey Protein", 40},
                   {"Yeast Extract", 40},
                   {"Liver Powder", 25},
                   {"Betaine", 10},
                   {"Sea Salt", 5}},
                  {{"CSL", 20}, {"Liquid Yeast Extract", 15}, {"Sweet flavour|Sweet Flavor", 5},
                   {"Oil|Salmon Oil|Fish Oil", 5}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Birdfood"),
                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Solubility / leakage"),
                   QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}));
    // The dry rows total 1040 g, so 120 g of tiger nut flour becomes about 115.4 g. Row order has
    // no bearing on the order of the resolved plan, whose lines are sorted by catalog index; the
    // fishmeal row may therefore stand last.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_nut_seed_feeding", QT_TRANSLATE_NOOP("GuidedText", "Nut / seed"), 0,
                  {{"Semolina", 130},
                   {"Wholemeal Flour", 90},
                   {"Maize Flour", 80},
                   {"Soya Flour Full Fat", 100},
                   {"Tiger Nut Flour|Tigernut Flour", 120},
                   {"Peanut Flour", 80},
                   {"Hemp Meal|Hemp Seed Meal", 80},
                   {"CLO Birdfood", 80},
                   {"Red Factor Birdfood", 60},
                   {"Acid Casein", 60},
                   {"Whey Protein", 40},
                   {"Yeast Extract", 35},
                   {"Betaine", 15},
                   {"Sea Salt", 10},
                   {"Fishmeal|LT94", 60}},
                  {{"Tigernut extract|Tiger Nut Extract|Nut Liquid", 15},
                   {"CSL", 20},
                   {"Hemp oil|Nut Oil", 5},
                   {"Sweetener", 1}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Nut / seed")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}));
    // "Insect Meal" is an alias of both the 150 g and the 40 g row, so both can resolve to the
    // same catalog ingredient, and the plan then merges them. The rows total 1050 g, so such a
    // merged line would carry 190 / 1.05, about 181 g.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_insect_feeding", QT_TRANSLATE_NOOP("GuidedText", "Insect"), 0,
                  {{"Insect Meal|Black Soldier Fly Meal|BSF Meal", 150},
                   {"Silkworm Pupae Meal", 80},
                   {"Kelp Meal", 50},
                   {"Semolina", 130},
                   {"Wholemeal Flour", 90},
                   {"Maize Flour", 80},
                   {"Soya Flour Full Fat", 90},
                   {"Red Factor Birdfood", 90},
                   {"CLO Birdfood", 70},
                   {"Acid Casein", 60},
                   {"Whey Protein", 40},
                   {"Yeast Extract", 50},
                   {"Mealworm meal|Insect Meal", 40},
                   {"Betaine", 15},
                   {"Sea Salt", 15}},
                  {{"CSL", 30}, {"Insect oil", 10}, {"Worm hydrolysate|Insect hydrolysate", 10}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"),
                   QT_TRANSLATE_NOOP("GuidedText", "Digestible bulk")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}));
    // The dry rows total 1030 g, so 150 g of semolina becomes about 145.6 g, while the 5 ml of
    // garlic concentrate stays as it is.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_spicy_feeding", QT_TRANSLATE_NOOP("GuidedText", "Spicy"), 0,
                  {{"Semolina", 150},
                   {"Wholemeal Flour", 140},
                   {"Maize Flour", 110},
                   {"Soya Flour Full Fat", 90},
                   {"Potato Flour", 50},
                   {"Red Factor Birdfood|Robin Red", 120},
                   {"CLO Birdfood", 80},
                   {"Acid Casein", 60},
                   {"Whey Protein", 40},
                   {"Kelp Meal", 50},
                   {"Yeast Extract", 40},
                   {"Garlic Powder|Spice Powder|Chilli Powder|Chili Powder", 15},
                   {"Betaine", 15},
                   {"Sea Salt", 10},
                   {"Krill Meal", 60}},
                  {{"CSL", 20}, {"Liquid Liver|Liquid liver", 20}, {"Super Garlic Concentrate|Garlic liquid|Spice liquid", 5},
                   {"Fish oil|Salmon Oil", 5}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Birdfood")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Warm-water food signal"),
                   QT_TRANSLATE_NOOP("GuidedText", "Long-session food signal")}));
    // The smallest dry total in the table, 820 g, and so the largest upward scaling: 80 g of acid
    // casein ends as about 97.6 g.
    guidedAddReferenceStyle(
        styles,
        makeStyle("boilie_fruit_feeding", QT_TRANSLATE_NOOP("GuidedText", "Fruity / sweet"), 0,
                  {{"Semolina", 200},
                   {"Maize Flour", 120},
                   {"Rice Flour", 100},
                   {"Soya Flour Full Fat", 100},
                   {"Acid Casein", 80},
                   {"Whey Protein", 60},
                   {"CLO Birdfood", 80},
                   {"Fruit meal|Robin Red", 60},
                   {"Betaine", 10},
                   {"Sea Salt", 10}},
                  {{"CSL", 15}, {"Fruit flavour|Fruit flavor", 5}, {"Sweetener", 3}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Base / structure"), QT_TRANSLATE_NOOP("GuidedText", "Protein base"),
                   QT_TRANSLATE_NOOP("GuidedText", "Binder / structure"),
                   QT_TRANSLATE_NOOP("GuidedText", "Cereal / carrier"), QT_TRANSLATE_NOOP("GuidedText", "Milk protein")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"), QT_TRANSLATE_NOOP("GuidedText", "Digestibility"),
                   QT_TRANSLATE_NOOP("GuidedText", "Protein boost"),
                   QT_TRANSLATE_NOOP("GuidedText", "Flavour / sweetener")}));
    // The type is 2 and the id is the one guidedSelectReferenceStyle asks for, so both must stay
    // in step with it. The dry rows total 1000 g, which leaves the base at 822 g. Where an alias
    // string runs over two literals, the '|' at the end of the first is needed: the compiler joins
    // the pieces directly, and two aliases would otherwise fuse into one.
    guidedAddReferenceStyle(
        styles,
        makeStyle("popup_base_default", QT_TRANSLATE_NOOP("GuidedText", "Pop-up Base Reference"), 2,
                  {{"Popup Plain Base Mix with Whole Egg Powder|Pop-up Plain Base Mix with Whole Egg Powder|"
                    "Pop-up Base Mix|Popup Base Mix|Pop up Base Mix",
                    822},
                   {"Acid Casein|Casein|Casein Acid", 90},
                   {"Brewers Yeast|Brewer's Yeast|Brewer Yeast", 20},
                   {"Egg Albumin|Egg Albumen|Albumen|Egg White Powder", 40},
                   {"Flavour Powder|Sweetener Powder|Powder Sweetener|Vanilla Powder|Scopex Powder|"
                    "Sweet Flavour Powder",
                    10},
                   {"Betaine|Betaine HCL|Betaine Hydrochloride|Soluble Attractor", 10},
                   {"Fluoro Dye Blend|Colour|Color|Colour Powder|Visual Support|Dye Powder", 3},
                   {"Salt|Rock Salt|Sea Salt|Salt powder", 5}},
                  {{"Flavour|Liquid Flavour|Scopex Flavour|Vanilla Flavour", 5},
                   {"Sweetener|Liquid Sweetener|Butterscotch Stevia Sweetener", 2},
                   {"Liquid Attractor|Liquid Amino Acid Blend|Amino Blend|Liquid Yeast Extract", 10}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Pop-up base"), QT_TRANSLATE_NOOP("GuidedText", "Buoyancy support")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                   QT_TRANSLATE_NOOP("GuidedText", "Buoyancy / density")}));
    // The type is 1, and the id is used both by guidedSelectReferenceStyle and by the wafter cap
    // on the resolved plan. The dry rows total 1000 g, so the pop-up base stays at 300 g, exactly
    // the cap. Removing a dry row without making up its weight would scale the base above it:
    // without the 40 g of corn flour it would reach 312.5 g, and the cap would have to move the
    // excess to other lines.
    guidedAddReferenceStyle(
        styles,
        makeStyle("wafter_base_default", QT_TRANSLATE_NOOP("GuidedText", "Wafter Base Reference"), 1,
                  {{"Popup Plain Base Mix with Whole Egg Powder|Pop-up Plain Base Mix with Whole Egg Powder|"
                    "Wafter Base Mix|Pop-up Base Mix|Popup Base Mix",
                    300},
                   {"Semolina|Pre-Cooked Semolina|Pre Cooked Semolina", 160},
                   {"Wholemeal Flour|Whole Meal Flour", 130},
                   {"Acid Casein|Casein", 80},
                   {"Whey Protein|Whey Protein Concentrate|Whey Protein Isolate", 60},
                   {"CLO Birdfood|Red Factor Birdfood|Birdfood|Fine Texture Meal|PTX|Fine Bread Meal", 90},
                   {"Egg Albumin|Egg Albumen|Albumen|Egg White Powder", 40},
                   {"Fish Hydrolysate Powder|Soluble Attractor Powder|Hydrolysed Fishmeal|Hydrolyzed Fishmeal|"
                    "Liver Powder",
                    30},
                   {"Betaine|Betaine HCL|Betaine Hydrochloride", 10},
                   {"Rock Salt|Sea Salt|Salt|Mineral", 10},
                   {"Scopex Powder|Flavour Powder|Flavor Powder|Vanilla Powder", 10},
                   {"Calcium Caseinate|Rennet Casein|Caseinate Blend", 40},
                   {"Corn Flour|Maize Flour|Corn flour (maize flour)", 40}},
                  {{"Flavour|Liquid Flavour|Scopex Flavour|Vanilla Flavour", 5},
                   {"Liquid Attractor|Liquid Amino Acid Blend|Amino Blend|Liquid Yeast Extract", 10},
                   {"Oil|Fish Oil|Salmon Oil|Scottish Salmon Oil", 5}},
                  {QT_TRANSLATE_NOOP("GuidedText", "Wafter base"), QT_TRANSLATE_NOOP("GuidedText", "Buoyancy support"),
                   QT_TRANSLATE_NOOP("GuidedText", "Density balancing ingredient")},
                  {QT_TRANSLATE_NOOP("GuidedText", "Attraction"),
                   QT_TRANSLATE_NOOP("GuidedText", "Buoyancy / density")}));
    return styles;
}

// Pop-ups (2) and wafters (1) have one fixed style each, and `styleId` is ignored for them.
// Boilies (0) are chosen by `styleId`, with the balanced commercial style as fallback. Any other
// bait type yields a default style with an empty id, which resolves to an invalid plan, so callers
// must allow for it. `usagePurpose` does not influence the choice; it is only logged.
GuidedReferenceStyle guidedSelectReferenceStyle(int baitType, const QString &styleId, const QString &usagePurpose)
{
    const QList<GuidedReferenceStyle> styles = guidedReferenceStyles();
    // Id and type must both match, so "popup_base_default" requested with bait type 0 is not found
    // and ends in the boilie fallback. The match is returned as a copy because `styles` is local
    // to the enclosing function.
    auto byId = [&styles](const QString &id, int type) -> GuidedReferenceStyle {
        for (const GuidedReferenceStyle &style : styles) {
            if (style.baitType == type && style.id == id)
                return style;
        }
        // An empty id marks "not found"; the fallback test below relies on this, so a table entry
        // must not have an empty id.
        return {};
    };
    GuidedReferenceStyle selected;
    if (baitType == 2) {
        selected = byId(QStringLiteral("popup_base_default"), 2);
    } else if (baitType == 1) {
        selected = byId(QStringLiteral("wafter_base_default"), 1);
    } else if (baitType == 0) {
        // Surrounding blanks are tolerated, but the comparison is case-sensitive: an id in
        // different case falls through to the fallback, as an empty one does.
        selected = byId(styleId.trimmed(), 0);
        if (selected.id.isEmpty())
            selected = byId(QStringLiteral("boilie_balanced_commercial_feeding"), 0);
    }
    // Written for every selection, including an unknown bait type, where selectedReferenceId is
    // empty. The requested `styleId` is logged untrimmed beside the selected id, so a fallback
    // shows as a difference between the two.
    qCDebug(lcGuided).noquote().nospace() << "[LAB_GUIDED_REFERENCE_SELECT_TYPE] type=" << baitType
                                          << " styleId=" << styleId << " usage=" << usagePurpose
                                          << " selectedReferenceId=" << selected.id
                                          << " displayName=" << selected.displayName;
    return selected;
}
