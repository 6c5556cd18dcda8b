/*
 * Shows the ingredient catalog as three table pages, one per physical form, next to a panel with
 * the details of the chosen row. One table model covers the whole catalog and a filter proxy per
 * page picks its rows, so a source row number is also the catalog index. Search and filters go to
 * all three proxies at once, after which counts, buttons and the empty text are worked out again
 * from their row counts. The workbench owns the catalog, and its signals drive the refresh of the
 * model, the proxies and the panel. A double click or Enter on a row only emits a stock request;
 * this tab does not change the stock for it.
 */
#include "CatalogTab.h"

#include "catalog/IngredientAmino.h"
#include "catalog/IngredientEditDiff.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Vocabulary.h"
#include "models/IngredientFilterProxy.h"
#include "models/IngredientTableModel.h"
#include "platform/DebounceTimer.h"
#include "ui/catalog/CatalogTabPrompts.h"
#include "ui/catalog/CategoryFilterCombos.h"
#include "ui/catalog/IngredientInfoPanel.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "ui/catalog/RichTextDelegate.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/ScrollBarFader.h"
#include "ui/common/ToastWidget.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/tabs/TabPageParent.h"
#include "ui/common/theme/ThemeCellPadding.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "ui/knowledge/IngredientCatalogFunctionalKnowledgeSection.h"
#include "workbench/catalog/CatalogWorkbench.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTabBar>
#include <QTabWidget>
#include <QShortcut>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The pause in typing after which the search runs. Without it three proxies would filter the
// catalog again at every key.
constexpr int kSearchDebounceMs = 200;
// The wait between an edit and the warming of the search caches, which keeps that work out of the
// edit itself.
constexpr int kSearchPrewarmDelayMs = 800;
// Room around the amino word besides the themes' cell padding: the item view's margins.
constexpr int kItemMarginsPx = 8;

// Both arrays are indexed by page number. Their order has to agree with DryPage, LiquidPage and
// FlavourPage, because the code uses loop counters and those constants for the same arrays.
constexpr RecipeLineType kPageForms[3] = {RecipeLineType::Dry, RecipeLineType::Liquid, RecipeLineType::Flavour};
// Kept untranslated and only marked for the translation tools; tr() is applied at each use, so a
// language change picks up the new words.
const char *const kPageTitles[3] = {QT_TRANSLATE_NOOP("CatalogTab", "Dry"), QT_TRANSLATE_NOOP("CatalogTab", "Liquid"),
                                    QT_TRANSLATE_NOOP("CatalogTab", "Flavour")};

// The amino column holds one short word, which some languages make longer than "Profile".
void fitAminoColumn(QTableView *view)
{
    // A floor of 80 pixels, widened to the longest cell text. A word 90 pixels wide asks for 98
    // plus the theme's cell padding. The measure uses the view's font, so this has to run again
    // after the font changes.
    int width = 80;
    const QFontMetrics metrics = view->fontMetrics();
    for (const QString &text : IngredientAmino::tableCellTexts())
        width = std::max(width, metrics.horizontalAdvance(text) + kThemeCellPaddingPx + kItemMarginsPx);
    view->setColumnWidth(IngredientTableModel::AminoColumn, width);
}

/** The page that lists an ingredient of `form`; one without a form is listed with the dry ones. */
int pageOfForm(std::optional<RecipeLineType> form)
{
    switch (recipeLineTypeOfForm(form)) {
    case RecipeLineType::Liquid:
        return CatalogTab::LiquidPage;
    case RecipeLineType::Flavour:
        return CatalogTab::FlavourPage;
    case RecipeLineType::Dry:
        // Dry leaves the switch for the common return, which also covers a value that none of the
        // cases names.
        break;
    }
    return CatalogTab::DryPage;
}

} // namespace

