// Strategy assessment and the three evidence selections with their tie-breaks.
#include "analysis/explainabilityreport/RecipeExplainabilityStrategy.h"
#include "analysis/results/RecipeCompositionInsight.h"

#include <QtTest>

#include <limits>

// QTest data columns carry their values through QVariant, so the enum has to be registered with
// the metatype system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(RecipeExplainabilityStrategy)

namespace RE = RecipeExplainability;
using Strategy = RecipeExplainabilityStrategy;
using State = FunctionalSystemState;
using Expression = FunctionalExpressionState;

namespace {

/** "Attraction:Strong:Well" style system rows: id, state, expression, optional confidence and coverage. */
struct SystemRow
{
    // Rows are built by aggregate initialisation, so the order of these fields is part of how
    // every table below is read. Inserting a field in the middle would shift the values of the
    // longer rows.
    QString id;
    State state;
    // The defaults describe an unremarkable system: well expressed, confidence 0.5, complete
    // coverage. A row that gives only id and state relies on them, for example to tie on
    // confidence.
    Expression expression = Expression::WellExpressed;
    double confidence = 0.5;
    RelationshipCoverage coverage = RelationshipCoverage::Complete;
};

// Keeps the row order, including duplicate ids, so a test can address a result by its row index
// and can tell input order from ranked order.
FunctionalSystemSnapshot snapshotOf(const QList<SystemRow> &rows)
{
    FunctionalSystemSnapshot fs;
    for (const SystemRow &row : rows) {
        FunctionalSystemResult r;
        r.systemId = row.id;
        r.state = row.state;
        r.expressionState = row.expression;
        r.confidence01 = row.confidence;
        r.coverage = row.coverage;
        fs.systems.append(r);
    }
    return fs;
}

// Dereferences each pointer without a null check, and keeps the order so that ranking can be
// compared as a plain list of ids.
QStringList idsOf(const QList<const FunctionalSystemResult *> &systems)
{
    QStringList ids;
    for (const FunctionalSystemResult *s : systems)
        ids.append(s->systemId);
    return ids;
}

// Sets the four fields the interaction rows vary: the ranking keys and the id. Everything else in
// the detection keeps its default.
DetectedInteraction detection(const QString &id, RelationshipActivationState state, double confidence,
                              bool experimental)
{
    DetectedInteraction d;
    d.relationshipId = id;
    d.activationState = state;
    d.confidence01 = confidence;
    d.experimental = experimental;
    return d;
}

} // namespace

// Q_DECLARE_METATYPE specialises a template of Qt's global namespace, so it has to stand outside
// the anonymous namespace that holds the struct.
Q_DECLARE_METATYPE(SystemRow)
Q_DECLARE_METATYPE(DetectedInteraction)

class TestRecipeExplainabilityStrategy : public QObject
{
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the slot of the same name plus _data and runs it once per row, so
    // the two names must be changed together.
    void assessment_data();
    void assessment();
    void findSystemIsExact();
    void topSystems_data();
    void topSystems();
    void primaryLimitation_data();
    void primaryLimitation();
    void topInteractions_data();
    void topInteractions();
};

