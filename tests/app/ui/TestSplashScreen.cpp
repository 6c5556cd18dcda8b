/*
 * Covers start-up from the splash screen to the finished main window: progress and status texts,
 * loading of the data files, the fade, the language, and the notices for files that cannot be
 * read. Most tests run the real SessionLoader, with a real splash, a recording sink or no splash
 * at all. Loading has two halves: loadData runs the steps, and finish marks the session loaded,
 * after the window is built where there is one. Tests share a temporary home, the installed
 * translator and the clock instance, so whatever a test changes there must be put back.
 */
#include "ui/common/MarkingTranslator.h"
#include "ui/common/ModalHelper.h"

#include "platform/AppDataPaths.h"
#include "app/ui/SplashScreen.h"
#include "app/ui/Startup.h"
#include "app/ui/SessionLoader.h"
#include "app/ui/UiTranslator.h"
#include "session/AppSession.h"
#include "platform/Clock.h"
#include "storage/SettingsFile.h"
#include "app/ui/MainWindow.h"
#include "ui/common/theme/StyleManager.h"
#include "storage/RecipeFamilyFile.h"
#include "support/Builders.h"
#include "QvnVersion.h"

#include <QLabel>
#include <QMessageBox>
#include <QStatusBar>

#include <QApplication>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

namespace {

/**
 * Start-up as the program runs it: the session loads with each step shown on
 * `splash` (may be null), the window is built over it, then the last step ends
 * loading. The session must outlive the window.
 */
MainWindow *startWindow(AppSession &session, SplashScreen *splash)
{
    SessionLoader loader(session, splash);
    loader.loadData();
    // Created without a parent and returned as a raw pointer: the caller deletes it, before the
    // session goes.
    auto *window = new MainWindow(&session, nullptr, splash);
    loader.finish();
    return window;
}

} // namespace

namespace {

/** Records what start-up writes on the splash, in order. */
class RecordingSink : public SplashProgressSink
{
public:
    void setStatusText(const QString &text) override { entries << QStringLiteral("text:") + text; }
    void setProgress(int value) override { entries << QStringLiteral("progress:%1").arg(value); }
    void setStatus(const QString &text, int value) override
    {
        // A prefix of its own tells a combined update from a separate text and progress call, so a
        // test that compares the entries also pins which calls were made.
        entries << QStringLiteral("status:%1:%2").arg(text).arg(value);
    }
    QStringList entries;
};

/** Counts language-change events a top-level window receives. */
class LanguageChangeCounter : public QWidget
{
public:
    int count = 0;

protected:
    void changeEvent(QEvent *event) override
    {
        // Counts and then passes the event on, so the widget still reacts as usual.
        if (event->type() == QEvent::LanguageChange)
            ++count;
        QWidget::changeEvent(event);
    }
};

} // namespace

// Qt Test runs the private slots in the order they are declared, initTestCase once at the start
// and cleanup after each test row.
class TestSplashScreen : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void progressIsClamped_data();
    void progressIsClamped();
    void fillHasAtLeastOnePixel();
    void sameStatusTextIsIgnored();
    void setStatusSetsBothWithoutEvents();
    void startupStepsInOrder();
    void theLoopTurnsWhileABigStoreIsRead_data();
    void theLoopTurnsWhileABigStoreIsRead();
    void aLotFileItCannotKeepIsKeptWholeOffTheThread_data();
    void aLotFileItCannotKeepIsKeptWholeOffTheThread();
    void cardShadowIsDrawnOnce();
    void fadeDelayFollowsClock_data();
    void fadeDelayFollowsClock();
    void fadeWithZeroDurationEmitsAndCloses();
    void fadeAnimatesThenEmits();
    void fadedSplashHoldsNoShadowPicture_data();
    void fadedSplashHoldsNoShadowPicture();
    void translatorSwitchesBackToEnglish();
    void splashFollowsTheLanguage();
    void mainWindowReportsItsSteps();
    void catalogLocation();
    void mainWindowAppliesSettingsAndKeepsDamagedBatches();
    void startupNoticeOpensOverTheSplash_data();
    void startupNoticeOpensOverTheSplash();
    void boxWithoutWindowStaysInFront();
    void mainWindowFollowsTheLanguage();

private:
    // Lives as long as the test object, so the home folder exists for the whole run and is removed
    // at the end.
    QTemporaryDir m_home;
};

