/*
 * Drives the production dialogs without showing them: the observation editor, the evidence view
 * and the intelligence summary. The editor tests follow one path: a record is prepared, the dialog
 * is built from it, widgets found by object name are filled in, accept() or reject() is called,
 * and result() and observations() are read. They pin down which stored values survive a save, how
 * typed numbers are read under a locale, and what makes a save stop. The summary test checks that
 * its text and report change only when an analysis is run.
 */
#include "ui/production/ProductionEvidenceDetailDialog.h"
#include "ui/production/ProductionIntelligenceDialog.h"
#include "ui/production/ProductionObservationDialog.h"
#include "ui/common/ToastWidget.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>
#include <QtTest>

namespace {

// The smallest record the dialogs are given, without observations or a prediction snapshot; tests
// add what they need. The tags in the recipe name would vanish from a label that renders rich
// text. The wet mix of 2.6 kg differs from the 2.0 kg batch, so a value derived from it can be
// recognised.
ProductionRecord committedRecord()
{
    ProductionRecord record;
    record.batchId = QStringLiteral("B1");
    record.recipeName = QStringLiteral("<b>Krill</b>");
    record.recipeVersion = 2;
    record.batchKg = 2.0;
    record.frozen.batchKg = 2.0;
    record.frozen.wetMixKg = 2.6;
    return record;
}

// Builds a cell as an earlier save might have left it. The confidence of 0.55, the note and the
// fixed time in 2024 are marks: a cell that was rebuilt on saving instead of kept would lose them.
ObservationValue stored(double value, ObservationSourceType source, const QString &note)
{
    ObservationValue cell = makeObservationValue(value, source, QStringLiteral("kg"), 0.55);
    cell.note = note;
    cell.recordedAtUtc = QDateTime(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);
    return cell;
}

// Finds a widget by object name and type, so these names are a contract between the dialog and the
// tests. The warning tells which name was missing, which a null pointer alone would not.
template <typename T>
T *field(QWidget *dialog, const QString &name)
{
    T *widget = dialog->findChild<T *>(name);
    if (!widget)
        qWarning("no widget %s", qPrintable(name));
    return widget;
}

} // namespace

// Each test builds its own records and dialogs. Since the dialogs are not run with exec(),
// accept() stands for a press of Save and returns to the test, which then reads the result.
class TestProductionObservationDialog : public QObject
{
    Q_OBJECT
private slots:
    void combosAndPredictions_data();
    void combosAndPredictions();
    void untouchedSaveKeepsCells_data();
    void untouchedSaveKeepsCells();
    void typedValues();
    void refusedTextsKeepTheEarlierValues_data();
    void refusedTextsKeepTheEarlierValues();
    void wasteAboveInputMassRefusesTheSave();
    void cancelHandsNothingBack();
    void hookbaitGroup();
    void evidenceDialog();
    void intelligenceDialog();
};

void TestProductionObservationDialog::combosAndPredictions_data()
{
    QTest::addColumn<QString>("storedRolling");
    QTest::addColumn<QString>("shownRolling");
    QTest::addColumn<bool>("leakageOnly");
    QTest::addColumn<QString>("release");
    // An unknown code is shown as unsupported, yet must be saved as it was stored.
    QTest::addRow("unknown code, no snapshot") << "crumbly" << "Unsupported value" << false
                                               << "No frozen QVN release prediction available for this production.";
    // " Good" has a leading space and a capital, but is still recognised as the code "good". The
    // leakage of 0.4 is displayed as 40.
    QTest::addRow("good, leakage alone") << " Good" << "Good" << true << "Leakage 40";
}

