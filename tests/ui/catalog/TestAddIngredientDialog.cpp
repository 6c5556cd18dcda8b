/*
 * Exercises the dialog that adds or edits an ingredient, and the reference picker it works with,
 * against a small catalog built for the purpose. Tests set the dialog's widgets or load an
 * ingredient, then compare labels, button states, the current reference assignment and the state
 * from which the ingredient is built. Each test makes its own catalog before the dialog that takes
 * a pointer to it, so the catalog outlives the dialog. Only the category registry and the install
 * directory, set up once at the start, are shared.
 */
#include "catalog/IngredientReferenceRules.h"
#include "catalog/QvnCategoryRegistry.h"
#include "platform/InstallDataPath.h"
#include "ui/catalog/AddIngredientDialog.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/catalog/ReferenceIngredientPickerDialog.h"
#include "ui/reference/IngredientReferenceSuggestionDialog.h"
#include "support/ui/WhenShown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Makes a dry ingredient whose first `aminoValues` amino entries are 2.0, 3.0, 4.0 and so on; with
// 3, entries 0 to 2 hold 2, 3 and 4. With 0 the profile is left as a new Ingredient has it.
Ingredient row(const QString &id, const QString &name, const QString &category, int aminoValues = 0)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.category = category;
    ingredient.form = RecipeLineType::Dry;
    for (int i = 0; i < aminoValues; ++i)
        ingredient.aminoProfile[i] = 2.0 + i;
    return ingredient;
}

// The rows are chosen for their edges: three and four amino values lie on either side of the limit
// for a usable profile, "dry" is a form in place of a category, and two maize rows differ in the
// case of their names and stand in reverse order of id. Changing a row affects several tests.
IngredientCatalog referenceCatalog()
{
    IngredientCatalog catalog{row("wheat_gluten", "Wheat Gluten", "Binder", 12),
                              row("plain_form", "Plain Form", "dry", 4),
                              row("three_amino", "Three Amino", "Cereal", 3),
                              row("fishmeal", "Fishmeal", "Marine Protein", 0),
                              row("krill_meal", "krill meal", "Marine Protein", 6),
                              row("maize_b", "maize", "Cereal", 0),
                              row("maize_a", "Maize", "Cereal", 0)};
    // This row and the hidden one below have eight amino values each, so they would sort among the
    // first entries if the picker failed to leave them out.
    Ingredient custom = row("own_mix", "Own Mix", "Cereal", 8);
    custom.userAdded = true;
    catalog << custom;
    Ingredient hidden = row("hidden_meal", "Hidden Meal", "Cereal", 8);
    hidden.hidden = true;
    catalog << hidden;
    return catalog;
}

// The ids in the order shown, read from the items' data, since the visible text holds the name and
// a note on the profile.
QStringList listedIds(const ReferenceIngredientPickerDialog &picker)
{
    QStringList ids;
    for (int i = 0; i < picker.list()->count(); ++i)
        ids << picker.list()->item(i)->data(Qt::UserRole).toString();
    return ids;
}

} // namespace

class TestAddIngredientDialog : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void newDialogHasNoReference();
    void uncheckingClassificationMovesBothFields();
    void eggPowderSpinFollowsTheChoice();
    void loadingChoosesTheCategory_data();
    void loadingChoosesTheCategory();
    void loadingClampsEggPowder();
    void referenceMovesTheCategory_data();
    void referenceMovesTheCategory();
    void referenceAminoAvailability_data();
    void referenceAminoAvailability();
    void removedReferenceKeepsTheChecks();
    void loadedPolicyIsRewrittenFromTheChecks();
    void mappingLine_data();
    void mappingLine();
    void stateBuildsTheIngredient();
    void addWithoutNameKeepsTheInput_data();
    void addWithoutNameKeepsTheInput();
    void pickerListsBuiltInRowsInOrder();
    void pickerSearchAndSelection();
    void suggestionsTakeBackAConfirmedIdentity_data();
    void suggestionsTakeBackAConfirmedIdentity();

private:
    QTemporaryDir m_install;
};

