/*
 * Edits the process observations of one production record in a modal, tabbed form. The constructor
 * prefills m_observations, buildUi creates the widgets, and loadValues copies the observations
 * into them; on Save, collectObservations copies them back. Most fields are entered in lists
 * (m_numbers, m_texts, m_codes, m_dates) that pair a widget with the observation it stands for, so
 * one loop loads them and another collects them. Widgets made by hand are in no list and need
 * their own lines in both loadValues and collectObservations. The dialog is accepted only when no
 * field was refused and validation found no error.
 */
#include "ui/production/ProductionObservationDialog.h"
#include "core/DisplayDate.h"

#include "production/ProductionObservationCodes.h"
#include "production/ProductionLog.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/ToastWidget.h"
#include "ui/PlainMessageBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Gives the free helper code and the dialog one translation context. The strings are looked up
// under the name in the macro, so changing that name would detach them from their existing
// translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(ProductionObservation)
};

using Obs = ProductionProcessObservations;
using Cell = ProcessObservationCell;

// Lets a page taller than the dialog scroll instead of forcing the dialog to grow. The page
// arrives without a parent; setWidget makes the scroll area its owner.
QWidget *wrapInScrollArea(QWidget *page, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setFrameShape(QFrame::NoFrame);
    // Without this the page would keep its own size and its fields would not widen with the
    // dialog.
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    return scroll;
}

// Hands back the new page through the pointer and returns its form. Because the layout is
// installed on the page, the row helpers can reach the page as form->parentWidget() and need no
// extra argument.
QFormLayout *formPage(QWidget **page)
{
    *page = new QWidget;
    return new QFormLayout(*page);
}

// Rebuilds the combo's list for one stored code. The display text goes in as the item's text and
// the code as its data, so collecting reads the code and does not depend on the language shown. It
// may be called again on a filled combo, as loadValues does, because the old items are cleared
// first.
void fillCodeCombo(QComboBox *combo, ObservationCodeSet set, const QString &storedCode)
{
    const ObservationCodeChoices choices = observationCodeChoices(set, storedCode);
    combo->clear();
    for (const ObservationCodeChoice &choice : choices.items)
        combo->addItem(choice.text, choice.code);
    // An index below zero leaves the combo with nothing selected, which collectObservations turns
    // into an empty code.
    combo->setCurrentIndex(choices.selected);
}

} // namespace

// The order of the steps matters: the prefill must set m_observations before loadValues reads it,
// and buildUi must have created the widgets and filled the field lists before loadValues walks
// them.
ProductionObservationDialog::ProductionObservationDialog(const ProductionRecord &record,
                                                         const std::optional<BatchRecord> &committedBatch,
                                                         const QList<InventorySupplierRow> &supplierEntries,
                                                         double eggLiquidMl, QWidget *parent,
                                                         const QLocale &numberLocale)
    : QDialog(parent)
    , m_record(record)
    , m_supplierEntries(supplierEntries)
    , m_locale(numberLocale)
{
    setObjectName(QStringLiteral("productionObservationDialog"));
    setWindowTitle(Text::tr("Production observations"));
    setModal(true);
    setMinimumSize(640, 520);
    resize(760, 620);
    productionIntelligenceDiag(QStringLiteral("observation_editor_opened"), m_record.batchId);
    const ObservationPrefillResult prefill =
        prefillObservationsFromCommittedBatch(m_record, committedBatch, m_supplierEntries, eggLiquidMl);
    m_observations = prefill.observations;
    // Kept from the opening of the dialog until a successful save, where accept puts it into the
    // diagnostic detail.
    m_derivedPrefillCount = prefill.derivedCount;
    buildUi();
    loadValues();
}

