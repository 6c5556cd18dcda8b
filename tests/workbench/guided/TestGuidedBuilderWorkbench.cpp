/*
 * Runs GuidedBuilderWorkbench over the built-in catalog and a fake host that records what would be
 * created. The catalog is loaded once, while init() builds a new workbench for every test and data
 * row, and cleanup() puts language and locale back. Tests answer the first step through setters,
 * read the resulting rows, texts and navigation, and follow the ticks into currentRequest() or the
 * host's recorded calls. The later tests rebuild the workbench under another language, because its
 * lists and texts are filled for the language in force, and check that words and numbers change
 * while the choices behind them do not.
 */
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include "catalog/IngredientNameLocalizer.h"
#include "support/BuiltInKnowledge.h"
#include "support/FakeGuidedBuilderHost.h"

#include "platform/InterfaceLanguage.h"

#include <QLocale>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>

namespace {

/** The first row of `kind`, -1 when none. */
int firstRow(const GuidedBuilderWorkbench &workbench, GuidedRowKind kind)
{
    // The index returned is a place in the list as it stands now. It has to be looked up again
    // after a call that may rebuild the rows, such as a change of type or budget.
    const QList<GuidedBuilderRow> &rows = workbench.rows();
    for (int row = 0; row < rows.size(); ++row) {
        if (rows.at(row).kind == kind)
            return row;
    }
    return -1;
}

// With checkedOnly false, unticked rows count too, so two calls give the offers and the ticked
// ones among them.
int countRows(const GuidedBuilderWorkbench &workbench, GuidedRowKind kind, bool checkedOnly)
{
    int count = 0;
    for (const GuidedBuilderRow &row : workbench.rows())
        count += int(row.kind == kind && (!checkedOnly || row.checked));
    return count;
}

/** The items of the bulleted lists in `html`, unescaped. */
QStringList listItems(const QString &html)
{
    QStringList items;
    // The lazy group stops at the first closing tag; a greedy one would swallow everything up to
    // the last item of the list. A dot does not match a line break, so an item has to stand on one
    // line.
    static const QRegularExpression item(QStringLiteral("<li>(.*?)</li>"));
    for (auto it = item.globalMatch(html); it.hasNext();) {
        QString text = it.next().captured(1);
        // Ampersands are the one escape turned back, so that a name containing "&" equals the
        // catalog's name again.
        text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
        items.append(text);
    }
    return items;
}

/** Each ingredient row as "kind source index checked": what the review offers and ticks, whatever its words. */
QStringList ingredientRows(const GuidedBuilderWorkbench &workbench)
{
    QStringList rows;
    for (const GuidedBuilderRow &row : workbench.rows()) {
        // Headers and other rows without an ingredient have a negative index and are left out. The
        // order of the rest is kept, so comparing two such lists also compares the order of the
        // offers.
        if (row.catalogIndex >= 0)
            rows << QStringLiteral("%1 %2 %3 %4").arg(int(row.kind)).arg(row.source).arg(row.catalogIndex).arg(int(row.checked));
    }
    return rows;
}

/** Picks the first step's answers by their place in each list; -1 keeps the proposed one. */
void answerFirstStep(GuidedBuilderWorkbench &workbench, const QList<int> &answers)
{
    // The type has to come first, because it refills the lists that the later places point into. A
    // list may be shorter than five: value() gives -1 for a missing place, so {0} sets the type
    // and keeps every proposed answer.
    workbench.setType(answers.value(0));
    if (answers.value(1, -1) >= 0)
        workbench.setPurposeIndex(answers.at(1));
    if (answers.value(2, -1) >= 0)
        workbench.setPrimaryIndex(answers.at(2));
    if (answers.value(3, -1) >= 0)
        workbench.setSecondaryIndex(answers.at(3));
    if (answers.value(4, -1) >= 0)
        workbench.setBudgetIndex(answers.at(4));
}

} // namespace

/*
 * The guided builder's state without its dialog, over the built-in catalog: the
 * choices that follow the bait type, the default name, the button row, the
 * suggestion rows and what their checks put into the creation request.
 */
class TestGuidedBuilderWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void startState();
    void typeChangeRefillsTheChoices_data();
    void typeChangeRefillsTheChoices();
    void defaultNameFollowsTheStrategyUntilTyped();
    void buttonRowFollowsPageModeAndName();
    void freeExperimentCreatesABlankRecipe();
    void rowChecksMakeTheRequest();
    void allRowsAtOnce();
    void budgetOffersBecomeSubstitutions();
    void styleChangeReplacesTheUsersBoxes();
    void boilieClearsThePopupCategories();
    void explanationRowOpensAndCloses();
    void liftMaterialsSayWhatTheyAre_data();
    void liftMaterialsSayWhatTheyAre();
    void ingredientNamesFollowTheLanguage_data();
    void ingredientNamesFollowTheLanguage();
    void numbersFollowTheLanguage_data();
    void numbersFollowTheLanguage();
    void choicesMeanTheSameInEveryLanguage_data();
    void choicesMeanTheSameInEveryLanguage();

