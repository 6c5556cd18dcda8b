/*
 * Checks that the knowledge singleton and the recipe view built on it give correct answers when 12
 * threads call them at once. Each worker runs ask() and stores a Seen in its own slot of a
 * pre-sized vector; the assertions run on the main thread once the workers are joined. The first
 * test needs stores that nothing has loaded yet, so it must stay the first test slot: Qt Test runs
 * slots in declaration order, and the stores live as long as the process.
 */
#include "analysis/functional/FunctionalKnowledgeFiles.h"
#include "analysis/functional/IngredientFunctionalKnowledge.h"
#include "analysis/functional/RecipeIngredientKnowledgeView.h"
#include "catalog/IngredientNameLocalizer.h"

#include "support/FixturePaths.h"

#include <QCoreApplication>
#include <QTest>

#include <latch>
#include <thread>
#include <vector>

namespace {

constexpr int kThreads = 12;

/** What one thread saw; compared field by field with what a single caller sees. */
struct Seen
{
    bool available = false;
    QString whatIsIt;
    // Starts at the value the test rejects, so a result without a duringCooking unit fails instead
    // of passing unnoticed.
    bool cookingAvailable = true;
    QString comparison;
    int viewEntries = 0;
    bool viewPlain = false;
};

Seen ask(const QString &hint)
{
    IngredientFunctionalKnowledge &access = IngredientFunctionalKnowledge::instance();
    Seen seen;
    seen.available = access.isAvailable();
    for (const PlainKnowledgeUnitText &u : access.plainUnitTexts(QStringLiteral("acid_casein"), hint)) {
        if (u.unitKey == QLatin1String("whatIsIt"))
            seen.whatIsIt = u.text;
        if (u.unitKey == QLatin1String("duringCooking"))
            seen.cookingAvailable = u.available;
    }
    // value(0) yields a default entry when the list is empty, so a missing comparison shows up
    // later as a text mismatch, not as an out-of-range access inside a worker.
    seen.comparison = access.plainComparisons(QStringLiteral("acid_casein"), hint).value(0).text;
    RecipeIngredientKnowledgeRequest request;
    RecipeLine line;
    line.ingredientId = QStringLiteral("acid_casein");
    line.gramsPerKg = 100.0;
    // The same line twice: the view keeps one entry per line, not per ingredient, hence the
    // expected viewEntries of 2.
    request.recipe.items = {line, line};
    request.locale = hint;
    const RecipeIngredientKnowledgeView view = buildIngredientKnowledgeView(request);
    seen.viewEntries = int(view.entries.size());
    seen.viewPlain = view.entryFor(QStringLiteral("acid_casein")).hasPlainKnowledge;
    return seen;
}

} // namespace

class TestFunctionalKnowledgeThreads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void concurrentFirstUse();
    void concurrentCallersOfDifferentLanguages();
};

void TestFunctionalKnowledgeThreads::initTestCase()
{
    FunctionalKnowledgeFiles::setResourceRoot(TestPaths::testDataFile(QStringLiteral("functional_knowledge")));
}

void TestFunctionalKnowledgeThreads::concurrentFirstUse()
{
    // Every thread starts at once on untouched stores: each must see the stores fully loaded,
    // the stale text already marked and the German overlay in place.
    std::latch start(kThreads);
    std::vector<Seen> seen(kThreads);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            seen[std::size_t(i)] = ask(QStringLiteral("de"));
        });
    }
    // Joining comes before the first check: a failed QVERIFY returns from the function, and
    // destroying a std::thread that is still joinable ends the program.
    for (std::thread &t : threads)
        t.join();

    for (const Seen &s : seen) {
        QVERIFY(s.available);
        QCOMPARE(s.whatIsIt, QStringLiteral("Ein Milchprotein."));
        QVERIFY2(!s.cookingAvailable, "a stale text was visible before the stale check ran");
        QCOMPARE(s.comparison, QStringLiteral("Kaseinat löst sich; dies bleibt fest."));
        QCOMPARE(s.viewEntries, 2);
        QVERIFY(s.viewPlain);
    }
}

void TestFunctionalKnowledgeThreads::concurrentCallersOfDifferentLanguages()
{
    // Callers asking for other languages replace the cached overlay under each other's feet;
    // each must still get the texts of its own language.
    std::latch start(kThreads);
    std::vector<Seen> seen(kThreads);
    std::vector<std::thread> threads;
    auto hintFor = [](int i) { return i % 3 == 0 ? QStringLiteral("fr") : i % 3 == 1 ? QStringLiteral("de") : QStringLiteral("en"); };
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            start.arrive_and_wait();
            // The language shifts every round: thread 0 asks for fr, de, en, fr and so on, while
            // within one round four of the 12 threads ask for each language.
            for (int round = 0; round < 20; ++round)
                seen[std::size_t(i)] = ask(hintFor(i + round));
        });
    }
    for (std::thread &t : threads)
        t.join();

    const QHash<QString, QString> expected{{QStringLiteral("fr"), QStringLiteral("Une protéine de lait.")},
                                           {QStringLiteral("de"), QStringLiteral("Ein Milchprotein.")},
                                           {QStringLiteral("en"), QStringLiteral("A milk protein.")}};
    for (int i = 0; i < kThreads; ++i) {
        // Only the last round, number 19, survives in seen. Thread 0 gives 19 % 3 = 1, so German;
        // thread 1 gives 20 % 3 = 2, so English.
        const QString hint = hintFor(i + 19);
        QCOMPARE(seen[std::size_t(i)].whatIsIt, expected.value(hint));
        QVERIFY(seen[std::size_t(i)].available);
    }
}

QTEST_GUILESS_MAIN(TestFunctionalKnowledgeThreads)
#include "TestFunctionalKnowledgeThreads.moc"
