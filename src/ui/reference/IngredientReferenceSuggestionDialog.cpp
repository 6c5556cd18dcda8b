/*
 * Lets the user link a working copy of an ingredient to a standard catalog ingredient or to a
 * reference profile. Each refresh runs the suggestion engine on m_working, stores the result in
 * m_suggestions, updates the status labels and rebuilds the radio-button cards. A button's id is
 * the index of its candidate, which is how the confirm and assign methods find the choice. Both of
 * these change m_working, drop the snapshot in m_beforeChange and accept the dialog, while the two
 * clear actions ask first and leave it open. The change actions take that snapshot before clearing
 * anything, and reject() copies it back.
 */
#include "ui/reference/IngredientReferenceSuggestionDialog.h"

#include "catalog/IngredientReferenceOperations.h"
#include "platform/Clock.h"
#include "reference/IngredientReferenceSuggestionView.h"
#include "ui/PlainMessageBox.h"

#include <QButtonGroup>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// Supplies tr() to the code below, with strings filed under the
// IngredientReferenceSuggestionDialog translation context. Changing the name in the macro would
// detach them from translations made for that context.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(IngredientReferenceSuggestionDialog)
};

QLabel *wrapped(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setWordWrap(true);
    // Names come from the user and the catalog: shown literally.
    label->setTextFormat(Qt::PlainText);
    return label;
}

