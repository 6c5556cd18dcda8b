/*
 * Checks the priority a catalog ingredient gets as a candidate, the family weights and profile
 * bonus, and the ranked list the mutation search draws on. Gates come back as fixed negative
 * scores or as penalties, and the other scores are compared with figures worked out by hand. The
 * last tests fill the search inputs and state themselves, call the ranking once and read the
 * ranked candidates from that state. Each test builds its own ingredients, so nothing carries over
 * between rows.
 */
#include "core/Ingredient.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/CandidatePriority.h"
#include "optimizer/MutationSearch.h"
#include "optimizer/PriorityFamilyWeights.h"
#include "support/NearCompare.h"

#include <QTest>

#include <cmath>

namespace {

// Middle values used wherever a row does not set its own. The hand-worked scores below depend on
// them, so changing a default here changes those expected figures.
struct Values
{
    double binding = 0.5;
    double solubility = 0.4;
    double digestibility = 0.6;
    double attraction = 0.2;
    double protein = 30.0;
};

// All five nutrient values are set, so missing data plays no part in the score. Usage limit,
// category, match confidence and buoyancy are left to the tests that need them.
Ingredient candidate(const QString &name, const QString &tags, const Values &v = {})
{
    Ingredient i;
    i.id = name.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    i.name = name;
    i.functionalTags = tags;
    i.binding.set(v.binding);
    i.solubility.set(v.solubility);
    i.digestibility.set(v.digestibility);
    i.attraction.set(v.attraction);
    i.protein.set(v.protein);
    return i;
}

// Splits at commas and trims each key; an empty text gives an empty set, meaning no goals.
QSet<QString> goals(const QString &list)
{
    QSet<QString> set;
    for (const QString &key : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        set.insert(key.trimmed());
    return set;
}

} // namespace

class TestCandidatePriority : public QObject
{
    Q_OBJECT
private slots:
    void usageCapGate_data()
    {
        QTest::addColumn<double>("usageMax");
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("gated");
        // A usage limit above 0 and below 5 shuts a candidate out with -100, whatever the bait
        // type or profile. A limit of 0 is treated like an absent one and not as a ban.
        QTest::addRow("4 on a balanced boilie") << 4.0 << "boilie" << 0 << true;
        QTest::addRow("4 on an attraction pop-up") << 4.0 << "popup" << 2 << true;
        QTest::addRow("4 on a hardness wafter") << 4.0 << "wafter" << 4 << true;
        QTest::addRow("exactly 5 is no gate") << 5.0 << "boilie" << 0 << false;
        QTest::addRow("0 is no gate") << 0.0 << "boilie" << 0 << false;
        QTest::addRow("absent is no gate") << -1.0 << "boilie" << 0 << false;
    }
    void usageCapGate()
    {
        QFETCH(double, usageMax);
        QFETCH(QString, baitType);
        QFETCH(int, profile);
        QFETCH(bool, gated);
        Ingredient i = candidate("Casein", "binder,casein");
        if (usageMax >= 0.0)
            i.usageMax.set(usageMax);
        const double priority = candidateIngredientPriority(i, {}, profile, baitTypeFromText(baitType));
        // The gate is an exact value. An ungated candidate must stay above -40, which keeps it
        // clear of the -50 and -100 that mark refused candidates.
        if (gated)
            QVN_COMPARE_NEAR(priority, -100.0, 1e-12);
        else
            QVERIFY2(priority > -40.0, qPrintable(QString::number(priority)));
    }

