/*
 * Loads small JSON files into the ingredient intelligence store and checks the records that come
 * out. Each fixture is written to a fresh file in a temporary directory and read through loadFile,
 * so file errors, parsing, defaults and range checks are covered on the real path. Further tests
 * check how a physical role is derived from text and how it fills in missing buoyancy and density.
 * Log output depends on environment variables that take effect through applyDiagnosticSwitches, so
 * cleanup resets them after a test.
 */
#include "support/LogCapture.h"

#include "catalog/IngredientIntelligenceDb.h"
#include "catalog/PhysicalRoleModel.h"
#include "support/NearCompare.h"
#include "platform/DiagnosticSwitches.h"

#include <QTemporaryDir>
#include <QtTest>

class TestIngredientIntelligenceDb : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rejectedFiles_data();
    void rejectedFiles();
    void failedLoadKeepsTheMap();
    void keysAreCanonical();
    void recordDefaults();
    void numberDefaultsAndFallbacks_data();
    void numberDefaultsAndFallbacks();
    void tagsText_data();
    void tagsText();
    void knowledgeBlocks_data();
    void knowledgeBlocks();
    void blockLogLines();
    void roleClassification_data();
    void roleClassification();
    void roleDefaultsFill_data();
    void roleDefaultsFill();
    void roleValuesAreStableAcrossLoads();
    void stableCoefficientIsFixed();

private:
    IngredientIntelligenceDb load(const QByteArray &json);
    QString write(const QByteArray &json);
    // One directory serves the whole run and is removed together with the test object.
    QTemporaryDir m_dir;
    // Counts the files written so far and keeps their names apart, so a test can load several
    // fixtures without overwriting one.
    int m_files = 0;
};

void TestIngredientIntelligenceDb::init()
{
    QVERIFY(m_dir.isValid());
}

void TestIngredientIntelligenceDb::cleanup()
{
    // The variables are removed first and the switches applied afterwards, since the switches pick
    // up what the environment holds at that call. This runs after a failed test too, so no logging
    // setting leaks into the next one.
    qunsetenv("QVN_DEBUG_LIQUID_COMPOSITION");
    qunsetenv("QVN_DEBUG_PRESERVATION");
    qunsetenv("QVN_DEBUG_NUTRITION_HANDLING");
    applyDiagnosticSwitches();
}

// Returns an empty path when the file cannot be opened, which then shows up as a failed load. The
// file object closes on return, so the content is on disk before the caller reads it.
QString TestIngredientIntelligenceDb::write(const QByteArray &json)
{
    const QString path = m_dir.filePath(QStringLiteral("intel_%1.json").arg(++m_files));
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return {};
    f.write(json);
    return path;
}

IngredientIntelligenceDb TestIngredientIntelligenceDb::load(const QByteArray &json)
{
    IngredientIntelligenceDb db;
    // A failed load only warns and returns the store as it is, empty. The tests notice it when
    // find gives no record.
    if (const OperationStatus status = db.loadFile(write(json)); !status)
        qWarning("fixture did not load: %s", qPrintable(status.code));
    return db;
}

void TestIngredientIntelligenceDb::rejectedFiles_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("code");
    QTest::addRow("array root") << QByteArray("[1,2]") << QStringLiteral("not_json_object");
    QTest::addRow("empty file") << QByteArray() << QStringLiteral("file_empty");
    QTest::addRow("not json") << QByteArray("{binding: }") << QStringLiteral("not_json");
    // An empty code stands for success. An object without members is a valid file with no records,
    // whereas the array in the first row is valid JSON of the wrong shape.
    QTest::addRow("empty object") << QByteArray("{}") << QString();
}

void TestIngredientIntelligenceDb::rejectedFiles()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, code);
    IngredientIntelligenceDb db;
    const OperationStatus status = db.loadFile(write(content));
    QCOMPARE(status.ok, code.isEmpty());
    QCOMPARE(status.code, code);
    QCOMPARE(db.size(), 0);
}

