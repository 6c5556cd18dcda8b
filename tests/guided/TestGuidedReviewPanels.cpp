/*
 * Checks the preservation rows and the balance panel of the review through the functions that
 * build their text. The preservation tests go from a hand-filled plan to its rows, then from a
 * whole recipe and catalog to the same kind of rows. The balance tests pass a
 * GuidedReviewBalanceState from call to call, because it holds the open findings and the context
 * last shown. The suggestion cache belongs to GuidedBalanceAssistant and is shared by the whole
 * process, so the cache test clears it before it begins.
 */
#include "guided/GuidedReviewPanels.h"
#include "support/BuiltInKnowledge.h"
#include "support/Builders.h"

#include <QCoreApplication>
#include <QTest>

/*
 * The review's preservation rows (amount formats, the missing-ingredient row,
 * the hook-bait cautions) and the balance panel's links and cache: the
 * assistant's cache is cleared at a dialog's first panel and on every change
 * of context, and a finding id that no longer exists is forgotten.
 */
class TestGuidedReviewPanels : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void preservationRows_data();
    void preservationRows();
    void preservationSection_data();
    void preservationSection();
    void balanceLinks_data();
    void balanceLinks();
    void balanceCacheFollowsTheContext();

private:
    // Every argument but the signature is fixed, so two contexts differ in nothing else, and a
    // cleared cache can be traced to the signature alone.
    static GuidedBuilderContext context(quint64 signature)
    {
        return guidedBuilderContextFromSelections(0, QStringLiteral("boilie_marine_fishmeal_feeding"),
                                                  QStringLiteral("Feeding boilie"), QStringLiteral("Balanced"),
                                                  QStringLiteral("None"), QStringLiteral("Not considered"),
                                                  QStringLiteral("Balanced Feeding boilie"), 0,
                                                  QStringLiteral("prefer_owned"), signature);
    }

    IngredientCatalog m_catalog;
};

