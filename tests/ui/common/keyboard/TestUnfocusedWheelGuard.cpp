#include "ui/common/keyboard/UnfocusedWheelGuard.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QtTest>

#include <functional>

/**
 * A tall column in a scroll area, the way the recipe editor's left column is
 * built: a line edit to hold the focus elsewhere, then a spin box, a combo
 * box and a slider, each with room above and below so the column can scroll.
 */
class TestUnfocusedWheelGuard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void wheelOverAControl_data();
    void wheelOverAControl();
    void wheelNoLongerFocusesAControl();
};

void TestUnfocusedWheelGuard::initTestCase()
{
    UnfocusedWheelGuard::install(*static_cast<QApplication *>(QCoreApplication::instance()));
    // A second start-up call must not stack a second filter.
    UnfocusedWheelGuard::install(*static_cast<QApplication *>(QCoreApplication::instance()));
    QCOMPARE(QCoreApplication::instance()->findChildren<UnfocusedWheelGuard *>().size(), 1);
}

void TestUnfocusedWheelGuard::wheelOverAControl_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("focused");

    // Focused or not, the column scrolls: a focus left from an earlier click must not turn scrolling into an edit.
    for (const char *control : {"spin box", "combo box", "slider"}) {
        QTest::addRow("unfocused %s: the column scrolls, the value stays", control) << control << false;
        QTest::addRow("focused %s: the column scrolls, the value stays", control) << control << true;
    }
}

void TestUnfocusedWheelGuard::wheelOverAControl()
{
    QFETCH(QString, control);
    QFETCH(bool, focused);

    QScrollArea area;
    area.resize(300, 200);
    auto *column = new QWidget;
    auto *box = new QVBoxLayout(column);
    auto *other = new QLineEdit;
    box->addWidget(other);
    box->addSpacing(400);
    auto *spin = new QDoubleSpinBox;
    spin->setRange(0.0, 1000.0);
    spin->setValue(480.0);
    auto *combo = new QComboBox;
    combo->addItems({QStringLiteral("None"), QStringLiteral("Fresh eggs"), QStringLiteral("Whole egg powder")});
    combo->setCurrentIndex(1);
    auto *slider = new QSlider(Qt::Horizontal);
    slider->setRange(40, 80);
    slider->setValue(60);
    for (QWidget *widget : std::initializer_list<QWidget *>{spin, combo, slider})
        box->addWidget(widget);
    box->addSpacing(400);
    area.setWidget(column);
    area.setWidgetResizable(true);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));

    QWidget *target = control == QLatin1String("spin box") ? static_cast<QWidget *>(spin)
                      : control == QLatin1String("combo box") ? static_cast<QWidget *>(combo)
                                                              : static_cast<QWidget *>(slider);
    const std::function<double()> value = [&] {
        return target == spin ? spin->value() : target == combo ? double(combo->currentIndex()) : slider->value();
    };
    area.ensureWidgetVisible(target);
    QApplication::processEvents();
    area.activateWindow();
    (focused ? target : other)->setFocus(Qt::OtherFocusReason);
    QTRY_VERIFY((focused ? target : other)->hasFocus());

    QScrollBar *bar = area.verticalScrollBar();
    QVERIFY2(bar->maximum() > 0, "the column must be able to scroll");
    // The scroll bar is no value control: it must take the wheel the scroll area hands it.
    QVERIFY(!UnfocusedWheelGuard::guards(bar));
    const double valueBefore = value();
    const int scrollBefore = bar->value();
    const QPoint delta = scrollBefore < bar->maximum() ? QPoint(0, -120) : QPoint(0, 120);
    const QPointF at = QRectF(target->rect()).center();
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), delta, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(target, &wheel);
    QApplication::processEvents();

    const QString seen = QStringLiteral("value %1 -> %2, column %3 -> %4")
                             .arg(valueBefore)
                             .arg(value())
                             .arg(scrollBefore)
                             .arg(bar->value());
    QVERIFY2(value() == valueBefore, qPrintable(seen));
    QVERIFY2(bar->value() != scrollBefore, qPrintable(seen));
}

void TestUnfocusedWheelGuard::wheelNoLongerFocusesAControl()
{
    // Spin and combo boxes take the focus from a wheel by default; then the next turn edits them.
    QWidget window;
    auto *box = new QVBoxLayout(&window);
    auto *spin = new QDoubleSpinBox;
    auto *combo = new QComboBox;
    auto *edit = new QLineEdit;
    box->addWidget(spin);
    box->addWidget(combo);
    box->addWidget(edit);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(spin->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(combo->focusPolicy(), Qt::StrongFocus);
    // A policy without the wheel is the program's own choice and stays.
    auto *late = new QComboBox;
    late->setFocusPolicy(Qt::ClickFocus);
    box->addWidget(late);
    QApplication::processEvents();
    QCOMPARE(late->focusPolicy(), Qt::ClickFocus);
}

QTEST_MAIN(TestUnfocusedWheelGuard)
#include "TestUnfocusedWheelGuard.moc"
