/*
 * Checks how a two-profile layout file is loaded, validated and saved, using real files in
 * temporary directories. The helpers build JSON text with one chosen defect, the tests write it to
 * disk, load it and compare status, diagnostic and field values. A broken document yields defaults
 * for both profiles, while one broken profile falls back alone and leaves its neighbour intact.
 * The save tests start from an existing file and compare its bytes afterwards, because a refused
 * or failed save must leave the old content in place.
 */
#include "storage/RecipesWorkspaceLayoutFile.h"

#include "support/FileSizeLimit.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>

namespace {

// Baseline that the other cases vary: ratios sum to 1.0, and 0.5, 250 and 400 differ from the
// defaults checked below (0.55 and 0), so a test can tell a value that was read from one that was
// filled in.
const char *const kValidProfile = R"({"navigationRatio": 0.2, "editorRatio": 0.5, "analysisRatio": 0.3,
    "lastExpandedNavigationWidth": 250, "lastExpandedAnalysisWidth": 400,
    "navigationUserPinnedClosed": true, "analysisUserPinnedClosed": false})";

// Pastes the arguments in as raw JSON text without checking them, so a caller can pass a wrong
// type on purpose, such as 7 for a profile or "1.5" for the schema.
QByteArray documentWith(const QByteArray &myRecipes, const QByteArray &recipeLab, const QByteArray &schema = "1")
{
    return "{\"schemaVersion\": " + schema + ", \"profiles\": {\"MyRecipes\": " + myRecipes
           + ", \"RecipeLab\": " + recipeLab + "}}";
}

/** The valid profile with one key's value replaced by the JSON text `jsonValue`. */
QByteArray profileWith(const QString &key, const QByteArray &jsonValue)
{
    QJsonObject object = QJsonDocument::fromJson(kValidProfile).object();
    // QJsonDocument takes an object or array as its root, so the bare value is wrapped in brackets
    // and taken out again: 360.5 is parsed as [360.5]. Text that fails to parse gives an undefined
    // value, and inserting that removes the key instead of replacing it.
    object.insert(key, QJsonDocument::fromJson("[" + jsonValue + "]").array().at(0));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Returns void because QVERIFY and QCOMPARE leave the function with a plain return. A failure here
// therefore ends this helper, not the calling test. The file is closed when the helper returns, so
// the bytes are on disk before the loader opens it.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // An unreadable file reads as empty, which fails the comparison with the non-empty original
    // content in the save tests.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

} // namespace

// Qt Test runs the private slots as tests and pairs each slot ending in _data with the slot of the
// same base name, which then runs once per row. Renaming one of a pair without the other breaks
// that link.
class TestRecipesWorkspaceLayoutFile : public QObject
{
    Q_OBJECT

private slots:
    void missingFileGivesDefaultsAndWritesNothing();
    void documentProblems_data();
    void documentProblems();
    void ratioValidity_data();
    void ratioValidity();
    void profileFields_data();
    void profileFields();
    void validDocumentReadsBothProfiles();
    void onePartialProfileFallsBackAndIsRewritten();
    void saveRefusesInvalidLayout_data();
    void saveRefusesInvalidLayout();
    void failedWriteKeepsOldFile();
};

void TestRecipesWorkspaceLayoutFile::missingFileGivesDefaultsAndWritesNothing()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("recipes_workspace_layout.json"));
    // An empty path must behave like a path with no file behind it. In both cases the profiles
    // count as valid although they hold defaults, unlike a broken file, which clears both flags.
    for (const QString &candidate : {path, QString()}) {
        const RecipesWorkspaceLayoutLoadResult result = loadRecipesWorkspaceLayout(candidate);
        QCOMPARE(result.status, int(RecipesWorkspaceLayoutMissing));
        QCOMPARE(result.diagnostic, QStringLiteral("missing"));
        QVERIFY(result.myRecipesValid && result.recipeLabValid);
        QCOMPARE(result.myRecipes.editorRatio, 0.55);
        QCOMPARE(result.recipeLab.navigationRatio, 0.17);
    }
    // Loading must not create the file as a side effect.
    QVERIFY(!QFile::exists(path));
}

