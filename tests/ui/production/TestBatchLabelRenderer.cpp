/*
 * Checks the batch label on two levels: the list of draw items that the layout returns, and the
 * finished PNG, PDF and preview. Most tests start from sampleLabel(), change a few fields, call
 * layoutOn() and then find items by their exact text to compare positions, fonts and wrapping. The
 * export tests write into a temporary directory and read the file back, by pixels for the picture
 * and by raw bytes or pdftotext for the PDF. Expected positions are written out as numbers, so a
 * change to the margins or spacing of the layout has to be followed here.
 */
#include "ui/production/BatchLabelRenderer.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPageLayout>
#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Several values are chosen to make the layout work for its result: the title has blanks around it
// and lower-case letters and must appear as "KRILL V3", while 31.25 and 2.04 must be rounded to
// one decimal. The liquid and cost texts stay unset, so their lines are missing until a test fills
// them in.
BatchLabel sampleLabel()
{
    BatchLabel label;
    label.batchId = QStringLiteral("B-7");
    label.lotId = QStringLiteral("LOT-42");
    label.recipeTitle = QStringLiteral("  krill v3 ");
    label.productionDate = QStringLiteral("2025-03-01");
    label.batchKgText = QStringLiteral("5.0");
    label.finishedKgText = QStringLiteral("4.2");
    label.yieldText = QStringLiteral("84 %");
    label.dryingText = QStringLiteral("Freezer bait");
    label.hasNutrition = true;
    label.proteinPct = 31.25;
    label.fatPct = 9.0;
    label.fiberPct = 2.04;
    label.moisturePct = 18.5;
    label.shelfLifeText = QStringLiteral("Keeps 6 months frozen.");
    return label;
}

QImage imageOfSize(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Red is not a colour of the label, so a target that was left unpainted can be told from one
    // with the white background.
    image.fill(Qt::red);
    return image;
}

// Returns the first text item that matches exactly, or null. The pointer leads into the given
// list, so it is valid only as long as that list lives and stays unchanged.
const BatchLabelDrawItem *findText(const QList<BatchLabelDrawItem> &items, const QString &text)
{
    for (const BatchLabelDrawItem &item : items) {
        if (item.kind == BatchLabelDrawItem::Kind::Text && item.text == text)
            return &item;
    }
    return nullptr;
}

// The device comes along because text sizes depend on its resolution. Without a branding argument
// the default name and footer are used.
QList<BatchLabelDrawItem> layoutOn(QImage *device, const BatchLabel &label, const QRect &rect, const QPixmap &logo,
                                   const LabelBranding &branding = {})
{
    return BatchLabelRenderer::layout(device, label, rect, branding, logo);
}

} // namespace

// Lets a whole BatchLabel be a column of a data table, since Qt Test passes such values through
// the meta-type system. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(BatchLabel)

class TestBatchLabelRenderer : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs a slot ending in _data first and then the slot without that ending once for
    // each row, so the two names must stay in step.
    void logoPlacement_data();
    void logoPlacement();
    void compositionValues_data();
    void compositionValues();
    void identityAndBrandingTexts();
    void optionalLinesLeaveNoGap();
    void longTitleMovesDate();
    void longTextsEndVisibly();
    void logoFallback_data();
    void logoFallback();
    void emptyPathWritesNothing_data();
    void emptyPathWritesNothing();
    void pngExport();
    void pdfExport();
    void previewAndInactivePainter();
    void shelfLifeReadsWhole_data();
    void shelfLifeReadsWhole();
    void pdfKeepsEveryLineOnThePage_data();
    void pdfKeepsEveryLineOnThePage();
    void pngUsesTheCanvas_data();
    void pngUsesTheCanvas();
};

void TestBatchLabelRenderer::logoPlacement_data()
{
    QTest::addColumn<QSize>("logoSize");
    QTest::addColumn<QSize>("drawn");
    QTest::addColumn<int>("top");

    // The logo is scaled to a box of 140 x 140 with its proportions kept. 400 x 200 shrinks by
    // 0.35 to 140 x 70, and 20 x 10 grows sevenfold to the same size. An invalid size stands for
    // no logo.
    QTest::newRow("wide logo") << QSize(400, 200) << QSize(140, 70) << 0;
    QTest::newRow("tall logo, offset target") << QSize(200, 400) << QSize(70, 140) << 30;
    QTest::newRow("small logo grows") << QSize(20, 10) << QSize(140, 70) << 12;
    QTest::newRow("no logo") << QSize() << QSize() << 30;
}

