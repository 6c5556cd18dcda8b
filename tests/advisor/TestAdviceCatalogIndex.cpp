#include "advisor/AdviceCatalogIndex.h"
#include "advisor/AdviceTargetMatching.h"
#include "advisor/OilLoadAdviceRules.h"
#include "advisor/RecipeCharacterMutationGuard.h"
#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/InsightConfig.h"
#include "catalog/IngredientNameLocalizer.h"
#include "core/RecipeLine.h"
#include "support/FixturePaths.h"

#include <QtTest>

#include <atomic>
#include <thread>

namespace {

Ingredient row(const QString &id, const QString &name, const QString &category = QString(), bool userAdded = false)
{
    Ingredient ingredient;
    ingredient.id = id;
    ingredient.name = name;
    ingredient.category = category;
    ingredient.userAdded = userAdded;
    return ingredient;
}

/** Rows whose ids and names collide once normalised, so "first in catalog order" matters. */
IngredientCatalog fixtureCatalog()
{
    return {row(QStringLiteral("Krill_Meal"), QStringLiteral("Krill Meal"), QStringLiteral("Marine")),
            row(QStringLiteral("krill meal"), QStringLiteral("Krill-Meal (fine)"), QStringLiteral("Fishmeal")),
            row(QStringLiteral("semolina"), QStringLiteral("Durum Semolina"), QStringLiteral("Cereal"), true),
            row(QStringLiteral("semolina_2"), QStringLiteral("Semolina"), QStringLiteral("Flour")),
            row(QStringLiteral(" CASEIN "), QStringLiteral("Acid Casein"), QStringLiteral("Milk Protein")),
            row(QString(), QStringLiteral("Mystery")),
            row(QStringLiteral("casein"), QStringLiteral("Casein"), QStringLiteral("Plant Protein"), true)};
}

/** The scans the index replaces: first row of a key, of a name, of a folded id. */
int scanFirst(const IngredientCatalog &catalog, const QString &wanted, QString (*of)(const Ingredient &))
{
    if (wanted.isEmpty())
        return -1;
    for (qsizetype i = 0; i < catalog.size(); ++i) {
        if (of(catalog.at(i)) == wanted)
            return int(i);
    }
    return -1;
}

QString matchKeyOf(const Ingredient &ingredient)
{
    return normalizeMatchKey(ingredient.id);
}

QString matchNameOf(const Ingredient &ingredient)
{
    return normalizeMatchText(ingredient.name);
}

QString foldedIdOf(const Ingredient &ingredient)
{
    return ingredient.id.trimmed().toLower();
}

InsightConfig configFor(const IngredientCatalog *catalog, quint64 revision)
{
    InsightConfig config;
    config.catalog = catalog;
    config.catalogRevision = revision;
    return config;
}

/** Edits in turn: a row and the name it takes, or a negative row -row - 1 whose amount changes. */
using RenameSteps = QList<std::pair<int, QString>>;

/** The keyword searches the advice runs, with the preferred keywords of a best row. */
QList<std::pair<QStringList, QStringList>> searches()
{
    return {
        {{"krill"}, {}},  {{"semolina"}, {}}, {{"semolina"}, {"semolina 2"}}, {{"mystery", "acid"}, {}},
        {{"casein"}, {}}, {{"liver"}, {}},    {{"mix"}, {}},                  {{"casein"}, {"acid"}},
    };
}

/**
 * Fails the running test where `index` answers otherwise than an index made
 * from `catalog`'s rows, for the names of `catalog` and of `before` (a renamed
 * row gives up its old name's place) and every search.
 */
void answersAsAFreshIndex(const AdviceCatalogIndex &index, const IngredientCatalog &catalog,
                          const IngredientCatalog &before)
{
    const AdviceCatalogIndex fresh({catalog.constData(), size_t(catalog.size())});
    QCOMPARE(index.size(), fresh.size());
    for (qsizetype r = 0; r < catalog.size(); ++r) {
        QCOMPARE(index.matchName(r), fresh.matchName(r));
        QCOMPARE(index.matchId(r), fresh.matchId(r));
        const Ingredient &ingredient = catalog.at(r);
        QCOMPARE(index.firstRowOfMatchKey(normalizeMatchKey(ingredient.id)),
                 fresh.firstRowOfMatchKey(normalizeMatchKey(ingredient.id)));
        QCOMPARE(index.firstRowOfMatchName(normalizeMatchText(ingredient.name)),
                 fresh.firstRowOfMatchName(normalizeMatchText(ingredient.name)));
        QCOMPARE(index.firstRowOfFoldedId(ingredient.id.trimmed().toLower()),
                 fresh.firstRowOfFoldedId(ingredient.id.trimmed().toLower()));
    }
    // The names before the edit too: a renamed row gives up its old name's place.
    // Searched for by name, the rows' old and new names are keyword lists no
    // earlier search remembered: the search runs over the rows.
    for (const IngredientCatalog *rows : {&before, &catalog}) {
        for (const Ingredient &ingredient : *rows) {
            const QString name = normalizeMatchText(ingredient.name);
            QCOMPARE(index.firstRowOfMatchName(name), fresh.firstRowOfMatchName(name));
            const QStringList keywords{name, QStringLiteral("zz")};
            QCOMPARE(index.rowsMatching(keywords), fresh.rowsMatching(keywords));
        }
    }
    for (const auto &[keywords, preferred] : searches()) {
        QCOMPARE(index.rowsMatching(keywords), fresh.rowsMatching(keywords));
        QCOMPARE(index.bestRowMatching(keywords, preferred, catalog),
                 fresh.bestRowMatching(keywords, preferred, catalog));
    }
}

} // namespace

