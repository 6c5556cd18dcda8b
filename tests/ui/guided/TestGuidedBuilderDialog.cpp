/*
 * Tests the guided recipe builder dialog on top of a real workbench and ingredient catalog, with a
 * fake host that records the create calls. Before each test a new workbench and dialog are made
 * over the shared host; the test then sets widgets found by object name and checks the visible
 * rows, the current request or the recorded calls. Candidate results are computed in the
 * background, so tests that depend on them wait for the runner's signal. Some tests also read the
 * builder's debug log lines, or build further dialogs of their own to compare catalogs or
 * languages.
 */
#include "guided/GuidedCandidateRunner.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"
#include "support/BuiltInKnowledge.h"
#include "support/FakeGuidedBuilderHost.h"
#include "platform/InterfaceLanguage.h"

#include <QCheckBox>
#include <QFile>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QTranslator>

namespace {

using FakeHost = FakeGuidedBuilderHost;

// Global because a Qt message handler is a plain function pointer and cannot capture state. It
// fills only while captureGuidedLines is installed, and the test clears it first.
QStringList g_logLines;

// Keeps the messages of the builder's log category; messages of other categories are dropped, not
// passed on, while this handler is active.
void captureGuidedLines(QtMsgType, const QMessageLogContext &context, const QString &message)
{
    if (QLatin1String(context.category) == QLatin1String("qvn.guided.builder"))
        g_logLines.append(message);
}

/** Kind, check state and text of every row of the dialog's suggestion list. */
QStringList listRows(const GuidedBuilderDialog &dialog)
{
    QStringList rows;
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("guidedSuggestionList"));
    // A dialog without the list gives an empty result, not a crash.
    for (int row = 0; list && row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        // A ticked row reads as kind|2|text and an unticked one as kind|0|text. Rows without a
        // check box also read 0. The text keeps its indentation, so callers that need the bare
        // name must trim it.
        rows.append(QStringLiteral("%1|%2|%3")
                        .arg(item->data(GuidedBuilderDialog::KindRole).toInt())
                        .arg(int(item->checkState()))
                        .arg(item->text()));
    }
    return rows;
}

/** The dialog's "Protein base" box. */
QCheckBox *proteinBaseBox(const GuidedBuilderDialog &dialog)
{
    // The box is looked up by its English text, so this works only with an untranslated dialog.
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Protein base"))
            return box;
    }
    return nullptr;
}

/** The `key=value` pairs of the last captured line starting with `tag`; empty when none was written. */
QHash<QString, QString> lastLine(const QString &tag)
{
    QHash<QString, QString> values;
    // Walks backwards, so when a refresh logged the same tag more than once the latest line wins.
    for (auto line = g_logLines.crbegin(); line != g_logLines.crend(); ++line) {
        if (!line->startsWith(tag + QLatin1Char(' ')))
            continue;
        // Makes the result non-empty for any line found, even one without pairs, so isEmpty()
        // reliably means that no such line was written.
        values.insert(QStringLiteral("tag"), tag);
        // Pairs are separated by spaces: "[TAG] a=1 b=2" gives a=1 and b=2.
        for (const QString &pair : line->mid(tag.size() + 1).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            // Splits at the first equals sign, so a value may contain further ones. Words without
            // a sign or with nothing before it are skipped.
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals > 0)
                values.insert(pair.left(equals), pair.mid(equals + 1));
        }
        break;
    }
    return values;
}

} // namespace

/*
 * The builder dialog over a fake host: its start state, the choices that
 * follow the bait type, the default name, where creating is allowed, and the
 * manual replacements of the reference lines.
 */
class TestGuidedBuilderDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Qt Test runs init() and cleanup() around each test function and again for each data row, so
    // every row starts with a fresh dialog. initTestCase() runs once before them.
    void init();
    void cleanup();
    void freshDialog();
    void typeChangeRefillsStrategies_data();
    void typeChangeRefillsStrategies();
    void defaultNameUntilTheUserTypes();
    void createOnlyOnTheLastGuidedPage();
    void freeExperimentCreatesABlankRecipe();
    void boilieHidesPopupCategories();
    void styleChangeReplacesTheUsersBoxes();
    void replacementsFollowTheCustomizeBox();
    void guidedCreateHandsOverTheChoices();
    void neutralReferenceShowsTheRecipeOnly();
    void replacementStatusSaysWhatHappens();
    void lateEngineResultKeepsTheUsersChecks();
    void clearAndSelectAllAtOnce();
    void pageFourShowsSectionsOffersAndSummary();
    void pageFourLogsItsCounts_data();
    void pageFourLogsItsCounts();
    void rememberedStatesShowFreshRows();
    void targetChoicesFitTheirBoxes_data();
    void targetChoicesFitTheirBoxes();

private:
    // Finds a named widget of the fixture's dialog; tests that build their own dialog must search
    // that one themselves. A missing name ends the program through qFatal, because the QVERIFY
    // macros return without a value and cannot be used in a function that returns a pointer.
    template<typename T>
    T *child(const char *name) const
    {
        T *widget = m_dialog->findChild<T *>(QString::fromLatin1(name));
        if (!widget)
            qFatal("missing child %s", name);
        return widget;
    }
    // Three steps lead from page 0 to page 3. Calling it from page 1 also ends on page 3, as
    // createOnlyOnTheLastGuidedPage checks.
    void goToLastPage()
    {
        for (int i = 0; i < 3; ++i)
            child<QPushButton>("guidedNextButton")->click();
    }

    // Loaded once and shared by the tests; the host keeps only a pointer to it.
    IngredientCatalog m_catalog;
    // Lives as long as the test object, so whatever a test changes in it reaches the next test
    // unless it is put back.
    FakeHost m_host;
    std::unique_ptr<GuidedBuilderWorkbench> m_workbench;
    // Declared after the workbench it refers to, so that it is destroyed first.
    std::unique_ptr<GuidedBuilderDialog> m_dialog;
};

