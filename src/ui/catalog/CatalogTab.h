#pragma once

#include "core/Ingredient.h"

#include <QPointer>
#include <QWidget>

#include <memory>

class CatalogTabPrompts;
class CatalogWorkbench;
class DebounceTimer;
class IngredientFilterProxy;
class IngredientInfoPanel;
class IngredientTableModel;
class IngredientTagFilterButton;
class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

/**
 * The ingredient catalog tab: its workbench's catalog in three tables by
 * physical form (dry, liquid, flavour), searched with a 200 ms debounce that
 * jumps to the first page with hits, filtered by category, secondary class,
 * tags and a user view, with the selected ingredient in the info panel. Its
 * actions add, edit and remove ingredients and change the user marks through
 * the workbench; every view follows the workbench's change signals, so the tab
 * keeps no data of its own.
 */
class CatalogTab : public QWidget
{
    Q_OBJECT
public:
    /** Pages of the type tabs, in order. */
    enum Page { DryPage = 0, LiquidPage = 1, FlavourPage = 2 };

    /** Shows the catalog of `workbench` and sends the edits to it; not owned, it outlives the tab. */
    explicit CatalogTab(CatalogWorkbench *workbench, QWidget *parent = nullptr);
    ~CatalogTab() override;

    /** Replaces the dialogs (tests script the answers). Takes ownership; null restores the real ones. */
    void setPrompts(std::unique_ptr<CatalogTabPrompts> prompts);

    /** Re-tints the toolbar icons in `colour` (the window's `themeIconColor`). */
    void updateIconColors(const QColor &colour);

    /** Gives the search field the keyboard focus, so typing starts a search. */
    void focusSearch();

    /** Hands the search text to the three lists and moves to the first page with hits. */
    void applyCatalogSearch();
    /** Shows the user view (`CatalogViewFilter` number) in all three lists. */
    void applyCatalogViewFilter(int view);
    /** Compact rows (22 px, 8 pt) or normal rows (28 px, 9 pt). */
    void applyCatalogCompactView(bool compact);
    /** The empty-page text for the current page, or none while it has rows. */
    void updateCatalogEmptyState();
    /** Edit needs a current row; Remove a current row the user added. */
    void updateCatalogActionButtons();
    /** The "Dry: n" counters over every catalog row, hidden ones included. */
    void updateCatalogTypeCounts();

    /** The add flow: dialog, checks, category question, then the session adds and writes. */
    void addIngredient();
    /** The edit flow for the current page's selected row. */
    void editSelectedIngredient();
    /** The remove flow for the current page's selected row (user-added rows only). */
    void removeSelectedIngredient();
    /** Flips the favourite mark of catalog row `index`; false when nothing changed. */
    bool toggleIngredientFavourite(int index);
    /** Hides or restores catalog row `index`; false when nothing changed. */
    bool setIngredientHidden(int index, bool hidden);
    /** Puts catalog row `index` into My Ingredients or takes it out; false when refused. */
    bool setIngredientOwned(int index, bool owned);

    /** Catalog row of the current page's current index, or −1. */
    int currentCatalogIndex() const;

    QLineEdit *searchEdit() const { return m_searchEdit; }
    DebounceTimer *searchDebounceTimer() const { return m_searchDebounce; }
    QTabWidget *typeTabs() const { return m_typeTabs; }
    QTableView *view(int page) const;
    IngredientFilterProxy *proxy(int page) const;
    IngredientTableModel *model() const { return m_model; }
    IngredientInfoPanel *infoPanel() const { return m_infoPanel; }
    QLabel *emptyLabel() const { return m_emptyLabel; }
    QLabel *countLabel(int page) const;
    QComboBox *categoryCombo() const { return m_categoryCombo; }
    QComboBox *secondaryCombo() const { return m_secondaryCombo; }
    QComboBox *viewCombo() const { return m_viewCombo; }
    IngredientTagFilterButton *tagButton() const { return m_tagButton; }
    QPushButton *addButton() const { return m_addButton; }
    QPushButton *editButton() const { return m_editButton; }
    QPushButton *removeButton() const { return m_removeButton; }
    QCheckBox *compactCheck() const { return m_compactCheck; }

signals:
    /** A row was double-clicked: stock catalog row `catalogIndex`. */
    void addToInventoryRequested(int catalogIndex);
    /** The debounced search reached the lists (once per typing pause). */
    void catalogSearchApplied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QTableView *createCatalogTypeTable(RecipeLineType type, IngredientFilterProxy **proxy);
    void setupCatalogViewFilter();
    void retranslateCatalogTab();
    void showCatalogInfo();
    void showCatalogContextMenu(QTableView *view, const QPoint &position);
    void showInfoForCurrentCatalogRow(QTableView *view);
    void showIngredientInfo(int index);
    void onCatalogChanged();
    void onIngredientEdited(int index, quint32 flags);
    void onIngredientUserMetaChanged(const QString &ingredientId);
    void invalidateProxies();
    void onFiltersChanged();
    int catalogIndexOf(const QTableView *view, const QModelIndex &proxyIndex) const;
    QTableView *currentView() const;
    IngredientFilterProxy *currentProxy() const;
    bool inStock(int index) const;
    /** True when the stock of catalog row `index` is still the untouched showcase stock of a first start. */
    bool hasExampleStockOnly(int index) const;
    void toast(const QString &text, int type);

    CatalogWorkbench *m_workbench = nullptr;
    std::unique_ptr<CatalogTabPrompts> m_prompts;
    QLineEdit *m_searchEdit = nullptr;
    QAction *m_searchIconAction = nullptr;
    QToolButton *m_infoButton = nullptr;
    QComboBox *m_categoryCombo = nullptr;
    QComboBox *m_secondaryCombo = nullptr;
    IngredientTagFilterButton *m_tagButton = nullptr;
    QComboBox *m_viewCombo = nullptr;
    QCheckBox *m_compactCheck = nullptr;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QTabWidget *m_typeTabs = nullptr;
    QTableView *m_views[3] = {nullptr, nullptr, nullptr};
    IngredientFilterProxy *m_proxies[3] = {nullptr, nullptr, nullptr};
    QLabel *m_countLabels[3] = {nullptr, nullptr, nullptr};
    QLabel *m_emptyLabel = nullptr;
    IngredientTableModel *m_model = nullptr;
    IngredientInfoPanel *m_infoPanel = nullptr;
    DebounceTimer *m_searchDebounce = nullptr;
    QString m_searchText;
    QColor m_iconColour;
    bool m_compact = false;
};
