/*
 * Drives DataHealthChecker against small data folders built on the fly and compares the findings
 * it collects, in order, with literal expectations. The anonymous-namespace helpers build the
 * input (a catalog, production records, a performance breakdown) and flatten the findings into
 * strings of severity, id and detail. Part of the tests call one check directly, with rows
 * supplied by a matching data function. The others call DataHealthChecker::run on a whole folder,
 * where cross-file findings, the coverage of the data file table and the order of the report come
 * into play. The last test also loads the process-wide knowledge singletons and reads them from
 * other threads while the checks work.
 */
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "analysis/knowledge/IngredientRelationshipDatabase.h"
#include "analysis/metrics/DecisionEvidence.h"
#include "analysis/results/RecipePerformanceBreakdown.h"
#include "catalog/IngredientCatalogFile.h"
#include "core/AnalyticalCoverage.h"
#include "inventory/InventoryLotStoreJson.h"
#include "storage/BatchHistoryFile.h"
#include "storage/DataFileTable.h"
#include "storage/ProductionLogFile.h"
#include "storage/WindowStateFile.h"
#include "support/DataHealthChecker.h"
#include "support/FixtureFiles.h"
#include "support/FixturePaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QtConcurrent/QtConcurrentRun>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <cmath>

using TestSupport::TemporaryDataFolder;

