/*
 * Drives PriceIntelligenceWorkbench through the calls a price dialog would make, with no widgets,
 * no network and no real shop. A test builds form values by hand, passes them to the workbench,
 * and then reads both the workbench's answers and the store it writes into. Checks run in two
 * halves: startCheck hands out a request id, and the test plays the fetcher by filling an outcome
 * with that id and giving it to finishCheck. Applying is also split: prepareApply decides between
 * refusing, recording and asking, and apply writes once the question is answered. The store,
 * settings and context are fixture members, reset before each run.
 */
#include "workbench/prices/PriceIntelligenceWorkbench.h"

#include "core/AppSettings.h"

#include <QTest>

namespace {

// Builds one offer as a check would deliver it. The product name is fixed, so offers in a test
// differ only by label, price, pack and currency.
SupplierPriceCandidate offer(const QString &label, double price, double packAmount, const QString &unit,
                             const QString &currency)
{
    SupplierPriceCandidate candidate;
    candidate.label = label;
    candidate.productName = QStringLiteral("Boilie Mix");
    candidate.price = price;
    candidate.packAmount = packAmount;
    candidate.packUnit = unit;
    // The known flag and the provenance below are derived from the arguments, so an offer cannot
    // contradict itself: an amount of 0 means an unknown pack size, and an empty currency means a
    // missing one.
    candidate.packSizeKnown = packAmount > 0.0;
    candidate.currency = currency;
    candidate.currencyProvenance = currency.isEmpty() ? CurrencyProvenance::Missing : CurrencyProvenance::ExplicitSource;
    return candidate;
}

// Stands in for what the user sees in the dialog's fields. The currency starts as EUR, matching
// the inventory currency set in init(); tests that need a mismatch overwrite selectedCurrency
// afterwards.
PriceDialogFields formFor(const QString &url, double price, double packAmount, const QString &unit)
{
    PriceDialogFields fields;
    fields.supplierName = QStringLiteral("Bait Shop");
    fields.productUrl = url;
    fields.packagePrice = price;
    fields.packAmount = packAmount;
    fields.packUnit = unit;
    fields.selectedCurrency = QStringLiteral("EUR");
    return fields;
}

} // namespace

/*
 * The price dialog's state without its widgets: the form saved to its link,
 * links added, preferred and removed, a check's offers and its record on the
 * link, and Apply Price with what it writes into the store.
 */
class TestPriceIntelligenceWorkbench : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and before every data row, so no row sees
    // links or history left by another. Slots ending in _data only supply rows for the test of the
    // same name.
    void init();
    void savingTheFormMakesThePreferredLink();
    void linksAddedPreferredAndRemoved();
    void checkPicksTheFormsPackAmongSeveral();
    void failedCheckKeepsTheLastSuccess();
    void failedCheckHoldsApply_data();
    void failedCheckHoldsApply();
    void staleOutcomesAreRefused();
    void applySteps_data();
    void applySteps();
    void confirmedApplyWritesLinkAndHistory();

private:
    // The workbench gets pointers to the fixture's store and settings, which is why tests can
    // check its writes directly in m_store. Call it after init() has filled m_context, and keep
    // the result local to the test so that it does not outlive the fixture.
    PriceIntelligenceWorkbench makeWorkbench() { return {m_context, SupplierPriceStoreAccess::over(&m_store), &m_settings}; }

    SupplierPriceIntelligenceStore m_store;
    AppSettings m_settings;
    PriceIntelligenceDialogContext m_context;
};

void TestPriceIntelligenceWorkbench::init()
{
    // Expected texts such as "10.00" use a decimal point, so the default locale is pinned instead
    // of taken from the machine running the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_store = {};
    m_settings = {};
    m_settings.currency = QStringLiteral("EUR");
    m_settings.precision = 2;
    m_context = {};
    m_context.ingredientId = QStringLiteral("fish_meal");
    m_context.ingredientName = QStringLiteral("Fish meal");
    // The inventory is counted in grams while the forms use kg. The expected unit costs therefore
    // include a factor of 1000, and a pack in litres belongs to another unit family.
    m_context.inventoryUnit = QStringLiteral("g");
    m_context.inventoryCostPerUnit = 0.01;
    m_context.inventoryCurrency = QStringLiteral("EUR");
}

