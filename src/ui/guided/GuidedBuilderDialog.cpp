#include "ui/guided/GuidedBuilderDialog.h"

#include "core/InventoryIngredientRow.h"
#include "guided/GuidedAdditionSections.h"
#include "guided/GuidedBudgetSubstitution.h"
#include "guided/GuidedKeywords.h"
#include "guided/GuidedReviewPage.h"
#include "guided/GuidedSuggestionTexts.h"
#include "guided/GuidedBuilderContext.h"
#include "guided/GuidedBuilderHost.h"
#include "guided/GuidedCreationNotes.h"
#include "guided/GuidedDialogRules.h"
#include "guided/GuidedLabCreation.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedPreservationTexts.h"
#include "guided/GuidedReferenceStyles.h"
#include "guided/GuidedReviewPanels.h"
#include "guided/GuidedSelection.h"
#include "guided/GuidedSuggestionKeywords.h"
#include "guided/GuidedCandidateRunner.h"
#include "guided/GuidedSuggestionGroups.h"
#include "guided/GuidedSuggestionPool.h"
#include "guided/GuidedSupportTexts.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QFormLayout>
#include <QGridLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

struct RecipesText
{
    Q_DECLARE_TR_FUNCTIONS(RecipesTab)
};

QFormLayout *makeForm(QGroupBox *group, int margin, int spacing)
{
    auto *form = new QFormLayout(group);
    form->setContentsMargins(margin, margin, margin, margin);
    form->setSpacing(spacing);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return form;
}

void setComboPolicy(QComboBox *combo, int minimumContents)
{
    combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(minimumContents);
}

void selectIndex(QComboBox *combo, int index)
{
    if (index >= 0 && index < combo->count())
        combo->setCurrentIndex(index);
}

QTextBrowser *makeBrowser()
{
    auto *browser = new QTextBrowser;
    browser->setReadOnly(true);
    browser->setOpenExternalLinks(false);
    browser->setOpenLinks(false);
    return browser;
}

} // namespace

GuidedBuilderDialog::GuidedBuilderDialog(GuidedBuilderHost &host, Metrics metrics, QWidget *parent)
    : QDialog(parent)
    , m_host(host)
    , m_metrics(metrics)
    , m_candidateRunner(new GuidedCandidateRunner(this))
{
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_DIALOG_OPEN]";
    setObjectName(QStringLiteral("guidedBuilderDialog"));
    setWindowTitle(RecipesText::tr("Guided Recipe Builder"));
    setMinimumSize(820, 580);
    // Page 4 lists many rows: use the room the screen offers, within reason.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1100, 740);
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
    helpButton->setToolTip(RecipesText::tr("Guided Builder help"));
    helpButton->setAccessibleName(RecipesText::tr("Guided Builder help"));
    helpButton->setProperty("role", QStringLiteral("icon-button"));
    helpButton->setFixedSize(32, 32);
    helpButton->setIconSize(QSize(20, 20));
    helpButton->setIcon(QIcon(QStringLiteral(":/icons/info.svg")));
    titleRow->addWidget(helpButton);
    main->addLayout(titleRow);

    introLabel = new QLabel(RecipesText::tr("Build a new Lab recipe in four guided steps. Selections only seed the recipe; "
                               "everything stays editable afterward."));
    introLabel->setWordWrap(true);
    main->addWidget(introLabel);
    stepLabel = new QLabel;
    stepLabel->setObjectName(QStringLiteral("guidedWizardStepLabel"));
    stepLabel->setWordWrap(true);
    main->addWidget(stepLabel);

    pages = new QStackedWidget;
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
    backButton = new QPushButton(RecipesText::tr("Back"));
    backButton->setProperty("role", QStringLiteral("secondary"));
    nextButton = new QPushButton(RecipesText::tr("Next"));
    nextButton->setProperty("role", QStringLiteral("secondary"));
    createGuidedButton = new QPushButton(RecipesText::tr("Create New Lab Recipe"));
    createGuidedButton->setProperty("role", QStringLiteral("primary"));
    createGuidedButton->setToolTip(RecipesText::tr("Create a new Lab recipe from the current selections."));
    createFreeButton = new QPushButton(RecipesText::tr("Create Lab Recipe"));
    createFreeButton->setProperty("role", QStringLiteral("primary"));
    createFreeButton->setToolTip(RecipesText::tr("Create a blank Lab recipe with no guided ingredients."));
    createFreeButton->hide();
    auto *closeButton = new QPushButton(RecipesText::tr("Close"));
    closeButton->setProperty("role", QStringLiteral("secondary"));
    for (QPushButton *button : {backButton, nextButton, createGuidedButton, createFreeButton, closeButton}) {
        button->setAutoDefault(false);
        buttons->addWidget(button);
    }
    main->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::reject);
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
    for (const auto &[object, name] : named)
        object->setObjectName(QString::fromLatin1(name));

    // Start sequence: every control holds its first value before any handler can run.
    nameEdit->setText(guidedDefaultRecipeNameForStrategy(primaryStrategyCombo->currentText()));
    fillPurposeOptions(currentType());
    updateCategoryVisibility();
    applyDefaultEggSystem();
    updateBoilieStyleRow();
    pages->setCurrentIndex(0);
    connectControls();
    applyReferenceSelection();
    setFreeExperimentMode();
}

