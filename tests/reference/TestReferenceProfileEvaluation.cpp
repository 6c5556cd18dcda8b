/*
 * Checks how a recipe's actual values are judged against the targets of a reference profile.
 * classifyReferenceTarget rates one number against one target;
 * evaluateRecipeAgainstReferenceProfile looks up the actual for each target, builds a row from it,
 * sorts the rows by severity and adds counts, ratios and id lists. linkTargetRowsToContributions
 * runs afterwards on the finished evaluation and writes into the details of its rows. Since
 * sorting moves rows, the tests find them by property id and not by position in the profile.
 */
#include "analysis/metrics/PropertyContribution.h"
#include "reference/ReferenceProfileEvaluation.h"
#include "support/NearCompare.h"

#include <QtTest>

#include <limits>

namespace {

using Opt = std::optional<double>;

// An absent optional means the target has no such bound, which is different from a bound of 0.
// comparisonMode is not set here, so a test that depends on it has to set it on the result.
ReferenceTargetProperty target(const QString &id, Opt min, Opt max, Opt preferred = std::nullopt,
                               ReferenceTargetImportance importance = ReferenceTargetImportance::Medium,
                               double tolerance = 0.1)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.min = min;
    t.max = max;
    t.preferred = preferred;
    t.importance = importance;
    t.tolerance = tolerance;
    t.unitId = QStringLiteral("percent");
    return t;
}

ReferenceProfile profileOf(const QList<ReferenceTargetProperty> &targets, const QString &id = QStringLiteral("balanced"))
{
    ReferenceProfile profile;
    profile.profileId = id;
    profile.displayName = QStringLiteral("Balanced");
    profile.targetProperties = targets;
    return profile;
}

// has stays true by default even for NaN or infinity, which lets a test hand over a flag that
// contradicts the number.
void addActual(ReferenceProfileActuals &actuals, const QString &id, double value, bool has = true)
{
    actuals.append(id, has, value, QStringLiteral("percent"), QStringLiteral("final_bait_nutrition"));
}

PropertyContributionResult contribution(const QString &propertyId, double total)
{
    PropertyContributionResult result;
    result.propertyId = propertyId;
    result.total = total;
    result.source = QStringLiteral("FinalBaitNutrition");
    return result;
}

// Returns a pointer into the evaluation passed in, or null if no row has the id. The evaluation
// must outlive the pointer, so don't call this with a temporary.
const ReferenceProfileEvaluationRow *rowOf(const ReferenceProfileEvaluation &evaluation, const QString &id)
{
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows) {
        if (row.propertyId == id)
            return &row;
    }
    return nullptr;
}

} // namespace

// Makes the optional usable as a test data column and in QFETCH. The macro has to stand outside
// any namespace and before the first use of the type.
Q_DECLARE_METATYPE(std::optional<double>)

class TestReferenceProfileEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void classify_data();
    void classify();

    void emptyProfile();
    void rowsOfMissingAndEmptyTargets();
    void firstActualEntryDecides();
    void listsCountsAndRatios();
    void severityOrder();
    void identityText();
    void linkRowsToContributions();
};

