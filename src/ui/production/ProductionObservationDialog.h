/*
 * Keeps one small binding record per editor row, tying Qt widgets to the observation value they
 * edit. The page builders share the add...Row helpers, whose arguments are the parts of those
 * records: a cell or code set, or a pointer to a member of ProductionProcessObservations. Values
 * are loaded into the editors and collected from them again, with the result held in
 * m_observations and a separate flag for whether there is any.
 */
#pragma once

#include "core/production/BatchRecord.h"
#include "core/production/ProductionRecord.h"
#include "production/ObservationEditing.h"
#include "production/ObservationPrefill.h"

#include <QDialog>
#include <QList>
#include <QLocale>

#include <optional>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QTableWidget;
class QTabWidget;
class QWidget;

/**
 * The editor of one production run's process observations, on seven pages,
 * prefilled from the committed batch. Save reads the editors back under the
 * keep rules (untouched values keep their provenance), validates against the
 * run's input mass and closes only when nothing blocks; the opener reads
 * `observations()` and `hasObservations()` after an accepted run. The dialog
 * writes no file and touches no inventory.
 */
class ProductionObservationDialog : public QDialog
{
    Q_OBJECT
public:
    /* No member holds `committedBatch` or `eggLiquidMl`, so whatever the dialog needs from them
       has to be taken during construction. */
    ProductionObservationDialog(const ProductionRecord &record, const std::optional<BatchRecord> &committedBatch,
                                const QList<InventorySupplierRow> &supplierEntries, double eggLiquidMl,
                                QWidget *parent = nullptr, const QLocale &numberLocale = QLocale());

    /* Refers to the dialog's own member: copy it if the values must outlive the dialog. */
    const ProductionProcessObservations &observations() const { return m_observations; }
    bool hasObservations() const { return m_hasObservations; }

    /* Both are QDialog's virtual slots, so the Escape key and the window's close button arrive at
       reject() as well. */
    void accept() override;
    void reject() override;

private:
    struct NumberField
    {
        QLineEdit *edit = nullptr;
        QCheckBox *measured = nullptr;
        bool shownChecked = false;
        QString label;
        QString unit;
        /* Numbers are identified by cell, not by member pointer; a row left at this initial value
           would stand for EggsUsedActual. */
        ProcessObservationCell cell = ProcessObservationCell::EggsUsedActual;
    };
    struct CodeField
    {
        QComboBox *combo = nullptr;
        ObservationCodeSet set = ObservationCodeSet::RollingOutcome;
        /* Names a field without an object, so it is applied to an instance with `.*` and stays
           valid when m_observations is replaced. */
        QString ProductionProcessObservations::*code = nullptr;
    };
    struct TextField
    {
        QLineEdit *line = nullptr;
        QPlainTextEdit *block = nullptr;
        QString ProductionProcessObservations::*text = nullptr;
    };
    /* A QDateTimeEdit always holds some date, so the check box has to carry whether there is one
       at all. */
    struct DateField
    {
        QCheckBox *enabled = nullptr;
        QDateTimeEdit *edit = nullptr;
        QDateTime ProductionProcessObservations::*when = nullptr;
    };

    void buildUi();
    QWidget *buildPreparationPage();
    QWidget *buildFormingPage();
    QWidget *buildCookingPage();
    QWidget *buildCoolingPage();
    QWidget *buildDryingPage();
    QWidget *buildOutcomePage();
    QWidget *buildLotsPage();
    void addObservationRow(QFormLayout *form, const QString &label, const char *key, const QString &unit,
                           ProcessObservationCell cell, bool clearButton, bool measuredBox);
    QComboBox *addCodeRow(QFormLayout *form, const QString &label, const char *key, ObservationCodeSet set,
                          QString ProductionProcessObservations::*code);
    void addTextRow(QFormLayout *form, const QString &label, const char *key,
                    QString ProductionProcessObservations::*text);
    void addBlockRow(QFormLayout *form, const QString &label, const char *key, int maxHeight,
                     QString ProductionProcessObservations::*text);
    void addDateRow(QFormLayout *form, const QString &boxText, const char *key, bool dateOnly,
                    QDateTime ProductionProcessObservations::*when);
    void loadValues();
    void fillLotTable();
    /** Reads the editors back; returns the refused texts' reasons, each field shown again with its earlier value. */
    QStringList collectObservations();
    /* `has` keeps a missing number apart from a real 0. */
    void showNumberText(QLineEdit *edit, bool has, double value);

    ProductionRecord m_record;
    ProductionProcessObservations m_observations;
    bool m_hasObservations = false;
    QList<InventorySupplierRow> m_supplierEntries;
    int m_derivedPrefillCount = 0;
    /* Showing and reading a number must use the same locale: "1,250" is 1250 in English but 1.25
       in German. */
    QLocale m_locale;

    QLabel *m_header = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_error = nullptr;
    QList<NumberField> m_numbers;
    QList<CodeField> m_codes;
    QList<TextField> m_texts;
    QList<DateField> m_dates;
    QComboBox *m_cookingMethod = nullptr;
    QCheckBox *m_fanCooling = nullptr;
    QCheckBox *m_roomTemperatureReached = nullptr;
    QLineEdit *m_waterStability = nullptr;
    QLineEdit *m_buoyancyDuration = nullptr;
    QComboBox *m_hardnessCombo = nullptr;
    QComboBox *m_releaseCombo = nullptr;
    QComboBox *m_buoyancyCombo = nullptr;
    QLabel *m_hardnessPrediction = nullptr;
    QLabel *m_releasePrediction = nullptr;
    QWidget *m_hookbaitGroup = nullptr;
    QTableWidget *m_lots = nullptr;
};
