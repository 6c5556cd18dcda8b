#pragma once

#include "guided/GuidedBuilderContext.h"
#include "guided/GuidedContextRules.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The guided candidate engine: scores every catalog ingredient for a guided
 * intent, orders them and fills the built-in shelves, dropping near-duplicate
 * shelves. One engine per process remembers its last result, keyed by the
 * context's fingerprint (which carries the availability signature). GUI
 * thread only.
 */

enum class GuidedCandidateStatus : qint32 { Eligible = 0, Discouraged = 1, Excluded = 2 };

struct GuidedCandidate
{
    QString ingredientId;
    int catalogIndex = -1;
    int score = 0;
    GuidedCandidateStatus status = GuidedCandidateStatus::Excluded;
    QString primaryCategory;
    QString secondaryCategory;
    QSet<QString> matchedTags;
    QStringList reasonKeys;
    int baseScore = 0;
    int contextScore = 0;
    int inventoryScore = 0;
    int favouriteScore = 0;
    int recencyScore = 0;
    int penaltyScore = 0;
    bool available = false;
    bool favourite = false;
    bool usedRecently = false;
};

struct GuidedCandidateShelf
{
    QString shelfId;
    QString title;
    QStringList descriptionKeys;
    /** Positions into `GuidedCandidateResult::candidates`, best first. */
    QList<int> candidatePositions;
};

struct GuidedCandidateResult
{
    QList<GuidedCandidate> candidates;
    QList<GuidedCandidateShelf> shelves;
    QByteArray contextFingerprint;
    bool fromCache = false;
};

/** The tags that earn tag points and that shelves match, in order. */
const QStringList &guidedCandidateTagVocabulary();
/** Appends `key` unless empty, already listed or the list holds five. */
void appendGuidedReasonKey(QStringList &keys, const QString &key);
/** How many entries of `ruleSet` `set` contains. */
int guidedCountSetMatches(const QSet<QString> &set, const QSet<QString> &ruleSet);
bool guidedSetsIntersect(const QSet<QString> &matchedTags, const QSet<QString> &shelfTags);
/** Higher score, then base score, then available, then id (code units). */
bool guidedCandidateLess(const GuidedCandidate &a, const GuidedCandidate &b);
/** Higher order weight of the shelf's definition, then id. */
bool guidedShelfLess(const GuidedCandidateShelf &a, const GuidedCandidateShelf &b,
                     const QList<GuidedShelfDefinition> &definitions);

/**
 * The shelves in order without near-duplicates: a shelf whose positions overlap
 * an already kept shelf's by 85 % or more (of their union, truncated) is dropped.
 */
QList<GuidedCandidateShelf> guidedDropNearDuplicateShelves(const QList<GuidedCandidateShelf> &ordered);

class GuidedCandidateEngine
{
    Q_DECLARE_TR_FUNCTIONS(GuidedCandidateEngine)

public:
    static GuidedCandidateEngine &instance();

    /** The remembered result when the context's fingerprint equals the last one, else a new computation. */
    GuidedCandidateResult buildCandidates(const GuidedBuilderContext &context, const IngredientCatalog &catalog,
                                          const QSet<QString> &inStockIds, const QDateTime &now);
    /** The computation without memory (empty fingerprint, not from cache). */
    static GuidedCandidateResult computeCandidates(const GuidedBuilderContext &context, const IngredientCatalog &catalog,
                                                   const QSet<QString> &inStockIds, const QDateTime &now);
    /** The score and reasons of one ingredient; `now` decides recent use. */
    static GuidedCandidate scoreIngredient(int catalogIndex, const Ingredient &ingredient,
                                           const GuidedBuilderContext &context, const QSet<QString> &inStockIds,
                                           const IngredientCatalog &catalog, const QDateTime &now);
    /** The first five distinct non-empty keys. */
    static QStringList topReasonKeys(const QStringList &keys);
    /** The translated text of a reason or shelf key; the key itself when it has none. */
    static QString reasonText(const QString &key);
    /** `text`, then "Recommended because:" and a bullet line per top reason. */
    static QString recommendedBecause(const QString &text, const QStringList &reasonKeys);
    /** A shelf title translated in the context "GuidedCandidateEngine". */
    static QString shelfTitleText(const QString &title);

private:
    static GuidedCandidate scoreWithRules(int catalogIndex, const Ingredient &ingredient,
                                          const GuidedBuilderContext &context, const QSet<QString> &inStockIds,
                                          const IngredientCatalog &catalog, const QDateTime &now,
                                          const QList<GuidedContextRule> &rules);

    QByteArray m_lastFingerprint;
    GuidedCandidateResult m_last;
    bool m_hasLast = false;
};
