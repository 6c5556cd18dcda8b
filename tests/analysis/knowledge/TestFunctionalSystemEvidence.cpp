/*
 * Checks what is done with a FunctionalSystemSnapshot once it is filled: validating it, repairing
 * it together with the flag that says it is present, and turning it into readable evidence text.
 * The two small builders make results and effects with fixed values, so the expected issue lists
 * and text lines can be written out exactly. Validation separates errors from warnings, and
 * usability depends on that split: warnings leave a snapshot usable, errors do not. Each test
 * builds its own snapshots, so no state passes from one test to the next.
 */
#include "analysis/knowledge/FunctionalSystem.h"
#include "analysis/knowledge/FunctionalSystemSnapshot.h"

#include <QTest>

#include <limits>

namespace {

// Makes a complete, confident result, so that a test only sets the field it is about. The short
// "High." becomes the third line of a system's entry in the evidence text, unless a test blanks
// it. The nested evidence part keeps its defaults.
FunctionalSystemResult systemResult(const QString &id, FunctionalSystemState state = FunctionalSystemState::Adequate)
{
    FunctionalSystemResult r;
    r.systemId = id;
    r.state = state;
    r.expressionState = FunctionalExpressionState::WellExpressed;
    r.coverage = RelationshipCoverage::Complete;
    r.confidence01 = 0.85;
    r.confidenceExplanation = QStringLiteral("High.");
    return r;
}

CrossSystemEffect effect(const QString &source, const QString &target, CrossSystemEffectType type)
{
    CrossSystemEffect e;
    e.sourceSystemId = source;
    e.targetSystemId = target;
    e.effectType = type;
    return e;
}

// Flattens the issues in the order they were reported and marks warnings, so one list comparison
// checks code, severity and order together. An unknown ID gives "unknown_system_id(warning)",
// while an error gives its bare code.
QStringList codes(const FunctionalSystemValidationResult &v)
{
    QStringList list;
    for (const FunctionalSystemValidationIssue &issue : v.issues)
        list << issue.code + (issue.isError ? QString() : QStringLiteral("(warning)"));
    return list;
}

} // namespace

// Qt Test finds the tests through the meta-object and runs the private slots in the order declared
// here. A helper put in this section would be run as a test too, which is why the helpers above
// are free functions.
class TestFunctionalSystemEvidence : public QObject
{
    Q_OBJECT

private slots:
    void validates();
    void repairs_data();
    void repairs();
    void nullArgumentsChangeNothing();
    void evidenceText();
    void evidenceTextLimits();
    void emptyEvidenceTexts();
};

void TestFunctionalSystemEvidence::validates()
{
    // Valid and usable are different answers: an empty snapshot breaks no rule, yet it holds no
    // system that could be shown.
    const FunctionalSystemSnapshot empty;
    QVERIFY(FunctionalSystemSnapshot::validate(empty).valid);
    QVERIFY(!FunctionalSystemSnapshot::isUsable(empty));

    FunctionalSystemSnapshot s;
    s.systems = {systemResult(QStringLiteral("FeedingTrigger")), systemResult(QStringLiteral("Binding"))};
    // FeedingTrigger is not a registered ID. That is only a warning, so a stored snapshot stays
    // usable when it names a system the registry does not have.
    QCOMPARE(codes(FunctionalSystemSnapshot::validate(s)), QStringList{"unknown_system_id(warning)"});
    QVERIFY(FunctionalSystemSnapshot::isUsable(s));

    // An effect's identity is source, target and type: the third entry repeats the first, while
    // the second differs by type and is accepted. Types 9 and 12 count as the same type, so the
    // fifth entry duplicates the fourth. Structure raises no warning although this snapshot has no
    // result for it, because IDs are checked against the known ones and not against the snapshot's
    // own systems.
    s.crossSystemEffects = {effect(QStringLiteral("Binding"), QStringLiteral("Structure"), CrossSystemEffectType::Restricts),
                            effect(QStringLiteral("Binding"), QStringLiteral("Structure"), CrossSystemEffectType::Supports),
                            effect(QStringLiteral("Binding"), QStringLiteral("Structure"), CrossSystemEffectType::Restricts),
                            effect(QStringLiteral("X"), QStringLiteral("Y"), CrossSystemEffectType(9)),
                            effect(QStringLiteral("X"), QStringLiteral("Y"), CrossSystemEffectType(12)),
                            effect(QString(), QStringLiteral("Binding"), CrossSystemEffectType::Supports)};
    // IDs are compared after trimming, so this one collides with the Binding result already in the
    // list.
    s.systems.append(systemResult(QStringLiteral(" Binding ")));
    s.systems.append(systemResult(QString()));
    // The result's own confidence is still 0.85, so the first non_finite_confidence below comes
    // from the nested evidence. The infinite overall confidence of the balance gives the second,
    // at the end of the list.
    s.systems.last().evidence.confidence01 = std::numeric_limits<double>::quiet_NaN();
    s.schemaVersion = 2;
    s.balance.overallConfidence01 = std::numeric_limits<double>::infinity();
    const FunctionalSystemValidationResult v = FunctionalSystemSnapshot::validate(s);
    // The order is part of the expectation: schema first, then systems, effects and balance.
    // Within one effect the duplicate check comes before the ID checks, so the fifth effect gives
    // duplicate_cross_effect and then two unknown IDs, for X and Y.
    QCOMPARE(codes(v), (QStringList{"invalid_schema", "unknown_system_id(warning)", "duplicate_system_id",
                                    "empty_system_id", "non_finite_confidence", "duplicate_cross_effect",
                                    "unknown_system_id(warning)", "unknown_system_id(warning)",
                                    "duplicate_cross_effect", "unknown_system_id(warning)",
                                    "unknown_system_id(warning)", "empty_system_id", "non_finite_confidence"}));
    // Issue 11 belongs to the effect with an empty source. It carries the target's ID instead, so
    // the message can still be traced to an entry.
    QCOMPARE(v.issues.at(11).systemId, QStringLiteral("Binding"));
    QCOMPARE(v.issues.at(1).message,
             QStringLiteral("Unknown system ID (frozen-usable; not in current registry): FeedingTrigger"));
    QVERIFY(!FunctionalSystemSnapshot::isUsable(s));

    // Strongest systems listed without any system results contradict each other, but this is
    // reported as a warning only.
    FunctionalSystemSnapshot strongestOnly;
    strongestOnly.strongestSystems = {QStringLiteral("Binding")};
    QCOMPARE(codes(FunctionalSystemSnapshot::validate(strongestOnly)), QStringList{"empty_systems_with_strongest(warning)"});
}