void TestReferenceProfileEvaluation::classify_data()
{
    QTest::addColumn<Opt>("min");
    QTest::addColumn<Opt>("max");
    QTest::addColumn<Opt>("preferred");
    QTest::addColumn<double>("tolerance");
    QTest::addColumn<int>("mode");
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("status");

    const Opt none;
    const int range = int(ReferenceComparisonMode::Range);
    const int higher = int(ReferenceComparisonMode::PreferHigher);
    using S = ReferenceTargetStatus;
    // Range 20..30: scale 10, allowance 1.
    QTest::addRow("range, centre is excellent") << Opt(20) << Opt(30) << none << 0.1 << range << 25.0 << int(S::Excellent);
    // 21.0 is inside the range but 4 away from the midpoint 25, so being inside is not enough for
    // Excellent.
    QTest::addRow("range, near the minimum") << Opt(20) << Opt(30) << none << 0.1 << range << 21.0 << int(S::WithinTarget);
    QTest::addRow("range, near the maximum") << Opt(20) << Opt(30) << none << 0.1 << range << 29.0 << int(S::WithinTarget);
    // 0.5 below the minimum is within the allowance of 1, hence slightly low; 18.5 in the next row
    // is 1.5 below and far low.
    QTest::addRow("range, half below") << Opt(20) << Opt(30) << none << 0.1 << range << 19.5 << int(S::SlightlyLow);
    QTest::addRow("range, 1.5 below") << Opt(20) << Opt(30) << none << 0.1 << range << 18.5 << int(S::FarLow);
    // The allowance is inclusive: 31.0 is exactly 1 above and still slight.
    QTest::addRow("range, exactly the allowance above") << Opt(20) << Opt(30) << none << 0.1 << range << 31.0 << int(S::SlightlyHigh);
    QTest::addRow("range, 1.5 above") << Opt(20) << Opt(30) << none << 0.1 << range << 31.5 << int(S::FarHigh);
    // A preferred value replaces the midpoint as the best point. 23.5 is 1.5 from 22 and
    // Excellent; 24.0 is 2 away and merely within, although it lies closer to the midpoint 25.
    QTest::addRow("preferred 22, at 1.5 off") << Opt(20) << Opt(30) << Opt(22) << 0.1 << range << 23.5 << int(S::Excellent);
    QTest::addRow("preferred 22, at 2 off") << Opt(20) << Opt(30) << Opt(22) << 0.1 << range << 24.0 << int(S::WithinTarget);
    // With a preferred value and no bounds there is no edge to cross, so distance can cost the
    // Excellent rating but does not make the value low or high.
    QTest::addRow("only preferred 10, close") << none << none << Opt(10) << 0.1 << range << 10.375 << int(S::Excellent);
    QTest::addRow("only preferred 10, 1000 is never off") << none << none << Opt(10) << 0.1 << range << 1000.0 << int(S::WithinTarget);
    QTest::addRow("only preferred 10, far below is never off") << none << none << Opt(10) << 0.1 << range << -50.0 << int(S::WithinTarget);
    // With one bound there is no span to scale by. 0.1 below the minimum 5 counts as slight, 1.0
    // below as far.
    QTest::addRow("only min 5, slightly low") << Opt(5) << none << none << 0.1 << range << 4.9 << int(S::SlightlyLow);
    QTest::addRow("only min 5, far low") << Opt(5) << none << none << 0.1 << range << 4.0 << int(S::FarLow);
    // There is neither a preferred value nor a midpoint to be close to, so a value above the
    // minimum stays at WithinTarget.
    QTest::addRow("only min 5, 500 is within, never excellent") << Opt(5) << none << none << 0.1 << range << 500.0 << int(S::WithinTarget);
    // A bound of 0 leaves a very small allowance, but not none: 0.01 above is already far, while
    // 5e-8 in the next row is slight.
    QTest::addRow("only max 0, 0.01 far high") << none << Opt(0) << none << 0.1 << range << 0.01 << int(S::FarHigh);
    QTest::addRow("only max 0, 5e-8 slightly high") << none << Opt(0) << none << 0.1 << range << 5e-8 << int(S::SlightlyHigh);
    // With the allowance at 0 there is no slight zone: 30.01 is far high at once, while 30.0, the
    // bound itself, still counts as inside.
    QTest::addRow("negative tolerance acts as 0") << Opt(20) << Opt(30) << none << -1.0 << range << 30.01 << int(S::FarHigh);
    QTest::addRow("negative tolerance, inside") << Opt(20) << Opt(30) << none << -1.0 << range << 30.0 << int(S::WithinTarget);
    // The preferred value 35 lies above the maximum 30, and the mode decides which one counts.
    // PreferHigher sees 32 as 3 short of 35, so low; Range, in the next row, sees it as 2 above
    // 30, so high.
    QTest::addRow("inverted preferred, prefer_higher") << Opt(20) << Opt(30) << Opt(35) << 0.1 << higher << 32.0 << int(S::SlightlyLow);
    QTest::addRow("inverted preferred, range") << Opt(20) << Opt(30) << Opt(35) << 0.1 << range << 32.0 << int(S::FarHigh);
    // Without a minimum, a preferred value above the maximum becomes the reference point: 19.8 is
    // 0.2 short of 20 and slightly low, 12.0 is 8 short and far low, though both exceed the
    // maximum 10.
    QTest::addRow("max with preferred above, below preferred") << none << Opt(10) << Opt(20) << 0.1 << range << 19.8 << int(S::SlightlyLow);
    QTest::addRow("max with preferred above, far below preferred") << none << Opt(10) << Opt(20) << 0.1 << range << 12.0 << int(S::FarLow);
    QTest::addRow("no bound") << none << none << none << 0.1 << range << 3.0 << int(S::NotComparable);
}

