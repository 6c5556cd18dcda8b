#pragma once

#include "presentation/hookbait/HookbaitAnalysisPresentation.h"
#include "ui/insights/HookbaitCardBase.h"


class QLabel;
class QVBoxLayout;

/**
 * The layout and rendering shared by the mechanical and the biological
 * performance cards. The texts both cards show alike (score lines, headers,
 * availability and adjustment kinds) are worded here, in one context; each card
 * supplies its title, scope note and own key table in its own context; the card computes nothing, every number and key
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
    /** The fixed texts each card words for itself, in its own context; the rest are the same for both. */
    enum class Text {
        DefaultTitle,
        ScopeNote,
        AccessibleDescription,
        AccessibleEmpty,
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

/**
 * The text of a key both cards list (availability and adjustment kinds), translated
 * in the cards' shared context, or nothing when the key is not one of them.
 */
std::optional<QString> hookbaitPerformanceSharedKeyText(const QString &key);
/** "Evidence note unavailable", translated in the cards' shared context. */
QString hookbaitPerformanceUnavailableText();

/**
 * Looks a key up in a card's own table, then among the keys both cards share; an
 * unlisted token becomes "Evidence note unavailable", a sentence stays.
 */
template<std::size_t Rows>
QString hookbaitPerformanceKeyText(const char *context, const char *const (&table)[Rows][2], const QString &key)
{
    if (const std::optional<QString> listed = hookbaitCardKeyText(context, table, key))
        return *listed;
    if (const std::optional<QString> shared = hookbaitPerformanceSharedKeyText(key))
        return *shared;
    // A token never reaches the user; a readable sentence does.
    if (key.contains(QLatin1Char('_')) && !key.contains(QLatin1Char(' ')))
        return hookbaitPerformanceUnavailableText();
    return key;
}
