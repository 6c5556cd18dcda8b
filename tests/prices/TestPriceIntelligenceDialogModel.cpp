/*
 * Table-driven checks of the text and decisions behind a supplier price dialog: preview lines, the
 * reason applying is blocked, the confirmation question, option labels, history lines and the
 * source type of a form. Most tests are a pair, where the _data slot fills rows and the slot of
 * the same base name fetches one row, builds the input and compares the result with literal text.
 * Two helpers supply a valid starting context and form, which tests then bend one condition at a
 * time. Costs go in per gram while the expected texts show them per kilogram, so 0.01 reads as €
 * 10.00/kg.
 */
#include "prices/PriceIntelligenceDialogModel.h"

#include <QtTest>

namespace {

// The cost is per inventory unit, here one gram. A caller that wants € 10.00/kg in the output
// passes 0.01, since 0.01 * 1000 = 10.
PriceIntelligenceDialogContext gramContext(double costPerGram)
{
    PriceIntelligenceDialogContext context;
    context.ingredientId = QStringLiteral("fish_meal");
    context.ingredientName = QStringLiteral("Fish meal");
    context.inventoryUnit = QStringLiteral("g");
    context.inventoryCostPerUnit = costPerGram;
    context.inventoryCurrency = QStringLiteral("EUR");
    return context;
}

// The currency comes with UserSelected provenance, so a form from here is not blocked for an
// unconfirmed currency. Tests of that block overwrite both currency fields afterwards.
PriceDialogForm euroForm(double price, double amount, const QString &unit)
{
    PriceDialogForm form;
    form.packagePrice = price;
    form.packAmount = amount;
    form.packUnit = unit;
    form.effectiveCurrency = QStringLiteral("EUR");
    form.effectiveCurrencyProvenance = CurrencyProvenance::UserSelected;
    return form;
}

} // namespace

// Qt Test finds tests through the private slots and pairs X with X_data by name, so renaming one
// of a pair without the other detaches its rows.
class TestPriceIntelligenceDialogModel : public QObject
{
    Q_OBJECT

private slots:
    void previewLines_data();
    void previewLines();
    void applyBlockReason_data();
    void applyBlockReason();
    void confirmationText_data();
    void confirmationText();
    // Has no _data partner and so runs once with its own fixed values.
    void confirmationTextHeldInLots();
    void optionLabel_data();
    void optionLabel();
    void historyTag_data();
    void historyTag();
    void sourceType_data();
    void sourceType();
};

void TestPriceIntelligenceDialogModel::previewLines_data()
{
    // Each addColumn name and type must match the QFETCH in previewLines, and each row must stream
    // its values in this order. Plain literals such as "kg" are stored by Qt Test as QString, so
    // they fit the QString columns.
    QTest::addColumn<double>("inventoryCost");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("normalized");
    QTest::addColumn<QString>("difference");
    // 12.50 for 1 kg against 0.01 per gram, or 10.00/kg: the difference is 2.50, and 2.50 / 10.00
    // gives +25.00%.
    QTest::addRow("dearer") << 0.01 << 12.5 << 1.0 << "kg" << QStringLiteral("€ 12.50/kg")
                            << QStringLiteral("€ 2.50/kg (+25.00%)");
    // The pack is given in grams but the result is still shown per kilogram: 4.00 / 500 g = 0.008
    // per gram = 8.00/kg, which is 2.00 or 20% below 10.00.
    QTest::addRow("cheaper in grams") << 0.01 << 4.0 << 500.0 << "g" << QStringLiteral("€ 8.00/kg")
                                      << QStringLiteral("€ -2.00/kg (-20.00%)");
    // With a cost of zero there is nothing to divide by, so the percentage is dropped and the
    // whole 12.50 stands as the difference.
    QTest::addRow("no inventory cost") << 0.0 << 12.5 << 1.0 << "kg" << QStringLiteral("€ 12.50/kg")
                                       << QStringLiteral("€ 12.50/kg");
    // A price of zero still counts as a price: it is normalized and compared, giving 0 - 10.00 =
    // -10.00 or -100%, not a dash.
    QTest::addRow("price zero") << 0.01 << 0.0 << 1.0 << "kg" << QStringLiteral("€ 0.00/kg")
                                << QStringLiteral("€ -10.00/kg (-100.00%)");
    // Without a pack amount no price per kilogram can be formed, so both texts fall back to a dash
    // even though the price itself is known.
    QTest::addRow("no size") << 0.01 << 12.5 << 0.0 << "kg" << QStringLiteral("\u2014") << QStringLiteral("\u2014");
}

