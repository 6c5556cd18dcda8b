/*
 * Saves and reloads the panel sizes of two recipe workspaces and checks which profiles load as
 * damaged, when a save touches the file and what a failed save leaves behind. A changed mark per
 * profile ties the steps together: load sets it for damage, markChanged sets it for an edit, and a
 * successful write clears it. The saved files are read back with loadRecipesWorkspaceLayout or as
 * raw bytes, so the checks do not lean on the state that wrote them. Where the write goes through
 * a PersistenceManager, the test has to wait for pending writes before it looks at marks or files.
 */
#include "storage/RecipesWorkspaceLayoutState.h"

#include "storage/PersistenceManager.h"
#include "support/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The ratios add up to 0.2 + 0.5 + 0.3 = 1. The navigation ratio of 0.2 differs from the default
// 0.17, so a test can tell a value read from the file from a default.
const QByteArray kGoodProfile = R"({"navigationRatio": 0.2, "editorRatio": 0.5, "analysisRatio": 0.3,
    "lastExpandedNavigationWidth": 250, "lastExpandedAnalysisWidth": 400,
    "navigationUserPinnedClosed": true, "analysisUserPinnedClosed": false})";
// Well-formed JSON whose ratios add up to only 0.9, so it is turned down for its values and not
// for its syntax.
const QByteArray kBadProfile = R"({"navigationRatio": 0.3, "editorRatio": 0.3, "analysisRatio": 0.3,
    "lastExpandedNavigationWidth": 0, "lastExpandedAnalysisWidth": 0,
    "navigationUserPinnedClosed": false, "analysisUserPinnedClosed": false})";

// The arguments are pasted in as raw JSON text, so each must be a complete JSON value. This lets a
// row damage one profile or the schema number and leave the rest intact.
QByteArray document(const QByteArray &schema, const QByteArray &myRecipes, const QByteArray &recipeLab)
{
    return "{\"schemaVersion\": " + schema + ", \"profiles\": {\"MyRecipes\": " + myRecipes
           + ", \"RecipeLab\": " + recipeLab + "}}";
}

// A file that cannot be opened reads as empty bytes. Compared with known non-empty content, a lost
// file therefore shows up as a mismatch.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Qt Test runs the private slots as test functions and calls loadMarksDamagedProfiles_data first
// to supply the rows for its namesake.
class TestRecipesWorkspaceLayoutState : public QObject
{
    Q_OBJECT

private slots:
    void loadMarksDamagedProfiles_data();
    void loadMarksDamagedProfiles();
    void writeOnlyWhenChanged();
    void failedWriteKeepsMarksAndFile();
    void writerThreadWriteReportsAndRestoresMarks();
    void layoutLeftUnreadIsNeverWrittenOver();
};

void TestRecipesWorkspaceLayoutState::loadMarksDamagedProfiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("myRecipesMarked");
    QTest::addColumn<bool>("recipeLabMarked");
    QTest::addColumn<double>("labNavigationRatio");
    // Empty bytes stand for "create no file", not for a file of length zero. A missing file is no
    // damage, so nothing is marked.
    QTest::addRow("missing file") << QByteArray() << false << false << 0.17;
    QTest::addRow("good file") << document("1", kGoodProfile, kGoodProfile) << false << false << 0.2;
    // Damage is judged per profile: the sound neighbour keeps its values from the file and stays
    // unmarked.
    QTest::addRow("bad Recipe Lab profile") << document("1", kGoodProfile, kBadProfile) << false << true << 0.17;
    QTest::addRow("bad My Recipes profile") << document("1", kBadProfile, kGoodProfile) << true << false << 0.2;
    // Both profiles are good here, yet the schema number alone makes the whole file unusable, so
    // both are marked and start from defaults.
    QTest::addRow("unsupported schema") << document("2", kGoodProfile, kGoodProfile) << true << true << 0.17;
    QTest::addRow("not JSON") << QByteArray("{oops") << true << true << 0.17;
    // One byte over the 256 KiB the reader reads: not read, no damage, nothing owed to it.
    QTest::addRow("over its read limit") << QByteArray(256 * 1024 + 1, ' ') << false << false << 0.17;
}

