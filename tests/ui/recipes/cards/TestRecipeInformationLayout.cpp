/*
 * Checks how RecipeInformationLayout rearranges widgets it is handed: the information grid, the
 * height cap of the info host, the direction of card and strip, and the place of the amount
 * indicator. Apart from the static grid sync, each test builds a small widget tree, passes
 * pointers through setWidgets, sets sizes by hand and calls the sync method itself. Several
 * arrangements depend on the previous one as well as on the width, so those tests call the same
 * layout object repeatedly. Fixed size hints keep most thresholds independent of fonts and style.
 */
#include "ui/recipes/cards/RecipeInformationLayout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QtTest>

#include <memory>

namespace {

/** A widget with fixed hints, so the arrangement thresholds are exact. */
class FixedHintWidget : public QWidget
{
public:
    // The two hints are separate so that a test can tell which one the layout code measures.
    FixedHintWidget(QSize hint, QSize minimumHint, QWidget *parent = nullptr)
        : QWidget(parent), m_hint(hint), m_minimumHint(minimumHint)
    {
    }
    QSize sizeHint() const override { return m_hint; }
    QSize minimumSizeHint() const override { return m_minimumHint; }

private:
    QSize m_hint;
    QSize m_minimumHint;
};

QLabel *keyLabel(const QString &text)
{
    // Created without a parent; adding it to a grid that is installed on a widget hands it to that
    // widget. The property marks the label as a key, and the width checks below pick labels by it.
    auto *label = new QLabel(text);
    label->setProperty("qvnInfoKeyLabel", true);
    return label;
}

QLabel *valueLabel(const QString &text)
{
    auto *label = new QLabel(text);
    label->setProperty("qvnInfoValueWidget", true);
    return label;
}

/** Information card content: heading, three rows, a key without value, a note. */
struct InfoGridFixture
{
    QWidget parent;
    // Must stay declared after parent, whose address it takes during member initialisation. The
    // parent owns the layout and deletes it.
    QGridLayout *grid = new QGridLayout(&parent);

    InfoGridFixture()
    {
        int row = 0;
        grid->addWidget(new QLabel(QStringLiteral("Recipe")), row++, 0, 1, 2);
        for (const char *name : {"Type", "Purpose", "Version"}) {
            // The key uses the current row and the value line advances it, so both land side by
            // side. The fixture ends with six rows: heading 0, pairs 1 to 3, lonely key 4 and note
            // 5.
            grid->addWidget(keyLabel(QString::fromLatin1(name)), row, 0);
            grid->addWidget(valueLabel(QString::fromLatin1(name) + QStringLiteral(" value")), row++, 1);
        }
        grid->addWidget(keyLabel(QStringLiteral("Lonely key")), row++, 0);
        grid->addWidget(new QLabel(QStringLiteral("Note")), row++, 0, 1, 2);
    }

    /** Texts top to bottom, left to right, one entry per widget placement. */
    QStringList placements() const
    {
        QStringList texts;
        for (int row = 0; row < grid->rowCount(); ++row) {
            // itemAtPosition returns the same item for each cell a widget spans, so comparing with
            // the previous cell lists a two-column heading once. The reset per row means an item
            // spanning several rows would appear once per row.
            const QLayoutItem *previous = nullptr;
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QLayoutItem *item = grid->itemAtPosition(row, column);
                if (!item || item == previous)
                    continue;
                previous = item;
                if (auto *label = qobject_cast<QLabel *>(item->widget()))
                    texts << label->text();
            }
        }
        return texts;
    }

    int columnSpanOf(const QString &text) const
    {
        // The first label with this text wins, so texts in a fixture should be unique. The result
        // is -1 when none matches, which no expected span equals.
        for (int i = 0; i < grid->count(); ++i) {
            auto *label = qobject_cast<QLabel *>(grid->itemAt(i)->widget());
            if (label && label->text() == text) {
                int row, column, rowSpan, columnSpan;
                grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
                return columnSpan;
            }
        }
        return -1;
    }
};

// Holds for both forms: reading key then value across a row gives the same sequence as reading
// them one below the other.
const QStringList kTwoColumnOrder{"Recipe", "Type", "Type value", "Purpose", "Purpose value", "Version",
                                  "Version value", "Lonely key", "Note"};

} // namespace

