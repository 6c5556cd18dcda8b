/*
 * Checks how a recipe is judged against its bait style: keywords in the ingredient names, the
 * shares of fishmeal, milk and marine protein, and the oil, binder and soluble amounts lead to fit
 * points, reasons, a style factor and suggestions. The tests fill the inputs by hand and call the
 * evaluation directly, so no catalogue or recipe is needed. Inputs that a test is not about are
 * set to values that trigger no rule, which keeps the expected lists down to the rule in question.
 * Reasons and suggestions are compared as whole lists, so an extra entry or a new order fails too.
 */
#include "analysis/insights/StyleFit.h"

#include "support/Builders.h"
#include "support/LogCapture.h"
#include "support/ScopedSwitch.h"

#include <QTest>

using namespace RecipeInsightsService;

namespace {

// The suggestion texts are compared in full, so a change of wording in the evaluation has to be
// repeated here.
const QString kNonFish = QStringLiteral("Non-fishmeal profile detected. Marine proteins could add amino complexity, "
                                        "but are optional for this bait style.");
const QString kLittleFish = QStringLiteral("Protein mix contains little fishmeal. Marine proteins can improve amino "
                                           "complexity in fishmeal-style baits.");
const QString kMilkBinder = QStringLiteral("Milk protein mixes usually require structural binders such as semolina");
const QString kNutDigest = QStringLiteral("Nut based mixes may benefit from milk proteins to improve digestibility");

} // namespace

class TestStyleFit : public QObject
{
    Q_OBJECT

private slots:
    void keywordScan_data();
    void keywordScan();
    void fishmealSuggestion_data();
    void fishmealSuggestion();
    void fishmealBand_data();
    void fishmealBand();
    void styleRules_data();
    void styleRules();
};

// The expected flags are letters in the order in which keywordScan() appends them: F, M, B, N, K.
// An empty text means that none of the five may be set.
void TestStyleFit::keywordScan_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("flags");
    QTest::addRow("LT94 fishmeal") << "Salmon Fishmeal LT94" << "F";
    // One name can set two flags: this one counts as fishmeal and as marine protein.
    QTest::addRow("marine meal") << "Marine Meal" << "FM";
    QTest::addRow("CLO birdfood") << "CLO Birdfood" << "B";
    QTest::addRow("clo as a word") << "Red CLO" << "B";
    // "Clove" begins with "clo", which must match only as a word of its own, as in the two rows
    // above.
    QTest::addRow("clove oil is not birdfood") << "Clove oil" << "";
    QTest::addRow("peanut") << "Peanut butter" << "N";
    QTest::addRow("whey") << "Whey concentrate" << "K";
    QTest::addRow("GLM") << "GLM powder" << "M";
}

void TestStyleFit::keywordScan()
{
    QFETCH(QString, name);
    QFETCH(QString, flags);
    // The scan takes a list of names; with just one, the flags can come from nothing else.
    const StyleKeywordFlags f = scanStyleKeywords({name});
    QString actual;
    if (f.hasFishmeal)
        actual += QLatin1Char('F');
    if (f.hasMarineProtein)
        actual += QLatin1Char('M');
    if (f.hasBirdfoodBase)
        actual += QLatin1Char('B');
    if (f.hasNutBase)
        actual += QLatin1Char('N');
    if (f.hasMilkProteinBase)
        actual += QLatin1Char('K');
    QCOMPARE(actual, flags);
}

