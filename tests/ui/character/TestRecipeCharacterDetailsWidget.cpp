/*
 * Feeds hand-built descriptions to RecipeCharacterDetailsWidget and reads the result back from the
 * texts and hidden flags of its child labels and buttons. The helpers at the top build the
 * descriptions, and their numbers are chosen to sit on both sides of the widget's display rules.
 * Tests then switch compact mode, click the expand and show-all buttons or install a translator,
 * and compare the labels before and after. Some labels are found by their position among the
 * children, so the order in which the widget creates them matters here.
 */
#include "ui/character/RecipeCharacterDetailsWidget.h"

#include "analysis/character/RecipeCharacterTexts.h"
#include "ui/common/MarkingTranslator.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

namespace Lane = CharacterLane;
namespace Tier = CharacterContributionTier;
// Separates the parts of an expected line, such as label, share and evidence level.
const QString kDash = QStringLiteral(" \u2014 ");

// The share is a fraction, so 0.75 is displayed as 75%. The id is just the label in lower case,
// which keeps ids distinct as long as the labels are.
CharacterLaneRow laneRow(const QString &label, const QString &role, double share)
{
    CharacterLaneRow row;
    row.laneId = label.toLower();
    row.laneLabel = label;
    row.roleLabel = role;
    row.share = share;
    return row;
}

// The lane starts without evidence rows and is not marked as derived; callers add those. With the
// default otherShare01 of 0 no line for other contributions is expected.
CharacterLaneDetail laneDetail(int lane, double share01, int tier, double otherShare01 = 0.0)
{
    CharacterLaneDetail detail;
    detail.lane = lane;
    detail.share01 = share01;
    detail.tier = tier;
    detail.otherShare01 = otherShare01;
    return detail;
}

// Each row has the same level and provenance, so rows differ just in id and share.
// expandAndCollapse() expects the label of "secondary:x" for this "secondary:FISHMEAL", which
// means that the part after the colon must not affect the displayed provenance.
CharacterEvidenceRow evidence(const QString &id, double contribution01)
{
    CharacterEvidenceRow row;
    row.ingredientId = id;
    row.contribution01 = contribution01;
    row.evidenceLevel = CharacterEvidenceLevel::CatalogMatch;
    row.provenance = QStringLiteral("secondary:FISHMEAL");
    return row;
}

/** A described recipe with rows in every section and, with `details`, an evidence tree. */
RecipeCharacterDescription described(bool details)
{
    RecipeCharacterDescription d;
    d.valid = true;
    d.hasRecipe = true;
    d.hasIngredients = true;
    d.state = RecipeCharacterDescriptionState::Described;
    d.availability = CharacterAvailability::Available;
    d.headline = QStringLiteral("Marine fishmeal");
    d.accentLine = QStringLiteral("Accent: Sweet");
    d.clarityTitle = QStringLiteral("Character Clarity");
    d.clarityLabel = QStringLiteral("Clear");
    d.baseRows = {laneRow(QStringLiteral("Fishmeal"), QStringLiteral("Dominant"), 0.75),
                  laneRow(QStringLiteral("Cereal / seed"), QString(), 0.25)};
    d.sensoryRows = {laneRow(QStringLiteral("Sweet"), QStringLiteral("Accent"), 1.0)};
    d.baseCoverageText = QStringLiteral("Base evidence coverage: 80%");
    d.issues = {QStringLiteral("Lane evidence coverage is low.")};
    d.accessibleSummary = QStringLiteral("Recipe Character. Marine fishmeal");
    // Only "fm" has a name, so the row for "krill_x" has to fall back to its id. The name contains
    // markup to show that it is printed literally.
    auto names = std::make_shared<QHash<QString, QString>>();
    names->insert(QStringLiteral("fm"), QStringLiteral("<i>Herring</i> meal"));
    d.ingredientNames = names;
    if (details) {
        d.hasDetails = true;
        CharacterGroupDetails base;
        base.group = CharacterLaneGroup::BaseIdentity;
        // The other share of 0.02 is exactly the smallest one that gets its own line when the lane
        // is expanded.
        CharacterLaneDetail fishmeal = laneDetail(Lane::Fishmeal, 0.75, Tier::Dominant, 0.02);
        fishmeal.evidence = {evidence(QStringLiteral("fm"), 0.6), evidence(QStringLiteral("krill_x"), 0.1)};
        CharacterLaneDetail derived = laneDetail(Lane::Marine, 0.75, Tier::Dominant);
        // A derived lane is left out of the evidence tree despite its 75% share;
        // evidenceTreeCollapsed() expects no line for it.
        derived.derived = true;
        // This lane is missing from the expected tree too. Its 4% is not the reason, as the
        // sensory lane below has the same share and is listed; the difference is the General tier
        // against Accent.
        base.lanes = {fishmeal, derived, laneDetail(Lane::CerealSeed, 0.04, Tier::General, 0.03)};
        CharacterGroupDetails sensory;
        sensory.group = CharacterLaneGroup::SensoryDirection;
        // An other share of 0.019 stays under the limit, so expanding this lane adds no line below
        // it.
        sensory.lanes = {laneDetail(Lane::Sweet, 0.04, Tier::Accent, 0.019)};
        d.details.groups = {base, sensory};
    }
    return d;
}

