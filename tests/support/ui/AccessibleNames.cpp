#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QWidget>

namespace AccessibleNames {

namespace {

bool takesTabFocus(const QWidget *widget)
{
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isVisible() && widget->isEnabled();
}

bool insideAView(const QWidget *widget)
{
    for (const QWidget *parent = widget->parentWidget(); parent; parent = parent->parentWidget()) {
        if (qobject_cast<const QAbstractItemView *>(parent))
            return true;
    }
    return false;
}

QString accessibleName(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->text(QAccessible::Name).trimmed() : QString();
}

QString describe(QWidget *widget)
{
    QString where;
    for (const QWidget *parent = widget->parentWidget(); parent && where.isEmpty(); parent = parent->parentWidget())
        where = parent->objectName();
    QString line = QStringLiteral("%1 \"%2\" in \"%3\"")
                       .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName(), where);
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && !button->text().isEmpty())
        line += QStringLiteral(" text \"%1\"").arg(button->text());
    if (!widget->toolTip().isEmpty())
        line += QStringLiteral(" tooltip \"%1\"").arg(widget->toolTip().left(60));
    return line;
}

} // namespace

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // Focus given to a widget with a proxy goes on to the proxy, which is checked itself.
        if (!takesTabFocus(widget) || widget->focusProxy() || insideAView(widget))
            continue;
        if (accessibleName(widget).isEmpty())
            unnamed << describe(widget);
    }
    return unnamed;
}

} // namespace AccessibleNames
