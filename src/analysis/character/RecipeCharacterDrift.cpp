/*
 * Grades how far one recipe change moves the character and turns that grade into texts. evaluate
 * compares the before and after profiles, takes band, impact and assessment from the comparison,
 * and then lets the merged issue codes lower the assessment. The text functions and previewBlock
 * read a finished drift and must get the same before profile it was evaluated with. driftOfChange
 * joins the steps for a caller: it sets the cache scope, looks for a stored after profile, and
 * computes and stores one on a miss. The cache functions take the mutex themselves, and it is not
 * recursive, so they must not be called while it is held.
 */
#include "analysis/character/RecipeCharacterDrift.h"

#include "analysis/character/CharacterLanes.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterTexts.h"
#include "core/Recipe.h"

#include <QCoreApplication>
#include <QMutexLocker>

namespace {

namespace Band = CharacterDriftBand;
namespace Assessment = CharacterDriftAssessment;
namespace Impact = CharacterDriftImpact;
namespace Magnitude = CharacterChangeMagnitude;
namespace State = CharacterComparisonState;
namespace Kind = CharacterChangeKind;

// Distances up to this value count as no movement, so floating-point residue does not make an
// untouched group look changed.
constexpr double kTie = 1e-12;

QString limitedText()
{
    return QCoreApplication::translate("RecipeCharacter", "Limited \u2014 because supporting character evidence is incomplete.");
}

QString unavailableNote()
{
    return QCoreApplication::translate("RecipeCharacter", "Character-aware ranking is unavailable because evidence is insufficient.");
}

QString supportsText()
{
    return QCoreApplication::translate("RecipeCharacter", "Supports existing character");
}

QString accentText()
{
    return QCoreApplication::translate("RecipeCharacter", "Introduces a new accent");
}

// Keeps the order in which codes first appear: appending "b", "" and "a" to a list holding "a"
// gives "a", "b". The search is linear, which suits short issue lists.
void appendCodes(QStringList &out, const QStringList &codes)
{
    for (const QString &code : codes) {
        if (!code.isEmpty() && !out.contains(code))
            out << code;
    }
}

// Shared by impactKind and assessmentOf, so a comparison without a usable state gives no impact
// and no assessment alike.
bool notComparable(int state)
{
    return state == State::NotComparable || state == State::Unknown;
}

/** The impact a single lane change decides, or -1 when it decides nothing. */
int laneChangeImpact(const CharacterLaneChange &change, const CharacterPrimaryLanes &primary)
{
    // A lane in neither group can still decide something, but only through the accent and
    // supporting roles below.
    const bool base = change.group == CharacterLaneGroup::BaseIdentity;
    const bool sensory = change.group == CharacterLaneGroup::SensoryDirection;
    switch (change.kind) {
    case Kind::BecameDominant:
        if (base)
            return Impact::ChangesBaseIdentity;
        if (sensory)
            return Impact::ChangesSensoryDirection;
        // A dominant lane outside both groups decides nothing, and the caller goes on to its next
        // change.
        return -1;
    case Kind::Added:
        if (change.rightRole == CharacterRole::Accent)
            return Impact::AddsAccent;
        if (change.rightRole == CharacterRole::Supporting)
            return Impact::AddsSupporting;
        return -1;
    case Kind::Increased:
    case Kind::RoleStrengthened:
        // Growth counts as strengthening the identity only for the lane that already led the
        // before profile. Another base lane that grows is judged by the role it ends with, further
        // down.
        if (base && primary.hasBaseLane && change.lane == primary.baseLane)
            return Impact::StrengthensBaseIdentity;
        if (sensory && primary.hasSensoryLane && change.lane == primary.sensoryLane)
            return Impact::StrengthensSensoryDirection;
        if (change.rightRole == CharacterRole::Supporting)
            return Impact::StrengthensSupporting;
        // A lane that grows and still ends as an accent shares the code of a newly added one,
        // since the impact codes have none for a stronger accent.
        if (change.rightRole == CharacterRole::Accent)
            return Impact::AddsAccent;
        return -1;
    default:
        return -1;
    }
}

} // namespace

