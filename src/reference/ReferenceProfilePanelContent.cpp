/*
 * Turns a profile, its evaluation and the selection status into the texts, bar positions and id
 * lists of the reference panel. The evaluation drives the work: one pass over its rows formats the
 * values, picks a display status and group, and files the property id under strengths, outside
 * target or data needed. The profile's targets supply importance and position, which a final sort
 * uses to put the rows in panel order. Sorting comes last, so the id lists keep the evaluation's
 * order while the rows do not.
 */
#include "reference/ReferenceProfilePanelContent.h"

#include "reference/ReferenceProfileTexts.h"
#include "reference/ReferenceTargetBar.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace {

// Runtime half of the translation: QT_TRANSLATE_NOOP at the call sites marks the literal for
// extraction and passes it through unchanged, and the lookup happens here. Both must name the
// "ReferenceProfile" context, or the extracted entry is not found and the source text appears.
QString translated(const char *text)
{
    return QCoreApplication::translate("ReferenceProfile", text);
}

// Profile names and descriptions are their own translation sources.
QString translatedStored(const QString &stored)
{
    // An empty name or description has nothing to look up and stays empty.
    if (stored.isEmpty())
        return stored;
    // translate() takes UTF-8 and hands back the source text when no entry exists, so an
    // untranslated profile name comes out as stored. The check below covers a lookup that yields
    // an empty string.
    const QString text = QCoreApplication::translate("ReferenceProfile", stored.toUtf8().constData());
    return text.isEmpty() ? stored : text;
}

// Archiving changes the title for an Active selection alone; the other states keep their own title
// even when the profile is archived.
QString statusTitle(ReferenceSelectionStatus status, bool archived)
{
    switch (status) {
    case ReferenceSelectionStatus::None:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "No reference profile selected"));
    case ReferenceSelectionStatus::Active:
        return archived ? translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Selected profile is archived"))
                        : translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Selected profile"));
    case ReferenceSelectionStatus::MissingProfile:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Profile unavailable"));
    case ReferenceSelectionStatus::ProfileUpdated:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Profile updated"));
    case ReferenceSelectionStatus::Legacy:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Legacy selection"));
    }
    // Reached just for a value outside the enumerators. The switch has no default, so compilers
    // can warn when a new status is not handled.
    return QString();
}

// Folds the evaluation status into the panel's numeric code, with Excellent and WithinTarget
// sharing 0. The numbers are a contract: the builder below treats 1 to 4 as outside target, and
// the panel state compares against 5 and 6, so renumbering has to reach those places too.
int displayStatusOf(ReferenceTargetStatus status)
{
    switch (status) {
    case ReferenceTargetStatus::Excellent:
    case ReferenceTargetStatus::WithinTarget:
        return 0;
    case ReferenceTargetStatus::SlightlyLow:
        return 1;
    case ReferenceTargetStatus::SlightlyHigh:
        return 2;
    case ReferenceTargetStatus::FarLow:
        return 3;
    case ReferenceTargetStatus::FarHigh:
        return 4;
    case ReferenceTargetStatus::MissingData:
        return 5;
    case ReferenceTargetStatus::NotComparable:
        break;
    }
    return 6;
}

// Takes the code from displayStatusOf; 6 and unknown numbers fall through to "Not comparable".
QString displayStatusText(int displayStatus)
{
    switch (displayStatus) {
    case 0:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Within target"));
    case 1:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Slightly below target"));
    case 2:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Slightly above target"));
    case 3:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Far below target"));
    case 4:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Far above target"));
    case 5:
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Missing data"));
    default:
        break;
    }
    return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Not comparable"));
}

