#pragma once

#include "core/NumberReader.h"
#include "core/production/ProductionProcessObservations.h"
#include "production/ObservationValidation.h"

#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QString>

#include <optional>

struct ProductionRecord;

/**
 * What the observation editor shows and reads back, without widgets: number
 * texts in the user's locale, the keep rules that protect untouched values and
 * their provenance, the code choices of the combos and the prediction texts.
 */

/** The code sets offered by the editor's combos. */
enum class ObservationCodeSet : int {
    RollingOutcome,
    CookingBreakage,
    HardnessVsPrediction,
    ReleaseVsPrediction,
    ObservedBuoyancy,
    ShelfOutcome,
};

struct ObservationCodeChoice
{
    QString text;
    /** Empty for "Not recorded"; the trimmed stored text for "Unsupported value". */
    QString code;
};

struct ObservationCodeChoices
{
    QList<ObservationCodeChoice> items;
    int selected = 0;
};

/**
 * The items of a code set ("Not recorded" first) and the one to select for
 * `storedCode`; a stored code the set does not know is added as
 * "Unsupported value" and selected, so saving keeps it.
 */
ObservationCodeChoices observationCodeChoices(ObservationCodeSet set, const QString &storedCode);

/** The cooking method items: "Unknown" (empty), "Boiling", "Steaming", "Other". */
QList<ObservationCodeChoice> cookingMethodChoices();
/** The item of a stored method (trimmed, lower-cased); "Unknown" when none matches. */
int cookingMethodIndex(const QString &storedMethod);

/** The number as the editor shows it: the user's locale, at most three decimals (trailing zeros dropped), no grouping. */
QString observationNumberText(double value, const QLocale &locale);

/**
 * A typed observation read by the one number reader under the interface
 * language `locale` (`typedNumberConvention`): "1,5" and "1.5" are one and a
 * half in every language, "1.500" in German reads two ways and comes back
 * `Ambiguous`, "1.2o0" is no number.
 */
NumberReading parseObservationNumber(const QString &text, const QLocale &locale);

/**
 * Why a typed text was not taken, or empty when it was read (or is empty):
 * both readings of a text that reads two ways, or that it is no number.
 * The earlier value is kept in both cases.
 */
QString observationNumberRefusal(const QString &text, const NumberReading &reading);

/** The state of one number field when the user saves. */
struct ObservationFieldInput
{
    QString text;
    /** The user typed or pasted into the field. */
    bool modified = false;
    bool hasMeasuredBox = false;
    bool measuredChecked = false;
    /** The box state the field was shown with. */
    bool measuredShownChecked = false;
};

/** What one number field reads back as. */
struct ObservationFieldReading
{
    ObservationValue cell;
    /** Why the typed text was refused (`observationNumberRefusal`); `cell` is then the earlier one. */
    QString refusal;
};

/**
 * The cell of one number field. A field the user did not modify and whose
 * "Measured" box was not toggled keeps `previous` exactly (value, source,
 * note, time). Otherwise an empty text gives an empty cell, a number a new
 * cell (Measured when the box is checked, else UserEntered, confidence 0.8,
 * recorded at `nowUtc`), and a text that reads two ways or is no number keeps
 * `previous` with the refusal said: a slip never erases what was recorded.
 */
ObservationFieldReading readObservationField(const ObservationFieldInput &input, const QString &unit,
                                             const ObservationValue &previous, const QLocale &locale,
                                             const QDateTime &nowUtc);

/** What an hours field reads back as. */
struct ObservationHoursReading
{
    std::optional<double> hours;
    /** Why the typed text was refused; `hours` is then the earlier value. */
    QString refusal;
};

/**
 * Water stability or buoyancy hours: none for an empty, non-finite or negative
 * text; a text that reads two ways or is no number keeps `previous` with the
 * refusal said.
 */
ObservationHoursReading readOptionalHours(const QString &text, const std::optional<double> &previous,
                                          const QLocale &locale);

/**
 * Writes the four texts (trimmed) of a lots-table row into `usage` when they
 * differ; a lot number, purchase batch or expiry marks the row UserEntered, a
 * changed supplier alone keeps its source.
 */
void applyIngredientUsageTexts(ProductionIngredientUsage &usage, const QString &supplier, const QString &lotNumber,
                               const QString &purchaseBatch, const QString &expiry);

/** The frozen wet mix when above 0, else the batch size. */
double observationInputMassKg(const ProductionRecord &record);

/** The messages of the blocking issues, one per line. */
QString blockingValidationText(const QList<FieldValidationIssue> &issues);

/** "fields=… measured=… derived_prefill=… lots=…" of a completed save. */
QString observationSaveDetail(const ProductionProcessObservations &observations, int derivedPrefillCount);

/** "QVN Hardness prediction: 0.62", or the text saying that none was frozen. */
QString hardnessPredictionText(const ProductionRecord &record);
/** "Solubility 0.55 · Leakage 0.40" (only the parts present), or the text saying that none was frozen. */
QString releasePredictionText(const ProductionRecord &record);

/** "Record %1 — %2 v%3" and the read-only note, as plain text. */
QString observationEditorHeaderText(const ProductionRecord &record);
