#pragma once

#include "prices/PriceIntelligenceDialogModel.h"
#include "prices/SupplierPriceRecords.h"

#include <QDateTime>
#include <QDialog>
#include <QMessageBox>

#include <functional>

struct AppSettings;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollArea;
class QTableWidget;
class SupplierPriceService;

/**
 * "Price Intelligence" for one inventory ingredient: its supplier links,
 * a price check of a linked product page with the offers found, a preview of
 * the package price against the inventory cost, and Apply Price. Every change
 * goes to the live store at once; the inventory itself is the opener's to
 * change, from `applied` and `newInventoryCost` after an accepted run.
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

    PriceIntelligenceDialog(const PriceIntelligenceDialogContext &context, const SupplierPriceStoreAccess &store,
                            const AppSettings *settings, QWidget *parent = nullptr,
                            const ServiceFactory &serviceFactory = {},
                            MessagePresenter presenter = {}, QuestionAsker asker = {}, TextAsker textAsker = {});
    ~PriceIntelligenceDialog() override;

    void setStoreChangedCallback(std::function<void()> callback) { m_storeChangedCallback = std::move(callback); }
    void setMessagePresenter(MessagePresenter presenter) { m_presentMessage = std::move(presenter); }
    void setQuestionAsker(QuestionAsker asker) { m_askQuestion = std::move(asker); }

    QString supplierNameText() const;
    QString supplierWebsiteText() const;
    bool applied() const { return m_applied; }
    /** Cost per g, ml or piece to write into the inventory item. */
    double newInventoryCost() const { return m_newInventoryCost; }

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

private:
    void buildUi();
    /** Its whole form where the screen allows, else as tall as the screen with the body scrolling. */
    void fitToScreen();
    const SupplierPriceIntelligenceStore *store() const { return m_store.isValid() ? m_store.store : nullptr; }
    void changeStore(const SupplierPriceStoreAccess::Change &change);
    void notifyStoreChanged();

    void refreshSupplierTable();
    void selectLinkRow(const QString &linkId);
    QString selectedLinkId() const;
    void loadCurrentLinkIntoForm();
    void applyLinkCurrency(const SupplierProductLink &link);
    void selectLinkPackUnit(const SupplierProductLink &link);
    void saveFormToCurrentLink();
    void populateCurrencySelector();
    void onCurrencyChanged();
    bool isCurrencyPlaceholderSelected() const;
    QString selectedCurrencyCode() const;
    void selectCurrencyCode(const QString &code);
    void selectCurrencyPlaceholder();
    void setDetectedCurrency(const QString &code, CurrencyProvenance provenance);
    QString effectiveCurrency() const;
    CurrencyProvenance effectiveCurrencyProvenance() const;
    void setLastCheckedLabel(const SupplierProductLink &link);
    void refreshPriceHistory();
    void forgetOffers();

    PriceDialogForm form() const;
    PriceDialogPreview preview() const;
    void updatePreview();
    void updateApplyState();
    int selectedVariantIndex() const;
    bool isSelectedCandidateUnavailable() const;
    SupplierPriceSourceType formSourceType() const;
    SupplierPriceObservation observation(const PriceDialogPreview &preview, bool applied) const;

    void recordCheckOnCurrentLink(SupplierPriceCheckStatus status, const QDateTime &time, const QString &detail);
    void populateVariants(int index);
    void applyCandidateToForm(const SupplierPriceCandidate &candidate);
    void setProductTitle(const SupplierPriceCandidate *candidate);
    void showUndeterminedCurrencyNotice();
    bool linkIsPreferred(const SupplierProductLink &link) const;
    int precision() const;
    QString settingsCurrency() const;

    void message(QMessageBox::Icon icon, const QString &title, const QString &text);
    bool ask(const QString &title, const QString &text);

    PriceIntelligenceDialogContext m_context;
    SupplierPriceStoreAccess m_store;
    const AppSettings *m_settings = nullptr;
    SupplierPriceService *m_service = nullptr;
    std::function<void()> m_storeChangedCallback;
    MessagePresenter m_presentMessage;
    QuestionAsker m_askQuestion;
    TextAsker m_askText;

    QString m_currentLinkId;
    QString m_detectedCurrency;
    CurrencyProvenance m_detectedCurrencyProvenance = CurrencyProvenance::Missing;
    bool m_currencyFromSource = false;
    bool m_fillingCurrencySelector = false;
    SupplierPriceCandidates m_candidates;
    QString m_variantLabel;
    QString m_productCode;
    QString m_productTitle;
    bool m_applied = false;
    double m_newInventoryCost = 0.0;
    bool m_loadingForm = false;
    bool m_checkInProgress = false;
    bool m_priceFromCheck = false;
    bool m_manuallyEdited = false;
    quint64 m_requestCounter = 0;

    QTableWidget *m_table = nullptr;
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
