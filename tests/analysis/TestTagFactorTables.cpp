/*
 * Ten tag-to-factor lookups are checked along two paths: each table function called directly, and
 * the bundle that lineTagFactors returns for the same tags. Both must give the same expected row,
 * so a table edit that reaches only one path fails. Many rows combine tags that compete within one
 * table, which pins the order in which its entries are tried. The tag parser that feeds the tables
 * is checked separately and once in combination with a table.
 */
#include "analysis/insights/TagFactorTables.h"

#include <QtTest>

using namespace RecipeInsightsService;

class TestTagFactorTables : public QObject
{
    Q_OBJECT

private slots:
    void tagList_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("expected");
        // Hyphens and inner spaces both become underscores, and the blank piece between two commas
        // is dropped.
        QTest::addRow("trim, lower and underscores") << " Milk ,Fish-Meal, , high protein" << QStringList{"milk", "fish_meal", "high_protein"};
        // Empty text must give no tags at all, not a list holding one empty tag.
        QTest::addRow("empty") << "" << QStringList{};
    }
    void tagList()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, expected);
        QCOMPARE(ingredientTagList(text), expected);
    }

    // Columns: role, activity, signal, digestibility, nutrition, amino, diffusion,
    // cold water, feeding, water activity.
    void factors_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<bool>("binder");
        QTest::addColumn<QList<double>>("expected");
        // The defaults are not all 1.0; the other rows are easiest to read as differences from
        // this one.
        QTest::addRow("no tags gives every default")
            << QStringList{} << false << QList<double>{1.0, 1.0, 1.0, 0.95, 0.9, 0.2, 0.4, 1.0, 0.6, 0.75};
        // "marine" stands first in the list, yet the hydrolysate values win: table order decides,
        // not tag order.
        QTest::addRow("hydrolysate before marine")
            << QStringList{"marine", "hydrolysate"} << false
            << QList<double>{1.0, 2.2, 3.5, 1.18, 1.25, 1.3, 1.4, 1.3, 1.35, 0.85};
        // Only the first column depends on the flag. With it the additive entry is passed over and
        // oil gives 0.55; without it, in the next row, additive gives 0.3.
        QTest::addRow("binder skips the additive row")
            << QStringList{"additive", "oil"} << true
            << QList<double>{0.55, 1.25, 1.4, 0.95, 0.9, 0.2, 0.4, 0.7, 0.6, 0.75};
        QTest::addRow("additive without binder")
            << QStringList{"additive", "oil"} << false
            << QList<double>{0.3, 1.25, 1.4, 0.95, 0.9, 0.2, 0.4, 0.7, 0.6, 0.75};
        // The signal is 1.3 instead of the 1.4 of the other oil rows, while activity stays at
        // 1.25.
        QTest::addRow("birdfood tested before oil in the signal table")
            << QStringList{"oil", "birdfood"} << false
            << QList<double>{0.55, 1.25, 1.3, 0.95, 0.9, 0.2, 0.4, 0.7, 0.6, 0.75};
        // Cold water keeps the oil value 0.7, but digestibility, nutrition and the like leave
        // their defaults through cereal.
        QTest::addRow("oil before cereal in the cold water table")
            << QStringList{"cereal", "oil"} << false
            << QList<double>{0.55, 1.25, 1.4, 0.55, 0.3, 0.1, 0.2, 0.7, 0.4, 1.0};
        QTest::addRow("marine row before yeast")
            << QStringList{"yeast", "fish"} << false
            << QList<double>{0.85, 2.0, 3.0, 1.0, 1.0, 1.2, 1.25, 1.2, 1.15, 0.9};
        QTest::addRow("flavour role")
            << QStringList{"flavour", "salt"} << false
            << QList<double>{0.15, 1.0, 1.0, 0.95, 0.9, 0.2, 0.4, 1.0, 0.6, 0.6};
        // Tags match whole, so this row equals the one without tags.
        QTest::addRow("milk powder tag is not milk")
            << QStringList{"milk_powder"} << false
            << QList<double>{1.0, 1.0, 1.0, 0.95, 0.9, 0.2, 0.4, 1.0, 0.6, 0.75};
        QTest::addRow("plant and humectant")
            << QStringList{"plant", "humectant", "fibre"} << false
            << QList<double>{1.0, 0.65, 0.5, 0.88, 0.75, 0.1, 0.4, 1.0, 0.4, 0.65};
    }
    void factors()
    {
        QFETCH(QStringList, tags);
        QFETCH(bool, binder);
        QFETCH(QList<double>, expected);
        // The order here, in the kept list below and in the expected rows must agree, because one
        // index ties all three together.
        const QList<double> got = {
            influenceRoleFactor(tags, binder), influenceActivityFactor(tags), influenceSignalFactor(tags),
            digestibilityTagFactor(tags),      nutritionTagFactor(tags),      aminoSignalTagFactor(tags),
            diffusionSpeedTagFactor(tags),     coldWaterTagFactor(tags),      feedingSignalTagFactor(tags),
            waterActivityTagFactor(tags),
        };
        // The factors a line's identity keeps must be the tables' own, field by field.
        const LineTagFactors kept = lineTagFactors(tags);
        // The role is the one factor that also depends on the binder flag, so the bundle holds
        // both variants and the row's flag picks one.
        const QList<double> remembered = {
            binder ? kept.influenceRoleBinderProtein : kept.influenceRole,
            kept.influenceActivity,
            kept.influenceSignal,
            kept.digestibility,
            kept.nutrition,
            kept.aminoSignal,
            kept.diffusionSpeed,
            kept.coldWater,
            kept.feedingSignal,
            kept.waterActivity,
        };
        for (int i = 0; i < got.size(); ++i) {
            // qFuzzyCompare is relative and unsuitable for zero; the smallest expected factor is
            // 0.1.
            QVERIFY2(qFuzzyCompare(got[i], expected[i]),
                     qPrintable(QStringLiteral("table %1: got %2 expected %3").arg(i).arg(got[i]).arg(expected[i])));
            QVERIFY2(qFuzzyCompare(remembered[i], expected[i]),
                     qPrintable(QStringLiteral("kept factor %1: got %2 expected %3")
                                    .arg(i)
                                    .arg(remembered[i])
                                    .arg(expected[i])));
        }
    }

    void milkTagFromTextMatches()
    {
        // Without lowercasing, the tag would miss the table and give the default 0.9.
        QCOMPARE(nutritionTagFactor(ingredientTagList(QStringLiteral("Milk"))), 1.15);
    }
};

QTEST_GUILESS_MAIN(TestTagFactorTables)
#include "TestTagFactorTables.moc"
