/*
 * Checks the effect column of the recipe table, which names and colours what an ingredient does
 * for the chosen metric, and the quick report that the same display refresh produces. One group of
 * tests hands the column a map of cells made by hand and reads text, colour and tip back from the
 * table model. The other group loads a recipe, lets updateRecipeDisplay() run the analysis, and
 * then follows what metric changes, rebuilds and invalidations do to the column and the report.
 * Revisions and the count of analysis runs show whether a result was reused, renewed or dropped.
 * The showcase must be published once before the first tab opens.
 */
#include "presentation/metricexplanations/MetricExplanationVocabulary.h"
#include "core/AppSettings.h"
#include "core/RecipeFamily.h"
#include "models/RecipeLinesModel.h"
#include "session/AppSession.h"
#include "support/Builders.h"
#include "support/ui/RecipesTabFixture.h"
#include "ui/recipes/editor/RecipeEffectColumn.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/figures/RecipeFigures.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QComboBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QtTest>

#include <cmath>
#include <memory>

// Lets the cell type travel through QVariant, which the data tables need for a column of it. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(IngredientEffectCell)

using TestSupport::catalogLine;

namespace {

/** A small boilie, pop-up or wafter of catalog ingredients, with eggs. */
RecipeFamily family(RecipeType type, const QList<RecipeLine> &lines)
{
    RecipeFamily f = TestSupport::oneVersionFamily(QStringLiteral("Test bait"), type, lines);
    // With the 1000 g of catalogLines() this makes six eggs, the figure behind the liquid load
    // expected in the buoyancy test.
    f.versions[0].eggsPerKg = 6.0;
    return f;
}

// Order and sum matter: semolina is row 1 and casein row 2 in the tests below, and the amounts add
// up to 1000 g.
QList<RecipeLine> catalogLines()
{
    return {catalogLine(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 400.0),
            catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 350.0),
            catalogLine(QStringLiteral("casein"), QStringLiteral("Casein"), 250.0)};
}

// Makes a cell that counts as present, unlike a default-constructed one, which the tests leave out
// of the map. The fixed name "Line" reappears as the first word of an explained tip.
IngredientEffectCell cell(const QString &text, InfluenceDirection direction, int level, bool caution,
                          const QString &detail = QString())
{
    IngredientEffectCell c;
    c.present = true;
    c.effectText = text;
    c.ingredientName = QStringLiteral("Line");
    c.detailText = detail;
    c.direction = direction;
    c.level = level;
    c.cautionTone = caution;
    return c;
}

