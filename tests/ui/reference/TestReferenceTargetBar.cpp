/*
 * Renders the target bar into an image and judges it by its pixels, as its painting has no other
 * output to read. paint() gives each element its own palette colour, isKind() sorts pixels by
 * colour, and Painted turns them into counts and columns. Geometry positions are fractions of the
 * track, so at the default width of 200 a position of 0.4 is expected near column 80. The tests
 * change one aspect of fullGeometry() at a time and compare the columns with small tolerances.
 */
#include "ui/reference/ReferenceTargetBar.h"

#include <QImage>
#include <QtTest>

namespace {

// Distinct palette colours, so each painted element can be told apart in the image.
const QColor kWindow(255, 255, 255);
// Mid grey falls into none of the kinds isKind() knows, and neither does the white window, so
// track and background are not counted.
const QColor kTrack(128, 128, 128);
// The raw colour would fail the band test, which wants green and blue above 110. Lightening by 160
// percent raises 90 to about 144, which passes.
const QColor kHighlight(0, 90, 90);  // lighter(160): the band, a cyan
const QColor kMark(220, 0, 0);       // dot and arrowhead
const QColor kLink(0, 0, 230);       // preferred tick
const QColor kText(0, 150, 0);       // dashed line

enum class Paint { Band, Mark, Tick, Dash };

// The ranges do not overlap, so a pixel belongs to one kind at most. They are wide enough for
// small colour shifts but leave out strongly blended edges: the mark's red mixed half with white
// is about (237, 127, 127) and is not counted as Mark.
bool isKind(QRgb pixel, Paint kind)
{
    const int r = qRed(pixel), g = qGreen(pixel), b = qBlue(pixel);
    switch (kind) {
    case Paint::Band:
        return r < 60 && g > 110 && b > 110 && std::abs(g - b) < 30;
    case Paint::Mark:
        return r > 150 && g < 90 && b < 90;
    case Paint::Tick:
        return b > 150 && r < 90 && g < 90;
    case Paint::Dash:
        return g > 100 && r < 70 && b < 70;
    }
    return false;
}

// The measurements scan the whole image, so they need no knowledge of where the bar places its
// parts.
struct Painted
{
    QImage image;
    int count(Paint kind) const
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += isKind(image.pixel(x, y), kind) ? 1 : 0;
        return n;
    }
    /** Leftmost and rightmost column holding `kind`; {-1, -1} when none. */
    std::pair<int, int> columns(Paint kind) const
    {
        // Columns are visited from left to right, so the first hit fixes the left edge and each
        // later hit moves the right one.
        int left = -1, right = -1;
        for (int x = 0; x < image.width(); ++x)
            for (int y = 0; y < image.height(); ++y)
                if (isKind(image.pixel(x, y), kind)) {
                    if (left < 0)
                        left = x;
                    right = x;
                }
        return {left, right};
    }
    /** Mean column of the `kind` pixels. */
    double centroidColumn(Paint kind) const
    {
        double sum = 0;
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (isKind(image.pixel(x, y), kind)) {
                    sum += x;
                    ++n;
                }
        // -1 stands for no pixels of this kind and also avoids a division by zero.
        return n ? sum / n : -1;
    }
    /** The middle of the columns with the most `kind` pixels: the centre of the dot. */
    int densestColumn(Paint kind) const
    {
        // The dot is tallest around its centre, where several neighbouring columns can tie. If 79,
        // 80 and 81 share the highest count, first is 79, last is 81 and the result is 80. An even
        // number of ties rounds down: 79 and 80 give 79.
        int bestCount = 0, first = -1, last = -1;
        for (int x = 0; x < image.width(); ++x) {
            int n = 0;
            for (int y = 0; y < image.height(); ++y)
                n += isKind(image.pixel(x, y), kind) ? 1 : 0;
            // A strictly higher count starts a new range and drops the ties collected for the
            // lower one.
            if (n > bestCount) {
                bestCount = n;
                first = last = x;
            } else if (n == bestCount && n > 0) {
                last = x;
            }
        }
        return first < 0 ? -1 : (first + last) / 2;
    }
};

// Needs no visible window, because render() paints the widget straight into the image. The palette
// goes in before that, so that the painting uses the test colours.
Painted paint(const ReferenceTargetBarGeometry &geometry, int width = 200)
{
    ReferenceTargetBar bar;
    QPalette palette = bar.palette();
    palette.setColor(QPalette::Window, kWindow);
    palette.setColor(QPalette::Mid, kTrack);
    palette.setColor(QPalette::Highlight, kHighlight);
    palette.setColor(QPalette::ButtonText, kMark);
    palette.setColor(QPalette::Link, kLink);
    palette.setColor(QPalette::Text, kText);
    bar.setPalette(palette);
    bar.resize(width, 20);
    bar.setBarGeometry(geometry);
    Painted painted{QImage(bar.size(), QImage::Format_ARGB32)};
    // A new QImage has undefined content, so without the fill leftover memory could be counted as
    // paint.
    painted.image.fill(kWindow);
    bar.render(&painted.image);
    return painted;
}

