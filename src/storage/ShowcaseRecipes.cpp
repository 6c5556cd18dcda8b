/*
 * Builds the built-in boilie recipes from tables in code and turns them into recipe families that
 * sit beside the user's own. Each builder hands its English texts, egg and water figures and
 * ingredient table to one shared helper, and the list of results feeds the seeding step, which
 * adds a family only where its name is still free. Two links hold the rest together: the version
 * note written while seeding is what later identifies a showcase family, and the digest of stored
 * notes decides whether they are swapped for a builder's present text. So a change to a name, a
 * note or the version note also affects families that were saved before it.
 */
#include "ShowcaseRecipes.h"

#include "analysis/eggs/EggSourceInference.h"
#include "platform/Clock.h"

#include <QCoreApplication>
#include <QCryptographicHash>

#include <algorithm>

namespace {

// Exact and untranslated: the note marks the preset in the family files too.
const QString kShowcaseVersionNote = QStringLiteral("Built-in showcase preset");

// One row of an ingredient table. It holds plain pointers to string literals, which live as long
// as the program, and makeRecipe copies them into QStrings, so no row has to outlive the call.
struct ShowcaseLine
{
    // Read as Latin-1 by makeRecipe, so keep ids to plain ASCII; the name beside it is read as
    // UTF-8 and may hold other characters.
    const char *id;
    const char *name;
    // The tables below use "dry", "liquid" and "flavour".
    const char *kind;
    // Grams for each kilogram of dry mix: in all three tables the "dry" rows add up to exactly
    // 1000, while liquids and flavours come on top. Raising one dry row therefore means lowering
    // another by the same amount. The whole numbers in the tables convert to double inside the
    // braces because they are constants; a non-constant int there would be a narrowing error.
    double gramsPerKg;
};

// The name and notes are kept in English, as every saved showcase family holds them (the
// name is the family's identity); builtInShowcaseText reads them in the interface language.
Recipe makeRecipe(const char *name, const char *notes, double eggsPerKg, double extraWaterMlPerKg,
                  std::initializer_list<ShowcaseLine> lines)
{
    // Fields not assigned below, among them the inventory fingerprint and the costs, keep the
    // defaults of Recipe, and appendShowcaseFamilies copies them on as they are.
    Recipe recipe;
    recipe.name = QString::fromUtf8(name);
    recipe.baitType = BaitType::Boilie;
    recipe.notes = QString::fromUtf8(notes);
    recipe.eggsPerKg = eggsPerKg;
    // The same egg size for every showcase, so the egg liquid follows from the egg count alone: 7
    // eggs give 7 x 55 = 385 ml per kilogram, 6 eggs give 330 ml and 0 eggs give none.
    recipe.mlPerEgg = 55.0;
    recipe.extraWaterMlPerKg = extraWaterMlPerKg;
    for (const ShowcaseLine &l : lines) {
        RecipeLine line;
        // No list position can be -1, so the line points at no catalog row by number; the id and
        // name set next are what tie it to an ingredient.
        line.ingredientIndex = -1;
        line.ingredientId = QString::fromLatin1(l.id);
        line.name = QString::fromUtf8(l.name);
        // The table spells each kind as the recipe files do (the catalog checks read it too).
        line.type = recipeLineTypeFromWord(QString::fromLatin1(l.kind));
        line.gramsPerKg = l.gramsPerKg;
        // Lines keep the order of the table, so reordering rows there reorders the recipe's items.
        recipe.items.append(line);
    }
    return recipe;
}

} // namespace

