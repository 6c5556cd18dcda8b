/*
 * Shows how the current analysis compares with a reference profile, as text lines, sections of
 * property rows and a detail text opened on request. updateFromAnalysis() stores the input, and
 * render() turns it into m_state, copies that to the widgets and rebuilds the sections. The
 * show-all toggle and a language change go through the same render(), so they work from the stored
 * input without a new analysis. Choosing, clearing, managing, acknowledging and accepting a
 * suggestion are emitted as signals for the owner to act on. setProfileSet() does not redraw, so
 * it belongs before the update that should use it.
 */
#include "ui/reference/ReferenceProfilePanel.h"

#include "analysis/metrics/ScorePresentation.h"
#include "ui/reference/ReferenceTargetBar.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

QLabel *ReferenceProfilePanel::wrappedLabel(QWidget *parent, Qt::TextFormat format) const
{
    // Without a maker a plain QLabel is used. Wrapping and text format are set afterwards on
    // either kind, so a supplied maker cannot leave them out.
    QLabel *label = m_makeWrappedLabel ? m_makeWrappedLabel(parent) : new QLabel(parent);
    label->setWordWrap(true);
    // Profile names and descriptions are user text: they show literally unless built as escaped rich text.
    label->setTextFormat(format);
    return label;
}

ReferenceProfilePanel::ReferenceProfilePanel(QWidget *parent)
    : ReferenceProfilePanel(parent, WrappedLabelMaker())
{
}

// The maker is stored in the initializer list because the body already creates labels through
// wrappedLabel().
ReferenceProfilePanel::ReferenceProfilePanel(QWidget *parent, WrappedLabelMaker makeWrappedLabel)
    : QWidget(parent)
    , m_makeWrappedLabel(std::move(makeWrappedLabel))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 0);
    layout->setSpacing(6);

    m_titleLabel = new QLabel(this);
    QFont bold = m_titleLabel->font();
    bold.setWeight(QFont::Bold);
    m_titleLabel->setFont(bold);
    layout->addWidget(m_titleLabel);

    m_nameLabel = wrappedLabel(this);
    m_statusLabel = wrappedLabel(this);
    m_descriptionLabel = wrappedLabel(this);
    m_summaryLabel = wrappedLabel(this);
    m_advisoryLabel = wrappedLabel(this);
    for (QLabel *label : {m_nameLabel, m_statusLabel, m_descriptionLabel, m_summaryLabel, m_advisoryLabel})
        layout->addWidget(label);

    auto *buttons = new QHBoxLayout;
    m_chooseButton = new QPushButton(this);
    m_clearButton = new QPushButton(this);
    m_libraryButton = new QPushButton(this);
    m_reviewUpdateButton = new QPushButton(this);
    m_useSuggestionButton = new QPushButton(this);
    for (QPushButton *button : {m_chooseButton, m_clearButton, m_reviewUpdateButton, m_useSuggestionButton})
        buttons->addWidget(button);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    // The library on a row of its own: the panel sits in a card column, too narrow for five buttons in one row.
    auto *libraryRow = new QHBoxLayout;
    libraryRow->addWidget(m_libraryButton);
    libraryRow->addStretch(1);
    layout->addLayout(libraryRow);

    m_sectionContainer = new QWidget(this);
    m_sectionLayout = new QVBoxLayout(m_sectionContainer);
    m_sectionLayout->setContentsMargins(0, 0, 0, 0);
    m_sectionLayout->setSpacing(4);
    layout->addWidget(m_sectionContainer);

    m_showAllButton = new QPushButton(this);
    layout->addWidget(m_showAllButton, 0, Qt::AlignLeft);

    // This label takes rich text, so user text reaching it must have been escaped when the detail
    // was built.
    m_detailLabel = wrappedLabel(this, Qt::RichText);
    m_detailLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Stays hidden until showPropertyDetails() has a text to show, and detailText() reads that
    // hidden state.
    m_detailLabel->hide();
    layout->addWidget(m_detailLabel);

    connect(m_chooseButton, &QPushButton::clicked, this, &ReferenceProfilePanel::chooseProfileRequested);
    connect(m_clearButton, &QPushButton::clicked, this, &ReferenceProfilePanel::clearProfileRequested);
    connect(m_libraryButton, &QPushButton::clicked, this, &ReferenceProfilePanel::manageLibraryRequested);
    connect(m_reviewUpdateButton, &QPushButton::clicked, this, &ReferenceProfilePanel::acknowledgeUpdateRequested);
    // Offers the first suggestion in the stored input at the time of the click. The test matters
    // because first() on an empty list is invalid.
    connect(m_useSuggestionButton, &QPushButton::clicked, this, [this] {
        if (!m_input.suggestions.isEmpty())
            emit acceptSuggestionRequested(m_input.suggestions.first().profileId);
    });
    connect(m_showAllButton, &QPushButton::clicked, this, [this] {
        m_showAll = !m_showAll;
        render();
    });

    // The fixed texts are set here, while render() sets those that depend on the state. m_state
    // must be filled before render(), which shows it as it stands until the first analysis
    // arrives.
    retranslateUi();
    m_state = initialReferenceProfilePanelState();
    render();
}

