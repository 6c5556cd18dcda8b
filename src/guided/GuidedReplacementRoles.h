#pragma once

#include <QString>

/*
 * The replacement roles of reference lines and the compatibility score of a
 * 1:1 replacement candidate for a line of a role. Pure.
 */

/** Replacement role of a reference line; the numbers are fixed. */
enum class GuidedReplacementRole : int {
    Unknown = 0,
    MarineProteinAnchor = 1,
    CerealBinder = 2,
    PlantProteinCarrier = 3,
    MilkProteinBinder = 4,
    BirdfoodTexture = 5,
    NutSeedCarrier = 6,
    SolubleAttractor = 7,
    SaltMineral = 8,
    ShelfPreservative = 9,
    HumectantLiquid = 10,
    PopupBase = 11,
    WafterBase = 12,
    FlavourSignal = 13,
    VisualSupport = 14,
    OilEnergy = 15,
    BinderHardener = 16,
};

/** One offered replacement. */
struct GuidedReplacementCandidate
{
    int catalogIndex = -1;
    QString name;
    int role = 0;
    int score = 0;
    /** 0 same family, 1 neighbouring family, 2 fallback; 99 unset. */
    int tier = 99;
    QString reason;
};

/**
 * The score (0 = not offered) of a candidate of `candidateRole` for a line of
 * `lineRole` in a recipe of `recipeType`; `text` is the candidate's search
 * text, lower case with white space collapsed. `reason` and `tier` receive the
 * rule that decided ("compatible" and 0 when none).
 */
int guidedReplacementCompatibility(int lineRole, int recipeType, int candidateRole, const QString &text,
                                   QString *reason = nullptr, int *tier = nullptr);
/** Higher score first, then lower tier, then the lower-cased name in code-unit order. */
bool guidedReplacementCandidateBefore(const GuidedReplacementCandidate &a, const GuidedReplacementCandidate &b);
