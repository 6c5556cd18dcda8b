/*
 * Passes hand-built amino results to buildInsightsAminoCards and compares the texts on the
 * returned cards, from the limiting groups and their breakdown to the confidence notes, source
 * tooltips and free-amino signal. The function takes the limiting result, the free-amino result
 * and a DisplayLanguage, so a test varies a few input fields and checks the texts they affect.
 * Tests that need a valid limiting result start from limitingResult and add to it. initTestCase
 * sets up a temporary settings home before the first card is built. The helpers for reference
 * names, tier labels and the toggle text are called directly.
 */
#include "workbench/insights/amino/InsightsAminoCards.h"

#include "support/ForceEnglishNames.h"
#include "support/ShippedTranslation.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// One named group is enough for the numbered list to show a line. Confidence and coverage are
// parameters because the fallback sentence depends on both; fields not set here keep their
// defaults.
AminoLimitingResult limitingResult(double confidence, double coverage)
{
    AminoLimitingResult amino;
    amino.valid = true;
    LimitingAminoGroup lysine;
    lysine.name = QStringLiteral("Lysine");
    lysine.severity = QStringLiteral("Mild limitation");
    amino.limitingGroups = {lysine};
    amino.avgConfidence = confidence;
    amino.coverage = coverage;
    // A fixed text that does not follow the confidence passed in.
    amino.confidenceLabel = QStringLiteral("Medium");
    return amino;
}

// Searched for word for word in the caveats, so a change to the wording on the card has to be made
// here too.
const QString kFallbackSentence = QStringLiteral("Confidence is based on available catalog amino profiles and fallback classification.");

} // namespace

class TestInsightsAminoCards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fallbackSentenceThreshold_data();
    void fallbackSentenceThreshold();
    void knownProfileLine();
    void builtInSourceNoteInTheLanguage();
    void noDataState();
    void referenceNames_data();
    void referenceNames();
    void breakdownViews();
    void contributorsInTheRequestLanguage_data();
    void contributorsInTheRequestLanguage();
    void freeAminoSignal_data();
    void freeAminoSignal();
    void tierLabels_data();
    void tierLabels();

private:
    // The folder is deleted together with this object, so as a member it lasts through all the
    // tests.
    QTemporaryDir m_home;
};

void TestInsightsAminoCards::initTestCase()
{
    // Qt Test runs initTestCase first and skips the test functions if it fails, so no test goes
    // ahead without its own settings folder.
    QVERIFY(m_home.isValid());
    TestSupport::useSettingsHome(m_home.path());
}

void TestInsightsAminoCards::fallbackSentenceThreshold_data()
{
    QTest::addColumn<double>("confidence");
    QTest::addColumn<double>("coverage");
    QTest::addColumn<bool>("sentence");
    // Both limits are inclusive and both must be met: 0.55 with 0.40 shows the sentence, and
    // falling just short on either one removes it.
    QTest::addRow("0.55 and 0.40") << 0.55 << 0.40 << true;
    QTest::addRow("0.549 and 0.40") << 0.549 << 0.40 << false;
    QTest::addRow("0.55 and 0.399") << 0.55 << 0.399 << false;
}

void TestInsightsAminoCards::fallbackSentenceThreshold()
{
    QFETCH(double, confidence);
    QFETCH(double, coverage);
    QFETCH(bool, sentence);
    const InsightsAminoCards cards = buildInsightsAminoCards(limitingResult(confidence, coverage), {}, DisplayLanguage{});
    QCOMPARE(cards.caveatsNote.contains(kFallbackSentence), sentence);
    // The list of limiting groups must read the same on both sides of the threshold.
    QCOMPARE(cards.topText, QStringLiteral("1. Lysine — Mild limitation"));
}

