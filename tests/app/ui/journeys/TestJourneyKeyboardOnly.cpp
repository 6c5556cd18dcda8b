#include "app/ui/MainWindow.h"
#include "session/AppSession.h"
#include "support/ui/AccessibleNames.h"
#include "support/ui/JourneyWindow.h"

#include <QApplication>
#include <QTabWidget>
#include <QtTest>

class TestJourneyKeyboardOnly : public QObject
{
    Q_OBJECT
private slots:
    void everyControlHasAName();
};

void TestJourneyKeyboardOnly::everyControlHasAName()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    QStringList unnamed;
    journey.walkTabs([&unnamed](QWidget *page, const QString &where) {
        for (const QString &control : AccessibleNames::unnamedControls(page))
            unnamed << where + QStringLiteral(": ") + control;
    });
    unnamed.removeDuplicates();
    for (const QString &control : std::as_const(unnamed))
        qWarning().noquote() << "no accessible name:" << control;
    QVERIFY2(unnamed.isEmpty(), qPrintable(QStringLiteral("%1 controls without a name").arg(unnamed.size())));
}

QTEST_MAIN(TestJourneyKeyboardOnly)
#include "TestJourneyKeyboardOnly.moc"
