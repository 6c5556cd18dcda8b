#pragma once

#include "production/BatchCommitService.h"
#include "support/CatalogFixtures.h"

#include <QList>
#include <QString>

#include <memory>

class AppSession;

/** A small built-in catalog over the three physical forms, and sessions loaded from it. */
namespace CatalogSessionFixture {

/**
 * Eight built-in rows: Fish Meal, Krill Meal, Whey Protein (dry), Fish Oil,
 * Salmon Oil, Molasses (liquid), Scopex, Strawberry Flavour (flavour).
 */
QList<CatalogFixtures::CsvRow> builtInRows();

/**
 * A session over `dataDir` whose built-in catalog is `rows` (written to
 * "builtin.csv" beside the data folder), with every start-up step run and
 * the showcase recipes switched off, so the inventory starts empty. The
 * install data folder must be set by the test (an empty one gives no
 * intelligence and the built-in category registry).
 */
std::unique_ptr<AppSession> loadedSession(const QString &dataDir,
                                          const QList<CatalogFixtures::CsvRow> &rows = builtInRows());

/**
 * A session started again over `dataDir`, as the next start of the program
 * is: the built-in catalog beside the folder is written as `loadedSession`
 * writes it, but the settings file is read as the folder holds it.
 */
std::unique_ptr<AppSession> restartedSession(const QString &dataDir,
                                             const QList<CatalogFixtures::CsvRow> &rows = builtInRows());

/** The catalog position of `id` in the session, or −1. */
int indexOf(const AppSession &session, const QString &id);

/**
 * A commit of "Spring mix", a locked version 1 of dry lines: `grams` of each
 * catalog id of `ids` for a 1 kg batch (1.5 kg wet, air dried, 80 % yield),
 * committed at `nowUtc` (its day is the lot's day).
 */
BatchCommitRequest lockedBatchRequest(const AppSession &session, const QStringList &ids, const QList<double> &grams,
                                      const QDateTime &nowUtc);

} // namespace CatalogSessionFixture
