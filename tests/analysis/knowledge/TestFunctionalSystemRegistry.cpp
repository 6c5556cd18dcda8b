/*
 * Writes small JSON documents into a temporary folder, loads them through
 * FunctionalSystemRegistry, and checks which systems and rules stay active, which log lines appear
 * and which validation codes come back. The builder helpers assemble document text, writeFile puts
 * it on disk, and the list helpers flatten the registry's answers so that a single QCOMPARE covers
 * content and order. Before each test function and data row, init() points the install data folder
 * at a fresh temporary folder; cleanup() undoes this. The diagnostic switch stays on in between,
 * because the load tests read their evidence from the log.
 */
#include "analysis/knowledge/FunctionalSystemRegistry.h"
#include "platform/InstallDataPath.h"

#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns false if the file can't be opened or fewer bytes than asked are written. Empty content
// counts as success, since 0 bytes written equals size 0. The file is closed when the local QFile
// goes out of scope, so a reader opened after the call sees the complete content.
bool writeFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// The id goes into the JSON text unescaped, and extra has to bring its own leading comma. For
// example, systemEntry("A") gives {"systemId": "A", "displayNameKey": "name"}.
QByteArray systemEntry(const char *id, const char *extra = "")
{
    return QByteArray(R"({"systemId": ")") + id + R"(", "displayNameKey": "name")" + extra + "}";
}

// An empty list still gives a well-formed document: {"schemaVersion": 1, "systems": []}.
QByteArray systems(const QList<QByteArray> &entries)
{
    QByteArray json = R"({"schemaVersion": 1, "systems": [)";
    // The comma goes in front of each entry except the first, so no trailing comma can break the
    // JSON.
    for (qsizetype i = 0; i < entries.size(); ++i)
        json += (i ? "," : "") + entries.at(i);
    return json + "]}";
}

// The condition set is filled in because a rule without one is reported as empty_condition_set;
// with it, a row fails only for what it passes in extra or for its system id. As with systemEntry,
// extra starts with a comma.
QByteArray rule(const char *id, const char *systemId, const char *extra = "")
{
    return QByteArray(R"({"ruleId": ")") + id + R"(", "systemId": ")" + systemId
        + R"(", "conditionSet": "bind_restricts_leakage")" + extra + "}";
}

// Called with an empty list, this yields a readable document holding no rules, which is a
// different case from a rules file that is absent or unparsable.
QByteArray rules(const QList<QByteArray> &entries)
{
    QByteArray json = R"({"schemaVersion": 1, "rules": [)";
    for (qsizetype i = 0; i < entries.size(); ++i)
        json += (i ? "," : "") + entries.at(i);
    return json + "]}";
}

// Keeps the order and the repeats of activeSystems(), so a comparison also notices a reordered or
// doubled system.
QStringList systemIds(const FunctionalSystemRegistry &r)
{
    QStringList ids;
    for (const FunctionalSystemDefinition &d : r.activeSystems())
        ids << d.systemId;
    return ids;
}

QStringList ruleIds(const FunctionalSystemRegistry &r)
{
    QStringList ids;
    for (const FunctionalSystemRule &rule : r.activeRules())
        ids << rule.ruleId;
    return ids;
}

// Issues keep the order in which validation reported them; the tests compare the complete list, so
// moving a check inside the validator changes their result.
QStringList codes(const FunctionalSystemValidationResult &v)
{
    QStringList list;
    for (const FunctionalSystemValidationIssue &issue : v.issues)
        list << issue.code;
    return list;
}

} // namespace

// Qt Test finds the tests through the private slots and pairs loads() with loads_data() by name.
// The members are rebuilt by init() for each run, so no test depends on files or switches left by
// an earlier one.
class TestFunctionalSystemRegistry : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void loads_data();
    void loads();
    void onlySystemsFile();
    void explicitEmptyFileHidesDataFolder();
    void validatesSystems();
    void validatesRules();

private:
    // Held by pointer so that init() can make a new folder each time and cleanup() can delete it
    // at a chosen moment.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ScopedSwitch> m_diag;
    std::unique_ptr<ScopedSwitch> m_noDevFallback;
};

