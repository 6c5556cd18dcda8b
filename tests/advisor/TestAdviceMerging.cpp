// The background jobs' results replace the pending notes and items of their
// rules; the advice is re-sorted while a job is outstanding and cut to three
// once both have been merged, whatever the order.
#include "advisor/AdviceMerging.h"
#include "advisor/AdviceOrdering.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

namespace {

// The title repeats the key because these tests identify items by key. The priority is "Medium"
// unless given, so an item marked "High" stands out when the list is cut.
RecipeImprovementItem item(const QString &ruleKey, const QString &priority = QStringLiteral("Medium"))
{
    RecipeImprovementItem i;
    i.ruleKey = ruleKey;
    i.title = ruleKey;
    i.priorityText = priority;
    return i;
}

AdviceEvaluationNote note(const QString &ruleKey, const QString &status)
{
    AdviceEvaluationNote n;
    n.ruleKey = ruleKey;
    n.status = status;
    n.message = QStringLiteral("Checking improvement options…");
    return n;
}

/** The synchronous pass of a recipe whose binding and solubility/hardness rules were deferred. */
RecipeImprovementAdvice pendingAdvice()
{
    RecipeImprovementAdvice a;
    a.valid = true;
    a.bindingPending = true;
    a.solHardPending = true;
    a.items = {item("improve.low_digestibility"), item("improve.low_protein")};
    // One note belongs to the binding job and two to the solubility and hardness job, so a merge
    // of one job can be seen to leave the other's notes alone.
    a.evaluationNotes = {note("improve.low_binding", "EvaluationPending"), note("improve.too_hard", "EvaluationPending"),
                         note("improve.high_solubility", "EvaluationPending")};
    return a;
}

BindingAdviceAsyncResult bindingResult(AdviceJobStatus status)
{
    BindingAdviceAsyncResult r;
    r.status = status;
    return r;
}

// Keeps the list order, so a comparison checks the sorting as well as the contents.
QStringList keysOf(const QList<RecipeImprovementItem> &items)
{
    QStringList keys;
    for (const RecipeImprovementItem &i : items)
        keys.append(i.ruleKey);
    return keys;
}

// Joins key and status into one string such as "improve.too_hard:B", which lets a single
// comparison cover presence, order and status.
QStringList notesOf(const RecipeImprovementAdvice &a)
{
    QStringList out;
    for (const AdviceEvaluationNote &n : a.evaluationNotes)
        out.append(n.ruleKey + QLatin1Char(':') + n.status);
    return out;
}

} // namespace

class TestAdviceMerging : public QObject
{
    Q_OBJECT
private slots:
    void bindingMerge_data()
    {
        // The number is cast to the job status: 0 is completed, 1 cancelled, 2 failed.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("hasItem");
        QTest::addColumn<QString>("noteStatus");
        QTest::addColumn<QStringList>("bindingItems");
        QTest::addColumn<QStringList>("bindingNotes");
        QTest::addColumn<QString>("message");

        QTest::addRow("completed with item") << 0 << true << "" << QStringList{"improve.low_binding"} << QStringList{}
                                             << "";
        QTest::addRow("completed, no candidate") << 0 << false << "NoCandidate" << QStringList{}
                                                 << QStringList{"improve.low_binding:NoCandidate"} << "no binder";
        // A failed job gets a fixed status and message; the message the result brought along must
        // not show.
        QTest::addRow("failed") << 2 << false << "" << QStringList{}
                                << QStringList{"improve.low_binding:SimulationUnavailable"}
                                << "Binding improvement options could not be evaluated for this recipe.";
        // The result claims to have an item, but a cancelled job's item is not used. Its pending
        // note goes as well, so nothing keeps announcing a check that has ended.
        QTest::addRow("cancelled") << 1 << true << "" << QStringList{} << QStringList{} << "";
    }