// The order matters here: categories are installed before the combos are filled, the model exists
// before the tables, and the first counts and filters are applied once labels and proxies exist.
// Most signals are connected after the widgets they act on are filled, so the closing lines set
// the first state by hand.
CatalogTab::CatalogTab(CatalogWorkbench *workbench, QWidget *parent)
    : QWidget(parent)
    , m_workbench(workbench)
    , m_prompts(std::make_unique<CatalogTabPrompts>())
{
    auto *root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    // Every widget is made where it stays: one made elsewhere and moved in gets the style
    // anew, with each widget inside, which was a third of the page's first opening. The
    // splitter takes its children as its panes, in the order they are made.
    auto *splitter = new QSplitter(Qt::Horizontal, this);
    auto *left = new QWidget(splitter);
    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    header->setContentsMargins(8, 6, 8, 6);

    m_searchEdit = new QLineEdit(left);
    m_searchEdit->setPlaceholderText(tr("Search ingredient..."));
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setMinimumHeight(28);
    m_searchEdit->setMinimumWidth(160);
    m_searchEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    // The two category combos below are filled from the installed categories, so this has to come
    // first.
    m_workbench->ensureCategoriesInstalled();
    // The filter row is full at 1280 px: a choice too long for its box is elided, whole in its tip.
    m_categoryCombo = new FullTextComboBox(left);
    m_categoryCombo->setMinimumHeight(28);
    m_categoryCombo->setMaximumWidth(200);
    populatePrimaryCategoryCombo(m_categoryCombo, tr("All Categories"));
    // The filter row has no labels, and this filter has no tool tip to be named after.
    m_categoryCombo->setAccessibleName(tr("Category"));
    m_secondaryCombo = new FullTextComboBox(left);
    m_secondaryCombo->setMinimumHeight(28);
    m_secondaryCombo->setMaximumWidth(180);
    m_secondaryCombo->setToolTip(tr("Filter by secondary ingredient class"));
    populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), QString(), false);
    m_tagButton = new IngredientTagFilterButton(left);
    m_tagButton->setMinimumHeight(28);
    m_viewCombo = new FullTextComboBox(left);
    m_viewCombo->setMinimumHeight(28);
    m_viewCombo->setMaximumWidth(180);
    // Fills the view combo before its handler is connected; the handler would reach for proxies
    // that are not created yet.
    setupCatalogViewFilter();
    for (int page = 0; page < 3; ++page) {
        m_countLabels[page] = new QLabel(left);
        m_countLabels[page]->setProperty("role", "secondary-text");
    }
    m_compactCheck = new QCheckBox(tr("Compact View"), left);
    m_compactCheck->setMinimumHeight(28);
    m_infoButton = new QToolButton(left);
    styleTabInfoButton(m_infoButton, QStringLiteral("ingredientCatalogInfoButton"), tr("About Ingredient Catalog"),
                       tr("About Ingredient Catalog"));
    connect(m_infoButton, &QToolButton::clicked, this, &CatalogTab::showCatalogInfo);
    m_addButton = new QPushButton(tr("Add Ingredient"), left);
    m_addButton->setProperty("role", "primary");
    m_addButton->setCursor(Qt::PointingHandCursor);
    m_editButton = new QPushButton(tr("Edit"), left);
    // No row is current at the start. From then on updateCatalogActionButtons decides about Edit
    // and Remove.
    m_editButton->setEnabled(false);
    m_removeButton = new QPushButton(tr("Remove"), left);
    m_removeButton->setProperty("role", "danger");
    m_removeButton->setEnabled(false);
    for (QPushButton *button : {m_addButton, m_editButton, m_removeButton}) {
        button->setIconSize(QSize(20, 20));
        button->setMinimumHeight(28);
    }

    auto *searchRow = new QHBoxLayout;
    searchRow->setObjectName(QStringLiteral("ingredientCatalogSearchRow"));
    searchRow->setContentsMargins(0, 0, 0, 0);
    searchRow->setSpacing(UiScale::spacing());
    searchRow->addWidget(m_searchEdit, 1);
    // The actions sit beside the stretching search field: on the filter row they left the
    // filters and their own texts too little room at 1280 pixels in longer languages.
    searchRow->addWidget(m_addButton);
    searchRow->addWidget(m_editButton);
    searchRow->addWidget(m_removeButton);
    searchRow->addWidget(m_infoButton, 0, Qt::AlignRight | Qt::AlignVCenter);
    auto *filterRow = new QHBoxLayout;
    filterRow->setObjectName(QStringLiteral("ingredientCatalogFilterRow"));
    filterRow->setContentsMargins(0, 0, 0, 0);
    filterRow->setSpacing(UiScale::spacing());
    filterRow->addWidget(m_categoryCombo);
    filterRow->addWidget(m_secondaryCombo);
    filterRow->addWidget(m_tagButton);
    filterRow->addWidget(m_viewCombo);
    filterRow->addSpacing(UiScale::spacing());
    filterRow->addWidget(m_compactCheck);
    filterRow->addStretch();
    header->addLayout(searchRow);
    header->addLayout(filterRow);

    m_searchDebounce = new DebounceTimer(this);
    m_searchDebounce->setObjectName(QStringLiteral("searchDebounceTimer"));
    m_searchDebounce->setInterval(std::chrono::milliseconds(kSearchDebounceMs));

    connect(m_compactCheck, &QCheckBox::toggled, this, &CatalogTab::applyCatalogCompactView);
    connect(m_categoryCombo, &QComboBox::currentIndexChanged, this, [this] {
        const QString categoryId = m_categoryCombo->currentData().toString();
        // The list of secondary classes depends on the primary category, so it is refilled first
        // and its current entry is read afterwards. Reading it earlier could give the proxies a
        // class that is no longer on offer.
        populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), categoryId, true);
        const QString secondaryId = m_secondaryCombo->currentData().toString();
        // All pages are filtered, including those behind the front one, because the search
        // compares their row counts to choose a page and the footer counts use them as well.
        for (IngredientFilterProxy *proxy : m_proxies) {
            proxy->setCategoryFilter(categoryId);
            proxy->setSecondaryCategoryFilter(secondaryId);
        }
        onFiltersChanged();
    });
    connect(m_secondaryCombo, &QComboBox::currentIndexChanged, this, [this] {
        for (IngredientFilterProxy *proxy : m_proxies)
            proxy->setSecondaryCategoryFilter(m_secondaryCombo->currentData().toString());
        onFiltersChanged();
    });
    connect(m_tagButton, &IngredientTagFilterButton::tagsChanged, this, [this] {
        for (IngredientFilterProxy *proxy : m_proxies)
            proxy->setTagFilter(m_tagButton->selectedTags(), m_tagButton->matchMode());
        onFiltersChanged();
    });
    connect(m_viewCombo, &QComboBox::currentIndexChanged, this, [this] {
        // The combo stores a text key for each view mode; it is turned back into the enum and
        // passed on as a number.
        applyCatalogViewFilter(int(catalogViewFilterFromKey(m_viewCombo->currentData().toString())));
        onFiltersChanged();
    });

    m_model = new IngredientTableModel(this);
    // The model is given the address of the workbench's catalog. onCatalogChanged calls this again
    // so that the rows follow the catalog.
    m_model->setIngredients(&m_workbench->catalog());
    // Passed as a callback, as is the language below, so the model asks for the current answer
    // when it needs one and holds no copy that could become stale.
    m_model->setInStockPredicate([this](int index) { return inStock(index); });
    m_model->setLanguageSource([this] { return m_workbench->displayLanguage(); });

    m_typeTabs = new QTabWidget(left);
    m_typeTabs->setDocumentMode(true);
    m_typeTabs->tabBar()->setDrawBase(false);
    m_typeTabs->setElideMode(Qt::ElideNone);
    m_typeTabs->tabBar()->setExpanding(false);
    for (int page = 0; page < 3; ++page) {
        // Also stores the page's proxy in m_proxies through the second argument. The filter
        // handlers above loop over that array without a null check, so all three must be filled
        // before a filter changes.
        m_views[page] = createCatalogTypeTable(kPageForms[page], &m_proxies[page]);
        m_typeTabs->addTab(m_views[page], tr(kPageTitles[page]));
    }
    // Connected after the tabs are added: adding the first one emits currentChanged, and the
    // handler uses m_emptyLabel, which is created further down.
    connect(m_typeTabs, &QTabWidget::currentChanged, this, [this](int index) {
        updateCatalogActionButtons();
        // All three count labels sit in the same footer row, and visibility alone picks the one
        // for the front page.
        for (int page = 0; page < 3; ++page)
            m_countLabels[page]->setVisible(page == index);
        updateCatalogEmptyState();
    });

    m_emptyLabel = new QLabel(left);
    m_emptyLabel->setAlignment(Qt::AlignCenter);
    m_emptyLabel->setProperty("role", "secondary-text");
    m_emptyLabel->setWordWrap(true);
    m_emptyLabel->hide();

    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(6);
    leftLayout->addLayout(header);
    leftLayout->addWidget(m_typeTabs, 1);
    leftLayout->addWidget(m_emptyLabel);
    auto *counts = new QHBoxLayout;
    counts->setContentsMargins(8, 0, 8, 4);
    counts->setSpacing(16);
    for (QLabel *label : m_countLabels)
        counts->addWidget(label);
    counts->addStretch();
    leftLayout->addLayout(counts);

    // Becomes the second pane because it is created after the left one. The stretch factors below
    // count panes in that order.
    m_infoPanel = new IngredientInfoPanel(splitter);
    m_infoPanel->setIntelligence(&m_workbench->ingredientIntelligence());
    auto *knowledge = new IngredientCatalogFunctionalKnowledgeSection(m_infoPanel->functionalKnowledgeHost());
    // Gives the panel two callbacks: one fills the section for an ingredient and reports whether
    // there is anything to show, the other empties it.
    m_infoPanel->setFunctionalKnowledgeSection(
        knowledge,
        [this, knowledge](const Ingredient &ingredient) {
            // The language is read at each call and set before the ingredient, so a change of
            // language since the last ingredient is taken into account.
            knowledge->setDisplayLanguage(m_workbench->displayLanguage());
            knowledge->setIngredient(ingredient);
            return knowledge->hasContent();
        },
        [knowledge] { knowledge->clear(); });

    splitter->setHandleWidth(4);
    splitter->setChildrenCollapsible(false);
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({800, 600});
    left->setMinimumWidth(0);
    m_infoPanel->setMinimumWidth(320);
    root->addWidget(splitter);

    connect(m_addButton, &QPushButton::clicked, this, &CatalogTab::addIngredient);
    connect(m_removeButton, &QPushButton::clicked, this, &CatalogTab::removeSelectedIngredient);
    connect(m_editButton, &QPushButton::clicked, this, &CatalogTab::editSelectedIngredient);
    connect(m_searchEdit, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The text is stored at every change while the search waits for the timer.
        // applyCatalogSearch reads this member, so it works with the latest text when it finally
        // runs.
        m_searchText = text;
        m_searchDebounce->start();
    });
    connect(m_searchDebounce, &DebounceTimer::timeout, this, &CatalogTab::applyCatalogSearch);
    // The counts depend on the rows of the model, so each kind of structural change leads to a new
    // count. Filter changes do not come from the source model and are handled by onFiltersChanged.
    connect(m_model, &QAbstractItemModel::modelReset, this, &CatalogTab::updateCatalogTypeCounts);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, &CatalogTab::updateCatalogTypeCounts);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, &CatalogTab::updateCatalogTypeCounts);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, &CatalogTab::updateCatalogTypeCounts);

    connect(m_workbench, &CatalogWorkbench::catalogChanged, this, &CatalogTab::onCatalogChanged);
    connect(m_workbench, &CatalogWorkbench::ingredientEdited, this, &CatalogTab::onIngredientEdited);
    // Marks are refreshed first and the proxies filter afterwards, so that the filters work on the
    // new stock state.
    connect(m_workbench, &CatalogWorkbench::stockChanged, this, [this] {
        m_model->refreshStockMarks();
        invalidateProxies();
    });
    connect(m_workbench, &CatalogWorkbench::userMarksChanged, this, &CatalogTab::onIngredientUserMetaChanged);

    m_model->refreshStockMarks();
    updateCatalogTypeCounts();
    // The combo already stands at its first entry without having emitted a change, so the mode is
    // passed to the proxies directly.
    applyCatalogViewFilter(int(CatalogViewFilter::All));
    // The tab handler has not run yet, so the labels of the two other pages are hidden here.
    for (int page = 0; page < 3; ++page)
        m_countLabels[page]->setVisible(page == DryPage);
    updateCatalogEmptyState();
    // The first call also creates the search icon's action; later calls recolour it.
    updateIconColors(themeIconColor(QApplication::palette()));
}

