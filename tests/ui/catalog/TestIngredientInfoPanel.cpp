/*
 * Builds Ingredient values by hand, gives them to an IngredientInfoPanel through showIngredient()
 * and reads the result back from the panel's labels, tabs and sections. The row checks find a
 * value by the text of its name label, so they depend on the wording and grid position of a row.
 * init() rebuilds a small catalog before each test and data row, while the data folder, emptied
 * once in initTestCase(), and the picture cache carry over from test to test. The two layout tests
 * put the panel on screen, because they need real geometry; the others read a panel that is never
 * shown.
 */
#include "catalog/IngredientNameLocalizer.h"
#include "catalog/ReferenceCodes.h"
#include "platform/AppDataPaths.h"
#include "ui/catalog/IngredientDetailSections.h"
#include "ui/catalog/IngredientInfoPanel.h"
#include "ui/common/IngredientPictureCache.h"
#include "support/ui/WrappedTextsLaidOut.h"
#include "ui/common/theme/StyleManager.h"
#include "support/FixturePaths.h"

#include <QApplication>
#include <QDir>
#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QScopeGuard>
#include <QScrollArea>
#include <QStandardPaths>
#include <QTabWidget>
#include <QtTest>

namespace {

// The em dash expected wherever a row has no value to show.
const QString kDash = QString(QChar(0x2014));

/** The value label in the grid row whose name label reads `name`. */
QLabel *valueOf(const QWidget &panel, const QString &name)
{
    for (QLabel *label : panel.findChildren<QLabel *>()) {
        // The role is checked as well as the text, so another label that happens to read the same
        // is not taken for a row name.
        if (label->text() != name || label->property("role").toString() != QLatin1String("nutrition-label"))
            continue;
        // The cast gives null when the parent's layout is not a grid, and the index then stays at
        // -1, which leads to the search through nested grids below.
        auto *grid = qobject_cast<QGridLayout *>(label->parentWidget()->layout());
        QGridLayout *owner = grid;
        int index = owner ? owner->indexOf(label) : -1;
        if (index < 0) {
            // Rows of a section live in a grid inside the section's vertical layout.
            for (QGridLayout *g : label->parentWidget()->findChildren<QGridLayout *>()) {
                if (g->indexOf(label) >= 0) {
                    owner = g;
                    index = g->indexOf(label);
                    break;
                }
            }
        }
        // A matching label that sits in no grid is passed over, and the search goes on with the
        // next one.
        if (index < 0)
            continue;
        int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
        owner->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
        // The value is expected in column 1 of the same row. Hidden rows are found too, since
        // findChildren() and the grid ignore visibility; emptyState() and gluten() rely on that.
        if (QLayoutItem *item = owner->itemAtPosition(row, 1))
            return qobject_cast<QLabel *>(item->widget());
    }
    return nullptr;
}

// A missing row gives a marker such as "<no row Protein>" instead of a null dereference, so a
// failed comparison names the row that was not found.
QString valueText(const QWidget &panel, const QString &name)
{
    const QLabel *label = valueOf(panel, name);
    return label ? label->text() : QStringLiteral("<no row %1>").arg(name);
}

/** Texts of the labels shown in the panel (visible within it). */
QStringList shownTexts(const QWidget &panel)
{
    // isVisibleTo() asks whether a label would show if the panel did. It therefore works on a
    // panel that was never shown, where isVisible() is false for every label.
    QStringList texts;
    for (const QLabel *label : panel.findChildren<QLabel *>())
        if (label->isVisibleTo(&panel) && !label->text().isEmpty())
            texts << label->text();
    return texts;
}

// Matches the whole text of one label, not a part of it. Tests that look for a fragment use
// shownTexts().filter() instead.
bool shows(const QWidget &panel, const QString &text)
{
    return shownTexts(panel).contains(text);
}

// Finds the picture label by its role. The role stays the same whether the label holds a picture,
// the placeholder or the "No image" text.
QLabel *imageLabel(const QWidget &panel)
{
    for (QLabel *label : panel.findChildren<QLabel *>())
        if (label->property("role").toString() == QLatin1String("image-placeholder"))
            return label;
    return nullptr;
}

// Gives a dry ingredient with only an id and a name. Its nutrition, behaviour and usage values
// stay unset, so a test sees a dash for those it does not fill in itself.
Ingredient builtIn(const QString &id, const QString &name)
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.form = RecipeLineType::Dry;
    return i;
}