void TestProductionObservationDialog::combosAndPredictions()
{
    QFETCH(QString, storedRolling);
    QFETCH(QString, shownRolling);
    QFETCH(bool, leakageOnly);
    QFETCH(QString, release);
    ProductionRecord record = committedRecord();
    record.hasProcessObservations = true;
    record.processObservations.rollingOutcomeId = storedRolling;
    record.processObservations.releaseVsExpectedId = QStringLiteral("higher");
    // Leakage is the only prediction set. It is enough to enable the release combo, while the
    // hardness combo stays disabled in both rows.
    if (leakageOnly) {
        record.hasPredictionSnapshot = true;
        record.predictionSnapshot.leakage01.has = true;
        record.predictionSnapshot.leakage01.value = 0.4;
    }
    ProductionObservationDialog dialog(record, std::nullopt, {}, 55.0);
    QCOMPARE(field<QComboBox>(&dialog, "obs_rollingOutcomeId")->currentText(), shownRolling);
    QCOMPARE(field<QLabel>(&dialog, "releasePrediction")->text(), release);
    auto *releaseCombo = field<QComboBox>(&dialog, "obs_releaseVsExpectedId");
    // Without a prediction there is nothing to compare with, so the combo is disabled; it must
    // still hold the stored "higher", or the save below would lose it.
    QCOMPARE(releaseCombo->isEnabled(), leakageOnly);
    QCOMPARE(releaseCombo->currentData().toString(), QStringLiteral("higher"));
    QVERIFY(!field<QComboBox>(&dialog, "obs_hardnessVsExpectedId")->isEnabled());
    // Names reach the header as plain text.
    auto *header = field<QLabel>(&dialog, "observationHeader");
    QCOMPARE(header->textFormat(), Qt::PlainText);
    QVERIFY(header->text().startsWith("Record B1 — <b>Krill</b> v2\n"));

    // Saving untouched keeps the unsupported code and the disabled combo's code.
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.observations().releaseVsExpectedId, QStringLiteral("higher"));
    // A recognised code comes back in its plain form, " Good" as "good", while "crumbly" comes
    // back unchanged.
    QCOMPARE(dialog.observations().rollingOutcomeId,
             leakageOnly ? QStringLiteral("good") : QStringLiteral("crumbly"));
}

// The same stored mass under two locales: the decimal separator on screen may change, the saved
// number may not.
void TestProductionObservationDialog::untouchedSaveKeepsCells_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("shownMass");
    QTest::addRow("English") << "en_US" << "1.234";
    QTest::addRow("German") << "de_DE" << "1,234";
}

void TestProductionObservationDialog::untouchedSaveKeepsCells()
{
    QFETCH(QString, locale);
    QFETCH(QString, shownMass);
    ProductionRecord record = committedRecord();
    record.hasProcessObservations = true;
    // A reference into the record, so the cells set through it are in place when the dialog is
    // built, and it serves afterwards as the stored side of the comparison.
    ProductionProcessObservations &o = record.processObservations;
    o.setFinishedMassKg(stored(1.234, ObservationSourceType::Measured, QStringLiteral("scale A")));
    o.setStartingWetMassKg(stored(2.5, ObservationSourceType::DerivedFromFrozenSnapshot, QStringLiteral("derived")));
    // An imported cell has no typed or measured origin. It must not turn into a user entry merely
    // because its text passed through a line edit.
    o.setLoadSizeKg(stored(2.5, ObservationSourceType::Imported, QStringLiteral("import")));
    o.observedWaterStabilityHours = 12.5;
    o.hasObservedWaterStabilityHours = true;

    ProductionObservationDialog dialog(record, std::nullopt, {}, 55.0, nullptr, QLocale(locale));
    QCOMPARE(field<QLineEdit>(&dialog, "obs_finishedMassKg")->text(), shownMass);
    QCOMPARE(field<QLineEdit>(&dialog, "obs_loadSizeKg")->text(), locale == QLatin1String("de_DE") ? "2,5" : "2.5");
    // The box is ticked from the stored source type, so an untouched save reads it back as
    // Measured.
    QVERIFY(field<QCheckBox>(&dialog, "measured_finishedMassKg")->isChecked());
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ProductionProcessObservations &saved = dialog.observations();
    for (const ProcessObservationCell which :
         {ProcessObservationCell::FinishedMassKg, ProcessObservationCell::LoadSizeKg}) {
        const ObservationValue savedCell = saved.cell(which);
        const ObservationValue storedCell = o.cell(which);
        // Value and source alone could be rebuilt from the widgets; the note and the recording
        // time show that the stored cell itself was kept.
        QCOMPARE(savedCell.value, storedCell.value);
        QCOMPARE(savedCell.sourceType, storedCell.sourceType);
        QCOMPARE(savedCell.note, storedCell.note);
        QCOMPARE(savedCell.recordedAtUtc, storedCell.recordedAtUtc);
    }
    // The wet starting mass, a field without a "Measured" box, is derived again from the
    // frozen wet mix when the editor opens and stays derived when saved untouched.
    QCOMPARE(saved.startingWetMassKg().value, 2.6);
    QCOMPARE(saved.startingWetMassKg().sourceType, ObservationSourceType::DerivedFromFrozenSnapshot);
    QCOMPARE(saved.startingWetMassKg().confidence01, kDerivedObservationConfidence);
    QCOMPARE(saved.observedWaterStabilityHours, 12.5);
    QVERIFY(dialog.hasObservations());
    // The save stamps the schema version and the update time even though nothing was edited.
    QCOMPARE(saved.schemaVersion, 2);
    QVERIFY(saved.updatedAtUtc.isValid());
}

