/*
 * Checks how an ingredient line's key, name, tags and optional catalog entry turn into a set of
 * yes/no signals, and tests the text and id helpers on their own. The flag rows feed
 * RecipeInsightsService::lineSignalFlags and compare the whole set of raised flags, so a row fails
 * on an unexpected flag as well as on a missing one. Each data slot fills the table that the slot
 * of the same name without _data reads row by row.
 */
#include "analysis/insights/LineSignalClassification.h"
#include "core/Ingredient.h"

#include <QtTest>

namespace {

// Turns the raised flags into names, in the order of the table below. Expected lists have to use
// that order, because the lists are compared element by element. A flag left out of the table
// would go unnoticed by the rows.
QStringList setFlags(const LineSignalFlags &f)
{
    QStringList names;
    const QList<QPair<const char *, bool>> all = {
        {"fishmeal", f.isFishmeal},   {"marineProtein", f.isMarineProtein},
        {"marine", f.isMarine},       {"predigested", f.isPredigested},
        {"hydrolysate", f.isHydrolysate}, {"yeastExtract", f.isYeastExtract},
        {"krill", f.isKrill},         {"squid", f.isSquid},
        {"glm", f.isGLM},             {"liver", f.isLiver},
        {"birdfood", f.isBirdfood},   {"nutSeed", f.isNutSeed},
        {"milk", f.isMilk},           {"solubleAttractor", f.isSolubleAttractor},
        {"flavour", f.isFlavour},     {"oil", f.isOil},
    };
    for (const auto &entry : all) {
        if (entry.second)
            names << QString::fromLatin1(entry.first);
    }
    return names;
}

} // namespace