/** WCAG contrast ratio of two opaque colours. */
double contrast(const QColor &a, const QColor &b)
{
    // Relative luminance runs from 0 for black to 1 for white, because the three weights below add
    // up to 1.
    const auto luminance = [](const QColor &c) {
        const auto channel = [](double v) {
            v /= 255.0;
            // Undoes the sRGB curve. Channel values up to 10 take the straight part, since 10 /
            // 255 is 0.0392; from 11 on the power applies. A value of 30 becomes about 0.013.
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter and equal
    // colours give 1. White on black gives 1.05 / 0.05 = 21; the added 0.05 also keeps the divisor
    // above zero for black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Compared word for word with what the column shows, so a change of wording there has to be
// repeated here.
const QString kNoEffect = QStringLiteral("No relevant effect");
const QString kNoAttributionTip = QStringLiteral("No direct contribution to the selected metric can be attributed to "
                                                 "this ingredient from the current analysis ledgers.");

} // namespace

class TestRecipesTabContribution : public QObject, protected RecipesTabFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void cellPresentation_data();
    void cellPresentation();
    void nameStandsInForAMissingId();
    void darkTableKeepsTheColoursReadable_data();
    void darkTableKeepsTheColoursReadable();
    void analysisColoursTheColumn();
    void metricChangeRecoloursWithoutAnalysis();
    void withoutAnalysisEveryCellIsGrey();
    void tableRebuildKeepsTheColouring();
    void loadingAnotherRecipeReleasesTheMap();
    void quickDiagnosticsFollowTheFlag();
    void buoyancySectionOnlyForHookbaits_data();
    void buoyancySectionOnlyForHookbaits();

private:
    /** The tab's effect column, found by its object name. */
    RecipeEffectColumn *column() const;
    void show(RecipeType type, const QList<RecipeLine> &lines);
    /** The effect column's texts, top to bottom. */
    QStringList effectTexts() const;
    /** Selects the metric in the selector as the user does. */
    void chooseMetric(DiagnosisMetric metric);
};

// Searches the tab's children anew at each call. The tab keeps ownership, and the pointer is good
// only while that tab is open.
RecipeEffectColumn *TestRecipesTabContribution::column() const
{
    auto *found = m_tab->findChild<RecipeEffectColumn *>(QStringLiteral("recipesEffectColumn"));
    Q_ASSERT(found);
    return found;
}

// Runs once ahead of the other tests. If publishing fails, Qt Test skips them, and the message
// carries the showcase's own error.
void TestRecipesTabContribution::initTestCase()
{
    QVERIFY2(publishShowcase(), qPrintable(showcase().error));
}

void TestRecipesTabContribution::init()
{
    openShowcaseTab();
    QVERIFY(m_dir->isValid());
}

void TestRecipesTabContribution::cleanup()
{
    closeTab();
}

// Takes the road of a real load: store the family, choose the workspace, refill the list at row 0,
// select the version, then load the editor. It stops short of the display refresh, so tests that
// need an analysis call updateRecipeDisplay() themselves.
void TestRecipesTabContribution::show(RecipeType type, const QList<RecipeLine> &lines)
{
    m_session->installMyRecipeFamilies({family(type, lines)});
    m_tab->workbench()->selection().setWorkspace(RecipeWorkspace::MyRecipes);
    m_tab->refreshRecipeList(0);
    m_tab->workbench()->selection().selectVersion(-1);
    m_tab->loadRecipeToEditor(false);
    QVERIFY(m_tab->workbench()->selection().version());
    QCOMPARE(part<QTableView>("recipeTable")->model()->rowCount(), lines.size());
}

// Reads what the model displays in column 3, so a test can compare the whole column in one go.
QStringList TestRecipesTabContribution::effectTexts() const
{
    QStringList texts;
    for (int row = 0; row < part<QTableView>("recipeTable")->model()->rowCount(); ++row) {
        const QModelIndex item = part<QTableView>("recipeTable")->model()->index(row, 3);
        texts << item.data().toString();
    }
    return texts;
}

// Finds the entry by its stored key and not by its label; findData() gives -1 if the metric is not
// offered. The combo box signals only a real change of index, so choosing the metric already shown
// sets nothing off.
void TestRecipesTabContribution::chooseMetric(DiagnosisMetric metric)
{
    QComboBox *combo = part<QComboBox>("recipeContributionMetricCombo");
    const int index = combo->findData(metricKeyForDiagnosisMetric(metric));
    QVERIFY(index >= 0);
    combo->setCurrentIndex(index);
}

// The rows spell out the colour rule: caution gives amber whatever the direction; otherwise up is
// green and down is red, but only with a level above 0; what remains is grey.
void TestRecipesTabContribution::cellPresentation_data()
{
    QTest::addColumn<IngredientEffectCell>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<bool>("explained");
    // The explanation already holds the shown text, so the tip is not led by it.
    QTest::addColumn<bool>("explanationHoldsText");
    // What a column too narrow for the whole text shows instead of cutting it; empty: it is cut.
    QTest::addColumn<QString>("compact");
    const QColor green(46, 125, 50);
    const QColor red(198, 40, 40);
    const QColor amber(160, 120, 40);
    const QColor grey(120, 120, 120);
    const QString cut;
    const QString zero = QStringLiteral("0");
    QTest::addRow("raises") << cell("Binding ++", InfluenceDirection::Up, 2, false, "Why") << "Binding ++" << green
                            << true << false << cut;
    // The detail already contains "Binding ++", so putting the text in front again would show it
    // twice.
    QTest::addRow("explanation names the effect")
        << cell("Binding ++", InfluenceDirection::Up, 2, false, "Why: Binding ++ from gluten") << "Binding ++" << green
        << true << true << cut;
    QTest::addRow("lowers") << cell("Leakage -", InfluenceDirection::Down, 1, false, "Why") << "Leakage -" << red
                            << true << false << cut;
    // Up with level 3 would be green on its own; the caution flag turns it amber.
    QTest::addRow("caution wins over the direction")
        << cell("Oil", InfluenceDirection::Up, 3, true, "Why") << "Oil" << amber << true << false << cut;
    // The characters &, < and > must come through unchanged in the cell and, once the tip's markup
    // is resolved, in the tip.
    QTest::addRow("markup in the text") << cell("Fat & Oil <+>", InfluenceDirection::Up, 1, false, "Why")
                                        << "Fat & Oil <+>" << green << true << false << cut;
    QTest::addRow("raises without a level") << cell("Context", InfluenceDirection::Up, 0, false) << "Context" << grey
                                            << false << false << cut;
    QTest::addRow("lowers without a level") << cell("Context", InfluenceDirection::Down, 0, false) << "Context"
                                            << grey << false << false << cut;
    QTest::addRow("neutral with a level") << cell("Aggregate", InfluenceDirection::Neutral, 2, false) << "Aggregate"
                                          << grey << false << false << cut;
    // The cell's own words stay in the text, while a narrow column shows "0" as it does for a line
    // without an entry.
    QTest::addRow("nothing credited, in its own words")
        << cell("No direct attribution", InfluenceDirection::Neutral, 0, false, "Why") << "No direct attribution"
        << grey << true << false << zero;
    // Only the text is replaced for a blank cell. Colour and explanation still come from the
    // entry, hence green with an explained tip.
    QTest::addRow("blank text") << cell("  ", InfluenceDirection::Up, 2, false, "Why") << kNoEffect << green << true
                                << false << zero;
    QTest::addRow("no entry") << IngredientEffectCell() << kNoEffect << grey << false << false << zero;
}

// Puts one handmade cell on semolina and checks each thing the model hands to the view for it:
// text, short text, colour, flags and tip.
void TestRecipesTabContribution::cellPresentation()
{
    QFETCH(IngredientEffectCell, entry);
    QFETCH(QString, text);
    QFETCH(QColor, colour);
    QFETCH(bool, explained);
    QFETCH(bool, explanationHoldsText);
    QFETCH(QString, compact);
    show(RecipeType::Boilie, catalogLines());
    // The map stays empty for the row without an entry, which is how a line that has no effect
    // reaches the column.
    IngredientEffectMap effects;
    if (entry.present)
        effects.insert(QStringLiteral("semolina"), entry);
    column()->setEffects(effects, 0);
    column()->applyShown();

    const QModelIndex item = part<QTableView>("recipeTable")->model()->index(1, 3);
    QVERIFY(item.isValid());
    QCOMPARE(item.data().toString(), text);
    QCOMPARE(item.data(RecipeLinesModel::CompactTextRole).toString(), compact);
    QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>().color(), colour);
    // No editable flag: the user can select the cell but not type into it.
    QCOMPARE(item.flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    // A narrow column elides the text: the tip holds it whole, once.
    const QString tip = item.data(Qt::ToolTipRole).toString();
    // In a rich tip "<+>" is written with escapes and would not be found, so the markup is
    // resolved before the text is counted.
    const QString tipText = Qt::mightBeRichText(tip) ? QTextDocumentFragment::fromHtml(tip).toPlainText() : tip;
    QVERIFY2(tipText.count(text) == 1, qPrintable(tip));
    if (explained) {
        const QString explanation = QStringLiteral("<div style=\"max-width:420px;\">Line<br/><br/>Why");
        QVERIFY2(tip.contains(explanation), qPrintable(tip));
        // Works both ways: the tip starts with the explanation exactly when that already holds the
        // text, and otherwise something must stand before it.
        QVERIFY2(tip.startsWith(explanation) == explanationHoldsText, qPrintable(tip));
    } else {
        // Without a detail the tip is the text, a blank line and the fixed sentence, with no
        // markup around it.
        QCOMPARE(tip, text + QStringLiteral("\n\n") + kNoAttributionTip);
    }
    // The other lines have no entry.
    QCOMPARE(part<QTableView>("recipeTable")->model()->index(0, 3).data().toString(), kNoEffect);
}

// The key "Casein" is the line's display name; its id is "casein". As the map has nothing under
// the id, the column has to fall back on the name, and the other two lines stay without effect.
void TestRecipesTabContribution::nameStandsInForAMissingId()
{
    show(RecipeType::Boilie, catalogLines());
    IngredientEffectMap effects;
    effects.insert(QStringLiteral("Casein"), cell("By name", InfluenceDirection::Up, 1, false));
    // Writing the column is no edit of the version: nothing reaches the amount road.
    QSignalSpy changed(m_tab->workbench(), &RecipeWorkbench::versionChanged);
    column()->setEffects(effects, 0);
    column()->applyShown();
    QCOMPARE(effectTexts(), QStringList({kNoEffect, kNoEffect, "By name"}));
    QCOMPARE(changed.count(), 0);
}

void TestRecipesTabContribution::darkTableKeepsTheColoursReadable_data()
{
    QTest::addColumn<IngredientEffectCell>("entry");
    QTest::addColumn<QColor>("lightColour");
    QTest::addRow("raises") << cell("Binding ++", InfluenceDirection::Up, 2, false) << QColor(46, 125, 50);
    QTest::addRow("lowers") << cell("Leakage -", InfluenceDirection::Down, 1, false) << QColor(198, 40, 40);
    QTest::addRow("caution") << cell("Oil", InfluenceDirection::Up, 3, true) << QColor(160, 120, 40);
    // Grey has no hue and QColor reports -1 for it, so the hue check at the end also catches a
    // grey that picks up a tint while being lightened.
    QTest::addRow("no effect") << IngredientEffectCell() << QColor(120, 120, 120);
}

// The light theme's colours are too dim on a dark table: grey 120 on the base colour used here
// reaches only about 3.6 to 1. The column must brighten them to at least 4.5 to 1 and keep their
// hue.
void TestRecipesTabContribution::darkTableKeepsTheColoursReadable()
{
    QFETCH(IngredientEffectCell, entry);
    QFETCH(QColor, lightColour);
    show(RecipeType::Boilie, catalogLines());
    IngredientEffectMap effects;
    if (entry.present)
        effects.insert(QStringLiteral("semolina"), entry);
    // The dark theme's table background.
    const QColor base(30, 34, 40);
    // The palette is changed before the effects are applied, so the dark background is in place
    // when the colours are written.
    QPalette palette = part<QTableView>("recipeTable")->palette();
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, base.lighter(115));
    part<QTableView>("recipeTable")->setPalette(palette);
    column()->setEffects(effects, 0);
    column()->applyShown();

    const QColor shown = part<QTableView>("recipeTable")->model()->index(1, 3).data(Qt::ForegroundRole).value<QBrush>().color();
    // Both backgrounds are tried because a row may be drawn on the base or on the alternate
    // colour, and the lighter one leaves less contrast to a light text.
    for (const QColor &background : {base, base.lighter(115)})
        QVERIFY2(contrast(shown, background) >= 4.5,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(shown.name(), background.name())
                                .arg(contrast(shown, background))));
    // Still the same kind of colour: green stays green, grey stays grey.
    QCOMPARE(shown.hue(), lightColour.hue());
}

