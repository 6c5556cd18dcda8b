// The version history as the user browses it: the list, what differs from the
// current version, and the request the dialog hands back.
#include "ui/recipes/navigation/RecipeVersionHistoryDialog.h"

#include "support/Builders.h"
#include "ui/common/MarkingTranslator.h"
#include "ui/common/ModalHelper.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QUuid>
#include <QtTest>

namespace {

// Builds one version with fixed egg figures and fresh eggs, so a comparison shows only the
// differences a test sets itself. Each call draws a new random versionId, so two families built by
// threeVersionFamily() share no ids; the tests therefore go by list position or version number.
RecipeVersion version(int number, std::initializer_list<TestSupport::TestLine> lines)
{
    RecipeVersion v;
    v.versionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    v.versionNumber = number;
    v.eggsPerKg = 4.0;
    v.mlPerEgg = 55.0;
    v.eggSourceMode = EggSourceMode::FreshEggs;
    // The builder makes a whole recipe from the lines; just its items are taken over.
    v.items = TestSupport::makeRecipe(lines).items;
    return v;
}

/**
 * Three versions kept in the list as v1, v3, v2 (positions 0, 1, 2), so the
 * newest-first display order differs from the list order: v1 locked after
 * production, v3 the current draft, v2 an older draft without a creation time.
 */
RecipeFamily threeVersionFamily()
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp Mix");
    family.familyId = QUuid::createUuid().toString(QUuid::WithoutBraces);

    // Against v3 this recipe gives one row of each kind: Fishmeal goes from 400 to 450, Wheat
    // Gluten is new, Milk Powder disappears and Semolina stays at 500.
    RecipeVersion v1 = version(1, {{"fishmeal", "Fishmeal", "dry", 400.0},
                                   {"semolina", "Semolina", "dry", 500.0},
                                   {"milk", "Milk Powder", "dry", 100.0}});
    v1.isLocked = true;
    v1.createdAt = QDateTime(QDate(2026, 3, 1), QTime(10, 15));
    v1.versionNote = QStringLiteral("Locked after production");
    // The blanks and the line break around the text are deliberate: the dialog is expected to show
    // it trimmed, as "First trip", in the details and in the field table.
    v1.notes = QStringLiteral(" First trip \n");
    v1.goalProfileId = QStringLiteral("balanced");

    RecipeVersion v3 = version(3, {{"fishmeal", "Fishmeal", "dry", 450.0},
                                   {"semolina", "Semolina", "dry", 500.0},
                                   {"gluten", "Wheat Gluten", "dry", 50.0}});
    // The flag and activeVersionIndex below name the same version. Tests that need the two to
    // disagree overwrite them afterwards.
    v3.isActive = true;
    v3.createdAt = QDateTime(QDate(2026, 5, 2), QTime(8, 0));
    v3.eggSourceMode = EggSourceMode::WholeEggPowder;
    v3.goalProfileId = QStringLiteral("attraction");

    // Differs from v3 in the Fishmeal amount alone (420 against 450). Goal and egg source are set
    // to v3's values below, so comparing the two leaves the field table empty.
    RecipeVersion v2 = version(2, {{"fishmeal", "Fishmeal", "dry", 420.0},
                                   {"semolina", "Semolina", "dry", 500.0},
                                   {"gluten", "Wheat Gluten", "dry", 50.0}});
    v2.goalProfileId = QStringLiteral("attraction");
    v2.eggSourceMode = EggSourceMode::WholeEggPowder;

    family.versions = {v1, v3, v2};
    // A position in the list, not a version number: 1 is v3.
    family.activeVersionIndex = 1;
    return family;
}

