/*
 * Checks two things: the rectangle rules that place a window on a screen, and the binary file that
 * carries window and tab state from one run to the next. The rectangle tests are tables of plain
 * numbers handed to pure calculations, so no window is opened. The file tests write into a fresh
 * temporary folder, sometimes through the writer and sometimes as raw stream bytes, and then look
 * at both the returned status and the state object. That object is filled with odd values first,
 * which shows whether a read resets a field, sets it or leaves it alone.
 */
#include "storage/WindowStateFile.h"

#include <QDataStream>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

/* "ui_state.bin" brings the window back where the user left it, and on screen. */
class TestWindowStateFile : public QObject
{
    Q_OBJECT
private slots:
    void clampKeepsTheWindowOnScreen_data();
    void clampKeepsTheWindowOnScreen();
    void firstStartFillsTheAvailableArea_data();
    void firstStartFillsTheAvailableArea();
    void firstStartMaximizesWhereTheWindowFitsWhole_data();
    void firstStartMaximizesWhereTheWindowFitsWhole();
    void frameIsKeptOnTheScreen_data();
    void frameIsKeptOnTheScreen();
    void roundTrip();
    void shortFileReadsWhatItHolds();
    void missingFileIsNotRead();
    void refusedFileLeavesTheStateAlone_data();
    void refusedFileLeavesTheStateAlone();
    void writeFailureIsReported();
};

// Each row is a saved rectangle, the free area of the screen and the rectangle that must come out.
// Size is settled before position, because the furthest allowed left and top edges depend on the
// final width and height.
void TestWindowStateFile::clampKeepsTheWindowOnScreen_data()
{
    QTest::addColumn<QRect>("saved");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1920, 1040);
    QTest::newRow("larger than the screen") << QRect(0, 0, 3000, 2000) << screen << QRect(0, 0, 1920, 1040);
    // The size grows to the least window of 640 × 480 while the corner stays at 100, 100, since
    // the grown window still ends inside the screen.
    QTest::newRow("smaller than the minimum") << QRect(100, 100, 300, 200) << screen << QRect(100, 100, 640, 480);
    QTest::newRow("left of the screen") << QRect(-500, 50, 800, 600) << screen << QRect(0, 50, 800, 600);
    // The right edge would be at 1500 + 800 = 2300, past 1920, so the left edge moves to 1920 -
    // 800 = 1120 and the width is kept.
    QTest::newRow("past the right edge") << QRect(1500, 50, 800, 600) << screen << QRect(1120, 50, 800, 600);
    // The area starts at x = 1920, so limits must be taken from its own corner and not from 0. The
    // left edge goes from 1900 to 1920, and the top from 900 to 1000 - 600 = 400.
    QTest::newRow("second screen") << QRect(1900, 900, 800, 600) << QRect(1920, 0, 1280, 1000)
                                   << QRect(1920, 400, 800, 600);
    QTest::newRow("fits already") << QRect(10, 20, 800, 600) << screen << QRect(10, 20, 800, 600);
}

void TestWindowStateFile::clampKeepsTheWindowOnScreen()
{
    QFETCH(QRect, saved);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(clampWindowGeometry(saved, available), expected);
}

void TestWindowStateFile::firstStartFillsTheAvailableArea_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // A 1920 × 1080 desktop with a 40 px panel: where no window manager maximizes, 1500 × 900 cut cells beside empty desktop.
    QTest::newRow("full HD with a panel") << QRect(0, 0, 1920, 1040) << QRect(0, 0, 1920, 1040);
    // The same area is the smallest that opens maximized in the table further down, so the two
    // rules meet here without a jump in size.
    QTest::newRow("exactly the least room") << QRect(0, 0, 1500, 900) << QRect(0, 0, 1500, 900);
    QTest::newRow("smaller screen") << QRect(0, 0, 1280, 772) << QRect(0, 0, 1280, 772);
    QTest::newRow("panel on top, second screen") << QRect(1920, 40, 2560, 1400) << QRect(1920, 40, 2560, 1400);
    // The least window wins over the screen: 640 × 480 comes back although only 600 × 400 is free,
    // so a first-start rectangle may be larger than its area.
    QTest::newRow("below the least window") << QRect(0, 0, 600, 400) << QRect(0, 0, 640, 480);
}

void TestWindowStateFile::firstStartFillsTheAvailableArea()
{
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(firstStartWindowGeometry(available), expected);
}

