/*
 * Checks how a stored RecipeVersion is turned back into a Recipe for comparison, and how values,
 * differences and currency amounts are written as text. The conversion tests cover the fallbacks
 * for missing data and which fields must stay behind. The formatting tests fix exact strings,
 * including sign, symbol and number of digits. The table tests use Qt Test's _data slots, one run
 * per row, and no state is kept between them.
 */
#include "presentation/insighttexts/RecipeInsightDelta.h"

#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "core/Recipe.h"
#include "core/RecipeInsightDeltaRow.h"
#include "core/RecipeVersion.h"

#include <QTest>

class TestRecipeInsightDelta : public QObject
{
    Q_OBJECT

private slots:
    void recipeFromVersion_data();
    void recipeFromVersion();
    void recipeFromVersionCopiesOnlyItsFields();
    void formatValue_data();
    void formatValue();
    void formatDelta_data();
    void formatDelta();
    void currencyAmount_data();
    void currencyAmount();
};

void TestRecipeInsightDelta::recipeFromVersion_data()
{
    QTest::addColumn<double>("mlPerEgg");
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<double>("expectedMl");
    QTest::addColumn<QString>("expectedType");
    // Zero or less means that no usable amount was stored, so 55 is used instead; a positive value
    // such as 48.5 is kept. The bait type is read without regard to case and outer blanks.
    QTest::addRow("no liquid per egg") << 0.0 << " Popup " << 55.0 << "popup";
    QTest::addRow("negative liquid per egg") << -4.0 << "wafter" << 55.0 << "wafter";
    QTest::addRow("kept liquid per egg") << 48.5 << "" << 48.5 << "boilie";
    QTest::addRow("blank bait type") << 50.0 << "   " << 50.0 << "boilie";
}

void TestRecipeInsightDelta::recipeFromVersion()
{
    QFETCH(double, mlPerEgg);
    QFETCH(QString, baitType);
    QFETCH(double, expectedMl);
    QFETCH(QString, expectedType);
    RecipeVersion version;
    // The name contains "Popup" in each row, yet a blank bait type must still give boilie, so the
    // type may not be guessed from the name.
    version.name = QStringLiteral("Popup pink");
    version.mlPerEgg = mlPerEgg;
    const Recipe recipe = RecipeInsightDelta::recipeFromVersion(version, baitTypeFromText(baitType));
    QCOMPARE(recipe.mlPerEgg, expectedMl);
    // Both sides go through baitTypeFromText, so the row compares parsed types and not spellings.
    QCOMPARE(recipe.baitType, baitTypeFromText(expectedType));
}

void TestRecipeInsightDelta::recipeFromVersionCopiesOnlyItsFields()
{
    RecipeVersion version;
    version.name = QStringLiteral("Krill v2");
    version.notes = QStringLiteral("not copied");
    version.eggsPerKg = 6;
    version.mlPerEgg = 52;
    version.extraWaterMlPerKg = 30;
    version.usagePurpose = QStringLiteral("hookbait");
    version.goalProfileId = QStringLiteral("  attraction ");
    version.totalCost = 12.5;
    RecipeLine line;
    line.name = QStringLiteral("Krill meal");
    line.gramsPerKg = 150;
    // The same line is added twice on purpose of the count below: duplicates must survive and not
    // be merged.
    version.items = {line, line};
    const Recipe recipe = RecipeInsightDelta::recipeFromVersion(version);
    QCOMPARE(recipe.name, version.name);
    QCOMPARE(recipe.eggsPerKg, 6.0);
    QCOMPARE(recipe.extraWaterMlPerKg, 30.0);
    QCOMPARE(recipe.items.size(), 2);
    QCOMPARE(recipe.usagePurpose, version.usagePurpose);
    // The goal profile id is trimmed on the way, unlike the name and the usage purpose, which are
    // compared with the stored text.
    QCOMPARE(recipe.goalProfileId, QStringLiteral("attraction"));
    QVERIFY(recipe.notes.isEmpty());
    // The stored cost of 12.5 is not taken over, so the new recipe starts at zero while
    // costComplete is still true.
    QCOMPARE(recipe.totalCost, 0.0);
    QVERIFY(recipe.runtimeSessionId.isEmpty());
    QVERIFY(recipe.costComplete);
}

