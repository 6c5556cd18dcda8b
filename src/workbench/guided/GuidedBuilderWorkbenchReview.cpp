/*
 * Turns the choices and the checked rows of m_rows into a creation request, and from that request
 * builds the review page and the preservation rows. refreshReview drives this: it takes one
 * request, tries it on a scratch recipe version for the preservation preview, adds the balance of
 * the checked ingredients and renders the page last. The rows must be up to date before it runs,
 * since both the request and the page are read from them. logReferencePageCounts only reports on
 * the same rows and changes nothing.
 */
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include "core/Recipe.h"
#include "core/RecipeVersion.h"
#include "guided/GuidedBuilderHost.h"
#include "guided/GuidedLog.h"
#include "guided/GuidedPreservationTexts.h"
#include "guided/GuidedReviewPage.h"
#include "guided/GuidedTexts.h"

#include <optional>

// The request the choices make, the review page and the preservation rows above the suggestions.

GuidedCreationRequest GuidedBuilderWorkbench::currentRequest() const
{
    // Built fresh from the members on each call, without changing them. Base rows are passed over
    // in the loop; replacements of their lines travel in manualReplacements.
    GuidedCreationRequest request;
    request.name = m_name.trimmed();
    request.type = m_type;
    request.addStarterAmounts = m_starterAmounts;
    request.primaryStrategy = primary();
    request.secondaryStrategy = secondary();
    request.budget = budget();
    request.eggSystem = eggSystem();
    request.baseCategories = checkedBaseCategories();
    request.functionalLayers = checkedFunctionalLayers();
    request.usagePurpose = purpose();
    request.styleId = styleId();
    request.manualReplacements = m_replacement.records();
    request.eggLiquidMl = m_host.guidedEggLiquidMl();
    request.preservationProfile = m_preservation;
    for (const GuidedBuilderRow &row : m_rows) {
        // Liquids are recorded either way, because leaving one out is also a decision. With liquid
        // 40 checked and 41 unchecked, 40 goes to selectedIndices and 41 to
        // uncheckedReferenceLiquids.
        if (row.kind == GuidedRowKind::ReferenceLiquid) {
            if (row.checked)
                request.selectedIndices.append(row.catalogIndex);
            else
                request.uncheckedReferenceLiquids.insert(row.catalogIndex);
        } else if (row.kind == GuidedRowKind::Suggested && row.checked) {
            request.selectedIndices.append(row.catalogIndex);
        } else if (row.kind == GuidedRowKind::Budget && row.checked) {
            // A budget row is passed on as a substitution and not as a selected index: its
            // catalogIndex names the ingredient to be replaced, so selecting it would add the
            // wrong one.
            guidedUpsertBudgetSubstitution(request.budgetSubstitutions, row.budget);
        }
    }
    return request;
}