    void bindingMerge()
    {
        QFETCH(int, status);
        QFETCH(bool, hasItem);
        QFETCH(QString, noteStatus);
        QFETCH(QStringList, bindingItems);
        QFETCH(QStringList, bindingNotes);
        QFETCH(QString, message);

        RecipeImprovementAdvice advice = pendingAdvice();
        // Starts as not valid so that the last check can tell whether the merge itself set the
        // flag.
        advice.valid = false;
        advice.items.append(item("improve.low_binding")); // an older binding item goes too
        BindingAdviceAsyncResult result = bindingResult(AdviceJobStatus(status));
        result.hasItem = hasItem;
        result.item = item("improve.low_binding", "High");
        result.noteStatus = noteStatus;
        // Set for every row, though only the row without a candidate may show it.
        result.noteMessage = QStringLiteral("no binder");
        applyBindingAdviceResult(&advice, result);

        // The pending flag drops for each outcome, failure and cancellation included; otherwise
        // the advice would wait for a job that has ended. The other job's flag must stay up.
        QVERIFY(!advice.bindingPending);
        QVERIFY(advice.solHardPending);
        QStringList items = keysOf(advice.items).filter(QStringLiteral("low_binding"));
        QCOMPARE(items, bindingItems);
        QCOMPARE(notesOf(advice).filter(QStringLiteral("low_binding")), bindingNotes);
        if (!message.isEmpty()) {
            // The search cannot come back empty here: rows with a message also expect a note, and
            // the comparison above has already returned if it was missing.
            const auto n = std::find_if(advice.evaluationNotes.cbegin(), advice.evaluationNotes.cend(),
                                        [](const AdviceEvaluationNote &x) { return x.ruleKey == "improve.low_binding"; });
            QCOMPARE(n->message, message);
            QCOMPARE(n->title, QStringLiteral("Improve Binding"));
        }
        // Two other items are in the list in each row, yet the flag turns true only when the job
        // completed and delivered an item.
        QCOMPARE(advice.valid, status == 0 && hasItem);
    }

    // Two pending notes shrink to one. It is filed under improve.low_solubility, a rule that had
    // no pending note, and stands for the whole job.
    void solHardFailureIsOneHonestNote()
    {
        RecipeImprovementAdvice advice = pendingAdvice();
        SolHardAdviceAsyncResult result;
        result.status = AdviceJobStatus::Failed;
        // The error code is internal: the message checked below is a fixed sentence without it.
        result.errorCode = QStringLiteral("WorkerException");
        applySolHardAdviceResult(&advice, result);
        QCOMPARE(notesOf(advice), (QStringList{"improve.low_binding:EvaluationPending",
                                               "improve.low_solubility:SimulationUnavailable"}));
        QCOMPARE(advice.evaluationNotes.last().message,
                 QStringLiteral("Solubility and hardness improvement options could not be evaluated for this recipe."));
        QCOMPARE(advice.evaluationNotes.last().title, QStringLiteral("Improve soluble attraction"));
    }

    // An empty result is still an answer. The job's old items and notes are removed and nothing
    // takes their place, while the binding note keeps waiting.
    void solHardCompletedWithNothingRemovesTheRules()
    {
        RecipeImprovementAdvice advice = pendingAdvice();
        advice.items.append(item("improve.too_hard"));
        advice.valid = false;
        SolHardAdviceAsyncResult result;
        result.status = AdviceJobStatus::Completed;
        applySolHardAdviceResult(&advice, result);
        QCOMPARE(notesOf(advice), QStringList{"improve.low_binding:EvaluationPending"});
        QVERIFY(!keysOf(advice.items).contains("improve.too_hard"));
        QVERIFY(!advice.valid);
    }

    void eitherMergeOrderGivesTheSameAdvice()
    {
        BindingAdviceAsyncResult binding = bindingResult(AdviceJobStatus::Completed);
        binding.hasItem = true;
        binding.item = item("improve.low_binding", "High");
        SolHardAdviceAsyncResult solHard;
        solHard.status = AdviceJobStatus::Completed;
        // Mixing one "Medium" and one "High" item gives the final cut something to decide on both
        // priority and key.
        solHard.items = {item("improve.too_hard"), item("improve.low_solubility", "High")};
        solHard.evaluationNotes = {note("improve.high_solubility", "EvaluatedNoneMeaningful")};

        RecipeImprovementAdvice bindingFirst = pendingAdvice();
        applyBindingAdviceResult(&bindingFirst, binding);
        // One job outstanding: sorted, not cut.
        QCOMPARE(bindingFirst.items.size(), 3);
        QVERIFY(bindingFirst.solHardPending);
        applySolHardAdviceResult(&bindingFirst, solHard);

        RecipeImprovementAdvice solHardFirst = pendingAdvice();
        applySolHardAdviceResult(&solHardFirst, solHard);
        // Two items from the first pass plus two from this job make four. More than three may stay
        // while the binding job is outstanding, because its item could still displace one of them.
        QCOMPARE(solHardFirst.items.size(), 4);
        applyBindingAdviceResult(&solHardFirst, binding);

        // Cutting early could drop an item that the other order keeps. At the end three "Medium"
        // items compete for one place, and low_digestibility comes before low_protein and too_hard
        // by key.
        QCOMPARE(keysOf(bindingFirst.items), keysOf(solHardFirst.items));
        QCOMPARE(notesOf(bindingFirst), notesOf(solHardFirst));
        // Five candidates, three kept: the two "High" items, then the first
        // "Medium" by rule key; shown in base-priority order.
        QCOMPARE(keysOf(bindingFirst.items),
                 (QStringList{"improve.low_binding", "improve.low_solubility", "improve.low_digestibility"}));
        // The pending notes for binding and too_hard are gone, and the one for high_solubility has
        // been replaced by the job's own verdict.
        QCOMPARE(notesOf(bindingFirst), QStringList{"improve.high_solubility:EvaluatedNoneMeaningful"});
    }

