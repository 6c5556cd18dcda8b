/*
 * Checks how observation codes, kept as free text, turn into enum numbers, display texts and a
 * feedback status. Each of the six code sets has a parser, a text function, a validity check and a
 * code list, and these must agree on the same numbers. On top of the codes, the tests check how
 * observations are counted, how the count and the notes lead to a status, and how the flags of a
 * record hide data that is present. The last test asks a record whether it has frozen predictions
 * and whether it is a hookbait run.
 */
#include "core/production/ProductionRecord.h"
#include "production/ProductionObservationCodes.h"

#include <QtTest>

using ParseFn = int (*)(const QString &);

class TestProductionObservationCodes : public QObject
{
    Q_OBJECT
private slots:
    void parsing_data();
    void parsing();
    void textsOutsideTheSetAreNotRecorded();
    void codeListsParseBackToThemselves();
    void structuredCount_data();
    void structuredCount();
    void statusWordsAndSentences_data();
    void statusWordsAndSentences();
    void recordQuestions_data();
    void recordQuestions();
};

namespace {

// Each parser returns its own enum type. These wrappers convert to int so that all six fit the
// ParseFn signature and can sit in one table.
int parseBreakage(const QString &c) { return int(parseCookingBreakage(c)); }
int parseRolling(const QString &c) { return int(parseRollingOutcome(c)); }
int parseHardness(const QString &c) { return int(parseHardnessVsPrediction(c)); }
int parseRelease(const QString &c) { return int(parseReleaseVsPrediction(c)); }
int parseBuoyancy(const QString &c) { return int(parseObservedBuoyancy(c)); }
int parseShelf(const QString &c) { return int(parseShelfOutcome(c)); }

} // namespace

// Each row gives a code set and a raw code, then the number, text, normalized code and validity
// expected for it. Enum values travel as int so that one column serves all sets.
void TestProductionObservationCodes::parsing_data()
{
    QTest::addColumn<QString>("set");
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<bool>("valid");

    // Codes are trimmed and lowered before they are matched, so " SEVERE " is the same as
    // "severe".
    QTest::addRow("severe with blanks and capitals") << "breakage" << " SEVERE " << int(CookingBreakage::severe)
                                                     << "Severe breakage" << "severe" << true;
    // An explicit "not_recorded" equals an empty code: it gives 0, normalizes to an empty string
    // and counts as valid.
    QTest::addRow("not recorded in capitals") << "breakage" << "NOT_RECORDED" << 0 << "Not recorded" << "" << true;
    // An unknown code is neither dropped nor taken as not recorded. It gives the unsupported value
    // and keeps its own text "n/a" when normalized, but it fails the validity check.
    QTest::addRow("n/a is unsupported") << "breakage" << "n/a" << int(CookingBreakage::unsupported)
                                        << "Unsupported value" << "n/a" << false;
    QTest::addRow("empty") << "rolling" << "" << 0 << "Not recorded" << "" << true;
    QTest::addRow("rolling cracks") << "rolling" << "Cracks" << int(RollingOutcome::cracks) << "Cracks" << "cracks"
                                    << true;
    // The same code in two sets has two texts, "About as expected" here and "About as predicted"
    // for release, so the text functions cannot share one lookup by code.
    QTest::addRow("as_expected in hardness") << "hardness" << "as_expected" << int(HardnessVsPrediction::as_expected)
                                             << "About as expected" << "as_expected" << true;
    QTest::addRow("as_expected in release") << "release" << "as_expected" << int(ReleaseVsPrediction::as_expected)
                                            << "About as predicted" << "as_expected" << true;
    // A parser accepts the codes of its own set alone. "much_harder" belongs to hardness, so
    // release reports it as unsupported.
    QTest::addRow("hardness code is not a release code") << "release" << "much_harder"
                                                         << int(ReleaseVsPrediction::unsupported)
                                                         << "Unsupported value" << "much_harder" << false;
    QTest::addRow("buoyancy popup") << "buoyancy" << "popup" << int(ObservedBuoyancy::popup) << "Popup" << "popup"
                                    << true;
    QTest::addRow("shelf mold") << "shelf" << "mold_observed" << int(ShelfOutcome::mold_observed) << "Mold observed"
                                << "mold_observed" << true;
}