void GuidedBuilderDialog::buildPageTarget(QWidget *page)
{
    auto *row = new QHBoxLayout(page);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(m_metrics.spacing);
    // The left column scrolls rather than squeezing its form rows on a short screen.
    auto *leftScroll = new QScrollArea;
    targetColumn = leftScroll;
    targetRow = row;
    leftScroll->setWidgetResizable(true);
    leftScroll->setFrameShape(QFrame::NoFrame);
    leftScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    leftScroll->setMinimumWidth(360);
    leftScroll->setMaximumWidth(420);
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->setSpacing(m_metrics.spacing);
    const int margin = m_metrics.margin;

    auto *modeGroup = new QGroupBox(RecipesText::tr("Mode"));
    auto *modeLayout = new QHBoxLayout(modeGroup);
    modeLayout->setContentsMargins(margin, margin, margin, margin);
    freeExperimentRadio = new QRadioButton(RecipesText::tr("Free Experiment"));
    guidedModeRadio = new QRadioButton(RecipesText::tr("Guided Mode"));
    guidedModeRadio->setChecked(true);
    auto *modeButtons = new QButtonGroup(modeGroup);
    modeButtons->setExclusive(true);
    modeButtons->addButton(freeExperimentRadio);
    modeButtons->addButton(guidedModeRadio);
    modeLayout->addWidget(freeExperimentRadio);
    modeLayout->addWidget(guidedModeRadio);
    modeLayout->addStretch(1);
    leftLayout->addWidget(modeGroup);

    recipeGroup = new QGroupBox(RecipesText::tr("Recipe"));
    auto *form = makeForm(recipeGroup, m_metrics.margin, m_metrics.spacing);
    nameEdit = new QLineEdit;
    nameEdit->setPlaceholderText(RecipesText::tr("Recipe name"));
    form->addRow(RecipesText::tr("Recipe name:"), nameEdit);
    typeCombo = new QComboBox;
    typeCombo->addItem(baitTypeLabel(BaitType::Boilie), 0);
    typeCombo->addItem(baitTypeLabel(BaitType::Popup), 2);
    typeCombo->addItem(baitTypeLabel(BaitType::Wafter), 1);
    form->addRow(RecipesText::tr("Recipe type:"), typeCombo);
    styleCombo = new QComboBox;
    setComboPolicy(styleCombo, 18);
    styleCombo->addItem(RecipesText::tr("Marine / fishmeal heavy"), QStringLiteral("boilie_marine_fishmeal_feeding"));
    styleCombo->addItem(RecipesText::tr("Balanced commercial"), QStringLiteral("boilie_balanced_commercial_feeding"));
    styleCombo->addItem(RecipesText::tr("Sweet / creamy milk"), QStringLiteral("boilie_sweet_creamy_milk_feeding"));
    styleCombo->addItem(RecipesText::tr("Birdfood"), QStringLiteral("boilie_birdfood_feeding"));
    styleCombo->addItem(RecipesText::tr("Nut / seed"), QStringLiteral("boilie_nut_seed_feeding"));
    styleCombo->addItem(RecipesText::tr("Insect"), QStringLiteral("boilie_insect_feeding"));
    styleCombo->addItem(RecipesText::tr("Spicy"), QStringLiteral("boilie_spicy_feeding"));
    styleLabel = new QLabel(RecipesText::tr("Boilie style:"));
    form->addRow(styleLabel, styleCombo);
    purposeCombo = new QComboBox;
    setComboPolicy(purposeCombo, 14);
    form->addRow(RecipesText::tr("Usage purpose:"), purposeCombo);
    preservationCombo = new QComboBox;
    setComboPolicy(preservationCombo, 14);
    preservationCombo->addItem(RecipesText::tr("None"), 0);
    preservationCombo->addItem(RecipesText::tr("3 months shelf stable"), 1);
    preservationCombo->addItem(RecipesText::tr("6 months shelf stable"), 2);
    preservationCombo->addItem(RecipesText::tr("12+ months shelf stable"), 3);
    preservationCombo->setToolTip(RecipesText::tr("Choose a shelf-preservation target separately from the main bait strategy."));
    preservationLabel = new QLabel(RecipesText::tr("Preservation Profile:"));
    form->addRow(preservationLabel, preservationCombo);
    eggSystemCombo = new QComboBox;
    setComboPolicy(eggSystemCombo, 14);
    eggSystemCombo->addItems(guidedEggSystemOptions());
    eggSystemLabel = new QLabel(RecipesText::tr("Egg system:"));
    form->addRow(eggSystemLabel, eggSystemCombo);
    leftLayout->addWidget(recipeGroup);

    strategyGroup = new QGroupBox(RecipesText::tr("Strategy"));
    auto *strategyForm = makeForm(strategyGroup, m_metrics.margin, m_metrics.spacing);
    primaryStrategyCombo = new QComboBox;
    secondaryStrategyCombo = new QComboBox;
    budgetCombo = new QComboBox;
    for (QComboBox *combo : {primaryStrategyCombo, secondaryStrategyCombo, budgetCombo})
        setComboPolicy(combo, 14);
    budgetCombo->addItems(guidedBudgetOptions());
    strategyForm->addRow(RecipesText::tr("Primary Strategy:"), primaryStrategyCombo);
    strategyForm->addRow(RecipesText::tr("Secondary Strategy:"), secondaryStrategyCombo);
    strategyForm->addRow(RecipesText::tr("Budget:"), budgetCombo);
    fillStrategyOptions();
    leftLayout->addWidget(strategyGroup);

    availabilityBox = new QGroupBox(RecipesText::tr("Ingredient Availability"));
    availabilityBox->setToolTip(RecipesText::tr("Controls whether Guided suggestions prefer or restrict to ingredients in My "
                                   "Ingredients or currently in stock in My Inventory."));
    auto *availabilityLayout = new QVBoxLayout(availabilityBox);
    availabilityLayout->setContentsMargins(margin, margin, margin, margin);
    availabilityGroup = new QButtonGroup(availabilityBox);
    availabilityGroup->setExclusive(true);
    const std::pair<const char *, const char *> availability[] = {
        {QT_TRANSLATE_NOOP("RecipesTab", "Use full Ingredient Catalog"), "full_catalog"},
        {QT_TRANSLATE_NOOP("RecipesTab", "Prefer My Ingredients or stock"), "prefer_owned"},
        {QT_TRANSLATE_NOOP("RecipesTab", "Use only My Ingredients or stock"), "owned_only"},
    };
    for (const auto &[text, id] : availability) {
        auto *radio = new QRadioButton(RecipesText::tr(text));
        radio->setProperty("guidedInventoryPrefId", QString::fromLatin1(id));
        radio->setChecked(QLatin1String(id) == QLatin1String("prefer_owned"));
        availabilityGroup->addButton(radio);
        availabilityLayout->addWidget(radio);
    }
    leftLayout->addWidget(availabilityBox);
    leftLayout->addStretch(1);
    leftScroll->setWidget(left);
    row->addWidget(leftScroll, 0);

    rightColumn = new QWidget;
    rightColumn->setMinimumWidth(460);
    rightColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rightLayout = new QVBoxLayout(rightColumn);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *previewGroup = new QGroupBox(RecipesText::tr("Guidance Preview"));
    auto *previewLayout = new QVBoxLayout(previewGroup);
    previewLayout->setContentsMargins(margin, margin, margin, margin);
    previewBrowser = makeBrowser();
    previewBrowser->setMinimumHeight(220);
    previewLayout->addWidget(previewBrowser, 1);
    rightLayout->addWidget(previewGroup, 1);
    row->addWidget(rightColumn, 1);
}

void GuidedBuilderDialog::addCategoryGroup(QWidget *parent, QVBoxLayout *layout, const QString &title,
                                           const QStringList &labels, QList<QCheckBox *> *groupList,
                                           QGroupBox **groupOut)
{
    auto *group = new QGroupBox(title, parent);
    auto *grid = new QGridLayout(group);
    const int margin = m_metrics.margin;
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto *box = new QCheckBox(labels.at(i), group);
        grid->addWidget(box, int(i / 2), int(i % 2));
        baseCategoryChecks.append(box);
        if (groupList)
            groupList->append(box);
    }
    layout->addWidget(group);
    if (groupOut)
        *groupOut = group;
}

void GuidedBuilderDialog::buildPageCategories(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(RecipesText::tr("Choose the structural categories you want this lab recipe to include. Ingredient "
                                "suggestions will be refined in later steps."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // In reference mode these boxes only filter the suggestion list; the user learns it before spending time here.
    auto *referenceNote = new QLabel(RecipesText::tr("These choices only filter the ingredients suggested in the last "
                                                     "step. The recipe will use the reference base only, plus the "
                                                     "extras you tick there."));
    referenceNote->setObjectName(QStringLiteral("guidedCategoriesReferenceBaseNote"));
    referenceNote->setWordWrap(true);
    referenceNote->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(referenceNote);
    referenceBaseNotes.append(referenceNote);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    const int margin = m_metrics.margin;
    contentLayout->setContentsMargins(margin, margin, margin, margin);
    contentLayout->setSpacing(m_metrics.spacing);
    addCategoryGroup(content, contentLayout, RecipesText::tr("General"),
                     {RecipesText::tr("Base / structure"), RecipesText::tr("Protein base"), RecipesText::tr("Binder / structure"), RecipesText::tr("Cereal / carrier"),
                      RecipesText::tr("Birdfood"), RecipesText::tr("Milk protein"), RecipesText::tr("Fishmeal / marine meal"), RecipesText::tr("Nut / seed"),
                      RecipesText::tr("Digestible bulk"), RecipesText::tr("Oil / energy support")});
    addCategoryGroup(content, contentLayout, RecipesText::tr("Hookbait"),
                     {RecipesText::tr("Hardening binder"), RecipesText::tr("Low-leakage structure"), RecipesText::tr("Attractor carrier"),
                      RecipesText::tr("Colour / visual support"), RecipesText::tr("Durability support")});
    addCategoryGroup(content, contentLayout, RecipesText::tr("Pop-up / Wafter"),
                     {RecipesText::tr("Pop-up base"), RecipesText::tr("Wafter base"), RecipesText::tr("Lightweight structure"), RecipesText::tr("Buoyancy support"),
                      RecipesText::tr("Density balancing ingredient")},
                     &popupWafterChecks, &popupWafterGroup);
    addCategoryGroup(content, contentLayout, RecipesText::tr("Cold-water"),
                     {RecipesText::tr("Low-oil base"), RecipesText::tr("Soluble protein support"), RecipesText::tr("Digestible carrier")});
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
}

void GuidedBuilderDialog::buildPageLayers(QWidget *page)
{
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *intro = new QLabel(
        RecipesText::tr("Choose optional performance layers for the recipe. These will guide ingredient suggestions."));
    intro->setWordWrap(true);
    layout->addWidget(intro);
    // In reference mode these boxes only filter the suggestion list; the user learns it before spending time here.
    auto *referenceNote = new QLabel(RecipesText::tr("These choices only filter the ingredients suggested in the last "
                                                     "step. The recipe will use the reference base only, plus the "
                                                     "extras you tick there."));
    referenceNote->setObjectName(QStringLiteral("guidedLayersReferenceBaseNote"));
    referenceNote->setWordWrap(true);
    referenceNote->setProperty("role", QStringLiteral("muted"));
    layout->addWidget(referenceNote);
    referenceBaseNotes.append(referenceNote);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    const int margin = m_metrics.margin;
    contentLayout->setContentsMargins(margin, margin, margin, margin);
    auto *group = new QGroupBox(RecipesText::tr("Functional Layers"));
    auto *grid = new QGridLayout(group);
    grid->setContentsMargins(margin, margin, margin, margin);
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    const QStringList labels = {
        RecipesText::tr("Attraction"), RecipesText::tr("Digestibility"), RecipesText::tr("Protein boost"), RecipesText::tr("Solubility / leakage"),
        RecipesText::tr("Hardness / durability"), RecipesText::tr("Buoyancy / density"), RecipesText::tr("Oil / energy"), RecipesText::tr("Colour / visual signal"),
        RecipesText::tr("Flavour / sweetener"), RecipesText::tr("Cold-water activation"), RecipesText::tr("Warm-water food signal"),
        RecipesText::tr("Long-session food signal"), RecipesText::tr("Nuisance fish resistance"), RecipesText::tr("Crayfish / crab resistance"),
        RecipesText::tr("Premium competition signal"), RecipesText::tr("Low-cost formulation")};
    for (qsizetype i = 0; i < labels.size(); ++i) {
        auto *box = new QCheckBox(labels.at(i), group);
        grid->addWidget(box, int(i / 2), int(i % 2));
        functionalLayerChecks.append(box);
    }
    contentLayout->addWidget(group);
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);
}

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
    auto *reviewGroup = new QGroupBox(RecipesText::tr("Review"));
    auto *reviewLayout = new QVBoxLayout(reviewGroup);
    reviewLayout->setContentsMargins(margin, margin, margin, margin);
    reviewBrowser = makeBrowser();
    reviewLayout->addWidget(reviewBrowser, 1);
    leftLayout->addWidget(reviewGroup, 1);
    row->addWidget(left, 1);

    auto *right = new QWidget;
    right->setMinimumWidth(420);
    right->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(0, 0, 0, 0);
    auto *group = new QGroupBox(RecipesText::tr("Suggested Ingredient Direction"));
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(margin, margin, margin, margin);
    groupLayout->setSpacing(m_metrics.spacing);
    directionBrowser = makeBrowser();
    directionBrowser->setMinimumHeight(90);
    directionBrowser->setMaximumHeight(130);
    groupLayout->addWidget(directionBrowser);
    customizeCheck = new QCheckBox(RecipesText::tr("Customize base recipe ingredients manually"));
    groupLayout->addWidget(customizeCheck);

    replacementPanel = new QWidget;
    auto *grid = new QGridLayout(replacementPanel);
    grid->setContentsMargins(0, m_metrics.spacing, 0, m_metrics.spacing);
    grid->setHorizontalSpacing(m_metrics.spacing);
    grid->setVerticalSpacing(m_metrics.spacing);
    baseIngredientCombo = new QComboBox;
    replaceWithCombo = new QComboBox;
    for (QComboBox *combo : {baseIngredientCombo, replaceWithCombo})
        combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    replacementAmountLabel = new QLabel(QStringLiteral("-"));
    replacementRoleLabel = new QLabel(QStringLiteral("-"));
    replacementHintLabel = new QLabel(RecipesText::tr("Select a reference ingredient to see compatible replacements."));
    replacementHintLabel->setWordWrap(true);
    grid->addWidget(new QLabel(RecipesText::tr("Base ingredient:")), 0, 0);
    grid->addWidget(baseIngredientCombo, 0, 1);
    grid->addWidget(new QLabel(RecipesText::tr("Replace with:")), 1, 0);
    grid->addWidget(replaceWithCombo, 1, 1);
    grid->addWidget(new QLabel(RecipesText::tr("Amount:")), 2, 0);
    grid->addWidget(replacementAmountLabel, 2, 1);
    grid->addWidget(new QLabel(RecipesText::tr("Role:")), 3, 0);
    grid->addWidget(replacementRoleLabel, 3, 1);
    grid->addWidget(replacementHintLabel, 4, 0, 1, 2);
    replacementPanel->hide();
    groupLayout->addWidget(replacementPanel);

    suggestionList = new QListWidget;
    suggestionList->setSelectionMode(QAbstractItemView::SingleSelection);
    suggestionList->setUniformItemSizes(false);
    suggestionList->setAlternatingRowColors(false);
    suggestionList->setFocusPolicy(Qt::StrongFocus);
    suggestionList->setMinimumHeight(220);
    suggestionList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    suggestionList->setTextElideMode(Qt::ElideNone);
    suggestionList->setWordWrap(true);
    // Long rows (budget offers, notes) wrap instead of scrolling sideways.
    suggestionList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    suggestionList->setResizeMode(QListView::Adjust);
    groupLayout->addWidget(suggestionList, 1);
    starterAmountsCheck = new QCheckBox(RecipesText::tr("Add selected ingredients with safe starter amounts"));
    starterAmountsCheck->setChecked(true);
    starterAmountsCheck->setToolTip(
        RecipesText::tr("Adds selected suggested ingredients with conservative starter amounts. You can edit them afterward."));
    groupLayout->addWidget(starterAmountsCheck);
    rightLayout->addWidget(group, 1);
    row->addWidget(right, 1);
}

