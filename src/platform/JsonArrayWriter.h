#pragma once

#include <QByteArray>
#include <QByteArrayView>

class QIODevice;
class QJsonObject;

/**
 * An indented JSON array written into a device an element at a time, byte for byte
 * as `QJsonDocument::toJson(Indented)` writes it inside the whole document: "[" and a
 * line break, each element on lines of its own four spaces a level deeper, ",\n"
 * between elements, the closing bracket at the array's own indentation (an empty
 * array as its brackets on two lines). Each element is laid out by Qt's own writer,
 * so a store of years (the production log, the batch history) is written as its
 * document would be without that document, or its text, ever being made whole: only
 * one element's tree and a megabyte of text are held at a time.
 *
 * Text around the array (the keys of the object that holds it) goes in with `raw`.
 */
class JsonArrayWriter
{
public:
    /**
     * Writes into `device` (open for writing, not owned). `level` is the array's
     * depth in its document: 0 for a document that is the array, 1 for an array
     * under a key of the root object.
     */
    JsonArrayWriter(QIODevice &device, int level);

    /** Text as it is, before or after the array. */
    void raw(QByteArrayView text);
    /** Opens the array. */
    void begin();
    /** One element of the open array. */
    void append(const QJsonObject &element);
    /** Closes the array (without the line break that ends a document). */
    void end();
    /** Hands the device what is still waiting; false when any write to it fell short. */
    bool finish();

private:
    void flushWhenFull();

    QIODevice &m_device;
    int m_level;
    QByteArray m_pending;
    bool m_hasElements = false;
    bool m_failed = false;
};
