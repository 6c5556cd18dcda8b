/*
 * Tests the panel that compares two recipes, together with its rows, trade-off cards, profile
 * picker, evidence dialog and target bar. Most tests build a report by hand, give it to setReport
 * and read back what the child widgets show or which signals they send. The panel reuses rows and
 * cards and hides those it has no use for, so the helpers filter by visibility, and several tests
 * set a second report to catch leftovers of the first. Layout, painting and deferred deletion
 * happen in the event loop, so tests that depend on them process events before they look.
 */
#include "ui/compare/CompareReferenceProfilePicker.h"
#include "ui/compare/IntelligentCompareEvidenceDialog.h"
#include "ui/compare/IntelligentComparePanel.h"
#include "ui/compare/IntelligentComparePropertyRowWidget.h"
#include "ui/compare/IntelligentCompareTargetBar.h"
#include "ui/compare/IntelligentCompareTradeoffCard.h"
#include "reference/ReferenceProfileSet.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/WrappedLabel.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/reference/ReferenceProfilePickerDialog.h"
#include "support/LogCapture.h"
#include "support/ui/AccessibleNames.h"
#include "support/ScopedSwitch.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QListWidget>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <optional>

// Lets a whole report be a column in the table of rowsFilledAgainShowWhatNewRowsShow.
Q_DECLARE_METATYPE(IntelligentCompareReport)

namespace {

using C = IntelligentCompareClassification;

// Builds one compared property from two optional values. A value that is there makes its side
// Available with full coverage, an absent one makes it Missing with coverage 0. The deltas are A
// minus B: 40.0 and 60.0 give -20.0 signed and 20.0 absolute. With a side missing they keep their
// defaults and the pair is not marked comparable. Classification and meaningful are taken as given
// and not checked against the values, so the caller keeps them consistent.
IntelligentComparePropertyComparison property(const QString &id, C classification, bool meaningful,
                                              std::optional<double> a, std::optional<double> b)
{
    IntelligentComparePropertyComparison p;
    p.propertyId = id;
    p.stableRowId = QStringLiteral("row:") + id;
    p.classification = classification;
    p.recipeA.value = a;
    p.recipeB.value = b;
    p.recipeA.availability = a ? IntelligentCompareAvailability::Available : IntelligentCompareAvailability::Missing;
    p.recipeB.availability = b ? IntelligentCompareAvailability::Available : IntelligentCompareAvailability::Missing;
    p.recipeA.dataCoverage01 = a ? 1.0 : 0.0;
    p.recipeB.dataCoverage01 = b ? 1.0 : 0.0;
    p.difference.meaningful = meaningful;
    p.difference.tolerance.source = QStringLiteral("analytical");
    if (a && b) {
        p.difference.comparable = true;
        p.difference.signedDelta = *a - *b;
        p.difference.absoluteDelta = std::abs(*a - *b);
    }
    return p;
}

// The standard report of these tests. They reach its rows by index, so the order is part of its
// contract: 0 is cost, 1 protein, 2 attraction and 3 fat, which has no value for recipe A. It
// names no shared profile and holds one trade-off, attraction against protein.
IntelligentCompareReport sampleReport()
{
    IntelligentCompareReport report;
    report.recipeAName = QStringLiteral("Spring");
    report.recipeBName = QStringLiteral("Autumn");
    report.properties << property(QStringLiteral("cost"), C::Equivalent, false, 2.0, 2.0)
                      << property(QStringLiteral("protein"), C::RecipeAHigher, true, 25.0, 20.0)
                      << property(QStringLiteral("attraction"), C::RecipeBHigher, true, 40.0, 60.0)
                      << property(QStringLiteral("fat"), C::InsufficientData, false, std::nullopt, 4.0);
    IntelligentCompareTradeoff tradeoff;
    tradeoff.propertyAId = QStringLiteral("attraction");
    tradeoff.propertyBId = QStringLiteral("protein");
    tradeoff.preferredForPropertyA = IntelligentComparePreference::RecipeB;
    tradeoff.preferredForPropertyB = IntelligentComparePreference::RecipeA;
    tradeoff.reason = IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict;
    tradeoff.stableTradeoffId = QStringLiteral("to:attraction|protein");
    report.tradeoffs << tradeoff;
    // Comes last because it is computed from the filled report. A test that alters its copy
    // afterwards keeps this value unless it computes a new one.
    report.reportFingerprint = IntelligentCompare::reportFingerprint(report);
    return report;
}

/** Other recipes without a profile: two rows, other values, classifications and sections. */
IntelligentCompareReport otherRecipesReport()
{
    IntelligentCompareReport report;
    report.recipeAName = QStringLiteral("Winter");
    report.recipeBName = QStringLiteral("Summer");
    // Protein and cost stand in the opposite order to sampleReport and with other classifications,
    // so a row that is filled again changes its property, its values and its section at once.
    report.properties << property(QStringLiteral("protein"), C::InsufficientData, false, std::nullopt, 7.0)
                      << property(QStringLiteral("cost"), C::RecipeBHigher, true, 1.0, 3.5);
    // Takes over the ids and the reason of the sample trade-off; the preference for attraction
    // moves from recipe B to recipe A, so both sides now prefer A.
    IntelligentCompareTradeoff tradeoff = sampleReport().tradeoffs.first();
    tradeoff.preferredForPropertyA = IntelligentComparePreference::RecipeA;
    report.tradeoffs << tradeoff;
    return report;
}

// Collects the texts of the labels whose "role" property has the given value. It asks isVisibleTo
// and not isVisible, so it also works on a panel that was not shown: what counts is that nothing
// between the label and the root is hidden.
QStringList texts(const QWidget &root, const char *role)
{
    QStringList out;
    for (QLabel *label : root.findChildren<QLabel *>()) {
        // The panel keeps the headings it does not show, hidden, for its next rows.
        if (label->property("role").toString() == QLatin1String(role) && !label->text().isEmpty()
            && label->isVisibleTo(&root))
            out << label->text();
    }
    return out;
}

/** The theme's sheet for one test; the next test starts without it. */
class ThemeSheet
{
public:
    explicit ThemeSheet(const QString &theme)
    {
        // The theme is set for the whole application, so a test creates this object before the
        // widgets it wants to see styled.
        StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(theme));
    }
    ~ThemeSheet()
    {
        // Sheet and palette are both application-wide, and resetting one does not bring back the
        // other.
        qApp->setStyleSheet(QString());
        qApp->setPalette(qApp->style()->standardPalette());
    }
    // A copy would reset the theme when it is destroyed, while the first object's test is still
    // running under it.
    ThemeSheet(const ThemeSheet &) = delete;
    ThemeSheet &operator=(const ThemeSheet &) = delete;
};

// Joins the two arguments of each recorded evidence request, the property id and the section, into
// one string such as "protein/recipe_a", so that a whole recording can be compared as a list.
QStringList sectionsOf(const QSignalSpy &spy)
{
    QStringList sections;
    for (const QList<QVariant> &call : spy)
        sections << call.at(0).toString() + QLatin1Char('/') + call.at(1).toString();
    return sections;
}

/** The trade-off cards the panel shows; it keeps those it does not, hidden. */
QList<IntelligentCompareTradeoffCard *> shownCards(const QWidget &panel)
{
    QList<IntelligentCompareTradeoffCard *> shown;
    for (IntelligentCompareTradeoffCard *card : panel.findChildren<IntelligentCompareTradeoffCard *>()) {
        if (card->isVisibleTo(&panel))
            shown << card;
    }
    return shown;
}

/**
 * What the panel's rows show and how the keyboard reaches them: each shown label's text, face
 * and selectability top to bottom, then each control the Tab key stops at in the window's
 * order, with what a screen reader reads of it.
 */