int RecipeCharacterDrift::bandOfMagnitude(int magnitude)
{
    switch (magnitude) {
    case Magnitude::Preserved:
        return Band::EssentiallyUnchanged;
    case Magnitude::SlightlyShifted:
        return Band::CompatibleVariation;
    case Magnitude::MeaningfullyChanged:
        return Band::NoticeableShift;
    case Magnitude::FundamentallyChanged:
        return Band::MajorTransformation;
    default:
        return Band::NotAssessed;
    }
}

// The weaker of the two confidences decides, because the tests run from the worst level upwards.
// Before Medium and after Low gives Limited: the Low test matches before the Medium test is
// reached.
int RecipeCharacterDrift::assessmentOf(const RecipeCharacterProfile &before, const RecipeCharacterProfile &after,
                                       int comparisonState)
{
    if (notComparable(comparisonState))
        return Assessment::Unassessable;
    const auto either = [&before, &after](int confidence) {
        return before.confidence == confidence || after.confidence == confidence;
    };
    if (either(CharacterConfidence::Insufficient))
        return Assessment::Unassessable;
    if (either(CharacterConfidence::Low))
        return Assessment::Limited;
    if (either(CharacterConfidence::Medium))
        return Assessment::Partial;
    // Confidence sets no limit at this point, so the comparison state alone chooses between
    // Partial and Full.
    return comparisonState == State::PartiallyComparable ? Assessment::Partial : Assessment::Full;
}

// The first rule that matches wins, so the order of the tests is the order of importance. A change
// that replaces both the dominant base and the dominant sensory lane is reported as a change of
// base identity.
int RecipeCharacterDrift::impactKind(const RecipeCharacterProfile &before, const RecipeCharacterComparison &c)
{
    if (notComparable(c.state) || c.magnitude == Magnitude::Unknown)
        return Impact::NotAssessed;
    if (c.base.dominantChanged)
        return Impact::ChangesBaseIdentity;
    if (c.sensory.dominantChanged)
        return Impact::ChangesSensoryDirection;
    // Both food distances must be zero within the tolerance. Base 0, sensory 0 and functional 0.2
    // match; with base 0.01 the lane changes below decide instead.
    if (c.base.distance01 <= kTie && c.sensory.distance01 <= kTie && c.functional.distance01 > kTie)
        return Impact::FunctionalContextOnly;
    // The first change that decides something ends the search, so the order of laneChanges affects
    // the result.
    for (const CharacterLaneChange &change : c.laneChanges) {
        const int decided = laneChangeImpact(change, before.primary);
        if (decided >= 0)
            return decided;
    }
    // A small movement that no lane change explains is read as support for whatever led the recipe
    // before, the base lane taking precedence over the sensory one.
    if (c.magnitude == Magnitude::Preserved || c.magnitude == Magnitude::SlightlyShifted) {
        if (before.primary.hasBaseLane)
            return Impact::StrengthensBaseIdentity;
        if (before.primary.hasSensoryLane)
            return Impact::StrengthensSensoryDirection;
    }
    // Reached by larger changes that no lane explains, and by small ones when the before profile
    // has no primary lane.
    return Impact::NotAssessed;
}

QStringList RecipeCharacterDrift::mergeIssueCodes(const RecipeCharacterProfile &before,
                                                  const RecipeCharacterProfile &after,
                                                  const RecipeCharacterComparison &comparison)
{
    // The order is part of the result: profile codes come first, then the comparison's, then those
    // of the base and sensory summaries. A code found in several sources stays at its first
    // position.
    QStringList out;
    appendCodes(out, before.issues);
    appendCodes(out, after.issues);
    appendCodes(out, comparison.issues);
    // The functional summary's issues say nothing about the food character, so they stay out.
    appendCodes(out, before.base.issues);
    appendCodes(out, before.sensory.issues);
    appendCodes(out, after.base.issues);
    appendCodes(out, after.sensory.issues);
    return out;
}

// One matching code is enough. The match is on the exact string, so renaming a code where it is
// produced would silently turn off both the lower assessment in evaluate and the extra line in
// previewBlock.
bool RecipeCharacterDrift::hasProcessingCaveat(const QStringList &issues)
{
    return issues.contains(QStringLiteral("processing_classification_pending_phase8"))
        || issues.contains(QStringLiteral("yeast_processing_classification_uncertain"))
        || issues.contains(QStringLiteral("hydrolysate_classification_uncertain"));
}

