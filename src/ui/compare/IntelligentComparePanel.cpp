/*
 * Shows one comparison report of two recipes and turns the user's choices about it into signals.
 * setReport stores the report with its profile source, refreshes header, coverage, warnings,
 * banner and picker from it, then has rebuildRows filter, sort and lay out the property rows and
 * trade-off cards. A change of filter or sort runs rebuildRows again on the stored report. Profile
 * choices do not alter that report: they set m_userChoseProfile and go out as signals, and a new
 * result comes in through setReport. Headings, rows and cards are pooled, so a rebuild hides them
 * all and refills the ones it needs.
 */
#include "ui/compare/IntelligentComparePanel.h"

#include "ui/common/PaneScrollArea.h"
#include "ui/common/combos/ContentsLengthComboBox.h"
#include "compare/CompareLog.h"
#include "core/Vocabulary.h"
#include "ui/compare/CompareReferenceProfilePicker.h"
#include "ui/compare/IntelligentCompareCoverageSummary.h"
#include "ui/compare/IntelligentCompareEvidenceDialog.h"
#include "ui/compare/IntelligentComparePropertyRowWidget.h"
#include "ui/compare/IntelligentCompareText.h"
#include "ui/compare/IntelligentCompareTradeoffCard.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileSet.h"
#include "ui/common/HiddenWhileRebuilt.h"
#include "ui/common/WrappedLabel.h"
#include "ui/reference/ReferenceProfilePickerDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

namespace {

// Gives the panel's labels one setup. accessibleName is a literal marked with QT_TR_NOOP and
// translated here; null leaves a screen reader with the label's own text.
QLabel *wrapped(QWidget *parent, const char *accessibleName = nullptr)
{
    auto *label = new WrappedLabel(parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Recipe names and profile ids come from imports: never read as markup.
    label->setTextFormat(Qt::PlainText);
    if (accessibleName)
        label->setAccessibleName(IntelligentComparePanel::tr(accessibleName));
    return label;
}

// On only for a value that parses to 1. Base 0 also takes the C prefixes, so "1", " 1 " and "0x1"
// turn it on, while "2", "true" and an empty value do not.
bool diagnosticsOn()
{
    bool ok = false;
    return diagnosticSwitchValue("QVN_INTELLIGENT_COMPARE_DIAG").trimmed().toInt(&ok, 0) == 1 && ok;
}

/**
 * Moves the widgets, each with the children that follow it in the focus chain, to the end of
 * their window's chain in the order given: where rows made anew would stand, so the keyboard
 * goes through kept rows and rows made since in the order they are shown.
 */
void followInKeyboardOrder(const QList<QWidget *> &widgets)
{
    // first() must not be called on an empty list, which is what a filter that leaves no row and
    // no card produces.
    if (widgets.isEmpty())
        return;
    // The focus chain is a ring that starts at the window, so the widget before the window is the
    // last one in it. Each block is linked behind that end. Example: two rows and a card exist and
    // a third row is made; the chain runs row 1, row 2, card, row 3, and moving them in the order
    // shown gives row 1, row 2, row 3, card.
    QWidget *previous = widgets.first()->window()->previousInFocusChain();
    for (QWidget *widget : widgets) {
        // The block is collected in full before anything moves, because setTabOrder rewrites the
        // links this walk follows. The walk ends at the first widget that is no descendant, or
        // back at the widget itself once the ring closes.
        QList<QWidget *> block{widget};
        for (QWidget *next = widget->nextInFocusChain(); next != widget && widget->isAncestorOf(next);
             next = next->nextInFocusChain())
            block << next;
        for (QWidget *w : std::as_const(block)) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            // The first widget to place may already be the last in the chain, and cannot be put
            // behind itself.
            if (previous != w)
                QWidget::setTabOrder(previous, w);
            previous = w;
        }
    }
}

} // namespace

