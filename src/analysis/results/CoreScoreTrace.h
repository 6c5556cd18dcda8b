#pragma once

#include <QList>
#include <QString>

#include <optional>

/** One line's share in the recipe digestibility, as the per-ingredient loop found it. */
struct DigestibilitySourceEntry
{
    /** Ingredient id, else the lookup key. */
    QString key;
    double grams = 0.0;
    double influenceWeight = 0.0;
    /** 0..1. */
    double digestibility = 0.0;
    /** "EXPLICIT" or "FALLBACK". */
    QString source;
    double sourceConfidence = 0.0;
    double tagFactor = 0.0;
    double adjustedDigestibility = 0.0;
    double confidenceWeight = 0.0;
    /** adjustedDigestibility × confidenceWeight. */
    double contribution = 0.0;
};

/** Terms of the solubility score, in computation order; the last is the score. */
struct SolubilityTrace
{
    double weightedSum = 0.0;
    double solubleSignal = 0.0;
    double attractorTerm = 0.0;
    double microAttractorTerm = 0.0;
    double signalBlend = 0.0;
    double digestiveSignalTerm = 0.0;
    double baseBlend = 0.0;
    double solubilityScore = 0.0;
};

/** Terms of the leakage score; the last is the score. */
struct LeakageTrace
{
    double solubilityTerm = 0.0;
    double leakageSumTerm = 0.0;
    double porosityTerm = 0.0;
    double waterAbsorptionTerm = 0.0;
    /** 0 or less. */
    double structurePenalty = 0.0;
    /** 0 or less. */
    double oilPenalty = 0.0;
    double rawClamped = 0.0;
    double rawClampedAgain = 0.0;
    double leakageScore = 0.0;
};

/** Terms of the binding score; the last is the score. */
struct BindingTrace
{
    double bindingEffectSum = 0.0;
    double structuralBase = 0.0;
    double binderShare = 0.0;
    double cerealShare = 0.0;
    double fiberShare = 0.0;
    double eggContribution = 0.0;
    double eggFactor = 0.0;
    double liquidRelease = 0.0;
    /** 0 or less. */
    double liquidPenalty = 0.0;
    double bindingTerm = 0.0;
    double structureTerm = 0.0;
    double eggTerm = 0.0;
    double termsClamped = 0.0;
    double bindingScore = 0.0;
};

/** Terms of the hardness score; the 16th member is the score. */
struct HardnessTrace
{
    double cohesionSum = 0.0;
    double cohesionRatio = 0.0;
    double thermalSum = 0.0;
    double thermalRatio = 0.0;
    double eggContribution = 0.0;
    double structuralBase = 0.0;
    double cohesionTerm = 0.0;
    double thermalTerm = 0.0;
    double eggTerm = 0.0;
    double baseTerm = 0.0;
    double ingredientHardnessTerm = 0.0;
    double liquidPenalty = 0.0;
    double liquidLoad = 0.0;
    double hardnessGramsShare = 0.0;
    double rawClamped = 0.0;
    double hardnessScore = 0.0;
    double rawClampedAgain = 0.0;
};

/** The digestibility record of one core scoring; each analysis starts it as below. */
struct DigestibilityTrace
{
    double meanDigestibility = 0.0;
    double meanAdjustment = 0.0;
    double cerealFactor = 1.0;
    double rawClamped = 0.0;
    double digestibilityScore = 0.0;
    double digestibilityConfidence = 0.0;
    QString confidenceLabel;
    QList<DigestibilitySourceEntry> sources;
};

/**
 * The intermediate terms of the last boilie core scoring on one thread. The
 * analysis entry keeps one per thread; the digestibility record is absent until
 * the first core scoring on that thread.
 */
struct CoreScoreTrace
{
    SolubilityTrace solubility;
    LeakageTrace leakage;
    BindingTrace binding;
    HardnessTrace hardness;
    std::optional<DigestibilityTrace> digestibility;
};
