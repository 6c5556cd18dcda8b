#pragma once

#include "compare/IntelligentCompare.h"

#include <QHash>
#include <QSharedPointer>
#include <QWidget>

#include <optional>

struct ReferenceProfileSet;
class CompareReferenceProfilePicker;
class IntelligentCompareCoverageSummary;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class IntelligentComparePropertyRowWidget;
class IntelligentCompareTradeoffCard;

/**
 * The compare tab's property-by-property panel: header, coverage, warnings,
 * the profile-mismatch banner, the shared-profile picker, filter and sort,
 * property rows under section headings, trade-off cards, the evidence dialog,
 * and the JSON export and summary copy actions. It shows a report the model
 * built and computes nothing but the model's orderings and texts. Recipe
 * names and profile ids are shown as plain text.
 */
class IntelligentComparePanel : public QWidget
{
    Q_OBJECT

public:
    explicit IntelligentComparePanel(QWidget *parent = nullptr);

    /** The empty state; the picker, the combos and the profile context keep theirs. */
    void clearComparison();
    /** Ingredient id to catalog name for the evidence dialog; replaces the previous map. */
    void setIngredientNames(const QSharedPointer<const QHash<QString, QString>> &names);
    /** Shows a report with the profile source it was built with and the profiles to pick from (not owned). */
    void setReport(const IntelligentCompareReport &report, const IntelligentCompareProfileSource &source,
                   const ReferenceProfileSet *profiles);

    const IntelligentCompareReport &report() const { return m_report; }
    bool hasReport() const { return m_hasReport; }
    QString headerText() const;
    /** The lines written when "QVN_INTELLIGENT_COMPARE_DIAG" is 1 (one per call). */
    QString diagnosticLine() const;
    /** Opens the evidence dialog of a property on a tab; nothing for an unknown property. */
    void openEvidence(const QString &propertyId, const QString &tabKey);

signals:
    void sharedProfileSelectionChanged(const QString &profileId);
    void compareWithoutProfileRequested();
    void useRecipeAProfileRequested();
    void useRecipeBProfileRequested();
    void exportJsonRequested();
    void copySummaryRequested();

private:
    void rebuildRows();
    void clearRows();
    void updateProfileMismatchBanner();
    void chooseAnotherProfile();
    void copySummary();
    void logRowDiagnostics() const;
    QLabel *headingLabel(int index, const QString &text);
    IntelligentComparePropertyRowWidget *keptRow(int index);
    IntelligentCompareTradeoffCard *keptCard(int index);

    IntelligentCompareReport m_report;
    IntelligentCompareProfileSource m_source;
    const ReferenceProfileSet *m_profiles = nullptr;
    QSharedPointer<const QHash<QString, QString>> m_ingredientNames;
    bool m_hasReport = false;
    bool m_userChoseProfile = false;

    QLabel *m_title = nullptr;
    QLabel *m_header = nullptr;
    IntelligentCompareCoverageSummary *m_coverage = nullptr;
    QLabel *m_warnings = nullptr;
    QLabel *m_banner = nullptr;
    QWidget *m_bannerButtons = nullptr;
    CompareReferenceProfilePicker *m_picker = nullptr;
    QComboBox *m_filter = nullptr;
    QComboBox *m_sort = nullptr;
    QPushButton *m_exportJson = nullptr;
    QPushButton *m_copySummary = nullptr;
    QLabel *m_emptyRows = nullptr;
    QScrollArea *m_scroll = nullptr;
    QVBoxLayout *m_rows = nullptr;
    /** Hidden; they measure the rows' evidence buttons until a row makes its own. */
    QList<QPushButton *> m_evidenceGauges;
    /**
     * The widgets of the rows, kept from one rebuild to the next and filled again: made and
     * deleted at every showing they fragmented the heap. Those the rows shown do not need are
     * hidden, out of the layout, and taken first when more are needed.
     */
    QList<QLabel *> m_headings;
    QList<IntelligentComparePropertyRowWidget *> m_propertyRows;
    QList<IntelligentCompareTradeoffCard *> m_tradeoffCards;
};
