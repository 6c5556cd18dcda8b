/*
 * Checks the texts and warnings shown beside a recipe line: its usage range, whether its amount
 * lies far outside that range, and how the numbers are written in different languages. The lookup
 * tests build a small catalog and ask for a line with or without a resolved inventory row, whose
 * range goes ahead of the catalog's. The formatting tests call RecipeNumberFormat directly and
 * work through the process-wide default locale, so they set it around the call and put a locale
 * back before comparing. Usage limits are percents of the dry mix while line amounts are per
 * kilogram, so 1 % stands for 10 g or ml.
 */
#include "models/RecipeDisplaySupport.h"

#include "analysis/catalogprep/PreparedCatalog.h"
#include "models/RecipeNumberFormat.h"

#include "core/Ingredient.h"
#include "core/RecipeLine.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "support/Builders.h"

#include <QtTest>

#include <optional>

using namespace RecipeDisplaySupport;
using TestSupport::recipeLine;

namespace {

// Builds a catalog entry from an id, a name and two optional limits in percent. The limits are
// stored in the order given, so (40, 2) makes an entry with swapped bounds.
Ingredient catalogIngredient(const QString &id, const QString &name, std::optional<double> min,
                             std::optional<double> max)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    // A limit that is not given stays unset instead of becoming 0; the tables test the two states
    // separately, as salt and water.
    if (min)
        ingredient.usageMin.set(*min);
    if (max)
        ingredient.usageMax.set(*max);
    return ingredient;
}

} // namespace

class TestRecipeDisplaySupport : public QObject
{
    Q_OBJECT

private slots:
    void usageRangeText_data();
    void usageRangeText();
    void usageRangePrefersResolvedRow();
    void farOutsideUsageRange_data();
    void farOutsideUsageRange();
    void farLinesOfARecipe();

    void compactNumbers_data();
    void compactNumbers();
    void compactNumbersInTheInterfaceLanguage_data();
    void compactNumbersInTheInterfaceLanguage();
    void optionalRanges_data();
    void optionalRanges();

    void sourceRowAtChecksBounds_data();
    void sourceRowAtChecksBounds();
};

// Two different dashes are expected, and they mean different things. The long "—" says the
// ingredient was found but has no usable limits; the short "-" says no ingredient was found, or
// there was no catalog to look in.
void TestRecipeDisplaySupport::usageRangeText_data()
{
    QTest::addColumn<RecipeLine>("line");
    QTest::addColumn<bool>("withCatalog");
    QTest::addColumn<QString>("expected");

    // The name matches nothing in the catalog, so a range can come only from the id, trimmed and
    // compared without case. The entry holds 40 and 2, and the text puts the smaller first.
    QTest::addRow("catalog by id, any case and blanks")
        << recipeLine("Renamed meal", 100, "dry", " FISHMEAL ") << true << QStringLiteral("2 – 40");
    // An id that finds nothing does not end the search: the name is tried next, also without case.
    QTest::addRow("catalog by name when the id is unknown")
        << recipeLine("semolina", 100, "dry", "no_such_id") << true << QStringLiteral("5 – 30");
    QTest::addRow("only a maximum stands for both ends")
        << recipeLine("Robin Red", 30, "dry", "robin_red") << true << QStringLiteral("8 – 8");
    QTest::addRow("ingredient without limits") << recipeLine("Salt", 10, "dry", "salt") << true
                                               << QStringLiteral("—");
    // Two limits of 0 read as no limits at all, not as "0 – 0".
    QTest::addRow("limits of zero") << recipeLine("Water", 10, "liquid", "water") << true << QStringLiteral("—");
    QTest::addRow("fractional limits") << recipeLine("Betaine", 10, "dry", "betaine") << true
                                       << QStringLiteral("0.25 – 1.5");
    QTest::addRow("unknown ingredient") << recipeLine("Moon dust", 10, "dry", "moon_dust") << true
                                        << QStringLiteral("-");
    QTest::addRow("no catalog") << recipeLine("Fishmeal", 10, "dry", "fishmeal") << false << QStringLiteral("-");
}

