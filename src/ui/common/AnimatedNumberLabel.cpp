#include "AnimatedNumberLabel.h"

#include <QVariantAnimation>

AnimatedNumberLabel::AnimatedNumberLabel(QWidget *parent)
    : QLabel(parent)
{
}

AnimatedNumberLabel::~AnimatedNumberLabel()
{
    if (m_animation) {
        m_animation->stop();
        m_animation->deleteLater();
    }
}

void AnimatedNumberLabel::animateTo(double target, int duration_ms, const Formatter &formatter)
{
    if (m_animation) {
        m_animation->stop();
        delete m_animation;
    }
    auto *animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setStartValue(m_value);
    animation->setEndValue(target);
    animation->setDuration(duration_ms);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, this, [this, formatter](const QVariant &v) {
        const double value = v.toDouble();
        setText(formatter ? formatter(value) : QString::number(value, 'f', 2));
    });
    connect(animation, &QVariantAnimation::finished, this, [this, target] { m_value = target; });
    // A count to the stored value reports no step, so the label would keep an
    // empty first text or the number an interrupted count left on screen.
    if (target == m_value)
        setText(formatter ? formatter(target) : QString::number(target, 'f', 2));
    animation->start();
}
