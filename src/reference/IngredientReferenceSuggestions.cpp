/*
 * Grades the catalog rows against one subject ingredient and returns two short ranked lists, a
 * verdict and a hash of the result. Each row that passes the entry filter is tested first as an
 * identity and then, separately, as a data profile, so one row can end up in both lists. Accepted
 * candidates are finalised, which fixes their list order, confidence band and fingerprint; then
 * the lists are sorted and capped, the verdict is read from the capped lists, and the overall
 * fingerprint is taken last. That order matters because the later steps hash or compare what the
 * earlier ones wrote. No state is kept between runs.
 */
#include "reference/IngredientReferenceSuggestions.h"

#include "catalog/CanonicalIngredientKey.h"
#include "catalog/IngredientAmino.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Ingredient.h"
#include "reference/IngredientReferenceFeatures.h"
#include "reference/ReferenceSuggestionLog.h"

#include <QCryptographicHash>
#include <QSet>

#include <algorithm>
#include <cmath>

// The QtInfoMsg threshold leaves debug output of this category off until logging rules enable it.
Q_LOGGING_CATEGORY(lcReferenceSuggestion, "qvn.reference.suggestion", QtInfoMsg)

namespace {

// Part of both fingerprints, so a new value changes them even for identical data. The default of
// methodologyId in the result struct repeats this text and has to be changed together with it.
const QString kMethodology = QStringLiteral("ingredient_reference_suggestions_4.11.1");

// NaN and both infinities become 0, so a failed calculation ranks lowest; positive infinity is not
// treated as 1. The finite check comes first because std::clamp would pass NaN through.
double clamp01(double value)
{
    return std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 0.0;
}

QString sha1Hex(const QString &text)
{
    return QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Sha1).toHex());
}

// Gives code lists one canonical form, so two lists with the same codes hash alike whatever order
// they were collected in.
QStringList sortedUnique(const QStringList &list)
{
    QStringList out = list;
    out.removeDuplicates();
    std::sort(out.begin(), out.end());
    return out;
}

// Keeps the existing order and skips codes already present, because the nutrition and amino
// comparisons may report the same code for one candidate.
void appendOnce(QStringList &list, const QStringList &codes)
{
    for (const QString &code : codes) {
        if (!list.contains(code))
            list << code;
    }
}

// Counts which of three values are present, not how large they are: a protein value of 0 with its
// flag set still counts. The result is 0 to 3.
int presentNutrients(const Ingredient &ingredient)
{
    return int(ingredient.protein.has) + int(ingredient.fat.has) + int(ingredient.fiber.has);
}

// True for the two exact kinds. StrongCatalogIdentity is left out on purpose of the test: the
// verdict treats it as a likely match that can still be ambiguous.
bool isIdentityKind(ReferenceCandidateMatchKind kind)
{
    return kind == ReferenceCandidateMatchKind::ExactCatalogIdentity
           || kind == ReferenceCandidateMatchKind::ExactAliasIdentity;
}

/** The key of an ingredient for token overlap: its name key, else its id key. */
QString overlapKey(const QString &nameKey, const QString &idKey)
{
    return nameKey.isEmpty() ? idKey : nameKey;
}

// Reads the fingerprint from the result, so it has to be called after that field is set. The id
// lists are left out for the early exit that has no candidates.
void writeDebugLine(const IngredientReferenceSuggestions &result, bool withIds)
{
    // Leaves before the id lists are built, so a run with debug output off does not pay for them.
    if (!lcReferenceSuggestion().isDebugEnabled())
        return;
    QStringList identityIds;
    for (const IngredientReferenceCandidate &c : result.identityCandidates)
        identityIds << c.catalogIngredientId;
    QStringList profileIds;
    for (const IngredientReferenceCandidate &c : result.profileCandidates)
        profileIds << c.catalogIngredientId;
    QString line = QStringLiteral("[QVN_REFERENCE_PROFILE_SUGGESTION_DEBUG] availability=%1 identityCount=%2 profileCount=%3")
                       .arg(referenceSuggestionAvailabilityCode(result.availability))
                       .arg(result.identityCandidates.size())
                       .arg(result.profileCandidates.size());
    if (withIds)
        line += QStringLiteral(" identityIds=%1 profileIds=%2")
                    .arg(identityIds.join(QLatin1Char(',')), profileIds.join(QLatin1Char(',')));
    line += QStringLiteral(" fingerprint=") + result.fingerprint;
    qCDebug(lcReferenceSuggestion).noquote() << line;
}

