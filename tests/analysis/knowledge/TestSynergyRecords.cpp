/*
 * Tests the synergy records loader and its group index on small JSON texts. The loader tests write
 * a text to a fresh file in a temporary folder, load it into a loader of their own and inspect the
 * records, counters and errors. Later tests go one step further and pass ingredient references to
 * buildEntries, which turns active records into entries for the ingredients present. The group
 * index and the key helpers are also called directly, because record matching rests on how they
 * normalize names.
 */
#include "analysis/knowledge/SynergyGroupIndex.h"
#include "analysis/knowledge/SynergyRecordsLoader.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Returns the first record with this id, or null. The pointer refers to the loader's own list, so
// the loader must outlive it and not be loaded again meanwhile. For an id that occurs twice, loop
// over records() instead.
const IngredientSynergyRecord *findRecord(const SynergyRecordsLoader &db, const QString &id)
{
    for (const IngredientSynergyRecord &record : db.records()) {
        if (record.recordId == id)
            return &record;
    }
    return nullptr;
}

// Category and tags default to empty, which leaves the key as the reference's one means of
// matching.
SynergyIngredientRef ref(const QString &key, const QString &category = {}, const QStringList &tags = {})
{
    return SynergyIngredientRef{key, category, tags};
}

} // namespace

class TestSynergyRecords : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // Raised before use, so the files are synergies_1.json, synergies_2.json and so on, and a
    // later load in the same test cannot overwrite an earlier file.
    int m_fileCount = 0;

    QString writeFile(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("synergies_%1.json").arg(++m_fileCount));
        QFile file(path);
        // QVERIFY returns without a value and so cannot be used in a function that returns a path;
        // qFatal ends the run instead.
        if (!file.open(QIODevice::WriteOnly))
            qFatal("cannot write test file");
        // The file object closes on leaving the function, which flushes the content before the
        // caller opens the path.
        file.write(content);
        return path;
    }

    // A failed load only prints a warning and the loader is returned anyway, so the calling test
    // has to notice it through its own checks.
    SynergyRecordsLoader loaded(const QByteArray &content)
    {
        SynergyRecordsLoader db;
        if (!db.load(writeFile(content)))
            qWarning() << "load failed" << db.errors();
        return db;
    }

private slots:
    void normalizesKeys_data();
    void normalizesKeys();
    void groupIndexStoresAndResolves();
    void failedLoadsReportTheirCode_data();
    void failedLoadsReportTheirCode();
    void emptyObjectLoads();
    void validationClassifiesRecords();
    void duplicatePairsKeepTheFirstOfEachType();
    void legacyLayoutBuildsRecords();
    void recordsOrNullSwitchToLegacyLayout_data();
    void recordsOrNullSwitchToLegacyLayout();
    void entriesForDirectPair();
    void entriesThroughCategoryGroup();
    void entriesOrderAndDeduplication();
    void aliasParticipantMatchesOnlyItsOwnId();
    void pairCoverage();
};

// Together the rows fix the key rule: outer blanks are cut, letters are lowered, and spaces and
// dashes become underscores, while another inner character such as a tab stays.
void TestSynergyRecords::normalizesKeys_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    QTest::addRow("spaces and dash") << QStringLiteral(" Fish-Meal Mix ") << QStringLiteral("fish_meal_mix");
    QTest::addRow("underscore kept") << QStringLiteral("Krill_Meal") << QStringLiteral("krill_meal");
    QTest::addRow("upper and dash") << QStringLiteral("KRILL-MEAL") << QStringLiteral("krill_meal");
    // Blanks alone give an empty key, not three underscores, so trimming has to happen before
    // spaces are replaced.
    QTest::addRow("blank") << QStringLiteral("   ") << QString();
    QTest::addRow("tab inside stays") << QStringLiteral("a\tb") << QStringLiteral("a\tb");
}

void TestSynergyRecords::normalizesKeys()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(normalizeSynergyKey(text), expected);
}