void ReferenceProfilePanel::setProfileSet(const ReferenceProfileSet *profiles)
{
    // The pointer is stored, not the set, and each render after the first update passes it on. The
    // set must therefore stay alive, or be replaced here, for as long as the panel can redraw.
    m_profiles = profiles;
}

void ReferenceProfilePanel::updateFromAnalysis(const ReferenceProfilePanelInput &input)
{
    m_input = input;
    // The profile is only inspected during the call: keep just what the state reads.
    if (m_input.profile.has_value()) {
        // A fresh profile with just the archived flag replaces the full one. Later renders and
        // detail texts work from this reduced copy, so a state that needs another profile field
        // must have it copied here too.
        ReferenceProfile kept;
        kept.archived = m_input.profile->archived;
        m_input.profile = kept;
    }
    // From here on render() builds the state from m_input instead of showing the initial one.
    m_updated = true;
    render();
}

void ReferenceProfilePanel::render()
{
    // Before the first update there is no input to build from, so m_state keeps its starting
    // values and just the show-all button text is fetched again.
    if (m_updated)
        m_state = buildReferenceProfilePanelState(m_input, m_profiles, m_showAll);
    else
        m_state.showAllButtonText = initialReferenceProfilePanelState().showAllButtonText;

    m_nameLabel->setText(m_state.nameText);
    m_statusLabel->setText(m_state.statusText);
    m_descriptionLabel->setText(m_state.descriptionText);
    m_summaryLabel->setText(m_state.summaryText);
    // Empty lines are hidden so that they take no space in the layout. The name and advisory
    // labels are not part of this and stay visible.
    for (QLabel *label : {m_statusLabel, m_descriptionLabel, m_summaryLabel})
        label->setVisible(!label->text().isEmpty());
    m_chooseButton->setText(m_state.chooseButtonText);
    m_clearButton->setEnabled(m_state.clearEnabled);
    m_reviewUpdateButton->setVisible(m_state.reviewUpdateVisible);
    m_useSuggestionButton->setVisible(m_state.useSuggestionVisible);
    m_showAllButton->setVisible(m_state.showAllVisible);
    m_showAllButton->setText(m_state.showAllButtonText);
    // The detail follows the current recipe: rebuilt from the new rows, or cleared when
    // the property (or the whole profile) is gone, so it never describes another recipe.
    if (!m_detailPropertyId.isEmpty()) {
        // The row is found by property ID because its index may differ between analyses: a
        // property opened at row 2 and now at row 4 is still found. In any mode but ProfileShown
        // the result is -1 and the detail closes.
        const int index = m_state.mode == ReferenceProfilePanelMode::ProfileShown
                              ? referencePanelRowIndex(m_input.content, m_detailPropertyId)
                              : -1;
        if (index >= 0) {
            m_detailLabel->setText(referenceProfilePropertyDetailText(m_input, index));
        } else {
            // Forgetting the ID keeps the detail closed if the property returns in a later
            // analysis.
            m_detailPropertyId.clear();
            m_detailLabel->clear();
            m_detailLabel->hide();
        }
    }
    rebuildSections();
}

