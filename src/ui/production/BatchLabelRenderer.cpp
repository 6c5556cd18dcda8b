/*
 * Draws a batch label in two passes: `layout` turns the label, branding and logo into a list of
 * positioned items, and `render` paints that list in order. Text is measured on the device that
 * will be painted, because one point size takes different pixel counts on a PDF and an image.
 * Positions run down the page, each block starting from the measured end of the one before, so a
 * longer title pushes down what follows. The PDF, PNG and preview functions each prepare a device
 * and reach `render` through `paintWith`.
 */
#include "ui/production/BatchLabelRenderer.h"
#include "analysis/ResidualMoistureName.h"
#include "core/DisplayNumber.h"
#include "models/PictureFiles.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <algorithm>

namespace {

// Gives the free code here a `tr()` in the context "BatchLabelRenderer"; under another context
// name the existing translations would not be found.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(BatchLabelRenderer)
};

// The size is in points, so its pixels follow the device's resolution, while the margins and gaps
// in `layout` are plain pixels. Changing a resolution therefore shifts the proportion between text
// and gaps.
QFont labelFont(const QString &family, int pointSize, bool bold)
{
    QFont font(family, pointSize);
    font.setBold(bold);
    font.setItalic(false);
    return font;
}

const QColor textColor(20, 20, 20);
const QColor mutedColor(120, 120, 120);
const QColor ruleColor(210, 210, 210);

// Builds the draw list line by line; every metric is taken on the target device.
class LayoutBuilder
{
public:
    explicit LayoutBuilder(QPaintDevice *device) : m_device(device) {}

    int lineSpacing(const QFont &font) const { return QFontMetrics(font, m_device).lineSpacing(); }
    int height(const QFont &font) const { return QFontMetrics(font, m_device).height(); }
    int advance(const QFont &font, const QString &text) const { return QFontMetrics(font, m_device).horizontalAdvance(text); }
    /**
     * The height `lines` lines of `font` take as the text is laid out on the device: on a PDF
     * that is a few pixels more than as many line spacings.
     */
    int linesHeight(const QFont &font, int lines) const
    {
        // Three lines become "X\nX\nX", measured in a room of 65536 pixels a side so that the room
        // itself causes no wrapping.
        const QString text = QStringList(lines, QStringLiteral("X")).join(QLatin1Char('\n'));
        const QRect room(0, 0, 1 << 16, 1 << 16);
        return QFontMetrics(font, m_device).boundingRect(room, Qt::AlignLeft | Qt::AlignTop, text).height();
    }

    void text(const QString &text, const QRect &rect, const QFont &font, const QColor &color, int flags)
    {
        // The item keeps the already shortened text with the full box and the same flags, so the
        // painter aligns and wraps it as it was measured here.
        m_items.append({BatchLabelDrawItem::Kind::Text, fitted(text, rect, font, flags), rect, font, color, flags});
    }

