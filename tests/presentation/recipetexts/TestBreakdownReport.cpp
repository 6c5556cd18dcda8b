/*
 * Checks the plain-text quality report, the before/after change table, the objective note and the
 * display scores they are fed with. Small builders make a valid but nearly empty breakdown, each
 * test adds the rows it is about, and the rendered text is then compared whole or cut into
 * sections by heading. The expected strings are exact, so a changed word, rounding or order in the
 * report fails here. Most tests read the English source texts; one installs a marking translator
 * to see which words pass through translation.
 */
#include "analysis/results/RecipePerformanceBreakdown.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"
#include "ui/common/MarkingTranslator.h"

#include <QTest>

namespace {

// Makes a row of the kind the report counts as a profile area. Tests that need a pipeline stage, a
// delta row or a residual start from this and change the field afterwards.
PerformanceContribution weighted(const QString &label, double value)
{
    PerformanceContribution c;
    c.contributionId = label.toLower() + QStringLiteral("_weighted");
    c.category = label;
    c.contribution = value;
    c.attributionKind = AttributionKind::ExactWeightedComponent;
    return c;
}

// Valid, but without contributions, impacts or messages, so a section that shows up in a report
// stems from what the test added.
RecipePerformanceBreakdown boilie()
{
    RecipePerformanceBreakdown b;
    b.valid = true;
    b.baitType = BaitType::Boilie;
    return b;
}

// The recipe and analysis pointers are left at their defaults. Tests that need them set them on
// the returned value and keep the pointed-to object alive until the report is built.
BreakdownDisplayScores scores(double quality, int attraction)
{
    BreakdownDisplayScores s;
    s.breakdownValid = true;
    s.qualityDisplay = quality;
    s.attractionDisplay = attraction;
    return s;
}

// The role picks the wording of the line, not the share: "MinorShare" reads "Supporting inclusion"
// even at 10 %.
BreakdownIngredientImpact impact(const QString &name, double share, const QString &role = QStringLiteral("MinorShare"),
                                 const QString &explanation = QString())
{
    BreakdownIngredientImpact i;
    i.ingredientName = name;
    i.sharePct = share;
    i.role = role;
    i.explanation = explanation;
    return i;
}

/** The lines after `heading` up to the next empty line. */
QStringList section(const QString &text, const QString &heading)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    // The heading has to be a complete line of the text. A missing heading and a heading with
    // nothing below it both give an empty list, so a test that must tell them apart has to look
    // for the heading itself.
    const qsizetype at = lines.indexOf(heading);
    QStringList out;
    if (at < 0)
        return out;
    for (qsizetype i = at + 1; i < lines.size() && !lines.at(i).isEmpty(); ++i)
        out << lines.at(i);
    return out;
}

} // namespace

class TestBreakdownReport : public QObject
{
    Q_OBJECT
private slots:
    // Without valid scores the quality reads "Unavailable", and the band and attraction lines
    // disappear instead of showing placeholders. The confidence stays in both cases, rounded to
    // whole percent: 0.666 becomes 67%.
    void header_data()
    {
        QTest::addColumn<bool>("valid");
        QTest::addColumn<double>("confidence");
        QTest::addColumn<QString>("expected");
        QTest::addRow("valid")
            << true << 1.0
            << "Recipe Quality Score: 84.0\nQuality band: Very Good\nCarp Attraction: 78\nBait type: Boilie\n"
               "Confidence: 100%\n\nThis breakdown uses public QVN metrics. It is not the internal performance index.";
        QTest::addRow("not valid")
            << false << 0.666
            << "Recipe Quality Score: Unavailable\nBait type: Boilie\nConfidence: 67%\n\n"
               "This breakdown uses public QVN metrics. It is not the internal performance index.";
    }
    void header()
    {
        QFETCH(bool, valid);
        QFETCH(double, confidence);
        QFETCH(QString, expected);
        RecipePerformanceBreakdown b = boilie();
        b.overallConfidence01 = confidence;
        BreakdownDisplayScores s = scores(84.0, 78);
        // The scores still hold 84.0 and 78, so the flag alone has to hide them.
        s.breakdownValid = valid;
        // Comparing the whole report also shows that empty sections leave no headings behind.
        QCOMPARE(RecipePerformanceBreakdown::reportText(b, s, false), expected);
    }

