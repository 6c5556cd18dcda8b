#include "app/ui/MainWindow.h"
#include "core/RecipeFamily.h"
#include "session/AppSession.h"
#include "storage/ShowcaseRecipes.h"
#include "support/ui/JourneyRecipes.h"
#include "support/ui/JourneyWindow.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"
#include "workbench/recipes/RecipeFamilyRows.h"
#include "workbench/recipes/RecipeWorkbench.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextDocumentFragment>
#include <QtTest>

namespace {

const QString kNewRecipe = QStringLiteral("Tench Spring");

/** The score the recipes tab's quality indicator reads out ("…, 76.9 out of 100"); empty before one shows. */
QString recipesScore(const QWidget *indicator)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(", ([0-9]+\\.[0-9]) out of 100")).match(indicator->accessibleName());
    return match.hasMatch() ? match.captured(1) : QString();
}

/** The cells of each row of the comparison's delta table, as the user reads them. */
QList<QStringList> deltaRows(const QString &html)
{
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"),
                                        QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression cell(QStringLiteral("<td[^>]*>(.*?)</td>"),
                                         QRegularExpression::DotMatchesEverythingOption);
    QList<QStringList> rows;
    for (auto r = row.globalMatch(html); r.hasNext();) {
        QStringList cells;
        for (auto c = cell.globalMatch(r.next().captured(1)); c.hasNext();)
            cells << QTextDocumentFragment::fromHtml(c.next().captured(1)).toPlainText().trimmed();
        rows << cells;
    }
    return rows;
}

/** The egg-source word and eggs of each version the recipe file holds, by family name. */
QHash<QString, QPair<QString, double>> writtenEggSources(const QString &path)
{
    QHash<QString, QPair<QString, double>> written;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return written;
    const QJsonArray families = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &family : families) {
        for (const QJsonValue &version : family.toObject().value(QLatin1String("versions")).toArray()) {
            const QJsonObject object = version.toObject();
            written.insert(family.toObject().value(QLatin1String("familyName")).toString(),
                           {object.value(QLatin1String("eggSourceMode")).toString(),
                            object.value(QLatin1String("eggsPerKg")).toDouble()});
        }
    }
    return written;
}

} // namespace

/**
 * What a new user sees of the showcases after the first start: one recipe made by hand, the
 * program closed and started again. Each showcase is written with the egg source it is shown
 * with, and Recipes, Insights and Compare grade it alike.
 */
class TestJourneyOneFact : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void showcasesGradedAlikeAfterTheFirstStart();
};

