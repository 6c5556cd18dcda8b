// The critical points panel's selection: which findings become points, in what
// order, with which message, group and tooltip.
#include "presentation/diagnosis/CriticalPointsPresentation.h"

#include <QTest>

namespace {

// Defaults give findings of one severity the same weight and order, so the key alone decides
// between them. An empty title is replaced by one made from the key, and the text differs from
// that title, which keeps the fallback to the advice out of tests that are not about it.
RecipeDiagnosticFinding finding(qint32 severity, const QString &key, const QString &title = QString(),
                                double weight = 1.0, qint32 order = 1000)
{
    RecipeDiagnosticFinding f;
    f.severity = severity;
    f.key = key;
    f.title = title.isEmpty() ? QStringLiteral("Title of %1").arg(key) : title;
    f.text = QStringLiteral("Text of %1.").arg(key);
    f.weight = weight;
    f.order = order;
    f.category = QStringLiteral("Structure");
    return f;
}

// Marks the list as valid, because an invalid list gives no items whatever it contains.
RecipeWarningList listOf(const QList<RecipeDiagnosticFinding> &findings)
{
    RecipeWarningList list;
    list.valid = true;
    list.findings = findings;
    return list;
}

// An item's id is the key of the finding it was built from, so tests can compare whole selections,
// including their order, with a list of keys.
QStringList ids(const RecipeCriticalPointsPresentation &p)
{
    QStringList out;
    for (const RecipeCriticalPointPresentation &item : p.items)
        out << item.id;
    return out;
}

} // namespace

// Hand-made findings go through buildCriticalPointsPresentation, and the tests read back the
// items, their order and their texts. The label and summary helpers, criticalPointMetricLabel and
// summarizeFindingText, are also called directly with their own tables.
class TestCriticalPointsPresentation : public QObject
{
    Q_OBJECT
private slots:
    void limitsAndOrder()
    {
        using namespace RecipeFindingSeverity;
        // Listed out of order on purpose: the build sorts by severity, weight, order, key.
        const RecipeWarningList list = listOf({
            finding(Note, "n1"), finding(Warning, "w1", {}, 0.5), finding(Critical, "c3", {}, 0.2),
            finding(Warning, "w2", {}, 0.9), finding(Critical, "c1", {}, 0.9), finding(Note, "n2"),
            finding(Warning, "w3", {}, 0.8), finding(Critical, "c2", {}, 0.5), finding(Warning, "w4", {}, 0.1),
        });
        const RecipeCriticalPointsPresentation p = buildCriticalPointsPresentation(list);
        // Three critical findings, four warnings and two notes go in; two critical ones, three
        // warnings and no notes come out. The limit applies after sorting, so the lightest are
        // dropped: c3 with weight 0.2 and w4 with 0.1.
        QCOMPARE(ids(p), QStringList({"c1", "c2", "w2", "w3", "w1"}));
        // In items and findings a smaller severity number is worse: 0 is critical, 1 a warning and
        // 2 a note.
        QCOMPARE(p.items.at(0).severity, 0);
        QCOMPARE(p.items.at(2).severity, 1);
        QVERIFY(!p.allClear);
    }

    void notesOnlyWhenNothingWorse()
    {
        using namespace RecipeFindingSeverity;
        // With no critical finding or warning in the list, notes are let through. The Ok finding
        // gives no item, and the second n1 is merged with the first.
        const RecipeCriticalPointsPresentation p = buildCriticalPointsPresentation(
            listOf({finding(Note, "n1"), finding(Ok, "ok"), finding(Note, "n2"), finding(Note, "n1")}));
        QCOMPARE(ids(p), QStringList({"n1", "n2"}));
        QCOMPARE(p.items.at(0).severity, 2);
    }

