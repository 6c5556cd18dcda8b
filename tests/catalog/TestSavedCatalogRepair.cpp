/*
 * Tests how a saved ingredient catalog is reconciled with the built-in defaults: reading those
 * defaults from CSV, judging whether a differing field is the user's own edit, tagging and
 * backfilling older rows, copying the catalog file, and clearing userModified flags that no edit
 * supports. krillDefault, krillRow and generatedKrill are matched fixtures, so a case can move one
 * value and know what caused the result. initTestCase installs the built-in category registry and
 * a manual clock before the other slots run. The slots share one temporary data folder and the
 * localizer's bundled names.
 */
#include "support/CatalogFixtures.h"
#include "support/LogCapture.h"

#include "catalog/CatalogFieldDrift.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/QvnCategoryRegistry.h"
#include "catalog/SavedCatalogRepair.h"
#include "platform/Clock.h"
#include "platform/InstallDataPath.h"
#include "support/FixtureFiles.h"
#include "platform/DiagnosticSwitches.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Leaves generated unset; a test that wants generated values to count attaches generatedKrill
// itself. Change these figures together with krillRow, because the unchanged case expects no
// drift.
BundledCatalogDefault krillDefault()
{
    BundledCatalogDefault d;
    d.name = "Krill Meal";
    d.category = "Marine Protein";
    d.functionalTags = "protein|marine";
    d.protein = 22;
    d.usageMin = 5;
    d.usageMax = 20;
    d.dryEggPowderPercent = 15;
    d.solubility = 0.82;
    d.digestibility = 0.8;
    d.binding = 0.4;
    d.density = 0.45;
    d.form = RecipeLineType::Dry;
    d.unit = "g";
    return d;
}

/** A saved row that equals `krillDefault` in every compared field. */
Ingredient krillRow()
{
    Ingredient r;
    r.id = "krill_meal";
    r.name = "Krill Meal";
    r.category = "Marine Protein";
    r.protein.set(22);
    r.usageMin.set(5);
    r.usageMax.set(20);
    r.dryEggPowderPercent = 15;
    r.solubility.set(0.82);
    r.digestibility.set(0.8);
    r.binding.set(0.4);
    r.bindingRating.set(0.4);
    r.density.set(0.45);
    r.form = RecipeLineType::Dry;
    r.unit = "g";
    return r;
}

// Solubility, binding and density differ from krillDefault (0.5, 0.3 and 0.5 against 0.82, 0.4 and
// 0.45), so a saved value can be traced to one source or the other. Digestibility is 0.8 in both
// and cannot tell them apart.
GeneratedCatalogValues generatedKrill()
{
    GeneratedCatalogValues g;
    g.present = true;
    g.solubility = 0.5;
    g.digestibility = 0.8;
    g.binding = 0.3;
    g.density = 0.5;
    g.category = "Marine Ingredients";
    return g;
}

using Edit = std::function<void(Ingredient &)>;

} // namespace

// QTest data columns are stored by meta type, so addColumn and QFETCH need both declarations. The
// macro has to stand at global scope, after the anonymous namespace closes.
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(CatalogDriftReason)

class TestSavedCatalogRepair : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    // The installed clock is a member of this object, so it is withdrawn before the object is
    // destroyed.
    void cleanupTestCase() { Clock::setInstance(nullptr); }
    void builtInDefaultsTable();
    void fieldDrift_data();
    void fieldDrift();
    void legacyTags();
    void identityBackfill();
    void backupCopies();
    void repairKeepsEditsAndClearsDefaults();

private:
    // Stands in for the install's data folder while the test object lives.
    TestSupport::TemporaryDataFolder m_dir{TestSupport::TemporaryDataFolder::UseAsInstallData};
    ManualClock m_clock;
};

void TestSavedCatalogRepair::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A missing file installs the built-in registry.
    QCOMPARE(QvnCategoryRegistry::instance().ensureLoaded(m_dir.filePath("no_registry.json")).code, QStringLiteral("file_missing"));
    Clock::setInstance(&m_clock);
}

