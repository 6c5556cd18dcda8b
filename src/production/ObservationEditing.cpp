/*
 * Turns stored production observations into the texts and choices an editor shows, and turns typed
 * texts back into observation values. On the way out, observationCodeChoices builds a list with
 * its selected index and observationNumberText formats numbers. On the way back,
 * readObservationField and readOptionalHours both go through parseObservationNumber and, when a
 * text is refused, return the earlier value together with the message from
 * observationNumberRefusal. The remaining functions update lot rows and compose summary and
 * prediction texts. No state is kept between calls, so whoever calls must hold the previous values
 * and pass them in.
 */
#include "production/ObservationEditing.h"

#include "core/TypedNumberRefusal.h"
#include "core/production/ProductionRecord.h"
#include "production/ProductionObservationCodes.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Supplies tr() under the context "ProductionObservation". Translations are looked up by that
// context name, so changing it would leave these texts untranslated.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

QStringList codesOf(ObservationCodeSet set)
{
    switch (set) {
    case ObservationCodeSet::RollingOutcome:
        return rollingOutcomeCodes();
    case ObservationCodeSet::CookingBreakage:
        return cookingBreakageCodes();
    case ObservationCodeSet::HardnessVsPrediction:
        return hardnessVsPredictionCodes();
    case ObservationCodeSet::ReleaseVsPrediction:
        return releaseVsPredictionCodes();
    case ObservationCodeSet::ObservedBuoyancy:
        return observedBuoyancyCodes();
    case ObservationCodeSet::ShelfOutcome:
        return shelfOutcomeCodes();
    }
    // Each enumerator returns inside the switch, so only a value cast from outside the enum
    // arrives here and gets an empty list.
    return {};
}

// The label comes in two steps: the code is parsed to its enum value, whose integer then selects
// the display text. A new code set needs a case here, in codesOf and in isValidIn, or its items
// and labels disagree.
QString labelOf(ObservationCodeSet set, const QString &code)
{
    switch (set) {
    case ObservationCodeSet::RollingOutcome:
        return rollingOutcomeText(int(parseRollingOutcome(code)));
    case ObservationCodeSet::CookingBreakage:
        return cookingBreakageText(int(parseCookingBreakage(code)));
    case ObservationCodeSet::HardnessVsPrediction:
        return hardnessVsPredictionText(int(parseHardnessVsPrediction(code)));
    case ObservationCodeSet::ReleaseVsPrediction:
        return releaseVsPredictionText(int(parseReleaseVsPrediction(code)));
    case ObservationCodeSet::ObservedBuoyancy:
        return observedBuoyancyText(int(parseObservedBuoyancy(code)));
    case ObservationCodeSet::ShelfOutcome:
        return shelfOutcomeText(int(parseShelfOutcome(code)));
    }
    return code;
}

bool isValidIn(ObservationCodeSet set, const QString &code)
{
    switch (set) {
    case ObservationCodeSet::RollingOutcome:
        return isValidRollingOutcomeCode(code);
    case ObservationCodeSet::CookingBreakage:
        return isValidCookingBreakageCode(code);
    case ObservationCodeSet::HardnessVsPrediction:
        return isValidHardnessVsPredictionCode(code);
    case ObservationCodeSet::ReleaseVsPrediction:
        return isValidReleaseVsPredictionCode(code);
    case ObservationCodeSet::ObservedBuoyancy:
        return isValidObservedBuoyancyCode(code);
    case ObservationCodeSet::ShelfOutcome:
        return isValidShelfOutcomeCode(code);
    }
    return false;
}

// Compares codes exactly, letter case included, and returns the first match or -1. Callers must
// trim or normalize beforehand.
int indexOfCode(const QList<ObservationCodeChoice> &items, const QString &code)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        if (items.at(i).code == code)
            return int(i);
    }
    return -1;
}

