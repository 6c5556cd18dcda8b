/*
 * Checks how typed text becomes stored observations and how stored records become text. A form
 * field reaches readObservationField with its text, its modified flag and the state of its box;
 * the result is either the previous cell untouched or a new one stamped with the given time, plus
 * a refusal when the text cannot be taken. The hours fields follow the same number rule. Further
 * tests cover the choice lists for stored codes, the prediction and header texts, and the evidence
 * report. Time and locale are passed to the reading functions, so their results do not hang on the
 * machine's clock or settings.
 */
#include "core/production/ProductionRecord.h"
#include "production/ObservationEditing.h"
#include "production/ProductionEvidenceText.h"

#include <QtTest>

#include <limits>

Q_DECLARE_METATYPE(ObservationValue)

namespace {

// Two distinct instants tell the outcomes apart: a cell with kEarlier was kept, one with kNow was
// written by the call under test. Both are UTC, so the evidence text prints 2024-03-01T12:00:00Z
// in any time zone.
const QDateTime kEarlier(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
const QDateTime kNow(QDate(2024, 6, 1), QTime(8, 0), Qt::UTC);

// The confidence of 0.55 differs from the 0.8 a freshly read cell gets, and the note and time are
// set as well, so a cell that is rewritten with the same number still shows up as changed.
ObservationValue storedCell(double value, ObservationSourceType source, const QString &note = QString())
{
    ObservationValue cell = makeObservationValue(value, source, QStringLiteral("kg"), 0.55);
    cell.note = note;
    cell.recordedAtUtc = kEarlier;
    return cell;
}

// A kept cell has to match in all of these fields, and the numbers exactly, not within the
// tolerance QCOMPARE allows for doubles. A field added to ObservationValue needs adding here, or
// its loss goes unnoticed.
bool sameCell(const ObservationValue &a, const ObservationValue &b)
{
    return a.hasValue == b.hasValue && a.value == b.value && a.sourceType == b.sourceType && a.note == b.note
           && a.recordedAtUtc == b.recordedAtUtc && a.confidence01 == b.confidence01 && a.unit == b.unit
           && a.availability == b.availability;
}

} // namespace

class TestObservationEditing : public QObject
{
    Q_OBJECT
private slots:
    void keepRules_data();
    void keepRules();
    void typedNumbers_data();
    void typedNumbers();
    void localeRoundTrip_data();
    void localeRoundTrip();
    void prefilledMassIsShownRounded();
    void optionalHours_data();
    void optionalHours();
    void codeChoices_data();
    void codeChoices();
    void cookingMethods_data();
    void cookingMethods();
    void predictionTexts_data();
    void predictionTexts();
    void usageRows_data();
    void usageRows();
    void saveTexts();
    void evidenceText();
    void evidenceValueLines_data();
    void evidenceValueLines();
};

void TestObservationEditing::keepRules_data()
{
    QTest::addColumn<ObservationValue>("previous");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("hasBox");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<bool>("shownChecked");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("source");

    const ObservationValue derived =
        storedCell(2.5, ObservationSourceType::DerivedFromFrozenSnapshot, QStringLiteral("derived: committed batch"));
    const ObservationValue user = storedCell(3.0, ObservationSourceType::UserEntered, QStringLiteral("scale 2"));
    const ObservationValue measured = storedCell(1.234, ObservationSourceType::Measured, QStringLiteral("probe"));
    const int measuredSource = int(ObservationSourceType::Measured);
    const int userSource = int(ObservationSourceType::UserEntered);
    const int none = int(ObservationSourceType::LegacyUnknown);

    // The last column is the expected source as an int; the 2 here is DerivedFromFrozenSnapshot,
    // since the kept cell must still have the source of derived. Opening and saving a form must
    // not turn a prefilled figure into one a person entered.
    QTest::addRow("untouched derived with a box") << derived << "2.5" << false << true << false << false << true << 2;
    QTest::addRow("untouched derived without a box") << derived << "2.5" << false << false << false << false << true
                                                     << 2;
    // The text was not touched, but checked now differs from shownChecked. That counts as an edit:
    // the cell is written anew with the source Measured and loses its "derived" note.
    QTest::addRow("box ticked on derived") << derived << "2.5" << false << true << true << false << false
                                           << measuredSource;
    QTest::addRow("untouched user value") << user << "3" << false << false << false << false << true << userSource;
    QTest::addRow("box ticked on user value") << user << "3" << false << true << true << false << false
                                              << measuredSource;
    // Ticked and shown ticked are equal, so nothing was edited. If checked alone decided, each
    // save would stamp a new time on an old measurement.
    QTest::addRow("untouched measured keeps time and note") << measured << "1.234" << false << true << true << true
                                                            << true << measuredSource;
    QTest::addRow("measured box unticked") << measured << "1.234" << false << true << false << true << false
                                           << userSource;
    // The modified flag decides, not a comparison of numbers: typing 3 over a stored 3.0 is a
    // fresh entry with a new time and no note.
    QTest::addRow("retyped the same number") << user << "3" << true << false << false << false << false << userSource;
    // A slip keeps what was recorded: it is refused with its reason (see typedNumbers), never an empty cell.
    QTest::addRow("letters only") << user << "abc" << true << false << false << false << true << userSource;
    // Emptying a field removes the value, unlike a slip, and gives the same cell as
    // emptyObservationValue, whose source is LegacyUnknown.
    QTest::addRow("cleared") << user << "" << true << false << false << false << false << none;
}

void TestObservationEditing::keepRules()
{
    QFETCH(ObservationValue, previous);
    QFETCH(QString, text);
    QFETCH(bool, modified);
    QFETCH(bool, hasBox);
    QFETCH(bool, checked);
    QFETCH(bool, shownChecked);
    QFETCH(bool, kept);
    QFETCH(int, source);
    const ObservationFieldInput input{text, modified, hasBox, checked, shownChecked};
    const ObservationValue cell = readObservationField(input, QStringLiteral("kg"), previous, QLocale::c(), kNow).cell;
    QCOMPARE(sameCell(cell, previous), kept);
    QCOMPARE(int(cell.sourceType), source);
    // A rewritten cell inherits nothing from the previous one: the time is kNow, the confidence is
    // 0.8 and the old note is gone, so a remark about the earlier value is not attached to the new
    // one.
    if (!kept && cell.hasValue) {
        QCOMPARE(cell.recordedAtUtc, kNow);
        QCOMPARE(cell.confidence01, 0.8);
        QCOMPARE(cell.note, QString());
        QCOMPARE(cell.unit, QStringLiteral("kg"));
        QCOMPARE(cell.availability, ObservationAvailability::Available);
    }
    if (!kept && !cell.hasValue)
        QVERIFY(sameCell(cell, emptyObservationValue(QStringLiteral("kg"))));
}

void TestObservationEditing::typedNumbers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // -1: refused, the earlier 3 kg kept.
    QTest::addColumn<double>("value");
    // Words the refusal holds, besides the typed text.
    QTest::addColumn<QStringList>("said");
    // The ambiguous rows hold the locale's thousands sign followed by three digits: a German 1.500
    // could mean 1500 or 1.5 kg. A guess could be wrong by a factor of 1000, so the text is
    // refused and the message has to mention 1500.
    const QStringList twoWays{QStringLiteral("reads two ways"), QStringLiteral("1500")};
    const QStringList noNumber{QStringLiteral("not a number")};
    // A weighed mass typed as a German writes a thousand was read as one and a half kilograms.
    QTest::addRow("German 1.500") << "de_DE" << "1.500" << -1.0 << twoWays;
    QTest::addRow("German 1,500") << "de_DE" << "1,500" << 1.5 << QStringList();
    QTest::addRow("German 12,5") << "de_DE" << "12,5" << 12.5 << QStringList();
    // Two digits after the point cannot be a thousands group, so 1.25 is taken as a decimal even
    // though German writes a comma.
    QTest::addRow("German point, two decimals") << "de_DE" << "1.25" << 1.25 << QStringList();
    // A slip erased the recorded value.
    QTest::addRow("German slip") << "de_DE" << "1.2o0" << -1.0 << noNumber;
    QTest::addRow("German two signs") << "de_DE" << "1.234,5" << 1234.5 << QStringList();
    QTest::addRow("English 1,500") << "en_US" << "1,500" << -1.0 << twoWays;
    QTest::addRow("English 1.500") << "en_US" << "1.500" << 1.5 << QStringList();
    // No thousands group follows a lone zero, so 0,125 can only be a decimal written the other
    // way.
    QTest::addRow("English 0,125") << "en_US" << "0,125" << 0.125 << QStringList();
    QTest::addRow("English slip") << "en_US" << "1.2o0" << -1.0 << noNumber;
    QTest::addRow("English grouped") << "en_US" << "1,234.5" << 1234.5 << QStringList();
}

