/*
 * Builds the add and edit form for one ingredient and keeps its state in the widgets plus a few
 * members for what no widget can hold: the image path, the reference assignment, the identity
 * mapping and what was loaded. The constructor lays out the widgets first and connects them last;
 * loadIngredient may then overwrite the blank fields with an existing row. Changes to the
 * reference go through m_referenceAssignment and end in updateReferenceProfileSummary, which
 * redraws the texts and enables the matching buttons. The three check boxes write back into the
 * policy of that same assignment. Acceptance passes through the name check, and state() then
 * copies widgets and members into a plain value from which the caller builds the ingredient.
 */
#include "AddIngredientDialog.h"

#include "catalog/IngredientAmino.h"
#include "catalog/IngredientCategoryGuess.h"
#include "catalog/IngredientDetailTexts.h"
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/IngredientReferenceRules.h"
#include "catalog/NewIngredientCategoryCheck.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/Clock.h"
#include "ui/reference/IngredientReferenceSuggestionDialog.h"
#include "ui/catalog/ReferenceIngredientPickerDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Makes a percent field that can also say "no value". Qt shows the special text while a spin box
// stands at its minimum, so -1 reads as the notAvailable text, while 0 remains a real figure that
// can be entered.
QDoubleSpinBox *optionalNumberSpin(QWidget *parent, const QString &notAvailable)
{
    auto *spin = new QDoubleSpinBox(parent);
    // The range has to come before setValue: a new spin box starts at a minimum of 0 and would
    // clamp -1 to 0, which would read as a known zero.
    spin->setRange(-1.0, 100.0);
    spin->setSpecialValueText(notAvailable);
    spin->setValue(-1.0);
    return spin;
}

// Turns an optional number into what optionalNumberSpin displays: a present 12.5 gives 12.5, an
// absent one gives -1 and so the "Not available" text. The -1 must stay equal to the minimum set
// there.
double spinValueOf(const OptionalNumber &number)
{
    return number.has ? number.value : -1.0;
}

// Qt::ISODate writes whole seconds, so two stamps taken within one second can be equal text.
QString nowIsoUtc()
{
    return Clock::instance().currentUtc().toString(Qt::ISODate);
}

} // namespace

