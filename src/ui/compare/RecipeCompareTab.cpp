/*
 * Builds the recipe comparison page once and from then on redraws it from the state of a
 * CompareWorkbench. Each displayStateChanged runs render(), which copies the state into the lists,
 * options, table and cards, or puts placeholders there when the state has no view. User input goes
 * the other way: the connections at the end of buildUi() hand picks to the workbench, and the page
 * changes when a new state comes back. Widgets written during a redraw therefore need their
 * signals blocked where a signal would look like a pick. Showing and hiding the page sets the
 * workbench's visible flag, and the page width decides where the explanation stands.
 */
#include "ui/compare/RecipeCompareTab.h"

#include "ui/common/PaneScrollArea.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "ui/common/combos/FullTextComboBox.h"
#include "analysis/metrics/GoalProfile.h"
#include "ui/compare/HookbaitCompareSummaryWidget.h"
#include "ui/compare/IntelligentComparePanel.h"
#include "ui/common/ContextHelpButton.h"
#include "ui/common/HelpContent.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/WrappedLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Hands back two things: the frame as the result, for the caller to place in a column, and its
// layout through the out parameter, which must not be null. Labels the caller creates with another
// parent become children of this frame as soon as they are added to that layout.
QFrame *card(QWidget *parent, QVBoxLayout **layout)
{
    auto *frame = new QFrame(parent);
    frame->setObjectName(QStringLiteral("insightCard"));
    frame->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    *layout = new QVBoxLayout(frame);
    (*layout)->setContentsMargins(8, 8, 8, 8);
    (*layout)->setSpacing(4);
    return frame;
}

// The role is a dynamic property, so a style sheet can select on it. It is set before the label is
// first shown, which spares a second polish; changing it later would need one.
QLabel *roleLabel(const QString &text, const char *role, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QLatin1String(role));
    return label;
}

// Callers get the base type, so the members that hold these labels can stay plain QLabel pointers.
QLabel *wrapLabel(const QString &text, QWidget *parent)
{
    return new WrappedLabel(text, parent);
}


} // namespace

// The workbench must not be null, and it must be set before the body runs: buildUi() already reads
// its state for the title and the goal list. The connection comes after buildUi() because render()
// writes to widgets that have to exist by then.
RecipeCompareTab::RecipeCompareTab(CompareWorkbench *workbench, QWidget *parent)
    : QWidget(parent)
    , m_workbench(workbench)
{
    setObjectName(QStringLiteral("recipeCompareTab"));
    buildUi();
    connect(m_workbench, &CompareWorkbench::displayStateChanged, this, &RecipeCompareTab::render);
    // A workbench that compared before the tab existed is shown at once; a fresh one keeps the empty texts.
    if (m_workbench->hasRecipes())
        render();
    // Runs once control is back in the event loop, with the palette as it is then. With this as
    // the context object, the call is dropped if the tab is destroyed first.
    QTimer::singleShot(0, this, [this] { updateIconColors(QApplication::palette().color(QPalette::WindowText)); });
    // These two icons carry status colours rather than the text colour, so updateIconColors() does
    // not tint them again.
    m_addedIcon = tintedIcon(QStringLiteral(":/icons/add.svg"), StyleManager::successColor(), QSize(14, 14));
    m_removedIcon = tintedIcon(QStringLiteral(":/icons/minus.svg"), StyleManager::criticalColor(), QSize(14, 14));
}

// Nothing is deleted by hand: the widgets belong to their Qt parents and go with them.
RecipeCompareTab::~RecipeCompareTab() = default;

