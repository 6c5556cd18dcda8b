#pragma once

#include <QString>

class QDateTime;

struct BatchRecord;
struct ProductionRecord;

/*
 * How a batch is named to the user: as the Batches tab lists it (the recipe
 * with its version, the time of the commit), the id after. Every notice that
 * names a batch uses these, so a batch reads the same in the list and in the
 * box that speaks of it. Texts are translated in the context "BatchName".
 */

/** " (v%1)" from the version text, else the version number, else the version id; empty when none. */
QString batchVersionLabel(const BatchRecord &batch);
/** The recipe cell of the Batches tab: the recipe's shown name and `batchVersionLabel`. */
QString batchRecipeText(const BatchRecord &batch);
/** The commit's time as stored in `timestampUtc`; invalid when none or unreadable. */
QDateTime batchTime(const BatchRecord &batch);
/** The time cell of the Batches tab: the commit's `displayDateTime`; "-" when none, empty when unreadable. */
QString batchTimeText(const BatchRecord &batch);
/**
 * "Recipe (v3), 02.03.26 08:00 (B1772438400)" in German: `batchRecipeText`, `batchTimeText`
 * and the id; the parts a batch lacks are left out, and a batch without
 * recipe and time is its id alone.
 */
QString batchDisplayName(const BatchRecord &batch);
/** The same name from the batch's production record, for a batch the history no longer lists. */
QString batchDisplayName(const ProductionRecord &record);