    void tieBreaks_data()
    {
        QTest::addColumn<int>("orderA");
        QTest::addColumn<QString>("keyA");
        QTest::addColumn<int>("orderB");
        QTest::addColumn<QString>("keyB");
        QTest::addColumn<QString>("first");
        // Key "a" would win by name, but order 10 comes before order 20, so "b" is first: the
        // order is compared before the key.
        QTest::addRow("lower order first") << 20 << "a" << 10 << "b" << "b";
        QTest::addRow("equal order: lower key") << 10 << "z" << 10 << "m" << "m";
        // "B" is code unit 66 and "a" is 97, so "B" sorts first. A locale-aware or
        // case-insensitive comparison would reverse this row and make the result depend on the
        // comparison rules.
        QTest::addRow("keys by code unit: upper case before lower") << 10 << "a" << 10 << "B" << "B";
    }
    void tieBreaks()
    {
        QFETCH(int, orderA);
        QFETCH(QString, keyA);
        QFETCH(int, orderB);
        QFETCH(QString, keyB);
        QFETCH(QString, first);
        using namespace RecipeFindingSeverity;
        // Severity and weight are equal on purpose, which leaves only order and key to decide.
        const RecipeCriticalPointsPresentation p = buildCriticalPointsPresentation(
            listOf({finding(Warning, keyA, {}, 0.5, orderA), finding(Warning, keyB, {}, 0.5, orderB)}));
        QCOMPARE(p.items.first().id, first);
    }

    void repeatsAndPairs()
    {
        using namespace RecipeFindingSeverity;
        // Same key: one item, from the finding that sorts first.
        RecipeDiagnosticFinding heavy = finding(Warning, "same", QStringLiteral("Heavy"), 0.9);
        RecipeDiagnosticFinding light = finding(Warning, "same", QStringLiteral("Light"), 0.1);
        // The light finding is passed first, yet the heavy one must survive: sorting has to happen
        // before repeats are dropped.
        RecipeCriticalPointsPresentation p = buildCriticalPointsPresentation(listOf({light, heavy}));
        QCOMPARE(p.items.size(), 1);
        QCOMPARE(p.items.first().title, QStringLiteral("Heavy"));

        // A critical finding refused by the limit does not block a later one with its id.
        p = buildCriticalPointsPresentation(listOf({finding(Critical, "c1", {}, 0.9), finding(Critical, "c2", {}, 0.8),
                                                    finding(Critical, "dup", {}, 0.7), finding(Warning, "dup")}));
        // The two critical places are taken by c1 and c2, so the critical "dup" is refused. Its id
        // may be remembered only once an item is accepted, or the warning with the same key would
        // be lost as a repeat.
        QCOMPARE(ids(p), QStringList({"c1", "c2", "dup"}));
        QCOMPARE(p.items.last().severity, 1);

        // Same metric label and the same advice (case and blanks aside): one item.
        RecipeDiagnosticFinding a = finding(Warning, "weak_binding_a", QStringLiteral("Low binding"));
        a.advice = QStringLiteral("Add a binder.");
        RecipeDiagnosticFinding b = finding(Warning, "weak_binding_b", QStringLiteral("Binding risk"));
        b.advice = QStringLiteral("  add a BINDER.  ");
        // The keys and titles differ, but both findings get the same metric label, and after
        // trimming and ignoring case both advices read "add a binder.".
        QCOMPARE(buildCriticalPointsPresentation(listOf({a, b})).items.size(), 1);
        // Without a metric label both stay.
        a.key = QStringLiteral("general_a");
        a.title = QStringLiteral("Something");
        b.key = QStringLiteral("general_b");
        b.title = QStringLiteral("Other");
        // The advice still matches as before, so it is the missing label that keeps the two apart:
        // two empty labels do not count as a match.
        QCOMPARE(buildCriticalPointsPresentation(listOf({a, b})).items.size(), 2);
    }

