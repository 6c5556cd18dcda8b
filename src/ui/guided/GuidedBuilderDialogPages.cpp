/*
 * Creates the widgets of the builder's steps, sizes the first step's column and wires the
 * suggestion list. Each page function fills the page widget it is given and keeps the controls
 * needed later in members of the dialog. Fixed option lists come from static functions of the
 * workbench, while some combos are left empty here. The column fitting needs those controls laid
 * out and runs once, from the first show event. The suggestion wiring needs the list and buttons
 * of the review page to exist. It passes ticks to the workbench by row number and keeps changes
 * made by the code from returning as user edits.
 */
#include "ui/guided/GuidedBuilderDialog.h"

#include "guided/GuidedDialogRules.h"
#include "guided/GuidedTexts.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyleOptionComboBox>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <algorithm>

// The four pages of the builder, as they are laid out; what they show comes from the workbench.

namespace {

// The layout's constructor installs it on `group`, which then owns it, so a group may be passed
// here only once and must not have a layout yet.
QFormLayout *makeGuidedForm(QGroupBox *group, int margin, int spacing)
{
    auto *form = new QFormLayout(group);
    form->setContentsMargins(margin, margin, margin, margin);
    form->setSpacing(spacing);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

// Sizes a combo by a number of characters instead of its longest entry, so one long text cannot
// widen the column. With 14, a combo asks for about 14 characters of room even if an entry has 40,
// and it asks the same while still empty. Entries that do not fit are what `fitTargetColumn` looks
// for.
void setGuidedComboPolicy(QComboBox *combo, int minimumContents)
{
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(minimumContents);
}

// Returns a browser without a parent; the caller has to put it into a layout, which hands it to
// the page. With link opening off, a click on a link neither navigates nor replaces the shown
// text.
QTextBrowser *makeGuidedBrowser()
{
    auto *browser = new QTextBrowser;
    browser->setReadOnly(true);
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    return browser;
}

// The content widget follows the viewport's width, so forms and grids inside stretch with the page
// and only scroll once they reach their minimum size. It has no parent until the caller adds it to
// a layout.
QScrollArea *makeGuidedScroll()
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The page's fields are the Tab stops: the scroll area itself would show no focus
    // and take no Space, and each field scrolls into view as it takes the focus.
    scroll->setFocusPolicy(Qt::NoFocus);
    return scroll;
}

} // namespace

