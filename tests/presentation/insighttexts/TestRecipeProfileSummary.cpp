/*
 * Checks how a recipe and its composition insight become a short bait profile, and how that
 * profile is turned into HTML. Local helpers build a one-line recipe and an insight with middling
 * liquid values, and a test then sets the inputs it is about. Several tests pass both through
 * detectProfile and compare one list of the returned summary, while profileName, groupOf and html
 * are also called directly. Expected texts are compared word for word, so a new wording, order or
 * limit in the summary code needs a matching change here.
 */
#include "presentation/insighttexts/RecipeProfileSummary.h"

#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Recipe.h"

#include <QTest>

namespace {

// The bait type is given as text and goes through baitTypeFromText, so the rows also cover
// spellings such as "Popup" with a capital. The single dry line is there because detectProfile
// reports no profile for a recipe without lines.
Recipe recipeWithLine(const QString &baitType = QStringLiteral("boilie"))
{
    Recipe recipe;
    recipe.baitType = baitTypeFromText(baitType);
    RecipeLine line;
    line.name = QStringLiteral("Birdfood");
    line.type = RecipeLineType::Dry;
    line.gramsPerKg = 500;
    recipe.items = {line};
    return recipe;
}

// Group shares are percentages such as 30.0, while the fishmeal share is given on a smaller scale,
// such as 0.2. Hydration and absorption get fixed mid-range values; notes() overwrites them
// because its texts depend on them.
RecipeCompositionInsight insightWith(const QList<InsightShare> &groups, const QString &style = QString(),
                                     double fishmealShare = 0.0)
{
    RecipeCompositionInsight i;
    i.roleGroupPercentages = groups;
    i.baitStyleId = style;
    i.fishmealShare = fishmealShare;
    i.hydrationDemand = 0.55;
    i.waterAbsorptionScore = 0.5;
    return i;
}

} // namespace

// Qt Test runs the private slots as tests. A slot whose name ends in _data is not a test itself:
// it fills the table for the slot of the same name, which then runs once per row and reads its
// columns with QFETCH by name and exact type.
class TestRecipeProfileSummary : public QObject
{
    Q_OBJECT

private slots:
    void emptyRecipe();
    void profileNames_data();
    void profileNames();
    void groupLabels_data();
    void groupLabels();
    void shareLines_data();
    void shareLines();
    void signalLists_data();
    void signalLists();
    void mainSignalsCapped();
    void notes_data();
    void notes();
    void htmlLayout();
};

void TestRecipeProfileSummary::emptyRecipe()
{
    // The null second argument is used for each detectProfile call in this class, so the expected
    // texts must come from the recipe and the insight alone.
    const BaitProfileSummary s = RecipeProfileSummary::detectProfile(Recipe(), nullptr, insightWith({}));
    QVERIFY(!s.hasProfile);
    QCOMPARE(RecipeProfileSummary::html(s), QStringLiteral("Add ingredients to detect the bait profile."));
}

void TestRecipeProfileSummary::profileNames_data()
{
    QTest::addColumn<QString>("baitType");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("name");
    // Bait type is stronger than style: both this row and the wafter row carry a marine style that
    // would otherwise give the marine name.
    QTest::addRow("popup wins") << "Popup" << "marine_fishmeal" << "Popup / hookbait profile";
    QTest::addRow("wafter wins") << "wafter" << "marine_fishmeal" << "Wafter / balanced hookbait";
    QTest::addRow("marine style") << "boilie" << "modern_marine" << "Marine / fishmeal boilie";
    QTest::addRow("stick mix") << "boilie" << "soluble_stick_mix" << "High-leakage attraction bait";
    QTest::addRow("nut seed") << "boilie" << "nut_seed_mix" << "Nut / sweet profile";
    // The reverse case: the bait type is a plain boilie, so the style decides and popup_mix still
    // leads to the popup name.
    QTest::addRow("popup style on a boilie") << "boilie" << "popup_mix" << "Popup / hookbait profile";
    // An unrecognised style id must end in the same general name as an empty one, not in an empty
    // heading.
    QTest::addRow("unknown style") << "boilie" << "mystery_style" << "Mixed / general food-bait profile";
    QTest::addRow("empty style") << "boilie" << "" << "Mixed / general food-bait profile";
}

void TestRecipeProfileSummary::profileNames()
{
    QFETCH(QString, baitType);
    QFETCH(QString, style);
    QFETCH(QString, name);
    QCOMPARE(RecipeProfileSummary::profileName(style, recipeWithLine(baitType)), name);
}

void TestRecipeProfileSummary::groupLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addRow("protein") << "protein" << "Protein meals";
    // Keys are looked up without regard to case, and both spellings, "fibre" and "fiber", share
    // one label.
    QTest::addRow("upper-case fibre") << "FIBRE" << "Fibre";
    QTest::addRow("fiber") << "fiber" << "Fibre";
    QTest::addRow("soluble") << "soluble" << "Soluble triggers";
    // A key without a label comes back exactly as given, capitals and underscore included, so a
    // custom group can still be shown.
    QTest::addRow("unknown unchanged") << "Marine_Extra" << "Marine_Extra";
}