// Builds rows that can be told apart by number: row 3 is "Ingredient 3" with "13%". Row 0 alone
// carries an issue text, so one list covers lines with and without that last part.
QList<CharacterContributionRow> contributionRows(int count)
{
    QList<CharacterContributionRow> rows;
    for (int i = 0; i < count; ++i) {
        CharacterContributionRow row;
        row.ingredientId = QStringLiteral("id%1").arg(i);
        row.ingredientName = QStringLiteral("Ingredient %1").arg(i);
        row.groupLabel = QStringLiteral("Base");
        row.laneLabel = QStringLiteral("Fishmeal");
        // arg() replaces "%1" and leaves the final percent sign, so i = 0 gives "10%".
        row.shareText = QStringLiteral("%1%").arg(10 + i);
        row.evidenceLabel = QStringLiteral("Catalog match");
        if (i == 0)
            row.issueText = QStringLiteral("Some ingredients have no character data in the catalog.");
        rows << row;
    }
    return rows;
}

} // namespace

using LaneRows = QList<CharacterLaneRow>;
// Lets the list type serve as a QTest data column in laneRowsText_data().
Q_DECLARE_METATYPE(LaneRows)

class TestRecipeCharacterDetailsWidget : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test function and again before each of its data rows, so expanded lanes,
    // compact mode and the show-all state never carry over from one case to the next.
    void init() { m_widget = std::make_unique<RecipeCharacterDetailsWidget>(); }
    void cleanup() { m_widget.reset(); }

    void initialState();
    void stateDescriptions_data();
    void stateDescriptions();
    void fullDescription();
    void laneRowsText_data();
    void laneRowsText();
    void technicalBaseShowsEmptyBaseHeading();
    void functionalLinesSkipNamedLanes();
    void evidenceTreeCollapsed();
    void expandAndCollapse();
    void otherContributionsLine_data();
    void otherContributionsLine();
    void showAll_data();
    void showAll();
    void versionChange();
    void compactHidesSections();
    void activate();
    void languageChange();

private:
    /** Texts of the labels that are not hidden, in layout order. */
    QStringList shownLabels() const;
    /** The summary: the label right after the title, in creation order. */
    QLabel *summary() const { return m_widget->findChildren<QLabel *>().at(1); }
    QLabel *contributionBody() const;
    // Looks the button up by object name and gives null if there is none.
    QPushButton *button(const char *name) const
    {
        return m_widget->findChild<QPushButton *>(QString::fromLatin1(name));
    }

    std::unique_ptr<RecipeCharacterDetailsWidget> m_widget;
};

// Asks isHidden() and not isVisible(), because m_widget is never shown and isVisible() would be
// false for every label. isHidden() looks at the label's own flag, so a label inside a hidden
// parent would still be listed.
QStringList TestRecipeCharacterDetailsWidget::shownLabels() const
{
    QStringList out;
    for (QLabel *label : m_widget->findChildren<QLabel *>()) {
        if (!label->isHidden())
            out << label->text();
    }
    return out;
}

