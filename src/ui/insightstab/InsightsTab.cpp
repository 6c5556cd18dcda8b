/*
 * Shows the analysis of one selected recipe as a scrolling grid of cards below a row of selectors,
 * and leaves the computing to a workbench. A choice in a selector goes to the workbench, which
 * answers with signals; `applyDisplayState` then fills the cards from one state while the content
 * is hidden. Visibility is part of that exchange: the page is filled just before it is shown, and
 * the workbench is told when it hides. Widths are handled apart from this, through an event filter
 * and deferred fitting. The workbench must exist before the tab and still be alive when the tab is
 * destroyed.
 */
#include "ui/insightstab/InsightsTab.h"

#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/metrics/GoalProfile.h"
#include "platform/GuiFreezeAuditScope.h"
#include "ui/common/PaneScrollArea.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "ui/common/HiddenWhileRebuilt.h"
#include "ui/PlainToolTip.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/common/InfoPanel.h"
#include "ui/insights/BoilieWafterCandidateSection.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/WrappedLabel.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "workbench/insights/profiles/InsightsProfileSelectors.h"
#include "workbench/insights/InsightsWorkbench.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QSignalBlocker>
#include <QTimer>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace {

// A goal entry carries two values besides its label: an integer under this role and a string id
// one role higher. `fillGoalSelector` writes both and `goalItemAt` reads both, so the roles must
// stay distinct. A plain `itemData(position)` reads Qt::UserRole and so yields the integer, not
// the id.
constexpr int kGoalLegacyRole = Qt::UserRole;
// Used for the page's margins and again in the width sum of `placeProfileSelectors`; sharing the
// constant keeps the two in step.
constexpr int kPageMargin = 12;
constexpr int kGoalIdRole = Qt::UserRole + 1;
// Far past the selector's 420 px at any text size: the width, not a character count, caps a long name.
constexpr int kRecipeSelectorWidestCharacters = 120;

/** Muted tone of the selector labels: the palette's text colour at 77 %. */
void applyMutedLabelTone(QLabel *label)
{
    // `changeEvent` also leads here, so a label that does not exist yet is skipped and not treated
    // as an error.
    if (!label)
        return;
    QPalette palette = label->palette();
    // Taken from the application's palette and not from the label, whose palette holds the tone of
    // the previous call. After a theme switch the label would otherwise keep its old colour.
    QColor colour = QApplication::palette().color(QPalette::WindowText);
    colour.setAlphaF(0.77f);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::WindowText, colour);
    label->setPalette(palette);
}

/** The selector labels' font: a half point (or one pixel) smaller, never tiny. */
QFont selectorLabelFont(const QLabel *label)
{
    // A font sized in pixels reports a point size of -1, hence the second branch. 9 pt becomes 8.5
    // and 8.2 pt becomes 8; 13 px becomes 12. The lower limits also raise a font that starts below
    // them, so 7 pt becomes 8.
    QFont font = label->font();
    if (font.pointSizeF() > 0)
        font.setPointSizeF(qMax(8.0, font.pointSizeF() - 0.5));
    else if (font.pixelSize() > 0)
        font.setPixelSize(qMax(11, font.pixelSize() - 1));
    return font;
}

// Rebuilds the entry from what `fillGoalSelector` stored in the row. A row without a legacy value
// gives -1, since converting the missing value directly would give 0, which could pass for a real
// index. The tooltip is not read back.
GoalSelectorItem goalItemAt(const QComboBox *selector, int position)
{
    GoalSelectorItem item;
    item.label = selector->itemText(position);
    const QVariant legacy = selector->itemData(position, kGoalLegacyRole);
    item.legacyIndex = legacy.isValid() ? legacy.toInt() : -1;
    item.goalId = selector->itemData(position, kGoalIdRole).toString();
    return item;
}

} // namespace

