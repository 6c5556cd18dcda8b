/*
 * Checks which ingredient families a recipe line counts towards and how large their shares of the
 * dry mix are. Small catalog rows are built from an id, a category and tags, put into a recipe of
 * known weight and classified by classifyFlavourMarine, once by a plain scan and again inside a
 * PreparedCatalogScope that may answer from memory. Both ways have to give the same shares. The id
 * tests at the end cover the two name rules on their own, without a catalog.
 */
#include "analysis/catalogprep/PreparedCatalog.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"
#include "optimizer/DryMixFamilies.h"
#include "support/Builders.h"
#include "support/NearCompare.h"

#include <QTest>

#include <optional>

using TestSupport::recipeLine;
using TestSupport::recipeOf;

namespace {

// The id doubles as the name. A negative solubility means that the value is left unset, which
// differs from a solubility of 0, since 0 would be stored.
Ingredient row(const QString &id, const QString &category, const QString &tags, double solubility = -1.0)
{
    Ingredient i;
    i.id = id;
    i.name = id;
    i.category = category;
    i.functionalTags = tags;
    if (solubility >= 0.0)
        i.solubility.set(solubility);
    return i;
}

const QList<Ingredient> &catalog()
{
    static const QList<Ingredient> rows{
        row("krill_meal", "Marine Protein", "protein"),
        row("lt94_fishmeal", "Marine Protein", "protein,marine"),
        row("lt94_fishmeal_flavour", "Additive", "attractor"),
        row("whole_milk_powder", "Milk Protein", "milk"),
        row("boilie_crumb", "Cereal", "cereal|boilie"),
        row("salmon_oil", "Oil", "oil"),
        row("oat_fibre", "Fibre", "insoluble fibre"),
        row("yeast_extract", "Additive", "yeast|soluble"),
        row("betaine", "Additive", "attractor", 0.9),
        row("squid_powder", "Marine Protein", "squid,marine protein"),
    };
    return rows;
}

// A liquid line is not part of the dry mix, so the filler then weighs the full 1000 g. Either way
// 200 g of the tested line give a share of 0.2. The filler has no catalog row and therefore adds
// to no family.
DryMixFamilyShares sharesOf(const QString &id, double grams, const QString &type = QStringLiteral("dry"))
{
    // 1000 g dry mix: the tested line plus an unknown filler line.
    const double filler = type.trimmed().toLower() == QLatin1String("dry") ? 1000.0 - grams : 1000.0;
    return classifyFlavourMarine(recipeOf({recipeLine(id, grams, type, id), recipeLine("filler", filler)}), catalog());
}

} // namespace

class TestDryMixFamilies : public QObject
{
    Q_OBJECT
private slots:
    void families_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("type");
        // The order of the nine values has to match the list `actual` in families(), because they
        // are compared by position.
        QTest::addColumn<QList<double>>("shares"); // fishmeal, marine, milk, birdfood, hydrolysate, yeast, cereal, oil, soluble
        QTest::addRow("krill_meal is marine, not fishmeal")
            << "krill_meal" << "dry" << QList<double>{0, 0.2, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("lt94 fishmeal") << "lt94_fishmeal" << "dry" << QList<double>{0.2, 0.2, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("lt94 flavour is neither") << "lt94_fishmeal_flavour" << "dry"
                                                 << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("liquid milk line counts as milk")
            << "whole_milk_powder" << "liquid" << QList<double>{0, 0, 0.2, 0, 0, 0, 0, 0, 0};
        QTest::addRow("a boilie tag is no oil") << "boilie_crumb" << "dry" << QList<double>{0, 0, 0, 0, 0, 0, 0.2, 0, 0};
        QTest::addRow("oil") << "salmon_oil" << "dry" << QList<double>{0, 0, 0, 0, 0, 0, 0, 0.2, 0};
        QTest::addRow("insoluble fibre is not soluble") << "oat_fibre" << "dry"
                                                        << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0};
        QTest::addRow("yeast and soluble") << "yeast_extract" << "dry" << QList<double>{0, 0, 0, 0, 0, 0.2, 0, 0, 0.2};
        // This row has no soluble tag; its solubility of 0.9 alone makes it count. The yeast
        // extract above gets there by its tag and counts in two families with its full weight.
        QTest::addRow("soluble by value") << "betaine" << "dry" << QList<double>{0, 0, 0, 0, 0, 0, 0, 0, 0.2};
        QTest::addRow("squid is marine protein") << "squid_powder" << "dry"
                                                 << QList<double>{0, 0.2, 0, 0, 0, 0, 0, 0, 0};
    }
    void families()
    {
        QFETCH(QString, id);
        QFETCH(QString, type);
        QFETCH(QList<double>, shares);
        // Scanned, and inside a search's preparation, which remembers each row's families.
        const PreparedCatalog::Ptr prepared = PreparedCatalog::of(catalog(), 1);
        // Pass 0 runs without a scope. Passes 1 and 2 share one preparation, so the last pass can
        // meet families remembered by the pass before. The optional ends the scope with each turn
        // of the loop.
        for (int pass = 0; pass < 3; ++pass) {
            std::optional<PreparedCatalogScope> scope;
            if (pass > 0)
                scope.emplace(prepared);
            const DryMixFamilyShares s = sharesOf(id, 200.0, type);
            const QList<double> actual{s.fishmeal, s.marineProtein, s.milk,   s.birdfood, s.hydrolysate,
                                       s.yeast,    s.cereal,        s.oil,    s.soluble};
            for (int i = 0; i < shares.size(); ++i)
                QVN_COMPARE_NEAR(actual.at(i), shares.at(i), 1e-12);
        }
    }

