#include "ui/common/WrappedLabel.h"

#include <QAbstractTextDocumentLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextFrameFormat>
#include <QTextLayout>
#include <QTextOption>
#include <QtMath>

#include <climits>
#include <cmath>

namespace {

/**
 * The text as QLabel hands it on for its plain measure, or a null string where this label
 * leaves it to QLabel. With a shortcut (a buddy and an ampersand), QLabel measures the text
 * with its mnemonics taken out: an ampersand goes and the character after it stays, "&&"
 * is one ampersand, a last one goes. A "(&X)" mnemonic that a style hides is left to QLabel.
 */
QString plainMeasureText(const QString &text, bool shortcut)
{
    QString prepared = text;
    for (QChar &c : prepared) {
        const ushort u = c.unicode();
        // Tabs are expanded, U+009C separates length variants: QLabel's own rules.
        if (u == '\t' || u == 0x9c || c.isSurrogate())
            return QString();
        switch (c.direction()) {
        case QChar::DirR:
        case QChar::DirAL:
        case QChar::DirAN:
        case QChar::DirRLE:
        case QChar::DirRLO:
        case QChar::DirLRE:
        case QChar::DirLRO:
        case QChar::DirPDF:
        case QChar::DirRLI:
        case QChar::DirLRI:
        case QChar::DirFSI:
        case QChar::DirPDI:
            return QString();
        default:
            break;
        }
        if (u == '\r')
            c = QLatin1Char(' ');
        else if (u == '\n')
            c = QChar::LineSeparator;
    }
    if (!shortcut || !prepared.contains(QLatin1Char('&')))
        return prepared;
    QString measured;
    measured.reserve(prepared.size());
    for (qsizetype i = 0; i < prepared.size(); ++i) {
        const QChar c = prepared.at(i);
        if (c == QLatin1Char('(') && i + 3 < prepared.size() && prepared.at(i + 1) == QLatin1Char('&')
            && prepared.at(i + 2) != QLatin1Char('&') && prepared.at(i + 3) == QLatin1Char(')'))
            return QString();
        if (c != QLatin1Char('&')) {
            measured.append(c);
            continue;
        }
        if (++i < prepared.size())
            measured.append(prepared.at(i));
    }
    // QLabel gives an empty text a line's height of its own.
    return measured.isEmpty() ? QString() : measured;
}

} // namespace

WrappedLabel::WrappedLabel(QWidget *parent) : WrappedLabel(QString(), parent) {}

WrappedLabel::WrappedLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setWordWrap(true);
}

WrappedLabel::~WrappedLabel() = default;

WrappedLabel::Measure WrappedLabel::currentMeasure() const
{
    return {text(),
            font(),
            contentsMargins(),
            int(textFormat()),
            int(textInteractionFlags()),
            int(alignment()),
            indent(),
            margin(),
            frameWidth(),
            wordWrap(),
            buddy() != nullptr};
}

bool WrappedLabel::shortcut() const
{
    // With a buddy, an ampersand marks a shortcut and QLabel measures it away.
    return m_measure.hasBuddy && m_measure.text.contains(QLatin1Char('&'));
}

WrappedLabel::Way WrappedLabel::way() const
{
    Measure now = currentMeasure();
    if (m_way != Way::Unknown && now == m_measure)
        return m_way;
    m_measure = std::move(now);
    m_boxes.fill(Known());
    m_laid.fill(Laid());
    m_nextLaid = 0;
    m_next = 0;
    m_layout.reset();
    m_document.reset();
    m_natural = QSizeF(-1, -1);
    m_layouts = 0;
    m_shapings = 0;
    const Measure &m = m_measure;
    const bool rich = m.textFormat == Qt::RichText
                      || (m.textFormat == Qt::AutoText && Qt::mightBeRichText(m.text));
    const bool selectable = m.interaction & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    if (m.text.isEmpty() || !m.wordWrap || (m.alignment & Qt::AlignJustify) || m.textFormat == Qt::MarkdownText) {
        m_way = Way::Qt;
    } else if (rich || selectable) {
        m_way = Way::Document;
    } else {
        m_way = !plainMeasureText(m.text, shortcut()).isNull() ? Way::Plain : Way::Qt;
    }
    return m_way;
}

