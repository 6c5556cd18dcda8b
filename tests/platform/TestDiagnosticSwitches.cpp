/*
 * Checks how QVN_ environment variables become diagnostic switches and Qt logging rules. The
 * switch functions answer from a stored reading of the environment that applyDiagnosticSwitches()
 * renews, so a test sets a variable through ScopedSwitch, or reapplies by hand, before it asks.
 * One test walks the switch table itself, the data-driven ones check when and how values are read,
 * and the last two look at the resulting category levels. The stored reading and the rules are
 * shared by the whole process.
 */
#include "platform/DiagnosticSwitches.h"
#include "support/ScopedSwitch.h"

#include <QHash>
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
    // Runs after each test and data row, also when a failed check has returned early, so extra
    // rules set by one test cannot enable categories in the next.
    void cleanup()
    {
        setExtraLogFilterRules(QString());
    }

    void tableIsConsistent()
    {
        QSet<QByteArray> seenRules;
        QHash<QByteArray, SwitchReading> readings;
        for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
            const QByteArray variable(rule.variable);
            QVERIFY2(variable.startsWith("QVN_"), rule.variable);
            // One variable is read one way, whichever categories it turns on.
            QVERIFY2(readings.value(variable, rule.reading) == rule.reading, rule.variable);
            // The first row of a variable passes the check above by comparing with itself, since
            // value() falls back to rule.reading; later rows are held to what is stored here.
            readings.insert(variable, rule.reading);
            // A rule without a category may appear once per variable; one with a category may
            // repeat the variable, as long as the pair of the two is new.
            if (!rule.category) {
                QVERIFY2(!seenRules.contains(variable), rule.variable);
                seenRules.insert(variable);
                continue;
            }
            const QByteArray category(rule.category);
            QVERIFY2(category.startsWith("qvn.") && category.count('.') >= 2, rule.category);
            const QByteArray key = variable + ' ' + category;
            QVERIFY2(!seenRules.contains(key), key.constData());
            seenRules.insert(key);
        }
    }

    void switchesAreReadOnceUntilReapplied_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("on");
        // A log switch, a behaviour switch and a switch whose value its user reads.
        QTest::addRow("log switch") << QByteArray("QVN_DEBUG_THEME") << QByteArray("") << true;
        // The hexadecimal prefix has to be understood: read as decimal, 0x10 would give 0 and the
        // switch would be off.
        QTest::addRow("behaviour switch, non-zero") << QByteArray("QVN_HOOKBAIT_RELEASE_AUDIT") << QByteArray("0x10")
                                                    << true;
        // Zero still counts as set: diagnosticSwitchSet() is true here while diagnosticSwitchOn()
        // is false.
        QTest::addRow("behaviour switch, zero") << QByteArray("QVN_HOOKBAIT_RELEASE_AUDIT") << QByteArray("0")
                                                << false;
        QTest::addRow("value switch") << QByteArray("QVN_REFERENCE_PROFILE_ID") << QByteArray("popup") << true;
    }

    void switchesAreReadOnceUntilReapplied()
    {
        QFETCH(QByteArray, variable);
        QFETCH(QByteArray, value);
        QFETCH(bool, on);
        const char *name = variable.constData();

        // Starts from a stored reading without the variable, even if the environment the test was
        // started in has it.
        ScopedSwitch unset(name);
        // Flipping the environment alone changes nothing: the values of the last reading stand.
        qputenv(name, value);
        QVERIFY(!diagnosticSwitchSet(name));
        QVERIFY(!diagnosticSwitchOn(name));
        QCOMPARE(diagnosticSwitchValue(name), QByteArray());

        applyDiagnosticSwitches();
        QVERIFY(diagnosticSwitchSet(name));
        QCOMPARE(diagnosticSwitchOn(name), on);
        QCOMPARE(diagnosticSwitchValue(name), value);

        qunsetenv(name);
        QVERIFY(diagnosticSwitchSet(name));
        applyDiagnosticSwitches();
        QVERIFY(!diagnosticSwitchSet(name));
    }

    void switchMissingFromTheTableIsOff()
    {
        // The variable really is in the environment; it reads as off because its name is not in
        // the table.
        ScopedSwitch set("QVN_NOT_A_SWITCH", "1");
        QVERIFY(!diagnosticSwitchSet("QVN_NOT_A_SWITCH"));
        QVERIFY(!diagnosticSwitchOn("QVN_NOT_A_SWITCH"));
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
        // Text that is no number counts as zero, so "yes" is off, while 2 is on: the value need
        // not be 1.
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

        // Held by pointer because the constructor depends on the row, while the switch must last
        // until the function ends.
        const auto scoped = set ? std::make_unique<ScopedSwitch>(variable.constData(), value)
                                : std::make_unique<ScopedSwitch>(variable.constData());
        int rules = 0;
        for (const DiagnosticSwitchRule &rule : diagnosticSwitchTable()) {
            if (variable != rule.variable)
                continue;
            ++rules;
            QCOMPARE(isDiagnosticSwitchOn(rule), on);
            // For the category qvn.analysis.shelf this is "qvn.analysis.shelf.debug=true". It is
            // compared with whole lines and must be absent when the switch is off.
            const QString line = QLatin1String(rule.category) + QLatin1String(".debug=true");
            QCOMPARE(diagnosticFilterRules().split(QLatin1Char('\n')).contains(line), on);
        }
        // Without this, a variable missing from the table would pass, as the loop would have
        // checked nothing.
        QVERIFY(rules > 0);
    }

    void switchTurnsOnItsCategoryOnly()
    {
        {
            ScopedSwitch off("QVN_DEBUG_SHELF_LIFE");
            // The probe category starts at info level, so its debug output can come on only
            // through a filter rule.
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
        // Names the parent exactly, without a wildcard, so Qt applies it to qvn.analysis and not
        // to qvn.analysis.shelf; that is why the probe stays off below.
        setExtraLogFilterRules(QStringLiteral("qvn.analysis.debug=true"));
        applyDiagnosticSwitches();
        QVERIFY(QLoggingCategory("qvn.analysis", QtInfoMsg).isDebugEnabled());
        QVERIFY(!lcSwitchProbe().isDebugEnabled());
        setExtraLogFilterRules(QString());
        // Nothing is reapplied in between: clearing the extra rules has to take effect by itself.
        QVERIFY(!QLoggingCategory("qvn.analysis", QtInfoMsg).isDebugEnabled());
    }
};

QTEST_GUILESS_MAIN(TestDiagnosticSwitches)
#include "TestDiagnosticSwitches.moc"