// The steps build on one index, so their order matters: the block added later changes how the
// group from the first step resolves, and clear() comes at the end.
void TestSynergyRecords::groupIndexStoresAndResolves()
{
    SynergyGroupIndex index;
    // The group id and the ingredient ids are normalized as keys, while the category is trimmed
    // and put in upper case. Of the four ids two remain: both krill spellings become krill_meal,
    // the empty one is dropped, and the result is sorted.
    index.addGroup({QStringLiteral("Marine Proteins"), QStringLiteral(" fishmeal "),
                    {QStringLiteral("Krill Meal"), QStringLiteral("krill-meal"), QString(), QStringLiteral("Anchovy")}});
    const SynergyGroup group = index.group(QStringLiteral("marine_proteins"));
    QCOMPARE(group.id, QStringLiteral("marine_proteins"));
    QCOMPARE(group.matchPrimaryCategoryId, QStringLiteral("FISHMEAL"));
    QCOMPARE(group.matchIngredientIds, (QStringList{QStringLiteral("anchovy"), QStringLiteral("krill_meal")}));

    SynergyKeyResolution direct = index.resolve(QStringLiteral("Marine-Proteins"));
    QCOMPARE(direct.kind, SynergyResolutionKind::Group);
    QCOMPARE(direct.groupId, QStringLiteral("marine_proteins"));
    QCOMPARE(direct.resolutionRuleId, QStringLiteral("group.direct"));
    // A group resolution names the group and leaves its ingredients out, so a caller has to fetch
    // them through group().
    QVERIFY(direct.ingredientIds.isEmpty());

    // Alias and target are normalized too, so "Marine Proteins" reaches marine_proteins. The rule
    // id is handed back unchanged in the resolution.
    index.addGroupAlias(QStringLiteral("fish"), QStringLiteral("Marine Proteins"), QStringLiteral("rule.fish"));
    const SynergyKeyResolution alias = index.resolve(QStringLiteral("FISH"));
    QCOMPARE(alias.kind, SynergyResolutionKind::Group);
    QCOMPARE(alias.groupId, QStringLiteral("marine_proteins"));
    QCOMPARE(alias.resolutionRuleId, QStringLiteral("rule.fish"));

    // The blocked alias has the same key as the existing group and takes precedence over it.
    index.addBlockedAlias(QStringLiteral("marine proteins"), QStringLiteral("rule.blocked"));
    QCOMPARE(index.resolve(QStringLiteral("marine_proteins")).kind, SynergyResolutionKind::Blocked);

    // A key that is neither group nor alias resolves to itself as an ingredient id. The index does
    // not check whether such an ingredient exists.
    const SynergyKeyResolution exact = index.resolve(QStringLiteral(" Hemp Seed "));
    QCOMPARE(exact.kind, SynergyResolutionKind::Exact);
    QCOMPARE(exact.ingredientIds, QStringList{QStringLiteral("hemp_seed")});
    QCOMPARE(exact.resolutionRuleId, QStringLiteral("exact"));

    // A group with an empty id is stored under the empty key, yet a blank key still resolves to
    // Unresolved, so the blank check must come before the group lookup.
    index.addGroup({QString(), QString(), {}});
    QVERIFY(index.hasGroup(QStringLiteral("  ")));
    QCOMPARE(index.resolve(QStringLiteral("  ")).kind, SynergyResolutionKind::Unresolved);

    // An unknown group comes back as a group with an empty id, which is how a caller can tell it
    // was not found.
    QVERIFY(index.group(QStringLiteral("unknown")).id.isEmpty());
    index.clear();
    // "fish" was an alias a few steps above; resolving as a plain ingredient shows that clear()
    // drops aliases as well as groups.
    QCOMPARE(index.resolve(QStringLiteral("fish")).kind, SynergyResolutionKind::Exact);
}

void TestSynergyRecords::failedLoadsReportTheirCode_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<QString>("error");
    QTest::addRow("missing file") << QByteArray() << true << QStringLiteral("cannot_open_file");
    // Valid JSON, but the top level has to be an object. It is reported under the same code as
    // text that cannot be parsed.
    QTest::addRow("array") << QByteArray("[1, 2]") << false << QStringLiteral("invalid_json");
    QTest::addRow("truncated") << QByteArray("{\"records\": [") << false << QStringLiteral("invalid_json");
    // The brackets match, so it is the depth of 200 arrays inside the object that gets this text
    // refused.
    QTest::addRow("nested too deep") << "{\"records\":" + QByteArray(200, '[') + QByteArray(200, ']') + "}" << false
                                     << QStringLiteral("invalid_json");
}

