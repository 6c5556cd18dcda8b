/*
 * Builds small model records for tests. Recipe lines pass through recipeLine, which turns the kind
 * word into the enum; dryLine, catalogLine and makeRecipe are thin layers over it, and the family
 * and recipe builders take or create such lines. Results are returned by value, so a test can
 * change its copy freely; raiseShowcaseSolubles is the exception and edits the caller's list in
 * place. Many tests may depend on the fixed amounts and ids here, so changing one can shift
 * expected values elsewhere.
 */
#include "Builders.h"

#include "inventory/InventoryLotFileText.h"
#include "inventory/InventoryRecords.h"

#include <QHash>

namespace TestSupport {

RecipeLine recipeLine(const QString &name, double grams, const QString &type, const QString &id, int index)
{
    RecipeLine line;
    line.name = name;
    line.gramsPerKg = grams;
    line.type = recipeLineTypeFromWord(type);
    line.ingredientId = id;
    line.ingredientIndex = index;
    return line;
}

// Lowering keeps spaces: "Wheat Flour" gets the id "wheat flour", whereas taggedRow would give
// "wheat_flour".
RecipeLine dryLine(const QString &name, double grams)
{
    return recipeLine(name, grams, QStringLiteral("dry"), name.toLower());
}

// The ids are left as constructed, since ensureValidIds is not called here; oneVersionFamily does
// call it.
RecipeFamily carpMixFamily(bool activeLocked)
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp mix");
    for (int number = 1; number <= 2; ++number) {
        RecipeVersion version;
        version.versionNumber = number;
        version.name = family.familyName;
        version.isActive = number == 2;
        // Only version 2 can be locked, so activeLocked leaves the inactive version 1 open.
        version.isLocked = number == 2 && activeLocked;
        version.items = {dryLine(QStringLiteral("Semolina"), 600.0), dryLine(QStringLiteral("Fishmeal"), 300.0)};
        version.eggsPerKg = 4.0;
        version.extraWaterMlPerKg = 20.0;
        family.versions.append(version);
    }
    return family;
}

InventoryIngredientRow pricedStockRow(const QString &id, double costPerUnit, const QString &tab)
{
    InventoryIngredientRow row;
    row.id = id;
    row.name = id;
    row.form = knownRecipeLineType(tab);
    row.quantity = 1000.0;
    row.costPerUnit = costPerUnit;
    return row;
}

RecipeLine catalogLine(const QString &id, const QString &name, double grams, const QString &type)
{
    return recipeLine(name, grams, type, id);
}

RecipeVersionSnapshot versionSnapshot(const QString &name, int number, const QList<RecipeLine> &items)
{
    RecipeVersionSnapshot snapshot;
    snapshot.name = name;
    snapshot.versionNumber = number;
    snapshot.versionLabel = QString::number(number);
    snapshot.items = items;
    snapshot.baitType = BaitType::Boilie;
    return snapshot;
}

// Each character makes one version: "il" with firstNumber 3 gives version 3 inactive and version 4
// active and locked. Several active versions are possible, as in "aa", because nothing here limits
// them to one.
RecipeFamily lettersFamily(const QString &name, const QString &versions, int firstNumber, RecipeType type)
{
    RecipeFamily f;
    f.familyName = name;
    f.type = type;
    for (int i = 0; i < versions.size(); ++i) {
        RecipeVersion v;
        v.versionNumber = firstNumber + i;
        v.name = name;
        const QChar kind = versions.at(i);
        // Anything but "i" is active, so an unlisted letter behaves like "a".
        v.isActive = kind != QLatin1Char('i');
        v.isLocked = kind == QLatin1Char('l');
        // The note text is all that sets a showcase version apart from a plain active one.
        if (kind == QLatin1Char('s'))
            v.versionNote = QStringLiteral("Built-in showcase preset");
        f.versions.append(v);
    }
    return f;
}

RecipeFamily oneVersionFamily(const QString &name, RecipeType type, const QList<RecipeLine> &items)
{
    RecipeFamily family;
    family.familyName = name;
    family.type = type;
    RecipeVersion version;
    version.versionNumber = 1;
    version.name = name;
    version.isActive = true;
    version.items = items;
    family.versions.append(version);
    // Called last, once the version is in the family, so that the version is there when ids are
    // filled in.
    family.ensureValidIds();
    return family;
}

// Leaves mlPerEgg at the record's default, whereas makeRecipe sets 55 ml; this matters to a test
// that counts egg liquid.
Recipe recipeOf(const QList<RecipeLine> &items, double eggsPerKg, double extraWaterMlPerKg)
{
    Recipe recipe;
    recipe.items = items;
    recipe.eggsPerKg = eggsPerKg;
    recipe.extraWaterMlPerKg = extraWaterMlPerKg;
    return recipe;
}

