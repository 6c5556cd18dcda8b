#include "app/ui/MainWindow.h"
#include "support/ColourContrast.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/ThemeForScope.h"
#include "ui/common/theme/StyleManager.h"

#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QtTest>

namespace {

/** The colour most of `image` is: the fill behind its text. */
QColor mostFrequentColour(const QImage &image)
{
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    QRgb most = 0;
    int best = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > best) {
            best = it.value();
            most = it.key();
        }
    }
    return QColor::fromRgb(most);
}

} // namespace

/**
 * A bait maker reads the production dashboard in each theme: every card's caption ("Batches",
 * "Produced kg") stands off its card as text must. The captions were painted at half their
 * colour, about 2:1 on the card in the light, dark and gold themes alike.
 */
class TestJourneyThemeContrast : public QObject
{
    Q_OBJECT

private slots:
    void dashboardCaptionsRead_data();
    void dashboardCaptionsRead();
};

void TestJourneyThemeContrast::dashboardCaptionsRead_data()
{
    QTest::addColumn<StyleManager::Theme>("theme");
    QTest::addRow("light") << StyleManager::Theme::Light;
    QTest::addRow("dark") << StyleManager::Theme::Dark;
    QTest::addRow("gold") << StyleManager::Theme::QvnGold;
}

void TestJourneyThemeContrast::dashboardCaptionsRead()
{
    QFETCH(StyleManager::Theme, theme);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));
    const ThemeForScope themed(theme);
    QWidget *overview = journey.openTab(MainWindow::OverviewTab);
    QApplication::processEvents();
    const QList<QLabel *> captions = overview->findChildren<QLabel *>(QStringLiteral("kpiTitle"));
    QVERIFY(!captions.isEmpty());
    for (QLabel *caption : captions) {
        if (!caption->isVisible() || caption->text().isEmpty())
            continue;
        auto *card = qobject_cast<QFrame *>(caption->parentWidget());
        QVERIFY(card);
        // The caption as the card paints it, on the card's own fill.
        const QImage image = card->grab(caption->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
        const QColor fill = mostFrequentColour(image);
        double strongest = 1.0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                strongest = std::max(strongest, TestSupport::contrastRatio(image.pixelColor(x, y), fill));
        }
        // 3:1, the least a reader needs of a caption's strokes (WCAG's floor for large or bold text;
        // the themes' caption colours stand 4.5:1 or more off their cards).
        QVERIFY2(strongest >= 3.0, qPrintable(QStringLiteral("\"%1\" stands %2:1 off its card %3")
                                                  .arg(caption->text())
                                                  .arg(strongest, 0, 'f', 2)
                                                  .arg(fill.name())));
    }
}

QTEST_MAIN(TestJourneyThemeContrast)
#include "TestJourneyThemeContrast.moc"
