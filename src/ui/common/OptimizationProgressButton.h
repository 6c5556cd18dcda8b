#pragma once

#include <QPushButton>

/**
 * Push button that fills from the left with the optimizer's progress. The
 * property "role" = "primary" selects the primary look.
 */
class OptimizationProgressButton : public QPushButton
{
    Q_OBJECT

public:
    explicit OptimizationProgressButton(QWidget *parent = nullptr);

    /** Progress 0..1 (clamped); repaints only when the value really changes. */
    void setProgress(double progress);
    /** The stored progress, 0..1. */
    double progress() const { return m_progress; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    double m_progress = 0.0;
};