void TestPriceIntelligenceWorkbench::savingTheFormMakesThePreferredLink()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    QVERIFY(workbench.hasStore());
    // Nothing is stored yet, so opening yields a link with an empty id; saveForm below has to
    // create the link, not update one.
    QVERIFY(workbench.openPreferredLink().linkId.isEmpty());
    QCOMPARE(workbench.historyLines(), QStringList{QStringLiteral("No price history yet.")});
    // 0.01 per g is 10.00 per kg.
    QCOMPARE(workbench.currentCostText(), QStringLiteral("€ 10.00/kg"));
    // The spaces around the URL are deliberate: the stored link must hold the trimmed address.
    workbench.saveForm(formFor(QStringLiteral(" https://shop.test/mix "), 9.0, 1.0, QStringLiteral("kg")));
    const SupplierProductLink link = m_store.preferredLink(m_context.ingredientId);
    QVERIFY(!link.linkId.isEmpty());
    QCOMPARE(workbench.currentLinkId(), link.linkId);
    QCOMPARE(link.productUrl, QStringLiteral("https://shop.test/mix"));
    QCOMPARE(link.preferredPackUnit, QStringLiteral("kg"));
    QCOMPARE(link.currency, QStringLiteral("EUR"));
    // The currency came from the form's selector and not from a shop page, and the link has to
    // remember that difference.
    QCOMPARE(link.currencyProvenance, CurrencyProvenance::UserSelected);
    QCOMPARE(m_store.entry(m_context.ingredientId).preferredLinkId, link.linkId);
    const QList<PriceLinkTableRow> rows = workbench.linkTableRows();
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().linkId, link.linkId);
    QCOMPARE(rows.first().columns.size(), 8);
    QCOMPARE(rows.first().columns.at(0), QStringLiteral("Bait Shop"));
    // Saving the form is not a check, so a link that was only saved still reads Never here.
    QCOMPARE(rows.first().columns.at(5), QStringLiteral("Never"));
    QCOMPARE(rows.first().columns.at(7), QStringLiteral("Yes"));
}

void TestPriceIntelligenceWorkbench::linksAddedPreferredAndRemoved()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/a"), 0.0, 0.0, QStringLiteral("kg"));
    QString refusal;
    QVERIFY(workbench.addLink(QStringLiteral(" First "), QStringLiteral("https://shop.test/a"), form, &refusal));
    const QString first = workbench.currentLinkId();
    QCOMPARE(m_store.entry(m_context.ingredientId).preferredLinkId, first);
    PriceDialogFields pounds = form;
    // Lower case on purpose: the link must store the code as GBP.
    pounds.selectedCurrency = QStringLiteral("gbp");
    QVERIFY(workbench.addLink(QStringLiteral("Second"), QStringLiteral("https://shop.test/b"), pounds, &refusal));
    const QString second = workbench.currentLinkId();
    QVERIFY(second != first);
    // Only the first link starts preferred; the selector's currency goes with a new link.
    QCOMPARE(m_store.entry(m_context.ingredientId).preferredLinkId, first);
    QCOMPARE(m_store.linkById(m_context.ingredientId, second).currency, QStringLiteral("GBP"));
    // Adding a link saves the form into the link it showed first.
    QCOMPARE(m_store.linkById(m_context.ingredientId, first).supplierName, QStringLiteral("Bait Shop"));
    QCOMPARE(m_store.linkById(m_context.ingredientId, second).supplierName, QStringLiteral("Second"));
    // The second link became current when it was added, so selecting it again reports no change,
    // while going back to the first one does.
    QVERIFY(!workbench.selectLink(second, form));
    QVERIFY(workbench.selectLink(first, pounds));
    workbench.setPreferredLink(second, form);
    QCOMPARE(m_store.entry(m_context.ingredientId).preferredLinkId, second);
    // The preferred link is removed while another remains. The preference must not keep pointing
    // at the deleted id: the remaining link is then both current and preferred.
    QVERIFY(workbench.removeLink(second));
    QCOMPARE(workbench.currentLinkId(), m_store.entry(m_context.ingredientId).preferredLinkId);
    QVERIFY(workbench.removeLink(workbench.currentLinkId()));
    QVERIFY(workbench.currentLinkId().isEmpty());
    // This id was already removed above, so the call returns false instead of counting as a second
    // removal.
    QVERIFY(!workbench.removeLink(first));

    // Both earlier links are gone, so the full quota is free; one left over would make the last
    // addition fail. The empty URL shows that a link can be added before its address is known.
    for (int i = 0; i < SupplierPriceIntelligenceStore::kMaxLinks; ++i)
        QVERIFY(workbench.addLink(QStringLiteral("Shop %1").arg(i), QString(), form, &refusal));
    QVERIFY(!workbench.canAddLink(&refusal));
    QCOMPARE(refusal, QStringLiteral("Maximum of 8 supplier links per ingredient reached."));
}