void TestReferenceProfileEvaluation::classify()
{
    QFETCH(Opt, min);
    QFETCH(Opt, max);
    QFETCH(Opt, preferred);
    QFETCH(double, tolerance);
    QFETCH(int, mode);
    QFETCH(double, x);
    QFETCH(int, status);

    ReferenceTargetProperty t = target(QStringLiteral("protein"), min, max, preferred);
    // target() fills in its default tolerance, so the column's value has to be set afterwards.
    t.tolerance = tolerance;
    t.comparisonMode = static_cast<ReferenceComparisonMode>(mode);
    const ReferenceTargetStatus got = classifyReferenceTarget(x, t);
    // Compares numbers but reports names, so a failure can be read without looking up the enum.
    QVERIFY2(int(got) == status, qPrintable(QStringLiteral("got %1, expected %2")
                                                .arg(referenceTargetStatusName(got),
                                                     referenceTargetStatusName(ReferenceTargetStatus(status)))));
}

void TestReferenceProfileEvaluation::emptyProfile()
{
    const ReferenceProfileEvaluation evaluation =
        evaluateRecipeAgainstReferenceProfile(profileOf({}), ReferenceProfileActuals());
    QCOMPARE(evaluation.profileId, QStringLiteral("balanced"));
    QCOMPARE(evaluation.profileDisplayName, QStringLiteral("Balanced"));
    QVERIFY(evaluation.rows.isEmpty());
    QCOMPARE(evaluation.comparableCount, 0);
    QCOMPARE(evaluation.notComparableCount, 0);
    // With no targets there is nothing to divide by, and both ratios must come out as 0 rather
    // than NaN.
    QCOMPARE(evaluation.coverage01, 0.0);
    QCOMPARE(evaluation.matchRatio01, 0.0);
    QCOMPARE(evaluation.details.value(QStringLiteral("defined_count")).toInt(), 0);
    // Needed beside the line above, because toInt() on a missing entry gives 0 as well.
    QVERIFY(evaluation.details.contains(QStringLiteral("defined_count")));
    QCOMPARE(evaluation.evidence.level, 5);
    // Level 5 is set by the evaluation; an object that was merely constructed has 0.
    QCOMPARE(ReferenceProfileEvaluation().evidence.level, 0);
}

