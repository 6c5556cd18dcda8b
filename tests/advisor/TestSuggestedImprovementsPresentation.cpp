// The suggested improvements panel's selection: ordering, repeats, the three
// kept, their wording, and when a suggestion may be previewed.
#include "advisor/SuggestedImprovementsPresentation.h"

#include <QTest>

namespace {

// Items made with the defaults tie on priority, confidence and rule order, so only the rule key
// separates them. Title and reason are derived from the key, which lets a test recognise them in
// the output; a test that needs a wordless item has to clear both.
RecipeImprovementItem item(const QString &ruleKey, int priority = 1, double confidence = 0.6, int ruleOrder = 1000)
{
    RecipeImprovementItem i;
    i.ruleKey = ruleKey;
    i.title = QStringLiteral("Do %1").arg(ruleKey);
    i.reason = QStringLiteral("Because %1").arg(ruleKey);
    i.priorityLevel = priority;
    i.confidence = confidence;
    i.ruleOrder = ruleOrder;
    return i;
}

// The items keep the order given, so a test can hand them over in the wrong order and see whether
// they get sorted. The valid flag must be set, since invalid advice shows no suggestions.
RecipeImprovementAdvice adviceOf(const QList<RecipeImprovementItem> &items)
{
    RecipeImprovementAdvice advice;
    advice.valid = true;
    advice.items = items;
    return advice;
}

QStringList ids(const RecipeSuggestedImprovementsPresentation &p)
{
    QStringList out;
    for (const RecipeSuggestedImprovementPresentation &s : p.items)
        out << s.id;
    return out;
}

// A complete one-for-one swap: 25 g in and 25 g out, with both ids and names, marked as simulated
// and with a meaningful outcome. Tests start from this and change one thing, so a lost preview
// points to that change.
RecipeImprovementItem exactReplacement()
{
    RecipeImprovementItem i = item(QStringLiteral("improve.low_binding"));
    i.mutationKind = MutationKind::DryReplacement;
    i.candidateId = QStringLiteral("wheat_gluten");
    i.candidateName = QStringLiteral("Wheat Gluten");
    i.donorId = QStringLiteral("fishmeal");
    i.donorName = QStringLiteral("Fishmeal");
    i.suggestedAmount = 25.0;
    i.donorAmount = 25.0;
    i.simulated = true;
    i.targetOutcome = QStringLiteral("MEANINGFUL_TARGET_IMPROVEMENT");
    return i;
}

} // namespace

