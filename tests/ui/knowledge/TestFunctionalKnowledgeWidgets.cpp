/*
 * Checks the widgets that show functional knowledge about an ingredient: the catalog section with
 * its Practical and Technical modes, the recipe panel with its button, and the dialog that button
 * opens. The section gets an ingredient id and is compared with what the presenters return for
 * that id from the fixture folder, while panel and dialog get entries built by hand and are
 * compared with literal texts. Widgets are read from outside, through object names and the dynamic
 * "role" property, so these strings must stay the same on both sides. The fixture folder has to be
 * set before the first section is filled.
 */
#include "ui/knowledge/IngredientCatalogFunctionalKnowledgeSection.h"
#include "catalog/IngredientNameLocalizer.h"
#include "ui/knowledge/RecipeIngredientKnowledgeDialog.h"
#include "ui/knowledge/RecipeIngredientKnowledgePanel.h"

#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledgePlainPresenter.h"
#include "analysis/functional/IngredientFunctionalKnowledgePresenter.h"
#include "support/FixturePaths.h"
#include "ui/common/MarkingTranslator.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The names these tests read are the English ones.
const DisplayLanguage kEnglishNames = displayLanguageOf(QStringLiteral("en"));

} // namespace

// Lets the two types travel through QTest::addColumn and QFETCH, here also inside a QList. The
// macro specialises a global Qt template, so it must stand outside the anonymous namespaces.
Q_DECLARE_METATYPE(PlainKnowledgeUnitText)
Q_DECLARE_METATYPE(RecipeIngredientKnowledgeEntry)

namespace {

// Fixture knowledge: acid_casein and semolina have both kinds, ghost_ingredient
// plain knowledge only, egg_albumin technical knowledge only.
const QString kBoth = QStringLiteral("acid_casein");
// A second ingredient with both kinds is needed to see what survives a change of ingredient.
const QString kBothToo = QStringLiteral("semolina");
const QString kPlainOnly = QStringLiteral("ghost_ingredient");
const QString kTechnicalOnly = QStringLiteral("egg_albumin");

/** Titles of the visible section blocks under `host`, in layout order. */
QStringList blockTitles(QWidget *host)
{
    QStringList titles;
    // findChildren returns blocks in the order they became children, which is the layout order as
    // long as they are created from top to bottom. A widget that was never shown also reports
    // isHidden(), so the attribute is tested too: it is set by an explicit show or hide, and a new
    // block still waiting to be shown therefore counts.
    for (QFrame *block : host->findChildren<QFrame *>(QStringLiteral("ifkSectionBlock"))) {
        // Replaced blocks wait for their deletion explicitly hidden.
        if (block->isHidden() && block->testAttribute(Qt::WA_WState_ExplicitShowHide))
            continue;
        const QList<QLabel *> labels = block->findChildren<QLabel *>();
        for (QLabel *label : labels) {
            // The item labels of a block carry another role, so this keeps them out of the titles.
            if (label->property("role").toString() == QLatin1String("nutrition-label"))
                titles << label->text();
        }
    }
    return titles;
}

// The expected side of the comparison with blockTitles(). Both lists keep their order, so sections
// shown in the wrong order fail as well as missing ones.
QStringList sectionTitles(const IngredientKnowledgePresentation &presentation)
{
    QStringList titles;
    for (const IngredientKnowledgeSection &section : presentation.sections)
        titles << section.title;
    return titles;
}

// `name` must be the object name of a push button somewhere below the section; findChild returns
// null for anything else.
QPushButton *modeButton(IngredientCatalogFunctionalKnowledgeSection &section, const char *name)
{
    return section.findChild<QPushButton *>(QString::fromLatin1(name));
}

// The bar is expected on screen when the ingredient has both kinds of knowledge, since with one
// kind there is nothing to switch.
QWidget *modeBar(IngredientCatalogFunctionalKnowledgeSection &section)
{
    return section.findChild<QWidget *>(QStringLiteral("ifkPracticalTechnicalModeBar"));
}

// With `available` false the unit still carries its text, which lets a test show that the flag
// alone keeps a filled unit out of the dialog.
PlainKnowledgeUnitText unit(const QString &key, const QString &text, bool available = true)
{
    PlainKnowledgeUnitText u;
    u.unitKey = key;
    u.text = text;
    u.available = available;
    return u;
}

// Sets exactly one of the two knowledge flags: `plain` false means technical knowledge only. The
// default amounts agree with each other, as 50 g in 1000 g are 5 %; amountContext() overwrites
// them where the numbers matter.
RecipeIngredientKnowledgeEntry entry(const QString &id, const QString &name, bool plain,
                                     const QList<PlainKnowledgeUnitText> &units = {})
{
    RecipeIngredientKnowledgeEntry e;
    e.ingredientId = id;
    e.displayName = name;
    e.kind = RecipeLineType::Dry;
    e.gramsPerKg = 50.0;
    e.percent = 5.0;
    e.hasPlainKnowledge = plain;
    e.hasTechnicalKnowledge = !plain;
    e.plainUnits = units;
    return e;
}

QToolButton *openButton(RecipeIngredientKnowledgePanel &panel)
{
    return panel.findChild<QToolButton *>(QStringLiteral("recipeIfkOpenButton"));
}

/** The value label texts of each block of the dialog's body, in order. */
QList<QStringList> dialogBlocks(RecipeIngredientKnowledgeDialog &dialog)
{
    // Walks the layout instead of the child list, so a replaced block that has left the layout but
    // is not yet deleted does not count.
    QList<QStringList> blocks;
    auto *host = dialog.findChild<QWidget *>(QStringLiteral("recipeIfkDialogBodyHost"));
    auto *layout = qobject_cast<QVBoxLayout *>(host->layout());
    for (int i = 0; i < layout->count(); ++i) {
        QWidget *block = layout->itemAt(i)->widget();
        // Spacers and stretches are layout items without a widget.
        if (!block)
            continue;
        QStringList texts;
        // Labels come in the order they were added to the block, so the title is text 0 and the
        // lines follow from 1. Tests rely on this when they read value(0).value(1).
        for (QLabel *label : block->findChildren<QLabel *>())
            texts << label->text();
        blocks << texts;
    }
    return blocks;
}

} // namespace