    // A gate either decides the priority or charges a penalty against the same
    // candidate without the gating word (which changes nothing else of the score).
    void boilieGates_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<QString>("goalKeys");
        QTest::addColumn<double>("digestibility");
        QTest::addColumn<double>("solubility");
        QTest::addColumn<QString>("passingTags");
        // Has two meanings: the whole priority where passingTags is empty, otherwise the
        // difference from the score obtained with those tags.
        QTest::addColumn<double>("expected");
        // Binder together with yeast is shut out under hardness unless a goal such as leakage is
        // set. With the goal the candidate is scored, but 35 lower than a plain binder.
        QTest::addRow("hardness: binder and yeast without the goals") << 4 << "binder,yeast" << "" << 0.6 << 0.4
                                                                       << "" << -100.0;
        QTest::addRow("hardness: binder and yeast with leakage") << 4 << "binder,yeast" << "leakage" << 0.6 << 0.4
                                                                  << "binder" << -35.0;
        QTest::addRow("hardness: no binder word") << 4 << "cereal" << "leakage" << 0.6 << 0.4 << "" << -50.0;
        QTest::addRow("structure: hydrolysate without the goals") << 3 << "hydrolysate" << "" << 0.6 << 0.4 << ""
                                                                  << -50.0;
        QTest::addRow("structure: hydrolysate with attraction") << 3 << "hydrolysate" << "attraction" << 0.6 << 0.4
                                                                << "hydrolysate,binder" << -26.0;
        // At 0.5 the candidate is scored with a penalty of 28. At exactly 0.35 it is refused with
        // -50, so the limit itself does not pass.
        QTest::addRow("attraction: digestibility 0.5") << 2 << "meal" << "" << 0.5 << 0.4 << "yeast" << -28.0;
        QTest::addRow("attraction: digestibility exactly 0.35") << 2 << "meal" << "" << 0.35 << 0.4 << "" << -50.0;
        QTest::addRow("digestibility: soluble at exactly 0.25") << 1 << "soluble" << "" << 0.6 << 0.25 << ""
                                                                << -50.0;
        // Solubility follows the same pattern around 0.25: the limit itself is refused, while 0.26
        // is scored and costs 30.
        QTest::addRow("digestibility: soluble at 0.26") << 1 << "soluble" << "" << 0.6 << 0.26 << "milk" << -30.0;
        QTest::addRow("high protein: nothing digestive") << 7 << "cereal" << "" << 0.6 << 0.4 << "" << -50.0;
    }
    void boilieGates()
    {
        QFETCH(int, profile);
        QFETCH(QString, tags);
        QFETCH(QString, goalKeys);
        QFETCH(double, digestibility);
        QFETCH(double, solubility);
        QFETCH(QString, passingTags);
        QFETCH(double, expected);
        Values v;
        v.digestibility = digestibility;
        v.solubility = solubility;
        const double priority = candidateIngredientPriority(candidate("Probe", tags, v), goals(goalKeys), profile,
                                                            BaitType::Boilie);
        if (passingTags.isEmpty()) {
            QVN_COMPARE_NEAR(priority, expected, 1e-12);
            return;
        }
        // Values, goals and profile are the same as in the first call, so the common part of the
        // score cancels out and the penalty alone remains.
        const double open = candidateIngredientPriority(candidate("Probe", passingTags, v), goals(goalKeys), profile,
                                                        BaitType::Boilie);
        QVN_COMPARE_NEAR(priority - open, expected, 1e-9);
    }

    void balancedBoilieScore_data()
    {
        QTest::addColumn<double>("solubility");
        QTest::addColumn<double>("protein");
        QTest::addColumn<double>("buoyancyFactor");
        // Says whether the factor counts at all. The rows without a factor store 0, which must not
        // be taken for a real value of 0.
        QTest::addColumn<bool>("hasFactor");
        // Traced for the first row, with S and Sc 0.4, Bc 0.5 and U 0.5: the first sum is 3.9, the
        // second part 1.5 × 1.6 = 2.4, and the product 9.36.
        QTest::addColumn<double>("expected");
        // (B + S + D + Sc + Bc + U + 1) × 1.5 × (D + S + A + Sc) with B 0.5, D 0.6, A 0.2.
        QTest::addRow("no buoyancy factor counts 0.5") << 0.4 << 30.0 << 0.0 << false << 9.36;
        // U drops from 0.5 to 0, so the first sum is 3.4 and the score 3.4 × 2.4 = 8.16.
        QTest::addRow("factor -1 counts 0") << 0.4 << 30.0 << -1.0 << true << 8.16;
        QTest::addRow("factor 1 counts 1") << 0.4 << 30.0 << 1.0 << true << 10.56;
        // U cannot pass 1, so this row equals the one above: 4.4 × 2.4 = 10.56.
        QTest::addRow("factor 3 is clamped to 1") << 0.4 << 30.0 << 3.0 << true << 10.56;
        // T = 1.5 × 1.0 − 2, M + 1 = 3.3.
        QTest::addRow("low protein and low solubility lose 2") << 0.1 << 5.0 << 0.0 << false << -1.65;
    }
    void balancedBoilieScore()
    {
        QFETCH(double, solubility);
        QFETCH(double, protein);
        QFETCH(double, buoyancyFactor);
        QFETCH(bool, hasFactor);
        Values v;
        v.solubility = solubility;
        v.protein = protein;
        Ingredient i = candidate("Probe meal", "meal", v);
        i.buoyancyFactor = buoyancyFactor;
        // Both fields have to be set together, because the factor is ignored in favour of 0.5
        // while the flag is false.
        i.buoyancyFactorExplicit = hasFactor;
        QFETCH(double, expected);
        QVN_COMPARE_NEAR(candidateIngredientPriority(i, {}, 0, BaitType::Boilie), expected, 1e-9);
    }