// Works on its own copy, so the caller's locale keeps its options. setNumberOptions replaces the
// whole option set rather than adding to it.
QLocale withoutGrouping(QLocale locale)
{
    locale.setNumberOptions(QLocale::OmitGroupSeparator | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

ObservationCodeChoices observationCodeChoices(ObservationCodeSet set, const QString &storedCode)
{
    ObservationCodeChoices choices;
    // "Not recorded" stands first whether or not the set lists it.
    choices.items.append({Text::tr("Not recorded"), QString()});
    for (const QString &code : codesOf(set)) {
        // The item appended first already stands for both of these codes; listing them again would
        // offer "Not recorded" twice.
        if (!code.isEmpty() && code != QLatin1String("not_recorded"))
            choices.items.append({labelOf(set, code), code});
    }
    const QString trimmed = storedCode.trimmed();
    // The extra item carries the trimmed stored text as its code, so a save that leaves the
    // selection alone writes the same text back.
    if (!trimmed.isEmpty() && !isValidIn(set, trimmed))
        choices.items.append({Text::tr("Unsupported value"), trimmed});
    // The normalized code is looked up first, so a stored spelling that normalizes to a listed
    // code selects the regular item. A blank stored code falls back to item 0.
    int index = indexOfCode(choices.items, normalizeObservationCode(storedCode));
    if (index < 0 && trimmed.isEmpty())
        index = 0;
    // The second lookup uses the trimmed text itself, which is how an "Unsupported value" item
    // gets selected when the normalized form matched nothing.
    if (index < 0)
        index = indexOfCode(choices.items, trimmed);
    // Item 0 was appended unconditionally, so this fallback is a valid index even for a set
    // without codes.
    choices.selected = index < 0 ? 0 : index;
    return choices;
}

QList<ObservationCodeChoice> cookingMethodChoices()
{
    return {{Text::tr("Unknown"), QString()},
            {Text::tr("Boiling"), QStringLiteral("boiling")},
            {Text::tr("Steaming"), QStringLiteral("steaming")},
            {Text::tr("Other"), QStringLiteral("other")}};
}

int cookingMethodIndex(const QString &storedMethod)
{
    // For example, " Steaming " becomes "steaming" and gives index 2, while "grilled" matches
    // nothing and gives 0, the same as an empty text.
    const int index = indexOfCode(cookingMethodChoices(), storedMethod.trimmed().toLower());
    return index < 0 ? 0 : index;
}

QString observationNumberText(double value, const QLocale &locale)
{
    // Three decimals at most: a mass prefilled from the commit read 7.952848101.
    // An untouched field keeps the stored value, so nothing is lost by rounding here.
    const QLocale shown = withoutGrouping(locale);
    // Fixed notation first yields exactly three decimals, which are then cut back: 7.952848101
    // gives "7.953", 2.5 goes from "2.500" to "2.5", and 4 goes from "4.000" through "4." to "4".
    QString text = shown.toString(value, 'f', 3);
    const QString point = shown.decimalPoint();
    // Zeros may be dropped only behind a decimal point; without this test a text such as "100"
    // would shrink to "1".
    if (text.contains(point)) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        // The locale's decimal point is a string, so its own length is removed rather than one
        // character.
        if (text.endsWith(point))
            text.chop(point.size());
    }
    return text;
}

// Number fields and hours fields both read through here, so the same text cannot mean different
// numbers in the two.
NumberReading parseObservationNumber(const QString &text, const QLocale &locale)
{
    return readNumber(text, typedNumberConvention(locale));
}

QString observationNumberRefusal(const QString &text, const NumberReading &reading)
{
    switch (reading.status) {
    case NumberReading::Status::Ambiguous:
        return twoReadingsRefusal(text.trimmed(), reading.decimalReading, reading.groupedReading);
    case NumberReading::Status::NotANumber:
        return notANumberRefusal(text.trimmed());
    // A read number and an empty text both give an empty refusal, so the caller must look at the
    // status to tell them apart.
    case NumberReading::Status::Ok:
    case NumberReading::Status::Empty:
        break;
    }
    return QString();
}

ObservationFieldReading readObservationField(const ObservationFieldInput &input, const QString &unit,
                                             const ObservationValue &previous, const QLocale &locale,
                                             const QDateTime &nowUtc)
{
    // The box is compared with the state it was shown in, not with the source of `previous`. A
    // field without a box can never count as toggled.
    const bool toggled = input.hasMeasuredBox && input.measuredChecked != input.measuredShownChecked;
    // Reading an untouched field again would store its rounded display text: 7.952848101 shown as
    // "7.953" would become 7.953 and lose its original source and time.
    if (!input.modified && !toggled)
        return {previous, QString()};
    const NumberReading read = parseObservationNumber(input.text, locale);
    // A cleared field is a deliberate removal, so it is handled ahead of the branch that keeps
    // `previous`.
    if (read.status == NumberReading::Status::Empty)
        return {emptyObservationValue(unit), QString()};
    if (!read.ok())
        return {previous, observationNumberRefusal(input.text, read)};
    const bool measured = input.hasMeasuredBox && input.measuredChecked;
    // The cell is built anew instead of copied from `previous`, so an earlier note or source does
    // not carry over to the typed number.
    ObservationValue cell = makeObservationValue(
        read.value, measured ? ObservationSourceType::Measured : ObservationSourceType::UserEntered, unit, 0.8);
    cell.unit = unit;
    cell.recordedAtUtc = nowUtc;
    return {cell, QString()};
}

ObservationHoursReading readOptionalHours(const QString &text, const std::optional<double> &previous,
                                          const QLocale &locale)
{
    const NumberReading read = parseObservationNumber(text, locale);
    // Only these two statuses keep the earlier hours. An empty text is not a refusal and goes on
    // to clear them.
    if (read.status == NumberReading::Status::Ambiguous || read.status == NumberReading::Status::NotANumber)
        return {previous, observationNumberRefusal(text, read)};
    // A readable but unusable number clears the hours without a message: "-2" gives none, while
    // "0" passes and is stored as 0.
    if (!read.ok() || !std::isfinite(read.value) || read.value < 0.0)
        return {std::nullopt, QString()};
    return {read.value, QString()};
}

void applyIngredientUsageTexts(ProductionIngredientUsage &usage, const QString &supplier, const QString &lotNumber,
                               const QString &purchaseBatch, const QString &expiry)
{
    const QString s = supplier.trimmed();
    const QString l = lotNumber.trimmed();
    const QString p = purchaseBatch.trimmed();
    const QString e = expiry.trimmed();
    // Leaving early when nothing differs keeps evidenceSource as it was, so merely saving a
    // derived row does not turn it into a user-entered one.
    if (s == usage.supplierName && l == usage.lotNumber && p == usage.purchaseBatch && e == usage.expiryDate)
        return;
    usage.supplierName = s;
    usage.lotNumber = l;
    usage.purchaseBatch = p;
    usage.expiryDate = e;
    // The test asks whether one of the three texts is filled, not which one changed. A row with
    // nothing but a supplier keeps its source, and so does one whose texts were all cleared.
    if (!l.isEmpty() || !p.isEmpty() || !e.isEmpty())
        usage.evidenceSource = ObservationSourceType::UserEntered;
}

double observationInputMassKg(const ProductionRecord &record)
{
    // A wetMixKg of 0 counts as not frozen. The batch size is returned unchecked, so the result
    // can be 0 when neither mass is known.
    return record.frozen.wetMixKg > 0.0 ? record.frozen.wetMixKg : record.batchKg;
}

// Warnings are left out, so a list holding nothing but warnings gives an empty string.
QString blockingValidationText(const QList<FieldValidationIssue> &issues)
{
    QStringList messages;
    for (const FieldValidationIssue &issue : issues) {
        if (issue.isError)
            messages << issue.message;
    }
    return messages.join(QLatin1Char('\n'));
}

// The field count covers just the six cells listed here, and measured is a subset of it. Eggs
// typed by the user, a measured finished mass and two ingredient rows give "fields=2 measured=1
// derived_prefill=0 lots=2" when nothing was derived.
QString observationSaveDetail(const ProductionProcessObservations &o, int derivedPrefillCount)
{
    int fields = 0;
    int measured = 0;
    for (const ProcessObservationCell which :
         {ProcessObservationCell::EggsUsedActual, ProcessObservationCell::FinishedMassKg,
          ProcessObservationCell::FinalMoisturePct, ProcessObservationCell::WasteMassKg,
          ProcessObservationCell::CookingDurationMin, ProcessObservationCell::DryingDurationMin}) {
        const ObservationValue cell = o.cell(which);
        if (!cell.hasValue)
            continue;
        ++fields;
        if (cell.sourceType == ObservationSourceType::Measured)
            ++measured;
    }
    return QStringLiteral("fields=%1 measured=%2 derived_prefill=%3 lots=%4")
        .arg(fields)
        .arg(measured)
        .arg(derivedPrefillCount)
        .arg(o.ingredientUsages.size());
}

QString hardnessPredictionText(const ProductionRecord &record)
{
    // The score below is read without testing its own presence flag, so this check has to come
    // first.
    if (!hasFrozenHardnessPrediction(record))
        return Text::tr("No frozen QVN hardness prediction available for this production.");
    return Text::tr("QVN Hardness prediction: %1").arg(predictionScoreText(record.predictionSnapshot.hardness01.value));
}

QString releasePredictionText(const ProductionRecord &record)
{
    if (!hasFrozenSolubilityOrLeakagePrediction(record))
        return Text::tr("No frozen QVN release prediction available for this production.");
    // Each part is added only when present, so the separator appears only when both scores exist.
    QStringList parts;
    const PredictionSnapshot &snapshot = record.predictionSnapshot;
    if (snapshot.solubility01.has)
        parts << Text::tr("Solubility %1").arg(predictionScoreText(snapshot.solubility01.value));
    if (snapshot.leakage01.has)
        parts << Text::tr("Leakage %1").arg(predictionScoreText(snapshot.leakage01.value));
    return parts.join(QStringLiteral(" \u00b7 "));
}

QString observationEditorHeaderText(const ProductionRecord &record)
{
    return Text::tr("Record %1 — %2 v%3\nFrozen recipe evidence is read-only. Observations are optional.")
        .arg(record.batchId, record.recipeName)
        .arg(record.recipeVersion);
}
