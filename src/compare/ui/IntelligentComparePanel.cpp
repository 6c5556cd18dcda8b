/*
 * Builds the comparison panel's widgets and fills them from a stored report. Setting or clearing a
 * report replaces the stored state first and then pushes it into the labels and the table. The
 * table is rebuilt from that stored report, so a new filter, sort order or language needs no new
 * comparison. Profile choices and the export request leave as signals, and the panel changes its
 * report only when the owner hands one in or clears it. All widgets must exist before the first
 * texts are set, because the refresh steps write to them directly.
 */
#include "compare/ui/IntelligentComparePanel.h"

#include "reference/ReferenceProfileTexts.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>

namespace {

QLabel *plainLabel(QWidget *parent, const char *objectName)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    // Long names and notices grow downwards instead of forcing the panel wider.
    label->setWordWrap(true);
    // Recipe names and profile ids come from imports: never read as markup.
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

IntelligentComparePanel::IntelligentComparePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("intelligentComparePanel"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);

    m_title = new QLabel(this);
    m_title->setProperty("role", QStringLiteral("section-subtitle"));
    m_header = plainLabel(this, "intelligentCompareHeader");
    m_status = plainLabel(this, "intelligentCompareStatus");
    m_coverage = plainLabel(this, "intelligentCompareCoverage");
    m_notices = plainLabel(this, "intelligentCompareNotices");
    m_notices->setStyleSheet(QStringLiteral("font-size:11px;"));

    m_banner = new QWidget(this);
    m_banner->setObjectName(QStringLiteral("intelligentCompareMismatchBanner"));
    auto *bannerLayout = new QVBoxLayout(m_banner);
    bannerLayout->setContentsMargins(0, 0, 0, 0);
    m_bannerText = plainLabel(m_banner, "intelligentCompareMismatchText");
    // Stacked, so the panel fits a narrow differences column.
    auto *bannerButtons = new QVBoxLayout;
    m_useA = new QPushButton(m_banner);
    m_useB = new QPushButton(m_banner);
    m_withoutProfile = new QPushButton(m_banner);
    for (QPushButton *button : {m_useA, m_useB, m_withoutProfile}) {
        button->setProperty("role", QStringLiteral("secondary"));
        bannerButtons->addWidget(button, 0, Qt::AlignLeft);
    }
    bannerLayout->addWidget(m_bannerText);
    bannerLayout->addLayout(bannerButtons);
    // Hidden explicitly, because a child that was never hidden appears together with its parent.
    m_banner->hide();

    // This layout and the two created further down start without a parent; the addLayout calls
    // below hand them to the main layout, which then owns them.
    auto *controls = new QHBoxLayout;
    m_pickerLabel = new QLabel(this);
    m_picker = new QComboBox(this);
    m_picker->setObjectName(QStringLiteral("intelligentCompareProfilePicker"));
    m_filterLabel = new QLabel(this);
    m_filter = new QComboBox(this);
    m_filter->setObjectName(QStringLiteral("intelligentCompareFilter"));
    m_sortLabel = new QLabel(this);
    m_sort = new QComboBox(this);
    m_sort->setObjectName(QStringLiteral("intelligentCompareSort"));
    controls->addWidget(m_pickerLabel);
    controls->addWidget(m_picker, 1);
    auto *orderRow = new QGridLayout;
    orderRow->addWidget(m_filterLabel, 0, 0);
    orderRow->addWidget(m_filter, 0, 1);
    orderRow->addWidget(m_sortLabel, 1, 0);
    orderRow->addWidget(m_sort, 1, 1);
    orderRow->setColumnStretch(1, 1);

