/*
 * Builds score bars and inspects their child widgets to check the fill width, the place of the
 * caption, the swap between the bar and a status indicator, and the theme colours. The child
 * frames are found by object name, and the caption and value are the first and last direct child
 * labels. Most behaviour is checked along two routes, at construction and through a later setter,
 * because both must end in the same state. Geometry is read only after the layout has been
 * activated.
 */
#include "ui/common/InsightScoreBar.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/common/MetricStatusIndicator.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QtTest>

#include <algorithm>

namespace {

// The lookup depends on the object name that the bar gives its fill frame; findChild() returns
// null when no child has that name.
QFrame *fillOf(InsightScoreBar &bar)
{
    return bar.findChild<QFrame *>(QStringLiteral("metricBarFill"));
}

QFrame *trackOf(InsightScoreBar &bar)
{
    return bar.findChild<QFrame *>(QStringLiteral("metricBarTrack"));
}

} // namespace

class TestInsightScoreBar : public QObject
{
    Q_OBJECT

private slots:
    // The fraction is limited to 0..1 and then scaled to the 120 px track: 1.4 counts as 1 and
    // gives 120, -0.2 counts as 0 and gives 0, and 0.5 gives 60.
    void fillWidth_data()
    {
        QTest::addColumn<double>("fraction");
        QTest::addColumn<int>("width");
        QTest::addRow("above one is full") << 1.4 << 120;
        QTest::addRow("negative is empty") << -0.2 << 0;
        QTest::addRow("half") << 0.5 << 60;
        QTest::addRow("zero") << 0.0 << 0;
        QTest::addRow("one") << 1.0 << 120;
    }

    void fillWidth()
    {
        QFETCH(double, fraction);
        QFETCH(int, width);
        InsightScoreBar built(QStringLiteral("Binding"), fraction, QStringLiteral("x"));
        QCOMPARE(fillOf(built)->width(), width);
        QCOMPARE(trackOf(built)->width(), 120);

        // The start value 0.3 would be 36 px wide, which no row expects, so a setValue() that left
        // the fill alone would fail in each row.
        InsightScoreBar updated(QStringLiteral("Binding"), 0.3, QStringLiteral("x"));
        updated.setValue(fraction, QStringLiteral("y"));
        QCOMPARE(fillOf(updated)->width(), width);
    }