// Qt Test runs the private slots in the order they are declared, and runs a test once for each row
// of the slot with the same name plus "_data". The test functions build their widgets locally, so
// no row sees the widgets of another.
class TestFunctionalKnowledgeWidgets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void sectionPerKnowledge_data();
    void sectionPerKnowledge();
    void chosenModeCarriesToNextIngredient();
    void sectionClear();

    void panelSelection_data();
    void panelSelection();
    void panelReusesDialogAndClosesIt();

    void amountContext_data();
    void amountContext();
    void dialogBody_data();
    void dialogBody();
    void namesShownAsPlainText();
    void languageChangeRefillsDialog();
};

void TestFunctionalKnowledgeWidgets::initTestCase()
{
    // Qt Test calls this once, ahead of the test functions. What the constants above say about
    // each ingredient holds for this folder, so a section filled before this call could show other
    // knowledge or none.
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
}

void TestFunctionalKnowledgeWidgets::init()
{
}

void TestFunctionalKnowledgeWidgets::sectionPerKnowledge_data()
{
    // The bar shows for both kinds only, and Technical is preselected only where plain knowledge
    // is missing. In the two invisible rows the last column is not read, because the test returns
    // before it.
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("visible");
    QTest::addColumn<bool>("barVisible");
    QTest::addColumn<bool>("technicalChecked");

    QTest::addRow("both kinds") << kBoth << true << true << false;
    QTest::addRow("plain only") << kPlainOnly << true << false << false;
    QTest::addRow("technical only") << kTechnicalOnly << true << false << true;
    // An id without knowledge must behave just like an empty id: the section disappears instead of
    // showing an empty frame.
    QTest::addRow("no knowledge") << QStringLiteral("tiger_nut") << false << false << false;
    QTest::addRow("empty id") << QString() << false << false << false;
}

