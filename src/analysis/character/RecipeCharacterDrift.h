#pragma once

#include "analysis/character/RecipeCharacterProfile.h"

#include <QHash>
#include <QMutex>
#include <QString>
#include <QStringList>

#include <optional>

struct RecipeCharacterComparison;

/*
 * How far a suggested change (an optimized recipe, or one suggestion applied to
 * a copy) moves the recipe character, apart from what it does to the technical
 * values: a band, how well the evidence supports it and what kind of move it
 * is, with the texts of the optimization preview and of suggestion cards. The
 * drift never changes a technical score.
 */

/** How far the character moves; one to one from the comparison's magnitude. */
namespace CharacterDriftBand {
enum Code : int {
    EssentiallyUnchanged = 0,
    CompatibleVariation = 1,
    NoticeableShift = 2,
    MajorTransformation = 3,
    NotAssessed = 4,
};
}

/** How well the evidence supports the drift. */
namespace CharacterDriftAssessment {
enum Code : int { Full = 0, Partial = 1, Limited = 2, Unassessable = 3 };
}

/** What the change does to the character. */
namespace CharacterDriftImpact {
enum Code : int {
    StrengthensBaseIdentity = 0,
    StrengthensSensoryDirection = 1,
    StrengthensSupporting = 2,
    AddsAccent = 3,
    AddsSupporting = 4,
    ChangesSensoryDirection = 5,
    ChangesBaseIdentity = 6,
    FunctionalContextOnly = 7,
    NotAssessed = 8,
};
}

/** Whether character-aware ranking can work for a recipe. */
struct CharacterRankingAvailability
{
    bool available = false;
    /** Always equal to `available`. */
    bool enabledByDefault = false;
    QString reasonCode;
};

/** The "Recipe Character" block of one optimization preview; plain texts. */
struct CharacterDriftPreview
{
    QString title;
    QString optionLabel;
    QString optionHelp;
    bool optionAvailable = false;
    bool optionChecked = false;
    QString rankingNote;
    QString currentHeadline;
    QString afterHeadline;
    QString bandLabel;
    QString bandSentence;
    QString impactText;
    /** The section body, one entry per line. */
    QStringList lines;
    bool showDisclosure = false;
    QString disclosureText;
    QString accessibleSummary;
};

struct RecipeCharacterDriftCache;
struct CharacterDriftCacheEntry;
struct CharacterDriftKey;

/** The drift of one change, and the functions that evaluate and present it. */
struct RecipeCharacterDrift
{
    int band = CharacterDriftBand::NotAssessed;
    int assessment = CharacterDriftAssessment::Unassessable;
    int impact = CharacterDriftImpact::NotAssessed;
    bool baseIdentityChanged = false;
    bool sensoryDirectionChanged = false;
    /** The preview must show its disclosure text. */
    bool discloseChange = false;
    /** Issue codes of both profiles, their comparison and their base and sensory summaries, each once. */
    QStringList issues;

    /** The drift from `before` (the unchanged recipe) to `after`. Pure; never fails. */
    static RecipeCharacterDrift evaluate(const RecipeCharacterProfile &before, const RecipeCharacterProfile &after);

    /** Band of a `CharacterChangeMagnitude`; Unknown and any other value give NotAssessed. */
    static int bandOfMagnitude(int magnitude);

    /** Assessment from both confidences and the comparison state, before the processing caveat. */
    static int assessmentOf(const RecipeCharacterProfile &before, const RecipeCharacterProfile &after,
                            int comparisonState);

    /** Impact kind from the comparison, the before profile deciding what "strengthens" means. */
    static int impactKind(const RecipeCharacterProfile &before, const RecipeCharacterComparison &comparison);

    /** The ordered union of the issue codes, empty codes left out. */
    static QStringList mergeIssueCodes(const RecipeCharacterProfile &before, const RecipeCharacterProfile &after,
                                       const RecipeCharacterComparison &comparison);

    /** Whether `issues` hold a code that says processing classification is still uncertain. */
    static bool hasProcessingCaveat(const QStringList &issues);

    /** Whether character-aware ranking can work for the recipe of `before`. */
    static CharacterRankingAvailability reasonCode(const RecipeCharacterProfile &before);

    /** The impact text of `drift`; `before` decides the technical-base wording. Never empty. */
    static QString impactText(const RecipeCharacterDrift &drift, const RecipeCharacterProfile &before);