void TestProductionObservationCodes::parsing()
{
    QFETCH(QString, set);
    QFETCH(QString, code);
    QFETCH(int, value);
    QFETCH(QString, text);
    QFETCH(QString, normalized);
    QFETCH(bool, valid);

    // Bundles the three functions of one code set so that the checks below are written once for
    // all six.
    struct Set
    {
        ParseFn parse;
        QString (*text)(int);
        bool (*valid)(const QString &);
    };
    const QHash<QString, Set> sets{
        {"rolling", {parseRolling, rollingOutcomeText, isValidRollingOutcomeCode}},
        {"breakage", {parseBreakage, cookingBreakageText, isValidCookingBreakageCode}},
        {"hardness", {parseHardness, hardnessVsPredictionText, isValidHardnessVsPredictionCode}},
        {"release", {parseRelease, releaseVsPredictionText, isValidReleaseVsPredictionCode}},
        {"buoyancy", {parseBuoyancy, observedBuoyancyText, isValidObservedBuoyancyCode}},
        {"shelf", {parseShelf, shelfOutcomeText, isValidShelfOutcomeCode}},
    };
    // value() gives null function pointers for an unknown name, and the next line would then
    // crash. A set name used in parsing_data() must therefore have an entry above.
    const Set s = sets.value(set);
    QCOMPARE(s.parse(code), value);
    QCOMPARE(s.text(s.parse(code)), text);
    // Normalizing knows nothing of the set, so "much_harder" comes back unchanged even in the
    // release row, where it is not valid.
    QCOMPARE(normalizeObservationCode(code), normalized);
    QCOMPARE(s.valid(code), valid);
}

void TestProductionObservationCodes::textsOutsideTheSetAreNotRecorded()
{
    // The text functions take a plain int, so numbers outside the enum can reach them. Those fall
    // back to "Not recorded", while the unsupported value keeps a text of its own.
    for (auto text : {rollingOutcomeText, cookingBreakageText, hardnessVsPredictionText, releaseVsPredictionText,
                      observedBuoyancyText, shelfOutcomeText}) {
        QCOMPARE(text(99), QStringLiteral("Not recorded"));
        QCOMPARE(text(-1), QStringLiteral("Not recorded"));
    }
}

void TestProductionObservationCodes::codeListsParseBackToThemselves()
{
    // Pairs each code list with the parser that must read it back.
    const QList<QPair<QStringList, ParseFn>> sets{
        {rollingOutcomeCodes(), parseRolling},       {cookingBreakageCodes(), parseBreakage},
        {hardnessVsPredictionCodes(), parseHardness}, {releaseVsPredictionCodes(), parseRelease},
        {observedBuoyancyCodes(), parseBuoyancy},    {shelfOutcomeCodes(), parseShelf},
    };
    for (const auto &[codes, parse] : sets) {
        // An empty list would skip the loop below and pass without checking anything.
        QVERIFY(!codes.isEmpty());
        // The code at index i must parse to i + 1, since 0 is not recorded and has no place in the
        // list. The first code gives 1, the second 2. List order and enum order are thus tied:
        // inserting a code into one of them alone breaks this.
        for (int i = 0; i < codes.size(); ++i)
            QCOMPARE(parse(codes.at(i)), i + 1);
    }
}