void TestAddIngredientDialog::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_install.isValid());
    // Set before the registry is asked to install, so that an install path it looks up already
    // leads to the temporary directory.
    setInstallDataDirOverride(m_install.path());
    QvnCategoryRegistry::instance().ensureInstalled();
}

void TestAddIngredientDialog::newDialogHasNoReference()
{
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Add Ingredient"));
    QCOMPARE(dialog.referenceStatusLabel()->text(), QStringLiteral("No reference assigned"));
    // The summary describes the policy a reference would get, so it lists the default fields even
    // while none is assigned.
    QCOMPARE(dialog.referenceSummaryLabel()->text(),
             QStringLiteral("Applied fields: Amino profile, Functional tags, Secondary classification, Behavioral "
                            "data\nNot applied: Nutrition, Density, Buoyancy"));
    for (QCheckBox *check : {dialog.useAminoCheck(), dialog.useFunctionalCheck(), dialog.useBehaviourCheck()}) {
        // The checks start ticked but disabled: the defaults are visible, and there is nothing yet
        // for the user to apply them to.
        QVERIFY(check->isChecked());
        QVERIFY(!check->isEnabled());
    }
    QVERIFY(dialog.assignReferenceButton()->isEnabled());
    QVERIFY(!dialog.changeReferenceButton()->isEnabled());
    QVERIFY(!dialog.removeReferenceButton()->isEnabled());
    QCOMPARE(dialog.mappingLabel()->text(), QStringLiteral("Standard QVN mapping: (none)"));
    QCOMPARE(dialog.typeCombo()->currentData().value<RecipeLineType>(), RecipeLineType::Dry);
    // -1 is what the spin box holds while no value is entered, so that 0 remains usable as a real
    // amount.
    QCOMPARE(dialog.proteinSpin()->value(), -1.0);
}

void TestAddIngredientDialog::uncheckingClassificationMovesBothFields()
{
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    dialog.assignReference(QStringLiteral("wheat_gluten"));
    // One check box governs two policy fields, functional tags and secondary classification. Both
    // must leave the applied list together and appear at the head of the other one, while the
    // amino profile and behavioral data stay applied.
    dialog.useFunctionalCheck()->setChecked(false);
    // Only the start is compared, because with a reference assigned a line about its amino profile
    // follows.
    QVERIFY(dialog.referenceSummaryLabel()->text().startsWith(
        QStringLiteral("Applied fields: Amino profile, Behavioral data\nNot applied: Functional tags, Secondary "
                       "classification, Nutrition, Density, Buoyancy")));
    QVERIFY(!dialog.referenceAssignment().policy.useSecondaryCategories);
    QVERIFY(!dialog.referenceAssignment().policy.useFunctionalTags);
    QVERIFY(dialog.referenceAssignment().policy.useAminoProfile);
}

void TestAddIngredientDialog::eggPowderSpinFollowsTheChoice()
{
    // Without a catalog the dialog must still open, and the egg powder fields work the same.
    AddIngredientDialog dialog(nullptr);
    QVERIFY(!dialog.eggPowderSpin()->isEnabled());
    dialog.eggPowderCombo()->setCurrentIndex(dialog.eggPowderCombo()->findData(QStringLiteral("contains")));
    QVERIFY(dialog.eggPowderSpin()->isEnabled());
    dialog.eggPowderSpin()->setValue(35);
    dialog.eggPowderCombo()->setCurrentIndex(dialog.eggPowderCombo()->findData(QStringLiteral("none")));
    QVERIFY(!dialog.eggPowderSpin()->isEnabled());
    // Choosing "none" disables the spin box but doesn't reset it, so the 35 entered before is
    // still there.
    QCOMPARE(dialog.eggPowderSpin()->value(), 35);
}

void TestAddIngredientDialog::loadingChoosesTheCategory_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("selected");
    // The name counts only where the category is empty: "Krill chunks" leads to Marine Protein. A
    // category that is given but unknown goes to Additive, and a known one is kept. "Clove oil"
    // guards the guess against reading the name as birdfood.
    QTest::addRow("empty category guessed from the name") << "Krill chunks" << "" << "Marine Protein";
    QTest::addRow("unknown category falls back to Additive") << "Mystery" << "Moon Dust" << "Additive";
    QTest::addRow("own category") << "Corn Steep" << "Cereal" << "Cereal";
    QTest::addRow("clove is no birdfood") << "Clove oil" << "" << "Additive";
}