QStringList shownRows(QWidget &panel)
{
    QWidget *content = panel.findChild<QWidget *>(QStringLiteral("intelligentCompareRows"));
    QList<QLabel *> labels;
    for (QLabel *label : content->findChildren<QLabel *>()) {
        if (label->isVisibleTo(&panel))
            labels << label;
    }
    // A panel with reused rows can hold its labels in another child order than a fresh one, so
    // they are ordered by their height within the content. The sort is stable: labels at the same
    // height keep the order in which they were found.
    std::stable_sort(labels.begin(), labels.end(), [content](QLabel *a, QLabel *b) {
        return a->mapTo(content, QPoint()).y() < b->mapTo(content, QPoint()).y();
    });
    QStringList out;
    for (QLabel *label : std::as_const(labels))
        out << QStringLiteral("%1 | bold %2 | flags %3")
                   .arg(label->text())
                   .arg(label->font().bold())
                   .arg(int(label->textInteractionFlags()));
    QWidget *window = panel.window();
    // The focus chain is a ring, so the walk ends when it is back at the window. It covers all
    // widgets of the window, hence the test for those inside the rows.
    for (QWidget *w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain()) {
        if (content->isAncestorOf(w) && w->isVisibleTo(&panel) && w->focusPolicy() != Qt::NoFocus)
            out << QStringLiteral("tab: %1 | %2 | %3").arg(w->accessibleName(), w->accessibleDescription(),
                                                          QString::fromLatin1(w->metaObject()->className()));
    }
    return out;
}