void TestWindowStateFile::firstStartMaximizesWhereTheWindowFitsWhole_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<bool>("maximized");
    // A 1920 × 1080 desktop with a 40 px panel: a normal window left a frame of desktop around it.
    QTest::newRow("full HD with a panel") << QRect(0, 0, 1920, 1040) << true;
    QTest::newRow("panel on top, second screen") << QRect(1920, 40, 2560, 1400) << true;
    // The bound is inclusive: an area of precisely 1500 × 900 already opens maximized.
    QTest::newRow("exactly the size") << QRect(0, 0, 1500, 900) << true;
    // Below that the clamped normal window is the whole area already.
    QTest::newRow("laptop, 1280 × 800") << QRect(0, 0, 1280, 772) << false;
    // Width and height must both reach the bound. Here 1920 is wide enough but 850 is below 900,
    // and in the next row 1000 is high enough but 1366 is below 1500.
    QTest::newRow("wide but low") << QRect(0, 0, 1920, 850) << false;
    QTest::newRow("tall but narrow") << QRect(0, 0, 1366, 1000) << false;
    QTest::newRow("offscreen test screen") << QRect(0, 0, 800, 800) << false;
}

void TestWindowStateFile::firstStartMaximizesWhereTheWindowFitsWhole()
{
    QFETCH(QRect, available);
    QFETCH(bool, maximized);
    QCOMPARE(firstStartOpensMaximized(available), maximized);
}

// The client rectangle is what the application sets, while the window manager draws its frame
// around it. The margins are left, top, right and bottom, so in the first row the client starts at
// 1, 28 and shrinks to 1280 - 2 = 1278 by 772 - 29 = 743.
void TestWindowStateFile::frameIsKeptOnTheScreen_data()
{
    QTest::addColumn<QRect>("client");
    QTest::addColumn<QMargins>("frameMargins");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("fitted");
    // The laptop's filling window: its 28 px title bar above the screen, its bottom under the panel.
    QTest::newRow("filling the area, title bar above it")
        << QRect(0, 0, 1280, 772) << QMargins(1, 28, 1, 1) << QRect(0, 0, 1280, 772)
        << QRect(1, 28, 1278, 743);
    QTest::newRow("a panel on top")
        << QRect(0, 40, 1280, 760) << QMargins(1, 28, 1, 1) << QRect(0, 40, 1280, 760)
        << QRect(1, 68, 1278, 731);
    QTest::newRow("already inside") << QRect(100, 100, 800, 600) << QMargins(1, 28, 1, 1)
                                    << QRect(0, 0, 1920, 1040) << QRect(100, 100, 800, 600);
    // A frame that sticks out by only 2 px on each side is tolerated and the client stays as it
    // is.
    QTest::newRow("a thin border, no title bar") << QRect(0, 0, 800, 800) << QMargins(2, 2, 2, 2)
                                                 << QRect(0, 0, 800, 800) << QRect(0, 0, 800, 800);
    QTest::newRow("no frame (no window manager)") << QRect(0, 0, 1280, 800) << QMargins()
                                                  << QRect(0, 0, 1280, 800) << QRect(0, 0, 1280, 800);
    // The frame's right edge would be at 700 + 800 + 2 = 1502. The window fits by its size, so it
    // is moved and not shrunk: 1280 - 2 - 800 = 478.
    QTest::newRow("off the right edge, moved back whole")
        << QRect(700, 100, 800, 600) << QMargins(2, 30, 2, 2) << QRect(0, 0, 1280, 772)
        << QRect(478, 100, 800, 600);
}

void TestWindowStateFile::frameIsKeptOnTheScreen()
{
    QFETCH(QRect, client);
    QFETCH(QMargins, frameMargins);
    QFETCH(QRect, available);
    QFETCH(QRect, fitted);
    const QRect frame = client.marginsAdded(frameMargins);
    const QRect result = clientGeometryFittingFrame(client, frame, available);
    QCOMPARE(result, fitted);
    // Full containment is asked only of frames with a title bar. The thin border row keeps its
    // client rectangle, so its frame does reach outside the area and would fail here.
    if (frameMargins.top() >= 10)
        QVERIFY(available.contains(result.marginsAdded(frameMargins)));
}

void TestWindowStateFile::roundTrip()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ui_state.bin"));
    // The values are given in the order the struct declares its fields. The four version numbers
    // 3, 2, 1 and 4 all differ, so a recipe version written to or read from the wrong place shows
    // up even where the names repeat.
    const SavedWindowState written{QByteArray("geometry"), QByteArray("state"), 5, true, QStringLiteral("Spring mix"), 3,
                                   QStringLiteral("Winter fishmeal"), 2, QStringLiteral("LOT-7"), 2,
                                   QStringLiteral("Spring mix"), 1, QStringLiteral("Winter fishmeal"), 4};
    QVERIFY(writeWindowStateFile(path, written).ok);
    SavedWindowState read;
    QVERIFY(readWindowStateFile(path, read));
    QCOMPARE(read.geometry, written.geometry);
    QCOMPARE(read.state, written.state);
    QCOMPARE(read.currentTab, 5);
    QCOMPARE(read.maximized, true);
    QCOMPARE(read.batchRecipeName, QStringLiteral("Spring mix"));
    QCOMPARE(read.batchVersionNumber, 3);
    QCOMPARE(read.recipeName, QStringLiteral("Winter fishmeal"));
    QCOMPARE(read.recipeVersionNumber, 2);
    QCOMPARE(read.batchHistoryFilterText, QStringLiteral("LOT-7"));
    QCOMPARE(read.batchHistoryRange, 2);
    QCOMPARE(read.compareLeftName, QStringLiteral("Spring mix"));
    QCOMPARE(read.compareLeftVersion, 1);
    QCOMPARE(read.compareRightName, QStringLiteral("Winter fishmeal"));
    QCOMPARE(read.compareRightVersion, 4);

    // The layout is the plain data stream, so files of earlier versions keep reading.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The first thing in the file must be the geometry's own length and bytes. A header put in
    // front of it would be taken for that length, and this read would fail.
    QDataStream in(&file);
    QByteArray geometry;
    in >> geometry;
    QCOMPARE(geometry, QByteArray("geometry"));
}

