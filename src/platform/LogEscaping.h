#pragma once

#include <QString>
#include <QtGlobal>

/**
 * Log lines carry names the user typed or a file brought in. Written raw to a
 * terminal, a BEL rings it, an ESC sequence recolours or clears it, a new line
 * forges a log line of its own, and a right-to-left override (U+202E) shows the rest
 * of the line reversed. Every message is escaped before it is written, and one that would make
 * a line over `LineLimit::kLineByteLimit` is cut as the audit files cut theirs.
 */
namespace LogEscaping {

/**
 * `text` with every control character (U+0000–U+001F, U+007F–U+009F), the line and
 * paragraph separators and the bidirectional controls (U+061C, U+200E, U+200F,
 * U+202A–U+202E, U+2066–U+2069) written as an escape: "\n", "\t", "\r", "\x1b",
 * "\u202e". Unchanged when it holds none.
 */
QString escaped(const QString &text);

/**
 * Puts a message handler in front of the one installed now, which escapes every
 * message with `escaped()`, replaces one whose line (as the message pattern writes it,
 * newline included) would pass `LineLimit::kLineByteLimit` by `LineLimit::bounded`'s note,
 * and hands it on. Returns the handler it wraps. Called
 * once at start-up, before the first log line.
 */
QtMessageHandler install();

} // namespace LogEscaping
