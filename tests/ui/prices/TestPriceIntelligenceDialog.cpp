#include "core/AppSettings.h"
#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/SupplierPriceService.h"
#include "ui/prices/PriceIntelligenceDialog.h"
#include "support/LoopbackHttpServer.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

QByteArray jsonLdPage(const QByteArray &json)
{
    return "<html><head><script type=\"application/ld+json\">" + json + "</script></head><body></body></html>";
}

const QByteArray kThreePacks = R"({"@type":"Product","name":"Boilie Mix","offers":[)"
                               R"({"@type":"Offer","name":"1 kg","price":8,"priceCurrency":"EUR"},)"
                               R"({"@type":"Offer","name":"2.5 kg","price":18,"priceCurrency":"EUR"},)"
                               R"({"@type":"Offer","name":"5 kg","price":33,"priceCurrency":"EUR"}]})";
const QByteArray kNoCurrency = R"({"@type":"Product","name":"Boilie Mix 1kg","offers":{"@type":"Offer","price":9}})";
const QByteArray kPound = R"({"@type":"Product","name":"Boilie Mix","offers":[)"
                          R"({"@type":"Offer","name":"1 kg","price":12.99,"priceCurrency":"GBP"},)"
                          R"({"@type":"Offer","name":"2 kg","price":22.5,"priceCurrency":"GBP"}]})";

struct Message
{
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

} // namespace

class TestPriceIntelligenceDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void previewAndConfirmedApply();
    void declinedQuestionChangesNothing();
    void applyBlockers_data();
    void applyBlockers();
    void placeholderCurrencyBlocksUntilChosen();
    void foreignCurrencyRecordsWithoutApplying();
    void linksWithoutAnyLink();
    void addSupplierRules_data();
    void addSupplierRules();
    void removingOnlyLinkClearsForm();
    void detectedCurrencyIsAppended();
    void historyShowsTags();
    void shopTextsArePlainText();
    void threePacksSelectFormPack();
    void singleOfferWithoutCurrency();
    void foreignOfferNamedByCode();
    void variantWithoutCurrencyAddsNotice();
    void failedChecks_data();
    void failedChecks();
    void staleOutcomeIgnored();
    void closingDuringCheckProcessesNothing();
    void checkOfThePreselectedLinkKeepsItsOwnFields_data();
    void checkOfThePreselectedLinkKeepsItsOwnFields();

private:
    std::unique_ptr<PriceIntelligenceDialog> makeDialog(const PriceIntelligenceDialogContext &context);
    std::unique_ptr<PriceIntelligenceDialog> makeDialog() { return makeDialog(m_context); }
    SupplierProductLink addLink(const QString &name, const QString &currency, CurrencyProvenance provenance);
    bool waitForCheck(PriceIntelligenceDialog &dialog);

    template<typename T>
    static T *child(QObject &dialog, const char *name)
    {
        return dialog.findChild<T *>(QLatin1String(name));
    }

    SupplierPriceIntelligenceStore m_store;
    AppSettings m_settings;
    PriceIntelligenceDialogContext m_context;
    QList<Message> m_messages;
    QStringList m_questions;
    bool m_answerYes = true;
    QStringList m_textAnswers;
    int m_textAsks = 0;
    int m_storeChanges = 0;
    std::unique_ptr<LoopbackHttpServer> m_server;
};

void TestPriceIntelligenceDialog::init()
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    m_store = {};
    m_settings = {};
    m_settings.currency = QStringLiteral("EUR");
    m_settings.precision = 2;
    m_context = {};
    m_context.ingredientId = QStringLiteral("fish_meal");
    m_context.ingredientName = QStringLiteral("Fish meal");
    m_context.inventoryUnit = QStringLiteral("g");
    m_context.inventoryCostPerUnit = 0.01;
    m_context.inventoryCurrency = QStringLiteral("EUR");
    m_messages.clear();
    m_questions.clear();
    m_answerYes = true;
    m_textAnswers.clear();
    m_textAsks = 0;
    m_storeChanges = 0;
    m_server = std::make_unique<LoopbackHttpServer>();
    QVERIFY(m_server->port() != 0);
}

