/*
 * Turns a preservation plan into translated note rows, and the set of opened findings into the
 * balance panel's HTML. guidedPreservationRows runs the planner and hands its plan to
 * guidedPreservationRowTexts, which reads the plan without changing it. On the balance side the
 * caller keeps one GuidedReviewBalanceState: guidedToggleBalanceFinding edits its set of open ids,
 * and guidedReviewBalanceHtml evaluates the selection, drops ids that match no finding, gathers
 * suggestions and renders. A toggle therefore shows once the panel has been built again.
 */
#include "guided/GuidedReviewPanels.h"

#include "core/DisplayNumber.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "guided/GuidedBalanceEngine.h"
#include "guided/GuidedKeywords.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(GuidedText)
};

// Amounts must exceed this to get a row. Rounding to whole numbers goes half away from zero, so
// whatever passes the test shows as at least 1 and no row reads "+0"; an amount of exactly 0.5 is
// dropped.
constexpr double kShown = 0.5;

// The planner's note for an ingredient the catalog lacks (its own source text).
bool missing(const PreservationSupportPlan &plan, const char *note)
{
    // The note is looked up in its translated form, so the literal passed in must equal the
    // planner's own source text. A changed wording there would make an absent ingredient look
    // available here.
    return plan.notes.contains(QCoreApplication::translate("PreservationSupport", note));
}

// Rounds before formatting, half away from zero: 12.5 becomes 13 and 12.4 becomes 12.
QString wholeNumber(double value)
{
    return displayNumber(double(std::llround(value)), 0);
}

} // namespace

std::optional<QStringList> guidedPreservationRows(const Recipe &preserved, int preservationProfile,
                                                  const QList<Ingredient> &catalog, double mlPerEgg, int baitType)
{
    // An absent result is not the same as an empty list: a plan may yield no rows and the section
    // still applies.
    if (preservationProfile == 0 || catalog.isEmpty())
        return std::nullopt;
    const PreservationSupportPlan plan =
        PreservationSupport::applyTarget(preserved, preservationProfile, catalog, {}, mlPerEgg, {true, true});
    return guidedPreservationRowTexts(plan, baitType);
}

QStringList guidedPreservationRowTexts(const PreservationSupportPlan &plan, int baitType)
{
    QStringList rows;
    const PreservationTargetStatus &target = plan.target;
    const bool glycolMissing = missing(plan, QT_TRANSLATE_NOOP("PreservationSupport", "Missing preservation ingredient: Propylene Glycol"));
    // A met target replaces just the three addition rows; the water, egg and net liquid rows below
    // are still tested on their own amounts.
    if (target.met) {
        rows.append(Text::tr("Preservation target already met — no additions"));
    } else {
        if (target.propyleneGlycolAdd > kShown)
            rows.append(glycolMissing ? Text::tr("✗ %1 — not in catalog (needs %2 ml/kg)")
                                            .arg(Text::tr("Propylene Glycol"), wholeNumber(target.propyleneGlycolAdd))
                                      : Text::tr("✓ Propylene Glycol — +%1 ml/kg").arg(wholeNumber(target.propyleneGlycolAdd)));
        if (target.potassiumSorbateAdd > kShown)
            rows.append(missing(plan, QT_TRANSLATE_NOOP("PreservationSupport", "Missing preservation ingredient: Potassium Sorbate"))
                            ? Text::tr("✗ %1 — not in catalog (needs %2 g/kg)")
                                  .arg(Text::tr("Potassium sorbate"), guidedFormatAmount(target.potassiumSorbateAdd))
                            : Text::tr("✓ Potassium sorbate — +%1 g/kg").arg(guidedFormatAmount(target.potassiumSorbateAdd)));
        if (target.saltAdd > kShown)
            rows.append(missing(plan, QT_TRANSLATE_NOOP("PreservationSupport", "Missing preservation ingredient: Salt")) ? Text::tr("✗ %1 — not in catalog (needs %2 g/kg)")
                                                    .arg(Text::tr("Salt"), guidedFormatAmount(target.saltAdd))
                                              : Text::tr("✓ Salt — +%1 g/kg").arg(guidedFormatAmount(target.saltAdd)));
    }
    if (plan.extraWaterReplaced > kShown)
        rows.append(Text::tr("Replace extra water: %1 ml/kg").arg(wholeNumber(plan.extraWaterReplaced)));
    if (plan.eggLiquidReplaced > kShown)
        rows.append(Text::tr("Replace liquid egg contribution: %1 ml/kg").arg(wholeNumber(plan.eggLiquidReplaced)));
    if (plan.eggsReduced > kShown)
        rows.append(Text::tr("Liquid eggs reduced: %1 eggs/kg").arg(guidedFormatAmount(plan.eggsReduced)));
    if (plan.netLiquidIncrease > kShown)
        rows.append(Text::tr("Net liquid increase: %1 ml/kg").arg(wholeNumber(plan.netLiquidIncrease)));
    // Only glycol that really goes in changes how the bait floats.
    const bool glycolAdded = !target.met && target.propyleneGlycolAdd > kShown && !glycolMissing;
    // A boilie (type 0) gets no buoyancy hint, even when glycol is added.
    if (glycolAdded && baitType == 2)
        rows.append(Text::tr("PG may affect buoyancy — check Popup Performance in Insights"));
    else if (glycolAdded && baitType == 1)
        rows.append(Text::tr("PG may affect wafter balance — check behaviour in Insights"));
    return rows;
}