// Empties the section layout. takeAt() hands over the layout item, which is deleted here, but
// deleting it does not delete the widget it holds.
void ReferenceProfilePanel::clearSections()
{
    while (QLayoutItem *item = m_sectionLayout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // deleteLater() acts once control is back in the event loop. Until then the old widget
            // is still a child of the container, so it is hidden to keep it from showing among the
            // new rows.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

void ReferenceProfilePanel::rebuildSections()
{
    clearSections();
    for (const ReferenceProfilePanelSection &section : m_state.sections) {
        auto *header = new QLabel(m_sectionContainer);
        header->setTextFormat(Qt::RichText);
        // The heading is placed inside markup, so it is escaped first: "A < B" becomes "A &lt; B"
        // and shows as written.
        header->setText(QStringLiteral("<b>%1</b>").arg(section.heading.toHtmlEscaped()));
        m_sectionLayout->addWidget(header);
        if (section.rows.isEmpty()) {
            QLabel *empty = wrappedLabel(m_sectionContainer);
            empty->setText(section.emptyText);
            m_sectionLayout->addWidget(empty);
            continue;
        }
        for (const ReferenceProfilePanelSectionRow &row : section.rows) {
            // A compact row is a single line with its headline, without bar, values or details
            // button.
            if (row.compact) {
                QLabel *line = wrappedLabel(m_sectionContainer);
                line->setText(row.headline);
                m_sectionLayout->addWidget(line);
                continue;
            }
            // The frame is the parent of the row's widgets, so clearSections() removes the whole
            // row by deleting the frame.
            auto *frame = new QFrame(m_sectionContainer);
            auto *rowLayout = new QVBoxLayout(frame);
            rowLayout->setContentsMargins(0, 2, 0, 2);
            QLabel *headline = wrappedLabel(frame);
            headline->setText(row.headline);
            rowLayout->addWidget(headline);
            auto *bar = new ReferenceTargetBar(frame);
            bar->setBarGeometry(row.barGeometry);
            bar->setStatus(row.displayStatus);
            bar->setDescription(row.barDescription);
            rowLayout->addWidget(bar);
            QLabel *values = wrappedLabel(frame);
            values->setText(row.valuesText);
            rowLayout->addWidget(values);
            auto *details = new QPushButton(row.buttonText, frame);
            // Captured by value because row refers into m_state.sections, which a later render
            // replaces. The index is looked up at the click for the same reason.
            const QString propertyId = row.propertyId;
            connect(details, &QPushButton::clicked, this, [this, propertyId] {
                const int index = referencePanelRowIndex(m_input.content, propertyId);
                if (index >= 0)
                    showPropertyDetails(index);
            });
            rowLayout->addWidget(details, 0, Qt::AlignLeft);
            m_sectionLayout->addWidget(frame);
        }
    }
}

// An empty text changes nothing, so a detail already open stays. The index must be valid for
// m_input.content.rows, which the lookup before the call provides.
void ReferenceProfilePanel::showPropertyDetails(int rowIndex)
{
    const QString text = referenceProfilePropertyDetailText(m_input, rowIndex);
    if (text.isEmpty())
        return;
    m_detailPropertyId = m_input.content.rows.at(rowIndex).propertyId;
    m_detailLabel->setText(text);
    m_detailLabel->show();
}

QString ReferenceProfilePanel::detailText() const
{
    // isHidden() tells whether the label itself was hidden, so an open detail is returned even
    // while the panel is not on screen. isVisible() would be false then.
    return m_detailLabel->isHidden() ? QString() : m_detailLabel->text();
}

// Covers the texts that do not depend on the state. The others come from render(), which is why a
// language change calls both.
void ReferenceProfilePanel::retranslateUi()
{
    const QString advisory = ScorePresentation::referenceProfileAdvisoryNote();
    m_titleLabel->setText(tr("Reference profile"));
    m_titleLabel->setToolTip(advisory);
    m_advisoryLabel->setText(
        tr("This profile is a comparison target, not a recipe. QVN will not change your recipe automatically."));
    m_advisoryLabel->setToolTip(advisory);
    m_clearButton->setText(tr("Clear profile"));
    m_libraryButton->setText(ReferenceProfilePanel::tr("Reference Profile Library"));
    m_reviewUpdateButton->setText(tr("Review update"));
    m_useSuggestionButton->setText(tr("Use suggestion"));
}

void ReferenceProfilePanel::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi();
        render();
    }
    // Passed on for each kind of event, so that QWidget still handles changes such as font or
    // style.
    QWidget::changeEvent(event);
}
