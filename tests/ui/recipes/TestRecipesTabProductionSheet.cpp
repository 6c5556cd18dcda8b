#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "production/ProductionSheetWorkbook.h"
#include "session/AppSession.h"
#include "support/XlsxSheetReader.h"
#include "ui/recipes/RecipesTab.h"

#include <QDoubleSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

RecipeLine line(const QString &id, const QString &name, const QString &type, double grams)
{
    RecipeLine l;
    l.ingredientId = id;
    l.name = name;
    l.type = type;
    l.gramsPerKg = grams;
    return l;
}

InventoryIngredientRow row(const QString &id, const QString &name, const QString &type, double costPerGram)
{
    InventoryIngredientRow r;
    r.id = id;
    r.name = name;
    r.tab = type;
    r.costPerUnit = costPerGram;
    return r;
}

} // namespace

class TestRecipesTabProductionSheet : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
        m_session = std::make_unique<AppSession>();
        m_session->setDataDirectory(m_dir->path());
        m_settings = AppSettings();
        m_settings.showPrebuiltRecipes = false;
        m_tab = std::make_unique<RecipesTab>(&m_settings, nullptr);
        m_tab->setSession(m_session.get());
    }

    void cleanup()
    {
        m_tab.reset();
        m_session.reset();
        m_dir.reset();
    }

    void withoutVersionNothingIsGathered()
    {
        const ProductionSheetWorkbookData data = m_tab->productionSheetWorkbookData();
        QVERIFY(data.versionName.isEmpty());
        QVERIFY(data.rows.isEmpty());
    }

    void batchAndCurrencyComeFromTheTab_data()
    {
        QTest::addColumn<double>("batchKg");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<int>("precision");
        QTest::addColumn<QString>("batchCostText");

        // 400 g × 0.002 + 600 g × 0.001 = 1.4 per kilogram.
        QTest::addRow("2.5 kg in dollars") << 2.5 << QStringLiteral("USD") << 2 << QStringLiteral("$ 3.50");
        QTest::addRow("1 kg in pounds, no decimals") << 1.0 << QStringLiteral("GBP") << 0 << QStringLiteral("£ 1");
        QTest::addRow("0.5 kg in euro") << 0.5 << QStringLiteral("EUR") << 2 << QStringLiteral("€ 0.70");
    }

    void batchAndCurrencyComeFromTheTab()
    {
        QFETCH(double, batchKg);
        QFETCH(QString, currency);
        QFETCH(int, precision);
        QFETCH(QString, batchCostText);

        m_settings.currency = currency;
        m_settings.precision = precision;
        RecipeFamily family;
        family.familyName = QStringLiteral("Fish Mix");
        RecipeVersion version;
        version.name = QStringLiteral("Fish Mix");
        version.versionNumber = 2;
        version.isActive = true;
        version.notes = QStringLiteral("Roll at 18 mm.");
        version.items = {line(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"), 400.0),
                         line(QStringLiteral("ghost_meal"), QStringLiteral("Ghost meal"), QStringLiteral("dry"), 50.0),
                         line(QStringLiteral("qvn_semolina"), QStringLiteral("Semolina"), QStringLiteral("dry"), 600.0)};
        family.versions = {version};
        m_session->myRecipeFamiliesForEditing() = {family};
        m_tab->inventoryIngredients = {
            row(QStringLiteral("qvn_fishmeal"), QStringLiteral("Fishmeal"), QStringLiteral("dry"), 0.002),
            row(QStringLiteral("qvn_semolina"), QStringLiteral("Semolina"), QStringLiteral("dry"), 0.001)};
        m_tab->recipeList->setRowCount(1);
        m_tab->recipeList->setCurrentCell(0, 0);
        m_tab->batchWeightSpin->setValue(batchKg);

        const ProductionSheetWorkbookData data = m_tab->productionSheetWorkbookData();
        // The unresolvable line has no row and no cost.
        QCOMPARE(data.rows.size(), 2);
        QCOMPARE(data.notes, QStringLiteral("Roll at 18 mm."));

        const QString path = m_dir->filePath(QStringLiteral("sheet.xlsx"));
        QString error;
        QVERIFY2(ProductionSheetWorkbook::write(path, data, &error), qPrintable(error));
        XlsxSheetReader sheet;
        QVERIFY2(sheet.open(path), qPrintable(sheet.errorText()));
        QCOMPARE(sheet.cell(QStringLiteral("A1")), QStringLiteral("Fish Mix"));
        QVERIFY2(std::abs(sheet.number(QStringLiteral("B6")) - batchKg) < 1e-9,
                 qPrintable(sheet.cell(QStringLiteral("B6"))));
        QVERIFY2(std::abs(sheet.number(QStringLiteral("C10")) - 600.0 * batchKg) < 1e-9,
                 qPrintable(sheet.cell(QStringLiteral("C10"))));
        QCOMPARE(sheet.cell(QStringLiteral("A11")), QString());
        QCOMPARE(sheet.cell(QStringLiteral("H18")), batchCostText);
        QCOMPARE(sheet.cell(QStringLiteral("G18")), QStringLiteral("Batch cost"));
        // Dry lines only: 1000 g of dry mix per kilogram.
        QCOMPARE(sheet.cell(QStringLiteral("H6")), QStringLiteral("1050.0 g"));
    }

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    AppSettings m_settings;
    std::unique_ptr<RecipesTab> m_tab;
};

QTEST_MAIN(TestRecipesTabProductionSheet)
#include "TestRecipesTabProductionSheet.moc"