// The body is taken to be the label that follows the contribution title in child order, whether
// hidden or not. The title is matched against a freshly requested contributionTitle(), so the
// lookup also works in languageChange(). The loop stops one label early to keep i + 1 in range,
// and the result is null if no title matches.
QLabel *TestRecipeCharacterDetailsWidget::contributionBody() const
{
    const QList<QLabel *> labels = m_widget->findChildren<QLabel *>();
    for (qsizetype i = 0; i + 1 < labels.size(); ++i) {
        if (labels[i]->text() == RecipeCharacter::contributionTitle())
            return labels[i + 1];
    }
    return nullptr;
}

void TestRecipeCharacterDetailsWidget::initialState()
{
    QCOMPARE(m_widget->objectName(), QStringLiteral("insightsRecipeCharacterDetails"));
    QCOMPARE(m_widget->focusPolicy(), Qt::StrongFocus);
    auto *frame = m_widget->findChild<QFrame *>(QStringLiteral("insightCard"));
    QVERIFY(frame);
    QCOMPARE(frame->property("card"), QVariant(true));
    QCOMPARE(frame->property("insightsCardId").toString(), QStringLiteral("recipeCharacterCard"));
    // Before any description arrives, the title and the prompt are the only labels shown.
    QCOMPARE(shownLabels(),
             (QStringList{QStringLiteral("Recipe Character"), QStringLiteral("Select a recipe to view its character.")}));
    QPushButton *view = button("insightsRecipeCharacterViewDetails");
    QVERIFY(view->isHidden());
    // The details button depends on compact mode and appears even though no recipe is set.
    m_widget->setCompact(true);
    QVERIFY(!view->isHidden());
    QCOMPARE(view->text(), QStringLiteral("View character details"));
}

void TestRecipeCharacterDetailsWidget::stateDescriptions_data()
{
    QTest::addColumn<bool>("hasRecipe");
    QTest::addColumn<bool>("hasIngredients");
    QTest::addColumn<bool>("updating");
    QTest::addColumn<bool>("metadataPending");
    QTest::addColumn<QString>("summary");

    QTest::addRow("no recipe") << false << false << false << false << RecipeCharacter::noRecipeText();
    QTest::addRow("no ingredients") << true << false << false << false << RecipeCharacter::emptyRecipeText();
    QTest::addRow("updating") << true << true << true << false << RecipeCharacter::updatingText();
    QTest::addRow("metadata pending") << true << true << false << true << RecipeCharacter::metadataPendingText();
    // With a recipe and ingredients but neither flag set, describe() has no character to report.
    // The headline and the explanation then share the summary label, separated by a line break.
    QTest::addRow("unavailable") << true << true << false << false
                                 << QStringLiteral("Recipe character unknown\n") + RecipeCharacter::undeterminedText();
}

void TestRecipeCharacterDetailsWidget::stateDescriptions()
{
    QFETCH(bool, hasRecipe);
    QFETCH(bool, hasIngredients);
    QFETCH(bool, updating);
    QFETCH(bool, metadataPending);
    QFETCH(QString, summary);

    RecipeCharacterDescriptionRequest request;
    request.hasRecipe = hasRecipe;
    request.hasIngredients = hasIngredients;
    request.updating = updating;
    request.metadataPending = metadataPending;
    m_widget->setDescription(RecipeCharacter::describe(request));
    QCOMPARE(shownLabels(), (QStringList{QStringLiteral("Recipe Character"), summary}));
    // The widget is not compact and these descriptions bring no contributions, so none of its
    // buttons has anything to act on.
    for (QPushButton *b : m_widget->findChildren<QPushButton *>())
        QVERIFY2(b->isHidden(), qPrintable(b->objectName()));
}

