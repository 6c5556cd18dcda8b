#pragma once

#include <QByteArray>

#include <functional>

class QIODevice;

/**
 * A data file's content taken from its store now and made later, possibly on the
 * writer thread, so it holds copies only (implicitly shared, not deep). It writes
 * itself into a device a piece at a time, so that a store of a few years (a lot file
 * of hundreds of megabytes) is never held whole as text beside its records; a caller
 * that needs the bytes whole (a copy saved elsewhere, a journal held in memory) gets
 * them from the same writer.
 */
class StreamedContent
{
public:
    /** Puts the whole content into the device; false when a write fell short. */
    using Write = std::function<bool(QIODevice &)>;

    /** No content: writes nothing, gives no bytes. */
    StreamedContent() = default;
    /** The content that `write` writes. */
    explicit StreamedContent(Write write);
    /** A small store's content, made whole by `make` when it is asked for. */
    static StreamedContent made(std::function<QByteArray()> make);

    /** Writes the content into `device` (open for writing, not owned); false when a write fell short. */
    bool writeTo(QIODevice &device) const;
    /** The whole content in memory. */
    QByteArray bytes() const;
    /** The same: a content serves wherever a function giving the file's bytes is asked for. */
    QByteArray operator()() const { return bytes(); }

private:
    Write m_write;
};
