/*
 * Covers the step that turns a list of extracted offers into one status and one selected index.
 * selectCandidate classifies the list, fills in unit prices and picks an offer; dedupeCandidates
 * removes repeats; two small JSON helpers are tested at the end. Statuses in the tables are the
 * integer values of the enum, so its numbering must match them.
 */
#include "prices/extraction/CandidateSelection.h"
#include "support/NearCompare.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QtTest>

using namespace SupplierPriceExtraction;

namespace {

// Builds a candidate with just the fields a case needs. The fifth argument is the id and the sixth
// the sku, which are easy to swap because both are strings.
SupplierPriceCandidate offer(const QString &label, double price, double amount = 0.0, const QString &unit = {},
                             const QString &id = {}, const QString &sku = {}, bool available = true)
{
    SupplierPriceCandidate c;
    c.label = label;
    c.price = price;
    c.id = id;
    c.sku = sku;
    c.available = available;
    // An amount of 0 leaves the pack unknown, and the unit is then ignored.
    if (amount > 0.0) {
        c.packAmount = amount;
        c.packUnit = unit;
        c.packSizeKnown = true;
    }
    return c;
}

} // namespace

class TestCandidateSelection : public QObject
{
    Q_OBJECT

private slots:
    void emptyList_data();
    void emptyList();
    void dedupe_data();
    void dedupe();
    void classification_data();
    void classification();
    void normalizesEveryCandidate();
    void preferredPack_data();
    void preferredPack();
    void jsonScalarText_data();
    void jsonScalarText();
    void firstNamedValue();
};

void TestCandidateSelection::emptyList_data()
{
    QTest::addColumn<int>("incoming");
    QTest::addColumn<int>("expected");
    // With no candidates a success cannot stand, so 0 turns into 7. A status that already names a
    // failure, such as 8, is kept.
    QTest::addRow("ok becomes no price") << 0 << 7;
    QTest::addRow("no price stays") << 7 << 7;
    QTest::addRow("malformed kept") << 8 << 8;
}

void TestCandidateSelection::emptyList()
{
    QFETCH(int, incoming);
    QFETCH(int, expected);
    SupplierPriceExtractionResult result;
    result.status = SupplierPriceCheckStatus(incoming);
    // An index left over from earlier would point outside the empty list; it has to be reset to 0.
    result.selectedIndex = 3;
    selectCandidate(&result, 0.0, QString());
    QCOMPARE(int(result.status), expected);
    QCOMPARE(result.selectedIndex, 0);
    selectCandidate(nullptr, 0.0, QString()); // ignored, no crash
}

void TestCandidateSelection::dedupe_data()
{
    QTest::addColumn<SupplierPriceCandidates>("candidates");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QString>("firstLabel");
    // Ids are compared trimmed and without case, so "A1" equals "a1 ". Equal ids are enough here,
    // although label and price differ, and the first offer is the one kept.
    QTest::addRow("ids differ in case and space")
        << SupplierPriceCandidates{offer(QStringLiteral("first"), 1.0, 0, {}, QStringLiteral("A1")),
                                   offer(QStringLiteral("second"), 2.0, 0, {}, QStringLiteral("a1 "))}
        << 1 << QStringLiteral("first");
    // Without id or sku, the label and the price decide together. The label is compared with its
    // spaces collapsed and without case, but the kept offer retains its original spelling.
    QTest::addRow("labels differ in case and spacing")
        << SupplierPriceCandidates{offer(QStringLiteral("Boilie  Mix"), 2.0), offer(QStringLiteral("boilie mix "), 2.0)}
        << 1 << QStringLiteral("Boilie  Mix");
    // The same label at another price is a separate offer and must survive for the later ambiguity
    // check.
    QTest::addRow("same label other price")
        << SupplierPriceCandidates{offer(QStringLiteral("Mix"), 2.0), offer(QStringLiteral("Mix"), 3.0)} << 2
        << QStringLiteral("Mix");
    // A shared sku makes a repeat even when label and price differ, again without regard to case.
    QTest::addRow("same sku") << SupplierPriceCandidates{offer(QStringLiteral("a"), 2.0, 0, {}, {}, QStringLiteral("S")),
                                                         offer(QStringLiteral("b"), 3.0, 0, {}, {}, QStringLiteral("s"))}
                              << 1 << QStringLiteral("a");
    // Shops may use one code for a whole product. When the known pack sizes differ, the shared id
    // must not merge the offers, or the 2.5 kg and 5 kg packs would be lost.
    QTest::addRow("one code, three packs")
        << SupplierPriceCandidates{offer(QStringLiteral("1 kg"), 2.9, 1, QStringLiteral("kg"), QStringLiteral("FM")),
                                   offer(QStringLiteral("2.5 kg"), 6.5, 2.5, QStringLiteral("kg"), QStringLiteral("FM")),
                                   offer(QStringLiteral("5 kg"), 11.0, 5, QStringLiteral("kg"), QStringLiteral("fm"))}
        << 3 << QStringLiteral("1 kg");
    // Here the code and the pack agree, with "kg" and "KG" counted as the same unit, so the
    // different label does not save the second offer.
    QTest::addRow("one code, one pack listed twice")
        << SupplierPriceCandidates{offer(QStringLiteral("1 kg"), 2.9, 1, QStringLiteral("kg"), QStringLiteral("FM")),
                                   offer(QStringLiteral("Fish meal 1 kg"), 2.9, 1, QStringLiteral("KG"), QStringLiteral("FM"))}
        << 1 << QStringLiteral("1 kg");
}