// The steps depend on each other: the caveat test needs the merged issues, and the disclosure flag
// needs the assessment after the caveat has been applied.
RecipeCharacterDrift RecipeCharacterDrift::evaluate(const RecipeCharacterProfile &before,
                                                    const RecipeCharacterProfile &after)
{
    const RecipeCharacterComparison comparison = RecipeCharacter::compare(before, after);
    RecipeCharacterDrift drift;
    drift.band = bandOfMagnitude(comparison.magnitude);
    drift.issues = mergeIssueCodes(before, after, comparison);
    drift.baseIdentityChanged = comparison.base.dominantChanged;
    drift.sensoryDirectionChanged = comparison.sensory.dominantChanged;
    drift.impact = impactKind(before, comparison);
    drift.assessment = assessmentOf(before, after, comparison.state);
    // Uncertain processing costs one level of support: Full becomes Partial and Limited becomes
    // Unassessable. Partial stays, because assessmentOf does not give Partial when a confidence is
    // Low.
    if (hasProcessingCaveat(drift.issues)) {
        if (drift.assessment == Assessment::Full)
            drift.assessment = Assessment::Partial;
        if (drift.assessment == Assessment::Limited || before.confidence == CharacterConfidence::Low)
            drift.assessment = Assessment::Unassessable;
    }
    // A large band alone does not trigger the disclosure. A MajorTransformation assessed as
    // Limited leaves the flag false, since the evidence is too weak to announce it.
    const bool supported = drift.assessment == Assessment::Full || drift.assessment == Assessment::Partial;
    drift.discloseChange =
        supported && (drift.band == Band::NoticeableShift || drift.band == Band::MajorTransformation);
    return drift;
}

// Availability follows the profile's availability alone; confidence adds a reason code without
// switching ranking off. An available profile with neither low nor insufficient confidence leaves
// the code empty, which previewBlock takes as having no note to show.
CharacterRankingAvailability RecipeCharacterDrift::reasonCode(const RecipeCharacterProfile &before)
{
    CharacterRankingAvailability a;
    switch (before.availability) {
    case CharacterAvailability::Available:
        a.available = true;
        if (before.confidence == CharacterConfidence::Insufficient)
            a.reasonCode = QStringLiteral("insufficient_character_confidence");
        else if (before.confidence == CharacterConfidence::Low)
            a.reasonCode = QStringLiteral("low_character_confidence_limited");
        break;
    case CharacterAvailability::TechnicalNeutralBase:
        a.reasonCode = QStringLiteral("technical_neutral_base_no_final_character");
        break;
    case CharacterAvailability::Mixed:
        a.available = true;
        a.reasonCode = QStringLiteral("mixed_character_weak_influence");
        break;
    default:
        a.reasonCode = QStringLiteral("character_impact_unavailable");
        break;
    }
    // Must follow the switch, which sets the final value of available.
    a.enabledByDefault = a.available;
    return a;
}

// The strings must match those set by reasonCode. A code without a branch here, such as
// "character_impact_unavailable", gets the general note, so a new reason that needs its own
// wording needs its own branch.
QString RecipeCharacterDrift::rankingNote(const QString &reasonCode)
{
    if (reasonCode == QLatin1String("technical_neutral_base_no_final_character"))
        return QCoreApplication::translate("RecipeCharacter", "No final character is established for this technical base.");
    if (reasonCode == QLatin1String("low_character_confidence_limited"))
        return limitedText();
    if (reasonCode == QLatin1String("mixed_character_weak_influence"))
        return QCoreApplication::translate("RecipeCharacter", "Mixed character: soft preservation may retain the broad foundation.");
    return unavailableNote();
}

QString RecipeCharacterDrift::bandLabel(int band)
{
    switch (band) {
    case Band::EssentiallyUnchanged:
        return QCoreApplication::translate("RecipeCharacter", "Essentially unchanged");
    case Band::CompatibleVariation:
        return QCoreApplication::translate("RecipeCharacter", "Compatible variation");
    case Band::NoticeableShift:
        return QCoreApplication::translate("RecipeCharacter", "Noticeable shift");
    case Band::MajorTransformation:
        return QCoreApplication::translate("RecipeCharacter", "Major transformation");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Not assessed");
    }
}