void TestRecipeDisplaySupport::usageRangeText()
{
    QFETCH(RecipeLine, line);
    QFETCH(bool, withCatalog);
    QFETCH(QString, expected);

    const QList<Ingredient> catalog{catalogIngredient("fishmeal", "Fishmeal", 40.0, 2.0),
                                    catalogIngredient("semolina", "Semolina", 5.0, 30.0),
                                    catalogIngredient("robin_red", "Robin Red", std::nullopt, 8.0),
                                    catalogIngredient("salt", "Salt", std::nullopt, std::nullopt),
                                    catalogIngredient("water", "Water", 0.0, 0.0),
                                    catalogIngredient("betaine", "Betaine", 0.25, 1.5)};
    // The null second argument means no inventory row was resolved, so the answer comes from the
    // catalog alone. This first call runs before the test sets up a prepared catalog.
    QCOMPARE(usageRangeTextForLine(line, nullptr, withCatalog ? &catalog : nullptr), expected);
    // The scope object has to stay alive during the second call, and the block ends it before the
    // next data row starts.
    if (withCatalog) {
        // The display looks lines up inside the catalog's preparation: the same row must come back.
        const PreparedCatalogScope scope(std::make_shared<const PreparedCatalog>(catalog, 1));
        QCOMPARE(usageRangeTextForLine(line, nullptr, &catalog), expected);
    }
}

// The row says 10–20 and the catalog 2–40 for the same id, so the text shows which one was used.
// The second call has no catalog, which shows that the row is enough by itself.
void TestRecipeDisplaySupport::usageRangePrefersResolvedRow()
{
    InventoryIngredientRow row;
    row.id = QStringLiteral("fishmeal");
    row.usageMin.set(10.0);
    row.usageMax.set(20.0);
    const QList<Ingredient> catalog{catalogIngredient("fishmeal", "Fishmeal", 2.0, 40.0)};
    QCOMPARE(usageRangeTextForLine(recipeLine("Fishmeal", 100, "dry", "fishmeal"), &row, &catalog),
             QStringLiteral("10 – 20"));
    QCOMPARE(usageRangeTextForLine(recipeLine("Fishmeal", 100, "dry", "fishmeal"), &row, nullptr),
             QStringLiteral("10 – 20"));
}

// An amount is far when it is more than twice the top of the range or less than half the bottom;
// exactly twice or exactly half is not far. For liquid liver the edges are 2 x 60 = 120 ml and 5 /
// 2 = 2.5 ml, so 121 and 2 are far while 120 and 2.5 are not.
void TestRecipeDisplaySupport::farOutsideUsageRange_data()
{
    QTest::addColumn<RecipeLine>("line");
    QTest::addColumn<bool>("far");

    // Liquid liver is used at 0.5–6 % of the dry mix: 5–60 ml a kilogram.
    QTest::addRow("900 ml of liquid liver") << recipeLine("Liquid Liver", 900, "liquid", "liquid_liver") << true;
    QTest::addRow("at the top of its range") << recipeLine("Liquid Liver", 60, "liquid", "liquid_liver") << false;
    QTest::addRow("twice the top") << recipeLine("Liquid Liver", 120, "liquid", "liquid_liver") << false;
    QTest::addRow("past twice the top") << recipeLine("Liquid Liver", 121, "liquid", "liquid_liver") << true;
    QTest::addRow("half the bottom") << recipeLine("Liquid Liver", 2.5, "liquid", "liquid_liver") << false;
    QTest::addRow("under half the bottom") << recipeLine("Liquid Liver", 2, "liquid", "liquid_liver") << true;
    // Zero is under half the bottom too, but it means the amount is still to be typed, so it is
    // left out of the check.
    QTest::addRow("a line not filled in yet") << recipeLine("Liquid Liver", 0, "liquid", "liquid_liver") << false;
    QTest::addRow("found by its name") << recipeLine("liquid liver", 900, "liquid", "") << true;
    // Fishmeal's row holds its bounds swapped (40, 2); the cell shows 2 – 40.
    QTest::addRow("bounds swapped, inside") << recipeLine("Fishmeal", 300, "dry", "fishmeal") << false;
    // With the bounds put in order the top is 40 %, or 400 g, and 900 g is past twice that.
    QTest::addRow("bounds swapped, far above") << recipeLine("Fishmeal", 900, "dry", "fishmeal") << true;
    // The missing minimum is not replaced by the maximum here, although the range text shows "8 –
    // 8". Taken as a bottom of 80 g, it would make 1 g far, being under 40 g.
    QTest::addRow("only a maximum, a little under") << recipeLine("Robin Red", 1, "dry", "robin_red") << false;
    // The top is 8 %, or 80 g, so the edge is 160 g and 170 g is past it.
    QTest::addRow("only a maximum, far above") << recipeLine("Robin Red", 170, "dry", "robin_red") << true;
    QTest::addRow("ingredient without limits") << recipeLine("Salt", 900, "dry", "salt") << false;
    // If the zeros counted as a real range, 900 ml would be past twice the top; they count as no
    // limits.
    QTest::addRow("limits of zero") << recipeLine("Water", 900, "liquid", "water") << false;
    QTest::addRow("unknown ingredient") << recipeLine("Moon dust", 900, "dry", "moon_dust") << false;
}