// Fields were added to the end of the format over time, so a file may stop after any complete
// group of them. Such a file reads successfully, and the groups it lacks go back to their
// defaults: tab 0, not maximized, empty names, versions -1.
void TestWindowStateFile::shortFileReadsWhatItHolds()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ui_state.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << QByteArray("geometry") << QByteArray("state");
    }
    SavedWindowState read;
    // These values must be gone after the read. Without them a reader that merely skipped the
    // absent fields would pass as well.
    read.currentTab = 7;
    read.maximized = true;
    read.batchRecipeName = QStringLiteral("Spring mix");
    read.batchVersionNumber = 2;
    QVERIFY(readWindowStateFile(path, read));
    QCOMPARE(read.geometry, QByteArray("geometry"));
    QCOMPARE(read.state, QByteArray("state"));
    QCOMPARE(read.currentTab, 0);
    QCOMPARE(read.maximized, false);
    QCOMPARE(read.batchRecipeName, QString());
    QCOMPARE(read.batchVersionNumber, -1);

    // A file of the version before the Batches tab's plan was kept: tab and maximized byte, then its end.
    {
        // Opening with WriteOnly truncates, so each block replaces the former file. The braces
        // close the file before it is read, which puts the buffered bytes on disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << QByteArray("geometry") << QByteArray("state") << qint32(4) << true;
    }
    SavedWindowState older;
    QVERIFY(readWindowStateFile(path, older));
    QCOMPARE(older.currentTab, 4);
    QCOMPARE(older.maximized, true);
    QCOMPARE(older.batchRecipeName, QString());
    QCOMPARE(older.batchVersionNumber, -1);

    // A file of the version before the recipe last worked on was kept: it ends after the Batches plan.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << QByteArray("geometry") << QByteArray("state") << qint32(4) << true << QStringLiteral("Spring mix")
            << qint32(3);
    }
    SavedWindowState withPlan;
    // Only the group after the end of this file is filled beforehand, to show that it is reset
    // while the plan in front of it is read.
    withPlan.recipeName = QStringLiteral("left over");
    withPlan.recipeVersionNumber = 5;
    QVERIFY(readWindowStateFile(path, withPlan));
    QCOMPARE(withPlan.batchRecipeName, QStringLiteral("Spring mix"));
    QCOMPARE(withPlan.batchVersionNumber, 3);
    QCOMPARE(withPlan.recipeName, QString());
    QCOMPARE(withPlan.recipeVersionNumber, -1);

    // A file of the version before the history's filter and Compare's pair were kept: it ends after the recipe.
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QDataStream out(&file);
        out << QByteArray("geometry") << QByteArray("state") << qint32(4) << true << QStringLiteral("Spring mix")
            << qint32(3) << QStringLiteral("Winter fishmeal") << qint32(2);
    }
    SavedWindowState withRecipe;
    withRecipe.batchHistoryFilterText = QStringLiteral("left over");
    withRecipe.compareLeftName = QStringLiteral("left over");
    withRecipe.compareRightVersion = 5;
    QVERIFY(readWindowStateFile(path, withRecipe));
    QCOMPARE(withRecipe.recipeName, QStringLiteral("Winter fishmeal"));
    QCOMPARE(withRecipe.batchHistoryFilterText, QString());
    QCOMPARE(withRecipe.batchHistoryRange, 0);
    QCOMPARE(withRecipe.compareLeftName, QString());
    QCOMPARE(withRecipe.compareRightVersion, -1);
}

// A file that cannot be opened differs from a short one: the status is an error with its own code,
// the message names the path, and the state passed in keeps its values.
void TestWindowStateFile::missingFileIsNotRead()
{
    QTemporaryDir dir;
    SavedWindowState read;
    read.currentTab = 3;
    const QString path = dir.filePath(QStringLiteral("none.bin"));
    const OperationStatus status = readWindowStateFile(path, read);
    QVERIFY(!status);
    QCOMPARE(status.code, QStringLiteral("file_unreadable"));
    QVERIFY2(status.message.contains(QDir::toNativeSeparators(path)), qPrintable(status.message));
    QCOMPARE(read.currentTab, 3);
}

