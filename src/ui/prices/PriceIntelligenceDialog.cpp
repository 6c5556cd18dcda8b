#include "ui/prices/PriceIntelligenceDialog.h"

#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "platform/Clock.h"
#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/SupplierLinkPriceRows.h"
#include "prices/SupplierPriceService.h"
#include "prices/extraction/CandidateSelection.h"
#include "prices/extraction/PackSizes.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kPlaceholderData = QStringLiteral("__select_currency__");
const QString kDash = QStringLiteral("\u2014");
constexpr double kSpinMaximum = 1000000000.0;

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    // Shop pages supply much of what these labels show: never let it render as markup.
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QDoubleSpinBox *amountSpin(QWidget *parent)
{
    auto *spin = new QDoubleSpinBox(parent);
    spin->setDecimals(4);
    spin->setRange(0.0, kSpinMaximum);
    return spin;
}

} // namespace

PriceIntelligenceDialog::PriceIntelligenceDialog(const PriceIntelligenceDialogContext &context,
                                                 const SupplierPriceStoreAccess &storeAccess, const AppSettings *settings,
                                                 QWidget *parent, const ServiceFactory &serviceFactory,
                                                 MessagePresenter presenter, QuestionAsker asker, TextAsker textAsker)
    : QDialog(parent)
    , m_context(context)
    , m_store(storeAccess)
    , m_settings(settings)
    , m_presentMessage(std::move(presenter))
    , m_askQuestion(std::move(asker))
    , m_askText(std::move(textAsker))
{
    setWindowTitle(tr("Price Intelligence"));
    setModal(true);
    setMinimumWidth(480);
    m_service = serviceFactory ? serviceFactory(this) : new SupplierPriceService(this);
    if (m_service) {
        m_service->setParent(this);
        connect(m_service, &SupplierPriceService::checkFinished, this, &PriceIntelligenceDialog::onCheckFinished);
    }
    buildUi();

    if (const SupplierPriceIntelligenceStore *current = store()) {
        const SupplierProductLink link = current->preferredLink(m_context.ingredientId);
        m_currentLinkId = link.linkId;
        if (!link.productUrl.isEmpty())
            m_urlEdit->setText(link.productUrl);
        // The inventory item's own texts win over the link's.
        if (!link.supplierName.isEmpty() && m_supplierEdit->text().trimmed().isEmpty())
            m_supplierEdit->setText(link.supplierName);
        if (!link.supplierWebsite.isEmpty() && m_websiteEdit->text().trimmed().isEmpty())
            m_websiteEdit->setText(link.supplierWebsite);
        if (link.preferredPackAmount > 0.0)
            m_sizeSpin->setValue(link.preferredPackAmount);
        selectLinkPackUnit(link);
        applyLinkCurrency(link);
        if (link.lastSuccessfulPrice > 0.0)
            m_priceSpin->setValue(link.lastSuccessfulPrice);
        if (link.lastCheckedAt.isValid())
            setLastCheckedLabel(link);
    }
    if (m_sizeSpin->value() <= 0.0) {
        const QString unit = priceDialogDisplayUnitLabel(m_context.inventoryUnit);
        m_unitCombo->setCurrentIndex(std::max(0, m_unitCombo->findText(unit)));
    }
    m_currentCostLabel->setText(
        QStringLiteral("%1/%2").arg(formatCurrencyAmount(pricePerKgOrLitre(m_context.inventoryCostPerUnit,
                                                                           m_context.inventoryUnit),
                                                         settingsCurrency(), precision()),
                                    priceDialogDisplayUnitLabel(m_context.inventoryUnit)));
    refreshSupplierTable();
    if (!m_currentLinkId.isEmpty())
        selectLinkRow(m_currentLinkId);
    refreshPriceHistory();
    updatePreview();
    fitToScreen();
}

void PriceIntelligenceDialog::fitToScreen()
{
    // The scroll area hints a small box whatever its content, so the size comes from the body itself.
    const QSize body = m_body->widget()->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int chrome = sizeHint().height() - m_body->sizeHint().height();
    // The link table needs room for its eight columns; 480 is only the floor.
    QSize wanted(std::max(body.width() + margins.left() + margins.right() + scrollBar, 820), body.height() + chrome);
    // On a small screen (1280×800) the whole form is taller than the screen: the body scrolls instead.
    if (const QScreen *shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - QSize(40, 60));
    resize(wanted);
}

PriceIntelligenceDialog::~PriceIntelligenceDialog()
{
    // Nothing that arrives after this may match, and the service stops its check.
    ++m_requestCounter;
    if (m_service) {
        disconnect(m_service, nullptr, this, nullptr);
        m_service->cancel();
    }
}

