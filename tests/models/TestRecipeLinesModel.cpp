/*
 * Drives the recipe lines' item model over a real session and workbench kept in a temporary
 * folder. Every test but the set-up slots starts with showActive(), which installs one known
 * family and selects its second version, and then builds a model on the workbench. Edits go in
 * through setData() and are checked in three places: the stored version, the text of the cell and
 * the signals sent. Changes made on the workbench itself reach the model when followShownVersion()
 * is called. The rows expected throughout are semolina, fishmeal and liver, at 0, 1 and 2.
 */
#include "models/RecipeLinesModel.h"

#include "session/AppSession.h"
#include "support/RecipeWorkbenchOverSession.h"
#include "workbench/recipes/editor/RecipeEditor.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The id is the name in lower case, which is why the tests compare keys such as "semolina".
RecipeLine line(const QString &name, double perKg, RecipeLineType type = RecipeLineType::Dry)
{
    RecipeLine l;
    l.name = name;
    l.ingredientId = name.toLower();
    l.type = type;
    l.gramsPerKg = perKg;
    return l;
}

/**
 * "Carp mix": version 1 (inactive) of semolina and fishmeal, version 2 (active,
 * locked when asked) of 600 g semolina, 300 g fishmeal and 50 ml liver liquid.
 */
RecipeFamily carpMix(bool activeLocked)
{
    RecipeFamily family;
    family.familyName = QStringLiteral("Carp mix");
    // Version numbers start at 1 but positions in the list at 0, so version 2, the active one, is
    // at index 1. Both versions have the same first two lines; the liver tells them apart.
    for (int number = 1; number <= 2; ++number) {
        RecipeVersion version;
        version.versionNumber = number;
        version.name = family.familyName;
        version.isActive = number == 2;
        version.isLocked = number == 2 && activeLocked;
        version.items = {line(QStringLiteral("Semolina"), 600.0), line(QStringLiteral("Fishmeal"), 300.0)};
        if (number == 2)
            version.items.append(line(QStringLiteral("Liver"), 50.0, RecipeLineType::Liquid));
        version.eggsPerKg = 4.0;
        family.versions.append(version);
    }
    return family;
}

// Asks through index() and data(), as a view would, so it reports what the model shows and not
// what the session stores.
QStringList keysShown(const QAbstractItemModel &model)
{
    QStringList keys;
    for (int row = 0; row < model.rowCount(); ++row)
        keys.append(model.index(row, RecipeLinesModel::NameColumn).data(RecipeLinesModel::IngredientKeyRole).toString());
    return keys;
}

} // namespace

// Needed for the kind column of refusalsStoreNothing_data(), and written at global scope because
// the macro specialises a Qt template.
Q_DECLARE_METATYPE(RecipeAmountRefusal::Kind)

/**
 * The recipe editor's lines as an item model over the workbench's shown
 * version, without a widget: what a typed amount becomes, what is refused and
 * why, and that its views are told of every change in the shape Qt's model
 * tester checks (a row for an edit, an inserted or removed row for a line
 * added or removed, a reset only for another version).
 */
class TestRecipeLinesModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void followsEditsAddsRemovesAndSwitches();
    void typedAmountsAreStored_data();
    void typedAmountsAreStored();
    void refusalsStoreNothing_data();
    void refusalsStoreNothing();
    void lockedVersionRefusesWithTheEditorsReason();
    void refusalTipLastsUntilTheNextChange();
    void onlyTheAmountIsEditable();
    void percentModeShowsPercentsOfTheKilogram();

private:
    /** Installs "Carp mix" in "My Recipes" with its active version shown. */
    void showActive(bool locked = false);
    // Takes a position and not a version number: stored(1) is version 2. The reference points into
    // the session's own data, so the tests call this again after an edit instead of keeping the
    // result.
    const RecipeVersion &stored(int version) const { return m_session->myRecipeFamilies().at(0).versions.at(version); }

    QLocale m_formerLocale;
    // These three are declared in the order they depend on each other, the reverse of the order in
    // which cleanup() lets them go.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<AppSession> m_session;
    std::unique_ptr<RecipeWorkbench> m_workbench;
};

