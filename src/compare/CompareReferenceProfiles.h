#pragma once

struct ReferenceProfileSet;

/**
 * The reference profiles the comparison looks shared profiles up in: the
 * library's active profiles, sorted. The first call reloads the library once
 * from "<application dir>/data/reference_profiles", else the relative
 * "data/reference_profiles", else the library's own default, unless the library
 * has read that folder already; every call refreshes the set from the library.
 * GUI thread only.
 */
const ReferenceProfileSet &compareReferenceProfileSet();
