/*
 * Checks the shortening of overlong message box text, first as a plain string function and then as
 * an event filter on a real box. Lines are judged one by one: text that can wrap at spaces gets a
 * higher limit than a run without any. The box test also makes sure that the full text remains
 * available in the details.
 */
#include "ui/common/LongTextBoxGuard.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>

class TestLongTextBoxGuard : public QObject
{
    Q_OBJECT
private slots:
    void elidedLines_data();
    void elidedLines();
    void boxWithAHugeNameFitsTheScreen();
};

void TestLongTextBoxGuard::elidedLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("shortened");
    QTest::addRow("short lines stay") << QStringLiteral("Delete “Krill Meal”?\nThis cannot be undone.") << false;
    QTest::addRow("a line at the limit stays") << QString(LongTextBoxGuard::kMaxLineCharacters, QLatin1Char('k'))
                                               << false;
    QTest::addRow("one character more") << QString(LongTextBoxGuard::kMaxLineCharacters + 1, QLatin1Char('k'))
                                        << true;
    // The restore confirmation in German: one sentence of 190 characters, wrapped by the box.
    QTest::addRow("a long sentence wraps whole")
        << QStringLiteral("Zuerst wird eine Schutzsicherung Ihrer aktuellen Daten angelegt. Diese Wiederherstellung "
                          "lässt sich nur durch Wiederherstellen dieser Schutzsicherung (oder einer anderen Sicherung) "
                          "rückgängig machen.")
        << false;
    // The path is one unbroken run of more than 120 characters. A box cannot wrap it, so it is
    // shortened although the sentence around it has spaces.
    QTest::addRow("a path in a sentence")
        << QStringLiteral("The backup was written to /home/anna/Documents/Quorvane/Backups/%1.zip and checked.")
               .arg(QString(120, QLatin1Char('b')))
        << true;
    // "word " has 5 characters, so the integer division plus one gives a text 1 to 5 characters
    // over the wrapping limit.
    QTest::addRow("a wrapping text too long for a box")
        << QStringLiteral("word ").repeated(LongTextBoxGuard::kMaxWrappedLineCharacters / 5 + 1)
        << true;
    QTest::addRow("a name of 10,000 characters")
        << QStringLiteral("Delete “%1”?\nThis cannot be undone.").arg(QString(10000, QLatin1Char('x'))) << true;
}

void TestLongTextBoxGuard::elidedLines()
{
    QFETCH(QString, text);
    QFETCH(bool, shortened);
    const QString out = LongTextBoxGuard::elidedLines(text);
    QCOMPARE(out != text, shortened);
    const QStringList inLines = text.split(QLatin1Char('\n'));
    const QStringList outLines = out.split(QLatin1Char('\n'));
    // Shortening works inside lines and must not add or drop a line break; the loop below relies
    // on that to pair the lines by index.
    QCOMPARE(outLines.size(), inLines.size());
    for (int i = 0; i < outLines.size(); ++i) {
        if (outLines.at(i) == inLines.at(i))
            continue;
        // A line that is shortened at all must come down to the plain line limit, even if it was
        // the higher wrapping limit that it broke.
        QVERIFY(outLines.at(i).size() <= LongTextBoxGuard::kMaxLineCharacters);
        // Both ends of a shortened line are still there.
        QVERIFY(outLines.at(i).startsWith(inLines.at(i).left(20)));
        QVERIFY(outLines.at(i).endsWith(inLines.at(i).right(10)));
    }
}

void TestLongTextBoxGuard::boxWithAHugeNameFitsTheScreen()
{
    LongTextBoxGuard guard;
    // The filter must be in place before show(), as it sees only events delivered after it was
    // installed.
    qApp->installEventFilter(&guard);
    const QString name(10000, QLatin1Char('x'));
    const QString text = QStringLiteral("Remove “%1” from the inventory?").arg(name);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Remove"), text, QMessageBox::Yes | QMessageBox::No);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    qApp->removeEventFilter(&guard);
    QVERIFY2(box.width() <= box.screen()->availableGeometry().width(),
             qPrintable(QStringLiteral("box %1 px, screen %2 px").arg(box.width()).arg(box.screen()->availableGeometry().width())));
    // The box text had more than 10,000 characters, so a size below 400 proves that the filter
    // changed it and that the width check did not pass by chance.
    QVERIFY(box.text().size() < 400);
    // Nothing is lost: the whole text is in the details.
    QVERIFY(box.detailedText().contains(name));
}

QTEST_MAIN(TestLongTextBoxGuard)
#include "TestLongTextBoxGuard.moc"