void TestRecipeDisplaySupport::farOutsideUsageRange()
{
    QFETCH(RecipeLine, line);
    QFETCH(bool, far);

    const QList<Ingredient> catalog{catalogIngredient("liquid_liver", "Liquid Liver", 0.5, 6.0),
                                    catalogIngredient("fishmeal", "Fishmeal", 40.0, 2.0),
                                    catalogIngredient("robin_red", "Robin Red", std::nullopt, 8.0),
                                    catalogIngredient("salt", "Salt", std::nullopt, std::nullopt),
                                    catalogIngredient("water", "Water", 0.0, 0.0)};
    QCOMPARE(lineFarOutsideUsageRange(line, nullptr, &catalog), far);
    // Without a catalog no range is known, and nothing is far from it.
    QCOMPARE(lineFarOutsideUsageRange(line, nullptr, nullptr), false);
}

void TestRecipeDisplaySupport::farLinesOfARecipe()
{
    // The inventory row the line resolves to holds the range the cell shows, 10–20 %: 300 g is inside it.
    InventoryIngredientRow stocked;
    // The line's 300 g is 30 %. Against this row's top of 20 % the edge is 2 x 200 = 400 g, so the
    // line is not reported.
    stocked.id = QStringLiteral("fishmeal");
    stocked.usageMin.set(10.0);
    stocked.usageMax.set(20.0);
    const QList<Ingredient> catalog{catalogIngredient("fishmeal", "Fishmeal", 2.0, 10.0),
                                    catalogIngredient("liquid_liver", "Liquid Liver", 0.5, 6.0)};
    const QList<RecipeLine> lines{recipeLine("Fishmeal", 300, "dry", "fishmeal"),
                                  recipeLine("Liquid Liver", 30, "liquid", "liquid_liver"),
                                  recipeLine("Liquid Liver", 900, "liquid", "liquid_liver")};
    // Returns a pointer to the local row, captured by reference, so the row must outlive the calls
    // that use this function. Lines with another id get null and fall back on the catalog.
    const auto resolve = [&stocked](const RecipeLine &line) -> const InventoryIngredientRow * {
        return line.ingredientId == stocked.id ? &stocked : nullptr;
    };
    // The result holds positions in the list of lines. Of the two liver lines, 30 ml lies within
    // 5–60 and 900 ml is past 120, so only position 2 is left.
    QCOMPARE(linesFarOutsideUsageRange(lines, resolve, &catalog), QList<int>{2});
    // By the catalog alone, fishmeal's 30 % is three times its 10 %.
    QCOMPARE(linesFarOutsideUsageRange(lines, nullptr, &catalog), (QList<int>{0, 2}));
}

void TestRecipeDisplaySupport::compactNumbers_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");
    QTest::addRow("one decimal") << 2.5 << QStringLiteral("C") << QStringLiteral("2.5");
    QTest::addRow("almost whole") << 3.0000000000001 << QStringLiteral("C") << QStringLiteral("3");
    QTest::addRow("below four decimals") << 0.00001 << QStringLiteral("C") << QStringLiteral("0");
    QTest::addRow("zero") << 0.0 << QStringLiteral("C") << QStringLiteral("0");
    QTest::addRow("four decimals kept") << 1.2345 << QStringLiteral("C") << QStringLiteral("1.2345");
    QTest::addRow("negative") << -12.5 << QStringLiteral("C") << QStringLiteral("-12.5");
    // A usage range sits beside amounts written in the interface language.
    QTest::addRow("polish decimal comma") << 0.1 << QStringLiteral("pl_PL") << QStringLiteral("0,1");
    QTest::addRow("german decimal comma") << 1.2345 << QStringLiteral("de_DE") << QStringLiteral("1,2345");
    QTest::addRow("whole in german") << 15.0 << QStringLiteral("de_DE") << QStringLiteral("15");
}

void TestRecipeDisplaySupport::compactNumbers()
{
    QFETCH(double, value);
    QFETCH(QString, locale);
    QFETCH(QString, expected);
    // A default-constructed QLocale is a copy of the current default, so this keeps the setting to
    // be put back.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QString text = RecipeNumberFormat::formatCompactNumber(value);
    // Put back before the comparison, because a failing QCOMPARE returns from the function at once
    // and would leave the changed locale to the tests after it.
    QLocale::setDefault(before);
    QCOMPARE(text, expected);
}