private:
    // The host points at the catalog and the workbench refers to the host. Declared in this order,
    // they are destroyed in reverse, so none outlives what it uses.
    IngredientCatalog m_catalog;
    FakeGuidedBuilderHost m_host;
    std::unique_ptr<GuidedBuilderWorkbench> m_workbench;
};

void TestGuidedBuilderWorkbench::initTestCase()
{
    // Loaded once for the whole run. A failure here makes Qt Test skip the other tests, so they
    // need not check the catalog again.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_host.ingredients = &m_catalog;
}

void TestGuidedBuilderWorkbench::init()
{
    // The host lives through the whole run, so calls recorded by an earlier test have to go before
    // the next one counts its own.
    m_host.guidedCalls.clear();
    m_host.freeCalls.clear();
    m_workbench = std::make_unique<GuidedBuilderWorkbench>(m_host);
}

void TestGuidedBuilderWorkbench::cleanup()
{
    // Also runs after a failed test, so a language or locale set there cannot reach the next one.
    // The workbench goes first, while its host is still as it was.
    m_workbench.reset();
    m_host.language = {};
    QLocale::setDefault(QLocale::c());
}

void TestGuidedBuilderWorkbench::startState()
{
    const GuidedBuilderWorkbench &wb = *m_workbench;
    QCOMPARE(wb.page(), 0);
    QVERIFY(!wb.freeExperiment());
    QCOMPARE(wb.type(), 0);
    // These answers are what a new builder proposes for a boilie; later tests that keep a proposed
    // answer build on them.
    QCOMPARE(wb.purpose(), QStringLiteral("Feeding boilie"));
    QCOMPARE(wb.eggSystem(), QStringLiteral("Fresh eggs"));
    QCOMPARE(wb.budget(), QStringLiteral("Not considered"));
    QCOMPARE(wb.primary(), QStringLiteral("Balanced"));
    QCOMPARE(wb.name(), QStringLiteral("New Lab Recipe"));
    QCOMPARE(wb.styleId(), QStringLiteral("boilie_marine_fishmeal_feeding"));
    QCOMPARE(wb.availability(), QStringLiteral("prefer_owned"));
    QVERIFY(wb.styleRowVisible());
    QVERIFY(!wb.popupWafterVisible());
    // The first page has nothing before it, and creating a guided recipe is offered on the last
    // page.
    QVERIFY(!wb.navigation().backEnabled);
    QVERIFY(!wb.navigation().createGuidedVisible);
    // The marine reference recipe is resolved in the built-in catalog: its lines head the list.
    QVERIFY(countRows(wb, GuidedRowKind::ReferenceBase, false) > 0);
    QCOMPARE(wb.rows().first().kind, GuidedRowKind::Header);
    QVERIFY(!wb.replacementView().panelVisible);
}

void TestGuidedBuilderWorkbench::typeChangeRefillsTheChoices_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("egg");
    QTest::addColumn<QString>("purpose");

    // Type values: 0 boilie, 1 wafter, 2 pop-up.
    QTest::addRow("pop-up to boilie") << 2 << 0 << "Balanced" << "Fresh eggs" << "Feeding boilie";
    QTest::addRow("boilie to wafter") << 0 << 1 << "Wafter balanced" << "Manual / no egg guidance" << "Wafter hookbait";
    QTest::addRow("boilie to pop-up") << 0 << 2 << "Popup balanced" << "Manual / no egg guidance" << "Pop-up hookbait";
}

void TestGuidedBuilderWorkbench::typeChangeRefillsTheChoices()
{
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    // The first call matters where it differs from the initial boilie: going from pop-up back to
    // boilie shows that the boilie answers are proposed again, not just present from the start.
    m_workbench->setType(firstType);
    m_workbench->setType(secondType);
    QTEST(m_workbench->primary(), "primary");
    QTEST(m_workbench->eggSystem(), "egg");
    QTEST(m_workbench->purpose(), "purpose");
    // The text and the index of the primary answer have to name the same entry of the refilled
    // list; an index kept from the old list would point at another answer.
    QCOMPARE(m_workbench->primaryOptions().indexOf(m_workbench->primary()), m_workbench->primaryIndex());
    // The style belongs to boilies: for other types its row is hidden and its id is empty, so no
    // boilie style can linger in the state.
    QCOMPARE(m_workbench->styleRowVisible(), secondType == 0);
    QCOMPARE(m_workbench->styleId().isEmpty(), secondType != 0);
}

