#pragma once

#include "core/DisplayLanguage.h"
#include "core/Ingredient.h"
#include "core/IngredientReference.h"

#include <QDateTime>
#include <QList>
#include <QString>

/**
 * An imported inventory row's supplier-website cell may name a catalog
 * ingredient with the product-name prefix ("QVN AP Krill Meal") instead of a
 * web address. These functions classify such a cell, match the name against
 * the built-in catalog from exact to case-folded, check whether the row's
 * ingredient may take the reference, and write the accepted assignments.
 * Nothing is assigned without the user's review.
 */

/** One row's outcome; the codes are stored and shown. */
enum class ReferenceImportStatus : qint32 {
    Empty = 0,
    Website = 1,
    ExactCanonical = 2,
    ExactDisplayName = 3,
    ExactAlias = 4,
    CaseInsensitiveCanonical = 5,
    CaseInsensitiveDisplayName = 6,
    CaseInsensitiveAlias = 7,
    Ambiguous = 8,
    Unknown = 9,
    NotEligible = 10,
};

/** Statuses 2 to 10: the cell named a reference. */
bool isReferenceImportCandidateStatus(ReferenceImportStatus status);
/** Statuses 2 to 7: one ingredient matched. */
bool isReferenceImportMatchStatus(ReferenceImportStatus status);

/** A catalog ingredient an ambiguous name could mean. */
struct ReferenceImportCandidate
{
    QString id;
    QString name;
};

struct ReferenceImportMatch
{
    int catalogIndex = -1;
    QString userIngredientId;
    QString userIngredientName;
    QString rawText;
    QString strippedName;
    QString normalizedKey;
    QString matchedIngredientId;
    QString matchedIngredientName;
    ReferenceImportStatus status = ReferenceImportStatus::Empty;
    /** "empty", "website", the match step's label, or "manual_selection" after a pick. */
    QString statusText;
    QList<ReferenceImportCandidate> candidates;
    bool eligible = false;
    bool alreadyAssigned = false;
    bool userIngredientIsCustom = false;
    /** "user_ingredient_not_eligible", "self_reference" or "empty_user_ingredient_id". */
    QString eligibilityReason;

    /**
     * Whether `ingredient` may take the reference `matchedId`: clears the verdict,
     * leaves statuses 0, 1, 8 and 9 alone, else sets status 10 with a reason or
     * marks the match eligible (and already assigned when that reference is active).
     */
    void checkEligibility(const Ingredient &ingredient, const QString &matchedId);
};

/** The result of `matchReferenceName`. */
struct ReferenceNameMatch
{
    bool found = false;
    bool ambiguous = false;
    int catalogIndex = -1;
    QString id;
    QString name;
    QString kindLabel;
    ReferenceImportStatus kindCode = ReferenceImportStatus::Unknown;
    QList<ReferenceImportCandidate> candidates;
};

/** The matches of one import and their counts. */
struct ReferenceImportSummary
{
    QList<ReferenceImportMatch> matches;
    int exactMatches = 0;
    int caseInsensitiveMatches = 0;
    int aliasMatches = 0;
    int websiteValues = 0;
    int unknownValues = 0;
    int ambiguousValues = 0;
    int emptyValues = 0;
    int ineligibleRows = 0;
    int applicableAssignments = 0;

    /** Whether the user has to review anything (a match, an unknown, an ambiguous or an ineligible row). */
    bool needsReview() const;
};

/**
 * The name after the first product-name prefix the trimmed, upper-cased text
 * starts with ("QVN AP ", "QVN_AP ", "QVN-", "QVN "); false when none does or
 * nothing follows it. Only that first prefix is tried.
 */
bool stripProductNamePrefix(const QString &text, QString *name = nullptr);

/**
 * Matches `name` against the built-in ingredients, exact steps first, then case-folded ones;
 * their names and aliases in `language` count besides the English ones.
 */
ReferenceNameMatch matchReferenceName(const QString &name, const IngredientCatalog &catalog,
                                      const DisplayLanguage &language);

/** Classifies one imported website cell of the row whose ingredient is `catalog[catalogIndex]`. */
ReferenceImportMatch matchImportedReference(const QString &text, int catalogIndex, const Ingredient &ingredient,
                                            const IngredientCatalog &catalog, const DisplayLanguage &language);

ReferenceImportSummary summarizeReferenceImport(const QList<ReferenceImportMatch> &matches);

/** A fresh active assignment from `userIngredientId` to `reference`, source "import", dated `nowUtc`. */
ReferenceAssignment importReferenceAssignment(const QString &userIngredientId, const Ingredient &reference,
                                              const QDateTime &nowUtc);

/**
 * Writes an assignment for every accepted match that still holds (eligible,
 * row in the catalog, reference found, row user-added and not the reference
 * itself); returns how many were written.
 */
int applyReferenceImportMatches(const QList<ReferenceImportMatch> &matches, IngredientCatalog &catalog,
                                const QDateTime &nowUtc);