void TestReferenceProfileEvaluation::rowsOfMissingAndEmptyTargets()
{
    // protein and fat are flagged as present but are not finite, and cost has no entry at all. All
    // three must end up as the same missing-data row.
    ReferenceProfileActuals actuals;
    addActual(actuals, QStringLiteral("protein"), std::numeric_limits<double>::quiet_NaN());
    addActual(actuals, QStringLiteral("fat"), std::numeric_limits<double>::infinity());
    addActual(actuals, QStringLiteral("oil"), 0.5);
    addActual(actuals, QStringLiteral("binding"), 0.5);
    const ReferenceProfile profile = profileOf({target(QStringLiteral("protein"), 14, 18),
                                                target(QStringLiteral("fat"), 4, 8),
                                                target(QStringLiteral("oil"), std::nullopt, std::nullopt),
                                                target(QStringLiteral("cost"), 1, 5),
                                                target(QStringLiteral("binding"), 0.4, 0.6)});
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);

    // Each target gets a row, including those that cannot be judged.
    QCOMPARE(evaluation.rows.size(), 5);
    for (const char *id : {"protein", "fat", "cost"}) {
        const ReferenceProfileEvaluationRow *row = rowOf(evaluation, QLatin1String(id));
        QCOMPARE(row->status, ReferenceTargetStatus::MissingData);
        QCOMPARE(row->reasonCode, QStringLiteral("missing_actual"));
        QCOMPARE(row->coverage01, 0.0);
        QVERIFY(!row->hasActual);
        QVERIFY(!row->actualValue);
        QVERIFY(!row->details.contains(QStringLiteral("source_system")));
    }
    // oil is the opposite case: the actual value is there, but the target has no bound. The value
    // and its source stay in the row, and there is no deviation because there is nothing to
    // measure from.
    const ReferenceProfileEvaluationRow *oil = rowOf(evaluation, QStringLiteral("oil"));
    QCOMPARE(oil->status, ReferenceTargetStatus::NotComparable);
    QCOMPARE(oil->reasonCode, QStringLiteral("empty_target"));
    QVERIFY(oil->hasActual);
    QCOMPARE(oil->actualValue.value_or(-1), 0.5);
    QVERIFY(!oil->deviation);
    QCOMPARE(oil->details.value(QStringLiteral("source_system")).toString(), QStringLiteral("final_bait_nutrition"));

    const ReferenceProfileEvaluationRow *binding = rowOf(evaluation, QStringLiteral("binding"));
    QCOMPARE(binding->status, ReferenceTargetStatus::Excellent);
    QCOMPARE(binding->reasonCode, QStringLiteral("excellent"));
    // 0.5 is the midpoint of 0.4 and 0.6. The fallback 99 makes an absent deviation fail instead
    // of passing as 0.
    QVN_COMPARE_NEAR(binding->deviation.value_or(99), 0.0, 1e-12);
    QCOMPARE(binding->evidence.level, 5);

    QCOMPARE(evaluation.comparableCount, 1);
    QCOMPARE(evaluation.notComparableCount, 4);
    // The two ratios have different denominators. Coverage is 1 comparable row out of 5 targets,
    // 0.2; the match ratio is 1 matching row out of the 1 comparable, 1.0.
    QVN_COMPARE_NEAR(evaluation.coverage01, 0.2, 1e-12);
    QVN_COMPARE_NEAR(evaluation.matchRatio01, 1.0, 1e-12);
    QCOMPARE(evaluation.details.value(QStringLiteral("defined_count")).toInt(), 5);
}

// The first entry has no value and the second, with the same id, has. The result is missing data,
// so there is no search for a later usable entry.
void TestReferenceProfileEvaluation::firstActualEntryDecides()
{
    ReferenceProfileActuals actuals;
    addActual(actuals, QStringLiteral("protein"), 16.0, false);
    addActual(actuals, QStringLiteral("protein"), 16.0, true);
    const ReferenceProfileEvaluation evaluation =
        evaluateRecipeAgainstReferenceProfile(profileOf({target(QStringLiteral("protein"), 14, 18)}), actuals);
    QCOMPARE(evaluation.rows.first().status, ReferenceTargetStatus::MissingData);
}