// Builds the fixed widgets once; rows and cards are made later, on demand. The combos are filled
// before their signals are connected, since the first addItem moves the index from -1 to 0 and
// would start a rebuild in a half-built panel. The closing clearComparison supplies the texts of
// the empty state.
IntelligentComparePanel::IntelligentComparePanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("intelligentComparePanel"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);

    m_title = wrapped(this);
    m_title->setText(IntelligentCompareText::tr("Intelligent Compare"));
    // The panel takes focus to scroll by key: a screen reader names it by its title.
    setAccessibleName(m_title->text());
    m_title->setProperty("role", QStringLiteral("section-subtitle"));
    m_header = wrapped(this);
    m_header->setObjectName(QStringLiteral("intelligentCompareHeader"));
    m_coverage = new IntelligentCompareCoverageSummary(this);
    m_warnings = wrapped(this, QT_TR_NOOP("Comparison warnings"));
    m_warnings->hide();
    m_banner = wrapped(this, QT_TR_NOOP("Profile mismatch"));
    m_banner->setObjectName(QStringLiteral("intelligentCompareMismatchBanner"));
    m_banner->hide();
    // The four buttons sit in a widget of their own, so that one setVisible shows or hides them
    // along with the banner.
    m_bannerButtons = new QWidget(this);
    m_bannerButtons->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *grid = new QGridLayout(m_bannerButtons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    auto *without = new QPushButton(IntelligentCompareText::tr("Compare without shared profile"), m_bannerButtons);
    auto *useA = new QPushButton(IntelligentCompareText::tr("Use Recipe A profile"), m_bannerButtons);
    auto *useB = new QPushButton(IntelligentCompareText::tr("Use Recipe B profile"), m_bannerButtons);
    auto *another = new QPushButton(IntelligentCompareText::tr("Choose another profile"), m_bannerButtons);
    for (QPushButton *button : {without, useA, useB, another}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
    }
    grid->addWidget(without, 0, 0, 1, 2);
    grid->addWidget(useA, 1, 0);
    grid->addWidget(useB, 1, 1);
    grid->addWidget(another, 2, 0, 1, 2);
    m_bannerButtons->hide();
    m_picker = new CompareReferenceProfilePicker(this);

    auto *controls = new QWidget(this);
    controls->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto *controlsLayout = new QVBoxLayout(controls);
    controlsLayout->setContentsMargins(0, 0, 0, 0);
    controlsLayout->setSpacing(4);
    // Adds one labelled combo to the controls and hands it back through the pointer, so m_filter
    // and m_sort are set only after their call. The lambda captures the constructor's locals by
    // reference and must not outlive it.
    const auto comboRow = [&](const QString &text, QComboBox **combo, const QString &accessible) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(6);
        auto *label = new QLabel(text, controls);
        auto *box = new ContentsLengthComboBox(controls);
        box->setSizedByContentsLength(true);
        *combo = box;
        (*combo)->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        (*combo)->setMinimumWidth(0);
        (*combo)->setMinimumContentsLength(12);
        (*combo)->setAccessibleName(accessible);
        // The buddy ties the label to the combo, so that a mnemonic in the label's text would move
        // the focus there.
        label->setBuddy(*combo);
        row->addWidget(label);
        row->addWidget(*combo, 1);
        controlsLayout->addLayout(row);
    };
    comboRow(IntelligentCompareText::tr("Filter:"), &m_filter, IntelligentCompareText::tr("Property filter"));
    comboRow(IntelligentCompareText::tr("Sort:"), &m_sort, IntelligentCompareText::tr("Property sort"));
    m_filter->setObjectName(QStringLiteral("intelligentCompareFilter"));
    m_sort->setObjectName(QStringLiteral("intelligentCompareSort"));
    // The order of these texts is part of the code: each item carries its position as data, and
    // rebuildRows casts that number to IntelligentCompareSectionFilter. "Trade-offs" at position 3
    // is read back as filter 3, so a text added or moved here needs the same change in the enum.
    const QStringList filters{IntelligentCompareText::tr("All properties"),   IntelligentCompareText::tr("Meaningful differences"), IntelligentCompareText::tr("Outside target"),
                              IntelligentCompareText::tr("Trade-offs"),       IntelligentCompareText::tr("Limiting factors"),       IntelligentCompareText::tr("Missing data")};
    for (int i = 0; i < filters.size(); ++i)
        m_filter->addItem(filters.at(i), i);
    // The same rule holds here with IntelligentCompareSortMode: the position of a text is the enum
    // value that rebuildRows and diagnosticLine read back.
    const QStringList sorts{IntelligentCompareText::tr("Recommended"),    IntelligentCompareText::tr("Profile importance"), IntelligentCompareText::tr("Difference magnitude"),
                            IntelligentCompareText::tr("Property name"),  IntelligentCompareText::tr("Recipe A value"),     IntelligentCompareText::tr("Recipe B value"),
                            IntelligentCompareText::tr("Target closeness"), IntelligentCompareText::tr("Confidence")};
    for (int i = 0; i < sorts.size(); ++i)
        m_sort->addItem(sorts.at(i), i);
    auto *actions = new QHBoxLayout;
    actions->setContentsMargins(0, 0, 0, 0);
    actions->setSpacing(6);
    m_exportJson = new QPushButton(IntelligentCompareText::tr("Export JSON"), controls);
    m_exportJson->setAccessibleName(IntelligentCompareText::tr("Export Intelligent Compare JSON"));
    m_copySummary = new QPushButton(IntelligentCompareText::tr("Copy comparison summary"), controls);
    m_copySummary->setAccessibleName(IntelligentCompareText::tr("Copy comparison summary"));
    for (QPushButton *button : {m_exportJson, m_copySummary}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        actions->addWidget(button);
    }
    actions->addStretch(1);
    controlsLayout->addLayout(actions);

    m_emptyRows = wrapped(this);
    m_emptyRows->setObjectName(QStringLiteral("intelligentCompareEmptyRows"));
    m_emptyRows->hide();
    m_scroll = makePaneScrollArea(this);
    // Named after what it holds, not the tab: the tab's differences scroll beside it.
    m_scroll->setAccessibleName(IntelligentCompareText::tr("Compared properties"));
    // Without a horizontal bar, whatever is wider than the viewport could not be reached, hence
    // the minimum width of 0 on the content below: the rows have to adapt to the width they get.
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_scroll->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_scroll->setMinimumHeight(220);
    auto *content = new QWidget(m_scroll);
    content->setObjectName(QStringLiteral("intelligentCompareRows"));
    content->setMinimumWidth(0);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    m_rows = new QVBoxLayout(content);
    m_rows->setContentsMargins(0, 0, 0, 0);
    m_rows->setSpacing(6);
    // The stretch at the end takes up the spare height and keeps the rows at the top. clearRows
    // removes it with the other items, so each path that clears the rows adds it again.
    m_rows->addStretch(1);
    m_scroll->setWidget(content);
    // Made before any row, because keptRow passes the address of this list to each row it creates.
    m_evidenceGauges = IntelligentComparePropertyRowWidget::makeEvidenceGauges(content);

    for (QWidget *w : {static_cast<QWidget *>(m_title), static_cast<QWidget *>(m_header),
                       static_cast<QWidget *>(m_coverage), static_cast<QWidget *>(m_warnings),
                       static_cast<QWidget *>(m_banner), m_bannerButtons, static_cast<QWidget *>(m_picker), controls,
                       static_cast<QWidget *>(m_emptyRows)})
        layout->addWidget(w);
    // Only the scroll area has a stretch factor, so extra height goes to the rows and not to the
    // labels above them.
    layout->addWidget(m_scroll, 1);

    connect(m_filter, &QComboBox::currentIndexChanged, this, &IntelligentComparePanel::rebuildRows);
    connect(m_sort, &QComboBox::currentIndexChanged, this, &IntelligentComparePanel::rebuildRows);
    // Makes a slot that notes the user's choice and then emits the given signal. The flag has to
    // come first: a receiver may answer at once with setReport, whose banner update reads it and
    // would otherwise bring the mismatch question back up.
    const auto chose = [this](auto signal) {
        return [this, signal] {
            m_userChoseProfile = true;
            emit(this->*signal)();
        };
    };
    connect(without, &QPushButton::clicked, this, chose(&IntelligentComparePanel::compareWithoutProfileRequested));
    connect(useA, &QPushButton::clicked, this, chose(&IntelligentComparePanel::useRecipeAProfileRequested));
    connect(useB, &QPushButton::clicked, this, chose(&IntelligentComparePanel::useRecipeBProfileRequested));
    connect(m_picker, &CompareReferenceProfilePicker::compareWithoutProfileRequested, this,
            chose(&IntelligentComparePanel::compareWithoutProfileRequested));
    connect(m_picker, &CompareReferenceProfilePicker::useRecipeAProfileRequested, this,
            chose(&IntelligentComparePanel::useRecipeAProfileRequested));
    connect(m_picker, &CompareReferenceProfilePicker::useRecipeBProfileRequested, this,
            chose(&IntelligentComparePanel::useRecipeBProfileRequested));
    // This signal carries a profile id, which the slots made by chose cannot pass on, so it gets
    // its own lambda with the same order of flag and emit.
    connect(m_picker, &CompareReferenceProfilePicker::sharedProfileChanged, this, [this](const QString &id) {
        m_userChoseProfile = true;
        emit sharedProfileSelectionChanged(id);
    });
    connect(another, &QPushButton::clicked, this, &IntelligentComparePanel::chooseAnotherProfile);
    connect(m_picker, &CompareReferenceProfilePicker::chooseAnotherProfileRequested, this,
            &IntelligentComparePanel::chooseAnotherProfile);
    connect(m_exportJson, &QPushButton::clicked, this, &IntelligentComparePanel::exportJsonRequested);
    connect(m_copySummary, &QPushButton::clicked, this, &IntelligentComparePanel::copySummary);
    clearComparison();
}

