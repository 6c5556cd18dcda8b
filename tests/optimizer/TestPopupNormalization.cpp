/*
 * Checks the gram arithmetic that brings the dry part of a pop-up mix back to its target after a
 * trial change. Too much is cut and too little is topped up, within a tolerance of 0.1 g, and
 * liquid lines do not count towards the total. Lines that the source recipe lacks count as added
 * and are spared as far as possible. The smaller helpers are tested as well: changing one line by
 * a delta, finding the line that rose most, and choosing the line to top up.
 */
#include "core/Ingredient.h"
#include "analysis/catalogprep/AnalysisLines.h"
#include "core/Recipe.h"
#include "optimizer/IngredientKeywordTests.h"
#include "optimizer/PopupNormalization.h"
#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/NearCompare.h"

#include <QTest>

// Makes Recipe known to the meta-type system, so that it can be a column of the test tables. It
// has to stand at file scope, ahead of the first use.
Q_DECLARE_METATYPE(Recipe)

using TestSupport::recipeLine;
using TestSupport::recipeOf;
using TestSupport::taggedRow;

namespace {

// One row is tagged as base, one as cork, and one as neither. Semolina, maize and krill are
// missing on purpose of the tests that use them as lines without tags. The list is built on the
// first call and lives until the program ends, so the returned reference stays valid.
const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{
        taggedRow(QStringLiteral("Cork base"), QStringLiteral("popup,base")),
        taggedRow(QStringLiteral("Cork dust"), QStringLiteral("cork")),
        taggedRow(QStringLiteral("Fishmeal"), QStringLiteral("protein,marine")),
    };
    return rows;
}

// Returns the grams of dry and liquid lines alike, in recipe order, so the expected lists below
// also show where a line stands.
QList<double> gramsOf(const Recipe &recipe)
{
    QList<double> grams;
    for (const RecipeLine &line : recipe.items)
        grams.append(line.gramsPerKg);
    return grams;
}

} // namespace

class TestPopupNormalization : public QObject
{
    Q_OBJECT
private slots:
    void normalize_data()
    {
        QTest::addColumn<Recipe>("source");
        QTest::addColumn<Recipe>("trial");
        QTest::addColumn<QStringList>("reduceKeys");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QList<double>>("expected");

        const Recipe twoHalves = recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Maize flour", 500.0)});
        // The excess of 0.08 g is within the tolerance, so nothing is cut even though a reduce key
        // is given.
        QTest::addRow("1000.08 g is left alone")
            << twoHalves << recipeOf({recipeLine("Fishmeal", 500.08), recipeLine("Maize flour", 500.0)})
            << QStringList{"Maize flour"} << true << QList<double>{500.08, 500.0};
        // The excess of 0.2 g is taken from the maize flour alone: 500 becomes 499.8.
        QTest::addRow("1000.2 g is cut on the reduce key")
            << twoHalves << recipeOf({recipeLine("Fishmeal", 500.2), recipeLine("Maize flour", 500.0)})
            << QStringList{"Maize flour"} << true << QList<double>{500.2, 499.8};

        const Recipe base = recipeOf({recipeLine("Semolina", 40.0), recipeLine("Maize flour", 300.0),
                                      recipeLine("Fishmeal", 660.0)});
        Recipe withKrill = base;
        withKrill.items.append(recipeLine("Krill meal", 60.0));
        // The trial weighs 1060 g. Semolina comes first and gives all of its 40 g, then maize
        // flour gives the other 20 and falls to 280. Krill meal is not in the source and keeps its
        // 60 g. The emptied semolina line stays in the recipe with 0 g.
        QTest::addRow("named cuts in key order spare the added line")
            << base << withKrill << QStringList{"Semolina", "Maize flour"} << true
            << QList<double>{0.0, 280.0, 660.0, 60.0};

        // Of 1200 g the added 200 g are spared, so the other 1000 g must shrink to 800. The factor
        // is 0.8, and each 500 becomes 400.
        QTest::addRow("excess beyond the keys is cut proportionally, sparing the added line")
            << twoHalves
            << recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Maize flour", 500.0), recipeLine("Krill meal", 200.0)})
            << QStringList{} << true << QList<double>{400.0, 400.0, 200.0};
        // The added line alone weighs 1100 g, more than the target, so sparing it could not work.
        // All lines, the added one included, are scaled by 1000/2100, which gives about 238.1,
        // 238.1 and 523.8 g.
        const double scale = 1000.0 / 2100.0;
        QTest::addRow("a spared line above the target alone makes the cut uniform")
            << twoHalves
            << recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Maize flour", 500.0), recipeLine("Krill meal", 1100.0)})
            << QStringList{} << true << QList<double>{500.0 * scale, 500.0 * scale, 1100.0 * scale};

        const Recipe popup = recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Cork base", 400.0)});
        // The mix is 30 g short. The base line gets them although fishmeal is the larger line.
        QTest::addRow("a short mix tops up the base line, whatever its size")
            << popup << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Cork base", 370.0)}) << QStringList{}
            << true << QList<double>{600.0, 400.0};
        // Neither line is tagged as base, cork or foam, so the 30 g go to fishmeal, the larger
        // one, which rises to 630.
        QTest::addRow("without a base, cork or foam line the largest named line is topped up")
            << popup << recipeOf({recipeLine("Fishmeal", 600.0), recipeLine("Maize flour", 370.0)})
            << QStringList{} << true << QList<double>{630.0, 370.0};
        // The liquid line does not count, so 100 g are missing. They are added by key to the first
        // line named Fishmeal, which is the liquid one: 10 becomes 110, the dry total stays at 900
        // and the call returns false. The trial has been changed nevertheless, so a caller has to
        // discard it on failure.
        QTest::addRow("a key that names a liquid line first misses the dry total")
            << popup
            << recipeOf({recipeLine("Fishmeal", 10.0, "liquid"), recipeLine("Fishmeal", 900.0)}) << QStringList{}
            << false << QList<double>{110.0, 900.0};
        // The only dry line has a blank name and the liquid line does not qualify, so nothing is
        // changed.
        QTest::addRow("no named dry line to top up")
            << popup << recipeOf({recipeLine("  ", 900.0), recipeLine("Fish oil", 20.0, "liquid")}) << QStringList{}
            << false << QList<double>{900.0, 20.0};
    }
    void normalize()
    {
        QFETCH(Recipe, source);
        QFETCH(Recipe, trial);
        QFETCH(QStringList, reduceKeys);
        QFETCH(QList<double>, expected);
        // The trial is changed in place. The source serves to tell which lines were added.
        const bool ok = normalizePopupDryMix(trial, source, catalog(), reduceKeys, 1000.0);
        QTEST(ok, "ok");
        const QList<double> actual = gramsOf(trial);
        QCOMPARE(actual.size(), expected.size());
        for (qsizetype i = 0; i < actual.size(); ++i)
            QVN_COMPARE_NEAR(actual.at(i), expected.at(i), 1e-6);
        // The limit is a hair above 0.1 g, so that rounding does not fail a total at the edge of
        // the tolerance. A success does not promise exactly 1000 g, as the 1000.08 g row shows.
        if (ok)
            QVN_COMPARE_NEAR(RecipeMath::dryGramsOfRecipe(trial), 1000.0, 0.100000001);
    }

