// Every statement the Recipes and Insights screens make about a recipe's leakage, structure,
// binding and hardness, read side by side: a word that judges a level means one band of one
// figure, and no two statements shown for one recipe contradict each other.
#include "analysis/insights/RecipeInsightsService.h"
#include "presentation/diagnosis/RecipeDiagnosisRows.h"
#include "storage/ShowcaseRecipes.h"
#include "workbench/insights/cards/InsightsMetricCards.h"

#include "analysis/ShowcaseFixture.h"

#include <QRegularExpression>
#include <QtTest>

#include <set>

Q_DECLARE_METATYPE(Recipe)

namespace {

// The figures a statement can judge. The four graded ones are the diagnosis rows' own figures;
// a statement that names another figure ("Leakage potential of the ingredients: …") is not
// held to their bands, only to the tone rule below.
enum class Figure { Leakage, Structure, Binding, Hardness, Other };

// How a leakage or release statement sounds, whatever its figure: a text that calls the release
// controlled or slow must not stand beside one that calls leakage or release very high or fast.
enum class Tone { None, Slow, Controlled, Fast };

struct Verdict
{
    QRegularExpression words;
    Figure figure;
    std::set<int> bands;
    Tone tone;
};

// The band edges the diagnosis rows grade by, from the scales as published for the analysis:
// the five-level label of a 0..1 score, hardness's six levels, structure's own 0..100 bands.
int bandOf(Figure figure, double value)
{
    QList<double> edges;
    switch (figure) {
    case Figure::Structure:
        edges = {35.0, 45.0, 55.0, 65.0};
        break;
    case Figure::Hardness:
        edges = {0.2, 0.35, 0.5, 0.65, 0.8};
        break;
    default:
        edges = {0.15, 0.3, 0.5, 0.75};
        break;
    }
    int band = 0;
    for (double edge : edges)
        band += value >= edge - 1e-12 ? 1 : 0;
    return band;
}

QRegularExpression re(const char *pattern)
{
    return QRegularExpression(QString::fromUtf8(pattern));
}

// Each text that judges a level, old and new wordings alike, with the bands its words claim.
const QList<Verdict> &verdicts()
{
    static const QList<Verdict> table{
        // Leakage score.
        {re("^(?:⚠ )?Very high leakage — soluble signals"), Figure::Leakage, {4}, Tone::Fast},
        {re("^(?:⚠ )?Low leakage profile detected"), Figure::Leakage, {0, 1}, Tone::Slow},
        {re("^release chip: Fast$"), Figure::Other, {}, Tone::Fast},
        {re("^release chip: Slow$"), Figure::Other, {}, Tone::Slow},
        {re("^leakage speed: Slow$"), Figure::Leakage, {0, 1}, Tone::Slow},
        {re("^leakage speed: Medium$"), Figure::Leakage, {2}, Tone::None},
        {re("^leakage speed: Fast$"), Figure::Leakage, {3, 4}, Tone::Fast},
        {re("Instant attraction bait with strong leakage"), Figure::Leakage, {3, 4}, Tone::Fast},
        {re("^Attraction diffusion: Slow attraction diffusion$"), Figure::Leakage, {0, 1, 2}, Tone::Slow},
        {re("^Attraction diffusion: Controlled sustained attraction diffusion$"), Figure::Leakage, {2, 3},
         Tone::Controlled},
        {re("^Attraction diffusion: Fast attraction diffusion$"), Figure::Leakage, {3, 4}, Tone::Fast},
        // Leakage and release statements that name their own figure.
        {re("^(?:⚠ )?Leakage potential of the ingredients: very high"), Figure::Other, {}, Tone::Fast},
        {re("^(?:⚠ )?Leakage potential of the ingredients: low"), Figure::Other, {}, Tone::Slow},
        {re("^Release profile: Attraction release is fast"), Figure::Other, {}, Tone::Fast},
        {re("^Release profile: Attraction release is slow"), Figure::Other, {}, Tone::Slow},
        {re("^(?:⚠ )?Attraction release is fast\\."), Figure::Other, {}, Tone::Fast},
        {re("^(?:⚠ )?Attraction release is slow\\."), Figure::Other, {}, Tone::Slow},
        {re("→ (?:Rapid leakage begins|Strong attraction release)$"), Figure::Other, {}, Tone::Fast},
        {re("→ Slow initial leakage$"), Figure::Other, {}, Tone::Slow},
        {re("→ Controlled attraction release$"), Figure::Other, {}, Tone::Controlled},
        {re("^Attraction diffusion: Very fast amino diffusion$"), Figure::Other, {}, Tone::Fast},
        // Structure score.
        {re("^Structural base: Strong structural binder base$"), Figure::Structure, {3, 4}, Tone::None},
        {re("^Structural base: Balanced structural base$"), Figure::Structure, {2}, Tone::None},
        {re("^Structural base: Light structural base$"), Figure::Structure, {0, 1}, Tone::None},
        // Binding score.
        {re("^Binder base: strong$"), Figure::Binding, {3, 4}, Tone::None},
        {re("^Binder base: balanced$"), Figure::Binding, {2, 3}, Tone::None},
        {re("^Binder base: light$"), Figure::Binding, {0, 1, 2}, Tone::None},
        {re("Binding strength is very low"), Figure::Binding, {0}, Tone::None},
        {re("Binding strength is low"), Figure::Binding, {0, 1}, Tone::None},
        {re("Mix is binder-heavy"), Figure::Binding, {3, 4}, Tone::None},
        {re("Very strong binding may reduce leakage"), Figure::Binding, {4}, Tone::None},
        // Hardness score.
        {re("Boilie structure may be very hard"), Figure::Hardness, {5}, Tone::Slow},
        {re("^chip: Very hard$"), Figure::Hardness, {5}, Tone::None},
        {re("^chip: Hard$"), Figure::Hardness, {4}, Tone::None},
        {re("^chip: Medium$"), Figure::Hardness, {2}, Tone::None},
        {re("^chip: Soft$"), Figure::Hardness, {0, 1}, Tone::None},
    };
    return table;
}

// The level words of the rows, the cards and the quality headline, by their band.
const QHash<QString, int> &levelWords()
{
    static const QHash<QString, int> words{{QStringLiteral("None"), 0},     {QStringLiteral("Very Low"), 0},
                                           {QStringLiteral("Low"), 1},      {QStringLiteral("Medium"), 2},
                                           {QStringLiteral("Moderate"), 2}, {QStringLiteral("High"), 3},
                                           {QStringLiteral("Very High"), 4}};
    return words;
}

const QHash<QString, int> &hardnessWords()
{
    static const QHash<QString, int> words{{QStringLiteral("Very Soft"), 0}, {QStringLiteral("Soft"), 1},
                                           {QStringLiteral("Medium"), 2},    {QStringLiteral("Firm"), 3},
                                           {QStringLiteral("Hard"), 4},      {QStringLiteral("Very Hard"), 5}};
    return words;
}

struct Screen
{
    QStringList statements;
    // Parts of the screen that were not there to be read: a check that found nothing to check.
    QStringList unread;
    // The level words shown for each graded figure, with where they stand.
    QList<std::tuple<Figure, QString, QString>> levels;
    // The behaviour card's release and cold-water words, and the cold-water bar's.
    QString releaseChip;
    QString coldWaterChip;
    QString coldWaterBar;
    double leakage = 0.0;
    double structure = 0.0;
    double binding = 0.0;
    double hardness = 0.0;
};

Recipe mix(const char *name, double eggsPerKg, std::initializer_list<std::pair<const char *, double>> lines)
{
    Recipe recipe;
    recipe.name = QString::fromLatin1(name);
    recipe.baitType = BaitType::Boilie;
    recipe.eggsPerKg = eggsPerKg;
    recipe.mlPerEgg = 55.0;
    for (const auto &[id, grams] : lines) {
        RecipeLine line;
        line.ingredientIndex = -1;
        line.ingredientId = QString::fromLatin1(id);
        line.name = line.ingredientId;
        line.type = RecipeLineType::Dry;
        line.gramsPerKg = grams;
        recipe.items.append(line);
    }
    return recipe;
}

} // namespace

