/*
 * Checks the shipped knowledge content in two ways: as raw JSON, which gives the ids and stored
 * digests, and through the two store singletons, which give the records as the product sees them.
 * Set-up reads the catalog and both JSON files into members that the tests then share. Most checks
 * gather faults in a list and report them together at the end. One test loads an edited technical
 * file into the shared store, so it must put the shipped one back, and the clean-up slot repeats
 * that in case the test stopped early.
 */
#include "analysis/functional/IngredientFunctionalKnowledgePlainStore.h"
#include "analysis/functional/IngredientFunctionalKnowledgeStore.h"
#include "catalog/ClassifiedCatalogCsv.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Read directly for the raw records and also loaded again into the store to undo the edit test.
const QString kTechnicalResource = QStringLiteral(":/data/ingredient_functional_knowledge.json");
const QString kPlainResource = QStringLiteral(":/data/ingredient_functional_knowledge_plain.json");
// The six units a plain record must carry. everyPlainTextIsCurrent looks up these exact keys, and
// the minimum in storedDigestsMatchThisProgram counts on there being six.
const QStringList kUnitKeys{QStringLiteral("whatIsIt"),      QStringLiteral("whyUseIt"),
                            QStringLiteral("inTheDough"),    QStringLiteral("duringCooking"),
                            QStringLiteral("finishedBait"),  QStringLiteral("watchOut")};

// A file that can't be opened and a text that doesn't parse both give an empty object, with no
// error of their own. initTestCase therefore checks that the records are not empty; without that,
// the loops over them would pass without testing anything.
QJsonObject readJson(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(f.readAll()).object();
}

/** Every text path a technical record shows, in the order the technical view shows them. */
QStringList textPaths(const QJsonObject &record)
{
    // Fixed sections are listed whether or not the record holds them, while array entries follow
    // the real sizes. A record with two primary functions, one mechanism, no limitations and no
    // comparisons gives 1 + 2 + 1 + 4 = 8 paths.
    QStringList paths{QStringLiteral("identity.shortDefinition")};
    for (qsizetype i = 0; i < record.value(QStringLiteral("primaryFunctions")).toArray().size(); ++i)
        paths << QStringLiteral("primaryFunctions[%1]").arg(i);
    for (qsizetype i = 0; i < record.value(QStringLiteral("mechanisms")).toArray().size(); ++i)
        paths << QStringLiteral("mechanisms[%1].summary").arg(i);
    for (const char *section : {"practicalUses", "doughEffects", "cookingEffects", "finishedBaitEffects"})
        paths << QLatin1String(section) + QStringLiteral(".summary");
    // Limitations come as an object with a summary or as an array of strings. toArray() on an
    // object is empty, so at most one of the two branches below adds paths.
    const QJsonValue limitations = record.value(QStringLiteral("limitations"));
    if (limitations.isObject())
        paths << QStringLiteral("limitations.summary");
    for (qsizetype i = 0; i < limitations.toArray().size(); ++i)
        paths << QStringLiteral("limitations[%1]").arg(i);
    // Both paths are added for each comparison, even when it has just one of the two texts.
    for (qsizetype i = 0; i < record.value(QStringLiteral("comparisons")).toArray().size(); ++i)
        paths << QStringLiteral("comparisons[%1].summary").arg(i) << QStringLiteral("comparisons[%1].note").arg(i);
    return paths;
}

} // namespace

// The built-in functional knowledge as shipped, read through the product's stores against the
// built-in catalog: one technical and one current plain record for every catalog ingredient but
// the deferred ones, valid link tokens and comparison targets, and plain texts that go stale
// exactly when a technical text they were written from changes.
class TestFunctionalKnowledgeContent : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyCatalogIngredientHasBothRecords();
    void everyPlainTextIsCurrent();
    void linkTokensNameCatalogIngredients();
    void comparisonsNameCatalogIngredients();
    void storedDigestsMatchThisProgram_data();
    void storedDigestsMatchThisProgram();
    // Qt Test runs slots in the order they are declared. This one swaps the content of the shared
    // store, so it stands after the tests that read the shipped content.
    void editingOneTechnicalTextStalesExactlyItsDependents();
    void cleanupTestCase();