void TestRecipeCharacterDetailsWidget::fullDescription()
{
    m_widget->setDescription(described(false));
    // Checks order as well as text: each section heading is followed by its body, with one line
    // per lane inside a single label. The coverage text has no heading of its own. Contributions
    // and version change are absent from this description, so their headings must be absent here
    // too.
    const QStringList expected{
        QStringLiteral("Recipe Character"),
        QStringLiteral("Marine fishmeal\nAccent: Sweet\nCharacter Clarity: Clear"),
        QStringLiteral("Base Identity"),
        QStringLiteral("Fishmeal (Dominant)") + kDash + QStringLiteral("Relative base contribution 75%\nCereal / seed")
            + kDash + QStringLiteral("Relative base contribution 25%"),
        QStringLiteral("Sensory Direction"),
        QStringLiteral("Sweet (Accent)") + kDash + QStringLiteral("Relative sensory evidence 100%"),
        QStringLiteral("Base evidence coverage: 80%"),
        QStringLiteral("Evidence and Limitations"),
        QStringLiteral("Lane evidence coverage is low."),
    };
    QCOMPARE(shownLabels(), expected);
    // Includes hidden labels, since a later description may fill them with ingredient names that
    // look like markup.
    for (QLabel *label : m_widget->findChildren<QLabel *>())
        QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->text()));
    QCOMPARE(m_widget->accessibleName(), QStringLiteral("Recipe Character"));
    QCOMPARE(m_widget->accessibleDescription(), QStringLiteral("Recipe Character. Marine fishmeal"));
}

void TestRecipeCharacterDetailsWidget::laneRowsText_data()
{
    QTest::addColumn<QList<CharacterLaneRow>>("rows");
    QTest::addColumn<QString>("text");

    QTest::addRow("no rows") << QList<CharacterLaneRow>() << QString();
    // 0.125 is exact in binary, so 12.5% is a true tie and must become 13%, not 12%.
    QTest::addRow("half a percent rounds up")
        << QList<CharacterLaneRow>{laneRow(QStringLiteral("Sweet"), QString(), 0.125)}
        << QStringLiteral("Sweet") + kDash + QStringLiteral("Share 13%");
    QTest::addRow("role in parentheses, one line each")
        << QList<CharacterLaneRow>{laneRow(QStringLiteral("Fishmeal"), QStringLiteral("Dominant"), 0.6),
                                   laneRow(QStringLiteral("Egg"), QStringLiteral("Supporting"), 0.4)}
        << QStringLiteral("Fishmeal (Dominant)") + kDash + QStringLiteral("Share 60%\nEgg (Supporting)") + kDash
               + QStringLiteral("Share 40%");
}

void TestRecipeCharacterDetailsWidget::laneRowsText()
{
    QFETCH(QList<CharacterLaneRow>, rows);
    QFETCH(QString, text);
    // The text is built by a static function, so no description is needed. The second argument is
    // the wording put before the percentage.
    QCOMPARE(RecipeCharacterDetailsWidget::laneRowsText(rows, QStringLiteral("Share")), text);
}

// A technical neutral base has no base rows, yet its heading must stay. Its body is hidden, so the
// next shown label is already the heading of the following section.
void TestRecipeCharacterDetailsWidget::technicalBaseShowsEmptyBaseHeading()
{
    RecipeCharacterDescription d = described(false);
    d.availability = CharacterAvailability::TechnicalNeutralBase;
    d.baseRows.clear();
    m_widget->setDescription(d);
    const QStringList shown = shownLabels();
    const qsizetype at = shown.indexOf(QStringLiteral("Base Identity"));
    // The widget title is at index 0, so a valid position is above 0; a missing heading gives -1
    // and fails here as well.
    QVERIFY2(at > 0, qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(shown.at(at + 1), QStringLiteral("Sensory Direction"));
}

void TestRecipeCharacterDetailsWidget::functionalLinesSkipNamedLanes()
{
    RecipeCharacterDescription d = described(false);
    d.functionalLine = QStringLiteral("Functional Context: Structural base");
    // The first row repeats the lane already named in functionalLine and must be dropped although
    // the case differs. The second is new and gets its own line. The third has no label and must
    // not leave an empty line.
    d.functionalRows = {laneRow(QStringLiteral("STRUCTURAL BASE"), QString(), 0.6),
                        laneRow(QStringLiteral("Natural-food base"), QString(), 0.3),
                        laneRow(QString(), QString(), 0.1)};
    m_widget->setDescription(d);
    const QStringList shown = shownLabels();
    const qsizetype at = shown.indexOf(QStringLiteral("Functional Context"));
    QVERIFY2(at > 0, qPrintable(shown.join(QLatin1Char('|'))));
    QCOMPARE(shown.at(at + 1), QStringLiteral("Functional Context: Structural base\nNatural-food base"));
}

void TestRecipeCharacterDetailsWidget::evidenceTreeCollapsed()
{
    m_widget->setDescription(described(true));
    QLabel *body = contributionBody();
    QVERIFY(body && !body->isHidden());
    const QString show = QStringLiteral(" [Show details]");
    // The whole tree is the text of one label, with lanes indented by two spaces below their
    // group. Of the three base lanes just Fishmeal appears: the derived lane and the General one
    // are skipped.
    QCOMPARE(body->text().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Character evidence details"), QStringLiteral("Base"),
                          QStringLiteral("  Fishmeal (Dominant)") + kDash + QStringLiteral("75%") + show,
                          QStringLiteral("Sensory"),
                          QStringLiteral("  Sweet (Accent)") + kDash + QStringLiteral("4%") + show}));
    // Expand and collapse belong to the evidence tree, while show-all belongs to the flat list of
    // contribution rows, which this description does not have.
    QVERIFY(!button("recipeCharacterExpandAllFamilies")->isHidden());
    QVERIFY(!button("recipeCharacterCollapseAllFamilies")->isHidden());
    QVERIFY(button("recipeCharacterShowAllContributions")->isHidden());
}