// Flattens a table into one string per row, so a whole table can be compared at once and a failure
// prints readable rows. A cell without an item reads as empty text, so "Notes | First trip | "
// ends in a separator followed by an empty New cell.
QStringList rowsOf(const QTableWidget *table)
{
    QStringList rows;
    for (int row = 0; row < table->rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column)
            cells << (table->item(row, column) ? table->item(row, column)->text() : QString());
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

// Gives the row texts from top to bottom, that is in display order, which differs from the order
// of family.versions.
QStringList listTexts(const QListWidget *list)
{
    QStringList texts;
    for (int row = 0; row < list->count(); ++row)
        texts << list->item(row)->text();
    return texts;
}

// Borrowed pointers to the dialog's child widgets, valid for as long as the dialog lives.
// partsOf() fills the members by position, and six of them share one type, so a new or moved
// member must take the same place in both; swapped buttons would still compile.
struct Parts
{
    QListWidget *list;
    QLabel *details;
    QCheckBox *showUnchanged;
    QTableWidget *ingredients;
    QTableWidget *fields;
    QPushButton *inspect;
    QPushButton *compareCurrent;
    QPushButton *compareTwo;
    QPushButton *restore;
    QPushButton *createVersion;
    QPushButton *close;
};

// Looks the widgets up by object name and type. findChild gives nullptr when nothing matches, so
// these strings have to stay equal to the names the dialog sets.
Parts partsOf(const RecipeVersionHistoryDialog &dialog)
{
    return {dialog.findChild<QListWidget *>(QStringLiteral("versionHistoryList")),
            dialog.findChild<QLabel *>(QStringLiteral("versionHistoryDetails")),
            dialog.findChild<QCheckBox *>(QStringLiteral("versionHistoryShowUnchanged")),
            dialog.findChild<QTableWidget *>(QStringLiteral("versionHistoryIngredientTable")),
            dialog.findChild<QTableWidget *>(QStringLiteral("versionHistoryFieldTable")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryInspectButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryCompareCurrentButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryCompareTwoButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryRestoreButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryCreateVersionButton")),
            dialog.findChild<QPushButton *>(QStringLiteral("versionHistoryCloseButton"))};
}

/** The row of the list that shows the version at `versionIndex`. */
void selectVersion(const Parts &parts, int versionIndex)
{
    // Rows are searched by the list position stored under Qt::UserRole, because the display order
    // is another one: position 0 (v1) sits in row 2. Setting the current row moves the selection
    // as a user's choice would.
    for (int row = 0; row < parts.list->count(); ++row) {
        if (parts.list->item(row)->data(Qt::UserRole).toInt() == versionIndex) {
            parts.list->setCurrentRow(row);
            return;
        }
    }
    QFAIL("version not listed");
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot has a partner ending in _data, it runs
// once per row of that partner's table and reads the columns with QFETCH, so column names and
// types must agree in both. Each test builds its own dialog, so no state passes from one to the
// next.
class TestRecipeVersionHistoryDialog : public QObject
{
    Q_OBJECT
private slots:
    void listsVersionsNewestFirst();
    void initialSelection_data();
    void initialSelection();
    void buttons_data();
    void buttons();
    void historicalVersionAgainstCurrent();
    void currentVersionShowsItsChangesSinceTheVersionBefore();
    void ingredientsAreNamedAsTheRecipeTableNamesThem();
    void currentVersionWithoutAnEarlierOne_data();
    void currentVersionWithoutAnEarlierOne();
    void noSelection();
    void requests_data();
    void requests();
    void keysPressTheFocusedButton_data();
    void keysPressTheFocusedButton();
    void inspectKeepsTheDialogOpen();
    void setFamilyClearsRequests();
    void currentVersionIsTheNormalisedOne_data();
    void currentVersionIsTheNormalisedOne();
    void followsLanguageChange();
};

// Checks the row texts and, apart from them, the list position each row carries, since selection
// and requests are expressed in positions rather than rows.
void TestRecipeVersionHistoryDialog::listsVersionsNewestFirst()
{
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 1);
    const Parts parts = partsOf(dialog);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("Version History"));
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("versionHistoryTitle"))->text(),
             QStringLiteral("Version History — Carp Mix"));
    // A row joins the number, Current or Historical, and Production for the locked version or
    // Draft for the others. The creation time is added when there is one, so the v2 row ends after
    // "Draft".
    QCOMPARE(listTexts(parts.list), (QStringList{"v3 — Current — Draft — 2 May 2026 08:00:00", "v2 — Historical — Draft",
                                                 "v1 — Historical — Production — 1 Mar 2026 10:15:00"}));
    QList<int> indices;
    for (int row = 0; row < parts.list->count(); ++row)
        indices << parts.list->item(row)->data(Qt::UserRole).toInt();
    // Rows v3, v2, v1 lead back to positions 1, 2, 0 of the stored order v1, v3, v2.
    QCOMPARE(indices, (QList<int>{1, 2, 0}));
    QVERIFY(!parts.showUnchanged->isChecked());
    // The five columns are the kind of change, the ingredient, the old amount, the new amount and
    // the delta; the row strings in the tests below follow this order.
    QCOMPARE(parts.ingredients->columnCount(), 5);
    QCOMPARE(parts.ingredients->horizontalHeaderItem(4)->text(), QStringLiteral("Delta"));
    QCOMPARE(parts.fields->horizontalHeaderItem(0)->text(), QStringLiteral("Field"));
    QCOMPARE(parts.ingredients->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(parts.fields->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(parts.restore->property("role").toString(), QStringLiteral("primary"));
}

// "selected" is again a list position. The family has positions 0 to 2, so 7 and -1 are both out
// of range and fall back to position 1, which holds v3.
void TestRecipeVersionHistoryDialog::initialSelection_data()
{
    QTest::addColumn<int>("initialIndex");
    QTest::addColumn<int>("selected");
    QTest::addRow("the given historical version") << 0 << 0;
    QTest::addRow("the given draft") << 2 << 2;
    QTest::addRow("an index past the end selects the newest") << 7 << 1;
    QTest::addRow("a negative index selects the newest") << -1 << 1;
}

void TestRecipeVersionHistoryDialog::initialSelection()
{
    QFETCH(int, initialIndex);
    QFETCH(int, selected);
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), initialIndex);
    QCOMPARE(dialog.selectedVersionIndex(), selected);
}