void TestGuidedBuilderDialog::initTestCase()
{
    // The loader reports failure as text; an empty string means the catalog and the knowledge were
    // loaded.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    m_host.ingredients = &m_catalog;
}

void TestGuidedBuilderDialog::init()
{
    // The host survives from test to test; without this, the call counts would include recipes
    // created by earlier tests.
    m_host.guidedCalls.clear();
    m_host.freeCalls.clear();
    m_workbench = std::make_unique<GuidedBuilderWorkbench>(m_host);
    // The dialog takes the workbench by reference, so the workbench has to exist first.
    m_dialog = std::make_unique<GuidedBuilderDialog>(*m_workbench, GuidedBuilderDialog::Metrics{});
    m_dialog->show();
}

void TestGuidedBuilderDialog::cleanup()
{
    // Reverse order of init(): the dialog must not outlive the workbench it works on.
    m_dialog.reset();
    m_workbench.reset();
}

void TestGuidedBuilderDialog::freshDialog()
{
    QCOMPARE(child<QStackedWidget>("guidedPages")->currentIndex(), 0);
    QVERIFY(child<QRadioButton>("guidedModeRadio")->isChecked());
    QVERIFY(!child<QPushButton>("guidedCreateFreeButton")->isVisible());
    QVERIFY(!child<QPushButton>("guidedCreateButton")->isVisible());
    QVERIFY(!child<QWidget>("guidedReplacementPanel")->isVisibleTo(m_dialog.get()));
    QVERIFY(!child<QPushButton>("guidedBackButton")->isEnabled());
    QCOMPARE(child<QComboBox>("guidedEggSystemCombo")->currentText(), QStringLiteral("Fresh eggs"));
    QCOMPARE(child<QComboBox>("guidedPurposeCombo")->currentText(), QStringLiteral("Feeding boilie"));
    QCOMPARE(child<QComboBox>("guidedBudgetCombo")->currentText(), QStringLiteral("Not considered"));
    QCOMPARE(child<QLineEdit>("guidedNameEdit")->text(), QStringLiteral("New Lab Recipe"));
    const QComboBox *type = child<QComboBox>("guidedTypeCombo");
    QCOMPARE(type->count(), 3);
    // The row number is not the type value: pop-up sits in row 1 with value 2 and wafter in row 2
    // with value 1. Code that sends a type on must use the item data.
    QCOMPARE(type->itemData(0).toInt(), 0);
    QCOMPARE(type->itemData(1).toInt(), 2);
    QCOMPARE(type->itemData(2).toInt(), 1);
    QCOMPARE(m_dialog->minimumSize(), QSize(820, 580));
}

void TestGuidedBuilderDialog::typeChangeRefillsStrategies_data()
{
    QTest::addColumn<int>("firstType");
    QTest::addColumn<int>("secondType");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<QString>("egg");

    // Combo rows: 0 boilie, 1 pop-up, 2 wafter.
    QTest::addRow("pop-up to boilie") << 1 << 0 << "Balanced" << "Fresh eggs";
    QTest::addRow("boilie to wafter") << 0 << 2 << "Wafter balanced" << "Manual / no egg guidance";
    QTest::addRow("boilie to pop-up") << 0 << 1 << "Popup balanced" << "Manual / no egg guidance";
}

void TestGuidedBuilderDialog::typeChangeRefillsStrategies()
{
    QFETCH(int, firstType);
    QFETCH(int, secondType);
    auto *type = child<QComboBox>("guidedTypeCombo");
    // A fresh dialog already stands on row 0, so choosing boilie directly would change nothing and
    // emit no signal. Going through pop-up first makes the second call a real change.
    type->setCurrentIndex(firstType);
    type->setCurrentIndex(secondType);
    QTEST(child<QComboBox>("guidedPrimaryStrategyCombo")->currentText(), "primary");
    QTEST(child<QComboBox>("guidedEggSystemCombo")->currentText(), "egg");
    // Styles are offered for boilies only; the other two types hide the box.
    QCOMPARE(child<QComboBox>("guidedStyleCombo")->isVisibleTo(m_dialog.get()), secondType == 0);
}

void TestGuidedBuilderDialog::defaultNameUntilTheUserTypes()
{
    auto *primary = child<QComboBox>("guidedPrimaryStrategyCombo");
    auto *name = child<QLineEdit>("guidedNameEdit");
    primary->setCurrentIndex(primary->findText(QStringLiteral("Low-cost formulation")));
    QCOMPARE(name->text(), QStringLiteral("New Economy Bait"));
    // Without this the typed letters would be added to the default name.
    name->clear();
    // Sent as key presses because setText() does not emit textEdited, the signal that marks an
    // edit by the user. From here on a new strategy must leave the name alone.
    QTest::keyClicks(name, QStringLiteral("Mine"));
    primary->setCurrentIndex(primary->findText(QStringLiteral("Winter bait")));
    QCOMPARE(name->text(), QStringLiteral("Mine"));
}

