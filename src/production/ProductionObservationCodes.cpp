/*
 * Translates between the observation codes kept in records, their numbers and their shown texts,
 * and grades how much feedback a record holds. Each question has a table whose row order fixes the
 * numbers; parseIn, textIn, validIn and codesIn do the work for every table, and the public
 * functions only name the table and the type. The feedback grade first counts structured items
 * and, only when there are none, checks whether anything else was noted. The feedback texts and
 * codes then take that grade as a plain number.
 */
#include "production/ProductionObservationCodes.h"

#include "core/production/ProductionProcessObservations.h"
#include "core/production/ProductionRecord.h"

#include <QCoreApplication>

namespace {

// Its context must equal the one written in the QT_TRANSLATE_NOOP entries below. With a different
// name, tr() would look in the wrong context and the English text would show.
struct ObservationText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

struct StatusText
{
    Q_DECLARE_TR_FUNCTIONS(ProductionFeedbackStatus)
};

// The code is what a record stores and is never translated; the text is the English source that
// textIn() passes to tr(). Row positions become enum values by a cast, so inserting or swapping
// rows changes what a number means.
struct CodeRow
{
    const char *code;
    const char *text;
};

// Row 0 is not_recorded; rows 1.. are the codes in member order.
constexpr CodeRow kRolling[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"too_dry", QT_TRANSLATE_NOOP("ProductionObservation", "Too dry")},
    {"good", QT_TRANSLATE_NOOP("ProductionObservation", "Good")},
    {"too_sticky", QT_TRANSLATE_NOOP("ProductionObservation", "Too sticky")},
    {"cracks", QT_TRANSLATE_NOOP("ProductionObservation", "Cracks")},
    {"difficult", QT_TRANSLATE_NOOP("ProductionObservation", "Difficult")},
};
// "none" is a recorded answer, row 1, and differs from "not_recorded" in row 0.
constexpr CodeRow kBreakage[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"none", QT_TRANSLATE_NOOP("ProductionObservation", "No breakage")},
    {"some", QT_TRANSLATE_NOOP("ProductionObservation", "Some breakage")},
    {"severe", QT_TRANSLATE_NOOP("ProductionObservation", "Severe breakage")},
};
// The code "as_expected" is row 3 here but row 2 in kRelease, with another text, so a code or
// number means something only together with its table.
constexpr CodeRow kHardness[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"much_softer", QT_TRANSLATE_NOOP("ProductionObservation", "Much softer")},
    {"softer", QT_TRANSLATE_NOOP("ProductionObservation", "Softer")},
    {"as_expected", QT_TRANSLATE_NOOP("ProductionObservation", "About as expected")},
    {"harder", QT_TRANSLATE_NOOP("ProductionObservation", "Harder")},
    {"much_harder", QT_TRANSLATE_NOOP("ProductionObservation", "Much harder")},
};
constexpr CodeRow kRelease[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"lower", QT_TRANSLATE_NOOP("ProductionObservation", "Lower than predicted")},
    {"as_expected", QT_TRANSLATE_NOOP("ProductionObservation", "About as predicted")},
    {"higher", QT_TRANSLATE_NOOP("ProductionObservation", "Higher than predicted")},
};
constexpr CodeRow kBuoyancy[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"sank", QT_TRANSLATE_NOOP("ProductionObservation", "Sank")},
    {"slow_sink", QT_TRANSLATE_NOOP("ProductionObservation", "Slow sink")},
    {"neutral", QT_TRANSLATE_NOOP("ProductionObservation", "Neutral")},
    {"popup", QT_TRANSLATE_NOOP("ProductionObservation", "Popup")},
};
constexpr CodeRow kShelf[] = {
    {"not_recorded", QT_TRANSLATE_NOOP("ProductionObservation", "Not recorded")},
    {"acceptable", QT_TRANSLATE_NOOP("ProductionObservation", "Acceptable")},
    {"failed_early", QT_TRANSLATE_NOOP("ProductionObservation", "Failed early")},
    {"mold_observed", QT_TRANSLATE_NOOP("ProductionObservation", "Mold observed")},
};

// 0 for not recorded, the row index for a code, N (one past the rows) for unsupported.
template<std::size_t N>
int parseIn(const CodeRow (&rows)[N], const QString &code)
{
    // Stored codes are matched without regard to case or surrounding blanks: " Too_Dry " finds row
    // 1 of kRolling.
    const QString wanted = code.trimmed().toLower();
    // A blank code gives the same 0 as "not_recorded", so callers need not tell the two apart.
    if (wanted.isEmpty())
        return 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (wanted == QLatin1String(rows[i].code))
            return int(i);
    }
    // One past the last row keeps an unknown code distinct from a missing one: kRolling has six
    // rows, so an unknown rolling code gives 6.
    return int(N);
}