// Covers the pairings of payload and flag. An empty code means that nothing was changed, and
// "emptied" means that the payload was reset to a default snapshot. The values in a row must
// follow the order of the columns.
void TestFunctionalSystemEvidence::repairs_data()
{
    QTest::addColumn<QString>("payload");
    QTest::addColumn<bool>("flagBefore");
    QTest::addColumn<bool>("flagAfter");
    QTest::addColumn<bool>("emptied");
    QTest::addColumn<QString>("code");
    QTest::addRow("valid, flag false") << "valid" << false << true << false << "fs_flag_set_valid";
    QTest::addRow("valid, flag true") << "valid" << true << true << false << "";
    QTest::addRow("absent, flag true") << "absent" << true << false << false << "fs_flag_clear_absent";
    QTest::addRow("absent, flag false") << "absent" << false << false << false << "";
    // With no systems the flag cannot stay set, but the summary text is kept: "emptied" is false
    // here, unlike in the two invalid rows.
    QTest::addRow("no systems but summary, flag true") << "summary" << true << false << false << "fs_flag_clear_invalid";
    QTest::addRow("no systems but summary, flag false") << "summary" << false << false << false << "";
    QTest::addRow("invalid, flag true") << "invalid" << true << false << true << "fs_flag_and_payload_clear_invalid";
    QTest::addRow("invalid, flag false") << "invalid" << false << false << true << "fs_payload_clear_invalid";
}

void TestFunctionalSystemEvidence::repairs()
{
    QFETCH(QString, payload);
    QFETCH(bool, flagBefore);
    QFETCH(bool, flagAfter);
    QFETCH(bool, emptied);
    QFETCH(QString, code);
    FunctionalSystemSnapshot s;
    // "absent" matches none of the branches and so leaves the default snapshot.
    if (payload == QLatin1String("valid")) {
        s.systems = {systemResult(QStringLiteral("Binding"))};
    } else if (payload == QLatin1String("summary")) {
        s.coverageSummary = QStringLiteral("Coverage: 0 complete, 0 partial, 0 limited systems.");
    } else if (payload == QLatin1String("invalid")) {
        // A snapshot of a newer version: two systems, schema 2.
        s.systems = {systemResult(QStringLiteral("Binding")), systemResult(QStringLiteral("Structure"))};
        s.schemaVersion = 2;
    }
    // Taken before the call, because the repair edits the snapshot in place through the pointer.
    const QJsonObject before = s.toJson();
    bool flag = flagBefore;
    const FunctionalSystemsRepair repair = repairFunctionalSystemsPayload(&flag, &s);
    QCOMPARE(flag, flagAfter);
    QCOMPARE(repair.code, code);
    QCOMPARE(repair.changed, !code.isEmpty());
    // Comparing the JSON covers everything that is serialized, so an untouched payload must match
    // in full and a cleared one must equal a fresh snapshot.
    QCOMPARE(s.toJson(), emptied ? FunctionalSystemSnapshot().toJson() : before);
    if (emptied)
        QCOMPARE(repair.message, QStringLiteral("Cleared invalid functionalSystems payload (no regeneration)"));
}

// A set flag with an empty snapshot would normally be repaired with fs_flag_clear_absent. With
// either pointer null, nothing is reported as changed and the flag stays true.
void TestFunctionalSystemEvidence::nullArgumentsChangeNothing()
{
    FunctionalSystemSnapshot s;
    bool flag = true;
    QVERIFY(!repairFunctionalSystemsPayload(nullptr, &s).changed);
    QVERIFY(!repairFunctionalSystemsPayload(&flag, nullptr).changed);
    QVERIFY(flag);
}

