// Advice for the recipes tab reconciled with the recipe's warnings: the
// structure and release guard and the review items that answer findings.
#include "advisor/WarningListAdvice.h"
#include "presentation/diagnosis/RecipeDiagnosticFinding.h"
#include "core/RecipeImprovementAdvice.h"

#include <QTest>

// QTest stores table cells in QVariant, so both types must be registered, at global scope, before
// a column uses them. The column of type QList<RecipeDiagnosticFinding> needs no declaration of
// its own, because Qt derives it from the element type.
Q_DECLARE_METATYPE(RecipeImprovementItem)
Q_DECLARE_METATYPE(RecipeDiagnosticFinding)

namespace {

// Leaving out the text gives a finding with only a key and a title, which lets a test show that
// one of these two is enough to raise a signal.
RecipeDiagnosticFinding finding(const QString &key, const QString &title, const QString &text = QString())
{
    RecipeDiagnosticFinding f;
    f.key = key;
    f.title = title;
    f.text = text;
    return f;
}

// The list is marked valid even when it holds no findings, so what a test sees depends on the
// findings alone.
RecipeWarningList warningsOf(const QList<RecipeDiagnosticFinding> &findings)
{
    RecipeWarningList list;
    list.valid = true;
    list.findings = findings;
    return list;
}

// Builds an item that carries a full set of amounts, so isReviewOnly() is false for it until the
// guard clears them. The default action 3 marks an addition; rows that must not count as one pass
// 1 or 5.
RecipeImprovementItem adding(const QString &ruleKey, int category, const QString &suggestion,
                             const QString &candidate = QString(), int action = 3)
{
    RecipeImprovementItem item;
    item.ruleKey = ruleKey;
    item.title = QStringLiteral("Title of ") + ruleKey;
    item.reason = QStringLiteral("Reason.");
    item.category = category;
    item.suggestion = suggestion;
    item.candidateName = candidate;
    // The id follows from the name: "Wheat Gluten" gives "wheat_gluten", and an empty name gives
    // an empty id.
    item.candidateId = candidate.isEmpty() ? QString() : candidate.toLower().replace(QLatin1Char(' '), QLatin1Char('_'));
    item.ingredientAction = action;
    item.amountText = QStringLiteral("about 20 g/kg");
    // The three amounts agree with each other, 10 + 20 = 30, and none equals the cleared value
    // that isReviewOnly() looks for.
    item.currentAmount = 10.0;
    item.suggestedAmount = 30.0;
    item.amountDelta = 20.0;
    item.actionParam = true;
    item.tradeOff = QStringLiteral("Trade-off.");
    item.priorityText = QStringLiteral("High");
    item.priorityLevel = 1;
    item.confidence = 0.7;
    return item;
}

// An item counts as review only when every trace of a dose is gone: no amount text, -1 for both
// amounts, a zero delta, action 5 and no action parameter. Action 5 alone is not enough, since an
// item from adding() with that action still has its amounts.
bool isReviewOnly(const RecipeImprovementItem &item)
{
    return item.amountText.isEmpty() && item.currentAmount == -1.0 && item.suggestedAmount == -1.0
           && item.amountDelta == 0.0 && item.ingredientAction == 5 && !item.actionParam;
}

// guard() puts these sentences into the text of a finding, so the guard has to recognise its
// signals from the wording of the warning.
const QString kHard = QStringLiteral("Very hard bait: signal release may take longer");
const QString kEgg = QStringLiteral("High egg content can make the bait rubbery");
const QString kOil = QStringLiteral("High oil load for cold water attraction");
const QString kWater = QStringLiteral("Internal water retention is high");

// The replacement suggestions are compared as whole strings, so a change of wording in the advisor
// has to be repeated here.
const QString kAminoReview =
    QStringLiteral("Review amino balance using a protein source that does not increase hardness.");
const QString kBinderReview = QStringLiteral("Test breakdown time first. If breakdown is too fast, add a small amount "
                                             "of neutral structure ingredient rather than strong binders.");
const QString kEggReview = QStringLiteral("Avoid adding more egg-based ingredients; test the finished bait texture "
                                          "and adjust other components instead.");

} // namespace