void TestGuidedBuilderDialog::createOnlyOnTheLastGuidedPage()
{
    auto *create = child<QPushButton>("guidedCreateButton");
    child<QPushButton>("guidedNextButton")->click();
    QCOMPARE(child<QStackedWidget>("guidedPages")->currentIndex(), 1);
    QVERIFY(!create->isVisible());
    // Starts from page 1 here, so the last of its three clicks must not lead beyond page 3.
    goToLastPage();
    QCOMPARE(child<QStackedWidget>("guidedPages")->currentIndex(), 3);
    QVERIFY(create->isVisible());
    QVERIFY(create->isEnabled());
    QVERIFY(!child<QPushButton>("guidedNextButton")->isVisible());
    auto *name = child<QLineEdit>("guidedNameEdit");
    name->clear();
    // A name of spaces counts as empty: the button stays on the page but cannot be pressed.
    QTest::keyClicks(name, QStringLiteral("   "));
    QVERIFY(!create->isEnabled());
}

void TestGuidedBuilderDialog::freeExperimentCreatesABlankRecipe()
{
    // Leaving the first page beforehand shows that switching the mode brings the dialog back to
    // page 0.
    goToLastPage();
    child<QRadioButton>("guidedFreeExperimentRadio")->setChecked(true);
    QCOMPARE(child<QStackedWidget>("guidedPages")->currentIndex(), 0);
    QVERIFY(!child<QPushButton>("guidedBackButton")->isVisible());
    QVERIFY(!child<QPushButton>("guidedNextButton")->isVisible());
    QVERIFY(!child<QPushButton>("guidedCreateButton")->isVisible());
    QVERIFY(!child<QComboBox>("guidedEggSystemCombo")->isVisibleTo(m_dialog.get()));
    auto *createFree = child<QPushButton>("guidedCreateFreeButton");
    QVERIFY(createFree->isVisible());
    QVERIFY(createFree->isEnabled());
    QCOMPARE(child<QListWidget>("guidedSuggestionList")->count(), 0);
    // Row 1 is the pop-up, whose type value is 2; the host must receive the value and not the row.
    child<QComboBox>("guidedTypeCombo")->setCurrentIndex(1);
    createFree->click();
    QCOMPARE(m_host.freeCalls.size(), 1);
    QCOMPARE(std::get<1>(m_host.freeCalls.first()), 2);
    QCOMPARE(std::get<2>(m_host.freeCalls.first()), QStringLiteral("Pop-up hookbait"));
    // The two kinds of creation go to separate host calls, so a free recipe must leave the guided
    // list empty.
    QVERIFY(m_host.guidedCalls.isEmpty());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TestGuidedBuilderDialog::boilieHidesPopupCategories()
{
    auto *type = child<QComboBox>("guidedTypeCombo");
    type->setCurrentIndex(1);
    auto *group = child<QWidget>("guidedPopupWafterGroup");
    // The group sits on page 2, which is not the current page: test its own flag.
    QVERIFY(!group->isHidden());
    QCheckBox *box = group->findChildren<QCheckBox *>().first();
    // Ticked while the group is available, so that the change of type has something to clear.
    box->setChecked(true);
    type->setCurrentIndex(0);
    QVERIFY(group->isHidden());
    // Hiding is not enough: a box left ticked would remain set where the user can no longer see
    // it.
    QVERIFY(!box->isChecked());
}

void TestGuidedBuilderDialog::styleChangeReplacesTheUsersBoxes()
{
    QCheckBox *birdfood = nullptr;
    for (QCheckBox *box : m_dialog->findChildren<QCheckBox *>()) {
        if (box->text() == QLatin1String("Birdfood"))
            birdfood = box;
    }
    QVERIFY(birdfood);
    // The user's toggle is logged as an override; the program's own checks are not.
    QLoggingCategory::setFilterRules(QStringLiteral("qvn.guided.builder.debug=true"));
    // This is also a check: Qt Test fails the function if the announced message does not arrive.
    // It has to be set up before the box is toggled and needs the debug category enabled.
    QTest::ignoreMessage(QtDebugMsg, "[LAB_GUIDED_PAGE2_USER_OVERRIDE] label=Birdfood checked=1");
    birdfood->setChecked(true);
    // Filter rules apply to the whole process, so they are reset before the next steps and tests.
    QLoggingCategory::setFilterRules(QString());
    QVERIFY(birdfood->isChecked());
    // The neutral balanced boilie implies no base category: the style change clears the user's box.
    auto *style = child<QComboBox>("guidedStyleCombo");
    style->setCurrentIndex(1);
    QVERIFY(!birdfood->isChecked());
}

void TestGuidedBuilderDialog::replacementsFollowTheCustomizeBox()
{
    goToLastPage();
    auto *customize = child<QCheckBox>("guidedCustomizeCheck");
    customize->setChecked(true);
    QVERIFY(child<QWidget>("guidedReplacementPanel")->isVisible());
    auto *base = child<QComboBox>("guidedBaseIngredientCombo");
    auto *with = child<QComboBox>("guidedReplaceWithCombo");
    QVERIFY(base->count() > 0);
    // The first entry keeps the line; pick the first real candidate of some line.
    int line = 0;
    // Searches for a line with alternatives. Entry 0 stands for no replacement, so a usable list
    // has at least two entries.
    while (line < base->count()) {
        base->setCurrentIndex(line);
        if (with->count() > 1)
            break;
        ++line;
    }
    QVERIFY2(with->count() > 1, "no reference line has a replacement candidate");
    with->setCurrentIndex(1);
    // setCurrentIndex() does not emit activated, which Qt sends only for a choice by the user, so
    // the test emits it itself.
    emit with->activated(1);
    QCOMPARE(m_dialog->currentRequest().manualReplacements.size(), 1);
    // The item data of a candidate is the index that the request carries as the replacement's
    // target.
    QCOMPARE(m_dialog->currentRequest().manualReplacements.first().toIndex, with->itemData(1).toInt());

    customize->setChecked(false);
    // Unticking the box withdraws the replacement from the request as well as hiding the panel.
    QVERIFY(m_dialog->currentRequest().manualReplacements.isEmpty());
    QVERIFY(!child<QWidget>("guidedReplacementPanel")->isVisible());
}

void TestGuidedBuilderDialog::guidedCreateHandsOverTheChoices()
{
    child<QComboBox>("guidedBudgetCombo")->setCurrentIndex(1); // Economy
    goToLastPage();
    const QListWidget *list = child<QListWidget>("guidedSuggestionList");
    int budgetRows = 0;
    int checkedBudgetRows = 0;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(GuidedBuilderDialog::KindRole).toInt() == GuidedBuilderDialog::BudgetRow) {
            ++budgetRows;
            // The comparison adds 1 for a ticked row and 0 otherwise.
            checkedBudgetRows += list->item(row)->checkState() == Qt::Checked;
        }
    }
    QVERIFY(budgetRows > 0);
    child<QPushButton>("guidedCreateButton")->click();
    QCOMPARE(m_host.guidedCalls.size(), 1);
    // The reference points into the host's list and stays valid because nothing creates another
    // recipe in this test.
    const GuidedCreationRequest &request = m_host.guidedCalls.first();
    QCOMPARE(request.type, 0);
    QCOMPARE(request.budget, QStringLiteral("Economy"));
    QCOMPARE(request.styleId, QStringLiteral("boilie_marine_fishmeal_feeding"));
    // The request must carry one substitution for each budget row the user saw ticked, neither the
    // unticked offers nor extra ones.
    QCOMPARE(request.budgetSubstitutions.size(), checkedBudgetRows);
    QCOMPARE(request.name, QStringLiteral("New Lab Recipe"));
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
}