void TestRecipeProfileSummary::groupLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(RecipeProfileSummary::groupOf(key), label);
}

void TestRecipeProfileSummary::shareLines_data()
{
    QTest::addColumn<QList<InsightShare>>("groups");
    QTest::addColumn<QStringList>("lines");
    // Oil at 7.99 is dropped although it would round to 8, so the cut-off applies to the raw share
    // and rounding comes afterwards. The rest is sorted downwards as 40, 20 and 12.6, and 12.6 is
    // printed as 13%.
    QTest::addRow("rounded and sorted")
        << QList<InsightShare>{{"binder", 12.6}, {"protein", 40.0}, {"oil", 7.99}, {"custom", 20.0}}
        << QStringList{"Protein meals (40%)", "custom (20%)", "Binders (13%)"};
    // Soluble at 15% is well above the cut-off and is missing only because three shares are shown
    // at most.
    QTest::addRow("fourth dropped")
        << QList<InsightShare>{{"protein", 30.0}, {"cereal", 25.0}, {"binder", 20.0}, {"soluble", 15.0}}
        << QStringList{"Protein meals (30%)", "Cereal bulk (25%)", "Binders (20%)"};
    // Equal shares must stay in input order, which needs a stable sort; otherwise the two labels
    // could swap places.
    QTest::addRow("equal shares keep order")
        << QList<InsightShare>{{"oil", 10.0}, {"fiber", 10.0}} << QStringList{"Oils (10%)", "Fibre (10%)"};
    QTest::addRow("none at 8") << QList<InsightShare>{{"protein", 7.9}} << QStringList();
}

void TestRecipeProfileSummary::shareLines()
{
    QFETCH(QList<InsightShare>, groups);
    QFETCH(QStringList, lines);
    const BaitProfileSummary s = RecipeProfileSummary::detectProfile(recipeWithLine(), nullptr, insightWith(groups));
    QCOMPARE(s.shareLines, lines);
    // The italic tag marks the share line in the HTML, so it must be absent when no group is large
    // enough and present otherwise.
    QCOMPARE(RecipeProfileSummary::html(s).contains(QLatin1String("<i>")), !lines.isEmpty());
}

void TestRecipeProfileSummary::signalLists_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<QList<InsightShare>>("groups");
    QTest::addColumn<double>("fishmeal");
    QTest::addColumn<QStringList>("main");
    QTest::addColumn<QStringList>("support");
    // Without any groups, the style id alone has to produce both the main signal and the support
    // text.
    QTest::addRow("milk style")
        << "milk_protein" << QList<InsightShare>{} << 0.0
        << QStringList{"Milk proteins"} << QStringList{"Milk proteins support firmness"};
    // Fishmeal share 0.2 brings the marine signal, and 5% krill adds its own line beside it. The
    // 30% protein group accounts for the firmness text, as the next row shows with the same group
    // and no fishmeal.
    QTest::addRow("marine with krill")
        << "" << QList<InsightShare>{{"protein", 30.0}, {"krill_meal", 5.0}} << 0.2
        << QStringList{"Fishmeal and pre-digested marine proteins", "Krill / shellfish support"}
        << QStringList{"Milk proteins support firmness"};
    // A creamy milk and nut recipe: its protein group is large, and it holds no fishmeal.
    QTest::addRow("protein group without fishmeal")
        << "" << QList<InsightShare>{{"protein", 30.0}} << 0.0 << QStringList()
        << QStringList{"Milk proteins support firmness"};
    // The same 5% krill as in the marine row, but without fishmeal or a protein group, must leave
    // both lists empty.
    QTest::addRow("krill alone says nothing")
        << "" << QList<InsightShare>{{"krill_meal", 5.0}} << 0.0 << QStringList() << QStringList();
    QTest::addRow("birdfood and cereal")
        << "" << QList<InsightShare>{{"birdfood", 20.0}, {"cereal", 15.0}} << 0.0
        << QStringList{"Birdfood and seed meals", "Cereal binder bulk"} << QStringList{"Birdfood and cereal structure"};
    // Two groups of 10% and 8% make 18% protein together, and the row expects the firmness text
    // for that total. The main list names milk proteins alone, since plant protein has no main
    // line of its own here.
    QTest::addRow("protein groups add up")
        << "" << QList<InsightShare>{{"milk_protein", 10.0}, {"plant_protein", 8.0}} << 0.0
        << QStringList{"Milk proteins"} << QStringList{"Milk proteins support firmness"};
}