// Each row gives systems, oil score and bait text, then the expected primary strategy and the
// ordered secondary ones. Neighbouring rows mostly differ in one input, so that a failing row
// points at the condition that moved.
void TestRecipeExplainabilityStrategy::assessment_data()
{
    QTest::addColumn<QList<SystemRow>>("systems");
    QTest::addColumn<double>("oil");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<Strategy>("primary");
    QTest::addColumn<QList<Strategy>>("secondary");

    // Well under the 0.7 that the oil rows below probe, so HighOil stays out of rows that are
    // about something else.
    const double lowOil = 0.2;
    const SystemRow attractionStrong{"Attraction", State::Strong};
    // A partly restricted release still leaves attraction as the primary strategy; what it adds is
    // the possible structure secondary tested below.
    const SystemRow leakPartly{"LeakageRelease", State::Adequate, Expression::PartiallyRestricted};

    // The release system is only Limited here, yet attraction is still chosen: the expression of
    // the release counts, not how strong its state is.
    QTest::addRow("attraction with well expressed release")
        << QList<SystemRow>{attractionStrong, {"LeakageRelease", State::Limited, Expression::WellExpressed}}
        << lowOil << "boilie" << Strategy::AttractionFocused << QList<Strategy>{};
    // An unknown expression is accepted for attraction just like a well expressed one.
    QTest::addRow("attraction with unknown release expression")
        << QList<SystemRow>{attractionStrong, {"LeakageRelease", State::Adequate, Expression::Unknown}} << lowOil
        << "boilie" << Strategy::AttractionFocused << QList<Strategy>{};
    // Strong attraction, restricted release and Strong binding together add StructureFocused as a
    // secondary. The next row lowers binding to Adequate and the secondary disappears.
    QTest::addRow("restricted release and strong binding")
        << QList<SystemRow>{attractionStrong, leakPartly, {"Binding", State::Strong}} << lowOil << "boilie"
        << Strategy::AttractionFocused << QList<Strategy>{Strategy::StructureFocused};
    QTest::addRow("restricted release and adequate binding")
        << QList<SystemRow>{attractionStrong, leakPartly, {"Binding", State::Adequate}} << lowOil << "boilie"
        << Strategy::AttractionFocused << QList<Strategy>{};
    // SupportedByOtherSystems does not qualify the release for AttractionFocused, so the strong
    // nutrition system decides instead. This also shows that attraction is considered before
    // nutrition when both could apply.
    QTest::addRow("release supported by others falls through to nutrition")
        << QList<SystemRow>{attractionStrong,
                             {"LeakageRelease", State::Adequate, Expression::SupportedByOtherSystems},
                             {"Nutrition", State::Strong}}
        << lowOil << "boilie" << Strategy::Nutritional << QList<Strategy>{};
    // Without a LeakageRelease entry strong attraction does not count as a focus, and a single
    // strong system is too little for Balanced.
    QTest::addRow("strong attraction without release system")
        << QList<SystemRow>{attractionStrong} << lowOil << "boilie" << Strategy::MixedOrUnclear << QList<Strategy>{};
    // Strong structure is enough alone when attraction is merely Limited.
    QTest::addRow("limited attraction and strong structure")
        << QList<SystemRow>{{"Attraction", State::Limited}, {"Structure", State::Strong}} << lowOil << "boilie"
        << Strategy::StructureFocused << QList<Strategy>{};
    // Adequate structure also gives the structure focus if Strong binding backs it up. Strong
    // binding without a structure system does not, as the balanced row further down shows.
    QTest::addRow("limited attraction, adequate structure, strong binding")
        << QList<SystemRow>{{"Attraction", State::Limited}, {"Structure", State::Adequate}, {"Binding", State::Strong}}
        << lowOil << "boilie" << Strategy::StructureFocused << QList<Strategy>{};
    QTest::addRow("strong preservation with full coverage")
        << QList<SystemRow>{{"Preservation", State::Strong}} << lowOil << "boilie" << Strategy::ShelfStable
        << QList<Strategy>{};
    // Same state as the row above, but Limited coverage withholds ShelfStable. The confidence of
    // 0.5 repeats the default and is written out only to reach the coverage field.
    QTest::addRow("strong preservation with limited coverage")
        << QList<SystemRow>{{"Preservation", State::Strong, Expression::WellExpressed, 0.5,
                              RelationshipCoverage::Limited}}
        << lowOil << "boilie" << Strategy::MixedOrUnclear << QList<Strategy>{};
    // The bound is inclusive: exactly 0.7 adds HighOil, while 0.6999 in the next row does not. Oil
    // joins as a secondary and leaves the nutritional primary in place.
    QTest::addRow("oil at the threshold") << QList<SystemRow>{{"Nutrition", State::Strong}} << 0.7 << "boilie"
                                          << Strategy::Nutritional << QList<Strategy>{Strategy::HighOil};
    QTest::addRow("oil just below") << QList<SystemRow>{{"Nutrition", State::Strong}} << 0.6999 << "boilie"
                                    << Strategy::Nutritional << QList<Strategy>{};
    // Ordered comparisons with NaN are false, so a test of the form oil >= 0.7 rejects it. Turning
    // that into a negated oil < 0.7 would let NaN through and break this row.
    QTest::addRow("oil not a number") << QList<SystemRow>{{"Nutrition", State::Strong}}
                                      << std::numeric_limits<double>::quiet_NaN() << "boilie"
                                      << Strategy::Nutritional << QList<Strategy>{};
    // With no other focus available, strong buoyancy becomes the primary strategy of a wafter,
    // ahead of HookbaitTechnical.
    QTest::addRow("wafter with strong buoyancy only")
        << QList<SystemRow>{{"Buoyancy", State::Strong}} << lowOil << "wafter" << Strategy::BuoyancyFocused
        << QList<Strategy>{};
    // Nutrition takes the primary place and buoyancy moves to the secondaries, so buoyancy is a
    // fallback for the primary and not a rival.
    QTest::addRow("wafter with buoyancy and nutrition")
        << QList<SystemRow>{{"Buoyancy", State::Strong}, {"Nutrition", State::Strong}} << lowOil << "wafter"
        << Strategy::Nutritional << QList<Strategy>{Strategy::BuoyancyFocused};
    // The bait text has outer spaces, capitals and a hyphen, and must still be read as a hookbait.
    // High oil stays secondary even though no system supports another primary.
    QTest::addRow("mixed-case pop-up, high oil, nothing chosen")
        << QList<SystemRow>{} << 0.9 << " Pop-Up " << Strategy::HookbaitTechnical
        << QList<Strategy>{Strategy::HighOil};
    // Lists compare element by element, so this fixes the order structure, oil, buoyancy and not
    // just the membership.
    QTest::addRow("all three secondaries in order")
        << QList<SystemRow>{attractionStrong, leakPartly, {"Binding", State::Strong}, {"Buoyancy", State::Strong}}
        << 0.8 << "popup" << Strategy::AttractionFocused
        << QList<Strategy>{Strategy::StructureFocused, Strategy::HighOil, Strategy::BuoyancyFocused};
    // One Strong and one Adequate system are enough for Balanced; neither needs to be a focus in
    // its own right.
    QTest::addRow("two strong or adequate systems give balanced")
        << QList<SystemRow>{{"Binding", State::Strong}, {"Digestibility", State::Adequate}, {"Solubility",
                                                                                               State::Developing}}
        << lowOil << "boilie" << Strategy::Balanced << QList<Strategy>{};
    // A Limited system does not count towards the two, which leaves one and therefore
    // MixedOrUnclear.
    QTest::addRow("one strong system stays mixed")
        << QList<SystemRow>{{"Binding", State::Strong}, {"Digestibility", State::Limited}} << lowOil << "boilie"
        << Strategy::MixedOrUnclear << QList<Strategy>{};
    // With no systems at all the bait type alone decides: a boilie is MixedOrUnclear, a wafter in
    // the next row HookbaitTechnical.
    QTest::addRow("empty snapshot boilie") << QList<SystemRow>{} << lowOil << "boilie" << Strategy::MixedOrUnclear
                                           << QList<Strategy>{};
    QTest::addRow("empty snapshot wafter") << QList<SystemRow>{} << lowOil << "wafter"
                                           << Strategy::HookbaitTechnical << QList<Strategy>{};
}