void TestPriceIntelligenceDialog::cleanup()
{
    m_server.reset();
}

std::unique_ptr<PriceIntelligenceDialog> TestPriceIntelligenceDialog::makeDialog(
    const PriceIntelligenceDialogContext &context)
{
    const quint16 port = m_server->port();
    const auto factory = [port](QObject *parent) {
        SupplierPriceServiceTestHooks hooks;
        hooks.allowedAddress = QHostAddress(QHostAddress::LocalHost);
        hooks.allowedPort = port;
        hooks.resolver = [](const QString &host) {
            return host == QLatin1String("shop.test") ? QList<QHostAddress>{QHostAddress(QHostAddress::LocalHost)}
                                                      : QList<QHostAddress>{};
        };
        hooks.budgetMs = 400;
        return new SupplierPriceService(hooks, parent);
    };
    auto dialog = std::make_unique<PriceIntelligenceDialog>(
        std::make_unique<PriceIntelligenceWorkbench>(context, SupplierPriceStoreAccess::over(&m_store), &m_settings),
        nullptr, factory,
        [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
            m_messages.append({icon, title, text});
        },
        [this](const QString &, const QString &text) {
            m_questions.append(text);
            return m_answerYes;
        },
        [this](const QString &, const QString &, QString *text) {
            ++m_textAsks;
            if (m_textAnswers.isEmpty())
                return false;
            *text = m_textAnswers.takeFirst();
            return true;
        });
    dialog->setStoreChangedCallback([this] { ++m_storeChanges; });
    return dialog;
}

SupplierProductLink TestPriceIntelligenceDialog::addLink(const QString &name, const QString &currency,
                                                         CurrencyProvenance provenance)
{
    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = m_context.ingredientId;
    link.supplierName = name;
    link.productUrl = QStringLiteral("https://%1.example/mix").arg(name.toLower());
    link.currency = currency;
    link.currencyProvenance = provenance;
    link.preferredPackAmount = 1.0;
    link.preferredPackUnit = QStringLiteral("kg");
    link.lastSuccessfulPrice = 12.99;
    link.lastNormalizedPrice = 0.01299;
    link.preferred = m_store.entry(m_context.ingredientId).links.isEmpty();
    if (!m_store.upsertLink(link))
        return {};
    if (link.preferred)
        m_store.setPreferredLink(m_context.ingredientId, link.linkId);
    return link;
}

bool TestPriceIntelligenceDialog::waitForCheck(PriceIntelligenceDialog &dialog)
{
    QPushButton *check = child<QPushButton>(dialog, "checkPriceButton");
    return QTest::qWaitFor([check] { return check->isEnabled(); }, 5000);
}

void TestPriceIntelligenceDialog::previewAndConfirmedApply()
{
    auto dialog = makeDialog();
    child<QComboBox>(*dialog, "currencyCombo")->setCurrentText(QStringLiteral("EUR"));
    child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->setValue(12.5);
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(1.0);
    child<QComboBox>(*dialog, "packUnitCombo")->setCurrentText(QStringLiteral("kg"));
    QCOMPARE(child<QLabel>(*dialog, "normalizedLabel")->text(), QStringLiteral("€ 12.50/kg"));
    QCOMPARE(child<QLabel>(*dialog, "differenceLabel")->text(), QStringLiteral("€ 2.50/kg (+25.00%)"));
    QCOMPARE(child<QLabel>(*dialog, "currentCostLabel")->text(), QStringLiteral("€ 10.00/kg"));
    QPushButton *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QVERIFY(apply->isEnabled());

    apply->click();
    QCOMPARE(m_questions.size(), 1);
    const QStringList lines = m_questions.first().split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Normalized: € 12.50/kg")));
    QVERIFY(lines.contains(QStringLiteral("Current Inventory cost: € 10.00/kg")));
    QVERIFY(lines.contains(QStringLiteral("New Inventory cost: € 12.50/kg")));
    QVERIFY(lines.contains(QStringLiteral("Difference: +25.00%")));
    QVERIFY(dialog->applied());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(qAbs(dialog->newInventoryCost() - 0.0125) < 1e-12);
    const QList<SupplierPriceObservation> history = m_store.observations(m_context.ingredientId);
    QCOMPARE(history.size(), 1);
    QVERIFY(history.first().appliedToInventory);
    QCOMPARE(history.first().sourceType, SupplierPriceSourceType::Manual);
    const SupplierProductLink link = m_store.preferredLink(m_context.ingredientId);
    QVERIFY(!link.linkId.isEmpty());
    QVERIFY(link.preferred);
    QCOMPARE(link.lastSuccessfulPrice, 12.5);
    QCOMPARE(link.currencyProvenance, CurrencyProvenance::UserSelected);
    QVERIFY(m_storeChanges > 0);
}