void TestPriceIntelligenceDialogModel::previewLines()
{
    QFETCH(double, inventoryCost);
    QFETCH(double, price);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(QString, normalized);
    QFETCH(QString, difference);
    const PriceDialogPreview preview = buildPriceDialogPreview(gramContext(inventoryCost), euroForm(price, amount, unit), 2);
    QCOMPARE(preview.normalizedText, normalized);
    QCOMPARE(preview.differenceText, difference);
}

// An empty reason means applying is allowed. The provenance travels as an int and is cast back to
// the enum in the test.
void TestPriceIntelligenceDialogModel::applyBlockReason_data()
{
    QTest::addColumn<QString>("inventoryUnit");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<int>("provenance");
    QTest::addColumn<bool>("checking");
    QTest::addColumn<bool>("unavailable");
    QTest::addColumn<QString>("reason");
    const int user = int(CurrencyProvenance::UserSelected);
    const int missing = int(CurrencyProvenance::Missing);
    QTest::addRow("allowed") << "g" << 1.0 << "kg" << "EUR" << user << false << false << QString();
    QTest::addRow("no size") << "g" << 0.0 << "kg" << "EUR" << user << false << false
                             << QStringLiteral("Enter a package size before applying.");
    QTest::addRow("litres for grams") << "g" << 1.0 << "l" << "EUR" << user << false << false
                                      << QStringLiteral("Package unit does not match this ingredient's unit family.");
    // The inventory's "pcs" and the package's "unit" belong to the same family, so different
    // spellings of a piece do not block.
    QTest::addRow("pieces") << "pcs" << 10.0 << "unit" << "EUR" << user << false << false << QString();
    // An empty inventory unit matches no family, so it blocks with the same text as a real
    // mismatch.
    QTest::addRow("item without unit") << "" << 1.0 << "kg" << "EUR" << user << false << false
                                       << QStringLiteral("Package unit does not match this ingredient's unit family.");
    QTest::addRow("currency unconfirmed") << "g" << 1.0 << "kg" << "" << missing << false << false
                                          << QStringLiteral("Confirm the supplier currency before applying.");
    // A currency code alone is not enough: with Missing provenance, EUR blocks just as an empty
    // code does.
    QTest::addRow("code without provenance") << "g" << 1.0 << "kg" << "EUR" << missing << false << false
                                             << QStringLiteral("Confirm the supplier currency before applying.");
    QTest::addRow("unavailable offer") << "g" << 1.0 << "kg" << "EUR" << user << false << true
                                       << QStringLiteral("This package is currently unavailable.");
    // Four obstacles at once (running check, unavailable offer, no size, no currency) pin the
    // precedence: the running check is the one reported.
    QTest::addRow("check running wins") << "g" << 0.0 << "kg" << "" << missing << true << true
                                        << QStringLiteral("A price check is in progress.");
    // GBP differs from the context's EUR and is still allowed, because its provenance is known. A
    // foreign currency is not by itself a reason to block.
    QTest::addRow("foreign currency allowed") << "g" << 1.0 << "kg" << "GBP" << int(CurrencyProvenance::ExplicitSource)
                                              << false << false << QString();
}

void TestPriceIntelligenceDialogModel::applyBlockReason()
{
    QFETCH(QString, inventoryUnit);
    QFETCH(double, amount);
    QFETCH(QString, unit);
    QFETCH(QString, currency);
    QFETCH(int, provenance);
    QFETCH(bool, checking);
    QFETCH(bool, unavailable);
    QFETCH(QString, reason);
    // The cost stays at 0.01 whatever unit the row sets; the expected reasons do not depend on it.
    PriceIntelligenceDialogContext context = gramContext(0.01);
    context.inventoryUnit = inventoryUnit;
    PriceDialogForm form = euroForm(12.5, amount, unit);
    // From here the helper's valid defaults are replaced by the row's values, so a row that
    // changes a single column shows the effect of that condition alone.
    form.effectiveCurrency = currency;
    form.effectiveCurrencyProvenance = CurrencyProvenance(provenance);
    form.checkInProgress = checking;
    form.selectedCandidateUnavailable = unavailable;
    QCOMPARE(buildPriceDialogPreview(context, form, 2).applyBlockReason, reason);
}