// The initializer list already calls the workbench, so it must not be null. The character store is
// asked for once, here; a shared store that appeared later would not be noticed.
InsightsTab::InsightsTab(InsightsWorkbench *workbench, QWidget *parent)
    : QWidget(parent)
    , m_workbench(workbench)
    , m_sharedCharacterStore(m_workbench->sharedCharacterCache())
{
    // Comes before the connections below, because their slots use the selectors and the scroll
    // area without null checks.
    buildFrame();
    connect(m_workbench, &InsightsWorkbench::recipeListChanged, this, &InsightsTab::applyRecipeList);
    // The list the workbench took by itself moves the soak preview as a list handed in does.
    connect(m_workbench, &InsightsWorkbench::recipesFollowed, this, &InsightsTab::refreshPhysicsTimePreview);
    // The workbench has already made this selection, so the box only follows it. With signals on,
    // setting the index would call `selectRecipe` and send the same choice back.
    connect(m_workbench, &InsightsWorkbench::selectionChanged, this, [this](int index) {
        const QSignalBlocker blocker(m_recipeSelector);
        m_recipeSelector->setCurrentIndex(index);
    });
    connect(m_workbench, &InsightsWorkbench::displayStateChanged, this, &InsightsTab::applyDisplayState);
    connect(m_workbench, &InsightsWorkbench::emptyRefresh, this, &InsightsTab::applyEmptyRefresh);
    connect(m_workbench, &InsightsWorkbench::adviceMerged, this, &InsightsTab::renderImprovementSuggestions);
    connect(m_workbench, &InsightsWorkbench::optimizationFinished, this, &InsightsTab::onOptimizeFinished);
    m_optimizeProgressTimer = new QTimer(this);
    // 33 ms gives about 30 steps a second (1000 / 33). The timer is only prepared here and does
    // not run yet.
    m_optimizeProgressTimer->setInterval(33);
    connect(m_optimizeProgressTimer, &QTimer::timeout, this, &InsightsTab::onOptimizeProgressTick);
    if (m_grid.optimizeButton)
        connect(m_grid.optimizeButton, &QPushButton::clicked, this, &InsightsTab::runRecipeOptimizer,
                Qt::UniqueConnection);
    connectDetailActions();
    if (m_grid.wafterCandidateSection)
        connect(m_grid.wafterCandidateSection, &BoilieWafterCandidateSection::optInToggled, m_workbench,
                &InsightsWorkbench::setWafterCandidateOptIn);
    if (m_grid.characterDetailsWidget)
        connect(m_grid.characterDetailsWidget, &RecipeCharacterDetailsWidget::characterDetailsRequested, this,
                &InsightsTab::showRecipeCharacterDetailsDialog);
    // The details window copies the card's description: give it the card's first one.
    refreshRecipeCharacterUi();
    if (m_grid.soakHoursSlider)
        connect(m_grid.soakHoursSlider, &QSlider::valueChanged, this, &InsightsTab::refreshPhysicsTimePreview);
    // The slider has sent no change so far, so the preview gets its first content from this direct
    // call.
    refreshPhysicsTimePreview();
    // Signals connected to signals: the tab repeats the workbench's changes as its own, so a
    // listener needs to know only the tab.
    connect(m_workbench, &InsightsWorkbench::goalProfileIdChanged, this, &InsightsTab::goalProfileIdChanged);
    connect(m_workbench, &InsightsWorkbench::referenceProfileSelectionChanged, this,
            &InsightsTab::referenceProfileSelectionChanged);
}

// QObject's destructor would cut these connections too, but only after the members of this class
// are gone. A signal arriving in between would run a slot on them.
InsightsTab::~InsightsTab()
{
    // The window's workbench outlives the tab: nothing of it may reach a half-destroyed tab.
    disconnect(m_workbench, nullptr, this, nullptr);
}

