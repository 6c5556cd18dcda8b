#pragma once

#include <QObject>

#include <chrono>
#include <functional>

class DebounceTimer;

/**
 * Gives the heap's freed pages back once the user has left the window alone for a moment
 * after working in it. What the analyses, the advice jobs and the file writer free stays
 * resident in malloc's arenas until it is released, and an afternoon's work would keep
 * adding to it; releasing takes a few milliseconds over the whole heap, so it waits for a
 * pause in the input and runs once per pause, never between the keys and clicks of a burst.
 *
 * Belongs to the thread it lives in; its timer reads `Clock::instance()` like every
 * DebounceTimer, so a test moves the time by hand.
 */
class IdleHeapRelease : public QObject
{
    Q_OBJECT
public:
    /** How long the input must rest before the freed pages go back. */
    static constexpr std::chrono::milliseconds kQuietInterval{3000};

    /** `release` gives the pages back; the real one unless a test counts the calls. */
    explicit IdleHeapRelease(QObject *parent = nullptr, std::function<void()> release = {});
    ~IdleHeapRelease() override;

    /** Work was done: the release waits for the quiet interval from now. */
    void noteWork();

    /** Every key, click and wheel turn that reaches `source`'s objects counts as work. */
    void watchInputOf(QObject *source);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DebounceTimer *m_quiet = nullptr;
    std::function<void()> m_release;
};
