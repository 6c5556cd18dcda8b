// How an advice item's ingredient change reads: exact add and reduce lines,
// readable names for keys, and the manual text of additions nobody simulated.
#include "advisor/RecommendationMutation.h"
#include "core/Recipe.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

// Checks the wording shown for an ingredient change, in three groups: an exchange with exact
// amounts, the name given to an ingredient, and the rewriting of gram additions that have no
// simulated donor. The first two groups compare returned text, while the third passes an advice
// list that is changed in place and then reads its item back. Expected sentences are compared as a
// whole in English, and a last test checks the ingredient name inside a German sentence. Both
// types are registered as metatypes so that they can be table cells.
Q_DECLARE_METATYPE(RecipeImprovementItem)
Q_DECLARE_METATYPE(Recipe)

namespace {

// The suggestion text is fixed and does not follow the amounts passed in. That lets a test see
// when the presentation falls back to the item's own suggestion instead of composing lines from
// the numbers.
RecipeImprovementItem dryReplacement(double add, double take, const QString &donorId)
{
    RecipeImprovementItem item;
    item.title = QStringLiteral("Improve Binding");
    item.suggestion = QStringLiteral("Add 20 g Wheat Gluten");
    item.mutationKind = MutationKind::DryReplacement;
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

// Sets no donor and no candidate id, so the ingredient can only be matched by its name, Whey. A
// suggested amount of -1 stands for no amount given.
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

// A dry mix of fishmeal and semolina, with whey only when asked.
Recipe dryMix(double whey_gPerKg)
{
    Recipe recipe;
    const auto add = [&recipe](const QString &id, const QString &name, double grams) {
        RecipeLine line;
        line.ingredientId = id;
        line.name = name;
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = grams;
        recipe.items.append(line);
    };
    // Whey is taken out of the fishmeal so that the dry mix stays at 1000 g: with 50 g it is 550 +
    // 400 + 50. At 0 g no whey line is added at all, which differs from a line holding 0 g.
    add(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 600.0 - whey_gPerKg);
    add(QStringLiteral("semolina"), QStringLiteral("Semolina"), 400.0);
    if (whey_gPerKg > 0.0)
        add(QStringLiteral("whey"), QStringLiteral("Whey"), whey_gPerKg);
    return recipe;
}

} // namespace

class TestRecommendationMutationPresentation : public QObject
{
    Q_OBJECT
private slots:
    // The two lines appear only for a dry replacement with a donor amount and a donor id. If any
    // of these is lacking, the item's own suggestion is shown, since a reduce line would then
    // claim something nobody worked out.
    void exactReplacementReadsAsTwoLines_data()
    {
        QTest::addColumn<MutationKind>("kind");
        QTest::addColumn<double>("add");
        QTest::addColumn<double>("take");
        QTest::addColumn<QString>("donorId");
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("exact");

        // Amounts are rounded to whole grams for display: 19.6 becomes 20 in both lines, so the
        // add and reduce figures agree.
        QTest::addRow("19.6 g shown as 20 g") << MutationKind::DryReplacement << 19.6 << 19.6 << "fishmeal"
                                              << "Add 20 g Wheat Gluten\nReduce Fishmeal by 20 g" << true;
        QTest::addRow("donor amount 0") << MutationKind::DryReplacement << 20.0 << 0.0 << "fishmeal"
                                        << "Add 20 g Wheat Gluten" << false;
        // The donor's name is still filled in here, so it is the id that decides whether the
        // exchange counts as exact.
        QTest::addRow("blank donor id") << MutationKind::DryReplacement << 20.0 << 20.0 << "  "
                                        << "Add 20 g Wheat Gluten" << false;
        QTest::addRow("manual advice") << MutationKind::ManualAdvisory << 20.0 << 20.0 << "fishmeal"
                                       << "Add 20 g Wheat Gluten" << false;
    }