class TestRecipeInformationLayout : public QObject
{
    Q_OBJECT

private slots:
    void gridFormFollowsParentWidth_data();
    void gridFormFollowsParentWidth();
    void gridSwitchesBackAndForthKeepingOrder();
    void hostCapFollowsColumn_data();
    void hostCapFollowsColumn();
    void infoDiagnosticsOrientation_data();
    void infoDiagnosticsOrientation();
    void hiddenAnalysisPanelLeavesOrientation();
    void amountIndicatorHysteresis_data();
    void amountIndicatorHysteresis();
    void amountSegmentFitsButtonTexts();
};

void TestRecipeInformationLayout::gridFormFollowsParentWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("stacked");
    QTest::addRow("259 px") << 259 << true;
    QTest::addRow("1 px") << 1 << true;
    QTest::addRow("260 px") << 260 << false;
    // Width 0 counts as not measured yet and keeps two columns, although 1 px already stacks.
    QTest::addRow("not laid out yet") << 0 << false;
}

void TestRecipeInformationLayout::gridFormFollowsParentWidth()
{
    QFETCH(int, width);
    QFETCH(bool, stacked);

    InfoGridFixture fixture;
    fixture.parent.resize(width, 400);
    const bool rebuilt = RecipeInformationLayout::syncInformationGrid(fixture.grid);
    // The fixture starts with two columns, so a rebuild is expected exactly when the width calls
    // for stacking.
    QCOMPARE(rebuilt, stacked);
    QCOMPARE(fixture.columnSpanOf(QStringLiteral("Type")), stacked ? 2 : 1);
    QCOMPARE(fixture.columnSpanOf(QStringLiteral("Type value")), stacked ? 2 : 1);
    // A rebuilt grid spans a key without value over both columns.
    QCOMPARE(fixture.columnSpanOf(QStringLiteral("Lonely key")), stacked ? 2 : 1);
    QCOMPARE(fixture.placements(), kTwoColumnOrder);
    // The fixture sets no key widths, so the two-column case shows that they are applied even when
    // the call reports no rebuild.
    QCOMPARE(fixture.grid->columnMinimumWidth(0), stacked ? 0 : RecipeInformationLayout::kKeyMinimumWidth);

    for (QLabel *label : fixture.parent.findChildren<QLabel *>()) {
        if (!label->property("qvnInfoKeyLabel").toBool())
            continue;
        QCOMPARE(label->minimumWidth(), stacked ? 0 : RecipeInformationLayout::kKeyMinimumWidth);
        QCOMPARE(label->maximumWidth(), stacked ? QWIDGETSIZE_MAX : RecipeInformationLayout::kKeyMaximumWidth);
    }
    // Each row must keep a positive minimum height in either form, including rows that exist only
    // after stacking.
    for (int row = 0; row < fixture.grid->rowCount(); ++row)
        QVERIFY2(fixture.grid->rowMinimumHeight(row) > 0, qPrintable(QStringLiteral("row %1 has no height").arg(row)));
}

void TestRecipeInformationLayout::gridSwitchesBackAndForthKeepingOrder()
{
    InfoGridFixture fixture;
    // Each width lies on the other side of the 260 px limit from the one before, so all four calls
    // rebuild the grid.
    for (const int width : {200, 400, 150, 600}) {
        fixture.parent.resize(width, 400);
        RecipeInformationLayout::syncInformationGrid(fixture.grid);
        QCOMPARE(fixture.placements(), kTwoColumnOrder);
        // A rebuild must neither lose nor duplicate an item: nine go in and nine must remain after
        // each switch.
        QCOMPARE(fixture.grid->count(), kTwoColumnOrder.size());
        QCOMPARE(fixture.columnSpanOf(QStringLiteral("Version")), width <= 259 ? 2 : 1);
        // Stays 2 even at 400 and 600 px, because the first pass at 200 px has already rebuilt the
        // grid. Only the untouched fixture has a span of 1 here.
        QCOMPARE(fixture.columnSpanOf(QStringLiteral("Lonely key")), 2);
        QCOMPARE(fixture.columnSpanOf(QStringLiteral("Note")), 2);
    }
    // Same width again: the form is already right, nothing is rebuilt.
    QVERIFY(!RecipeInformationLayout::syncInformationGrid(fixture.grid));
}

