#pragma once

#include "support/WelcomeSettings.h"

#include <QDialog>

class QCheckBox;
class QScrollArea;

/**
 * The welcome dialog: the five main steps, a six-item getting-started
 * checklist (three follow the user's data, three the user ticks), quick
 * actions and the support links. It closes with the `WelcomeAction` the user
 * chose; the main window carries it out. Closing stores the start-up choice in
 * the store it was given, unless a non-zero `forceSwitch` ("QVN_SHOW_WELCOME")
 * forced it open.
 */
class WelcomeDialog : public QDialog
{
    Q_OBJECT
public:
    explicit WelcomeDialog(QWidget *parent, WelcomeStore store = WelcomeStore(), int forceSwitch = 0);
    ~WelcomeDialog() override;

    /** Recipes, inventory items and production records: the automatic checklist items follow them. */
    void setChecklistCounts(int recipes, int inventoryItems, int productionRecords);
    /** The action the dialog closed with; `None` until a button closed it. */
    WelcomeAction requestedAction() const { return m_action; }

    /** The stored "do not show at start-up" switch of `store`. */
    static bool isDoNotShowAgain(const WelcomeStore &store = WelcomeStore());
    /** Records a manual checklist item's state in `store`. */
    static void setChecklistAcknowledged(const WelcomeStore &store, const QString &key, bool checked);

    /** Stores the start-up choice, then closes as a dialog does. */
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct ChecklistItem
    {
        QCheckBox *box = nullptr;
        /** Empty for the automatic items. */
        QString key;
    };

    QWidget *buildChecklist(QWidget *parent);
    QWidget *buildButtonRow(QWidget *parent, const QList<std::pair<QString, WelcomeAction>> &buttons, bool compact,
                            bool firstIsPrimary);
    void refreshChecklist();
    void persistChoices();

    WelcomeStore m_store;
    int m_forceSwitch = 0;
    /** The acknowledged manual items as last written. */
    QStringList m_acknowledged;
    WelcomeAction m_action = WelcomeAction::None;
    QCheckBox *m_showAtStartup = nullptr;
    QScrollArea *m_scroll = nullptr;
    QList<ChecklistItem> m_checklist;
    int m_recipes = 0;
    int m_inventoryItems = 0;
    int m_productionRecords = 0;
};
