/*
 * Checks the texts and button states of the optimization preview, from a hand-built
 * OptimizationResult to the words the user reads. Most tests follow one path: boilieResult() makes
 * a result, the test changes a few fields, buildOptimizationPreviewSummary() turns it into display
 * numbers, and goalProfilePreviewText() writes the goal column. The same goal index has to go to
 * the summary and to the text. Other tests call the smaller helpers directly, for suggestion
 * lines, preservation plans, amounts, the dry mix note and the offer that drives the apply
 * controls. No search runs here, so the scores are plain inputs.
 */
#include "workbench/insights/optimization/InsightsOptimizationPreview.h"

#include "analysis/metrics/ScorePresentation.h"
#include "optimizer/PreservationSupport.h"
#include "support/Builders.h"

#include <QtTest>

namespace {

const DisplayLanguage kEnglish = displayLanguageOf(QStringLiteral("en"));

// Builds a result with a valid boilie baseline of 70 and a candidate above it by scoreDelta. A
// delta of 3.0 gives an optimized display score of 73.0, so the two fields agree until a test
// changes one of them. Fields such as canApply, message and evidenceNotes keep their defaults, so
// a test that depends on them sets them itself.
OptimizationResult boilieResult(double scoreDelta)
{
    OptimizationResult result;
    result.baseline.isBoilie = true;
    result.baseline.valid = true;
    result.baseline.recipeQuality = 70.0;
    // The raw 70.00 is written into the sentence on purpose: baselineSummaryReplaced() checks that
    // the preview swaps it for the display score.
    result.baseline.summary = QStringLiteral("Style: Fishmeal | Bait type: boilie | Baseline recipe quality: 70.00");
    result.hasCandidate = true;
    result.scoreDelta = scoreDelta;
    result.optimizedDisplayScore = 70.0 + scoreDelta;
    return result;
}

// Makes a suggestion with a fixed ingredient name. Tests about names or preservation overwrite
// ingredientName afterwards, and ingredientId stays at its default unless a test sets it.
OptimizationSuggestion suggestion(const QString &action, double grams, const QString &note = QString())
{
    OptimizationSuggestion s;
    s.action = action;
    s.ingredientName = QStringLiteral("Krill meal");
    s.grams = grams;
    s.note = note;
    return s;
}

} // namespace

// Qt Test finds the tests through the private slots. A slot whose name ends in _data runs before
// its namesake and fills a table, and the test then runs once per row, reading the columns with
// QFETCH. A column's name and type must match the QFETCH that reads it, or the row fails at run
// time.
class TestInsightsOptimizationPreview : public QObject
{
    Q_OBJECT

private slots:
    void headline_data();
    void headline();
    void noImprovementLines();
    void baselineSummaryReplaced_data();
    void baselineSummaryReplaced();
    void qualityAfterFromDeltaWhenNoDisplayScore();
    void suggestionWording_data();
    void suggestionWording();
    void suggestionNamesInTheLanguage_data();
    void suggestionNamesInTheLanguage();
    void suggestionGroupsAndNotes();
    void internalScoreNotesSkipped();
    void shelfGoal();
    void noGoalColumn();
    void replacementPlan();
    void targetFraction_data();
    void targetFraction();
    void amounts_data();
    void amounts();
    void polysorbateIsNoPreservation();
    void goalColumnLeavesPreservationOut();
    void noPreservationSelected();
    void previewOffer_data();
    void previewOffer();
    void predictionIsTheCardsNumber();
    void attractionIsTheCardsNumber();
    void dryMixNote_data();
    void dryMixNote();
};

void TestInsightsOptimizationPreview::headline_data()
{
    QTest::addColumn<double>("delta");
    QTest::addColumn<QString>("headline");
    // The two rows sit on either side of the limit: a gain of exactly 0.25 still counts as minor,
    // and 0.2501 is the first that reads as a success.
    QTest::addRow("0.25") << 0.25 << "Minor improvement found";
    QTest::addRow("0.2501") << 0.2501 << "Optimization successful";
}

void TestInsightsOptimizationPreview::headline()
{
    QFETCH(double, delta);
    QFETCH(QString, headline);
    const OptimizationResult result = boilieResult(delta);
    const QString text = goalProfilePreviewText(result, 2, 0, {}, buildOptimizationPreviewSummary(result, 2), kEnglish);
    // The blank line is part of the check, so the headline has to be the whole first line and not
    // just the beginning of a longer one.
    QVERIFY2(text.startsWith(headline + QStringLiteral("\n\n")), qPrintable(text));
}