// An empty message stands for no suggestion. The rows vary the three conditions: little fishmeal,
// enough protein, and whether a name hints at marine ingredients.
void TestStyleFit::fishmealSuggestion_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<double>("fishmealShare");
    QTest::addColumn<double>("proteinShare");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("intentional");
    QTest::addRow("birdfood and whey") << QStringList{"Birdfood Red", "Whey concentrate"} << 0.0 << 0.3 << kNonFish
                                       << "intentionalNonFishProfile=true";
    // Adding krill meal changes only the names, not the shares, yet it switches the text: the
    // recipe no longer counts as free of fish on purpose.
    QTest::addRow("with krill meal") << QStringList{"Birdfood Red", "Whey concentrate", "krill meal"} << 0.0 << 0.3
                                     << kLittleFish << "intentionalNonFishProfile=false";
    // A fishmeal share of 0.03 is already enough to silence the suggestion, at the same protein
    // share that triggers it above.
    QTest::addRow("fishmeal share high enough") << QStringList{"Whey"} << 0.03 << 0.3 << QString() << QString();
    // A protein share of 0.25 is too low for the suggestion, while 0.3 in the first rows is
    // enough.
    QTest::addRow("low protein") << QStringList{"Whey"} << 0.0 << 0.25 << QString() << QString();
}

void TestStyleFit::fishmealSuggestion()
{
    QFETCH(QStringList, names);
    QFETCH(double, fishmealShare);
    QFETCH(double, proteinShare);
    QFETCH(QString, message);
    QFETCH(QString, intentional);
    // The capture has to exist before the evaluation runs, or the log line would be lost.
    AnalysisLogCapture capture;
    StyleFitInputs in;
    in.recipeName = QStringLiteral("R");
    in.lineNames = names;
    in.fishmealShare = fishmealShare;
    in.proteinShare = proteinShare;
    // This style adds no suggestion of its own, as its row in styleRules_data() shows, so the list
    // holds the fishmeal message or nothing.
    in.styleId = QStringLiteral("balanced_commercial");
    // Diagnostics are on in the silent rows too, so an empty log there means the rule did not fire
    // and not that logging was off.
    in.diagnostics = true;
    const StyleFitResult result = evaluateStyleFit(in);
    const QStringList lines = capture.containing(QStringLiteral("[NON_FISH_PROFILE_SUGGESTION]"));
    if (message.isEmpty()) {
        QVERIFY(result.formulationSuggestions.isEmpty());
        QVERIFY(lines.isEmpty());
    } else {
        QCOMPARE(result.formulationSuggestions, QStringList{message});
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.first().contains(intentional), qPrintable(lines.first()));
        QVERIFY(lines.first().contains(QStringLiteral("message=") + message));
    }
}

// Shares from 0.06 to 0.15 earn 6 points, 0.2 and 0.28 are neutral, and 0.3 costs 8. A neutral
// result gives no reason text instead of one with 0.0.
void TestStyleFit::fishmealBand_data()
{
    QTest::addColumn<double>("share");
    QTest::addColumn<double>("delta");
    QTest::addColumn<QStringList>("reasons");
    QTest::addRow("0.06") << 0.06 << 6.0 << QStringList{"generic_fishmeal_preferred_band_delta=6.0"};
    QTest::addRow("0.15") << 0.15 << 6.0 << QStringList{"generic_fishmeal_preferred_band_delta=6.0"};
    QTest::addRow("0.2") << 0.2 << 0.0 << QStringList();
    QTest::addRow("0.28") << 0.28 << 0.0 << QStringList();
    QTest::addRow("0.3") << 0.3 << -8.0 << QStringList{"generic_fishmeal_preferred_band_delta=-8.0"};
}

void TestStyleFit::fishmealBand()
{
    QFETCH(double, share);
    QFETCH(double, delta);
    QFETCH(QStringList, reasons);
    StyleFitInputs in;
    in.fishmealShare = share;
    // The style gets factor 1.0 and no note, so the reasons come from the fishmeal band alone.
    in.styleId = QStringLiteral("popup_mix");
    const StyleArchetypeSuitability fit = evaluateStyleFit(in).suitability;
    QVERIFY(fit.computed);
    QCOMPARE(fit.fishmealBandDelta, delta);
    QCOMPARE(fit.styleFitReasons, reasons);
    QCOMPARE(fit.legacyStyleFactor, 1.0);
    QVERIFY(fit.legacyStyleNote.isEmpty());
}