    void logsWhyItFailedOrWhatItDid()
    {
        {
            // Each case has its own block and its own capture, so the counts do not include lines
            // of the case before.
            LogCapture log("qvn.optimizer");
            Recipe trial = recipeOf({recipeLine("Fishmeal", 500.08), recipeLine("Maize flour", 500.0)});
            QVERIFY(normalizePopupDryMix(trial, trial, catalog(), {}, 1000.0));
            // Even a mix that needs no change logs one line. This check also guards the constFirst
            // below, because QCOMPARE leaves the function when the list is empty.
            QCOMPARE(log.linesContaining("[POPUP_NORM] reduced=").size(), 1);
            QVERIFY2(log.linesContaining("[POPUP_NORM] reduced=").constFirst().contains("topped_up=0"),
                     qPrintable(log.lines().join('\n')));
        }
        {
            LogCapture log("qvn.optimizer");
            Recipe trial = recipeOf({recipeLine("", 900.0)});
            QVERIFY(!normalizePopupDryMix(trial, trial, catalog(), {}, 1000.0));
            QCOMPARE(log.linesContaining("[POPUP_NORM] failed reason=no top-up line").size(), 1);
        }
        {
            LogCapture log("qvn.optimizer");
            // The same mix as in the table row with the liquid line. A line to top up is found
            // here, so the reason differs from the one above.
            Recipe trial = recipeOf({recipeLine("Fishmeal", 10.0, "liquid"), recipeLine("Fishmeal", 900.0)});
            QVERIFY(!normalizePopupDryMix(trial, trial, catalog(), {}, 1000.0));
            QCOMPARE(log.linesContaining("[POPUP_NORM] failed reason=out of tolerance").size(), 1);
        }
    }

