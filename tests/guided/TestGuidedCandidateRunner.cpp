#include "guided/GuidedCandidateRunner.h"
#include "support/BuiltInKnowledge.h"

#include <QSignalSpy>
#include <QTest>

/*
 * The candidate engine off the GUI thread: the result arrives through the
 * event loop and equals the direct computation, a repeated request is
 * answered from memory, and a result that is stale when it arrives (the
 * state moved on meanwhile) is dropped in favour of the newer state.
 */
class TestGuidedCandidateRunner : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resultArrivesAndIsRemembered();
    void staleResultIsDropped();

private:
    GuidedBuilderContext context(const QString &primary, quint64 signature) const
    {
        return guidedBuilderContextFromSelections(0, QStringLiteral("boilie_marine_fishmeal_feeding"),
                                                  QStringLiteral("Feeding boilie"), primary, QStringLiteral("None"),
                                                  QStringLiteral("Not considered"), primary,
                                                  0, QStringLiteral("prefer_owned"), signature);
    }

    IngredientCatalog m_catalog;
    const QDateTime m_now = QDateTime(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
};

void TestGuidedCandidateRunner::initTestCase()
{
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void TestGuidedCandidateRunner::resultArrivesAndIsRemembered()
{
    GuidedCandidateRunner runner;
    QSignalSpy ready(&runner, &GuidedCandidateRunner::resultReady);
    const GuidedBuilderContext wanted = context(QStringLiteral("Balanced"), 1);
    QVERIFY(!runner.resultFor(wanted, m_catalog, {}, m_now));
    QVERIFY(runner.isRunning());
    QVERIFY(ready.wait(30000));
    QCOMPARE(ready.count(), 1);
    const std::shared_ptr<const GuidedCandidateResult> result = runner.resultFor(wanted, m_catalog, {}, m_now);
    QVERIFY(result);
    QCOMPARE(result->contextFingerprint, wanted.fingerprint());
    const GuidedCandidateResult direct = GuidedCandidateEngine::computeCandidates(wanted, m_catalog, {}, m_now);
    QCOMPARE(result->candidates.size(), direct.candidates.size());
    QVERIFY(!direct.candidates.isEmpty());
    QCOMPARE(result->candidates.first().catalogIndex, direct.candidates.first().catalogIndex);
    QCOMPARE(runner.startedCount(), 1);
    // Another availability signature is another state: computed anew.
    QVERIFY(!runner.resultFor(context(QStringLiteral("Balanced"), 2), m_catalog, {}, m_now));
    QCOMPARE(runner.startedCount(), 2);
}

void TestGuidedCandidateRunner::staleResultIsDropped()
{
    GuidedCandidateRunner runner;
    QSignalSpy ready(&runner, &GuidedCandidateRunner::resultReady);
    const GuidedBuilderContext first = context(QStringLiteral("Balanced"), 7);
    const GuidedBuilderContext middle = context(QStringLiteral("High attraction"), 7);
    const GuidedBuilderContext last = context(QStringLiteral("Balanced"), 8);
    QVERIFY(!runner.resultFor(first, m_catalog, {}, m_now));
    // Two newer states while the first runs: only the newest is computed next.
    QVERIFY(!runner.resultFor(middle, m_catalog, {}, m_now));
    QVERIFY(!runner.resultFor(last, m_catalog, {}, m_now));
    QVERIFY(ready.wait(30000));
    QTRY_VERIFY_WITH_TIMEOUT(!runner.isRunning(), 30000);
    QCOMPARE(ready.count(), 1);
    QCOMPARE(runner.droppedCount(), 1);
    QCOMPARE(runner.startedCount(), 2);
    const std::shared_ptr<const GuidedCandidateResult> result = runner.resultFor(last, m_catalog, {}, m_now);
    QVERIFY(result);
    QCOMPARE(result->contextFingerprint, last.fingerprint());
    // The first state's result was never kept.
    QVERIFY(!runner.resultFor(first, m_catalog, {}, m_now));
}

QTEST_GUILESS_MAIN(TestGuidedCandidateRunner)
#include "TestGuidedCandidateRunner.moc"
