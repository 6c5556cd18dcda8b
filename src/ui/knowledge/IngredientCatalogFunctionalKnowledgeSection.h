#pragma once

#include "core/DisplayLanguage.h"

#include <QString>
#include <QWidget>

class QButtonGroup;
class QLabel;
class QPushButton;
class QVBoxLayout;
struct Ingredient;

/** Which presentation of an ingredient's knowledge is shown; the values are the mode buttons' ids. */
enum class FunctionalKnowledgeMode : int {
    Practical = 0,
    Technical = 1,
};

/**
 * The "Functional Knowledge" section of the catalog's ingredient info panel:
 * the plain (Practical) or the technical (Technical) presentation of the
 * selected ingredient. The mode bar appears only when both kinds exist; the
 * mode the user last picked is kept for the next ingredient that has both.
 * Hidden while the ingredient has no knowledge. GUI thread only.
 */
class IngredientCatalogFunctionalKnowledgeSection : public QWidget
{
    Q_OBJECT

public:
    explicit IngredientCatalogFunctionalKnowledgeSection(QWidget *parent = nullptr);

    /** The language the knowledge and the names in it are shown in from the next `setIngredient` on. */
    void setDisplayLanguage(const DisplayLanguage &language) { m_language = language; }
    /** Shows the knowledge of the ingredient's id as stored. */
    void setIngredient(const Ingredient &ingredient);
    /** Shows the knowledge of `id`; an empty id or unavailable knowledge hides the section. */
    void setIngredientId(const QString &id);
    /** Empties the section and hides it; the chosen mode stays. */
    void clear();
    /** The body holds at least one block; the host shows its knowledge tab only then. */
    bool hasContent() const;

protected:
    void changeEvent(QEvent *event) override;

private:
    void renderCurrentMode();
    void clearBody();
    void handleModeClicked(int id);
    void retranslateUi();

    QLabel *m_title = nullptr;
    QLabel *m_caption = nullptr;
    QWidget *m_modeBar = nullptr;
    QPushButton *m_practicalButton = nullptr;
    QPushButton *m_technicalButton = nullptr;
    QButtonGroup *m_modeGroup = nullptr;
    QVBoxLayout *m_bodyLayout = nullptr;
    QString m_ingredientId;
    DisplayLanguage m_language;
    bool m_hasContent = false;
    bool m_hasPlain = false;
    bool m_hasTechnical = false;
    FunctionalKnowledgeMode m_preferredMode = FunctionalKnowledgeMode::Practical;
    FunctionalKnowledgeMode m_currentMode = FunctionalKnowledgeMode::Practical;
};