    /** The one-glance text of a suggestion card: band sentence, a line break, impact text. */
    static QString summaryText(const RecipeCharacterDrift &drift, const RecipeCharacterProfile &before);

    /** The preview's text block; `preferPreserving` is the state of the preview's option. */
    static CharacterDriftPreview previewBlock(const RecipeCharacterProfile &before,
                                              const RecipeCharacterProfile &after, const RecipeCharacterDrift &drift,
                                              const CharacterRankingAvailability &availability,
                                              bool preferPreserving);

    /** Label of a band; other codes "Not assessed". */
    static QString bandLabel(int band);
    /** Sentence of a band; other codes the not-assessed sentence. */
    static QString bandSentence(int band);
    /** Note on character-aware ranking for a reason code; unknown codes, also the empty one, the unavailable note. */
    static QString rankingNote(const QString &reasonCode);

    static QString preferPreservingLabel();
    static QString preferPreservingHelp();
    /** Shown by the preview dialog when no preview can be built. */
    static QString unassessableText();

    /** Makes `cache` serve the key's scope: another scope empties it first. */
    static void resetCache(RecipeCharacterDriftCache &cache, const CharacterDriftKey &key);
    /** A copy of the entry stored under the key, or none. Neither checks the scope nor refreshes the entry. */
    static std::optional<CharacterDriftCacheEntry> cachedDrift(const RecipeCharacterDriftCache &cache,
                                                               const CharacterDriftKey &key);
    /**
     * Stores `entry` as the newest under the key, after the scope check of
     * `resetCache`; beyond `kDriftCacheCapacity` entries the one stored longest
     * ago is dropped.
     */
    static void storeDrift(RecipeCharacterDriftCache &cache, const CharacterDriftKey &key,
                           const CharacterDriftCacheEntry &entry);

    /** Most entries one drift cache keeps. */
    static constexpr int kDriftCacheCapacity = 64;
};

/** Identifies one changed recipe within one preview; built by the client. */
struct CharacterDriftKey
{
    /** The before profile's recipe key and fingerprint, joined by "|". */
    QString scope;
    /** `RecipeCharacter::recipeFingerprint` of the changed recipe. */
    QString afterFingerprint;
    /** The changed recipe's kind. */
    BaitType baitType = BaitType::Boilie;
    int modelVersion = 1;
    /** The before profile's catalog fingerprint. */
    QString catalogFingerprint;
    int driftModelVersion = 1;

    /** "scope|afterFingerprint|baitType|modelVersion|catalogFingerprint|driftModelVersion", the bait type as its stored word. */
    QString toString() const;
};

/** An after profile and the drift evaluated with it. */
struct CharacterDriftCacheEntry
{
    RecipeCharacterProfile afterProfile;
    RecipeCharacterDrift drift;
};

/**
 * After profiles of one open optimization preview, so that refreshing the
 * preview (toggling its option, say) does not classify a changed recipe again.
 * Owned by the preview for its lifetime; used through the static functions of
 * `RecipeCharacterDrift`, each of which holds the mutex for its whole run.
 */
struct RecipeCharacterDriftCache
{
    RecipeCharacterDriftCache() = default;
    Q_DISABLE_COPY_MOVE(RecipeCharacterDriftCache)

private:
    friend struct RecipeCharacterDrift;

    mutable QMutex m_mutex;
    QString m_scopeKey;
    QHash<QString, CharacterDriftCacheEntry> m_entries;
    /** Key texts, most recently stored first. */
    QStringList m_keyOrder;
};

namespace RecipeCharacter {

/**
 * The drift of `changed` against the already computed `before` profile, as
 * the optimization preview does it: the after profile comes from `cache` when
 * given and holding it, else it is computed under its own key (recipe key of
 * `changed`, empty version) with `lookup` and stored. `catalogFingerprint` is
 * that of the before profile's key. `afterProfile`, when given, receives the
 * after profile.
 */
RecipeCharacterDrift driftOfChange(const RecipeCharacterProfile &before, const QString &catalogFingerprint,
                                   const Recipe &changed, const CatalogIngredientLookup &lookup,
                                   RecipeCharacterDriftCache *cache, RecipeCharacterProfile *afterProfile = nullptr);

/** The key of a recipe in the drift calling order: its session id, or its name when that is empty. */
QString driftRecipeKey(const Recipe &recipe);

} // namespace RecipeCharacter