// Builds from top to bottom and connects the recipe and preservation selectors at the very end, so
// filling them on the way does not start a refresh. The grid must exist before the reference panel
// and the coach, which work on widgets the grid makes.
void InsightsTab::buildFrame()
{
    auto *tabLayout = new QVBoxLayout(this);
    tabLayout->setContentsMargins(0, 0, 0, 0);
    tabLayout->setSpacing(0);
    m_rootContainer = new QWidget(this);
    tabLayout->addWidget(m_rootContainer);
    auto *rootLayout = new QVBoxLayout(m_rootContainer);
    rootLayout->setContentsMargins(0, 0, 0, 0);
    rootLayout->setSpacing(0);
    m_pageWidget = new QWidget(m_rootContainer);
    rootLayout->addWidget(m_pageWidget);
    auto *pageLayout = new QVBoxLayout(m_pageWidget);
    // Room around the selectors and cards, so nothing sits on the window edge.
    pageLayout->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, 0);
    pageLayout->setSpacing(8);
    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    m_recipeSelectorLabel = new QLabel(tr("Select Recipe"), m_pageWidget);
    m_recipeSelectorLabel->setToolTip(tr("Select the recipe to analyze"));
    m_recipeSelectorLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_recipeSelectorLabel->setFont(selectorLabelFont(m_recipeSelectorLabel));
    // A showcase's name in a longer language is elided, whole in its tip, rather than clipped.
    auto *recipeSelector = new FullTextComboBox(m_pageWidget);
    // As wide as the longest name, up to 420 px: the names of a long history are measured
    // once each time the list is filled (Qt's own fit to the contents shaped every name for
    // the hint and again for the minimum, and built the popup at once).
    recipeSelector->setSizedByContentsLength(true);
    recipeSelector->setWidestItemCharacters(kRecipeSelectorWidestCharacters);
    m_recipeSelector = recipeSelector;
    m_recipeSelector->setMaximumWidth(420);
    m_recipeSelector->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Laid out apart from its label, the selector would not be named by it.
    m_recipeSelectorLabel->setBuddy(m_recipeSelector);

    m_goalProfileLabel = new QLabel(GoalProfile::title(), m_pageWidget);
    m_goalProfileLabel->setToolTip(GoalProfile::selectorDescription());
    m_goalProfileLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_goalProfileLabel->setFont(m_recipeSelectorLabel->font());
    // Its list opens as wide as its longest goal: "Strukturelle Robustheit" is wider than the box.
    m_goalProfileSelector = new ContentsLengthComboBox(m_pageWidget);
    m_goalProfileSelector->setMaximumWidth(280);
    m_goalProfileSelector->setToolTip(plainToolTip(QStringList{GoalProfile::selectorDescription(),
                                                  GoalProfile::selectorHelpText(),
                                                  GoalProfile::continuousObjectiveNote(),
                                                  GoalProfile::noRetentionNote()}
                                          .join(QLatin1Char('\n'))));
    // Spaced apart from its label, the box was named after its tooltip's first sentence.
    m_goalProfileLabel->setBuddy(m_goalProfileSelector);
    fillGoalSelector();
    m_goalProfileSelector->setCurrentIndex(0);
    // `activated` is sent only for a choice made by the user, not for `setCurrentIndex`. Refilling
    // the box and restoring its selection is therefore never taken for a new goal.
    connect(m_goalProfileSelector, &QComboBox::activated, this, &InsightsTab::onGoalProfileActivated);

    const QString preservationTip = tr("Shelf-preservation target — separate from Goal Profile.");
    m_preservationProfileLabel = new QLabel(tr("Preservation Profile"), m_pageWidget);
    m_preservationProfileLabel->setToolTip(preservationTip);
    m_preservationProfileLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_preservationProfileLabel->setFont(m_recipeSelectorLabel->font());
    m_preservationProfileSelector = new ContentsLengthComboBox(m_pageWidget);
    m_preservationProfileSelector->setMaximumWidth(240);
    m_preservationProfileSelector->setToolTip(preservationTip);
    m_preservationProfileLabel->setBuddy(m_preservationProfileSelector);
    // The first entry added to an empty box moves its index from -1 to 0 and sends
    // `currentIndexChanged`; the handler is connected further down, so that change is not passed
    // on. The profile number goes into the default data role, where `selectedPreservationProfile`
    // looks for it.
    for (const PreservationSelectorItem &item : preservationSelectorItems())
        m_preservationProfileSelector->addItem(item.label, item.profile);

    // The profile selectors share the recipe row when it is wide enough, else they take a second row.
    m_profileGroup = new QWidget(m_pageWidget);
    auto *profiles = new QHBoxLayout(m_profileGroup);
    profiles->setContentsMargins(0, 0, 0, 0);
    profiles->setSpacing(0);
    profiles->addWidget(m_goalProfileLabel, 0, Qt::AlignVCenter);
    profiles->addSpacing(6);
    profiles->addWidget(m_goalProfileSelector, 0, Qt::AlignVCenter);
    profiles->addSpacing(24);
    profiles->addWidget(m_preservationProfileLabel, 0, Qt::AlignVCenter);
    profiles->addSpacing(6);
    profiles->addWidget(m_preservationProfileSelector, 0, Qt::AlignVCenter);

    row->addWidget(m_recipeSelectorLabel, 0, Qt::AlignVCenter);
    row->addSpacing(6);
    row->addWidget(m_recipeSelector, 0, Qt::AlignVCenter);
    row->addSpacing(24);
    // `placeProfileSelectors` finds this place again by counting from the recipe selector: the
    // selector, the 24 px spacing, then the group. Another item put between them would shift the
    // group when it returns.
    row->addWidget(m_profileGroup, 0, Qt::AlignVCenter);
    row->addStretch();
    applySelectorTones();

    // The panel sits in a card far down the grid; on a laptop screen it is several cards away.
    m_referenceJumpButton = new QPushButton(tr("Reference Profile"), m_pageWidget);
    m_referenceJumpButton->setObjectName(QStringLiteral("insightsReferenceProfileJump"));
    m_referenceJumpButton->setToolTip(tr("Show the reference profile this recipe is compared with"));
    m_referenceJumpButton->setProperty("role", QStringLiteral("secondary"));
    connect(m_referenceJumpButton, &QPushButton::clicked, this, &InsightsTab::showReferenceProfilePanel);
    row->addSpacing(12);
    row->addWidget(m_referenceJumpButton, 0, Qt::AlignVCenter);
    row->addSpacing(8);

    m_infoButton = new QToolButton(m_pageWidget);
    styleTabInfoButton(m_infoButton, QStringLiteral("insightsInfoButton"), tr("Open Insights information"),
                       tr("Help: optimization profiles, preservation profiles, preview, and scores"));
    setInfoIcon(m_infoButton, QApplication::palette().color(QPalette::Text));
    row->addWidget(m_infoButton, 0, Qt::AlignRight | Qt::AlignVCenter);

    m_selectorRow = row;
    // Holds nothing but a stretch until the profile group moves down. The group is then inserted
    // at index 0, in front of the stretch, which keeps it at the left.
    m_profileRow = new QHBoxLayout();
    m_profileRow->setContentsMargins(0, 0, 0, 0);
    m_profileRow->setSpacing(0);
    m_profileRow->addStretch();
    pageLayout->addLayout(row);
    pageLayout->addLayout(m_profileRow);
    m_labNoticeLabel = new WrappedLabel(m_pageWidget);
    setMutedStyle(m_labNoticeLabel, QStringLiteral("font-size: 11px;"));
    m_labNoticeLabel->hide();
    pageLayout->addWidget(m_labNoticeLabel);

    m_scrollArea = makePaneScrollArea(m_pageWidget);
    m_scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Made without a parent because the scroll area takes ownership of it in `setWidget`.
    m_contentWidget = new QWidget();
    m_contentWidget->setObjectName(QStringLiteral("insightsContent"));
    m_contentWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_scrollArea->setWidget(m_contentWidget);
    // The viewport is watched, not the tab, since a vertical scroll bar that appears or goes can
    // change the width left for the columns while the tab keeps its size.
    m_scrollArea->viewport()->installEventFilter(this);

    buildInsightsGrid();
    buildReferenceProfilePanel();
    connectCoach();
    scheduleColumnWidthSync();
    pageLayout->addWidget(m_scrollArea, 1);

    // One selection change, one refresh: repopulating blocks the signal.
    disconnect(m_recipeSelector, nullptr, this, nullptr);
    // `currentIndexChanged` is also sent for changes made by code. This is why the places that set
    // the recipe index or refill the list hold a QSignalBlocker: without one, each of them would
    // select a recipe in the workbench.
    connect(m_recipeSelector, &QComboBox::currentIndexChanged, m_workbench, &InsightsWorkbench::selectRecipe);
    connect(m_preservationProfileSelector, &QComboBox::currentIndexChanged, this,
            &InsightsTab::onPreservationProfileChanged);
    connect(m_infoButton, &QToolButton::clicked, this, &InsightsTab::showInsightsHelp);
}

