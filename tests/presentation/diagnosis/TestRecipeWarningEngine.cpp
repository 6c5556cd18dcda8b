/*
 * Runs RecipeWarningEngine::build on small inputs and checks which findings come out, in what
 * order and with which values. An input joins data flags, an analysis and a hook that may rewrite
 * advice; build turns them into findings, merges repeats, sorts them and fills the counts and the
 * summary. Most tests start from a locked, empty recipe that yields nothing, add the cause they
 * need and look the result up by key. The last test calls the sorting step directly.
 */
#include "presentation/diagnosis/RecipeWarningEngine.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

namespace {

/** Stands in for an installed German translation of the engine's texts. */
class GermanTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *sourceText, const char *disambiguation = nullptr,
                      int n = -1) const override
    {
        Q_UNUSED(disambiguation);
        Q_UNUSED(n);
        // Only this one text is translated, and only in the engine's own context.
        if (qstrcmp(context, "RecipeWarningEngine") == 0 && qstrcmp(sourceText, "Missing ingredients: %1") == 0)
            return QStringLiteral("Fehlende Zutaten: %1");
        // A null string tells Qt that there is no translation here, so the other texts stay in
        // English.
        return QString();
    }
    // With no file loaded the base class reports itself empty, and installTranslator would then
    // return false, which the test checks.
    bool isEmpty() const override { return false; }
};

// Returns the first finding with the key, or null when there is none. The pointer goes into the
// list's own storage, so it lasts only as long as that list lives unchanged.
const RecipeDiagnosticFinding *findByKey(const RecipeWarningList &list, const QString &key)
{
    for (const RecipeDiagnosticFinding &f : list.findings) {
        if (f.key == key)
            return &f;
    }
    return nullptr;
}

// Keeps the list's order, so comparing the result checks the sorting as well as the set of
// findings.
QStringList keysOf(const RecipeWarningList &list)
{
    QStringList keys;
    for (const RecipeDiagnosticFinding &f : list.findings)
        keys << f.key;
    return keys;
}

// An unlocked version adds a draft note of its own; locking it gives a base that produces no
// findings for an empty recipe. The input keeps the address of the recipe, which must live until
// build has run.
RecipeWarningInput lockedInput(const Recipe *recipe)
{
    RecipeWarningInput input;
    input.recipe = recipe;
    input.versionLocked = true;
    return input;
}

// Twelve significant digits are printed, as the default of six would show two values that differ
// only further down as the same.
QString numbers(double a, double b)
{
    return QStringLiteral("%1 vs %2").arg(a, 0, 'g', 12).arg(b, 0, 'g', 12);
}

} // namespace

class TestRecipeWarningEngine : public QObject
{
    Q_OBJECT
private slots:
    void dataFindings()
    {
        const Recipe recipe;
        RecipeWarningList list = RecipeWarningEngine::build(lockedInput(&recipe));
        // An empty result is still a valid one: valid says that the list was built, not that it
        // holds anything.
        QVERIFY(list.valid);
        QVERIFY(list.findings.isEmpty());
        QCOMPARE(list.summary, QStringLiteral("No warnings"));

        RecipeWarningInput draft = lockedInput(&recipe);
        draft.versionLocked = false;
        list = RecipeWarningEngine::build(draft);
        QCOMPARE(keysOf(list), QStringList{QStringLiteral("version.draft")});
        QCOMPARE(list.noteCount, 1);
        QCOMPARE(list.summary, QStringLiteral("1 note"));

        // Without a recipe even the draft note goes away, though the version is still unlocked.
        draft.recipe = nullptr;
        QVERIFY(RecipeWarningEngine::build(draft).findings.isEmpty());

        RecipeWarningInput all = lockedInput(&recipe);
        all.hasBrokenLines = true;
        all.costComplete = false;
        all.inventoryStale = true;
        list = RecipeWarningEngine::build(all);
        // The critical finding leads; the two warnings follow with inventory ahead of cost,
        // although the cost flag was set first.
        QCOMPARE(keysOf(list), (QStringList{QStringLiteral("data.broken_lines"), QStringLiteral("inventory.stale"),
                                            QStringLiteral("cost.incomplete")}));
        QCOMPARE(list.summary, QStringLiteral("1 critical \u00B7 2 warnings"));
        QCOMPARE(list.findings.at(1).text,
                 QStringLiteral("Inventory costs or quantities may have changed since this recipe was last accepted."));
    }

