#pragma once

#include <QByteArray>
#include <QString>

/**
 * Targets for the small records a start reads before anything else: the
 * journal of a change that several files make together, and the marker a
 * restore leaves for the next start. Each returns what broke, or an empty text
 * when everything held (see FuzzTarget::run).
 */
namespace FuzzJournalTargets {

/**
 * The bytes as a change journal: refused with a message and the change left
 * as it was, or read into files that each lie inside the change's folder,
 * once each, and written again to a journal that reads back to the same
 * change.
 */
QString runChangeJournal(const QByteArray &bytes);

/**
 * The bytes as a pending-restore marker: none when over its size or of
 * another text; else said or not yet said, and a marker written for the
 * archive it names reads back naming it.
 */
QString runPendingRestoreMarker(const QByteArray &bytes);

} // namespace FuzzJournalTargets