// Must run once per dialog: each page appends to the field lists, so a second run would enter
// every field twice. The order of the pages and their rows is also the order of the lists, and so
// the order in which refused numbers are named in the toast.
void ProductionObservationDialog::buildUi()
{
    auto *layout = new QVBoxLayout(this);
    m_header = new QLabel(this);
    m_header->setObjectName(QStringLiteral("observationHeader"));
    m_header->setTextFormat(Qt::PlainText); // record and recipe names are never markup
    m_header->setWordWrap(true);
    m_header->setText(observationEditorHeaderText(m_record));
    layout->addWidget(m_header);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("observationPages"));
    m_tabs->addTab(wrapInScrollArea(buildPreparationPage(), m_tabs), Text::tr("Preparation"));
    m_tabs->addTab(wrapInScrollArea(buildFormingPage(), m_tabs), Text::tr("Forming"));
    m_tabs->addTab(wrapInScrollArea(buildCookingPage(), m_tabs), Text::tr("Cooking"));
    m_tabs->addTab(wrapInScrollArea(buildCoolingPage(), m_tabs), Text::tr("Cooling"));
    m_tabs->addTab(wrapInScrollArea(buildDryingPage(), m_tabs), Text::tr("Drying"));
    m_tabs->addTab(wrapInScrollArea(buildOutcomePage(), m_tabs), Text::tr("Outcome"));
    m_tabs->addTab(wrapInScrollArea(buildLotsPage(), m_tabs), Text::tr("Lots and suppliers"));
    // The tabs take all spare height; the header, error text and buttons keep the height they
    // need.
    layout->addWidget(m_tabs, 1);

    m_error = new QLabel(this);
    m_error->setObjectName(QStringLiteral("observationError"));
    m_error->setTextFormat(Qt::PlainText);
    m_error->setWordWrap(true);
    m_error->setStyleSheet(QStringLiteral("color:%1;").arg(StyleManager::criticalColor().name()));
    // Stays hidden until accept meets a validation error, so an untouched form shows no empty line
    // for it.
    m_error->hide();
    layout->addWidget(m_error);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("observationButtons"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &ProductionObservationDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ProductionObservationDialog::reject);
}

// Adds one number row and enters it in m_numbers, which is all that loading and collecting need to
// handle it. The key is not translated and builds the object names: "eggsUsedActual" gives
// "obs_eggsUsedActual" and "measured_eggsUsedActual". Label, unit and cell are used again by
// collectObservations, the label to name the field in a refusal.
void ProductionObservationDialog::addObservationRow(QFormLayout *form, const QString &label, const char *key,
                                                    const QString &unit, ProcessObservationCell cell, bool clearButton,
                                                    bool measuredBox)
{
    auto *row = new QWidget(form->parentWidget());
    auto *h = new QHBoxLayout(row);
    // The inner layout's own margins would indent the field against rows whose field sits directly
    // in the form.
    h->setContentsMargins(0, 0, 0, 0);
    NumberField field;
    field.edit = new QLineEdit(row);
    field.edit->setObjectName(QStringLiteral("obs_%1").arg(QLatin1String(key)));
    field.edit->setClearButtonEnabled(clearButton);
    // The row's label names the row widget, not the field in it, so a screen reader reads it here.
    field.edit->setAccessibleName(label);
    h->addWidget(field.edit, 1);
    // Rows without the box are told apart later by field.measured being null, which loadValues and
    // collectObservations both test before they touch it.
    if (measuredBox) {
        field.measured = new QCheckBox(Text::tr("Measured"), row);
        field.measured->setObjectName(QStringLiteral("measured_%1").arg(QLatin1String(key)));
        // Several rows of a page have one: it says which value was measured.
        field.measured->setAccessibleName(Text::tr("%1 measured").arg(label));
        h->addWidget(field.measured);
    }
    field.label = label;
    field.unit = unit;
    field.cell = cell;
    // The list takes a copy, so the fields are set before this point; a later change to the local
    // variable would not reach it.
    m_numbers.append(field);
    form->addRow(label, row);
}

// Adds a combo for a code that belongs to a code set and ties it to the string member of the
// observations that holds the code. The combo is returned for callers that must enable or disable
// it later; others may ignore it.
QComboBox *ProductionObservationDialog::addCodeRow(QFormLayout *form, const QString &label, const char *key,
                                                   ObservationCodeSet set, QString Obs::*code)
{
    auto *combo = new QComboBox(form->parentWidget());
    combo->setObjectName(QStringLiteral("obs_%1").arg(QLatin1String(key)));
    // Filled for an empty code for now; loadValues fills it again once the stored code is at hand.
    fillCodeCombo(combo, set, QString());
    m_codes.append({combo, set, code});
    form->addRow(label, combo);
    return combo;
}

void ProductionObservationDialog::addTextRow(QFormLayout *form, const QString &label, const char *key,
                                             QString Obs::*text)
{
    auto *line = new QLineEdit(form->parentWidget());
    line->setObjectName(QStringLiteral("obs_%1").arg(QLatin1String(key)));
    // In a text entry exactly one of the two widget pointers is set. Loading and collecting test
    // the line edit first and otherwise use the block, so an entry with neither would be
    // dereferenced as null.
    m_texts.append({line, nullptr, text});
    form->addRow(label, line);
}

