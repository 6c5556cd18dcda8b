// Shows the functional-knowledge widgets on their own: the catalog section with
// its Practical/Technical modes, and the recipe panel with its dialog, over the
// built-in knowledge, in any of the three themes.
//
//   functional_knowledge_demo [--theme light|dark|gold]

#include "../common/DemoTheme.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "catalog/IngredientNameLocalizer.h"
#include "ui/common/theme/StyleManager.h"
#include "ui/knowledge/IngredientCatalogFunctionalKnowledgeSection.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCommandLineParser>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QScrollArea>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// One row of the built-in table, kept as plain literals and turned into Qt strings where it is
// used. The catalog list and the recipe are both made from these rows.
struct DemoLine
{
    // Empty for a line without an id, which the catalog list leaves out and the recipe keeps.
    const char *id;
    const char *name;
    // Must be a word recipeLineTypeFromWord understands; the catalog list also compares it with
    // "dry".
    const char *kind;
    double gramsPerKg;
};

// Built-in ingredients with knowledge, one without, a liquid and a line without id.
const DemoLine kLines[] = {
    {"semolina", "Semolina", "dry", 350.0},   {"acid_casein", "Acid casein", "dry", 150.0},
    {"egg_albumin", "Egg albumin", "dry", 5.0}, {"fishmeal", "Fishmeal", "dry", 300.0},
    {"salmon_oil", "Salmon oil", "liquid", 30.0}, {"", "My secret mix", "dry", 20.0},
};

// Keeps the order of kLines and drops nothing, so the recipe has six items, the liquid and the
// line without id among them.
Recipe demoRecipe()
{
    Recipe recipe;
    recipe.name = QStringLiteral("Demo recipe");
    for (const DemoLine &demo : kLines) {
        RecipeLine line;
        line.ingredientId = QString::fromUtf8(demo.id);
        line.name = QString::fromUtf8(demo.name);
        line.type = recipeLineTypeFromWord(QString::fromUtf8(demo.kind));
        line.gramsPerKg = demo.gramsPerKg;
        recipe.items << line;
    }
    return recipe;
}

// A main window, as in the application, so each theme paints its own background.
class DemoWindow : public QMainWindow
{
public:
    // Stacks the catalog part above the recipe part. The two share no state: choosing an
    // ingredient in one does not move the other.
    explicit DemoWindow(StyleManager::Theme theme)
    {
        setWindowTitle(QStringLiteral("Functional knowledge widgets"));
        resize(980, 720);
        auto *central = new QWidget(this);
        setCentralWidget(central);
        auto *layout = new QVBoxLayout(central);

        auto *themeRow = new QHBoxLayout();
        themeRow->addWidget(new QLabel(QStringLiteral("Theme"), this));
        auto *themes = demoThemePicker(theme, this);
        themeRow->addWidget(themes);
        themeRow->addStretch(1);
        layout->addLayout(themeRow);

        auto *splitter = new QSplitter(Qt::Vertical, this);
        // The splitter becomes the parent of both parts, whose first parent was the window.
        splitter->addWidget(buildCatalogPart());
        splitter->addWidget(buildRecipePart());
        // Extra height is shared 3 to 2 in favour of the catalog part; the user can still drag the
        // divider.
        splitter->setStretchFactor(0, 3);
        splitter->setStretchFactor(1, 2);
        layout->addWidget(splitter, 1);
    }

private:
    // Builds a list of ingredients on the left and the knowledge section for the current one on
    // the right, with a label that stands in when the section has nothing to show.
    QWidget *buildCatalogPart()
    {
        auto *part = new QWidget(this);
        auto *row = new QHBoxLayout(part);
        auto *list = new QListWidget(part);
        list->setMaximumWidth(240);
        for (const DemoLine &demo : kLines) {
            const QString id = QString::fromUtf8(demo.id);
            // Only dry lines with an id pass: semolina, acid_casein, egg_albumin and fishmeal. The
            // oil is a liquid and the last line has no id to look up.
            if (id.isEmpty() || QString::fromUtf8(demo.kind) != QLatin1String("dry"))
                continue;
            auto *item = new QListWidgetItem(
                IngredientNameLocalizer::displayNameForMode(id, QString::fromUtf8(demo.name), IngredientNameMode::Localized,
                                                            DisplayLanguage{}),
                list);
            // The visible text is a display name and may change with the language, so the id
            // travels with the item for the lookup.
            item->setData(Qt::UserRole, id);
        }
        row->addWidget(list);

        auto *scroll = new QScrollArea(part);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        auto *host = new QWidget(scroll);
        auto *hostLayout = new QVBoxLayout(host);
        hostLayout->setContentsMargins(12, 8, 12, 8);
        auto *section = new IngredientCatalogFunctionalKnowledgeSection(host);
        hostLayout->addWidget(section);
        auto *none = new QLabel(QStringLiteral("No functional knowledge for this ingredient."), host);
        none->setProperty("role", QStringLiteral("muted"));
        hostLayout->addWidget(none);
        hostLayout->addStretch(1);
        scroll->setWidget(host);
        row->addWidget(scroll, 1);

        // The item is null when the list has no current row, and the section is then cleared. The
        // section is the connection's context, so the lambda is not called after it is destroyed.
        connect(list, &QListWidget::currentItemChanged, section, [section, none](QListWidgetItem *current) {
            if (current)
                section->setIngredientId(current->data(Qt::UserRole).toString());
            else
                section->clear();
            // Asked only after the section was set or cleared, since its answer depends on the new
            // ingredient.
            none->setVisible(!section->hasContent());
        });
        // Comes after the connection on purpose: the move from no row to row 0 emits the signal
        // that fills the section for the first time.
        list->setCurrentRow(0);
        return part;
    }