// Builds the form column on the left and the guidance preview on the right. It only creates and
// fills controls; no signal is connected here, so the initial states set below cannot reach the
// workbench from this function.
void GuidedBuilderDialog::buildPageTarget(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(m_metrics.spacing);
    // The left column scrolls rather than squeezing its form rows on a short screen.
    auto *leftScroll = makeGuidedScroll();
    // The member points to the scroll area, not to the widget inside it, because the scroll area
    // carries the width bounds that `fitTargetColumn` starts from.
    targetColumn = leftScroll;
    targetRow = row;
    // Without a sideways bar, content wider than the column would be cut off with no way to reach
    // it, so the column's width has to suit its entries.
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftScroll->setMinimumWidth(360);
    leftScroll->setMaximumWidth(420);
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(m_metrics.spacing);
    const int margin = m_metrics.margin;

    auto *modeGroup = new QGroupBox(GuidedText::tr("Mode"));
    auto *modeLayout = new QHBoxLayout(modeGroup);
    modeLayout->setContentsMargins(margin, margin, margin, margin);
    freeExperimentRadio = new QRadioButton(GuidedText::tr("Free Experiment"));
    guidedModeRadio = new QRadioButton(GuidedText::tr("Guided Mode"));
    guidedModeRadio->setChecked(true);
    // The button group only keeps the two radios exclusive and is freed with its parent box. It is
    // no widget and places nothing, so each radio is also added to the layout.
    auto *modeButtons = new QButtonGroup(modeGroup);
    modeButtons->setExclusive(true);
    modeButtons->addButton(freeExperimentRadio);
    modeButtons->addButton(guidedModeRadio);
    modeLayout->addWidget(freeExperimentRadio);
    modeLayout->addWidget(guidedModeRadio);
    modeLayout->addStretch(1);
    leftLayout->addWidget(modeGroup);

    recipeGroup = new QGroupBox(GuidedText::tr("Recipe"));
    auto *form = makeGuidedForm(recipeGroup, m_metrics.margin, m_metrics.spacing);
    nameEdit = new QLineEdit;
    nameEdit->setPlaceholderText(GuidedText::tr("Recipe name"));
    form->addRow(GuidedText::tr("Recipe name:"), nameEdit);
    typeCombo = new QComboBox;
    // Type and preservation items carry the option's `value` as item data, whereas style items
    // carry its `id`. Code that finds or reads a selection through the data must use the matching
    // one.
    for (const GuidedBuilderOption &option : GuidedBuilderWorkbench::typeOptions())
        typeCombo->addItem(option.text, option.value);
    form->addRow(GuidedText::tr("Recipe type:"), typeCombo);
    styleCombo = new QComboBox;
    setGuidedComboPolicy(styleCombo, 18);
    for (const GuidedBuilderOption &option : GuidedBuilderWorkbench::styleOptions())
        styleCombo->addItem(option.text, option.id);
    styleLabel = new QLabel(GuidedText::tr("Boilie style:"));
    form->addRow(styleLabel, styleCombo);
    // Left without entries: the purposes depend on the recipe type, as do the primary and
    // secondary strategies further down.
    purposeCombo = new QComboBox;
    setGuidedComboPolicy(purposeCombo, 14);
    form->addRow(GuidedText::tr("Usage purpose:"), purposeCombo);
    preservationCombo = new QComboBox;
    setGuidedComboPolicy(preservationCombo, 14);
    for (const GuidedBuilderOption &option : GuidedBuilderWorkbench::preservationOptions())
        preservationCombo->addItem(option.text, option.value);
    preservationCombo->setToolTip(
        GuidedText::tr("Choose a shelf-preservation target separately from the main bait strategy."));
    preservationLabel = new QLabel(GuidedText::tr("Preservation Profile:"));
    form->addRow(preservationLabel, preservationCombo);
    eggSystemCombo = new QComboBox;
    setGuidedComboPolicy(eggSystemCombo, 14);
    // Kept in a member, like the style and preservation labels, so that a form row's label can be
    // reached together with its field.
    eggSystemLabel = new QLabel(GuidedText::tr("Egg system:"));
    form->addRow(eggSystemLabel, eggSystemCombo);
    leftLayout->addWidget(recipeGroup);

    strategyGroup = new QGroupBox(GuidedText::tr("Strategy"));
    auto *strategyForm = makeGuidedForm(strategyGroup, m_metrics.margin, m_metrics.spacing);
    primaryStrategyCombo = new QComboBox;
    secondaryStrategyCombo = new QComboBox;
    budgetCombo = new QComboBox;
    for (QComboBox *combo : {primaryStrategyCombo, secondaryStrategyCombo, budgetCombo})
        setGuidedComboPolicy(combo, 14);
    strategyForm->addRow(GuidedText::tr("Primary Strategy:"), primaryStrategyCombo);
    strategyForm->addRow(GuidedText::tr("Secondary Strategy:"), secondaryStrategyCombo);
    strategyForm->addRow(GuidedText::tr("Budget:"), budgetCombo);
    leftLayout->addWidget(strategyGroup);

    availabilityBox = new QGroupBox(GuidedText::tr("Ingredient Availability"));
    availabilityBox->setToolTip(GuidedText::tr("Controls whether Guided suggestions prefer or restrict to ingredients "
                                               "in My Ingredients or currently in stock in My Inventory."));
    auto *availabilityLayout = new QVBoxLayout(availabilityBox);
    availabilityLayout->setContentsMargins(margin, margin, margin, margin);
    availabilityGroup = new QButtonGroup(availabilityBox);
    availabilityGroup->setExclusive(true);
    // The option's id is stored on the radio as a property, so the chosen preference can be read
    // from the checked button without relying on translated text or position. The ids the button
    // group assigns by itself are negative numbers unrelated to the options.
    for (const GuidedBuilderOption &option : GuidedBuilderWorkbench::availabilityOptions()) {
        auto *radio = new QRadioButton(option.text);
        radio->setProperty("guidedInventoryPrefId", option.id);
        availabilityGroup->addButton(radio);
        availabilityLayout->addWidget(radio);
    }
    leftLayout->addWidget(availabilityBox);
    // Takes up the spare height, so the groups stay together at the top of a tall dialog.
    leftLayout->addStretch(1);
    leftScroll->setWidget(left);
    row->addWidget(leftScroll, 0);

    // This column has stretch 1 and the form column 0, so extra width goes to the preview. Its
    // minimum width is read back when the form column is fitted; changing it here changes how far
    // that column may grow.
    rightColumn = new QWidget;
    rightColumn->setMinimumWidth(460);
    rightColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rightLayout = new QVBoxLayout(rightColumn);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *previewGroup = new QGroupBox(GuidedText::tr("Guidance Preview"));
    auto *previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->setContentsMargins(margin, margin, margin, margin);
    previewBrowser = makeGuidedBrowser();
    previewBrowser->setMinimumHeight(220);
    previewLayout->addWidget(previewBrowser, 1);
    rightLayout->addWidget(previewGroup, 1);
    row->addWidget(rightColumn, 1);
}

