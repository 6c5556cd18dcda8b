/*
 * Shows a recipe family's versions newest first, with the differences of the picked one in two
 * tables beside the list, and records what the user wants done next. The dialog works on its own
 * copy of the family and changes no recipe. List rows carry positions in the family's version
 * list, and the details, buttons and actions go by those positions rather than by row number. A
 * new selection refills the tables and re-enables the buttons together. Inspecting emits a signal
 * and leaves the dialog open; comparing, restoring and creating set a request flag and accept the
 * dialog.
 */
#include "ui/recipes/navigation/RecipeVersionHistoryDialog.h"

#include "analysis/metrics/GoalProfile.h"
#include "core/DisplayDate.h"
#include "catalog/IngredientNameLocalizer.h"
#include "compare/RecipeVersionDiff.h"
#include "core/Vocabulary.h"
#include "core/DisplayNumber.h"
#include "ui/PlainMessageBox.h"
#include "ui/PlainToolTip.h"
#include "ui/common/keyboard/EnterOnButton.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// Absorbs floating-point noise between amounts: 250.0 and 250.0000000001 g/kg differ by 1e-10 and
// count as the same, while 250.0 and 250.1 do not.
constexpr double kSameAmount_gPerKg = 1e-9;

// A read-only table that starts without rows. Its headers come later from `retranslateUi`, so
// `columns` has to match the label list there and the cells handed to `appendRow`. The last column
// takes whatever width is left.
QTableWidget *makeTable(QWidget *parent, const QString &objectName, int columns)
{
    auto *table = new QTableWidget(0, columns, parent);
    table->setObjectName(objectName);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->setVisible(false);
    return table;
}

