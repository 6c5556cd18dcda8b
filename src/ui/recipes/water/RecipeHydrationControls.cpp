/*
 * Builds a slider with a percent label and a row of three preset buttons as two layouts, without a
 * parent widget of its own. A recipe's value comes in through showPercent, which moves the slider
 * silently, while a preset click goes out only as an index. presetTargets gives the percentages
 * behind those indexes for a bait type, and glideTo animates the slider to one. setBaitType
 * changes only the texts, so its labels and the targets must keep the same order and numbers.
 */
#include "ui/recipes/water/RecipeHydrationControls.h"

#include "ui/common/theme/UiScale.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kSliderMin = 40;
constexpr int kSliderMax = 80;
constexpr int kPresetAnimationMs = 180;

QPushButton *makePresetButton()
{
    auto *button = new QPushButton;
    button->setProperty("role", QStringLiteral("secondary"));
    button->setProperty("compact", true);
    button->setIconSize(QSize(16, 16));
    return button;
}

} // namespace

// The preset labels keep the translation context of the tab they were written in.

RecipeHydrationControls::RecipeHydrationControls(QObject *parent)
    : QObject(parent)
{
    setObjectName(QStringLiteral("recipesHydrationControls"));
    m_sliderRow = new QHBoxLayout;
    m_sliderRow->setContentsMargins(0, 0, 0, 0);
    m_sliderRow->setSpacing(UiScale::spacing());
    m_slider = new QSlider(Qt::Horizontal);
    m_slider->setObjectName(QStringLiteral("recipeHydrationSlider"));
    m_slider->setRange(kSliderMin, kSliderMax);
    m_slider->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_slider->setFocusPolicy(Qt::StrongFocus);
    m_value = new QLabel(QStringLiteral("000%"));
    m_value->setObjectName(QStringLiteral("recipeHydrationValueLabel"));
    m_value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_value->setFixedWidth(44);
    m_sliderRow->addWidget(m_slider);
    m_sliderRow->addWidget(m_value);

    // Neither row has a parent yet: Qt gives the buttons, slider and label their parent widget
    // once the rows are placed in a widget's layout.
    m_presetRow = new QHBoxLayout;
    for (const char *name : {"recipeHydrationPresetButton55", "recipeHydrationPresetButton60",
                             "recipeHydrationPresetButton65"}) {
        QPushButton *button = makePresetButton();
        button->setObjectName(QString::fromLatin1(name));
        m_presets.append(button);
    }
    // The boilie presets; the bait type relabels them once a recipe is shown.
    setBaitType(BaitType::Boilie);
    for (int i = 0; i < m_presets.size(); ++i) {
        m_presetRow->addWidget(m_presets.at(i));
        // The index is captured by value, so each button keeps reporting its own position after
        // the loop ends.
        connect(m_presets.at(i), &QPushButton::clicked, this, [this, i] { emit presetClicked(i); });
    }
}

// Maps a percentage to a whole slider step within the range: 62.5 gives 63 and 85 gives 80. NaN
// and both infinities give the minimum, 40, as converting them to int would be undefined.
int RecipeHydrationControls::sliderPosition(double percent)
{
    if (!std::isfinite(percent))
        return kSliderMin;
    // std::round rounds halves away from zero, as the slider shows them.
    return int(std::round(std::clamp(percent, double(kSliderMin), double(kSliderMax))));
}

std::array<double, 3> RecipeHydrationControls::presetTargets(BaitType baitType)
{
    switch (baitType) {
    case BaitType::Popup:
        return {45.0, 50.0, 55.0};
    case BaitType::Wafter:
        return {52.0, 56.0, 60.0};
    case BaitType::Boilie:
        break;
    }
    return {55.0, 60.0, 65.0};
}

void RecipeHydrationControls::showPercent(double percent)
{
    const int position = sliderPosition(percent);
    {
        // Without the blocker, showing a stored value would emit valueChanged as if the user had
        // moved the slider.
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(position);
    }
    m_value->setText(QStringLiteral("%1%").arg(position));
}

void RecipeHydrationControls::showDragged(int value)
{
    // Padded to three characters, so 60 becomes " 60%"; the slider itself is not touched.
    m_value->setText(QStringLiteral("%1%").arg(value, 3, 10, QLatin1Char(' ')));
}

void RecipeHydrationControls::setUsable(bool hasDryMass, bool editable)
{
    // A read-only version keeps its controls disabled whatever its dry mass.
    const bool enabled = hasDryMass && editable;
    m_slider->setEnabled(enabled);
    for (QPushButton *preset : std::as_const(m_presets))
        preset->setEnabled(enabled);
    // Only the text changes here and the slider keeps its position. A later showPercent or
    // showDragged replaces the dash, so call this after them when there is no dry mass.
    if (!hasDryMass)
        m_value->setText(QStringLiteral("-"));
}

// Disables the controls but leaves the shown percentage; setUsable can enable them again.
void RecipeHydrationControls::lock()
{
    m_slider->setEnabled(false);
    for (QPushButton *preset : std::as_const(m_presets))
        preset->setEnabled(false);
}

void RecipeHydrationControls::setBaitType(BaitType baitType)
{
    QStringList labels{RecipeHydrationControls::tr("55%"),
                       RecipeHydrationControls::tr("60%"),
                       RecipeHydrationControls::tr("65%")};
    if (baitType == BaitType::Popup)
        labels = {RecipeHydrationControls::tr("45%"), RecipeHydrationControls::tr("50%"),
                  RecipeHydrationControls::tr("55%")};
    else if (baitType == BaitType::Wafter)
        labels = {RecipeHydrationControls::tr("52%"), RecipeHydrationControls::tr("56%"),
                  RecipeHydrationControls::tr("60%")};
    // Named here, with the labels, as the language changes: read by its tooltip the slider was a
    // sentence about what it does, and a preset only a figure.
    m_slider->setAccessibleName(RecipeHydrationControls::tr("Hydration"));
    for (int i = 0; i < m_presets.size(); ++i) {
        m_presets.at(i)->setText(labels.at(i));
        m_presets.at(i)->setAccessibleName(RecipeHydrationControls::tr("Hydration %1").arg(labels.at(i)));
    }
}

void RecipeHydrationControls::glideTo(double targetPercent)
{
    // A disabled slider must not move, and setValue from an animation would work even then.
    if (!m_slider->isEnabled())
        return;
    // The slider's signals are not blocked, so valueChanged fires for each new step on the way. As
    // a child of the slider, the animation cannot outlive its target.
    auto *animation = new QPropertyAnimation(m_slider, "value", m_slider);
    animation->setDuration(kPresetAnimationMs);
    animation->setStartValue(m_slider->value());
    // The cast drops any fraction, which costs nothing for the whole-number preset targets.
    animation->setEndValue(int(targetPercent));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}
