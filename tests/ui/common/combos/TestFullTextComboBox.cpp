/*
 * Checks that FullTextComboBox keeps its current text readable when the box is too narrow for it.
 * The text is elided only in what is drawn, while fullToolTip() puts the whole text ahead of the
 * tip set by the owner; currentText() and toolTip() stay as they were set. One test sends a real
 * tool tip event to see that a hover shows the composed tip.
 */
#include "ui/common/combos/FullTextComboBox.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

class TestFullTextComboBox : public QObject
{
    Q_OBJECT
private slots:
    void toolTipLeadsWithTheText_data();
    void toolTipLeadsWithTheText();
    void hoverShowsTheFullTip();
    void narrowComboElides_data();
    void narrowComboElides();
};

void TestFullTextComboBox::toolTipLeadsWithTheText_data()
{
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("ownTip");
    QTest::addColumn<QString>("expected");
    const QString version = QStringLiteral("v12 — Current • Draft • Modified");
    const QString lockTip = QStringLiteral("Current version (editable when unlocked)");
    QTest::addRow("text, then the own tip") << QStringList{version} << lockTip << version + '\n' + lockTip;
    QTest::addRow("no own tip") << QStringList{version} << QString() << version;
    QTest::addRow("empty combo keeps its tip") << QStringList{} << lockTip << lockTip;
    // A tip equal to the text appears once, not as "All\nAll".
    QTest::addRow("tip that repeats the text") << QStringList{"All"} << "All" << "All";
    // An item of spaces counts as no text, so the tip does not start with a blank line.
    QTest::addRow("blank item") << QStringList{"  "} << lockTip << lockTip;
    QTest::addRow("nothing") << QStringList{} << QString() << QString();
}

void TestFullTextComboBox::toolTipLeadsWithTheText()
{
    QFETCH(QStringList, items);
    QFETCH(QString, ownTip);
    QFETCH(QString, expected);
    FullTextComboBox combo;
    combo.addItems(items);
    combo.setToolTip(ownTip);
    QCOMPARE(combo.fullToolTip(), expected);
    // The own tip stays what its owner set.
    QCOMPARE(combo.toolTip(), ownTip);
}

void TestFullTextComboBox::hoverShowsTheFullTip()
{
    FullTextComboBox combo;
    combo.addItems({QStringLiteral("v1 — Current • Draft"), QStringLiteral("v2 — Historical • Production")});
    combo.setToolTip(QStringLiteral("Own tip"));
    combo.resize(60, 30);
    combo.show();
    QVERIFY(QTest::qWaitForWindowExposed(&combo));
    // Switched after the box is shown, so the tip must follow the current item and not the first
    // one.
    combo.setCurrentIndex(1);

    // Sent directly to the box, which spares the test the mouse and the hover delay.
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), combo.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&combo, &hover);
    // Polls, since the tip may become visible only after the event has been handled.
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("v2 — Historical • Production\nOwn tip"));
    QToolTip::hideText();
}

void TestFullTextComboBox::narrowComboElides_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("whole");
    QTest::addRow("wide") << 400 << true;
    QTest::addRow("narrow") << 120 << false;
}

void TestFullTextComboBox::narrowComboElides()
{
    QFETCH(int, width);
    QFETCH(bool, whole);
    const QString text = QStringLiteral("v12 — Current • Draft • Modified");
    FullTextComboBox combo;
    combo.addItem(text);
    combo.setMinimumWidth(0);
    combo.resize(width, combo.sizeHint().height());
    // Confirms that the requested width was really taken; a minimum size would widen the box and
    // make the narrow row meaningless.
    QCOMPARE(combo.width(), width);

    const QString shown = combo.shownText();
    QCOMPARE(shown == text, whole);
    if (!whole) {
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        // Less its last character, the ellipsis, the shown text must be the start of the full one:
        // it is cut at the right end only.
        QVERIFY2(text.startsWith(shown.chopped(1)), qPrintable(shown));
        QVERIFY(combo.fullToolTip().startsWith(text));
    }
    // The current text itself is never changed by the drawing.
    QCOMPARE(combo.currentText(), text);
}

QTEST_MAIN(TestFullTextComboBox)
#include "TestFullTextComboBox.moc"
