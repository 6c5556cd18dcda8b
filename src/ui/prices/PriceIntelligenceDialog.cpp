/*
 * Shows one ingredient's supplier links and lets the user add, remove and prefer links, check a
 * product page's price and apply it. The decisions sit in `m_workbench`: a slot takes a snapshot
 * of the form with `fields()`, hands it over, and writes the answer back into the labels, table
 * and buttons. A price check runs through `m_service` and comes back later in `onCheckFinished`,
 * which drops outcomes the workbench doesn't accept. Setting a widget in code fires the same
 * signals as typing, so `m_loadingForm`, `m_fillingCurrencySelector` and signal blockers keep such
 * changes from counting as the user's. After a change to the stored links or prices the owner is
 * told through `notifyStoreChanged`.
 */
#include "ui/prices/PriceIntelligenceDialog.h"

#include "prices/PriceIntelligenceStatusPresenter.h"
#include "prices/SupplierPriceService.h"
#include "prices/extraction/PackSizes.h"
#include "ui/common/ElidingHeaderView.h"
#include "ui/common/keyboard/EnterOnButton.h"
#include "ui/PlainMessageBox.h"
#include "ui/PlainToolTip.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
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

// Kept as the item's data, not its text, so the placeholder is recognised in every interface
// language.
const QString kPlaceholderData = QStringLiteral("__select_currency__");
// Stands in the form where there is no value yet, such as a product before any offer is shown.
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
    // The spin box rounds to its decimals: 0.12346 set here is read back by `fields()` as 0.1235.
    // The default of two decimals would lose more.
    spin->setDecimals(4);
    // A QDoubleSpinBox stops at 99.99 unless told otherwise, and `setValue` would silently clamp a
    // larger price or size. The lower end of 0 serves as "not entered".
    spin->setRange(0.0, kSpinMaximum);
    return spin;
}

// Widths that fill `room`: a column needing no more than an even share of what is left keeps
// its need, the others share the rest, so short columns read whole and only long texts elide.
QList<int> fittedWidths(const QList<int> &needs, int room)
{
    // Example: needs 50, 300, 100, 400 in a room of 601. The even share is 150, so 50 and 100 are
    // kept and 451 is left for two columns. Their share is 225, neither fits, and they get 226 and
    // 225: 601 in all.
    QList<int> widths = needs;
    int total = 0;
    for (int need : needs)
        total += need;
    // Needs that fit are returned unchanged, even if room is left over.
    if (total <= room || needs.isEmpty())
        return widths;
    // Holds the indexes of the columns still without a width; the ones taken out keep the need
    // already copied into `widths`.
    QList<int> open;
    for (int column = 0; column < needs.size(); ++column)
        open.append(column);
    int left = room;
    for (bool settled = false; !settled && !open.isEmpty();) {
        settled = true;
        // Fixed for the whole pass. Each column taken out needs no more than this, so the share of
        // the others can only stay or grow, and another pass is needed to see who fits now.
        const int share = left / int(open.size());
        for (auto it = open.begin(); it != open.end();) {
            if (needs.at(*it) <= share) {
                left -= needs.at(*it);
                // `erase` returns the next position, so the iterator must not be advanced as well.
                it = open.erase(it);
                settled = false;
            } else {
                ++it;
            }
        }
    }
    // The division's remainder goes to the first open column, so the widths add up to the room
    // exactly. The lower bound of 0 matters when the room itself is negative.
    for (int i = 0; i < open.size(); ++i)
        widths[open.at(i)] = std::max(0, left / int(open.size()) + (i == 0 ? left % int(open.size()) : 0));
    return widths;
}

} // namespace