void TestFunctionalKnowledgeWidgets::sectionPerKnowledge()
{
    QFETCH(QString, id);
    QFETCH(bool, visible);
    QFETCH(bool, barVisible);
    QFETCH(bool, technicalChecked);

    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *section = new IngredientCatalogFunctionalKnowledgeSection(&host);
    layout->addWidget(section);
    // isVisible() is true only if the ancestors are visible too, so without a shown host the
    // visible rows could not pass.
    host.show();
    // Showing a parent also shows its children unless they were hidden explicitly, so the section
    // must have hidden itself before it got an ingredient.
    QVERIFY(section->isHidden());

    section->setIngredientId(id);
    QCOMPARE(section->hasContent(), visible);
    QCOMPARE(section->isVisible(), visible);
    QCOMPARE(modeBar(*section)->isVisible(), barVisible);
    if (!visible) {
        QVERIFY(blockTitles(section).isEmpty());
        return;
    }
    QCOMPARE(modeButton(*section, "ifkTechnicalButton")->isChecked(), technicalChecked);
    // The expected titles come from the presenter of the mode that should be open. For the row
    // with both kinds that is the plain one, so a section opening in Technical fails here.
    const QStringList expected =
        technicalChecked ? sectionTitles(IngredientFunctionalKnowledgePresenter::presentForCatalog(id, kEnglishNames))
                         : sectionTitles(IngredientFunctionalKnowledgePlainPresenter::present(id, kEnglishNames));
    // Guards against two empty lists comparing equal, for example if the fixture files were not
    // found.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(blockTitles(section), expected);
}

// Follows one section through a series of ingredients: Practical at first, Technical after a
// click, Technical again for the next ingredient, Practical where nothing else exists, then back
// to the chosen Technical. The order matters, as each step depends on the mode left by the one
// before.
void TestFunctionalKnowledgeWidgets::chosenModeCarriesToNextIngredient()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *section = new IngredientCatalogFunctionalKnowledgeSection(&host);
    layout->addWidget(section);
    host.show();

    const QStringList plainTitles = sectionTitles(IngredientFunctionalKnowledgePlainPresenter::present(kBoth, kEnglishNames));
    const QStringList technicalTitles = sectionTitles(IngredientFunctionalKnowledgePresenter::presentForCatalog(kBoth, kEnglishNames));
    // A precondition for the rest: with equal titles the later comparisons could not tell which
    // mode is shown.
    QVERIFY(plainTitles != technicalTitles);

    section->setIngredientId(kBoth);
    QVERIFY(modeButton(*section, "ifkPracticalButton")->isChecked());
    QCOMPARE(blockTitles(section), plainTitles);

    // The click goes through event handling, so it covers the way from the button to the refilled
    // blocks and not just the checked state.
    QTest::mouseClick(modeButton(*section, "ifkTechnicalButton"), Qt::LeftButton);
    QVERIFY(modeButton(*section, "ifkTechnicalButton")->isChecked());
    QCOMPARE(blockTitles(section), technicalTitles);
    QVERIFY(section->isVisible());

    section->setIngredientId(kBothToo);
    QVERIFY(modeButton(*section, "ifkTechnicalButton")->isChecked());
    // Checking the button alone would miss a section that keeps the mode but still shows the
    // blocks of the former ingredient.
    QCOMPARE(blockTitles(section), sectionTitles(IngredientFunctionalKnowledgePresenter::presentForCatalog(kBothToo, kEnglishNames)));

    // Plain knowledge only opens in Practical, without the bar, whatever was chosen...
    section->setIngredientId(kPlainOnly);
    QVERIFY(modeButton(*section, "ifkPracticalButton")->isChecked());
    QVERIFY(!modeBar(*section)->isVisible());
    QCOMPARE(blockTitles(section), sectionTitles(IngredientFunctionalKnowledgePlainPresenter::present(kPlainOnly, kEnglishNames)));

    // ...and does not change the choice for the next ingredient with both kinds.
    section->setIngredientId(kBoth);
    QVERIFY(modeButton(*section, "ifkTechnicalButton")->isChecked());
    QCOMPARE(blockTitles(section), technicalTitles);

    // The choice can also be taken back, and the blocks follow at once without setting the
    // ingredient again.
    QTest::mouseClick(modeButton(*section, "ifkPracticalButton"), Qt::LeftButton);
    QCOMPARE(blockTitles(section), plainTitles);
}

