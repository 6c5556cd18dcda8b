#pragma once

#include <QByteArray>
#include <QtGlobal>

/**
 * Diagnostic lines (the log, the audit files) carry names, and a name can be of any length:
 * a 200,000-character recipe name would make lines of that size on a terminal and in every
 * file that keeps them. One rule bounds them all.
 */
namespace LineLimit {

/** A line longer than this in UTF-8 bytes, its newline included, is cut. */
inline constexpr qsizetype kLineByteLimit = 16 * 1024;

/**
 * `line` (UTF-8, with or without its newline) when it fits in `limit` bytes; otherwise the
 * note that stands for it, {"event":"line_cut","bytes":…,"start":…}: its size and its first
 * 200 characters, which say which name or event it was. The note ends in a newline when
 * `line` did.
 */
QByteArray bounded(const QByteArray &line, qsizetype limit = kLineByteLimit);

} // namespace LineLimit