void TestBatchLabelRenderer::logoPlacement()
{
    QFETCH(QSize, logoSize);
    QFETCH(QSize, drawn);
    QFETCH(int, top);

    QImage device = imageOfSize(1000, 1200);
    // The target does not start at the origin, so a position that ignores the left or top of the
    // rectangle shows up as a difference.
    const QRect rect(10, top, 1000, 1100);
    QPixmap logo;
    if (logoSize.isValid()) {
        logo = QPixmap(logoSize);
        logo.fill(Qt::blue);
    }
    const QList<BatchLabelDrawItem> items = layoutOn(&device, sampleLabel(), rect, logo);

    const BatchLabelDrawItem *logoItem = nullptr;
    for (const BatchLabelDrawItem &item : items) {
        if (item.kind == BatchLabelDrawItem::Kind::Logo)
            logoItem = &item;
    }
    const BatchLabelDrawItem *brand = findText(items, QStringLiteral("Quorvane"));
    QVERIFY(brand);
    if (!drawn.isValid()) {
        QVERIFY(!logoItem);
        // Without a logo the name moves up to where the logo block would be; no empty space is
        // kept for it.
        QCOMPARE(brand->rect.top(), top + 50);
        return;
    }
    QVERIFY(logoItem);
    QCOMPARE(logoItem->rect.size(), drawn);
    QCOMPARE(logoItem->rect.top(), top + 40);
    // Centred in the content width: x0 = left + 40, content width = 1000 - 80.
    QCOMPARE(logoItem->rect.left(), 10 + 40 + (920 - drawn.width()) / 2);
    // The name is pushed down by the drawn height, not by the box of 140: the wide logo at top 0
    // puts it at 0 + 50 + 70 + 15 = 135.
    QCOMPARE(brand->rect.top(), top + 50 + drawn.height() + 15);
}

void TestBatchLabelRenderer::compositionValues_data()
{
    QTest::addColumn<bool>("incomplete");
    QTest::addColumn<bool>("hasNutrition");
    QTest::addColumn<QStringList>("expected");

    const QString dash = QStringLiteral("—");
    QTest::newRow("complete") << false << true
                              << QStringList{QStringLiteral("31.3 %"), QStringLiteral("9.0 %"), QStringLiteral("2.0 %"),
                                             QStringLiteral("18.5 %")};
    // The incomplete flag wins over existing nutrition values: all four become dashes although the
    // numbers are there.
    QTest::newRow("incomplete") << true << true << QStringList{dash, dash, dash, dash};
    QTest::newRow("no nutrition") << false << false << QStringList{dash, dash, dash, dash};
}

void TestBatchLabelRenderer::compositionValues()
{
    QFETCH(bool, incomplete);
    QFETCH(bool, hasNutrition);
    QFETCH(QStringList, expected);

    BatchLabel label = sampleLabel();
    label.incomplete = incomplete;
    label.hasNutrition = hasNutrition;
    QCOMPARE(BatchLabelRenderer::compositionValues(label), expected);

    // The painted rows carry exactly those values, right of their names, on one row each.
    QImage device = imageOfSize(1000, 1100);
    const QList<BatchLabelDrawItem> items = layoutOn(&device, label, device.rect(), {});
    const QStringList names{QStringLiteral("Protein:"), QStringLiteral("Fat:"), QStringLiteral("Fiber:"),
                            QStringLiteral("Residual moisture:")};
    // Starts below any possible row, so the first name passes even at the very top; after that
    // each name must lie lower than the one before.
    int previousTop = -1;
    for (int i = 0; i < names.size(); ++i) {
        const BatchLabelDrawItem *name = findText(items, names[i]);
        QVERIFY(name);
        // The composition block belongs to the right half of the label.
        QVERIFY(name->rect.left() > device.width() / 2);
        QVERIFY(name->rect.top() > previousTop);
        previousTop = name->rect.top();
        int matching = 0;
        for (const BatchLabelDrawItem &item : items) {
            // Text alone is not enough here, as all four values are the same dash in two of the
            // data rows. The value has to share the top of its name and lie to the right of it.
            if (item.text == expected[i] && item.rect.top() == name->rect.top() && item.rect.left() > name->rect.left()) {
                ++matching;
                // The fourth row, residual moisture, is set apart: it is bold and not in Courier
                // New, while the three above it are in Courier New and not bold.
                QCOMPARE(item.font.bold(), i == 3);
                QCOMPARE(item.font.family() == QStringLiteral("Courier New"), i != 3);
            }
        }
        QCOMPARE(matching, 1);
    }
}