QString IntelligentComparePanel::headerText() const
{
    const QString profile = m_report.referenceProfileId ? IntelligentCompareText::tr("Shared profile: %1").arg(*m_report.referenceProfileId)
                                                        : IntelligentCompareText::tr("No shared profile");
    // One arg call with three strings replaces all places in a single pass. With chained calls, a
    // recipe name that contains "%2" would itself be filled in.
    return IntelligentCompareText::tr("%1 vs %2 — %3").arg(m_report.recipeAName, m_report.recipeBName, profile);
}

// Dropping m_hasReport makes later combo changes stop early in rebuildRows and turns copySummary
// into a no-op. m_source and m_profiles are left as they were.
void IntelligentComparePanel::clearComparison()
{
    m_hasReport = false;
    m_report = IntelligentCompareReport();
    // The answer to a mismatch holds for one run of reports: setReport never resets it, so the
    // banner stays down until the panel is cleared.
    m_userChoseProfile = false;
    m_header->setText(IntelligentCompareText::tr("Select two recipes to run Intelligent Compare."));
    m_coverage->clear();
    m_warnings->clear();
    m_warnings->hide();
    m_banner->hide();
    m_bannerButtons->hide();
    m_emptyRows->hide();
    clearRows();
    m_rows->addStretch(1);
}