void TestSplashScreen::initTestCase()
{
    // The main window loads and writes the user's data: keep it in a temporary home.
    QVERIFY(m_home.isValid());
    // Set before a test asks for a data path, so that paths built from the home folder lead into
    // the temporary one.
    qputenv("HOME", m_home.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}

void TestSplashScreen::cleanup()
{
    // A test may have installed a clock that lives on its own stack; leaving it in place would
    // keep a pointer to a destroyed object.
    Clock::setInstance(nullptr);
    // Most tests compare English texts, so a language left over from one test would break the
    // next, also when that test stopped at a failed check.
    installUiTranslator(QStringLiteral("en"));
}

void TestSplashScreen::progressIsClamped_data()
{
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("stored");
    QTest::addRow("over 100") << 150 << 100;
    QTest::addRow("negative") << -5 << 0;
    QTest::addRow("inside") << 42 << 42;
}

void TestSplashScreen::progressIsClamped()
{
    QFETCH(int, value);
    QFETCH(int, stored);
    SplashScreen splash(true);
    splash.setProgress(value);
    QCOMPARE(splash.progress(), stored);
}

void TestSplashScreen::fillHasAtLeastOnePixel()
{
    SplashThinProgressBar bar(true, nullptr);
    bar.resize(600, 6);
    // No progress means no fill at all: the one-pixel minimum applies only from the first percent
    // on.
    QCOMPARE(bar.fillWidth(), 0.0);
    bar.setProgressValue(1);
    // 1 percent of 600 pixels is 6.
    QCOMPARE(bar.fillWidth(), 6.0);
    bar.resize(50, 6);
    // 1 percent of 50 pixels would be 0.5, which is raised to the minimum of 1.
    QCOMPARE(bar.fillWidth(), 1.0);
    bar.setProgressValue(100);
    QCOMPARE(bar.fillWidth(), 50.0);
}

void TestSplashScreen::sameStatusTextIsIgnored()
{
    SplashScreen splash(false);
    int timerFired = 0;
    splash.setStatusText(QStringLiteral("Loading recipes…"));
    QCOMPARE(splash.statusText(), QStringLiteral("Loading recipes…"));
    // An unchanged text must not process events: a posted callback stays pending.
    QTimer::singleShot(0, &splash, [&] { ++timerFired; });
    splash.setStatusText(QStringLiteral("Loading recipes…"));
    QCOMPARE(timerFired, 0);
    splash.setStatusText(QStringLiteral("Loading inventory…"));
    // A changed text does process events, so the callback that was still waiting runs inside this
    // call.
    QCOMPARE(timerFired, 1);
}

void TestSplashScreen::setStatusSetsBothWithoutEvents()
{
    SplashScreen splash(true);
    int timerFired = 0;
    // A zero timer fires as soon as events are processed, so it shows whether the call below does
    // that.
    QTimer::singleShot(0, &splash, [&] { ++timerFired; });
    splash.setStatus(QStringLiteral("Loading recipes…"), 65);
    QCOMPARE(splash.statusText(), QStringLiteral("Loading recipes…"));
    QCOMPARE(splash.progress(), 65);
    // Still pending: setting text and value together does not turn the event loop, unlike a
    // changed text given to setStatusText.
    QCOMPARE(timerFired, 0);
}

void TestSplashScreen::startupStepsInOrder()
{
    QTemporaryDir data;
    QVERIFY(data.isValid());
    AppSession session;
    session.setDataDirectory(data.path());
    RecordingSink sink;
    SessionLoader loader(session, &sink);
    // Each text is on the splash before its step runs, and the step does run.
    QStringList stagesSeen;
    // Takes the last two sink entries at the moment the step is announced and joins them with the
    // announced text, which shows what was already on the splash by then.
    connect(&session, &AppSession::loadStepStarted, this,
            [&](AppSession::LoadStage, const QString &text, int) { stagesSeen << sink.entries.mid(sink.entries.size() - 2).join(' ') + " @ " + text; });
    loader.loadData();
    const QStringList expected{
        "text:Preparing interface…",    "progress:10", "text:Creating tabs…",          "progress:18",
        "text:Loading settings…",       "progress:24", "text:Creating feature tabs…",  "progress:40",
        "text:Creating feature tabs…",  "progress:45", "text:Loading inventory…",      "progress:55",
        "text:Loading recipes…",        "progress:65", "text:Loading production log…", "progress:75",
        "text:Finalizing UI…",          "progress:85",
    };
    QCOMPARE(sink.entries, expected);
    // Each step writes one text and one progress entry, so the 18 entries stand for 9 steps.
    QCOMPARE(stagesSeen.size(), expected.size() / 2);
    QCOMPARE(stagesSeen.first(), QStringLiteral("text:Preparing interface… progress:10 @ Preparing interface…"));
    // All steps have run, but the session does not count as loaded until finish.
    QVERIFY(!session.isLoaded());
    QVERIFY(!session.catalog().isEmpty());
    loader.finish();
    QCOMPARE(sink.entries.mid(expected.size()), (QStringList{"text:Starting application…", "progress:100"}));
    QVERIFY(session.isLoaded());
    installUiTranslator(QStringLiteral("en"));
}

namespace {

QByteArray recipeFile(const QString &family)
{
    // Goes through the program's own serializer, so the test file has the format the loader reads.
    return serializeRecipeFamiliesJson(
        {TestSupport::oneVersionFamily(family, RecipeType::Boilie, {TestSupport::recipeLine(QStringLiteral("Krill"), 100)})});
}

bool holdsFamily(const QList<RecipeFamily> &families, const QString &name)
{
    return std::any_of(families.cbegin(), families.cend(),
                       [&name](const RecipeFamily &family) { return family.familyName == name; });
}

/** Whether the session holds what the row's file holds: the lot "L", or the family "Read". */
bool holdsTheFile(const AppSession &session, const QString &file)
{
    if (file == QLatin1String("inventory_lots.json")) {
        const auto &lots = session.inventoryLotStore().lots;
        return std::any_of(lots.cbegin(), lots.cend(), [](const InventoryLot &lot) { return lot.lotId == "L"; });
    }
    // The two recipe stores share one file format and differ in the file name and in the session
    // list they fill; any other name is taken as My Recipes.
    if (file == QLatin1String("recipe_lab_autosave.json"))
        return holdsFamily(session.labRecipeFamilies(), QStringLiteral("Read"));
    return holdsFamily(session.myRecipeFamilies(), QStringLiteral("Read"));
}

} // namespace

void TestSplashScreen::theLoopTurnsWhileABigStoreIsRead_data()
{
    QTest::addColumn<AppSession::LoadStage>("stage");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    QTest::addRow("lot file") << AppSession::LoadStage::Inventory << "inventory_lots.json" << TestSupport::oneLotFile();
    // A key written with an escape: the text reader declines it and the document reads it.
    QByteArray document = TestSupport::oneLotFile();
    const qsizetype lotId = document.indexOf("\"lotId\": \"L\"");
    // If the builder's text changed its spacing, the key would not be found and the replacement
    // would damage the content.
    QVERIFY(lotId >= 0);
    document.replace(lotId, 7, "\"lot\\u0049d\"");
    QTest::addRow("lot file read as a document") << AppSession::LoadStage::Inventory << "inventory_lots.json" << document;
    QTest::addRow("My Recipes") << AppSession::LoadStage::Recipes << "recipes_autosave.json" << recipeFile("Read");
    QTest::addRow("Recipe Lab") << AppSession::LoadStage::Recipes << "recipe_lab_autosave.json" << recipeFile("Read");
}

void TestSplashScreen::theLoopTurnsWhileABigStoreIsRead()
{
    // At a few years' data the lot file and the recipes take hundreds of milliseconds to
    // read: the splash's loop keeps turning meanwhile, and the store becomes the session's
    // in one step once read, never half of it.
    QFETCH(AppSession::LoadStage, stage);
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    // The file has to be in the data folder before loadData, which looks for it there by name.
    QFile written(data.filePath(file));
    QVERIFY(written.open(QIODevice::WriteOnly));
    QCOMPARE(written.write(content), content.size());
    written.close();
    AppSession session;
    session.setDataDirectory(data.path());
    RecordingSink sink;
    SessionLoader loader(session, &sink);
    // Empty until the callback runs, so a callback that never ran can be told from one that found
    // the step unfinished.
    std::optional<bool> stepDoneWhenTurned;
    std::optional<bool> heldWhenTurned;
    connect(&session, &AppSession::loadStepStarted, this, [&](AppSession::LoadStage started) {
        // Each step announces itself; only the one that reads this row's file matters.
        if (started != stage)
            return;
        // Queued while the step is starting, so it runs at the next turn of the loop. If the step
        // blocked the loop, that turn would come only after the step was complete.
        QTimer::singleShot(0, this, [&] {
            stepDoneWhenTurned = session.completedStages().contains(stage);
            heldWhenTurned = holdsTheFile(session, file);
        });
    });
    loader.loadData();
    // Lets a callback that is still waiting run now. It then records a finished step, and the
    // check below fails with its own message and not for a missing value.
    QCoreApplication::processEvents();
    QVERIFY(stepDoneWhenTurned.has_value());
    QVERIFY2(!*stepDoneWhenTurned, "the loop turned only after the step");
    // At that turn the session must not hold the lot or the family yet: the data appears when the
    // read is complete.
    QVERIFY(!*heldWhenTurned);
    QVERIFY(holdsTheFile(session, file));
    // The file was accepted as it is, including the one with the escaped key.
    QVERIFY(session.loadNotices().isEmpty());
    loader.finish();
    // Ending the load must not drop or replace what was read.
    QVERIFY(holdsTheFile(session, file));
}

void TestSplashScreen::aLotFileItCannotKeepIsKeptWholeOffTheThread_data()
{
    QTest::addColumn<QByteArray>("content");
    // Zero means the content is written as given; any other size makes an empty file of that many
    // bytes.
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("title");
    // Whether the file is renamed to a .corrupted name or left in its place.
    QTest::addColumn<bool>("setAside");
    // The supplier prices' shape: an object with neither lots nor a ledger.
    QTest::addRow("another store's file") << QByteArray(R"({"prices": [], "schemaVersion": 1})") << qint64(0)
                                          << QStringLiteral("Inventory lots not recovered") << true;
    QByteArray deep = "{\"lots\": [";
    for (int level = 0; level < 70; ++level)
        deep += '[';
    // The object, the lots array and 70 arrays inside it make 72 levels, all closed again, so the
    // text is well formed and only its depth is unusual.
    deep += QByteArray(70, ']') + "]}";
    QTest::addRow("nested 72 levels") << deep << qint64(0) << QStringLiteral("Inventory lots not recovered") << true;
    // A key given twice: read, one of its two values would be lost without a word.
    QByteArray twice = TestSupport::oneLotFile();
    const qsizetype lotId = twice.indexOf("\"lotId\": \"L\"");
    QVERIFY(lotId >= 0);
    // The lot now has lotId twice, first X and then L.
    twice.insert(lotId, "\"lotId\": \"X\", ");
    QTest::addRow("a key given twice") << twice << qint64(0) << QStringLiteral("Inventory lots not recovered") << true;
    // 1 GiB and one byte, written sparse: refused by its size before it is read, and left where it is.
    QTest::addRow("1 GiB and a byte") << QByteArray() << qint64(1024) * 1024 * 1024 + 1
                                      << QStringLiteral("Data file not read") << false;
}

void TestSplashScreen::aLotFileItCannotKeepIsKeptWholeOffTheThread()
{
    // Read on the worker as the start reads it, a file that is no lot file this version can
    // keep is still kept whole and said, never read as an empty store to be saved over.
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QFETCH(QString, title);
    QFETCH(bool, setAside);
    QTemporaryDir data;
    QVERIFY(data.isValid());
    QFile written(data.filePath(QStringLiteral("inventory_lots.json")));
    QVERIFY(written.open(QIODevice::WriteOnly));
    if (size > 0)
        QVERIFY(written.resize(size));
    else
        QCOMPARE(written.write(content), content.size());
    written.close();
    const auto keptAside = [&data] {
        // Reads the folder anew at each call, so the state while the notice is open can be
        // compared with the state after it.
        return QDir(data.path()).entryList({QStringLiteral("inventory_lots.json.corrupted*")}, QDir::Files);
    };
    // The notice is held open while the folder is checked, then answered through its button.
    QStringList titles;
    QStringList asideWhileOpen;
    bool emptyWhileOpen = false;
    AppSession session;
    session.setDataDirectory(data.path());
    // The notice blocks loadData in an event loop of its own. A repeating timer still fires inside
    // that loop, so it can find the box and answer it.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible())
                continue;
            titles << box->windowTitle();
            // Taken before the click: the file must already be set aside when the user reads about
            // it.
            asideWhileOpen = keptAside();
            emptyWhileOpen = session.inventoryLotStore().lots.isEmpty();
            QTest::mouseClick(box->buttons().first(), Qt::LeftButton);
        }
    });
    answer.start();
    RecordingSink sink;
    SessionLoader loader(session, &sink);
    loader.loadData();
    answer.stop();

    QVERIFY2(titles.contains(title), qPrintable(titles.join(QLatin1Char('|'))));
    QVERIFY(emptyWhileOpen);
    QCOMPARE(asideWhileOpen.size(), setAside ? 1 : 0);
    // Answering the notice neither adds nor removes a copy.
    QCOMPARE(keptAside(), asideWhileOpen);
    // The folder listing gives bare file names, so the path has to be put together again.
    QFile kept(data.filePath(setAside ? asideWhileOpen.first() : QStringLiteral("inventory_lots.json")));
    if (size > 0) {
        // For the large file the size is enough; its content is never read here.
        QCOMPARE(kept.size(), size);
    } else {
        QVERIFY(kept.open(QIODevice::ReadOnly));
        // Byte for byte the file that was written, so nothing the user had is lost.
        QCOMPARE(kept.readAll(), content);
    }
    loader.finish();
}