// Each table-driven test has a _data slot that fills the rows; QTest runs it first and then calls
// the test once per row.
class TestWarningListAdvice : public QObject
{
    Q_OBJECT
private slots:
    void guard_data()
    {
        // For a row with dropped set, the last three columns are fillers, because guard() returns
        // before it reads them.
        QTest::addColumn<QStringList>("warningTexts");
        QTest::addColumn<RecipeImprovementItem>("item");
        QTest::addColumn<bool>("dropped");
        QTest::addColumn<QString>("suggestion");
        QTest::addColumn<bool>("reviewOnly");
        QTest::addColumn<QString>("candidate");

        // Action 5 means this item adds nothing, yet its rule asks for more oil, which would
        // contradict a warning about too much of it.
        const RecipeImprovementItem lowOil = adding("improve.low_oil", 2, "Consider fish oil", "", 5);
        // A warning on another subject must leave even a strong binder alone, which shows that the
        // guard acts on signals and not on ingredients.
        QTest::addRow("no signal leaves the item") << QStringList{"Cost is above budget"}
                                                   << adding("improve.low_binding", 0, "Add Wheat Gluten", "Wheat Gluten")
                                                   << false << "Add Wheat Gluten" << false << "Wheat Gluten";
        QTest::addRow("oil signal drops low-oil advice that adds nothing")
            << QStringList{kOil} << lowOil << true << "" << false << "";
        // The same warning does not remove an amino item, although it adds fish oil outright; the
        // rule that made the item matters as well as the ingredient.
        QTest::addRow("oil signal keeps an amino item naming fish oil")
            << QStringList{kOil} << adding("improve.amino_limit", 3, "Add Fish Oil", "Fish Oil") << false
            << "Add Fish Oil" << false << "Fish Oil";
        // No candidate is given here, so the soya can be found only in the suggestion text.
        QTest::addRow("oil signal drops a full-fat soya addition")
            << QStringList{kOil} << adding("improve.low_binding", 0, "Add Full Fat Soya by 20 g/kg") << true << "" << false
            << "";
        // Action 1 reduces the oil and so agrees with the warning; dropping every item that names
        // oil would lose this advice.
        QTest::addRow("oil signal keeps a reduction of oil")
            << QStringList{kOil} << adding("improve.high_oil", 1, "Reduce Fish Oil by 5–10 ml/kg", "", 1) << false
            << "Reduce Fish Oil by 5–10 ml/kg" << false << "";
        // The casein is the candidate itself, so cutting it from the text would leave amounts that
        // belong to nothing. The whole item turns into a review, and the other two alternatives go
        // with it.
        QTest::addRow("hard: first alternative casein")
            << QStringList{kHard}
            << adding("improve.amino_limit", 3, "Add Casein by 10–25 g/kg or Krill Meal by 10–20 g/kg or Whey Protein",
                      "Casein")
            << false << kAminoReview << true << "";
        // Here the candidate is krill meal and the casein is just one of the choices joined by
        // "or". That part alone is cut, and the item keeps its candidate and its amounts.
        QTest::addRow("hard: second alternative casein")
            << QStringList{kHard}
            << adding("improve.amino_limit", 3, "Add Krill Meal by 10–20 g/kg or Casein by 10–25 g/kg or Whey Protein",
                      "Krill Meal")
            << false << "Add Krill Meal by 10–20 g/kg or Whey Protein" << false << "Krill Meal";
        QTest::addRow("hard: amino item not adding is never rewritten")
            << QStringList{kHard} << adding("improve.amino_limit", 3, "Review Casein share", "Casein", 1) << false
            << "Review Casein share" << false << "Casein";
        QTest::addRow("egg signal: amino item naming egg albumen")
            << QStringList{kEgg} << adding("improve.amino_limit", 3, "Add Egg Albumen by 10–20 g/kg", "Egg Albumen")
            << false << kAminoReview << true << "";
        // Gluten is no egg, so the egg signal has no effect on it; the next row shows the same
        // ingredient rewritten under the hard signal.
        QTest::addRow("egg signal only: wheat gluten binder unchanged")
            << QStringList{kEgg} << adding("improve.low_binding", 0, "Add Wheat Gluten", "Wheat Gluten") << false
            << "Add Wheat Gluten" << false << "Wheat Gluten";
        QTest::addRow("hard: binder naming gluten")
            << QStringList{kHard} << adding("improve.low_binding", 0, "Add 20 g Wheat Gluten", "Wheat Gluten") << false
            << kBinderReview << true << "";
        // Egg albumin matches both the binder rule and the egg rule. The binder rule has to win,
        // so the order of the two checks in the guard matters.
        QTest::addRow("hard and egg: egg albumin gets the binder texts")
            << QStringList{kHard, kEgg} << adding("improve.low_binding", 0, "Add 20 g Egg Albumin", "Egg Albumin")
            << false << kBinderReview << true << "";
        // The water retention warning raises the egg rule without naming egg, and the rule reaches
        // a category 1 item as well as binders.
        QTest::addRow("water retention: whole egg powder in a release item")
            << QStringList{kWater} << adding("improve.high_solubility", 1, "Add Whole Egg Powder", "Whole Egg Powder")
            << false << kEggReview << true << "";
        // The suggestion names egg but the candidate is semolina. The item becomes a review, yet
        // the name stays, because it is cleared only when it is itself the ingredient to avoid.
        QTest::addRow("egg signal: candidate name kept when it is no egg")
            << QStringList{kEgg} << adding("improve.low_binding", 0, "Add egg product blend", "Semolina") << false
            << kEggReview << true << "Semolina";
    }