// All tests but the last go through buildSuggestedImprovementsPresentation and inspect what it
// returns; the last calls suggestionMetricLabel directly. The language is fixed to "en" because
// the expected texts are English.
class TestSuggestedImprovementsPresentation : public QObject
{
    Q_OBJECT
private slots:
    // Priority sorts first, lowest number on top: a (0), then b, c and d (all 1) by confidence
    // 0.9, 0.7, 0.5, then e (2). The limit of three cuts off d and e.
    void keepsThreeInOrder()
    {
        const RecipeSuggestedImprovementsPresentation p = buildSuggestedImprovementsPresentation(
            adviceOf({item("e", 2), item("a", 0), item("d", 1, 0.5), item("b", 1, 0.9), item("c", 1, 0.7)}), false,
            QString(), displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(ids(p), QStringList({"a", "b", "c"}));
        QVERIFY(!p.empty);
    }

    // In every row "first" must end up ahead. Except in the last row its key is z or y against a,
    // so ordering by rule key alone would give the opposite result and the row can pass only
    // through the criterion it names.
    void tieBreaks_data()
    {
        QTest::addColumn<RecipeImprovementItem>("first");
        QTest::addColumn<RecipeImprovementItem>("second");
        RecipeImprovementItem amount = item("z");
        amount.suggestedAmount = 10.0;
        // A text range counts like a numeric amount when ranking, although suggestedAmount is not
        // set here.
        RecipeImprovementItem range = item("y");
        range.amountText = QStringLiteral("20–40 g/kg");
        QTest::addRow("higher confidence") << item("z", 1, 0.9) << item("a", 1, 0.5);
        QTest::addRow("with an amount") << amount << item("a");
        QTest::addRow("with a range") << range << item("a");
        // Priority and confidence are equal, so rule order 10 beats 20 even though z sorts after
        // a.
        QTest::addRow("lower rule order") << item("z", 1, 0.6, 10) << item("a", 1, 0.6, 20);
        QTest::addRow("lower rule id") << item("a") << item("b");
    }
    void tieBreaks()
    {
        QFETCH(RecipeImprovementItem, first);
        QFETCH(RecipeImprovementItem, second);
        // The pair goes in reversed, so simply keeping the input order would fail.
        const RecipeSuggestedImprovementsPresentation p =
            buildSuggestedImprovementsPresentation(adviceOf({second, first}), false, QString(), displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(ids(p), QStringList({first.ruleKey, second.ruleKey}));
    }

    void repeatsAndUntitledItems()
    {
        // Same rule id: one suggestion.
        QCOMPARE(buildSuggestedImprovementsPresentation(adviceOf({item("a"), item("a"), item("b")}), false, {}, displayLanguageOf(QStringLiteral("en")))
                     .items.size(),
                 2);

        // No rule id: the linked finding key is the id.
        RecipeImprovementItem linkedA = item(QString());
        // Both items have an empty rule key and share this merge key. Their titles differ, yet one
        // suggestion remains: the id decides what is a repeat, not the wording.
        linkedA.mergeKey = QStringLiteral("finding.x");
        RecipeImprovementItem linkedB = linkedA;
        linkedB.title = QStringLiteral("Other words");
        QCOMPARE(buildSuggestedImprovementsPresentation(adviceOf({linkedA, linkedB}), false, {}, displayLanguageOf(QStringLiteral("en"))).items.size(), 1);

        // An item with no words is dropped, still blocks its id, and does not count toward three.
        RecipeImprovementItem blank = item("blank", 0);
        // The priority of 0 puts this wordless item ahead of its repeat, so it claims the id
        // first. The repeat has words and would sort between b and c; if it were not blocked, the
        // three kept would be a, b, blank, and c would be missing.
        blank.title.clear();
        blank.reason.clear();
        RecipeImprovementItem blankRepeat = item("blank", 1);
        const RecipeSuggestedImprovementsPresentation p = buildSuggestedImprovementsPresentation(
            adviceOf({blank, blankRepeat, item("a"), item("b"), item("c")}), false, {}, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(ids(p), QStringList({"a", "b", "c"}));

        // With a range, a wordless item reads as its range.
        blank.amountText = QStringLiteral("20–40 g/kg");
        // The leading space is expected: the range is appended as " (…)" to a title that is empty.
        QCOMPARE(buildSuggestedImprovementsPresentation(adviceOf({blank}), false, {}, displayLanguageOf(QStringLiteral("en"))).items.first().title,
                 QStringLiteral(" (20–40 g/kg)"));
    }

    // A suggested amount of -1 means none is given, while 0 is a real amount. The range is added
    // in brackets only if the title does not already contain it.
    void amountsAndRanges_data()
    {
        QTest::addColumn<double>("suggested");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("hasAmount");
        QTest::addColumn<QString>("expectedTitle");
        QTest::addRow("zero is an amount") << 0.0 << "" << "Title" << true << "Title";
        QTest::addRow("range appended") << -1.0 << "20–40 g/kg" << "Title" << false << "Title (20–40 g/kg)";
        QTest::addRow("range already in title") << -1.0 << "20–40 g/kg" << "Add 20–40 g/kg" << false
                                                << "Add 20–40 g/kg";
    }
    void amountsAndRanges()
    {
        QFETCH(double, suggested);
        QFETCH(QString, range);
        QFETCH(QString, title);
        QFETCH(bool, hasAmount);
        QFETCH(QString, expectedTitle);
        // This item names no candidate or donor, so the title keeps its own words and the test
        // sees only what the range adds.
        RecipeImprovementItem i = item("a");
        i.title = title;
        i.suggestedAmount = suggested;
        i.amountText = range;
        const RecipeSuggestedImprovementPresentation s =
            buildSuggestedImprovementsPresentation(adviceOf({i}), false, {}, displayLanguageOf(QStringLiteral("en"))).items.first();
        QCOMPARE(s.title, expectedTitle);
        QCOMPARE(s.hasAmount, hasAmount);
    }

    void exactReplacementWording()
    {
        const RecipeSuggestedImprovementPresentation s =
            buildSuggestedImprovementsPresentation(adviceOf({exactReplacement()}), true, QStringLiteral("key"), displayLanguageOf(QStringLiteral("en"))).items.first();
        // The title is built from amount and candidate name and replaces the item's own "Do
        // improve.low_binding"; the donor moves to the secondary text.
        QCOMPARE(s.title, QStringLiteral("Add 25 g Wheat Gluten"));
        QCOMPARE(s.secondaryText, QStringLiteral("Reduce Fishmeal by 25 g"));
        const QStringList lines = s.tooltip.split(QLatin1Char('\n'));
        // The order of the tooltip lines is part of the check. QStringList::value gives an empty
        // string for a missing line, so a tooltip that is too short fails the comparison instead
        // of reading out of range.
        QCOMPARE(lines.value(0), QStringLiteral("Recommended action is available. It has not been applied."));
        QCOMPARE(lines.value(1), s.title);
        QCOMPARE(lines.value(2), s.secondaryText);
        QCOMPARE(lines.value(3), QStringLiteral("Prediction assumes this exact replacement."));
        // All three flags depend on the call passing editable as true and a key that is not blank.
        QVERIFY(s.previewAvailable && s.previewSupported && s.canApply);
        QVERIFY(s.previewBlockedReason.isEmpty());
    }

    // A preview needs an editable recipe, a key with more than spaces, and an exact replacement.
    // Only the unsupported kind reports a blocked reason; the other two refusals leave it empty.
    void previewEligibility_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<QString>("key");
        QTest::addColumn<MutationKind>("kind");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QString>("blocked");
        QTest::addRow("not editable") << false << "key" << MutationKind::DryReplacement << false << "";
        QTest::addRow("blank key") << true << "  " << MutationKind::DryReplacement << false << "";
        QTest::addRow("other kind") << true << "key" << MutationKind::LiquidPerKgAdd << false << "UnsupportedMutation";
        QTest::addRow("exact replacement") << true << " key " << MutationKind::DryReplacement << true << "";
    }
    void previewEligibility()
    {
        QFETCH(bool, editable);
        QFETCH(QString, key);
        QFETCH(MutationKind, kind);
        QFETCH(bool, preview);
        QFETCH(QString, blocked);
        // Starting from a complete replacement leaves the row's editable flag, key and kind as the
        // only possible obstacles.
        RecipeImprovementItem i = exactReplacement();
        i.mutationKind = kind;
        const RecipeSuggestedImprovementPresentation s =
            buildSuggestedImprovementsPresentation(adviceOf({i}), editable, key, displayLanguageOf(QStringLiteral("en"))).items.first();
        QCOMPARE(s.previewAvailable, preview);
        QCOMPARE(s.canApply, preview);
        QCOMPARE(s.previewBlockedReason, blocked);
        // The key is stored trimmed, so " key " becomes "key" and a key of two spaces becomes
        // empty.
        QCOMPARE(s.analysisKey, key.trimmed());
    }

    void cautionAndNoteLines()
    {
        RecipeImprovementItem i = item("a");
        i.characterWarning = QStringLiteral("Changes the character.");
        // Apart from the outer spaces this equals the warning, so the tooltip must show the
        // sentence once.
        i.detail = QStringLiteral(" Changes the character. ");
        RecipeSuggestedImprovementPresentation s =
            buildSuggestedImprovementsPresentation(adviceOf({i}), false, {}, displayLanguageOf(QStringLiteral("en"))).items.first();
        QCOMPARE(s.tooltip.count(QStringLiteral("Changes the character.")), 1);
        i.detail = QStringLiteral("Keep the boil short.");
        s = buildSuggestedImprovementsPresentation(adviceOf({i}), false, {}, displayLanguageOf(QStringLiteral("en"))).items.first();
        // A differing detail gets its own line. The full order is status, title, warning, detail,
        // reason.
        QCOMPARE(s.tooltip, QStringLiteral("Recommended action is available. It has not been applied.\nDo a\n"
                                           "Changes the character.\nKeep the boil short.\nBecause a"));
    }

    void invalidAdvice()
    {
        // The advice still holds a usable item, and the call passes an editable recipe and a key,
        // so the cleared valid flag is the only cause of the empty result.
        RecipeImprovementAdvice advice = adviceOf({item("a")});
        advice.valid = false;
        const RecipeSuggestedImprovementsPresentation p = buildSuggestedImprovementsPresentation(advice, true, "k", displayLanguageOf(QStringLiteral("en")));
        QVERIFY(p.items.isEmpty());
        QVERIFY(p.empty);
        QCOMPARE(p.emptyTitle, QStringLiteral("No recommended adjustments"));
        QCOMPARE(p.emptyText, QStringLiteral("The current analysis has no actionable recommendation to display."));
    }

    // The rows follow a fallback chain. LEAKAGE gives a label despite category 0; "fat_oil" gives
    // none, so category 2 decides; category 5 gives none either, so the words are searched, and
    // "amino" leads to Protein quality. If nothing matches, the label is empty.
    void metricLabel_data()
    {
        QTest::addColumn<QString>("metric");
        QTest::addColumn<int>("category");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("label");
        QTest::addRow("metric beats category") << "LEAKAGE" << 0 << "" << "Leakage";
        QTest::addRow("category 2") << "fat_oil" << 2 << "" << "Energy";
        QTest::addRow("category 7") << "" << 7 << "" << "Structure";
        QTest::addRow("words") << "" << 5 << "Raise the amino balance" << "Protein quality";
        QTest::addRow("nothing") << "" << 5 << "Tidy up" << "";
    }
    void metricLabel()
    {
        QFETCH(QString, metric);
        QFETCH(int, category);
        QFETCH(QString, words);
        QFETCH(QString, label);
        // Built bare instead of with item(), whose reason text would add words beyond those of the
        // row.
        RecipeImprovementItem i;
        i.targetMetric = metric;
        i.category = category;
        i.title = words;
        QCOMPARE(suggestionMetricLabel(i), label);
    }
};

// The presentation is plain data, so the test needs no widgets and runs without a GUI application.
QTEST_GUILESS_MAIN(TestSuggestedImprovementsPresentation)
#include "TestSuggestedImprovementsPresentation.moc"
