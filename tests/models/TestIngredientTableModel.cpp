/*
 * Checks what IngredientTableModel reports for each cell and which dataChanged signals its refresh
 * methods send. Before each test init fills a three-row catalog whose rows differ in form and
 * flags; each test then makes its own model and, where it needs rows, hands it the list by
 * pointer. Columns 0 and 1 carry the stock and favourite marks, column 3 the ingredient. Stock
 * marks also need a predicate, and they take their colour from the application palette, which the
 * test that changes it puts back.
 */
#include "core/IngredientFieldRules.h"
#include "models/IngredientTableModel.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPalette>
#include <QSignalSpy>
#include <QtTest>

namespace {

Ingredient row(const QString &id, const QString &tab)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    readIngredientFormWord(i, tab);
    return i;
}

// Finds the colour an icon was drawn in by taking its first fully opaque pixel. Smoothed edge
// pixels have a lower alpha and are skipped. An icon with no opaque pixel gives an invalid colour,
// which fails the comparison with an expected one.
QColor opaqueColourOf(const QIcon &icon)
{
    const QImage image = icon.pixmap(QSize(32, 32)).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).alpha() == 255)
                return image.pixelColor(x, y);
    return {};
}

} // namespace

class TestIngredientTableModel : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void emptyModel();
    void passesModelTester();
    void roles_data();
    void roles();
    void favouriteStar();
    void stockMarkFollowsThePalette();
    void headers();
    void changeNotifications();

private:
    QList<Ingredient> m_catalog;
};

void TestIngredientTableModel::init()
{
    // The second form word has a trailing blank and the third is empty: they must read as liquid
    // and dry.
    m_catalog = {row(QStringLiteral("fish_meal"), QStringLiteral("dry")),
                 row(QStringLiteral("glycerine"), QStringLiteral("Liquid ")),
                 row(QStringLiteral("salmon_oil"), QString())};
    m_catalog[1].isHumectant = true;
    m_catalog[1].isOil = true;
    m_catalog[1].userAdded = true;
    // An oil flag with an empty form word: roles() expects this row to stay Dry, so the flag does
    // not decide the form.
    m_catalog[2].isOil = true;
    m_catalog[2].favourite = true;
}

void TestIngredientTableModel::emptyModel()
{
    IngredientTableModel model;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 4);
    // With no rows, index(0, 3) is an invalid index, and data() has to answer it with an invalid
    // value.
    QVERIFY(!model.data(model.index(0, 3)).isValid());
    QVERIFY(model.ingredientAt(0) == nullptr);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // There is no row range to report while the model is empty, so none of these calls may send a
    // signal, not even the -1 that otherwise stands for all rows.
    model.refreshStockMarks();
    model.refreshRow(-1);
    model.refreshFavouriteMark(-1);
    QCOMPARE(changed.count(), 0);
}

