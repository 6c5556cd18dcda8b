/*
 * Checks how a performance breakdown is written to JSON, how the reader fills in keys that are
 * absent or of the wrong type, when a breakdown counts as valid, and how it is reconciled with a
 * separate flag. The validity and repair cases start from a fresh validBreakdown() and spoil one
 * thing in it, so a failing row points at its cause. Reader cases feed hand-written JSON to
 * fromJson and look at the resulting fields. Whole breakdowns are compared through toJson, so the
 * comparison covers what is stored.
 */
#include "analysis/results/RecipePerformanceBreakdown.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <limits>

// Lets Qt Test carry a whole breakdown as a data column, which validPayload_data and its QFETCH
// rely on.
Q_DECLARE_METATYPE(RecipePerformanceBreakdown)

namespace {

// Malformed text gives a null document and so an empty object, without an error. A typing mistake
// in a literal would therefore show up as default values in the test that uses it.
QJsonObject parse(const char *json)
{
    return QJsonDocument::fromJson(QByteArray(json)).object();
}

// One id goes into all three id fields, so passing a blank id leaves the row with no usable id at
// all.
PerformanceContribution row(const QString &id, double value)
{
    PerformanceContribution c;
    c.contributionId = id;
    c.stageId = id;
    c.categoryId = id;
    c.category = QStringLiteral("Nutrition");
    c.contribution = value;
    return c;
}

// The single row carries the whole final score, 62.35. Returned by value, so a test can alter its
// copy without touching other cases.
RecipePerformanceBreakdown validBreakdown()
{
    RecipePerformanceBreakdown b;
    b.valid = true;
    b.finalScore = 62.35;
    b.baitType = BaitType::Boilie;
    b.generatedAtUtc = QStringLiteral("2026-03-01T08:00:00Z");
    b.contributions = {row(QStringLiteral("nutrition_weighted"), 62.35)};
    return b;
}

} // namespace

// Qt Test finds the private slots by name: a slot ending in _data fills the table for the slot
// with the same name without the suffix, so both must be renamed together.
class TestPerformanceBreakdownJson : public QObject
{
    Q_OBJECT
private slots:
    // Fills optional fields with values that differ from the reader's defaults, such as confidence
    // 0.8 instead of 1.0, so a value lost on the way would not be hidden by its default.
    void roundTrip()
    {
        RecipePerformanceBreakdown b = validBreakdown();
        b.overallConfidence01 = 0.8;
        b.frozen = true;
        b.saturationMessages = {QStringLiteral("note")};
        b.recipeTypeModifierNotes = {QStringLiteral("Wafter weights")};
        PerformanceContribution r = row(QStringLiteral("clamp_adjustment"), -1.5);
        r.attributionKind = AttributionKind::ExactPipelineStage;
        r.polarity = ContributionPolarity::Negative;
        r.explanationArguments = {QStringLiteral("a"), QStringLiteral("b")};
        r.sequence = 4;
        r.isRecipeTypeSpecific = true;
        r.confidence01 = 0.5;
        b.contributions.append(r);
        BreakdownIngredientImpact impact;
        impact.ingredientName = QStringLiteral("Semolina");
        impact.role = QStringLiteral("HighShare");
        impact.sharePct = 40.0;
        b.ingredientImpacts = {impact};

        const QJsonObject o = RecipePerformanceBreakdown::toJson(b);
        // The counts are exact: a key added to or removed from the stored form has to be matched
        // here and in the row count below.
        QCOMPARE(o.keys().size(), 11);
        QCOMPARE(o.value("contributions").toArray().at(0).toObject().keys().size(), 16);
        // The kind is stored as the enumerator's name, not as its number.
        QCOMPARE(o.value("contributions").toArray().at(1).toObject().value("attributionKind").toString(),
                 QStringLiteral("ExactPipelineStage"));
        const RecipePerformanceBreakdown back = RecipePerformanceBreakdown::fromJson(o);
        // Writing the restored object again must give the same JSON. A field that toJson left out
        // would be invisible to this comparison, hence the key counts above and the direct field
        // checks below.
        QCOMPARE(RecipePerformanceBreakdown::toJson(back), o);
        QCOMPARE(back.contributions.at(1).sequence, 4);
        QCOMPARE(back.contributions.at(1).polarity, ContributionPolarity::Negative);
    }

