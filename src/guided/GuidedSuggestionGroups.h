#pragma once

#include "guided/GuidedSuggestionPool.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

/*
 * The last block of the builder's suggestion list: the pool sorted into the
 * titled groups (heading by `guidedDryFunctionalSuggestions`, engine-shelf
 * entries included, their shelf reasons joining the group's "Why these?"
 * row), each ranked, capped and headed, and in blueprint mode the rule that
 * decides which rows start checked. The dialog shows these rows as they are.
 */

/** What one list row is; the numbers are the dialog's row kinds. */
enum class GuidedRowKind : int {
    ReferenceBase = 1,
    ReferenceLiquid = 2,
    Suggested = 3,
    Header = 4,
    Info = 5,
    Budget = 6,
    Explanation = 7,
};

struct GuidedSuggestionRow
{
    GuidedRowKind kind = GuidedRowKind::Info;
    QString text;
    int catalogIndex = -1;
    bool checked = false;
    QString tooltip;
    /** Explanation rows and suggestions with reasons: the lines to show. */
    QStringList details;
    /** Rows of an addition section: its source (0 to 6); -1 elsewhere. */
    int source = -1;
};

struct GuidedGroupRequest
{
    GuidedCatalog catalog;
    /** 0 boilie, 1 wafter, 2 pop-up. */
    int type = 0;
    QString styleId;
    QString usagePurpose;
    QString primary;
    QString secondary;
    QStringList baseCategories;
    QStringList functionalLayers;
    /** A valid reference plan: its lines are listed above, and no group row starts checked. */
    bool referenceMode = false;
    /** Catalog indices of the reference lines (left out of every group in reference mode). */
    QSet<int> referenceIndices;
    /** Indices already shown in an earlier section of the list. */
    QSet<int> alreadyShown;
};

/** The display order of the groups and their caps ("Other Suggestions" last). */
struct GuidedGroupSpec
{
    QString title;
    int cap = 8;
};
QList<GuidedGroupSpec> guidedSuggestionGroupSpecs();

/** The "Hookbait / Buoyancy Suggestions" group is shown (never for a feeding boilie). */
bool guidedShowsHookbaitGroup(int type, const QString &usagePurpose, const QString &primary,
                              const QStringList &functionalLayers);

/** Header, optional "Why these?" row and the capped rows of every non-empty group. */
QList<GuidedSuggestionRow> guidedSuggestionGroupRows(const GuidedGroupRequest &request,
                                                     const GuidedSuggestionPoolResult &pool);

/** Distinct non-empty texts in first-seen order, at most `limit`. */
QStringList guidedUniqueTexts(const QStringList &texts, int limit);

/**
 * The text of an explanation row: collapsed, the row's own text; expanded, its
 * last "▸" turned to "▾" and at most five detail lines under it.
 */
QString guidedExplanationRowText(const QString &collapsedText, const QStringList &details, bool expanded);