void TestInsightsAminoCards::knownProfileLine()
{
    AminoLimitingResult amino = limitingResult(0.6, 0.5);
    // Known profiles are 2 measured + 1 literature + 1 estimated = 4, out of 8 protein
    // ingredients. Counting the 3 fallback ones would give 7 / 8.
    amino.measured = 2;
    amino.literature = 1;
    amino.estimated = 1;
    amino.fallback = 3; // never counted as known
    amino.proteinIngredients = 8;
    QVERIFY(buildInsightsAminoCards(amino, {}, DisplayLanguage{}).basisNote.endsWith(QStringLiteral("Ingredients with known amino profiles: 4 / 8")));
    // Without protein ingredients the line is left out altogether; it must not read 4 / 0.
    amino.proteinIngredients = 0;
    QVERIFY(!buildInsightsAminoCards(amino, {}, DisplayLanguage{}).basisNote.contains(QStringLiteral("known amino profiles")));
    // Confidence 0.6 and coverage 0.5 pass the fallback threshold, so the note already has text
    // and the warning has to come after it.
    amino.warnings = {QStringLiteral("Few profiles")};
    QVERIFY(buildInsightsAminoCards(amino, {}, DisplayLanguage{}).caveatsNote.endsWith(QStringLiteral("⚠ Few profiles")));
}

// The note of the primary amino source, stored in English by a catalog row, reads in the
// interface language in the source tooltip and the transparency lines; a user's own note as written.
void TestInsightsAminoCards::builtInSourceNoteInTheLanguage()
{
    // The translation is tied to this object's scope, so it needs a name: an unnamed temporary
    // would end before the cards are built.
    const TestSupport::ScopedShippedTranslation german(QStringLiteral("de"));
    // If the translation did not load, the German checks below would fail for a reason that has
    // nothing to do with the cards.
    QVERIFY(german.isLoaded());
    AminoLimitingResult amino = limitingResult(0.6, 0.5);
    amino.primarySourceReference = QStringLiteral("NRC (2011) Nutrient Requirements of Fish and Shrimp, ingredient...");
    amino.primarySourceNote = QStringLiteral("Typical profile of Antarctic krill meal, 56-62% protein; g per 100 g crude "
                                             "protein, rounded");
    // The punctuation changes with the language as well: 56-62% becomes 56–62 %, with an en dash
    // and a space before the percent sign.
    const QString shown = QStringLiteral("Typisches Profil: Antarktisches Krillmehl, 56–62 % Protein; g pro 100 g "
                                         "Rohprotein, gerundet");
    InsightsAminoCards cards = buildInsightsAminoCards(amino, {}, DisplayLanguage{QStringLiteral("de"), false});
    // The actual tooltip is printed on failure, since a bare contains check would not show what
    // was there instead.
    QVERIFY2(cards.sourceToolTip.contains(shown), qPrintable(cards.sourceToolTip));
    QVERIFY2(cards.qualityToolTip.contains(shown), qPrintable(cards.qualityToolTip));
    // The German note has to replace the English one, not stand next to it.
    QVERIFY(!cards.qualityToolTip.contains(amino.primarySourceNote));

    // A note in the user's own words has no translation and must come through unchanged even with
    // German active.
    amino.primarySourceNote = QStringLiteral("Analysed by my feed mill");
    cards = buildInsightsAminoCards(amino, {}, DisplayLanguage{QStringLiteral("de"), false});
    QVERIFY(cards.sourceToolTip.contains(amino.primarySourceNote));
}

void TestInsightsAminoCards::noDataState()
{
    // A default-constructed result stands for a recipe without usable amino data. The cards then
    // explain what is lacking, while the breakdown stays empty.
    const InsightsAminoCards cards = buildInsightsAminoCards(AminoLimitingResult(), {}, DisplayLanguage{});
    QCOMPARE(cards.topText, QStringLiteral("Not enough protein/amino data to estimate limiting amino acids."));
    QVERIFY(cards.qualityText.startsWith(QLatin1String("Data confidence status: ")));
    QVERIFY(cards.breakdownCompact.isEmpty());
    QVERIFY(cards.caveatsNote.startsWith(QLatin1String("Add ingredient protein data")));
}

