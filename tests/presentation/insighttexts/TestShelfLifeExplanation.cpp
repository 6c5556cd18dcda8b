/*
 * Checks the shelf-life explanation, which sorts facts about moisture, liquids, preservation, eggs
 * and drying into main drivers, shelf support, watch-outs and data notes, and then renders them as
 * HTML. A local explain wrapper fills in the arguments that the tests do not vary, so a test
 * states just the recipe, insight, estimate or drying profile it needs. The lists have size limits
 * and a fixed order, which many comparisons rely on. One test installs a translator in the
 * application and takes it out again before checking.
 */
#include "presentation/insighttexts/ShelfLifeExplanation.h"

#include "analysis/reanalysis/ShelfLifeEstimator.h"
#include "analysis/preservation/ShelfState.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "core/Ingredient.h"
#include "core/inventory/InventoryIngredientRow.h"
#include "core/Recipe.h"
#include "support/Builders.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

using TestSupport::catalogLine;
using TestSupport::recipeLine;

namespace {

// This note is expected first wherever the watch-outs are compared as a whole. One of the two
// storage notes below follows it, depending on whether preservation was found.
const QString kModelNote = QStringLiteral("Estimate is model-based, not laboratory water activity.");
const QString kColdStore = QStringLiteral("Fresh bait should be stored cold/frozen unless a preservation system is added.");
const QString kShelfStore = QStringLiteral("Shelf-stable results require controlled drying and correct storage.");
const QString kMetadataNote = QStringLiteral("Preservation detection uses catalog data with name fallback.");

Recipe recipeWith(const QList<RecipeLine> &lines)
{
    Recipe r;
    r.items = lines;
    return r;
}

Recipe plainRecipe()
{
    return recipeWith({recipeLine(QStringLiteral("Semolina"), 500)});
}

// The default risk text mentions neither pH nor salt, since either word would add a data note, as
// riskNote shows.
ShelfLifeEstimate validEstimate(const QString &risk = QStringLiteral("Moderate stability"))
{
    ShelfLifeEstimate e;
    e.valid = true;
    e.risk = risk;
    return e;
}

// A negative percentage means unknown. The shelf moisture is used first, and the finished moisture
// just steps in when it is unknown.
RecipeCompositionInsight moistInsight(double shelfMoisture, double finishedMoisture = -1.0)
{
    RecipeCompositionInsight i;
    i.shelfMoisturePct = shelfMoisture;
    i.finishedMoisturePct = finishedMoisture;
    return i;
}

// Catalog and inventory are passed as empty lists, so ingredients have to be recognised from the
// recipe lines themselves. Mind the order: this wrapper takes the drying profile before the state,
// while the real function takes the state first.
ShelfLifeExplanationSections explain(const Recipe &recipe, const RecipeCompositionInsight &insight,
                                     const ShelfLifeEstimate &estimate = validEstimate(), int drying = 0,
                                     const ShelfState &state = ShelfState())
{
    return ShelfLifeExplanation::explain(recipe, insight, estimate, state, drying, QList<Ingredient>(),
                                         QList<InventoryIngredientRow>(), 55.0);
}

/** Gives the drying profile tag of the analysis one translated text, as a .qm file would. */
class ProfileTagTranslator : public QTranslator
{
public:
    explicit ProfileTagTranslator(QString text) : m_text(std::move(text)) {}
    // QTranslator reports itself as empty until a file is loaded, and installTranslator returns
    // false for an empty translator. The test checks that return value.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        // Context and source text must both match. For other texts a null string tells Qt that
        // there is no translation here, so the lookup goes on and can end at the source text.
        return qstrcmp(context, "RecipeInsights") == 0 && qstrcmp(sourceText, "Air-dried profile") == 0 ? m_text
                                                                                                       : QString();
    }

private:
    QString m_text;
};

} // namespace

class TestShelfLifeExplanation : public QObject
{
    Q_OBJECT

private slots:
    void noContent_data();
    void noContent();
    void moistureDriver_data();
    void moistureDriver();
    void liquidSources_data();
    void liquidSources();
    void translatedProfileTagIsNoHumectant_data();
    void translatedProfileTagIsNoHumectant();
    void preservationAmounts_data();
    void preservationAmounts();
    void storageWatchOut_data();
    void storageWatchOut();
    void eggNotes();
    void riskNote_data();
    void riskNote();
    void listsAreCapped();
    void liquidAmountFor_data();
    void liquidAmountFor();
    void cardHtml();
};

