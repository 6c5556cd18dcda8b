/*
 * Pins down the text and number forms of supplier price records: status, provenance and source
 * names, how a candidate takes its currency, and how a priced candidate gets its label and id on
 * the way into a list. Most checks come in pairs: a slot ending in _data fills a table, and the
 * slot of the same name runs once per row and reads it with QFETCH. The tests share no state, so
 * their order does not matter. Enum values appear as plain numbers, so renumbering a listed value
 * fails here.
 */
#include "prices/SupplierPriceRecords.h"
#include "prices/extraction/CandidateSelection.h"

#include <QtTest>

#include <limits>

using namespace SupplierPriceExtraction;

// Qt Test finds the private slots through the meta object, so a new test needs a declaration here.
// The rows of a _data slot must match its columns in order and exact type, and its partner must
// fetch them under the same names.
class TestSupplierPriceRecords : public QObject
{
    Q_OBJECT

private slots:
    void statusNames_data();
    void statusNames();
    void statusRoundTrip();
    void provenanceNames_data();
    void provenanceNames();
    void sourceTypeNames_data();
    void sourceTypeNames();
    void setCurrency_data();
    void setCurrency();
    void currencyEvidence_data();
    void currencyEvidence();
    void appendPricedCandidate_data();
    void appendPricedCandidate();
    void packLabel_data();
    void packLabel();
};

void TestSupplierPriceRecords::statusNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    // Padding and letter case must not matter: "  timeout " is read as code 13.
    QTest::addRow("padded lower case") << QStringLiteral("  timeout ") << 13;
    QTest::addRow("exact") << QStringLiteral("MULTIPLE_VARIANTS") << 4;
    QTest::addRow("ok") << QStringLiteral("ok") << 0;
    QTest::addRow("last code") << QStringLiteral("ACCESS_VERIFICATION_REQUIRED") << 19;
    // An unknown status never passes for a successful check.
    QTest::addRow("unknown") << QStringLiteral("FOO") << 7;
    QTest::addRow("empty") << QString() << 7;
    // Digits are not taken as a code. If "0" were read as a number, it would give 0, the code for
    // ok.
    QTest::addRow("number text") << QStringLiteral("0") << 7;
}

void TestSupplierPriceRecords::statusNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(int(supplierPriceCheckStatusFromString(name)), code);
}

void TestSupplierPriceRecords::statusRoundTrip()
{
    // Each code goes to text and back. A code whose name is missing in either direction falls back
    // and returns as a different number, so a new status needs both directions and a higher bound
    // in this loop.
    for (int code = 0; code <= 19; ++code) {
        const QString name = supplierPriceCheckStatusToString(code);
        QCOMPARE(int(supplierPriceCheckStatusFromString(name)), code);
    }
    // Numbers on either side of 0 to 19 get the fallback name, not an empty text.
    QCOMPARE(supplierPriceCheckStatusToString(25), QStringLiteral("NO_PRICE"));
    QCOMPARE(supplierPriceCheckStatusToString(-1), QStringLiteral("NO_PRICE"));
    QCOMPARE(supplierPriceCheckStatusToString(SupplierPriceCheckStatus::OversizedResponse),
             QStringLiteral("OVERSIZED_RESPONSE"));
}

void TestSupplierPriceRecords::provenanceNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("written");
    // The third column is the name written back, in its plain form: " symbol_derived " gives code
    // 1 and is written without the spaces.
    QTest::addRow("mixed case") << QStringLiteral("Explicit_Source") << 0 << QStringLiteral("explicit_source");
    QTest::addRow("symbol") << QStringLiteral(" symbol_derived ") << 1 << QStringLiteral("symbol_derived");
    QTest::addRow("missing") << QStringLiteral("missing") << 4 << QStringLiteral("missing");
    // An empty name gives 5, not 4. Code 4 belongs to the word "missing", so a record without
    // provenance text stays distinct from one that says the currency is missing.
    QTest::addRow("empty") << QString() << 5 << QStringLiteral("legacy_unknown");
    QTest::addRow("unknown") << QStringLiteral("guessed") << 5 << QStringLiteral("legacy_unknown");
}