// Must run exactly once, since it appends to m_totals and m_summaryLines and sets the page's
// layout. It creates the widgets, mostly with dashes or no text, then fills in texts and goals,
// and connects the user's signals last, so that none of the setup reaches the workbench as a pick.
void RecipeCompareTab::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *content = new QWidget(this);
    outer->addWidget(content);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(28, 28, 28, 28);
    column->setSpacing(10);

    auto *headerRow = new QWidget(content);
    headerRow->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto *headerLayout = new QHBoxLayout(headerRow);
    headerLayout->setContentsMargins(0, 0, 0, 0);
    headerLayout->setSpacing(10);
    m_title = new WrappedLabel(headerRow);
    m_title->setProperty("role", QLatin1String("section-title"));
    m_title->setTextFormat(Qt::PlainText);
    // A long pair of recipe names must not widen the page: the header wraps instead.
    m_title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_title->setWordWrap(true);
    m_infoButton = new QToolButton(headerRow);
    headerLayout->addWidget(m_title, 1);
    headerLayout->addWidget(m_infoButton, 0, Qt::AlignTop);
    column->addWidget(headerRow);

    auto *recipeRow = new QHBoxLayout;
    auto *leftRecipe = new FullTextComboBox(content);
    auto *rightRecipe = new FullTextComboBox(content);
    m_leftRecipe = leftRecipe;
    m_rightRecipe = rightRecipe;
    m_leftRecipe->setObjectName(QStringLiteral("compareLeftRecipe"));
    m_rightRecipe->setObjectName(QStringLiteral("compareRightRecipe"));
    for (FullTextComboBox *list : {leftRecipe, rightRecipe}) {
        list->setMinimumWidth(220);
        // The closed list shows a whole recipe name where the row has room ("Spring Robin Red
        // Fishmeal v3", a built-in showcase's), and squeezes to 28 characters where it has not.
        // Past 60 characters a name is elided, whole in its tip and the popup: two lists that
        // wide and their version lists still fit a 1280 px row.
        list->setSizedByContentsLength(true);
        list->setMinimumContentsLength(28);
        list->setWidestItemCharacters(60);
    }
    // Both lists hold every recipe name: the right one takes the left one's measure of them.
    rightRecipe->setWidestItemMeasureSource(leftRecipe);
    m_leftRecipe->setAccessibleName(tr("Left recipe"));
    m_rightRecipe->setAccessibleName(tr("Right recipe"));
    // Each side's version list stands beside its recipe, and the options share the export row:
    // rows of their own left wide empty bands above the tables.
    m_leftVersionLabel = new QLabel(content);
    m_rightVersionLabel = new QLabel(content);
    m_leftVersion = new QComboBox(content);
    m_rightVersion = new QComboBox(content);
    m_leftVersion->setObjectName(QStringLiteral("compareLeftVersion"));
    m_rightVersion->setObjectName(QStringLiteral("compareRightVersion"));
    m_leftVersion->setAccessibleName(tr("Left recipe version"));
    m_rightVersion->setAccessibleName(tr("Right recipe version"));
    recipeRow->addWidget(m_leftRecipe);
    recipeRow->addWidget(m_leftVersionLabel);
    recipeRow->addWidget(m_leftVersion);
    recipeRow->addStretch(1);
    recipeRow->addWidget(m_rightRecipe);
    recipeRow->addWidget(m_rightVersionLabel);
    recipeRow->addWidget(m_rightVersion);
    // An explicit hide() lasts: when the page is shown, Qt shows only the children that were not
    // hidden this way. The casts give labels and combo boxes one common type, which the braced
    // list needs.
    for (QWidget *w : {static_cast<QWidget *>(m_leftVersionLabel), static_cast<QWidget *>(m_rightVersionLabel),
                       static_cast<QWidget *>(m_leftVersion), static_cast<QWidget *>(m_rightVersion)})
        w->hide();
    column->addLayout(recipeRow);

    m_hideIdentical = new QCheckBox(content);
    m_hideIdentical->setObjectName(QStringLiteral("compareHideIdentical"));
    // Checked before toggled is connected, so the workbench hears nothing of it. The value only
    // holds until render() writes the workbench's own setting over it.
    m_hideIdentical->setChecked(true);
    m_showPercent = new QCheckBox(content);
    m_showPercent->setObjectName(QStringLiteral("compareShowPercent"));
    m_showPercent->setChecked(true);

    auto *exportRow = new QHBoxLayout;
    exportRow->setSpacing(8);
    exportRow->addWidget(m_hideIdentical);
    exportRow->addSpacing(8);
    exportRow->addWidget(m_showPercent);
    exportRow->addStretch(1);
    // The three buttons start bare: retranslateUi() gives them their texts and updateIconColors()
    // their icons.
    m_copyCsv = new QPushButton(content);
    m_saveCsv = new QPushButton(content);
    m_exportExcel = new QPushButton(content);
    for (QPushButton *button : {m_copyCsv, m_saveCsv, m_exportExcel}) {
        button->setFixedHeight(26);
        button->setIconSize(QSize(20, 20));
        exportRow->addWidget(button);
    }
    column->addLayout(exportRow);

    // Kept as a member because placeExplanation() takes the third column out of this row and puts
    // it back. The stretches are 8, 8 and 4: where only stretch decides, 2000 px are split into
    // 800, 800 and 400, and with the explanation moved out the other two share the row evenly.
    auto *mainRow = new QHBoxLayout;
    m_columns = mainRow;
    mainRow->setSpacing(12);
    column->addLayout(mainRow, 1);

    auto *ingredients = new QWidget(content);
    // No fixed minimum here: the column follows the table's, which fitTableWidth() keeps wide enough.
    ingredients->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *ingredientsLayout = new QVBoxLayout(ingredients);
    ingredientsLayout->setContentsMargins(8, 0, 8, 8);
    ingredientsLayout->setSpacing(6);
    ingredientsLayout->addWidget(roleLabel(tr("Ingredients"), "panel-title", ingredients));
    m_table = new QTableWidget(0, 5, ingredients);
    m_table->setObjectName(QStringLiteral("compareIngredientTable"));
    m_table->verticalHeader()->hide();
    m_table->setShowGrid(false);
    m_table->setAlternatingRowColors(true);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // While sorting is on, setting an item in the sorted column can move its row at once. Code
    // that fills rows cell by cell has to switch sorting off until the last cell is set, or later
    // cells land in the wrong row.
    m_table->setSortingEnabled(true);
    m_table->setWordWrap(false);
    m_table->horizontalHeader()->setStretchLastSection(false);
    m_table->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    // fitTableWidth() sizes the number columns: a content fit would keep room for a sort
    // arrow in every header, which the names need more.
    for (int c = 1; c < 5; ++c)
        m_table->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Fixed);
    // The sort arrow takes room in the header it stands in, so the fixed column widths are worked
    // out again whenever it moves.
    connect(m_table->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this, [this] { fitTableWidth(); });
    m_table->setMinimumSize(264, 360);
    m_table->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    ingredientsLayout->addWidget(m_table, 1);
    mainRow->addWidget(ingredients, 8);

    auto *scroll = makePaneScrollArea(content);
    scroll->setObjectName(QStringLiteral("CompareDifferencesScroll"));
    // Without a horizontal bar, content wider than the viewport would be cut off with no way to
    // reach it. That is why the column below has a minimum width of 0 and holds mostly wrapping
    // labels.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumSize(240, 360);
    scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto *differences = new QWidget(scroll);
    differences->setMinimumWidth(0);
    differences->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *diff = new QVBoxLayout(differences);
    // Kept for placeExplanation(), which inserts the explanation into this column when the page is
    // narrow.
    m_differencesColumn = diff;
    diff->setContentsMargins(8, 0, 8, 8);
    diff->setSpacing(6);
    scroll->setWidget(differences);
    mainRow->addWidget(scroll, 8);

    auto *explanationColumn = new QWidget(content);
    m_explanationColumn = explanationColumn;
    explanationColumn->setMinimumWidth(190);
    explanationColumn->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto *explanationLayout = new QVBoxLayout(explanationColumn);
    explanationLayout->setContentsMargins(8, 0, 8, 8);
    explanationLayout->setSpacing(6);
    m_explanationTitle = roleLabel(tr("Why do these recipes differ?"), "panel-title", explanationColumn);
    // A translated title is longer than the narrow column at 1280 px: it wraps instead of clipping.
    m_explanationTitle->setWordWrap(true);
    m_explanationTitle->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    explanationLayout->addWidget(m_explanationTitle);
    auto *explanationFrame = new QFrame(explanationColumn);
    explanationFrame->setObjectName(QStringLiteral("insightCard"));
    explanationFrame->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    // The same 360 px floor as the table and the differences area, so the three columns agree on
    // their least height.
    explanationFrame->setMinimumHeight(360);
    auto *frameLayout = new QVBoxLayout(explanationFrame);
    frameLayout->setContentsMargins(8, 8, 8, 8);
    frameLayout->setSpacing(0);
    m_explanation = new QTextBrowser(explanationFrame);
    m_explanation->setObjectName(QStringLiteral("compareExplanationBrowser"));
    m_explanation->setFrameShape(QFrame::NoFrame);
    m_explanation->setFocusPolicy(Qt::NoFocus);
    m_explanation->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_explanation->setOpenExternalLinks(false);
    // With link opening off, a link in the text cannot replace the explanation with another
    // document. The interaction flags below allow selecting with the mouse and nothing else.
    m_explanation->setOpenLinks(false);
    m_explanation->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_explanation->setStyleSheet(QStringLiteral("QTextBrowser { background: transparent; }"));
    // The frame's layout already insets the text by 8 px, so the document adds no margin of its
    // own.
    m_explanation->document()->setDocumentMargin(0);
    m_explanation->setHtml(RecipeCompareViewBuilder::emptyExplanationHtml(false));
    frameLayout->addWidget(m_explanation, 1);
    explanationLayout->addWidget(explanationFrame, 1);
    // The explanation starts out as the third column whatever the width; the first call of
    // placeExplanation() moves it if the page is too narrow for that.
    mainRow->addWidget(explanationColumn, 4);

    // Differences column
    diff->addWidget(roleLabel(tr("Differences"), "panel-title", differences));
    // The title and this card must stay items 0 and 1 of the column: placeExplanation() inserts
    // the explanation at the fixed index 2, and anything added before them would shift its place.
    QVBoxLayout *performance = nullptr;
    diff->addWidget(card(differences, &performance));
    auto *goalRow = new QHBoxLayout;
    goalRow->setContentsMargins(0, 0, 0, 0);
    goalRow->setSpacing(6);
    m_goalLabel = new QLabel(GoalProfile::compareGoalLabel(), differences);
    m_goalLabel->setStyleSheet(QStringLiteral("font-size:11px;"));
    m_goalSelector = new ContentsLengthComboBox(differences);
    m_goalSelector->setObjectName(QStringLiteral("compareGoalSelector"));
    m_goalSelector->setMaximumWidth(220);
    m_goalSelector->setToolTip(GoalProfile::selectorHelpText());
    goalRow->addWidget(m_goalLabel, 0, Qt::AlignVCenter);
    goalRow->addWidget(m_goalSelector, 0, Qt::AlignVCenter);
    goalRow->addStretch(1);
    performance->addLayout(goalRow);
    m_goalResult = wrapLabel(QString(), differences);
    m_goalResult->setObjectName(QStringLiteral("compareGoalResult"));
    m_goalResult->setTextFormat(Qt::RichText);
    m_goalResult->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_goalResult->setStyleSheet(QStringLiteral("font-size:11px;"));
    // Hidden while empty, so that it takes no line or spacing in the card. clearComparison()
    // brings it back to this condition before each new result.
    m_goalResult->hide();
    performance->addWidget(m_goalResult);
    m_deltaSubtitle = roleLabel(tr("Performance delta"), "section-subtitle", differences);
    m_insightDelta = wrapLabel(tr("Select two recipes to compare insight deltas."), differences);
    m_insightDelta->setObjectName(QStringLiteral("compareInsightDelta"));
    m_insightDelta->setTextFormat(Qt::RichText);
    m_insightDelta->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The metric table does not wrap; a smaller face keeps it inside the column at 1280 px.
    m_insightDelta->setStyleSheet(QStringLiteral("font-size:11px;"));
    m_crossTypeHeading = wrapLabel(QString(), differences);
    m_crossTypeHeading->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_crossTypeHeading->hide();
    m_crossTypeNote = wrapLabel(QString(), differences);
    m_crossTypeNote->setStyleSheet(QStringLiteral("font-size:11px;"));
    m_crossTypeNote->hide();
    m_dataConfidence = wrapLabel(QString(), differences);
    m_dataConfidence->setStyleSheet(QStringLiteral("font-size:11px;"));
    m_dataConfidence->setToolTip(tr("Higher confidence does not mean the better recipe. Confidence reflects data "
                                    "completeness, not performance."));
    m_scoreContext = wrapLabel(QString(), differences);
    m_scoreContext->setObjectName(QStringLiteral("scoreContextCompareLabel"));
    m_scoreContext->setStyleSheet(QStringLiteral("font-size:10px;"));
    m_scoreContext->hide();
    for (QWidget *w : {static_cast<QWidget *>(m_deltaSubtitle), static_cast<QWidget *>(m_insightDelta),
                       static_cast<QWidget *>(m_crossTypeHeading), static_cast<QWidget *>(m_crossTypeNote),
                       static_cast<QWidget *>(m_dataConfidence), static_cast<QWidget *>(m_scoreContext)})
        performance->addWidget(w);

    auto *characterCard = new QFrame(differences);
    characterCard->setObjectName(QStringLiteral("compareRecipeCharacterCard"));
    characterCard->setProperty("card", true);
    characterCard->setProperty("insightCard", true);
    auto *characterLayout = new QVBoxLayout(characterCard);
    characterLayout->setContentsMargins(8, 8, 8, 8);
    characterLayout->setSpacing(4);
    auto *characterHeader = new QHBoxLayout;
    // The text and its translation context are repeated in clearComparison(), which resets this
    // title. The two have to stay identical, or a reset would show another wording or an
    // untranslated one.
    m_characterTitle = roleLabel(QCoreApplication::translate("RecipeCharacter", "Recipe Character Comparison"),
                                 "section-subtitle", characterCard);
    m_characterTitle->setObjectName(QStringLiteral("compareRecipeCharacterTitle"));
    auto *characterHelp = new ContextHelpButton(characterCard);
    characterHelp->setTopic(HelpContent::topic(QStringLiteral("recipe_character_change")));
    characterHeader->addWidget(m_characterTitle, 1);
    characterHeader->addWidget(characterHelp, 0, Qt::AlignRight);
    characterLayout->addLayout(characterHeader);
    m_characterBody = wrapLabel(QString(), characterCard);
    m_characterBody->setObjectName(QStringLiteral("compareRecipeCharacterBody"));
    // Plain text, so a name containing a character such as < is shown as it is written and not
    // read as markup.
    m_characterBody->setTextFormat(Qt::PlainText);
    m_characterBody->setTextInteractionFlags(Qt::TextSelectableByMouse);
    characterLayout->addWidget(m_characterBody);
    diff->addWidget(characterCard);

    m_hookbait = new HookbaitCompareSummaryWidget(differences);
    diff->addWidget(m_hookbait);
    m_panel = new IntelligentComparePanel(differences);
    m_panel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    diff->addWidget(m_panel);
    m_viewExplanation = new QPushButton(tr("View Compare Explanation"), differences);
    m_viewBreakdown = new QPushButton(tr("View Performance Breakdown"), differences);
    // Both buttons start disabled, and clearComparison() disables them again at every render, so
    // they cannot be pressed while there is no comparison to explain.
    for (QPushButton *button : {m_viewExplanation, m_viewBreakdown}) {
        button->setProperty("role", QStringLiteral("secondary"));
        button->setEnabled(false);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        diff->addWidget(button);
    }

    QVBoxLayout *totalsLayout = nullptr;
    diff->addWidget(card(differences, &totalsLayout));
    totalsLayout->addWidget(roleLabel(tr("Totals"), "section-subtitle", differences));
    auto *grid = new QGridLayout;
    grid->setVerticalSpacing(4);
    grid->setHorizontalSpacing(8);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 0);
    grid->setColumnMinimumWidth(1, 88);
    // The order here fixes the index of each value label in m_totals: index 0 is the dry weight,
    // index 3 the liquid to dry mix percentage, index 4 the cost. Inserting or moving a label
    // means changing the code that fills m_totals by position as well.
    const QStringList totalLabels{tr("Dry (g)"), tr("Liquid (ml)"), tr("Eggs (count)"), tr("Liquid to dry mix (%)"),
                                  tr("Cost / kg")};
    for (int row = 0; row < totalLabels.size(); ++row) {
        grid->addWidget(new QLabel(totalLabels.at(row), differences), row, 0);
        auto *value = new QLabel(QStringLiteral("-"), differences);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(value, row, 1);
        m_totals << value;
    }
    totalsLayout->addLayout(grid);

    QVBoxLayout *summaryLayout = nullptr;
    diff->addWidget(card(differences, &summaryLayout));
    m_summaryTitle = roleLabel(QString(), "section-subtitle", differences);
    summaryLayout->addWidget(m_summaryTitle);
    // There is room for exactly four summary lines. Each starts as a dash and goes back to one in
    // render() when there is no view.
    for (int i = 0; i < 4; ++i) {
        auto *line = wrapLabel(QStringLiteral("\u2013"), differences);
        line->setTextFormat(Qt::PlainText);
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        summaryLayout->addWidget(line);
        m_summaryLines << line;
    }

    QVBoxLayout *severityLayout = nullptr;
    diff->addWidget(card(differences, &severityLayout));
    severityLayout->addWidget(roleLabel(tr("Change Severity"), "section-subtitle", differences));
    m_severity = wrapLabel(QStringLiteral("\u2013"), differences);
    m_severity->setProperty("role", QStringLiteral("severity-label"));
    m_severityDetail = wrapLabel(QString(), differences);
    severityLayout->addWidget(m_severity);
    severityLayout->addWidget(m_severityDetail);

    QVBoxLayout *shiftLayout = nullptr;
    diff->addWidget(card(differences, &shiftLayout));
    m_shiftTitle = roleLabel(QString(), "section-subtitle", differences);
    shiftLayout->addWidget(m_shiftTitle);
    m_dough = wrapLabel(QStringLiteral("\u2013"), differences);
    m_dough->setObjectName(QStringLiteral("compareDoughLine"));
    m_shelfLife = wrapLabel(QStringLiteral("\u2013"), differences);
    m_seasonal = wrapLabel(QStringLiteral("\u2013"), differences);
    for (QLabel *line : {m_dough, m_shelfLife, m_seasonal}) {
        line->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        shiftLayout->addWidget(line);
    }

    QVBoxLayout *optimizationLayout = nullptr;
    diff->addWidget(card(differences, &optimizationLayout));
    m_optimizationTitle = roleLabel(QString(), "section-subtitle", differences);
    m_impact = wrapLabel(QString(), differences);
    m_impact->setStyleSheet(QStringLiteral("font-weight:600;"));
    m_newWarnings = wrapLabel(QString(), differences);
    m_resolvedWarnings = wrapLabel(QString(), differences);
    m_newWarningsDetail = wrapLabel(QStringLiteral("-"), differences);
    m_resolvedWarningsDetail = wrapLabel(QStringLiteral("-"), differences);
    // Forced to rich text, so whatever is set here is read as HTML: a name holding < or & has to
    // be escaped first.
    for (QLabel *detail : {m_newWarningsDetail, m_resolvedWarningsDetail})
        detail->setTextFormat(Qt::RichText);
    // Both count lines come before both detail texts, so the numbers can be read together above
    // the longer lists.
    for (QLabel *line : {m_optimizationTitle, m_impact, m_newWarnings, m_resolvedWarnings, m_newWarningsDetail,
                         m_resolvedWarningsDetail})
        optimizationLayout->addWidget(line);
    diff->addStretch(1);

    retranslateUi();
    fillGoalSelector();

    // activated comes only from the user's choice, not from setCurrentIndex(), and it also comes
    // when the current goal is picked again. Both stored forms of the goal go to
    // goalIdFromVariants(), in the same order that selectGoalInSelector() uses.
    connect(m_goalSelector, &QComboBox::activated, this, [this](int index) {
        if (index < 0)
            return;
        m_workbench->chooseGoal(GoalProfile::goalIdFromVariants(m_goalSelector->itemData(index, Qt::UserRole + 1),
                                                                m_goalSelector->itemData(index, Qt::UserRole)));
    });
    connect(m_infoButton, &QToolButton::clicked, this, &RecipeCompareTab::showCompareInfo);
    // The new value goes straight to the workbench and nothing is redrawn here. render() later
    // writes the state's value back into the box with signals blocked, so the round trip ends
    // there.
    connect(m_hideIdentical, &QCheckBox::toggled, m_workbench, &CompareWorkbench::setHideIdentical);
    connect(m_showPercent, &QCheckBox::toggled, m_workbench, &CompareWorkbench::setShowPercent);
    connect(m_copyCsv, &QPushButton::clicked, this, &RecipeCompareTab::copyCsv);
    connect(m_saveCsv, &QPushButton::clicked, this, &RecipeCompareTab::saveCsv);
    connect(m_exportExcel, &QPushButton::clicked, this, &RecipeCompareTab::exportExcel);
    // The panel speaks of recipes A and B, the workbench of sides: A is Left and B is Right.
    // Comparing without a profile is the same chooseProfile() call as a pick, made with an empty
    // string.
    connect(m_panel, &IntelligentComparePanel::sharedProfileSelectionChanged, m_workbench,
            &CompareWorkbench::chooseProfile);
    connect(m_panel, &IntelligentComparePanel::compareWithoutProfileRequested, this,
            [this] { m_workbench->chooseProfile(QString()); });
    connect(m_panel, &IntelligentComparePanel::useRecipeAProfileRequested, this,
            [this] { m_workbench->useProfileOfSide(CompareSide::Left); });
    connect(m_panel, &IntelligentComparePanel::useRecipeBProfileRequested, this,
            [this] { m_workbench->useProfileOfSide(CompareSide::Right); });
    connect(m_panel, &IntelligentComparePanel::exportJsonRequested, this,
            &RecipeCompareTab::exportIntelligentCompareJson);
    connect(m_viewExplanation, &QPushButton::clicked, this, &RecipeCompareTab::showCompareExplanation);
    connect(m_viewBreakdown, &QPushButton::clicked, this, &RecipeCompareTab::showPerformanceBreakdown);
    // The lists change silently when the state is rendered: only the user's picks arrive here.
    connect(m_leftRecipe, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_workbench->chooseRecipe(CompareSide::Left, index); });
    // The workbench receives a row number, not a name, so these lists must be filled in the order
    // the workbench counts in. The handlers do not filter -1, which Qt sends when a list loses its
    // current item; code that clears or refills a list therefore has to block its signals.
    connect(m_rightRecipe, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_workbench->chooseRecipe(CompareSide::Right, index); });
    connect(m_leftVersion, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_workbench->chooseVersion(CompareSide::Left, index); });
    connect(m_rightVersion, &QComboBox::currentIndexChanged, this,
            [this](int index) { m_workbench->chooseVersion(CompareSide::Right, index); });
}