// Typed input under a German locale: a changed mass marked as measured, a decimal point in place
// of a comma, a negative duration and a combo choice, all in one save.
void TestProductionObservationDialog::typedValues()
{
    ProductionRecord record = committedRecord();
    record.hasProcessObservations = true;
    record.processObservations.setFinishedMassKg(stored(2.0, ObservationSourceType::UserEntered, QStringLiteral("n")));
    ProductionObservationDialog dialog(record, std::nullopt, {}, 55.0, nullptr, QLocale(QStringLiteral("de_DE")));

    auto *finished = field<QLineEdit>(&dialog, "obs_finishedMassKg");
    // Selecting first makes the typed text replace the stored "2"; otherwise the digits would be
    // added to it.
    finished->selectAll();
    QTest::keyClicks(finished, QStringLiteral("2,25"));
    field<QCheckBox>(&dialog, "measured_finishedMassKg")->setChecked(true);
    // A point followed by one digit cannot be a thousands group, so "25.5" is taken as 25.5 even
    // in German. Compare "1.500", which is refused in the next test.
    QTest::keyClicks(field<QLineEdit>(&dialog, "obs_cookingDurationMin"), QStringLiteral("25.5"));
    QTest::keyClicks(field<QLineEdit>(&dialog, "obs_observedWaterStabilityHours"), QStringLiteral("-2"));
    field<QComboBox>(&dialog, "obs_cookingMethod")->setCurrentIndex(2);
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ProductionProcessObservations &saved = dialog.observations();
    QCOMPARE(saved.finishedMassKg().value, 2.25);
    QCOMPARE(saved.finishedMassKg().sourceType, ObservationSourceType::Measured);
    // The edited cell gets a new confidence of 0.8 in place of the stored 0.55, which goes with
    // its new source, Measured.
    QCOMPARE(saved.finishedMassKg().confidence01, 0.8);
    QCOMPARE(saved.cookingDurationMin().value, 25.5);
    QCOMPARE(saved.cookingDurationMin().sourceType, ObservationSourceType::UserEntered);
    // A negative duration does not stop the save; it counts as not entered, so the flag is off and
    // the value is 0.
    QVERIFY(!saved.hasObservedWaterStabilityHours);
    QCOMPARE(saved.observedWaterStabilityHours, 0.0);
    QCOMPARE(saved.cookingMethod, QStringLiteral("steaming"));
}

void TestProductionObservationDialog::refusedTextsKeepTheEarlierValues_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("thousand");
    QTest::addColumn<QString>("shownMass");
    // A German "1.500" was saved as one and a half kilograms without a word.
    QTest::addRow("German") << "de_DE" << "1.500" << "2,25";
    // The mirror case: in English the comma is the doubtful sign, so "1,500" may mean 1.5 or 1500.
    QTest::addRow("English") << "en_US" << "1,500" << "2.25";
}