// Only stores the map. openEvidence hands it to the next dialog it opens, so nothing on the panel
// needs redrawing.
void IntelligentComparePanel::setIngredientNames(const QSharedPointer<const QHash<QString, QString>> &names)
{
    m_ingredientNames = names;
}

void IntelligentComparePanel::setReport(const IntelligentCompareReport &report,
                                        const IntelligentCompareProfileSource &source,
                                        const ReferenceProfileSet *profiles)
{
    // The coverage evidence and the warnings show, and the rows are made: hidden meanwhile, the
    // column around the panel is laid out once, with all of them, instead of once for each
    // label that shows and again for the rows. A panel that is a window of its own stays up.
    const HiddenWhileRebuilt quiet(isWindow() ? nullptr : this);
    // The copy comes first because the header, the banner and the rows are all built from
    // m_report, not from the parameter.
    m_report = report;
    // Every sentence of the panel names the two recipes as the lists show them.
    m_report.recipeAName = builtInShowcaseText(report.recipeAName);
    m_report.recipeBName = builtInShowcaseText(report.recipeBName);
    m_source = source;
    // A plain pointer that chooseAnotherProfile uses long after this call, and that
    // clearComparison does not reset. The caller has to keep the set alive until another setReport
    // replaces it.
    m_profiles = profiles;
    m_hasReport = true;
    m_header->setText(headerText());
    m_coverage->setCoverage(report);
    m_coverage->setConclusionEvidence(report.conclusionEvidence, report.unevaluatedPropertyIds);
    const QStringList warnings = IntelligentCompare::notices(report, source);
    m_warnings->setText(warnings.join(QLatin1Char('\n')));
    // The label shows one warning per line, while the description joins them with spaces to be
    // read as running text.
    m_warnings->setAccessibleDescription(warnings.join(QLatin1Char(' ')));
    m_warnings->setVisible(!warnings.isEmpty());
    updateProfileMismatchBanner();
    m_picker->setProfileSet(profiles);
    m_picker->setRecipeProfileIds(source.recipeAProfileId, source.recipeBProfileId);
    m_picker->setCurrentProfile(report.referenceProfileId);
    rebuildRows();
    logRowDiagnostics();
}