void TestAddIngredientDialog::loadingChoosesTheCategory()
{
    QFETCH(QString, name);
    QFETCH(QString, category);
    QFETCH(QString, selected);
    AddIngredientDialog dialog(nullptr);
    dialog.loadIngredient(row("x", name, category));
    // Compared by the item's data and not its label, as the data is what the other tests select
    // categories by.
    QCOMPARE(dialog.categoryCombo()->currentData().toString(), selected);
    QCOMPARE(dialog.nameEdit()->text(), name);
    // Loading an ingredient also turns the title from "Add Ingredient" to "Edit Ingredient".
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Ingredient"));
}

void TestAddIngredientDialog::loadingClampsEggPowder()
{
    Ingredient ingredient = row("egg_mix", "Egg Mix", "Additive");
    // Above the range of a percentage: the dialog must show 100, and because the amount isn't zero
    // it must also choose "contains" and enable the spin box.
    ingredient.dryEggPowderPercent = 150;
    AddIngredientDialog dialog(nullptr);
    dialog.loadIngredient(ingredient);
    QCOMPARE(dialog.eggPowderCombo()->currentData().toString(), QStringLiteral("contains"));
    QCOMPARE(dialog.eggPowderSpin()->value(), 100);
    QVERIFY(dialog.eggPowderSpin()->isEnabled());
}

void TestAddIngredientDialog::referenceMovesTheCategory_data()
{
    QTest::addColumn<QString>("referenceId");
    QTest::addColumn<QString>("category");
    QTest::addRow("binder reference selects Binder") << "wheat_gluten" << "Binder";
    // The category of this reference is "dry", a physical form and no entry of the combo, so the
    // user's earlier choice has to stay.
    QTest::addRow("a physical form leaves the combo") << "plain_form" << "Marine Protein";
}

void TestAddIngredientDialog::referenceMovesTheCategory()
{
    QFETCH(QString, referenceId);
    QFETCH(QString, category);
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    // A start value that neither reference names, so the Binder row shows a real move and the
    // other row shows that nothing moved.
    dialog.categoryCombo()->setCurrentIndex(dialog.categoryCombo()->findData(QStringLiteral("Marine Protein")));
    dialog.assignReference(referenceId);
    QCOMPARE(dialog.categoryCombo()->currentData().toString(), category);
    const ReferenceAssignment &assignment = dialog.referenceAssignment();
    QCOMPARE(assignment.status, 1);
    QCOMPARE(assignment.assignmentSource, QStringLiteral("user"));
    // The test can't know the time or the fingerprint in advance, so it asks only that both were
    // recorded.
    QVERIFY(!assignment.assignedUtc.isEmpty());
    QVERIFY(!assignment.referenceFingerprint.isEmpty());
    // With a reference in place the buttons change roles: assigning is off, changing is on, and
    // the checks can now be used.
    QVERIFY(!dialog.assignReferenceButton()->isEnabled());
    QVERIFY(dialog.changeReferenceButton()->isEnabled());
    QVERIFY(dialog.useAminoCheck()->isEnabled());
}

void TestAddIngredientDialog::referenceAminoAvailability_data()
{
    QTest::addColumn<QString>("referenceId");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("amino");
    // Three values are one too few for a usable amino profile and four are enough, yet the
    // reference counts as applied in both cases. An id the catalog lacks is still assigned, but
    // its status reads as missing.
    QTest::addRow("three values") << "three_amino" << "Reference profile applied: Three Amino"
                                  << "Amino profile unavailable";
    QTest::addRow("four values") << "plain_form" << "Reference profile applied: Plain Form" << "Amino profile available";
    QTest::addRow("not in the catalog") << "gone_meal" << "Reference profile missing" << "Amino profile unavailable";
}

