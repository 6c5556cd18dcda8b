#pragma once

#include "advisor/SuggestedImprovementsPresentation.h"
#include "presentation/diagnosis/CriticalPointsPresentation.h"

#include <QWidget>

#include <optional>

class QBoxLayout;
class QFrame;
class QLabel;
class QToolButton;
class QVBoxLayout;

/**
 * The critical points of the recipe being edited, one card per point with an
 * explanation behind its "?" button; an all-clear or a "No recipe selected"
 * card otherwise. Renders a presentation and analyses nothing itself.
 */
class RecipeCriticalPointsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeCriticalPointsPanel(QWidget *parent = nullptr);

    /** Shows `presentation`; cards of the same kinds as the shown ones are rewritten in place. */
    void rebuildList(const RecipeCriticalPointsPresentation &presentation);
    /** The list was last built from `presentation` in the current theme, so building it again changes nothing. */
    bool shows(const RecipeCriticalPointsPresentation &presentation) const;

signals:
    void whyRequested(const QString &criticalPointId);

private:
    /** The widgets of one point card whose texts and colours follow the point shown. */
    struct PointCard
    {
        QLabel *heading = nullptr;
        QFrame *card = nullptr;
        QFrame *badge = nullptr;
        QLabel *badgeIcon = nullptr;
        QLabel *title = nullptr;
        QToolButton *why = nullptr;
        QLabel *consequence = nullptr;
        QMetaObject::Connection whyConnection;
    };

    /** Which widgets each point needs: its group heading, "?" button and consequence line. */
    static QList<int> cardKinds(const RecipeCriticalPointsPresentation &presentation);
    PointCard createPointCard(int kind);
    void fillPointCard(PointCard &card, const RecipeCriticalPointPresentation &item);
    QWidget *createEmptyCard(const QString &title, const QString &text, bool allClear);

    QList<PointCard> m_cards;
    /** The kinds `m_cards` were built for, in the theme `m_shownTheme`; empty while an empty card shows. */
    QList<int> m_cardKinds;
    std::optional<RecipeCriticalPointsPresentation> m_shown;
    /** The theme the cards took their colours from. */
    int m_shownTheme = -1;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
};

/** Installs `presentation`, then fits the wrapped consequence lines once laid out. */
void applyCriticalPointsPresentation(RecipeCriticalPointsPanel *panel,
                                     const RecipeCriticalPointsPresentation &presentation);
/** The neutral "No recipe selected" card. */
void showCriticalPointsNoRecipe(RecipeCriticalPointsPanel *panel);
/** The explanation of one point, paragraphs separated by a blank line. */
QString buildCriticalPointEvidenceBody(const RecipeCriticalPointPresentation &item);

/**
 * At most three suggested improvements with "?" and "Preview" requests; the
 * panel applies nothing, it only reports the row the user asked about.
 */
class RecipeSuggestedImprovementsPanel : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeSuggestedImprovementsPanel(QWidget *parent = nullptr);

    /** Shows `presentation`; rows of the same kinds as the shown ones are rewritten in place. */
    void rebuildList(const RecipeSuggestedImprovementsPresentation &presentation);

signals:
    void whyRequested(const RecipeSuggestedImprovementPresentation &item);
    void previewRequested(const RecipeSuggestedImprovementPresentation &item);

private:
    /** The widgets of one suggestion row whose texts and actions follow the suggestion shown. */
    struct ItemRow
    {
        QWidget *row = nullptr;
        QLabel *title = nullptr;
        QToolButton *why = nullptr;
        QToolButton *preview = nullptr;
        QLabel *secondary = nullptr;
        QLabel *reason = nullptr;
        QMetaObject::Connection whyConnection;
        QMetaObject::Connection previewConnection;
    };

    /** Which widgets each row needs: "?", "Preview", the secondary and the reason line. */
    static QList<int> rowKinds(const RecipeSuggestedImprovementsPresentation &presentation);
    /** A row with every part a suggestion may need; `shapeItemRow` shows those of one kind. */
    ItemRow createItemRow();
    static void shapeItemRow(ItemRow &row, int kind);
    void fillItemRow(ItemRow &row, const RecipeSuggestedImprovementPresentation &item);
    void createEmptyRow();

    /** Every row made in the theme `m_rowsTheme`; those after the shown suggestions are hidden. */
    QList<ItemRow> m_rows;
    int m_rowsTheme = -1;
    /** The "nothing to suggest" row, made when first needed. */
    QWidget *m_emptyRow = nullptr;
    QLabel *m_emptyLabel = nullptr;

    QLabel *m_titleLabel = nullptr;
    QWidget *m_list = nullptr;
    QVBoxLayout *m_listLayout = nullptr;
};

void applySuggestedImprovementsPresentation(RecipeSuggestedImprovementsPanel *panel,
                                            const RecipeSuggestedImprovementsPresentation &presentation);
void showSuggestedImprovementsNoRecipe(RecipeSuggestedImprovementsPanel *panel);

/**
 * Holds both findings panels: stacked when narrow, side by side (45/55) from
 * 560 px, back to stacked below 520 px, so dragging a splitter does not flicker.
 */
class RecipeAnalysisFindingsHost : public QWidget
{
    Q_OBJECT

public:
    explicit RecipeAnalysisFindingsHost(QWidget *parent = nullptr);
    ~RecipeAnalysisFindingsHost() override;

    void updateLayoutForWidth(int width);
    bool isSideBySide() const { return m_sideBySide; }
    RecipeCriticalPointsPanel *criticalPointsPanel() const { return m_critical; }
    RecipeSuggestedImprovementsPanel *suggestedImprovementsPanel() const { return m_suggestions; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void arrange(bool sideBySide);

    RecipeCriticalPointsPanel *m_critical = nullptr;
    RecipeSuggestedImprovementsPanel *m_suggestions = nullptr;
    QBoxLayout *m_layout = nullptr;
    bool m_sideBySide = false;
    bool m_layoutDecided = false;
};