/** A muted line in the middle of an empty table, so an empty pane says why it is empty. */
QLabel *addEmptyHint(QTableWidget *table, const QString &objectName)
{
    // A child of the viewport rather than of the table, so the hint lies over the cell area below
    // the header. The viewport's layout keeps it centred when the table is resized, and the
    // table's destruction takes it along. `refreshDetails` decides when it is visible.
    auto *hint = new QLabel(table->viewport());
    hint->setObjectName(objectName);
    hint->setProperty("role", QStringLiteral("muted"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    auto *layout = new QVBoxLayout(table->viewport());
    layout->addWidget(hint);
    return hint;
}

// Adds one row at the bottom. Columns from `firstNumericColumn` on are right-aligned: with 2, the
// three gram columns of the ingredient table line up behind the change and the name; -1 leaves the
// whole row as text.
void appendRow(QTableWidget *table, const QStringList &cells, int firstNumericColumn)
{
    const int row = table->rowCount();
    table->insertRow(row);
    for (int column = 0; column < cells.size(); ++column) {
        auto *item = new QTableWidgetItem(cells.at(column));
        // Long names and notes are cut at the column edge; the tooltip keeps the whole text.
        item->setToolTip(plainToolTip(cells.at(column)));
        if (firstNumericColumn >= 0 && column >= firstNumericColumn)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The table owns the item from here on.
        table->setItem(row, column, item);
    }
}

// One format for the gram cells, so that old, new and delta read alike.
QString gramsText(double gramsPerKg)
{
    return displayNumber(gramsPerKg, 1);
}

/** Who a line is for the unchanged rows: its id, or its name without one; case is ignored. */
QString ingredientIdentity(const QString &id, const QString &name)
{
    // " ABC " becomes "abc"; with a blank id, the name " Corn " becomes "corn". Changed and
    // unchanged rows must both get their key here, or an ingredient already listed as changed
    // could appear a second time as unchanged.
    const QString trimmedId = id.trimmed();
    return (trimmedId.isEmpty() ? name.trimmed() : trimmedId).toLower();
}

} // namespace

// Builds the widgets without texts and without a family; the versions arrive with `setFamily`.
// `retranslateUi` has to stay after the creation of all widgets, since it writes to them and runs
// `refreshDetails`, which uses the list, both tables and their hints.
RecipeVersionHistoryDialog::RecipeVersionHistoryDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("recipeVersionHistoryDialog"));
    setModal(true);
    resize(860, 560);

    auto *layout = new QVBoxLayout(this);
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("versionHistoryTitle"));
    m_titleLabel->setProperty("role", QStringLiteral("section-title"));
    m_titleLabel->setWordWrap(true);
    // The title contains the family name; plain text keeps a name with angle brackets from being
    // read as markup.
    m_titleLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_titleLabel);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    splitter->setObjectName(QStringLiteral("versionHistorySplitter"));
    // Neither the list nor the details can be dragged down to nothing.
    splitter->setChildrenCollapsible(false);
    splitter->setHandleWidth(10);
    m_versionList = new QListWidget(splitter);
    m_versionList->setObjectName(QStringLiteral("versionHistoryList"));
    m_versionList->setMinimumWidth(220);
    // Rows carry a date; wrapping keeps it readable at the list's minimum width.
    m_versionList->setWordWrap(true);
    m_versionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_versionList->setTextElideMode(Qt::ElideNone);

    auto *right = new QWidget(splitter);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    m_detailsLabel = new QLabel(right);
    m_detailsLabel->setObjectName(QStringLiteral("versionHistoryDetails"));
    m_detailsLabel->setWordWrap(true);
    // Version notes are free text and must appear as typed, not be interpreted as rich text.
    m_detailsLabel->setTextFormat(Qt::PlainText);
    m_detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rightLayout->addWidget(m_detailsLabel);
    m_showUnchanged = new QCheckBox(right);
    m_showUnchanged->setObjectName(QStringLiteral("versionHistoryShowUnchanged"));
    rightLayout->addWidget(m_showUnchanged);
    m_ingredientCaption = new QLabel(right);
    m_ingredientCaption->setProperty("role", QStringLiteral("section-title"));
    rightLayout->addWidget(m_ingredientCaption);
    m_ingredientTable = makeTable(right, QStringLiteral("versionHistoryIngredientTable"), 5);
    m_ingredientTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_ingredientTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // The first four columns fit their contents; the fifth, the delta, stretches because
    // `makeTable` set the last section to do so.
    for (int column = 0; column < 4; ++column)
        m_ingredientTable->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_ingredientEmptyHint = addEmptyHint(m_ingredientTable, QStringLiteral("versionHistoryIngredientEmptyHint"));
    rightLayout->addWidget(m_ingredientTable, 1);
    m_fieldCaption = new QLabel(right);
    m_fieldCaption->setProperty("role", QStringLiteral("section-title"));
    rightLayout->addWidget(m_fieldCaption);
    m_fieldTable = makeTable(right, QStringLiteral("versionHistoryFieldTable"), 3);
    m_fieldTable->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_fieldTable->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_fieldEmptyHint = addEmptyHint(m_fieldTable, QStringLiteral("versionHistoryFieldEmptyHint"));
    rightLayout->addWidget(m_fieldTable, 1);

    splitter->addWidget(m_versionList);
    splitter->addWidget(right);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    // Wide enough at the start for a whole row with its date on the first lines.
    splitter->setSizes({345, 485});
    layout->addWidget(splitter, 1);

    auto *buttons = new QHBoxLayout;
    m_inspectButton = new QPushButton(this);
    m_inspectButton->setObjectName(QStringLiteral("versionHistoryInspectButton"));
    m_compareCurrentButton = new QPushButton(this);
    m_compareCurrentButton->setObjectName(QStringLiteral("versionHistoryCompareCurrentButton"));
    m_compareTwoButton = new QPushButton(this);
    m_compareTwoButton->setObjectName(QStringLiteral("versionHistoryCompareTwoButton"));
    m_restoreButton = new QPushButton(this);
    m_restoreButton->setObjectName(QStringLiteral("versionHistoryRestoreButton"));
    m_restoreButton->setProperty("role", QStringLiteral("primary"));
    m_createVersionButton = new QPushButton(this);
    m_createVersionButton->setObjectName(QStringLiteral("versionHistoryCreateVersionButton"));
    m_closeButton = new QPushButton(this);
    m_closeButton->setObjectName(QStringLiteral("versionHistoryCloseButton"));
    // Enter in the list must not fire an action the user did not pick.
    for (QPushButton *button : {m_inspectButton, m_compareCurrentButton, m_compareTwoButton, m_restoreButton,
                                m_createVersionButton, m_closeButton})
        button->setAutoDefault(false);
    buttons->addWidget(m_inspectButton);
    buttons->addWidget(m_compareCurrentButton);
    buttons->addWidget(m_compareTwoButton);
    buttons->addStretch(1);
    buttons->addWidget(m_createVersionButton);
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(m_closeButton);
    layout->addLayout(buttons);

    // Both calls are needed: the details and the enabled buttons each depend on the selected
    // version. `rebuildVersionList` blocks this signal, so after a rebuild the two have to be
    // called directly.
    connect(m_versionList, &QListWidget::currentRowChanged, this, [this] {
        refreshDetails();
        updateButtons();
    });
    connect(m_showUnchanged, &QCheckBox::toggled, this, [this] { refreshDetails(); });
    connect(m_inspectButton, &QPushButton::clicked, this, &RecipeVersionHistoryDialog::onInspect);
    connect(m_compareCurrentButton, &QPushButton::clicked, this, &RecipeVersionHistoryDialog::onCompareToCurrent);
    connect(m_compareTwoButton, &QPushButton::clicked, this, &RecipeVersionHistoryDialog::onCompareTwo);
    connect(m_restoreButton, &QPushButton::clicked, this, &RecipeVersionHistoryDialog::onRestore);
    connect(m_createVersionButton, &QPushButton::clicked, this, &RecipeVersionHistoryDialog::onCreateVersion);
    // Closing rejects the dialog and sets no request flag.
    connect(m_closeButton, &QPushButton::clicked, this, &QDialog::reject);

    retranslateUi();
    updateButtons();
}