void TestPriceIntelligenceDialogModel::confirmationText_data()
{
    QTest::addColumn<double>("inventoryCost");
    QTest::addColumn<QString>("variant");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("expected");
    // All expected texts here rest on the same offer, 12.50 for 1 kg. Against 10.00/kg that is
    // 2.50 / 10.00 = +25.00%.
    QTest::addRow("full") << 0.01 << QString() << false
                          << QStringLiteral("Apply supplier price?\nSupplier: Baits Ltd\nPackage: 1 kg\n"
                                            "Supplier price: € 12.50\nNormalized: € 12.50/kg\n"
                                            "Current Inventory cost: € 10.00/kg\nNew Inventory cost: € 12.50/kg\n"
                                            "Difference: +25.00%");
    // A zero cost is still printed as € 0.00/kg, but the Difference line disappears because no
    // percentage exists. The manual flag adds the Source line at the end.
    QTest::addRow("no cost, manual") << 0.0 << QString() << true
                                     << QStringLiteral("Apply supplier price?\nSupplier: Baits Ltd\nPackage: 1 kg\n"
                                                       "Supplier price: € 12.50\nNormalized: € 12.50/kg\n"
                                                       "Current Inventory cost: € 0.00/kg\n"
                                                       "New Inventory cost: € 12.50/kg\nSource: Manual entry");
    // The variant already contains the pack, "1 KG" against "1 kg" without regard to case, so no
    // Variant line is added.
    QTest::addRow("variant holding the pack") << 0.01 << QStringLiteral("Strawberry 1 KG") << false
                                              << QStringLiteral("Apply supplier price?\nSupplier: Baits Ltd\n"
                                                                "Package: 1 kg\nSupplier price: € 12.50\n"
                                                                "Normalized: € 12.50/kg\n"
                                                                "Current Inventory cost: € 10.00/kg\n"
                                                                "New Inventory cost: € 12.50/kg\nDifference: +25.00%");
    // This variant says something the pack does not, so it gets its own line directly below
    // Package.
    QTest::addRow("variant beyond the pack") << 0.01 << QStringLiteral("Strawberry") << false
                                             << QStringLiteral("Apply supplier price?\nSupplier: Baits Ltd\n"
                                                               "Package: 1 kg\nVariant: Strawberry\n"
                                                               "Supplier price: € 12.50\nNormalized: € 12.50/kg\n"
                                                               "Current Inventory cost: € 10.00/kg\n"
                                                               "New Inventory cost: € 12.50/kg\nDifference: +25.00%");
}

// Held in lots (1 kg at € 12.00/kg), the question says before it is answered that the
// stock keeps its value, the table's Value, and what the shop price is for; it offers no new cost.
void TestPriceIntelligenceDialogModel::confirmationTextHeldInLots()
{
    // 0.012 per gram is 12.00/kg, which agrees with the stock value of 12.00 for one kilogram set
    // below.
    PriceIntelligenceDialogContext context = gramContext(0.012);
    context.heldInLots = true;
    context.stockValue = 12.0;
    PriceDialogApplySummary summary;
    summary.supplierName = QStringLiteral("Baits Ltd");
    summary.packagePrice = 14.99;
    summary.packAmount = 1.0;
    summary.packUnit = QStringLiteral("kg");
    summary.effectiveCurrency = QStringLiteral("EUR");
    summary.settingsCurrency = QStringLiteral("EUR");
    // 0.01499 per gram is 14.99 / 1000. The percentage is (14.99 - 12.00) / 12.00 = 24.92% after
    // rounding. The opening question and the middle lines differ from the ordinary text, while
    // Difference stays last.
    QCOMPARE(buildApplyConfirmationText(context, summary, 0.01499, QStringLiteral("g")),
             QStringLiteral("Record supplier price for the next receipt?\nSupplier: Baits Ltd\nPackage: 1 kg\n"
                            "Supplier price: € 14.99\nNormalized: € 14.99/kg\nCurrent Inventory cost: € 12.00/kg\n"
                            "Inventory value stays € 12.00: the next batch draws each lot at its own cost and any "
                            "stock beyond the lots at the Inventory cost.\n"
                            "€ 14.99/kg is kept as the price of the next receipt: enter it with that lot.\n"
                            "Difference: +24.92%"));
}

