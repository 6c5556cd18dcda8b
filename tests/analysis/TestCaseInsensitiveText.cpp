/*
 * Runs each text and search part through Qt's own search and then through containsCaseInsensitive,
 * in its QString and Latin-1 forms, against one expected answer.
 */
#include "analysis/CaseInsensitiveText.h"

#include <QTest>

// The fast ASCII search must answer exactly as Qt's case-insensitive search:
// the warnings, statements and breakdown notes it decides are user-visible.
class TestCaseInsensitiveText : public QObject
{
    Q_OBJECT

private slots:
    void answersAsQtDoes_data();
    void answersAsQtDoes();
};

void TestCaseInsensitiveText::answersAsQtDoes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("part");
    QTest::addColumn<bool>("expected");
    QTest::addRow("same case") << "Strong attraction profile" << "attraction" << true;
    QTest::addRow("other case") << "STRONG ATTRACTION" << "Attraction" << true;
    QTest::addRow("at the start") << "Limited release" << "limited" << true;
    QTest::addRow("at the end") << "release is Limited" << "limited" << true;
    QTest::addRow("whole text") << "Krill Meal" << "krill meal" << true;
    // The first try fails at the fifth character, so the search has to restart inside the text and
    // find the match at index 4.
    QTest::addRow("partial match then match") << "wellwell Expressed" << "well expressed" << true;
    // The part is one character longer than what is left of the text; the comparison must stop at
    // the end.
    QTest::addRow("cut off at the end") << "well expresse" << "well expressed" << false;
    QTest::addRow("absent") << "Soluble profile" << "strong" << false;
    QTest::addRow("longer than text") << "oil" << "oils" << false;
    QTest::addRow("empty text") << "" << "oil" << false;
    QTest::addRow("empty part") << "oil" << "" << true;
    QTest::addRow("both empty") << "" << "" << true;
    // These brackets and braces differ by 0x20, just like upper and lower case letters. Folding by
    // that bit without a letter check would match them.
    QTest::addRow("punctuation is not folded") << "a[b" << "A{B" << false;
    // The same trap at the other edge of the letter range: 0x40 and 0x60.
    QTest::addRow("at and backtick are not letters") << "@`" << "`@" << false;
    QTest::addRow("umlaut in text") << "Zusätzliche Bindung STARK" << "stark" << true;
    QTest::addRow("umlaut in both") << "MÜHLE" << "mühle" << true;
    // A non-ASCII character in the text can match an ASCII letter, so a fast path may not treat
    // such characters as mismatches.
    QTest::addRow("Kelvin sign folds to k") << QString::fromUtf16(u"\u212Arill Meal") << "krill" << true;
    QTest::addRow("long s folds to s") << QString::fromUtf16(u"\u017Foluble") << "SOLUBLE" << true;
    // Qt's folding does not turn this letter into a plain i, hence no match.
    QTest::addRow("dotted capital I") << QString::fromUtf16(u"L\u0130VER") << "liver" << false;
}

void TestCaseInsensitiveText::answersAsQtDoes()
{
    QFETCH(QString, text);
    QFETCH(QString, part);
    QFETCH(bool, expected);
    // The table's answers are Qt's; a change of Qt's folding shows here first.
    QCOMPARE(text.contains(part, Qt::CaseInsensitive), expected);
    QCOMPARE(containsCaseInsensitive(text, part), expected);
    // Kept in a named variable because QLatin1String only points at the bytes.
    const QByteArray latin1 = part.toLatin1();
    // toLatin1 loses characters outside Latin-1, so the second overload is tried only when the
    // part survives the round trip, as the umlaut row does.
    if (QString::fromLatin1(latin1) == part)
        QCOMPARE(containsCaseInsensitive(text, QLatin1String(latin1)), expected);
}

QTEST_GUILESS_MAIN(TestCaseInsensitiveText)
#include "TestCaseInsensitiveText.moc"
