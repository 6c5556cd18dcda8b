// Shows the recipe character widgets on their own for a built-in showcase
// recipe: the recipes tab's summary card (with a change against a slightly
// different previous version), the insights view's compact details widget and
// a full one with every lane expanded, in any of the three themes.
//
//   character_demo [--theme light|dark|gold] [--recipe 0|1|2] [--grab file.png]
//
// --grab also saves the full details widget on its own as file-full.png.

#include "../common/DemoTheme.h"
#include "analysis/character/RecipeCharacterCache.h"
#include "analysis/character/RecipeCharacterComparison.h"
#include "analysis/character/RecipeCharacterDescription.h"
#include "catalog/CatalogConstruction.h"
#include "catalog/IngredientTaxonomyClassifier.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "storage/ShowcaseRecipes.h"
#include "ui/character/RecipeCharacterDetailsWidget.h"
#include "ui/character/RecipeCharacterSummaryCard.h"
#include "ui/common/theme/StyleManager.h"

#include <QApplication>
#include <QComboBox>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>
#include <memory>

namespace {

/** The recipe with its largest dry line halved: the "previous version" the card compares against. */
Recipe previousVersionOf(const Recipe &recipe)
{
    // A copy is edited, so the showcase recipe keeps its own amounts.
    Recipe previous = recipe;
    // -1 means no item seen yet. The strict comparison keeps the first of equal items: with 350,
    // 150 and 350 the index stays 0, and that item becomes 175.
    qsizetype largest = -1;
    for (qsizetype i = 0; i < previous.items.size(); ++i) {
        if (largest < 0 || previous.items[i].gramsPerKg > previous.items[largest].gramsPerKg)
            largest = i;
    }
    // An empty recipe leaves the index at -1 and comes back unchanged.
    if (largest >= 0)
        previous.items[largest].gramsPerKg *= 0.5;
    return previous;
}

// Puts the content in a host widget inside a frameless scroll area. Adding it to the host's layout
// makes the host its parent, so the area ends up owning it whatever parent it was built with.
QScrollArea *scrolled(QWidget *content, QWidget *parent)
{
    auto *scroll = new QScrollArea(parent);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *host = new QWidget(scroll);
    auto *layout = new QVBoxLayout(host);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(content);
    // The stretch takes the spare height, so short content stays at the top instead of being
    // pulled apart.
    layout->addStretch(1);
    scroll->setWidget(host);
    return scroll;
}

// Sets no font or colour itself: the "role" property is what a Qt style sheet can select on, so
// the look can follow the theme.
QLabel *caption(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setProperty("role", QStringLiteral("section-title"));
    return label;
}

// Shows one showcase recipe through three widgets side by side. The constructor builds and
// connects them, and showRecipe then gives all three the same description, at start and at every
// change of the recipe box.
class DemoWindow : public QMainWindow
{
public:
    // The catalog is kept by reference and read again at each recipe change, so it must outlive
    // the window.
    DemoWindow(const IngredientCatalog &catalog, StyleManager::Theme theme, int recipeIndex)
        : m_catalog(catalog)
    {
        setWindowTitle(QStringLiteral("Recipe character widgets"));
        resize(1560, 960);
        auto *central = new QWidget(this);
        setCentralWidget(central);
        auto *layout = new QVBoxLayout(central);

        auto *top = new QHBoxLayout();
        top->addWidget(new QLabel(QStringLiteral("Theme"), central));
        auto *themes = demoThemePicker(theme, central);
        top->addWidget(themes);
        top->addSpacing(16);
        top->addWidget(new QLabel(QStringLiteral("Recipe"), central));
        auto *recipes = new QComboBox(central);
        // Rows are added in list order, because showRecipe uses the box's row as an index into the
        // same list.
        for (const Recipe &recipe : ShowcaseRecipes())
            recipes->addItem(recipe.name);
        top->addWidget(recipes, 1);
        layout->addLayout(top);

        auto *columns = new QHBoxLayout();
        m_card = new RecipeCharacterSummaryCard(central);
        m_compact = new RecipeCharacterDetailsWidget(central);
        m_compact->setCompact(true);
        m_full = new RecipeCharacterDetailsWidget(central);
        const std::pair<const char *, QWidget *> parts[] = {
            {"Summary card (recipes tab)", m_card},
            {"Compact details (insights card grid)", m_compact},
            {"Full details, expanded (details dialog)", m_full}};
        for (const auto &[title, widget] : parts) {
            auto *column = new QVBoxLayout();
            column->addWidget(caption(QString::fromLatin1(title), central));
            column->addWidget(scrolled(widget, central), 1);
            // The stretch factors are 2, 2 and 3, so the full widget gets about three sevenths of
            // the width.
            columns->addLayout(column, widget == m_full ? 3 : 2);
        }
        layout->addLayout(columns, 1);

        connect(recipes, &QComboBox::currentIndexChanged, this, [this](int index) { showRecipe(index); });
        // A request for details in the compact widget is answered by the full one beside it; no
        // dialog is opened here.
        connect(m_compact, &RecipeCharacterDetailsWidget::characterDetailsRequested, m_full,
                &RecipeCharacterDetailsWidget::focusDetails);
        recipes->setCurrentIndex(recipeIndex);
        // Called directly because the box already stands on row 0 after its first item was added,
        // so setting 0 again emits no signal. For another valid row the signal has already run it,
        // and this call repeats the same result.
        showRecipe(recipeIndex);
        // Clicked after the first description is set, so the expansion acts on a filled widget.
        // The button is looked up by object name; if none is found the lanes stay as they are.
        if (auto *expand = m_full->findChild<QPushButton *>(QStringLiteral("recipeCharacterExpandAllFamilies")))
            expand->click();
    }