void TestObservationEditing::typedNumbers()
{
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(double, value);
    QFETCH(QStringList, said);
    const ObservationValue earlier = storedCell(3.0, ObservationSourceType::Measured, QStringLiteral("scale"));
    const ObservationFieldInput typed{text, true, true, true, true};
    const ObservationFieldReading read =
        readObservationField(typed, QStringLiteral("kg"), earlier, QLocale(locale), kNow);
    // A negative value marks a refusal. The cell must then be the earlier one in every compared
    // field, and the message must quote the typed text so that the user can find the slip.
    if (value < 0.0) {
        QVERIFY(sameCell(read.cell, earlier));
        QVERIFY2(read.refusal.contains(QStringLiteral("\"%1\"").arg(text)), qPrintable(read.refusal));
        for (const QString &word : said)
            QVERIFY2(read.refusal.contains(word), qPrintable(read.refusal));
        QVERIFY2(read.refusal.contains(QStringLiteral("previous value is kept")), qPrintable(read.refusal));
    } else {
        QVERIFY2(read.refusal.isEmpty(), qPrintable(read.refusal));
        QCOMPARE(read.cell.value, value);
        QCOMPARE(read.cell.recordedAtUtc, kNow);
    }

    // The hours fields read by the same rule and keep their earlier value alike.
    const ObservationHoursReading hours = readOptionalHours(text, 6.0, QLocale(locale));
    // 6.0 is the earlier value here, and -2.0, which no row expects, would reveal a missing
    // result. Comparing the refusals word for word ties both kinds of field to one rule.
    QCOMPARE(hours.hours.value_or(-2.0), value < 0.0 ? 6.0 : value);
    QCOMPARE(hours.refusal, read.refusal);
}

