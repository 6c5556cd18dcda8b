#include "ui/common/tabs/SteadyTabWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

/** A widget that counts its paints. */
class PaintCounter : public QWidget
{
public:
    explicit PaintCounter(QWidget *parent) : QWidget(parent) { setMinimumSize(200, 120); }
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

/** A label that counts its paints. */
class CountingLabel : public QLabel
{
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

/**
 * A window filled by a tab widget whose shown page holds a label over a large
 * widget, and a corner button; `steady` picks the tab widget under test, else a plain one.
 */
struct Window
{
    QWidget window;
    QTabWidget *tabs;
    CountingLabel *label = nullptr;
    PaintCounter *rest = nullptr;
    QPushButton *corner = nullptr;

    explicit Window(bool steady)
        : tabs(steady ? new SteadyTabWidget(&window) : new QTabWidget(&window))
    {
        auto *outer = new QVBoxLayout(&window);
        outer->addWidget(tabs);
        auto *page = new QWidget;
        auto *layout = new QVBoxLayout(page);
        label = new CountingLabel(QStringLiteral("12.5 g"), page);
        rest = new PaintCounter(page);
        layout->addWidget(label);
        layout->addWidget(rest, 1);
        tabs->addTab(page, QStringLiteral("Recipes"));
        tabs->addTab(new QWidget, QStringLiteral("Inventory"));
        corner = new QPushButton(QStringLiteral("?"), tabs);
        tabs->setCornerWidget(corner, Qt::TopRightCorner);
        window.resize(640, 480);
        window.show();
    }

    bool settled()
    {
        if (!QTest::qWaitForWindowExposed(&window))
            return false;
        QTest::qWait(50);
        return true;
    }

