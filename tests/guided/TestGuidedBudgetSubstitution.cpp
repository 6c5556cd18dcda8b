/*
 * Tests the path from a reference plan to a cheaper one: plan lines are sorted into premium
 * classes, offers are made for them, some offers are checked by default, and accepted ones are
 * applied to the plan. Offers and records find their line through a line key, so plans, offers and
 * hand-made records must agree on it. Skipped lines leave a reason in the log, which the tests
 * capture around the call. Smaller tests cover amount formatting, candidate filters and the upsert
 * that keeps one record for each line and rule.
 */
#include "core/Ingredient.h"
#include "guided/GuidedBudgetSubstitution.h"
#include "support/LogCapture.h"

#include <QTest>

namespace {

// The id is derived from the name, so "Krill Meal" becomes "krill_meal". The form comes from the
// tab and is dry unless a test says otherwise.
Ingredient make(const QString &name, const QString &tab = QStringLiteral("dry"))
{
    Ingredient ingredient;
    ingredient.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    ingredient.name = name;
    ingredient.form = knownRecipeLineType(tab);
    return ingredient;
}

// Turns pairs of catalog row and amount into dry lines. Both text fields get the catalog name and
// the total is summed along the way, so a test can later check that applying substitutions keeps
// the weight. Row numbers are not checked here and must exist in the catalog.
GuidedReferencePlan planOf(const IngredientCatalog &catalog, const QList<QPair<int, double>> &lines)
{
    GuidedReferencePlan plan;
    plan.referenceId = QStringLiteral("boilie_x");
    for (const auto &entry : lines) {
        plan.dryLines.append({entry.first, catalog[entry.first].name, catalog[entry.first].name, entry.second, false});
        plan.dryTotal += entry.second;
    }
    plan.valid = true;
    return plan;
}

} // namespace