void TestSynergyRecords::failedLoadsReportTheirCode()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, missing);
    QFETCH(QString, error);
    SynergyRecordsLoader db;
    // The missing case uses a path that is never written, so its empty content column plays no
    // part.
    const QString path = missing ? m_dir.filePath(QStringLiteral("absent.json")) : writeFile(content);
    QVERIFY(!db.load(path));
    QVERIFY(!db.isLoaded());
    // Compares the whole list: a failed load reports its one code and nothing else.
    QCOMPARE(db.errors(), QStringList{error});
    QVERIFY(db.records().isEmpty());
}

void TestSynergyRecords::emptyObjectLoads()
{
    // An object without records is a successful load with no records and the default schema
    // version 1, not an error.
    SynergyRecordsLoader db = loaded("{}");
    QVERIFY(db.isLoaded());
    QVERIFY(db.records().isEmpty());
    QCOMPARE(db.schemaVersion(), 1);
    QVERIFY(db.errors().isEmpty());

    // Versions that are no int (1e38 was cast unchecked) keep the default.
    for (const char *version : {"1e38", "-1e38", "2.5", "2147483648"}) {
        // The version is inserted without quotes so that it is read as a JSON number. 2147483648
        // is one more than a 32-bit int can hold; like the fraction, it falls back to 1 without
        // failing the load.
        const SynergyRecordsLoader odd = loaded(QByteArray("{\"schemaVersion\":") + version + "}");
        QVERIFY2(odd.isLoaded(), version);
        QVERIFY2(odd.schemaVersion() == 1, version);
    }
}

