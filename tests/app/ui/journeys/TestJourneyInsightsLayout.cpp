#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "ui/explain/ContextualHelp.h"
#include "ui/insightstab/InsightsTab.h"

#include <QLabel>
#include <QtTest>

/**
 * The Insights cards a bait maker reads first: each wrapped caption must be as tall as its
 * text at the width it is shown at, so no card opens with gaps between its rows.
 */
class TestJourneyInsightsLayout : public QObject
{
    Q_OBJECT
private slots:
    void captionsFitTheirTextOnFirstOpening_data();
    void captionsFitTheirTextOnFirstOpening();
    void cardTextsKeepNoHeightTheirTextDoesNotNeed();
};

void TestJourneyInsightsLayout::captionsFitTheirTextOnFirstOpening_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("windowSize");
    // The captions were fitted at the widths their columns had while the page filled in; at
    // 900 px the matrix interpretation then kept four lines' height for three lines of text.
    for (const QSize size : {QSize(1280, 800), QSize(900, 700)}) {
        for (const char *caption : {"insightBindingSuitabilityCaption", "insightHardnessSuitabilityCaption",
                                    "insightMatrixInterpretationBody"}) {
            QTest::addRow("%s at %d px", caption, size.width()) << QString::fromLatin1(caption) << size;
        }
    }
}

void TestJourneyInsightsLayout::captionsFitTheirTextOnFirstOpening()
{
    QFETCH(QString, caption);
    QFETCH(QSize, windowSize);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(windowSize.width(), windowSize.height());
    QVERIFY(window);
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    auto *label = insights->findChild<QLabel *>(caption);
    QVERIFY(label);
    // The first showcase is a feeding boilie: its binding and hardness are rated against the
    // boilie's ranges, and its matrix is read in words.
    QTRY_VERIFY(label->isVisible() && !label->text().isEmpty());
    // The page settles: the fill's deferred fitting and the layouts it asks for.
    QTest::qWait(100);
    QVERIFY(label->width() > 0);
    const int fitted = ContextualHelp::wrappedTextHeight(label->font(), label->width(), label->text());
    // Measured at a narrower width, the caption kept more lines' height than it shows.
    QVERIFY2(label->minimumHeight() <= fitted,
             qPrintable(QStringLiteral("caption needs %1 px at %2 px, keeps %3 px")
                            .arg(fitted)
                            .arg(label->width())
                            .arg(label->minimumHeight())));
}

void TestJourneyInsightsLayout::cardTextsKeepNoHeightTheirTextDoesNotNeed()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start(1280, 800);
    QVERIFY(window);
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QTRY_VERIFY(insights->isVisible());
    QTest::qWait(100);
    // The cards' wrapped texts are given the height their width needs as their minimum; one
    // fitted before the page was first laid out (at Qt's default 100 px) kept that narrow
    // column's height at its real width, a card of blank space under a few lines.
    QStringList tooTall;
    int fitted = 0;
    for (QLabel *label : insights->findChildren<QLabel *>()) {
        if (!label->wordWrap() || !label->isVisible() || label->minimumHeight() <= 0 || label->text().isEmpty())
            continue;
        ++fitted;
        const int kept = label->minimumHeight();
        label->setMinimumHeight(0);
        const int needed = label->heightForWidth(label->width());
        label->setMinimumHeight(kept);
        if (kept > needed + label->fontMetrics().lineSpacing())
            tooTall << QStringLiteral("\"%1\" keeps %2 px at %3 px, needs %4")
                           .arg(label->text().left(40))
                           .arg(kept)
                           .arg(label->width())
                           .arg(needed);
    }
    QVERIFY(fitted > 0);
    QVERIFY2(tooTall.isEmpty(), qPrintable(tooTall.join(QLatin1String("; "))));
}

QTEST_MAIN(TestJourneyInsightsLayout)
#include "TestJourneyInsightsLayout.moc"