void TestPriceIntelligenceDialog::declinedQuestionChangesNothing()
{
    m_context.inventoryCostPerUnit = 0.0;
    auto dialog = makeDialog();
    child<QComboBox>(*dialog, "currencyCombo")->setCurrentText(QStringLiteral("EUR"));
    child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->setValue(12.5);
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(1.0);
    QCOMPARE(child<QLabel>(*dialog, "differenceLabel")->text(), QStringLiteral("€ 12.50/kg"));
    m_answerYes = false;
    child<QPushButton>(*dialog, "applyPriceButton")->click();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(!m_questions.first().contains(QStringLiteral("Difference:")));
    QVERIFY(!dialog->applied());
    QVERIFY(m_store.isEmpty());
}

void TestPriceIntelligenceDialog::applyBlockers_data()
{
    QTest::addColumn<QString>("inventoryUnit");
    QTest::addColumn<double>("price");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("tooltip");
    QTest::addRow("no size") << "g" << 12.5 << 0.0 << "kg" << QStringLiteral("Enter a package size before applying.");
    QTest::addRow("litres for grams") << "g" << 12.5 << 1.0 << "l"
                                      << QStringLiteral("Package unit does not match this ingredient's unit family.");
    QTest::addRow("pieces") << "pcs" << 5.0 << 10.0 << "unit" << QString();
    QTest::addRow("no item unit") << "" << 12.5 << 1.0 << "kg"
                                  << QStringLiteral("Package unit does not match this ingredient's unit family.");
    QTest::addRow("price zero") << "g" << 0.0 << 1.0 << "kg" << QString();
}

void TestPriceIntelligenceDialog::applyBlockers()
{
    QFETCH(QString, inventoryUnit);
    QFETCH(double, price);
    QFETCH(double, size);
    QFETCH(QString, unit);
    QFETCH(QString, tooltip);
    m_context.inventoryUnit = inventoryUnit;
    auto dialog = makeDialog();
    child<QComboBox>(*dialog, "currencyCombo")->setCurrentText(QStringLiteral("EUR"));
    child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->setValue(price);
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(size);
    child<QComboBox>(*dialog, "packUnitCombo")->setCurrentText(unit);
    QPushButton *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QCOMPARE(apply->toolTip(), tooltip);
    QCOMPARE(apply->isEnabled(), tooltip.isEmpty());
    if (size == 0.0) {
        QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(), QStringLiteral("Package size is required."));
        QCOMPARE(child<QLabel>(*dialog, "normalizedLabel")->text(), QStringLiteral("\u2014"));
    }
}

void TestPriceIntelligenceDialog::placeholderCurrencyBlocksUntilChosen()
{
    m_context.inventoryCurrency = QStringLiteral("CHF"); // not listed: the selector starts at the placeholder
    auto dialog = makeDialog();
    child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->setValue(12.5);
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(1.0);
    QComboBox *currency = child<QComboBox>(*dialog, "currencyCombo");
    QCOMPARE(currency->currentIndex(), 0);
    QPushButton *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QVERIFY(!apply->isEnabled());
    QCOMPARE(apply->toolTip(), QStringLiteral("Confirm the supplier currency before applying."));
    currency->setCurrentText(QStringLiteral("EUR"));
    QVERIFY(apply->isEnabled());
    QVERIFY(apply->toolTip().isEmpty());
}