// The flag is set before the call, so a show event that arrives during the fitting cannot start a
// second one. Hiding and showing the dialog again does not measure anew.
void GuidedBuilderDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // The controls hold their laid-out sizes now: the first showing measures them once.
    if (!m_targetFitted) {
        m_targetFitted = true;
        fitTargetColumn();
    }
}

// Compares the text room of each combo with the width of its possible entries and widens the
// column by the largest shortfall. One value is enough for the whole column because its combos
// grow with it.
void GuidedBuilderDialog::fitTargetColumn()
{
    // The column's bounds suit the English entries; a translation may need more. The lists of every bait
    // type count, so a change of type never moves the column.
    QStringList purposes;
    QStringList primaries;
    QStringList secondaries;
    // Covers types 0, 1 and 2; the entries of a type outside this range would not be measured.
    // Texts that occur for several types are merely measured again, as only the largest shortfall
    // counts.
    for (int type = 0; type <= 2; ++type) {
        purposes += guidedUsagePurposeOptions(type);
        primaries += guidedPrimaryStrategyOptions(type);
        secondaries += guidedSecondaryStrategyOptions(type);
    }
    // Used for the combos that `buildPageTarget` fills completely. The others are measured from
    // the rule functions, since the combo itself may be empty or hold the entries of one type
    // only.
    const auto entries = [](const QComboBox *combo) {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts.append(combo->itemText(i));
        return texts;
    };
    const std::pair<QComboBox *, QStringList> lists[] = {
        {typeCombo, entries(typeCombo)},         {styleCombo, entries(styleCombo)},
        {purposeCombo, purposes},                {preservationCombo, entries(preservationCombo)},
        {eggSystemCombo, guidedEggSystemOptions()}, {primaryStrategyCombo, primaries},
        {secondaryStrategyCombo, secondaries},   {budgetCombo, guidedBudgetOptions()}};
    // Starting at 0 drops negative differences: a combo with space to spare never offsets another
    // that is too narrow.
    int missing = 0;
    for (const auto &[combo, texts] : lists) {
        // Asks the style for the edit field's rectangle, which leaves out the arrow and the frame.
        // The option takes its size from the combo's current geometry, so before the first layout
        // the result would be meaningless.
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        option.frame = combo->hasFrame();
        option.subControls = QStyle::SC_All;
        const int room =
            combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
        for (const QString &text : texts)
            missing = std::max(missing, combo->fontMetrics().horizontalAdvance(text) - room);
    }
    // The fitted width stays 0 here, which stands for the bounds given when the page was built.
    if (missing <= 0)
        return;
    // The preview beside it keeps its own minimum.
    const int room = width() - rightColumn->minimumWidth() - 2 * m_metrics.margin - m_metrics.spacing;
    // Example with margin 9 and spacing 6: a 400 wide column missing 40 in a 1000 wide dialog has
    // room for 1000 - 460 - 18 - 6 = 516, so it becomes 440. In a 900 wide dialog the room is 416
    // and the column gets 416. At 850 the room is 366, and the outer maximum keeps the column at
    // 400 instead of shrinking it.
    m_fittedTargetWidth = std::max(targetColumn->width(), std::min(targetColumn->width() + missing, room));
    // Only the number has been stored so far; no widget is resized in this function itself.
    render();
}

