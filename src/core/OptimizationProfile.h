#pragma once

/** The optimizer's goal. The integers are stored and compared as they are. */
enum class OptimizationProfile : int {
    None = -1,
    Balanced = 0,
    Digestibility = 1,
    Attraction = 2,
    Structure = 3,
    Hardness = 4,
    ShelfStable = 5,
    Freezer = 6,
    HighProtein = 7,
};