void ProductionObservationDialog::addBlockRow(QFormLayout *form, const QString &label, const char *key, int maxHeight,
                                              QString Obs::*text)
{
    auto *block = new QPlainTextEdit(form->parentWidget());
    block->setObjectName(QStringLiteral("obs_%1").arg(QLatin1String(key)));
    block->setMaximumHeight(maxHeight);
    // A note needs no tab characters, and a Tab typed into one would keep the keyboard from the fields after it.
    block->setTabChangesFocus(true);
    m_texts.append({nullptr, block, text});
    form->addRow(label, block);
}

// Adds an optional date: the box says whether there is a date, the field says which. The field
// itself cannot be empty, so an unticked box is what stands for "no date", and collectObservations
// then stores an invalid QDateTime.
void ProductionObservationDialog::addDateRow(QFormLayout *form, const QString &boxText, const char *key, bool dateOnly,
                                             QDateTime Obs::*when)
{
    auto *box = new QCheckBox(boxText, form->parentWidget());
    box->setObjectName(QStringLiteral("set_%1").arg(QLatin1String(key)));
    auto *edit = new QDateTimeEdit(QDateTime::currentDateTime(), form->parentWidget());
    edit->setObjectName(QStringLiteral("obs_%1").arg(QLatin1String(key)));
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(dateOnly ? displayDateFormat() : displayDateTimeFormat());
    // Matches the box, which starts unticked. The toggled signal fires only on a change, so
    // without this line the field would start editable beside an unticked box.
    edit->setEnabled(false);
    // Its label is the box in front of it, which a screen reader does not read for the field.
    edit->setAccessibleName(Text::tr("%1 (date)").arg(boxText));
    connect(box, &QCheckBox::toggled, edit, &QWidget::setEnabled);
    m_dates.append({box, edit, when});
    // The box takes the label's place in the form, so the row needs no separate label.
    form->addRow(box, edit);
}

QWidget *ProductionObservationDialog::buildPreparationPage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    // The label is translated but the unit is a fixed string, because it is passed to
    // readObservationField with the typed text. That is why a label may say °C while the unit says
    // C.
    addObservationRow(form, Text::tr("Actual eggs used"), "eggsUsedActual", QStringLiteral("count"),
                      Cell::EggsUsedActual, true, true);
    addObservationRow(form, Text::tr("Actual liquid total (ml)"), "liquidPhaseTotalMl", QStringLiteral("ml"),
                      Cell::LiquidPhaseTotalMl, true, true);
    addObservationRow(form, Text::tr("Extra water (ml)"), "extraWaterMl", QStringLiteral("ml"), Cell::ExtraWaterMl,
                      true, false);
    addObservationRow(form, Text::tr("Hydration adjustment (ml)"), "hydrationAdjustmentMl", QStringLiteral("ml"),
                      Cell::HydrationAdjustmentMl, true, false);
    addObservationRow(form, Text::tr("Mixing duration (min)"), "mixingDurationMin", QStringLiteral("min"),
                      Cell::MixingDurationMin, true, false);
    addObservationRow(form, Text::tr("Dough resting duration (min)"), "restingDurationMin", QStringLiteral("min"),
                      Cell::RestingDurationMin, true, false);
    addObservationRow(form, Text::tr("Dough temperature (°C)"), "doughTemperatureC", QStringLiteral("C"),
                      Cell::DoughTemperatureC, true, true);
    addObservationRow(form, Text::tr("Room temperature (°C)"), "roomTemperatureC", QStringLiteral("C"),
                      Cell::RoomTemperatureC, true, false);
    return page;
}

QWidget *ProductionObservationDialog::buildFormingPage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    addObservationRow(form, Text::tr("Target diameter (mm)"), "targetDiameterMm", QStringLiteral("mm"),
                      Cell::TargetDiameterMm, true, false);
    addObservationRow(form, Text::tr("Measured diameter (mm)"), "actualDiameterMm", QStringLiteral("mm"),
                      Cell::ActualDiameterMm, true, true);
    addCodeRow(form, Text::tr("Rolling outcome"), "rollingOutcomeId", ObservationCodeSet::RollingOutcome,
               &Obs::rollingOutcomeId);
    addTextRow(form, Text::tr("Rolling difficulty"), "rollingDifficultyNote", &Obs::rollingDifficultyNote);
    addTextRow(form, Text::tr("Dough condition"), "doughConditionNote", &Obs::doughConditionNote);
    addTextRow(form, Text::tr("Recorded breakage"), "breakageNote", &Obs::breakageNote);
    return page;
}