void TestFunctionalSystemRegistry::init()
{
    // The folder has to exist first, because the next line hands its path to the override.
    m_dir = std::make_unique<QTemporaryDir>();
    setInstallDataDirOverride(m_dir->path());
    m_diag = std::make_unique<ScopedSwitch>("QVN_FUNCTIONAL_SYSTEM_DIAG", "1");
    m_noDevFallback = std::make_unique<ScopedSwitch>("QVN_DEV_DATA_FALLBACK");
}

void TestFunctionalSystemRegistry::cleanup()
{
    // Withdraws the temporary path before m_dir is reset below, so the override never names a
    // folder that has already been deleted.
    setInstallDataDirOverride(QString());
    m_diag.reset();
    m_noDevFallback.reset();
    m_dir.reset();
}

// Each row gives both documents, the expected result of the load, the ids left active and a text
// that must occur in the captured log. A row can therefore succeed as a load and still prove that
// an entry was skipped.
void TestFunctionalSystemRegistry::loads_data()
{
    QTest::addColumn<QByteArray>("systemsJson");
    QTest::addColumn<QByteArray>("rulesJson");
    QTest::addColumn<bool>("loaded");
    QTest::addColumn<QStringList>("systemIds");
    QTest::addColumn<QStringList>("ruleIds");
    QTest::addColumn<QString>("line");

    // System ids are trimmed but matched by case: " Binding " becomes "Binding", while "binding"
    // is skipped without failing the load. Rule r1 stays because it restricts a system other than
    // its own.
    QTest::addRow("padded id kept, lower case dropped")
        << systems({systemEntry(" Binding "), systemEntry("binding"), systemEntry("LeakageRelease"), systemEntry("MatrixOpenness")})
        << rules({rule("r1", "Binding", R"(, "crossEffectType": "Restricts", "crossTargetSystemIds": ["LeakageRelease"])")})
        << true << QStringList{"Binding", "LeakageRelease", "MatrixOpenness"} << QStringList{"r1"}
        << "skip_invalid_system binding";
    // An empty id is treated more strictly than an unknown one: the whole document is refused, and
    // even the good entry before it doesn't become active.
    QTest::addRow("empty system id rejects document")
        << systems({systemEntry("Binding"), systemEntry("")}) << rules({}) << false << QStringList() << QStringList()
        << "load_systems_doc empty_system_id";
    QTest::addRow("number among systems") << QByteArray(R"({"schemaVersion": 1, "systems": [4]})") << rules({})
                                          << false << QStringList() << QStringList()
                                          << "load_systems_doc invalid_system_entry";
    // The schema version has to be a JSON number; the text "1" is not converted.
    QTest::addRow("schema as text") << QByteArray(R"({"schemaVersion": "1", "systems": []})") << rules({}) << false
                                    << QStringList() << QStringList() << "load_systems_doc unsupported_schema";
    // JSON has no separate integer type, so 1.0 equals 1. A document without any systems is still
    // a successful load.
    QTest::addRow("schema 1.0 and empty arrays") << QByteArray(R"({"schemaVersion": 1.0, "systems": []})")
                                                 << rules({}) << true << QStringList() << QStringList()
                                                 << "load systemsPath=";
    // A deprecated system is not active, yet Binding may go on naming it as supporting. A rule
    // that belongs to it is skipped, so one system and no rules remain.
    QTest::addRow("deprecated system: named freely, its rule dropped")
        << systems({systemEntry("Binding", R"(, "supportingSystems": ["Structure"])"),
                    systemEntry("Structure", R"(, "status": "Deprecated")")})
        << rules({rule("r_structure", "Structure")}) << true << QStringList{"Binding"} << QStringList()
        << "skip_invalid_rule r_structure";
    // Only the rule whose Restricts target is its own system is dropped. The second rule shows
    // that a status in lower case doesn't keep a rule out.
    QTest::addRow("circular self restrict dropped")
        << systems({systemEntry("Binding")})
        << rules({rule("self", "Binding", R"(, "crossEffectType": "Restricts", "crossTargetSystemIds": ["Binding"])"),
                  rule("ok", "Binding", R"(, "status": "experimental")")})
        << true << QStringList{"Binding"} << QStringList{"ok"} << "skip_invalid_rule self";
    // Broken rules text doesn't undo the systems: the load succeeds with an empty rule list, and
    // the failure shows only in the log.
    QTest::addRow("rules not json keep systems") << systems({systemEntry("Binding")}) << QByteArray("{") << true
                                                 << QStringList{"Binding"} << QStringList() << "load_rules_parse";
    // Loading doesn't remove duplicates. Both stay active, and the log reports the problem through
    // validSystems=0.
    QTest::addRow("duplicate systems both kept")
        << systems({systemEntry("Binding"), systemEntry("Binding")}) << rules({}) << true << QStringList{"Binding", "Binding"}
        << QStringList() << "validSystems=0";
}

