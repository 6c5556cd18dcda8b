/*
 * Checks how a column fitter shares a recipe table's width among four columns and how it shortens
 * effect texts that do not fit. Helpers fill a fixed table, attach a fitter and build the paint
 * option of a cell; data-driven slots then resize or edit the table and compare section widths or
 * shown texts. Expected widths come from the current font, the style and the fitter's own figures,
 * so the tests do not depend on one font. Caching is tested by comparing an answer kept across a
 * change with one measured from scratch.
 */
#include "ui/recipes/editor/RecipeTableColumnFitter.h"

#include "models/RecipeLinesModel.h"

#include <QHeaderView>
#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QtTest>

#include <functional>

namespace {

// These indexes must match the order of the texts in fill(). Names and effects are the two columns
// handed to the fitter; amount and usage are the short ones between them.
constexpr int kName = 0;
constexpr int kAmount = 1;
constexpr int kUsage = 2;
constexpr int kEffect = 3;

/** A recipe-like table: long names, short amounts and ranges, effect texts of every length. */
void fill(QTableWidget &table)
{
    table.setColumnCount(4);
    table.setHorizontalHeaderLabels({"Ingredient", "Amount", "Usage %", "Contribution"});
    // Row 0 has the longest name, row 1 the longest effect text, and row 2 the only effect without
    // "+" marks. Tests pick rows by index for these traits, so reordering or lengthening a row
    // changes what they prove.
    const QList<QStringList> rows = {
        {"CPSP 90 Pre-digested Fishmeal", "110.0 g", "2 – 10", "Digestibility +++"},
        {"Semolina", "117.0 g", "10 – 50", "Thermal Set ++ · Dough Cohesion ++"},
        {"Sea Salt", "10.0 g", "0.5 – 2", "No relevant effect"},
    };
    // setItem() needs a cell that exists, so the row count is set before the loop. The table then
    // owns the items.
    table.setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        for (int column = 0; column < 4; ++column)
            table.setItem(row, column, new QTableWidgetItem(rows.at(row).at(column)));
    }
}

// The sizes come in column order, and a hidden section counts as 0, so hiding a column is enough
// to make two lists differ.
QList<int> sectionSizes(const QTableWidget &table)
{
    QList<int> sizes;
    for (int column = 0; column < table.columnCount(); ++column)
        sizes << table.horizontalHeader()->sectionSize(column);
    return sizes;
}

// Joins widths for failure messages: {200, 80, 70} reads "200/80/70".
QString describe(const QList<int> &sizes)
{
    QStringList parts;
    for (int size : sizes)
        parts << QString::number(size);
    return parts.join(QLatin1Char('/'));
}

using Change = std::function<void(QTableWidget &)>;

/** Fills `table`, gives it a fitter (the table's child) and shows it `width` pixels wide. */
RecipeTableColumnFitter *showFitted(QTableWidget &table, int width)
{
    fill(table);
    table.verticalHeader()->hide();
    // No caller deletes the fitter. It goes with the table, so the returned pointer must not be
    // used after the table is gone.
    auto *fitter = new RecipeTableColumnFitter(&table, kName, kEffect);
    // Sized before show(), so the first layout already works with the requested width.
    table.resize(width, 300);
    table.show();
    return fitter;
}

/** The option the table paints `index`'s cell with, in a rect `width` pixels wide. */
QStyleOptionViewItem cellOption(const QTableWidget &table, const QModelIndex &index, int width)
{
    // Text, font and rect are set by hand because no delegate fills them here. The option is a
    // snapshot: once the table's text or font changes, a new one has to be built.
    QStyleOptionViewItem option;
    option.initFrom(table.viewport());
    // Lets code that is given only the option find the table and its style, including a style
    // sheet set on it.
    option.widget = &table;
    option.font = table.font();
    option.fontMetrics = QFontMetrics(option.font);
    option.text = index.data().toString();
    // Tells the style that the cell has text to lay out; setting `text` alone does not.
    option.features |= QStyleOptionViewItem::HasDisplay;
    option.rect = QRect(0, 0, width, 30);
    return option;
}