void TestShelfLifeExplanation::noContent_data()
{
    QTest::addColumn<bool>("lines");
    QTest::addColumn<bool>("valid");
    // Each row breaks one of two conditions: the recipe needs lines and the estimate must be
    // valid. Moisture of 25 would otherwise give a main driver.
    QTest::addRow("no lines") << false << true;
    QTest::addRow("invalid estimate") << true << false;
}

void TestShelfLifeExplanation::noContent()
{
    QFETCH(bool, lines);
    QFETCH(bool, valid);
    ShelfLifeEstimate estimate = validEstimate();
    estimate.valid = valid;
    const ShelfLifeExplanationSections s = explain(lines ? plainRecipe() : Recipe(), moistInsight(25), estimate);
    QVERIFY(!s.hasContent);
    QVERIFY(s.mainDrivers.isEmpty() && s.watchOuts.isEmpty());
    QCOMPARE(ShelfLifeExplanation::sectionsHtml(s), QString());
    // The headline is independent of the sections, so the card still shows it when there is
    // nothing to explain.
    QCOMPARE(ShelfLifeExplanation::cardHtml(QStringLiteral("Shelf life: 3-5 days"), s),
             QStringLiteral("<p style='margin:0 0 2px 0;'>Shelf life: 3-5 days</p>"));
}

void TestShelfLifeExplanation::moistureDriver_data()
{
    QTest::addColumn<double>("shelf");
    QTest::addColumn<double>("finished");
    QTest::addColumn<QString>("driver");
    // Both limits are inclusive: exactly 21 already counts as important for drying, and exactly 16
    // still counts as low. Values between them, such as 18.3, get the neutral sentence.
    QTest::addRow("21 is drying-critical") << 21.0 << -1.0 << "Finished moisture is around 21.0%, so drying is important.";
    QTest::addRow("16 is low") << 16.0 << -1.0 << "Finished moisture is relatively low at about 16.0%.";
    // The finished moisture of 30 would call for the drying text, but the known shelf moisture of
    // 18.3 wins.
    QTest::addRow("between") << 18.3 << 30.0 << "Finished moisture is around 18.3%.";
    QTest::addRow("falls back to finished") << -1.0 << 22.5 << "Finished moisture is around 22.5%, so drying is important.";
    QTest::addRow("both unknown") << -1.0 << -1.0 << "";
}

void TestShelfLifeExplanation::moistureDriver()
{
    QFETCH(double, shelf);
    QFETCH(double, finished);
    QFETCH(QString, driver);
    const ShelfLifeExplanationSections s = explain(plainRecipe(), moistInsight(shelf, finished));
    // Without preservation the last main driver says so.
    QStringList expected{QStringLiteral("No strong humectant/preservative system was detected.")};
    // The moisture sentence goes to the front, since the list is compared in order and the missing
    // preservation system is reported last.
    if (!driver.isEmpty())
        expected.prepend(driver);
    QCOMPARE(s.mainDrivers, expected);
}

void TestShelfLifeExplanation::liquidSources_data()
{
    QTest::addColumn<QStringList>("water");
    QTest::addColumn<QStringList>("humectants");
    QTest::addColumn<QString>("driver");
    // " Water " is trimmed, and "Air-dried profile" is taken out of the humectants, because that
    // list also carries the drying profile, which is no ingredient.
    QTest::addRow("both") << QStringList{" Water ", "Liver liquid"} << QStringList{"Glycerin", "Air-dried profile"}
                          << "The recipe contains a substantial liquid phase. Water, Liver liquid contribute water, "
                             "while Glycerin primarily act as humectants.";
    // A blank source is skipped. "Shelf PROFILE" is filtered regardless of case, which leaves no
    // humectant, so the sentence names water alone.
    QTest::addRow("water only") << QStringList{"Water", " "} << QStringList{"Shelf PROFILE"}
                                << "Detected water sources: Water.";
    QTest::addRow("humectants only") << QStringList() << QStringList{"Glycerin", "Propylene glycol"}
                                     << "Liquid phase includes humectants (Glycerin, Propylene glycol) that are not free water.";
    // After the drying note is removed both lists are empty, and no liquid sentence may appear.
    QTest::addRow("drying note only") << QStringList() << QStringList{"AIR-DRIED"} << "";
}

