/*
 * Checks the card's static key-to-text lookup. A table pairs keys with the English text they must
 * give, among them the first and last entries by row name and three keys that fall back. A second
 * test repeats the lookup with a marking translator installed, so known texts and the fallback are
 * both seen to pass through translation.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/insights/WafterDevelopmentRecommendationCard.h"

#include <QtTest>

class TestWafterDevelopmentRecommendationCard : public QObject
{
    Q_OBJECT

private slots:
    void textForKey_data();
    void textForKey();
    void textForKeyTranslates();
};

void TestWafterDevelopmentRecommendationCard::textForKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");

    QTest::addRow("goal") << "goal_hnv_soluble_signal" << "Strengthen natural soluble biological signal";
    QTest::addRow("priority") << "high" << "High";
    QTest::addRow("availability") << "not_in_inventory" << "Not currently in inventory";
    QTest::addRow("review with em dash") << "op_review_data" << "Review data — exact amount change withheld";
    QTest::addRow("limitation") << "limitation_liquid_basis_changed"
                                << "Total liquid load changes; liquid basis is not preserved.";
    QTest::addRow("last row") << "dosage_bounds_invalid" << "Ingredient dosage bounds are invalid or unresolved.";
    // Matching is case-sensitive: "HIGH" misses the entry that "high" finds and gets the same
    // fallback text as an empty or unknown key.
    QTest::addRow("capitals") << "HIGH" << "Additional analytical limitation";
    QTest::addRow("empty") << "" << "Additional analytical limitation";
    QTest::addRow("unknown") << "blocker_other" << "Additional analytical limitation";
}

void TestWafterDevelopmentRecommendationCard::textForKey()
{
    QFETCH(QString, key);
    QFETCH(QString, text);
    QCOMPARE(WafterDevelopmentRecommendationCard::textForKey(key), text);
}

void TestWafterDevelopmentRecommendationCard::textForKeyTranslates()
{
    MarkingTranslator translator("WafterDevelopmentRecommendationCard");
    translator.install();
    QCOMPARE(WafterDevelopmentRecommendationCard::textForKey(QStringLiteral("medium")),
             MarkingTranslator::marked(QStringLiteral("Medium")));
    // The fallback must come back marked as well; a plain literal returned for unknown keys would
    // pass textForKey and fail here.
    QCOMPARE(WafterDevelopmentRecommendationCard::textForKey(QStringLiteral("x")),
             MarkingTranslator::marked(QStringLiteral("Additional analytical limitation")));
}

// The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestWafterDevelopmentRecommendationCard)
#include "TestWafterDevelopmentRecommendationCard.moc"
