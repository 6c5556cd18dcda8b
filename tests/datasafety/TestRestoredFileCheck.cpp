/*
 * Feeds short JSON texts to checkRestoredFileKind through a device that hands out a few bytes at a
 * time, then compares both the verdict and the whole message. kinds_data fills a table of path,
 * text and refusal; kinds takes one row at a time and reads its text three times, with a new
 * TrickleDevice of another piece size for each pass. The path picks the kind a text is held to, so
 * "[]" passes as the recipe file and is refused as the settings file.
 */
#include "support/RestoredFileCheck.h"

#include <QIODevice>
#include <QtTest>

namespace {

// Hands out its text a few bytes a read, as a slow archive entry might: every token,
// key and record of a text then lies across reads somewhere.
class TrickleDevice : public QIODevice
{
public:
    TrickleDevice(const QByteArray &text, qint64 bytesPerRead) : m_text(text), m_bytesPerRead(bytesPerRead)
    {
        // Unbuffered lets a read reach readData directly. With the buffer of QIODevice in between,
        // the small pieces could be gathered there and their edges lost before the checker meets
        // them.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    // A sequential device cannot seek and does not tell its size ahead, so the checker has to work
    // in one forward pass.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        const qint64 n = std::min({maxSize, m_bytesPerRead, qint64(m_text.size()) - m_at});
        // Nothing is left once m_at reaches the end of the text, and -1 tells QIODevice so. An
        // empty text gives -1 on the first read.
        if (n <= 0)
            return -1;
        std::memcpy(data, m_text.constData() + m_at, size_t(n));
        m_at += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_text;
    qint64 m_bytesPerRead;
    qint64 m_at = 0;
};

// Builds an object whose one member holds levels - 1 lists inside each other, so the object itself
// counts as the first level: nested(3) is {"a":[[]]}. It needs at least 2, since nested(1) leaves
// the member without a value.
QByteArray nested(int levels)
{
    return QByteArray("{\"a\":") + QByteArray(levels - 1, '[') + QByteArray(levels - 1, ']') + '}';
}

} // namespace

/*
 * What a restore takes as a data file of its kind, read a piece at a time: the texts
 * the program's readers refuse are refused whatever way the pieces fall, and the
 * texts they read (also the odd ones the JSON parser takes) pass.
 */
class TestRestoredFileCheck : public QObject
{
    Q_OBJECT
private slots:
    void kinds_data();
    void kinds();
};

void TestRestoredFileCheck::kinds_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QByteArray>("text");
    // Empty when the text passes, else what the refusal says in its parentheses.
    QTest::addColumn<QString>("refusal");

    const QString settings = QStringLiteral("settings.json");
    QTest::addRow("settings") << settings << QByteArray("{\"theme\": \"dark\", \"scale\": [1, 2.5e3, -0]}") << "";
    // A file of no bytes passes, while one that holds only white space is refused further down.
    QTest::addRow("an empty file") << settings << QByteArray() << "";
    QTest::addRow("byte-order mark and white space") << settings << QByteArray("\xEF\xBB\xBF \n{}\r\n\t") << "";
    // The raw string keeps the backslash, so the parser itself meets the unknown escape \x.
    QTest::addRow("what the parser takes besides JSON") << settings << QByteArray(R"({"a": .5, "b": 1., "c": "\x"})")
                                                        << "";
    QTest::addRow("a key written twice") << settings << QByteArray(R"({"a": 1, "a": {}})") << "";
    QTest::addRow("as deep as settings nest") << settings << nested(16) << "";
    QTest::addRow("one level deeper") << settings << nested(17) << "The file nests its data deeper than 16 levels.";
    QTest::addRow("a list") << settings << QByteArray("[]") << "not a JSON object";
    // QJsonDocument takes only an object or a list at the root, so a bare number is an illegal
    // value. The short refusals in lower case are mostly the wording of QJsonParseError.
    QTest::addRow("a number") << settings << QByteArray("12") << "illegal value";
    QTest::addRow("only white space") << settings << QByteArray("  \n") << "illegal value";
    QTest::addRow("a mark not at the start") << settings << QByteArray(" \xEF\xBB\xBF{}") << "illegal value";
    QTest::addRow("a comma before the end") << settings << QByteArray(R"({"a": 1,})") << "object is missing after a comma";
    QTest::addRow("two commas in a list") << settings << QByteArray(R"({"a": [1,,2]})") << "illegal value";
    QTest::addRow("a member without a value") << settings << QByteArray(R"({"a": })") << "object is missing after a comma";
    QTest::addRow("a key without a colon") << settings << QByteArray(R"({"a" 1})") << "missing name separator";
    QTest::addRow("cut off") << settings << QByteArray(R"({"a": [1, "x")") << "unterminated array";
    QTest::addRow("a list closed as an object") << settings << QByteArray(R"({"a": [1}})") << "unterminated array";
    QTest::addRow("two values without a comma") << settings << QByteArray(R"({"a": [1 2]})") << "missing value separator";
    QTest::addRow("a second document") << settings << QByteArray("{}{}") << "garbage at the end of the document";
    // The length is given because the constructor would otherwise stop at the zero byte and leave
    // a plain {} that passes.
    QTest::addRow("a zero byte after it") << settings << QByteArray("{}\0", 3) << "garbage at the end of the document";
    QTest::addRow("a broken letter deep inside") << settings << QByteArray("{\"a\": [{\"b\": \"\xC0\x80\"}]}")
                                                 << "invalid UTF8 string";
    // Bytes are counted from 1: the tab has index 11 in the text and is reported as byte 12.
    QTest::addRow("a tab inside a key")
        << settings << QByteArray("{\"a\": 1, \"b\tc\": 2}")
        << "The file holds a control character inside a text at byte 12, which JSON does not allow.";
    // The count runs over the whole file and does not start again with each record: the line break
    // has index 27, so it is byte 28.
    QTest::addRow("a line break inside a record's text")
        << QStringLiteral("production_log.json") << QByteArray("[{\"id\": \"r1\"}, {\"notes\": \"a\nb\"}]")
        << "The file holds a control character inside a text at byte 28, which JSON does not allow.";