// The workbench must not be null: it is used without a test from `buildUi` on. The three callbacks
// may be empty, and the dialog then shows its own boxes.
PriceIntelligenceDialog::PriceIntelligenceDialog(std::unique_ptr<PriceIntelligenceWorkbench> workbench, QWidget *parent,
                                                 const ServiceFactory &serviceFactory, MessagePresenter presenter,
                                                 QuestionAsker asker, TextAsker textAsker)
    : QDialog(parent)
    , m_workbench(std::move(workbench))
    , m_presentMessage(std::move(presenter))
    , m_askQuestion(std::move(asker))
    , m_askText(std::move(textAsker))
{
    setWindowTitle(tr("Price Intelligence"));
    setModal(true);
    setMinimumWidth(480);
    // An empty factory means the standard service. A factory may also return null; the dialog then
    // opens without a service to connect.
    m_service = serviceFactory ? serviceFactory(this) : new SupplierPriceService(this);
    if (m_service) {
        // Makes the dialog the owner, whatever parent the factory chose, so the service is deleted
        // with it.
        m_service->setParent(this);
        connect(m_service, &SupplierPriceService::checkFinished, this, &PriceIntelligenceDialog::onCheckFinished);
    }
    // Must come before everything below, which writes into the widgets created here.
    buildUi();

    if (m_workbench->hasStore()) {
        const SupplierProductLink link = m_workbench->openPreferredLink();
        if (!link.productUrl.isEmpty())
            m_urlEdit->setText(link.productUrl);
        // The form edits the link: it shows the link's own texts; the item's stand in where it has none.
        if (!link.supplierName.isEmpty())
            m_supplierEdit->setText(link.supplierName);
        if (!link.supplierWebsite.isEmpty())
            m_websiteEdit->setText(link.supplierWebsite);
        // An amount of 0 counts as "none stored" and leaves the box as it is; the unit fallback
        // further down then applies.
        if (link.preferredPackAmount > 0.0)
            m_sizeSpin->setValue(link.preferredPackAmount);
        selectLinkPackUnit(link);
        showLinkCurrency(link);
        if (link.lastSuccessfulPrice > 0.0)
            m_priceSpin->setValue(link.lastSuccessfulPrice);
        if (link.lastCheckedAt.isValid())
            setLastCheckedLabel(link);
    }
    // With no package size known, the unit starts at the item's own inventory unit. `findText`
    // gives -1 for a unit not in the list, and the lower bound turns that into entry 0, "kg".
    if (m_sizeSpin->value() <= 0.0) {
        const QString unit = priceDialogDisplayUnitLabel(m_workbench->context().inventoryUnit);
        m_unitCombo->setCurrentIndex(std::max(0, m_unitCombo->findText(unit)));
    }
    m_currentCostLabel->setText(m_workbench->currentCostText());
    refreshSupplierTable();
    if (!m_workbench->currentLinkId().isEmpty())
        selectLinkRow(m_workbench->currentLinkId());
    refreshPriceHistory();
    updatePreview();
    // Comes last because the size is worked out from the filled form and the measured link
    // columns.
    fitToScreen();
}

void PriceIntelligenceDialog::fitToScreen()
{
    // The scroll area hints a small box whatever its content, so the size comes from the body itself.
    const QSize body = m_body->widget()->sizeHint();
    const QMargins margins = layout()->contentsMargins();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // What the dialog needs around the scroll area: its own hint less the small one the scroll
    // area gives, which leaves the button row, spacing and margins.
    const int chrome = sizeHint().height() - m_body->sizeHint().height();
    // The link table wants its eight columns at their contents' widths; 820 is the floor. A screen
    // too narrow for them gets the columns shared out (`fitLinkColumns`) instead of a sideways scroll.
    int columns = 2 * m_table->frameWidth();
    for (int need : std::as_const(m_linkColumnNeeds))
        columns += need;
    // Example: a body 600 wide, columns of 1000 and a scroll bar of 15 give 1015 here. With side
    // margins of 9 each and room for the body's own scroll bar, the dialog asks for 1048.
    const int content = std::max(body.width(), columns + scrollBar);
    QSize wanted(std::max(content + margins.left() + margins.right() + scrollBar, 820), body.height() + chrome);
    // On a small screen (1280×800) the whole form is taller than the screen: the body scrolls instead.
    if (const QScreen *shown = screen())
        wanted = wanted.boundedTo(shown->availableGeometry().size() - QSize(40, 60));
    // Width and height are capped separately: a screen offering 1280×800 allows at most 1240×740.
    // The minimum width from the constructor still holds.
    resize(wanted);
}

PriceIntelligenceDialog::~PriceIntelligenceDialog()
{
    // Nothing that arrives after this may match, and the service stops its check.
    m_workbench->cancelCheck();
    // Disconnected before `cancel`, so a signal sent while cancelling can't reach a dialog that is
    // being destroyed. The service is a child object and is deleted only by the base class, after
    // this class's own members are gone.
    if (m_service) {
        disconnect(m_service, nullptr, this, nullptr);
        m_service->cancel();
    }
}