void TestRecipesWorkspaceLayoutFile::documentProblems_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("diagnostic");

    // Both profiles are valid here, so the version number alone causes the rejection. A whole
    // number other than 1 has its own status; 1.5 and "1" are reported as an invalid document
    // instead.
    QTest::addRow("schema 2") << documentWith(kValidProfile, kValidProfile, "2")
                              << int(RecipesWorkspaceLayoutUnsupportedSchema)
                              << QStringLiteral("unsupported schemaVersion 2");
    QTest::addRow("schema 1.5") << documentWith(kValidProfile, kValidProfile, "1.5")
                                << int(RecipesWorkspaceLayoutInvalid) << QStringLiteral("schemaVersion not int");
    QTest::addRow("schema as text") << documentWith(kValidProfile, kValidProfile, "\"1\"")
                                    << int(RecipesWorkspaceLayoutInvalid) << QStringLiteral("schemaVersion type");
    QTest::addRow("schema absent") << QByteArray(R"({"profiles": {}})") << int(RecipesWorkspaceLayoutInvalid)
                                   << QStringLiteral("missing schemaVersion");
    // 1e300 has no fractional part but lies far outside the range of int, so it must be caught
    // before any conversion.
    QTest::addRow("schema huge") << documentWith(kValidProfile, kValidProfile, "1e300")
                                 << int(RecipesWorkspaceLayoutInvalid) << QStringLiteral("schemaVersion not int");
    QTest::addRow("profiles absent") << QByteArray(R"({"schemaVersion": 1})") << int(RecipesWorkspaceLayoutInvalid)
                                     << QStringLiteral("profiles missing");
    QTest::addRow("profiles an array") << QByteArray(R"({"schemaVersion": 1, "profiles": []})")
                                       << int(RecipesWorkspaceLayoutInvalid) << QStringLiteral("profiles missing");
    // An object without fields and a bare number are both unusable profiles. With neither left,
    // the status is Invalid rather than PartialFallback.
    QTest::addRow("both profiles bad") << documentWith("{}", "7") << int(RecipesWorkspaceLayoutInvalid)
                                       << QStringLiteral("both profiles invalid");
    // An empty diagnostic in this row and the next two means that the wording is not pinned; the
    // test then asks for any non-empty reason.
    QTest::addRow("not JSON") << QByteArray("{\"schemaVersion\": 1,") << int(RecipesWorkspaceLayoutInvalid)
                              << QString();
    QTest::addRow("root array") << QByteArray("[1, 2]") << int(RecipesWorkspaceLayoutInvalid) << QString();
    QTest::addRow("empty file") << QByteArray() << int(RecipesWorkspaceLayoutInvalid) << QString();
}

void TestRecipesWorkspaceLayoutFile::documentProblems()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, status);
    QFETCH(QString, diagnostic);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    writeFile(path, bytes);
    const RecipesWorkspaceLayoutLoadResult result = loadRecipesWorkspaceLayout(path);
    QCOMPARE(result.status, status);
    if (diagnostic.isEmpty())
        QVERIFY2(!result.diagnostic.isEmpty(), "a broken file needs a reason");
    else
        QCOMPARE(result.diagnostic, diagnostic);
    QVERIFY(!result.myRecipesValid);
    QVERIFY(!result.recipeLabValid);
    // The result carries version 1 even for the row whose file says 2, and the profiles hold
    // defaults, so a caller gets a usable layout whatever was in the file.
    QCOMPARE(result.schemaVersion, 1);
    QCOMPARE(result.myRecipes.analysisRatio, 0.28);
    QCOMPARE(result.recipeLab.lastExpandedAnalysisWidth, 0);
}

void TestRecipesWorkspaceLayoutFile::ratioValidity_data()
{
    QTest::addColumn<double>("navigation");
    QTest::addColumn<double>("editor");
    QTest::addColumn<double>("analysis");
    QTest::addColumn<bool>("valid");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    QTest::addRow("0.2 0.5 0.3") << 0.2 << 0.5 << 0.3 << true;
    // Shares of exactly 0.05 and 0.9 are accepted.
    QTest::addRow("0.05 0.9 0.05") << 0.05 << 0.9 << 0.05 << true;
    QTest::addRow("defaults") << 0.17 << 0.55 << 0.28 << true;
    // The sum may miss 1.0 by some margin: 0.25 + 0.5 + 0.3 = 1.05 passes, while 0.9 and 1.1 below
    // fail although each single share is acceptable.
    QTest::addRow("sum 1.05") << 0.25 << 0.5 << 0.3 << true;
    // The sum is exactly right here (0.95 + 0.03 + 0.02 = 1.0), so the rejection has to come from
    // the check on single shares. The zero and negative rows also sum to 1.0 for that reason.
    QTest::addRow("one above 0.9") << 0.95 << 0.03 << 0.02 << false;
    QTest::addRow("sum 0.9") << 0.3 << 0.3 << 0.3 << false;
    QTest::addRow("sum 1.1") << 0.3 << 0.5 << 0.3 << false;
    QTest::addRow("zero share") << 0.0 << 0.7 << 0.3 << false;
    QTest::addRow("negative share") << -0.1 << 0.8 << 0.3 << false;
    // Comparisons with NaN are false, so a test of the form "reject if below or above" would let
    // it through.
    QTest::addRow("not a number") << nan << 0.7 << 0.3 << false;
    QTest::addRow("infinite") << inf << 0.7 << 0.3 << false;
}