// Finds a button by its exact text, which is the one shown in the current language. It returns the
// first match, or null when there is none; most callers click the result directly, so a changed
// button text ends such a test with a crash and not with a failed comparison.
QPushButton *button(const QWidget &root, const QString &text)
{
    for (QPushButton *b : root.findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

} // namespace

class TestIntelligentComparePanel : public QObject
{
    Q_OBJECT

private slots:
    // A slot whose name ends in _data fills the table for the slot of the same name; that one then
    // runs once for each row. The tests run in the order in which they are declared here.
    void header_data();
    void header();
    void coverageTexts_data();
    void coverageTexts();
    void deltaTexts_data();
    void deltaTexts();
    void rowsStayCompactUntilRebuild();
    void emptyReportShowsFilterText();
    void tradeoffHeadingOnlyForSomeFilters_data();
    void tradeoffHeadingOnlyForSomeFilters();
    void sectionHeadingsOnce();
    void bannerStaysAwayAfterChoice();
    void chooseAnotherProfileOpensThePickerDialog_data();
    void chooseAnotherProfileOpensThePickerDialog();
    void copyWithoutReport();
    void diagnostics_data();
    void diagnostics();
    void tradeoffCard_data();
    void tradeoffCard();
    void eachControlSaysWhichOneItIs();
    void picker();
    void evidenceDialog();
    void barPainting();
    void markupShowsLiterally();
    void evidenceButtonsAskForTheirSection_data();
    void evidenceButtonsAskForTheirSection();
    void evidenceButtonsMadeLaterMoveNothing_data();
    void evidenceButtonsMadeLaterMoveNothing();
    void keyboardGoesThroughEachRowsButtons();
    void evidenceButtonsFollowTheLanguage();
    void titleBoldOnlyOnTheName();
    void newReportKeepsTheFocusAndTheRows();
    void rowsOfAHiddenPanelWaitForItsLayout_data();
    void rowsOfAHiddenPanelWaitForItsLayout();
    void rowsFilledAgainShowWhatNewRowsShow_data();
    void rowsFilledAgainShowWhatNewRowsShow();
    void valuesBecomeSelectableUnderThePointer();
};

void TestIntelligentComparePanel::header_data()
{
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("header");
    QTest::addRow("shared") << QStringLiteral("balanced") << QStringLiteral("Spring vs Autumn — Shared profile: balanced");
    QTest::addRow("none") << QString() << QStringLiteral("Spring vs Autumn — No shared profile");
}

void TestIntelligentComparePanel::header()
{
    QFETCH(QString, profile);
    QFETCH(QString, header);
    IntelligentComparePanel panel;
    IntelligentCompareReport report = sampleReport();
    // sampleReport leaves the profile id unset, and the row "none" keeps it that way instead of
    // setting an empty id.
    if (!profile.isEmpty())
        report.referenceProfileId = profile;
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    QCOMPARE(panel.headerText(), header);
    QCOMPARE(panel.findChild<QLabel *>(QStringLiteral("intelligentCompareHeader"))->text(), header);
}

void TestIntelligentComparePanel::coverageTexts_data()
{
    QTest::addColumn<double>("coverage");
    QTest::addColumn<bool>("available");
    QTest::addColumn<QString>("text");
    // The percentage is rounded, the word after it is not derived from the rounded number: 0.996
    // also reads 100% but stays Partial, while 0.9999995 is close enough to 1 to be Complete. A
    // coverage of 0 has no percentage at all.
    QTest::addRow("0.9999995") << 0.9999995 << true << QStringLiteral("Coverage 100% · Complete");
    QTest::addRow("0.996") << 0.996 << true << QStringLiteral("Coverage 100% · Partial");
    QTest::addRow("0") << 0.0 << true << QStringLiteral("Coverage unavailable");
    // The availability outranks the number: a missing side with coverage 1.0 still reads as
    // unavailable.
    QTest::addRow("missing side") << 1.0 << false << QStringLiteral("Coverage unavailable");
}

void TestIntelligentComparePanel::coverageTexts()
{
    QFETCH(double, coverage);
    QFETCH(bool, available);
    QFETCH(QString, text);
    IntelligentCompareRecipeValue side;
    side.availability = available ? IntelligentCompareAvailability::Available : IntelligentCompareAvailability::Missing;
    side.dataCoverage01 = coverage;
    QCOMPARE(IntelligentComparePropertyRowWidget::sideCoverageText(side), text);
}

void TestIntelligentComparePanel::deltaTexts_data()
{
    QTest::addColumn<bool>("has");
    QTest::addColumn<double>("delta");
    QTest::addColumn<QString>("text");
    // Zero carries a plus sign like a positive difference, so it can't be mistaken for a missing
    // one, which is a dash.
    QTest::addRow("0") << true << 0.0 << QStringLiteral("+0");
    QTest::addRow("-3.5") << true << -3.5 << QStringLiteral("-3.5");
    QTest::addRow("missing") << false << 0.0 << QStringLiteral("\u2014");
}

void TestIntelligentComparePanel::deltaTexts()
{
    // An optional does not go into the table; a flag and a number stand for it, and the number is
    // ignored when the flag is false.
    QFETCH(bool, has);
    QFETCH(double, delta);
    QFETCH(QString, text);
    QCOMPARE(IntelligentComparePropertyRowWidget::deltaText(has ? std::optional<double>(delta) : std::nullopt), text);
}

// Covers two rules for the compact form. A report set while the panel is narrow yields compact
// rows, and afterwards a row decides by its own width, with the limit between 519 and 520.
void TestIntelligentComparePanel::rowsStayCompactUntilRebuild()
{
    IntelligentComparePanel panel;
    panel.resize(560, 800);
    panel.show();
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    QList<IntelligentComparePropertyRowWidget *> rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    QVERIFY(!rows.isEmpty());
    QVERIFY(!rows.first()->valueText().contains(QLatin1Char('\n')));

    panel.resize(500, 800);
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    // Outside a running event loop processEvents does not deliver deferred deletions. Without this
    // line findChildren could still list rows that are waiting to be deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // New rows are shown by their layout on the next turn of the event loop.
    QCoreApplication::processEvents();
    rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    IntelligentComparePropertyRowWidget *row = rows.first();
    QVERIFY(row->isCompact());
    // Two line breaks make three lines in the compact form; at a panel width of 560 the same text
    // had none.
    QCOMPARE(row->valueText().count(QLatin1Char('\n')), 2);
    // Widening the panel alone does not rebuild; the row's own width decides from now on.
    panel.resize(900, 800);
    QCoreApplication::processEvents();
    // The same object is still a child, so widening the panel did not replace it and the pointer
    // may be used below.
    QVERIFY(panel.findChildren<IntelligentComparePropertyRowWidget *>().contains(row));
    // Resizing the row directly, without the panel's layout, hits the limit exactly: 519 is
    // compact, 520 is not.
    row->resize(519, row->height());
    QVERIFY(row->isCompact());
    row->resize(520, row->height());
    QVERIFY(!row->isCompact());
}

void TestIntelligentComparePanel::emptyReportShowsFilterText()
{
    IntelligentComparePanel panel;
    IntelligentCompareReport report = sampleReport();
    // Removes the rows but keeps the trade-off, so the text for empty rows and a card have to
    // appear together.
    report.properties.clear();
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    auto *empty = panel.findChild<QLabel *>(QStringLiteral("intelligentCompareEmptyRows"));
    // The panel is not shown in this test, so isVisible would be false for any child. isHidden
    // asks for the label's own state.
    QVERIFY(!empty->isHidden());
    QCOMPARE(empty->text(), QStringLiteral("No properties match the current filter."));
    // Its trade-off card still appears under "All properties".
    QCOMPARE(shownCards(panel).size(), 1);
}

void TestIntelligentComparePanel::tradeoffHeadingOnlyForSomeFilters_data()
{
    QTest::addColumn<QString>("filter");
    QTest::addColumn<bool>("heading");
    // The first three filters show trade-offs, the last three do not. The sample report has a
    // trade-off in all six cases, so a missing heading comes from the filter and not from missing
    // data.
    QTest::addRow("all") << QStringLiteral("All properties") << true;
    QTest::addRow("meaningful") << QStringLiteral("Meaningful differences") << true;
    QTest::addRow("trade-offs") << QStringLiteral("Trade-offs") << true;
    QTest::addRow("outside target") << QStringLiteral("Outside target") << false;
    QTest::addRow("limiting factors") << QStringLiteral("Limiting factors") << false;
    QTest::addRow("missing data") << QStringLiteral("Missing data") << false;
}

void TestIntelligentComparePanel::tradeoffHeadingOnlyForSomeFilters()
{
    QFETCH(QString, filter);
    QFETCH(bool, heading);
    IntelligentComparePanel panel;
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    auto *combo = panel.findChild<QComboBox *>(QStringLiteral("intelligentCompareFilter"));
    // The text must match an entry exactly: findText gives -1 for an unknown one, and that would
    // clear the selection instead of choosing a filter.
    combo->setCurrentIndex(combo->findText(filter));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(texts(panel, "section-subtitle").contains(QStringLiteral("Trade-offs")), heading);
    // Heading and cards go together: a heading without cards or cards without a heading fails in
    // one of these two lines.
    QCOMPARE(shownCards(panel).isEmpty(), !heading);
}

// Sorting by importance could tear a section apart. Cost and protein are both Critical and
// attraction is Low, so an order such as protein, cost, attraction would put the shared strength
// between the two meaningful differences and need that heading twice.
void TestIntelligentComparePanel::sectionHeadingsOnce()
{
    IntelligentComparePanel panel;
    IntelligentCompareReport report = sampleReport();
    IntelligentCompareTarget critical;
    critical.available = true;
    critical.importance = ReferenceTargetImportance::Critical;
    // Copied from the critical target so that it stays available; only the importance differs.
    IntelligentCompareTarget low = critical;
    low.importance = ReferenceTargetImportance::Low;
    report.properties[0].target = critical; // cost, shared strength
    report.properties[1].target = critical; // protein, meaningful
    report.properties[2].target = low;      // attraction, meaningful
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    auto *sort = panel.findChild<QComboBox *>(QStringLiteral("intelligentCompareSort"));
    sort->setCurrentIndex(sort->findText(QStringLiteral("Profile importance")));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // texts leaves out hidden headings, so one that the panel keeps for later use does not spoil
    // the count.
    const QStringList headings = texts(panel, "section-subtitle");
    QCOMPARE(headings.count(QStringLiteral("Shared strengths")), 1);
    QCOMPARE(headings.count(QStringLiteral("Meaningful differences")), 1);
}

// Once the user has chosen a profile, the same mismatch must not bring the banner back with the
// next report. The choice holds until clearComparison, after which the mismatch is announced
// again.
void TestIntelligentComparePanel::bannerStaysAwayAfterChoice()
{
    IntelligentComparePanel panel;
    panel.show();
    // Two different recipe profiles and no chosen one give the conflict that the banner reports
    // with both ids.
    const IntelligentCompareProfileSource mismatch =
        IntelligentCompare::resolveProfileSource(QStringLiteral("p1"), QStringLiteral("p2"), std::nullopt);
    panel.setReport(sampleReport(), mismatch, nullptr);
    auto *banner = panel.findChild<QLabel *>(QStringLiteral("intelligentCompareMismatchBanner"));
    QVERIFY(banner->isVisible());
    QVERIFY(banner->text().contains(QStringLiteral("(p1 vs p2)")));
    QSignalSpy spy(&panel, &IntelligentComparePanel::useRecipeAProfileRequested);
    button(panel, QStringLiteral("Use Recipe A profile"))->click();
    QCOMPARE(spy.count(), 1);
    // The same report and mismatch once more, as after a recomputation. The banner pointer stays
    // usable because the panel keeps the label and merely hides it.
    panel.setReport(sampleReport(), mismatch, nullptr);
    QVERIFY(!banner->isVisible());
    panel.clearComparison();
    panel.setReport(sampleReport(), mismatch, nullptr);
    QVERIFY(banner->isVisible());
}

void TestIntelligentComparePanel::chooseAnotherProfileOpensThePickerDialog_data()
{
    QTest::addColumn<QString>("action"); // "cancel", "clear" or a profile id to choose
    QTest::addColumn<int>("withoutCount");
    QTest::addColumn<QStringList>("chosen");
    // The three rows tell apart the ways out of the dialog: cancelling sends neither signal,
    // clearing asks once for a comparison without a profile, and choosing sends the new id.
    QTest::newRow("cancelled: nothing") << "cancel" << 0 << QStringList();
    QTest::newRow("clear profile: compare without") << "clear" << 1 << QStringList();
    QTest::newRow("a profile chosen") << "winter" << 0 << QStringList{QStringLiteral("winter")};
}

// Plays a user who works in the modal dialog. The steps are queued before the click that opens it,
// because that click does not return until the dialog is closed.
void TestIntelligentComparePanel::chooseAnotherProfileOpensThePickerDialog()
{
    QFETCH(QString, action);
    QFETCH(int, withoutCount);
    QFETCH(QStringList, chosen);

    QList<ReferenceProfile> profiles;
    for (const QString &id : {QStringLiteral("balanced"), QStringLiteral("popup"), QStringLiteral("winter")}) {
        ReferenceProfile profile;
        profile.profileId = id;
        // The display name equals the id, so the id from the table can also be used to look up the
        // entry in the dialog's list.
        profile.displayName = id;
        profile.profileCategory = QStringLiteral("boilie");
        profiles << profile;
    }
    // Handed to the panel by address. Declared before the panel, it is destroyed after it.
    ReferenceProfileSet set;
    set.setProfiles(profiles);

    IntelligentComparePanel panel;
    panel.show();
    IntelligentCompareReport report = sampleReport();
    // Preselected on purpose is a profile other than the one the last row chooses, so "winter"
    // can't come from an untouched selection.
    report.referenceProfileId = QStringLiteral("popup");
    QSignalSpy without(&panel, &IntelligentComparePanel::compareWithoutProfileRequested);
    QSignalSpy selected(&panel, &IntelligentComparePanel::sharedProfileSelectionChanged);

    // Before any report there is no profile set to choose from.
    button(panel, QStringLiteral("Choose another profile"))->click();
    // No dialog and neither signal may result from the click above. The zero counts also give the
    // checks after the second click a clean start.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(without.count() + selected.count(), 0);

    panel.setReport(report, IntelligentCompareProfileSource(), &set);
    QString preselected;
    bool opened = false;
    // Runs in the event loop of the open dialog, while the click further down is still in
    // progress. The variables captured by reference outlive it, since they belong to the function
    // that is waiting in that click.
    QTimer::singleShot(0, &panel, [&] {
        auto *dialog = qobject_cast<ReferenceProfilePickerDialog *>(QApplication::activeModalWidget());
        // With some other modal window, or none, nothing is done and opened stays false, which
        // fails the test after the click.
        if (!dialog)
            return;
        opened = true;
        // Read before the action changes the selection; this is the profile of the report,
        // "popup".
        preselected = dialog->selectedProfileId();
        if (action == QLatin1String("cancel")) {
            dialog->reject();
        } else if (action == QLatin1String("clear")) {
            // The button has to close the dialog as well, or the click that opened it would not
            // return.
            button(*dialog, QStringLiteral("Clear profile"))->click();
        } else {
            auto *list = dialog->findChild<QListWidget *>();
            const QList<QListWidgetItem *> items = list->findItems(action, Qt::MatchExactly);
            if (!items.isEmpty())
                list->setCurrentItem(items.first());
            dialog->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok)->click();
        }
    });
    button(panel, QStringLiteral("Choose another profile"))->click();

    // Comes first, because without a dialog the results below would also look right for the
    // cancelled row: no signal at all.
    QVERIFY(opened);
    QCOMPARE(preselected, QStringLiteral("popup"));
    QCOMPARE(without.count(), withoutCount);
    QStringList emitted;
    for (const QList<QVariant> &arguments : selected)
        emitted << arguments.at(0).toString();
    QCOMPARE(emitted, chosen);
}