// The expected flags are compared as one list, so their order here must match the order in which
// buttons() collects them.
void TestRecipeVersionHistoryDialog::buttons_data()
{
    QTest::addColumn<bool>("singleVersion");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("restoreAllowed");
    // inspect, compare to current, compare two, restore, create new version
    QTest::addColumn<QList<bool>>("enabled");

    // An older version is carried on by Restore, the current one by Create New Version.
    QTest::addRow("historical version") << false << 0 << true << QList<bool>{true, true, true, true, false};
    // The current version has nothing to gain from a comparison with itself or from a restore, but
    // Compare Two stays enabled because the family holds other versions.
    QTest::addRow("current version") << false << 1 << true << QList<bool>{true, false, true, false, true};
    // Selects v2, which could otherwise be restored. Create New Version stays disabled too, since
    // v2 is not the current version: withholding Restore does not open the other way.
    QTest::addRow("restore not allowed") << false << 2 << false << QList<bool>{true, true, true, false, false};
    // With a single version there is no partner for either comparison and no older version to
    // restore.
    QTest::addRow("one version inspects or is carried on")
        << true << 0 << true << QList<bool>{true, false, false, false, true};
}

void TestRecipeVersionHistoryDialog::buttons()
{
    QFETCH(bool, singleVersion);
    QFETCH(int, selected);
    QFETCH(bool, restoreAllowed);
    QFETCH(QList<bool>, enabled);

    RecipeFamily family = threeVersionFamily();
    if (singleVersion) {
        // Keeps v3 alone. It moves from position 1 to position 0, so the active index has to
        // follow or it would point past the end of the list.
        family.versions = {family.versions.at(1)};
        family.activeVersionIndex = 0;
    }
    RecipeVersionHistoryDialog dialog;
    // Set before the family is loaded, so the buttons are worked out with the permission already
    // in place.
    dialog.setRestoreAllowed(restoreAllowed);
    dialog.setFamily(family, selected);
    const Parts parts = partsOf(dialog);
    // Confirms the selection first; otherwise the flags below could belong to a different version
    // than the row names.
    QCOMPARE(dialog.selectedVersionIndex(), selected);
    const QList<bool> actual{parts.inspect->isEnabled(), parts.compareCurrent->isEnabled(),
                             parts.compareTwo->isEnabled(), parts.restore->isEnabled(),
                             parts.createVersion->isEnabled()};
    QCOMPARE(actual, enabled);
    QVERIFY(parts.close->isEnabled());
}