    // The five columns have to agree with the header labels in retranslateUi and the cells built
    // in refreshRows.
    m_rows = new QTableWidget(0, 5, this);
    m_rows->setObjectName(QStringLiteral("intelligentCompareRows"));
    m_rows->verticalHeader()->hide();
    m_rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_rows->setWordWrap(false);
    m_rows->setMinimumHeight(180);
    // The property name takes the spare width, while the other columns stay as wide as their
    // contents.
    m_rows->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 5; ++column)
        m_rows->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
    m_emptyRows = plainLabel(this, "intelligentCompareEmptyRows");
    m_tradeoffs = plainLabel(this, "intelligentCompareTradeoffs");

    auto *actions = new QVBoxLayout;
    m_exportJson = new QPushButton(this);
    m_copySummary = new QPushButton(this);
    for (QPushButton *button : {m_exportJson, m_copySummary}) {
        button->setProperty("role", QStringLiteral("secondary"));
        actions->addWidget(button, 0, Qt::AlignLeft);
    }

    layout->addWidget(m_title);
    layout->addWidget(m_header);
    layout->addWidget(m_status);
    layout->addWidget(m_coverage);
    layout->addWidget(m_notices);
    layout->addWidget(m_banner);
    layout->addLayout(controls);
    layout->addLayout(orderRow);
    layout->addWidget(m_rows);
    layout->addWidget(m_emptyRows);
    layout->addWidget(m_tradeoffs);
    layout->addLayout(actions);

    // retranslateUi fills the filter and sort boxes, whose indexes refreshRows turns into modes,
    // so it has to run before clearComparison. The connections follow both, so set-up triggers no
    // slot.
    retranslateUi();
    clearComparison();

    connect(m_useA, &QPushButton::clicked, this, [this] {
        // The user chose a side: the mismatch is settled until the next comparison is cleared.
        m_banner->hide();
        // Emitted after the hide: a directly connected receiver may call setReport at once, and a
        // later hide would undo what that call decided about the banner.
        emit useRecipeAProfileRequested();
    });
    connect(m_useB, &QPushButton::clicked, this, [this] {
        m_banner->hide();
        emit useRecipeBProfileRequested();
    });
    connect(m_withoutProfile, &QPushButton::clicked, this, [this] {
        m_banner->hide();
        emit compareWithoutProfileRequested();
    });
    // activated fires for a user's choice and not for setCurrentIndex, so refreshPicker can select
    // the current profile without sending it back as a request. The "(none)" entry sends an empty
    // id.
    connect(m_picker, &QComboBox::activated, this,
            [this](int index) { emit sharedProfileSelectionChanged(m_picker->itemData(index).toString()); });
    // currentIndexChanged also fires for changes made in code, which is why retranslateUi blocks
    // signals while it refills these two boxes.
    connect(m_filter, &QComboBox::currentIndexChanged, this, &IntelligentComparePanel::refreshRows);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &IntelligentComparePanel::refreshRows);
    // Passed on signal to signal; the panel itself writes no file.
    connect(m_exportJson, &QPushButton::clicked, this, &IntelligentComparePanel::exportJsonRequested);
    connect(m_copySummary, &QPushButton::clicked, this, &IntelligentComparePanel::copySummary);
}

void IntelligentComparePanel::retranslateUi()
{
    m_title->setText(tr("Intelligent Compare"));
    m_bannerText->setText(tr("Recipe A and Recipe B use different reference profiles. Choose one shared profile to "
                             "compare target closeness, or continue with direct comparison only."));
    m_useA->setText(tr("Use Recipe A profile"));
    m_useB->setText(tr("Use Recipe B profile"));
    m_withoutProfile->setText(tr("Compare without profile"));
    m_pickerLabel->setText(tr("Shared profile:"));
    m_filterLabel->setText(tr("Show:"));
    m_sortLabel->setText(tr("Sort:"));
    m_exportJson->setText(tr("Export Intelligent Compare JSON"));
    m_copySummary->setText(tr("Copy comparison summary"));
    m_rows->setHorizontalHeaderLabels({tr("Property"), tr("A"), tr("B"), tr("Δ"), tr("Result")});
    m_emptyRows->setText(tr("No properties match the current filter."));
    {
        // Without the blocker, clear and addItems would each rebuild the table, the first time
        // with an index of -1. The inner scope ends the blocking as soon as the box is refilled.
        const QSignalBlocker block(m_filter);
        // An empty box reports -1, so the first call selects entry 0; later calls keep the user's
        // choice across a language change.
        const int current = std::max(0, m_filter->currentIndex());
        m_filter->clear();
        // The position is the meaning: refreshRows casts the index to
        // IntelligentCompareSectionFilter, so choosing "Trade-offs" passes 3. Reordering or
        // inserting entries has to go together with the enum.
        m_filter->addItems({tr("All properties"), tr("Meaningful differences"), tr("Outside target"),
                            tr("Trade-offs"), tr("Limiting factors"), tr("Missing data")});
        m_filter->setCurrentIndex(current);
    }
    {
        const QSignalBlocker block(m_sort);
        const int current = std::max(0, m_sort->currentIndex());
        m_sort->clear();
        // The same holds here for IntelligentCompareSortMode: "Difference magnitude" passes 2.
        m_sort->addItems({tr("Recommended"), tr("Profile importance"), tr("Difference magnitude"), tr("Property name"),
                          tr("Recipe A value"), tr("Recipe B value"), tr("Target closeness"), tr("Confidence")});
        m_sort->setCurrentIndex(current);
    }
    if (!m_hasReport)
        m_status->setText(tr("Select two recipes to run Intelligent Compare."));
    // Both are refilled because the "(none)" entry, the property labels and the result sentences
    // are texts that can change with the language.
    refreshPicker();
    refreshRows();
}