// Follows a real analysis into the column: the display state holds valid attributions, the column
// carries that state's revision, and at least one line is coloured.
void TestRecipesTabContribution::analysisColoursTheColumn()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    QVERIFY(m_tab->workbench()->currentAnalysis());
    QVERIFY(m_tab->workbench()->displayState()->attributions.valid);
    QCOMPARE(column()->revision(), m_tab->workbench()->displayState()->revision);
    QVERIFY(!column()->effects().isEmpty());
    QCOMPARE(part<QTableView>("recipeTable")->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Contribution"));
    // Casein and fishmeal are known structural and protein ingredients: the overall column names effects.
    int coloured = 0;
    for (int row = 0; row < part<QTableView>("recipeTable")->model()->rowCount(); ++row) {
        const QModelIndex item = part<QTableView>("recipeTable")->model()->index(row, 3);
        // Checked in one direction only: a coloured cell must name an effect and must not claim
        // that none can be attributed. A grey cell is left open, since it may have a text of its
        // own.
        if (item.data(Qt::ForegroundRole).value<QBrush>().color() != QColor(120, 120, 120)) {
            ++coloured;
            QVERIFY(item.data().toString() != kNoEffect);
            QVERIFY(!item.data(Qt::ToolTipRole).toString().contains(kNoAttributionTip));
        }
    }
    QVERIFY2(coloured > 0, qPrintable(effectTexts().join(QStringLiteral(" | "))));
}