void WrappedLabel::releaseLater() const
{
    if (m_releasePosted)
        return;
    m_releasePosted = true;
    auto *self = const_cast<WrappedLabel *>(this);
    QMetaObject::invokeMethod(
        self,
        [self] {
            self->m_releasePosted = false;
            self->m_layout.reset();
        },
        Qt::QueuedConnection);
}

QSize WrappedLabel::plainBox(int innerWidth) const
{
    // QFontMetrics::boundingRect(QRect(0, 0, w, 2000), flags, text) as Qt computes it. The
    // lines of the unlimited width are found once: a width that leaves a line's height of room
    // beside the longest of them breaks nowhere, so its lines are the same.
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    if (m_natural.width() < 0)
        m_natural = plainLines(QWIDGETSIZE_MAX);
    const QSizeF lines = innerWidth >= m_natural.width() + fontMetrics().height() ? m_natural : linesAt(innerWidth);
    const QRectF bounds(0, 0, innerWidth, 2000);
    qreal x = 0;
    qreal y = 0;
    if (align & Qt::AlignBottom)
        y = bounds.height() - lines.height();
    if (align & Qt::AlignRight)
        x = bounds.width() - lines.width();
    return QRectF(x, y, lines.width(), lines.height()).toAlignedRect().size();
}

QSizeF WrappedLabel::linesAt(int innerWidth) const
{
    // Lines are filled word by word: lines laid out at a wider width that leave a line's height
    // of room at this one break the same here, each line's next word not fitting the wider one.
    const int room = fontMetrics().height();
    for (const Laid &laid : m_laid) {
        if (laid.width >= innerWidth && innerWidth >= laid.size.width() + room)
            return laid.size;
    }
    const QSizeF lines = plainLines(innerWidth);
    m_laid[size_t(m_nextLaid)] = {qreal(innerWidth), lines, 0};
    m_nextLaid = (m_nextLaid + 1) % int(m_laid.size());
    return lines;
}

QSizeF WrappedLabel::plainLines(int innerWidth) const
{
    if (!m_layout) {
        m_layout = std::make_unique<QTextLayout>(plainMeasureText(m_measure.text, shortcut()), font());
        QTextOption option;
        option.setTextDirection(Qt::LeftToRight);
        option.setAlignment(Qt::AlignLeft);
        m_layout->setTextOption(option);
        // A new layout pass drops the shaped glyphs and shapes the text again, most of a
        // measure's cost. The layout is begun once and its lines cleared for each width:
        // the lines of every width are broken over the glyphs shaped the first time.
        m_layout->beginLayout();
        ++m_shapings;
        releaseLater();
    } else {
        m_layout->clearLayout();
    }
    ++m_layouts;
    const qreal lineWidth = qMax<qreal>(0, innerWidth);
    const qreal leading = QFontMetricsF(font()).leading();
    qreal height = -leading;
    qreal width = 0;
    for (;;) {
        QTextLine line = m_layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        height += leading;
        // Lines stand on whole pixels.
        height = qCeil(height);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = qMax(width, line.naturalTextWidth());
    }
    return QSizeF(width, height);
}

QTextDocument &WrappedLabel::document() const
{
    // The document QLabel keeps for rich or selectable text, set up as QLabel sets up its own;
    // being this label's alone, it is not set back to the shown width after each measure.
    if (!m_document) {
        m_document = std::make_unique<QTextDocument>();
        m_document->setUndoRedoEnabled(false);
        m_document->setDefaultFont(font());
        const bool rich = m_measure.textFormat == Qt::RichText
                          || (m_measure.textFormat == Qt::AutoText && Qt::mightBeRichText(m_measure.text));
        // The label's own text, read as markup exactly where the label reads it so.
        const QString &shownHtml = m_measure.text;
        if (rich)
            m_document->setHtml(shownHtml);
        else
            m_document->setPlainText(m_measure.text);
        QTextOption option = m_document->defaultTextOption();
        option.setAlignment(Qt::Alignment(m_measure.alignment | Qt::TextExpandTabs | Qt::TextWordWrap));
        option.setWrapMode(QTextOption::WordWrap);
        m_document->setDefaultTextOption(option);
        QTextFrameFormat frame = m_document->rootFrame()->frameFormat();
        frame.setMargin(0);
        m_document->rootFrame()->setFrameFormat(frame);
    }
    return *m_document;
}