// Rebuilds the list from scratch, both at start and after a change of language. The selection is
// not carried over from the old rows but taken from the workbench's state at the end, so the
// user's goal survives the rebuild.
void RecipeCompareTab::fillGoalSelector()
{
    const QSignalBlocker block(m_goalSelector);
    m_goalSelector->clear();
    for (const GoalDefinition &goal : GoalProfile::selectableGoals()) {
        m_goalSelector->addItem(GoalProfile::displayLabel(goal.id));
        const int index = m_goalSelector->count() - 1;
        // Each row carries its goal twice: the older profile index under UserRole and the id under
        // UserRole + 1. Both readers fetch the two roles together, so a change to one role has to
        // be made in all three places.
        m_goalSelector->setItemData(index, GoalProfile::legacyProfileIndex(goal.id), Qt::UserRole);
        m_goalSelector->setItemData(index, goal.id, Qt::UserRole + 1);
        const QString description = GoalProfile::description(goal.id);
        if (!description.isEmpty())
            m_goalSelector->setItemData(index, description, Qt::ToolTipRole);
    }
    selectGoalInSelector(m_workbench->state().goalId);
}

// Compares normalized ids, so another spelling of a goal that normalizeId() maps to the same id
// still finds its row. If no row matches, the first is shown, and because signals are blocked the
// workbench is not told. An empty list is left alone.
void RecipeCompareTab::selectGoalInSelector(const QString &goalId)
{
    // When called from fillGoalSelector() this blocker is nested in another. On leaving it
    // restores the state it found, which is blocked, so the outer one stays in force.
    const QSignalBlocker block(m_goalSelector);
    const QString wanted = GoalProfile::normalizeId(goalId);
    for (int i = 0; i < m_goalSelector->count(); ++i) {
        const QString id = GoalProfile::goalIdFromVariants(m_goalSelector->itemData(i, Qt::UserRole + 1),
                                                           m_goalSelector->itemData(i, Qt::UserRole));
        if (id == wanted) {
            m_goalSelector->setCurrentIndex(i);
            return;
        }
    }
    if (m_goalSelector->count() > 0)
        m_goalSelector->setCurrentIndex(0);
}

