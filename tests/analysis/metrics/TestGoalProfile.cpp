/*
 * The goal table of GoalProfile and the text lookups built on it are checked here: ids, older
 * profile numbers, stored variants, usage purposes and display texts. The first test fixes the
 * table's content and order, and the later ones depend on those ids. Much of the detail lies in
 * how tolerant each lookup is, since some trim their input, some need an exact id, and some let
 * unknown ids through. Each _data slot feeds the test of the same name, one run per row.
 */
#include "analysis/metrics/GoalProfile.h"

#include <QTest>
#include <QVariant>

class TestGoalProfile : public QObject
{
    Q_OBJECT
private slots:
    // Ids and profile numbers are compared as whole lists, so a reordered, added or renamed goal
    // fails as well as a missing one.
    void table()
    {
        const QList<GoalDefinition> &goals = GoalProfile::goalTable();
        QCOMPARE(goals.size(), 9);
        QStringList ids;
        QList<int> profiles;
        for (const GoalDefinition &goal : goals) {
            ids << goal.id;
            profiles << goal.legacyProfile;
        }
        QCOMPARE(ids, (QStringList{"none", "balanced", "attraction", "digestibility", "structural_robustness",
                                   "hardness", "legacy_shelf_stable", "legacy_freezer", "legacy_high_protein"}));
        // Profile numbers do not follow the table order: attraction is 2 and digestibility 1. A
        // row's position therefore cannot stand in for its profile, and -1 marks the goal without
        // one.
        QCOMPARE(profiles, (QList<int>{-1, 0, 2, 1, 3, 4, 5, 6, 7}));
        // The goals on offer are the first six rows in table order; the three legacy ones stay in
        // the table but are left out.
        QStringList selectable;
        for (const GoalDefinition &goal : GoalProfile::selectableGoals())
            selectable << goal.id;
        QCOMPARE(selectable, (QStringList{"none", "balanced", "attraction", "digestibility", "structural_robustness",
                                          "hardness"}));
    }

