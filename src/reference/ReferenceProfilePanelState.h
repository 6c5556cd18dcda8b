#pragma once

// What the reference panel of the insights view shows for one recipe: which of its
// three states, the texts of its labels and buttons, the rows of its three sections
// with their target bars, and the detail text of one property. The panel widget only
// renders this state.

#include "analysis/findings/ExplanationFinding.h"
#include "analysis/metrics/PropertyContribution.h"
#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"
#include "presentation/insighttexts/LimitingFactorFinding.h"
#include "reference/EffectiveReferenceProfile.h"
#include "reference/ReferenceProfilePanelContent.h"
#include "reference/ReferenceTargetBar.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <optional>

struct ReferenceProfileSet;

/** Everything the insights view hands the panel on one refresh; copies only. */
struct ReferenceProfilePanelInput
{
    ReferenceProfileSelection selection;
    /** The selected profile when the library has it; only its archived flag is read. */
    std::optional<ReferenceProfile> profile;
    ReferenceProfilePanelContent content;
    /** Most relevant first; only the first is offered. */
    QList<ReferenceProfileSuggestion> suggestions;
    QList<PropertyContributionResult> contributions;
    QList<LimitingFactorFinding> limitingFactors;
    QList<ExplanationFinding> findings;
};

/** The three states of the panel. */
enum class ReferenceProfilePanelMode : int {
    NoSelection = 0,
    ProfileShown = 1,
    ProfileUnavailable = 2,
};

/** One shown row of a section. */
struct ReferenceProfilePanelSectionRow
{
    QString propertyId;
    /** "<label> — <status>". */
    QString headline;
    /** "Actual <a> · Target <t>"; empty for data-needed rows. */
    QString valuesText;
    /** "Details" or "What drives this value?"; empty for data-needed rows. */
    QString buttonText;
    /** Data-needed rows are one label without bar, values or button. */
    bool compact = false;
    ReferenceTargetBarGeometry barGeometry;
    int displayStatus = 5;
    /** The bar's accessible description. */
    QString barDescription;
};

/** One of the three sections: strengths, outside the target, data needed. */
struct ReferenceProfilePanelSection
{
    QString heading;
    /** Shown instead of rows when no row belongs to the section. */
    QString emptyText;
    QList<ReferenceProfilePanelSectionRow> rows;
};

/** The whole visible state of the panel, apart from the detail text. */
struct ReferenceProfilePanelState
{
    ReferenceProfilePanelMode mode = ReferenceProfilePanelMode::NoSelection;
    QString nameText;
    QString statusText;
    QString descriptionText;
    QString summaryText;
    QString chooseButtonText;
    bool clearEnabled = false;
    bool reviewUpdateVisible = false;
    bool useSuggestionVisible = false;
    /** What "Use suggestion" asks for; empty without suggestions. */
    QString suggestedProfileId;
    bool showAllVisible = false;
    QString showAllButtonText;
    /** Empty unless a profile is shown; then strengths, outside, data needed. */
    QList<ReferenceProfilePanelSection> sections;
};

/** Section limits without "Show all properties". */
inline constexpr int kReferencePanelStrengthRows = 4;
inline constexpr int kReferencePanelOutsideRows = 4;
inline constexpr int kReferencePanelDataNeededRows = 3;

/** The state of a panel that has had no update yet. */
ReferenceProfilePanelState initialReferenceProfilePanelState();

/**
 * The panel's state for `input`. `profiles` (may be null) names the suggested
 * profile; `showAll` lifts the section limits. Pure; GUI thread not required.
 */
ReferenceProfilePanelState buildReferenceProfilePanelState(const ReferenceProfilePanelInput &input,
                                                           const ReferenceProfileSet *profiles, bool showAll);

/**
 * The bar of one content row: available, with missing data or not comparable as
 * the row's display status says, and the row's positions as they are.
 */
ReferenceTargetBarGeometry referencePanelBarGeometry(const ReferenceProfilePanelRow &row);

/**
 * The rich-text detail of content row `rowIndex` (every value escaped), or empty when
 * the index is outside the rows.
 */
QString referenceProfilePropertyDetailText(const ReferenceProfilePanelInput &input, int rowIndex);

/** Index of the first content row with `propertyId`, or -1. */
int referencePanelRowIndex(const ReferenceProfilePanelContent &content, const QString &propertyId);