void TestFunctionalKnowledgeWidgets::sectionClear()
{
    QWidget host;
    auto *layout = new QVBoxLayout(&host);
    auto *section = new IngredientCatalogFunctionalKnowledgeSection(&host);
    layout->addWidget(section);
    host.show();

    section->setIngredientId(kBoth);
    QTest::mouseClick(modeButton(*section, "ifkTechnicalButton"), Qt::LeftButton);
    // Technical is chosen first because it differs from the initial mode; otherwise the last check
    // could not tell a kept choice from a reset one.
    section->clear();
    QVERIFY(!section->hasContent());
    QVERIFY(section->isHidden());
    QVERIFY(blockTitles(section).isEmpty());

    // Clearing keeps the chosen mode.
    section->setIngredientId(kBothToo);
    QVERIFY(modeButton(*section, "ifkTechnicalButton")->isChecked());
}

void TestFunctionalKnowledgeWidgets::panelSelection_data()
{
    // `action` picks the call under test. `selected` is read for 0 and `name` for 1; where a
    // column is not read, the row passes a default value to fill it.
    QTest::addColumn<int>("action"); // 0 setIngredient, 1 showUnavailable, 2 clear
    QTest::addColumn<RecipeIngredientKnowledgeEntry>("selected");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("toolTip");

    // The tool tip is this title, an en dash and the name, or the title alone when nothing is
    // selected.
    const QString title = QStringLiteral("Functional Knowledge");
    // The spaces around the name are trimmed, so " Acid casein " ends up as "Acid casein" in the
    // tip.
    QTest::addRow("plain knowledge") << 0 << entry(kBoth, QStringLiteral(" Acid casein "), true) << QString() << true
                                     << title + QStringLiteral(" \u2013 Acid casein");
    // Two spaces trim to nothing, and the id takes the place of the name.
    QTest::addRow("blank name shows the id") << 0 << entry(kBoth, QStringLiteral("  "), true) << QString() << true
                                             << title + QStringLiteral(" \u2013 acid_casein");
    // The dialog shows plain knowledge, so technical knowledge alone leaves the button disabled
    // while the tip still names the ingredient.
    QTest::addRow("technical knowledge only")
        << 0 << entry(kTechnicalOnly, QStringLiteral("Egg albumin"), false) << QString() << false
        << title + QStringLiteral(" \u2013 Egg albumin");
    // An entry without an id cannot be opened even though its plain flag is set; its name still
    // reaches the tip.
    QTest::addRow("no id") << 0 << entry(QString(), QStringLiteral("Secret mix"), true) << QString() << false
                           << title + QStringLiteral(" \u2013 Secret mix");
    QTest::addRow("unavailable name trimmed") << 1 << RecipeIngredientKnowledgeEntry() << QStringLiteral("  Hemp  ")
                                              << false << title + QStringLiteral(" \u2013 Hemp");
    QTest::addRow("cleared") << 2 << RecipeIngredientKnowledgeEntry() << QString() << false << title;
}