    // The tolerance above 1000 g ends between 19 and 21 g, and 19 g below is accepted too. Liquids
    // do not count: 1000 g dry with 600 g liquid passes. A total of 0 is left alone although it is
    // 1000 g away.
    void dryTotalFarFromTheBasis_data()
    {
        QTest::addColumn<double>("dry");
        QTest::addColumn<double>("liquid");
        QTest::addColumn<bool>("warned");
        QTest::addRow("the basis") << 1000.0 << 0.0 << false;
        QTest::addRow("19 g over is a rounding") << 1019.0 << 0.0 << false;
        QTest::addRow("21 g over") << 1021.0 << 0.0 << true;
        // addRow reads its text as a printf format, so a percent sign must be doubled.
        QTest::addRow("1,050 g: 5 %% over") << 1050.0 << 0.0 << true;
        QTest::addRow("19 g under is a rounding") << 981.0 << 0.0 << false;
        QTest::addRow("half the basis") << 500.0 << 0.0 << true;
        // Taking 15 g of salt out of 1000 g leaves 985 g; with 99,999 g typed instead, the sum is
        // 100,984 g.
        QTest::addRow("99,999 g of salt typed for 15") << 100984.0 << 0.0 << true;
        QTest::addRow("liquids are not part of it") << 1000.0 << 600.0 << false;
        QTest::addRow("an empty mix is no slip") << 0.0 << 0.0 << false;
    }
    void dryTotalFarFromTheBasis()
    {
        QFETCH(double, dry);
        QFETCH(double, liquid);
        QFETCH(bool, warned);
        Recipe recipe;
        RecipeLine salt;
        salt.name = QStringLiteral("Sea Salt");
        salt.type = RecipeLineType::Dry;
        salt.gramsPerKg = dry;
        RecipeLine oil;
        oil.name = QStringLiteral("Salmon Oil");
        oil.type = RecipeLineType::Liquid;
        oil.gramsPerKg = liquid;
        recipe.items = {salt, oil};

        const RecipeWarningList list = RecipeWarningEngine::build(lockedInput(&recipe));
        const RecipeDiagnosticFinding *f = findByKey(list, QStringLiteral("data.dry_total_far"));
        QCOMPARE(f != nullptr, warned);
        QCOMPARE(list.warningCount, warned ? 1 : 0);
        if (f) {
            QCOMPARE(f->severity, int(RecipeFindingSeverity::Warning));
            QCOMPARE(f->title, QStringLiteral("Base mix is far from 1000 g"));
            const QString grams = QString::number(dry, 'f', 1);
            QVERIFY2(f->text.startsWith(QStringLiteral("The dry lines add up to %1 g instead of 1000 g").arg(grams)),
                     qPrintable(f->text));
            QVERIFY(f->hasCurrentValue);
            QCOMPARE(f->currentValue, dry);
            QVERIFY(f->hasTarget);
            QVERIFY2(f->currentValue < f->targetMin || f->currentValue > f->targetMax,
                     qPrintable(numbers(f->targetMin, f->targetMax)));
        }
    }

    // The hasMissingIngredients flag alone picks severity 0 or 1. The reason is display text that
    // changes with the language, so reading the severity from it would work in one language and
    // fail in another.
    void inventorySeverityFollowsTheFlagNotTheWords_data()
    {
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("missing");
        QTest::addColumn<int>("severity");
        QTest::addRow("missing ingredients in German") << "Fehlende Zutaten: Krill" << true << 0;
        QTest::addRow("cost changes only") << "Cost of Krill changed." << false << 1;
        // The English words alone no longer decide.
        QTest::addRow("english words without the flag") << "Missing ingredients: Krill" << false << 1;
    }
    void inventorySeverityFollowsTheFlagNotTheWords()
    {
        QFETCH(QString, reason);
        QFETCH(bool, missing);
        QFETCH(int, severity);
        GermanTranslator german;
        QVERIFY(QCoreApplication::installTranslator(&german));
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.inventoryStale = true;
        // The spaces put around the reason must be gone again from the finding's text.
        input.inventoryStaleReason = QStringLiteral("  %1 ").arg(reason);
        input.hasMissingIngredients = missing;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        // The translator is taken out before the checks, since a failed check leaves the slot at
        // once and later tests expect the English texts.
        QCoreApplication::removeTranslator(&german);
        const RecipeDiagnosticFinding *f = findByKey(list, QStringLiteral("inventory.stale"));
        QVERIFY(f);
        QCOMPARE(f->severity, severity);
        QCOMPARE(f->text, reason);
    }