// Defined where CatalogTabPrompts is a complete type, which std::unique_ptr needs in order to
// delete it.
CatalogTab::~CatalogTab() = default;

// Takes ownership of the given prompts. Null brings back the standard ones, so m_prompts still
// points to an object afterwards.
void CatalogTab::setPrompts(std::unique_ptr<CatalogTabPrompts> prompts)
{
    m_prompts = prompts ? std::move(prompts) : std::make_unique<CatalogTabPrompts>();
}

// Builds one page: a proxy over the shared model restricted to `type`, and a view on that proxy.
// The view is returned and the proxy is written to proxyOut, so the caller must pass a valid
// address. Both compact and normal sizes are handled, as m_compact decides them here too.
QTableView *CatalogTab::createCatalogTypeTable(RecipeLineType type, IngredientFilterProxy **proxyOut)
{
    auto *proxy = new IngredientFilterProxy(this);
    proxy->setSourceModel(m_model);
    proxy->setLanguageSource([this] { return m_workbench->displayLanguage(); });
    proxy->setTypeFilter(type);
    proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    proxy->setFilterKeyColumn(IngredientTableModel::NameColumn);
    *proxyOut = proxy;

    auto *view = new QTableView(tabPageParent(m_typeTabs));
    view->setObjectName(recipeLineTypeWord(type) + QStringLiteral("CatalogView"));
    view->setModel(proxy);
    view->setShowGrid(false);
    view->setAlternatingRowColors(true);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setFocusPolicy(Qt::StrongFocus);
    view->setIconSize(QSize(16, 16));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    view->setAttribute(Qt::WA_MacShowFocusRect, false);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QHeaderView *horizontal = view->horizontalHeader();
    horizontal->setHighlightSections(false);
    horizontal->setStretchLastSection(true);
    const int widths[3] = {26, 26, 80};
    // The first three columns get fixed widths and the name column takes the space that is left.
    // The 80 is also the floor in fitAminoColumn, which may widen its column once the font is set.
    for (int column = 0; column < 3; ++column) {
        horizontal->setSectionResizeMode(column, QHeaderView::Fixed);
        view->setColumnWidth(column, widths[column]);
    }
    horizontal->setSectionResizeMode(IngredientTableModel::NameColumn, QHeaderView::Stretch);
    view->setItemDelegateForColumn(IngredientTableModel::NameColumn, new RichTextDelegate(view));
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(28);
    // Installed on the viewport and not on the view, because tool tip events for cells arrive
    // there. eventFilter gets back to the view through the viewport's parent.
    view->viewport()->installEventFilter(this);

    connect(view, &QWidget::customContextMenuRequested, this,
            [this, view](const QPoint &position) { showCatalogContextMenu(view, position); });
    connect(view, &QAbstractItemView::clicked, this, [this, view](const QModelIndex &index) {
        // A click in the favourite column toggles the mark; clicks in other columns do nothing
        // here, as the press has already shown the ingredient.
        if (index.column() == IngredientTableModel::FavouriteColumn)
            toggleIngredientFavourite(catalogIndexOf(view, index));
    });
    // Reacts to the press as well as to a selection change: pressing the row that is already
    // current changes no selection, yet it must bring its details back to the panel.
    connect(view, &QAbstractItemView::pressed, this, [this, view](const QModelIndex &index) {
        showIngredientInfo(catalogIndexOf(view, index));
        updateCatalogActionButtons();
    });
    const auto askForStock = [this, view](const QModelIndex &index) {
        const int catalogIndex = catalogIndexOf(view, index);
        // Emits the request and leaves the stocking to the receiver. An invalid index, such as
        // Enter with no current row, comes out as -1 and is dropped.
        if (catalogIndex >= 0)
            emit addToInventoryRequested(catalogIndex);
    };
    connect(view, &QAbstractItemView::doubleClicked, this, askForStock);
    // Enter on a row is its double click for a keyboard user. Not the view's activation: a style that
    // activates on a single click would ask for stock at every click.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // The shortcut applies only while the view itself has the focus, so Enter in the search
        // field is not taken as a stock request.
        auto *enter = new QShortcut(QKeySequence(key), view, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, [view, askForStock] { askForStock(view->currentIndex()); });
    }
    const auto followSelection = [this, view] {
        updateCatalogActionButtons();
        showInfoForCurrentCatalogRow(view);
    };
    // Connected after setModel, which creates the selection model. Setting another model on the
    // view would bring a new selection model without these two connections.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this, followSelection);
    // Needed besides the selection signal because catalogIndexOf is asked about the current row,
    // which can move without the selection changing.
    connect(view->selectionModel(), &QItemSelectionModel::currentChanged, this, followSelection);

    QFont font = view->font();
    // The font sizes 8 and 9, and the row heights 22 and 28 below, are repeated in
    // applyCatalogCompactView. The pairs have to stay equal, or a toggle would not lead back to
    // the first look.
    font.setPointSize(m_compact ? 8 : 9);
    view->setFont(font);
    // Runs after the font is set, because the width is measured in the view's own font.
    fitAminoColumn(view);
    view->verticalHeader()->setDefaultSectionSize(m_compact ? 22 : 28);
    new ScrollBarFader(view->verticalScrollBar(), view->viewport());
    return view;
}