// Creates all widgets before any signal is connected, so filling combos and ticking boxes here
// runs no handler. The two update calls at the end then bring labels and buttons in line with a
// dialog that has no reference and no mapping yet.
AddIngredientDialog::AddIngredientDialog(const IngredientCatalog *catalog, QWidget *parent)
    : QDialog(parent)
    , m_catalog(catalog)
{
    setWindowTitle(tr("Add Ingredient"));
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    // Made without a parent because the scroll area takes ownership of it in setWidget further
    // down. The form's widgets are its children, so they scroll with it.
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 8, 0);
    contentLayout->setSpacing(8);
    auto *form = new QFormLayout;
    // The fields are taller than one line of text: labels sit level with their field.
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_nameEdit = new QLineEdit(content);
    form->addRow(tr("Name"), m_nameEdit);
    m_nameErrorLabel = new QLabel(content);
    m_nameErrorLabel->setObjectName(QStringLiteral("addIngredientNameError"));
    m_nameErrorLabel->setWordWrap(true);
    m_nameErrorLabel->setStyleSheet(QStringLiteral("color: #dc2626;"));
    m_nameErrorLabel->hide();
    form->addRow(QString(), m_nameErrorLabel);
    m_typeCombo = new QComboBox(content);
    // The item data carries the enum value and the label is just for display. state() and
    // loadIngredient work on the data, so the wording or language of a label does not affect what
    // is stored.
    for (const RecipeLineType kind : {RecipeLineType::Dry, RecipeLineType::Liquid, RecipeLineType::Flavour})
        m_typeCombo->addItem(IngredientDetailTexts::ingredientKindLabel(kind), QVariant::fromValue(kind));
    form->addRow(tr("Type"), m_typeCombo);
    m_categoryCombo = new QComboBox(content);
    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    // The categories have to be installed before the list is read, because the combo is filled
    // once here and not refreshed later.
    registry.ensureInstalled();
    const QList<PrimaryCategoryDef> categories = registry.primaryCategories();
    // The storage key is the item data; selectComboEntry searches these keys and not the
    // translated labels.
    for (const PrimaryCategoryDef &category : categories)
        m_categoryCombo->addItem(registry.displayLabel(category.storageKey), category.storageKey);
    form->addRow(tr("Category"), m_categoryCombo);
    const QString notAvailable = tr("Not available");
    m_usageMinSpin = optionalNumberSpin(content, notAvailable);
    m_usageMaxSpin = optionalNumberSpin(content, notAvailable);
    m_proteinSpin = optionalNumberSpin(content, notAvailable);
    m_fatSpin = optionalNumberSpin(content, notAvailable);
    m_fiberSpin = optionalNumberSpin(content, notAvailable);
    form->addRow(tr("Usage min %"), m_usageMinSpin);
    form->addRow(tr("Usage max %"), m_usageMaxSpin);
    form->addRow(tr("Protein %"), m_proteinSpin);
    form->addRow(tr("Fat %"), m_fatSpin);
    form->addRow(tr("Fiber %"), m_fiberSpin);
    m_eggPowderCombo = new QComboBox(content);
    // These three data words are a small protocol within the dialog: the enable handler compares
    // with "contains", loadIngredient selects by them and state() passes the chosen one on. A
    // renamed word must be changed in all these places.
    m_eggPowderCombo->addItem(tr("Unknown"), QStringLiteral("unknown"));
    m_eggPowderCombo->addItem(tr("None"), QStringLiteral("none"));
    m_eggPowderCombo->addItem(tr("Contains dry egg powder"), QStringLiteral("contains"));
    form->addRow(tr("Dry egg powder content"), m_eggPowderCombo);
    m_eggPowderSpin = new QSpinBox(content);
    // Starts at 1 because zero percent is expressed by the "none" entry of the combo.
    m_eggPowderSpin->setRange(1, 100);
    m_eggPowderSpin->setValue(10);
    // Matches the combo's first entry, "unknown". The handler that switches this field runs on a
    // change of entry, so the starting state is set by hand.
    m_eggPowderSpin->setEnabled(false);
    form->addRow(tr("Dry egg powder %"), m_eggPowderSpin);
    auto *imageRow = new QHBoxLayout;
    m_imageButton = new QPushButton(tr("Select image"), content);
    // The chosen file is named beside the button, so the choice is visible before saving.
    m_imageLabel = new QLabel(content);
    m_imageLabel->setProperty("role", "secondary-text");
    imageRow->addWidget(m_imageButton);
    imageRow->addWidget(m_imageLabel, 1);
    form->addRow(tr("Image"), imageRow);

    auto *group = new QGroupBox(tr("Reference profile"), this);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->setContentsMargins(10, 12, 10, 10);
    groupLayout->setSpacing(8);
    const auto wrapped = [group](const QString &text) {
        auto *label = new QLabel(text, group);
        label->setWordWrap(true);
        return label;
    };
    groupLayout->addWidget(wrapped(tr("Keep your own ingredient name and values while using selected QVN reference "
                                      "data for advanced analysis.")));
    groupLayout->addWidget(wrapped(tr("Choose the closest technically comparable ingredient. Reference data may not "
                                      "exactly match your product.")));
    m_referenceStatusLabel = wrapped(tr("No reference assigned"));
    groupLayout->addWidget(m_referenceStatusLabel);
    m_referenceSummaryLabel = wrapped(QString());
    groupLayout->addWidget(m_referenceSummaryLabel);
    m_useAminoCheck = new QCheckBox(tr("Use reference amino profile"), group);
    m_useFunctionalCheck = new QCheckBox(tr("Use reference functional classification"), group);
    m_useBehaviourCheck = new QCheckBox(tr("Use reference behavior data"), group);
    for (QCheckBox *check : {m_useAminoCheck, m_useFunctionalCheck, m_useBehaviourCheck}) {
        // Ticked before the toggled signals are connected: the handler ends in
        // updateReferenceProfileSummary, which uses the three reference buttons, and those are
        // still null at this point.
        check->setChecked(true);
        groupLayout->addWidget(check);
    }
    auto *buttonColumn = new QVBoxLayout;
    buttonColumn->setSpacing(6);
    m_assignReferenceButton = new QPushButton(tr("Assign reference"), group);
    m_changeReferenceButton = new QPushButton(tr("Change reference"), group);
    m_removeReferenceButton = new QPushButton(tr("Remove reference"), group);
    buttonColumn->addWidget(m_assignReferenceButton);
    buttonColumn->addWidget(m_changeReferenceButton);
    buttonColumn->addWidget(m_removeReferenceButton);
    m_findReferenceButton = new QPushButton(tr("Find matching QVN ingredient or reference profile"), group);
    buttonColumn->addWidget(m_findReferenceButton);
    groupLayout->addLayout(buttonColumn);
    groupLayout->addStretch(1);
    group->setMinimumWidth(280);
    group->setMaximumWidth(360);

    m_mappingLabel = new QLabel(tr("Standard QVN mapping: (none)"), content);
    m_mappingLabel->setWordWrap(true);

    auto *buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    auto *addButton = new QPushButton(tr("Add"), this);
    addButton->setDefault(true);
    // loadIngredient finds the button by this name to relabel it, as no member points to it.
    addButton->setObjectName(QStringLiteral("addIngredientAcceptButton"));
    auto *cancelButton = new QPushButton(tr("Cancel"), this);
    buttonRow->addWidget(addButton);
    buttonRow->addWidget(cancelButton);

    contentLayout->addLayout(form);
    contentLayout->addWidget(m_mappingLabel);
    contentLayout->addStretch(1);
    auto *scroll = new QScrollArea(this);
    // Hands ownership of the form page to the scroll area. The reference group and the button row
    // stay outside it, so Add and Cancel remain visible however far the form is scrolled.
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(320);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(12);
    body->addWidget(scroll, 3);
    body->addWidget(group, 2);
    layout->addLayout(body, 1);
    layout->addLayout(buttonRow, 0);

    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect available = screen->availableGeometry();
        // Leaves 80 pixels of the screen free but does not go below 520. With 1080 pixels
        // available the limit is 1000 and the dialog opens at 640; with 700 both are 620; with 560
        // the floor of 520 applies.
        const int maxHeight = qMax(520, available.height() - 80);
        setMaximumHeight(maxHeight);
        resize(qMin(available.width() - 60, 860), qMin(maxHeight, 640));
    } else {
        // Without a primary screen there is nothing to measure, so fixed sizes stand in.
        setMaximumHeight(680);
        resize(860, 640);
    }

    connect(m_eggPowderCombo, &QComboBox::currentIndexChanged, this, [this] {
        // The percent keeps its number while disabled, so going from "contains" to another entry
        // and back restores it. A reader of state() has to look at dryEggChoice before using
        // dryEggPercent.
        m_eggPowderSpin->setEnabled(m_eggPowderCombo->currentData().toString() == QLatin1String("contains"));
    });
    connect(m_imageButton, &QPushButton::clicked, this, [this] {
        const QString path =
            QFileDialog::getOpenFileName(this, tr("Select Image"), QString(), tr("Images (*.png *.jpg *.jpeg)"));
        // A cancelled file dialog returns an empty path; an image chosen earlier is then kept.
        if (path.isEmpty())
            return;
        // Just the path is remembered here. The file is not opened or copied, and state() passes
        // the path on as chosenImagePath.
        m_imagePath = path;
        m_imageLabel->setText(QFileInfo(path).fileName());
    });
    connect(m_assignReferenceButton, &QPushButton::clicked, this, &AddIngredientDialog::chooseReferenceIngredient);
    connect(m_changeReferenceButton, &QPushButton::clicked, this, &AddIngredientDialog::chooseReferenceIngredient);
    connect(m_removeReferenceButton, &QPushButton::clicked, this, &AddIngredientDialog::removeReference);
    connect(m_findReferenceButton, &QPushButton::clicked, this, &AddIngredientDialog::openReferenceSuggestions);
    for (QCheckBox *check : {m_useAminoCheck, m_useFunctionalCheck, m_useBehaviourCheck}) {
        // The policy is rewritten before the summary is redrawn. All three boxes share this
        // handler because the policy is derived from the three together.
        connect(check, &QCheckBox::toggled, this, [this] {
            syncInheritancePolicyFromChecks();
            updateReferenceProfileSummary();
        });
    }
    // Goes through acceptIfValid and not straight to accept. The button is the default one, so
    // Enter takes the same path.
    connect(addButton, &QPushButton::clicked, this, &AddIngredientDialog::acceptIfValid);
    // textEdited reports typing but not setText, so the mark goes away at the user's first change
    // and filling the field from code leaves it alone.
    connect(m_nameEdit, &QLineEdit::textEdited, this, [this] { showNameError(false); });
    connect(cancelButton, &QPushButton::clicked, this, &QDialog::reject);

    updateReferenceProfileSummary();
    updateStandardMappingLabel();
}