const WrappedLabel::Laid &WrappedLabel::laidOut(qreal width) const
{
    for (const Laid &laid : m_laid) {
        if (laid.width == width)
            return laid;
    }
    // The document lays every block out anew for a width, shaping included.
    ++m_layouts;
    ++m_shapings;
    QTextDocument &doc = document();
    doc.setTextWidth(width);
    Laid &laid = m_laid[size_t(m_nextLaid)];
    m_nextLaid = (m_nextLaid + 1) % int(m_laid.size());
    laid = {width, doc.size(), doc.idealWidth()};
    return laid;
}

QSizeF WrappedLabel::adjustedSize() const
{
    // QTextDocument::adjustSize(), step by step: it sets up to four widths, often the same one
    // twice, and lays the whole document out for each; here each width is laid out once, and
    // kept for the heights asked at it later.
    const auto floorSqrt = [](quint64 n) {
        auto root = quint64(std::sqrt(double(n)));
        while (root * root > n)
            --root;
        while ((root + 1) * (root + 1) <= n)
            ++root;
        return int(root);
    };
    // A width with room beside the widest line is answered from the unlimited one, as a box is.
    const qreal roomy = m_natural.width() + 2 * fontMetrics().height();
    const auto at = [&](qreal width) {
        return width >= roomy ? Laid{width, QSizeF(width, m_natural.height()), m_natural.width()} : laidOut(width);
    };
    const int most = QFontMetrics(document().defaultFont()).horizontalAdvance(QLatin1Char('x')) * 80;
    Laid laid = at(most);
    if (laid.size.width() != 0) {
        int width = floorSqrt(uint(5 * laid.size.height() * laid.size.width() / 3));
        laid = at(qMin(width, most));
        if (width * 3 < 5 * laid.size.height()) {
            width = floorSqrt(uint(2 * laid.size.height() * laid.size.width()));
            laid = at(qMin(width, most));
        }
    }
    return at(laid.ideal).size;
}

QSize WrappedLabel::documentBox(int innerWidth) const
{
    // As for plain text: a width with room beside the document's widest line wraps nothing
    // more; the document takes that width, with its height at the unlimited width.
    if (m_natural.width() < 0) {
        const Laid &unlimited = laidOut(QWIDGETSIZE_MAX);
        m_natural = QSizeF(unlimited.ideal, unlimited.size.height());
    }
    if (innerWidth >= m_natural.width() + 2 * fontMetrics().height())
        return QSize(innerWidth, qCeil(m_natural.height()));
    const QSizeF size = innerWidth >= 0 ? laidOut(innerWidth).size : adjustedSize();
    return QSize(qCeil(size.width()), qCeil(size.height()));
}

QSize WrappedLabel::textBox(int innerWidth) const
{
    for (const Known &known : m_boxes) {
        if (known.width == innerWidth)
            return known.box;
    }
    const QSize box = m_way == Way::Plain ? plainBox(innerWidth) : documentBox(innerWidth);
    m_boxes[size_t(m_next)] = {innerWidth, box};
    m_next = (m_next + 1) % int(m_boxes.size());
    return box;
}