void TestIngredientIntelligenceDb::failedLoadKeepsTheMap()
{
    IngredientIntelligenceDb db;
    QVERIFY(db.loadFile(write(R"({"squid_meal":{"binding":0.4}})")));
    // Fixtures are named intel_N.json, so this name never exists. The next line fails at a later
    // stage, after reading, and must leave the earlier record alone as well.
    QCOMPARE(db.loadFile(m_dir.filePath(QStringLiteral("missing.json"))).code, QStringLiteral("file_missing"));
    QVERIFY(!db.loadFile(write("[]")));
    QCOMPARE(db.size(), 1);
    QVERIFY(db.contains(QStringLiteral("squid_meal")));
}

void TestIngredientIntelligenceDb::keysAreCanonical()
{
    // The delimiter json is needed because the text contains a closing bracket followed by a
    // quote, after Antarctic, which would end a plain raw string.
    const IngredientIntelligenceDb db = load(R"json({
        "Krill Meal (Antarctic)": {"binding": 0.41},
        "Fishmeal": {"binding": 0.1},
        "fishmeal": {"binding": 0.2},
        "(note only)": {"binding": 0.9}
    })json");
    // Bracketed text is dropped from a key. A key that consists of nothing else, such as "(note
    // only)", has no canonical form and yields no record, so four members leave two.
    QCOMPARE(db.map().keys(), (QStringList{"fishmeal", "krill_meal"}));
    QCOMPARE(db.find("krill_meal")->binding, 0.41);
    // "fishmeal" sorts after "Fishmeal", so its record remains.
    QCOMPARE(db.find("fishmeal")->binding, 0.2);
}

void TestIngredientIntelligenceDb::recordDefaults()
{
    // Density and buoyancy are given so that the role model has nothing to fill in and the other
    // values show the plain defaults.
    const IngredientIntelligenceDb db = load(R"({"plain_thing": {"density": 0.7, "buoyancy_factor": 0.1},
                                                "not_an_object": 5})");
    const IngredientIntelligence *r = db.find("plain_thing");
    QVERIFY(r);
    QCOMPARE(r->binding, 0.3);
    QCOMPARE(r->solubility, 0.3);
    QCOMPARE(r->digestibility, 0.5);
    QCOMPARE(r->oil, 0.05);
    QCOMPARE(r->oilContent, 0.05);
    QCOMPARE(r->bindingStrength, 0.3);
    QCOMPARE(r->attraction, 0.0);
    QCOMPARE(r->leakage, 0.35);
    // -1 marks hardness as not given. It cannot be 0, because 0 is a valid hardness.
    QCOMPARE(r->hardness, -1.0);
    QCOMPARE(r->waterAbsorption, 0.3);
    // The default 0.3 alone does not tell whether the file gave a value; this flag does.
    QVERIFY(!r->hasWaterAbsorption);
    QCOMPARE(r->oilAffinity, 0.3);
    QCOMPARE(r->rollingResistance, 0.5);
    QCOMPARE(r->proteinQuality, 0.5);
    QCOMPARE(r->aminoScore, 0.5);
    QCOMPARE(r->thermalBinding, 1.0);
    QCOMPARE(r->thermalSolubility, 1.0);
    QVERIFY(r->hasDensity);
    QVERIFY(!r->densityFromModel);
    QVERIFY(!r->liquidComposition.present);
    QVERIFY(!r->preservation.present);
    QVERIFY(!r->nutritionHandling.present);
    // The weight is neutral even without the block, so a reader can multiply by it without first
    // checking present.
    QCOMPARE(r->nutritionHandling.bulkNutritionWeight, 1.0);
    // A member that is not an object is a record of defaults.
    QVERIFY(db.contains("not_an_object"));
    QCOMPARE(db.find("not_an_object")->binding, 0.3);
}