void IntelligentComparePanel::updateProfileMismatchBanner()
{
    // Shown while the two selections are unresolved, or differ with no shared profile in the
    // report, and only until the user has chosen. Example: A uses "x" and B uses "y". With no
    // referenceProfileId the banner appears; with a shared "x" and a mode other than
    // MismatchUnresolved it stays hidden.
    const bool show = !m_userChoseProfile
                      && (m_source.mode == IntelligentCompareProfileSourceMode::MismatchUnresolved
                          || (m_source.selectionsDiffer && !m_report.referenceProfileId));
    m_banner->setVisible(show);
    m_bannerButtons->setVisible(show);
    if (!show)
        return;
    // Stands in for an empty id, so that a recipe without a profile reads as "(none) vs y" and not
    // as a gap in the sentence.
    const QString none = IntelligentCompareText::tr("(none)");
    const QString text =
        IntelligentCompareText::tr("Recipe A and Recipe B currently use different reference profiles (%1 vs %2). Choose one shared profile to "
           "compare target closeness, or continue with direct comparison only.")
            .arg(m_source.recipeAProfileId.isEmpty() ? none : m_source.recipeAProfileId,
                 m_source.recipeBProfileId.isEmpty() ? none : m_source.recipeBProfileId);
    m_banner->setText(text);
    m_banner->setAccessibleDescription(text);
}

// Empties the layout but keeps the widgets for reuse. It also removes the final stretch, which the
// caller must add again after its rows.
void IntelligentComparePanel::clearRows()
{
    // takeAt passes ownership of the item, so it is deleted here. Deleting a layout item leaves
    // its widget alone: that still belongs to the scroll area's content. An empty layout returns
    // null and ends the loop.
    while (QLayoutItem *item = m_rows->takeAt(0))
        delete item;
    // Out of the layout, a widget that stayed visible would remain painted at its last position.
    for (QWidget *widget : std::as_const(m_headings))
        widget->hide();
    for (QWidget *widget : std::as_const(m_propertyRows))
        widget->hide();
    for (QWidget *widget : std::as_const(m_tradeoffCards))
        widget->hide();
}

// Returns the pooled heading at index and makes it if index is exactly one past the end. Callers
// must count up from 0 without gaps, or at() would run past the list. The first rebuild creates
// label 0; the next one finds it and only replaces its text.
QLabel *IntelligentComparePanel::headingLabel(int index, const QString &text)
{
    if (index == m_headings.size()) {
        QLabel *heading = wrapped(m_scroll->widget());
        heading->setProperty("role", QStringLiteral("section-subtitle"));
        m_headings << heading;
    }
    QLabel *heading = m_headings.at(index);
    heading->setText(text);
    return heading;
}

IntelligentComparePropertyRowWidget *IntelligentComparePanel::keptRow(int index)
{
    if (index == m_propertyRows.size()) {
        auto *row = new IntelligentComparePropertyRowWidget(m_scroll->widget(), &m_evidenceGauges);
        // Connected once, when the row is made. A connection made at each refill would open the
        // dialog several times for one click.
        connect(row, &IntelligentComparePropertyRowWidget::evidenceRequested, this,
                &IntelligentComparePanel::openEvidence);
        m_propertyRows << row;
    }
    return m_propertyRows.at(index);
}

IntelligentCompareTradeoffCard *IntelligentComparePanel::keptCard(int index)
{
    if (index == m_tradeoffCards.size()) {
        auto *card = new IntelligentCompareTradeoffCard(m_scroll->widget());
        // A card reports only a property id, so the tab is fixed here; "why" leads to the
        // Comparison tab.
        connect(card, &IntelligentCompareTradeoffCard::evidenceRequested, this,
                [this](const QString &id) { openEvidence(id, QStringLiteral("why")); });
        m_tradeoffCards << card;
    }
    return m_tradeoffCards.at(index);
}

