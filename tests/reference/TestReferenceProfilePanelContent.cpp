/*
 * Runs a chain from target ranges and actual values to finished panel text and checks the strings,
 * row order, property lists and links that come out. Small builders make a profile, a selection
 * and a set of actuals; build() sends them through the evaluation and then through
 * buildReferenceProfilePanelText. Tests that need a status or link the evaluator would not give by
 * itself edit the evaluation, or fill one by hand, before asking for the text. The functions share
 * no state, so they can run in any order, and data functions feed the tests of the same name. It
 * needs no window system, since only values are compared.
 */
#include "analysis/metrics/PropertyContribution.h"
#include "reference/ReferenceProfilePanelContent.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

using I = ReferenceTargetImportance;

// Sets just these five fields, and any other field of the target keeps its default. With no other
// reference value given, a deviation is measured from the middle of the range: 14 to 18 gives 16,
// which rowTexts() depends on.
ReferenceTargetProperty target(const QString &id, I importance, double min, double max, const QString &unit)
{
    ReferenceTargetProperty t;
    t.propertyId = id;
    t.importance = importance;
    t.min = min;
    t.max = max;
    t.unitId = unit;
    return t;
}

// The fixed texts and version 3 are what header() expects word for word. Source and archived flag
// keep their defaults here; tests that need other values change the returned profile. The order of
// the targets matters, because it breaks ties when rows are sorted.
ReferenceProfile profileOf(const QList<ReferenceTargetProperty> &targets)
{
    ReferenceProfile profile;
    profile.profileId = QStringLiteral("balanced");
    profile.displayName = QStringLiteral("Balanced");
    profile.description = QStringLiteral("All-round boilie");
    profile.profileCategory = QStringLiteral("Boilie");
    profile.version = 3;
    profile.targetProperties = targets;
    return profile;
}

// Uses the same id as profileOf(), so the selection and the profile agree and the status alone
// decides what the panel says about the selection.
ReferenceProfileSelection selectionWith(ReferenceSelectionStatus status)
{
    ReferenceProfileSelection selection;
    selection.profileId = QStringLiteral("balanced");
    selection.status = status;
    return selection;
}

// Gives every value the same source system. A target whose id is left out of the list gets no
// actual at all, and that is how the tests produce missing data.
ReferenceProfileActuals actualsOf(const QList<std::pair<const char *, double>> &values, const char *source)
{
    ReferenceProfileActuals actuals;
    for (const auto &[id, value] : values)
        actuals.append(QLatin1String(id), true, value, QString(), QLatin1String(source));
    return actuals;
}

// Keeps the order of the content's rows, so comparing the result with a list checks sorting as
// well as membership.
QStringList rowIds(const ReferenceProfilePanelContent &content)
{
    QStringList ids;
    for (const ReferenceProfilePanelRow &row : content.rows)
        ids.append(row.propertyId);
    return ids;
}

// Returns a pointer into the content's own row list, so it holds only while that content lives and
// its rows stay unchanged. An unknown id gives nullptr; the tests dereference the result directly,
// so they must ask only for ids that are among the profile's targets.
const ReferenceProfilePanelRow *rowOf(const ReferenceProfilePanelContent &content, const QString &id)
{
    for (const ReferenceProfilePanelRow &row : content.rows) {
        if (row.propertyId == id)
            return &row;
    }
    return nullptr;
}

// Goes the whole way from actuals to text with an unmodified evaluation. Tests that change the
// evaluation in between call the two steps themselves.
ReferenceProfilePanelContent build(const ReferenceProfile &profile, const ReferenceProfileActuals &actuals,
                                   ReferenceSelectionStatus status = ReferenceSelectionStatus::Active)
{
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    return buildReferenceProfilePanelText(profile, evaluation, selectionWith(status));
}

} // namespace