// A page outside 0 to 2 gives null, and proxy() and countLabel() do the same, so callers with a
// computed page number have to check the result.
QTableView *CatalogTab::view(int page) const
{
    return page >= 0 && page < 3 ? m_views[page] : nullptr;
}

IngredientFilterProxy *CatalogTab::proxy(int page) const
{
    return page >= 0 && page < 3 ? m_proxies[page] : nullptr;
}

QLabel *CatalogTab::countLabel(int page) const
{
    return page >= 0 && page < 3 ? m_countLabels[page] : nullptr;
}

// Any index other than liquid or flavour, including -1 for no tab, falls back to the dry page.
// Callers can therefore use the result unchecked once the constructor has created the tables.
QTableView *CatalogTab::currentView() const
{
    const int page = m_typeTabs->currentIndex();
    return page == LiquidPage ? m_views[LiquidPage] : page == FlavourPage ? m_views[FlavourPage] : m_views[DryPage];
}

// Chooses in the same way as currentView(), so the two belong to the same page whenever they are
// called together.
IngredientFilterProxy *CatalogTab::currentProxy() const
{
    const int page = m_typeTabs->currentIndex();
    return page == LiquidPage ? m_proxies[LiquidPage]
                              : page == FlavourPage ? m_proxies[FlavourPage] : m_proxies[DryPage];
}

