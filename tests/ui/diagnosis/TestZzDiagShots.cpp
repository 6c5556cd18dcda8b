/*
 * Renders diagnosis widgets to PNG files for viewing by eye; the only check is that the fixture
 * loads, and no image is compared. Each of two showcase recipes is analysed once, and the
 * resulting insight feeds the metric rows, the warning list and the improvement advice. Those
 * results are then drawn under three themes, giving one panel image, two host images at different
 * widths and one dialog image per theme, or 24 files in total.
 */
#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/ShowcaseFixture.h"
#include "analysis/diagnosis/CriticalPointsPresentation.h"
#include "analysis/diagnosis/DiagnosisAnalysis.h"
#include "analysis/diagnosis/RecipeDiagnosisRows.h"
#include "analysis/diagnosis/RecipeWarningEngine.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "storage/ShowcaseRecipes.h"
#include "ui/common/StyleManager.h"
#include "ui/diagnosis/RecipeDiagnosisPanel.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/diagnosis/RecipeWarningDialog.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QScrollArea>
#include <QMainWindow>
#include <QVBoxLayout>
#include <QTest>

class TestZzDiagShots : public QObject
{
    Q_OBJECT
private slots:
    void shots()
    {
        // QPixmap::save does not create missing folders, so the target directory has to exist
        // before the first grab.
        QDir().mkpath("/tmp/shots");
        ShowcaseFixture fx;
        QVERIFY2(fx.load(), qPrintable(fx.error));
        for (int which = 0; which < 2; ++which) {
            Recipe recipe = which == 0 ? showcaseEliteBalancedFishmeal() : showcaseCreamyBirdfoodNutBoilie();
            // Only dry lines whose id contains "egg" shrink, for example from 100 to 20 g/kg; the
            // factor 1.0 leaves other dry lines as they are. The removed weight is not spread over
            // the rest, so the dry total drops too.
            if (which == 1) {
                // Make it weaker so findings and advice show.
                for (RecipeLine &l : recipe.items) if (l.type == "dry") { l.gramsPerKg *= (l.ingredientId.contains("egg") ? 0.2 : 1.0); }
            }
            const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, fx.config(), false);
            RecipeDiagnosisInput in;
            // The input holds plain pointers, so recipe, insight and the fixture catalog must stay
            // alive while the rows are built.
            in.enabled = true; in.hasComposition = true; in.baitType = 0; in.insight = &insight; in.recipe = &recipe; in.catalog = &fx.catalog;
            const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(in);
            RecipeWarningInput wi; wi.recipe = &recipe; wi.analysis = diagnosisAnalysisOf(insight);
            const RecipeWarningList list = RecipeWarningEngine::build(wi);
            qDebug() << "findings" << list.findings.size() << "advice items" << insight.improvementAdvice.items.size();
            for (const char *theme : {"light", "dark", "qvn_gold"}) {
                // The theme is set on the whole application, before the widgets of this pass are
                // created, and stays in force until the next pass replaces it.
                StyleManager::instance()->applyTheme(qApp, StyleManager::themeFromName(theme));
                QMainWindow area;
                // The panel starts without a parent; setCentralWidget hands it to the window,
                // which deletes it at the end of the pass.
                auto *panel = new RecipeDiagnosisPanel; panel->applyMetricRows(rows);
                area.setCentralWidget(panel); area.resize(380, 900); area.show();
                // Waiting runs the event loop, so pending layout and paint events are handled
                // before the grab.
                QTest::qWait(200);
                area.grab().save(QStringLiteral("/tmp/shots/diagpanel%1_%2.png").arg(which).arg(theme));
                // Logged for one recipe and theme only. Each text is measured wrapped at 308
                // pixels, first as it is and then with the middle dot and en dash replaced by
                // hyphens, so the two rectangles show whether those characters change the wrapped
                // height.
                if (which == 0 && QByteArray(theme) == "light")
                    for (QLabel *l : panel->findChildren<QLabel *>("recipeDiagnosticMetricInterpretation"))
                        { QFontMetrics fm(l->font()); qDebug() << fm.boundingRect(QRect(0,0,308,10000), Qt::AlignLeft|Qt::AlignTop|Qt::TextWordWrap, l->text()) << fm.boundingRect(QRect(0,0,308,10000), Qt::AlignLeft|Qt::AlignTop|Qt::TextWordWrap, QString(l->text()).replace(QChar(0xB7), "-").replace(QChar(0x2013), "-")) << fm.horizontalAdvance(l->text()) << fm.lineSpacing(); }
                for (int width : {900, 460}) {
                    QMainWindow win; auto *hostp = new RecipeAnalysisFindingsHost; win.setCentralWidget(hostp); RecipeAnalysisFindingsHost &host = *hostp; win.resize(width, 520);
                    applyCriticalPointsPresentation(host.criticalPointsPanel(), buildCriticalPointsPresentation(list));
                    applySuggestedImprovementsPresentation(host.suggestedImprovementsPanel(), buildSuggestedImprovementsPresentation(insight.improvementAdvice, true, "key"));
                    win.show(); QTest::qWait(200);
                    // The layout is updated from the width the host really got, and only then is
                    // its size hint read, since the height needed depends on that arrangement.
                    // Resizing earlier would use the hint of the old layout.
                    host.updateLayoutForWidth(host.width());
                    QTest::qWait(100);
                    win.resize(width, host.sizeHint().height());
                    QTest::qWait(100);
                    win.grab().save(QStringLiteral("/tmp/shots/host%1_%2_%3.png").arg(which).arg(width).arg(theme));
                }
                RecipeWarningDialog wd(list);
                wd.show(); QTest::qWait(150); wd.grab().save(QStringLiteral("/tmp/shots/warningreal%1_%2.png").arg(which).arg(theme));
            }
        }
    }
};
QTEST_MAIN(TestZzDiagShots)
#include "TestZzDiagShots.moc"
