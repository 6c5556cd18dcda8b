#pragma once

#include "analysis/character/RecipeCharacterDescription.h"
#include "ui/common/HelpTopic.h"

#include <QWidget>

class ContextHelpButton;
class QFrame;
class QLabel;
class QPushButton;

/**
 * The recipes tab's compact view of a recipe character: title with help, the
 * headline, the situation, the lane and level lines, the main limitation, the
 * change since the previous version and two link-like buttons. It shows a
 * description its owner builds and computes nothing itself; the owner hands
 * in a new description whenever the recipe, its analysis or the language
 * changes.
 */
class RecipeCharacterSummaryCard : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeCharacterSummaryCard(QWidget *parent = nullptr);
    ~RecipeCharacterSummaryCard() override;

    /** Stores a copy of `description` and shows it; an invalid one hides the card. */
    void setDescription(const RecipeCharacterDescription &description);

    /** The description shown (a copy of the last one handed in). */
    const RecipeCharacterDescription &description() const { return m_description; }

    /** Shows the stored description again. */
    void refresh();

signals:
    void viewCharacterDetailsRequested();
    void viewCharacterChangeRequested();
    /** The help dialog's related action, passed on unchanged. */
    void helpRelatedActionRequested(HelpRelatedAction action);

protected:
    void changeEvent(QEvent *event) override;

private:
    RecipeCharacterDescription m_description;
    QFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    ContextHelpButton *m_help = nullptr;
    QLabel *m_headline = nullptr;
    QLabel *m_explanation = nullptr;
    QLabel *m_supporting = nullptr;
    QLabel *m_accent = nullptr;
    QLabel *m_functional = nullptr;
    QLabel *m_clarity = nullptr;
    QLabel *m_complexity = nullptr;
    QLabel *m_confidence = nullptr;
    QLabel *m_limitation = nullptr;
    QLabel *m_versionChange = nullptr;
    QPushButton *m_changeButton = nullptr;
    QPushButton *m_detailsButton = nullptr;
};
