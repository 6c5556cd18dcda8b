#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QJsonObject>
#include <QList>

#include <optional>

class QIODevice;

/**
 * The objects of a file's top-level JSON array read from the device a piece
 * at a time: neither the file's text nor a parse tree of it is ever held
 * whole, only what was read of it past the last object and one object's tree.
 * A store of a few years read this way peaks at its records, not at its
 * records plus its file and the file's parse.
 *
 * Only a text the reader is sure of is read: '[' then objects, one comma and
 * nothing but JSON white space between them, ']' at the end, each object
 * checked by the parser itself. Anything else (and a text longer than the
 * limit or nesting deeper than it) declines, and the caller reads the whole
 * document as before, so a damaged file fails with the parser's own reason
 * and a valid one reads the same values either way.
 */
class JsonArrayStream
{
public:
    enum class Next {
        /** `object` holds the next element. */
        Object,
        /** The array closed and only white space followed it. */
        End,
        /** The text is not one this reader reads; what was delivered must be dropped. */
        Declined,
    };

    /** Reads from `device` (not owned, open for reading), at most `maxBytes` of it. */
    JsonArrayStream(QIODevice *device, int maxDepth, qint64 maxBytes);

    /** The next element, the end, or a decline; after End or Declined it says the same again. */
    Next next(QJsonObject *object);

    /**
     * The next element's text, for a reader of its own: an object's whole text,
     * nesting within the limit but otherwise not yet checked, valid until the
     * next call. The end or a decline as `next`.
     */
    Next nextText(QByteArrayView *element);

    /**
     * How many elements the device holds if all were as long as the first
     * (a little over, for a list to reserve once); 0 before the first.
     */
    qsizetype expectedCount() const;

private:
    /** Appends the device's next piece; false at its end, on a read error, or past the limit. */
    bool readMore();
    /** The index of the first non-space byte from `m_pos`, reading more as needed; -1 when the text ends first. */
    qsizetype nextToken();
    Next finish(Next how);

    QIODevice *m_device;
    int m_maxDepth;
    qint64 m_maxBytes;
    qint64 m_readBytes = 0;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_firstElementBytes = 0;
    bool m_opened = false;
    bool m_afterElement = false;
    bool m_finished = false;
    Next m_finishedAs = Next::End;
};

/**
 * Every element of the array on `device` made a record by `read(text)` from its
 * text (a `std::optional<Record>`, empty for a text the reader declines), into
 * `records` (replaced) when the whole text was read; false and `records`
 * untouched when the stream or the reader declined, for the caller's
 * whole-document read. The list is reserved once, at the first element.
 */
template<typename Record, typename Read>
bool readEachJsonElement(QIODevice *device, int maxDepth, qint64 maxBytes, QList<Record> &records, Read read)
{
    JsonArrayStream stream(device, maxDepth, maxBytes);
    QList<Record> made;
    QByteArrayView element;
    for (;;) {
        switch (stream.nextText(&element)) {
        case JsonArrayStream::Next::Object: {
            if (made.isEmpty())
                made.reserve(stream.expectedCount());
            std::optional<Record> record = read(element);
            if (!record)
                return false;
            made.append(std::move(*record));
            break;
        }
        case JsonArrayStream::Next::End:
            records = std::move(made);
            return true;
        case JsonArrayStream::Next::Declined:
            return false;
        }
    }
}

/**
 * The object an element's text parses to; empty when the parser refuses it, a
 * text in it holds a raw control byte, or it is no object.
 */
std::optional<QJsonObject> parsedJsonElement(QByteArrayView element);

/** A reader of element texts made from one of parsed objects, `read(object)` giving the record. */
template<typename Read>
auto parsingEachElement(Read read)
{
    return [read](QByteArrayView element) -> std::optional<decltype(read(QJsonObject()))> {
        const std::optional<QJsonObject> object = parsedJsonElement(element);
        if (!object)
            return std::nullopt;
        return read(*object);
    };
}

/** `readEachJsonElement` over the file at `path`; false when it cannot be opened, is over `maxBytes`, or declines. */
template<typename Record, typename Read>
bool readEachJsonElementInFile(const QString &path, int maxDepth, qint64 maxBytes, QList<Record> &records, Read read)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() <= maxBytes
        && readEachJsonElement(&file, maxDepth, maxBytes, records, read);
}

/** `readEachJsonElement` over a text already in memory (shared, not copied). */
template<typename Record, typename Read>
bool readEachJsonElementInText(const QByteArray &text, int maxDepth, qint64 maxBytes, QList<Record> &records,
                               Read read)
{
    QBuffer buffer;
    buffer.setData(text);
    return buffer.open(QIODevice::ReadOnly) && readEachJsonElement(&buffer, maxDepth, maxBytes, records, read);
}

/**
 * Every element of the array on `device` parsed and made a record by
 * `read(object)`, as `readEachJsonElement`.
 */
template<typename Record, typename Read>
bool readEachJsonObject(QIODevice *device, int maxDepth, qint64 maxBytes, QList<Record> &records, Read read)
{
    return readEachJsonElement(device, maxDepth, maxBytes, records, parsingEachElement(read));
}

/** `readEachJsonObject` over the file at `path`; false when it cannot be opened, is over `maxBytes`, or declines. */
template<typename Record, typename Read>
bool readEachJsonObjectInFile(const QString &path, int maxDepth, qint64 maxBytes, QList<Record> &records, Read read)
{
    return readEachJsonElementInFile(path, maxDepth, maxBytes, records, parsingEachElement(read));
}

/** `readEachJsonObject` over a text already in memory (shared, not copied). */
template<typename Record, typename Read>
bool readEachJsonObjectInText(const QByteArray &text, int maxDepth, qint64 maxBytes, QList<Record> &records,
                              Read read)
{
    return readEachJsonElementInText(text, maxDepth, maxBytes, records, parsingEachElement(read));
}
