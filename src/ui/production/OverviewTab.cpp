/*
 * Shows one month of production as a banner, recommended actions and eight cards, whose contents
 * come as finished text from the workbench. The constructor builds the widgets once; after that,
 * stepping, picking a month, a language change and the workbench's signals lead to
 * `refreshMonthMetrics`, which fetches the month again. `m_month` is kept on the first day of a
 * month, because months are compared as plain dates. Cards, titles and values sit in parallel
 * lists, so the order in which `buildUi` creates them must match the text lists in `retranslateUi`
 * and `refreshMonthMetrics`.
 */
#include "ui/production/OverviewTab.h"

#include "production/ProductionOverview.h"
#include "ui/common/PaneScrollArea.h"
#include "ui/common/DateField.h"
#include "ui/common/InfoPanel.h"
#include "ui/common/tabs/TabInfoButton.h"
#include "ui/common/theme/TintedIcon.h"
#include "ui/common/theme/UiScale.h"
#include "workbench/production/ProductionWorkbench.h"
#include "ui/common/WrappedLabel.h"

#include <QDateEdit>
#include <QDialog>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QDate firstOfThisMonth()
{
    // The clock is read once, so year and month come from the same day even around midnight at the
    // end of a month.
    const QDate today = QDate::currentDate();
    return QDate(today.year(), today.month(), 1);
}

} // namespace

// `buildUi` creates the labels a refresh writes to, so the signals and the first refresh come
// after it. `m_workbench` and `m_month` are set before, since `buildUi` already asks for the
// month's title through `retranslateUi`.
OverviewTab::OverviewTab(ProductionWorkbench *workbench, QWidget *parent)
    : QWidget(parent), m_workbench(workbench), m_month(firstOfThisMonth())
{
    setObjectName(QStringLiteral("overviewTab"));
    buildUi();
    connect(m_workbench, &ProductionWorkbench::recordsChanged, this, &OverviewTab::refreshMonthMetrics);
    connect(m_workbench, &ProductionWorkbench::stockChanged, this, &OverviewTab::refreshMonthMetrics);
    refreshMonthMetrics();
}