// Runs once, from the constructor, and reads the workbench's context for the first texts. The
// signals are connected at the very end, so filling the combo boxes here calls none of the slots.
void PriceIntelligenceDialog::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    m_body = new QScrollArea(this);
    m_body->setObjectName(QStringLiteral("priceDialogBody"));
    m_body->setWidgetResizable(true);
    m_body->setFrameShape(QFrame::NoFrame);
    // The widgets below are created with the dialog as parent, but adding them to this layout
    // moves them under `bodyWidget`. They scroll together, while the button row in `outer` stays
    // in sight.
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
    // Every column stays in sight at 1280 pixels: long titles and texts end in "…" and show whole on hover.
    m_table->setHorizontalHeader(new ElidingHeaderView(Qt::Horizontal, m_table));
    // With no sideways scrolling, a column beyond the viewport could not be reached, so
    // `fitLinkColumns` has to keep the widths within it.
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_table->setTextElideMode(Qt::ElideRight);
    // A table is resized through its viewport, which also shrinks when the vertical scroll bar
    // appears; `eventFilter` fits the columns again then.
    m_table->viewport()->installEventFilter(this);
    // Measures the titles alone, as there are no rows yet. Without a store `refreshSupplierTable`
    // returns early, and these are the needs `fitToScreen` works with.
    measureLinkColumns();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // When the columns need less than the viewport, `fittedWidths` leaves them as they are and the
    // last one takes the rest.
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
    m_ingredientLabel = plainLabel(m_workbench->context().ingredientName, this);
    form->addRow(tr("Ingredient:"), m_ingredientLabel);
    m_supplierEdit = new QLineEdit(m_workbench->context().supplierName, this);
    m_supplierEdit->setObjectName(QStringLiteral("supplierEdit"));
    form->addRow(tr("Supplier:"), m_supplierEdit);
    m_websiteEdit = new QLineEdit(m_workbench->context().supplierWebsite, this);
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
    // These texts are also the values: `fields()` passes the current one on, and
    // `selectLinkPackUnit` and `showOffer` look units up by exact text. Translating them would
    // break both.
    m_unitCombo->addItems({QStringLiteral("kg"), QStringLiteral("g"), QStringLiteral("l"), QStringLiteral("ml"),
                           QStringLiteral("unit")});
    m_unitCombo->setAccessibleName(tr("Unit"));
    sizeRow->addWidget(m_sizeSpin, 1);
    sizeRow->addWidget(m_unitCombo);
    // The row holds the size and its unit; its label names the size, as a form's label names a lone field.
    auto *sizeLabel = new QLabel(tr("Package size:"), this);
    sizeLabel->setBuddy(m_sizeSpin);
    form->addRow(sizeLabel, sizeRow);
    m_currencyCombo = new QComboBox(this);
    m_currencyCombo->setObjectName(QStringLiteral("currencyCombo"));
    populateCurrencySelector();
    form->addRow(tr("Currency:"), m_currencyCombo);
    m_variantTitle = new QLabel(tr("Package / Variant:"), this);
    m_variantCombo = new QComboBox(this);
    m_variantCombo->setObjectName(QStringLiteral("variantCombo"));
    // Offer labels can be long; by this policy the box asks for the width of 24 characters instead
    // of its longest entry, which would widen the whole form.
    m_variantCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_variantCombo->setMinimumContentsLength(24);
    form->addRow(m_variantTitle, m_variantCombo);
    // Title and box stay hidden until `populateVariants` has at least two offers to choose from.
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
    m_closeButton = new QPushButton(tr("Close"), this);
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    // No button is a default: Qt made the first one, Add Supplier, the default, so Enter typed
    // in the address or a price asked for a new supplier, and Enter on Apply Price did as well.
    for (QPushButton *button : {m_addButton, m_removeButton, m_preferredButton, m_checkButton, m_applyButton,
                                m_closeButton})
        button->setAutoDefault(false);
    buttons->addWidget(m_checkButton);
    buttons->addStretch();
    buttons->addWidget(m_applyButton);
    buttons->addWidget(m_closeButton);
    // Set only once the layout is in place, as QScrollArea requires; the scroll area owns the body
    // from here on.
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
    // These signals also fire for values set in code, so each slot connected here has to tell
    // loading from editing by the flags.
    connect(m_priceSpin, &QDoubleSpinBox::valueChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_sizeSpin, &QDoubleSpinBox::valueChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_unitCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onManualFieldsChanged);
    connect(m_currencyCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onCurrencyChanged);
    connect(m_variantCombo, &QComboBox::currentIndexChanged, this, &PriceIntelligenceDialog::onVariantChanged);
}