void TestGuidedBuilderWorkbench::defaultNameFollowsTheStrategyUntilTyped()
{
    QSignalSpy changed(m_workbench.get(), &GuidedBuilderWorkbench::changed);
    // The place is looked up by its text, so the test does not depend on the order of the options.
    m_workbench->setPrimaryIndex(int(m_workbench->primaryOptions().indexOf(QStringLiteral("Low-cost formulation"))));
    QCOMPARE(m_workbench->name(), QStringLiteral("New Economy Bait"));
    // The new strategy also changes the default name, yet one signal covers both.
    QCOMPARE(changed.count(), 1);
    // A clear by the program is no user's name: the default still follows.
    m_workbench->setName(QString());
    m_workbench->setPrimaryIndex(int(m_workbench->primaryOptions().indexOf(QStringLiteral("Balanced"))));
    QCOMPARE(m_workbench->name(), QStringLiteral("New Lab Recipe"));
    // editName() stands for typing by the user, setName() for a change by the program. After
    // typing, a new strategy no longer renames the recipe.
    m_workbench->editName(QStringLiteral("Mine"));
    m_workbench->setPrimaryIndex(int(m_workbench->primaryOptions().indexOf(QStringLiteral("Winter bait"))));
    QCOMPARE(m_workbench->name(), QStringLiteral("Mine"));
    QCOMPARE(m_workbench->currentRequest().name, QStringLiteral("Mine"));
}

void TestGuidedBuilderWorkbench::buttonRowFollowsPageModeAndName()
{
    // There is no page before the first, so this call has to leave it at 0.
    m_workbench->goBack();
    QCOMPARE(m_workbench->page(), 0);
    m_workbench->goNext();
    QCOMPARE(m_workbench->page(), 1);
    QVERIFY(m_workbench->navigation().backEnabled);
    QVERIFY(!m_workbench->navigation().createGuidedVisible);
    // Three steps from page 1 would lead to 4, but the last page is 3 and the extra step is
    // ignored.
    m_workbench->goNext();
    m_workbench->goNext();
    m_workbench->goNext();
    QCOMPARE(m_workbench->page(), 3);
    QVERIFY(!m_workbench->navigation().nextVisible);
    QVERIFY(m_workbench->navigation().createGuidedVisible);
    QVERIFY(m_workbench->navigation().createGuidedEnabled);
    // A name of blanks counts as empty. The disabled button is backed by createGuided() itself,
    // which refuses with a reason before it reaches the host.
    m_workbench->editName(QStringLiteral("   "));
    QVERIFY(!m_workbench->navigation().createGuidedEnabled);
    QString refusal;
    QVERIFY(!m_workbench->createGuided(&refusal));
    QCOMPARE(refusal, QStringLiteral("Please enter a recipe name."));
    QVERIFY(m_host.guidedCalls.isEmpty());

    // Free Experiment: one page, its own button, no suggestions.
    m_workbench->editName(QStringLiteral("Blank"));
    // Called on page 3, so the return to page 0 is a real change, and the rows that were filled
    // for the guided mode have to be gone.
    m_workbench->setFreeExperiment(true);
    QCOMPARE(m_workbench->page(), 0);
    QVERIFY(!m_workbench->navigation().backVisible);
    QVERIFY(!m_workbench->navigation().nextVisible);
    QVERIFY(!m_workbench->navigation().createGuidedVisible);
    QVERIFY(m_workbench->navigation().createFreeVisible);
    QVERIFY(m_workbench->navigation().createFreeEnabled);
    QVERIFY(m_workbench->rows().isEmpty());
    QVERIFY(m_workbench->preservationRows().isEmpty());
    QVERIFY(!m_workbench->styleRowVisible());
}

void TestGuidedBuilderWorkbench::freeExperimentCreatesABlankRecipe()
{
    m_workbench->setFreeExperiment(true);
    // The type still counts in this mode: 2 gives the default name "New Pop-up" and the purpose
    // that goes to the host.
    m_workbench->setType(2);
    QString refusal;
    QVERIFY(m_workbench->createFreeExperiment(&refusal));
    QVERIFY(refusal.isEmpty());
    QCOMPARE(m_host.freeCalls.size(), 1);
    // Each recorded call holds name, type and purpose, in that order.
    QCOMPARE(std::get<0>(m_host.freeCalls.first()), QStringLiteral("New Pop-up"));
    QCOMPARE(std::get<1>(m_host.freeCalls.first()), 2);
    QCOMPARE(std::get<2>(m_host.freeCalls.first()), QStringLiteral("Pop-up hookbait"));
    // The second attempt fails on the blank name, so the count of recorded calls stays at 1.
    m_workbench->setName(QStringLiteral("  "));
    QVERIFY(!m_workbench->createFreeExperiment(&refusal));
    QCOMPARE(refusal, QStringLiteral("Please enter a recipe name."));
    QCOMPARE(m_host.freeCalls.size(), 1);
    QVERIFY(m_host.guidedCalls.isEmpty());
}