void TestFunctionalSystemEvidence::evidenceText()
{
    FunctionalSystemSnapshot s;
    s.balance.summaryExplanation = QStringLiteral(" Summary. ");
    s.coverageSummary = QStringLiteral("Coverage: 1 complete, 0 partial, 0 limited systems.");
    FunctionalSystemResult binding = systemResult(QStringLiteral("Binding"), FunctionalSystemState::Strong);
    binding.restrictingSystems = {QStringLiteral("MatrixOpenness"), QStringLiteral("FeedingTrigger")};
    // The confidence explanation is preferred, and when it is blank after trimming the general
    // explanation takes its place, also trimmed. The next result has neither, so its entry ends
    // after the coverage line.
    FunctionalSystemResult noText = systemResult(QStringLiteral("PHValue"));
    noText.confidenceExplanation = QStringLiteral("  ");
    noText.explanation = QStringLiteral(" Explained. ");
    FunctionalSystemResult silent = systemResult(QStringLiteral("Structure"));
    silent.confidenceExplanation.clear();
    FunctionalSystemResult skipped = systemResult(QStringLiteral("Buoyancy"), FunctionalSystemState::NotApplicable);
    // The NotApplicable result sits in the middle to show that it is left out without disturbing
    // the order of the others.
    s.systems = {binding, skipped, noText, silent};
    CrossSystemEffect e = effect(QStringLiteral("Binding"), QStringLiteral("LeakageRelease"),
                                 CrossSystemEffectType::Restricts);
    e.explanation = QStringLiteral("Tight binding slows release.");
    s.crossSystemEffects = {e};
    const QString expected = QStringLiteral(
        "Frozen Functional Systems evidence\n"
        "Summary.\n"
        "Coverage: 1 complete, 0 partial, 0 limited systems.\n"
        "• Binding — Strong | Well expressed\n"
        "  Coverage: Complete\n"
        "  High.\n"
        "  Restricted by: Matrix openness, Feeding trigger\n"
        "• PHValue — Adequate | Well expressed\n"
        "  Coverage: Complete\n"
        "  Explained.\n"
        "• Structure — Adequate | Well expressed\n"
        "  Coverage: Complete\n"
        "\n"
        "Cross-system effects\n"
        "• Binding Restricts Leakage & release\n"
        "  Tight binding slows release.");
    QCOMPARE(FunctionalSystemSnapshot::evidenceText(s, true), expected);
    // Without the heading the text is otherwise identical; section() from index 1 drops just the
    // first line.
    QCOMPARE(FunctionalSystemSnapshot::evidenceText(s, false), expected.section(QLatin1Char('\n'), 1));
}

void TestFunctionalSystemEvidence::evidenceTextLimits()
{
    FunctionalSystemSnapshot s;
    // Ten systems and six effects go in, but the text shows at most eight and four. The " | "
    // between state and expression appears once per system, so counting it counts the systems.
    for (const QString &id : FunctionalSystem::allSystemIds().mid(0, 10))
        s.systems.append(systemResult(id));
    for (int i = 0; i < 6; ++i)
        s.crossSystemEffects.append(
            effect(QStringLiteral("Binding"), FunctionalSystem::allSystemIds().at(i), CrossSystemEffectType::Supports));
    const QString text = FunctionalSystemSnapshot::evidenceText(s, false);
    QCOMPARE(text.count(QStringLiteral(" | ")), 8);
    QCOMPARE(text.count(QStringLiteral("• Binding Supports")), 4);
}

void TestFunctionalSystemEvidence::emptyEvidenceTexts()
{
    FunctionalSystemSnapshot effectsOnly;
    effectsOnly.crossSystemEffects = {effect(QStringLiteral("Binding"), QStringLiteral("Structure"),
                                             CrossSystemEffectType::Supports)};
    // Without systems the fallback sentence replaces everything else, even the effects and the
    // coverage summary that are present.
    effectsOnly.coverageSummary = QStringLiteral("Coverage.");
    QCOMPARE(FunctionalSystemSnapshot::evidenceText(effectsOnly, true),
             QStringLiteral("Frozen Functional Systems evidence\n"
                            "No evaluated functional systems are available for this recipe."));

    FunctionalSystemSnapshot notApplicable;
    // The list is not empty here, so the fallback sentence is not used, although the only system
    // is left out of the text. The confidence summary still appears.
    notApplicable.systems = {systemResult(QStringLiteral("Buoyancy"), FunctionalSystemState::NotApplicable)};
    notApplicable.confidenceSummary = QStringLiteral("Overall functional-system confidence is Very low.");
    QCOMPARE(FunctionalSystemSnapshot::evidenceText(notApplicable, true),
             QStringLiteral("Frozen Functional Systems evidence\nOverall functional-system confidence is Very low."));
    QCOMPARE(FunctionalSystemSnapshot::notStoredText(),
             QStringLiteral("Functional Systems evidence was not stored for this historical record."));
}

// Supplies a main() that creates a QCoreApplication, so the tests run without a display.
QTEST_GUILESS_MAIN(TestFunctionalSystemEvidence)
#include "TestFunctionalSystemEvidence.moc"