void PriceIntelligenceDialog::notifyStoreChanged()
{
    if (m_storeChangedCallback)
        m_storeChangedCallback();
}

// The one place where the form is read. `selectedCurrency` is empty while the placeholder is
// chosen, and `variantIndex` is -1 while there are no offers.
PriceDialogFields PriceIntelligenceDialog::fields() const
{
    PriceDialogFields fields;
    fields.supplierName = m_supplierEdit->text();
    fields.supplierWebsite = m_websiteEdit->text();
    fields.productUrl = m_urlEdit->text();
    fields.packagePrice = m_priceSpin->value();
    fields.packAmount = m_sizeSpin->value();
    fields.packUnit = m_unitCombo->currentText();
    fields.selectedCurrency = selectedCurrencyCode();
    fields.variantIndex = m_variantCombo->currentIndex();
    return fields;
}

void PriceIntelligenceDialog::message(QMessageBox::Icon icon, const QString &title, const QString &text)
{
    // A presenter set by the caller replaces the box altogether, so no modal loop is entered.
    if (m_presentMessage) {
        m_presentMessage(icon, title, text);
        return;
    }
    QMessageBox box(icon, title, text, QMessageBox::Ok, this);
    usePlainText(box);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool PriceIntelligenceDialog::ask(const QString &title, const QString &text)
{
    if (m_askQuestion)
        return m_askQuestion(title, text);
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    usePlainText(box);
    box.setTextFormat(Qt::PlainText);
    // Enter on the opened box answers No, and anything other than Yes, such as Escape, returns
    // false. A change needs a deliberate Yes.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// --- supplier links --------------------------------------------------------

void PriceIntelligenceDialog::refreshSupplierTable()
{
    if (!m_table || !m_workbench->hasStore())
        return;
    const QList<PriceLinkTableRow> rows = m_workbench->linkTableRows();
    {
        // Emptying the table drops the selection. Without the blocker that would call
        // `onSupplierTableSelectionChanged` halfway through and switch links on rows that are
        // about to go.
        const QSignalBlocker blocker(m_table);
        m_table->setRowCount(0);
        m_table->setRowCount(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const PriceLinkTableRow &row = rows.at(r);
            for (int column = 0; column < row.columns.size(); ++column) {
                const QString &text = row.columns.at(column);
                auto *item = new QTableWidgetItem(text);
                item->setToolTip(plainToolTip(text));
                if (column == 0) {
                    // The first column carries the link's id for the whole row; `selectLinkRow`
                    // and `selectedLinkId` find it there, so rows may change places freely.
                    item->setData(Qt::UserRole, row.linkId);
                    if (!row.productUrl.isEmpty())
                        item->setToolTip(plainToolTip(text.isEmpty() ? row.productUrl
                                                                  : text + QLatin1Char('\n') + row.productUrl));
                }
                m_table->setItem(r, column, item);
            }
        }
        measureLinkColumns();
    }
    // Runs after the blocker has ended, so a changed selection does reach the workbench and may
    // load the form. The preferred link is used only when there is no current one.
    selectLinkRow(m_workbench->currentLinkId().isEmpty() ? m_workbench->preferredLinkId() : m_workbench->currentLinkId());
}

void PriceIntelligenceDialog::measureLinkColumns()
{
    // Sets each column to the width its contents and title want; that is only read off here, and
    // `fitLinkColumns` then sets the widths shown.
    m_table->resizeColumnsToContents();
    // The needs are kept apart from the widths on screen. Otherwise a column once narrowed would
    // pass its small width off as its need and never grow back.
    m_linkColumnNeeds.clear();
    for (int column = 0; column < m_table->columnCount(); ++column)
        m_linkColumnNeeds.append(m_table->columnWidth(column));
    fitLinkColumns();
}

void PriceIntelligenceDialog::fitLinkColumns()
{
    // The event filter is installed before the first measurement, so a resize may arrive while no
    // needs are known.
    if (m_linkColumnNeeds.size() != m_table->columnCount())
        return;
    const QList<int> widths = fittedWidths(m_linkColumnNeeds, m_table->viewport()->width());
    for (int column = 0; column < widths.size(); ++column)
        m_table->setColumnWidth(column, widths.at(column));
}

void PriceIntelligenceDialog::keyPressEvent(QKeyEvent *event)
{
    // Without a default button Enter reaches the dialog: it presses the focused button, as Space does.
    if (pressFocusedButtonOnEnter(this, event))
        return;
    // Other keys keep the dialog's usual meaning, such as Escape closing it.
    QDialog::keyPressEvent(event);
}

bool PriceIntelligenceDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (m_table && watched == m_table->viewport() && event->type() == QEvent::Resize)
        fitLinkColumns();
    // The resize is only observed, not consumed: the viewport still has to handle it itself.
    return QDialog::eventFilter(watched, event);
}

// Selects the row of this link, which fires `onSupplierTableSelectionChanged` if the selection
// changes. An empty or unknown id leaves the selection alone.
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
    // Selecting a row yields one item per column. Any of them gives the row, and its first column
    // the id; with nothing selected the workbench's current link stands in.
    const QList<QTableWidgetItem *> selected = m_table->selectedItems();
    if (selected.isEmpty())
        return m_workbench->currentLinkId();
    const QTableWidgetItem *first = m_table->item(selected.first()->row(), 0);
    return first ? first->data(Qt::UserRole).toString() : m_workbench->currentLinkId();
}