void TestFunctionalSystemRegistry::loads()
{
    QFETCH(QByteArray, systemsJson);
    QFETCH(QByteArray, rulesJson);
    QFETCH(bool, loaded);
    QFETCH(QStringList, systemIds);
    QFETCH(QStringList, ruleIds);
    QFETCH(QString, line);
    const QString systemsPath = m_dir->filePath(QStringLiteral("s.json"));
    const QString rulesPath = m_dir->filePath(QStringLiteral("r.json"));
    QVERIFY(writeFile(systemsPath, systemsJson));
    QVERIFY(writeFile(rulesPath, rulesJson));
    FunctionalSystemRegistry registry;
    // Has to exist before load() is called, or the lines written during the load would not be
    // captured.
    AnalysisLogCapture capture;
    QCOMPARE(registry.load(systemsPath, rulesPath, {}).ok, loaded);
    QCOMPARE(registry.loaded(), loaded);
    // The leading :: is needed because QFETCH declares local variables named systemIds and
    // ruleIds, which hide the helper functions.
    QCOMPARE(::systemIds(registry), systemIds);
    QCOMPARE(::ruleIds(registry), ruleIds);
    // On failure the message prints all captured lines, so the text that was really logged can be
    // compared with the expected one.
    QVERIFY2(!capture.containing(line).isEmpty(), qPrintable(capture.all().join(QLatin1Char('\n'))));
}

// Uses one registry throughout, to show that a failed first use is retried and a successful one is
// not.
void TestFunctionalSystemRegistry::onlySystemsFile()
{
    FunctionalSystemRegistry registry;
    {
        // Neither file, and then only a rules file: nothing loads.
        AnalysisLogCapture capture;
        QVERIFY(!registry.ensureLoaded());
        QVERIFY(writeFile(m_dir->filePath(QStringLiteral("functional_system_rules.json")), rules({})));
        QVERIFY(!registry.ensureLoaded());
        // Two calls leave two lines: the failure isn't remembered, and the second call looks for
        // the file again.
        QCOMPARE(capture.containing(QStringLiteral("load_systems_missing no_file")).size(), 2);
    }
    // Removed again so that the next load meets the opposite case, a systems file without a rules
    // file.
    QVERIFY(QFile::remove(m_dir->filePath(QStringLiteral("functional_system_rules.json"))));
    const QString systemsPath = m_dir->filePath(QStringLiteral("functional_systems.json"));
    // The blank display name of Structure doesn't keep it out: the log counts two systems and both
    // are active, while validSystems reads 0.
    QVERIFY(writeFile(systemsPath, systems({systemEntry("Binding"), R"({"systemId": "Structure", "displayNameKey": " "})"})));
    AnalysisLogCapture capture;
    QVERIFY(registry.ensureLoaded());
    QCOMPARE(capture.containing(QStringLiteral("load_rules_missing no_file")).size(), 1);
    QCOMPARE(capture.containing(QStringLiteral("load path=%1 systems=2 rules=0 validSystems=0").arg(systemsPath)).size(), 1);
    QCOMPARE(::systemIds(registry), (QStringList{"Binding", "Structure"}));
    // Loaded: the next first use reads nothing.
    QVERIFY(registry.ensureLoaded());
    // Still one line after two successful calls, counted by the same capture that saw the first
    // load.
    QCOMPARE(capture.containing(QStringLiteral("load path=")).size(), 1);
}

// An explicit path to an existing file wins even if that file has zero bytes. The usable file in
// the data folder is then not consulted, the load fails, and systemsPath() still reports the path
// that was given.
void TestFunctionalSystemRegistry::explicitEmptyFileHidesDataFolder()
{
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("functional_systems.json")), systems({systemEntry("Binding")})));
    const QString empty = m_dir->filePath(QStringLiteral("empty.json"));
    QVERIFY(writeFile(empty, QByteArray()));
    FunctionalSystemRegistry registry;
    AnalysisLogCapture capture;
    QVERIFY(!registry.load(empty, QString(), {}));
    QCOMPARE(registry.systemsPath(), empty);
    QCOMPARE(capture.containing(QStringLiteral("load_systems_missing no_file")).size(), 1);
    // A missing explicit path falls back to the data folder.
    QVERIFY(registry.load(m_dir->filePath(QStringLiteral("missing.json")), QString(), {}));
    QCOMPARE(::systemIds(registry), QStringList{"Binding"});
}

