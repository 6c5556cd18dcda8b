#pragma once

#include "presentation/diagnosis/RecipeScoreContext.h"

#include <QFrame>

class ContextHelpButton;
class QLabel;

/**
 * Shows on what basis the quality score was computed: a status chip and a dry
 * total chip, then up to four lines (completeness, renormalization, goal,
 * specialist emphasis). Hidden and empty until the first `setContext`; keeps a
 * copy of the context only to rebuild its texts on a language change.
 */
class RecipeScoreContextWidget : public QFrame
{
    Q_OBJECT

public:
    explicit RecipeScoreContextWidget(QWidget *parent = nullptr);

    /** Shows `context` and makes the widget visible. */
    void setContext(const RecipeScoreContext &context);
    /** Forgets the context, empties every text and hides the widget. */
    void clear();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void applyThemeStyle();

    RecipeScoreContext m_context;
    bool m_hasContext = false;
    QLabel *m_statusChip = nullptr;
    QLabel *m_dryChip = nullptr;
    QLabel *m_secondary = nullptr;
    QLabel *m_renorm = nullptr;
    QLabel *m_goal = nullptr;
    QLabel *m_specialist = nullptr;
    ContextHelpButton *m_help = nullptr;
};
