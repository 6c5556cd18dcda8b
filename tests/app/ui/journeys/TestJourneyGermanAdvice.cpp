#include "workbench/recipes/RecipeWorkbench.h"
#include "workbench/recipes/families/RecipeFamilyRows.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "support/ui/VisibleTexts.h"

#include "app/ui/MainWindow.h"
#include "app/ui/UiTranslator.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Vocabulary.h"
#include "session/AppSession.h"
#include "ui/common/OptimizationProgressButton.h"
#include "ui/diagnosis/RecipeFindingsPanels.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/insightstab/OptimizationPreviewDialog.h"
#include "ui/recipes/RecipesTab.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QtTest>

namespace TestJourneyGermanAdviceSupport {

enum class Place { Advice, Coach, OptimizerPreview, Compare };

/**
 * The catalog's English names that German writes otherwise, each as a whole
 * word in any case: a German sentence that holds one named the ingredient by
 * the line's stored English name.
 */
QList<QRegularExpression> englishNames(const IngredientCatalog &catalog)
{
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    const DisplayLanguage german = displayLanguageOf(QStringLiteral("de"));
    QList<QRegularExpression> names;
    for (const Ingredient &ingredient : catalog) {
        const QString name = IngredientNameLocalizer::translatedName(ingredient.id, QString(), english).trimmed();
        const QString local = IngredientNameLocalizer::translatedName(ingredient.id, QString(), german).trimmed();
        if (name.isEmpty() || name.compare(local, Qt::CaseInsensitive) == 0)
            continue;
        names << QRegularExpression(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)),
                                    QRegularExpression::CaseInsensitiveOption);
    }
    return names;
}

/** Each text holding an English catalog name or a number written with a decimal point. */
QStringList englishIn(const QStringList &texts, const QList<QRegularExpression> &names)
{
    // Three digits after a point are a thousands group in German ("1.000 g"), not a decimal.
    static const QRegularExpression pointDecimal(QStringLiteral("(?<![\\d.])\\d+\\.(\\d{1,2}|\\d{4,})(?![\\d.])"));
    QStringList found;
    for (QString text : texts) {
        text.remove(VisibleTexts::kCellMark);
        for (const QRegularExpression &name : names) {
            const QRegularExpressionMatch match = name.match(text);
            if (match.hasMatch())
                found << QStringLiteral("[%1] %2").arg(match.captured(0), text.left(200));
        }
        const QRegularExpressionMatch number = pointDecimal.match(text);
        if (number.hasMatch())
            found << QStringLiteral("[%1] %2").arg(number.captured(0), text.left(200));
    }
    found.removeDuplicates();
    return found;
}

} // namespace TestJourneyGermanAdviceSupport

using namespace TestJourneyGermanAdviceSupport;

Q_DECLARE_METATYPE(TestJourneyGermanAdviceSupport::Place)

/*
 * A bait maker who works in German reads the advice on a recipe, the coach and
 * the optimizer's preview and the comparison of two recipes in German: the
 * ingredients under their German names (the recipe's lines keep the English
 * names they were made with) and every number with a decimal comma.
 */
class TestJourneyGermanAdvice : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void analysisTextsSpeakGerman_data();
    void analysisTextsSpeakGerman();
};

void TestJourneyGermanAdvice::cleanup()
{
    installUiTranslator(QStringLiteral("en"));
}

void TestJourneyGermanAdvice::analysisTextsSpeakGerman_data()
{
    QTest::addColumn<Place>("place");
    QTest::addColumn<QString>("goal");
    QTest::addRow("advice on the recipes tab") << Place::Advice << QString();
    QTest::addRow("coach on the insights tab") << Place::Coach << QString();
    QTest::addRow("optimizer preview, balanced") << Place::OptimizerPreview << QStringLiteral("Ausgewogen");
    QTest::addRow("optimizer preview, hardness") << Place::OptimizerPreview << QStringLiteral("Härte");
    QTest::addRow("compare's explanation") << Place::Compare << QString();
}