// Fills only the systems and the oil score of the insight; the bait type is passed separately
// after parsing the text from the row.
void TestRecipeExplainabilityStrategy::assessment()
{
    QFETCH(QList<SystemRow>, systems);
    QFETCH(double, oil);
    QFETCH(QString, baitType);
    QFETCH(Strategy, primary);
    QFETCH(QList<Strategy>, secondary);
    RecipeCompositionInsight insight;
    insight.functionalSystems = snapshotOf(systems);
    insight.oilScore = oil;
    const RecipeExplainabilityStrategyAssessment a = RE::assessStrategy(insight, baitTypeFromText(baitType));
    QCOMPARE(a.primary, primary);
    QCOMPARE(a.secondary, secondary);
    // Holds for every row: a strategy that became primary must not be repeated among the
    // secondaries, as could happen with buoyancy.
    QVERIFY(!a.secondary.contains(a.primary));
}


// The first entry differs only in case and the last two share an id, so the expected index 1
// proves both a case-sensitive match and that the first duplicate wins.
void TestRecipeExplainabilityStrategy::findSystemIsExact()
{
    const FunctionalSystemSnapshot fs =
        snapshotOf({{"attraction", State::Strong}, {"Attraction", State::Limited}, {"Attraction", State::Strong}});
    const FunctionalSystemResult *found = RE::findSystem(fs, QStringLiteral("Attraction"));
    QVERIFY(found);
    // Compares addresses, which shows that the result points into the snapshot and is not a copy.
    // The snapshot therefore has to outlive the pointer.
    QCOMPARE(found, &fs.systems.at(1));
    // A trailing space is not trimmed away, so the lookup gives null.
    QVERIFY(!RE::findSystem(fs, QStringLiteral("Attraction ")));
    // Only the two restricted expressions count as a restriction; a system supported by others is
    // not held back in this sense.
    QVERIFY(RE::isExpressionRestricted(Expression::PartiallyRestricted));
    QVERIFY(RE::isExpressionRestricted(Expression::StronglyRestricted));
    QVERIFY(!RE::isExpressionRestricted(Expression::SupportedByOtherSystems));
}

