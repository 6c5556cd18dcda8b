#include "guided/GuidedReplacementRoles.h"

namespace {

bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool rolesAre(int a, int b, GuidedReplacementRole x, GuidedReplacementRole y)
{
    return (a == int(x) && b == int(y)) || (a == int(y) && b == int(x));
}

} // namespace

int guidedReplacementCompatibility(int lineRole, int recipeType, int candidateRole, const QString &text,
                                   QString *reason, int *tier)
{
    auto decide = [&](const char *why, int level, int score) {
        if (reason)
            *reason = QString::fromLatin1(why);
        if (tier)
            *tier = level;
        return score;
    };
    using R = GuidedReplacementRole;
    if (lineRole == int(R::BirdfoodTexture)
        && containsAny(text, {"maize grits", "micronized maize", "toasted maize meal"}))
        return decide("texture_carrier_fallback", 2, 60);
    if (lineRole == int(R::MilkProteinBinder)
        && (candidateRole == int(R::BinderHardener) || containsAny(text, {"egg albumin", "albumen"})))
        return decide("milk_binder_hardener_fallback", 2, 65);
    if (lineRole == int(R::SolubleAttractor) && containsAny(text, {"brewers yeast", "brewer's yeast"}))
        return decide("yeast_fallback", 2, 60);
    if (recipeType == 1 && rolesAre(lineRole, candidateRole, R::PopupBase, R::WafterBase))
        return decide("popup_wafter_base_family", 1, 80);
    if (candidateRole == lineRole && lineRole != int(R::Unknown))
        return decide("exact_role_family", 0, 100);
    if (rolesAre(lineRole, candidateRole, R::CerealBinder, R::PlantProteinCarrier))
        return decide("cereal_plant_carrier", 1, 70);
    return decide("compatible", 0, 0);
}

bool guidedReplacementCandidateBefore(const GuidedReplacementCandidate &a, const GuidedReplacementCandidate &b)
{
    if (a.score != b.score)
        return a.score > b.score;
    if (a.tier != b.tier)
        return a.tier < b.tier;
    return a.name.toLower() < b.name.toLower();
}