void PriceIntelligenceDialog::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("priceDialogBody"));
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    auto *bodyWidget = new QWidget(m_body);
    auto *layout = new QVBoxLayout(bodyWidget);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *help = new QLabel(tr("QVN checks the linked supplier product page and shows any compatible price it can "
                               "identify. Review the package size and price before applying it to Inventory."),
                            this);
    help->setObjectName(QStringLiteral("priceIntelligenceHelp"));
    help->setWordWrap(true);
    layout->addWidget(help);
    layout->addWidget(new QLabel(tr("Suppliers"), this));

    m_table = new QTableWidget(0, 8, this);
    m_table->setObjectName(QStringLiteral("supplierTable"));
    m_table->setHorizontalHeaderLabels({tr("Supplier"), tr("Package"), tr("Price"), tr("Unit price"), tr("Currency"),
                                        tr("Last checked"), tr("Status"), tr("Preferred")});
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->setVisible(false);
    m_table->setMinimumHeight(120);
    m_table->setMaximumHeight(180);
    layout->addWidget(m_table);

    auto *linkButtons = new QHBoxLayout;
    m_addButton = new QPushButton(tr("Add Supplier"), this);
    m_addButton->setObjectName(QStringLiteral("addSupplierButton"));
    m_removeButton = new QPushButton(tr("Remove Supplier"), this);
    m_removeButton->setObjectName(QStringLiteral("removeSupplierButton"));
    m_preferredButton = new QPushButton(tr("Set as Preferred"), this);
    m_preferredButton->setObjectName(QStringLiteral("setPreferredButton"));
    linkButtons->addWidget(m_addButton);
    linkButtons->addWidget(m_removeButton);
    linkButtons->addWidget(m_preferredButton);
    linkButtons->addStretch();
    layout->addLayout(linkButtons);

    auto *form = new QFormLayout;
    m_ingredientLabel = plainLabel(m_context.ingredientName, this);
    form->addRow(tr("Ingredient:"), m_ingredientLabel);
    m_supplierEdit = new QLineEdit(m_context.supplierName, this);
    m_supplierEdit->setObjectName(QStringLiteral("supplierEdit"));
    form->addRow(tr("Supplier:"), m_supplierEdit);
    m_websiteEdit = new QLineEdit(m_context.supplierWebsite, this);
    m_websiteEdit->setObjectName(QStringLiteral("supplierWebsiteEdit"));
    m_websiteEdit->setPlaceholderText(tr("Supplier Website"));
    m_websiteEdit->setToolTip(tr("The supplier's website, for your reference. Price checks read the Product URL."));
    form->addRow(tr("Supplier Website:"), m_websiteEdit);
    m_urlEdit = new QLineEdit(this);
    m_urlEdit->setObjectName(QStringLiteral("productUrlEdit"));
    m_urlEdit->setPlaceholderText(tr("Product URL"));
    m_urlEdit->setToolTip(tr("The address of the product's own page, where its price is shown. Check Price reads it."));
    form->addRow(tr("Product URL:"), m_urlEdit);
    m_productLabel = plainLabel(kDash, this);
    m_productLabel->setObjectName(QStringLiteral("productLabel"));
    m_productLabel->setWordWrap(true);
    form->addRow(tr("Product:"), m_productLabel);
    m_currentCostLabel = plainLabel(QString(), this);
    m_currentCostLabel->setObjectName(QStringLiteral("currentCostLabel"));
    form->addRow(tr("Current QVN cost:"), m_currentCostLabel);
    m_priceSpin = amountSpin(this);
    m_priceSpin->setObjectName(QStringLiteral("packagePriceSpin"));
    form->addRow(tr("Package price:"), m_priceSpin);
    auto *sizeRow = new QHBoxLayout;
    m_sizeSpin = amountSpin(this);
    m_sizeSpin->setObjectName(QStringLiteral("packageSizeSpin"));
    m_unitCombo = new QComboBox(this);
    m_unitCombo->setObjectName(QStringLiteral("packUnitCombo"));
    m_unitCombo->addItems({QStringLiteral("kg"), QStringLiteral("g"), QStringLiteral("l"), QStringLiteral("ml"),
                           QStringLiteral("unit")});
    sizeRow->addWidget(m_sizeSpin, 1);
    sizeRow->addWidget(m_unitCombo);
    form->addRow(tr("Package size:"), sizeRow);
    m_currencyCombo = new QComboBox(this);
    m_currencyCombo->setObjectName(QStringLiteral("currencyCombo"));
    populateCurrencySelector();
    form->addRow(tr("Currency:"), m_currencyCombo);
    m_variantTitle = new QLabel(tr("Package / Variant:"), this);
    m_variantCombo = new QComboBox(this);
    m_variantCombo->setObjectName(QStringLiteral("variantCombo"));
    m_variantCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_variantCombo->setMinimumContentsLength(24);
    form->addRow(m_variantTitle, m_variantCombo);
    m_variantTitle->hide();
    m_variantCombo->hide();
    m_normalizedLabel = plainLabel(QString(), this);
    m_normalizedLabel->setObjectName(QStringLiteral("normalizedLabel"));
    form->addRow(tr("Normalized price:"), m_normalizedLabel);
    m_differenceLabel = plainLabel(QString(), this);
    m_differenceLabel->setObjectName(QStringLiteral("differenceLabel"));
    m_differenceLabel->setWordWrap(true);
    form->addRow(tr("Difference:"), m_differenceLabel);
    m_lastCheckedLabel = plainLabel(kDash, this);
    m_lastCheckedLabel->setObjectName(QStringLiteral("lastCheckedLabel"));
    form->addRow(tr("Last checked:"), m_lastCheckedLabel);
    layout->addLayout(form);

    m_statusLabel = plainLabel(QString(), this);
    m_statusLabel->setObjectName(QStringLiteral("statusLabel"));
    m_statusLabel->setWordWrap(true);
    layout->addWidget(m_statusLabel);

    layout->addWidget(new QLabel(tr("Price history"), this));
    m_history = new QListWidget(this);
    m_history->setObjectName(QStringLiteral("priceHistory"));
    m_history->setMaximumHeight(120);
    layout->addWidget(m_history);

    auto *buttons = new QHBoxLayout;
    m_checkButton = new QPushButton(tr("Check Price"), this);
    m_checkButton->setObjectName(QStringLiteral("checkPriceButton"));
    m_checkButton->setProperty("role", QStringLiteral("secondary"));
    m_applyButton = new QPushButton(tr("Apply Price"), this);
    m_applyButton->setObjectName(QStringLiteral("applyPriceButton"));
    m_applyButton->setProperty("role", QStringLiteral("primary"));
    m_applyButton->setAutoDefault(false);
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    buttons->addWidget(m_checkButton);
    buttons->addStretch();
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_closeButton);
    m_body->setWidget(bodyWidget);
    outer->addWidget(m_body, 1);
    outer->addLayout(buttons);

    connect(m_checkButton, &QPushButton::clicked, this, &PriceIntelligenceDialog::onCheckPrice);
    connect(m_addButton, &QPushButton::clicked, this, &PriceIntelligenceDialog::onAddSupplierLink);
    connect(m_removeButton, &QPushButton::clicked, this, &PriceIntelligenceDialog::onRemoveSupplierLink);
    connect(m_preferredButton, &QPushButton::clicked, this, &PriceIntelligenceDialog::onSetPreferredSupplier);
    connect(m_table, &QTableWidget::itemSelectionChanged, this,
            &PriceIntelligenceDialog::onSupplierTableSelectionChanged);
    connect(m_applyButton, &QPushButton::clicked, this, &PriceIntelligenceDialog::onApplyPrice);
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_priceSpin, &QDoubleSpinBox::valueChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_sizeSpin, &QDoubleSpinBox::valueChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_currencyCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onCurrencyChanged);
    connect(m_variantCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onVariantChanged);
}