void TestGuidedBuilderDialog::neutralReferenceShowsTheRecipeOnly()
{
    // Balanced commercial boilie, every strategy input neutral, no boxes: the reference recipe as it is.
    child<QComboBox>("guidedStyleCombo")->setCurrentIndex(1);
    goToLastPage();
    const QListWidget *list = child<QListWidget>("guidedSuggestionList");
    QHash<int, int> kinds;
    int checkedLiquids = 0;
    bool noteShown = false;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const int kind = item->data(GuidedBuilderDialog::KindRole).toInt();
        // operator[] starts a missing kind at zero, so each kind can be counted without preparing
        // the hash.
        ++kinds[kind];
        if (kind == GuidedBuilderDialog::ReferenceLiquidRow && item->checkState() == Qt::Checked)
            ++checkedLiquids;
        noteShown = noteShown || item->text().startsWith(QLatin1String("No extra additions selected."));
    }
    QVERIFY(kinds.value(GuidedBuilderDialog::ReferenceBaseRow) > 0);
    // Reference rows must be there while suggestions are absent, which tells this mode apart from
    // a list that failed to fill.
    QCOMPARE(kinds.value(GuidedBuilderDialog::SuggestedRow), 0);
    QCOMPARE(checkedLiquids, 0);
    QVERIFY(noteShown);
    // The text is read through the plainText property, so the test does not depend on the
    // browser's class.
    QVERIFY(child<QWidget>("guidedDirectionBrowser")->property("plainText").toString().startsWith(
        QLatin1String("Reference recipe mode.")));
    QVERIFY(m_dialog->currentRequest().selectedIndices.isEmpty());
}


void TestGuidedBuilderDialog::lateEngineResultKeepsTheUsersChecks()
{
    // The engine's first result is computed in the pool and arrives through the event loop.
    QSignalSpy ready(m_dialog->candidateRunner(), &GuidedCandidateRunner::resultReady);
    // The spy is already in place at this point, so a result triggered by this change cannot be
    // missed.
    child<QComboBox>("guidedBudgetCombo")->setCurrentIndex(3); // Premium: additions are listed
    QListWidget *list = child<QListWidget>("guidedSuggestionList");
    // A reference liquid row stays whatever the engine adds to the groups below it.
    QListWidgetItem *picked = nullptr;
    // Takes the first unticked reference liquid, so that ticking it is a real change by the user.
    for (int row = 0; row < list->count() && !picked; ++row) {
        QListWidgetItem *item = list->item(row);
        if (item->data(GuidedBuilderDialog::KindRole).toInt() == GuidedBuilderDialog::ReferenceLiquidRow
            && item->checkState() == Qt::Unchecked)
            picked = item;
    }
    QVERIFY(picked);
    // The text is copied because a new result may rebuild the list and delete the item. After the
    // wait, the row is found again by text and picked is no longer used.
    const QString text = picked->text();
    picked->setCheckState(Qt::Checked);
    // wait() reports only signals sent after it is called, so a result that has already arrived is
    // checked first. Otherwise the test allows 30 seconds.
    QVERIFY(ready.count() > 0 || ready.wait(30000));
    bool found = false;
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->text() == text) {
            found = true;
            QCOMPARE(list->item(row)->checkState(), Qt::Checked);
        }
    }
    QVERIFY(found);
    // With the engine's result in, its picks carry their reasons in the tooltip.
    bool explained = false;
    // A line break in a tooltip is taken as the sign that reasons were added; one such row is
    // enough.
    for (int row = 0; row < list->count(); ++row)
        explained = explained || list->item(row)->toolTip().contains(QLatin1Char('\n'));
    QVERIFY(explained);
}

