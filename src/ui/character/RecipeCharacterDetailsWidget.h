#pragma once

#include "analysis/character/RecipeCharacterDescription.h"

#include <QList>
#include <QWidget>

class ContextHelpButton;
class QFrame;
class QLabel;
class QPushButton;

/**
 * The insights view's recipe character: the summary lines, the lanes of the
 * base identity, sensory direction and functional context, the ingredients
 * behind each lane with their evidence, the coverage, the change since the
 * previous version and the evidence limitations. In compact form (the card
 * grid) it shows only the title, the summary and a button that asks the owner
 * for the full view. Shows a description its owner builds; computes nothing.
 */
class RecipeCharacterDetailsWidget : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeCharacterDetailsWidget(QWidget *parent = nullptr);
    ~RecipeCharacterDetailsWidget() override;

    /** Stores a copy of `description` and rebuilds; compact, expanded and show-all states stay. */
    void setDescription(const RecipeCharacterDescription &description);

    /** Switches between the compact and the full form; rebuilds only on a change. */
    void setCompact(bool compact);
    bool isCompact() const { return m_compact; }

    /**
     * Compact: takes the keyboard focus and emits `characterDetailsRequested`.
     * Full: moves the focus to the version change title.
     */
    void activate();

    /** Takes the keyboard focus. */
    void focusDetails();

    /** Refills every section from the description. */
    void rebuildRows();

    /** Refills the contribution body only (the evidence tree or the contribution rows). */
    void contributionRows();

    /**
     * One line per row: "<lane> (<role>) — <caption> <n>%", the role part only
     * with a role label; lines joined with "\n", empty for no rows.
     */
    static QString laneRowsText(const QList<CharacterLaneRow> &rows, const QString &caption);

signals:
    /** The user (or `activate` in compact form) asked for the full character view. */
    void characterDetailsRequested();

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateStaticTexts();

    RecipeCharacterDescription m_description;
    bool m_compact = false;
    bool m_expandAll = false;
    bool m_showAll = false;

    QFrame *m_frame = nullptr;
    QLabel *m_title = nullptr;
    ContextHelpButton *m_help = nullptr;
    QLabel *m_summary = nullptr;
    QPushButton *m_viewDetailsButton = nullptr;
    QLabel *m_baseTitle = nullptr;
    QLabel *m_baseBody = nullptr;
    QLabel *m_sensoryTitle = nullptr;
    QLabel *m_sensoryBody = nullptr;
    QLabel *m_functionalTitle = nullptr;
    QLabel *m_functionalBody = nullptr;
    QLabel *m_contributionTitle = nullptr;
    QLabel *m_contributionBody = nullptr;
    QPushButton *m_expandAllButton = nullptr;
    QPushButton *m_collapseAllButton = nullptr;
    QPushButton *m_showAllButton = nullptr;
    QLabel *m_coverageNotes = nullptr;
    QLabel *m_changeTitle = nullptr;
    QLabel *m_changeBody = nullptr;
    QLabel *m_evidenceTitle = nullptr;
    QLabel *m_evidenceBody = nullptr;
};