// Switches the metric twice after a single analysis. Header and texts must change, while the run
// counter and the column's revision stay put, which shows that the stored result was read again.
void TestRecipesTabContribution::metricChangeRecoloursWithoutAnalysis()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    const int runs = m_tab->workbench()->counters().analysisRuns;
    const quint64 revision = column()->revision();
    // Revision 0 is what the column reports without an analysis, so a later match of two zeros
    // would prove nothing.
    QVERIFY(revision > 0);

    // Digestibility reads the per-line shares that the analysis left beside its insight.
    chooseMetric(DiagnosisMetric::Digestibility);
    QCOMPARE(column()->metric(), int(DiagnosisMetric::Digestibility));
    QCOMPARE(column()->builtMetric(), int(DiagnosisMetric::Digestibility));
    QCOMPARE(part<QTableView>("recipeTable")->model()->headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Digestibility Effect"));
    const QStringList digestibility = effectTexts();
    // At least one line must name an effect; if the count equalled the size, the column would be
    // blank for this metric.
    QVERIFY2(digestibility.count(kNoEffect) < digestibility.size(), qPrintable(digestibility.join(" | ")));

    chooseMetric(DiagnosisMetric::Hardness);
    QCOMPARE(part<QTableView>("recipeTable")->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Hardness Effect"));
    QVERIFY(effectTexts() != digestibility);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, runs);
    QCOMPARE(column()->revision(), revision);
}