void TestFunctionalKnowledgeWidgets::panelSelection()
{
    QFETCH(int, action);
    QFETCH(RecipeIngredientKnowledgeEntry, selected);
    QFETCH(QString, name);
    QFETCH(bool, enabled);
    QFETCH(QString, toolTip);

    RecipeIngredientKnowledgePanel panel;
    // The panel is neither shown nor laid out at this point, so this height must come from the
    // panel itself.
    QCOMPARE(panel.height(), 28);
    // Start from a usable selection so every row shows what it changes.
    panel.setIngredient(entry(kBothToo, QStringLiteral("Semolina"), true), false);
    QVERIFY(panel.canOpenDialog());

    if (action == 0)
        panel.setIngredient(selected, false);
    else if (action == 1)
        panel.showUnavailable(name);
    else
        panel.clear();

    QCOMPARE(panel.canOpenDialog(), enabled);
    QCOMPARE(openButton(panel)->isEnabled(), enabled);
    // Without a usable selection the button is disabled but keeps its place. The panel is never
    // shown here, hence isHidden(), which asks about the button itself and not its ancestors.
    QVERIFY(!openButton(panel)->isHidden());
    QCOMPARE(openButton(panel)->toolTip(), toolTip);
    QCOMPARE(openButton(panel)->text(), QStringLiteral("Functional Knowledge"));

    // Called for the disabled rows too: openDialog() must do nothing there by itself, not just
    // rely on the disabled button. The dialog is created on demand, so the pointer stays null in
    // those rows.
    panel.openDialog();
    QCOMPARE(panel.dialog() != nullptr, enabled);
}

void TestFunctionalKnowledgeWidgets::panelReusesDialogAndClosesIt()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new RecipeIngredientKnowledgePanel();
    layout->addWidget(panel);
    window.show();

    panel->setIngredient(entry(kBoth, QStringLiteral("Acid casein"), true,
                               {unit(QStringLiteral("whatIsIt"), QStringLiteral("A milk protein."))}),
                         false);
    // The dialog is modal, yet the click has to return while it is open; a nested event loop would
    // block here, as nothing in this test would end it.
    QTest::mouseClick(openButton(*panel), Qt::LeftButton);
    RecipeIngredientKnowledgeDialog *first = panel->dialog();
    QVERIFY(first);
    QVERIFY(first->isVisible());
    QVERIFY(first->isModal());
    // The parent is the top-level window and not the panel that opened the dialog.
    QCOMPARE(first->parentWidget(), &window);
    QCOMPARE(first->windowTitle(), QStringLiteral("Functional Knowledge"));

    // Rejecting hides the dialog without deleting it, which the checks through `first` below
    // depend on.
    first->reject();
    QVERIFY(!first->isVisible());
    panel->setIngredient(entry(kBothToo, QStringLiteral("Semolina"), true,
                               {unit(QStringLiteral("whatIsIt"), QStringLiteral("Coarse wheat meal."))}),
                         false);
    panel->openDialog();
    QCOMPARE(panel->dialog(), first);
    QVERIFY(first->isVisible());
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("recipeIfkDialogTitle"))->text(), QStringLiteral("Semolina"));
    // The second open shows the second entry, with no block left over from the first. The extra
    // parentheses keep the commas inside the braces from splitting the macro arguments.
    QCOMPARE(dialogBlocks(*first), (QList<QStringList>{{QStringLiteral("What is it?"), QStringLiteral("Coarse wheat meal.")}}));

    // Losing the selection closes the dialog, which stays for the next open.
    panel->showUnavailable(QStringLiteral("Tiger nut"));
    QVERIFY(!first->isVisible());
    QCOMPARE(panel->dialog(), first);
}