// Works in three steps: choose and order the properties, fill pooled widgets into the list shown,
// then put that list into the layout and the focus chain. Filling before placing lets layout order
// and keyboard order come from the same list.
void IntelligentComparePanel::rebuildRows()
{
    clearRows();
    if (!m_hasReport) {
        // Even an empty panel gets its stretch back, since clearRows has just taken it out.
        m_rows->addStretch(1);
        return;
    }
    const auto sortMode = IntelligentCompareSortMode(m_sort->currentData().toInt());
    const auto filterMode = IntelligentCompareSectionFilter(m_filter->currentData().toInt());
    // Holds copies, so sorting them leaves the order in m_report unchanged and each new sort
    // starts from the report's own order.
    QList<IntelligentComparePropertyComparison> kept;
    for (const IntelligentComparePropertyComparison &p : std::as_const(m_report.properties)) {
        if (IntelligentCompare::passesFilter(m_report, p, filterMode))
            kept << p;
    }
    IntelligentCompare::sortPropertyComparisons(kept, sortMode);
    // The gauges' texts are renewed before any row is filled, because rows without buttons of
    // their own measure by them.
    IntelligentComparePropertyRowWidget::retranslateEvidenceGauges(m_evidenceGauges);
    const bool hasSharedProfile = m_report.referenceProfileId.has_value();
    // Fixed for this rebuild: rows only re-render their value line on resize.
    const bool compactRows = width() < 560;
    // Counts property rows only; trade-off cards may still follow below this message.
    m_emptyRows->setVisible(kept.isEmpty());
    if (kept.isEmpty())
        m_emptyRows->setText(IntelligentCompareText::tr("No properties match the current filter."));
    // Indexed by the number sectionOf returns. Sections 2 and 4 have no heading, so their rows
    // follow on under whatever stands above them, as do rows whose section is outside 0 to 5.
    static const char *const headings[] = {QT_TR_NOOP("Shared strengths"), QT_TR_NOOP("Meaningful differences"),
                                           nullptr, QT_TR_NOOP("Outside-target differences"), nullptr,
                                           QT_TR_NOOP("Data needed")};
    QList<QWidget *> shown;
    // Sections that already have their heading, which goes above the first row of each. Its size
    // also serves as the count of heading labels in use: rows of sections 0, 0, 1 and 3 take
    // labels 0, 1 and 2.
    QSet<int> headed;
    int rowCount = 0;
    for (const IntelligentComparePropertyComparison &p : std::as_const(kept)) {
        const int section = IntelligentCompare::sectionOf(p);
        if (section >= 0 && section < 6 && headings[section] && !headed.contains(section)) {
            // Inserted before the label is fetched, so size() - 1 is the next free index: the
            // first section makes the size 1 and takes label 0.
            headed.insert(section);
            shown << headingLabel(int(headed.size()) - 1, IntelligentCompareText::tr(headings[section]));
        }
        IntelligentComparePropertyRowWidget *row = keptRow(rowCount++);
        row->setRow(p, m_report.recipeAName, m_report.recipeBName, hasSharedProfile, compactRows);
        shown << row;
    }
    // Cards follow all property rows whatever the sort, and only under these three filters.
    const bool tradeoffFilter = filterMode == IntelligentCompareSectionFilter::AllProperties
                                || filterMode == IntelligentCompareSectionFilter::MeaningfulDifferences
                                || filterMode == IntelligentCompareSectionFilter::Tradeoffs;
    if (!m_report.tradeoffs.isEmpty() && tradeoffFilter) {
        // No - 1 here, as the trade-offs are not entered in headed: after three section headings
        // the size is 3, and label 3 is the next free one.
        shown << headingLabel(int(headed.size()), IntelligentCompareText::tr("Trade-offs"));
        int cardCount = 0;
        for (const IntelligentCompareTradeoff &tradeoff : std::as_const(m_report.tradeoffs)) {
            IntelligentCompareTradeoffCard *card = keptCard(cardCount++);
            card->setTradeoff(tradeoff, m_report.recipeAName, m_report.recipeBName,
                              m_report.referenceProfileId.value_or(QString()));
            shown << card;
        }
    }
    {
        // A row shown in a hidden panel lays itself out at once, at the size it has then: a row
        // made for a page never shown yet measured its texts at Qt's default width. Its layouts
        // rest, as the panel's own do during a new report, until the page's pass sizes it.
        const HiddenWhileRebuilt resting(isVisible() ? nullptr : m_scroll->widget());
        for (QWidget *widget : std::as_const(shown)) {
            m_rows->addWidget(widget);
            // The explicit show is needed for reused widgets: clearRows hid them, and a layout
            // gives no space to a hidden widget.
            widget->show();
        }
    }
    m_rows->addStretch(1);
    // Runs after the list is complete, since rows and cards made in this pass joined the chain in
    // order of creation, not in the order shown.
    followInKeyboardOrder(shown);
    logRowDiagnostics();
}