// The analysis is made first and then cleared, so the column has something to lose. A metric
// chosen afterwards still renames the header, but no cell may keep a text or colour from the old
// result.
void TestRecipesTabContribution::withoutAnalysisEveryCellIsGrey()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    m_tab->clearAnalysisCache(QStringLiteral("edit"));
    chooseMetric(DiagnosisMetric::Binding);
    QVERIFY(column()->effects().isEmpty());
    QCOMPARE(column()->revision(), quint64(0));
    QCOMPARE(part<QTableView>("recipeTable")->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Binding Effect"));
    for (int row = 0; row < 3; ++row) {
        const QModelIndex item = part<QTableView>("recipeTable")->model()->index(row, 3);
        QCOMPARE(item.data().toString(), kNoEffect);
        QCOMPARE(item.data(Qt::ToolTipRole).toString(), kNoEffect + QStringLiteral("\n\n") + kNoAttributionTip);
        QCOMPARE(item.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(120, 120, 120));
    }
}

// A rebuild writes the rows anew, and the column has to fill in its texts again from the effects
// it holds, without another analysis run.
void TestRecipesTabContribution::tableRebuildKeepsTheColouring()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    const QStringList before = effectTexts();
    // Guards the comparison below: with no effect in any line, a rebuild that lost them would look
    // the same.
    QVERIFY(before.count(kNoEffect) < before.size());
    const int runs = m_tab->workbench()->counters().analysisRuns;
    m_tab->refreshRecipeTable(false);
    QCOMPARE(effectTexts(), before);
    QCOMPARE(m_tab->workbench()->counters().analysisRuns, runs);
}

// Invalidating the pending refresh is enough to empty the map and reset its revision, before
// another recipe is in place. The effects of the old recipe thus cannot appear on the new one's
// lines.
void TestRecipesTabContribution::loadingAnotherRecipeReleasesTheMap()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    QVERIFY(!column()->effects().isEmpty());
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("load"));
    QVERIFY(column()->effects().isEmpty());
    QCOMPARE(column()->revision(), quint64(0));
}