void TestReferenceProfileEvaluation::listsCountsAndRatios()
{
    using I = ReferenceTargetImportance;
    ReferenceProfileActuals actuals;
    addActual(actuals, QStringLiteral("protein"), 10.0);  // far_low, low importance
    addActual(actuals, QStringLiteral("fat"), 8.3);       // slightly_high, medium
    addActual(actuals, QStringLiteral("oil"), 8.3);       // slightly_high, high
    addActual(actuals, QStringLiteral("binding"), 0.5);   // excellent, low
    addActual(actuals, QStringLiteral("hardness"), 0.5);  // excellent, critical
    addActual(actuals, QStringLiteral("leakage"), 0.41);  // within, medium
    const ReferenceProfile profile =
        profileOf({target(QStringLiteral("protein"), 14, 18, std::nullopt, I::Low),
                   target(QStringLiteral("fat"), 4, 8, std::nullopt, I::Medium),
                   target(QStringLiteral("oil"), 4, 8, std::nullopt, I::High),
                   target(QStringLiteral("binding"), 0.4, 0.6, std::nullopt, I::Low),
                   target(QStringLiteral("hardness"), 0.4, 0.6, std::nullopt, I::Critical),
                   target(QStringLiteral("leakage"), 0.4, 0.6, std::nullopt, I::Medium)});
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    // Far off is listed even at low importance (protein), slightly off at high importance (oil)
    // but not at medium (fat). The list is not in severity order, which would put protein first.
    QCOMPARE(evaluation.deviationPropertyIds, (QStringList{"oil", "protein"}));
    // binding is Excellent but of low importance, so it is left out here.
    QCOMPARE(evaluation.matchedPropertyIds, (QStringList{"hardness", "leakage"}));
    QCOMPARE(evaluation.comparableCount, 6);
    QVN_COMPARE_NEAR(evaluation.coverage01, 1.0, 1e-12);
    // The ratio still counts binding: 3 matching rows out of 6. It cannot be worked out from the
    // length of the list above.
    QVN_COMPARE_NEAR(evaluation.matchRatio01, 0.5, 1e-12);
    // Measured from the midpoint of 14 and 18, so 10 - 16 = -6, and not from the nearer bound,
    // which would give -4.
    QVN_COMPARE_NEAR(rowOf(evaluation, QStringLiteral("protein"))->deviation.value_or(0), -6.0, 1e-12);
}

// A row's weight is a large part for the status plus 0 to 3 for the importance, low to critical.
// Importance therefore orders rows of equal status and cannot lift one over a worse status:
// critical oil, at 103, stays below medium fat, at 401.
void TestReferenceProfileEvaluation::severityOrder()
{
    using I = ReferenceTargetImportance;
    ReferenceProfileActuals actuals;
    addActual(actuals, QStringLiteral("attraction"), 100.0); // far_high + low = 1000
    addActual(actuals, QStringLiteral("protein"), 13.9);     // slightly_low + critical = 503
    // fat missing                                              missing + medium = 401
    addActual(actuals, QStringLiteral("oil"), 1.0);          // not_comparable + critical = 103
    addActual(actuals, QStringLiteral("binding"), 0.42);     // within + medium = 51
    addActual(actuals, QStringLiteral("amino_balance"), 0.42); // within + medium = 51
    addActual(actuals, QStringLiteral("hardness"), 0.5);     // excellent + high = 2
    const ReferenceProfile profile =
        profileOf({target(QStringLiteral("hardness"), 0.4, 0.6, std::nullopt, I::High),
                   target(QStringLiteral("binding"), 0.4, 0.6, std::nullopt, I::Medium),
                   target(QStringLiteral("oil"), std::nullopt, std::nullopt, std::nullopt, I::Critical),
                   target(QStringLiteral("fat"), 4, 8, std::nullopt, I::Medium),
                   target(QStringLiteral("protein"), 14, 18, std::nullopt, I::Critical),
                   target(QStringLiteral("amino_balance"), 0.4, 0.6, std::nullopt, I::Medium),
                   target(QStringLiteral("attraction"), 40, 70, std::nullopt, I::Low)});
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    QStringList order;
    for (const ReferenceProfileEvaluationRow &row : evaluation.rows)
        order.append(row.propertyId);
    // amino_balance and binding tie at 51 and are ordered by id, although the profile lists
    // binding first.
    QCOMPARE(order, (QStringList{"attraction", "protein", "fat", "oil", "amino_balance", "binding", "hardness"}));
}