// Follows v1 against v3 through details, ingredient rows and field rows, then switches the
// unchanged rows on and off again.
void TestRecipeVersionHistoryDialog::historicalVersionAgainstCurrent()
{
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 0);
    const Parts parts = partsOf(dialog);

    // Old is the selected v1, New the current v3.
    QCOMPARE(parts.details->text(), QStringLiteral("v1 • Historical • Locked\nLocked after production\nFirst trip\n"
                                                   "Goal Profile: Balanced\nHistorical — read-only goal"));
    // Delta is new minus old: 450 - 400 = 50, and for the removed ingredient 0 - 100 = -100. An
    // ingredient missing on one side counts as 0.0 there. Semolina is equal in both and is left
    // out while the check box is off.
    const QStringList changes{"Amount increased | Fishmeal | 400.0 | 450.0 | 50.0",
                              "Ingredient added | Wheat Gluten | 0.0 | 50.0 | 50.0",
                              "Ingredient removed | Milk Powder | 100.0 | 0.0 | -100.0"};
    QCOMPARE(rowsOf(parts.ingredients), changes);
    // Field rows have no delta. v3 has neither notes nor a version note, so the New cell of the
    // last two rows is empty.
    QCOMPARE(rowsOf(parts.fields), (QStringList{"Goal Profile | Balanced | Attraction",
                                                "Egg source | Fresh eggs | Whole Egg Powder",
                                                "Notes | First trip | ", "Version note | Locked after production | "}));

    // Toggling the box has to refresh the table at once, without a new selection. The unchanged
    // row joins after the changes, whose order stays the same.
    parts.showUnchanged->setChecked(true);
    QCOMPARE(rowsOf(parts.ingredients), changes + QStringList{"Unchanged | Semolina | 500.0 | 500.0 | 0.0"});
    QVERIFY(!parts.details->text().contains(QStringLiteral("No differences")));

    parts.showUnchanged->setChecked(false);
    QCOMPARE(rowsOf(parts.ingredients), changes);
}

void TestRecipeVersionHistoryDialog::ingredientsAreNamedAsTheRecipeTableNamesThem()
{
    // A built-in ingredient by its German name in a German session, an own name as the user typed it.
    RecipeFamily family;
    family.familyName = QStringLiteral("Öl-Mix");
    family.familyId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The first line carries an ingredient id and is expected under its German name. The second
    // has an empty id, so there is nothing to look up and the typed name must come through as it
    // is.
    RecipeVersion v1 = version(1, {{"fish_oil", "Fish Oil", "liquid", 20.0}, {"", "Mein Mehl", "dry", 980.0}});
    RecipeVersion v2 = version(2, {{"fish_oil", "Fish Oil", "liquid", 30.0}, {"", "Mein Mehl", "dry", 970.0}});
    v2.isActive = true;
    family.versions = {v1, v2};
    family.activeVersionIndex = 1;

    RecipeVersionHistoryDialog dialog;
    // The language is given before setFamily() fills the table, so the names are right from the
    // first fill on.
    dialog.setNameLanguage(DisplayLanguage{QStringLiteral("de"), false});
    dialog.setFamily(family, 1);
    // v2 is the current version and is selected, so it is compared with v1: 30 - 20 = 10 and 970 -
    // 980 = -10.
    QCOMPARE(rowsOf(partsOf(dialog).ingredients),
             (QStringList{QStringLiteral("Amount increased | Fisch\u00F6l | 20.0 | 30.0 | 10.0"),
                          QStringLiteral("Amount decreased | Mein Mehl | 980.0 | 970.0 | -10.0")}));
}