// Walks the report through its life: made by a full refresh, left behind by an edit, renewed by
// the diagnostics refresh, dropped on a load and gone without a recipe.
void TestRecipesTabContribution::quickDiagnosticsFollowTheFlag()
{
    show(RecipeType::Boilie, catalogLines());
    m_tab->updateRecipeDisplay();
    // Asks the workbench each time, so that a check after a refresh sees the current state and not
    // an earlier one.
    const auto shown = [this] { return m_tab->workbench()->displayState(); };
    QVERIFY2(shown()->quickReport.startsWith(QStringLiteral("Recipe Quick Diagnostics\n")),
             qPrintable(shown()->quickReport));
    QVERIFY(shown()->quickReport.contains(QStringLiteral("Dry Mix Nutrition")));
    QCOMPARE(shown()->quickReportRevision, m_tab->workbench()->revision());

    // An edit's scheduled refresh leaves the report at its older revision.
    const QString report = shown()->quickReport;
    // Raises the revision by one without changing a line. If the report was made at revision 5,
    // the workbench is now at 6, and the report must still say 5 after the scheduled refresh.
    m_tab->workbench()->editor().bumpRevision();
    m_tab->clearAnalysisCache(QStringLiteral("edit"));
    m_tab->runRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("edit"));
    QCOMPARE(shown()->quickReport, report);
    QCOMPARE(shown()->quickReportRevision, m_tab->workbench()->revision() - 1);

    // This flag, unlike the one for a scheduled edit, has the report written again and brings its
    // revision level with the workbench.
    m_tab->runRecipeDisplayRefresh(RefreshDiagnosticsView, QStringLiteral("diagnostics_view"));
    QCOMPARE(shown()->quickReportRevision, m_tab->workbench()->revision());

    // Another recipe being loaded: nothing of the leaving one's report carries over.
    m_tab->invalidatePendingRecipeRefresh(QStringLiteral("load_recipe"));
    // The same flag that kept the report after an edit must leave it empty here, because the
    // invalidation before it dropped the old text and this refresh does not write a new one.
    m_tab->runRecipeDisplayRefresh(RefreshScheduledEdit, QStringLiteral("load"));
    QVERIFY(shown()->hasRecipe);
    QVERIFY(shown()->quickReport.isEmpty());

    // No recipe: the report is gone.
    part<QTableWidget>("recipeList")->setRowCount(0);
    m_tab->updateRecipeDisplay();
    QVERIFY(shown()->quickReport.isEmpty());
}

// An empty heading means that no buoyancy section is expected. The type travels as an int and is
// cast back in the test.
void TestRecipesTabContribution::buoyancySectionOnlyForHookbaits_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("heading");
    QTest::addRow("boilie") << int(RecipeType::Boilie) << QString();
    QTest::addRow("pop-up") << int(RecipeType::Popup) << QStringLiteral("Popup Lift: ");
    QTest::addRow("wafter") << int(RecipeType::Wafter) << QStringLiteral("Wafter Balance: ");
}

void TestRecipesTabContribution::buoyancySectionOnlyForHookbaits()
{
    QFETCH(int, type);
    QFETCH(QString, heading);
    show(RecipeType(type), catalogLines());
    m_tab->updateRecipeDisplay();
    const QString report = m_tab->workbench()->displayState()->quickReport;
    // Ties the section to the heading in both directions, so a boilie that gained one fails just
    // as a pop-up that lost it does.
    QCOMPARE(report.contains(QStringLiteral("\n\nBUOYANCY\n----------------\n")), !heading.isEmpty());
    if (!heading.isEmpty()) {
        // 1000 g dry, no liquid lines, 6 eggs of 55 ml: a liquid load of 33 %.
        QVERIFY2(report.contains(heading), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Liquid Load: 33 %")), qPrintable(report));
    }
}

QTEST_MAIN(TestRecipesTabContribution)
#include "TestRecipesTabContribution.moc"
