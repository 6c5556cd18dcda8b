/*
 * Checks a status indicator made of a painted scale and a row of labels: its measurements, texts,
 * colours, accessibility strings and single painted pixels. Most tests start from scoreStatus(),
 * change the fields that matter and hand the result to setScale(). Painting tests hide the labels,
 * resize the widget to a width that gives round pixel positions, and sample an image from
 * renderTransparent(). In that image, alpha tells painted from unpainted and highlighted from
 * dimmed. The expected colours assume the Light theme, so a test that changes the theme has to put
 * it back.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// Gives a status on a 0 to 100 scale with the marker at value / 100, so 72.5 puts it at 0.725. The
// band is Good whatever the value is; a test that needs another band sets it, and bandLabel too if
// it checks the word.
MetricStatus scoreStatus(double value)
{
    MetricStatus s;
    s.band = MetricStatusBand::Good;
    s.bandLabel = MetricStatus::bandLabelFor(s.band);
    s.scaleKind = MetricScaleKind::Score;
    s.value = value;
    s.markerPosition = value / 100.0;
    s.scaleMin = 0.0;
    s.scaleMax = 100.0;
    s.showIndicator = true;
    s.hasMarker = true;
    return s;
}

// Picks the label by its position among the child labels. This works only while the label row
// exists: after setLabelsVisible(false) the list is empty and at() has nothing to return.
QLabel *valueLabel(MetricStatusIndicator &indicator)
{
    return indicator.findChildren<QLabel *>().at(1);
}

QLabel *statusLabel(MetricStatusIndicator &indicator)
{
    return indicator.findChildren<QLabel *>().at(2);
}

// Draws the widget at its current size, so resize() has to come first. With DrawChildren as the
// only flag, the window background is left out and untouched pixels keep alpha 0. The last
// conversion undoes the premultiplied format, so colour channels can be read apart from alpha.
QImage renderTransparent(MetricStatusIndicator &indicator)
{
    QImage image(indicator.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    indicator.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestMetricStatusIndicator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light);
    }

    // The expected list holds bar thickness, bar area height, marker half width, marker height,
    // minimum width and row spacing, in that order. Density 0 is the regular size, while 1 and 2
    // both give the compact one. Variant 1 changes only the minimum width, by 40: 120 becomes 160
    // and 140 becomes 180.
    void metrics_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<int>("variant");
        QTest::addColumn<QList<int>>("expected");
        QTest::addRow("compact") << 1 << 0 << QList<int>{8, 20, 3, 6, 120, 2};
        QTest::addRow("compact wide variant") << 2 << 1 << QList<int>{8, 20, 3, 6, 160, 2};
        QTest::addRow("regular") << 0 << 0 << QList<int>{16, 38, 5, 10, 140, 4};
        QTest::addRow("regular wide variant") << 0 << 1 << QList<int>{16, 38, 5, 10, 180, 4};
    }

    void metrics()
    {
        QFETCH(int, density);
        QFETCH(int, variant);
        QFETCH(QList<int>, expected);
        QFont base;
        base.setPointSize(10);
        const MetricStatusIndicatorMetrics m = metricStatusIndicatorMetrics(density, variant, base);
        QCOMPARE((QList<int>{m.barThickness, m.barAreaHeight, m.markerHalfWidth, m.markerHeight,
                             m.minimumWidth, m.rowSpacing}),
                 expected);
        // From the 10 point base font, compact takes the value text one point down to 9 and
        // regular takes it one point up to 11.
        if (density != 0) {
            QCOMPARE(m.valueFont.pointSize(), 9);
            QCOMPARE(m.statusFont.weight(), QFont::Medium);
        } else {
            QCOMPARE(m.valueFont.pointSize(), 11);
            QCOMPARE(m.valueFont.weight(), QFont::DemiBold);
        }
    }

    // The range of the scale selects the format. With 0 to 100 the text is "75 / 100", with 0 to 1
    // it is a percentage, so 0.634 reads "63%", and another range such as 0 to 10 gives the bare
    // number, 3.254 as "3.25". The plain flag drops the suffix or the percent form. A value that
    // is not finite gives an empty text.
    void valueText_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("expected");
        QTest::addRow("whole score") << 0.0 << 100.0 << 75.0 << false << "75 / 100";
        QTest::addRow("fractional score") << 0.0 << 100.0 << 72.5 << false << "72.5 / 100";
        QTest::addRow("plain score") << 0.0 << 100.0 << 75.0 << true << "75";
        QTest::addRow("percentage") << 0.0 << 1.0 << 0.634 << false << "63%";
        QTest::addRow("plain fraction") << 0.0 << 1.0 << 0.634 << true << "0.63";
        QTest::addRow("other scale") << 0.0 << 10.0 << 3.254 << false << "3.25";
        QTest::addRow("not finite") << 0.0 << 100.0 << qQNaN() << false << "";
    }

    void valueText()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(double, value);
        QFETCH(bool, plain);
        QFETCH(QString, expected);
        MetricStatus status = scoreStatus(50);
        status.scaleMin = min;
        status.scaleMax = max;
        status.value = value;
        // One column drives both flags; each row then shows the effect of the one that fits its
        // range.
        status.plainScoreValue = plain;
        status.plainFractionValue = plain;
        MetricStatusIndicator indicator;
        indicator.setScale(status);
        QCOMPARE(valueLabel(indicator)->text(), expected);
    }

    void statusLabelTakesTheSeverityColour()
    {
        MetricStatusIndicator indicator;
        MetricStatus status = scoreStatus(30);
        status.band = MetricStatusBand::Critical;
        // bandLabel is a stored text that scoreStatus() filled in for Good, so changing the band
        // alone would leave the old word behind.
        status.bandLabel = MetricStatus::bandLabelFor(status.band);
        status.explanation = QStringLiteral("Far below the preferred range.");
        indicator.setScale(status);
        QCOMPARE(statusLabel(indicator)->text(), QStringLiteral("Critical"));
        QCOMPARE(statusLabel(indicator)->styleSheet(), QStringLiteral("font-weight:600; color:#c62828;"));
        QCOMPARE(indicator.toolTip(), status.explanation);
        indicator.setToolTipEnabled(false);
        QVERIFY(indicator.toolTip().isEmpty());
        // Clearing must empty the label and still leave a spoken description, so assistive tools
        // do not report the previous status.
        indicator.clearScale();
        QVERIFY(statusLabel(indicator)->text().isEmpty());
        QCOMPARE(indicator.accessibleDescription(), QStringLiteral("No status available"));
    }

    // The severity colours meet light and dark pages, so the word's colour has to adapt to the
    // page. Each row pairs a band with a theme, and the test demands a contrast ratio of at least
    // 3.
    void statusWordStaysReadable_data()
    {
        QTest::addColumn<int>("theme");
        QTest::addColumn<int>("band");
        QTest::addRow("yellow on the light page") << int(StyleManager::Theme::Light) << int(MetricStatusBand::Acceptable);
        QTest::addRow("green on the gold black") << int(StyleManager::Theme::QvnGold) << int(MetricStatusBand::Good);
        QTest::addRow("red on the light page") << int(StyleManager::Theme::Light) << int(MetricStatusBand::Critical);
    }
    void statusWordStaysReadable()
    {
        QFETCH(int, theme);
        QFETCH(int, band);
        StyleManager::instance()->applyTheme(qApp, static_cast<StyleManager::Theme>(theme));
        MetricStatusIndicator indicator;
        MetricStatus status = scoreStatus(60);
        status.band = static_cast<MetricStatusBand>(band);
        indicator.setScale(status);
        // The style sheet and the page colour are both read while the tested theme is active,
        // because the next theme change may alter them.
        const QString sheet = statusLabel(indicator)->styleSheet();
        const QColor page = indicator.palette().color(QPalette::Window);
        // Light comes back before the first check: a failing QVERIFY2 returns at once and would
        // leave the wrong theme to the tests that follow.
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light);
        const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("color:(#[0-9a-f]{6});")).match(sheet);
        QVERIFY2(match.hasMatch(), qPrintable(sheet));
        const QColor text(match.captured(1));
        // Relative luminance as WCAG defines it: each sRGB channel is made linear, then weighted
        // for how bright the eye sees it. White gives 1 and black gives 0.
        auto luminance = [](const QColor &c) {
            auto ch = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
            return 0.2126 * ch(c.redF()) + 0.7152 * ch(c.greenF()) + 0.0722 * ch(c.blueF());
        };
        const double a = luminance(text), b = luminance(page);
        // The lighter colour goes on top, so the ratio is at least 1. Equal colours give 1, and
        // white on black gives 1.05 / 0.05 = 21.
        const double ratio = (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
        QVERIFY2(ratio >= 3.0, qPrintable(QStringLiteral("%1 on %2: %3").arg(text.name(), page.name()).arg(ratio)));
    }

    void sizeHints_data()
    {
        QTest::addColumn<int>("density");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QSize>("expected");
        QTest::addRow("compact") << 1 << false << QSize(180, 20);
        QTest::addRow("regular") << 0 << false << QSize(180, 38);
        QTest::addRow("compact wide") << 1 << true << QSize(300, 20);
    }

    void sizeHints()
    {
        QFETCH(int, density);
        QFETCH(bool, wide);
        QFETCH(QSize, expected);
        MetricStatusIndicator indicator;
        indicator.setDensity(density);
        indicator.setWide(wide);
        // Without labels the height is that of the bar area alone, 20 or 38, the same figures that
        // metrics() expects.
        indicator.setLabelsVisible(false);
        QCOMPARE(indicator.sizeHint(), expected);
        QCOMPARE(indicator.minimumSizeHint().height(), expected.height());
        // Wide mode caps the width at 360; otherwise QWIDGETSIZE_MAX is Qt's value for no limit.
        QCOMPARE(indicator.maximumWidth(), wide ? 360 : QWIDGETSIZE_MAX);
    }

    void labelRowShownAgain_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<bool>("wrap");
        QTest::addRow("regular") << 0 << false;
        QTest::addRow("wide variant with its title") << 1 << false;
        QTest::addRow("wrapping status") << 0 << true;
    }

    // Two indicators get the same settings and status, but one has its label row hidden while the
    // status arrives. Once the row is shown again, both must agree in size, texts, wrapping,
    // alignment and finally in each pixel, so hiding leaves no trace.
    void labelRowShownAgain()
    {
        QFETCH(int, variant);
        QFETCH(bool, wrap);
        MetricStatus status = scoreStatus(72.5);
        status.title = QStringLiteral("Binding");
        status.displayLabel = QStringLiteral("Good binding for a boilie rolled by hand");
        status.preferDisplayLabel = true;
        QWidget window;
        auto *box = new QVBoxLayout(&window);
        MetricStatusIndicator *indicators[2] = {new MetricStatusIndicator, new MetricStatusIndicator};
        for (MetricStatusIndicator *indicator : indicators) {
            indicator->setLayoutVariant(variant);
            if (wrap)
                indicator->setStatusWordWrap(true);
            // Adding the indicator to the layout makes the window its parent, and the window then
            // deletes it.
            box->addWidget(indicator);
        }
        MetricStatusIndicator &hidden = *indicators[0];
        MetricStatusIndicator &reference = *indicators[1];
        hidden.setLabelsVisible(false);
        // A hidden row holds no labels, and a status set meanwhile still reaches them.
        QVERIFY(hidden.findChildren<QLabel *>().isEmpty());
        hidden.setScale(status);
        reference.setScale(status);
        QCOMPARE(hidden.toolTip(), reference.toolTip());
        window.resize(260, 160);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The row is brought back in a window that is already visible, which is the harder case:
        // the layout has to make room again. processEvents() lets the posted layout requests run
        // before sizes are compared.
        hidden.setLabelsVisible(true);
        QCoreApplication::processEvents();

        QCOMPARE(hidden.sizeHint(), reference.sizeHint());
        QCOMPARE(hidden.size(), reference.size());
        QCOMPARE(valueLabel(hidden)->text(), valueLabel(reference)->text());
        QCOMPARE(statusLabel(hidden)->text(), statusLabel(reference)->text());
        QCOMPARE(statusLabel(hidden)->wordWrap(), statusLabel(reference)->wordWrap());
        QCOMPARE(statusLabel(hidden)->alignment(), statusLabel(reference)->alignment());
        QCOMPARE(renderTransparent(hidden), renderTransparent(reference));
    }

    void longStatusWrapsWhenAsked()
    {
        // A headline that names a weak core beside the band, as long as a Spanish one, in a narrow column.
        MetricStatus status = scoreStatus(86);
        status.displayLabel = QStringLiteral("Élite (escala de cebo de anzuelo), pero Ligado 28 Bajo, Estructura 34 Muy bajo");
        status.preferDisplayLabel = true;
        QWidget column;
        auto *box = new QVBoxLayout(&column);
        auto *indicator = new MetricStatusIndicator;
        indicator->setDensity(0);
        indicator->setStatusWordWrap(true);
        indicator->setScale(status);
        box->addWidget(indicator);
        // The stretch takes up the spare height of the column. Without it the indicator could be
        // given more height than it asked for, and a size hint that is too small would go
        // unnoticed.
        box->addStretch();
        column.resize(320, 200);
        column.show();
        QVERIFY(QTest::qWaitForWindowExposed(&column));
        const QLabel *label = nullptr;
        // The label is found by its text, so the test does not depend on the order of the labels.
        for (const QLabel *candidate : indicator->findChildren<QLabel *>()) {
            if (candidate->text() == status.displayLabel)
                label = candidate;
        }
        QVERIFY(label);
        // Proves that the text cannot fit on one line here; if it did, the checks below would say
        // nothing about wrapping.
        QVERIFY(label->fontMetrics().horizontalAdvance(status.displayLabel) > indicator->width());
        // Every word stays readable: the label lies inside the indicator and is as high as its lines.
        QVERIFY2(label->geometry().right() <= indicator->width() && label->x() >= 0,
                 qPrintable(QStringLiteral("label at %1..%2 of %3").arg(label->x()).arg(label->geometry().right())
                                .arg(indicator->width())));
        // Measures the text at the label's own width with a height of 100000, which is as good as
        // unlimited, so the result is the height that all the wrapped lines need. For a label that
        // does not wrap, the flag is 0 and the needed width gives it away.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 100000),
                                                               label->wordWrap() ? int(Qt::TextWordWrap) : 0,
                                                               status.displayLabel);
        QVERIFY2(needed.width() <= label->width() && needed.height() <= label->height(),
                 qPrintable(QStringLiteral("needs %1x%2, has %3x%4")
                                .arg(needed.width()).arg(needed.height()).arg(label->width()).arg(label->height())));
    }

    // The spoken name is put together from title, value and status word. The same indicator then
    // receives a profile without a title: the name falls back to "Metric status", 0.4 on a 0 to 1
    // scale is read as "40 percent", and nothing of the first status may linger.
    void accessibleTexts()
    {
        MetricStatusIndicator indicator;
        MetricStatus status = scoreStatus(72.5);
        status.title = QStringLiteral("Recipe quality");
        status.explanation = QStringLiteral("Based on the current formulation.");
        indicator.setScale(status);
        QCOMPARE(indicator.accessibleName(), QStringLiteral("Recipe quality, 72.5 out of 100, status Good"));
        QCOMPARE(indicator.accessibleDescription(),
                 QStringLiteral("Recipe quality. Current value is in the Good recipe-rating range. The visual "
                                "scale contains Critical, Weak, Acceptable, Good, and Excellent bands. "
                                "Based on the current formulation."));

        MetricStatus profile;
        profile.band = MetricStatusBand::Informational;
        profile.bandLabel = QStringLiteral("Informational");
        profile.scaleKind = MetricScaleKind::None;
        profile.scaleMin = 0.0;
        profile.scaleMax = 1.0;
        profile.value = 0.4;
        profile.markerPosition = 0.4;
        profile.showIndicator = true;
        indicator.setProfileScale(true);
        indicator.setScale(profile);
        QCOMPARE(indicator.accessibleName(), QStringLiteral("Metric status, 40 percent, status Informational"));
        QVERIFY(indicator.accessibleDescription().contains("not a quality pass/fail verdict"));
    }

    void accessibleTextsFollowTheLanguage()
    {
        MetricStatusIndicator indicator;
        indicator.show();
        QCOMPARE(indicator.accessibleName(), QStringLiteral("Metric status"));
        // The status, with its band label, is built before the translator is installed, which is
        // why "Good" carries no mark in the expected name.
        MetricStatus status = scoreStatus(72.5);
        status.title = QStringLiteral("Recipe quality");
        indicator.setScale(status);

        MarkingTranslator translator("MetricStatusIndicator");
        translator.install();
        // No setter runs between install() and this check, so the indicator has to rebuild its
        // texts from the status that it already holds.
        QCOMPARE(indicator.accessibleName(),
                 QStringLiteral("[x] Recipe quality, [x] 72.5 out of 100, status Good"));
        QVERIFY2(indicator.accessibleDescription().startsWith(QStringLiteral("[x] Recipe quality.")),
                 qPrintable(indicator.accessibleDescription()));

        indicator.clearScale();
        QCOMPARE(indicator.accessibleName(), MarkingTranslator::marked(QStringLiteral("Metric status")));
    }

    void profileScaleChangesTheDescription()
    {
        MetricStatus profile;
        profile.band = MetricStatusBand::Informational;
        profile.bandLabel = QStringLiteral("Informational");
        profile.scaleKind = MetricScaleKind::None;
        profile.value = 0.4;
        profile.markerPosition = 0.4;
        profile.showIndicator = true;

        // Hosts switch the scale on after or before the status; both must say the same.
        MetricStatusIndicator after;
        after.setScale(profile);
        QVERIFY(!after.accessibleDescription().contains(QStringLiteral("pass/fail")));
        // Turning the profile scale on must rebuild the description at once, as no further
        // setScale() call follows.
        after.setProfileScale(true);
        MetricStatusIndicator before;
        before.setProfileScale(true);
        before.setScale(profile);
        QVERIFY(before.accessibleDescription().contains(QStringLiteral("pass/fail")));
        QCOMPARE(after.accessibleDescription(), before.accessibleDescription());
    }

    void profileScalePainting_data()
    {
        QTest::addColumn<bool>("meaningful");
        QTest::addColumn<QColor>("firstCell");
        QTest::addColumn<QColor>("lastCell");
        QTest::addRow("lit") << true << QColor("#64B5F6") << QColor("#1B5E20");
        // The grey is translucent, with alpha 90, and the same in the first and last cell, so no
        // cell hints at a position when the scale has no meaning.
        QTest::addRow("not meaningful is grey") << false << QColor(0xE0, 0xE0, 0xE0, 90)
                                                << QColor(0xE0, 0xE0, 0xE0, 90);
    }

    void profileScalePainting()
    {
        QFETCH(bool, meaningful);
        QFETCH(QColor, firstCell);
        QFETCH(QColor, lastCell);
        MetricStatusIndicator indicator;
        indicator.setDensity(1);
        indicator.setLabelsVisible(false);
        indicator.setProfileScale(true);
        MetricStatus status;
        status.band = MetricStatusBand::Informational;
        status.scaleKind = MetricScaleKind::None;
        status.markerPosition = 0.5;
        status.showIndicator = meaningful;
        indicator.setScale(status);
        // 209 px is ten cells of 20 plus nine gaps of 1, so cell i starts at 21 * i with no
        // rounding.
        indicator.resize(209, 20);
        const QImage image = renderTransparent(indicator);
        // Bar top = marker height 6 + 2; cells are (209 - 9) / 10 = 20 px wide.
        const int y = 8 + 4;
        // Allows a difference of 2 in each channel, since storing a translucent colour
        // premultiplied and converting it back loses some precision.
        auto near = [](const QColor &a, const QColor &b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2
                && std::abs(a.blue() - b.blue()) <= 2 && std::abs(a.alpha() - b.alpha()) <= 2;
        };
        // Column 10 is the middle of the first cell. The last one starts at 9 * 21 = 189, so 199
        // is its middle. Row 12 runs through the middle of the 8 px bar.
        const QColor first = image.pixelColor(10, y);
        const QColor last = image.pixelColor(9 * 21 + 10, y);
        QVERIFY2(near(first, firstCell), qPrintable(first.name(QColor::HexArgb)));
        QVERIFY2(near(last, lastCell), qPrintable(last.name(QColor::HexArgb)));
        // The marker above the bar is drawn only when the scale is meaningful.
        const int markerX = qRound((209 - 6) * 0.5) + 3;
        // The marker is 6 px wide and travels over the remaining 203 px: qRound(101.5) + 3 = 105
        // is its centre. Row 6 lies above the bar, whose top is row 8, so paint found there
        // belongs to the marker.
        const QColor stem = image.pixelColor(markerX, 8 - 2);
        QCOMPARE(stem.alpha() > 0, meaningful);
    }

    // The band that holds the marker is painted opaque and the other one is not, so alpha 255
    // reveals which band was chosen. A band includes its start but not its end, except that 1.0
    // still counts as part of the last. Positions outside 0..1 are clamped first, and NaN selects
    // no band.
    void markerBandAtBoundaries_data()
    {
        QTest::addColumn<double>("marker");
        QTest::addColumn<bool>("firstOpaque");
        QTest::addColumn<bool>("secondOpaque");
        QTest::addRow("on the boundary belongs to the later band") << 0.5 << false << true;
        QTest::addRow("just before the boundary") << 0.4999 << true << false;
        QTest::addRow("one is in the last band") << 1.0 << false << true;
        QTest::addRow("above one is clamped to the end") << 1.6 << false << true;
        QTest::addRow("below zero is clamped to the start") << -0.3 << true << false;
        QTest::addRow("no marker") << qQNaN() << false << false;
    }
    void markerBandAtBoundaries()
    {
        QFETCH(double, marker);
        QFETCH(bool, firstOpaque);
        QFETCH(bool, secondOpaque);
        MetricStatus status = scoreStatus(50);
        status.bands = {MetricBandSegment{0.0, 0.5, int(MetricStatusBand::Weak), QStringLiteral("Low")},
                        MetricBandSegment{0.5, 1.0, int(MetricStatusBand::Good), QStringLiteral("High")}};
        status.markerPosition = marker;
        MetricStatusIndicator indicator;
        indicator.setDensity(1);
        indicator.setLabelsVisible(false);
        indicator.setScale(status);
        indicator.resize(200, 20);
        const QImage image = renderTransparent(indicator);
        const int y = 8 + 6;
        // The bands meet at x = 100 on the 200 px bar, so columns 25 and 175 each lie well inside
        // one of them.
        QCOMPARE(image.pixelColor(25, y).alpha() == 255, firstOpaque);
        QCOMPARE(image.pixelColor(175, y).alpha() == 255, secondOpaque);
    }

    void greyBarMarkerOnlyForInformation_data()
    {
        QTest::addColumn<int>("band");
        QTest::addColumn<bool>("marker");
        QTest::addRow("informational shows the marker") << int(MetricStatusBand::Informational) << true;
        QTest::addRow("unknown draws the bar alone") << int(MetricStatusBand::Unknown) << false;
    }
    void greyBarMarkerOnlyForInformation()
    {
        QFETCH(int, band);
        QFETCH(bool, marker);
        // The bands list stays empty and the scale kind is None, so there are no coloured segments
        // and the plain grey bar is drawn.
        MetricStatus status;
        status.band = static_cast<MetricStatusBand>(band);
        status.scaleKind = MetricScaleKind::None;
        status.markerPosition = 0.5;
        MetricStatusIndicator indicator;
        indicator.setDensity(1);
        indicator.setLabelsVisible(false);
        indicator.setScale(status);
        indicator.resize(200, 20);
        const QImage image = renderTransparent(indicator);
        const int markerX = qRound((200 - 6) * 0.5) + 3;
        // The marker centre is qRound(194 * 0.5) + 3 = 100, and row 6 is above the bar, so alpha
        // there can come only from the marker. The bar itself is sampled at column 20, far away
        // from it.
        QCOMPARE(image.pixelColor(markerX, 8 - 2).alpha() > 0, marker);
        // The grey bar itself is always there.
        QVERIFY(image.pixelColor(20, 8 + 4).alpha() > 0);
    }

    void pointTargetOutlinesItsWithinSegment()
    {
        // Without target bounds the zone comes from the segment named "WithinTarget" alone.
        auto render = [](const QString &middleLabel) {
            MetricStatus status;
            status.band = MetricStatusBand::Good;
            status.scaleKind = MetricScaleKind::Point;
            status.showIndicator = true;
            status.hasMarker = true;
            // Keeps the marker near the left end, around x = 24, so it cannot cover the zone from
            // 80 to 120 that is compared.
            status.markerPosition = 0.1;
            status.bands = {MetricBandSegment{0.0, 0.4, int(MetricStatusBand::Weak), QStringLiteral("Below")},
                            MetricBandSegment{0.4, 0.6, int(MetricStatusBand::Good), middleLabel},
                            MetricBandSegment{0.6, 1.0, int(MetricStatusBand::Weak), QStringLiteral("Above")}};
            MetricStatusIndicator indicator;
            indicator.setLabelsVisible(false);
            indicator.setScale(status);
            indicator.resize(200, 38);
            return renderTransparent(indicator);
        };
        // The two images differ only in the name of the middle segment, so a pixel that differs
        // must come from the outline.
        const QImage outlined = render(QStringLiteral("WithinTarget"));
        const QImage plain = render(QStringLiteral("Middle"));
        // Regular density: the bar runs from y 12 to 27; the zone's edges sit at x 80 and 120.
        QVERIFY(outlined.pixelColor(80, 20) != plain.pixelColor(80, 20));
        // 119 is the last column inside the zone, which ends at 120.
        QVERIFY(outlined.pixelColor(119, 20) != plain.pixelColor(119, 20));
        // The middle of the zone must stay the same, so the name adds an outline and not a new
        // fill.
        QCOMPARE(outlined.pixelColor(100, 20), plain.pixelColor(100, 20));
    }

    void scoreSegmentsHighlightTheMarkerBand()
    {
        MetricStatusIndicator indicator;
        indicator.setDensity(1);
        indicator.setLabelsVisible(false);
        // scoreStatus() sets no bands, so the indicator falls back on its built-in segments for a
        // score.
        indicator.setScale(scoreStatus(60));
        indicator.resize(200, 20);
        const QImage image = renderTransparent(indicator);
        const int y = 8 + 4;
        // 0.60 lies in the "Good" stretch 0.58-0.65 (Acceptable, highlight colour), drawn opaque.
        const QColor inMarkerBand = image.pixelColor(qRound(200 * 0.615), y);
        // The sampled column is qRound(200 * 0.615) = 123, inside the stretch from 116 to 130. The
        // marker is centred at qRound(194 * 0.6) + 3 = 119 with a half width of 3, so the sample
        // lies just to its right and reads the segment itself.
        QCOMPARE(inMarkerBand.alpha(), 255);
        QCOMPARE(inMarkerBand.rgb(), QColor("#F9A825").rgb());
        // The first stretch is Critical, drawn in the cool colour at alpha 200.
        const QColor low = image.pixelColor(40, y);
        // Column 40 stands for 0.20, far from the marker. Its lower alpha is what sets a segment
        // without the marker apart from the highlighted one.
        QCOMPARE(low.alpha(), 200);
    }
};

QTEST_MAIN(TestMetricStatusIndicator)
#include "TestMetricStatusIndicator.moc"
