/*
 * Turns a physics estimate into the numbers, bar lengths and translated labels of the soak card.
 * soakPreview gets the estimate from the current snapshot and physicsPreviewFrom does the
 * formatting.
 */
#include "workbench/insights/hookbait/InsightsPhysicsPreview.h"

#include "analysis/eggs/EggVolumeModel.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"
#include "core/DisplayNumber.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

InsightsPhysicsPreview physicsPreviewFrom(const BaitPhysicsEstimate &estimate)
{
    InsightsPhysicsPreview preview;
    // A lift of 103.5 gives the label 104 and a bar of 100; -2.5 gives -3 and a bar of 0.
    preview.lift = int(std::lround(estimate.liftScore));
    preview.density = estimate.densityScore;
    preview.balance = int(std::lround(estimate.balanceScore));
    preview.liftBar = std::clamp(preview.lift, 0, 100);
    preview.densityBar = std::clamp(int(std::lround(estimate.densityScore)), 0, 100);
    preview.balanceBar = std::clamp(preview.balance, 0, 100);
    preview.liftText = QCoreApplication::translate("InsightsPhysicsPreview", "Lift: %1").arg(preview.lift);
    preview.densityText =
        QCoreApplication::translate("InsightsPhysicsPreview", "Density: %1").arg(displayNumber(preview.density, 2));
    preview.balanceText = QCoreApplication::translate("InsightsPhysicsPreview", "Balance: %1").arg(preview.balance);
    return preview;
}

InsightsPhysicsPreview soakPreview(const Recipe &recipe, int hours)
{
    const SharedAnalysisDataSnapshot::Ptr snapshot = SharedAnalysisDataSnapshot::current();
    // The default estimate goes through the same formatting, so the labels are filled even without
    // a snapshot.
    if (!snapshot)
        return physicsPreviewFrom(BaitPhysicsEstimate());
    return physicsPreviewFrom(EggVolumeModel::estimate(recipe, &snapshot->physicsTable(), hours));
}
