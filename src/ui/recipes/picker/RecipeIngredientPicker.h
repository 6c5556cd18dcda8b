#pragma once

#include "catalog/IngredientFilterCriteria.h"
#include "ui/recipes/picker/StockIngredientDialog.h"
#include "workbench/recipes/families/RecipeWorkspace.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class IngredientPickerFilterBar;
class QLabel;
class QTableWidget;
class QTableWidgetItem;
class RecipeWorkbench;

/**
 * The picker's filter bar as one workspace left it: restored when the user comes
 * back to that workspace.
 */
struct PickerFilterState
{
    QString searchText;
    QString primaryCategory;
    QString secondaryCategory;
    QString viewKey = QStringLiteral("ALL");
    QSet<QString> tags;
    int tagMatchMode = 0;
};

/**
 * The Recipes tab's ingredient picker: fills its table with the stocked
 * inventory rows (My Recipes) or the catalog (Recipe Lab) that pass the filter
 * bar and match the query, best match first. It keeps the search texts by
 * content key, the inputs of the last fill (a repeated search with equal inputs
 * keeps the table) and each workspace's filter bar. Reads the rows, the catalog
 * and the language from the workbench. Object name "recipesIngredientPicker".
 */
class RecipeIngredientPicker : public QObject
{
    Q_OBJECT

public:
    /**
     * A picker over `workbench` (not owned, must outlive it); while `deferPrewarm`
     * says so (start-up fills the stores), prewarm requests are dropped.
     */
    RecipeIngredientPicker(const RecipeWorkbench *workbench, std::function<bool()> deferPrewarm, QObject *parent);

    /**
     * The widgets it fills and reads (not owned; the bar and the label may be null).
     * The bar's search field taking focus is what asks for the search texts.
     */
    void setWidgets(IngredientPickerFilterBar *filterBar, QTableWidget *table, QLabel *emptyLabel);
    /**
     * The ways on that an empty My Recipes search offers ("Design in Recipe Lab",
     * "Add to Inventory…"); shown with the empty state while the catalog has
     * what the stock has not. Not owned; may be null.
     */
    void setEmptyActions(QWidget *actions) { m_emptyActions = actions; }
    /**
     * The note that says when the best match of a search does not hold every
     * word of it in its name ("wheat glu" finds Wheat Flour by "wheat" alone),
     * so Enter, which adds the best match, does not surprise. Not owned; may be null.
     */
    void setPartialMatchNote(QLabel *note) { m_partialMatchNote = note; }
    /**
     * The ids of the catalog ingredients the last My Recipes search matched that
     * found no stock, or only a best match that shares a word of it, none of them
     * in stock (or all at 0 g), best match first; empty after a search the stock
     * answered, in Recipe Lab and for an empty query.
     */
    const QStringList &unstockedMatchIds() const { return m_unstockedIds; }
    /** The same matches with the names shown and their catalog units, for the user to pick one to stock. */
    QList<StockChoice> unstockedChoices() const;

    /**
     * Fills the table for `workspace` and `query`; unchanged inputs leave the
     * table as it is. The empty state follows in both cases.
     */
    void filter(RecipeWorkspace workspace, const QString &query);
    /** `filter` for the workspace the workbench shows. */
    void filter(const QString &query);
    /** `filter` again with the filter bar's search text (none without a bar). */
    void searchAgain();
    /**
     * Leaves the table as it is until the tab shows it, which then fills it without a query
     * (`fillPending`); any search before that fills it and ends the wait.
     */
    void fillAtShow() { m_fillPending = true; }
    /** Whether the table waits for the show's fill (`fillAtShow`). */
    bool fillPending() const { return m_fillPending; }
    /**
     * Shows the empty-result text (naming the view) while the table has no rows,
     * and the partial-match note while its best match's name misses a word of the search.
     */
    void updateEmptyState();
    /** Makes the next search rebuild whatever its inputs. */
    void forceRebuild() { ++m_dataGeneration; }
    /** Drops every search text and the last fill's query and counts (language or catalog changed). */
    void dropSearchTexts();
    /** Drops the rows' search texts and the last fill's query and row count (new inventory rows). */
    void dropInventoryTexts();
    /** Drops the catalog's search texts and the last fill's query and catalog count (another catalog). */
    void dropCatalogTexts();
    /**
     * Builds the search texts of the whole catalog and every row, ahead of the first
     * keystroke, in slices of a few milliseconds between which the event loop runs:
     * built in one go over a big catalog and stock it held the window for 50–120 ms
     * just after it showed. `prewarmPending` stays true until the last slice.
     */
    void prewarmSearchTexts();
    /**
     * `prewarmSearchTexts` 250 ms from now, once the search field has had focus (the
     * user turned to it): before that the first search would be the texts' only reader,
     * and a start whose user never searches built them all the same (15 ms of the
     * window's thread, 1.5 MB). Requests while one is pending, or deferred, add nothing.
     */
    void schedulePrewarm();
    /** Whether the search field has had focus, so that prewarm requests build the texts. */
    bool searchTextsWanted() const { return m_searchTextsWanted; }
    /** Whether a prewarm is waiting for its timer or has slices left to build. */
    bool prewarmPending() const { return m_prewarmPending || m_prewarmRunning; }

