#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct RecipeDiagnosticFinding;
struct RecipeImprovementItem;
struct RecipeWarningList;

/*
 * Reconciles the advice made for the recipes tab with the recipe's warnings:
 * advice that would worsen a reported structure, egg, water or oil problem is
 * rewritten as review advice or dropped, and review items answer broken
 * lines, stale inventory, egg level and drying. Texts in the context
 * "RecipeImprovementAdvisor".
 */
namespace RecipeImprovementAdvisor {

/**
 * Drops oil additions under an oil-load warning and turns additions of
 * strong structure builders or egg products under a hard-structure, egg or
 * water-retention warning into review-only advice. Titles, reasons,
 * priorities, confidences and rule keys never change.
 */
void applyStructureReleaseGuard(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings);

/** Appends the broken-lines, stale-inventory, egg-level and drying items whose findings exist, once each. */
void addWarningListAdvice(QList<RecipeImprovementItem> &items, const RecipeWarningList &warnings);

} // namespace RecipeImprovementAdvisor

/** True when the lower-cased `text` contains one of the lower-case `words`; an empty word never matches. */
bool lowerTextContainsAny(const QString &text, const QStringList &words);

/**
 * The first finding with exactly `key` (when not empty), else the first whose
 * key, title and text mention one of `words`; null when none.
 */
const RecipeDiagnosticFinding *findWarningFinding(const RecipeWarningList &warnings, const QString &key,
                                                  const QStringList &words);

/** True when any finding mentions one of `words`. */
bool warningListMentionsAny(const RecipeWarningList &warnings, const QStringList &words);

/** True when the item's suggestion or candidate name mentions one of `words`. */
bool adviceItemMentionsAny(const RecipeImprovementItem &item, const QStringList &words);