void TestSplashScreen::cardShadowIsDrawnOnce()
{
    SplashScreen splash(true);
    // The shadow must come from the window's own picture, not from a graphics effect on the card.
    QVERIFY2(!splash.card()->graphicsEffect(), "an effect on the card blurs it again on every repaint");
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Ten rounds of changes to text, progress and logo give the splash reasons to repaint; the
    // shadow picture must survive them all.
    for (int step = 1; step <= 10; ++step) {
        splash.setStatusText(QStringLiteral("Step %1").arg(step));
        splash.setProgress(step * 10);
        splash.logo()->setOpacity(step / 10.0);
    }
    QCoreApplication::processEvents();
    QCOMPARE(splash.shadowRenderCount(), 1);

    // The shadow is there: below the card the window is shaded, its far corner is not.
    const QImage image = splash.grab().toImage();
    const QRect card = splash.card()->geometry();
    // Eight pixels under the card's lower edge, where only the shadow can give the window any
    // opacity.
    const int belowCard = qAlpha(image.pixel(card.center().x(), card.bottom() + 8));
    QVERIFY2(belowCard > 0, qPrintable(QStringLiteral("alpha below the card %1").arg(belowCard)));
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
}

void TestSplashScreen::fadeDelayFollowsClock_data()
{
    QTest::addColumn<qint64>("mainWindowBuildMs");
    QTest::addColumn<int>("expectedDelayMs");
    QTest::addColumn<qint64>("fadeStartsAfterShownMs");
    // Loading the session and building the window, from the splash's first showing.
    QTest::addRow("350 ms start") << qint64(350) << 1950 << qint64(2300);
    // The 2300 ms have already passed, so the delay is the short 300 ms, and the fade starts at
    // 5250 + 300 = 5550.
    QTest::addRow("5.25 s start") << qint64(5250) << 300 << qint64(5550);
}

