/*
 * Resolves every reference style against the shipped catalog and checks the result at three
 * levels: which lines find an ingredient, whether the amounts fit that ingredient's usage range,
 * and whether known names win over similar ones. The first two tests take their rows from
 * guidedReferenceStyles(), so a new style is covered without a change here. The catalog is loaded
 * once by initTestCase and shared by all tests. A failure can thus come from a change to the
 * styles, to the catalog or to the alias matching.
 */
#include "guided/GuidedCatalog.h"
#include "guided/GuidedReferencePlan.h"
#include "guided/GuidedReferenceStyles.h"
#include "support/BuiltInKnowledge.h"

#include <QHash>
#include <QTest>

#include <cmath>
#include <utility>

/*
 * The reference styles against the catalog the program ships: which lines
 * find an ingredient, and which ingredient.
 */
class TestGuidedShippedCatalog : public QObject
{
    Q_OBJECT

    IngredientCatalog m_catalog;

    // Lists the lines that find no ingredient, a negative index being the sign of that. Each entry
    // is "dry:" or "liquid:" followed by all aliases joined with "|", dry lines first, and the
    // expected lists must use the same form and order.
    static QStringList unresolved(const GuidedReferenceStyle &style, const GuidedCatalog &catalog)
    {
        QStringList missing;
        const QList<GuidedReferenceLine> lines = style.dryLines + style.liquidLines;
        for (const GuidedReferenceLine &line : lines) {
            if (guidedResolveReferenceAlias(catalog, line.aliases, line.liquid, style) < 0)
                missing << (line.liquid ? QStringLiteral("liquid:") : QStringLiteral("dry:"))
                               + line.aliases.join(QLatin1Char('|'));
        }
        return missing;
    }

private slots:
    void initTestCase()
    {
        const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
        QVERIFY2(failure.isEmpty(), qPrintable(failure));
        // Guards against a load that succeeds with a partial catalog, which would otherwise show
        // up as many unresolved lines.
        QVERIFY(m_catalog.size() > 100);
    }