/** What the style and the focus frame take of a cell's width besides its text; `option`'s rect too narrow for its text. */
int cellPadding(const QTableWidget &table, const QStyleOptionViewItem &option)
{
    // The first part is what the style keeps outside the text element, the second the margin
    // inside it, on both sides. With a 40 px rect, a 34 px text element and a focus margin of 2,
    // the padding is 6 + 2 * (2 + 1) = 12. Callers add it to a text's advance to get the rect in
    // which that text just fits.
    const QStyle *style = table.style();
    return option.rect.width() - style->subElementRect(QStyle::SE_ItemViewItemText, &option, &table).width()
           + 2 * (style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1);
}

} // namespace

// QtTest keeps the values of a data row as metatypes, so the function type is declared as one
// before the first addColumn<Change>(). The macro has to stand at global scope, outside the
// unnamed namespace.
Q_DECLARE_METATYPE(Change)

class TestRecipeTableColumnFitter : public QObject
{
    Q_OBJECT
private slots:
    // QtTest pairs a slot with the one of the same name plus "_data" and runs it once for each
    // row, so the two must be renamed together.
    void effectsGiveWayBeforeNames_data();
    void effectsGiveWayBeforeNames();
    void editsKeepTheFit_data();
    void editsKeepTheFit();
    void effectsElideAtAWord_data();
    void effectsElideAtAWord();
    void shortFormInsteadOfACut_data();
    void shortFormInsteadOfACut();
    void shortColumnsTakeHeaderOrCells_data();
    void shortColumnsTakeHeaderOrCells();
    void readableWidthKeepsTitleAndNames_data();
    void readableWidthKeepsTitleAndNames();
    void measuresAgainAfterAChange_data();
    void measuresAgainAfterAChange();
    void keptCutsFollowTheCell_data();
    void keptCutsFollowTheCell();
};

void TestRecipeTableColumnFitter::effectsGiveWayBeforeNames_data()
{
    // The viewport width beside the short columns: `names` parts of the width the whole names
    // want, plus `roomForEffects` parts of the width the effect texts want.
    QTest::addColumn<double>("names");
    QTest::addColumn<double>("roomForEffects");
    QTest::addColumn<bool>("effectsWhole");
    QTest::addColumn<bool>("namesWhole");
    QTest::addColumn<bool>("titleWhole");
    // If the names want 200 px and the effects 250, the four rows leave 950, 350, 200 and 80 px
    // for both columns. In the first, the effects may not swallow the surplus. In the second, the
    // names keep 200 and the effects get 150. In the third, the effects still claim their floor,
    // so neither column is whole.
    QTest::addRow("wide table: everything reads") << 1.0 << 3.0 << true << true << true;
    QTest::addRow("effects elide, names whole") << 1.0 << 0.6 << false << true << true;
    QTest::addRow("narrow: names keep 24 characters, the title elides") << 1.0 << 0.0 << false << false << false;
    QTest::addRow("too narrow even for readable names") << 0.4 << 0.0 << false << false << false;
}