// A user-added product with an active reference to the given id. Its own id is fixed as "my_meal",
// which lets unusableReference_data() make it point at itself.
Ingredient customFor(const QString &referenceId)
{
    Ingredient c = builtIn(QStringLiteral("my_meal"), QStringLiteral("My Meal"));
    c.userAdded = true;
    c.hasReferenceAssignment = true;
    c.referenceAssignment.referenceIngredientId = referenceId;
    c.referenceAssignment.status = qint32(ReferenceAssignmentStatus::Active);
    return c;
}

// Writes a 20 by 10 picture of one colour, replacing a file already there. QImage::save() does not
// create folders, so the path is made first; false means that either step failed.
bool writePicture(const QString &path, const QColor &colour)
{
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(colour);
    return QDir().mkpath(QFileInfo(path).absolutePath()) && image.save(path);
}

} // namespace

// QtTest runs the private slots in the order declared here, and a slot ending in _data supplies
// the rows for the slot of the same name without that ending. A new test must be declared among
// these slots to be run.
class TestIngredientInfoPanel : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void emptyState();
    void usageRow_data();
    void usageRow();
    void stockAndDensityTexts_data();
    void stockAndDensityTexts();
    void pictureCandidates();
    void pictureFromTheDataFolderAndCache();
    void pictureOverTheCapIsNotDecoded();
    void gluten_data();
    void gluten();
    void notes_data();
    void notes();
    void referenceBasis();
    void unusableReference_data();
    void unusableReference();
    void inheritedBehaviour();
    void oilFromTheIntelligenceRecords();
    void functionalKnowledgeTab();
    void titleAndSections();
    void valuesStayInsideTheCard();
    void aSecondLayoutPassLaysNoTextOutAgain();

private:
    // Row 0 is the built-in fish meal and row 1 the user-added paste. Tests pass its address to
    // the panel, and take these rows by index, so the order matters.
    QList<Ingredient> m_catalog;
};

void TestIngredientInfoPanel::initTestCase()
{
    // Test mode and the application names come before the data folder is asked for. QStandardPaths
    // builds its locations from them, and removeRecursively() below deletes the folder with all
    // its contents.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("QvnTests"));
    QCoreApplication::setApplicationName(QStringLiteral("TestIngredientInfoPanel"));
    QDir(AppDataPaths::dataDir()).removeRecursively();
    // The names and texts are looked up in a translation fixture, and the %1 stays in the pattern
    // for the localizer to fill in.
    IngredientNameLocalizer::setResourcePathPattern(
        TestPaths::testDataFile(QStringLiteral("search/translations_%1.json")));
}

void TestIngredientInfoPanel::init()
{
    // QtTest calls this before each test and also before each data row, so a change to m_catalog
    // cannot leak into the next one. Only these four values are set on the fish meal: its fibre
    // shows as a dash in referenceBasis(), and inheritedBehaviour() expects 0.35 and 0.42 from
    // here.
    Ingredient fish = builtIn(QStringLiteral("fish_meal"), QStringLiteral("Fish Meal"));
    fish.protein.set(65.0);
    fish.fat.set(9.0);
    fish.solubility.set(0.35);
    fish.bindingRating.set(0.42);
    m_catalog = {fish, builtIn(QStringLiteral("user_paste"), QStringLiteral("User Paste"))};
    m_catalog[1].userAdded = true;
}

void TestIngredientInfoPanel::emptyState()
{
    IngredientInfoPanel panel;
    QVERIFY(shows(panel, QStringLiteral("Select an ingredient")));
    QVERIFY(!imageLabel(panel)->pixmap().isNull()); // the placeholder
    // The Protein row exists without an ingredient but holds no text, not even a dash; valueText()
    // would return its marker if the row were absent.
    QCOMPARE(valueText(panel, QStringLiteral("Protein")), QString());
    // The Gluten row is built but hidden, so the label must be found and then reported as not
    // visible.
    QVERIFY(!valueOf(panel, QStringLiteral("Gluten"))->isVisibleTo(&panel));
    auto *tabs = panel.findChild<QTabWidget *>(QStringLiteral("ingredientInfoDetailTabs"));
    QVERIFY(tabs);
    QCOMPARE(tabs->currentIndex(), 0);
    // Tab 1 is for functional knowledge. With no section installed it must be both hidden and
    // disabled, leaving tab 0 as the current one.
    QVERIFY(!tabs->isTabVisible(1));
    QVERIFY(!tabs->isTabEnabled(1));
    // The amino section stays visible with a dash in each row.
    const auto *amino = panel.findChild<IngredientCatalogAminoSection *>();
    QVERIFY(amino->isVisibleTo(&panel));
    // Eight rows, each holding the dash: this QStringList constructor repeats one text the given
    // number of times.
    QCOMPARE(amino->rowTexts(), QStringList(8, kDash));
}