void TestGuidedBuilderDialog::clearAndSelectAllAtOnce()
{
    child<QComboBox>("guidedBudgetCombo")->setCurrentIndex(3); // Premium: additions are listed, some pre-ticked
    goToLastPage();
    QListWidget *list = child<QListWidget>("guidedSuggestionList");
    // Counts only rows the user can tick; headers and notes lack that flag and would otherwise
    // count as unticked.
    const auto rowsIn = [&](Qt::CheckState state) {
        int count = 0;
        for (int row = 0; row < list->count(); ++row) {
            const QListWidgetItem *item = list->item(row);
            count += int((item->flags() & Qt::ItemIsUserCheckable) && item->checkState() == state);
        }
        return count;
    };
    // The sum of both states, taken before any click, is the number that must be ticked after
    // selecting all.
    const int checkable = rowsIn(Qt::Checked) + rowsIn(Qt::Unchecked);
    QVERIFY2(rowsIn(Qt::Checked) > 0, "the list starts with ticked rows");

    child<QPushButton>("guidedClearAllButton")->click();
    QCOMPARE(rowsIn(Qt::Checked), 0);
    // What the list shows is what the recipe is made from.
    QVERIFY(m_workbench->currentRequest().selectedIndices.isEmpty());

    child<QPushButton>("guidedSelectAllButton")->click();
    // Comparing with the earlier total shows both that no row was left out and that the list kept
    // its size.
    QCOMPARE(rowsIn(Qt::Checked), checkable);
}

void TestGuidedBuilderDialog::replacementStatusSaysWhatHappens()
{
    goToLastPage();
    child<QCheckBox>("guidedCustomizeCheck")->setChecked(true);
    auto *base = child<QComboBox>("guidedBaseIngredientCombo");
    auto *with = child<QComboBox>("guidedReplaceWithCombo");
    auto *hint = child<QLabel>("guidedReplacementHintLabel");
    int line = 0;
    // Stops at the first line with a real candidate, leaving both boxes on it for the steps below.
    for (; line < base->count(); ++line) {
        base->setCurrentIndex(line);
        if (with->count() > 1)
            break;
    }
    QVERIFY(with->count() > 1);
    QCOMPARE(with->itemText(0), QStringLiteral("Do not replace"));
    QVERIFY2(with->itemText(1).contains(QStringLiteral(" — score ")), qPrintable(with->itemText(1)));
    // Before a choice is made the hint only invites one and states that the original stays.
    QCOMPARE(hint->text(), QStringLiteral("Select a compatible replacement. The original base ingredient will be kept."));
    with->setCurrentIndex(1);
    emit with->activated(1);
    QVERIFY2(hint->text().startsWith(QLatin1String("Will replace: ")), qPrintable(hint->text()));
    QVERIFY(hint->text().endsWith(QLatin1String("This is a 1:1 base substitution, not an extra ingredient.")));
    // Going back to the first entry takes the replacement back: the request is empty again and the
    // hint returns to its first wording.
    with->setCurrentIndex(0);
    emit with->activated(0);
    QVERIFY(m_dialog->currentRequest().manualReplacements.isEmpty());
    QCOMPARE(hint->text(), QStringLiteral("Select a compatible replacement. The original base ingredient will be kept."));

    // A catalog the reference recipe cannot resolve in: nothing to replace.
    IngredientCatalog unrelated;
    // The catalog's single ingredient matches no line of the reference recipe, so the base box has
    // nothing to offer.
    Ingredient water;
    water.id = QStringLiteral("tap_water");
    water.name = QStringLiteral("Tap Water");
    unrelated.append(water);
    // Set before the second workbench is made, so that it works with the small catalog from the
    // start.
    m_host.ingredients = &unrelated;
    GuidedBuilderWorkbench otherBuilder(m_host);
    GuidedBuilderDialog other(otherBuilder, GuidedBuilderDialog::Metrics{});
    // While the panel is switched off it only invites the user to pick a line.
    QCOMPARE(other.findChild<QLabel *>(QStringLiteral("guidedReplacementHintLabel"))->text(),
             QStringLiteral("Select a reference ingredient to see compatible replacements."));
    other.findChild<QCheckBox *>(QStringLiteral("guidedCustomizeCheck"))->setChecked(true);
    QCOMPARE(other.findChild<QLabel *>(QStringLiteral("guidedReplacementHintLabel"))->text(),
             QStringLiteral("No replaceable reference ingredients found."));
    // With no line to replace, the box is disabled even though customizing is switched on.
    QVERIFY(!other.findChild<QComboBox *>(QStringLiteral("guidedBaseIngredientCombo"))->isEnabled());
    // The host is shared with the later tests, while the small catalog ends with this function, so
    // the pointer must be put back.
    m_host.ingredients = &m_catalog;
}

