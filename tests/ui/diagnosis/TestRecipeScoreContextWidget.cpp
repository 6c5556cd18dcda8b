/*
 * Checks a context strip that stays hidden until it has something to say: one recipe goes through
 * buildRecipeScoreContext into setContext, the child labels are read back by object name, and
 * clear() must return the widget to its hidden, empty state.
 */
#include "core/Recipe.h"
#include "ui/diagnosis/RecipeScoreContextWidget.h"

#include <QLabel>
#include <QtTest>

class TestRecipeScoreContextWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsOnlyTheLinesThatApply()
    {
        QWidget host;
        auto *widget = new RecipeScoreContextWidget(&host);
        // The host has to be shown first, because isVisible() is false for a child of a hidden
        // parent and the next check would then prove nothing.
        host.show();
        QVERIFY(!widget->isVisible());

        Recipe recipe;
        RecipeLine line;
        line.name = QStringLiteral("Semolina");
        line.type = RecipeLineType::Dry;
        // This is the only dry line, so its 980 g/kg is the whole dry amount and gives the chip
        // text "980 g".
        line.gramsPerKg = 980.0;
        recipe.items << line;
        RecipeScoreContextInput input;
        input.recipe = &recipe;
        input.percentDisplay = true;
        input.previousDryTotal = 1000.0;
        widget->setContext(buildRecipeScoreContext(input));
        QVERIFY(widget->isVisible());
        auto label = [&](const char *name) { return widget->findChild<QLabel *>(QString::fromLatin1(name)); };
        QCOMPARE(label("scoreContextStatusChip")->text(), QStringLiteral("Below display total"));
        QCOMPARE(label("scoreContextDryChip")->text(), QStringLiteral("980 g"));
        QVERIFY(label("scoreContextSecondary")->isVisible());
        QVERIFY(label("scoreContextRenorm")->isVisible());
        QVERIFY(!label("scoreContextGoal")->isVisible());
        QVERIFY(!label("scoreContextSpecialist")->isVisible());
        QCOMPARE(widget->accessibleName(), QStringLiteral("Score context"));
        QVERIFY(widget->toolTip().startsWith(QStringLiteral("Below display total. 980 g. Percent mode")));

        widget->clear();
        QVERIFY(!widget->isVisible());
        // The labels outlive clear(), so they can still be found by name afterwards.
        QVERIFY(label("scoreContextDryChip")->text().isEmpty());
        QVERIFY(!label("scoreContextRenorm")->isVisible());
        QVERIFY(widget->toolTip().isEmpty());
    }
};

QTEST_MAIN(TestRecipeScoreContextWidget)
#include "TestRecipeScoreContextWidget.moc"
