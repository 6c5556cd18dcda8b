/*
 * Draws a four-page recipe wizard and passes what the user does on to a workbench, which holds the
 * state. Control signals call workbench setters, the workbench announces a change, and render
 * copies its state back into the widgets with their signals blocked, so drawing is not mistaken
 * for input. Generation numbers tell render when the suggestion list, the review and the
 * replacement panel need rebuilding, which spares scroll positions and rows in between. The
 * constructor builds the pages, draws them once and only then connects the controls.
 */
#include "ui/guided/GuidedBuilderDialog.h"

#include "guided/GuidedTexts.h"
#include "ui/PlainToolTip.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

/** Sets the combo's entries (when they differ) and its current row, without a signal. */
void showComboState(QComboBox *combo, const QStringList &items, int index)
{
    // Clearing and refilling would otherwise emit currentIndexChanged, and the handler would send
    // a row the user never picked to the workbench.
    const QSignalBlocker blocker(combo);
    // Compares the entries by count and text first, so an unchanged list is not torn down on every
    // redraw.
    bool same = combo->count() == items.size();
    for (int i = 0; same && i < combo->count(); ++i)
        same = combo->itemText(i) == items.at(i);
    if (!same) {
        combo->clear();
        combo->addItems(items);
    }
    // An index outside the list is ignored and the current row stays: with three entries, 0 to 2
    // are applied, while -1 and 3 are not.
    if (index >= 0 && index < combo->count() && combo->currentIndex() != index)
        combo->setCurrentIndex(index);
}

// Boxes and states are matched by position, and the shorter list sets the end, so surplus entries
// on either side are left alone. Signals are blocked so that the boxes' toggled handlers do not
// report the drawing back to the workbench.
void showChecks(const QList<QCheckBox *> &boxes, const QList<bool> &checks)
{
    for (qsizetype i = 0; i < boxes.size() && i < checks.size(); ++i) {
        const QSignalBlocker blocker(boxes.at(i));
        boxes.at(i)->setChecked(checks.at(i));
    }
}

} // namespace