template<std::size_t N>
QString textIn(const CodeRow (&rows)[N], int value)
{
    // Must come before any indexing, since N is the number parseIn() gives for an unknown code and
    // lies just past the array.
    if (value == int(N))
        return ObservationText::tr("Unsupported value");
    // Numbers that parseIn() cannot give fall back to the text of row 0. With the four rows of
    // kBreakage, -1 and 9 read "Not recorded", 4 reads "Unsupported value" and 2 reads "Some
    // breakage".
    if (value <= 0 || value > int(N))
        return ObservationText::tr(rows[0].text);
    return ObservationText::tr(rows[value].text);
}

template<std::size_t N>
bool validIn(const CodeRow (&rows)[N], const QString &code)
{
    // Blank and "not_recorded" pass as valid, as they parse to 0; only a code missing from the
    // table fails.
    return parseIn(rows, code) < int(N);
}

template<std::size_t N>
QStringList codesIn(const CodeRow (&rows)[N])
{
    QStringList codes;
    // Starts at 1 to leave out "not_recorded", so the list holds real answers only, in table
    // order.
    for (std::size_t i = 1; i < N; ++i)
        codes << QString::fromLatin1(rows[i].code);
    return codes;
}

} // namespace

// The cast relies on the enum's members standing in the order of the rows, with the unsupported
// value right after them. The same holds for the five parsers below.
RollingOutcome parseRollingOutcome(const QString &code) { return RollingOutcome(parseIn(kRolling, code)); }
CookingBreakage parseCookingBreakage(const QString &code) { return CookingBreakage(parseIn(kBreakage, code)); }
HardnessVsPrediction parseHardnessVsPrediction(const QString &code)
{
    return HardnessVsPrediction(parseIn(kHardness, code));
}
ReleaseVsPrediction parseReleaseVsPrediction(const QString &code)
{
    return ReleaseVsPrediction(parseIn(kRelease, code));
}
ObservedBuoyancy parseObservedBuoyancy(const QString &code) { return ObservedBuoyancy(parseIn(kBuoyancy, code)); }
ShelfOutcome parseShelfOutcome(const QString &code) { return ShelfOutcome(parseIn(kShelf, code)); }

// Takes the number the matching parser gives, so parsing a code and passing the result here yields
// its text, unknown codes included.
QString rollingOutcomeText(int value) { return textIn(kRolling, value); }
QString cookingBreakageText(int value) { return textIn(kBreakage, value); }
QString hardnessVsPredictionText(int value) { return textIn(kHardness, value); }
QString releaseVsPredictionText(int value) { return textIn(kRelease, value); }
QString observedBuoyancyText(int value) { return textIn(kBuoyancy, value); }
QString shelfOutcomeText(int value) { return textIn(kShelf, value); }

bool isValidRollingOutcomeCode(const QString &code) { return validIn(kRolling, code); }
bool isValidCookingBreakageCode(const QString &code) { return validIn(kBreakage, code); }
bool isValidHardnessVsPredictionCode(const QString &code) { return validIn(kHardness, code); }
bool isValidReleaseVsPredictionCode(const QString &code) { return validIn(kRelease, code); }
bool isValidObservedBuoyancyCode(const QString &code) { return validIn(kBuoyancy, code); }
bool isValidShelfOutcomeCode(const QString &code) { return validIn(kShelf, code); }

QStringList rollingOutcomeCodes() { return codesIn(kRolling); }
QStringList cookingBreakageCodes() { return codesIn(kBreakage); }
QStringList hardnessVsPredictionCodes() { return codesIn(kHardness); }
QStringList releaseVsPredictionCodes() { return codesIn(kRelease); }
QStringList observedBuoyancyCodes() { return codesIn(kBuoyancy); }
QStringList shelfOutcomeCodes() { return codesIn(kShelf); }

// Counts at most nine items: six codes, two durations and the shelf failure date. Notes and other
// fields are not looked at, which is what lets observationsFeedbackStatus() tell structured
// feedback from notes.
int structuredObservationCount(const ProductionProcessObservations &o)
{
    int count = 0;
    for (const QString *code : {&o.rollingOutcomeId, &o.cookingBreakageId, &o.hardnessVsExpectedId,
                                &o.releaseVsExpectedId, &o.observedBuoyancyId, &o.shelfOutcomeId}) {
        if (!normalizeObservationCode(*code).isEmpty())
            ++count;
    }
    // The flag decides, not the number, so a recorded duration of 0 hours still counts.
    count += o.hasObservedWaterStabilityHours ? 1 : 0;
    count += o.hasObservedBuoyancyDurationHours ? 1 : 0;
    count += o.shelfFailureObservedAt.isValid() ? 1 : 0;
    return count;
}