// Translates a row as shown into an index of the catalog. If the first visible row stands for
// source row 57, the result is 57. A missing view, an invalid cell or a model of another kind
// gives -1, and callers test for that before they touch the catalog.
int CatalogTab::catalogIndexOf(const QTableView *view, const QModelIndex &proxyIndex) const
{
    if (!view || !proxyIndex.isValid())
        return -1;
    const auto *proxy = qobject_cast<const IngredientFilterProxy *>(view->model());
    if (!proxy)
        return -1;
    const QModelIndex source = proxy->mapToSource(proxyIndex);
    // The model may still have its old rows while the catalog has already become shorter, so the
    // row is compared with the catalog's present size.
    if (!source.isValid() || source.row() >= m_workbench->catalog().size())
        return -1;
    return source.row();
}

// Gives -1 when the front page has no current row.
int CatalogTab::currentCatalogIndex() const
{
    QTableView *view = currentView();
    return catalogIndexOf(view, view->selectionModel()->currentIndex());
}

bool CatalogTab::inStock(int index) const
{
    return m_workbench->inStock(index);
}

bool CatalogTab::hasExampleStockOnly(int index) const
{
    return m_workbench->hasExampleStockOnly(index);
}

// `type` carries a ToastWidget::Type as a plain number, so only values of that enum may be passed.
void CatalogTab::toast(const QString &text, int type)
{
    showToast(this, text, static_cast<ToastWidget::Type>(type));
}

void CatalogTab::focusSearch()
{
    m_searchEdit->setFocus(Qt::OtherFocusReason);
}

// Makes all three proxies filter and sort again. Rows can vanish by this, also the current one, so
// callers look at the selection after the call and not before.
void CatalogTab::invalidateProxies()
{
    for (IngredientFilterProxy *proxy : m_proxies)
        proxy->invalidate();
}

// Has to run after the proxies have received the new filter, since counts and empty text are read
// from their row counts.
void CatalogTab::onFiltersChanged()
{
    updateCatalogTypeCounts();
    updateCatalogActionButtons();
    updateCatalogEmptyState();
}

// `view` is a CatalogViewFilter as a number. The counts are not refreshed here; the combo's
// handler calls onFiltersChanged afterwards.
void CatalogTab::applyCatalogViewFilter(int view)
{
    for (IngredientFilterProxy *proxy : m_proxies)
        proxy->setViewMode(view);
}

void CatalogTab::applyCatalogCompactView(bool compact)
{
    // Remembered for createCatalogTypeTable, which takes its first sizes from it.
    m_compact = compact;
    for (QTableView *view : m_views) {
        if (!view)
            continue;
        view->verticalHeader()->setDefaultSectionSize(compact ? 22 : 28);
        QFont font = view->font();
        font.setPointSize(compact ? 8 : 9);
        view->setFont(font);
        // The smaller or larger font changes the width of the amino words, so the column is
        // measured again after setFont.
        fitAminoColumn(view);
        view->viewport()->update();
    }
}

// Runs when typing pauses. It filters all pages, goes to the first page with a hit and makes that
// page's first row current, so the panel follows the search without a click.
void CatalogTab::applyCatalogSearch()
{
    for (IngredientFilterProxy *proxy : m_proxies)
        proxy->setSearchText(m_searchText);
    updateCatalogTypeCounts();
    // Emitted for a cleared search too, and before the page or the current row changes. A receiver
    // that asks for the current row at this moment still gets the one from before the jump.
    emit catalogSearchApplied();
    // An emptied field brings the rows back but leaves the page and the selection as they are,
    // since there is no hit to go to.
    if (m_searchText.trimmed().isEmpty()) {
        updateCatalogEmptyState();
        return;
    }
    // Dry before liquid before flavour, whatever page was showing.
    for (int page = 0; page < 3; ++page) {
        // With no dry, three liquid and five flavour hits the liquid page comes to the front, as
        // the first one with a row and not the one with the most. Without any hit the page stays
        // and the empty text explains why.
        if (m_proxies[page]->rowCount() > 0) {
            m_typeTabs->setCurrentIndex(page);
            break;
        }
    }
    // Fetched after the possible change of page, so the row below belongs to the page now in
    // front.
    QTableView *view = currentView();
    if (view->model()->rowCount() > 0) {
        view->scrollToTop();
        const QModelIndex first = view->model()->index(0, 0);
        // Making the row current fires the selection signals, and their handler fills the panel
        // and updates the buttons.
        view->selectionModel()->setCurrentIndex(first, QItemSelectionModel::ClearAndSelect
                                                           | QItemSelectionModel::Rows);
    }
    // Called directly because the tab handler runs only when the page really changed.
    updateCatalogEmptyState();
}

