#include "app/ui/MainWindowPrompts.h"
#include "platform/WorkProgress.h"

#include <QApplication>
#include <QEventLoop>
#include <QProgressDialog>
#include <QTimer>
#include <QtTest>

#include <memory>

/**
 * The progress window of a long data job, as the window shows it: it goes when
 * the job ends, before the result is said.
 */
class TestMainWindowPrompts : public QObject
{
    Q_OBJECT
private slots:
    void progressGoesWhenTheJobEnds_data();
    void progressGoesWhenTheJobEnds();
};

namespace {

QStringList visibleProgressWindows()
{
    QStringList shown;
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (auto *dialog = qobject_cast<QProgressDialog *>(widget); dialog && dialog->isVisible())
            shown << dialog->labelText();
    }
    return shown;
}

} // namespace

void TestMainWindowPrompts::progressGoesWhenTheJobEnds_data()
{
    QTest::addColumn<int>("runsForMs");
    QTest::addColumn<bool>("cancellable");
    // A restore that ends within the window's delay left the delay running: the window opened
    // afterwards, over the "Backup Restored" box, and stayed at its last figure.
    QTest::addRow("ends before the window would show") << 50 << false;
    QTest::addRow("ends after the window showed") << 900 << false;
    QTest::addRow("a job that can be cancelled, ends early") << 50 << true;
}

void TestMainWindowPrompts::progressGoesWhenTheJobEnds()
{
    QFETCH(int, runsForMs);
    QFETCH(bool, cancellable);
    QWidget parent;
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    auto progress = std::make_shared<WorkProgress>();
    progress->beginStep(QStringLiteral("Restoring the data files…"), 100);
    const std::function<void()> close =
        MainWindowPrompts().showProgress(&parent, QStringLiteral("Restore Backup"), progress, cancellable);
    for (int done = 0; done < runsForMs / 10; ++done) {
        progress->beginItem(QStringLiteral("file %1").arg(done));
        QTest::qWait(10);
    }
    close();
    // The result box follows at once, in an event loop of its own, as the window shows it; it stays
    // open longer than the progress window's delay and several of its refreshes.
    QStringList shownWithTheResult;
    QEventLoop resultBox;
    QTimer::singleShot(800, &resultBox, [&] {
        shownWithTheResult = visibleProgressWindows();
        resultBox.quit();
    });
    resultBox.exec();
    QVERIFY2(shownWithTheResult.isEmpty(), qPrintable(shownWithTheResult.join(QLatin1Char('|'))));
}

QTEST_MAIN(TestMainWindowPrompts)
#include "TestMainWindowPrompts.moc"