void TestIngredientIntelligenceDb::numberDefaultsAndFallbacks_data()
{
    QTest::addColumn<QByteArray>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<double>("expected");

    // A missing strength takes the binding that was read, 0.8, and not the default of 0.3. The
    // next row shows that a given strength wins.
    QTest::addRow("binding strength follows binding") << QByteArray(R"({"binding":0.8})") << "bindingStrength" << 0.8;
    QTest::addRow("binding strength given") << QByteArray(R"({"binding":0.8,"binding_strength":0.4})") << "bindingStrength" << 0.4;
    QTest::addRow("oil content falls back to oil") << QByteArray(R"({"oil":0.2})") << "oilContent" << 0.2;
    QTest::addRow("oil content default") << QByteArray(R"({})") << "oilContent" << 0.05;
    // A number in quotes is not converted; the default applies as if the member were absent.
    QTest::addRow("number as text is missing") << QByteArray(R"({"binding":"0.4"})") << "binding" << 0.3;
    // Values above the range are discarded, not clamped: 1.5 becomes the mark for missing, -1, and
    // not 1.
    QTest::addRow("hardness out of range") << QByteArray(R"({"hardness":1.5})") << "hardness" << -1.0;
    QTest::addRow("hardness as text") << QByteArray(R"({"hardness":"0.5"})") << "hardness" << -1.0;
    QTest::addRow("hardness zero") << QByteArray(R"({"hardness":0})") << "hardness" << 0.0;
    // A null falls through to the next name, buoyancy. The effect then copies the factor, and the
    // other way round when the effect is the only one given.
    QTest::addRow("null buoyancy factor falls to buoyancy")
        << QByteArray(R"({"buoyancy_factor":null,"buoyancy":0.3,"density":0.9})") << "buoyancyFactor" << 0.3;
    QTest::addRow("effect follows factor")
        << QByteArray(R"({"buoyancy_factor":null,"buoyancy":0.3,"density":0.9})") << "buoyancyEffect" << 0.3;
    QTest::addRow("effect alone sets factor")
        << QByteArray(R"({"buoyancyEffect":0.25,"density":0.9})") << "buoyancyFactor" << 0.25;
    QTest::addRow("water absorption camel case")
        << QByteArray(R"({"waterAbsorption":0.7})") << "waterAbsorption" << 0.7;
    // Both spellings are present, and the one with the underscore is read first.
    QTest::addRow("water absorption snake case wins")
        << QByteArray(R"({"water_absorption":0.6,"waterAbsorption":0.7})") << "waterAbsorption" << 0.6;
}

void TestIngredientIntelligenceDb::numberDefaultsAndFallbacks()
{
    QFETCH(QByteArray, record);
    QFETCH(QString, field);
    QFETCH(double, expected);
    const IngredientIntelligenceDb db = load("{\"item\":" + record + "}");
    const IngredientIntelligence *r = db.find("item");
    QVERIFY(r);
    const QHash<QString, double> values = {
        {"binding", r->binding},         {"bindingStrength", r->bindingStrength},
        {"oilContent", r->oilContent},   {"hardness", r->hardness},
        {"buoyancyFactor", r->buoyancyFactor}, {"buoyancyEffect", r->buoyancyEffect},
        {"waterAbsorption", r->waterAbsorption},
    };
    // Guards against a misspelled field in the table: value would return 0.0 for an unknown name,
    // which could pass where 0 is expected.
    QVERIFY(values.contains(field));
    QCOMPARE(values.value(field), expected);
}

void TestIngredientIntelligenceDb::tagsText_data()
{
    QTest::addColumn<QByteArray>("tags");
    QTest::addColumn<QString>("expected");
    QTest::addRow("array keeps case") << QByteArray(R"(["Marine","Protein"])") << "Marine,Protein";
    QTest::addRow("text is lower-cased") << QByteArray(R"("Marine,Protein")") << "marine,protein";
    // The number 1 is kept as an empty entry, so the others hold their places: "a,,b".
    QTest::addRow("non-text element reads empty") << QByteArray(R"(["a",1,"b"])") << "a,,b";
}