void TestRecipeProfileSummary::signalLists()
{
    QFETCH(QString, style);
    QFETCH(QList<InsightShare>, groups);
    QFETCH(double, fishmeal);
    QFETCH(QStringList, main);
    QFETCH(QStringList, support);
    const BaitProfileSummary s =
        RecipeProfileSummary::detectProfile(recipeWithLine(), nullptr, insightWith(groups, style, fishmeal));
    QCOMPARE(s.mainSignals, main);
    QCOMPARE(s.supportSignals, support);
}

void TestRecipeProfileSummary::mainSignalsCapped()
{
    // Offers more signals than fit. Cereal at 15% earned a line in signalLists, yet it is missing
    // here, because five other signals are taken first. Nut comes after cereal in the input but is
    // kept, so the order of the output follows the rules and not the input or the size of the
    // share.
    RecipeCompositionInsight insight = insightWith(
        {{"protein", 20.0}, {"soluble", 10.0}, {"milk", 10.0}, {"birdfood", 10.0}, {"cereal", 15.0}, {"nut", 10.0}},
        QStringLiteral("marine_fishmeal"), 0.15);
    insight.freeAminoSignal.detected = true;
    insight.freeAminoSignal.signal = 0.9;
    const BaitProfileSummary s = RecipeProfileSummary::detectProfile(recipeWithLine(QStringLiteral("popup")), nullptr, insight);
    QCOMPARE(s.mainSignals, QStringList({"Fishmeal and pre-digested marine proteins", "Soluble liquids and feeding triggers",
                                         "Milk proteins", "Birdfood and seed meals", "Nut, seed and oil-rich materials"}));
}

void TestRecipeProfileSummary::notes_data()
{
    QTest::addColumn<double>("demand");
    QTest::addColumn<double>("absorption");
    QTest::addColumn<bool>("stabilized");
    QTest::addColumn<double>("leakage");
    QTest::addColumn<QStringList>("notes");
    // Absorption of 0.3 does not pull the wording down: demand of 0.7 still reads as
    // moderate-high.
    QTest::addRow("high") << 0.7 << 0.3 << false << 0.2 << QStringList{"Liquid phase is moderate-high."};
    // Values above the fraction range are read as percentages, so 42.0 counts as 0.42 and gives
    // the moderate-low text.
    QTest::addRow("low, in percent") << 42.0 << 40.0 << false << 0.2 << QStringList{"Liquid phase is moderate-low."};
    QTest::addRow("leaky") << 0.5 << 0.5 << false << 0.58
                           << QStringList{"Liquid phase is moderate.", "Best read as a food-bait attraction profile"};
    // Leakage of 0.9 would earn the attraction note, since 0.58 does so in the row above.
    // Preservation support takes that place, so a single note follows the liquid phase text.
    QTest::addRow("stabilized wins") << 0.5 << 0.5 << true << 0.9
                                     << QStringList{"Liquid phase is moderate.", "Shelf-stable boilie signals detected"};
}

void TestRecipeProfileSummary::notes()
{
    QFETCH(double, demand);
    QFETCH(double, absorption);
    QFETCH(bool, stabilized);
    QFETCH(double, leakage);
    QFETCH(QStringList, notes);
    RecipeCompositionInsight insight = insightWith({});
    insight.hydrationDemand = demand;
    insight.waterAbsorptionScore = absorption;
    insight.hasPreservationSupport = stabilized;
    insight.leakageScore = leakage;
    QCOMPARE(RecipeProfileSummary::detectProfile(recipeWithLine(), nullptr, insight).profileNotes, notes);
}

void TestRecipeProfileSummary::htmlLayout()
{
    // The summary is filled by hand, so this pins the markup without detectProfile. The "%1" in
    // the name must survive, which would fail if later text were inserted by a chained arg() call.
    // "&" and "<" must be escaped, and the empty list of main signals must leave no heading
    // behind.
    BaitProfileSummary s;
    s.hasProfile = true;
    s.profileName = QStringLiteral("Nut & %1 profile");
    s.shareLines = {QStringLiteral("Oils (12%)"), QStringLiteral("x<y (9%)")};
    s.supportSignals = {QStringLiteral("Binder-rich structure")};
    QCOMPARE(RecipeProfileSummary::html(s),
             QStringLiteral("<p style='margin:0 0 2px 0;padding:0;'><b>Detected profile:</b> Nut &amp; %1 profile</p>"
                            "<p style='margin:0 0 2px 0;padding:0;'><i>Oils (12%) \u00b7 x&lt;y (9%)</i></p>"
                            "<p style='margin:0 0 2px 0;'><b>Support</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'>"
                            "<li style='margin:0 0 1px 0;'>Binder-rich structure</li></ul>"));
}

// Creates a QCoreApplication without a GUI and runs the class. The moc include below is needed
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_GUILESS_MAIN(TestRecipeProfileSummary)
#include "TestRecipeProfileSummary.moc"
