/*
 * Checks the functions that pick a tooltip text for an action and that enable or disable a widget
 * while explaining why. Each data function supplies rows, and its matching test runs once per row,
 * so a failure names the row it came from. The tooltip switch is process-wide state shared by
 * these tests, which is why it is put back on between rows.
 */
#include "ui/common/ActionAvailability.h"

#include <QPushButton>
#include <QtTest>

Q_DECLARE_METATYPE(ActionTooltipKind)

class TestActionAvailability : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each row. The "off" rows leave tooltips disabled, and
    // nullWidgetIsIgnored(), which runs after them, expects the switch to be on again.
    void cleanup() { setTooltipsEnabled(true); }

    // Runs first, in declaration order, so it sees the initial value of the switch; after another
    // test, cleanup() would already have set it.
    void tooltipSwitchStartsOn() { QVERIFY(tooltipsEnabled()); }

    void actionTooltipText_data()
    {
        // The kind travels as a plain int so that rows can also hold 16 and -1, which match no
        // text and must give an empty string.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::addRow("record batch") << 0
            << "Record this batch in Production Log using the current scaled quantities and existing inventory rules.";
        QTest::addRow("lock version") << 1 << "Locks this version to prevent further editing.";
        QTest::addRow("unlock recipe") << 2 << "Unlocks the recipe to allow editing.";
        QTest::addRow("create version") << 3 << "Creates a new immutable version of this recipe.";
        QTest::addRow("liquid balance") << 4 << "Adjusts liquid balance relative to dry ingredients.";
        QTest::addRow("eggs per kg") << 5 << "Defines the number of eggs used per kilogram.";
        QTest::addRow("extra water") << 6 << "Adds additional water to adjust hydration.";
        QTest::addRow("scale ratio") << 7 << "Shows the scaling ratio relative to the base recipe.";
        QTest::addRow("cost unit") << 8 << "Switches between cost per gram and per kilogram.";
        QTest::addRow("minimum stock") << 9 << "Defines the minimum stock level warning threshold.";
        QTest::addRow("production sheet") << 10 << "Exports a production-ready sheet for this recipe.";
        QTest::addRow("cost drivers") << 11 << "Indicates ingredients contributing most to total cost.";
        QTest::addRow("protein level") << 12 << "Protein level of the dry mix.";
        QTest::addRow("liquid to dry") << 13 << "Liquid-to-dry ratio affecting dough consistency.";
        QTest::addRow("approved") << 14 << "This version is approved for production use.";
        // The space after each escaped byte group ends the hex escape; without it, the "e" of
        // "egg" or "extra" would be read as another hex digit.
        QTest::addRow("buoyancy") << 15
            << QString::fromUtf8("Displays buoyancy behavior based on liquid load.\n\nPopup:\n  Higher level = "
                                 "stronger lift\n\nWafter:\n  Center level = neutral balance\n\nLiquid load "
                                 "combines:\n\xE2\x80\xA2 liquid ingredients\n\xE2\x80\xA2 egg liquid\n"
                                 "\xE2\x80\xA2 extra water");
        QTest::addRow("one past the end") << 16 << QString();
        QTest::addRow("negative") << -1 << QString();
    }
    void actionTooltipText()
    {
        QFETCH(int, kind);
        QFETCH(QString, text);
        // The leading :: is needed because this test method has the same name as the free function
        // and hides it.
        QCOMPARE(::actionTooltipText(static_cast<ActionTooltipKind>(kind)), text);
    }

    void setActionAvailability_data()
    {
        QTest::addColumn<bool>("tooltipsOn");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("accessibleDescription");

        const QString tip = QStringLiteral("Exports the sheet.");
        const QString why = QStringLiteral("Select a recipe first.");
        const QString previous = QStringLiteral("previous description");
        QTest::addRow("on, enabled") << true << true << why << tip << tip;
        QTest::addRow("on, disabled") << true << false << why << why << why;
        // The switch silences the tip of an enabled widget, but the accessible description still
        // receives it; a disabled widget shows its reason either way.
        QTest::addRow("off, enabled shows nothing") << false << true << why << QString() << tip;
        QTest::addRow("off, disabled still tells why") << false << false << why << why << why;
        QTest::addRow("empty reason keeps description") << true << false << QString() << QString() << previous;
    }
    void setActionAvailability()
    {
        QFETCH(bool, tooltipsOn);
        QFETCH(bool, enabled);
        QFETCH(QString, reason);
        QFETCH(QString, tooltip);
        QFETCH(QString, accessibleDescription);

        setTooltipsEnabled(tooltipsOn);
        QPushButton button;
        // Starts in the opposite state, with stale texts, so the checks below pass only if the
        // call really changed the button.
        button.setEnabled(!enabled);
        button.setToolTip(QStringLiteral("stale"));
        button.setAccessibleDescription(QStringLiteral("previous description"));

        ::setActionAvailability(&button, enabled, QStringLiteral("Exports the sheet."), reason);

        QCOMPARE(button.isEnabled(), enabled);
        QCOMPARE(button.toolTip(), tooltip);
        QCOMPARE(button.accessibleDescription(), accessibleDescription);
        // Both texts are kept as properties whatever is displayed, so in the "off, enabled" row
        // the tip is stored although the tooltip is empty.
        QCOMPARE(button.property("qvnEnabledTip").toString(), QStringLiteral("Exports the sheet."));
        QCOMPARE(button.property("qvnDisabledReason").toString(), reason);
        QVERIFY(button.testAttribute(Qt::WA_AlwaysShowToolTips));
    }

    void nullWidgetIsIgnored()
    {
        ::setActionAvailability(nullptr, false, QStringLiteral("tip"), QStringLiteral("reason"));
        QVERIFY(tooltipsEnabled());
    }
};

QTEST_MAIN(TestActionAvailability)
#include "TestActionAvailability.moc"