namespace {

/** "SEVERITY id" per result, with " | detail" when the detail is not empty. */
QStringList summary(const DataHealthChecker &checker)
{
    // The order of the results is kept, so comparing this list with an expected one also pins the
    // sequence in which a check reports. The message is left out; tests that care about its
    // wording compare it separately.
    QStringList lines;
    for (const DataHealthResult &result : checker.results()) {
        QString line = DataHealthChecker::severityName(result.severity) + QLatin1Char(' ') + result.id;
        if (!result.detail.isEmpty())
            line += QStringLiteral(" | ") + result.detail;
        lines << line;
    }
    return lines;
}

// Builds a catalog with known counts. By index modulo 3 an ingredient gets protein 20, an explicit
// 0, or no protein at all, so that an unknown value can be told from a stored zero. The first
// withAmino ingredients get four amino values each, which is enough for the check to count the
// profile as usable.
IngredientCatalog catalogOf(int ingredients, int withAmino)
{
    IngredientCatalog catalog;
    for (int i = 0; i < ingredients; ++i) {
        Ingredient ingredient;
        ingredient.id = QStringLiteral("ingredient_%1").arg(i);
        ingredient.name = QStringLiteral("Ingredient %1").arg(i);
        ingredient.form = RecipeLineType::Dry;
        ingredient.unit = QStringLiteral("g");
        if (i % 3 == 0)
            ingredient.protein = OptionalNumber(20.0);
        else if (i % 3 == 1)
            ingredient.protein = OptionalNumber(0.0);
        if (i < withAmino) {
            for (int a = 0; a < 4; ++a)
                ingredient.aminoProfile[size_t(a)] = 1.0;
        }
        catalog.append(ingredient);
    }
    return catalog;
}

// Writes an array or an object as JSON text. A value that is neither would come out as an empty
// object, because toObject() falls back to one, so pass only those two kinds.
QByteArray json(const QJsonValue &value)
{
    return value.isArray() ? QJsonDocument(value.toArray()).toJson() : QJsonDocument(value.toObject()).toJson();
}

// Gives a breakdown whose two contributions miss the final score by exactly the offset: 50 + (20 +
// offset) against 70. With 0.06 they add up to 70.06. The second contribution is a copy of the
// first, so it keeps the same stage and category.
QJsonObject breakdownWithSumOff(double offset)
{
    RecipePerformanceBreakdown breakdown;
    breakdown.valid = true;
    breakdown.finalScore = 70.0;
    PerformanceContribution a;
    a.contributionId = QStringLiteral("nutrition");
    a.stageId = QStringLiteral("nutrition");
    a.categoryId = QStringLiteral("nutrition");
    a.contribution = 50.0;
    PerformanceContribution b = a;
    b.contributionId = QStringLiteral("residual");
    b.contribution = 20.0 + offset;
    breakdown.contributions = {a, b};
    return RecipePerformanceBreakdown::toJson(breakdown);
}

// A minimal production log entry. The extra fields go in last and insert() replaces an existing
// key, so a caller can override batchId or recipeName as well as add fields.
QJsonObject record(const QString &batchId, const QJsonObject &extra = {})
{
    QJsonObject object{{"batchId", batchId}, {"recipeName", "Krill"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

} // namespace

/* The data health checks: what each finds in a fixture data folder, and the whole run. */
class TestDataHealthChecker : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test finds these slots by name and runs them in the order declared. initTestCase runs
    // once before the others, and a slot ending in _data fills the table for the slot whose name
    // it extends, so the two names must stay in step.
    void initTestCase();
    void batchesThatDisagreeAreNamed();
    void reportHeader_data();
    void reportHeader();
    void nutrientCoverage_data();
    void nutrientCoverage();
    void decisionCoverage_data();
    void decisionCoverage();
    void jsonDataFiles_data();
    void jsonDataFiles();
    void recipesAutosaveMissing_data();
    void recipesAutosaveMissing();
    void ingredientBaselines_data();
    void ingredientBaselines();
    void inventoryRows_data();
    void inventoryRows();
    void diskSpace_data();
    void diskSpace();
    void folderChecks();
    void productionLog_data();
    void productionLog();
    void otherDataFiles_data();
    void otherDataFiles();
    void runWalksTheDataFileTable();
    void linkedDataFileIsSaidToBeLeftOutOfBackups();
    void runOrderMatchesGoldenReport();
    void knowledgeFiles_data();
    void knowledgeFiles();
    void runLeavesProcessKnowledgeAlone();
};

void TestDataHealthChecker::initTestCase()
{
    // Test mode moves the standard locations away from the user's real folders. It has to be on
    // before any test asks for such a path; the golden report test, for one, resolves
    // AppDataLocation.
    QStandardPaths::setTestModeEnabled(true);
}

// Severities travel as plain integers and are cast back to DataHealthSeverity in the test. The
// counts checked there fix the meaning: 0 is pass, 1 info, 2 warning and 3 error, so renumbering
// the enum breaks these rows.
void TestDataHealthChecker::reportHeader_data()
{
    QTest::addColumn<QList<int>>("severities");
    QTest::addColumn<QString>("summaryWord");
    QTest::newRow("empty") << QList<int>{} << "OK";
    QTest::newRow("info and pass") << QList<int>{0, 1} << "OK";
    QTest::newRow("warn alone") << QList<int>{2} << "Warnings";
    // One result of each severity, with the error neither first nor last: the summary word must
    // follow the worst severity present, not the position in the list.
    QTest::newRow("error among others") << QList<int>{0, 2, 3, 1} << "Errors";
}

void TestDataHealthChecker::reportHeader()
{
    QFETCH(QList<int>, severities);
    QFETCH(QString, summaryWord);
    DataHealthChecker checker;
    for (int severity : severities)
        checker.addResult(DataHealthSeverity(severity), QStringLiteral("id_%1").arg(severity), QStringLiteral("m"));
    // Splitting on the line feed gives the header a fixed index per line: title, time, summary
    // word, four counts and a blank line make up indexes 0 to 7.
    const QStringList lines = checker.reportText().split(QLatin1Char('\n'));
    QCOMPARE(lines.at(0), QStringLiteral("Quorvane \u2014 Data Health Report"));
    // Only the prefix is compared, because the rest of the line changes with each run.
    QVERIFY(lines.at(1).startsWith(QStringLiteral("Generated: ")));
    QCOMPARE(lines.at(2), QStringLiteral("Summary: ") + summaryWord);
    QCOMPARE(lines.at(3), QStringLiteral("Errors: %1").arg(severities.count(3)));
    QCOMPARE(lines.at(4), QStringLiteral("Warnings: %1").arg(severities.count(2)));
    QCOMPARE(lines.at(5), QStringLiteral("Info: %1").arg(severities.count(1)));
    QCOMPARE(lines.at(6), QStringLiteral("Pass: %1").arg(severities.count(0)));
    // The blank line closes the header. After it, four results add two lines each and the final
    // line feed adds one empty piece, giving 8 + 8 + 1 = 17; with no results the count is 9.
    QCOMPARE(lines.at(7), QString());
    // Each result without file or detail takes its line and an empty one; the text ends with a line feed.
    QCOMPARE(lines.size(), 8 + 2 * severities.size() + 1);
    QCOMPARE(lines.last(), QString());
}

// An empty code means the nutrient is consistent. The state numbers are those of CoverageState,
// where the row names show 0 as complete, 1 as partial and 2 as unavailable.
void TestDataHealthChecker::nutrientCoverage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<QString>("code");
    // The rows around 0.999999 pin both sides of one limit. A complete nutrient is accepted at
    // exactly that value and refused at 0.9999985, while a partial one is already refused at the
    // limit, so no coverage value suits both states.
    QTest::newRow("complete just low") << 0 << true << 0.9999985 << "complete_with_low_coverage";
    QTest::newRow("complete at the edge") << 0 << true << 0.999999 << "";
    // Here the 0.0 is not judged, because hasCoverage01 is false. The same 0.0 marked as known
    // would lie below the limit for a complete nutrient.
    QTest::newRow("complete unknown") << 0 << false << 0.0 << "";
    QTest::newRow("partial at the edge") << 1 << true << 0.999999 << "partial_coverage_inconsistent";
    QTest::newRow("partial zero") << 1 << true << 0.0 << "partial_coverage_inconsistent";
    QTest::newRow("partial half") << 1 << true << 0.5 << "";
    // The number 0.5 would be fine for a partial nutrient, but the flag says it is unknown. The
    // flag decides, and a partial state has to come with a known value.
    QTest::newRow("partial unknown") << 1 << false << 0.5 << "partial_missing_coverage01";
    // Neither this row nor the next uses the complete or partial state, which shows that a value
    // that is not finite or exceeds 1 is refused outside those states too.
    QTest::newRow("not finite") << 2 << true << double(NAN) << "coverage01_not_finite";
    QTest::newRow("above one") << 3 << true << 1.5 << "coverage01_out_of_range";
    QTest::newRow("unavailable") << 2 << true << 0.0 << "";
}

void TestDataHealthChecker::nutrientCoverage()
{
    QFETCH(int, state);
    QFETCH(bool, known);
    QFETCH(double, coverage);
    QFETCH(QString, code);
    NutrientCoverage nutrient;
    nutrient.state = CoverageState(state);
    nutrient.hasCoverage01 = known;
    nutrient.coverage01 = coverage;
    QCOMPARE(validateNutrientCoverage(nutrient), code);
}

// Pins which property lists each state needs. A complete state may not name an unavailable
// property, a partial one needs a partial or an unavailable property, and an unavailable one needs
// at least one name. State 3, the legacy one, passes with three empty lists.
void TestDataHealthChecker::decisionCoverage_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<QStringList>("required");
    QTest::addColumn<QStringList>("partial");
    QTest::addColumn<QStringList>("unavailable");
    QTest::addColumn<QString>("code");
    QTest::newRow("complete with unavailable") << 0 << QStringList() << QStringList() << QStringList{"protein"}
                                               << "complete_with_unavailable_property";
    QTest::newRow("partial, only unavailable") << 1 << QStringList() << QStringList() << QStringList{"fat"} << "";
    // A required property alone is no evidence for a partial state, although the same list
    // satisfies the unavailable state two rows further down.
    QTest::newRow("partial, nothing") << 1 << QStringList{"fat"} << QStringList() << QStringList()
                                      << "partial_without_partial_evidence";
    QTest::newRow("unavailable, required only") << 2 << QStringList{"fat"} << QStringList() << QStringList() << "";
    QTest::newRow("unavailable, nothing") << 2 << QStringList() << QStringList() << QStringList()
                                          << "unavailable_without_properties";
    QTest::newRow("legacy") << 3 << QStringList() << QStringList() << QStringList() << "";
}

void TestDataHealthChecker::decisionCoverage()
{
    QFETCH(int, state);
    QFETCH(QStringList, required);
    QFETCH(QStringList, partial);
    QFETCH(QStringList, unavailable);
    QFETCH(QString, code);
    EvidenceCoverage coverage;
    coverage.state = CoverageState(state);
    coverage.requiredProperties = required;
    coverage.partialProperties = partial;
    coverage.unavailableProperties = unavailable;
    QCOMPARE(validateDecisionEvidenceCoverage(coverage), code);
    // The second comparison repeats each row with a value below zero. Rows that already failed
    // with another code must now give the range code, so the range test comes before the rules for
    // the state.
    coverage.coverage01 = -0.1;
    QCOMPARE(validateDecisionEvidenceCoverage(coverage), QStringLiteral("coverage01_out_of_range"));
}