void TestPriceIntelligenceDialog::foreignCurrencyRecordsWithoutApplying()
{
    const SupplierProductLink link = addLink(QStringLiteral("UkBaits"), QStringLiteral("GBP"),
                                             CurrencyProvenance::ExplicitSource);
    auto dialog = makeDialog();
    const QString noConversion = QStringLiteral("The supplier price uses GBP, while your QVN Inventory uses EUR. "
                                                "Price conversion is not performed automatically.");
    QCOMPARE(child<QLabel>(*dialog, "differenceLabel")->text(), noConversion);
    QPushButton *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QVERIFY(apply->isEnabled());
    child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->setValue(13.49);
    apply->click();
    QVERIFY(m_questions.isEmpty());
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().text, noConversion);
    QVERIFY(!dialog->applied());
    QCOMPARE(dialog->result(), int(QDialog::Rejected));
    QCOMPARE(m_store.linkById(m_context.ingredientId, link.linkId).lastSuccessfulPrice, 13.49);
    const QList<SupplierPriceObservation> history = m_store.observations(m_context.ingredientId);
    QCOMPARE(history.size(), 1);
    QVERIFY(!history.first().appliedToInventory);
    QCOMPARE(history.first().currency, QStringLiteral("GBP"));
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(), noConversion);
}

void TestPriceIntelligenceDialog::linksWithoutAnyLink()
{
    auto dialog = makeDialog();
    QCOMPARE(child<QTableWidget>(*dialog, "supplierTable")->rowCount(), 0);
    QCOMPARE(child<QComboBox>(*dialog, "currencyCombo")->currentText(), QStringLiteral("Select currency…"));
    QCOMPARE(child<QListWidget>(*dialog, "priceHistory")->item(0)->text(), QStringLiteral("No price history yet."));

    // The first check saves the form into a new link, which becomes preferred.
    m_server->answer("/mix", httpResponse(200, jsonLdPage(kNoCurrency)));
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/mix")));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    QVERIFY(waitForCheck(*dialog));
    const SupplierPriceIntelligenceEntry entry = m_store.entry(m_context.ingredientId);
    QCOMPARE(entry.links.size(), 1);
    QCOMPARE(entry.preferredLinkId, entry.links.first().linkId);
}

void TestPriceIntelligenceDialog::addSupplierRules_data()
{
    QTest::addColumn<int>("existing");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<int>("linksAfter");
    QTest::addColumn<int>("asks");
    QTest::addColumn<QString>("messageText");
    QTest::addRow("at the limit") << 8 << QStringList{QStringLiteral("Extra"), QString()} << 8 << 0
                                  << QStringLiteral("Maximum of 8 supplier links per ingredient reached.");
    QTest::addRow("blank name") << 1 << QStringList{QStringLiteral("   ")} << 1 << 1 << QString();
    QTest::addRow("empty address accepted") << 1 << QStringList{QStringLiteral(" Carp Co "), QString()} << 2 << 2
                                            << QString();
    QTest::addRow("address cancelled") << 0 << QStringList{QStringLiteral("Carp Co")} << 0 << 2 << QString();
}

void TestPriceIntelligenceDialog::addSupplierRules()
{
    QFETCH(int, existing);
    QFETCH(QStringList, answers);
    QFETCH(int, linksAfter);
    QFETCH(int, asks);
    QFETCH(QString, messageText);
    for (int i = 0; i < existing; ++i)
        QVERIFY(!addLink(QStringLiteral("Shop%1").arg(i), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource)
                     .linkId.isEmpty());
    auto dialog = makeDialog();
    m_textAnswers = answers;
    child<QPushButton>(*dialog, "addSupplierButton")->click();
    QCOMPARE(m_textAsks, asks);
    QCOMPARE(m_store.entry(m_context.ingredientId).links.size(), linksAfter);
    QCOMPARE(m_messages.isEmpty(), messageText.isEmpty());
    if (!messageText.isEmpty())
        QCOMPARE(m_messages.first().text, messageText);
    if (linksAfter > existing) {
        QCOMPARE(child<QLineEdit>(*dialog, "supplierEdit")->text(), QStringLiteral("Carp Co"));
        QCOMPARE(child<QTableWidget>(*dialog, "supplierTable")->rowCount(), linksAfter);
        QCOMPARE(m_storeChanges, 1);
    }
}