// Returns a freshly built recipe on each call, so a caller may change its copy freely. The figures
// and the prose are tied together by hand: the notes speak of seven eggs, of propylene glycol and
// of potassium sorbate with citric acid, so a change to the table or to the egg count needs a
// matching look at the text.
Recipe showcaseEliteBalancedFishmeal()
{
    // QT_TRANSLATE_NOOP only marks the text for the translation tools and yields the English
    // literal unchanged. The adjacent literals join into one string, and that whole string is the
    // key for its translation, so even a changed space needs a new translation entry. It also
    // changes the digest of the notes: copies saved with the old wording are replaced only if
    // currentShowcaseNotes has a row for that wording.
    const char *const notes = QT_TRANSLATE_NOOP(
        "ShowcaseRecipes",
        "Elite Balanced Fishmeal is a high-performance nutritional boilie designed as a complete "
        "food-bait style recipe.\n\n"
        "The base is built on marine protein: LT94 fishmeal, a predigested marine meal and hydrolysed "
        "fish protein, supported by liver powder, yeast extract and milk protein. Together they aim at "
        "a strong amino acid profile, high digestibility and a nutritional signal that carries on "
        "long after the bait has settled.\n\n"
        "It is made for campaign fishing and pressured waters, where fish learn to recognise a "
        "genuine food source. Seven eggs per kilogram and a restrained liquid layer give a firm, "
        "durable bait at a normal rolling hydration. The soluble share is high, so leakage is strong "
        "from the start: the bait draws fish in early, and its marine proteins go on feeding the swim "
        "after the first hours. Propylene glycol and "
        "potassium sorbate, with a little citric acid to give the sorbate the slightly acid mix it "
        "works in, let a campaign's bait be rolled in one batch and kept at room temperature.\n\n"
        "Key characteristics:\n"
        "- Strong marine protein profile\n"
        "- High digestibility\n"
        "- Fast release of attraction, then a lasting food signal\n"
        "- Good performance on long fishing trips\n"
        "- Keeps at room temperature for a whole campaign\n"
        "- Firm, closed structure and strong leakage\n"
        "- Suited to cold and moderate water\n"
        "- An elite reference recipe for the program's own scoring\n\n"
        "This is a premium bait, not a cheap one: the ingredient cost reflects the quality of the "
        "protein sources.");
    // The name is what appendShowcaseFamilies compares with existing families. If it is changed, a
    // family saved under the old name no longer counts as taken, and a second one is appended
    // beside it. Liquid from eggs and water is 7 x 55 + 60 = 445 ml per kilogram, before the 80 g
    // of liquid rows.
    return makeRecipe(QT_TRANSLATE_NOOP("ShowcaseRecipes", "QVN Showcase - Elite Balanced Fishmeal (boilie)"), notes, 7.0, 60.0,
                      {
                          {"lt94_fishmeal", "LT94 Fishmeal", "dry", 145},
                          {"predigested_marine_meal", "CPSP 90 Pre-digested Fishmeal", "dry", 80},
                          {"hydrolyzed_fish_protein", "Hydrolyzed fish protein", "dry", 20},
                          {"semolina", "Semolina", "dry", 180},
                          {"potassium_sorbate", "Potassium sorbate", "dry", 3},
                          {"citric_acid", "Citric acid", "dry", 4},
                          {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 100},
                          {"red_factor_birdfood", "Red Factor Birdfood", "dry", 100},
                          {"whey_protein", "Whey Protein", "dry", 30},
                          {"clo_birdfood", "CLO Birdfood", "dry", 50},
                          {"liver_powder", "Liver Powder", "dry", 60},
                          {"yeast_extract_brocacel", "Yeast extract (Brocacel)", "dry", 30},
                          {"betaine", "Betaine", "dry", 8},
                          {"sea_salt", "Sea Salt", "dry", 10},
                          {"krill_meal", "Krill Meal", "dry", 30},
                          {"green_lipped_mussel_meal", "Green Lipped Mussel Meal", "dry", 10},
                          {"maize_meal", "Maize Meal", "dry", 50},
                          {"wheat_flour", "Wheat Flour", "dry", 90},
                          {"fish_oil", "Fish Oil", "liquid", 5},
                          {"liquid_liver", "Liquid liver", "liquid", 10},
                          {"fish_protein_hydrolysate", "Fish Protein Hydrolysate", "liquid", 10},
                          {"summer_amino_compound", "Summer amino compound", "liquid", 15},
                          {"propylene_glycol", "Propylene Glycol", "liquid", 40},
                          {"scopex_flavour", "Scopex Flavour", "flavour", 5},
                      });
}