void TestIntelligentComparePanel::copyWithoutReport()
{
    IntelligentComparePanel panel;
    // A known text makes it visible that copying without a report leaves the clipboard alone, and
    // not merely that it writes nothing useful.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    QSignalSpy copied(&panel, &IntelligentComparePanel::copySummaryRequested);
    QSignalSpy exported(&panel, &IntelligentComparePanel::exportJsonRequested);
    button(panel, QStringLiteral("Copy comparison summary"))->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("untouched"));
    QCOMPARE(copied.count(), 0);
    // Export differs from copying: the panel passes the request on even when it has no report.
    button(panel, QStringLiteral("Export JSON"))->click();
    QCOMPARE(exported.count(), 1);
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    button(panel, QStringLiteral("Copy comparison summary"))->click();
    QVERIFY(QApplication::clipboard()->text().startsWith(QStringLiteral("COMPARE\n")));
    // The count is still that of the whole test, so it also shows that the first click, without a
    // report, sent nothing.
    QCOMPARE(copied.count(), 1);
}

void TestIntelligentComparePanel::diagnostics_data()
{
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<int>("lines");
    // The value 1 turns the lines on; 2 and true do not, though both might pass for a yes.
    QTest::addRow("1") << QByteArray("1") << 2;
    QTest::addRow("2") << QByteArray("2") << 0;
    QTest::addRow("true") << QByteArray("true") << 0;
}

void TestIntelligentComparePanel::diagnostics()
{
    QFETCH(QByteArray, value);
    QFETCH(int, lines);
    const ScopedSwitch on("QVN_INTELLIGENT_COMPARE_DIAG", value);
    IntelligentComparePanel panel;
    LogCapture log("qvn.compare");
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    // The rows counted in the line are the four properties of sampleReport, so adding a property
    // there changes this text too.
    const QStringList written = log.linesContaining(QStringLiteral("[QVN_INTELLIGENT_COMPARE_DIAG] ui rows=4"));
    QCOMPARE(written.size(), lines);
    // When the lines are written there are two of them, and they must be identical.
    if (lines == 2)
        QCOMPARE(written.first(), written.last());
}

void TestIntelligentComparePanel::tradeoffCard_data()
{
    QTest::addColumn<int>("preferenceA");
    QTest::addColumn<QString>("profile");
    QTest::addColumn<QString>("sentence");
    // The number stands for the preference on the first property: 2 reads as Recipe B with its
    // name, 3 as an equals sign and 0 as a dash, both without a name. The profile sentence is
    // added when a profile is given.
    QTest::addRow("no profile") << 2 << QString()
                                << QStringLiteral("Binding prefers Recipe B (Autumn %2); Hardness prefers Recipe A "
                                                  "(Spring). Reason: Meaningful magnitude conflict.");
    QTest::addRow("profile") << 3 << QStringLiteral("balanced")
                             << QStringLiteral("Binding prefers Recipe = (\u2014); Hardness prefers Recipe A (Spring). "
                                               "Reason: Meaningful magnitude conflict. Shared profile: balanced.");
    QTest::addRow("none") << 0 << QString()
                          << QStringLiteral("Binding prefers Recipe \u2014 (\u2014); Hardness prefers Recipe A "
                                            "(Spring). Reason: Meaningful magnitude conflict.");
}

void TestIntelligentComparePanel::tradeoffCard()
{
    QFETCH(int, preferenceA);
    QFETCH(QString, profile);
    QFETCH(QString, sentence);
    IntelligentCompareTradeoff tradeoff;
    tradeoff.propertyAId = QStringLiteral("binding");
    tradeoff.propertyBId = QStringLiteral("hardness");
    // The table holds plain numbers, so the enum's values 0, 2 and 3 must keep their meaning.
    tradeoff.preferredForPropertyA = IntelligentComparePreference(preferenceA);
    tradeoff.preferredForPropertyB = IntelligentComparePreference::RecipeA;
    tradeoff.reason = IntelligentCompareTradeoffReason::MeaningfulMagnitudeConflict;
    IntelligentCompareTradeoffCard card;
    // The recipe name contains a place marker of its own. If the sentence were filled by
    // successive arg calls, a later one would replace the %2 inside the name; it has to come out
    // unchanged.
    card.setTradeoff(tradeoff, QStringLiteral("Spring"), QStringLiteral("Autumn %2"), profile);
    QCOMPARE(card.sentence(), sentence);
    QSignalSpy spy(&card, &IntelligentCompareTradeoffCard::evidenceRequested);
    tradeoff.propertyBId = QStringLiteral("solubility");
    // Fills the same card a second time. Its second button must then ask for solubility and not
    // for the hardness it was first made for.
    card.setTradeoff(tradeoff, QStringLiteral("Spring"), QStringLiteral("Autumn"), profile);
    card.secondButton()->click();
    QCOMPARE(spy.takeFirst().first().toString(), QStringLiteral("solubility"));
}

void TestIntelligentComparePanel::eachControlSaysWhichOneItIs()
{
    // Attraction stands in two trade-offs, and every row has a bar: a screen reader must tell them apart.
    IntelligentCompareReport report = sampleReport();
    // Shares its first property with the trade-off already there, so two cards have a button for
    // attraction. Button texts alone would repeat; the accessible names have to add what tells
    // them apart.
    IntelligentCompareTradeoff second = report.tradeoffs.first();
    second.propertyBId = QStringLiteral("cost");
    second.stableTradeoffId = QStringLiteral("to:attraction|cost");
    report.tradeoffs << second;
    IntelligentComparePanel panel;
    panel.resize(700, 900);
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    panel.show();
    // The names are collected from the shown window, after it is exposed and its pending events
    // are handled, so the widgets made by the layout or on painting are included.
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    QCOMPARE(panel.findChildren<IntelligentCompareTradeoffCard *>().size(), 2);
    QVERIFY(panel.findChildren<IntelligentCompareTargetBar *>().size() >= 2);
    const QStringList repeated = AccessibleNames::repeatedNames(&panel);
    // The failure message lists the repeated names one to a line.
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QLatin1Char('\n'))));
}

void TestIntelligentComparePanel::picker()
{
    CompareReferenceProfilePicker picker;
    // Before a profile set is given the combo is empty and does not even hold "(none)".
    QCOMPARE(picker.combo()->count(), 0);
    ReferenceProfile balanced;
    balanced.profileId = QStringLiteral("balanced");
    balanced.displayName = QStringLiteral("Balanced");
    balanced.version = 2;
    // One target, even an empty one, is what makes the status say "1 targets" below.
    balanced.targetProperties << ReferenceTargetProperty();
    // Has an id but no display name, so the combo must fall back to the id.
    ReferenceProfile bare;
    bare.profileId = QStringLiteral("bare");
    ReferenceProfileSet set;
    set.setProfiles({balanced, bare});
    QSignalSpy changed(&picker, &CompareReferenceProfilePicker::sharedProfileChanged);
    picker.setProfileSet(&set);
    picker.setRecipeProfileIds(QStringLiteral("balanced"), QString());
    // The spaces around the id are ignored. Setting the profile from code sends no signal;
    // otherwise the owner would take its own update for a choice by the user.
    picker.setCurrentProfile(QStringLiteral(" balanced "));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(picker.combo()->itemText(0), QStringLiteral("(none)"));
    QCOMPARE(picker.combo()->currentData().toString(), QStringLiteral("balanced"));
    QCOMPARE(picker.statusText(), QStringLiteral("Balanced · version 2 · 1 targets"));
    QVERIFY(picker.combo()->findText(QStringLiteral("bare")) >= 0);
    // An id that is not in the set falls back to "(none)" at index 0, while the status still names
    // the id that was asked for.
    picker.setCurrentProfile(QStringLiteral("gone"));
    QCOMPARE(picker.combo()->currentIndex(), 0);
    QCOMPARE(picker.statusText(), QStringLiteral("Selected profile “gone” is missing from the loader."));
    // Index 1 is the first profile, after "(none)". A change in the combo counts as the user's
    // choice and is reported. The total of one also shows that the unknown id above sent nothing.
    picker.combo()->setCurrentIndex(1);
    QCOMPARE(changed.count(), 1);
    const QStringList choices{QStringLiteral("Compare without shared profile"), QStringLiteral("Use Recipe A profile"),
                              QStringLiteral("Use Recipe B profile"), QStringLiteral("Choose another profile")};
    for (const QString &choice : choices)
        QVERIFY(button(picker, choice));
    QVERIFY(button(picker, QStringLiteral("Use Recipe A profile"))->isEnabled());
    // Recipe B was given an empty profile id, so there is nothing its button could use.
    QVERIFY(!button(picker, QStringLiteral("Use Recipe B profile"))->isEnabled());
    QSignalSpy without(&picker, &CompareReferenceProfilePicker::compareWithoutProfileRequested);
    button(picker, QStringLiteral("Compare without shared profile"))->click();
    QCOMPARE(without.count(), 1);
}