/** Rule 3 of the identity decision: an alias links the subject to `c`. */
bool aliasMatches(const QStringList &subjectKeys, const QHash<QString, QString> &aliasIndex, const QString &cIdKey,
                  const QString &cId, const QString &subjectNameKey, const QString &subjectIdKey,
                  const DisplayLanguage &language)
{
    // First route: a subject key found in the translation index names a catalog id. The index
    // value is brought to canonical form before the comparison, since cIdKey is already in that
    // form.
    for (const QString &key : subjectKeys) {
        const auto found = aliasIndex.constFind(key);
        if (found != aliasIndex.constEnd() && canonicalIngredientKey(*found) == cIdKey)
            return true;
    }
    // Second route: the aliases of the catalog row itself in the requested language, compared in
    // both canonical and normalised form, because either form can match where the other does not.
    for (const QString &alias : IngredientNameLocalizer::aliases(cId, language)) {
        const QString aliasKey = canonicalIngredientKey(alias);
        const QString aliasNormal = normalizeReferenceKey(alias);
        // Without the empty check, an alias that reduces to no key would equal a missing subject
        // name or id key and link unrelated ingredients.
        if (!aliasKey.isEmpty() && (aliasKey == subjectNameKey || aliasKey == subjectIdKey))
            return true;
        for (const QString &key : subjectKeys) {
            if ((!aliasKey.isEmpty() && aliasKey == canonicalIngredientKey(key)) || aliasNormal == normalizeReferenceKey(key))
                return true;
        }
    }
    return false;
}

} // namespace

// These codes enter the overall fingerprint, so rewording one changes the fingerprints of results
// with that verdict.
QString referenceSuggestionAvailabilityCode(ReferenceSuggestionAvailability availability)
{
    switch (availability) {
    case ReferenceSuggestionAvailability::Available:
        return QStringLiteral("available");
    case ReferenceSuggestionAvailability::ExactMatchAvailable:
        return QStringLiteral("exact_match_available");
    case ReferenceSuggestionAvailability::StrongIdentityCandidate:
        return QStringLiteral("strong_identity_candidate");
    case ReferenceSuggestionAvailability::ComparableProfilesAvailable:
        return QStringLiteral("comparable_profiles_available");
    case ReferenceSuggestionAvailability::Ambiguous:
        return QStringLiteral("ambiguous");
    case ReferenceSuggestionAvailability::InsufficientData:
        return QStringLiteral("insufficient_data");
    case ReferenceSuggestionAvailability::NoSafeMatch:
        return QStringLiteral("no_safe_match");
    case ReferenceSuggestionAvailability::AlreadyMapped:
        return QStringLiteral("already_mapped");
    // Leaves the switch to share the final return with values outside the enum. With no default
    // label, the compiler can still warn about an enumerator that has no case.
    case ReferenceSuggestionAvailability::NotApplicable:
        break;
    }
    return QStringLiteral("not_applicable");
}

// The code goes into both the candidate id and the candidate fingerprint, so rewording one changes
// both.
QString referenceCandidateMatchKindCode(ReferenceCandidateMatchKind kind)
{
    switch (kind) {
    case ReferenceCandidateMatchKind::ExactCatalogIdentity:
        return QStringLiteral("exact_catalog_identity");
    case ReferenceCandidateMatchKind::ExactAliasIdentity:
        return QStringLiteral("exact_alias_identity");
    case ReferenceCandidateMatchKind::StrongCatalogIdentity:
        return QStringLiteral("strong_catalog_identity");
    case ReferenceCandidateMatchKind::ComparableReferenceProfile:
        return QStringLiteral("comparable_reference_profile");
    case ReferenceCandidateMatchKind::ReviewRequired:
        return QStringLiteral("review_required");
    case ReferenceCandidateMatchKind::NoSafeMatch:
        break;
    }
    return QStringLiteral("no_safe_match");
}