void TestAddIngredientDialog::referenceAminoAvailability()
{
    QFETCH(QString, referenceId);
    QFETCH(QString, status);
    QFETCH(QString, amino);
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    dialog.assignReference(referenceId);
    QCOMPARE(dialog.referenceStatusLabel()->text(), status);
    // The newline before the expected text makes sure the note on the amino profile is a line of
    // its own, and the last one.
    QVERIFY2(dialog.referenceSummaryLabel()->text().endsWith(QLatin1Char('\n') + amino),
             qPrintable(dialog.referenceSummaryLabel()->text()));
}

void TestAddIngredientDialog::removedReferenceKeepsTheChecks()
{
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    dialog.assignReference(QStringLiteral("wheat_gluten"));
    // Unticked while a reference is assigned, as the box can't be used without one. The choice has
    // to outlive the removal and apply to the next reference.
    dialog.useBehaviourCheck()->setChecked(false);
    dialog.removeReference();
    QVERIFY(!dialog.hasReferenceAssignment());
    QVERIFY(!dialog.useBehaviourCheck()->isChecked());
    QVERIFY(!dialog.useBehaviourCheck()->isEnabled());
    QCOMPARE(dialog.referenceStatusLabel()->text(), QStringLiteral("No reference assigned"));
    dialog.assignReference(QStringLiteral("fishmeal"));
    // The new assignment takes its policy from the check boxes, not from the defaults, and the
    // state handed on for building must agree with it.
    QVERIFY(!dialog.referenceAssignment().policy.useBehavioralMetadata);
    QVERIFY(!dialog.state().pendingReference.policy.useBehavioralMetadata);
}

void TestAddIngredientDialog::loadedPolicyIsRewrittenFromTheChecks()
{
    const IngredientCatalog catalog = referenceCatalog();
    Ingredient custom = row("own", "Own", "Cereal");
    // Filled in by hand, as a stored ingredient would arrive, since assignReference() would take
    // the policy from the dialog's own checks.
    custom.hasReferenceAssignment = true;
    custom.referenceAssignment.referenceIngredientId = QStringLiteral("wheat_gluten");
    custom.referenceAssignment.status = 1;
    custom.referenceAssignment.policy.useAminoProfile = false;
    // Density and nutrition have no check box in the dialog. After loading, the policy is made
    // anew from the checks, so these two come out false even though they were stored as true.
    custom.referenceAssignment.policy.useDensity = true;
    custom.referenceAssignment.policy.useNutrition = true;
    AddIngredientDialog dialog(&catalog);
    dialog.loadIngredient(custom);
    QVERIFY(!dialog.useAminoCheck()->isChecked());
    const ReferenceUsePolicy &policy = dialog.referenceAssignment().policy;
    QVERIFY(!policy.useDensity);
    QVERIFY(!policy.useNutrition);
    // Left at its default here, so its box is ticked on loading and the rewritten policy keeps it
    // on.
    QVERIFY(policy.useBehavioralMetadata);
}

void TestAddIngredientDialog::mappingLine_data()
{
    QTest::addColumn<QString>("canonicalId");
    QTest::addColumn<int>("source");
    QTest::addColumn<QString>("text");
    // Source 0 means no mapping, even with an id the catalog knows. With a source set, a blank id
    // is no mapping either, while an id the catalog lacks is shown as it is, for want of a name.
    QTest::addRow("unresolved source") << "fishmeal" << 0 << "Standard QVN mapping: (none)";
    QTest::addRow("blank id") << "  " << 3 << "Standard QVN mapping: (none)";
    QTest::addRow("id not in the catalog") << "gone_meal" << 3 << "Standard QVN mapping: gone_meal";
}

void TestAddIngredientDialog::mappingLine()
{
    QFETCH(QString, canonicalId);
    QFETCH(int, source);
    QFETCH(QString, text);
    const IngredientCatalog catalog = referenceCatalog();
    Ingredient custom = row("own", "Own", "Cereal");
    custom.hasIdentityMapping = true;
    custom.identityMapping.canonicalIngredientId = canonicalId;
    custom.identityMapping.confirmationSource = source;
    AddIngredientDialog dialog(&catalog);
    dialog.loadIngredient(custom);
    QCOMPARE(dialog.mappingLabel()->text(), text);
    // Pending needs both a source other than 0 and an id that isn't blank. Of the three rows only
    // "gone_meal" with source 3 meets both; "fishmeal" fails on the source and the two spaces on
    // the id.
    QCOMPARE(dialog.state().hasPendingIdentityMapping, source != 0 && !canonicalId.trimmed().isEmpty());
}

