/*
 * Checks how RecipeCharacter::buildDetails() arranges the lane shares and contributions of a
 * profile into three groups, each with sorted lanes and the evidence rows behind them. Every test
 * fills a bare profile with just the parts it needs, builds the details and reads a group by its
 * index: 0 base, 1 sensory, 2 functional. Lanes can come from a share entry or from contributions
 * alone, and the tests cover both ways along with filtering, folding, tiers and tie order.
 */
#include "CharacterFixture.h"

#include "analysis/character/RecipeCharacterDetails.h"

#include <QtTest>

namespace {

namespace Lane = CharacterLane;
namespace Tier = CharacterContributionTier;
namespace Role = CharacterRole;
using CharacterFixture::contribution;
using CharacterFixture::share;
constexpr int kBase = CharacterLaneGroup::BaseIdentity;
constexpr int kSensory = CharacterLaneGroup::SensoryDirection;
constexpr int kFunctional = CharacterLaneGroup::FunctionalTechnical;

/** "lane id" per lane of a group, in display order. */
QStringList laneIds(const CharacterGroupDetails &group)
{
    QStringList out;
    for (const CharacterLaneDetail &lane : group.lanes)
        out << RecipeCharacter::laneId(lane.lane);
    return out;
}

// Returns null when the group has no such lane. The pointer refers into the group's own list, so
// the group has to be a named object that outlives it and is not changed meanwhile.
const CharacterLaneDetail *findLane(const CharacterGroupDetails &group, int lane)
{
    for (const CharacterLaneDetail &entry : group.lanes) {
        if (entry.lane == lane)
            return &entry;
    }
    return nullptr;
}

// An absolute tolerance is enough because the compared values are shares of about 0 to 1. Sums
// such as 0.019 + 0.001 need not equal the literal 0.02 exactly.
bool near(double a, double b)
{
    return std::abs(a - b) <= 1e-9;
}

} // namespace

using ContributionList = QList<CharacterContribution>;
using ShareList = QList<CharacterLaneShare>;
// Lets the two list types travel through QVariant, which addColumn() and QFETCH need for custom
// types.
Q_DECLARE_METATYPE(ContributionList)
Q_DECLARE_METATYPE(ShareList)

class TestRecipeCharacterDetails : public QObject
{
    Q_OBJECT

private slots:
    void defaultProfileGivesThreeEmptyGroups();
    void identityAndIssuesAreCopied();
    void derivedMarineEntryIsDropped();
    void tier_data();
    void tier();
    void evidenceFolding_data();
    void evidenceFolding();
    void equalValuesOrderByIdText();
    void contributionsStayInTheirGroup();
};

void TestRecipeCharacterDetails::defaultProfileGivesThreeEmptyGroups()
{
    const RecipeCharacterDetails details = RecipeCharacter::buildDetails(RecipeCharacterProfile{});
    QCOMPARE(details.groups.size(), 3);
    for (int g = 0; g < 3; ++g) {
        // The position in the list equals the group code, and an empty profile still yields the
        // three entries. The other tests index groups directly because of this.
        QCOMPARE(details.groups[g].group, g);
        QVERIFY2(details.groups[g].lanes.isEmpty(), qPrintable(laneIds(details.groups[g]).join(',')));
    }
    QCOMPARE(details.availability, int(CharacterAvailability::Unknown));
    QVERIFY(details.issues.isEmpty());
}

void TestRecipeCharacterDetails::identityAndIssuesAreCopied()
{
    RecipeCharacterProfile p;
    p.modelVersion = 7;
    p.recipeKey = QStringLiteral("r1");
    p.versionKey = QStringLiteral("v2");
    p.recipeFingerprint = QStringLiteral("fp");
    p.availability = CharacterAvailability::Mixed;
    p.issues = QStringList{QStringLiteral("low_lane_coverage"), QStringLiteral("dominance_tie")};
    const RecipeCharacterDetails details = RecipeCharacter::buildDetails(p);
    QCOMPARE(details.modelVersion, 7);
    QCOMPARE(details.recipeKey, QStringLiteral("r1"));
    QCOMPARE(details.versionKey, QStringLiteral("v2"));
    QCOMPARE(details.recipeFingerprint, QStringLiteral("fp"));
    QCOMPARE(details.availability, int(CharacterAvailability::Mixed));
    // The whole list is compared, so codes must keep their order and must not be translated to
    // texts at this stage.
    QCOMPARE(details.issues, p.issues);
}