// Covers a search that ended without a candidate although a small delta of 0.01 and the notes of
// the dropped trial are still in the result. The preview must go by hasCandidate, leave the old
// notes out, and list the stop reasons with the message instead.
void TestInsightsOptimizationPreview::noImprovementLines()
{
    OptimizationResult result = boilieResult(0.01);
    result.hasCandidate = false;
    result.canApply = false;
    result.message = QStringLiteral("Nothing to apply.");
    // The withdrawn candidate's own explanation stays behind in the notes.
    result.evidenceNotes = {QStringLiteral("Adjusts structure and density")};
    result.stopReasons = {QStringLiteral("The best trial would lower the displayed score."),
                          QStringLiteral("3 trials changed too much of the dry mix.")};
    const QString text = goalProfilePreviewText(result, 2, 1, {}, buildOptimizationPreviewSummary(result, 2), kEnglish);
    QVERIFY(text.startsWith(QStringLiteral("No improvement found.")));
    QVERIFY(text.contains(QStringLiteral("No meaningful improvement found.")));
    // No reasons for an improvement that was not found; what stopped the candidates instead.
    QVERIFY2(!text.contains(QStringLiteral("Why this improves your bait:")), qPrintable(text));
    QVERIFY(!text.contains(QStringLiteral("Adjusts structure and density")));
    QVERIFY(text.contains(QStringLiteral("Why nothing was found:\n• The best trial would lower the displayed score.\n"
                                         "• 3 trials changed too much of the dry mix.")));
    QVERIFY(text.contains(QStringLiteral("Nothing to apply.")));
    // This call passes 1 as the preservation index, where the other goal-column tests pass 0, and
    // the text has to close by pointing to the separate preservation column.
    QVERIFY(text.endsWith(QStringLiteral("Preservation changes are shown separately.")));
}

void TestInsightsOptimizationPreview::baselineSummaryReplaced_data()
{
    QTest::addColumn<QString>("baselineSummary");
    QTest::addColumn<QString>("shownPrefix");
    QTest::addRow("English") << "Style: Fishmeal | Bait type: boilie | Baseline recipe quality: 70.00"
                             << "Style: Fishmeal | Bait type: boilie | Baseline Recipe Quality Score: ";
    // The summary as the French interface writes it: its words stay, its number is the shown score.
    QTest::addRow("translated") << "Style : Fishmeal | Type d'appât : Bouillette | Qualité initiale de la recette : 70.00"
                                << "Style : Fishmeal | Type d'appât : Bouillette | Qualité initiale de la recette : ";
}

// The replacement has to work on the number and not on the English words, so the second row uses a
// French sentence. The expected line is the untouched prefix, then publicRqBefore with one
// decimal, then a line break.
void TestInsightsOptimizationPreview::baselineSummaryReplaced()
{
    QFETCH(QString, baselineSummary);
    QFETCH(QString, shownPrefix);
    OptimizationResult result = boilieResult(1.0);
    result.baseline.summary = baselineSummary;
    const OptimizationPreviewSummary summary = buildOptimizationPreviewSummary(result, 2);
    const QString text = goalProfilePreviewText(result, 2, 0, {}, summary, kEnglish);
    QVERIFY2(text.contains(shownPrefix + QString::number(summary.publicRqBefore, 'f', 1) + QLatin1Char('\n')),
             qPrintable(text));
    // Two decimals make this check specific to the raw value: a display score of 70.0 followed by
    // a line break would not match it.
    QVERIFY(!text.contains(QStringLiteral("70.00")));
}

void TestInsightsOptimizationPreview::qualityAfterFromDeltaWhenNoDisplayScore()
{
    OptimizationResult result = boilieResult(3.0);
    // Zero stands for "no display score given". The after value is then worked out as baseline
    // plus delta, 70.0 + 3.0 = 73.0, and calibrated like the before value.
    result.optimizedDisplayScore = 0.0;
    const OptimizationPreviewSummary summary = buildOptimizationPreviewSummary(result, 2);
    QCOMPARE(summary.publicRqAfter, ScorePresentation::calibratedQualityScore(73.0));
    QCOMPARE(summary.publicRqBefore, ScorePresentation::calibratedQualityScore(70.0));
    // Without a candidate the delta of 3.0 must be ignored, so the after score falls back to the
    // before score and the preview shows no change.
    result.hasCandidate = false;
    QCOMPARE(buildOptimizationPreviewSummary(result, 2).publicRqAfter, summary.publicRqBefore);
}