private:
    // Kept out of the private slots, since Qt Test would otherwise run it as a test.
    void reloadShippedKnowledge();

    // Includes the deferred ingredients, so a link or comparison may point to one even though it
    // has no record.
    QSet<QString> m_catalogIds;
    // Catalog order without the deferred ids. As a list it would keep a repeated id, which the
    // count checks would then show.
    QStringList m_expectedIds;
    // The records object of the shipped file, keyed by ingredient id. The edit test works on a
    // fresh read, so this stays as shipped.
    QJsonObject m_technical;
    QJsonObject m_plain;
};

// The catalog is needed here just for its ids, so it is a local. The stores are loaded last and
// stay loaded for the whole run.
void TestFunctionalKnowledgeContent::initTestCase()
{
    IngredientCatalog catalog;
    QVERIFY(importClassifiedCatalogCsv(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), &catalog));
    for (const Ingredient &ing : catalog)
        m_catalogIds.insert(ing.id);
    const QStringList deferred = IngredientFunctionalKnowledgeStore::deferredIngredientIds();
    // A deferred id that is not in the catalog would exclude nothing, and the expected count would
    // be off without saying why.
    for (const QString &id : deferred)
        QVERIFY2(m_catalogIds.contains(id), qPrintable(id));
    for (const Ingredient &ing : catalog) {
        if (!deferred.contains(ing.id))
            m_expectedIds << ing.id;
    }
    m_technical = readJson(kTechnicalResource).value(QStringLiteral("records")).toObject();
    m_plain = readJson(kPlainResource).value(QStringLiteral("records")).toObject();
    QVERIFY(!m_technical.isEmpty());
    QVERIFY(!m_plain.isEmpty());
    QVERIFY(IngredientFunctionalKnowledgeStore::instance().ensureLoaded());
    QVERIFY(IngredientFunctionalKnowledgePlainStore::instance().ensureLoaded());
}

// Two steps together prove an exact match: each expected id is found, and the number of records
// equals the number of ids. With distinct ids, a record for an unknown ingredient would raise the
// count to 517 and fail, though nothing is missing.
void TestFunctionalKnowledgeContent::everyCatalogIngredientHasBothRecords()
{
    // The built-in catalog has 518 ingredients, two of them deferred.
    QCOMPARE(m_expectedIds.size(), 516);
    const IngredientFunctionalKnowledgeStore &technical = IngredientFunctionalKnowledgeStore::instance();
    const IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    // Collected first, so that one run names the whole gap instead of its first id.
    QStringList missing;
    for (const QString &id : std::as_const(m_expectedIds)) {
        if (!technical.contains(id))
            missing << id + QStringLiteral(" (technical)");
        if (!plain.contains(id))
            missing << id + QStringLiteral(" (plain)");
    }
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("%1 missing: ").arg(missing.size()) + missing.join(", ")));
    QCOMPARE(technical.recordCount(), m_expectedIds.size());
    // Counted in the raw JSON, whereas the technical count comes from the store.
    QCOMPARE(m_plain.size(), m_expectedIds.size());
    for (const QString &id : IngredientFunctionalKnowledgeStore::deferredIngredientIds()) {
        QVERIFY2(!technical.contains(id), qPrintable(id));
        QVERIFY2(!plain.contains(id), qPrintable(id));
    }
}

