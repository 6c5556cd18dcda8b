#pragma once

#include <QDialog>

class CleanRigWidget;
class QLabel;

/**
 * The non-modal "Liquid Jar" window: a header with the bait's status and the
 * animated water view. It computes nothing; the recipes tab writes the status
 * and drives the water view. Closing only hides the window so the tab can
 * show the same instance again.
 */
class LiquidJarDialog : public QDialog
{
    Q_OBJECT

public:
    explicit LiquidJarDialog(QWidget *parent = nullptr);

    /** The "Buoyancy Behavior" header label. */
    QLabel *titleLabel() const { return m_titleLabel; }
    /** The status label the tab writes ("Status: …"); empty at construction. */
    QLabel *statusLabel() const { return m_statusLabel; }
    /** The water view, surface at 0.82. */
    CleanRigWidget *waterView() const { return m_waterView; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_statusLabel = nullptr;
    CleanRigWidget *m_waterView = nullptr;
};