void TestSynergyRecords::validationClassifiesRecords()
{
    // The first record has the id that sorts last, so file order and sorted order differ. The
    // final two entries, an object without an id and a bare number, check that a malformed entry
    // is counted and does not stop the load.
    const QByteArray json = R"({
      "schemaVersion": 2,
      "groups": {"group.birdfood": {"matchIngredientIds": ["birdfood_red"]}},
      "aliases": {"fishy": {"status": "disabled", "resolutionRuleId": "r.d"},
                  "oily": {"status": "ambiguous", "resolutionRuleId": "r.a"}},
      "records": [
        {"recordId": "z_sorted_last", "participants": ["fishmeal", "krill_meal"], "explanationKey": "k"},
        {"recordId": "r1", "type": "Conflict", "participants": ["a", "b"], "explanationKey": "k"},
        {"recordId": "r1", "participants": ["c", "d"], "explanationKey": "k"},
        {"recordId": "  trimmed  ", "participants": ["e", "f"], "explanationKey": "k"},
        {"recordId": "self", "participants": ["Fish Meal", "fish-meal"], "explanationKey": "k"},
        {"recordId": "self_conflict", "type": "conflict", "participants": ["Fish Meal", "fish-meal"], "explanationKey": "k"},
        {"recordId": "too_many", "type": "conflict", "participants": ["too_many_binders"], "explanationKey": "k"},
        {"recordId": "single_conflict", "type": "conflict", "participants": ["fishmeal"], "explanationKey": "k"},
        {"recordId": "missing_group", "participants": ["group.marine", "fishmeal"], "explanationKey": "k"},
        {"recordId": "known_group", "participants": ["group.birdfood", "fishmeal"], "explanationKey": "k"},
        {"recordId": "blocked", "participants": ["fishy", "krill_meal"], "explanationKey": "k"},
        {"recordId": "no_key", "participants": ["g", "h"], "explanationKey": "  "},
        {"recordId": "off", "participants": ["i", "j"], "explanationKey": "k", "enabled": false},
        {"participants": ["x", "y"], "explanationKey": "k"},
        7
      ]})";
    SynergyRecordsLoader db = loaded(json);
    QVERIFY(db.isLoaded());
    QCOMPARE(db.schemaVersion(), 2);

    // records() is ordered by id whatever the order in the file, so nothing may rely on file
    // positions.
    QStringList order;
    for (const IngredientSynergyRecord &record : db.records())
        order << record.recordId;
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(order, sorted);

    struct Expect
    {
        const char *id;
        SynergyRecordStatus status;
    };
    // r1 is left out because its id occurs twice and findRecord would see just one of the two; a
    // separate loop below counts them. An undefined "group." name makes a record unresolved,
    // whereas other unknown names pass as ingredient ids.
    const Expect expectations[] = {
        {"z_sorted_last", SynergyRecordStatus::Active},   {"trimmed", SynergyRecordStatus::Active},
        {"self", SynergyRecordStatus::Invalid},           {"self_conflict", SynergyRecordStatus::Invalid},
        {"too_many", SynergyRecordStatus::Unresolved},    {"single_conflict", SynergyRecordStatus::Invalid},
        {"missing_group", SynergyRecordStatus::Unresolved}, {"known_group", SynergyRecordStatus::Active},
        {"blocked", SynergyRecordStatus::Unresolved},     {"no_key", SynergyRecordStatus::Invalid},
        {"off", SynergyRecordStatus::Disabled},
    };
    for (const Expect &e : expectations) {
        const IngredientSynergyRecord *record = findRecord(db, QLatin1String(e.id));
        // Must come before the status check, as it leaves the test when the record is null.
        QVERIFY2(record, e.id);
        QVERIFY2(record->status == e.status, e.id);
    }

    // "Conflict" with a capital C is a positive record; the second r1 is rejected.
    int r1Active = 0;
    int r1Invalid = 0;
    for (const IngredientSynergyRecord &record : db.records()) {
        if (record.recordId != QLatin1String("r1"))
            continue;
        if (record.status == SynergyRecordStatus::Active) {
            ++r1Active;
            QCOMPARE(record.type, SynergyRecordType::Positive);
        } else if (record.status == SynergyRecordStatus::Invalid) {
            ++r1Invalid;
        }
    }
    QCOMPARE(r1Active, 1);
    QCOMPARE(r1Invalid, 1);

    // The JSON does not switch this record off; being unresolved is enough to clear its enabled
    // flag.
    QVERIFY(!findRecord(db, QStringLiteral("too_many"))->enabled);
    QCOMPARE(findRecord(db, QStringLiteral("missing_group"))->unresolvedParticipants,
             QStringList{QStringLiteral("group.marine")});
    QVERIFY(db.unresolvedIds().contains(QStringLiteral("group.marine")));
    // No record uses "oily". It is listed because its alias is ambiguous, so this list covers
    // aliases as well as record participants.
    QVERIFY(db.unresolvedIds().contains(QStringLiteral("oily")));
    QVERIFY(db.unresolvedIds().contains(QStringLiteral("fishy")));

    // Errors follow file order, unlike the sorted records. A conflict paired with itself is
    // invalid without leaving an error, and the bare number 7 is reported as an empty record id.
    QCOMPARE(db.errors(), (QStringList{QStringLiteral("duplicate_record_id:r1"), QStringLiteral("self_pair:self"),
                                       QStringLiteral("empty_record_id"), QStringLiteral("empty_record_id")}));
    // The five counts add up to the 15 entries in the array: 4 positive, 0 conflict, 7 invalid, 1
    // disabled and 3 unresolved. The 7 include the second r1 and the two entries without an id.
    QCOMPARE(db.activePositiveCount(), 4);
    QCOMPARE(db.activeConflictCount(), 0);
    QCOMPARE(db.invalidCount(), 7);
    QCOMPARE(db.disabledCount(), 1);
    QCOMPARE(db.unresolvedCount(), 3);
    // Entries without an id raise the invalid count but are left out of the id list, so the two
    // can differ in size.
    QVERIFY(!db.invalidRecordIds().contains(QString()));
    QCOMPARE(db.disabledRecordIds(), QStringList{QStringLiteral("off")});
}