// --- store -----------------------------------------------------------------

void PriceIntelligenceDialog::changeStore(const SupplierPriceStoreAccess::Change &change)
{
    if (m_store.isValid())
        m_store.change(change);
}

void PriceIntelligenceDialog::notifyStoreChanged()
{
    if (m_storeChangedCallback)
        m_storeChangedCallback();
}

int PriceIntelligenceDialog::precision() const
{
    return m_settings ? m_settings->precision : 2;
}

QString PriceIntelligenceDialog::settingsCurrency() const
{
    return m_settings ? m_settings->currency : m_context.inventoryCurrency;
}

void PriceIntelligenceDialog::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    if (m_presentMessage) {
        m_presentMessage(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool PriceIntelligenceDialog::ask(const QString &title, const QString &text)
{
    if (m_askQuestion)
        return m_askQuestion(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// --- supplier links --------------------------------------------------------

void PriceIntelligenceDialog::refreshSupplierTable()
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!m_table || !current)
        return;
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    const QList<SupplierLinkPriceRow> rows = buildSupplierLinkPriceRows(entry.links, entry.preferredLinkId);
    {
        const QSignalBlocker blocker(m_table);
        m_table->setRowCount(0);
        m_table->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const SupplierLinkPriceRow &row = rows.at(r);
            auto *name = new QTableWidgetItem(row.supplierName);
            name->setData(Qt::UserRole, row.linkId);
            if (!row.productUrl.isEmpty())
                name->setToolTip(row.productUrl);
            m_table->setItem(r, 0, name);
            m_table->setItem(r, 1, new QTableWidgetItem(row.packageText));
            m_table->setItem(r, 2,
                             new QTableWidgetItem(row.lastSuccessfulPrice > 0.0
                                                      ? formatCurrencyAmount(row.lastSuccessfulPrice, row.currency,
                                                                             precision())
                                                      : kDash));
            QString unitPrice = tr("Not comparable");
            if (row.comparable)
                unitPrice = row.lowestKnownPrice ? tr("%1 (Lowest known price)").arg(row.unitPriceText)
                                                 : row.unitPriceText;
            m_table->setItem(r, 3, new QTableWidgetItem(unitPrice));
            m_table->setItem(r, 4, new QTableWidgetItem(row.currency.isEmpty() ? tr("Not detected") : row.currency));
            m_table->setItem(r, 5, new QTableWidgetItem(row.lastCheckedAt.isValid() ? row.lastCheckedText : tr("Never")));
            m_table->setItem(r, 6, new QTableWidgetItem(row.statusText));
            m_table->setItem(r, 7, new QTableWidgetItem(row.preferred ? tr("Yes") : QString()));
        }
        m_table->resizeColumnsToContents();
    }
    if (!m_currentLinkId.isEmpty())
        selectLinkRow(m_currentLinkId);
    else if (!entry.preferredLinkId.isEmpty())
        selectLinkRow(entry.preferredLinkId);
}

void PriceIntelligenceDialog::selectLinkRow(const QString &linkId)
{
    if (linkId.isEmpty() || !m_table)
        return;
    for (int r = 0; r < m_table->rowCount(); ++r) {
        const QTableWidgetItem *item = m_table->item(r, 0);
        if (item && item->data(Qt::UserRole).toString() == linkId) {
            m_table->selectRow(r);
            return;
        }
    }
}

QString PriceIntelligenceDialog::selectedLinkId() const
{
    if (!m_table)
        return m_currentLinkId;
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return m_currentLinkId;
    const QTableWidgetItem *first = m_table->item(selected.first()->row(), 0);
    return first ? first->data(Qt::UserRole).toString() : m_currentLinkId;
}

void PriceIntelligenceDialog::onSupplierTableSelectionChanged()
{
    const QString id = selectedLinkId();
    if (id.isEmpty() || id == m_currentLinkId)
        return;
    if (!m_currentLinkId.isEmpty())
        saveFormToCurrentLink();
    m_currentLinkId = id;
    loadCurrentLinkIntoForm();
}

void PriceIntelligenceDialog::forgetOffers()
{
    m_candidates.clear();
    m_variantLabel.clear();
    m_productCode.clear();
    setProductTitle(nullptr);
    {
        const QSignalBlocker blocker(m_variantCombo);
        m_variantCombo->clear();
    }
    m_variantCombo->hide();
    m_variantTitle->hide();
    m_priceFromCheck = false;
    m_manuallyEdited = false;
}

void PriceIntelligenceDialog::selectLinkPackUnit(const SupplierProductLink &link)
{
    if (link.preferredPackUnit.isEmpty())
        return;
    const int index = m_unitCombo->findText(normalizePackUnit(link.preferredPackUnit), Qt::MatchExactly);
    if (index >= 0)
        m_unitCombo->setCurrentIndex(index);
}

void PriceIntelligenceDialog::applyLinkCurrency(const SupplierProductLink &link)
{
    if (link.currency.isEmpty() && link.currencyProvenance != CurrencyProvenance::Missing) {
        // An old link without a code: the selector's choice stands, as the user's.
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
        m_currencyFromSource = false;
        return;
    }
    setDetectedCurrency(link.currency, link.currencyProvenance);
}

void PriceIntelligenceDialog::loadCurrentLinkIntoForm()
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current || m_currentLinkId.isEmpty())
        return;
    const SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
    if (link.linkId.isEmpty())
        return;
    m_loadingForm = true;
    forgetOffers();
    m_supplierEdit->setText(link.supplierName);
    m_websiteEdit->setText(link.supplierWebsite);
    m_urlEdit->setText(link.productUrl);
    if (link.preferredPackAmount > 0.0)
        m_sizeSpin->setValue(link.preferredPackAmount);
    selectLinkPackUnit(link);
    applyLinkCurrency(link);
    m_priceSpin->setValue(link.lastSuccessfulPrice > 0.0 ? link.lastSuccessfulPrice : 0.0);
    setLastCheckedLabel(link);
    m_loadingForm = false;
    updatePreview();
    updateApplyState();
}

