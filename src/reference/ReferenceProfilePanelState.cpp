/*
 * Turns the prepared panel content and the selection into what the panel displays, and writes the
 * detail text of a single property. Building a state starts from the initial one and takes one of
 * three branches: no selection, profile shown, or profile unavailable. The shown branch cuts the
 * sorted content rows into three sections, using the content's id lists as filters. The detail
 * text takes a row index into the same content and adds the first matching finding, contribution
 * result and limiting factor from the input. Nothing is kept between calls.
 */
#include "reference/ReferenceProfilePanelState.h"

#include "reference/ReferenceProfileSet.h"

#include <QStringList>

#include <algorithm>

namespace {

// Gives the free functions in this file a tr() with its own translation context, without needing a
// QObject.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceProfilePanelState)
};

// This and the next constant must equal the codes the content builder gives to missing and not
// comparable rows, or the bar flags go wrong.
constexpr int kDisplayMissingData = 5;
constexpr int kDisplayNotComparable = 6;
// Upper bound on the contribution lines listed in a property's detail text.
constexpr int kDriverLines = 5;

// Looks in the "ReferenceProfile" context rather than that of Text, because the content builder
// looks up stored profile names there too. Using tr() would miss those entries and could show a
// suggested profile under a different name than the selected one.
QString profileText(const QString &stored)
{
    if (stored.isEmpty())
        return stored;
    const QString text = QCoreApplication::translate("ReferenceProfile", stored.toUtf8().constData());
    return text.isEmpty() ? stored : text;
}

// The label names what a click will do, so an expanded panel offers "fewer".
QString showAllText(bool showAll)
{
    return showAll ? Text::tr("Show fewer properties") : Text::tr("Show all properties");
}

// Walks the content rows rather than `ids`, so a section inherits the panel order and `ids` acts
// as a filter. A negative `limit` means no limit; with 4 and six matching rows, the first four in
// panel order are shown. `outside` affects the button text, and `compact` reduces a row to its
// headline.
ReferenceProfilePanelSection section(const ReferenceProfilePanelContent &content, const QString &heading,
                                     const QString &emptyText, const QStringList &ids, int limit, bool outside,
                                     bool compact)
{
    ReferenceProfilePanelSection out;
    out.heading = heading;
    out.emptyText = emptyText;
    for (const ReferenceProfilePanelRow &row : content.rows) {
        // Counts rows already added, not rows looked at, so rows belonging to other sections do
        // not use up the limit.
        if (limit >= 0 && out.rows.size() >= limit)
            break;
        if (!ids.contains(row.propertyId))
            continue;
        ReferenceProfilePanelSectionRow shown;
        shown.propertyId = row.propertyId;
        shown.headline = Text::tr("%1 — %2").arg(row.label, row.statusText);
        shown.compact = compact;
        // A compact row keeps the defaults for its bar and display status.
        if (!compact) {
            shown.valuesText = Text::tr("Actual %1 · Target %2").arg(row.actualText, row.targetText);
            // The driver question needs both the outside section and a contribution link; a linked
            // strength still says "Details".
            shown.buttonText =
                outside && row.contributionLinked ? Text::tr("What drives this value?") : Text::tr("Details");
            shown.barGeometry = referencePanelBarGeometry(row);
            shown.displayStatus = row.displayStatus;
            shown.barDescription = row.statusText;
        }
        out.rows << shown;
    }
    return out;
}

// Clears what belongs to a shown profile. Callers run it before writing their own status or
// description, since it would wipe those texts; name and the other buttons are left alone.
void emptyProfileFields(ReferenceProfilePanelState &state)
{
    state.statusText.clear();
    state.descriptionText.clear();
    state.summaryText.clear();
    state.sections.clear();
    state.showAllVisible = false;
}

} // namespace

// Also the base of each built state, so a flag that a branch does not set, such as clearEnabled or
// useSuggestionVisible, stays false.
ReferenceProfilePanelState initialReferenceProfilePanelState()
{
    ReferenceProfilePanelState state;
    state.nameText = Text::tr("No reference profile selected");
    state.chooseButtonText = Text::tr("Choose profile");
    state.showAllButtonText = showAllText(false);
    return state;
}

