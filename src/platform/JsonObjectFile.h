#pragma once

#include "platform/InputLimits.h"
#include "platform/OperationStatus.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

/** A JSON document whose root is an object, with the path it came from. */
struct JsonObjectFile
{
    QJsonObject root;
    /** The file that was read; empty when no candidate could be opened. */
    QString path;
    /**
     * Codes: "file_missing" (no candidate exists and opens), "file_empty",
     * "file_too_large" and "json_too_deep" (over the reader's limits),
     * "not_json" (the message holds the parser's text), "not_json_object".
     */
    OperationStatus status;
};

/**
 * Limits of the shipped knowledge files read through here (the largest is
 * about 0.4 MiB): 16 MiB and 64 levels of nesting.
 */
inline constexpr InputLimits kKnowledgeFileLimits{16 * kMiB, 64};

/** Reads `path` as a JSON object document within `limits`. */
[[nodiscard]] JsonObjectFile readJsonObjectFile(const QString &path,
                                                const InputLimits &limits = kKnowledgeFileLimits);

/**
 * Reads the first of `candidates` that exists and opens; later candidates are
 * not tried when that one is empty or broken, so a damaged user file is
 * reported instead of silently replaced by another one. Empty entries are skipped.
 */
[[nodiscard]] JsonObjectFile readFirstJsonObjectFile(const QStringList &candidates,
                                                     const InputLimits &limits = kKnowledgeFileLimits);
