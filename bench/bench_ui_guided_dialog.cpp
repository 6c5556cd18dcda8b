// The guided builder dialog on the GUI thread with the built-in catalog and
// one five times its size: one guidance-preview refresh after a page-2
// toggle (the suggestion list with its reference rows, budget offers,
// addition sections and groups) and one review-page refresh of a marine
// boilie from its reference recipe with six checked extras and a
// preservation profile. "textBuilds" counts the catalog search-text builds and
// "catalogPasses" the addition sections' keyword scans per refresh: the catalog
// keeps its revision, so both stay 0 once the first refresh has run.
#include "BenchCatalog.h"
#include "BenchKnowledge.h"
#include "guided/GuidedAdditionSections.h"
#include "guided/GuidedBuilderHost.h"
#include "guided/GuidedCatalog.h"
#include "guided/GuidedSuggestionGroups.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "workbench/guided/GuidedBuilderWorkbench.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QStandardPaths>

#include <benchmark/benchmark.h>

namespace {

IngredientCatalog g_catalog;
const IngredientCatalog &catalogFor(const benchmark::State &state)
{
    // Built on first use: `g_catalog` is loaded by main before any benchmark runs.
    static const IngredientCatalog fiveFold = bench::repeatedCatalog(g_catalog, 5);
    return state.range(0) == 5 ? fiveFold : g_catalog;
}

class BenchHost : public GuidedBuilderHost
{
public:
    BenchHost(const IngredientCatalog &catalog, quint64 revision)
        : m_catalog(catalog)
        , m_revision(revision)
    {
    }
    GuidedCatalog guidedCatalog() const override { return GuidedCatalog::of(&m_catalog, m_revision); }
    quint64 guidedCatalogRevision() const override { return m_revision; }
    QSet<QString> guidedInStockIds() const override { return {}; }
    double guidedEggLiquidMl() const override { return 55.0; }
    bool createGuidedLabRecipe(const GuidedCreationRequest &) override { return false; }
    bool createFreeExperimentLabRecipe(const QString &, int, const QString &) override { return false; }

private:
    const IngredientCatalog &m_catalog;
    quint64 m_revision;
};

QCheckBox *boxWithText(QWidget &dialog, const QString &text)
{
    for (QCheckBox *box : dialog.findChildren<QCheckBox *>()) {
        if (box->text() == text)
            return box;
    }
    return nullptr;
}

void BM_GuidedDialogRefreshPreviewToggle(benchmark::State &state)
{
    const IngredientCatalog &catalog = catalogFor(state);
    BenchHost host(catalog, quint64(10 + state.range(0)));
    GuidedBuilderWorkbench builder(host);
    GuidedBuilderDialog dialog(builder, {});
    dialog.findChild<QComboBox *>(QStringLiteral("guidedBudgetCombo"))->setCurrentText(QStringLiteral("Economy"));
    QCheckBox *box = boxWithText(dialog, QStringLiteral("Protein base"));
    if (!box) {
        state.SkipWithError("no Protein base box");
        return;
    }
    box->toggle(); // the first refresh of a revision matches the keyword lists once
    box->toggle();
    const quint64 buildsBefore = GuidedCatalogTexts::buildCount();
    const quint64 scansBefore = guidedAdditionKeywordScans();
    for (auto _ : state)
        box->toggle(); // the toggle runs the preview refresh (and the review after it)
    const auto *list = dialog.findChild<QListWidget *>(QStringLiteral("guidedSuggestionList"));
    state.counters["ingredients"] = double(catalog.size());
    state.counters["rows"] = double(list ? list->count() : 0);
    state.counters["textBuilds"] = benchmark::Counter(double(GuidedCatalogTexts::buildCount() - buildsBefore),
                                                      benchmark::Counter::kAvgIterations);
    state.counters["catalogPasses"] = benchmark::Counter(double(guidedAdditionKeywordScans() - scansBefore),
                                                         benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GuidedDialogRefreshPreviewToggle)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GuidedDialogRefreshReview(benchmark::State &state)
{
    BenchHost host(g_catalog, 20);
    GuidedBuilderWorkbench builder(host);
    GuidedBuilderDialog dialog(builder, {});
    dialog.findChild<QComboBox *>(QStringLiteral("guidedPrimaryStrategyCombo"))
        ->setCurrentText(QStringLiteral("High attraction"));
    dialog.findChild<QComboBox *>(QStringLiteral("guidedPreservationCombo"))->setCurrentIndex(2);
    GuidedBuilderWorkbench &workbench = dialog.workbench();
    int extras = 0;
    for (int row = 0; row < workbench.rows().size(); ++row) {
        if (workbench.rows().at(row).kind != GuidedRowKind::Suggested)
            continue;
        workbench.setRowChecked(row, extras < 6);
        ++extras;
    }
    const quint64 buildsBefore = GuidedCatalogTexts::buildCount();
    for (auto _ : state) {
        workbench.refreshReview();
        // As every change the workbench makes ends: the dialog draws the new review.
        emit workbench.changed();
    }
    state.counters["extras"] = double(std::min(extras, 6));
    state.counters["textBuilds"] = benchmark::Counter(double(GuidedCatalogTexts::buildCount() - buildsBefore),
                                                      benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_GuidedDialogRefreshReview)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    return runWithBuiltInCatalog<QApplication>(argc, argv, &g_catalog);
}