void TestObservationEditing::localeRoundTrip_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("shown");
    QTest::addRow("German 1.234") << "de_DE" << 1.234 << "1,234";
    QTest::addRow("German 2.5") << "de_DE" << 2.5 << "2,5";
    // Shown without a thousands sign, so that the text reads back one way and
    // parseObservationNumber returns 1234.5 from it.
    QTest::addRow("German 1234.5 without grouping") << "de_DE" << 1234.5 << "1234,5";
    QTest::addRow("English 2.5") << "en_US" << 2.5 << "2.5";
    QTest::addRow("English whole 3") << "en_US" << 3.0 << "3";
}

void TestObservationEditing::localeRoundTrip()
{
    QFETCH(QString, locale);
    QFETCH(double, value);
    QFETCH(QString, shown);
    const QLocale userLocale(locale);
    QCOMPARE(observationNumberText(value, userLocale), shown);
    const NumberReading read = parseObservationNumber(shown, userLocale);
    QVERIFY(read.ok());
    QCOMPARE(read.value, value);

    // Shown and saved untouched, the stored cell comes back exactly.
    const ObservationValue stored = storedCell(value, ObservationSourceType::UserEntered);
    const ObservationFieldInput untouched{observationNumberText(value, userLocale), false, true, false, false};
    QVERIFY(sameCell(readObservationField(untouched, QStringLiteral("kg"), stored, userLocale, kNow).cell, stored));

    // Typed with a point, a German user still gets the decimal value, never a thousand-fold one.
    const ObservationFieldInput typed{QString::number(value, 'g', 10), true, false, false, false};
    // QString::number writes a point whatever the locale, so the German row for 2.5 types "2.5"
    // and still expects 2.5, not 25.
    QCOMPARE(readObservationField(typed, QStringLiteral("kg"), stored, userLocale, kNow).cell.value, value);
}

void TestObservationEditing::prefilledMassIsShownRounded()
{
    // A finished mass derived from the commit: 8.265 kg wet × 0.9622...
    const QLocale english(QStringLiteral("en_US"));
    // The number is rounded to three decimals, so 7.952848101 becomes 7.953, and trailing zeros
    // are left out, as -0.25 shows.
    QCOMPARE(observationNumberText(7.952848101, english), QStringLiteral("7.953"));
    QCOMPARE(observationNumberText(7.952848101, QLocale(QStringLiteral("de_DE"))), QStringLiteral("7,953"));
    QCOMPARE(observationNumberText(-0.25, english), QStringLiteral("-0.25"));
    // Left untouched, the field gives back the stored value, not the rounded text.
    ObservationValue derived = storedCell(7.952848101, ObservationSourceType::DerivedFromFrozenSnapshot);
    const ObservationFieldInput untouched{observationNumberText(derived.value, english), false, false, false, false};
    // Reading 7.953 back would shift the stored mass by about 0.00015 kg on a save that changed
    // nothing.
    QCOMPARE(readObservationField(untouched, QStringLiteral("kg"), derived, english, kNow).cell.value, 7.952848101);
}

