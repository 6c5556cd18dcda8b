/*
 * Tests how pop-up base mixes are recognised in free text, found in an ingredient catalog and held
 * at 300 g per kg in a wafter recipe. Qt Test calls a data-driven test once per row of the
 * function with the same name plus _data, and QFETCH reads that row's columns, so column names and
 * types must agree on both sides. The step under test for recipes edits RecipeVersion::items in
 * place and reports its decision in the log. Its tests therefore start a LogCapture before the
 * call and read the action back afterwards.
 */
#include "core/RecipeVersion.h"
#include "guided/GuidedPopupBase.h"
#include "support/Builders.h"
#include "support/LogCapture.h"

#include <QTest>

using TestSupport::catalogLine;


namespace {

// The form is looked up from the tab text, with "dry" as default, so a row that wants a refused
// form has to pass another tab itself.
Ingredient ingredient(const QString &id, const QString &name, const QString &tab = QStringLiteral("dry"),
                      const QString &description = QString())
{
    Ingredient i;
    i.id = id;
    i.name = name;
    i.form = knownRecipeLineType(tab);
    i.description = description;
    return i;
}

/** "id=grams" per line, in order. */
QStringList describe(const QList<RecipeLine> &items)
{
    // Amounts use the default number format, so 300.0 prints as "300". A line without an id gives
    // "=300", which the expected lists rely on.
    QStringList out;
    for (const RecipeLine &l : items)
        out << QStringLiteral("%1=%2").arg(l.ingredientId).arg(l.gramsPerKg);
    return out;
}

/**
 * A buoyant decoy carrying the exact base-mix name ahead of the real base mix
 * (id "base_wep"), and semolina.
 */
IngredientCatalog catalogWithBase()
{
    // Entries 1 and 2 share one name and differ in id and description, so a lookup that reads
    // names alone would stop at 1 instead of 2.
    return {ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina")),
            ingredient(QStringLiteral("decoy"), QStringLiteral("Popup Plain Base Mix with Whole Egg Powder"),
                       QStringLiteral("dry"), QStringLiteral("Airball foam")),
            ingredient(QStringLiteral("base_wep"), QStringLiteral("Popup Plain Base Mix with Whole Egg Powder"))};
}

// Rows store this as a plain int because the test column is declared int; wafterBaseLine() turns
// it into a catalog pointer, null for NoCatalog.
enum CatalogKind { NoCatalog = 0, WithBase = 1, WithoutBase = 2 };

} // namespace

// Registers both types with Qt's metatype system, through which test data columns store their
// values.
Q_DECLARE_METATYPE(QList<RecipeLine>)
Q_DECLARE_METATYPE(IngredientCatalog)

