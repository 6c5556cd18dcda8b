#pragma once

#include <QHeaderView>

class QStyleOptionHeader;

/**
 * A header whose section titles elide at their end when a section is narrower
 * than its title. The style draws titles clipped on both sides otherwise,
 * which leaves the middle of a word ("ntributi"). Hovering an elided title
 * shows it whole, followed by the section's own tool tip when it has one.
 */
class ElidingHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ElidingHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

    /** True when the title of `logicalIndex` does not fit its section and is painted elided. */
    bool isTitleElided(int logicalIndex) const;

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
    bool viewportEvent(QEvent *event) override;

private:
    /** The option the section is painted with inside `rect`. */
    QStyleOptionHeader sectionOption(const QRect &rect, int logicalIndex) const;
    /** The metrics a title is measured with: bold, the widest the style paints it. */
    QFontMetrics titleMetrics() const;
    /** The width the style leaves the title of a section painted with `option`. */
    int titleRoom(const QStyleOptionHeader &option) const;
};