    void layoutAndCaption()
    {
        InsightScoreBar bar(QStringLiteral("Digestibility"), 0.7, QStringLiteral("70 / 100"));
        QCOMPARE(bar.maximumWidth(), 360);
        // Only direct children are wanted, as a nested widget may hold labels of its own. The same
        // pointers are read again after setText() and setValue(), so those calls must update the
        // existing labels and not replace them.
        const QList<QLabel *> labels = bar.findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.size(), 2);
        QCOMPARE(labels.first()->text(), QStringLiteral("Digestibility"));
        QCOMPARE(labels.first()->toolTip(), QStringLiteral("Digestibility"));
        QCOMPARE(labels.last()->text(), QStringLiteral("70 / 100"));
        bar.setText(QStringLiteral("Structure"));
        QCOMPARE(labels.first()->text(), QStringLiteral("Structure"));
        bar.setValue(0.2, QStringLiteral("20 / 100"));
        QCOMPARE(labels.last()->text(), QStringLiteral("20 / 100"));
    }

    // What decides is the widest single word, not the length of the caption: "Session Longevity"
    // can break at its space and stays beside the bar, while one long compound cannot break and
    // moves the caption above.
    void longCaptionWordIsNeverCut_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("above");
        QTest::addRow("short words stay beside the bar") << QStringLiteral("Session Longevity") << false;
        QTest::addRow("a compound wider than the column goes above")
            << QStringLiteral("Auslaugungsgeschwindigkeit") << true;
        QTest::addRow("one long word among short ones") << QStringLiteral("Eignung für Kaltwassertauglichkeitstests")
                                                        << true;
    }

    void longCaptionWordIsNeverCut()
    {
        QFETCH(QString, caption);
        QFETCH(bool, above);
        // Each caption is tried on four bars: two display modes, each with the caption given at
        // construction and set later.
        for (const bool indicatorMode : {false, true}) {
            // Set both ways: at construction and by a later caption change.
            InsightScoreBar built(caption, 0.5, QStringLiteral("Ausgezeichnet"));
            InsightScoreBar renamed(QStringLiteral("Short"), 0.5, QStringLiteral("Ausgezeichnet"));
            renamed.setText(caption);
            for (InsightScoreBar *bar : {&built, &renamed}) {
                bar->setStatusIndicatorMode(indicatorMode);
                bar->resize(bar->maximumWidth(), bar->sizeHint().height());
                bar->show();
                // Activating the layout places the children at once, so their geometry can be read
                // without running the event loop.
                bar->layout()->activate();
                const QList<QLabel *> labels = bar->findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
                QLabel *name = labels.first();
                QLabel *value = labels.last();
                // The track is hidden in indicator mode, so the caption is compared with whichever
                // graphic is on show.
                QWidget *graphic = indicatorMode ? static_cast<QWidget *>(bar->findChild<MetricStatusIndicator *>())
                                                 : static_cast<QWidget *>(trackOf(*bar));
                QCOMPARE(name->geometry().bottom() < graphic->geometry().top(), above);
                // The widest word fits whole, and the value keeps its full width.
                int widest = 0;
                // A caption wraps only at spaces here, so the column must be at least as wide as
                // its widest word.
                for (const QString &word : caption.split(QLatin1Char(' ')))
                    widest = std::max(widest, name->fontMetrics().horizontalAdvance(word));
                QVERIFY2(name->width() >= widest, qPrintable(QStringLiteral("%1 < %2").arg(name->width()).arg(widest)));
                QVERIFY2(value->width() >= value->sizeHint().width(),
                         qPrintable(QStringLiteral("%1 < %2").arg(value->width()).arg(value->sizeHint().width())));
            }
        }
    }

    void indicatorModeCreatesOneIndicator()
    {
        InsightScoreBar bar(QStringLiteral("Attraction"), 0.25, QStringLiteral("25 / 100"));
        bar.show();
        bar.setStatusIndicatorMode(true);
        // The repeated call must find the indicator made by the first one and not add a second.
        bar.setStatusIndicatorMode(true);
        const QList<MetricStatusIndicator *> indicators = bar.findChildren<MetricStatusIndicator *>();
        QCOMPARE(indicators.size(), 1);
        MetricStatusIndicator *indicator = indicators.first();
        // It takes the bar's place: after the caption, before the value.
        bar.layout()->activate();
        const QList<QLabel *> labels = bar.findChildren<QLabel *>(Qt::FindDirectChildrenOnly);
        QVERIFY(labels.first()->geometry().right() < indicator->geometry().left());
        QVERIFY(indicator->geometry().right() < labels.last()->geometry().left());
        QVERIFY(indicator->isVisible());
        QVERIFY(!trackOf(bar)->isVisible());
        QCOMPARE(indicator->width(), 148);
        QCOMPARE(indicator->height(), 20);
        QCOMPARE(indicator->maximumWidth(), 148);

        QVERIFY(indicator->hasStatus());
        const MetricStatusScale &scale = indicator->status();
        QCOMPARE(scale.band, MetricStatusBand::Informational);
        QCOMPARE(scale.scaleKind, MetricScaleKind::None);
        // The marker sits where the fill would end: 0.25 of 120 px is 30 px, hence 30 / 120. If no
        // position is set, value_or(-1) yields a number that cannot match.
        QCOMPARE(scale.markerPosition.value_or(-1), 30.0 / 120.0);
        QCOMPARE(MetricStatus::statusText(scale), QStringLiteral("25 / 100"));
        QCOMPARE(scale.explanation, QStringLiteral("25 / 100"));

        // A new value must reach the indicator as well as the bar: 0.9 of 120 px is 108 px.
        bar.setValue(0.9, QStringLiteral("90 / 100"));
        QCOMPARE(indicator->status().markerPosition.value_or(-1), 108.0 / 120.0);
        QCOMPARE(indicator->status().displayLabel, QStringLiteral("90 / 100"));

        // Leaving the mode hides the indicator but keeps it, so the pointer stays valid and
        // switching back still finds just one.
        bar.setStatusIndicatorMode(false);
        QVERIFY(!indicator->isVisible());
        QVERIFY(trackOf(bar)->isVisible());
        bar.setStatusIndicatorMode(true);
        QCOMPARE(bar.findChildren<MetricStatusIndicator *>().size(), 1);
    }

    // Whether the bar is shown and which graphic it uses are separate states. Leaving indicator
    // mode must not reveal a bar that setShown(false) has hidden, and setShown(true) must not
    // bring the track back while the indicator stands in for it.
    void hiddenBarStaysHiddenAfterIndicatorMode()
    {
        InsightScoreBar bar(QStringLiteral("Hardness"), 0.5, QStringLiteral("50"));
        bar.show();
        bar.setShown(false);
        QVERIFY(!trackOf(bar)->isVisible());
        bar.setStatusIndicatorMode(true);
        bar.setStatusIndicatorMode(false);
        QVERIFY(!trackOf(bar)->isVisible());
        bar.setShown(true);
        QVERIFY(trackOf(bar)->isVisible());

        bar.setStatusIndicatorMode(true);
        bar.setShown(true);
        QVERIFY2(!trackOf(bar)->isVisible(), "indicator mode keeps the track hidden");
    }

    void followsTheTheme()
    {
        InsightScoreBar bar(QStringLiteral("Solubility"), 0.5, QStringLiteral("50"));
        // The bar already exists when the theme changes, so it has to restyle itself; colours
        // chosen only in the constructor would fail here.
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::QvnGold);
        QCOMPARE(trackOf(bar)->styleSheet(), StyleManager::scoreBarTrackStyleSheet());
        QVERIFY(fillOf(bar)->styleSheet().contains("#D9A441"));
        StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light);
        QVERIFY(fillOf(bar)->styleSheet().contains("rgba(80,160,255,180)"));
    }
};

QTEST_MAIN(TestInsightScoreBar)
#include "TestInsightScoreBar.moc"