// Qt Test finds the tests through the private slots, so a new test must be declared there to run.
// A slot ending in _data is called first, and the slot with the same name without that ending then
// runs once for each row it added.
class TestReferenceProfilePanelContent : public QObject
{
    Q_OBJECT

private slots:
    void header();
    void statusTitle_data();
    void statusTitle();
    void rowOrder_data();
    void rowOrder();
    void rowTexts();
    void displayStatus_data();
    void displayStatus();
    void listsFollowTheEvaluation();
    void outsideTargetFollowsTheRows();
    void contributionLinks();
    void calculationSource_data();
    void calculationSource();
};

void TestReferenceProfilePanelContent::header()
{
    // Five targets but only three actuals: cost and binding have none, which makes the coverage
    // line read 3 of 5.
    ReferenceProfile profile = profileOf({target("protein", I::Medium, 14, 18, "percent"),
                                          target("fat", I::Medium, 4, 8, "percent"),
                                          target("oil", I::Medium, 0.4, 0.6, "score01"),
                                          target("cost", I::Medium, 1, 5, "currency_per_kg"),
                                          target("binding", I::Medium, 0.4, 0.6, "score01")});
    const ReferenceProfileActuals actuals =
        actualsOf({{"protein", 16}, {"fat", 6}, {"oil", 0.5}}, "final_bait_nutrition");
    ReferenceProfilePanelContent content = build(profile, actuals);
    QCOMPARE(content.profileId, QStringLiteral("balanced"));
    QCOMPARE(content.displayName, QStringLiteral("Balanced"));
    QCOMPARE(content.description, QStringLiteral("All-round boilie"));
    QCOMPARE(content.profileCategory, QStringLiteral("Boilie"));
    QCOMPARE(content.versionText, QStringLiteral("Version 3"));
    QCOMPARE(content.sourceText, QStringLiteral("Built-in reference profile"));
    QCOMPARE(content.coverageText, QStringLiteral("Coverage: 3 of 5 targets comparable"));
    QCOMPARE(content.selectionStatus, ReferenceSelectionStatus::Active);
    // The expected value is computed from the same profile rather than written out, so the check
    // is that the details carry this profile's fingerprint, not that the fingerprint has a certain
    // form.
    QCOMPARE(content.details.value(QStringLiteral("fingerprint")).toString(), referenceProfileFingerprint(profile));
    // The expected identity comes from a second evaluation of the same inputs. The check therefore
    // also needs equal inputs to give equal identity texts from one evaluation to the next.
    QCOMPARE(content.details.value(QStringLiteral("reportIdentity")).toString(),
             evaluateRecipeAgainstReferenceProfile(profile, actuals).identityText());
    QCOMPARE(rowOf(content, QStringLiteral("protein"))->profileSourceText,
             QStringLiteral("Balanced reference profile, version 3"));

    // A source set on the profile is shown as it stands, while the default source above reads as
    // the built-in text. The content is a finished value, so it has to be built again after the
    // profile changes.
    profile.source = QStringLiteral("user");
    content = build(profile, actuals);
    QCOMPARE(content.sourceText, QStringLiteral("user"));
}

// The status travels as a plain int so that a number without an enumerator can be listed too.
// Archiving changes the title and adds the notice for status 1, but status 3 keeps its own title
// and gets no notice.
void TestReferenceProfilePanelContent::statusTitle_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("archived");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("notice");

    QTest::addRow("none") << 0 << false << "No reference profile selected" << false;
    QTest::addRow("active") << 1 << false << "Selected profile" << false;
    QTest::addRow("active, archived") << 1 << true << "Selected profile is archived" << true;
    QTest::addRow("missing profile") << 2 << false << "Profile unavailable" << false;
    QTest::addRow("updated, archived") << 3 << true << "Profile updated" << false;
    QTest::addRow("legacy") << 4 << false << "Legacy selection" << false;
    // A number outside the known statuses gives an empty title instead of borrowing the text of
    // another status.
    QTest::addRow("unknown number") << 9 << false << "" << false;
}