// Tests run from the highest bound down and the first hit wins, so each bound belongs to the upper
// band: 0.75 is High and 0.89 is still High. NaN fails each comparison and ends as BelowThreshold.
ReferenceCandidateConfidenceBand referenceConfidenceBand(double confidence01)
{
    if (confidence01 >= 0.90)
        return ReferenceCandidateConfidenceBand::VeryHigh;
    if (confidence01 >= 0.75)
        return ReferenceCandidateConfidenceBand::High;
    if (confidence01 >= 0.55)
        return ReferenceCandidateConfidenceBand::Medium;
    if (confidence01 >= 0.40)
        return ReferenceCandidateConfidenceBand::Low;
    return ReferenceCandidateConfidenceBand::BelowThreshold;
}

// Match kind and confidence stay at their defaults, NoSafeMatch and 0. The caller sets them, and
// finalises the candidate, before adding it to a list.
IngredientReferenceCandidate referenceCandidateFromIngredient(const Ingredient &ingredient)
{
    IngredientReferenceCandidate candidate;
    candidate.catalogIngredientId = ingredient.id.trimmed();
    candidate.catalogIngredientName = ingredient.name.trimmed();
    return candidate;
}

QString referenceCandidateFingerprint(const IngredientReferenceCandidate &candidate)
{
    // Four decimals keep tiny floating-point differences out of the hash: 0.87654 becomes 8765.4,
    // rounds to 8765 and is written as 0.8765.
    const double rounded = std::round(clamp01(candidate.confidence01) * 10000.0) / 10000.0;
    // The lists are sorted here as well, so the hash does not depend on finalisation. Name,
    // limitations, and the coverage and similarity figures are not hashed; a change in those alone
    // leaves the fingerprint as it was.
    return sha1Hex(QStringList{kMethodology, referenceCandidateMatchKindCode(candidate.matchKind),
                               candidate.catalogIngredientId.trimmed(), QString::number(rounded, 'f', 4),
                               sortedUnique(candidate.evidence).join(QLatin1Char(',')),
                               sortedUnique(candidate.conflicts).join(QLatin1Char(',')),
                               sortedUnique(candidate.missingData).join(QLatin1Char(','))}
                       .join(QLatin1Char('|')));
}

// Expects the match kind, catalog id, confidence and code lists to be complete, since band,
// fingerprint and id are derived from them. Anything changed afterwards leaves those derived
// fields stale.
void finalizeReferenceCandidate(IngredientReferenceCandidate &candidate)
{
    candidate.evidence = sortedUnique(candidate.evidence);
    candidate.conflicts = sortedUnique(candidate.conflicts);
    candidate.missingData = sortedUnique(candidate.missingData);
    candidate.limitations = sortedUnique(candidate.limitations);
    // The clamp comes before the band and the fingerprint so that both describe the stored
    // confidence.
    candidate.confidence01 = clamp01(candidate.confidence01);
    candidate.confidenceBand = referenceConfidenceBand(candidate.confidence01);
    candidate.fingerprint = referenceCandidateFingerprint(candidate);
    candidate.candidateId = QStringLiteral("irs_%1_%2")
                                .arg(referenceCandidateMatchKindCode(candidate.matchKind), candidate.catalogIngredientId);
    candidate.sourceKind = QStringLiteral("catalog_ingredient");
}

// The id breaks ties, so equally confident rows come out in the same order however the catalog is
// arranged. Exact comparison of the doubles is a valid ordering because finalised confidences are
// finite.
bool compareReferenceCandidates(const IngredientReferenceCandidate &a, const IngredientReferenceCandidate &b)
{
    if (a.confidence01 != b.confidence01)
        return a.confidence01 > b.confidence01;
    return a.catalogIngredientId < b.catalogIngredientId;
}