void TestJourneyGermanAdvice::analysisTextsSpeakGerman()
{
    QFETCH(Place, place);
    QFETCH(QString, goal);
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1920, 1080));
    QVERIFY(journey.switchLanguage(QStringLiteral("de"), 1920, 1080));
    MainWindow *window = journey.window();
    const QList<QRegularExpression> names = englishNames(journey.session()->catalog());
    QVERIFY(!names.isEmpty());

    // A showcase whose lines were stored with their English names.
    QWidget *recipes = journey.openTab(MainWindow::RecipesTab);
    const QList<RecipeFamily> &families = journey.session()->myRecipeFamilies();
    QVERIFY(families.size() >= 2);
    QTableWidget *list = JourneyRecipes::recipeListOf(recipes, families.size());
    QVERIFY(list);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 0)).center());
    QTRY_COMPARE(RecipeFamilyRows(*window->recipesTab()->workbench()).pickedRow(), 1);

    QStringList shown;
    if (place == Place::Advice) {
        // The advice arrives from a background analysis: each suggestion has its own "?" beside the panel's.
        auto *panel = recipes->findChild<RecipeSuggestedImprovementsPanel *>();
        QVERIFY(panel);
        const auto questionMarks = [panel] {
            int count = 0;
            for (QAbstractButton *button : panel->findChildren<QAbstractButton *>())
                count += button->isVisible() && button->text() == QLatin1String("?") ? 1 : 0;
            return count;
        };
        QVERIFY2(JourneyWindow::waitFor([&questionMarks] { return questionMarks() > 1; }, 30000),
                 qPrintable(VisibleTexts::visibleTexts(panel).join(QLatin1Char('\n'))));
        shown = VisibleTexts::visibleTexts(panel);
    } else if (place == Place::Compare) {
        // The recipe worked on against the first of the list: what changed, in amounts and nutrients.
        QWidget *compare = journey.openTab(MainWindow::CompareTab);
        auto *explanation = compare->findChild<QTextBrowser *>(QStringLiteral("compareExplanationBrowser"));
        QVERIFY(explanation);
        static const QRegularExpression commaDecimal(QStringLiteral("\\d,\\d"));
        QVERIFY2(JourneyWindow::waitFor([&] { return commaDecimal.match(explanation->toPlainText()).hasMatch(); }, 30000),
                 qPrintable(explanation->toPlainText()));
        shown = explanation->toPlainText().split(QLatin1Char('\n'));
    } else {
        journey.openTab(MainWindow::InsightsTab);
        InsightsTab *insights = window->insightsTab();
        QTRY_VERIFY(insights->recipeSelector()->currentText().startsWith(builtInShowcaseText(families.at(1).familyName)));
        const InsightsGridWidgets &grid = insights->grid();
        if (place == Place::Coach) {
            // Every card of the coach, the ones behind "View all" too.
            QTRY_VERIFY_WITH_TIMEOUT(grid.coachCard->isVisible() && grid.coachItemsHost->findChild<QFrame *>(), 30000);
            if (grid.coachViewAllButton->isVisible())
                QTest::mouseClick(grid.coachViewAllButton, Qt::LeftButton);
            shown = VisibleTexts::visibleTexts(grid.coachCard);
        } else {
            QVERIFY(JourneyRecipes::chooseByKeyboard(insights->goalProfileSelector(), goal));
            OptimizationProgressButton *optimize = grid.optimizeButton;
            QTRY_VERIFY(optimize->isEnabled());
            bool opened = false;
            journey.handleNextDialog([&shown, &opened](QWidget *opened_) {
                auto *dialog = qobject_cast<OptimizationPreviewDialog *>(opened_);
                if (!dialog)
                    return;
                opened = true;
                shown = VisibleTexts::visibleTexts(dialog);
                shown << dialog->goalColumnText().split(QLatin1Char('\n'))
                      << dialog->preservationColumnText().split(QLatin1Char('\n'));
                dialog->reject();
            });
            QTest::mouseClick(optimize, Qt::LeftButton);
            QVERIFY2(JourneyWindow::waitFor([&opened] { return opened; }, 120000), "the preview did not open");
        }
    }
    shown.removeAll(QString());
    QVERIFY2(shown.size() > 3, qPrintable(shown.join(QLatin1Char('\n'))));
    const QStringList english = englishIn(shown, names);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestJourneyGermanAdvice)
#include "TestJourneyGermanAdvice.moc"