void TestFunctionalKnowledgeWidgets::amountContext_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<double>("gramsPerKg");
    QTest::addColumn<double>("percent");
    QTest::addColumn<bool>("percentMode");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");

    // The text is the name, an em dash and the amount. Amounts below ten get two decimals and
    // others one, so 5.0 becomes "5.00" and 50.0 becomes "50.0".
    const QString dash = QStringLiteral(" \u2014 ");
    QTest::addRow("dry below ten") << QStringLiteral("dry") << 5.0 << 0.5 << false << QStringLiteral("Albumin")
                                   << QStringLiteral("Albumin") + dash + QStringLiteral("5.00 g/kg");
    QTest::addRow("dry from ten") << QStringLiteral("dry") << 50.0 << 5.0 << false << QStringLiteral("Albumin")
                                  << QStringLiteral("Albumin") + dash + QStringLiteral("50.0 g/kg");
    // Liquids take the number from gramsPerKg as it is and change only the unit: 30.0 gives "30.0
    // ml/kg", with no density applied.
    QTest::addRow("liquid in ml per kg, grams unchanged")
        << QStringLiteral("liquid") << 30.0 << 3.0 << false << QStringLiteral("Salmon oil")
        << QStringLiteral("Salmon oil") + dash + QStringLiteral("30.0 ml/kg");
    // The kind passes through recipeLineTypeFromWord(), so this row also covers how that function
    // treats spaces and capitals.
    QTest::addRow("flavour kind trimmed and lower-cased")
        << QStringLiteral(" Flavour ") << 2.5 << 0.25 << false << QStringLiteral("Scopex")
        << QStringLiteral("Scopex") + dash + QStringLiteral("2.50 ml/kg");
    QTest::addRow("oil kind") << QStringLiteral("oil") << 12.0 << 1.2 << false << QStringLiteral("Hemp oil")
                              << QStringLiteral("Hemp oil") + dash + QStringLiteral("12.0 ml/kg");
    // Percent mode reads the other field, so 150.0 g/kg with 15.0 percent gives "15.0%".
    QTest::addRow("percent mode") << QStringLiteral("dry") << 150.0 << 15.0 << true << QStringLiteral("Casein")
                                  << QStringLiteral("Casein") + dash + QStringLiteral("15.0%");
    // The limit of ten applies to the number shown: 3.0 percent gets two decimals although the
    // same line has 30 g/kg. The liquid kind has no effect on the percent sign.
    QTest::addRow("percent below ten") << QStringLiteral("liquid") << 30.0 << 3.0 << true << QStringLiteral("Oil")
                                       << QStringLiteral("Oil") + dash + QStringLiteral("3.00%");
    QTest::addRow("empty name shows the id") << QStringLiteral("dry") << 50.0 << 5.0 << false << QString()
                                             << QStringLiteral("acid_casein") + dash + QStringLiteral("50.0 g/kg");
}

void TestFunctionalKnowledgeWidgets::amountContext()
{
    QFETCH(QString, kind);
    QFETCH(double, gramsPerKg);
    QFETCH(double, percent);
    QFETCH(bool, percentMode);
    QFETCH(QString, name);
    QFETCH(QString, text);

    RecipeIngredientKnowledgeEntry e = entry(kBoth, name, true);
    // These three fields replace the defaults of entry(); the id stays kBoth, which is what the
    // row with the empty name expects to see.
    e.kind = recipeLineTypeFromWord(kind);
    e.gramsPerKg = gramsPerKg;
    e.percent = percent;
    QCOMPARE(RecipeIngredientKnowledgeDialog::amountContext(e, percentMode), text);

    // The static function and the label are checked with the same entry, so the dialog cannot
    // drift to a format of its own.
    RecipeIngredientKnowledgeDialog dialog;
    dialog.setEntry(e, percentMode);
    QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("recipeIfkDialogContext"))->text(), text);
}