    // A blank entry makes no finding but still takes its number: index 1 of the warnings is blank,
    // so their keys end in 0 and 2. The number in such a key thus points to the entry's place in
    // its analysis list.
    void blankEntriesUseUpTheirIndex()
    {
        DiagnosisAnalysis analysis;
        analysis.warnings = {QStringLiteral("Alpha issue."), QStringLiteral("  "), QStringLiteral("Beta issue.")};
        analysis.usagePurposeWarnings = {QString(), QStringLiteral("Usage thing.")};
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        QCOMPARE(keysOf(list), (QStringList{QStringLiteral("insight.warning.0"), QStringLiteral("insight.warning.2"),
                                            QStringLiteral("insight.usage.1")}));
        const RecipeDiagnosticFinding *usage = findByKey(list, QStringLiteral("insight.usage.1"));
        QCOMPARE(usage->severity, 2);
        QCOMPARE(usage->kind, int(RecipeFindingKind::Usage));
        QCOMPARE(usage->title, QStringLiteral("Usage note"));
    }

    // The two entries differ in case and a trailing space and come from different lists, yet they
    // merge into one. The earlier key and its order 70 stay, and the count is taken after merging,
    // so it is 1.
    void repeatedSentenceAcrossListsStaysOnce()
    {
        DiagnosisAnalysis analysis;
        analysis.warnings = {QStringLiteral("Weak binding in the mix.")};
        analysis.conflicts = {QStringLiteral("weak binding in the mix. ")};
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        QCOMPARE(list.findings.size(), 1);
        QCOMPARE(list.findings.at(0).key, QStringLiteral("insight.warning.0"));
        QCOMPARE(list.findings.at(0).order, 70);
        QCOMPARE(list.warningCount, 1);
    }

    // Codes and texts are parallel lists, paired by index. The finding's key ends in the code
    // instead of an index, and its value, target and detail are drawn from the yield and the
    // moisture lists of the same analysis.
    void excessInternalWater()
    {
        DiagnosisAnalysis analysis;
        analysis.finishedProblems = {QStringLiteral("excess_internal_water")};
        analysis.finishedProblemTexts = {QStringLiteral("High finished yield: the bait retains water.")};
        analysis.finishedYield = 0.972;
        analysis.moistureSources = {QStringLiteral("Eggs"), QStringLiteral("Liquid liver")};
        analysis.retentionFactors = {QStringLiteral("Gelatinised starch")};
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        const RecipeDiagnosticFinding *f = findByKey(list, QStringLiteral("finished.problem.excess_internal_water"));
        QVERIFY(f);
        QCOMPARE(f->problemCode, QStringLiteral("excess_internal_water"));
        QCOMPARE(f->kind, int(RecipeFindingKind::Moisture));
        QCOMPARE(f->title, QStringLiteral("High moisture retention factor"));
        QVERIFY(f->hasCurrentValue);
        // The yield comes in as a fraction and is stored as a percentage, 0.972 times 100; the
        // shown text rounds it to 97%.
        QVERIFY2(qAbs(f->currentValue - 97.2) < 1e-9, qPrintable(numbers(f->currentValue, 97.2)));
        QCOMPARE(f->currentValueText, QStringLiteral("Finished yield: 97%"));
        QVERIFY(f->hasTarget);
        QCOMPARE(f->targetMin, 0.0);
        QCOMPARE(f->targetMax, 95.0);
        QVERIFY(f->hasExcess);
        // Unlike the value and the target, the excess is a fraction: 0.972 less 0.95 is 0.022, not
        // 2.2.
        QVERIFY2(qAbs(f->excess - 0.022) < 1e-9, qPrintable(numbers(f->excess, 0.022)));
        QCOMPARE(f->detail,
                 QStringLiteral("This signal reflects how much wet-dough mass remains after drying — a "
                                "moisture-retention factor, not added free water.\nMoisture sources (not Extra "
                                "Water): Eggs, Liquid liver\nRetention factors: Gelatinised starch"));
        QCOMPARE(f->drivers, (QStringList{QStringLiteral("Eggs"), QStringLiteral("Liquid liver"),
                                          QStringLiteral("Gelatinised starch")}));
    }

