/*
 * Builds a column of filter controls and turns their current values into one criteria object that
 * owners can read. A user's change runs through `announceChange`, which first copies all the
 * controls into `m_criteria` and then emits. State set from code takes the other path: signals are
 * blocked while the controls change, and `syncCriteria` is called by hand at the end. The
 * secondary list depends on the primary choice, so the primary is set first wherever both change.
 * Widths form a second chain: `fitFirstItem` gives each combo a minimum, the row helpers add those
 * minimums up, and `arrangeRows` compares the sum with the width at hand.
 */
#include "IngredientPickerFilterBar.h"

#include "ui/catalog/CategoryFilterCombos.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/PlainToolTip.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QBoxLayout>
#include <QLineEdit>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Goes through the class's `tr` because a free function has no translation context of its own.
// Both the constructor and `retranslate` call it, so the text is looked up anew each time.
QString allCategoriesLabel()
{
    return IngredientPickerFilterBar::tr("All Categories");
}

void setupCombo(FullTextComboBox *combo, const QString &accessibleName, const QString &toolTip)
{
    combo->setAccessibleName(accessibleName);
    combo->setToolTip(plainToolTip(toolTip));
    combo->setMinimumHeight(30);
    // No size hint from the longest item: a long category name must not widen the pane. The combo
    // fills its share of the row and `fitFirstItem` sets the width below which it does not go.
    combo->setSizedByContentsLength(true);
    combo->setMinimumContentsLength(0);
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

/**
 * The combo never gets narrower than its first item ("All …") needs, so the
 * unfiltered state always reads whole; longer items may clip, and the tool
 * tip holds them in full.
 */
void fitFirstItem(QComboBox *combo)
{
    // Without a first item there is nothing to measure, and the minimum width stays as it was.
    if (combo->count() == 0)
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    const QFontMetrics metrics = combo->fontMetrics();
    const QSize text(metrics.horizontalAdvance(combo->itemText(0)), metrics.height());
    // The style adds its frame, padding and arrow to the bare text size. The result is an explicit
    // minimum width, which the row layouts use in place of the combo's own hint, so the row
    // helpers below see it too.
    combo->setMinimumWidth(combo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, text, combo).width());
}

/** The width the row's controls need beside each other, each at its least. */
int rowSideBySideWidth(const QBoxLayout *row)
{
    // With spacing 6 and two controls of at least 100 and 120 pixels this gives 6 + 100 + 120 =
    // 226. The `max` keeps an empty row at 0 instead of a negative spacing.
    int width = row->spacing() * std::max(0, row->count() - 1);
    for (int i = 0; i < row->count(); ++i)
        width += row->itemAt(i)->minimumSize().width();
    return width;
}

/** The width the row's widest control needs on its own line. */
int rowStackedWidth(const QBoxLayout *row)
{
    // The same two controls of 100 and 120 pixels give 120 here. Neither helper looks at the row's
    // direction, so both answers are the same whether the row is stacked or not.
    int width = 0;
    for (int i = 0; i < row->count(); ++i)
        width = std::max(width, row->itemAt(i)->minimumSize().width());
    return width;
}

