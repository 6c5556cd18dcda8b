/*
 * Checks that relationship and functional-system evidence held in a production record comes
 * through JSON intact. The tests fill record.frozen through ProductionKnowledgeEvidence, by direct
 * assignment or by hand-built JSON, pass it through writeProductionRecordJson and
 * readProductionRecordJson, and compare the results as JSON objects. Two of them use objects with
 * a higher schemaVersion and an unknown key, which must come out of a save just as they went in.
 * The tests share no state, so they can run in any order.
 */
#include "storage/ProductionKnowledgeEvidence.h"
#include "storage/ProductionLogFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

// Every call builds an equal value, so a test compares against a fresh call instead of keeping a
// copy. One interaction with one piece of evidence is enough to exercise both nested lists.
IngredientRelationshipSnapshot sampleRelationships()
{
    IngredientRelationshipSnapshot s;
    s.generatedAtUtc = QStringLiteral("2026-03-01T09:30:00Z");
    s.activeCount = 1;
    s.evaluatedRelationshipCount = 2;
    s.candidateRelationshipCount = 3;
    s.coverageSummary = QStringLiteral("Active 1 · Partial 0 · Conflict 0 · Experimental 0");
    s.confidenceSummary = QStringLiteral("Evaluated 2 of 3 packaged relationships");
    DetectedInteraction d;
    d.relationshipId = QStringLiteral("fishmeal_krill");
    d.matchedParticipants = {QStringLiteral("fishmeal"), QStringLiteral("krill_meal")};
    d.activationState = RelationshipActivationState::Active;
    d.coverage = RelationshipCoverage::Complete;
    d.confidence01 = 0.7;
    d.snapshotFields.insert(QStringLiteral("relationshipId"), d.relationshipId);
    RelationshipEvidence e;
    e.sourceType = EvidenceSourceType::ExpertPractice;
    e.publicationYear = 2021;
    d.evidence = {e};
    s.detectedInteractions = {d};
    return s;
}

} // namespace

class TestProductionKnowledgeEvidence : public QObject
{
    Q_OBJECT

private slots:
    void relationshipEvidenceRoundTrip();
    void newerRelationshipEvidenceIsWrittenBackUnchanged();
    void functionalSystemsRoundTrip();
    void failingFunctionalSystemsStayInTheFile();
};

void TestProductionKnowledgeEvidence::relationshipEvidenceRoundTrip()
{
    ProductionRecord record;
    // A record that was never given evidence yields the same JSON as a default snapshot, so
    // callers get an empty value rather than an error.
    QCOMPARE(ProductionKnowledgeEvidence::relationshipSnapshot(record.frozen).toJson(),
             IngredientRelationshipSnapshot().toJson());
    ProductionKnowledgeEvidence::setRelationshipSnapshot(record.frozen, sampleRelationships());
    QVERIFY(record.frozen.hasInteractionEvidence);

    const QJsonObject written = writeProductionRecordJson(record);
    // The stored object is the snapshot's own toJson form, directly under frozen, with no wrapper
    // around it.
    QCOMPARE(written.value(QLatin1String("frozen")).toObject().value(QLatin1String("interactionEvidence")).toObject(),
             sampleRelationships().toJson());
    const ProductionRecord back = readProductionRecordJson(written);
    const IngredientRelationshipSnapshot snapshot = ProductionKnowledgeEvidence::relationshipSnapshot(back.frozen);
    QCOMPARE(snapshot.toJson(), sampleRelationships().toJson());
    QCOMPARE(snapshot.detectedInteractions.first().evidence.first().publicationYear, 2021);
}