// Loading the table also feeds the built-in names to the localizer, so the isUserCustomName checks
// have to follow a successful load to mean anything.
void TestSavedCatalogRepair::builtInDefaultsTable()
{
    using namespace CatalogFixtures;
    // Mixed case in the id and padding around the name show that the table is keyed by the
    // lowercase id and holds trimmed names.
    CsvRow krill = row("Krill_Meal", " Krill Meal ");
    krill.density.clear();
    krill.binding = "0.45";
    CsvRow hemp = row("hemp_oil", "Hemp Oil");
    hemp.category = "Oil";
    const QString path = m_dir.filePath("defaults.csv");
    QVERIFY(writeCsv(path, {krill, hemp}));

    const std::optional<BundledCatalogDefaults> table = loadBundledCatalogDefaults(path);
    QVERIFY(table.has_value());
    QCOMPARE(table->size(), 2);
    const BundledCatalogDefault d = table->value("krill_meal");
    QCOMPARE(d.name, QStringLiteral("Krill Meal"));
    QCOMPARE(d.density, 0.6); // no density stated
    QCOMPARE(d.binding, 0.45);
    QCOMPARE(d.protein, 65.0);
    QVERIFY(!d.generated.present);
    QCOMPARE(buildBundledCatalogIndex(path).value(), (BundledCatalogIndex{"krill_meal", "hemp_oil"}));
    // The built-in names now tell a user's own name from the built-in one.
    QVERIFY(!IngredientNameLocalizer::isUserCustomName("krill_meal", "Krill Meal"));
    QVERIFY(IngredientNameLocalizer::isUserCustomName("krill_meal", "Antarctic Krill Flour"));

    QVERIFY(!loadBundledCatalogDefaults(m_dir.filePath("missing.csv")).has_value());
    QVERIFY(!buildBundledCatalogIndex(m_dir.filePath("missing.csv")).has_value());
    QVERIFY(!IngredientNameLocalizer::isUserCustomName("krill_meal", "Krill Meal"));
}

// Each case edits a fresh krillRow and states which field is recorded, why, and whether it counts
// as the user's edit. An empty field name means nothing was recorded at all.
void TestSavedCatalogRepair::fieldDrift_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<bool>("generated");
    QTest::addColumn<QString>("field");
    QTest::addColumn<CatalogDriftReason>("reason");
    QTest::addColumn<bool>("userEdit");
    const auto none = CatalogDriftReason::None;
    const auto missing = CatalogDriftReason::OldMissingDefault;

    QTest::addRow("unchanged") << Edit([](Ingredient &) {}) << true << "" << none << false;
    // Zero against a default of 22 is put down to an older file that lacked the value; 20 against
    // 22 is a real edit.
    QTest::addRow("protein 0 is an old missing default")
        << Edit([](Ingredient &r) { r.protein.set(0); }) << true << "protein" << missing << false;
    QTest::addRow("protein 20 against 22 is an edit")
        << Edit([](Ingredient &r) { r.protein.set(20); }) << true << "protein" << none << true;
    QTest::addRow("usage min 0 against 5") << Edit([](Ingredient &r) { r.usageMin.set(0); }) << true << "usageMin"
                                           << missing << false;
    QTest::addRow("usage min 30 against 5") << Edit([](Ingredient &r) { r.usageMin.set(30); }) << true
                                            << "usageMin" << none << true;
    QTest::addRow("dry egg 30 against 15") << Edit([](Ingredient &r) { r.dryEggPowderPercent = 30; }) << true
                                           << "dryEggPowderPercent" << none << true;
    // Here -1 stands for unknown and is passed over without a record, whereas a zero or absent
    // value elsewhere is recorded as ignored.
    QTest::addRow("dry egg unknown") << Edit([](Ingredient &r) { r.dryEggPowderPercent = -1; }) << true << ""
                                     << none << false;
    QTest::addRow("solubility absent (older file)")
        << Edit([](Ingredient &r) { r.solubility.clear(); }) << true << "solubility" << missing << false;
    QTest::addRow("solubility is the generated one") << Edit([](Ingredient &r) { r.solubility.set(0.5); }) << true
                                                     << "solubility" << CatalogDriftReason::GeneratedScoreDefault
                                                     << false;
    QTest::addRow("solubility the user typed, on a tenth")
        << Edit([](Ingredient &r) { r.solubility.set(0.6); }) << true << "solubility" << none << true;
    // The same 0.5 is excused two cases earlier because generatedKrill holds it. Without generated
    // values there is nothing to match, so it counts as an edit of the default 0.82.
    QTest::addRow("solubility set without intelligence")
        << Edit([](Ingredient &r) { r.solubility.set(0.5); }) << false << "solubility" << none << true;
    QTest::addRow("binding the user set") << Edit([](Ingredient &r) { r.binding.set(0.9); }) << true << "binding"
                                          << none << true;
    QTest::addRow("binding generated") << Edit([](Ingredient &r) {
        r.binding.set(0.3);
        r.bindingRating.set(0.3);
    }) << true << "binding" << CatalogDriftReason::GeneratedScoreDefault << false;
    // An absent density is put down to generation, while an absent solubility is reported as an
    // old missing default.
    QTest::addRow("density absent") << Edit([](Ingredient &r) { r.density.clear(); }) << true << "density"
                                    << CatalogDriftReason::GeneratedDensity << false;
    QTest::addRow("density generated") << Edit([](Ingredient &r) { r.density.set(0.5); }) << true << "density"
                                       << CatalogDriftReason::GeneratedDensity << false;
    QTest::addRow("density the user set") << Edit([](Ingredient &r) { r.density.set(0.9); }) << true << "density"
                                          << none << true;
    // Only the letter case differs, and both spellings name one category id, so not even an
    // ignored difference is recorded.
    QTest::addRow("category alias of the same id") << Edit([](Ingredient &r) { r.category = "marine protein"; })
                                                   << true << "" << none << false;
    QTest::addRow("category the user chose") << Edit([](Ingredient &r) { r.category = "Cereal"; }) << true
                                             << "category" << none << true;
    QTest::addRow("tab the user changed") << Edit([](Ingredient &r) { r.form = RecipeLineType::Liquid; }) << true << "tab" << none
                                          << true;
    QTest::addRow("notes the user wrote") << Edit([](Ingredient &r) { r.notes = "soak first"; }) << true << "notes"
                                          << none << true;
}