void TestSplashScreen::fadeDelayFollowsClock()
{
    QFETCH(qint64, mainWindowBuildMs);
    QFETCH(int, expectedDelayMs);
    QFETCH(qint64, fadeStartsAfterShownMs);

    // A clock moved by hand makes the result exact and spares the test the real waiting time.
    ManualClock clock;
    Clock::setInstance(&clock);
    RecordingSink sink;
    StartupSequence sequence(&sink);
    // Sets the moment from which the elapsed time is measured, so it must come before the clock is
    // advanced.
    sequence.markSplashShown();
    clock.advanceMs(mainWindowBuildMs);
    const int delay = sequence.finalize();
    QCOMPARE(delay, expectedDelayMs);
    QCOMPARE(mainWindowBuildMs + delay, fadeStartsAfterShownMs);
    QCOMPARE(sink.entries.mid(sink.entries.size() - 2), (QStringList{"text:Finalizing…", "progress:100"}));
}

void TestSplashScreen::fadeWithZeroDurationEmitsAndCloses()
{
    SplashScreen splash(true);
    splash.show();
    QSignalSpy faded(&splash, &SplashScreen::fadedOut);
    bool visibleWhenFaded = false;
    // Records the state inside the signal: the splash must still be there when fadedOut is sent,
    // and close only afterwards.
    connect(&splash, &SplashScreen::fadedOut, this, [&] { visibleWhenFaded = splash.isVisible(); });
    fadeOutAndClose(&splash, 0);
    // Checked without turning the event loop: with no duration the signal comes within the call.
    QCOMPARE(faded.count(), 1);
    QVERIFY(visibleWhenFaded);
    QVERIFY(!splash.isVisible());
}