// The recipe without fresh eggs: its egg share is the 75 g of whole egg powder, which counts
// towards the 1000 g of dry mix, and the liquid that eggs would bring is supplied as water.
Recipe showcaseShelfStableKrillEggPowderBoilie()
{
    const char *const notes = QT_TRANSLATE_NOOP(
        "ShowcaseRecipes",
        "Shelf Stable Krill Egg Powder Boilie is a preserved krill-based boilie designed to demonstrate "
        "shelf-stable formulation using dry egg replacement instead of fresh eggs.\n\n"
        "Whole egg powder provides the egg component. It is part of the dry mix, and water is added "
        "for rolling instead of the liquid that fresh eggs would bring. Propylene glycol acts as the "
        "humectant that keeps the finished bait supple while binding free water, and potassium "
        "sorbate, made active by a little citric acid, supports shelf stability together with sea salt. This combination is what lets the "
        "bait be stored at room temperature instead of in the freezer.\n\n"
        "The attraction comes from a krill and marine profile: LT94 fishmeal, a predigested marine "
        "meal, krill meal, krill hydrolysate and krill oil, rounded off with liver, yeast extract "
        "and green-lipped mussel powder.\n\n"
        "Key characteristics:\n"
        "- Shelf-stable style\n"
        "- Egg powder instead of fresh eggs\n"
        "- Humectant support from propylene glycol\n"
        "- Preservation with potassium sorbate\n"
        "- Sea salt for preservation and attraction\n"
        "- Strong krill profile\n"
        "- More added water than the rolling recommendation: the dough stays workable, roll it with care\n"
        "- No fresh liquid eggs in the mix\n"
        "- Made for testing shelf-stable formulation\n\n"
        "This is a shelf-stable showcase, not a freezer bait: its water, humectant and preservative "
        "balance is the point of the recipe, so change them with care.");
    // With 0 eggs the 55 ml egg size contributes nothing, so the 430 ml of extra water stands
    // alone, next to 140 g of liquid rows of which propylene glycol is 100 g. The egg count of
    // zero is also part of what RecipeMath::settledEggSource is given when the family is seeded.
    return makeRecipe(QT_TRANSLATE_NOOP("ShowcaseRecipes", "QVN Showcase - Shelf Stable Krill Egg Powder Boilie"), notes, 0.0, 430.0,
                      {
                          {"lt94_fishmeal", "LT94 Fishmeal", "dry", 130},
                          {"predigested_marine_meal", "CPSP 90 Pre-digested Fishmeal", "dry", 80},
                          {"krill_meal", "Krill Meal", "dry", 80},
                          {"semolina", "Semolina", "dry", 133},
                          {"maize_flour", "Maize Flour", "dry", 50},
                          {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 90},
                          {"red_factor_birdfood", "Red Factor Birdfood", "dry", 90},
                          {"clo_birdfood", "CLO Birdfood", "dry", 60},
                          {"whey_protein", "Whey Protein", "dry", 60},
                          {"milk_powder", "Milk Powder", "dry", 50},
                          {"hydrolyzed_fish_protein", "Hydrolyzed fish protein", "dry", 35},
                          {"liver_powder", "Liver Powder", "dry", 20},
                          {"yeast_extract_powder", "Yeast Extract Powder", "dry", 20},
                          {"glm_powder", "GLM powder", "dry", 8},
                          {"betaine", "Betaine", "dry", 5},
                          {"whole_egg_powder", "Whole Egg Powder", "dry", 75},
                          {"potassium_sorbate", "Potassium sorbate", "dry", 3},
                          {"citric_acid", "Citric acid", "dry", 4},
                          {"sea_salt", "Sea Salt", "dry", 7},
                          {"krill_oil", "Krill Oil", "liquid", 5},
                          {"krill_hydrolysate", "Krill Hydrolysate", "liquid", 25},
                          {"liquid_liver", "Liquid liver", "liquid", 6},
                          {"amino_liquid_compounds", "Amino Liquid Compounds", "liquid", 4},
                          {"propylene_glycol", "Propylene Glycol", "liquid", 100},
                      });
}

