#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <optional>

class QAbstractButton;
class QGridLayout;
class QWidget;

/**
 * The responsive arrangement of the recipes tab's information card, its
 * diagnostics strip and the amount-mode row above the ingredient table. The
 * tab owns the widgets and one instance of this class, and calls the four
 * operations on its own resize and when the Base Mix indicator text changes;
 * the resizes of the amount-mode host and of the card's host it follows itself.
 * Each switch has a dead band, so a width near a threshold does not make the
 * layout flip back and forth. GUI thread only.
 */
class RecipeInformationLayout : public QObject
{
    Q_OBJECT

public:
    /** The widgets the arrangement moves; any may be absent (the operation then does nothing). */
    struct Widgets
    {
        QPointer<QWidget> analysisPanel;
        QPointer<QWidget> analysisColumn;
        QPointer<QWidget> batchScalingPanel;
        QPointer<QWidget> diagnosisPanel;
        /** The analysis body scroll area; while it exists the card and strip always stack. */
        QPointer<QWidget> analysisBodyScroll;
        /** Holds a box layout with the card and the strip. */
        QPointer<QWidget> infoDiagnosticsHost;
        QPointer<QWidget> infoCard;
        QPointer<QWidget> diagnosticsStrip;
        /** Key/value rows; keys carry "qvnInfoKeyLabel", values "qvnInfoValueWidget". */
        QPointer<QGridLayout> infoGrid;
        /** Holds a vertical layout with `amountRow` (and the indicator when stacked). */
        QPointer<QWidget> amountModeHost;
        /** Holds a horizontal layout with the segment (and the indicator when inline). */
        QPointer<QWidget> amountRow;
        QPointer<QWidget> amountSegment;
        QPointer<QAbstractButton> gramsButton;
        QPointer<QAbstractButton> percentButton;
        QPointer<QWidget> baseMixIndicator;
    };

    /** Grid parents narrower than this (and at least 1 px wide) stack keys above values. */
    static constexpr int kStackedGridMaxWidth = 259;
    static constexpr int kKeyMinimumWidth = 140;
    static constexpr int kKeyMaximumWidth = 280;

    /** Arranges `widgets` from now on, following the resizes of the amount-mode host and the card's host. */
    void setWidgets(const Widgets &widgets);

    /** Caps the info/diagnostics host's height to what the analysis column leaves, then re-orients it. */
    void syncRecipeInfoColumnLayout();
    /** Re-forms the information grid for its width and fixes each row's minimum height. */
    void syncRecipeInformationRowHeights();
    /** Places the card and the strip side by side (wide host) or stacked. */
    void updateRecipeInfoDiagnosticsOrientation();
    /**
     * Keeps the Base Mix indicator in the amount row while it fits, else below it.
     * The fit is judged on the figure alone (`setBaseMixTexts`), and the
     * indicator keeps the room of its longest text (two lines at least), so a
     * warning that comes and goes while amounts are typed never moves the table below.
     */
    void syncAmountModeHostLayout();
    /**
     * The indicator's text without any warning (`resting`: what decides whether it
     * fits inline) and its longest forms (`longest`: the room it keeps at its width
     * is that of the one that needs the most lines there).
     */
    void setBaseMixTexts(const QString &resting, const QStringList &longest)
    {
        m_baseMixRestingText = resting;
        m_baseMixLongestTexts = longest;
    }
    /** Makes the next orientation update decide again, even at the width it last saw. */
    void forgetOrientationWidth() { m_lastOrientationWidth.reset(); }

    /** True while the card and strip are stacked (the initial state). */
    bool infoDiagnosticsStacked() const { return m_infoStacked; }
    /** True while the Base Mix indicator sits in the amount row (the initial state). */
    bool amountIndicatorInline() const { return m_amountInline; }

    /**
     * The grid re-forming on its own: stacked when its parent is 1 to 259 px
     * wide, else key and value side by side. Row order, headings and notes are
     * kept and no value is shown twice. Returns whether the grid was rebuilt.
     */
    static bool syncInformationGrid(QGridLayout *grid);

protected:
    /** A resize of the amount-mode host or the card's host re-arranges it; never consumes an event. */
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /** Keeps the indicator as tall as its longest text needs at its width. */
    void reserveBaseMixRoom();
    QString m_baseMixRestingText;
    QStringList m_baseMixLongestTexts;
    Widgets m_widgets;
    bool m_infoStacked = true;
    std::optional<int> m_lastOrientationWidth;
    bool m_amountInline = true;
};
