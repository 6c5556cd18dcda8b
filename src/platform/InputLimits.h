#pragma once

#include "platform/OperationStatus.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QJsonDocument>
#include <QString>

/**
 * The limits a reader of outside input keeps. Every file the program reads can
 * come damaged, hand-edited or from another tool; a reader refuses a file over
 * its limits with a message instead of spending memory or time on it. Each
 * reader states its own limits next to its entry point.
 */
struct InputLimits
{
    /** Largest file that is read at all; a bigger one is refused unread. */
    qint64 maxBytes = 0;
    /** Deepest nesting of JSON arrays and objects that is parsed (the root counts as 1). */
    int maxJsonDepth = 0;
};

/** 1 MiB, for readable sizes in the limit tables. */
inline constexpr qint64 kMiB = 1024 * 1024;

/**
 * Reads the whole file at `path` into `bytes` when it holds at most `maxBytes`.
 * Fails with "file_unreadable" (the system's reason) or "file_too_large" (the
 * file is not read; also when it grew past the limit while being read), leaving
 * `bytes` empty.
 */
[[nodiscard]] OperationStatus readFileWithinLimit(const QString &path, qint64 maxBytes, QByteArray *bytes);

/** A key written twice in one object of a JSON text. */
struct JsonRepeatedKey
{
    /** The offset of the second key's opening quote, or -1 when no key repeats. */
    qsizetype at = -1;
    /** The key as written between its quotes. */
    QString key;
};

/** What a reader of outside JSON text checks before it trusts Qt's parse of it. */
struct JsonTextFaults
{
    /**
     * The deepest nesting of arrays and objects, brackets inside strings not
     * counted (a stray closing bracket is the parser's to report). Once it
     * passes the `stopAbove` given the scan stops there, so a hostile input
     * costs one pass at most; the two fields below then say nothing.
     */
    int depth = 0;
    /**
     * The offset of the first raw control byte (below 0x20) inside a string (a
     * key or a value), or -1. JSON allows none there, yet Qt's parser takes a
     * NUL or a tab as text: a damaged file would be read and its next save
     * would keep the damage.
     */
    qsizetype controlByteAt = -1;
    /**
     * The first key that the text (well-formed JSON) writes twice in one
     * object. Qt's parser keeps the last of the two values without a word, so a
     * file holding one would read as one of them and be saved back without the
     * other. Keys are compared as written, escapes and all.
     */
    JsonRepeatedKey repeatedKey;
};

/**
 * The three checks of `JsonTextFaults` in one pass over `text`: every reader
 * that parses a file, or a piece of one, itself asks them of its text. The
 * text inside strings, most of a data file, is passed eight bytes at a step.
 */
JsonTextFaults jsonTextFaults(QByteArrayView text, int stopAbove);

/**
 * Parses `bytes` as JSON into `document` when its nesting stays within
 * `maxDepth`. Fails with "json_too_deep" or "not_json" (the parser's reason, a
 * raw control byte inside a text), or with "record_damaged" naming a key that
 * one object writes twice, leaving `document` null.
 */
[[nodiscard]] OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document);

/** Where a text parsed alone sits in the file it was cut from, for the messages that name a place. */
struct JsonTextPlace
{
    /** The file's offset of the text's first byte. */
    qint64 firstByte = 0;
    /** Levels of the file's nesting around the text; the depth limit named is `maxDepth` plus these. */
    int levelsAbove = 0;
};

/** The same for a piece of a larger text: the messages name the byte and the depth limit of the whole file. */
[[nodiscard]] OperationStatus parseJsonWithinLimit(const QByteArray &bytes, int maxDepth, QJsonDocument *document,
                                                   const JsonTextPlace &place);

/**
 * `readFileWithinLimit` then `parseJsonWithinLimit` with the two limits; the
 * codes are theirs.
 */
[[nodiscard]] OperationStatus readJsonFileWithinLimits(const QString &path, const InputLimits &limits,
                                                       QJsonDocument *document);