void TestSynergyRecords::duplicatePairsKeepTheFirstOfEachType()
{
    // p2 comes before p1 in the file but after it when sorted, so p2 staying active shows that
    // file order decides which duplicate wins. A pair is the same in either direction.
    const QByteArray json = R"({"records": [
        {"recordId": "p2", "participants": ["b", "a"], "explanationKey": "k"},
        {"recordId": "p1", "participants": ["a", "b"], "explanationKey": "k"},
        {"recordId": "c1", "type": "conflict", "participants": ["a", "b"], "explanationKey": "k"},
        {"recordId": "d0", "participants": ["x", "y"], "explanationKey": "k", "enabled": false},
        {"recordId": "d1", "participants": ["y", "x"], "explanationKey": "k"},
        {"recordId": "three", "participants": ["q", "p", "r"], "explanationKey": "k"},
        {"recordId": "three_b", "participants": ["p", "q"], "explanationKey": "k"}
    ]})";
    SynergyRecordsLoader db = loaded(json);
    QCOMPARE(findRecord(db, QStringLiteral("p2"))->status, SynergyRecordStatus::Active);
    const IngredientSynergyRecord *second = findRecord(db, QStringLiteral("p1"));
    QCOMPARE(second->status, SynergyRecordStatus::Disabled);
    QCOMPARE(second->disabledReason, QStringLiteral("duplicate_undirected_pair"));
    QVERIFY(!second->enabled);
    // The same pair may exist once as positive and once as conflict, because duplicates are
    // tracked per type.
    QCOMPARE(findRecord(db, QStringLiteral("c1"))->status, SynergyRecordStatus::Active);
    // d0 names this pair first but is disabled, and a disabled record does not claim its pair.
    QCOMPARE(findRecord(db, QStringLiteral("d1"))->status, SynergyRecordStatus::Active);
    // Three participants claim only the first two in sorted order (p, q).
    QCOMPARE(findRecord(db, QStringLiteral("three"))->participants,
             (QStringList{QStringLiteral("p"), QStringLiteral("q"), QStringLiteral("r")}));
    // "three" was written as q, p, r and sorted to p, q, r, so it holds the pair p and q that this
    // record asks for.
    QCOMPARE(findRecord(db, QStringLiteral("three_b"))->status, SynergyRecordStatus::Disabled);
    QVERIFY(db.errors().contains(QStringLiteral("duplicate_pair:p1")));
    QCOMPARE(db.activeConflictCount(), 1);
}

void TestSynergyRecords::legacyLayoutBuildsRecords()
{
    // Without a "records" array, an outer key and an inner key form a pair and the inner value is
    // its explanation key. A top-level entry that is not an object, such as "note", is skipped by
    // this layout.
    const QByteArray json = R"({
        "fishmeal": {"krill meal": "synergy.fishmeal_krill", "bad": 3},
        "note": "ignored",
        "conflicts": {"a+b": "conflict.key", "++": "x"}
    })";
    SynergyRecordsLoader db = loaded(json);
    const IngredientSynergyRecord *pair = findRecord(db, QStringLiteral("legacy.fishmeal.krill_meal"));
    QVERIFY(pair);
    QCOMPARE(pair->participants, (QStringList{QStringLiteral("fishmeal"), QStringLiteral("krill_meal")}));
    QCOMPARE(pair->status, SynergyRecordStatus::Active);
    QCOMPARE(pair->explanationKey, QStringLiteral("synergy.fishmeal_krill"));
    // A value that is not text still produces a record, marked invalid, so the bad entry stays
    // visible.
    QCOMPARE(findRecord(db, QStringLiteral("legacy.fishmeal.bad"))->status, SynergyRecordStatus::Invalid);
    const IngredientSynergyRecord *conflict = findRecord(db, QStringLiteral("legacy.conflict.a+b"));
    QVERIFY(conflict);
    QCOMPARE(conflict->type, SynergyRecordType::Conflict);
    // An old-style conflict is kept as a record but disabled, with a reason that says it needs the
    // structured form.
    QCOMPARE(conflict->status, SynergyRecordStatus::Disabled);
    QCOMPARE(conflict->disabledReason, QStringLiteral("legacy_conflict_requires_v2_structured_record"));
}

void TestSynergyRecords::recordsOrNullSwitchToLegacyLayout_data()
{
    QTest::addColumn<QByteArray>("records");
    // The structured layout needs "records" to be an array. With an object or null there, the file
    // is read as the old layout, which the hemp pair in the test proves.
    QTest::addRow("object") << QByteArray("{}");
    QTest::addRow("null") << QByteArray("null");
}

void TestSynergyRecords::recordsOrNullSwitchToLegacyLayout()
{
    QFETCH(QByteArray, records);
    SynergyRecordsLoader db =
        loaded("{\"records\": " + records + ", \"hemp\": {\"tiger nut\": \"k\"}}");
    QVERIFY(findRecord(db, QStringLiteral("legacy.hemp.tiger_nut")));
}