void TestInsightsOptimizationPreview::predictionIsTheCardsNumber()
{
    // The search ranks on its own scale (91.6 here); the card after the apply shows the candidate's
    // analysed score (91.1). The preview promises the card's number, beside the card's number now.
    OptimizationResult result = boilieResult(3.0);
    // Three different numbers are used so that a mix-up shows: 91.6 from the search, 90.6 on the
    // card now and 91.1 on the card after the apply. With equal values the test could not tell
    // which field was read.
    result.optimizedDisplayScore = 91.6;
    result.shownQualityScore = 90.6;
    result.appliedQualityScore = 91.1;
    const OptimizationPreviewSummary summary = buildOptimizationPreviewSummary(result, 0);
    QCOMPARE(summary.publicRqBefore, 90.6);
    QCOMPARE(summary.publicRqAfter, 91.1);
    const QString text = goalProfilePreviewText(result, 0, 0, {}, summary, kEnglish);
    QVERIFY2(text.contains(QStringLiteral("90.6 \u2192 91.1")), qPrintable(text));
    // The search's own figure must not appear anywhere in the text, not even beside the right one,
    // or the user would see two predictions.
    QVERIFY(!text.contains(QStringLiteral("91.6")));
    // Without the view's analyses the search's score is all there is.
    result.appliedQualityScore = -1.0;
    QCOMPARE(buildOptimizationPreviewSummary(result, 0).publicRqAfter, ScorePresentation::calibratedQualityScore(91.6));
}

void TestInsightsOptimizationPreview::attractionIsTheCardsNumber()
{
    // The search keeps its attraction as a whole percentage: 0.533 became 53, which the display
    // scale reads as 68, so the headline said "68 → 68" while the card showed 69 after the apply.
    // The headline reads the card now and the card after the apply, from the analyses the card makes.
    OptimizationResult result = boilieResult(3.0);
    // The two search fields hold percentages, 52.9 and 53.0, while score100() takes a fraction, so
    // the same attraction is written as 0.529 there. Mixing the two scales puts the value off by a
    // factor of 100.
    result.baseline.carpAttractionPercent = 52.9;
    result.carpAttraction = 53.0;
    const int cardBefore = CarpAttractionDisplay::score100(0.529);
    const int cardAfter = CarpAttractionDisplay::score100(0.533);
    // Guards the test's own premise. If 0.533 and 0.53 gave the same display score, the checks
    // below would pass whether the preview read the card's figure or the search's rounded one.
    QVERIFY(cardAfter > CarpAttractionDisplay::score100(0.53));
    result.shownCarpAttraction = cardBefore;
    result.appliedCarpAttraction = cardAfter;
    const OptimizationPreviewSummary summary = buildOptimizationPreviewSummary(result, 0);
    QCOMPARE(summary.publicCaBefore, cardBefore);
    QCOMPARE(summary.publicCaAfter, cardAfter);
    const QString text = goalProfilePreviewText(result, 0, 0, {}, summary, kEnglish);
    QVERIFY2(text.contains(QStringLiteral("Carp Attraction\n%1 \u2192 %2").arg(cardBefore).arg(cardAfter)),
             qPrintable(text));
    // Without the view's analyses the search's figure is all there is.
    result.appliedCarpAttraction = -1;
    QCOMPARE(buildOptimizationPreviewSummary(result, 0).publicCaAfter, CarpAttractionDisplay::score100(0.53));
}

// Each row pins one part of the wording. 12.4 grams are shown as "12 g". In the other two rows the
// sign of the grams contradicts the action, 8.0 for a reduction and -5.0 for an increase, and the
// verb must follow the action.
void TestInsightsOptimizationPreview::suggestionWording_data()
{
    QTest::addColumn<QString>("action");
    QTest::addColumn<double>("grams");
    QTest::addColumn<QString>("wording");
    QTest::addRow("reduce 12.4 g") << "reduce" << 12.4 << "12 g";
    // The spaces and capitals show that the action is trimmed and compared without regard to case
    // before the verb is chosen.
    QTest::addRow("reduce stored positive") << " REDUCE " << 8.0 << "Reduce";
    QTest::addRow("increase stored negative") << "increase" << -5.0 << "Add";
}

void TestInsightsOptimizationPreview::suggestionWording()
{
    QFETCH(QString, action);
    QFETCH(double, grams);
    QFETCH(QString, wording);
    const QString text = suggestionActionText(suggestion(action, grams), kEnglish);
    QVERIFY2(text.contains(wording), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("Krill meal"), Qt::CaseInsensitive), qPrintable(text));
}

