#include "workbench/recipes/exchange/RecipeProductionSheet.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "analysis/catalogprep/RecipeStyle.h"

#include "analysis/ShowcaseFixture.h"
#include "core/AppSettings.h"
#include "core/CurrencyFormat.h"
#include "core/RecipeFamily.h"
#include "core/RecipeVersion.h"
#include "platform/Clock.h"
#include "presentation/diagnosis/DiagnosisCardText.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/Builders.h"
#include "support/XlsxSheetReader.h"
#include "workbench/insights/cards/InsightsMetricCards.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

ShowcaseFixture &showcase()
{
    static ShowcaseFixture fixture;
    return fixture;
}

/** The recipe as the tab holds it: its cost stored with the eggs priced by the settings and no stocked lines. */
Recipe asEdited(const Recipe &source)
{
    RecipeVersion version;
    version.isActive = true;
    version.name = source.name;
    version.items = source.items;
    version.eggsPerKg = source.eggsPerKg;
    version.extraWaterMlPerKg = source.extraWaterMlPerKg;
    version.eggCost = AppSettings().eggCostPerUnit * version.eggsPerKg;
    version.totalCost = version.eggCost;
    version.costComplete = true;
    return Recipe::fromVersion(version, RecipeType::Boilie);
}

/** A Lab boilie built by hand, salted, eight eggs: dry for a boilie and short-lived. */
Recipe handBuiltLabBoilie()
{
    Recipe recipe = TestSupport::makeRecipe({{"lt94_fishmeal", "LT94 Fishmeal", "dry", 300},
                                             {"semolina", "Semolina", "dry", 250},
                                             {"soya_flour_full_fat", "Soya Flour Full Fat", "dry", 150},
                                             {"red_factor_birdfood", "Red Factor Birdfood", "dry", 150},
                                             {"krill_meal", "Krill Meal", "dry", 80},
                                             {"liver_powder", "Liver Powder", "dry", 50},
                                             {"sea_salt", "Sea Salt", "dry", 20}},
                                            8.0);
    recipe.name = QStringLiteral("Tench Fishmeal Boilie");
    return recipe;
}

/** Whey, dextrose and betaine on two eggs: a score of 55.8 with a binding and structure that do not hold. */
Recipe looseSolubleMix()
{
    Recipe recipe = TestSupport::makeRecipe({{"whey_protein", "Whey Protein", "dry", 400},
                                             {"dextrose", "Dextrose", "dry", 300},
                                             {"betaine", "Betaine", "dry", 300}},
                                            2.0);
    recipe.name = QStringLiteral("Loose Soluble Mix");
    return recipe;
}

QString cardOf(const RecipeDisplayData &shown, const QString &key)
{
    const RecipeDiagnosisMetricRow *row = DiagnosisCardText::rowOf(shown.diagnosisRows, key);
    return row ? DiagnosisCardText::headline(*row) : QString();
}

/** One recipe refreshed as the tab refreshes it, and its sheet written and read back. */
struct ExportedSheet
{
    RecipeDisplayState state;
    ProductionSheetWorkbookData data;
    XlsxSheetReader sheet;
};

} // namespace

class TestRecipeProductionSheet : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void sheetSaysWhatTheTabShows_data();
    void sheetSaysWhatTheTabShows();
    void hydrationOnTheBatchesTabsBasis_data();
    void hydrationOnTheBatchesTabsBasis();
    void shelfLifeRangeNeverRepeatsItself_data();
    void shelfLifeRangeNeverRepeatsItself();
    void emptyStateGivesAnEmptySheet();
    void linesNotInStockAreNamed();
    void qualityBandIsTheTabsGrade_data();
    void qualityBandIsTheTabsGrade();

private:
    bool exportSheet(const Recipe &recipe, ExportedSheet *out);

    ManualClock m_clock;
    QTemporaryDir m_dir;
    /** Loaded over `m_dir`, whose settings the sheets are written with. */
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
    /** The showcase, the hand-built Lab boilie, a mix with neither binding nor structure. */
    ExportedSheet m_sheets[3];
};