    void invalidOrEmptyIsAllClear_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("withFinding");
        // This row carries a finding of severity 0, so an empty result proves that the valid flag
        // is checked and not just the number of findings.
        QTest::addRow("invalid list") << false << true;
        QTest::addRow("no findings") << true << false;
    }
    void invalidOrEmptyIsAllClear()
    {
        QFETCH(bool, valid);
        QFETCH(bool, withFinding);
        RecipeWarningList list = listOf(withFinding ? QList<RecipeDiagnosticFinding>{finding(0, "x")}
                                                    : QList<RecipeDiagnosticFinding>{});
        // Must come after listOf, which sets the flag to true.
        list.valid = valid;
        const RecipeCriticalPointsPresentation p = buildCriticalPointsPresentation(list);
        QVERIFY(p.items.isEmpty());
        QVERIFY(p.allClear);
        QCOMPARE(p.emptyTitle, QStringLiteral("No critical issues detected"));
        QCOMPARE(p.emptyText, QStringLiteral("No major diagnostic warning is currently available for this recipe."));
    }

    void tooltipAndGroup_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<bool>("hasTarget");
        QTest::addColumn<double>("targetMin");
        QTest::addColumn<double>("targetMax");
        QTest::addColumn<QString>("expected");
        // Title, text and category each take one line. The placeholder receives the key because
        // finding() builds its text from it.
        const QString head = QStringLiteral("Title\nText of %1.\nStructure");
        // A maximum of 0.0 below a minimum of 60.0 means that there is no upper bound, so the
        // tooltip says "or higher" instead of showing a range.
        QTest::addRow("preferred minimum") << "binding.low" << true << true << 60.0 << 0.0
                                           << head.arg("binding.low") + "\nCurrent: 12.3 · Preferred: 60.0 or higher";
        // A maximum as large as 2e8 is also treated as open, so the number itself never reaches
        // the user.
        QTest::addRow("huge maximum reads as minimum") << "binding.low" << true << true << 60.0 << 2e8
                                                       << head.arg("binding.low")
                                                              + "\nCurrent: 12.3 · Preferred: 60.0 or higher";
        QTest::addRow("range") << "binding.low" << true << true << 10.0 << 15.0
                               << head.arg("binding.low") + "\nCurrent: 12.3 · Target 10.0–15.0";
        QTest::addRow("no target") << "binding.low" << true << false << 0.0 << 0.0
                                   << head.arg("binding.low") + "\nCurrent: 12.3";
        // A target is shown only beside a current value; without one the whole fourth line is left
        // out.
        QTest::addRow("target without value: three lines") << "binding.low" << false << true << 10.0 << 15.0
                                                           << head.arg("binding.low");
        // The group goes in front of the title for this moisture key, while the binding rows above
        // expect a plain title.
        QTest::addRow("moisture group in the headline")
            << "finished.excess_internal_water" << false << false << 0.0 << 0.0
            << QStringLiteral("Moisture / Drying — Title\nText of finished.excess_internal_water.\nStructure");
    }
    void tooltipAndGroup()
    {
        QFETCH(QString, key);
        QFETCH(bool, hasCurrent);
        QFETCH(bool, hasTarget);
        QFETCH(double, targetMin);
        QFETCH(double, targetMax);
        QFETCH(QString, expected);
        RecipeDiagnosticFinding f = finding(RecipeFindingSeverity::Warning, key, QStringLiteral("Title"));
        // Set in every row and shown as 12.3. Whether it counts is decided by hasCurrentValue
        // alone, not by the number.
        f.currentValue = 12.34;
        f.hasCurrentValue = hasCurrent;
        f.hasTarget = hasTarget;
        f.targetMin = targetMin;
        f.targetMax = targetMax;
        const RecipeCriticalPointPresentation item = buildCriticalPointsPresentation(listOf({f})).items.first();
        QCOMPARE(item.tooltip, expected);
    }

    void percentInTextsIsNotAPlaceholder()
    {
        // Title, text and category contain %1, %2 and %3. If the tooltip were built with chained
        // arg() calls, text inserted by one call could be taken for a placeholder by the next, so
        // all three must come out unchanged.
        RecipeDiagnosticFinding f = finding(RecipeFindingSeverity::Warning, "k", QStringLiteral("Fat %1 high"));
        f.text = QStringLiteral("Oil is 12% %2 of the mix.");
        f.category = QStringLiteral("%3");
        const RecipeCriticalPointPresentation item = buildCriticalPointsPresentation(listOf({f})).items.first();
        QCOMPARE(item.tooltip, QStringLiteral("Fat %1 high\nOil is 12% %2 of the mix.\n%3"));
    }

    void messageFallsBackToAdvice()
    {
        RecipeDiagnosticFinding f = finding(RecipeFindingSeverity::Warning, "k", QStringLiteral("Same words"));
        f.text = QStringLiteral("Same words");
        f.advice = QStringLiteral("Add a binder. Then roll again. And rest.");
        const RecipeCriticalPointPresentation item = buildCriticalPointsPresentation(listOf({f})).items.first();
        // The text only repeats the title, so the advice is used instead. It is shortened to two
        // sentences, which drops "And rest.".
        QCOMPARE(item.message, QStringLiteral("Add a binder. Then roll again."));
    }

    void metricLabel_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("label");
        // The key contains both words, so hardness has to be tested before binding.
        QTest::addRow("hardness beats binding") << "binding.hardness" << "" << "Hardness";
        QTest::addRow("leak in title") << "x" << "Leakage high" << "Leakage";
        // The word "Hard" in a title does not lead to the Hardness label here; "roll" decides and
        // gives Structure.
        QTest::addRow("roll in title") << "x" << "Hard to roll" << "Structure";
        QTest::addRow("hydration key") << "dough.hydration" << "Wet" << "Structure";
        QTest::addRow("protein key") << "amino.protein_low" << "Low" << "Protein quality";
        QTest::addRow("oil key") << "oil.load" << "Greasy" << "Energy";
        // Unlike "leak" and "roll", "protein" is looked for in the key only. An empty result means
        // that the finding has no metric label.
        QTest::addRow("protein only in the title does not count") << "x" << "protein" << "";
        QTest::addRow("digest key") << "digest.low" << "Low" << "Digestibility";
    }
    void metricLabel()
    {
        QFETCH(QString, key);
        QFETCH(QString, title);
        QFETCH(QString, label);
        // Built without finding(), which would replace the empty title of the first row with one
        // that contains the key.
        RecipeDiagnosticFinding f;
        f.key = key;
        f.title = title;
        QCOMPARE(criticalPointMetricLabel(f), label);
    }

    void summarize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("summary");
        QTest::addRow("two sentences") << "Binding is weak. The bait may crack. Add a binder."
                                       << "Binding is weak. The bait may crack.";
        QTest::addRow("label line dropped") << "Water is retained.\nMoisture sources: eggs; milk"
                                            << "Water is retained.";
        // Dropping the label line would leave nothing to show, so the text is returned as it is.
        QTest::addRow("only a label line is kept whole") << "Main drivers: eggs" << "Main drivers: eggs";
        // The second line is 86 characters long, with a label and a semicolon-separated list of
        // amounts, and is left out as data.
        QTest::addRow("long data line dropped")
            << "Too wet.\nWater: egg 120 g; milk 40 g; water 30 g; glycerin 10 g; more text to pass eighty chars"
            << "Too wet.";
        // The point in "3.5" is followed by a digit and does not end a sentence, whereas "!" does.
        // The summary therefore stops before "Third?".
        QTest::addRow("decimal number is no sentence end") << "Oil is 3.5 mg. Next one! Third?" << "Oil is 3.5 mg. Next one!";
    }
    void summarize()
    {
        QFETCH(QString, text);
        QFETCH(QString, summary);
        QCOMPARE(summarizeFindingText(text), summary);
    }
};

QTEST_GUILESS_MAIN(TestCriticalPointsPresentation)
#include "TestCriticalPointsPresentation.moc"