    // Rounding happens only in the texts: 41.26 is shown as 41.3 and 14.04 as 14.0, while the
    // second finding still holds 14.04.
    void lowDryingLoss()
    {
        DiagnosisAnalysis analysis;
        analysis.finishedProblems = {QStringLiteral("low_drying_loss"), QStringLiteral("poor_yield")};
        analysis.finishedProblemTexts = {QString(), QStringLiteral("Finished-bait yield factor is low.")};
        analysis.dryingLossGPerKg = 41.26;
        analysis.finishedMoisturePct = 14.04;
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        const RecipeDiagnosticFinding *f = findByKey(list, QStringLiteral("finished.problem.low_drying_loss"));
        QVERIFY(f);
        // A blank text falls back to the code itself.
        QCOMPARE(f->text, QStringLiteral("low_drying_loss"));
        QCOMPARE(f->currentValueText, QStringLiteral("Predicted drying loss: 41.3 g/kg dry matter"));
        QCOMPARE(f->detail, QStringLiteral("Residual moisture after drying is estimated at 14.0% (separate metric)."));
        QVERIFY(f->hasTarget);
        // Only a lower bound is set. The 0 in targetMax cannot be read as an upper limit, since it
        // is less than 60.
        QCOMPARE(f->targetMin, 60.0);
        QCOMPARE(f->targetMax, 0.0);

        const RecipeDiagnosticFinding *yield = findByKey(list, QStringLiteral("finished.problem.poor_yield"));
        QVERIFY(yield);
        QVERIFY(yield->hasCurrentValue);
        QVERIFY2(qAbs(yield->currentValue - 14.04) < 1e-9, qPrintable(numbers(yield->currentValue, 14.04)));
        QVERIFY(!yield->hasTarget);
    }

    // Index 0 has a code, so its text belongs to the problem finding and is not repeated as a
    // note. Index 1 has a blank code and index 2 has none at all; both become notes, numbered by
    // their place in the text list.
    void finishedTextsWithoutCodeBecomeNotes()
    {
        DiagnosisAnalysis analysis;
        analysis.finishedProblems = {QStringLiteral("too_dry"), QStringLiteral("  ")};
        analysis.finishedProblemTexts = {QStringLiteral("Finished bait moisture is too low."),
                                         QStringLiteral("Bait retains too much water."), QStringLiteral("Extra note.")};
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        QVERIFY(findByKey(list, QStringLiteral("finished.problem.too_dry")));
        QVERIFY(!findByKey(list, QStringLiteral("finished.warning.0")));
        const RecipeDiagnosticFinding *note = findByKey(list, QStringLiteral("finished.warning.1"));
        QVERIFY(note);
        QCOMPARE(note->severity, 2);
        QCOMPARE(note->category, QStringLiteral("Finished bait note"));
        QVERIFY(findByKey(list, QStringLiteral("finished.warning.2")));
    }

    // Low coverage is reported from 0 up to, but not including, 0.4. A negative value means
    // unknown and must stay silent, unlike 0, which is a known result.
    void aminoFindings_data()
    {
        QTest::addColumn<double>("coverage");
        QTest::addColumn<bool>("coverageFinding");
        QTest::addRow("unknown coverage") << -1.0 << false;
        QTest::addRow("exactly the limit") << 0.4 << false;
        QTest::addRow("none covered") << 0.0 << true;
        QTest::addRow("partly covered") << 0.39 << true;
    }
    void aminoFindings()
    {
        QFETCH(double, coverage);
        QFETCH(bool, coverageFinding);
        DiagnosisAnalysis analysis;
        analysis.aminoValid = true;
        analysis.aminoCoverage = coverage;
        analysis.aminoConfidence = 1.4;
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeDiagnosticFinding *f =
            findByKey(RecipeWarningEngine::build(input), QStringLiteral("amino.coverage.low"));
        QCOMPARE(f != nullptr, coverageFinding);
        if (f)
            QCOMPARE(f->weight, 1.0);
    }