QSize WrappedLabel::sizeForWidth(int w) const
{
    // QLabel's own rule for a word-wrapped text label, over the kept text boxes.
    if (minimumWidth() > 0)
        w = qMax(w, minimumWidth());
    const QMargins margins = contentsMargins();
    const QSize contentsMargin(margins.left() + margins.right(), margins.top() + margins.bottom());
    int hextra = 2 * margin();
    int vextra = hextra;
    const QFontMetrics fm = fontMetrics();
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int m = indent();
    if (m < 0 && frameWidth())
        m = fm.horizontalAdvance(QLatin1Char('x')) - margin() * 2;
    if (m > 0) {
        if ((align & Qt::AlignLeft) || (align & Qt::AlignRight))
            hextra += m;
        if ((align & Qt::AlignTop) || (align & Qt::AlignBottom))
            vextra += m;
    }
    QSize box;
    if (m_way == Way::Document) {
        box = textBox(w >= 0 ? qMax(w - hextra - contentsMargin.width(), 0) : -1);
    } else {
        const bool tryWidth = w < 0;
        if (tryWidth)
            w = qMin(fm.averageCharWidth() * 80, maximumSize().width());
        w -= hextra + contentsMargin.width();
        box = textBox(w);
        if (tryWidth && box.height() < 4 * fm.lineSpacing() && box.width() > w / 2)
            box = textBox(w / 2);
        if (tryWidth && box.height() < 2 * fm.lineSpacing() && box.width() > w / 4)
            box = textBox(w / 4);
    }
    const QSize contentsSize(box.width() + hextra, box.height() + vextra);
    return (contentsSize + contentsMargin).expandedTo(minimumSize());
}

int WrappedLabel::heightForWidth(int width) const
{
    if (way() == Way::Qt)
        return QLabel::heightForWidth(width);
    return sizeForWidth(width).height();
}

QSize WrappedLabel::sizeHint() const
{
    ensurePolished();
    if (way() == Way::Qt)
        return QLabel::sizeHint();
    return sizeForWidth(-1);
}

QSize WrappedLabel::minimumSizeHint() const
{
    ensurePolished();
    if (way() == Way::Qt)
        return QLabel::minimumSizeHint();
    const QSize hint = sizeForWidth(-1);
    QSize minimum(sizeForWidth(0).width(), sizeForWidth(QWIDGETSIZE_MAX).height());
    if (hint.height() < minimum.height())
        minimum.setHeight(hint.height());
    return minimum;
}

void WrappedLabel::paintEvent(QPaintEvent *event)
{
    // QLabel's own painting of a text document, over the document this label measures.
    // A selection, the focus or a shortcut is drawn by QLabel's text control.
    if (way() != Way::Document || hasSelectedText() || hasFocus() || buddy()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    QRect rect = contentsRect();
    rect.adjust(margin(), margin(), -margin(), -margin());
    const int align = QStyle::visualAlignment(Qt::LeftToRight, alignment());
    int m = indent();
    if (m < 0 && frameWidth())
        m = fontMetrics().horizontalAdvance(QLatin1Char('x')) / 2 - margin();
    if (m > 0) {
        if (align & Qt::AlignLeft)
            rect.setLeft(rect.left() + m);
        if (align & Qt::AlignRight)
            rect.setRight(rect.right() - m);
        if (align & Qt::AlignTop)
            rect.setTop(rect.top() + m);
        if (align & Qt::AlignBottom)
            rect.setBottom(rect.bottom() - m);
    }
    QTextDocument &doc = document();
    // Set only when it differs: every width set lays the whole document out again.
    if (doc.textWidth() != rect.width())
        doc.setTextWidth(rect.width());
    const qreal height = doc.documentLayout()->documentSize().height();
    qreal top = 0;
    if (align & Qt::AlignVCenter)
        top = qMax((rect.height() - height) / 2, qreal(0));
    else if (align & Qt::AlignBottom)
        top = qMax(rect.height() - height, qreal(0));
    const QRect shown = QRectF(rect.x(), top + rect.y(), rect.width(), rect.height()).toAlignedRect();
    QStyleOption option;
    option.initFrom(this);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette = option.palette;
    if (foregroundRole() != QPalette::Text && isEnabled())
        context.palette.setColor(QPalette::Text, context.palette.color(foregroundRole()));
    painter.translate(shown.topLeft());
    painter.setClipRect(shown.translated(-shown.x(), -shown.y()));
    doc.documentLayout()->draw(&painter, context);
}

void WrappedLabel::changeEvent(QEvent *event)
{
    // A style, screen or palette change may measure differently with the same font.
    m_way = Way::Unknown;
    QLabel::changeEvent(event);
}
