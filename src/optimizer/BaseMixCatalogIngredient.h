#pragma once

#include <QList>

struct Ingredient;
struct RecipeLine;

/**
 * The catalog ingredient of a line as the base-mix rules and the dry-mix families
 * find it: by id key, else by name key, else an ingredient whose id key equals the
 * line's name key (a line named by an id); null when none matches. The pointer
 * refers into `catalog`. Inside a search the catalog's preparation answers by hash.
 */
const Ingredient *baseMixCatalogIngredient(const RecipeLine &line, const QList<Ingredient> &catalog);