void GuidedBuilderDialog::connectControls()
{
    connect(pages, &QStackedWidget::currentChanged, this, [this] { showPage(); });
    connect(backButton, &QPushButton::clicked, this, [this] {
        if (pages->currentIndex() > 0)
            pages->setCurrentIndex(pages->currentIndex() - 1);
        showPage();
    });
    connect(nextButton, &QPushButton::clicked, this, [this] {
        if (pages->currentIndex() < 3)
            pages->setCurrentIndex(pages->currentIndex() + 1);
        if (pages->currentIndex() == 3) {
            refreshPreview();
            refreshReview();
        }
        showPage();
    });
    connect(guidedModeRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        setFreeExperimentMode();
        refreshPreview();
    });
    connect(freeExperimentRadio, &QRadioButton::toggled, this, [this](bool checked) {
        if (!checked)
            return;
        setFreeExperimentMode();
        refreshPreview();
    });
    connect(typeCombo, &QComboBox::currentIndexChanged, this, [this] { onTypeChanged(); });
    connect(primaryStrategyCombo, &QComboBox::currentIndexChanged, this, [this] {
        if (!nameEditedByUser) {
            const QSignalBlocker blocker(nameEdit);
            nameEdit->setText(guidedDefaultRecipeNameForStrategy(primaryStrategyCombo->currentText()));
        }
        applyReferenceSelection();
        updateCreateButtons();
    });
    for (QComboBox *combo : {secondaryStrategyCombo, budgetCombo, styleCombo})
        connect(combo, &QComboBox::currentIndexChanged, this, [this] { applyReferenceSelection(); });
    connect(preservationCombo, &QComboBox::currentIndexChanged, this, [this] { refreshPreview(); });
    connect(nameEdit, &QLineEdit::textEdited, this, [this] {
        nameEditedByUser = true;
        updateCreateButtons();
        refreshReview();
    });
    connect(purposeCombo, &QComboBox::activated, this, [this] {
        purposeChosenByUser = true;
        applyReferenceSelection();
    });
    connect(eggSystemCombo, &QComboBox::activated, this, [this] {
        eggSystemChosenByUser = true;
        refreshReview();
    });
    for (QCheckBox *box : baseCategoryChecks) {
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            baseCategoriesTouched = true;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE2_USER_OVERRIDE]" << "label=" + box->text()
                                        << "checked=" + QString::number(int(checked));
            refreshPreview();
        });
    }
    for (QCheckBox *box : functionalLayerChecks) {
        connect(box, &QCheckBox::toggled, this, [this, box](bool checked) {
            functionalLayersTouched = true;
            qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PAGE3_USER_OVERRIDE]" << "label=" + box->text()
                                        << "checked=" + QString::number(int(checked));
            refreshPreview();
        });
    }
    connect(availabilityGroup, &QButtonGroup::buttonToggled, this, [this](QAbstractButton *, bool checked) {
        if (checked)
            refreshPreview();
    });
    connect(customizeCheck, &QCheckBox::toggled, this, [this](bool checked) {
        m_replacement.setCustomize(checked);
        refreshPreview();
    });
    connect(baseIngredientCombo, &QComboBox::currentIndexChanged, this, [this](int row) {
        if (replacementPanelUpdating)
            return;
        m_replacement.selectBase(row, m_host.guidedCatalog());
        renderReplacementPanel();
    });
    connect(replaceWithCombo, &QComboBox::activated, this, [this](int row) {
        if (replacementPanelUpdating)
            return;
        m_replacement.selectCandidate(row, m_host.guidedCatalog());
        // The new choice changes the base lines and offers, which rebuild the panel: keep the user's line.
        const int line = m_replacement.view().currentBase;
        refreshPreview();
        if (line >= 0 && line != m_replacement.view().currentBase) {
            m_replacement.selectBase(line, m_host.guidedCatalog());
            renderReplacementPanel();
        }
    });
    connect(starterAmountsCheck, &QCheckBox::toggled, this, [this] { refreshReview(); });
    connect(reviewBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl &url) {
        if (guidedToggleBalanceFinding(balanceState, url.toString()))
            refreshReview();
    });
    connect(suggestionList, &QListWidget::itemChanged, this, [this] { refreshReview(); });
    // Check boxes flip through the list's own check indicator; a press here only opens or closes a "Why these?" row.
    connect(suggestionList, &QListWidget::itemPressed, this,
            [this](QListWidgetItem *item) { toggleSuggestionGroup(item); });
    connect(suggestionList, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { toggleSuggestionGroup(item); });
    connect(m_candidateRunner, &GuidedCandidateRunner::resultReady, this, [this] {
        if (guidedModeRadio->isChecked())
            refreshPreviewKeeping(true);
    });
    connect(createGuidedButton, &QPushButton::clicked, this, &GuidedBuilderDialog::createGuidedRecipe);
    connect(createFreeButton, &QPushButton::clicked, this, &GuidedBuilderDialog::createFreeExperimentRecipe);
}