void TestSynergyRecords::entriesForDirectPair()
{
    SynergyRecordsLoader db = loaded(R"({"records": [
        {"recordId": "fk", "participants": ["fishmeal", "krill_meal"], "explanationKey": "synergy.fk"},
        {"recordId": "off", "participants": ["fishmeal", "salt"], "explanationKey": "k", "enabled": false}
    ]})");
    // A pair needs two ingredients, so a single reference gives no entry even though a record
    // names it.
    QVERIFY(db.buildEntries({ref(QStringLiteral("fishmeal"))}).isEmpty());

    // Keys arrive in reverse order and unnormalized, and the entry must still list sorted,
    // normalized ids. Salt meets fishmeal here as well, but that record is disabled and adds
    // nothing.
    const QList<SynergyIngredientRef> refs{ref(QStringLiteral("Krill Meal"), QStringLiteral("marine")),
                                           ref(QStringLiteral("fishmeal"), QString(), {QStringLiteral("protein")}),
                                           ref(QStringLiteral("salt"))};
    const QList<IngredientSynergyEntry> entries = db.buildEntries(refs);
    QCOMPARE(entries.size(), 1);
    const IngredientSynergyEntry &entry = entries.first();
    QCOMPARE(entry.recordId, QStringLiteral("fk"));
    QCOMPARE(entry.ingredientIds, (QStringList{QStringLiteral("fishmeal"), QStringLiteral("krill_meal")}));
    // The category is put in upper case, and fishmeal's empty category is left out rather than
    // added as a blank.
    QCOMPARE(entry.categoryIds, QStringList{QStringLiteral("MARINE")});
    QCOMPARE(entry.tags, QStringList{QStringLiteral("protein")});
    QCOMPARE(entry.explanationKey, QStringLiteral("synergy.fk"));
    QCOMPARE(entry.weight, 1000);
    QCOMPARE(entry.confidence.basis, 2);
    QVERIFY(!entry.confidence.hasValue);
    QCOMPARE(entry.confidence.label, QStringLiteral("data_record"));
    QCOMPARE(entry.confidence.origin, QStringLiteral("ingredient_synergy"));
    QVERIFY(entry.parameters.isEmpty() && entry.otherIds.isEmpty());
    QCOMPARE(entry.source, QStringLiteral("ingredient_synergies.json"));
    // buildEntries normalizes keys for its own matching and must leave the caller's references as
    // they were.
    QCOMPARE(refs.first().key, QStringLiteral("Krill Meal"));
}

void TestSynergyRecords::entriesThroughCategoryGroup()
{
    // The category here has a trailing blank and different letter case from the references below;
    // both sides are normalized to MARINE_PROTEIN before they are compared.
    SynergyRecordsLoader db = loaded(R"({
        "groups": {"marine": {"matchPrimaryCategoryId": "marine_protein "},
                   "listed": {"matchIngredientIds": ["hemp_seed"]}},
        "records": [
          {"recordId": "m", "participants": ["marine", "yeast_extract"], "explanationKey": "k"},
          {"recordId": "l", "participants": ["listed", "yeast_extract"], "explanationKey": "k"}
        ]})");
    const QList<SynergyIngredientRef> refs{ref(QStringLiteral("squid_meal"), QStringLiteral("Marine_Protein")),
                                           ref(QStringLiteral("yeast_extract")),
                                           ref(QStringLiteral("anchovy_meal"), QStringLiteral("Marine_Protein")),
                                           ref(QStringLiteral("hemp_oil"), QStringLiteral("LISTED"))};
    const QList<IngredientSynergyEntry> entries = db.buildEntries(refs);
    // Two ingredients fall into "marine", so record m gives two entries. Record l gives none:
    // hemp_oil has a category that equals the group's name, but the group lists just hemp_seed.
    QCOMPARE(entries.size(), 2);
    // The pairs are ordered by ingredient id, so anchovy_meal precedes squid_meal although squid
    // came first in the input. The weight falls by one from the first pair to the second, which
    // keeps that order visible.
    QCOMPARE(entries.at(0).ingredientIds, (QStringList{QStringLiteral("anchovy_meal"), QStringLiteral("yeast_extract")}));
    QCOMPARE(entries.at(0).weight, 1000);
    QCOMPARE(entries.at(0).categoryIds, QStringList{QStringLiteral("MARINE_PROTEIN")});
    QCOMPARE(entries.at(1).ingredientIds, (QStringList{QStringLiteral("squid_meal"), QStringLiteral("yeast_extract")}));
    QCOMPARE(entries.at(1).weight, 999);
}