void TestDataHealthChecker::jsonDataFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("expected");
    // The detail "no error occurred" is Qt's text for a successful parse: the JSON is valid but
    // its root has the wrong type, here an object where an array is needed. The finding still
    // carries the invalid_json id.
    QTest::newRow("recipes as object") << "recipes_autosave.json" << QByteArray("{}")
                                       << QStringList{"ERROR recipes_autosave_invalid_json | no error occurred"};
    QTest::newRow("recipes empty array") << "recipes_autosave.json" << QByteArray("[]")
                                         << QStringList{"PASS recipes_autosave_ok"};
    QTest::newRow("lab not json") << "recipe_lab_autosave.json" << QByteArray("[")
                                  << QStringList{"ERROR recipe_lab_invalid_json | unterminated array"};
    // An empty file is reported as a parse failure, not as an empty history. An empty history is
    // an object with an empty batches array, as in the row named "batches ok".
    QTest::newRow("batches empty") << "batches.json" << QByteArray()
                                   << QStringList{"ERROR batches_invalid_json | illegal value"};
    // The root is an object as required, but batches is not an array. That gets an id of its own,
    // with no detail because the parser had nothing to complain about.
    QTest::newRow("batches object") << "batches.json" << QByteArray("{\"batches\":{}}")
                                    << QStringList{"ERROR batches_missing_array"};
    QTest::newRow("batches ok") << "batches.json" << QByteArray("{\"batches\":[]}") << QStringList{"PASS batches_ok"};
    QTest::newRow("settings array") << "settings.json" << QByteArray("[]")
                                    << QStringList{"ERROR settings_invalid_json | no error occurred"};
    QTest::newRow("settings ok") << "settings.json" << QByteArray("{\"schemaVersion\":1,\"settings\":{\"theme\":\"light\"}}")
                                 << QStringList{"PASS settings_ok"};
    // The settings reader takes only a file with a settings object; an empty one would lose every preference.
    QTest::newRow("settings without settings") << "settings.json" << QByteArray("{}")
                                               << QStringList{"ERROR settings_load_failed"};
    // A damaged layout is only a warning, whereas damage to the recipes, lab, batch and settings
    // files in the rows above is an error.
    QTest::newRow("layout broken") << "recipes_workspace_layout.json" << QByteArray("{")
                                   << QStringList{"WARN recipes_workspace_layout_invalid | unterminated object"};
}

void TestDataHealthChecker::jsonDataFiles()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, expected);
    TemporaryDataFolder folder;
    QVERIFY(folder.write(file, content));
    const QString path = folder.filePath(file);
    DataHealthChecker checker;
    // The file name in the row selects the check. The last branch takes whatever is left, so a row
    // for a further file needs its own branch here or it would be judged as a workspace layout.
    if (file == QLatin1String("recipes_autosave.json"))
        checker.checkRecipesAutosave(path, false);
    else if (file == QLatin1String("recipe_lab_autosave.json"))
        checker.checkRecipeLabAutosave(path);
    else if (file == QLatin1String("batches.json"))
        checker.checkBatchHistory(path);
    else if (file == QLatin1String("settings.json"))
        checker.checkSettings(path);
    else
        checker.checkRecipesWorkspaceLayout(path);
    QCOMPARE(summary(checker), expected);
    // Taking the first result is sound at this point: each row expects one finding, and the
    // comparison above leaves the test when the lists differ.
    QCOMPARE(checker.results().first().file, path);
    // The checks only read.
    QCOMPARE(folder.read(file), content);
}

// A missing recipes file is a warning only when something shows that recipes were saved before. In
// these rows that sign is a rolling copy of the file in the backup folder; settings, catalog,
// stock and log files do not count.
void TestDataHealthChecker::recipesAutosaveMissing_data()
{
    QTest::addColumn<QStringList>("otherFiles");
    QTest::addColumn<QString>("expected");
    QTest::newRow("empty folder") << QStringList() << "INFO recipes_autosave_missing";
    // A first start writes the settings, the catalog and the example stock before
    // any recipe is saved: the recipes file missing then is the normal state.
    QTest::newRow("after a first start")
        << QStringList{QStringLiteral("settings.json"), QStringLiteral("ingredients.json"),
                       QStringLiteral("inventory_autosave.csv"), QStringLiteral("recipes_workspace_layout.json")}
        << "INFO recipes_autosave_missing";
    // The timestamped copy can exist only after an earlier save, so the missing main file now
    // points to a loss.
    QTest::newRow("saved before: rolling copy")
        << QStringList{QStringLiteral("settings.json"), QStringLiteral("backup/recipes_autosave_2026-03-04_101500.json")}
        << "WARN recipes_autosave_missing";
    // A backup writes the production log, empty, before any recipe is saved.
    QTest::newRow("after a backup") << QStringList{QStringLiteral("production_log.json"),
                                                   QStringLiteral("supplier_price_intelligence.json")}
                                    << "INFO recipes_autosave_missing";
}

void TestDataHealthChecker::recipesAutosaveMissing()
{
    QFETCH(QStringList, otherFiles);
    QFETCH(QString, expected);
    TemporaryDataFolder folder;
    // The backup folder is created for each row, including the one named "empty folder". Its mere
    // presence must therefore not be taken as a sign of earlier recipes.
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("backup")));
    for (const QString &file : otherFiles)
        QVERIFY(folder.write(file, "{}"));
    DataHealthChecker checker;
    // Two steps work together: recipesExpected looks at the folder and gives the answer, and the
    // check turns that answer into a warning or an information line.
    checker.checkRecipesAutosave(folder.filePath(QStringLiteral("recipes_autosave.json")),
                                 DataHealthChecker::recipesExpected(folder.path()));
    QCOMPARE(summary(checker), QStringList{expected});
}

void TestDataHealthChecker::ingredientBaselines_data()
{
    QTest::addColumn<int>("ingredients");
    QTest::addColumn<int>("withAmino");
    QTest::addColumn<QStringList>("expected");
    // The baselines are inclusive: 517 ingredients and 124 usable amino profiles still give
    // information lines, and one fewer of each gives the two warnings in the next row. A changed
    // baseline needs both rows adapted, since together they fix the exact limit.
    QTest::newRow("at both baselines")
        << 517 << 124
        << QStringList{"INFO ingredients_numeric_availability | an empty value is unknown, not 0",
                       "PASS ingredients_ok | schemaVersion=2, usableAminoProfiles=124", "INFO ingredients_count | loaded=517",
                       "INFO amino_profiles | usable=124"};
    QTest::newRow("one below each")
        << 516 << 123
        << QStringList{"INFO ingredients_numeric_availability | an empty value is unknown, not 0",
                       "PASS ingredients_ok | schemaVersion=2, usableAminoProfiles=123",
                       "WARN ingredients_count_low | loaded=516", "WARN amino_profiles_low | usable=123"};
}