void TestPriceIntelligenceDialog::removingOnlyLinkClearsForm()
{
    addLink(QStringLiteral("Solo"), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
    auto dialog = makeDialog();
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->value(), 12.99);
    child<QTableWidget>(*dialog, "supplierTable")->selectRow(0);
    child<QPushButton>(*dialog, "removeSupplierButton")->click();
    QCOMPARE(m_questions.size(), 1);
    QVERIFY(m_store.entry(m_context.ingredientId).links.isEmpty());
    QVERIFY(child<QLineEdit>(*dialog, "supplierEdit")->text().isEmpty());
    QVERIFY(child<QLineEdit>(*dialog, "supplierWebsiteEdit")->text().isEmpty());
    QVERIFY(child<QLineEdit>(*dialog, "productUrlEdit")->text().isEmpty());
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->value(), 0.0);
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->value(), 1.0);
    QCOMPARE(child<QTableWidget>(*dialog, "supplierTable")->rowCount(), 0);
}

void TestPriceIntelligenceDialog::detectedCurrencyIsAppended()
{
    addLink(QStringLiteral("Swiss"), QStringLiteral("chf"), CurrencyProvenance::ExplicitSource);
    auto dialog = makeDialog();
    QComboBox *currency = child<QComboBox>(*dialog, "currencyCombo");
    QCOMPARE(currency->count(), 7);
    QCOMPARE(currency->currentText(), QStringLiteral("CHF"));
    QCOMPARE(currency->itemData(6).toString(), QStringLiteral("CHF"));
}

void TestPriceIntelligenceDialog::historyShowsTags()
{
    SupplierPriceObservation applied;
    applied.ingredientId = m_context.ingredientId;
    applied.timestamp = QDateTime::currentDateTimeUtc().addDays(-1);
    applied.packagePrice = 10.0;
    applied.packAmount = 1.0;
    applied.packUnit = QStringLiteral("kg");
    applied.normalizedUnitPrice = 0.01;
    applied.normalizedUnit = QStringLiteral("g");
    applied.sourceType = SupplierPriceSourceType::SupportedAdapter;
    applied.appliedToInventory = true;
    SupplierPriceObservation manual = applied;
    manual.timestamp = QDateTime::currentDateTimeUtc();
    manual.sourceType = SupplierPriceSourceType::Manual;
    manual.appliedToInventory = false;
    m_store.addObservation(applied);
    m_store.addObservation(manual);
    auto dialog = makeDialog();
    QListWidget *history = child<QListWidget>(*dialog, "priceHistory");
    QCOMPARE(history->count(), 2);
    QVERIFY(history->item(0)->text().endsWith(QStringLiteral("€ 10.00/kg [Manual]")));
    QVERIFY(history->item(1)->text().endsWith(QStringLiteral("€ 10.00/kg [Applied]")));
}

void TestPriceIntelligenceDialog::shopTextsArePlainText()
{
    auto dialog = makeDialog();
    for (const char *name : {"productLabel", "statusLabel", "normalizedLabel", "differenceLabel"})
        QCOMPARE(child<QLabel>(*dialog, name)->textFormat(), Qt::PlainText);
}