void TestInsightsAminoCards::referenceNames_data()
{
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QStringList>("names");
    // The short name is the text before the colon: NRC 2011 from the full reference.
    QTest::addRow("short name and details") << QStringList{"NRC 2011: Nutrient requirements of fish"} << QStringList{"NRC 2011"};
    // Cutting at a leading colon would leave an empty name, so the whole reference is kept and
    // only its outer spaces are trimmed.
    QTest::addRow("leading colon keeps all") << QStringList{": odd reference "} << QStringList{": odd reference"};
    // Blank entries are dropped, so the result can be shorter than the input and must not be
    // matched to it by index.
    QTest::addRow("blank skipped") << QStringList{"  ", "Plain"} << QStringList{"Plain"};
}

void TestInsightsAminoCards::referenceNames()
{
    QFETCH(QStringList, references);
    QFETCH(QStringList, names);
    QCOMPARE(referenceShortNames(references), names);
}

void TestInsightsAminoCards::breakdownViews()
{
    AminoLimitingResult amino = limitingResult(0.6, 0.5);
    AminoGroupContributor meal;
    meal.displayName = QStringLiteral("Fishmeal");
    // Shares and ratios are fractions and appear as whole percentages: 0.6 reads 60%, the ratio
    // 0.82 reads 82% of target.
    meal.groupShare = 0.6;
    meal.sourceText = QStringLiteral("Literature");
    AminoGroupContributor hydrolysate;
    hydrolysate.displayName = QStringLiteral("Squid hydrolysate");
    hydrolysate.groupShare = 0.25;
    // The flag shows as (est.) in the compact view and is spelled out in the full one. Fishmeal
    // has a source text instead, which the full view puts in brackets.
    hydrolysate.isHydrolysateEstimate = true;
    AminoGroupBreakdown first;
    first.label = QStringLiteral("Lysine");
    first.ratio = 0.82;
    first.contributors = {meal, hydrolysate};
    // Copies the ratio and both contributors, so the groups differ in their label alone.
    AminoGroupBreakdown second = first;
    second.label = QStringLiteral("Methionine");
    amino.groupBreakdown = {first, second, second};
    const InsightsAminoCards cards = buildInsightsAminoCards(amino, {}, DisplayLanguage{});
    QVERIFY(cards.breakdownCompact.startsWith(QStringLiteral(
        "Lysine — 82% of target\nMain contributors: Fishmeal 60%, Squid hydrolysate 25% (est.)\nNo major lower-density")));
    // None of the three groups has diluters, yet the sentence may stand only once in the compact
    // text.
    QCOMPARE(cards.breakdownCompact.count(QStringLiteral("No major lower-density")), 1);
    QVERIFY(cards.breakdownFull.contains(QStringLiteral("• Squid hydrolysate — 25%, hydrolysate estimate")));
    QVERIFY(cards.breakdownFull.contains(QStringLiteral("• Fishmeal — 60% (Literature)")));

    // Limited data drops the contributors from the compact text and closes it with the reason. The
    // line count catches extra lines that the text checks would miss.
    amino.breakdownLimited = true;
    const InsightsAminoCards limited = buildInsightsAminoCards(amino, {}, DisplayLanguage{});
    QCOMPARE(limited.breakdownCompact.split(QLatin1Char('\n')).size(), 4);
    QVERIFY(!limited.breakdownCompact.contains(QStringLiteral("Main contributors")));
    QVERIFY(limited.breakdownCompact.endsWith(QStringLiteral("coverage or confidence is low.")));
    // True gives the down-pointing triangle and false the right-pointing one, with the same words
    // after it.
    QCOMPARE(aminoDetailsToggleText(true), QStringLiteral("\u25BC Why these amino groups are limiting"));
    QCOMPARE(aminoDetailsToggleText(false), QStringLiteral("\u25B6 Why these amino groups are limiting"));
}

