/*
 * Drives the ingredient filter bar, its tag button and the category combo fillers as a user or a
 * calling page would, then compares signals, filter state and layout with expected values. The
 * tests share one piece of state, the registry singleton, which is loaded again before each test
 * so that one test may swap in another registry. Widgets are built afresh in each test, and signal
 * spies are attached before the step whose emissions are counted. The later tests show the bar in
 * a real window and measure its geometry, so they depend on the platform's style and fonts.
 */
#include "catalog/QvnCategoryRegistry.h"
#include "ui/catalog/CategoryFilterCombos.h"
#include "ui/catalog/IngredientPickerFilterBar.h"
#include "ui/catalog/IngredientTagFilterButton.h"
#include "support/FixturePaths.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QMenu>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// The counts expected below, such as 7 secondaries under MARINE, 58 in all and 20 tags, come from
// this file's content, so a change to it means changing them too.
QString registryPath()
{
    return TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json"));
}

// Gives -1 when no entry carries the id. Passing that on to setCurrentIndex() would leave the
// combo with nothing selected, not with its first entry.
int indexOfData(const QComboBox *combo, const QString &id)
{
    return combo->findData(id);
}

// The entries that stand for tags, in menu order. Being checkable is not enough to tell them
// apart, as the match mode entry "Any selected tag" can be checked too, so an entry must also
// carry a non-empty string as data.
QList<QAction *> tagActions(const IngredientTagFilterButton &button)
{
    QList<QAction *> actions;
    for (QAction *action : button.tagMenu()->actions())
        if (action->isCheckable() && !action->data().toString().isEmpty())
            actions << action;
    return actions;
}

// The first entry with exactly this text, or null. Most callers use the result at once, so a
// changed menu text ends the run with a null pointer instead of a failed comparison.
QAction *actionWithText(const IngredientTagFilterButton &button, const QString &text)
{
    for (QAction *action : button.tagMenu()->actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

/** The width the combo's style leaves for the shown text. */
int textRoom(const QComboBox *combo)
{
    // initFrom() copies the widget's rectangle, font metrics and state. The combo's own options
    // keep their defaults, a framed and non-editable combo.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    return combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo).width();
}

/** A bar filling the width of `pane`, which owns it. */
IngredientPickerFilterBar *addBarTo(QWidget &pane)
{
    // The pane must not have a layout yet. With the margins at zero the bar is exactly as wide as
    // the pane, which lets the tests set the bar's width by resizing the pane.
    auto *layout = new QVBoxLayout(&pane);
    layout->setContentsMargins(0, 0, 0, 0);
    // Created without a parent; addWidget() hands it to the pane because the layout is already
    // installed there.
    auto *bar = new IngredientPickerFilterBar;
    layout->addWidget(bar);
    return bar;
}

// The picker pane never gets narrower than this.
constexpr int kNarrowestPicker = 280;

} // namespace

// Qt Test runs the private slots in the order declared. A slot whose name ends in _data fills the
// table for the slot of the same name, which then runs once per row.
class TestIngredientFilterWidgets : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void primaryChangeResetsSecondaryOnce();
    void blankPrimaryListsEverySecondary();
    void settingStateEmitsNothing_data();
    void settingStateEmitsNothing();
    void typingEmitsEveryKeystroke();
    void tagMenuGroupsAndHeaders();
    void tagSelectionAndText();
    void clearTagsAlwaysAnnounces();
    void matchModeWithoutTags();
    void replacedSecondaryIsFoundAgain();
    void groupLabels_data();
    void groupLabels();
    void combosShowTheirUnfilteredText_data();
    void combosShowTheirUnfilteredText();
    void rowsStackWhenNarrow_data();
    void rowsStackWhenNarrow();
};

void TestIngredientFilterWidgets::initTestCase()
{
    // A failure here skips all the tests, so a missing registry is reported once, with its path.
    QVERIFY2(QFile::exists(registryPath()), qPrintable(registryPath()));
}

// Runs before each test and each data row. It brings back the standard registry after
// replacedSecondaryIsFoundAgain(), which leaves the singleton loaded from a temporary file that is
// gone by then.
void TestIngredientFilterWidgets::init()
{
    const OperationStatus loaded = QvnCategoryRegistry::instance().ensureLoaded(registryPath());
    QVERIFY2(loaded.ok, qPrintable(loaded.message));
}