void TestRecipeLinesModel::initTestCase()
{
    // An interface in English: "1,250" reads two ways there, and amounts are written "600.0 g".
    m_formerLocale = QLocale();
    // Set before init() and the tests run, since the default locale decides both how typed text is
    // read and how amounts are shown.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
}

void TestRecipeLinesModel::cleanupTestCase()
{
    QLocale::setDefault(m_formerLocale);
}

void TestRecipeLinesModel::init()
{
    // Runs before every data row too, so each row gets a session of its own and an amount stored
    // by one cannot reach the next. If this fails, Qt Test does not run the test function.
    QVERIFY(TestSupport::startRecipeWorkbenchOverSession(m_dir, m_session, m_workbench));
}

void TestRecipeLinesModel::cleanup()
{
    // Taken down from the top: the workbench works over the session, and the session over the
    // folder, which QTemporaryDir deletes when it is destroyed.
    m_workbench.reset();
    m_session.reset();
    m_dir.reset();
}

void TestRecipeLinesModel::showActive(bool locked)
{
    // The family has to be installed before it can be selected, and the choices go from workspace
    // to family to version. Both numbers are positions, so 1 is the active version.
    m_session->installMyRecipeFamilies({carpMix(locked)});
    RecipeWorkspaceSelection &selection = m_workbench->selection();
    selection.setWorkspace(RecipeWorkspace::MyRecipes);
    selection.selectFamily(0);
    selection.selectVersion(1);
}