void TestPriceIntelligenceDialogModel::confirmationText()
{
    QFETCH(double, inventoryCost);
    QFETCH(QString, variant);
    QFETCH(bool, manual);
    QFETCH(QString, expected);
    PriceDialogApplySummary summary;
    // The padding is deliberate: the expected text has "Baits Ltd" without it, so the supplier
    // name must be trimmed.
    summary.supplierName = QStringLiteral("  Baits Ltd ");
    summary.variantLabel = variant;
    summary.packagePrice = 12.5;
    summary.packAmount = 1.0;
    summary.packUnit = QStringLiteral("kg");
    summary.effectiveCurrency = QStringLiteral("EUR");
    summary.settingsCurrency = QStringLiteral("EUR");
    summary.manualSource = manual;
    // The normalized price is passed in ready computed and has to agree with the summary: 12.5 /
    // 1000 g = 0.0125 per gram. Changing the price or pack above means changing it here too.
    QCOMPARE(buildApplyConfirmationText(gramContext(inventoryCost), summary, 0.0125, QStringLiteral("g")), expected);
}

void TestPriceIntelligenceDialogModel::optionLabel_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("availability");
    QTest::addColumn<QString>("expected");
    // The label equals the pack text, so it is shown once and not as "1 kg · 1 kg".
    QTest::addRow("pack in label") << "1 kg" << 1.0 << "EUR" << "InStock" << QStringLiteral("1 kg \u2014 € 12.99");
    // The pack comes first and the label after it, with outer spaces removed and inner runs
    // reduced to a single space.
    QTest::addRow("flavour") << "  Strawberry   Cream " << 2.5 << "EUR" << "InStock"
                             << QStringLiteral("2.5 kg \u00b7 Strawberry Cream \u2014 € 12.99");
    // The currency differs from the EUR passed as settings currency, so the code is written out in
    // place of a symbol.
    QTest::addRow("foreign by code") << "1 kg" << 1.0 << "GBP" << "InStock" << QStringLiteral("1 kg \u2014 GBP 12.99");
    // With neither pack nor label the price takes the place of the name, which is why it appears
    // twice.
    QTest::addRow("no pack, no label") << "" << 0.0 << "EUR" << "InStock" << QStringLiteral("€ 12.99 \u2014 € 12.99");
    // An empty availability is its own case. The candidate's available flag is true here, so the
    // note has to come from the empty text.
    QTest::addRow("stock not stated") << "1 kg" << 1.0 << "EUR" << ""
                                      << QStringLiteral("1 kg \u2014 € 12.99 (stock unknown)");
    QTest::addRow("unavailable") << "1 kg" << 1.0 << "EUR" << "OutOfStock"
                                 << QStringLiteral("1 kg \u2014 € 12.99 (unavailable)");
}

void TestPriceIntelligenceDialogModel::optionLabel()
{
    QFETCH(QString, label);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, availability);
    QFETCH(QString, expected);
    SupplierPriceCandidate candidate;
    candidate.label = label;
    candidate.price = 12.99;
    candidate.setCurrency(currency, CurrencyProvenance::ExplicitSource);
    candidate.packAmount = amount;
    candidate.packUnit = QStringLiteral("kg");
    // An amount of zero stands for an unknown pack size, and the flag is kept in step with it.
    candidate.packSizeKnown = amount > 0.0;
    candidate.availability = availability;
    // Only "OutOfStock" clears the flag; an empty availability leaves it set, as the "stock not
    // stated" row needs.
    candidate.available = availability != QLatin1String("OutOfStock");
    QCOMPARE(supplierCandidateOptionLabel(candidate, QStringLiteral("EUR"), 2), expected);
}