void TestCandidateSelection::dedupe()
{
    QFETCH(SupplierPriceCandidates, candidates);
    QFETCH(int, kept);
    QFETCH(QString, firstLabel);
    // Works on the list in place; the row's data was copied into the local variable by QFETCH.
    dedupeCandidates(candidates);
    QCOMPARE(candidates.size(), kept);
    QCOMPARE(candidates.first().label, firstLabel);
}

void TestCandidateSelection::classification_data()
{
    QTest::addColumn<SupplierPriceCandidates>("candidates");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<int>("selected");
    const QString kg = QStringLiteral("kg");
    const QString ambiguity = QStringLiteral("Sale/regular or duplicate pack ambiguity");
    // One pack at two prices with nothing to tell the offers apart could be a sale beside a
    // regular price, so it is reported as ambiguous and not as variants.
    QTest::addRow("same pack two prices")
        << SupplierPriceCandidates{offer(QStringLiteral("1 kg"), 10.0, 1, kg), offer(QStringLiteral("1 kg"), 12.0, 1, kg)}
        << 1 << ambiguity << 0;
    // The labels name different goods, so the same pack size at two prices is no conflict.
    QTest::addRow("flavours")
        << SupplierPriceCandidates{offer(QStringLiteral("Vanilla 1 kg"), 10.0, 1, kg),
                                   offer(QStringLiteral("Strawberry 1 kg"), 12.0, 1, kg)}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 0;
    // One price word is not enough for ambiguity: "Vanilla" names a product, so the two offers
    // count as variants.
    QTest::addRow("sale beside a flavour")
        << SupplierPriceCandidates{offer(QStringLiteral("Sale 1 kg"), 10.0, 1, kg),
                                   offer(QStringLiteral("Vanilla 1 kg"), 12.0, 1, kg)}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 0;
    // Both labels consist of price words and the size, so they describe one pack with two prices.
    QTest::addRow("sale and regular")
        << SupplierPriceCandidates{offer(QStringLiteral("Sale 1 kg"), 10.0, 1, kg),
                                   offer(QStringLiteral("Regular price 1 kg"), 12.0, 1, kg)}
        << 1 << ambiguity << 0;
    QTest::addRow("promo and sale")
        << SupplierPriceCandidates{offer(QStringLiteral("Promo 1 kg"), 10.0, 1, kg),
                                   offer(QStringLiteral("Sale 1 kg"), 12.0, 1, kg)}
        << 1 << ambiguity << 0;
    // Equal prices leave nothing to confuse, so this is not ambiguous.
    QTest::addRow("same pack same price")
        << SupplierPriceCandidates{offer(QStringLiteral("1 kg"), 10.0, 1, kg, QStringLiteral("a")),
                                   offer(QStringLiteral("1 kg"), 10.0, 1, kg, QStringLiteral("b"))}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 0;
    // Same labels, packs and prices as in the first row, but the different skus show that these
    // are separate articles.
    QTest::addRow("different skus")
        << SupplierPriceCandidates{offer(QStringLiteral("1 kg"), 10.0, 1, kg, {}, QStringLiteral("A")),
                                   offer(QStringLiteral("1 kg"), 12.0, 1, kg, {}, QStringLiteral("B"))}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 0;
    // Only one offer has a pack size. It is selected at index 1, and the other one does not lower
    // the status.
    QTest::addRow("one with pack one without")
        << SupplierPriceCandidates{offer(QStringLiteral("Mix"), 9.0), offer(QStringLiteral("Mix 1 kg"), 12.0, 1, kg)}
        << 0 << QString() << 1;
    // Without pack sizes there is nothing to choose by, so several prices are ambiguous.
    QTest::addRow("three without packs")
        << SupplierPriceCandidates{offer(QStringLiteral("a"), 1.0), offer(QStringLiteral("b"), 2.0),
                                   offer(QStringLiteral("c"), 3.0)}
        << 1 << QStringLiteral("Multiple prices without reliable package sizes") << 0;
    // A lone price without a pack gets its own status 2; with a pack, in the next row, it is 0.
    QTest::addRow("single without pack") << SupplierPriceCandidates{offer(QStringLiteral("Mix"), 9.0)} << 2
                                         << QString() << 0;
    QTest::addRow("single with pack") << SupplierPriceCandidates{offer(QStringLiteral("Mix"), 9.0, 1, kg)} << 0
                                      << QString() << 0;
    // When no offer is available the selection falls back to index 0, so the index still points
    // into the list.
    QTest::addRow("all unavailable")
        << SupplierPriceCandidates{offer(QStringLiteral("a"), 1.0, 1, kg, {}, {}, false),
                                   offer(QStringLiteral("b"), 2.0, 5, kg, {}, {}, false)}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 0;
    // An unavailable offer is passed over in the selection but still counts as a variant.
    QTest::addRow("first available pack")
        << SupplierPriceCandidates{offer(QStringLiteral("a"), 1.0, 1, kg, {}, {}, false),
                                   offer(QStringLiteral("b"), 2.0, 5, kg)}
        << 4 << QStringLiteral("MULTIPLE_VARIANTS") << 1;
}