void TestBatchLabelRenderer::identityAndBrandingTexts()
{
    QImage device = imageOfSize(1000, 1100);
    LabelBranding custom;
    custom.name = QStringLiteral("Night Baits");
    custom.footer = QStringLiteral("Rolled by hand");

    const QList<BatchLabelDrawItem> defaults = layoutOn(&device, sampleLabel(), device.rect(), {});
    const QList<BatchLabelDrawItem> branded = layoutOn(&device, sampleLabel(), device.rect(), {}, custom);

    QVERIFY(findText(defaults, QStringLiteral("Quorvane")));
    QVERIFY(findText(defaults, QStringLiteral("Generated by Quorvane")));
    QVERIFY(findText(branded, QStringLiteral("Night Baits")));
    // A custom name replaces the default one instead of being added to it.
    QVERIFY(!findText(branded, QStringLiteral("Quorvane")));
    const BatchLabelDrawItem *footer = findText(branded, QStringLiteral("Rolled by hand"));
    QVERIFY(footer);
    // The footer box ends 40 units above the bottom.
    QCOMPARE(footer->rect.top() + footer->rect.height(), device.rect().bottom() - 40);

    for (const QString &text : {QStringLiteral("KRILL V3"), QStringLiteral("2025-03-01"), QStringLiteral("Batch ID: B-7"),
                                QStringLiteral("Lot: LOT-42"), QStringLiteral("Batch size: 5.0 kg"), QStringLiteral("4.2 kg (estimated)"),
                                QStringLiteral("Yield: 84 %"), QStringLiteral("Drying: Freezer bait"),
                                QStringLiteral("--- Production ---"), QStringLiteral("--- Composition (finished bait) ---"),
                                QStringLiteral("--- Batch & Lot ---")})
        QVERIFY2(findText(defaults, text), qPrintable(text));

    // This line consists of two items, the label with its trailing space and the bold value, so
    // they are found separately and must share one row.
    const BatchLabelDrawItem *finishedLabel = findText(defaults, QStringLiteral("Finished: "));
    const BatchLabelDrawItem *finishedValue = findText(defaults, QStringLiteral("4.2 kg (estimated)"));
    QVERIFY(finishedLabel && finishedValue);
    QVERIFY(finishedValue->font.bold());
    QCOMPARE(finishedValue->rect.top(), finishedLabel->rect.top());
    QVERIFY(finishedValue->rect.left() > finishedLabel->rect.left());

    BatchLabel untitled = sampleLabel();
    untitled.recipeTitle = QStringLiteral("   ");
    // A title of blanks only is shown as a dash. The composition of the sample is complete and
    // adds no dashes of its own, so the item found is the title.
    QVERIFY(findText(layoutOn(&device, untitled, device.rect(), {}), QStringLiteral("—")));
}

void TestBatchLabelRenderer::optionalLinesLeaveNoGap()
{
    QImage device = imageOfSize(1000, 1100);
    BatchLabel label = sampleLabel();
    const QList<BatchLabelDrawItem> bare = layoutOn(&device, label, device.rect(), {});
    const BatchLabelDrawItem *drying = findText(bare, QStringLiteral("Drying: Freezer bait"));
    const BatchLabelDrawItem *shelf = findText(bare, label.shelfLifeText);
    QVERIFY(drying && shelf);
    // With no optional lines the shelf life follows directly after drying, so this distance is the
    // height of one line and serves as the measure for the fuller label below.
    const int step = shelf->rect.top() - drying->rect.top();
    QVERIFY(step > 0);

    label.liquidToDryMixText = QStringLiteral("Liquid to dry mix: 62%");
    label.costPerKgText = QStringLiteral("4.10 €");
    const QList<BatchLabelDrawItem> full = layoutOn(&device, label, device.rect(), {});
    const BatchLabelDrawItem *hydration = findText(full, QStringLiteral("Liquid to dry mix: 62%"));
    const BatchLabelDrawItem *cost = findText(full, QStringLiteral("Cost / kg: 4.10 €"));
    const BatchLabelDrawItem *shelfAfter = findText(full, label.shelfLifeText);
    QVERIFY(hydration && cost && shelfAfter);
    // The optional lines go between drying and shelf life in a fixed order, liquid first and cost
    // second. Each takes one step, so the shelf life ends up three steps below drying instead of
    // one.
    QCOMPARE(hydration->rect.top(), drying->rect.top() + step);
    QCOMPARE(cost->rect.top(), drying->rect.top() + 2 * step);
    QCOMPARE(shelfAfter->rect.top(), drying->rect.top() + 3 * step);
}