// Called once for each of the two filter steps. Every note is also collected in
// `referenceBaseNotes`, so both can be handled together, while the object name tells them apart.
QLabel *GuidedBuilderDialog::addReferenceBaseNote(QVBoxLayout *layout, const char *objectName)
{
    // In reference mode the boxes only filter the suggestion list; the user learns it before spending time here.
    auto *note = new QLabel(GuidedText::tr("These choices only filter the ingredients suggested in the last "
                                           "step. The recipe will use the reference base only, plus the "
                                           "extras you tick there."));
    note->setObjectName(QString::fromLatin1(objectName));
    note->setWordWrap(true);
    // A dynamic property that a style sheet can select on; it has no effect by itself.
    note->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(note);
    referenceBaseNotes.append(note);
    return note;
}

// Appends to `boxes` without clearing it, so several calls can build one continuous list across
// groups. The position in that list is what links a box to its label. `groupOut` is written only
// if given.
void GuidedBuilderDialog::addCheckGrid(QWidget *parent, QVBoxLayout *layout, const QString &title,
                                       const QStringList &labels, QList<QCheckBox *> *boxes, QGroupBox **groupOut)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    const int margin = m_metrics.margin;
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto *box = new QCheckBox(labels.at(i), group);
        // Fills two columns row by row: box 3 lands in row 1, column 1, and with five labels the
        // last one stands alone in row 2, column 0.
        grid->addWidget(box, int(i / 2), int(i % 2));
        boxes->append(box);
    }
    layout->addWidget(group);
    if (groupOut)
        *groupOut = group;
}