    void hookbaitLiftNeedIgnoresNutrientsOfHeavyCandidates()
    {
        // A baseline that needs lift ranks a candidate that cannot lift without its
        // nutrient value: its attraction no longer counts.
        Values low;
        low.attraction = 0.1;
        Values high;
        high.attraction = 0.9;
        // Both goals are needed: weak_lift states that the baseline lacks lift, and attraction is
        // the goal whose influence is measured.
        const QSet<QString> lift = goals(QStringLiteral("weak_lift,attraction"));
        const double heavyLow = candidateIngredientPriority(candidate("Probe meal", "meal", low), lift, 2,
                                                            BaitType::Popup);
        const double heavyHigh = candidateIngredientPriority(candidate("Probe meal", "meal", high), lift, 2,
                                                             BaitType::Popup);
        // Attraction 0.1 and 0.9 must give the same priority, as these candidates have no buoyancy
        // factor.
        QVN_COMPARE_NEAR(heavyLow, heavyHigh, 1e-9);

        Ingredient floatLow = candidate("Probe float", "meal", low);
        Ingredient floatHigh = candidate("Probe float", "meal", high);
        // The counter-check: the same two attraction values on candidates that do float. Without
        // it, the comparison above would also hold if attraction were ignored altogether. The loop
        // goes over pointers so that the changes reach the two variables and not copies.
        for (Ingredient *i : {&floatLow, &floatHigh}) {
            i->buoyancyFactor = 0.5;
            i->buoyancyFactorExplicit = true;
        }
        const double buoyantLow = candidateIngredientPriority(floatLow, lift, 2, BaitType::Popup);
        const double buoyantHigh = candidateIngredientPriority(floatHigh, lift, 2, BaitType::Popup);
        QVERIFY2(buoyantHigh > buoyantLow + 1.0,
                 qPrintable(QStringLiteral("%1 vs %2").arg(buoyantHigh).arg(buoyantLow)));
    }