    /**
     * `text` as it fits `rect`: whole when it does, else cut at the end with
     * "…" (a wrapped text keeps the lines that fit and ends its last one so).
     * Clipped by the box, a long name lost its end and a centred footer both
     * ends with nothing to say so.
     */
    QString fitted(const QString &text, const QRect &rect, const QFont &font, int flags) const
    {
        const QFontMetrics metrics(font, m_device);
        // Without word wrap the width alone decides; the box height is not looked at.
        if (!(flags & Qt::TextWordWrap))
            return metrics.horizontalAdvance(text) <= rect.width()
                       ? text
                       : metrics.elidedText(text, Qt::ElideRight, rect.width());
        if (metrics.boundingRect(rect, flags, text).height() <= rect.height())
            return text;
        // n lines take (n - 1) line spacings and one line's height.
        const int lineCount =
            std::max(1, 1 + (rect.height() - metrics.height()) / std::max(metrics.lineSpacing(), 1));
        QTextLayout layout(text, font, m_device);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QStringList lines;
        layout.beginLayout();
        // Lines before the last allowed one are taken as the layout breaks them. The last one
        // takes all the remaining text, so eliding it shows "…" exactly when something is left
        // over that does not fit.
        for (int i = 0; i < lineCount; ++i) {
            QTextLine line = layout.createLine();
            if (!line.isValid())
                break;
            line.setLineWidth(rect.width());
            const QString part = i + 1 < lineCount ? text.mid(line.textStart(), line.textLength()).trimmed()
                                                   : text.mid(line.textStart()).trimmed();
            lines << (i + 1 < lineCount ? part : metrics.elidedText(part, Qt::ElideRight, rect.width()));
        }
        layout.endLayout();
        // Lines laid out alone may wrap again in the box (an elided line's last pixel): give one back until it fits.
        QString shown = lines.join(QLatin1Char('\n'));
        // The size check keeps one line in the list, so `lines.last()` after the removal has
        // something to return. The new last line was whole until now and needs its own "…", which
        // may in turn make it too wide and call for eliding.
        while (lines.size() > 1 && metrics.boundingRect(rect, flags, shown).height() > rect.height()) {
            lines.removeLast();
            const QString marked = lines.last() + QStringLiteral("\u2026");
            lines.last() = metrics.horizontalAdvance(marked) <= rect.width()
                               ? marked
                               : metrics.elidedText(marked, Qt::ElideRight, rect.width());
            shown = lines.join(QLatin1Char('\n'));
        }
        return shown;
    }
    // The rectangle has no height and a width of `x1 - x0`; `render` adds that width to the left
    // edge to get back `x1`, since `QRect::right()` would be one pixel short.
    void rule(int x0, int x1, int y) { m_items.append({BatchLabelDrawItem::Kind::Rule, {}, QRect(x0, y, x1 - x0, 0), {}, ruleColor, 0}); }
    void logo(const QRect &rect) { m_items.append({BatchLabelDrawItem::Kind::Logo, {}, rect, {}, {}, 0}); }

    QList<BatchLabelDrawItem> items() const { return m_items; }

private:
    // Not owned; it has to outlive the builder.
    QPaintDevice *m_device;
    QList<BatchLabelDrawItem> m_items;
};

// An inactive painter means it could not begin on its device, for instance a PDF file that cannot
// be opened; the callers pass that on as their own failure.
bool paintWith(QPainter *painter, const BatchLabel &label, const QRect &rect, const LabelBranding &branding)
{
    if (!painter->isActive())
        return false;
    painter->setOpacity(1.0);
    BatchLabelRenderer::render(painter, label, rect, branding);
    return true;
}

QImage whiteImage()
{
    QImage image(BatchLabelRenderer::ImageWidth, BatchLabelRenderer::ImageHeight, QImage::Format_RGB32);
    // The PDF's resolution: fonts come out in the same proportion to the label, and legible.
    const int dotsPerMeter = qRound(BatchLabelRenderer::PdfResolution / 0.0254);
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(QColor(255, 255, 255));
    return image;
}

} // namespace

// The spaces around the words come from the caller: " Production " becomes "--- Production ---".
QString BatchLabelRenderer::dashedHeading(const QString &text)
{
    return QStringLiteral("---") + text + QStringLiteral("---");
}

// The order protein, fat, fiber, moisture must match the row names in `layout`, which pairs the
// two lists by index. An incomplete label or one without nutrition gets a dash in all four places,
// so partial figures are not shown as results.
QStringList BatchLabelRenderer::compositionValues(const BatchLabel &label)
{
    const bool shown = !label.incomplete && label.hasNutrition;
    QStringList values;
    for (double value : {label.proteinPct, label.fatPct, label.fiberPct, label.moisturePct})
        values.append(shown ? QStringLiteral("%1 %").arg(displayNumber(value, 1)) : QStringLiteral("\u2014"));
    return values;
}

OperationStatus BatchLabelRenderer::readLogoImage(const QString &path, QImage *image)
{
    return PictureFiles::readLogoImage(path, image);
}

// Falls back to the built-in picture when the branding's own cannot be read. If that does not load
// either, the pixmap is null and `layout` leaves the logo and its space out.
QPixmap BatchLabelRenderer::loadBrandingLogo(const LabelBranding &branding)
{
    QImage image;
    if (readLogoImage(branding.logoPath, &image))
        return QPixmap::fromImage(image);
    return QPixmap(builtInLogoPath());
}

