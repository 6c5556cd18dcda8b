/*
 * Lists the catalog ingredients that pass the filter bar and the search text, and keeps the id and
 * name of the current row in `m_selectedId` and `m_selectedName`. A filter change runs
 * `rebuildList`, which ends in `updateDetails`; moving the current row runs `updateDetails`
 * directly. OK and a double click both go through `acceptIfSelected`, so the dialog cannot be
 * accepted by them while the id is empty.
 */
#include "ReferenceIngredientPickerDialog.h"

#include "catalog/IngredientAmino.h"
#include "ui/catalog/IngredientPickerFilterBar.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// What sorting and display need from an ingredient. The profile check is made once per ingredient
// here, not again in each comparison of the sort.
struct ReferencePickerEntry
{
    QString id;
    QString name;
    bool hasAminoProfile = false;
};

// Each list item carries its id and plain name under these roles, because its visible text has a
// translated note about the amino profile added to the name.
constexpr int kIdRole = Qt::UserRole;
constexpr int kNameRole = Qt::UserRole + 1;

} // namespace

ReferenceIngredientPickerDialog::ReferenceIngredientPickerDialog(const IngredientCatalog *catalog, QWidget *parent)
    : QDialog(parent)
    , m_catalog(catalog)
{
    setWindowTitle(tr("Assign reference"));
    setModal(true);
    resize(560, 480);
    auto *layout = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("Choose the closest technically comparable ingredient. Reference data may not "
                                "exactly match your product."),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);
    m_filterBar = new IngredientPickerFilterBar(this);
    m_filterBar->setSearchPlaceholderText(tr("Search catalog reference…"));
    layout->addWidget(m_filterBar);
    m_list = new QListWidget(this);
    layout->addWidget(m_list, 1);
    m_details = new QLabel(this);
    m_details->setWordWrap(true);
    m_details->setTextFormat(Qt::RichText);
    layout->addWidget(m_details);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);

    connect(m_filterBar, &IngredientPickerFilterBar::filtersChanged, this, &ReferenceIngredientPickerDialog::rebuildList);
    connect(m_list, &QListWidget::currentRowChanged, this, &ReferenceIngredientPickerDialog::updateDetails);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ReferenceIngredientPickerDialog::acceptIfSelected);
    connect(buttons, &QDialogButtonBox::accepted, this, &ReferenceIngredientPickerDialog::acceptIfSelected);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The first fill reads the filter bar and writes to the list and the details label, so all
    // three must exist by now.
    rebuildList();
}

void ReferenceIngredientPickerDialog::rebuildList()
{
    // Filling the list moves the current row; the details follow once at the end.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    m_selectedId.clear();
    m_selectedName.clear();
    if (m_catalog) {
        const IngredientFilterCriteria criteria = m_filterBar->filterState();
        // Both sides are lowercased, so case does not matter. The search text must occur as one
        // piece in "name id category": for name "Oat Flour", id "oat1" and category "Grains",
        // "flour" and "oat1 grains" match, but "flour grains" does not.
        const QString search = m_filterBar->searchText().trimmed().toLower();
        QList<ReferencePickerEntry> entries;
        entries.reserve(m_catalog->size());
        for (const Ingredient &ingredient : *m_catalog) {
            // An ingredient without an id could not be chosen, since an empty `m_selectedId` means
            // that nothing is selected.
            if (ingredient.userAdded || ingredient.isHidden() || ingredient.id.trimmed().isEmpty()
                || ingredient.name.trimmed().isEmpty() || !criteria.matches(ingredient))
                continue;
            if (!search.isEmpty()) {
                const QString text = (ingredient.name + QLatin1Char(' ') + ingredient.id + QLatin1Char(' ')
                                      + ingredient.category)
                                         .toLower();
                if (!text.contains(search))
                    continue;
            }
            entries.append({ingredient.id, ingredient.name, IngredientAmino::isUsableProfile(ingredient.aminoProfile)});
        }
        // Ingredients with a usable amino profile come first, then names are ordered without
        // regard to case, and the id settles equal names so that their order is fixed. "Whey" with
        // a profile thus stands before "Almond" without one.
        std::stable_sort(entries.begin(), entries.end(), [](const ReferencePickerEntry &a, const ReferencePickerEntry &b) {
            if (a.hasAminoProfile != b.hasAminoProfile)
                return a.hasAminoProfile;
            const int byName = QString::compare(a.name, b.name, Qt::CaseInsensitive);
            if (byName != 0)
                return byName < 0;
            return a.id < b.id;
        });
        for (const ReferencePickerEntry &entry : std::as_const(entries)) {
            auto *item = new QListWidgetItem(entry.hasAminoProfile ? tr("%1 — amino profile available").arg(entry.name)
                                                                   : tr("%1 — amino profile unavailable").arg(entry.name),
                                             m_list);
            item->setData(kIdRole, entry.id);
            item->setData(kNameRole, entry.name);
        }
    }
    // The blocker is still active here, so resetting the row does not reach `updateDetails`
    // through the signal and the next line has to call it.
    m_list->setCurrentRow(-1);
    updateDetails();
}

void ReferenceIngredientPickerDialog::updateDetails()
{
    // Clearing comes first, so the early return for "no current row" cannot leave the id of an
    // earlier choice behind.
    m_selectedId.clear();
    m_selectedName.clear();
    QListWidgetItem *item = m_list->currentItem();
    if (!item || !m_catalog) {
        m_details->setText(tr("No reference assigned"));
        return;
    }
    m_selectedId = item->data(kIdRole).toString();
    m_selectedName = item->data(kNameRole).toString();
    const Ingredient *found = nullptr;
    for (const Ingredient &ingredient : *m_catalog) {
        if (ingredient.id == m_selectedId) {
            found = &ingredient;
            break;
        }
    }
    if (!found) {
        m_details->setText(tr("Reference profile missing"));
        return;
    }
    // The label shows rich text, so the name and the category are escaped. Otherwise a "<" in
    // either would be read as markup.
    QStringList lines{QStringLiteral("<b>%1</b>").arg(m_selectedName.toHtmlEscaped())};
    if (!found->category.isEmpty())
        lines << tr("Category: %1").arg(found->category.toHtmlEscaped());
    lines << (IngredientAmino::isUsableProfile(found->aminoProfile) ? tr("Amino profile available")
                                                                    : tr("Amino profile unavailable"));
    const QString detailsHtml = lines.join(QStringLiteral("<br/>"));
    m_details->setText(detailsHtml);
}

void ReferenceIngredientPickerDialog::acceptIfSelected()
{
    if (!m_selectedId.isEmpty())
        accept();
}