void TestPriceIntelligenceDialog::threePacksSelectFormPack()
{
    m_server->answer("/mix", httpResponse(200, jsonLdPage(kThreePacks)));
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/mix")));
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(2.5);
    child<QComboBox>(*dialog, "packUnitCombo")->setCurrentText(QStringLiteral("kg"));
    QPushButton *check = child<QPushButton>(*dialog, "checkPriceButton");
    check->click();
    QVERIFY(!check->isEnabled());
    QCOMPARE(child<QPushButton>(*dialog, "applyPriceButton")->toolTip(), QStringLiteral("A price check is in progress."));
    QVERIFY(waitForCheck(*dialog));
    QComboBox *variants = child<QComboBox>(*dialog, "variantCombo");
    QCOMPARE(variants->count(), 3);
    QVERIFY(variants->currentText().startsWith(QStringLiteral("2.5 kg")));
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->value(), 18.0);
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(),
             QStringLiteral("This product contains multiple package options. Select the package you want to use."));
    QVERIFY(child<QPushButton>(*dialog, "applyPriceButton")->isEnabled());
    const SupplierProductLink link = m_store.preferredLink(m_context.ingredientId);
    QCOMPARE(link.lastSuccessfulPrice, 18.0);
    QCOMPARE(link.lastCheckStatus, SupplierPriceCheckStatus::MultipleVariants);
    QVERIFY(m_storeChanges >= 1);
}

void TestPriceIntelligenceDialog::singleOfferWithoutCurrency()
{
    m_server->answer("/mix", httpResponse(200, jsonLdPage(kNoCurrency)));
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/mix")));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    QVERIFY(waitForCheck(*dialog));
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(),
             QStringLiteral("Price found. Review and Apply Price to update Inventory."));
    QCOMPARE(child<QComboBox>(*dialog, "currencyCombo")->currentIndex(), 0);
    QPushButton *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QVERIFY(!apply->isEnabled());
    QCOMPARE(apply->toolTip(), QStringLiteral("Confirm the supplier currency before applying."));
    QVERIFY(child<QComboBox>(*dialog, "variantCombo")->isHidden());
}

void TestPriceIntelligenceDialog::foreignOfferNamedByCode()
{
    m_server->answer("/mix", httpResponse(200, jsonLdPage(kPound)));
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/mix")));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    QVERIFY(waitForCheck(*dialog));
    QComboBox *variants = child<QComboBox>(*dialog, "variantCombo");
    QCOMPARE(variants->count(), 2);
    // The page names no stock for its offers: the choice says so rather than passing for orderable.
    QCOMPARE(variants->itemText(0), QStringLiteral("1 kg \u2014 GBP 12.99 (stock unknown)"));
    QCOMPARE(child<QComboBox>(*dialog, "currencyCombo")->currentText(), QStringLiteral("GBP"));
}

void TestPriceIntelligenceDialog::variantWithoutCurrencyAddsNotice()
{
    const QByteArray mixed = R"({"@type":"Product","name":"Boilie Mix","offers":[)"
                             R"({"@type":"Offer","name":"1 kg","price":8,"priceCurrency":"EUR"},)"
                             R"({"@type":"Offer","name":"2 kg","price":15}]})";
    m_server->answer("/mix", httpResponse(200, jsonLdPage(mixed)));
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/mix")));
    child<QDoubleSpinBox>(*dialog, "packageSizeSpin")->setValue(1.0);
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    QVERIFY(waitForCheck(*dialog));
    QComboBox *variants = child<QComboBox>(*dialog, "variantCombo");
    QCOMPARE(variants->count(), 2);
    const QString several =
        QStringLiteral("This product contains multiple package options. Select the package you want to use.");
    QLabel *status = child<QLabel>(*dialog, "statusLabel");
    QCOMPARE(status->text(), several);
    const int withoutCurrency = variants->currentText().startsWith(QStringLiteral("1 kg")) ? 1 : 0;
    variants->setCurrentIndex(withoutCurrency);
    const QString notice = QStringLiteral("Price was detected, but the retailer's currency could not be determined "
                                          "reliably. Select the currency only if you can confirm it.");
    QCOMPARE(status->text(), several + QLatin1Char('\n') + notice);
    QCOMPARE(child<QComboBox>(*dialog, "currencyCombo")->currentIndex(), 0);
    QCOMPARE(child<QPushButton>(*dialog, "applyPriceButton")->toolTip(),
             QStringLiteral("Confirm the supplier currency before applying."));
    // The notice is shown once, not stacked.
    variants->setCurrentIndex(1 - withoutCurrency);
    variants->setCurrentIndex(withoutCurrency);
    QCOMPARE(status->text().count(notice), 1);
}

