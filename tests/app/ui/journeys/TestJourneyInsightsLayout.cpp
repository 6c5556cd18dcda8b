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
    void captionsFitTheirTextOnFirstOpening();
};

void TestJourneyInsightsLayout::captionsFitTheirTextOnFirstOpening()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    auto *binding = insights->findChild<QLabel *>(QStringLiteral("insightBindingSuitabilityCaption"));
    QVERIFY(binding);
    // The first showcase is a feeding boilie: its binding is rated against the boilie's range.
    QTRY_VERIFY(binding->isVisible() && !binding->text().isEmpty());
    QCoreApplication::processEvents();
    QVERIFY(binding->width() > 0);
    const int fitted = ContextualHelp::wrappedTextHeight(binding->font(), binding->width(), binding->text());
    // Measured at a narrower width, the caption kept more lines' height than it shows.
    QVERIFY2(binding->minimumHeight() <= fitted,
             qPrintable(QStringLiteral("caption needs %1 px at %2 px, keeps %3 px")
                            .arg(fitted)
                            .arg(binding->width())
                            .arg(binding->minimumHeight())));
}

QTEST_MAIN(TestJourneyInsightsLayout)
#include "TestJourneyInsightsLayout.moc"