void TestIngredientTableModel::passesModelTester()
{
    IngredientTableModel model;
    // Attached while the model is still empty, so it follows the change to three rows, then to
    // two, then to none.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setIngredients(&m_catalog);
    model.setInStockPredicate([](int index) { return index == 0; });
    model.refresh();
    model.refreshStockMarks();
    model.refreshFavouriteMark(-1);
    m_catalog.removeLast();
    // The same address as before, but the list is one row shorter; the model must take it as new
    // content.
    model.setIngredients(&m_catalog);
    QCOMPARE(model.rowCount(), 2);
    // A null list is allowed and leaves the model empty.
    model.setIngredients(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

void TestIngredientTableModel::roles_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<RecipeLineType>("type");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<bool>("humectant");
    QTest::addColumn<bool>("oil");
    QTest::addColumn<bool>("favourite");
    // The expected flags mirror init: row 1 has every flag but favourite, row 2 only oil and
    // favourite.
    QTest::addRow("dry") << 0 << RecipeLineType::Dry << false << false << false << false;
    QTest::addRow("liquid with trailing blank") << 1 << RecipeLineType::Liquid << true << true << true << false;
    QTest::addRow("empty type is dry") << 2 << RecipeLineType::Dry << false << false << true << true;
}

void TestIngredientTableModel::roles()
{
    QFETCH(int, row);
    QFETCH(RecipeLineType, type);
    QFETCH(bool, userAdded);
    QFETCH(bool, humectant);
    QFETCH(bool, oil);
    QFETCH(bool, favourite);
    IngredientTableModel model;
    model.setIngredients(&m_catalog);
    // Custom roles answer on every column.
    for (int column = 0; column < 4; ++column) {
        const QModelIndex index = model.index(row, column);
        QCOMPARE(index.data(IngredientTableModel::TypeRole).value<RecipeLineType>(), type);
        QCOMPARE(index.data(IngredientTableModel::CatalogIndexRole).toInt(), row);
        QCOMPARE(index.data(IngredientTableModel::UserAddedRole).toBool(), userAdded);
        QCOMPARE(index.data(IngredientTableModel::HumectantRole).toBool(), humectant);
        QCOMPARE(index.data(IngredientTableModel::OilRole).toBool(), oil);
        QCOMPARE(index.data(IngredientTableModel::FavouriteRole).toBool(), favourite);
    }
    // The stock column shows no text; its mark is an icon.
    QCOMPARE(model.index(row, 0).data().toString(), QString());
    // Compares addresses: the model hands out the catalog's own element, not a copy, so the
    // pointer is good only while the list keeps its storage.
    QCOMPARE(model.ingredientAt(row), &m_catalog[row]);
}

void TestIngredientTableModel::favouriteStar()
{
    IngredientTableModel model;
    model.setIngredients(&m_catalog);
    // Column 1 is the favourite column; row 2 is the one init marked.
    const QModelIndex plain = model.index(0, 1);
    const QModelIndex favourite = model.index(2, 1);
    // An outlined star for a plain row, a filled one for a favourite.
    QCOMPARE(plain.data().toString(), QString(QChar(0x2606)));
    QCOMPARE(favourite.data().toString(), QString(QChar(0x2605)));
    QCOMPARE(favourite.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(QStringLiteral("#C9A227")));
    // No colour of its own, so the view's default text colour applies.
    QVERIFY(!plain.data(Qt::ForegroundRole).isValid());
    QCOMPARE(favourite.data(Qt::FontRole).value<QFont>().pointSize(), 11);
    // The tip names what can be done next, so a favourite offers removal and a plain row offers
    // adding.
    QCOMPARE(favourite.data(Qt::ToolTipRole).toString(), QStringLiteral("Remove this ingredient from Favourites"));
    QCOMPARE(plain.data(Qt::ToolTipRole).toString(), QStringLiteral("Add this ingredient to Favourites"));
    QCOMPARE(plain.data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    QVERIFY(!model.index(0, 3).data(Qt::TextAlignmentRole).isValid());
}

void TestIngredientTableModel::stockMarkFollowsThePalette()
{
    IngredientTableModel model;
    model.setIngredients(&m_catalog);
    QVERIFY(!model.index(0, 0).data(Qt::DecorationRole).isValid()); // no stock test yet
    model.setInStockPredicate([](int index) { return index == 0; });
    // The predicate receives the catalog index. Row 1 fails it and gets neither the icon in column
    // 0 nor the bold name in column 3.
    QVERIFY(!model.index(1, 0).data(Qt::DecorationRole).isValid());
    QVERIFY(!model.index(1, 3).data(Qt::FontRole).isValid());
    QCOMPARE(model.index(0, 3).data(Qt::FontRole).value<QFont>().weight(), QFont::Bold);

    // The palette belongs to the whole application, so it is kept here and restored at the end for
    // the tests that follow.
    const QPalette original = QGuiApplication::palette();
    QPalette palette = original;
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#102030")));
    QGuiApplication::setPalette(palette);
    const QIcon first = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!first.isNull());
    QCOMPARE(opaqueColourOf(first), QColor(QStringLiteral("#102030")));

    // A theme change gives the next repaint a star in the new text colour.
    palette.setColor(QPalette::WindowText, QColor(QStringLiteral("#e0d0c0")));
    // The model is not told about the new palette. The second read gets the new colour only if the
    // icon depends on the palette at the time of the call.
    QGuiApplication::setPalette(palette);
    const QIcon second = model.index(0, 0).data(Qt::DecorationRole).value<QIcon>();
    QCOMPARE(opaqueColourOf(second), QColor(QStringLiteral("#e0d0c0")));
    QGuiApplication::setPalette(original);
}

void TestIngredientTableModel::headers()
{
    // No catalog is set: headers do not depend on rows. The two mark columns have no title, only a
    // tool tip.
    IngredientTableModel model;
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Amino"));
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("Ingredient"));
    QVERIFY(!model.headerData(0, Qt::Horizontal).isValid());
    QCOMPARE(model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("In stock (My Inventory)"));
    QCOMPARE(model.headerData(1, Qt::Horizontal, Qt::ToolTipRole).toString(), QStringLiteral("Favourites"));
    QVERIFY(!model.headerData(3, Qt::Vertical).isValid());
}

void TestIngredientTableModel::changeNotifications()
{
    IngredientTableModel model;
    model.setIngredients(&m_catalog);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Expects exactly one signal since the last check and removes it, so the next check starts
    // from zero. The role lists are compared in order as well as content.
    const auto check = [&](int top, int left, int bottom, int right, const QList<int> &roles) {
        QCOMPARE(changed.count(), 1);
        const QList<QVariant> args = changed.takeFirst();
        const QModelIndex tl = args.at(0).toModelIndex();
        const QModelIndex br = args.at(1).toModelIndex();
        QCOMPARE(QList<int>({tl.row(), tl.column(), br.row(), br.column()}), QList<int>({top, left, bottom, right}));
        QCOMPARE(args.at(2).value<QList<int>>(), roles);
    };
    model.refreshStockMarks();
    // Stock affects the icon in column 0 and the font in column 3, so one signal spans all three
    // rows and four columns.
    check(0, 0, 2, 3, {Qt::DecorationRole, Qt::FontRole});
    model.refreshNameCell(1);
    check(1, 3, 1, 3, {Qt::DisplayRole, Qt::ToolTipRole});
    // A row outside the table is ignored here, whereas refreshRow(9) below falls back to
    // announcing the whole table.
    model.refreshNameCell(7);
    QCOMPARE(changed.count(), 0);
    model.refreshRow(2);
    check(2, 0, 2, 3, {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::ForegroundRole});
    model.refreshRow(9);
    check(0, 0, 2, 3, {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::ForegroundRole});
    const QList<int> favouriteRoles = {Qt::DisplayRole, Qt::DecorationRole, Qt::ToolTipRole, Qt::ForegroundRole,
                                       IngredientTableModel::FavouriteRole};
    // -1 covers the favourite column of every row; a valid row number covers just its own cell.
    model.refreshFavouriteMark(-1);
    check(0, 1, 2, 1, favouriteRoles);
    model.refreshFavouriteMark(1);
    check(1, 1, 1, 1, favouriteRoles);
}

// QTEST_MAIN supplies the GUI application that the palette and the icon pixmaps need.
QTEST_MAIN(TestIngredientTableModel)
#include "TestIngredientTableModel.moc"