// The rows walk down the sort keys in order: expression, state, confidence, then id. Each places a
// lower key against the higher one to show which of them decides.
void TestRecipeExplainabilityStrategy::topSystems_data()
{
    QTest::addColumn<QList<SystemRow>>("systems");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("expected");

    // Binding leads on state and on confidence, 0.9 against 0.3, and still comes second because
    // its expression is partly restricted.
    QTest::addRow("expression decides before state and confidence")
        << QList<SystemRow>{{"Binding", State::Strong, Expression::PartiallyRestricted, 0.9},
                             {"Nutrition", State::Adequate, Expression::WellExpressed, 0.3}}
        << 3 << QStringList{"Nutrition", "Binding"};
    // The input runs from worst to best and the ids rise with it, so neither input order nor id
    // order could pass by accident. Unknown ranks between supported and partly restricted.
    QTest::addRow("expression rank order")
        << QList<SystemRow>{{"A1", State::Strong, Expression::StronglyRestricted},
                             {"A2", State::Strong, Expression::PartiallyRestricted},
                             {"A3", State::Strong, Expression::Unknown},
                             {"A4", State::Strong, Expression::SupportedByOtherSystems},
                             {"A5", State::Strong, Expression::WellExpressed}}
        << 5 << QStringList{"A5", "A4", "A3", "A2", "A1"};
    // State outranks confidence: Strong at 0.1 comes before Adequate at 0.9.
    QTest::addRow("strong before adequate") << QList<SystemRow>{{"Binding", State::Adequate, Expression::WellExpressed, 0.9},
                                                                 {"Structure", State::Strong, Expression::WellExpressed, 0.1}}
                                            << 3 << QStringList{"Structure", "Binding"};
    QTest::addRow("equal keys sort by id")
        << QList<SystemRow>{{"Binding", State::Strong}, {"Attraction", State::Strong}} << 3
        << QStringList{"Attraction", "Binding"};
    // Ids compare by character code, where Z (90) lies before a (97). A locale-aware or
    // case-insensitive comparison would reverse the two and could make the order depend on the
    // machine.
    QTest::addRow("upper case id before lower case")
        << QList<SystemRow>{{"attraction", State::Strong}, {"Zeta", State::Strong}} << 3
        << QStringList{"Zeta", "attraction"};
    // Binding is larger by 1e-14, a real difference in a double, but it counts as equal and the id
    // decides. An exact comparison would put Binding first.
    QTest::addRow("confidence within tolerance ties")
        << QList<SystemRow>{{"Binding", State::Strong, Expression::WellExpressed, 0.5 + 1e-14},
                             {"Attraction", State::Strong, Expression::WellExpressed, 0.5}}
        << 3 << QStringList{"Attraction", "Binding"};
    // A gap of 0.1 is beyond the tolerance, so confidence overrides the id order.
    QTest::addRow("higher confidence first")
        << QList<SystemRow>{{"Attraction", State::Strong, Expression::WellExpressed, 0.5},
                             {"Binding", State::Strong, Expression::WellExpressed, 0.6}}
        << 3 << QStringList{"Binding", "Attraction"};
    // Limited and Conflicted drop out, leaving B, C, D and E. Ranking moves the Adequate C behind
    // the Strong ones before the limit of 3 cuts it; cutting first would have kept C and lost E.
    QTest::addRow("other states left out, limit kept")
        << QList<SystemRow>{{"A", State::Limited}, {"B", State::Strong}, {"C", State::Adequate},
                             {"D", State::Strong}, {"E", State::Strong}, {"F", State::Conflicted}}
        << 3 << QStringList{"B", "D", "E"};
}