void TestCandidateSelection::classification()
{
    QFETCH(SupplierPriceCandidates, candidates);
    QFETCH(int, status);
    QFETCH(QString, detail);
    QFETCH(int, selected);
    SupplierPriceExtractionResult result;
    result.status = SupplierPriceCheckStatus::NetworkError; // always replaced when candidates exist
    result.candidates = candidates;
    selectCandidate(&result, 0.0, QString());
    QCOMPARE(int(result.status), status);
    QCOMPARE(result.detail, detail);
    QCOMPARE(result.selectedIndex, selected);
}

void TestCandidateSelection::normalizesEveryCandidate()
{
    SupplierPriceExtractionResult result;
    result.candidates = {offer(QStringLiteral("a"), 12.5, 1, QStringLiteral("kg")),
                         offer(QStringLiteral("b"), 10.0, 5, QStringLiteral("box")), offer(QStringLiteral("c"), 3.0)};
    // Pretends the list was processed before, to show that an old unit price is cleared when it
    // cannot be computed.
    result.candidates[2].normalizedUnitPrice = 9.0; // stale value from an earlier run
    result.candidates[2].normalizedUnitPriceKnown = true;
    selectCandidate(&result, 0.0, QString());
    QVERIFY(result.candidates[0].normalizedUnitPriceKnown);
    // The unit price is per gram: 12.5 / 1000 g = 0.0125.
    QVN_COMPARE_NEAR(result.candidates[0].normalizedUnitPrice, 0.0125, 1e-12);
    // "box" cannot be converted to a base unit, so the pack is known but its unit price is not.
    QVERIFY(!result.candidates[1].normalizedUnitPriceKnown);
    QVERIFY(!result.candidates[2].normalizedUnitPriceKnown);
    QCOMPARE(result.candidates[2].normalizedUnitPrice, 0.0);
}