int GuidedBuilderDialog::currentType() const
{
    return typeCombo->currentData().toInt();
}

QString GuidedBuilderDialog::currentStyleId() const
{
    return currentType() == 0 ? styleCombo->currentData().toString() : QString();
}

void GuidedBuilderDialog::showPage()
{
    const int page = pages->currentIndex();
    stepLabel->setText(guidedStepCaption(page));
    if (!freeExperimentRadio->isChecked()) {
        const GuidedNavigationState state = guidedNavigationState(page, false, nameEdit->text());
        backButton->setVisible(state.backVisible);
        backButton->setEnabled(state.backEnabled);
        nextButton->setVisible(state.nextVisible);
        nextButton->setEnabled(state.nextEnabled);
        createGuidedButton->setVisible(state.createGuidedVisible);
    }
    const bool referenceBase = (page == 1 || page == 2) && buildsOnReferenceBase();
    for (QLabel *note : std::as_const(referenceBaseNotes))
        note->setVisible(referenceBase);
    updateCreateButtons();
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_WIZARD_PAGE]" << "page=" + QString::number(page);
}

bool GuidedBuilderDialog::buildsOnReferenceBase() const
{
    if (freeExperimentRadio->isChecked() || !starterAmountsCheck->isChecked())
        return false;
    const int type = currentType();
    const GuidedReferencePlan plan = currentPlan();
    return type >= 0 && type <= 2 && plan.valid && !plan.dryLines.isEmpty();
}

void GuidedBuilderDialog::updateCreateButtons()
{
    const bool free = freeExperimentRadio->isChecked();
    const GuidedNavigationState state = guidedNavigationState(pages->currentIndex(), free, nameEdit->text());
    if (free)
        createFreeButton->setEnabled(state.createFreeEnabled);
    else
        createGuidedButton->setEnabled(state.createGuidedEnabled);
}

void GuidedBuilderDialog::setFreeExperimentMode()
{
    const bool free = freeExperimentRadio->isChecked();
    qCDebug(lcGuided).noquote() << "[LAB_FREE_EXPERIMENT_MODE]" << "active=" + QString::number(int(free));
    introLabel->setText(free ? RecipesText::tr("Create a blank Lab recipe: choose name, type, and usage purpose. No guided "
                                  "suggestions are added.")
                             : RecipesText::tr("Build a new Lab recipe in four guided steps. Selections only seed the recipe; "
                                  "everything stays editable afterward."));
    stepLabel->setVisible(!free);
    preservationLabel->setVisible(!free);
    preservationCombo->setVisible(!free);
    eggSystemLabel->setVisible(!free);
    eggSystemCombo->setVisible(!free);
    strategyGroup->setVisible(!free);
    availabilityBox->setVisible(!free);
    rightColumn->setVisible(!free);
    // Alone on the page, the short form stands wider and in the middle instead of hugging the left edge.
    targetColumn->setMinimumWidth(free ? 560 : 360);
    targetColumn->setMaximumWidth(free ? 560 : 420);
    targetRow->setAlignment(targetColumn, free ? Qt::AlignHCenter : Qt::Alignment());
    introLabel->setAlignment(free ? Qt::AlignHCenter : Qt::AlignLeft);
    updateBoilieStyleRow();
    createFreeButton->setVisible(free);
    if (free) {
        pages->setCurrentIndex(0);
        backButton->hide();
        nextButton->hide();
        createGuidedButton->hide();
    } else {
        showPage();
    }
    updateCreateButtons();
}

void GuidedBuilderDialog::updateBoilieStyleRow()
{
    const bool visible = guidedModeRadio->isChecked() && currentType() == 0;
    styleLabel->setVisible(visible);
    styleCombo->setVisible(visible);
}

void GuidedBuilderDialog::fillPurposeOptions(int type)
{
    const QString remembered = purposeCombo->currentText();
    {
        const QSignalBlocker blocker(purposeCombo);
        const QStringList options = guidedUsagePurposeOptions(type);
        purposeCombo->clear();
        purposeCombo->addItems(options);
        selectIndex(purposeCombo, purposeChosenByUser ? guidedPickListIndex(options, remembered, QString()) : 0);
    }
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_PURPOSE_OPTIONS]" << "type=" + typeCombo->currentText()
                                << "count=" + QString::number(purposeCombo->count())
                                << "current=" + purposeCombo->currentText();
    updateBoilieStyleRow();
}

void GuidedBuilderDialog::fillStrategyOptions()
{
    const int type = currentType();
    const QString primary = primaryStrategyCombo->currentText();
    const QString secondary = secondaryStrategyCombo->currentText();
    const QSignalBlocker primaryBlocker(primaryStrategyCombo);
    const QSignalBlocker secondaryBlocker(secondaryStrategyCombo);
    const QStringList primaries = guidedPrimaryStrategyOptions(type);
    const QStringList secondaries = guidedSecondaryStrategyOptions(type);
    primaryStrategyCombo->clear();
    primaryStrategyCombo->addItems(primaries);
    secondaryStrategyCombo->clear();
    secondaryStrategyCombo->addItems(secondaries);
    selectIndex(primaryStrategyCombo, guidedPickListIndex(primaries, primary, RecipesText::tr("Balanced")));
    selectIndex(secondaryStrategyCombo, guidedPickListIndex(secondaries, secondary, RecipesText::tr("None")));
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_STRATEGY_FILTER]" << "type=" + QString::number(type)
                                << "primary=" + primaryStrategyCombo->currentText()
                                << "secondary=" + secondaryStrategyCombo->currentText();
}

void GuidedBuilderDialog::updateCategoryVisibility()
{
    const int type = currentType();
    const bool visible = type == 1 || type == 2;
    popupWafterGroup->setVisible(visible);
    if (!visible) {
        for (QCheckBox *box : popupWafterChecks) {
            const QSignalBlocker blocker(box);
            box->setChecked(false);
        }
    }
}

void GuidedBuilderDialog::applyDefaultEggSystem()
{
    if (eggSystemChosenByUser)
        return;
    const QSignalBlocker blocker(eggSystemCombo);
    selectIndex(eggSystemCombo, guidedDefaultEggSystemIndex(currentType()));
}

void GuidedBuilderDialog::onTypeChanged()
{
    fillPurposeOptions(currentType());
    fillStrategyOptions();
    if (!nameEditedByUser) {
        const QSignalBlocker blocker(nameEdit);
        nameEdit->setText(guidedDefaultRecipeNameForStrategy(primaryStrategyCombo->currentText()));
    }
    updateCategoryVisibility();
    applyDefaultEggSystem();
    updateBoilieStyleRow();
    setFreeExperimentMode();
    // The reference lines change with the type, so a replacement chosen for the old ones no longer applies.
    m_replacement.clearRecords(QStringLiteral("type_changed"));
    applyReferenceSelection();
}

void GuidedBuilderDialog::applyReferenceSelection()
{
    if (!guidedModeRadio->isChecked()) {
        refreshPreview();
        return;
    }
    const int type = currentType();
    const QString styleId = currentStyleId();
    const QString usage = purposeCombo->currentText();
    const GuidedReferenceStyle reference = guidedSelectReferenceStyle(type, styleId, usage);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_SELECTED]" << "type=" + QString::number(type)
                                << "styleId=" + styleId << "usage=" + usage << "referenceId=" + reference.id
                                << "display=" + reference.displayName;
    baseCategoriesTouched = false;
    functionalLayersTouched = false;
    const GuidedBlueprintSelection selection = guidedMakeBlueprintSelection(
        type, reference.id, styleId, usage, primaryStrategyCombo->currentText(),
        secondaryStrategyCombo->currentText(), budgetCombo->currentText(), true);
    // The implied boxes replace the user's earlier choices; set silently, so no override is logged.
    const auto apply = [&selection](const QList<QCheckBox *> &boxes, const QStringList &labels, const QString &page) {
        QStringList texts;
        for (const QCheckBox *box : boxes)
            texts.append(box->text());
        const QList<bool> states = guidedApplySelectionCheckboxes(texts, labels, page, selection);
        for (qsizetype i = 0; i < boxes.size() && i < states.size(); ++i) {
            const QSignalBlocker blocker(boxes.at(i));
            boxes.at(i)->setChecked(states.at(i));
        }
    };
    apply(baseCategoryChecks, guidedHookbaitBaseCategories(selection), QStringLiteral("Page2"));
    apply(functionalLayerChecks, guidedHookbaitFunctionalLayers(selection), QStringLiteral("Page3"));
    refreshPreview();
}

GuidedReferencePlan GuidedBuilderDialog::currentPlan() const
{
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (catalog.isEmpty())
        return {};
    // One refresh asks for the plan several times; resolving it matches every alias against the catalog.
    const quint64 revision = m_host.guidedCatalogRevision();
    const QStringList key{QString::number(currentType()), currentStyleId(), purposeCombo->currentText(),
                          QString::number(revision), QString::number(quintptr(catalog.texts.get())),
                          QString::number(catalog.size())};
    if (revision != 0 && key == m_planKey)
        return m_plan;
    const GuidedReferenceStyle style =
        guidedSelectReferenceStyle(currentType(), currentStyleId(), purposeCombo->currentText());
    m_plan = guidedResolveReferencePlan(style, catalog);
    m_planKey = key;
    return m_plan;
}