    void guard()
    {
        QFETCH(QStringList, warningTexts);
        QFETCH(RecipeImprovementItem, item);
        QFETCH(bool, dropped);
        QFETCH(QString, suggestion);
        QFETCH(bool, reviewOnly);
        QFETCH(QString, candidate);
        QList<RecipeDiagnosticFinding> findings;
        // Key and title are neutral and the same for all warnings, so a signal can come only from
        // the text.
        for (const QString &text : warningTexts)
            findings.append(finding(QStringLiteral("insight.warning"), QStringLiteral("Warning"), text));
        // The control item stands first and names no ingredient. It must survive in every row,
        // which shows that the guard removes or rewrites single items and keeps their order.
        const RecipeImprovementItem other = adding("improve.other", 4, "Keep this", "", 5);
        QList<RecipeImprovementItem> items{other, item};
        RecipeImprovementAdvisor::applyStructureReleaseGuard(items, warningsOf(findings));
        // The size is checked before last() is read: if the tested item were wrongly dropped,
        // last() would return the control item.
        QCOMPARE(items.size(), dropped ? 1 : 2);
        QCOMPARE(items.first().suggestion, other.suggestion);
        if (dropped)
            return;
        const RecipeImprovementItem &guarded = items.last();
        QCOMPARE(guarded.suggestion, suggestion);
        QCOMPARE(isReviewOnly(guarded), reviewOnly);
        QCOMPARE(guarded.candidateName, candidate);
        // Name and id have to be cleared together, or the item would still point to an ingredient
        // that its text no longer mentions.
        if (candidate.isEmpty())
            QVERIFY(guarded.candidateId.isEmpty());
        // What the guard never touches.
        QCOMPARE(guarded.title, item.title);
        QCOMPARE(guarded.reason, item.reason);
        QCOMPARE(guarded.priorityText, item.priorityText);
        QCOMPARE(guarded.priorityLevel, item.priorityLevel);
        QCOMPARE(guarded.confidence, item.confidence);
        QCOMPARE(guarded.ruleKey, item.ruleKey);
        // Reviews have lost their amount, and the row where one alternative is cut changes its
        // suggestion. The amount text is therefore compared only for items the guard left as they
        // were.
        if (!reviewOnly && suggestion == item.suggestion)
            QCOMPARE(guarded.amountText, item.amountText);
    }