void TestGuidedBuilderWorkbench::rowChecksMakeTheRequest()
{
    const int liquid = firstRow(*m_workbench, GuidedRowKind::ReferenceLiquid);
    QVERIFY(liquid >= 0);
    // Kept before the tick, since the request speaks of catalog indices while setRowChecked()
    // wants the place of the row.
    const int index = m_workbench->rows().at(liquid).catalogIndex;
    // Optional liquids start unchecked and are left out of the recipe.
    QVERIFY(!m_workbench->rows().at(liquid).checked);
    // An optional liquid is in one list or the other: unticked it is named among the unchecked
    // liquids, ticked it moves to the selected indices. The two checks after the tick make sure
    // that it is not in both.
    QVERIFY(m_workbench->currentRequest().uncheckedReferenceLiquids.contains(index));
    QVERIFY(!m_workbench->currentRequest().selectedIndices.contains(index));
    // The generation is a counter that grows when the review changes, so a larger value afterwards
    // shows that the tick reached the review.
    const quint64 review = m_workbench->reviewGeneration();
    QVERIFY(m_workbench->setRowChecked(liquid, true));
    QVERIFY(m_workbench->reviewGeneration() > review);
    QVERIFY(m_workbench->currentRequest().selectedIndices.contains(index));
    QVERIFY(!m_workbench->currentRequest().uncheckedReferenceLiquids.contains(index));
    // Headers and reference base lines cannot be ticked; nor can a row that is not there.
    QVERIFY(!m_workbench->setRowChecked(0, true));
    QVERIFY(!m_workbench->setRowChecked(firstRow(*m_workbench, GuidedRowKind::ReferenceBase), false));
    // size() is one past the last row, the first index that has to be refused.
    QVERIFY(!m_workbench->setRowChecked(int(m_workbench->rows().size()), true));
    QVERIFY(!m_workbench->rows().first().checked);
}

void TestGuidedBuilderWorkbench::allRowsAtOnce()
{
    // Counts afresh from the workbench's rows at each call, so it can be used before and after a
    // change.
    const auto ticked = [&] {
        int count = 0;
        for (const GuidedBuilderRow &row : m_workbench->rows())
            count += int(row.checkable && row.checked);
        return count;
    };
    int checkable = 0;
    for (const GuidedBuilderRow &row : m_workbench->rows())
        checkable += int(row.checkable);
    // With fewer than two rows to tick, "all at once" would prove nothing more than a single tick
    // does.
    QVERIFY2(checkable >= 2, "the fixture offers rows to tick");
    const int before = ticked();

    const quint64 review = m_workbench->reviewGeneration();
    // The return value is the number of rows that changed, not the number of rows: clearing
    // returns just those that were ticked before.
    QCOMPARE(m_workbench->setAllRowsChecked(false), before);
    QCOMPARE(ticked(), 0);
    QVERIFY(m_workbench->currentRequest().selectedIndices.isEmpty()
            || m_workbench->reviewGeneration() > review);
    // Nothing left to clear: no second review.
    const quint64 cleared = m_workbench->reviewGeneration();
    // A call that changes nothing returns 0 and leaves the generation alone, so it causes no
    // needless review.
    QCOMPARE(m_workbench->setAllRowsChecked(false), 0);
    QCOMPARE(m_workbench->reviewGeneration(), cleared);

    // Since every box was cleared above, ticking them all changes each row that can be ticked.
    QCOMPARE(m_workbench->setAllRowsChecked(true), checkable);
    QCOMPARE(ticked(), checkable);
    // Headers and reference base lines stay as they are.
    QVERIFY(!m_workbench->rows().at(0).checkable);
}

