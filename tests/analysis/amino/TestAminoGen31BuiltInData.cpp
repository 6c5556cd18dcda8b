#include "analysis/amino/gen31/AminoGen31Policy.h"
#include "catalog/ClassifiedCatalogCsv.h"
#include "core/Ingredient.h"

#include <QtTest>

using namespace AminoGen31;

// The exact-id table overrides the category rules for named materials; an id
// that no shipped row carries would silently never apply.
class TestAminoGen31BuiltInData : public QObject
{
    Q_OBJECT

private slots:
    void everyExactIdNamesABuiltInRow()
    {
        IngredientCatalog catalog;
        ClassifiedCatalogParseLog log;
        QVERIFY(importClassifiedCatalogCsv(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"), &catalog, &log));
        QVERIFY(catalog.size() > 100);

        QHash<QString, const Ingredient *> rowsByTableId;
        for (const Ingredient &row : std::as_const(catalog)) {
            if (const ExactIdPolicy *policy = findExactIdPolicy(row))
                rowsByTableId.insert(policy->id, &row);
        }
        const QList<ExactIdPolicy> &table = exactIdPolicies();
        QCOMPARE(table.size(), 56);
        QStringList missing;
        for (const ExactIdPolicy &policy : table) {
            if (!rowsByTableId.contains(policy.id))
                missing.append(policy.id);
        }
        QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("not in the built-in catalog: ") + missing.join(", ")));

        // The two rows that also fix the physical state are liquids in the catalog as well.
        for (const char *id : {"glycerin", "propylene_glycol"}) {
            const Ingredient *row = rowsByTableId.value(QString::fromLatin1(id));
            QCOMPARE(classifyPhysicalState(*row).code, int(PhysicalState::Liquid));
        }
    }
};

QTEST_GUILESS_MAIN(TestAminoGen31BuiltInData)
#include "TestAminoGen31BuiltInData.moc"