// Works on definitions built in memory. The nine expected codes are grouped by entry: five for the
// first, two for the second, two for the third.
void TestFunctionalSystemRegistry::validatesSystems()
{
    QList<FunctionalSystemDefinition> list(3);
    list[0].systemId = QStringLiteral("Binding");
    list[0].displayNameKey = QStringLiteral("b");
    list[0].relevantAnalyticalProperties = {QStringLiteral(" "), QStringLiteral("crunch"), QStringLiteral("bindingScore")};
    // "Leakage" is a relationship domain and passes; "LeakageRelease" is a system id and is
    // reported as an unknown domain.
    list[0].relevantRelationshipDomains = {QStringLiteral("Leakage"), QStringLiteral("LeakageRelease"), QString()};
    list[0].supportingSystems = {QStringLiteral("Binding")};
    list[1].systemId = QStringLiteral("Crunch");
    list[1].displayNameKey = QStringLiteral("c");
    list[1].schemaVersion = 2;
    // Repeats the first id and leaves the display name unset, which gives the last two codes.
    list[2].systemId = QStringLiteral("Binding");
    const FunctionalSystemValidationResult v =
        FunctionalSystemRegistry::validateSystems(list, {QStringLiteral("bindingScore")});
    QCOMPARE(codes(v), (QStringList{"empty_property_id", "unknown_property_id", "unknown_relationship_domain",
                                    "empty_relationship_domain", "self_cross_ref", "unknown_system_id",
                                    "invalid_schema", "duplicate_system_id", "missing_display_name"}));
    // Index 1 is the issue for "crunch"; "bindingScore" raises none because it is in the set
    // passed to the call.
    QCOMPARE(v.issues.at(1).message, QStringLiteral("Unknown analytical property: crunch"));
    QVERIFY(!v.valid);
}

// Eight codes are expected: four for the first rule, then two for each of the others. Only Binding
// is passed as an accepted system, so Structure counts as unknown here.
void TestFunctionalSystemRegistry::validatesRules()
{
    QList<FunctionalSystemRule> list(3);
    list[0].ruleId = QStringLiteral("r1");
    list[0].systemId = QStringLiteral("Binding");
    list[0].crossEffectType = CrossSystemEffectType::Restricts;
    // The targets are trimmed before comparison, so " Binding " is the rule's own system. The
    // empty target and "Crunch" give the next two codes, and the unset condition set is reported
    // ahead of all three.
    list[0].crossTargetSystemIds = {QStringLiteral(" Binding "), QString(), QStringLiteral("Crunch")};
    list[1].ruleId = QStringLiteral("r1");
    list[1].conditionSet = QStringLiteral("x");
    list[2].ruleId = QStringLiteral("r3");
    list[2].systemId = QStringLiteral("Structure");
    list[2].conditionSet = QStringLiteral("x");
    list[2].schemaVersion = 2;
    const FunctionalSystemValidationResult v = FunctionalSystemRegistry::validateRules(list, {QStringLiteral("Binding")});
    QCOMPARE(codes(v), (QStringList{"empty_condition_set", "circular_self_restrict", "empty_cross_target",
                                    "broken_cross_ref", "duplicate_rule_id", "empty_system_id", "unknown_system_id",
                                    "invalid_schema"}));
    QCOMPARE(v.issues.at(1).message, QStringLiteral("Rule Restricts its own systemId (source==target)"));
    // Index 3 is the broken reference to "Crunch"; the issue carries the id of the rule that names
    // it.
    QCOMPARE(v.issues.at(3).ruleId, QStringLiteral("r1"));
    // Without accepted ids any of the twelve is accepted.
    QVERIFY(!codes(FunctionalSystemRegistry::validateRules({list[2]}, {})).contains(QStringLiteral("unknown_system_id")));
}

// Supplies main() with a core application and no GUI. The moc include below is needed because the
// Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestFunctionalSystemRegistry)
#include "TestFunctionalSystemRegistry.moc"