QWidget *ProductionObservationDialog::buildCookingPage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    // Built by hand because its choices come from cookingMethodChoices and not from an
    // ObservationCodeSet. It is therefore not in m_codes and is loaded and collected by name.
    m_cookingMethod = new QComboBox(page);
    m_cookingMethod->setObjectName(QStringLiteral("obs_cookingMethod"));
    // The items must stay in the order of the choices: loadValues selects by the position that
    // cookingMethodIndex returns, so sorting or inserting an item here would select the wrong
    // method.
    for (const ObservationCodeChoice &choice : cookingMethodChoices())
        m_cookingMethod->addItem(choice.text, choice.code);
    form->addRow(Text::tr("Cooking method"), m_cookingMethod);
    addCodeRow(form, Text::tr("Cooking breakage"), "cookingBreakageId", ObservationCodeSet::CookingBreakage,
               &Obs::cookingBreakageId);
    addObservationRow(form, Text::tr("Cooking duration (min)"), "cookingDurationMin", QStringLiteral("min"),
                      Cell::CookingDurationMin, true, true);
    addObservationRow(form, Text::tr("Cooking temperature (°C)"), "cookingTemperatureC", QStringLiteral("C"),
                      Cell::CookingTemperatureC, true, false);
    addObservationRow(form, Text::tr("Load size (kg)"), "loadSizeKg", QStringLiteral("kg"), Cell::LoadSizeKg, true,
                      false);
    addBlockRow(form, Text::tr("Cooking notes"), "cookingNotes", 80, &Obs::cookingNotes);
    return page;
}

QWidget *ProductionObservationDialog::buildCoolingPage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    addTextRow(form, Text::tr("Cooling method"), "coolingMethod", &Obs::coolingMethod);
    m_fanCooling = new QCheckBox(Text::tr("Fan cooling used"), page);
    m_fanCooling->setObjectName(QStringLiteral("obs_fanCooling"));
    // The empty label keeps the box in the field column, in line with the fields above and below
    // it.
    form->addRow(QString(), m_fanCooling);
    addObservationRow(form, Text::tr("Cooling duration (min)"), "coolingDurationMin", QStringLiteral("min"),
                      Cell::CoolingDurationMin, true, false);
    m_roomTemperatureReached = new QCheckBox(Text::tr("Room temperature reached"), page);
    m_roomTemperatureReached->setObjectName(QStringLiteral("obs_roomTemperatureReached"));
    form->addRow(QString(), m_roomTemperatureReached);
    return page;
}

QWidget *ProductionObservationDialog::buildDryingPage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    // The two times and the duration below are separate entries: no signal connects them here, so
    // changing a time leaves the duration field as it is.
    addDateRow(form, Text::tr("Set drying start"), "dryingStartUtc", false, &Obs::dryingStartUtc);
    addDateRow(form, Text::tr("Set drying end"), "dryingEndUtc", false, &Obs::dryingEndUtc);
    addObservationRow(form, Text::tr("Drying duration (min)"), "dryingDurationMin", QStringLiteral("min"),
                      Cell::DryingDurationMin, false, true);
    addObservationRow(form, Text::tr("Drying temperature (°C)"), "dryingTemperatureC", QStringLiteral("C"),
                      Cell::DryingTemperatureC, false, false);
    addObservationRow(form, Text::tr("Relative humidity (%)"), "dryingHumidityPct", QStringLiteral("%"),
                      Cell::DryingHumidityPct, false, false);
    addTextRow(form, Text::tr("Airflow"), "dryingAirflowNote", &Obs::dryingAirflowNote);
    addTextRow(form, Text::tr("Turning frequency"), "turningFrequencyNote", &Obs::turningFrequencyNote);
    return page;
}