    // The remembered families belong to one preparation: after an edit of a
    // row's tags the next revision's preparation classifies the row anew.
    void rememberedFamiliesFollowEdits()
    {
        // The filler has no tags and counts as cereal by its category alone, which is why cereal
        // starts at 1.0 and not at 0.2.
        QList<Ingredient> rows{row("mix", "Cereal", "cereal"), row("filler", "Cereal", QString())};
        const Recipe recipe = recipeOf({recipeLine("Mix", 200.0, "dry", "mix"), recipeLine("Filler", 800.0, "dry", "filler")});
        {
            // The inner block ends this scope before the row is edited, so the old preparation is
            // no longer active when the second one takes over.
            const PreparedCatalogScope scope(PreparedCatalog::of(rows, 11));
            QVN_COMPARE_NEAR(classifyFlavourMarine(recipe, rows).cereal, 1.0, 1e-12);
            QVN_COMPARE_NEAR(classifyFlavourMarine(recipe, rows).milk, 0.0, 1e-12);
        }
        rows[0].functionalTags = QStringLiteral("milk");
        // The edited row needs a new revision number, here 12 after 11. It gains milk with 200 of
        // 1000 g, and cereal stays at 1.0 because the category is still Cereal.
        const PreparedCatalogScope scope(PreparedCatalog::of(rows, 12));
        const DryMixFamilyShares edited = classifyFlavourMarine(recipe, rows);
        QVN_COMPARE_NEAR(edited.milk, 0.2, 1e-12);
        QVN_COMPARE_NEAR(edited.cereal, 1.0, 1e-12);
    }

    void sharesAreClamped()
    {
        // A liquid milk line heavier than the whole dry mix stays at 1.
        const Recipe recipe = recipeOf({recipeLine("Milk", 500.0, "liquid", "whole_milk_powder"),
                                        recipeLine("filler", 100.0)});
        QCOMPARE(classifyFlavourMarine(recipe, catalog()).milk, 1.0);
    }

    // Without a dry line the total to divide by is 0. The shares must then come out as exactly 0
    // and not as infinity or NaN.
    void emptyDryMix()
    {
        const Recipe recipe = recipeOf({recipeLine("Milk", 500.0, "liquid", "whole_milk_powder")});
        const DryMixFamilyShares s = classifyFlavourMarine(recipe, catalog());
        QCOMPARE(s.milk, 0.0);
        QCOMPARE(s.fishmeal, 0.0);
    }

    // The rules work on the id alone, and a matching word is not enough: an id that contains
    // "fishmeal" but ends in "flavour" is neither family, and anchovy oil is no fishmeal. None of
    // these ids satisfies both rules, whereas a classified lt94_fishmeal line counts in both
    // shares.
    void ids_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("fishmeal");
        QTest::addColumn<bool>("marineProtein");
        QTest::addRow("krill_meal") << "krill_meal" << false << true;
        QTest::addRow("lt94_fishmeal_flavour") << "lt94_fishmeal_flavour" << false << false;
        QTest::addRow("cpsp_90") << "cpsp_90" << true << false;
        QTest::addRow("herring_meal") << "herring_meal" << true << false;
        QTest::addRow("anchovy_oil") << "anchovy_oil" << false << false;
        QTest::addRow("soluble_marine_protein") << "soluble_marine_protein" << false << true;
        QTest::addRow("squid_meal") << "squid_meal" << false << true;
    }
    void ids()
    {
        QFETCH(QString, id);
        QTEST(isFishmealId(id), "fishmeal");
        QTEST(isMarineProteinId(id), "marineProtein");
    }
};

QTEST_GUILESS_MAIN(TestDryMixFamilies)
#include "TestDryMixFamilies.moc"