    void lineDelta_data()
    {
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<QString>("key");
        QTest::addColumn<double>("delta");
        QTest::addColumn<QList<double>>("expected");
        const Recipe twice = recipeOf({recipeLine("Fishmeal", 100.0), recipeLine("Semolina", 50.0),
                                       recipeLine("Fishmeal", 30.0)});
        QTest::addRow("only the first of two lines changes") << twice << "fishmeal" << 20.0
                                                             << QList<double>{120.0, 50.0, 30.0};
        // 50 - 80 would be -30 g, and the amount stops at 0. The line is kept, so the positions of
        // the others do not move.
        QTest::addRow("a cut stops at 0 g and the line stays") << twice << "Semolina" << -80.0
                                                               << QList<double>{100.0, 0.0, 30.0};
        QTest::addRow("no match changes nothing") << twice << "Krill meal" << 10.0
                                                  << QList<double>{100.0, 50.0, 30.0};
        // A key of one space is empty after normalizing and must not match a line.
        QTest::addRow("an empty key changes nothing") << twice << " " << 10.0 << QList<double>{100.0, 50.0, 30.0};
        // The key is normalized to fish_meal_lt94 and meets the id of the line, although the name
        // is a different one.
        QTest::addRow("matched by id")
            << recipeOf({recipeLine("Marine mix", 100.0, "dry", "fish_meal_lt94")}) << "Fish meal LT94" << 5.0
            << QList<double>{105.0};
        QTest::addRow("a liquid line matches too")
            << recipeOf({recipeLine("Salmon oil", 10.0, "liquid")}) << "salmon oil" << 5.0 << QList<double>{15.0};
    }
    void lineDelta()
    {
        QFETCH(Recipe, recipe);
        QFETCH(QString, key);
        QFETCH(double, delta);
        QFETCH(QList<double>, expected);
        // The changed recipe is the return value, and unlike normalizing, a delta makes no attempt
        // to keep the total.
        QCOMPARE(gramsOf(recipeWithLineDelta(recipe, key, delta)), expected);
    }

    void anchorAndTopUp_data()
    {
        QTest::addColumn<Recipe>("after");
        QTest::addColumn<QString>("anchor");
        // Fishmeal rises from 500 to 501. The rise has to be more than 1 g, so the answer is
        // empty.
        QTest::addRow("a rise of exactly 1 g is no anchor")
            << recipeOf({recipeLine("Fishmeal", 501.0), recipeLine("Semolina", 500.0)}) << "";
        // Both lines rise by more than 1 g, by 3 and by 5, and the larger rise wins.
        QTest::addRow("the largest rise above 1 g")
            << recipeOf({recipeLine("Fishmeal", 503.0), recipeLine("Semolina", 505.0)}) << "Semolina";
        // Krill is not in the recipe before, so its 2 g count in full as a rise.
        QTest::addRow("a new line counts from 0")
            << recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Semolina", 500.0), recipeLine("Krill", 2.0)})
            << "Krill";
        QTest::addRow("liquids never anchor")
            << recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Semolina", 500.0),
                         recipeLine("Krill", 50.0, "liquid")})
            << "";
    }
    void anchorAndTopUp()
    {
        QFETCH(Recipe, after);
        // The starting point is the same for all rows, so each rise is the row's amount minus 500,
        // or the whole amount for a new line.
        const Recipe before = recipeOf({recipeLine("Fishmeal", 500.0), recipeLine("Semolina", 500.0)});
        QTEST(largestAddedDryLineName(before, after), "anchor");
    }

    void topUpLinePrefersBaseThenCork()
    {
        // The base tag goes before any amount: 10 g of cork base win against 700 g of fishmeal.
        QCOMPARE(popupTopUpLine(recipeOf({recipeLine("Fishmeal", 700.0), recipeLine("Cork dust", 50.0),
                                          recipeLine("Cork base", 10.0)}),
                                catalog()),
                 QStringLiteral("Cork base"));
        // Cork counts 500 g extra: enough against 400 g fishmeal, not against 700 g.
        QCOMPARE(popupTopUpLine(recipeOf({recipeLine("Fishmeal", 400.0), recipeLine("Cork dust", 50.0)}), catalog()),
                 QStringLiteral("Cork dust"));
        // The cork counts as 50 + 500 = 550 g, which beats 400 but not 700.
        QCOMPARE(popupTopUpLine(recipeOf({recipeLine("Fishmeal", 700.0), recipeLine("Cork dust", 50.0)}), catalog()),
                 QStringLiteral("Fishmeal"));
        // Both lines weigh 300 g and carry no tag. The first line wins a tie, so the choice
        // follows the recipe order.
        QCOMPARE(popupTopUpLine(recipeOf({recipeLine("Semolina", 300.0), recipeLine("Maize", 300.0)}), catalog()),
                 QStringLiteral("Semolina"));
        // A recipe with only liquid lines has nothing to top up. The answer is an empty name,
        // which callers have to check for.
        QCOMPARE(popupTopUpLine(recipeOf({recipeLine("Glycerol", 300.0, "liquid")}), catalog()), QString());
    }
};

// Runs without a GUI, with the moc code for the class included after it.
QTEST_GUILESS_MAIN(TestPopupNormalization)
#include "TestPopupNormalization.moc"
