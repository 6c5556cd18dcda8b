#pragma once

#include "core/BaitType.h"

#include <QList>
#include <QObject>

#include <array>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QSlider;

/**
 * The batch panel's hydration controls: the 40..80 % slider with its value and
 * the three preset buttons of the bait type, which glide the slider to their
 * target. They show the hydration; the owner writes what the user sets.
 * Object name "recipesHydrationControls".
 */
class RecipeHydrationControls : public QObject
{
    Q_OBJECT

public:
    /** Makes the widgets, not yet placed: `sliderRow` and `presetRow` hold them. */
    explicit RecipeHydrationControls(QObject *parent);

    /** The slider and its value; the three presets, for the owner's panel. */
    QHBoxLayout *sliderRow() const { return m_sliderRow; }
    QHBoxLayout *presetRow() const { return m_presetRow; }
    QSlider *slider() const { return m_slider; }
    const QList<QPushButton *> &presets() const { return m_presets; }

    /** The slider position of a hydration percent: clamped to 40..80, halves away from zero. */
    static int sliderPosition(double percent);
    /** The three preset targets (percent) of the preset buttons for `baitType`. */
    static std::array<double, 3> presetTargets(BaitType baitType);

    /** Puts the slider (without announcing it) and its value at `percent`. */
    void showPercent(double percent);
    /** The value beside the slider while the user drags it to `value`. */
    void showDragged(int value);
    /** Enabled for an editable recipe with dry mass; without dry mass the value reads "-". */
    void setUsable(bool hasDryMass, bool editable);
    /** Every control disabled (a version that may not change). */
    void lock();
    /** The presets' labels for `baitType`. */
    void setBaitType(BaitType baitType);
    /** Glides the slider to `targetPercent` (whole percent) in 180 ms; nothing while it is disabled. */
    void glideTo(double targetPercent);

signals:
    /** Preset `index` (0..2) was clicked. */
    void presetClicked(int index);

private:
    QSlider *m_slider = nullptr;
    QLabel *m_value = nullptr;
    QList<QPushButton *> m_presets;
    QHBoxLayout *m_sliderRow = nullptr;
    QHBoxLayout *m_presetRow = nullptr;
};