    const QString lots = QStringLiteral("inventory_lots.json");
    QTest::addRow("lots") << lots << QByteArray(R"({"schemaVersion": 2, "lots": [{"lotId": "L1"}], "inventoryTransactions": []})")
                          << "";
    QTest::addRow("only a ledger") << lots << QByteArray(R"({"inventoryTransactions": []})") << "";
    // The last of two equal keys decides. A number followed by a list passes here, and the same
    // pair the other way round is refused in the next row.
    QTest::addRow("lots written again as a list") << lots << QByteArray(R"({"lots": 5, "lots": []})") << "";
    QTest::addRow("lots written again as a number") << lots << QByteArray(R"({"lots": [], "lots": 5})") << "no lot store";
    QTest::addRow("lots that are no list") << lots << QByteArray(R"({"lots": {"L1": {}}})") << "no lot store";
    QTest::addRow("the supplier prices") << lots << QByteArray(R"({"prices": [{"id": "p"}]})") << "no lot store";
    // The object and its lots list are two levels and the 63 lists inside make 65, one past the
    // limit. Lots may nest to 64 where settings stop at 16.
    QTest::addRow("lots nested past their limit")
        << lots << (QByteArray(R"({"lots": [)") + QByteArray(63, '[') + QByteArray(63, ']') + "]}")
        << "The file nests its data deeper than 64 levels.";

    const QString recipes = QStringLiteral("recipes_autosave.json");
    QTest::addRow("recipes") << recipes << QByteArray(R"([{"familyName": "Spring"}, {"versions": []}])") << "";
    QTest::addRow("no recipes") << recipes << QByteArray("[]") << "";
    // Entries are counted from 1 in the message. The first row of this kind shows that either
    // familyName or versions is enough to make an entry a recipe.
    QTest::addRow("a production record among the recipes")
        << recipes << QByteArray(R"([{"familyName": "Spring"}, {"runId": "r1"}])")
        << "The recipe file is damaged: entry 2 of its list is not a recipe.";
    QTest::addRow("recipes in an object") << recipes << QByteArray(R"({"families": []})")
                                          << "The recipe file is damaged: it does not hold a list of recipes.";
    QTest::addRow("recipes that are junk") << recipes << QByteArray("22 bytes of junk here.")
                                           << "The recipe file is damaged: illegal value";

    const QString log = QStringLiteral("production_log.json");
    QTest::addRow("a production log") << log << QByteArray(R"([{"id": "run-1", "batchKg": 4.0}, {"id": "run-2"}])") << "";
    QTest::addRow("a log that is an object") << log << QByteArray(R"({"runs": []})") << "not a JSON array";
    // The largest double is about 1.8e308, so 1e999 has no finite value.
    QTest::addRow("a log with a number past a double") << log << QByteArray(R"([{"batchKg": 1e999}])")
                                                       << "illegal number";
}

void TestRestoredFileCheck::kinds()
{
    QFETCH(QString, path);
    QFETCH(QByteArray, text);
    QFETCH(QString, refusal);
    // The two-argument arg() fills both places in one pass, so a percent sign in the path could
    // not be taken for a place. For the row "a number" this gives "Archive entry does not read as
    // its kind: settings.json (illegal value)".
    const QString expected =
        refusal.isEmpty() ? QString() : QStringLiteral("Archive entry does not read as its kind: %1 (%2)").arg(path, refusal);
    // One byte a read splits every token, three bytes move the cuts to other places, and 1 MiB is
    // more than any row holds, so the device never cuts there. The device only runs forward, hence
    // a new one for each pass.
    for (const qint64 bytesPerRead : {qint64(1), qint64(3), qint64(1 << 20)}) {
        TrickleDevice device(text, bytesPerRead);
        const OperationStatus checked = checkRestoredFileKind(path, device);
        // Checked before the message is compared, so that a wrong verdict is reported with the
        // piece size that caused it.
        QVERIFY2(checked.ok == refusal.isEmpty(),
                 qPrintable(QStringLiteral("%1 bytes a read: %2").arg(bytesPerRead).arg(checked.message)));
        QCOMPARE(checked.message, expected);
    }
}

// No window is needed, so the test runs on a QCoreApplication. The .moc include below has to stay,
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestRestoredFileCheck)
#include "TestRestoredFileCheck.moc"
