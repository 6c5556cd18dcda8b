#pragma once

// Reading a reference-profile file for import: every profile checked, collisions with
// the library listed, nothing stored. `ReferenceProfileLibrary::commitImport` stores.

#include "reference/ReferenceProfileImportRecords.h"

#include <QByteArray>

class ReferenceProfileLibrary;

/**
 * Reads `bytes` (a store document, or one profile object) and reviews every profile:
 * repeated ids in the file are errors, repeated content is a warning, and each
 * profile's own review issues follow. Bytes over `kReferenceProfileImportLimits`
 * are refused unparsed ("file_too_large", "json_too_deep"). Never fails as a call.
 */
ReferenceProfileImportPreview previewReferenceProfileImport(const ReferenceProfileLibrary &library,
                                                            const QByteArray &bytes);
