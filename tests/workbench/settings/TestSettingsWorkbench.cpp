/*
 * Changes one preference at a time through the workbench and checks the returned status, the
 * session's settings and the number of change signals. One table lists values that must be refused
 * without a trace, the other values that must arrive, each with a predicate that recognises the
 * result. Every table row builds its own session and workbench over the shared temporary
 * directory. The last test gives the workbench no session at all.
 */
#include "workbench/settings/SettingsWorkbench.h"

#include "session/AppSession.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

using SettingsCheck = std::function<bool(const AppSettings &)>;
// The key and the predicate are both table columns, which Qt passes as meta-types.
Q_DECLARE_METATYPE(SettingKey)
Q_DECLARE_METATYPE(SettingsCheck)

/** The settings as the tabs change them: one checked call per preference, without a widget. */
class TestSettingsWorkbench : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void refusedValuesChangeNothing_data();
    void refusedValuesChangeNothing();
    void acceptedValuesReachTheSession_data();
    void acceptedValuesReachTheSession();
    void withoutSessionEverythingIsRefused();

private:
    // Belongs to the test object, so the same directory serves the whole run, unlike the sessions,
    // which last for one row.
    QTemporaryDir m_dir;
};

void TestSettingsWorkbench::init()
{
    QVERIFY(m_dir.isValid());
}

void TestSettingsWorkbench::refusedValuesChangeNothing_data()
{
    QTest::addColumn<SettingKey>("key");
    // A variant lets one column hold numbers, texts and switches, including values of the wrong
    // type for their key.
    QTest::addColumn<QVariant>("value");

    // Together with the accepted 0 and 6 in the other table, 7 and -1 pin the allowed decimals to
    // 0 through 6 from both sides.
    QTest::addRow("seven decimals") << SettingKey::Precision << QVariant(7);
    QTest::addRow("negative decimals") << SettingKey::Precision << QVariant(-1);
    QTest::addRow("decimals as words") << SettingKey::Precision << QVariant(QStringLiteral("two"));
    QTest::addRow("an egg below nothing") << SettingKey::EggCostPerUnit << QVariant(-0.01);
    // NaN compares false with any bound, so a test for "below zero" alone would let it through.
    QTest::addRow("an egg at NaN") << SettingKey::EggCostPerUnit << QVariant(std::numeric_limits<double>::quiet_NaN());
    // Zero is refused for the liquid but accepted as a cost: an egg may be free, not empty.
    QTest::addRow("an egg without liquid") << SettingKey::EggLiquidMl << QVariant(0.0);
    QTest::addRow("endless egg liquid") << SettingKey::EggLiquidMl << QVariant(std::numeric_limits<double>::infinity());
    QTest::addRow("a blank theme") << SettingKey::Theme << QVariant(QStringLiteral(" "));
    QTest::addRow("a blank unit system") << SettingKey::UnitMode << QVariant(QString());
    QTest::addRow("a blank language") << SettingKey::Language << QVariant(QString());
    // QVariant would turn both "yes" and 1 into true if asked for a bool, so these rows require
    // the type itself to be checked, not just whether it converts.
    QTest::addRow("a switch set by text") << SettingKey::TooltipsEnabled << QVariant(QStringLiteral("yes"));
    QTest::addRow("a switch set by number") << SettingKey::InventoryCostPerKg << QVariant(1);
}

void TestSettingsWorkbench::refusedValuesChangeNothing()
{
    QFETCH(SettingKey, key);
    QFETCH(QVariant, value);
    AppSession session;
    session.setDataDirectory(m_dir.path());
    SettingsWorkbench workbench(&session);
    QSignalSpy changed(&session, &AppSession::settingsChanged);
    // A copy, not a reference: it must keep the old values while the session's own settings could
    // change. Comparing with it works whatever values the session starts from.
    const AppSettings before = session.settings();

    const OperationStatus status = workbench.setSetting(key, value);

    QVERIFY(!status.ok);
    QCOMPARE(status.code, QStringLiteral("invalid_value"));
    QVERIFY(!status.message.isEmpty());
    QCOMPARE(changed.count(), 0);
    const AppSettings &after = session.settings();
    // Compared field by field, covering each setting the table tries to change. A new key in the
    // table needs its field added here.
    QCOMPARE(after.precision, before.precision);
    QCOMPARE(after.eggCostPerUnit, before.eggCostPerUnit);
    QCOMPARE(after.eggLiquidMl, before.eggLiquidMl);
    QCOMPARE(after.theme, before.theme);
    QCOMPARE(after.unitMode, before.unitMode);
    QCOMPARE(after.language, before.language);
    QCOMPARE(after.tooltipsEnabled, before.tooltipsEnabled);
    QCOMPARE(after.inventoryCostPerKg, before.inventoryCostPerKg);
}