void TestGuidedBuilderDialog::pageFourShowsSectionsOffersAndSummary()
{
    // A marine boilie for high attraction on Economy: reference lines, capped offers, addition sections.
    child<QComboBox>("guidedPrimaryStrategyCombo")->setCurrentText(QStringLiteral("High attraction"));
    child<QComboBox>("guidedBudgetCombo")->setCurrentText(QStringLiteral("Economy"));
    goToLastPage();
    const QListWidget *list = child<QListWidget>("guidedSuggestionList");
    QStringList headers;
    int checkedOffers = 0;
    QSet<int> checkedSubstitutes;
    QHash<int, int> checkedPerSource;
    // The list shows the workbench's rows below the preservation block, one item each.
    const QList<GuidedBuilderRow> &rows = m_dialog->workbench().rows();
    // The exact count rules out extra items, which would shift the row mapping used below.
    QCOMPARE(list->count(), int(m_dialog->workbench().preservationRows().size() + rows.size()));
    // Offset from a workbench row to its list item: with two preservation rows, workbench row 0 is
    // item 2.
    const int first = int(m_dialog->workbench().preservationRows().size());
    for (int row = 0; row < rows.size(); ++row) {
        const QListWidgetItem *item = list->item(first + row);
        const int kind = item->data(GuidedBuilderDialog::KindRole).toInt();
        QCOMPARE(kind, int(rows.at(row).kind));
        QCOMPARE(item->text(), rows.at(row).text);
        if (kind == GuidedBuilderDialog::HeaderRow)
            headers.append(item->text());
        if (kind == GuidedBuilderDialog::BudgetRow && item->checkState() == Qt::Checked) {
            ++checkedOffers;
            const int substitute = rows.at(row).budget.toIndex;
            // Two ticked offers must not bring in the same substitute, so each target index may
            // occur once.
            QVERIFY2(!checkedSubstitutes.contains(substitute), qPrintable(item->text()));
            checkedSubstitutes.insert(substitute);
        }
        const int source = rows.at(row).source;
        // Rows with a negative source are left out of the tally by source.
        if (kind == GuidedBuilderDialog::SuggestedRow && source >= 0 && item->checkState() == Qt::Checked)
            ++checkedPerSource[source];
    }
    // At most four budget substitutions may start ticked, however many are offered.
    QVERIFY(checkedOffers <= 4);
    QVERIFY2(headers.contains(QStringLiteral("Primary Strategy Additions")), qPrintable(headers.join(u'|')));
    QVERIFY2(headers.contains(QStringLiteral("Other Optional Additions")), qPrintable(headers.join(u'|')));
    QVERIFY(headers.indexOf(QStringLiteral("Budget substitutions"))
            < headers.indexOf(QStringLiteral("Optional Reference Liquids")));
    // This source must start with at least one and at most five ticked additions.
    QVERIFY(checkedPerSource.value(1) > 0 && checkedPerSource.value(1) <= 5);
    // Economy substitutions are offered, so the budget's own extras start unchecked; "other" never starts checked.
    QCOMPARE(checkedPerSource.value(3), 0);
    QCOMPARE(checkedPerSource.value(6), 0);

    const QString review = child<QTextBrowser>("guidedReviewBrowser")->toPlainText();
    QVERIFY2(review.contains(QStringLiteral("Creation summary")), qPrintable(review));
    // The summary has to state the same number of substitutions as the list shows ticked.
    QVERIFY(review.contains(QStringLiteral("Selected: %1").arg(checkedOffers)));
    QVERIFY(review.contains(QStringLiteral("Eggs per kg: 7.0")));
}

// The two rows cover both branches of the preview: the reference recipe unchanged, and one with
// added suggestions.
void TestGuidedBuilderDialog::pageFourLogsItsCounts_data()
{
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("primary");
    QTest::addColumn<bool>("neutral");
    QTest::addRow("balanced reference as it is") << 1 << QStringLiteral("Balanced") << true;
    QTest::addRow("marine for high attraction") << 0 << QStringLiteral("High attraction") << false;
}

