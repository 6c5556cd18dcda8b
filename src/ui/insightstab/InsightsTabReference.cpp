// The reference-profile panel of the Detected Bait Profile card: the panel only asks,
// the rules of workbench/InsightsReferenceProfileActions decide, this file opens the
// dialogs those rules name.
#include "ui/insightstab/InsightsTab.h"

#include "core/ReferenceProfile.h"
#include "reference/ProfileUpdateDiff.h"
#include "reference/ReferenceProfileLibrary.h"
#include "reference/ReferenceSelectionChange.h"
#include "ui/reference/ReferenceProfileLibraryDialog.h"
#include "ui/common/WrappedLabel.h"
#include "ui/reference/ReferenceProfilePanel.h"
#include "ui/reference/ReferenceProfilePickerDialog.h"
#include "ui/reference/ReferenceProfileTargetDiffDialog.h"
#include "ui/common/files/ManagedReferenceProfileFiles.h"
#include "ui/common/theme/UiScale.h"
#include "workbench/insights/profiles/InsightsReferenceProfileActions.h"
#include "workbench/insights/InsightsWorkbench.h"
#include "ui/PlainMessageBox.h"

#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

// Brings the Detected Bait Profile card to the top of the scroll area and hands the keyboard to
// its panel. Without a card, or while the card is hidden, there is no position to scroll to, so
// nothing happens and the focus stays where it was.
void InsightsTab::showReferenceProfilePanel()
{
    QWidget *card = m_grid.detectedBaitProfileCard;
    QWidget *content = m_scrollArea ? m_scrollArea->widget() : nullptr;
    if (!card || !content || card->isHidden())
        return;
    // Measured against the scrolled content, not the viewport, so the result does not depend on
    // how far the view is scrolled at the moment.
    const int top = card->mapTo(content, QPoint(0, 0)).y();
    // The spacing leaves a small gap above the card, and the clamp keeps the value within the
    // bar's range. With a spacing of 8, a card at 500 gives 492, one at 4 gives -4 and so 0, and
    // with a maximum of 300 the first one stops at 300.
    if (QScrollBar *bar = m_scrollArea->verticalScrollBar())
        bar->setValue(std::clamp(top - UiScale::spacing(), 0, bar->maximum()));
    if (m_referencePanel)
        m_referencePanel->setFocus(Qt::OtherFocusReason);
}