void TestPriceIntelligenceDialogModel::historyTag_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<bool>("applied");
    QTest::addColumn<QString>("suffix");
    QTest::addRow("adapter applied") << int(SupplierPriceSourceType::SupportedAdapter) << true
                                     << QStringLiteral("€ 12.50/kg [Applied]");
    // Manual takes precedence over Applied: the observation was applied, yet the line carries the
    // Manual tag alone.
    QTest::addRow("manual applied") << int(SupplierPriceSourceType::Manual) << true
                                    << QStringLiteral("€ 12.50/kg [Manual]");
    QTest::addRow("manual kept") << int(SupplierPriceSourceType::Manual) << false
                                 << QStringLiteral("€ 12.50/kg [Manual]");
    // Neither manual nor applied, so the line ends after the normalized price with no tag.
    QTest::addRow("web kept") << int(SupplierPriceSourceType::StructuredWeb) << false << QStringLiteral("€ 12.50/kg");
}

void TestPriceIntelligenceDialogModel::historyTag()
{
    QFETCH(int, source);
    QFETCH(bool, applied);
    QFETCH(QString, suffix);
    SupplierPriceObservation observation;
    observation.packagePrice = 12.5;
    observation.packAmount = 1.0;
    observation.packUnit = QStringLiteral("kg");
    // Stored per gram, 12.5 / 1000 = 0.0125, and expected in the line as € 12.50/kg.
    observation.normalizedUnitPrice = 0.0125;
    observation.normalizedUnit = QStringLiteral("g");
    observation.sourceType = SupplierPriceSourceType(source);
    observation.appliedToInventory = applied;
    const QString line = priceHistoryLine(observation, QStringLiteral("EUR"), 2, QStringLiteral("g"));
    // The part up to the arrow is the same for all rows, so a failing row points to the normalized
    // price or the tag.
    QCOMPARE(line, QStringLiteral("\u2014 \u2014 1 kg \u2014 € 12.50 \u2192 ") + suffix);
}

void TestPriceIntelligenceDialogModel::sourceType_data()
{
    QTest::addColumn<bool>("edited");
    QTest::addColumn<bool>("fromCheck");
    QTest::addColumn<QString>("source");
    QTest::addColumn<int>("expected");
    // An edit outweighs the origin: the price came from a check by an adapter and is still classed
    // as Manual.
    QTest::addRow("edited") << true << true << "BaitServiceAdapter" << int(SupplierPriceSourceType::Manual);
    QTest::addRow("not from check") << false << false << "JSON-LD Offer" << int(SupplierPriceSourceType::Manual);
    // The type is read from the source text. "adapter" in lower case counts as well as the
    // capitalized form, while "JSON-LD Offer" is taken as structured web data.
    QTest::addRow("adapter") << false << true << "some adapter" << int(SupplierPriceSourceType::SupportedAdapter);
    QTest::addRow("web") << false << true << "JSON-LD Offer" << int(SupplierPriceSourceType::StructuredWeb);
}

void TestPriceIntelligenceDialogModel::sourceType()
{
    QFETCH(bool, edited);
    QFETCH(bool, fromCheck);
    QFETCH(QString, source);
    QFETCH(int, expected);
    SupplierPriceCandidate candidate;
    candidate.source = source;
    // Index 3 lies past the single candidate on purpose. The adapter and web rows still expect
    // that candidate's type, so an index out of range must resolve to an existing entry.
    QCOMPARE(int(priceFormSourceType(edited, fromCheck, {candidate}, 3)), expected);
    // With an empty list there is no source to read, so the result is Manual even though the form
    // is said to come from a check.
    QCOMPARE(int(priceFormSourceType(false, true, {}, 0)), int(SupplierPriceSourceType::Manual));
}

// The guiless main creates a QCoreApplication, so the tests need no display. The moc include below
// is required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestPriceIntelligenceDialogModel)
#include "TestPriceIntelligenceDialogModel.moc"