// Called while the page is built and again on a change of language. It also sets the impact and
// warning lines back to dashes, even with a comparison on the page, which is why changeEvent()
// asks for a refresh right afterwards.
void RecipeCompareTab::retranslateUi()
{
    // With a view present the title belongs to the comparison, so only the title of the empty page
    // is set here.
    if (!m_workbench->state().view)
        m_title->setText(tr("Recipe Comparison"));
    styleTabInfoButton(m_infoButton, QStringLiteral("compareInfoButton"), tr("About Recipe Comparison"),
                       tr("About Recipe Comparison"));
    for (QLabel *label : {m_leftVersionLabel, m_rightVersionLabel})
        label->setText(tr("Version:"));
    for (QComboBox *list : {m_leftVersion, m_rightVersion})
        list->setToolTip(tr("Select recipe version"));
    m_hideIdentical->setText(tr("Hide identical ingredients"));
    m_showPercent->setText(tr("Show % change"));
    m_copyCsv->setText(tr("Copy CSV"));
    m_saveCsv->setText(tr("Save CSV…"));
    m_exportExcel->setText(tr("Export Excel…"));
    // Per kilogram of dry mix; each cell says g or ml, and the change column names its direction.
    m_table->setHorizontalHeaderLabels({tr("Ingredient"), tr("A, per kg"), tr("B, per kg"),
                                        m_workbench->state().view ? m_workbench->state().view->deltaHeader : tr("Δ"),
                                        tr("Δ %")});
    // Comes after the header labels, because translated headers differ in length and the number
    // columns have fixed widths.
    fitTableWidth();
    m_summaryTitle->setText(tr("Summary"));
    m_shiftTitle->setText(tr("Functional Shift"));
    m_optimizationTitle->setText(tr("Optimization Delta"));
    m_impact->setText(tr("Optimization impact: –"));
    m_newWarnings->setText(tr("New warnings: –"));
    m_resolvedWarnings->setText(tr("Resolved warnings: –"));
    if (m_goalSelector) {
        m_goalLabel->setText(GoalProfile::compareGoalLabel());
        m_goalSelector->setToolTip(GoalProfile::selectorHelpText());
        fillGoalSelector();
    }
}

