/*
 * Merges built-in rows into the saved catalog in a single pass over them. A row with an unknown
 * key is appended; one with a known key goes with its saved row to syncAmino, which tries to
 * adopt, then upgrade, then refresh the amino profile and stops at the first that applies. The
 * path overload parses the file and then runs the same merge. The summary functions only read the
 * catalog and log what they count.
 */
#include "CatalogMerge.h"

#include "catalog/CatalogLog.h"
#include "catalog/IngredientAmino.h"
#include "core/IngredientFieldRules.h"
#include "catalog/ClassifiedCatalogCsv.h"

#include <QHash>
#include <QSet>

namespace {

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

/** The amino part of the merge for one built-in row `b` whose saved row `u` exists. */
void syncAmino(Ingredient &u, const Ingredient &b, bool debug, CatalogMergeCounters &c)
{
    // A row the user created keeps its amino data even when its key equals that of a built-in row.
    if (u.userAdded) {
        ++c.skippedCustom;
        if (debug)
            qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_SYNC_SKIPPED] " << "id=" << u.id
                                        << " reason=user_custom_ingredient";
        return;
    }
    // The built-in row has nothing to copy; the counter chosen tells whether the saved row has a
    // usable profile of its own.
    if (!b.hasUsableAminoProfile()) {
        if (u.hasUsableAminoProfile())
            ++c.skippedExisting;
        else
            ++c.skippedNoBundledProfile;
        return;
    }
    // When adoptsBundledAminoProfile declines, the row stays as it is and no counter moves, so the
    // amino counters need not add up to `existing`.
    if (!u.hasUsableAminoProfile()) {
        if (u.adoptsBundledAminoProfile(b)) {
            u.copyAminoProfileFrom(b);
            ++c.synced;
            if (debug)
                qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_SYNC] " << "id=" << u.id
                                            << " source=" << u.aminoProfileSource
                                            << " confidence=" << twoDecimals(u.aminoProfileConfidence);
        }
        return;
    }
    QString upgradeReason;
    if (u.shouldUpgradeAminoProfileFromBundled(b, &upgradeReason)) {
        // Taken before the copy, because the log line reads the row's source again afterwards as
        // the new one.
        const QString from = IngredientAmino::normalizeSourceKey(u.aminoProfileSource);
        u.copyAminoProfileFrom(b);
        ++c.upgraded;
        if (debug)
            qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_TIER_UPGRADE] " << "id=" << u.id
                                        << " from=" << (from.isEmpty() ? u.aminoProfileSource : from)
                                        << " to=" << IngredientAmino::normalizeSourceKey(u.aminoProfileSource)
                                        << " confidence=" << twoDecimals(u.aminoProfileConfidence);
        return;
    }
    QString refreshReason;
    // Reached only when no upgrade applied, so one built-in row leads to an upgrade or a refresh,
    // not both.
    if (u.shouldRefreshAminoMetadataFromBundled(b, &refreshReason)) {
        u.copyAminoProfileFrom(b);
        ++c.metadataRefreshed;
        if (debug)
            qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_METADATA_REFRESH] " << "id=" << u.id
                                        << " source=literature_estimate "
                                        << "confidence=" << twoDecimals(u.aminoProfileConfidence)
                                        << " reason=same_tier_canonical_update";
        return;
    }
    // The saved profile stays. Each check may have left a reason, so up to two debug lines can
    // follow.
    ++c.skippedExisting;
    if (debug && !upgradeReason.isEmpty())
        qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_TIER_UPGRADE_SKIPPED] " << "id=" << u.id
                                    << " reason=" << upgradeReason;
    if (debug && !refreshReason.isEmpty())
        qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_METADATA_REFRESH_SKIPPED] " << "id=" << u.id
                                    << " reason=" << refreshReason;
}

} // namespace

int mergeBundledDefaultsAndSyncAmino(IngredientCatalog &catalog, const IngredientCatalog &builtInRows,
                                     CatalogMergeCounters *counters, const std::function<void()> &onRowAppended)
{
    CatalogMergeCounters c;
    // Holds positions rather than pointers, since an append may move the rows in memory. Positions
    // stay valid because the merge only adds at the end.
    QHash<QString, qsizetype> rowByKey;
    rowByKey.reserve(catalog.size());
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        const QString key = ingredientRowKey(catalog.at(i).id);
        // A later row with the same key replaces the earlier position: if rows 2 and 7 share a
        // key, 7 remains and only row 7 gets the amino sync.
        if (!key.isEmpty())
            rowByKey.insert(key, i);
    }
    // Starts with the saved keys and also takes in those appended below, which rowByKey does not.
    QSet<QString> existingKeys;
    existingKeys.reserve(rowByKey.size() + builtInRows.size());
    for (auto it = rowByKey.constBegin(); it != rowByKey.constEnd(); ++it)
        existingKeys.insert(it.key());

    // Asked once: the switch does not change during one merge.
    const bool debug = lcCatalogAmino().isDebugEnabled();
    for (const Ingredient &b : builtInRows) {
        const QString key = ingredientRowKey(b.id);
        // A built-in row without a key could not be matched on the next merge, so it is passed
        // over and not counted.
        if (key.isEmpty())
            continue;
        if (!existingKeys.contains(key)) {
            Ingredient appended = b;
            appended.userAdded = false;
            appended.userModified = false;
            catalog.append(appended);
            // Keeps a second built-in row with this key from being appended as well.
            existingKeys.insert(key);
            if (onRowAppended)
                onRowAppended();
            ++c.added;
            qCDebug(lcCatalog).noquote().nospace() << "[CATALOG_MERGE] " << "id=" << b.id << " name=" << b.name
                                         << " action=added_new_default";
            continue;
        }
        ++c.existing;
        // Gives -1 for a key appended during this same merge: the repeated built-in row counts as
        // existing but has no saved row to sync.
        const qsizetype index = rowByKey.value(key, -1);
        if (index < 0 || index >= catalog.size())
            continue;
        syncAmino(catalog[index], b, debug, c);
    }
    if (c.existing >= 1)
        qCDebug(lcCatalog).noquote().nospace() << "[CATALOG_MERGE] " << "action=kept_existing_user_row "
                                     << "count=" << c.existing;
    if (debug)
        qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_SYNC_SUMMARY] " << "scanned=" << builtInRows.size()
                                    << " synced=" << c.synced << " upgraded=" << c.upgraded
                                    << " metadataRefreshed=" << c.metadataRefreshed
                                    << " skipped_existing=" << c.skippedExisting
                                    << " skipped_custom=" << c.skippedCustom
                                    << " skipped_no_bundled_profile=" << c.skippedNoBundledProfile;
    // Stored only at the end, replacing the caller's values rather than adding to them; the append
    // callback therefore cannot read progress from them.
    if (counters)
        *counters = c;
    return c.added;
}

