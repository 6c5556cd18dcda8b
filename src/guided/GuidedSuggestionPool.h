#pragma once

#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"

#include <QList>
#include <QString>
#include <QStringList>

/*
 * The scored pool of catalog ingredients behind the builder's suggestion
 * list: keyword matches, the reference recipe's own lines (forced to the top),
 * key ingredients of the checked base categories, structural cereals and, for
 * a marine boilie without a reference recipe, the best holder of each base-mix
 * slot. A boilie's pool holds no buoyancy material unless it is a shelf item.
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
};

/** Scores of the forced bands. */
inline constexpr int GuidedReferenceLineScore = 20000;

/** The pool in insertion order (an ingredient occurs once, with its highest score). */
QList<GuidedPoolEntry> guidedSuggestionPool(const GuidedPoolRequest &request);

/**
 * Reference recipe shown as it is: a valid plan, every strategy input neutral
 * and no base category or functional layer checked.
 */
bool guidedIsNeutralReferencePreview(const GuidedPoolRequest &request);