// Keeps the base style on the label itself as a dynamic property. `reapplyMutedStyles` can then
// find the labels concerned without a separate list that would have to follow widgets as they are
// made and deleted.
void InsightsTab::setMutedStyle(QLabel *label, const QString &baseStyle)
{
    if (!label)
        return;
    // The colour comes from the theme's style sheet (checked for contrast there), not from a
    // colour computed here: a computed one was taken before a theme switch had been recorded
    // and left pale text on the light cards.
    label->setProperty("insightsMutedStyle", baseStyle);
    label->setProperty("role", QStringLiteral("secondary-text"));
    label->setStyleSheet(baseStyle);
    // The role selector is matched when the label is first polished; only a label already polished
    // (a theme switch) needs matching again.
    if (label->testAttribute(Qt::WA_WState_Polished)) {
        label->style()->unpolish(label);
        label->style()->polish(label);
    }
}

void InsightsTab::reapplyMutedStyles()
{
    // Searches the whole tree below the tab, cards included. Labels that never went through
    // `setMutedStyle` have no such property and are left as they are.
    for (QLabel *label : findChildren<QLabel *>()) {
        const QVariant base = label->property("insightsMutedStyle");
        if (base.isValid() && !base.isNull())
            setMutedStyle(label, base.toString());
    }
}

void InsightsTab::applySelectorTones()
{
    applyMutedLabelTone(m_recipeSelectorLabel);
    applyMutedLabelTone(m_goalProfileLabel);
    applyMutedLabelTone(m_preservationProfileLabel);
}

// The workbench's store wins when there is one. Otherwise the tab makes its own on the first call
// and keeps it, so a returned reference stays valid between calls and entries are not lost from
// one refresh to the next.
RecipeCharacterCache &InsightsTab::characterStore()
{
    if (m_sharedCharacterStore)
        return *m_sharedCharacterStore;
    if (!m_ownCharacterStore)
        m_ownCharacterStore = std::make_unique<RecipeCharacterCache>();
    return *m_ownCharacterStore;
}

// Asks the layout itself, where `indexOf` gives -1 for a widget it does not hold. A separate flag
// could disagree with where the group really is.
bool InsightsTab::profileSelectorsInFirstRow() const
{
    return m_selectorRow->indexOf(m_profileGroup) >= 0;
}