QWidget *ProductionObservationDialog::buildOutcomePage()
{
    QWidget *page = nullptr;
    QFormLayout *form = formPage(&page);
    addObservationRow(form, Text::tr("Wet starting mass (kg)"), "startingWetMassKg", QStringLiteral("kg"),
                      Cell::StartingWetMassKg, true, false);
    addObservationRow(form, Text::tr("Finished mass (kg)"), "finishedMassKg", QStringLiteral("kg"),
                      Cell::FinishedMassKg, true, true);
    addObservationRow(form, Text::tr("Recorded waste (kg)"), "wasteMassKg", QStringLiteral("kg"), Cell::WasteMassKg,
                      true, false);
    addObservationRow(form, Text::tr("Rejected mass (kg)"), "rejectedMassKg", QStringLiteral("kg"),
                      Cell::RejectedMassKg, true, false);
    addObservationRow(form, Text::tr("Final moisture (%)"), "finalMoisturePct", QStringLiteral("%"),
                      Cell::FinalMoisturePct, true, true);
    // Only a label: the prediction comes from the record and cannot be edited. Its text is set in
    // loadValues.
    m_hardnessPrediction = new QLabel(page);
    m_hardnessPrediction->setObjectName(QStringLiteral("hardnessPrediction"));
    m_hardnessPrediction->setWordWrap(true);
    form->addRow(Text::tr("QVN hardness prediction"), m_hardnessPrediction);
    // The pointer is kept so that loadValues can disable the combo when the record holds no
    // prediction to compare with. The combo is in m_codes as well, so its code still travels with
    // the others.
    m_hardnessCombo = addCodeRow(form, Text::tr("Hardness vs QVN prediction"), "hardnessVsExpectedId",
                                 ObservationCodeSet::HardnessVsPrediction, &Obs::hardnessVsExpectedId);
    addTextRow(form, Text::tr("Hardness notes"), "hardnessObservation", &Obs::hardnessObservation);
    m_releasePrediction = new QLabel(page);
    m_releasePrediction->setObjectName(QStringLiteral("releasePrediction"));
    m_releasePrediction->setWordWrap(true);
    form->addRow(Text::tr("QVN release prediction"), m_releasePrediction);
    m_releaseCombo = addCodeRow(form, Text::tr("Release vs QVN prediction"), "releaseVsExpectedId",
                                ObservationCodeSet::ReleaseVsPrediction, &Obs::releaseVsExpectedId);
    // Not an observation row: these hours are held as a flag and a number, without a unit, a
    // source or a Measured box, so collectObservations reads them through readHours.
    m_waterStability = new QLineEdit(page);
    m_waterStability->setObjectName(QStringLiteral("obs_observedWaterStabilityHours"));
    m_waterStability->setClearButtonEnabled(true);
    m_waterStability->setPlaceholderText(Text::tr("Optional hours"));
    form->addRow(Text::tr("Water stability"), m_waterStability);

    // One container holds both buoyancy fields so that loadValues can show or hide them together.
    // Neither is in a field list, because collectObservations must clear them for a production
    // that is not a hookbait.
    m_hookbaitGroup = new QWidget(page);
    m_hookbaitGroup->setObjectName(QStringLiteral("hookbaitGroup"));
    auto *hookForm = new QFormLayout(m_hookbaitGroup);
    hookForm->setContentsMargins(0, 0, 0, 0);
    m_buoyancyCombo = new QComboBox(m_hookbaitGroup);
    m_buoyancyCombo->setObjectName(QStringLiteral("obs_observedBuoyancyId"));
    fillCodeCombo(m_buoyancyCombo, ObservationCodeSet::ObservedBuoyancy, QString());
    hookForm->addRow(Text::tr("Observed buoyancy"), m_buoyancyCombo);
    m_buoyancyDuration = new QLineEdit(m_hookbaitGroup);
    m_buoyancyDuration->setObjectName(QStringLiteral("obs_observedBuoyancyDurationHours"));
    m_buoyancyDuration->setClearButtonEnabled(true);
    hookForm->addRow(Text::tr("Buoyancy duration"), m_buoyancyDuration);
    form->addRow(Text::tr("Hookbait"), m_hookbaitGroup);

    addCodeRow(form, Text::tr("Shelf outcome"), "shelfOutcomeId", ObservationCodeSet::ShelfOutcome, &Obs::shelfOutcomeId);
    addDateRow(form, Text::tr("Set shelf failure date"), "shelfFailureObservedAt", true, &Obs::shelfFailureObservedAt);
    addDateRow(form, Text::tr("Set packaging date"), "packagingDateUtc", true, &Obs::packagingDateUtc);
    addTextRow(form, Text::tr("Package type"), "packageType", &Obs::packageType);
    addBlockRow(form, Text::tr("Outcome notes"), "notes", 100, &Obs::notes);
    return page;
}

