/*
 * Puts a pop-up panel through placement, content, fade and closing checks, with animation time
 * stepped by hand instead of waited for. The init() and cleanup() slots run around each test and
 * each data row, so every case starts with a new driver and a new host widget. Tests that need a
 * live panel go through showPanel() or makeAnchor(), then call advanceMs() to move a fade along.
 * Closing is observed from two sides: a signal spy counts the announcement, and a QPointer turns
 * null once the panel is deleted.
 */
#include "ManualAnimationDriver.h"

#include "ui/common/InfoPanel.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QToolButton>
#include <QtTest>

class TestInfoPanel : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_driver.reset(new ManualAnimationDriver(m_clock));
        m_host.reset(new QWidget);
        m_host->resize(200, 100);
    }

    // The order matters. The host goes first, taking its anchor windows with it while the driver
    // still exists; settle() then runs, and the driver goes last. A failed check returns early
    // from its test, so this is also where its leftovers are cleared.
    void cleanup()
    {
        m_host.reset();
        ManualAnimationDriver::settle();
        m_driver.reset();
    }

    void placement_data()
    {
        QTest::addColumn<QRect>("anchor");
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<QPoint>("expected");
        // Anchor 28 x 28; QRect::right() is x + width - 1.
        QTest::addRow("room on the right") << QRect(100, 100, 28, 28) << QSize(300, 200)
                                           << QPoint(127 + 8, 100);
        // On the right the panel would start at 1527 + 8 = 1535 and need 300 px, past the work
        // area's last column, 1599. It opens left at 1500 - 300 - 8 = 1192.
        QTest::addRow("near the right edge opens left") << QRect(1500, 100, 28, 28) << QSize(300, 200)
                                                        << QPoint(1500 - 300 - 8, 100);
        // 900 + 400 runs past the bottom row, 999, so the panel is pushed up to 591 and keeps a
        // gap of 8 below.
        QTest::addRow("too tall for the space below") << QRect(100, 900, 28, 28) << QSize(300, 400)
                                                      << QPoint(135, 999 - 400 - 8);
        // Fitting the bottom edge would give 999 - 1200 - 8 = -209. The top margin of 8 wins, so
        // the start of the panel stays on screen.
        QTest::addRow("taller than the work area") << QRect(100, 300, 28, 28) << QSize(300, 1200)
                                                   << QPoint(135, 8);
        // Both corrections apply together, giving (1212, 691).
        QTest::addRow("right and bottom corner") << QRect(1560, 960, 28, 28) << QSize(340, 300)
                                                 << QPoint(1560 - 340 - 8, 999 - 300 - 8);
    }

    void placement()
    {
        QFETCH(QRect, anchor);
        QFETCH(QSize, panel);
        QFETCH(QPoint, expected);
        QCOMPARE(InfoPanel::placementFor(anchor, panel, QRect(0, 0, 1600, 1000)), expected);
    }

    void placementInsideAnOffsetWorkArea()
    {
        // A second screen or a top task bar: the work area does not start at 0.
        const QRect work(1920, 40, 1280, 984);
        // work.bottom() is 40 + 984 - 1 = 1023, so the expected top is 515. Code that took the
        // area's height for its bottom edge would be 39 px off here.
        QCOMPARE(InfoPanel::placementFor(QRect(1950, 900, 28, 28), QSize(300, 500), work),
                 QPoint(1950 + 27 + 8, work.bottom() - 500 - 8));
        QCOMPARE(InfoPanel::placementFor(QRect(1950, 100, 28, 28), QSize(300, 2000), work),
                 QPoint(1950 + 27 + 8, 40 + 8));
    }

    void contentLabelsInCallOrder()
    {
        auto *panel = new InfoPanel(m_host.get());
        panel->setTitle(QStringLiteral("Inventory"));
        panel->setIntro({QStringLiteral("Track lots"), QStringLiteral("Watch low stock")});
        panel->addSection(QStringLiteral("Lots"), QStringLiteral("Each delivery is a lot."));
        // The comparison leans on findChildren() listing the labels in the order in which the
        // setters created them.
        const QList<QLabel *> labels = panel->findChildren<QLabel *>();
        QStringList names;
        QStringList texts;
        for (const QLabel *label : labels) {
            names << label->objectName();
            texts << label->text();
        }
        QCOMPARE(names, (QStringList{"title", "intro", "intro", "sectionTitle", "sectionText"}));
        // The dashes are not part of the strings given to setIntro(); the panel puts one before
        // each line.
        QCOMPARE(texts, (QStringList{"Inventory", QString::fromUtf8("– Track lots"),
                                     QString::fromUtf8("– Watch low stock"), "Lots",
                                     "Each delivery is a lot."}));
        QCOMPARE(panel->property("role").toString(), QStringLiteral("info-panel"));
        QVERIFY(panel->findChild<QFrame *>(QStringLiteral("card")));
        QVERIFY(labels.at(2)->wordWrap());
        QVERIFY(!labels.at(0)->wordWrap());
        delete panel;
    }

    void showNearOpensLeftAtTheScreenEdge()
    {
        const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
        // The 28 px anchor ends 33 px before the screen edge, which leaves no room for the panel
        // on its right.
        QWidget *anchorWindow = makeAnchor(QPoint(work.right() - 60, work.top() + 100));
        QVERIFY(QTest::qWaitForWindowExposed(anchorWindow));

        auto *panel = new InfoPanel(m_host.get());
        panel->setTitle(QStringLiteral("Recipes"));
        panel->addSection(QStringLiteral("Versions"), QStringLiteral("Locked versions stay as they are."));
        panel->showNear(anchorWindow);
        // No animation time has passed yet, so the fade-in must still be near its start; 200 ms
        // later it must be complete.
        QCOMPARE(panel->windowOpacity() < 0.5, true);
        m_driver->advanceMs(200);
        // The expected place is worked out from where the anchor really is, since a window manager
        // may not honour the position asked for.
        const QPoint anchorTopLeft = anchorWindow->mapToGlobal(QPoint(0, 0));
        QCOMPARE(panel->pos(), QPoint(anchorTopLeft.x() - panel->width() - 8, anchorTopLeft.y()));
        QVERIFY(panel->windowOpacity() > 0.99);
        QVERIFY(panel->isVisible());
    }

    void tallContentScrolls()
    {
        QWidget *anchor = makeAnchor(QPoint(20, 20));
        auto *panel = new InfoPanel(m_host.get());
        panel->setTitle(QStringLiteral("Long"));
        for (int i = 0; i < 40; ++i)
            panel->addSection(QStringLiteral("Section %1").arg(i),
                              QStringLiteral("Some text that explains section %1.").arg(i));
        panel->showNear(anchor);
        m_driver->advanceMs(200);
        QVERIFY2(panel->height() <= InfoPanel::kMaxHeight_px, qPrintable(QString::number(panel->height())));
        auto *scroll = panel->findChild<QScrollArea *>();
        QVERIFY(scroll);
        // A maximum above 0 means that the content is taller than the viewport, so the height
        // limit cuts nothing off for good.
        QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
        QCOMPARE(scroll->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    }

    // The first Escape starts the fade and sets the "closing" property; the second must neither
    // announce again nor restart the fade. Halfway, at 100 ms, the panel still exists, and at 200
    // ms it has announced once and is gone. The spy keeps its count after the sender is deleted.
    void escapeTwiceClosesOnce()
    {
        QPointer<InfoPanel> panel = showPanel();
        QSignalSpy spy(panel.data(), &InfoPanel::aboutToClose);
        QTest::keyClick(panel, Qt::Key_Escape);
        QTest::keyClick(panel, Qt::Key_Escape);
        QVERIFY(panel->property("closing").toBool());
        QCOMPARE(spy.count(), 0);
        m_driver->advanceMs(100);
        QVERIFY(panel);
        m_driver->advanceMs(100);
        QCOMPARE(spy.count(), 1);
        QVERIFY2(!panel, "the panel deletes itself when its fade has ended");
    }

    void focusLossStartsClosing()
    {
        QPointer<InfoPanel> panel = showPanel();
        QSignalSpy spy(panel.data(), &InfoPanel::aboutToClose);
        // The event is sent straight to the panel, so the test does not depend on how the platform
        // hands out focus.
        QFocusEvent out(QEvent::FocusOut, Qt::PopupFocusReason);
        QCoreApplication::sendEvent(panel, &out);
        m_driver->advanceMs(200);
        QCOMPARE(spy.count(), 1);
        QVERIFY(!panel);
    }

    void directCloseStillAnnouncesOnce()
    {
        QPointer<InfoPanel> panel = showPanel();
        QSignalSpy spy(panel.data(), &InfoPanel::aboutToClose);
        // No animation time is advanced: a direct close() must announce and delete without waiting
        // for a fade.
        panel->close();
        ManualAnimationDriver::settle();
        QCOMPARE(spy.count(), 1);
        QVERIFY(!panel);
    }

    void otherKeysPassThrough()
    {
        QPointer<InfoPanel> panel = showPanel();
        QTest::keyClick(panel, Qt::Key_A);
        // 300 ms is longer than the 200 ms in which the other tests see a panel close, so a fade
        // started by mistake would show up here.
        m_driver->advanceMs(300);
        QVERIFY(panel);
        QVERIFY(!panel->property("closing").toBool());
        delete panel;
    }

private:
    // Qt::Window makes the button a top-level window although it has a parent, so move() takes
    // global coordinates while the host still owns it. The flags are set before show() because
    // changing them hides a widget.
    QWidget *makeAnchor(const QPoint &globalPos)
    {
        auto *anchor = new QToolButton(m_host.get());
        anchor->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        anchor->setFixedSize(28, 28);
        anchor->move(globalPos);
        anchor->show();
        return anchor;
    }

    // Returns a panel whose fade-in has ended. Callers that let it close hold the result in a
    // QPointer, because a raw pointer would dangle after the panel deletes itself.
    InfoPanel *showPanel()
    {
        QWidget *anchor = makeAnchor(QPoint(40, 40));
        auto *panel = new InfoPanel(m_host.get());
        panel->setTitle(QStringLiteral("Title"));
        panel->showNear(anchor);
        m_driver->advanceMs(200);
        return panel;
    }

    // Members are destroyed in reverse order, so the clock outlives the driver that was built on
    // it.
    ManualClock m_clock;
    std::unique_ptr<ManualAnimationDriver> m_driver;
    std::unique_ptr<QWidget> m_host;
};

QTEST_MAIN(TestInfoPanel)
#include "TestInfoPanel.moc"