void TestIngredientInfoPanel::usageRow_data()
{
    // A negative bound means that the value is left unset, since usageRow() sets only bounds of
    // zero or more. A lone minimum of 2 serves as both ends, a lone maximum of 8 starts from 0.0,
    // and 8 to 2 is put in order as 2.0 to 8.0. Two zeros count as no usage at all and give the
    // dash.
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<QString>("text");
    QTest::addRow("min 2 only") << 2.0 << -1.0 << QStringLiteral("2.0 % – 2.0 %");
    QTest::addRow("max 8 only") << -1.0 << 8.0 << QStringLiteral("0.0 % – 8.0 %");
    QTest::addRow("both zero") << 0.0 << 0.0 << kDash;
    QTest::addRow("reversed") << 8.0 << 2.0 << QStringLiteral("2.0 % – 8.0 %");
    QTest::addRow("neither") << -1.0 << -1.0 << kDash;
}

void TestIngredientInfoPanel::usageRow()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(QString, text);
    // Works on a copy, so the bounds never reach the catalog that is passed along with it.
    Ingredient i = m_catalog[0];
    if (min >= 0.0)
        i.usageMin.set(min);
    if (max >= 0.0)
        i.usageMax.set(max);
    IngredientInfoPanel panel;
    panel.showIngredient(i, false, &m_catalog);
    QCOMPARE(valueText(panel, QStringLiteral("Usage")), text);
}

void TestIngredientInfoPanel::stockAndDensityTexts_data()
{
    QTest::addColumn<bool>("inStock");
    QTest::addColumn<bool>("exampleStock");
    QTest::addColumn<double>("density");
    QTest::addColumn<QString>("stockText");
    QTest::addColumn<QString>("densityText");
    // Densities are shown with two decimals, so 0.6 reads 0.60 and 0.05 keeps its last digit; with
    // one decimal that digit would be lost.
    QTest::addRow("own stock") << true << false << 0.6 << "In stock" << "0.60 g/ml";
    QTest::addRow("showcase stock") << true << true << 1.04 << "Showcase example stock" << "1.04 g/ml";
    // Lift materials are lighter than a tenth of a gram per millilitre.
    QTest::addRow("a lift material") << true << false << 0.05 << "In stock" << "0.05 g/ml";
    // The example flag is true here on purpose: without stock it must change neither the text nor
    // the tooltip. The density of -1 is the sign for leaving it unset.
    QTest::addRow("no stock, no density") << false << true << -1.0 << "Not in stock" << kDash;
}

void TestIngredientInfoPanel::stockAndDensityTexts()
{
    QFETCH(bool, inStock);
    QFETCH(bool, exampleStock);
    QFETCH(double, density);
    QFETCH(QString, stockText);
    QFETCH(QString, densityText);
    Ingredient i = m_catalog[0];
    i.density = {};
    if (density >= 0.0)
        i.density.set(density);
    IngredientInfoPanel panel;
    panel.showIngredient(i, inStock, &m_catalog, exampleStock);
    QCOMPARE(valueText(panel, QStringLiteral("My Inventory")), stockText);
    QCOMPARE(valueText(panel, QStringLiteral("Density")), densityText);
    // A tooltip is expected only when the ingredient is in stock and that stock is the showcase
    // example. In the other rows it must be empty.
    QCOMPARE(valueOf(panel, QStringLiteral("My Inventory"))->toolTip().isEmpty(), !(inStock && exampleStock));
}

void TestIngredientInfoPanel::pictureCandidates()
{
    // The id is trimmed and lowercased, then tried in two spellings: hyphens and spaces as
    // underscores, and with the separators dropped. Each spelling is tried with four extensions,
    // which makes eight paths, and the order of the list is part of the check.
    const QStringList expected = {
        ":/images/ingredients/fish_meal_extra.png",  ":/images/ingredients/fish_meal_extra.jpg",
        ":/images/ingredients/fish_meal_extra.jpeg", ":/images/ingredients/fish_meal_extra.webp",
        ":/images/ingredients/fishmealextra.png",    ":/images/ingredients/fishmealextra.jpg",
        ":/images/ingredients/fishmealextra.jpeg",   ":/images/ingredients/fishmealextra.webp",
    };
    QCOMPARE(IngredientInfoPanel::builtInPictureCandidates(QStringLiteral(" Fish-Meal Extra ")), expected);
    // An id without separators has the same text in both spellings, so its paths are listed once:
    // four and not eight.
    QCOMPARE(IngredientInfoPanel::builtInPictureCandidates(QStringLiteral("krill")).size(), 4);
    Ingredient i = builtIn(QStringLiteral("Fish-Meal Extra"), QStringLiteral("Extra"));
    // None of the candidates for this id exists as a resource, so the lookup ends at the
    // placeholder.
    QCOMPARE(IngredientInfoPanel::picturePathFor(i), IngredientInfoPanel::placeholderPicturePath());
}