// Selecting the current version compares it with its predecessor by number. In the stored order
// v1, v3, v2 the entry in front of v3 is v1, yet the details must say "Changes since v2".
void TestRecipeVersionHistoryDialog::currentVersionShowsItsChangesSinceTheVersionBefore()
{
    // The current version against itself always read "no changes", also for a draft full of edits.
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 1);
    const Parts parts = partsOf(dialog);

    QCOMPARE(parts.details->text(), QStringLiteral("v3 • Current • Unlocked\nGoal Profile: Attraction\nChanges since v2"));
    // Old is v2 and New is v3: 450 - 420 = 30. Wheat Gluten and Semolina are equal and stay
    // hidden.
    QCOMPARE(rowsOf(parts.ingredients), (QStringList{"Amount increased | Fishmeal | 420.0 | 450.0 | 30.0"}));
    QCOMPARE(parts.fields->rowCount(), 0);
    auto *ingredientHint = dialog.findChild<QLabel *>(QStringLiteral("versionHistoryIngredientEmptyHint"));
    auto *fieldHint = dialog.findChild<QLabel *>(QStringLiteral("versionHistoryFieldEmptyHint"));
    // The hint stands in for an empty table, so it is hidden for the ingredients and present for
    // the fields. isHidden() is asked because the dialog is never shown here, and isVisible()
    // would be false for both.
    QVERIFY(ingredientHint->isHidden());
    QCOMPARE(fieldHint->text(), QStringLiteral("No recipe-level changes."));
    QVERIFY(!fieldHint->isHidden());

    parts.showUnchanged->setChecked(true);
    QCOMPARE(rowsOf(parts.ingredients), (QStringList{"Amount increased | Fishmeal | 420.0 | 450.0 | 30.0",
                                                     "Unchanged | Semolina | 500.0 | 500.0 | 0.0",
                                                     "Unchanged | Wheat Gluten | 50.0 | 50.0 | 0.0"}));

    // Moving to another version rebuilds both tables from scratch.
    selectVersion(parts, 2);
    QCOMPARE(rowsOf(parts.ingredients), (QStringList{"Amount increased | Fishmeal | 420.0 | 450.0 | 30.0",
                                                     "Unchanged | Semolina | 500.0 | 500.0 | 0.0",
                                                     "Unchanged | Wheat Gluten | 50.0 | 50.0 | 0.0"}));
    QCOMPARE(parts.fields->rowCount(), 0);
}

// Both cases end with an empty ingredient table but for different reasons, and the hint has to
// tell them apart: nothing to compare with, or a comparison that found no difference.
void TestRecipeVersionHistoryDialog::currentVersionWithoutAnEarlierOne_data()
{
    QTest::addColumn<bool>("copied");
    QTest::addColumn<QString>("detailsEnd");
    QTest::addColumn<QString>("hint");
    QTest::addRow("the first version says so") << false << QStringLiteral("Goal Profile: Balanced")
                                               << QStringLiteral("v1 is the first version: there is no earlier "
                                                                 "version to compare it with.");
    QTest::addRow("an untouched copy has no ingredient changes") << true << QStringLiteral("Changes since v1")
                                                                 << QStringLiteral("No ingredient changes.");
}

void TestRecipeVersionHistoryDialog::currentVersionWithoutAnEarlierOne()
{
    QFETCH(bool, copied);
    QFETCH(QString, detailsEnd);
    QFETCH(QString, hint);

    RecipeFamily family;
    family.familyName = QStringLiteral("Tiger Nut Mix");
    RecipeVersion first = version(1, {{"tigernut", "Tiger Nut Flour", "dry", 300.0}});
    first.isActive = true;
    first.goalProfileId = QStringLiteral("balanced");
    family.versions = {first};
    // The copy becomes the current version with v1 as its predecessor and the same ingredients, so
    // the comparison takes place but finds no ingredient rows.
    if (copied)
        family.appendActiveCopy(0, QStringLiteral("Created from version 1"));

    RecipeVersionHistoryDialog dialog;
    // activeFlagIndex() finds the current version in both cases, whether or not the copy was
    // added.
    dialog.setFamily(family, family.activeFlagIndex());
    const Parts parts = partsOf(dialog);
    // Checking the end is enough to prove which closing line is there: for the first version the
    // goal is last, so no "Changes since" line follows it.
    QVERIFY2(parts.details->text().endsWith(detailsEnd), qPrintable(parts.details->text()));
    QCOMPARE(parts.ingredients->rowCount(), 0);
    auto *ingredientHint = dialog.findChild<QLabel *>(QStringLiteral("versionHistoryIngredientEmptyHint"));
    QCOMPARE(ingredientHint->text(), hint);
    QVERIFY(!ingredientHint->isHidden());
}