// A save with unreadable texts must stop, put the earlier values back in those fields and say why.
// Only a second Save, with the restored texts in view, goes through.
void TestProductionObservationDialog::refusedTextsKeepTheEarlierValues()
{
    QFETCH(QString, locale);
    QFETCH(QString, thousand);
    QFETCH(QString, shownMass);
    ProductionRecord record = committedRecord();
    record.hasProcessObservations = true;
    // Kept as a copy so that its recording time can be compared after the second save.
    const ObservationValue mass = stored(2.25, ObservationSourceType::Measured, QStringLiteral("scale"));
    record.processObservations.setFinishedMassKg(mass);
    record.processObservations.setLoadSizeKg(stored(1.8, ObservationSourceType::UserEntered, QStringLiteral("n")));
    record.processObservations.hasObservedWaterStabilityHours = true;
    record.processObservations.observedWaterStabilityHours = 12.0;
    ProductionObservationDialog dialog(record, std::nullopt, {}, 55.0, nullptr, QLocale(locale));

    auto *finished = field<QLineEdit>(&dialog, "obs_finishedMassKg");
    finished->selectAll();
    QTest::keyClicks(finished, thousand);
    // A slip erased the load size it was typed over.
    auto *load = field<QLineEdit>(&dialog, "obs_loadSizeKg");
    load->selectAll();
    // The letter o makes this no number at all, a different refusal from the doubtful thousands
    // sign.
    QTest::keyClicks(load, QStringLiteral("1.2o0"));
    auto *water = field<QLineEdit>(&dialog, "obs_observedWaterStabilityHours");
    water->selectAll();
    QTest::keyClicks(water, thousand);
    auto *cooking = field<QLineEdit>(&dialog, "obs_cookingDurationMin");
    // The one good entry among the refused ones. It must remain in its field after the stopped
    // save and be stored by the second.
    QTest::keyClicks(cooking, QStringLiteral("25"));

    dialog.accept();
    // Not saved: the fields show what they keep and the toast says why, as the inventory's cells do.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(finished->text(), shownMass);
    QCOMPARE(water->text(), QStringLiteral("12"));
    QCOMPARE(cooking->text(), QStringLiteral("25"));
    // Gathers the label texts of the open toasts into one string, so the checks below do not
    // depend on how the messages are spread over labels or toasts.
    QStringList said;
    for (const ToastWidget *toast : ToastWidget::openToasts()) {
        for (const QLabel *label : toast->findChildren<QLabel *>())
            said << label->text();
    }
    const QString toast = said.join(QLatin1Char('\n'));
    QVERIFY2(toast.contains(QStringLiteral("Finished mass (kg): \"%1\" reads two ways").arg(thousand)), qPrintable(toast));
    // The message spells out the thousands reading without a separator, so the user sees which
    // number was in doubt.
    QVERIFY2(toast.contains(QStringLiteral("1500")), qPrintable(toast));
    QVERIFY2(toast.contains(QStringLiteral("Load size (kg): \"1.2o0\" is not a number")), qPrintable(toast));
    QVERIFY2(toast.contains(QStringLiteral("Water stability: \"%1\" reads two ways").arg(thousand)), qPrintable(toast));

    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const ProductionProcessObservations &saved = dialog.observations();
    QCOMPARE(saved.finishedMassKg().value, 2.25);
    // Restoring the text counts as no edit: the mass keeps its note and its time, as in an
    // untouched save.
    QCOMPARE(saved.finishedMassKg().note, QStringLiteral("scale"));
    QCOMPARE(saved.finishedMassKg().recordedAtUtc, mass.recordedAtUtc);
    QCOMPARE(saved.loadSizeKg().value, 1.8);
    QCOMPARE(saved.observedWaterStabilityHours, 12.0);
    QCOMPARE(saved.cookingDurationMin().value, 25.0);
}

void TestProductionObservationDialog::wasteAboveInputMassRefusesTheSave()
{
    ProductionObservationDialog dialog(committedRecord(), std::nullopt, {}, 55.0);
    // 9 kg is above both the 2.0 kg batch and the 2.6 kg wet mix; the corrected 0.2 kg is below
    // both.
    QTest::keyClicks(field<QLineEdit>(&dialog, "obs_wasteMassKg"), QStringLiteral("9"));
    QString seen;
    // Must be queued before accept(), because the message box blocks there in its own event loop.
    // The timer fires inside that loop, notes the texts and closes the box. If no box appears, the
    // string stays empty and the comparison fails.
    QTimer::singleShot(0, [&seen] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            seen = box->windowTitle() + QLatin1Char('|') + box->text();
            box->accept();
        }
    });
    dialog.accept();
    QCOMPARE(seen, QStringLiteral("Invalid observations|Waste mass exceeds supported input mass."));
    auto *error = field<QLabel>(&dialog, "observationError");
    // isHidden() is used because the dialog is never shown: isVisible() would be false for any
    // child, whatever the label's own state.
    QVERIFY(!error->isHidden());
    QCOMPARE(error->text(), QStringLiteral("Waste mass exceeds supported input mass."));
    QVERIFY(dialog.result() != int(QDialog::Accepted));

    // Corrected, the next Save goes through.
    auto *waste = field<QLineEdit>(&dialog, "obs_wasteMassKg");
    waste->selectAll();
    QTest::keyClicks(waste, QStringLiteral("0.2"));
    dialog.accept();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.observations().wasteMassKg().value, 0.2);
}