void TestSavedCatalogRepair::fieldDrift()
{
    QFETCH(Edit, edit);
    QFETCH(bool, generated);
    QFETCH(QString, field);
    QFETCH(CatalogDriftReason, reason);
    QFETCH(bool, userEdit);
    BundledCatalogDefault d = krillDefault();
    if (generated)
        d.generated = generatedKrill();
    Ingredient saved = krillRow();
    edit(saved);
    const CatalogDriftResult r = catalogFieldDrift(saved, d);
    QCOMPARE(r.genuineUserEdit, userEdit);
    // The result keeps two records: primary for a genuine edit and firstIgnored for a difference
    // that was excused. In the second case primary must stay empty, which the last check confirms.
    const FieldDriftRecord &record = userEdit ? r.primary : r.firstIgnored;
    QCOMPARE(record.field, field);
    QCOMPARE(record.reason, reason);
    if (!userEdit)
        QVERIFY(r.primary.isEmpty());
}

// Ids are matched after trimming and without regard to case, so " Krill_Meal " is built-in. An
// empty id matches nothing and is tagged as the user's, and an empty catalog returns false.
void TestSavedCatalogRepair::legacyTags()
{
    IngredientCatalog catalog(3);
    catalog[0].id = " Krill_Meal ";
    catalog[1].id = "my_mix";
    catalog[2].id = "";
    QVERIFY(tagLegacyCatalogRows(catalog, {"krill_meal"}));
    QVERIFY(!catalog[0].userAdded && !catalog[0].userModified);
    QVERIFY(catalog[1].userAdded && catalog[1].userModified);
    QVERIFY(catalog[2].userAdded && catalog[2].userModified);
    IngredientCatalog empty;
    QVERIFY(!tagLegacyCatalogRows(empty, {"krill_meal"}));
}

// A whitespace-only category counts as blank. A row marked userModified is still filled, but a
// userAdded row is left alone. The expected 2 counts rows, though each of them lacks both a
// category and tags.
void TestSavedCatalogRepair::identityBackfill()
{
    IngredientCatalog catalog(3, krillRow());
    for (Ingredient &r : catalog) {
        r.category = " ";
        r.functionalTags.clear();
    }
    catalog[1].userModified = true;
    catalog[2].userAdded = true;
    const BundledCatalogDefaults defaults{{"krill_meal", krillDefault()}};
    QCOMPARE(backfillCatalogIdentity(catalog, defaults), 2);
    QCOMPARE(catalog[0].category, QStringLiteral("Marine Protein"));
    QCOMPARE(catalog[1].functionalTags, QStringLiteral("protein|marine"));
    QCOMPARE(catalog[2].category, QStringLiteral(" "));
    QVERIFY(catalog[2].functionalTags.isEmpty());
    QCOMPARE(backfillCatalogIdentity(catalog, {}), 0);
}