void TestReferenceProfilePanelContent::statusTitle()
{
    QFETCH(int, status);
    QFETCH(bool, archived);
    QFETCH(QString, title);
    QFETCH(bool, notice);

    ReferenceProfile profile = profileOf({target("protein", I::Medium, 14, 18, "percent")});
    profile.archived = archived;
    ReferenceProfileEvaluation evaluation =
        evaluateRecipeAgainstReferenceProfile(profile, actualsOf({{"protein", 16}}, "final_bait_nutrition"));
    // Replaces whatever notes the evaluator wrote with exactly one, so the sizes below are known:
    // one note normally, two when the archive notice is put in front of it.
    evaluation.notes = {QStringLiteral("Evaluation note")};
    const ReferenceProfilePanelContent content = buildReferenceProfilePanelText(
        profile, evaluation, selectionWith(static_cast<ReferenceSelectionStatus>(status)));
    QCOMPARE(content.statusTitle, title);
    // The size is checked before last() and first() are called, because QCOMPARE leaves the
    // function on failure and those calls need a list that is not empty.
    QCOMPARE(content.notes.size(), notice ? 2 : 1);
    QCOMPARE(content.notes.last(), QStringLiteral("Evaluation note"));
    if (notice) {
        QCOMPARE(content.notes.first(), QStringLiteral("This profile is archived. Current analysis remains unchanged. "
                                                       "Restore it or choose another profile."));
    }
}

// Each row gives the targets in profile order, the ids that have an actual, and the expected order
// of the panel rows. The sort keys show up one at a time: group, then importance, then position in
// the profile.
void TestReferenceProfilePanelContent::rowOrder_data()
{
    QTest::addColumn<QList<ReferenceTargetProperty>>("targets");
    QTest::addColumn<QStringList>("actualIds");
    QTest::addColumn<QStringList>("order");

    // The result runs from Low through Medium to Critical, the reverse of importance, so only the
    // group can explain it.
    QTest::addRow("groups before importance")
        << QList<ReferenceTargetProperty>{target("attraction", I::Low, 40, 70, "score100"),
                                          target("cost", I::Critical, 1, 5, "currency_per_kg"),
                                          target("protein", I::Medium, 14, 18, "percent")}
        << QStringList{"attraction", "cost", "protein"} << QStringList{"attraction", "protein", "cost"};
    QTest::addRow("importance within a group")
        << QList<ReferenceTargetProperty>{target("fat", I::Low, 4, 8, "percent"),
                                          target("protein", I::High, 14, 18, "percent")}
        << QStringList{"fat", "protein"} << QStringList{"protein", "fat"};
    // The actuals are listed as fat, protein while the profile has protein, fat. The profile's
    // order wins, so the order in which values arrive has no effect.
    QTest::addRow("profile position on equal importance")
        << QList<ReferenceTargetProperty>{target("protein", I::Medium, 14, 18, "percent"),
                                          target("fat", I::Medium, 4, 8, "percent")}
        << QStringList{"fat", "protein"} << QStringList{"protein", "fat"};
    // Only solubility has a value and comes first. The other three share the last group, where
    // importance sorts them: cost is High, attraction Medium, shelf_life_days Low.
    QTest::addRow("missing data last, importance first among them")
        << QList<ReferenceTargetProperty>{target("shelf_life_days", I::Low, 60, 200, "days"),
                                          target("attraction", I::Medium, 40, 70, "score100"),
                                          target("cost", I::High, 1, 5, "currency_per_kg"),
                                          target("solubility", I::Medium, 0.3, 0.5, "score01")}
        << QStringList{"solubility"} << QStringList{"solubility", "cost", "attraction", "shelf_life_days"};
    // All three have equal importance and the profile lists them in exactly the opposite order, so
    // neither key can give this result. It is not alphabetical either, since structure comes
    // before solubility.
    QTest::addRow("another id sorts between hardness and solubility")
        << QList<ReferenceTargetProperty>{target("solubility", I::Medium, 0.3, 0.5, "score01"),
                                          target("structure", I::Medium, 40, 60, "score100"),
                                          target("hardness", I::Medium, 0.5, 0.8, "score01")}
        << QStringList{"solubility", "structure", "hardness"} << QStringList{"hardness", "structure", "solubility"};
}