void TestBatchLabelRenderer::longTitleMovesDate()
{
    QImage device = imageOfSize(1000, 1100);
    BatchLabel label = sampleLabel();
    // The list is a temporary that lives until the end of this statement, so the top has to be
    // read within it; keeping the pointer would leave it dangling.
    const int shortDate = findText(layoutOn(&device, label, device.rect(), {}), label.productionDate)->rect.top();
    // 126 characters do not fit on one title line, so the title wraps and the date below it has to
    // move down.
    label.recipeTitle = QString(QStringLiteral("tiger nut and robin red with crushed hemp ")).repeated(3);
    const int longDate = findText(layoutOn(&device, label, device.rect(), {}), label.productionDate)->rect.top();
    QVERIFY2(longDate > shortDate, qPrintable(QStringLiteral("%1 vs %2").arg(longDate).arg(shortDate)));
}

// A name or footer longer than its box ends in "…" inside the box, instead of being cut where the box ends.
void TestBatchLabelRenderer::longTextsEndVisibly()
{
    // A small label: four title lines hold about 120 characters, the footer's room a few lines.
    QImage device = imageOfSize(500, 700);
    BatchLabel label = sampleLabel();
    label.recipeTitle = QString(QStringLiteral("Tiger nut, robin red and crushed hemp special ")).repeated(5).left(220);
    LabelBranding branding;
    branding.footer = QString(QStringLiteral("Hand rolled in small batches by the river, air dried, frozen the same day. "))
                          .repeated(13).left(1000);
    const QList<BatchLabelDrawItem> items = layoutOn(&device, label, device.rect(), {}, branding);
    const BatchLabelDrawItem *title = nullptr;
    const BatchLabelDrawItem *footer = nullptr;
    for (const BatchLabelDrawItem &item : items) {
        if (item.kind != BatchLabelDrawItem::Kind::Text)
            continue;
        // The shortened text is not known beforehand, so the items are found by how they begin.
        // The title is matched in capitals because the layout converts it.
        if (item.text.startsWith(QStringLiteral("TIGER NUT")))
            title = &item;
        if (item.text.startsWith(QStringLiteral("Hand rolled")))
            footer = &item;
    }
    QVERIFY(title && footer);
    for (const BatchLabelDrawItem *item : {title, footer}) {
        // Measures the text again with the item's own font, flags and device. If the result is
        // larger than the box in either direction, painting would cut the text off.
        const QRect needed = QFontMetrics(item->font, &device).boundingRect(item->rect, item->flags, item->text);
        QVERIFY2(needed.height() <= item->rect.height() && needed.width() <= item->rect.width(),
                 qPrintable(QStringLiteral("%1x%2 in %3x%4: %5")
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(item->rect.width())
                                .arg(item->rect.height())
                                .arg(item->text)));
        QVERIFY2(item->text.endsWith(QStringLiteral("…")), qPrintable(item->text));
    }
    // A name that fits is left whole.
    const QList<BatchLabelDrawItem> plain = layoutOn(&device, sampleLabel(), device.rect(), {});
    QVERIFY(findText(plain, QStringLiteral("KRILL V3")));
}

void TestBatchLabelRenderer::logoFallback_data()
{
    // The file kind decides what is put at the logo path. An invalid expected size means that the
    // built-in logo must be returned.
    QTest::addColumn<QString>("fileKind");
    QTest::addColumn<QSize>("expectedSize");

    QTest::newRow("readable logo") << QStringLiteral("image") << QSize(400, 200);
    QTest::newRow("missing file") << QStringLiteral("missing") << QSize();
    QTest::newRow("not an image") << QStringLiteral("garbage") << QSize();
    QTest::newRow("over the size cap") << QStringLiteral("huge") << QSize();
    QTest::newRow("blank path") << QStringLiteral("blank") << QSize();
}

