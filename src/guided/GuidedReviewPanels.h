#pragma once

#include "guided/GuidedBalanceAssistant.h"
#include "optimizer/PreservationSupport.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

/*
 * Two blocks of the guided review: the "Preservation Profile Additions" rows
 * that list what the preservation planner adds or replaces, and the "Recipe
 * Balance" panel with the assistant's suggestions for the findings the user
 * has opened. Widget-free; the dialog shows the texts as they are.
 */

/**
 * The note rows under "Preservation Profile Additions" (the header excluded)
 * for a plan of `baitType` (0 boilie, 1 wafter, 2 pop-up). An ingredient the
 * catalog lacks reads "✗ … — not in catalog" with the amount it would need.
 */
QStringList guidedPreservationRowTexts(const PreservationSupportPlan &plan, int baitType);

/**
 * The "Preservation Profile Additions" rows for `preserved` (the recipe the
 * creation would make) brought to `preservationProfile` with `catalog` and
 * `mlPerEgg` ml of liquid per egg: the planner's rows for `baitType`, which
 * may be none. No section at all (nullopt) for profile 0 or an empty catalog.
 */
std::optional<QStringList> guidedPreservationRows(const Recipe &preserved, int preservationProfile,
                                                  const QList<Ingredient> &catalog, double mlPerEgg, int baitType);

/** What the balance panel keeps while the dialog is open. */
struct GuidedReviewBalanceState
{
    /** Finding ids whose suggestions are shown. */
    QSet<QString> expandedFindingIds;
    QByteArray lastFingerprint;
    bool fingerprintStored = false;
};

/**
 * Opens or closes the finding named by a "guided-balance:toggle:<id>" link;
 * false (nothing changed) for any other link or an empty id.
 */
bool guidedToggleBalanceFinding(GuidedReviewBalanceState &state, const QString &url);

/**
 * The "Recipe Balance" panel for `selection` (catalog indices) under
 * `context`. The assistant's process-wide cache is cleared at the first panel
 * of a dialog and whenever the context changes, so no suggestion or "owned"
 * mark of another state survives; expanded ids that name no finding are dropped.
 */
QString guidedReviewBalanceHtml(GuidedReviewBalanceState &state, const GuidedBuilderContext &context,
                                const IngredientCatalog &catalog, const DisplayLanguage &language,
                                const QList<qint32> &selection, const QSet<QString> &ownedKeys,
                                const QDateTime &now);