    // Confidence -0.3 is held to weight 0, the note loses its outer spaces, and the blank second
    // amino warning yields nothing, which leaves four findings in sorted order.
    void aminoNotesAndOrder()
    {
        DiagnosisAnalysis analysis;
        analysis.aminoValid = true;
        analysis.aminoCoverage = 0.1;
        analysis.aminoConfidence = -0.3;
        analysis.aminoNote = QStringLiteral(" Very Low ");
        analysis.aminoContributorDetailLimited = true;
        analysis.aminoWarnings = {QStringLiteral("Lysine data estimated."), QStringLiteral(" ")};
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        QCOMPARE(keysOf(list), (QStringList{QStringLiteral("amino.coverage.low"), QStringLiteral("amino.warning.0"),
                                            QStringLiteral("amino.confidence.low"), QStringLiteral("amino.data.limited")}));
        const RecipeDiagnosticFinding *confidence = findByKey(list, QStringLiteral("amino.confidence.low"));
        QCOMPARE(confidence->text, QStringLiteral("Amino profile confidence: Very Low"));
        QCOMPARE(confidence->weight, 0.0);
        QCOMPARE(findByKey(list, QStringLiteral("amino.warning.0"))->weight, 1.0);

        // aminoValid switches off the whole group, even with the warnings and the note still
        // filled in.
        analysis.aminoValid = false;
        input.analysis = analysis;
        QVERIFY(RecipeWarningEngine::build(input).findings.isEmpty());
    }

    // The hook gets the findings made so far by reference and may change them in place. Amino
    // findings are added after it has run, so they neither show up in seen nor lose their own
    // advice.
    void adviceRewritesRunBeforeTheAminoFindings()
    {
        DiagnosisAnalysis analysis;
        analysis.warnings = {QStringLiteral("Weak binding: the mix may be crumbly.")};
        analysis.aminoValid = true;
        analysis.aminoCoverage = 0.1;
        const Recipe recipe;
        RecipeWarningInput input = lockedInput(&recipe);
        input.analysis = analysis;
        QStringList seen;
        input.adviceRewrites = [&seen](QList<RecipeDiagnosticFinding> &findings) {
            for (RecipeDiagnosticFinding &f : findings) {
                seen << f.key;
                f.advice = QStringLiteral("Add 30 g binder.");
            }
        };
        const RecipeWarningList list = RecipeWarningEngine::build(input);
        QCOMPARE(seen, QStringList{QStringLiteral("insight.warning.0")});
        QCOMPARE(findByKey(list, QStringLiteral("insight.warning.0"))->advice, QStringLiteral("Add 30 g binder."));
        QVERIFY(findByKey(list, QStringLiteral("amino.coverage.low"))->advice != QStringLiteral("Add 30 g binder."));
    }

    // Each criterion settles only the ties left by the one before. The cost finding has order 1
    // but follows Structure findings with order 70, as kind is compared before order; critical
    // leads despite its order of 999.
    void sortsBySeverityKindOrderThenKey()
    {
        QList<RecipeDiagnosticFinding> list;
        auto add = [&](int severity, int kind, int order, const char *key) {
            list << makeRecipeDiagnosticFinding(severity, kind, QString::fromLatin1(key), QStringLiteral("t"),
                                                QStringLiteral("x"), QString(), 1, QString(), order, 1.0);
        };
        add(1, RecipeFindingKind::Structure, 70, "insight.warning.2");
        add(1, RecipeFindingKind::Structure, 70, "insight.warning.10");
        add(1, RecipeFindingKind::Structure, 70, "Insight.warning.9");
        add(1, RecipeFindingKind::Cost, 1, "cost");
        add(1, RecipeFindingKind::Structure, 60, "z");
        add(0, RecipeFindingKind::Usage, 999, "critical");
        // Severity 7 is outside the known range and sorts behind the notes, so kind 8 and order 0
        // do not help it forward.
        add(7, 8, 0, "odd severity");
        add(2, 8, 0, "kind eight");
        RecipeWarningEngine::sortFindings(list);
        QStringList keys;
        for (const RecipeDiagnosticFinding &f : list)
            keys << f.key;
        QCOMPARE(keys, (QStringList{"critical", "z", "Insight.warning.9", "insight.warning.10", "insight.warning.2",
                                    "cost", "kind eight", "odd severity"}));
    }
};

// Supplies the QCoreApplication that installTranslator needs.
QTEST_GUILESS_MAIN(TestRecipeWarningEngine)
#include "TestRecipeWarningEngine.moc"