void TestInsightsOptimizationPreview::suggestionNamesInTheLanguage_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<QString>("shown");
    // The line keeps the English name it was made with; German names the catalog ingredient its own way.
    QTest::addRow("catalog line") << "semolina" << "Semolina" << "Hartweizengrieß";
    QTest::addRow("catalog line stored by id") << "krill_meal" << "krill_meal" << "Krillmehl";
    // The id is the catalog's, but the stored name is not the catalog's English name. Having an id
    // is therefore not enough to translate a line: a name the user chose must come through
    // unchanged.
    QTest::addRow("the user's own name stays") << "semolina" << "Grandpa's semolina" << "Grandpa's semolina";
}

void TestInsightsOptimizationPreview::suggestionNamesInTheLanguage()
{
    QFETCH(QString, id);
    QFETCH(QString, storedName);
    QFETCH(QString, shown);
    OptimizationSuggestion reduce = suggestion(QStringLiteral("reduce"), 25.0);
    reduce.ingredientName = storedName;
    reduce.ingredientId = id;
    const QString text = suggestionActionText(reduce, displayLanguageOf(QStringLiteral("de")));
    QVERIFY2(text.contains(shown), qPrintable(text));
    // The absence check applies to the translated rows. For the user's own name, shown and stored
    // text are the same, and the check would contradict the one above it.
    if (shown != storedName)
        QVERIFY2(!text.contains(storedName, Qt::CaseInsensitive), qPrintable(text));
}

void TestInsightsOptimizationPreview::suggestionGroupsAndNotes()
{
    OptimizationResult boilie = boilieResult(1.0);
    // The actions are written in different cases, and one has no note, so the grouping has to
    // normalize the action and cope with an empty note. "INCREASE" belongs under the increase
    // heading.
    const QList<OptimizationSuggestion> list = {suggestion(QStringLiteral("Reduce"), 12.4, QStringLiteral("too much meal")),
                                                suggestion(QStringLiteral("INCREASE"), 5.0),
                                                suggestion(QStringLiteral("add"), 10.0, QStringLiteral("more attraction"))};
    const QString text =
        goalProfilePreviewText(boilie, 2, 0, list, buildOptimizationPreviewSummary(boilie, 2), kEnglish);
    QVERIFY(text.contains(QStringLiteral("Reduce amounts:")));
    QVERIFY(text.contains(QStringLiteral("Increase amounts:")));
    QVERIFY(text.contains(QStringLiteral("more attraction")));
    // The heading of the whole section has to come before its first group. Both texts were found
    // or are found by position, and a missing heading would give -1 and pass the comparison, so
    // this line proves the order and not the presence.
    QVERIFY(text.indexOf(QStringLiteral("Suggestions:")) < text.indexOf(QStringLiteral("Reduce amounts:")));

    // The copy differs from the boilie result in its bait kind alone and uses the same
    // suggestions, so a note that disappears from the text does so because of the kind. Notes are
    // shown for a boilie and left out for a pop-up.
    OptimizationResult popup = boilie;
    popup.baseline.isBoilie = false;
    popup.baseline.isPopup = true;
    const QString popupText =
        goalProfilePreviewText(popup, 2, 0, list, buildOptimizationPreviewSummary(popup, 2), kEnglish);
    QVERIFY(!popupText.contains(QStringLiteral("more attraction")));
    QVERIFY(!popupText.contains(QStringLiteral("too much meal")));
}

void TestInsightsOptimizationPreview::internalScoreNotesSkipped()
{
    OptimizationResult result = boilieResult(1.0);
    // The three notes separate the filter's cases. Talk of points for the optimizer is internal
    // and dropped, whereas "Worth 2 points of binding" tells the user something and stays, so the
    // word "points" alone must not remove a note. The preservation note does not belong in the
    // goal column.
    result.evidenceNotes = {QStringLiteral("Gained 2 POINTS for the Optimizer"), QStringLiteral("Worth 2 points of binding"),
                            QStringLiteral("Preservation target support: 3 months")};
    const QString text = goalProfilePreviewText(result, 2, 0, {}, buildOptimizationPreviewSummary(result, 2), kEnglish);
    QVERIFY(!text.contains(QStringLiteral("POINTS for the Optimizer")));
    QVERIFY(text.contains(QStringLiteral("• Worth 2 points of binding")));
    QVERIFY(!text.contains(QStringLiteral("Preservation target support")));
}

