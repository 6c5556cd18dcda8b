/*
 * Checks how an ingredient's id, tags, category, form and protein value become a set of boolean
 * traits, and how a whole catalog becomes a table of them. Single ingredients go through
 * classifyIngredientTraits; the last test builds the table and checks that its entries keep the
 * order of the catalog and point back into it.
 */
#include "core/Ingredient.h"
#include "optimizer/IngredientTraits.h"

#include <QTest>

Q_DECLARE_METATYPE(Ingredient)

namespace {

// The id comes first because several traits are read from it. An unnamed tab means "dry", so
// liquid form then has to come from another field.
Ingredient withTexts(const QString &id, const QString &name, const QString &functionalTags,
                     const QString &category = QString(), const QString &tab = QStringLiteral("dry"))
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.functionalTags = functionalTags;
    i.category = category;
    i.form = knownRecipeLineType(tab);
    return i;
}

} // namespace

class TestIngredientTraits : public QObject
{
    Q_OBJECT
private slots:
    void traits_data()
    {
        QTest::addColumn<Ingredient>("ingredient");
        QTest::addColumn<QString>("trait");
        QTest::addColumn<bool>("expected");
        QTest::addRow("insoluble fibre is not soluble") << withTexts("oat_fibre", "Oat Fibre", "insoluble fibre")
                                                        << "isSoluble" << false;
        QTest::addRow("water_soluble is soluble") << withTexts("x", "X", "water_soluble") << "isSoluble" << true;
        // Only the spelling "color" is a keyword; "colour" does not contain it and gives false.
        QTest::addRow("colour does not count") << withTexts("x", "X", "colour") << "isFlavourOrColour" << false;
        QTest::addRow("color counts") << withTexts("x", "X", "color") << "isFlavourOrColour" << true;
        QTest::addRow("acid_casein id is casein") << withTexts("acid_casein", "Acid Casein", "binder") << "isCasein"
                                                  << true;
        QTest::addRow("base mix tag is pop-up base") << withTexts("x", "X", "base mix") << "isPopupBase" << true;
        QTest::addRow("liquid id without liquid word") << withTexts("liver_liquid", "Liver", "attractor")
                                                       << "isLiquidForm" << true;
        // The liquid id counts only while the tags lack the word "liquid". With the same id,
        // adding that word turns the result from true to false.
        QTest::addRow("liquid id with liquid word") << withTexts("liver_liquid", "Liver", "liquid attractor")
                                                    << "isLiquidForm" << false;
        // Here the form decides, so the word in the tags no longer matters; the capital in
        // "Liquid" is accepted.
        QTest::addRow("liquid tab") << withTexts("csl", "CSL", "liquid attractor", "Additive", "Liquid") << "isLiquidForm"
                                    << true;
        QTest::addRow("molasses id") << withTexts("cane_molasses", "Molasses", "liquid") << "isLiquidForm" << true;
        QTest::addRow("name never tested") << withTexts("x", "Liver powder", "attractor", "Additive") << "isLiver"
                                           << false;
        QTest::addRow("milk makes protein") << withTexts("x", "X", "milk") << "isProtein" << true;
    }
    void traits()
    {
        QFETCH(Ingredient, ingredient);
        QFETCH(QString, trait);
        QFETCH(bool, expected);
        const IngredientTraits t = classifyIngredientTraits(ingredient);
        // Maps the trait names used in the rows to the fields. A new trait row needs an entry here
        // too.
        const QHash<QString, bool> values{
            {"isSoluble", t.isSoluble},   {"isFlavourOrColour", t.isFlavourOrColour}, {"isCasein", t.isCasein},
            {"isPopupBase", t.isPopupBase}, {"isLiquidForm", t.isLiquidForm},         {"isLiver", t.isLiver},
            {"isProtein", t.isProtein}};
        // value() returns false for an unknown key, so without this check a mistyped trait would
        // pass in rows that expect false.
        QVERIFY(values.contains(trait));
        QCOMPARE(values.value(trait), expected);
    }

    void proteinByValue_data()
    {
        QTest::addColumn<double>("protein");
        QTest::addColumn<bool>("isProtein");
        // The limit is inclusive: 12.0 makes a protein, 11.9 does not. The "cereal" tag adds no
        // protein keyword that could hide the effect of the value.
        QTest::addRow("12.0") << 12.0 << true;
        QTest::addRow("11.9") << 11.9 << false;
    }
    void proteinByValue()
    {
        QFETCH(double, protein);
        Ingredient i = withTexts("x", "X", "cereal");
        i.protein.set(protein);
        QTEST(classifyIngredientTraits(i).isProtein, "isProtein");
    }

    void tableFollowsTheCatalog()
    {
        const QList<Ingredient> catalog{withTexts("Krill_Meal", "Krill", "protein,marine", "Marine Protein"),
                                        withTexts("yeast", "Yeast", "yeast|soluble"), Ingredient()};
        const QList<IngredientTraits> table = buildIngredientTraitTable(catalog);
        QCOMPARE(table.size(), 3);
        // The entries hold pointers into the caller's list, not copies. The catalog therefore has
        // to outlive the table and must not be changed in a way that moves its elements.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(table.at(i).ingredient, &catalog.at(i));
        // The two blanks mark the empty tags between the functional tags and the category.
        QCOMPARE(table.at(0).keywordText, QString("protein,marine  marine protein"));
        QCOMPARE(table.at(0).idLower, QString("krill_meal"));
        QVERIFY(table.at(0).isProtein && !table.at(0).isYeast);
        QVERIFY(table.at(1).isYeast && table.at(1).isSoluble);
        // A default-constructed ingredient gets an entry without these traits instead of being
        // skipped, so table and catalog indexes stay aligned.
        QVERIFY(!table.at(2).isProtein && !table.at(2).isLiquidForm && table.at(2).keywordText.isEmpty());
        QVERIFY(buildIngredientTraitTable({}).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestIngredientTraits)
#include "TestIngredientTraits.moc"
