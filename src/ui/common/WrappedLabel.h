#pragma once

#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QSizeF>
#include <QString>

#include <array>
#include <memory>

class QTextDocument;
class QTextLayout;

/**
 * A word-wrapped label that measures its text once and remembers what it measured.
 *
 * A layout pass asks every wrapped label its size hints and its height for a width several
 * times (the box's minimum, its hint, the scroll area's fit), and QLabel lays its text out
 * anew each time: up to five times for the hints whenever they were dropped, and for rich or
 * selectable text twice for every height, the text document set to the width and back. A
 * page of cards spent most of its first show laying out the same words again. This label
 * gives the answers QLabel gives, by QLabel's own rules, and keeps the text's box for each
 * width it measured while the text, font, margins and wrapping stay. Its lines at an
 * unlimited width are found once: any width with room beside the longest of them breaks
 * nowhere and is answered from them, so a short text is laid out twice for all its hints
 * and heights. A plain text is shaped into glyphs once and its lines broken over those
 * glyphs for every width. Rich text is measured in a document of its own, set only to the
 * widths asked. The text layout goes once the event loop turns again: a page's layout pass
 * is over by then. The document stays: the label paints it, laid out at the shown width,
 * where QLabel would parse the text into a document of its own at the first paint and lay
 * it out three more times; QLabel paints (with its own document) only while text is
 * selected or the label has the focus, the states its text control draws.
 *
 * A text QLabel measures in ways this label does not repeat (tabs, right-to-left script,
 * justified or unwrapped lines, Markdown, a mnemonic a style hides in brackets) is measured
 * by QLabel; a shortcut's other mnemonics are measured away as QLabel does.
 */
class WrappedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit WrappedLabel(QWidget *parent = nullptr);
    explicit WrappedLabel(const QString &text, QWidget *parent = nullptr);
    ~WrappedLabel() override;

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    /** How often the text (or its document) was laid out for measuring since it last changed (for tests). */
    int textLayouts() const { return m_layouts; }
    /** How often the text was shaped into glyphs for measuring since it last changed (for tests). */
    int textShapings() const { return m_shapings; }

protected:
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    /** What a measure depends on besides the width. */
    struct Measure
    {
        QString text;
        QFont font;
        QMargins margins;
        int textFormat = 0;
        int interaction = 0;
        int alignment = 0;
        int indent = 0;
        int margin = 0;
        int frameWidth = 0;
        bool wordWrap = false;
        bool hasBuddy = false;
        bool operator==(const Measure &other) const = default;
    };
    enum class Way { Unknown, Qt, Plain, Document };

    Measure currentMeasure() const;
    /** Whether the measured text shows a shortcut, whose mnemonics QLabel measures away. */
    bool shortcut() const;
    /** Brings the kept sizes up to the label's present text; returns how this text is measured. */
    Way way() const;
    /** QLabel's size of the text for the width `width` (−1: its own choice), by its rules. */
    QSize sizeForWidth(int width) const;
    /** The text's own box for an inner width (−1: the document's own choice). */
    QSize textBox(int innerWidth) const;
    QSize plainBox(int innerWidth) const;
    /** The plain text's lines at an inner width, from lines kept for a wider one where they break the same. */
    QSizeF linesAt(int innerWidth) const;
    /** The plain text's lines at an inner width: the widest line's natural width, their height. */
    QSizeF plainLines(int innerWidth) const;
    QSize documentBox(int innerWidth) const;
    /** The document laid out at a text width: its size and ideal width (for plain text, its lines). */
    struct Laid
    {
        qreal width = -2;
        QSizeF size;
        qreal ideal = 0;
    };
    /** Lays the document out at `width`, unless it was laid out at it since the text last changed. */
    const Laid &laidOut(qreal width) const;
    /** The document's size after QTextDocument::adjustSize(), QLabel's measure of its hint. */
    QSizeF adjustedSize() const;
    QTextDocument &document() const;
    void releaseLater() const;

    mutable Measure m_measure;
    mutable Way m_way = Way::Unknown;
    /** A text box measured for an inner width; a width of INT_MIN marks a free slot. */
    struct Known
    {
        int width = INT_MIN;
        QSize box;
    };
    /** The oldest is overwritten first. */
    mutable std::array<Known, 16> m_boxes;
    mutable int m_next = 0;
    /** The text's size at an unlimited width (the document's ideal width); negative until measured. */
    mutable QSizeF m_natural = QSizeF(-1, -1);
    /** The document's layouts (or the plain text's lines) at the widths set, the oldest overwritten first. */
    mutable std::array<Laid, 8> m_laid;
    mutable int m_nextLaid = 0;
    mutable std::unique_ptr<QTextLayout> m_layout;
    mutable std::unique_ptr<QTextDocument> m_document;
    mutable bool m_releasePosted = false;
    mutable int m_layouts = 0;
    mutable int m_shapings = 0;
};