void TestSupplierPriceRecords::provenanceNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QFETCH(QString, written);
    const CurrencyProvenance provenance = currencyProvenanceFromString(name);
    QCOMPARE(int(provenance), code);
    QCOMPARE(currencyProvenanceToString(provenance), written);
}

void TestSupplierPriceRecords::sourceTypeNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("code");
    QTest::addRow("partner feed") << QStringLiteral("partner_feed") << 4;
    QTest::addRow("structured") << QStringLiteral(" STRUCTURED_WEB") << 1;
    QTest::addRow("manual") << QStringLiteral("MANUAL") << 0;
    // An unknown source gets 0, the same code as MANUAL, so the code alone does not tell the two
    // apart.
    QTest::addRow("unknown") << QStringLiteral("scraped") << 0;
}

void TestSupplierPriceRecords::sourceTypeNames()
{
    QFETCH(QString, name);
    QFETCH(int, code);
    QCOMPARE(int(supplierPriceSourceTypeFromString(name)), code);
    // A value without a name of its own, here 9, is written as MANUAL, the same fallback that
    // reading uses. These three checks do not depend on the row.
    QCOMPARE(supplierPriceSourceTypeToString(SupplierPriceSourceType(9)), QStringLiteral("MANUAL"));
    QCOMPARE(supplierPriceSourceTypeToString(SupplierPriceSourceType::Manual), QStringLiteral("MANUAL"));
    QCOMPARE(supplierPriceSourceTypeToString(SupplierPriceSourceType::OfficialApi), QStringLiteral("OFFICIAL_API"));
}

void TestSupplierPriceRecords::setCurrency_data()
{
    QTest::addColumn<QString>("code");
    QTest::addColumn<int>("provenance");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("storedProvenance");
    // A currency that is present cannot be called missing, so provenance 4 or 5 is stored as 0
    // with a non-blank code: " eur " with 4 becomes EUR with 0.
    QTest::addRow("missing becomes explicit") << QStringLiteral(" eur ") << 4 << QStringLiteral("EUR") << 0;
    QTest::addRow("legacy becomes explicit") << QStringLiteral("gbp") << 5 << QStringLiteral("GBP") << 0;
    // A blank code removes the currency and sets provenance 4; the 3 passed in is not kept.
    QTest::addRow("blank clears") << QStringLiteral("   ") << 3 << QString() << 4;
    QTest::addRow("retailer kept") << QStringLiteral("PLN") << 2 << QStringLiteral("PLN") << 2;
}

void TestSupplierPriceRecords::setCurrency()
{
    QFETCH(QString, code);
    QFETCH(int, provenance);
    QFETCH(QString, currency);
    QFETCH(int, storedProvenance);
    SupplierPriceCandidate candidate;
    // Start from a filled candidate, so that the blank row proves both fields are overwritten and
    // not merely left at their defaults.
    candidate.currency = QStringLiteral("USD");
    candidate.currencyProvenance = CurrencyProvenance::UserSelected;
    candidate.setCurrency(code, CurrencyProvenance(provenance));
    QCOMPARE(candidate.currency, currency);
    QCOMPARE(int(candidate.currencyProvenance), storedProvenance);
}

void TestSupplierPriceRecords::currencyEvidence_data()
{
    QTest::addColumn<QString>("explicitCode");
    QTest::addColumn<QString>("symbolCode");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("provenance");
    QTest::addRow("symbol only") << QString() << QStringLiteral("GBP") << QStringLiteral("GBP") << 1;
    // With both codes present the explicit one decides and is upper-cased: usd beats GBP and gives
    // USD with provenance 0.
    QTest::addRow("explicit wins") << QStringLiteral("usd") << QStringLiteral("GBP") << QStringLiteral("USD") << 0;
    // A single space counts as no explicit code. With no symbol code either, the currency stays
    // empty and the provenance is 4.
    QTest::addRow("none") << QStringLiteral(" ") << QString() << QString() << 4;
}

void TestSupplierPriceRecords::currencyEvidence()
{
    QFETCH(QString, explicitCode);
    QFETCH(QString, symbolCode);
    QFETCH(QString, currency);
    QFETCH(int, provenance);
    SupplierPriceCandidate candidate;
    candidate.applyCurrencyEvidence(explicitCode, symbolCode);
    QCOMPARE(candidate.currency, currency);
    QCOMPARE(int(candidate.currencyProvenance), provenance);
}

