#pragma once

#include <QString>

/*
 * The words for a typed number that `readNumber` (core/NumberReader.h) did
 * not take, said the same way wherever a number is typed: an inventory cell,
 * a recipe line, a batch size, a production observation. The readings are
 * written in the interface language without digit groups, so that quoting
 * them back does not read two ways again. Translated; any thread.
 */

/** A text that reads two ways, with both readings; the field keeps its earlier value. */
QString twoReadingsRefusal(const QString &typed, double decimalReading, double groupedReading);

/** A text that is no number; the field keeps its earlier value. */
QString notANumberRefusal(const QString &typed);
