#include "AccessibleNames.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QMap>
#include <QRegularExpression>
#include <QTabBar>
#include <QWidget>

namespace AccessibleNames {

namespace {

// A screen reader lists every control on the screen, reached by Tab or not: the clear button a
// search field shows takes no focus, and a disabled button is read as "dimmed". A control is one
// a user acts on or reads as a value; labels, frames and scroll bars are not.
bool listedByAReader(QWidget *widget)
{
    if (!widget->isVisible())
        return false;
    if ((widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
        return true;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    if (!accessible)
        return false;
    switch (accessible->role()) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::ButtonMenu:
    case QAccessible::ButtonDropDown:
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree:
        return true;
    case QAccessible::EditableText:
        return !accessible->state().readOnly;
    default:
        return false;
    }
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
    if (!accessible)
        return {};
    const QString name = accessible->text(QAccessible::Name).trimmed();
    // A control that reads only what it shows ("Tench Spring (boilie)", "All", "1") says nothing
    // of what it is; Qt's own combo box interface on Linux reads its current item as its name.
    // Only a box that chooses a value is checked: a view reads its name for every text it is asked
    // for, and a field labelled "Operator" may well hold "Operator".
    const QAccessible::Role role = accessible->role();
    const bool choosesValue = role == QAccessible::ComboBox || role == QAccessible::SpinBox;
    if (choosesValue && !name.isEmpty() && name == accessible->text(QAccessible::Value).trimmed())
        return {};
    // A program key ("rolling_hydration") is no name a user knows.
    static const QRegularExpression key(QStringLiteral("^[a-z0-9]+(_[a-z0-9]+)+$"));
    if (key.match(name).hasMatch())
        return {};
    return name;
}

// A reader says "Notes" and "notes:" alike: two names that differ only so are one to a listener.
QString heardAs(const QString &name)
{
    QString heard = name.trimmed().toCaseFolded();
    while (heard.endsWith(QLatin1Char(':')))
        heard.chop(1);
    return heard.trimmed();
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
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && !combo->currentText().isEmpty())
        line += QStringLiteral(" showing \"%1\"").arg(combo->currentText());
    if (!widget->toolTip().isEmpty())
        line += QStringLiteral(" tooltip \"%1\"").arg(widget->toolTip().left(60));
    return line;
}

/** The controls of `root` a screen reader lists. */
QList<QWidget *> listedControls(QWidget *root)
{
    QList<QWidget *> listed;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        // Focus given to a widget with a proxy goes on to the proxy, which is checked itself.
        if (listedByAReader(widget) && !widget->focusProxy() && !insideAView(widget))
            listed << widget;
    }
    return listed;
}

} // namespace

QStringList unnamedControls(QWidget *root)
{
    QStringList unnamed;
    for (QWidget *widget : listedControls(root)) {
        if (accessibleName(widget).isEmpty())
            unnamed << describe(widget);
    }
    return unnamed;
}

QStringList readNames(QWidget *root)
{
    QStringList names;
    for (QWidget *widget : listedControls(root))
        names << accessibleName(widget);
    return names;
}

QStringList sentenceNames(QWidget *root)
{
    QStringList sentences;
    for (QWidget *widget : listedControls(root)) {
        const QString name = accessibleName(widget);
        const bool prompt = name.endsWith(QChar(0x2026)) || name.endsWith(QLatin1String("..."));
        // "Export…" is a button that opens a box; a field read as "Search ingredient..." is read by its prompt.
        const bool opensABox = prompt && qobject_cast<QAbstractButton *>(widget);
        // "Why this suggestion? Reduce Fish Oil." names the button and then which row it is for.
        const bool saysOfWhich = name.contains(QLatin1Char('?')) || name.contains(QLatin1String(": "));
        if ((prompt && !opensABox) || (!prompt && !saysOfWhich && name.endsWith(QLatin1Char('.'))))
            sentences << QStringLiteral("\"%1\" (%2)").arg(name, describe(widget));
    }
    return sentences;
}

QStringList repeatedNames(QWidget *root)
{
    QMap<QString, QStringList> holders;
    for (QWidget *widget : listedControls(root)) {
        // A tab bar reads its current page's title, which the page's table or scrolled body is named after.
        if (qobject_cast<QTabBar *>(widget))
            continue;
        if (const QString name = heardAs(accessibleName(widget)); !name.isEmpty())
            holders[name] << describe(widget);
    }
    QStringList repeated;
    for (auto it = holders.cbegin(); it != holders.cend(); ++it) {
        if (it.value().size() > 1)
            repeated << QStringLiteral("\"%1\" × %2 (%3)").arg(it.key()).arg(it.value().size()).arg(it.value().join(QStringLiteral("; ")));
    }
    return repeated;
}

} // namespace AccessibleNames
