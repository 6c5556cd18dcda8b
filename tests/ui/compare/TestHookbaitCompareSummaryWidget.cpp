/*
 * Drives the summary widget with comparisons made by HookbaitComparePresentationBuilder and reads
 * the result back from its child labels. Two small helpers make the inputs, one for a hookbait and
 * one for a plain boilie; the builder turns a pair of them into a summary, and setSummary shows or
 * hides the widget accordingly. Visibility is checked inside a shown parent, because a child of a
 * hidden parent is not visible whatever its own state is.
 */
#include "ui/compare/HookbaitCompareSummaryWidget.h"

#include <QEvent>
#include <QLabel>
#include <QtTest>

// Lets the input travel through the test table, which stores its cells by their meta type.
Q_DECLARE_METATYPE(HookbaitCompareInput)

namespace {

// Gives "Popup" for kind 2 and "Wafter" for any other kind. The snapshot and the presentation are
// both marked as applicable here, so a test that wants a side without hookbait takes boilieInput
// instead.
HookbaitCompareInput hookbaitInput(int kind, bool targetShown)
{
    HookbaitCompareInput input;
    input.snapshot.physicsApplicable = true;
    input.snapshot.isHookbait = true;
    input.snapshot.baitKind = kind;
    input.presentation.applicable = 1;
    input.presentation.typeLabel = kind == 2 ? QStringLiteral("Popup") : QStringLiteral("Wafter");
    input.presentation.targetShown = targetShown;
    input.presentation.targetCompatibility = QStringLiteral("Within target");
    return input;
}

HookbaitCompareInput boilieInput()
{
    // A default input is enough for a side that is no hookbait: against a pop-up its line starts
    // with "B: Not applicable".
    return HookbaitCompareInput();
}

// Gives null when no label has that name, and the tests use the result unchecked, so the names
// must match the widget's object names exactly.
QLabel *label(const QWidget &widget, const char *name)
{
    return widget.findChild<QLabel *>(QString::fromLatin1(name));
}

} // namespace

class TestHookbaitCompareSummaryWidget : public QObject
{
    Q_OBJECT

private slots:
    void freshWidgetIsHidden();
    void summaries_data();
    void summaries();
    void clearHidesAndForgets();
    void recipeTextStaysLiteral();
};

void TestHookbaitCompareSummaryWidget::freshWidgetIsHidden()
{
    QWidget parent;
    HookbaitCompareSummaryWidget widget(&parent);
    // Showing the parent would show the widget too, had it not hidden itself.
    parent.show();
    QVERIFY(!widget.isVisible());
    QCOMPARE(widget.objectName(), QStringLiteral("recipesHookbaitCompareSummary"));
    QVERIFY(widget.findChild<QFrame *>(QStringLiteral("hookbaitCompareCard")));
}

void TestHookbaitCompareSummaryWidget::summaries_data()
{
    QTest::addColumn<HookbaitCompareInput>("a");
    QTest::addColumn<HookbaitCompareInput>("b");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<QString>("rightStart");
    QTest::addColumn<bool>("noteVisible");
    // The last two columns are not read in this row, since summaries returns as soon as the hidden
    // widget is checked.
    QTest::addRow("two boilies") << boilieInput() << boilieInput() << false << QString() << false;
    QTest::addRow("pop-up against boilie") << hookbaitInput(2, true) << boilieInput() << true
                                           << QStringLiteral("B: Not applicable") << false;
    QTest::addRow("pop-up against wafter") << hookbaitInput(2, true) << hookbaitInput(1, true) << true
                                           << QStringLiteral("B: Wafter") << true;
    // Both sides are pop-ups but B shows no target; this is the row whose right line must end in
    // "Informational".
    QTest::addRow("two pop-ups, one target") << hookbaitInput(2, true) << hookbaitInput(2, false) << true
                                             << QStringLiteral("B: Popup") << true;
}

void TestHookbaitCompareSummaryWidget::summaries()
{
    QFETCH(HookbaitCompareInput, a);
    QFETCH(HookbaitCompareInput, b);
    QFETCH(bool, visible);
    QFETCH(QString, rightStart);
    QFETCH(bool, noteVisible);
    QWidget parent;
    HookbaitCompareSummaryWidget widget(&parent);
    parent.show();
    widget.setSummary(HookbaitComparePresentationBuilder::build(a, b));
    QCOMPARE(widget.isVisible(), visible);
    // A hidden summary must not leave a description behind for a screen reader. The labels are not
    // looked at in this case.
    if (!visible) {
        QVERIFY(widget.accessibleDescription().isEmpty());
        return;
    }
    QVERIFY(label(widget, "hookbaitCompareLeft")->text().startsWith(QStringLiteral("A: Popup")));
    QVERIFY2(label(widget, "hookbaitCompareRight")->text().startsWith(rightStart),
             qPrintable(label(widget, "hookbaitCompareRight")->text()));
    QCOMPARE(label(widget, "hookbaitCompareNote")->isVisible(), noteVisible);
    QCOMPARE(widget.accessibleName(), QStringLiteral("Hookbait Performance"));
    QVERIFY(!widget.accessibleDescription().isEmpty());
    if (rightStart == QLatin1String("B: Popup"))
        QVERIFY(label(widget, "hookbaitCompareRight")->text().endsWith(QStringLiteral("Informational")));
}

void TestHookbaitCompareSummaryWidget::clearHidesAndForgets()
{
    QWidget parent;
    HookbaitCompareSummaryWidget widget(&parent);
    parent.show();
    // Starts from a visible summary, so that the checks after clear see a change and not the state
    // of a fresh widget.
    widget.setSummary(HookbaitComparePresentationBuilder::build(hookbaitInput(2, true), hookbaitInput(1, true)));
    QVERIFY(widget.isVisible());
    widget.clear();
    QVERIFY(!widget.isVisible());
    QVERIFY(widget.accessibleDescription().isEmpty());
    QCOMPARE(widget.summary().applicable, 0);
    // A language change while hidden leaves the lines alone.
    const QString before = label(widget, "hookbaitCompareLeft")->text();
    // sendEvent delivers the change before it returns, so the text can be compared at once. The
    // event must not bring the cleared widget back either.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&widget, &change);
    QCOMPARE(label(widget, "hookbaitCompareLeft")->text(), before);
    QVERIFY(!widget.isVisible());
}

void TestHookbaitCompareSummaryWidget::recipeTextStaysLiteral()
{
    QWidget parent;
    HookbaitCompareSummaryWidget widget(&parent);
    HookbaitCompareInput a = hookbaitInput(2, true);
    // With automatic format detection a label would take this text for markup and show a bold x
    // instead of the name as typed.
    a.presentation.typeLabel = QStringLiteral("<b>x</b>");
    widget.setSummary(HookbaitComparePresentationBuilder::build(a, boilieInput()));
    QCOMPARE(label(widget, "hookbaitCompareLeft")->textFormat(), Qt::PlainText);
}

QTEST_MAIN(TestHookbaitCompareSummaryWidget)
#include "TestHookbaitCompareSummaryWidget.moc"