void TestSettingsWorkbench::acceptedValuesReachTheSession_data()
{
    QTest::addColumn<SettingKey>("key");
    QTest::addColumn<QVariant>("value");
    // The predicate reads the one field its row is about, so the test body need not know which key
    // belongs to which field.
    QTest::addColumn<SettingsCheck>("holds");

    using Check = SettingsCheck;
    QTest::addRow("no decimals") << SettingKey::Precision << QVariant(0)
                                 << Check([](const AppSettings &s) { return s.precision == 0; });
    QTest::addRow("six decimals") << SettingKey::Precision << QVariant(6)
                                  << Check([](const AppSettings &s) { return s.precision == 6; });
    QTest::addRow("free eggs") << SettingKey::EggCostPerUnit << QVariant(0.0)
                               << Check([](const AppSettings &s) { return s.eggCostPerUnit == 0.0; });
    QTest::addRow("a large egg") << SettingKey::EggLiquidMl << QVariant(62.5)
                                 << Check([](const AppSettings &s) { return s.eggLiquidMl == 62.5; });
    // The stored name is "Ana", without the spaces around it, so the value that arrives may differ
    // from the value sent.
    QTest::addRow("operator trimmed") << SettingKey::OperatorName << QVariant(QStringLiteral("  Ana "))
                                      << Check([](const AppSettings &s) { return s.operatorName == "Ana"; });
    QTest::addRow("language") << SettingKey::Language << QVariant(QStringLiteral("hr"))
                              << Check([](const AppSettings &s) { return s.language == "hr"; });
    QTest::addRow("cost per kilogram") << SettingKey::InventoryCostPerKg << QVariant(true)
                                       << Check([](const AppSettings &s) { return s.inventoryCostPerKg; });
    QTest::addRow("compare panel seen") << SettingKey::CompareInfoSeen << QVariant(true)
                                        << Check([](const AppSettings &s) { return s.compareInfoSeen; });
    QTest::addRow("showcases hidden") << SettingKey::ShowPrebuiltRecipes << QVariant(false)
                                      << Check([](const AppSettings &s) { return !s.showPrebuiltRecipes; });
    QTest::addRow("no update check") << SettingKey::AutomaticallyCheckForUpdates << QVariant(false)
                                     << Check([](const AppSettings &s) { return !s.automaticallyCheckForUpdates; });
}

void TestSettingsWorkbench::acceptedValuesReachTheSession()
{
    QFETCH(SettingKey, key);
    QFETCH(QVariant, value);
    QFETCH(SettingsCheck, holds);
    AppSession session;
    session.setDataDirectory(m_dir.path());
    SettingsWorkbench workbench(&session);
    QSignalSpy changed(&session, &AppSession::settingsChanged);

    const OperationStatus status = workbench.setSetting(key, value);

    // On failure the workbench's own message is printed with the row.
    QVERIFY2(status.ok, qPrintable(status.message));
    QVERIFY(holds(session.settings()));
    // The workbench must report the same new value as the session, not one it read earlier.
    QVERIFY(holds(workbench.settings()));
    QCOMPARE(changed.count(), 1);
}

void TestSettingsWorkbench::withoutSessionEverythingIsRefused()
{
    SettingsWorkbench workbench(nullptr);
    // Two decimals lie within the allowed range, so the refusal can only come from the missing
    // session, as its code confirms.
    const OperationStatus status = workbench.setSetting(SettingKey::Precision, 2);
    QVERIFY(!status.ok);
    QCOMPARE(status.code, QStringLiteral("no_session"));
    // Reading still works without a session and gives the precision of default-constructed
    // settings.
    QCOMPARE(workbench.settings().precision, AppSettings().precision);
}

// Runs on a core application without GUI support, which is enough as no widget is created.
QTEST_GUILESS_MAIN(TestSettingsWorkbench)
#include "TestSettingsWorkbench.moc"
