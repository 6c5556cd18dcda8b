#include "ui/common/ControlNameRule.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessible>
#include <QAction>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolButton>

namespace {

// Set on a control whose name this rule made, so it may make it again; a name the code set is never replaced.
constexpr char kMadeNameProperty[] = "qvnMadeAccessibleName";

bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && !widget->focusProxy() && !widget->isWindow();
}

bool hasBuddyLabel(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    for (const QObject *child : parent->children()) {
        if (auto *label = qobject_cast<const QLabel *>(child); label && label->buddy() == widget)
            return true;
    }
    return false;
}

QString plain(const QString &text)
{
    const QString flat = Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    return flat.simplified().remove(QLatin1Char('&'));
}

/**
 * True for a text that says something about a control rather than naming it: a
 * status line or an explanation ("Check completed with no detected problems.").
 * A table read by it was heard as a sentence, never as what it holds.
 */
bool isSentence(const QString &text)
{
    const QString flat = plain(text);
    const bool ellipsis = flat.endsWith(QLatin1String("..."));
    return (flat.endsWith(QLatin1Char('.')) && !ellipsis) || flat.contains(QLatin1String(". "));
}

/** The label of `item` when it names something: an icon in front of a field, or a sentence, names nothing. */
QLabel *labelWidget(QLayoutItem *item)
{
    auto *label = item ? qobject_cast<QLabel *>(item->widget()) : nullptr;
    return label && !label->text().trimmed().isEmpty() && !isSentence(label->text()) ? label : nullptr;
}

/** The label laid out just before `widget` in `layout` or one of its inner layouts, if any. */
QLabel *labelBefore(QLayout *layout, const QWidget *widget)
{
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(const_cast<QWidget *>(widget));
    if (index >= 0) {
        if (auto *form = qobject_cast<QFormLayout *>(layout)) {
            auto *label = qobject_cast<QLabel *>(form->labelForField(const_cast<QWidget *>(widget)));
            return label && !label->text().trimmed().isEmpty() && !isSentence(label->text()) ? label : nullptr;
        }
        if (auto *grid = qobject_cast<QGridLayout *>(layout)) {
            int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
            grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
            if (QLabel *left = column > 0 ? labelWidget(grid->itemAtPosition(row, column - 1)) : nullptr)
                return left;
            return row > 0 ? labelWidget(grid->itemAtPosition(row - 1, column)) : nullptr;
        }
        return index > 0 ? labelWidget(layout->itemAt(index - 1)) : nullptr;
    }
    for (int item = 0; item < layout->count(); ++item) {
        if (QLabel *label = labelBefore(layout->itemAt(item)->layout(), widget))
            return label;
    }
    return nullptr;
}

/** The title of the group box or tab page `widget` sits in, nearest first; else its window's title. */
QString placeTitle(const QWidget *widget)
{
    for (const QWidget *child = widget, *parent = widget->parentWidget(); parent;
         child = parent, parent = parent->parentWidget()) {
        if (auto *group = qobject_cast<const QGroupBox *>(parent); group && !group->title().isEmpty())
            return group->title();
        if (qobject_cast<const QStackedWidget *>(parent)) {
            if (auto *tabs = qobject_cast<const QTabWidget *>(parent->parentWidget())) {
                const int page = tabs->indexOf(const_cast<QWidget *>(child));
                if (page >= 0 && !tabs->tabText(page).isEmpty())
                    return tabs->tabText(page);
            }
        }
    }
    // A dialog's body scrolls as one: it is the dialog's content.
    return widget->window()->windowTitle();
}

/** `text` without the ellipsis of a prompt or the full stop of a sentence: a name is read without them. */
QString withoutEnding(QString text)
{
    for (const QString &ending : {QStringLiteral("..."), QString(QChar(0x2026)), QStringLiteral(".")}) {
        if (text.endsWith(ending))
            return text.chopped(ending.size()).trimmed();
    }
    return text;
}