int mergeBundledDefaultsAndSyncAmino(IngredientCatalog &catalog, const QString &csvPath,
                                     CatalogMergeCounters *counters, const std::function<void()> &onRowAppended)
{
    // Reset before parsing, so a file that cannot be read reports zeros and not the figures of an
    // earlier merge.
    if (counters)
        *counters = CatalogMergeCounters();
    IngredientCatalog builtInRows;
    if (!importClassifiedCatalogCsv(csvPath, &builtInRows))
        return 0;
    return mergeBundledDefaultsAndSyncAmino(catalog, builtInRows, counters, onRowAppended);
}

void logCatalogBootSummary(const QString &classifiedCatalogPath, const QString &userCatalogPath,
                           int loadedUserCount, int mergedNewDefaultCount, const IngredientCatalog &catalog)
{
    int userAdded = 0;
    int userModified = 0;
    for (const Ingredient &row : catalog) {
        // The flags are counted separately, so a row with both appears in both counts.
        if (row.userAdded)
            ++userAdded;
        if (row.userModified)
            ++userModified;
    }
    qCDebug(lcCatalog).noquote().nospace() << "[CATALOG_BOOT] " << "defaultCatalogPath=" << classifiedCatalogPath
                                 << " userCatalogPath=" << userCatalogPath << " loadedUserCount=" << loadedUserCount
                                 << " mergedNewDefaultCount=" << mergedNewDefaultCount
                                 << " userModifiedCount=" << userModified << " userAddedCount=" << userAdded
                                 << " effectiveCount=" << catalog.size();
    // Called without a condition because it tests its own switch.
    logAminoCatalogBootSummary(catalog);
}

void logAminoCatalogBootSummary(const IngredientCatalog &catalog)
{
    if (!lcCatalogAmino().isDebugEnabled())
        return;
    // Each row lands in exactly one of the four source counts, so these add up to the number of
    // rows; `unknown` also takes the rows without a usable profile.
    int usable = 0, measured = 0, manufacturer = 0, literature = 0, unknown = 0;
    int high = 0, medium = 0, low = 0, missing = 0, invalid = 0;
    for (const Ingredient &row : catalog) {
        const int present = IngredientAmino::countPresentValues(row.aminoProfile);
        // One to three present values make a partial profile. `invalid` counts findings, not rows:
        // a row that meets several of the conditions below adds one for each.
        if (present >= 1 && present <= 3)
            ++invalid;
        const double c = row.aminoProfileConfidence;
        if (!row.hasUsableAminoProfile()) {
            ++unknown;
            if (c <= 0.0)
                ++missing;
            continue;
        }
        ++usable;
        const QString source = row.aminoProfileSource.trimmed().toLower();
        // These three words must match exactly, while the next two tests look for a part of the
        // text, so "literature_estimate" counts as literature. A source naming both manufacturer
        // and literature counts as manufacturer.
        if (source == QLatin1String("measured") || source == QLatin1String("lab")
            || source == QLatin1String("analytical"))
            ++measured;
        else if (source.contains(QLatin1String("manufacturer")))
            ++manufacturer;
        else if (source.contains(QLatin1String("literature")))
            ++literature;
        else
            ++unknown;
        // Only usable profiles get here. A confidence of 0.75 is high, 0.7 is medium and 0.5 is
        // low; zero or less counts as missing and as invalid.
        if (c <= 0.0) {
            ++missing;
            ++invalid;
        } else if (c >= 0.75) {
            ++high;
        } else if (c >= 0.6) {
            ++medium;
        } else {
            ++low;
        }
        if (source.isEmpty())
            ++invalid;
    }
    // An empty catalog would divide by zero. The 100.0 forces floating-point arithmetic: 3 usable
    // rows of 8 give 37.5.
    const double coverage = catalog.isEmpty() ? 0.0 : usable * 100.0 / catalog.size();
    qCInfo(lcCatalog).noquote().nospace() << "[AMINO_CATALOG_BOOT_SUMMARY] " << "catalogRows=" << catalog.size()
                                << " usableAminoProfiles=" << usable
                                << " coveragePct=" << QString::number(coverage, 'f', 1)
                                << " sourceMeasured=" << measured << " sourceManufacturerSpec=" << manufacturer
                                << " sourceLiteratureEstimate=" << literature << " sourceUnknown=" << unknown
                                << " confidenceHigh=" << high << " confidenceMedium=" << medium
                                << " confidenceLow=" << low << " confidenceMissing=" << missing
                                << " invalidProfiles=" << invalid;
}
