#pragma once

#include "analysis/functional/RecipeIngredientKnowledgeView.h"

#include <QPointer>
#include <QString>
#include <QWidget>

class QToolButton;
class RecipeIngredientKnowledgeDialog;

/**
 * The "Functional Knowledge" button of the recipes tab's editor: opens the
 * knowledge dialog of the selected line's ingredient. It stays visible; the
 * button is enabled only while the selection's ingredient has plain knowledge,
 * and its tool tip names the ingredient either way. The dialog is created on
 * first use, belongs to the panel's window and is reused. GUI thread only.
 */
class RecipeIngredientKnowledgePanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeIngredientKnowledgePanel(QWidget *parent = nullptr);

    /**
     * Selects the line's entry; an entry without id or without plain knowledge
     * is shown as unavailable under its name. An open dialog is not refilled.
     */
    void setIngredient(const RecipeIngredientKnowledgeEntry &entry, bool percentMode);
    /** No usable selection: disables the button, names `name` in the tool tip and closes the dialog. */
    void showUnavailable(const QString &name);
    /** No selection at all. */
    void clear();
    /** The selection has plain knowledge and an id. */
    bool canOpenDialog() const;
    /** Shows the dialog for the selection; does nothing while `canOpenDialog` is false. */
    void openDialog();
    /** Sets the texts again and refills a visible dialog. */
    void retranslateUi();

    /** The dialog once it was opened; null before. */
    RecipeIngredientKnowledgeDialog *dialog() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateToolTip();
    void showInHost();

    QToolButton *m_openButton = nullptr;
    QPointer<RecipeIngredientKnowledgeDialog> m_dialog;
    RecipeIngredientKnowledgeEntry m_entry;
    bool m_hasSelection = false;
    bool m_percentMode = false;
    QString m_unavailableName;
};