    /** The full details widget, grabbed on its own because its window column scrolls. */
    QWidget *fullDetails() const { return m_full; }

private:
    // Profiles the chosen recipe and its altered copy, compares the two and hands one description
    // to the three widgets. An index outside the list, such as the box's -1 for no selection,
    // leaves them as they were.
    void showRecipe(int index)
    {
        // Held in a local list so that the reference taken from it below stays valid to the end of
        // the call.
        const QList<Recipe> all = ShowcaseRecipes();
        if (index < 0 || index >= all.size())
            return;
        const Recipe &recipe = all.at(index);
        const RecipeCharacterProfileResult current =
            RecipeCharacter::profileForRecipe(m_cache, &recipe, recipe.name, &m_catalog, QStringLiteral("v2"));
        // Needs a name of its own, since the profile call takes its address. Both calls use the
        // same cache and recipe name, so "v1" and "v2" must stay different to mark the two
        // contents.
        const Recipe previousRecipe = previousVersionOf(recipe);
        const RecipeCharacterProfileResult previous =
            RecipeCharacter::profileForRecipe(m_cache, &previousRecipe, recipe.name, &m_catalog, QStringLiteral("v1"));

        auto names = std::make_shared<QHash<QString, QString>>();
        for (const Ingredient &ingredient : m_catalog)
            names->insert(ingredient.id, ingredient.name);

        RecipeCharacterDescriptionRequest request;
        // Points into the local result, which lives past describe(); null when no profile could be
        // made.
        request.profile = current.profile ? &*current.profile : nullptr;
        request.ingredientNames = names;
        request.hasRecipe = true;
        request.hasIngredients = !recipe.items.isEmpty();
        request.includeDetails = true;
        // Declared outside the branch because the request keeps its address until describe() has
        // run.
        RecipeCharacterComparison comparison;
        // Without both profiles the request carries no comparison and no version labels.
        if (current.profile && previous.profile) {
            comparison = RecipeCharacter::compare(*previous.profile, *current.profile);
            request.versionComparison = &comparison;
            request.hasPreviousVersion = true;
            request.previousVersionLabel = QStringLiteral("Version 1");
            request.currentVersionLabel = QStringLiteral("Version 2");
        }
        const RecipeCharacterDescription description = RecipeCharacter::describe(request);
        m_card->setDescription(description);
        m_compact->setDescription(description);
        m_full->setDescription(description);
    }

    const IngredientCatalog &m_catalog;
    // Belongs to the window, so one cache serves all recipe changes.
    RecipeCharacterCache m_cache;
    RecipeCharacterSummaryCard *m_card = nullptr;
    RecipeCharacterDetailsWidget *m_compact = nullptr;
    RecipeCharacterDetailsWidget *m_full = nullptr;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("light, dark or gold"),
                                         QStringLiteral("theme"), QStringLiteral("light"));
    const QCommandLineOption recipeOption(QStringLiteral("recipe"), QStringLiteral("showcase recipe 0, 1 or 2"),
                                          QStringLiteral("index"), QStringLiteral("0"));
    const QCommandLineOption grabOption(QStringLiteral("grab"), QStringLiteral("save the window as a picture and quit"),
                                        QStringLiteral("file"));
    parser.addOption(themeOption);
    parser.addOption(recipeOption);
    parser.addOption(grabOption);
    // Ends the program itself for --help or an unknown option, before any data is loaded.
    parser.process(app);

    // The classifier reads the category registry and taxonomy rules the application loads at start-up.
    for (const OperationStatus &status : {QvnCategoryRegistry::instance().ensureLoaded(),
                                          IngredientTaxonomyClassifier::instance().ensureLoaded()}) {
        // A failed load is only reported; the window still opens with whatever could be loaded.
        if (!status.ok)
            std::fprintf(stderr, "data: %s\n", qPrintable(status.message));
    }
    // Declared before the window, so it is destroyed after it and the window's reference stays
    // valid.
    IngredientCatalog catalog;
    const OperationStatus built =
        loadConstructionCatalog(QStringLiteral(":/data/ingredient_catalog_CLASSIFIED.csv"),
                                installDataFilePath(QStringLiteral("ingredient_intelligence.json")), &catalog);
    if (!built.ok)
        std::fprintf(stderr, "catalog: %s\n", qPrintable(built.message));

    // Applied before the window is built, and passed on so that the picker starts on the theme in
    // force.
    const StyleManager::Theme theme = demoThemeFromArgument(parser.value(themeOption));
    StyleManager::instance()->applyTheme(&app, theme);
    // Text that is no number becomes 0, so "--recipe abc" shows the first recipe.
    DemoWindow window(catalog, theme, parser.value(recipeOption).toInt());
    window.show();
    if (parser.isSet(grabOption)) {
        const QString file = parser.value(grabOption);
        // The delay lets the event loop lay out and paint the window before it is grabbed. The
        // window is the timer's context, so the callback cannot run after it is gone.
        QTimer::singleShot(600, &window, [&window, file] {
            QString full = file;
            // Inserted before the last dot: in "file.png" that is position 4, which gives
            // "file-full.png".
            full.insert(file.lastIndexOf(QLatin1Char('.')), QStringLiteral("-full"));
            if (!window.grab().save(file) || !window.fullDetails()->grab().save(full))
                std::fprintf(stderr, "could not save %s\n", qPrintable(file));
            QApplication::quit();
        });
    }
    return app.exec();
}
