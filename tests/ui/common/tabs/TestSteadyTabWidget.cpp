#include "ui/common/tabs/SteadyTabWidget.h"

#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <QtTest>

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

QTEST_MAIN(TestSteadyTabWidget)
#include "TestSteadyTabWidget.moc"
