#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QMap>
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

/** The controls of `root` a keyboard user reaches by Tab. */
QList<QWidget *> reachedControls(QWidget *root)
{
    QList<QWidget *> reached;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // Focus given to a widget with a proxy goes on to the proxy, which is checked itself.
        if (takesTabFocus(widget) && !widget->focusProxy() && !insideAView(widget))
            reached << widget;
    }
    return reached;
}

} // namespace

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    for (QWidget *widget : reachedControls(root)) {
        if (accessibleName(widget).isEmpty())
            unnamed << describe(widget);
    }
    return unnamed;
}

QStringList repeatedNames(QWidget *root)
{
    QMap<QString, int> counts;
    for (QWidget *widget : reachedControls(root)) {
        if (const QString name = accessibleName(widget); !name.isEmpty())
            ++counts[name];
    }
    QStringList repeated;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > 1)
            repeated << QStringLiteral("\"%1\" × %2").arg(it.key()).arg(it.value());
    }
    return repeated;
}

} // namespace AccessibleNames