void TestRecipeTableColumnFitter::effectsGiveWayBeforeNames()
{
    QFETCH(double, names);
    QFETCH(double, roomForEffects);
    QFETCH(bool, effectsWhole);
    QFETCH(bool, namesWhole);
    QFETCH(bool, titleWhole);

    QTableWidget table;
    fill(table);
    table.verticalHeader()->hide();
    // Declared after the table, so it is destroyed first; the table must not be left to delete a
    // child that lives on the stack.
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    // Only a starting width at which the wishes can be read; the width under test is set further
    // down.
    table.resize(800, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    QHeaderView *header = table.horizontalHeader();
    // The wishes depend on font and style, so they are read from the shown table and serve as
    // units for the width under test.
    const int effectWanted = fitter.wantedWidth(kEffect);
    const int namesWanted = fitter.wantedWidth(kName);
    // This sum is used again after the resize, so the test relies on the short columns keeping
    // their widths while the table changes.
    const int shortColumns = header->sectionSize(kAmount) + header->sectionSize(kUsage);
    QVERIFY2(header->sectionSize(kAmount) >= fitter.wantedWidth(kAmount), qPrintable(describe(sectionSizes(table))));
    // The fixture's longest name is longer than the readable width, or the narrow rows show nothing.
    QVERIFY(fitter.readableNameWidth() < namesWanted);
    // resize() sets the outer width, but the columns share the viewport, so the difference is
    // added back. A table of 800 px with a viewport of 798 gives a frame of 2.
    const int frame = table.width() - table.viewport()->width();
    table.resize(shortColumns + int(names * namesWanted) + int(roomForEffects * effectWanted) + frame, 300);
    // Lets pending layout and fitting work run before the widths are read.
    QApplication::processEvents();

    const int effect = header->sectionSize(kEffect);
    const int nameWidth = header->sectionSize(kName);
    const int title = header->sectionSizeHint(kEffect);
    const QString sizes = QStringLiteral("names %1 of %2 (readable %3), effects %4 of %5 (title %6), viewport %7")
                              .arg(nameWidth)
                              .arg(namesWanted)
                              .arg(fitter.readableNameWidth())
                              .arg(effect)
                              .arg(effectWanted)
                              .arg(title)
                              .arg(table.viewport()->width());
    // Comparing two booleans tests the false rows as well: a row that expects a cut fails if the
    // column turns out whole.
    QVERIFY2((effect >= effectWanted) == effectsWhole, qPrintable(sizes));
    QVERIFY2((nameWidth >= namesWanted) == namesWhole, qPrintable(sizes));
    QVERIFY2((effect >= title) == titleWhole, qPrintable(sizes));
    // A row still shows that it has an effect, and the names keep what the floor leaves, up to readable.
    QVERIFY2(effect >= fitter.squeezedFloor(), qPrintable(sizes));
    // The effects' floor is set aside first, and the names are owed the rest up to the readable
    // width. With a viewport of 300, short columns of 150 and a floor of 40, they must get 110 px
    // or the readable width, whichever is smaller.
    const int namesRoom = table.viewport()->width() - shortColumns - fitter.squeezedFloor();
    QVERIFY2(nameWidth >= std::min(fitter.readableNameWidth(), namesRoom), qPrintable(sizes));
    // Where the room allows, a cut name still shows its first 24 characters ("CPSP 90 Pre-digested Fis…").
    if (!namesWhole && namesRoom >= fitter.readableNameWidth()) {
        const QModelIndex longest = table.model()->index(0, kName);
        const QString name = longest.data().toString();
        const QFontMetrics metrics = table.fontMetrics();
        const QAbstractItemView &view = table;
        // The size hint is the text's advance plus the cell's padding, so the difference is what
        // must come off the column before eliding.
        const int padding = view.sizeHintForIndex(longest).width() - metrics.horizontalAdvance(name);
        const QString shown = metrics.elidedText(name, Qt::ElideRight, nameWidth - padding);
        // The ellipsis is one character of the shown text and is not counted as part of the name.
        QVERIFY2(shown.size() - 1 >= 24, qPrintable(shown + QStringLiteral(" / ") + sizes));
    }
    // The names are never squeezed to give the effects more than they want.
    QVERIFY2(effect <= std::max(effectWanted, title), qPrintable(sizes));
}

void TestRecipeTableColumnFitter::editsKeepTheFit_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("refits");
    // The spare digit kept beside the widest amount takes in "1100.0 g", so the column can stay. A
    // fresh fit would add a new spare digit to the longer text, which is why its widths differ.
    QTest::addRow("an amount gains a digit") << Change([](QTableWidget &table) {
        table.item(0, kAmount)->setText("1100.0 g");
    }) << false;
    // Three digits more than before, while the column keeps room for one, so the amount no longer
    // fits.
    QTest::addRow("an amount outgrows its column") << Change([](QTableWidget &table) {
        table.item(0, kAmount)->setText("110000.0 g");
    }) << true;
    // An effect text can be elided inside its column, so its growth alone leaves the widths as
    // they are.
    QTest::addRow("an effect grows") << Change([](QTableWidget &table) {
        table.item(2, kEffect)->setText("Thermal Set ++ · Dough Cohesion ++ · Elasticity + · Binding +");
    }) << false;
    // The new name is longer than the one in row 0 and so raises what the name column wants.
    QTest::addRow("a line is renamed") << Change([](QTableWidget &table) {
        table.item(2, kName)->setText("Whole Egg Powder, Spray-Dried, From Free-Range Hens");
    }) << true;
    // No cell changes here; the longer title alone raises the size hint of the effect column's
    // header.
    QTest::addRow("another metric") << Change([](QTableWidget &table) {
        table.setHorizontalHeaderItem(kEffect, new QTableWidgetItem("Solubility & Release Potential Effect Score"));
    }) << true;
    // A resize that leaves the width keeps the widths as an edit does; a page shown again a few
    // pixels shorter measured every cell again.
    QTest::addRow("an effect grows, the table taller") << Change([](QTableWidget &table) {
        table.item(2, kEffect)->setText("Thermal Set ++ · Dough Cohesion ++ · Elasticity + · Binding +");
        table.resize(table.width(), table.height() + 60);
    }) << false;
    // The same effect edit as above, but now the width changes too, and that is what brings the
    // refit.
    QTest::addRow("an effect grows, the table wider") << Change([](QTableWidget &table) {
        table.item(2, kEffect)->setText("Thermal Set ++ · Dough Cohesion ++ · Elasticity + · Binding +");
        table.resize(table.width() + 80, table.height());
    }) << true;
    // The table's width stays, as in the taller-table row, yet fewer columns share it, so the old
    // widths cannot be kept.
    QTest::addRow("a column hidden, the table taller") << Change([](QTableWidget &table) {
        table.horizontalHeader()->hideSection(kUsage);
        table.resize(table.width(), table.height() + 60);
    }) << true;
    // The row is inserted empty and then filled cell by cell, so the fitter sees several changes
    // before the widths are compared once.
    QTest::addRow("a line is added") << Change([](QTableWidget &table) {
        const int row = table.rowCount();
        table.insertRow(row);
        const QStringList texts = {"Krill Meal", "20.0 g", "1 – 5",
                                   "Attraction +++ · Digestibility ++ · Leakage ++ · Binding -"};
        for (int column = 0; column < texts.size(); ++column)
            table.setItem(row, column, new QTableWidgetItem(texts.at(column)));
    }) << true;
}

