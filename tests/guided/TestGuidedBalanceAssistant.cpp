/*
 * Checks how balance findings become advice: the HTML panel, the ingredient suggestions offered
 * for a finding, the cache in front of those suggestions and the target that steers them. Findings
 * and catalogs are built by hand, so the engine contributes only the mapping from finding id to
 * advice kind. In the longest test one cache object is passed through three calls in a fixed
 * order, because the second call must hit what the first one stored. The suggestion from the first
 * call is then fed to the renderer as an expanded entry.
 */
#include "core/Ingredient.h"
#include "guided/GuidedBalanceAssistant.h"
#include "guided/GuidedBalanceEngine.h"

#include <QTest>

namespace {

// The name carries angle brackets on purpose: id "fm" gives "Name <fm>", which lets a rendering
// test see whether names are escaped before they reach the HTML.
Ingredient make(const QString &id, const QString &primary, const QString &secondary = QString(),
                const QStringList &tags = {})
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = QStringLiteral("Name <%1>").arg(id);
    ingredient.primaryCategoryId = primary;
    ingredient.secondaryCategoryId = secondary;
    for (const QString &tag : tags)
        ingredient.tagIds.insert(tag);
    return ingredient;
}

// The advice kind is taken from the engine's own id mapping rather than passed in, so a hand-made
// finding cannot carry a kind that disagrees with its id.
GuidedBalanceFinding finding(const QString &id, qint32 severity)
{
    GuidedBalanceFinding f;
    f.id = id;
    f.severity = severity;
    f.adviceKind = qint32(GuidedBalanceEngine::adviceKindForId(id));
    f.title = QStringLiteral("Title %1").arg(id);
    f.detail = QStringLiteral("Detail %1").arg(id);
    return f;
}

// A fixed clock keeps repeated calls comparable; the cache checks below pass the same instant each
// time.
const QDateTime kNow = QDateTime::fromString(QStringLiteral("2026-06-01T12:00:00Z"), Qt::ISODate);

} // namespace

class TestGuidedBalanceAssistant : public QObject
{
    Q_OBJECT

private slots:
    void panelLinksAndLimits()
    {
        GuidedBalanceResult result;
        // The count is independent of the findings here and has to be set by hand. The test for
        // the empty selection leaves it alone and expects no list at all.
        result.selectedCount = 2;
        result.findings << finding(QStringLiteral("binder_missing"), 2)
                        << finding(QStringLiteral("strength_protein_diversity"), 0);
        // Together with the two findings above this makes twelve, more than the panel shows.
        for (int i = 0; i < 10; ++i)
            result.findings << finding(QStringLiteral("attraction_x%1").arg(i), 1);
        const QString html = GuidedBalanceAssistant::renderHtml(result, {});
        QVERIFY(html.contains(QStringLiteral("<a href=\"guided-balance:toggle:binder_missing\">Show suggestions</a>")));
        // The severity 0 finding must offer no toggle link, and its detail text must not be
        // printed either.
        QVERIFY(!html.contains(QStringLiteral("toggle:strength_protein_diversity")));
        QVERIFY(!html.contains(QStringLiteral("Detail strength_protein_diversity")));
        // Twelve findings go in and ten list items come out, which pins the limit of the list.
        QCOMPARE(html.count(QStringLiteral("<li>")), 10);
        QVERIFY(html.startsWith(QStringLiteral("<h3>Recipe Balance</h3>")));
    }

    void emptySelectionHint()
    {
        GuidedBalanceResult result;
        result.findings << finding(QStringLiteral("selection_empty"), 1);
        const QString html = GuidedBalanceAssistant::renderHtml(result, {});
        QVERIFY(!html.contains(QStringLiteral("<ul")));
        QVERIFY(html.contains(QStringLiteral("<p><i>Select reference and suggested ingredients")));
    }