// A name made of blanks counts as missing. The trimmed text serves the test alone; state() returns
// the name as typed.
void AddIngredientDialog::acceptIfValid()
{
    // Closing here would throw away everything typed; the user fixes the name instead.
    if (m_nameEdit->text().trimmed().isEmpty()) {
        showNameError(true);
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    showNameError(false);
    accept();
}

// Switches the field border, the message and its visibility together, so the mark and the text
// cannot disagree. The empty style sheet takes the red border off again.
void AddIngredientDialog::showNameError(bool shown)
{
    m_nameEdit->setProperty("invalid", shown);
    m_nameEdit->setStyleSheet(shown ? QStringLiteral("QLineEdit { border: 2px solid #dc2626; }") : QString());
    m_nameErrorLabel->setText(shown ? tr("Ingredient name is required.") : QString());
    m_nameErrorLabel->setVisible(shown);
}

// Looks an entry up by its item data and returns its index without selecting it; callers do that.
// Both sides are trimmed and lowered, so " additive " finds "Additive". A null combo, an empty
// value or no match gives -1.
int AddIngredientDialog::selectComboEntry(const QComboBox *combo, const QString &value)
{
    const QString wanted = value.trimmed().toLower();
    if (!combo || wanted.isEmpty())
        return -1;
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemData(i).toString().trimmed().toLower() == wanted)
            return i;
    }
    return -1;
}