void OverviewTab::buildUi()
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = makePaneScrollArea(this);
    outer->addWidget(scroll);
    auto *content = new QWidget(scroll);
    scroll->setWidget(content);
    auto *layout = new QVBoxLayout(content);
    const int margin = UiScale::sectionSpacing();
    layout->setContentsMargins(margin, margin, margin, margin);
    layout->setSpacing(UiScale::contentMargin());

    auto *header = new QHBoxLayout;
    header->setSpacing(UiScale::spacing());
    m_header = new QLabel(content);
    m_header->setObjectName(QStringLiteral("dashboardHeader"));
    m_header->setProperty("role", "section-title");
    header->addWidget(m_header);
    header->addStretch(1);
    const QString flat = QStringLiteral("QPushButton { border: none; border-radius: 4px; padding: 2px 8px; }"
                                        "QPushButton:hover { background: palette(alternate-base); }");
    m_previous = new QPushButton(QStringLiteral("←"), content);
    m_next = new QPushButton(QStringLiteral("→"), content);
    // A drawn calendar, not the emoji: not every desktop has a font with it.
    m_select = new QPushButton(content);
    m_select->setIcon(tintedIcon(QStringLiteral(":/icons/calendar.svg"), palette().color(QPalette::Text), QSize(16, 16)));
    for (QPushButton *button : {m_previous, m_next, m_select}) {
        button->setFlat(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setStyleSheet(flat);
    }
    m_monthLabel = new QLabel(content);
    m_monthLabel->setMinimumWidth(150);
    m_monthLabel->setAlignment(Qt::AlignCenter);
    header->addWidget(m_previous);
    header->addWidget(m_monthLabel);
    header->addWidget(m_next);
    header->addWidget(m_select);
    m_infoButton = new QToolButton(content);
    styleTabInfoButton(m_infoButton, QStringLiteral("overviewInfoButton"), tr("About Overview"), tr("About Overview"));
    setInfoIcon(m_infoButton, palette().color(QPalette::Text));
    header->addWidget(m_infoButton);
    layout->addLayout(header);

    auto *bannerFrame = new QFrame(content);
    bannerFrame->setObjectName(QStringLiteral("overviewInsightBanner"));
    bannerFrame->setStyleSheet(QStringLiteral("#overviewInsightBanner { background-color: palette(alternate-base); "
                                              "border: 1px solid palette(mid); border-radius: 8px;}"));
    auto *bannerLayout = new QVBoxLayout(bannerFrame);
    bannerLayout->setContentsMargins(UiScale::contentMargin(), UiScale::contentMargin(), UiScale::contentMargin(),
                                     UiScale::contentMargin());
    m_banner = new WrappedLabel(QStringLiteral("—"), bannerFrame);
    m_banner->setObjectName(QStringLiteral("overviewInsightText"));
    m_banner->setWordWrap(true);
    QFont bannerFont = m_banner->font();
    bannerFont.setPointSizeF(bannerFont.pointSizeF() + 1.0);
    m_banner->setFont(bannerFont);
    bannerLayout->addWidget(m_banner);
    layout->addWidget(bannerFrame);

    m_recommendations = new QFrame(content);
    m_recommendations->setObjectName(QStringLiteral("overviewRecommendationPanel"));
    m_recommendations->setStyleSheet(QStringLiteral("#overviewRecommendationPanel { background-color: "
                                                    "palette(alternate-base); border: 1px solid palette(mid); "
                                                    "border-radius: 8px;}"));
    auto *recommendationLayout = new QVBoxLayout(m_recommendations);
    recommendationLayout->setContentsMargins(UiScale::contentMargin(), UiScale::contentMargin(),
                                             UiScale::contentMargin(), UiScale::contentMargin());
    recommendationLayout->setSpacing(UiScale::spacing());
    m_recommendationsTitle = new QLabel(m_recommendations);
    m_recommendationsTitle->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 12px;"));
    recommendationLayout->addWidget(m_recommendationsTitle);
    // Left empty here. `refreshMonthMetrics` clears and refills this layout, so nothing permanent
    // may be put in it.
    m_actionRows = new QVBoxLayout;
    m_actionRows->setContentsMargins(0, 0, 0, 0);
    m_actionRows->setSpacing(UiScale::spacing());
    recommendationLayout->addLayout(m_actionRows);
    layout->addWidget(m_recommendations);

    m_subtitle = new QLabel(content);
    m_subtitle->setObjectName(QStringLiteral("dashboardSub"));
    layout->addWidget(m_subtitle);

    // The order of the `section()` calls is the index into `m_sectionTitles`, and `retranslateUi`
    // names the sections by it: 0 Production, 1 Cost, 2 Recipes, 3 Inventory.
    const auto section = [&]() {
        auto *title = new QLabel(content);
        title->setStyleSheet(QStringLiteral("font-weight: 700; font-size: 13px;"));
        title->setProperty("role", "section-title");
        m_sectionTitles << title;
        layout->addWidget(title);
    };
    // Adds one entry to each of `m_cards`, `m_cardTitles` and `m_cardValues`, so an index means
    // the same card in the three lists. The card comes back without a place in a layout; the
    // caller or `relayoutKpiGrids` gives it one. Its title is blank until `retranslateUi`, its
    // value a dash until the first refresh.
    const auto card = [&](QWidget *parent) {
        auto *box = new QFrame(parent);
        box->setObjectName(QStringLiteral("kpiCard"));
        box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        auto *cardLayout = new QVBoxLayout(box);
        cardLayout->setContentsMargins(UiScale::contentMargin(), UiScale::contentMargin(), UiScale::contentMargin(),
                                       UiScale::contentMargin());
        cardLayout->setSpacing(UiScale::spacing());
        auto *title = new QLabel(box);
        // In the theme sheet's caption colour: the placeholder role painted it at half its alpha, a
        // caption of about 2:1 on the card in every theme.
        title->setObjectName(QStringLiteral("kpiTitle"));
        auto *value = new WrappedLabel(QStringLiteral("—"), box);
        value->setObjectName(QStringLiteral("kpiValue"));
        QFont font = value->font();
        font.setPointSizeF(font.pointSizeF() + 5.0);
        font.setWeight(QFont::DemiBold);
        value->setFont(font);
        value->setWordWrap(true);
        cardLayout->addWidget(title);
        cardLayout->addWidget(value);
        m_cards << box;
        m_cardTitles << title;
        m_cardValues << value;
        return box;
    };
    section();
    m_productionGrid = new QGridLayout;
    m_productionGrid->setSpacing(UiScale::sectionSpacing());
    // Cards 0 to 2 are made but not placed: `relayoutKpiGrids` fills the grid once the width has
    // given a column count.
    for (int i = 0; i < 3; ++i)
        card(content);
    layout->addLayout(m_productionGrid);
    section();
    m_costGrid = new QGridLayout;
    m_costGrid->setSpacing(UiScale::sectionSpacing());
    // Cards 3 to 5, which is why `relayoutKpiGrids` starts the cost grid at index 3.
    for (int i = 0; i < 3; ++i)
        card(content);
    layout->addLayout(m_costGrid);
    section();
    // Card 6, and card 7 below, take a full row and stay out of the grids, so a change of column
    // count does not move them.
    layout->addWidget(card(content));
    section();
    layout->addWidget(card(content));
    layout->addStretch(1);

    // Needs both title lists complete, so it comes after the last card.
    retranslateUi();
    connect(m_previous, &QPushButton::clicked, this, [this] { stepMonth(-1); });
    connect(m_next, &QPushButton::clicked, this, [this] { stepMonth(1); });
    connect(m_select, &QPushButton::clicked, this, &OverviewTab::chooseMonth);
    connect(m_infoButton, &QToolButton::clicked, this, &OverviewTab::showAboutPanel);
}