void TestDataHealthChecker::ingredientBaselines()
{
    QFETCH(int, ingredients);
    QFETCH(int, withAmino);
    QFETCH(QStringList, expected);
    TemporaryDataFolder folder;
    const QString path = folder.filePath(QStringLiteral("ingredients.json"));
    // The file comes from the program's own writer, so the check is tried on the format actually
    // saved and not on hand-written JSON.
    QVERIFY(saveIngredientCatalogJson(path, catalogOf(ingredients, withAmino)).ok);
    DataHealthChecker checker;
    checker.checkIngredientCatalog(path);
    // The schema version is the writer's; the test takes it from the file it wrote.
    const int schema = QJsonDocument::fromJson(folder.read(QStringLiteral("ingredients.json")))
                           .object()
                           .value(QLatin1String("schemaVersion"))
                           .toInt(1);
    // The expected lines are brought to the version just read from the file, so a new catalog
    // schema does not require editing the rows. Lines without that text stay as they are.
    for (QString &line : expected)
        line.replace(QStringLiteral("schemaVersion=2"), QStringLiteral("schemaVersion=%1").arg(schema));
    QCOMPARE(summary(checker), expected);
    // Every third ingredient has protein, every third an explicit zero, the rest none.
    const int available = (ingredients + 2) / 3;
    // Adding before the integer division rounds to the right count per group. For 517 ingredients,
    // available is 519 / 3 = 173 and zero is 518 / 3 = 172, which leaves 172 without a value. For
    // 516 the three groups are equal at 172.
    const int zero = (ingredients + 1) / 3;
    // The protein counts are found in the first result's message, which summary() does not show.
    // This relies on the availability line being reported before the others.
    QCOMPARE(checker.results().first().message,
             QStringLiteral("Protein fields: available=%1, explicitZero=%2, unavailable=%3.")
                 .arg(available)
                 .arg(zero)
                 .arg(ingredients - available - zero));
}

void TestDataHealthChecker::inventoryRows_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("expected");
    const QByteArray row = "a,b,c,d,e,f,g,h\n";
    // Empty lines and lines of spaces are not data rows: the message checked in the test reports 2
    // rows for this text. Eight fields are enough for a full row.
    QTest::newRow("blank lines between") << QByteArray(row + "\n  \n" + row + "\n") << QStringList{"PASS inventory_ok"};
    // All three lines count as data, so no line is taken as a header. The line with five fields is
    // the short one, and a single short line turns the pass into a warning.
    QTest::newRow("one short line") << QByteArray(row + "a,b,c,d,e\n" + row)
                                    << QStringList{"WARN inventory_short_rows | 3 data rows, 1 short rows."};
    // Splitting at each comma would find six fields here; reading the quotes finds five. The row
    // expects a short line, the same verdict as for the five plain fields above.
    QTest::newRow("quoted comma is one field") << QByteArray("\"a,b\",c,d,e,f\n")
                                               << QStringList{"WARN inventory_short_rows | 1 data rows, 1 short rows."};
}

void TestDataHealthChecker::inventoryRows()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, expected);
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("inventory_autosave.csv"), csv));
    DataHealthChecker checker;
    checker.checkInventoryAutosave(folder.filePath(QStringLiteral("inventory_autosave.csv")));
    QCOMPARE(summary(checker), expected);
    // The number of rows appears only in the message, so it is compared in addition to the
    // summary. The row with blank lines is the only one that gets here.
    if (expected.first().startsWith(QLatin1String("PASS")))
        QCOMPARE(checker.results().first().message, QStringLiteral("Inventory autosave CSV parsed successfully (2 rows)."));
}

void TestDataHealthChecker::diskSpace_data()
{
    QTest::addColumn<qint64>("available");
    QTest::addColumn<QString>("expected");
    // 52428800 is 50 * 1024 * 1024, and the limit itself still passes. One byte less is shown as
    // 49 MB, because the figure is rounded down to whole megabytes.
    QTest::newRow("exactly 50 MB") << qint64(52428800) << "PASS disk_space_ok | available=50 MB";
    QTest::newRow("one byte less") << qint64(52428799) << "WARN disk_space_low | available=49 MB";
    // A negative number here becomes an empty optional in the test's callback. Unknown space gives
    // an information line, neither a pass nor a warning.
    QTest::newRow("unknown") << qint64(-1) << "INFO disk_space_unknown";
}

void TestDataHealthChecker::diskSpace()
{
    QFETCH(qint64, available);
    QFETCH(QString, expected);
    DataHealthChecker checker;
    QString asked;
    // The check gets its figure from a callback, so the result does not depend on the disk of the
    // machine. Recording the argument shows that the folder is handed on unchanged.
    checker.checkDiskSpace(QStringLiteral("/data"), [&](const QString &folder) -> std::optional<qint64> {
        asked = folder;
        return available < 0 ? std::nullopt : std::optional<qint64>(available);
    });
    QCOMPARE(asked, QStringLiteral("/data"));
    QCOMPARE(summary(checker), QStringList{expected});
}

// One checker takes five calls and its results add up. checkBackupFolders contributes two of the
// six findings, one for each kind of backup folder, and the expected list follows the order of the
// calls.
void TestDataHealthChecker::folderChecks()
{
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("settings.json.corrupted"), "x"));
    QVERIFY(folder.write(QStringLiteral("backup/settings.json.corrupted"), "x"));
    QVERIFY(folder.write(QStringLiteral("backup/settings_2026-01-01_120000.json"), "x"));
    // An empty subfolder serves two purposes: it must not be counted among the files of the backup
    // folder, and it is later the folder in which no corrupted file is found.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("backup/sub"))));
    DataHealthChecker checker;
    checker.checkAppDataFolder(folder.path());
    checker.checkAppDataFolder(folder.filePath(QStringLiteral("absent")));
    checker.checkBackupFolders(folder.path());
    checker.checkCorruptedFiles(folder.path());
    checker.checkCorruptedFiles(folder.filePath(QStringLiteral("backup/sub")));
    QCOMPARE(summary(checker), (QStringList{"PASS appdata_ok", "ERROR appdata_missing", "INFO backup_dir",
                                            "INFO catalog_backup_dir_missing",
                                            "WARN corrupted_present | settings.json.corrupted", "PASS corrupted_none"}));
    // Two files are counted in the backup folder, the dated copy and the corrupted one; the
    // subfolder beside them is not. Index 2 is the backup_dir finding in the list above.
    QCOMPARE(checker.results().at(2).message, QStringLiteral("Rolling backup folder contains 2 file(s)."));
}