// Moves the profile group between the two rows. It returns early when the group is already in the
// row the width calls for, so it can be called after each refill of the list without disturbing
// the layouts.
void InsightsTab::placeProfileSelectors()
{
    const int needed = m_recipeSelectorLabel->sizeHint().width() + 6 + m_recipeSelector->sizeHint().width() + 24
                       + m_profileGroup->sizeHint().width() + 24 + m_infoButton->sizeHint().width()
                       + 2 * kPageMargin;
    const bool fits = width() >= needed;
    if (fits == profileSelectorsInFirstRow())
        return;
    if (fits) {
        // Taken out of one row before it enters the other, so it is never an item of both layouts.
        // It remains a child of the page widget all the while, so nothing is recreated and the
        // selections in its boxes survive.
        m_profileRow->removeWidget(m_profileGroup);
        // With the group gone the row holds label 0, spacing 1, selector 2, spacing 3, stretch 4.
        // The selector's index plus 2 is therefore 4, which puts the group back between the
        // spacing and the stretch.
        m_selectorRow->insertWidget(m_selectorRow->indexOf(m_recipeSelector) + 2, m_profileGroup, 0, Qt::AlignVCenter);
    } else {
        m_selectorRow->removeWidget(m_profileGroup);
        m_profileRow->insertWidget(0, m_profileGroup, 0, Qt::AlignVCenter);
    }
}

// ---------------------------------------------------------------------------
// Calls of the main window

void InsightsTab::setRecipes(const QList<Recipe> &recipes)
{
    m_workbench->setRecipes(recipes);
    refreshPhysicsTimePreview();
}

void InsightsTab::setAmountDisplayMode(bool percent)
{
    m_workbench->setAmountDisplayMode(percent);
}

void InsightsTab::markDirty()
{
    m_workbench->markDirty();
}

void InsightsTab::runDeferredUpdate()
{
    m_workbench->runDeferredUpdate();
}

// During startup hydration the work is only marked as due, so no character is computed then.
// Afterwards the cache is emptied before the refresh, since the refresh could otherwise be served
// from entries made with the old source.
void InsightsTab::refreshRecipeCharacterSource()
{
    if (m_workbench->startupHydrationActive()) {
        m_workbench->markDirty();
        return;
    }
    RecipeCharacter::invalidateCache(characterStore());
    refreshRecipeCharacterUi();
}

void InsightsTab::showRecipeCharacterDetails(const QString &recipeKey, const QString &versionNumber,
                                             bool focusCharacterChange)
{
    Q_UNUSED(versionNumber)
    m_workbench->selectRecipeByKey(recipeKey);
    RecipeCharacterDetailsWidget *details = m_grid.characterDetailsWidget;
    if (!details)
        return;
    // Comes after the recipe has been selected, so the position is worked out for the card of the
    // requested recipe. The 24 px keep the card off the edge of the view.
    m_scrollArea->ensureWidgetVisible(details, 24, 24);
    if (focusCharacterChange)
        details->activate();
    else
        details->setFocus();
}

int InsightsTab::currentRecipeIndex() const
{
    return m_workbench->currentRecipeIndex();
}

void InsightsTab::updateInsights()
{
    m_workbench->updateInsights();
}

// ---------------------------------------------------------------------------
// Rendering the workbench's state

void InsightsTab::applyRecipeList(const QStringList &names, int selectedIndex)
{
    // `clear` sets the index to -1 and `addItems` moves it to 0 before the wanted index is set.
    // Unblocked, one new list could trigger several recipe selections, the first ones for rows
    // nobody chose.
    const QSignalBlocker blocker(m_recipeSelector);
    m_recipeSelector->clear();
    // A long history's names (≈20 ms of the window's thread at four thousand) are measured on the
    // pool while a hidden page is filled; it asks the selector's size once filled, before its show.
    if (!isVisible())
        m_recipeSelector->measureItemsAhead(names);
    m_recipeSelector->addItems(names);
    m_recipeSelector->setCurrentIndex(selectedIndex);
    // A longer name widens the selector; the profile selectors may have to move.
    if (isVisible())
        placeProfileSelectors();
    else
        m_profileSelectorsPlacedAtShow = true;
}

// Does the move that `applyRecipeList` put off while the page was hidden. The exchange clears the
// flag as it reads it, so three refills in a hidden page cost one placement, and a show without a
// refill costs none.
void InsightsTab::placeProfileSelectorsBeforeShow()
{
    if (std::exchange(m_profileSelectorsPlacedAtShow, false))
        placeProfileSelectors();
}

// This signal brings no state, so only the parts that can be drawn without one are renewed. The
// lab notice is hidden because nothing here tells whether it applies.
void InsightsTab::applyEmptyRefresh()
{
    m_labNoticeLabel->hide();
    refreshRecipeCharacterUi();
    refreshPhysicsTimePreview();
    renderReferenceProfilePanel();
}