void GuidedBuilderDialog::refreshPreview()
{
    refreshPreviewKeeping(false);
}

void GuidedBuilderDialog::refreshPreviewKeeping(bool keepUserChecks)
{
    const bool guided = guidedModeRadio->isChecked();
    QString previewHtml = GuidedSupport::formatFreeExperimentSummary(
        primaryStrategyCombo->currentText(), secondaryStrategyCombo->currentText(), budgetCombo->currentText(),
        guided);
    if (guided)
        previewHtml += guidedPreservationSummaryHtml(preservationCombo->currentData().toInt(),
                                                     preservationCombo->currentText());
    previewBrowser->setHtml(previewHtml);
    const QSignalBlocker blocker(suggestionList);
    QHash<std::pair<int, QString>, Qt::CheckState> keptChecks;
    if (keepUserChecks) {
        for (int row = 0; row < suggestionList->count(); ++row) {
            const QListWidgetItem *item = suggestionList->item(row);
            if (item->flags() & Qt::ItemIsUserCheckable)
                keptChecks.insert({item->data(KindRole).toInt(), item->text()}, item->checkState());
        }
    }
    suggestionList->clear();
    if (!guided) {
        directionBrowser->clear();
        refreshReview();
        return;
    }
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (catalog.isEmpty()) {
        auto *info = new QListWidgetItem(RecipesText::tr("Catalog not available."), suggestionList);
        info->setFlags(Qt::ItemIsEnabled);
        info->setData(KindRole, InfoRow);
        replacementPlan = {};
        refreshReplacementPanel();
        refreshReview();
        return;
    }
    QString notesHtml;
    const QString styleReferenceId =
        guidedSelectReferenceStyle(currentType(), currentStyleId(), purposeCombo->currentText()).id;
    const GuidedBlueprintSelection selection = guidedMakeBlueprintSelection(
        currentType(), styleReferenceId, currentStyleId(), purposeCombo->currentText(),
        primaryStrategyCombo->currentText(), secondaryStrategyCombo->currentText(), budgetCombo->currentText(), true);
    if (const GuidedStrategyConflict conflict = guidedStrategyConflicts(selection); conflict.hasConflict) {
        qCInfo(lcGuided).noquote() << "[LAB_GUIDED_STRATEGY_CONFLICT]" << "id=" + conflict.conflictId
                                   << "action=" + conflict.action;
        notesHtml += QStringLiteral("<p><b>%1</b> %2</p>")
                         .arg(RecipesText::tr("Strategy note:").toHtmlEscaped(), conflict.message.toHtmlEscaped());
    }
    if (const QString budgetNote = guidedBudgetNote(budgetCombo->currentText()); !budgetNote.isEmpty())
        notesHtml += QStringLiteral("<p><i>%1</i></p>").arg(budgetNote.toHtmlEscaped());
    // The direction matches the whole catalog against the strategy words: redo it only when they change.
    const QStringList directionKey{primaryStrategyCombo->currentText(), secondaryStrategyCombo->currentText(),
                                   budgetCombo->currentText(), QString::number(currentType()),
                                   QString::number(m_host.guidedCatalogRevision()),
                                   QString::number(quintptr(catalog.texts.get()))};
    if (directionKey != m_directionKey || m_host.guidedCatalogRevision() == 0) {
        m_directionHtml = labGuidedSuggestionDirectionHtml(catalog.ingredients, primaryStrategyCombo->currentText(),
                                                           secondaryStrategyCombo->currentText(),
                                                           budgetCombo->currentText(), currentType());
        m_directionKey = directionKey;
    }
    directionBrowser->setHtml(notesHtml + m_directionHtml);

    replacementPlan = guidedApplyManualReplacements(currentPlan(), m_replacement.records(), catalog);
    const auto addHeader = [this](const QString &text) {
        auto *item = new QListWidgetItem(text, suggestionList);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(KindRole, HeaderRow);
    };
    const auto addInfo = [this](const QString &text) {
        auto *info = new QListWidgetItem(text, suggestionList);
        info->setFlags(Qt::ItemIsEnabled);
        info->setData(KindRole, InfoRow);
        info->setData(CatalogIndexRole, -1);
    };
    const QString referenceId = replacementPlan.referenceId;
    bool substitutionsAvailable = false;
    if (!replacementPlan.valid) {
        addInfo(RecipesText::tr("No reference recipe matches these choices in the catalog."));
    } else {
        addHeader(RecipesText::tr("Reference base recipe — %1").arg(replacementPlan.displayName));
        const GuidedReferencePlan original = currentPlan();
        int shownBaseLines = 0;
        for (qsizetype i = 0; i < replacementPlan.dryLines.size(); ++i) {
            const GuidedReferencePlanLine &line = replacementPlan.dryLines.at(i);
            if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
                continue;
            ++shownBaseLines;
            // The row names the original ingredient and its substitute when the user replaced it.
            QString name = line.name;
            if (i < original.dryLines.size() && original.dryLines.at(i).catalogIndex != line.catalogIndex)
                name = QStringLiteral("%1 → %2").arg(original.dryLines.at(i).name, line.name);
            auto *item = new QListWidgetItem(
                QStringLiteral("%1 — %2 g/kg").arg(name, guidedAmountText(line.amount)), suggestionList);
            item->setFlags(Qt::ItemIsEnabled);
            item->setData(KindRole, ReferenceBaseRow);
            item->setData(CatalogIndexRole, line.catalogIndex);
            item->setData(AmountRole, line.amount);
            item->setToolTip(RecipesText::tr("%1\nGroup: %2\nRole: %3\nPart of reference base recipe.")
                                 .arg(line.name, RecipesText::tr("Reference Base Recipe"),
                                      guidedSuggestIngredient(catalog.at(line.catalogIndex),
                                                              catalog.searchText(line.catalogIndex), currentType(),
                                                              primaryStrategyCombo->currentText())));
        }
        if (shownBaseLines != replacementPlan.dryLines.size())
            qCWarning(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_PAGE4_BASE_COUNT_MISMATCH]"
                                          << "referenceId=" + referenceId
                                          << "expected=" + QString::number(replacementPlan.dryLines.size())
                                          << "shown=" + QString::number(shownBaseLines);
        if (guidedNormalizeKeyText(budgetCombo->currentText()) == guidedNormalizeKeyText(RecipesText::tr("Economy"))) {
            QSet<QString> manualKeys;
            for (const GuidedManualReplacementRecord &record : m_replacement.records())
                manualKeys.insert(record.lineKey);
            const QList<GuidedBudgetSubstitutionOffer> offers =
                guidedBudgetSubstitutionOffers(referenceId, replacementPlan, catalog, manualKeys);
            substitutionsAvailable = !offers.isEmpty();
            if (substitutionsAvailable) {
                addHeader(RecipesText::tr("Budget substitutions"));
                addInfo(RecipesText::tr("Budget substitutions are heuristic because no ingredient prices are stored yet. "
                                  "They reduce likely premium ingredients while preserving the same role. Selected "
                                  "rows are applied as replacements or partial splits, not extras. Uncheck anything "
                                  "you want to keep premium."));
            }
            const GuidedBudgetDefaultChecks checks = guidedBudgetDefaultChecks(offers, catalog);
            for (qsizetype i = 0; i < offers.size(); ++i) {
                const GuidedBudgetSubstitutionOffer &offer = offers.at(i);
                auto *item = new QListWidgetItem(QStringLiteral("  ") + guidedBudgetSubstitutionLabel(offer),
                                                 suggestionList);
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                item->setCheckState(checks.checked.value(i) ? Qt::Checked : Qt::Unchecked);
                item->setToolTip(RecipesText::tr("%1\nMode: %2\nSelected rows are applied as base replacements during "
                                           "create.")
                                     .arg(offer.description, guidedBudgetSubModeId(offer.mode)));
                item->setData(KindRole, BudgetRow);
                item->setData(CatalogIndexRole, offer.fromIndex);
                item->setData(LineKeyRole, offer.lineKey);
                item->setData(ReplacementIndexRole, offer.toIndex);
                item->setData(SubstitutionModeRole, offer.mode);
                item->setData(RuleIdRole, offer.ruleId);
                item->setData(OriginalAmountRole, offer.originalAmount);
                item->setData(ReplaceAmountRole, offer.replaceAmount);
                item->setData(KeepOriginalAmountRole, offer.keepOriginalAmount);
                item->setData(PremiumClassRole, offer.role);
                item->setData(OriginalNameRole, offer.fromName);
                item->setData(ReplacementNameRole, offer.toName);
                item->setData(SubstitutionDescriptionRole, offer.description);
            }
            qCInfo(lcGuided).noquote() << "[LAB_GUIDED_BUDGET_SUMMARY]" << "budget=" + budgetCombo->currentText()
                                       << "suggested=" + QString::number(offers.size())
                                       << "defaultChecked=" + QString::number(checks.defaultChecked)
                                       << "identitySplitChecked=" + QString::number(checks.identitySplitChecked)
                                       << "lt94LikeDefaultChecked=" + QString::number(checks.lt94LikeChecked)
                                       << "lt94LikeAddedAmount=" + QString::number(checks.lt94LikeAddedAmount)
                                       << "appliesOnCreate=1";
        }
        addHeader(RecipesText::tr("Optional Reference Liquids"));
        for (const GuidedReferencePlanLine &line : replacementPlan.liquidLines) {
            if (line.catalogIndex < 0 || line.catalogIndex >= catalog.size())
                continue;
            auto *item = new QListWidgetItem(
                QStringLiteral("%1 — %2 ml/kg").arg(line.name, guidedAmountText(line.amount)), suggestionList);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // Optional: the reference recipe is complete without them.
            item->setCheckState(Qt::Unchecked);
            item->setData(KindRole, ReferenceLiquidRow);
            item->setData(CatalogIndexRole, line.catalogIndex);
            item->setData(AmountRole, line.amount);
        }
    }

    GuidedPoolRequest poolRequest;
    poolRequest.catalog = catalog;
    poolRequest.type = currentType();
    poolRequest.styleId = currentStyleId();
    poolRequest.usagePurpose = purposeCombo->currentText();
    poolRequest.primary = primaryStrategyCombo->currentText();
    poolRequest.secondary = secondaryStrategyCombo->currentText();
    poolRequest.budget = budgetCombo->currentText();
    for (QCheckBox *box : baseCategoryChecks)
        if (box->isChecked())
            poolRequest.baseCategories.append(box->text());
    for (QCheckBox *box : functionalLayerChecks)
        if (box->isChecked())
            poolRequest.functionalLayers.append(box->text());
    poolRequest.plan = replacementPlan;
    poolRequest.guided = true;
    poolRequest.candidates = currentCandidates(catalog);
    if (guidedIsNeutralReferencePreview(poolRequest)) {
        directionBrowser->setHtml(
            QStringLiteral("<p>%1<br>%2<br>%3<br>%4</p>")
                .arg(RecipesText::tr("Reference recipe mode.").toHtmlEscaped(),
                     RecipesText::tr("The selected base recipe will be created as-is.").toHtmlEscaped(),
                     RecipesText::tr("Optional liquids are shown below but are not selected by default.").toHtmlEscaped(),
                     RecipesText::tr("Choose a strategy, budget, or extra layer to see suggested additions.")
                         .toHtmlEscaped()));
        addInfo(RecipesText::tr("No extra additions selected. This will create the reference recipe only."));
    } else {
        const std::shared_ptr<const GuidedSuggestionPoolResult> poolHolder = suggestionPoolFor(poolRequest);
        const GuidedSuggestionPoolResult &pool = *poolHolder;
        QSet<int> referenceIndices;
        for (const QList<GuidedReferencePlanLine> *lines : {&replacementPlan.dryLines, &replacementPlan.liquidLines})
            for (const GuidedReferencePlanLine &line : *lines)
                referenceIndices.insert(line.catalogIndex);
        QSet<int> shownInSections;
        if (replacementPlan.valid) {
            GuidedAdditionRequest additions;
            additions.catalog = catalog;
            additions.type = poolRequest.type;
            additions.usagePurpose = poolRequest.usagePurpose;
            additions.primary = poolRequest.primary;
            additions.secondary = poolRequest.secondary;
            additions.budget = poolRequest.budget;
            additions.baseCategories = poolRequest.baseCategories;
            additions.functionalLayers = poolRequest.functionalLayers;
            additions.baseCategoriesTouched = baseCategoriesTouched;
            additions.functionalLayersTouched = functionalLayersTouched;
            additions.referenceIndices = referenceIndices;
            additions.pool = pool.entries;
            additions.neutralStrategy = selection.neutralReferenceOnly;
            additions.substitutionsAvailable = substitutionsAvailable;
            additions.conflictAction = guidedStrategyConflicts(selection).action;
            const QList<GuidedAdditionSection> sections = guidedAdditionSections(additions);
            for (const GuidedSuggestionRow &row : guidedAdditionSectionRows(additions, sections, &shownInSections))
                addSuggestionRow(row);
        }
        GuidedGroupRequest groupRequest;
        groupRequest.catalog = catalog;
        groupRequest.type = poolRequest.type;
        groupRequest.styleId = poolRequest.styleId;
        groupRequest.usagePurpose = poolRequest.usagePurpose;
        groupRequest.primary = poolRequest.primary;
        groupRequest.secondary = poolRequest.secondary;
        groupRequest.baseCategories = poolRequest.baseCategories;
        groupRequest.functionalLayers = poolRequest.functionalLayers;
        groupRequest.referenceMode = replacementPlan.valid;
        groupRequest.referenceIndices = referenceIndices;
        groupRequest.alreadyShown = shownInSections;
        const QList<GuidedSuggestionRow> rows = suggestionGroupRowsFor(groupRequest, poolHolder);
        if (rows.isEmpty() && shownInSections.isEmpty())
            addInfo(RecipesText::tr("No suggested ingredients for this strategy yet."));
        for (const GuidedSuggestionRow &row : rows)
            addSuggestionRow(row);
    }
    // A refresh for a late engine result keeps the boxes the user has set meanwhile.
    if (!keptChecks.isEmpty()) {
        for (int row = 0; row < suggestionList->count(); ++row) {
            QListWidgetItem *item = suggestionList->item(row);
            const auto found = keptChecks.constFind({item->data(KindRole).toInt(), item->text()});
            if (found != keptChecks.cend() && (item->flags() & Qt::ItemIsUserCheckable))
                item->setCheckState(*found);
        }
    }
    if (replacementPlan.valid)
        logReferencePageCounts(selection.neutralReferenceOnly, guidedIsNeutralReferencePreview(poolRequest));
    refreshReplacementPanel();
    refreshReview();
}