void sortAndCapReferenceCandidates(QList<IngredientReferenceCandidate> &candidates, int maximum)
{
    // Sorting has to precede the cut, or the first rows in catalog order would survive instead of
    // the best. Rows equal in both confidence and id keep their catalog order.
    std::stable_sort(candidates.begin(), candidates.end(), compareReferenceCandidates);
    if (candidates.size() > maximum)
        candidates.resize(maximum);
}

// Candidates are hashed in list order, so the lists must already be sorted and capped. Because
// candidate fingerprints are used as stored, an unfinalised candidate would contribute an empty
// part.
QString referenceSuggestionsFingerprint(const IngredientReferenceSuggestions &suggestions)
{
    QStringList parts{kMethodology, referenceSuggestionAvailabilityCode(suggestions.availability)};
    for (const IngredientReferenceCandidate &c : suggestions.identityCandidates)
        parts << c.fingerprint;
    for (const IngredientReferenceCandidate &c : suggestions.profileCandidates)
        parts << c.fingerprint;
    parts << sortedUnique(suggestions.reasons).join(QLatin1Char(','));
    return sha1Hex(parts.join(QLatin1Char('|')));
}

// Walks the catalog once, filling both lists, then derives the verdict. Each return path sets the
// fingerprint after the availability and reasons it covers.
IngredientReferenceSuggestions suggestIngredientReferences(const IngredientReferenceSuggestionRequest &request)
{
    IngredientReferenceSuggestions result;
    // Without a subject or a catalog the result keeps its defaults, NotApplicable and not
    // applicable, but still carries a fingerprint.
    if (!request.subject || !request.catalog) {
        result.fingerprint = referenceSuggestionsFingerprint(result);
        return result;
    }
    const Ingredient &subject = *request.subject;
    result.applicable = true;
    result.hasIdentityMapping = subject.hasIdentityMapping;
    result.hasReferenceAssignment = subject.hasReferenceAssignment;
    const QString subjectNameKey = canonicalIngredientKey(subject.name);
    const QString subjectIdKey = canonicalIngredientKey(subject.id);

    // Tested before the alias index is loaded, since there is nothing to look up. A name or id
    // with some text passes here even if its canonical key turns out empty, which is why the later
    // comparisons check keys for emptiness.
    if (subject.name.trimmed().isEmpty() && subject.id.trimmed().isEmpty()) {
        result.availability = ReferenceSuggestionAvailability::InsufficientData;
        result.reasons << QStringLiteral("missing_subject_name");
        result.fingerprint = referenceSuggestionsFingerprint(result);
        writeDebugLine(result, false);
        return result;
    }

    // Loaded once per run and shared by all rows of the loop.
    const QHash<QString, QString> aliasIndex = loadTranslationAliasIndex();
    QStringList subjectKeys;
    addReferenceKeyVariants(subjectKeys, subject.id);
    addReferenceKeyVariants(subjectKeys, subject.name);
    // The hints join the alias keys, so a hint that hits an alias is graded 0.95 by the alias rule
    // before the 0.92 hint rule is reached.
    if (!request.manufacturerHint.trimmed().isEmpty())
        addReferenceKeyVariants(subjectKeys, request.manufacturerHint);
    if (!request.productCodeHint.trimmed().isEmpty())
        addReferenceKeyVariants(subjectKeys, request.productCodeHint);
    const QString manufacturerKey = canonicalIngredientKey(request.manufacturerHint);
    const QString productCodeKey = canonicalIngredientKey(request.productCodeHint);
    const QString subjectOverlapKey = overlapKey(subjectNameKey, subjectIdKey);
    const QString subjectCategory = referenceCategoryKey(subject);
    const QString subjectId = subject.id.trimmed();

    // Rows with a blank id cannot be referred to, user-added rows are not reference data, and the
    // subject must not be suggested to itself. The ids are compared trimmed and without regard to
    // case; a subject with a blank id skips that test.
    for (const Ingredient &c : *request.catalog) {
        const QString cId = c.id.trimmed();
        if (cId.isEmpty() || c.userAdded || (!subjectId.isEmpty() && subjectId.compare(cId, Qt::CaseInsensitive) == 0)
            || areIngredientsIncompatible(subject, c))
            continue;
        const QString cIdKey = canonicalIngredientKey(c.id);
        const QString cNameKey = canonicalIngredientKey(c.name);
        const QString cCategory = referenceCategoryKey(c);
        const bool sameCategory = !subjectCategory.isEmpty() && subjectCategory == cCategory;
        const double overlap = nameTokenOverlap(subjectOverlapKey, overlapKey(cNameKey, cIdKey));
        const bool categoriesCompatible = areCategoriesCompatible(subject, c);

        // Identity.
        IngredientReferenceCandidate identity = referenceCandidateFromIngredient(c);
        // Stays true through all matching branches; the last else clears it when no rule applies.
        bool isIdentity = true;
        // The subject's own id was filtered out above, so an id hit here means two different
        // spellings with the same canonical key. The subject's name may also equal the catalog id.
        // Empty keys are excluded, as two missing keys would otherwise count as an exact match.
        if ((!subjectIdKey.isEmpty() && subjectIdKey == cIdKey) || (!subjectNameKey.isEmpty() && subjectNameKey == cIdKey)) {
            identity.matchKind = ReferenceCandidateMatchKind::ExactCatalogIdentity;
            identity.confidence01 = 1.0;
            identity.evidence << QStringLiteral("exact_catalog_id");
        } else if (!subjectNameKey.isEmpty() && subjectNameKey == cNameKey) {
            identity.matchKind = ReferenceCandidateMatchKind::ExactCatalogIdentity;
            identity.confidence01 = 1.0;
            identity.evidence << QStringLiteral("exact_catalog_name");
        } else if (aliasMatches(subjectKeys, aliasIndex, cIdKey, c.id, subjectNameKey, subjectIdKey,
                                request.language)) {
            identity.matchKind = ReferenceCandidateMatchKind::ExactAliasIdentity;
            identity.confidence01 = 0.95;
            identity.evidence << QStringLiteral("exact_alias");
        } else {
            // Each hint is compared with the row's id and name keys, and both can leave evidence.
            // The confidence is the same for one hint or two.
            bool hint = false;
            if (!manufacturerKey.isEmpty() && (manufacturerKey == cIdKey || manufacturerKey == cNameKey)) {
                identity.evidence << QStringLiteral("manufacturer_hint");
                hint = true;
            }
            if (!productCodeKey.isEmpty() && (productCodeKey == cIdKey || productCodeKey == cNameKey)) {
                identity.evidence << QStringLiteral("product_code_hint");
                hint = true;
            }
            // Falls back to the translation index for the manufacturer hint when neither hint
            // matched the row directly.
            if (!hint && !manufacturerKey.isEmpty()) {
                const auto found = aliasIndex.constFind(normalizeReferenceKey(request.manufacturerHint));
                if (found != aliasIndex.constEnd() && canonicalIngredientKey(*found) == cIdKey) {
                    identity.evidence << QStringLiteral("manufacturer_hint");
                    hint = true;
                }
            }
            if (hint) {
                identity.matchKind = ReferenceCandidateMatchKind::ExactAliasIdentity;
                // Below the 0.95 of an alias of the subject and above the 0.89 cap of a token
                // match, so hints rank between the two.
                identity.confidence01 = 0.92;
            } else if (categoriesCompatible && areFormsCompatible(subject, c) && overlap >= 0.7) {
                // At the lowest accepted overlap the sum is already 0.75 + 0.25 * 0.7 = 0.925, so
                // the cap of 0.89 decides the result. It keeps token matches in the High band and
                // under the exact kinds; a shared category therefore shows up as evidence, not as
                // a higher rank.
                double confidence = 0.75 + 0.25 * overlap;
                if (sameCategory) {
                    confidence += 0.05;
                    identity.evidence << QStringLiteral("same_category");
                }
                identity.evidence << QStringLiteral("compatible_type") << QStringLiteral("high_token_overlap");
                identity.confidence01 = clamp01(std::min(confidence, 0.89));
                identity.matchKind = ReferenceCandidateMatchKind::StrongCatalogIdentity;
            } else {
                isIdentity = false;
            }
        }
        if (isIdentity) {
            // The data comparisons add evidence, conflicts and limits but leave the identity
            // confidence alone. An amino kind conflict does not remove an identity; it withholds
            // the amino_similar evidence.
            const NutritionComparison nutrition = compareNutrition(subject, c);
            identity.nutritionCoverage01 = nutrition.coverage01;
            identity.nutritionSimilarity01 = nutrition.similarity01;
            // Similarity counts as evidence only when something was compared and enough was
            // covered; a perfect score at a coverage of 0.3 is not listed.
            if (nutrition.comparedCount >= 1 && nutrition.similarity01 >= 0.80 && nutrition.coverage01 >= 0.40)
                identity.evidence << QStringLiteral("nutrition_similar");
            appendOnce(identity.missingData, nutrition.missingData);
            const AminoProfileComparison amino = compareAminoProfiles(subject, c);
            identity.aminoCoverage01 = amino.coverage01;
            identity.aminoSimilarity01 = amino.similarity01;
            if (amino.comparedCount >= 1 && amino.similarity01 >= 0.80 && amino.coverage01 >= 0.25 && !amino.kindConflict)
                identity.evidence << QStringLiteral("amino_similar");
            appendOnce(identity.conflicts, amino.conflicts);
            appendOnce(identity.limitations, amino.limitations);
            appendOnce(identity.missingData, amino.missingData);
            finalizeReferenceCandidate(identity);
            result.identityCandidates << identity;
        }

        // Comparable profile, independently of the identity.
        const bool usableAmino = IngredientAmino::isUsableProfile(c.aminoProfile);
        // Both tests look at the catalog row, because it is the one that would lend its data: it
        // needs a usable amino profile or at least two of the three nutrients. The subject's own
        // gaps show up later in the comparison counts.
        const bool strongNutrition = presentNutrients(c) >= 2;
        // From here on a continue drops just the profile candidate; an identity found for the same
        // row is already stored.
        if (!categoriesCompatible || !(usableAmino || strongNutrition))
            continue;
        IngredientReferenceCandidate profile = referenceCandidateFromIngredient(c);
        profile.matchKind = ReferenceCandidateMatchKind::ComparableReferenceProfile;
        profile.limitations << QStringLiteral("profile_not_identity");
        if (usableAmino)
            profile.evidence << QStringLiteral("usable_amino_profile");
        if (strongNutrition)
            profile.evidence << QStringLiteral("strong_nutrition");
        if (sameCategory)
            profile.evidence << QStringLiteral("same_category");
        const NutritionComparison nutrition = compareNutrition(subject, c);
        const AminoProfileComparison amino = compareAminoProfiles(subject, c);
        profile.nutritionCoverage01 = nutrition.coverage01;
        profile.nutritionSimilarity01 = nutrition.similarity01;
        profile.aminoCoverage01 = amino.coverage01;
        profile.aminoSimilarity01 = amino.similarity01;
        appendOnce(profile.missingData, nutrition.missingData);
        appendOnce(profile.missingData, amino.missingData);
        appendOnce(profile.conflicts, amino.conflicts);
        appendOnce(profile.limitations, amino.limitations);
        // Amino profiles of conflicting kinds cannot be scored together, so the row is dropped
        // along with the codes gathered for it.
        if (amino.kindConflict)
            continue;
        // Weights grow with coverage, and a side with nothing compared gets 0, leaving the score
        // to the other side. With nutrition at coverage 1.0 and similarity 0.9, and amino at 0.4
        // and 0.5, the weights are 0.65 and 0.60 and the score is (0.585 + 0.30) / 1.25 = 0.708.
        const double wN = nutrition.comparedCount >= 1 ? 0.45 + 0.20 * nutrition.coverage01 : 0.0;
        const double wA = amino.comparedCount >= 1 ? 0.50 + 0.25 * amino.coverage01 : 0.0;
        // Neither side compared anything, so there is no basis for a score and the division below
        // would be by zero.
        if (wN + wA <= 1e-12)
            continue;
        double score = clamp01((wN * nutrition.similarity01 + wA * amino.similarity01) / (wN + wA));
        // A similar name gives a small bonus before the floor is tested, so it can rescue a row:
        // 0.38 with an overlap of 0.6 becomes 0.41 and is kept.
        if (overlap >= 0.50)
            score = clamp01(score + 0.05 * overlap);
        if (score < 0.40)
            continue;
        // Scores from 0.40 up to 0.55, the Low band, stay in the list but are marked for a manual
        // check.
        if (score < 0.55) {
            profile.matchKind = ReferenceCandidateMatchKind::ReviewRequired;
            profile.limitations << QStringLiteral("review_required_confidence");
        }
        profile.confidence01 = score;
        finalizeReferenceCandidate(profile);
        result.profileCandidates << profile;
    }

    // Done before the verdict, which relies on positions 0 and 1 being the best two.
    sortAndCapReferenceCandidates(result.identityCandidates, kReferenceSuggestionListSize);
    sortAndCapReferenceCandidates(result.profileCandidates, kReferenceSuggestionListSize);

    const QList<IngredientReferenceCandidate> &ids = result.identityCandidates;
    const auto anyIdentity = [&ids](auto test) { return std::any_of(ids.cbegin(), ids.cend(), test); };
    // Takes precedence over what was found, yet the candidates stay in the result for the caller
    // to show.
    if (result.hasIdentityMapping || result.hasReferenceAssignment) {
        result.availability = ReferenceSuggestionAvailability::AlreadyMapped;
        result.reasons << QStringLiteral("already_mapped");
    } else if (ids.size() >= 2 && std::abs(ids.at(0).confidence01 - ids.at(1).confidence01) <= 0.05
               && !isIdentityKind(ids.at(0).matchKind) && !isIdentityKind(ids.at(1).matchKind)) {
        // The two best are both token matches within 0.05 of each other, so neither can be
        // preferred. An exact kind in either place prevents this verdict: 0.92 against 0.89 is
        // close, but the exact match wins.
        result.availability = ReferenceSuggestionAvailability::Ambiguous;
    } else if (anyIdentity([](const IngredientReferenceCandidate &c) { return isIdentityKind(c.matchKind); })) {
        result.availability = ReferenceSuggestionAvailability::ExactMatchAvailable;
    } else if (anyIdentity([](const IngredientReferenceCandidate &c) {
                   return c.matchKind == ReferenceCandidateMatchKind::StrongCatalogIdentity && c.confidence01 >= 0.75;
               })) {
        result.availability = ReferenceSuggestionAvailability::StrongIdentityCandidate;
    } else if (!result.profileCandidates.isEmpty()) {
        result.availability = ReferenceSuggestionAvailability::ComparableProfilesAvailable;
    } else if (!ids.isEmpty()) {
        result.availability = ReferenceSuggestionAvailability::Available;
    } else if (subjectNameKey.size() < 3 && subjectIdKey.size() < 3) {
        // Nothing was found, and both keys have fewer than three characters, an empty key counting
        // as 0. This is reported as too little input instead of a search without a match.
        result.availability = ReferenceSuggestionAvailability::InsufficientData;
    } else {
        result.availability = ReferenceSuggestionAvailability::NoSafeMatch;
    }
    // Reasons and availability are final at this point, as the fingerprint covers both and the
    // debug line prints it.
    result.reasons = sortedUnique(result.reasons);
    result.fingerprint = referenceSuggestionsFingerprint(result);
    writeDebugLine(result, true);
    return result;
}