void TestIngredientInfoPanel::pictureFromTheDataFolderAndCache()
{
    const QString relative = QStringLiteral("images/ingredients/fish_meal.png");
    const QString absolute = QDir(AppDataPaths::dataDir()).filePath(relative);
    QVERIFY(writePicture(absolute, Qt::red));
    Ingredient i = m_catalog[0];
    // The leading spaces check that the path is trimmed before it is resolved against the data
    // folder.
    i.imagePath = QStringLiteral("  ") + relative;
    QCOMPARE(IngredientInfoPanel::picturePathFor(i), absolute);

    IngredientInfoPanel panel;
    panel.resize(400, 900);
    panel.showIngredient(i, false, &m_catalog);
    // The cache is keyed by the absolute path, not by the ingredient's id or by the relative path
    // it carries.
    QVERIFY(ingredientPictureCache().contains(absolute));
    const QImage shown = imageLabel(panel)->pixmap().toImage();
    QVERIFY(!shown.isNull());
    // The centre pixel lies inside the picture whatever size it was scaled to, and PNG is
    // lossless, so the colour can be compared exactly.
    QCOMPARE(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(Qt::red));

    // The same path keeps its cached picture even when the file behind it changes.
    QVERIFY(writePicture(absolute, Qt::blue));
    panel.showIngredient(i, false, &m_catalog);
    const QImage again = imageLabel(panel)->pixmap().toImage();
    // Still red although the file is now blue: the second call takes the picture from the cache
    // and does not read the file again.
    QCOMPARE(again.pixelColor(again.width() / 2, again.height() / 2), QColor(Qt::red));

    // A path naming no file falls back to the placeholder.
    i.imagePath = QStringLiteral("images/none.png");
    QCOMPARE(IngredientInfoPanel::picturePathFor(i), IngredientInfoPanel::placeholderPicturePath());
}

void TestIngredientInfoPanel::pictureOverTheCapIsNotDecoded()
{
    // A picture that decodes, padded to one byte over the 8 MiB a picture may take.
    const QString relative = QStringLiteral("images/ingredients/krill_big.png");
    // This file name is used by no other test. The cache is shared, so a path shown earlier could
    // already be in it and the contains() check below would prove nothing.
    const QString absolute = QDir(AppDataPaths::dataDir()).filePath(relative);
    QVERIFY(writePicture(absolute, Qt::red));
    QFile file(absolute);
    QVERIFY(file.open(QIODevice::ReadWrite));
    // Growing the file to 8388609 bytes leaves the picture data at its start intact, so only the
    // size can be the reason for turning it down.
    QVERIFY(file.resize(8 * 1024 * 1024 + 1));
    file.close();
    Ingredient i = m_catalog[0];
    i.imagePath = relative;

    IngredientInfoPanel panel;
    panel.resize(400, 900);
    panel.showIngredient(i, false, &m_catalog);
    QVERIFY(!ingredientPictureCache().contains(absolute));
    // An existing file that is too large gives the "No image" text, not the placeholder picture
    // used when the path names no file.
    QVERIFY(imageLabel(panel)->pixmap().isNull());
    QCOMPARE(imageLabel(panel)->text(), QStringLiteral("No image"));
}

void TestIngredientInfoPanel::gluten_data()
{
    QTest::addColumn<double>("gluten");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QString>("text");
    // The row appears from 0.001 on, judged by the magnitude, so -0.02 shows too. The limit is
    // tested on the value and not on its text: 0.001 is visible although two decimals turn it into
    // 0.00.
    QTest::addRow("below a thousandth") << 0.0005 << false << QString();
    QTest::addRow("a thousandth") << 0.001 << true << QStringLiteral("0.00");
    QTest::addRow("negative") << -0.02 << true << QStringLiteral("-0.02");
}