void TestDataHealthChecker::productionLog_data()
{
    QTest::addColumn<QByteArray>("log");
    QTest::addColumn<QStringList>("expected");
    // Wraps evidence the way a log entry stores it, under the key "frozen". Whether that key
    // exists matters: the "identity" entries lack it and get only the process observation line,
    // while an entry with an empty one is also reported for coverage, functional systems and the
    // other missing evidence.
    const auto frozen = [](const QJsonObject &evidence) { return QJsonObject{{"frozen", evidence}}; };
    const QJsonObject legacyFrozen = frozen({});

    QTest::newRow("empty") << QByteArray("[]") << QStringList{"PASS production_log_ok"};
    // An entry that is not an object makes the log a warning, and no closing pass line follows.
    // Other warnings in this table do not suppress that line.
    QTest::newRow("a number") << QByteArray("[1]")
                              << QStringList{"WARN production_log_entries_invalid | 1 invalid entries."};
    QTest::newRow("object") << QByteArray("{}") << QStringList{"ERROR production_log_invalid_json | no error occurred"};
    // Ids are trimmed but keep their case: " b1 " and "b1" are one duplicate, "B1" is another
    // batch. An entry without productionRecordId is compared by its batch id, so the record ids
    // are b1, b1, B1, none, B1, which makes two duplicates. The entry of blanks is the one without
    // identity, and all five lack process observations.
    QTest::newRow("identity")
        << json(QJsonArray{record(" b1 "), record("b1"), record("B1"), record("  "),
                           record("b2", {{"productionRecordId", "B1"}})})
        << QStringList{"WARN production_log_duplicate_batch_id | 1 duplicates.",
                       "WARN production_log_duplicate_record_id | 2 duplicates.",
                       "WARN production_log_missing_identity | 1 entries.",
                       "INFO production_log_process_obs_legacy_absent | 5 entries.", "PASS production_log_ok"};
    QTest::newRow("legacy frozen")
        << json(QJsonArray{record("b1", legacyFrozen)})
        << QStringList{"INFO production_log_coverage_legacy | 1 legacy entries.",
                       "INFO production_log_fs_legacy_absent | 1 entries.",
                       "INFO production_log_rexplain_legacy_absent | 1 entries.",
                       "INFO production_log_perf_breakdown_legacy_absent | 1 entries.",
                       "INFO production_log_hookbait_legacy_absent | 1 entries.",
                       "INFO production_log_process_obs_legacy_absent | 1 entries.", "PASS production_log_ok"};
    // The outer time is fixed at 2015-01-01 and only the frozen one varies. The functional system
    // and hookbait flags are set without their data, which produces the mismatch and malformed
    // lines. The empty coverage and report objects are present, so no legacy line appears for
    // them.
    const auto timed = [&](const char *frozenAt) {
        return record("b1", {{"producedAtUtc", "2015-01-01T00:00:00Z"},
                             {"frozen", QJsonObject{{"producedAtUtc", frozenAt},
                                                    {"analyticalCoverage", QJsonObject{}},
                                                    {"hasFunctionalSystems", true},
                                                    {"hasHookbaitPerformanceSnapshot", true},
                                                    {"performanceBreakdown", breakdownWithSumOff(0.04)},
                                                    {"hasPerformanceBreakdown", true},
                                                    {"explainabilityReport", QJsonObject{}}}}});
    };
    const QStringList evidenceLines{"WARN production_log_fs_flag_payload_mismatch | 1 entries.",
                                    "PASS production_log_perf_breakdown_usable | 1 entries.",
                                    "WARN production_log_hookbait_malformed | 1 entries.",
                                    "INFO production_log_process_obs_legacy_absent | 1 entries."};
    // 2025-01-02 is 3654 days after 2015-01-01 and is refused. The next row's 2024-12-29 is 3650
    // days after it, ten times 365 without the three leap days between, and is still accepted.
    // Reckoning in calendar years would move this limit.
    QTest::newRow("frozen ten years and three days later")
        << json(QJsonArray{timed("2025-01-02T00:00:00Z")})
        << evidenceLines + QStringList{"WARN production_log_impossible_timestamp_order | 1 entries.", "PASS production_log_ok"};
    QTest::newRow("frozen exactly ten years later")
        << json(QJsonArray{timed("2024-12-29T00:00:00Z")}) << evidenceLines + QStringList{"PASS production_log_ok"};
    const auto breakdownOff = [&](double offset) {
        return json(QJsonArray{record("b1", frozen({{"hasPerformanceBreakdown", true},
                                                    {"performanceBreakdown", breakdownWithSumOff(offset)}}))});
    };
    // These findings come before a possible sum mismatch and the tail below comes after it.
    // Keeping them apart lets the mismatch line be placed exactly where the check reports it.
    const QStringList breakdownCommon{"INFO production_log_coverage_legacy | 1 legacy entries.",
                                      "INFO production_log_fs_legacy_absent | 1 entries.",
                                      "INFO production_log_rexplain_legacy_absent | 1 entries."};
    const QStringList breakdownTail{"PASS production_log_perf_breakdown_usable | 1 entries.",
                                    "INFO production_log_hookbait_legacy_absent | 1 entries.",
                                    "INFO production_log_process_obs_legacy_absent | 1 entries.",
                                    "PASS production_log_ok"};
    // The sums are 70.04 here and 70.06 and 69.94 in the next two rows, against a final score of
    // 70. The tolerance thus lies between 0.04 and 0.06 and applies in both directions. A
    // breakdown that misses it is still counted as usable, since the tail is the same.
    QTest::newRow("breakdown 0.04 off") << breakdownOff(0.04) << breakdownCommon + breakdownTail;
    QTest::newRow("breakdown 0.06 above")
        << breakdownOff(0.06)
        << breakdownCommon + QStringList{"WARN production_log_perf_breakdown_sum_mismatch | 1 entries."} + breakdownTail;
    QTest::newRow("breakdown 0.06 below")
        << breakdownOff(-0.06)
        << breakdownCommon + QStringList{"WARN production_log_perf_breakdown_sum_mismatch | 1 entries."} + breakdownTail;
    // Counted as stored: waste -1 kg (negative), moisture 120 % and humidity -3 % (out of
    // bounds), a derived prefill marked measured, a finished mass without a unit.
    const auto cell = [](double value, const char *unit, const char *source = "UserEntered",
                         const char *note = "") {
        // Each cell is marked as present and available, so what a row provokes comes from the
        // value, the unit, the source and the note alone.
        return QJsonObject{{"hasValue", true}, {"value", value}, {"availability", "Available"},
                           {"sourceType", source}, {"unit", unit}, {"note", note}};
    };
    // These findings count values, not entries: moisture and humidity in one record give "2
    // values". The waste of -1 kg is the negative mass, the egg count claims to be measured while
    // its note says it was derived, and the finished mass has an empty unit.
    QTest::newRow("observation values")
        << json(QJsonArray{record("b1", {{"hasProcessObservations", true},
                                         {"processObservations",
                                          QJsonObject{{"wasteMassKg", cell(-1.0, "kg")},
                                                      {"finalMoisturePct", cell(120.0, "%")},
                                                      {"dryingHumidityPct", cell(-3.0, "%")},
                                                      {"eggsUsedActual", cell(8.0, "count", "Measured",
                                                                              "derived from committed_batch")},
                                                      {"finishedMassKg", cell(2.0, "")}}}})})
        // The repair downgrades the mislabelled cell, so the record also counts as a mismatch.
        << QStringList{"WARN production_log_process_obs_flag_payload_mismatch | 1 entries.",
                       "WARN production_log_process_obs_negative_mass | 1 values.",
                       "WARN production_log_process_obs_moisture_bounds | 2 values.",
                       "WARN production_log_process_obs_derived_as_measured | 1 values.",
                       "INFO production_log_process_obs_missing_unit | 1 values.", "PASS production_log_ok"};
    // Both nutrients break the rules, protein as partial with full coverage and fat as complete
    // with 0.2, yet the expected count is 1. Coverage is counted per log entry, unlike the
    // observation values above.
    QTest::newRow("coverage counted once")
        << json(QJsonArray{record(
               "b1", frozen({{"analyticalCoverage",
                              QJsonObject{{"protein", QJsonObject{{"state", "Partial"}, {"coverage01", 1.0}}},
                                          {"fat", QJsonObject{{"state", "Complete"}, {"coverage01", 0.2}}}}}}))})
        << QStringList{"WARN production_log_coverage_invalid | 1 entries.",
                       "INFO production_log_fs_legacy_absent | 1 entries.",
                       "INFO production_log_rexplain_legacy_absent | 1 entries.",
                       "INFO production_log_perf_breakdown_legacy_absent | 1 entries.",
                       "INFO production_log_hookbait_legacy_absent | 1 entries.",
                       "INFO production_log_process_obs_legacy_absent | 1 entries.", "PASS production_log_ok"};
}