void GuidedBuilderDialog::logReferencePageCounts(bool neutralStrategy, bool neutralPreview) const
{
    QSet<int> dryIndices;
    QSet<int> liquidIndices;
    for (const GuidedReferencePlanLine &line : replacementPlan.dryLines)
        dryIndices.insert(line.catalogIndex);
    for (const GuidedReferencePlanLine &line : replacementPlan.liquidLines)
        liquidIndices.insert(line.catalogIndex);
    int dryVisible = 0, liquidVisible = 0, extraVisible = 0;
    int dryChecked = 0, liquidChecked = 0, extrasChecked = 0;
    for (int row = 0; row < suggestionList->count(); ++row) {
        const QListWidgetItem *item = suggestionList->item(row);
        const int kind = item->data(KindRole).toInt();
        // Base lines cannot be unchecked, so they count as checked rows of the recipe.
        const bool baseLine = kind == ReferenceBaseRow;
        if (kind == BudgetRow || (!baseLine && !(item->flags() & Qt::ItemIsUserCheckable)))
            continue;
        const int index = item->data(CatalogIndexRole).toInt();
        const bool checked = baseLine || item->checkState() == Qt::Checked;
        if (dryIndices.contains(index)) {
            ++dryVisible;
            dryChecked += int(checked);
        } else if (liquidIndices.contains(index)) {
            ++liquidVisible;
            liquidChecked += int(checked);
        } else if (index >= 0) {
            ++extraVisible;
            extrasChecked += int(checked);
        }
    }
    const auto number = [](int value) { return QString::number(value); };
    qCInfo(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_PAGE4_COUNTS]" << "referenceDryVisible=" + number(dryVisible)
                               << "referenceLiquidVisible=" + number(liquidVisible)
                               << "extraVisible=" + number(extraVisible) << "checkedReferenceDry=" + number(dryChecked)
                               << "checkedReferenceLiquid=" + number(liquidChecked)
                               << "checkedExtras=" + number(extrasChecked);
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_CHECKBOX_SUMMARY]"
                                << "referenceId=" + replacementPlan.referenceId
                                << "neutral=" + number(int(neutralStrategy)) << "checkedReferenceDry=" + number(dryChecked)
                                << "checkedReferenceLiquid=" + number(liquidChecked)
                                << "checkedExtras=" + number(extrasChecked)
                                << "totalChecked=" + number(dryChecked + liquidChecked + extrasChecked);
    if (neutralPreview)
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_NEUTRAL_REFERENCE_COUNTS]"
                                    << "referenceDryVisible=" + number(dryVisible)
                                    << "referenceLiquidVisible=" + number(liquidVisible)
                                    << "checkedReferenceDry=" + number(dryChecked)
                                    << "checkedReferenceLiquid=" + number(liquidChecked)
                                    << "checkedExtras=" + number(extrasChecked);
}