void TestRecipesWorkspaceLayoutState::loadMarksDamagedProfiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, myRecipesMarked);
    QFETCH(bool, recipeLabMarked);
    QFETCH(double, labNavigationRatio);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    if (!bytes.isEmpty()) {
        // The file object lives only in this block, so its destructor flushes and closes the file
        // before load reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    RecipesWorkspaceLayoutState state;
    QVERIFY(!state.isLoaded());
    state.load(path);
    QVERIFY(state.isLoaded());
    QCOMPARE(state.isChanged(RecipesWorkspaceLayoutState::MyRecipes), myRecipesMarked);
    QCOMPARE(state.isChanged(RecipesWorkspaceLayoutState::RecipeLab), recipeLabMarked);
    // A damaged profile starts from its defaults, a good one from the file.
    QCOMPARE(state.profile(RecipesWorkspaceLayoutState::RecipeLab).navigationRatio, labNavigationRatio);

    // The next save rewrites exactly what was damaged; both profiles are then readable.
    QVERIFY(state.write(path));
    const bool written = myRecipesMarked || recipeLabMarked;
    // Without marks the write must neither create nor remove the file: the missing file stays
    // missing, while the good one and the one over the limit are still there.
    QCOMPARE(QFile::exists(path), written || !bytes.isEmpty());
    if (written) {
        const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
        QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
        // If My Recipes was damaged this compares the saved default; if only Recipe Lab was, it
        // shows that rewriting the file kept the 0.2 of the sound profile.
        QCOMPARE(reread.myRecipes.navigationRatio,
                 state.profile(RecipesWorkspaceLayoutState::MyRecipes).navigationRatio);
    }
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::MyRecipes));
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::RecipeLab));
}

void TestRecipesWorkspaceLayoutState::writeOnlyWhenChanged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    RecipesWorkspaceLayoutState state;
    state.load(path);
    // With no mark set, write reports success without doing anything, so a caller may call it
    // freely.
    QVERIFY(state.write(path));
    QVERIFY2(!QFile::exists(path), "an unchanged layout must not create the file");

    // This is a reference into the state, so the assignments below edit the stored profile
    // directly. The markChanged call is what tells write that there is something to save.
    RecipesWorkspaceProfile &lab = state.profile(RecipesWorkspaceLayoutState::RecipeLab);
    // The three ratios are changed together because they are validated as a set: 0.1 + 0.6 + 0.3 =
    // 1.
    lab.navigationRatio = 0.1;
    lab.editorRatio = 0.6;
    lab.analysisRatio = 0.3;
    lab.analysisUserPinnedClosed = true;
    state.markChanged(RecipesWorkspaceLayoutState::RecipeLab);
    QVERIFY(state.write(path));
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::RecipeLab));

    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
    QCOMPARE(reread.recipeLab.navigationRatio, 0.1);
    QVERIFY(reread.recipeLab.analysisUserPinnedClosed);
    // Only Recipe Lab was marked, but the new file holds both profiles; My Recipes is written with
    // its default editor ratio of 0.55.
    QCOMPARE(reread.myRecipes.editorRatio, 0.55);
}

// Takes one edit through two failures, first in validation and then in the file system, and then
// saves it. The mark is set once and has to survive both failures.
void TestRecipesWorkspaceLayoutState::failedWriteKeepsMarksAndFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(document("1", kGoodProfile, kGoodProfile));
    }
    const QByteArray before = readFile(path);
    RecipesWorkspaceLayoutState state;
    state.load(path);

    // A profile that fails validation blocks the whole save.
    state.profile(RecipesWorkspaceLayoutState::MyRecipes).editorRatio = 0.95;
    // The ratios now add up to 0.2 + 0.95 + 0.3 = 1.45, which validation refuses before the file
    // is touched.
    state.markChanged(RecipesWorkspaceLayoutState::MyRecipes);
    // The capture stays active to the end of the test, so the counts below add up: one failure
    // line after the first write, two after the second.
    LogCapture log;
    const OperationStatus refused = state.write(path);
    QVERIFY(!refused);
    QCOMPARE(refused.code, QStringLiteral("invalid_ratios"));
    QCOMPARE(log.linesContaining(QStringLiteral("QVN recipes workspace layout save failed: invalid ratios")).size(), 1);
    QCOMPARE(log.linesContaining(QStringLiteral("code=invalid_ratios")).size(), 1);
    QVERIFY(state.isChanged(RecipesWorkspaceLayoutState::MyRecipes));
    QCOMPARE(readFile(path), before);

    // An unwritable target fails the same way and keeps the mark for the next try.
    state.profile(RecipesWorkspaceLayoutState::MyRecipes).editorRatio = 0.5;
    // The parent folders do not exist and write does not create them. With the editor ratio back
    // at 0.5 the profile is valid again, so this failure comes from the path alone.
    const QString unwritable = dir.filePath(QStringLiteral("no/such/folder/layout.json"));
    const OperationStatus failed = state.write(unwritable);
    QVERIFY(!failed);
    QVERIFY2(failed.message.contains(QDir::toNativeSeparators(unwritable)), qPrintable(failed.message));
    QVERIFY(state.isChanged(RecipesWorkspaceLayoutState::MyRecipes));
    QCOMPARE(log.linesContaining(QStringLiteral("QVN recipes workspace layout save failed")).size(), 2);

    // There is no new markChanged before this call. The save happens because the mark from the
    // first attempt is still set.
    QVERIFY(state.write(path));
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::MyRecipes));
}

