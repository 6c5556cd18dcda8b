#pragma once

#include "core/HookbaitSetupSnapshot.h"
#include "ui/recipes/hookbait/HookbaitCardParts.h"

#include <QWidget>

class QFrame;
class QLabel;

/**
 * The recipe editor's small card that says what kind of hook bait the recipe
 * is, how strongly its lift or buoyancy is predicted, how well ingredient
 * physics data backs that, and what the prediction leaves out. It shows one
 * `HookbaitSetupSnapshot`; for a boilie, and while nothing is set, it is hidden
 * and takes no space. It never edits a recipe.
 */
class HookbaitSetupWidget : public QWidget
{
    Q_OBJECT

public:
    explicit HookbaitSetupWidget(QWidget *parent = nullptr);

    /** Shows a copy of `snapshot` when it is a hook bait, else hides the card. */
    void setSnapshot(const HookbaitSetupSnapshot &snapshot);
    /** Back to the default (boilie) snapshot: hidden, no evidence, empty accessible texts. */
    void clear();

    bool hasSnapshot() const { return m_hasSnapshot; }
    const HookbaitSetupSnapshot &snapshot() const { return m_snapshot; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslateFixedTexts();
    void applySnapshotTexts();
    void applyThemeStyles();
    void updateAccessibility();

    HookbaitSetupSnapshot m_snapshot;
    bool m_hasSnapshot = false;
    int m_explicitPercent = 0;
    int m_estimatedPercent = 0;
    int m_missingPercent = 0;
    bool m_hasEvidence = false;

    HookbaitCardParts::Shell m_shell;
    QLabel *m_confidence = nullptr;
    QLabel *m_liftHeading = nullptr;
    QLabel *m_liftValue = nullptr;
    QLabel *m_evidenceHeading = nullptr;
    QFrame *m_evidenceBar = nullptr;
    QLabel *m_evidenceLegend = nullptr;
    QLabel *m_limitationsHeading = nullptr;
    QLabel *m_limitations = nullptr;
};