void PriceIntelligenceDialog::onSupplierTableSelectionChanged()
{
    // `fields()` is read before the form is overwritten, so the workbench gets the values as they
    // stood when the user left the link. The form is reloaded only if it reports true.
    if (m_workbench->selectLink(selectedLinkId(), fields()))
        loadCurrentLinkIntoForm();
}

void PriceIntelligenceDialog::forgetOffers()
{
    // The workbench's offers and the combo box's entries must go together, because the box's index
    // is used as the offer's index in `showOffer` and `fields()`.
    m_workbench->forgetOffers();
    m_productLabel->setText(kDash);
    {
        const QSignalBlocker blocker(m_variantCombo);
        m_variantCombo->clear();
    }
    m_variantCombo->hide();
    m_variantTitle->hide();
}

void PriceIntelligenceDialog::selectLinkPackUnit(const SupplierProductLink &link)
{
    if (link.preferredPackUnit.isEmpty())
        return;
    // The stored unit is normalised first, so that it can match a list entry exactly. A unit the
    // list lacks leaves the choice as it was.
    const int index = m_unitCombo->findText(normalizePackUnit(link.preferredPackUnit), Qt::MatchExactly);
    if (index >= 0)
        m_unitCombo->setCurrentIndex(index);
}

void PriceIntelligenceDialog::showLinkCurrency(const SupplierProductLink &link)
{
    // The workbench decides whether the link's currency is to be shown; with no answer the
    // selector keeps what it has.
    if (const std::optional<PriceCurrencyChoice> choice = m_workbench->takeLinkCurrency(link))
        showCurrency(*choice);
}

void PriceIntelligenceDialog::loadCurrentLinkIntoForm()
{
    if (!m_workbench->hasStore() || m_workbench->currentLinkId().isEmpty())
        return;
    const SupplierProductLink link = m_workbench->currentOrPreferredLink();
    // The call above may return the preferred link instead. Loading that would show one link's
    // values while another is current.
    if (link.linkId != m_workbench->currentLinkId())
        return;
    // Raised for the whole fill, so that the setters below don't reach `editFields` or work out a
    // preview from a half-filled form. The one preview follows after the flag is lowered.
    m_loadingForm = true;
    forgetOffers();
    m_supplierEdit->setText(link.supplierName);
    m_websiteEdit->setText(link.supplierWebsite);
    m_urlEdit->setText(link.productUrl);
    if (link.preferredPackAmount > 0.0)
        m_sizeSpin->setValue(link.preferredPackAmount);
    selectLinkPackUnit(link);
    showLinkCurrency(link);
    // A link without a successful price sets 0, so the price of the link shown before doesn't stay
    // under this one's name.
    m_priceSpin->setValue(link.lastSuccessfulPrice > 0.0 ? link.lastSuccessfulPrice : 0.0);
    setLastCheckedLabel(link);
    m_loadingForm = false;
    updatePreview();
    updateApplyState();
}

