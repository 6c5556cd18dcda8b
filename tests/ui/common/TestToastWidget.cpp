/*
 * Checks how toasts look, where they are placed, how they fade and stack, and when they are
 * deleted. A fresh 600 x 400 main window and a hand-moved animation clock are made for every test,
 * so fades and slides move on by chosen steps of advanceMs() instead of by waiting. A toast's
 * lifetime is a QTimer, which runs on the event loop and not on animation time, so expire() ends
 * it by hand. The list openToasts() is shared by all tests, and cleanup() checks that it is empty
 * before the next one starts.
 */
#include "ManualAnimationDriver.h"

#include "ui/common/ToastWidget.h"

#include <QDialog>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QtTest>

namespace {

QTimer *lifeTimer(ToastWidget *toast)
{
    // Direct children only, so a timer deeper inside the toast is not taken for its lifetime. With
    // none or more than one the answer is null, and the callers' QVERIFY fails rather than testing
    // a wrong timer.
    const QList<QTimer *> timers = toast->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
    return timers.size() == 1 ? timers.first() : nullptr;
}

} // namespace

class TestToastWidget : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Made before the window, and so before any toast of the test can start an animation.
        m_driver.reset(new ManualAnimationDriver(m_clock));
        m_window.reset(new QMainWindow);
        m_window->setCentralWidget(new QWidget);
        m_window->resize(600, 400);
        m_window->move(100, 50);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        // Order matters: the toasts made by showFixed() are children of the window and are deleted
        // with it, which must take them off the shared list before that list is checked. The
        // driver goes last, when no toast is left to animate.
        m_window.reset();
        ManualAnimationDriver::settle();
        QVERIFY(ToastWidget::openToasts().isEmpty());
        m_driver.reset();
    }

    void typeTable_data()
    {
        // An int rather than the enum, so that the rows can also hold 4 and -1, which lie just
        // outside the four types. For those all three lookups must give an empty string.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("glyph");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("key");
        QTest::addRow("success") << 0 << QString::fromUtf8("✓") << "#2ecc71" << "success";
        QTest::addRow("warning") << 1 << QString::fromUtf8("⚠") << "#f39c12" << "warning";
        QTest::addRow("error") << 2 << QString::fromUtf8("✖") << "#e74c3c" << "error";
        QTest::addRow("info") << 3 << QString::fromUtf8("ℹ") << "#3498db" << "info";
        QTest::addRow("out of range") << 4 << "" << "" << "";
        QTest::addRow("negative") << -1 << "" << "" << "";
    }

    void typeTable()
    {
        QFETCH(int, type);
        QFETCH(QString, glyph);
        QFETCH(QString, colour);
        QFETCH(QString, key);
        QCOMPARE(ToastWidget::glyphFor(type), glyph);
        QCOMPARE(ToastWidget::glyphColourFor(type), colour);
        QCOMPARE(ToastWidget::typeKeyFor(type), key);

        // Made without a parent and never shown: the card, flags and opacity must be set by the
        // constructor alone, for a type out of range too. The opacity of 0 is where the later fade
        // in begins.
        ToastWidget toast(QStringLiteral("Saved"), static_cast<ToastWidget::Type>(type));
        QWidget *card = toast.findChild<QWidget *>(QStringLiteral("toastCard"));
        QVERIFY(card);
        QCOMPARE(card->property("toastType").toString(), key);
        QVERIFY(toast.isHidden());
        QCOMPARE(toast.windowOpacity(), 0.0);
        QVERIFY(toast.windowFlags().testFlag(Qt::ToolTip));
        // Together with the tool tip window flag this lets a toast appear without taking
        // activation from the window the user works in.
        QVERIFY(toast.testAttribute(Qt::WA_ShowWithoutActivating));
    }

    void slotFor_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QList<QSize>>("open");
        QTest::addColumn<QList<QRect>>("buttons");
        QTest::addColumn<QPoint>("expected");
        // The anchor ends at (1000, 800); its right edge keeps 24 px, toasts 12 px between them.
        QTest::addRow("first") << QSize(300, 40) << QList<QSize>{} << QList<QRect>{} << QPoint(1000 - 300 - 24, 736);
        // The toast already open takes 40 + 12 = 52 px above the margin of 24, so this one's top
        // is at 800 - 56 - 76 = 668. Its own width sets x, since toasts line up at their right
        // edges.
        QTest::addRow("above one of 40") << QSize(280, 56) << QList<QSize>{{300, 40}} << QList<QRect>{}
                                         << QPoint(1000 - 280 - 24, 668);
        QTest::addRow("above two") << QSize(300, 40) << QList<QSize>{{300, 40}, {300, 56}} << QList<QRect>{}
                                   << QPoint(676, 800 - 40 - (24 + 52 + 68));
        // An Export button of 30 px at the bottom right, its top at 750: the toast rests 12 px above it.
        const QRect exportButton(880, 750, 100, 30);
        QTest::addRow("over a button") << QSize(300, 40) << QList<QSize>{} << QList<QRect>{exportButton}
                                       << QPoint(676, 750 - 12 - 40);
        QTest::addRow("above one lifted over a button")
            << QSize(300, 40) << QList<QSize>{{300, 40}} << QList<QRect>{exportButton}
            << QPoint(676, 750 - 12 - 40 - 12 - 40);
        // A second button just above the first place the lift finds: lifted over that one too.
        QTest::addRow("over two buttons") << QSize(300, 40) << QList<QSize>{}
                                          << QList<QRect>{exportButton, QRect(700, 690, 80, 20)}
                                          << QPoint(676, 690 - 12 - 40);
        // The button shares the toast's height range, but ends at x 179 while the toast starts at
        // 676. Only a button that really overlaps may lift it.
        QTest::addRow("button beside it") << QSize(300, 40) << QList<QSize>{} << QList<QRect>{QRect(100, 740, 80, 30)}
                                          << QPoint(676, 736);
        // A column of buttons up to the anchor's top leaves no place clear: the toast keeps its corner.
        QTest::addRow("no place clear") << QSize(300, 40) << QList<QSize>{} << QList<QRect>{QRect(900, 0, 60, 800)}
                                        << QPoint(676, 736);
    }

    void slotFor()
    {
        QFETCH(QSize, size);
        QFETCH(QList<QSize>, open);
        QFETCH(QList<QRect>, buttons);
        QFETCH(QPoint, expected);
        // A QRect built from two points includes its second point, so right() is exactly 1000 and
        // bottom() 800. A rectangle of width 1000 and height 800 would end at 999 and 799 and
        // shift every expected position by one pixel.
        QCOMPARE(ToastWidget::slotFor(QRect(QPoint(0, 0), QPoint(1000, 800)), size, open, buttons), expected);
    }

    void stackedToastsRestAtTheirSlots()
    {
        QWidget *anchor = m_window->centralWidget();
        const QPoint bottomRight = anchor->mapToGlobal(anchor->rect().bottomRight());

        auto *first = showFixed(anchor, QSize(300, 40));
        // The slot's top is 40 + 24 = 64 px above the anchor's bottom; the start is 20 px lower,
        // at 44 px.
        const QRect start(QPoint(bottomRight.x() - 300 - 24, bottomRight.y() - 40 - 24 + 20), QSize(300, 40));
        QVERIFY(first->isVisible());
        // Starts inside its start rectangle, 20 px below the slot (the settle
        // animation shrinks it about that rectangle's centre).
        QVERIFY(start.contains(first->geometry().topLeft()));
        QVERIFY(first->y() > start.y() - 20);
        // Part of the way in, the opacity must be strictly between its ends, which a toast that
        // simply jumps to full would fail. After 300 ms more, 420 in all, it must be at rest.
        m_driver->advanceMs(120);
        QVERIFY(first->windowOpacity() > 0.0 && first->windowOpacity() < 1.0);
        m_driver->advanceMs(300);
        QCOMPARE(first->pos(), QPoint(bottomRight.x() - 324, bottomRight.y() - 64));
        QCOMPARE(first->size(), QSize(300, 40));
        QVERIFY(first->windowOpacity() > 0.99);

        auto *second = showFixed(anchor, QSize(280, 56));
        m_driver->advanceMs(400);
        // The first toast's 40 px, the gap of 12 and the margin of 24 make 76, so the second's top
        // is 56 + 76 = 132 px above the bottom. The list keeps the order of opening.
        QCOMPARE(second->pos(), QPoint(bottomRight.x() - 304, bottomRight.y() - 56 - (24 + 40 + 12)));
        QCOMPARE(ToastWidget::openToasts(), (QList<ToastWidget *>{first, second}));
    }

    void lifeTimeEndsWithFadeAndDeletion()
    {
        QPointer<ToastWidget> toast = showFixed(m_window->centralWidget(), QSize(300, 40));
        m_driver->advanceMs(400);
        QTimer *timer = lifeTimer(toast);
        QVERIFY(timer);
        QVERIFY(timer->isSingleShot());
        QVERIFY(timer->isActive());
        QCOMPARE(timer->interval(), 3000);

        expire(toast);
        // Halfway through the fade the toast is still alive and still listed, so it keeps its
        // place in the stack. The next step brings the total to 250 ms, past the 200 ms fade.
        m_driver->advanceMs(100);
        QVERIFY(toast);
        QVERIFY(toast->windowOpacity() < 0.6);
        QVERIFY(ToastWidget::openToasts().contains(toast.data()));
        m_driver->advanceMs(150);
        QVERIFY2(!toast, "the toast must be deleted once its 200 ms fade has ended");
        QVERIFY(ToastWidget::openToasts().isEmpty());
    }

    void closingToastLetsLaterOnesSlideDown()
    {
        QWidget *anchor = m_window->centralWidget();
        auto *a = showFixed(anchor, QSize(300, 40));
        m_driver->advanceMs(400);
        auto *b = showFixed(anchor, QSize(300, 50));
        m_driver->advanceMs(400);
        auto *c = showFixed(anchor, QSize(300, 60));
        m_driver->advanceMs(400);
        const QPoint bBefore = b->pos();
        const QPoint cBefore = c->pos();

        expire(a);
        // The first step carries a past the end of its 200 ms fade; the second gives the slide of
        // b and c time of its own. Both drop by the 40 px of a and its gap of 12, whatever their
        // own heights are.
        m_driver->advanceMs(250);
        m_driver->advanceMs(250);
        QCOMPARE(b->pos(), bBefore + QPoint(0, 40 + 12));
        QCOMPARE(c->pos(), cBefore + QPoint(0, 40 + 12));

        const QPoint bAfter = b->pos();
        // c is the topmost toast, so nothing rests on it and b must stay where it is.
        expire(c);
        m_driver->advanceMs(500);
        QCOMPARE(b->pos(), bAfter);
        QCOMPARE(ToastWidget::openToasts(), QList<ToastWidget *>{b});
    }

    void toastNeverShownMovesNothing()
    {
        auto *shown = showFixed(m_window->centralWidget(), QSize(300, 40));
        m_driver->advanceMs(400);
        const QPoint before = shown->pos();

        QPointer<ToastWidget> hidden = new ToastWidget(QStringLiteral("x"), ToastWidget::Info, m_window.get());
        // Without an anchor the toast stays hidden and off the list, yet it has its lifetime
        // timer, so it is still deleted in the end and does not leak.
        hidden->showAt(nullptr);
        QVERIFY(hidden->isHidden());
        QCOMPARE(ToastWidget::openToasts().size(), 1);
        expire(hidden);
        m_driver->advanceMs(500);
        QVERIFY(!hidden);
        QCOMPARE(shown->pos(), before);
    }

    void showToastNeedsAMainWindow()
    {
        // The dialog's parent is the main window, but that does not count: a label inside the
        // dialog gets no toast, neither on the window nor on the dialog.
        QDialog dialog(m_window.get());
        auto *inside = new QLabel(&dialog);
        showToast(inside, QStringLiteral("Not shown"), ToastWidget::Error);
        showToast(nullptr, QStringLiteral("Not shown"), ToastWidget::Error);
        QVERIFY(ToastWidget::openToasts().isEmpty());
        QVERIFY(dialog.findChildren<ToastWidget *>().isEmpty());

        auto *deep = new QLabel(m_window->centralWidget());
        showToast(deep, QStringLiteral("Recipe saved."), ToastWidget::Success);
        QCOMPARE(ToastWidget::openToasts().size(), 1);
        ToastWidget *toast = ToastWidget::openToasts().first();
        // The toast belongs to the window and not to the label that asked for it, so it does not
        // go away with that label.
        QCOMPARE(toast->parentWidget(), m_window.get());
        QVERIFY(toast->isVisible());
        const QList<QLabel *> labels = toast->findChildren<QLabel *>();
        QVERIFY(std::any_of(labels.begin(), labels.end(),
                            [](QLabel *l) { return l->text() == QLatin1String("Recipe saved."); }));
    }

private:
    ToastWidget *showFixed(QWidget *anchor, const QSize &size)
    {
        auto *toast = new ToastWidget(QStringLiteral("Message"), ToastWidget::Success, m_window.get());
        // Fixed before showAt(), because the slot is worked out from the size. It also keeps the
        // expected positions free of the font and style in use. The window owns the toast, so
        // callers that outlive it hold a QPointer.
        toast->setFixedSize(size);
        toast->showAt(anchor);
        return toast;
    }

    static void expire(ToastWidget *toast)
    {
        QTimer *timer = lifeTimer(toast);
        QVERIFY(timer);
        // Stopped first, so the timer cannot fire a second time by itself; then its signal is sent
        // by hand, which runs the same path as a real expiry without the wait of 3 seconds.
        timer->stop();
        QVERIFY(QMetaObject::invokeMethod(timer, "timeout"));
    }

    // Declared before the driver that is built on it, so it is destroyed after the driver.
    ManualClock m_clock;
    std::unique_ptr<ManualAnimationDriver> m_driver;
    std::unique_ptr<QMainWindow> m_window;
};

QTEST_MAIN(TestToastWidget)
#include "TestToastWidget.moc"