void TestReferenceProfilePanelContent::rowOrder()
{
    QFETCH(QList<ReferenceTargetProperty>, targets);
    QFETCH(QStringList, actualIds);
    QFETCH(QStringList, order);

    // The same 1.0 serves every listed id. It meets a cost range of 1 to 5 but lies far below an
    // attraction range of 40 to 70; that does not matter here, because the order depends on
    // whether a value exists and not on how good it is.
    ReferenceProfileActuals actuals;
    for (const QString &id : actualIds)
        actuals.append(id, true, 1.0, QString(), QStringLiteral("recipe_insights"));
    const ReferenceProfilePanelContent content = build(profileOf(targets), actuals);
    QCOMPARE(rowIds(content), order);
    for (const ReferenceProfilePanelRow &row : content.rows) {
        const bool compared = actualIds.contains(row.propertyId);
        // Group 8 is the last one and holds the rows that could not be compared. Both checks work
        // in two directions: a row without an actual must be in group 8 and in the data-needed
        // list, and a row with one must be in neither.
        QCOMPARE(row.group == 8, !compared);
        QCOMPARE(content.dataNeededPropertyIds.contains(row.propertyId), !compared);
    }
}

void TestReferenceProfilePanelContent::rowTexts()
{
    const ReferenceProfile profile =
        profileOf({target("protein", I::Medium, 14, 18, "percent"), target("binding", I::Medium, 0.4, 0.6, "score01"),
                   target("shelf_life_days", I::Medium, 60, 200, "days")});
    // protein 13.5: deviation 13.5 − 16 = −2.5, 0.5 below the minimum with an allowance of 0.4,
    // so far low; binding 0.5 excellent.
    const ReferenceProfilePanelContent content =
        build(profile, actualsOf({{"protein", 13.5}, {"binding", 0.5}}, "final_bait_nutrition"));

    const ReferenceProfilePanelRow *protein = rowOf(content, QStringLiteral("protein"));
    QCOMPARE(protein->label, QStringLiteral("Protein"));
    QCOMPARE(protein->status, ReferenceTargetStatus::FarLow);
    // Display numbers differ from status numbers: far low is status 4 in displayStatus_data() but
    // is displayed as 3, because the two good statuses share display number 0.
    QCOMPARE(protein->displayStatus, 3);
    QCOMPARE(protein->statusText, QStringLiteral("Far below target"));
    QCOMPARE(protein->actualText, QStringLiteral("13.5%"));
    // The range is joined by an en dash, which takes several bytes in a narrow literal, so the
    // text is decoded as UTF-8. The minus sign of the delta below is a plain hyphen.
    QCOMPARE(protein->targetText, QString::fromUtf8("14.0% \u2013 18.0%"));
    QCOMPARE(protein->deltaText, QStringLiteral("-2.5%"));
    QCOMPARE(protein->coverageText, QStringLiteral("Coverage 1.00"));
    QCOMPARE(protein->confidenceText, QStringLiteral("Confidence unknown"));
    // The key is built from a fixed prefix, the property id and the status in lower case,
    // separated by bars. Each part must stay stable for other data to refer to the row by this
    // key.
    QCOMPARE(protein->findingKey, QStringLiteral("reference_profile|protein|far_low"));
    QCOMPARE(protein->group, 1);
    // The three positions are optional values. This check stops the test before the next line
    // reads two of them, which is only allowed when they are set.
    QVERIFY(protein->actualPosition && protein->bandStart && protein->bandEnd);
    QVERIFY2(*protein->actualPosition < *protein->bandStart, "a low value sits left of the band");

    const ReferenceProfilePanelRow *binding = rowOf(content, QStringLiteral("binding"));
    QCOMPARE(binding->status, ReferenceTargetStatus::Excellent);
    QCOMPARE(binding->displayStatus, 0);
    QCOMPARE(binding->statusText, QStringLiteral("Within target"));
    // 0.5 is the middle of 0.4 to 0.6, so the deviation is zero. Scores on this scale show two
    // decimals and no unit, where percentages show one decimal and a sign.
    QCOMPARE(binding->deltaText, QStringLiteral("0.00"));

    // No actual was given for this target. The row still exists and still shows its range, but the
    // value and delta become n/a, the coverage drops to zero and the bar gets neither a marker nor
    // a band.
    const ReferenceProfilePanelRow *shelf = rowOf(content, QStringLiteral("shelf_life_days"));
    QCOMPARE(shelf->displayStatus, 5);
    QCOMPARE(shelf->statusText, QStringLiteral("Missing data"));
    QCOMPARE(shelf->actualText, QStringLiteral("n/a"));
    QCOMPARE(shelf->deltaText, QStringLiteral("n/a"));
    QCOMPARE(shelf->coverageText, QStringLiteral("Coverage 0.00"));
    QCOMPARE(shelf->targetText, QString::fromUtf8("60 d \u2013 200 d"));
    QVERIFY(!shelf->actualPosition && !shelf->bandStart);
    QCOMPARE(shelf->findingKey, QStringLiteral("reference_profile|shelf_life_days|missing_data"));
}

