/*
 * Holds what the hook-bait cards share: frame, column layout, label and list helpers, and the
 * reaction to a language change. A derived card adds its widgets through the helpers, top to
 * bottom, and implements the two steps that refreshAll() runs. The free function at the end looks
 * up a key in a card's own table.
 */
#include "ui/insights/HookbaitCardBase.h"

#include "ui/insights/HookbaitCardRoutines.h"
#include "ui/common/WrappedLabel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

HookbaitCardBase::HookbaitCardBase(QWidget *parent) : QFrame(parent)
{
    applyInsightCardFrame(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 12);
    layout->setSpacing(8);
}

HookbaitCardBase::~HookbaitCardBase() = default;

void HookbaitCardBase::refreshAll()
{
    // Rows first, so refreshTexts() already finds the new row widgets.
    rebuildDetailRows();
    refreshTexts();
}

QVBoxLayout *HookbaitCardBase::cardLayout() const
{
    // The unchecked cast relies on the QVBoxLayout installed by the constructor.
    return static_cast<QVBoxLayout *>(layout());
}

QLabel *HookbaitCardBase::addLabel(QWidget *parent, QLayout *into, const char *style)
{
    auto *label = new WrappedLabel(parent);
    label->setWordWrap(true);
    if (style)
        label->setStyleSheet(QLatin1String(style));
    into->addWidget(label);
    return label;
}

QLabel *HookbaitCardBase::addLabel(const char *style)
{
    return addLabel(this, cardLayout(), style);
}

QWidget *HookbaitCardBase::addList(QWidget *parent, QLayout *into, int spacing)
{
    auto *list = new QWidget(parent);
    auto *layout = new QVBoxLayout(list);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    into->addWidget(list);
    return list;
}

QWidget *HookbaitCardBase::addList(int spacing)
{
    return addList(this, cardLayout(), spacing);
}

QVBoxLayout *HookbaitCardBase::listLayout(QWidget *list)
{
    return static_cast<QVBoxLayout *>(list->layout());
}

void HookbaitCardBase::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        refreshAll();
    QFrame::changeEvent(event);
}

std::optional<QString> hookbaitCardKeyText(const char *context, const char *const (*table)[2], std::size_t rows,
                                           const QString &key)
{
    // Exact match. An unlisted key gives nullopt and not an empty string, so the caller can tell
    // it apart and choose its own fallback.
    for (std::size_t i = 0; i < rows; ++i) {
        if (key == QLatin1String(table[i][0]))
            return QCoreApplication::translate(context, table[i][1]);
    }
    return std::nullopt;
}