void RecipeVersionHistoryDialog::keyPressEvent(QKeyEvent *event)
{
    // No button is a default (Enter in the list must not fire one), so a button that ignores
    // Enter sends it here: Enter presses the focused button, as Space does.
    if (pressFocusedButtonOnEnter(this, event))
        return;
    // Other keys keep the usual dialog behaviour, such as Escape closing it.
    QDialog::keyPressEvent(event);
}

// Loads a family and starts over. An `initialVersionIndex` that is not in the family selects the
// newest version instead; an empty family leaves nothing selected.
void RecipeVersionHistoryDialog::setFamily(const RecipeFamily &family, int initialVersionIndex)
{
    m_family = family;
    m_hasFamily = true;
    // The ids and the active flag are put in order on the dialog's copy, so the caller's family
    // stays as it was. This comes before the list is built because the rows ask
    // `currentVersionIndex` which version to call current.
    m_family.ensureValidIds();
    m_family.normalizeActiveVersion();
    m_inspectedIndex = initialVersionIndex;
    // Requests from an earlier use must not survive into this family, or the dialog would report
    // an action nobody chose here.
    m_restoreRequested = false;
    m_createVersionRequested = false;
    m_compareToCurrentRequested = false;
    m_compareTwoRequested = false;
    m_titleLabel->setText(tr("Version History — %1").arg(m_family.familyName));
    // The rebuild refreshes the details itself but not the buttons, hence the call after it.
    rebuildVersionList(m_inspectedIndex);
    updateButtons();
}

// One of three conditions for the restore button; `updateButtons` also wants a selection that is
// not the current version.
void RecipeVersionHistoryDialog::setRestoreAllowed(bool allowed)
{
    m_restoreAllowed = allowed;
    updateButtons();
}

void RecipeVersionHistoryDialog::setNameLanguage(const DisplayLanguage &language)
{
    m_nameLanguage = language;
    // Names are resolved when the ingredient rows are filled, so a new language takes effect only
    // by refilling them.
    refreshDetails();
}

QString RecipeVersionHistoryDialog::lineName(const QString &ingredientId, const QString &name) const
{
    // As the recipe table names the line: the History table showed a built-in ingredient in English
    // beside a German recipe table.
    return IngredientNameLocalizer::displayNameForMode(ingredientId.trimmed(), name, IngredientNameMode::Automatic,
                                                       m_nameLanguage);
}

// The position in `m_family.versions`, or -1 without a selection. It differs from the row: with
// versions numbered 1, 2, 3 in the family's order, row 0 shows v3 and returns 2.
int RecipeVersionHistoryDialog::selectedVersionIndex() const
{
    const QListWidgetItem *item = m_versionList->currentItem();
    return item ? item->data(Qt::UserRole).toInt() : -1;
}

int RecipeVersionHistoryDialog::currentVersionIndex() const
{
    return m_family.activeFlagIndex();
}