void TestIngredientInfoPanel::gluten()
{
    QFETCH(double, gluten);
    QFETCH(bool, shown);
    QFETCH(QString, text);
    Ingredient i = m_catalog[0];
    i.gluten.set(gluten);
    IngredientInfoPanel panel;
    panel.showIngredient(i, false, &m_catalog);
    // valueOf() also finds a hidden row, so the same two checks serve both the shown and the
    // hidden cases.
    QLabel *value = valueOf(panel, QStringLiteral("Gluten"));
    QCOMPARE(value->isVisibleTo(&panel), shown);
    QCOMPARE(value->text(), text);
}

void TestIngredientInfoPanel::notes_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::addColumn<bool>("userAdded");
    QTest::addColumn<QString>("notes");
    // The ingredient's own description comes first and is trimmed, even though the id also has an
    // entry.
    QTest::addRow("own description wins") << "fish_meal" << "Fish Meal" << " Own text. " << false << "Own text.";
    // The id matches in spite of capitals and the hyphen. The name "x" has no entry, so the text
    // can only come from the id; the next row turns this round, with the match coming from the
    // name.
    QTest::addRow("entry of the id") << "Fish-Meal" << "x" << "" << false << "Ground, dried fish.";
    QTest::addRow("entry of the name") << "lt_fishmeal_94" << "Fish Meal" << "" << false << "Ground, dried fish.";
    // The same entry is found for a user-added product, but it is marked as a reference
    // description under the sentence saying that the product has none of its own.
    QTest::addRow("user-added gets the reference text")
        << "fish_meal" << "My Fish" << "" << true
        << "No product-specific description available.\n\nReference description:\nGround, dried fish.";
    QTest::addRow("nothing found") << "cork_dust" << "Cork Dust" << "" << false
                                   << "No product-specific description available.";
    // The plastic rows' warning stands above the description, as the guided lists give it.
    QTest::addRow("a lift material that stays in the water")
        << "hollow_plastic_microspheres" << "Hollow Plastic Microspheres" << "Light plastic spheres." << false
        << "Not food: a fish may swallow the bait, and the material does not break down, so it stays in the water. "
           "Use cork, balsa or food-grade puffed materials first; keep this one to hook baits.\nLight plastic spheres.";
}

void TestIngredientInfoPanel::notes()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QFETCH(bool, userAdded);
    QFETCH(QString, notes);
    Ingredient i = builtIn(id, name);
    i.description = description;
    i.userAdded = userAdded;
    IngredientInfoPanel panel;
    panel.showIngredient(i, false, &m_catalog);
    auto *label = panel.findChild<QLabel *>(QStringLiteral("ingredientCatalogNotesLabel"));
    QCOMPARE(label->text(), notes);
}

void TestIngredientInfoPanel::referenceBasis()
{
    // The custom product is not itself in m_catalog. Only its reference has to be found there.
    Ingredient custom = customFor(QStringLiteral("fish_meal"));
    IngredientInfoPanel panel;
    panel.showIngredient(custom, true, &m_catalog);
    QVERIFY2(shows(panel, QStringLiteral("Reference basis: Fish Meal")), qPrintable(shownTexts(panel).join('|')));
    QVERIFY(shows(panel, QStringLiteral("Local nutrition not set. Recipe calculations use the product’s locally "
                                        "entered nutritional values only.")));
    // Only %1 is replaced by arg(); the other percent signs are followed by a line break, not a
    // digit, and stay as they are. The fibre is a dash because init() sets none.
    const QString reference = QStringLiteral("Protein in reference ingredient: 65.0 %\nFat in reference ingredient: "
                                             "9.0 %\nCrude fibre in reference ingredient: %1\n\nNot used in calculations for "
                                             "this product until entered as local product values.\nReference: Fish Meal")
                                  .arg(kDash);
    QVERIFY2(shows(panel, reference), qPrintable(shownTexts(panel).join('|')));
    // The reference's 65.0 % appears only in the reference text. The product's own Protein row
    // stays a dash, so lent nutrition is never mistaken for entered nutrition.
    QCOMPARE(valueText(panel, QStringLiteral("Protein")), kDash);
    QCOMPARE(valueText(panel, QStringLiteral("My Ingredients")), QStringLiteral("Member of My Ingredients"));
    QCOMPARE(valueText(panel, QStringLiteral("My Inventory")), QStringLiteral("In stock"));

    // Local protein: the caption goes, the reference data stays.
    custom.protein.set(50.0);
    panel.showIngredient(custom, false, &m_catalog);
    QVERIFY(shownTexts(panel).filter(QStringLiteral("Local nutrition not set")).isEmpty());
    QVERIFY(shows(panel, reference));
    QCOMPARE(valueText(panel, QStringLiteral("Protein")), QStringLiteral("50.0 %"));

    // Without a catalog nothing is resolved.
    panel.showIngredient(custom, false, nullptr);
    QVERIFY(shownTexts(panel).filter(QStringLiteral("Reference basis")).isEmpty());
    QVERIFY(shownTexts(panel).filter(QStringLiteral("in reference ingredient")).isEmpty());
    QVERIFY(shows(panel, QStringLiteral("Assigned reference ingredient could not be found.")));
}