void TestRecipeExplainabilityStrategy::topSystems()
{
    QFETCH(QList<SystemRow>, systems);
    QFETCH(int, limit);
    QFETCH(QStringList, expected);
    const FunctionalSystemSnapshot fs = snapshotOf(systems);
    QCOMPARE(idsOf(RE::topSystems(fs, limit)), expected);
}

// The rows describe two passes. The first looks for Strong or Adequate systems with a restricted
// expression, and only if there is none does the second consider Conflicted and then Limited ones.
void TestRecipeExplainabilityStrategy::primaryLimitation_data()
{
    QTest::addColumn<QList<SystemRow>>("systems");
    QTest::addColumn<QString>("expected");

    // The passes are not weighed against each other: 0.1 in the first beats 0.99 in the second.
    QTest::addRow("strong restricted beats a confident conflict")
        << QList<SystemRow>{{"Binding", State::Conflicted, Expression::WellExpressed, 0.99},
                             {"Attraction", State::Strong, Expression::StronglyRestricted, 0.1}}
        << "Attraction";
    QTest::addRow("adequate restricted when no strong one")
        << QList<SystemRow>{{"Binding", State::Limited, Expression::WellExpressed, 0.9},
                             {"Nutrition", State::Adequate, Expression::PartiallyRestricted, 0.2}}
        << "Nutrition";
    // Within the second pass the state comes before confidence, so Conflicted at 0.2 beats Limited
    // at 0.9.
    QTest::addRow("conflicted over a more confident limited")
        << QList<SystemRow>{{"Binding", State::Limited, Expression::WellExpressed, 0.9},
                             {"Structure", State::Conflicted, Expression::WellExpressed, 0.2}}
        << "Structure";
    // The better candidate stands second, so stopping at the first match would fail here.
    QTest::addRow("first pass: higher confidence replaces")
        << QList<SystemRow>{{"Attraction", State::Strong, Expression::PartiallyRestricted, 0.4},
                             {"Binding", State::Strong, Expression::StronglyRestricted, 0.6}}
        << "Binding";
    // With both at 0.5 the smaller id wins although it is listed later, which keeps the pick
    // independent of input order.
    QTest::addRow("first pass: tie goes to the smaller id")
        << QList<SystemRow>{{"Binding", State::Strong, Expression::PartiallyRestricted, 0.5},
                             {"Attraction", State::Strong, Expression::PartiallyRestricted, 0.5}}
        << "Attraction";
    QTest::addRow("two limited: higher confidence")
        << QList<SystemRow>{{"Attraction", State::Limited, Expression::WellExpressed, 0.3},
                             {"Binding", State::Limited, Expression::WellExpressed, 0.8}}
        << "Binding";
    // Both rows use the default confidence of 0.5, so the id tie-break applies in the second pass
    // as well.
    QTest::addRow("two conflicted tie by id")
        << QList<SystemRow>{{"Zeta", State::Conflicted}, {"Beta", State::Conflicted}} << "Beta";
    // Neither pass finds anything: the strong system is well expressed, and Developing is not a
    // limitation. The empty expected id means that no system was picked.
    QTest::addRow("strong well expressed is no limitation")
        << QList<SystemRow>{{"Attraction", State::Strong}, {"Binding", State::Developing}} << "";
}