bool PriceIntelligenceDialog::linkIsPreferred(const SupplierProductLink &link) const
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return link.preferred;
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    return link.linkId == entry.preferredLinkId || entry.preferredLinkId.isEmpty();
}

void PriceIntelligenceDialog::saveFormToCurrentLink()
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current || m_context.ingredientId.trimmed().isEmpty())
        return;
    SupplierProductLink link;
    if (!m_currentLinkId.isEmpty())
        link = current->linkById(m_context.ingredientId, m_currentLinkId);
    if (link.linkId.isEmpty())
        link = current->preferredLink(m_context.ingredientId);
    if (link.linkId.isEmpty())
        link.linkId = newSupplierLinkId();
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    const bool preferred =
        link.preferred || link.linkId == entry.preferredLinkId || entry.preferredLinkId.isEmpty();
    link.ingredientId = m_context.ingredientId;
    link.supplierName = m_supplierEdit->text().trimmed();
    link.supplierWebsite = m_websiteEdit->text().trimmed();
    link.productUrl = m_urlEdit->text().trimmed();
    link.preferredPackAmount = m_sizeSpin->value();
    link.preferredPackUnit = m_unitCombo->currentText();
    link.currency = effectiveCurrency();
    link.currencyProvenance = effectiveCurrencyProvenance();
    link.preferred = preferred;
    m_currentLinkId = link.linkId;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) {
        if (s.upsertLink(link) && preferred)
            s.setPreferredLink(ingredientId, link.linkId);
    });
}

void PriceIntelligenceDialog::onAddSupplierLink()
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current)
        return;
    const SupplierPriceIntelligenceEntry entry = current->entry(m_context.ingredientId);
    if (entry.links.size() >= SupplierPriceIntelligenceStore::kMaxLinks) {
        message(QMessageBox::Information, tr("Add Supplier"),
                tr("Maximum of %1 supplier links per ingredient reached.")
                    .arg(SupplierPriceIntelligenceStore::kMaxLinks));
        return;
    }
    const auto askText = [this](const QString &label, QString *text) {
        if (m_askText)
            return m_askText(tr("Add Supplier"), label, text);
        bool ok = false;
        *text = QInputDialog::getText(this, tr("Add Supplier"), label, QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    QString name;
    if (!askText(tr("Supplier name:"), &name) || name.trimmed().isEmpty())
        return;
    QString address;
    if (!askText(tr("Product URL:"), &address))
        return;
    if (!m_currentLinkId.isEmpty())
        saveFormToCurrentLink();

    SupplierProductLink link;
    link.linkId = newSupplierLinkId();
    link.ingredientId = m_context.ingredientId;
    link.supplierName = name.trimmed();
    link.productUrl = address.trimmed();
    link.currency = selectedCurrencyCode();
    if (link.currency.isEmpty())
        link.currency = m_context.inventoryCurrency.trimmed().toUpper();
    link.currencyProvenance = CurrencyProvenance::UserSelected;
    link.preferred = entry.links.isEmpty();
    bool added = false;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) {
        added = s.upsertLink(link);
        if (added && link.preferred)
            s.setPreferredLink(ingredientId, link.linkId);
    });
    if (!added) {
        message(QMessageBox::Warning, tr("Add Supplier"), tr("Could not add supplier link."));
        return;
    }
    m_currentLinkId = link.linkId;
    notifyStoreChanged();
    refreshSupplierTable();
    selectLinkRow(link.linkId);
    loadCurrentLinkIntoForm();
}