    // One input runs through all the id lookups so that their differences show side by side.
    // Normalizing turns an unknown id into none, while the canonical form only trims it and keeps
    // it.
    void lookups_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("normalized");
        QTest::addColumn<QString>("canonical");
        QTest::addColumn<bool>("known");
        QTest::addColumn<bool>("selectable");
        QTest::addColumn<int>("legacyIndex");
        QTest::addColumn<QString>("fromSelector");
        QTest::addRow("balanced") << "balanced" << "balanced" << "balanced" << true << true << 0 << "balanced";
        // Known and selectable compare the exact text and fail on the blanks, while the profile
        // lookup trims first and still finds 0. Callers holding raw text must normalize it before
        // asking whether it is known.
        QTest::addRow("balanced with spaces: lookups take the id as passed")
            << "  balanced " << "balanced" << "balanced" << false << false << 0 << "balanced";
        QTest::addRow("capital first letter has no row")
            << "Balanced" << "none" << "Balanced" << false << false << -1 << "Balanced";
        QTest::addRow("attraction keeps profile 2") << "attraction" << "attraction" << "attraction" << true << true
                                                    << 2 << "attraction";
        QTest::addRow("hardness with spaces") << " hardness " << "hardness" << "hardness" << false << false << 4
                                              << "hardness";
        QTest::addRow("legacy freezer is known, not selectable")
            << "legacy_freezer" << "legacy_freezer" << "legacy_freezer" << true << false << 6 << "legacy_freezer";
        // The selector form of none is empty text, the one known id here that does not come back
        // as itself.
        QTest::addRow("none is selectable") << "none" << "none" << "none" << true << true << -1 << "";
        // An id without a row is kept by the canonical and selector forms, so a stored goal this
        // table lacks is not silently lost.
        QTest::addRow("unknown id survives canonical") << "one" << "none" << "one" << false << false << -1 << "one";
        QTest::addRow("empty") << "" << "none" << "" << false << false << -1 << "";
        QTest::addRow("blanks") << "   " << "none" << "" << false << false << -1 << "";
    }
    void lookups()
    {
        QFETCH(QString, id);
        QTEST(GoalProfile::normalizeId(id), "normalized");
        QTEST(GoalProfile::canonicalId(id), "canonical");
        QTEST(GoalProfile::isKnownGoalId(id), "known");
        QTEST(GoalProfile::isSelectableGoalId(id), "selectable");
        QTEST(GoalProfile::legacyIndexOf(id), "legacyIndex");
        QTEST(GoalProfile::idFromSelector(id), "fromSelector");
        QFETCH(bool, known);
        // The pointer is null exactly when the id is not known, so it has to be checked before
        // use.
        QCOMPARE(GoalProfile::findGoal(id) != nullptr, known);
    }

    // Going from a goal to its profile and back must return the same id, which also requires that
    // no two rows share a profile.
    void legacyProfiles()
    {
        for (const GoalDefinition &goal : GoalProfile::goalTable()) {
            // The none row holds -1 and is skipped here; numbers without a row are checked after
            // the loop.
            if (goal.legacyProfile >= 0)
                QCOMPARE(GoalProfile::goalIdForLegacyProfile(goal.legacyProfile), goal.id);
        }
        QCOMPARE(GoalProfile::goalIdForLegacyProfile(-1), QStringLiteral("none"));
        QCOMPARE(GoalProfile::goalIdForLegacyProfile(8), QStringLiteral("none"));
        QCOMPARE(GoalProfile::legacyProfileIndex(QStringLiteral("legacy_high_protein")), 7);
    }

    // Stored recipes may carry a goal text, an older profile number, both or neither. Text that is
    // not blank wins, then the number, then none.
    void variants_data()
    {
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<QVariant>("legacy");
        QTest::addColumn<QString>("goal");
        // The text is trimmed but not checked against the table, so an unknown goal takes priority
        // over the valid profile 2.
        QTest::addRow("text wins, even without a row") << QVariant(" Custom goal ") << QVariant(2) << "Custom goal";
        QTest::addRow("empty text falls back to the profile") << QVariant(QString()) << QVariant(2) << "attraction";
        QTest::addRow("blank text falls back to the profile") << QVariant("  ") << QVariant(3)
                                                              << "structural_robustness";
        // An invalid QVariant converts to the integer 0, which is the balanced profile. Absence
        // has to be detected before the conversion, or a recipe without a goal would become
        // balanced.
        QTest::addRow("neither") << QVariant() << QVariant() << "none";
        QTest::addRow("profile without a row") << QVariant(QString()) << QVariant(9) << "none";
    }
    void variants()
    {
        QFETCH(QVariant, text);
        QFETCH(QVariant, legacy);
        QTEST(GoalProfile::goalIdFromVariants(text, legacy), "goal");
    }

    // Purposes are free text, so case is ignored and spaces, hyphens and underscores count as the
    // same separator. An empty result means that the purpose suggests no goal.
    void usagePurposes_data()
    {
        QTest::addColumn<QString>("purpose");
        QTest::addColumn<QString>("goal");
        QTest::addRow("food bait in capitals with a hyphen") << "FOOD-BAIT" << "";
        QTest::addRow("all areas with a space") << "All areas" << "balanced";
        QTest::addRow("wafter balanced with a space") << "wafter balanced" << "balanced";
        QTest::addRow("balanced prefix") << "balanced_session" << "balanced";
        // The word attraction alone is not enough: with summer added no goal is suggested, while
        // the plain high_attraction below gives one.
        QTest::addRow("attraction that names summer") << "High attraction / summer" << "";
        QTest::addRow("high attraction") << "high_attraction" << "attraction";
        QTest::addRow("digestibility") << "max digestibility" << "digestibility";
        QTest::addRow("hard hookbait with a hyphen") << "hard-hookbait" << "hardness";
        QTest::addRow("structure only") << "structure" << "";
        QTest::addRow("no target") << "No target" << "";
        QTest::addRow("empty") << "" << "";
        // The run of blanks and hyphens counts as one separator, so this reads the same as "All
        // areas" above.
        QTest::addRow("runs of separators collapse") << "all -- areas" << "balanced";
    }
    void usagePurposes()
    {
        QFETCH(QString, purpose);
        QTEST(GoalProfile::goalForUsagePurpose(purpose), "goal");
    }

    // Labels, long descriptions and short descriptions fall back differently, so each row checks
    // the three together.
    void texts_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("label");
        QTest::addColumn<bool>("hasDescription");
        QTest::addColumn<QString>("shortDescription");
        // An empty id is labelled None and has a long description, but its short description stays
        // empty.
        QTest::addRow("empty") << "" << "None" << true << "";
        QTest::addRow("balanced with spaces")
            << " balanced " << "Balanced" << true
            << "Balanced uses Recipe Quality for boilies and performance for pop-ups and wafters.";
        // A goal with no long description still gets the general sentence as its short one.
        QTest::addRow("legacy high protein") << "legacy_high_protein" << "Legacy: High Protein" << false
                                             << "This goal tells QVN what to prioritize during optimization.";
        // An unknown id appears trimmed inside its label, so the user can see which stored goal is
        // not supported. It gets no description of either length.
        QTest::addRow("unknown id") << " mystery " << "Unsupported goal (mystery)" << false << "";
    }
    void texts()
    {
        QFETCH(QString, id);
        QTEST(GoalProfile::displayLabel(id), "label");
        QTEST(!GoalProfile::description(id).isEmpty(), "hasDescription");
        QTEST(GoalProfile::shortDescription(id), "shortDescription");
    }
};

// This file has its own main() too, so it cannot be linked into one executable with another test
// that defines one.
QTEST_GUILESS_MAIN(TestGoalProfile)
#include "TestGoalProfile.moc"