// Covers the write that is handed to the manager: the call returns before the outcome is known,
// and a failure found later has to put the mark back.
void TestRecipesWorkspaceLayoutState::writerThreadWriteReportsAndRestoresMarks()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    PersistenceManager persistence;
    persistence.setDataDirectory(dir.path());
    RecipesWorkspaceLayoutState state;
    // Loading comes before the folder is created, so the state sees a missing file and starts with
    // defaults and no marks.
    state.load(path);
    // A folder in the file's place: not even root can replace it.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("recipes_workspace_layout.json")));
    // These two values have to form a valid set with the untouched default analysis ratio, or the
    // second write below could not succeed.
    state.profile(RecipesWorkspaceLayoutState::RecipeLab).navigationRatio = 0.1;
    state.profile(RecipesWorkspaceLayoutState::RecipeLab).editorRatio = 0.6;
    state.markChanged(RecipesWorkspaceLayoutState::RecipeLab);

    LogCapture log;
    // Success here means only that the write was accepted. That the target cannot be replaced
    // becomes known after the wait.
    QVERIFY(state.write(path, &persistence));
    persistence.waitForPendingWrites();
    // The failure is the manager's to report, and the next trigger tries again.
    QCOMPARE(persistence.unsavedFiles().size(), 1);
    QCOMPARE(persistence.unsavedFiles().first().path, path);
    QVERIFY(state.isChanged(RecipesWorkspaceLayoutState::RecipeLab));
    // Only the profile that was part of the failed save is marked again; the other one must not
    // pick up a mark.
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::MyRecipes));

    // With the obstacle gone, the restored mark alone makes the next write save the edit. Its
    // success also clears the manager's unsaved entry.
    QVERIFY(QDir(path).removeRecursively());
    QVERIFY(state.write(path, &persistence));
    persistence.waitForPendingWrites();
    QVERIFY(persistence.unsavedFiles().isEmpty());
    QVERIFY(!state.isChanged(RecipesWorkspaceLayoutState::RecipeLab));
    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
    QCOMPARE(reread.recipeLab.navigationRatio, 0.1);
}

// The second half repeats the same edit at a path with no file, to show that it is the unread file
// that blocks the save and not the edit.
void TestRecipesWorkspaceLayoutState::layoutLeftUnreadIsNeverWrittenOver()
{
    // Over its read limit the file is left where it is, unread: the start's check
    // neither calls it damaged nor moves it aside, and a changed panel size is not
    // saved over it in this session.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    const QByteArray large(256 * 1024 + 1, ' ');
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The size is checked because a short write could leave the file within the limit, and the
        // test would then prove nothing.
        QCOMPARE(file.write(large), large.size());
    }
    PersistenceManager persistence;
    persistence.setDataDirectory(dir.path());
    QList<QStringList> notices;
    connect(&persistence, &PersistenceManager::recoveryReported, this,
            [&notices](const QString &title, const QString &message) { notices.append({title, message}); });
    // The notice arrives during this call, so it can be counted straight away without running an
    // event loop.
    persistence.checkRecipesWorkspaceLayout();
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().at(0), QStringLiteral("Data file not read"));
    const QString said = notices.first().at(1);
    QVERIFY2(said.contains(QDir::toNativeSeparators(path) + QStringLiteral(" is larger than 256.00 KiB and was not read")),
             qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("default sizes")), qPrintable(said));
    QVERIFY2(!said.contains(QStringLiteral("damaged"), Qt::CaseInsensitive), qPrintable(said));

    RecipesWorkspaceLayoutState state;
    state.load(path);
    state.profile(RecipesWorkspaceLayoutState::RecipeLab).navigationRatio = 0.1;
    state.profile(RecipesWorkspaceLayoutState::RecipeLab).editorRatio = 0.6;
    state.markChanged(RecipesWorkspaceLayoutState::RecipeLab);
    // The write reports success although it saves nothing; the byte comparison below is what shows
    // that the file was left alone.
    QVERIFY(state.write(path, &persistence));
    persistence.waitForPendingWrites();
    QCOMPARE(readFile(path), large);
    // The same change is saved where the file was read.
    RecipesWorkspaceLayoutState elsewhere;
    const QString readable = dir.filePath(QStringLiteral("other/recipes_workspace_layout.json"));
    // Neither folder nor file exists yet. A missing file counts as read, with defaults, so later
    // saves to this path are allowed. The folder is made before the write, which needs it.
    elsewhere.load(readable);
    elsewhere.profile(RecipesWorkspaceLayoutState::RecipeLab) = state.profile(RecipesWorkspaceLayoutState::RecipeLab);
    elsewhere.markChanged(RecipesWorkspaceLayoutState::RecipeLab);
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("other")));
    QVERIFY(elsewhere.write(readable, &persistence));
    persistence.waitForPendingWrites();
    QCOMPARE(loadRecipesWorkspaceLayout(readable).recipeLab.navigationRatio, 0.1);
    // Files that are set aside get the suffix ".corrupted"; an empty list shows that neither the
    // check nor the saves moved the large file.
    QCOMPARE(QDir(dir.path()).entryList({QStringLiteral("*.corrupted")}, QDir::Files), QStringList());
}

// Runs the tests with a QCoreApplication and no GUI. The moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestRecipesWorkspaceLayoutState)
#include "TestRecipesWorkspaceLayoutState.moc"