// The recipe without fish or krill ingredients. Its notes promise a bait free of humectants and
// preservatives, so adding a row such as propylene glycol or potassium sorbate would contradict
// them.
Recipe showcaseCreamyBirdfoodNutBoilie()
{
    const char *const notes = QT_TRANSLATE_NOOP(
        "ShowcaseRecipes",
        "Creamy Birdfood Nut Boilie is a non-fishmeal benchmark recipe designed to show that a good "
        "boilie does not need to be based on fishmeal.\n\n"
        "Its body comes from red factor and CLO birdfoods, tiger nut and peanut flour, semolina, "
        "maize and full-fat soya, with whey, milk powder and milk protein concentrate for a creamy "
        "protein profile. Yeast extract, autolysed yeast, robin red and betaine add savoury depth, "
        "while molasses, invert sugar, CSL and a cream flavour form the sweet liquid attractors.\n\n"
        "Rolling hydration comes from eggs plus extra water, which makes it a freezer-style bait: it "
        "carries no humectants or preservatives. For a bait that keeps at room temperature, see the "
        "shelf-stable krill showcase instead.\n\n"
        "It is meant as a practical general-purpose food bait with an instant pull: the soluble layer "
        "is generous, so leakage is strong and the bait draws fish in quickly rather than feeding "
        "slowly.\n\n"
        "Key characteristics:\n"
        "- Non-fishmeal\n"
        "- Creamy birdfood and nut profile\n"
        "- Good digestibility\n"
        "- Exceptional attraction\n"
        "- Strong leakage\n"
        "- Practical rolling structure\n"
        "- For anglers who prefer non-marine baits\n"
        "- A very good 86-point benchmark without fishmeal\n\n"
        "It is not meant to be an elite bait; it shows what a sound, affordable recipe looks like.");
    // Eggs and water give 6 x 55 + 140 = 470 ml per kilogram, with 66 g of liquid rows and 5 g of
    // flavour on top of the dry mix.
    return makeRecipe(QT_TRANSLATE_NOOP("ShowcaseRecipes", "QVN Showcase - Creamy Birdfood Nut Boilie"), notes, 6.0, 140.0,
                      {
                          {"semolina", "Semolina", "dry", 123},
                          {"maize_flour", "Maize Flour", "dry", 65},
                          {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 80},
                          {"red_factor_birdfood", "Red Factor Birdfood", "dry", 120},
                          {"clo_birdfood", "CLO Birdfood", "dry", 100},
                          {"tiger_nut_flour", "Tiger Nut Flour", "dry", 90},
                          {"peanut_flour", "Peanut Flour", "dry", 50},
                          {"whey_protein", "Whey Protein", "dry", 130},
                          {"milk_powder", "Milk Powder", "dry", 80},
                          {"milk_protein_concentrate", "Milk Protein Concentrate", "dry", 80},
                          {"yeast_extract_powder", "Yeast Extract Powder", "dry", 30},
                          {"autolysed_yeast", "Autolysed Yeast", "dry", 15},
                          {"robin_red", "Robin Red", "dry", 20},
                          {"dextrose", "Dextrose", "dry", 10},
                          {"betaine", "Betaine", "dry", 7},
                          {"hemp_oil", "Hemp Oil", "liquid", 6},
                          {"invert_sugar", "Invert Sugar", "liquid", 15},
                          {"molasses", "Molasses", "liquid", 25},
                          {"csl", "CSL", "liquid", 20},
                          {"cream_flavour", "Cream Flavour", "flavour", 5},
                      });
}

// The order here is the order in which appendShowcaseFamilies adds the families. A new showcase
// has to be listed here to be seeded.
QList<Recipe> ShowcaseRecipes()
{
    return {showcaseEliteBalancedFishmeal(), showcaseShelfStableKrillEggPowderBoilie(),
            showcaseCreamyBirdfoodNutBoilie()};
}

// Appends to the caller's list and leaves the entries already in it untouched. Calling it again on
// the same list adds nothing, because the names from the first call are then found as taken. A
// showcase whose family was removed or renamed is added again on the next call, since the name is
// the only thing checked.
void appendShowcaseFamilies(QList<RecipeFamily> &families)
{
    const QList<Recipe> showcases = ShowcaseRecipes();
    for (const Recipe &recipe : showcases) {
        const QString name = recipe.name.trimmed();
        if (name.isEmpty())
            continue;
        // A user family of the same name (any case, blanks around) keeps its place.
        const bool taken = std::any_of(families.cbegin(), families.cend(), [&name](const RecipeFamily &family) {
            return family.familyName.trimmed().compare(name, Qt::CaseInsensitive) == 0;
        });
        if (taken)
            continue;

        RecipeFamily family;
        family.familyName = name;
        family.type = recipe.baitType;
        // Index 0 is the single version appended further down, and it has to agree with that
        // version's isActive flag, which is what isShowcaseFamily reads.
        family.activeVersionIndex = 0;

        RecipeVersion version;
        version.versionNumber = 1;
        version.createdAt = Clock::instance().currentUtc();
        // This note is the mark isShowcaseFamily looks for; with any other text the new family
        // would not be recognised as a showcase.
        version.versionNote = kShowcaseVersionNote;
        version.isActive = true;
        version.isLocked = false;
        version.name = recipe.name;
        // Copied without trimming or other changes, because currentShowcaseNotes recognises stored
        // notes by a digest of their exact text.
        version.notes = recipe.notes;
        version.eggsPerKg = recipe.eggsPerKg;
        version.mlPerEgg = recipe.mlPerEgg;
        version.extraWaterMlPerKg = recipe.extraWaterMlPerKg;
        version.items = recipe.items;
        // Never set, so derived from the eggs and lines as a reader derives it: the seeded version
        // holds the source every screen shows for it, not the default "none" beside its eggs.
        const EggSourceSelection source = RecipeMath::settledEggSource(version);
        version.eggSourceMode = source.mode;
        version.eggSourceReviewRequired = source.reviewRequired;
        // makeRecipe sets none of the fields from here to costComplete, so the seeded version
        // starts with the defaults of Recipe for them rather than with calculated costs.
        version.inventoryFingerprint = recipe.inventoryFingerprint;
        version.lastCalculatedAtUtc = recipe.lastCalculatedAtUtc;
        version.costLines = recipe.costLines;
        version.dryLinesCost = recipe.dryLinesCost;
        version.otherLinesCost = recipe.otherLinesCost;
        version.eggCost = recipe.eggCost;
        version.totalCost = recipe.totalCost;
        version.costComplete = recipe.costComplete;
        family.versions.append(version);
        families.append(family);
    }
}