void TestGuidedBuilderWorkbench::budgetOffersBecomeSubstitutions()
{
    m_workbench->setBudgetIndex(int(m_workbench->budgetOptions().indexOf(QStringLiteral("Economy"))));
    QCOMPARE(m_workbench->budget(), QStringLiteral("Economy"));
    // All offers and the ticked ones are counted apart because an offer may start unticked, and
    // the request takes the ticked ones alone.
    const int offers = countRows(*m_workbench, GuidedRowKind::Budget, false);
    const int checked = countRows(*m_workbench, GuidedRowKind::Budget, true);
    QVERIFY(offers > 0);
    QVERIFY(checked > 0);
    QCOMPARE(m_workbench->currentRequest().budgetSubstitutions.size(), checked);
    int row = -1;
    // The extra condition on row ends the search at the first ticked offer.
    for (int i = 0; i < m_workbench->rows().size() && row < 0; ++i) {
        if (m_workbench->rows().at(i).kind == GuidedRowKind::Budget && m_workbench->rows().at(i).checked)
            row = i;
    }
    // A copy of the record, so it can still be compared with the request after the box has been
    // cleared.
    const GuidedBudgetSubstitutionRecord record = m_workbench->rows().at(row).budget;
    QVERIFY(m_workbench->setRowChecked(row, false));
    const GuidedCreationRequest request = m_workbench->currentRequest();
    QCOMPARE(request.budgetSubstitutions.size(), checked - 1);
    // A substitution is known by its line and its rule together, so sharing one of the two with
    // the removed record is allowed.
    for (const GuidedBudgetSubstitutionRecord &kept : request.budgetSubstitutions)
        QVERIFY(kept.lineKey != record.lineKey || kept.ruleId != record.ruleId);
    // The refusal text is optional; a caller that does not want the reason passes a null pointer.
    QVERIFY(m_workbench->createGuided(nullptr));
    QCOMPARE(m_host.guidedCalls.size(), 1);
    // The host receives what currentRequest() showed, without the cleared offer.
    QCOMPARE(m_host.guidedCalls.first().budgetSubstitutions.size(), checked - 1);
    QCOMPARE(m_host.guidedCalls.first().budget, QStringLiteral("Economy"));
}

void TestGuidedBuilderWorkbench::styleChangeReplacesTheUsersBoxes()
{
    // Boxes are addressed by their place in the labels, so the place is looked up by text and
    // checked before it is used.
    const int birdfood = int(GuidedBuilderWorkbench::baseCategoryLabels().indexOf(QStringLiteral("Birdfood")));
    QVERIFY(birdfood >= 0);
    const quint64 preview = m_workbench->previewGeneration();
    // A ticked category has to reach the request under its label and raise the preview's
    // generation.
    m_workbench->setBaseCategory(birdfood, true);
    QVERIFY(m_workbench->baseCategoryChecks().at(birdfood));
    QVERIFY(m_workbench->previewGeneration() > preview);
    QVERIFY(m_workbench->currentRequest().baseCategories.contains(QStringLiteral("Birdfood")));
    // The neutral balanced boilie implies no base category: the style change clears the user's box.
    m_workbench->setStyleIndex(1);
    QCOMPARE(m_workbench->styleId(), QStringLiteral("boilie_balanced_commercial_feeding"));
    QVERIFY(!m_workbench->baseCategoryChecks().at(birdfood));
}

void TestGuidedBuilderWorkbench::boilieClearsThePopupCategories()
{
    int popupBox = -1;
    for (const GuidedCategoryGroup &group : GuidedBuilderWorkbench::categoryGroups()) {
        // Keeps the first box of the matching group; one box is enough, because the clearing
        // applies to the group's boxes when the group is hidden.
        if (group.popupWafter)
            popupBox = group.first;
    }
    QVERIFY(popupBox >= 0);
    m_workbench->setType(2);
    QVERIFY(m_workbench->popupWafterVisible());
    // Ticked while the type is a pop-up and the group is visible. Going back to a boilie hides the
    // group, and a box the user can no longer see must not stay ticked.
    m_workbench->setBaseCategory(popupBox, true);
    QVERIFY(m_workbench->baseCategoryChecks().at(popupBox));
    m_workbench->setType(0);
    QVERIFY(!m_workbench->popupWafterVisible());
    QVERIFY(!m_workbench->baseCategoryChecks().at(popupBox));
}

void TestGuidedBuilderWorkbench::explanationRowOpensAndCloses()
{
    GuidedBuilderRow why;
    why.kind = GuidedRowKind::Explanation;
    // Seven details are more than the five an open row shows, so the cut can be seen.
    for (int i = 1; i <= 7; ++i)
        why.details.append(QStringLiteral("reason %1").arg(i));
    // The closed text is stored beside the shown one, which lets the second toggle put it back
    // exactly.
    why.collapsedText = why.text = QStringLiteral("  Why these? ▸");
    QVERIFY(GuidedBuilderWorkbench::toggleExplanationRow(why));
    QVERIFY(why.expanded);
    // Five line breaks are the title line followed by five details: reason 5 is the last one
    // shown, reasons 6 and 7 are left out.
    QCOMPARE(why.text.count(QLatin1Char('\n')), 5);
    QVERIFY(why.text.contains(QLatin1String("reason 5")));
    QVERIFY(!why.text.contains(QLatin1String("reason 6")));
    QVERIFY(GuidedBuilderWorkbench::toggleExplanationRow(why));
    QCOMPARE(why.text, why.collapsedText);
    // Without details the row stays as it is; other rows are not explanation rows.
    GuidedBuilderRow empty;
    empty.kind = GuidedRowKind::Explanation;
    empty.collapsedText = empty.text = why.collapsedText;
    // The result tells whether the row is an explanation row, not whether its text changed: this
    // one has nothing to open and still gives true.
    QVERIFY(GuidedBuilderWorkbench::toggleExplanationRow(empty));
    QCOMPARE(empty.text, why.collapsedText);
    GuidedBuilderRow plain;
    plain.kind = GuidedRowKind::Suggested;
    plain.checkable = true;
    plain.text = QStringLiteral("Semolina");
    // False leaves the row to other handling; neither its text nor its tick may have been touched.
    QVERIFY(!GuidedBuilderWorkbench::toggleExplanationRow(plain));
    QCOMPARE(plain.text, QStringLiteral("Semolina"));
    QVERIFY(!plain.checked);
    // The workbench's own rows: a header is no explanation row.
    QVERIFY(!m_workbench->toggleExplanation(0));
    QVERIFY(!m_workbench->toggleExplanation(-1));
}