void TestRecipesWorkspaceLayoutFile::ratioValidity()
{
    QFETCH(double, navigation);
    QFETCH(double, editor);
    QFETCH(double, analysis);
    QFETCH(bool, valid);
    QCOMPARE(layoutRatiosValid(navigation, editor, analysis), valid);

    RecipesWorkspaceProfile profile;
    profile.navigationRatio = navigation;
    profile.editorRatio = editor;
    profile.analysisRatio = analysis;
    // The other fields keep their defaults, so the ratios alone decide the outcome, and the
    // profile check must agree with the plain ratio check on each row.
    const OperationStatus checked = validateRecipesWorkspaceProfile(profile);
    QCOMPARE(checked.ok, valid);
    QCOMPARE(checked.message, valid ? QString() : QStringLiteral("invalid ratios"));
}

void TestRecipesWorkspaceLayoutFile::profileFields_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QString>("error");

    const QString widths = QStringLiteral("profile expanded widths invalid");
    const QString pins = QStringLiteral("profile pin fields must be booleans");
    // An empty error column marks a value that must be accepted. Widths are whole numbers from 0
    // to 100000, with both ends included.
    QTest::addRow("width 360.5") << "lastExpandedAnalysisWidth" << QByteArray("360.5") << widths;
    QTest::addRow("width -1") << "lastExpandedAnalysisWidth" << QByteArray("-1") << widths;
    QTest::addRow("width 100001") << "lastExpandedAnalysisWidth" << QByteArray("100001") << widths;
    QTest::addRow("width as text") << "lastExpandedNavigationWidth" << QByteArray("\"250\"") << widths;
    QTest::addRow("width 0") << "lastExpandedAnalysisWidth" << QByteArray("0") << QString();
    QTest::addRow("width 100000") << "lastExpandedAnalysisWidth" << QByteArray("100000") << QString();
    // Pins are not coerced: neither 1 nor "true" stands in for a JSON boolean.
    QTest::addRow("pin as number") << "navigationUserPinnedClosed" << QByteArray("1") << pins;
    QTest::addRow("pin as text") << "analysisUserPinnedClosed" << QByteArray("\"true\"") << pins;
    QTest::addRow("ratio as text") << "editorRatio" << QByteArray("\"0.5\"")
                                   << QStringLiteral("profile ratios must be finite numbers");
    // The single share 0.6 is fine, but with the untouched 0.2 and 0.3 the sum becomes 1.1.
    QTest::addRow("ratio sum off") << "editorRatio" << QByteArray("0.6")
                                   << QStringLiteral("profile ratios invalid or sum out of range");
}

void TestRecipesWorkspaceLayoutFile::profileFields()
{
    QFETCH(QString, key);
    QFETCH(QByteArray, value);
    QFETCH(QString, error);

    const QJsonObject object = QJsonDocument::fromJson(profileWith(key, value)).object();
    QVERIFY2(!object.isEmpty(), profileWith(key, value).constData());
    RecipesWorkspaceProfile profile;
    // A marker that matches neither the baseline's 0.5 nor the default 0.55, so the failure branch
    // can prove that the parser overwrote it.
    profile.editorRatio = 0.1;
    const OperationStatus parsed = parseRecipesWorkspaceProfile(object, &profile);
    const bool ok = parsed.ok;
    QCOMPARE(ok, error.isEmpty());
    if (ok) {
        // The accepted rows all change this width, which is why it can be compared with the row's
        // value; a row accepting another key would need its own check. The two checks after it
        // confirm that untouched keys still come through.
        QCOMPARE(profile.lastExpandedAnalysisWidth, int(value.toDouble()));
        QCOMPARE(profile.lastExpandedNavigationWidth, 250);
        QVERIFY(profile.navigationUserPinnedClosed);
    } else {
        QCOMPARE(parsed.message, error);
        QCOMPARE(profile.editorRatio, 0.55); // the defaults, not the caller's old value
    }

    // Runs the same profile through the whole loader beside a valid one, so a bad field must cost
    // RecipeLab its values and lower the status no further than PartialFallback.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    writeFile(path, documentWith(kValidProfile, profileWith(key, value)));
    const RecipesWorkspaceLayoutLoadResult result = loadRecipesWorkspaceLayout(path);
    QCOMPARE(result.recipeLabValid, ok);
    QCOMPARE(result.status, int(ok ? RecipesWorkspaceLayoutOk : RecipesWorkspaceLayoutPartialFallback));
}

