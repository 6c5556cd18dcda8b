#pragma once

#include <QWidget>

class MixBalanceBar;
class QGridLayout;
class QLabel;

/**
 * A compact recipe profile panel: four ten-segment bars (Structure, Leakage,
 * Digestibility Index, Fat & Oil Load) in two columns when there is room and
 * one when the panel is narrow. The bars show relative levels, never a
 * verdict. A self-contained component for a diagnosis view to embed; the
 * embedding view sets the bars' levels.
 */
class MixBalanceWidget : public QWidget
{
    Q_OBJECT

public:
    /** Width from which a one-column panel goes back to two columns (and the first layout uses two). */
    static constexpr int kTwoColumnWidth = 420;
    /** Width at or below which a two-column panel drops to one column. */
    static constexpr int kOneColumnWidth = 380;

    explicit MixBalanceWidget(QWidget *parent = nullptr);

    MixBalanceBar *structureBar() const { return m_structure; }
    MixBalanceBar *leakageBar() const { return m_leakage; }
    MixBalanceBar *digestibilityBar() const { return m_digestibility; }
    MixBalanceBar *energyBar() const { return m_energy; }

    bool twoColumns() const { return m_twoColumns; }

    /** Places the four bars in two columns or in one. */
    void arrange(bool twoColumns);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_title = nullptr;
    QWidget *m_gridHost = nullptr;
    QGridLayout *m_grid = nullptr;
    MixBalanceBar *m_structure = nullptr;
    MixBalanceBar *m_leakage = nullptr;
    MixBalanceBar *m_digestibility = nullptr;
    MixBalanceBar *m_energy = nullptr;
    bool m_layoutDecided = false;
    bool m_twoColumns = true;
    int m_lastWidth = -1;
};