void TestSplashScreen::fadeAnimatesThenEmits()
{
    SplashScreen splash(true);
    splash.show();
    QSignalSpy faded(&splash, &SplashScreen::fadedOut);
    fadeOutAndClose(&splash, 30);
    // The animation needs the event loop, so right after the call nothing has happened yet.
    QCOMPARE(faded.count(), 0);
    QVERIFY(splash.isVisible());
    // Keeps the loop turning until the animation has ended and the signal has arrived.
    QTRY_COMPARE(faded.count(), 1);
    QVERIFY(!splash.isVisible());
}

void TestSplashScreen::fadedSplashHoldsNoShadowPicture_data()
{
    QTest::addColumn<int>("durationMs");
    QTest::addRow("at once") << 0;
    QTest::addRow("animated") << 30;
}

void TestSplashScreen::fadedSplashHoldsNoShadowPicture()
{
    QFETCH(int, durationMs);
    SplashScreen splash(true);
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    // Without this wait the later check could pass simply because the picture had never been made.
    QTRY_VERIFY(splash.holdsShadowPicture());
    // The main window is shown from fadedOut: by then the picture is gone.
    bool heldWhenFaded = true;
    connect(&splash, &SplashScreen::fadedOut, this, [&] { heldWhenFaded = splash.holdsShadowPicture(); });
    QSignalSpy faded(&splash, &SplashScreen::fadedOut);
    fadeOutAndClose(&splash, durationMs);
    QTRY_COMPARE(faded.count(), 1);
    QVERIFY(!heldWhenFaded);
}