void TestIngredientIntelligenceDb::tagsText()
{
    QFETCH(QByteArray, tags);
    QFETCH(QString, expected);
    const IngredientIntelligenceDb db = load("{\"item\":{\"tags\":" + tags + "}}");
    QCOMPARE(db.find("item")->tags, expected);
}

void TestIngredientIntelligenceDb::knowledgeBlocks_data()
{
    QTest::addColumn<QByteArray>("block");
    QTest::addColumn<QString>("check");
    QTest::addColumn<bool>("present");
    QTest::addColumn<double>("value");

    // A block whose only value is rejected counts as absent, and the value keeps its mark of -1.
    QTest::addRow("moisture over range") << QByteArray(R"("liquid_composition":{"moisture_pct":120})") << "moisture" << false << -1.0;
    QTest::addRow("ph 14 accepted") << QByteArray(R"("liquid_composition":{"ph":14})") << "ph" << true << 14.0;
    QTest::addRow("energy over range") << QByteArray(R"("liquid_composition":{"kcal_per_100g":2000.5})") << "kcal" << false << -1.0;
    QTest::addRow("block not an object") << QByteArray(R"("liquid_composition":[1])") << "moisture" << false << -1.0;
    // -1 is allowed here and counts as content, so the block is present although the number equals
    // the mark for missing. -2 in the next row is refused.
    QTest::addRow("ph limit -1 accepted") << QByteArray(R"("preservation":{"effective_ph_max":-1})") << "phMax" << true << -1.0;
    QTest::addRow("ph limit -2 rejected") << QByteArray(R"("preservation":{"effective_ph_max":-2})") << "phMax" << false << -1.0;
    // Only a JSON true sets the flag. The text "yes" reads as false, but the member is there, so
    // the block counts as present.
    QTest::addRow("low ph flag from text") << QByteArray(R"("preservation":{"requires_low_ph":"yes"})") << "lowPh" << true << 0.0;
    QTest::addRow("low ph flag true") << QByteArray(R"("preservation":{"requires_low_ph":true})") << "lowPh" << true << 1.0;
    // A mode that is not recognized discards the whole block. Blanks around it are tolerated, as "
    // free_amino " shows further down, but capitals are not.
    QTest::addRow("mode is case-sensitive") << QByteArray(R"("nutrition_handling":{"mode":"Normal"})") << "weight" << false << 1.0;
    // The mode is valid, so the block stays and just the bad weight is dropped: 1.2 gives the
    // neutral 1.0, not a cap of the input.
    QTest::addRow("weight over range") << QByteArray(R"("nutrition_handling":{"mode":"normal","bulk_nutrition_weight":1.2})") << "weight" << true << 1.0;
    QTest::addRow("weight accepted") << QByteArray(R"("nutrition_handling":{"mode":" free_amino ","bulk_nutrition_weight":0.25})") << "weight" << true << 0.25;
    // Displaying macros is on unless the file says false. The number 0 is not a boolean and leaves
    // it on.
    QTest::addRow("macros from non-bool") << QByteArray(R"("nutrition_handling":{"mode":"normal","display_macros":0})") << "macros" << true << 1.0;
    QTest::addRow("macros false") << QByteArray(R"("nutrition_handling":{"mode":"normal","display_macros":false})") << "macros" << true << 0.0;
}