void TestRecipesWorkspaceLayoutFile::validDocumentReadsBothProfiles()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    // Unknown keys are ignored.
    writeFile(path, documentWith(kValidProfile, R"({"navigationRatio": 0.05, "editorRatio": 0.9,
        "analysisRatio": 0.05, "lastExpandedNavigationWidth": 0, "lastExpandedAnalysisWidth": 100000,
        "navigationUserPinnedClosed": false, "analysisUserPinnedClosed": true, "colour": "red"})"));
    const RecipesWorkspaceLayoutLoadResult result = loadRecipesWorkspaceLayout(path);
    // The two profiles differ in their ratios, widths and pins, so swapped or shared values would
    // show up in the checks below.
    QCOMPARE(result.status, int(RecipesWorkspaceLayoutOk));
    QCOMPARE(result.diagnostic, QStringLiteral("ok"));
    QCOMPARE(result.myRecipes.navigationRatio, 0.2);
    QCOMPARE(result.myRecipes.lastExpandedAnalysisWidth, 400);
    QVERIFY(result.myRecipes.navigationUserPinnedClosed);
    QCOMPARE(result.recipeLab.editorRatio, 0.9);
    QCOMPARE(result.recipeLab.lastExpandedAnalysisWidth, 100000);
    QVERIFY(result.recipeLab.analysisUserPinnedClosed);
}

void TestRecipesWorkspaceLayoutFile::onePartialProfileFallsBackAndIsRewritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    // The ratios now sum to 0.2 + 0.5 + 0.9 = 1.6, which makes the RecipeLab profile invalid.
    writeFile(path, documentWith(kValidProfile, profileWith(QStringLiteral("analysisRatio"), "0.9")));

    const RecipesWorkspaceLayoutLoadResult loaded = loadRecipesWorkspaceLayout(path);
    QCOMPARE(loaded.status, int(RecipesWorkspaceLayoutPartialFallback));
    QCOMPARE(loaded.diagnostic, QStringLiteral("per-profile fallback"));
    QVERIFY(loaded.myRecipesValid);
    QVERIFY(!loaded.recipeLabValid);
    QCOMPARE(loaded.myRecipes.lastExpandedNavigationWidth, 250);
    // The whole profile is replaced by defaults, not just the offending field.
    QCOMPARE(loaded.recipeLab.analysisRatio, 0.28);

    // The load result and the layout to save are separate types, so the fields are copied over by
    // hand. Saving writes the defaults in place of the bad profile.
    RecipesWorkspaceLayout layout;
    layout.schemaVersion = loaded.schemaVersion;
    layout.myRecipes = loaded.myRecipes;
    layout.recipeLab = loaded.recipeLab;
    const OperationStatus saved = saveRecipesWorkspaceLayout(path, layout);
    QVERIFY2(saved, qPrintable(saved.message));

    const QJsonObject profiles = QJsonDocument::fromJson(readFile(path)).object().value("profiles").toObject();
    // QJsonObject returns its keys sorted, so this comparison does not depend on the order in
    // which they were written.
    QCOMPARE(profiles.keys(), (QStringList{"MyRecipes", "RecipeLab"}));
    // Seven fields per profile: three ratios, two widths and two pins. Adding a stored field means
    // updating this number.
    for (const QString &name : profiles.keys())
        QCOMPARE(profiles.value(name).toObject().size(), 7);
    QVERIFY(profiles.value("MyRecipes").toObject().value("lastExpandedNavigationWidth").isDouble());

    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    // The repaired file loads as Ok, so the fallback is reported once and not again after a save.
    QCOMPARE(reread.status, int(RecipesWorkspaceLayoutOk));
    QCOMPARE(reread.myRecipes.navigationRatio, 0.2);
    QVERIFY(reread.myRecipes.navigationUserPinnedClosed);
    QCOMPARE(reread.recipeLab.editorRatio, 0.55);
}