QString RecipeCharacterDrift::bandSentence(int band)
{
    switch (band) {
    case Band::EssentiallyUnchanged:
        // This band has no sentence of its own, so the label stands in for it, without a full
        // stop.
        return bandLabel(band);
    case Band::CompatibleVariation:
        return QCoreApplication::translate("RecipeCharacter", "Compatible variation of the current character.");
    case Band::NoticeableShift:
        return QCoreApplication::translate("RecipeCharacter", "Noticeable character shift.");
    case Band::MajorTransformation:
        return QCoreApplication::translate("RecipeCharacter", "Major character transformation.");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Character impact cannot be assessed from the available evidence.");
    }
}

// Missing or weak evidence is handled before the impact code is looked at. A drift can hold
// ChangesBaseIdentity and still read as limited, so that a specific claim is not shown on thin
// evidence.
QString RecipeCharacterDrift::impactText(const RecipeCharacterDrift &drift, const RecipeCharacterProfile &before)
{
    if (drift.band == Band::NotAssessed)
        return unassessableText();
    if (drift.assessment == Assessment::Limited || drift.assessment == Assessment::Unassessable)
        return limitedText();
    // A neutral base has no character to support or change, so the usual impact wording would
    // mislead. Only a new dominant, accent or supporting lane counts as a direction; a
    // strengthened lane or a purely functional change keeps the text that no final character is
    // established.
    if (before.availability == CharacterAvailability::TechnicalNeutralBase) {
        const bool directed = drift.baseIdentityChanged || drift.sensoryDirectionChanged
            || drift.impact == Impact::AddsAccent || drift.impact == Impact::AddsSupporting
            || drift.impact == Impact::ChangesSensoryDirection || drift.impact == Impact::ChangesBaseIdentity;
        return directed ? QCoreApplication::translate("RecipeCharacter", "Introduces a food direction to the current technical neutral base.")
                        : QCoreApplication::translate("RecipeCharacter", "No final character is established for this technical base.");
    }
    // Several codes share a text on purpose of display only; a caller that must tell them apart
    // has to read drift.impact.
    switch (drift.impact) {
    case Impact::StrengthensBaseIdentity:
    case Impact::StrengthensSensoryDirection:
    case Impact::StrengthensSupporting:
        return supportsText();
    case Impact::AddsAccent:
    case Impact::AddsSupporting:
        return accentText();
    case Impact::ChangesSensoryDirection:
        return QCoreApplication::translate("RecipeCharacter", "Changes dominant sensory direction");
    case Impact::ChangesBaseIdentity:
        return QCoreApplication::translate("RecipeCharacter", "Changes dominant base identity");
    case Impact::FunctionalContextOnly:
        return QCoreApplication::translate("RecipeCharacter", "Functional context only");
    default:
        return QCoreApplication::translate("RecipeCharacter", "Not assessed");
    }
}

QString RecipeCharacterDrift::summaryText(const RecipeCharacterDrift &drift, const RecipeCharacterProfile &before)
{
    // For an unchanged band with a strengthened base this gives "Essentially unchanged", a line
    // break and "Supports existing character".
    return bandSentence(drift.band) + QLatin1Char('\n') + impactText(drift, before);
}

QString RecipeCharacterDrift::preferPreservingLabel()
{
    return QCoreApplication::translate("RecipeCharacter", "Prefer character-preserving suggestions");
}

QString RecipeCharacterDrift::preferPreservingHelp()
{
    return QCoreApplication::translate("RecipeCharacter", "When enabled, suggestions with similar technical benefit may be ordered to prefer lower character "
              "drift. This does not change technical scores and does not exclude character-changing suggestions.");
}

QString RecipeCharacterDrift::unassessableText()
{
    return QCoreApplication::translate("RecipeCharacter", "Character impact cannot be assessed reliably from the available ingredient evidence.");
}