void TestGuidedBuilderDialog::pageFourLogsItsCounts()
{
    QFETCH(int, style);
    QFETCH(QString, primary);
    QFETCH(bool, neutral);
    child<QComboBox>("guidedStyleCombo")->setCurrentIndex(style);
    child<QComboBox>("guidedPrimaryStrategyCombo")->setCurrentText(primary);
    goToLastPage();
    const QListWidget *list = child<QListWidget>("guidedSuggestionList");
    int baseRows = 0;
    int liquidRows = 0;
    int checkedSuggestions = 0;
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem *item = list->item(row);
        const int kind = item->data(GuidedBuilderDialog::KindRole).toInt();
        // The expected numbers are counted from the visible list before the log is read, so the
        // log is measured against what the user sees.
        baseRows += int(kind == GuidedBuilderDialog::ReferenceBaseRow);
        liquidRows += int(kind == GuidedBuilderDialog::ReferenceLiquidRow);
        checkedSuggestions += int(kind == GuidedBuilderDialog::SuggestedRow && item->checkState() == Qt::Checked);
    }
    QVERIFY(baseRows > 0);

    g_logLines.clear();
    QLoggingCategory::setFilterRules(QStringLiteral("qvn.guided.builder.debug=true"));
    // The handler is installed for the refresh alone and restored before the first check, since a
    // failed check returns at once and would leave it active.
    const QtMessageHandler previous = qInstallMessageHandler(captureGuidedLines);
    // Nothing was changed since the list was counted; the refresh only makes the dialog log the
    // same state again.
    m_dialog->refreshPreview();
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    const QHash<QString, QString> counts = lastLine(QStringLiteral("[LAB_GUIDED_REFERENCE_PAGE4_COUNTS]"));
    QVERIFY2(!counts.isEmpty(), qPrintable(g_logLines.join(u'\n')));
    QCOMPARE(counts.value(QStringLiteral("referenceDryVisible")), QString::number(baseRows));
    // The reference's base lines are all ticked, so the visible and the ticked number are the
    // same.
    QCOMPARE(counts.value(QStringLiteral("checkedReferenceDry")), QString::number(baseRows));
    QCOMPARE(counts.value(QStringLiteral("referenceLiquidVisible")), QString::number(liquidRows));
    // Optional liquids start unchecked.
    QCOMPARE(counts.value(QStringLiteral("checkedReferenceLiquid")), QStringLiteral("0"));
    QCOMPARE(counts.value(QStringLiteral("checkedExtras")), QString::number(checkedSuggestions));
    // Compares two truths: no extras at all in the neutral case, and at least one in the other.
    QCOMPARE(counts.value(QStringLiteral("extraVisible")) == QLatin1String("0"), neutral);
    QCOMPARE(checkedSuggestions == 0, neutral);

    const QHash<QString, QString> summary = lastLine(QStringLiteral("[LAB_GUIDED_REFERENCE_CHECKBOX_SUMMARY]"));
    QCOMPARE(summary.value(QStringLiteral("neutral")), neutral ? QStringLiteral("1") : QStringLiteral("0"));
    // Base lines and ticked suggestions make up the total, for instance 8 and 3 give 11. The
    // reference liquids add nothing because they start unticked.
    QCOMPARE(summary.value(QStringLiteral("totalChecked")), QString::number(baseRows + checkedSuggestions));
    QVERIFY(!summary.value(QStringLiteral("referenceId")).isEmpty());
    // This line is written only for the neutral preview, so its mere presence is checked.
    QCOMPARE(!lastLine(QStringLiteral("[LAB_GUIDED_NEUTRAL_REFERENCE_COUNTS]")).isEmpty(), neutral);
    // The addition sections are built only outside the reference-as-it-is preview.
    const QHash<QString, QString> sections = lastLine(QStringLiteral("[LAB_GUIDED_PAGE4_GROUP_COUNTS]"));
    QCOMPARE(sections.isEmpty(), neutral);
    if (!neutral) {
        QVERIFY(sections.value(QStringLiteral("primary")).toInt() > 0);
        QCOMPARE(sections.value(QStringLiteral("sourceSectionsRendered")), QStringLiteral("1"));
    }
}

void TestGuidedBuilderDialog::rememberedStatesShowFreshRows()
{
    // A versioned catalog lets the dialog serve a state it has shown before from memory; an unversioned one
    // computes every refresh. Both must list the same rows for the same choices.
    FakeHost versionedHost;
    versionedHost.ingredients = &m_catalog;
    // The number itself has no meaning here; it only has to change whenever the catalog does. The
    // other host keeps its default revision.
    versionedHost.revision = 7;
    FakeHost freshHost;
    freshHost.ingredients = &m_catalog;
    GuidedBuilderWorkbench rememberingBuilder(versionedHost);
    GuidedBuilderWorkbench freshBuilder(freshHost);
    GuidedBuilderDialog remembering(rememberingBuilder, GuidedBuilderDialog::Metrics{});
    GuidedBuilderDialog fresh(freshBuilder, GuidedBuilderDialog::Metrics{});
    for (GuidedBuilderDialog *dialog : {&remembering, &fresh}) {
        // Created before the choices are made, so the result they trigger is recorded even if it
        // comes quickly.
        QSignalSpy ready(dialog->candidateRunner(), &GuidedCandidateRunner::resultReady);
        dialog->findChild<QComboBox *>(QStringLiteral("guidedBudgetCombo"))->setCurrentText(QStringLiteral("Economy"));
        dialog->findChild<QComboBox *>(QStringLiteral("guidedPrimaryStrategyCombo"))
            ->setCurrentText(QStringLiteral("High attraction"));
        // The engine's result changes the groups: let it arrive before comparing.
        if (dialog->candidateRunner()->isRunning())
            QVERIFY(ready.wait(30000));
        QVERIFY(!dialog->candidateRunner()->isRunning());
    }
    QCheckBox *rememberingBox = proteinBaseBox(remembering);
    QCheckBox *freshBox = proteinBaseBox(fresh);
    QVERIFY(rememberingBox && freshBox);
    QCOMPARE(rememberingBox->isChecked(), freshBox->isChecked());
    // Kept to show at the end of the toggling that the box really changes the list.
    const QStringList before = listRows(remembering);
    QCOMPARE(before, listRows(fresh));
    // The second and third toggles return to states shown before, which is where remembered rows
    // can be used. Three is an odd number, so the box ends opposite to its start and the list must
    // differ from the first one.
    for (int toggle = 0; toggle < 3; ++toggle) {
        rememberingBox->toggle();
        freshBox->toggle();
        QCOMPARE(listRows(remembering), listRows(fresh));
    }
    QVERIFY(listRows(remembering) != before);

    // A new catalog revision is never served the old catalog's rows.
    IngredientCatalog smaller = m_catalog;
    QString dropped;
    for (const QString &row : listRows(remembering)) {
        // The separator belongs to the prefix, so that kind 1 would not also match a row of kind
        // 10.
        if (row.startsWith(QStringLiteral("%1|").arg(int(GuidedBuilderDialog::SuggestedRow)))) {
            // Reduces a row to the ingredient's name: "kind|2|  Name — details" becomes "Name".
            // Everything from the third field on is taken before the part after the dash is cut
            // off.
            dropped = row.section(QLatin1Char('|'), 2).trimmed().section(QStringLiteral(" — "), 0, 0);
            break;
        }
    }
    QVERIFY(!dropped.isEmpty());
    // Removes every entry with that name, so a duplicate cannot bring it back into the list.
    smaller.removeIf([&dropped](const Ingredient &ingredient) { return ingredient.name.trimmed() == dropped; });
    QVERIFY(smaller.size() < m_catalog.size());
    versionedHost.ingredients = &smaller;
    // The new revision goes with the new catalog; it is what tells the dialog that remembered rows
    // no longer apply.
    versionedHost.revision = 8;
    // Two toggles leave the choices as they were but pass through both states already shown under
    // revision 7, so rows wrongly kept from then would reappear.
    rememberingBox->toggle();
    rememberingBox->toggle();
    for (const QString &row : listRows(remembering))
        QVERIFY2(!row.contains(dropped), qPrintable(row));
    // The smaller catalog was declared after the host and the dialogs and is destroyed before
    // them, so the host must stop pointing at it. The change again gets a new revision.
    versionedHost.ingredients = &m_catalog;
    versionedHost.revision = 9;
}