void TestPriceIntelligenceDialog::failedChecks_data()
{
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("text");
    QTest::addRow("timeout") << QByteArray("/silent") << int(SupplierPriceCheckStatus::Timeout)
                             << PriceIntelligenceStatusPresenter::failureMessage(SupplierPriceCheckStatus::Timeout);
    QTest::addRow("not found") << QByteArray("/missing") << int(SupplierPriceCheckStatus::HttpError)
                               << QStringLiteral("The shop answered: page not found (404)");
}

void TestPriceIntelligenceDialog::failedChecks()
{
    QFETCH(QByteArray, path);
    QFETCH(int, status);
    QFETCH(QString, text);
    m_server->route("/silent", [](QTcpSocket *) {});
    const SupplierProductLink link = addLink(QStringLiteral("Shop"), QStringLiteral("EUR"),
                                             CurrencyProvenance::ExplicitSource);
    auto dialog = makeDialog();
    const QTableWidget *table = child<QTableWidget>(*dialog, "supplierTable");
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 5)->text(), QStringLiteral("Never"));
    const QString statusBefore = table->item(0, 6)->text();
    child<QLineEdit>(*dialog, "productUrlEdit")
        ->setText(m_server->url(QStringLiteral("shop.test"), QString::fromLatin1(path)));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    QVERIFY(waitForCheck(*dialog));
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(), text);
    // The link table shows the failed attempt, not the state before it.
    QCOMPARE(table->rowCount(), 1);
    QVERIFY2(table->item(0, 5)->text() != QLatin1String("Never"), qPrintable(table->item(0, 5)->text()));
    QVERIFY2(table->item(0, 6)->text() != statusBefore, qPrintable(table->item(0, 6)->text()));
    QCOMPARE(child<QDoubleSpinBox>(*dialog, "packagePriceSpin")->value(), 12.99);
    QCOMPARE(child<QComboBox>(*dialog, "currencyCombo")->currentText(), QStringLiteral("EUR"));
    const SupplierProductLink stored = m_store.linkById(m_context.ingredientId, link.linkId);
    QVERIFY(stored.hasLastCheckStatus);
    QCOMPARE(int(stored.lastCheckStatus), status);
    QVERIFY(stored.lastCheckedAt.isValid());
    QCOMPARE(stored.lastSuccessfulPrice, 12.99);
    QCOMPARE(m_storeChanges, 1);
    // The form still shows the earlier success's price: Apply waits until a price is typed.
    auto *apply = child<QPushButton>(*dialog, "applyPriceButton");
    QVERIFY(!apply->isEnabled());
    QVERIFY2(apply->toolTip().contains(QStringLiteral("The price check failed")), qPrintable(apply->toolTip()));
    auto *price = child<QDoubleSpinBox>(*dialog, "packagePriceSpin");
    price->setFocus();
    price->selectAll();
    QTest::keyClicks(price, QStringLiteral("13.49"));
    QVERIFY(apply->isEnabled());
}

void TestPriceIntelligenceDialog::staleOutcomeIgnored()
{
    m_server->route("/silent", [](QTcpSocket *) {});
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/silent")));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    SupplierPriceCheckOutcome stale;
    stale.status = SupplierPriceCheckStatus::NoPrice;
    stale.requestId = 99;
    dialog->onCheckFinished(stale);
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(), QStringLiteral("Checking price…"));
    QVERIFY(!child<QPushButton>(*dialog, "checkPriceButton")->isEnabled());
    QCOMPARE(m_storeChanges, 0);
    // An outcome without an id is the caller's own and is taken.
    stale.requestId = 0;
    dialog->onCheckFinished(stale);
    QVERIFY(child<QPushButton>(*dialog, "checkPriceButton")->isEnabled());
    QCOMPARE(m_storeChanges, 1);
}