void TestRecipeInformationLayout::hostCapFollowsColumn_data()
{
    QTest::addColumn<int>("columnHeight");
    QTest::addColumn<bool>("bodyScroll");
    QTest::addColumn<int>("expected");
    // 800 − 2 × 6 spacing − 100 batch − 200 diagnosis
    QTest::addRow("column of 800") << 800 << false << 488;
    // 300 - 12 - 100 - 200 is -12, so the lower limit of 120 applies.
    QTest::addRow("short column keeps 120") << 300 << false << 120;
    QTest::addRow("scrolling body is uncapped") << 800 << true << QWIDGETSIZE_MAX;
}

void TestRecipeInformationLayout::hostCapFollowsColumn()
{
    QFETCH(int, columnHeight);
    QFETCH(bool, bodyScroll);
    QFETCH(int, expected);

    QWidget column;
    auto *columnLayout = new QVBoxLayout(&column);
    columnLayout->setSpacing(6);
    auto *host = new QWidget;
    auto *hostLayout = new QBoxLayout(QBoxLayout::TopToBottom, host);
    hostLayout->addWidget(new QLabel(QStringLiteral("card")));
    auto *batch = new FixedHintWidget(QSize(300, 100), QSize(100, 100));
    auto *diagnosis = new FixedHintWidget(QSize(300, 200), QSize(100, 200));
    // Nothing is shown here, so the panels get their sizes by hand. Height and hint are equal, and
    // the expected cap holds whichever of the two is read.
    batch->resize(batch->sizeHint());
    diagnosis->resize(diagnosis->sizeHint());
    columnLayout->addWidget(diagnosis);
    columnLayout->addWidget(host);
    columnLayout->addWidget(batch);
    // The column is never placed inside this scroll area; passing a pointer instead of null is all
    // that selects the uncapped case. It is declared before the layout object and so outlives it.
    std::unique_ptr<QScrollArea> scroll(bodyScroll ? new QScrollArea : nullptr);

    RecipeInformationLayout layout;
    RecipeInformationLayout::Widgets widgets;
    widgets.analysisColumn = &column;
    widgets.batchScalingPanel = batch;
    widgets.diagnosisPanel = diagnosis;
    widgets.infoDiagnosticsHost = host;
    widgets.analysisBodyScroll = scroll.get();
    layout.setWidgets(widgets);

    column.resize(400, columnHeight);
    // The column is hidden and its resize event is held back, so the sync is called directly,
    // after both the widgets and the height are set.
    layout.syncRecipeInfoColumnLayout();
    QCOMPARE(host->maximumHeight(), expected);
}

void TestRecipeInformationLayout::infoDiagnosticsOrientation_data()
{
    QTest::addColumn<int>("previousWidth");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("bodyScroll");
    QTest::addColumn<bool>("stacked");
    // The same 530 px gives both answers: it stays side by side coming from 600 and stays stacked
    // coming from 500. From stacked, 560 is enough to switch; from side by side, 520 still holds
    // and 519 stacks.
    QTest::addRow("530 after side by side") << 600 << 530 << false << false;
    QTest::addRow("530 after stacked") << 500 << 530 << false << true;
    QTest::addRow("560 after stacked") << 500 << 560 << false << false;
    QTest::addRow("519 after side by side") << 600 << 519 << false << true;
    QTest::addRow("520 after side by side") << 600 << 520 << false << false;
    QTest::addRow("scrolling body always stacks") << 900 << 900 << true << true;
}

