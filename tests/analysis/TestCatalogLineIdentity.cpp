/*
 * Checks how a recipe line's id and name are resolved to a catalog row, and how values stated in
 * that row replace those of a knowledge record. The resolution table names the expected method
 * along with the row, so a hit found by the wrong step fails too. Each test builds its own small
 * catalog or record, and the slots share no state.
 */
#include "analysis/results/CatalogLineIdentity.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientIntelligence.h"

#include <QtTest>

namespace {

Ingredient row(const QString &id, const QString &name)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    return ingredient;
}

IngredientCatalog testCatalog()
{
    // Order matters: the first two rows reduce to the same key, and the earlier one has to win.
    return {
        row(QStringLiteral("fishmeal_lt94"), QStringLiteral("LT94 Fishmeal")),
        row(QStringLiteral("Fishmeal-LT94"), QStringLiteral("Duplicate key, later row")),
        row(QStringLiteral("predigested_marine_meal"), QStringLiteral("CPSP Marine Meal")),
        row(QStringLiteral("wheat_germ_meal"), QStringLiteral("Wheat Germ Meal")),
        row(QStringLiteral("tiger_nut_flour"), QStringLiteral("Tiger Nut Flour")),
        row(QStringLiteral("krill_meal"), QStringLiteral("Krill Meal")),
        row(QStringLiteral("squid_powder"), QStringLiteral("Squid (Meal) Powder")),
    };
}

} // namespace

class TestCatalogLineIdentity : public QObject
{
    Q_OBJECT

private slots:
    void resolution_data()
    {
        QTest::addColumn<QString>("itemId");
        QTest::addColumn<QString>("itemName");
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<QString>("method");
        // The spelling is closer to the second row, yet both reduce to one key after case, dash
        // and bracketed text are dropped, so the first row's id is expected.
        QTest::addRow("case, dashes and brackets") << "Fishmeal-LT94 (bulk)" << "" << "fishmeal_lt94" << "id_exact";
        QTest::addRow("earlier row wins") << "fishmeal_lt94" << "" << "fishmeal_lt94" << "id_exact";
        QTest::addRow("id alias") << "cpsp_90_pre_digested_fishmeal" << "" << "predigested_marine_meal" << "id_alias";
        // The extra trailing word rules out an exact hit; the strict key step still accepts it.
        QTest::addRow("family prefix of the id") << "krill_meal_antarctic" << "" << "krill_meal" << "id_keyutils_strict";
        // Swapped words pass the strict step by and are caught by the looser one, hence the
        // different method name.
        QTest::addRow("word order variant") << "meal_krill" << "" << "krill_meal" << "id_keyutils";
        // Both inputs would resolve on their own, to different rows; the name is not consulted
        // once the id hits.
        QTest::addRow("id wins over name") << "krill_meal" << "Wheat Germ Meal" << "krill_meal" << "id_exact";
        QTest::addRow("name exact") << "" << "wheat germ meal" << "wheat_germ_meal" << "name_exact";
        QTest::addRow("name key ignores punctuation") << "" << "Tiger-Nut Flour!" << "tiger_nut_flour" << "name_exact";
        // The exact name step does not match here, since the catalog name has its middle word in
        // brackets. The normalised step keeps that word and finds the row.
        QTest::addRow("name normalised keeps bracketed words") << "" << "squid meal powder" << "squid_powder" << "name_normalized";
        QTest::addRow("name alias") << "" << "Pre-Digested  Fishmeal" << "predigested_marine_meal" << "name_alias";
        // A failed search still reports a method, unlike a search without a catalog, which leaves
        // it empty.
        QTest::addRow("unknown id, no name") << "mystery_powder" << "" << "" << "unresolved";
        QTest::addRow("unknown id falls to name") << "mystery_powder" << "Krill Meal" << "krill_meal" << "name_exact";
    }
    void resolution()
    {
        QFETCH(QString, itemId);
        QFETCH(QString, itemName);
        QFETCH(QString, expectedId);
        QFETCH(QString, method);
        // The config stores just a pointer, so this local must live as long as the config is used.
        const IngredientCatalog catalog = testCatalog();
        InsightConfig config;
        config.catalog = &catalog;
        QString usedMethod;
        const Ingredient *hit
            = RecipeInsightsService::resolveCatalogIdentity(config, itemId, itemName, QStringLiteral("R"), &usedMethod);
        // No hit is compared as an empty id, which is how the table writes an unresolved row.
        QCOMPARE(hit ? hit->id : QString(), expectedId);
        QCOMPARE(usedMethod, method);
        // The result must point into the caller's catalog, not at a copy, so it is valid only
        // while that catalog lives and is not changed.
        if (hit)
            QVERIFY(hit >= catalog.constData() && hit < catalog.constData() + catalog.size());
    }

