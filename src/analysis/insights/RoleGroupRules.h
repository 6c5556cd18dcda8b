#pragma once

#include "core/RecipeLineType.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

struct IngredientIntelligence;

/*
 * The vocabulary that sorts one recipe line into role groups ("protein",
 * "binder", "cereal", "birdfood", "soluble", "oil", "fiber", "additive"): a
 * category table, a group read from the intelligence tags, keyword rules on the
 * key and the name, and a split read from the tags. Each rule set answers with a
 * split or with nothing; RoleGroups decides the order in which they are asked.
 */

/** Role group key to a value (grams or percent), in ascending key order; absent reads as 0. */
using RoleGroupMap = QMap<QString, double>;

/** Ordered (role group key, weight) pairs; empty means "no answer". */
using RoleGroupSplit = QList<QPair<QString, double>>;

/** Adds `amount` × weight to the entry of each group of `split`, in split order. */
void distributeOverSplit(RoleGroupMap &map, const RoleGroupSplit &split, double amount);

/** Lower-cased, trimmed, runs of white space collapsed to one space. */
QString normalizeRoleCategoryKey(const QString &text);

/**
 * The fixed table of normalised category texts to splits ("plant protein" ->
 * protein 0.7 / binder 0.3, ...). Built once, thread-safely, on first use.
 */
const QHash<QString, RoleGroupSplit> &roleGroupCategoryTable();

/**
 * Category text of a line: the entry's category trimmed; when that is empty and
 * `catalogCategories` is given, the catalog category stored under exactly
 * `lookupKey`, trimmed; otherwise empty.
 */
QString roleCategoryText(const IngredientIntelligence *entry, const QString &lookupKey,
                         const QHash<QString, QString> *catalogCategories);

/** Split of the category table under exactly `normalizedCategoryKey`, or empty. */
RoleGroupSplit roleSplitForCategory(const QString &normalizedCategoryKey);

/** One group named by the tags (first matching rule), or an empty text. */
QString roleGroupFromTags(const QStringList &tags);

/**
 * Split named by keywords of the lookup key and the name, for a line of type
 * `lineType`; empty when no rule matches.
 */
RoleGroupSplit roleSplitFromKeywords(const QString &lookupKey, const QString &name, RecipeLineType lineType);

/** Split named by the tags (protein, binder and cereal mixes first); empty when none fits. */
RoleGroupSplit roleSplitFromTags(const QStringList &tags);

/** `roleSplitFromKeywords`, else `roleSplitFromTags`. */
RoleGroupSplit roleSplitFallback(const QString &lookupKey, const QString &name,
                                 const QStringList &tags, RecipeLineType lineType);
