#include "support/ui/GuidedBuilderSteps.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "ui/guided/GuidedBuilderDialog.h"
#include "session/AppSession.h"
#include "ui/insightstab/InsightsGridWidgets.h"
#include "ui/insightstab/InsightsTab.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QLabel>
#include <QListWidget>
#include <QtTest>

namespace TestJourneyGuidedPopupSupport {

/** What the builder showed on its way to the recipe. */
struct BuilderWalk
{
    QStringList stepNotes;
    bool extraFound = false;
    bool created = false;
};

/**
 * Walks the builder as a user does: guided mode, a pop-up named `name`, through
 * the category and layer steps to the review (ticking the category `category`
 * on the way, none when empty), ticks the suggested extra whose text starts
 * with `extra` (none when empty) and creates the recipe.
 */
void walkToPopup(QWidget *window, const QString &name, const QString &category, const QString &extra,
                 BuilderWalk *walk)
{
    auto *dialog = qobject_cast<GuidedBuilderDialog *>(window);
    GuidedBuilderSteps::startGuided(dialog, 2, name);
    for (int step = 1; step <= 3; ++step) {
        QWidget *page = GuidedBuilderSteps::next(dialog);
        // The category and layer steps say, before the user spends time there, that they only filter.
        for (QLabel *note : page->findChildren<QLabel *>()) {
            if (note->objectName().endsWith(QLatin1String("ReferenceBaseNote")) && note->isVisible())
                walk->stepNotes << note->text();
        }
        // The extras come from the categories: without one the list holds the reference lines only.
        if (step == 1 && !category.isEmpty()) {
            if (QAbstractButton *box = JourneyWindow::button(page, category))
                box->click();
        }
    }
    auto *list = dialog->findChild<QListWidget *>(QStringLiteral("guidedSuggestionList"));
    if (!extra.isEmpty()) {
        JourneyWindow::waitFor(
            [list, extra, walk] {
                for (int i = 0; i < list->count(); ++i) {
                    QListWidgetItem *item = list->item(i);
                    if (item->text().trimmed().startsWith(extra) && (item->flags() & Qt::ItemIsUserCheckable)
                        && item->data(GuidedBuilderDialog::KindRole).isValid()) {
                        item->setCheckState(Qt::Checked);
                        walk->extraFound = true;
                        return true;
                    }
                }
                return false;
            },
            15000);
    }
    walk->created = GuidedBuilderSteps::create(dialog);
}

const RecipeFamily *labFamily(AppSession *session, const QString &name)
{
    for (const RecipeFamily &family : session->recipeLabFamilies()) {
        if (family.familyName == name)
            return &family;
    }
    return nullptr;
}

bool isDry(const RecipeLine &line)
{
    return line.type == RecipeLineType::Dry;
}

double dryTotal(const RecipeVersion &version)
{
    double total = 0.0;
    for (const RecipeLine &line : version.items) {
        if (isDry(line))
            total += line.gramsPerKg;
    }
    return total;
}

/** A binder as a bait maker counts one: the catalog's Binder category, or a protein tagged to set the bait. */
bool isBinder(const Ingredient &ingredient)
{
    return ingredient.category == QLatin1String("Binder")
        || (ingredient.functionalTags.split(QLatin1Char('|')).contains(QLatin1String("binder"))
            && !ingredient.functionalTags.split(QLatin1Char('|')).contains(QLatin1String("cereal")));
}

/** Grams of the binder lines, by ingredient id. */
QHash<QString, double> binderGrams(const RecipeVersion &version, const IngredientCatalog &catalog)
{
    QHash<QString, double> grams;
    for (const RecipeLine &line : version.items) {
        for (const Ingredient &ingredient : catalog) {
            if (ingredient.id == line.ingredientId && isBinder(ingredient))
                grams[line.ingredientId] += line.gramsPerKg;
        }
    }
    return grams;
}

} // namespace TestJourneyGuidedPopupSupport

using namespace TestJourneyGuidedPopupSupport;

/*
 * The guided builder to a pop-up, as a new user takes it: once on the reference
 * base alone, once with one ticked extra. The extra takes its grams from the
 * base mix, not from the binder that holds the bait, the dry mix stays a
 * kilogram, and the notes say what was added.
 */
class TestJourneyGuidedPopup : public QObject
{
    Q_OBJECT

private slots:
    void popupWithOneExtra();
};

