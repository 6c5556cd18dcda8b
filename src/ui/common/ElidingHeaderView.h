#pragma once

#include <QHeaderView>

/**
 * A header whose section titles elide at their end when a section is narrower
 * than its title. The style draws titles clipped on both sides otherwise,
 * which leaves the middle of a word ("ntributi"). The item's tool tip should
 * hold the whole title.
 */
class ElidingHeaderView : public QHeaderView
{
    Q_OBJECT
public:
    explicit ElidingHeaderView(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