void CatalogTab::updateCatalogActionButtons()
{
    const int page = m_typeTabs->currentIndex();
    // A tab widget without pages reports -1, which must not be used as an index into m_views.
    if (page < 0 || page > 2)
        return;
    const int index = catalogIndexOf(m_views[page], m_views[page]->selectionModel()->currentIndex());
    m_editButton->setEnabled(index >= 0);
    // Only ingredients the user added can be removed, while Edit is open for any row. The index
    // test comes first, so the catalog is not read at -1.
    m_removeButton->setEnabled(index >= 0 && m_workbench->catalog().at(index).userAdded);
    m_addButton->setEnabled(true);
}

// With no current row the panel keeps what it shows. Emptying it is left to the handlers that
// react to catalog and mark changes.
void CatalogTab::showInfoForCurrentCatalogRow(QTableView *view)
{
    const int index = catalogIndexOf(view, view->selectionModel()->currentIndex());
    if (index >= 0)
        showIngredientInfo(index);
}

void CatalogTab::showIngredientInfo(int index)
{
    if (index < 0 || index >= m_workbench->catalog().size())
        return;
    // The session's language may have turned (force English names) since the last one shown.
    m_infoPanel->setDisplayLanguage(m_workbench->displayLanguage());
    // The whole catalog is passed along with the ingredient, so the panel can look up other
    // entries as well.
    m_infoPanel->showIngredient(m_workbench->catalog().at(index), inStock(index), &m_workbench->catalog(),
                                hasExampleStockOnly(index));
}

// Explains an empty front page. A search text or a primary category takes precedence over the view
// mode, because clearing it is the nearest way back to rows; without either, the mode picks the
// message.
void CatalogTab::updateCatalogEmptyState()
{
    IngredientFilterProxy *proxy = currentProxy();
    if (proxy->rowCount() > 0) {
        m_emptyLabel->hide();
        return;
    }
    QString text;
    if (!m_searchEdit->text().trimmed().isEmpty() || !m_categoryCombo->currentData().toString().isEmpty()) {
        text = tr("No matching ingredients\nTry another search term or clear the active filters.");
    } else {
        // The proxy holds the mode as a number, hence the casts in the labels. A mode without a
        // case leaves the text empty, and the label then stays hidden.
        switch (proxy->viewMode()) {
        case int(CatalogViewFilter::MyIngredients):
            text = tr("No ingredients have been added to My Ingredients yet.\nRight-click an ingredient and choose "
                      "Add to My Ingredients.");
            break;
        case int(CatalogViewFilter::Favourites):
            text = tr("No favourite ingredients yet.");
            break;
        case int(CatalogViewFilter::Recent):
            text = tr("No recently used ingredients.");
            break;
        case int(CatalogViewFilter::Hidden):
            text = tr("No hidden ingredients.");
            break;
        default:
            break;
        }
    }
    m_emptyLabel->setText(text);
    m_emptyLabel->setVisible(!text.isEmpty());
}

// Compares what each page holds in the catalog with what its proxy lets through. With 120 dry
// ingredients the label reads "Dry: 120", and with 15 of them left by a filter "Dry: 15 of 120".
void CatalogTab::updateCatalogTypeCounts()
{
    int counts[3] = {0, 0, 0};
    // Counts with pageOfForm, so an ingredient without a form adds to the dry total.
    for (const Ingredient &ingredient : m_workbench->catalog())
        ++counts[pageOfForm(ingredient.form)];
    for (int page = 0; page < 3; ++page) {
        // A search or filter shows fewer rows than the page holds: the footer counts what is shown.
        const int shown = m_proxies[page] ? m_proxies[page]->rowCount() : counts[page];
        m_countLabels[page]->setText(shown == counts[page]
                                         ? tr("%1: %2").arg(tr(kPageTitles[page])).arg(counts[page])
                                         : tr("%1: %2 of %3").arg(tr(kPageTitles[page])).arg(shown).arg(counts[page]));
    }
}

void CatalogTab::setupCatalogViewFilter()
{
    // The key is read before clear() drops the entries. It does not depend on the language, so the
    // choice is found again among the newly translated labels.
    const QString current = m_viewCombo->currentData().toString();
    // Clearing and filling move the current index several times. Without the blocker each step
    // would run the handler and refilter the pages for entries nobody chose.
    const QSignalBlocker blocker(m_viewCombo);
    m_viewCombo->clear();
    m_viewCombo->addItem(tr("All Ingredients"), catalogViewFilterKey(CatalogViewFilter::All));
    m_viewCombo->addItem(tr("My Ingredients"), catalogViewFilterKey(CatalogViewFilter::MyIngredients));
    m_viewCombo->addItem(tr("Favourites"), catalogViewFilterKey(CatalogViewFilter::Favourites));
    m_viewCombo->addItem(tr("Recent"), catalogViewFilterKey(CatalogViewFilter::Recent));
    m_viewCombo->addItem(tr("Hidden"), catalogViewFilterKey(CatalogViewFilter::Hidden));
    const int index = m_viewCombo->findData(current);
    // A key that is not found, as when the combo is filled for the first time, selects "All
    // Ingredients".
    m_viewCombo->setCurrentIndex(index >= 0 ? index : 0);
    m_viewCombo->setToolTip(tr("Filter the Catalog by My Ingredients, Favourites, Recent, or Hidden. My Ingredients "
                               "is your personal collection, not stock quantities."));
    // What the box is; read by its tooltip it was a sentence about filtering.
    m_viewCombo->setAccessibleName(tr("Ingredient view"));
}

