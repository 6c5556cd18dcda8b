#include "platform/LogEscaping.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QtTest>

namespace {

Q_LOGGING_CATEGORY(lcEscapingTest, "qvn.test.escaping", QtInfoMsg)

QStringList g_handed;
QtMessageHandler g_outer = nullptr;

void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    g_handed << message;
}

} // namespace

class TestLogEscaping : public QObject
{
    Q_OBJECT
private slots:
    void escapesWhatATerminalActsOn_data();
    void escapesWhatATerminalActsOn();
    void everyMessageIsEscapedBeforeItIsWritten();
    void everyLineEndsWithinSixteenKiB_data();
    void everyLineEndsWithinSixteenKiB();
};

void TestLogEscaping::escapesWhatATerminalActsOn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("logged");
    QTest::addRow("a plain name") << "Fishmeal 60 % (boilie)" << "Fishmeal 60 % (boilie)";
    QTest::addRow("letters of other scripts") << "Kürbis, 鱼粉, Łosoś 🐟" << "Kürbis, 鱼粉, Łosoś 🐟";
    QTest::addRow("a bell") << "mix\a\a" << "mix\\x07\\x07";
    QTest::addRow("a colour sequence") << "\x1b[31mred\x1b[0m" << "\\x1b[31mred\\x1b[0m";
    QTest::addRow("a forged log line") << "a\n[INVENTORY] event=deleted\r" << "a\\n[INVENTORY] event=deleted\\r";
    QTest::addRow("a tab and a NUL") << QStringLiteral("a\tb") + QChar(0) << "a\\tb\\x00";
    QTest::addRow("DEL and a C1 control sequence") << QString::fromUtf16(u"x\u007f\u009b2J") << "x\\x7f\\x9b2J";
    QTest::addRow("a right-to-left override") << QString::fromUtf16(u"recipe\u202Egpj.exe") << "recipe\\u202egpj.exe";
    QTest::addRow("isolates and marks") << QString::fromUtf16(u"\u2066a\u2069\u200f\u061c")
                                        << "\\u2066a\\u2069\\u200f\\u061c";
    QTest::addRow("a line separator") << QString::fromUtf16(u"a\u2028b") << "a\\u2028b";
}

void TestLogEscaping::escapesWhatATerminalActsOn()
{
    QFETCH(QString, text);
    QFETCH(QString, logged);
    QCOMPARE(LogEscaping::escaped(text), logged);
}

void TestLogEscaping::everyMessageIsEscapedBeforeItIsWritten()
{
    // The handler the escaping one hands on to stands for the one that writes to stderr.
    g_outer = qInstallMessageHandler(recordMessage);
    QVERIFY(LogEscaping::install() == &recordMessage);
    // Installed twice, it still hands each message on once.
    LogEscaping::install();
    g_handed.clear();
    const QString name = QString::fromUtf16(u"\x1b[2J\aEvil\u202Eeman");
    qCInfo(lcEscapingTest).noquote() << "[RECIPE] saved name=" + name;
    qInstallMessageHandler(g_outer);
    QCOMPARE(g_handed, QStringList{QStringLiteral("[RECIPE] saved name=\\x1b[2J\\x07Evil\\u202eeman")});
}

void TestLogEscaping::everyLineEndsWithinSixteenKiB_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("cut");
    // 16 KiB = 16,384 bytes for the whole line: the category, the message and its newline.
    QTest::addRow("a short name") << QString(100, QLatin1Char('a')) << false;
    QTest::addRow("a name of 16,000 letters") << QString(16000, QLatin1Char('a')) << false;
    QTest::addRow("a name of 16,384 letters") << QString(16384, QLatin1Char('a')) << true;
    QTest::addRow("a name of 200,000 letters") << QString(200000, QLatin1Char('a')) << true;
    // Two UTF-8 bytes each: 9,000 characters make 18,000 bytes.
    QTest::addRow("9,000 umlauts") << QString(9000, QChar(0x00fc)) << true;
    // Escaped, each bell takes four characters: the limit holds for the line as written.
    QTest::addRow("5,000 bells") << QString(5000, QLatin1Char('\a')) << true;
}

void TestLogEscaping::everyLineEndsWithinSixteenKiB()
{
    QFETCH(QString, name);
    QFETCH(bool, cut);
    g_outer = qInstallMessageHandler(recordMessage);
    LogEscaping::install();
    g_handed.clear();
    qCWarning(lcEscapingTest).noquote() << "[RECIPE] saved name=" + name;
    qInstallMessageHandler(g_outer);
    QCOMPARE(g_handed.size(), 1);
    const QString handed = g_handed.first();
    // What the stderr handler writes: the message pattern's line and a newline.
    QMessageLogContext context(nullptr, 0, nullptr, "qvn.test.escaping");
    const qsizetype written = qFormatLogMessage(QtWarningMsg, context, handed).toUtf8().size() + 1;
    QVERIFY2(written <= 16384, qPrintable(QString::number(written)));
    const QString escaped = QStringLiteral("[RECIPE] saved name=") + LogEscaping::escaped(name);
    if (!cut) {
        QCOMPARE(handed, escaped);
        return;
    }
    // Cut as an audit line is: the note says how long the line was and how it began.
    const QJsonObject note = QJsonDocument::fromJson(handed.toUtf8()).object();
    QCOMPARE(note.value(QStringLiteral("event")).toString(), QStringLiteral("line_cut"));
    QCOMPARE(note.value(QStringLiteral("bytes")).toDouble(), double(escaped.toUtf8().size()));
    QCOMPARE(note.value(QStringLiteral("start")).toString(), escaped.left(200));
}

QTEST_GUILESS_MAIN(TestLogEscaping)
#include "TestLogEscaping.moc"