// Checks the six tabs as HTML. Names that come from recipes and ingredients carry markup
// characters here and must arrive escaped, since the tabs are rich text, unlike the panel's plain
// labels.
void TestIntelligentComparePanel::evidenceDialog()
{
    IntelligentCompareReport report = sampleReport();
    report.recipeAName = QStringLiteral("<b>x</b> & co");
    IntelligentComparePropertyComparison row = report.properties.at(3); // fat, missing in A
    row.difference.notComparableReasonId = QStringLiteral("missing_in_a");
    // Recipe B has a contribution and recipe A has none, so the tab for contributions must show an
    // entry and the text for missing evidence together.
    row.contributionAvailableB = true;
    ContributionRow entry;
    entry.key = QStringLiteral("fish_oil");
    entry.magnitudeShare = 0.25;
    row.contributionsB << entry;
    // Maps an ingredient's key to the name to display. The dialog shares it instead of the names
    // being part of the report.
    auto names = QSharedPointer<QHash<QString, QString>>::create();
    names->insert(QStringLiteral("fish_oil"), QStringLiteral("Fish <oil>"));
    IntelligentCompareEvidenceDialog dialog;
    dialog.setEvidence(report, row, false, names);
    QCOMPARE(dialog.tabs()->count(), 6);
    // The id in upper case leaves the dialog on the first tab, while recipe_b below selects the
    // tab at index 2.
    dialog.showTab(QStringLiteral("RECIPE_A"));
    QCOMPARE(dialog.tabs()->currentIndex(), 0);
    dialog.showTab(QStringLiteral("recipe_b"));
    QCOMPARE(dialog.tabs()->currentIndex(), 2);
    // The false passed to setEvidence goes with a report that has no shared profile, and the first
    // tab closes with that remark.
    QVERIFY(dialog.tabHtml(0).endsWith(QStringLiteral("<p>Direct comparison only — no shared reference profile.</p>")));
    QVERIFY(dialog.tabHtml(1).contains(QStringLiteral("<b>&lt;b&gt;x&lt;/b&gt; &amp; co</b>")));
    // The key fish_oil is replaced by its name, escaped, and the share 0.25 is written as 25.0%.
    QVERIFY(dialog.tabHtml(3).contains(QStringLiteral("• Fish &lt;oil&gt; — 25.0%<br>")));
    QVERIFY(dialog.tabHtml(3).contains(QStringLiteral("No contribution evidence.")));
    QVERIFY(dialog.tabHtml(4).contains(QStringLiteral("No limiting-factor evidence.")));
    // The reason appears as its bare id, not as a sentence.
    QVERIFY(dialog.tabHtml(5).contains(QStringLiteral("<p>Row limitation: missing_in_a</p>")));
}

// Renders the bar into an image and probes single pixels, so it depends on the geometry given
// here. Positions are fractions of the track: 0 is its left end and 1 its right.
void TestIntelligentComparePanel::barPainting()
{
    IntelligentCompareTargetBar bar;
    bar.resize(240, 34);
    IntelligentCompareBarGeometry g;
    g.available = true;
    g.bandStart = 0.25;
    g.bandEnd = 0.75;
    g.preferredPosition = 0.5;
    g.markerA = 0.3;
    // The value of B lies beyond the scale, so its position is held at the right end and the flag
    // asks for a chevron.
    g.markerB = 1.0;
    g.bAboveScale = true;
    bar.setBarGeometry(g);
    bar.setTargetMode(true);
    QImage image(bar.size(), QImage::Format_ARGB32);
    // Parts the bar does not draw stay white, which the searches for dark pixels below rely on.
    image.fill(Qt::white);
    bar.render(&image);
    // Must agree with the margins the bar uses when painting. For a size of 240 by 34 the track
    // runs from x 6 to 234 and from y 10 to 24.
    const QRectF track = QRectF(bar.rect()).adjusted(6, 10, -6, -10);
    const auto colourAt = [&](double p, double y) {
        return image.pixelColor(int(track.left() + track.width() * p), int(y));
    };
    const QColor range = bar.palette().color(QPalette::Highlight).lighter(160);
    // At 0.4 the probe is inside the band from 0.25 to 0.75 and away from the marker at 0.3 and
    // the preferred position at 0.5. That is x = 6 + 228 × 0.4, about 97, two pixels below the
    // track's top edge. At 0.9 it is outside the band.
    QCOMPARE(colourAt(0.4, track.top() + 2).rgb(), range.rgb());
    QVERIFY(colourAt(0.9, track.top() + 2).rgb() != range.rgb());
    // Both markers leave their outline on the centre line; B's chevron sits past the right end.
    const QColor outline = bar.palette().color(QPalette::ButtonText);
    const auto darkNear = [&](double x, double y) {
        for (int dx = -7; dx <= 7; ++dx)
            for (int dy = -7; dy <= 7; ++dy)
                if (image.pixelColor(int(x) + dx, int(y) + dy).lightness() < 90)
                    return true;
        return false;
    };
    // The search takes lightness below 90 for an outline, which makes sense only while the
    // palette's text colour is that dark.
    QVERIFY(outline.lightness() < 90);
    QVERIFY(darkNear(track.left() + track.width() * 0.3, track.center().y()));
    QVERIFY(darkNear(track.right(), track.center().y()));
    // The legend is drawn in the bottom strip.
    bool legend = false;
    // Looks for text in the lowest 11 pixel rows, y 23 to 33, in the left part of the bar; one
    // dark pixel is enough.
    for (int x = 4; x < 60 && !legend; ++x)
        for (int y = bar.height() - 11; y < bar.height(); ++y)
            legend = legend || image.pixelColor(x, y).lightness() < 128;
    QVERIFY(legend);
}

void TestIntelligentComparePanel::markupShowsLiterally()
{
    IntelligentComparePanel panel;
    IntelligentCompareReport report = sampleReport();
    report.recipeAName = QStringLiteral("<b>x</b>");
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    auto *header = panel.findChild<QLabel *>(QStringLiteral("intelligentCompareHeader"));
    // A plain text format is what keeps the tags in the name from being read as bold text.
    QCOMPARE(header->textFormat(), Qt::PlainText);
    QVERIFY(header->text().startsWith(QStringLiteral("<b>x</b> vs")));
    const QList<IntelligentComparePropertyRowWidget *> rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    // The recipe's name also goes into the value line of the rows, where it must stay literal too.
    QVERIFY(rows.first()->valueText().contains(QStringLiteral("A (<b>x</b>)")));
}

void TestIntelligentComparePanel::evidenceButtonsAskForTheirSection_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("section");
    // The index is the button's place in evidenceButtons, which is also the order from left to
    // right in this list of rows. The section is the id that goes out with the signal, independent
    // of the button's text.
    QTest::addRow("explain A") << 0 << QStringLiteral("Explain A") << QStringLiteral("recipe_a");
    QTest::addRow("explain B") << 1 << QStringLiteral("Explain B") << QStringLiteral("recipe_b");
    QTest::addRow("contributions") << 2 << QStringLiteral("Contributions") << QStringLiteral("contributions");
    QTest::addRow("limiting factors") << 3 << QStringLiteral("Limiting factors") << QStringLiteral("limiting_factors");
    QTest::addRow("why") << 4 << QStringLiteral("Why this classification?") << QStringLiteral("why");
}

