#pragma once

#include <QSet>
#include <QToolButton>

class QAction;
class QMenu;

/**
 * A "Tags" button whose menu lists the registry's active tags by group, with an
 * any/all match mode and "Clear Tags". It only collects the choice and announces
 * it with `tagsChanged`; the owner applies it. A selected id the registry no
 * longer offers stays selected until cleared. Setting a state from code emits
 * nothing.
 */
class IngredientTagFilterButton : public QToolButton
{
    Q_OBJECT
public:
    explicit IngredientTagFilterButton(QWidget *parent = nullptr);

    /** The selected tag ids. */
    QSet<QString> selectedTags() const { return m_selectedTags; }
    /** `TagMatchMode`: 1 any selected tag suffices, 0 all are required. */
    int matchMode() const { return m_matchMode; }
    /** Replaces the selection and the menu's checks; emits nothing. */
    void setSelectedTags(const QSet<QString> &tags);
    /** Sets the match mode (0 or 1) and the two mode checks; emits nothing. */
    void setMatchMode(int mode);
    /** Rebuilds the menu and the button text in the current language. */
    void retranslate();
    /** The tag menu (rebuilt by `retranslate`). */
    QMenu *tagMenu() const { return m_menu; }

signals:
    /** The selection, or the mode while tags are selected, changed by the user. */
    void tagsChanged();

public slots:
    /** Clears the selection and emits `tagsChanged`, also when nothing was selected. */
    void clearAllTags();

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void openMenu();
    void onTagActionToggled(bool checked);
    void onMatchModeTriggered(QAction *action);

private:
    void rebuildMenu();
    void updateButtonText();

    QMenu *m_menu = nullptr;
    QAction *m_anyAction = nullptr;
    QAction *m_allAction = nullptr;
    QAction *m_clearAction = nullptr;
    QSet<QString> m_selectedTags;
    int m_matchMode = 1;
};
