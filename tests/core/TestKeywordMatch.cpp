/*
 * Checks keyword matching in names and ids. A table feeds one text, keyword and mode per row to
 * matchesKeyword, and a separate slot covers the two calls that take a list, matchesAnyKeyword and
 * containsAnyWord. Qt Test runs match once for each row that match_data adds.
 */
#include "core/KeywordMatch.h"

#include <QtTest>

// Makes the enum a Qt meta type, which the mode column and its QFETCH rely on.
Q_DECLARE_METATYPE(KeywordMatchMode)

class TestKeywordMatch : public QObject
{
    Q_OBJECT
private slots:
    void match_data();
    void match();
    void anyOf();
};

void TestKeywordMatch::match_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("keyword");
    QTest::addColumn<KeywordMatchMode>("mode");
    QTest::addColumn<bool>("expected");

    const auto word = KeywordMatchMode::WholeWord;
    const auto stem = KeywordMatchMode::WordStart;
    const auto sub = KeywordMatchMode::Substring;

    QTest::addRow("oil is not inside boilie") << "Boilie base mix" << "oil" << word << false;
    QTest::addRow("oil in a name") << "Cold Pressed Hemp Oil" << "oil" << word << true;
    QTest::addRow("oil in an id") << "anchovy_oil" << "oil" << word << true;
    QTest::addRow("imp is not inside shrimp") << "shrimp_meal" << "imp" << word << false;
    QTest::addRow("case ignored") << "SALMON OIL" << "salmon" << word << true;
    QTest::addRow("dash separates words") << "tiger-nut flour" << "nut" << word << true;
    QTest::addRow("plural is another word") << "tiger nuts" << "nut" << word << false;
    QTest::addRow("stem continues") << "Hydrolysed fish protein" << "hydrolys" << stem << true;
    QTest::addRow("stem needs word start") << "prehydrolysed" << "hydrolys" << stem << false;
    QTest::addRow("substring anywhere") << "prehydrolysed" << "hydrolys" << sub << true;
    QTest::addRow("phrase") << "LT fish meal 70" << "fish meal" << word << true;
    QTest::addRow("phrase not glued") << "catfish meal" << "fish meal" << word << false;
    // The first "oil" sits inside "boilie" and fails the word test, so the search has to go on to
    // the one after the blank.
    QTest::addRow("second occurrence counts") << "boilie oil" << "oil" << word << true;
    // The letter e stands right before the match, so the keyword's own leading underscore has to
    // count as the word boundary.
    QTest::addRow("keyword with separator") << "propylene_glycol" << "_glycol" << word << true;
    QTest::addRow("empty keyword") << "anything" << "" << sub << false;
    // An ASCII-only letter test would see a word end before the î and match "fra".
    QTest::addRow("accented letters are word chars") << "crème fraîche" << "fra" << word << false;
}

void TestKeywordMatch::match()
{
    QFETCH(QString, text);
    QFETCH(QString, keyword);
    QFETCH(KeywordMatchMode, mode);
    QFETCH(bool, expected);
    QCOMPARE(matchesKeyword(text, keyword, mode), expected);
}

void TestKeywordMatch::anyOf()
{
    const QList<Keyword> rules{{"sorbate", KeywordMatchMode::WholeWord}, {"ferment", KeywordMatchMode::WordStart}};
    QVERIFY(matchesAnyKeyword(u"Potassium sorbate", rules));
    QVERIFY(matchesAnyKeyword(u"fermented_maize", rules));
    // Each rule keeps its own mode: the trailing s breaks the whole word "sorbate", and "ferment"
    // does not occur.
    QVERIFY(!matchesAnyKeyword(u"sorbates_mix", rules));
    QVERIFY(containsAnyWord(u"clove oil", {"garlic", "clove"}));
    QVERIFY(!containsAnyWord(u"cloves", {"garlic", "clove"}));
}

// The moc output is included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestKeywordMatch)
#include "TestKeywordMatch.moc"