void AddIngredientDialog::loadIngredient(const Ingredient &ingredient)
{
    // Editing an existing row: the words say so, the form is the same.
    setWindowTitle(tr("Edit Ingredient"));
    if (auto *accept = findChild<QPushButton *>(QStringLiteral("addIngredientAcceptButton")))
        accept->setText(tr("Save"));

    m_nameEdit->setText(ingredient.name);
    // An ingredient without a form, or with one the combo does not list, leaves the first entry,
    // Dry, selected.
    const int typeIndex =
        ingredient.form ? m_typeCombo->findData(QVariant::fromValue(*ingredient.form)) : -1;
    if (typeIndex >= 0)
        m_typeCombo->setCurrentIndex(typeIndex);

    QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
    // The guessed category is passed through the registry to reach the key the combo was filled
    // with. If the registry does not know the guess, or has no storage key for it, the guess
    // itself is tried.
    QString key = IngredientCategoryGuess::guessPrimaryCategory(ingredient);
    const QString resolvedId = registry.resolveCategory(key).id;
    if (!resolvedId.isEmpty()) {
        const QString storageKey = registry.storageKeyForCategory(resolvedId);
        if (!storageKey.isEmpty())
            key = storageKey;
    }
    int categoryIndex = selectComboEntry(m_categoryCombo, key);
    // A category with no entry of its own is shown as "Additive". If that is absent too, the combo
    // keeps its present entry.
    if (categoryIndex < 0)
        categoryIndex = selectComboEntry(m_categoryCombo, QStringLiteral("Additive"));
    if (categoryIndex >= 0)
        m_categoryCombo->setCurrentIndex(categoryIndex);
    // Keeps the stored category text beside the index chosen for it. state() returns both along
    // with the current index, so that an untouched combo can be told from one the user changed,
    // even where the index came from a guess or the fallback.
    m_loadedCategoryText = ingredient.category;
    m_loadedCategoryIndex = categoryIndex;

    m_usageMinSpin->setValue(spinValueOf(ingredient.usageMin));
    m_usageMaxSpin->setValue(spinValueOf(ingredient.usageMax));
    m_proteinSpin->setValue(spinValueOf(ingredient.protein));
    m_fatSpin->setValue(spinValueOf(ingredient.fat));
    m_fiberSpin->setValue(spinValueOf(ingredient.fiber));

    // Zero means none, a positive number is the percentage and a negative one stays "unknown". A
    // stored 25 therefore selects "contains" and puts 25 in the percent field, which the combo's
    // change handler then enables.
    QString eggChoice = QStringLiteral("unknown");
    if (ingredient.dryEggPowderPercent == 0) {
        eggChoice = QStringLiteral("none");
    } else if (ingredient.dryEggPowderPercent > 0) {
        eggChoice = QStringLiteral("contains");
        m_eggPowderSpin->setValue(ingredient.dryEggPowderPercent);
    }
    const int eggIndex = m_eggPowderCombo->findData(eggChoice);
    if (eggIndex >= 0)
        m_eggPowderCombo->setCurrentIndex(eggIndex);

    m_hasReferenceAssignment = ingredient.hasReferenceAssignment;
    m_referenceAssignment = ingredient.referenceAssignment;
    m_hasIdentityMapping = ingredient.hasIdentityMapping;
    m_identityMapping = ingredient.identityMapping;
    m_editingIngredientId = ingredient.id;
    if (m_hasReferenceAssignment)
        showPolicyInChecks(m_referenceAssignment.policy);
    // Redrawn after the members are copied, since both methods read the members and not the
    // ingredient. The mapping label also uses m_language.
    updateReferenceProfileSummary();
    updateStandardMappingLabel();
}