void TestFunctionalKnowledgeWidgets::dialogBody_data()
{
    QTest::addColumn<QList<PlainKnowledgeUnitText>>("units");
    QTest::addColumn<QList<QStringList>>("blocks");

    // In each expected block the first string is the title and the rest are the lines. Bullets
    // depend on how many lines remain after cleaning: none for one line, one each for several.
    const QString b = QStringLiteral("\u2022 ");
    QTest::addRow("one line without bullet")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("whatIsIt"), QStringLiteral("  A milk protein.  "))}
        << QList<QStringList>{{QStringLiteral("What is it?"), QStringLiteral("A milk protein.")}};
    // A bullet in the text itself is removed first, and a single line does not get it back.
    QTest::addRow("one line with its own bullet")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("watchOut"), QStringLiteral("\u2022 Gluten"))}
        << QList<QStringList>{{QStringLiteral("Watch out"), QStringLiteral("Gluten")}};
    // The text splits into five pieces: two with a bullet, with and without a space after it, one
    // plain, and two blank ones. The blank ones go, and the remaining three all get the same
    // bullet and space.
    QTest::addRow("three bullet lines")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("whyUseIt"),
                                              QStringLiteral("\u2022 Protein\n\u2022Firmness\nBulk\n\n"))}
        << QList<QStringList>{{QStringLiteral("Why use it?"), b + QStringLiteral("Protein"), b + QStringLiteral("Firmness"),
                               b + QStringLiteral("Bulk")}};
    // The middle line holds nothing but a bullet and spaces, so it is empty once the bullet is
    // gone. Two lines remain, which is still enough for bullets.
    QTest::addRow("empty bullet line dropped")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("watchOut"), QStringLiteral("\u2022 Hard\n\u2022   \n\u2022Bland"))}
        << QList<QStringList>{{QStringLiteral("Watch out"), b + QStringLiteral("Hard"), b + QStringLiteral("Bland")}};
    // Four units go in and two blocks come out: "Stale." falls to its flag and the spaces to the
    // blank check. The others keep the order of the list, with "finishedBait" ahead of
    // "duringCooking".
    QTest::addRow("unavailable and blank units skipped, order kept")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("finishedBait"), QStringLiteral("Hard bait.")),
                                         unit(QStringLiteral("whatIsIt"), QStringLiteral("Stale."), false),
                                         unit(QStringLiteral("inTheDough"), QStringLiteral("   ")),
                                         unit(QStringLiteral("duringCooking"), QStringLiteral("Gets firm."))}
        << QList<QStringList>{{QStringLiteral("Finished bait"), QStringLiteral("Hard bait.")},
                              {QStringLiteral("During cooking"), QStringLiteral("Gets firm.")}};
    // A key without a title of its own is not dropped; the key stands in as the title.
    QTest::addRow("unknown key titled by itself")
        << QList<PlainKnowledgeUnitText>{unit(QStringLiteral("funFact"), QStringLiteral("Not one of the six."))}
        << QList<QStringList>{{QStringLiteral("funFact"), QStringLiteral("Not one of the six.")}};
    QTest::addRow("nothing to show") << QList<PlainKnowledgeUnitText>() << QList<QStringList>();
}

void TestFunctionalKnowledgeWidgets::dialogBody()
{
    QFETCH(QList<PlainKnowledgeUnitText>, units);
    QFETCH(QList<QStringList>, blocks);

    RecipeIngredientKnowledgeDialog dialog;
    // A first entry, so the check also shows that refilling replaces the old blocks.
    dialog.setEntry(entry(kBothToo, QStringLiteral("Semolina"), true,
                          {unit(QStringLiteral("whatIsIt"), QStringLiteral("Coarse wheat meal."))}),
                    false);
    dialog.setEntry(entry(kBoth, QStringLiteral("Acid casein"), true, units), false);
    QCOMPARE(dialogBlocks(dialog), blocks);
    // The texts are data, so each label in the body has to be fixed to plain text; QLabel's
    // default format would detect markup and render it. The role is passed as the failure message
    // to show which value was unexpected.
    for (QLabel *label : dialog.findChild<QWidget *>(QStringLiteral("recipeIfkDialogBodyHost"))->findChildren<QLabel *>()) {
        const QString role = label->property("role").toString();
        QVERIFY2(role == QLatin1String("nutrition-label") || role == QLatin1String("nutrition-value"), qPrintable(role));
        QCOMPARE(label->textFormat(), Qt::PlainText);
    }
}

