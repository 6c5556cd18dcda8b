/*
 * Checks that a recipe line's id and name resolve to the expected catalog row, both through the
 * plain list search and through the one that also takes a PreparedCatalog. Each data row gives an
 * index, or -1 for no match, and both overloads must meet the same expectation. Matches are
 * compared as pointers into one shared list.
 */
#include "analysis/PreparedCatalog.h"
#include "analysis/diagnosis/MetricEvidence.h"
#include "core/Ingredient.h"
#include "support/Builders.h"

#include <QTest>

namespace {

const QList<Ingredient> &catalog()
{
    // Static because the checks compare element addresses, so each call has to return the same
    // list. Row order matters as well: the data rows refer to entries by index.
    static const QList<Ingredient> rows{
        TestSupport::identityRow(QStringLiteral("fish_meal"), QStringLiteral("Krill Meal"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("krill_meal"), QStringLiteral("Krill"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("maize"), QStringLiteral("Maize Flour"), QStringLiteral("dry")),
        TestSupport::identityRow(QStringLiteral("maize_2"), QStringLiteral("Maize Flour"), QStringLiteral("dry")),
    };
    return rows;
}

} // namespace

class TestMetricEvidence : public QObject
{
    Q_OBJECT
private slots:
    void findCatalogIngredientForLine_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        QTest::addRow("id by canonical key") << "Fish-Meal" << "" << 0;
        // The whole catalog is searched by id before any name is compared.
        QTest::addRow("id wins over an earlier name match") << "krill_meal" << "Krill Meal" << 1;
        QTest::addRow("unknown id falls back to the name") << "nothing" << "maize flour" << 2;
        // Rows 2 and 3 share this name; the doubled space still matches, and the earlier row is
        // expected.
        QTest::addRow("first of two equal names") << "" << "Maize  Flour" << 2;
        QTest::addRow("id of only brackets tries the name") << "(custom)" << "Krill" << 1;
        QTest::addRow("nothing matches") << "nothing" << "nobody" << -1;
        QTest::addRow("empty id and name") << "" << "" << -1;
    }
    void findCatalogIngredientForLine()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(int, row);
        const Ingredient *expected = row >= 0 ? &catalog().at(row) : nullptr;
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(&catalog(), id, name), expected);
        // Built from the same list, and the match must still point into that list, not at a copy.
        const PreparedCatalog prepared(catalog());
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(catalog(), prepared, id, name), expected);
    }

    void nullCatalogFindsNothing()
    {
        // The id maize would match row 2 of the filled list, so the null list alone accounts for
        // this result.
        QCOMPARE(MetricEvidence::findCatalogIngredientForLine(nullptr, QStringLiteral("maize"), QStringLiteral("Maize")),
                 static_cast<const Ingredient *>(nullptr));
    }
};

QTEST_GUILESS_MAIN(TestMetricEvidence)
#include "TestMetricEvidence.moc"