void TestGuidedBuilderWorkbench::liftMaterialsSayWhatTheyAre_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("offered");
    // The last column says whether the offered material has to carry the caution.
    QTest::addColumn<bool>("marked");
    // Cleared for food: a swallowed hook bait passes them whole, so they carry no "not food" mark.
    QTest::addRow("wafter: food-grade microballoons") << 1 << "Neutral buoyancy" << "food_grade_microballoons" << false;
    // The two rows cover both sides of the rule, one material that must be marked and one that
    // must not.
    QTest::addRow("pop-up: plastic microspheres") << 2 << "High buoyancy" << "hollow_plastic_microspheres" << true;
}

void TestGuidedBuilderWorkbench::liftMaterialsSayWhatTheyAre()
{
    // Plastic, glass and resin lift stays in the water when a fish swallows the bait; cork, balsa and
    // food-grade spheres do not.
    QFETCH(int, type);
    QFETCH(QString, primary);
    QFETCH(QString, offered);
    QFETCH(bool, marked);
    // The ids of the materials that need the caution. Every shown row is judged against this set,
    // not just the offered material.
    static const QSet<QString> lasting{QStringLiteral("airball_powder"), QStringLiteral("eva_foam_dust"),
                                       QStringLiteral("hollow_plastic_microspheres"),
                                       QStringLiteral("glass_bubbles_microspheres"),
                                       QStringLiteral("phenolic_microballoons")};
    // Guards the table itself: the marked column has to agree with the set above.
    QCOMPARE(lasting.contains(offered), marked);
    m_workbench->setType(type);
    m_workbench->setPrimaryIndex(int(m_workbench->primaryOptions().indexOf(primary)));
    // indexOf() gives -1 for an unknown text, so this makes sure that the wanted strategy was
    // really chosen before its rows are judged.
    QCOMPARE(m_workbench->primary(), primary);
    m_workbench->setPage(3);
    QStringList shown;
    int naturalShown = 0;
    for (const GuidedBuilderRow &row : m_workbench->rows()) {
        // Headers and explanations have no catalog entry, so at() must not be reached with their
        // index.
        if (row.catalogIndex < 0 || row.catalogIndex >= m_catalog.size())
            continue;
        const QString id = m_catalog.at(row.catalogIndex).id;
        shown.append(id);
        // All three phrases are needed: the mark in the row's text, and the reason and the better
        // choice in its tooltip.
        const bool cautioned = row.text.contains(QStringLiteral("not food, it stays in the water"))
            && row.tooltip.contains(QStringLiteral("a fish may swallow the bait"))
            && row.tooltip.contains(QStringLiteral("Use cork, balsa or food-grade puffed materials first"));
        if (lasting.contains(id)) {
            QVERIFY2(cautioned, qPrintable(row.text + QLatin1Char('\n') + row.tooltip));
        } else {
            // The other direction matters as much: a warning on each row would pass a check that
            // looked at the lasting materials alone.
            QVERIFY2(!row.text.contains(QStringLiteral("stays in the water")), qPrintable(row.text));
            QVERIFY2(!row.tooltip.contains(QStringLiteral("the material does not break down")), qPrintable(row.tooltip));
            // The caution tells the user to try cork or balsa first, so at least one of them has
            // to be on offer in the same list.
            if (id.startsWith(QLatin1String("cork")) || id.startsWith(QLatin1String("balsa")))
                ++naturalShown;
        }
    }
    QVERIFY2(shown.contains(offered), qPrintable(shown.join(u',')));
    QVERIFY(naturalShown > 0);
}

void TestGuidedBuilderWorkbench::ingredientNamesFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("French") << "fr";
    QTest::addRow("German") << "de";
}