void TestRecipeCharacterDetailsWidget::expandAndCollapse()
{
    m_widget->setDescription(described(true));
    // Both texts are taken before the first click, so the end of the test can prove that
    // collapsing restores the tree exactly and that the summary never moved.
    const QString collapsed = contributionBody()->text();
    const QString summaryText = summary()->text();

    QTest::mouseClick(button("recipeCharacterExpandAllFamilies"), Qt::LeftButton);
    const QString hide = QStringLiteral(" [Hide details]");
    // Evidence rows are indented by four spaces. The tags of the name must appear as typed,
    // because the label shows plain text.
    const QString fishmealRow = QStringLiteral("    <i>Herring</i> meal") + kDash + QStringLiteral("60%") + kDash
        + QStringLiteral("Catalog match") + kDash + RecipeCharacter::provenanceLabel(QStringLiteral("secondary:x"));
    const QString unnamedRow = QStringLiteral("    krill_x") + kDash + QStringLiteral("10%") + kDash
        + QStringLiteral("Catalog match") + kDash + RecipeCharacter::provenanceLabel(QStringLiteral("secondary:x"));
    // Fishmeal opens into three lines: 60% and 10% from its evidence, then 2% of other
    // contributions. Sweet has no evidence and an other share of 1.9%, so only its "Show details"
    // mark changes.
    QCOMPARE(contributionBody()->text().split(QLatin1Char('\n')),
             (QStringList{QStringLiteral("Character evidence details"), QStringLiteral("Base"),
                          QStringLiteral("  Fishmeal (Dominant)") + kDash + QStringLiteral("75%") + hide, fishmealRow,
                          unnamedRow, QStringLiteral("    Other mapped contributions") + kDash + QStringLiteral("2%"),
                          QStringLiteral("Sensory"),
                          QStringLiteral("  Sweet (Accent)") + kDash + QStringLiteral("4%") + hide}));
    QCOMPARE(summary()->text(), summaryText);

    // A new description keeps the expanded state.
    m_widget->setDescription(described(true));
    // The second description was equal to the first but freshly built, so the open state must be
    // kept by the widget and not by the description.
    QVERIFY(contributionBody()->text().contains(hide));

    QTest::mouseClick(button("recipeCharacterCollapseAllFamilies"), Qt::LeftButton);
    QCOMPARE(contributionBody()->text(), collapsed);
    QCOMPARE(summary()->text(), summaryText);
}

void TestRecipeCharacterDetailsWidget::otherContributionsLine_data()
{
    QTest::addColumn<double>("otherShare");
    QTest::addColumn<QString>("line");

    QTest::addRow("0.02 is listed") << 0.02 << QStringLiteral("    Other mapped contributions") + kDash + "2%";
    // 0.019 would also round to 2%, so this row shows that the limit applies to the raw share and
    // not to the rounded percentage.
    QTest::addRow("0.019 is not") << 0.019 << QString();
}

