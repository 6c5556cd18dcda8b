#pragma once

#include <QDate>
#include <QWidget>

class ProductionWorkbench;
class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

/**
 * The "Overview" tab, headed "Production Dashboard": one month of the
 * production log on cards, with a banner sentence and recommended actions,
 * as its `ProductionWorkbench` computes them; it keeps only the month shown.
 */
class OverviewTab : public QWidget
{
    Q_OBJECT
public:
    /** Renders `workbench` (not owned; it outlives the tab). */
    explicit OverviewTab(ProductionWorkbench *workbench, QWidget *parent = nullptr);

    /** Shows the month again from the log and the stock as they are now. */
    void refreshMonthMetrics();
    QDate selectedMonth() const { return m_month; }
    /** The banner's current text. */
    QString bannerText() const;
    int kpiColumns() const { return m_columns; }
    /** Shows the month of `date` (not later than this month); what "Select month" does once chosen. */
    void selectMonth(const QDate &date);
    /** Re-tints the info button for the theme (the main window calls it on a theme change). */
    void updateIconColors(const QColor &colour);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    void relayoutKpiGrids();
    void stepMonth(int months);
    void chooseMonth();
    void showAboutPanel();

    ProductionWorkbench *m_workbench = nullptr;
    QDate m_month;
    int m_columns = 0;

    QLabel *m_header = nullptr;
    QLabel *m_monthLabel = nullptr;
    QPushButton *m_previous = nullptr;
    QPushButton *m_next = nullptr;
    QPushButton *m_select = nullptr;
    QToolButton *m_infoButton = nullptr;
    QLabel *m_banner = nullptr;
    QFrame *m_recommendations = nullptr;
    QLabel *m_recommendationsTitle = nullptr;
    QVBoxLayout *m_actionRows = nullptr;
    QLabel *m_subtitle = nullptr;
    QList<QLabel *> m_sectionTitles;
    QList<QLabel *> m_cardTitles;
    QList<QLabel *> m_cardValues;
    QList<QWidget *> m_cards;
    QGridLayout *m_productionGrid = nullptr;
    QGridLayout *m_costGrid = nullptr;
};