void TestReferenceProfileEvaluation::identityText()
{
    ReferenceProfileActuals actuals;
    addActual(actuals, QStringLiteral("protein"), 14.5);
    addActual(actuals, QStringLiteral("cost"), 50.0);
    const ReferenceProfile profile =
        profileOf({target(QStringLiteral("protein"), 14, 18), target(QStringLiteral("cost"), 1, 5)});
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    // The ASCII unit separator divides the three parts of the text, so it cannot be mistaken for
    // the | and = used within the middle part.
    const QChar us(0x1F);
    // cost comes before protein although the profile names protein first. The last part is the
    // coverage with six decimals: both targets are comparable, 2 / 2 = 1, whereas the match ratio
    // would be 0.5.
    QCOMPARE(evaluation.identityText(),
             QStringLiteral("balanced") + us + QStringLiteral("cost=far_high|protein=within_target") + us
                 + QStringLiteral("1.000000"));
}

void TestReferenceProfileEvaluation::linkRowsToContributions()
{
    ReferenceProfileActuals actuals;
    for (const char *id : {"fat", "oil", "binding", "protein"})
        addActual(actuals, QLatin1String(id), 1.0);
    const ReferenceProfile profile =
        profileOf({target(QStringLiteral("fat"), 0, 2), target(QStringLiteral("oil"), 0, 2),
                   target(QStringLiteral("binding"), 0, 2), target(QStringLiteral("protein"), 0, 2)});
    // Not const, because linking writes into the details of the rows.
    ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    const PropertyContributionResult firstOil = contribution(QStringLiteral("oil"), 80.0);
    const PropertyContributionResult secondOil = contribution(QStringLiteral("oil"), 95.0);
    const PropertyContributionResult protein = contribution(QStringLiteral("protein"), 180.0);
    // Two contributions for oil, none for fat or binding. The first oil entry must win, and the
    // protein entry between them must not disturb that.
    linkTargetRowsToContributions(evaluation, {firstOil, protein, secondOil});

    const QString oilIdentity = PropertyContribution::canonicalText(firstOil);
    // Without this the checks below could not tell the first oil contribution from the second;
    // their totals, 80 and 95, have to show in the text.
    QVERIFY(oilIdentity != PropertyContribution::canonicalText(secondOil));
    // fat has no contribution of its own and borrows the one for oil. contribution_property_id
    // then says oil, so a reader can tell where the link leads.
    for (const char *id : {"fat", "oil"}) {
        const ReferenceProfileEvaluationRow *row = rowOf(evaluation, QLatin1String(id));
        QCOMPARE(row->details.value(QStringLiteral("related_contribution_identity")).toString(), oilIdentity);
        QCOMPARE(row->details.value(QStringLiteral("contribution_property_id")).toString(), QStringLiteral("oil"));
    }
    const ReferenceProfileEvaluationRow *proteinRow = rowOf(evaluation, QStringLiteral("protein"));
    QCOMPARE(proteinRow->details.value(QStringLiteral("related_contribution_identity")).toString(),
             PropertyContribution::canonicalText(protein));
    // No contribution fits binding, so both keys are absent rather than present and empty.
    const ReferenceProfileEvaluationRow *binding = rowOf(evaluation, QStringLiteral("binding"));
    QVERIFY(!binding->details.contains(QStringLiteral("related_contribution_identity")));
    QVERIFY(!binding->details.contains(QStringLiteral("contribution_property_id")));

    // Linking again replaces the earlier link.
    linkTargetRowsToContributions(evaluation, {secondOil});
    // The fat row follows the new oil contribution too, so the replacement reaches borrowed links.
    QCOMPARE(rowOf(evaluation, QStringLiteral("fat"))->details.value(QStringLiteral("related_contribution_identity")),
             QVariant(PropertyContribution::canonicalText(secondOil)));
}

QTEST_GUILESS_MAIN(TestReferenceProfileEvaluation)
#include "TestReferenceProfileEvaluation.moc"
