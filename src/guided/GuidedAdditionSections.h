#pragma once

#include "guided/GuidedSelection.h"
#include "guided/GuidedSuggestionGroups.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The page-4 addition sections of a reference recipe: the ingredients the
 * usage purpose, the two strategies, the budget, the base categories, the
 * functional layers and the suggestion pool ask for, each ingredient in the
 * first section that finds it and never a reference line, each section with
 * its cap of rows checked by default. Economy substitutions, when offered,
 * take the place of the budget's (and a cereal-only base's) extras. Pure
 * apart from log lines; texts translated in the "GuidedText" context.
 */

struct GuidedAdditionRequest
{
    GuidedCatalog catalog;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    QString usagePurpose;
    QString primary;
    QString secondary;
    QString budget;
    QStringList baseCategories;
    QStringList functionalLayers;
    bool baseCategoriesTouched = false;
    bool functionalLayersTouched = false;
    /** Catalog indices of the reference recipe's lines (never offered as additions). */
    QSet<int> referenceIndices;
    /** The suggestion pool, in pool order (the "Other Optional Additions"). */
    QList<GuidedPoolEntry> pool;
    /** The selections ask for the reference recipe alone: nothing is checked by default. */
    bool neutralStrategy = false;
    /** Economy substitutions are offered above the sections. */
    bool substitutionsAvailable = false;
    /** Action of the strategy conflict, if any ("limit_secondary", "balance_secondary", "budget_guidance"). */
    QString conflictAction;
};

struct GuidedAdditionSection
{
    GuidedAdditionSource source = GuidedAdditionSource::Other;
    QStringList keywords;
    /** Catalog indices shown in this section, in ranking order. */
    QList<int> visible;
    /** One per visible index. */
    QList<bool> checked;
};

/** How many catalog passes the sections' keyword matching has made in this process (matches are kept per revision). */
quint64 guidedAdditionKeywordScans();

/** Rows checked at most per section: usage 4, primary 5, secondary 5, budget 4, base 6, layer 6, other 0. */
int guidedAdditionsSourceCap(GuidedAdditionSource source);
/** `cap` lowered to 1 for the secondary or budget section when the conflict's action says so. */
int guidedConflictAdjustedCap(GuidedAdditionSource source, int cap, const QString &conflictAction);
/** Page-2 labels without the shelf ones (humectant, preservative, salt, low-free-water). */
QStringList guidedNonShelfBaseCategories(const QStringList &labels);
/** Page-3 labels without "Shelf stability". */
QStringList guidedNonShelfLayers(const QStringList &labels);

/** Every section that was built (in building order, also those with nothing visible). */
QList<GuidedAdditionSection> guidedAdditionSections(const GuidedAdditionRequest &request);

/**
 * The sections' rows in display order: a header per section with a visible
 * index, then one checkable row per index carrying its source. Indices shown
 * go to `shown` when given.
 */
QList<GuidedSuggestionRow> guidedAdditionSectionRows(const GuidedAdditionRequest &request,
                                                     const QList<GuidedAdditionSection> &sections,
                                                     QSet<int> *shown = nullptr);
