#pragma once

#include "reference/ReferenceImportMatching.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

/** What one row of the review table shows. */
struct ReferenceImportReviewRow
{
    bool checkEnabled = false;
    bool checked = false;
    QString userIngredient;
    QString originalWebsite;
    QString detectedReference;
    QString resolvedCatalog;
    QString result;
    bool removed = false;
};

/**
 * The state behind the imported-reference review: a copy of the summary's
 * rows that named a reference, which of them are ticked, the user's manual
 * picks and removals. Safe rows (eligible, not already assigned, one unique
 * match) start ticked; ambiguous and unknown rows are never ticked in bulk.
 * A removed row stays visible as "Removed" but can no longer be ticked,
 * re-pointed or applied. Changes nothing outside itself.
 */
class ReferenceImportReview
{
    Q_DECLARE_TR_FUNCTIONS(ReferenceImportReview)

public:
    ReferenceImportReview() = default;
    explicit ReferenceImportReview(const ReferenceImportSummary &summary);

    int rowCount() const { return int(m_rowMatchIndex.size()); }
    ReferenceImportReviewRow row(int row) const;
    /** The counters line shown above the table (set once, not recomputed after edits). */
    QString summaryText() const { return m_summaryText; }

    /** Ticks or unticks a row; refused (false) for a row that cannot be ticked. */
    bool setTicked(int row, bool ticked);
    /** Ticks every safe row that is not removed; returns how many of them matched ignoring capitalization. */
    int selectSafeMatches();
    /**
     * Points `row` at `reference` (the user's pick): shows as an exact name
     * match, ticked when the row's ingredient may take it. False for a removed
     * row or a row out of range.
     */
    bool changeReference(int row, const Ingredient &reference);
    /** Unticks `row`, records its ingredient once and marks it "Removed". */
    void removeRow(int row);

    /** The ticked, appliable matches in row order. */
    QList<ReferenceImportMatch> acceptedMatches() const;
    /** Catalog indexes of the removed rows' ingredients, once each, in removal order. */
    QList<int> removedIngredientIndexes() const { return m_removedIngredientIndexes; }

    const ReferenceImportMatch &match(int row) const { return m_matches.at(m_rowMatchIndex.at(row)); }

    /** The result label of a status ("Exact alias", …). */
    static QString statusLabel(ReferenceImportStatus status);
    /** Why a row cannot take a reference, in words; an unknown reason word is shown as it is. */
    static QString eligibilityReasonLabel(const QString &reason);

private:
    bool canTick(int row) const;
    static bool isSafe(const ReferenceImportMatch &match);

    QList<ReferenceImportMatch> m_matches;
    QList<int> m_rowMatchIndex;
    QList<bool> m_rowTicked;
    QList<bool> m_rowRemoved;
    QList<int> m_removedIngredientIndexes;
    QString m_summaryText;
};