void TestDataHealthChecker::productionLog()
{
    QFETCH(QByteArray, log);
    QFETCH(QStringList, expected);
    TemporaryDataFolder folder;
    QVERIFY(folder.write(QStringLiteral("production_log.json"), log));
    DataHealthChecker checker;
    checker.checkProductionLog(folder.filePath(QStringLiteral("production_log.json")));
    // Joined into one string, a failure prints both lists whole. Comparing the lists directly
    // would point only to the first difference.
    QCOMPARE(summary(checker).join(QLatin1Char('\n')), expected.join(QLatin1Char('\n')));
}

// The file column holds a DataFile value as an integer, which the test casts back to look up its
// table entry. A null content stands for a file that is not written at all.
void TestDataHealthChecker::otherDataFiles_data()
{
    QTest::addColumn<int>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("expected");
    const int prices = int(DataFile::SupplierPrices);
    QTest::newRow("missing") << prices << QByteArray() << "INFO supplier_price_intelligence_missing";
    QTest::newRow("json ok") << prices << QByteArray("{\"offers\":[]}") << "PASS supplier_price_intelligence_ok";
    QTest::newRow("cut off") << prices << QByteArray("{\"offers\":[") << "WARN supplier_price_intelligence_invalid_json";
    // Deeper than the marks reader parses is refused like the reader refuses it.
    QTest::newRow("too deep") << int(DataFile::IngredientUserMeta) << QByteArray(40, '[') + QByteArray(40, ']')
                              << "WARN ingredient_user_meta_invalid_json";
    QTest::newRow("profile copy") << int(DataFile::UserReferenceProfilesCopy) << QByteArray("[]")
                                  << "PASS user_profiles_copy_ok";
    // The window state is a data stream, not JSON: readable is all that is asked of it.
    QTest::newRow("window state") << int(DataFile::WindowState) << QByteArray("\x00\x01binary", 8) << "PASS ui_state_ok";
    // One byte over the reader's limit is enough for a warning. Using the constant keeps the row
    // right when the limit changes.
    QTest::newRow("window state too big") << int(DataFile::WindowState) << QByteArray(kWindowStateFileMaxBytes + 1, 'x')
                                          << "WARN ui_state_unreadable";
}

void TestDataHealthChecker::otherDataFiles()
{
    QFETCH(int, file);
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);
    const DataFileEntry &entry = DataFileTable::entry(DataFile(file));
    TemporaryDataFolder folder;
    const QString path = DataFileTable::pathIn(folder.path(), entry.file);
    // isNull() and not isEmpty() is the right question: a row could ask for an existing file of
    // zero length, which is a different case from a missing one.
    if (!content.isNull()) {
        // The table may place a file below the data folder, so its parent folder is created first.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        QVERIFY(TestSupport::writeFile(path, content));
    }
    DataHealthRequest request;
    request.dataDirectory = folder.path();
    DataHealthChecker checker;
    checker.checkDataFile(entry, request, false);
    QCOMPARE(checker.results().size(), 1);
    const DataHealthResult &result = checker.results().first();
    // The detail is not compared, which leaves the parser's wording out of these rows. The count
    // of one above makes sure that nothing else was reported.
    QCOMPARE(DataHealthChecker::severityName(result.severity) + QLatin1Char(' ') + result.id, expected);
    QCOMPARE(result.file, path);
    if (!content.isNull())
        QCOMPARE(TestSupport::readFile(path), content);
}