void TestSplashScreen::translatorSwitchesBackToEnglish()
{
    LanguageChangeCounter window;
    window.show();
    const char *source = "Loading recipes…";

    installUiTranslator(QStringLiteral("de"));
    QCOMPARE(QCoreApplication::translate("AppSession", source), QStringLiteral("Rezepte werden geladen…"));
    const int afterGerman = window.count;
    // Checked as a minimum, since the test does not depend on how many events one switch of
    // language causes.
    QVERIFY(afterGerman >= 1);

    installUiTranslator(QStringLiteral("en"));
    // With no translation installed, translate gives back the source text, which is UTF-8 because
    // of the ellipsis.
    QCOMPARE(QCoreApplication::translate("AppSession", source), QString::fromUtf8(source));
    // Going back to English must notify the widgets too, or they would keep their German texts.
    QVERIFY(window.count > afterGerman);

    // An unknown code leaves the English source texts.
    installUiTranslator(QStringLiteral("System"));
    QCOMPARE(QCoreApplication::translate("AppSession", source), QString::fromUtf8(source));
}

void TestSplashScreen::splashFollowsTheLanguage()
{
    SplashScreen splash(true);
    splash.show();
    auto labelTexts = [&splash] {
        QStringList texts;
        // Read from the labels at each call, so the checks see what is on the splash after the
        // switch.
        for (const QLabel *label : splash.findChildren<QLabel *>())
            texts << label->text();
        return texts;
    };
    QVERIFY(labelTexts().contains(QStringLiteral("Formulation & Production Intelligence")));

    installUiTranslator(QStringLiteral("de"));
    QVERIFY2(labelTexts().contains(QStringLiteral("Rezeptur- und Produktionsintelligenz")),
             qPrintable(labelTexts().join(" | ")));

    installUiTranslator(QStringLiteral("en"));
    QVERIFY(labelTexts().contains(QStringLiteral("Formulation & Production Intelligence")));
}

void TestSplashScreen::mainWindowReportsItsSteps()
{
    SplashScreen splash(true);
    {
        AppSession session;
        auto *window = startWindow(session, &splash);
        QCOMPARE(splash.statusText(), QStringLiteral("Starting application…"));
        QCOMPARE(splash.progress(), 100);
        // Building the window does not show it; that is left to the caller.
        QVERIFY(!window->isVisible());
        // Deleted inside the block while the session still exists.
        delete window;
    }

    // Without a splash nothing is reported and construction still completes.
    AppSession session;
    auto *bare = startWindow(session, nullptr);
    QCOMPARE(bare->windowTitle(), QStringLiteral("Quorvane v" QVN_VERSION_LABEL));
    delete bare;
}

