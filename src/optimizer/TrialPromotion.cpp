// Promotion: the one gate through which a scored trial becomes the winner of a run.

#include "optimizer/BaseOptimizer.h"
#include "optimizer/IngredientFamilies.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/OptimizationBaseline.h"
#include "optimizer/OptimizerLog.h"
#include "optimizer/RecipeDiff.h"
#include "optimizer/ShelfIdentityRules.h"

#include <algorithm>

namespace {

// A boilie trial without an add must reach the best score plus this gain; equality passes the
// test.
constexpr double kNoAddBoilieGain = 0.5;
// Gain over the best score that lets a trial through when its adds do not meet its profile's rule.
constexpr double kProfileRelaxGain = 0.5;
// A winner must beat the best score by more than this, so a gain of exactly the margin is not
// enough.
constexpr double kScoreMargin = 0.1;

QString flag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

} // namespace

// Runs the gates in a fixed order: identity, profile compatibility, presence of adds, the
// profile's add rule, then the score margin. The first gate that fails returns false, and up to
// that point `s` has only been read, so a rejected trial leaves the search state as it was. The
// score has to be a real number, not the NaN that tryScoreTrial returns for a refusal, because the
// gates are comparisons and NaN answers those with false.
bool BaseOptimizer::promoteCandidate(const MutationSearchInputs &in, MutationSearchState &s, double score,
                                     const Recipe &trial, const QList<OptimizationChange> &changes)
{
    qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_ENTER] score=" + QString::number(score)
                                   << "changes=" + QString::number(changes.size())
                                   << "addCount=" + QString::number(countAddChanges(changes))
                                   << "bestScore=" + QString::number(s.bestScore);

    // Adds are classified by comparing the trial with the run's source recipe, not with the
    // current best, so what earlier steps brought in counts too.
    const IdentityAddCounts adds = classifyIdentityAdds(in.recipe, trial);
    qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_SUMMARY_IGNORED] fishAdds=" + QString::number(adds.fishAdds)
                                   << "birdAdds=" + QString::number(adds.birdAdds)
                                   << "milkAdds=" + QString::number(adds.milkAdds)
                                   << "solubleAdds=" + QString::number(adds.solubleAdds)
                                   << "otherAdds=" + QString::number(adds.otherAdds);
    const ProfileStyleFlags style = profileStyleKey(in.baseline.styleId);
    // One add of the opposite family is enough to reject here, even when a matching add comes with
    // it. tryScoreTrial uses other style flags and is milder: there a milk add passes if a fish
    // add accompanies it.
    if (style.preferFish && adds.milkAdds >= 1) {
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] milk breaks fish-style";
        qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_REJECT] reason=identity_block preferFish=1"
                                       << "milkAdds=" + QString::number(adds.milkAdds);
        return false;
    }
    if (style.preferMilk && adds.fishAdds >= 1) {
        qCDebug(lcOptimizer).noquote() << "[OPT_IDENTITY_BLOCK] fish breaks milk-style";
        qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_REJECT] reason=identity_block preferMilk=1"
                                       << "fishAdds=" + QString::number(adds.fishAdds);
        return false;
    }

    // The action is trimmed and lowercased for this test, so " Add" is checked for compatibility
    // although the exact comparison further down does not count it.
    int incompatibleAdds = 0;
    for (const OptimizationChange &change : changes) {
        if (change.action.trimmed().toLower() != QLatin1String("add"))
            continue;
        if (!isProfileCompatibleName(change.ingredient, s.profile)) {
            ++incompatibleAdds;
            qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_COMPAT_PROMOTE_WARN] profile=" + QString::number(s.profile)
                                           << "ingredient=" + change.ingredient;
        }
    }
    // An incompatible add is logged for every profile, but it rejects the trial only for profiles
    // 3 and 4.
    if ((s.profile == 3 || s.profile == 4) && incompatibleAdds > 0) {
        qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_REJECT] reason=profile_incompatible_add"
                                       << "profile=" + QString::number(s.profile)
                                       << "incompatibleAdds=" + QString::number(incompatibleAdds);
        return false;
    }

    // Exactly "add": the stages write their own actions, and only these count here.
    int addCount = 0;
    // Families are kept as a set: two adds of the same family raise addCount to 2 but leave one
    // role.
    QSet<int> roles;
    for (const OptimizationChange &change : changes) {
        if (change.action == QLatin1String("add")) {
            ++addCount;
            roles.insert(ingredientBaseFamily(change.ingredient));
        }
    }
    const int changeCount = int(changes.size());
    // A marine meal add satisfies both flags, so one such ingredient sets hasProtein and
    // hasSoluble together. Only hasProtein takes part in a decision; hasSoluble appears in the log
    // fields.
    const bool hasProtein = roles.contains(MarineMealFamily) || roles.contains(BinderProteinFamily);
    const bool hasSoluble = roles.contains(SolubleProteinFamily) || roles.contains(MarineMealFamily);
    // Two adds from different families give 0.15 + 0.1 + 0.1 = 0.35, while a single add gives
    // -0.02. The value goes into the trace line only; the gates below compare the plain score.
    double tieBreak = (roles.size() >= 2 ? 0.15 : 0.0) + (changeCount >= 2 ? 0.1 : 0.0) + (addCount >= 2 ? 0.1 : 0.0)
                      - (changeCount == 1 ? 0.02 : 0.0);
    tieBreak = std::clamp(tieBreak, -0.1, 0.5);
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_AFTER_BONUS] score=" + QString::number(score)
                                   << "incomingQuality=" + QString::number(score)
                                   << "tieBreak=" + QString::number(tieBreak)
                                   << "delta=" + QString::number(score - s.baselineTrialScore)
                                   << "changeCount=" + QString::number(changeCount)
                                   << "addCount=" + QString::number(addCount);

    // Without an add, bait types other than boilie are turned away whatever they score. A boilie
    // may win by reshuffling its own lines if the gain is large enough: with a best of 60.0, a
    // score of 60.4 is refused and 60.5 goes on to the next gates.
    if (addCount == 0) {
        if (in.baseline.baitType == BaitType::Boilie) {
            qCDebug(lcOptimizer).noquote() << "[OPT_ADD_RELAXED_BOILIE] allowing non-add candidate";
            if (score < s.bestScore + kNoAddBoilieGain) {
                qCDebug(lcOptimizer).noquote() << "[OPT_ADD_BLOCK_WEAK_NO_ADD] score=" + QString::number(score)
                                               << "bestScore=" + QString::number(s.bestScore);
                return false;
            }
        } else {
            qCDebug(lcOptimizer).noquote() << "[OPT_ADD_BLOCK] addCount=0";
            return false;
        }
    }

    // Profiles 0 and 2 want two adds, profiles 1 and 7 want two adds with a protein family among
    // them, and the other profiles pass directly.
    bool direct = true;
    if (s.profile == 0 || s.profile == 2)
        direct = addCount >= 2;
    else if (s.profile == 1 || s.profile == 7)
        direct = addCount >= 2 && hasProtein;
    const QString gateFields = QStringLiteral("profile=%1 roles=%2 addCount=%3 hasProtein=%4 hasSoluble=%5")
                                   .arg(QString::number(s.profile), QString::number(roles.size()),
                                        QString::number(addCount), flag(hasProtein), flag(hasSoluble));
    // Missing the add rule is not final, since a clear gain makes up for it. For profile 1 with
    // one add and a best of 70.0, a score of 70.4 is blocked and 70.5 is let through.
    if (!direct) {
        const double delta = score - s.bestScore;
        if (delta < kProfileRelaxGain) {
            qCDebug(lcOptimizer).noquote().nospace()
                << "[OPT_PROFILE_BLOCK] delta too small=" << delta << ' ' << gateFields;
            qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_REJECT] reason=profile_block"
                                           << "profile=" + QString::number(s.profile)
                                           << "roles=" + QString::number(roles.size())
                                           << "addCount=" + QString::number(addCount);
            return false;
        }
        qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_RELAX] allowing due to improvement delta=" + QString::number(delta)
                                       << gateFields;
    }
    qCDebug(lcOptimizer).noquote() << "[OPT_PROFILE_PASS]" << gateFields;

    // This margin decides for trials that met the add rule directly; those that came through the
    // 0.5 relaxation already lie above it. It keeps tiny differences from replacing the best
    // recipe.
    if (score <= s.bestScore + kScoreMargin) {
        qCDebug(lcOptimizer).noquote() << "[OPT_REJECT] reason=score_margin"
                                       << "delta=" + QString::number(score - s.bestScore);
        return false;
    }

    // Kept for the accept line in the log, because bestScore is overwritten next.
    const double before = s.bestScore;
    // From here on nothing can reject the trial, so score, recipe, changes and flags are updated
    // together and describe the same winner.
    s.promotedScore = score;
    s.bestScore = score;
    qCDebug(lcOptimizer).noquote() << "[OPT_BEST_PROMOTED] score=" + QString::number(score);
    qCDebug(lcOptimizer).noquote() << "[OPT_TRACE_SCORE_PROMOTED] score=" + QString::number(score)
                                   << "delta=" + QString::number(s.promotedScore - s.baselineTrialScore)
                                   << "changeCount=" + QString::number(changeCount)
                                   << "addCount=" + QString::number(addCount);
    // A copy first: the caller may pass `bestRecipe` or `bestChanges` themselves.
    const Recipe trialCopy = trial;
    const QList<OptimizationChange> changesCopy = changes;
    s.bestRecipe = trialCopy;
    s.bestChanges = changesCopy;
    // The lock and the early stop are set on each promotion and are not cleared in this function.
    s.bestChangesLocked = true;
    qCDebug(lcOptimizer).noquote() << "[OPT_WINNER_LOCKED]";
    s.earlyStop = true;
    qCDebug(lcOptimizer).noquote() << "[OPT_EARLY_STOP_TRIGGERED]";

    qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_ACCEPT] score=" + QString::number(score)
                                   << "bestScoreBefore=" + QString::number(before)
                                   << "changes=" + QString::number(changeCount)
                                   << "addCount=" + QString::number(addCount);
    for (const OptimizationChange &change : std::as_const(s.bestChanges))
        qCDebug(lcOptimizer).noquote() << "[OPT_PROMOTE_ACCEPT] action=" + change.action
                                       << "ingredient=" + change.ingredient
                                       << "grams=" + QString::number(change.grams);
    qCDebug(lcOptimizer).noquote() << "[OPT_WINNER_RECIPE_STATE] items=" + QString::number(s.bestRecipe.items.size());
    for (const RecipeLine &line : std::as_const(s.bestRecipe.items))
        qCDebug(lcOptimizer).noquote() << "[OPT_WINNER_RECIPE_ITEM]" << line.name
                                       << "g=" + QString::number(line.gramsPerKg);
    // The diff is worked out for the log alone, so it is skipped when debug output is off. It
    // compares the winner with the source recipe, which shows the real difference even where the
    // recorded change list says something else.
    if (lcOptimizer().isDebugEnabled())
        logChangeList(QStringLiteral("[OPT_DIFF_AT_ACCEPT]"), classifyRecipeDiff(in.recipe, s.bestRecipe));
    qCDebug(lcOptimizer).noquote() << "[OPT_BEST_UPDATE] score=" + QString::number(s.bestScore)
                                   << "changes=" + QString::number(s.bestChanges.size());
    return true;
}