void TestRecipeLinesModel::followsEditsAddsRemovesAndSwitches()
{
    showActive();
    RecipeLinesModel model(m_workbench.get());
    // Listens to the model's signals from here on and turns a broken promise, such as a row count
    // that does not fit the rows announced, into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(keysShown(model), QStringList({"semolina", "fishmeal", "liver"}));

    // The spies are created after the first look at the model, so their counts cover just the
    // steps below, and they add up over the whole test.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);

    // An edit: the row of the line, nothing else.
    QVERIFY(model.setData(model.index(1, RecipeLinesModel::AmountColumn), QStringLiteral("250")));
    QCOMPARE(stored(1).items.at(1).gramsPerKg, 250.0);
    QCOMPARE(changed.size(), 1);
    // The two arguments are the top left and bottom right cells; both being in row 1 means that
    // the other lines are not announced as changed.
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 1);
    QCOMPARE(changed.at(0).at(1).toModelIndex().row(), 1);
    QCOMPARE(model.index(1, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("250.0 g"));

    // A line added: one row inserted at the end.
    QVERIFY(m_workbench->addLine(line(QStringLiteral("Hemp"), 40.0), IngredientUsageSource::MyRecipesPickerAdd).ok);
    // The line was added on the workbench, behind the model's back, so the model has to be told to
    // compare itself with the shown version. The edit through setData() needed no such call.
    model.followShownVersion();
    QCOMPARE(inserted.size(), 1);
    // Arguments 1 and 2 are the first and last new row, after the parent index. With three lines
    // there already, the new one is row 3.
    QCOMPARE(inserted.at(0).at(1).toInt(), 3);
    QCOMPARE(inserted.at(0).at(2).toInt(), 3);
    QCOMPARE(keysShown(model), QStringList({"semolina", "fishmeal", "liver", "hemp"}));
    QCOMPARE(model.index(3, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("40.0 g"));

    // A line removed: that row, and the rows after it move up.
    QVERIFY(m_workbench->removeLine(0).ok);
    model.followShownVersion();
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0).at(1).toInt(), 0);
    QCOMPARE(removed.at(0).at(2).toInt(), 0);
    QCOMPARE(keysShown(model), QStringList({"fishmeal", "liver", "hemp"}));
    QCOMPARE(model.index(0, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("250.0 g"));
    // Adding and removing must not end in a reset, which would cost an attached view its
    // selection.
    QCOMPARE(reset.size(), 0);

    // Another version: the table starts over.
    m_workbench->selection().selectVersion(0);
    model.followShownVersion();
    QCOMPARE(reset.size(), 1);
    // Version 1 has no liver, and its semolina still has 600 g: the edits above went to version 2
    // alone.
    QCOMPARE(keysShown(model), QStringList({"semolina", "fishmeal"}));
    QCOMPARE(model.index(0, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("600.0 g"));

    // No version: no rows; the same pick again after it tells nothing new.
    m_workbench->selection().selectFamily(-1);
    model.followShownVersion();
    QCOMPARE(reset.size(), 2);
    QCOMPARE(model.rowCount(), 0);
    model.followShownVersion();
    // Following again with nothing changed sends nothing, so callers may call it more often than
    // needed. The last two counts show that the switches were resets and not rows taken out one by
    // one.
    QCOMPARE(reset.size(), 2);
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(removed.size(), 1);
}

void TestRecipeLinesModel::typedAmountsAreStored_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("perKg");
    QTest::addColumn<QString>("shown");

    QTest::addRow("grams") << 0 << "550" << 550.0 << "550.0 g";
    QTest::addRow("grams with their unit") << 0 << "550 g" << 550.0 << "550.0 g";
    // The unit typed decides the scale: 0.5 kg is stored as 500 and shown in grams.
    QTest::addRow("half a kilogram") << 0 << "0.5 kg" << 500.0 << "500.0 g";
    // Amounts are shown with one decimal, or with more when rounding would hide part of the value.
    QTest::addRow("a thousandth") << 1 << "0.125" << 0.125 << "0.125 g";
    // One reading even in English, where the comma groups thousands: a group cannot begin with a
    // lone 0. "1,250" is refused as ambiguous in the table of refusals.
    QTest::addRow("a comma decimal") << 1 << "0,125" << 0.125 << "0.125 g";
    QTest::addRow("millilitres of a liquid") << 2 << "75 ml" << 75.0 << "75.0 ml";
    // Zero is a valid amount; refusal starts below it.
    QTest::addRow("nothing of it") << 1 << "0" << 0.0 << "0.0 g";
}

void TestRecipeLinesModel::typedAmountsAreStored()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(double, perKg);
    QFETCH(QString, shown);

    showActive();
    RecipeLinesModel model(m_workbench.get());
    QSignalSpy refused(&model, &RecipeLinesModel::amountRefused);
    QVERIFY(model.setData(model.index(row, RecipeLinesModel::AmountColumn), typed));
    // Looks at the session's copy, not the model's, so an edit that changed just the display would
    // fail.
    QVERIFY2(qAbs(stored(1).items.at(row).gramsPerKg - perKg) < 1e-9,
             qPrintable(QStringLiteral("stored %1, expected %2").arg(stored(1).items.at(row).gramsPerKg).arg(perKg)));
    QCOMPARE(model.index(row, RecipeLinesModel::AmountColumn).data().toString(), shown);
    QCOMPARE(refused.size(), 0);
}