void TestIngredientIntelligenceDb::knowledgeBlocks()
{
    QFETCH(QByteArray, block);
    QFETCH(QString, check);
    QFETCH(bool, present);
    QFETCH(double, value);
    const IngredientIntelligenceDb db = load("{\"item\":{" + block + "}}");
    const IngredientIntelligence *r = db.find("item");
    QVERIFY(r);
    // The check column names the member to look at. For the two flags the expected number is read
    // as a boolean, and a name that is not listed ends in the last branch.
    if (check == "moisture") {
        QCOMPARE(r->liquidComposition.present, present);
        QCOMPARE(r->liquidComposition.moisturePct, value);
    } else if (check == "ph") {
        QCOMPARE(r->liquidComposition.present, present);
        QCOMPARE(r->liquidComposition.ph, value);
    } else if (check == "kcal") {
        QCOMPARE(r->liquidComposition.present, present);
        QCOMPARE(r->liquidComposition.kcalPer100g, value);
    } else if (check == "phMax") {
        QCOMPARE(r->preservation.present, present);
        QCOMPARE(r->preservation.effectivePhMax, value);
    } else if (check == "lowPh") {
        QCOMPARE(r->preservation.present, present);
        QCOMPARE(r->preservation.requiresLowPh, value != 0.0);
    } else if (check == "weight") {
        QCOMPARE(r->nutritionHandling.present, present);
        QCOMPARE(r->nutritionHandling.bulkNutritionWeight, value);
    } else {
        QCOMPARE(r->nutritionHandling.present, present);
        QCOMPARE(r->nutritionHandling.displayMacros, value != 0.0);
    }
}

void TestIngredientIntelligenceDb::blockLogLines()
{
    qputenv("QVN_DEBUG_LIQUID_COMPOSITION", "");
    qputenv("QVN_DEBUG_NUTRITION_HANDLING", "1");
    // Has to follow both qputenv calls and come before the load, because the loader logs according
    // to the switches applied here.
    applyDiagnosticSwitches();
    LogCapture log;
    // The returned store is dropped, as only the log matters. Each block contains a value out of
    // range; the one under preservation is there so that silence about it proves its switch is
    // off.
    load(R"({"Liquid Liver": {
        "liquid_composition": {"moisture_pct": 120, "dry_matter_pct": 30, "source_quality": "class_estimate"},
        "nutrition_handling": {"mode": "normal", "bulk_nutrition_weight": 1.2, "amino_scoring_mode": "Full"},
        "preservation": {"active_pct": 500}
    }})");
    const QStringList lines = log.lines();
    // Log lines use the canonical id, liquid_liver, and not the spelling in the file. The summary
    // line that follows shows the rejected moisture as -1.0.
    QVERIFY2(lines.contains("[LIQUID_COMPOSITION_LOAD] ignored invalid field=moisture_pct id=liquid_liver"),
             qPrintable(lines.join('\n')));
    QVERIFY(lines.contains("[LIQUID_COMPOSITION_LOAD] id=liquid_liver moisture=-1.0 dry_matter=30.0 "
                           "ash=-1.0 salt=-1.0 ph=-1.0 kcal=-1 source_quality=class_estimate"));
    QVERIFY(lines.contains("[NUTRITION_HANDLING_LOAD] ignored invalid field=bulk_nutrition_weight id=liquid_liver"));
    QVERIFY(lines.contains("[NUTRITION_HANDLING_LOAD] ignored invalid field=amino_scoring_mode id=liquid_liver"));
    // Shows what remains after the rejections: the weight is back at 1.00 and the scoring mode is
    // empty, while the block itself is kept.
    QVERIFY(lines.contains("[NUTRITION_HANDLING_LOAD] id=liquid_liver mode=normal bulk_nutrition_weight=1.00 "
                           "amino_scoring_mode= display_macros=1 source_quality="));
    // The preservation switch is off: nothing of that block is logged.
    QVERIFY(log.linesContaining("[PRESERVATION_LOAD]").isEmpty());
}