void TestJourneyGuidedPopup::popupWithOneExtra()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    RecipesTab *recipes = window->recipesTab();
    journey.openTab(MainWindow::RecipesTab);

    const QString plainName = QStringLiteral("Journey Pop-up Base");
    const QString extraName = QStringLiteral("Journey Pop-up Airball");
    const QString extra = QStringLiteral("Airball Powder");
    BuilderWalk plainWalk;
    BuilderWalk extraWalk;
    journey.handleNextDialog([&](QWidget *dialog) { walkToPopup(dialog, plainName, QString(), QString(), &plainWalk); });
    QMetaObject::invokeMethod(recipes, &RecipesTab::showGuidedLabBuilder, Qt::QueuedConnection);
    QVERIFY2(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && labFamily(journey.session(), plainName); }),
             "the plain pop-up was not created");
    journey.handleNextDialog([&](QWidget *dialog) { walkToPopup(dialog, extraName, QStringLiteral("Buoyancy support"), extra, &extraWalk); });
    QMetaObject::invokeMethod(recipes, &RecipesTab::showGuidedLabBuilder, Qt::QueuedConnection);
    QVERIFY2(JourneyWindow::waitFor([&] { return journey.pendingAnswers() == 0 && labFamily(journey.session(), extraName); }),
             "the pop-up with the extra was not created");
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QLatin1Char('\n'))));
    QVERIFY(extraWalk.extraFound);

    // Steps 2 and 3 each said that they only filter and that the recipe uses the reference base.
    QCOMPARE(extraWalk.stepNotes.size(), 2);
    for (const QString &note : std::as_const(extraWalk.stepNotes))
        QVERIFY2(note.contains(QStringLiteral("reference base only")), qPrintable(note));

    const IngredientCatalog &catalog = journey.session()->catalog();
    const RecipeVersion &plain = labFamily(journey.session(), plainName)->versions.first();
    const RecipeVersion &withExtra = labFamily(journey.session(), extraName)->versions.first();
    QVERIFY2(std::abs(dryTotal(withExtra) - 1000.0) < 0.05, qPrintable(QString::number(dryTotal(withExtra))));
    double extraGrams = 0.0;
    for (const RecipeLine &line : withExtra.items) {
        if (line.name == extra)
            extraGrams += line.gramsPerKg;
    }
    QVERIFY(extraGrams > 0.0);

    // The binder lines keep what the reference gives them: the egg white and the casein that sets the pop-up.
    const QHash<QString, double> plainBinders = binderGrams(plain, catalog);
    QVERIFY2(plainBinders.size() >= 2, qPrintable(QStringList(plainBinders.keys()).join(QLatin1String(", "))));
    QCOMPARE(binderGrams(withExtra, catalog), plainBinders);

    // The notes list what was added; the plain recipe's say there is none.
    const QString added = QStringLiteral("- %1 — ").arg(extra);
    QVERIFY2(withExtra.notes.contains(added), qPrintable(withExtra.notes));
    QVERIFY(!plain.notes.contains(added));
    QVERIFY(plain.notes.contains(QStringLiteral("Optional extras:\n- None")));

    // The new pop-up's rating says it is on the hook-bait scale, in the Recipes tab and in Insights alike,
    // and the Insights card shows the whole headline at this width.
    auto *recipeQuality = recipes->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(recipeQuality);
    QVERIFY2(JourneyWindow::waitFor([recipeQuality] {
                 return recipeQuality->accessibleName().contains(QStringLiteral("(hook-bait scale)"));
             }),
             qPrintable(recipeQuality->accessibleName()));
    journey.openTab(MainWindow::InsightsTab);
    InsightsTab *insights = window->insightsTab();
    QTRY_VERIFY2(insights->recipeSelector()->currentText().contains(extraName),
                 qPrintable(insights->recipeSelector()->currentText()));
    QLabel *band = insights->grid().qualityBandLabel;
    QTRY_VERIFY2(band->text().contains(QStringLiteral("(hook-bait scale)")), qPrintable(band->text()));
    QTRY_VERIFY2(band->minimumSizeHint().width() <= band->width() && band->height() >= band->heightForWidth(band->width()),
                 qPrintable(QStringLiteral("%1 at %2 px").arg(band->text()).arg(band->width())));
}

QTEST_MAIN(TestJourneyGuidedPopup)
#include "TestJourneyGuidedPopup.moc"