    void noCatalog()
    {
        InsightConfig config;
        // Starts with old text to show that the call clears the output even when it has nothing to
        // search.
        QString method = QStringLiteral("stale");
        QVERIFY(!RecipeInsightsService::resolveCatalogIdentity(config, QStringLiteral("krill_meal"), QString(),
                                                               QString(), &method));
        QVERIFY(method.isEmpty());
        // An empty catalog must behave like a null one.
        const IngredientCatalog empty;
        config.catalog = &empty;
        QVERIFY(!RecipeInsightsService::resolveCatalogIdentity(config, QStringLiteral("krill_meal"), QString(),
                                                               QString(), &method));
        QVERIFY(method.isEmpty());
    }

    void emptyNameNeverMatchesEmptyKeyedRow()
    {
        // The bracketed name and the bare punctuation both reduce to an empty key. Two empty keys
        // must not count as a match. The method output is optional and left out here.
        const IngredientCatalog catalog{row(QStringLiteral("x"), QStringLiteral("(unnamed)"))};
        InsightConfig config;
        config.catalog = &catalog;
        QVERIFY(!RecipeInsightsService::resolveCatalogIdentity(config, QString(), QStringLiteral("!!"), QString()));
    }

    void overlay_data()
    {
        QTest::addColumn<double>("catalogValue");
        QTest::addColumn<bool>("present");
        QTest::addColumn<double>("expectedBinding");
        // A tiny excess over 1 is accepted and copied as it is, not clamped to 1.
        QTest::addRow("just above one") << 1.0000005 << true << 1.0000005;
        // An excess of 0.00001 is already too much, so the record keeps its 0.3. The accepted
        // limit lies between these two rows.
        QTest::addRow("beyond tolerance") << 1.00001 << true << 0.3;
        // Zero counts as not stated even when it was set explicitly, so it cannot erase a known
        // value.
        QTest::addRow("zero is not stated") << 0.0 << true << 0.3;
        QTest::addRow("negative") << -0.5 << true << 0.3;
        QTest::addRow("absent") << 0.8 << false << 0.3;
        QTest::addRow("ordinary") << 0.7 << true << 0.7;
    }
    void overlay()
    {
        QFETCH(double, catalogValue);
        QFETCH(bool, present);
        QFETCH(double, expectedBinding);
        IngredientIntelligence knowledge;
        knowledge.binding = 0.3;
        Ingredient ingredient;
        // Otherwise the field stays unset, and the catalog value of 0.8 in the absent row never
        // reaches the ingredient.
        if (present)
            ingredient.binding.set(catalogValue);
        RecipeInsightsService::applyCatalogOverlay(knowledge, &ingredient);
        QCOMPARE(knowledge.binding, expectedBinding);
    }

    void overlayOilContent()
    {
        IngredientIntelligence knowledge;
        knowledge.oil = 0.05;
        knowledge.oilContent = 0.05;
        knowledge.solubility = 0.3;
        Ingredient ingredient;
        // Oil content may exceed 1, unlike binding. The 3.5 reaches oilContent, but oil keeps its
        // 0.05.
        ingredient.oilContent.set(3.5);
        ingredient.solubility.set(0.9);
        ingredient.digestibility.set(0.0);
        RecipeInsightsService::applyCatalogOverlay(knowledge, &ingredient);
        QCOMPARE(knowledge.oilContent, 3.5);
        QCOMPARE(knowledge.oil, 0.05);
        QCOMPARE(knowledge.solubility, 0.9);
        QCOMPARE(knowledge.digestibility, 0.0);

        // The value now lies within 0 to 1, so it replaces oil as well: 0.05 becomes 0.4.
        ingredient.oilContent.set(0.4);
        RecipeInsightsService::applyCatalogOverlay(knowledge, &ingredient);
        QCOMPARE(knowledge.oil, 0.4);

        // A null ingredient must leave the record as it was, so oil is expected to stay at 0.4.
        const IngredientIntelligence before = knowledge;
        RecipeInsightsService::applyCatalogOverlay(knowledge, nullptr);
        QCOMPARE(knowledge.oil, before.oil);
    }
};

QTEST_GUILESS_MAIN(TestCatalogLineIdentity)
#include "TestCatalogLineIdentity.moc"