void TestRecipeTableColumnFitter::editsKeepTheFit()
{
    QFETCH(Change, change);
    QFETCH(bool, refits);

    QTableWidget table;
    fill(table);
    table.verticalHeader()->hide();
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(600, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QApplication::processEvents();
    const QList<int> before = sectionSizes(table);

    change(table);
    // Gives a deferred refit time to run. In the rows that expect none, it also gives an unwanted
    // one time to show.
    QTest::qWait(20);
    const QList<int> after = sectionSizes(table);
    // Forces a full fit as the reference. It has to follow the reading of `after`, because it
    // overwrites the widths under test.
    fitter.fit();
    const QList<int> current = sectionSizes(table);
    const QString message = QStringLiteral("before %1, after the change %2, a fresh fit %3")
                                .arg(describe(before), describe(after), describe(current));
    // Each change asks for other widths, so keeping them is a choice the fitter made.
    QVERIFY2(current != before, qPrintable(message));
    // As `current` differs from `before`, `after` can equal only one of them. A refit must reach
    // the fresh widths exactly, and an edit without one must leave all columns alone; widths that
    // match neither list fail in both kinds of row.
    QVERIFY2((after == current) == refits, qPrintable(message));
    QVERIFY2((after == before) == !refits, qPrintable(message));
}

void TestRecipeTableColumnFitter::effectsElideAtAWord_data()
{
    // `room` is the width of `fits`; the cut must keep whole words and drop a trailing separator.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("fits");
    QTest::addColumn<QString>("expected");
    const QString ellipsis = QStringLiteral("\u2026");
    QTest::addRow("whole text fits") << "Digestibility +++" << "Digestibility +++" << "Digestibility +++";
    // In the room of "Thermal Set ++ · Do…", "Do" is only part of a word, so it is dropped
    // together with the separator before it. One space stays in front of the ellipsis.
    QTest::addRow("a second effect is dropped with its separator")
        << "Thermal Set ++ · Dough Cohesion ++" << "Thermal Set ++ · Do" + ellipsis << "Thermal Set ++ " + ellipsis;
    // Here `fits` is the expected text itself, so the room is exact to the pixel and a cut that
    // asks for any more would fail.
    QTest::addRow("the marks are dropped, the word stays") << "Dough Cohesion ++" << "Dough Cohesion " + ellipsis
                                                            << "Dough Cohesion " + ellipsis;
    // Not even the first word fits, so its marks stand alone, without an ellipsis.
    QTest::addRow("no word fits: the first effect's marks") << "Digestibility +++ · Dough Cohesion ++"
                                                              << "Dige" + ellipsis << "+++";
    // The empty expectation is a marker: the test then compares with QFontMetrics::elidedText(),
    // whose letter cut depends on the font.
    QTest::addRow("no word fits and no marks: cut by letters") << "Unclassified" << "Uncl" + ellipsis << QString();
}

void TestRecipeTableColumnFitter::effectsElideAtAWord()
{
    QFETCH(QString, text);
    QFETCH(QString, fits);
    QFETCH(QString, expected);
    // One set of metrics measures both the room and the cut, so the rows hold for whatever font
    // the platform supplies.
    const QFontMetrics metrics(QApplication::font());
    const int room = metrics.horizontalAdvance(fits);
    const QString shown = RecipeTableColumnFitter::elideAtWord(text, metrics, room);
    // Checked for each row, also for the marks and the letter cut: whatever form is chosen must
    // stay within the room.
    QVERIFY2(metrics.horizontalAdvance(shown) <= room, qPrintable(shown));
    if (expected.isEmpty())
        QCOMPARE(shown, metrics.elidedText(text, Qt::ElideRight, room));
    else
        QCOMPARE(shown, expected);
}

void TestRecipeTableColumnFitter::shortFormInsteadOfACut_data()
{
    QTest::addColumn<QString>("compact");
    QTest::addColumn<int>("extraRoom");
    QTest::addColumn<QString>("expected");
    const QString ellipsis = QStringLiteral("\u2026");
    // `extraRoom` counts pixels beyond the exact fit, so 0 and -1 lie on either side of the point
    // where the text stops being whole.
    QTest::addRow("whole text fits: no short form") << "0" << 0 << "No relevant effect";
    QTest::addRow("too narrow: the short form") << "0" << -1 << "0";
    QTest::addRow("too narrow without one: cut at a word") << QString() << -1 << "No relevant " + ellipsis;
}

/**
 * A cell too narrow for its text shows its short form rather than a cut ("No …"); one without
 * a short form is cut after a word, as before.
 */
void TestRecipeTableColumnFitter::shortFormInsteadOfACut()
{
    QFETCH(QString, compact);
    QFETCH(int, extraRoom);
    QFETCH(QString, expected);

    QTableWidget table;
    fill(table);
    table.verticalHeader()->hide();
    // Without a short form the role is left unset rather than set to an empty string.
    if (!compact.isEmpty())
        table.item(2, kEffect)->setData(RecipeLinesModel::CompactTextRole, compact);
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(600, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));

    const QModelIndex index = table.model()->index(2, kEffect);
    // A first rect that is too narrow for the text, as cellPadding() requires; the real width
    // replaces it below.
    QStyleOptionViewItem option = cellOption(table, index, 40);
    // The rect whose text room is the whole text's width, and a pixel less: the style leaves a text
    // narrower than its rect only what it needs, so the padding is read on a rect too narrow for it.
    option.rect.setWidth(option.fontMetrics.horizontalAdvance(option.text) + cellPadding(table, option) + extraRoom);
    QCOMPARE(RecipeTableColumnFitter::shownText(option, index), expected);
}

