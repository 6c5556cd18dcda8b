#pragma once

#include "inventory/InventoryTableDisplay.h"
#include "inventory/InventoryTransactionService.h"

#include <QDialog>
#include <QMessageBox>

#include <functional>

class QKeyEvent;
class QLabel;
class QPushButton;
class QTableWidget;

/**
 * "Manage lots" of one inventory item: its tracking mode and balances, its
 * lots, and the lot actions. Each action is one inventory transaction on the
 * opener's working context, which is replaced only when the transaction
 * commits; `changed` tells the opener to write the context back.
 */
class InventoryLotManagerDialog : public QDialog
{
    Q_OBJECT
public:
    using MessagePresenter = std::function<void(QMessageBox::Icon icon, const QString &title, const QString &text)>;

    InventoryLotManagerDialog(int ingredientIndex, const QString &ingredientName, const QString &ingredientId,
                              const QString &unit, const QString &supplier, InventoryTransactionContext *context,
                              QWidget *parent = nullptr);

    /** Set by every committed transaction and accepted lot edit; never cleared. */
    bool changed() const { return m_changed; }
    /**
     * Hears the working context after each committed transaction and accepted
     * lot edit, while the dialog stays open: the opener writes it back (and so
     * saves it) then, not only when the dialog closes.
     */
    using ChangeCommitter = std::function<void(const InventoryTransactionContext &context)>;
    void setChangeCommitter(ChangeCommitter committer) { m_commitChange = std::move(committer); }
    void setMessagePresenter(MessagePresenter presenter) { m_presentMessage = std::move(presenter); }
    /** The unit in which the lot form takes a cost, and the item's cost it is checked against. */
    void setCostEntry(const LotCostEntry &entry) { m_costEntry = entry; }
    /**
     * The ingredient's name as the language shown writes it, for the title and the
     * questions; the stored name given at construction stays what lots and the
     * ledger record. Empty keeps the stored name.
     */
    void setShownName(const QString &name);

    /** The new lot from "Create lot", as a fresh default lot of this item. */
    InventoryLot newLotTemplate() const;
    /** Runs the creation of `lot` (what "Create lot" does after its form). */
    bool createLotFrom(const InventoryLot &lot);
    /** Copies the edited lot's descriptive fields into the stored lot; adjusts its quantity by a transaction. */
    void applyLotEdit(const InventoryLot &edited);
    bool archiveLot(const QString &lotId);
    /** One adjustment; each call is its own action, so two equal ones both apply. */
    bool adjustLot(const QString &lotId, double delta, const QString &reason);
    bool migrateWithOpeningLotNow();
    bool migrateStartFromZero();
    /** Shows the FIFO or FEFO order as a preview. */
    void suggest(LotSuggestionPolicy policy);

    QString summaryText() const;
    QString suggestionText() const;
    QTableWidget *lotTable() const { return m_table; }

public slots:
    void createLot();
    void editSelectedLot();
    void archiveSelectedLot();
    void adjustSelectedLot();
    void migrateWithOpeningLot();
    /** Asks, with the quantity outside the lots, then sets that quantity to zero (`migrateStartFromZero`). */
    void confirmStartFromZero();
    void suggestFifo() { suggest(LotSuggestionPolicy::FIFO); }
    void suggestFefo() { suggest(LotSuggestionPolicy::FEFO); }

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void refresh();
    /** Marks the dialog changed and hands the context to the opener's committer. */
    void noteChange();
    bool runTransaction(const InventoryTransactionRequest &request, const QString &title);
    QString selectedLotId() const;
    double itemQuantity() const;
    QPushButton *addActionButton(const QString &text, const std::function<void()> &action,
                                 const QString &toolTip = {});
    /** The actions on one lot are offered only while a lot is chosen: without one they did nothing. */
    void updateLotActions();

    int m_ingredientIndex;
    QString m_ingredientName;
    QString m_shownName;
    QString m_ingredientId;
    QString m_unit;
    QString m_supplier;
    InventoryTransactionContext *m_context;
    bool m_changed = false;
    ChangeCommitter m_commitChange;
    LotCostEntry m_costEntry;
    MessagePresenter m_presentMessage;
    QLabel *m_summary = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_suggestion = nullptr;
    QLabel *m_emptyLots = nullptr;
    class QHBoxLayout *m_actions = nullptr;
    QList<QPushButton *> m_lotActions;
};
