/*
 * Pins the tables and word rules that divide an ingredient among role groups such as protein,
 * binder and cereal. Three sources are tested apart: the category table, keywords in the key and
 * name, and tags; the fallback then shows keywords being asked before tags. A split is an ordered
 * list of group and share, and the last slot pours grams through such splits into one map. Most
 * checks turn a split into text first, so a failure shows the whole result at once.
 */
#include "analysis/insights/RoleGroupRules.h"
#include "catalog/IngredientIntelligence.h"
#include "support/NearCompare.h"

#include <QtTest>

namespace {

// Keeps the order of the split, so the expected texts fix the order of the groups as well as their
// shares. A share of 1.0 prints as "1", and an empty split gives an empty text, which is how the
// tables below write "no rule matched".
QString splitText(const RoleGroupSplit &split)
{
    QStringList parts;
    for (const auto &entry : split)
        parts << QStringLiteral("%1:%2").arg(entry.first).arg(entry.second);
    return parts.join(QLatin1Char(','));
}

} // namespace

class TestRoleGroupRules : public QObject
{
    Q_OBJECT

private slots:
    void categoryTable_data()
    {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("expected");
        // Normalizing trims the ends, lowers the case and folds inner runs of spaces into one. The
        // dash in the next row is not turned into a space, so that key finds nothing.
        QTest::addRow("blanks, capitals and space runs") << "  Plant   Protein " << "protein:0.7,binder:0.3";
        QTest::addRow("dash is kept") << "plant-protein" << "";
        // Shares need not add up to 1: this category passes on just 0.05 of its weight.
        QTest::addRow("hookbait tech") << "Hookbait Tech" << "additive:0.05";
        QTest::addRow("fibre spelling") << "Fibre" << "fiber:1";
        QTest::addRow("cereal") << "Cereal" << "cereal:0.65,binder:0.35";
        QTest::addRow("seed has no row") << "Seed" << "";
    }
    void categoryTable()
    {
        QFETCH(QString, category);
        QFETCH(QString, expected);
        QCOMPARE(splitText(roleSplitForCategory(normalizeRoleCategoryKey(category))), expected);
    }

    void categoryTableHasFifteenEntries()
    {
        // The rows above sample the table, so an added or dropped entry could slip past them. The
        // size check makes such a change show up here.
        QCOMPARE(roleGroupCategoryTable().size(), 15);
    }

    void categoryText()
    {
        // The entry and the catalog hold different categories for the same ingredient, so the
        // result tells which source was used. The entry wins while its category has text, and the
        // catalog steps in when that category is empty or the entry is null.
        IngredientIntelligence entry;
        entry.category = QStringLiteral("  Cereal ");
        const QHash<QString, QString> catalog{{QStringLiteral("maize_meal"), QStringLiteral(" Binder ")}};
        QCOMPARE(roleCategoryText(&entry, QStringLiteral("maize_meal"), &catalog), QStringLiteral("Cereal"));
        entry.category.clear();
        QCOMPARE(roleCategoryText(&entry, QStringLiteral("maize_meal"), &catalog), QStringLiteral("Binder"));
        QCOMPARE(roleCategoryText(nullptr, QStringLiteral("maize_meal"), &catalog), QStringLiteral("Binder"));
        QCOMPARE(roleCategoryText(nullptr, QStringLiteral("maize_meal"), nullptr), QString());
        // The key is looked up as given, with its case, so callers must pass it in the form the
        // map uses.
        QCOMPARE(roleCategoryText(nullptr, QStringLiteral("Maize_Meal"), &catalog), QString());
    }