void PriceIntelligenceDialog::onRemoveSupplierLink()
{
    if (!store())
        return;
    const QString id = selectedLinkId();
    if (id.isEmpty()) {
        message(QMessageBox::Information, tr("Remove Supplier"), tr("Select a supplier link first."));
        return;
    }
    if (!ask(tr("Remove Supplier"), tr("Remove the selected supplier link?")))
        return;
    bool removed = false;
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) { removed = s.removeLink(ingredientId, id); });
    if (!removed)
        return;
    m_currentLinkId = store()->entry(m_context.ingredientId).preferredLinkId;
    notifyStoreChanged();
    refreshSupplierTable();
    if (m_currentLinkId.isEmpty()) {
        m_loadingForm = true;
        m_supplierEdit->clear();
        m_websiteEdit->clear();
        m_urlEdit->clear();
        m_priceSpin->setValue(0.0);
        m_loadingForm = false;
        updatePreview();
    } else {
        selectLinkRow(m_currentLinkId);
        loadCurrentLinkIntoForm();
    }
}

void PriceIntelligenceDialog::onSetPreferredSupplier()
{
    if (!store())
        return;
    const QString id = selectedLinkId();
    if (id.isEmpty()) {
        message(QMessageBox::Information, tr("Set as Preferred"), tr("Select a supplier link first."));
        return;
    }
    saveFormToCurrentLink();
    const QString ingredientId = m_context.ingredientId;
    changeStore([&](SupplierPriceIntelligenceStore &s) { s.setPreferredLink(ingredientId, id); });
    m_currentLinkId = id;
    notifyStoreChanged();
    refreshSupplierTable();
    selectLinkRow(id);
}

// --- currency ----------------------------------------------------------------

void PriceIntelligenceDialog::populateCurrencySelector()
{
    m_fillingCurrencySelector = true;
    m_currencyCombo->clear();
    m_currencyCombo->addItem(tr("Select currency…"), kPlaceholderData);
    for (const char *code : {"EUR", "USD", "GBP", "PLN", "HUF"})
        m_currencyCombo->addItem(QLatin1String(code), QLatin1String(code));
    const int index = m_currencyCombo->findData(m_context.inventoryCurrency.trimmed().toUpper());
    m_currencyCombo->setCurrentIndex(std::max(0, index));
    m_fillingCurrencySelector = false;
}

bool PriceIntelligenceDialog::isCurrencyPlaceholderSelected() const
{
    return !m_currencyCombo || m_currencyCombo->currentIndex() < 0
           || m_currencyCombo->currentData().toString() == kPlaceholderData;
}

QString PriceIntelligenceDialog::selectedCurrencyCode() const
{
    if (isCurrencyPlaceholderSelected())
        return {};
    return m_currencyCombo->currentData().toString().trimmed().toUpper();
}

void PriceIntelligenceDialog::selectCurrencyPlaceholder()
{
    m_fillingCurrencySelector = true;
    m_currencyCombo->setCurrentIndex(0);
    m_fillingCurrencySelector = false;
}

void PriceIntelligenceDialog::selectCurrencyCode(const QString &code)
{
    const QString normalized = code.trimmed().toUpper();
    m_fillingCurrencySelector = true;
    if (normalized.isEmpty()) {
        m_currencyCombo->setCurrentIndex(0);
    } else {
        int index = m_currencyCombo->findData(normalized);
        if (index < 0) {
            m_currencyCombo->addItem(normalized, normalized);
            index = m_currencyCombo->count() - 1;
        }
        m_currencyCombo->setCurrentIndex(index);
    }
    m_fillingCurrencySelector = false;
}

void PriceIntelligenceDialog::setDetectedCurrency(const QString &code, CurrencyProvenance provenance)
{
    m_currencyFromSource = true;
    if (provenance == CurrencyProvenance::Missing || code.trimmed().isEmpty()) {
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
        selectCurrencyPlaceholder();
        return;
    }
    m_detectedCurrency = code.trimmed().toUpper();
    m_detectedCurrencyProvenance = provenance;
    selectCurrencyCode(m_detectedCurrency);
}

QString PriceIntelligenceDialog::effectiveCurrency() const
{
    if (m_currencyFromSource) {
        if (m_detectedCurrencyProvenance == CurrencyProvenance::Missing || m_detectedCurrency.trimmed().isEmpty())
            return {};
        return m_detectedCurrency.trimmed().toUpper();
    }
    return selectedCurrencyCode().trimmed();
}

CurrencyProvenance PriceIntelligenceDialog::effectiveCurrencyProvenance() const
{
    if (m_currencyFromSource)
        return m_detectedCurrencyProvenance;
    return effectiveCurrency().isEmpty() ? CurrencyProvenance::Missing : CurrencyProvenance::UserSelected;
}

void PriceIntelligenceDialog::onCurrencyChanged()
{
    if (m_loadingForm || m_fillingCurrencySelector)
        return;
    m_detectedCurrency.clear();
    m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    if (isCurrencyPlaceholderSelected()) {
        m_currencyFromSource = true;
    } else {
        m_currencyFromSource = false;
        m_priceFromCheck = false;
        m_manuallyEdited = true;
    }
    updatePreview();
    updateApplyState();
}

void PriceIntelligenceDialog::setLastCheckedLabel(const SupplierProductLink &link)
{
    m_lastCheckedLabel->setText(PriceIntelligenceStatusPresenter::lastCheckedText(link));
    const QDateTime succeeded = lastSuccessfulCheck(link);
    m_lastCheckedLabel->setToolTip(
        succeeded.isValid() ? tr("Checked: %1").arg(QLocale().toString(succeeded.toLocalTime(), QLocale::ShortFormat))
                            : QString());
}

void PriceIntelligenceDialog::refreshPriceHistory()
{
    m_history->clear();
    if (const SupplierPriceIntelligenceStore *current = store()) {
        for (const SupplierPriceObservation &observation : current->observations(m_context.ingredientId))
            m_history->addItem(priceHistoryLine(observation, settingsCurrency(), precision(), m_context.inventoryUnit));
    }
    if (m_history->count() == 0)
        m_history->addItem(tr("No price history yet."));
}