void TestObservationEditing::optionalHours_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<double>("hours");
    // A negative time is turned away, while the zero in the next row is a real record; the
    // optional keeps it apart from "nothing recorded".
    QTest::addRow("negative") << "-2" << false << 0.0;
    QTest::addRow("zero") << "0" << true << 0.0;
    QTest::addRow("decimal comma") << "12,5" << true << 12.5;
    QTest::addRow("empty") << "  " << false << 0.0;
    // No number keeps the earlier value: none here.
    QTest::addRow("letters") << "soon" << false << 0.0;
    // A text such as inf can parse as a floating-point number, yet it is no usable duration, so it
    // must not end up as a value.
    QTest::addRow("infinite") << "inf" << false << 0.0;
}

void TestObservationEditing::optionalHours()
{
    QFETCH(QString, text);
    QFETCH(bool, recorded);
    QFETCH(double, hours);
    const std::optional<double> value = readOptionalHours(text, std::nullopt, QLocale(QStringLiteral("de_DE"))).hours;
    QCOMPARE(value.has_value(), recorded);
    QCOMPARE(value.value_or(0.0), hours);
}

void TestObservationEditing::codeChoices_data()
{
    QTest::addColumn<int>("set");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("selectedText");
    QTest::addColumn<QString>("selectedCode");
    const int rolling = int(ObservationCodeSet::RollingOutcome);
    // Stored codes are matched without regard to case or a leading blank, and the selected item
    // carries the normalized code: " Good" selects "good".
    QTest::addRow("blank-led Good") << rolling << " Good" << 6 << "Good" << "good";
    // An unknown code gets an extra, seventh item that keeps the stored "crumbly" behind a neutral
    // text, so the selection still holds the original code instead of dropping it.
    QTest::addRow("unknown code") << rolling << "crumbly" << 7 << "Unsupported value" << "crumbly";
    QTest::addRow("not recorded") << rolling << "not_recorded" << 6 << "Not recorded" << "";
    QTest::addRow("empty") << int(ObservationCodeSet::ShelfOutcome) << "" << 4 << "Not recorded" << "";
    QTest::addRow("buoyancy popup") << int(ObservationCodeSet::ObservedBuoyancy) << "POPUP" << 5 << "Popup" << "popup";
}

void TestObservationEditing::codeChoices()
{
    QFETCH(int, set);
    QFETCH(QString, stored);
    QFETCH(int, count);
    QFETCH(QString, selectedText);
    QFETCH(QString, selectedCode);
    const ObservationCodeChoices choices = observationCodeChoices(ObservationCodeSet(set), stored);
    QCOMPARE(choices.items.size(), count);
    QCOMPARE(choices.items.first().text, QStringLiteral("Not recorded"));
    const ObservationCodeChoice &selected = choices.items.at(choices.selected);
    QCOMPARE(selected.code, selectedCode);
    QCOMPARE(selected.text, selectedText);
}

void TestObservationEditing::cookingMethods_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addRow("Steaming with a blank") << "Steaming " << "Steaming";
    // Unlike the code lists above, an unrecognized method adds no item of its own; the index falls
    // back to "Unknown".
    QTest::addRow("outside the items") << "boil" << "Unknown";
    QTest::addRow("other") << "OTHER" << "Other";
}

void TestObservationEditing::cookingMethods()
{
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QCOMPARE(cookingMethodChoices().at(cookingMethodIndex(stored)).text, text);
}