void GuidedBuilderDialog::buildPageCategories(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(GuidedText::tr("Choose the structural categories you want this lab recipe to include. "
                                            "Ingredient suggestions will be refined in later steps."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    addReferenceBaseNote(layout, "guidedCategoriesReferenceBaseNote");
    auto *scroll = makeGuidedScroll();
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    const int margin = m_metrics.margin;
    contentLayout->setContentsMargins(margin, margin, margin, margin);
    contentLayout->setSpacing(m_metrics.spacing);
    // One flat label list is cut into titled groups: a group with `first` 6 and `count` 4 shows
    // labels 6 to 9. An index into `baseCategoryChecks` equals the label index only while the
    // groups start at 0 and follow each other without gap or overlap, so keep that when changing
    // the groups.
    const QStringList labels = GuidedBuilderWorkbench::baseCategoryLabels();
    for (const GuidedCategoryGroup &group : GuidedBuilderWorkbench::categoryGroups()) {
        addCheckGrid(content, contentLayout, group.title, labels.mid(group.first, group.count), &baseCategoryChecks,
                     group.popupWafter ? &popupWafterGroup : nullptr);
    }
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
}

// With a single group, box i of `functionalLayerChecks` belongs to label i of the workbench's
// layer list.
void GuidedBuilderDialog::buildPageLayers(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(
        GuidedText::tr("Choose optional performance layers for the recipe. These will guide ingredient suggestions."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    addReferenceBaseNote(layout, "guidedLayersReferenceBaseNote");
    auto *scroll = makeGuidedScroll();
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    const int margin = m_metrics.margin;
    contentLayout->setContentsMargins(margin, margin, margin, margin);
    addCheckGrid(content, contentLayout, GuidedText::tr("Functional Layers"),
                 GuidedBuilderWorkbench::functionalLayerLabels(), &functionalLayerChecks);
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
}

// Puts the review text on the left and the ingredient choices on the right. Both halves have
// stretch 1 and share extra width equally, down to their own minimum widths.
void GuidedBuilderDialog::buildPageReview(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(m_metrics.spacing);
    const int margin = m_metrics.margin;

    auto *left = new QWidget;
    left->setMinimumWidth(360);
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    auto *reviewGroup = new QGroupBox(GuidedText::tr("Review"));
    auto *reviewLayout = new QVBoxLayout(reviewGroup);
    reviewLayout->setContentsMargins(margin, margin, margin, margin);
    reviewBrowser = makeGuidedBrowser();
    reviewLayout->addWidget(reviewBrowser, 1);
    leftLayout->addWidget(reviewGroup, 1);
    row->addWidget(left, 1);

    auto *right = new QWidget;
    right->setMinimumWidth(420);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(GuidedText::tr("Suggested Ingredient Direction"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(margin, margin, margin, margin);
    groupLayout->setSpacing(m_metrics.spacing);
    directionBrowser = makeGuidedBrowser();
    directionBrowser->setMinimumHeight(90);
    // The cap keeps the direction text short, so that added height goes to the suggestion list,
    // the one entry of this group with a stretch factor.
    directionBrowser->setMaximumHeight(130);
    // The suggestion list shares the group: the direction text is named apart from it.
    directionBrowser->setAccessibleName(GuidedText::tr("Ingredient direction"));
    groupLayout->addWidget(directionBrowser);
    customizeCheck = new QCheckBox(GuidedText::tr("Customize base recipe ingredients manually"));
    groupLayout->addWidget(customizeCheck);

    // The replacement controls sit in a widget of their own, so showing or hiding the panel takes
    // one call and leaves no gaps in the group.
    replacementPanel = new QWidget;
    auto *grid = new QGridLayout(replacementPanel);
    grid->setContentsMargins(0, m_metrics.spacing, 0, m_metrics.spacing);
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    baseIngredientCombo = new QComboBox;
    replaceWithCombo = new QComboBox;
    for (QComboBox *combo : {baseIngredientCombo, replaceWithCombo})
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // A dash stands in the amount and role fields until there is a chosen ingredient to describe.
    replacementAmountLabel = new QLabel(QStringLiteral("-"));
    replacementRoleLabel = new QLabel(QStringLiteral("-"));
    replacementHintLabel = new QLabel(GuidedText::tr("Select a reference ingredient to see compatible replacements."));
    replacementHintLabel->setWordWrap(true);
    grid->addWidget(new QLabel(GuidedText::tr("Base ingredient:")), 0, 0);
    grid->addWidget(baseIngredientCombo, 0, 1);
    grid->addWidget(new QLabel(GuidedText::tr("Replace with:")), 1, 0);
    grid->addWidget(replaceWithCombo, 1, 1);
    grid->addWidget(new QLabel(GuidedText::tr("Amount:")), 2, 0);
    grid->addWidget(replacementAmountLabel, 2, 1);
    grid->addWidget(new QLabel(GuidedText::tr("Role:")), 3, 0);
    grid->addWidget(replacementRoleLabel, 3, 1);
    grid->addWidget(replacementHintLabel, 4, 0, 1, 2);
    // An explicitly hidden child stays hidden when its page is shown, so the panel remains out of
    // sight until code shows it.
    replacementPanel->hide();
    groupLayout->addWidget(replacementPanel);

    suggestionList = new QListWidget;
    suggestionList->setSelectionMode(QAbstractItemView::SingleSelection);
    // Wrapped rows differ in height; with uniform sizes the list would apply one row's height to
    // all of them and cut the longer texts.
    suggestionList->setUniformItemSizes(false);
    suggestionList->setAlternatingRowColors(false);
    suggestionList->setFocusPolicy(Qt::StrongFocus);
    suggestionList->setMinimumHeight(220);
    suggestionList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    suggestionList->setTextElideMode(Qt::ElideNone);
    suggestionList->setWordWrap(true);
    // Long rows (budget offers, notes) wrap instead of scrolling sideways.
    suggestionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lays the rows out again whenever the list is resized, since a new width changes where the
    // texts wrap and how tall the rows are.
    suggestionList->setResizeMode(QListView::Adjust);
    groupLayout->addWidget(suggestionList, 1);
    // A list that comes pre-ticked must be as quick to empty as to fill.
    auto *bulkRow = new QHBoxLayout;
    bulkRow->setContentsMargins(0, 0, 0, 0);
    selectAllButton = new QPushButton(GuidedText::tr("Select all"));
    selectAllButton->setObjectName(QStringLiteral("guidedSelectAllButton"));
    clearAllButton = new QPushButton(GuidedText::tr("Clear all"));
    clearAllButton->setObjectName(QStringLiteral("guidedClearAllButton"));
    bulkRow->addWidget(selectAllButton);
    bulkRow->addWidget(clearAllButton);
    bulkRow->addStretch(1);
    groupLayout->addLayout(bulkRow);
    starterAmountsCheck = new QCheckBox(GuidedText::tr("Add selected ingredients with safe starter amounts"));
    // Ticked from the start, so starter amounts are what the user gets without touching the box.
    starterAmountsCheck->setChecked(true);
    starterAmountsCheck->setToolTip(GuidedText::tr(
        "Adds selected suggested ingredients with conservative starter amounts. You can edit them afterward."));
    groupLayout->addWidget(starterAmountsCheck);
    rightLayout->addWidget(group, 1);
    row->addWidget(right, 1);
}

// Must run after `buildPageReview`, which creates the list and both buttons. The workbench pointer
// is copied into the handlers, so the workbench has to outlive these connections; they end with
// the dialog.
void GuidedBuilderDialog::connectSuggestionList()
{
    GuidedBuilderWorkbench *wb = m_workbench;
    // The list emits this signal for any change to an item, including those made by code while
    // rows are filled in. Without the `m_rendering` check, showing the workbench's state would
    // write it straight back as edits.
    connect(suggestionList, &QListWidget::itemChanged, this, [this, wb](QListWidgetItem *item) {
        if (!m_rendering)
            wb->setRowChecked(workbenchRow(suggestionList->row(item)), item->checkState() == Qt::Checked);
    });
    // Check boxes flip through the list's own check indicator; a press here only opens or closes a "Why these?" row.
    const auto toggle = [this, wb](QListWidgetItem *item) {
        if (!m_rendering)
            wb->toggleExplanation(workbenchRow(suggestionList->row(item)));
    };
    connect(suggestionList, &QListWidget::itemPressed, this, toggle);
    connect(suggestionList, &QListWidget::itemActivated, this, toggle);
    // Changes the workbench first and then copies its ticks into the existing items, so the list
    // is not rebuilt. A result of 0 leaves the list as it is.
    const auto checkAll = [this, wb](bool checked) {
        if (wb->setAllRowsChecked(checked) == 0)
            return;
        // The list shows the workbench's ticks; no item change may come back as an edit.
        const QSignalBlocker quiet(suggestionList);
        // The blocker silences only the list widget's own signals. Its model still informs the
        // view, so the new ticks are repainted.
        const QList<GuidedBuilderRow> &rows = wb->rows();
        for (qsizetype i = 0; i < rows.size(); ++i) {
            // Preservation rows come first in the list and are not part of the workbench's rows.
            // With 2 of them shown, workbench row 0 is list item 2. An index past the end of the
            // list yields null, which the next check skips.
            QListWidgetItem *item = suggestionList->item(m_shownPreservationRows + int(i));
            // Rows such as headers must be left out: setting a check state on an item makes the
            // list draw a check box for it.
            if (item && rows.at(i).checkable)
                item->setCheckState(rows.at(i).checked ? Qt::Checked : Qt::Unchecked);
        }
    };
    // The click signal's own flag is ignored, as it says nothing about the ticks wanted; each
    // button passes a fixed value instead.
    connect(selectAllButton, &QPushButton::clicked, this, [checkAll] { checkAll(true); });
    connect(clearAllButton, &QPushButton::clicked, this, [checkAll] { checkAll(false); });
}