    // Builds a table of the recipe with a knowledge panel above it. The panel follows the selected
    // row and the percent box, both through the same refresh step.
    QWidget *buildRecipePart()
    {
        auto *part = new QWidget(this);
        auto *column = new QVBoxLayout(part);
        auto *top = new QHBoxLayout();
        // Created without a parent; it gets one when its row layout is added to the part's column.
        auto *panel = new RecipeIngredientKnowledgePanel();
        auto *percent = new QCheckBox(QStringLiteral("Percent of dry mix"), part);
        top->addWidget(percent, 0, Qt::AlignVCenter);
        top->addWidget(panel, 0, Qt::AlignVCenter);
        top->addStretch(1);
        column->addLayout(top);

        auto *table = new QTableWidget(part);
        table->setColumnCount(3);
        table->setHorizontalHeaderLabels({QStringLiteral("Ingredient"), QStringLiteral("Kind"), QStringLiteral("g/kg")});
        table->horizontalHeader()->setStretchLastSection(true);
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        // One whole row at a time, so the table's current row is enough to name the entry to show.
        table->setSelectionMode(QAbstractItemView::SingleSelection);
        table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        // The table and the knowledge view are both made from this recipe, because refresh uses a
        // table row as an index into the view's entries.
        const Recipe recipe = demoRecipe();
        table->setRowCount(int(recipe.items.size()));
        for (int r = 0; r < recipe.items.size(); ++r) {
            const RecipeLine &line = recipe.items.at(r);
            table->setItem(r, 0, new QTableWidgetItem(line.name));
            // Written back from the parsed type, so the table shows how the word was understood.
            table->setItem(r, 1, new QTableWidgetItem(recipeLineTypeWord(line.type)));
            table->setItem(r, 2, new QTableWidgetItem(QString::number(line.gramsPerKg)));
        }
        column->addWidget(table, 1);

        RecipeIngredientKnowledgeRequest request;
        request.recipe = recipe;
        // Built once, as the recipe never changes here; a selection only picks an entry from it.
        const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(request);

        // The view is captured by value because the local one ends with this function, while the
        // lambda lives on in the connections. The widgets are captured as pointers and belong to
        // the part.
        auto refresh = [panel, table, percent, view]() {
            const int row = table->currentRow();
            // With no current row the index is -1. The upper bound keeps a row without an entry
            // from being read.
            if (row < 0 || row >= view.entries.size()) {
                panel->clear();
                return;
            }
            const RecipeIngredientKnowledgeEntry &entry = view.entries.at(row);
            if (entry.hasPlainKnowledge) {
                panel->setIngredient(entry, percent->isChecked());
            } else {
                const QString name = entry.displayName.trimmed();
                // Something must name the ingredient, so a display name that is blank after
                // trimming gives way to the id.
                panel->showUnavailable(name.isEmpty() ? entry.ingredientId : name);
            }
        };
        connect(table, &QTableWidget::itemSelectionChanged, panel, refresh);
        // Toggling the box draws the selected row again in the other unit without a new selection.
        connect(percent, &QCheckBox::toggled, panel, refresh);
        return part;
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("light, dark or gold"),
                                         QStringLiteral("theme"), QStringLiteral("light"));
    parser.addOption(themeOption);
    parser.process(app);

    const StyleManager::Theme theme = demoThemeFromArgument(parser.value(themeOption));
    // Applied before the window exists, so its widgets are first shown in the chosen theme.
    StyleManager::instance()->applyTheme(&app, theme);
    DemoWindow window(theme);
    window.show();
    return app.exec();
}