// One row per situation, with the inputs first and then the expected points, reasons, factor and
// suggestions.
void TestStyleFit::styleRules_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<double>("marine");
    QTest::addColumn<double>("milk");
    QTest::addColumn<double>("oilPerMille");
    QTest::addColumn<double>("binder");
    QTest::addColumn<double>("soluble");
    QTest::addColumn<double>("points");
    QTest::addColumn<QStringList>("reasons");
    QTest::addColumn<double>("factor");
    QTest::addColumn<QStringList>("suggestions");
    // Milk at 0.6 lies above the band of 0.30 to 0.55 and costs more than the oil, 10 within 5 to
    // 15, brings in, hence -2 in total. The low binder share of 0.2 leads to the suggestion.
    QTest::addRow("milk outside band")
        << "milk_protein" << 0.0 << 0.6 << 10.0 << 0.2 << 0.0 << -2.0
        << QStringList{"milk_share_outside_30_55", "milk_oil_ml_5_15"} << 1.05 << QStringList{kMilkBinder};
    // Marine share 0.3, oil 30 and solubles 0.08 each lie within their bands, so three reasons
    // appear and the points add up to 19.
    QTest::addRow("marine meets every rule")
        << "modern_marine" << 0.3 << 0.0 << 30.0 << 0.5 << 0.08 << 19.0
        << QStringList{"marine_preferred_loading_20_35", "marine_oil_ml_20_40", "marine_soluble_5_12"} << 0.96
        << QStringList();
    // A share of 0.4 is above the upper limit of 0.35 and costs 6 points. Oil and solubles at 0
    // add no reason, so falling short of those two is not penalised.
    QTest::addRow("marine fishmeal outside") << "marine_fishmeal" << 0.4 << 0.0 << 0.0 << 0.5 << 0.0 << -6.0
                                             << QStringList{"marine_loading_outside_20_35"} << 0.97 << QStringList();
    QTest::addRow("balanced commercial") << "balanced_commercial" << 0.0 << 0.0 << 0.0 << 0.5 << 0.0 << 0.0
                                         << QStringList() << 1.0 << QStringList();
    // No points are given, but the factor and the suggestion still apply: the three results are
    // independent of each other.
    QTest::addRow("nut seed digestibility") << "nut_seed_mix" << 0.0 << 0.0 << 0.0 << 0.5 << 0.0 << 0.0
                                            << QStringList() << 1.02 << QStringList{kNutDigest};
}

void TestStyleFit::styleRules()
{
    QFETCH(QString, style);
    QFETCH(double, marine);
    QFETCH(double, milk);
    QFETCH(double, oilPerMille);
    QFETCH(double, binder);
    QFETCH(double, soluble);
    QFETCH(double, points);
    QFETCH(QStringList, reasons);
    QFETCH(double, factor);
    QFETCH(QStringList, suggestions);
    StyleFitInputs in;
    in.styleId = style;
    in.marineProteinShare = marine;
    in.milkWeight = milk;
    in.oilPerMille = oilPerMille;
    in.binderShare = binder;
    in.solubleShare = soluble;
    // Low enough to trigger the nut mix suggestion. The other styles get the same value and must
    // not react to it.
    in.digestibilityScore = 0.4;
    // A share of 0.2 is neutral in the fishmeal band and high enough to prevent the fishmeal
    // suggestion, so points and texts come from the style's own rules.
    in.fishmealShare = 0.2;
    const StyleFitResult result = evaluateStyleFit(in);
    QCOMPARE(result.suitability.fitPoints, points);
    QCOMPARE(result.suitability.styleFitReasons, reasons);
    QCOMPARE(result.suitability.legacyStyleFactor, factor);
    QCOMPARE(result.suitability.styleId, style);
    QCOMPARE(result.formulationSuggestions, suggestions);
    // This style states its factor of 1.00 in a note, whereas popup_mix has the same factor with
    // an empty note.
    if (style == QLatin1String("balanced_commercial"))
        QCOMPARE(result.suitability.legacyStyleNote, QStringLiteral("balanced commercial identity factor 1.00"));
}

QTEST_GUILESS_MAIN(TestStyleFit)
#include "TestStyleFit.moc"