class TestGuidedPopupBase : public QObject
{
    Q_OBJECT

private slots:
    void baseMixText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        // Hyphens, underscores, repeated blanks and letter case must not matter. The words may
        // also stand apart, but egg powder without a pop-up base is not enough.
        QTest::addRow("hyphenated pop-up") << QStringLiteral("Pop-up Plain Base Mix") << true;
        QTest::addRow("id with underscores") << QStringLiteral("popup_base_mix") << true;
        QTest::addRow("doubled blanks") << QStringLiteral("Pop  Up   Base Mix") << true;
        QTest::addRow("egg powder, popup and base apart") << QStringLiteral("Whole egg powder for a popup base")
                                                           << true;
        QTest::addRow("egg powder alone") << QStringLiteral("Whole Egg Powder") << false;
        QTest::addRow("wafter base is another mix") << QStringLiteral("Wafter Base Mix") << false;
        QTest::addRow("blank") << QStringLiteral("   ") << false;
    }

    void baseMixText()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(guidedIsPopupBaseMixText(text), expected);
    }

    void buoyancyMaterial_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");

        // Cork counts together with "dust" or "foam", and foam together with "cork" or "buoyancy";
        // either word alone stays an ordinary ingredient.
        QTest::addRow("airball any case") << QStringLiteral("AirBall powder") << true;
        QTest::addRow("cork dust") << QStringLiteral("fine cork dust") << true;
        QTest::addRow("cork foam") << QStringLiteral("cork foam granules") << true;
        QTest::addRow("buoyancy foam") << QStringLiteral("buoyancy foam") << true;
        QTest::addRow("foam alone") << QStringLiteral("foam") << false;
        QTest::addRow("cork alone") << QStringLiteral("cork balls") << false;
    }

    void buoyancyMaterial()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(guidedIsBuoyancyMaterialText(text), expected);
    }

    void baseCandidate_data()
    {
        QTest::addColumn<IngredientCatalog>("catalog");
        // The expected value is a position in the row's catalog, with -1 for no match.
        QTest::addColumn<int>("expected");

        QTest::addRow("decoy skipped, exact name found") << catalogWithBase() << 2;
        // Both names are accepted, but the longer one is tried first. Entry 1 therefore beats
        // entry 0 despite its later place and its capitals.
        QTest::addRow("longest alias before the bare name")
            << IngredientCatalog{ingredient(QStringLiteral("a"), QStringLiteral("Popup Plain Base Mix")),
                                 ingredient(QStringLiteral("b"),
                                            QStringLiteral("POPUP PLAIN BASE MIX WITH WHOLE EGG POWDER"))}
            << 1;
        // The name "House base" does not match, so the id decides, and the blanks around it are
        // ignored.
        QTest::addRow("exact id") << IngredientCatalog{ingredient(QStringLiteral("x"), QStringLiteral("Semolina")),
                                                       ingredient(QStringLiteral(" popup_plain_base_mix "),
                                                                  QStringLiteral("House base"))}
                                  << 1;
        QTest::addRow("liquid with the name is refused")
            << IngredientCatalog{ingredient(QStringLiteral("x"), QStringLiteral("Popup Plain Base Mix"),
                                            QStringLiteral("liquid"))}
            << -1;
        // Entry 0 lacks "whole" and entry 1 lacks "powder". Entries 2 and 3 hold the same words
        // apart from a comma, and the earlier one is kept.
        QTest::addRow("best scoring plain egg base")
            << IngredientCatalog{ingredient(QStringLiteral("a"), QStringLiteral("Popup base plain, egg powder")),
                                 ingredient(QStringLiteral("b"), QStringLiteral("Base plain popup whole egg")),
                                 ingredient(QStringLiteral("c"), QStringLiteral("Popup plain base, whole egg powder")),
                                 ingredient(QStringLiteral("d"), QStringLiteral("Popup plain base whole egg powder"))}
            << 2;
        QTest::addRow("no egg, no base") << IngredientCatalog{ingredient(QStringLiteral("a"),
                                                                         QStringLiteral("Popup plain base"))}
                                         << -1;
        QTest::addRow("empty catalog") << IngredientCatalog{} << -1;
    }

    void baseCandidate()
    {
        // GuidedCatalog::of() takes an address, so the catalog has to be a named local that
        // outlives the call.
        QFETCH(IngredientCatalog, catalog);
        QFETCH(int, expected);
        QCOMPARE(guidedFindPopupPlainBaseMix(GuidedCatalog::of(&catalog, 0)), expected);
    }

    // The first check has no catalog at all. The second has one with a usable base, yet an empty
    // second argument still finds nothing.
    void noCatalogNoCandidate()
    {
        QCOMPARE(guidedFindPopupPlainBaseMix(GuidedCatalog{}), -1);
        const IngredientCatalog catalog = catalogWithBase();
        QCOMPARE(guidedFindPopupBaseCandidate(GuidedCatalog::of(&catalog, 0), {}), -1);
    }

    void wafterBaseLine_data()
    {
        QTest::addColumn<QList<RecipeLine>>("lines");
        QTest::addColumn<int>("catalogKind");
        QTest::addColumn<QStringList>("expectedLines");
        QTest::addColumn<QString>("expectedAction");

        const RecipeLine semolina = catalogLine(QStringLiteral("semolina"), QStringLiteral("Semolina"), 700.0);
        // A missing base goes in front of the other lines, under the id of the real base mix and
        // not that of the decoy.
        QTest::addRow("no line: the catalog's base in front")
            << QList<RecipeLine>{semolina} << int(WithBase)
            << QStringList{QStringLiteral("base_wep=300"), QStringLiteral("semolina=700")}
            << QStringLiteral("add_from_catalog");
        QTest::addRow("no line, no catalog: the built-in name")
            << QList<RecipeLine>{semolina} << int(NoCatalog)
            << QStringList{QStringLiteral("popup_plain_base_mix_with_whole_egg_powder=300"),
                           QStringLiteral("semolina=700")}
            << QStringLiteral("add_fallback_catalog_missing");
        // A catalog without a base ends like no catalog at all: same built-in id, same action. An
        // empty recipe simply receives its first line.
        QTest::addRow("no line, base missing from the catalog")
            << QList<RecipeLine>{} << int(WithoutBase)
            << QStringList{QStringLiteral("popup_plain_base_mix_with_whole_egg_powder=300")}
            << QStringLiteral("add_fallback_catalog_missing");
        QTest::addRow("egg powder alone is no base")
            << QList<RecipeLine>{catalogLine(QStringLiteral("wep"), QStringLiteral("Whole Egg Powder"), 50.0)}
            << int(WithBase) << QStringList{QStringLiteral("base_wep=300"), QStringLiteral("wep=50")}
            << QStringLiteral("add_from_catalog");
        // The line is recognised by name, so it keeps its empty id and its place at the end.
        QTest::addRow("one line at 300 kept")
            << QList<RecipeLine>{semolina, catalogLine(QString(), QStringLiteral("Pop-up Base Mix"), 300.0)}
            << int(WithBase) << QStringList{QStringLiteral("semolina=700"), QStringLiteral("=300")}
            << QStringLiteral("kept_ok");
        // Here the id is what identifies the base. The amount goes from 250 to 300, and no catalog
        // is needed because no line is added.
        QTest::addRow("one line by its id set to 300")
            << QList<RecipeLine>{catalogLine(QStringLiteral("popup_plain_base_mix"), QStringLiteral("House"), 250.0),
                                 semolina}
            << int(NoCatalog) << QStringList{QStringLiteral("popup_plain_base_mix=300"), QStringLiteral("semolina=700")}
            << QStringLiteral("kept_fixed");
        // Lines a, b and popup_base_mix hold 200 + 150 + 50 = 400 g; the first stays in its place
        // at 300 and the other two go. The remaining lines are not rescaled, so the recipe ends at
        // 700 + 300 + 100 = 1100.
        QTest::addRow("duplicates collapse onto the first")
            << QList<RecipeLine>{semolina,
                                 catalogLine(QStringLiteral("a"), QStringLiteral("Popup Plain Base Mix"), 200.0),
                                 catalogLine(QStringLiteral("b"), QStringLiteral("Pop-up Plain Base Mix"), 150.0),
                                 catalogLine(QStringLiteral("fishmeal"), QStringLiteral("Fishmeal"), 100.0),
                                 catalogLine(QStringLiteral("popup_base_mix"), QString(), 50.0)}
            << int(WithBase)
            << QStringList{QStringLiteral("semolina=700"), QStringLiteral("a=300"), QStringLiteral("fishmeal=100")}
            << QStringLiteral("remove_duplicates");
    }

    void wafterBaseLine()
    {
        QFETCH(QList<RecipeLine>, lines);
        QFETCH(int, catalogKind);
        QFETCH(QStringList, expectedLines);
        QFETCH(QString, expectedAction);
        // Both catalogs are built for each row because the pointer below refers to one of them
        // until the call is done.
        const IngredientCatalog withBase = catalogWithBase();
        const IngredientCatalog withoutBase{ingredient(QStringLiteral("semolina"), QStringLiteral("Semolina"))};
        const IngredientCatalog *catalog =
            catalogKind == WithBase ? &withBase : catalogKind == WithoutBase ? &withoutBase : nullptr;
        RecipeVersion version;
        version.items = lines;

        // Capture has to begin before the call, or the lock line would already be gone.
        LogCapture log("qvn.guided.builder");
        ensureGuidedWafterBaseLine(version, GuidedCatalog::of(catalog, 0), QStringLiteral("Wafter One"));

        QCOMPARE(describe(version.items), expectedLines);
        for (const RecipeLine &l : std::as_const(version.items)) {
            // The base is picked out by its amount, which works because no other expected line is
            // 300 g. An ingredientIndex of -1 is required even when the base came from the
            // catalog.
            if (l.gramsPerKg == 300.0) {
                QCOMPARE(l.type, RecipeLineType::Dry);
                QCOMPARE(l.ingredientIndex, -1);
            }
        }
        const QStringList lock = log.linesContaining(QStringLiteral("[GUIDED_WAFTER_BASE_LOCK]"));
        // One call writes one lock line, whether the base was added, kept, corrected or merged.
        QCOMPARE(lock.size(), 1);
        QVERIFY2(lock.first().contains(QStringLiteral("action=") + expectedAction), qPrintable(lock.first()));
        QVERIFY2(lock.first().contains(QStringLiteral("recipeName=Wafter One")), qPrintable(lock.first()));
    }

    void duplicatesReportTheSumBefore()
    {
        // Two base lines of 200 and 150 g: one is kept and one counted as duplicate, and the log
        // gives the sum before the change, 350, while the recipe ends at 300.
        RecipeVersion version;
        version.items = {catalogLine(QStringLiteral("a"), QStringLiteral("Popup Base Mix"), 200.0),
                         catalogLine(QStringLiteral("b"), QStringLiteral("Popup Base Mix"), 150.0)};
        LogCapture log("qvn.guided.builder");
        ensureGuidedWafterBaseLine(version, GuidedCatalog{}, QStringLiteral("W"));
        const QStringList lock = log.linesContaining(QStringLiteral("[GUIDED_WAFTER_BASE_LOCK]"));
        QCOMPARE(lock.size(), 1);
        // Folds runs of white space into single blanks before the fields are searched.
        const QString simplified = lock.first().simplified();
        QVERIFY2(simplified.contains(QStringLiteral("duplicateCount=1")), qPrintable(simplified));
        QVERIFY2(simplified.contains(QStringLiteral("beforeAmount=350")), qPrintable(simplified));
        QCOMPARE(describe(version.items), QStringList{QStringLiteral("a=300")});
    }
};

// Runs the tests on a QCoreApplication, without a GUI. The .moc include below is needed because
// the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGuidedPopupBase)
#include "TestGuidedPopupBase.moc"