void TestIngredientInfoPanel::unusableReference_data()
{
    QTest::addColumn<QString>("referenceId");
    // Three ways for an id to be no reference: it is absent from the catalog, it is there but
    // user-added, or it is the product itself.
    QTest::addRow("not in the catalog") << "cork_dust";
    QTest::addRow("user-added") << "user_paste";
    QTest::addRow("itself") << "my_meal";
}

void TestIngredientInfoPanel::unusableReference()
{
    QFETCH(QString, referenceId);
    QList<Ingredient> catalog = m_catalog;
    // The product is added to a copy of the catalog, so in the "itself" row the id does match an
    // entry and has to be refused for being the product shown.
    catalog << customFor(referenceId);
    IngredientInfoPanel panel;
    panel.showIngredient(catalog.last(), false, &catalog);
    QVERIFY(shows(panel, QStringLiteral("Assigned reference ingredient could not be found.")));
    QVERIFY(shownTexts(panel).filter(QStringLiteral("Reference basis")).isEmpty());
    QVERIFY(shownTexts(panel).filter(QStringLiteral("in reference ingredient")).isEmpty());
}

void TestIngredientInfoPanel::inheritedBehaviour()
{
    Ingredient custom = customFor(QStringLiteral("fish_meal"));
    custom.digestibility.set(0.8); // an own value is shown before a lent one
    custom.attraction.set(0.7);
    IngredientInfoPanel panel;
    panel.showIngredient(custom, false, &m_catalog);
    // 0.80 and 0.70 are the product's own values. 0.35 and 0.42 are lent by the fish meal, and the
    // caption names where they come from.
    QCOMPARE(valueText(panel, QStringLiteral("Digestibility")), QStringLiteral("0.80"));
    QCOMPARE(valueText(panel, QStringLiteral("Solubility")), QStringLiteral("0.35"));
    QCOMPARE(valueText(panel, QStringLiteral("Binding")), QStringLiteral("0.42"));
    QCOMPARE(valueText(panel, QStringLiteral("Attraction")), QStringLiteral("0.70"));
    QVERIFY(shows(panel, QStringLiteral("Inherited from Fish Meal")));

    // The assignment stays active and only its behaviour part is switched off. Solubility falls
    // back to a dash and the caption goes with it.
    custom.referenceAssignment.policy.useBehavioralMetadata = false;
    panel.showIngredient(custom, false, &m_catalog);
    QCOMPARE(valueText(panel, QStringLiteral("Solubility")), kDash);
    QVERIFY(!shows(panel, QStringLiteral("Inherited from Fish Meal")));
}

void TestIngredientInfoPanel::oilFromTheIntelligenceRecords()
{
    // The map is declared before the panel, so it outlives the panel that is given its address.
    IngredientIntelligenceMap records;
    IngredientIntelligence record;
    record.oilContent = 0.12;
    records.insert(QStringLiteral("fish_meal"), record);
    IngredientInfoPanel panel;
    panel.showIngredient(m_catalog[0], false, &m_catalog);
    QCOMPARE(valueText(panel, QStringLiteral("Oil")), kDash);
    panel.setIntelligence(&records);
    // The ingredient is shown again after the records are set, and the Oil row then turns from a
    // dash to the record's 0.12. An oil content set on the ingredient itself goes before the
    // record.
    panel.showIngredient(m_catalog[0], false, &m_catalog);
    QCOMPARE(valueText(panel, QStringLiteral("Oil")), QStringLiteral("0.12"));
    Ingredient own = m_catalog[0];
    own.oilContent.set(0.3);
    panel.showIngredient(own, false, &m_catalog);
    QCOMPARE(valueText(panel, QStringLiteral("Oil")), QStringLiteral("0.30"));
}