QWidget *ProductionObservationDialog::buildLotsPage()
{
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    auto *note = new QLabel(Text::tr("Optional supplier/lot freeze per ingredient. Inventory suppliers are matched by "
                                     "exact ingredient index. Lot numbers may be entered manually (User-entered). "
                                     "Historical values stay frozen if Inventory changes later."),
                            page);
    note->setWordWrap(true);
    layout->addWidget(note);
    // The column order is relied on by number: fillLotTable writes columns 0 to 4 and
    // collectObservations reads 1 to 4 back. A moved or inserted column has to be changed in all
    // three places.
    m_lots = new QTableWidget(0, 5, page);
    m_lots->setObjectName(QStringLiteral("observationLots"));
    // Read by what it holds: the sentence above it was its name, and the page's title its scroll area's.
    m_lots->setAccessibleName(Text::tr("Lots"));
    m_lots->setHorizontalHeaderLabels({Text::tr("Ingredient"), Text::tr("Supplier"), Text::tr("Lot number"),
                                       Text::tr("Purchase batch"), Text::tr("Expiry")});
    m_lots->horizontalHeader()->setStretchLastSection(true);
    m_lots->setSelectionBehavior(QAbstractItemView::SelectRows);
    layout->addWidget(m_lots, 1);
    return page;
}

// Puts a value into a field as the program's own text, or empties the field when there is no
// value.
void ProductionObservationDialog::showNumberText(QLineEdit *edit, bool has, double value)
{
    if (has)
        edit->setText(observationNumberText(value, m_locale));
    else
        edit->clear();
    // Only typing by the user may count as a change. collectObservations passes this flag to
    // readObservationField, so text set from here must leave it false.
    edit->setModified(false);
}

// Copies m_observations into the widgets. It expects buildUi to have run and changes no
// observation, only the remembered state of the Measured boxes.
void ProductionObservationDialog::loadValues()
{
    for (NumberField &field : m_numbers) {
        const ObservationValue cell = m_observations.cell(field.cell);
        showNumberText(field.edit, cell.hasValue, cell.value);
        // Remembers how the box was shown so that a later tick or untick can be told from the
        // opening state. A value counts as measured here only if it exists and its source is
        // Measured; a value from another source starts unticked.
        field.shownChecked = cell.hasValue && cell.sourceType == ObservationSourceType::Measured;
        if (field.measured)
            field.measured->setChecked(field.shownChecked);
    }
    showNumberText(m_waterStability, m_observations.hasObservedWaterStabilityHours,
                   m_observations.observedWaterStabilityHours);
    showNumberText(m_buoyancyDuration, m_observations.hasObservedBuoyancyDurationHours,
                   m_observations.observedBuoyancyDurationHours);
    for (const TextField &field : std::as_const(m_texts)) {
        if (field.line)
            field.line->setText(m_observations.*(field.text));
        else
            field.block->setPlainText(m_observations.*(field.text));
    }
    // The choices depend on the stored code, so the list is built again instead of only moving the
    // selection.
    for (const CodeField &field : std::as_const(m_codes))
        fillCodeCombo(field.combo, field.set, m_observations.*(field.code));
    fillCodeCombo(m_buoyancyCombo, ObservationCodeSet::ObservedBuoyancy, m_observations.observedBuoyancyId);
    m_cookingMethod->setCurrentIndex(cookingMethodIndex(m_observations.cookingMethod));
    m_fanCooling->setChecked(m_observations.hasFanCooling && m_observations.fanCooling);
    m_roomTemperatureReached->setChecked(m_observations.hasRoomTemperatureReached
                                         && m_observations.roomTemperatureReached);
    for (const DateField &field : std::as_const(m_dates)) {
        const QDateTime &stored = m_observations.*(field.when);
        // A date that was never recorded leaves the box unticked and the field at the time the
        // dialog was built, a handy start once the user ticks it.
        if (stored.isValid()) {
            // Ticking the box also enables the field, through the signal connected in addDateRow.
            field.enabled->setChecked(true);
            field.edit->setDateTime(stored.toLocalTime());
        }
    }
    m_hardnessPrediction->setText(hardnessPredictionText(m_record));
    // A comparison makes no sense without a frozen prediction. Disabling has a second effect:
    // collectObservations keeps the earlier code of a disabled combo instead of reading it.
    m_hardnessCombo->setEnabled(hasFrozenHardnessPrediction(m_record));
    m_releasePrediction->setText(releasePredictionText(m_record));
    m_releaseCombo->setEnabled(hasFrozenSolubilityOrLeakagePrediction(m_record));
    m_hookbaitGroup->setVisible(isHookbaitProduction(m_record));
    fillLotTable();
}