    // Walks one finding through first build, cache hit, exclusion and rendering. The steps share
    // one cache and depend on their order.
    void hydrolysateConcentrationAdvice()
    {
        // "fm" and "hy" have the same categories and differ only in the HYDROLYSED tag, so the tag
        // alone must keep "hy" out. "h1" belongs to the concentrated category itself, and "ys" is
        // a liquid from another one.
        const IngredientCatalog catalog{
            make(QStringLiteral("h1"), QStringLiteral("LIQUID_FOOD"), QStringLiteral("HYDROLYSATE_LIQUID"),
                 {QStringLiteral("HYDROLYSED")}),
            make(QStringLiteral("fm"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL")),
            make(QStringLiteral("hy"), QStringLiteral("MARINE"), QStringLiteral("FISHMEAL"), {QStringLiteral("HYDROLYSED")}),
            make(QStringLiteral("ys"), QStringLiteral("LIQUID_FOOD"), QStringLiteral("YEAST_LIQUID"))};
        GuidedBalanceResult result;
        const GuidedBalanceFinding f = finding(QStringLiteral("concentration_hydrolysate_liquid"), 2);
        result.findings << f;
        GuidedBalanceSuggestionCache cache;
        const GuidedBalanceSuggestion s = GuidedBalanceAssistant::buildSuggestions(
            cache, f, result, GuidedBuilderContext(), {}, catalog, {}, {}, {}, kNow);
        QCOMPARE(s.recommendedCategories, (QStringList{QStringLiteral("Fishmeal Sources"),
                                                       QStringLiteral("Liquid Yeast Attractors"),
                                                       QStringLiteral("CSL / Liquid Foods")}));
        QStringList proposed;
        for (const GuidedBalanceSuggestedIngredient &item : s.ingredients)
            proposed << item.ingredientId;
        // Sorting makes the comparison about which ingredients are proposed, not about their
        // ranking.
        proposed.sort();
        QCOMPARE(proposed, (QStringList{QStringLiteral("fm"), QStringLiteral("ys")}));
        QVERIFY(!s.fromCache);
        // Identical arguments must be answered from the cache that the first call filled.
        const GuidedBalanceSuggestion again = GuidedBalanceAssistant::buildSuggestions(
            cache, f, result, GuidedBuilderContext(), {}, catalog, {}, {}, {}, kNow);
        QVERIFY(again.fromCache);
        // An ingredient proposed for an earlier finding is not proposed again.
        const GuidedBalanceSuggestion next = GuidedBalanceAssistant::buildSuggestions(
            cache, f, result, GuidedBuilderContext(), {}, catalog, {}, {}, {QStringLiteral("fm")}, kNow);
        // The excluded id has to take part in the lookup. If it did not, the stored answer
        // containing "fm" would be returned.
        QVERIFY(!next.fromCache);
        // Of the two earlier proposals, "fm" is excluded and one remains.
        QCOMPARE(next.ingredients.size(), 1);

        // The expanded map is keyed by finding id; an entry for a finding switches its link from
        // showing to hiding suggestions.
        QHash<QString, GuidedBalanceSuggestion> expanded{{f.id, s}};
        // The lambda raises the selected count on a copy, leaving the result used for the
        // suggestion calls as it was.
        const QString html = GuidedBalanceAssistant::renderHtml(GuidedBalanceResult{[&] {
                                                                    GuidedBalanceResult r = result;
                                                                    r.selectedCount = 3;
                                                                    return r;
                                                                }()},
                                                                expanded);
        QVERIFY(html.contains(QStringLiteral("Hide suggestions")));
        QVERIFY2(html.contains(QStringLiteral("Name &lt;fm&gt;")), qPrintable(html));
    }

    void cacheKeyIgnoresSelectionOrder()
    {
        const GuidedBuilderContext context;
        // The same three rows are given as 3, 1, 2 and as 1, 2, 3 and must share a key, while
        // adding row 4 must change it.
        const QString a = GuidedBalanceAssistant::cacheKey(QStringLiteral("x"), context, {3, 1, 2}, {});
        QCOMPARE(a.size(), 40);
        QCOMPARE(a, GuidedBalanceAssistant::cacheKey(QStringLiteral("x"), context, {1, 2, 3}, {}));
        QVERIFY(a != GuidedBalanceAssistant::cacheKey(QStringLiteral("x"), context, {1, 2, 3, 4}, {}));
    }

    void flavourConcentrationReplaces()
    {
        GuidedBalanceResult result;
        const GuidedBalanceAdviceTarget t =
            guidedBalanceAdviceTarget(finding(QStringLiteral("concentration_powder_flavour"), 1), result,
                                      GuidedBuilderContext());
        QVERIFY(t.replaceRatherThanAdd);
        // Both flavour powder categories are to be avoided, not just the one named in the finding,
        // since swapping one for the other would keep the concentration. The list comparison also
        // fixes their order.
        QCOMPARE(t.avoidSecondaryCategories, (QStringList{QStringLiteral("POWDER_FLAVOUR"), QStringLiteral("DRY_FLAVOUR")}));
        GuidedBuilderContext cold;
        cold.season = GuidedSeason::Cold;
        // Only the season differs from a default context, and the cold water tag is expected at
        // the end of the list.
        QCOMPARE(guidedBalanceAdviceTarget(finding(QStringLiteral("soluble_attraction_missing"), 2), result, cold).tags.last(),
                 QStringLiteral("COLD_WATER"));
    }
};

// The guiless main runs the tests under a QCoreApplication, so no display is needed. The moc
// include after it is required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestGuidedBalanceAssistant)
#include "TestGuidedBalanceAssistant.moc"