void TestIngredientFilterWidgets::primaryChangeResetsSecondaryOnce()
{
    IngredientPickerFilterBar bar;
    QComboBox *primary = bar.primaryCombo();
    QComboBox *secondary = bar.secondaryCombo();
    QCOMPARE(primary->itemText(0), QStringLiteral("All Categories"));
    QCOMPARE(secondary->itemText(0), QStringLiteral("All Secondary"));
    primary->setCurrentIndex(indexOfData(primary, QStringLiteral("MARINE")));
    // The extra one is the "All" entry that comes before the registry's secondaries.
    QCOMPARE(secondary->count(), 1 + 7);
    secondary->setCurrentIndex(indexOfData(secondary, QStringLiteral("FISHMEAL")));
    QCOMPARE(bar.filterState().secondaryCategory, QStringLiteral("FISHMEAL"));

    // Attached only now, so the changes made while preparing the MARINE and FISHMEAL selection are
    // not counted.
    QSignalSpy changed(&bar, &IngredientPickerFilterBar::filtersChanged);
    primary->setCurrentIndex(indexOfData(primary, QStringLiteral("MILK")));
    // Changing the primary also refills the secondary combo and moves it back to index 0. That
    // inner change must not be announced separately, or listeners would filter twice for one
    // click.
    QCOMPARE(changed.count(), 1);
    QCOMPARE(secondary->currentIndex(), 0);
    QCOMPARE(secondary->count(), 1 + 6);
    QCOMPARE(bar.filterState().category, QStringLiteral("MILK"));
    QCOMPARE(bar.filterState().secondaryCategory, QString());
}

void TestIngredientFilterWidgets::blankPrimaryListsEverySecondary()
{
    QComboBox combo;
    // A primary of spaces only counts as no primary, so the secondaries of all of them are listed.
    // An unknown primary is different: it matches nothing and leaves just the "All" entry.
    populateSecondaryCategoryCombo(&combo, QStringLiteral("All"), QStringLiteral("  "), false);
    QCOMPARE(combo.count(), 1 + 58);
    QCOMPARE(combo.itemData(0).toString(), QString());
    // One primary after the other, in the registry's order: marine first.
    QCOMPARE(combo.itemData(1).toString(), QStringLiteral("FISHMEAL"));
    populateSecondaryCategoryCombo(&combo, QStringLiteral("All"), QStringLiteral("NO_SUCH_PRIMARY"), false);
    QCOMPARE(combo.count(), 1);
    populatePrimaryCategoryCombo(nullptr, QStringLiteral("All")); // ignored
}

void TestIngredientFilterWidgets::settingStateEmitsNothing_data()
{
    // The string columns must be QString, since Qt Test turns the plain literals in the rows into
    // that type. The enum travels as int and needs no metatype of its own.
    QTest::addColumn<QString>("viewKey");
    QTest::addColumn<QString>("shownKey");
    QTest::addColumn<int>("viewFilter");
    QTest::addRow("favourites") << "FAVOURITES" << "FAVOURITES" << int(CatalogViewFilter::Favourites);
    QTest::addRow("hidden is not offered") << "HIDDEN" << "ALL" << int(CatalogViewFilter::All);
    QTest::addRow("unknown key") << "STOCK" << "ALL" << int(CatalogViewFilter::All);
}