void TestBatchLabelRenderer::logoFallback()
{
    QFETCH(QString, fileKind);
    QFETCH(QSize, expectedSize);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    LabelBranding branding;
    // For the "missing" row the path stays set while no file is written to it.
    branding.logoPath = dir.filePath(QStringLiteral("logo.png"));
    if (fileKind == QLatin1String("image")) {
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(branding.logoPath, "PNG"));
    } else if (fileKind == QLatin1String("garbage")) {
        QFile file(branding.logoPath);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Only the name says PNG here, so the loader has to notice that the content cannot be
        // decoded. The file is written out and closed when it leaves this block, before the logo
        // is loaded.
        file.write("not a picture at all");
    } else if (fileKind == QLatin1String("huge")) {
        // A real picture that would load, padded beyond the cap: the size alone refuses it.
        QImage image(400, 200, QImage::Format_RGB32);
        image.fill(Qt::green);
        QVERIFY(image.save(branding.logoPath, "PNG"));
        QFile file(branding.logoPath);
        QVERIFY(file.open(QIODevice::ReadWrite));
        // Growing the file keeps the picture data at its start and makes it one byte larger than
        // allowed, which is the smallest size that must be refused.
        QVERIFY(file.resize(BatchLabelRenderer::MaxLogoFileBytes + 1));
    } else if (fileKind == QLatin1String("blank")) {
        branding.logoPath = QStringLiteral("  ");
    }

    const QPixmap builtIn(QStringLiteral(":/resources/icons/qvn_logo.png"));
    // The fallback rows compare against the size of this picture, so it must have been loaded from
    // the resources of the test program.
    QVERIFY(!builtIn.isNull());
    const QPixmap logo = BatchLabelRenderer::loadBrandingLogo(branding);
    QVERIFY(!logo.isNull());
    // Size is the only thing that tells the two logos apart here, so the picture written by the
    // test must not have the size of the built-in one.
    QCOMPARE(logo.size(), expectedSize.isValid() ? expectedSize : builtIn.size());
}

void TestBatchLabelRenderer::emptyPathWritesNothing_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("path");
    QTest::newRow("pdf empty") << true << QString();
    QTest::newRow("pdf blank") << true << QStringLiteral("   ");
    QTest::newRow("png empty") << false << QString();
    QTest::newRow("png blank") << false << QStringLiteral(" \t ");
}

void TestBatchLabelRenderer::emptyPathWritesNothing()
{
    QFETCH(bool, pdf);
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A blank path could end up as a relative file name. With the current directory inside the
    // temporary one, such a file would appear there and be seen by the check below.
    QVERIFY(QDir::setCurrent(dir.path()));
    const bool written = pdf ? BatchLabelRenderer::exportPdf(path, sampleLabel(), {})
                             : BatchLabelRenderer::exportPng(path, sampleLabel(), {});
    QVERIFY(!written);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

void TestBatchLabelRenderer::pngExport()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("label.png"));
    QVERIFY(BatchLabelRenderer::exportPng(path, sampleLabel(), {}));

    QImage image(path);
    QVERIFY(!image.isNull());
    QCOMPARE(image.size(), QSize(1000, 1100));
    QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
    // The opposite corner is checked as well, so the white background must reach the last row and
    // column.
    QCOMPARE(image.pixelColor(999, 1099), QColor(255, 255, 255));

    // Text pixels: the darkest pixel is close to the text grey, and both rules are present.
    int darkPixels = 0;
    int darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            darkest = std::min(darkest, grey);
            if (grey < 128)
                ++darkPixels;
        }
    }
    // Two limits work together: enough dark pixels show that text was drawn at all, and the
    // darkest one shows that it was not merely pale.
    QVERIFY(darkPixels > 500);
    QVERIFY(darkest <= 40);
    int ruleRows = 0;
    for (int y = 0; y < image.height(); ++y) {
        // Demanding the exact rule colour at two distant columns keeps text pixels out of the
        // count. Column 45 lies just inside the left margin of 40, so the rule has to start there.
        // Pixel rows are counted, so a rule two pixels high would count twice.
        if (image.pixelColor(500, y) == QColor(210, 210, 210) && image.pixelColor(45, y) == QColor(210, 210, 210))
            ++ruleRows;
    }
    QCOMPARE(ruleRows, 2);
}