void TestIntelligentComparePanel::evidenceButtonsAskForTheirSection()
{
    QFETCH(int, index);
    QFETCH(QString, text);
    QFETCH(QString, section);
    const IntelligentCompareReport report = sampleReport();
    IntelligentComparePropertyRowWidget row;
    // The row is first filled with cost. A button that had kept the property of this first call
    // would report "cost/..." in the last check.
    row.setRow(report.properties.at(0), report.recipeAName, report.recipeBName, false, false);
    // The row shows another property now: its buttons ask for that one.
    row.setRow(report.properties.at(1), report.recipeAName, report.recipeBName, false, false);
    const QList<QPushButton *> buttons = row.evidenceButtons();
    // Asking for the buttons is enough to get all five, although the row was not shown or painted.
    QCOMPARE(buttons.size(), 5);
    QCOMPARE(buttons.at(index)->text(), text);
    // Named with the property as the row shows it, not its key.
    QCOMPARE(buttons.at(index)->accessibleName(), text + QStringLiteral(" Protein"));
    QCOMPARE(row.accessibleName(), QStringLiteral("Protein"));
    QSignalSpy spy(&row, &IntelligentComparePropertyRowWidget::evidenceRequested);
    buttons.at(index)->click();
    QCOMPARE(sectionsOf(spy), QStringList{QStringLiteral("protein/") + section});
}

void TestIntelligentComparePanel::evidenceButtonsMadeLaterMoveNothing_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QString>("laterRule");
    QTest::addColumn<int>("width");
    // Widths on both sides of 520 cover the rows' two forms: 900 and 700 give the wide one and 480
    // the compact one.
    QTest::addRow("light, wide") << QStringLiteral("light") << QString() << 900;
    QTest::addRow("dark, compact") << QStringLiteral("dark") << QString() << 480;
    QTest::addRow("gold, wide") << QStringLiteral("qvn_gold") << QString() << 700;
    // Taller buttons after the rows were laid out: the rows measure them anew.
    QTest::addRow("light, then taller buttons")
        << QStringLiteral("light") << QStringLiteral("QPushButton { min-height: 40px; }") << 700;
}

// Rows get their evidence buttons late, when they are first painted, but must reserve the space
// for them from the start. The test scrolls an unpainted row into view, checks that no row moves,
// and compares its buttons with those of a second row that had them at once.
void TestIntelligentComparePanel::evidenceButtonsMadeLaterMoveNothing()
{
    QFETCH(QString, theme);
    QFETCH(QString, laterRule);
    QFETCH(int, width);
    const ThemeSheet sheet(theme);
    IntelligentComparePanel panel;
    // The low height keeps the last of the four rows below the visible part, which the test needs.
    panel.resize(width, 420);
    const IntelligentCompareReport report = sampleReport();
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    QCoreApplication::processEvents();
    const QList<IntelligentComparePropertyRowWidget *> rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    QCOMPARE(rows.size(), report.properties.size());
    if (!laterRule.isEmpty()) {
        // The added rule makes buttons at least 40 pixels high. A row that kept its old measure
        // would be too low once its buttons are there.
        const int before = rows.first()->height();
        qApp->setStyleSheet(qApp->styleSheet() + laterRule);
        QCoreApplication::processEvents();
        QVERIFY(rows.first()->height() > before);
    }
    IntelligentComparePropertyRowWidget *last = rows.last();
    // Below the panel's fold: the row has not been painted and has no buttons yet.
    QVERIFY(last->visibleRegion().isEmpty());
    QVERIFY(!last->hasEvidenceButtons());
    // A row that shows has its buttons.
    QVERIFY(rows.first()->hasEvidenceButtons());
    // Taken after a possible change of sheet, so that the comparison shows the effect of the new
    // buttons alone.
    QList<QRect> before;
    for (IntelligentComparePropertyRowWidget *row : rows)
        before << row->geometry();

    // Scrolled into view, the row is painted with its buttons, and no row moves for them.
    panel.findChild<QScrollArea *>()->ensureWidgetVisible(last);
    // The buttons are made while the row is painted, which happens some time after scrolling, so
    // the test waits for them.
    QVERIFY(QTest::qWaitFor([&] { return last->hasEvidenceButtons(); }));
    QCoreApplication::processEvents();
    QList<QRect> after;
    for (IntelligentComparePropertyRowWidget *row : rows)
        after << row->geometry();
    // The geometry is relative to the scrolled content, so scrolling itself does not change it.
    QCOMPARE(after, before);

    // The buttons sit where the buttons of a row that had them from the start sit.
    const QList<QPushButton *> made = last->evidenceButtons();
    // Has the same parent and so inherits the same font and style. The parent owns it and deletes
    // it together with the panel.
    auto *twin = new IntelligentComparePropertyRowWidget(last->parentWidget());
    // Same property, same names and same form as the late row; a different form would place the
    // buttons differently.
    twin->setRow(report.properties.last(), report.recipeAName, report.recipeBName, false, last->isCompact());
    twin->resize(last->size());
    twin->show();
    QCoreApplication::processEvents();
    const QList<QPushButton *> expected = twin->evidenceButtons();
    QCOMPARE(twin->height(), last->height());
    // The two rows lie at different places in the panel, so each button's position is taken
    // relative to its own row.
    for (int i = 0; i < made.size(); ++i) {
        QVERIFY(made.at(i)->isVisible());
        QCOMPARE(made.at(i)->mapTo(last, QPoint()), expected.at(i)->mapTo(twin, QPoint()));
        QCOMPARE(made.at(i)->size(), expected.at(i)->size());
    }
}

// The Tab key must find the buttons of a row even where they have not been made yet. Forwards the
// order is bar, five buttons, next row; backwards a row is entered at its last button, which
// therefore has to exist by the time the focus moves.
void TestIntelligentComparePanel::keyboardGoesThroughEachRowsButtons()
{
    IntelligentComparePanel panel;
    panel.resize(700, 420);
    IntelligentCompareReport report = sampleReport();
    // Enough rows that the last ones lie well below the fold.
    for (const QString &id : {QStringLiteral("hardness"), QStringLiteral("binding"), QStringLiteral("solubility")}) {
        // A copy of protein with other ids, so the extra rows have values and bars without any
        // further setup.
        IntelligentComparePropertyComparison extra = report.properties.at(1);
        extra.propertyId = id;
        extra.stableRowId = QStringLiteral("row:") + id;
        report.properties << extra;
    }
    panel.setReport(report, IntelligentCompareProfileSource(), nullptr);
    panel.show();
    QApplication::setActiveWindow(&panel);
    // Without an active window there is no focus widget, and the key presses below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&panel));
    QCoreApplication::processEvents();
    const QList<IntelligentComparePropertyRowWidget *> rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    QCOMPARE(rows.size(), report.properties.size());
    const auto focusName = [] {
        QWidget *focus = QApplication::focusWidget();
        return focus ? focus->accessibleName() : QString();
    };
    // Sends the key to whatever has the focus at that moment, lets the panel react, and returns
    // the name of the widget that has the focus afterwards.
    const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        QCoreApplication::processEvents();
        return focusName();
    };
    const QString first = rows.at(0)->accessibleName();
    rows.at(0)->setFocus(Qt::TabFocusReason);
    QCOMPARE(focusName(), first);
    // The bar of a row with a value comes first, then the five buttons, then the next row.
    QStringList forward;
    // Seven steps: one to the bar, five through the buttons and one to the second row. One more or
    // one less stop shifts the list.
    for (int i = 0; i < 7; ++i)
        forward << press(Qt::Key_Tab);
    QCOMPARE(forward, (QStringList{rows.at(0)->bar()->accessibleName(),
                                   QStringLiteral("Explain A ") + first, QStringLiteral("Explain B ") + first,
                                   QStringLiteral("Contributions ") + first, QStringLiteral("Limiting factors ") + first,
                                   QStringLiteral("Why this classification? ") + first, rows.at(1)->accessibleName()}));
    // Back from the last row into one whose buttons were never needed: its last button first.
    IntelligentComparePropertyRowWidget *last = rows.last();
    IntelligentComparePropertyRowWidget *beforeLast = rows.at(rows.size() - 2);
    // The condition for the backward case: this row lies below the visible part, so its buttons
    // were not made by painting.
    QVERIFY(!beforeLast->hasEvidenceButtons());
    last->setFocus(Qt::TabFocusReason);
    // Qt turns Shift+Tab into the key Backtab, still with the Shift modifier.
    QCOMPARE(press(Qt::Key_Backtab, Qt::ShiftModifier),
             QStringLiteral("Why this classification? ") + beforeLast->accessibleName());
    QCOMPARE(press(Qt::Key_Backtab, Qt::ShiftModifier),
             QStringLiteral("Limiting factors ") + beforeLast->accessibleName());
}

