/*
 * Runs the advice pipeline in German and Polish and fails when an advice text still holds an
 * ingredient's English name. The setup slot fills the shared catalog and the data slot supplies
 * one row per language. For each recipe the test analyzes the composition, gathers the text of the
 * suggestions panel and of each item with its change preview, and searches it for the English
 * names of the item's candidate and donor. Findings are collected and checked after the loops, so
 * one run reports them together.
 */
#include "advisor/RecommendationMutation.h"
#include "advisor/SuggestedImprovementsPresentation.h"
#include "analysis/insights/RecipeInsightsService.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/Recipe.h"
#include "storage/ShowcaseRecipes.h"
#include "support/AdviceStageSupport.h"
#include "support/Builders.h"
#include "support/BuiltInKnowledge.h"

#include <QRegularExpression>
#include <QtTest>

namespace {

/**
 * What the user reads of an advice item: its own texts and what the suggestions
 * panel and the change preview make of it. The stored candidate and donor names
 * are the matching names, not shown as they are.
 */
QString shownText(const RecipeImprovementItem &item, const Recipe &recipe, const IngredientCatalog &catalog,
                  const DisplayLanguage &language)
{
    // The preview is built from the same recipe, catalog and language as the advice, so a name
    // that only appears once the change is worded is searched too.
    const MutationPresentation change = buildRecommendationMutationPresentation(item, &recipe, &catalog, language);
    return QStringList{item.title,     item.suggestion,     item.amountText,     item.reason,
                       item.detail,    item.predictionText, item.tradeOff,       item.roleText,
                       item.watchOutText, item.characterWarning, item.characterNotes, change.changeText,
                       change.actionLine, change.reduceLine,
                       change.candidateDisplayName, change.donorDisplayName}
        .join(QLatin1Char('\n'));
}

QString shownText(const RecipeSuggestedImprovementsPresentation &panel)
{
    QStringList texts;
    for (const RecipeSuggestedImprovementPresentation &suggestion : panel.items)
        texts << suggestion.title << suggestion.reason << suggestion.secondaryText << suggestion.tooltip;
    return texts.join(QLatin1Char('\n'));
}

bool containsName(const QString &text, const QString &name)
{
    // The name is escaped because it is data, and a bracket or plus sign in it would otherwise act
    // as pattern syntax. The lookarounds demand a whole word: "Krill Meal" is found in "add krill
    // meal." but not in "Krill Meals". They are used instead of \b because \b fails beside a name
    // that ends in a bracket.
    const QRegularExpression word(QStringLiteral("(?<!\\w)%1(?!\\w)").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

} // namespace

/*
 * Advice sentences in another interface language name the ingredients as that
 * language does: a German sentence says "Krillmehl", not "Krill Meal".
 */
class TestAdviceNamesInLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void adviceNamesIngredientsInTheLanguage_data();
    void adviceNamesIngredientsInTheLanguage();

private:
    QList<Ingredient> m_catalog;
};

void TestAdviceNamesInLanguage::initTestCase()
{
    installImprovementAdviceStage();
    // The catalog is loaded once for both language rows. If this fails, Qt Test runs none of the
    // test slots, so they need no check for an empty catalog.
    const QString error = TestSupport::loadBuiltInCatalogAndKnowledge(&m_catalog);
    QVERIFY2(error.isEmpty(), qPrintable(error));
}

void TestAdviceNamesInLanguage::adviceNamesIngredientsInTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("German") << QStringLiteral("de");
    QTest::addRow("Polish") << QStringLiteral("pl");
}

void TestAdviceNamesInLanguage::adviceNamesIngredientsInTheLanguage()
{
    QFETCH(QString, language);
    const DisplayLanguage shown = displayLanguageOf(language);
    const DisplayLanguage english = displayLanguageOf(QStringLiteral("en"));
    InsightConfig config;
    config.catalog = &m_catalog;
    config.language = shown;

    // The showcase recipes, and a loose fish-meal mix that asks for binders and protein.
    QList<Recipe> recipes = ShowcaseRecipes();
    recipes << TestSupport::makeRecipe({{"fishmeal", "Fishmeal", "dry", 600.0},
                           {"semolina", "Semolina", "dry", 300.0},
                           {"salmon_oil", "Salmon Oil", "liquid", 100.0}},
                          4.0);
    // Counts the names that could have revealed a mistake. Without it the test would pass when no
    // advice named an ingredient at all.
    int named = 0;
    QStringList untranslated;
    for (const Recipe &recipe : std::as_const(recipes)) {
        const RecipeCompositionInsight insight = RecipeInsightsService::analyzeComposition(recipe, {}, config, false);
        // The reference points into the insight, which therefore has to stay alive for the rest of
        // this pass.
        const RecipeImprovementAdvice &advice = insight.improvementAdvice;
        const QString panel = shownText(buildSuggestedImprovementsPresentation(advice, true, QStringLiteral("k"), shown));
        for (const RecipeImprovementItem &item : advice.items) {
            // Without its id a named candidate can only be shown by the name it was matched with.
            if (!item.candidateName.trimmed().isEmpty() && item.candidateId.trimmed().isEmpty())
                untranslated << QStringLiteral("%1 / %2: \"%3\" carries no id").arg(recipe.name, item.ruleKey,
                                                                                   item.candidateName);
            const QString text = shownText(item, recipe, m_catalog, shown) + QLatin1Char('\n') + panel;
            for (const QString &id : {item.candidateId, item.donorId}) {
                if (id.trimmed().isEmpty())
                    continue;
                const QString englishName = IngredientNameLocalizer::translatedName(id, QString(), english);
                const QString localName = IngredientNameLocalizer::translatedName(id, QString(), shown);
                // A name spelled alike in both languages proves nothing when it is found, so it is
                // neither searched for nor counted.
                if (englishName.isEmpty() || englishName.compare(localName, Qt::CaseInsensitive) == 0)
                    continue;
                ++named;
                // One arg call fills the five places at once, so a percent sign inside a name or
                // the advice text is not taken for a placeholder.
                if (containsName(text, englishName))
                    untranslated << QStringLiteral("%1 / %2: \"%3\" (%4) in\n%5")
                                        .arg(recipe.name, item.ruleKey, englishName, localName, text);
            }
        }
    }
    QVERIFY2(named > 0, "no advice named an ingredient whose name differs in this language");
    QVERIFY2(untranslated.isEmpty(), qPrintable(untranslated.join(QStringLiteral("\n\n"))));
}

QTEST_GUILESS_MAIN(TestAdviceNamesInLanguage)
#include "TestAdviceNamesInLanguage.moc"