    void exactReplacementReadsAsTwoLines()
    {
        QFETCH(MutationKind, kind);
        QFETCH(double, add);
        QFETCH(double, take);
        QFETCH(QString, donorId);
        QFETCH(QString, change);
        QFETCH(bool, exact);
        RecipeImprovementItem item = dryReplacement(add, take, donorId);
        item.mutationKind = kind;
        const MutationPresentation p = buildRecommendationMutationPresentation(item, nullptr, nullptr, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(p.changeText, change);
        QCOMPARE(p.exactDryReplacement, exact);
        // The note on the prediction belongs to exact replacements alone; manual advice has no
        // simulated result it could refer to.
        QCOMPARE(p.predictionNote.isEmpty(), !exact);
        QCOMPARE(p.candidateDisplayName, QStringLiteral("Wheat Gluten"));
    }

    // A given name wins over the id and is trimmed. Text that looks like a key is made readable by
    // turning underscores and hyphens into spaces and capitalising each word, so "zz_unknown-lt94"
    // becomes "Zz Unknown Lt94". With neither name nor id a fixed phrase is used, so the result is
    // not empty.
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
        QCOMPARE(mutationIngredientDisplayName(id, name, nullptr, nullptr, displayLanguageOf(QStringLiteral("en"))), shown);
    }

    // The first rows follow the order in which a range is looked for: the amount text, then a
    // range inside the suggestion, then the suggested amount, and finally a general phrase.
    void manualDryAdditions_data()
    {
        QTest::addColumn<RecipeImprovementItem>("item");
        QTest::addColumn<Recipe>("recipe");
        QTest::addColumn<MutationKind>("kind");
        QTest::addColumn<QString>("suggestion");

        const Recipe withWhey = dryMix(50.0);
        const QString tail = QStringLiteral("rebalance the dry mix to keep 1000 g. Exact replacement was not simulated.");
        QTest::addRow("amount text is the range")
            << gramAddition("10–20 g/kg", "Add Whey", -1) << withWhey << MutationKind::ManualAdvisory
            << "Consider increasing Whey within 10–20 g/kg and " + tail;
        // "fine-tune" holds no figure, so the range is picked out of the suggestion sentence.
        QTest::addRow("fine-tune takes the by-range")
            << gramAddition("fine-tune", "Increase Whey by 10–20 g/kg", -1) << withWhey << MutationKind::ManualAdvisory
            << "Consider increasing Whey within 10–20 g/kg and " + tail;
        QTest::addRow("fine-tune takes the amount")
            << gramAddition("fine-tune g/kg", "Increase Whey", 15) << withWhey << MutationKind::ManualAdvisory
            << "Consider increasing Whey within 15 g/kg and " + tail;
        QTest::addRow("fine-tune without amount")
            << gramAddition("fine-tune g/kg", "Increase Whey", -1) << withWhey << MutationKind::ManualAdvisory
            << "Consider increasing Whey within the suggested range and " + tail;
        // A suggestion that already asks for rebalancing keeps its text, so the request is not
        // made twice, but the item is still marked as manual advice.
        RecipeImprovementItem already = gramAddition("10 g/kg", "Add Whey and Rebalance the dry mix please", -1);
        QTest::addRow("already asks to rebalance") << already << withWhey << MutationKind::ManualAdvisory << already.suggestion;
        // Without a name no new sentence can be built around the ingredient, so the original text
        // is kept and the rebalancing request follows as a sentence of its own.
        RecipeImprovementItem unnamed = gramAddition("5 g/kg", "Add a binder", -1);
        unnamed.candidateName.clear();
        QTest::addRow("no candidate name")
            << unnamed << withWhey << MutationKind::ManualAdvisory
            << "Add a binder Rebalance the dry mix to keep 1000 g. Exact replacement was not simulated.";
        // A dose in ml/kg does not belong to the dry mix, so neither kind nor text changes. This
        // row and those for oil and set quantity expect the kind to remain None.
        RecipeImprovementItem liquid = gramAddition("10 g/kg", "Add Whey", -1);
        liquid.amountUnit = QStringLiteral("ml/kg");
        QTest::addRow("liquid unit untouched") << liquid << withWhey << MutationKind::None << liquid.suggestion;
        // The candidate is still Whey, so it is not the candidate's name that exempts this item.
        RecipeImprovementItem oil = gramAddition("10 g/kg", "Add Hemp Oil", -1);
        oil.category = 2;
        oil.ruleKey = QStringLiteral("improve.low_oil");
        QTest::addRow("oil item untouched") << oil << withWhey << MutationKind::None << oil.suggestion;
        // An exchange that was simulated must not be downgraded to manual advice or be given the
        // text saying that it was not simulated.
        RecipeImprovementItem exact = dryReplacement(20, 20, QStringLiteral("fishmeal"));
        exact.mutationKind = MutationKind::DryReplacement;
        QTest::addRow("simulated replacement untouched") << exact << withWhey << MutationKind::DryReplacement << exact.suggestion;
        RecipeImprovementItem setQuantity = gramAddition("10 g/kg", "Set Whey", -1);
        setQuantity.ingredientAction = 1;
        QTest::addRow("set quantity untouched") << setQuantity << withWhey << MutationKind::None << setQuantity.suggestion;
        // Asking to increase an ingredient the recipe lacks reads as if it were there.
        QTest::addRow("candidate missing from the recipe")
            << gramAddition("10–20 g/kg", "Add Whey", -1) << dryMix(0.0) << MutationKind::ManualAdvisory
            << "Consider adding Whey within 10–20 g/kg and " + tail;
        QTest::addRow("candidate missing, no range")
            << gramAddition("fine-tune g/kg", "Increase Whey", -1) << dryMix(0.0) << MutationKind::ManualAdvisory
            << "Consider adding Whey within the suggested range and " + tail;
        // The recipe calls the line Whey, not Whey Protein, so a match by name would fail and the
        // text would say "adding". The id finds the line, while the sentence keeps the item's own
        // name.
        RecipeImprovementItem byId = gramAddition("10–20 g/kg", "Add Whey", -1);
        byId.candidateName = QStringLiteral("Whey Protein");
        byId.candidateId = QStringLiteral("whey");
        QTest::addRow("candidate found by id")
            << byId << withWhey << MutationKind::ManualAdvisory << "Consider increasing Whey Protein within 10–20 g/kg and " + tail;
        // Copies the whey line, which is the last one in the other mix, and empties it. A line at
        // 0 g counts as missing, so the text says "adding" and not "increasing".
        Recipe zeroWhey = dryMix(0.0);
        zeroWhey.items.append(withWhey.items.last());
        zeroWhey.items.last().gramsPerKg = 0.0;
        QTest::addRow("candidate line at 0 g")
            << gramAddition("10–20 g/kg", "Add Whey", -1) << zeroWhey << MutationKind::ManualAdvisory
            << "Consider adding Whey within 10–20 g/kg and " + tail;
    }

