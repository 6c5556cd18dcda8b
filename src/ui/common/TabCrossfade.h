#pragma once

#include <QPixmap>
#include <QWidget>

/**
 * A cross-fade between two pictures of a page: the page being left drawn over the page
 * entered, with the left one's opacity falling to nothing. The overlay is opaque, so the
 * pages beneath it are not painted while it runs: every frame is two blits, not a page.
 */
/**
 * The page's pixels as its window last drew them, copied from the window's backing store;
 * null when they cannot be read there: the window is not on screen, its store is not an
 * image, or the page holds a GL surface, whose pixels live outside the store. Reading
 * them costs a copy; a grab of the page draws it again.
 */
QPixmap pictureAsShown(QWidget *page);

class TabCrossfade : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(qreal leavingOpacity READ leavingOpacity WRITE setLeavingOpacity)

public:
    TabCrossfade(const QPixmap &leaving, const QPixmap &entering, QWidget *parent);

    qreal leavingOpacity() const { return m_leavingOpacity; }
    void setLeavingOpacity(qreal opacity);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QPixmap m_leaving;
    QPixmap m_entering;
    qreal m_leavingOpacity = 1.0;
};