void TestFunctionalKnowledgeWidgets::namesShownAsPlainText()
{
    const QString markup = QStringLiteral("<b>Mine</b> & <i>yours</i>");
    RecipeIngredientKnowledgeEntry e =
        entry(kBoth, markup, true, {unit(QStringLiteral("whatIsIt"), QStringLiteral("<a href=\"x\">link</a>"))});

    RecipeIngredientKnowledgePanel panel;
    panel.setIngredient(e, false);
    // A tool tip that looks like markup is escaped, so the name reads as written.
    const QString tip = openButton(panel)->toolTip();
    // Qt renders a tool tip as rich text when it looks like markup and offers no plain-text
    // setting for it, so the name must be escaped here. Labels can be set to plain text, which is
    // why the dialog below keeps the raw name.
    QVERIFY2(tip.contains(QStringLiteral("&lt;b&gt;Mine&lt;/b&gt; &amp; &lt;i&gt;yours&lt;/i&gt;")), qPrintable(tip));

    RecipeIngredientKnowledgeDialog dialog;
    dialog.setEntry(e, false);
    auto *title = dialog.findChild<QLabel *>(QStringLiteral("recipeIfkDialogTitle"));
    auto *context = dialog.findChild<QLabel *>(QStringLiteral("recipeIfkDialogContext"));
    QCOMPARE(title->text(), markup);
    QCOMPARE(title->textFormat(), Qt::PlainText);
    QCOMPARE(context->textFormat(), Qt::PlainText);
    QVERIFY(context->text().startsWith(markup));
    // value() returns an empty default when an index is missing, so an absent block fails the
    // comparison instead of stopping on an index assertion.
    QCOMPARE(dialogBlocks(dialog).value(0).value(1), QStringLiteral("<a href=\"x\">link</a>"));
}

// The dialog stays open while the language changes, first to marked texts and then back, and must
// be refilled in place both times.
void TestFunctionalKnowledgeWidgets::languageChangeRefillsDialog()
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *panel = new RecipeIngredientKnowledgePanel();
    layout->addWidget(panel);
    window.show();
    panel->setIngredient(entry(kBoth, QStringLiteral("Acid casein"), true,
                               {unit(QStringLiteral("whatIsIt"), QStringLiteral("A milk protein."))}),
                         false);
    panel->openDialog();
    RecipeIngredientKnowledgeDialog *dialog = panel->dialog();
    QVERIFY(dialog && dialog->isVisible());

    {
        // Qt looks a text up by its translation context, and the texts checked here are spread
        // over several, so each context gets a translator of its own.
        MarkingTranslator units("IngredientFunctionalKnowledgePlainPresenter");
        MarkingTranslator dialogTexts("RecipeIngredientKnowledgeDialog");
        MarkingTranslator panelTexts("RecipeIngredientKnowledgePanel");
        MarkingTranslator close("MetricExplanation");
        units.install();
        dialogTexts.install();
        panelTexts.install();
        close.install();

        // The dialog must be the same object, not a new one made for the new language.
        QCOMPARE(panel->dialog(), dialog);
        QCOMPARE(dialogBlocks(*dialog).value(0).value(0), MarkingTranslator::marked(QStringLiteral("What is it?")));
        QCOMPARE(dialog->windowTitle(), MarkingTranslator::marked(QStringLiteral("Functional Knowledge")));
        QCOMPARE(openButton(*panel)->text(), MarkingTranslator::marked(QStringLiteral("Functional Knowledge")));
        // Only the title part is marked: the ingredient name is data and does not pass through
        // translation.
        QCOMPARE(openButton(*panel)->toolTip(),
                 MarkingTranslator::marked(QStringLiteral("Functional Knowledge")) + QStringLiteral(" \u2013 Acid casein"));
        // Exactly one button is expected, so first() below is sure to be the one that closes the
        // dialog.
        QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
        QCOMPARE(buttons.size(), 1);
        QCOMPARE(buttons.first()->text(), MarkingTranslator::marked(QStringLiteral("Close")));
    }
    // The translators are gone at the end of the scope. QApplication posts LanguageChange to the
    // top-level windows instead of delivering it directly, and no event loop runs here, so the
    // events are flushed by hand; null stands for all receivers.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(dialogBlocks(*dialog).value(0).value(0), QStringLiteral("What is it?"));
    QCOMPARE(openButton(*panel)->text(), QStringLiteral("Functional Knowledge"));
}

QTEST_MAIN(TestFunctionalKnowledgeWidgets)
#include "TestFunctionalKnowledgeWidgets.moc"