void TestRecipeExplainabilityStrategy::primaryLimitation()
{
    QFETCH(QList<SystemRow>, systems);
    QFETCH(QString, expected);
    const FunctionalSystemSnapshot fs = snapshotOf(systems);
    const FunctionalSystemResult *pick = RE::primaryLimitation(fs);
    // A null result is turned into an empty string, which compares equal to the empty literal in
    // the data row.
    QCOMPARE(pick ? pick->systemId : QString(), expected);
}

// Ranking keys in order: established before experimental, Active before PartiallyActive, higher
// confidence, then the smaller id.
void TestRecipeExplainabilityStrategy::topInteractions_data()
{
    using A = RelationshipActivationState;
    QTest::addColumn<QList<DetectedInteraction>>("detections");
    QTest::addColumn<QStringList>("expected");

    // The experimental detection is ahead on both activation and confidence, 0.95 against 0.3, and
    // still ranks second.
    QTest::addRow("established partial before experimental active")
        << QList{detection("rel_exp", A::Active, 0.95, true), detection("rel_est", A::PartiallyActive, 0.3, false)}
        << QStringList{"rel_est", "rel_exp"};
    QTest::addRow("active before partially active")
        << QList{detection("rel_p", A::PartiallyActive, 0.9, false), detection("rel_a", A::Active, 0.1, false)}
        << QStringList{"rel_a", "rel_p"};
    // rel_b and rel_c tie at 0.5 and are ordered by id; rel_a has the smallest id but comes last
    // because of its 0.4.
    QTest::addRow("confidence then id")
        << QList{detection("rel_c", A::Active, 0.5, false), detection("rel_b", A::Active, 0.5, false),
                 detection("rel_a", A::Active, 0.4, false)}
        << QStringList{"rel_b", "rel_c", "rel_a"};
    // The Experimental activation state is separate from the experimental flag. The flag only
    // lowers the rank, as in the first row, while this state excludes the detection altogether.
    QTest::addRow("inactive states left out")
        << QList{detection("rel_cond", A::ConditionNotMet, 0.9, false), detection("rel_sup", A::Suppressed, 0.9, false),
                 detection("rel_exp", A::Experimental, 0.9, true), detection("rel_ok", A::Active, 0.2, false)}
        << QStringList{"rel_ok"};
    // The last entry has the highest confidence, so the list has to be ranked before it is cut to
    // three; r3 at 0.7 falls out.
    QTest::addRow("limit of three")
        << QList{detection("r1", A::Active, 0.9, false), detection("r2", A::Active, 0.8, false),
                 detection("r3", A::Active, 0.7, false), detection("r4", A::Active, 0.95, false)}
        << QStringList{"r4", "r1", "r2"};
}

void TestRecipeExplainabilityStrategy::topInteractions()
{
    QFETCH(QList<DetectedInteraction>, detections);
    QFETCH(QStringList, expected);
    IngredientRelationshipSnapshot snapshot;
    snapshot.detectedInteractions = detections;
    QStringList ids;
    for (const DetectedInteraction &d : RE::topInteractions(snapshot, 3))
        ids.append(d.relationshipId);
    QCOMPARE(ids, expected);
}

// Runs on QCoreApplication, so no display is needed. The moc include below is required because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipeExplainabilityStrategy)
#include "TestRecipeExplainabilityStrategy.moc"
