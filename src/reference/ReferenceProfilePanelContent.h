#pragma once

#include "core/ReferenceProfile.h"
#include "core/ReferenceProfileSelection.h"
#include "reference/ReferenceProfileEvaluation.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

/** One row of the reference panel: texts, status and target bar of one target. */
struct ReferenceProfilePanelRow
{
    QString propertyId;
    QString label;
    /** The actual value in the row's unit, or "n/a". */
    QString actualText;
    QString targetText;
    /** The deviation from the target centre in the row's unit, no plus sign; or "n/a". */
    QString deltaText;
    /** 0 within target, 1 slightly below, 2 slightly above, 3 far below, 4 far above, 5 missing data, 6 not comparable. */
    int displayStatus = 5;
    ReferenceTargetStatus status = ReferenceTargetStatus::MissingData;
    /** Display group 0..7, or 8 for rows without a comparison. */
    int group = 8;
    std::optional<double> actualPosition;
    std::optional<double> preferredPosition;
    std::optional<double> bandStart;
    std::optional<double> bandEnd;
    bool actualBelowScale = false;
    bool actualAboveScale = false;
    QString confidenceText;
    /** "Coverage 1.00" or "Coverage 0.00". */
    QString coverageText;
    QString statusText;
    bool contributionLinked = false;
    bool limitingFactorLinked = false;
    /** "reference_profile|<id>|<status>". */
    QString findingKey;
    QString contributionPropertyId;
    /** "reference_profile.general.property_deviation|<id>" for deviating rows. */
    QString limitingFactorKey;
    /** Which analysis produced the actual value. */
    QString calculationSourceText;
    /** "<name> reference profile, version <n>". */
    QString profileSourceText;
    /** Copy of the evaluation row's details. */
    QVariantMap details;
};

/** Everything the reference panel shows for one recipe and its profile. */
struct ReferenceProfilePanelContent
{
    QString profileId;
    /** Translated when a translation exists, else as stored. */
    QString displayName;
    QString description;
    QString profileCategory;
    QString versionText;
    QString sourceText;
    QString coverageText;
    QString statusTitle;
    ReferenceSelectionStatus selectionStatus = ReferenceSelectionStatus::None;
    /** In panel order: display group, importance (highest first), position in the profile, id. */
    QList<ReferenceProfilePanelRow> rows;
    /** These three lists follow the evaluation's row order. */
    QStringList strengthPropertyIds;
    QStringList outsideTargetPropertyIds;
    QStringList dataNeededPropertyIds;
    /** The evaluation's notes, led by the archived notice when it applies. */
    QStringList notes;
    /** "fingerprint" of the profile and "reportIdentity" of the evaluation. */
    QVariantMap details;
};

/**
 * The reference panel's content for `profile`, the recipe's `evaluation` against it and
 * the recipe's resolved `selection` (only its status is read). Pure; never fails.
 */
ReferenceProfilePanelContent buildReferenceProfilePanelText(const ReferenceProfile &profile,
                                                            const ReferenceProfileEvaluation &evaluation,
                                                            const ReferenceProfileSelection &selection);