// The order matters: retranslateUi() writes placeholders into some lines, so refreshing first
// would let them cover the fresh values. The base class gets every event, handled here or not.
void RecipeCompareTab::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshComparison();
    }
    QWidget::changeEvent(event);
}

// Runs for each step while a window is dragged. That stays cheap, since placeExplanation() returns
// at once unless the width has crossed its limit.
void RecipeCompareTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeExplanation();
}

void RecipeCompareTab::placeExplanation()
{
    // Below this the three columns leave the metric table and the explanation narrower than their
    // words (German cut "Zur Information" and broke words across lines at 1280 px).
    constexpr int kThreeColumnWidth = 1500;
    // At 1500 px and above the explanation is a column of its own; at 1499 px it goes into the
    // differences column.
    const bool besideDifferences = width() >= kThreeColumnWidth;
    // The layout itself tells where the explanation is now: indexOf() gives -1 once it has left
    // the row. No separate flag has to be kept in step.
    const bool isBeside = m_columns->indexOf(m_explanationColumn) >= 0;
    if (besideDifferences == isBeside)
        return;
    if (besideDifferences) {
        // removeWidget() only takes the item out of the layout; the widget keeps its old parent
        // and is not deleted, so it is given its new parent by hand. Coming back, it is appended
        // to the end of the row with the stretch of 4 it had in buildUi().
        m_differencesColumn->removeWidget(m_explanationColumn);
        m_explanationColumn->setParent(m_columns->parentWidget());
        m_columns->addWidget(m_explanationColumn, 4);
    } else {
        m_columns->removeWidget(m_explanationColumn);
        m_explanationColumn->setParent(m_differencesColumn->parentWidget());
        // After the title and the performance card: the numbers first, then what explains them.
        m_differencesColumn->insertWidget(2, m_explanationColumn);
    }
    // setParent() hides a widget, even one that was visible before, so without this call the
    // explanation would vanish after each move.
    m_explanationColumn->show();
}