    // Expected values for rows with missing keys. The ids column joins contributionId, stageId and
    // categoryId with commas, and kind is the numeric value of the enumerator, so reordering that
    // enum changes the table.
    void contributionDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("ids");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("residual");
        QTest::addRow("older residual") << QByteArray(R"({"contributionId":"final_residual"})")
                                        << "final_residual,final_residual,final_residual" << 3 << true;
        // An explicit isResidual wins over the value derived from the id, while the kind is still
        // derived from the id and stays 3.
        QTest::addRow("older residual marked false") << QByteArray(R"({"contributionId":"final_residual","isResidual":false})")
                                                     << "final_residual,final_residual,final_residual" << 3 << false;
        QTest::addRow("older pipeline adjustments") << QByteArray(R"({"contributionId":"pipeline_adjustments"})")
                                                    << "pipeline_adjustments,pipeline_adjustments,pipeline_adjustments"
                                                    << 3 << true;
        // A lone categoryId fills the other two ids, just as a lone contributionId does.
        QTest::addRow("older weighted") << QByteArray(R"({"categoryId":"nutrition_weighted","calculationSource":"weighted_component"})")
                                        << "nutrition_weighted,nutrition_weighted,nutrition_weighted" << 0 << false;
        QTest::addRow("older bonus") << QByteArray(R"({"contributionId":"x","calculationSource":"bonus"})") << "x,x,x" << 1
                                     << false;
        // A stageId is not copied to the other ids, so the joined text keeps its empty first and
        // last parts: ",clamp,".
        QTest::addRow("stage only") << QByteArray(R"({"stageId":"clamp"})") << ",clamp," << 1 << false;
        // The text is not a known kind name, so the kind falls back to 1; the word "residual"
        // there does not make the row a residual.
        QTest::addRow("unknown kind id") << QByteArray(R"({"contributionId":"x","attributionKind":"residual"})")
                                         << "x,x,x" << 1 << false;
    }
    void contributionDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, ids);
        QFETCH(int, kind);
        QFETCH(bool, residual);
        const PerformanceContribution c = PerformanceContribution::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(QStringList({c.contributionId, c.stageId, c.categoryId}).join(QLatin1Char(',')), ids);
        QCOMPARE(int(c.attributionKind), kind);
        QCOMPARE(c.isResidual, residual);
        QCOMPARE(c.polarity, ContributionPolarity::Neutral);
        QCOMPARE(c.schemaVersion, 2);
    }

    // A number of the wrong type or range gives the field's default: 0 for sequence, 1.0 for
    // confidence.
    void numberDefaults_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<int>("sequence");
        QTest::addColumn<double>("confidence");
        QTest::addRow("fractional sequence") << QByteArray(R"({"sequence":2.5})") << 0 << 1.0;
        QTest::addRow("text confidence") << QByteArray(R"({"confidence01":"high"})") << 0 << 1.0;
        QTest::addRow("whole numbers") << QByteArray(R"({"sequence":3,"confidence01":0.4})") << 3 << 0.4;
        // 1e12 is a whole number but does not fit in an int, so it is treated like the fractional
        // one.
        QTest::addRow("huge sequence") << QByteArray(R"({"sequence":1e12})") << 0 << 1.0;
    }
    void numberDefaults()
    {
        QFETCH(QByteArray, json);
        QFETCH(int, sequence);
        QFETCH(double, confidence);
        const PerformanceContribution c = PerformanceContribution::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(c.sequence, sequence);
        QCOMPARE(c.confidence01, confidence);
    }

    // Reads a list with uneven elements. Bad elements keep their place instead of being dropped,
    // so positions in the result match positions in the JSON.
    void breakdownReader()
    {
        const RecipePerformanceBreakdown b = RecipePerformanceBreakdown::fromJson(parse(
            R"({"contributions":[{"sequence":7},{"contributionId":"b"},{"sequence":2.5},5],)"
            R"("saturationMessages":["a",3],"ingredientImpacts":[{"ingredientName":"Whey"}],"valid":"yes"})"));
        QCOMPARE(b.contributions.size(), 4);
        QCOMPARE(b.contributions.at(0).sequence, 7);
        QCOMPARE(b.contributions.at(1).sequence, 1); // the element's index when the key is absent
        // The key is present but not a whole number, so the result is 0 and not the index 2.
        QCOMPARE(b.contributions.at(2).sequence, 0);
        // The bare number 5 is no object. It still yields a row, with every key absent, and so
        // takes its index 3.
        QCOMPARE(b.contributions.at(3).sequence, 3);
        QCOMPARE(b.saturationMessages, (QStringList{"a", ""}));
        QCOMPARE(b.ingredientImpacts.first().attributionKind, QStringLiteral("Informational"));
        // The text "yes" is not a JSON boolean and reads as false.
        QVERIFY(!b.valid);
        QCOMPARE(b.overallConfidence01, 1.0);
        QCOMPARE(b.schemaVersion, 2);
    }

    // Each false row breaks one condition: at least one row, a usable id, finite numbers, and the
    // breakdown's own valid mark.
    void validPayload_data()
    {
        QTest::addColumn<RecipePerformanceBreakdown>("breakdown");
        QTest::addColumn<bool>("valid");
        RecipePerformanceBreakdown noRows = validBreakdown();
        noRows.contributions.clear();
        RecipePerformanceBreakdown blankIds = validBreakdown();
        // Two spaces are not an empty string, so this case requires ids to be trimmed before they
        // are tested.
        blankIds.contributions = {row(QStringLiteral("  "), 1.0)};
        RecipePerformanceBreakdown nanRow = validBreakdown();
        // A good row stays in front, so one bad row among good ones is enough to reject the
        // payload.
        nanRow.contributions.append(row(QStringLiteral("x"), std::numeric_limits<double>::quiet_NaN()));
        RecipePerformanceBreakdown nanScore = validBreakdown();
        nanScore.finalScore = std::numeric_limits<double>::infinity();
        RecipePerformanceBreakdown notOpened = validBreakdown();
        notOpened.valid = false;
        RecipePerformanceBreakdown stageIdOnly = validBreakdown();
        stageIdOnly.contributions = {PerformanceContribution()};
        stageIdOnly.contributions.first().stageId = QStringLiteral("clamp");
        QTest::addRow("valid") << validBreakdown() << true;
        QTest::addRow("no rows") << noRows << false;
        QTest::addRow("blank ids") << blankIds << false;
        QTest::addRow("NaN row") << nanRow << false;
        QTest::addRow("infinite score") << nanScore << false;
        QTest::addRow("never opened") << notOpened << false;
        QTest::addRow("one id is enough") << stageIdOnly << true;
    }
    void validPayload()
    {
        QFETCH(RecipePerformanceBreakdown, breakdown);
        QFETCH(bool, valid);
        QCOMPARE(RecipePerformanceBreakdown::isValidPayload(breakdown), valid);
    }

    // Covers the four combinations of flag and payload validity. Where the two agree, nothing
    // changes and both texts stay empty.
    void repair_data()
    {
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("payloadValid");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("reason");
        QTest::addRow("flag over empty payload") << true << false << false << true << "clear_invalid_payload"
                                                 << "flag_true_invalid_or_empty";
        // A valid payload outweighs a lowered flag: the flag is raised and the data is kept.
        QTest::addRow("payload without flag") << false << true << true << true << "raise_flag_for_payload"
                                              << "payload_without_flag";
        QTest::addRow("both agree, valid") << true << true << true << false << "" << "";
        QTest::addRow("both agree, empty") << false << false << false << false << "" << "";
    }
    void repair()
    {
        QFETCH(bool, flag);
        QFETCH(bool, payloadValid);
        QFETCH(bool, flagAfter);
        QFETCH(bool, changed);
        QFETCH(QString, action);
        QFETCH(QString, reason);
        RecipePerformanceBreakdown b = validBreakdown();
        // Clearing the rows makes the payload invalid although b.valid stays true, so the repair
        // has to look past that member.
        if (!payloadValid)
            b.contributions.clear();
        // Taken before the call because the repair changes b in place.
        const QJsonObject before = RecipePerformanceBreakdown::toJson(b);
        const BreakdownPayloadRepair r = repairPerformanceBreakdownPayload(&flag, &b);
        QCOMPARE(flag, flagAfter);
        QCOMPARE(r.changed, changed);
        QCOMPARE(r.action, action);
        QCOMPARE(r.reason, reason);
        // Clearing must leave a default breakdown, not merely an empty list. In the other cases,
        // the unflagged payload included, the JSON must be unchanged.
        const QJsonObject expected = action == QLatin1String("clear_invalid_payload")
                                         ? RecipePerformanceBreakdown::toJson(RecipePerformanceBreakdown())
                                         : before;
        QCOMPARE(RecipePerformanceBreakdown::toJson(b), expected);
        // With no flag to compare against, the call reports no change.
        QCOMPARE(repairPerformanceBreakdownPayload(nullptr, &b).changed, false);
    }
};

// The class is declared in a .cpp file, so its moc output has to be included after it. No GUI
// application is created.
QTEST_GUILESS_MAIN(TestPerformanceBreakdownJson)
#include "TestPerformanceBreakdownJson.moc"