void TestIngredientIntelligenceDb::roleClassification_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("role");
    // The words are tried in a fixed order and the first role that matches wins. This text
    // contains both liquid and extract, and liquid is tried first. Changing that order changes the
    // roles of existing ingredients.
    QTest::addRow("liquid before soluble") << "liquid_liver_extract" << int(PhysicalRole::Liquid);
    // Matching looks for parts of words, so "boiled" counts as oil and, further down, "legume" as
    // a binder because it contains gum.
    QTest::addRow("oil inside a word") << "boiled" << int(PhysicalRole::Oil);
    QTest::addRow("oil before protein") << "fish protein oil" << int(PhysicalRole::Oil);
    QTest::addRow("hydrolysate before protein") << "fish_protein_hydrolysate" << int(PhysicalRole::Soluble);
    QTest::addRow("fishmeal extract is soluble") << "fishmeal extract" << int(PhysicalRole::Soluble);
    QTest::addRow("cork") << "cork_granules" << int(PhysicalRole::PopUpBase);
    QTest::addRow("foam") << "eva_foam_dust" << int(PhysicalRole::Foam);
    QTest::addRow("flavour") << "scopex_flavour" << int(PhysicalRole::Flavour);
    QTest::addRow("gum in legume") << "legume" << int(PhysicalRole::Binder);
    QTest::addRow("mineral") << "sea_salt" << int(PhysicalRole::Mineral);
    QTest::addRow("protein") << "whey_protein" << int(PhysicalRole::Protein);
    // Meal comes late in the order: "fishmeal extract" above is soluble, and only a text without
    // such stronger words ends here.
    QTest::addRow("meal last") << "maize meal" << int(PhysicalRole::Meal);
    QTest::addRow("nothing") << "robin red" << int(PhysicalRole::Other);
}

void TestIngredientIntelligenceDb::roleClassification()
{
    QFETCH(QString, text);
    QFETCH(int, role);
    QCOMPARE(int(PhysicalRoleModel::classifyPhysicalRole(text)), role);
}

void TestIngredientIntelligenceDb::roleDefaultsFill_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("key");
    QTest::addColumn<double>("buoyancyLow");
    QTest::addColumn<double>("buoyancyHigh");
    QTest::addColumn<double>("densityLow");
    QTest::addColumn<double>("densityHigh");
    QTest::addColumn<bool>("densityFromModel");
    QTest::addColumn<double>("effect");

    // Equal bounds mean an exact value; different bounds mean a range that includes the low end
    // but not the high one. NaN as the effect means that it must equal whichever factor was drawn.
    QTest::addRow("cork from ranges") << QByteArray(R"({"cork_granules":{}})") << "cork_granules"
                                      << 0.6 << 0.9 << 0.2 << 0.5 << true << qQNaN();
    QTest::addRow("oil keeps its density") << QByteArray(R"({"salmon_oil":{"density":0.92}})") << "salmon_oil"
                                           << 0.2 << 0.2 << 0.92 << 0.92 << false << 0.2;
    // A density of exactly 0.6 is treated as if none had been given. The liquid role then supplies
    // 0.8 and densityFromModel is set, while the buoyancy of 0.1 stays.
    QTest::addRow("density 0.6 is not given") << QByteArray(R"({"liquid_liver_extract":{"density":0.6,"buoyancy_factor":0.1}})")
                                              << "liquid_liver_extract" << 0.1 << 0.1 << 0.8 << 0.8 << true << 0.1;
    // Zero is taken as no buoyancy, so the mineral value of -0.1 replaces it. The density of 1.1
    // was given and is kept.
    QTest::addRow("zero buoyancy counts as missing") << QByteArray(R"({"sea_salt":{"density":1.1,"buoyancy_factor":0}})")
                                                     << "sea_salt" << -0.1 << -0.1 << 1.1 << 1.1 << false << -0.1;
    // Density is missing, so the model steps in, and it also sets the effect to the factor: 0.9
    // from the file becomes 0.35. In the next row nothing is missing and the 0.9 survives.
    QTest::addRow("given factor overrides file effect") << QByteArray(R"({"thing":{"buoyancy_factor":0.35,"buoyancyEffect":0.9}})")
                                                        << "thing" << 0.35 << 0.35 << 0.6 << 0.6 << true << 0.35;
    QTest::addRow("both given untouched") << QByteArray(R"({"thing":{"buoyancy_factor":0.35,"buoyancyEffect":0.9,"density":0.5}})")
                                          << "thing" << 0.35 << 0.35 << 0.5 << 0.5 << false << 0.9;
    // The key x1 says nothing about a role. The record's name does, and leads to the same ranges
    // as cork.
    QTest::addRow("name is read") << QByteArray(R"({"x1":{"name":"Popup Base"}})") << "x1"
                                  << 0.6 << 0.9 << 0.2 << 0.5 << true << qQNaN();
}

