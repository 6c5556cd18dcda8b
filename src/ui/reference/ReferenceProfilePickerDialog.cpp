/*
 * Fills a list of profiles from the picker model, previews the current row and leaves the chosen
 * id or the clear flag for the caller to read. A change of search text or category runs
 * rebuildList, which asks the model for matching entries, refills the list and ends in
 * updatePreview; moving to another row runs updatePreview alone. updatePreview is also where a
 * browsed row becomes m_chosenProfileId, so the choice follows the selection and outlives a filter
 * that hides it.
 */
#include "ui/reference/ReferenceProfilePickerDialog.h"

#include "reference/ReferenceProfilePickerModel.h"
#include "reference/ReferenceProfileSet.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

ReferenceProfilePickerDialog::ReferenceProfilePickerDialog(const ReferenceProfileSet *profiles,
                                                           const QList<ReferenceProfileSuggestion> &suggestions,
                                                           const QString &currentProfileId, QWidget *parent)
    : QDialog(parent)
    , m_profiles(profiles)
    , m_suggestions(suggestions)
    , m_currentProfileId(currentProfileId)
    , m_chosenProfileId(currentProfileId)
{
    setWindowTitle(tr("Choose reference profile"));
    auto *layout = new QVBoxLayout(this);

    auto *filters = new QHBoxLayout;
    m_search = new QLineEdit(this);
    m_search->setPlaceholderText(tr("Search profiles"));
    m_search->setClearButtonEnabled(true);
    m_category = new QComboBox(this);
    m_category->addItem(tr("All categories"), QString());
    if (m_profiles) {
        for (const QString &category : referenceProfilePickerCategories(*m_profiles))
            m_category->addItem(category, category);
    }
    filters->addWidget(m_search, 1);
    filters->addWidget(m_category, 0);
    layout->addLayout(filters);

    auto *body = new QHBoxLayout;
    m_list = new QListWidget(this);
    m_list->setMinimumWidth(240);
    m_preview = new QLabel(this);
    m_preview->setWordWrap(true);
    m_preview->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    m_preview->setTextFormat(Qt::RichText);
    body->addWidget(m_list, 1);
    body->addWidget(m_preview, 2);
    layout->addLayout(body, 1);

    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_clearButton = m_buttons->addButton(tr("Clear profile"), QDialogButtonBox::ActionRole);
    layout->addWidget(m_buttons);

    connect(m_search, &QLineEdit::textChanged, this, &ReferenceProfilePickerDialog::rebuildList);
    connect(m_category, &QComboBox::currentIndexChanged, this, &ReferenceProfilePickerDialog::rebuildList);
    connect(m_list, &QListWidget::currentRowChanged, this, &ReferenceProfilePickerDialog::updatePreview);
    connect(m_list, &QListWidget::itemDoubleClicked, this, &ReferenceProfilePickerDialog::acceptCurrent);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ReferenceProfilePickerDialog::acceptCurrent);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // The button has ActionRole, for which the box emits neither accepted nor rejected, so this
    // handler closes the dialog itself. Flag and id are set before accept() because the caller
    // reads them once the dialog has closed.
    connect(m_clearButton, &QPushButton::clicked, this, [this] {
        m_clearRequested = true;
        m_chosenProfileId.clear();
        accept();
    });

    resize(640, 480);
    rebuildList();
}

// Empty both when no row is current and when the row carries no id, as header rows do; callers
// treat the two alike.
QString ReferenceProfilePickerDialog::currentEntryId() const
{
    const QListWidgetItem *item = m_list->currentItem();
    return item ? item->data(Qt::UserRole).toString() : QString();
}

void ReferenceProfilePickerDialog::rebuildList()
{
    if (!m_profiles)
        return;
    const QList<ReferenceProfilePickerEntry> entries = buildReferenceProfilePickerEntries(
        *m_profiles, m_suggestions, m_currentProfileId, m_category->currentData().toString(), m_search->text());
    // Signals stay blocked while rows are removed and added, so updatePreview does not run on a
    // half-filled list; the direct call at the end runs it once.
    const QSignalBlocker blocker(m_list);
    m_list->clear();
    int current = -1;
    for (const ReferenceProfilePickerEntry &entry : entries) {
        auto *item = new QListWidgetItem(entry.text, m_list);
        if (entry.header) {
            // Without flags a header can be neither selected nor activated.
            item->setFlags(Qt::NoItemFlags);
            QFont font = item->font();
            font.setWeight(QFont::Bold);
            item->setFont(font);
        } else {
            item->setData(Qt::UserRole, entry.profileId);
        }
        // Creating the item with the list as parent has already appended it, so its row is count()
        // - 1: 2 for the third entry. The first match wins when an id appears twice. With no match
        // `current` stays -1 and no row is selected.
        if (current < 0 && entry.profileId == m_chosenProfileId)
            current = m_list->count() - 1;
    }
    m_list->setCurrentRow(current);
    updatePreview();
}

void ReferenceProfilePickerDialog::updatePreview()
{
    const QString id = currentEntryId();
    if (id.isEmpty()) {
        m_preview->setText(tr("Select a profile to review its target properties."));
        return;
    }
    const ReferenceProfile *profile = m_profiles ? m_profiles->findProfile(id) : nullptr;
    if (!profile) {
        m_preview->setText(tr("Profile unavailable."));
        return;
    }
    // Reached only for an id the set knows, so a header, an empty list or an unknown id leaves the
    // earlier choice in place.
    m_chosenProfileId = id;
    m_preview->setText(referenceProfilePickerPreview(*profile));
}

void ReferenceProfilePickerDialog::acceptCurrent()
{
    // With no current row, as when a filter hides the chosen profile, OK confirms the id chosen
    // before. If that is empty too, the dialog stays open.
    QString id = m_list->currentItem() ? currentEntryId() : m_chosenProfileId;
    if (id.isEmpty())
        return;
    m_clearRequested = false;
    m_chosenProfileId = id;
    accept();
}