ProductionFeedbackStatus observationsFeedbackStatus(const ProductionProcessObservations &observations)
{
    // One structured item is enough and outranks notes: a record with both is graded as structured
    // feedback.
    if (structuredObservationCount(observations) > 0)
        return ProductionFeedbackStatus::structured_feedback;
    // What is left after the structured items decides between notes and nothing;
    // a code of blanks or "not_recorded" therefore never counts as feedback.
    ProductionProcessObservations rest = observations;
    for (QString *code : {&rest.rollingOutcomeId, &rest.cookingBreakageId, &rest.hardnessVsExpectedId,
                          &rest.releaseVsExpectedId, &rest.observedBuoyancyId, &rest.shelfOutcomeId})
        code->clear();
    // The count of zero already means both flags are off, but a number may remain behind an unset
    // flag, so the values are reset along with them before isEmpty() judges the rest.
    rest.hasObservedWaterStabilityHours = false;
    rest.observedWaterStabilityHours = 0.0;
    rest.hasObservedBuoyancyDurationHours = false;
    rest.observedBuoyancyDurationHours = 0.0;
    rest.shelfFailureObservedAt = QDateTime();
    return rest.isEmpty() ? ProductionFeedbackStatus::no_feedback : ProductionFeedbackStatus::process_notes;
}

ProductionFeedbackStatus recordFeedbackStatus(const ProductionRecord &record)
{
    // The flag comes first: without it, whatever the observations hold is ignored.
    if (!record.hasProcessObservations)
        return ProductionFeedbackStatus::no_feedback;
    return observationsFeedbackStatus(record.processObservations);
}

// A number that is neither of the two named grades reads as no feedback; the code and description
// functions below treat it the same way.
QString feedbackStatusText(int status)
{
    switch (status) {
    case int(ProductionFeedbackStatus::process_notes):
        return StatusText::tr("Process notes");
    case int(ProductionFeedbackStatus::structured_feedback):
        return StatusText::tr("Structured feedback");
    default:
        return StatusText::tr("No feedback");
    }
}

// Unlike the text, the code does not change with the language, so it can serve as a key to filter
// by.
QString feedbackStatusCode(int status)
{
    switch (status) {
    case int(ProductionFeedbackStatus::process_notes):
        return QStringLiteral("process_notes");
    case int(ProductionFeedbackStatus::structured_feedback):
        return QStringLiteral("structured_feedback");
    default:
        return QStringLiteral("no_feedback");
    }
}

QString feedbackStatusDescription(int status, int structuredCount)
{
    switch (status) {
    case int(ProductionFeedbackStatus::process_notes):
        return StatusText::tr("Process observations are recorded, but no structured production outcome has been added.");
    case int(ProductionFeedbackStatus::structured_feedback): {
        QString text = StatusText::tr("Structured production feedback is available for this production.");
        // The count is used for this grade only, and a count of 0 drops the second line instead of
        // announcing zero observations.
        if (structuredCount > 0)
            text += QLatin1Char('\n') + StatusText::tr("%1 structured observations").arg(structuredCount);
        return text;
    }
    default:
        return StatusText::tr("No production observations recorded.");
    }
}

bool hasFrozenHardnessPrediction(const ProductionRecord &record)
{
    // The value's own flag is read only when the record has a snapshot at all; both are needed.
    return record.hasPredictionSnapshot && record.predictionSnapshot.hardness01.has;
}

bool hasFrozenSolubilityOrLeakagePrediction(const ProductionRecord &record)
{
    // Either of the two values is enough once there is a snapshot.
    return record.hasPredictionSnapshot
           && (record.predictionSnapshot.solubility01.has || record.predictionSnapshot.leakage01.has);
}

bool isHookbaitProduction(const ProductionRecord &record)
{
    // A frozen hookbait snapshot settles the question by its presence; its content is not read
    // here. Without one the prediction snapshot decides, and a record with neither counts as no
    // hookbait.
    if (record.frozen.hasHookbaitPerformanceSnapshot)
        return true;
    if (!record.hasPredictionSnapshot)
        return false;
    return isHookbaitPrediction(record.predictionSnapshot);
}
