/*
 * Fills the primary and secondary category filters from the shared category registry and
 * translates tag group keys. Both fill functions remember the selected id, rebuild the list behind
 * a signal blocker and then select that id again through a common helper. Ids travel as item data
 * and labels are only for display, so a selection survives a change of language. Since no signal
 * is emitted, a caller whose results depend on the selection has to refresh them itself.
 */
#include "CategoryFilterCombos.h"

#include "catalog/QvnCategoryRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QSignalBlocker>

namespace {

struct CategoryFilterCombosText
{
    Q_DECLARE_TR_FUNCTIONS(CategoryFilterCombos)
};

// Selects the item carrying `data`. An absent id makes findData return -1, which becomes row 0,
// the "all" entry, so the combo is never left without a selection after a refill.
void selectData(QComboBox *combo, const QString &data)
{
    const int index = combo->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    combo->setCurrentIndex(index >= 0 ? index : 0);
}

} // namespace

void populatePrimaryCategoryCombo(QComboBox *combo, const QString &allLabel)
{
    if (!combo)
        return;
    // Must be read before clear(). A combo that is still empty yields an empty string, which leads
    // to the "all" entry.
    const QString previous = combo->currentData().toString();
    // Clearing, adding and selecting would each be able to emit an index change; the blocker
    // restores the earlier signal state when the function returns.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItem(allLabel, QString());
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    for (const PrimaryCategoryDef &category : registry.primaryCategories())
        combo->addItem(registry.displayLabel(category.id), category.id);
    selectData(combo, previous);
}

void populateSecondaryCategoryCombo(QComboBox *combo, const QString &allLabel, const QString &primaryId,
                                    bool resetSelection)
{
    if (!combo)
        return;
    const QSignalBlocker blocker(combo);
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    registry.ensureInstalled();
    QString previous = combo->currentData().toString();
    // Translates a replaced id before the search, since the new list holds only current ids. Empty
    // stands for "all" and is not looked up.
    if (!previous.isEmpty())
        previous = registry.effectiveSecondaryId(previous);
    combo->clear();
    combo->addItem(allLabel, QString());

    QList<SecondaryCategoryDef> entries;
    // Blank, including spaces only, means no primary filter: the secondaries of each primary are
    // appended in registry order, so they stay grouped by primary.
    if (primaryId.trimmed().isEmpty()) {
        for (const PrimaryCategoryDef &primary : registry.primaryCategories())
            entries += registry.filterSecondaryCategories(primary.id, false);
    } else {
        entries = registry.filterSecondaryCategories(primaryId, false);
    }
    for (const SecondaryCategoryDef &entry : std::as_const(entries)) {
        // Tries the registry's display name, then the display key, then the id, so an entry
        // without a translation still has a readable row.
        QString label = registry.secondaryCategoryDisplayName(entry.id);
        if (label.isEmpty())
            label = entry.displayKey.isEmpty() ? entry.id : entry.displayKey;
        combo->addItem(label, entry.id);
    }
    if (resetSelection)
        combo->setCurrentIndex(0);
    else
        selectData(combo, previous);
}

// Compares exactly and with case: "NUTRITION" gives the translated label, while "nutrition"
// matches nothing and comes back as it is.
QString tagGroupDisplayName(const QString &groupKey)
{
    // QT_TRANSLATE_NOOP only marks the labels for extraction, so the table can be static; tr()
    // runs at lookup and follows the language active then. "PROCESSING" and "PROCESS" share one
    // label.
    static const struct
    {
        const char *key;
        const char *label;
    } labels[] = {
        {"NUTRITION", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Nutrition")},
        {"SOLUBILITY", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Solubility")},
        {"PROCESSING", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Processing")},
        {"PROCESS", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Processing")},
        {"ATTRACTION", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Attraction")},
        {"FUNCTION", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Function")},
        {"FLAVOUR", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Flavour Profile")},
        {"CONDITION", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Condition")},
        {"QUALITY", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Quality")},
        {"SOURCE", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Source")},
        {"PHYSICAL", QT_TRANSLATE_NOOP("CategoryFilterCombos", "Physical")},
    };
    for (const auto &entry : labels) {
        if (groupKey == QLatin1String(entry.key))
            return CategoryFilterCombosText::tr(entry.label);
    }
    return groupKey;
}