void TestRecipeLinesModel::refusalsStoreNothing_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<RecipeAmountRefusal::Kind>("kind");
    QTest::addColumn<double>("maximumPerKg");

    using Kind = RecipeAmountRefusal::Kind;
    QTest::addRow("a word") << 0 << "abc" << Kind::NotANumber << 0.0;
    // The number reader has a status of its own for empty text, but the model reports it as no
    // number.
    QTest::addRow("nothing typed") << 0 << "" << Kind::NotANumber << 0.0;
    QTest::addRow("not a number") << 0 << "nan" << Kind::NotANumber << 0.0;
    QTest::addRow("infinity") << 0 << "inf" << Kind::NotANumber << 0.0;
    QTest::addRow("two readings") << 0 << "1,250" << Kind::Ambiguous << 0.0;
    QTest::addRow("below zero") << 1 << "-5" << Kind::Negative << 0.0;
    // The limit is on the converted amount: 1.5 kg is 1500 g, over the 1000 g of a line. The
    // refusals that are not about the limit carry 0 as their maximum.
    QTest::addRow("over a kilogram of a dry line") << 1 << "1.5 kg" << Kind::AboveLineMaximum << 1000.0;
    QTest::addRow("over a litre of a liquid") << 2 << "1001 ml" << Kind::AboveLineMaximum << 1000.0;
}