// Rejected is also the result of a dialog that was never finished, so the proof lies in the
// observations: the typed "1" must not have reached them.
void TestProductionObservationDialog::cancelHandsNothingBack()
{
    ProductionRecord record = committedRecord();
    ProductionObservationDialog dialog(record, std::nullopt, {}, 55.0);
    QTest::keyClicks(field<QLineEdit>(&dialog, "obs_finishedMassKg"), QStringLiteral("1"));
    dialog.reject();
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.observations().finishedMassKg().hasValue);
    QVERIFY(!dialog.hasObservations());
}

// The hookbait fields belong to bait whose snapshot carries the word "popup". A record without a
// snapshot keeps the group hidden.
void TestProductionObservationDialog::hookbaitGroup()
{
    ProductionRecord record = committedRecord();
    ProductionObservationDialog boilie(record, std::nullopt, {}, 55.0);
    QVERIFY(field<QWidget>(&boilie, "hookbaitGroup")->isHidden());

    record.hasPredictionSnapshot = true;
    record.predictionSnapshot.storedBaitTypeWord = QStringLiteral("popup");
    ProductionObservationDialog popup(record, std::nullopt, {}, 55.0);
    QVERIFY(!field<QWidget>(&popup, "hookbaitGroup")->isHidden());
    field<QComboBox>(&popup, "obs_observedBuoyancyId")->setCurrentIndex(4);
    // Zero hours is a real observation, so the flag must be set; it is not treated like an empty
    // field.
    QTest::keyClicks(field<QLineEdit>(&popup, "obs_observedBuoyancyDurationHours"), QStringLiteral("0"));
    popup.accept();
    QCOMPARE(popup.observations().observedBuoyancyId, QStringLiteral("popup"));
    QVERIFY(popup.observations().hasObservedBuoyancyDurationHours);
}

void TestProductionObservationDialog::evidenceDialog()
{
    ProductionEvidenceDetailDialog dialog(committedRecord());
    QVERIFY(dialog.evidenceText().startsWith("Record identity\n- Batch ID: B1\n"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Production evidence"));
}

void TestProductionObservationDialog::intelligenceDialog()
{
    ProductionIntelligenceDialog dialog;
    // An analysis without records still gives the full frame of the summary, from heading to
    // closing sentence, but leaves out the metrics and anomalies sections.
    dialog.runAnalysis();
    const QString empty = dialog.resultText();
    QVERIFY(empty.startsWith("Production Intelligence Summary\nGrouping: Same recipe version\nIncluded records: 0\n"));
    QVERIFY(empty.endsWith("No catch-performance claims."));
    QVERIFY(!empty.contains("Consistency metrics"));
    QVERIFY(!empty.contains("Anomalies"));

    ProductionRecord a = committedRecord();
    ProductionRecord b = committedRecord();
    b.batchId = QStringLiteral("B2");
    // The two records differ only in batch ID and in recipe version, 2 against 3, which is what
    // the caution under "Same recipe version" reports.
    b.recipeVersion = 3;
    dialog.setRecords({a, b});
    dialog.runAnalysis();
    const QString analysed = dialog.resultText();
    QVERIFY(analysed.contains("Included records: 2\n"));
    QVERIFY(analysed.contains("\nAnomalies\n- [Caution] Included records span more than one recipe version."));
    // Copied before the grouping changes, so it can be compared with the ID of the report held
    // later.
    const QString id = dialog.report().analysisId;

    // A grouping change without "Analyze" changes neither the text nor the report to export.
    auto *grouping = dialog.findChild<QComboBox *>(QStringLiteral("productionIntelligenceGrouping"));
    QVERIFY(grouping);
    QCOMPARE(grouping->count(), 3);
    grouping->setCurrentIndex(2);
    QCOMPARE(dialog.resultText(), analysed);
    QCOMPARE(dialog.report().analysisId, id);
    dialog.runAnalysis();
    // Only the new run applies the chosen grouping: the report gets another ID, and under this
    // grouping mixed versions no longer count as an anomaly.
    QVERIFY(dialog.report().analysisId != id);
    QVERIFY(!dialog.resultText().contains("Anomalies"));
}

QTEST_MAIN(TestProductionObservationDialog)
#include "TestProductionObservationDialog.moc"