// The workbench is kept as a pointer to the caller's object and is not owned here. It has to
// outlive the dialog, because the handlers and render keep using it.
GuidedBuilderDialog::GuidedBuilderDialog(GuidedBuilderWorkbench &workbench, Metrics metrics, QWidget *parent)
    : QDialog(parent)
    , m_workbench(&workbench)
    , m_metrics(metrics)
{
    setObjectName(QStringLiteral("guidedBuilderDialog"));
    setWindowTitle(GuidedText::tr("Guided Recipe Builder"));
    setMinimumSize(820, 580);
    // Page 4 lists many rows: use the room the screen offers, within reason.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1100, 740);
    // Leaves 120 pixels of the screen's width and 60 of its height free, within the minimum and
    // maximum size. An area of 1920 x 1040 gives 1240 x 860, 1300 x 700 gives 1180 x 640, and 900
    // x 600 stops at the minimum of 820 x 580.
    resize(std::min(1240, std::max(minimumWidth(), area.width() - 120)),
           std::min(860, std::max(minimumHeight(), area.height() - 60)));

    auto *main = new QVBoxLayout(this);
    const int margin = m_metrics.margin;
    main->setContentsMargins(margin, margin, margin, margin);
    main->setSpacing(m_metrics.spacing);

    auto *titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(0, 0, 0, 0);
    titleRow->addStretch(1);
    auto *helpButton = new QToolButton;
    helpButton->setAutoRaise(true);
    helpButton->setCursor(Qt::PointingHandCursor);
    helpButton->setToolTip(GuidedText::tr("Guided Builder help"));
    helpButton->setAccessibleName(GuidedText::tr("Guided Builder help"));
    helpButton->setProperty("role", QStringLiteral("icon-button"));
    helpButton->setFixedSize(32, 32);
    helpButton->setIconSize(QSize(20, 20));
    helpButton->setIcon(QIcon(QStringLiteral(":/icons/info.svg")));
    titleRow->addWidget(helpButton);
    main->addLayout(titleRow);

    introLabel = new QLabel(m_workbench->introText());
    introLabel->setWordWrap(true);
    main->addWidget(introLabel);
    stepLabel = new QLabel;
    stepLabel->setObjectName(QStringLiteral("guidedWizardStepLabel"));
    stepLabel->setWordWrap(true);
    main->addWidget(stepLabel);

    pages = new QStackedWidget;
    // The position in the stack is the page number that the workbench sends and receives, so the
    // order of the four build calls below matters.
    for (int i = 0; i < 4; ++i)
        pages->addWidget(new QWidget);
    buildPageTarget(pages->widget(0));
    buildPageCategories(pages->widget(1));
    buildPageLayers(pages->widget(2));
    buildPageReview(pages->widget(3));
    main->addWidget(pages, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch(1);
    backButton = new QPushButton(GuidedText::tr("Back"));
    backButton->setProperty("role", QStringLiteral("secondary"));
    nextButton = new QPushButton(GuidedText::tr("Next"));
    nextButton->setProperty("role", QStringLiteral("secondary"));
    createGuidedButton = new QPushButton(GuidedText::tr("Create New Lab Recipe"));
    createGuidedButton->setProperty("role", QStringLiteral("primary"));
    createGuidedButton->setToolTip(GuidedText::tr("Create a new Lab recipe from the current selections."));
    createFreeButton = new QPushButton(GuidedText::tr("Create Lab Recipe"));
    createFreeButton->setProperty("role", QStringLiteral("primary"));
    createFreeButton->setToolTip(GuidedText::tr("Create a blank Lab recipe with no guided ingredients."));
    createFreeButton->hide();
    auto *closeButton = new QPushButton(GuidedText::tr("Close"));
    closeButton->setProperty("role", QStringLiteral("secondary"));
    for (QPushButton *button : {backButton, nextButton, createGuidedButton, createFreeButton, closeButton}) {
        // Push buttons in a dialog are auto-default unless told otherwise, and a focused one would
        // then take over Enter. Turning that off leaves the choice to render, which marks one
        // button as the default.
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    main->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
    // The button travels with the signal, so the receiver knows which widget the request came
    // from.
    connect(helpButton, &QToolButton::clicked, this, [this, helpButton] { emit helpRequested(helpButton); });

    // Names for style sheets, accessibility tools and tests.
    const std::pair<QObject *, const char *> named[] = {
        {pages, "guidedPages"}, {freeExperimentRadio, "guidedFreeExperimentRadio"},
        {guidedModeRadio, "guidedModeRadio"}, {nameEdit, "guidedNameEdit"}, {typeCombo, "guidedTypeCombo"},
        {styleCombo, "guidedStyleCombo"}, {purposeCombo, "guidedPurposeCombo"},
        {preservationCombo, "guidedPreservationCombo"}, {eggSystemCombo, "guidedEggSystemCombo"},
        {primaryStrategyCombo, "guidedPrimaryStrategyCombo"}, {secondaryStrategyCombo, "guidedSecondaryStrategyCombo"},
        {budgetCombo, "guidedBudgetCombo"}, {previewBrowser, "guidedPreviewBrowser"},
        {popupWafterGroup, "guidedPopupWafterGroup"}, {reviewBrowser, "guidedReviewBrowser"},
        {directionBrowser, "guidedDirectionBrowser"}, {customizeCheck, "guidedCustomizeCheck"},
        {replacementPanel, "guidedReplacementPanel"}, {baseIngredientCombo, "guidedBaseIngredientCombo"},
        {replaceWithCombo, "guidedReplaceWithCombo"}, {replacementHintLabel, "guidedReplacementHintLabel"},
        {suggestionList, "guidedSuggestionList"}, {starterAmountsCheck, "guidedStarterAmountsCheck"},
        {backButton, "guidedBackButton"}, {nextButton, "guidedNextButton"},
        {createGuidedButton, "guidedCreateButton"}, {createFreeButton, "guidedCreateFreeButton"}};
    // The page builders have to create the widgets in this table before this loop runs, since each
    // pointer is dereferenced.
    for (const auto &[object, name] : named)
        object->setObjectName(QString::fromLatin1(name));

    // The first drawing happens before the controls are connected, so filling them cannot reach
    // the workbench as input. The link from changed to render comes last, when everything that it
    // redraws exists.
    render();
    connectControls();
    connectSuggestionList();
    connect(m_workbench, &GuidedBuilderWorkbench::changed, this, &GuidedBuilderDialog::render);
}

GuidedBuilderDialog::~GuidedBuilderDialog() = default;

GuidedCreationRequest GuidedBuilderDialog::currentRequest() const
{
    // The request comes from the workbench's state and is not read from the widgets.
    return m_workbench->currentRequest();
}

void GuidedBuilderDialog::refreshPreview()
{
    m_workbench->refreshPreview();
}

GuidedCandidateRunner *GuidedBuilderDialog::candidateRunner() const
{
    return m_workbench->candidateRunner();
}

void GuidedBuilderDialog::connectControls()
{
    GuidedBuilderWorkbench *wb = m_workbench;
    // Every handler forwards one user action; the workbench's `changed` redraws, with the controls' signals blocked.
    connect(pages, &QStackedWidget::currentChanged, this, [wb](int page) { wb->setPage(page); });
    connect(backButton, &QPushButton::clicked, this, [wb] { wb->goBack(); });
    connect(nextButton, &QPushButton::clicked, this, [wb] { wb->goNext(); });
    // Switching modes toggles both radio buttons, one off and one on. Reacting just to the checked
    // one gives a single call for each switch.
    connect(guidedModeRadio, &QRadioButton::toggled, this, [wb](bool checked) {
                if (checked)
                    wb->setFreeExperiment(false);
            });
    connect(freeExperimentRadio, &QRadioButton::toggled, this, [wb](bool checked) {
                if (checked)
                    wb->setFreeExperiment(true);
            });
    // The value stored with the entry is passed on, not the row number, so the order of the list
    // carries no meaning. The preservation list works the same way.
    connect(typeCombo, &QComboBox::currentIndexChanged, this,
            [this, wb] { wb->setType(typeCombo->currentData().toInt()); });
    connect(styleCombo, &QComboBox::currentIndexChanged, this, [wb](int i) { wb->setStyleIndex(i); });
    connect(primaryStrategyCombo, &QComboBox::currentIndexChanged, this,
            [wb](int i) { wb->setPrimaryIndex(i); });
    connect(secondaryStrategyCombo, &QComboBox::currentIndexChanged, this,
            [wb](int i) { wb->setSecondaryIndex(i); });
    connect(budgetCombo, &QComboBox::currentIndexChanged, this, [wb](int i) { wb->setBudgetIndex(i); });
    connect(preservationCombo, &QComboBox::currentIndexChanged, this,
            [this, wb] { wb->setPreservationProfile(preservationCombo->currentData().toInt()); });
    // textChanged also fires when code sets the text, while textEdited fires only when the user
    // edits it. The workbench gets both, so it can tell a name that was typed from one that was
    // merely set.
    connect(nameEdit, &QLineEdit::textChanged, this, [wb](const QString &text) { wb->setName(text); });
    connect(nameEdit, &QLineEdit::textEdited, this, [wb](const QString &text) { wb->editName(text); });
    // The purpose and the egg system count as the user's only when picked from their list.
    connect(purposeCombo, &QComboBox::currentIndexChanged, this, [wb](int i) { wb->setPurposeIndex(i); });
    // activated fires even when the user picks the entry that is already shown, where
    // currentIndexChanged stays silent. Confirming the current purpose therefore still counts as a
    // choice.
    connect(purposeCombo, &QComboBox::activated, this, [wb](int i) { wb->choosePurpose(i); });
    connect(eggSystemCombo, &QComboBox::currentIndexChanged, this,
            [wb](int i) { wb->setEggSystemIndex(i); });
    connect(eggSystemCombo, &QComboBox::activated, this, [wb](int i) { wb->chooseEggSystem(i); });
    // The position in the list identifies the category, and showChecks uses the same positions
    // when it draws the state back. Each handler captures its own copy of i.
    for (qsizetype i = 0; i < baseCategoryChecks.size(); ++i) {
        connect(baseCategoryChecks.at(i), &QCheckBox::toggled, this,
                [wb, i](bool checked) { wb->setBaseCategory(int(i), checked); });
    }
    for (qsizetype i = 0; i < functionalLayerChecks.size(); ++i) {
        connect(functionalLayerChecks.at(i), &QCheckBox::toggled, this,
                [wb, i](bool checked) { wb->setFunctionalLayer(int(i), checked); });
    }
    // The group reports the button being switched off as well as the one switched on; just the
    // latter is passed on. The button is identified by its id property, which renderTargetPage
    // compares when it restores the selection.
    connect(availabilityGroup, &QButtonGroup::buttonToggled, this,
            [wb](QAbstractButton *button, bool checked) {
                if (checked)
                    wb->setAvailability(button->property("guidedInventoryPrefId").toString());
            });
    connect(customizeCheck, &QCheckBox::toggled, this, [wb](bool checked) { wb->setCustomize(checked); });
    connect(baseIngredientCombo, &QComboBox::currentIndexChanged, this,
            [wb](int row) { wb->selectReplacementBase(row); });
    // Listens to activated, so just a pick from the list reaches the workbench, not a row set by
    // code.
    connect(replaceWithCombo, &QComboBox::activated, this,
            [wb](int row) { wb->selectReplacementCandidate(row); });
    connect(starterAmountsCheck, &QCheckBox::toggled, this,
            [wb](bool checked) { wb->setStarterAmounts(checked); });
    connect(reviewBrowser, &QTextBrowser::anchorClicked, this,
            [wb](const QUrl &url) { wb->followReviewLink(url.toString()); });
    connect(createGuidedButton, &QPushButton::clicked, this, [this] { createRecipe(true); });
    connect(createFreeButton, &QPushButton::clicked, this, [this] { createRecipe(false); });
}

// Has three outcomes. A refusal text is shown and the dialog stays open, a created recipe closes
// it with accept, and if neither is given it stays open without a message.
void GuidedBuilderDialog::createRecipe(bool guided)
{
    QString refusal;
    const bool created = guided ? m_workbench->createGuided(&refusal) : m_workbench->createFreeExperiment(&refusal);
    if (!refusal.isEmpty()) {
        PlainMessageBox::warning(this, GuidedText::tr("Guided Recipe Builder"), refusal);
        return;
    }
    if (created)
        accept();
}

void GuidedBuilderDialog::render()
{
    // If the workbench announces a change while a redraw is under way, the nested call is dropped
    // instead of restarting the drawing halfway through.
    if (m_rendering)
        return;
    m_rendering = true;
    renderTargetPage();
    const GuidedBuilderWorkbench &wb = *m_workbench;
    showChecks(baseCategoryChecks, wb.baseCategoryChecks());
    showChecks(functionalLayerChecks, wb.functionalLayerChecks());
    popupWafterGroup->setVisible(wb.popupWafterVisible());
    {
        const QSignalBlocker blocker(customizeCheck);
        customizeCheck->setChecked(wb.customize());
    }
    {
        const QSignalBlocker blocker(starterAmountsCheck);
        starterAmountsCheck->setChecked(wb.starterAmounts());
    }
    renderSuggestions();
    renderReplacementPanel();

    {
        // Setting the page would otherwise emit currentChanged, whose handler calls setPage on the
        // workbench.
        const QSignalBlocker blocker(pages);
        pages->setCurrentIndex(wb.page());
    }
    const GuidedNavigationState navigation = wb.navigation();
    stepLabel->setText(wb.stepCaption());
    stepLabel->setVisible(!wb.freeExperiment());
    backButton->setVisible(navigation.backVisible);
    backButton->setEnabled(navigation.backEnabled);
    nextButton->setVisible(navigation.nextVisible);
    nextButton->setEnabled(navigation.nextEnabled);
    createGuidedButton->setVisible(navigation.createGuidedVisible);
    createGuidedButton->setEnabled(navigation.createGuidedEnabled);
    createFreeButton->setVisible(navigation.createFreeVisible);
    createFreeButton->setEnabled(navigation.createFreeEnabled);
    // Enter takes the step the page leads to: on to the next page, or the recipe made on the last.
    QPushButton *forward = navigation.nextVisible              ? nextButton
                           : navigation.createGuidedVisible ? createGuidedButton
                           : navigation.createFreeVisible   ? createFreeButton
                                                            : nullptr;
    // Clears the default mark on the other buttons as well as setting it on the chosen one. The
    // choice goes by visibility, not by whether the button is enabled, and with no visible
    // candidate none of the three is the default.
    for (QPushButton *button : {nextButton, createGuidedButton, createFreeButton})
        button->setDefault(button == forward);
    const bool notes = wb.referenceBaseNotesVisible();
    for (QLabel *note : std::as_const(referenceBaseNotes))
        note->setVisible(notes);
    m_rendering = false;
}

void GuidedBuilderDialog::renderTargetPage()
{
    const GuidedBuilderWorkbench &wb = *m_workbench;
    const bool free = wb.freeExperiment();
    {
        // Checking one radio button unchecks the other, so both need their signals blocked.
        const QSignalBlocker freeBlocker(freeExperimentRadio);
        const QSignalBlocker guidedBlocker(guidedModeRadio);
        (free ? freeExperimentRadio : guidedModeRadio)->setChecked(true);
    }
    // setText moves the cursor to the end. Skipping it when the text already matches keeps the
    // cursor in place while the user types in the middle of the name.
    if (nameEdit->text() != wb.name()) {
        const QSignalBlocker blocker(nameEdit);
        nameEdit->setText(wb.name());
    }
    {
        const QSignalBlocker blocker(typeCombo);
        // findData gives -1 for a value that is not in the list, and max turns that into row 0, so
        // an unknown type shows the first entry.
        typeCombo->setCurrentIndex(std::max(0, typeCombo->findData(wb.type())));
    }
    {
        const QSignalBlocker blocker(styleCombo);
        styleCombo->setCurrentIndex(wb.styleIndex());
    }
    {
        const QSignalBlocker blocker(preservationCombo);
        preservationCombo->setCurrentIndex(std::max(0, preservationCombo->findData(wb.preservationProfile())));
    }
    showComboState(purposeCombo, wb.purposeOptions(), wb.purposeIndex());
    showComboState(eggSystemCombo, wb.eggSystemOptions(), wb.eggSystemIndex());
    showComboState(primaryStrategyCombo, wb.primaryOptions(), wb.primaryIndex());
    showComboState(secondaryStrategyCombo, wb.secondaryOptions(), wb.secondaryIndex());
    showComboState(budgetCombo, wb.budgetOptions(), wb.budgetIndex());
    for (QAbstractButton *button : availabilityGroup->buttons()) {
        if (button->property("guidedInventoryPrefId").toString() == wb.availability() && !button->isChecked()) {
            // A button also announces its toggling through its group, so blocking the button alone
            // would still trigger the availability handler.
            const QSignalBlocker groupBlocker(availabilityGroup);
            const QSignalBlocker blocker(button);
            button->setChecked(true);
        }
    }

    introLabel->setText(wb.introText());
    introLabel->setAlignment(free ? Qt::AlignHCenter : Qt::AlignLeft);
    for (QWidget *widget : {static_cast<QWidget *>(preservationLabel), static_cast<QWidget *>(preservationCombo),
                            static_cast<QWidget *>(eggSystemLabel), static_cast<QWidget *>(eggSystemCombo),
                            static_cast<QWidget *>(strategyGroup), static_cast<QWidget *>(availabilityBox),
                            rightColumn})
        widget->setVisible(!free);
    // Alone on the page, the short form stands wider and in the middle instead of hugging the left edge.
    targetColumn->setMinimumWidth(free ? 560 : (m_fittedTargetWidth > 0 ? m_fittedTargetWidth : 360));
    // With the minimum set just above, free mode fixes the column at 560. Guided mode fixes it at
    // the fitted width once that is known, and until then lets it range from 360 to 420.
    targetColumn->setMaximumWidth(free ? 560 : (m_fittedTargetWidth > 0 ? m_fittedTargetWidth : 420));
    // An empty alignment lets the column fill its cell again after free mode has centred it.
    targetRow->setAlignment(targetColumn, free ? Qt::AlignHCenter : Qt::Alignment());
    styleLabel->setVisible(wb.styleRowVisible());
    styleCombo->setVisible(wb.styleRowVisible());
}

// Turns one workbench row into a list item. The item has no owner yet: the caller must add it to
// the list, which then takes it over.
QListWidgetItem *GuidedBuilderDialog::makeItem(const GuidedBuilderRow &row) const
{
    auto *item = new QListWidgetItem(row.text);
    item->setData(KindRole, int(row.kind));
    if (!row.tooltip.isEmpty())
        item->setToolTip(plainToolTip(row.tooltip));
    // Starts from enabled only and adds the other abilities one by one, because a fresh list item
    // is selectable and checkable by default.
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (row.selectable)
        flags |= Qt::ItemIsSelectable;
    if (row.checkable)
        flags |= Qt::ItemIsUserCheckable;
    item->setFlags(flags);
    // Set for checkable rows alone, since a list item that holds a check state is drawn with a box
    // even when it cannot be ticked.
    if (row.checkable)
        item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
    if (row.bold) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
    }
    if (row.muted)
        item->setForeground(suggestionList->palette().color(QPalette::PlaceholderText));
    return item;
}

// Translates a row of the visible list into an index into the workbench's rows, which start below
// the preservation block. With three preservation rows, list row 5 becomes 2, while list row 2
// lies inside the block and gives -1.
int GuidedBuilderDialog::workbenchRow(int listRow) const
{
    return listRow >= m_shownPreservationRows ? listRow - m_shownPreservationRows : -1;
}

void GuidedBuilderDialog::renderSuggestions()
{
    const GuidedBuilderWorkbench &wb = *m_workbench;
    const QSignalBlocker blocker(suggestionList);
    const QList<GuidedBuilderRow> &preservation = wb.preservationRows();
    const QList<GuidedBuilderRow> &rows = wb.rows();
    // A new preview replaces the whole list, preservation rows first and the workbench's rows
    // after them. workbenchRow and the text update below rely on that order.
    if (m_shownPreview != wb.previewGeneration()) {
        m_shownPreview = wb.previewGeneration();
        previewBrowser->setHtml(wb.previewHtml());
        directionBrowser->setHtml(wb.directionHtml());
        suggestionList->clear();
        for (const QList<GuidedBuilderRow> *block : {&preservation, &rows}) {
            for (const GuidedBuilderRow &row : *block)
                suggestionList->addItem(makeItem(row));
        }
    } else if (m_shownReview != wb.reviewGeneration()) {
        // Only the preservation block above the rows follows the review; the user's rows stay as they are.
        for (int i = 0; i < m_shownPreservationRows && suggestionList->count() > 0; ++i)
            delete suggestionList->takeItem(0);
        // The old block was removed with the previous row count, and the new one goes in from
        // index 0 in order. The rows below keep their items and just move up or down.
        for (qsizetype i = 0; i < preservation.size(); ++i)
            suggestionList->insertItem(int(i), makeItem(preservation.at(i)));
    }
    // Stored only now because the removal above needs the old count. The loop below and
    // workbenchRow need the new one.
    m_shownPreservationRows = int(preservation.size());
    // Explanation rows open and close in place.
    for (qsizetype i = 0; i < rows.size(); ++i) {
        // item returns null past the end of the list, hence the check before its text is compared.
        QListWidgetItem *item = suggestionList->item(m_shownPreservationRows + int(i));
        if (item && item->text() != rows.at(i).text)
            item->setText(rows.at(i).text);
    }
    // The generation is recorded here and not earlier, because the branch above compares the old
    // value to decide whether the preservation block must be replaced.
    if (m_shownReview != wb.reviewGeneration()) {
        m_shownReview = wb.reviewGeneration();
        // Read before setHtml, which puts the view back at the top. The position is restored only
        // if the workbench asks for it; otherwise the new review starts at its beginning.
        const int scroll = reviewBrowser->verticalScrollBar()->value();
        reviewBrowser->setHtml(wb.reviewHtml());
        if (wb.reviewKeepsScroll())
            reviewBrowser->verticalScrollBar()->setValue(scroll);
    }
}

void GuidedBuilderDialog::renderReplacementPanel()
{
    // Both lists are rebuilt only for a new generation, so redraws caused by other controls do not
    // refill them.
    if (m_shownReplacement == m_workbench->replacementGeneration())
        return;
    m_shownReplacement = m_workbench->replacementGeneration();
    const GuidedReplacementPanelView &view = m_workbench->replacementView();
    // Clearing and filling the base list changes its current row several times. Unblocked, each
    // change would call selectReplacementBase while the panel is still half filled.
    const QSignalBlocker baseBlocker(baseIngredientCombo);
    const QSignalBlocker replaceBlocker(replaceWithCombo);
    replacementPanel->setVisible(view.panelVisible);
    baseIngredientCombo->clear();
    for (const GuidedReplacementBaseItem &item : view.baseItems)
        baseIngredientCombo->addItem(item.text, item.lineKey);
    // Has to follow the filling, because an index can be set only for a row that exists.
    baseIngredientCombo->setCurrentIndex(view.currentBase);
    baseIngredientCombo->setEnabled(view.baseEnabled);
    replaceWithCombo->clear();
    for (const GuidedReplacementCandidateItem &item : view.candidates) {
        replaceWithCombo->addItem(item.text, item.catalogIndex);
        // The reason becomes the tooltip of the row just added, which is the last one: after the
        // third candidate, count is 3 and the row is 2.
        if (!item.reason.isEmpty())
            replaceWithCombo->setItemData(replaceWithCombo->count() - 1, plainToolTip(item.reason), Qt::ToolTipRole);
    }
    replaceWithCombo->setCurrentIndex(view.currentCandidate);
    replaceWithCombo->setEnabled(view.replaceEnabled);
    replacementAmountLabel->setText(view.amountText);
    replacementRoleLabel->setText(view.roleText);
    replacementHintLabel->setText(view.status);
}