void TestRecipeLinesModel::refusalsStoreNothing()
{
    QFETCH(int, row);
    QFETCH(QString, typed);
    QFETCH(RecipeAmountRefusal::Kind, kind);
    QFETCH(double, maximumPerKg);

    showActive();
    RecipeLinesModel model(m_workbench.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex cell = model.index(row, RecipeLinesModel::AmountColumn);
    const QString shownBefore = cell.data().toString();
    // Taken before the attempt, along with the shown text, so that both can be compared with what
    // is there afterwards.
    const double before = stored(1).items.at(row).gramsPerKg;
    QSignalSpy refused(&model, &RecipeLinesModel::amountRefused);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    QVERIFY(!model.setData(cell, typed));
    QCOMPARE(stored(1).items.at(row).gramsPerKg, before);
    QCOMPARE(cell.data().toString(), shownBefore);
    // A refused edit is told through amountRefused alone; a dataChanged as well would tell views
    // of a change that did not happen.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(refused.size(), 1);
    const auto refusal = refused.at(0).at(0).value<RecipeAmountRefusal>();
    QCOMPARE(refusal.kind, kind);
    QCOMPARE(refusal.row, row);
    // The refusal quotes the text without the blanks around it, ready to be repeated in a message.
    QCOMPARE(refusal.typed, typed.trimmed());
    // Row 2 is the liver, the one liquid in the family.
    QCOMPARE(refusal.dryLine, row != 2);
    QCOMPARE(refusal.maximumPerKg, maximumPerKg);
    if (kind == RecipeAmountRefusal::Kind::Ambiguous) {
        QCOMPARE(refusal.decimalReading, 1.25);
        QCOMPARE(refusal.groupedReading, 1250.0);
    }
}

void TestRecipeLinesModel::lockedVersionRefusesWithTheEditorsReason()
{
    showActive(true);
    RecipeLinesModel model(m_workbench.get());
    QSignalSpy refused(&model, &RecipeLinesModel::amountRefused);
    // 500 g would be accepted in an unlocked version, so the refusal can come only from the lock.
    QVERIFY(!model.setData(model.index(0, RecipeLinesModel::AmountColumn), QStringLiteral("500")));
    QCOMPARE(stored(1).items.at(0).gramsPerKg, 600.0);
    QCOMPARE(refused.size(), 1);
    const auto refusal = refused.at(0).at(0).value<RecipeAmountRefusal>();
    QCOMPARE(refusal.kind, RecipeAmountRefusal::Kind::EditRefused);
    QVERIFY(!refusal.status.ok);
    // The message has to be there but its wording is not fixed by this test; the status code is
    // printed if it is missing.
    QVERIFY2(!refusal.status.message.isEmpty(), qPrintable(refusal.status.code));
}

void TestRecipeLinesModel::refusalTipLastsUntilTheNextChange()
{
    showActive();
    RecipeLinesModel model(m_workbench.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QModelIndex refusedCell = model.index(1, RecipeLinesModel::AmountColumn);
    // An invalid QVariant, not an empty string, stands for a cell without a tip.
    QVERIFY(!refusedCell.data(Qt::ToolTipRole).isValid());

    // A name typed back into the tip is shown as written, never as markup.
    model.showRefusalTip(1, QStringLiteral("\"<b>x</b>\" was not accepted"));
    const QString tip = refusedCell.data(Qt::ToolTipRole).toString();
    QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;")), qPrintable(tip));
    QVERIFY(!model.index(0, RecipeLinesModel::AmountColumn).data(Qt::ToolTipRole).isValid());

    // The edit is in row 0 and the tip was on row 1: a stored change in another line clears it
    // too. The index kept from above still fits, as an edit moves no rows.
    QVERIFY(model.setData(model.index(0, RecipeLinesModel::AmountColumn), QStringLiteral("590")));
    QVERIFY(!refusedCell.data(Qt::ToolTipRole).isValid());
}

void TestRecipeLinesModel::onlyTheAmountIsEditable()
{
    showActive();
    RecipeLinesModel model(m_workbench.get());
    for (int column = 0; column < model.columnCount(); ++column) {
        const QModelIndex cell = model.index(0, column);
        // The editable flag and setData() have to agree: a column not offered for editing also
        // refuses a value set from code.
        QCOMPARE(cell.flags().testFlag(Qt::ItemIsEditable), column == RecipeLinesModel::AmountColumn);
        if (column != RecipeLinesModel::AmountColumn)
            QVERIFY(!model.setData(cell, QStringLiteral("10")));
    }
    QCOMPARE(stored(1).items.at(0).gramsPerKg, 600.0);
    // A row past the lines is no cell.
    QVERIFY(!model.setData(model.index(3, RecipeLinesModel::AmountColumn), QStringLiteral("10")));
}

void TestRecipeLinesModel::percentModeShowsPercentsOfTheKilogram()
{
    showActive();
    RecipeLinesModel model(m_workbench.get());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy header(&model, &QAbstractItemModel::headerDataChanged);
    model.setPercentMode(true);
    // The heading names the unit, so switching the mode must announce it, and once is enough.
    QCOMPARE(header.size(), 1);
    QCOMPARE(model.headerData(RecipeLinesModel::AmountColumn, Qt::Horizontal).toString(),
             QStringLiteral("Amount (% of 1 kg dry mix)"));
    // 600 g of a kilogram is 60 %, 50 ml is 5 % on the same base.
    QCOMPARE(model.index(0, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("60.0 %"));
    QCOMPARE(model.index(2, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("5.0 %"));
    // A typed percent is of the kilogram too: 55 % is 550 g.
    QVERIFY(model.setData(model.index(0, RecipeLinesModel::AmountColumn), QStringLiteral("55")));
    QCOMPARE(stored(1).items.at(0).gramsPerKg, 550.0);
    // The fishmeal's 30 % leave the semolina 70 % of the Base Mix: 80 % is held there, and said.
    QSignalSpy capped(&model, &RecipeLinesModel::amountCapped);
    // Returns true because a capped amount is stored, not refused. The line's own 55 % does not
    // count against its room, which would otherwise be 15 %, and neither does the liver's 5 %,
    // since the room is shared by dry lines.
    QVERIFY(model.setData(model.index(0, RecipeLinesModel::AmountColumn), QStringLiteral("80 %")));
    QCOMPARE(capped.size(), 1);
    QCOMPARE(capped.at(0).at(0).toInt(), 0);
    // The signal carries the row and the limit as a percent, 70, while the version stores the same
    // limit as 700 g.
    QCOMPARE(capped.at(0).at(1).toDouble(), 70.0);
    QCOMPARE(stored(1).items.at(0).gramsPerKg, 700.0);
    QCOMPARE(model.index(0, RecipeLinesModel::AmountColumn).data().toString(), QStringLiteral("70.0 %"));
}

QTEST_GUILESS_MAIN(TestRecipeLinesModel)
#include "TestRecipeLinesModel.moc"