// Usage i takes 10 + i grams, so three usages take 10, 11 and 12 g, 33 g in all. The lot's
// remaining quantity stays at 10000 g whatever the number of usages.
QByteArray oneLotFile(int usages)
{
    InventoryLotStore store;
    InventoryLot lot;
    lot.lotId = QStringLiteral("L");
    lot.canonicalIngredientIndex = 3;
    lot.canonicalIngredientId = QStringLiteral("fishmeal_lt94");
    lot.unit = QStringLiteral("g");
    lot.initialQuantity = 10000.0;
    lot.remainingQuantity = 10000.0;
    store.lots.append(lot);
    for (int i = 0; i < usages; ++i) {
        InventoryLotUsage usage;
        usage.usageId = QStringLiteral("plusage.%1").arg(i);
        usage.productionRecordId = QStringLiteral("PR-%1").arg(i);
        usage.inventoryLotId = lot.lotId;
        usage.quantityUsed = 10.0 + i;
        usage.unit = QStringLiteral("g");
        // The key is derived from the record, lot and usage ids, so those must be set first. The
        // running number in two of them keeps the keys' inputs different for each usage.
        usage.idempotencyKey = lotUsageIdempotencyKey(usage.productionRecordId, lot.lotId, usage.usageId);
        store.consumptions.append(usage);
    }
    return inventoryLotFileText(store, {});
}

Ingredient identityRow(const QString &id, const QString &name, const QString &tab, bool userAdded)
{
    Ingredient row;
    row.id = id;
    row.name = name;
    row.form = knownRecipeLineType(tab);
    row.userAdded = userAdded;
    return row;
}

Ingredient taggedRow(const QString &name, const QString &tags)
{
    Ingredient row;
    // Every single space becomes an underscore: "Wheat Gluten" gives "wheat_gluten".
    row.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    row.name = name;
    row.functionalTags = tags;
    return row;
}

// The first eight parameters are all doubles, so the compiler won't notice two swapped values;
// check the order at each call.
IngredientIntelligence knowledge(double binding, double solubility, double digestibility, double oil,
                                 double leakage, double hardness, double density, double waterAbsorption,
                                 const QString &category, const QString &tags)
{
    IngredientIntelligence k;
    k.binding = binding;
    k.solubility = solubility;
    k.digestibility = digestibility;
    k.oil = oil;
    // The one oil argument fills both oil fields, so readers of either see the same figure.
    k.oilContent = oil;
    k.leakage = leakage;
    k.hardness = hardness;
    k.density = density;
    k.waterAbsorption = waterAbsorption;
    k.category = category;
    k.tags = tags;
    return k;
}

Recipe makeRecipe(std::initializer_list<TestLine> lines, double eggsPerKg)
{
    Recipe recipe;
    recipe.name = QStringLiteral("Test recipe");
    recipe.eggsPerKg = eggsPerKg;
    recipe.mlPerEgg = 55.0;
    // TestLine puts the id first, but recipeLine takes the name first and the id fourth, hence the
    // reordering. The texts are read as Latin-1, so table entries should stay plain ASCII.
    for (const TestLine &l : lines)
        recipe.items.append(recipeLine(QString::fromLatin1(l.name), l.grams, QString::fromLatin1(l.kind),
                                       QString::fromLatin1(l.id)));
    return recipe;
}

// The amount and the candidate's name appear both in the suggestion text and in the fields, and
// must be changed together.
RecipeImprovementItem glutenExchange(const QString &donorId, const QString &donorName)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Improve Binding");
    item.suggestion = QStringLiteral("Add 20 g Wheat Gluten");
    item.mutationKind = MutationKind::DryReplacement;
    item.simulated = true;
    item.targetOutcome = QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT");
    item.targetMetric = QStringLiteral("binding");
    item.candidateId = QStringLiteral("wheat_gluten");
    item.candidateName = QStringLiteral("Wheat Gluten");
    item.donorId = donorId;
    item.donorName = donorName;
    item.suggestedAmount = 20.0;
    // Equal to the amount added, so the exchange leaves the total of the dry mix unchanged: 20 g
    // in, 20 g out.
    item.donorAmount = 20.0;
    item.predictedDelta = 0.03;
    return item;
}

InsightConfig configFor(const SharedAnalysisDataSnapshot::Ptr &snapshot)
{
    InsightConfig config;
    config.snapshot = snapshot;
    return config;
}

ProductionRecord productionRecord(const QString &id, const QString &recipe, int version)
{
    ProductionRecord record;
    record.batchId = id;
    record.recipeName = recipe;
    record.recipeVersion = version;
    record.batchKg = 2.0;
    // Set to the same 2 kg as the record itself, so that code reading the frozen copy gets the
    // same batch size.
    record.frozen.batchKg = 2.0;
    return record;
}

void raiseShowcaseSolubles(QList<RecipeLine> &lines)
{
    // These are final amounts per kg, not increments, so a second call changes nothing further.
    // Nothing recomputes the total, so altering one entry shifts the sum of the lines unless
    // another entry offsets it.
    static const QHash<QString, double> solubleHeavy{{QStringLiteral("whey_protein"), 80.0},
                                                     {QStringLiteral("hydrolyzed_fish_protein"), 25.0},
                                                     {QStringLiteral("betaine"), 15.0},
                                                     {QStringLiteral("semolina"), 148.0},
                                                     {QStringLiteral("wheat_flour"), 60.0},
                                                     {QStringLiteral("liquid_liver"), 20.0},
                                                     {QStringLiteral("fish_protein_hydrolysate"), 20.0}};
    for (RecipeLine &line : lines)
        line.gramsPerKg = solubleHeavy.value(line.ingredientId, line.gramsPerKg);
}

} // namespace TestSupport