void TestIngredientInfoPanel::functionalKnowledgeTab()
{
    IngredientInfoPanel panel;
    auto *tabs = panel.findChild<QTabWidget *>(QStringLiteral("ingredientInfoDetailTabs"));
    auto *section = new QLabel(QStringLiteral("knowledge"));
    QStringList shown;
    int clears = 0;
    // The first callback gets each ingredient shown and returns whether the tab has content for
    // it; the second is told to clear. The section is created without a parent and must have one
    // afterwards, which also settles who deletes it.
    panel.setFunctionalKnowledgeSection(
        section,
        [&shown](const Ingredient &i) {
            shown << i.id;
            return i.id == QLatin1String("fish_meal");
        },
        [&clears] { ++clears; });
    QCOMPARE(section->parentWidget() != nullptr, true);

    panel.showIngredient(m_catalog[0], false, &m_catalog);
    QVERIFY(tabs->isTabVisible(1));
    QVERIFY(tabs->isTabEnabled(1));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Functional Knowledge"));
    tabs->setCurrentIndex(1);
    panel.showIngredient(m_catalog[0], false, &m_catalog);
    QCOMPARE(tabs->currentIndex(), 1); // stays on the tab while it has content

    // The callback returns false for the paste while tab 1 is current. The panel must go back to
    // tab 0 as well as hide the tab.
    panel.showIngredient(m_catalog[1], false, &m_catalog);
    QCOMPARE(tabs->currentIndex(), 0);
    QVERIFY(!tabs->isTabVisible(1));
    // One entry for each showIngredient() call, so installing the section does not call the
    // callback by itself.
    QCOMPARE(shown, (QStringList{"fish_meal", "fish_meal", "user_paste"}));
    // Counted from here, so clear callbacks made by the earlier calls do not matter. clear() must
    // add exactly one.
    const int before = clears;
    panel.clear();
    QCOMPARE(clears, before + 1);
}

void TestIngredientInfoPanel::titleAndSections()
{
    Ingredient liquid = builtIn(QStringLiteral("cod_liver_oil"), QStringLiteral("Cod Liver Oil"));
    // The liquid form is what brings up the liquid composition section. No composition is given,
    // so its caption calls the figures a fallback estimate.
    liquid.form = knownRecipeLineType(QStringLiteral("Liquid"));
    liquid.unit = QStringLiteral("ml");
    liquid.preservation.present = true;
    liquid.preservation.targetUsePctMax = 0.3;
    IngredientInfoPanel panel;
    panel.showIngredient(liquid, false, &m_catalog);
    QVERIFY(shows(panel, QStringLiteral("Cod Liver Oil")));
    QCOMPARE(valueText(panel, QStringLiteral("Form")), QStringLiteral("Liquid / ml"));
    QCOMPARE(valueText(panel, QStringLiteral("My Ingredients")), QStringLiteral("Not in My Ingredients"));
    QCOMPARE(valueText(panel, QStringLiteral("My Inventory")), QStringLiteral("Not in stock"));
    const auto *liquidSection = panel.findChild<IngredientCatalogLiquidCompositionSection *>();
    QVERIFY(liquidSection->isVisibleTo(&panel));
    QCOMPARE(liquidSection->captionText(), QStringLiteral("Liquid composition: fallback estimate"));
    const auto *preservation = panel.findChild<IngredientCatalogPreservationSection *>();
    // Only the maximum of 0.3 is set, and the missing lower end is written as 0.00.
    QVERIFY(preservation->valueText().contains(QStringLiteral("Target use: 0.00–0.30%")));
    const auto *confidence = panel.findChild<IngredientCatalogDataConfidenceSection *>();
    QCOMPARE(confidence->text(), QStringLiteral("Preservation: Catalog data"));

    panel.setTitle(QStringLiteral("   "));
    // A title of spaces alone is ignored and the name stays; any other title is trimmed before it
    // is shown.
    QVERIFY(shows(panel, QStringLiteral("Cod Liver Oil")));
    panel.setTitle(QStringLiteral("  Renamed Oil "));
    QVERIFY(shows(panel, QStringLiteral("Renamed Oil")));

    panel.clear();
    QVERIFY(!liquidSection->isVisibleTo(&panel));
    QVERIFY(!preservation->isVisibleTo(&panel));
    QVERIFY(shows(panel, QStringLiteral("Select an ingredient")));
}

