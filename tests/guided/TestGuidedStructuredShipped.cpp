/*
 * Runs eight fixed ingredient selections, one per style, through the structured planner and adds
 * up what it hands back. The shipped catalog is loaded once before the first test, and the data
 * rows name ingredients by id. Those ids become catalog positions, the positions go into a plan
 * request, and the returned amounts are read back against the same positions. A log capture is
 * open while the planner runs, because a logged explanation is the second way for a row to pass.
 */
#include "guided/GuidedCatalog.h"
#include "guided/GuidedStructuredPlan.h"
#include "guided/GuidedTexts.h"
#include "support/BuiltInKnowledge.h"
#include "support/LogCapture.h"

#include <QTest>

/*
 * The structured plan of a typical selection of every boilie style on the
 * shipped catalog: the dry mix ends at 1000 g, or the plan says why not.
 */
class TestGuidedStructuredShipped : public QObject
{
    Q_OBJECT

    IngredientCatalog m_catalog;

    // Turns ids into catalog positions, keeping the order of the ids. An id the catalog lacks is
    // skipped without a message, so the result can be shorter than the input; callers must compare
    // the sizes.
    QList<int> indexesOf(const QStringList &ids) const
    {
        QList<int> out;
        for (const QString &id : ids) {
            for (int i = 0; i < m_catalog.size(); ++i) {
                if (m_catalog.at(i).id == id) {
                    out << i;
                    break;
                }
            }
        }
        return out;
    }

private slots:
    void initTestCase()
    {
        const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        // When a check fails here, Qt Test runs none of the test functions, so no row works on a
        // half-loaded catalog.
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
    }

    void everyStyleReachesOneKilogram_data()
    {
        QTest::addColumn<QString>("style");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("categories");
        // Each row puts these six in front of its own ids, so the marine selection has ten
        // ingredients, birdfood nine and spicy eight.
        const QStringList common{QStringLiteral("semolina"), QStringLiteral("wheat_flour"),
                                 QStringLiteral("soya_flour_full_fat"), QStringLiteral("betaine"),
                                 QStringLiteral("sea_salt"), QStringLiteral("csl")};
        QTest::addRow("marine") << QStringLiteral("boilie_marine_fishmeal_feeding")
                                << common + QStringList{QStringLiteral("lt94_fishmeal"),
                                                        QStringLiteral("predigested_marine_meal"),
                                                        QStringLiteral("krill_meal"), QStringLiteral("acid_casein")}
                                << QStringList{QStringLiteral("Fishmeal / marine meal")};
        // An empty category list leaves baseCategories empty, so the data covers requests with and
        // without a chosen base.
        QTest::addRow("balanced") << QStringLiteral("boilie_balanced_commercial_feeding")
                                  << common + QStringList{QStringLiteral("lt94_fishmeal"), QStringLiteral("acid_casein"),
                                                          QStringLiteral("red_factor_birdfood"),
                                                          QStringLiteral("maize_flour")}
                                  << QStringList();
        QTest::addRow("milk") << QStringLiteral("boilie_sweet_creamy_milk_feeding")
                              << common + QStringList{QStringLiteral("acid_casein"), QStringLiteral("whey_protein"),
                                                      QStringLiteral("calcium_caseinate"), QStringLiteral("rice_flour")}
                              << QStringList{QStringLiteral("Milk protein")};
        QTest::addRow("birdfood") << QStringLiteral("boilie_birdfood_feeding")
                                  << common + QStringList{QStringLiteral("red_factor_birdfood"),
                                                          QStringLiteral("clo_birdfood"), QStringLiteral("nectarblend")}
                                  << QStringList{QStringLiteral("Birdfood")};
        QTest::addRow("nut") << QStringLiteral("boilie_nut_seed_feeding")
                             << common + QStringList{QStringLiteral("tiger_nut_flour"), QStringLiteral("peanut_flour"),
                                                     QStringLiteral("hemp_seed_meal")}
                             << QStringList{QStringLiteral("Nut / seed")};
        QTest::addRow("insect") << QStringLiteral("boilie_insect_feeding")
                                << common + QStringList{QStringLiteral("black_soldier_fly_meal"),
                                                        QStringLiteral("kelp_meal")}
                                << QStringList();
        QTest::addRow("spicy") << QStringLiteral("boilie_spicy_feeding")
                               << common + QStringList{QStringLiteral("chili_powder"), QStringLiteral("krill_meal")}
                               << QStringList();
        QTest::addRow("fruit") << QStringLiteral("boilie_fruit_feeding")
                               << common + QStringList{QStringLiteral("robin_red"), QStringLiteral("rice_flour")}
                               << QStringList();
    }

    void everyStyleReachesOneKilogram()
    {
        QFETCH(QString, style);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, categories);
        GuidedPlanRequest request;
        request.catalog = GuidedCatalog::of(&m_catalog, 1);
        request.selections = indexesOf(ids);
        // Stops on an id that is no longer in the catalog; otherwise the plan would quietly be
        // made for fewer ingredients than the row names.
        QCOMPARE(request.selections.size(), ids.size());
        request.type = 0;
        request.boilieStyle = style;
        for (const QString &category : categories)
            request.baseCategories << GuidedText::tr(qPrintable(category));
        // Has to exist before the planner is called, since the lines it logs are searched further
        // down.
        LogCapture log("qvn.guided.builder");
        // The amounts run parallel to the selections: amounts[i] belongs to selections[i], and the
        // loop below relies on there being no more amounts than selections. An empty plan leaves
        // the dry sum at 0, which passes only with an explanation in the log.
        const QList<double> amounts = guidedStructuredBuckets(request);
        double dry = 0.0;
        QString lines;
        for (qsizetype i = 0; i < amounts.size(); ++i) {
            const Ingredient &ingredient = m_catalog.at(request.selections[i]);
            lines += QStringLiteral("%1=%2; ").arg(ingredient.name).arg(amounts[i], 0, 'f', 1);
            // Liquids appear in the failure message but stay out of the sum.
            if (!request.catalog.texts->isLiquid(request.selections[i]))
                dry += amounts[i];
        }
        const bool explained = !log.linesContaining(QStringLiteral("[LAB_GUIDED_DRY_NORMALIZE_FAILED]")).isEmpty()
                               || !log.linesContaining(QStringLiteral("[LAB_GUIDED_DRY_TARGET_INCOMPLETE]")).isEmpty();
        // The tolerance is half a gram either way: 999.6 passes, while 999.4 needs one of the two
        // log markers.
        QVERIFY2(std::abs(dry - 1000.0) <= 0.5 || explained, qPrintable(QStringLiteral("%1: %2").arg(dry).arg(lines)));
        // Checked even for an explained plan, because a negative amount can hide in a correct sum:
        // 1100 and -100 also make 1000. Zero is allowed.
        for (double amount : amounts)
            QVERIFY2(amount >= 0.0, qPrintable(lines));
    }
};

QTEST_GUILESS_MAIN(TestGuidedStructuredShipped)
#include "TestGuidedStructuredShipped.moc"