bool guidedToggleBalanceFinding(GuidedReviewBalanceState &state, const QString &url)
{
    static const QString prefix = QStringLiteral("guided-balance:toggle:");
    if (!url.startsWith(prefix))
        return false;
    const QString id = url.mid(prefix.size());
    if (id.isEmpty())
        return false;
    // QSet::remove returns false when the id was not in the set, which means the finding was
    // closed, so it is opened here instead.
    if (!state.expandedFindingIds.remove(id))
        state.expandedFindingIds.insert(id);
    return true;
}

QString guidedReviewBalanceHtml(GuidedReviewBalanceState &state, const GuidedBuilderContext &context,
                                const IngredientCatalog &catalog, const DisplayLanguage &language,
                                const QList<qint32> &selection, const QSet<QString> &ownedKeys,
                                const QDateTime &now)
{
    const GuidedBalanceResult result = GuidedBalanceEngine::evaluate(context, catalog, selection);
    const QByteArray fingerprint = context.fingerprint();
    // The cache is process-wide: an earlier dialog's entries may carry another stock's marks.
    if (!state.fingerprintStored || state.lastFingerprint != fingerprint)
        GuidedBalanceAssistant::clearSuggestionCache();
    state.lastFingerprint = fingerprint;
    // The flag tells the first panel apart from later ones without relying on the initial value of
    // lastFingerprint.
    state.fingerprintStored = true;

    // Works on a sorted copy for two reasons: QSet has no fixed order, while the order decides
    // which finding gets its suggestions first, and the loop removes stale ids from the set
    // itself.
    QStringList ids(state.expandedFindingIds.cbegin(), state.expandedFindingIds.cend());
    std::sort(ids.begin(), ids.end());
    QSet<QString> alreadySuggested;
    QHash<QString, GuidedBalanceSuggestion> suggestions;
    for (const QString &id : std::as_const(ids)) {
        const auto finding = std::find_if(result.findings.cbegin(), result.findings.cend(),
                                          [&id](const GuidedBalanceFinding &f) { return f.id == id; });
        if (finding == result.findings.cend()) {
            state.expandedFindingIds.remove(id);
            continue;
        }
        const GuidedBalanceSuggestion suggestion = GuidedBalanceAssistant::buildSuggestions(
            GuidedBalanceAssistant::suggestionCache(), *finding, result, context, selection, catalog, language, ownedKeys,
            alreadySuggested, now);
        // Later findings are built with the ids already offered to earlier ones, so the result for
        // one finding can depend on which others are open.
        for (const GuidedBalanceSuggestedIngredient &ingredient : suggestion.ingredients)
            alreadySuggested.insert(ingredient.ingredientId);
        suggestions.insert(id, suggestion);
    }
    return GuidedBalanceAssistant::renderHtml(result, suggestions);
}