    // Structure arrives on a 0..100 scale and the other three as fractions. 0.56 is judged as 56
    // and reads Solid, 0.41 as 41 and reads Moderate. A fraction judged unscaled would fall into
    // the lowest band.
    void publicProfileMetrics()
    {
        RecipeCompositionInsight insight;
        insight.performanceBreakdown.valid = true;
        insight.structureScore = 80.0;
        insight.digestibilityScore = 0.56;
        insight.solubilityScore = 0.41;
        insight.leakageScore = 0.62;
        BreakdownDisplayScores s = scores(70.0, 50);
        s.analysis = &insight;
        const QString text = RecipePerformanceBreakdown::reportText(boilie(), s, false);
        // Leakage is scaled to 0..100 like its neighbours, so 0.62 reads Solid, not Watch area.
        QCOMPARE(section(text, QStringLiteral("Public profile metrics")),
                 (QStringList{"--------------------", "Structure: Strong", "Digestibility index: Solid",
                              "Solubility: Moderate", "Leakage: Solid"}));
    }

    // Rows pair contribution values with stored labels. The labels are first mapped to display
    // categories, and these are what the two lists show and what duplicates are judged by.
    void strengthsAndWatchAreas_data()
    {
        QTest::addColumn<QList<double>>("values");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("strengths");
        QTest::addColumn<QStringList>("watch");
        // Both labels map to "Structure and binding". The first, +3.0, takes the category, so the
        // -2.0 does not put the same area among the watch areas as well.
        QTest::addRow("same display category, first wins")
            << QList<double>{3.0, -2.0} << QStringList{"Structure", "Binding"}
            << QStringList{"• Structure and binding — Supports overall recipe quality."} << QStringList{};
        // 0.5 is too small to be listed but still uses up the category, so the 3.0 after it is not
        // listed either. Filtering before removing duplicates would change this result.
        QTest::addRow("a small first row blocks its label")
            << QList<double>{0.5, 3.0} << QStringList{"Structure", "Structure"} << QStringList{} << QStringList{};
        // Two limits apply: 1.2 is above 1 and gets listed, but below 1.5 and so is worded as
        // neutral. The sign still chooses the list.
        QTest::addRow("list threshold 1, influence threshold 1.5")
            << QList<double>{1.2, -1.2} << QStringList{"Nutrition", "Oil load"}
            << QStringList{"• Nutritional profile — Neutral influence on overall recipe quality."}
            << QStringList{"• Energy and fat load — Neutral influence on overall recipe quality."};
        // "Balanced leakage" fits both a balance and a leakage check. The leakage check has to
        // come first for it to land under attraction and solubility.
        QTest::addRow("shelf life keeps its label, leakage before balance")
            << QList<double>{2.0, -4.0} << QStringList{"Shelf life", "Balanced leakage"}
            << QStringList{"• Shelf life — Supports overall recipe quality."}
            << QStringList{"• Attraction and solubility — May limit overall recipe quality."};
    }
    void strengthsAndWatchAreas()
    {
        QFETCH(QList<double>, values);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, strengths);
        QFETCH(QStringList, watch);
        RecipePerformanceBreakdown b = boilie();
        // Values and labels are parallel lists, so a new row needs as many labels as values.
        for (int i = 0; i < values.size(); ++i)
            b.contributions << weighted(labels.at(i), values.at(i));
        // At 9.0 this row is far above the listing limit and would appear among the strengths if
        // its kind were ignored.
        PerformanceContribution stage = weighted(QStringLiteral("Protein"), 9.0);
        stage.attributionKind = AttributionKind::ExactPipelineStage;
        b.contributions << stage; // only weighted rows are profile areas
        const QString text = RecipePerformanceBreakdown::reportText(b, scores(60.0, 40), false);
        QCOMPARE(section(text, QStringLiteral("Profile strengths")), strengths);
        QCOMPARE(section(text, QStringLiteral("Profile watch areas")), watch);
    }

    // Messages that mention an internal score name, in whatever case, and standing notes are
    // dropped. When nothing remains, the heading goes too.
    void saturationSection_data()
    {
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("heading");
        QTest::addColumn<QStringList>("lines");
        QTest::addRow("free note listed") << QStringList{"Dominant binder blend."} << true
                                          << QStringList{"• Dominant binder blend."};
        QTest::addRow("oilScore in capitals filtered") << QStringList{"OILSCORE high"} << false << QStringList{};
        QTest::addRow("standing notes only, no heading")
            << QStringList{"Binder share appears elevated (at or above 18%). Structure may dominate the blend "
                           "(informational; score unchanged)."}
            << false << QStringList{};
    }
    void saturationSection()
    {
        QFETCH(QStringList, messages);
        QFETCH(bool, heading);
        QFETCH(QStringList, lines);
        RecipePerformanceBreakdown b = boilie();
        b.saturationMessages = messages;
        const QString text = RecipePerformanceBreakdown::reportText(b, scores(60.0, 40), false);
        // The heading is checked separately because section() returns an empty list with or
        // without it.
        QCOMPARE(text.contains(QLatin1String("Saturation (informational)")), heading);
        QCOMPARE(section(text, QStringLiteral("Saturation (informational)")), lines);
    }

    // The limit is 8. Exactly eight entries need no closing hint, ten do, and showing all lifts
    // the limit and drops the hint.
    void impactLimit_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("showAll");
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("moreLine");
        QTest::addRow("ten, limited") << 10 << false << 8 << true;
        QTest::addRow("ten, show all") << 10 << true << 10 << false;
        QTest::addRow("exactly eight") << 8 << false << 8 << false;
    }
    void impactLimit()
    {
        QFETCH(int, count);
        QFETCH(bool, showAll);
        QFETCH(int, shown);
        QFETCH(bool, moreLine);
        RecipePerformanceBreakdown b = boilie();
        // Shares rise with the index, from 1.0 up to the count, so the input is in the opposite
        // order to the report. With ten entries the first line has to be "Ingredient 9" at 10.0%.
        for (int i = 0; i < count; ++i)
            b.ingredientImpacts << impact(QStringLiteral("Ingredient %1").arg(i), 1.0 + i);
        const QStringList lines = section(RecipePerformanceBreakdown::reportText(b, scores(60.0, 40), showAll),
                                          QStringLiteral("Ingredient impact"));
        QCOMPARE(lines.size(), shown + (moreLine ? 1 : 0));
        // Each arg() fills the lowest numbered marker still left, so the index goes to %1 and the
        // share to %2. The percent sign after it is plain text.
        QCOMPARE(lines.first(), QStringLiteral("• Ingredient %1 — Supporting inclusion (%2%)")
                                    .arg(count - 1)
                                    .arg(QString::number(double(count), 'f', 1)));
        if (moreLine)
            QCOMPARE(lines.last(), QStringLiteral("Showing the 8 largest contributors of 10. Use Show all for the full list."));
    }

    // Lines are ordered by share, and the two at 10 % keep their input order. The standing
    // explanation of Whey is left out while the one of the fish meal is printed, indented, below
    // its line. A role without a wording of its own, "WarningReferenced", is shown as stored.
    void impactLines()
    {
        RecipePerformanceBreakdown b = boilie();
        b.ingredientImpacts
            << impact(QStringLiteral("fish_meal_lt"), 10.0, QStringLiteral("ModerateShare"),
                      QStringLiteral("Moderate share — supportive presence in the blend (informational)."))
            << impact(QStringLiteral("Whey"), 30.0, QStringLiteral("HighShare"),
                      QStringLiteral("High formula share (informational; not exact score causality)."))
            << impact(QStringLiteral("milk"), 10.0, QStringLiteral("WarningReferenced"))
            << impact(QStringLiteral("semolina"), 2.0, QStringLiteral("VerySmallShare"));
        Recipe recipe;
        RecipeLine line;
        // The impact stores "semolina", which matches this id, so the line's own name replaces it
        // in the report, with the outer blanks trimmed.
        line.ingredientId = QStringLiteral("semolina");
        line.name = QStringLiteral(" Durum Semolina ");
        recipe.items << line;
        BreakdownDisplayScores withRecipe = scores(60.0, 40);
        // The scores hold a pointer to the local recipe, so they must not be used after it goes
        // out of scope.
        withRecipe.recipe = &recipe;
        QCOMPARE(section(RecipePerformanceBreakdown::reportText(b, withRecipe, false), QStringLiteral("Ingredient impact")),
                 (QStringList{"• Whey — Major recipe presence (30.0%)", "• Fish Meal Lt — Meaningful inclusion (10.0%)",
                              "    Moderate share — supportive presence in the blend (informational).",
                              "• Milk — WarningReferenced (10.0%)", "• Durum Semolina — Trace inclusion (2.0%)"}));
        // Without a recipe a stored name stays as it is unless it looks like an id.
        const QStringList plain =
            section(RecipePerformanceBreakdown::reportText(b, scores(60.0, 40), false), QStringLiteral("Ingredient impact"));
        QCOMPARE(plain.last(), QStringLiteral("• Semolina — Trace inclusion (2.0%)"));
    }

    // The bait type goes through baitTypeFromText first, which has to cope with lower case and
    // blanks around the word.
    void hookbaitNote_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<bool>("note");
        QTest::addRow("popup") << "Popup" << false;
        QTest::addRow("wafter lower case with spaces") << "  wafter " << true;
    }
    void hookbaitNote()
    {
        QFETCH(QString, baitType);
        QFETCH(bool, note);
        RecipePerformanceBreakdown b = boilie();
        b.baitType = baitTypeFromText(baitType);
        const QString text = RecipePerformanceBreakdown::reportText(b, scores(60.0, 40), false);
        // The note has to be the last thing in the report, so a section added behind it would fail
        // the wafter row.
        QCOMPARE(text.endsWith(QLatin1String("is not included in Hookbait Performance.")), note);
    }

    // Values are shown with one decimal. 61.96 and 62.0 both read 62.0, and the change is then
    // left blank instead of showing a difference the reader cannot see. The source
    // "InsightsRefresh" is not named, whatever its case, while another baseline gets its own line.
    void changeTable_data()
    {
        QTest::addColumn<double>("before");
        QTest::addColumn<double>("after");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("expected");
        QTest::addRow("60 to 62.35") << 60.0 << 62.35 << "InsightsRefresh"
                                     << "\nRecipe Quality change\nBefore: 60.0\n↓\nAfter: 62.4\nChange: +2.4";
        QTest::addRow("61.96 to 62.0") << 61.96 << 62.0 << "insightsrefresh"
                                       << "\nRecipe Quality change\nBefore: 62.0\n↓\nAfter: 62.0\nChange: ";
        QTest::addRow("other baseline")
            << 70.0 << 65.0 << "Compare"
            << "\nRecipe Quality change\nBaseline source: Compare\nBefore: 70.0\n↓\nAfter: 65.0\nChange: -5.0";
    }
    void changeTable()
    {
        QFETCH(double, before);
        QFETCH(double, after);
        QFETCH(QString, source);
        QFETCH(QString, expected);
        PerformanceBreakdownDelta d;
        d.valid = true;
        d.before = before;
        d.after = after;
        d.delta = after - before;
        d.baselineSource = source;
        // Without score objects the table takes both values from the delta itself.
        QCOMPARE(RecipePerformanceBreakdown::changeTable(d, nullptr, nullptr), expected);
    }

    // Score objects override the delta's own values when they have a quality. Here 36.0 replaces
    // 50.0, while -1.0 means unavailable and the 55.0 of the delta stays. The change is worked out
    // from what is shown: 55.0 - 36.0 = +19.0.
    void changeTableScoresAndAreas()
    {
        PerformanceBreakdownDelta d;
        d.valid = true;
        d.before = 50.0;
        d.after = 55.0;
        PerformanceContribution nutrition = weighted(QStringLiteral("Nutrition"), 3.0);
        nutrition.attributionKind = AttributionKind::DerivedDelta;
        PerformanceContribution protein = nutrition;
        protein.category = QStringLiteral("Protein");
        protein.contribution = -4.0;
        PerformanceContribution residual = nutrition;
        residual.category = QStringLiteral("Final residual");
        residual.isResidual = true;
        // Three rows go in and one area comes out: the residual is not a profile area, and Protein
        // at -4.0 gets no line of its own after Nutrition.
        d.rows = {nutrition, protein, residual};
        const BreakdownDisplayScores b = scores(36.0, 10);
        BreakdownDisplayScores unavailable = scores(-1.0, 10);
        const QString text = RecipePerformanceBreakdown::changeTable(d, &b, &unavailable);
        QVERIFY2(text.contains(QStringLiteral("Before: 36.0\n↓\nAfter: 55.0\nChange: +19.0")), qPrintable(text));
        QCOMPARE(section(text, QStringLiteral("Profile areas affected")),
                 QStringList{"• Nutritional profile — Supports overall recipe quality."});
        // An invalid delta gives an empty text, even though rows and scores are still present.
        d.valid = false;
        QVERIFY(RecipePerformanceBreakdown::changeTable(d, &b, &b).isEmpty());
    }

    // The category is searched for words regardless of case, and each group has its own sentence.
    // A label that fits no fixed sentence is put into the general one under its display name.
    void objectiveNotes_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<bool>("residualOnly");
        QTest::addColumn<QString>("note");
        QTest::addRow("protein any case") << "Marine PROTEIN" << false
                                          << "Protein level is above the preferred balance for this optimization objective.";
        QTest::addRow("binding") << "Binding" << false << "Structure or binding is limiting overall balance.";
        QTest::addRow("fat") << "Fat load" << false << "Fat and oil load is limiting preferred balance.";
        QTest::addRow("shelf life") << "Shelf life" << false << "Shelf life is limiting overall balance.";
        // A stored penalty name is a key: the note names it as the breakdown shows it, translated.
        QTest::addRow("a penalty's stored name") << "Energy/solubility" << false
                                                 << "Attraction and solubility is limiting overall balance.";
        QTest::addRow("only the residual") << "Final residual" << true << "";
    }
    void objectiveNotes()
    {
        QFETCH(QString, category);
        QFETCH(bool, residualOnly);
        QFETCH(QString, note);
        RecipePerformanceBreakdown b = boilie();
        PerformanceContribution worst = weighted(category, -3.0);
        worst.isResidual = residualOnly;
        // The note follows the most negative row, -3.0 before the -1.0 of Structure, and the +5.0
        // of Oil must have no influence.
        b.contributions << weighted(QStringLiteral("Oil"), 5.0) << weighted(QStringLiteral("Structure"), -1.0) << worst;
        // Structure was appended second, so index 1 removes it. What remains is a positive row and
        // a negative residual, and neither may produce a note.
        if (residualOnly)
            b.contributions.removeAt(1);
        QCOMPARE(RecipePerformanceBreakdown::objectiveNotes(b), note);
    }

    void stageNamesAreShownTranslated_data()
    {
        QTest::addColumn<QString>("stage");
        // Stages of the score no profile area takes: their stored English name is the key of their text.
        QTest::addRow("warnings penalty") << "Warnings";
        QTest::addRow("conflicts penalty") << "Conflicts";
        QTest::addRow("overbind penalty") << "Overbind";
        QTest::addRow("ingredient count penalty") << "Ingredient count";
    }
    void stageNamesAreShownTranslated()
    {
        QFETCH(QString, stage);
        // Marks the texts of the named translation context, so a string that skipped translation
        // would appear without its mark.
        MarkingTranslator translator("RecipePerformance");
        translator.install();
        RecipePerformanceBreakdown b = boilie();
        b.contributions << weighted(QStringLiteral("Nutrition"), 20.0) << weighted(stage, -4.0);
        // Sentence and stage name are marked separately, because the name is translated by itself
        // and then put into the translated sentence.
        QCOMPARE(RecipePerformanceBreakdown::objectiveNotes(b),
                 MarkingTranslator::marked(QStringLiteral("%1 is limiting overall balance."))
                     .arg(MarkingTranslator::marked(stage)));
        // The optimizer's change table names the same stage with the same words.
        PerformanceBreakdownDelta d;
        d.valid = true;
        d.before = 60.0;
        d.after = 56.0;
        PerformanceContribution row = weighted(stage, -4.0);
        row.attributionKind = AttributionKind::DerivedDelta;
        d.rows = {row};
        // The heading is translated as well, so the section has to be looked up under its marked
        // form.
        const QStringList areas =
            section(RecipePerformanceBreakdown::changeTable(d, nullptr, nullptr),
                    MarkingTranslator::marked(QStringLiteral("Profile areas affected")));
        // Checked before first() is called, which must not be used on an empty list.
        QCOMPARE(areas.size(), 1);
        QVERIFY2(areas.first().contains(MarkingTranslator::marked(stage)), qPrintable(areas.first()));
    }

    void makeDisplayScores()
    {
        RecipeCompositionInsight insight;
        insight.recipeQualityScore = 70.0;
        insight.performanceBreakdown.valid = true;
        Recipe recipe;
        // The leading :: is needed because this slot has the same name and would otherwise hide
        // the free function.
        const BreakdownDisplayScores s = ::makeDisplayScores(&insight, &recipe);
        QVERIFY(s.breakdownValid);
        // The quality for display is not the raw score: 70.0 comes out as 84.0.
        QCOMPARE(s.qualityDisplay, 84.0);
        QVERIFY(s.attractionDisplay >= 0 && s.attractionDisplay <= 100);
        // Compares addresses: the scores refer to the caller's insight, which therefore has to
        // outlive them.
        QCOMPARE(s.analysis, &insight);
        const BreakdownDisplayScores none = ::makeDisplayScores(nullptr, nullptr);
        QVERIFY(!none.breakdownValid);
        // -1.0 stands for a quality that is not available, the same value changeTable treats as
        // missing.
        QCOMPARE(none.qualityDisplay, -1.0);
    }
};

// A QCoreApplication is enough because the report is plain text. The moc include has to stay below
// the class, which is defined in this .cpp.
QTEST_GUILESS_MAIN(TestBreakdownReport)
#include "TestBreakdownReport.moc"
