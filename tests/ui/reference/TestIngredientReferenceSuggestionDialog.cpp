/*
 * Drives the suggestion dialog through its buttons, radio cards and message boxes, then checks
 * what it leaves in the working ingredient. Each test builds a small catalog and a custom
 * ingredient, opens the dialog on them and finds widgets by caption or type. A message box must be
 * given its answer before the click that opens it, because the tests read the outcome as soon as
 * the click returns. Two of the tests first store a mapping and an assignment, then check which
 * edits survive closing the dialog.
 */
#include "ui/reference/IngredientReferenceSuggestionDialog.h"

#include "catalog/IngredientReferenceOperations.h"
#include "catalog/ReferenceCodes.h"
#include "support/ui/WhenShown.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using TestSupport::whenShown;

namespace {

// A fixed UTC time for the stored choices keeps these tests independent of the clock.
const QDateTime kNow(QDate(2026, 5, 6), QTime(7, 8, 9), Qt::UTC);

// Catalog rows and custom ingredients both come from here with the same category and form, so the
// tests steer matching by name.
Ingredient row(const QString &id, const QString &name)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.primaryCategoryId = QStringLiteral("MARINE");
    i.form = RecipeLineType::Dry;
    return i;
}

Ingredient customFishMeal(const QString &name)
{
    Ingredient i = row(QStringLiteral("my_product"), name);
    i.userAdded = true;
    return i;
}

// Compares the whole caption and gives null when none matches. Callers use the result unchecked,
// so a caption changed in the dialog must be changed here too.
QPushButton *button(QWidget *root, const QString &text)
{
    for (QPushButton *b : root->findChildren<QPushButton *>()) {
        if (b->text() == text)
            return b;
    }
    return nullptr;
}

// A radio button without a button group is left out, so the sizes compared below count grouped
// cards.
QList<QRadioButton *> radios(QWidget *root)
{
    QList<QRadioButton *> live;
    for (QRadioButton *r : root->findChildren<QRadioButton *>()) {
        if (r->group())
            live << r;
    }
    return live;
}

bool hasLabel(QWidget *root, const QString &text)
{
    for (QLabel *label : root->findChildren<QLabel *>()) {
        if (label->text() == text)
            return true;
    }
    return false;
}

// Arms a reply for a message box that is yet to open. The text is copied before the click, while
// the box still exists, and the string behind seenText must live until then.
void answer(QMessageBox::StandardButton which, QString *seenText = nullptr)
{
    whenShown<QMessageBox>([which, seenText](QMessageBox *box) {
        if (seenText)
            *seenText = box->text();
        box->button(which)->click();
    });
}

} // namespace

class TestIngredientReferenceSuggestionDialog : public QObject
{
    Q_OBJECT

private slots:
    void exactCandidatePreselectedAndConfirmed();
    void ambiguousPreselectsNothing();
    void closeAfterChangeKeepsOldChoice_data();
    void closeAfterChangeKeepsOldChoice();
    void explicitClearAfterChangeStays();
    void noCandidates();
    void namesShowLiterally();
};

void TestIngredientReferenceSuggestionDialog::exactCandidatePreselectedAndConfirmed()
{
    // The dialog receives a pointer to this list, so the list is declared first and destroyed
    // last.
    const QList<Ingredient> catalog{row(QStringLiteral("fishmeal_lt94"), QStringLiteral("Fishmeal LT94")),
                                    row(QStringLiteral("krill_meal"), QStringLiteral("Krill meal"))};
    IngredientReferenceSuggestionDialog dialog(customFishMeal(QStringLiteral("Fishmeal LT94")), &catalog, displayLanguageOf(QStringLiteral("en")));
    const QList<QRadioButton *> cards = radios(&dialog);
    // Two catalog rows give one card: Krill meal is not offered for a product named Fishmeal LT94.
    QCOMPARE(cards.size(), 1);
    QVERIFY(cards.first()->isChecked());
    QCOMPARE(cards.first()->property("catalogIngredientId").toString(), QStringLiteral("fishmeal_lt94"));
    QPushButton *use = button(&dialog, QStringLiteral("Use this standard ingredient"));
    QVERIFY(use->isEnabled());
    // The exact match settles the identity, so the profile button stays disabled while the
    // identity button is ready.
    QVERIFY(!button(&dialog, QStringLiteral("Assign this reference profile"))->isEnabled());
    QVERIFY(hasLabel(&dialog, QStringLiteral("Availability: Exact match available")));

    QString question;
    answer(QMessageBox::Yes, &question);
    use->click();
    QVERIFY(question.contains(QStringLiteral("\"Fishmeal LT94\" represents the same standardized QVN ingredient")));
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(dialog.hasChanges());
    QVERIFY(dialog.workingIngredient().hasIdentityMapping);
    QCOMPARE(dialog.workingIngredient().identityMapping.canonicalIngredientId, QStringLiteral("fishmeal_lt94"));
}