class TestVerdictAgreement : public QObject
{
    Q_OBJECT

private:
    ShowcaseFixture m_fixture;

    Screen screenOf(const Recipe &recipe) const
    {
        Screen screen;
        const RecipeCompositionInsight insight =
            RecipeInsightsService::analyzeComposition(recipe, {}, m_fixture.config(), false);
        screen.leakage = insight.leakageScore;
        screen.structure = insight.structureScore;
        screen.binding = insight.bindingScore;
        screen.hardness = insight.hardnessScore;

        // Recipes: the diagnosis rows.
        RecipeDiagnosisInput input;
        input.enabled = true;
        input.hasComposition = true;
        input.baitType = recipe.baitType;
        input.insight = &insight;
        input.recipe = &recipe;
        input.catalog = &m_fixture.catalog;
        const RecipeDiagnosisMetrics rows = buildRecipeDiagnosisMetricRows(input);
        const QHash<QString, Figure> graded{{QStringLiteral("leakage"), Figure::Leakage},
                                            {QStringLiteral("structure"), Figure::Structure},
                                            {QStringLiteral("binding"), Figure::Binding},
                                            {QStringLiteral("hardness"), Figure::Hardness}};
        for (const RecipeDiagnosisMetricRow &row : rows.valueRows) {
            if (!graded.contains(row.key))
                continue;
            screen.levels.append({graded.value(row.key), row.statusText, QStringLiteral("%1 row").arg(row.key)});
            screen.statements << QStringLiteral("%1 row: %2").arg(row.key, row.interpretation);
        }

        // Insights: the metric cards, the behaviour chips, the sub-scores and the quality headline.
        InsightsMetricInput cardsInput;
        cardsInput.workingCopy = &recipe;
        cardsInput.baitKind = recipe.baitType;
        cardsInput.hasLines = true;
        cardsInput.insight = &insight;
        const InsightsMetricCards cards = buildInsightsMetricCards(cardsInput);
        screen.levels.append({Figure::Leakage, cards.leakage.barText, QStringLiteral("leakage card")});
        screen.levels.append({Figure::Hardness, cards.hardness.barText, QStringLiteral("hardness card")});
        if (cards.behaviourChips.size() == 5) {
            screen.statements << QStringLiteral("release chip: ") + cards.behaviourChips.at(0);
            // The leakage chip words the leakage in the card's own word set: one set per band table.
            screen.levels.append({Figure::Leakage, cards.behaviourChips.at(1), QStringLiteral("leakage chip")});
            screen.levels.append({Figure::Hardness, cards.behaviourChips.at(2), QStringLiteral("hardness chip")});
            screen.releaseChip = cards.behaviourChips.at(0);
            screen.coldWaterChip = cards.behaviourChips.at(3);
        } else {
            screen.unread << QStringLiteral("%1 behaviour chips, five expected").arg(cards.behaviourChips.size());
        }
        if (cards.subScores.size() <= 1)
            screen.unread << QStringLiteral("%1 sub-scores, the leakage one expected second").arg(cards.subScores.size());
        if (cards.subScores.size() > 3)
            screen.coldWaterBar = cards.subScores.at(3).text;
        if (cards.subScores.size() > 1) {
            const QString word = cards.subScores.at(1).text;
            if (levelWords().contains(word))
                screen.levels.append({Figure::Leakage, word, QStringLiteral("leakage sub-score")});
            else
                screen.statements << QStringLiteral("leakage speed: ") + word;
        }
        static const QRegularExpression weakCore(QStringLiteral("(Binding|Structure) \\d+ ([A-Za-z ]+?)(?:[,;]|$)"));
        const QString headline = qualityGrade(60.0, recipe.baitType, insight, 1000.0).headline;
        for (auto it = weakCore.globalMatch(headline); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            screen.levels.append({m.captured(1) == QLatin1String("Binding") ? Figure::Binding : Figure::Structure,
                                  m.captured(2), QStringLiteral("quality headline")});
        }

        // The structure card's firmness of the boiled bait is a word on the hardness scale.
        static const QString boiled = QStringLiteral("Boilie firmness after boiling: ");
        for (const QString &line : insight.structureDetails) {
            if (line.startsWith(boiled))
                screen.levels.append({Figure::Hardness, line.mid(boiled.size()), QStringLiteral("boiled firmness")});
        }

        // Insights: the text cards, as their lists hold them.
        for (const QStringList *list : {&insight.warnings, &insight.performanceWarnings, &insight.structureDetails,
                                        &insight.attractionDetails, &insight.behaviourInsights,
                                        &insight.formulationSuggestions, &insight.nutritionDetails,
                                        &insight.ingredientConflicts})
            screen.statements << *list;
        return screen;
    }