    void familyWeights_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<QString>("baitType");
        // Six weights in the order binding, solubility, digestibility, bounded solubility, bounded
        // binding, buoyancy. The list built in the test must keep this order.
        QTest::addColumn<QList<double>>("weights");
        // A balanced profile, no profile and profile 8 leave the weights neutral at 1, even for
        // hook baits.
        QTest::addRow("balanced pop-up") << 0 << "popup" << QList<double>{1, 1, 1, 1, 1, 1};
        QTest::addRow("no profile on a boilie") << -1 << "boilie" << QList<double>{1, 1, 1, 1, 1, 1};
        QTest::addRow("hardness wafter") << 4 << "wafter" << QList<double>{2.2, 0.2, 0.2, 0.4, 5.2, 0.8};
        QTest::addRow("attraction boilie") << 2 << "boilie" << QList<double>{1.0, 4.0, 1.0, 4.0, 1.0, 1.0};
        QTest::addRow("high protein pop-up") << 7 << "popup" << QList<double>{1.4, 1.6, 4.6, 0.95, 0.85, 0.75};
        QTest::addRow("profile 8 keeps ones") << 8 << "popup" << QList<double>{1, 1, 1, 1, 1, 1};
    }
    void familyWeights()
    {
        QFETCH(int, profile);
        QFETCH(QString, baitType);
        QFETCH(QList<double>, weights);
        const PriorityFamilyWeights w = priorityFamilyWeights(profile, baitTypeFromText(baitType));
        const QList<double> actual{w.binding, w.solubility, w.digestibility, w.boundedSolubility, w.boundedBinding,
                                   w.buoyancy};
        QCOMPARE(actual, weights);
    }

    void profileBonus_data()
    {
        QTest::addColumn<int>("profile");
        QTest::addColumn<bool>("popupLike");
        QTest::addColumn<QString>("goalKeys");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<double>("digestibility");
        QTest::addColumn<double>("expected");
        // Pop-up-like baits are cut off before any bonus: a similar egg albumin earns 7.5 on the
        // hardness boilie further down.
        QTest::addRow("pop-ups get nothing") << 4 << true << "attraction" << "Egg albumin" << "albumin" << 0.6 << 0.0;
        QTest::addRow("attraction: hydrolysate") << 2 << false << "attraction" << "Probe" << "hydrolysate" << 0.6
                                                 << 3.0;
        QTest::addRow("attraction: flour") << 2 << false << "attraction" << "Probe" << "flour" << 0.6 << -2.0;
        // Bonus and deduction add up instead of excluding each other: 3.0 for the hydrolysate less
        // 2.0 for the flour gives 1.0.
        QTest::addRow("attraction: hydrolysate flour") << 2 << false << "attraction" << "Probe" << "hydrolysate,flour"
                                                       << 0.6 << 1.0;
        // The sum is 4.5. The 1.8 depends on digestibility: it is earned at 0.4 and lost at 0.3,
        // where 2.7 remains.
        QTest::addRow("balanced: hydrolysate, digestible") << 0 << false << "attraction" << "Probe" << "hydrolysate"
                                                           << 0.4 << 1.5 + 1.2 + 1.8;
        QTest::addRow("balanced: hydrolysate, not digestible") << 0 << false << "attraction" << "Probe"
                                                               << "hydrolysate" << 0.3 << 1.5 + 1.2;
        QTest::addRow("balanced: amino alone is penalised") << 0 << false << "attraction" << "Probe" << "amino"
                                                            << 0.3 << -2.5;
        // The large bonus goes to egg albumin. Lactalbumin contains the same word but, tagged as a
        // binder, earns just 2.0.
        QTest::addRow("hardness: egg albumin") << 4 << false << "" << "Egg albumin" << "albumin" << 0.3 << 7.5;
        QTest::addRow("hardness: lactalbumin binder") << 4 << false << "" << "Lactalbumin" << "binder" << 0.3
                                                      << 2.0;
        QTest::addRow("structure: casein") << 3 << false << "" << "Rennet casein" << "casein" << 0.3 << 6.0;
        QTest::addRow("no goals, profile 1") << 1 << false << "" << "Probe" << "hydrolysate" << 0.6 << 0.0;
        // Tags decide here: the word hydrolysate in the name is worth 0, whereas the tag earns 3.0
        // with the same profile and goal.
        QTest::addRow("name alone earns nothing") << 2 << false << "attraction" << "Fish hydrolysate" << "powder"
                                                  << 0.6 << 0.0;
    }
    void profileBonus()
    {
        QFETCH(int, profile);
        QFETCH(bool, popupLike);
        QFETCH(QString, goalKeys);
        QFETCH(QString, name);
        QFETCH(QString, tags);
        QFETCH(double, digestibility);
        Ingredient i;
        i.name = name;
        i.functionalTags = tags;
        i.digestibility.set(digestibility);
        const double bonus = BaseOptimizer::candidateScore(i, popupLike, profile, goals(goalKeys));
        QFETCH(double, expected);
        QVN_COMPARE_NEAR(bonus, expected, 1e-9);
    }

    void rankingCapsAndBackfill_data()
    {
        QTest::addColumn<QString>("baitType");
        QTest::addColumn<int>("binders");
        QTest::addColumn<int>("ranked");
        // The length of the ranked list depends on the bait type: 30 suitable binders are cut to
        // 12 for a boilie and to 25 for a pop-up.
        QTest::addRow("boilie keeps 12 of 30") << "boilie" << 30 << 12;
        QTest::addRow("pop-up keeps 25 of 30") << "popup" << 30 << 25;
        QTest::addRow("empty catalog ranks nothing") << "boilie" << 0 << 0;
    }
    void rankingCapsAndBackfill()
    {
        QFETCH(QString, baitType);
        QFETCH(int, binders);
        QList<Ingredient> catalog;
        for (int n = 0; n < binders; ++n) {
            Values v;
            // Binding rises from 0.30 to 0.59 in steps of 0.01, so the candidates are not all
            // alike and the order check has something to sort.
            v.binding = 0.3 + 0.01 * n;
            Ingredient i = candidate(QStringLiteral("Binder meal %1").arg(n), QStringLiteral("binder"), v);
            i.category = QStringLiteral("Binder");
            i.matchConfidence = 1.0;
            catalog.append(i);
        }
        const Recipe recipe;
        OptimizationBaseline baseline;
        baseline.baitType = baitTypeFromText(baitType);
        const TrialAnalyzer none;
        MutationSearchInputs in{recipe, baseline, {}, none};
        // The catalog is handed over by address, so the list has to be complete before the ranking
        // and stay alive while its result is read.
        in.catalog = &catalog;
        MutationSearchState s;
        s.profile = 3;
        // The bait type is given twice, as a kind in the baseline and as this flag in the state;
        // the two have to agree for the row to make sense.
        s.popupLike = baitType != QLatin1String("boilie");
        rankCandidates(in, s);
        QTEST(int(s.rankedCandidates.size()), "ranked");
        // Scores may be equal but must not rise along the list. Starting at 1 means an empty list
        // passes without any access.
        for (qsizetype n = 1; n < s.rankedCandidates.size(); ++n)
            QVERIFY(s.rankedCandidates.at(n - 1).rankScore >= s.rankedCandidates.at(n).rankScore);
    }

    void backfilledEntriesKeepPoolOrder()
    {
        // Three catalog rows that the realism pools admit but the profile refuses to
        // rank: they enter at 0.5 in pool order, on every run alike.
        QList<Ingredient> catalog;
        // The names are deliberately not in alphabetical order: sorting them would give Maize,
        // Rice, Wheat, which the final comparison would reject.
        for (const char *name : {"Wheat flour", "Maize flour", "Rice flour"}) {
            Ingredient i = candidate(QString::fromLatin1(name), QStringLiteral("cereal,flour"));
            i.category = QStringLiteral("Cereal");
            i.matchConfidence = 1.0;
            catalog.append(i);
        }
        const Recipe recipe;
        OptimizationBaseline baseline;
        baseline.baitType = BaitType::Boilie;
        const TrialAnalyzer none;
        MutationSearchInputs in{recipe, baseline, {}, none};
        in.catalog = &catalog;
        MutationSearchState s;
        s.profile = 2;
        rankCandidates(in, s);
        QCOMPARE(s.rankedCandidates.size(), 3);
        QStringList names;
        // The const view lets the loop read the list without making Qt detach, and so copy, the
        // shared data.
        for (const RankedCandidate &entry : std::as_const(s.rankedCandidates)) {
            QVN_COMPARE_NEAR(entry.rankScore, 0.5, 1e-12);
            names.append(entry.ingredient->name);
        }
        // The extra parentheses are needed because the macro would otherwise take the commas
        // inside the braces as argument separators.
        QCOMPARE(names, (QStringList{"Wheat flour", "Maize flour", "Rice flour"}));
    }
};

QTEST_GUILESS_MAIN(TestCandidatePriority)
#include "TestCandidatePriority.moc"