void TestRecipeTableColumnFitter::shortColumnsTakeHeaderOrCells_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("amount");
    QTest::addColumn<bool>("headerWins");
    // Each row lets one side win by much more than a digit, so another font does not turn the
    // result round.
    QTest::addRow("header wider than the amounts") << "Amount of the dry mix" << "5.0 g" << true;
    QTest::addRow("amounts wider than the header") << "g" << "110000.0 g" << false;
}

void TestRecipeTableColumnFitter::shortColumnsTakeHeaderOrCells()
{
    QFETCH(QString, title);
    QFETCH(QString, amount);
    QFETCH(bool, headerWins);

    QTableWidget table;
    fill(table);
    table.setHorizontalHeaderItem(kAmount, new QTableWidgetItem(title));
    // All rows are replaced, since one longer amount left over from fill() would decide the width
    // instead.
    for (int row = 0; row < table.rowCount(); ++row)
        table.item(row, kAmount)->setText(amount);
    table.verticalHeader()->hide();
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(900, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    fitter.fit();

    const int header = table.horizontalHeader()->sectionSizeHint(kAmount);
    const QAbstractItemView &view = table;
    int cells = 0;
    // The header and cell hints are read from Qt, so the expected width does not rest on the
    // fitter's own figures.
    for (int row = 0; row < table.rowCount(); ++row)
        cells = std::max(cells, view.sizeHintForIndex(table.model()->index(row, kAmount)).width());
    // Both rows agree with max(header, cells + digit). With cells of 60 and a digit of 7, a header
    // of 90 gives 90, while a header of 20 gives 67.
    const int digit = table.fontMetrics().horizontalAdvance(QLatin1Char('0'));
    const int width = table.horizontalHeader()->sectionSize(kAmount);
    const QString sizes = QStringLiteral("column %1, header %2, cells %3, digit %4").arg(width).arg(header).arg(cells).arg(digit);
    // A header that already leaves room for a digit adds none; amounts wider than it keep one spare.
    QVERIFY2(width == (headerWins ? header : cells + digit), qPrintable(sizes));
    QVERIFY2(width >= header && width >= cells, qPrintable(sizes));
}

void TestRecipeTableColumnFitter::readableWidthKeepsTitleAndNames_data()
{
    // The viewport width relative to `readableWidth`.
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("titleWhole");
    // The one missing pixel of the second row must come off the title, because the names have to
    // stay readable in both rows.
    QTest::addRow("exactly readable") << 0 << true;
    QTest::addRow("one pixel short") << -1 << false;
}

void TestRecipeTableColumnFitter::readableWidthKeepsTitleAndNames()
{
    QFETCH(int, offset);
    QFETCH(bool, titleWhole);

    QTableWidget table;
    fill(table);
    table.verticalHeader()->hide();
    // A scroll bar that appeared after the resize would narrow the viewport and spoil a test that
    // turns on a single pixel.
    table.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RecipeTableColumnFitter fitter(&table, kName, kEffect);
    table.resize(800, 300);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Created after the table is shown, so the spy records only what the resize below causes, not
    // the fits made while opening.
    QSignalSpy fitted(&fitter, &RecipeTableColumnFitter::columnsFitted);
    const int frame = table.width() - table.viewport()->width();
    // The readable width is a width of the viewport, so the frame is added to get the table's
    // outer width.
    table.resize(fitter.readableWidth() + offset + frame, 300);
    QApplication::processEvents();

    QHeaderView *header = table.horizontalHeader();
    const QString sizes = QStringLiteral("%1, readable %2").arg(describe(sectionSizes(table))).arg(fitter.readableWidth());
    // A pane beside the table learns that the columns moved.
    QVERIFY(!fitted.isEmpty());
    QVERIFY2((header->sectionSize(kEffect) >= header->sectionSizeHint(kEffect)) == titleWhole, qPrintable(sizes));
    QVERIFY2(header->sectionSize(kName) >= fitter.readableNameWidth(), qPrintable(sizes));
}

namespace {

/** Every width the fitter answers with: each column's wish, the readable names, the kept effects, the pane's. */
QList<int> figures(const RecipeTableColumnFitter &fitter, int columns)
{
    // The order is fixed, so the lists of two fitters can be compared element by element.
    QList<int> all;
    for (int column = 0; column < columns; ++column)
        all << fitter.wantedWidth(column);
    all << fitter.readableNameWidth() << fitter.squeezedKeep() << fitter.readableWidth();
    return all;
}

} // namespace

void TestRecipeTableColumnFitter::measuresAgainAfterAChange_data()
{
    QTest::addColumn<Change>("change");
    const QString longName = QStringLiteral("Whole Egg Powder, Spray-Dried, From Free-Range Hens");
    QTest::addRow("a name") << Change([longName](QTableWidget &table) { table.item(1, kName)->setText(longName); });
    QTest::addRow("an amount") << Change([](QTableWidget &table) { table.item(2, kAmount)->setText("110000.0 g"); });
    QTest::addRow("a range") << Change([](QTableWidget &table) { table.item(1, kUsage)->setText("10.00 – 50.00"); });
    QTest::addRow("an effect") << Change([](QTableWidget &table) {
        table.item(2, kEffect)->setText("Water-Retention-And-Binding ++ · Thermal Set ++ · Dough Cohesion ++");
    });
    // Short forms lie under a role of their own, so the display text stays the same. A measure
    // that is renewed only for new text would miss this change.
    QTest::addRow("a short form") << Change([](QTableWidget &table) {
        table.item(0, kEffect)->setData(RecipeLinesModel::CompactTextRole, QStringLiteral("Dig. +++"));
        table.item(1, kEffect)->setData(RecipeLinesModel::CompactTextRole, QStringLiteral("TS ++"));
    });
    QTest::addRow("a line added") << Change([longName](QTableWidget &table) {
        const int row = table.rowCount();
        table.insertRow(row);
        // The doubled name is longer than the others, so the added row is sure to raise what the
        // name column wants.
        const QStringList texts = {longName + longName, "1100.0 g", "10.00 – 50.00",
                                   "Attraction-And-Palatability +++ · Digestibility ++"};
        for (int column = 0; column < texts.size(); ++column)
            table.setItem(row, column, new QTableWidgetItem(texts.at(column)));
    });
    QTest::addRow("a line removed") << Change([](QTableWidget &table) { table.removeRow(0); });
    // Hiding changes neither a text nor the row count, so watching the model is not enough. Row 0
    // has the longest name, which must drop out of the figures.
    QTest::addRow("a line hidden") << Change([](QTableWidget &table) { table.setRowHidden(0, true); });
    QTest::addRow("the font") << Change([](QTableWidget &table) {
        QFont font = table.font();
        // Needs a font sized in points, as pointSizeF() is -1 for one sized in pixels.
        font.setPointSizeF(font.pointSizeF() * 1.5);
        table.setFont(font);
    });
    QTest::addRow("a style's padding") << Change([](QTableWidget &table) {
        // Adds 30 px on the left and on the right, 60 px a cell, without touching text or font.
        table.setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 30px; }"));
    });
}

