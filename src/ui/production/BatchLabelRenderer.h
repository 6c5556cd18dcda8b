#pragma once

#include "production/BatchLabel.h"
#include "production/LabelBranding.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QString>

class QImage;
class QPainter;
class QPaintDevice;

/** One thing the label painter draws: a text in a box, a rule or the logo. */
struct BatchLabelDrawItem
{
    enum class Kind { Text, Rule, Logo };
    Kind kind = Kind::Text;
    QString text;
    QRect rect;   // text box or logo rectangle; for a rule, its top-left and its width
    QFont font;
    QColor color;
    int flags = 0;
};

/**
 * Paints a batch label as a one-page A5 PDF, a 1000 x 1100 PNG or a preview
 * pixmap. The layout is computed first (with the target's font metrics) so
 * that what is drawn can be checked without reading pixels.
 */
class BatchLabelRenderer
{
public:
    static constexpr int ImageWidth = 1000;
    static constexpr int ImageHeight = 1100;
    /**
     * Dots per inch of the A5 PDF and of the PNG and preview images. The
     * layout's gaps are in device units and its fonts in points: at 72 dpi the
     * page (420 × 595) was too short and the footer fell off it, and at the
     * images' default 96 dpi the text was a small block at the top of the
     * picture. At 144 both show the same proportions.
     */
    static constexpr int PdfResolution = 144;
    static constexpr qint64 MaxLogoFileBytes = kBrandingLogoMaxBytes;

    /** The draw items of `label` in `rect` on `device`; `logo` may be null. */
    static QList<BatchLabelDrawItem> layout(QPaintDevice *device, const BatchLabel &label, const QRect &rect,
                                            const LabelBranding &branding, const QPixmap &logo);

    static void render(QPainter *painter, const BatchLabel &label, const QRect &rect, const LabelBranding &branding);
    static bool exportPdf(const QString &filePath, const BatchLabel &label, const LabelBranding &branding);
    static bool exportPng(const QString &filePath, const BatchLabel &label, const LabelBranding &branding);
    static QPixmap renderPreview(const BatchLabel &label, const LabelBranding &branding);

    /** "---" + text + "---". */
    static QString dashedHeading(const QString &text);

    /** Protein, fat, fibre and moisture as painted: "12.3 %", or "—" for an incomplete label or one without nutrition. */
    static QStringList compositionValues(const BatchLabel &label);

    /**
     * The branding's logo file when it is readable, an image and within
     * MaxLogoFileBytes; else the built-in logo; null when neither loads.
     */
    static QPixmap loadBrandingLogo(const LabelBranding &branding);

    /**
     * The logo file at `path` decoded into `image`; on failure `image` is null
     * and the status says why (the label then shows the built-in logo).
     */
    [[nodiscard]] static OperationStatus readLogoImage(const QString &path, QImage *image);

    /** The built-in logo, also the fallback for a logo file that cannot be used. */
    static QString builtInLogoPath() { return QStringLiteral(":/resources/icons/qvn_logo.png"); }
};