// Goal 5 reads performanceScore, not the recipe quality of 70.0 that the helper sets, so both
// scores are put at 60.0 here. An unchanged score is still written out, with its sign, as +0.0.
void TestInsightsOptimizationPreview::shelfGoal()
{
    OptimizationResult result = boilieResult(0.0);
    result.baseline.performanceScore = 60.0;
    result.optimizedDisplayScore = 60.0;
    const QString text = goalProfilePreviewText(result, 5, 0, {}, buildOptimizationPreviewSummary(result, 5), kEnglish);
    QVERIFY2(text.contains(QStringLiteral("Shelf Stable Score: 60.0 -> 60.0 (Improvement: +0.0)")), qPrintable(text));

    // The candidate is still set, so the changed headline comes from the message: text about free
    // water being too high marks the shelf correction as incomplete.
    result.message = QStringLiteral("free water remains too high for this bait");
    const QString failed =
        goalProfilePreviewText(result, 5, 0, {}, buildOptimizationPreviewSummary(result, 5), kEnglish);
    QVERIFY(failed.startsWith(QStringLiteral("No complete shelf-stable correction found")));
}

// Without a goal, the last line depends on the preservation index. With 2 chosen the current score
// is shown as unchanged, 61.04 rounded to 61.0, and with 0 the text says that neither target was
// selected.
void TestInsightsOptimizationPreview::noGoalColumn()
{
    OptimizationResult result;
    result.baseline.valid = true;
    result.baseline.isWafter = true;
    result.baseline.displayScore = 61.04;
    QVERIFY(noGoalPreviewText(result, 2).endsWith(QStringLiteral("Performance score: 61.0 (unchanged)")));
    QVERIFY(noGoalPreviewText(result, 0).endsWith(QStringLiteral("No optimization or preservation target selected.")));
}

namespace {

// Builds a planned preservation state with a base of 200 ml of liquid and a glycol share of 0.15.
// The share gives 200 × 0.15 = 30 ml, which is the addition used in replacementPlan(), but the
// helper does not derive it: each caller passes the amount itself.
PreservationTargetStatus plannedStatus(double glycolAdd, double extraWater, double liquidEggs)
{
    PreservationTargetStatus status;
    status.valid = true;
    status.target.label = QStringLiteral("6 months shelf stable");
    status.target.liquidBaseMl = 200.0;
    status.target.propyleneGlycolFraction = 0.15;
    status.propyleneGlycolAdd = glycolAdd;
    status.liquid.extraWaterMl = extraWater;
    status.liquid.eggLiquidMl = liquidEggs;
    return status;
}

} // namespace

// Follows 30 ml of added glycol through the plan. It first takes the place of the 20 ml of extra
// water, leaving 10, then of the 6 ml of liquid egg, leaving 4, and that rest is the net increase
// in liquid.
void TestInsightsOptimizationPreview::replacementPlan()
{
    const QStringList lines =
        formatPreservationTargetPlan(PreservationTargetStatus(), plannedStatus(30.0, 20.0, 6.0), false, false)
            .split(QLatin1Char('\n'));
    // indexOf() returns -1 when the heading is missing. Requiring more than 0 covers that and also
    // demands that some other line comes before the heading.
    const int start = lines.indexOf(QStringLiteral("PG replacement plan:"));
    QVERIFY(start > 0);
    QCOMPARE(lines.mid(start + 1, 3), (QStringList{"• Replace extra water: 20 ml/kg",
                                                   "• Replace liquid egg contribution: 6 ml/kg",
                                                   "• Net liquid increase: 4 ml/kg"}));
    QVERIFY(lines.contains(QStringLiteral("• Propylene Glycol: +30 ml/kg")));
    // A pop-up is told to re-check its buoyancy.
    QVERIFY(formatPreservationTargetPlan({}, plannedStatus(30.0, 20.0, 6.0), true, false).contains(QStringLiteral("popup buoyancy")));
    // A default-built planned status gives an empty text, so a caller can test for emptiness to
    // see that there is no plan.
    QVERIFY(formatPreservationTargetPlan({}, PreservationTargetStatus(), false, false).isEmpty());
}

void TestInsightsOptimizationPreview::targetFraction_data()
{
    // A share is shown with a decimal only where it needs one: 0.225 becomes 22.5%, while 0.10
    // becomes 10% and not 10.0%.
    QTest::addColumn<double>("fraction");
    QTest::addColumn<QString>("percent");
    QTest::addRow("0.225") << 0.225 << "(22.5% of liquid)";
    QTest::addRow("0.10") << 0.10 << "(10% of liquid)";
}