    // The findings here have no text, so the signals must come from key and title. The trade-off
    // is rewritten too, and it shows which of the two rules took the item.
    void guardTradeOffs()
    {
        QList<RecipeImprovementItem> items{adding("improve.low_binding", 0, "Add Blood Plasma", "Blood Plasma"),
                                           adding("improve.low_solubility", 1, "Add Egg Compound", "Egg Compound")};
        RecipeImprovementAdvisor::applyStructureReleaseGuard(
            items, warningsOf({finding("structure.hard", "Hard structure"), finding("egg.rubbery", "Rubbery texture")}));
        QCOMPARE(items.at(0).tradeOff, QStringLiteral("Adding strong binders can slow release and increase hardness."));
        // The egg compound is a strong structure builder too, and rule b comes first.
        QCOMPARE(items.at(1).tradeOff, QStringLiteral("Adding strong binders can slow release and increase hardness."));

        // The same egg compound gets the egg trade-off once the hardness finding is gone, so the
        // binder text above was due to that signal and not to the ingredient.
        QList<RecipeImprovementItem> eggOnly{adding("improve.low_solubility", 1, "Add Egg Compound", "Egg Compound")};
        RecipeImprovementAdvisor::applyStructureReleaseGuard(eggOnly, warningsOf({finding("egg", "Dense bait")}));
        QCOMPARE(eggOnly.first().tradeOff, QStringLiteral("Adding more egg-based ingredients can increase density, "
                                                          "rubbery texture, and water retention."));
    }

    void warningItems_data()
    {
        // The columns added and mergeKeys run in parallel: entry i names the rule of the new item
        // and the key of the finding it answers.
        QTest::addColumn<QList<RecipeDiagnosticFinding>>("findings");
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QStringList>("mergeKeys");
        QTest::addRow("no matching findings") << QList<RecipeDiagnosticFinding>{finding("cost.high", "Cost is high")}
                                              << QStringList{} << QStringList{} << QStringList{};
        // The title says nothing about broken lines, so this match rests on the key alone.
        QTest::addRow("broken lines by key")
            << QList<RecipeDiagnosticFinding>{finding("data.broken_lines", "Check the table")} << QStringList{}
            << QStringList{"improve.broken_lines"} << QStringList{"data.broken_lines"};
        // The finding is matched by its words, and the merge key is still the finding's own key,
        // not the key the rule looks for first.
        QTest::addRow("broken line in any capitalisation")
            << QList<RecipeDiagnosticFinding>{finding("data.other", "Data", "Two BROKEN LINES found")}
            << QStringList{} << QStringList{"improve.broken_lines"} << QStringList{"data.other"};
        // An item with the same rule key is already in the list, so the finding adds no second
        // one.
        QTest::addRow("stale inventory added once")
            << QList<RecipeDiagnosticFinding>{finding("inventory.stale", "Inventory changed")}
            << QStringList{"improve.inventory_stale"} << QStringList{} << QStringList{};
        QTest::addRow("a cost note about inventory prices")
            << QList<RecipeDiagnosticFinding>{finding("cost.note", "Cost", "Uses inventory prices")} << QStringList{}
            << QStringList{"improve.inventory_stale"} << QStringList{"cost.note"};
        // The cost note comes first in the list and matches by words, but the later finding with
        // the exact key is chosen. The search for the key must therefore cover the whole list
        // before any words are tried.
        QTest::addRow("exact key before words")
            << QList<RecipeDiagnosticFinding>{finding("cost.note", "Cost", "Uses inventory prices"),
                                              finding("inventory.stale", "Stock")}
            << QStringList{} << QStringList{"improve.inventory_stale"} << QStringList{"inventory.stale"};
        QTest::addRow("egg and drying by words")
            << QList<RecipeDiagnosticFinding>{finding("texture.rubbery", "Rubbery texture"),
                                              finding("drying.low", "Low drying loss")}
            << QStringList{} << QStringList{"improve.egg_high", "improve.water_retention"}
            << QStringList{"texture.rubbery", "drying.low"};
    }

    void warningItems()
    {
        QFETCH(QList<RecipeDiagnosticFinding>, findings);
        QFETCH(QStringList, existing);
        QFETCH(QStringList, added);
        QFETCH(QStringList, mergeKeys);
        QList<RecipeImprovementItem> items;
        for (const QString &key : existing)
            items.append(adding(key, 6, "Existing", "", 5));
        RecipeImprovementAdvisor::addWarningListAdvice(items, warningsOf(findings));
        // Without this check a missing item would make the at() calls below read past the end of
        // the list.
        QCOMPARE(items.size(), existing.size() + added.size());
        for (int i = 0; i < added.size(); ++i) {
            // New items are appended, so they start right after the existing ones.
            const RecipeImprovementItem &item = items.at(existing.size() + i);
            QCOMPARE(item.ruleKey, added.at(i));
            QCOMPARE(item.mergeKey, mergeKeys.at(i));
            // Advice that answers a warning is for review only: it carries action 5 and neither an
            // amount nor a candidate.
            QCOMPARE(item.ingredientAction, 5);
            QVERIFY(item.amountText.isEmpty());
            QVERIFY(item.candidateName.isEmpty());
        }
    }