void TestPriceIntelligenceWorkbench::checkPicksTheFormsPackAmongSeveral()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    // The form shows the 2.5 kg pack: of the three offers, that one is taken.
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 0.0, 2.5, QStringLiteral("kg"));
    QString refusal;
    const quint64 request = workbench.startCheck(form, &refusal);
    // Zero is reserved for a refused start, so a running check always has a non-zero id.
    QVERIFY(request != 0);
    QVERIFY(workbench.checkInProgress());
    // While the check is running the price may still change, so the preview has to give a reason
    // for blocking Apply.
    QCOMPARE(workbench.preview(form).applyBlockReason.isEmpty(), false);
    SupplierPriceCheckOutcome outcome;
    outcome.status = SupplierPriceCheckStatus::MultipleVariants;
    outcome.requestId = request;
    // The matching offer is neither first nor cheapest per gram: the three cost 0.008, 0.0072 and
    // 0.0066 € per g. Picking by position or by best value would therefore fail this test. The
    // form's price is 0, so it gives no hint either.
    outcome.candidates = {offer(QStringLiteral("1 kg"), 8.0, 1.0, QStringLiteral("kg"), QStringLiteral("EUR")),
                          offer(QStringLiteral("2.5 kg"), 18.0, 2.5, QStringLiteral("kg"), QStringLiteral("EUR")),
                          offer(QStringLiteral("5 kg"), 33.0, 5.0, QStringLiteral("kg"), QStringLiteral("EUR"))};
    QVERIFY(workbench.acceptsOutcome(outcome));
    const PriceCheckFinish finish = workbench.finishCheck(outcome, form);
    QVERIFY(!workbench.checkInProgress());
    QVERIFY(finish.showOffers);
    QCOMPARE(workbench.offerLabels().size(), 3);
    // variantIndex counts in the same order as offerLabels() and is also what chooseOffer() takes,
    // so a change to the order of one must be carried through to the others.
    QVERIFY2(workbench.offerLabels().at(finish.variantIndex).startsWith(QLatin1String("2.5 kg")),
             qPrintable(workbench.offerLabels().join(u'|')));
    QCOMPARE(finish.status,
             QStringLiteral("This product contains multiple package options. Select the package you want to use."));
    QVERIFY(finish.tableChanged);
    const SupplierProductLink link = m_store.linkById(m_context.ingredientId, finish.selectLinkId);
    // Several variants still count as a successful check: the preselected offer is recorded on the
    // link by finishCheck, before chooseOffer is called.
    QCOMPARE(link.lastSuccessfulPrice, 18.0);
    // 18 € for 2500 g.
    QVERIFY2(qAbs(link.lastNormalizedPrice - 0.0072) < 1e-9, qPrintable(QString::number(link.lastNormalizedPrice)));
    QVERIFY(link.lastSucceededAt.isValid());
    // Choosing an offer returns the values to put into the form; the currency is a real code here,
    // not a placeholder, because the offer carried one.
    const PriceCandidateFill fill = workbench.chooseOffer(finish.variantIndex);
    QCOMPARE(fill.price, 18.0);
    QCOMPARE(fill.packUnit, QStringLiteral("kg"));
    QVERIFY(!fill.currency.placeholder);
    QCOMPARE(fill.currency.code, QStringLiteral("EUR"));
    QVERIFY(!fill.currencyUndetermined);
    QCOMPARE(workbench.productTitle(), QStringLiteral("Boilie Mix"));
}