// The version with the highest number below that of `index`, or -1 when there is none. It goes by
// version number, not by position: for numbers 1, 2, 5, 3 and index 2 (v5), the candidate moves
// from v1 to v2 to v3, and the result is index 3. Versions with the same number as `index` are
// passed over.
int RecipeVersionHistoryDialog::previousVersionIndex(int index) const
{
    if (!isVersionIndex(index))
        return -1;
    const int number = m_family.versions.at(index).versionNumber;
    int previous = -1;
    for (int i = 0; i < m_family.versions.size(); ++i) {
        const int candidate = m_family.versions.at(i).versionNumber;
        if (i != index && candidate < number
            && (previous < 0 || candidate > m_family.versions.at(previous).versionNumber))
            previous = i;
    }
    return previous;
}

// The check to make before `m_family.versions.at()`, which needs an index in range; it also turns
// down the -1 that stands for no version.
bool RecipeVersionHistoryDialog::isVersionIndex(int index) const
{
    return index >= 0 && index < m_family.versions.size();
}

// Qt sends this event when a translator is installed or removed, so an open dialog changes
// language without being rebuilt.
void RecipeVersionHistoryDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RecipeVersionHistoryDialog::retranslateUi()
{
    setWindowTitle(tr("Version History"));
    // The constructor calls this before any family is set, and the title stays empty until then.
    if (m_hasFamily)
        m_titleLabel->setText(tr("Version History — %1").arg(m_family.familyName));
    m_showUnchanged->setText(tr("Show unchanged ingredients"));
    m_ingredientCaption->setText(tr("Ingredient changes"));
    m_fieldCaption->setText(tr("Recipe-level changes"));
    // The order of these labels is the order of the cells that `refreshDetails` passes to
    // `appendRow`; change both together.
    m_ingredientTable->setHorizontalHeaderLabels({tr("Change"), tr("Ingredient"), tr("Old g"), tr("New g"), tr("Delta")});
    m_fieldTable->setHorizontalHeaderLabels({tr("Field"), tr("Old"), tr("New")});
    m_inspectButton->setText(tr("Inspect"));
    m_compareCurrentButton->setText(tr("Compare to Current"));
    m_compareTwoButton->setText(tr("Compare Two…"));
    m_restoreButton->setText(tr("Restore Version"));
    m_createVersionButton->setText(tr("Create New Version"));
    // Named for what it lists: unnamed, a reader took the name of the recipes tab's list.
    m_versionList->setAccessibleName(tr("Versions"));
    m_createVersionButton->setToolTip(tr("An editable copy of the current version becomes the new current version; "
                                         "the current one stays as it is."));
    m_closeButton->setText(tr("Close"));
    // The rows and details carry translated words too; keep the user's selection.
    for (int row = 0; row < m_versionList->count(); ++row) {
        QListWidgetItem *item = m_versionList->item(row);
        // Rewrites the rows in place from the stored index. Rebuilding the list would need the
        // selection to be carried over.
        item->setText(versionRowText(item->data(Qt::UserRole).toInt()));
    }
    refreshDetails();
}

QString RecipeVersionHistoryDialog::versionRowText(int index) const
{
    if (!isVersionIndex(index))
        return QString();
    const RecipeVersion &version = m_family.versions.at(index);
    QString text = tr("v%1 — %2 — %3")
                       .arg(version.versionNumber)
                       .arg(index == currentVersionIndex() ? tr("Current") : tr("Historical"),
                            version.isLocked ? tr("Production") : tr("Draft"));
    // A version without a valid creation date gets a row without the date part.
    if (version.createdAt.isValid())
        text += QStringLiteral(" — ") + displayDateTime(version.createdAt);
    return text;
}

void RecipeVersionHistoryDialog::rebuildVersionList(int preferredIndex)
{
    // Clearing and selecting would otherwise emit `currentRowChanged` and refresh the details in
    // the middle of the rebuild. The one refresh at the end replaces those signals.
    const QSignalBlocker blocker(m_versionList);
    m_versionList->clear();

    // Sorts positions instead of versions, so the family keeps its own order. Numbers 1, 3, 2 at
    // positions 0, 1, 2 give the rows 1, 2, 0.
    QList<int> order;
    order.reserve(m_family.versions.size());
    for (int i = 0; i < m_family.versions.size(); ++i)
        order.append(i);
    // Newest first; equal numbers keep their list order so the display is stable.
    std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
        return m_family.versions.at(a).versionNumber > m_family.versions.at(b).versionNumber;
    });

    // The newest version is the fallback; the loop overrides it when `preferredIndex` turns up. An
    // empty list selects nothing.
    int rowToSelect = order.isEmpty() ? -1 : 0;
    for (int row = 0; row < order.size(); ++row) {
        const int index = order.at(row);
        auto *item = new QListWidgetItem(versionRowText(index), m_versionList);
        item->setData(Qt::UserRole, index);
        if (index == preferredIndex)
            rowToSelect = row;
    }
    m_versionList->setCurrentRow(rowToSelect);
    refreshDetails();
}

