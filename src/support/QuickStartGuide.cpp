/*
 * Builds the quick-start guide afresh on each call from a constant table of English texts. The
 * table only marks its texts for translation; `quickStartGuide` walks it in order, looks each text
 * up at that moment and passes the results through `makeQuickStartStep`, which decides whether a
 * card has an action. Nothing is cached, so a guide made after a language change needs no reset
 * here, while one made earlier keeps its old texts.
 */
#include "support/QuickStartGuide.h"

#include <QCoreApplication>

namespace {

// Plain pointers to string literals, so the table needs no application object or translator when
// the program starts.
struct StepText
{
    // Not marked for translation and read as Latin-1: the id is the same in every language, so
    // keep it plain ASCII.
    const char *id;
    const char *title;
    const char *description;
    const char *action;
};

// Row order is card order. Each text must be marked with the same context that `translated` looks
// up; under another context the lookup would miss and the English text would show. Labels may
// repeat ("diagnosis" and "my_recipes" both say "Open My Recipes"), so only the id tells two steps
// apart.
const StepText kSteps[] = {
    {"catalog", QT_TRANSLATE_NOOP("QuickStartGuide", "Explore ingredients"),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Browse the Ingredient Catalog to see all ingredients available in QVN. "
                                           "Optionally add ingredients to My Ingredients for your personal collection."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Catalog")},
    {"inventory", QT_TRANSLATE_NOOP("QuickStartGuide", "Add inventory"),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Add the ingredients you currently have in stock to My Inventory, including "
                                           "quantity and cost, so recipes can reflect availability and cost."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Inventory")},
    {"my_recipes", QT_TRANSLATE_NOOP("QuickStartGuide", "Create a recipe"),
     QT_TRANSLATE_NOOP("QuickStartGuide",
                       "Start a new recipe in My Recipes, or open an existing one to review and adjust it."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open My Recipes")},
    {"guided_builder", QT_TRANSLATE_NOOP("QuickStartGuide", "Use Guided Builder"),
     QT_TRANSLATE_NOOP("QuickStartGuide",
                       "Try the Guided Builder in Recipe Lab for a step-by-step way to put together a new recipe idea."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Guided Builder")},
    {"diagnosis", QT_TRANSLATE_NOOP("QuickStartGuide", "Review analysis"),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Check Recipe Diagnosis, Critical Points and Suggested Improvements to "
                                           "understand how your recipe is built."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open My Recipes")},
    {"batches", QT_TRANSLATE_NOOP("QuickStartGuide", "Prepare production"),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Use Batch Scaling to preview a target batch size, then Commit Batch when "
                                           "you are ready to record production."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Batches")},
    {"production_log", QT_TRANSLATE_NOOP("QuickStartGuide", "Review history"),
     QT_TRANSLATE_NOOP("QuickStartGuide",
                       "The Production Log keeps a record of everything you have committed, for later reference."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Production Log")},
    {"settings_data", QT_TRANSLATE_NOOP("QuickStartGuide", "Protect your data"),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Create a backup from Settings so your recipes, inventory and production "
                                           "history are safe. Settings also holds the two switches for going online: "
                                           "\"Automatically check for updates\" (a check for a newer release after "
                                           "each start) and \"Automatically update linked supplier prices at "
                                           "startup\" (a quiet price check of the product pages you linked)."),
     QT_TRANSLATE_NOOP("QuickStartGuide", "Open Settings")},
};

// Takes a variable, which the translation tools cannot extract, so callers pass texts already
// marked with QT_TRANSLATE_NOOP. Without a matching translation the English source comes back.
QString translated(const char *text)
{
    return QCoreApplication::translate("QuickStartGuide", text);
}

} // namespace

// `hasAction` is derived here so that it cannot disagree with the label: "Open Catalog" gives
// true, "" and "   " give false. The label itself is stored untrimmed.
QuickStartStep makeQuickStartStep(const QString &id, const QString &title, const QString &description,
                                  const QString &actionLabel)
{
    return {id, title, description, actionLabel, !actionLabel.trimmed().isEmpty()};
}

QuickStartGuide quickStartGuide()
{
    QuickStartGuide guide;
    // The macro leaves just the literal; it is there so that the text is extracted, and
    // `translated` does the lookup.
    guide.intro = translated(QT_TRANSLATE_NOOP("QuickStartGuide",
                                               "A short, self-paced guide to the main steps in Quorvane. Skip anything "
                                               "you already know \u2014 nothing here is required."));
    for (const StepText &step : kSteps)
        guide.steps.append(makeQuickStartStep(QString::fromLatin1(step.id), translated(step.title),
                                              translated(step.description), translated(step.action)));
    guide.footer = translated(QT_TRANSLATE_NOOP("QuickStartGuide",
                                                "Quorvane works offline; it goes online only to check for updates and "
                                                "to refresh linked supplier prices, both switched in Settings. This guide "
                                                "is optional and never forces a particular order \u2014 visit steps in "
                                                "any order, any time."));
    return guide;
}