// The inverse of the copying done when the content row was built. The positions are passed on even
// when a flag says there is no comparison.
ReferenceTargetBarGeometry referencePanelBarGeometry(const ReferenceProfilePanelRow &row)
{
    ReferenceTargetBarGeometry geometry;
    geometry.available = true;
    geometry.missingData = row.displayStatus == kDisplayMissingData;
    geometry.notComparable = row.displayStatus == kDisplayNotComparable;
    geometry.bandStart = row.bandStart;
    geometry.bandEnd = row.bandEnd;
    geometry.preferredPosition = row.preferredPosition;
    geometry.actualPosition = row.actualPosition;
    geometry.actualBelowScale = row.actualBelowScale;
    geometry.actualAboveScale = row.actualAboveScale;
    return geometry;
}

ReferenceProfilePanelState buildReferenceProfilePanelState(const ReferenceProfilePanelInput &input,
                                                           const ReferenceProfileSet *profiles, bool showAll)
{
    ReferenceProfilePanelState state = initialReferenceProfilePanelState();
    state.showAllButtonText = showAllText(showAll);
    const ReferenceProfileSelection &selection = input.selection;

    // Both conditions must hold. An empty id with another status, such as MissingProfile, goes on
    // to the branches below.
    if (selection.profileId.isEmpty() && selection.status == ReferenceSelectionStatus::None) {
        state.mode = ReferenceProfilePanelMode::NoSelection;
        emptyProfileFields(state);
        if (!input.suggestions.isEmpty()) {
            const QString id = input.suggestions.first().profileId;
            // The id stands in for the name when there is no profile set or the set does not know
            // the profile.
            QString name = id;
            if (profiles) {
                if (const ReferenceProfile *suggested = profiles->findProfile(id))
                    name = profileText(suggested->displayName);
            }
            state.descriptionText = Text::tr("Suggested: %1").arg(name);
            state.useSuggestionVisible = true;
            state.suggestedProfileId = id;
        }
        return state;
    }

    // A MissingProfile status wins over a profile that happens to be present, and any other status
    // without a profile also ends in the unavailable branch.
    if (selection.status != ReferenceSelectionStatus::MissingProfile && input.profile.has_value()) {
        const ReferenceProfilePanelContent &content = input.content;
        state.mode = ReferenceProfilePanelMode::ProfileShown;
        state.nameText = content.displayName;
        state.statusText = content.statusTitle;
        state.descriptionText = content.description;
        // Depends on the archived flag alone, so the notice also appears for an updated or legacy
        // selection.
        if (input.profile->archived) {
            state.descriptionText += QLatin1Char('\n')
                                     + Text::tr("This profile is archived. Current analysis remains unchanged. Restore "
                                                "it or choose another profile.");
        }
        // The counts come from the full id lists, not from the limited sections: with six ids
        // outside target the summary says 6 even while the section shows four rows.
        state.summaryText = Text::tr("%1 · %2 strengths · %3 outside target")
                                .arg(content.coverageText)
                                .arg(content.strengthPropertyIds.size())
                                .arg(content.outsideTargetPropertyIds.size());
        state.clearEnabled = true;
        state.chooseButtonText = Text::tr("Change profile");
        // In both states the profile is still shown, and the review action is offered next to it.
        state.reviewUpdateVisible = selection.status == ReferenceSelectionStatus::ProfileUpdated
                                    || selection.status == ReferenceSelectionStatus::Legacy;
        state.showAllVisible = true;
        const int noLimit = -1;
        // The flags at the end of each call are `outside` and `compact`: the middle section alone
        // may ask what drives a value, and the last alone is compact.
        state.sections << section(content, Text::tr("Strengths relative to this profile"),
                                  Text::tr("No matching strengths for comparable targets."),
                                  content.strengthPropertyIds, showAll ? noLimit : kReferencePanelStrengthRows, false,
                                  false)
                       << section(content, Text::tr("Areas outside the selected target"),
                                  Text::tr("No major deviations for comparable targets."),
                                  content.outsideTargetPropertyIds, showAll ? noLimit : kReferencePanelOutsideRows,
                                  true, false)
                       << section(content, Text::tr("Data needed for a fuller comparison"),
                                  Text::tr("No missing-data gaps for this profile."), content.dataNeededPropertyIds,
                                  showAll ? noLimit : kReferencePanelDataNeededRows, false, true);
        return state;
    }

    // Reached when a selection exists but its profile cannot be shown. The snapshot test below
    // changes the texts; the available actions are the same either way.
    state.mode = ReferenceProfilePanelMode::ProfileUnavailable;
    emptyProfileFields(state);
    if (selection.hasUsableTargetSnapshot()) {
        state.nameText = Text::tr("Source profile unavailable");
        state.statusText = Text::tr("Source profile is unavailable; copied historical targets remain available. No "
                                    "recalculation has occurred.");
    } else {
        state.nameText = Text::tr("Selected profile unavailable");
        state.statusText = Text::tr("Original target evidence is unavailable; comparison or explanation may be "
                                    "incomplete. Choose a replacement or clear the selection.");
    }
    // Clearing stays possible, so a selection whose profile is gone can still be removed.
    state.clearEnabled = true;
    state.chooseButtonText = Text::tr("Choose replacement");
    return state;
}

