/*
 * Drives one recipe through the application window: created empty, filled, locked as v1, edited as
 * v2, compared in History, read back after a restart and continued as v3. The free functions turn
 * what the table, the quality indicator and the autosave file hold into plain values, so that the
 * screen and the file can be checked against the same typed amounts. The steps form one chain and
 * cannot be reordered: scores and names read early on are looked for again on the compare tab.
 * Answers to dialogs are registered before the click that brings the dialog up.
 */
#include "ui/recipes/navigation/RecipeFamilyLifecycle.h"
#include "support/ui/JourneyWindow.h"

#include "app/ui/MainWindow.h"
#include "ui/recipes/RecipesTab.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTextDocumentFragment>
#include <QTableView>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace {

/** The amounts typed into the new recipe's eight lines, g per kg of dry mix. */
const QList<int> kTypedAmounts{300, 200, 150, 100, 100, 80, 50, 20};

/** The number at the start of an amount cell ("300.0 g"), in the C locale the journey runs in. */
double shownAmount(const QTableView *table, int row)
{
    const QModelIndex item = table->model()->index(row, 1);
    return item.isValid() ? item.data().toString().section(QLatin1Char(' '), 0, 0).toDouble() : -1.0;
}

/** The number the quality indicator reads out ("Recipe Quality Score, 41.3 out of 100, …"); empty without one. */
QString shownScore(const QWidget *indicator)
{
    // The pattern insists on a comma before the number and exactly one decimal, so a name without
    // a score, or with a score in another format, reads as no score.
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral(", ([0-9]+\\.[0-9]) out of 100")).match(indicator->accessibleName());
    return match.hasMatch() ? match.captured(1) : QString();
}

// Names are trimmed and kept in row order, so index n here belongs to index n of kTypedAmounts as
// long as the table keeps the order of entry.
QStringList lineNames(const QTableView *table)
{
    QStringList names;
    for (int row = 0; row < table->model()->rowCount(); ++row)
        names << table->model()->index(row, 0).data().toString().trimmed();
    return names;
}

// Looks for the text anywhere in any of the toasts, so other toasts shown at the same time do not
// matter.
bool toastShows(const QString &text)
{
    const QStringList texts = JourneyWindow::toastTexts();
    return std::any_of(texts.cbegin(), texts.cend(), [&](const QString &shown) { return shown.contains(text); });
}

/** The family whose name starts with `name` (the type may follow) in a recipes file; empty when missing. */
QJsonObject familyInFile(const QString &path, const QString &name)
{
    // A file that is missing, or whose JSON does not parse, ends up as an empty object just like a
    // missing family. That lets a caller poll the file while it is still being written. The first
    // family with a matching prefix wins.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray families = QJsonDocument::fromJson(file.readAll()).array();
    for (const QJsonValue &value : families) {
        const QJsonObject family = value.toObject();
        if (family.value(QStringLiteral("familyName")).toString().startsWith(name))
            return family;
    }
    return {};
}

// An empty family gives an empty version, so the lookups can be chained without checks in between.
// A version without a number reads as 0 and matches neither 1 nor 2.
QJsonObject versionNumbered(const QJsonObject &family, int number)
{
    for (const QJsonValue &value : family.value(QStringLiteral("versions")).toArray()) {
        if (value.toObject().value(QStringLiteral("versionNumber")).toInt() == number)
            return value.toObject();
    }
    return {};
}

// Amounts come in the order of the saved items, and an empty version gives an empty list. An item
// without the field counts as 0.0 rather than being skipped, so the list length still equals the
// number of items.
QList<double> amountsOf(const QJsonObject &version)
{
    QList<double> amounts;
    for (const QJsonValue &line : version.value(QStringLiteral("items")).toArray())
        amounts << line.toObject().value(QStringLiteral("gramsPerKg")).toDouble();
    return amounts;
}

} // namespace