// The rows go from nothing recorded to everything recorded. The status follows from the content:
// one or more structured values make it structured, otherwise a note makes it process notes,
// otherwise there is no feedback.
void TestProductionObservationCodes::structuredCount_data()
{
    QTest::addColumn<ProductionProcessObservations>("observations");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("status");

    ProductionProcessObservations none;
    QTest::addRow("nothing") << none << 0 << int(ProductionFeedbackStatus::no_feedback);

    ProductionProcessObservations notRecorded;
    // Goes through pointers to the six code fields, so all of them hold "not_recorded" and a count
    // that tests just for non-empty text would give 6 instead of 0.
    for (QString *code : {&notRecorded.rollingOutcomeId, &notRecorded.cookingBreakageId,
                          &notRecorded.hardnessVsExpectedId, &notRecorded.releaseVsExpectedId,
                          &notRecorded.observedBuoyancyId, &notRecorded.shelfOutcomeId})
        *code = QStringLiteral("not_recorded");
    QTest::addRow("only not_recorded codes") << notRecorded << 0 << int(ProductionFeedbackStatus::no_feedback);

    ProductionProcessObservations blanks;
    // Blanks are trimmed away, so this is an empty code and counts as nothing.
    blanks.rollingOutcomeId = QStringLiteral("   ");
    QTest::addRow("blank code") << blanks << 0 << int(ProductionFeedbackStatus::no_feedback);

    // A note lifts the status to process notes but is not a structured observation, so the count
    // stays 0.
    ProductionProcessObservations withNote = notRecorded;
    withNote.doughConditionNote = QStringLiteral("soft");
    QTest::addRow("note beside not_recorded codes") << withNote << 0 << int(ProductionFeedbackStatus::process_notes);

    ProductionProcessObservations shelfTime;
    // A shelf failure time counts by itself, even with no shelf outcome chosen.
    shelfTime.shelfFailureObservedAt = QDateTime(QDate(2025, 3, 1), QTime(8, 0), Qt::UTC);
    QTest::addRow("only shelf failure time") << shelfTime << 1
                                             << int(ProductionFeedbackStatus::structured_feedback);

    // Starts from the record with the failure time, which gives one; six codes and two measured
    // durations bring it to nine.
    ProductionProcessObservations all = shelfTime;
    all.rollingOutcomeId = QStringLiteral("good");
    all.cookingBreakageId = QStringLiteral("none");
    all.hardnessVsExpectedId = QStringLiteral("harder");
    all.releaseVsExpectedId = QStringLiteral("lower");
    all.observedBuoyancyId = QStringLiteral("sank");
    // Not a known shelf code, yet it counts, because something was recorded.
    all.shelfOutcomeId = QStringLiteral("whatever");
    // The two durations count through their flags; no hours are filled in here.
    all.hasObservedWaterStabilityHours = true;
    all.hasObservedBuoyancyDurationHours = true;
    QTest::addRow("all nine, one unsupported") << all << 9 << int(ProductionFeedbackStatus::structured_feedback);
}

void TestProductionObservationCodes::structuredCount()
{
    QFETCH(ProductionProcessObservations, observations);
    QFETCH(int, count);
    QFETCH(int, status);

    QCOMPARE(structuredObservationCount(observations), count);
    QCOMPARE(int(observationsFeedbackStatus(observations)), status);

    ProductionRecord record;
    record.processObservations = observations;
    // The same observations sit in the record, but with hasProcessObservations off the status must
    // be no feedback. Turning the flag on then gives the status of the observations themselves.
    QCOMPARE(int(recordFeedbackStatus(record)), int(ProductionFeedbackStatus::no_feedback));
    record.hasProcessObservations = true;
    QCOMPARE(int(recordFeedbackStatus(record)), status);
}

