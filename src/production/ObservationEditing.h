#pragma once

#include "core/ProductionProcessObservations.h"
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

/** Trimmed text read in `locale` (without group separators), then in the C locale. */
std::optional<double> parseObservationNumber(const QString &text, const QLocale &locale);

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

/**
 * The cell of one number field. A field the user did not modify and whose
 * "Measured" box was not toggled keeps `previous` exactly (value, source,
 * note, time). Otherwise an empty text gives an empty cell, a number a new
 * cell (Measured when the box is checked, else UserEntered, confidence 0.8,
 * recorded at `nowUtc`) and an unreadable text an empty cell.
 */
ObservationValue readObservationField(const ObservationFieldInput &input, const QString &unit,
                                      const ObservationValue &previous, const QLocale &locale,
                                      const QDateTime &nowUtc);

/** Water stability or buoyancy hours: none for an empty, unreadable, non-finite or negative text. */
std::optional<double> readOptionalHours(const QString &text, const QLocale &locale);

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