void PriceIntelligenceDialog::onAddSupplierLink()
{
    if (!m_workbench->hasStore())
        return;
    QString refusal;
    // Asked before the prompts, so nobody types a name and an address only to be refused.
    if (!m_workbench->canAddLink(&refusal)) {
        message(QMessageBox::Information, tr("Add Supplier"), refusal);
        return;
    }
    // Returns false when the user cancels; `*text` is then not to be used.
    const auto askText = [this](const QString &label, QString *text) {
        if (m_askText)
            return m_askText(tr("Add Supplier"), label, text);
        bool ok = false;
        *text = QInputDialog::getText(this, tr("Add Supplier"), label, QLineEdit::Normal, QString(), &ok);
        return ok;
    };
    QString name;
    // A blank name counts as cancelling and ends without a message. An empty address is not
    // stopped below: `addLink` gets it and may refuse it with a reason.
    if (!askText(tr("Supplier name:"), &name) || name.trimmed().isEmpty())
        return;
    QString address;
    if (!askText(tr("Product URL:"), &address))
        return;
    if (!m_workbench->addLink(name, address, fields(), &refusal)) {
        message(QMessageBox::Warning, tr("Add Supplier"), refusal);
        return;
    }
    notifyStoreChanged();
    refreshSupplierTable();
    selectLinkRow(m_workbench->currentLinkId());
    // Shows what was stored for the new link, replacing the texts of the link shown before.
    loadCurrentLinkIntoForm();
}

void PriceIntelligenceDialog::onRemoveSupplierLink()
{
    if (!m_workbench->hasStore())
        return;
    const QString id = selectedLinkId();
    if (id.isEmpty()) {
        message(QMessageBox::Information, tr("Remove Supplier"), tr("Select a supplier link first."));
        return;
    }
    if (!ask(tr("Remove Supplier"), tr("Remove the selected supplier link?")))
        return;
    if (!m_workbench->removeLink(id))
        return;
    notifyStoreChanged();
    refreshSupplierTable();
    // No link is left to show, so the link's own texts and the price are emptied, while package
    // size, unit and currency stay. Otherwise the workbench has moved on to another link, and that
    // one is loaded.
    if (m_workbench->currentLinkId().isEmpty()) {
        m_loadingForm = true;
        m_supplierEdit->clear();
        m_websiteEdit->clear();
        m_urlEdit->clear();
        m_priceSpin->setValue(0.0);
        m_loadingForm = false;
        updatePreview();
    } else {
        selectLinkRow(m_workbench->currentLinkId());
        loadCurrentLinkIntoForm();
    }
}

void PriceIntelligenceDialog::onSetPreferredSupplier()
{
    if (!m_workbench->hasStore())
        return;
    const QString id = selectedLinkId();
    if (id.isEmpty()) {
        message(QMessageBox::Information, tr("Set as Preferred"), tr("Select a supplier link first."));
        return;
    }
    m_workbench->setPreferredLink(id, fields());
    notifyStoreChanged();
    refreshSupplierTable();
    // The refresh selects the workbench's current link; this puts the selection on the link just
    // made preferred.
    selectLinkRow(id);
}

// --- currency ----------------------------------------------------------------

void PriceIntelligenceDialog::populateCurrencySelector()
{
    m_fillingCurrencySelector = true;
    m_currencyCombo->clear();
    // Must stay the first entry: `showCurrency` and the fallback below select it as index 0.
    m_currencyCombo->addItem(tr("Select currency…"), kPlaceholderData);
    for (const char *code : {"EUR", "USD", "GBP", "PLN", "HUF"})
        m_currencyCombo->addItem(QLatin1String(code), QLatin1String(code));
    // " eur " becomes "EUR" and is found at index 1. "CHF" isn't in the list, so `findData` gives
    // -1 and the placeholder is chosen: the user must pick a currency instead of getting a wrong
    // one.
    const int index = m_currencyCombo->findData(m_workbench->context().inventoryCurrency.trimmed().toUpper());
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
    // The item's data is the code itself; an empty result above means that no currency has been
    // chosen.
    return m_currencyCombo->currentData().toString().trimmed().toUpper();
}

void PriceIntelligenceDialog::showCurrency(const PriceCurrencyChoice &choice)
{
    const QString code = choice.code.trimmed().toUpper();
    // Keeps `onCurrencyChanged` from reporting a currency set in code as the user's own choice.
    m_fillingCurrencySelector = true;
    if (choice.placeholder || code.isEmpty()) {
        m_currencyCombo->setCurrentIndex(0);
    } else {
        int index = m_currencyCombo->findData(code);
        // A shop may price in a currency the list lacks. It is added at the end and selected:
        // after the placeholder and five codes at 0 to 5, the first one added gets index 6. It
        // stays there, so next time it is found.
        if (index < 0) {
            m_currencyCombo->addItem(code, code);
            index = m_currencyCombo->count() - 1;
        }
        m_currencyCombo->setCurrentIndex(index);
    }
    m_fillingCurrencySelector = false;
}