    void groupFromTags_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("expected");
        // A tag list yields one group, so the order of the rules matters: "base" beats "protein"
        // here although it comes second in the list. In the same way "birdfood" beats "oil" below.
        QTest::addRow("popup base is cereal") << QStringList{"protein", "base"} << "cereal";
        QTest::addRow("protein") << QStringList{"fish"} << "protein";
        QTest::addRow("birdfood") << QStringList{"birdfood", "oil"} << "birdfood";
        QTest::addRow("soluble") << QStringList{"liver"} << "soluble";
        QTest::addRow("oil") << QStringList{"fat"} << "oil";
        QTest::addRow("fibre") << QStringList{"fibre"} << "fiber";
        // "fish" is a protein tag, but "fishmeal" is another tag and not a match for it.
        QTest::addRow("whole tags only") << QStringList{"fishmeal"} << "";
        QTest::addRow("none") << QStringList{} << "";
    }
    void groupFromTags()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, expected);
        QCOMPARE(roleGroupFromTags(tags), expected);
    }

    void keywords_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("expected");
        // Several rules can fit one name, and the first match decides. The general flour rule
        // would give cereal 0.7 and binder 0.3, so the soya, rice and wheat rules have to be tried
        // before it.
        QTest::addRow("soya flour before flour") << "soya_flour" << "Soya flour" << "dry" << "protein:0.6,binder:0.4";
        QTest::addRow("rice flour") << "rice_flour" << "Rice flour" << "dry" << "binder:0.85,cereal:0.15";
        QTest::addRow("corn flour reaches flour rule") << "corn_flour" << "Corn flour" << "dry" << "cereal:0.7,binder:0.3";
        QTest::addRow("semolina") << "semolina" << "Semolina" << "dry" << "binder:0.85,cereal:0.15";
        QTest::addRow("wheat flour") << "wheat_flour" << "Wheat flour" << "dry" << "binder:0.85,cereal:0.15";
        // For egg and albumin the line type takes part in the decision: dry egg albumin is
        // protein, while liquid fresh egg is binder.
        QTest::addRow("dry egg albumin") << "egg_albumin" << "Egg albumin" << "dry" << "protein:1";
        QTest::addRow("liquid fresh egg") << "fresh_egg" << "Fresh egg" << "liquid" << "binder:1";
        QTest::addRow("whole egg powder matches nothing") << "whole_egg_powder" << "Whole egg powder" << "dry" << "";
        QTest::addRow("albumin dry") << "albumin" << "Albumin" << "dry" << "protein:1";
        // The word "powder" in the key stands in for a dry type. Without it, the liquid albumin of
        // the next row matches nothing.
        QTest::addRow("albumin powder key") << "albumin_powder" << "Albumin" << "liquid" << "protein:1";
        QTest::addRow("albumin liquid") << "albumin" << "Albumin" << "liquid" << "";
        QTest::addRow("fishmeal") << "lt94_fishmeal" << "LT94" << "dry" << "protein:1";
        // An empty name is allowed, and the key alone can then satisfy a rule.
        QTest::addRow("locust bean gum") << "locust_bean_gum" << "" << "dry" << "binder:1";
        QTest::addRow("corn meal") << "cornmeal" << "Cornmeal" << "dry" << "cereal:0.65,binder:0.35";
        QTest::addRow("hemp") << "hemp_seed" << "" << "dry" << "birdfood:1";
        QTest::addRow("liver powder") << "liver_powder" << "" << "dry" << "soluble:1";
        QTest::addRow("salmon oil") << "salmon_oil" << "Salmon oil" << "liquid" << "oil:1";
        QTest::addRow("sweetener") << "sweetener_x" << "" << "dry" << "additive:1";
        // The key gives no hint in this row, so the match has to come from the name.
        QTest::addRow("flavor spelling") << "x" << "Tutti flavor" << "flavour" << "additive:1";
        // Letters inside unrelated words do not match.
        QTest::addRow("boilie base mix is no oil") << "boilie_base_mix" << "Boilie base mix" << "dry" << "";
        QTest::addRow("guarana is no guar") << "guarana_powder" << "Guarana powder" << "dry" << "";
        QTest::addRow("guar gum") << "guar_gum" << "Guar gum" << "dry" << "binder:1";
        // The wheat rule must not fire on "buckwheat", but "flour" is still a whole word, so the
        // general flour split applies instead of an empty result.
        QTest::addRow("buckwheat flour is no wheat flour") << "buckwheat_flour" << "Buckwheat flour" << "dry" << "cereal:0.7,binder:0.3";
        QTest::addRow("rye") << "rye_meal" << "" << "dry" << "cereal:0.65,binder:0.35";
        QTest::addRow("dryer is no rye") << "dryer_agent" << "" << "dry" << "";
    }
    void keywords()
    {
        QFETCH(QString, key);
        QFETCH(QString, name);
        QFETCH(QString, type);
        QFETCH(QString, expected);
        QCOMPARE(splitText(roleSplitFromKeywords(key, name, recipeLineTypeFromWord(type))), expected);
    }

    void tagSplits_data()
    {
        QTest::addColumn<QStringList>("tags");
        QTest::addColumn<QString>("expected");
        QTest::addRow("protein alone") << QStringList{"milk"} << "protein:1";
        // Combinations have splits of their own and are not the sum of the single-tag results:
        // protein alone is 1, but with binder beside it the share falls to 0.55.
        QTest::addRow("protein and binder") << QStringList{"protein", "binder"} << "protein:0.55,binder:0.45";
        QTest::addRow("binder and flour") << QStringList{"binder", "flour"} << "binder:0.5,cereal:0.5";
        // A lone binder tag still hands the larger part, 0.55, to cereal.
        QTest::addRow("binder alone") << QStringList{"binder"} << "binder:0.45,cereal:0.55";
        QTest::addRow("cereal alone") << QStringList{"semolina"} << "cereal:0.65,binder:0.35";
        QTest::addRow("birdfood") << QStringList{"birdfood"} << "birdfood:1";
        QTest::addRow("soluble") << QStringList{"yeast"} << "soluble:1";
        QTest::addRow("oil") << QStringList{"oil"} << "oil:1";
        QTest::addRow("fiber") << QStringList{"fiber"} << "fiber:1";
        QTest::addRow("additive") << QStringList{"sweetener"} << "additive:1";
        // Tags and keywords use different word lists: "flavor" in a name leads to additive, but as
        // a tag it gives no split.
        QTest::addRow("flavor is no additive tag") << QStringList{"flavor"} << "";
    }
    void tagSplits()
    {
        QFETCH(QStringList, tags);
        QFETCH(QString, expected);
        QCOMPARE(splitText(roleSplitFromTags(tags)), expected);
    }

    void fallbackPrefersKeywords()
    {
        // The tag is "oil" in both calls. "semolina" meets a keyword rule, so the tag is ignored;
        // "x" meets none, so the tag decides.
        QCOMPARE(splitText(roleSplitFallback(QStringLiteral("semolina"), QString(), {QStringLiteral("oil")},
                                             RecipeLineType::Dry)),
                 QStringLiteral("binder:0.85,cereal:0.15"));
        QCOMPARE(splitText(roleSplitFallback(QStringLiteral("x"), QString(), {QStringLiteral("oil")},
                                             RecipeLineType::Dry)),
                 QStringLiteral("oil:1"));
    }

    void distribute()
    {
        // Both calls add to the same map. Cereal turns 200 g into 130 g cereal and 70 g binder,
        // and the 10 g of binder then raise the second figure to 80 g. A call that overwrote
        // existing groups would leave 10 g.
        RoleGroupMap map;
        distributeOverSplit(map, roleSplitForCategory(QStringLiteral("cereal")), 200.0);
        distributeOverSplit(map, roleSplitForCategory(QStringLiteral("binder")), 10.0);
        // Cereal comes first in its split, yet the map lists binder first, so the order of the
        // keys does not depend on the order of insertion.
        QCOMPARE(map.keys(), (QStringList{"binder", "cereal"}));
        QVN_COMPARE_NEAR(map.value(QStringLiteral("binder")), 80.0, 1e-9);
        QVN_COMPARE_NEAR(map.value(QStringLiteral("cereal")), 130.0, 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestRoleGroupRules)
#include "TestRoleGroupRules.moc"