// The common starting point: a comparable target with every mark present and no flag for a value
// beyond the scale. At width 200 the band should span about 50 to 150, the tick lie near 120 and
// the dot near 80.
ReferenceTargetBarGeometry fullGeometry()
{
    ReferenceTargetBarGeometry g;
    g.available = true;
    g.bandStart = 0.25;
    g.bandEnd = 0.75;
    g.preferredPosition = 0.6;
    g.actualPosition = 0.4;
    return g;
}

} // namespace

class TestReferenceTargetBar : public QObject
{
    Q_OBJECT

private slots:
    void dashedLineOnly_data();
    void dashedLineOnly();
    void comparableTargetPaintsMarks();
    void bandNeedsBothBounds();
    void swappedBoundsPaintedAsGiven();
    void arrowDirection_data();
    void arrowDirection();
    void narrowBarDoesNotCrash();
    void descriptionAndSizes();
};

// Each row has one reason that is enough by itself to replace the marks with the dashed line.
void TestReferenceTargetBar::dashedLineOnly_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<bool>("missingData");
    QTest::addColumn<bool>("notComparable");

    QTest::addRow("not available") << false << false << false;
    QTest::addRow("missing data") << true << true << false;
    QTest::addRow("not comparable") << true << false << true;
}

void TestReferenceTargetBar::dashedLineOnly()
{
    QFETCH(bool, available);
    QFETCH(bool, missingData);
    QFETCH(bool, notComparable);

    // Starts from a geometry with all marks set, so that their absence is due to the flag under
    // test and not to missing values.
    ReferenceTargetBarGeometry g = fullGeometry();
    g.available = available;
    g.missingData = missingData;
    g.notComparable = notComparable;
    // Would add an arrowhead to a comparable target; here it must not.
    g.actualAboveScale = true;
    const Painted painted = paint(g);
    QVERIFY(painted.count(Paint::Dash) > 20);
    QCOMPARE(painted.count(Paint::Band), 0);
    QCOMPARE(painted.count(Paint::Mark), 0);
    QCOMPARE(painted.count(Paint::Tick), 0);
}

void TestReferenceTargetBar::comparableTargetPaintsMarks()
{
    const Painted painted = paint(fullGeometry());
    QCOMPARE(painted.count(Paint::Dash), 0);
    const auto band = painted.columns(Paint::Band);
    // The ideal edges are 0.25 * 200 = 50 and 0.75 * 200 = 150. The margins take up rounding and
    // blended edge columns, which isKind() may not count.
    QVERIFY2(band.first >= 49 && band.first <= 52 && band.second >= 147 && band.second <= 150,
             qPrintable(QStringLiteral("band %1..%2").arg(band.first).arg(band.second)));
    // 0.6 * 200 = 120, and the tick is a few columns wide, so its whole extent has to lie within
    // 117 to 121.
    const auto tick = painted.columns(Paint::Tick);
    QVERIFY2(tick.first >= 117 && tick.second <= 121, qPrintable(QStringLiteral("tick %1").arg(tick.first)));
    const int dot = painted.densestColumn(Paint::Mark);
    QVERIFY2(std::abs(dot - 80) <= 1, qPrintable(QStringLiteral("dot %1").arg(dot)));
    const auto mark = painted.columns(Paint::Mark);
    // Without a beyond-scale flag the mark is the round dot alone.
    QVERIFY(std::abs((dot - mark.first) - (mark.second - dot)) <= 1);
}

// A band with one bound has no extent and is not painted, but the tick and the dot do not depend
// on it and stay.
void TestReferenceTargetBar::bandNeedsBothBounds()
{
    ReferenceTargetBarGeometry g = fullGeometry();
    g.bandEnd.reset();
    const Painted painted = paint(g);
    QCOMPARE(painted.count(Paint::Band), 0);
    QVERIFY(painted.count(Paint::Tick) > 0);
    QVERIFY(painted.count(Paint::Mark) > 0);
}

