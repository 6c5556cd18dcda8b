/*
 * Checks a push button that shortens its text when there is too little room and offers the whole
 * text in its tip. shownText() gives what fits at the present width, and fullToolTip() adds the
 * text to the owner's tip only when something was cut. One test varies width and tip, one hovers
 * over a narrow button, and one checks that the button's own size hint leaves room for the whole
 * text under several styles.
 */
#include "ui/common/FullTextPushButton.h"

#include <QHelpEvent>
#include <QToolTip>
#include <QtTest>

class TestFullTextPushButton : public QObject
{
    Q_OBJECT
private slots:
    void narrowButtonElides_data();
    void narrowButtonElides();
    void hoverShowsTheFullText();
    void wholeAtItsSizeHint_data();
    void wholeAtItsSizeHint();
};

void TestFullTextPushButton::narrowButtonElides_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("ownTip");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<QString>("expectedTip");
    // narrowButtonElides() repeats this text and compares against it, so both literals must change
    // together.
    const QString text = QStringLiteral("Manual extra water exceeds the recommendation by 40 ml/kg");
    // The widths lie far on either side of what the text needs, so the outcome does not hang on
    // the font in use.
    QTest::addRow("wide, no tip") << 900 << QString() << true << QString();
    QTest::addRow("wide keeps its own tip") << 900 << QStringLiteral("Own tip") << true << QStringLiteral("Own tip");
    QTest::addRow("narrow shows the text in the tip") << 140 << QString() << false << text;
    QTest::addRow("narrow, text then own tip") << 140 << QStringLiteral("Own tip") << false
                                               << text + QStringLiteral("\nOwn tip");
}

void TestFullTextPushButton::narrowButtonElides()
{
    QFETCH(int, width);
    QFETCH(QString, ownTip);
    QFETCH(bool, whole);
    QFETCH(QString, expectedTip);
    const QString text = QStringLiteral("Manual extra water exceeds the recommendation by 40 ml/kg");
    FullTextPushButton button;
    button.setText(text);
    button.setToolTip(ownTip);
    // Lifts the lower limit on the width so that resize() can go down to 140; the comparison after
    // it confirms that the width was taken.
    button.setMinimumWidth(0);
    button.resize(width, button.sizeHint().height());
    QCOMPARE(button.width(), width);

    const QString shown = button.shownText();
    QCOMPARE(shown == text, whole);
    if (!whole) {
        // A cut text must be a plain beginning of the full one plus a single ellipsis character:
        // "Manual ex…" would pass, since removing the last character leaves "Manual ex", with
        // which the text starts.
        QVERIFY2(shown.endsWith(QChar(0x2026)), qPrintable(shown));
        QVERIFY2(text.startsWith(shown.chopped(1)), qPrintable(shown));
        // The shortened text must also be narrower than the button itself, or its end would still
        // be clipped.
        QVERIFY(button.fontMetrics().horizontalAdvance(shown) < width);
    }
    QCOMPARE(button.fullToolTip(), expectedTip);
    // Drawing never changes the button's own text or tip.
    QCOMPARE(button.text(), text);
    QCOMPARE(button.toolTip(), ownTip);
}

void TestFullTextPushButton::hoverShowsTheFullText()
{
    FullTextPushButton button;
    button.setText(QStringLiteral("Change mode to Whole egg powder"));
    button.setMinimumWidth(0);
    // Far too narrow for this text, so the tip has something to add although no own tip is set.
    button.resize(70, 30);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QHelpEvent hover(QEvent::ToolTip, QPoint(5, 5), button.mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(&button, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Change mode to Whole egg powder"));
    QToolTip::hideText();
}

void TestFullTextPushButton::wholeAtItsSizeHint_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<bool>("icon");
    // Short texts are the ones a style's minimum width does not widen.
    QTest::addRow("plain") << "History" << QString() << false;
    QTest::addRow("padded style") << "History" << "QPushButton { padding: 3px 8px; border: 1px solid gray; }" << false;
    QTest::addRow("padded, one letter more") << "Verlauf" << "QPushButton { padding: 2px 4px; }" << false;
    QTest::addRow("padded with icon") << "Lock" << "QPushButton { padding: 2px 4px; }" << true;
    QTest::addRow("long") << "Manual extra water exceeds the recommendation by 40 ml/kg" << QString() << false;
}

void TestFullTextPushButton::wholeAtItsSizeHint()
{
    QFETCH(QString, text);
    QFETCH(QString, styleSheet);
    QFETCH(bool, icon);
    FullTextPushButton button;
    button.setStyleSheet(styleSheet);
    button.setText(text);
    if (icon) {
        // A new pixmap's contents are undefined until filled. The icon needs a real size here so
        // that it takes room away from the text.
        QPixmap square(16, 16);
        square.fill(Qt::darkGray);
        button.setIcon(QIcon(square));
    }
    button.setMinimumWidth(0);
    // The button is not shown in this test, so its style sheet is applied explicitly before the
    // size hint is asked for; otherwise padding and border could be missing from it.
    button.ensurePolished();
    button.resize(button.sizeHint());
    // At exactly the hinted size not one letter may be cut. A hint even slightly too small for
    // padding or icon would show an ellipsis here.
    QCOMPARE(button.shownText(), text);
}

QTEST_MAIN(TestFullTextPushButton)
#include "TestFullTextPushButton.moc"