// A family without versions makes even index 0 invalid. The selection is then -1 and each action
// that needs a version must be disabled.
void TestRecipeVersionHistoryDialog::noSelection()
{
    RecipeVersionHistoryDialog dialog;
    RecipeFamily empty;
    empty.familyName = QStringLiteral("Empty");
    dialog.setFamily(empty, 0);
    const Parts parts = partsOf(dialog);
    QCOMPARE(dialog.selectedVersionIndex(), -1);
    QCOMPARE(parts.details->text(), QStringLiteral("No version selected."));
    for (QPushButton *button :
         {parts.inspect, parts.compareCurrent, parts.compareTwo, parts.restore, parts.createVersion})
        QVERIFY2(!button->isEnabled(), qPrintable(button->text()));
}

// Each row names a button, the selected position, the answer to a question if one is expected, and
// what the dialog must report afterwards. The order of "flags" must match the list built in
// requests().
void TestRecipeVersionHistoryDialog::requests_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("answer");   // to the restore question
    QTest::addColumn<int>("result");
    QTest::addColumn<QList<bool>>("flags");   // restore, compare to current, compare two, create new version
    QTest::addColumn<QList<int>>("pair");

    // The value of both compare indices when no pair was asked for.
    const QList<int> noPair{-1, -1};
    QTest::addRow("compare to current") << "compareCurrent" << 0 << "" << int(QDialog::Accepted)
                                        << QList<bool>{false, true, false, false} << noPair;
    // The selected version comes first and the current one second: v2 at position 2 and v3 at
    // position 1 give {2, 1}.
    QTest::addRow("compare two from a historical version pairs it with the current")
        << "compareTwo" << 2 << "" << int(QDialog::Accepted) << QList<bool>{false, false, true, false} << QList<int>{2, 1};
    // v2 is shown right below the current v3, but v1 comes first in the family's list.
    QTest::addRow("compare two from the current version pairs it with the first listed other")
        << "compareTwo" << 1 << "" << int(QDialog::Accepted) << QList<bool>{false, false, true, false} << QList<int>{1, 0};
    QTest::addRow("restore confirmed") << "restore" << 0 << "Yes" << int(QDialog::Accepted)
                                       << QList<bool>{true, false, false, false} << noPair;
    // Rejected marks here that the dialog was not accepted. Since it stays open, requests() does
    // not compare its result code for this row or the escaped one.
    QTest::addRow("restore declined keeps the dialog open")
        << "restore" << 0 << "No" << int(QDialog::Rejected) << QList<bool>{false, false, false, false} << noPair;
    QTest::addRow("restore question escaped") << "restore" << 2 << "<escape>" << int(QDialog::Rejected)
                                              << QList<bool>{false, false, false, false} << noPair;
    QTest::addRow("create new version from the current one asks nothing more")
        << "createVersion" << 1 << "" << int(QDialog::Accepted) << QList<bool>{false, false, false, true} << noPair;
    QTest::addRow("close asks for nothing") << "close" << 0 << "" << int(QDialog::Rejected)
                                            << QList<bool>{false, false, false, false} << noPair;
}

