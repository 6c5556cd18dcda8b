#pragma once

#include <QByteArray>

/**
 * A gzip stream (RFC 1952) of `content` repeated `times` times: a body a server
 * sends with "Content-Encoding: gzip". Repeated zeros make one far larger once
 * decoded (1 GiB of zeros takes about 1 MB); the repetitions are fed in turn, so
 * the decoded bytes never sit in memory. Empty when zlib fails.
 */
QByteArray gzipped(const QByteArray &content, qint64 times = 1);