// Buttons and gauges must both change with the language. The gauges are the buttons used to
// measure the space, and if they kept the old texts, the rows would reserve space for other words
// than they show.
void TestIntelligentComparePanel::evidenceButtonsFollowTheLanguage()
{
    IntelligentComparePanel panel;
    // Fills the rows in the first language, so that the second report meets rows which already
    // have texts.
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    // Marks the texts of the row class, which makes a translated text differ from its source and
    // easy to check.
    MarkingTranslator translator("IntelligentComparePropertyRowWidget");
    translator.install();
    // A new language rebuilds the rows: the gauges measure the texts the new buttons show.
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The first row is enough for the texts; asking for its buttons makes them if they are not
    // there yet.
    IntelligentComparePropertyRowWidget *row = panel.findChildren<IntelligentComparePropertyRowWidget *>().first();
    QStringList shown;
    for (QPushButton *button : row->evidenceButtons())
        shown << button->text();
    QCOMPARE(shown, (QStringList{MarkingTranslator::marked(QStringLiteral("Explain A")),
                                 MarkingTranslator::marked(QStringLiteral("Explain B")),
                                 MarkingTranslator::marked(QStringLiteral("Contributions")),
                                 MarkingTranslator::marked(QStringLiteral("Limiting factors")),
                                 MarkingTranslator::marked(QStringLiteral("Why this classification?"))}));
    QStringList measured;
    for (QPushButton *gauge : panel.findChildren<QPushButton *>(QStringLiteral("intelligentCompareEvidenceGauge")))
        measured << gauge->text();
    // Compares the order as well, so the gauges must be created in the order of the buttons.
    QCOMPARE(measured, shown);
}

// The title is set in two ways: with a name alone the label has a bold font and needs no markup,
// with an importance it becomes rich text in which the name alone is bold. Both must look the same
// for the name, and switching between them must leave no bold font behind.
void TestIntelligentComparePanel::titleBoldOnlyOnTheName()
{
    const ThemeSheet sheet(QStringLiteral("light"));
    IntelligentCompareReport report = sampleReport();
    IntelligentComparePropertyComparison withImportance = report.properties.at(1);
    // The target must exist before its importance can be set, because it is optional and protein
    // has none.
    withImportance.target = IntelligentCompareTarget();
    withImportance.target->importance = ReferenceTargetImportance::High;
    const IntelligentComparePropertyComparison plain = report.properties.at(1);
    IntelligentComparePropertyRowWidget row;
    row.resize(600, 300);
    row.show();
    // Depends on the title being the first label placed directly in the row.
    QLabel *title = row.findChildren<QLabel *>(Qt::FindDirectChildrenOnly).first();
    // Both pictures are brought to one pixel format, so that a comparison does not fail over the
    // format alone.
    const auto picture = [](QLabel *label) { return label->grab().toImage().convertToFormat(QImage::Format_ARGB32); };

    // The name alone is drawn exactly as the bold name of a rich-text title.
    row.setRow(plain, report.recipeAName, report.recipeBName, true, false);
    // The reference is a rich-text label within the same row, so it takes font and colours from
    // the same sheet. The title's text is plain here and is escaped before it goes into markup.
    QLabel rich(QStringLiteral("<b>%1</b>").arg(title->text().toHtmlEscaped()), &row);
    rich.setTextFormat(Qt::RichText);
    rich.setWordWrap(true);
    rich.setAlignment(title->alignment());
    // Applies the style sheet now. The label has not been shown, and its height for a width would
    // otherwise be measured with the unstyled font.
    rich.ensurePolished();
    rich.resize(title->size());
    QCOMPARE(rich.heightForWidth(title->width()), title->heightForWidth(title->width()));
    QCOMPARE(picture(title), picture(&rich));

    // With an importance only the name stays bold; without it again the name is bold.
    row.setRow(withImportance, report.recipeAName, report.recipeBName, true, false);
    // The font has to go back to normal, or the importance after the name would be bold too.
    QVERIFY(!title->font().bold());
    QVERIFY(title->text().startsWith(QStringLiteral("<b>")));
    QVERIFY(title->text().contains(QStringLiteral("Importance")));
    // Back to the name alone on the same label; both the font and the drawn pixels must be as in
    // the first round.
    row.setRow(plain, report.recipeAName, report.recipeBName, true, false);
    QVERIFY(title->font().bold());
    QCOMPARE(picture(title), picture(&rich));
}

// A value line does not take part in text selection from the start; it becomes selectable when the
// pointer enters it. The test sends that event itself and then drags across the line.
void TestIntelligentComparePanel::valuesBecomeSelectableUnderThePointer()
{
    const IntelligentCompareReport report = sampleReport();
    IntelligentComparePropertyRowWidget row;
    row.setRow(report.properties.at(1), report.recipeAName, report.recipeBName, false, false);
    row.resize(600, 300);
    row.show();
    QLabel *values = nullptr;
    // The label has no name to look for, so it is recognised by holding the row's whole value
    // text.
    for (QLabel *label : row.findChildren<QLabel *>()) {
        if (label->text() == row.valueText())
            values = label;
    }
    QVERIFY(values);
    // The three points are the local, window and global position. sendEvent is synchronous, so the
    // label's flags can be read in the next line.
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
    QCoreApplication::sendEvent(values, &enter);
    QVERIFY(values->textInteractionFlags() & Qt::TextSelectableByMouse);
    // Selected with the mouse, the values can be copied.
    QTest::mousePress(values, Qt::LeftButton, {}, QPoint(2, values->height() / 2));
    // The drag goes from near the left edge to near the right one at half height, with the button
    // still pressed from the line above.
    QTest::mouseMove(values, QPoint(values->width() - 2, values->height() / 2));
    QTest::mouseRelease(values, Qt::LeftButton, {}, QPoint(values->width() - 2, values->height() / 2));
    QVERIFY(values->hasSelectedText());
}

// A report that arrives while the user is working must not take the focus away. The new recipe
// name then has to show in all rows, which proves that they were really filled again.
void TestIntelligentComparePanel::newReportKeepsTheFocusAndTheRows()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    // Somewhere for the focus to go while the panel is hidden.
    layout->addWidget(new QPushButton(QStringLiteral("Before"), &window));
    // The window owns the panel through the parent; the reference lets the rest of the test read
    // like the others.
    auto *host = new IntelligentComparePanel(&window);
    IntelligentComparePanel &panel = *host;
    layout->addWidget(host);
    window.resize(700, 600);
    panel.setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
    window.show();
    QApplication::setActiveWindow(&window);
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *filter = panel.findChild<QComboBox *>(QStringLiteral("intelligentCompareFilter"));
    filter->setFocus(Qt::TabFocusReason);
    // A precondition: if the focus were not on the filter now, the same check after the report
    // would say nothing.
    QCOMPARE(QApplication::focusWidget(), filter);
    IntelligentCompareReport next = sampleReport();
    next.recipeBName = QStringLiteral("Winter");
    // If the panel hid itself while changing its rows, Qt would move the focus on to the button
    // "Before", and showing the panel again would not bring it back.
    panel.setReport(next, IntelligentCompareProfileSource(), nullptr);
    // The report arrives while the user is on the filter: the focus stays there.
    QCOMPARE(QApplication::focusWidget(), filter);
    QVERIFY(panel.isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    const QList<IntelligentComparePropertyRowWidget *> rows = panel.findChildren<IntelligentComparePropertyRowWidget *>();
    // One row for each property and no leftovers: sampleReport and the new report both have four.
    QCOMPARE(rows.size(), next.properties.size());
    for (IntelligentComparePropertyRowWidget *row : rows) {
        QVERIFY(row->isVisible());
        QVERIFY(row->valueText().contains(QStringLiteral("B (Winter)")));
    }
}

void TestIntelligentComparePanel::rowsOfAHiddenPanelWaitForItsLayout_data()
{
    QTest::addColumn<bool>("shownBefore");
    // In the first case the labels are made for the new report, in the second they already exist
    // and have been measured before.
    QTest::addRow("rows made for a page never shown") << false;
    QTest::addRow("rows filled again while the page is hidden") << true;
}

