/*
 * Checks that the splash logo can be found among the Qt resources linked into the test.
 */
#include <QFile>
#include <QtTest>

class TestBuildSanity : public QObject
{
    Q_OBJECT
private slots:
    void resourcesAreLinked()
    {
        QVERIFY(QFile::exists(QStringLiteral(":/images/splash_logo.svg")));
    }
};

QTEST_GUILESS_MAIN(TestBuildSanity)
#include "TestBuildSanity.moc"