// Clicks one button and checks that the dialog reports this one request and nothing else, and that
// it closes or stays open as the row demands.
void TestRecipeVersionHistoryDialog::requests()
{
    QFETCH(QString, button);
    QFETCH(int, selected);
    QFETCH(QString, answer);
    QFETCH(int, result);
    QFETCH(QList<bool>, flags);
    QFETCH(QList<int>, pair);

    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), selected);
    // The dialog must be on screen, because isVisible() is used below to tell whether the click
    // closed it.
    dialog.show();
    const Parts parts = partsOf(dialog);
    QSignalSpy finished(&dialog, &QDialog::finished);

    ModalWatcher watcher;
    ShownBox question;
    // The answer is registered before the click, so that it is ready when the question appears.
    // Other buttons register nothing, and a box they open counts as unexpected.
    if (button == QLatin1String("restore"))
        watcher.expectBox(&question, answer);

    QPushButton *pressed = button == QLatin1String("compareCurrent") ? parts.compareCurrent
        : button == QLatin1String("compareTwo")                      ? parts.compareTwo
        : button == QLatin1String("restore")                         ? parts.restore
        : button == QLatin1String("createVersion")                   ? parts.createVersion
                                                                     : parts.close;
    // click() does nothing on a disabled button, so this separates a disabled button from a lost
    // request.
    QVERIFY(pressed->isEnabled());
    pressed->click();
    QTRY_COMPARE(watcher.pending(), 0);

    if (button == QLatin1String("restore")) {
        QCOMPARE(question.title, QStringLiteral("Restore Version"));
        // "selected" is a position while the question shows a version number. The restore rows use
        // positions 0 and 2, which are v1 and v2.
        const int number = selected == 0 ? 1 : 2;
        QCOMPARE(question.text, QStringLiteral("Restore v%1 as a new current version?\n\nA new version will be "
                                               "created. Existing history is preserved.")
                                    .arg(number));
        QCOMPARE(question.buttons, (QStringList{"No", "Yes"}));
    }
    QVERIFY(watcher.unexpected.isEmpty());
    // The result code alone does not tell whether the dialog closed: Close and a declined restore
    // both carry Rejected, but only Close ends the dialog.
    const bool closed = result == int(QDialog::Accepted) || button == QLatin1String("close");
    QCOMPARE(dialog.isVisible(), !closed);
    if (closed)
        QCOMPARE(dialog.result(), result);
    const QList<bool> actual{dialog.restoreRequested(), dialog.compareToCurrentRequested(),
                             dialog.compareTwoRequested(), dialog.createVersionRequested()};
    QCOMPARE(actual, flags);
    QCOMPARE((QList<int>{dialog.compareIndexA(), dialog.compareIndexB()}), pair);
    QCOMPARE(dialog.selectedVersionIndex(), selected);
    // One finished signal for a closed dialog also rules out that a click closes it twice.
    QCOMPARE(finished.count(), closed ? 1 : 0);
}

void TestRecipeVersionHistoryDialog::keysPressTheFocusedButton_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onTheButton");
    QTest::addRow("Return on Create New Version") << int(Qt::Key_Return) << true;
    QTest::addRow("keypad Enter on Create New Version") << int(Qt::Key_Enter) << true;
    QTest::addRow("Space on Create New Version") << int(Qt::Key_Space) << true;
    // In the list, Enter picks nothing the user did not choose.
    QTest::addRow("Return in the list") << int(Qt::Key_Return) << false;
}

// Sends a key to the focused widget and expects Create New Version to be requested only if that
// button has the focus. The current version is selected because the button is disabled for the
// others.
void TestRecipeVersionHistoryDialog::keysPressTheFocusedButton()
{
    QFETCH(int, key);
    QFETCH(bool, onTheButton);
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 1);
    dialog.show();
    // Keyboard focus needs a window that is exposed and active, so the test waits for exposure,
    // activates the window and then waits until the widget really has the focus.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const Parts parts = partsOf(dialog);
    QVERIFY(parts.createVersion->isEnabled());
    // The two branches have unrelated pointer types; the cast of one to QWidget * lets the other
    // convert.
    QWidget *focused = onTheButton ? static_cast<QWidget *>(parts.createVersion) : parts.list;
    dialog.activateWindow();
    focused->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(focused->hasFocus());
    // Keypad Enter arrives with the keypad modifier on a real keyboard, so it is sent the same
    // way.
    QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(dialog.createVersionRequested(), onTheButton);
    // A button press closes the dialog; Return in the list must leave it open, so no default
    // button may react to it.
    QCOMPARE(dialog.isVisible(), !onTheButton);
    QCOMPARE(dialog.restoreRequested(), false);
}

// Inspecting is reported by a signal while the dialog stays open, so several versions can be
// inspected in turn. The signal carries the list position: v1 is announced as 0 although it stands
// in row 2.
void TestRecipeVersionHistoryDialog::inspectKeepsTheDialogOpen()
{
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 1);
    dialog.show();
    const Parts parts = partsOf(dialog);
    QSignalSpy inspected(&dialog, &RecipeVersionHistoryDialog::inspectionChanged);

    selectVersion(parts, 0);
    parts.inspect->click();
    selectVersion(parts, 2);
    parts.inspect->click();

    QCOMPARE(inspected.count(), 2);
    QCOMPARE(inspected.at(0).at(0).toInt(), 0);
    QCOMPARE(inspected.at(1).at(0).toInt(), 2);
    QVERIFY(dialog.isVisible());
    QVERIFY(!dialog.restoreRequested() && !dialog.compareToCurrentRequested() && !dialog.compareTwoRequested());
}