void TestRecipeInformationLayout::infoDiagnosticsOrientation()
{
    QFETCH(int, previousWidth);
    QFETCH(int, width);
    QFETCH(bool, bodyScroll);
    QFETCH(bool, stacked);

    QWidget host;
    auto *hostLayout = new QBoxLayout(QBoxLayout::TopToBottom, &host);
    auto *card = new QLabel(QStringLiteral("card"));
    auto *strip = new QLabel(QStringLiteral("strip"));
    // Starting with stretches 3 and 1 gives the zero checks at the end something to prove: the
    // update has to clear them.
    hostLayout->addWidget(card, 3);
    hostLayout->addWidget(strip, 1);
    QScrollArea scroll;

    RecipeInformationLayout layout;
    RecipeInformationLayout::Widgets widgets;
    widgets.infoDiagnosticsHost = &host;
    widgets.infoCard = card;
    widgets.diagnosticsStrip = strip;
    widgets.analysisBodyScroll = bodyScroll ? &scroll : nullptr;
    layout.setWidgets(widgets);
    // Stacked is the state before any width has been looked at, so the first update starts from
    // there.
    QVERIFY(layout.infoDiagnosticsStacked());

    // The first update only brings the layout into its earlier state; the second one is judged.
    host.resize(previousWidth, 200);
    layout.updateRecipeInfoDiagnosticsOrientation();
    host.resize(width, 200);
    layout.updateRecipeInfoDiagnosticsOrientation();

    QCOMPARE(layout.infoDiagnosticsStacked(), stacked);
    QCOMPARE(hostLayout->direction(), stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    QCOMPARE(hostLayout->stretch(0), 0);
    QCOMPARE(hostLayout->stretch(1), 0);
    QCOMPARE(card->sizePolicy().verticalPolicy(), QSizePolicy::Maximum);
    QCOMPARE(strip->sizePolicy().horizontalPolicy(), QSizePolicy::Expanding);
}

void TestRecipeInformationLayout::hiddenAnalysisPanelLeavesOrientation()
{
    QWidget analysisPanel;
    auto *host = new QWidget(&analysisPanel);
    auto *hostLayout = new QBoxLayout(QBoxLayout::TopToBottom, host);
    hostLayout->addWidget(new QLabel(QStringLiteral("card")));
    RecipeInformationLayout layout;
    RecipeInformationLayout::Widgets widgets;
    widgets.analysisPanel = &analysisPanel;
    widgets.infoDiagnosticsHost = host;
    layout.setWidgets(widgets);

    analysisPanel.hide();
    // 900 px is ample for side by side, so only the hidden panel can explain why the arrangement
    // stays stacked.
    host->resize(900, 200);
    layout.updateRecipeInfoDiagnosticsOrientation();
    QVERIFY(layout.infoDiagnosticsStacked());
    QCOMPARE(hostLayout->direction(), QBoxLayout::TopToBottom);

    // This shows the panel. It has no layout of its own, so the host keeps its 900 px and the next
    // update can switch.
    analysisPanel.setHidden(false);
    layout.updateRecipeInfoDiagnosticsOrientation();
    QVERIFY(!layout.infoDiagnosticsStacked());
}

void TestRecipeInformationLayout::amountIndicatorHysteresis_data()
{
    // Segment hint 100 + indicator hint 200: 300 px needed.
    QTest::addColumn<QList<int>>("widths");
    // Holds one entry per width, read by the same index, so both lists must have the same length.
    QTest::addColumn<QList<bool>>("inlineAfterEach");
    QTest::addRow("fits") << QList<int>{400} << QList<bool>{true};
    // 300 - 284 = 16 px is still tolerated, while 300 - 283 = 17 px moves the indicator below the
    // row.
    QTest::addRow("16 px short stays inline") << QList<int>{284} << QList<bool>{true};
    QTest::addRow("17 px short stacks") << QList<int>{283} << QList<bool>{false};
    // Returning takes 300 + 32 = 332 px. At 300 the hints would fit again, but the indicator stays
    // below, and 331 is still 1 px short; this gap prevents flipping back and forth around one
    // width.
    QTest::addRow("back only 32 px wider")
        << QList<int>{250, 300, 331, 332} << QList<bool>{false, false, false, true};
    // A host without a width gives nothing to measure, so the indicator goes back inline even
    // after being stacked.
    QTest::addRow("no width returns inline") << QList<int>{250, 0} << QList<bool>{false, true};
}

void TestRecipeInformationLayout::amountIndicatorHysteresis()
{
    QFETCH(QList<int>, widths);
    QFETCH(QList<bool>, inlineAfterEach);

    QWidget host;
    auto *hostLayout = new QVBoxLayout(&host);
    hostLayout->setSpacing(2);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    // Style margins would take space from the row and shift the exact 300 px limit.
    rowLayout->setContentsMargins(0, 0, 0, 0);
    // The minimum hints add up to only 210 px. Stacking at 250 and 283 px therefore shows that the
    // full size hints are what counts.
    auto *segment = new FixedHintWidget(QSize(100, 24), QSize(60, 24));
    auto *indicator = new FixedHintWidget(QSize(200, 24), QSize(150, 24));
    rowLayout->addWidget(segment);
    rowLayout->addWidget(indicator, 1);
    hostLayout->addWidget(row);

    RecipeInformationLayout layout;
    RecipeInformationLayout::Widgets widgets;
    widgets.amountModeHost = &host;
    widgets.amountRow = row;
    widgets.amountSegment = segment;
    widgets.baseMixIndicator = indicator;
    layout.setWidgets(widgets);

    for (int i = 0; i < widths.size(); ++i) {
        host.resize(widths.at(i), 60);
        // One layout object serves the whole list, since each result depends on where the
        // indicator was left by the width before.
        layout.syncAmountModeHostLayout();
        const bool expectInline = inlineAfterEach.at(i);
        QCOMPARE(layout.amountIndicatorInline(), expectInline);
        // The indicator must sit in exactly one of the two layouts. Moving it also changes its
        // parent, while the row stays first in the host and the segment first in the row.
        QCOMPARE(rowLayout->indexOf(indicator) >= 0, expectInline);
        QCOMPARE(hostLayout->indexOf(indicator) >= 0, !expectInline);
        QCOMPARE(hostLayout->indexOf(row), 0);
        QCOMPARE(rowLayout->indexOf(segment), 0);
        QCOMPARE(indicator->parentWidget(), expectInline ? row : &host);
    }
}

void TestRecipeInformationLayout::amountSegmentFitsButtonTexts()
{
    QWidget host;
    auto *hostLayout = new QVBoxLayout(&host);
    auto *row = new QWidget;
    auto *rowLayout = new QHBoxLayout(row);
    auto *segment = new QWidget;
    auto *segmentLayout = new QHBoxLayout(segment);
    // 3 + 5 gives the 8 px that the segment's minimum must include on top of both buttons.
    segmentLayout->setContentsMargins(3, 0, 5, 0);
    auto *grams = new QPushButton(QStringLiteral("Grams per kilogram"));
    auto *percent = new QPushButton(QStringLiteral("%"));
    segmentLayout->addWidget(grams);
    segmentLayout->addWidget(percent);
    auto *indicator = new QLabel(QStringLiteral("Base Mix: 1000 g"));
    rowLayout->addWidget(segment);
    rowLayout->addWidget(indicator, 1);
    hostLayout->addWidget(row);

    RecipeInformationLayout layout;
    RecipeInformationLayout::Widgets widgets;
    widgets.amountModeHost = &host;
    widgets.amountRow = row;
    widgets.amountSegment = segment;
    widgets.gramsButton = grams;
    widgets.percentButton = percent;
    widgets.baseMixIndicator = indicator;
    layout.setWidgets(widgets);
    layout.syncAmountModeHostLayout();

    // Measured with the button's own font at run time, so the check does not depend on the fonts
    // installed.
    const int gramsText = grams->fontMetrics().horizontalAdvance(grams->text());
    QVERIFY2(grams->minimumWidth() >= gramsText, qPrintable(QStringLiteral("button %1 px for text %2 px")
                                                                 .arg(grams->minimumWidth())
                                                                 .arg(gramsText)));
    // The text width plus 24 px, but at least 28: a 10 px sign gives 34, while a 3 px sign would
    // give 27 and be raised to 28.
    QCOMPARE(percent->minimumWidth(), qMax(28, percent->fontMetrics().horizontalAdvance(QStringLiteral("%")) + 24));
    // A lower bound only, because spacing between the buttons may add to it.
    QVERIFY2(segment->minimumWidth() >= grams->minimumWidth() + percent->minimumWidth() + 8,
             qPrintable(QStringLiteral("segment %1 px").arg(segment->minimumWidth())));
}

// The tests create widgets, so main() must set up a QApplication, which this macro does when Qt
// Widgets is in use.
QTEST_MAIN(TestRecipeInformationLayout)
#include "TestRecipeInformationLayout.moc"