void TestShelfLifeExplanation::liquidSources()
{
    QFETCH(QStringList, water);
    QFETCH(QStringList, humectants);
    QFETCH(QString, driver);
    // Unknown moisture keeps the moisture sentence out, so a liquid sentence, if there is one,
    // comes first.
    RecipeCompositionInsight insight = moistInsight(-1);
    insight.finishedWaterSources = water;
    insight.finishedProfileTags = humectants;
    const ShelfLifeExplanationSections s = explain(plainRecipe(), insight);
    // Without a liquid sentence the first entry is compared with the last, which proves little by
    // itself. The size check below settles it: one entry means that just the missing preservation
    // system is reported.
    QCOMPARE(s.mainDrivers.constFirst(), driver.isEmpty() ? s.mainDrivers.constLast() : driver);
    QCOMPARE(s.mainDrivers.size(), driver.isEmpty() ? 1 : 2);
}

void TestShelfLifeExplanation::translatedProfileTagIsNoHumectant_data()
{
    QTest::addColumn<QString>("tag");
    QTest::addRow("English") << "Air-dried profile";
    // The German and Polish tags contain neither "profile" nor "air-dried", so a search for the
    // English words would list them as humectants. They have to be recognised through their
    // translation.
    QTest::addRow("German") << "Profil lufttrocknen";
    QTest::addRow("Polish") << "Profil suszenia na powietrzu";
}

void TestShelfLifeExplanation::translatedProfileTagIsNoHumectant()
{
    QFETCH(QString, tag);
    ProfileTagTranslator translator(tag);
    // The translator has to be in place before the tag is built and must stay until explain has
    // run, so that both see the same translated text.
    QVERIFY(QCoreApplication::installTranslator(&translator));
    RecipeCompositionInsight insight = moistInsight(14.0);
    // The analysis appends the translated tag after the humectant lines.
    insight.finishedProfileTags = {QStringLiteral("Glycerin"), QCoreApplication::translate("RecipeInsights", "Air-dried profile")};
    const ShelfLifeExplanationSections sections = explain(plainRecipe(), insight);
    // Removed before the check, because a failing QVERIFY leaves the function at once and would
    // skip this call.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY(sections.mainDrivers.contains(
        QStringLiteral("Liquid phase includes humectants (Glycerin) that are not free water.")));
}

void TestShelfLifeExplanation::preservationAmounts_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<QStringList>("support");
    // The unit follows the line type: the same 12 is shown as ml/kg for a liquid line and as g/kg
    // for a dry one in the next row.
    QTest::addRow("propylene glycol as liquid")
        << QList<RecipeLine>{recipeLine("Semolina", 500), recipeLine("Propylene glycol", 12, "liquid")}
        << QStringList{"Propylene glycol support is present (12.0 ml/kg).",
                       "Lower finished moisture plus preservation support helps shelf life."};
    QTest::addRow("propylene glycol as dry line")
        << QList<RecipeLine>{recipeLine("Semolina", 500), recipeLine("Propylene glycol", 12)}
        << QStringList{"Propylene glycol support is present (12.0 g/kg).",
                       "Lower finished moisture plus preservation support helps shelf life."};
    // Two preservatives give one line each, and the sentence about lower moisture comes after
    // them.
    QTest::addRow("salt and sorbate") << QList<RecipeLine>{recipeLine("Sea salt", 8),
                                                           recipeLine("Potassium sorbate", 1.5)}
                                      << QStringList{
                                             "Salt detected at 8.0 g/kg.", "Potassium sorbate detected at 1.5 g/kg.",
                                             "Lower finished moisture plus preservation support helps shelf life."};
    // The spelling "Glycerine" is recognised by name and reported as "Glycerin". A flavour line
    // counts as liquid, hence ml/kg.
    QTest::addRow("glycerine by name as flavour")
        << QList<RecipeLine>{recipeLine("Glycerine", 20, "flavour")}
        << QStringList{"Glycerin humectant support is present (20.0 ml/kg).",
                       "Lower finished moisture plus preservation support helps shelf life."};
}