void InsightsTab::applyDisplayState(const InsightsDisplayState &state)
{
    // Only a move to another recipe goes back to the top. A refresh of the same recipe keeps the
    // reader's place.
    if (state->selectionMoved)
        m_scrollArea->verticalScrollBar()->setValue(0);
    // Made before the scope, the hook-bait section's layouts rest with the others: made inside
    // it on its first show, each of its cards shown there laid the section out at once, at
    // Qt's default size.
    if (showsHookbaitSection(*state))
        ensureHookbaitSection();
    {
        // Lives until the closing brace, so the cards are filled out of sight and the content is
        // visible again before the captions are refitted. Moving the refit inside the scope would
        // measure it at stale widths.
        const HiddenWhileRebuilt cards(m_contentWidget);
        refreshGoalProfileSelector();
        applyMetricCards(*state);
        refreshMetricEvidenceAffordances(*state);
        renderReferenceProfilePanel();
        applyTextCards(state->texts);
        applyKnowledgeCards(state->knowledge);
        applyShelfCards(state->shelf);
        applyAminoCards(state->amino);
        applyHookbaitSection(*state);
        applyWafterCandidateSection(*state);
        refreshRecipeCharacterUi();
        refreshPhysicsTimePreview();
        // Also connected to `adviceMerged`, so advice that arrives after this state redraws its
        // own card without a pass over the others.
        renderImprovementSuggestions(state);
        m_labNoticeLabel->setText(state->labNotice);
        m_labNoticeLabel->setVisible(state->labRecipe);
    }
    // The captions fitted while the content was hidden were measured at the widths it had
    // then; shown again, it has its real ones.
    refitWrappedCaptions();
    // New texts at unchanged widths bring no resize: fit them once the layouts settled.
    QTimer::singleShot(0, this, [this] { fitWrappedBodies(); });
}

// ---------------------------------------------------------------------------
// Goal and preservation selectors

void InsightsTab::fillGoalSelector()
{
    // Reads the model first and then refills the box in the model's order, so row i is item i and
    // `model.selected` can be used directly as the box's index.
    const GoalSelectorModel model = m_workbench->goalSelector();
    const QSignalBlocker blocker(m_goalProfileSelector);
    m_goalProfileSelector->clear();
    for (int i = 0; i < model.items.size(); ++i) {
        const GoalSelectorItem &item = model.items.at(i);
        m_goalProfileSelector->addItem(item.label);
        m_goalProfileSelector->setItemData(i, item.legacyIndex, kGoalLegacyRole);
        m_goalProfileSelector->setItemData(i, item.goalId, kGoalIdRole);
        if (!item.toolTip.isEmpty())
            m_goalProfileSelector->setItemData(i, plainToolTip(item.toolTip), Qt::ToolTipRole);
    }
    m_goalProfileSelector->setCurrentIndex(model.selected);
}

void InsightsTab::refreshGoalProfileSelector()
{
    fillGoalSelector();
    m_goalProfileLabel->setText(GoalProfile::title());
    m_goalProfileLabel->setToolTip(GoalProfile::selectorDescription());
}

void InsightsTab::onGoalProfileActivated(int position)
{
    if (position < 0 || position >= m_goalProfileSelector->count())
        return;
    // Copied out before the workbench is told. Choosing a goal may start a refresh that empties
    // and refills this box, after which `position` could point to another entry.
    const GoalSelectorItem item = goalItemAt(m_goalProfileSelector, position);
    m_workbench->chooseGoal(item);
    // A refresh rebuilds it too; without one (no stock rows yet) a legacy item the user left must still go.
    if (goalChoiceFor(item).rebuildSelector)
        fillGoalSelector();
}

void InsightsTab::onPreservationProfileChanged()
{
    m_workbench->setPreservationProfile(selectedPreservationProfile());
}

// An empty box answers "none", the same kind of value as a stored id, so callers need no separate
// test for a missing selection.
QString InsightsTab::selectedGoalProfileId() const
{
    const int position = m_goalProfileSelector->currentIndex();
    if (position < 0)
        return QStringLiteral("none");
    return goalItemAt(m_goalProfileSelector, position).storedGoalId();
}

// -1 stands for both an empty selection and a row whose data is no number; `toInt` alone would
// turn the second case into 0.
int InsightsTab::selectedLegacyOptimizationProfile() const
{
    const int position = m_goalProfileSelector->currentIndex();
    if (position < 0)
        return -1;
    bool ok = false;
    const int value = m_goalProfileSelector->itemData(position, kGoalLegacyRole).toInt(&ok);
    return ok ? value : -1;
}

// Returns the number stored with the entry, not its row, so the order of the list may change
// freely. Unlike the legacy goal value, the fallback here is 0.
int InsightsTab::selectedPreservationProfile() const
{
    const int position = m_preservationProfileSelector->currentIndex();
    if (position < 0)
        return 0;
    bool ok = false;
    const int value = m_preservationProfileSelector->itemData(position).toInt(&ok);
    return ok ? value : 0;
}

