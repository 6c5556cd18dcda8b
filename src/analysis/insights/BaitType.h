#pragma once

#include <QtGlobal>

struct Recipe;

/** The scoring road of a recipe. The integers are stored and compared as they are. */
enum class BaitType : qint32 {
    Boilie = 0,
    Wafter = 1,
    Popup = 2,
};

/**
 * Bait type of a recipe: its bait-type text ("popup", "pop-up", "pop_up",
 * "wafter", "boilie", "boil"; trimmed, any case) when recognised, else the
 * first of "popup"/"pop-up"/"pop_up" and "wafter" found in its lower-cased
 * name, else boilie. Returns 0 boilie, 1 wafter, 2 pop-up.
 */
qint32 detectBaitType(const Recipe &recipe);