void TestShelfLifeExplanation::preservationAmounts()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(QStringList, support);
    // Moisture of 15 lies in the range that moistureDriver treats as low, which fits the closing
    // sentence that each row expects.
    const ShelfLifeExplanationSections s = explain(recipeWith(lines), moistInsight(15));
    QCOMPARE(s.shelfSupport, support);
    QCOMPARE(s.watchOuts, QStringList({kModelNote, kShelfStore}));
}

void TestShelfLifeExplanation::storageWatchOut_data()
{
    QTest::addColumn<bool>("stabilized");
    QTest::addColumn<bool>("salt");
    QTest::addColumn<QString>("watch");
    // The two storage notes exclude each other. Either the preservation flag or a salt line, here
    // as little as 2 g/kg, is enough to switch from the cold storage advice to the shelf-stable
    // one.
    QTest::addRow("nothing") << false << false << kColdStore;
    QTest::addRow("stabilized") << true << false << kShelfStore;
    QTest::addRow("salt") << false << true << kShelfStore;
}

void TestShelfLifeExplanation::storageWatchOut()
{
    QFETCH(bool, stabilized);
    QFETCH(bool, salt);
    QFETCH(QString, watch);
    Recipe recipe = plainRecipe();
    if (salt)
        recipe.items.append(recipeLine(QStringLiteral("Salt"), 2));
    RecipeCompositionInsight insight = moistInsight(20);
    insight.hasPreservationSupport = stabilized;
    const ShelfLifeExplanationSections s = explain(recipe, insight);
    QCOMPARE(s.watchOuts, QStringList({kModelNote, watch}));
}

void TestShelfLifeExplanation::eggNotes()
{
    Recipe recipe
        = recipeWith({recipeLine(QStringLiteral("Semolina"), 500), recipeLine(QStringLiteral("Whole egg powder"), 50)});
    // Fresh eggs are a recipe field, while egg powder is an ordinary line. Both are present, which
    // is what calls for the note that they contribute separately.
    recipe.eggsPerKg = 4;
    const ShelfLifeExplanationSections s = explain(recipe, moistInsight(20), validEstimate(), ShelfLifeExplanation::kAirDried);
    // The egg note has to lead the data notes, because at most two are kept and a later place
    // could cost it its slot.
    QCOMPARE(s.dataNotes.constFirst(), QStringLiteral("Fresh eggs and powder contribute separately."));
    QCOMPARE(s.dataNotes.size(), 2);
    QVERIFY(s.watchOuts.contains(QStringLiteral("Shelf-stable recipe contains fresh eggs. Review preservation and drying.")));
    QVERIFY(s.mainDrivers.contains(QStringLiteral("Air-dried profile is assumed; shelf-stable drying is stricter.")));
}

void TestShelfLifeExplanation::riskNote_data()
{
    QTest::addColumn<QString>("risk");
    QTest::addColumn<bool>("note");
    // Either word in the risk text is enough, and case is ignored: "ph" and "SALT" both add the
    // note. The metadata note is expected first in all rows.
    QTest::addRow("pH lower case") << "low ph needed" << true;
    QTest::addRow("SALT") << "SALT matters" << true;
    QTest::addRow("plain") << "Shelf stable" << false;
}

void TestShelfLifeExplanation::riskNote()
{
    QFETCH(QString, risk);
    QFETCH(bool, note);
    const ShelfLifeExplanationSections s = explain(plainRecipe(), moistInsight(20), validEstimate(risk));
    QStringList expected{kMetadataNote};
    if (note)
        expected.append(QStringLiteral("Liquid-composition pH/salt may not yet affect every shelf path."));
    QCOMPARE(s.dataNotes, expected);
}