void TestSplashScreen::catalogLocation()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // An empty folder falls back to the catalog built into the program's resources.
    QCOMPARE(MainWindow::locateClassifiedCatalogCsvIn(dir.path()),
             QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));

    QFile beside(dir.filePath(QStringLiteral("ingredient_catalog_CLASSIFIED.csv")));
    QVERIFY(beside.open(QIODevice::WriteOnly));
    beside.close();
    // A file next to the program goes before the built-in one.
    QCOMPARE(MainWindow::locateClassifiedCatalogCsvIn(dir.path()), QDir::cleanPath(beside.fileName()));

    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("data")));
    QFile inData(dir.filePath(QStringLiteral("data/ingredient_catalog_CLASSIFIED.csv")));
    QVERIFY(inData.open(QIODevice::WriteOnly));
    inData.close();
    // Both files exist now, and the one in the data folder wins. The extra /./ in the argument
    // shows that the returned path is cleaned.
    QCOMPARE(MainWindow::locateClassifiedCatalogCsvIn(dir.path() + QStringLiteral("/./")),
             QDir::cleanPath(inData.fileName()));

    // Folders above the install are not searched.
    QTemporaryDir outer;
    QVERIFY(QDir(outer.path()).mkpath(QStringLiteral("a/b")));
    QFile above(outer.filePath(QStringLiteral("ingredient_catalog_CLASSIFIED.csv")));
    QVERIFY(above.open(QIODevice::WriteOnly));
    above.close();
    // The file lies two folders above the one searched, so the built-in catalog is used.
    QCOMPARE(MainWindow::locateClassifiedCatalogCsvIn(outer.filePath(QStringLiteral("a/b"))),
             QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"));
}

void TestSplashScreen::mainWindowAppliesSettingsAndKeepsDamagedBatches()
{
    QVERIFY(QDir().mkpath(AppDataPaths::dataDir()));
    AppSettings settings;
    settings.theme = "light";
    settings.language = "de";
    // Written before the session starts, so that theme and language come from the file as they
    // would for a returning user.
    QVERIFY(saveSettingsJson(AppDataPaths::dataDir() + "/settings.json", settings).ok);
    QFile batches(AppDataPaths::batchesFile());
    QVERIFY(batches.open(QIODevice::WriteOnly));
    batches.write("{ damaged");
    batches.close();

    // A damaged batch history without a backup is set aside and the user is told.
    QStringList noticeTitles;
    // The timer answers the box whenever it appears, since it may come up later than the call that
    // caused it.
    QTimer answer;
    answer.setInterval(20);
    connect(&answer, &QTimer::timeout, this, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(w);
            if (box && box->isVisible()) {
                noticeTitles << box->windowTitle();
                box->accept();
            }
        }
    });
    answer.start();
    AppSession session;
    auto *window = startWindow(session, nullptr);
    // The history is read when first needed (here at once): the notice comes over the window then.
    QVERIFY(session.batchHistory().isEmpty());
    // The notice speaks the language the settings chose (German here).
    const QString title = QCoreApplication::translate("BatchHistoryFile", "Batch history not recovered");
    // Makes sure a German text exists; otherwise the next check would also pass with the notice in
    // English.
    QVERIFY(title != QStringLiteral("Batch history not recovered"));
    QTRY_VERIFY2(noticeTitles.contains(title), qPrintable(noticeTitles.join(", ")));
    answer.stop();
    QCOMPARE(StyleManager::instance()->theme(), StyleManager::Theme::Light);
    QCOMPARE(session.displayLanguage().code, QStringLiteral("de"));
    QVERIFY(QFileInfo::exists(AppDataPaths::batchesFile() + ".corrupted"));
    delete window;
    installUiTranslator(QStringLiteral("en"));
    // The data folder is shared with the tests that follow, which would otherwise start with the
    // light theme, German and a damaged history.
    QFile::remove(AppDataPaths::batchesFile());
    QFile::remove(AppDataPaths::batchesFile() + ".corrupted");
    QFile::remove(AppDataPaths::dataDir() + "/settings.json");
}

