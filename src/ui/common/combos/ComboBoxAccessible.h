#pragma once

#include <QAccessibleWidget>

class QComboBox;

/**
 * What a screen reader reads of a combo box: its name is the control's (its
 * accessible name, else its buddy label's text) and its value is the item it
 * shows. Qt's own interface for a combo box on Linux gives the shown item as the
 * name as well, so two boxes beside each other ("Recipe A", "Recipe B") both read
 * the recipe they show and a set accessible name is never read. A box with no
 * name and no label is still read by its item. The popup list
 * and, for an editable box, its line edit are its children, as in Qt's interface.
 */
class ComboBoxAccessible : public QAccessibleWidget
{
public:
    explicit ComboBoxAccessible(QComboBox *combo);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *focusChild() const override;
    QAccessible::State state() const override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

    /**
     * Makes every combo box of the application use this interface. Idempotent; the
     * main window calls it before it builds any control.
     */
    static void install();

private:
    QComboBox *comboBox() const;
};
