#pragma once

#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/SupplierPriceRecords.h"
#include "workbench/prices/PriceIntelligenceWorkbench.h"

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>

#include <functional>
#include <memory>

class QComboBox;
class QDoubleSpinBox;
class QKeyEvent;
class QLabel;
class QLayout;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class SupplierPriceService;

/**
 * "Price Intelligence" for one inventory ingredient: its supplier links,
 * a price check of a linked product page with the offers found, a preview of
 * the package price against the inventory cost, and Apply Price. The dialog
 * holds the form and the price check service; the `PriceIntelligenceWorkbench`
 * its opener hands it holds the rest of the state, computes what is shown and
 * makes every change of the live store at once. An applied price goes into the
 * inventory item through the workbench too, written with the store as one
 * change before the dialog closes; `applied` says so after an accepted run.
 */
class PriceIntelligenceDialog : public QDialog
{
    Q_OBJECT
public:
    /** Creates the dialog's price check service; tests hand one bound to a loopback server. */
    using ServiceFactory = std::function<SupplierPriceService *(QObject *parent)>;
    /** Information and warning boxes; tests put a recorder here. */
    using MessagePresenter = std::function<void(QMessageBox::Icon icon, const QString &title, const QString &text)>;
    /** A Yes/No question with No as default; true for Yes. */
    using QuestionAsker = std::function<bool(const QString &title, const QString &text)>;
    /** A text input box; false when cancelled. */
    using TextAsker = std::function<bool(const QString &title, const QString &label, QString *text)>;

    /** Shows and drives `workbench` (built by the opener over the session's store and settings). */
    PriceIntelligenceDialog(std::unique_ptr<PriceIntelligenceWorkbench> workbench, QWidget *parent = nullptr,
                            const ServiceFactory &serviceFactory = {},
                            MessagePresenter presenter = {}, QuestionAsker asker = {}, TextAsker textAsker = {});
    ~PriceIntelligenceDialog() override;

    void setStoreChangedCallback(std::function<void()> callback) { m_storeChangedCallback = std::move(callback); }
    void setMessagePresenter(MessagePresenter presenter) { m_presentMessage = std::move(presenter); }
    void setQuestionAsker(QuestionAsker asker) { m_askQuestion = std::move(asker); }

    bool applied() const { return m_workbench->applied(); }
    /** Cost per g, ml or piece to write into the inventory item. */
    double newInventoryCost() const { return m_workbench->newInventoryCost(); }

public slots:
    void onCheckPrice();
    void onApplyPrice();
    void onManualFieldsChanged();
    void onVariantChanged(int index);
    void onCheckFinished(const SupplierPriceCheckOutcome &outcome);
    void onSupplierTableSelectionChanged();
    void onAddSupplierLink();
    void onRemoveSupplierLink();
    void onSetPreferredSupplier();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void buildUi();
    QLayout *buildForm();
    /** Its whole form where the screen allows, else as tall as the screen with the body scrolling. */
    void fitToScreen();
    void notifyStoreChanged();
    /** What the form holds now, for the workbench. */
    PriceDialogFields fields() const;

    void refreshSupplierTable();
    /** Takes each link column's width at its contents and title, then fits them (`fitLinkColumns`). */
    void measureLinkColumns();
    /** The link columns at their contents' widths where the table has room, else shared so all stay in sight. */
    void fitLinkColumns();
    void selectLinkRow(const QString &linkId);
    QString selectedLinkId() const;
    void loadCurrentLinkIntoForm();
    void showLinkCurrency(const SupplierProductLink &link);
    void selectLinkPackUnit(const SupplierProductLink &link);
    void populateCurrencySelector();
    void onCurrencyChanged();
    bool isCurrencyPlaceholderSelected() const;
    QString selectedCurrencyCode() const;
    void showCurrency(const PriceCurrencyChoice &choice);
    void setLastCheckedLabel(const SupplierProductLink &link);
    void refreshPriceHistory();
    void forgetOffers();

    void updatePreview();
    void updateApplyState();
    void populateVariants(int index);
    void showOffer(int index);

    void message(QMessageBox::Icon icon, const QString &title, const QString &text);
    bool ask(const QString &title, const QString &text);

    std::unique_ptr<PriceIntelligenceWorkbench> m_workbench;
    SupplierPriceService *m_service = nullptr;
    std::function<void()> m_storeChangedCallback;
    MessagePresenter m_presentMessage;
    QuestionAsker m_askQuestion;
    TextAsker m_askText;
    bool m_loadingForm = false;
    /** The status the preview of the fields showed last; cleared with it once the fields are complete. */
    QString m_previewStatusText;
    bool m_fillingCurrencySelector = false;

    QTableWidget *m_table = nullptr;
    /** Each link column's width at its contents, from the last refresh. */
    QList<int> m_linkColumnNeeds;
    QPushButton *m_addButton = nullptr;
    QPushButton *m_removeButton = nullptr;
    QPushButton *m_preferredButton = nullptr;
    QLabel *m_ingredientLabel = nullptr;
    QLineEdit *m_supplierEdit = nullptr;
    QLineEdit *m_websiteEdit = nullptr;
    QLineEdit *m_urlEdit = nullptr;
    QLabel *m_productLabel = nullptr;
    QLabel *m_currentCostLabel = nullptr;
    QDoubleSpinBox *m_priceSpin = nullptr;
    QDoubleSpinBox *m_sizeSpin = nullptr;
    QComboBox *m_unitCombo = nullptr;
    QComboBox *m_currencyCombo = nullptr;
    QLabel *m_variantTitle = nullptr;
    QComboBox *m_variantCombo = nullptr;
    QLabel *m_normalizedLabel = nullptr;
    QLabel *m_differenceLabel = nullptr;
    QLabel *m_lastCheckedLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    QListWidget *m_history = nullptr;
    QScrollArea *m_body = nullptr;
    QPushButton *m_checkButton = nullptr;
    QPushButton *m_applyButton = nullptr;
    QPushButton *m_closeButton = nullptr;
};
