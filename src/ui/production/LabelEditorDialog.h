#pragma once

#include "production/LabelBranding.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

/**
 * Edits the branding of every graphic label (brand name, footer, logo file)
 * with a live preview of a sample label. "Close" stores the values through the
 * store's writer; closing any other way stores nothing.
 */
class LabelEditorDialog : public QDialog
{
    Q_OBJECT
public:
    explicit LabelEditorDialog(const LabelBrandingStore &store, QWidget *parent = nullptr);
    ~LabelEditorDialog() override;

    /** The logo path being edited, untrimmed. */
    QString logoPath() const { return m_logoPath; }
    /** Takes `path` as the logo (what "Select logo…" does with a chosen file) and repaints. */
    void setLogoPath(const QString &path);
    /** The values as typed. */
    LabelBrandingEdit editedValues() const;
    /** Why the chosen logo is not painted (the built-in one is), or the chosen file's name. */
    QString logoStatusText() const;

public slots:
    void accept() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void loadSettings();
    void saveSettings();
    void selectLogo();
    void updatePreview();
    void updateLogoStatus();

    LabelBrandingStore m_store;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_footer = nullptr;
    QPushButton *m_logoButton = nullptr;
    QLabel *m_logoStatus = nullptr;
    QLabel *m_preview = nullptr;
    QString m_logoPath;
};