class TestGuidedBudgetSubstitution : public QObject
{
    Q_OBJECT

private slots:
    // Expected values are the numeric premium classes, with 0 for a text that is not premium.
    void premiumClasses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("premium");
        QTest::addRow("krill meal") << QStringLiteral("krill meal") << 1;
        QTest::addRow("lt94 fishmeal") << QStringLiteral("lt94 fishmeal") << 0;
        // Krill alone does not settle the class: as a meal it is 1, as an oil it is 8.
        QTest::addRow("krill oil") << QStringLiteral("krill oil") << 8;
        QTest::addRow("glm powder") << QStringLiteral("glm powder") << 1;
        QTest::addRow("fish protein hydrolysate") << QStringLiteral("fish protein hydrolysate") << 2;
        QTest::addRow("amino blend") << QStringLiteral("amino blend") << 6;
        // Fishmeal by itself gives 0 in the row above for LT94, so the word hydrolysed is what
        // puts this line into class 2.
        QTest::addRow("hydrolysed fishmeal") << QStringLiteral("hydrolysed fishmeal") << 2;
        // The base mix wording must win over krill meal, which would give class 1 on its own.
        QTest::addRow("base with krill") << QStringLiteral("popup plain base mix krill meal") << 9;
        QTest::addRow("liver powder") << QStringLiteral("liver powder") << 0;
        QTest::addRow("sea salt") << QStringLiteral("sea salt") << 0;
    }

    void premiumClasses()
    {
        QFETCH(QString, text);
        QFETCH(int, premium);
        // The text is the only telling part of the line, as the second text field is empty and no
        // ingredient is passed along.
        const GuidedReferencePlanLine line{0, text, QString(), 10.0, false};
        QCOMPARE(int(guidedPremiumClassOf(line, nullptr)), premium);
    }

    void smallTables()
    {
        // Class 9 is still in use above, so 10 is just past the end and -1 just before the start.
        // Both must give a name instead of reading outside the table.
        QCOMPARE(guidedPremiumClassId(10), QStringLiteral("Unknown"));
        QCOMPARE(guidedPremiumClassId(-1), QStringLiteral("Unknown"));
        QCOMPARE(guidedBudgetSubstitutionRules().size(), 9);
        // Amounts are rounded to one decimal and a trailing zero is dropped: 12.96 becomes 13.0
        // and prints as "13", while 12.94 prints as "12.9".
        QCOMPARE(guidedBudgetFormatGrams(12.96), QStringLiteral("13"));
        QCOMPARE(guidedBudgetFormatGrams(12.94), QStringLiteral("12.9"));
        // 7.25 is exact in binary, so this is a true tie. It pins rounding up, where rounding half
        // to even would print 7.2.
        QCOMPARE(guidedBudgetFormatGrams(7.25), QStringLiteral("7.3"));
        // A value that is not a number must not leak into a label as "nan".
        QCOMPARE(guidedBudgetFormatGrams(std::nan("")), QStringLiteral("0"));
        QCOMPARE(guidedBudgetSubModeId(3), QStringLiteral("Unknown"));
        // Solubles rule the text out although the word fishmeal is in it. The next check is the
        // reverse, a fish meal accepted without that word.
        QVERIFY(!guidedIsMarineFishmealCandidate(Ingredient(), QStringLiteral("fish solubles powder fishmeal")));
        QVERIFY(guidedIsMarineFishmealCandidate(Ingredient(), QStringLiteral("sardine meal")));
        QVERIFY(guidedBudgetCandidateExcluded(8, QStringLiteral("fish oil powder")));
        // The same text is judged by class: cork may stand in within class 9 but is excluded for
        // class 1.
        QVERIFY(!guidedBudgetCandidateExcluded(9, QStringLiteral("cork")));
        QVERIFY(guidedBudgetCandidateExcluded(1, QStringLiteral("cork")));
    }

    // Offers are made from a plan with four lines, of which two can be replaced, one is plain and
    // one is protected.
    void offers()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Robin Red")),          make(QStringLiteral("Krill Meal")),
                                        make(QStringLiteral("Red Factor Birdfood")), make(QStringLiteral("LT94 Fishmeal")),
                                        make(QStringLiteral("Semolina")),           make(QStringLiteral("Popup Plain Base Mix"))};
        const GuidedCatalog guided = GuidedCatalog::of(&catalog, 0);
        // The numbers are catalog rows with grams: 30 Robin Red, 80 Krill Meal, 200 Semolina and
        // 100 Popup Plain Base Mix. The two substitutes, rows 2 and 3, are in the catalog but not
        // in the plan.
        const GuidedReferencePlan plan = planOf(catalog, {{0, 30.0}, {1, 80.0}, {4, 200.0}, {5, 100.0}});
        // The capture has to exist before the call, since the reasons are checked only from what
        // is logged while it is alive.
        LogCapture log("qvn.guided.builder");
        const QList<GuidedBudgetSubstitutionOffer> list =
            guidedBudgetSubstitutionOffers(plan.referenceId, plan, guided, {});
        // Semolina is not premium and the popup base is protected, so neither gets an offer.
        QCOMPARE(list.size(), 2);
        // Mode 0 replaces the whole line, hence 30 of 30 grams.
        QCOMPARE(list[0].mode, 0);
        QCOMPARE(list[0].replaceAmount, 30.0);
        QVERIFY(list[0].checkedByDefault);
        QCOMPARE(guidedBudgetSubstitutionLabel(list[0]), QStringLiteral("Robin Red → Red Factor Birdfood — 30 g"));
        // Mode 1 splits the line: of 80 grams of krill, 40 are kept and 40 go to the fishmeal.
        QCOMPARE(list[1].mode, 1);
        QCOMPARE(list[1].toName, QStringLiteral("LT94 Fishmeal"));
        QCOMPARE(list[1].replaceAmount, 40.0);
        QCOMPARE(list[1].keepOriginalAmount, 40.0);
        QVERIFY(list[1].checkedByDefault);
        QCOMPARE(log.linesContaining(QStringLiteral("reason=marine_protein_partial_split")).size(), 1);
        // Leaving the base mix alone is a decision with its own log line, not a silent gap.
        QCOMPARE(log.linesContaining(QStringLiteral("reason=protected_popup_wafter_base")).size(), 1);

        // A line key in the last argument takes that line out of consideration, so only the krill
        // offer is left.
        const QSet<QString> manual{list[0].lineKey};
        const QList<GuidedBudgetSubstitutionOffer> withoutManual =
            guidedBudgetSubstitutionOffers(plan.referenceId, plan, guided, manual);
        QCOMPARE(withoutManual.size(), 1);
    }

    // Applies one full replacement and one split to the same plan, then repeats it with a French
    // catalog to see which texts are translated.
    void apply()
    {
        const IngredientCatalog catalog{make(QStringLiteral("Robin Red")), make(QStringLiteral("Krill Meal")),
                                        make(QStringLiteral("Red Factor Birdfood")), make(QStringLiteral("LT94 Fishmeal"))};
        const GuidedCatalog guided = GuidedCatalog::of(&catalog, 0);
        const GuidedReferencePlan plan = planOf(catalog, {{0, 30.0}, {1, 80.0}});
        const QList<GuidedBudgetSubstitutionOffer> offers =
            guidedBudgetSubstitutionOffers(plan.referenceId, plan, guided, {});
        QCOMPARE(offers.size(), 2);
        // The stale entry must be gone afterwards: the function replaces the caller's notes and
        // does not append to them.
        QStringList notes{QStringLiteral("stale")};
        int applied = 0;
        const GuidedReferencePlan result =
            guidedApplyBudgetSubstitutions(plan, {offers[0], offers[1]}, guided, {}, &notes, &applied);
        QCOMPARE(applied, 2);
        // Two lines become three. The full replacement rewrites its line in place, while the split
        // shortens the original and adds a line for the substitute.
        QCOMPARE(result.dryLines.size(), 3);
        QCOMPARE(result.dryLines[0].name, QStringLiteral("Red Factor Birdfood"));
        QCOMPARE(result.dryLines[0].alias, QStringLiteral("budget: Robin Red -> Red Factor Birdfood"));
        QCOMPARE(result.dryLines[1].amount, 40.0);
        QCOMPARE(result.dryLines[2].name, QStringLiteral("LT94 Fishmeal"));
        QCOMPARE(result.dryLines[2].alias, QStringLiteral("Budget substitute for Krill Meal"));
        QCOMPARE(notes.size(), 2);
        // The weight is preserved: 30 + 40 + 40 equals the original 30 + 80.
        QCOMPARE(result.dryTotal, 110.0);

        // The notes name the ingredients in the catalog's language; the plan keeps the catalog names.
        GuidedCatalog french = guided;
        french.language = displayLanguageOf(QStringLiteral("fr"));
        const GuidedReferencePlan named =
            guidedApplyBudgetSubstitutions(plan, {offers[0], offers[1]}, french, {}, &notes, &applied);
        QCOMPARE(named.dryLines[0].name, QStringLiteral("Red Factor Birdfood"));
        QCOMPARE(notes, (QStringList{QStringLiteral("Robin Red → Pâtée facteur rouge — 30 g"),
                                     QStringLiteral("Farine de krill → keep 40 g + Farine de poisson LT94 40 g")}));
    }

    // The plan line weighs 80 grams, and kept plus replaced amounts are compared with that. An
    // empty reason marks the row that must be applied.
    void applySkips_data()
    {
        QTest::addColumn<double>("keep");
        QTest::addColumn<double>("replace");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("reason");
        // 40 + 41.01 is 81.01, which is just over the allowed difference of one gram.
        QTest::addRow("split off by 1.01") << 40.0 << 41.01 << 1 << QStringLiteral("split_amount_invalid");
        // 40 + 41 is 81, off by exactly one gram, and must still pass. The limit is inclusive.
        QTest::addRow("split off by 1.0") << 40.0 << 41.0 << 1 << QString();
        QTest::addRow("role 0") << 40.0 << 40.0 << 0 << QStringLiteral("invalid_role_or_rule");
    }

    void applySkips()
    {
        QFETCH(double, keep);
        QFETCH(double, replace);
        QFETCH(int, role);
        QFETCH(QString, reason);
        const IngredientCatalog catalog{make(QStringLiteral("Krill Meal")), make(QStringLiteral("LT94 Fishmeal"))};
        const GuidedCatalog guided = GuidedCatalog::of(&catalog, 0);
        const GuidedReferencePlan plan = planOf(catalog, {{0, 80.0}});
        // The record is filled by hand instead of being taken from an offer, because offers would
        // not contain the invalid amounts and role tested here.
        GuidedBudgetSubstitutionRecord record;
        record.ruleId = QStringLiteral("marine_premium_protein");
        // The key is computed from the very line it refers to. A record whose key matches no plan
        // line is skipped.
        record.lineKey = guidedReferenceLineKey(plan.referenceId, 0, plan.dryLines[0]);
        record.fromIndex = 0;
        record.toIndex = 1;
        record.keepOriginalAmount = keep;
        record.replaceAmount = replace;
        record.mode = 1;
        record.role = role;
        // A copy that differs only in its key. It must be logged as not found in every data row
        // and must never add to the applied count.
        GuidedBudgetSubstitutionRecord stray = record;
        stray.lineKey = QStringLiteral("other|0|x|x|1.0|dry");
        LogCapture log("qvn.guided.builder");
        // Starts at -1 so that an expected 0 proves the function wrote the count. The notes
        // pointer is null in this call, which must be accepted.
        int applied = -1;
        guidedApplyBudgetSubstitutions(plan, {record, stray}, guided, {}, nullptr, &applied);
        QCOMPARE(applied, reason.isEmpty() ? 1 : 0);
        if (!reason.isEmpty())
            QCOMPARE(log.linesContaining(QStringLiteral("reason=") + reason).size(), 1);
        QCOMPARE(log.linesContaining(QStringLiteral("reason=line_not_found")).size(), 1);
    }

    // Each row isolates one limit on the default checks. In the first row all six offers are
    // suggested with different substitutes, but only the first four stay checked; the LT94 offer
    // comes last and is cut by that limit, so its count is 0.
    void defaultChecksKeepTheBaseVaried_data()
    {
        // Offer spec: substitute index, suggested checked, mode, premium class.
        QTest::addColumn<QList<QList<int>>>("offers");
        QTest::addColumn<QList<bool>>("checked");
        QTest::addColumn<int>("lt94Count");
        // Catalog: 0 semolina, 1 soya flour, 2 LT94 fishmeal, 3 low temperature fishmeal, 4 wheat flour, 5 maize, 6 rice.
        QTest::addRow("six suggested, four kept")
            << QList<QList<int>>{{0, 1, 0, 1}, {1, 1, 0, 1}, {4, 1, 0, 1}, {5, 1, 0, 1}, {6, 1, 0, 1}, {2, 1, 0, 1}}
            << QList<bool>{true, true, true, true, false, false} << 0;
        // Both offers lead to the same substitute, so the second loses its check even though it
        // belongs to another premium class.
        QTest::addRow("one substitute used once") << QList<QList<int>>{{0, 1, 0, 1}, {0, 1, 0, 3}}
                                                  << QList<bool>{true, false} << 0;
        // The substitutes are different ingredients, but both count as LT94-like fishmeal and only
        // one of that sort is kept.
        QTest::addRow("one LT94-like substitute") << QList<QList<int>>{{2, 1, 0, 1}, {3, 1, 0, 1}}
                                                  << QList<bool>{true, false} << 1;
        // An offer that was not suggested must not use up its substitute: the second offer wants
        // the same one and still gets checked.
        QTest::addRow("unsuggested stays unchecked") << QList<QList<int>>{{0, 0, 0, 1}, {0, 1, 0, 1}}
                                                     << QList<bool>{false, true} << 0;
        // All four are splits with different substitutes, so only the limit of three identity
        // splits can uncheck the last one.
        QTest::addRow("three identity splits")
            << QList<QList<int>>{{0, 1, 1, 1}, {1, 1, 1, 3}, {4, 1, 1, 5}, {5, 1, 1, 6}}
            << QList<bool>{true, true, true, false} << 0;
        // Same as the row before except that the last class is 4 instead of 6. That class does not
        // count towards the three splits, so all four fit.
        QTest::addRow("birdfood split is no identity split")
            << QList<QList<int>>{{0, 1, 1, 1}, {1, 1, 1, 3}, {4, 1, 1, 5}, {5, 1, 1, 4}}
            << QList<bool>{true, true, true, true} << 0;
    }
    void defaultChecksKeepTheBaseVaried()
    {
        QFETCH(QList<QList<int>>, offers);
        QFETCH(QList<bool>, checked);
        QFETCH(int, lt94Count);
        const IngredientCatalog ingredients{make(QStringLiteral("Semolina")), make(QStringLiteral("Soya Flour")),
                                            make(QStringLiteral("LT94 Fishmeal")),
                                            make(QStringLiteral("Low Temperature Fishmeal")),
                                            make(QStringLiteral("Wheat Flour")), make(QStringLiteral("Maize Flour")),
                                            make(QStringLiteral("Rice Flour"))};
        const GuidedCatalog catalog = GuidedCatalog::of(&ingredients, 0);
        QList<GuidedBudgetSubstitutionOffer> list;
        // Line keys differ for each offer, so an unchecked result can only come from the
        // substitute, mode, class or position.
        for (qsizetype i = 0; i < offers.size(); ++i) {
            GuidedBudgetSubstitutionOffer offer;
            offer.lineKey = QStringLiteral("line%1").arg(i);
            offer.ruleId = QStringLiteral("rule");
            offer.toIndex = offers.at(i).at(0);
            offer.checkedByDefault = offers.at(i).at(1) != 0;
            offer.mode = offers.at(i).at(2);
            offer.role = offers.at(i).at(3);
            offer.replaceAmount = 30.0;
            list.append(offer);
        }
        const GuidedBudgetDefaultChecks result = guidedBudgetDefaultChecks(list, catalog);
        QCOMPARE(result.checked, checked);
        QCOMPARE(result.defaultChecked, int(checked.count(true)));
        QCOMPARE(result.lt94LikeChecked, lt94Count);
        // Every offer replaces 30 grams, so the added fishmeal is 30 for one checked LT94-like
        // offer and 0 for none.
        QCOMPARE(result.lt94LikeAddedAmount, 30.0 * lt94Count);
    }

    // A record is identified by line key and rule together. Rows with no expected records test
    // refusal, and their -1 is only a filler that is never compared.
    void upsertKeepsOneRecordPerLineAndRule_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("rules");
        QTest::addColumn<QList<int>>("toIndices");
        QTest::addColumn<int>("records");
        QTest::addColumn<int>("lastTo");
        QTest::addRow("same line and rule: the later wins") << QStringList{"a", "a"} << QStringList{"r", "r"}
                                                          << QList<int>{1, 2} << 1 << 2;
        QTest::addRow("same line, two rules") << QStringList{"a", "a"} << QStringList{"r", "s"} << QList<int>{1, 2}
                                              << 2 << 2;
        // A single space counts as blank, so a plain check for emptiness would not be enough.
        QTest::addRow("blank line key refused") << QStringList{" "} << QStringList{"r"} << QList<int>{1} << 0 << -1;
        QTest::addRow("blank rule refused") << QStringList{"a"} << QStringList{""} << QList<int>{1} << 0 << -1;
        QTest::addRow("negative substitute refused") << QStringList{"a"} << QStringList{"r"} << QList<int>{-1} << 0
                                                     << -1;
    }
    void upsertKeepsOneRecordPerLineAndRule()
    {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, rules);
        QFETCH(QList<int>, toIndices);
        QFETCH(int, records);
        QFETCH(int, lastTo);
        QList<GuidedBudgetSubstitutionRecord> list;
        for (qsizetype i = 0; i < keys.size(); ++i) {
            GuidedBudgetSubstitutionRecord record;
            record.lineKey = keys.at(i);
            record.ruleId = rules.at(i);
            record.fromIndex = 0;
            record.toIndex = toIndices.at(i);
            // The return value tells whether the record was taken, both for a new record and for
            // one that overwrites another. One expectation per row works because a row is either
            // accepted throughout or refused.
            QCOMPARE(guidedUpsertBudgetSubstitution(list, record), records > 0);
        }
        QCOMPARE(list.size(), records);
        // Guards the access to the last element, which must not be read from an empty list.
        if (records > 0)
            QCOMPARE(list.last().toIndex, lastTo);
    }
};

QTEST_GUILESS_MAIN(TestGuidedBudgetSubstitution)
#include "TestGuidedBudgetSubstitution.moc"