    void warningItemValues()
    {
        QList<RecipeImprovementItem> items;
        // One finding for each of the four rules, so the result holds the four items in rising
        // rule order: 5, 15, 120 and 125.
        RecipeImprovementAdvisor::addWarningListAdvice(
            items, warningsOf({finding("data.broken_lines", "Broken"), finding("inventory.stale", "Stale"),
                               finding("egg", "High egg content"), finding("dry", "Drying efficiency is low")}));
        QCOMPARE(items.size(), 4);
        const RecipeImprovementItem &broken = items.at(0);
        QCOMPARE(broken.title, QStringLiteral("Fix broken ingredient lines"));
        QCOMPARE(broken.priorityText, QStringLiteral("High"));
        // The smaller number is the more urgent one: broken lines have level 0, the inventory
        // change has level 1.
        QCOMPARE(broken.priorityLevel, 0);
        QCOMPARE(broken.category, 8);
        QCOMPARE(broken.confidence, 1.0);
        QCOMPARE(broken.ruleOrder, 5);
        QCOMPARE(broken.detail, QStringLiteral("This recipe contains ingredient lines that no longer match the catalog."));
        const RecipeImprovementItem &stale = items.at(1);
        QCOMPARE(stale.title, QStringLiteral("Review inventory changes"));
        QCOMPARE(stale.priorityLevel, 1);
        QCOMPARE(stale.category, 6);
        QCOMPARE(stale.ruleOrder, 15);
        QVERIFY(stale.detail.isEmpty());
        const RecipeImprovementItem &egg = items.at(2);
        QCOMPARE(egg.title, QStringLiteral("Review egg level"));
        QCOMPARE(egg.priorityText, QStringLiteral("Low"));
        QCOMPARE(egg.confidence, 0.55);
        QCOMPARE(egg.ruleOrder, 120);
        const RecipeImprovementItem &drying = items.at(3);
        QCOMPARE(drying.title, QStringLiteral("Review drying profile"));
        QCOMPARE(drying.confidence, 0.65);
        QCOMPARE(drying.ruleOrder, 125);
        QCOMPARE(drying.targetMetric, QStringLiteral("drying_loss"));
        QCOMPARE(drying.suggestion, QStringLiteral("Increase drying time or adjust the drying profile if you need a "
                                                   "harder finished bait."));
    }

    void textTests()
    {
        // The text is lowered before the search and the search words are already in lower case.
        QVERIFY(lowerTextContainsAny(QStringLiteral("Very HARD bait"), {QStringLiteral("very hard")}));
        // Every string contains the empty string, so an empty search word has to be skipped or it
        // would match any text.
        QVERIFY(!lowerTextContainsAny(QStringLiteral("anything"), {QString()}));
        RecipeImprovementItem item;
        item.suggestion = QStringLiteral("Add");
        item.candidateName = QStringLiteral("Wheat Gluten");
        // Suggestion and candidate are joined with a space: "add wheat gluten" contains "add
        // wheat", while a join without the space would match "addwheat" instead.
        QVERIFY(adviceItemMentionsAny(item, {QStringLiteral("add wheat")}));
        QVERIFY(!adviceItemMentionsAny(item, {QStringLiteral("addwheat")}));
        const RecipeWarningList list = warningsOf({finding("a.key", "Title", "Text")});
        // Key, title and text form one string with single spaces between them, so a search phrase
        // can run across the fields.
        QVERIFY(warningListMentionsAny(list, {QStringLiteral("a.key title text")}));
        // The result is empty when neither the key nor one of the words is found, so callers have
        // to test it before use.
        QVERIFY(!findWarningFinding(list, QStringLiteral("b.key"), {QStringLiteral("missing")}));
    }
};

// Creates the main function without a GUI application. The moc file included after it is needed
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestWarningListAdvice)
#include "TestWarningListAdvice.moc"