void TestAddIngredientDialog::addWithoutNameKeepsTheInput_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("empty") << QString();
    QTest::addRow("only spaces") << QStringLiteral("   ");
}

void TestAddIngredientDialog::addWithoutNameKeepsTheInput()
{
    QFETCH(QString, name);
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    // The dialog has to be on screen, because the test tells a refused Add from an accepted one by
    // its visibility.
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.nameEdit()->setText(name);
    // An entry unrelated to the name, checked again after the refusal to show that the input is
    // kept.
    dialog.proteinSpin()->setValue(42.0);
    auto *add = dialog.findChild<QPushButton *>(QStringLiteral("addIngredientAcceptButton"));
    QVERIFY(add);
    add->click();
    QVERIFY2(dialog.isVisible(), "Add without a name closed the dialog");
    // A new QDialog already has this result, so it is the visibility check above that proves the
    // dialog stayed open; this one shows that it wasn't accepted.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialog.proteinSpin()->value(), 42.0);
    QVERIFY(dialog.nameEdit()->property("invalid").toBool());
    QVERIFY(dialog.nameErrorLabel()->isVisibleTo(&dialog));
    QCOMPARE(dialog.nameErrorLabel()->text(), QStringLiteral("Ingredient name is required."));

    // A name clears the mark and lets the dialog accept.
    QTest::keyClicks(dialog.nameEdit(), QStringLiteral("Tiger Nut Flour"));
    // The keys are added to what the field holds, so in the "only spaces" row the name follows
    // three spaces, and the mark must go all the same.
    QVERIFY(!dialog.nameEdit()->property("invalid").toBool());
    QVERIFY(!dialog.nameErrorLabel()->isVisibleTo(&dialog));
    add->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
}

void TestAddIngredientDialog::stateBuildsTheIngredient()
{
    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    // The spaces at both ends must be gone from the built name, and the id is formed from the
    // trimmed name: "Hemp Crush" gives "hemp_crush".
    dialog.nameEdit()->setText(QStringLiteral("  Hemp Crush "));
    dialog.categoryCombo()->setCurrentIndex(dialog.categoryCombo()->findData(QStringLiteral("Plant Protein")));
    dialog.typeCombo()->setCurrentIndex(dialog.typeCombo()->findData(QVariant::fromValue(RecipeLineType::Liquid)));
    dialog.proteinSpin()->setValue(31.5);
    dialog.assignReference(QStringLiteral("wheat_gluten"));
    Ingredient built;
    QVERIFY(dialog.state().buildIngredient(built, &catalog));
    QCOMPARE(built.name, QStringLiteral("Hemp Crush"));
    QCOMPARE(built.id, QStringLiteral("hemp_crush"));
    QCOMPARE(built.form, RecipeLineType::Liquid);
    // Follows from the form chosen above: a liquid is measured in ml.
    QCOMPARE(built.unit, QStringLiteral("ml"));
    QVERIFY(built.protein.has);
    QCOMPARE(built.protein.value, 31.5);
    // Fat was never touched, so it must come out as not given, and not as a number taken from the
    // spin box.
    QVERIFY(!built.fat.has);
    QVERIFY(built.hasReferenceAssignment);
    // The assignment has to carry the id of the ingredient it belongs to, which here is derived
    // from the name.
    QCOMPARE(built.referenceAssignment.userIngredientId, QStringLiteral("hemp_crush"));
}

void TestAddIngredientDialog::pickerListsBuiltInRowsInOrder()
{
    const IngredientCatalog catalog = referenceCatalog();
    // Seven of the nine rows are listed, without the user's own and the hidden one. Three Amino
    // has values but too few, so it sorts with the rows that have no profile; the number of values
    // plays no other part, as Krill Meal with 6 comes before Wheat Gluten with 12.
    ReferenceIngredientPickerDialog picker(&catalog);
    // Amino profiles first, then by name ignoring case, then by id.
    QCOMPARE(listedIds(picker), (QStringList{"krill_meal", "plain_form", "wheat_gluten", "fishmeal", "maize_a",
                                            "maize_b", "three_amino"}));
    QCOMPARE(picker.list()->item(0)->text(), QStringLiteral("krill meal — amino profile available"));
    // Row 3 is the first after the three with a usable profile, so this and row 0 show both forms
    // of the note.
    QCOMPARE(picker.list()->item(3)->text(), QStringLiteral("Fishmeal — amino profile unavailable"));
}

