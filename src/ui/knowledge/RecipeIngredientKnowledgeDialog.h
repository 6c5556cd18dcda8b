#pragma once

#include "analysis/functional/RecipeIngredientKnowledgeView.h"

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

/**
 * The plain knowledge of one recipe line's ingredient: its name, its amount in
 * the recipe and the six plain units as titled blocks. The panel that owns it
 * refills it; comparisons and technical texts are not shown here. Every text
 * is shown as plain text, since names come from recipe lines and user
 * ingredients. GUI thread only.
 */
class RecipeIngredientKnowledgeDialog : public QDialog
{
    Q_OBJECT

public:
    explicit RecipeIngredientKnowledgeDialog(QWidget *parent = nullptr);

    /** Shows the entry's name, amount line and plain units; `percentMode` writes the amount as percent of the dry mix. */
    void setEntry(const RecipeIngredientKnowledgeEntry &entry, bool percentMode);

    /**
     * "<name> — <amount>": percent of the dry mix in percent mode, else ml/kg for
     * a liquid, flavour or oil line and g/kg otherwise (the grams unchanged);
     * two decimals below 10, one from 10.
     */
    static QString amountContext(const RecipeIngredientKnowledgeEntry &entry, bool percentMode);

    /** The translated title of a plain unit key; another key is returned unchanged. */
    static QString unitTitle(const QString &key);

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuildBody(const RecipeIngredientKnowledgeEntry &entry);
    void retranslateUi();

    QLabel *m_title = nullptr;
    QLabel *m_context = nullptr;
    QWidget *m_bodyHost = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QPushButton *m_closeButton = nullptr;
};