// Pairs each status number with its display number, text and group. Statuses 0 and 1 merge into
// display 0, statuses 2 to 5 move down by one, and 6 and 7 become 6 and 5.
void TestReferenceProfilePanelContent::displayStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("display");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");
    QTest::addRow("excellent") << 0 << 0 << "Within target" << 1;
    QTest::addRow("within") << 1 << 0 << "Within target" << 1;
    QTest::addRow("slightly low") << 2 << 1 << "Slightly below target" << 1;
    QTest::addRow("slightly high") << 3 << 2 << "Slightly above target" << 1;
    QTest::addRow("far low") << 4 << 3 << "Far below target" << 1;
    QTest::addRow("far high") << 5 << 4 << "Far above target" << 1;
    QTest::addRow("not comparable") << 6 << 6 << "Not comparable" << 8;
    QTest::addRow("missing data") << 7 << 5 << "Missing data" << 8;
    // An unknown number borrows the display and text of a row that cannot be compared, yet the row
    // stays in group 1, the usual group of protein. Only the real statuses 6 and 7 move a row to
    // group 8.
    QTest::addRow("unknown number") << 11 << 6 << "Not comparable" << 1;
}

void TestReferenceProfilePanelContent::displayStatus()
{
    QFETCH(int, status);
    QFETCH(int, display);
    QFETCH(QString, text);
    QFETCH(int, group);
    const ReferenceProfile profile = profileOf({target("protein", I::Medium, 14, 18, "percent")});
    // The evaluation is filled by hand with a single row, because the evaluator could not be made
    // to return a status such as 11. The row carries no numbers, so the display must follow from
    // the status alone.
    ReferenceProfileEvaluation evaluation;
    evaluation.profileId = profile.profileId;
    ReferenceProfileEvaluationRow row;
    row.propertyId = QStringLiteral("protein");
    row.status = static_cast<ReferenceTargetStatus>(status);
    evaluation.rows = {row};
    const ReferenceProfilePanelContent content =
        buildReferenceProfilePanelText(profile, evaluation, selectionWith(ReferenceSelectionStatus::Active));
    QCOMPARE(content.rows.first().displayStatus, display);
    QCOMPARE(content.rows.first().statusText, text);
    QCOMPARE(content.rows.first().group, group);
}