    QWidget *stack() const { return tabs->findChild<QStackedWidget *>(QString(), Qt::FindDirectChildrenOnly); }
};

/** The size QTabBar gives a tab as it stands now, to draw it (protected there). */
struct TabSizes : QTabBar
{
    using QTabBar::tabSizeHint;
};

QSize drawnSize(const QTabBar *bar, int index)
{
    return (bar->*&TabSizes::tabSizeHint)(index);
}

} // namespace

class TestSteadyTabWidget : public QObject
{
    Q_OBJECT
private slots:
    void changedLabelRepaintsAlone_data();
    void changedLabelRepaintsAlone();
    void movingChangesArrangeAsAPlainTabWidget_data();
    void movingChangesArrangeAsAPlainTabWidget();
    void aSwitchLeavesOnlyTheShownPageAwake();
    void theTabsStandAsTheyAreDrawn();
};

void TestSteadyTabWidget::changedLabelRepaintsAlone_data()
{
    QTest::addColumn<bool>("steady");
    QTest::addColumn<bool>("restRepainted");
    // The plain tab widget shows the fault the fixture provokes: the whole page repaints.
    QTest::addRow("plain tab widget") << false << true;
    QTest::addRow("steady tab widget") << true << false;
}

void TestSteadyTabWidget::changedLabelRepaintsAlone()
{
    QFETCH(bool, steady);
    QFETCH(bool, restRepainted);
    Window shown(steady);
    QVERIFY(shown.settled());
    shown.label->paints = 0;
    shown.rest->paints = 0;

    // A longer text changes the label's size hint, so a layout request goes up to the tab widget.
    shown.label->setText(QStringLiteral("1,250.0 g of a much longer amount text"));
    QTRY_VERIFY(shown.label->paints > 0);
    QTest::qWait(50);
    QCOMPARE(shown.rest->paints > 0, restRepainted);
    QCOMPARE(shown.label->text(), QStringLiteral("1,250.0 g of a much longer amount text"));
}

void TestSteadyTabWidget::movingChangesArrangeAsAPlainTabWidget_data()
{
    QTest::addColumn<int>("change");
    QTest::addRow("longer tab title") << 0;
    QTest::addRow("wider corner button") << 1;
    QTest::addRow("taller page minimum") << 2;
}

void TestSteadyTabWidget::movingChangesArrangeAsAPlainTabWidget()
{
    QFETCH(int, change);
    Window plain(false);
    Window steady(true);
    QVERIFY(plain.settled());
    QVERIFY(steady.settled());
    const QRect barBefore = steady.tabs->tabBar()->geometry();
    const QRect cornerBefore = steady.corner->geometry();
    const int minimumBefore = steady.window.minimumSizeHint().height();

    for (Window *window : {&plain, &steady}) {
        switch (change) {
        case 0:
            window->tabs->setTabText(0, QStringLiteral("Recipes and their versions"));
            break;
        case 1:
            window->corner->setText(QStringLiteral("Help on this page"));
            break;
        default:
            window->rest->setMinimumHeight(700);
            break;
        }
    }
    QTest::qWait(100);

    QCOMPARE(steady.tabs->tabBar()->geometry(), plain.tabs->tabBar()->geometry());
    QCOMPARE(steady.stack()->geometry(), plain.stack()->geometry());
    QCOMPARE(steady.corner->geometry(), plain.corner->geometry());
    QCOMPARE(steady.window.minimumSizeHint(), plain.window.minimumSizeHint());
    // Each change moves something, so the comparison is not between two untouched widgets.
    switch (change) {
    case 0:
        QVERIFY(steady.tabs->tabBar()->geometry() != barBefore);
        break;
    case 1:
        QVERIFY(steady.corner->geometry() != cornerBefore);
        break;
    default:
        QVERIFY(steady.window.minimumSizeHint().height() > minimumBefore);
        break;
    }
}

namespace {

/** Whether the widget and every widget inside it have their updates on. */
bool awake(const QWidget *widget)
{
    if (!widget->updatesEnabled())
        return false;
    const auto inside = widget->findChildren<QWidget *>();
    return std::all_of(inside.cbegin(), inside.cend(), [](const QWidget *child) { return child->updatesEnabled(); });
}

bool asleep(const QWidget *widget)
{
    if (widget->updatesEnabled())
        return false;
    const auto inside = widget->findChildren<QWidget *>();
    return std::none_of(inside.cbegin(), inside.cend(), [](const QWidget *child) { return child->updatesEnabled(); });
}

} // namespace

void TestSteadyTabWidget::aSwitchLeavesOnlyTheShownPageAwake()
{
    Window shown(true);
    auto *third = new QWidget;
    auto *thirdLayout = new QVBoxLayout(third);
    auto *thirdContent = new PaintCounter(third);
    thirdLayout->addWidget(thirdContent);
    shown.tabs->addTab(third, QStringLiteral("Batches"));
    QVERIFY(shown.settled());
    const auto checkOnlyShownAwake = [&shown](const char *when) {
        for (int index = 0; index < shown.tabs->count(); ++index) {
            QWidget *page = shown.tabs->widget(index);
            const bool current = index == shown.tabs->currentIndex();
            QVERIFY2(current ? awake(page) : asleep(page),
                     qPrintable(QStringLiteral("%1: page %2 (%3)").arg(QLatin1String(when)).arg(index).arg(current ? "shown" : "hidden")));
        }
    };
    checkOnlyShownAwake("first show");

    shown.tabs->setCurrentIndex(2);
    QTRY_VERIFY(thirdContent->paints > 0);
    checkOnlyShownAwake("switched to a page not shown before");
    shown.tabs->setCurrentIndex(0);
    checkOnlyShownAwake("switched back");
    // The page shown again paints what changed in it.
    shown.rest->paints = 0;
    shown.rest->update();
    QTRY_VERIFY(shown.rest->paints > 0);

    // A stand-in swapped for its page while it is current, as a page built on its first showing is.
    shown.tabs->setCurrentIndex(1);
    QWidget *standIn = shown.tabs->widget(1);
    auto *built = new QWidget;
    auto *builtLayout = new QVBoxLayout(built);
    auto *builtContent = new PaintCounter(built);
    builtLayout->addWidget(builtContent);
    shown.tabs->insertTab(1, built, QStringLiteral("Inventory"));
    shown.tabs->setCurrentIndex(1);
    shown.tabs->removeTab(2);
    QTRY_VERIFY(builtContent->paints > 0);
    checkOnlyShownAwake("stand-in swapped");
    // Out of the tab widget, the stand-in is left as any hidden widget, its updates on.
    QVERIFY(awake(standIn));
    delete standIn;
}

void TestSteadyTabWidget::theTabsStandAsTheyAreDrawn()
{
    // The main window's rules: the selected title heavier, the focused tab framed in the room
    // every tab keeps for its frame.
    Window shown(true);
    shown.window.setStyleSheet(QStringLiteral(
        "QTabBar::tab { border: 2px solid transparent; padding: 6px 10px; margin: 4px 4px; }"
        "QTabBar::tab:selected { font-weight: 600; }"
        "QTabBar::tab:focus { border: 2px solid palette(highlight); }"));
    for (const char *title : {"Insights", "Compare", "Batches", "Production Log", "Overview", "Settings", "About"})
        shown.tabs->addTab(new QWidget, QString::fromLatin1(title));
    shown.window.resize(shown.tabs->tabBar()->sizeHint().width() + 120, 480);
    QVERIFY(shown.settled());
    QTabBar *bar = shown.tabs->tabBar();
    // The window gives its first focus to the bar once it is shown, its tabs laid out by then.
    QTRY_VERIFY(bar->hasFocus());
    const auto checkLaidOutAsDrawn = [&](const QString &when) {
        // The bar takes its new width from the tab widget in a later turn.
        QTest::qWait(20);
        // The tabs stand in one row as high as the highest.
        int rowHeight = 0;
        for (int index = 0; index < bar->count(); ++index) {
            rowHeight = qMax(rowHeight, drawnSize(bar, index).height());
            QVERIFY2(bar->tabRect(index).width() == drawnSize(bar, index).width(),
                     qPrintable(QStringLiteral("%1: tab %2 stands %3 px wide, drawn %4")
                                    .arg(when)
                                    .arg(index)
                                    .arg(bar->tabRect(index).width())
                                    .arg(drawnSize(bar, index).width())));
        }
        QVERIFY2(bar->tabRect(0).height() == rowHeight,
                 qPrintable(QStringLiteral("%1: the tabs stand %2 px high, drawn %3")
                                .arg(when)
                                .arg(bar->tabRect(0).height())
                                .arg(rowHeight)));
        // The bar is as wide as its tabs: none is scrolled out of view.
        QCOMPARE(bar->tabRect(0).left(), 0);
        QVERIFY2(bar->tabRect(bar->count() - 1).right() < bar->width(), qPrintable(when));
    };
    checkLaidOutAsDrawn(QStringLiteral("first show"));
    const QRect pageAtShow = shown.tabs->currentWidget()->geometry();

    for (const int index : {1, bar->count() - 1, 3, 0}) {
        shown.tabs->setCurrentIndex(index);
        checkLaidOutAsDrawn(QStringLiteral("tab %1 shown").arg(index));
    }
    // Back on the first page, it stands where it first stood.
    QCOMPARE(shown.tabs->currentWidget()->geometry(), pageAtShow);

    // The focus taken by a page's control and given back.
    shown.corner->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(!bar->hasFocus());
    checkLaidOutAsDrawn(QStringLiteral("focus in the corner"));
    bar->setFocus(Qt::BacktabFocusReason);
    QTRY_VERIFY(bar->hasFocus());
    checkLaidOutAsDrawn(QStringLiteral("focus back on the bar"));
}

QTEST_MAIN(TestSteadyTabWidget)
#include "TestSteadyTabWidget.moc"