void TestObservationEditing::predictionTexts_data()
{
    QTest::addColumn<bool>("hasSnapshot");
    // Values are fractions from 0 to 1, with -1 for an absent one. The texts show them times 100
    // and rounded, so 0.625 is 62.5 and appears as 63.
    QTest::addColumn<double>("hardness");
    QTest::addColumn<double>("solubility");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<QString>("hardnessText");
    QTest::addColumn<QString>("releaseText");
    // Valid numbers without a snapshot must not be shown: hasPredictionSnapshot outranks the
    // fields.
    QTest::addRow("no snapshot") << false << 0.5 << 0.5 << 0.5
                                 << "No frozen QVN hardness prediction available for this production."
                                 << "No frozen QVN release prediction available for this production.";
    QTest::addRow("leakage alone") << true << -1.0 << -1.0 << 0.4
                                   << "No frozen QVN hardness prediction available for this production."
                                   << "Leakage 40";
    // On the 0..100 scale of the Insights tab: hardness 0.47 reads 47 there and here.
    QTest::addRow("everything") << true << 0.625 << 0.55 << 0.4 << "QVN Hardness prediction: 63"
                                << "Solubility 55 · Leakage 40";
    QTest::addRow("hardness 0.47") << true << 0.47 << -1.0 << -1.0 << "QVN Hardness prediction: 47"
                                   << "No frozen QVN release prediction available for this production.";
}

void TestObservationEditing::predictionTexts()
{
    QFETCH(bool, hasSnapshot);
    QFETCH(double, hardness);
    QFETCH(double, solubility);
    QFETCH(double, leakage);
    QFETCH(QString, hardnessText);
    QFETCH(QString, releaseText);
    ProductionRecord record;
    record.hasPredictionSnapshot = hasSnapshot;
    // The value is stored even when absent, so a text function that ignored has would print a
    // negative figure and fail its row.
    const auto set = [](OptionalNumber &number, double value) {
        number.has = value >= 0.0;
        number.value = value;
    };
    set(record.predictionSnapshot.hardness01, hardness);
    set(record.predictionSnapshot.solubility01, solubility);
    set(record.predictionSnapshot.leakage01, leakage);
    QCOMPARE(hardnessPredictionText(record), hardnessText);
    QCOMPARE(releasePredictionText(record), releaseText);
}

void TestObservationEditing::usageRows_data()
{
    QTest::addColumn<QString>("supplier");
    QTest::addColumn<QString>("lot");
    QTest::addColumn<int>("source");
    QTest::addRow("unchanged") << "Mill" << "" << int(ObservationSourceType::DerivedFromFrozenSnapshot);
    QTest::addRow("supplier only") << " Other mill " << "" << int(ObservationSourceType::DerivedFromFrozenSnapshot);
    // A lot number is new evidence typed by a person, so it switches the source to UserEntered;
    // the changed supplier in the row above leaves the source as it was.
    QTest::addRow("lot number") << "Mill" << "L-7" << int(ObservationSourceType::UserEntered);
}

void TestObservationEditing::usageRows()
{
    QFETCH(QString, supplier);
    QFETCH(QString, lot);
    QFETCH(int, source);
    ProductionIngredientUsage usage;
    usage.supplierName = QStringLiteral("Mill");
    applyIngredientUsageTexts(usage, supplier, lot, QString(), QString());
    QCOMPARE(int(usage.evidenceSource), source);
    QCOMPARE(usage.supplierName, supplier.trimmed());
    QCOMPARE(usage.lotNumber, lot);
}

void TestObservationEditing::saveTexts()
{
    ProductionProcessObservations observations;
    observations.setWasteMassKg(
        makeObservationValue(9.0, ObservationSourceType::UserEntered, QStringLiteral("kg"), 0.8));
    observations.setFinishedMassKg(
        makeObservationValue(2.0, ObservationSourceType::Measured, QStringLiteral("kg"), 0.8));
    observations.ingredientUsages.resize(3);
    // Two masses are set, one of them measured. The prefill count of 4 is passed in, not derived,
    // and the three usages count as lots although they are still blank.
    QCOMPARE(observationSaveDetail(observations, 4), QStringLiteral("fields=2 measured=1 derived_prefill=4 lots=3"));

    ProductionRecord record;
    record.batchKg = 2.0;
    QCOMPARE(observationInputMassKg(record), 2.0);
    // Until the frozen wet mix is set, the batch size of 2.0 kg serves as input mass; once
    // present, 2.6 kg takes precedence. The waste of 9 kg is then checked against that figure.
    record.frozen.wetMixKg = 2.6;
    QCOMPARE(observationInputMassKg(record), 2.6);
    const QList<FieldValidationIssue> issues =
        validateProductionObservations(observations, observationInputMassKg(record));
    QVERIFY(hasValidationErrors(issues));
    QCOMPARE(blockingValidationText(issues), QStringLiteral("Waste mass exceeds supported input mass."));

    record.batchId = QStringLiteral("<B1>");
    record.recipeName = QStringLiteral("A & B");
    record.recipeVersion = 3;
    QCOMPARE(observationEditorHeaderText(record),
             QStringLiteral("Record <B1> — A & B v3\nFrozen recipe evidence is read-only. Observations are optional."));
}

