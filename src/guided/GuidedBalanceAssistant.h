#pragma once

#include "core/DisplayLanguage.h"
#include "core/GuidedBalance.h"
#include "guided/GuidedBuilderContext.h"
#include "guided/GuidedCandidateEngine.h"

#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The balance assistant: an advice target per balance finding, up to five
 * fitting candidates per finding (cached by finding, context, selection and
 * ingredients already proposed), and the "Recipe Balance" panel as HTML.
 * GUI thread only (the cache takes no lock).
 */

/** What to look for (and avoid) for one finding. */
struct GuidedBalanceAdviceTarget
{
    qint32 adviceKind = 0;
    QStringList primaryCategories;
    QStringList secondaryCategories;
    QStringList tags;
    QStringList avoidSecondaryCategories;
    QStringList avoidTags;
    qint32 maxIngredients = 5;
    qint32 maxSecondaryCategories = 3;
    bool replaceRatherThanAdd = false;
    /** Untranslated ("GuidedBalanceAssistant"). */
    QString replaceFromLabel;
    QString replaceToLabel;
};

struct GuidedBalanceSuggestedIngredient
{
    QString ingredientId;
    qint32 catalogIndex = -1;
    QString name;
    /** Translated reason texts, at most five. */
    QStringList reasons;
    bool available = false;
    bool favourite = false;
};

struct GuidedBalanceSuggestion
{
    QString findingId;
    qint32 adviceKind = 0;
    QStringList recommendedCategories;
    QList<GuidedBalanceSuggestedIngredient> ingredients;
    bool fromCache = false;
    bool replaceRatherThanAdd = false;
    QString replaceFromLabel;
    QString replaceToLabel;
};

using GuidedBalanceSuggestionCache = QHash<QString, GuidedBalanceSuggestion>;

/** The advice target of a finding (empty for findings without advice). */
GuidedBalanceAdviceTarget guidedBalanceAdviceTarget(const GuidedBalanceFinding &finding, const GuidedBalanceResult &result,
                                                    const GuidedBuilderContext &context);

class GuidedBalanceAssistant
{
    Q_DECLARE_TR_FUNCTIONS(GuidedBalanceAssistant)

public:
    /** The suggestions for `finding` (ingredients named in `language`), from `cache` or computed and stored there. */
    static GuidedBalanceSuggestion buildSuggestions(GuidedBalanceSuggestionCache &cache,
                                                    const GuidedBalanceFinding &finding,
                                                    const GuidedBalanceResult &result,
                                                    const GuidedBuilderContext &context,
                                                    const QList<qint32> &selection, const IngredientCatalog &catalog,
                                                    const DisplayLanguage &language, const QSet<QString> &inStockIds,
                                                    const QSet<QString> &alreadySuggested, const QDateTime &now);
    /** The "Recipe Balance" panel: at most ten findings, expanded ones with their suggestions. */
    static QString renderHtml(const GuidedBalanceResult &result,
                              const QHash<QString, GuidedBalanceSuggestion> &expanded);
    /** The process-wide cache. */
    static GuidedBalanceSuggestionCache &suggestionCache();
    static void clearSuggestionCache();
    static GuidedBalanceSuggestion suggestionFor(const QHash<QString, GuidedBalanceSuggestion> &hash,
                                                 const QString &key);
    static bool candidateMatches(const GuidedCandidate &candidate, const GuidedBalanceAdviceTarget &target);
    static QString categoryGroupLabel(const QString &secondaryCategory);
    /** 40 lower-case hex digits of SHA-1 over finding id, context fingerprint, selection and sorted suggested ids. */
    static QString cacheKey(const QString &findingId, const GuidedBuilderContext &context,
                            const QList<qint32> &selection, const QSet<QString> &alreadySuggested);
    /** SHA-1 (20 bytes) of the sorted selection. */
    static QByteArray selectionFingerprint(const QList<qint32> &selection);
};
