#pragma once

#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"

#include <QDialog>

#include <optional>

class QLabel;
class QVBoxLayout;

/** The recipe the advice was made for and the catalog to read its character with (not owned, may be null). */
struct RecipeImprovementContext
{
    Recipe recipe;
    const IngredientCatalog *catalog = nullptr;
};

/**
 * The advisor's full advice, read-only, grouped by priority with amounts,
 * reasons, cautions, confidence and the character impact of each change.
 */
class RecipeImprovementDialog : public QDialog
{
    Q_OBJECT

public:
    RecipeImprovementDialog(const RecipeImprovementAdvice &advice, const RecipeImprovementContext &context,
                            QWidget *parent = nullptr);
    ~RecipeImprovementDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildUi();
    void retranslateUi();
    QLabel *addPriorityGroup(const QString &title, const QList<RecipeImprovementItem> &items);
    void addAdviceCard(const RecipeImprovementItem &item);

    RecipeImprovementAdvice m_advice;
    std::optional<RecipeImprovementContext> m_context;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_contentLayout = nullptr;
    QLabel *m_emptyLabel = nullptr;
    QLabel *m_highTitle = nullptr;
    QLabel *m_mediumTitle = nullptr;
    QLabel *m_lowTitle = nullptr;
    QLabel *m_footer = nullptr;
};

/** An amount rounded half away from zero to one decimal, written whole when it is whole. */
QString formatAdviceAmount(double amount);