// Separates two ideas that are easily mixed up: being outside the range, which follows from each
// row's status, and being a limiting factor, which follows from the evaluation's list of
// deviations.
void TestReferenceProfilePanelContent::outsideTargetFollowsTheRows()
{
    const ReferenceProfile profile = profileOf(
        {target("hardness", I::Medium, 0.5, 0.8, "score01"), target("binding", I::Medium, 0.45, 0.6, "score01"),
         target("protein", I::Medium, 14, 18, "percent"), target("fat", I::Medium, 4, 10, "percent"),
         target("attraction", I::Medium, 40, 70, "score100")});
    ReferenceProfileEvaluation evaluation;
    evaluation.profileId = profile.profileId;
    // Two rows are slightly low and one is far high, which makes three outside their range. A row
    // within target and a row with missing data are added to show that neither is counted.
    const QList<QPair<QString, ReferenceTargetStatus>> statuses{
        {"hardness", ReferenceTargetStatus::SlightlyLow},
        {"binding", ReferenceTargetStatus::SlightlyLow},
        {"protein", ReferenceTargetStatus::WithinTarget},
        {"fat", ReferenceTargetStatus::FarHigh},
        {"attraction", ReferenceTargetStatus::MissingData}};
    for (const auto &[id, status] : statuses) {
        ReferenceProfileEvaluationRow row;
        row.propertyId = id;
        row.status = status;
        evaluation.rows << row;
    }
    // Only the far one is a limiting factor; all three are outside their range.
    evaluation.deviationPropertyIds = {QStringLiteral("fat")};
    const ReferenceProfilePanelContent content =
        buildReferenceProfilePanelText(profile, evaluation, selectionWith(ReferenceSelectionStatus::Active));
    // Sorts a copy so that the comparison depends on which ids are present and not on the order of
    // the panel rows.
    QStringList outside = content.outsideTargetPropertyIds;
    outside.sort();
    QCOMPARE(outside, (QStringList{"binding", "fat", "hardness"}));
    QVERIFY(rowOf(content, QStringLiteral("fat"))->limitingFactorLinked);
    QVERIFY(!rowOf(content, QStringLiteral("hardness"))->limitingFactorLinked);
}

void TestReferenceProfilePanelContent::listsFollowTheEvaluation()
{
    // Far high (low importance), excellent (low), excellent (medium), missing (high).
    const ReferenceProfile profile = profileOf(
        {target("attraction", I::Low, 40, 70, "score100"), target("binding", I::Low, 0.4, 0.6, "score01"),
         target("hardness", I::Medium, 0.5, 0.8, "score01"), target("protein", I::High, 14, 18, "percent")});
    // 0.5 and 0.65 are the middles of their ranges, so binding and hardness are both excellent.
    // Attraction at 99 is 29 above its maximum of 70, and protein gets no value.
    const ReferenceProfileActuals actuals =
        actualsOf({{"attraction", 99}, {"binding", 0.5}, {"hardness", 0.65}}, "recipe_insights");
    const ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(profile, actuals);
    const ReferenceProfilePanelContent content =
        buildReferenceProfilePanelText(profile, evaluation, selectionWith(ReferenceSelectionStatus::Active));

    // Binding is just as excellent as hardness but has Low importance and is not listed as a
    // strength. Low importance does not keep attraction out of the outside list on the next line.
    QCOMPARE(content.strengthPropertyIds, QStringList{"hardness"});
    QCOMPARE(content.outsideTargetPropertyIds, QStringList{"attraction"});
    QCOMPARE(content.dataNeededPropertyIds, QStringList{"protein"});
    const ReferenceProfilePanelRow *attraction = rowOf(content, QStringLiteral("attraction"));
    QVERIFY(attraction->limitingFactorLinked);
    // The key joins the name of the deviation rule and the property id with a bar. A row that is
    // not linked leaves it empty, as binding shows below.
    QCOMPARE(attraction->limitingFactorKey, QStringLiteral("reference_profile.general.property_deviation|attraction"));
    QCOMPARE(attraction->displayStatus, 4);
    QCOMPARE(attraction->statusText, QStringLiteral("Far above target"));
    QVERIFY(!rowOf(content, QStringLiteral("binding"))->limitingFactorLinked);
    QVERIFY(rowOf(content, QStringLiteral("binding"))->limitingFactorKey.isEmpty());
}

