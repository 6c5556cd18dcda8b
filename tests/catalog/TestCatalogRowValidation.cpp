/*
 * Checks the validation of single catalog rows, the reading of numbers from cells and the
 * fingerprint of a whole catalog. The row and number tests are table-driven: a _data function
 * lists inputs with the exact outcome, and the function of the same name runs once for each. The
 * fingerprint tests build catalogs in memory and compare digests, once for changes that must not
 * matter and once for changes that must.
 */
#include "catalog/CatalogFingerprint.h"
#include "catalog/CatalogRowValidation.h"

#include <QtTest>

namespace {

/** A valid 22-field row; `patch` overrides single columns. */
QStringList row(const QHash<int, QString> &patch = {})
{
    // The position in this list is the column number used in the messages, counted from 0: protein
    // is 5, cost 8, the usage limits 12 and 13, digestibility 14, oil content 19.
    QStringList fields{"fishmeal", "Fishmeal", "Marine Protein", "dry", "g", "65", "9", "1", "2.5", "0.6", "",
                       "protein", "5", "30", "0.8", "0.2", "0.4", "0.7", "0", "0.09", "", ""};
    // Keys must lie within 0 to 21, since indexing does not lengthen the list.
    for (auto it = patch.cbegin(); it != patch.cend(); ++it)
        fields[it.key()] = it.value();
    return fields;
}

} // namespace

class TestCatalogRowValidation : public QObject
{
    Q_OBJECT
private slots:
    void messages_data();
    void messages();
    void numbers_data();
    void numbers();
    void fingerprintIgnoresOrderAndCase();
    void fingerprintSeesValues_data();
    void fingerprintSeesValues();
    void emptyCatalogPayload();
};

void TestCatalogRowValidation::messages_data()
{
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("rowNumber");
    QTest::addColumn<QStringList>("errors");

    QTest::addRow("valid") << row() << 2 << QStringList{};
    // Validation goes on after the first error, so one row can report several. An id made of
    // blanks counts as missing.
    QTest::addRow("blank id and letters in protein")
        << row({{0, "  "}, {5, "abc"}}) << 3 << QStringList{"Row 3: Missing ID", "Row 3: Invalid number at column 5"};
    QTest::addRow("missing name") << row({{1, ""}}) << 4 << QStringList{"Row 4: Missing name"};
    QTest::addRow("usage min above max") << row({{12, "5"}, {13, "2"}}) << 5
                                         << QStringList{"Row 5: usage_min > usage_max"};
    // An empty maximum leaves nothing to compare the 5 with, so the row passes.
    QTest::addRow("usage max empty") << row({{12, "5"}, {13, ""}}) << 5 << QStringList{};
    QTest::addRow("digestibility above 1") << row({{14, "1.2"}}) << 6
                                           << QStringList{"Row 6: digestibility outside 0–1 range"};
    QTest::addRow("binding negative in row 7") << row({{16, "-0.1"}}) << 7
                                               << QStringList{"Row 7: binding outside 0–1 range"};
    // Text that is no number must not be reported a second time as out of range.
    QTest::addRow("digestibility letters: only invalid number")
        << row({{14, "high"}}) << 8 << QStringList{"Row 8: Invalid number at column 14"};
    // Both ends of the range belong to it.
    QTest::addRow("exact bounds pass") << row({{14, "0"}, {15, "1"}, {19, "1.0"}}) << 9 << QStringList{};
    QTest::addRow("exponent and blanks") << row({{5, " 6.5e1 "}}) << 9 << QStringList{};
    QTest::addRow("cost letters") << row({{8, "cheap"}}) << 10 << QStringList{"Row 10: Invalid number at column 8"};
    // Errors come in column order, 17 before 19, and the comparison in messages() depends on that
    // order.
    QTest::addRow("several ranges in order")
        << row({{17, "2"}, {19, "3"}}) << 11
        << QStringList{"Row 11: attraction outside 0–1 range", "Row 11: oil_content outside 0–1 range"};
}

void TestCatalogRowValidation::messages()
{
    QFETCH(QStringList, fields);
    QFETCH(int, rowNumber);
    QFETCH(QStringList, errors);
    const CatalogRowValidation v = validateCatalogCsvRow(fields, rowNumber);
    QCOMPARE(v.errors, errors);
    // `ok` must mean exactly that there are no errors.
    QCOMPARE(v.ok, errors.isEmpty());
    QVERIFY(v.warnings.isEmpty());
}