// One dialog can be loaded again after it has handed back a request. setFamily() must drop the old
// answers, or the caller would act on a request made for the previous family.
void TestRecipeVersionHistoryDialog::setFamilyClearsRequests()
{
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 0);
    partsOf(dialog).compareCurrent->click();
    QVERIFY(dialog.compareToCurrentRequested());
    partsOf(dialog).compareTwo->click();
    QVERIFY(dialog.compareTwoRequested());

    dialog.setFamily(threeVersionFamily(), 2);
    QVERIFY(!dialog.compareToCurrentRequested());
    QVERIFY(!dialog.compareTwoRequested());
    QVERIFY(!dialog.restoreRequested());
    QCOMPARE(dialog.selectedVersionIndex(), 2);
}

// Makes the flags and the stored index disagree. Without a flag the index 2 decides and v2 is
// current; with flags at 0 and 2 the first flag wins over the index 1 and v1 is current. In both
// cases v3 is the newest but must read Historical.
void TestRecipeVersionHistoryDialog::currentVersionIsTheNormalisedOne_data()
{
    QTest::addColumn<QList<bool>>("activeFlags");   // by list position
    QTest::addColumn<int>("activeVersionIndex");
    QTest::addColumn<QString>("newestRow");
    QTest::addRow("no flag: the stored index") << QList<bool>{false, false, false} << 2 << "v3 — Historical — Draft";
    QTest::addRow("two flags: the first one") << QList<bool>{true, false, true} << 1
                                              << "v3 — Historical — Draft";
}

void TestRecipeVersionHistoryDialog::currentVersionIsTheNormalisedOne()
{
    QFETCH(QList<bool>, activeFlags);
    QFETCH(int, activeVersionIndex);
    QFETCH(QString, newestRow);

    RecipeFamily family = threeVersionFamily();
    // Overwrites the flags by list position, so activeFlags needs one entry for each of the three
    // versions.
    for (int i = 0; i < family.versions.size(); ++i)
        family.versions[i].isActive = activeFlags.at(i);
    family.activeVersionIndex = activeVersionIndex;
    const int expectedCurrent = activeFlags.contains(true) ? int(activeFlags.indexOf(true)) : activeVersionIndex;

    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(family, expectedCurrent);
    const Parts parts = partsOf(dialog);
    // The row goes on with the creation time of v3, so only its beginning is compared.
    QCOMPARE(parts.list->item(0)->text().left(newestRow.size()), newestRow);
    QVERIFY2(parts.details->text().startsWith(QStringLiteral("v%1 • Current")
                                                  .arg(family.versions.at(expectedCurrent).versionNumber)),
             qPrintable(parts.details->text()));
    // The selected version is the resolved current one, which cannot be compared with itself.
    QVERIFY(!parts.compareCurrent->isEnabled());
}

// The widgets are looked up before the translator is installed and read afterwards, so the texts
// have to change in place on the same widgets.
void TestRecipeVersionHistoryDialog::followsLanguageChange()
{
    RecipeVersionHistoryDialog dialog;
    dialog.setFamily(threeVersionFamily(), 2);
    const Parts parts = partsOf(dialog);

    MarkingTranslator translator("RecipeVersionHistoryDialog");
    translator.install();

    QCOMPARE(dialog.windowTitle(), MarkingTranslator::marked(QStringLiteral("Version History")));
    QCOMPARE(parts.restore->text(), MarkingTranslator::marked(QStringLiteral("Restore Version")));
    QCOMPARE(parts.showUnchanged->text(), MarkingTranslator::marked(QStringLiteral("Show unchanged ingredients")));
    // The row and detail formats and the words put into them are all translated again.
    QCOMPARE(parts.list->item(1)->text(), QStringLiteral("[x] v2 — [x] Historical — [x] Draft"));
    // Renewing the texts must not lose the selection. Position 2 is not the fallback choice, so a
    // reset to the newest version would show up as 1.
    QCOMPARE(dialog.selectedVersionIndex(), 2);
    QVERIFY2(parts.details->text().startsWith(QStringLiteral("[x] v2 • [x] Historical • [x] Unlocked")),
             qPrintable(parts.details->text()));
}

// Supplies main() with the application object widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestRecipeVersionHistoryDialog)
#include "TestRecipeVersionHistoryDialog.moc"