// Refills both tables and the text above them from the selection, the family and the checkbox. It
// starts from empty tables and hidden hints, so it can be called at any time and an early return
// leaves no rows of an earlier selection behind.
void RecipeVersionHistoryDialog::refreshDetails()
{
    m_ingredientTable->setRowCount(0);
    m_fieldTable->setRowCount(0);
    m_ingredientEmptyHint->hide();
    m_fieldEmptyHint->hide();

    const int selected = selectedVersionIndex();
    const int current = currentVersionIndex();
    if (!isVersionIndex(selected) || !isVersionIndex(current)) {
        m_detailsLabel->setText(tr("No version selected."));
        return;
    }
    // Old is the selected version and New the current one. The current version against itself would
    // always read "no changes", also for a draft full of edits: it is held against the version before it.
    const int baseIndex = selected == current ? previousVersionIndex(current) : selected;
    const RecipeVersion &shown = m_family.versions.at(selected);
    const RecipeVersion &now = m_family.versions.at(current);

    QStringList details;
    details << tr("v%1 • %2 • %3")
                   .arg(shown.versionNumber)
                   .arg(selected == current ? tr("Current") : tr("Historical"),
                        shown.isLocked ? tr("Locked") : tr("Unlocked"));
    if (!shown.versionNote.trimmed().isEmpty())
        details << versionNoteText(shown.versionNote.trimmed());
    if (!shown.notes.trimmed().isEmpty())
        details << shown.notes.trimmed();
    details << GoalProfile::title() + QStringLiteral(": ") + GoalProfile::displayLabel(shown.goalProfileId);
    if (selected != current)
        details << GoalProfile::historicalNote();

    // Happens only with the current version selected and no lower number in the family: a
    // historical selection is its own base and was checked above.
    if (!isVersionIndex(baseIndex)) {
        m_ingredientEmptyHint->setText(
            tr("v%1 is the first version: there is no earlier version to compare it with.").arg(shown.versionNumber));
        m_fieldEmptyHint->setText(m_ingredientEmptyHint->text());
        m_ingredientEmptyHint->show();
        m_fieldEmptyHint->show();
        m_detailsLabel->setText(details.join(QLatin1Char('\n')));
        return;
    }
    const RecipeVersion &base = m_family.versions.at(baseIndex);
    if (selected == current)
        details << tr("Changes since v%1").arg(base.versionNumber);
    m_ingredientEmptyHint->setText(tr("No ingredient changes."));
    m_fieldEmptyHint->setText(tr("No recipe-level changes."));

    // The order of the arguments fixes the columns: `base` fills the old side and `now` the new
    // one. With v3 current, selecting v1 shows the way from v1 to v3, and selecting v3 shows the
    // way from v2, if that is the next lower number.
    const RecipeVersionDiff diff = RecipeVersionDiff::compare(base, now);
    // Ingredients that already have a row; the unchanged rows below skip them.
    QSet<QString> listed;
    for (const RecipeVersionDiff::IngredientChange &change : diff.ingredientChanges) {
        appendRow(m_ingredientTable,
                  {RecipeVersionDiff::changeKindLabel(change.kind), lineName(change.ingredientId, change.displayName),
                   gramsText(change.oldGramsPerKg), gramsText(change.newGramsPerKg), gramsText(change.deltaGramsPerKg)},
                  2);
        listed.insert(ingredientIdentity(change.ingredientId, change.displayName));
    }

    if (m_showUnchanged->isChecked()) {
        for (const RecipeLine &line : base.items) {
            const QString identity = ingredientIdentity(line.ingredientId, line.name);
            if (listed.contains(identity))
                continue;
            // A base line counts as unchanged only when the current version has a line with the
            // same identity and the same amount within the tolerance. Without such a line it gets
            // no row here.
            const auto match = std::find_if(now.items.cbegin(), now.items.cend(), [&](const RecipeLine &candidate) {
                return ingredientIdentity(candidate.ingredientId, candidate.name) == identity
                    && std::abs(candidate.gramsPerKg - line.gramsPerKg) <= kSameAmount_gPerKg;
            });
            if (match == now.items.cend())
                continue;
            // An ingredient that stands on several lines gets at most one unchanged row.
            listed.insert(identity);
            // The delta is written as a plain zero, since the real difference may be a tiny
            // remainder within the tolerance.
            appendRow(m_ingredientTable,
                      {RecipeVersionDiff::changeKindLabel(IngredientChangeKind::Unchanged),
                       lineName(line.ingredientId, line.name), gramsText(line.gramsPerKg),
                       gramsText(match->gramsPerKg), gramsText(0.0)},
                      2);
        }
    }

    for (const RecipeVersionDiff::FieldChange &field : diff.fieldChanges)
        appendRow(m_fieldTable, {field.label, field.oldValue, field.newValue}, -1);

    // Decided by the rows actually added, after both tables are filled.
    m_ingredientEmptyHint->setVisible(m_ingredientTable->rowCount() == 0);
    m_fieldEmptyHint->setVisible(m_fieldTable->rowCount() == 0);
    if (m_ingredientTable->rowCount() == 0 && m_fieldTable->rowCount() == 0)
        details << tr("No differences");
    m_detailsLabel->setText(details.join(QLatin1Char('\n')));
}

