#pragma once

#include "core/Ingredient.h"

#include <QString>

/** Where the start-up fingerprint dump reads from and writes to. */
struct CatalogFingerprintDumpInputs
{
    /** Folder the two dump files are written into (the user's data folder). */
    QString dataDir;
    /** The classified catalog the construction parses. */
    QString classifiedCatalogPath;
    /** The intelligence file the construction loads. */
    QString intelligencePath;
    /** Fingerprint of the boilie-to-wafter advisor's configuration; empty while none is known. */
    QString advisorConfigurationFingerprint;
};

/** Whether "QVN_BOILIE_TO_WAFTER_ADVISOR_DEBUG" holds a number other than 0. */
bool catalogFingerprintDumpEnabled();

/**
 * When the switch is on, writes "catalog_fingerprint_live.json" with
 * the fingerprint of the live catalog next to that of a catalog freshly built
 * from the classified catalog and the intelligence file, and, when that build
 * succeeded, its payload "catalog_fingerprint_payload.txt".
 * Diagnostic only: nothing reads the files, failures are only logged and the live
 * catalog is never changed. With the switch off it does nothing.
 */
void computeBoilieToWafterAdvisorFingerprint(const IngredientCatalog &liveCatalog,
                                             const CatalogFingerprintDumpInputs &inputs);
