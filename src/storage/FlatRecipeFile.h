#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QList>
#include <QString>

struct Ingredient;
struct Recipe;

/**
 * The content of "recipes.json": {"schemaVersion": 3, "recipes": [...]}, one
 * object per recipe in list order, as an indented JSON document. A line whose
 * index lies inside `catalog` is written with that ingredient's id; any other
 * line keeps its own id. Families, versions, mass accounting, usage purpose,
 * goal, reference profile, cost snapshot and coverage are not part of it.
 */
QByteArray serializeFlatRecipesJson(const QList<Recipe> &recipes, const QList<Ingredient> &catalog);

/**
 * Writes "recipes.json" to `path` atomically. Nothing reads the file back; it
 * is a snapshot for backup archives. On failure the previous file is kept and
 * the status carries the writer's code and message. With `rollingCopiesToKeep`
 * above zero the previous file is first copied into the "backup" folder.
 */
OperationStatus saveFlatRecipesJson(const QString &path, const QList<Recipe> &recipes,
                                    const QList<Ingredient> &catalog, int rollingCopiesToKeep = 0);