void TestGuidedReviewPanels::initTestCase()
{
    // An empty string means the catalog was loaded; other text is shown as the reason for the
    // failure.
    const QString failure = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// The expected list is the complete output in order, so a row too many fails as well. Glycol is
// rounded to whole millilitres, 12.4 giving 12, while sorbate and eggs keep a decimal when they
// have one: 1.4 stays 1.4 and 2.0 becomes 2.
void TestGuidedReviewPanels::preservationRows_data()
{
    QTest::addColumn<bool>("met");
    QTest::addColumn<double>("glycol");
    QTest::addColumn<double>("sorbate");
    QTest::addColumn<double>("eggsReduced");
    QTest::addColumn<QStringList>("missingNotes");
    QTest::addColumn<int>("type");
    QTest::addColumn<QStringList>("rows");
    // Must match the wording of the plan's note exactly, because this note is what turns the
    // glycol row from an addition into a missing ingredient.
    const QString glycolMissing = QStringLiteral("Missing preservation ingredient: Propylene Glycol");
    QTest::addRow("target met") << true << 0.0 << 0.0 << 0.0 << QStringList() << 0
                                << QStringList{QStringLiteral("Preservation target already met — no additions")};
    QTest::addRow("whole sorbate") << false << 0.0 << 2.0 << 0.0 << QStringList() << 0
                                   << QStringList{QStringLiteral("✓ Potassium sorbate — +2 g/kg")};
    QTest::addRow("decimal sorbate") << false << 0.0 << 1.4 << 0.0 << QStringList() << 0
                                     << QStringList{QStringLiteral("✓ Potassium sorbate — +1.4 g/kg")};
    // Doses this small give no row at all. The sorbate value is exactly 0.5, so the limit itself
    // is still hidden.
    QTest::addRow("below half is not shown") << false << 0.4 << 0.5 << 0.0 << QStringList() << 0 << QStringList();
    // Type 2 gets the buoyancy caution and type 1, in the next row, the wafter caution. Both come
    // last, after the note on the reduced eggs.
    QTest::addRow("pop-up glycol") << false << 12.4 << 0.0 << 1.5 << QStringList() << 2
                                   << QStringList{QStringLiteral("✓ Propylene Glycol — +12 ml/kg"),
                                                  QStringLiteral("Liquid eggs reduced: 1.5 eggs/kg"),
                                                  QStringLiteral("PG may affect buoyancy — check Popup Performance in Insights")};
    QTest::addRow("wafter glycol") << false << 8.0 << 0.0 << 2.0 << QStringList() << 1
                                   << QStringList{QStringLiteral("✓ Propylene Glycol — +8 ml/kg"),
                                                  QStringLiteral("Liquid eggs reduced: 2 eggs/kg"),
                                                  QStringLiteral("PG may affect wafter balance — check behaviour in Insights")};
    // A glycol the catalog lacks is not claimed as added, and so cannot change the pop-up's buoyancy.
    QTest::addRow("missing glycol") << false << 12.4 << 0.0 << 0.0 << QStringList{glycolMissing} << 2
                                    << QStringList{QStringLiteral("✗ Propylene Glycol — not in catalog (needs 12 ml/kg)")};
}

void TestGuidedReviewPanels::preservationRows()
{
    QFETCH(bool, met);
    QFETCH(double, glycol);
    QFETCH(double, sorbate);
    QFETCH(double, eggsReduced);
    QFETCH(QStringList, missingNotes);
    QFETCH(int, type);
    PreservationSupportPlan plan;
    // The target is marked valid by hand, so the row texts are tested without the calculation that
    // normally fills the plan.
    plan.target.valid = true;
    plan.target.met = met;
    plan.target.propyleneGlycolAdd = glycol;
    plan.target.potassiumSorbateAdd = sorbate;
    plan.eggsReduced = eggsReduced;
    plan.notes = missingNotes;
    // QTEST compares with the "rows" column directly, which is why that column has no QFETCH
    // above.
    QTEST(guidedPreservationRowTexts(plan, type), "rows");
}

void TestGuidedReviewPanels::preservationSection_data()
{
    QTest::addColumn<int>("profile");
    QTest::addColumn<QStringList>("catalogIds");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<QStringList>("expectedRows");
    // Salt has to stay last: the "salt missing" row takes the first three ids with mid(0, 3) and
    // relies on that dropping salt and nothing else.
    const QStringList all{QStringLiteral("fishmeal"), QStringLiteral("propylene_glycol"),
                          QStringLiteral("potassium_sorbate"), QStringLiteral("salt")};
    // Two ways to get no section: profile 0, even with a full catalog, and a catalog without
    // entries, even with a profile that has a target. Both must return no value, which differs
    // from a section with an empty list.
    QTest::addRow("no target") << 0 << all << false << QStringList();
    QTest::addRow("empty catalog") << 2 << QStringList() << false << QStringList();
    // The dry lines of the recipe add up to 600 + 400 = 1000 g, so amounts per kilogram equal
    // amounts for the recipe. The 20 ml of extra water to be replaced are all the water the recipe
    // has.
    QTest::addRow("all in catalog") << 2 << all << true
                                    << QStringList{QStringLiteral("✓ Propylene Glycol — +30 ml/kg"),
                                                   QStringLiteral("✓ Potassium sorbate — +3 g/kg"),
                                                   QStringLiteral("✓ Salt — +7 g/kg"),
                                                   QStringLiteral("Replace extra water: 20 ml/kg")};
    QTest::addRow("salt missing") << 2 << all.mid(0, 3) << true
                                  << QStringList{QStringLiteral("✗ Salt — not in catalog (needs 7 g/kg)")};
}

void TestGuidedReviewPanels::preservationSection()
{
    QFETCH(int, profile);
    QFETCH(QStringList, catalogIds);
    QFETCH(bool, shown);
    QFETCH(QStringList, expectedRows);
    const QHash<QString, QString> names{{QStringLiteral("fishmeal"), QStringLiteral("Fishmeal")},
                                        {QStringLiteral("propylene_glycol"), QStringLiteral("Propylene Glycol")},
                                        {QStringLiteral("potassium_sorbate"), QStringLiteral("Potassium Sorbate")},
                                        {QStringLiteral("salt"), QStringLiteral("Salt")}};
    // Builds a small catalog from the ids of the row, so that an ingredient can be left out.
    // Semolina and the flavour are used by the recipe but are never in this catalog.
    QList<Ingredient> catalog;
    for (const QString &id : catalogIds) {
        Ingredient ingredient;
        ingredient.id = id;
        ingredient.name = names.value(id);
        catalog.append(ingredient);
    }
    // 2 eggs at 55 ml, 20 ml of water and 70 g of flavour: a liquid base of 200 ml.
    Recipe recipe = TestSupport::recipeOf({TestSupport::recipeLine(QStringLiteral("Fishmeal"), 600.0, QStringLiteral("dry"),
                                                                   QStringLiteral("fishmeal")),
                                           TestSupport::recipeLine(QStringLiteral("Semolina"), 400.0, QStringLiteral("dry"),
                                                                   QStringLiteral("semolina")),
                                           TestSupport::recipeLine(QStringLiteral("Strawberry flavour"), 70.0,
                                                                   QStringLiteral("flavour"),
                                                                   QStringLiteral("strawberry_flavour"))},
                                          2.0, 20.0);
    recipe.mlPerEgg = 55.0;
    const std::optional<QStringList> rows = guidedPreservationRows(recipe, profile, catalog, 55.0, 0);
    // Has to come before the loop: on a mismatch QCOMPARE leaves the function, so rows is not
    // dereferenced without a value. Where no section is expected, the list of expected rows is
    // empty and the loop does not run.
    QCOMPARE(rows.has_value(), shown);
    for (const QString &expected : expectedRows)
        QVERIFY2(rows->contains(expected), qPrintable(rows->join(QLatin1Char('|'))));
}

void TestGuidedReviewPanels::balanceLinks_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("handled");
    QTest::addColumn<bool>("expanded");
    // A link counts when it starts with "guided-balance:toggle:" in exactly this case and an id
    // follows. For the first row the id is protein_missing. The other rows must return false and
    // leave the state as it was, so that such links are not taken for a toggle.
    QTest::addRow("toggle link") << "guided-balance:toggle:protein_missing" << true << true;
    QTest::addRow("empty id") << "guided-balance:toggle:" << false << false;
    QTest::addRow("other scheme") << "https://example.org/protein_missing" << false << false;
    QTest::addRow("case matters") << "Guided-Balance:toggle:protein_missing" << false << false;
}