// Builds the panel once: a second call ends at the guard, so the signals below are not connected
// twice and the host does not get a second panel.
void InsightsTab::buildReferenceProfilePanel()
{
    QWidget *host = m_grid.referenceProfilePanelHost;
    if (!host || m_referencePanel)
        return;
    // The cast gives null when the host has no layout yet; an existing vertical layout is reused
    // with the margins it has.
    auto *layout = qobject_cast<QVBoxLayout *>(host->layout());
    if (!layout) {
        layout = new QVBoxLayout(host);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    // A layout pass asks the panel's wrapped texts their heights many times: they keep what they measured.
    m_referencePanel =
        new ReferenceProfilePanel(host, [](QWidget *parent) -> QLabel * { return new WrappedLabel(parent); });
    m_referencePanel->setObjectName(QStringLiteral("insightsReferenceProfilePanel"));
    // The card column decides the width; the panel's own minimum (its button row) would widen every column.
    QSizePolicy policy = m_referencePanel->sizePolicy();
    policy.setHorizontalPolicy(QSizePolicy::Ignored);
    m_referencePanel->setSizePolicy(policy);
    layout->addWidget(m_referencePanel);
    host->show();
    connect(m_referencePanel, &ReferenceProfilePanel::chooseProfileRequested, this,
            &InsightsTab::chooseReferenceProfile);
    // Clearing goes straight to the workbench: it needs no dialog and no lookup of a profile,
    // while the other requests pass through a method of this tab first.
    connect(m_referencePanel, &ReferenceProfilePanel::clearProfileRequested, m_workbench,
            &InsightsWorkbench::clearReferenceProfile);
    connect(m_referencePanel, &ReferenceProfilePanel::manageLibraryRequested, this,
            &InsightsTab::manageReferenceProfileLibrary);
    connect(m_referencePanel, &ReferenceProfilePanel::acknowledgeUpdateRequested, this,
            &InsightsTab::acknowledgeSelectedProfileUpdate);
    connect(m_referencePanel, &ReferenceProfilePanel::acceptSuggestionRequested, this,
            &InsightsTab::acceptSuggestedReferenceProfile);
    // Editor, import and archive reach the view through the library's signal, without another disk read.
    // A changed profile changes the panel's evaluation and the hardness target: the view refreshes.
    connect(&ReferenceProfileLibrary::instance(), &ReferenceProfileLibrary::libraryChanged, this, [this]() {
        // The workbench gets the new set before the refresh, because the refresh evaluates against
        // the set it holds. A view that is not visible is only marked dirty, which puts the work
        // off.
        m_workbench->setReferenceProfiles(ReferenceProfileLibrary::instance().activeProfiles());
        if (m_workbench->viewVisible())
            m_workbench->updateInsights();
        else
            m_workbench->markDirty();
    });
    // The connection above reacts only to signals sent from now on, so the profiles that exist
    // already are handed over here.
    syncReferenceProfiles();
}

// Hands the library's active profiles to the workbench, reading the built-in ones first if that
// has not been done. It does not refresh the view: a caller that needs this calls updateInsights
// afterwards, as manageReferenceProfileLibrary does.
void InsightsTab::syncReferenceProfiles()
{
    ReferenceProfileLibrary &library = ReferenceProfileLibrary::instance();
    // Shared by all tabs of the process, not kept per tab. It is set before the load starts, so
    // neither a nested call nor a later one asks for the load again from here.
    static bool loaded = false;
    if (!loaded) {
        loaded = true;
        // Built-in profiles come from the install's data folder (the working-folder copy only behind
        // the developer switch, which builtInReferenceProfileDirectory reads). The comparison may
        // have read them first.
        (void)library.loadOnce(builtInReferenceProfileDirectory());
    }
    m_workbench->setReferenceProfiles(library.activeProfiles());
}

void InsightsTab::renderReferenceProfilePanel()
{
    if (!m_referencePanel)
        return;
    // The set goes in before the analysis input, so that the panel already has the profiles the
    // input refers to when it updates.
    m_referencePanel->setProfileSet(&m_workbench->referenceProfiles());
    m_referencePanel->updateFromAnalysis(m_workbench->referencePanelInput());
}

void InsightsTab::applyReferenceProfileSelection(const ReferenceProfileSelection &selection)
{
    m_workbench->applyReferenceProfileSelection(selection);
}

// Carries out what a rule decided. Nothing, Apply and the two blocked kinds end inside the switch;
// the two Confirm kinds go on to the difference dialog and change the selection only if the user
// applies it there. The flag matters only for a reassignment that fails after the dialog.
void InsightsTab::runReferenceAction(const InsightsReferenceAction &action, bool reportReassignFailure)
{
    // A copy taken before any dialog opens: the differences shown, the change made and the
    // explanation of a refusal all start from the same selection.
    const ReferenceProfileSelection current = m_workbench->selectedReferenceSelection();
    // This may find nothing. Only the Confirm kinds need the profile, so the null check waits
    // until after the switch.
    const ReferenceProfile *profile = m_workbench->referenceProfiles().findProfile(action.profileId);
    switch (action.kind) {
    case InsightsReferenceActionKind::Nothing:
        return;
    case InsightsReferenceActionKind::Apply:
        applyReferenceProfileSelection(action.selection);
        return;
    case InsightsReferenceActionKind::ReassignBlocked:
        PlainMessageBox::warning(this, tr("Reassign reference profile"), action.message);
        return;
    case InsightsReferenceActionKind::AcknowledgeBlocked:
        PlainMessageBox::information(this, tr("Acknowledge profile update"), action.message);
        return;
    case InsightsReferenceActionKind::ConfirmReassign:
    case InsightsReferenceActionKind::ConfirmAcknowledge:
        break;
    }
    if (!profile)
        return;
    const bool reassign = action.kind == InsightsReferenceActionKind::ConfirmReassign;
    const int index = currentRecipeIndex();
    // The recipe's name tells the dialog whose reference changes. An index outside the list gives
    // an empty name instead of an access past its end.
    const QString owner = index >= 0 && index < m_workbench->recipes().size() ? m_workbench->recipes().at(index).name
                                                                             : QString();
    ReferenceProfileTargetDiffDialog dialog(reassign ? ProfileUpdateDialogMode::Reassign
                                                     : ProfileUpdateDialogMode::Acknowledge,
                                            current, *profile, buildProfileUpdateDiff(current, *profile), owner, this);
    dialog.exec();
    // The dialog's decision counts, not the return value of exec. A cancelled acknowledgement
    // leaves a diagnostic entry, a cancelled reassignment does not.
    if (dialog.decision() != ProfileUpdateDecision::Apply) {
        if (!reassign)
            referenceProfileDiag(QStringLiteral("acknowledge_cancelled"), current.profileId);
        return;
    }
    // The user's consent is not the last word: both functions return a result that may still
    // refuse, and only an applied result reaches the workbench.
    const ReferenceSelectionChangeResult result =
        reassign ? reassignReferenceProfile(current, profile, ReferenceOwnerKind::ActiveInsights, false, action.reason)
                 : acknowledgeReferenceProfileUpdate(current, profile, ReferenceOwnerKind::ActiveInsights, false);
    if (result.applied) {
        applyReferenceProfileSelection(result.selection);
        return;
    }
    // The result names the blocking rule; the user reads its translated explanation.
    const QString message =
        reassign ? reassignEligibilityText(reassignEligibility(current, profile, ReferenceOwnerKind::ActiveInsights, false))
                 : acknowledgeEligibilityText(
                       acknowledgeEligibility(current, profile, ReferenceOwnerKind::ActiveInsights, false));
    // A refused acknowledgement is reported whatever the flag says. A refused reassignment is
    // reported only on request: the picker asks for it, accepting a suggestion does not.
    if (!reassign)
        PlainMessageBox::warning(this, tr("Acknowledge profile update"), message);
    else if (reportReassignFailure)
        PlainMessageBox::warning(this, tr("Reassign reference profile"), message);
}

void InsightsTab::acceptSuggestedReferenceProfile(const QString &profileId)
{
    if (currentRecipeIndex() < 0)
        return;
    runReferenceAction(acceptSuggestedReferenceAction(m_workbench->selectedReferenceSelection(), profileId,
                                                      m_workbench->referenceProfiles()),
                       false);
}

void InsightsTab::acknowledgeSelectedProfileUpdate()
{
    if (currentRecipeIndex() < 0)
        return;
    runReferenceAction(
        acknowledgeReferenceUpdateAction(m_workbench->selectedReferenceSelection(), m_workbench->referenceProfiles()),
        true);
}

// Lets the user pick or clear a profile. The suggestions are fetched once and go both to the
// picker and to the rule, so the rule judges the choice against the list the user saw.
void InsightsTab::chooseReferenceProfile()
{
    if (currentRecipeIndex() < 0)
        return;
    const ReferenceProfileSelection current = m_workbench->selectedReferenceSelection();
    const QList<ReferenceProfileSuggestion> suggestions = m_workbench->referenceSuggestions();
    ReferenceProfilePickerDialog picker(&m_workbench->referenceProfiles(), suggestions, current.profileId, this);
    // Leaving the picker without accepting ends here, so the selection stays as it was.
    if (picker.exec() != QDialog::Accepted)
        return;
    runReferenceAction(pickedReferenceAction(current, picker.clearRequested(), picker.selectedProfileId(),
                                             suggestions, m_workbench->referenceProfiles()),
                       true);
}

// Opens the library and keeps the view in step with it: each change the dialog signals is shown
// while it is still open, and a last pass follows once it closes. Both times the profiles are
// handed over before the insights are computed, or these would use the old set.
void InsightsTab::manageReferenceProfileLibrary()
{
    ReferenceProfileLibraryDialog dialog(managedReferenceProfileFileDialogs(), this);
    connect(&dialog, &ReferenceProfileLibraryDialog::libraryChanged, this, [this]() {
        syncReferenceProfiles();
        m_workbench->updateInsights();
    });
    dialog.exec();
    syncReferenceProfiles();
    m_workbench->updateInsights();
}