void TestObservationEditing::evidenceText()
{
    ProductionRecord record;
    record.batchId = QStringLiteral("B1");
    record.recipeName = QStringLiteral("Alpha");
    record.recipeVersion = 2;
    record.frozen.batchKg = 2.5;
    const QString legacy = productionEvidenceText(record);
    QVERIFY(legacy.startsWith("Record identity\n- Batch ID: B1\n- Production record ID: B1\n- Recipe: Alpha\n"
                              "- Recipe version: 2\n- Check code of the frozen recipe: "));
    QVERIFY(legacy.contains("\n\nFrozen recipe evidence (read-only)\n- Batch size: 2.500 kg\n- Items: 0\n"));
    QVERIFY(legacy.endsWith("\n\nProcess observations\nNo process observations recorded (valid legacy absence)."));
    // A record without observations is valid, so nothing may be reported as missing evidence. The
    // summary is expected once hasProcessObservations is set, as the last check shows.
    QVERIFY(!legacy.contains("Missing evidence summary"));

    record.hasProcessObservations = true;
    record.processObservations.cookingMethod = QStringLiteral("boiling");
    ProductionIngredientUsage usage;
    usage.frozenIngredientName = QStringLiteral("Milk protein");
    usage.supplierName = QStringLiteral("Mill");
    record.processObservations.ingredientUsages = {usage};
    const QString observed = productionEvidenceText(record);
    QVERIFY(observed.contains("\nProcess observations\nCooking method: boiling\n"));
    QVERIFY(observed.contains("\n\nLot and supplier evidence\n- Milk protein\n    Supplier: Mill\n"
                              "    Source: Derived from frozen snapshot\n"));
    // The usage has no lot number, and a label without a value must not be printed.
    QVERIFY(!observed.contains("    Lot:"));
    QVERIFY(observed.endsWith("\n\nMissing evidence summary: final moisture, finished mass, waste"));
}

void TestObservationEditing::evidenceValueLines_data()
{
    QTest::addColumn<ObservationValue>("cell");
    QTest::addColumn<QStringList>("lines");
    ObservationValue measured = makeObservationValue(12.5, ObservationSourceType::Measured, QStringLiteral("kg"), 0.8);
    QTest::addRow("measured without time") << measured
                                           << QStringList{"Label: 12.5 kg", "  Source: Measured",
                                                          "  Availability: Available", "  Editable: Yes"};
    // Numbers keep eight significant digits in general notation: 0.00001 turns into 1e-05, and
    // 3.14159265358 in the next cell into 3.1415927. With no unit, nothing follows the number.
    ObservationValue tiny = makeObservationValue(0.00001, ObservationSourceType::UserEntered, QString(), 0.8);
    tiny.recordedAtUtc = kEarlier;
    QTest::addRow("tiny with time") << tiny
                                    << QStringList{"Label: 1e-05", "  Source: User-entered", "  Availability: Available",
                                                   "  Recorded: 2024-03-01T12:00:00Z", "  Editable: Yes"};
    ObservationValue long8 = makeObservationValue(3.14159265358, ObservationSourceType::UserEntered, QString(), 0.8);
    QTest::addRow("eight digits") << long8
                                  << QStringList{"Label: 3.1415927", "  Source: User-entered",
                                                 "  Availability: Available", "  Editable: Yes"};
    // Neither this cell nor the last one holds a value, but NotApplicable is itself a statement
    // and gets its lines, while a plain unavailable cell adds none.
    ObservationValue notApplicable = emptyObservationValue(QStringLiteral("kg"));
    notApplicable.availability = ObservationAvailability::NotApplicable;
    QTest::addRow("not applicable") << notApplicable
                                    << QStringList{"Label: (unavailable)", "  Source: Legacy unknown",
                                                   "  Availability: Not applicable", "  Editable: Yes"};
    QTest::addRow("unavailable") << emptyObservationValue(QStringLiteral("kg")) << QStringList();
}

void TestObservationEditing::evidenceValueLines()
{
    QFETCH(ObservationValue, cell);
    QFETCH(QStringList, lines);
    QStringList appended;
    appendObservationValueLines(appended, QStringLiteral("Label"), cell, true);
    QCOMPARE(appended, lines);
}

QTEST_GUILESS_MAIN(TestObservationEditing)
#include "TestObservationEditing.moc"