// Only assembles texts: the drift and the availability come in finished and are not checked
// against the two profiles, so the caller must pass values that belong together.
CharacterDriftPreview RecipeCharacterDrift::previewBlock(const RecipeCharacterProfile &before,
                                                         const RecipeCharacterProfile &after,
                                                         const RecipeCharacterDrift &drift,
                                                         const CharacterRankingAvailability &availability,
                                                         bool preferPreserving)
{
    CharacterDriftPreview p;
    p.title = RecipeCharacter::title();
    p.optionLabel = preferPreservingLabel();
    p.optionHelp = preferPreservingHelp();
    p.optionAvailable = availability.available;
    // An unavailable option is shown unchecked even when the user's preference is on; the
    // preference itself is not altered here.
    p.optionChecked = p.optionAvailable && preferPreserving;
    // The note stays empty only when ranking is available without any reservation. A mixed
    // character is available but has a reason code, so it gets its note.
    if (!p.optionAvailable || !availability.reasonCode.isEmpty())
        p.rankingNote = rankingNote(availability.reasonCode);
    p.currentHeadline = RecipeCharacter::headlineName(before);
    p.afterHeadline = RecipeCharacter::headlineName(after);
    p.bandLabel = bandLabel(drift.band);
    p.bandSentence = bandSentence(drift.band);
    p.impactText = impactText(drift, before);

    const QString separator = QStringLiteral(": ");
    // These five lines are present in every block, in this order; the conditional lines below are
    // added after them.
    p.lines << QCoreApplication::translate("RecipeCharacter", "Current") + separator + p.currentHeadline
            << QCoreApplication::translate("RecipeCharacter", "After suggested change") + separator + p.afterHeadline << p.bandSentence << p.impactText
            << QCoreApplication::translate("RecipeCharacter", "Character assessment does not alter technical scoring.");
    // Uses the merged codes in the drift, so a caveat from either profile is enough to add the
    // line.
    if (hasProcessingCaveat(drift.issues))
        p.lines << QCoreApplication::translate("RecipeCharacter", "Processing classification is still limited for one or more ingredients.");
    if (drift.assessment == Assessment::Partial || drift.assessment == Assessment::Limited)
        p.lines << limitedText();

    p.showDisclosure = drift.discloseChange;
    // The text depends on the band alone, while showDisclosure also depends on the assessment. It
    // can therefore be filled while the flag is false, and a reader must test the flag first, as
    // the summary below does.
    if (drift.band == Band::MajorTransformation)
        p.disclosureText = QCoreApplication::translate("RecipeCharacter", "This optimization substantially changes the detected Recipe Character, including "
                              "the dominant recipe direction.");
    else if (drift.band == Band::NoticeableShift)
        p.disclosureText = QCoreApplication::translate("RecipeCharacter", "This optimization meaningfully changes the detected Recipe Character. The technical "
                              "improvement and character change are separate considerations.");

    // Gathers the block into one string in reading order. The headlines, band sentence and impact
    // text are already part of p.lines and are not added separately.
    QStringList summary{p.title, p.optionLabel,
                        p.optionChecked ? QStringLiteral("checked") : QStringLiteral("unchecked")};
    if (!p.rankingNote.isEmpty())
        summary << p.rankingNote;
    summary << p.lines;
    if (p.showDisclosure)
        summary << p.disclosureText;
    p.accessibleSummary = summary.join(QLatin1Char('\n'));
    return p;
}

QString CharacterDriftKey::toString() const
{
    // The text serves as a whole hash key and is not split again, so the bar inside the scope does
    // no harm. With scope "k|f1", after fingerprint "f2", catalog "c" and default versions it
    // reads "k|f1|f2|", the bait word, then "|1|c|1".
    const QChar bar(QLatin1Char('|'));
    return scope + bar + afterFingerprint + bar + baitTypeWord(baitType) + bar + QString::number(modelVersion) + bar
        + catalogFingerprint + bar + QString::number(driftModelVersion);
}

namespace {

// Callers hold the cache's mutex.
void resetScopeLocked(QString &scopeKey, QHash<QString, CharacterDriftCacheEntry> &entries, QStringList &order,
                      const QString &scope)
{
    if (scope == scopeKey)
        return;
    // Entries and order must be emptied together: the order list names exactly the stored keys,
    // and eviction in storeDrift relies on that.
    entries.clear();
    order.clear();
    scopeKey = scope;
}

} // namespace

// The members are handed over one by one because the helper is not a friend of the cache and
// cannot reach them itself.
void RecipeCharacterDrift::resetCache(RecipeCharacterDriftCache &cache, const CharacterDriftKey &key)
{
    QMutexLocker locker(&cache.m_mutex);
    resetScopeLocked(cache.m_scopeKey, cache.m_entries, cache.m_keyOrder, key.scope);
}