// Swaps notes that exactly match a known earlier text for the present text of the same recipe, and
// returns all others as they came. One edited character gives a different digest, so notes a user
// has changed are kept. Nothing is written back here; the caller gets the text to use.
QString currentShowcaseNotes(const QString &storedNotes)
{
    // The notes earlier releases installed, by the SHA-256 of their UTF-8 text: a family file
    // keeps the notes it was given, and these claimed a restrained, balanced leakage, a balanced
    // structure and a 70-point score that the analysis of their recipes does not show.
    static const struct
    {
        // Lower-case hexadecimal, 64 characters, since it is compared as text with the output of
        // toHex, which writes lower case. An upper-case row would never match.
        const char *sha256;
        // A function rather than a ready text, so a recipe is built only when its row matches.
        // Each row leads straight to the present builder, so notes of any listed age are brought
        // up to date in one step, without passing through the texts in between.
        Recipe (*current)();
    } retired[] = {
        {"d51716673181e6b7bef7c76c8d4d6aac71cc1bfdf6a342b9b2c5a6f99675afbd", showcaseEliteBalancedFishmeal},
        {"2d08f62b7b91431b506aaf77ff7061946d2a7b7592b1fb08ee43c8c5a04d7cfc", showcaseCreamyBirdfoodNutBoilie},
        // The release before: a sustained release and warm water for the elite bait, whose
        // attraction the analysis releases fast and whose summer stability it grades moderate;
        // good rolling hydration for the krill bait, whose water exceeds the recommendation.
        {"daf8bc9c0b96627c53ff62a0bde2b9fedc5ef1b7f9a7918a3389944fe8bb441b", showcaseEliteBalancedFishmeal},
        {"e73c9d2e81e900428605bdf4386cf9fe00de6f1dc358b7d3db7934cfa7729247", showcaseShelfStableKrillEggPowderBoilie},
        // The last release: a soft dough for the krill bait, whose rolling dough the one verdict
        // finds workable.
        {"b151b067037341c3a6221dc6910c6aaad37fc26c7f78f4583b8bd0682900d2f7", showcaseShelfStableKrillEggPowderBoilie},
    };
    const QByteArray digest = QCryptographicHash::hash(storedNotes.toUtf8(), QCryptographicHash::Sha256).toHex();
    for (const auto &earlier : retired) {
        if (digest == earlier.sha256)
            return earlier.current().notes;
    }
    // Reached for edited notes, empty notes without a row and notes that are already current,
    // which is why the present text needs no row of its own.
    return storedNotes;
}

// Goes by the active version alone: once a version with another note is the active one, the family
// no longer counts as a showcase, even if the seeded version is still among its versions. The note
// has to match exactly, including case, and a family without versions gives false. The family name
// plays no part, so a renamed showcase is still recognised.
bool isShowcaseFamily(const RecipeFamily &family)
{
    return std::any_of(family.versions.cbegin(), family.versions.cend(), [](const RecipeVersion &version) {
        return version.isActive && version.versionNote == kShowcaseVersionNote;
    });
}