void TestInsightsOptimizationPreview::targetFraction()
{
    QFETCH(double, fraction);
    QFETCH(QString, percent);
    // All amounts are zero, so the percentage has to be written from the target alone, even when
    // nothing needs to be added.
    PreservationTargetStatus planned = plannedStatus(0.0, 0.0, 0.0);
    planned.target.propyleneGlycolFraction = fraction;
    QVERIFY(formatPreservationTargetPlan({}, planned, false, false).contains(percent));
}

void TestInsightsOptimizationPreview::amounts_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("3") << 3.0 << "3";
    QTest::addRow("2.5") << 2.5 << "2.5";
    // Whether an amount is whole is decided before rounding. 6.96 is not whole, so it is written
    // with one decimal and rounds to "7.0", while an exact 3 stays "3".
    QTest::addRow("6.96") << 6.96 << "7.0";
}

void TestInsightsOptimizationPreview::amounts()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(preservationAmountText(value), text);
}

// "Polysorbate" ends in "sorbate", so a plain search for that word would take an emulsifier for a
// preservative. The name alone must not count, but a note that mentions preservation still does,
// and a real sorbate is recognized by name.
void TestInsightsOptimizationPreview::polysorbateIsNoPreservation()
{
    OptimizationSuggestion emulsifier;
    emulsifier.ingredientName = QStringLiteral("Polysorbate 80");
    QVERIFY(!isPreservationSuggestion(emulsifier));
    emulsifier.note = QStringLiteral("for preservation");
    QVERIFY(isPreservationSuggestion(emulsifier));
    OptimizationSuggestion sorbate;
    sorbate.ingredientName = QStringLiteral("Potassium sorbate");
    QVERIFY(isPreservationSuggestion(sorbate));
}

void TestInsightsOptimizationPreview::goalColumnLeavesPreservationOut()
{
    OptimizationResult result = boilieResult(1.0);
    OptimizationSuggestion sorbate = suggestion(QStringLiteral("add"), 2.0);
    sorbate.ingredientName = QStringLiteral("Potassium sorbate");
    OptimizationSuggestion emulsifier = suggestion(QStringLiteral("add"), 5.0);
    emulsifier.ingredientName = QStringLiteral("Polysorbate 80");
    // The sorbate stands between the two others, so the filter has to take out a middle entry and
    // keep the order of the rest: three suggestions go in, and Krill meal and Polysorbate 80 come
    // out.
    result.suggestions = {suggestion(QStringLiteral("increase"), 40.0), sorbate, emulsifier};
    const QList<OptimizationSuggestion> goal = goalColumnSuggestions(result);
    QCOMPARE(goal.size(), 2);
    QCOMPARE(goal.at(0).ingredientName, QStringLiteral("Krill meal"));
    QCOMPARE(goal.at(1).ingredientName, QStringLiteral("Polysorbate 80"));
    // The result itself keeps every suggestion: the preservation column still reads them.
    QCOMPARE(result.suggestions.size(), 3);
}

void TestInsightsOptimizationPreview::noPreservationSelected()
{
    const OptimizationResult result = boilieResult(1.0);
    QCOMPARE(preservationPreviewText(result, 2, 0, QString(), Recipe(), 55.0, buildOptimizationPreviewSummary(result, 2)),
             QStringLiteral("No preservation target selected."));
}