bool TestRecipeProductionSheet::exportSheet(const Recipe &recipe, ExportedSheet *out)
{
    static int revision = 0;
    RecipeProductionSheetRequest request;
    request.versionName = recipe.name;
    request.context.revision = quint64(++revision);
    request.context.hasVersion = true;
    out->state = m_workbench->refresh(&recipe, RefreshScheduledEdit, QStringLiteral("test"), request.context);
    if (!(out->state->flags & RefreshFindings))
        return false;
    out->data = RecipeProductionSheet::workbookData(*m_workbench, out->state, request);
    const QString path = m_dir.filePath(QStringLiteral("sheet%1.xlsx").arg(revision));
    const OperationStatus written = ProductionSheetWorkbook::write(path, out->data);
    if (!written)
        qWarning("%s", qPrintable(written.message));
    return written && out->sheet.open(path);
}

void TestRecipeProductionSheet::initTestCase()
{
    QVERIFY2(showcase().load() && SharedAnalysisDataSnapshot::publish(showcase().snapshot),
             qPrintable(showcase().error));
    Clock::setInstance(&m_clock);
    m_session = std::make_unique<AppSession>();
    m_session->setDataDirectory(m_dir.path());
    m_session->runLoadStep(AppSession::LoadStage::Finish);
    AppSettings settings = m_session->settings();
    settings.currency = QStringLiteral("GBP");
    m_session->setSettings(settings);
    m_workbench = std::make_unique<RecipeWorkbench>(m_session.get());
    m_workbench->setCatalog(&showcase().catalog);
    m_workbench->setSnapshotGeneration(SharedAnalysisDataSnapshot::currentGeneration());

    QVERIFY(exportSheet(asEdited(showcaseEliteBalancedFishmeal()), &m_sheets[0]));
    QVERIFY(exportSheet(asEdited(handBuiltLabBoilie()), &m_sheets[1]));
    QVERIFY(exportSheet(asEdited(looseSolubleMix()), &m_sheets[2]));
}

void TestRecipeProductionSheet::cleanupTestCase()
{
    m_workbench.reset();
    m_session.reset();
    Clock::setInstance(nullptr);
}

void TestRecipeProductionSheet::sheetSaysWhatTheTabShows_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");

    const AppSettings &settings = m_workbench->settings();
    const char *const names[] = {"showcase", "hand-built"};
    for (int i = 0; i < 2; ++i) {
        const RecipeDisplayData &shown = *m_sheets[i].state;
        auto row = [&](const char *what, const QString &label, const QString &text) {
            QTest::addRow("%s: %s", names[i], what) << i << label << text;
        };
        row("hydration verdict", QStringLiteral("Hydration interpretation"), shown.hydrationLabel);
        row("rolling behaviour", QStringLiteral("Rolling behaviour"), shown.hydrationLabel);
        row("rolling hydration", QStringLiteral("Rolling hydration %"),
            QStringLiteral("%1%").arg(QString::number(shown.workability.effectiveHydrationPct, 'f', 1)));
        // The panel's residual moisture of the recipe as written, not the analysis' copy of it brought to a
        // kilogram of dry lines.
        if (shown.batchMoisture.valid)
            row("residual moisture", QStringLiteral("Residual moisture"),
                QStringLiteral("%1%").arg(QString::number(shown.batchMoisture.residualMoisturePct, 'f', 1)));
        // The tab shows the version's one cost, eggs included; money carries the settings' currency. Lines
        // the stock has no price for leave it incomplete, and the sheet says so in its own words.
        const VersionCost cost = m_workbench->figures().versionCostOf(shown.recipe);
        row("cost per kg", QStringLiteral("Total cost per kg"),
            cost.complete ? formatCurrencyAmount(cost.totalCost, settings.currency, settings.precision)
                          : QStringLiteral("Incomplete (a line has no inventory price)"));
        row("hardness", QStringLiteral("Hardness"), cardOf(shown, QStringLiteral("hardness")));
        row("breakdown speed", QStringLiteral("Breakdown speed"), cardOf(shown, QStringLiteral("solubility")));
        row("recipe type", QStringLiteral("Recipe type"), baitTypeWord(shown.baitKind));
        row("dry mix", QStringLiteral("Dry mix total"),
            QStringLiteral("%1 g").arg(QString::number(shown.dryMass_gPerKg, 'f', 1)));
        row("data confidence", QStringLiteral("Data Confidence"), QStringLiteral("%1%").arg(shown.confidence.percent));
        row("leakage profile", QStringLiteral("Leakage profile"), shown.insight.leakageText);
        // The style by the name Insights gives it ("Modern Marine"), never its key ("modern_marine").
        if (!shown.insight.baitStyleId.isEmpty())
            row("bait style", QStringLiteral("Bait style / DNA classification"),
                RecipeStyle::displayName(shown.insight.baitStyleId));
        // The carp attraction of the Insights card for the same analysis, at the sheet's one decimal.
        InsightsMetricInput insights;
        insights.workingCopy = &shown.recipe;
        insights.baitKind = shown.baitKind;
        insights.hasLines = true;
        insights.insight = &shown.insight;
        row("carp attraction", QStringLiteral("Carp Attraction score"),
            QString::number(buildInsightsMetricCards(insights).carpAttractionDisplayScore, 'f', 1));
    }
}

