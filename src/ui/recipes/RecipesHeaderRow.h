#pragma once

#include <QPointer>
#include <QWidget>

class InfoPanel;
class QAction;
class QButtonGroup;
class QLabel;
class QPushButton;
class QToolButton;
enum class RecipeWorkspace : int;

/**
 * The Recipes tab's top row: the My Recipes / Recipe Lab switch, the panel
 * toggles, the layout menu, the Lab notice and the info button. It shows the
 * workspace it is told and says which one the user asked for; the tab acts.
 */
class RecipesHeaderRow : public QWidget
{
    Q_OBJECT

public:
    /** Built without a parent: the tab's layout adopts it, as it did the row's plain box. */
    explicit RecipesHeaderRow(QWidget *parent = nullptr);

    /** Checks the workspace's switch button without announcing it; the Lab also shows its notice. */
    void showWorkspace(RecipeWorkspace workspace);
    /** The texts in the interface language, then the button widths that fit them. */
    void retranslate();

    /** The panel toggles, which the workspace controller drives. */
    QPushButton *navigationToggle() const { return m_navigationToggle; }
    QPushButton *analysisToggle() const { return m_analysisToggle; }
    /** The info button: the help panel opens beside it, the theme tints it. */
    QToolButton *infoButton() const { return m_infoButton; }
    /** Opens "About Recipes" over `owner` beside the info button, closing one still open. */
    void showHelp(QWidget *owner);

signals:
    /** A switch button was clicked (also the one already checked). */
    void workspaceRequested(RecipeWorkspace workspace);
    /** "Reset Layout" was chosen in the layout menu. */
    void resetLayoutRequested();
    /** The info button was clicked. */
    void helpRequested();

private:
    /** Minimum width = text advance + 24 for the switch and panel toggles; the layout button may shrink to 0. */
    void fitButtonWidths();

    QButtonGroup *m_modeGroup = nullptr;
    QPushButton *m_myRecipesButton = nullptr;
    QPushButton *m_labButton = nullptr;
    QPushButton *m_navigationToggle = nullptr;
    QPushButton *m_analysisToggle = nullptr;
    QToolButton *m_layoutMenuButton = nullptr;
    QAction *m_resetLayoutAction = nullptr;
    QLabel *m_labNotice = nullptr;
    QToolButton *m_infoButton = nullptr;
    /** The help panel that is open, if any (it deletes itself on closing). */
    QPointer<InfoPanel> m_helpPanel;
};
