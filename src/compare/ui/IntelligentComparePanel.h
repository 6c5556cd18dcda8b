#pragma once

#include "compare/IntelligentCompare.h"
#include "reference/ReferenceProfileSet.h"

#include <QHash>
#include <QSharedPointer>
#include <QWidget>

#include <optional>

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

/**
 * The compare tab's property-by-property panel: header, coverage, notices,
 * the profile-mismatch choices and the shared-profile picker, filter and
 * sort, one row per property, trade-offs, and the JSON export and summary
 * copy actions. It shows a report the model built; it computes nothing but
 * the ordering and texts of `IntelligentCompare`. Recipe names and profile ids
 * are shown as plain text.
 */
class IntelligentComparePanel : public QWidget
{
    Q_OBJECT

public:
    explicit IntelligentComparePanel(QWidget *parent = nullptr);

    /** Back to the empty state with a default report. */
    void clearComparison();
    /** Ingredient id to catalog name, kept for the texts; replaces the previous map. */
    void setIngredientNames(const QSharedPointer<const QHash<QString, QString>> &names);
    /** Stores and shows a report with the profile source it was built with and the profiles to pick from. */
    void setReport(const IntelligentCompareReport &report, const IntelligentCompareProfileSource &source,
                   const ReferenceProfileSet &profiles);

    const IntelligentCompareReport &report() const { return m_report; }
    /** "Spring vs Autumn — Shared profile: balanced" or "… — No shared profile"; empty before a report. */
    QString headerText() const;

signals:
    void sharedProfileSelectionChanged(const QString &profileId);
    void compareWithoutProfileRequested();
    void useRecipeAProfileRequested();
    void useRecipeBProfileRequested();
    void exportJsonRequested();
    void copySummaryRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();
    void refreshRows();
    void refreshPicker();
    void copySummary();

    IntelligentCompareReport m_report;
    std::optional<IntelligentCompareProfileSource> m_source;
    ReferenceProfileSet m_profiles;
    QSharedPointer<const QHash<QString, QString>> m_ingredientNames;
    bool m_hasReport = false;

    QLabel *m_title = nullptr;
    QLabel *m_header = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_coverage = nullptr;
    QLabel *m_notices = nullptr;
    QWidget *m_banner = nullptr;
    QLabel *m_bannerText = nullptr;
    QPushButton *m_useA = nullptr;
    QPushButton *m_useB = nullptr;
    QPushButton *m_withoutProfile = nullptr;
    QLabel *m_pickerLabel = nullptr;
    QComboBox *m_picker = nullptr;
    QLabel *m_filterLabel = nullptr;
    QComboBox *m_filter = nullptr;
    QLabel *m_sortLabel = nullptr;
    QComboBox *m_sort = nullptr;
    QTableWidget *m_rows = nullptr;
    QLabel *m_emptyRows = nullptr;
    QLabel *m_tradeoffs = nullptr;
    QPushButton *m_exportJson = nullptr;
    QPushButton *m_copySummary = nullptr;
};