class TestLineSignalFlags : public QObject
{
    Q_OBJECT

private slots:
    void normalizeSignalText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::addRow("separators") << "  Green-Lipped__Mussel  " << "green lipped mussel";
        QTest::addRow("white space runs") << "Fish\t\n  Meal" << "fish meal";
        QTest::addRow("empty") << "" << "";
        // Separators at the ends count as white space, so nothing remains after trimming.
        QTest::addRow("only separators") << "_-_" << "";
    }
    void normalizeSignalText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // The :: is needed: inside the class the plain name means the slot, which takes no
        // arguments.
        QCOMPARE(::normalizeSignalText(text), expected);
    }

    void idLists_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("namedFishmeal");
        QTest::addColumn<bool>("marineProteinId");
        QTest::addRow("salmon meal") << "salmon_meal" << true << false;
        // The id may sit anywhere in the key, so additions such as "premium_" and "_lt" do not
        // hide it.
        QTest::addRow("named inside a longer key") << "premium_herring_meal_lt" << true << false;
        QTest::addRow("krill meal") << "krill_meal" << false << true;
        QTest::addRow("krill hydrolysate powder") << "krill_hydrolysate_powder" << false << true;
        // Flavour or oil in the text overrules a marine id, whether joined by an underscore or,
        // two rows further down, by a blank.
        QTest::addRow("marine id that is a flavour") << "squid_powder_flavour" << false << false;
        QTest::addRow("marine id that is an oil") << "krill_meal_oil" << false << false;
        QTest::addRow("marine id ending in oil") << "krill_meal oil" << false << false;
        QTest::addRow("plain fishmeal is no named id") << "fishmeal" << false << false;
    }
    void idLists()
    {
        QFETCH(QString, text);
        QFETCH(bool, namedFishmeal);
        QFETCH(bool, marineProteinId);
        QCOMPARE(isNamedFishmealId(text), namedFishmeal);
        QCOMPARE(isMarineProteinSignalId(text), marineProteinId);
    }

    void flags_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("tags");
        QTest::addColumn<bool>("withCatalog");
        QTest::addColumn<QString>("functionalTags");
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QStringList>("expected");

        QTest::addRow("predigested marine key")
            << "predigested_marine_meal" << "" << "" << false << "" << "" << ""
            << QStringList{"fishmeal", "marineProtein", "marine", "predigested"};
        // Krill wins over the word fishmeal in the name, but the line still counts as marine
        // protein.
        QTest::addRow("krill meal is never fishmeal")
            << "krill_meal" << "Krill fishmeal blend" << "" << false << "" << "" << ""
            << QStringList{"marineProtein", "marine", "krill"};
        // The word fish does not make the line marine: only the oil flag may be raised.
        QTest::addRow("fish oil is an oil, no protein meal")
            << "fish_oil" << "Fish oil" << "" << false << "" << "" << ""
            << QStringList{"oil"};
        QTest::addRow("named fishmeal id")
            << "salmon_meal" << "" << "" << false << "" << "" << ""
            << QStringList{"fishmeal", "marineProtein", "marine"};
        QTest::addRow("milk anywhere in the name")
            << "x" << "Goat buttermilk powder" << "" << false << "" << "" << ""
            << QStringList{"milk"};
        QTest::addRow("catalog category milk")
            << "x" << "" << "" << true << "" << "Milk Protein" << "dry"
            << QStringList{"milk"};
        QTest::addRow("catalog category marine protein")
            << "x" << "" << "" << true << "" << "Marine Protein" << "dry"
            << QStringList{"marineProtein", "marine"};
        // The marineProtein flag, which krill_meal gets, is absent here; the krill and marine
        // flags stay beside the flavour one.
        QTest::addRow("krill flavour keeps krill and marine")
            << "x" << "" << "krill,flavour" << false << "" << "" << ""
            << QStringList{"marine", "krill", "flavour"};
        QTest::addRow("glm in the key")
            << "glm_extract" << "" << "" << false << "" << "" << ""
            << QStringList{"marine", "glm"};
        QTest::addRow("green-lipped mussel name")
            << "x" << "Green-lipped mussel" << "" << false << "" << "" << ""
            << QStringList{"marine", "glm"};
        // Every input is filled and a catalog entry is passed, yet ordinary cereal text raises
        // nothing.
        QTest::addRow("nothing matches")
            << "semolina" << "Semolina" << "cereal" << true << "binder" << "Cereal" << "dry"
            << QStringList{};
        // The two words stand in separate tags, with a blank after the comma, and still combine
        // into one signal.
        QTest::addRow("yeast extract by tags")
            << "x" << "" << "yeast, extract" << false << "" << "" << ""
            << QStringList{"yeastExtract"};
        QTest::addRow("fish hydrolysate in a marine context")
            << "fish_protein_hydrolysate" << "" << "marine" << false << "" << "" << ""
            << QStringList{"marineProtein", "marine", "hydrolysate"};
        // The word protein comes from the functional tags and marine from the category; together
        // they make a marine protein.
        QTest::addRow("protein word with marine category")
            << "x" << "" << "" << true << "protein" << "Marine Ingredients" << "dry"
            << QStringList{"marineProtein", "marine"};
        QTest::addRow("cpsp predigested")
            << "cpsp_90_pre_digested_fishmeal" << "" << "" << false << "" << "" << ""
            << QStringList{"fishmeal", "marineProtein", "marine", "predigested"};
        // One catalog entry raises three flags: its category gives birdfood, and its two
        // functional tags, separated by a bar, give the other two.
        QTest::addRow("catalog soluble attractor and seed")
            << "x" << "" << "" << true << "attractor|seed" << "Birdfood" << "dry"
            << QStringList{"birdfood", "nutSeed", "solubleAttractor"};
        // The tab has no effect here, since withCatalog is false and the row that holds it is not
        // passed; the name alone decides.
        QTest::addRow("liver phrase")
            << "x" << "Liquid liver" << "" << false << "" << "" << "liquid"
            << QStringList{"liver"};
        QTest::addRow("almond phrase")
            << "x" << "Ground almond" << "" << false << "" << "" << ""
            << QStringList{"nutSeed"};
        // The letters of "oil" inside a word do not make an oil.
        QTest::addRow("boilie key is no oil")
            << "boilie_base_mix" << "" << "" << false << "" << "" << ""
            << QStringList{};
        // The letters occur in the line's tags and twice in the functional tags, once at the end
        // of a word in "soil"; none of these may raise the flag.
        QTest::addRow("boilie functional tag is no oil")
            << "x" << "" << "boilie" << true << "boilie|soil" << "Additive" << "dry"
            << QStringList{};
        QTest::addRow("oil tag")
            << "x" << "" << "oil,fish_oil" << false << "" << "" << ""
            << QStringList{"oil"};
        // "nutrition" in the functional tags is no nut.
        QTest::addRow("nutrition is no nut")
            << "x" << "" << "" << true << "nutrition" << "Additive" << "dry"
            << QStringList{};
        QTest::addRow("nut category")
            << "x" << "" << "" << true << "" << "Nut" << "dry"
            << QStringList{"nutSeed"};
    }
    void flags()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, tags);
        QFETCH(bool, withCatalog);
        QFETCH(QString, functionalTags);
        QFETCH(QString, category);
        QFETCH(QString, tab);
        QFETCH(QStringList, expected);

        // The catalog row is always filled in but passed only when withCatalog is set; otherwise
        // the function gets a null pointer and has just key, name and tags to go by.
        Ingredient row;
        row.id = key;
        row.functionalTags = functionalTags;
        row.category = category;
        row.form = knownRecipeLineType(tab);
        const LineSignalFlags flags
            = RecipeInsightsService::lineSignalFlags(key, withCatalog ? &row : nullptr, name, tags);
        QCOMPARE(setFlags(flags), expected);
    }
};

QTEST_GUILESS_MAIN(TestLineSignalFlags)
#include "TestLineSignalFlags.moc"
