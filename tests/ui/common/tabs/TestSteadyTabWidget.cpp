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

QTEST_MAIN(TestSteadyTabWidget)
#include "TestSteadyTabWidget.moc"