// `device` must be the one the items are painted on, or the measured heights and line breaks will
// not match the drawing. `logo` is used for its size here; the caller draws the pixels.
QList<BatchLabelDrawItem> BatchLabelRenderer::layout(QPaintDevice *device, const BatchLabel &label, const QRect &rect,
                                                     const LabelBranding &branding, const QPixmap &logo)
{
    LayoutBuilder out(device);
    const int L = rect.left();
    const int R = rect.right();
    const int T = rect.top();
    const int B = rect.bottom();

    const int x0 = L + 40;
    const int x1 = R - 40;
    // `QRect::right()` is left + width - 1, hence 79 and not 80: a label 1000 wide has R = 999 and
    // W = 920, leaving 40 on both sides.
    const int W = std::max(R - L - 79, 1);
    const int M = (L + R) / 2;
    // The columns stop 10 pixels either side of the middle. With L = 0 and R = 999, M is 499: the
    // left one starts at 40 and is 449 wide, the right one starts at 509 and is 450 wide.
    const int WL = M - x0 - 10;
    const int rightX = M + 10;
    const int WR = x1 - M - 10;

    const QFont brandFont = labelFont(QStringLiteral("Arial"), 9, true);
    const QFont small = labelFont(QStringLiteral("Arial"), 8, false);
    const QFont titleFont = labelFont(QStringLiteral("Arial"), 14, true);
    const QFont body = labelFont(QStringLiteral("Arial"), 9, false);
    const QFont bodyBold = labelFont(QStringLiteral("Arial"), 9, true);
    const QFont idFont = labelFont(QStringLiteral("Arial"), 10, false);
    const QFont mono = labelFont(QStringLiteral("Courier New"), 9, false);
    const int centreTop = Qt::AlignHCenter | Qt::AlignTop;
    const int leftTop = Qt::AlignLeft | Qt::AlignTop;

    int offset = 0;
    if (!logo.isNull()) {
        // Fits the logo into 140 x 140, enlarging small ones too. A 400 x 200 logo becomes 140 x
        // 70 and the offset 85, so the brand name starts at T + 135, 25 pixels below the logo's
        // end at T + 110.
        const QSize scaled = logo.size().scaled(140, 140, Qt::KeepAspectRatio);
        out.logo(QRect(x0 + (W - scaled.width()) / 2, T + 40, scaled.width(), scaled.height()));
        offset = scaled.height() + 15;
    }

    const int y1 = T + 50 + offset;
    out.text(branding.name, QRect(x0, y1, W, out.height(brandFont)), brandFont, textColor, centreTop);
    const int y2 = y1 + out.lineSpacing(brandFont) + 29;
    out.text(Text::tr("Production Label"), QRect(x0, y2, W, out.height(small)), small, textColor, centreTop);
    const int r1 = y2 + out.lineSpacing(small) + 25;
    out.rule(x0, x1, r1);

    QString title = label.recipeTitle.trimmed().toUpper();
    if (title.isEmpty())
        title = QStringLiteral("\u2014");
    const int t = r1 + 14;
    const int titleFlags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
    // Room for four title lines; a longer title is cut. The box is only the limit: what follows is
    // placed by the height actually used.
    const QRect titleBox(x0, t, W, std::max(4 * out.lineSpacing(titleFont), 80));
    out.text(title, titleBox, titleFont, textColor, titleFlags);
    // Repeats the shortening `text` has just done, because the height must be that of the shown
    // title, not of the full one.
    const QString shownTitle = out.fitted(title, titleBox, titleFont, titleFlags);
    const int titleHeight = std::max(
        QFontMetrics(titleFont, device).boundingRect(titleBox, titleFlags, shownTitle).height(), out.lineSpacing(titleFont));

    const int d = t + titleHeight + 35;
    out.text(label.productionDate, QRect(x0, d, W, out.height(body)), body, textColor, centreTop);
    const int r2 = d + out.lineSpacing(body) + 25;
    out.rule(x0, x1, r2);

    out.text(dashedHeading(Text::tr(" Batch & Lot ")), QRect(x0, r2 + 14, W, out.height(small)), small, textColor,
             centreTop);
    const int b = r2 + 14 + out.lineSpacing(small) + 10;
    out.text(Text::tr("Batch ID: %1").arg(label.batchId), QRect(x0, b, W, out.height(idFont)), idFont, textColor,
             leftTop);
    const int lotY = b + out.lineSpacing(idFont) + 2;
    out.text(Text::tr("Lot: %1").arg(label.lotId), QRect(x0, lotY, W, out.height(idFont)), idFont, textColor, leftTop);
    const int C = lotY + out.lineSpacing(idFont) + 30;

    // Production column.
    const int step = out.lineSpacing(body) + 2;
    out.text(dashedHeading(Text::tr(" Production ")), QRect(x0, C, WL, out.height(small)), small, mutedColor,
             centreTop);
    int y = C + out.lineSpacing(small) + 10;
    out.text(Text::tr("Batch size: %1 kg").arg(label.batchKgText), QRect(x0, y, WL, out.height(body)), body,
             textColor, leftTop);
    // This optional row advances `y` before drawing, as `y` still stands on the batch size row.
    // From the drying row on, `y` is advanced after each row and names the next free one, so a
    // skipped row leaves no gap.
    if (!label.wetMixKgText.isEmpty()) {
        y += step;
        out.text(Text::tr("Wet mix: %1 kg").arg(label.wetMixKgText), QRect(x0, y, WL, out.height(body)), body,
                 textColor, leftTop);
    }
    y += step;
    const QString finished = Text::tr("Finished: ");
    // The caption and the bold value are two items, as an item has one font; the value starts
    // where the caption's measured advance ends.
    const int finishedAdvance = out.advance(body, finished);
    out.text(finished, QRect(x0, y, WL, out.height(body)), body, textColor, leftTop);
    out.text(label.finishedWeighed ? Text::tr("%1 kg (weighed)").arg(label.finishedKgText)
                                   : Text::tr("%1 kg (estimated)").arg(label.finishedKgText),
             QRect(x0 + finishedAdvance, y, std::max(WL - finishedAdvance, 1), out.height(bodyBold)), bodyBold,
             textColor, leftTop);
    y += std::max(out.lineSpacing(body), out.lineSpacing(bodyBold)) + 2;
    out.text(Text::tr("Yield: %1").arg(label.yieldText), QRect(x0, y, WL, out.height(body)), body, textColor, leftTop);
    y += step;
    out.text(Text::tr("Drying: %1").arg(label.dryingText), QRect(x0, y, WL, out.height(body)), body, textColor,
             leftTop);
    y += step;
    if (!label.liquidToDryMixText.isEmpty()) {
        out.text(label.liquidToDryMixText, QRect(x0, y, WL, out.height(body)), body,
                 textColor, leftTop);
        y += step;
    }
    if (!label.costPerKgText.isEmpty()) {
        out.text(Text::tr("Cost / kg: %1").arg(label.costPerKgText), QRect(x0, y, WL, out.height(body)), body,
                 textColor, leftTop);
        y += step;
    }
    if (!label.shelfLifeText.isEmpty()) {
        // Three lines as they are laid out: three line spacings gave up the German advice's third line.
        const int boxHeight = out.linesHeight(small, 3);
        out.text(label.shelfLifeText, QRect(x0, y, WL, boxHeight), small, textColor, leftTop | Qt::TextWordWrap);
        // The full three lines are reserved even for a shorter text, so its length does not move
        // the footer.
        y += boxHeight + 2;
    }
    const int leftEnd = y + step;

    // Composition column.
    // Over the finished bait, not the dry mix the recipes tab shows: the heading says so.
    out.text(dashedHeading(Text::tr(" Composition (finished bait) ")), QRect(rightX, C, WR, out.height(small)), small, mutedColor,
             centreTop);
    const QStringList names{Text::tr("Protein:"), Text::tr("Fat:"), Text::tr("Fiber:"),
                                 Text::tr("%1:").arg(residualMoistureName())};
    int labelWidth = 0;
    for (const QString &name : names)
        labelWidth = std::max(labelWidth, out.advance(body, name));
    // The widest name plus 8 sets the name column. The cap equals WR - 28, so after the gap of 4 a
    // long translation still leaves the values 24 pixels, unless the column itself is narrower
    // than that allows.
    labelWidth = std::min(labelWidth + 8, std::max(x1 - M - 38, 1));
    const int valueWidth = std::max(WR - labelWidth - 4, 1);
    const int rowHeight = std::max({out.height(body), out.height(mono), out.height(bodyBold)});
    const QStringList values = compositionValues(label);
    int rowY = C + out.lineSpacing(small) + 10;
    for (int i = 0; i < names.size(); ++i) {
        // drawCompositionRow: label left, value right, both centred on the row.
        out.text(names[i], QRect(rightX, rowY, labelWidth, rowHeight), body, textColor, Qt::AlignLeft | Qt::AlignVCenter);
        // Index 3 is the moisture row, the one set in bold; the others use the fixed-width font.
        out.text(values[i], QRect(rightX + labelWidth, rowY, valueWidth, rowHeight), i == 3 ? bodyBold : mono, textColor,
                 Qt::AlignRight | Qt::AlignVCenter);
        rowY += step;
    }

    // The footer starts below the longer column. Its height B - F - 65 from F + 25 ends it at B -
    // 40, the bottom margin; the max keeps the height positive when the columns already reach that
    // far.
    const int F = std::max(leftEnd, rowY);
    out.text(branding.footer, QRect(x0, F + 25, W, std::max(B - F - 65, 1)), small, textColor,
             centreTop | Qt::TextWordWrap);
    return out.items();
}