void TestSupplierPriceRecords::appendPricedCandidate_data()
{
    QTest::addColumn<double>("price");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("sku");
    QTest::addColumn<QString>("productCode");
    QTest::addColumn<bool>("appended");
    QTest::addColumn<QString>("expectedLabel");
    QTest::addColumn<QString>("expectedId");
    // Infinity passes a plain "greater than zero" test and NaN fails every ordered comparison, so
    // both need rows beside zero and negative.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::addRow("zero") << 0.0 << QString() << QString() << QString() << false << QString() << QString();
    QTest::addRow("negative") << -1.0 << QString() << QString() << QString() << false << QString() << QString();
    QTest::addRow("infinite") << inf << QString() << QString() << QString() << false << QString() << QString();
    QTest::addRow("nan") << nan << QString() << QString() << QString() << false << QString() << QString();
    // A label of spaces counts as blank and is replaced by the pack text, which the test's amount
    // 1.0 and unit kg turn into "1 kg".
    QTest::addRow("blank label gets pack") << 12.5 << QStringLiteral("   ") << QString() << QString() << true
                                           << QStringLiteral("1 kg") << QString();
    QTest::addRow("id from product code") << 3.0 << QStringLiteral("Mix") << QString() << QStringLiteral("PC-1")
                                          << true << QStringLiteral("Mix") << QStringLiteral("PC-1");
    // The sku takes precedence as id; the product code steps in when the sku is empty, as the row
    // above shows.
    QTest::addRow("sku before product code") << 3.0 << QStringLiteral("Mix") << QStringLiteral("SKU-1")
                                             << QStringLiteral("PC-1") << true << QStringLiteral("Mix")
                                             << QStringLiteral("SKU-1");
}

void TestSupplierPriceRecords::appendPricedCandidate()
{
    QFETCH(double, price);
    QFETCH(QString, label);
    QFETCH(QString, sku);
    QFETCH(QString, productCode);
    QFETCH(bool, appended);
    QFETCH(QString, expectedLabel);
    QFETCH(QString, expectedId);
    SupplierPriceCandidate candidate;
    candidate.price = price;
    candidate.label = label;
    candidate.sku = sku;
    candidate.productCode = productCode;
    candidate.packSizeKnown = true;
    candidate.packAmount = 1.0;
    candidate.packUnit = QStringLiteral("kg");
    SupplierPriceCandidates list;
    SupplierPriceExtraction::appendPricedCandidate(list, candidate);
    QCOMPARE(list.size(), appended ? 1 : 0);
    // A rejected candidate leaves the list empty, where first() must not be called. The size check
    // above leaves the test on failure, so this block runs with one entry.
    if (appended) {
        QCOMPARE(list.first().label, expectedLabel);
        QCOMPARE(list.first().id, expectedId);
    }
}

void TestSupplierPriceRecords::packLabel_data()
{
    QTest::addColumn<bool>("known");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("label");
    QTest::addRow("litres") << true << 2.5 << QStringLiteral("l") << QStringLiteral("2.5 l");
    QTest::addRow("grams") << true << 500.0 << QStringLiteral("g") << QStringLiteral("500 g");
    // Amounts are written with six significant digits: 1.23456789 becomes 1.23457, while 500.0
    // shows no decimals.
    QTest::addRow("six digits") << true << 1.23456789 << QStringLiteral("kg") << QStringLiteral("1.23457 kg");
    // The flag decides, not the values: amount and unit are filled in, yet the label stays empty.
    QTest::addRow("unknown size") << false << 500.0 << QStringLiteral("g") << QString();
}

void TestSupplierPriceRecords::packLabel()
{
    QFETCH(bool, known);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(QString, label);
    SupplierPriceCandidate candidate;
    candidate.packSizeKnown = known;
    candidate.packAmount = amount;
    candidate.packUnit = unit;
    QCOMPARE(SupplierPriceExtraction::packLabel(candidate), label);
}

// Runs the tests on a QCoreApplication, so no display is needed. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestSupplierPriceRecords)
#include "TestSupplierPriceRecords.moc"