void TestSynergyRecords::entriesOrderAndDeduplication()
{
    SynergyRecordsLoader db = loaded(R"({"records": [
        {"recordId": "a_conflict", "type": "conflict", "participants": ["oil", "whey"], "explanationKey": "c"},
        {"recordId": "b_positive", "participants": ["oil", "whey"], "explanationKey": "p"},
        {"recordId": "c_twice", "participants": ["oil", "hemp"], "explanationKey": "t"}
    ]})");
    const QList<IngredientSynergyEntry> entries =
        db.buildEntries({ref(QStringLiteral("whey")), ref(QStringLiteral("oil")), ref(QStringLiteral("hemp")),
                         ref(QStringLiteral("Hemp"))});
    QStringList ids;
    for (const IngredientSynergyEntry &entry : entries)
        ids << entry.recordId;
    // The conflict record was built first but positives come first; the second hemp copy shares the key.
    QCOMPARE(ids, (QStringList{QStringLiteral("b_positive"), QStringLiteral("c_twice"), QStringLiteral("a_conflict")}));
    QCOMPARE(entries.last().type, 1);
    // The conflict stands third in the list but keeps the full weight of 1000, so weight does not
    // follow from the final position.
    QCOMPARE(entries.last().weight, 1000);
}

// An alias used as a record participant is not expanded to its group. krill_meal belongs to the
// target group and still gives no entry; an ingredient whose key is literally "sea" does.
void TestSynergyRecords::aliasParticipantMatchesOnlyItsOwnId()
{
    SynergyRecordsLoader db = loaded(R"({
        "groups": {"marine": {"matchIngredientIds": ["krill_meal"]}},
        "aliases": {"sea": {"status": "group", "target": "marine", "resolutionRuleId": "r"}},
        "records": [{"recordId": "s", "participants": ["sea", "yeast"], "explanationKey": "k"}]})");
    QCOMPARE(db.buildEntries({ref(QStringLiteral("krill_meal")), ref(QStringLiteral("yeast"))}).size(), 0);
    QCOMPARE(db.buildEntries({ref(QStringLiteral("sea")), ref(QStringLiteral("yeast"))}).size(), 1);
}

void TestSynergyRecords::pairCoverage()
{
    IngredientSynergyEntry pair;
    pair.ingredientIds = {QStringLiteral("fishmeal"), QStringLiteral("krill_meal")};
    IngredientSynergyEntry single;
    single.ingredientIds = {QStringLiteral("semolina")};
    // Names are normalized and may come in either order; both functions must agree on that.
    QVERIFY(synergyEntriesCoverPair({pair}, QStringLiteral("Krill Meal"), QStringLiteral("fishmeal")));
    QVERIFY(SynergyRecordsLoader::entriesContainPair({pair}, QStringLiteral("fishmeal"), QStringLiteral("krill-meal")));
    // One ingredient is no pair with itself, even though the entry contains the id asked for
    // twice.
    QVERIFY(!synergyEntriesCoverPair({single}, QStringLiteral("semolina"), QStringLiteral("semolina")));
    QVERIFY(!synergyEntriesCoverPair({pair}, QStringLiteral("fishmeal"), QStringLiteral("semolina")));
    // The key lowers and sorts the two names, so both directions of a pair share one key.
    QCOMPARE(synergyPairKey(QStringLiteral("b"), QStringLiteral("A")), QStringLiteral("a|b"));
    // Drops the empty string and the repeated "b" but keeps "B", so this helper compares
    // case-sensitively, unlike the key functions. Four inputs give two results, with the capital
    // sorted first.
    QCOMPARE(sortedUniqueStrings({QStringLiteral("b"), QString(), QStringLiteral("B"), QStringLiteral("b")}),
             (QStringList{QStringLiteral("B"), QStringLiteral("b")}));
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSynergyRecords)
#include "TestSynergyRecords.moc"