void IntelligentComparePanel::changeEvent(QEvent *event)
{
    // Qt sends LanguageChange when a translator is installed or removed, so the panel follows a
    // switch at run time.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void IntelligentComparePanel::clearComparison()
{
    m_report = IntelligentCompareReport();
    m_source.reset();
    m_hasReport = false;
    m_header->clear();
    m_status->setText(tr("Select two recipes to run Intelligent Compare."));
    // Needed because setReport hides this label.
    m_status->show();
    m_coverage->clear();
    m_coverage->hide();
    m_notices->clear();
    m_notices->hide();
    m_banner->hide();
    m_tradeoffs->clear();
    m_tradeoffs->hide();
    m_exportJson->setEnabled(false);
    m_copySummary->setEnabled(false);
    // Runs after m_hasReport became false, and so hides both the table and the note about no
    // matching properties.
    refreshRows();
}

void IntelligentComparePanel::setIngredientNames(const QSharedPointer<const QHash<QString, QString>> &names)
{
    m_ingredientNames = names;
}

QString IntelligentComparePanel::headerText() const
{
    if (!m_hasReport)
        return {};
    const QString profile = m_report.referenceProfileId ? tr("Shared profile: %1").arg(*m_report.referenceProfileId)
                                                        : tr("No shared profile");
    // The three-argument arg fills all places in one pass, so a recipe name that contains "%2"
    // stays as it is. Chained calls would substitute into the name.
    return tr("%1 vs %2 — %3").arg(m_report.recipeAName, m_report.recipeBName, profile);
}

void IntelligentComparePanel::setReport(const IntelligentCompareReport &report,
                                        const IntelligentCompareProfileSource &source,
                                        const ReferenceProfileSet &profiles)
{
    // Judged from the outgoing report, so it has to run before the members below are overwritten.
    // isHidden reads the banner's own flag; isVisible would also be false whenever the panel
    // around it is not on screen.
    const bool mismatchSettled = m_hasReport && m_banner->isHidden() && m_source
                                 && m_source->mode != IntelligentCompareProfileSourceMode::MismatchUnresolved;
    // The members are set before anything is shown, because headerText, refreshPicker and
    // refreshRows read them and not the parameters.
    m_report = report;
    m_source = source;
    m_profiles = profiles;
    m_hasReport = true;
    m_header->setText(headerText());
    m_status->hide();
    const IntelligentCompareCoverageText coverage = IntelligentCompare::coverageText(report);
    // A missing coverage value shows as 0%. A fraction of 0.874 becomes 87.4 and rounds to 87%.
    const double fraction = report.conclusionEvidence.coverage01.value_or(0.0);
    m_coverage->setText(tr("Coverage %1% · %2")
                            .arg(std::llround(fraction * 100.0))
                            .arg(coverageStateToString(report.conclusionEvidence.state)));
    m_coverage->setToolTip(coverage.summary + QLatin1Char('\n') + coverage.details.join(QLatin1Char('\n')));
    m_coverage->show();
    const QStringList notices = IntelligentCompare::notices(report, source);
    m_notices->setText(notices.join(QLatin1Char('\n')));
    m_notices->setVisible(!notices.isEmpty());
    // On the first report after clearComparison nothing counts as settled, since m_hasReport was
    // false, so an unresolved mismatch shows the banner.
    m_banner->setVisible(source.mode == IntelligentCompareProfileSourceMode::MismatchUnresolved && !mismatchSettled);
    QStringList tradeoffLines;
    for (const IntelligentCompareTradeoff &t : report.tradeoffs) {
        tradeoffLines << tr("%1 favours %2, %3 favours %4")
                             .arg(referencePropertyLabel(t.propertyAId),
                                  t.preferredForPropertyA == IntelligentComparePreference::RecipeA ? tr("Recipe A")
                                                                                                    : tr("Recipe B"),
                                  referencePropertyLabel(t.propertyBId),
                                  t.preferredForPropertyB == IntelligentComparePreference::RecipeA ? tr("Recipe A")
                                                                                                    : tr("Recipe B"));
    }
    m_tradeoffs->setText(tradeoffLines.isEmpty() ? QString()
                                                 : tr("Trade-offs:") + QLatin1Char('\n') + tradeoffLines.join(QLatin1Char('\n')));
    m_tradeoffs->setVisible(!tradeoffLines.isEmpty());
    // A report without a fingerprint can be copied as a summary but not exported.
    m_exportJson->setEnabled(!report.reportFingerprint.isEmpty());
    m_copySummary->setEnabled(true);
    refreshPicker();
    refreshRows();
}

void IntelligentComparePanel::refreshPicker()
{
    const QSignalBlocker block(m_picker);
    m_picker->clear();
    m_picker->addItem(tr("(none)"), QString());
    // The entry shows the id when a profile has no display name; its data is the id in both cases,
    // and that is what the selection signal carries.
    for (const ReferenceProfile &profile : m_profiles.profiles)
        m_picker->addItem(profile.displayName.isEmpty() ? profile.profileId : profile.displayName, profile.profileId);
    // Without a shared profile the search text is empty and matches "(none)" at index 0. An id
    // that is not among m_profiles gives -1 and falls back to the same entry.
    const QString shared = m_report.referenceProfileId.value_or(QString());
    const int index = m_picker->findData(shared);
    m_picker->setCurrentIndex(index < 0 ? 0 : index);
    m_picker->setEnabled(m_hasReport);
}

void IntelligentComparePanel::refreshRows()
{
    // The filter and sort boxes are created before the table, so this one check covers them too.
    if (!m_rows)
        return;
    const IntelligentComparePresentation model = IntelligentCompare::presentation(
        m_report, IntelligentCompareSortMode(m_sort->currentIndex()), IntelligentCompareSectionFilter(m_filter->currentIndex()));
    m_rows->setRowCount(0);
    for (const IntelligentComparePresentationRow &row : model.rows) {
        const int r = m_rows->rowCount();
        m_rows->insertRow(r);
        // The classification is looked up in the report by property id. It stays at
        // InsufficientData when no property matches, and the last match wins when an id repeats.
        IntelligentCompareClassification classification = IntelligentCompareClassification::InsufficientData;
        for (const IntelligentComparePropertyComparison &p : m_report.properties) {
            if (p.propertyId == row.propertyId)
                classification = p.classification;
        }
        const QStringList cells{referencePropertyLabel(row.propertyId), row.valueAText, row.valueBText,
                                row.differenceText, IntelligentCompare::classificationSentence(classification)};
        for (int column = 0; column < cells.size(); ++column) {
            auto *item = new QTableWidgetItem(cells.at(column));
            // Columns 1 to 3 hold the two values and their difference, aligned right so that
            // figures line up.
            if (column >= 1 && column <= 3)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            item->setToolTip(row.summaryText);
            // The table takes ownership of the item, and setRowCount(0) deletes it on the next
            // refresh.
            m_rows->setItem(r, column, item);
        }
    }
    // There are three states: without a report both widgets are hidden, with rows the table shows,
    // and with a report whose rows are all filtered out the note takes its place.
    const bool empty = m_hasReport && model.rows.isEmpty();
    m_rows->setVisible(m_hasReport && !empty);
    m_emptyRows->setVisible(empty);
}

void IntelligentComparePanel::copySummary()
{
    if (!m_hasReport)
        return;
    // The text is made from the whole report, so the filter and sort order on screen do not affect
    // it.
    QApplication::clipboard()->setText(IntelligentCompare::reportText(m_report));
    // Sent once the clipboard is already set, so receivers need not copy anything themselves.
    emit copySummaryRequested();
}