// --- preview and apply -------------------------------------------------------

int PriceIntelligenceDialog::selectedVariantIndex() const
{
    if (!m_variantCombo || m_candidates.isEmpty())
        return 0;
    return std::clamp(m_variantCombo->currentIndex(), 0, int(m_candidates.size()) - 1);
}

bool PriceIntelligenceDialog::isSelectedCandidateUnavailable() const
{
    if (m_candidates.isEmpty())
        return false;
    const SupplierPriceCandidate &candidate = m_candidates.at(selectedVariantIndex());
    return !candidate.available && !candidate.availability.trimmed().isEmpty();
}

SupplierPriceSourceType PriceIntelligenceDialog::formSourceType() const
{
    return priceFormSourceType(m_manuallyEdited, m_priceFromCheck, m_candidates, selectedVariantIndex());
}

PriceDialogForm PriceIntelligenceDialog::form() const
{
    PriceDialogForm form;
    form.packagePrice = m_priceSpin->value();
    form.packAmount = m_sizeSpin->value();
    form.packUnit = m_unitCombo->currentText();
    form.effectiveCurrency = effectiveCurrency();
    form.effectiveCurrencyProvenance = effectiveCurrencyProvenance();
    form.checkInProgress = m_checkInProgress;
    form.selectedCandidateUnavailable = isSelectedCandidateUnavailable();
    return form;
}

PriceDialogPreview PriceIntelligenceDialog::preview() const
{
    return buildPriceDialogPreview(m_context, form(), precision());
}

void PriceIntelligenceDialog::onManualFieldsChanged()
{
    if (m_loadingForm)
        return;
    m_priceFromCheck = false;
    m_manuallyEdited = true;
    updatePreview();
}

void PriceIntelligenceDialog::updatePreview()
{
    const PriceDialogPreview result = preview();
    m_normalizedLabel->setText(result.normalizedText);
    m_differenceLabel->setText(result.differenceText);
    if (!m_checkInProgress) {
        if (!result.statusText.isEmpty())
            m_statusLabel->setText(result.statusText);
        else if (result.clearConversionStatus && m_statusLabel->text().contains(tr("Price conversion")))
            m_statusLabel->clear();
    }
    updateApplyState();
}

void PriceIntelligenceDialog::updateApplyState()
{
    const QString reason = preview().applyBlockReason;
    m_applyButton->setEnabled(reason.isEmpty());
    m_applyButton->setToolTip(reason);
}

SupplierPriceObservation PriceIntelligenceDialog::observation(const PriceDialogPreview &result, bool applied) const
{
    SupplierPriceObservation observation;
    observation.timestamp = Clock::instance().currentUtc();
    observation.ingredientId = m_context.ingredientId;
    observation.supplier = m_supplierEdit->text().trimmed();
    observation.productUrl = m_urlEdit->text().trimmed();
    observation.supplierProductCode = m_productCode;
    observation.candidateLabel = m_variantLabel;
    if (observation.candidateLabel.isEmpty())
        observation.candidateLabel = priceDialogPackText(m_sizeSpin->value(), m_unitCombo->currentText());
    observation.packagePrice = m_priceSpin->value();
    observation.currency = effectiveCurrency();
    observation.currencyProvenance = effectiveCurrencyProvenance();
    observation.packAmount = m_sizeSpin->value();
    observation.packUnit = m_unitCombo->currentText();
    observation.normalizedUnitPrice = result.pricePerBaseUnit;
    observation.normalizedUnit = result.baseUnit;
    observation.sourceType = formSourceType();
    observation.status = SupplierPriceCheckStatus::Ok;
    observation.appliedToInventory = applied;
    return observation;
}

void PriceIntelligenceDialog::onApplyPrice()
{
    const QString title = tr("Apply Price");
    const PriceDialogPreview result = preview();
    if (!result.normalized) {
        if (result.errorCode == QLatin1String("UNIT_FAMILY_MISMATCH"))
            message(QMessageBox::Warning, title, tr("Package unit does not match this ingredient's unit family."));
        else if (result.errorCode == QLatin1String("MISSING_PACK_SIZE"))
            message(QMessageBox::Warning, title, tr("Package size is required."));
        else
            message(QMessageBox::Warning, title, tr("Cannot normalize package price."));
        return;
    }
    if (isSelectedCandidateUnavailable()) {
        message(QMessageBox::Warning, title, tr("This package is currently unavailable."));
        return;
    }

    if (result.currenciesDiffer) {
        // Kept for reference only: no rate is ever applied to a foreign price.
        saveFormToCurrentLink();
        if (const SupplierPriceIntelligenceStore *current = store()) {
            SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
            if (link.linkId.isEmpty())
                link = current->preferredLink(m_context.ingredientId);
            const SupplierPriceObservation record = observation(result, false);
            changeStore([&](SupplierPriceIntelligenceStore &s) {
                if (!link.linkId.isEmpty()) {
                    link.lastSuccessfulPrice = m_priceSpin->value();
                    link.lastNormalizedPrice = result.pricePerBaseUnit;
                    link.currency = effectiveCurrency();
                    link.currencyProvenance = effectiveCurrencyProvenance();
                    link.lastCheckedAt = Clock::instance().currentUtc();
                    link.lastSucceededAt = link.lastCheckedAt;
                    s.upsertLink(link);
                }
                s.addObservation(record);
            });
        }
        notifyStoreChanged();
        refreshPriceHistory();
        refreshSupplierTable();
        const QString text = priceDialogNoConversionText(result.supplierCurrency, result.inventoryCurrency);
        message(QMessageBox::Information, title, text);
        m_statusLabel->setText(text);
        updateApplyState();
        return;
    }

    PriceDialogApplySummary summary;
    summary.supplierName = m_supplierEdit->text();
    summary.productTitle = m_productTitle;
    summary.variantLabel = m_variantLabel;
    summary.packagePrice = m_priceSpin->value();
    summary.packAmount = m_sizeSpin->value();
    summary.packUnit = m_unitCombo->currentText();
    summary.effectiveCurrency = effectiveCurrency();
    summary.settingsCurrency = settingsCurrency();
    summary.precision = precision();
    summary.manualSource = formSourceType() == SupplierPriceSourceType::Manual;
    if (!ask(title, buildApplyConfirmationText(m_context, summary, result.pricePerBaseUnit, result.baseUnit)))
        return;

    saveFormToCurrentLink();
    if (const SupplierPriceIntelligenceStore *current = store()) {
        SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
        if (link.linkId.isEmpty())
            link = current->preferredLink(m_context.ingredientId);
        link.lastSuccessfulPrice = m_priceSpin->value();
        link.lastNormalizedPrice = result.pricePerBaseUnit;
        link.currency = effectiveCurrency();
        link.currencyProvenance = effectiveCurrencyProvenance();
        link.lastCheckedAt = Clock::instance().currentUtc();
        link.lastSucceededAt = link.lastCheckedAt;
        const SupplierPriceObservation record = observation(result, true);
        changeStore([&](SupplierPriceIntelligenceStore &s) {
            s.upsertPreferredLink(link);
            s.addObservation(record);
        });
    }
    notifyStoreChanged();
    m_applied = true;
    m_newInventoryCost = result.pricePerBaseUnit;
    accept();
}