// Must run after any change to the selection, the family or the restore permission. With v3
// current in a family of three, selecting v2 enables inspecting, both comparisons and, if allowed,
// restoring; selecting v3 turns off restoring and comparing to current, and turns on creating.
void RecipeVersionHistoryDialog::updateButtons()
{
    const int selected = selectedVersionIndex();
    const int current = currentVersionIndex();
    const bool hasSelection = selected >= 0;
    m_inspectButton->setEnabled(hasSelection);
    m_compareCurrentButton->setEnabled(hasSelection && selected != current);
    m_compareTwoButton->setEnabled(hasSelection && m_family.versions.size() >= 2);
    m_restoreButton->setEnabled(hasSelection && selected != current && m_restoreAllowed);
    // An older version is carried on by Restore; this is the same step for the current one.
    m_createVersionButton->setEnabled(isVersionIndex(current) && (!hasSelection || selected == current));
}

// The one action that keeps the dialog open, so the user can go through several versions in turn.
void RecipeVersionHistoryDialog::onInspect()
{
    const int selected = selectedVersionIndex();
    if (selected < 0)
        return;
    m_inspectedIndex = selected;
    emit inspectionChanged(selected);
    updateButtons();
}

void RecipeVersionHistoryDialog::onCompareToCurrent()
{
    // Takes no index of its own: the list keeps its selection, and the button is enabled only when
    // that is not the current version.
    m_compareToCurrentRequested = true;
    accept();
}

// Pairs the selected version with the current one. When the current one is selected itself, the
// partner is the first other version in the family: with three versions and the last one current
// and selected, that is position 0.
void RecipeVersionHistoryDialog::onCompareTwo()
{
    const int selected = selectedVersionIndex();
    if (selected < 0)
        return;
    int partner = currentVersionIndex();
    if (selected == partner) {
        // By position in the family's list, not by the newest-first display order.
        partner = -1;
        for (int i = 0; i < m_family.versions.size(); ++i) {
            if (i != selected) {
                partner = i;
                break;
            }
        }
    }
    // With no second version there is nothing to compare, and the dialog stays open.
    if (!isVersionIndex(partner))
        return;
    // Both indexes are stored before `accept()`, which ends the dialog's run. They are positions
    // in the version list, not version numbers.
    m_compareIndexA = selected;
    m_compareIndexB = partner;
    m_compareTwoRequested = true;
    accept();
}

void RecipeVersionHistoryDialog::onRestore()
{
    const int selected = selectedVersionIndex();
    if (!isVersionIndex(selected))
        return;
    // No is the default button, so a stray Enter does not confirm. Any answer but Yes returns to
    // the dialog with nothing requested.
    const QMessageBox::StandardButton answer = PlainMessageBox::question(
        this, tr("Restore Version"),
        tr("Restore v%1 as a new current version?\n\nA new version will be created. Existing history is preserved.")
            .arg(m_family.versions.at(selected).versionNumber),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer != QMessageBox::Yes)
        return;
    m_restoreRequested = true;
    accept();
}

// Concerns the current version, not the selected one, so it checks that index. It asks no question
// and only records the request.
void RecipeVersionHistoryDialog::onCreateVersion()
{
    if (!isVersionIndex(currentVersionIndex()))
        return;
    m_createVersionRequested = true;
    accept();
}
