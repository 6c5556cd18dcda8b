#pragma once

#include <QString>
#include <QStringList>

struct ProductionProcessObservations;
struct ProductionRecord;

/**
 * The structured outcomes a user records for a production run, stored as short
 * lower-case codes in the run's process observations, and the feedback status
 * that says how much a run carries. Each set has `not_recorded` (0), its codes
 * (1 upwards) and `unsupported` for a non-empty code outside the set, which is
 * kept as typed so that nothing is lost. Texts are translated in the context
 * "ProductionObservation" (outcomes) and "ProductionFeedbackStatus" (status).
 */

enum class RollingOutcome : int { not_recorded = 0, too_dry, good, too_sticky, cracks, difficult, unsupported };
enum class CookingBreakage : int { not_recorded = 0, none, some, severe, unsupported };
enum class HardnessVsPrediction : int { not_recorded = 0, much_softer, softer, as_expected, harder, much_harder, unsupported };
enum class ReleaseVsPrediction : int { not_recorded = 0, lower, as_expected, higher, unsupported };
enum class ObservedBuoyancy : int { not_recorded = 0, sank, slow_sink, neutral, popup, unsupported };
enum class ShelfOutcome : int { not_recorded = 0, acceptable, failed_early, mold_observed, unsupported };

/** How much feedback a production run carries. */
enum class ProductionFeedbackStatus : int { no_feedback = 0, process_notes = 1, structured_feedback = 2 };

// normalizeObservationCode lives with the record (core/production/ProductionProcessObservations.h).

/** The set member of a stored code: trimmed and lower-cased, exact match, else `unsupported`. */
RollingOutcome parseRollingOutcome(const QString &code);
CookingBreakage parseCookingBreakage(const QString &code);
HardnessVsPrediction parseHardnessVsPrediction(const QString &code);
ReleaseVsPrediction parseReleaseVsPrediction(const QString &code);
ObservedBuoyancy parseObservedBuoyancy(const QString &code);
ShelfOutcome parseShelfOutcome(const QString &code);

/** The translated text of a member; `not_recorded` and values outside the set give "Not recorded". */
QString rollingOutcomeText(int value);
QString cookingBreakageText(int value);
QString hardnessVsPredictionText(int value);
QString releaseVsPredictionText(int value);
QString observedBuoyancyText(int value);
QString shelfOutcomeText(int value);

/** True for an empty text, "not_recorded" or one of the set's codes (trimmed, any letter case). */
bool isValidRollingOutcomeCode(const QString &code);
bool isValidCookingBreakageCode(const QString &code);
bool isValidHardnessVsPredictionCode(const QString &code);
bool isValidReleaseVsPredictionCode(const QString &code);
bool isValidObservedBuoyancyCode(const QString &code);
bool isValidShelfOutcomeCode(const QString &code);

/** The codes of each set in table order, for the editor's choices. */
QStringList rollingOutcomeCodes();
QStringList cookingBreakageCodes();
QStringList hardnessVsPredictionCodes();
QStringList releaseVsPredictionCodes();
QStringList observedBuoyancyCodes();
QStringList shelfOutcomeCodes();

/**
 * Number of structured outcomes set (0 to 9): the six codes that normalise to
 * a non-empty text, the two hour flags and a valid shelf failure time.
 */
int structuredObservationCount(const ProductionProcessObservations &observations);

/**
 * Structured feedback when any structured outcome is set; otherwise process
 * notes when anything else was observed; otherwise no feedback.
 */
ProductionFeedbackStatus observationsFeedbackStatus(const ProductionProcessObservations &observations);

/** The status of the record's observations when its flag is set, else no feedback. */
ProductionFeedbackStatus recordFeedbackStatus(const ProductionRecord &record);

/** "No feedback", "Process notes" or "Structured feedback" (other values: "No feedback"). */
QString feedbackStatusText(int status);
/** "no_feedback", "process_notes" or "structured_feedback" (other values: "no_feedback"). */
QString feedbackStatusCode(int status);
/** The explanation sentence of a status; structured feedback adds the count on a second line when above 0. */
QString feedbackStatusDescription(int status, int structuredCount);

/** The record froze a hardness prediction. */
bool hasFrozenHardnessPrediction(const ProductionRecord &record);
/** The record froze a solubility or a leakage prediction. */
bool hasFrozenSolubilityOrLeakagePrediction(const ProductionRecord &record);
/**
 * The run produced hook baits: it has a hook-bait performance snapshot, or its
 * frozen prediction's bait type (trimmed, lower-cased) contains "popup",
 * "wafter" or "hookbait".
 */
bool isHookbaitProduction(const ProductionRecord &record);