/**
 * The fitter keeps what the cells ask for between its measures: after a change of what they
 * ask, it answers as a fitter that never measured them does.
 */
void TestRecipeTableColumnFitter::measuresAgainAfterAChange()
{
    QFETCH(Change, change);

    QTableWidget table;
    const RecipeTableColumnFitter *fitter = showFitted(table, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    // Besides giving the reference, this read makes the fitter measure once, so the later read
    // meets figures that could be stale.
    const QList<int> before = figures(*fitter, table.columnCount());

    change(table);
    QApplication::processEvents();
    // Read before the second fitter is attached, so nothing that one does to the table can refresh
    // the first one's answers.
    const QList<int> kept = figures(*fitter, table.columnCount());
    const RecipeTableColumnFitter fresh(&table, kName, kEffect);
    const QList<int> measured = figures(fresh, table.columnCount());
    const QString message = QStringLiteral("before %1, after the change %2, a new fitter %3")
                                .arg(describe(before), describe(kept), describe(measured));
    // Each change moves a figure, so a measure kept over it would show.
    QVERIFY2(measured != before, qPrintable(message));
    QVERIFY2(kept == measured, qPrintable(message));
}

void TestRecipeTableColumnFitter::keptCutsFollowTheCell_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<int>("widthChange");
    QTest::addRow("another text") << Change([](QTableWidget &table) {
        // The two effects only trade places. The text keeps its characters and its length, so a
        // check of the length alone would not notice the change.
        table.item(1, kEffect)->setText("Dough Cohesion ++ · Thermal Set ++");
    }) << 0;
    QTest::addRow("another font") << Change([](QTableWidget &table) {
        QFont font = table.font();
        font.setPointSizeF(font.pointSizeF() * 1.5);
        table.setFont(font);
    }) << 0;
    // The table stays as it is; the 200 px of extra room exist only in the option.
    QTest::addRow("a wider cell") << Change([](QTableWidget &) {}) << 200;
    QTest::addRow("another style's padding") << Change([](QTableWidget &table) {
        table.setStyleSheet(QStringLiteral("QTableView::item { padding: 0px 30px; }"));
    }) << 0;
    // Text, font, width and style all stay the same, so only the short form's role tells the new
    // state from the kept one.
    QTest::addRow("a short form") << Change([](QTableWidget &table) {
        table.item(1, kEffect)->setData(RecipeLinesModel::CompactTextRole, QStringLiteral("TS ++"));
    }) << 0;
}

