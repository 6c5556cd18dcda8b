#include "storage/ProductionKnowledgeEvidence.h"
#include "storage/ProductionLogFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QtTest>

namespace {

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
};

void TestProductionKnowledgeEvidence::relationshipEvidenceRoundTrip()
{
    ProductionRecord record;
    QCOMPARE(ProductionKnowledgeEvidence::relationshipSnapshot(record.frozen).toJson(),
             IngredientRelationshipSnapshot().toJson());
    ProductionKnowledgeEvidence::setRelationshipSnapshot(record.frozen, sampleRelationships());
    QVERIFY(record.frozen.hasInteractionEvidence);

    const QJsonObject written = writeProductionRecordJson(record);
    QCOMPARE(written.value(QLatin1String("frozen")).toObject().value(QLatin1String("interactionEvidence")).toObject(),
             sampleRelationships().toJson());
    const ProductionRecord back = readProductionRecordJson(written);
    const IngredientRelationshipSnapshot snapshot = ProductionKnowledgeEvidence::relationshipSnapshot(back.frozen);
    QCOMPARE(snapshot.toJson(), sampleRelationships().toJson());
    QCOMPARE(snapshot.detectedInteractions.first().evidence.first().publicationYear, 2021);
}

void TestProductionKnowledgeEvidence::newerRelationshipEvidenceIsWrittenBackUnchanged()
{
    QJsonObject newer = sampleRelationships().toJson();
    newer.insert(QLatin1String("schemaVersion"), 7);
    newer.insert(QLatin1String("futureField"), QJsonArray{1, 2});
    ProductionRecord record;
    record.frozen.hasInteractionEvidence = true;
    record.frozen.interactionEvidence = newer;
    const ProductionRecord back = readProductionRecordJson(writeProductionRecordJson(record));
    QCOMPARE(ProductionKnowledgeEvidence::relationshipSnapshot(back.frozen).schemaVersion, 7);
    QCOMPARE(writeProductionRecordJson(back).value(QLatin1String("frozen")).toObject()
                 .value(QLatin1String("interactionEvidence")).toObject(),
             newer);
}

QTEST_GUILESS_MAIN(TestProductionKnowledgeEvidence)
#include "TestProductionKnowledgeEvidence.moc"