void TestCandidateSelection::preferredPack_data()
{
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("selected");
    // The 500 g pack exists but is unavailable, so the preference is dropped and the first
    // available pack is taken.
    QTest::addRow("preferred unavailable") << 500.0 << QStringLiteral("g") << 0;
    // "Kilo" is normalised to kg before the comparison and finds the pack at index 2.
    QTest::addRow("unit word normalised") << 1.0 << QStringLiteral("Kilo") << 2;
    // An amount of 0 means no preference, even with a unit given.
    QTest::addRow("no preference") << 0.0 << QStringLiteral("kg") << 0;
    QTest::addRow("no match") << 2.0 << QStringLiteral("kg") << 0;
}

void TestCandidateSelection::preferredPack()
{
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(int, selected);
    SupplierPriceExtractionResult result;
    // Three different packs, so the status is the same in every row and just the selected index
    // depends on the preference.
    result.candidates = {offer(QStringLiteral("250 g"), 4.0, 250, QStringLiteral("g")),
                         offer(QStringLiteral("500 g"), 7.0, 500, QStringLiteral("g"), {}, {}, false),
                         offer(QStringLiteral("1 kg"), 12.0, 1, QStringLiteral("kg"))};
    selectCandidate(&result, amount, unit);
    QCOMPARE(int(result.status), int(SupplierPriceCheckStatus::MultipleVariants));
    QCOMPARE(result.selectedIndex, selected);
}

void TestCandidateSelection::jsonScalarText_data()
{
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("text");
    QTest::addRow("number") << QJsonValue(42) << QStringLiteral("42");
    QTest::addRow("fraction truncated") << QJsonValue(42.9) << QStringLiteral("42");
    QTest::addRow("padded string") << QJsonValue(QStringLiteral(" 17 ")) << QStringLiteral("17");
    // 1e300 does not fit into 64 bits, and converting such a double directly is undefined in C++.
    // The expected text is the largest signed 64-bit value, so the number has to be clamped first.
    QTest::addRow("huge number") << QJsonValue(1e300) << QStringLiteral("9223372036854775807");
    // Booleans, null and objects are not scalars in this sense and give empty text.
    QTest::addRow("boolean") << QJsonValue(true) << QString();
    QTest::addRow("null") << QJsonValue(QJsonValue::Null) << QString();
    QTest::addRow("object") << QJsonValue(QJsonObject{{QStringLiteral("a"), 1}}) << QString();
}

void TestCandidateSelection::jsonScalarText()
{
    QFETCH(QJsonValue, value);
    QFETCH(QString, text);
    QCOMPARE(SupplierPriceExtraction::jsonScalarText(value), text);
}

void TestCandidateSelection::firstNamedValue()
{
    // QJsonObject iterates in key order. Entry "1" has a blank name and is skipped, "2" is a plain
    // string and is taken, and "3" is not reached.
    const QJsonObject attributes{{QStringLiteral("1"), QJsonObject{{QStringLiteral("name"), QStringLiteral("  ")}}},
                                 {QStringLiteral("2"), QStringLiteral("500 g")},
                                 {QStringLiteral("3"), QStringLiteral("1 kg")}};
    QCOMPARE(SupplierPriceExtraction::firstNamedValue(attributes), QStringLiteral("500 g"));
    const QJsonObject named{{QStringLiteral("5"), QJsonObject{{QStringLiteral("name"), QStringLiteral(" 2,5 kg ")}}}};
    QCOMPARE(SupplierPriceExtraction::firstNamedValue(named), QStringLiteral("2,5 kg"));
    // A number is neither a string nor an object with a name, so nothing is found and the result
    // is empty.
    QCOMPARE(SupplierPriceExtraction::firstNamedValue(QJsonObject{{QStringLiteral("x"), 5}}), QString());
}

QTEST_GUILESS_MAIN(TestCandidateSelection)
#include "TestCandidateSelection.moc"