// Renders the review from the current state. Free mode needs only the basic choices and returns
// before the catalog, the rows and the previews are touched.
void GuidedBuilderWorkbench::refreshReview()
{
    ++m_reviewGeneration;
    GuidedReviewInput input;
    input.guided = !m_free;
    input.name = m_name;
    input.typeText = typeText();
    input.type = m_type;
    input.usagePurpose = purpose();
    input.primary = primary();
    input.secondary = secondary();
    input.budget = budget();
    input.starterAmounts = m_starterAmounts;
    if (!input.guided) {
        m_reviewHtml = guidedReviewPageHtml(input);
        // Free mode lets the page start from the top, while the guided page below asks to keep its
        // scroll position across refreshes.
        m_reviewKeepsScroll = false;
        return;
    }
    const GuidedCatalog catalog = m_host.guidedCatalog();
    // Taken once and reused for the page and the scratch recipe, so both describe the same
    // selection.
    const GuidedCreationRequest request = currentRequest();
    input.baseCategories = request.baseCategories;
    input.functionalLayers = request.functionalLayers;
    input.styleId = styleId();
    input.styleText = styleText();
    input.styleVisible = styleRowVisible();
    input.eggSystem = eggSystem();
    input.preservationProfile = request.preservationProfile;
    input.preservationText = preservationText();
    input.manualReplacements = request.manualReplacements;
    input.hasSelectedBudgetSubstitutions = !request.budgetSubstitutions.isEmpty();
    input.eggLiquidMl = request.eggLiquidMl;
    input.catalog = catalog;
    for (const GuidedBuilderRow &row : std::as_const(m_rows)) {
        GuidedReviewRow reviewRow;
        reviewRow.kind = int(row.kind);
        // Reference base lines are always part of the recipe: they count as checked.
        const bool baseLine = row.kind == GuidedRowKind::ReferenceBase;
        reviewRow.checkable = baseLine || row.checkable;
        // For other rows a check counts only if the row is checkable, so a leftover checked flag
        // on an information row has no effect.
        reviewRow.checked = baseLine || (row.checkable && row.checked);
        reviewRow.catalogIndex = row.catalogIndex;
        reviewRow.source = row.source;
        reviewRow.amount = row.amount;
        // Only budget rows carry a substitute, a mode and a replaced amount. Their label is also
        // copied, while other kinds are described by index, source and amount.
        if (row.kind == GuidedRowKind::Budget) {
            reviewRow.replacementIndex = row.budget.toIndex;
            reviewRow.mode = row.budget.mode;
            reviewRow.replaceAmount = row.budget.replaceAmount;
            reviewRow.replacementName = row.budget.toName;
            reviewRow.text = row.text;
        }
        input.rows.append(reviewRow);
    }

    const int profile = request.preservationProfile;
    // Stays empty when there is no preservation preview, which later tells refreshPreservationRows
    // to leave its list empty.
    std::optional<Recipe> preserved;
    double mlPerEgg = 55.0;
    // Profile 0 and types outside 0 to 2 get no preservation preview.
    if (profile != 0 && m_type >= 0 && m_type <= 2) {
        // The recipe creation would make, on a scratch version: the preservation preview judges that.
        GuidedCreationRequest previewRequest = request;
        // The placeholder name is set on a copy, so it reaches only the scratch recipe and not the
        // request the page was filled from.
        if (previewRequest.name.isEmpty())
            previewRequest.name = GuidedText::tr("Guided preview");
        RecipeVersion scratch;
        // The scratch version has to be filled before the preservation step and the egg volume
        // below read it. It is a local object and is gone when this block ends.
        guidedFillLabVersion(previewRequest, catalog, scratch, false);
        preserved = guidedPreservationApply(scratch, m_type);
        // The scratch version's own egg volume comes first, then the request's, then 55. With 0 in
        // the version and 52 in the request the result is 52; with 0 in both it is 55.
        mlPerEgg = scratch.mlPerEgg > 0.0 ? scratch.mlPerEgg : (request.eggLiquidMl > 0.0 ? request.eggLiquidMl : 55.0);
        input.preservationHtml = guidedPreservationTargetHtml(profile, input.preservationText, *preserved, mlPerEgg);
        if (catalog.ingredients)
            input.preservationHtml +=
                guidedPreservationPlanHtml(profile, *preserved, mlPerEgg, *catalog.ingredients, m_type);
    }
    // Called in both cases: a null pointer clears rows left from an earlier profile. The pointer
    // refers to the local optional and is valid only during the call.
    refreshPreservationRows(preserved ? &*preserved : nullptr, mlPerEgg);

    if (catalog.ingredients && !catalog.isEmpty()) {
        QList<qint32> selection;
        for (const GuidedReviewRow &row : std::as_const(input.rows)) {
            // Budget rows are left out because their index is the ingredient being replaced. Base
            // lines take part since they were marked checked above. Duplicates are dropped and row
            // order is kept, so 12, 30, 12 becomes 12, 30.
            if (row.checked && row.kind != int(GuidedRowKind::Budget) && row.catalogIndex >= 0
                && row.catalogIndex < catalog.size() && !selection.contains(row.catalogIndex))
                selection.append(row.catalogIndex);
        }
        const QSet<QString> stock = m_host.guidedInStockIds();
        const QDateTime now = QDateTime::currentDateTime();
        input.balanceHtml = guidedReviewBalanceHtml(m_balanceState, currentContext(catalog, stock, now),
                                                    *catalog.ingredients, catalog.language, selection, stock, now);
    }
    // Rendered only after the preservation and balance parts are in the input, since the page is
    // built from it in one go.
    m_reviewHtml = guidedReviewPageHtml(input);
    m_reviewKeepsScroll = true;
}