// Sets the fixed texts and the month's title. Banner, actions and card values are written by
// `refreshMonthMetrics`.
void OverviewTab::retranslateUi()
{
    m_header->setText(tr("Production Dashboard"));
    m_previous->setToolTip(tr("Previous month"));
    m_previous->setAccessibleName(tr("Previous month"));
    m_next->setToolTip(tr("Next month"));
    m_next->setAccessibleName(tr("Next month"));
    m_select->setToolTip(tr("Select month"));
    m_select->setAccessibleName(tr("Select month"));
    m_recommendationsTitle->setText(tr("Recommended actions"));
    m_subtitle->setText(tr("Monthly performance & system overview"));
    const QStringList sections{tr("Production"), tr("Cost"), tr("Recipes"), tr("Inventory")};
    // Matched by index. `value(i)` gives an empty string past the end, so a section added without
    // a name above would show blank instead of reading out of range.
    for (int i = 0; i < m_sectionTitles.size(); ++i)
        m_sectionTitles.at(i)->setText(sections.value(i));
    // Same order as the `card` calls in `buildUi` and the values in `refreshMonthMetrics`: index 4
    // is the total cost in both lists.
    const QStringList cards{tr("Batches"),     tr("Produced kg"), tr("Avg yield %"),
                            tr("Avg cost / kg"), tr("Total cost"), tr("Cost trend"),
                            tr("Top recipe (kg this month)"), tr("Inventory status")};
    for (int i = 0; i < m_cardTitles.size(); ++i)
        m_cardTitles.at(i)->setText(cards.value(i));
    m_monthLabel->setText(m_workbench->monthTitle(m_month));
}

void OverviewTab::changeEvent(QEvent *event)
{
    // The refresh is needed as well: banner, actions and card values were fetched as finished text
    // and stay as they are until asked for again.
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        refreshMonthMetrics();
    }
    QWidget::changeEvent(event);
}

void OverviewTab::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Runs at each resize step, but returns at once unless the column count changes.
    relayoutKpiGrids();
}

void OverviewTab::relayoutKpiGrids()
{
    const int columns = ProductionOverview::kpiColumnsForWidth(width());
    // `m_columns` starts at 0, so the first other count lays the cards out. After that the grids
    // are touched when the count changes, not at each pixel of width.
    if (columns == m_columns)
        return;
    m_columns = columns;
    // Each grid goes with the index of its first card in `m_cards`.
    const QList<QPair<QGridLayout *, int>> grids{{m_productionGrid, 0}, {m_costGrid, 3}};
    for (const auto &[grid, first] : grids) {
        // The three cards leave the grid before one of them gets a new cell. `removeWidget` does
        // not delete a card, and does nothing for one that has not been placed yet, as in the
        // first layout.
        for (int i = 0; i < 3; ++i)
            grid->removeWidget(m_cards.at(first + i));
        // The index gives row and column: with 2 columns the cards go to (0,0), (0,1) and (1,0),
        // with 1 column to rows 0, 1 and 2.
        for (int i = 0; i < 3; ++i)
            grid->addWidget(m_cards.at(first + i), i / columns, i % columns);
        // Covers three columns whatever the count: going from 3 to 2, column 2 must get stretch 0,
        // or the empty column would keep its share of the width.
        for (int c = 0; c < 3; ++c)
            grid->setColumnStretch(c, c < columns ? 1 : 0);
    }
}

void OverviewTab::stepMonth(int months)
{
    const QDate target = m_month.addMonths(months);
    // Forward steps stop at the current month: in May, April can step to May, but from May the
    // call does nothing. Steps back have no limit here.
    if (months > 0 && !(m_month < firstOfThisMonth()))
        return;
    m_month = QDate(target.year(), target.month(), 1);
    refreshMonthMetrics();
}

void OverviewTab::selectMonth(const QDate &date)
{
    // An invalid date leaves the month shown as it is.
    if (!date.isValid())
        return;
    // The day is dropped, so 17 March selects 1 March. The comparisons with `firstOfThisMonth`
    // here, in `stepMonth` and in the refresh rely on that.
    const QDate first(date.year(), date.month(), 1);
    // The dashboard has no future: a later month reads as this one.
    m_month = first < firstOfThisMonth() ? first : firstOfThisMonth();
    refreshMonthMetrics();
}