// The columns up to isLab are inputs and the rest are the expected offer. Goal -1 means that no
// goal was chosen. Apply being visible and Apply being enabled are separate columns because a
// blocked candidate still shows the button, switched off.
void TestInsightsOptimizationPreview::previewOffer_data()
{
    QTest::addColumn<int>("goal");
    QTest::addColumn<bool>("hasCandidate");
    QTest::addColumn<double>("scoreDelta");
    QTest::addColumn<bool>("canApply");
    QTest::addColumn<bool>("missing");
    QTest::addColumn<bool>("preservation");
    QTest::addColumn<bool>("isLab");
    QTest::addColumn<bool>("card");
    QTest::addColumn<bool>("applyVisible");
    QTest::addColumn<bool>("applyEnabled");
    QTest::addColumn<bool>("addMissing");
    QTest::addColumn<QString>("reason");
    QTest::newRow("improved, ingredient missing")
        << 2 << true << 1.0 << false << true << false << false << true << true << false << true
        << QStringLiteral("missing_ingredients");
    // The goal column says "No improvement found.": no card claiming a find, nothing to buy or apply.
    QTest::newRow("no improvement, ingredient missing")
        << 2 << false << 0.0 << false << true << false << false << false << false << false << false
        << QStringLiteral("can_apply_false");
    // Goes with hasCandidate being false: a leftover gain of 0.01 must not open the card, even
    // though an ingredient is listed as missing.
    QTest::newRow("gain of 0.01 is no improvement")
        << 0 << false << 0.01 << false << true << false << false << false << false << false << false
        << QStringLiteral("can_apply_false");
    // The counterpart of the rows above: the goal found nothing, but the preservation addition is
    // worth applying on its own, so its missing ingredient brings back the card and the offer to
    // add it.
    QTest::newRow("no improvement, preservation addition missing")
        << 2 << false << 0.0 << false << true << true << false << true << true << false << true
        << QStringLiteral("missing_ingredients");
    QTest::newRow("no goal, preservation ingredient missing")
        << -1 << false << 0.0 << false << true << false << false << true << true << false << true
        << QStringLiteral("missing_ingredients");
    // A delta of 2.0 without a candidate is still no find, so the score difference alone must not
    // make the shelf goal offer anything.
    QTest::newRow("shelf goal without candidate, ingredient missing")
        << 5 << false << 2.0 << false << true << false << false << false << false << false << false
        << QStringLiteral("can_apply_false");
    QTest::newRow("cannot apply, nothing missing")
        << 2 << true << 1.0 << false << false << false << false << false << true << false << false
        << QStringLiteral("can_apply_false");
    QTest::newRow("lab recipe") << 2 << true << 1.0 << true << false << false << true << false << true << false
                                << false << QStringLiteral("recipe_lab");
    QTest::newRow("ready") << 2 << true << 1.0 << true << false << false << false << false << true << true << false
                           << QStringLiteral("ready");
}

void TestInsightsOptimizationPreview::previewOffer()
{
    QFETCH(int, goal);
    QFETCH(bool, hasCandidate);
    QFETCH(double, scoreDelta);
    QFETCH(bool, canApply);
    QFETCH(bool, missing);
    QFETCH(bool, preservation);
    QFETCH(bool, isLab);
    QFETCH(bool, card);
    QFETCH(bool, applyVisible);
    QFETCH(bool, applyEnabled);
    QFETCH(bool, addMissing);
    QFETCH(QString, reason);
    OptimizationResult result = boilieResult(scoreDelta);
    result.hasCandidate = hasCandidate;
    result.canApply = canApply;
    OptimizationChange change;
    change.ingredient = QStringLiteral("Krill meal");
    change.grams = 20.0;
    result.changes = {change};
    result.suggestions = {suggestion(QStringLiteral("add"), 20.0)};
    if (preservation) {
        OptimizationSuggestion sorbate = suggestion(QStringLiteral("add"), 3.0);
        sorbate.ingredientName = QStringLiteral("Potassium Sorbate");
        result.suggestions.append(sorbate);
    }
    // The missing ingredient has to be one that is suggested. In the preservation row it is the
    // sorbate, since there the preservation addition alone justifies the card, and otherwise it is
    // the krill meal.
    if (missing) {
        result.missingIngredients = {preservation ? QStringLiteral("Potassium Sorbate") : QStringLiteral("Krill meal")};
        result.hasInventoryIssues = true;
    }
    // A blocking message is set just for rows that are blocked for some reason other than a
    // missing ingredient. This matches the later check that messageText is empty whenever the
    // result can be applied or something is missing.
    if (!canApply && !missing)
        result.message = QStringLiteral("Blocked by a rule.");

    const OptimizationPreviewOffer offer = optimizationPreviewOffer(result, goal, isLab, kEnglish);
    QCOMPARE(offer.showInventoryCard, card);
    // The rows that expect the card all have a missing ingredient, so constFirst() has an entry to
    // read here. A new row with card set and missing unset would break that.
    if (card) {
        QVERIFY(offer.inventoryText.startsWith(QStringLiteral("Optimization found but cannot apply yet.")));
        QVERIFY(offer.inventoryText.contains(QStringLiteral("\n• ") + result.missingIngredients.constFirst()));
    }
    QCOMPARE(offer.applyVisible, applyVisible);
    QCOMPARE(offer.applyEnabled, applyEnabled);
    QCOMPARE(offer.showAddMissing, addMissing);
    // Apply that is shown but off says why: the missing ingredients first, then a Lab recipe's rule.
    const QString note = addMissing && applyVisible && !canApply
        ? QStringLiteral("Apply is disabled because required ingredients are missing.")
        : applyVisible && isLab && !addMissing
        ? QStringLiteral("Recipe Lab recipes are test-only. Save as My Recipe before applying production changes.")
        : QString();
    QCOMPARE(offer.disabledApplyNote, note);
    QCOMPARE(offer.reason, reason);
    QCOMPARE(offer.messageText.isEmpty(), canApply || missing);
    // Of the current rows, just "cannot apply, nothing missing" gets here, because the other rows
    // with this reason hide the button.
    if (reason == QLatin1String("can_apply_false") && applyVisible)
        QCOMPARE(offer.applyToolTip, QStringLiteral("This optimization cannot be applied yet."));
    // The goal column and the offer tell one story.
    if (goal != -1 && !card && !applyVisible) {
        // When nothing is offered, the column for the same result and goal has to open with the
        // "no improvement" line. The row without a goal stays out, as it has no goal column.
        const QString column =
            goalProfilePreviewText(result, goal, 0, result.suggestions, buildOptimizationPreviewSummary(result, goal),
                                   kEnglish);
        QVERIFY2(column.startsWith(QStringLiteral("No improvement found.")), qPrintable(column));
    }
}

