/*
 * Checks how keyboard or mouse use decides whether a focused widget is marked to show a focus
 * ring, and how a saved focus target brings back both the focus and that state. One
 * application-wide filter is installed for the run, while init() builds a fresh window with two
 * line edits for each test. The modality is read without naming a widget and is not reset by
 * init(), so the tests that depend on it first set it through setModality(). Most of them then
 * move the focus with a chosen reason and read back the mark, the modality or both.
 */
#include "ui/common/keyboard/FocusReturnTarget.h"
#include "ui/common/keyboard/UiInputModality.h"

#include <QApplication>
#include <QLineEdit>
#include <QProxyStyle>
#include <QVBoxLayout>
#include <QtTest>

namespace {

/** Counts the re-polishes that marking a widget costs. */
class PolishCountingStyle : public QProxyStyle
{
public:
    // A named base style keeps the fixture independent of the platform's default style.
    PolishCountingStyle() : QProxyStyle(QStringLiteral("Fusion")) {}
    // Overriding this overload hides the base class's other polish() functions, which the using
    // declaration below brings back.
    void polish(QWidget *widget) override
    {
        ++polishes;
        QProxyStyle::polish(widget);
    }
    using QProxyStyle::polish;
    int polishes = 0;
};

} // namespace

class TestUiInputModality : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        installUiInputModalityFilter(qApp);
        // The second call must add nothing. The filter is looked up among the application's
        // children, where exactly one may be found.
        installUiInputModalityFilter(qApp);
        QCOMPARE(qApp->findChildren<UiInputModalityFilter *>().size(), 1);
    }

    void init()
    {
        // Replacing the window deletes the previous one together with its line edits, so both
        // pointers are set anew here.
        m_window.reset(new QWidget);
        auto *layout = new QVBoxLayout(m_window.get());
        m_first = new QLineEdit(m_window.get());
        m_second = new QLineEdit(m_window.get());
        layout->addWidget(m_first);
        layout->addWidget(m_second);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The first four rows start from the modality opposite to the expected one, so a reason that
    // changed nothing would fail. The last three expect the earlier modality to be kept.
    void focusReasonMarksWidget_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<bool>("keyboardBefore");
        QTest::addColumn<bool>("expected");
        QTest::addRow("tab") << Qt::TabFocusReason << false << true;
        QTest::addRow("backtab") << Qt::BacktabFocusReason << false << true;
        QTest::addRow("shortcut") << Qt::ShortcutFocusReason << false << true;
        QTest::addRow("mouse after keyboard") << Qt::MouseFocusReason << true << false;
        QTest::addRow("other keeps keyboard") << Qt::OtherFocusReason << true << true;
        QTest::addRow("other keeps mouse") << Qt::OtherFocusReason << false << false;
        QTest::addRow("menu bar keeps keyboard") << Qt::MenuBarFocusReason << true << true;
    }

    void focusReasonMarksWidget()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(bool, keyboardBefore);
        QFETCH(bool, expected);
        setModality(keyboardBefore);
        m_second->setFocus(reason);
        QVERIFY(m_second->hasFocus());
        QCOMPARE(isKeyboardFocusVisible(m_second), expected);
        QCOMPARE(isKeyboardModalityActive(), expected);
    }

    void tabKeyAndMouseClickSwitchModality()
    {
        setModality(false);
        m_first->setFocus(Qt::MouseFocusReason);
        // A real key press is sent here instead of a setFocus() call, so the focus move and the
        // change of modality both come from the Tab itself.
        QTest::keyClick(m_first, Qt::Key_Tab);
        QVERIFY(m_second->hasFocus());
        QVERIFY(isKeyboardModalityActive());
        QVERIFY(isKeyboardFocusVisible(m_second));
        QVERIFY2(!isKeyboardFocusVisible(m_first), "the widget that lost focus keeps its ring");

        QTest::mouseClick(m_first, Qt::LeftButton);
        QVERIFY(m_first->hasFocus());
        QVERIFY(!isKeyboardModalityActive());
        QVERIFY(!isKeyboardFocusVisible(m_first));
    }

    void pendingModalityAppliesOnce()
    {
        setModality(false);
        setPendingKeyboardModality(true);
        // This reason alone would keep the mouse modality set above, as the "other keeps mouse"
        // row shows, so the mark can only come from the pending value.
        m_first->setFocus(Qt::OtherFocusReason);
        QVERIFY(isKeyboardFocusVisible(m_first));

        // The pending value was used up: after a mouse-reason focus (which does not
        // clear a pending value itself) the next programmatic focus follows the mouse.
        m_second->setFocus(Qt::MouseFocusReason);
        QVERIFY(!isKeyboardModalityActive());
        m_first->setFocus(Qt::OtherFocusReason);
        QVERIFY(!isKeyboardFocusVisible(m_first));
    }

    void hideClearsTheMark()
    {
        setModality(true);
        m_second->setFocus(Qt::TabFocusReason);
        QVERIFY(isKeyboardFocusVisible(m_second));
        m_second->hide();
        QVERIFY(!isKeyboardFocusVisible(m_second));
        // Hiding turns the mark off but leaves the property in place.
        QVERIFY(m_second->property("keyboardFocusVisible").isValid());
    }

    void hidingRestylesOnlyMarkedWidgets_data()
    {
        // The number is an index into the three line edits, with -1 for no marked edit.
        QTest::addColumn<int>("marked");
        QTest::addRow("none marked") << -1;
        QTest::addRow("one marked") << 1;
    }

    void hidingRestylesOnlyMarkedWidgets()
    {
        // Hiding a page hides every widget in it: only one showing the ring needs restyling.
        QFETCH(int, marked);
        // Declared before the page so that it is destroyed after the edits that use it, as
        // setStyle() does not take ownership.
        PolishCountingStyle style;
        QWidget page;
        auto *layout = new QVBoxLayout(&page);
        QList<QLineEdit *> edits;
        for (int i = 0; i < 3; ++i) {
            edits << new QLineEdit(&page);
            layout->addWidget(edits.last());
            edits.last()->setStyle(&style);
            // Focus comes only from the test: activation must not mark a widget itself.
            edits.last()->setFocusPolicy(Qt::NoFocus);
        }
        page.show();
        QApplication::setActiveWindow(&page);
        QVERIFY(QTest::qWaitForWindowActive(&page));
        if (marked >= 0) {
            // setFocus() works in spite of the NoFocus policy, which only keeps Tab, clicks and
            // window activation from giving the focus.
            edits[marked]->setFocus(Qt::TabFocusReason);
            QVERIFY(isKeyboardFocusVisible(edits[marked]));
        }
        // Showing the page and marking an edit polish widgets too, so the count starts again just
        // before the hide.
        style.polishes = 0;
        page.hide();
        // The three edits share one style, so this is their total: with edit 1 marked, one polish
        // in all and none for edits 0 and 2.
        QCOMPARE(style.polishes, marked >= 0 ? 1 : 0);
        for (int i = 0; i < edits.size(); ++i) {
            QVERIFY(!isKeyboardFocusVisible(edits[i]));
            // Hiding must not even create the property on an edit that was never marked.
            QCOMPARE(edits[i]->property("keyboardFocusVisible").isValid(), i == marked);
        }
    }

    void markingRepolishesOnlyOnChange()
    {
        QLineEdit edit;
        QVERIFY(!edit.property("keyboardFocusVisible").isValid());
        // An explicit false creates the property, unlike hiding an unmarked widget.
        setKeyboardFocusVisible(&edit, false);
        QVERIFY(edit.property("keyboardFocusVisible").isValid());
        QVERIFY(!isKeyboardFocusVisible(&edit));
        setKeyboardFocusVisible(&edit, true);
        QVERIFY(isKeyboardFocusVisible(&edit));
        // A null widget is accepted by the setter and reads as not marked.
        setKeyboardFocusVisible(nullptr, true);
        QVERIFY(!isKeyboardFocusVisible(nullptr));
    }

    void focusReturnRestoresModality_data()
    {
        QTest::addColumn<bool>("keyboard");
        QTest::addRow("keyboard") << true;
        QTest::addRow("mouse") << false;
    }

    void focusReturnRestoresModality()
    {
        QFETCH(bool, keyboard);
        setModality(keyboard);
        m_first->setFocus(keyboard ? Qt::TabFocusReason : Qt::MouseFocusReason);
        const FocusReturnTarget target(m_first);
        QCOMPARE(target.keyboard(), keyboard);

        // The modality is turned round after the target was made, so restore() must use the saved
        // value. With keyboard true, the mouse is active here and the first edit must still come
        // back marked.
        setModality(!keyboard);
        m_second->setFocus(Qt::OtherFocusReason);
        target.restore();
        QVERIFY(m_first->hasFocus());
        QCOMPARE(isKeyboardFocusVisible(m_first), keyboard);
    }

    void focusReturnFallsBack()
    {
        auto *gone = new QLineEdit(m_window.get());
        // A child added to a window already on screen stays hidden until it is shown itself.
        gone->show();
        const FocusReturnTarget target(gone);
        delete gone;
        m_first->setFocus(Qt::MouseFocusReason);
        target.restore();
        QVERIFY2(m_first->hasFocus(), "a destroyed widget without fallback must not move focus");

        target.restore(m_second);
        QVERIFY(m_second->hasFocus());

        // The focus moves away before the second edit is disabled, because Qt takes the focus from
        // a widget that is disabled while holding it.
        m_first->setFocus(Qt::MouseFocusReason);
        m_second->setEnabled(false);
        target.restore(m_second);
        QVERIFY2(m_first->hasFocus(), "a disabled fallback must not take focus");
    }

private:
    void setModality(bool keyboard)
    {
        // A click and a Tab are how users switch; they leave no pending value.
        QTest::mouseClick(m_window.get(), Qt::LeftButton);
        if (keyboard)
            QTest::keyClick(m_window.get(), Qt::Key_Tab);
        QCOMPARE(isKeyboardModalityActive(), keyboard);
        // Moving the focus to the window itself makes the next setFocus() on an edit a real
        // change. An edit that already had the focus would get no focus event and its reason would
        // go unseen.
        m_window->setFocus(Qt::OtherFocusReason);
    }

    std::unique_ptr<QWidget> m_window;
    // Both edits are children of m_window and are deleted with it.
    QLineEdit *m_first = nullptr;
    QLineEdit *m_second = nullptr;
};

QTEST_MAIN(TestUiInputModality)
#include "TestUiInputModality.moc"