    void everyStyleResolves_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QStringList>("expectedMissing");
        // The shipped catalog has no tiger nut extract; the line is dropped with its warning.
        const QHash<QString, QStringList> known{
            {QStringLiteral("boilie_sweet_creamy_milk_feeding"),
             {QStringLiteral("liquid:Tigernut extract|Tiger Nut Extract")}}};
        // Styles without an entry in known get an empty list from value(), so they must resolve
        // completely. addRow reads its first argument as a printf format, hence the id passed
        // through "%s".
        for (const GuidedReferenceStyle &style : guidedReferenceStyles())
            QTest::addRow("%s", qPrintable(style.id)) << style.id << known.value(style.id);
    }

    void everyStyleResolves()
    {
        QFETCH(QString, styleId);
        QFETCH(QStringList, expectedMissing);
        const GuidedCatalog catalog = GuidedCatalog::of(&m_catalog, 1);
        GuidedReferenceStyle style;
        for (const GuidedReferenceStyle &candidate : guidedReferenceStyles()) {
            if (candidate.id == styleId)
                style = candidate;
        }
        const QStringList missing = unresolved(style, catalog);
        // Compares for equality, so an expected gap that gets closed fails too: once the catalog
        // has the ingredient, its entry in known must go.
        QVERIFY2(missing == expectedMissing, qPrintable(QStringLiteral("unresolved: ") + missing.join(QStringLiteral("; "))));
        const GuidedReferencePlan plan = guidedResolveReferencePlan(style, catalog);
        QVERIFY(plan.valid);
        QString lines;
        for (const GuidedReferencePlanLine &line : plan.dryLines)
            lines += QStringLiteral("%1=%2; ").arg(line.name).arg(line.amount, 0, 'f', 1);
        // Setting this variable prints each plan with its liquids, for reading the amounts by eye.
        // It does not change what is checked, though the liquids then also appear in the failure
        // message below.
        if (qEnvironmentVariableIsSet("QVN_TEST_LIST_PLANS")) {
            for (const GuidedReferencePlanLine &line : plan.liquidLines)
                lines += QStringLiteral("[%1=%2 ml]; ").arg(line.name).arg(line.amount, 0, 'f', 1);
            qInfo().noquote() << styleId << lines;
        }
        // The dry lines of a resolved plan must make up one kilogram, with half a gram left for
        // rounding.
        QVERIFY2(std::abs(plan.dryTotal - 1000.0) < 0.5, qPrintable(QStringLiteral("%1 %2").arg(plan.dryTotal).arg(lines)));
    }

    // Every line of a reference style lands on its own ingredient and keeps inside that
    // ingredient's usage range: a reference that breaks the catalog's own ranges teaches the
    // wrong dose, and two lines on one ingredient are one line written twice.
    void everyLineKeepsItsIngredientsRange_data()
    {
        QTest::addColumn<QString>("styleId");
        for (const GuidedReferenceStyle &style : guidedReferenceStyles())
            QTest::addRow("%s", qPrintable(style.id)) << style.id;
    }

    void everyLineKeepsItsIngredientsRange()
    {
        QFETCH(QString, styleId);
        const GuidedCatalog catalog = GuidedCatalog::of(&m_catalog, 1);
        GuidedReferenceStyle style;
        for (const GuidedReferenceStyle &candidate : guidedReferenceStyles()) {
            if (candidate.id == styleId)
                style = candidate;
        }
        // The sum covers the dry lines as the style writes them, including any that find no
        // ingredient, since it is the base for the shares below. A style without dry amounts fails
        // here before it could lead to a division by zero.
        double dryTotal = 0.0;
        for (const GuidedReferenceLine &line : std::as_const(style.dryLines))
            dryTotal += line.amount;
        QVERIFY(dryTotal > 0.0);
        // Maps each ingredient index to the first alias of the line that last used it, so a
        // duplicate can be reported with the names of both lines.
        QHash<int, QString> seen;
        QStringList problems;
        const QList<GuidedReferenceLine> lines = style.dryLines + style.liquidLines;
        for (const GuidedReferenceLine &line : lines) {
            const int index = guidedResolveReferenceAlias(catalog, line.aliases, line.liquid, style);
            // Lines without an ingredient have no range to keep; everyStyleResolves reports them.
            if (index < 0)
                continue;
            const Ingredient &ingredient = m_catalog.at(index);
            if (seen.contains(index))
                problems << QStringLiteral("%1 twice (%2, %3)").arg(ingredient.id, seen.value(index), line.aliases.first());
            seen.insert(index, line.aliases.first());
            // Dry lines are a share of the dry mix; liquids are millilitres per kilogram of it.
            const double percent = line.liquid ? line.amount / 10.0 : line.amount * 100.0 / dryTotal;
            // Worked through: a liquid of 25 ml per kg is 2.5 %, and a dry line of 60 in a total
            // of 1200 is 5 %. A limit that is not set is not checked, and the 1e-9 keeps an amount
            // exactly on a limit from failing through floating-point rounding.
            if ((ingredient.usageMin.isSet() && percent < ingredient.usageMin.value - 1e-9)
                || (ingredient.usageMax.isSet() && percent > ingredient.usageMax.value + 1e-9)) {
                problems << QStringLiteral("%1 at %2 %, range %3-%4")
                                .arg(ingredient.id)
                                .arg(percent, 0, 'f', 2)
                                .arg(ingredient.usageMin.value)
                                .arg(ingredient.usageMax.value);
            }
        }
        // Asserted once after the loop, so one run shows all the problems of a style and not just
        // the first.
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }

    // Lines whose exact names the catalog carries must land on those ingredients.
    void exactNamesWin_data()
    {
        QTest::addColumn<QString>("styleId");
        QTest::addColumn<QString>("expectedName");
        // The two bases expect the same ingredient for a pop-up and a wafter style, and the
        // birdfood style appears twice because two of its lines are checked by name.
        QTest::addRow("LT94") << QStringLiteral("boilie_marine_fishmeal_feeding") << QStringLiteral("LT94 Fishmeal");
        QTest::addRow("pop-up base") << QStringLiteral("popup_base_default")
                                     << QStringLiteral("Popup Plain Base Mix with Whole Egg Powder");
        QTest::addRow("wafter base") << QStringLiteral("wafter_base_default")
                                     << QStringLiteral("Popup Plain Base Mix with Whole Egg Powder");
        QTest::addRow("red factor") << QStringLiteral("boilie_birdfood_feeding") << QStringLiteral("Red Factor Birdfood");
        QTest::addRow("nectarblend") << QStringLiteral("boilie_birdfood_feeding") << QStringLiteral("Nectarblend");
        QTest::addRow("insect") << QStringLiteral("boilie_insect_feeding") << QStringLiteral("Black Soldier Fly Meal");
    }

    void exactNamesWin()
    {
        QFETCH(QString, styleId);
        QFETCH(QString, expectedName);
        // The type is read from the start of the style id: "popup" gives 2, "wafter" gives 1 and
        // anything else 0. A new id with another prefix would be looked up as type 0. The usage
        // purpose is empty, so it cannot steer the choice.
        const GuidedReferencePlan plan
            = guidedResolveReferencePlan(guidedSelectReferenceStyle(styleId.startsWith(QLatin1String("popup")) ? 2
                                                                    : styleId.startsWith(QLatin1String("wafter")) ? 1
                                                                                                                  : 0,
                                                                    styleId, QString()),
                                         GuidedCatalog::of(&m_catalog, 1));
        // Confirms that the requested style was selected; otherwise the name check below could
        // pass or fail on the plan of another style.
        QCOMPARE(plan.referenceId, styleId);
        QStringList names;
        for (const GuidedReferencePlanLine &line : plan.dryLines)
            names << line.name;
        QVERIFY2(names.contains(expectedName), qPrintable(names.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestGuidedShippedCatalog)
#include "TestGuidedShippedCatalog.moc"
