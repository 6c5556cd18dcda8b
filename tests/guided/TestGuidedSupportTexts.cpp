/*
 * Checks the wording and small decisions behind guided support: the HTML summary of a target, the
 * strategy texts it draws on, the sorting of ingredients into shelves and forms, and a few list
 * and value helpers. The summary tests compare whole strings, so a changed word, tag or paragraph
 * order fails them. The ingredient tests build one from a few fields and pass its search text
 * along separately, since that text decides wherever the form is unknown. The tests share no
 * state.
 */
#include "core/Ingredient.h"
#include "guided/GuidedIngredientTests.h"
#include "guided/GuidedItemAmounts.h"
#include "guided/GuidedSupportTexts.h"

#include <QTest>

using namespace GuidedSupport;

class TestGuidedSupportTexts : public QObject
{
    Q_OBJECT

private slots:
    void freeExperimentIgnoresTheInputs_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("budget");
        QTest::addRow("all empty") << QString() << QString() << QString();
        QTest::addRow("all set") << QStringLiteral("Winter bait") << QStringLiteral("Cold water")
                                 << QStringLiteral("Economy");
    }

    void freeExperimentIgnoresTheInputs()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, budget);
        // The last argument selects the mode. With false the three choices are ignored, so both
        // rows share one fixed text; guidedSummary() passes true.
        QCOMPARE(formatFreeExperimentSummary(primary, secondary, budget, false),
                 QStringLiteral("<p><b>Mode: Free Experiment</b></p>"
                                "<p>QVN will not guide this recipe toward a fixed target.</p>"
                                "<p>Use this mode when experimenting freely with catalog ingredients.</p>"));
    }

    void guidedSummary_data()
    {
        QTest::addColumn<QString>("primary");
        QTest::addColumn<QString>("secondary");
        QTest::addColumn<QString>("budget");
        QTest::addColumn<QString>("expected");

        // An empty strategy gives the "No target" title and a prompt, and an empty budget reads as
        // "Not considered". Paragraphs with nothing to list, such as targets and roles, are left
        // out instead of being printed empty.
        QTest::addRow("nothing chosen")
            << QString() << QString() << QString()
            << QStringLiteral("<h3>Target: No target</h3>"
                              "<p><b>Design focus:</b> Choose a primary strategy to see guidance.</p>"
                              "<p><b>Budget:</b> Not considered — Budget is not considered for this guidance.</p>");
        QTest::addRow("strategy, goal and economy")
            << QStringLiteral("Winter bait") << QStringLiteral("Cold water") << QStringLiteral("Economy")
            << QStringLiteral("<h3>Target: Winter bait + Cold water</h3>"
                              "<p><b>Design focus:</b> Cold-water bait with fast activation and easy digestion.</p>"
                              "<p><b>Targets:</b> low oil, high digestibility, good solubility, fast activation</p>"
                              "<p><b>Ingredient roles:</b> soluble protein, digestible base, low-oil attractor, "
                              "soluble digestible signal</p>"
                              "<p><b>Watch:</b> avoid excessive oil, avoid heavy fatty profile</p>"
                              "<p><b>Budget:</b> Economy — Prioritise lower-cost base ingredients and avoid "
                              "expensive attractors unless necessary.</p>");
        // The label "None" counts as no secondary goal, so the title has no " + None". An unknown
        // budget drops its paragraph, whereas an empty one in the first row still prints "Not
        // considered".
        QTest::addRow("literal None secondary, unknown budget")
            << QStringLiteral("Shelf stable") << QStringLiteral("None") << QStringLiteral("Luxury")
            << QStringLiteral("<h3>Target: Shelf stable</h3>"
                              "<p><b>Design focus:</b> Recipe direction focused on preservation, controlled water "
                              "activity, and stability.</p>"
                              "<p><b>Targets:</b> controlled free water, preservative system, stable moisture</p>"
                              "<p><b>Ingredient roles:</b> humectant, salt, preservative, low-free-water liquid "
                              "system</p>"
                              "<p><b>Watch:</b> recipe quality and shelf stability are separate, control water "
                              "phase, not just moisture</p>");
        // An unknown strategy keeps its name in the title but has no design focus, and it does not
        // get the prompt that an empty one gets. User text is escaped while the summary's own tags
        // stay as markup.
        QTest::addRow("markup escaped, labels stay bold")
            << QStringLiteral("Mine <b> & co") << QString() << QStringLiteral("Premium")
            << QStringLiteral("<h3>Target: Mine &lt;b&gt; &amp; co</h3>"
                              "<p><b>Budget:</b> Premium — Allow higher-cost ingredients where they provide a "
                              "clear functional benefit.</p>");
        // The secondary goal adds its own wording to each list: "harder physical structure" as a
        // target and "harder structure" as a role. Neither choice has a caution, so there is no
        // "Watch" paragraph.
        QTest::addRow("secondary goals differ in target")
            << QStringLiteral("Custom / experimental") << QStringLiteral("Nuisance fish resistance")
            << QStringLiteral("Balanced")
            << QStringLiteral("<h3>Target: Custom / experimental + Nuisance fish resistance</h3>"
                              "<p><b>Design focus:</b> Free-form guided target for testing a custom bait idea.</p>"
                              "<p><b>Targets:</b> harder physical structure</p>"
                              "<p><b>Ingredient roles:</b> harder structure</p>"
                              "<p><b>Budget:</b> Balanced — Balance performance with realistic ingredient "
                              "cost.</p>");
    }

    void guidedSummary()
    {
        QFETCH(QString, primary);
        QFETCH(QString, secondary);
        QFETCH(QString, budget);
        QFETCH(QString, expected);
        QCOMPARE(formatFreeExperimentSummary(primary, secondary, budget, true), expected);
    }

    void catalogueLookupIsExact()
    {
        // These four are the roles printed in the "Shelf stable" summary above: humectant, salt,
        // preservative and low-free-water liquid system.
        QCOMPARE(labGuidedStrategyRoles(QStringLiteral("Shelf stable")).size(), 4);
        QCOMPARE(labGuidedStrategyCautions(QStringLiteral("High buoyancy")),
                 labGuidedStrategyCautions(QStringLiteral("Pop-up")));
        // Labels must match exactly. Lower case finds nothing here, and a leading space finds
        // nothing on the next line, so callers have to pass the label as it is listed.
        QVERIFY(labGuidedStrategyDescription(QStringLiteral("winter bait")).isEmpty());
        QVERIFY(labGuidedStrategyTargets(QStringLiteral(" Winter bait")).isEmpty());
        // The labels ending in "resistant" and "resistance" are two separate entries with
        // different targets. Merging them as a spelling variant would lose one of the texts.
        QCOMPARE(labGuidedSecondaryTargets(QStringLiteral("Crayfish / crab resistant")),
                 QStringList{QStringLiteral("stronger physical durability")});
        QCOMPARE(labGuidedSecondaryTargets(QStringLiteral("Crayfish / crab resistance")),
                 QStringList{QStringLiteral("stronger binder shell")});
    }

    void shelfKind_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("searchText");
        QTest::addColumn<int>("kind");
        // The rows with two matching words fix the order of the checks. Semolina alone is a dry
        // base, but salt in the same text moves the ingredient to the dry shelf group.
        QTest::addRow("salt beats semolina") << QString() << QStringLiteral("semolina with sea salt")
                                             << int(GuidedShelfKind::DryShelf);
        QTest::addRow("liver powder beats flour") << QString() << QStringLiteral("liver powder on flour")
                                                  << int(GuidedShelfKind::DryFunctional);
        QTest::addRow("plain semolina") << QString() << QStringLiteral("semolina") << int(GuidedShelfKind::DryBase);
        // A known form is decided before the words: "salt brine" is Liquid here although salt
        // would otherwise make it DryShelf. The next row is the reverse, where a dry form stops
        // "syrup" from making it a liquid.
        QTest::addRow("liquid form decides") << QStringLiteral("Liquid") << QStringLiteral("salt brine")
                                             << int(GuidedShelfKind::Liquid);
        QTest::addRow("dry form keeps a syrup word dry") << QStringLiteral("dry") << QStringLiteral("syrup powder")
                                                         << int(GuidedShelfKind::DryFunctional);
        // With no known form the text alone has to show that the ingredient is a liquid.
        QTest::addRow("unknown form, liquid hydrolysate") << QString() << QStringLiteral("krill hydrolysate")
                                                          << int(GuidedShelfKind::Liquid);
        QTest::addRow("unknown form, glycerine") << QString() << QStringLiteral("pure glycerine")
                                                 << int(GuidedShelfKind::Liquid);
        QTest::addRow("binder only") << QString() << QStringLiteral("egg binder") << int(GuidedShelfKind::DryFunctional);
        QTest::addRow("reference family") << QString() << QStringLiteral("robin red") << int(GuidedShelfKind::DryBase);
        // DryFunctional is also the fallback, for a text with no known word as well as for an
        // empty one. That result therefore doesn't prove that a keyword matched.
        QTest::addRow("nothing known") << QString() << QStringLiteral("mystery dust")
                                       << int(GuidedShelfKind::DryFunctional);
        QTest::addRow("empty text") << QString() << QString() << int(GuidedShelfKind::DryFunctional);
    }

    void shelfKind()
    {
        QFETCH(QString, tab);
        QFETCH(QString, searchText);
        QFETCH(int, kind);
        Ingredient ingredient;
        // The tab text is turned into a form first. An empty tab stands for the unknown form in
        // these rows.
        ingredient.form = knownRecipeLineType(tab);
        QCOMPARE(int(guidedStructuredKindOf(ingredient, searchText)), kind);
    }

    void searchTextJoinsEveryTextInOrder()
    {
        // Eleven fields are joined by ten separators of space, line break and space, all in lower
        // case. Six of them are filled here, and the five empty ones show as separators with
        // nothing between them. A new or moved field changes this string.
        Ingredient ingredient;
        ingredient.name = QStringLiteral("Krill Meal");
        ingredient.id = QStringLiteral("KRILL");
        ingredient.form = knownRecipeLineType(QStringLiteral("Dry"));
        ingredient.intelligenceTags = QStringLiteral("Marine");
        ingredient.notes = QStringLiteral("Fine");
        ingredient.matchedKey = QStringLiteral("krill_meal");
        // Empty fields keep their place, so the separators always come in the same number.
        QCOMPARE(guidedIngredientSearchText(ingredient),
                 QStringLiteral("krill meal \n krill \n  \n dry \n  \n marine \n  \n  \n  \n fine \n krill_meal"));
    }

    void formMatches_data()
    {
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isOil");
        QTest::addColumn<bool>("asLiquid");
        QTest::addColumn<bool>("asDry");

        // The oil flag outweighs the form: an ingredient marked dry but flagged as oil is accepted
        // as a liquid and refused as dry.
        QTest::addRow("dry form flagged as oil") << QStringLiteral("dry") << QStringLiteral("Hemp Oil Cake") << true
                                                 << true << false;
        QTest::addRow("liquid form") << QStringLiteral("Liquid") << QStringLiteral("Salmon Oil") << false << true
                                     << false;
        // The two answers are not opposites. An unknown form with this name fits both sides, so
        // code that needs the dry answer must ask for it and not negate the liquid one.
        QTest::addRow("unknown form, liquid name prefix")
            << QString() << QStringLiteral("Liquid Liver") << false << true << true;
        QTest::addRow("unknown form, liquid keyword in the text")
            << QString() << QStringLiteral("Corn Steep Liquor") << false << true << false;
        // Begins with the same word as "Liquid Liver" but is refused as dry, so the prefix alone
        // does not settle the dry side.
        QTest::addRow("unknown form, liquid name only") << QString() << QStringLiteral("Liquid Yeast Extract") << false
                                                        << true << false;
        // Without any sign of a liquid, an unknown form is treated as dry.
        QTest::addRow("unknown form, nothing liquid") << QString() << QStringLiteral("Mystery Dust") << false << false
                                                      << true;
    }

    void formMatches()
    {
        QFETCH(QString, tab);
        QFETCH(QString, name);
        QFETCH(bool, isOil);
        QFETCH(bool, asLiquid);
        QFETCH(bool, asDry);
        Ingredient ingredient;
        ingredient.form = knownRecipeLineType(tab);
        ingredient.name = name;
        ingredient.isOil = isOil;
        // The search text is built from the ingredient, so it has to come after the form and name
        // are set.
        const QString search = guidedIngredientSearchText(ingredient);
        QCOMPARE(guidedFormMatches(ingredient, search, true), asLiquid);
        QCOMPARE(guidedFormMatches(ingredient, search, false), asDry);
    }

    void listHelpers()
    {
        QStringList lines;
        // An empty list writes the fallback as its single item. The fallback is not checked for
        // being blank, so an empty one leaves a bare "- " line.
        appendDashedItems(lines, {}, QString());
        QCOMPARE(lines, QStringList{QStringLiteral("- ")});
        appendDashedItems(lines, {QStringLiteral("a"), QStringLiteral("b")}, QStringLiteral("none"));
        // The helper adds to the lines already there, so the first "- " remains. The fallback
        // "none" is not used because the list has items.
        QCOMPARE(lines, (QStringList{QStringLiteral("- "), QStringLiteral("- a"), QStringLiteral("- b")}));

        QStringList labels;
        appendUniqueNonBlank(labels, QStringLiteral("Cork"));
        // Uniqueness respects case, so "cork" is kept beside "Cork". Just the exact repeat and the
        // blank text that follow are dropped.
        appendUniqueNonBlank(labels, QStringLiteral("cork"));
        appendUniqueNonBlank(labels, QStringLiteral("Cork"));
        appendUniqueNonBlank(labels, QStringLiteral("  "));
        QCOMPARE(labels, (QStringList{QStringLiteral("Cork"), QStringLiteral("cork")}));
    }

    void smallValues()
    {
        QCOMPARE(recipeTypeKey(RecipeType::Wafter), QStringLiteral("wafter"));
        QCOMPARE(recipeTypeKey(RecipeType::Popup), QStringLiteral("popup"));
        QCOMPARE(recipeTypeKey(RecipeType::Boilie), QStringLiteral("boilie"));
        // A value that matches none of the types above falls back to the boilie key, so the caller
        // gets a usable key and no error.
        QCOMPARE(recipeTypeKey(static_cast<RecipeType>(7)), QStringLiteral("boilie"));
        // An unset number reads as 0.0, the same as a stored zero. Code that must tell the two
        // apart has to look at the OptionalNumber itself.
        QCOMPARE(optionalNumberOrZero(OptionalNumber()), 0.0);
        QCOMPARE(optionalNumberOrZero(OptionalNumber(12.5)), 12.5);
    }
};

// The guiless main creates a QCoreApplication, so the tests run without a display. The class is
// declared in a .cpp file, which is why its moc output is included right after.
QTEST_GUILESS_MAIN(TestGuidedSupportTexts)
#include "TestGuidedSupportTexts.moc"
