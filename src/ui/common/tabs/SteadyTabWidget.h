#pragma once

#include <QList>
#include <QPointer>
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
 *
 * A page that is not shown has its updates off. The page stack turns updates off and on
 * over all its pages' widgets at every switch, so that the page shown and the page hidden
 * do not paint half-done; pages whose updates are off already are passed over, so a switch
 * visits the two pages it changes instead of every page built.
 */
class SteadyTabWidget : public QTabWidget
{
    Q_OBJECT
public:
    explicit SteadyTabWidget(QWidget *parent = nullptr);

    /** Turns a page's updates on as the stack shows it and off as it hides it. */
    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    bool event(QEvent *event) override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    /** The tab bar, page stack and corner widgets already stand where a new layout would put them. */
    bool arrangementUnchanged() const;

    /** The pages whose updates this tab widget turns on and off. */
    QList<QPointer<QWidget>> m_pages;
};