// Status numbers are 0 for none, 1 for notes and 2 for structured feedback, and the code strings
// are the same keys that the log filter uses.
void TestProductionObservationCodes::statusWordsAndSentences_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");

    QTest::addRow("none") << 0 << 0 << "No feedback" << "no_feedback" << "No production observations recorded.";
    // The count of 3 must not show up in this sentence; it is used for structured feedback alone.
    QTest::addRow("notes") << 1 << 3 << "Process notes" << "process_notes"
                           << "Process observations are recorded, but no structured production outcome has been added.";
    // With a count of 0 the second line is left out instead of reading "0 structured
    // observations".
    QTest::addRow("structured, count 0") << 2 << 0 << "Structured feedback" << "structured_feedback"
                                         << "Structured production feedback is available for this production.";
    QTest::addRow("structured, count 3")
        << 2 << 3 << "Structured feedback" << "structured_feedback"
        << "Structured production feedback is available for this production.\n3 structured observations";
    // A number outside the range reads as no feedback, in the text, the code and the sentence
    // alike.
    QTest::addRow("out of range") << 7 << 0 << "No feedback" << "no_feedback" << "No production observations recorded.";
}

void TestProductionObservationCodes::statusWordsAndSentences()
{
    QFETCH(int, status);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, code);
    QFETCH(QString, description);

    QCOMPARE(feedbackStatusText(status), text);
    QCOMPARE(feedbackStatusCode(status), code);
    QCOMPARE(feedbackStatusDescription(status, count), description);
}

// The hardness and leakage columns say which predicted values are stored, not which answers are
// expected; the test derives those together with hasPrediction. The last column is the expected
// hookbait answer.
void TestProductionObservationCodes::recordQuestions_data()
{
    QTest::addColumn<bool>("hasPrediction");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<bool>("hookbaitSnapshot");
    QTest::addColumn<bool>("hardness");
    QTest::addColumn<bool>("leakage");
    QTest::addColumn<bool>("hookbait");

    // Blanks, capitals and the hyphen or underscore make no difference to the bait type, as this
    // row and the next show.
    QTest::addRow("spaced Pop-Up") << true << " Pop-Up " << false << true << false << true;
    QTest::addRow("pop_up") << true << "pop_up" << false << true << false << true;
    QTest::addRow("hookbait_popup") << true << "hookbait_popup" << false << false << true << true;
    QTest::addRow("Wafter") << true << "Wafter" << false << false << false << true;
    // Having predictions does not make a run a hookbait run; the bait type word decides.
    QTest::addRow("boilie") << true << "boilie" << false << true << true << false;
    // A hookbait snapshot is enough by itself, even for a boilie and without a prediction
    // snapshot.
    QTest::addRow("hook-bait snapshot") << false << "boilie" << true << true << true << true;
    // With the prediction flag off, the stored word "popup" must be ignored, and so must both
    // stored values.
    QTest::addRow("flag off hides prediction") << false << "popup" << false << true << true << false;
}

void TestProductionObservationCodes::recordQuestions()
{
    QFETCH(bool, hasPrediction);
    QFETCH(QString, baitType);
    QFETCH(bool, hookbaitSnapshot);
    QFETCH(bool, hardness);
    QFETCH(bool, leakage);
    QFETCH(bool, hookbait);

    ProductionRecord record;
    record.hasPredictionSnapshot = hasPrediction;
    record.predictionSnapshot.storedBaitTypeWord = baitType;
    // A value that was never set differs from one set to zero, so set() is called just for the
    // rows that should have a prediction.
    if (hardness)
        record.predictionSnapshot.hardness01.set(0.5);
    if (leakage)
        record.predictionSnapshot.leakage01.set(0.2);
    record.frozen.hasHookbaitPerformanceSnapshot = hookbaitSnapshot;

    // Both conditions are needed: the record's snapshot flag and a stored value. The two last data
    // rows store values under a cleared flag and must answer no.
    QCOMPARE(hasFrozenHardnessPrediction(record), hasPrediction && hardness);
    QCOMPARE(hasFrozenSolubilityOrLeakagePrediction(record), hasPrediction && leakage);
    QCOMPARE(isHookbaitProduction(record), hookbait);
}

QTEST_GUILESS_MAIN(TestProductionObservationCodes)
#include "TestProductionObservationCodes.moc"