void TestRecipeCharacterDetails::derivedMarineEntryIsDropped()
{
    RecipeCharacterProfile p;
    // Marine is the sum of the other two, 0.6 + 0.4 = 1.0, and is marked as derived. Listing it
    // beside them would count the same ingredients twice.
    p.base.laneShares = {share(Lane::Fishmeal, 0.6, Role::Dominant), share(Lane::Crustacean, 0.4, Role::Supporting),
                         share(Lane::Marine, 1.0, Role::None, true)};
    // A stray contribution on the marine lane must not bring the lane back.
    p.contributions = {contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 0.6),
                       contribution(QStringLiteral("fishmeal"), kBase, Lane::Marine, 0.6),
                       contribution(QStringLiteral("krill"), kBase, Lane::Crustacean, 0.4)};
    const CharacterGroupDetails base = RecipeCharacter::buildDetails(p).groups[0];
    QCOMPARE(laneIds(base), (QStringList{QStringLiteral("fishmeal"), QStringLiteral("crustacean")}));
    for (const CharacterLaneDetail &lane : base.lanes)
        QVERIFY(!lane.derived);
    QCOMPARE(base.lanes[0].tier, int(Tier::Dominant));
    QCOMPARE(base.lanes[1].tier, int(Tier::Supporting));
    // One row only: the contribution on the dropped marine lane must not be moved to the fishmeal
    // lane either.
    QCOMPARE(base.lanes[0].evidence.size(), 1);
}

void TestRecipeCharacterDetails::tier_data()
{
    QTest::addColumn<int>("role");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("tier");

    QTest::addRow("dominant") << int(Role::Dominant) << 0.6 << int(Tier::Dominant);
    QTest::addRow("supporting") << int(Role::Supporting) << 0.2 << int(Tier::Supporting);
    // The role decides before the share does: an accent with 0.30 stays an accent, although the
    // supporting lane in the row above has only 0.2.
    QTest::addRow("accent at 0.30") << int(Role::Accent) << 0.30 << int(Tier::Accent);
    // Without a role the share decides, and the limit is inclusive: 0.08 is Minor, 0.0799 is
    // General.
    QTest::addRow("no role at 0.08") << int(Role::None) << 0.08 << int(Tier::Minor);
    QTest::addRow("no role at 0.0799") << int(Role::None) << 0.0799 << int(Tier::General);
    // A role code outside the known ones is treated like no role, so 0.5 gives Minor. The code
    // itself is still passed through as 9, which the last check in tier() confirms.
    QTest::addRow("unknown role code at 0.5") << 9 << 0.5 << int(Tier::Minor);
}

void TestRecipeCharacterDetails::tier()
{
    QFETCH(int, role);
    QFETCH(double, share);
    QFETCH(int, tier);

    RecipeCharacterProfile p;
    // The qualified name is required, because QFETCH has declared a local double called share that
    // hides the function.
    p.sensory.laneShares = {CharacterFixture::share(Lane::Sweet, share, role)};
    const CharacterGroupDetails sensory = RecipeCharacter::buildDetails(p).groups[1];
    QCOMPARE(sensory.lanes.size(), 1);
    QCOMPARE(sensory.lanes[0].tier, tier);
    QCOMPARE(sensory.lanes[0].role, role);
}

void TestRecipeCharacterDetails::evidenceFolding_data()
{
    QTest::addColumn<ShareList>("shares");
    QTest::addColumn<ContributionList>("contributions");
    QTest::addColumn<QList<double>>("rows");
    QTest::addColumn<double>("other");
    QTest::addColumn<double>("share");
    QTest::addColumn<int>("tier");

    // Puts each contribution on the same sensory lane, so the rows of the table differ only in
    // ids, values and the given share.
    const auto sensory = [](const char *id, double value) {
        return contribution(QString::fromLatin1(id), kSensory, Lane::SensoryUnknown, value);
    };
    // 0.019 and 0.001 are each below 0.02 and fold into an other share of 0.02. The lane keeps its
    // given 0.4 and is not recomputed from the contributions, which add up to 0.52.
    QTest::addRow("small contributions fold, given share kept")
        << ShareList{share(Lane::SensoryUnknown, 0.4, Role::Supporting)}
        << ContributionList{sensory("a", 0.50), sensory("b", 0.019), sensory("c", 0.001)} << QList<double>{0.50}
        << 0.02 << 0.4 << int(Tier::Supporting);
    // With no share entry the lane share is the sum 0.4 + 0.9 = 1.3, limited to 1.0. The evidence
    // rows keep their own values and are sorted from large to small.
    QTest::addRow("lane known only from contributions, summed and clamped")
        << ShareList{} << ContributionList{sensory("a", 0.4), sensory("b", 0.9)} << QList<double>{0.9, 0.4} << 0.0
        << 1.0 << int(Tier::Minor);
    // The tier comes from the first contribution, 0.05, which is under 0.08 and gives General. The
    // summed 0.95 would give Minor, so taking the tier after sorting or summing would change the
    // result.
    QTest::addRow("tier from the first contribution in profile order")
        << ShareList{} << ContributionList{sensory("a", 0.05), sensory("b", 0.9)} << QList<double>{0.9, 0.05} << 0.0
        << 0.95 << int(Tier::General);
    QTest::addRow("exactly 0.02 stays")
        << ShareList{} << ContributionList{sensory("a", 0.03), sensory("b", 0.02)} << QList<double>{0.03, 0.02}
        << 0.0 << 0.05 << int(Tier::General);
    // No contribution is large enough for a row of its own, but the lane still appears, with 0.01
    // + 0.005 = 0.015 as both its other share and its share.
    QTest::addRow("only small contributions")
        << ShareList{} << ContributionList{sensory("a", 0.01), sensory("b", 0.005)} << QList<double>{} << 0.015
        << 0.015 << int(Tier::General);
}