void TestIngredientFilterWidgets::settingStateEmitsNothing()
{
    QFETCH(QString, viewKey);
    QFETCH(QString, shownKey);
    QFETCH(int, viewFilter);
    IngredientPickerFilterBar bar;
    QSignalSpy changed(&bar, &IngredientPickerFilterBar::filtersChanged);
    QSignalSpy tags(bar.tagButton(), &IngredientTagFilterButton::tagsChanged);
    const QSet<QString> chosen = {QStringLiteral("NATURAL_ATTRACTOR")};
    bar.setFilterState(QStringLiteral("krill"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"), viewKey, chosen,
                       TagMatchMode::All);
    // Rebuilding the texts may touch the same combos and menu as setting the state, so it has to
    // stay silent as well.
    bar.retranslate();
    QCOMPARE(changed.count(), 0);
    QCOMPARE(tags.count(), 0);

    QString search, primary, secondary, view;
    QSet<QString> readTags;
    // Starts at a value that is no mode the test expects, so a reader that leaves it unwritten
    // fails the comparison.
    int mode = -1;
    bar.readFilterState(&search, &primary, &secondary, &view, &readTags, &mode);
    QCOMPARE(search, QStringLiteral("krill"));
    QCOMPARE(primary, QStringLiteral("MARINE"));
    QCOMPARE(secondary, QStringLiteral("FISHMEAL"));
    QCOMPARE(view, shownKey);
    QCOMPARE(readTags, chosen);
    QCOMPARE(mode, int(TagMatchMode::All));

    const IngredientFilterCriteria c = bar.filterState();
    QCOMPARE(c.category, QStringLiteral("MARINE"));
    QCOMPARE(c.tags, chosen);
    QCOMPARE(c.tagMatchMode, int(TagMatchMode::All));
    QCOMPARE(bar.viewFilter(), viewFilter);
    QVERIFY(c.excludeHidden);
    QVERIFY(!c.hiddenOnly);
    QCOMPARE(c.searchText, QString()); // the search text is read separately

    // Focusing replaces the whole state without a signal: the unknown category falls back to none,
    // the tags chosen above are dropped, and the view key turns into the recentOnly flag.
    bar.focusIngredients(QStringLiteral("egg"), QStringLiteral("NO_SUCH"), QStringLiteral("RECENT"));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(bar.searchText(), QStringLiteral("egg"));
    QCOMPARE(bar.filterState().category, QString());
    QVERIFY(bar.filterState().tags.isEmpty());
    QVERIFY(bar.filterState().recentOnly);
}

void TestIngredientFilterWidgets::typingEmitsEveryKeystroke()
{
    IngredientPickerFilterBar bar;
    QSignalSpy changed(&bar, &IngredientPickerFilterBar::filtersChanged);
    QTest::keyClicks(bar.searchEdit(), QStringLiteral("kri"));
    // One signal per key, checked without waiting, so a delay timer between typing and announcing
    // would fail here. A listener that wants one has to add it itself.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(bar.searchText(), QStringLiteral("kri"));
    QCOMPARE(bar.filterState().searchText, QString());
}

void TestIngredientFilterWidgets::tagMenuGroupsAndHeaders()
{
    IngredientTagFilterButton button;
    QStringList headers;
    // Headers are the disabled entries that are not separators. The groups come in alphabetical
    // order of their displayed names, and the heading of the match mode choice follows them.
    for (QAction *action : button.tagMenu()->actions())
        if (!action->isSeparator() && !action->isEnabled())
            headers << action->text();
    QCOMPARE(headers, (QStringList{"Attraction", "Condition", "Function", "Processing", "Quality", "Source",
                                   "Matching:"}));
    QVERIFY(button.tagMenu()->actions().first()->font().bold());
    QCOMPARE(tagActions(button).size(), 20);
    QVERIFY(actionWithText(button, QStringLiteral("Clear Tags")));
    QVERIFY(actionWithText(button, QStringLiteral("Any selected tag"))->isChecked());
    QCOMPARE(button.popupMode(), QToolButton::InstantPopup);
}

void TestIngredientFilterWidgets::tagSelectionAndText()
{
    IngredientPickerFilterBar bar;
    IngredientTagFilterButton *button = bar.tagButton();
    QSignalSpy tags(button, &IngredientTagFilterButton::tagsChanged);
    QSignalSpy changed(&bar, &IngredientPickerFilterBar::filtersChanged);
    QCOMPARE(button->text(), QStringLiteral("Tags"));
    QCOMPARE(button->toolTip(), QStringLiteral("Filter by ingredient tags"));

    // These pointers are good only until the menu is rebuilt, which is why tagActions() is called
    // again after retranslate() below.
    const QList<QAction *> actions = tagActions(*button);
    actions[0]->trigger();
    actions[1]->trigger();
    // Changing the mode is announced here because two tags are already selected;
    // matchModeWithoutTags() covers the silent case. Together with the two tags this makes three
    // signals.
    actionWithText(*button, QStringLiteral("All selected tags"))->trigger();
    QCOMPARE(tags.count(), 3);
    QCOMPARE(changed.count(), 3);
    QCOMPARE(button->text(), QStringLiteral("Tags (2)"));
    QCOMPARE(button->toolTip(), QStringLiteral("2 tag(s) active\nMatch all selected tags"));
    QCOMPARE(bar.filterState().tags.size(), 2);
    QCOMPARE(bar.filterState().tagMatchMode, int(TagMatchMode::All));

    // A rebuilt menu keeps the selection checked.
    button->retranslate();
    QCOMPARE(tagActions(*button)[0]->isChecked(), true);
    QCOMPARE(tags.count(), 3);

    // The rebuild made new actions; unchecking the first one through them.
    tagActions(*button)[0]->trigger();
    QCOMPARE(button->text(), QStringLiteral("Tags (1)"));
    QCOMPARE(button->toolTip(), QStringLiteral("1 tag(s) active\nMatch all selected tags"));
}

void TestIngredientFilterWidgets::clearTagsAlwaysAnnounces()
{
    IngredientPickerFilterBar bar;
    QSignalSpy tags(bar.tagButton(), &IngredientTagFilterButton::tagsChanged);
    QSignalSpy changed(&bar, &IngredientPickerFilterBar::filtersChanged);
    // Nothing is selected yet, but the explicit command is still announced, by the button and,
    // through it, by the bar.
    actionWithText(*bar.tagButton(), QStringLiteral("Clear Tags"))->trigger();
    QCOMPARE(tags.count(), 1);
    QCOMPARE(changed.count(), 1);

    // Setting tags from code is silent, so the count stays at 1. Only one of the two ids needs a
    // menu entry for the text to read "Tags (2)": the number comes from the selected ids, not from
    // the checked actions.
    bar.tagButton()->setSelectedTags({QStringLiteral("NATURAL_ATTRACTOR"), QStringLiteral("RETIRED_TAG")});
    QCOMPARE(tags.count(), 1);
    QCOMPARE(bar.tagButton()->text(), QStringLiteral("Tags (2)")); // an id the registry lacks still counts
    bar.tagButton()->clearAllTags();
    QCOMPARE(tags.count(), 2);
    for (QAction *action : tagActions(*bar.tagButton()))
        QVERIFY(!action->isChecked());
    QCOMPARE(bar.tagButton()->text(), QStringLiteral("Tags"));
}

// With no tag selected the mode has no effect on the result, so switching it emits nothing.
// readFilterState() reports the new mode straight away, while filterState() returns criteria
// stored at the last change and still says Any until the view combo moves.
void TestIngredientFilterWidgets::matchModeWithoutTags()
{
    IngredientPickerFilterBar bar;
    QSignalSpy tags(bar.tagButton(), &IngredientTagFilterButton::tagsChanged);
    actionWithText(*bar.tagButton(), QStringLiteral("All selected tags"))->trigger();
    QCOMPARE(tags.count(), 0);
    int mode = -1;
    // Each output pointer may be null, so a caller can ask for the mode alone.
    bar.readFilterState(nullptr, nullptr, nullptr, nullptr, nullptr, &mode);
    QCOMPARE(mode, int(TagMatchMode::All));
    QCOMPARE(bar.filterState().tagMatchMode, int(TagMatchMode::Any)); // taken at the next change
    bar.viewCombo()->setCurrentIndex(1);
    QCOMPARE(bar.filterState().tagMatchMode, int(TagMatchMode::All));
    QVERIFY(bar.filterState().myIngredientsOnly);
}

// A selection made under one registry must survive a reload in which its id was deprecated in
// favour of another. The order matters: select FISHMEAL first, then load the changed registry,
// then refill the combo.
void TestIngredientFilterWidgets::replacedSecondaryIsFoundAgain()
{
    QFile file(registryPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    QJsonArray secondaries = root.value(QStringLiteral("secondaryCategories")).toArray();
    for (int i = 0; i < secondaries.size(); ++i) {
        QJsonObject s = secondaries[i].toObject();
        if (s.value(QStringLiteral("id")).toString() == QLatin1String("FISHMEAL")) {
            s.insert(QStringLiteral("deprecated"), true);
            s.insert(QStringLiteral("replacementId"), QStringLiteral("FISH_PROTEIN"));
            // toObject() returned a copy, so the edited object has to be written back into the
            // array, as the array later has to be put back into the root.
            secondaries[i] = s;
        }
    }
    QJsonObject replacement{{"id", "FISH_PROTEIN"},     {"parentId", "MARINE"},  {"displayKey", "Fish Protein"},
                            {"sortOrder", 11},          {"aliases", QJsonArray{}}, {"deprecated", false},
                            {"filterSafe", true}};
    secondaries.append(replacement);
    root.insert(QStringLiteral("secondaryCategories"), secondaries);
    QTemporaryDir dir;
    QFile changed(dir.filePath(QStringLiteral("registry.json")));
    QVERIFY(changed.open(QIODevice::WriteOnly));
    changed.write(QJsonDocument(root).toJson());
    // Closing flushes the buffered text to disk; the registry opens the file by name and could
    // otherwise read an incomplete document.
    changed.close();

    QComboBox combo;
    populateSecondaryCategoryCombo(&combo, QStringLiteral("All"), QStringLiteral("MARINE"), false);
    combo.setCurrentIndex(indexOfData(&combo, QStringLiteral("FISHMEAL")));
    // A path other than the one loaded makes the singleton read the new file, although it already
    // holds a registry.
    const OperationStatus loaded = QvnCategoryRegistry::instance().ensureLoaded(changed.fileName());
    QVERIFY2(loaded.ok, qPrintable(loaded.message));
    populateSecondaryCategoryCombo(&combo, QStringLiteral("All"), QStringLiteral("MARINE"), false);
    QCOMPARE(combo.currentData().toString(), QStringLiteral("FISH_PROTEIN"));
    QCOMPARE(indexOfData(&combo, QStringLiteral("FISHMEAL")), -1);
    // The last argument asks for a reset: FISH_PROTEIN is still in the list, yet the combo goes
    // back to "All". With false, as above, the selection is carried over.
    populateSecondaryCategoryCombo(&combo, QStringLiteral("All"), QStringLiteral("MARINE"), true);
    QCOMPARE(combo.currentIndex(), 0);
}

void TestIngredientFilterWidgets::groupLabels_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addRow("flavour") << "FLAVOUR" << "Flavour Profile";
    QTest::addRow("nutrition") << "NUTRITION" << "Nutrition";
    // A key without a known label is shown as it is, so a new group in the registry still gets a
    // readable header.
    QTest::addRow("unknown kept") << "PACKAGING" << "PACKAGING";
    QTest::addRow("the registry file's process facet") << "PROCESS" << "Processing";
    // Keys are compared with case, so "source" is an unknown key and comes back unchanged.
    QTest::addRow("case matters") << "source" << "source";
}

void TestIngredientFilterWidgets::groupLabels()
{
    QFETCH(QString, key);
    QFETCH(QString, label);
    QCOMPARE(tagGroupDisplayName(key), label);
}

void TestIngredientFilterWidgets::combosShowTheirUnfilteredText_data()
{
    QTest::addColumn<int>("width");
    // Zero stands for no width of its own: the test raises it to the pane's minimum.
    QTest::addRow("narrowest the bar allows") << 0;
    QTest::addRow("narrow picker") << kNarrowestPicker;
    QTest::addRow("wide picker") << 520;
}

void TestIngredientFilterWidgets::combosShowTheirUnfilteredText()
{
    QFETCH(int, width);
    QWidget pane;
    IngredientPickerFilterBar *bar = addBarTo(pane);
    // A long selection must not widen the bar: the pane decides the width.
    bar->primaryCombo()->setCurrentIndex(bar->primaryCombo()->count() - 1);
    bar->primaryCombo()->setCurrentIndex(0);
    // The minimum has to fit the narrowest picker, otherwise the bar would force the pane wider.
    // The preferred width may exceed it by 40 px, up to 320.
    QVERIFY2(bar->minimumSizeHint().width() <= kNarrowestPicker, qPrintable(QString::number(bar->minimumSizeHint().width())));
    QVERIFY2(bar->sizeHint().width() <= kNarrowestPicker + 40, qPrintable(QString::number(bar->sizeHint().width())));

    pane.resize(std::max(width, pane.minimumSizeHint().width()), 120);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    for (QComboBox *combo : {bar->primaryCombo(), bar->secondaryCombo(), bar->viewCombo()}) {
        // Makes sure the text measured next is the unfiltered one and not some shorter selection
        // that would fit more easily.
        QVERIFY(combo->currentText().startsWith(QStringLiteral("All ")));
        const int advance = combo->fontMetrics().horizontalAdvance(combo->currentText());
        QVERIFY2(advance <= textRoom(combo), qPrintable(QStringLiteral("\"%1\" needs %2 px, has %3 px")
                                                            .arg(combo->currentText())
                                                            .arg(advance)
                                                            .arg(textRoom(combo))));
    }
    // The two category combos share their line without a gap.
    const int shared = bar->primaryCombo()->width() + bar->secondaryCombo()->width();
    // Leaves room for two layout gaps. With a spacing of 6 and a bar of 280 px, the combos must
    // cover at least 268 px together. Combos stacked at full width pass as well, since their
    // widths add up to more than the bar.
    QVERIFY2(shared + 2 * bar->layout()->spacing() >= bar->width(),
             qPrintable(QStringLiteral("%1 px of %2 px").arg(shared).arg(bar->width())));
}

void TestIngredientFilterWidgets::rowsStackWhenNarrow_data()
{
    // The pane's width relative to the narrowest with every row side by side.
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("sideBySide");
    // Offsets are added to sideBySideWidth(), so the rows hold for whatever fonts and style are in
    // use. The last one is far below any real width and ends up at the pane's minimum.
    QTest::addRow("wide") << 120 << true;
    QTest::addRow("exactly side by side") << 0 << true;
    QTest::addRow("one pixel short") << -1 << false;
    QTest::addRow("narrowest the bar allows") << -10000 << false;
}

void TestIngredientFilterWidgets::rowsStackWhenNarrow()
{
    QFETCH(int, offset);
    QFETCH(bool, sideBySide);
    QWidget pane;
    IngredientPickerFilterBar *bar = addBarTo(pane);
    // Takes up the spare height of the 400 px pane, so the bar gets the height it asks for and not
    // one that would hide rows being too tight.
    qobject_cast<QVBoxLayout *>(pane.layout())->addStretch(1);
    // Stacking is what lets a long "All …" text leave the pane narrow.
    QVERIFY2(bar->minimumSizeHint().width() < bar->sideBySideWidth(),
             qPrintable(QStringLiteral("%1 / %2").arg(bar->minimumSizeHint().width()).arg(bar->sideBySideWidth())));

    // If side by side needs 300 px and the minimum is 200, offset -1 gives 299 and -10000 gives
    // 200. The check above matters here: were the minimum not below the side by side width, the
    // maximum would undo the one pixel.
    pane.resize(std::max(bar->sideBySideWidth() + offset, pane.minimumSizeHint().width()), 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    // Delivers layout requests still posted after the resize, so the positions read below are the
    // final ones.
    QApplication::processEvents();

    const QList<QWidget *> controls = {bar->searchEdit(), bar->primaryCombo(), bar->secondaryCombo(),
                                       bar->tagButton(), bar->viewCombo()};
    // True when the two overlap vertically and the left one ends before the right one starts.
    // QRect::right() is the last pixel inside, so widgets that touch qualify: x 0 with width 100
    // ends at 99, before a neighbour at 100.
    const auto besideEachOther = [](const QWidget *left, const QWidget *right) {
        const QRect a = left->geometry();
        const QRect b = right->geometry();
        return a.top() <= b.bottom() && b.top() <= a.bottom() && a.right() < b.left();
    };
    const bool categoriesBeside = besideEachOther(bar->primaryCombo(), bar->secondaryCombo());
    const bool viewsBeside = besideEachOther(bar->tagButton(), bar->viewCombo());
    const QString shown = QStringLiteral("bar %1 px, side by side from %2 px; %3 %4 / %5 %6")
                              .arg(bar->width())
                              .arg(bar->sideBySideWidth())
                              .arg(bar->primaryCombo()->x())
                              .arg(bar->primaryCombo()->y())
                              .arg(bar->secondaryCombo()->x())
                              .arg(bar->secondaryCombo()->y());
    // Wide enough means both rows are side by side. Below that width one stacked row is
    // sufficient, as the rows need not give way together.
    if (sideBySide)
        QVERIFY2(categoriesBeside && viewsBeside, qPrintable(shown));
    else
        QVERIFY2(!categoriesBeside || !viewsBeside, qPrintable(shown));
    // Stacked rows take their height: no control covers another or leaves the bar.
    for (int i = 0; i < controls.size(); ++i) {
        // geometry() is relative to the parent widget, so this and the overlap check rely on the
        // controls being direct children of the bar.
        QVERIFY2(bar->rect().contains(controls.at(i)->geometry()), qPrintable(controls.at(i)->accessibleName()));
        // Starting at i + 1 compares each pair once and no control with itself: ten pairs for five
        // controls.
        for (int j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls.at(i)->geometry().intersects(controls.at(j)->geometry()),
                     qPrintable(controls.at(i)->accessibleName() + QStringLiteral(" / ")
                                + controls.at(j)->accessibleName()));
    }
    // The texts must fit in both arrangements, so this runs for narrow and wide rows alike.
    for (QComboBox *combo : {bar->primaryCombo(), bar->secondaryCombo(), bar->viewCombo()}) {
        const int advance = combo->fontMetrics().horizontalAdvance(combo->currentText());
        QVERIFY2(advance <= textRoom(combo), qPrintable(combo->currentText()));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestIngredientFilterWidgets)
#include "TestIngredientFilterWidgets.moc"