// Runs from the signals of rows and cards and can also be called directly. The first property with
// the id is used.
void IntelligentComparePanel::openEvidence(const QString &propertyId, const QString &tabKey)
{
    const IntelligentComparePropertyComparison *row = nullptr;
    for (const IntelligentComparePropertyComparison &p : std::as_const(m_report.properties)) {
        if (p.propertyId == propertyId) {
            row = &p;
            break;
        }
    }
    if (!row)
        return;
    // Remembers who asked, to give the focus back afterwards. A direct call made outside a signal
    // has no sender and leaves the focus alone. The QPointer turns null if the widget is destroyed
    // while the dialog is open.
    QPointer<QWidget> origin = qobject_cast<QWidget *>(sender());
    IntelligentCompareEvidenceDialog dialog(this);
    // The dialog keeps its own copies of the report and the row. While exec runs its event loop,
    // setReport may replace m_report and leave the row pointer dangling, so row must not be used
    // after this line.
    dialog.setEvidence(m_report, *row, m_report.referenceProfileId.has_value(), m_ingredientNames);
    dialog.showTab(tabKey);
    dialog.exec();
    if (origin)
        origin->setFocus(Qt::OtherFocusReason);
}

// Does nothing until a setReport has supplied a profile set.
void IntelligentComparePanel::chooseAnotherProfile()
{
    if (!m_profiles)
        return;
    m_userChoseProfile = true;
    // An empty id stands for no shared profile when the dialog opens.
    const QString current = m_report.referenceProfileId.value_or(QString());
    ReferenceProfilePickerDialog dialog(m_profiles, {}, current, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // An accepted dialog asks either for no shared profile or for the selected one. Both go out as
    // the signals the picker's own choices use, so the receiver handles them alike.
    if (dialog.clearRequested())
        emit compareWithoutProfileRequested();
    else
        emit sharedProfileSelectionChanged(dialog.selectedProfileId());
}

void IntelligentComparePanel::copySummary()
{
    if (!m_hasReport)
        return;
    // Written from m_report, so the text uses the recipe names as the panel shows them. The signal
    // follows, and its receivers find the clipboard already filled.
    QApplication::clipboard()->setText(IntelligentCompare::reportText(m_report));
    emit copySummaryRequested();
}

// Counts again with the test rebuildRows uses instead of relying on the rows on screen. With 12
// properties of which 5 pass, it starts "ui rows=12 filtered=5"; without a report both are 0.
QString IntelligentComparePanel::diagnosticLine() const
{
    const auto sortMode = IntelligentCompareSortMode(m_sort->currentData().toInt());
    const auto filterMode = IntelligentCompareSectionFilter(m_filter->currentData().toInt());
    int filtered = 0;
    for (const IntelligentComparePropertyComparison &p : m_report.properties)
        filtered += IntelligentCompare::passesFilter(m_report, p, filterMode) ? 1 : 0;
    return QStringLiteral("[QVN_INTELLIGENT_COMPARE_DIAG] ui rows=%1 filtered=%2 sort=%3 filter=%4 mismatch=%5 fp=%6")
        .arg(m_report.properties.size())
        .arg(filtered)
        .arg(int(sortMode))
        .arg(int(filterMode))
        .arg(m_banner->isVisible() ? 1 : 0)
        .arg(m_report.reportFingerprint);
}

void IntelligentComparePanel::logRowDiagnostics() const
{
    // The report is tested first, so an empty panel does not look up the switch.
    if (!m_hasReport || !diagnosticsOn())
        return;
    // noquote writes the line as it is, without the quotation marks a QString gets by default.
    qCInfo(lcCompare).noquote() << diagnosticLine();
}