// ---------------------------------------------------------------------------
// Help panel

void InsightsTab::showInsightsHelp()
{
    // Made anew on each click, so its texts are translated in the language set at that time.
    auto *panel = new InfoPanel(this);
    panel->setTitle(tr("Insights"));
    panel->setIntro({
        tr("Select a recipe, then optionally choose a Goal Profile and/or a Preservation Profile."),
        tr("Goal Profile tells QVN what this recipe version is intended to optimize for. It does not change "
           "Recipe Quality analysis. Choose None for no specialized goal."),
        tr("Goal Profile is separate from Hookbait Target Profiles (required vs preferred hookbait evaluation "
           "targets on Wafter/Popup)."),
        tr("Preservation Profile is separate from Goal Profile and adds shelf-life support."),
        tr("Preservation Profile is a separate shelf-stability layer (3, 6, or 12+ months). It can run alone or "
           "together with optimization."),
        tr("Preservation support does not lower the visible Recipe Quality Index or Performance score. "
           "Shelf-life and preservation details appear in the right preview column and on the Estimated shelf "
           "life card."),
        tr("Cards combine your mix with catalog intelligence—functional roles, solubility, hardness, shelf "
           "signals, and more."),
        tr("Apply Optimization always opens a two-column preview before anything is written to the recipe."),
        tr("Estimated shelf life (boilies) reflects modelled water activity and catalog "
           "humectants/preservatives—it supports formulation comparison, not regulatory shelf-life claims."),
    });
    // Each section takes one string, so its points are joined by line breaks. The bullet signs
    // belong to the translated texts, and nothing adds them here.
    const QChar newline(QLatin1Char('\n'));
    panel->addSection(
        tr("How to use"),
        QStringList{
            tr("• Choose a recipe."),
            tr("• Set Goal Profile to None if you only want preservation support or no mix changes."),
            tr("• Set Preservation Profile when you want PG, sorbate, and salt targets for shelf stability."),
            tr("• Scan Recipe Quality Index (boilie) or Performance (popup/wafter) first; open other cards as "
               "needed."),
            tr("• Click Apply Optimization on the Recipe Quality Index card to run the planner."),
            tr("• In the preview: left column = optimization goal and score change; right column = preservation "
               "target, liquid basis, and planned additions."),
            tr("• Apply is always shown when there are changes. It is enabled only when all required catalog "
               "ingredients are in inventory."),
            tr("• If ingredients are missing, use Add Missing Ingredients, then run the optimizer again."),
        }
            .join(newline));
    panel->addSection(
        tr("What the cards mean"),
        QStringList{
            tr("• Recipe Quality Index / Performance: headline score; gateway for Apply Optimization."),
            tr("• Composition / Structure: Binding (mix/cook matrix cohesion — not finished Hardness), solubility "
               "(soluble/release potential), digestibility, Oil Load (functional lipid pressure — not the same "
               "as finished-bait nutritional fat %), hardness, leakage (matrix escape — related to but not "
               "identical to solubility)."),
            tr("• Recipe DNA: functional-role composition (Binder share is not the numeric Binding score); "
               "Ingredient Contribution highlights major contributors."),
            tr("• Estimated shelf life (boilies): range and risk label; improves when preservation is applied to "
               "the real recipe."),
            tr("• Behaviour Profile and Fishing Performance: bait-type-specific performance; boilies also show "
               "carp attraction."),
            tr("• Optional cards (warnings, conflicts, synergies, mix balance, cost drivers, optimization "
               "suggestions) appear when data supports them."),
        }
            .join(newline));
    panel->addSection(
        tr("Interpretation tips"),
        QStringList{
            tr("• Low solubility often slows attraction release."),
            tr("• Very high binding can make baits slow to break down on the bottom."),
            tr("• High Oil Load changes cold-water and leakage behaviour; it is a formulation trade-off signal, "
               "not an automatic recipe failure."),
            tr("• Shelf life: long ranges require formulated humectants or preservatives in the catalog (e.g. "
               "propylene glycol, potassium sorbate, salt)—binding from meals alone does not replace that."),
            tr("• PG may replace extra water and liquid egg contribution; functional liquids, flavours, and oils "
               "are not reduced automatically."),
            tr("• Heed warnings for rolling, shelf stability, or formulation risks."),
        }
            .join(newline));
    panel->addSection(
        tr("Goal Profile & preservation"),
        QStringList{
            tr("• Goal Profile steers what QVN prioritizes during optimization (None = no specialized goal)."),
            tr("• Goal Profile is a continuous optimization objective — not a pass/fail certification "
               "checklist."),
            tr("• Goal Profile does not use Hookbait Target mandatory Retention requirements; those belong only "
               "to Hookbait Target Profiles."),
            tr("• Preservation-only: score delta stays 0 in the preview; shelf support is applied without "
               "lowering Recipe Quality Index / Performance."),
            tr("• Goal Profile + preservation: left column shows only the performance gain; preservation is "
               "shown separately on the right."),
            tr("• Cancel leaves the recipe unchanged. After Apply, Recipes and dependent views refresh from the "
               "updated version."),
        }
            .join(newline));
    panel->showNear(m_infoButton);
}