void TestGuidedBuilderDialog::targetChoicesFitTheirBoxes_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    // The dialog's size on a 1920×1080 and on a 1280×800 screen.
    for (const char *language : {"en", "de", "es", "fr", "hr", "it", "nl", "pl", "sl"}) {
        // Each of the nine languages is tested at both sizes, giving 18 rows, named by language
        // and screen.
        QTest::addRow("%s, 1920x1080", language) << QString::fromLatin1(language) << QSize(1240, 860);
        QTest::addRow("%s, 1280x800", language) << QString::fromLatin1(language) << QSize(1160, 740);
    }
}

void TestGuidedBuilderDialog::targetChoicesFitTheirBoxes()
{
    QFETCH(QString, language);
    QFETCH(QSize, size);
    QTranslator translator;
    // English is the source language of the texts and needs no translation to be loaded.
    if (language != QLatin1String("en")) {
        QVERIFY(translator.load(interfaceTranslationPath(language)));
        QCoreApplication::installTranslator(&translator);
    }
    // Runs even when a check returns early, so no translation leaks into the next row. It is
    // declared before the workbench and the dialog, so they are gone before the translator is
    // removed. For English there is nothing to remove and the call has no effect.
    const auto removeTranslator = qScopeGuard([&translator] { QCoreApplication::removeTranslator(&translator); });
    // The style sheet influences fonts and padding, so widths measured without it would not be
    // those the user gets.
    QFile sheet(QStringLiteral(":/styles/light.qss"));
    QVERIFY(sheet.open(QIODevice::ReadOnly));
    // Built after the translator: the option lists are translated when the workbench is made.
    GuidedBuilderWorkbench workbench(m_host);
    GuidedBuilderDialog dialog(workbench, GuidedBuilderDialog::Metrics{});
    dialog.setStyleSheet(QString::fromUtf8(sheet.readAll()));
    dialog.resize(size);
    dialog.show();
    // The layout must have been applied to a shown window before widths are measured.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const auto *page = dialog.findChild<QStackedWidget *>(QStringLiteral("guidedPages"))->widget(0);
    // Every entry of every list of the first step, for each bait type, is shown whole in its box.
    auto *type = dialog.findChild<QComboBox *>(QStringLiteral("guidedTypeCombo"));
    for (int row = 0; row < type->count(); ++row) {
        type->setCurrentIndex(row);
        // A change of type shows, hides and refills boxes; handling the pending events lets the
        // layout settle first.
        QCoreApplication::processEvents();
        for (QComboBox *combo : page->findChildren<QComboBox *>()) {
            // A hidden box has no meaningful width, such as the style box for types other than
            // boilie.
            if (!combo->isVisible())
                continue;
            // Filled by hand because QComboBox::initStyleOption() is protected. The fields must
            // match the real box, or the style would compute another rectangle.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            // The width left for the text once the style has taken off the frame and the arrow;
            // the whole box's width would be too generous.
            const int room =
                combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
            for (int item = 0; item < combo->count(); ++item) {
                // Measured with the box's own font. A text exactly as wide as the room passes; one
                // pixel more fails and reports the text, the box and both widths.
                const int needed = combo->fontMetrics().horizontalAdvance(combo->itemText(item));
                QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 in %2: %3 px for %4 px of room")
                                                        .arg(combo->itemText(item), combo->objectName())
                                                        .arg(needed)
                                                        .arg(room)));
            }
        }
    }
}

// The generated .moc file is included below because the Q_OBJECT class is defined in this source
// file and not in a header.
QTEST_MAIN(TestGuidedBuilderDialog)
#include "TestGuidedBuilderDialog.moc"