// Walks the ids of the raw file but reads the records from the store, because the stale flags are
// set there by comparing digests with the loaded technical records.
void TestFunctionalKnowledgeContent::everyPlainTextIsCurrent()
{
    const IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    QStringList faults;
    for (auto it = m_plain.constBegin(); it != m_plain.constEnd(); ++it) {
        const QString &id = it.key();
        if (!plain.hasUsableText(id))
            faults << id + QStringLiteral(": no usable text");
        const PlainKnowledgeRecord record = plain.record(id);
        // An absent unit and a blank one are both reported as missing; staleness is looked at only
        // for a unit that has text, so a unit gives at most one fault.
        for (const QString &key : kUnitKeys) {
            const auto unit = record.units.constFind(key);
            if (unit == record.units.cend() || unit->text.trimmed().isEmpty())
                faults << id + QLatin1Char(' ') + key + QStringLiteral(": missing");
            else if (unit->stale)
                faults << id + QLatin1Char(' ') + key + QStringLiteral(": stale");
        }
        if (record.comparedWith.isEmpty())
            faults << id + QStringLiteral(": no comparison");
        for (const PlainKnowledgeComparison &c : record.comparedWith) {
            if (c.stale)
                faults << id + QStringLiteral(" comparison with ") + c.otherIngredientId + QStringLiteral(": stale");
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

// Two separate checks run on each text. The store's validator judges how the tokens are formed,
// and the catalog lookup judges whether the id exists, which a well-formed token doesn't prove.
void TestFunctionalKnowledgeContent::linkTokensNameCatalogIngredients()
{
    // Group 1 is the token type and group 2 the id: {{ingredient:acid_casein}} captures
    // "ingredient" and "acid_casein". A token with a space in the id does not match, so it gets no
    // lookup and is left to the validator.
    static const QRegularExpression token(QStringLiteral("\\{\\{([a-zA-Z0-9_]+):([a-zA-Z0-9_]+)\\}\\}"));
    QStringList faults;
    int texts = 0;
    // Counts the text before looking at it, so texts without tokens count too. The total is used
    // at the end to show that the walk reached the content.
    const auto check = [&](const QString &where, const QString &text) {
        ++texts;
        const QStringList problems = IngredientFunctionalKnowledgeStore::validateLinkTokens(text);
        if (!problems.isEmpty())
            faults << where + QStringLiteral(": ") + problems.join(", ");
        for (auto m = token.globalMatch(text); m.hasNext();) {
            const QString id = m.next().captured(2);
            // The type is not looked at: whatever a token calls itself, its id has to be a catalog
            // id.
            if (!m_catalogIds.contains(id))
                faults << where + QStringLiteral(": names ") + id;
        }
    };
    for (auto it = m_technical.constBegin(); it != m_technical.constEnd(); ++it) {
        const QJsonObject record = it.value().toObject();
        // Paths are resolved with the plain store's own function, so a text is found here in the
        // same way as for the digests.
        for (const QString &path : textPaths(record))
            check(it.key() + QLatin1Char(' ') + path, IngredientFunctionalKnowledgePlainStore::technicalTextAtPath(record, path));
    }
    for (auto it = m_plain.constBegin(); it != m_plain.constEnd(); ++it) {
        const PlainKnowledgeRecord record = IngredientFunctionalKnowledgePlainStore::instance().record(it.key());
        for (auto unit = record.units.cbegin(); unit != record.units.cend(); ++unit)
            check(it.key() + QLatin1Char(' ') + unit.key(), unit->text);
        for (const PlainKnowledgeComparison &c : record.comparedWith)
            check(it.key() + QStringLiteral(" comparedWith ") + c.otherIngredientId, c.text);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // Keeps the test from passing on nothing. With 516 technical records, more than 5160 texts
    // must have been checked across both files.
    QVERIFY(texts > m_technical.size() * 10);
}

// Gathers targets from both files under one rule: the id must exist in the catalog and must not be
// the record's own.
void TestFunctionalKnowledgeContent::comparisonsNameCatalogIngredients()
{
    QStringList faults;
    int targets = 0;
    for (auto it = m_technical.constBegin(); it != m_technical.constEnd(); ++it) {
        for (const QJsonValue &v : it.value().toObject().value(QStringLiteral("comparisons")).toArray()) {
            const QJsonObject c = v.toObject();
            QStringList ids;
            // The other id may be null or absent when a comparison is about a group; the related
            // ids then carry the targets.
            if (c.value(QStringLiteral("otherIngredientId")).isString())
                ids << c.value(QStringLiteral("otherIngredientId")).toString();
            for (const QJsonValue &related : c.value(QStringLiteral("relatedIds")).toArray())
                ids << related.toString();
            for (const QString &id : std::as_const(ids)) {
                ++targets;
                if (!m_catalogIds.contains(id) || id == it.key())
                    faults << it.key() + QStringLiteral(" compares with ") + id;
            }
        }
    }
    for (auto it = m_plain.constBegin(); it != m_plain.constEnd(); ++it) {
        for (const PlainKnowledgeComparison &c : IngredientFunctionalKnowledgePlainStore::instance().record(it.key()).comparedWith) {
            // A general plain comparison names no other ingredient. It is skipped before the
            // count, so it neither fails nor helps to reach the minimum.
            if (c.otherIngredientId.isEmpty())
                continue;
            ++targets;
            if (!m_catalogIds.contains(c.otherIngredientId) || c.otherIngredientId == it.key())
                faults << it.key() + QStringLiteral(" (plain) compares with ") + c.otherIngredientId;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // A minimum for the sum over both files, not for each record: one record with three targets
    // makes up for two with none.
    QVERIFY(targets >= m_technical.size());
}

void TestFunctionalKnowledgeContent::storedDigestsMatchThisProgram_data()
{
    // The column name has to equal the name in QFETCH. Each row is named after its id, so a
    // failure shows the ingredient at once.
    QTest::addColumn<QString>("id");
    // A marine meal with a group of its own, the egg binder with two comparisons, a seed record
    // whose paths are stored unsorted, and an ingredient from the additive content.
    for (const char *id : {"fishmeal", "whole_egg_powder", "acid_casein", "glycerin"})
        QTest::addRow("%s", id) << QString::fromLatin1(id);
}

// Recomputes each digest from the technical record in the store and the paths listed beside the
// text, then compares it with the stored one. The store must hold the shipped content for this,
// which is why it runs before the edit test.
void TestFunctionalKnowledgeContent::storedDigestsMatchThisProgram()
{
    QFETCH(QString, id);
    if (!m_plain.contains(id))
        QSKIP("this ingredient's content is not part of this build yet");
    // The digests in the file were written by tools/gen_functional_knowledge.py; the stale flags
    // alone would not show which side is wrong, so compare them one by one.
    const QJsonObject technical = IngredientFunctionalKnowledgeStore::instance().record(id);
    const QJsonObject plain = m_plain.value(id).toObject();
    int compared = 0;
    // QVERIFY2 returns from the lambda and not from the test, so after a mismatch the remaining
    // entries are still compared. The counter goes up only for a match.
    const auto compare = [&](const QString &where, const QJsonObject &entry) {
        // Passed on in the order stored. Sorting them here would hide a difference in how the
        // script and the program treat the order.
        QStringList paths;
        for (const QJsonValue &p : entry.value(QStringLiteral("sourcePaths")).toArray())
            paths << p.toString();
        const QString stored = entry.value(QStringLiteral("sourceSha256")).toString();
        const QString computed = IngredientFunctionalKnowledgePlainStore::sourceDigest(technical, paths);
        QVERIFY2(computed == stored, qPrintable(where + QStringLiteral(": script ") + stored + QStringLiteral(", program ") + computed));
        ++compared;
    };
    const QJsonObject units = plain.value(QStringLiteral("units")).toObject();
    for (auto it = units.constBegin(); it != units.constEnd(); ++it)
        compare(it.key(), it.value().toObject());
    const QJsonArray comparisons = plain.value(QStringLiteral("comparedWith")).toArray();
    for (qsizetype i = 0; i < comparisons.size(); ++i)
        compare(QStringLiteral("comparedWith[%1]").arg(i), comparisons.at(i).toObject());
    // Six units and at least one comparison make seven. A record with two comparisons reaches
    // eight.
    QVERIFY(compared >= 7);
}

// Changes one sentence in a copy of the technical file, loads the copy and has the flags worked
// out again. Stale flags must then appear on the units written from that sentence and nowhere
// else, so both a missed and a surplus flag count as wrong.
void TestFunctionalKnowledgeContent::editingOneTechnicalTextStalesExactlyItsDependents()
{
    const QString editedId = QStringLiteral("fishmeal");
    const QString editedPath = QStringLiteral("doughEffects.summary");
    if (!m_technical.contains(editedId))
        QSKIP("fishmeal has no record in this build");

    // QJsonObject::value() returns copies, so changing the section alters nothing above it.
    // Section, record, records and document have to be put back one inside the other, from the
    // innermost out.
    QJsonObject doc = readJson(kTechnicalResource);
    QJsonObject records = doc.value(QStringLiteral("records")).toObject();
    QJsonObject record = records.value(editedId).toObject();
    QJsonObject section = record.value(QStringLiteral("doughEffects")).toObject();
    section.insert(QStringLiteral("summary"), section.value(QStringLiteral("summary")).toString() + QStringLiteral(" Edited."));
    record.insert(QStringLiteral("doughEffects"), section);
    records.insert(editedId, record);
    doc.insert(QStringLiteral("records"), records);

    // The directory and its file are deleted when the test returns, so the store has to be
    // switched back to the resource before later use.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("edited.json"));
    QFile out(copy);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(QJsonDocument(doc).toJson());
    // Closing writes out buffered data; without it, the store could read a file that is cut short.
    out.close();

    IngredientFunctionalKnowledgeStore &technical = IngredientFunctionalKnowledgeStore::instance();
    IngredientFunctionalKnowledgePlainStore &plain = IngredientFunctionalKnowledgePlainStore::instance();
    // From here the shared store holds the edited text. The flags don't follow by themselves in
    // this test, so markStaleUnits() has to run after the load.
    QVERIFY(technical.load(copy));
    plain.markStaleUnits();

    QStringList wrong;
    int staleUnits = 0;
    for (auto it = m_plain.constBegin(); it != m_plain.constEnd(); ++it) {
        const PlainKnowledgeRecord r = plain.record(it.key());
        for (auto unit = r.units.cbegin(); unit != r.units.cend(); ++unit) {
            // Both parts are needed: other ingredients have units written from a path of the same
            // name, but their text did not change and must stay current.
            const bool dependent = it.key() == editedId && unit->sourcePaths.contains(editedPath);
            staleUnits += unit->stale ? 1 : 0;
            if (unit->stale != dependent)
                wrong << it.key() + QLatin1Char(' ') + unit.key() + (unit->stale ? QStringLiteral(" stale") : QStringLiteral(" current"));
        }
        // No comparison may turn stale, not even one of the edited ingredient, which means none of
        // them is expected to list the edited path as a source.
        for (const PlainKnowledgeComparison &c : r.comparedWith) {
            if (c.stale)
                wrong << it.key() + QStringLiteral(" comparison stale");
        }
    }
    // Done before the checks, because a failing QVERIFY2 returns at once and would leave the
    // edited content in the store.
    reloadShippedKnowledge();
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    // If no unit used the edited path, none would be expected to be stale and the list of wrong
    // ones would be empty. This keeps that case from passing.
    QVERIFY2(staleUnits >= 1, "no plain unit is written from the edited text");
    QVERIFY(plain.hasUsableText(editedId));
}

// Runs after the last test even when one failed, which covers an exit from the edit test before
// its own reload.
void TestFunctionalKnowledgeContent::cleanupTestCase()
{
    reloadShippedKnowledge();
}

// The order matters: flags come from comparing plain digests with the technical records, so the
// shipped records must be in place first. A failed load returns from this helper alone, and the
// caller carries on.
void TestFunctionalKnowledgeContent::reloadShippedKnowledge()
{
    QVERIFY(IngredientFunctionalKnowledgeStore::instance().load(kTechnicalResource));
    IngredientFunctionalKnowledgePlainStore::instance().markStaleUnits();
}

QTEST_GUILESS_MAIN(TestFunctionalKnowledgeContent)
#include "TestFunctionalKnowledgeContent.moc"