// Texts are costly to lay out, and in a hidden panel the result would be thrown away. The test
// counts the layouts of each label before and after a report set while hidden, then shows the
// window and checks that measuring has caught up.
void TestIntelligentComparePanel::rowsOfAHiddenPanelWaitForItsLayout()
{
    QFETCH(bool, shownBefore);
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new IntelligentComparePanel(&window);
    layout->addWidget(panel);
    window.resize(900, 700);
    // Shows the panel once so that its rows are laid out and then hides it again; the report that
    // counts is set in the hidden state.
    if (shownBefore) {
        panel->setReport(sampleReport(), IntelligentCompareProfileSource(), nullptr);
        window.show();
        QCoreApplication::processEvents();
        window.hide();
    }
    // Looks the labels up anew on each call, because the rows may have changed. It asks
    // isVisibleTo the panel, since with the window hidden isVisible would be false for all of
    // them.
    const auto rowLabels = [panel] {
        QList<WrappedLabel *> labels;
        for (IntelligentComparePropertyRowWidget *row : panel->findChildren<IntelligentComparePropertyRowWidget *>()) {
            if (row->isVisibleTo(panel))
                labels << row->findChildren<WrappedLabel *>();
        }
        return labels;
    };
    // Keyed by the label itself. A label made later is not found here and counts as 0, so it must
    // not have been laid out at all; an old one must stay at its earlier count.
    QHash<const WrappedLabel *, int> before;
    for (const WrappedLabel *label : rowLabels())
        before.insert(label, label->textLayouts());
    IntelligentCompareReport next = sampleReport();
    next.recipeBName = QStringLiteral("Winter");
    panel->setReport(next, IntelligentCompareProfileSource(), nullptr);
    QVERIFY(!rowLabels().isEmpty());
    // Hidden, a row knows neither its width nor its style: a text measured now is measured again.
    for (const WrappedLabel *label : rowLabels())
        QVERIFY2(label->textLayouts() <= before.value(label, 0),
                 qPrintable(QStringLiteral("\"%1\" laid out %2 times").arg(label->text()).arg(label->textLayouts())));
    // If layouts are switched off while rows are filled, they must be on again by now, or the rows
    // would not be arranged when the window is shown.
    for (const QLayout *rowLayout : panel->findChildren<QLayout *>())
        QVERIFY(rowLayout->isEnabled());

    window.show();
    QCoreApplication::processEvents();
    // Shows that the low counts above come from waiting: once visible, at least some labels are
    // laid out.
    int measured = 0;
    for (const WrappedLabel *label : rowLabels())
        measured += label->textLayouts() > 0 ? 1 : 0;
    QVERIFY(measured > 0);
    for (IntelligentComparePropertyRowWidget *row : panel->findChildren<IntelligentComparePropertyRowWidget *>()) {
        // In a window 900 wide a row must take the panel's width. A row left at its size from
        // before the layout would be far narrower.
        if (row->isVisible())
            QVERIFY2(row->width() > 500, qPrintable(QString::number(row->width())));
    }
}

// The pairs cover more rows, fewer rows, no cards at all and the same report in another language.
// In each case the panel has to drop something that it showed before.
void TestIntelligentComparePanel::rowsFilledAgainShowWhatNewRowsShow_data()
{
    QTest::addColumn<IntelligentCompareReport>("before");
    QTest::addColumn<IntelligentCompareReport>("after");
    QTest::addColumn<bool>("newLanguage");

    // A shared profile with targets and importances, four rows, two trade-offs.
    IntelligentCompareReport full = sampleReport();
    full.referenceProfileId = QStringLiteral("balanced");
    IntelligentCompareTarget target;
    target.available = true;
    target.importance = ReferenceTargetImportance::Critical;
    target.min = 10.0;
    target.max = 30.0;
    full.properties[1].target = target;
    // The same target with a lower importance. The first assignment made a copy, so protein stays
    // Critical.
    target.importance = ReferenceTargetImportance::Low;
    full.properties[2].target = target;
    IntelligentCompareTradeoff second = full.tradeoffs.first();
    second.propertyBId = QStringLiteral("cost");
    second.stableTradeoffId = QStringLiteral("to:attraction|cost");
    full.tradeoffs << second;
    for (const QString &id : {QStringLiteral("hardness"), QStringLiteral("binding")}) {
        // Copied after the target was set, so the extra rows have one too. The delta is adjusted
        // by hand to the new value, 25.0 - 31.0 = -6.0, and 31.0 lies just above the target's
        // maximum of 30.0.
        IntelligentComparePropertyComparison extra = full.properties.at(1);
        extra.propertyId = id;
        extra.stableRowId = QStringLiteral("row:") + id;
        extra.recipeB.value = 31.0;
        extra.difference.signedDelta = -6.0;
        full.properties << extra;
    }
    const IntelligentCompareReport few = otherRecipesReport();

    QTest::addRow("more rows and cards") << few << full << false;
    QTest::addRow("fewer rows and cards") << full << few << false;
    IntelligentCompareReport noTradeoffs = full;
    // Keeps the profile and the rows, so the cards and their heading are what must vanish.
    noTradeoffs.tradeoffs.clear();
    QTest::addRow("rows without cards") << full << noTradeoffs << false;
    QTest::addRow("another language") << full << full << true;
}

// The rule behind reusing rows: a panel filled a second time must not differ from a new one with
// the same report. It compares texts, fonts, selectability and Tab order first, then the pixels.
void TestIntelligentComparePanel::rowsFilledAgainShowWhatNewRowsShow()
{
    QFETCH(IntelligentCompareReport, before);
    QFETCH(IntelligentCompareReport, after);
    QFETCH(bool, newLanguage);
    const ThemeSheet sheet(QStringLiteral("dark"));
    IntelligentComparePanel kept;
    // High enough that the rows lie in the visible part and get painted, so buttons made on
    // painting exist in both panels.
    kept.resize(700, 2400);
    kept.setReport(before, IntelligentCompareProfileSource(), nullptr);
    kept.show();
    QVERIFY(QTest::qWaitForWindowExposed(&kept));
    QCoreApplication::processEvents();
    // The pointer went over every value line: each became selectable.
    for (IntelligentComparePropertyRowWidget *row : kept.findChildren<IntelligentComparePropertyRowWidget *>()) {
        for (QLabel *label : row->findChildren<QLabel *>()) {
            if (label->text() == row->valueText()) {
                // This state belongs to the old values. It has to be gone after the next report,
                // as a fresh row's line has not been entered; shownRows compares the flags.
                QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), QPointF(4, 4));
                QCoreApplication::sendEvent(label, &enter);
            }
        }
    }
    // Empty unless the language changes. It is installed after the first report and before the
    // second, so the kept rows must change their texts, and it lives until both panels have been
    // compared.
    std::optional<MarkingTranslator> translator;
    if (newLanguage) {
        translator.emplace("IntelligentComparePropertyRowWidget");
        translator->install();
    }
    kept.setReport(after, IntelligentCompareProfileSource(), nullptr);
    IntelligentComparePanel fresh;
    // The same width, since the rows' form and line breaks depend on it.
    fresh.resize(kept.size());
    fresh.setReport(after, IntelligentCompareProfileSource(), nullptr);
    fresh.show();
    QVERIFY(QTest::qWaitForWindowExposed(&fresh));
    QCoreApplication::processEvents();

    // Compared before the pictures, because a difference in two lists of text is far easier to
    // read than one in two images.
    QCOMPARE(shownRows(kept), shownRows(fresh));
    // The rows alone, each drawn as the active window: an inactive one takes other colours.
    const auto picture = [](QWidget &panel) {
        // Only one window can be active at a time, so each panel is activated right before its
        // picture is taken.
        QApplication::setActiveWindow(&panel);
        QCoreApplication::processEvents();
        QWidget *content = panel.findChild<QWidget *>(QStringLiteral("intelligentCompareRows"));
        QRect shown;
        // Unites the areas of the shown children. Hidden spare rows keep an old geometry and would
        // make the picture of the kept panel higher.
        for (QWidget *child : content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisibleTo(&panel))
                shown |= child->geometry();
        }
        // QRect's bottom is the last row inside, so the height from 0 is one more. Cutting there
        // leaves out the empty space below the rows.
        return content->grab(QRect(0, 0, content->width(), shown.bottom() + 1)).toImage();
    };
    QCOMPARE(picture(kept), picture(fresh));
}

// Provides main with a QApplication, which widgets, clipboard and style sheets need, and runs the
// slots declared in the class.
QTEST_MAIN(TestIntelligentComparePanel)
#include "TestIntelligentComparePanel.moc"