// The colour is part of the finished icon, so all icons have to be made again when the theme's
// colour changes.
void CatalogTab::updateIconColors(const QColor &colour)
{
    m_iconColour = colour;
    const QIcon search = tintedIcon(QStringLiteral(":/icons/search.svg"), colour, QSize(16, 16));
    // The action is created once and afterwards only gets a new icon. Adding it at each call would
    // put another icon in the field and another connection on it.
    if (!m_searchIconAction) {
        m_searchIconAction = m_searchEdit->addAction(search, QLineEdit::LeadingPosition);
        // A reader lists the icon as a button; without words it said only "button". It does what it says.
        m_searchIconAction->setText(tr("Search"));
        connect(m_searchIconAction, &QAction::triggered, m_searchEdit, [this] { m_searchEdit->setFocus(Qt::OtherFocusReason); });
    } else
        m_searchIconAction->setIcon(search);
    m_compactCheck->setIcon(tintedIcon(QStringLiteral(":/icons/compact.svg"), colour, QSize(16, 16)));
    m_addButton->setIcon(tintedIcon(QStringLiteral(":/icons/add.svg"), colour, QSize(20, 20)));
    setInfoIcon(m_infoButton, colour);
    m_editButton->setIcon(tintedIcon(QStringLiteral(":/icons/edit.svg"), colour, QSize(20, 20)));
    m_removeButton->setIcon(tintedIcon(QStringLiteral(":/icons/remove.svg"), colour, QSize(20, 20)));
}

// Sets again the texts that this tab wrote itself. The combos have to be refilled because their
// entries are translated, and the count labels because each contains a page title.
void CatalogTab::retranslateCatalogTab()
{
    m_searchEdit->setPlaceholderText(tr("Search ingredient…"));
    if (m_searchIconAction)
        m_searchIconAction->setText(tr("Search"));
    m_infoButton->setToolTip(tr("About Ingredient Catalog"));
    m_infoButton->setAccessibleName(tr("About Ingredient Catalog"));
    m_compactCheck->setText(tr("Compact View"));
    m_addButton->setText(tr("Add Ingredient"));
    m_editButton->setText(tr("Edit"));
    m_removeButton->setText(tr("Remove"));
    for (int page = 0; page < 3; ++page)
        m_typeTabs->setTabText(page, tr(kPageTitles[page]));
    {
        // Keeps the refill from running the category handler, which would filter all pages again
        // and refill the secondary list in passing.
        const QSignalBlocker blockCategory(m_categoryCombo);
        populatePrimaryCategoryCombo(m_categoryCombo, tr("All Categories"));
    }
    {
        // Comes after the primary combo, because the entries here depend on the category that is
        // current there.
        const QSignalBlocker blockSecondary(m_secondaryCombo);
        populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), m_categoryCombo->currentData().toString(),
                                       false);
    }
    m_secondaryCombo->setToolTip(tr("Filter by secondary ingredient class"));
    m_tagButton->retranslate();
    setupCatalogViewFilter();
    updateCatalogTypeCounts();
    updateCatalogEmptyState();
}

// Qt sends LanguageChange to widgets when a translator is installed or removed. The event goes on
// to the base class in every case.
void CatalogTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateCatalogTab();
    QWidget::changeEvent(event);
}

void CatalogTab::showCatalogInfo()
{
    auto *panel = new InfoPanel(window());
    panel->setTitle(tr("Ingredient Catalog"));
    panel->setIntro({tr("Browse all ingredients available in QVN."),
                     tr("Ingredients are grouped by type: dry, liquid, and flavour.")});
    panel->addSection(tr("How to use"), tr("• Single-click an ingredient to view details\n• Double-click to add it "
                                           "to My Inventory (stock)\n• Use search to filter ingredients\n• Enable "
                                           "Compact view to see more rows"));
    panel->addSection(tr("My Ingredients"), tr("Add ingredients to My Ingredients to build your personal "
                                               "collection. This does not create stock in My Inventory."));
    panel->addSection(tr("Inventory indicator"), tr("The mark in the first column shows ingredients that are already in stock in My Inventory."));
    panel->showNear(m_infoButton);
}