void TestProductionKnowledgeEvidence::newerRelationshipEvidenceIsWrittenBackUnchanged()
{
    // The changed object goes into the record directly, not through setRelationshipSnapshot, so
    // that futureField reaches the writer.
    QJsonObject newer = sampleRelationships().toJson();
    newer.insert(QLatin1String("schemaVersion"), 7);
    newer.insert(QLatin1String("futureField"), QJsonArray{1, 2});
    ProductionRecord record;
    record.frozen.hasInteractionEvidence = true;
    record.frozen.interactionEvidence = newer;
    const ProductionRecord back = readProductionRecordJson(writeProductionRecordJson(record));
    // The typed view reports version 7 as stored; reading it does not lower the number or empty
    // the snapshot.
    QCOMPARE(ProductionKnowledgeEvidence::relationshipSnapshot(back.frozen).schemaVersion, 7);
    QCOMPARE(writeProductionRecordJson(back).value(QLatin1String("frozen")).toObject()
                 .value(QLatin1String("interactionEvidence")).toObject(),
             newer);
}

void TestProductionKnowledgeEvidence::functionalSystemsRoundTrip()
{
    FunctionalSystemSnapshot snapshot;
    FunctionalSystemResult binding;
    binding.systemId = QStringLiteral("Binding");
    binding.state = FunctionalSystemState::Strong;
    snapshot.systems = {binding};
    ProductionRecord record;
    // An empty snapshot is refused: the setter returns false and the flag stays off. The same
    // record then accepts a snapshot with one system.
    QVERIFY(!ProductionKnowledgeEvidence::setFunctionalSystems(record.frozen, FunctionalSystemSnapshot()));
    QVERIFY(!record.frozen.hasFunctionalSystems);
    QVERIFY(ProductionKnowledgeEvidence::setFunctionalSystems(record.frozen, snapshot));
    const ProductionRecord back = readProductionRecordJson(writeProductionRecordJson(record));
    QVERIFY(back.frozen.hasFunctionalSystems);
    QCOMPARE(ProductionKnowledgeEvidence::functionalSystems(back.frozen).toJson(), snapshot.toJson());

    // A stored flag of false with a valid payload is set again by the repair.
    QJsonObject entry = writeProductionRecordJson(record);
    // QJsonObject is a value, so this is a copy. The changed copy has to be inserted into entry
    // again, or the stored flag would stay true.
    QJsonObject frozen = entry.value(QLatin1String("frozen")).toObject();
    frozen.insert(QLatin1String("hasFunctionalSystems"), false);
    entry.insert(QLatin1String("frozen"), frozen);
    QVERIFY(readProductionRecordJson(entry).frozen.hasFunctionalSystems);
}

void TestProductionKnowledgeEvidence::failingFunctionalSystemsStayInTheFile()
{
    // A snapshot of a newer version fails the check: the record holds no
    // functional systems, yet saving writes the stored object back unchanged.
    FunctionalSystemSnapshot newer;
    FunctionalSystemResult binding;
    binding.systemId = QStringLiteral("Binding");
    // The file holds two systems, yet the read below must give 0, so no part of a failed snapshot
    // gets through.
    newer.systems = {binding, binding};
    newer.schemaVersion = 2;
    QJsonObject stored = newer.toJson();
    stored.insert(QLatin1String("futureField"), 1);
    const QJsonObject entry{{QStringLiteral("frozen"),
                             QJsonObject{{QStringLiteral("hasFunctionalSystems"), true},
                                         {QStringLiteral("functionalSystems"), stored}}}};
    const ProductionRecord read = readProductionRecordJson(entry);
    QVERIFY(!read.frozen.hasFunctionalSystems);
    QCOMPARE(ProductionKnowledgeEvidence::functionalSystems(read.frozen).systems.size(), 0);
    const QJsonObject written = writeProductionRecordJson(read).value(QLatin1String("frozen")).toObject();
    QCOMPARE(written.value(QLatin1String("functionalSystems")).toObject(), stored);
    // The flag in the file stays true although the record's own flag is false.
    QCOMPARE(written.value(QLatin1String("hasFunctionalSystems")), QJsonValue(true));
}

QTEST_GUILESS_MAIN(TestProductionKnowledgeEvidence)
#include "TestProductionKnowledgeEvidence.moc"