void TestRecipeProductionSheet::sheetSaysWhatTheTabShows()
{
    QFETCH(int, recipe);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QVERIFY2(!shown.isEmpty(), "the tab shows nothing to compare with");
    const XlsxSheetReader &sheet = m_sheets[recipe].sheet;
    // "Data Confidence" heads its section too; the value row is the one with a value beside the label.
    int row = -1;
    for (int r = 1; r < 200; ++r) {
        if (sheet.cell(QStringLiteral("G%1").arg(r)) == label && sheet.hasCell(QStringLiteral("H%1").arg(r)))
            row = r;
    }
    QVERIFY2(row > 0, qPrintable(label));
    const QString printed = sheet.cell(QStringLiteral("H%1").arg(row));
    QVERIFY2(printed == shown, qPrintable(QStringLiteral("%1: sheet \"%2\", tab \"%3\"").arg(label, printed, shown)));
}

void TestRecipeProductionSheet::hydrationOnTheBatchesTabsBasis_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addRow("showcase") << 0;
    QTest::addRow("hand-built") << 1;
}

void TestRecipeProductionSheet::hydrationOnTheBatchesTabsBasis()
{
    QFETCH(int, recipe);
    const Recipe &shown = m_sheets[recipe].state->recipe;
    // Liquids, extra water and egg liquid over the dry mix, worked out by hand.
    double dry = 0.0;
    double liquid = shown.extraWaterMlPerKg + shown.eggsPerKg * m_workbench->settings().eggLiquidMl;
    for (const RecipeLine &line : shown.items)
        (line.type == RecipeLineType::Dry ? dry : liquid) += line.gramsPerKg;
    QVERIFY(dry > 0.0);
    const double expected = liquid / dry * 100.0;
    const XlsxSheetReader &sheet = m_sheets[recipe].sheet;
    const int row = sheet.rowOf(QStringLiteral("A"), QStringLiteral("Liquid to dry mix %:"));
    QVERIFY(row > 0);
    const double printed = sheet.number(QStringLiteral("B%1").arg(row));
    QVERIFY2(qAbs(printed - expected) < 1e-6,
             qPrintable(QStringLiteral("sheet %1 %, mix %2 %").arg(printed).arg(expected)));
}

void TestRecipeProductionSheet::shelfLifeRangeNeverRepeatsItself_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addRow("showcase") << 0;
    QTest::addRow("hand-built") << 1;
}