void TestPriceIntelligenceWorkbench::failedCheckKeepsTheLastSuccess()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 9.0, 1.0, QStringLiteral("kg"));
    QString refusal;
    SupplierPriceCheckOutcome found;
    found.status = SupplierPriceCheckStatus::Ok;
    found.candidates = {offer(QString(), 9.0, 1.0, QStringLiteral("kg"), QStringLiteral("EUR"))};
    // The id has to be copied into the outcome before finishing, as each start issues a new one.
    found.requestId = workbench.startCheck(form, &refusal);
    workbench.finishCheck(found, form);
    // Kept for comparison after the failure: a failed check may update the last status and detail
    // but must leave the time and price of the last success alone.
    const QDateTime succeeded = m_store.preferredLink(m_context.ingredientId).lastSucceededAt;
    QVERIFY(succeeded.isValid());

    SupplierPriceCheckOutcome failed;
    failed.status = SupplierPriceCheckStatus::HttpError;
    failed.detail = QStringLiteral("404");
    failed.requestId = workbench.startCheck(form, &refusal);
    const PriceCheckFinish finish = workbench.finishCheck(failed, form);
    QVERIFY(!finish.showOffers);
    // The attempt is recorded on the link, so the table shows it.
    QVERIFY(finish.tableChanged);
    QCOMPARE(finish.selectLinkId, m_store.preferredLink(m_context.ingredientId).linkId);
    QCOMPARE(finish.status, QStringLiteral("The shop answered: page not found (404)"));
    // The form's currency was saved with the link: the failed check shows it again.
    QVERIFY(finish.currency.has_value());
    QCOMPARE(finish.currency->code, QStringLiteral("EUR"));
    const SupplierProductLink link = m_store.preferredLink(m_context.ingredientId);
    QCOMPARE(link.lastCheckStatus, SupplierPriceCheckStatus::HttpError);
    QCOMPARE(link.lastCheckDetail, QStringLiteral("404"));
    QCOMPARE(link.lastSucceededAt, succeeded);
    QCOMPARE(link.lastSuccessfulPrice, 9.0);
    QVERIFY(!PriceIntelligenceWorkbench::lastCheckedToolTip(link).isEmpty());

    // Without a product URL nothing is checked.
    QCOMPARE(workbench.startCheck(formFor(QStringLiteral("  "), 0.0, 0.0, QStringLiteral("kg")), &refusal), 0u);
    QCOMPARE(refusal, QStringLiteral("Product URL is required to check price."));
}

void TestPriceIntelligenceWorkbench::failedCheckHoldsApply_data()
{
    // The column name must match the QFETCH variable in the test. Each row names one way of
    // lifting the hold, and the last one is handled by the test's else branch.
    QTest::addColumn<QString>("then");
    QTest::addRow("the price typed") << QStringLiteral("type");
    QTest::addRow("checked again") << QStringLiteral("check");
    QTest::addRow("another link chosen") << QStringLiteral("link");
}

// After a failed check the form still shows an earlier success's price: Apply waits until
// the user types a price, a check succeeds or another link is chosen.
void TestPriceIntelligenceWorkbench::failedCheckHoldsApply()
{
    QFETCH(QString, then);
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 9.0, 1.0, QStringLiteral("kg"));
    QString refusal;
    // The same form is accepted before the failure, so the block found later comes from the
    // workbench's memory of the failed check and not from the form's values.
    QVERIFY(workbench.preview(form).applyBlockReason.isEmpty());
    SupplierPriceCheckOutcome failed;
    failed.status = SupplierPriceCheckStatus::Offline;
    failed.requestId = workbench.startCheck(form, &refusal);
    workbench.finishCheck(failed, form);
    const QString held = QStringLiteral("The price check failed: check again, or type the price and package to apply them.");
    QCOMPARE(workbench.preview(form).applyBlockReason, held);
    // The hold applies to the action as well as to the preview, with the same text, and the
    // refused attempt leaves no history entry.
    const PriceApplyStep step = workbench.prepareApply(form);
    QCOMPARE(step.kind, PriceApplyStep::Kind::Refused);
    QCOMPARE(step.message, held);
    QVERIFY(m_store.observations(m_context.ingredientId).isEmpty());

    if (then == QLatin1String("type")) {
        // The form itself stays unchanged; this call alone tells the workbench that the user has
        // edited the fields.
        workbench.editFields();
    } else if (then == QLatin1String("check")) {
        SupplierPriceCheckOutcome found;
        found.status = SupplierPriceCheckStatus::Ok;
        found.candidates = {offer(QString(), 9.0, 1.0, QStringLiteral("kg"), QStringLiteral("EUR"))};
        found.requestId = workbench.startCheck(form, &refusal);
        workbench.finishCheck(found, form);
    } else {
        // A newly added link becomes the current one, so adding it also counts as choosing another
        // link.
        QVERIFY(workbench.addLink(QStringLiteral("Other shop"), QStringLiteral("https://other.test/mix"), form, &refusal));
    }
    QCOMPARE(workbench.preview(form).applyBlockReason, QString());
    QCOMPARE(workbench.prepareApply(form).kind, PriceApplyStep::Kind::Confirm);
}

void TestPriceIntelligenceWorkbench::staleOutcomesAreRefused()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 0.0, 0.0, QStringLiteral("kg"));
    QString refusal;
    const quint64 first = workbench.startCheck(form, &refusal);
    // Starting again without finishing replaces the first request. Its late answer must be
    // dropped, or it could overwrite the newer one.
    const quint64 second = workbench.startCheck(form, &refusal);
    QVERIFY(second > first);
    SupplierPriceCheckOutcome outcome;
    outcome.requestId = first;
    QVERIFY(!workbench.acceptsOutcome(outcome));
    outcome.requestId = second;
    QVERIFY(workbench.acceptsOutcome(outcome));
    workbench.cancelCheck();
    // Even the newest id is refused after a cancel, so an answer already on its way cannot reach
    // the form.
    QVERIFY(!workbench.acceptsOutcome(outcome));
}

