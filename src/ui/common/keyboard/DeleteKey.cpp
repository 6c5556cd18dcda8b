#include "ui/common/keyboard/DeleteKey.h"

#include "ui/PlainToolTip.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>

namespace {

QString keySuffix()
{
    return QStringLiteral(" (%1)").arg(QKeySequence(QKeySequence::Delete).toString(QKeySequence::NativeText));
}

/** Names the key in the button's tooltip, or its text when it has none, and again after each new text. */
class DeleteKeyToolTip : public QObject
{
public:
    explicit DeleteKeyToolTip(QAbstractButton *button)
        : QObject(button)
        , m_button(button)
    {
        button->installEventFilter(this);
        nameKey();
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::ToolTip || event->type() == QEvent::ToolTipChange)
            nameKey();
        return false;
    }

private:
    void nameKey()
    {
        const QString suffix = keySuffix();
        const QString current = m_button->toolTip();
        if (!current.isEmpty() && !m_fromText) {
            if (!current.endsWith(suffix))
                m_button->setToolTip(current + suffix);
            return;
        }
        // Setting the tooltip comes back here: the text made from the button's is set only when it changed.
        const QString text = QString(m_button->text()).remove(QLatin1Char('&')).trimmed();
        if (text.isEmpty())
            return;
        m_fromText = true;
        const QString tip = plainToolTip(text + suffix);
        if (current != tip)
            m_button->setToolTip(tip);
    }

    QAbstractButton *m_button;
    bool m_fromText = false;
};

} // namespace

void clickOnDeleteKey(QAbstractItemView *view, QAbstractButton *button)
{
    if (!view || !button)
        return;
    auto *shortcut = new QShortcut(QKeySequence::Delete, view, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
    QPointer<QAbstractButton> target(button);
    QObject::connect(shortcut, &QShortcut::activated, button, [target] {
        if (target && target->isVisible() && target->isEnabled())
            target->click();
    });
    new DeleteKeyToolTip(button);
}