void TestBatchLabelRenderer::pdfExport()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QVERIFY(BatchLabelRenderer::exportPdf(path, sampleLabel(), {}));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // One A5 page in points: 148 x 210 mm = 419.5 x 595.3 pt.
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]"));
    // Latin-1 turns every byte into one character, so the binary parts of the PDF do not disturb
    // the search.
    const QRegularExpressionMatch match = mediaBox.match(QString::fromLatin1(bytes));
    QVERIFY(match.hasMatch());
    QVERIFY(qAbs(match.captured(1).toDouble() - 419.53) < 1.0);
    QVERIFY(qAbs(match.captured(2).toDouble() - 595.28) < 1.0);
    // The node that holds the pages is written as /Type /Pages; the word boundary after "Page"
    // keeps it out of the count, so 1 means a single page.
    QCOMPARE(QString::fromLatin1(bytes).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
}

void TestBatchLabelRenderer::previewAndInactivePainter()
{
    const QPixmap preview = BatchLabelRenderer::renderPreview(sampleLabel(), {});
    // The preview has the same size as the exported picture.
    QCOMPARE(preview.size(), QSize(1000, 1100));
    QVERIFY(preview.toImage().pixelColor(0, 0) == QColor(255, 255, 255));

    // An inactive painter or an empty rectangle leaves the target untouched.
    QImage image = imageOfSize(50, 50);
    // This painter was never started on a device, so the call below has nothing to paint on and
    // must simply return.
    QPainter inactive;
    BatchLabelRenderer::render(&inactive, sampleLabel(), image.rect(), {});
    {
        QPainter painter(&image);
        // The painter is active this time but the rectangle is empty. The enclosing block ends the
        // painter before the pixel is read; a label drawn by either call would have replaced the
        // red.
        BatchLabelRenderer::render(&painter, sampleLabel(), QRect(), {});
    }
    QCOMPARE(image.pixelColor(25, 25), QColor(Qt::red));
}

void TestBatchLabelRenderer::shelfLifeReadsWhole_data()
{
    QTest::addColumn<bool>("pdf");
    QTest::addColumn<QString>("shelfLife");
    // The German sentence takes three lines of the column, the English one two.
    const QString german = QString::fromUtf8("Geschätzte Haltbarkeit: 6–11 Monate. Kühl/gefroren lagern, sofern nicht "
                                             "konserviert und richtig getrocknet.");
    const QString english = QStringLiteral("Estimated shelf life: 4–7 days. Store cool/frozen unless preserved and "
                                           "properly dried.");
    QTest::addRow("German, PDF") << true << german;
    QTest::addRow("German, picture") << false << german;
    QTest::addRow("English, PDF") << true << english;
}

/**
 * The shelf-life advice of a label keeps its end where its three lines hold it: the German
 * label ended "… konserviert und richtig…", its third line given up.
 */
void TestBatchLabelRenderer::shelfLifeReadsWhole()
{
    QFETCH(bool, pdf);
    QFETCH(QString, shelfLife);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    BatchLabel label = sampleLabel();
    label.shelfLifeText = shelfLife;
    QList<BatchLabelDrawItem> items;
    if (pdf) {
        QPdfWriter writer(dir.filePath(QStringLiteral("label.pdf")));
        writer.setPageSize(QPageSize(QPageSize::A5));
        // With zero margins, the width and height of the writer cover the whole page. Both are
        // counted in dots, so the resolution must be set before they are read for the layout.
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A5), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0),
                                         QPageLayout::Millimeter));
        writer.setResolution(BatchLabelRenderer::PdfResolution);
        items = BatchLabelRenderer::layout(&writer, label, QRect(0, 0, writer.width(), writer.height()), {}, {});
    } else {
        QImage image = imageOfSize(BatchLabelRenderer::ImageWidth, BatchLabelRenderer::ImageHeight);
        items = layoutOn(&image, label, image.rect(), {});
    }
    const BatchLabelDrawItem *shelf = nullptr;
    for (const BatchLabelDrawItem &item : items) {
        // Line breaks may be put into the text further on, so only its first 12 characters are
        // used to find it.
        if (item.kind == BatchLabelDrawItem::Kind::Text && item.text.startsWith(shelfLife.left(12)))
            shelf = &item;
    }
    QVERIFY(shelf);
    QString joined = shelf->text;
    // Where the lines break does not matter, so breaks are turned back into blanks. A lost word or
    // an added "…" still makes the comparison fail.
    joined.replace(QLatin1Char('\n'), QLatin1Char(' '));
    QCOMPARE(joined.simplified(), shelfLife);
}