    static double valueOf(const Screen &screen, Figure figure)
    {
        switch (figure) {
        case Figure::Leakage:
            return screen.leakage;
        case Figure::Structure:
            return screen.structure;
        case Figure::Binding:
            return screen.binding;
        case Figure::Hardness:
            return screen.hardness;
        case Figure::Other:
            break;
        }
        return 0.0;
    }

    static QStringList contradictions(const Screen &screen)
    {
        QStringList found;
        for (const auto &[figure, word, where] : screen.levels) {
            const QHash<QString, int> &words = figure == Figure::Hardness ? hardnessWords() : levelWords();
            const int band = bandOf(figure, valueOf(screen, figure));
            if (!words.contains(word))
                found << QStringLiteral("%1 shows '%2', no level word").arg(where, word);
            else if (words.value(word) != band)
                found << QStringLiteral("%1 says '%2' for %3 (band %4)").arg(where, word).arg(valueOf(screen, figure)).arg(band);
        }
        QStringList controlled;
        QStringList slow;
        QStringList fast;
        for (const QString &statement : screen.statements) {
            for (const Verdict &verdict : verdicts()) {
                if (!verdict.words.match(statement).hasMatch())
                    continue;
                if (verdict.figure != Figure::Other) {
                    const int band = bandOf(verdict.figure, valueOf(screen, verdict.figure));
                    if (!verdict.bands.count(band))
                        found << QStringLiteral("'%1' at %2 (band %3)").arg(statement).arg(valueOf(screen, verdict.figure)).arg(band);
                }
                if (verdict.tone == Tone::Controlled)
                    controlled << statement;
                if (verdict.tone == Tone::Slow)
                    slow << statement;
                if (verdict.tone == Tone::Fast)
                    fast << statement;
            }
        }
        for (const QString &c : std::as_const(controlled) + slow) {
            for (const QString &f : std::as_const(fast))
                found << QStringLiteral("'%1' beside '%2'").arg(c, f);
        }
        return found;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(m_fixture.load(), qPrintable(m_fixture.error));
    }