// Start and end are exchanged, yet the same columns are expected as in
// comparableTargetPaintsMarks(): the order of the bounds does not matter to the painted area.
void TestReferenceTargetBar::swappedBoundsPaintedAsGiven()
{
    ReferenceTargetBarGeometry g = fullGeometry();
    g.bandStart = 0.75;
    g.bandEnd = 0.25;
    // Without tick and dot nothing is drawn over the band whose edges are measured.
    g.preferredPosition.reset();
    g.actualPosition.reset();
    const auto band = paint(g).columns(Paint::Band);
    QVERIFY2(band.first >= 49 && band.first <= 52 && band.second >= 147 && band.second <= 150,
             qPrintable(QStringLiteral("band %1..%2").arg(band.first).arg(band.second)));
}

// Direction 1 means right and -1 left. The positions 0 and 1 put the mark at the ends of the
// track, where an arrowhead could run out of the widget; when both flags are set, below wins.
void TestReferenceTargetBar::arrowDirection_data()
{
    QTest::addColumn<double>("position");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");
    QTest::addColumn<int>("direction");

    QTest::addRow("clamped to 1, above the scale") << 1.0 << false << true << 1;
    QTest::addRow("clamped to 0, below the scale") << 0.0 << true << false << -1;
    QTest::addRow("both flags point left") << 0.5 << true << true << -1;
    QTest::addRow("mid-track above") << 0.5 << false << true << 1;
}

void TestReferenceTargetBar::arrowDirection()
{
    QFETCH(double, position);
    QFETCH(bool, below);
    QFETCH(bool, above);
    QFETCH(int, direction);

    ReferenceTargetBarGeometry g = fullGeometry();
    g.preferredPosition.reset();
    g.actualPosition = position;
    g.actualBelowScale = below;
    g.actualAboveScale = above;
    const Painted painted = paint(g);
    const auto mark = painted.columns(Paint::Mark);
    // The arrowhead stays inside the widget.
    QVERIFY2(mark.first > 0 && mark.second < painted.image.width() - 1,
             qPrintable(QStringLiteral("mark %1..%2").arg(mark.first).arg(mark.second)));
    // The round dot is symmetric; the arrowhead stretches the mark on its side only, so
    // the middle of the mark's extent lies off the dot's centre toward the arrow.
    const double middle = (mark.first + mark.second) / 2.0;
    // The arrowhead pulls the centroid too, but it has fewer pixels than the dot, so the centroid
    // lags behind the middle of the extent. If a dot covers 90 to 100 and its arrow reaches 106,
    // the middle is 98 while the centroid stays nearer to 95.
    const double centroid = painted.centroidColumn(Paint::Mark);
    // Kept in a named array because QVERIFY2 takes a plain pointer, which has to stay valid while
    // it is used.
    const QByteArray message =
        QStringLiteral("mark %1..%2, centroid %3").arg(mark.first).arg(mark.second).arg(centroid).toUtf8();
    if (direction > 0)
        QVERIFY2(middle > centroid + 0.1, message.constData());
    else
        QVERIFY2(middle < centroid - 0.1, message.constData());
}

// Six pixels leave hardly any room for a track. Reaching the checks at all is the main point; they
// add that no mark is painted.
void TestReferenceTargetBar::narrowBarDoesNotCrash()
{
    ReferenceTargetBarGeometry g;
    const Painted painted = paint(g, 6);
    QCOMPARE(painted.count(Paint::Mark), 0);
    QCOMPARE(painted.image.width(), 6);
}

void TestReferenceTargetBar::descriptionAndSizes()
{
    ReferenceTargetBar bar;
    QCOMPARE(bar.sizeHint(), QSize(160, 20));
    QCOMPARE(bar.minimumSizeHint(), QSize(80, 18));
    QCOMPARE(bar.focusPolicy(), Qt::StrongFocus);
    // The status and geometry of a bar that has been given no data yet.
    QCOMPARE(bar.status(), 5);
    QVERIFY(!bar.barGeometry().available);
    bar.setDescription(QStringLiteral("Far above target"));
    QCOMPARE(bar.accessibleName(), QStringLiteral("Target comparison"));
    QCOMPARE(bar.accessibleDescription(), QStringLiteral("Far above target"));
    QCOMPARE(bar.toolTip(), QStringLiteral("Far above target"));
    // An empty description clears the tooltip and the accessible description, but the accessible
    // name stays, so the bar can still be identified.
    bar.setDescription(QString());
    QVERIFY(bar.toolTip().isEmpty());
    QVERIFY(bar.accessibleDescription().isEmpty());
    QCOMPARE(bar.accessibleName(), QStringLiteral("Target comparison"));
}

QTEST_MAIN(TestReferenceTargetBar)
#include "TestReferenceTargetBar.moc"