void TestAddIngredientDialog::pickerSearchAndSelection()
{
    const IngredientCatalog catalog = referenceCatalog();
    ReferenceIngredientPickerDialog picker(&catalog);
    // Accepting with nothing selected must neither close the picker as accepted nor yield an id.
    picker.acceptIfSelected();
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QVERIFY(picker.selectedReferenceId().isEmpty());

    // "Binder" is the category of wheat gluten and not part of its name, so this shows that the
    // search covers categories and ignores case.
    picker.filterBar()->searchEdit()->setText(QStringLiteral("BINDER"));
    QTRY_COMPARE(listedIds(picker), QStringList{"wheat_gluten"});
    picker.list()->setCurrentRow(0);
    QCOMPARE(picker.selectedReferenceId(), QStringLiteral("wheat_gluten"));
    // The underscore occurs in the id "wheat_gluten" but not in the name "Wheat Gluten", so this
    // match has to come from the id.
    picker.filterBar()->searchEdit()->setText(QStringLiteral("WHEAT_"));
    QTRY_COMPARE(listedIds(picker), QStringList{"wheat_gluten"});
    // A changed filter empties the selection even when the row is still listed.
    QVERIFY(picker.selectedReferenceId().isEmpty());
    // Selected again because the new filter emptied the selection; without this the accept below
    // would be refused as the first one was.
    picker.list()->setCurrentRow(0);
    picker.acceptIfSelected();
    QCOMPARE(picker.result(), int(QDialog::Accepted));
}

void TestAddIngredientDialog::suggestionsTakeBackAConfirmedIdentity_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("mappingLine");

    QTest::addRow("confirmed") << true << "Standard QVN mapping: Krill Meal";
    // Closing the suggestions without confirming must leave the ingredient unmapped, as it was
    // before.
    QTest::addRow("closed") << false << "Standard QVN mapping: (none)";
}

void TestAddIngredientDialog::suggestionsTakeBackAConfirmedIdentity()
{
    QFETCH(bool, confirm);
    QFETCH(QString, mappingLine);

    const IngredientCatalog catalog = referenceCatalog();
    AddIngredientDialog dialog(&catalog);
    QVERIFY(dialog.findReferenceButton());
    QCOMPARE(dialog.findReferenceButton()->text(), QStringLiteral("Find matching QVN ingredient or reference profile"));
    dialog.nameEdit()->setText(QStringLiteral("Krill Meal"));
    // An unmapped ingredient is also the starting state, so the "closed" row would pass even if no
    // dialog had opened; this flag rules that out.
    bool sawDialog = false;
    // Arranged before the click, which blocks while the suggestions are open; the action then runs
    // from that dialog's own event loop.
    TestSupport::whenShown<IngredientReferenceSuggestionDialog>([&sawDialog, confirm](IngredientReferenceSuggestionDialog *s) {
        sawDialog = true;
        if (!confirm) {
            s->reject();
            return;
        }
        // Confirming asks a question in a message box and waits for it, so the answer has to be
        // arranged before the call on the next line.
        TestSupport::whenShown<QMessageBox>([](QMessageBox *box) { box->button(QMessageBox::Yes)->click(); });
        s->confirmSelectedIdentity();
    });
    dialog.findReferenceButton()->click();
    QVERIFY(sawDialog);
    // Read after the click has returned, when the suggestions are closed and a confirmed identity
    // has been taken over by the dialog.
    QCOMPARE(dialog.mappingLabel()->text(), mappingLine);
    QCOMPARE(dialog.state().hasPendingIdentityMapping, confirm);
}

QTEST_MAIN(TestAddIngredientDialog)
#include "TestAddIngredientDialog.moc"