// Selects the item that carries `data`, or the first item when none does.
void selectData(QComboBox *combo, const QString &data)
{
    // Unblocked, a change of the primary combo would run its handler, which refills the secondary
    // combo and announces a change in the middle of setting a state.
    const QSignalBlocker blocker(combo);
    const int index = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

IngredientPickerFilterBar::IngredientPickerFilterBar(QWidget *parent)
    : QWidget(parent)
{
    m_criteria.tagMatchMode = TagMatchMode::Any;

    m_searchEdit = new QLineEdit(this);
    m_searchEdit->setClearButtonEnabled(true);
    m_searchEdit->setFixedHeight(30);
    m_searchEdit->setAccessibleName(tr("Search ingredients"));
    m_searchEdit->setToolTip(tr("Search ingredients by name or keyword"));

    auto *primary = new FullTextComboBox(this);
    m_primaryCombo = primary;
    setupCombo(primary, tr("Primary category"), tr("Filter ingredients by primary ingredient category"));
    auto *secondary = new FullTextComboBox(this);
    m_secondaryCombo = secondary;
    setupCombo(secondary, tr("Secondary category"), tr("Filter by secondary ingredient class"));
    m_tagButton = new IngredientTagFilterButton(this);
    // Replaces the `Preferred` policy the button gives itself, so that it shares the row evenly
    // with the view combo.
    m_tagButton->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto *view = new FullTextComboBox(this);
    m_viewCombo = view;
    setupCombo(view, tr("Ingredient view"), tr("Filter ingredients by collection or usage"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(m_searchEdit);
    // Both rows are kept as members because `arrangeRows` flips their direction later.
    m_categoriesRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_categoriesRow->setContentsMargins(0, 0, 0, 0);
    m_categoriesRow->setSpacing(6);
    // Equal stretch splits the row in halves: 406 pixels with spacing 6 give 200 to each control,
    // as long as neither minimum is larger.
    m_categoriesRow->addWidget(m_primaryCombo, 1);
    m_categoriesRow->addWidget(m_secondaryCombo, 1);
    layout->addLayout(m_categoriesRow);
    m_viewsRow = new QBoxLayout(QBoxLayout::LeftToRight);
    m_viewsRow->setContentsMargins(0, 0, 0, 0);
    m_viewsRow->setSpacing(6);
    m_viewsRow->addWidget(m_tagButton, 1);
    m_viewsRow->addWidget(m_viewCombo, 1);
    layout->addLayout(m_viewsRow);

    // Everything is filled before the connections below exist, so building the bar announces
    // nothing. The primary combo comes first because the secondary list is built from its current
    // id.
    populatePrimaryCategoryCombo(m_primaryCombo, allCategoriesLabel());
    fitFirstItem(m_primaryCombo);
    refillSecondary(false);
    fillViewCombo();
    // No signal has reached `announceChange` yet, so the criteria are brought in line by hand and
    // are valid before the first change.
    syncCriteria();

    connect(m_searchEdit, &QLineEdit::textChanged, this, &IngredientPickerFilterBar::announceChange);
    connect(m_primaryCombo, &QComboBox::currentIndexChanged, this, [this] {
        // A new primary category always starts at "All Secondary".
        refillSecondary(true);
        // Comes after the refill so that the criteria take the new secondary item and not one from
        // the old list.
        announceChange();
    });
    connect(m_secondaryCombo, &QComboBox::currentIndexChanged, this, &IngredientPickerFilterBar::announceChange);
    connect(m_viewCombo, &QComboBox::currentIndexChanged, this, &IngredientPickerFilterBar::announceChange);
    connect(m_tagButton, &IngredientTagFilterButton::tagsChanged, this, &IngredientPickerFilterBar::announceChange);
}

// Syncs before emitting, so a slot that calls `filterState` or `viewFilter` already reads the new
// values.
void IngredientPickerFilterBar::announceChange()
{
    syncCriteria();
    emit filtersChanged();
}

// Rebuilds the secondary list for the primary combo's current id, so the primary must hold its
// final value by now. The minimum width is fitted again because the refill may bring a first item
// of another width.
void IngredientPickerFilterBar::refillSecondary(bool reset)
{
    if (!m_secondaryCombo)
        return;
    const QString primary = m_primaryCombo ? m_primaryCombo->currentData().toString() : QString();
    populateSecondaryCategoryCombo(m_secondaryCombo, tr("All Secondary"), primary, reset);
    fitFirstItem(m_secondaryCombo);
}

// Rebuilds the view items and keeps the choice by its key, since the labels change with the
// language. The key has to be read before `clear` drops the items; on the first fill there is
// none, and the list starts at "ALL".
void IngredientPickerFilterBar::fillViewCombo()
{
    const QString previous = m_viewCombo->currentData().toString();
    // Clearing and adding items move the current index, and each move would otherwise be announced
    // from a half-filled list.
    const QSignalBlocker blocker(m_viewCombo);
    m_viewCombo->clear();
    m_viewCombo->addItem(IngredientPickerFilterBar::tr("All Ingredients"), QStringLiteral("ALL"));
    m_viewCombo->addItem(IngredientPickerFilterBar::tr("My Ingredients"), QStringLiteral("MY_INGREDIENTS"));
    m_viewCombo->addItem(IngredientPickerFilterBar::tr("Favourites"), QStringLiteral("FAVOURITES"));
    m_viewCombo->addItem(IngredientPickerFilterBar::tr("Recent"), QStringLiteral("RECENT"));
    const int index = m_viewCombo->findData(previous, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    m_viewCombo->setCurrentIndex(index >= 0 ? index : 0);
    fitFirstItem(m_viewCombo);
}

QString IngredientPickerFilterBar::searchText() const
{
    return m_searchEdit ? m_searchEdit->text() : QString();
}

void IngredientPickerFilterBar::setSearchPlaceholderText(const QString &text)
{
    m_searchEdit->setPlaceholderText(text);
}

void IngredientPickerFilterBar::syncCriteria()
{
    m_criteria.category = m_primaryCombo ? m_primaryCombo->currentData().toString() : QString();
    m_criteria.secondaryCategory = m_secondaryCombo ? m_secondaryCombo->currentData().toString() : QString();
    if (m_tagButton) {
        m_criteria.tags = m_tagButton->selectedTags();
        m_criteria.tagMatchMode = m_tagButton->matchMode();
    }
    // The keys are fixed and not translated; `catalogViewFilterFromKey` turns them into the filter
    // value, which is kept both in `m_viewFilter` and in the criteria.
    const QString viewKey = m_viewCombo ? m_viewCombo->currentData().toString() : QStringLiteral("ALL");
    m_viewFilter = int(catalogViewFilterFromKey(viewKey));
    m_criteria.setViewMode(m_viewFilter);
}

// Reads the controls themselves and not `m_criteria`. Null pointers are skipped, and a target
// whose control does not exist keeps its old value, so callers should initialise their variables.
void IngredientPickerFilterBar::readFilterState(QString *search, QString *primaryId, QString *secondaryId,
                                                QString *viewKey, QSet<QString> *tags, int *matchMode) const
{
    if (search)
        *search = searchText();
    if (primaryId && m_primaryCombo)
        *primaryId = m_primaryCombo->currentData().toString();
    if (secondaryId && m_secondaryCombo)
        *secondaryId = m_secondaryCombo->currentData().toString();
    if (viewKey && m_viewCombo)
        *viewKey = m_viewCombo->currentData().toString();
    if (tags && m_tagButton)
        *tags = m_tagButton->selectedTags();
    if (matchMode && m_tagButton)
        *matchMode = m_tagButton->matchMode();
}

void IngredientPickerFilterBar::setFilterState(const QString &search, const QString &primaryId,
                                               const QString &secondaryId, const QString &viewKey,
                                               const QSet<QString> &tags, int matchMode)
{
    {
        const QSignalBlocker blocker(m_searchEdit);
        m_searchEdit->setText(search);
    }
    selectData(m_primaryCombo, primaryId);
    // The blocked primary combo did not run its handler, so the list is refilled here. It must
    // happen before the next line, which can only find an id that belongs to the new primary
    // category.
    refillSecondary(false);
    selectData(m_secondaryCombo, secondaryId);
    {
        const QSignalBlocker blocker(m_tagButton);
        m_tagButton->setSelectedTags(tags);
        m_tagButton->setMatchMode(matchMode);
    }
    selectData(m_viewCombo, viewKey);
    // All the signals above were blocked, so nothing else has updated the criteria.
    syncCriteria();
}

// Replaces the whole state, so tags and a secondary category chosen earlier are dropped. Nothing
// is emitted: a caller that shows results has to refresh them itself.
void IngredientPickerFilterBar::focusIngredients(const QString &search, const QString &primaryId,
                                                 const QString &viewKey)
{
    setFilterState(search, primaryId, QString(), viewKey, {}, TagMatchMode::Any);
}

void IngredientPickerFilterBar::retranslate()
{
    m_searchEdit->setAccessibleName(tr("Search ingredients"));
    m_searchEdit->setToolTip(tr("Search ingredients by name or keyword"));
    QString primary, secondary, view;
    QSet<QString> tags;
    int mode = TagMatchMode::Any;
    // Saved as ids and keys before the lists are rebuilt, because labels in the old language could
    // not be found again afterwards.
    readFilterState(nullptr, &primary, &secondary, &view, &tags, &mode);
    populatePrimaryCategoryCombo(m_primaryCombo, allCategoriesLabel());
    fitFirstItem(m_primaryCombo);
    refillSecondary(false);
    fillViewCombo();
    {
        const QSignalBlocker blocker(m_tagButton);
        m_tagButton->retranslate();
    }
    setFilterState(searchText(), primary, secondary, view, tags, mode);
    // Another language has other "All …" widths.
    arrangeRows(width());
}

// From this width on both rows are side by side. Below it they may differ, since `arrangeRows`
// decides for each row on its own.
int IngredientPickerFilterBar::sideBySideWidth() const
{
    return std::max({m_searchEdit->minimumSizeHint().width(), rowSideBySideWidth(m_categoriesRow),
                     rowSideBySideWidth(m_viewsRow)});
}

// Reports the stacked width even while the rows are side by side. The layout's own minimum would
// be the side-by-side one, and a parent layout that honours it would never make the bar narrow
// enough to stack. The height still comes from the layout in its current direction.
QSize IngredientPickerFilterBar::minimumSizeHint() const
{
    const int width = std::max({m_searchEdit->minimumSizeHint().width(), rowStackedWidth(m_categoriesRow),
                                rowStackedWidth(m_viewsRow)});
    return {width, QWidget::minimumSizeHint().height()};
}

void IngredientPickerFilterBar::arrangeRows(int width)
{
    bool changed = false;
    for (QBoxLayout *row : {m_categoriesRow, m_viewsRow}) {
        // Decided on the width alone: stacking changes only the height, so it cannot flip back.
        const auto direction = width >= rowSideBySideWidth(row) ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom;
        if (row->direction() != direction) {
            row->setDirection(direction);
            changed = true;
        }
    }
    // The height changed: the pane's layout has to ask again.
    if (changed)
        updateGeometry();
}

void IngredientPickerFilterBar::resizeEvent(QResizeEvent *event)
{
    arrangeRows(event->size().width());
    QWidget::resizeEvent(event);
}

void IngredientPickerFilterBar::changeEvent(QEvent *event)
{
    // The pointer is null until the constructor has made the field, so an earlier event only goes
    // to the base class.
    if (event->type() == QEvent::LanguageChange && m_searchEdit)
        retranslate();
    // A new theme brings other paddings and drop-down widths.
    if (event->type() == QEvent::StyleChange && m_viewCombo) {
        for (QComboBox *combo : {m_primaryCombo, m_secondaryCombo, m_viewCombo})
            fitFirstItem(combo);
        // Must follow the loop, because the row widths are sums of the minimums just fitted.
        arrangeRows(width());
    }
    QWidget::changeEvent(event);
}
