#pragma once

struct Ingredient;

/**
 * Whether two catalog rows hold the same values in every field (knowledge
 * blocks, reference assignment and identity mapping included). A number that
 * is not a number never equals itself, so such a row counts as changed.
 */
bool sameRowContent(const Ingredient &a, const Ingredient &b);
