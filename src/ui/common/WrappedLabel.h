#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QString>

#include <array>

/**
 * A word-wrapped label that remembers the heights it measured for the widths it was asked.
 *
 * A layout pass asks every wrapped label its height for a width several times (the box's
 * minimum, its hint, the scroll area's fit), and the label lays its text out anew each time:
 * twice for rich or selectable text, whose document is set to the width and back. A column
 * of cards with a metric table in rich text spent most of its first show on that. The
 * heights are kept while the text, font, margins and wrapping they were measured with stay.
 * A minimum size does not drop them: it only widens the width measured and raises the
 * height found, and the tab fitting a label sets its minimum height to what it measured.
 */
class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);
    explicit WrappedLabel(const QString &text, QWidget *parent = nullptr);

    int heightForWidth(int width) const override;

protected:
    void changeEvent(QEvent *event) override;

private:
    /** What a height depends on besides the width. */
    struct Measure
    {
        QString text;
        QFont font;
        QMargins margins;
        int textFormat = 0;
        int interaction = 0;
        int focusPolicy = 0;
        int alignment = 0;
        int indent = 0;
        int margin = 0;
        bool wordWrap = false;
        bool operator==(const Measure &other) const = default;
    };
    Measure currentMeasure() const;

    mutable Measure m_measure;
    /** A height measured for a width, and the minimum height it was measured under. */
    struct Known
    {
        int width = -1;
        int height = 0;
        int minimumHeight = 0;
    };
    /** The oldest is overwritten first; a width of −1 marks a free slot. */
    mutable std::array<Known, 6> m_heights;
    mutable int m_next = 0;
};