// ---------------------------------------------------------------------------
// Events

QSize InsightsTab::sizeHint() const
{
    // A fixed size, so neither the length of the card grid nor the selectors' contents influence
    // what the tab asks of the window.
    return QSize(1280, 720);
}

QSize InsightsTab::minimumSizeHint() const
{
    return QSize(800, 520);
}

// Serves three kinds of widget: the viewport, whose resize schedules new column widths; the
// wrapped card bodies; and three captions with a fit of their own. Each event is still passed to
// the base class, so watching a widget never swallows its resize.
bool InsightsTab::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scrollArea->viewport() && event->type() == QEvent::Resize)
        scheduleColumnWidthSync();
    else if (event->type() == QEvent::Resize) {
        auto *label = qobject_cast<QLabel *>(watched);
        if (label && m_wrappedBodies.contains(label)) {
            fitWrappedBody(label);
        } else if (label && (label == m_grid.bindingCaption || label == m_grid.hardnessCaption
                             || label == m_grid.matrixInterpretationBody)) {
            const auto *resize = static_cast<QResizeEvent *>(event);
            // Fitting a label changes its height, which sends another resize event. Only a change
            // of width asks for a new fit, so from 300x40 to 300x60 nothing happens and the label
            // does not answer its own adjustment.
            if (resize->size().width() != resize->oldSize().width())
                ContextualHelp::adjustWrappedLabelHeight(label);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void InsightsTab::setVisible(bool visible)
{
    // Qt lays a page out as it shows it, before its show event: a refresh run there would
    // lay the whole grid out a second time, with its texts. Filled while still hidden, the
    // page is laid out once, with what it shows.
    if (visible && !isVisible() && !m_workbench->viewVisible())
        m_workbench->setViewVisible(true);
    // The columns follow the width: chosen before the first layout pass, not after it.
    if (visible && !isVisible() && m_columnMode < 0)
        updateResponsiveColumns();
    // After the fill above, because that may have brought a new recipe list and with it a
    // different width for the selector.
    if (visible && !isVisible())
        placeProfileSelectorsBeforeShow();
    QWidget::setVisible(visible);
}

// Prepares the page as `setVisible` does but leaves it hidden, so the work can be done ahead of
// the show. The workbench then already counts the view as visible, and the later `setVisible` does
// not ask for the fill again.
void InsightsTab::presentBeforeFirstShow()
{
    if (isVisible())
        return;
    if (m_columnMode < 0)
        updateResponsiveColumns();
    if (!m_workbench->viewVisible())
        m_workbench->setViewVisible(true);
    placeProfileSelectorsBeforeShow();
}

void InsightsTab::showEvent(QShowEvent *event)
{
    GuiFreezeAuditScope scope(QStringLiteral("InsightsTab::showEvent"));
    QWidget::showEvent(event);
    scheduleColumnWidthSync();
    // Needed besides the call in `setVisible`: when a parent is shown, Qt sends its children a
    // show event without calling their `setVisible`, and the workbench would not learn of it.
    m_workbench->setViewVisible(true);
}

void InsightsTab::hideEvent(QHideEvent *event)
{
    GuiFreezeAuditScope scope(QStringLiteral("InsightsTab::hideEvent"),
                              {{QStringLiteral("cancelsJobs"), true},
                               {QStringLiteral("marksDirty"), true},
                               {QStringLiteral("mode"), QStringLiteral("NONBLOCKING_SIGNAL_ONLY")}});
    // Clearing the state here is what makes the next `setVisible(true)` fill the page again before
    // its layout, as that call tests `viewVisible`.
    m_workbench->setViewVisible(false);
    QWidget::hideEvent(event);
}

void InsightsTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) {
        if (m_infoButton)
            setInfoIcon(m_infoButton, QApplication::palette().color(QPalette::Text));
        // The selector labels hold a colour computed from the palette, so it has to be computed
        // again. Setting a palette on these children sends no palette change back to the tab, so
        // this does not call itself.
        applySelectorTones();
        // Secondary texts follow the theme's text colour, dimmed; the theme's "mid" is unreadable on dark themes.
        if (event->type() == QEvent::StyleChange)
            reapplyMutedStyles();
    } else if (event->type() == QEvent::LanguageChange) {
        // The card texts arrive ready-made in the display state; drawing the last state again
        // would keep the old language, so a new one is requested.
        m_workbench->updateInsights();
    }
    QWidget::changeEvent(event);
}
