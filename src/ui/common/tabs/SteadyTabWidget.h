#pragma once

#include <QTabWidget>

/**
 * A tab widget that repaints only what changed when a page's content asks for a new layout.
 *
 * QTabWidget answers every layout request from inside its pages by placing its tab bar and
 * page stack again and repainting itself whole, all pages' visible widgets included. A
 * label whose text changes in the shown page sends such a request up through every
 * ancestor, so a plain tab widget filling the window repaints the window for each of them.
 * When the tab bar, the pages and the corner widgets would keep their places, this one
 * only passes the new size limits on to its own parent; the changed widgets repaint
 * themselves.
 */
class SteadyTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit SteadyTabWidget(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    /** The tab bar, page stack and corner widgets already stand where a new layout would put them. */
    bool arrangementUnchanged() const;
};
