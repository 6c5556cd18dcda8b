#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct EggRecommendation;
struct EggSystemState;
struct InsightConfig;
struct InventoryIngredientRow;
struct Recipe;
struct RecipeCompositionInsight;

/** How a boilie gives off its attraction and softens in water. */
enum class TimelineMode : int {
    DurableSlowRelease = 0,
    BalancedRelease = 1,
    SoftFastRelease = 2,
};

/** One point of the water-contact timeline: minutes after the first contact and what happens then. */
struct TimelinePhase
{
    int minutes = 0;
    QString text;
};

namespace RecipeInsightsService {

/** "durable_slow_release", "balanced_release" or "soft_fast_release". */
QString timelineModeName(TimelineMode mode);

/**
 * How long the bait holds together, 0..1: hardness, binding and oil hold it,
 * solubility and leakage take it apart; a structure score above 0 moves it by
 * up to ±0.05.
 */
double timelineDurability(const RecipeCompositionInsight &insight);

/**
 * The water-contact timeline of the insight's scores: "Initial water contact"
 * at 0 minutes; the leakage at 30 and the release at 120 minutes worded by the
 * leakage score's band (slow below Medium, rapid and strong from High); then 360,
 * 720 and 1440 minutes worded by the release class, which is stored in `mode`.
 */
QList<TimelinePhase> waterContactTimeline(const RecipeCompositionInsight &insight, TimelineMode &mode);

/** "2 h", "24 h+", "45 min" …: whole hours below a day, minutes otherwise. */
QString timelineTimeLabel(int minutes);

/**
 * The egg line of the structure card and the notes on egg powder water:
 * covered by powder, albumin only, else the recommended eggs; whether the
 * recipe's extra water (ml per kg) is below or above the powder's
 * reconstitution water by more than 0.5 ml; fresh eggs beside powder; the
 * recommendation's own note.
 */
QStringList eggStructureLines(const EggRecommendation &recommendation, const EggSystemState &eggSystem,
                              double extraWaterMlPerKg);

/**
 * Writes the timeline, its disclaimer and the rolling behaviour into
 * `behaviourInsights`, and the dough texture, firmness after boiling and egg
 * lines into `structureDetails` (both appended to). `releaseText` only goes
 * into the log line.
 */
void buildBehaviourTimeline(RecipeCompositionInsight &insight, const Recipe &recipe,
                            const QList<InventoryIngredientRow> &inventoryRows, const InsightConfig &config,
                            const QString &releaseText);

/** The same with the recipe's egg system already computed (as the composition core has it). */
void buildBehaviourTimeline(RecipeCompositionInsight &insight, const Recipe &recipe, const InsightConfig &config,
                            const EggSystemState &eggSystem, const QString &releaseText);

} // namespace RecipeInsightsService