void TestIngredientReferenceSuggestionDialog::ambiguousPreselectsNothing()
{
    QList<Ingredient> catalog;
    // The names become "Red fish meal a" and "Red fish meal b". Both extend the product name by
    // one letter, so neither is the better match.
    for (const char *suffix : {"a", "b"})
        catalog << row(QStringLiteral("red_%1").arg(QLatin1String(suffix)),
                       QStringLiteral("Red fish meal %1").arg(QLatin1String(suffix)));
    IngredientReferenceSuggestionDialog dialog(customFishMeal(QStringLiteral("Red fish meal")), &catalog, displayLanguageOf(QStringLiteral("en")));
    QCOMPARE(dialog.suggestions().availability, ReferenceSuggestionAvailability::Ambiguous);
    const QList<QRadioButton *> cards = radios(&dialog);
    QCOMPARE(cards.size(), 2);
    for (QRadioButton *card : cards)
        QVERIFY(!card->isChecked());
    QPushButton *use = button(&dialog, QStringLiteral("Use this standard ingredient"));
    QVERIFY(!use->isEnabled());
    // With nothing preselected, it takes a click on a card to enable the button.
    cards.at(1)->click();
    QVERIFY(use->isEnabled());
}

void TestIngredientReferenceSuggestionDialog::closeAfterChangeKeepsOldChoice_data()
{
    QTest::addColumn<QString>("changeButton");
    QTest::addColumn<QString>("closeButton");

    QTest::addRow("change identity, close") << "Change identity mapping" << "Close";
    QTest::addRow("change identity, review later") << "Change identity mapping" << "Review later";
    QTest::addRow("change profile, close") << "Change reference profile" << "Close";
}

void TestIngredientReferenceSuggestionDialog::closeAfterChangeKeepsOldChoice()
{
    QFETCH(QString, changeButton);
    QFETCH(QString, closeButton);

    const QList<Ingredient> catalog{row(QStringLiteral("fishmeal_lt94"), QStringLiteral("Fishmeal LT94")),
                                    row(QStringLiteral("krill_meal"), QStringLiteral("Krill meal"))};
    Ingredient mine = customFishMeal(QStringLiteral("My blend"));
    QVERIFY(assignReference(mine, QStringLiteral("krill_meal"), &catalog, kNow));
    QVERIFY(confirmIdentityMapping(mine, QStringLiteral("fishmeal_lt94"), 0.95, {}, &catalog, kNow));
    // Confirming the identity keeps the earlier assignment but turns it Disabled. The order of the
    // two calls above matters, as this mixed state is what closing has to bring back.
    QCOMPARE(mine.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Disabled));

    IngredientReferenceSuggestionDialog dialog(mine, &catalog, displayLanguageOf(QStringLiteral("en")));
    button(&dialog, changeButton)->click();
    // "Change identity mapping" contains the word, so the mapping is gone and the assignment
    // remains. "Change reference profile" does not, so it is the other way round.
    const bool identityChange = changeButton.contains(QStringLiteral("identity"));
    QCOMPARE(dialog.workingIngredient().hasIdentityMapping, !identityChange);
    QCOMPARE(dialog.workingIngredient().hasReferenceAssignment, identityChange);

    button(&dialog, closeButton)->click();
    // Closing without a new choice counts as a rejection, and the working ingredient returns to
    // its starting state, including the Disabled status.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(!dialog.hasChanges());
    const Ingredient &after = dialog.workingIngredient();
    QVERIFY(after.hasIdentityMapping);
    QCOMPARE(after.identityMapping.canonicalIngredientId, QStringLiteral("fishmeal_lt94"));
    QVERIFY(after.hasReferenceAssignment);
    QCOMPARE(after.referenceAssignment.status, qint32(ReferenceAssignmentStatus::Disabled));
    QCOMPARE(after.referenceAssignment.referenceIngredientId, QStringLiteral("krill_meal"));
}