void TestGuidedBuilderWorkbench::ingredientNamesFollowTheLanguage()
{
    QFETCH(QString, language);
    m_host.language = displayLanguageOf(language);
    // Built anew because init() made its workbench before the language was set.
    m_workbench = std::make_unique<GuidedBuilderWorkbench>(m_host);
    // Asks the same localizer that the rows are expected to use, so the test holds no translated
    // names of its own.
    const auto localName = [&](int index) {
        return IngredientNameLocalizer::displayName(m_catalog.at(index), m_host.language);
    };
    // Economy offers substitutions and a checked optional liquid joins the review's list.
    m_workbench->setBudgetIndex(int(m_workbench->budgetOptions().indexOf(QStringLiteral("Economy"))));
    const int liquid = firstRow(*m_workbench, GuidedRowKind::ReferenceLiquid);
    QVERIFY(liquid >= 0);
    QVERIFY(m_workbench->setRowChecked(liquid, true));
    m_workbench->setPage(3);

    int translated = 0;
    QStringList shownLiquids;
    for (const GuidedBuilderRow &row : m_workbench->rows()) {
        if (row.catalogIndex < 0 || row.catalogIndex >= m_catalog.size())
            continue;
        const int index = row.catalogIndex;
        if (row.kind == GuidedRowKind::ReferenceBase || row.kind == GuidedRowKind::ReferenceLiquid
            || row.kind == GuidedRowKind::Suggested) {
            // Leading blanks are trimmed so that indentation does not count; the row has to begin
            // with the translated name.
            QVERIFY2(row.text.trimmed().startsWith(localName(index)), qPrintable(row.text));
            // Names that are the same in both languages would pass even without a translation, so
            // the ones that differ are counted and at least one is required.
            translated += int(localName(index) != m_catalog.at(index).name);
        } else if (row.kind == GuidedRowKind::Budget) {
            // A budget row speaks of two ingredients, the one replaced and its replacement, and
            // both have to be translated.
            QVERIFY2(row.text.contains(localName(row.budget.fromIndex)), qPrintable(row.text));
            QVERIFY2(row.text.contains(localName(row.budget.toIndex)), qPrintable(row.text));
        }
        // Only ticked liquids enter the recipe, so only these are expected in the review further
        // down.
        if (row.kind == GuidedRowKind::ReferenceLiquid && row.checked)
            shownLiquids.append(localName(index));
    }
    // The reference recipe holds ingredients whose names the language translates.
    QVERIFY(translated > 0);

    QStringList localNames;
    QStringList englishNames;
    for (const Ingredient &ingredient : m_catalog) {
        localNames.append(IngredientNameLocalizer::displayName(ingredient, m_host.language));
        englishNames.append(ingredient.name);
    }
    const QStringList matches = listItems(m_workbench->directionHtml());
    QVERIFY(!matches.isEmpty());
    bool anyTranslatedMatch = false;
    for (const QString &match : matches) {
        // Each listed match has to be a name in the chosen language, compared whole and not by its
        // beginning.
        QVERIFY2(localNames.contains(match), qPrintable(match));
        // Some translated names equal the English ones; one that is found in no English name
        // proves that the list was really translated.
        anyTranslatedMatch = anyTranslatedMatch || !englishNames.contains(match);
    }
    QVERIFY(anyTranslatedMatch);

    const QStringList reviewItems = listItems(m_workbench->reviewHtml());
    QVERIFY(!shownLiquids.isEmpty());
    for (const QString &name : std::as_const(shownLiquids)) {
        // The name is followed by a dash and more text in the review, and including the dash keeps
        // a shorter name from matching the start of a longer one.
        const bool listed = std::any_of(reviewItems.cbegin(), reviewItems.cend(),
                                        [&name](const QString &item) { return item.startsWith(name + QStringLiteral(" — ")); });
        QVERIFY2(listed, qPrintable(name));
    }
}

void TestGuidedBuilderWorkbench::numbersFollowTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QLocale>("locale");
    // All three locales write a decimal comma, so a point between digits gives away a number that
    // was formatted without the locale.
    QTest::addRow("French") << "fr" << QLocale(QLocale::French, QLocale::France);
    QTest::addRow("German") << "de" << QLocale(QLocale::German, QLocale::Germany);
    QTest::addRow("Polish") << "pl" << QLocale(QLocale::Polish, QLocale::Poland);
}

