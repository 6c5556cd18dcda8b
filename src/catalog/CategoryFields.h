#pragma once

class QvnCategoryRegistry;
struct Ingredient;

/**
 * Sets `primaryCategoryId`/`categoryUnresolved` through `registry` and, when a primary
 * category resolved, classifies the secondary category and tags with the taxonomy.
 */
void applyCategoryFields(QvnCategoryRegistry &registry, Ingredient &ingredient);
