#include "app/ui/MainWindowShortcuts.h"

#include "ui/PlainToolTip.h"
#include "ui/common/keyboard/EnterOnButton.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

namespace {

constexpr char kNamedKeyProperty[] = "qvnNamedShortcut";
constexpr char kFromTextProperty[] = "qvnShortcutTipFromText";

QString keySuffix(const QKeySequence &key)
{
    return QStringLiteral(" (%1)").arg(key.toString(QKeySequence::NativeText));
}

void addKeyToToolTip(QWidget *widget)
{
    const QKeySequence key(widget->property(kNamedKeyProperty).toString(), QKeySequence::PortableText);
    const QString suffix = keySuffix(key);
    // A button without a tooltip of its own gets its text with the key, in the language it shows now.
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (button && (widget->toolTip().isEmpty() || widget->property(kFromTextProperty).toBool())) {
        widget->setProperty(kFromTextProperty, true);
        widget->setToolTip(plainToolTip(QString(button->text()).remove(QLatin1Char('&')) + suffix));
        return;
    }
    const QString tip = widget->toolTip();
    if (!tip.isEmpty() && !tip.endsWith(suffix))
        widget->setToolTip(tip + suffix);
}

bool isHelpButton(const QToolButton *button)
{
    return button->property("role").toString() == QLatin1String("tab-info");
}

/** The first widget of type T on the current page of `tabs` that is shown, enabled and `wanted`. */
template<typename T, typename Wanted>
T *firstInView(const QTabWidget *tabs, Wanted wanted)
{
    QWidget *page = tabs ? tabs->currentWidget() : nullptr;
    if (!page)
        return nullptr;
    for (T *widget : page->findChildren<T *>()) {
        if (widget->isVisible() && widget->isEnabled() && wanted(widget))
            return widget;
    }
    return nullptr;
}

} // namespace

MainWindowShortcuts::MainWindowShortcuts(QWidget *window, QTabWidget *tabs, std::function<void()> newRecipe,
                                         std::function<void()> fallbackHelp)
    : QObject(window)
    , m_window(window)
    , m_tabs(tabs)
{
    // Keys no control took travel up to the window; Enter on a button is one of them.
    window->installEventFilter(this);
    const auto addActionWithKeys = [window](const char *name, const QList<QKeySequence> &keys,
                                            std::function<void()> run) {
        auto *action = new QAction(window);
        action->setObjectName(QString::fromLatin1(name));
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, window, std::move(run));
        window->addAction(action);
    };
    const auto addAction = [addActionWithKeys](const char *name, const QKeySequence &key, std::function<void()> run) {
        addActionWithKeys(name, {key}, std::move(run));
    };
    addAction("newRecipeShortcut", QKeySequence(Qt::CTRL | Qt::Key_N), std::move(newRecipe));
    addAction("searchShortcut", QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (auto *search = qobject_cast<QLineEdit *>(currentSearchField())) {
            search->setFocus(Qt::ShortcutFocusReason);
            search->selectAll();
        }
    });
    addAction("tabHelpShortcut", QKeySequence(Qt::Key_F1), [this, help = std::move(fallbackHelp)] {
        if (auto *button = qobject_cast<QToolButton *>(currentHelpButton()))
            button->click();
        else if (help)
            help();
    });
    // The window's tabs, wherever the cursor is: inner tab widgets and some editors took Ctrl+Tab for
    // themselves, so it moved on from one tab and not from the next.
    const auto step = [this](int by) {
        if (!m_tabs || m_tabs->count() == 0)
            return;
        const int count = m_tabs->count();
        int index = m_tabs->currentIndex();
        for (int tried = 0; tried < count; ++tried) {
            index = (index + by + count) % count;
            if (m_tabs->isTabEnabled(index) && m_tabs->isTabVisible(index))
                break;
        }
        m_tabs->setCurrentIndex(index);
    };
    addActionWithKeys("nextTabShortcut", QKeySequence::keyBindings(QKeySequence::NextChild), [step] { step(1); });
    addActionWithKeys("previousTabShortcut", QKeySequence::keyBindings(QKeySequence::PreviousChild),
                      [step] { step(-1); });
    // Pages are built when first shown: their controls get their key names then.
    connect(tabs, &QTabWidget::currentChanged, this, [this](int index) { nameKeysInPage(m_tabs->widget(index)); });
    for (int index = 0; index < tabs->count(); ++index)
        nameKeysInPage(tabs->widget(index));
}

QWidget *MainWindowShortcuts::currentSearchField() const
{
    // On the main tabs a search field is the one line edit that offers to clear itself.
    return firstInView<QLineEdit>(m_tabs, [](const QLineEdit *edit) { return edit->isClearButtonEnabled(); });
}

QWidget *MainWindowShortcuts::currentHelpButton() const
{
    return firstInView<QToolButton>(m_tabs, isHelpButton);
}

void MainWindowShortcuts::nameInToolTip(QWidget *widget, const QKeySequence &key)
{
    if (!widget)
        return;
    if (widget->property(kNamedKeyProperty).isNull())
        widget->installEventFilter(this);
    widget->setProperty(kNamedKeyProperty, key.toString(QKeySequence::PortableText));
    addKeyToToolTip(widget);
}

bool MainWindowShortcuts::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && pressFocusedButton(event))
        return true;
    // A retranslated tab sets its tooltips anew; the key is named again before a tooltip shows.
    if (event->type() == QEvent::ToolTip || event->type() == QEvent::LanguageChange) {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            addKeyToToolTip(widget);
    }
    return QObject::eventFilter(watched, event);
}

bool MainWindowShortcuts::pressFocusedButton(const QEvent *event) const
{
    if (event->type() != QEvent::KeyPress)
        return false;
    return pressFocusedButtonOnEnter(m_window, static_cast<const QKeyEvent *>(event));
}

void MainWindowShortcuts::nameKeysInPage(QWidget *page)
{
    if (!page)
        return;
    if (auto *newRecipe = page->findChild<QWidget *>(QStringLiteral("newRecipeButton")))
        nameInToolTip(newRecipe, QKeySequence(Qt::CTRL | Qt::Key_N));
    for (QLineEdit *edit : page->findChildren<QLineEdit *>()) {
        if (edit->isClearButtonEnabled())
            nameInToolTip(edit, QKeySequence(Qt::CTRL | Qt::Key_F));
    }
    for (QToolButton *button : page->findChildren<QToolButton *>()) {
        if (isHelpButton(button))
            nameInToolTip(button, QKeySequence(Qt::Key_F1));
    }
}