// Fills a list separate from m_rows, so these rows are not seen by currentRequest, the restored
// checks or the page counts.
void GuidedBuilderWorkbench::refreshPreservationRows(const Recipe *preserved, double mlPerEgg)
{
    // Cleared before the early returns, so no outcome leaves rows of a previous recipe behind.
    m_preservationRows.clear();
    const GuidedCatalog catalog = m_host.guidedCatalog();
    if (!preserved || !catalog.ingredients)
        return;
    const std::optional<QStringList> texts =
        guidedPreservationRows(*preserved, m_preservation, *catalog.ingredients, mlPerEgg, m_type);
    // No value means there is nothing to show, not even a header. A value with an empty list would
    // still give the header.
    if (!texts)
        return;
    GuidedBuilderRow header;
    header.kind = GuidedRowKind::Header;
    header.text = GuidedText::tr("Preservation Profile Additions");
    header.bold = true;
    m_preservationRows.append(header);
    for (const QString &text : *texts) {
        GuidedBuilderRow row;
        row.kind = GuidedRowKind::Info;
        row.text = text;
        m_preservationRows.append(row);
    }
}

// Counts visible and checked rows by where their ingredient comes from: dry base, reference liquid
// or extra. It must run after the rows are complete and the user's checks are restored.
void GuidedBuilderWorkbench::logReferencePageCounts(bool neutralStrategy, bool neutralPreview) const
{
    QSet<int> dryIndices;
    QSet<int> liquidIndices;
    for (const GuidedReferencePlanLine &line : m_replacementPlan.dryLines)
        dryIndices.insert(line.catalogIndex);
    for (const GuidedReferencePlanLine &line : m_replacementPlan.liquidLines)
        liquidIndices.insert(line.catalogIndex);
    int dryVisible = 0, liquidVisible = 0, extraVisible = 0;
    int dryChecked = 0, liquidChecked = 0, extrasChecked = 0;
    for (const GuidedBuilderRow &row : m_rows) {
        // Base lines cannot be unchecked, so they count as checked rows of the recipe.
        const bool baseLine = row.kind == GuidedRowKind::ReferenceBase;
        // Budget rows are skipped because their index repeats a base ingredient and would count it
        // twice. Headers and information rows drop out because they are not checkable.
        if (row.kind == GuidedRowKind::Budget || (!baseLine && !row.checkable))
            continue;
        const bool checked = baseLine || row.checked;
        // The dry set is tested first, so an ingredient that is in both the dry and the liquid
        // lines counts as dry.
        if (dryIndices.contains(row.catalogIndex)) {
            ++dryVisible;
            dryChecked += int(checked);
        } else if (liquidIndices.contains(row.catalogIndex)) {
            ++liquidVisible;
            liquidChecked += int(checked);
        } else if (row.catalogIndex >= 0) {
            ++extraVisible;
            extrasChecked += int(checked);
        }
    }
    const auto number = [](int value) { return QString::number(value); };
    qCInfo(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_PAGE4_COUNTS]" << "referenceDryVisible=" + number(dryVisible)
                               << "referenceLiquidVisible=" + number(liquidVisible)
                               << "extraVisible=" + number(extraVisible) << "checkedReferenceDry=" + number(dryChecked)
                               << "checkedReferenceLiquid=" + number(liquidChecked)
                               << "checkedExtras=" + number(extrasChecked);
    // The total adds the three checked counts: 10 base lines, 1 checked liquid and 3 checked
    // extras give totalChecked=14.
    qCDebug(lcGuided).noquote() << "[LAB_GUIDED_REFERENCE_CHECKBOX_SUMMARY]"
                                << "referenceId=" + m_replacementPlan.referenceId
                                << "neutral=" + number(int(neutralStrategy)) << "checkedReferenceDry=" + number(dryChecked)
                                << "checkedReferenceLiquid=" + number(liquidChecked)
                                << "checkedExtras=" + number(extrasChecked)
                                << "totalChecked=" + number(dryChecked + liquidChecked + extrasChecked);
    // In this mode buildAdditionRows stops before adding suggestions, so checkedExtras is 0 here.
    if (neutralPreview)
        qCDebug(lcGuided).noquote() << "[LAB_GUIDED_NEUTRAL_REFERENCE_COUNTS]"
                                    << "referenceDryVisible=" + number(dryVisible)
                                    << "referenceLiquidVisible=" + number(liquidVisible)
                                    << "checkedReferenceDry=" + number(dryChecked)
                                    << "checkedReferenceLiquid=" + number(liquidChecked)
                                    << "checkedExtras=" + number(extrasChecked);
}
