#pragma once

#include "core/Recipe.h"

#include <QList>
#include <QPair>
#include <QString>

/** One feeding boilie a hook bait can be compared with: its session id and its label. */
using InsightsFeedOption = QPair<QString, QString>;

/**
 * The feeding boilies offered for the hook bait `hookbaitSessionId`: boilies
 * of `recipes` with a session id that is not the hook bait's and whose name
 * does not begin with "[Lab]" in any case, in list order. A name that occurs
 * more than once is labelled "%1 (Boilie %2)" with its occurrence number.
 */
QList<InsightsFeedOption> insightsFeedBoilieOptions(const QList<Recipe> &recipes, const QString &hookbaitSessionId);
