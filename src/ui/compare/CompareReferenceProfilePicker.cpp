/*
 * Offers the shared reference profiles in a combo box and passes the user's wishes on as signals.
 * A change of the combo updates the status line and emits sharedProfileChanged, while the buttons
 * merely forward their clicks and leave the combo as it is. Updates made by the program block the
 * combo's signals, so showing a report's profile does not look like a new choice. The profile set
 * is borrowed: it must outlive its use here or be replaced through setProfileSet.
 */
#include "ui/compare/CompareReferenceProfilePicker.h"

#include "ui/common/combos/ContentsLengthComboBox.h"
#include "reference/ReferenceProfileSet.h"
#include "ui/PlainToolTip.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

CompareReferenceProfilePicker::CompareReferenceProfilePicker(QWidget *parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumWidth(0);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    auto *row = new QHBoxLayout;
    auto *label = new QLabel(tr("Shared profile:"), this);
    auto *combo = new ContentsLengthComboBox(this);
    combo->setSizedByContentsLength(true);
    m_combo = combo;
    m_combo->setObjectName(QStringLiteral("compareSharedProfileCombo"));
    m_combo->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_combo->setMinimumWidth(0);
    m_combo->setMinimumContentsLength(14);
    m_combo->setAccessibleName(tr("Shared reference profile"));
    label->setBuddy(m_combo);
    row->addWidget(label, 0);
    row->addWidget(m_combo, 1);
    layout->addLayout(row);
    m_status = new QLabel(this);
    m_status->setWordWrap(true);
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Profile names come from imported files.
    m_status->setTextFormat(Qt::PlainText);
    layout->addWidget(m_status);
    auto *buttons = new QWidget(this);
    auto *grid = new QGridLayout(buttons);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    m_without = new QPushButton(tr("Compare without shared profile"), buttons);
    m_useA = new QPushButton(tr("Use Recipe A profile"), buttons);
    m_useB = new QPushButton(tr("Use Recipe B profile"), buttons);
    m_another = new QPushButton(tr("Choose another profile"), buttons);
    for (QPushButton *button : {m_without, m_useA, m_useB, m_another}) {
        button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
    }
    grid->addWidget(m_without, 0, 0, 1, 2);
    grid->addWidget(m_useA, 1, 0);
    grid->addWidget(m_useB, 1, 1);
    grid->addWidget(m_another, 2, 0, 1, 2);
    layout->addWidget(buttons);
    // Neither recipe has a known profile yet; setRecipeProfileIds enables the buttons once it
    // receives a non-empty id.
    m_useA->setEnabled(false);
    m_useB->setEnabled(false);

    // Runs for changes made through the combo itself, because rebuildProfileList and
    // setCurrentProfile block its signals. The id travels as item data, so the visible text can
    // change without affecting receivers; the "(none)" row yields an empty id.
    connect(m_combo, &QComboBox::currentIndexChanged, this, [this](int index) {
        const QString id = m_combo->itemData(index).toString();
        showStatusFor(id);
        emit sharedProfileChanged(id);
    });
    connect(m_without, &QPushButton::clicked, this, &CompareReferenceProfilePicker::compareWithoutProfileRequested);
    connect(m_useA, &QPushButton::clicked, this, &CompareReferenceProfilePicker::useRecipeAProfileRequested);
    connect(m_useB, &QPushButton::clicked, this, &CompareReferenceProfilePicker::useRecipeBProfileRequested);
    connect(m_another, &QPushButton::clicked, this, &CompareReferenceProfilePicker::chooseAnotherProfileRequested);
}

void CompareReferenceProfilePicker::setProfileSet(const ReferenceProfileSet *profiles)
{
    // Only the pointer is kept. Setting null leaves "(none)" as the single entry.
    m_profiles = profiles;
    rebuildProfileList();
}

void CompareReferenceProfilePicker::setRecipeProfileIds(const QString &recipeAProfileId,
                                                        const QString &recipeBProfileId)
{
    m_useA->setEnabled(!recipeAProfileId.isEmpty());
    m_useB->setEnabled(!recipeBProfileId.isEmpty());
    m_useA->setToolTip(plainToolTip(recipeAProfileId));
    m_useB->setToolTip(plainToolTip(recipeBProfileId));
}

void CompareReferenceProfilePicker::rebuildProfileList()
{
    // Read before the clear, which would drop the current item and its id.
    const QString remembered = m_combo->currentData().toString();
    // Clearing the combo and adding the first item both move the current index; unblocked, each
    // move would be announced as a user's choice.
    const QSignalBlocker block(m_combo);
    m_combo->clear();
    // Row 0 carries the empty id and is the fallback of both index lookups, so it must stay first.
    m_combo->addItem(tr("(none)"), QString());
    if (m_profiles) {
        const QList<ReferenceProfile> profiles = m_profiles->profiles;
        for (const ReferenceProfile &profile : profiles) {
            // The id is shown beside the name so that profiles with equal names can be told apart:
            // name "Summer" with id "p1" reads "Summer (p1)", and without a name just "p1".
            const QString text = profile.displayName.isEmpty()
                                     ? profile.profileId
                                     : QStringLiteral("%1 (%2)").arg(profile.displayName, profile.profileId);
            m_combo->addItem(text, profile.profileId);
        }
    }
    const int index = m_combo->findData(remembered);
    m_combo->setCurrentIndex(index < 0 ? 0 : index);
}

void CompareReferenceProfilePicker::setCurrentProfile(const std::optional<QString> &profileId)
{
    // Rebuilt first, so that a profile added to the set since the last call can be found below.
    rebuildProfileList();
    // No profile and a blank id both become the empty id, which stands for "(none)".
    const QString id = profileId ? profileId->trimmed() : QString();
    {
        const QSignalBlocker block(m_combo);
        const int index = m_combo->findData(id);
        // An id that is not in the list selects "(none)" in the combo, while the status line below
        // still receives the id and can name it as missing.
        m_combo->setCurrentIndex(index < 0 ? 0 : index);
    }
    // Called directly because the blocked signal kept the combo's handler, which normally
    // refreshes the status, from running.
    showStatusFor(id);
}

void CompareReferenceProfilePicker::showStatusFor(const QString &profileId)
{
    if (profileId.isEmpty()) {
        m_status->setText(tr("No shared profile — direct comparison only."));
        return;
    }
    // Without a set the id cannot be looked up, so the label keeps its text.
    if (!m_profiles)
        return;
    if (const ReferenceProfile *profile = m_profiles->findProfile(profileId)) {
        m_status->setText(tr("%1 · version %2 · %3 targets")
                              .arg(profile->displayName.isEmpty() ? profile->profileId : profile->displayName)
                              .arg(profile->version)
                              .arg(profile->targetProperties.size()));
    } else {
        m_status->setText(tr("Selected profile “%1” is missing from the loader.").arg(profileId));
    }
}

QString CompareReferenceProfilePicker::statusText() const
{
    return m_status->text();
}