void PriceIntelligenceDialog::onCurrencyChanged()
{
    if (m_loadingForm || m_fillingCurrencySelector)
        return;
    // Reached only by the user's own change. The workbench is told whether the placeholder was
    // picked; the code itself goes to it through `fields()` in the preview.
    m_workbench->chooseCurrency(isCurrencyPlaceholderSelected());
    updatePreview();
    updateApplyState();
}

void PriceIntelligenceDialog::setLastCheckedLabel(const SupplierProductLink &link)
{
    m_lastCheckedLabel->setText(PriceIntelligenceStatusPresenter::lastCheckedText(link));
    m_lastCheckedLabel->setToolTip(PriceIntelligenceWorkbench::lastCheckedToolTip(link));
}

void PriceIntelligenceDialog::refreshPriceHistory()
{
    m_history->clear();
    m_history->addItems(m_workbench->historyLines());
}

// --- preview and apply -------------------------------------------------------

void PriceIntelligenceDialog::onManualFieldsChanged()
{
    if (m_loadingForm)
        return;
    // The workbench must hear of the edit before the preview is worked out, as the preview is its
    // answer.
    m_workbench->editFields();
    updatePreview();
}

void PriceIntelligenceDialog::updatePreview()
{
    const PriceDialogPreview result = m_workbench->preview(fields());
    m_normalizedLabel->setText(result.normalizedText);
    m_differenceLabel->setText(result.differenceText);
    // While a check runs, the status line belongs to "Checking price…" and is left alone.
    // Otherwise a preview message is shown and remembered, and removed once it no longer applies,
    // but only if the line still holds that very text. A message set by someone else, such as a
    // check's result, stays.
    if (!m_workbench->checkInProgress()) {
        if (!result.statusText.isEmpty()) {
            m_statusLabel->setText(result.statusText);
            m_previewStatusText = result.statusText;
        } else if (!m_previewStatusText.isEmpty() && m_statusLabel->text() == m_previewStatusText) {
            // What the preview said of the fields ("Package size is required.") stayed under a
            // price it had just worked out from them.
            m_statusLabel->clear();
            m_previewStatusText.clear();
        } else if (result.clearConversionStatus && m_statusLabel->text().contains(tr("Price conversion"))) {
            // The search uses the translated words, since the label holds the text in the
            // interface language.
            m_statusLabel->clear();
        }
    }
    updateApplyState();
}

void PriceIntelligenceDialog::updateApplyState()
{
    // An empty reason is the permission to apply. Any other text disables the button and becomes
    // its tooltip, so the user can see what is missing.
    const QString reason = m_workbench->preview(fields()).applyBlockReason;
    m_applyButton->setEnabled(reason.isEmpty());
    m_applyButton->setToolTip(plainToolTip(reason));
}

void PriceIntelligenceDialog::onApplyPrice()
{
    const QString title = tr("Apply Price");
    // Only says what applying would mean. In the case to confirm, the price is applied by `apply`,
    // after the user's Yes.
    const PriceApplyStep step = m_workbench->prepareApply(fields());
    switch (step.kind) {
    case PriceApplyStep::Kind::Refused:
        message(QMessageBox::Warning, title, step.message);
        return;
    case PriceApplyStep::Kind::RecordedOnly:
        // The dialog stays open here, so history and table are read again to show what has just
        // been recorded.
        notifyStoreChanged();
        refreshPriceHistory();
        refreshSupplierTable();
        message(QMessageBox::Information, title, step.message);
        m_statusLabel->setText(step.message);
        updateApplyState();
        return;
    case PriceApplyStep::Kind::Confirm:
        if (!ask(title, step.message))
            return;
        // What the price is for when it does not become the item's cost (an item held in lots) was
        // said in the question: no second box after the answer.
        if (const OperationStatus applied = m_workbench->apply(fields()); !applied.ok) {
            // Views and owner are refreshed after a failure too, so they show what the store holds
            // now; the dialog stays open for another try.
            notifyStoreChanged();
            refreshPriceHistory();
            refreshSupplierTable();
            message(QMessageBox::Warning, title, applied.message);
            return;
        }
        notifyStoreChanged();
        // The owner is told before the dialog closes with the accepted result.
        accept();
        return;
    }
}