void TestRecipeDisplaySupport::compactNumbersInTheInterfaceLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("low");
    QTest::addColumn<double>("high");
    QTest::addColumn<QString>("expected");
    QTest::addRow("German decimals") << "de_DE" << 0.1 << 0.3 << QStringLiteral("0,1 – 0,3");
    // The group sign is written as well as the decimal sign, so 1000 becomes "1.000" in German.
    QTest::addRow("German thousands") << "de_DE" << 1000.0 << 1234.5 << QStringLiteral("1.000 – 1.234,5");
    QTest::addRow("Polish decimals") << "pl_PL" << 0.2 << 0.65 << QStringLiteral("0,2 – 0,65");
    QTest::addRow("English decimals") << "en_US" << 0.5 << 2.25 << QStringLiteral("0.5 – 2.25");
}

void TestRecipeDisplaySupport::compactNumbersInTheInterfaceLanguage()
{
    QFETCH(QString, locale);
    QFETCH(double, low);
    QFETCH(double, high);
    QFETCH(QString, expected);
    QLocale::setDefault(QLocale(locale));
    const QString shown = RecipeNumberFormat::formatNumberRange(low, high);
    // Leaves the C locale as the default for the slots that follow, and does so ahead of QCOMPARE,
    // which returns early on failure.
    QLocale::setDefault(QLocale::c());
    QCOMPARE(shown, expected);
}

// A number whose flag is false is a filler and never reaches the formatter. Unlike the text for a
// line, this table has just one sign for no range, the long dash: nothing is looked up here, so
// nothing can be unknown.
void TestRecipeDisplaySupport::optionalRanges_data()
{
    QTest::addColumn<bool>("hasMin");
    QTest::addColumn<double>("min");
    QTest::addColumn<bool>("hasMax");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("expected");
    QTest::addRow("only a maximum") << false << 0.0 << true << 8.0 << QStringLiteral("8 – 8");
    QTest::addRow("only a minimum") << true << 3.0 << false << 0.0 << QStringLiteral("3 – 3");
    QTest::addRow("neither") << false << 0.0 << false << 0.0 << QStringLiteral("—");
    QTest::addRow("swapped bounds") << true << 30.0 << true << 5.0 << QStringLiteral("5 – 30");
    QTest::addRow("both zero") << true << 0.0 << true << 0.0 << QStringLiteral("—");
}

void TestRecipeDisplaySupport::optionalRanges()
{
    QFETCH(bool, hasMin);
    QFETCH(double, min);
    QFETCH(bool, hasMax);
    QFETCH(double, max);
    QFETCH(QString, expected);
    // Turned into optionals here so that a missing bound and a bound of 0 stay two different
    // inputs.
    const std::optional<double> lo = hasMin ? std::optional<double>(min) : std::nullopt;
    const std::optional<double> hi = hasMax ? std::optional<double>(max) : std::nullopt;
    QCOMPARE(RecipeNumberFormat::formatOptionalRange(lo, hi), expected);
}

// An empty expected id marks the rows in which no row may come back. Index 2 is the first one past
// a list of two, the edge where an off-by-one would show.
void TestRecipeDisplaySupport::sourceRowAtChecksBounds_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("expectedId");
    QTest::addRow("first") << 0 << QStringLiteral("a");
    QTest::addRow("last") << 1 << QStringLiteral("b");
    QTest::addRow("negative") << -1 << QString();
    QTest::addRow("past the end") << 2 << QString();
}

void TestRecipeDisplaySupport::sourceRowAtChecksBounds()
{
    QFETCH(int, index);
    QFETCH(QString, expectedId);
    InventoryIngredientRow a;
    a.id = QStringLiteral("a");
    InventoryIngredientRow b;
    b.id = QStringLiteral("b");
    const QList<InventoryIngredientRow> rows{a, b};
    const InventoryIngredientRow *row = sourceRowAt(rows, index);
    if (expectedId.isEmpty()) {
        QVERIFY(row == nullptr);
    } else {
        // A failing QVERIFY returns from the function, so the next line does not dereference a
        // null pointer.
        QVERIFY(row != nullptr);
        QCOMPARE(row->id, expectedId);
        // Compares addresses, not contents: the result must point into the caller's list and not
        // at a copy. Such a pointer holds only while the list lives and is not changed.
        QCOMPARE(row, &rows.at(index));
    }
}

QTEST_GUILESS_MAIN(TestRecipeDisplaySupport)
#include "TestRecipeDisplaySupport.moc"