void TestIngredientReferenceSuggestionDialog::explicitClearAfterChangeStays()
{
    const QList<Ingredient> catalog{row(QStringLiteral("fishmeal_lt94"), QStringLiteral("Fishmeal LT94")),
                                    row(QStringLiteral("krill_meal"), QStringLiteral("Krill meal"))};
    Ingredient mine = customFishMeal(QStringLiteral("My blend"));
    QVERIFY(assignReference(mine, QStringLiteral("krill_meal"), &catalog, kNow));
    QVERIFY(confirmIdentityMapping(mine, QStringLiteral("fishmeal_lt94"), 0.95, {}, &catalog, kNow));

    IngredientReferenceSuggestionDialog dialog(mine, &catalog, displayLanguageOf(QStringLiteral("en")));
    // Takes the mapping out of the working ingredient with no replacement confirmed, so closing
    // will put it back.
    button(&dialog, QStringLiteral("Change identity mapping"))->click();
    QString question;
    answer(QMessageBox::Yes, &question);
    // This button asks first. The Yes makes the clear a decision of its own, which closing does
    // not undo.
    button(&dialog, QStringLiteral("Clear reference profile"))->click();
    QVERIFY(question.startsWith(QStringLiteral("Clear the analytical reference profile assignment?")));
    button(&dialog, QStringLiteral("Close"))->click();
    QVERIFY(dialog.hasChanges());
    // The unconfirmed change is undone; the explicit clear is kept.
    QVERIFY(dialog.workingIngredient().hasIdentityMapping);
    QVERIFY(!dialog.workingIngredient().hasReferenceAssignment);
}

void TestIngredientReferenceSuggestionDialog::noCandidates()
{
    // Tiger nut and Squid paste share no word, so neither kind of candidate is found and each
    // section shows its own message.
    const QList<Ingredient> catalog{row(QStringLiteral("tiger_nut"), QStringLiteral("Tiger nut"))};
    IngredientReferenceSuggestionDialog dialog(customFishMeal(QStringLiteral("Squid paste")), &catalog, displayLanguageOf(QStringLiteral("en")));
    QVERIFY(radios(&dialog).isEmpty());
    QVERIFY(hasLabel(&dialog, QStringLiteral("No safe standard-ingredient match above the confidence threshold.")));
    QVERIFY(hasLabel(&dialog, QStringLiteral("No safe comparable reference profile above the confidence threshold.")));
    QVERIFY(!button(&dialog, QStringLiteral("Use this standard ingredient"))->isEnabled());
    QVERIFY(!button(&dialog, QStringLiteral("Assign this reference profile"))->isEnabled());
    // A fresh custom ingredient has no mapping to clear and no assignment to change.
    QVERIFY(!button(&dialog, QStringLiteral("Clear identity mapping"))->isEnabled());
    QVERIFY(!button(&dialog, QStringLiteral("Change reference profile"))->isEnabled());
}

void TestIngredientReferenceSuggestionDialog::namesShowLiterally()
{
    const QList<Ingredient> catalog;
    IngredientReferenceSuggestionDialog dialog(customFishMeal(QStringLiteral("Fish <b>meal</b>")), &catalog, displayLanguageOf(QStringLiteral("en")));
    // The loop would also pass if no label matched, so the flag proves that the name was really
    // shown.
    bool found = false;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label->text() == QStringLiteral("Custom / product name: Fish <b>meal</b>")) {
            found = true;
            // With automatic format detection a label would treat the tags as rich text and hide
            // them. Plain text shows the name exactly as typed.
            QCOMPARE(label->textFormat(), Qt::PlainText);
        }
    }
    QVERIFY(found);
}

// A Q_OBJECT class declared in a .cpp file needs its moc output included here, after the class.
QTEST_MAIN(TestIngredientReferenceSuggestionDialog)
#include "TestIngredientReferenceSuggestionDialog.moc"