// Covers three cases in one evaluation: fat is linked to a contribution with a different id,
// protein has a link with an identity only, and binding has no link.
void TestReferenceProfilePanelContent::contributionLinks()
{
    const ReferenceProfile profile = profileOf(
        {target("fat", I::Medium, 4, 8, "percent"), target("protein", I::Medium, 14, 18, "percent"),
         target("binding", I::Medium, 0.4, 0.6, "score01")});
    ReferenceProfileEvaluation evaluation = evaluateRecipeAgainstReferenceProfile(
        profile, actualsOf({{"fat", 6}, {"protein", 16}, {"binding", 0.5}}, "final_bait_nutrition"));
    PropertyContributionResult oil;
    oil.propertyId = QStringLiteral("oil");
    // Writes the links into the evaluation itself, so it has to run before the panel text is
    // built. The only contribution offered is oil, and the fat row is the one that takes it.
    linkTargetRowsToContributions(evaluation, {oil});
    // A link stored by an older run may hold only the identity.
    for (ReferenceProfileEvaluationRow &row : evaluation.rows) {
        // Only the identity is inserted, without a property id beside it. The row must still count
        // as linked and name protein as its contribution.
        if (row.propertyId == QLatin1String("protein"))
            row.details.insert(QStringLiteral("related_contribution_identity"), QStringLiteral("protein|x"));
    }
    const ReferenceProfilePanelContent content =
        buildReferenceProfilePanelText(profile, evaluation, selectionWith(ReferenceSelectionStatus::Active));

    const ReferenceProfilePanelRow *fat = rowOf(content, QStringLiteral("fat"));
    QVERIFY(fat->contributionLinked);
    // The link names the contribution's id, oil, and not the row's own id, fat. Code that looks up
    // the contribution must therefore use this field; the row's details carry the same id.
    QCOMPARE(fat->contributionPropertyId, QStringLiteral("oil"));
    QCOMPARE(fat->details.value(QStringLiteral("contribution_property_id")).toString(), QStringLiteral("oil"));
    const ReferenceProfilePanelRow *protein = rowOf(content, QStringLiteral("protein"));
    QVERIFY(protein->contributionLinked);
    QCOMPARE(protein->contributionPropertyId, QStringLiteral("protein"));
    const ReferenceProfilePanelRow *binding = rowOf(content, QStringLiteral("binding"));
    QVERIFY(!binding->contributionLinked);
    QVERIFY(binding->contributionPropertyId.isEmpty());
}

// Maps the source system of an actual to the text shown to the user. Two systems, recipe_insights
// and amino, share one text, so the text cannot be turned back into a system name.
void TestReferenceProfilePanelContent::calculationSource_data()
{
    QTest::addColumn<QString>("sourceSystem");
    QTest::addColumn<QString>("text");
    QTest::addRow("nutrition") << "final_bait_nutrition" << "Calculated by Final Bait Nutrition";
    QTest::addRow("moisture model") << "moisture_model" << "Calculated by Rolling Workability";
    QTest::addRow("shelf life") << "shelf_life" << "Calculated by Shelf Life estimate";
    QTest::addRow("cost contribution") << "property_contribution" << "Calculated by Property Contribution";
    QTest::addRow("composition scores") << "recipe_insights" << "Calculated by Recipe Insights";
    QTest::addRow("amino analysis") << "amino" << "Calculated by Recipe Insights";
}

void TestReferenceProfilePanelContent::calculationSource()
{
    QFETCH(QString, sourceSystem);
    QFETCH(QString, text);
    const ReferenceProfile profile = profileOf({target("binding", I::Medium, 0.4, 0.6, "score01")});
    ReferenceProfileActuals actuals;
    // The source system is attached to the actual and has to survive the evaluation to reach the
    // row. With a single target, the first row is certain to be the one for binding.
    actuals.append(QStringLiteral("binding"), true, 0.5, QString(), sourceSystem);
    const ReferenceProfilePanelContent content = build(profile, actuals);
    QCOMPARE(content.rows.first().calculationSourceText, text);
}

// Starts the tests with a core application only, without a GUI. The moc file included after it is
// needed because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestReferenceProfilePanelContent)
#include "TestReferenceProfilePanelContent.moc"
