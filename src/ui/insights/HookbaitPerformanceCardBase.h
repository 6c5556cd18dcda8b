#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "ui/insights/HookbaitCardBase.h"


class QLabel;
class QVBoxLayout;

/**
 * The layout and rendering shared by the mechanical and the biological
 * performance cards. Each card supplies its fixed texts and key table in its
 * own translation context; the card computes nothing, every number and key
 * comes from the view.
 */
class HookbaitPerformanceCardBase : public HookbaitCardBase
{
public:
    ~HookbaitPerformanceCardBase() override;

    /** Copies the view, shows the card exactly when the view is available and rebuilds rows and texts. */
    void setView(const HookbaitPerformanceView &view);
    /** Forgets the view, empties every list and hides the card. */
    void clear();

    /** The stored view. */
    const HookbaitPerformanceView &view() const { return m_view; }

protected:
    /** The fixed texts each card translates in its own context. */
    enum class Text {
        DefaultTitle,
        ScopeNote,
        Score,
        Availability,
        Confidence,
        PreAdjustment,
        FinalScore,
        Strengths,
        LimitingFactors,
        GroupLine,
        LocalCap,
        AdjustmentLine,
        AccessibleDescription,
        AccessibleEmpty,
        EvidenceNoteUnavailable,
    };

    /** `biological` switches the strengths and limiting factors to de-duplicated bullets. */
    HookbaitPerformanceCardBase(bool biological, QWidget *parent);

    /** Builds the widgets and clears; called by the card's constructor once its tables are reachable. */
    void initialise();

    virtual QString text(Text which) const = 0;
    /** A listed key's text; an unlisted token "Evidence note unavailable"; a sentence unchanged. */
    virtual QString keyText(const QString &key) const = 0;

private:
    void rebuildDetailRows() override;
    void refreshTexts() override;
    void addDeduplicatedBullets(QVBoxLayout *layout, QWidget *parent, const QStringList &keys, bool gatherUnknown);

    bool m_biological = false;
    bool m_hasPresentation = false;
    HookbaitPerformanceView m_view;

    QLabel *m_title = nullptr;
    QLabel *m_score = nullptr;
    QLabel *m_availability = nullptr;
    QLabel *m_confidence = nullptr;
    QLabel *m_context = nullptr;
    QLabel *m_scope = nullptr;
    QWidget *m_groups = nullptr;
    QLabel *m_preAdjustment = nullptr;
    QWidget *m_adjustments = nullptr;
    QLabel *m_finalScore = nullptr;
    QLabel *m_strengthsHeader = nullptr;
    QWidget *m_strengths = nullptr;
    QLabel *m_limitingHeader = nullptr;
    QWidget *m_limiting = nullptr;
    QWidget *m_disclaimers = nullptr;
};

/** Looks a key up in a card's table; an unlisted token becomes `unavailableText`, a sentence stays. */
template<std::size_t Rows>
QString hookbaitPerformanceKeyText(const char *context, const char *const (&table)[Rows][2], const QString &key,
                                   const QString &unavailableText)
{
    if (const std::optional<QString> listed = hookbaitCardKeyText(context, table, key))
        return *listed;
    // A token never reaches the user; a readable sentence does.
    if (key.contains(QLatin1Char('_')) && !key.contains(QLatin1Char(' ')))
        return unavailableText;
    return key;
}