void TestRecipeInsightDelta::formatValue_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("text");
    // A value in points is shown with a percent sign, while formatDelta writes the same unit as "
    // pp". Weight and volume units are left off altogether.
    QTest::addRow("pp") << 12.345 << 1 << "pp" << "12.3%";
    QTest::addRow("g/kg bare") << 40.0 << 0 << "g/kg" << "40";
    QTest::addRow("ml/kg bare") << 7.25 << 2 << "ml/kg" << "7.25";
    QTest::addRow("no unit") << 0.5 << 3 << "" << "0.500";
    // An empty result means that this function does not handle the unit, so a caller must format
    // currency and text itself.
    QTest::addRow("currency left to the formatter") << 3.2 << 2 << "currency" << "";
    QTest::addRow("text") << 1.0 << 0 << "text" << "";
}

void TestRecipeInsightDelta::formatValue()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QString, unit);
    QFETCH(QString, text);
    QCOMPARE(RecipeInsightDelta::formatValue(value, decimals, unit), text);
}

void TestRecipeInsightDelta::formatDelta_data()
{
    QTest::addColumn<double>("difference");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::addRow("zero pp") << 0.0 << "pp" << 1 << "EUR" << "+0.0 pp";
    // Negative zero compares equal to zero but can print with a minus, so the sign must come from
    // the rounded result.
    QTest::addRow("negative zero") << -0.0 << "g/kg" << 1 << "EUR" << "+0.0";
    QTest::addRow("negative pp") << -2.35 << "pp" << 2 << "EUR" << "-2.35 pp";
    // A fall too small for the shown digits is no fall: Compare's table read "66 66 -0".
    QTest::addRow("a small fall, whole numbers") << -0.3 << "g/kg" << 0 << "EUR" << "+0";
    QTest::addRow("a small fall, pp") << -0.04 << "pp" << 1 << "EUR" << "+0.0 pp";
    // Currency follows the precision of the settings, which is 2, and not the 0 decimals of the
    // row; -0.004 therefore rounds to 0.00 and gets a plus.
    QTest::addRow("a small fall, euro") << -0.004 << "currency" << 0 << "eur" << "+\u20ac 0.00";
    QTest::addRow("a fall that shows") << -0.6 << "g/kg" << 0 << "EUR" << "-1";
    QTest::addRow("g/kg") << 15.0 << "g/kg" << 0 << "EUR" << "+15";
    QTest::addRow("euro") << 1.5 << "currency" << 0 << "eur" << "+\u20ac 1.50";
    // The plus stands before the symbol, but the minus stays with the number behind it.
    QTest::addRow("negative dollars") << -0.456 << "currency" << 0 << "USD" << "$ -0.46";
    // Without a currency code the symbol is dropped, and the two decimals from the settings still
    // apply.
    QTest::addRow("no currency") << 2.0 << "currency" << 0 << "" << "+2.00";
}

void TestRecipeInsightDelta::formatDelta()
{
    QFETCH(double, difference);
    QFETCH(QString, unit);
    QFETCH(int, decimals);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    RecipeInsightDeltaRow row;
    row.difference = difference;
    row.unitCode = unit;
    row.decimals = decimals;
    AppSettings settings;
    settings.currency = currency;
    settings.precision = 2;
    QCOMPARE(RecipeInsightDelta::formatDelta(row, settings), text);
}

// The code is trimmed and put in upper case first. A code without a symbol is printed itself, and
// a blank one leaves just the number.
void TestRecipeInsightDelta::currencyAmount_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addRow("GBP") << " gbp " << "\u00a3 3.10";
    QTest::addRow("other code") << "huf" << "HUF 3.10";
    QTest::addRow("none") << "  " << "3.10";
}

void TestRecipeInsightDelta::currencyAmount()
{
    QFETCH(QString, code);
    QFETCH(QString, text);
    QCOMPARE(formatCurrencyAmount(3.1, code, 2), text);
}

QTEST_GUILESS_MAIN(TestRecipeInsightDelta)
#include "TestRecipeInsightDelta.moc"