void TestRecipeProductionSheet::shelfLifeRangeNeverRepeatsItself()
{
    QFETCH(int, recipe);
    const XlsxSheetReader &sheet = m_sheets[recipe].sheet;
    const int row = sheet.rowOf(QStringLiteral("G"), QStringLiteral("Estimated shelf life"));
    QVERIFY(row > 0);
    const QString printed = sheet.cell(QStringLiteral("H%1").arg(row));
    QVERIFY2(!printed.isEmpty() && printed != QStringLiteral("Not available"), qPrintable(printed));
    static const QRegularExpression sameEnds(QStringLiteral("\\b(\\d+)–\\1\\b"));
    QVERIFY2(!sameEnds.match(printed).hasMatch(), qPrintable(printed));
}

/*
 * The sheet lists what the stock holds; a line it leaves out is named under the list with its amount, so
 * the lines shown and the "Dry mix total" beside them do not read as a mix that lost its fishmeal.
 */
void TestRecipeProductionSheet::linesNotInStockAreNamed()
{
    // The hand-built boilie stands on no stock at all: every line is left out, and every one is named.
    const ExportedSheet &exported = m_sheets[1];
    QVERIFY(exported.data.rows.isEmpty());
    const QString named = exported.data.leftOutText;
    for (const RecipeLine &line : exported.state->recipe.items) {
        const QString expected = QStringLiteral("%1 (%2 g)").arg(line.name, QString::number(line.gramsPerKg, 'f', 1));
        QVERIFY2(named.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + named));
    }
    QVERIFY2(named.contains(QStringLiteral("not in stock")), qPrintable(named));
    bool written = false;
    for (int r = 1; r < 60 && !written; ++r)
        written = exported.sheet.cell(QStringLiteral("A%1").arg(r)) == named;
    QVERIFY2(written, "the workbook does not name the lines it left out");

    // The PDF's content names the same lines.
    RecipeProductionSheetRequest request;
    request.versionName = exported.state->recipe.name;
    RecipeVersion version;
    version.name = exported.state->recipe.name;
    version.items = exported.state->recipe.items;
    version.eggsPerKg = exported.state->recipe.eggsPerKg;
    const ProductionSheetContent pdf = RecipeProductionSheet::pdfContent(
        *m_workbench, exported.state, request, version, exported.state->recipe, &exported.state->insight);
    QVERIFY(pdf.lines.isEmpty());
    QCOMPARE(pdf.leftOutText, named);
}

void TestRecipeProductionSheet::emptyStateGivesAnEmptySheet()
{
    const ProductionSheetWorkbookData data =
        RecipeProductionSheet::workbookData(*m_workbench, RecipeDisplayState(), RecipeProductionSheetRequest());
    QVERIFY(data.rows.isEmpty());
    QVERIFY(data.figures.hydrationVerdict.isEmpty());
    QCOMPARE(data.totalCostPerKg, 0.0);
}

void TestRecipeProductionSheet::qualityBandIsTheTabsGrade_data()
{
    QTest::addColumn<int>("recipe");
    QTest::addColumn<bool>("heldDown");
    QTest::addRow("showcase") << 0 << false;
    QTest::addRow("hand-built") << 1 << false;
    QTest::addRow("weak binding and structure") << 2 << true;
}

void TestRecipeProductionSheet::qualityBandIsTheTabsGrade()
{
    QFETCH(int, recipe);
    QFETCH(bool, heldDown);
    const RecipeDisplayData &shown = *m_sheets[recipe].state;
    const QString headline = shown.qualityStatus.displayLabel;
    QCOMPARE(headline.contains(QStringLiteral("held down")), heldDown);
    // The sheet's band is the word the tab's grade starts with, not the band of the score alone.
    const QString band = m_sheets[recipe].data.figures.scoreBand;
    QVERIFY2(!band.isEmpty() && headline.startsWith(band)
                 && (headline.size() == band.size() || QStringLiteral(":,").contains(headline.at(band.size()))),
             qPrintable(QStringLiteral("sheet \"%1\", tab \"%2\"").arg(band, headline)));
}

QTEST_GUILESS_MAIN(TestRecipeProductionSheet)
#include "TestRecipeProductionSheet.moc"