void TestSplashScreen::startupNoticeOpensOverTheSplash_data()
{
    // Files start-up reads (the batch history is read only after the window shows).
    // An over-limit one is sparse: its size, one byte over the limit named by its
    // value, costs no disk, and it is refused before it is read.
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("content");
    // As above, zero keeps the content as written, and another value sets the file's length.
    QTest::addColumn<qint64>("size");
    QTest::addRow("damaged settings") << QStringLiteral("settings.json") << QByteArray("{ damaged") << qint64(0);
    QTest::addRow("settings over their read limit")
        << QStringLiteral("settings.json") << QByteArray() << qint64(1024 * 1024 + 1);
    QTest::addRow("lot file over its read limit")
        << QStringLiteral("inventory_lots.json") << QByteArray() << qint64(1024) * 1024 * 1024 + 1;
}

void TestSplashScreen::startupNoticeOpensOverTheSplash()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, content);
    QFETCH(qint64, size);
    QVERIFY(QDir().mkpath(AppDataPaths::dataDir()));
    const QString path = AppDataPaths::dataDir() + QLatin1Char('/') + file;
    QFile written(path);
    // Truncated, so nothing from an earlier file of that name is left behind the new content.
    QVERIFY(written.open(QIODevice::WriteOnly | QIODevice::Truncate));
    written.write(content);
    if (size > 0)
        QVERIFY(written.resize(size));
    written.close();

    SplashScreen splash(true);
    splash.show();
    // These pointers turn null if the widget is destroyed, so the later comparison never uses a
    // dangling address.
    QList<QPointer<QWidget>> parents;
    QList<bool> onTop;
    QStringList titles;
    ModalWatcher watcher;
    // Ready for up to three boxes, since one bad file may lead to more than one; the test asks
    // only for at least one.
    for (int i = 0; i < 3; ++i)
        watcher.expect([&](QDialog *dialog) {
            parents << dialog->parentWidget();
            onTop << dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            titles << dialog->windowTitle();
        });
    {
        AppSession session;
        // The window is deleted at once: what matters is which boxes came up while it was being
        // started.
        delete startWindow(session, &splash);
    }
    QFile::remove(path);
    QFile::remove(path + QStringLiteral(".corrupted"));

    // The splash stays on top: a box without it as parent could open behind it,
    // and one over it stays on top as well.
    QVERIFY(watcher.shown() >= 1);
    // Every box shown was also recorded, so none escapes the checks below.
    QCOMPARE(parents.size(), watcher.shown());
    for (qsizetype i = 0; i < parents.size(); ++i) {
        QCOMPARE(parents.at(i).data(), static_cast<QWidget *>(&splash));
        QVERIFY2(onTop.at(i), qPrintable(titles.at(i)));
    }
}

void TestSplashScreen::boxWithoutWindowStaysInFront()
{
    // The "already running" box has no window of its own program to stand on;
    // the other program raises its window meanwhile.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Quorvane is already running"), QStringLiteral("…"),
                    QMessageBox::Ok);
    bool onTop = false;
    ModalWatcher watcher;
    watcher.expect([&onTop](QDialog *dialog) { onTop = dialog->windowFlags().testFlag(Qt::WindowStaysOnTopHint); });
    // Blocks until the box is closed, so the flag has been read by the time it returns.
    execInFront(box);
    QCOMPARE(watcher.shown(), 1);
    QVERIFY(onTop);
}

void TestSplashScreen::mainWindowFollowsTheLanguage()
{
    AppSession session;
    std::unique_ptr<MainWindow> owned(startWindow(session, nullptr));
    MainWindow &window = *owned;
    // The unique pointer owns the window; deletion on close would free it a second time.
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Ready"));

    // Puts [x] in front of the texts of the MainWindow context, so a text that was translated
    // again can be recognised without a real language.
    MarkingTranslator translator("MainWindow");
    translator.install();
    QCOMPARE(window.windowTitle(), QStringLiteral("[x] Quorvane v" QVN_VERSION_LABEL));
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("[x] Ready"));

    // A message shown since is left alone.
    window.statusBar()->showMessage(QStringLiteral("Saved"));
    QCoreApplication::removeTranslator(&translator);
    // Removing a translator leaves the change events for the widgets in the queue; this delivers
    // them now, without running the loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(window.windowTitle(), QStringLiteral("Quorvane v" QVN_VERSION_LABEL));
    // The status text is renewed only while it is still the window's own Ready; another message
    // must not be overwritten by a change of language.
    QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("Saved"));
}

QTEST_MAIN(TestSplashScreen)
#include "TestSplashScreen.moc"
