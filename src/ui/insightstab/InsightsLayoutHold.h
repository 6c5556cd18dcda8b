#pragma once

#include <QLayout>
#include <QList>
#include <QPointer>
#include <QWidget>

/**
 * Holds the layouts below a widget still while a refresh shows, hides and fills
 * many of its widgets at once. Showing a widget lays it out at once, and in a
 * visible grid every visible ancestor with it: a refresh that shows thirty cards
 * laid the whole grid out thirty times, with every wrapped text measured each
 * time. Held, the layouts only note what changed; let go, each runs once from the
 * layout request already posted to it, before the next paint, or as a hidden
 * widget appears.
 */
class InsightsLayoutHold
{
public:
    explicit InsightsLayoutHold(QWidget *root)
    {
        if (!root)
            return;
        QList<QLayout *> layouts = root->findChildren<QLayout *>();
        if (QLayout *own = root->layout())
            layouts.prepend(own);
        m_held.reserve(layouts.size());
        for (QLayout *layout : std::as_const(layouts)) {
            if (!layout->isEnabled())
                continue;
            layout->setEnabled(false);
            m_held.append(layout);
        }
    }

    ~InsightsLayoutHold()
    {
        for (const QPointer<QLayout> &layout : std::as_const(m_held)) {
            if (layout)
                layout->setEnabled(true);
        }
    }

    InsightsLayoutHold(const InsightsLayoutHold &) = delete;
    InsightsLayoutHold &operator=(const InsightsLayoutHold &) = delete;

private:
    /** A refresh may delete widgets, and their layouts with them. */
    QList<QPointer<QLayout>> m_held;
};