void TestGuidedReviewPanels::balanceLinks()
{
    QFETCH(QString, url);
    GuidedReviewBalanceState state;
    QTEST(guidedToggleBalanceFinding(state, url), "handled");
    // Checked after the first call and before the second, because the second call removes the id
    // again. For links that are not handled the set stays empty throughout.
    QTEST(state.expandedFindingIds.contains(QStringLiteral("protein_missing")), "expanded");
    // A second click closes what the first opened.
    guidedToggleBalanceFinding(state, url);
    QVERIFY(state.expandedFindingIds.isEmpty());
}

void TestGuidedReviewPanels::balanceCacheFollowsTheContext()
{
    GuidedBalanceAssistant::clearSuggestionCache();
    // A fixed time in UTC keeps the panel independent of the clock and of the time zone of the
    // machine.
    const QDateTime now(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
    const QString stale = QStringLiteral("left-over-from-another-dialog");
    // The key stands for an entry left by an earlier dialog. Its value is empty because the test
    // just asks whether the key survives.
    GuidedBalanceAssistant::suggestionCache().insert(stale, {});
    // One state serves all three calls below. It remembers the context of the previous panel, and
    // a new state would count as a dialog's first panel and clear the cache each time.
    GuidedReviewBalanceState state;
    state.expandedFindingIds = {QStringLiteral("no_such_finding")};
    // This first call has two effects to check: the leftover entry is gone, and the id that
    // matches no finding has been dropped from the open ones.
    const QString html = guidedReviewBalanceHtml(state, context(1), m_catalog, {}, {}, {}, now);
    QVERIFY(!html.isEmpty());
    QVERIFY(!GuidedBalanceAssistant::suggestionCache().contains(stale));
    QVERIFY(state.expandedFindingIds.isEmpty());
    // The same context keeps the cache ...
    GuidedBalanceAssistant::suggestionCache().insert(stale, {});
    // The HTML is not used here or in the last call; the calls are made for their effect on the
    // cache. The entry had to be inserted again because the first panel removed it.
    guidedReviewBalanceHtml(state, context(1), m_catalog, {}, {}, {}, now);
    QVERIFY(GuidedBalanceAssistant::suggestionCache().contains(stale));
    // ... another availability signature (stock or flags changed) clears it.
    guidedReviewBalanceHtml(state, context(2), m_catalog, {}, {}, {}, now);
    QVERIFY(!GuidedBalanceAssistant::suggestionCache().contains(stale));
}

QTEST_GUILESS_MAIN(TestGuidedReviewPanels)
#include "TestGuidedReviewPanels.moc"