void TestWindowStateFile::refusedFileLeavesTheStateAlone_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("code");
    QByteArray oversized;
    {
        QDataStream out(&oversized, QIODevice::WriteOnly);
        // The second array alone is as large as the cap. With two 4-byte lengths and the 8 bytes
        // of "geometry" the file is 16 bytes over it.
        out << QByteArray("geometry") << QByteArray(kWindowStateFileMaxBytes, 'x');
    }
    QTest::addRow("over the size cap") << oversized << QStringLiteral("file_too_large");
    // Garbage is refused too, not applied as a window of empty fields.
    QTest::addRow("bytes of no stream") << QByteArray("\x00\x01\xff\xfe garbage \x7f", 14)
                                        << QStringLiteral("window_state_damaged");
    // The stream announces 16 bytes of geometry and only 3 follow. The explicit size of 7 is
    // needed because the literal contains zero bytes, at which a plain C string would end.
    QTest::addRow("a cut geometry") << QByteArray("\x00\x00\x00\x10geo", 7) << QStringLiteral("window_state_damaged");
    QByteArray trailing;
    {
        QDataStream out(&trailing, QIODevice::WriteOnly);
        out << QByteArray("geometry") << QByteArray("state") << 2 << false;
    }
    // The four added bytes stand where the length of the plan's recipe name is expected, and no
    // name follows. A file may end between groups but not inside one.
    QTest::addRow("a cut plan after the window's fields") << trailing + "more" << QStringLiteral("window_state_damaged");
    {
        // Append keeps what the buffer holds, so each step makes the next longer valid file. The
        // rows depend on this order.
        QDataStream out(&trailing, QIODevice::Append);
        out << QStringLiteral("Spring mix") << qint32(2);
    }
    QTest::addRow("a cut recipe after the plan") << trailing + "more" << QStringLiteral("window_state_damaged");
    {
        QDataStream out(&trailing, QIODevice::Append);
        out << QStringLiteral("Winter fishmeal") << qint32(1);
    }
    // At this point the buffer ends after the recipe, so the added bytes fall where the history's
    // filter text would begin.
    QTest::addRow("bytes after the last field") << trailing + "more" << QStringLiteral("window_state_damaged");
    // The two values just outside the accepted range, which runs from 0 to kLastBatchHistoryRange.
    for (const qint32 range : {qint32(-1), qint32(kLastBatchHistoryRange + 1)}) {
        QByteArray withRange = trailing;
        QDataStream out(&withRange, QIODevice::Append);
        // All the remaining fields are written in full, so the stream itself is complete and the
        // range is the value out of bounds.
        out << QString() << range << QString() << qint32(-1) << QString() << qint32(-1);
        QTest::addRow("a history range of %d", int(range)) << withRange << QStringLiteral("window_state_damaged");
    }
}

void TestWindowStateFile::refusedFileLeavesTheStateAlone()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, code);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ui_state.bin"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }
    SavedWindowState read;
    read.currentTab = 3;
    // An expected message that never comes fails the test, so it is announced only for the row
    // that logs one.
    if (code == QLatin1String("file_too_large"))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("ui_state\\.bin is larger than 1")));
    const OperationStatus status = readWindowStateFile(path, read);
    QVERIFY(!status);
    QCOMPARE(status.code, code);
    QVERIFY2(status.message.contains(QDir::toNativeSeparators(path)), qPrintable(status.message));
    QCOMPARE(read.currentTab, 3);
    // Several rows start with a readable geometry. It must not reach the caller when a later field
    // is refused, so a read is applied as a whole or not at all.
    QVERIFY(read.geometry.isEmpty());
}

void TestWindowStateFile::writeFailureIsReported()
{
    QTemporaryDir dir;
    // A folder in the file's place cannot be replaced by the new state.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("ui_state.bin")));
    SavedWindowState state;
    state.geometry = QByteArray("g");
    state.currentTab = 2;
    const OperationStatus status = writeWindowStateFile(dir.filePath(QStringLiteral("ui_state.bin")), state);
    QVERIFY(!status.ok);
    QVERIFY2(status.message.contains(QDir::toNativeSeparators(dir.filePath(QStringLiteral("ui_state.bin")))),
             qPrintable(status.message));
    // The failed write must leave what stood at the path, and not clear it away first.
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("ui_state.bin"))).isDir());
}

// QRect and QMargins belong to QtCore, so the tests need no display.
QTEST_GUILESS_MAIN(TestWindowStateFile)
#include "TestWindowStateFile.moc"