void TestIngredientInfoPanel::valuesStayInsideTheCard()
{
    // The panel is laid out empty first; an ingredient's longer values must then still fit
    // the overview's viewport (its pairs of sections stacking where they no longer fit side
    // by side), at every width the catalog's splitter can give it.
    Ingredient rich = builtIn(QStringLiteral("fish_meal"), QStringLiteral("Fish Meal"));
    // Fills many rows at once, so that both sections of a side-by-side pair have values that need
    // room.
    rich.protein.set(65.0);
    rich.fat.set(9.0);
    rich.fiber.set(1.5);
    // A value as wide as a long language's: the nutrition column does not wrap.
    rich.density.set(123456789.5);
    rich.digestibility.set(0.88);
    rich.solubility.set(0.35);
    rich.bindingRating.set(0.42);
    rich.attraction.set(0.8);
    rich.oilContent.set(0.12);
    rich.usageMin.set(5.0);
    rich.usageMax.set(40.0);
    // A tag is one word: the identity section can wrap between tags only.
    rich.functionalTags = QStringLiteral("marine, digestibility-and-attraction-enhancer");
    // The theme's sheet puts a border and padding around the card.
    StyleManager::instance()->applyTheme(qApp, StyleManager::Theme::Light);
    // Texts as wide as a longer language's.
    const QFont applicationFont = QApplication::font();
    // The application font is kept aside before it is enlarged; a 10 point font becomes 13 points
    // here.
    QFont large = applicationFont;
    large.setPointSizeF(applicationFont.pointSizeF() * 1.3);
    QApplication::setFont(large);
    // The style sheet and font belong to the whole application and would affect later tests. The
    // guard restores them even when a QVERIFY in the loop leaves the function early.
    const auto plain = qScopeGuard([&] {
        qApp->setStyleSheet(QString());
        QApplication::setFont(applicationFont);
    });
    QStringList clipped;
    // Covers 46 widths, from 360 to 720 in steps of 8. Each gets a new panel, because the empty
    // layout before the ingredient arrives is part of the case.
    for (int width = 360; width <= 720; width += 8) {
        IngredientInfoPanel panel;
        panel.resize(width, 900);
        panel.show();
        QVERIFY(QTest::qWaitForWindowExposed(&panel));
        QCoreApplication::processEvents();
        panel.showIngredient(rich, true, &m_catalog, true);
        QCoreApplication::processEvents();
        QWidget *viewport = nullptr;
        // Only a scroll area that is really on screen counts, which leaves out those on tab pages
        // that are not current.
        for (const QScrollArea *scroll : panel.findChildren<QScrollArea *>())
            if (scroll->isVisible())
                viewport = scroll->viewport();
        QVERIFY(viewport);
        for (const QLabel *label : viewport->findChildren<QLabel *>()) {
            // The label's right edge in viewport coordinates. A label starting at 300 and 70 wide
            // ends at 370 and is reported when the viewport is 360 wide.
            const int right = label->mapTo(viewport, QPoint(label->width(), 0)).x();
            if (label->isVisible() && !label->text().isEmpty() && right > viewport->width())
                clipped << QStringLiteral("%1: \"%2\" ends at %3 of %4")
                               .arg(width)
                               .arg(label->text().left(30))
                               .arg(right)
                               .arg(viewport->width());
        }
    }
    // Offending labels are collected over all widths and reported together, so one failure shows
    // every width that is affected.
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

// The macro needs only the class declaration, so the test defined below it still belongs to the
// class and runs with the rest.
QTEST_MAIN(TestIngredientInfoPanel)
void TestIngredientInfoPanel::aSecondLayoutPassLaysNoTextOutAgain()
{
    // The panel's wrapped texts keep what they measured: a layout pass at the same widths
    // measures none of them again.
    Ingredient rich = builtIn(QStringLiteral("fish_meal"), QStringLiteral("Fish Meal"));
    rich.protein.set(65.0);
    rich.usageMin.set(5.0);
    rich.usageMax.set(40.0);
    rich.functionalTags = QStringLiteral("marine, digestibility-and-attraction-enhancer");
    rich.description = QStringLiteral("A low-temperature meal from whole fish; its oil is kept below ten percent.");
    IngredientInfoPanel panel;
    panel.resize(480, 900);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.showIngredient(rich, true, &m_catalog, true);
    // Lets the event loop finish the layout work started by showIngredient(). The pass measured
    // next must be a repeated one, not the first with these texts.
    QTest::qWait(50);

    const QStringList again = WrappedTexts::laidOutAgain(&panel);
    // The list holds the texts that were laid out again. It must be empty, and on failure it is
    // printed one text per line.
    QVERIFY2(again.isEmpty(), qPrintable(again.join(QLatin1Char('\n'))));
}

#include "TestIngredientInfoPanel.moc"