void TestRecipeCharacterDetails::evidenceFolding()
{
    QFETCH(ShareList, shares);
    QFETCH(ContributionList, contributions);
    QFETCH(QList<double>, rows);
    QFETCH(double, other);
    QFETCH(double, share);
    QFETCH(int, tier);

    RecipeCharacterProfile p;
    p.sensory.laneShares = shares;
    p.contributions = contributions;
    const CharacterGroupDetails sensory = RecipeCharacter::buildDetails(p).groups[1];
    const CharacterLaneDetail *lane = findLane(sensory, Lane::SensoryUnknown);
    // QVERIFY leaves the function on failure, so the pointer is not dereferenced below when the
    // lane is missing.
    QVERIFY(lane);
    QList<double> got;
    for (const CharacterEvidenceRow &row : lane->evidence)
        got << row.contribution01;
    // Has to come before the loop, which reads got[i] for every expected row and would run past
    // the end of a shorter list.
    QCOMPARE(got.size(), rows.size());
    for (qsizetype i = 0; i < rows.size(); ++i)
        QVERIFY2(near(got[i], rows[i]), qPrintable(QStringLiteral("row %1: %2 vs %3").arg(i).arg(got[i]).arg(rows[i])));
    QVERIFY2(near(lane->otherShare01, other), qPrintable(QStringLiteral("%1 vs %2").arg(lane->otherShare01).arg(other)));
    QVERIFY2(near(lane->share01, share), qPrintable(QStringLiteral("%1 vs %2").arg(lane->share01).arg(share)));
    QCOMPARE(lane->tier, tier);
}

void TestRecipeCharacterDetails::equalValuesOrderByIdText()
{
    RecipeCharacterProfile p;
    p.base.laneShares = {share(Lane::CerealSeed, 0.3), share(Lane::Birdfood, 0.3 + 5e-13), share(Lane::Fishmeal, 0.4)};
    // Lowercase "fishmeal" is larger by 5e-13, which must count as equal. The text order then puts
    // "Fishmeal" first, since uppercase letters sort before lowercase ones, and the two ids remain
    // separate rows.
    p.contributions = {contribution(QStringLiteral("krill"), kBase, Lane::Fishmeal, 0.3),
                       contribution(QStringLiteral("fishmeal"), kBase, Lane::Fishmeal, 0.3 + 5e-13),
                       contribution(QStringLiteral("Fishmeal"), kBase, Lane::Fishmeal, 0.3)};
    const CharacterGroupDetails base = RecipeCharacter::buildDetails(p).groups[0];
    QCOMPARE(laneIds(base),
             (QStringList{QStringLiteral("fishmeal"), QStringLiteral("birdfood"), QStringLiteral("cereal_seed")}));
    QStringList ids;
    for (const CharacterEvidenceRow &row : base.lanes[0].evidence)
        ids << row.ingredientId;
    QCOMPARE(ids, (QStringList{QStringLiteral("Fishmeal"), QStringLiteral("fishmeal"), QStringLiteral("krill")}));
}

void TestRecipeCharacterDetails::contributionsStayInTheirGroup()
{
    RecipeCharacterProfile p;
    CharacterContribution c = contribution(QStringLiteral("flavour"), kSensory, Lane::Fruity, 0.5);
    c.provenance = QStringLiteral("tag:FRUITY");
    c.issues = QStringList{QStringLiteral("missing_sensory_usage_range")};
    c.grams = 5.0;
    c.unit = QStringLiteral("ml");
    c.evidenceLevel = CharacterEvidenceLevel::Estimated;
    // One contribution per group and no share entries, so each lane has to be created in the group
    // named by its contribution, leaving the base group empty.
    p.contributions = {c, contribution(QStringLiteral("semolina"), kFunctional, Lane::StructuralBase, 0.8)};
    const RecipeCharacterDetails details = RecipeCharacter::buildDetails(p);
    QVERIFY(details.groups[0].lanes.isEmpty());
    QCOMPARE(laneIds(details.groups[1]), QStringList{QStringLiteral("fruity")});
    QCOMPARE(laneIds(details.groups[2]), QStringList{QStringLiteral("structural_base")});
    // The reference points into details, which is a named local for that reason; taking it from a
    // temporary result would leave it dangling.
    const CharacterEvidenceRow &row = details.groups[1].lanes[0].evidence.at(0);
    QCOMPARE(row.ingredientId, QStringLiteral("flavour"));
    QCOMPARE(row.provenance, QStringLiteral("tag:FRUITY"));
    QCOMPARE(row.issues, c.issues);
    QCOMPARE(row.unit, QStringLiteral("ml"));
    QCOMPARE(row.grams, 5.0);
    QCOMPARE(row.evidenceLevel, int(CharacterEvidenceLevel::Estimated));
}

// The include after this line brings in the code moc generates for a Q_OBJECT class that is
// declared in a .cpp file; the test would not link without it.
QTEST_GUILESS_MAIN(TestRecipeCharacterDetails)
#include "TestRecipeCharacterDetails.moc"