void TestPriceIntelligenceWorkbench::applySteps_data()
{
    QTest::addColumn<double>("packAmount");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("currency");
    // The kind travels as an int, so the test casts step.kind before comparing. Values in a row
    // are streamed in the order of the columns declared here, and plain literals arrive as
    // QString.
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("messageStart");

    QTest::addRow("no pack size") << 0.0 << "kg" << "EUR" << int(PriceApplyStep::Kind::Refused)
                                  << "Package size is required.";
    QTest::addRow("a volume for a weighed ingredient")
        << 1.0 << "l" << "EUR" << int(PriceApplyStep::Kind::Refused)
        << "Package unit does not match this ingredient's unit family.";
    // The pack and unit are fine in this row; only the currency differs from the inventory's EUR.
    // That leads to a record without an apply, not to a refusal.
    QTest::addRow("pounds against euros") << 1.0 << "kg" << "GBP" << int(PriceApplyStep::Kind::RecordedOnly)
                                          << "The supplier price uses GBP";
    QTest::addRow("euros") << 1.0 << "kg" << "EUR" << int(PriceApplyStep::Kind::Confirm) << "";
}

void TestPriceIntelligenceWorkbench::applySteps()
{
    QFETCH(double, packAmount);
    QFETCH(QString, unit);
    QFETCH(QString, currency);
    QFETCH(int, kind);
    QFETCH(QString, messageStart);
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 12.0, packAmount, unit);
    form.selectedCurrency = currency;
    const PriceApplyStep step = workbench.prepareApply(form);
    QCOMPARE(int(step.kind), kind);
    QVERIFY2(step.message.startsWith(messageStart), qPrintable(step.message));
    // Every kind carries a text, including Confirm, whose message is the question to put to the
    // user.
    QVERIFY(!step.message.isEmpty());
    // A foreign price is kept for reference; nothing else writes before the question is answered.
    const bool recorded = step.kind == PriceApplyStep::Kind::RecordedOnly;
    QCOMPARE(m_store.observations(m_context.ingredientId).size(), recorded ? 1 : 0);
    if (recorded)
        QVERIFY(!m_store.observations(m_context.ingredientId).first().appliedToInventory);
    // Preparing never counts as applying, whatever kind comes back.
    QVERIFY(!workbench.applied());
}

void TestPriceIntelligenceWorkbench::confirmedApplyWritesLinkAndHistory()
{
    PriceIntelligenceWorkbench workbench = makeWorkbench();
    const PriceDialogFields form = formFor(QStringLiteral("https://shop.test/mix"), 12.0, 2.0, QStringLiteral("kg"));
    // No check runs in this test, so the price is the user's own, and the history entry below has
    // to be marked Manual.
    workbench.editFields();
    // Confirm only asks; the link and the history are written by the apply call that follows.
    QCOMPARE(workbench.prepareApply(form).kind, PriceApplyStep::Kind::Confirm);
    QVERIFY(workbench.apply(form).ok);
    QVERIFY(workbench.applied());
    // 12 € for 2000 g: 0.006 € per g.
    QVERIFY2(qAbs(workbench.newInventoryCost() - 0.006) < 1e-12, qPrintable(QString::number(workbench.newInventoryCost())));
    const SupplierProductLink link = m_store.preferredLink(m_context.ingredientId);
    QCOMPARE(link.lastSuccessfulPrice, 12.0);
    QVERIFY(link.lastSucceededAt.isValid());
    const QList<SupplierPriceObservation> history = m_store.observations(m_context.ingredientId);
    QCOMPARE(history.size(), 1);
    QVERIFY(history.first().appliedToInventory);
    QCOMPARE(history.first().sourceType, SupplierPriceSourceType::Manual);
    // The label is built from the form's amount and unit, with 2.0 shown as 2.
    QCOMPARE(history.first().candidateLabel, QStringLiteral("2 kg"));
    QCOMPARE(workbench.historyLines().size(), 1);
    // A price typed by hand is tagged as such, applied or not.
    QVERIFY2(workbench.historyLines().first().endsWith(QLatin1String("[Manual]")),
             qPrintable(workbench.historyLines().first()));
}

// Runs on a core application without a GUI, so the tests need no display. The moc include after it
// is required because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_GUILESS_MAIN(TestPriceIntelligenceWorkbench)
#include "TestPriceIntelligenceWorkbench.moc"