void TestRecipesWorkspaceLayoutFile::saveRefusesInvalidLayout_data()
{
    QTest::addColumn<int>("schema");
    QTest::addColumn<double>("labEditorRatio");
    QTest::addColumn<int>("myAnalysisWidth");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("code");
    // Each row spoils one value and keeps the others acceptable, so the expected code can have one
    // cause. 0.95 is above the largest accepted share, and 100001 is one past the largest width.
    QTest::addRow("schema 2") << 2 << 0.55 << 0 << QStringLiteral("unsupported schema") << "unsupported_schema";
    QTest::addRow("lab ratios") << 1 << 0.95 << 0 << QStringLiteral("invalid ratios") << "invalid_ratios";
    QTest::addRow("width too large") << 1 << 0.55 << 100001 << QStringLiteral("invalid expanded widths")
                                     << "invalid_widths";
    QTest::addRow("negative width") << 1 << 0.55 << -5 << QStringLiteral("invalid expanded widths")
                                    << "invalid_widths";
}

void TestRecipesWorkspaceLayoutFile::saveRefusesInvalidLayout()
{
    QFETCH(int, schema);
    QFETCH(double, labEditorRatio);
    QFETCH(int, myAnalysisWidth);
    QFETCH(QString, error);
    QFETCH(QString, code);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    const QByteArray old = documentWith(kValidProfile, kValidProfile);
    writeFile(path, old);

    RecipesWorkspaceLayout layout;
    layout.schemaVersion = schema;
    layout.recipeLab.editorRatio = labEditorRatio;
    layout.myRecipes.lastExpandedAnalysisWidth = myAnalysisWidth;
    // The status names the cause and the file it refused to write.
    const OperationStatus saved = saveRecipesWorkspaceLayout(path, layout);
    QCOMPARE(saved.code, code);
    // The path is compared in native form, since the message shows backslashes on Windows where Qt
    // uses forward slashes.
    QVERIFY2(saved.message.startsWith(error) && saved.message.contains(QDir::toNativeSeparators(path)),
             qPrintable(saved.message));
    // Comparing bytes shows that the refusal left the file untouched, not merely that it still
    // loads.
    QCOMPARE(readFile(path), old);
}

void TestRecipesWorkspaceLayoutFile::failedWriteKeepsOldFile()
{
#ifdef Q_OS_UNIX
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("layout.json"));
    const QByteArray old = documentWith(kValidProfile, kValidProfile);
    writeFile(path, old);

    RecipesWorkspaceLayout layout;
    // 512 differs from the 400 already on disk, so the final reload shows which version survived.
    layout.myRecipes.lastExpandedAnalysisWidth = 512;
    OperationStatus saved;
    {
        // The layout needs far more than 16 bytes, so the write cannot complete. The old file has
        // to be written before this point, and the inner block ends the limiter's lifetime before
        // the checks run.
        TestSupport::FileSizeLimit limit(16);
        if (!limit.active())
            QSKIP("cannot limit the file size here");
        saved = saveRecipesWorkspaceLayout(path, layout);
    }
    QVERIFY(!saved);
    // A failed write says why, then names the file.
    const QString file = QDir::toNativeSeparators(path);
    // A position above 0 means that the path is present and has text before it; indexOf gives -1
    // if it is absent and 0 if it comes first.
    QVERIFY2(saved.message.indexOf(file) > 0, qPrintable(saved.message));
    QCOMPARE(readFile(path), old);
    const RecipesWorkspaceLayoutLoadResult reread = loadRecipesWorkspaceLayout(path);
    QCOMPARE(reread.myRecipes.lastExpandedAnalysisWidth, 400);
#else
    QSKIP("needs a file size limit");
#endif
}

// Starts a QCoreApplication without a GUI, so the tests run without a display. The moc include
// below is needed because the Q_OBJECT class is defined in a source file rather than a header.
QTEST_GUILESS_MAIN(TestRecipesWorkspaceLayoutFile)
#include "TestRecipesWorkspaceLayoutFile.moc"
