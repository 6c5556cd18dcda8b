#pragma once

#include <QLabel>
#include <QPointer>

#include <functional>

class QVariantAnimation;

/** Label that counts smoothly from its last value to a new one. */
class AnimatedNumberLabel : public QLabel
{
    Q_OBJECT

public:
    /** Turns a value into the label's text. */
    using Formatter = std::function<QString(double)>;

    explicit AnimatedNumberLabel(QWidget *parent = nullptr);
    ~AnimatedNumberLabel() override;

    /**
     * Counts from the value last reached to `target` over `duration_ms` with an
     * out-cubic curve, showing `formatter`'s text (two decimals without one).
     * A running count is dropped: the new one starts from the value the label
     * last reached, not from the number on screen.
     */
    void animateTo(double target, int duration_ms, const Formatter &formatter = {});

    /** The value last reached. */
    double value() const { return m_value; }

private:
    double m_value = 0.0;
    QPointer<QVariantAnimation> m_animation;
};