std::shared_ptr<const GuidedSuggestionPoolResult> GuidedBuilderDialog::suggestionPoolFor(
    const GuidedPoolRequest &request)
{
    // Everything the pool reads: a toggle back to a recent state serves the pool it had.
    QStringList parts{QString::number(request.type), request.styleId, request.usagePurpose, request.primary,
                      request.secondary, request.budget, request.baseCategories.join(QChar(0x1f)),
                      request.functionalLayers.join(QChar(0x1f)), QString::number(int(request.guided)),
                      QString::number(quintptr(request.candidates.get())),
                      QString::number(quintptr(request.catalog.texts.get())),
                      QString::number(request.catalog.size()), QString::number(m_host.guidedCatalogRevision()),
                      QString::number(int(request.plan.valid)), request.plan.referenceId};
    for (const QList<GuidedReferencePlanLine> *lines : {&request.plan.dryLines, &request.plan.liquidLines}) {
        for (const GuidedReferencePlanLine &line : *lines)
            parts.append(QString::number(line.catalogIndex));
    }
    const QString key = parts.join(QChar(0x1e));
    // An unversioned catalog (revision 0) may change in place: never served from memory.
    const bool versioned = m_host.guidedCatalogRevision() != 0;
    if (versioned) {
        for (qsizetype i = 0; i < m_poolMemory.size(); ++i) {
            if (m_poolMemory.at(i).first == key) {
                m_poolMemory.move(i, 0);
                return m_poolMemory.first().second;
            }
        }
    }
    auto result = std::make_shared<const GuidedSuggestionPoolResult>(guidedSuggestionPool(request));
    if (versioned) {
        m_poolMemory.prepend({key, result});
        while (m_poolMemory.size() > PoolMemorySize)
            m_poolMemory.removeLast();
    }
    return result;
}

QList<GuidedSuggestionRow> GuidedBuilderDialog::suggestionGroupRowsFor(
    const GuidedGroupRequest &request, const std::shared_ptr<const GuidedSuggestionPoolResult> &pool)
{
    const auto sortedText = [](const QSet<int> &indices) {
        QList<int> list(indices.cbegin(), indices.cend());
        std::sort(list.begin(), list.end());
        QStringList texts;
        texts.reserve(list.size());
        for (const int index : std::as_const(list))
            texts.append(QString::number(index));
        return texts.join(QLatin1Char(','));
    };
    // The pool's identity stands for the catalog and the choices it was computed from.
    const QString key = QStringList{QString::number(quintptr(pool.get())), QString::number(request.type),
                                    request.styleId, request.usagePurpose, request.primary, request.secondary,
                                    request.baseCategories.join(QChar(0x1f)),
                                    request.functionalLayers.join(QChar(0x1f)),
                                    QString::number(int(request.referenceMode)), sortedText(request.referenceIndices),
                                    sortedText(request.alreadyShown)}
                            .join(QChar(0x1e));
    const bool versioned = m_host.guidedCatalogRevision() != 0;
    if (versioned) {
        for (qsizetype i = 0; i < m_groupMemory.size(); ++i) {
            if (m_groupMemory.at(i).key == key && m_groupMemory.at(i).pool == pool) {
                m_groupMemory.move(i, 0);
                return m_groupMemory.first().rows;
            }
        }
    }
    QList<GuidedSuggestionRow> rows = guidedSuggestionGroupRows(request, *pool);
    if (versioned) {
        // The memory holds the pool, so its address cannot be reused by another pool while the key lives.
        m_groupMemory.prepend({key, pool, rows});
        while (m_groupMemory.size() > PoolMemorySize)
            m_groupMemory.removeLast();
    }
    return rows;
}

GuidedBuilderContext GuidedBuilderDialog::currentContext(const GuidedCatalog &catalog, const QSet<QString> &stock,
                                                        const QDateTime &now) const
{
    QString availability = QStringLiteral("prefer_owned");
    if (const QAbstractButton *button = availabilityGroup->checkedButton()) {
        if (const QString id = button->property("guidedInventoryPrefId").toString(); !id.isEmpty())
            availability = id;
    }
    // The signature keys the engines' memory: another catalog, flag or stock is another state.
    const quint64 signature = catalog.ingredients ? guidedAvailabilitySignature(m_host.guidedCatalogRevision(),
                                                                                *catalog.ingredients, stock, now)
                                                  : 0;
    const QString primary = primaryStrategyCombo->currentText();
    const QString usage = purposeCombo->currentText();
    return guidedBuilderContextFromSelections(currentType(), currentStyleId(), usage, primary,
                                              secondaryStrategyCombo->currentText(), budgetCombo->currentText(),
                                              primary + QLatin1Char(' ') + usage,
                                              preservationCombo->currentData().toInt(), availability, signature);
}

std::shared_ptr<const GuidedCandidateResult> GuidedBuilderDialog::currentCandidates(const GuidedCatalog &catalog)
{
    if (!catalog.ingredients)
        return nullptr;
    const QSet<QString> stock = m_host.guidedInStockIds();
    const QDateTime now = QDateTime::currentDateTime();
    return m_candidateRunner->resultFor(currentContext(catalog, stock, now), *catalog.ingredients, stock, now);
}

void GuidedBuilderDialog::addSuggestionRow(const GuidedSuggestionRow &row)
{
    auto *item = new QListWidgetItem(row.text, suggestionList);
    item->setData(KindRole, int(row.kind));
    item->setData(CatalogIndexRole, row.catalogIndex);
    if (!row.tooltip.isEmpty())
        item->setToolTip(row.tooltip);
    if (!row.details.isEmpty())
        item->setData(DetailsRole, row.details);
    if (row.source >= 0)
        item->setData(AdditionSourceRole, row.source);
    switch (row.kind) {
    case GuidedRowKind::Header: {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        break;
    }
    case GuidedRowKind::Explanation:
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setData(ExpandedRole, false);
        item->setData(CollapsedTextRole, row.text);
        item->setForeground(suggestionList->palette().color(QPalette::PlaceholderText));
        break;
    case GuidedRowKind::Suggested:
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(row.checked ? Qt::Checked : Qt::Unchecked);
        break;
    default:
        item->setFlags(Qt::ItemIsEnabled);
        break;
    }
}

bool GuidedBuilderDialog::toggleSuggestionGroup(QListWidgetItem *item)
{
    if (!item || item->data(KindRole).toInt() != ExplanationRow)
        return false;
    const QStringList details = item->data(DetailsRole).toStringList();
    if (details.isEmpty())
        return true;
    const bool expand = !item->data(ExpandedRole).toBool();
    const QSignalBlocker blocker(suggestionList);
    item->setText(guidedExplanationRowText(item->data(CollapsedTextRole).toString(), details, expand));
    item->setData(ExpandedRole, expand);
    return true;
}

GuidedCreationRequest GuidedBuilderDialog::currentRequest() const
{
    GuidedCreationRequest request;
    request.name = nameEdit->text().trimmed();
    request.type = currentType();
    request.addStarterAmounts = starterAmountsCheck->isChecked();
    request.primaryStrategy = primaryStrategyCombo->currentText();
    request.secondaryStrategy = secondaryStrategyCombo->currentText();
    request.budget = budgetCombo->currentText();
    request.eggSystem = eggSystemCombo->currentText();
    for (QCheckBox *box : baseCategoryChecks)
        if (box->isChecked())
            request.baseCategories.append(box->text());
    for (QCheckBox *box : functionalLayerChecks)
        if (box->isChecked())
            request.functionalLayers.append(box->text());
    request.usagePurpose = purposeCombo->currentText();
    request.styleId = currentStyleId();
    request.manualReplacements = m_replacement.records();
    request.eggLiquidMl = m_host.guidedEggLiquidMl();
    request.preservationProfile = preservationCombo->currentData().toInt();

    for (int row = 0; row < suggestionList->count(); ++row) {
        const QListWidgetItem *item = suggestionList->item(row);
        const int kind = item->data(KindRole).toInt();
        const int index = item->data(CatalogIndexRole).toInt();
        if (kind == ReferenceLiquidRow) {
            if (item->checkState() == Qt::Checked)
                request.selectedIndices.append(index);
            else
                request.uncheckedReferenceLiquids.insert(index);
        } else if (kind == SuggestedRow && item->checkState() == Qt::Checked) {
            request.selectedIndices.append(index);
        } else if (kind == BudgetRow && item->checkState() == Qt::Checked) {
            GuidedBudgetSubstitutionRecord record;
            record.ruleId = item->data(RuleIdRole).toString();
            record.lineKey = item->data(LineKeyRole).toString();
            record.fromIndex = item->data(CatalogIndexRole).toInt();
            record.toIndex = item->data(ReplacementIndexRole).toInt();
            record.fromName = item->data(OriginalNameRole).toString();
            record.toName = item->data(ReplacementNameRole).toString();
            record.originalAmount = item->data(OriginalAmountRole).toDouble();
            record.replaceAmount = item->data(ReplaceAmountRole).toDouble();
            record.keepOriginalAmount = item->data(KeepOriginalAmountRole).toDouble();
            record.mode = item->data(SubstitutionModeRole).toInt();
            record.role = item->data(PremiumClassRole).toInt();
            record.description = item->data(SubstitutionDescriptionRole).toString();
            guidedUpsertBudgetSubstitution(request.budgetSubstitutions, record);
        }
    }
    return request;
}