void AddIngredientDialog::showPolicyInChecks(const ReferenceUsePolicy &policy)
{
    // A box that changes state rewrites the policy from all three through its
    // toggle; when none changes the stored policy stays as it was.
    m_useAminoCheck->setChecked(policy.useAminoProfile);
    m_useFunctionalCheck->setChecked(policy.useSecondaryCategories || policy.useFunctionalTags);
    m_useBehaviourCheck->setChecked(policy.useBehavioralMetadata);
}

// Takes a snapshot without checking it: the name may be blank and an unknown figure is passed on
// as -1. Combos contribute their item data, so the snapshot does not depend on the display
// language.
AddIngredientDialogState AddIngredientDialog::state() const
{
    AddIngredientDialogState state;
    state.name = m_nameEdit->text();
    state.physicalForm = m_typeCombo->currentData().value<RecipeLineType>();
    state.category = m_categoryCombo->currentData().toString();
    state.categoryIndex = m_categoryCombo->currentIndex();
    state.loadedCategoryText = m_loadedCategoryText;
    state.loadedCategoryIndex = m_loadedCategoryIndex;
    state.loadedIngredientId = m_editingIngredientId;
    state.usageMin = m_usageMinSpin->value();
    state.usageMax = m_usageMaxSpin->value();
    state.protein = m_proteinSpin->value();
    state.fat = m_fatSpin->value();
    state.fiber = m_fiberSpin->value();
    state.dryEggChoice = m_eggPowderCombo->currentData().toString();
    state.dryEggPercent = m_eggPowderSpin->value();
    state.chosenImagePath = m_imagePath;
    // The flag needs both an assignment and an id, but the assignment itself is copied in either
    // case. The reader must go by the flag; the same holds for the identity mapping below, whose
    // flag also asks for a valid mapping.
    state.hasPendingReference = m_hasReferenceAssignment && !m_referenceAssignment.referenceIngredientId.isEmpty();
    state.pendingReference = m_referenceAssignment;
    state.hasPendingIdentityMapping = m_hasIdentityMapping && isValidIdentityMapping(m_identityMapping);
    state.pendingIdentityMapping = m_identityMapping;
    return state;
}

// A null result means the id is not in the catalog. Callers treat that as an ordinary case, for
// example by showing the bare id or reporting the reference as missing.
const Ingredient *AddIngredientDialog::findInCatalog(const QString &id) const
{
    return findIngredientById(m_catalog, id);
}

// Serves both Assign and Change. Cancelling the picker, or accepting it without a choice, leaves
// the present assignment untouched.
void AddIngredientDialog::chooseReferenceIngredient()
{
    ReferenceIngredientPickerDialog picker(m_catalog, this);
    if (picker.exec() != QDialog::Accepted || picker.selectedReferenceId().isEmpty())
        return;
    assignReference(picker.selectedReferenceId());
}