void TestRecipeCharacterDetailsWidget::otherContributionsLine()
{
    QFETCH(double, otherShare);
    QFETCH(QString, line);

    RecipeCharacterDescription d = described(true);
    // Keeps just the base group, so the line count below depends on a single lane.
    d.details.groups = {d.details.groups.first()};
    d.details.groups.first().lanes = {laneDetail(Lane::Egg, 0.5, Tier::Supporting, otherShare)};
    m_widget->setDescription(d);
    QTest::mouseClick(button("recipeCharacterExpandAllFamilies"), Qt::LeftButton);
    const QStringList lines = contributionBody()->text().split(QLatin1Char('\n'));
    // Title, group and lane make three lines; the other contributions add a fourth. The lane has
    // no evidence rows that could change the count.
    QCOMPARE(lines.size(), line.isEmpty() ? 3 : 4);
    if (!line.isEmpty())
        QCOMPARE(lines.last(), line);
}

void TestRecipeCharacterDetailsWidget::showAll_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("limited");

    // Twelve rows are cut to the first eight until the list is expanded.
    QTest::addRow("12 rows") << 12 << 8;
    // Five rows fit within the limit and are all listed, but the toggle is still expected to be
    // there and to change its caption.
    QTest::addRow("5 rows") << 5 << 5;
}

void TestRecipeCharacterDetailsWidget::showAll()
{
    QFETCH(int, rows);
    QFETCH(int, limited);

    // Without evidence details the contribution body shows the flat list in place of the tree,
    // which is why the expand button is hidden below.
    RecipeCharacterDescription d = described(false);
    d.contributionRows = contributionRows(rows);
    m_widget->setDescription(d);
    QPushButton *toggle = button("recipeCharacterShowAllContributions");
    QVERIFY(!toggle->isHidden());
    QVERIFY(button("recipeCharacterExpandAllFamilies")->isHidden());
    QCOMPARE(toggle->text(), QStringLiteral("Show all"));
    QStringList lines = contributionBody()->text().split(QLatin1Char('\n'));
    // The flat list has no title line of its own, so lines and rows can be counted one to one.
    QCOMPARE(lines.size(), limited);
    QCOMPARE(lines.first(), QStringLiteral("Ingredient 0") + kDash + QStringLiteral("Base / Fishmeal") + kDash
                                + QStringLiteral("10% (Catalog match)") + kDash
                                + QStringLiteral("Some ingredients have no character data in the catalog."));
    // Without an issue text the line ends after the evidence level, with no trailing dash.
    QCOMPARE(lines.at(1), QStringLiteral("Ingredient 1") + kDash + QStringLiteral("Base / Fishmeal") + kDash
                              + QStringLiteral("11% (Catalog match)"));

    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("Show less"));
    QCOMPARE(contributionBody()->text().split(QLatin1Char('\n')).size(), rows);
    // The second click must bring back the limit, not just the caption.
    QTest::mouseClick(toggle, Qt::LeftButton);
    QCOMPARE(toggle->text(), QStringLiteral("Show all"));
    QCOMPARE(contributionBody()->text().split(QLatin1Char('\n')).size(), limited);
}

void TestRecipeCharacterDetailsWidget::versionChange()
{
    RecipeCharacterDescription d = described(false);
    // The flag is set without any comparison text, so the title appears while the empty body stays
    // hidden.
    d.hasVersionComparison = true;
    m_widget->setDescription(d);
    auto *title = m_widget->findChild<QLabel *>(QStringLiteral("insightsRecipeCharacterChangeTitle"));
    auto *body = m_widget->findChild<QLabel *>(QStringLiteral("insightsRecipeCharacterChangeBody"));
    QVERIFY(title && body);
    QVERIFY(!title->isHidden());
    QVERIFY2(body->isHidden(), "no line was taken");

    d.previousVersionLabel = QStringLiteral("v1");
    d.versionComparisonSummary = QStringLiteral("Slightly Shifted \u2014 Comparable");
    d.laneChangeLines = {QStringLiteral("Sweet: Increased (10% \u2192 20%)")};
    // The same note is given twice, but the expected body contains it once.
    d.comparisonNotes = {QStringLiteral("Lane evidence coverage is low."), QStringLiteral("Lane evidence coverage is low.")};
    m_widget->setDescription(d);
    QVERIFY(!body->isHidden());
    // The order is fixed: previous version, summary, lane changes, then notes, each on a line of
    // its own.
    QCOMPARE(body->text(), QStringLiteral("Previous Version: v1\nSlightly Shifted \u2014 Comparable\n"
                                          "Sweet: Increased (10% \u2192 20%)\nLane evidence coverage is low."));

    // The comparison texts are still filled in; clearing the flag alone must hide both labels and
    // empty the body.
    d.hasVersionComparison = false;
    m_widget->setDescription(d);
    QVERIFY(title->isHidden() && body->isHidden());
    QVERIFY(body->text().isEmpty());
}

