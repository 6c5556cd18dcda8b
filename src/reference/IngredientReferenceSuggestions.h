#pragma once

// The reference suggestion engine: for one custom ingredient, the catalog ingredients
// it may be under another name (identity candidates) and those whose data are close
// enough to borrow (profile candidates), each with a match kind, a confidence band and
// coded evidence, plus an availability verdict and a fingerprint of the whole result.

#include "core/DisplayLanguage.h"

#include <QList>
#include <QString>
#include <QStringList>

struct Ingredient;

/** What the engine is asked about; the dialog leaves both hints empty. */
struct IngredientReferenceSuggestionRequest
{
    /** May be null. */
    const Ingredient *subject = nullptr;
    QString manufacturerHint;
    QString productCodeHint;
    /** May be null. */
    const QList<Ingredient> *catalog = nullptr;
    /** The language whose aliases (besides the English ones) link a subject to a catalog row. */
    DisplayLanguage language;
};

/** The verdict over a whole run. */
enum class ReferenceSuggestionAvailability : int {
    Available = 0,
    ExactMatchAvailable = 1,
    StrongIdentityCandidate = 2,
    ComparableProfilesAvailable = 3,
    Ambiguous = 4,
    InsufficientData = 5,
    NoSafeMatch = 6,
    AlreadyMapped = 7,
    NotApplicable = 8,
};

/** What one candidate is. Identity candidates are 0..2, profile candidates 3..4. */
enum class ReferenceCandidateMatchKind : int {
    ExactCatalogIdentity = 0,
    ExactAliasIdentity = 1,
    StrongCatalogIdentity = 2,
    ComparableReferenceProfile = 3,
    ReviewRequired = 4,
    NoSafeMatch = 5,
};

/** Confidence bands: 0 very high (≥ 0.90), 1 high (≥ 0.75), 2 medium (≥ 0.55), 3 low (≥ 0.40), 4 below threshold. */
enum class ReferenceCandidateConfidenceBand : int {
    VeryHigh = 0,
    High = 1,
    Medium = 2,
    Low = 3,
    BelowThreshold = 4,
};

/** One suggested catalog ingredient. */
struct IngredientReferenceCandidate
{
    /** "irs_<match kind code>_<catalog id>". */
    QString candidateId;
    ReferenceCandidateMatchKind matchKind = ReferenceCandidateMatchKind::NoSafeMatch;
    QString catalogIngredientId;
    QString catalogIngredientName;
    double confidence01 = 0.0;
    ReferenceCandidateConfidenceBand confidenceBand = ReferenceCandidateConfidenceBand::BelowThreshold;
    /** Each list deduplicated and sorted once finalised. */
    QStringList evidence;
    QStringList conflicts;
    QStringList missingData;
    QStringList limitations;
    double nutritionCoverage01 = 0.0;
    double nutritionSimilarity01 = 0.0;
    double aminoCoverage01 = 0.0;
    double aminoSimilarity01 = 0.0;
    /** "catalog_ingredient" once finalised. */
    QString sourceKind;
    QString fingerprint;
};

/** The result of one run. */
struct IngredientReferenceSuggestions
{
    bool applicable = false;
    ReferenceSuggestionAvailability availability = ReferenceSuggestionAvailability::NotApplicable;
    /** Best first, at most three each. */
    QList<IngredientReferenceCandidate> identityCandidates;
    QList<IngredientReferenceCandidate> profileCandidates;
    /** "missing_subject_name", "already_mapped"; sorted. */
    QStringList reasons;
    QString methodologyId = QStringLiteral("ingredient_reference_suggestions_4.11.1");
    QString fingerprint;
    bool hasIdentityMapping = false;
    bool hasReferenceAssignment = false;
};

/** Candidates kept per list. */
inline constexpr int kReferenceSuggestionListSize = 3;

/** Runs the engine. Synchronous and pure apart from the optional debug line. */
IngredientReferenceSuggestions suggestIngredientReferences(const IngredientReferenceSuggestionRequest &request);

/** "available" … "not_applicable"; any other value gives "not_applicable". */
QString referenceSuggestionAvailabilityCode(ReferenceSuggestionAvailability availability);
/** "exact_catalog_identity" … "no_safe_match"; any other value gives "no_safe_match". */
QString referenceCandidateMatchKindCode(ReferenceCandidateMatchKind kind);
/** The band of a confidence. */
ReferenceCandidateConfidenceBand referenceConfidenceBand(double confidence01);

/** A fresh candidate for catalog ingredient `ingredient` (id and name trimmed). */
IngredientReferenceCandidate referenceCandidateFromIngredient(const Ingredient &ingredient);
/** Sorts the lists, clamps the confidence, sets band, fingerprint, id and source kind. */
void finalizeReferenceCandidate(IngredientReferenceCandidate &candidate);
/** Higher confidence first, then the smaller catalog id (UTF-16 code units). */
bool compareReferenceCandidates(const IngredientReferenceCandidate &a, const IngredientReferenceCandidate &b);
void sortAndCapReferenceCandidates(QList<IngredientReferenceCandidate> &candidates, int maximum);
/** SHA-1 over the methodology, kind, id, confidence and the evidence, conflicts and missing data. */
QString referenceCandidateFingerprint(const IngredientReferenceCandidate &candidate);
/** SHA-1 over the methodology, availability, candidate fingerprints and reasons. */
QString referenceSuggestionsFingerprint(const IngredientReferenceSuggestions &suggestions);