    void statementsAgree_data()
    {
        QTest::addColumn<Recipe>("recipe");
        for (const Recipe &recipe : ShowcaseRecipes())
            QTest::addRow("%s", qPrintable(recipe.name)) << recipe;
        QTest::addRow("bound semolina mix") << mix("bound", 8.0, {{"semolina", 500}, {"wheat_flour", 300},
                                                                  {"lt94_fishmeal", 200}});
        QTest::addRow("soluble milk mix without triggers")
            << mix("soluble", 6.0, {{"whey_protein", 400}, {"milk_powder", 300}, {"dextrose", 100},
                                    {"semolina", 200}});
        QTest::addRow("soluble marine mix with triggers")
            << mix("triggers", 6.0, {{"whey_protein", 250}, {"milk_powder", 150}, {"yeast_extract_powder", 100},
                                     {"liver_powder", 100}, {"krill_meal", 150}, {"semolina", 250}});
        QTest::addRow("birdfood and flour") << mix("birdfood", 7.0, {{"red_factor_birdfood", 400},
                                                                     {"clo_birdfood", 200}, {"maize_flour", 200},
                                                                     {"soya_flour_full_fat", 200}});
        QTest::addRow("hard cereal mix") << mix("cereal", 9.0, {{"semolina", 700}, {"maize_flour", 300}});
    }

    void statementsAgree()
    {
        QFETCH(Recipe, recipe);
        const Screen screen = screenOf(recipe);
        QVERIFY2(screen.unread.isEmpty(), qPrintable(screen.unread.join(QStringLiteral("; "))));
        const QStringList found = contradictions(screen);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n"))));
    }

    // One release figure and one cold-water figure on the page: the behaviour card's words are
    // those of the "Release profile" line and of the cold-water suitability bar.
    void onePageOneReleaseOneColdWater_data() { statementsAgree_data(); }
    void onePageOneReleaseOneColdWater()
    {
        QFETCH(Recipe, recipe);
        const Screen screen = screenOf(recipe);
        static const QRegularExpression line(QStringLiteral("^Release profile: Attraction release is (\\w+)\\."));
        QString released;
        for (const QString &statement : screen.statements) {
            const QRegularExpressionMatch m = line.match(statement);
            if (m.hasMatch())
                released = m.captured(1);
        }
        QVERIFY2(!released.isEmpty(), qPrintable(screen.statements.join(QStringLiteral("\n"))));
        QCOMPARE(screen.releaseChip.toLower(), released);
        QVERIFY(!screen.coldWaterBar.isEmpty());
        QCOMPARE(screen.coldWaterChip, screen.coldWaterBar);
    }
};

QTEST_GUILESS_MAIN(TestVerdictAgreement)
#include "TestVerdictAgreement.moc"
