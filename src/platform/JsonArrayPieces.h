#pragma once

#include <QByteArrayView>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

/**
 * The objects of the big JSON array one member of a data file's top-level
 * object holds, parsed one at a time. A document of the whole file is a parse
 * tree about as big as the text and the records read from it come on top;
 * parsing each element on its own holds the text, the records and one
 * element's tree at a time. (A file that is one top-level array is read from
 * its device with `JsonArrayStream`, without holding its text.)
 *
 * Only a text the splitter is sure of is split: a well-formed frame around the
 * array (checked by the parser itself), elements that are all objects, nothing
 * but JSON white space between them. Anything else declines, and the caller
 * reads the whole document as before, so a damaged file fails with the
 * parser's own reason and a valid one reads the same values either way.
 */
class JsonArrayPieces
{
public:
    /**
     * Splits `text` at the elements of the array `key` holds in the top-level
     * object (the key written without escapes, once). Nothing when the text is
     * declined, nesting deeper than `maxDepth` included (the whole read reports
     * that). The pieces point into `text`, which must outlive them.
     */
    static std::optional<JsonArrayPieces> split(QByteArrayView text, QByteArrayView key, int maxDepth);

    /**
     * `split` for an object of objects under `key`: each member's value is a
     * piece and its key the piece's `name`. Also declined: a member whose value
     * is not an object, a key written with an escape and a key given twice
     * (which of the two counts is the parser's to say).
     */
    static std::optional<JsonArrayPieces> splitMembers(QByteArrayView text, QByteArrayView key, int maxDepth);

    qsizetype size() const { return m_elements.size(); }

    /**
     * Parses the element at `index` into `object`. False when it is not a
     * well-formed object: the caller then reads the whole document.
     */
    bool object(qsizetype index, QJsonObject *object) const;

    /** Parses `text` into `object`; false when it is not one well-formed object. */
    static bool parseObject(QByteArrayView text, QJsonObject *object);

    /** The key of the piece at `index` of `splitMembers`; empty for an array's element. */
    QString name(qsizetype index) const { return m_names.value(index); }

    /** The text of the piece at `index`, a view into the split text. */
    QByteArrayView text(qsizetype index) const { return m_elements.at(index); }

    /** The top-level object with the array (or the object of `splitMembers`) left empty. */
    const QJsonObject &frame() const { return m_frame; }

private:
    static std::optional<JsonArrayPieces> splitUnder(QByteArrayView text, QByteArrayView key, int maxDepth,
                                                     bool members);

    QList<QByteArrayView> m_elements;
    QList<QString> m_names;
    QJsonObject m_frame;
};
