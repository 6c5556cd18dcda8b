#pragma once

#include "support/DataSafety.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;

/**
 * Asks which of the user's data go into a support package: five categories,
 * all clear when it opens. The diagnostics that always go in are named.
 */
class SupportPackageDialog : public QDialog
{
    Q_OBJECT
public:
    explicit SupportPackageDialog(QWidget *parent);
    ~SupportPackageDialog() override;

    /** The five boxes, in the order of `SupportPackageConsent`. */
    SupportPackageConsent selectedCategories() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QLabel *m_warning = nullptr;
    QLabel *m_alwaysIncluded = nullptr;
    QCheckBox *m_recipes = nullptr;
    QCheckBox *m_inventory = nullptr;
    QCheckBox *m_batches = nullptr;
    QCheckBox *m_catalog = nullptr;
    QCheckBox *m_settings = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_exportButton = nullptr;
};
