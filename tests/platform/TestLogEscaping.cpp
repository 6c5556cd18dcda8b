#include "platform/LogEscaping.h"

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

QTEST_GUILESS_MAIN(TestLogEscaping)
#include "TestLogEscaping.moc"