void TestGuidedBuilderWorkbench::numbersFollowTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QLocale, locale);
    // The interface language puts its locale in force as the application does when it starts.
    QLocale::setDefault(locale);
    m_host.language = displayLanguageOf(language);
    m_workbench = std::make_unique<GuidedBuilderWorkbench>(m_host);
    m_workbench->setBudgetIndex(int(m_workbench->budgetOptions().indexOf(QStringLiteral("Economy"))));
    // The last entry of the profile list, set so that the preservation rows have been filled for a
    // chosen profile before they are read.
    m_workbench->setPreservationProfile(int(GuidedBuilderWorkbench::preservationOptions().size()) - 1);
    const int liquid = firstRow(*m_workbench, GuidedRowKind::ReferenceLiquid);
    QVERIFY(liquid >= 0);
    QVERIFY(m_workbench->setRowChecked(liquid, true));
    m_workbench->setPage(3);

    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    // One or two digits after the point: a decimal (a German "1.000" groups digits).
    static const QRegularExpression pointDecimal(QStringLiteral("\\d\\.\\d{1,2}(?!\\d)"));
    // The decimal point of a locale may be a character with a meaning in a pattern, so it is
    // escaped before it is put between the two digits.
    const QString decimal = QRegularExpression::escape(locale.decimalPoint());
    const QRegularExpression localDecimal(QStringLiteral("\\d%1\\d").arg(decimal));
    // Tags are removed first, so numbers inside markup, such as sizes in a style, are not taken
    // for text the user reads.
    QStringList texts{QString(m_workbench->reviewHtml()).remove(tag)};
    // Pointers let the loop run over both lists without copying them.
    for (const QList<GuidedBuilderRow> *rows : {&m_workbench->rows(), &m_workbench->preservationRows()})
        for (const GuidedBuilderRow &row : *rows)
            texts.append(row.text);
    bool anyDecimal = false;
    for (const QString &text : std::as_const(texts)) {
        const QRegularExpressionMatch point = pointDecimal.match(text);
        // Shows up to 60 characters before the hit in the failure message. Without a hit the start
        // is -1, and max() keeps the position from going below 0.
        QVERIFY2(!point.hasMatch(), qPrintable(text.mid(std::max(0, int(point.capturedStart()) - 60), 120)));
        anyDecimal = anyDecimal || text.contains(localDecimal);
    }
    // The review's totals carry a decimal, so the check above has numbers to judge.
    QVERIFY(anyDecimal);
}
void TestGuidedBuilderWorkbench::choicesMeanTheSameInEveryLanguage_data()
{
    // type, usage purpose, primary, secondary, budget; -1 keeps the proposed answer.
    QTest::addColumn<QString>("language");
    // A list shorter than five leaves the missing answers as proposed; {0, 0, 3, 1, 3} means type
    // 0, purpose 0, primary 3, secondary 1 and budget 3.
    QTest::addColumn<QList<int>>("answers");
    for (const char *language : {"de", "fr", "pl"}) {
        QTest::addRow("%s, boilie as proposed", language) << QString::fromLatin1(language) << QList<int>{0};
        QTest::addRow("%s, wafter as proposed", language) << QString::fromLatin1(language) << QList<int>{1};
        QTest::addRow("%s, pop-up as proposed", language) << QString::fromLatin1(language) << QList<int>{2};
        QTest::addRow("%s, high-attraction boilie, instant action, premium", language)
            << QString::fromLatin1(language) << QList<int>{0, 0, 3, 1, 3};
        // Places are used instead of texts because the texts are translated, while the place of an
        // answer has to mean the same in each language.
        QTest::addRow("%s, summer boilie, high leakage, economy", language)
            << QString::fromLatin1(language) << QList<int>{0, 1, 1, 4, 1};
        QTest::addRow("%s, hard wafter, high attraction, slow leakage", language)
            << QString::fromLatin1(language) << QList<int>{1, 5, 3, 2, 2};
    }
}

void TestGuidedBuilderWorkbench::choicesMeanTheSameInEveryLanguage()
{
    QFETCH(QString, language);
    QFETCH(QList<int>, answers);
    // The first pass runs on the workbench from init(), made without a translator, and gives the
    // English result to compare with.
    answerFirstStep(*m_workbench, answers);
    const QStringList englishRows = ingredientRows(*m_workbench);
    const QList<int> englishSelection = m_workbench->currentRequest().selectedIndices;
    // Two empty lists would be equal as well, so the English run has to offer something.
    QVERIFY(!englishRows.isEmpty());

    QTranslator translator;
    QVERIFY(translator.load(interfaceTranslationPath(language)));
    QCoreApplication::installTranslator(&translator);
    // Runs on every way out, including the early return of a failed check. Declared after the
    // translator, it acts before the translator is destroyed, so the application never keeps a
    // pointer to a dead one.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // Made after the translator: the workbench fills its lists in the interface language.
    m_workbench = std::make_unique<GuidedBuilderWorkbench>(m_host);
    answerFirstStep(*m_workbench, answers);
    // Kind, source, catalog index and tick of each row have to agree in the same order; the words
    // are left out because they are meant to differ. Logic that compared a translated text with an
    // English one would show up here as other rows or ticks.
    QCOMPARE(ingredientRows(*m_workbench), englishRows);
    QCOMPARE(m_workbench->currentRequest().selectedIndices, englishSelection);
}

// Needs no display, since the workbench is tested without its dialog; the QCoreApplication made
// here is what the translator is installed on.
QTEST_GUILESS_MAIN(TestGuidedBuilderWorkbench)
#include "TestGuidedBuilderWorkbench.moc"
