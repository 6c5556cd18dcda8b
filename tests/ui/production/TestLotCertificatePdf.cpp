/*
 * Checks writeLotCertificatePdf() from two sides. With a real path, the bytes of the written file
 * must show a PDF header, an A4 page box and exactly one page object; with an empty or blank path,
 * the call must return false and leave no file behind.
 */
#include "ui/production/LotCertificatePdf.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestLotCertificatePdf : public QObject
{
    Q_OBJECT

private slots:
    void writesOneA4Page();
    void blankPathWritesNothing_data();
    void blankPathWritesNothing();
};

void TestLotCertificatePdf::writesOneA4Page()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("Lot_L1_Certificate.pdf"));
    LotCertificateContent content;
    content.lot = QStringLiteral("L1");
    content.recipe = QStringLiteral("Krill");
    QVERIFY(writeLotCertificatePdf(path, content));

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Latin-1 turns each byte into one character, so compressed binary parts cannot upset the text
    // searches below.
    const QString text = QString::fromLatin1(file.readAll());
    QVERIFY(text.startsWith(QStringLiteral("%PDF-")));
    // A4 in points: 595.3 x 841.9.
    const QRegularExpressionMatch box =
        QRegularExpression(QStringLiteral("/MediaBox \\[\\s*0 0 ([0-9.]+) ([0-9.]+)\\s*\\]")).match(text);
    QVERIFY(box.hasMatch());
    QVERIFY(qAbs(box.captured(1).toDouble() - 595.28) < 1.0);
    QVERIFY(qAbs(box.captured(2).toDouble() - 841.89) < 1.0);
    // The pattern must not count the page tree node, "/Type /Pages", or a one-page file would give
    // 2.
    QCOMPARE(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b(?!s)"))), 1);
}

void TestLotCertificatePdf::blankPathWritesNothing_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("empty") << QString();
    QTest::newRow("blanks") << QStringLiteral("  ");
}

void TestLotCertificatePdf::blankPathWritesNothing()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A relative or blank name resolves against the current directory, so a stray file would land
    // in the directory listed below.
    QVERIFY(QDir::setCurrent(dir.path()));
    QVERIFY(!writeLotCertificatePdf(path, LotCertificateContent{}));
    QVERIFY(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
}

QTEST_MAIN(TestLotCertificatePdf)
#include "TestLotCertificatePdf.moc"