void GuidedBuilderDialog::refreshReview()
{
    if (!reviewBrowser)
        return;
    GuidedReviewInput input;
    input.guided = guidedModeRadio->isChecked();
    input.name = nameEdit->text();
    input.typeText = typeCombo->currentText();
    input.type = currentType();
    input.usagePurpose = purposeCombo->currentText();
    input.primary = primaryStrategyCombo->currentText();
    input.secondary = secondaryStrategyCombo->currentText();
    input.budget = budgetCombo->currentText();
    input.starterAmounts = starterAmountsCheck->isChecked();
    if (!input.guided) {
        reviewBrowser->setHtml(guidedReviewPageHtml(input));
        return;
    }
    const GuidedCatalog catalog = m_host.guidedCatalog();
    const GuidedCreationRequest request = currentRequest();
    input.baseCategories = request.baseCategories;
    input.functionalLayers = request.functionalLayers;
    input.styleId = currentStyleId();
    input.styleText = styleCombo->currentText();
    input.styleVisible = styleCombo->isVisible();
    input.eggSystem = eggSystemCombo->currentText();
    input.preservationProfile = request.preservationProfile;
    input.preservationText = preservationCombo->currentText();
    input.manualReplacements = request.manualReplacements;
    input.hasSelectedBudgetSubstitutions = !request.budgetSubstitutions.isEmpty();
    input.eggLiquidMl = request.eggLiquidMl;
    input.catalog = catalog;
    for (int row = 0; row < suggestionList->count(); ++row) {
        const QListWidgetItem *item = suggestionList->item(row);
        GuidedReviewRow reviewRow;
        reviewRow.kind = item->data(KindRole).toInt();
        // Reference base lines are always part of the recipe: they count as checked.
        const bool baseLine = reviewRow.kind == ReferenceBaseRow;
        reviewRow.checkable = baseLine || (item->flags() & Qt::ItemIsUserCheckable);
        reviewRow.checked = baseLine || (reviewRow.checkable && item->checkState() == Qt::Checked);
        reviewRow.catalogIndex = item->data(CatalogIndexRole).isValid() ? item->data(CatalogIndexRole).toInt() : -1;
        reviewRow.source = item->data(AdditionSourceRole).isValid() ? item->data(AdditionSourceRole).toInt() : -1;
        reviewRow.amount = item->data(AmountRole).toDouble();
        if (reviewRow.kind == BudgetRow) {
            reviewRow.replacementIndex = item->data(ReplacementIndexRole).toInt();
            reviewRow.mode = item->data(SubstitutionModeRole).toInt();
            reviewRow.replaceAmount = item->data(ReplaceAmountRole).toDouble();
            reviewRow.replacementName = item->data(ReplacementNameRole).toString();
            reviewRow.text = item->text();
        }
        input.rows.append(reviewRow);
    }

    const int type = currentType();
    const int profile = request.preservationProfile;
    std::optional<Recipe> preserved;
    double mlPerEgg = 55.0;
    if (profile != 0 && type >= 0 && type <= 2) {
        // The recipe creation would make, on a scratch version: the preservation preview judges that.
        GuidedCreationRequest previewRequest = request;
        if (previewRequest.name.isEmpty())
            previewRequest.name = RecipesText::tr("Guided preview");
        RecipeVersion scratch;
        guidedFillLabVersion(previewRequest, catalog, scratch, false);
        preserved = guidedPreservationApply(scratch, type);
        mlPerEgg = scratch.mlPerEgg > 0.0 ? scratch.mlPerEgg : (request.eggLiquidMl > 0.0 ? request.eggLiquidMl : 55.0);
        input.preservationHtml = guidedPreservationTargetHtml(profile, *preserved, mlPerEgg);
        if (catalog.ingredients)
            input.preservationHtml += guidedPreservationPlanHtml(profile, *preserved, mlPerEgg, *catalog.ingredients, type);
    }
    refreshPreservationRows(preserved ? &*preserved : nullptr, profile, mlPerEgg);

    if (catalog.ingredients && !catalog.isEmpty()) {
        QList<qint32> selection;
        for (const GuidedReviewRow &row : std::as_const(input.rows)) {
            if (row.checked && row.kind != BudgetRow && row.catalogIndex >= 0 && row.catalogIndex < catalog.size()
                && !selection.contains(row.catalogIndex))
                selection.append(row.catalogIndex);
        }
        const QSet<QString> stock = m_host.guidedInStockIds();
        const QDateTime now = QDateTime::currentDateTime();
        input.balanceHtml = guidedReviewBalanceHtml(balanceState, currentContext(catalog, stock, now),
                                                    *catalog.ingredients, selection, stock, now);
    }
    const int scroll = reviewBrowser->verticalScrollBar()->value();
    reviewBrowser->setHtml(guidedReviewPageHtml(input));
    reviewBrowser->verticalScrollBar()->setValue(scroll);
}

void GuidedBuilderDialog::refreshPreservationRows(const Recipe *preserved, int profile, double mlPerEgg)
{
    const QSignalBlocker blocker(suggestionList);
    for (int row = suggestionList->count() - 1; row >= 0; --row) {
        if (suggestionList->item(row)->data(PreservationRowRole).toBool())
            delete suggestionList->takeItem(row);
    }
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (!preserved || !catalog.ingredients)
        return;
    const std::optional<QStringList> rows =
        guidedPreservationRows(*preserved, profile, *catalog.ingredients, mlPerEgg, currentType());
    if (!rows)
        return;
    int position = 0;
    const auto insert = [&](const QString &text, int kind) {
        auto *item = new QListWidgetItem(text);
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(KindRole, kind);
        item->setData(CatalogIndexRole, -1);
        item->setData(PreservationRowRole, true);
        if (kind == HeaderRow) {
            QFont font = item->font();
            font.setBold(true);
            item->setFont(font);
        }
        suggestionList->insertItem(position++, item);
    };
    insert(RecipesText::tr("Preservation Profile Additions"), HeaderRow);
    for (const QString &text : *rows)
        insert(text, InfoRow);
}

void GuidedBuilderDialog::refreshReplacementPanel()
{
    const GuidedReferencePlan original = currentPlan();
    m_replacement.refresh(original.referenceId, original, currentType(), m_host.guidedCatalog());
    renderReplacementPanel();
}

void GuidedBuilderDialog::renderReplacementPanel()
{
    const GuidedReplacementPanelView &view = m_replacement.view();
    replacementPanelUpdating = true;
    {
        const QSignalBlocker baseBlocker(baseIngredientCombo);
        const QSignalBlocker replaceBlocker(replaceWithCombo);
        replacementPanel->setVisible(view.panelVisible);
        baseIngredientCombo->clear();
        for (const GuidedReplacementBaseItem &item : view.baseItems)
            baseIngredientCombo->addItem(item.text, item.lineKey);
        baseIngredientCombo->setCurrentIndex(view.currentBase);
        baseIngredientCombo->setEnabled(view.baseEnabled);
        replaceWithCombo->clear();
        for (const GuidedReplacementCandidateItem &item : view.candidates) {
            replaceWithCombo->addItem(item.text, item.catalogIndex);
            if (!item.reason.isEmpty())
                replaceWithCombo->setItemData(replaceWithCombo->count() - 1, item.reason, Qt::ToolTipRole);
        }
        replaceWithCombo->setCurrentIndex(view.currentCandidate);
        replaceWithCombo->setEnabled(view.replaceEnabled);
        replacementAmountLabel->setText(view.amountText);
        replacementRoleLabel->setText(view.roleText);
        replacementHintLabel->setText(view.status);
    }
    replacementPanelUpdating = false;
}

void GuidedBuilderDialog::createGuidedRecipe()
{
    const GuidedCreationRequest request = currentRequest();
    if (request.name.isEmpty()) {
        QMessageBox::warning(this, RecipesText::tr("Guided Recipe Builder"), RecipesText::tr("Please enter a recipe name."));
        return;
    }
    if (m_host.createGuidedLabRecipe(request))
        accept();
}

void GuidedBuilderDialog::createFreeExperimentRecipe()
{
    const QString name = nameEdit->text().trimmed();
    if (name.isEmpty()) {
        QMessageBox::warning(this, RecipesText::tr("Guided Recipe Builder"), RecipesText::tr("Please enter a recipe name."));
        return;
    }
    if (m_host.createFreeExperimentLabRecipe(name, currentType(), purposeCombo->currentText()))
        accept();
}
