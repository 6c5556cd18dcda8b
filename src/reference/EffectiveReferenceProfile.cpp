/*
 * Resolves the reference profile a recipe is measured against and proposes profiles to choose
 * from. A recipe that names a profile is answered from the set alone, even when the lookup finds
 * nothing; the diagnostic switches are read only for a recipe without a profile id and with the
 * caller's permission. Suggestions come from fixed rules on bait type and context, each kept only
 * if the set holds its profile. Both functions only read the set, and the resolved profile is a
 * pointer from its lookup, not a copy.
 */
#include "reference/EffectiveReferenceProfile.h"

#include "core/Recipe.h"
#include "core/ReferenceProfile.h"
#include "platform/DiagnosticSwitches.h"
#include "reference/ReferenceProfileSet.h"

#include <QByteArray>

#include <algorithm>

namespace {

constexpr int kMaxSuggestions = 3;

// A developer switch, read with the others at start-up; tests set it per case through the table.
bool environmentFallbackEnabled()
{
    // Text that is no integer leaves `ok` false, so an unset switch, "on", "0" and "-1" all keep
    // the fallback off, while " 2 " turns it on.
    bool ok = false;
    const int value = QString::fromLocal8Bit(diagnosticSwitchValue("QVN_REFERENCE_PROFILE")).trimmed().toInt(&ok);
    return ok && value > 0;
}

// The id is only a candidate: the caller still looks it up in the set, so a bait word without a
// profile there selects nothing.
QString profileIdForBaitType(BaitType baitType)
{
    // The built-in hook-bait profiles carry the kinds' stored words as ids.
    if (isHookbaitType(baitType))
        return baitTypeWord(baitType);
    return QStringLiteral("balanced");
}

} // namespace

EffectiveReferenceProfile effectiveReferenceProfile(const Recipe &recipe, const ReferenceProfileSet &profiles,
                                                    bool allowEnvironmentFallback)
{
    EffectiveReferenceProfile result;
    ReferenceProfileSelection selection = recipe.referenceProfileSelection;
    // The stored status is not carried over: it is worked out again against the set as it is now.
    // A blank id whose status is not None goes through the same check.
    if (!selection.profileId.trimmed().isEmpty() || selection.status != ReferenceSelectionStatus::None)
        selection.status = selection.fingerprintState(profiles.findProfile(selection.profileId));
    else
        selection.status = ReferenceSelectionStatus::None;
    result.selection = selection;
    result.state = selection.status;

    // A named profile that the set lacks ends here too, with a null `profile` and the state
    // telling why; the fallback does not stand in for it.
    if (!selection.profileId.trimmed().isEmpty()) {
        result.profile = profiles.findProfile(selection.profileId);
        return result;
    }
    if (!allowEnvironmentFallback || !environmentFallbackEnabled())
        return result;

    QString profileId = QString::fromLocal8Bit(diagnosticSwitchValue("QVN_REFERENCE_PROFILE_ID"));
    if (profileId.trimmed().isEmpty())
        profileId = profileIdForBaitType(recipe.baitType);
    const ReferenceProfile *profile = profiles.findProfile(profileId);
    // An unknown id leaves the result as the recipe gave it, with `fromLegacyEnvironment` still
    // false.
    if (!profile)
        return result;
    result.profile = profile;
    result.fromLegacyEnvironment = true;
    // Replaces the recipe's blank selection; the state is then read from the new one so that the
    // two stay equal.
    result.selection = makeReferenceProfileSelection(*profile, ReferenceSelectionSource::LegacyEnvironment);
    result.state = result.selection.status;
    return result;
}

QList<ReferenceProfileSuggestion> suggestReferenceProfiles(const ReferenceProfileSuggestionContext &context,
                                                           const ReferenceProfileSet &profiles)
{
    QList<ReferenceProfileSuggestion> suggestions;
    // The first rule to propose an id keeps it, and later calls are dropped once the list is full,
    // so call order matters here as well as priority.
    const auto add = [&](const char *profileId, const char *reason, const char *confidence, int priority) {
        const QString id = QLatin1String(profileId);
        if (!profiles.findProfile(id))
            return;
        const bool known = std::any_of(suggestions.cbegin(), suggestions.cend(),
                                       [&id](const ReferenceProfileSuggestion &s) { return s.profileId == id; });
        if (known || suggestions.size() >= kMaxSuggestions)
            return;
        ReferenceProfileSuggestion suggestion;
        suggestion.profileId = id;
        suggestion.reasonId = QLatin1String(reason);
        suggestion.confidence = QLatin1String(confidence);
        suggestion.priority = priority;
        suggestion.metadata.insert(QStringLiteral("baitType"), baitTypeWord(context.baitType));
        suggestions.append(suggestion);
    };

    if (context.baitType == BaitType::Popup)
        add("popup", "reference_profile.suggestion.bait_type_popup", "high", 100);
    else if (context.baitType == BaitType::Wafter)
        add("wafter", "reference_profile.suggestion.bait_type_wafter", "high", 100);
    if (context.coldWaterContext)
        add("cold_water", "reference_profile.suggestion.cold_water_context", "medium", 80);
    if (context.longCampaignContext)
        add("campaign", "reference_profile.suggestion.long_campaign_context", "medium", 70);
    // Asks what was found, not which rules applied: a pop-up recipe without context flags, in a
    // set without "popup", gets "balanced" at 10.
    if (suggestions.isEmpty())
        add("balanced", "reference_profile.suggestion.general_balanced", "low", 10);

    // Equal priorities fall back to the id, which keeps the order the same from run to run.
    std::stable_sort(suggestions.begin(), suggestions.end(),
                     [](const ReferenceProfileSuggestion &a, const ReferenceProfileSuggestion &b) {
                         if (a.priority != b.priority)
                             return a.priority > b.priority;
                         return a.profileId < b.profileId;
                     });
    if (suggestions.size() > kMaxSuggestions)
        suggestions.resize(kMaxSuggestions);
    return suggestions;
}
