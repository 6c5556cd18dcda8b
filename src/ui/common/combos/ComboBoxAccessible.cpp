#include "ui/common/combos/ComboBoxAccessible.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>

namespace {

QAccessibleInterface *comboBoxAccessible(const QString &, QObject *object)
{
    // Asked for each class of the object's chain, most derived first: a box of any
    // subclass is taken at its own class name, before Qt's interface is looked for.
    if (auto *combo = qobject_cast<QComboBox *>(object))
        return new ComboBoxAccessible(combo);
    return nullptr;
}

} // namespace

ComboBoxAccessible::ComboBoxAccessible(QComboBox *combo)
    : QAccessibleWidget(combo, QAccessible::ComboBox)
{
}

QComboBox *ComboBoxAccessible::comboBox() const
{
    return static_cast<QComboBox *>(object());
}

QString ComboBoxAccessible::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return comboBox()->isEditable() && comboBox()->lineEdit() ? comboBox()->lineEdit()->text()
                                                                   : comboBox()->currentText();
    // Name: the accessible name, else the buddy label's text without its mnemonic. A box with
    // neither (one inside a dialog of Qt's) keeps what Qt's interface read, its item, rather
    // than be read as nothing.
    const QString name = QAccessibleWidget::text(t);
    if (t == QAccessible::Name && name.isEmpty())
        return text(QAccessible::Value);
    return name;
}

int ComboBoxAccessible::childCount() const
{
    return comboBox()->isEditable() && comboBox()->lineEdit() ? 2 : 1;
}

QAccessibleInterface *ComboBoxAccessible::child(int index) const
{
    if (index == 0)
        return QAccessible::queryAccessibleInterface(comboBox()->view());
    if (index == 1 && comboBox()->isEditable() && comboBox()->lineEdit())
        return QAccessible::queryAccessibleInterface(comboBox()->lineEdit());
    return nullptr;
}

int ComboBoxAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child)
        return -1;
    if (child->object() == comboBox()->view())
        return 0;
    if (comboBox()->isEditable() && child->object() == comboBox()->lineEdit())
        return 1;
    return -1;
}

QAccessibleInterface *ComboBoxAccessible::focusChild() const
{
    // An editable box keeps the caret in its line edit; a plain one holds the focus itself.
    if (comboBox()->isEditable() && comboBox()->lineEdit())
        return child(1);
    return nullptr;
}

QAccessible::State ComboBoxAccessible::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.expandable = true;
    s.expanded = comboBox()->view() && comboBox()->view()->isVisible();
    s.collapsed = !s.expanded;
    s.editable = comboBox()->isEditable();
    return s;
}

QStringList ComboBoxAccessible::actionNames() const
{
    return {QAccessibleActionInterface::showMenuAction(), QAccessibleActionInterface::pressAction()};
}

void ComboBoxAccessible::doAction(const QString &actionName)
{
    if (actionName != QAccessibleActionInterface::showMenuAction()
        && actionName != QAccessibleActionInterface::pressAction())
        return;
    if (comboBox()->view() && comboBox()->view()->isVisible())
        comboBox()->hidePopup();
    else
        comboBox()->showPopup();
}

QStringList ComboBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

void ComboBoxAccessible::install()
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(comboBoxAccessible);
}