// Row n shows ingredient usage n, and collectObservations writes the texts back by that position.
// Sorting the table or leaving out a usage would put a lot number on another ingredient.
void ProductionObservationDialog::fillLotTable()
{
    // Drops the old rows first, so that filling again cannot double them.
    m_lots->setRowCount(0);
    for (const ProductionIngredientUsage &usage : std::as_const(m_observations.ingredientUsages)) {
        const int row = m_lots->rowCount();
        m_lots->insertRow(row);
        auto *name = new QTableWidgetItem(usage.frozenIngredientName);
        // The name identifies the row and is not read back, so it is locked; the other four
        // columns stay editable.
        name->setFlags(name->flags() & ~Qt::ItemIsEditable);
        m_lots->setItem(row, 0, name);
        m_lots->setItem(row, 1, new QTableWidgetItem(usage.supplierName));
        m_lots->setItem(row, 2, new QTableWidgetItem(usage.lotNumber));
        m_lots->setItem(row, 3, new QTableWidgetItem(usage.purchaseBatch));
        m_lots->setItem(row, 4, new QTableWidgetItem(usage.expiryDate));
    }
}

// Writes the form into m_observations and returns one line for each refused number or hours field,
// or an empty list. The observations are changed even when something was refused; the refused
// fields then show what was kept, so form and data still agree on the next Save.
QStringList ProductionObservationDialog::collectObservations()
{
    // A copy from before the first write. It supplies the earlier value of each number cell and
    // the codes of disabled combos while m_observations is being overwritten.
    const ProductionProcessObservations previous = m_observations;
    // Taken once, so that the number readings and the update stamp of one Save share the same
    // instant.
    const QDateTime now = QDateTime::currentDateTimeUtc();
    QStringList refusals;
    // The reader gets the text together with what the user did to it: whether the text was edited,
    // and whether the box now differs from how it was shown. With the earlier cell it can then
    // return either a new reading or the kept one.
    for (const NumberField &field : std::as_const(m_numbers)) {
        ObservationFieldInput input;
        input.text = field.edit->text();
        input.modified = field.edit->isModified();
        input.hasMeasuredBox = field.measured != nullptr;
        input.measuredChecked = field.measured && field.measured->isChecked();
        input.measuredShownChecked = field.shownChecked;
        const ObservationFieldReading read =
            readObservationField(input, field.unit, previous.cell(field.cell), m_locale, now);
        m_observations.setCell(field.cell, read.cell);
        if (!read.refusal.isEmpty()) {
            // The field shows the value it keeps, so a second Save stores what is on screen.
            showNumberText(field.edit, read.cell.hasValue, read.cell.value);
            refusals << QStringLiteral("%1: %2").arg(field.label, read.refusal);
        }
    }
    // Outer white space is dropped, so a note of nothing but spaces is stored as empty.
    for (const TextField &field : std::as_const(m_texts))
        m_observations.*(field.text) = (field.line ? field.line->text() : field.block->toPlainText()).trimmed();
    for (const CodeField &field : std::as_const(m_codes)) {
        // The user could not choose here, so the earlier code stands and is not replaced by
        // whatever the combo happens to show.
        if (!field.combo->isEnabled()) {
            m_observations.*(field.code) = previous.*(field.code);
            continue;
        }
        m_observations.*(field.code) =
            field.combo->currentIndex() < 0 ? QString() : normalizeObservationCode(field.combo->currentData().toString());
    }
    m_observations.cookingMethod = m_cookingMethod->currentData().toString();
    // Flag and value move together: ticked stores both as true, unticked stores both as false. An
    // unticked box thus means "nothing recorded" and not a recorded "no".
    m_observations.hasFanCooling = m_observations.fanCooling = m_fanCooling->isChecked();
    m_observations.hasRoomTemperatureReached = m_observations.roomTemperatureReached =
        m_roomTemperatureReached->isChecked();
    // The field works in local time and the observations in UTC, the reverse of the step in
    // loadValues. In a zone two hours ahead of UTC, 14:00 on screen is stored as 12:00.
    for (const DateField &field : std::as_const(m_dates))
        m_observations.*(field.when) = field.enabled->isChecked() ? field.edit->dateTime().toUTC() : QDateTime();

    // Reads one hours field and updates its flag and number in place through the references. The
    // earlier value must be taken before they are overwritten, since it is what the reader is
    // given to fall back on. Without hours the number becomes 0.0 and the flag false, so the flag
    // has to be checked before the number is used.
    const auto readHours = [&](QLineEdit *edit, const QString &label, bool &has, double &hours) {
        const std::optional<double> earlier = has ? std::optional<double>(hours) : std::nullopt;
        const ObservationHoursReading read = readOptionalHours(edit->text(), earlier, m_locale);
        has = read.hours.has_value();
        hours = read.hours.value_or(0.0);
        if (!read.refusal.isEmpty()) {
            showNumberText(edit, has, hours);
            refusals << QStringLiteral("%1: %2").arg(label, read.refusal);
        }
    };
    readHours(m_waterStability, Text::tr("Water stability"), m_observations.hasObservedWaterStabilityHours,
              m_observations.observedWaterStabilityHours);
    // Asks the record and not whether the group is visible: a widget on a tab that is not in front
    // counts as invisible too, and its values would be lost.
    if (isHookbaitProduction(m_record)) {
        m_observations.observedBuoyancyId = m_buoyancyCombo->currentIndex() < 0
                                                ? QString()
                                                : normalizeObservationCode(m_buoyancyCombo->currentData().toString());
        readHours(m_buoyancyDuration, Text::tr("Buoyancy duration"), m_observations.hasObservedBuoyancyDurationHours,
                  m_observations.observedBuoyancyDurationHours);
    } else {
        // Clears buoyancy values that the observations may have carried in, since the user cannot
        // see or edit them for this production.
        m_observations.observedBuoyancyId.clear();
        m_observations.hasObservedBuoyancyDurationHours = false;
        m_observations.observedBuoyancyDurationHours = 0.0;
    }

    // A table cell that was never given an item returns null, which is read here as empty text.
    const auto cellText = [this](int row, int column) {
        const QTableWidgetItem *item = m_lots->item(row, column);
        return item ? item->text() : QString();
    };
    // Bounds the loop by both sides, so neither is read past its end: with 5 rows and 4 usages,
    // only rows 0 to 3 are applied.
    const int rows = int(std::min<qsizetype>(m_lots->rowCount(), m_observations.ingredientUsages.size()));
    for (int row = 0; row < rows; ++row)
        applyIngredientUsageTexts(m_observations.ingredientUsages[row], cellText(row, 1), cellText(row, 2),
                                  cellText(row, 3), cellText(row, 4));

    m_observations.updatedAtUtc = now;
    m_observations.schemaVersion = 2;
    // Worked out last, when all fields have been written, so it reflects the whole form.
    m_hasObservations = !m_observations.isEmpty();
    return refusals;
}

