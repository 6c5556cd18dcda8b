/*
 * Sends a wheel event straight to a guarded combo box and checks whether its current item moves.
 * The two data rows differ only in which widget holds the focus, the combo or a line edit beside
 * it, so one test body covers both the blocked and the allowed case.
 */
#include "compare/ui/ComboWheelGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

class TestComboWheelGuard : public QObject
{
    Q_OBJECT

private slots:
    void wheel_data();
    void wheel();
};

void TestComboWheelGuard::wheel_data()
{
    QTest::addColumn<bool>("focused");
    QTest::addColumn<int>("index");
    QTest::addRow("unfocused combo keeps its item") << false << 0;
    QTest::addRow("focused combo still scrolls its items") << true << 1;
}

void TestComboWheelGuard::wheel()
{
    QFETCH(bool, focused);
    QFETCH(int, index);
    QWidget window;
    auto *combo = new QComboBox(&window);
    combo->addItems({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")});
    auto *other = new QLineEdit(&window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(other);
    layout->addWidget(combo);
    ComboWheelGuard guard;
    guard.guardCombosIn(&window);
    // StrongFocus takes focus by Tab and click but not by wheel, so turning the wheel over the
    // combo cannot itself give it the focus.
    QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.activateWindow();
    QWidget *target = focused ? static_cast<QWidget *>(combo) : static_cast<QWidget *>(other);
    target->setFocus();
    // Focus arrives asynchronously once the window is active, hence the retrying check; the event
    // must not be sent earlier.
    QTRY_VERIFY(target->hasFocus());
    const QPointF at = QRectF(combo->rect()).center();
    // An angle delta of -120 is one wheel notch downwards, which takes a combo that reacts from
    // item 0 to item 1.
    QWheelEvent event(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(combo, &event);
    QCOMPARE(combo->currentIndex(), index);
}

QTEST_MAIN(TestComboWheelGuard)
#include "TestComboWheelGuard.moc"