void TestInsightsAminoCards::contributorsInTheRequestLanguage_data()
{
    // The shared helper also adds the columns, so the names fetched by the test have to match
    // those it defines: language, forceEnglish, name and shown.
    TestSupport::addLineNameRows(QStringLiteral("Whey Protein"), QStringLiteral("Molkenprotein"),
                                 QStringLiteral("Bia\u0142ko serwatkowe"), QStringLiteral("Whey from the farm"));
}

void TestInsightsAminoCards::contributorsInTheRequestLanguage()
{
    QFETCH(QString, language);
    QFETCH(bool, forceEnglish);
    QFETCH(QString, name);
    QFETCH(QString, shown);
    AminoLimitingResult amino = limitingResult(0.6, 0.5);
    AminoGroupContributor whey;
    // The id stays the same in all rows while the stored name varies, and the row says which name
    // must be shown for the two together.
    whey.ingredientId = QStringLiteral("whey_protein");
    whey.displayName = name;
    whey.groupShare = 0.6;
    AminoGroupBreakdown lysine;
    lysine.label = QStringLiteral("Lysine");
    lysine.ratio = 0.82;
    lysine.contributors = {whey};
    AminoGroupBreakdown methionine = lysine;
    methionine.label = QStringLiteral("Methionine");
    // Whey moves from contributor to diluter in the second group, so its name is checked in both
    // roles. Leaving it in contributors would list it twice.
    methionine.contributors.clear();
    methionine.diluters = {whey};
    amino.groupBreakdown = {lysine, methionine};
    const InsightsAminoCards cards = buildInsightsAminoCards(amino, {}, DisplayLanguage{language, forceEnglish});
    QVERIFY2(cards.breakdownCompact.contains(QStringLiteral("Main contributors: %1 60%").arg(shown)),
             qPrintable(cards.breakdownCompact));
    // The two bullet forms tell the roles apart: a dash before the share for a contributor,
    // brackets around the share for a diluter.
    QVERIFY2(cards.breakdownFull.contains(QStringLiteral("• %1 — 60%").arg(shown)), qPrintable(cards.breakdownFull));
    QVERIFY2(cards.breakdownFull.contains(QStringLiteral("• %1 (60%)").arg(shown)), qPrintable(cards.breakdownFull));
}

void TestInsightsAminoCards::freeAminoSignal_data()
{
    QTest::addColumn<double>("signal");
    QTest::addColumn<bool>("low");
    // The limit itself still counts as low: 0.05 gives the low text, and reporting starts above
    // it, as with 0.051.
    QTest::addRow("exactly 0.05 is low") << 0.05 << true;
    QTest::addRow("0.051 is reported") << 0.051 << false;
}

void TestInsightsAminoCards::freeAminoSignal()
{
    QFETCH(double, signal);
    QFETCH(bool, low);
    FreeAminoSignalResult free;
    // Detected and labelled Very Strong in both rows, so the low text can only come from the
    // number.
    free.detected = true;
    free.signal = signal;
    free.intensityLabel = QStringLiteral("Very Strong");
    // The limiting result is empty here, which shows that the free-amino card does not depend on
    // it.
    const InsightsAminoCards cards = buildInsightsAminoCards(AminoLimitingResult(), free, DisplayLanguage{});
    QCOMPARE(cards.freeAminoBody == QStringLiteral("Low free-amino / peptide signal detected."), low);
    QVERIFY(cards.freeAminoNote.contains(QStringLiteral("may increase leakage but reduce persistence")));
}

void TestInsightsAminoCards::tierLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addRow("measured") << "Measured" << "Measured catalog data";
    QTest::addRow("fallback") << "BucketFallback" << "Ingredient-class fallback";
    // Keys are matched with their case, and one that does not match gets the label Unknown.
    QTest::addRow("case-sensitive") << "measured" << "Unknown";
}

void TestInsightsAminoCards::tierLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(aminoTierLabel(key), label);
}

QTEST_GUILESS_MAIN(TestInsightsAminoCards)
#include "TestInsightsAminoCards.moc"
