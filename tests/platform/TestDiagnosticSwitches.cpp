#include "platform/DiagnosticSwitches.h"
#include "support/ScopedSwitch.h"

#include <QLoggingCategory>
#include <QSet>
#include <QtTest>

#include <memory>

// A category of our own so the test does not depend on which area declares which.
Q_LOGGING_CATEGORY(lcSwitchProbe, "qvn.analysis.shelf", QtInfoMsg)

class TestDiagnosticSwitches : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        setExtraLogFilterRules(QString());
    }

    void tableIsConsistent()
    {
        QSet<QByteArray> seenRules;
        for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
            const QByteArray variable(rule.variable);
            const QByteArray category(rule.category);
            QVERIFY2(variable.startsWith("QVN_"), rule.variable);
            QVERIFY2(category.startsWith("qvn.") && category.count('.') >= 2, rule.category);
            const QByteArray key = variable + ' ' + category;
            QVERIFY2(!seenRules.contains(key), key.constData());
            seenRules.insert(key);
        }
    }

    void readings_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("set");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");

        // QVN_DEBUG_SHELF_LIFE: non-empty value; QVN_DEBUG_THEME: set at all;
        // QVN_PRODUCTION_INTELLIGENCE_DIAG: a whole number other than 0.
        QTest::addRow("non-empty: unset") << QByteArray("QVN_DEBUG_SHELF_LIFE") << false << QByteArray() << false;
        QTest::addRow("non-empty: empty") << QByteArray("QVN_DEBUG_SHELF_LIFE") << true << QByteArray() << false;
        QTest::addRow("non-empty: 1") << QByteArray("QVN_DEBUG_SHELF_LIFE") << true << QByteArray("1") << true;
        QTest::addRow("set: unset") << QByteArray("QVN_DEBUG_THEME") << false << QByteArray() << false;
        QTest::addRow("set: empty") << QByteArray("QVN_DEBUG_THEME") << true << QByteArray() << true;
        QTest::addRow("non-zero: 0") << QByteArray("QVN_PRODUCTION_INTELLIGENCE_DIAG") << true << QByteArray("0")
                                     << false;
        QTest::addRow("non-zero: text") << QByteArray("QVN_PRODUCTION_INTELLIGENCE_DIAG") << true
                                        << QByteArray("yes") << false;
        QTest::addRow("non-zero: 2") << QByteArray("QVN_PRODUCTION_INTELLIGENCE_DIAG") << true << QByteArray("2")
                                     << true;
    }

    void readings()
    {
        QFETCH(QByteArray, variable);
        QFETCH(bool, set);
        QFETCH(QByteArray, value);
        QFETCH(bool, on);

        const auto scoped = set ? std::make_unique<ScopedSwitch>(variable.constData(), value)
                                : std::make_unique<ScopedSwitch>(variable.constData());
        int rules = 0;
        for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
            if (variable != rule.variable)
                continue;
            ++rules;
            QCOMPARE(isDiagnosticSwitchOn(rule), on);
            const QString line = QLatin1String(rule.category) + QLatin1String(".debug=true");
            QCOMPARE(diagnosticFilterRules().split(QLatin1Char('\n')).contains(line), on);
        }
        QVERIFY(rules > 0);
    }

    void switchTurnsOnItsCategoryOnly()
    {
        {
            ScopedSwitch off("QVN_DEBUG_SHELF_LIFE");
            QVERIFY(!lcSwitchProbe().isDebugEnabled());
        }
        ScopedSwitch on("QVN_DEBUG_SHELF_LIFE", "1");
        QVERIFY(lcSwitchProbe().isDebugEnabled());
        // The parent category keeps its own level.
        QVERIFY(!QLoggingCategory("qvn.analysis", QtInfoMsg).isDebugEnabled());
    }

    void extraRulesSurviveReapplying()
    {
        ScopedSwitch off("QVN_DEBUG_SHELF_LIFE");
        setExtraLogFilterRules(QStringLiteral("qvn.analysis.debug=true"));
        applyDiagnosticSwitches();
        QVERIFY(QLoggingCategory("qvn.analysis", QtInfoMsg).isDebugEnabled());
        QVERIFY(!lcSwitchProbe().isDebugEnabled());
        setExtraLogFilterRules(QString());
        QVERIFY(!QLoggingCategory("qvn.analysis", QtInfoMsg).isDebugEnabled());
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticSwitches)
#include "TestDiagnosticSwitches.moc"