QString madeName(const QWidget *widget)
{
    // "Search ingredient..." is a prompt to type; the field it names is "Search ingredient".
    if (auto *edit = qobject_cast<const QLineEdit *>(widget); edit && !edit->placeholderText().isEmpty())
        return withoutEnding(plain(edit->placeholderText()));
    if (!widget->toolTip().isEmpty())
        return withoutEnding(plain(widget->toolTip()).section(QLatin1String(". "), 0, 0));
    if (qobject_cast<const QAbstractScrollArea *>(widget))
        return plain(placeTitle(widget));
    return {};
}

// Qt's name for the action behind a line edit's clear button (qlineedit.cpp), the one way to tell it
// from an icon the code added.
constexpr char kClearActionName[] = "_q_qlineeditclearaction";

/**
 * Names the clear button `edit` shows after the field: Qt gives it no text, so a
 * screen reader, which lists it though no Tab reaches it, said only "button".
 */
void nameClearButton(QLineEdit *edit)
{
    for (QToolButton *button : edit->findChildren<QToolButton *>(Qt::FindDirectChildrenOnly)) {
        const QAction *action = button->defaultAction();
        if (!action || action->objectName() != QLatin1String(kClearActionName))
            continue;
        if (!button->accessibleName().isEmpty() && !button->property(kMadeNameProperty).toBool())
            return;
        // The field's name as a reader hears it, from its own name or its label.
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(edit);
        QString field = accessible ? plain(accessible->text(QAccessible::Name)) : QString();
        while (field.endsWith(QLatin1Char(':')))
            field.chop(1);
        button->setAccessibleName(field.isEmpty() ? ControlNameRule::tr("Clear")
                                                  : ControlNameRule::tr("Clear %1").arg(field.trimmed()));
        button->setProperty(kMadeNameProperty, true);
    }
}

} // namespace

ControlNameRule::ControlNameRule(QObject *parent)
    : QObject(parent)
{
}

void ControlNameRule::nameControl(QWidget *widget)
{
    if (!widget || !takesTabFocus(widget))
        return;
    const bool made = widget->property(kMadeNameProperty).toBool();
    if ((!widget->accessibleName().isEmpty() && !made) || hasBuddyLabel(widget))
        return;
    // A button with words on it is read by them ("Lock", "History"); named after its tooltip it was
    // read as a sentence about what it does, and its own words were never heard.
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !plain(button->text()).isEmpty()) {
        if (made) {
            widget->setAccessibleName(QString());
            widget->setProperty(kMadeNameProperty, QVariant());
        }
        return;
    }
    // A table or list reads only its own name, never a buddy's: it is named after the label's text.
    const bool view = qobject_cast<QAbstractItemView *>(widget);
    if (QWidget *parent = widget->parentWidget(); parent && view) {
        if (QLabel *label = labelBefore(parent->layout(), widget)) {
            widget->setAccessibleName(plain(label->text()));
            widget->setProperty(kMadeNameProperty, true);
            return;
        }
    } else if (parent) {
        if (QLabel *label = labelBefore(parent->layout(), widget); label && !label->buddy()) {
            label->setBuddy(widget);
            if (made)
                widget->setAccessibleName(QString());
            widget->setProperty(kMadeNameProperty, QVariant());
            return;
        }
    }
    const QString name = madeName(widget);
    if (name.isEmpty())
        return;
    widget->setAccessibleName(name);
    widget->setProperty(kMadeNameProperty, true);
}

bool ControlNameRule::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::ToolTipChange:
    case QEvent::LanguageChange:
        if (watched->isWidgetType()) {
            auto *widget = static_cast<QWidget *>(watched);
            // After the field is named, and again in a new language; and when the button shows, as the field
            // gets text, if the field showed first in a hidden row.
            auto *edit = qobject_cast<QLineEdit *>(widget);
            if (!edit && qobject_cast<QToolButton *>(widget))
                edit = qobject_cast<QLineEdit *>(widget->parentWidget());
            if (edit && event->type() != QEvent::ToolTipChange)
                QTimer::singleShot(0, edit, [edit] { nameClearButton(edit); });
            if (event->type() == QEvent::Show)
                nameControl(widget);
            else if (widget->property(kMadeNameProperty).toBool())
                // After the texts it is made from: they change in the same turn, after this event.
                QTimer::singleShot(0, widget, [widget] { nameControl(widget); });
        }
        break;
    default:
        break;
    }
    return false;
}