// --- price check and offers --------------------------------------------------

void PriceIntelligenceDialog::onCheckPrice()
{
    const QString address = m_urlEdit->text().trimmed();
    if (address.isEmpty()) {
        m_statusLabel->setText(tr("Product URL is required to check price."));
        return;
    }
    saveFormToCurrentLink();
    forgetOffers();
    m_detectedCurrency.clear();
    m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    m_currencyFromSource = false;
    m_checkInProgress = true;
    m_checkButton->setEnabled(false);
    m_statusLabel->setText(tr("Checking price…"));
    updateApplyState();
    ++m_requestCounter;
    if (m_service)
        m_service->checkPrice(address, m_requestCounter);
}

void PriceIntelligenceDialog::onCheckFinished(const SupplierPriceCheckOutcome &outcome)
{
    if (outcome.requestId != 0 && outcome.requestId != m_requestCounter)
        return;
    m_checkInProgress = false;
    m_checkButton->setEnabled(true);
    const QDateTime now = Clock::instance().currentUtc();
    saveFormToCurrentLink();
    recordCheckOnCurrentLink(outcome.status, now, outcome.detail);

    switch (outcome.status) {
    case SupplierPriceCheckStatus::Ok:
    case SupplierPriceCheckStatus::VariantSelectionRequired:
    case SupplierPriceCheckStatus::MultipleVariants: {
        m_candidates = outcome.candidates;
        int index = outcome.selectedIndex;
        const SupplierPriceIntelligenceStore *current = store();
        if (current) {
            SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
            if (link.linkId.isEmpty())
                link = current->preferredLink(m_context.ingredientId);
            // The form's pack was just saved as the link's: among several packs, pick the one it showed.
            if (link.preferredPackAmount > 0.0 && !link.preferredPackUnit.isEmpty()) {
                SupplierPriceExtractionResult selection;
                selection.status = outcome.status;
                selection.candidates = m_candidates;
                selection.selectedIndex = 0;
                SupplierPriceExtraction::selectCandidate(&selection, link.preferredPackAmount, link.preferredPackUnit);
                m_candidates = selection.candidates;
                index = selection.selectedIndex;
            }
        }
        populateVariants(index);
        m_priceFromCheck = !m_candidates.isEmpty();
        m_manuallyEdited = false;
        if (current && !m_candidates.isEmpty()) {
            SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
            if (link.linkId.isEmpty())
                link = current->preferredLink(m_context.ingredientId);
            const SupplierPriceCandidate &chosen = m_candidates.at(selectedVariantIndex());
            link.lastSuccessfulPrice = chosen.price;
            if (!chosen.currency.isEmpty() || chosen.currencyProvenance == CurrencyProvenance::Missing) {
                link.currency = chosen.currency;
                link.currencyProvenance = chosen.currencyProvenance;
            }
            double perBase = 0.0;
            QString baseUnit;
            if (normalizePackagePrice(chosen.price, chosen.packAmount, chosen.packUnit, &perBase, &baseUnit))
                link.lastNormalizedPrice = perBase;
            else if (chosen.normalizedUnitPriceKnown)
                link.lastNormalizedPrice = chosen.normalizedUnitPrice;
            link.lastCheckedAt = now;
            link.lastSucceededAt = now;
            link.lastCheckStatus = outcome.status;
            link.hasLastCheckStatus = true;
            link.preferred = linkIsPreferred(link);
            changeStore([&](SupplierPriceIntelligenceStore &s) { s.upsertLink(link); });
            refreshSupplierTable();
            selectLinkRow(link.linkId);
        }
        m_statusLabel->setText(m_candidates.size() >= 2
                                   ? tr("This product contains multiple package options. Select the package you "
                                        "want to use.")
                                   : tr("Price found. Review and Apply Price to update Inventory."));
        break;
    }
    case SupplierPriceCheckStatus::MissingPackSize:
        m_candidates = outcome.candidates;
        m_priceFromCheck = !m_candidates.isEmpty();
        populateVariants(outcome.selectedIndex);
        m_statusLabel->setText(priceCheckStatusText(outcome));
        break;
    default:
        m_priceFromCheck = false;
        m_statusLabel->setText(priceCheckStatusText(outcome));
        if (const SupplierPriceIntelligenceStore *current = store(); current && !m_currentLinkId.isEmpty()) {
            const SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
            if (!link.currency.isEmpty() || link.currencyProvenance == CurrencyProvenance::Missing)
                setDetectedCurrency(link.currency, link.currencyProvenance);
        }
        break;
    }
    if (const SupplierPriceIntelligenceStore *current = store()) {
        SupplierProductLink link = current->linkById(m_context.ingredientId, m_currentLinkId);
        if (link.linkId.isEmpty())
            link = current->preferredLink(m_context.ingredientId);
        setLastCheckedLabel(link);
    }
    notifyStoreChanged();
    updateApplyState();
}