// Takes items from the front until takeAt(0) returns null. Only widgets held directly by the
// layout are deleted, which suits the flat section layouts; widgets inside a nested layout would
// stay behind.
void emptyLayout(QVBoxLayout *layout)
{
    while (QLayoutItem *item = layout->takeAt(0)) {
        if (QWidget *widget = item->widget()) {
            // deleteLater() takes effect only once control is back in the event loop, so the
            // widget is hidden at once to keep old cards from showing beside new ones.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

// Detaches the buttons without deleting them. Ids start at 0 again on each rebuild, so an old
// button left in the group could be found by button(0) in place of the new one.
void clearGroup(QButtonGroup *group)
{
    // The earlier state is kept so that the end of the function restores what the caller had set
    // instead of unblocking regardless.
    const bool blocked = group->blockSignals(true);
    // buttons() returns a list of its own, so removing buttons from the group does not disturb the
    // loop.
    for (QAbstractButton *button : group->buttons())
        group->removeButton(button);
    group->blockSignals(blocked);
}

} // namespace

// Builds the fixed widgets once; later refreshes replace only the contents of the identity and
// profile containers and the texts and enabled states around them.
IngredientReferenceSuggestionDialog::IngredientReferenceSuggestionDialog(const Ingredient &ingredient,
                                                                         const QList<Ingredient> *catalog,
                                                                         const DisplayLanguage &language,
                                                                         QWidget *parent)
    : QDialog(parent)
    , m_working(ingredient)
    , m_catalog(catalog)
    , m_language(language)
{
    setWindowTitle(Text::tr("Find matching QVN ingredient or reference profile"));
    setModal(true);
    setMinimumSize(560, 480);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(10);

    auto *statusBox = new QGroupBox(Text::tr("Current mapping status"), this);
    auto *statusLayout = new QVBoxLayout(statusBox);
    m_nameLabel = wrapped(QString(), statusBox);
    m_mappingLabel = wrapped(QString(), statusBox);
    m_referenceLabel = wrapped(QString(), statusBox);
    m_confirmationLabel = wrapped(QString(), statusBox);
    for (QLabel *label : {m_nameLabel, m_mappingLabel, m_referenceLabel, m_confirmationLabel})
        statusLayout->addWidget(label);
    auto *statusButtons = new QHBoxLayout;
    m_changeIdentityButton = new QPushButton(Text::tr("Change identity mapping"), statusBox);
    m_clearIdentityButton = new QPushButton(Text::tr("Clear identity mapping"), statusBox);
    m_changeProfileButton = new QPushButton(Text::tr("Change reference profile"), statusBox);
    m_clearProfileButton = new QPushButton(Text::tr("Clear reference profile"), statusBox);
    for (QPushButton *b : {m_changeIdentityButton, m_clearIdentityButton, m_changeProfileButton, m_clearProfileButton})
        statusButtons->addWidget(b);
    statusButtons->addStretch(1);
    statusLayout->addLayout(statusButtons);
    layout->addWidget(statusBox);

    layout->addWidget(wrapped(Text::tr("Tip: English ingredient names can be shown in Settings. This only affects "
                                       "display labels, not matching or rankings."),
                              this));
    m_availabilityLabel = wrapped(QString(), this);
    m_availabilityLabel->setAccessibleName(Text::tr("Suggestion availability"));
    layout->addWidget(m_availabilityLabel);

    auto *scroll = new QScrollArea(this);
    // The content widget follows the width of the viewport, so the word-wrapped labels in the
    // cards break there instead of forcing a horizontal scroll bar.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *contentLayout = new QVBoxLayout(content);
    QFont headingFont = font();
    headingFont.setWeight(QFont::Bold);
    auto *identityHeading = wrapped(Text::tr("A. Possible standard ingredient matches"), content);
    identityHeading->setFont(headingFont);
    identityHeading->setAccessibleName(Text::tr("Possible standard ingredient matches"));
    m_identityContainer = new QWidget(content);
    m_identityLayout = new QVBoxLayout(m_identityContainer);
    m_identityLayout->setContentsMargins(0, 0, 0, 0);
    auto *profileHeading = wrapped(Text::tr("B. Possible reference profiles"), content);
    profileHeading->setFont(headingFont);
    profileHeading->setAccessibleName(Text::tr("Possible reference profiles"));
    m_profileContainer = new QWidget(content);
    m_profileLayout = new QVBoxLayout(m_profileContainer);
    m_profileLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(identityHeading);
    contentLayout->addWidget(m_identityContainer);
    contentLayout->addWidget(profileHeading);
    contentLayout->addWidget(m_profileContainer);
    contentLayout->addStretch(1);
    scroll->setWidget(content);
    layout->addWidget(scroll, 1);

    // Each radio button is a child of its own card, so Qt's automatic exclusivity among siblings
    // would not link them; the groups do. With one group per section, an identity and a profile
    // can be selected at the same time.
    m_identityGroup = new QButtonGroup(this);
    m_identityGroup->setExclusive(true);
    m_profileGroup = new QButtonGroup(this);
    m_profileGroup->setExclusive(true);

    auto *actions = new QHBoxLayout;
    m_useIdentityButton = new QPushButton(Text::tr("Use this standard ingredient"), this);
    m_useIdentityButton->setAccessibleName(Text::tr("Use this standard ingredient"));
    m_useIdentityButton->setAccessibleDescription(Text::tr("Confirms that the custom product represents the same "
                                                           "standardized QVN ingredient. Does not rename or delete the "
                                                           "custom record."));
    m_assignProfileButton = new QPushButton(Text::tr("Assign this reference profile"), this);
    m_assignProfileButton->setAccessibleName(Text::tr("Assign this reference profile"));
    m_assignProfileButton->setAccessibleDescription(
        Text::tr("Assigns a comparable analytical reference. The product is not proven identical."));
    actions->addWidget(m_useIdentityButton);
    actions->addWidget(m_assignProfileButton);
    actions->addStretch(1);
    layout->addLayout(actions);

    auto *closing = new QHBoxLayout;
    m_reviewLaterButton = new QPushButton(Text::tr("Review later"), this);
    m_closeButton = new QPushButton(Text::tr("Close"), this);
    closing->addWidget(m_reviewLaterButton);
    closing->addStretch(1);
    closing->addWidget(m_closeButton);
    layout->addLayout(closing);
    // Push buttons in a QDialog are auto-default unless told otherwise, so Enter could trigger one
    // of them. The loop reaches only buttons that already exist and therefore has to follow the
    // creation of the last one.
    for (QPushButton *b : findChildren<QPushButton *>())
        b->setAutoDefault(false);

    connect(m_useIdentityButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::confirmSelectedIdentity);
    connect(m_assignProfileButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::assignSelectedProfile);
    connect(m_clearIdentityButton, &QPushButton::clicked, this,
            &IngredientReferenceSuggestionDialog::clearIdentityWithConfirmation);
    connect(m_clearProfileButton, &QPushButton::clicked, this,
            &IngredientReferenceSuggestionDialog::clearProfileWithConfirmation);
    connect(m_changeIdentityButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::changeIdentityMapping);
    connect(m_changeProfileButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::changeReferenceProfile);
    connect(m_reviewLaterButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::reject);
    connect(m_closeButton, &QPushButton::clicked, this, &IngredientReferenceSuggestionDialog::reject);
    // idClicked reports clicks by the user but not setChecked() from code, which is why
    // rebuildSuggestionCards() calls updateActionButtons() itself.
    connect(m_identityGroup, &QButtonGroup::idClicked, this, &IngredientReferenceSuggestionDialog::updateActionButtons);
    connect(m_profileGroup, &QButtonGroup::idClicked, this, &IngredientReferenceSuggestionDialog::updateActionButtons);

    // Has to come after all widgets, layouts and groups exist, since the refresh writes to them
    // without null checks.
    refreshSuggestions();
}

IngredientReferenceSuggestionDialog::~IngredientReferenceSuggestionDialog() = default;

// Has to run after each change to m_working, because the candidates and status texts are derived
// from it. The suggestions are computed first: both calls that follow read m_suggestions.
void IngredientReferenceSuggestionDialog::refreshSuggestions()
{
    IngredientReferenceSuggestionRequest request;
    request.subject = &m_working;
    request.catalog = m_catalog;
    request.language = m_language;
    m_suggestions = suggestIngredientReferences(request);
    updateMappingStatus();
    rebuildSuggestionCards();
}

// Shows the state of m_working, including a pending change that may still be undone by reject().
// The clear and change buttons of a section share one enabled flag.
void IngredientReferenceSuggestionDialog::updateMappingStatus()
{
    const ReferenceMappingStatusView view = referenceMappingStatusView(m_working, m_catalog, m_language);
    m_nameLabel->setText(view.nameText);
    m_mappingLabel->setText(view.mappingText);
    m_referenceLabel->setText(view.referenceText);
    m_confirmationLabel->setText(view.confirmationText);
    m_clearIdentityButton->setEnabled(view.identityActionsEnabled);
    m_changeIdentityButton->setEnabled(view.identityActionsEnabled);
    m_clearProfileButton->setEnabled(view.profileActionsEnabled);
    m_changeProfileButton->setEnabled(view.profileActionsEnabled);
    m_availabilityLabel->setText(referenceAvailabilityText(m_suggestions.availability));
}

void IngredientReferenceSuggestionDialog::rebuildSuggestionCards()
{
    // Emptying the layouts only schedules the old cards for deletion, so their radio buttons still
    // exist when the groups are cleared next. Both steps must precede the loops that add new
    // cards.
    emptyLayout(m_identityLayout);
    emptyLayout(m_profileLayout);
    clearGroup(m_identityGroup);
    clearGroup(m_profileGroup);

    // The loop index becomes the button id, so the third candidate gets id 2 and is later read
    // back with at(2). Skipping or reordering cards here would break that link.
    for (int i = 0; i < m_suggestions.identityCandidates.size(); ++i)
        m_identityLayout->addWidget(createSuggestionCard(m_suggestions.identityCandidates.at(i), m_identityGroup, i,
                                                         true, m_identityContainer));
    if (m_suggestions.identityCandidates.isEmpty())
        m_identityLayout->addWidget(
            wrapped(Text::tr("No safe standard-ingredient match above the confidence threshold."),
                    m_identityContainer));
    for (int i = 0; i < m_suggestions.profileCandidates.size(); ++i)
        m_profileLayout->addWidget(createSuggestionCard(m_suggestions.profileCandidates.at(i), m_profileGroup, i,
                                                        false, m_profileContainer));
    if (m_suggestions.profileCandidates.isEmpty())
        m_profileLayout->addWidget(
            wrapped(Text::tr("No safe comparable reference profile above the confidence threshold."),
                    m_profileContainer));

    // At most one button is preselected, and identity takes precedence: a profile is checked only
    // if no button has the identity index. button() returns null for an unknown id, so an index
    // without a card selects nothing.
    const ReferenceSuggestionPreselection pre = referenceSuggestionPreselection(m_suggestions);
    if (QAbstractButton *button = m_identityGroup->button(pre.identityIndex))
        button->setChecked(true);
    else if (QAbstractButton *profileButton = m_profileGroup->button(pre.profileIndex))
        profileButton->setChecked(true);
    updateActionButtons();
}

// checkedId() is -1 when nothing is selected, and that value is passed on as it is; the two
// predicates decide what it means for the buttons.
void IngredientReferenceSuggestionDialog::updateActionButtons()
{
    m_useIdentityButton->setEnabled(referenceCanConfirmIdentity(m_suggestions, m_identityGroup->checkedId()));
    m_assignProfileButton->setEnabled(referenceCanAssignProfile(m_suggestions, m_profileGroup->checkedId()));
}

// Builds one card and registers its radio button in the group. The card belongs to the given
// parent, and the caller adds it to the section layout.
QWidget *IngredientReferenceSuggestionDialog::createSuggestionCard(const IngredientReferenceCandidate &candidate,
                                                                   QButtonGroup *group, int id, bool identitySection,
                                                                   QWidget *parent)
{
    const ReferenceSuggestionCardView view = referenceSuggestionCardView(candidate, identitySection);
    auto *card = new QFrame(parent);
    card->setObjectName(QStringLiteral("irsSuggestionCard"));
    card->setFrameShape(QFrame::StyledPanel);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->setSpacing(4);
    auto *top = new QHBoxLayout;
    auto *radio = new QRadioButton(view.radioText, card);
    radio->setEnabled(view.enabled);
    radio->setProperty("catalogIngredientId", candidate.catalogIngredientId);
    radio->setAccessibleName(view.accessibleName);
    radio->setAccessibleDescription(view.accessibleDescription);
    // The id must be the candidate's list index and not negative: QButtonGroup uses -1 for "no
    // button" and would assign an id of its own.
    group->addButton(radio, id);
    top->addWidget(radio, 1);
    top->addWidget(wrapped(view.kindText, card), 1);
    layout->addLayout(top);
    for (const QString &text : {view.evidenceText, view.conflictsText, view.missingDataText, view.limitationsText,
                                view.numbersText, view.profileNote}) {
        // Empty texts get no label, so a candidate without conflicts, for instance, leaves no
        // blank row in its card.
        if (!text.isEmpty())
            layout->addWidget(wrapped(text, card));
    }
    // A candidate that is not enabled still gets a card and an id, which keeps the ids of later
    // candidates equal to their indexes. The card is kept off the screen and its button out of the
    // Tab order.
    if (!view.enabled) {
        card->setAttribute(Qt::WA_DontShowOnScreen);
        card->hide();
        radio->setFocusPolicy(Qt::NoFocus);
    }
    return card;
}

// Blocks until the user answers. Anything but Yes counts as a refusal, and callers ask before they
// touch m_working.
bool IngredientReferenceSuggestionDialog::ask(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No, this);
    usePlainText(box);
    box.setTextFormat(Qt::PlainText);
    // Pressing Enter without reading the question declines it.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// Only the first pending change takes a snapshot. If the identity is changed and then the profile,
// the second call keeps the existing snapshot, which still holds both former choices; overwriting
// it would lose the former identity.
void IngredientReferenceSuggestionDialog::rememberBeforeChange()
{
    if (!m_beforeChange)
        m_beforeChange = m_working;
}

void IngredientReferenceSuggestionDialog::confirmSelectedIdentity()
{
    const int index = m_identityGroup->checkedId();
    // With two candidates, ids 0 and 1 pass, while -1 (nothing checked) and 2 return without a
    // message.
    if (index < 0 || index >= m_suggestions.identityCandidates.size())
        return;
    // A copy is taken, so the candidate does not depend on m_suggestions while the question is
    // open.
    const IngredientReferenceCandidate candidate = m_suggestions.identityCandidates.at(index);
    // Any one of the three conditions is enough: a ReviewRequired match is refused even in a
    // higher confidence band. The test stands here as well as behind the button state because this
    // method is public and can be called directly.
    if (candidate.matchKind == ReferenceCandidateMatchKind::ReviewRequired
        || candidate.confidenceBand == ReferenceCandidateConfidenceBand::Low
        || candidate.confidenceBand == ReferenceCandidateConfidenceBand::BelowThreshold) {
        PlainMessageBox::information(this, Text::tr("Review required"),
                                 Text::tr("Low-confidence matches cannot be confirmed as identity. You may assign a "
                                          "comparable reference profile instead, or keep the ingredient unresolved."));
        return;
    }
    if (!ask(Text::tr("Confirm standard ingredient"), referenceConfirmIdentityQuestion(m_working, candidate)))
        return;
    // The confidence and evidence are handed over with the id, together with the current UTC time.
    // On failure the dialog stays open and m_hasChanges keeps its value.
    if (const OperationStatus confirmed =
            confirmIdentityMapping(m_working, candidate.catalogIngredientId, candidate.confidence01,
                                   candidate.evidence, m_catalog, Clock::instance().currentUtc());
        !confirmed) {
        PlainMessageBox::warning(this, Text::tr("Cannot confirm identity"), confirmed.message);
        return;
    }
    m_hasChanges = true;
    // The new choice settles the pending change, so the snapshot is dropped and can no longer be
    // copied back.
    m_beforeChange.reset();
    // Refreshing before accept() leaves suggestions() matching the final working copy when the
    // opener reads it.
    refreshSuggestions();
    accept();
}

// Follows the same steps as confirmSelectedIdentity(), but has no confidence check of its own; a
// refusal can come from the user or from assignReference().
void IngredientReferenceSuggestionDialog::assignSelectedProfile()
{
    const int index = m_profileGroup->checkedId();
    if (index < 0 || index >= m_suggestions.profileCandidates.size())
        return;
    const IngredientReferenceCandidate candidate = m_suggestions.profileCandidates.at(index);
    if (!ask(Text::tr("Assign reference profile"), referenceAssignProfileQuestion(m_working, candidate)))
        return;
    if (const OperationStatus assigned =
            assignReference(m_working, candidate.catalogIngredientId, m_catalog, Clock::instance().currentUtc());
        !assigned) {
        PlainMessageBox::warning(this, Text::tr("Cannot assign reference"), assigned.message);
        return;
    }
    m_hasChanges = true;
    m_beforeChange.reset();
    refreshSuggestions();
    accept();
}

void IngredientReferenceSuggestionDialog::clearIdentityWithConfirmation()
{
    if (!ask(Text::tr("Clear identity mapping"), referenceClearIdentityQuestion(m_working)))
        return;
    // One time is read and used for both copies, so the clear carries the same time in each.
    const QDateTime now = Clock::instance().currentUtc();
    clearIdentityMapping(m_working, now);
    // An explicit clear stays whatever happens to a pending change.
    if (m_beforeChange)
        clearIdentityMapping(*m_beforeChange, now);
    // Set at once, because this clear is final even if the dialog is then closed through reject().
    m_hasChanges = true;
    refreshSuggestions();
}

void IngredientReferenceSuggestionDialog::clearProfileWithConfirmation()
{
    if (!ask(Text::tr("Clear reference profile"),
             Text::tr("Clear the analytical reference profile assignment?\n\nCustom identity is unchanged. Inherited "
                      "reference fields will stop applying after save/refresh.")))
        return;
    // Suppose an identity change is pending and the profile is cleared here. Both copies lose the
    // profile, so closing the dialog brings back the identity but not the profile.
    clearReferenceAssignment(m_working);
    if (m_beforeChange)
        clearReferenceAssignment(*m_beforeChange);
    m_hasChanges = true;
    refreshSuggestions();
}

// The snapshot must be taken before the mapping is cleared, or there would be nothing to restore.
// m_hasChanges is left alone, since the change is still pending.
void IngredientReferenceSuggestionDialog::changeIdentityMapping()
{
    rememberBeforeChange();
    clearIdentityMapping(m_working, Clock::instance().currentUtc());
    refreshSuggestions();
}

// Works like changeIdentityMapping() for the profile, and shares the same snapshot.
void IngredientReferenceSuggestionDialog::changeReferenceProfile()
{
    rememberBeforeChange();
    clearReferenceAssignment(m_working);
    refreshSuggestions();
}

// Reached from Close, Review later and the Escape key, so each of these ways out undoes a pending
// change.
void IngredientReferenceSuggestionDialog::reject()
{
    // A change that was never followed by a new choice must not drop the old one.
    if (m_beforeChange) {
        // Only the mapping, the assignment and the modified flag are copied back, each "has" flag
        // together with its value; other fields of m_working stay as they are.
        m_working.hasIdentityMapping = m_beforeChange->hasIdentityMapping;
        m_working.identityMapping = m_beforeChange->identityMapping;
        m_working.hasReferenceAssignment = m_beforeChange->hasReferenceAssignment;
        m_working.referenceAssignment = m_beforeChange->referenceAssignment;
        m_working.userModified = m_beforeChange->userModified;
        m_beforeChange.reset();
    }
    QDialog::reject();
}