// The index fits the content it was looked up in; rebuilt content may order its rows differently,
// so look it up again. The -1 for an unknown id can go straight to the detail text, which answers
// with an empty string.
int referencePanelRowIndex(const ReferenceProfilePanelContent &content, const QString &propertyId)
{
    for (int i = 0; i < content.rows.size(); ++i) {
        if (content.rows.at(i).propertyId == propertyId)
            return i;
    }
    return -1;
}

QString referenceProfilePropertyDetailText(const ReferenceProfilePanelInput &input, int rowIndex)
{
    if (rowIndex < 0 || rowIndex >= input.content.rows.size())
        return QString();
    const ReferenceProfilePanelRow &row = input.content.rows.at(rowIndex);
    // Applied to the finished text, labels included, while the markup is added outside it. A name
    // like "A<B" therefore shows as typed instead of opening a tag.
    const auto esc = [](const QString &text) { return text.toHtmlEscaped(); };
    QStringList lines;
    lines << QStringLiteral("<b>%1</b>").arg(esc(row.label)) << esc(Text::tr("Status: %1").arg(row.statusText))
          << esc(Text::tr("Actual value: %1").arg(row.actualText))
          << esc(Text::tr("Target range: %1").arg(row.targetText))
          << esc(Text::tr("Preferred / delta: %1").arg(row.deltaText)) << esc(row.confidenceText)
          << esc(row.coverageText) << esc(Text::tr("Calculation source: %1").arg(row.calculationSourceText))
          << esc(Text::tr("Profile source: %1").arg(row.profileSourceText));

    // Findings are matched by their property_id parameter, and the first match in input order is
    // the one used.
    for (const ExplanationFinding &finding : input.findings) {
        if (finding.parameters.value(QStringLiteral("property_id")).toString() != row.propertyId)
            continue;
        // The leading break adds to the one from the final join, which leaves a blank line before
        // the block.
        lines << QStringLiteral("<br/>%1").arg(esc(ExplanationFindings::explanationText(finding.titleKey)));
        if (!finding.detailKey.isEmpty())
            lines << esc(ExplanationFindings::explanationText(finding.detailKey));
        break;
    }

    if (row.contributionLinked) {
        lines << QStringLiteral("<br/><b>%1</b>").arg(esc(Text::tr("What drives this value?")));
        for (const PropertyContributionResult &result : input.contributions) {
            // Accepts a result for the linked property or for the row's own. Input order decides
            // between them, so an own result listed first is used ahead of the linked one.
            if (result.propertyId != row.contributionPropertyId && result.propertyId != row.propertyId)
                continue;
            // The explicit int lets the constant and the list size be compared whatever integer
            // type the size has. Eight rows give five lines, and none gives just the support line.
            const int count = std::min<int>(kDriverLines, result.rows.size());
            for (int i = 0; i < count; ++i) {
                const ContributionRow &line = result.rows.at(i);
                QString text = line.attributes.value(QStringLiteral("display_label")).toString();
                // The row key stands in when the display label is missing or empty.
                if (text.isEmpty())
                    text = line.key;
                lines << QStringLiteral("• %1").arg(esc(text));
            }
            lines << esc(Text::tr("Support: evidence only — not an automatic recommendation."));
            break;
        }
    }

    // The heading is written inside the loop, so it appears only together with a matching factor;
    // further matches are ignored.
    if (row.limitingFactorLinked) {
        for (const LimitingFactorFinding &factor : input.limitingFactors) {
            if (factor.parameters.value(QStringLiteral("property_id")).toString() != row.propertyId)
                continue;
            lines << QStringLiteral("<br/><b>%1</b>").arg(esc(Text::tr("Related limiting factor")))
                  << esc(ExplanationFindings::explanationText(factor.titleKey));
            if (!factor.detailKey.isEmpty())
                lines << esc(ExplanationFindings::explanationText(factor.detailKey));
            break;
        }
    }
    return lines.join(QStringLiteral("<br/>"));
}