void TestRecipeCharacterDetailsWidget::compactHidesSections()
{
    RecipeCharacterDescription d = described(true);
    d.hasVersionComparison = true;
    m_widget->setDescription(d);
    // Recorded before compact mode, so that leaving it can be shown to restore each section
    // without a new setDescription() call.
    const QStringList full = shownLabels();
    m_widget->setCompact(true);
    QCOMPARE(shownLabels(), (QStringList{QStringLiteral("Recipe Character"),
                                         QStringLiteral("Marine fishmeal\nAccent: Sweet\nCharacter Clarity: Clear")}));
    QStringList shownButtons;
    for (QPushButton *b : m_widget->findChildren<QPushButton *>()) {
        if (!b->isHidden())
            shownButtons << b->objectName();
    }
    // The expand and collapse buttons must be gone too, although the description still has an
    // evidence tree.
    QCOMPARE(shownButtons, QStringList{QStringLiteral("insightsRecipeCharacterViewDetails")});
    m_widget->setCompact(false);
    QCOMPARE(shownLabels(), full);
    QVERIFY(button("insightsRecipeCharacterViewDetails")->isHidden());
}

void TestRecipeCharacterDetailsWidget::activate()
{
    // Focus can be checked only in a shown, active window, so this test builds its own and leaves
    // m_widget unused. The window owns the widget and deletes it.
    QWidget window;
    auto *widget = new RecipeCharacterDetailsWidget(&window);
    RecipeCharacterDescription d = described(true);
    // Makes the change title visible; a hidden label could not take the focus that activate() is
    // expected to give it.
    d.hasVersionComparison = true;
    widget->setDescription(d);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSignalSpy spy(widget, &RecipeCharacterDetailsWidget::characterDetailsRequested);

    // In full mode the details are already on screen, so activate() moves the focus to the change
    // title and emits nothing.
    widget->activate();
    QCOMPARE(spy.count(), 0);
    QCOMPARE(QApplication::focusWidget(),
             widget->findChild<QLabel *>(QStringLiteral("insightsRecipeCharacterChangeTitle")));

    // In compact mode the change title is hidden. activate() now requests the details through the
    // signal and focuses the widget itself.
    widget->setCompact(true);
    widget->activate();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(QApplication::focusWidget(), widget);

    QTest::mouseClick(widget->findChild<QPushButton *>(QStringLiteral("insightsRecipeCharacterViewDetails")),
                      Qt::LeftButton);
    // The button emits the same signal as activate(), which raises the count from 1 to 2.
    QCOMPARE(spy.count(), 2);
}

void TestRecipeCharacterDetailsWidget::languageChange()
{
    m_widget->setDescription(described(true));
    MarkingTranslator translator("RecipeCharacter");
    // Installed after the description was set, and setDescription() is not called again: the
    // widget has to refresh its texts in response to the language change alone.
    translator.install();
    const QStringList shown = shownLabels();
    QCOMPARE(shown.first(), MarkingTranslator::marked(QStringLiteral("Recipe Character")));
    QVERIFY(shown.contains(MarkingTranslator::marked(QStringLiteral("Base Identity"))));
    // The summary consists of strings that came ready-made with the description, so they stay as
    // they were while the widget's own headings and captions change.
    QCOMPARE(summary()->text(), QStringLiteral("Marine fishmeal\nAccent: Sweet\nCharacter Clarity: Clear"));
    QCOMPARE(button("recipeCharacterExpandAllFamilies")->text(), MarkingTranslator::marked(QStringLiteral("Expand All")));
    QVERIFY(contributionBody()->text().startsWith(MarkingTranslator::marked(QStringLiteral("Character evidence details"))));
}

// QTEST_MAIN creates the application object that widgets require. The .moc include supplies the
// meta-object code of a class declared in a source file, through which the test slots are found.
QTEST_MAIN(TestRecipeCharacterDetailsWidget)
#include "TestRecipeCharacterDetailsWidget.moc"