    /** Keeps the filter bar's state for `workspace`. */
    void saveFilterState(RecipeWorkspace workspace);
    /** Puts `workspace`'s kept state into the filter bar; the next search runs again. */
    void restoreFilterState(RecipeWorkspace workspace);

    /** The filter the last search or restore read from the bar. */
    const IngredientFilterCriteria &criteria() const { return m_criteria; }
    /** The normalised query of the last fill; empty after a restore or a drop. */
    QString lastFillQuery() const { return m_lastFill.query; }
    /** The kept search text of a catalog ingredient's cache key; empty when not built. */
    QString catalogSearchText(const QString &key) const { return m_catalogSearchTexts.value(key); }
    int catalogSearchTextCount() const { return int(m_catalogSearchTexts.size()); }
    int inventorySearchTextCount() const { return int(m_inventorySearchTexts.size()); }

private:
    /** The filter bar's view as a key ("ALL" without a bar). */
    QString viewKey() const;
    /** The catalog indices that pass the filter and match the query, best match first. */
    QList<qsizetype> matchingCatalogIndices(const QString &normalizedQuery, const QString &rawQuery);
    void fillFromCatalog(const QString &normalizedQuery, const QString &rawQuery);
    /** What an empty My Recipes search found in the catalog instead (see `unstockedMatchIds`). */
    void collectUnstockedMatches(const QString &normalizedQuery, const QString &rawQuery);
    void fillFromInventory(const QString &normalizedQuery, const QString &rawQuery);
    /** Shows or hides the partial-match note for the table as it is filled now. */
    void showPartialMatchNote();
    /**
     * The first shown row when its name misses a word of the normalised `query` (the
     * stock answers the search only in part); null when it holds every word, or no row shows.
     */
    const QTableWidgetItem *partialBestMatch(const QString &query) const;
    /** "N catalog ingredient(s) match but are not in stock…" with the first of their names. */
    QString unstockedMatchesSentence() const;

    const RecipeWorkbench *m_workbench = nullptr;
    std::function<bool()> m_deferPrewarm;
    IngredientPickerFilterBar *m_filterBar = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QWidget *m_emptyActions = nullptr;
    QLabel *m_partialMatchNote = nullptr;
    /** The last fill's workspace, for the empty state. */
    RecipeWorkspace m_shownWorkspace = RecipeWorkspace::MyRecipes;
    QStringList m_unstockedIds;
    QStringList m_unstockedNames;
    QStringList m_unstockedUnits;
    /** The last My Recipes fill found no stock at all, whatever the query. */
    bool m_noStock = false;
    bool m_fillPending = false;

    IngredientFilterCriteria m_criteria;
    PickerFilterState m_myRecipesState;
    PickerFilterState m_labState;
    /** The inputs of the last fill. */
    struct LastFill
    {
        int mode = 0;
        QString query;
        QString categoryKey;
        QString secondaryCategory;
        QSet<QString> tags;
        int tagMatchMode = 0;
        QString viewKey;
        int catalogCount = -1;
        int inventoryCount = -1;
        int generation = -1;
    } m_lastFill;
    int m_dataGeneration = 0;
    /** Search texts by content key; kept across searches, dropped when names or rows change. */
    QHash<QString, QString> m_catalogSearchTexts;
    QHash<QString, QString> m_inventorySearchTexts;
    bool m_prewarmPending = false;
    bool m_searchTextsWanted = false;
    /** A sliced prewarm is under way; the cursors say where its next slice starts. */
    bool m_prewarmRunning = false;
    qsizetype m_prewarmCatalogCursor = 0;
    qsizetype m_prewarmRowCursor = 0;

    /** Builds the next slice; queues the one after it, or ends the run when all are built. */
    void prewarmSlice();

protected:
    /** The search field's first focus starts the prewarm at once. */
    bool eventFilter(QObject *watched, QEvent *event) override;
};