// Only the step from hidden to visible gets the preparation. A hide, or a second show of a visible
// page, goes straight to the base class.
void RecipeCompareTab::setVisible(bool visible)
{
    // Qt lays a page out as it shows it, before its show event: a comparison rendered there
    // would lay the page out a second time, with its texts. Rendered while still hidden, the
    // page is laid out once, with what it shows.
    if (visible && !isVisible() && !m_workbench->viewVisible())
        m_workbench->setViewVisible(true);
    // The explanation's place follows the width: chosen before the layout pass, not after it.
    if (visible && !isVisible())
        placeExplanation();
    QWidget::setVisible(visible);
}

// Does the preparation of setVisible() ahead of time without showing the page, and does nothing if
// the page is already visible. The explanation is placed by the width the page has now; if the
// page gets another width later, resizeEvent() corrects the choice.
void RecipeCompareTab::presentBeforeFirstShow()
{
    if (isVisible())
        return;
    if (!m_workbench->viewVisible())
        m_workbench->setViewVisible(true);
    placeExplanation();
}

// Reports the page as visible also where setVisible() was not the way in, such as when a parent is
// shown. The largest change is centred last, because the call before it may have rendered new
// rows.
void RecipeCompareTab::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_workbench->setViewVisible(isVisible());
    centreLargestChange();
}