void TestJourneyOneFact::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyOneFact::showcasesGradedAlikeAfterTheFirstStart()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    QVERIFY(journey.start(1280, 800));

    // First start: Recipes → New → "Tench Spring" → OK; only the first showcase was ever on screen.
    JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    journey.handleNextDialog([](QWidget *dialog) {
        QTest::keyClicks(dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit")), kNewRecipe);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(parts.tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return parts.versions->currentText().startsWith(QLatin1String("v1")); }));
    QVERIFY(JourneyRecipes::familyNamed(journey.session()->myRecipeFamilies(), kNewRecipe + QLatin1String(" (boilie)")));

    MainWindow *window = journey.restart(1280, 800);
    QVERIFY(window);

    // The file: no showcase holding eggs is written as "none", and each holds the source its
    // eggs and lines give (the showcases' egg powder is named in their lines).
    const QHash<QString, QPair<QString, double>> written =
        writtenEggSources(journey.dataFile(QStringLiteral("recipes_autosave.json")));
    QStringList showcases;
    for (const Recipe &showcase : ShowcaseRecipes()) {
        showcases << showcase.name;
        QVERIFY2(written.contains(showcase.name), qPrintable(showcase.name));
        const auto [word, eggs] = written.value(showcase.name);
        bool powder = false;
        for (const RecipeLine &line : showcase.items)
            powder = powder || line.name.contains(QLatin1String("Egg Powder"), Qt::CaseInsensitive);
        const QString expected = eggs > 0.0 ? (powder ? QStringLiteral("mixed") : QStringLiteral("freshEggs"))
                                            : (powder ? QStringLiteral("wholeEggPowder") : QStringLiteral("none"));
        QVERIFY2(word == expected, qPrintable(QStringLiteral("%1 written \"%2\" with %3 eggs/kg, holds \"%4\"")
                                                  .arg(showcase.name, word).arg(eggs).arg(expected)));
    }
    QCOMPARE(showcases.size(), 3);

    // Recipes: each showcase opened from the list, its score read once it stops changing.
    QHash<QString, QString> onRecipes;
    parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    auto *quality = parts.tab->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(quality);
    const QList<RecipeFamily> &families = journey.session()->myRecipeFamilies();
    QTableWidget *list = JourneyRecipes::recipeListOf(parts.tab, families.size());
    QVERIFY(list);
    for (const QString &name : showcases) {
        int row = -1;
        for (int i = 0; i < list->rowCount() && row < 0; ++i) {
            if (list->item(i, 0)->text().contains(name))
                row = i;
        }
        QVERIFY2(row >= 0, qPrintable(name));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
        QTRY_COMPARE(RecipeFamilyRows(*parts.tab->workbench()).pickedRow(), row);
        QVERIFY(JourneyWindow::waitFor([&] { return parts.tab->workbench()->selection().version()
                                                    && parts.tab->workbench()->selection().version()->name == name; }));
        onRecipes.insert(name, JourneyWindow::steadyText([quality] { return recipesScore(quality); }));
    }

    // Insights: each picked in its selector.
    QHash<QString, QString> onInsights;
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    for (const QString &name : showcases) {
        QComboBox *selector = insights->recipeSelector();
        const int index = selector->findText(name, Qt::MatchContains);
        QVERIFY2(index >= 0, qPrintable(name));
        QVERIFY(JourneyRecipes::chooseByKeyboard(selector, selector->itemText(index)));
        const QString shown = JourneyWindow::steadyText([&] { return insights->grid().qualityScoreLabel->text(); });
        onInsights.insert(name, shown.section(QLatin1Char(' '), 0, 0));
    }

    // Compare: each showcase on the left beside the next one on the right; the score row's A column.
    QHash<QString, QString> onCompare;
    QWidget *compare = journey.openTab(MainWindow::CompareTab);
    auto *left = compare->findChild<QComboBox *>(QStringLiteral("compareLeftRecipe"));
    auto *right = compare->findChild<QComboBox *>(QStringLiteral("compareRightRecipe"));
    auto *delta = compare->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    QVERIFY(left && right && delta);
    for (int i = 0; i < showcases.size(); ++i) {
        const QString &name = showcases.at(i);
        const QString &other = showcases.at((i + 1) % showcases.size());
        QVERIFY(JourneyRecipes::chooseByKeyboard(right, right->itemText(right->findText(other, Qt::MatchContains))));
        QVERIFY(JourneyRecipes::chooseByKeyboard(left, left->itemText(left->findText(name, Qt::MatchContains))));
        const QString score = JourneyWindow::steadyText([&] {
            for (const QStringList &cells : deltaRows(delta->text())) {
                if (cells.size() >= 3 && cells.first() == QLatin1String("Recipe Quality Score"))
                    return cells.at(1);
            }
            return QString();
        });
        onCompare.insert(name, score);
    }

    for (const QString &name : showcases) {
        const QString seen = QStringLiteral("%1: Recipes %2, Insights %3, Compare %4")
                                 .arg(name, onRecipes.value(name), onInsights.value(name), onCompare.value(name));
        QVERIFY2(!onRecipes.value(name).isEmpty(), qPrintable(seen));
        QVERIFY2(onRecipes.value(name) == onInsights.value(name) && onRecipes.value(name) == onCompare.value(name),
                 qPrintable(seen));
    }
}

QTEST_MAIN(TestJourneyOneFact)
#include "TestJourneyOneFact.moc"