// --- price check and offers --------------------------------------------------

void PriceIntelligenceDialog::onCheckPrice()
{
    QString refusal;
    const PriceDialogFields form = fields();
    const quint64 request = m_workbench->startCheck(form, &refusal);
    // 0 is never a valid request number: it means the check was refused and the status line says
    // why. The offers shown before are kept, as they are forgotten only below.
    if (request == 0) {
        m_statusLabel->setText(refusal);
        return;
    }
    forgetOffers();
    // Enabled again only in `onCheckFinished`, once an outcome has been accepted, so a second
    // check can't be started from here meanwhile.
    m_checkButton->setEnabled(false);
    m_statusLabel->setText(tr("Checking price…"));
    updateApplyState();
    if (m_service)
        m_service->checkPrice(form.productUrl.trimmed(), request);
}

void PriceIntelligenceDialog::onCheckFinished(const SupplierPriceCheckOutcome &outcome)
{
    // Tested before anything is touched: an outcome that belongs to another request must neither
    // enable the button nor overwrite the form.
    if (!m_workbench->acceptsOutcome(outcome))
        return;
    m_checkButton->setEnabled(true);
    // Takes the form as it is now, which may differ from the one the check started with, as its
    // fields stay editable meanwhile.
    const PriceCheckFinish finish = m_workbench->finishCheck(outcome, fields());
    // Comes first because showing an offer fills the fields and writes the status line; the
    // check's own status and currency below then have the last word.
    if (finish.showOffers)
        populateVariants(finish.variantIndex);
    if (finish.tableChanged) {
        refreshSupplierTable();
        selectLinkRow(finish.selectLinkId);
    }
    m_statusLabel->setText(finish.status);
    if (finish.currency)
        showCurrency(*finish.currency);
    if (m_workbench->hasStore())
        setLastCheckedLabel(m_workbench->currentOrPreferredLink());
    // Reached for every accepted outcome, including one without a price.
    notifyStoreChanged();
    updateApplyState();
}

void PriceIntelligenceDialog::populateVariants(int index)
{
    const QStringList labels = m_workbench->offerLabels();
    // Filling the box changes its index several times. Blocked, the offer is shown exactly once,
    // by the call below.
    const QSignalBlocker blocker(m_variantCombo);
    m_variantCombo->clear();
    m_variantCombo->addItems(labels);
    // A single offer needs no choice, so the box stays hidden, but it is still filled and
    // `fields()` reports index 0.
    const bool several = labels.size() >= 2;
    m_variantCombo->setVisible(several);
    m_variantTitle->setVisible(several);
    if (!labels.isEmpty()) {
        // With three labels, 5 becomes 2 and -1 becomes 0. The list must not be empty here, or the
        // upper bound would fall below the lower one, which `std::clamp` doesn't allow.
        const int i = std::clamp(index, 0, int(labels.size()) - 1);
        m_variantCombo->setCurrentIndex(i);
        showOffer(i);
    }
}

void PriceIntelligenceDialog::onVariantChanged(int index)
{
    // The box reports -1 when it has no current entry, and that is no offer to show.
    if (index >= 0 && index < m_workbench->offerLabels().size())
        showOffer(index);
}

void PriceIntelligenceDialog::showOffer(int index)
{
    const PriceCandidateFill fill = m_workbench->chooseOffer(index);
    // An offer's values are not manual edits: with the flag raised they don't reach `editFields`,
    // and the preview is worked out once, after all of them are set.
    m_loadingForm = true;
    m_priceSpin->setValue(fill.price);
    const QString title = m_workbench->productTitle();
    m_productLabel->setText(title.isEmpty() ? kDash : title);
    // If the page gave no package size, the size and unit already in the form are kept.
    if (fill.packSizeKnown) {
        m_sizeSpin->setValue(fill.packAmount);
        const int unit = m_unitCombo->findText(fill.packUnit, Qt::MatchExactly);
        if (unit >= 0)
            m_unitCombo->setCurrentIndex(unit);
    }
    showCurrency(fill.currency);
    m_loadingForm = false;
    updatePreview();
    // Must follow the preview, which may replace the status line; the notice builds on the text
    // the preview has left there.
    if (fill.currencyUndetermined)
        m_statusLabel->setText(m_workbench->statusWithCurrencyNotice(m_statusLabel->text()));
}
