#pragma once

#include "prices/BulkPriceCheckController.h"
#include "prices/PriceIntelligenceDashboard.h"

#include <QMessageBox>
#include <QWidget>

#include <functional>

struct AppSettings;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

/**
 * The "Price Intelligence" page: every inventory ingredient with the state
 * of its preferred supplier link, filtered, searched and sorted; opens the
 * price dialog and runs bulk price checks (also quietly once after start-up).
 * Keeps no data: every refresh rebuilds the rows from its inventory source.
 */
class PriceIntelligenceDashboardTab : public QWidget
{
    Q_OBJECT
public:
    /** Information boxes; tests put a recorder here. */
    using MessagePresenter = std::function<void(const QString &title, const QString &text)>;
    /** The OK/Cancel question before a run; true for OK. */
    using QuestionAsker = std::function<bool(const QString &title, const QString &text)>;

    /** `controller` replaces the own bulk controller (tests hand one bound to a loopback server). */
    PriceIntelligenceDashboardTab(PriceDashboardInventory *inventory, const AppSettings *settings,
                                  QWidget *parent = nullptr, BulkPriceCheckController *controller = nullptr);

    void setMessagePresenter(MessagePresenter presenter) { m_presentMessage = std::move(presenter); }
    void setQuestionAsker(QuestionAsker asker) { m_askQuestion = std::move(asker); }
    BulkPriceCheckController *controller() const { return m_controller; }

public slots:
    void refreshDashboard();
    /** Once per tab: the quiet run of all linked prices, when the setting is on. */
    void startStartupPriceRefresh();

private slots:
    void onFilterChanged();
    void onSearchChanged();
    void onRowActivated(int row, int column);
    void openSelectedPriceIntelligence();
    void reviewChanges();
    void startBulkCheck();
    void cancelBulkCheck();
    void onBulkProgress(int completed, int total, const QString &ingredientName, const QString &supplierName);
    void onBulkFinished(const BulkPriceCheckController::Summary &summary);

protected:
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QList<PriceDashboardRow> buildRows() const;
    void populateTable(const QList<PriceDashboardRow> &rows);
    void retranslateUi();
    QList<BulkPriceCheckController::Job> buildJobs(int scope) const;
    void startJobs(const QList<BulkPriceCheckController::Job> &jobs, bool quiet);
    void setBulkCheckRunning(bool running);

    PriceDashboardInventory *m_inventory = nullptr;
    const AppSettings *m_settings = nullptr;
    BulkPriceCheckController *m_controller = nullptr;
    MessagePresenter m_presentMessage;
    QuestionAsker m_askQuestion;
    bool m_startupRefreshAttempted = false;
    bool m_quietRun = false;

    QLabel *m_title = nullptr;
    QLineEdit *m_search = nullptr;
    QComboBox *m_filter = nullptr;
    QPushButton *m_openButton = nullptr;
    QPushButton *m_reviewButton = nullptr;
    QComboBox *m_scope = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QLabel *m_progress = nullptr;
    QTableWidget *m_table = nullptr;
    /** Says why the table is empty. */
    QLabel *m_emptyHint = nullptr;
};
