// How an advice item's ingredient change reads: exact add and reduce lines,
// readable names for keys, and the manual text of additions nobody simulated.
#include "advisor/RecommendationMutation.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

Q_DECLARE_METATYPE(RecipeImprovementItem)

namespace {

RecipeImprovementItem dryReplacement(double add, double take, const QString &donorId)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Improve Binding");
    item.suggestion = QStringLiteral("Add 20 g Wheat Gluten");
    item.mutationKind = QStringLiteral("DRY_REPLACEMENT");
    item.candidateName = QStringLiteral("Wheat Gluten");
    item.candidateId = QStringLiteral("wheat_gluten");
    item.donorId = donorId;
    item.donorName = QStringLiteral("Fishmeal");
    item.suggestedAmount = add;
    item.donorAmount = take;
    item.ingredientAction = 3;
    item.amountUnit = QStringLiteral("g/kg");
    return item;
}

RecipeImprovementItem gramAddition(const QString &amountText, const QString &suggestion, double suggested)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Improve digestibility");
    item.ruleKey = QStringLiteral("improve.low_digestibility");
    item.ingredientAction = 3;
    item.candidateName = QStringLiteral("Whey");
    item.amountText = amountText;
    item.suggestion = suggestion;
    item.suggestedAmount = suggested;
    return item;
}

} // namespace

class TestRecommendationMutationPresentation : public QObject
{
    Q_OBJECT
private slots:
    void exactReplacementReadsAsTwoLines_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("add");
        QTest::addColumn<double>("take");
        QTest::addColumn<QString>("donorId");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("exact");

        QTest::addRow("19.6 g shown as 20 g") << "DRY_REPLACEMENT" << 19.6 << 19.6 << "fishmeal"
                                              << "Add 20 g Wheat Gluten\nReduce Fishmeal by 20 g" << true;
        QTest::addRow("lower-case kind") << "dry_replacement" << 20.0 << 20.0 << "fishmeal"
                                         << "Add 20 g Wheat Gluten\nReduce Fishmeal by 20 g" << true;
        QTest::addRow("donor amount 0") << "DRY_REPLACEMENT" << 20.0 << 0.0 << "fishmeal"
                                        << "Add 20 g Wheat Gluten" << false;
        QTest::addRow("blank donor id") << "DRY_REPLACEMENT" << 20.0 << 20.0 << "  "
                                        << "Add 20 g Wheat Gluten" << false;
        QTest::addRow("manual advice") << "MANUAL_ADVISORY" << 20.0 << 20.0 << "fishmeal"
                                       << "Add 20 g Wheat Gluten" << false;
    }

    void exactReplacementReadsAsTwoLines()
    {
        QFETCH(QString, kind);
        QFETCH(double, add);
        QFETCH(double, take);
        QFETCH(QString, donorId);
        QFETCH(QString, change);
        QFETCH(bool, exact);
        RecipeImprovementItem item = dryReplacement(add, take, donorId);
        item.mutationKind = kind;
        const MutationPresentation p = buildRecommendationMutationPresentation(item, nullptr, nullptr);
        QCOMPARE(p.changeText, change);
        QCOMPARE(p.exactDryReplacement, exact);
        QCOMPARE(p.predictionNote.isEmpty(), !exact);
        QCOMPARE(p.candidateDisplayName, QStringLiteral("Wheat Gluten"));
    }

    void displayNames_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::addRow("plain name") << "x_id" << " Semolina " << "Semolina";
        QTest::addRow("machine key as name") << "" << "fish_meal" << "Fish Meal";
        QTest::addRow("both empty") << "" << "" << "Unknown ingredient";
        QTest::addRow("unknown id") << "zz_unknown-lt94" << "" << "Zz Unknown Lt94";
    }

    void displayNames()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(mutationIngredientDisplayName(id, name, nullptr, nullptr), shown);
    }

    void manualDryAdditions_data()
    {
        QTest::addColumn<RecipeImprovementItem>("item");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suggestion");

        const QString tail = QStringLiteral("rebalance the dry mix to keep 1000 g. Exact replacement was not simulated.");
        QTest::addRow("amount text is the range")
            << gramAddition("10–20 g/kg", "Add Whey", -1) << "MANUAL_ADVISORY"
            << "Consider increasing Whey within 10–20 g/kg and " + tail;
        QTest::addRow("fine-tune takes the by-range")
            << gramAddition("fine-tune", "Increase Whey by 10–20 g/kg", -1) << "MANUAL_ADVISORY"
            << "Consider increasing Whey within 10–20 g/kg and " + tail;
        QTest::addRow("fine-tune takes the amount")
            << gramAddition("fine-tune g/kg", "Increase Whey", 15) << "MANUAL_ADVISORY"
            << "Consider increasing Whey within 15 g/kg and " + tail;
        QTest::addRow("fine-tune without amount")
            << gramAddition("fine-tune g/kg", "Increase Whey", -1) << "MANUAL_ADVISORY"
            << "Consider increasing Whey within the suggested range and " + tail;
        RecipeImprovementItem already = gramAddition("10 g/kg", "Add Whey and Rebalance the dry mix please", -1);
        QTest::addRow("already asks to rebalance") << already << "MANUAL_ADVISORY" << already.suggestion;
        RecipeImprovementItem unnamed = gramAddition("5 g/kg", "Add a binder", -1);
        unnamed.candidateName.clear();
        QTest::addRow("no candidate name")
            << unnamed << "MANUAL_ADVISORY"
            << "Add a binder Rebalance the dry mix to keep 1000 g. Exact replacement was not simulated.";
        RecipeImprovementItem liquid = gramAddition("10 g/kg", "Add Whey", -1);
        liquid.amountUnit = QStringLiteral("ml/kg");
        QTest::addRow("liquid unit untouched") << liquid << "" << liquid.suggestion;
        RecipeImprovementItem oil = gramAddition("10 g/kg", "Add Hemp Oil", -1);
        oil.category = 2;
        oil.ruleKey = QStringLiteral("improve.low_oil");
        QTest::addRow("oil item untouched") << oil << "" << oil.suggestion;
        RecipeImprovementItem exact = dryReplacement(20, 20, QStringLiteral("fishmeal"));
        exact.mutationKind = QStringLiteral("dry_replacement");
        QTest::addRow("simulated replacement untouched") << exact << "dry_replacement" << exact.suggestion;
        RecipeImprovementItem setQuantity = gramAddition("10 g/kg", "Set Whey", -1);
        setQuantity.ingredientAction = 1;
        QTest::addRow("set quantity untouched") << setQuantity << "" << setQuantity.suggestion;
    }

    void manualDryAdditions()
    {
        QFETCH(RecipeImprovementItem, item);
        QFETCH(QString, kind);
        QFETCH(QString, suggestion);
        RecipeImprovementAdvice advice;
        advice.items.append(item);
        markManualDryAdditions(advice);
        QCOMPARE(advice.items.first().mutationKind, kind);
        QCOMPARE(advice.items.first().suggestion, suggestion);
    }
};

QTEST_GUILESS_MAIN(TestRecommendationMutationPresentation)
#include "TestRecommendationMutationPresentation.moc"