void AddIngredientDialog::assignReference(const QString &referenceId)
{
    if (referenceId.isEmpty())
        return;
    m_hasReferenceAssignment = true;
    // Starts from a blank assignment so that nothing of a previous reference, such as its
    // fingerprint, carries over to the new one.
    m_referenceAssignment = ReferenceAssignment();
    m_referenceAssignment.referenceIngredientId = referenceId;
    m_referenceAssignment.status = 1;
    m_referenceAssignment.assignmentSource = QStringLiteral("user");
    m_referenceAssignment.assignedUtc = nowIsoUtc();
    // Copied from the first stamp, not read from the clock again, so a fresh assignment has two
    // equal times.
    m_referenceAssignment.modifiedUtc = m_referenceAssignment.assignedUtc;
    // The defaults come first and the check boxes then overwrite the fields they govern; the other
    // way round the user's ticks would be lost.
    m_referenceAssignment.policy = defaultInheritancePolicy();
    syncInheritancePolicyFromChecks();

    // An id that the catalog lacks is still assigned, but it gets no fingerprint and the category
    // stays. The summary then reports the profile as missing.
    if (const Ingredient *reference = findInCatalog(referenceId)) {
        // Computed once the policy is complete, because the policy is one of its inputs.
        m_referenceAssignment.referenceFingerprint =
            computeReferenceFingerprint(*reference, m_referenceAssignment.policy);
        // The reference's own category text is preferred; its primary category id is translated to
        // a storage key when that text is blank.
        QString category = reference->category.trimmed();
        if (category.isEmpty() && !reference->primaryCategoryId.isEmpty())
            category = QvnCategoryRegistry::instance().storageKeyForCategory(reference->primaryCategoryId);
        // Text that stands for a physical form is not a category, so it must not move the category
        // combo.
        if (!category.isEmpty() && !isPhysicalFormText(category)) {
            // Three attempts, from strict to loose: the category text against the stored keys,
            // then the primary category id, then sameCategoryText entry by entry. The loop runs
            // only while index is negative and so stops at the first match.
            int index = selectComboEntry(m_categoryCombo, category);
            if (index < 0 && !reference->primaryCategoryId.isEmpty())
                index = selectComboEntry(m_categoryCombo, reference->primaryCategoryId);
            for (int i = 0; index < 0 && i < m_categoryCombo->count(); ++i) {
                if (sameCategoryText(m_categoryCombo->itemData(i).toString(), category))
                    index = i;
            }
            if (index >= 0)
                m_categoryCombo->setCurrentIndex(index);
        }
    }
    updateReferenceProfileSummary();
}