void TestDataHealthChecker::batchesThatDisagreeAreNamed()
{
    // Stock taken for B1 with no batch or record; B2 taken, listed and recorded; B3 taken and listed without a record.
    TemporaryDataFolder data;
    InventoryTransaction taken;
    taken.transactionId = QStringLiteral("itx.1");
    taken.transactionType = InventoryTransactionType::BatchCommit;
    taken.batchId = QStringLiteral("B1");
    InventoryTransaction second = taken;
    second.transactionId = QStringLiteral("itx.2");
    second.batchId = QStringLiteral("B2");
    InventoryTransaction third = taken;
    third.transactionId = QStringLiteral("itx.3");
    third.batchId = QStringLiteral("B3");
    // The lots themselves are empty; the three stock transactions alone tell the check which
    // batches took stock.
    const QJsonObject lots{{QStringLiteral("lots"), QJsonArray()},
                           {QStringLiteral("inventoryTransactions"), writeInventoryTransactionsJson({taken, second, third})}};
    QVERIFY(TestSupport::writeFile(DataFileTable::pathIn(data.path(), DataFile::InventoryLots),
                                   QJsonDocument(lots).toJson()));
    // The history lists B2 and B3 and the log below records only B2. That leaves B1 without both
    // and B3 without a record, while B2 agrees everywhere and must not be named.
    QList<BatchRecord> history(2);
    history[0].batchId = QStringLiteral("B2");
    history[1].batchId = QStringLiteral("B3");
    QVERIFY(TestSupport::writeFile(DataFileTable::pathIn(data.path(), DataFile::BatchHistory), batchHistoryJson(history)));
    QList<ProductionRecord> records(1);
    records[0].batchId = QStringLiteral("B2");
    QVERIFY(TestSupport::writeFile(DataFileTable::pathIn(data.path(), DataFile::ProductionLog),
                                   productionLogJson(records)));

    DataHealthRequest request;
    request.dataDirectory = data.path();
    // A fixed 1 GiB, far above the 50 MB limit, keeps the disk finding the same on each machine.
    request.availableBytes = [](const QString &) { return std::optional<qint64>(1073741824); };
    QStringList named;
    const DataHealthChecker checker = DataHealthChecker::run(request);
    for (const DataHealthResult &result : checker.results()) {
        // run() reports on the whole folder, including files this test never wrote, so only the
        // findings about disagreeing batches are picked out by their prefix.
        if (!result.id.startsWith(QLatin1String("batch_gap_")))
            continue;
        QCOMPARE(result.severity, DataHealthSeverity::Warn);
        // The user reads which batch and what to do.
        QVERIFY2(DataHealthChecker::userMessage(result).contains(result.detail), qPrintable(result.message));
        QVERIFY2(!result.remedy.isEmpty(), qPrintable(result.id));
        named << result.id + QLatin1Char(' ') + result.detail;
    }
    // B1 appears twice because the missing batch and the missing record are separate findings,
    // each with its own remedy. The order is part of the comparison.
    QCOMPARE(named, (QStringList{"batch_gap_batch_missing B1", "batch_gap_record_missing B1",
                                 "batch_gap_record_missing B3"}));
}

void TestDataHealthChecker::runWalksTheDataFileTable()
{
    // Every file of the data folder, present and broken: each row's file must be named by a finding.
    TemporaryDataFolder data;
    for (const DataFileEntry &entry : DataFileTable::entries()) {
        // Entries kept in other folders are skipped here and in the final loop, since nothing is
        // written for them.
        if (entry.folder != DataFileFolder::Data)
            continue;
        const QString path = DataFileTable::pathIn(data.path(), entry.file);
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        // A lone brace is cut-off JSON, so a check that parses the file has something to report.
        // For a file that is not JSON, any finding that names its path will do.
        QVERIFY(TestSupport::writeFile(path, "{"));
    }
    DataHealthRequest request;
    request.dataDirectory = data.path();
    request.availableBytes = [](const QString &) { return std::optional<qint64>(1073741824); };
    const DataHealthChecker checker = DataHealthChecker::run(request);
    QSet<QString> named;
    for (const DataHealthResult &result : checker.results())
        named.insert(result.file);
    for (const DataFileEntry &entry : DataFileTable::entries()) {
        // The table drives both the files written and the files looked for. An entry added for the
        // data folder but not reported on by run() fails here, and the message gives its name.
        if (entry.folder == DataFileFolder::Data)
            QVERIFY2(named.contains(DataFileTable::pathIn(data.path(), entry.file)), entry.name);
    }
}

// The check read a linked stock file as valid while every backup left it out.
void TestDataHealthChecker::linkedDataFileIsSaidToBeLeftOutOfBackups()
{
    TemporaryDataFolder data;
    // The target lies outside the data folder and holds valid settings, so the content gives no
    // cause for complaint and the link itself is what gets reported.
    QTemporaryDir elsewhere;
    const QString real = elsewhere.filePath(QStringLiteral("settings.json"));
    QVERIFY(TestSupport::writeFile(real, R"({"settings":{"theme":"dark"}})"));
    const QString linked = DataFileTable::pathIn(data.path(), DataFile::Settings);
    QVERIFY(QFile::link(real, linked));
    // A regular file serves as the counterpart: the final comparison allows only the linked path,
    // so a finding for this one would fail the test.
    const QString plain = DataFileTable::pathIn(data.path(), DataFile::BatchHistory);
    QVERIFY(TestSupport::writeFile(plain, batchHistoryJson({})));

    DataHealthRequest request;
    request.dataDirectory = data.path();
    request.availableBytes = [](const QString &) { return std::optional<qint64>(1073741824); };
    const DataHealthChecker checker = DataHealthChecker::run(request);
    QStringList leftOut;
    for (const DataHealthResult &result : checker.results()) {
        if (result.id != kDataFileLeftOutOfBackupsId)
            continue;
        QCOMPARE(result.severity, DataHealthSeverity::Warn);
        QVERIFY2(DataHealthChecker::userMessage(result).contains(QStringLiteral("backups")),
                 qPrintable(DataHealthChecker::userMessage(result)));
        QVERIFY(!result.remedy.isEmpty());
        leftOut << result.file;
    }
    // The finding names the path inside the data folder, not the target of the link, because that
    // is the place the user has to change.
    QCOMPARE(leftOut, QStringList{linked});
    QVERIFY(checker.userReportText(QString()).contains(QStringLiteral("settings.json is a link")));
}