// Runs on Save in three steps: collect, validate, close. Either of the first two can return early
// and leave the dialog open. Refusals are handled first, so validation only sees observations in
// which each field was accepted.
void ProductionObservationDialog::accept()
{
    const QStringList refusals = collectObservations();
    // The diagnostic gets the number of refused fields, not their texts.
    if (!refusals.isEmpty()) {
        // Said where the inventory's cells say it, as a toast; the dialog stays open on the kept values.
        productionIntelligenceDiag(QStringLiteral("save_rejected"), QString::number(refusals.size()));
        auto *toast = new ToastWidget(refusals.join(QLatin1Char('\n')), ToastWidget::Warning, this);
        toast->showAt(this);
        return;
    }
    // The record's input mass is passed along because the observations alone do not hold it for
    // the validation to compare with.
    const QList<FieldValidationIssue> issues =
        validateProductionObservations(m_observations, observationInputMassKg(m_record));
    // Issues that are not errors do not stop the save.
    if (hasValidationErrors(issues)) {
        const QString text = blockingValidationText(issues);
        m_error->setText(text);
        m_error->show();
        // Counts the errors alone: of three issues with one error, the diagnostic reports 1.
        const auto blocking = std::count_if(issues.cbegin(), issues.cend(), [](const auto &i) { return i.isError; });
        productionIntelligenceDiag(QStringLiteral("save_rejected"), QString::number(blocking));
        PlainMessageBox::warning(this, Text::tr("Invalid observations"), text, QMessageBox::Ok);
        return;
    }
    productionIntelligenceDiag(QStringLiteral("save_completed"),
                               observationSaveDetail(m_observations, m_derivedPrefillCount));
    // Called on the base class, as calling accept() here would start this method again. It closes
    // the dialog with the Accepted result.
    QDialog::accept();
}

// Reached by Cancel, and also by Escape or closing the window, since QDialog sends both here.
// Nothing is collected, so edits made since the last Save attempt do not reach m_observations.
void ProductionObservationDialog::reject()
{
    productionIntelligenceDiag(QStringLiteral("cancel"), QString());
    QDialog::reject();
}
