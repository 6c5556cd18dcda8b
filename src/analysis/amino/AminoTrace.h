#pragma once

#include <QString>
#include <QStringList>

/*
 * Diagnostic lines of the amino models. Each switch is read once per call of a
 * model entry, never per line, and handed down.
 */
namespace AminoTrace {

/** "QVN_DEBUG_AMINO_DATA" is set (any value). */
bool dataSwitchOn();
/** "QVN_DEBUG_AMINO_LIMIT" is set (any value). */
bool limitSwitchOn();

/** Writes `items` joined by single blanks to the analysis log (info level, the switch alone
 *  shows it); an item ending in '=' is a key and its value follows without a blank. */
void write(const QStringList &items);

/** `value` with `decimals` decimals. */
QString fixed(double value, int decimals);
/** `value` in plain decimal form. */
QString plain(double value);
/** `text` in double quotes. */
QString quoted(const QString &text);

} // namespace AminoTrace
