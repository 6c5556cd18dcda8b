#pragma once

#include <QString>

/**
 * The recipe domain a finding belongs to. The codes are stored in findings
 * and compared by the ranking, so they never change.
 */
enum class FindingDomain : int {
    General = 0,
    Structure = 1,
    Binding = 2,
    Hardness = 3,
    Porosity = 4,
    Leakage = 5,
    Solubility = 6,
    Attraction = 7,
    Digestibility = 8,
    Oil = 9,
    Protein = 10,
    Amino = 11,
    Hydration = 12,
    Preservation = 13,
    ShelfLife = 14,
    Density = 15,
    Buoyancy = 16,
    Cost = 17,
    Inventory = 18,
    Taxonomy = 19,
    Synergy = 20,
    Comparison = 21,
};

/** The lower-case keyword of a domain code ("shelf_life" …); "general" for any code outside 0..21. */
QString findingDomainKeyword(int domain);