    void manualDryAdditions()
    {
        QFETCH(RecipeImprovementItem, item);
        QFETCH(Recipe, recipe);
        QFETCH(MutationKind, kind);
        QFETCH(QString, suggestion);
        RecipeImprovementAdvice advice;
        advice.items.append(item);
        // Changes the items of the list in place, so both checks read from the list and not from
        // the fetched item, which still has the old values.
        markManualDryAdditions(advice, recipe, displayLanguageOf(QStringLiteral("en")));
        QCOMPARE(advice.items.first().mutationKind, kind);
        QCOMPARE(advice.items.first().suggestion, suggestion);
    }

    void manualDryAdditionNamesTheCandidateInTheLanguage()
    {
        // The item keeps the catalog's English name it was matched by; a German sentence names it in German.
        RecipeImprovementItem item = gramAddition("10–20 g/kg", "Add Squid Meal", -1);
        // The id is what leads to the German name; the stored name is English and would otherwise
        // end up in the sentence unchanged.
        item.candidateId = QStringLiteral("squid_meal");
        item.candidateName = QStringLiteral("Squid Meal");
        RecipeImprovementAdvice advice;
        advice.items.append(item);
        markManualDryAdditions(advice, dryMix(0.0), displayLanguageOf(QStringLiteral("de")));
        const QString suggestion = advice.items.first().suggestion;
        QVERIFY2(suggestion.contains(QStringLiteral("Tintenfischmehl")), qPrintable(suggestion));
        // Finding the German name is not enough by itself, since a sentence could carry both
        // names; the English one must be gone.
        QVERIFY2(!suggestion.contains(QStringLiteral("Squid Meal")), qPrintable(suggestion));
    }
};

// The macro defines main(), so this class is built as a program of its own. It runs without a GUI
// application object, which is enough because only text is checked.
QTEST_GUILESS_MAIN(TestRecommendationMutationPresentation)
#include "TestRecommendationMutationPresentation.moc"
