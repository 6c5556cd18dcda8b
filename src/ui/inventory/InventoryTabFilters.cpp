// The inventory table's search and category filters: which rows show is the
// workbench's answer, this file keeps the filter widgets in step.

#include "ui/inventory/InventoryTab.h"

#include "ui/catalog/CategoryFilterCombos.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "ui/common/UiEmptyStateWidget.h"
#include "workbench/inventory/InventoryWorkbench.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QTableWidget>

// Hands the filters to the workbench and applies its answer to the table. The categories come from
// the members, not the combos, so a handler must update those before calling this.
void InventoryTab::applyFilters()
{
    InventoryRowFilter filter;
    filter.needle = m_search->text().trimmed().toLower();
    filter.criteria.category = m_primaryCategoryFilter;
    filter.criteria.secondaryCategory = m_secondaryCategoryFilter;
    filter.criteria.tags = m_tagButton->selectedTags();
    filter.criteria.tagMatchMode = m_tagButton->matchMode();
    const InventoryFilterResult result = m_workbench->filterRows(filter);
    // The answer is indexed by table row, and a row beyond its end is hidden: with 3 answers for 5
    // rows, rows 3 and 4 do not show.
    for (int row = 0; row < m_table->rowCount(); ++row)
        m_table->setRowHidden(row, !(row < result.shown.size() && result.shown[row]));
    // A selected row the search hid can no longer be removed: the button follows what shows.
    updateRemoveButtonState();
    const InventoryEmptyState &state = result.emptyState;
    if (state.kind == InventoryEmptyState::Kind::Hidden) {
        m_emptyState->clear();
        return;
    }
    UiEmptyStateContent content;
    content.title = state.title;
    content.description = state.description;
    content.primaryText = state.primaryAction;
    // An action without a text gets no button.
    content.primaryVisible = !state.primaryAction.isEmpty();
    content.primaryEnabled = content.primaryVisible;
    content.secondaryText = state.secondaryAction;
    content.secondaryVisible = !state.secondaryAction.isEmpty();
    m_emptyState->setContent(content);
}

// Refills the combo and keeps the chosen category if it is still listed. The member is read back
// from the combo, so both agree even when it is not. The rows are not filtered again here.
void InventoryTab::reloadPrimaryCategories()
{
    const QSignalBlocker blocker(m_primaryCombo);
    const QString kept = m_primaryCategoryFilter;
    populatePrimaryCategoryCombo(m_primaryCombo, InventoryTab::tr("All Categories"));
    const int index = m_primaryCombo->findData(kept);
    if (index >= 0)
        m_primaryCombo->setCurrentIndex(index);
    m_primaryCategoryFilter = m_primaryCombo->currentData().toString().trimmed();
}

void InventoryTab::onPrimaryCategoryChanged()
{
    QString key = m_primaryCombo->currentData().toString();
    {
        // Blocked, so the refill cannot start a filter run while m_primaryCategoryFilter still
        // holds the previous category.
        const QSignalBlocker blocker(m_secondaryCombo);
        populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), key, true);
    }
    m_secondaryCategoryFilter = m_secondaryCombo->currentData().toString();
    {
        const QSignalBlocker blocker(m_primaryCombo);
        int index = m_primaryCombo->findData(key.trimmed());
        // A key the combo does not list falls back to its first entry, and key is then read again
        // to match.
        if (index < 0)
            index = 0;
        if (m_primaryCombo->currentIndex() != index)
            m_primaryCombo->setCurrentIndex(index);
        key = m_primaryCombo->currentData().toString().trimmed();
    }
    m_primaryCategoryFilter = key;
    applyFilters();
}

void InventoryTab::clearFilters()
{
    {
        // Blocked, so no reset filters the table while the other fields still hold old values.
        const QSignalBlocker a(m_search);
        const QSignalBlocker b(m_primaryCombo);
        const QSignalBlocker c(m_secondaryCombo);
        m_search->clear();
        m_primaryCombo->setCurrentIndex(0);
        populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Types"), QString(), true);
    }
    // No handler ran for the blocked changes, so the members are brought in step by hand before
    // applyFilters reads them.
    m_primaryCategoryFilter = m_primaryCombo->currentData().toString().trimmed();
    m_secondaryCategoryFilter = m_secondaryCombo->currentData().toString();
    m_tagButton->setSelectedTags({});
    applyFilters();
}