void RecipeCompareTab::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A minimised window hides its pages spontaneously but they stay visible: only a real hide defers.
    m_workbench->setViewVisible(isVisible());
}

// Runs in every render(), with or without a view, before anything new is written. A card that the
// next comparison does not fill thus cannot keep text from the last one. The table, totals and
// summary are not touched here; render() resets those itself when there is no view.
void RecipeCompareTab::clearComparison(const CompareDisplayState &state)
{
    m_viewExplanation->setEnabled(false);
    m_viewBreakdown->setEnabled(false);
    // The flag picks between two empty texts: one for when exactly one side is chosen and one for
    // every other case.
    m_explanation->setHtml(RecipeCompareViewBuilder::emptyExplanationHtml(state.exactlyOneSide));
    // The placeholder is set only when there is no view; otherwise this label is left as it is
    // here.
    if (!state.view)
        m_insightDelta->setText(state.emptyInsightDeltaHtml);
    m_panel->clearComparison();
    m_crossTypeHeading->hide();
    m_crossTypeNote->hide();
    m_dataConfidence->clear();
    m_hookbait->clear();
    m_scoreContext->clear();
    m_scoreContext->hide();
    m_goalResult->clear();
    m_goalResult->hide();
    m_characterBody->clear();
    m_characterTitle->setText(QCoreApplication::translate("RecipeCharacter", "Recipe Character Comparison"));
}

