#pragma once

#include <QRect>
#include <QString>
#include <QWidget>

/**
 * One labelled ten-segment bar of the mix balance panel. It shows a relative
 * profile level from 0 to 1, never a pass or fail verdict; without a value no
 * segment is lit.
 */
class MixBalanceBar : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kSegments = 10;

    explicit MixBalanceBar(const QString &label, QWidget *parent = nullptr);

    /** Level 0..1 (values outside light none or all segments) and marks the bar as having a value. */
    void setValue(double value);
    /** Drops the value: every segment is drawn unlit. */
    void clearValue();
    void setLabel(const QString &label);

    QString label() const { return m_label; }
    double value() const { return m_value; }
    bool hasValue() const { return m_hasValue; }

    /** Lit segments: the level × 10 rounded half away from zero, within 0..10; 0 without a value. */
    static int activeSegments(double value, bool hasValue);
    /** Rectangle of segment `index` (0..9) inside `bar`: equal widths of at least 1 px, 1 px apart. */
    static QRect segmentRect(const QRect &bar, int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QString m_label;
    double m_value = 0.0;
    bool m_hasValue = false;
};