void TestBatchLabelRenderer::pdfKeepsEveryLineOnThePage_data()
{
    QTest::addColumn<BatchLabel>("label");
    QTest::newRow("sample") << sampleLabel();
    // The fullest label is the hardest case for the page: each added line pushes the ones below it
    // closer to the footer.
    BatchLabel full = sampleLabel();
    // Every optional line, and a title that wraps over several lines.
    full.recipeTitle = QStringLiteral("Robin red krill and tiger nut winter mix with extra liver and betaine v12");
    full.liquidToDryMixText = QStringLiteral("Liquid to dry mix: 65.3%");
    full.costPerKgText = QStringLiteral("€ 12.60");
    full.shelfLifeText = QStringLiteral("Estimated shelf life: 12+ months. Store cool/frozen unless preserved and "
                                        "properly dried.");
    QTest::newRow("every optional line") << full;
}

void TestBatchLabelRenderer::pdfKeepsEveryLineOnThePage()
{
    QFETCH(BatchLabel, label);
    // The tool is looked up at run time, and the test is skipped, not failed, on a machine without
    // it.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty())
        QSKIP("poppler-utils (pdftotext) is not installed here");
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("label.pdf"));
    QVERIFY(BatchLabelRenderer::exportPdf(path, label, {}));

    QProcess process;
    // With -bbox, pdftotext lists every word with its box, and the final dash sends that list to
    // standard output. This shows where the text really lies on the page.
    process.start(pdftotext, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""));
    const QRegularExpressionMatch pageMatch = page.match(boxes);
    QVERIFY(pageMatch.hasMatch());
    const double pageHeight = pageMatch.captured(2).toDouble();
    // The footer is the last thing on the label: it must be there and inside the page.
    const QRegularExpression footer(QStringLiteral("yMax=\"([0-9.]+)\">Generated</word>"));
    const QRegularExpressionMatch footerMatch = footer.match(boxes);
    QVERIFY2(footerMatch.hasMatch(), qPrintable(boxes.right(600)));
    // On an A5 page of about 595 points the footer has to end above 585.
    QVERIFY(footerMatch.captured(1).toDouble() < pageHeight - 10.0);
    // The tool splits the text at blanks, so the two words of this name are looked up separately.
    QVERIFY(boxes.contains(QStringLiteral(">Residual</word>")) && boxes.contains(QStringLiteral(">moisture:</word>")));
}

void TestBatchLabelRenderer::pngUsesTheCanvas_data()
{
    // Shares the rows of the PDF test, so a label added there is checked as a picture too.
    pdfKeepsEveryLineOnThePage_data();
}

void TestBatchLabelRenderer::pngUsesTheCanvas()
{
    QFETCH(BatchLabel, label);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("label.png"));
    QVERIFY(BatchLabelRenderer::exportPng(path, label, {}));
    const QImage image(path);
    QCOMPARE(image.size(), QSize(BatchLabelRenderer::ImageWidth, BatchLabelRenderer::ImageHeight));
    // Stays at -1 if the picture has no ink. That value would pass the first check at the end but
    // fails the second.
    int lastInk = -1;
    // Goes upwards from the bottom and stops at the first row with ink, which is the lowest one on
    // the label.
    for (int y = image.height() - 1; y >= 0 && lastInk < 0; --y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limit of 200 passes over the white background and also the light grey rules,
            // whose lightness is 210, so text is what counts.
            if (image.pixelColor(x, y).lightness() < 200) {
                lastInk = y;
                break;
            }
        }
    }
    // The footer ends inside the picture, and the label is not a small block at its top.
    QVERIFY2(lastInk < image.height() - 20, qPrintable(QString::number(lastInk)));
    // For the height of 1100 the lowest ink must lie between rows 734 and 1079.
    QVERIFY2(lastInk > image.height() * 2 / 3, qPrintable(QString::number(lastInk)));
}

QTEST_MAIN(TestBatchLabelRenderer)
#include "TestBatchLabelRenderer.moc"