void TestPriceIntelligenceDialog::closingDuringCheckProcessesNothing()
{
    m_server->route("/slow", [](QTcpSocket *socket) {
        QTimer::singleShot(150, socket, [socket] {
            socket->write(httpResponse(200, jsonLdPage(kNoCurrency)));
            socket->disconnectFromHost();
        });
    });
    const SupplierProductLink link = addLink(QStringLiteral("Shop"), QStringLiteral("EUR"),
                                             CurrencyProvenance::ExplicitSource);
    auto dialog = makeDialog();
    child<QLineEdit>(*dialog, "productUrlEdit")->setText(m_server->url(QStringLiteral("shop.test"), QStringLiteral("/slow")));
    child<QPushButton>(*dialog, "checkPriceButton")->click();
    dialog.reset();
    QTest::qWait(500);
    const SupplierProductLink stored = m_store.linkById(m_context.ingredientId, link.linkId);
    QVERIFY(!stored.hasLastCheckStatus);
    QVERIFY(!stored.lastCheckedAt.isValid());
    QCOMPARE(m_storeChanges, 0);
}

void TestPriceIntelligenceDialog::checkOfThePreselectedLinkKeepsItsOwnFields_data()
{
    QTest::addColumn<QString>("linkWebsite");
    QTest::addColumn<QString>("formWebsite");
    QTest::addRow("link with its own website") << "https://s0.example" << "https://s0.example";
    // The item's website stands in on the form; the check does not make it the link's.
    QTest::addRow("link without a website") << QString() << "https://item-supplier.example";
}

// Inventory item with a supplier of its own, Price Intelligence opened on its preferred
// link, Check Price pressed without touching the form.
void TestPriceIntelligenceDialog::checkOfThePreselectedLinkKeepsItsOwnFields()
{
    QFETCH(QString, linkWebsite);
    QFETCH(QString, formWebsite);
    m_server->answer("/ok", httpResponse(200, jsonLdPage(R"({"@type":"Product","name":"Boilie Mix 1kg",)"
                                                         R"("offers":{"@type":"Offer","price":9,"priceCurrency":"EUR"}})")));
    m_context.supplierName = QStringLiteral("+sup");
    m_context.supplierWebsite = QStringLiteral("https://item-supplier.example");
    SupplierProductLink link = addLink(QStringLiteral("S0"), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource);
    link.supplierWebsite = linkWebsite;
    link.productUrl = m_server->url(QStringLiteral("shop.test"), QStringLiteral("/ok"));
    QVERIFY(m_store.upsertLink(link));
    auto dialog = makeDialog();
    QCOMPARE(child<QLineEdit>(*dialog, "supplierEdit")->text(), QStringLiteral("S0"));
    QCOMPARE(child<QLineEdit>(*dialog, "supplierWebsiteEdit")->text(), formWebsite);
    QCOMPARE(child<QLineEdit>(*dialog, "productUrlEdit")->text(), link.productUrl);

    QTest::mouseClick(child<QPushButton>(*dialog, "checkPriceButton"), Qt::LeftButton);
    QVERIFY(waitForCheck(*dialog));
    QCOMPARE(child<QLabel>(*dialog, "statusLabel")->text(),
             QStringLiteral("Price found. Review and Apply Price to update Inventory."));
    const SupplierProductLink stored = m_store.linkById(m_context.ingredientId, link.linkId);
    QCOMPARE(m_store.entry(m_context.ingredientId).links.size(), 1);
    QCOMPARE(stored.supplierName, QStringLiteral("S0"));
    QCOMPARE(stored.supplierWebsite, linkWebsite);
    QCOMPARE(stored.productUrl, link.productUrl);
    // What the check found is written.
    QCOMPARE(stored.lastCheckStatus, SupplierPriceCheckStatus::Ok);
    QCOMPARE(stored.lastSuccessfulPrice, 9.0);
    QCOMPARE(stored.preferredPackAmount, 1.0);
    QCOMPARE(stored.preferredPackUnit, QStringLiteral("kg"));
    QVERIFY(stored.lastSucceededAt.isValid());
    // The table shows the link's own name still.
    QCOMPARE(child<QTableWidget>(*dialog, "supplierTable")->item(0, 0)->text(), QStringLiteral("S0"));
}

QTEST_MAIN(TestPriceIntelligenceDialog)
#include "TestPriceIntelligenceDialog.moc"