void AddIngredientDialog::openReferenceSuggestions()
{
    Ingredient subject;
    // Builds a throwaway ingredient from the fields as they stand. A failure to build is shown to
    // the user as the missing name.
    if (!state().buildIngredient(subject, m_catalog)) {
        showNameError(true);
        m_nameEdit->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Only custom ingredients borrow references; the engine skips the ingredient's own row.
    subject.userAdded = true;
    // The members are written over what buildIngredient produced, so the dialog starts from
    // exactly the mapping and assignment held here.
    subject.hasIdentityMapping = m_hasIdentityMapping;
    subject.identityMapping = m_identityMapping;
    subject.hasReferenceAssignment = m_hasReferenceAssignment;
    subject.referenceAssignment = m_referenceAssignment;
    IngredientReferenceSuggestionDialog dialog(subject, m_catalog, m_language, this);
    const bool accepted = dialog.exec() == QDialog::Accepted;
    // A cancelled dialog can still have changed something on the way, and such changes are kept.
    // The early return covers just the case of no acceptance and no change.
    if (!accepted && !dialog.hasChanges())
        return;
    // Refers to the ingredient inside the local dialog, so what is needed is copied out before
    // this method ends. Mapping and assignment are taken back; a change to any other field of the
    // working ingredient is not.
    const Ingredient &result = dialog.workingIngredient();
    m_hasIdentityMapping = result.hasIdentityMapping;
    m_identityMapping = result.identityMapping;
    m_hasReferenceAssignment = result.hasReferenceAssignment;
    m_referenceAssignment = result.referenceAssignment;
    if (m_hasReferenceAssignment)
        showPolicyInChecks(m_referenceAssignment.policy);
    updateReferenceProfileSummary();
    updateStandardMappingLabel();
}

// Leaves the identity mapping and the category alone. The summary update disables the boxes, and a
// later assignReference reads their ticks again.
void AddIngredientDialog::removeReference()
{
    m_referenceAssignment = ReferenceAssignment();
    m_hasReferenceAssignment = false;
    updateReferenceProfileSummary();
}

// The functional box drives two fields, secondary categories and functional tags. Primary
// category, nutrition, density and buoyancy are forced off whatever the policy held before, which
// matches the entries the summary lists as not applied.
void AddIngredientDialog::syncInheritancePolicyFromChecks()
{
    ReferenceUsePolicy &policy = m_referenceAssignment.policy;
    policy.useAminoProfile = m_useAminoCheck->isChecked();
    policy.useSecondaryCategories = m_useFunctionalCheck->isChecked();
    policy.useFunctionalTags = m_useFunctionalCheck->isChecked();
    policy.useBehavioralMetadata = m_useBehaviourCheck->isChecked();
    policy.usePrimaryCategory = false;
    policy.useNutrition = false;
    policy.useDensity = false;
    policy.useBuoyancy = false;
}

// Derives all reference texts and enabled states from the assignment and the boxes, so it must run
// after either changes. It does not alter the assignment.
void AddIngredientDialog::updateReferenceProfileSummary()
{
    QString referenceName;
    bool aminoAvailable = false;
    if (m_hasReferenceAssignment) {
        if (const Ingredient *reference = findInCatalog(m_referenceAssignment.referenceIngredientId)) {
            referenceName = reference->name;
            aminoAvailable = IngredientAmino::isUsableProfile(reference->aminoProfile);
        }
    }
    // Three outcomes follow: no assignment, an assignment whose reference yields no name from the
    // catalog, and one that is named. Assign is open in the first case, Change and Remove in the
    // other two.
    const bool assigned = m_hasReferenceAssignment && !m_referenceAssignment.referenceIngredientId.isEmpty();
    if (!assigned)
        m_referenceStatusLabel->setText(tr("No reference assigned"));
    else if (referenceName.isEmpty())
        m_referenceStatusLabel->setText(tr("Reference profile missing"));
    else
        m_referenceStatusLabel->setText(tr("Reference profile applied: %1").arg(referenceName));
    m_assignReferenceButton->setEnabled(!assigned);
    m_changeReferenceButton->setEnabled(assigned);
    m_removeReferenceButton->setEnabled(assigned);

    QStringList applied;
    QStringList notApplied;
    // Sorts each text into one of two lists. With the functional box off and the others on, the
    // applied line reads "Amino profile, Behavioral data", while the other starts with "Functional
    // tags, Secondary classification" and goes on with the three fixed entries.
    const auto place = [&](bool on, const QString &text) { (on ? applied : notApplied) << text; };
    place(m_useAminoCheck->isChecked(), tr("Amino profile"));
    place(m_useFunctionalCheck->isChecked(), tr("Functional tags"));
    place(m_useFunctionalCheck->isChecked(), tr("Secondary classification"));
    place(m_useBehaviourCheck->isChecked(), tr("Behavioral data"));
    notApplied << tr("Nutrition") << tr("Density") << tr("Buoyancy");
    QString summary = tr("Applied fields: %1").arg(applied.join(QStringLiteral(", "))) + QLatin1Char('\n')
                      + tr("Not applied: %1").arg(notApplied.join(QStringLiteral(", ")));
    if (m_hasReferenceAssignment)
        summary += QLatin1Char('\n') + (aminoAvailable ? tr("Amino profile available") : tr("Amino profile unavailable"));
    m_referenceSummaryLabel->setText(summary);
    // Without an assignment there is no policy to choose, so the boxes are locked but keep their
    // ticks. Enabling a box does not emit toggled, so this does not call back into the handler.
    for (QCheckBox *check : {m_useAminoCheck, m_useFunctionalCheck, m_useBehaviourCheck})
        check->setEnabled(m_hasReferenceAssignment);
}

// Shows the mapped ingredient's localized name, or its bare id when the catalog lacks it. An
// invalid mapping is shown as none. setDisplayLanguage does not call this, so the language has to
// be set before the label is filled.
void AddIngredientDialog::updateStandardMappingLabel()
{
    if (m_hasIdentityMapping && isValidIdentityMapping(m_identityMapping)) {
        QString shown = m_identityMapping.canonicalIngredientId;
        if (const Ingredient *mapped = findInCatalog(m_identityMapping.canonicalIngredientId))
            shown = IngredientNameLocalizer::displayNameForMode(mapped->id, mapped->name, IngredientNameMode::Localized,
                                                                 m_language);
        m_mappingLabel->setText(tr("Standard QVN mapping: %1").arg(shown));
        return;
    }
    m_mappingLabel->setText(tr("Standard QVN mapping: (none)"));
}