// Paints nothing for a null or inactive painter or an empty rectangle. The caller's pen, font,
// brush and hints are restored at the end.
void BatchLabelRenderer::render(QPainter *painter, const BatchLabel &label, const QRect &rect, const LabelBranding &branding)
{
    if (!painter || !painter->isActive() || rect.isEmpty())
        return;
    painter->save();
    painter->setOpacity(1.0);
    painter->setRenderHint(QPainter::TextAntialiasing, true);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->fillRect(rect, QColor(255, 255, 255));
    painter->setBrush(Qt::NoBrush);

    // Loaded once and used for both passes, so the picture drawn is the one the layout was sized
    // for.
    const QPixmap logo = loadBrandingLogo(branding);
    for (const BatchLabelDrawItem &item : layout(painter->device(), label, rect, branding, logo)) {
        switch (item.kind) {
        case BatchLabelDrawItem::Kind::Logo:
            painter->drawPixmap(item.rect.topLeft(),
                                logo.scaled(item.rect.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
            break;
        case BatchLabelDrawItem::Kind::Rule:
            painter->setPen(item.color);
            painter->drawLine(item.rect.left(), item.rect.top(), item.rect.left() + item.rect.width(), item.rect.top());
            break;
        case BatchLabelDrawItem::Kind::Text:
            painter->setPen(item.color);
            painter->setFont(item.font);
            painter->drawText(item.rect, item.flags, item.text);
            break;
        }
    }
    painter->restore();
}

bool BatchLabelRenderer::exportPdf(const QString &filePath, const BatchLabel &label, const LabelBranding &branding)
{
    if (filePath.trimmed().isEmpty())
        return false;
    QPdfWriter writer(filePath);
    writer.setPageSize(QPageSize(QPageSize::A5));
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                     QPageLayout::Millimeter));
    // The resolution must be set before `width()` and `height()` are read, as these are in device
    // pixels. The page setup also precedes the painter, which opens the first page when it begins.
    writer.setResolution(PdfResolution);
    QPainter painter(&writer);
    // The result says whether painting could start. The painter, declared last, is destroyed
    // before the writer and so ends the document first.
    return paintWith(&painter, label, QRect(0, 0, writer.width(), writer.height()), branding);
}

bool BatchLabelRenderer::exportPng(const QString &filePath, const BatchLabel &label, const LabelBranding &branding)
{
    if (filePath.trimmed().isEmpty())
        return false;
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        if (!paintWith(&painter, label, image.rect(), branding))
            return false;
    }
    return image.save(filePath, "PNG");
}

// Same image size and resolution as the PNG, so the preview shows the same layout; a null pixmap
// means the painter could not start.
QPixmap BatchLabelRenderer::renderPreview(const BatchLabel &label, const LabelBranding &branding)
{
    QImage image = whiteImage();
    {
        QPainter painter(&image);
        if (!paintWith(&painter, label, image.rect(), branding))
            return {};
    }
    return QPixmap::fromImage(image);
}