// Draws nothing itself: a changed state comes back through displayStateChanged and reaches the
// widgets in render().
void RecipeCompareTab::refreshComparison()
{
    m_workbench->refresh();
}

// Redraws the whole page from the state and keeps nothing from the last call, so it can run any
// number of times. Lists, options and goal are set in both cases; after that the page gets either
// placeholders or the view.
void RecipeCompareTab::render()
{
    const CompareDisplayState &state = m_workbench->state();
    renderLists(state);
    {
        // Without the blockers, setChecked() would emit toggled and call the workbench's setters
        // from inside its own change signal. The extra braces end the blocking as soon as both
        // boxes are set.
        const QSignalBlocker blockHide(m_hideIdentical);
        const QSignalBlocker blockPercent(m_showPercent);
        m_hideIdentical->setChecked(state.hideIdentical);
        m_showPercent->setChecked(state.showPercent);
    }
    selectGoalInSelector(state.goalId);
    clearComparison(state);
    if (!state.view) {
        // Nothing to compare any more: no table row or card may keep describing a comparison that is gone.
        m_title->setText(tr("Recipe Comparison"));
        m_table->setRowCount(0);
        // Removing the rows leaves the header in place, and column 3 may still carry the direction
        // text of the last view, so it goes back to the bare sign. The header item can be null,
        // hence the test.
        if (QTableWidgetItem *header = m_table->horizontalHeaderItem(3))
            header->setText(tr("Δ"));
        for (QLabel *value : std::as_const(m_totals))
            value->setText(QStringLiteral("-"));
        // The style is reset along with the text, or a dash would keep the colouring of a
        // comparison that is gone.
        for (QLabel *line : std::as_const(m_summaryLines)) {
            line->setText(QStringLiteral("\u2013"));
            line->setStyleSheet(QString());
        }
        m_severity->setText(QStringLiteral("\u2013"));
        m_severity->setStyleSheet(QString());
        m_severityDetail->clear();
        m_severityDetail->setStyleSheet(QString());
        for (QLabel *line : {m_dough, m_shelfLife, m_seasonal}) {
            line->setText(QStringLiteral("\u2013"));
            line->setStyleSheet(QString());
        }
        m_impact->setText(tr("Optimization impact: –"));
        // This label gets its bold style from buildUi() back; an empty style sheet would drop the
        // weight as well.
        m_impact->setStyleSheet(QStringLiteral("font-weight:600;"));
        m_newWarnings->setText(tr("New warnings: –"));
        m_resolvedWarnings->setText(tr("Resolved warnings: –"));
        m_newWarningsDetail->setText(QStringLiteral("-"));
        m_resolvedWarningsDetail->setText(QStringLiteral("-"));
        // The panel needs nothing more on this path, since clearComparison() has already emptied
        // it.
        return;
    }
    // The view is dereferenced from here on, which is sound only because the branch above returns
    // when there is none.
    renderView(*state.view);
    // The report follows clearComparison(), which would wipe it in the other order. The panel is
    // given the address of the workbench's own profiles, so these must stay alive for as long as
    // the panel may read them.
    m_panel->setReport(state.view->comparison.intelligentReport, state.view->comparison.profileSource,
                       &m_workbench->profiles());
    // When the state has no names, the panel is not called at all rather than given an empty set.
    if (state.ingredientNames)
        m_panel->setIngredientNames(state.ingredientNames);
}

// Can be called again whenever the text colour changes: each call builds the icons anew from their
// SVG files. An invalid colour, such as a default QColor(), is replaced by the application's
// current window text colour, so the icons always get a real tint.
void RecipeCompareTab::updateIconColors(const QColor &colour)
{
    const QColor tint = colour.isValid() ? colour : QApplication::palette().color(QPalette::WindowText);
    setInfoIcon(m_infoButton, tint);
    const QSize size(20, 20);
    m_copyCsv->setIcon(tintedIcon(QStringLiteral(":/icons/copy.svg"), tint, size));
    m_saveCsv->setIcon(tintedIcon(QStringLiteral(":/icons/save.svg"), tint, size));
    m_exportExcel->setIcon(tintedIcon(QStringLiteral(":/icons/exportxlxs.svg"), tint, size));
    for (QPushButton *button : {m_copyCsv, m_saveCsv, m_exportExcel})
        button->setIconSize(size);
    update();
}