class TestAdviceCatalogIndex : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        IngredientNameLocalizer::setResourcePathPattern(
            TestPaths::testDataFile(QStringLiteral("localizer/translations_%1.json")));
    }

    void lookupsEqualTheScans_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addRow("id key, first of two spellings") << QStringLiteral("krill_meal") << QString();
        QTest::addRow("id with spaces and case") << QStringLiteral(" KRILL Meal ") << QString();
        QTest::addRow("padded id") << QStringLiteral("casein") << QString();
        QTest::addRow("unknown id, known name") << QStringLiteral("other") << QStringLiteral("semolina");
        QTest::addRow("name with punctuation") << QString() << QStringLiteral("krill-meal (FINE)");
        QTest::addRow("row without id") << QString() << QStringLiteral("Mystery");
        QTest::addRow("nothing matches") << QStringLiteral("none") << QStringLiteral("nothing");
        QTest::addRow("blank") << QString() << QString();
    }
    void lookupsEqualTheScans()
    {
        QFETCH(QString, id);
        QFETCH(QString, name);
        const IngredientCatalog catalog = fixtureCatalog();
        const AdviceCatalogIndex index({catalog.constData(), size_t(catalog.size())});
        QCOMPARE(index.firstRowOfMatchKey(normalizeMatchKey(id)), scanFirst(catalog, normalizeMatchKey(id), matchKeyOf));
        QCOMPARE(index.firstRowOfMatchName(normalizeMatchText(name)),
                 scanFirst(catalog, normalizeMatchText(name), matchNameOf));
        QCOMPARE(index.firstRowOfFoldedId(id.trimmed().toLower()),
                 scanFirst(catalog, id.trimmed().toLower(), foldedIdOf));

        // The oil rules' line lookup: by id key, else by name.
        RecipeLine line;
        line.ingredientId = id;
        line.name = name;
        int expected = scanFirst(catalog, normalizeMatchKey(id), matchKeyOf);
        if (expected < 0)
            expected = scanFirst(catalog, normalizeMatchText(name), matchNameOf);
        const Ingredient *found =
            RecipeImprovementAdvisor::findCatalogIngredientForLine(line, configFor(&catalog, 31));
        QCOMPARE(found ? int(found - catalog.constData()) : -1, expected);

        // The family of a candidate reads the row's category, scanned or indexed.
        const QString family = RecipeCharacterMutationGuard::ingredientFamily(id, name, &catalog);
        const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 31));
        QCOMPARE(RecipeCharacterMutationGuard::ingredientFamily(id, name, &catalog), family);
    }

    void keywordRows_data()
    {
        QTest::addColumn<QStringList>("keywords");
        QTest::addColumn<QStringList>("preferred");
        QTest::addColumn<QList<int>>("rows");
        QTest::addColumn<int>("best");
        QTest::addRow("name or id, in catalog order") << QStringList{"krill"} << QStringList() << QList<int>{0, 1} << 0;
        QTest::addRow("user-added row wins") << QStringList{"semolina"} << QStringList() << QList<int>{2, 3} << 2;
        QTest::addRow("preferred match outweighs user-added")
            << QStringList{"semolina"} << QStringList{"semolina 2"} << QList<int>{2, 3} << 3;
        QTest::addRow("any of several keywords") << QStringList{"mystery", "acid"} << QStringList() << QList<int>{4, 5}
                                                 << 4;
        QTest::addRow("a later user-added row wins")
            << QStringList{"casein"} << QStringList() << QList<int>{4, 6} << 6;
        QTest::addRow("no row") << QStringList{"liver"} << QStringList{"krill"} << QList<int>() << -1;
        QTest::addRow("only in an id") << QStringList{"2"} << QStringList() << QList<int>{3} << 3;
        QTest::addRow("not across a name and its id") << QStringList{"meal krill"} << QStringList() << QList<int>()
                                                      << -1;
        QTest::addRow("not across two rows") << QStringList{"2 acid"} << QStringList() << QList<int>() << -1;
        QTest::addRow("whole texts, first and last rows")
            << QStringList{"casein", "krill meal"} << QStringList() << QList<int>{0, 1, 4, 6} << 6;
    }
    void keywordRows()
    {
        QFETCH(QStringList, keywords);
        QFETCH(QStringList, preferred);
        QFETCH(QList<int>, rows);
        QFETCH(int, best);
        const IngredientCatalog catalog = fixtureCatalog();
        const AdviceCatalogIndex index({catalog.constData(), size_t(catalog.size())});
        QCOMPARE(index.rowsMatching(keywords), rows);
        QCOMPARE(index.bestRowMatching(keywords, preferred, catalog), best);
        // Asked again, the remembered answers are the same.
        QCOMPARE(index.rowsMatching(keywords), rows);
        QCOMPARE(index.bestRowMatching(keywords, preferred, catalog), best);
    }

    // One index per preparation: shared while the revision stands, made anew
    // for a new one, and found from a row only inside the analysis's scope.
    void onePerCatalogRevision()
    {
        const IngredientCatalog catalog = fixtureCatalog();
        const AdviceCatalogIndex::Ptr first = AdviceCatalogIndex::of(configFor(&catalog, 41));
        QVERIFY(first);
        QCOMPARE(AdviceCatalogIndex::of(configFor(&catalog, 41)), first);
        const AdviceCatalogIndex::Ptr next = AdviceCatalogIndex::of(configFor(&catalog, 42));
        QVERIFY(next != first);
        QVERIFY(!AdviceCatalogIndex::of(InsightConfig{}));

        qsizetype position = -1;
        QVERIFY(!AdviceCatalogIndex::ofScoped(catalog));
        QVERIFY(!AdviceCatalogIndex::holding(&catalog.at(3), &position));
        const PreparedCatalogScope scope(PreparedCatalog::of(catalog, 42));
        QCOMPARE(AdviceCatalogIndex::ofScoped(catalog), next);
        QCOMPARE(AdviceCatalogIndex::holding(&catalog.at(3), &position), next);
        QCOMPARE(position, qsizetype(3));
        const Ingredient elsewhere = catalog.at(3);
        QVERIFY(!AdviceCatalogIndex::holding(&elsewhere, &position));
    }

    // An edit that keeps every id, name and category gives the catalog a new
    // preparation of the same lineage, whose index takes the match tables and
    // remembered keyword rows of the one before; its answers must still be a
    // fresh index's, user flags included. A rename mends the tables of the one
    // before into its own; any other edit starts anew.
    void indexAfterAnEditAnswersAsAFreshOne_data()
    {
        QTest::addColumn<int>("edit");
        QTest::addColumn<bool>("copyOnWrite");
        QTest::addColumn<bool>("shared");
        QTest::addRow("a value") << 0 << false << true;
        QTest::addRow("a value, catalog copied") << 0 << true << true;
        QTest::addRow("user flags moved") << 1 << false << true;
        QTest::addRow("user flags moved, catalog copied") << 1 << true << true;
        QTest::addRow("a name") << 2 << false << false;
        QTest::addRow("the first row takes a later row's name") << 5 << false << false;
        QTest::addRow("a later row takes the first row's name") << 6 << true << false;
        QTest::addRow("an id") << 3 << false << false;
        QTest::addRow("a category") << 4 << false << false;
    }
    void indexAfterAnEditAnswersAsAFreshOne()
    {
        QFETCH(int, edit);
        QFETCH(bool, copyOnWrite);
        QFETCH(bool, shared);
        static quint64 revision = 500;
        IngredientCatalog catalog = fixtureCatalog();
        const AdviceCatalogIndex::Ptr before = AdviceCatalogIndex::of(configFor(&catalog, ++revision));
        for (const auto &[keywords, preferred] : searches()) {
            before->rowsMatching(keywords);
            before->bestRowMatching(keywords, preferred, catalog);
        }

        IngredientCatalog copy = catalog;
        IngredientCatalog &edited = copyOnWrite ? copy : catalog;
        switch (edit) {
        case 0:
            edited[3].binding.set(0.7);
            break;
        case 1:
            edited[2].userAdded = false;
            edited[3].userAdded = true;
            edited[4].userAdded = true;
            edited[6].userAdded = false;
            break;
        case 2:
            edited[5].name = QStringLiteral("Casein Mix");
            break;
        case 3:
            edited[3].id = QStringLiteral("krill_flakes");
            break;
        case 5:
            edited[0].name = QStringLiteral("Semolina");
            break;
        case 6:
            edited[3].name = QStringLiteral("Krill Meal");
            break;
        default:
            edited[1].category = QStringLiteral("Marine");
            break;
        }
        const AdviceCatalogIndex::Ptr after = AdviceCatalogIndex::of(configFor(&edited, ++revision));
        QVERIFY(after != before);
        QCOMPARE(after->sharesMatchTables(*before), shared);
        answersAsAFreshIndex(*after, edited, fixtureCatalog());
    }

    // Renames in turn, each a new revision whose index lays the renamed rows'
    // match names over the tables of the one before and mends the keyword
    // rows it remembered: after every step the index answers as a fresh one.
    // An amount edit gives a new preparation of the same lineage.
    void indexAfterRenamesInTurnAnswersAsAFreshOne_data()
    {
        QTest::addColumn<RenameSteps>("steps");
        using Steps = RenameSteps;
        QTest::addRow("the same row renamed twice") << Steps{{5, "Casein Mix"}, {5, "Krill Blend"}};
        QTest::addRow("renamed back") << Steps{{5, "Casein Mix"}, {5, "Mystery"}};
        QTest::addRow("a row the keywords match renamed away and back")
            << Steps{{0, "Robin Red"}, {0, "Krill Meal"}, {1, "Tiger Nut"}};
        QTest::addRow("a row renamed into a keyword's rows") << Steps{{3, "Krill Semolina"}, {6, "Acid Krill"}};
        QTest::addRow("a rename, an amount edit, a rename")
            << Steps{{2, "Liver Powder"}, {-4, QString()}, {2, "Semolina"}};
    }
    void indexAfterRenamesInTurnAnswersAsAFreshOne()
    {
        QFETCH(RenameSteps, steps);
        static quint64 revision = 700;
        IngredientCatalog catalog = fixtureCatalog();
        AdviceCatalogIndex::Ptr index = AdviceCatalogIndex::of(configFor(&catalog, ++revision));
        for (const auto &[keywords, preferred] : searches()) {
            index->rowsMatching(keywords);
            index->bestRowMatching(keywords, preferred, catalog);
        }
        for (const auto &[row, name] : steps) {
            const IngredientCatalog before = catalog;
            if (row < 0)
                catalog[-row - 1].binding.set(0.5 + 0.1 * revision);
            else
                catalog[row].name = name;
            const AdviceCatalogIndex::Ptr after = AdviceCatalogIndex::of(configFor(&catalog, ++revision));
            QCOMPARE(after->sharesMatchTables(*index), row < 0);
            answersAsAFreshIndex(*after, catalog, before);
            if (QTest::currentTestFailed())
                return;
            index = after;
        }
    }

    // After a rename two analyses on two threads share the renamed index (the
    // tables made from every row, the renamed rows laid over them, the keyword
    // rows behind their lock): each finds what a fresh index finds.
    void renamedIndexSharedByTwoThreads()
    {
        IngredientCatalog catalog = fixtureCatalog();
        const AdviceCatalogIndex::Ptr before = AdviceCatalogIndex::of(configFor(&catalog, 801));
        for (const auto &[keywords, preferred] : searches())
            before->rowsMatching(keywords);
        catalog[0].name = QStringLiteral("Semolina Krill");
        catalog[4].name = QStringLiteral("Krill Casein");
        const AdviceCatalogIndex fresh({catalog.constData(), size_t(catalog.size())});
        std::atomic<int> wrong{0};
        const auto analyse = [&] {
            for (int round = 0; round < 200; ++round) {
                const AdviceCatalogIndex::Ptr index = AdviceCatalogIndex::of(configFor(&catalog, 802));
                for (const auto &[keywords, preferred] : searches()) {
                    if (index->rowsMatching(keywords) != fresh.rowsMatching(keywords)
                        || index->bestRowMatching(keywords, preferred, catalog)
                               != fresh.bestRowMatching(keywords, preferred, catalog)
                        || index->firstRowOfMatchName(normalizeMatchText(catalog.at(round % 7).name))
                               != fresh.firstRowOfMatchName(normalizeMatchText(catalog.at(round % 7).name)))
                        ++wrong;
                }
            }
        };
        std::thread other(analyse);
        analyse();
        other.join();
        QCOMPARE(wrong.load(), 0);
    }

    // The remembered display names follow the language asked for: after a
    // switch the index answers as the localizer does, not with the previous names.
    void displayNamesFollowTheLanguage()
    {
        const IngredientCatalog catalog{row(QStringLiteral("krill_meal"), QString()),
                                        row(QStringLiteral("my_mix"), QStringLiteral("My Mix"))};
        const AdviceCatalogIndex index({catalog.constData(), size_t(catalog.size())});
        const DisplayLanguage en = displayLanguageOf(QStringLiteral("en"));
        const DisplayLanguage de = displayLanguageOf(QStringLiteral("de"));
        const QString english = index.displayName(catalog.at(0), 0, en);
        QCOMPARE(english, IngredientNameLocalizer::displayName(catalog.at(0), en));
        QCOMPARE(index.displayName(catalog.at(1), 1, en), QStringLiteral("My Mix"));
        QCOMPARE(index.displayName(catalog.at(0), 0, de), QStringLiteral("Krillmehl"));
        QVERIFY(english != QStringLiteral("Krillmehl"));
        QCOMPARE(index.displayName(catalog.at(0), 0, DisplayLanguage{QStringLiteral("de"), true}), english);
        QCOMPARE(index.displayName(catalog.at(0), 0, en), english);
    }
};

QTEST_GUILESS_MAIN(TestAdviceCatalogIndex)
#include "TestAdviceCatalogIndex.moc"