// The totals come from 600 + 360 g plus the betaine: 40 gives exactly 1000, 30 gives 990, 65 gives
// 1025 and 20 gives 980. An empty list in the last column means that no note may be shown.
void TestInsightsOptimizationPreview::dryMixNote_data()
{
    QTest::addColumn<double>("baseBetaine");
    QTest::addColumn<double>("resultBetaine");
    QTest::addColumn<bool>("candidate");
    QTest::addColumn<QStringList>("said");

    // 960 g of meal and semolina plus betaine; a salmon oil line of 30 ml counts toward no dry total.
    QTest::addRow("a kilogram kept: nothing to say") << 40.0 << 40.0 << true << QStringList();
    // The total is 1000.04 g, a difference that comes from rounding the amounts and must not
    // trigger a note.
    QTest::addRow("a rounding of the amounts") << 40.0 << 40.04 << true << QStringList();
    QTest::addRow("betaine cut by 10 g") << 40.0 << 30.0 << true
                                         << QStringList{"990.0 g, 10.0 g under a kilogram", "the recipe had 1000.0 g",
                                                        "bring the dry lines to 1000 g"};
    QTest::addRow("over, from a kilogram") << 40.0 << 65.0 << true << QStringList{"1025.0 g, 25.0 g over a kilogram"};
    QTest::addRow("the recipe was off already") << 20.0 << 20.0 << true
                                                << QStringList{"980.0 g, 20.0 g under", "keeps the total it was given"};
    // The result would be 970 g, well off a kilogram, but without a candidate there is nothing to
    // apply and so nothing to warn about.
    QTest::addRow("no candidate") << 20.0 << 10.0 << false << QStringList();
}

void TestInsightsOptimizationPreview::dryMixNote()
{
    QFETCH(double, baseBetaine);
    QFETCH(double, resultBetaine);
    QFETCH(bool, candidate);
    QFETCH(QStringList, said);

    // Builds the base and the optimized recipe the same way, so the betaine is the one difference
    // between them. The oil is marked as liquid: if it were counted, the first row would come to
    // 1030 g.
    const auto recipe = [](double betaine) {
        Recipe r;
        r.items = {TestSupport::recipeLine(QStringLiteral("Fishmeal"), 600.0),
                   TestSupport::recipeLine(QStringLiteral("Semolina"), 360.0),
                   TestSupport::recipeLine(QStringLiteral("Betaine"), betaine),
                   TestSupport::recipeLine(QStringLiteral("Salmon oil"), 30.0, QStringLiteral("liquid"))};
        return r;
    };
    OptimizationResult result = boilieResult(2.0);
    result.hasCandidate = candidate;
    result.optimizedRecipe = recipe(resultBetaine);
    const QString note = optimizationDryMixNote(buildOptimizationPreviewSummary(result, 2), recipe(baseBetaine));
    // The loop below does nothing for an empty list, so the silent rows need this check of their
    // own.
    if (said.isEmpty())
        QVERIFY2(note.isEmpty(), qPrintable(note));
    for (const QString &part : said)
        QVERIFY2(note.contains(part), qPrintable(note));
}

// Makes a main() with a QCoreApplication, so the test runs without a display. The test class is
// declared in a .cpp file with Q_OBJECT, which is why the generated moc file has to be included
// after it.
QTEST_GUILESS_MAIN(TestInsightsOptimizationPreview)
#include "TestInsightsOptimizationPreview.moc"
