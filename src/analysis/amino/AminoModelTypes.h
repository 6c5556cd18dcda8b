#pragma once

#include "catalog/IngredientAmino.h"
#include "core/AminoAcid.h"
#include "core/AminoProfileKind.h"

#include <QList>
#include <QString>

#include <array>

struct Ingredient;

/** Where the amino values of one recipe line came from, strongest first. */
enum class AminoSourceTier : int {
    Measured = 0,
    Literature = 1,
    Estimated = 2,
    BucketFallback = 3,
    Unknown = 4,
};

/** Protein source class of an ingredient, from keywords of its texts. */
enum class ProteinSourceClass : int {
    Unknown = 0,
    MarineFish = 1,
    Crustacean = 2,
    Milk = 3,
    Egg = 4,
    Blood = 5,
    PlantConcentrate = 6,
    Cereal = 7,
    NutSeed = 8,
    YeastFermented = 9,
    Hydrolysate = 10,
    BinderFiller = 11,
    LiquidAttractor = 12,
};

/** How an ingredient can leak free amino acids or small peptides. */
enum class FreeAminoContributorType : int {
    None = 0,
    Hydrolysate = 1,
    FreeAmino = 2,
    SolublePeptide = 3,
};

/** Number of essential amino groups. */
inline constexpr int kEssentialGroupCount = 10;

/**
 * Ten essential group values in grams per 100 g of protein, in the order of the
 * essential group table; a negative value marks a missing group.
 */
using AminoGroupProfile = std::array<double, kEssentialGroupCount>;

/** One row of the essential amino group table. */
struct EssentialAminoGroup
{
    /** Stored key, e.g. "methionine_cystine". */
    const char *key;
    /** Display name, never translated, e.g. "Methionine + Cystine". */
    const char *displayName;
    /** Grams of the group per 100 g of protein that count as enough. */
    double reference;
};

/** The ten essential amino groups; the position is the group index everywhere. */
inline constexpr std::array<EssentialAminoGroup, kEssentialGroupCount> kEssentialAminoGroups = {{
    {"lysine", "Lysine", 7.0},
    {"methionine_cystine", "Methionine + Cystine", 4.2},
    {"threonine", "Threonine", 4.2},
    {"tryptophan", "Tryptophan", 1.1},
    {"arginine", "Arginine", 6.0},
    {"leucine", "Leucine", 8.0},
    {"isoleucine", "Isoleucine", 4.4},
    {"valine", "Valine", 5.2},
    {"phenylalanine_tyrosine", "Phenylalanine + Tyrosine", 9.5},
    {"histidine", "Histidine", 2.5},
}};

/** A protein bucket: id 1 to 9 with its key, or id 0 with an empty key. */
struct ProteinBucket
{
    int id = 0;
    QString key;
};

/** The amino profile one catalog ingredient resolves to. */
struct ResolvedAminoProfile
{
    /** Twelve values in grams per 100 g of protein; −1 where absent. */
    AminoProfile aminoValues = unknownAminoProfile();
    AminoSourceTier tier = AminoSourceTier::Unknown;
    AminoProfileKind kind = AminoProfileKind::Unknown;
    /** 0 to 1. */
    double confidence = 0.0;
    /** The values are the class fallback profile of the ingredient's protein class. */
    bool fallbackFlag = false;
    ProteinSourceClass proteinClass = ProteinSourceClass::Unknown;
};

/** Protein mass (g/kg of dry mix) of a limiting analysis by where its amino data came from. */
struct AminoSourceMasses
{
    double measuredLab = 0.0;
    double manufacturerSpec = 0.0;
    double literatureEstimate = 0.0;
    double userEntered = 0.0;
    /** Lines summed with a class fallback profile of their own. */
    double classFallback = 0.0;
    /** Lines summed with an ingredient-specific profile of their own. */
    double ingredientSpecific = 0.0;
    double unknown = 0.0;
};

/** One counted line summed with its catalog ingredient's resolved profile. */
struct AminoSourceEntry
{
    /** Display name, "|" and the lower-cased source text. */
    QString key;
    /** "name: source". */
    QString displayText;
    /** Shortened source reference of the ingredient. */
    QString reference;
    QString note;
    double proteinMass = 0.0;
};

/** One counted line with a group profile, as the group breakdown sees it. */
struct AminoLineContribution
{
    QString ingredientId;
    QString displayName;
    /** The profile the line was summed with. */
    AminoGroupProfile groupValues{};
    double gramsPerKg = 0.0;
    /** Grams of protein per kilogram of dry mix. */
    double proteinMass = 0.0;
    AminoProfile aminoValues = unknownAminoProfile();
    AminoSourceTier tier = AminoSourceTier::Unknown;
    AminoProfileKind kind = AminoProfileKind::Unknown;
    double confidence = 0.0;
    bool fallbackFlag = false;
    ProteinSourceClass proteinClass = ProteinSourceClass::Unknown;
    /** A catalog ingredient was found and its profile resolved. */
    bool resolved = false;
    /** The resolved values were usable and are the line's profile. */
    bool usesResolvedProfile = false;
    /** The line was summed with an ingredient-specific profile of its own. */
    bool ingredientSpecific = false;
    AminoSourceType sourceType = AminoSourceType::Unknown;
};

/** One line that adds to the free amino and peptide signal. */
struct FreeAminoContributor
{
    QString name;
    /** The catalog row behind the line; its shown name is looked up only for the listed few. */
    const Ingredient *ingredient = nullptr;
    FreeAminoContributorType type = FreeAminoContributorType::None;
    /** g/kg of dry mix, ml/kg for liquid lines; never negative. */
    double amount = 0.0;
    /** 0 to 1. */
    double solubility = 0.0;
    /** 0 to 1. */
    double contribution = 0.0;
    /** Counted in the liquid pass. */
    bool liquid = false;
    /** Recipe line position, the last tie-breaker of the display order. */
    int position = 0;
};

/** How the amount of one contributor is scaled into its contribution. */
struct FreeAminoScale
{
    double capGramsPerKg = 60.0;
    double gramScale = 1.0;
    double minProteinFactor = 0.25;
};