void PriceIntelligenceDialog::recordCheckOnCurrentLink(SupplierPriceCheckStatus status, const QDateTime &time,
                                                       const QString &detail)
{
    const SupplierPriceIntelligenceStore *current = store();
    if (!current || m_context.ingredientId.trimmed().isEmpty())
        return;
    SupplierProductLink link;
    if (!m_currentLinkId.isEmpty())
        link = current->linkById(m_context.ingredientId, m_currentLinkId);
    if (link.linkId.isEmpty())
        link = current->preferredLink(m_context.ingredientId);
    if (link.linkId.isEmpty())
        return;
    // An older file's success time is its attempt time: keep it before a new attempt replaces that.
    link.lastSucceededAt = lastSuccessfulCheck(link);
    link.lastCheckedAt = time;
    link.lastCheckStatus = status;
    link.hasLastCheckStatus = true;
    link.lastCheckDetail = detail;
    link.preferred = linkIsPreferred(link);
    changeStore([&](SupplierPriceIntelligenceStore &s) { s.upsertLink(link); });
}

void PriceIntelligenceDialog::populateVariants(int index)
{
    {
        const QSignalBlocker blocker(m_variantCombo);
        m_variantCombo->clear();
        for (const SupplierPriceCandidate &candidate : std::as_const(m_candidates))
            m_variantCombo->addItem(supplierCandidateOptionLabel(candidate, m_context.inventoryCurrency, precision()));
        const bool several = m_candidates.size() >= 2;
        m_variantCombo->setVisible(several);
        m_variantTitle->setVisible(several);
        if (!m_candidates.isEmpty()) {
            const int i = std::clamp(index, 0, int(m_candidates.size()) - 1);
            m_variantCombo->setCurrentIndex(i);
            applyCandidateToForm(m_candidates.at(i));
        }
    }
}

void PriceIntelligenceDialog::onVariantChanged(int index)
{
    if (index < 0 || index >= m_candidates.size())
        return;
    applyCandidateToForm(m_candidates.at(index));
}

void PriceIntelligenceDialog::applyCandidateToForm(const SupplierPriceCandidate &candidate)
{
    m_loadingForm = true;
    m_priceSpin->setValue(candidate.price);
    m_variantLabel = candidate.label;
    if (m_variantLabel.isEmpty() && candidate.packSizeKnown)
        m_variantLabel = supplierCandidatePackText(candidate);
    m_productCode = candidate.sku.isEmpty() ? candidate.productCode : candidate.sku;
    setProductTitle(&candidate);
    if (candidate.packSizeKnown) {
        m_sizeSpin->setValue(candidate.packAmount);
        const int unit = m_unitCombo->findText(normalizePackUnit(candidate.packUnit), Qt::MatchExactly);
        if (unit >= 0)
            m_unitCombo->setCurrentIndex(unit);
    }
    if (candidate.currency.isEmpty()) {
        m_currencyFromSource = true;
        m_detectedCurrency.clear();
        m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
        selectCurrencyPlaceholder();
    } else {
        setDetectedCurrency(candidate.currency, candidate.currencyProvenance);
    }
    m_loadingForm = false;
    updatePreview();
    if (candidate.currency.isEmpty() || candidate.currencyProvenance == CurrencyProvenance::Missing)
        showUndeterminedCurrencyNotice();
}

void PriceIntelligenceDialog::setProductTitle(const SupplierPriceCandidate *candidate)
{
    const QString name = candidate ? candidate->productName.trimmed() : QString();
    m_productTitle = name;
    m_productLabel->setText(name.isEmpty() ? kDash : name);
}

void PriceIntelligenceDialog::showUndeterminedCurrencyNotice()
{
    if (!m_currencyFromSource || m_detectedCurrencyProvenance != CurrencyProvenance::Missing)
        return;
    const QString notice = tr("Price was detected, but the retailer's currency could not be determined reliably. "
                              "Select the currency only if you can confirm it.");
    const QString shown = m_statusLabel->text().trimmed();
    if (shown.isEmpty() || shown.contains(tr("Select currency"), Qt::CaseInsensitive)
        || shown.contains(tr("currency could not be determined"), Qt::CaseInsensitive))
        m_statusLabel->setText(notice);
    else if (!shown.contains(tr("currency"), Qt::CaseInsensitive))
        m_statusLabel->setText(shown + QLatin1Char('\n') + notice);
}

QString PriceIntelligenceDialog::supplierNameText() const
{
    return m_supplierEdit->text().trimmed();
}

QString PriceIntelligenceDialog::supplierWebsiteText() const
{
    return m_websiteEdit->text().trimmed();
}