// Reads the key the evaluation writes. The amino values come out of the composition
// analysis and the hydration out of the dough workability model, so each names its
// own analysis rather than falling back to the nutrition text.
QString calculationSourceText(const QVariantMap &details)
{
    // A missing key gives an empty string, which matches none of the names below and ends at the
    // nutrition text, as does an unknown system name.
    const QString system = details.value(QStringLiteral("source_system")).toString();
    if (system == QLatin1String("moisture_model"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Calculated by Rolling Workability"));
    if (system == QLatin1String("shelf_life"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Calculated by Shelf Life estimate"));
    if (system == QLatin1String("property_contribution"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Calculated by Property Contribution"));
    if (system == QLatin1String("recipe_insights") || system == QLatin1String("amino"))
        return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Calculated by Recipe Insights"));
    return translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Calculated by Final Bait Nutrition"));
}

// A higher rank sorts earlier within a display group. An unknown value ranks 0, behind Low.
int importanceRank(ReferenceTargetImportance importance)
{
    switch (importance) {
    case ReferenceTargetImportance::Low:
        return 1;
    case ReferenceTargetImportance::Medium:
        return 2;
    case ReferenceTargetImportance::High:
        return 3;
    case ReferenceTargetImportance::Critical:
        return 4;
    }
    return 0;
}

// One above the display groups 0 to 7, so rows without a comparison sort to the end. The same
// number later marks a row as needing data.
constexpr int kNoComparisonGroup = 8;
// Sort position for ids that are not among the profile's targets; it places them after real
// targets as long as profile positions stay below it.
constexpr int kNotATargetPosition = 9999;

} // namespace

ReferenceProfilePanelContent buildReferenceProfilePanelText(const ReferenceProfile &profile,
                                                            const ReferenceProfileEvaluation &evaluation,
                                                            const ReferenceProfileSelection &selection)
{
    ReferenceProfilePanelContent content;
    content.profileId = profile.profileId;
    content.displayName = translatedStored(profile.displayName);
    content.description = translatedStored(profile.description);
    content.profileCategory = profile.profileCategory;
    content.versionText = QCoreApplication::translate("ReferenceProfile", "Version %1").arg(profile.version);
    content.sourceText = profile.source.isEmpty()
                             ? translated(QT_TRANSLATE_NOOP("ReferenceProfile", "Built-in reference profile"))
                             : profile.source;
    content.selectionStatus = selection.status;
    content.coverageText = QCoreApplication::translate("ReferenceProfile", "Coverage: %1 of %2 targets comparable")
                               .arg(evaluation.comparableCount)
                               .arg(profile.targetProperties.size());
    content.notes = evaluation.notes;
    content.statusTitle = statusTitle(selection.status, profile.archived);
    // The notice is prepended after the evaluation's notes are copied in; in the reverse order the
    // assignment would drop it.
    if (profile.archived && selection.status == ReferenceSelectionStatus::Active) {
        content.notes.prepend(translated(QT_TRANSLATE_NOOP(
            "ReferenceProfile",
            "This profile is archived. Current analysis remains unchanged. Restore it or choose another profile.")));
    }

    // Later targets of a repeated property id replace earlier ones.
    QHash<QString, ReferenceTargetImportance> importanceById;
    // Index of the target in the profile, used as a tie-breaker in the sort. An id listed at 2 and
    // again at 5 ends up with position 5 and the importance of that later entry.
    QHash<QString, int> positionById;
    for (int i = 0; i < profile.targetProperties.size(); ++i) {
        const ReferenceTargetProperty &target = profile.targetProperties.at(i);
        importanceById.insert(target.propertyId, target.importance);
        positionById.insert(target.propertyId, i);
    }

    const QString profileSource = QCoreApplication::translate("ReferenceProfile", "%1 reference profile, version %2")
                                      .arg(content.displayName)
                                      .arg(profile.version);
    const QString notAvailable = translated(QT_TRANSLATE_NOOP("ReferenceProfile", "n/a"));

    content.rows.reserve(evaluation.rows.size());
    for (const ReferenceProfileEvaluationRow &source : evaluation.rows) {
        ReferenceProfilePanelRow row;
        row.propertyId = source.propertyId;
        row.label = referencePropertyLabel(source.propertyId);
        row.status = source.status;
        row.displayStatus = displayStatusOf(source.status);
        row.statusText = displayStatusText(row.displayStatus);
        // Decides between a real display group and group 8. It corresponds to display statuses 0
        // to 4; 5 and 6 are the rows without a comparison.
        const bool compared = source.status != ReferenceTargetStatus::NotComparable
                              && source.status != ReferenceTargetStatus::MissingData;
        row.group = compared ? referencePropertyGroup(source.propertyId) : kNoComparisonGroup;
        // Both tests are needed: the optional guards the dereference, and a cleared hasActual
        // hides a value that is present.
        row.actualText = source.hasActual && source.actualValue ? formatReferenceValue(*source.actualValue, source.unitId)
                                                                : notAvailable;
        row.targetText =
            formatReferenceTargetRange(source.targetMin, source.targetMax, source.targetPreferred, source.unitId);
        row.deltaText = source.deviation ? formatReferenceValue(*source.deviation, source.unitId) : notAvailable;
        row.confidenceText = referenceConfidenceLabel(source.evidence);
        // The clamp keeps the printed share between 0 and 1, so 1.3 reads "Coverage 1.00" and -0.2
        // reads "Coverage 0.00".
        row.coverageText = QCoreApplication::translate("ReferenceProfile", "Coverage %1")
                               .arg(QString::number(std::clamp(source.coverage01, 0.0, 1.0), 'f', 2));

        // The bar works from the unformatted numbers and the detailed status, not from the display
        // code. The resulting positions are stored on the row, from which the panel state later
        // rebuilds a geometry.
        ReferenceTargetBarInput bar;
        bar.hasActual = source.hasActual;
        bar.actualValue = source.actualValue;
        bar.targetMin = source.targetMin;
        bar.targetMax = source.targetMax;
        bar.targetPreferred = source.targetPreferred;
        bar.status = source.status;
        const ReferenceTargetBarGeometry geometry = referenceTargetBarGeometry(bar);
        row.actualPosition = geometry.actualPosition;
        row.preferredPosition = geometry.preferredPosition;
        row.bandStart = geometry.bandStart;
        row.bandEnd = geometry.bandEnd;
        row.actualBelowScale = geometry.actualBelowScale;
        row.actualAboveScale = geometry.actualAboveScale;

        // The presence of either key makes the link, even if its value is empty.
        row.contributionLinked = source.details.contains(QStringLiteral("contribution_property_id"))
                                 || source.details.contains(QStringLiteral("related_contribution_identity"));
        // Membership in the evaluation's deviation list decides this, independently of the display
        // status computed above.
        row.limitingFactorLinked = evaluation.deviationPropertyIds.contains(source.propertyId);
        // The two-argument arg() replaces both markers in one pass, so a percent sequence inside
        // the id is not substituted again.
        row.findingKey = QStringLiteral("reference_profile|%1|%2")
                             .arg(source.propertyId, referenceTargetStatusName(source.status));
        if (row.contributionLinked) {
            const QString linked = source.details.value(QStringLiteral("contribution_property_id")).toString();
            // Falls back to the row's own id when the link comes from the related identity alone
            // or the stored id is empty, so a linked row does not lose its target.
            row.contributionPropertyId = linked.isEmpty() ? source.propertyId : linked;
        }
        if (row.limitingFactorLinked)
            row.limitingFactorKey = QStringLiteral("reference_profile.general.property_deviation|%1").arg(source.propertyId);
        row.calculationSourceText = calculationSourceText(source.details);
        row.profileSourceText = profileSource;
        row.details = source.details;
        content.rows.append(row);

        // The three lists are filled before the sort. The panel state uses them for membership and
        // counts and takes the display order from the rows.
        if (evaluation.matchedPropertyIds.contains(row.propertyId))
            content.strengthPropertyIds.append(row.propertyId);
        // Every compared row outside its range counts, slight or far: the summary's
        // "outside target" figure and the section under it list what the rows show.
        if (row.displayStatus >= 1 && row.displayStatus <= 4)
            content.outsideTargetPropertyIds.append(row.propertyId);
        if (row.group == kNoComparisonGroup)
            content.dataNeededPropertyIds.append(row.propertyId);
    }

    // An id without a target in the profile counts as Medium, rank 2.
    const auto rankOf = [&importanceById](const QString &id) {
        return importanceRank(importanceById.value(id, ReferenceTargetImportance::Medium));
    };
    // Compares group, then importance, then profile position, then id. Within one group a Critical
    // target at position 7 (rank 4) comes before a High one at position 0 (rank 3), while a lower
    // group number beats both. Rows equal in all four keep their evaluation order because the sort
    // is stable.
    std::stable_sort(content.rows.begin(), content.rows.end(),
                     [&](const ReferenceProfilePanelRow &a, const ReferenceProfilePanelRow &b) {
                         if (a.group != b.group)
                             return a.group < b.group;
                         const int rankA = rankOf(a.propertyId);
                         const int rankB = rankOf(b.propertyId);
                         // The comparison is reversed here, since a larger rank has to come first.
                         if (rankA != rankB)
                             return rankA > rankB;
                         const int positionA = positionById.value(a.propertyId, kNotATargetPosition);
                         const int positionB = positionById.value(b.propertyId, kNotATargetPosition);
                         if (positionA != positionB)
                             return positionA < positionB;
                         // Decides between different ids that both lack a target and so share the
                         // fallback position; two targeted ids already differ in position.
                         return a.propertyId < b.propertyId;
                     });

    content.details.insert(QStringLiteral("fingerprint"), referenceProfileFingerprint(profile));
    content.details.insert(QStringLiteral("reportIdentity"), evaluation.identityText());
    return content;
}