// The whole journey is one slot because each stage needs the state the previous one left; a failed
// check returns from the slot and ends the journey there.
class TestJourneyRecipeVersions : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this slot once, before the test slot, so the locale is set before any window
    // exists.
    void initTestCase();
    void newRecipeToSecondVersion();
};

void TestJourneyRecipeVersions::initTestCase()
{
    QLocale::setDefault(QLocale::c());
}

void TestJourneyRecipeVersions::newRecipeToSecondVersion()
{
    JourneyWindow journey;
    QVERIFY(journey.isValid());
    MainWindow *window = journey.start();
    QVERIFY(window);
    const JourneyWindow::RecipesParts parts = journey.openRecipesTab();
    QVERIFY(parts.complete());
    RecipesTab *tab = parts.tab;
    QTableView *recipeTable = parts.recipeTable;
    QTableWidget *picker = parts.picker;
    QComboBox *versions = parts.versions;

    // A new recipe, named in the dialog; the dialog says that it starts without eggs or liquid.
    const QString name = QStringLiteral("Journey Fishmeal");
    QString startNote;
    // The dialog's text is copied out and checked after the click, because a failing QVERIFY
    // inside the lambda would return from the lambda only and let the test run on.
    journey.handleNextDialog([&](QWidget *dialog) {
        if (auto *note = dialog->findChild<QLabel *>(QStringLiteral("newRecipeStartNote")))
            startNote = note->text();
        auto *nameEdit = dialog->findChild<QLineEdit *>(QStringLiteral("newRecipeNameEdit"));
        QTest::keyClicks(nameEdit, name);
        JourneyWindow::button(dialog, QStringLiteral("OK"))->click();
    });
    QTest::mouseClick(tab->findChild<QAbstractButton *>(QStringLiteral("newRecipeButton")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return versions->currentText().startsWith(QStringLiteral("v1")); }));
    QVERIFY2(startNote.contains(QStringLiteral("without eggs")), qPrintable(startNote));
    QCOMPARE(recipeTable->model()->rowCount(), 0);

    // Eight lines from the picker, each with its amount typed into the table.
    QCOMPARE(JourneyWindow::addPickerLines(picker, recipeTable, int(kTypedAmounts.size())), int(kTypedAmounts.size()));
    // The row number is also the index of the amount. The eight amounts add up to 1000, a full
    // kilogram of typed lines.
    for (int row = 0; row < kTypedAmounts.size(); ++row)
        QVERIFY2(JourneyWindow::typeIntoCell(recipeTable, row, 1, QString::number(kTypedAmounts.at(row))),
                 qPrintable(QStringLiteral("no editor opened on line %1").arg(row)));
    // Read back in a second pass, after all the typing, so that an edit that disturbs an earlier
    // line is noticed as well.
    for (int row = 0; row < kTypedAmounts.size(); ++row)
        QCOMPARE(shownAmount(recipeTable, row), double(kTypedAmounts.at(row)));
    const QStringList names = lineNames(recipeTable);

    // The analysis shows a quality score for the typed recipe.
    auto *quality = tab->findChild<QWidget *>(QStringLiteral("recipeQualityIndicator"));
    QVERIFY(quality);
    QVERIFY2(JourneyWindow::waitFor([&] { return quality->accessibleName().contains(QStringLiteral("out of 100")); }),
             qPrintable(quality->accessibleName()));
    // Kept as text, not as a number, because the compare tab is later searched for this very
    // string.
    const QString lockedScore = JourneyWindow::steadyText([quality] { return shownScore(quality); });
    QVERIFY2(!lockedScore.isEmpty(), qPrintable(quality->accessibleName()));
    // A recipe never locked has nothing it could be "Modified" from.
    QVERIFY2(!versions->currentText().contains(QStringLiteral("Modified")), qPrintable(versions->currentText()));

    // Lock: the table no longer takes an edit and says what to do instead.
    QAbstractButton *lock = JourneyWindow::button(tab, QStringLiteral("Lock"));
    QVERIFY(lock);
    // The picker's first lines are partly liquids: the dry mix is off a kilogram, so the lock asks first.
    journey.answer(QStringLiteral("Lock Anyway"));
    QTest::mouseClick(lock, Qt::LeftButton);
    // The button changing to "Unlock" is the sign that the lock went through; checking the table
    // earlier could still find v1 editable.
    QVERIFY(JourneyWindow::waitFor([&] { return JourneyWindow::button(tab, QStringLiteral("Unlock")); }));
    QVERIFY2(journey.boxTexts().join(QLatin1Char(' ')).contains(QStringLiteral("under a kilogram")),
             qPrintable(journey.boxTexts().join(QStringLiteral(" | "))));
    // Here a false result is the wanted one: no editor may open. The amount is then read again to
    // show that 300 was not replaced by 999.
    QVERIFY2(!JourneyWindow::typeIntoCell(recipeTable, 0, 1, QStringLiteral("999")), "a locked version opened an editor");
    QCOMPARE(shownAmount(recipeTable, 0), double(kTypedAmounts.at(0)));
    auto *lockNote = tab->findChild<QLabel *>(QStringLiteral("editorLockNoteLabel"));
    QVERIFY(lockNote && lockNote->isVisible());
    // Compared with the message function itself, so rewording the message needs no change here.
    QCOMPARE(lockNote->text(), RecipeFamilyLifecycle::lockedVersionMessage());

    // Create New Version, offered where the message is.
    QAbstractButton *create = JourneyWindow::button(tab, QStringLiteral("Create New Version"));
    QVERIFY(create);
    QTest::mouseClick(create, Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return versions->currentText().startsWith(QStringLiteral("v2")); }));
    QVERIFY(toastShows(QStringLiteral("v2")));
    QCOMPARE(versions->count(), 2);
    QVERIFY2(versions->itemText(0).contains(QStringLiteral("Production")), qPrintable(versions->itemText(0)));
    QVERIFY(!lockNote->isVisible());
    QVERIFY(JourneyWindow::button(tab, QStringLiteral("Lock")));

    // Two amounts change in v2.
    QVERIFY(JourneyWindow::typeIntoCell(recipeTable, 0, 1, QStringLiteral("280")));
    // The two edits cancel out: 300 to 280 takes 20 g away and 20 to 40 puts 20 g back, so the
    // typed total stays at 1000.
    QVERIFY(JourneyWindow::typeIntoCell(recipeTable, 7, 1, QStringLiteral("40")));
    QCOMPARE(shownAmount(recipeTable, 0), 280.0);
    QCOMPARE(shownAmount(recipeTable, 7), 40.0);
    QVERIFY2(versions->currentText().contains(QStringLiteral("Modified")), qPrintable(versions->currentText()));
    // The analysis of the edits runs after a short pause; the score may or may not move with them.
    JourneyWindow::waitFor([&] { return shownScore(quality) != lockedScore; }, 2000);
    // The result of the wait above is deliberately not checked: if the score does not move, the
    // wait runs out and the draft score may equal the locked one.
    const QString draftScore = JourneyWindow::steadyText([quality] { return shownScore(quality); });
    QVERIFY2(!draftScore.isEmpty(), qPrintable(quality->accessibleName()));

    // The autosave keeps v1 locked with the amounts it was locked with, and v2 with the edits.
    QList<double> lockedAmounts;
    // Converted to double to match what amountsOf returns. Whole numbers of this size are exact in
    // a double, so the lists can be compared with ==.
    for (int amount : kTypedAmounts)
        lockedAmounts << amount;
    QList<double> draftAmounts = lockedAmounts;
    draftAmounts[0] = 280.0;
    draftAmounts[7] = 40.0;
    const QString autosave = journey.dataFile(QStringLiteral("recipes_autosave.json"));
    QVERIFY2(JourneyWindow::waitFor([&] {
                 // Until the file holds v2 with both edits, this chain gives an empty or an older
                 // list, which differs from the expected eight amounts, and the wait goes on.
                 return amountsOf(versionNumbered(familyInFile(autosave, name), 2)) == draftAmounts;
             }),
             qPrintable(QStringLiteral("the autosave never held v2's edits: %1")
                            .arg(QString::fromUtf8(QJsonDocument(familyInFile(autosave, name)).toJson(QJsonDocument::Compact)).left(3000))));
    // Read once into a local, so that the checks on v1 and v2 below all look at the same saved
    // state.
    const QJsonObject saved = familyInFile(autosave, name);
    QVERIFY(versionNumbered(saved, 1).value(QStringLiteral("isLocked")).toBool());
    QCOMPARE(amountsOf(versionNumbered(saved, 1)), lockedAmounts);
    QVERIFY(!versionNumbered(saved, 2).value(QStringLiteral("isLocked")).toBool());
    QCOMPARE(versionNumbered(saved, 2).value(QStringLiteral("versionNote")).toString(),
             QStringLiteral("Created from version 1"));

    // History: v1 against the current version, then the compare tab shows the two changed amounts.
    QString historyDetails;
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *list = dialog->findChild<QListWidget *>(QStringLiteral("versionHistoryList"));
        // The row is selected before the details label is read, since the label is expected to
        // describe the selected version. The prefix "v1" is enough while the family has only two
        // versions.
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->text().startsWith(QStringLiteral("v1")))
                list->setCurrentRow(row);
        }
        historyDetails = dialog->findChild<QLabel *>(QStringLiteral("versionHistoryDetails"))->text();
        JourneyWindow::button(dialog, QStringLiteral("Compare to Current"))->click();
    });
    QTest::mouseClick(JourneyWindow::button(tab, QStringLiteral("History")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return window->tabs()->currentIndex() == MainWindow::CompareTab; }));
    QVERIFY2(historyDetails.startsWith(QStringLiteral("v1")), qPrintable(historyDetails));
    // Searched for in the current tab's widget, which is the compare page only once the wait above
    // has seen the tab change.
    auto *compared = window->tabs()->currentWidget()->findChild<QTableWidget *>(QStringLiteral("compareIngredientTable"));
    QVERIFY(compared);
    QVERIFY(JourneyWindow::waitFor([&] { return compared->rowCount() > 0; }));
    QStringList changed;
    for (int row = 0; row < compared->rowCount(); ++row) {
        // A table cell without an item is a null pointer and counts as empty text, so an
        // ingredient present on one side only would also be listed as changed.
        const QString left = compared->item(row, 1) ? compared->item(row, 1)->text() : QString();
        const QString right = compared->item(row, 2) ? compared->item(row, 2)->text() : QString();
        if (left != right)
            changed << compared->item(row, 0)->text().trimmed() + QLatin1Char(':') + left + QLatin1Char('>') + right;
    }
    // Exactly two differences are required, which also guarantees that at(0) and at(1) below are
    // within the list.
    QVERIFY2(changed.size() == 2, qPrintable(changed.join(QStringLiteral(" | "))));
    // One recipe, one quality score: the compare shows the two the recipes tab showed.
    auto *delta = window->tabs()->currentWidget()->findChild<QLabel *>(QStringLiteral("compareInsightDelta"));
    QVERIFY(delta);
    // The label holds rich text, so the markup is removed before searching. Only 80 characters
    // from the heading on are kept, so that a number further away in the text cannot pass for the
    // score. Without the heading the result is empty and the wait continues.
    const auto scoreRow = [&] {
        const QString text = QTextDocumentFragment::fromHtml(delta->text()).toPlainText();
        const int at = text.indexOf(QStringLiteral("Recipe Quality Score"));
        return at < 0 ? QString() : text.mid(at, 80).simplified();
    };
    QVERIFY2(JourneyWindow::waitFor([&] {
                 const QString row = scoreRow();
                 return row.contains(lockedScore) && row.contains(draftScore);
             }),
             qPrintable(QStringLiteral("recipes tab %1 and %2, compare \"%3\"").arg(lockedScore, draftScore, scoreRow())));
    // The name may be in either entry: the order of the rows on the compare tab is not part of
    // what is checked.
    QVERIFY2(changed.at(0).contains(names.at(0)) || changed.at(1).contains(names.at(0)),
             qPrintable(changed.join(QStringLiteral(" | "))));
    QVERIFY2(changed.at(0).contains(names.at(7)) || changed.at(1).contains(names.at(7)),
             qPrintable(changed.join(QStringLiteral(" | "))));

    // A second start reads both versions back: v1 locked, v2 current and editable.
    window = journey.restart();
    QVERIFY(window);
    journey.openTab(MainWindow::RecipesTab);
    // The restart gives a new window, so the tab, the version box and the recipe table are all
    // fetched again before use; the pointers taken before it must not be used any more.
    tab = window->recipesTab();
    auto *list = tab->findChild<QTableWidget *>(QStringLiteral("recipeList"));
    QVERIFY(list);
    int row = -1;
    for (int r = 0; r < list->rowCount(); ++r) {
        if (list->item(r, 0) && list->item(r, 0)->text().contains(name))
            row = r;
    }
    QVERIFY2(row >= 0, "the recipe is not listed after a restart");
    // The click goes to the viewport because that is the widget that receives an item view's mouse
    // events, and visualItemRect gives its rectangle in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row, 0)).center());
    versions = tab->findChild<QComboBox *>(QStringLiteral("versionCombo"));
    QVERIFY(JourneyWindow::waitFor([&] { return versions->count() == 2; }));
    QVERIFY2(versions->currentText().startsWith(QStringLiteral("v2")), qPrintable(versions->currentText()));
    QVERIFY2(versions->itemText(0).contains(QStringLiteral("Production")), qPrintable(versions->itemText(0)));
    recipeTable = tab->findChild<QTableView *>(QStringLiteral("recipeTable"));
    // These are v2's edited amounts, where v1 has 300 and 20, so they show that the edits survived
    // the restart and that v2 is the version on screen.
    QCOMPARE(shownAmount(recipeTable, 0), 280.0);
    QCOMPARE(shownAmount(recipeTable, 7), 40.0);

    // v3 made from the edited v2 in History holds what v2 holds: a draft, not yet "Modified".
    journey.handleNextDialog([&](QWidget *dialog) {
        auto *history = dialog->findChild<QListWidget *>(QStringLiteral("versionHistoryList"));
        for (int r = 0; r < history->count(); ++r) {
            if (history->item(r)->text().startsWith(QStringLiteral("v2")))
                history->setCurrentRow(r);
        }
        JourneyWindow::button(dialog, QStringLiteral("Create New Version"))->click();
    });
    QTest::mouseClick(JourneyWindow::button(tab, QStringLiteral("History")), Qt::LeftButton);
    QVERIFY(JourneyWindow::waitFor([&] { return versions->currentText().startsWith(QStringLiteral("v3")); }));
    QVERIFY2(!versions->currentText().contains(QStringLiteral("Modified")), qPrintable(versions->currentText()));
    // 280 is v2's amount; a v3 made from the locked v1 would show 300.
    QCOMPARE(shownAmount(recipeTable, 0), 280.0);
    // Edited, it is.
    QVERIFY(JourneyWindow::typeIntoCell(recipeTable, 0, 1, QStringLiteral("270")));
    QCOMPARE(shownAmount(recipeTable, 0), 270.0);
    QVERIFY2(versions->currentText().contains(QStringLiteral("Modified")), qPrintable(versions->currentText()));
    // Left to the end so that it covers the whole journey: a dialog that came up without a
    // registered answer at any stage fails the test here.
    QVERIFY2(journey.unanswered().isEmpty(), qPrintable(journey.unanswered().join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestJourneyRecipeVersions)
#include "TestJourneyRecipeVersions.moc"