    // Smaller numbers come first. A key that is not listed gets 500, which puts it behind the
    // listed rules shown here.
    void basePriority_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("priority");
        QTest::addRow("broken lines") << "improve.broken_lines" << 10;
        QTest::addRow("low binding") << "improve.low_binding" << 100;
        QTest::addRow("shelf support") << "improve.shelf_support" << 170;
        QTest::addRow("low oil not listed") << "improve.low_oil" << 500;
        // Keys are matched exactly: neither a different case nor a leading space is forgiven, and
        // both end up at 500.
        QTest::addRow("other case") << "Improve.low_binding" << 500;
        QTest::addRow("padded") << " improve.low_binding" << 500;
    }

    void basePriority()
    {
        QFETCH(QString, key);
        QFETCH(int, priority);
        QCOMPARE(adviceRuleBasePriority(key), priority);
    }

    void sortByGoalThenBasePriority_data()
    {
        QTest::addColumn<QString>("goal");
        QTest::addColumn<QStringList>("input");
        QTest::addColumn<QStringList>("sorted");
        QTest::addRow("goal none") << "none"
                                   << QStringList{"improve.low_solubility", "improve.broken_lines", "improve.low_digestibility"}
                                   << QStringList{"improve.broken_lines", "improve.low_solubility", "improve.low_digestibility"};
        // The goal outweighs the base priority: broken_lines has 10 and leads under "none", but
        // here it yields to the rule that serves the goal.
        QTest::addRow("digestibility goal first") << "digestibility"
                                                  << QStringList{"improve.broken_lines", "improve.low_digestibility"}
                                                  << QStringList{"improve.low_digestibility", "improve.broken_lines"};
    }

    void sortByGoalThenBasePriority()
    {
        QFETCH(QString, goal);
        QFETCH(QStringList, input);
        QFETCH(QStringList, sorted);
        RecipeImprovementAdvice advice;
        advice.goalProfileId = goal;
        for (const QString &key : input)
            advice.items.append(item(key));
        sortAdviceItems(&advice);
        QCOMPARE(keysOf(advice.items), sorted);
    }

    // Needs a stable sort. Both items share key and priority, so only their input order can
    // decide, and an unstable sort might swap them.
    void equalItemsKeepTheirOrder()
    {
        RecipeImprovementAdvice advice;
        RecipeImprovementItem first = item("improve.low_binding");
        first.title = QStringLiteral("first");
        RecipeImprovementItem second = item("improve.low_binding");
        second.title = QStringLiteral("second");
        advice.items = {first, second};
        // The sort also arranges the notes. The too_hard note moves to the front, while low_oil
        // stays ahead of egg_x although alphabetical order would swap them.
        advice.evaluationNotes = {note("improve.low_oil", "A"), note("improve.too_hard", "B"), note("improve.egg_x", "C")};
        sortAdviceItems(&advice);
        QCOMPARE(advice.items.at(0).title, QStringLiteral("first"));
        QCOMPARE(notesOf(advice), (QStringList{"improve.too_hard:B", "improve.low_oil:A", "improve.egg_x:C"}));
    }
};

QTEST_GUILESS_MAIN(TestAdviceMerging)
#include "TestAdviceMerging.moc"