/** The cuts kept between paints answer as the cell measured anew does once its text, font, width or style changed. */
void TestRecipeTableColumnFitter::keptCutsFollowTheCell()
{
    QFETCH(Change, change);
    QFETCH(int, widthChange);

    QTableWidget table;
    showFitted(table, 600);
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    const QModelIndex index = table.model()->index(1, kEffect);
    // Room for "Thermal Set ++ · Dough" only: the second effect is cut.
    QStyleOptionViewItem option = cellOption(table, index, 40);
    // "Dough" would fit, but not with an ellipsis after it, so the cut falls back to the end of
    // the first effect.
    const int width = option.fontMetrics.horizontalAdvance(QStringLiteral("Thermal Set ++ · Dough"))
                      + cellPadding(table, option);
    option.rect.setWidth(width);
    RecipeTableColumnFitter::ShownCuts cuts;
    const QString before = RecipeTableColumnFitter::shownText(option, index, &cuts);
    // The same call with the cache now filled: a kept cut must equal the one measured a moment
    // ago.
    QCOMPARE(RecipeTableColumnFitter::shownText(option, index, &cuts), before);

    change(table);
    // Built anew, because the first option still holds the earlier text and font.
    QStyleOptionViewItem changed = cellOption(table, index, width + widthChange);
    // No cache is passed, which makes this the reference. `cuts` still holds the entry from before
    // the change when it is used in the last line.
    const QString measured = RecipeTableColumnFitter::shownText(changed, index);
    const QString message = QStringLiteral("before \"%1\", measured anew \"%2\"").arg(before, measured);
    QVERIFY2(measured != before, qPrintable(message));
    QCOMPARE(RecipeTableColumnFitter::shownText(changed, index, &cuts), measured);
}

// The macro creates the QApplication that widgets and fonts need. The .moc file is included
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestRecipeTableColumnFitter)
#include "TestRecipeTableColumnFitter.moc"
