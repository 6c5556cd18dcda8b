#pragma once

#include "reference/ReferenceImportReview.h"

#include <QDialog>

#include <functional>

class QLabel;
class QTableWidget;

/**
 * Shows the reference texts of an inventory import for review: safe matches
 * start ticked, a row can be re-pointed to another catalog ingredient or
 * removed. The state lives in `ReferenceImportReview`; the dialog only shows
 * it. Writes nothing: after Accepted the caller reads `acceptedMatches` and
 * `removedIngredientIndexes`. The catalog is only read and must outlive the dialog.
 */
class ReferenceAssignmentImportReviewDialog : public QDialog
{
    Q_OBJECT
public:
    /** Lets the user pick a catalog ingredient; returns its id or an empty text. Tests put a stand-in here. */
    using ReferencePicker = std::function<QString(QWidget *parent)>;
    /** Shows the "Accept safe matches" notice; tests put a recorder here. */
    using Notifier = std::function<void(const QString &title, const QString &text)>;

    ReferenceAssignmentImportReviewDialog(const ReferenceImportSummary &summary, const IngredientCatalog *catalog,
                                          QWidget *parent = nullptr);

    void setReferencePicker(ReferencePicker picker) { m_pickReference = std::move(picker); }
    void setNotifier(Notifier notifier) { m_notify = std::move(notifier); }

    QList<ReferenceImportMatch> acceptedMatches() const { return m_review.acceptedMatches(); }
    QList<int> removedIngredientIndexes() const { return m_review.removedIngredientIndexes(); }

    QTableWidget *table() const { return m_table; }
    QString summaryText() const;

    void selectSafeMatches();
    void changeReference(int row);
    void removeCurrentRow();

private:
    void populateRows();
    void refreshRow(int row);

    ReferenceImportReview m_review;
    const IngredientCatalog *m_catalog = nullptr;
    QTableWidget *m_table = nullptr;
    QLabel *m_summary = nullptr;
    ReferencePicker m_pickReference;
    Notifier m_notify;
};
