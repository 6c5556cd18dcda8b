#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QQueue>

#include <functional>

/** Button text without its mnemonic marker ("&OK" and "OK" differ only by platform). */
inline QString plainText(QString text)
{
    return text.remove(QLatin1Char('&'));
}

/** The button of `box` whose text, without mnemonic, is `text`; or null. */
inline QAbstractButton *buttonWithText(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (plainText(button->text()) == text)
            return button;
    }
    return nullptr;
}

/** What a message box showed. */
struct ShownBox
{
    QString title;
    QString text;
    QString informative;
    QString detailed;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;   ///< plain texts, sorted; without the details expander
};

/**
 * Answers the modal dialogs that the code under test opens with exec(). Each
 * dialog that is shown takes the next queued handler, which runs inside the
 * dialog's own event loop. A dialog the handler leaves open, or one that arrives
 * with no handler queued (recorded in `unexpected`), is rejected, so a failing
 * check can never hang the test.
 */
class ModalWatcher : public QObject
{
public:
    ModalWatcher() { qApp->installEventFilter(this); }
    ~ModalWatcher() override { qApp->removeEventFilter(this); }

    /** Queues `handler` for the next modal dialog. */
    void expect(std::function<void(QDialog *)> handler) { m_handlers.enqueue(std::move(handler)); }

    /**
     * Queues a handler that records the next message box into `shown` and presses
     * the button `press` ("<escape>": the Escape key; empty: nothing).
     */
    void expectBox(ShownBox *shown, const QString &press = QString())
    {
        expect([shown, press](QDialog *dialog) {
            auto *box = qobject_cast<QMessageBox *>(dialog);
            if (!box)
                return;
            shown->title = box->windowTitle();
            shown->text = box->text();
            shown->informative = box->informativeText();
            shown->detailed = box->detailedText();
            shown->icon = box->icon();
            for (QAbstractButton *button : box->buttons()) {
                if (!button->text().startsWith(QLatin1String("Show Details")))
                    shown->buttons.append(plainText(button->text()));
            }
            shown->buttons.sort();
            if (press == QLatin1String("<escape>"))
                QTest::keyClick(box, Qt::Key_Escape);
            else if (QAbstractButton *button = press.isEmpty() ? nullptr : buttonWithText(box, press))
                button->click();
        });
    }

    int shown() const { return m_shown; }
    int pending() const { return int(m_handlers.size()); }
    QStringList unexpected;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Show)
            return false;
        auto *dialog = qobject_cast<QDialog *>(watched);
        if (!dialog || !dialog->isWindow() || !dialog->isModal())
            return false;

        ++m_shown;
        std::function<void(QDialog *)> handler;
        if (!m_handlers.isEmpty())
            handler = m_handlers.dequeue();
        QPointer<QDialog> target(dialog);
        QMetaObject::invokeMethod(
            this,
            [this, target, handler] {
                if (!target)
                    return;
                if (handler)
                    handler(target);
                else
                    unexpected.append(target->windowTitle());
                if (target && target->isVisible())
                    target->reject();
            },
            Qt::QueuedConnection);
        return false;
    }

private:
    QQueue<std::function<void(QDialog *)>> m_handlers;
    int m_shown = 0;
};