void TestShelfLifeExplanation::listsAreCapped()
{
    // Salt, sorbate, propylene glycol and glycerin each earn a support line, which fills the four
    // places. Other support sentences, such as the one about reduced effective moisture, then have
    // to be dropped.
    Recipe recipe
        = recipeWith({recipeLine(QStringLiteral("Salt"), 5), recipeLine(QStringLiteral("Potassium sorbate"), 1),
                      recipeLine(QStringLiteral("Propylene glycol"), 10, QStringLiteral("liquid")),
                      recipeLine(QStringLiteral("Glycerin"), 10, QStringLiteral("liquid")),
                      recipeLine(QStringLiteral("Albumin"), 20)});
    RecipeCompositionInsight insight = moistInsight(22);
    insight.finishedWaterSources = {QStringLiteral("Water")};
    insight.oilScore = 0.8;
    insight.hasPreservationSupport = true;
    ShelfState state;
    state.freeWater = 5;
    const ShelfLifeExplanationSections s = explain(recipe, insight, validEstimate(QStringLiteral("pH")),
                                                   ShelfLifeExplanation::kShelfStableDrying, state);
    QCOMPARE(s.mainDrivers.size(), 4);
    // The drying profile must still get the last of the four places for main drivers, although
    // moisture and liquid sources are offered too.
    QCOMPARE(s.mainDrivers.at(3), QStringLiteral("Shelf-stable drying profile is active in this estimate."));
    QCOMPARE(s.shelfSupport.size(), 4);
    QVERIFY(!s.shelfSupport.contains(QStringLiteral("Shelf-stable logic reduced effective moisture in this estimate.")));
    // These are upper limits alone: at most three watch-outs and two data notes, without saying
    // which ones remain.
    QVERIFY(s.watchOuts.size() <= 3);
    QVERIFY(s.dataNotes.size() <= 2);
}

void TestShelfLifeExplanation::liquidAmountFor_data()
{
    QTest::addColumn<QList<RecipeLine>>("lines");
    QTest::addColumn<double>("amount");
    // A dry line is skipped although its name matches, and -1 reports that nothing was found.
    QTest::addRow("dry line ignored") << QList<RecipeLine>{recipeLine("Propylene glycol", 12)} << -1.0;
    // The name "PG" does not contain the searched name, so the match comes from the id, of which
    // "propylene_glycol" is just the beginning. The type is accepted in capitals.
    QTest::addRow("by id") << QList<RecipeLine>{catalogLine("propylene_glycol_usp", "PG", 7, "LIQUID")} << 7.0;
    // The first matching line counts: the result is 3, neither the larger 9 nor the sum of 12.
    QTest::addRow("first match") << QList<RecipeLine>{recipeLine("Propylene A", 3, "liquid"),
                                                      recipeLine("Propylene B", 9, "liquid")}
                                 << 3.0;
    // A negative amount is raised to 0, which keeps it apart from the -1 for no match.
    QTest::addRow("negative is 0") << QList<RecipeLine>{recipeLine("Propylene", -2, "flavour")} << 0.0;
}

void TestShelfLifeExplanation::liquidAmountFor()
{
    QFETCH(QList<RecipeLine>, lines);
    QFETCH(double, amount);
    // An empty id is passed beside the real one and must not change the expected amounts.
    const double got = ShelfLifeExplanation::liquidAmountFor(recipeWith(lines), {QStringLiteral("propylene_glycol"), QString()},
                                                             {QStringLiteral("propylene")});
    // qFuzzyCompare works relative to the size of its arguments and is unsuitable near 0. Adding
    // 10 to both sides moves the expected 0 and -1 to 10 and 9.
    QVERIFY2(qFuzzyCompare(got + 10.0, amount + 10.0), qPrintable(QStringLiteral("%1 vs %2").arg(got).arg(amount)));
}

void TestShelfLifeExplanation::cardHtml()
{
    ShelfLifeExplanationSections s;
    s.hasContent = true;
    s.watchOuts = {kModelNote};
    // The headline text is split at line breaks, and each line becomes an escaped paragraph. The
    // middle line holds just spaces and turns into a paragraph with a non-breaking space, which
    // keeps the gap visible. Sections without entries are left out, so watch-outs are the single
    // list.
    QCOMPARE(ShelfLifeExplanation::cardHtml(QStringLiteral("Range: 3 < 5\n  \nStored cold"), s),
             QStringLiteral("<p style='margin:0 0 2px 0;'>Range: 3 &lt; 5</p>"
                            "<p style='margin:0 0 4px 0;'>&nbsp;</p>"
                            "<p style='margin:0 0 2px 0;'>Stored cold</p>"
                            "<p style='margin:8px 0 2px 0;'><b>Watch-outs</b></p>"
                            "<ul style='margin:0 0 4px 14px;padding:0;'>"
                            "<li style='margin:0 0 1px 0;'>Estimate is model-based, not laboratory water activity.</li></ul>"));
}

// The QCoreApplication created here is required by the translator test, which installs its
// translator in the application.
QTEST_GUILESS_MAIN(TestShelfLifeExplanation)
#include "TestShelfLifeExplanation.moc"
