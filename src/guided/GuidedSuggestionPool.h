#pragma once

#include "guided/GuidedCandidateEngine.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

/*
 * The scored pool of catalog ingredients behind the builder's suggestion
 * list: keyword matches, the reference recipe's own lines (forced to the top),
 * key ingredients of the checked base categories, structural cereals and, for
 * a marine boilie without a reference recipe, the best holder of each base-mix
 * slot, the style's foundation cereals and its blueprint lists, and the
 * candidate engine's picks when its result for this state is at hand. A
 * boilie's pool holds no buoyancy material unless it is a shelf item.
 */

struct GuidedPoolEntry
{
    int catalogIndex = -1;
    QString name;
    int score = 0;
};

struct GuidedPoolRequest
{
    GuidedCatalog catalog;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    QString styleId;
    QString usagePurpose;
    QString primary;
    QString secondary;
    QString budget;
    QStringList baseCategories;
    QStringList functionalLayers;
    /** The resolved reference recipe; a valid one puts the run in reference mode. */
    GuidedReferencePlan plan;
    /** Guided Mode (the foundation and blueprint passes run only there). */
    bool guided = true;
    /** The candidate engine's result for this state, or null while it is not computed. */
    std::shared_ptr<const GuidedCandidateResult> candidates;
};

struct GuidedSuggestionPoolResult
{
    /** In insertion order; an ingredient occurs once, with its highest score. */
    QList<GuidedPoolEntry> entries;
    /** Catalog index to the reason keys the candidate engine gave it. */
    QHash<int, QStringList> candidateReasons;
    /** Catalog index to the translated title of the first engine shelf listing it. */
    QHash<int, QString> candidateShelf;
    /** Translated shelf title to the translated reasons of that shelf. */
    QHash<QString, QStringList> shelfReasons;
};

/** Scores of the forced bands. */
inline constexpr int GuidedReferenceLineScore = 20000;
inline constexpr int GuidedCandidateScoreBonus = 500;
inline constexpr int GuidedFoundationScoreBase = 1200;

/** The pool with the engine's reasons and shelves of its entries. */
GuidedSuggestionPoolResult guidedSuggestionPool(const GuidedPoolRequest &request);

/**
 * Reference recipe shown as it is: a valid plan, every strategy input neutral
 * and no base category or functional layer checked.
 */
bool guidedIsNeutralReferencePreview(const GuidedPoolRequest &request);
