#pragma once

#include <QRegularExpression>
#include <QString>
#include <QStringView>

/**
 * Linear scans over page markup. A lazy pattern such as "<option…>(.*?)</option>"
 * looks for its closing tag again from every opening tag, so a page of
 * unclosed tags costs quadratic time; these scans give the same elements as
 * such patterns on well-formed pages, remember how far they already looked,
 * and skip opening tags or contents beyond the caps given.
 */
namespace SupplierPriceExtraction {

struct MarkupElement
{
    /** Text between the tag name and the first ">". */
    QStringView attributes;
    /** Text between that ">" and the first closing tag after it. */
    QStringView inner;
    /** Where the element begins ("<") and ends (after the closing tag) in the page. */
    qsizetype start = 0;
    qsizetype end = 0;
};

class MarkupElementScanner
{
public:
    /**
     * Elements `<tagName…>…</tagName>` of `page`, matched without regard to
     * case. With `nameBoundary` the name must not run on into a word
     * character. `attributeFilter`, when valid, must match inside the opening
     * tag. Opening tags longer than `maxOpenTag` and contents longer than
     * `maxInner` characters are skipped.
     */
    MarkupElementScanner(QStringView page, QLatin1StringView tagName, bool nameBoundary, qsizetype maxOpenTag,
                         qsizetype maxInner, const QRegularExpression *attributeFilter = nullptr);

    /** The next element in document order; false when there is none. */
    bool next(MarkupElement *element);

private:
    QStringView m_page;
    QString m_open;
    QString m_close;
    bool m_nameBoundary;
    qsizetype m_maxOpenTag;
    qsizetype m_maxInner;
    const QRegularExpression *m_filter;
    qsizetype m_pos = 0;
    qsizetype m_nextGt = -2;
    qsizetype m_nextClose = -2;
    bool m_done = false;
};

/**
 * The first element `<tagName…>…</tagName>` of `page` whose opening tag
 * `attributeFilter` (when given and valid) matches in, as the lazy pattern
 * "<tagName[^>]*>(.*?)</tagName>" finds it, in one pass. False when there is
 * none; `element` is set only on success.
 */
bool firstMarkupElement(QStringView page, QLatin1StringView tagName, bool nameBoundary, MarkupElement *element,
                        const QRegularExpression *attributeFilter = nullptr);

/**
 * `text` without its `<tagName…>…</tagName>` elements (name boundary
 * checked), as removing "<tagName\\b.*?</tagName>" would; an unclosed one
 * stays.
 */
QString removeMarkupElements(const QString &text, QLatin1StringView tagName);

/** True when `c` is an ASCII letter, digit or underscore (a regular expression's word character). */
bool isAsciiWordChar(QChar c);

/**
 * `text` with every `<…>` (at least one character inside) replaced by
 * `replacement`, as "<[^>]+>" would match them.
 */
QString stripMarkupTags(QStringView text, QStringView replacement = {});

/**
 * True when `markup` holds an opening tag `<tagName…>` in which
 * `attributePattern` matches; with `nameBoundary` the name must not run on
 * into a word character.
 */
bool containsTagWithAttribute(QStringView markup, QLatin1StringView tagName,
                              const QRegularExpression &attributePattern, bool nameBoundary = true);

} // namespace SupplierPriceExtraction