void TestCatalogRowValidation::numbers_data()
{
    // In rows that must fail, the `value` column is only a filler: numbers() expects its own
    // marker there.
    QTest::addColumn<QString>("cell");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<double>("value");

    QTest::addRow("integer") << "65" << true << 65.0;
    QTest::addRow("decimal") << "0.35" << true << 0.35;
    QTest::addRow("tenth") << "0.1" << true << 0.1;
    QTest::addRow("leading zeros") << "00.50" << true << 0.5;
    QTest::addRow("blanks around") << " \t0.09 " << true << 0.09;
    // The number lies above 2^53, where doubles no longer hold every integer; at this size they
    // are 16 apart. The reader must round to the same neighbour as the compiler does for the
    // literal.
    QTest::addRow("eighteen digits round to the nearest double")
        << "123456789012345678" << true << 123456789012345678.0;
    // These are the leading digits of the double nearest to 0.1 written out, so they have to read
    // back as that same double.
    QTest::addRow("more digits than a double holds")
        << "0.1000000000000000055511151231257827" << true << 0.1;
    QTest::addRow("exponent") << "6.5e1" << true << 65.0;
    QTest::addRow("negative exponent") << "2.5E-3" << true << 0.0025;
    QTest::addRow("negative") << "-0.1" << true << -0.1;
    QTest::addRow("plus sign") << "+3" << true << 3.0;
    QTest::addRow("no digit before the point") << ".5" << true << 0.5;
    QTest::addRow("no digit after the point") << "5." << true << 5.0;
    // A reader that followed the default locale would accept this cell, as numbers() switches that
    // locale to German.
    QTest::addRow("decimal comma") << "0,5" << false << 0.0;
    QTest::addRow("thousands blank") << "1 000" << false << 0.0;
    // Refused rather than guessed at: a comma could mean one thousand or one.
    QTest::addRow("digit group") << "1,000" << false << 0.0;
    QTest::addRow("two points") << "1.2.3" << false << 0.0;
    QTest::addRow("hexadecimal") << "0x10" << false << 0.0;
    QTest::addRow("letters") << "high" << false << 0.0;
    // A digit by Unicode, but only ASCII digits are accepted.
    QTest::addRow("Arabic-Indic digit") << QString::fromUtf8("\u0663") << false << 0.0;
    QTest::addRow("infinite") << "inf" << false << 0.0;
    QTest::addRow("not a number") << "nan" << false << 0.0;
    // Beyond the largest finite double, about 1.8e308. Like "inf" and "nan" above, it must be
    // refused and not stored as infinity.
    QTest::addRow("overflow") << "1e400" << false << 0.0;
    QTest::addRow("empty") << "" << false << 0.0;
}

void TestCatalogRowValidation::numbers()
{
    QFETCH(QString, cell);
    QFETCH(bool, ok);
    QFETCH(double, value);
    // The table's numbers are C-locale numbers whatever the interface language.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The marker must still be there after a failed read, which shows that the output is left
    // alone on failure.
    double read = -7.0;
    const bool parsed = parseCatalogNumber(cell, &read);
    // Restored before the first check, because a failing QCOMPARE returns at once and would leave
    // the German locale to later tests.
    QLocale::setDefault(previous);
    QCOMPARE(parsed, ok);
    // The same double to the last bit, not a near one: catalog values are compared and saved exactly.
    const double expected = ok ? value : -7.0;
    // Uses == because QCOMPARE on doubles allows a small difference. The 17 digits in the message
    // are enough to tell any two doubles apart.
    QVERIFY2(read == expected, qPrintable(QStringLiteral("read %1, expected %2")
                                              .arg(read, 0, 'g', 17)
                                              .arg(expected, 0, 'g', 17)));
}

namespace {

Ingredient ingredient(const QString &id, const QString &name, double protein)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.category = "Marine Protein";
    i.protein.set(protein);
    // A set has no order of its own; the sorted order expected in the fingerprint line has to come
    // from the fingerprint code.
    i.tagIds = {"SWEET", "BUOYANT"};
    return i;
}

} // namespace

void TestCatalogRowValidation::fingerprintIgnoresOrderAndCase()
{
    const IngredientCatalog a{ingredient("fishmeal", "Fishmeal", 65), ingredient("krill_meal", "Krill Meal", 58)};
    // The same two ingredients as in `a`, swapped and in other letter case.
    IngredientCatalog b{ingredient("KRILL_MEAL", "KRILL MEAL", 58), ingredient("Fishmeal", "fishmeal", 65)};
    b[0].category = "MARINE PROTEIN";
    QCOMPARE(catalogFingerprint(a), catalogFingerprint(b));
    QCOMPARE(catalogFingerprint(a).size(), 40);
    // Tags appear sorted and numbers with six decimals, so equal catalogs give equal text however
    // their sets happen to be ordered.
    QVERIFY(catalogFingerprintLine(a[0]).contains("|BUOYANT,SWEET|"));
    QVERIFY(catalogFingerprintLine(a[0]).contains("|65.000000|"));
}

void TestCatalogRowValidation::fingerprintSeesValues_data()
{
    // The number selects the case in the switch of fingerprintSeesValues(), so both have to be
    // kept in step; its default branch takes the tag row.
    QTest::addColumn<int>("change");
    // ingredient() does not set fat, so this row demands that a missing value and a stated 0
    // differ.
    QTest::addRow("fat unset to zero") << 0;
    QTest::addRow("oil flag") << 1;
    QTest::addRow("evaporation factor") << 2;
    QTest::addRow("tag") << 3;
}

void TestCatalogRowValidation::fingerprintSeesValues()
{
    QFETCH(int, change);
    const IngredientCatalog base{ingredient("fishmeal", "Fishmeal", 65)};
    IngredientCatalog changed = base;
    switch (change) {
    case 0:
        changed[0].fat.set(0.0);
        break;
    case 1:
        changed[0].isOil = true;
        break;
    case 2:
        changed[0].evaporationFactor = 0.5;
        break;
    default:
        changed[0].tagIds.insert("PREMIUM");
        break;
    }
    QVERIFY(catalogFingerprint(base) != catalogFingerprint(changed));
}

void TestCatalogRowValidation::emptyCatalogPayload()
{
    // Even without rows the payload is not empty, since the row count is part of it.
    QCOMPARE(catalogFingerprintPayload({}), QByteArray("count=0"));
}

QTEST_GUILESS_MAIN(TestCatalogRowValidation)
#include "TestCatalogRowValidation.moc"