void TestIngredientIntelligenceDb::roleDefaultsFill()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, key);
    QFETCH(double, buoyancyLow);
    QFETCH(double, buoyancyHigh);
    QFETCH(double, densityLow);
    QFETCH(double, densityHigh);
    QFETCH(bool, densityFromModel);
    QFETCH(double, effect);
    const IngredientIntelligenceDb db = load(json);
    const IngredientIntelligence *r = db.find(key);
    QVERIFY(r);
    const auto inRange = [](double v, double lo, double hi) {
        // qFuzzyCompare is unreliable near zero, so 1.0 is added to both sides before comparing.
        return lo == hi ? qFuzzyCompare(1.0 + v, 1.0 + lo) : (v >= lo && v < hi);
    };
    QVERIFY2(inRange(r->buoyancyFactor, buoyancyLow, buoyancyHigh), qPrintable(QString::number(r->buoyancyFactor)));
    QVERIFY2(inRange(r->density, densityLow, densityHigh), qPrintable(QString::number(r->density)));
    QCOMPARE(r->densityFromModel, densityFromModel);
    // NaN is not equal to itself, so it has to be detected with qIsNaN and cannot be compared
    // directly.
    if (qIsNaN(effect))
        QCOMPARE(r->buoyancyEffect, r->buoyancyFactor);
    else
        QVN_COMPARE_NEAR(r->buoyancyEffect, effect, 1e-12);
}

void TestIngredientIntelligenceDb::roleValuesAreStableAcrossLoads()
{
    // Two separate loads of the same text must give the same numbers, so the values drawn from a
    // range depend on the ingredient and not on chance or load order.
    const QByteArray json = R"({"cork_granules":{}, "whey_protein":{}, "guar_gum":{}, "sea_salt":{}})";
    const IngredientIntelligenceDb first = load(json);
    const IngredientIntelligenceDb second = load(json);
    for (const QString &key : first.map().keys()) {
        QCOMPARE(second.find(key)->density, first.find(key)->density);
        QCOMPARE(second.find(key)->buoyancyFactor, first.find(key)->buoyancyFactor);
    }
    // Different ingredients of one role spread over the range.
    QVERIFY(first.find("cork_granules")->density != load(R"({"cork_dust":{}})").find("cork_dust")->density);
}

void TestIngredientIntelligenceDb::stableCoefficientIsFixed()
{
    // Golden values of the 32-bit FNV-1a rule: the same on every run, platform and
    // Qt version. A change here would move every stored role default.
    QCOMPARE(PhysicalRoleModel::stableCoefficient("cork_granules", "dn_pbase", 0.2, 0.5),
             0.2 + 0.3 * 0.59386);
    // A range below zero works the same way: -0.2 + 0.2 * 0.46659 = -0.106682.
    QCOMPARE(PhysicalRoleModel::stableCoefficient("whey_protein", "bf_p", -0.2, 0.0),
             -0.2 + 0.2 * 0.46659);
}

QTEST_GUILESS_MAIN(TestIngredientIntelligenceDb)
#include "TestIngredientIntelligenceDb.moc"