void TestSavedCatalogRepair::backupCopies()
{
    const QString path = m_dir.filePath("data/ingredients.json");
    // A missing source file is a success with no copy, and the old text must be cleared to show
    // that.
    QString copy = "stale";
    QVERIFY(backupIngredientCatalog(path, &copy));
    QVERIFY(copy.isEmpty());

    QDir().mkpath(m_dir.filePath("data"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("{\"ingredients\": []}");
    f.close();
    QVERIFY(backupIngredientCatalog(path, &copy));
    QVERIFY(copy.startsWith(m_dir.filePath("data/backups/ingredient_catalog_backup_")));
    QVERIFY(QFileInfo::exists(copy));
    // Within the same second the dated copy cannot be made again.
    QCOMPARE(backupIngredientCatalog(path, &copy).code, QStringLiteral("copy_failed"));
    // A failed backup clears the path too, so the earlier copy's name cannot pass for a new one.
    QVERIFY(copy.isEmpty());
    // This is data/backup, not the data/backups folder of the dated copies; it must hold exactly
    // one file after both calls.
    QCOMPARE(QDir(m_dir.filePath("data/backup")).entryList(QDir::Files).size(), 1);
}

// Five flagged copies of one row each meet a different rule, and only the first loses its flag.
// The summary's keptGenuine=2 covers the edited and the renamed row; the user-created and unknown
// rows stay flagged but are not counted.
void TestSavedCatalogRepair::repairKeepsEditsAndClearsDefaults()
{
    BundledCatalogDefault d = krillDefault();
    d.generated = generatedKrill();
    const BundledCatalogDefaults defaults{{"krill_meal", d}};
    // Sets the names here instead of relying on what an earlier slot left in the localizer, so the
    // rename case also works when this slot runs alone.
    IngredientNameLocalizer::setBundledNameIndex({{"krill_meal", "Krill Meal"}});

    IngredientCatalog catalog(5, krillRow());
    for (Ingredient &r : catalog)
        r.userModified = true;
    catalog[0].solubility.set(0.5);         // generated: cleared
    catalog[1].solubility.set(0.6);         // the user's: kept
    catalog[2].name = "Antarctic Krill";     // renamed: kept
    catalog[3].userAdded = true;            // user-created: never touched
    catalog[4].id = "unknown_row";          // outside the built-in catalog

    // The variable takes effect through applyDiagnosticSwitches, so that call follows both setting
    // and unsetting it; otherwise the extra logging would stay on for later code.
    qputenv("QVN_DEBUG_CATALOG_MODIFIED", "1");
    applyDiagnosticSwitches();
    LogCapture log;
    QCOMPARE(repairUserModifiedFlags(catalog, defaults, {"krill_meal"}), 1);
    qunsetenv("QVN_DEBUG_CATALOG_MODIFIED");
    applyDiagnosticSwitches();
    QVERIFY(!catalog[0].userModified);
    QVERIFY(catalog[1].userModified && catalog[2].userModified && catalog[3].userModified
            && catalog[4].userModified);
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_DIFF] id=krill_meal field=solubility saved=0.6 bundled=0.82")
                 .size(),
             1);
    QCOMPARE(log.linesContaining("reason=genuine_user_rename").size(), 1);
    QCOMPARE(log.linesContaining("[CATALOG_MODIFIED_REPAIR_SUMMARY] cleared=1 keptGenuine=2").size(), 1);

    // Without a table or an index nothing is judged.
    catalog[1].solubility.set(0.5);
    // Row 1 now holds the generated 0.5 that got row 0 cleared, so a count of 0 can only come from
    // the missing table or index.
    QCOMPARE(repairUserModifiedFlags(catalog, {}, {"krill_meal"}), 0);
    QCOMPARE(repairUserModifiedFlags(catalog, defaults, {}), 0);
    QVERIFY(catalog[1].userModified);
}

QTEST_GUILESS_MAIN(TestSavedCatalogRepair)
#include "TestSavedCatalogRepair.moc"