void TestDataHealthChecker::runOrderMatchesGoldenReport()
{
    // This folder takes the role of the installed program data for the test, and the four
    // knowledge files are copied into it. The checks then read known content, whatever is
    // installed on the machine.
    TemporaryDataFolder install(TemporaryDataFolder::UseAsInstallData);
    for (const char *name : {"ingredient_relationships.json", "interaction_families.json", "functional_systems.json",
                             "functional_system_rules.json"})
        QVERIFY(QFile::copy(TestPaths::sourceFile(QStringLiteral("data/") + QLatin1String(name)),
                            install.filePath(QLatin1String(name))));
    TemporaryDataFolder data;
    // Listing a folder that does not exist gives no names, so without this test the loop would
    // copy nothing and the failure would show up only as a puzzling difference in the report.
    QVERIFY(QDir(TestPaths::testDataFile(QStringLiteral("datahealth/folder"))).exists());
    const QString fixture = TestPaths::testDataFile(QStringLiteral("datahealth/folder"));
    for (const QString &name : QDir(fixture).entryList(QDir::Files))
        QVERIFY(QFile::copy(fixture + QLatin1Char('/') + name, data.filePath(name)));

    DataHealthRequest request;
    request.dataDirectory = data.path();
    request.classifiedCatalogPath = QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv");
    request.availableBytes = [](const QString &) { return std::optional<qint64>(1073741824); };
    QString report = DataHealthChecker::run(request).reportText();
    // The time and the three folder paths differ between runs and machines, so they are replaced
    // before comparing. The multiline option is needed for ^ and $ to match at the "Generated"
    // line inside the text instead of at the ends of the whole report.
    report.replace(QRegularExpression(QStringLiteral("^Generated: .*$"), QRegularExpression::MultilineOption),
                   QStringLiteral("Generated: <masked>"));
    report.replace(data.path(), QStringLiteral("<data>"));
    report.replace(install.path(), QStringLiteral("<install>"));
    report.replace(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation), QStringLiteral("<appdata>"));

    const QString goldenPath = TestPaths::testDataFile(QStringLiteral("datahealth/golden_report.txt"));
    const QString golden = QString::fromUtf8(TestSupport::readFile(goldenPath));
    // On a difference the full report is written to the temporary folder, so that it can be
    // compared with the golden file by a diff tool; a plain comparison of two long strings would
    // be hard to read.
    if (report != golden) {
        const QString actualPath = QDir::temp().filePath(QStringLiteral("data_health_report_actual.txt"));
        TestSupport::writeFile(actualPath, report.toUtf8());
        QFAIL(qPrintable(QStringLiteral("the report differs from %1; this run's report is in %2").arg(goldenPath, actualPath)));
    }
}

void TestDataHealthChecker::knowledgeFiles_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("expectedIds");
    // The functional systems need their rules file as well: with only functional_systems.json
    // present they still count as missing. The relationships in the next row are likewise given
    // together with the families file.
    QTest::newRow("rules file missing") << QStringList{"functional_systems.json"}
                                        << QStringList{"ingredient_relationships_missing", "functional_systems_missing"};
    QTest::newRow("relationships without a catalog beside the program")
        << QStringList{"ingredient_relationships.json", "interaction_families.json"}
        << QStringList{"ingredient_relationships_ok", "ingredient_relationships_snapshot_policy",
                       "functional_systems_missing"};
}

void TestDataHealthChecker::knowledgeFiles()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, expectedIds);
    TemporaryDataFolder install(TemporaryDataFolder::UseAsInstallData);
    for (const QString &name : files)
        QVERIFY(QFile::copy(TestPaths::sourceFile(QStringLiteral("data/") + name), install.filePath(name)));
    DataHealthChecker checker;
    // The compiled-in catalog: no CSV lies beside the program.
    checker.checkIngredientRelationships(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
    checker.checkFunctionalSystems();
    QStringList ids;
    for (const DataHealthResult &result : checker.results())
        ids << result.id;
    QCOMPARE(ids, expectedIds);
    // The last finding names functional_systems.json in both rows, even in the first, where that
    // file exists and the rules file is the one absent.
    QCOMPARE(checker.results().last().file, install.filePath(QStringLiteral("functional_systems.json")));
}

void TestDataHealthChecker::runLeavesProcessKnowledgeAlone()
{
    TemporaryDataFolder install(TemporaryDataFolder::UseAsInstallData);
    for (const char *name : {"ingredient_relationships.json", "interaction_families.json", "functional_systems.json",
                             "functional_system_rules.json"})
        QVERIFY(QFile::copy(TestPaths::sourceFile(QStringLiteral("data/") + QLatin1String(name)),
                            install.filePath(QLatin1String(name))));
    // Both objects are shared by the whole process. The test loads them first and then checks that
    // the health checks leave them untouched, instead of reloading or clearing them for their own
    // use.
    IngredientRelationshipDatabase &relationships = IngredientRelationshipDatabase::instance();
    FunctionalSystemRegistry &systems = FunctionalSystemRegistry::instance();
    QVERIFY(relationships.load(install.filePath(QStringLiteral("ingredient_relationships.json")), {}).ok);
    QVERIFY(systems.ensureLoaded().ok);
    // These counts are the yardstick for the reader threads and have to be taken after loading and
    // before the threads start.
    const qsizetype relationshipCount = relationships.activeRelationships().size();
    const qsizetype systemCount = systems.activeSystems().size();

    // Readers on pool threads while the checks run: they must see the same knowledge throughout.
    std::atomic_bool stop = false;
    std::atomic_int changed = 0;
    QList<QFuture<void>> readers;
    for (int i = 0; i < 3; ++i)
        readers << QtConcurrent::run([&] {
            while (!stop.load()) {
                // A reload in place would show up here as a changed count or as a moment when the
                // database is not loaded. The readers only raise an atomic counter; the verdict is
                // left to the test's own thread at the end.
                if (relationships.activeRelationships().size() != relationshipCount
                    || systems.activeSystems().size() != systemCount || !relationships.isLoaded())
                    ++changed;
            }
        });
    // The checks run three times, each with a fresh checker, to give the readers more chances to
    // catch a passing change. The first result must be the "ok" line, so the check really did read
    // the relationships.
    for (int run = 0; run < 3; ++run) {
        DataHealthChecker checker;
        checker.checkIngredientRelationships(QString());
        checker.checkFunctionalSystems();
        QCOMPARE(checker.results().first().id, QStringLiteral("ingredient_relationships_ok"));
    }
    // The flag must be set before waiting, as the readers loop until they see it and
    // waitForFinished() would otherwise never return.
    stop = true;
    for (QFuture<void> &reader : readers)
        reader.waitForFinished();
    QCOMPARE(changed.load(), 0);
    // Equal counts alone would not reveal a reload of the same content from another place, so the
    // path of the loaded file is compared too.
    QCOMPARE(relationships.loadedPath(), install.filePath(QStringLiteral("ingredient_relationships.json")));
}


// Creates a main with a core application only, so no display is needed. The moc output is included
// below because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestDataHealthChecker)
#include "TestDataHealthChecker.moc"
