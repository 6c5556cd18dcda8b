/*
 * Finds elements and tags by searching forward through the text, without building a tree.
 * MarkupElementScanner carries the position and the last '>' and closing tag it found from one
 * next() call to the next, which keeps a long page from being searched again for each opening tag.
 * firstMarkupElement and removeMarkupElements are built on it, while stripMarkupTags and
 * containsTagWithAttribute run their own single pass because they need no closing tag. The scanner
 * reads the caller's text through a view, so that text must outlive it and the elements it
 * returns.
 */
#include "prices/extraction/MarkupScan.h"

#include <limits>

namespace SupplierPriceExtraction {

// Decides where a tag name ends: the "s" in "<options" continues the name, while a space, '>' or
// '-' ends it.
bool isAsciiWordChar(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9') || u == u'_';
}

// The filter is kept as a pointer and must outlive the scanner. A null or invalid filter means
// that attributes are not tested at all.
MarkupElementScanner::MarkupElementScanner(QStringView page, QLatin1StringView tagName, bool nameBoundary,
                                           qsizetype maxOpenTag, qsizetype maxInner,
                                           const QRegularExpression *attributeFilter)
    : m_page(page)
    , m_open(QLatin1Char('<') + tagName)
    , m_close(QLatin1String("</") + tagName + QLatin1Char('>'))
    , m_nameBoundary(nameBoundary)
    , m_maxOpenTag(maxOpenTag)
    , m_maxInner(maxInner)
    , m_filter(attributeFilter && attributeFilter->isValid() ? attributeFilter : nullptr)
{
}

// Pairs an opening tag with the first closing tag after it and does not count nesting:
// "<div><div>a</div></div>" gives the inner text "<div>a". `element` is written only when the
// result is true.
bool MarkupElementScanner::next(MarkupElement *element)
{
    while (!m_done) {
        const qsizetype start = m_page.indexOf(m_open, m_pos, Qt::CaseInsensitive);
        if (start < 0)
            break;
        const qsizetype nameEnd = start + m_open.size();
        if (m_nameBoundary && nameEnd < m_page.size() && isAsciiWordChar(m_page.at(nameEnd))) {
            // Steps on by one character only, as nothing after the '<' has been examined as a tag
            // yet.
            m_pos = start + 1;
            continue;
        }
        // Positions only grow, so a '>' or closing tag found for an earlier
        // start serves every later start before it.
        if (m_nextGt < nameEnd && m_nextGt != -1)
            m_nextGt = m_page.indexOf(QLatin1Char('>'), nameEnd);
        if (m_nextGt < 0)
            break;
        const qsizetype gt = m_nextGt;
        const QStringView attributes = m_page.mid(nameEnd, gt - nameEnd);
        // A later start inside the same opening tag sees a tail of these
        // attributes: when they fail, the tail fails too.
        if (gt - start > m_maxOpenTag || (m_filter && !m_filter->match(attributes).hasMatch())) {
            m_pos = gt + 1;
            continue;
        }
        // A remembered closing tag that lies before this '>' belongs to earlier markup and is
        // looked up again. The value -1 means none is left, so the search is not repeated.
        if (m_nextClose <= gt && m_nextClose != -1)
            m_nextClose = m_page.indexOf(m_close, gt + 1, Qt::CaseInsensitive);
        if (m_nextClose < 0)
            break;
        const qsizetype close = m_nextClose;
        // Set before the length test, so an oversized element is skipped whole, including any
        // elements nested in it.
        m_pos = close + m_close.size();
        if (close - gt - 1 > m_maxInner)
            continue;
        element->attributes = attributes;
        element->inner = m_page.mid(gt + 1, close - gt - 1);
        element->start = start;
        element->end = m_pos;
        return true;
    }
    // Makes the end final: later calls return false without searching.
    m_done = true;
    return false;
}

bool firstMarkupElement(QStringView page, QLatin1StringView tagName, bool nameBoundary, MarkupElement *element,
                        const QRegularExpression *attributeFilter)
{
    MarkupElementScanner scanner(page, tagName, nameBoundary, std::numeric_limits<qsizetype>::max(),
                                 std::numeric_limits<qsizetype>::max(), attributeFilter);
    MarkupElement found;
    if (!scanner.next(&found))
        return false;
    *element = found;
    return true;
}

// Copies the stretches between elements: "ab<script>x</script>cd" without script gives "abcd". An
// element that is never closed is not found by the scanner and stays in the text.
QString removeMarkupElements(const QString &text, QLatin1StringView tagName)
{
    MarkupElementScanner scanner(text, tagName, true, std::numeric_limits<qsizetype>::max(),
                                 std::numeric_limits<qsizetype>::max());
    QString out;
    qsizetype copied = 0;
    MarkupElement element;
    while (scanner.next(&element)) {
        out.append(QStringView(text).mid(copied, element.start - copied));
        copied = element.end;
    }
    out.append(QStringView(text).mid(copied));
    return out;
}

// Each tag is swapped for `replacement`: "a<b>c</b>" with a space gives "a c ". A '<' with no '>'
// after it is ordinary text, so "5 < 6" comes back unchanged.
QString stripMarkupTags(QStringView text, QStringView replacement)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    // Here -2 means not searched yet and -1 means no '>' is left.
    qsizetype nextGt = -2;
    while (pos < text.size()) {
        const qsizetype lt = text.indexOf(QLatin1Char('<'), pos);
        if (lt < 0)
            break;
        // Starts two characters on because a tag needs at least one character between its
        // brackets.
        if (nextGt <= lt + 1 && nextGt != -1)
            nextGt = text.indexOf(QLatin1Char('>'), lt + 2);
        // "<>" holds nothing, so "<[^>]+>" starts no match at this '<'.
        if (lt + 1 < text.size() && text.at(lt + 1) == QLatin1Char('>')) {
            out.append(text.mid(pos, lt + 2 - pos));
            pos = lt + 2;
            continue;
        }
        if (nextGt < 0)
            break;
        out.append(text.mid(pos, lt - pos));
        out.append(replacement);
        pos = nextGt + 1;
    }
    // Adds what follows the last tag, including an unclosed '<' and everything after it.
    out.append(text.mid(pos));
    return out;
}

// Looks at opening tags only, so it also works for elements such as input that have no closing
// tag.
bool containsTagWithAttribute(QStringView markup, QLatin1StringView tagName,
                              const QRegularExpression &attributePattern, bool nameBoundary)
{
    const QString open = QLatin1Char('<') + tagName;
    qsizetype pos = 0;
    while (pos < markup.size()) {
        const qsizetype start = markup.indexOf(open, pos, Qt::CaseInsensitive);
        if (start < 0)
            return false;
        const qsizetype nameEnd = start + open.size();
        if (nameBoundary && nameEnd < markup.size() && isAsciiWordChar(markup.at(nameEnd))) {
            pos = start + 1;
            continue;
        }
        const qsizetype gt = markup.indexOf(QLatin1Char('>'), nameEnd);
        if (gt < 0)
            return false;
        if (attributePattern.match(markup.mid(nameEnd, gt - nameEnd)).hasMatch())
            return true;
        // Later starts inside this tag see only a tail of what just failed.
        pos = gt + 1;
    }
    return false;
}

} // namespace SupplierPriceExtraction