void OverviewTab::chooseMonth()
{
    // Lives on the stack: `exec` blocks until the user is done, and the field is read before the
    // dialog and its children are destroyed.
    QDialog dialog(this);
    dialog.setWindowTitle(tr("Select month"));
    auto *box = new QVBoxLayout(&dialog);
    auto *edit = new DateField(m_month.isValid() ? m_month : firstOfThisMonth(), &dialog);
    edit->setDisplayFormat(QStringLiteral("MMMM yyyy"));
    edit->setCalendarPopup(true);
    // With today as the bound, the current month can be picked and later ones cannot.
    // `selectMonth` limits the date again for its other callers.
    edit->setMaximumDate(QDate::currentDate());
    // Alone in its box, with no label beside it: a reader said only "spin button".
    edit->setAccessibleName(tr("Month"));
    box->addWidget(edit);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, &dialog);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    box->addWidget(buttons);
    // Cancelling or closing the window does not return `Accepted`, so the month stays.
    if (dialog.exec() == QDialog::Accepted)
        selectMonth(edit->date());
}

// Builds a new panel at each call, so `tr` gives its texts in the language of that moment. The tab
// is its parent and the info button its anchor.
void OverviewTab::showAboutPanel()
{
    auto *panel = new InfoPanel(this);
    panel->setTitle(tr("Overview Dashboard"));
    panel->setIntro({tr("High-level production performance summary"), tr("Displays monthly metrics and inventory health")});
    panel->addSection(tr("This Month"), tr("• Total batches produced\n• Total kilograms manufactured\n• Average yield "
                                           "(finished vs wet dough)\n• Average production cost per kg\n• Total "
                                           "production cost"));
    panel->addSection(tr("Top Recipe"), tr("Shows the recipe with the highest total production volume this month."));
    panel->addSection(tr("Inventory Alerts"), tr("Indicates how many ingredients are below minimum stock levels."));
    panel->showNear(m_infoButton);
}

// The icons are tinted when they are made, so a new colour means making them again. Path and size
// of the calendar must match those in `buildUi`.
void OverviewTab::updateIconColors(const QColor &colour)
{
    setInfoIcon(m_infoButton, colour);
    m_select->setIcon(tintedIcon(QStringLiteral(":/icons/calendar.svg"), colour, QSize(16, 16)));
}

QString OverviewTab::bannerText() const
{
    return m_banner->text();
}

void OverviewTab::refreshMonthMetrics()
{
    // The same test as in `stepMonth`, so the arrow is off when a step forward would be refused.
    m_next->setEnabled(m_month < firstOfThisMonth());
    const OverviewMonthView month = m_workbench->overviewMonth(m_month);
    m_monthLabel->setText(month.monthTitle);
    m_banner->setText(month.banner);
    // Needed for the call from the constructor, which comes before a resize event; later calls
    // return early while the column count holds.
    relayoutKpiGrids();

    // `takeAt` hands the item to the caller, and deleting an item does not delete its widget, so
    // both are deleted here. The row takes its two labels with it. An empty layout gives null and
    // ends the loop.
    while (QLayoutItem *item = m_actionRows->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const RecommendedAction &action : month.actions) {
        auto *row = new QWidget(m_recommendations);
        auto *rowLayout = new QVBoxLayout(row);
        rowLayout->setContentsMargins(0, 0, 0, 0);
        rowLayout->setSpacing(2);
        auto *title = new WrappedLabel(QStringLiteral("• %1").arg(action.title), row);
        QFont bold = title->font();
        bold.setWeight(QFont::Bold);
        title->setFont(bold);
        title->setWordWrap(true);
        auto *text = new WrappedLabel(action.text, row);
        text->setWordWrap(true);
        QFont small = text->font();
        // One point smaller than the normal text, but not below 8: 10 becomes 9 and 8.5 becomes 8.
        // A font sized in pixels reports -1 and gets 8 too.
        small.setPointSizeF(std::max(8.0, small.pointSizeF() - 1.0));
        text->setFont(small);
        rowLayout->addWidget(title);
        rowLayout->addWidget(text);
        m_actionRows->addWidget(row);
    }

    const OverviewCards &cards = month.cards;
    // Index i fills the card titled at index i in `retranslateUi`; a value inserted in one list
    // alone would shift the later ones under the wrong titles.
    const QStringList values{cards.batches,   cards.producedKg, cards.avgYield,  cards.avgCostPerKg,
                             cards.totalCost, cards.costTrend,  cards.topRecipe, cards.inventory};
    for (int i = 0; i < m_cardValues.size(); ++i)
        m_cardValues.at(i)->setText(values.value(i));
}