std::optional<CharacterDriftCacheEntry> RecipeCharacterDrift::cachedDrift(const RecipeCharacterDriftCache &cache,
                                                                          const CharacterDriftKey &key)
{
    // Built before locking, which keeps the time under the mutex short.
    const QString text = key.toString();
    QMutexLocker locker(&cache.m_mutex);
    const auto it = cache.m_entries.constFind(text);
    if (it == cache.m_entries.constEnd())
        return std::nullopt;
    // The copy is made while the lock is still held, so it stays valid if another thread then
    // evicts the entry or changes the scope.
    return it.value();
}

void RecipeCharacterDrift::storeDrift(RecipeCharacterDriftCache &cache, const CharacterDriftKey &key,
                                      const CharacterDriftCacheEntry &entry)
{
    const QString text = key.toString();
    QMutexLocker locker(&cache.m_mutex);
    // The scope is checked again because the mutex is free while a profile is computed, and
    // another caller may have switched the cache meanwhile.
    resetScopeLocked(cache.m_scopeKey, cache.m_entries, cache.m_keyOrder, key.scope);
    // Storing under a known key replaces the entry and makes it the newest. The count does not
    // grow, so nothing is evicted.
    if (cache.m_entries.contains(text)) {
        cache.m_keyOrder.removeOne(text);
        cache.m_keyOrder.prepend(text);
        cache.m_entries.insert(text, entry);
        return;
    }
    // The new key joins the order before the size check, so it is counted. With 64 entries stored,
    // the list grows to 65, the last key and its entry go, and the insert below brings the hash
    // back to 64.
    cache.m_keyOrder.prepend(text);
    while (cache.m_keyOrder.size() > kDriftCacheCapacity)
        cache.m_entries.remove(cache.m_keyOrder.takeLast());
    cache.m_entries.insert(text, entry);
}

QString RecipeCharacter::driftRecipeKey(const Recipe &recipe)
{
    return recipe.runtimeSessionId.isEmpty() ? recipe.name : recipe.runtimeSessionId;
}

// afterProfile is filled on each of the three paths: no cache, hit and miss. It must not point to
// the before profile, because two of them write it before evaluating, and the after profile would
// then be compared with itself.
RecipeCharacterDrift RecipeCharacter::driftOfChange(const RecipeCharacterProfile &before,
                                                    const QString &catalogFingerprint, const Recipe &changed,
                                                    const CatalogIngredientLookup &lookup,
                                                    RecipeCharacterDriftCache *cache,
                                                    RecipeCharacterProfile *afterProfile)
{
    // Deferred in a lambda so that a cache hit does not pay for classifying the changed recipe.
    const auto computeAfter = [&]() {
        return computeProfile(changed, lookup, cacheKey(driftRecipeKey(changed), QString(), changed, lookup));
    };
    if (!cache) {
        const RecipeCharacterProfile after = computeAfter();
        if (afterProfile)
            *afterProfile = after;
        return RecipeCharacterDrift::evaluate(before, after);
    }

    CharacterDriftKey key;
    // The fingerprint is part of the scope, so a current recipe with a new fingerprint empties the
    // cache even under the same recipe key.
    key.scope = before.recipeKey + QLatin1Char('|') + before.recipeFingerprint;
    key.afterFingerprint = recipeFingerprint(changed);
    key.baitType = changed.baitType;
    key.catalogFingerprint = catalogFingerprint;
    // Comes before the lookup because cachedDrift does not check the scope. Entries of another
    // scope could not match the key text anyway; this drops them at once.
    RecipeCharacterDrift::resetCache(*cache, key);
    if (const std::optional<CharacterDriftCacheEntry> hit = RecipeCharacterDrift::cachedDrift(*cache, key)) {
        if (afterProfile)
            *afterProfile = hit->afterProfile;
        // The drift is evaluated anew against the before profile passed in; what a hit saves is
        // the profile computation, not the comparison.
        return RecipeCharacterDrift::evaluate(before, hit->afterProfile);
    }
    CharacterDriftCacheEntry entry;
    // Runs without the lock, so two threads may both miss and compute the same profile; the later
    // store then replaces the earlier one.
    entry.afterProfile = computeAfter();
    entry.drift = RecipeCharacterDrift::evaluate(before, entry.afterProfile);
    RecipeCharacterDrift::storeDrift(*cache, key, entry);
    if (afterProfile)
        *afterProfile = entry.afterProfile;
    return entry.drift;
}