// Supplies tool tips for table cells. Returning true ends the event here, while false or the base
// class lets normal handling continue.
bool CatalogTab::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::eventFilter(watched, event);
    // The filter sits on the viewports, so the table is the parent of the watched widget. The
    // check for the proxy keeps out any other table.
    auto *viewport = qobject_cast<QWidget *>(watched);
    auto *view = viewport ? qobject_cast<QTableView *>(viewport->parentWidget()) : nullptr;
    if (!view || !qobject_cast<IngredientFilterProxy *>(view->model()))
        return QWidget::eventFilter(watched, event);
    const auto *help = static_cast<QHelpEvent *>(event);
    // The event was sent to the viewport, so its position is already in the coordinates that
    // indexAt expects.
    const QModelIndex cell = view->indexAt(help->pos());
    if (!cell.isValid())
        return false;
    const int index = catalogIndexOf(view, cell);
    if (index < 0) {
        // Removes a tip left over from another cell, which would otherwise stay beside a row it
        // does not describe.
        QToolTip::hideText();
        return true;
    }
    const Ingredient &ingredient = m_workbench->catalog().at(index);
    QString text;
    switch (cell.column()) {
    case IngredientTableModel::StockColumn:
        // Example stock is tested first and so takes precedence over the plain "In stock". "Not in
        // stock" appears just for the user's own collection; other ingredients without stock get
        // no tip. One in stock and in the collection shows "In stock" with "In My Ingredients." on
        // a second line.
        if (hasExampleStockOnly(index))
            text = tr("Showcase example stock");
        else if (inStock(index))
            text = tr("In stock");
        else if (ingredient.isInMyIngredients())
            text = tr("Not in stock");
        if (!text.isEmpty() && ingredient.isInMyIngredients())
            text += QLatin1Char('\n') + tr("In My Ingredients.");
        break;
    case IngredientTableModel::FavouriteColumn:
        // The text names what a click will do, so it is the reverse of the present mark.
        text = ingredient.isFavourite() ? tr("Remove this ingredient from Favourites")
                                        : tr("Add this ingredient to Favourites");
        break;
    case IngredientTableModel::AminoColumn:
        text = IngredientAmino::profileTooltipNoCatalog(ingredient);
        break;
    default:
        break;
    }
    // Columns without a case, such as the name, end here with no text: a visible tip is hidden,
    // and the true below keeps the view from showing one of its own.
    if (text.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), text, view);
    return true;
}

void CatalogTab::onIngredientUserMetaChanged(const QString &ingredientId)
{
    // The mark is updated before the proxies filter again, since views such as Favourites depend
    // on it and could otherwise keep a row that no longer belongs.
    m_model->refreshFavouriteMark(m_workbench->indexOfId(ingredientId));
    invalidateProxies();
    // The panel follows the page in front: it empties only when that page lost its
    // row to the new filter, not because another page has nothing selected.
    QTableView *view = currentView();
    if (view->selectionModel()->selectedRows().isEmpty())
        m_infoPanel->clear();
    else
        showInfoForCurrentCatalogRow(view);
    updateCatalogTypeCounts();
    updateCatalogEmptyState();
    updateCatalogActionButtons();
}

void CatalogTab::onCatalogChanged()
{
    // Sets the catalog again before anything reads rows or the selection; indexes from before the
    // change may point to other ingredients.
    m_model->setIngredients(&m_workbench->catalog());
    m_infoPanel->setIntelligence(&m_workbench->ingredientIntelligence());
    QTableView *view = currentView();
    // Decides after the reset whether the front page still has a selected row. If not, the panel
    // is emptied so that it does not show an ingredient that may be gone.
    if (view->selectionModel()->selectedRows().isEmpty())
        m_infoPanel->clear();
    else
        showInfoForCurrentCatalogRow(view);
    updateCatalogTypeCounts();
    updateCatalogActionButtons();
    updateCatalogEmptyState();
}

// Does as little as the kind of edit allows. `flags` tells what changed, and the plan made from it
// chooses between a model reset, a single row, the panel and the search cache.
void CatalogTab::onIngredientEdited(int index, quint32 flags)
{
    const IngredientEditRefreshPlan plan = ingredientEditRefreshPlan(flags);
    const bool nameOnly = IngredientEditDiff::isNameOnly(flags);
    const IngredientCatalog &catalog = m_workbench->catalog();
    // Null for an index outside the catalog; the panel and the name-only proxy refresh check it
    // before use.
    const Ingredient *ingredient = index >= 0 && index < catalog.size() ? &catalog.at(index) : nullptr;
    // A reset covers every row, so the refresh of a single one is skipped when both are planned.
    if (plan.resetCatalogModel) {
        m_model->setIngredients(&catalog);
        invalidateProxies();
    } else if (plan.refreshCatalogRow) {
        // A new name leaves the ingredient on its page, so one cell and one proxy are enough.
        if (nameOnly) {
            m_model->refreshNameCell(index);
            if (ingredient)
                m_proxies[pageOfForm(ingredient->form)]->refreshSourceRow(index);
        } else {
            // Other edits can change the form and so move the ingredient to another page. All
            // three proxies are refreshed, as the old page has to drop the row and the new one has
            // to pick it up.
            for (IngredientFilterProxy *proxy : m_proxies)
                proxy->refreshSourceRow(index);
            m_model->refreshRow(index);
            invalidateProxies();
        }
    }
    if (plan.refreshInfoPanel && ingredient) {
        // After a rename just the panel's title is replaced, which spares building the whole panel
        // again.
        if (nameOnly)
            m_infoPanel->setTitle(IngredientNameLocalizer::displayName(*ingredient, m_workbench->displayLanguage()));
        else {
            m_infoPanel->setDisplayLanguage(m_workbench->displayLanguage());
            m_infoPanel->showIngredient(*ingredient, inStock(index), &catalog, hasExampleStockOnly(index));
        }
    }
    if (plan.refreshSearchIndex && !nameOnly) {
        // `this` is the timer's context object, so the call is dropped if the tab is destroyed
        // during the wait. Each such edit schedules a run of its own.
        QTimer::singleShot(kSearchPrewarmDelayMs, this, [this] {
            for (IngredientFilterProxy *proxy : m_proxies)
                proxy->prewarmSearchCache();
        });
    }
    // Runs for every edit, because a changed form or category can alter how many rows each page
    // shows.
    updateCatalogTypeCounts();
    updateCatalogActionButtons();
}
