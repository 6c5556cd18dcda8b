/*
 * Covers how the builder's free-text selections turn into a typed context and what that context
 * then switches on. Text parsers feed the context, and its fields drive the predicates of the
 * built-in shelves and rules, which the helpers evaluate directly. A fingerprint and an
 * availability signature are checked for changing whenever their inputs do. The last test compares
 * the ids used in the shelf and rule tables with the shipped category registry, so it needs that
 * data file in place.
 */
#include "catalog/QvnCategoryRegistry.h"
#include "core/Ingredient.h"
#include "guided/GuidedBuilderContext.h"
#include "guided/GuidedContextRules.h"
#include "support/FixturePaths.h"

#include <QTest>

#include <algorithm>

namespace {

// Gives each selection a neutral default so that a test names only what it is about. Primary and
// purpose are also joined into one text, which means words in either can influence the values
// derived from it.
GuidedBuilderContext context(int type, const QString &style, const QString &purpose, const QString &primary,
                             const QString &secondary = QString(), const QString &budget = QString(),
                             int preservation = 0, const QString &inventory = QStringLiteral("prefer_owned"),
                             quint64 signature = 0)
{
    return guidedBuilderContextFromSelections(type, style, purpose, primary, secondary, budget,
                                              primary + QLatin1Char(' ') + purpose, preservation, inventory, signature);
}

// Returns shelf numbers counted from 1, so shelf 4 is the entry at index 3. A shelf without a
// predicate is offered in every context.
QList<int> offeredShelves(const GuidedBuilderContext &c)
{
    QList<int> rows;
    const QList<GuidedShelfDefinition> shelves = guidedBuiltinShelfDefinitions();
    for (int i = 0; i < shelves.size(); ++i) {
        if (!shelves[i].predicate || shelves[i].predicate(c))
            rows << i + 1;
    }
    return rows;
}

// Unlike the shelves, rules are called without a check for a missing predicate, so every built-in
// rule has to provide one.
QStringList appliedRules(const GuidedBuilderContext &c)
{
    QStringList out;
    for (const GuidedContextRule &rule : guidedBuiltinContextRules()) {
        if (rule.predicate(c))
            out << rule.id;
    }
    return out;
}

} // namespace

class TestGuidedBuilderContext : public QObject
{
    Q_OBJECT

private slots:
    // The expected numbers are enum values. Each text is given to all four parsers, so a row also
    // shows that the other three stay at their defaults, which is 1 for the catalog scope and 0
    // for the rest.
    void parsers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("season");
        QTest::addColumn<int>("attraction");
        QTest::addColumn<int>("budget");
        QTest::addColumn<int>("scope");
        // Names two seasons at once; winter must win over warm.
        QTest::addRow("winter warm") << QStringLiteral("winter bait, warm") << 1 << 0 << 0 << 1;
        QTest::addRow("autumn") << QStringLiteral("Autumn bait") << 2 << 0 << 0 << 1;
        QTest::addRow("high protein") << QStringLiteral("High protein") << 0 << 3 << 0 << 1;
        // Whole word "low": a slow breakdown names no low attraction.
        QTest::addRow("slow breakdown") << QStringLiteral("Slow breakdown") << 0 << 0 << 0 << 1;
        // The hyphen ends the word, so "low" counts as whole here and sets attraction to 1. The
        // budget parser does not react to it.
        QTest::addRow("low-cost") << QStringLiteral("Low-cost formulation") << 0 << 1 << 0 << 1;
        QTest::addRow("economy") << QStringLiteral("Economy") << 0 << 0 << 1 << 1;
        QTest::addRow("not considered") << QStringLiteral("Not considered") << 0 << 0 << 0 << 1;
        // Owned narrows the scope only when it is the whole text. The next row adds a word and
        // falls back to the default.
        QTest::addRow("owned") << QStringLiteral("owned") << 0 << 0 << 0 << 2;
        QTest::addRow("owned stock") << QStringLiteral("owned stock") << 0 << 0 << 0 << 1;
        // Upper case and the hyphen must not prevent the match.
        QTest::addRow("full catalog") << QStringLiteral("Full-Catalog") << 0 << 0 << 0 << 0;
        QTest::addRow("empty") << QString() << 0 << 0 << 0 << 1;
    }

    void parsers()
    {
        QFETCH(QString, text);
        QFETCH(int, season);
        QFETCH(int, attraction);
        QFETCH(int, budget);
        QFETCH(int, scope);
        QCOMPARE(int(guidedSeasonFromText(text)), season);
        QCOMPARE(int(guidedAttractionLevelFromText(text)), attraction);
        QCOMPARE(int(guidedBudgetLevelFromText(text)), budget);
        QCOMPARE(int(guidedCatalogScopeFromText(text)), scope);
    }

    void buildingTheContext()
    {
        // Deliberately untidy input: outer blanks, doubled spaces, mixed case and a preservation
        // value of 7.
        const GuidedBuilderContext sweet = context(0, QStringLiteral(" boilie_sweet_creamy_milk_feeding "),
                                                   QStringLiteral("  Hard   Hookbait "), QString(),
                                                   QStringLiteral("Slow leakage"), QString(), 7);
        QCOMPARE(sweet.flavourStyle, QStringLiteral("sweet"));
        QVERIFY(sweet.proteinFocus);
        QVERIFY(sweet.wantsHardHookbait);
        QVERIFY(sweet.prefersLeakage);
        // Case and runs of spaces are normalised before the purpose is stored, so later
        // comparisons can rely on one spelling.
        QCOMPARE(sweet.usagePurpose, QStringLiteral("hard hookbait"));
        // The profile is limited to the range 0 to 3: 7 becomes 3 here, and -1 becomes 0 below.
        QCOMPARE(sweet.preservationProfile, 3);
        QCOMPARE(int(sweet.attractionLevel), 0);
        const GuidedBuilderContext other = context(5, QString(), QString(), QString(), QString(), QString(), -1);
        // A bait type beyond the last one is limited in the same way, so 5 ends up as 3.
        QCOMPARE(int(other.baitType), 3);
        QCOMPARE(other.preservationProfile, 0);
        // No season is selected as such; it is recognised from the words "Cold-water" in the
        // purpose.
        QCOMPARE(int(context(2, QString(), QStringLiteral("Cold-water pop-up"), QStringLiteral("Pop-up")).season), 1);
    }

    // Two contexts built separately from equal input must agree. Changing nothing but the
    // inventory signature must then give another fingerprint, or results for an outdated inventory
    // could be taken as current.
    void fingerprints()
    {
        const GuidedBuilderContext a = context(0, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
        const GuidedBuilderContext b = context(0, QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z"));
        QCOMPARE(a.fingerprint().size(), 20);
        QCOMPARE(a.fingerprint(), b.fingerprint());
        GuidedBuilderContext c = a;
        c.inventorySignature = 1;
        QVERIFY(a.fingerprint() != c.fingerprint());
    }

    void availabilitySignature()
    {
        Ingredient a;
        a.id = QStringLiteral("a");
        Ingredient b;
        b.id = QStringLiteral("b");
        // The time is an input of the signature, so it is fixed to keep the comparisons about the
        // other arguments.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-01-01T00:00:00Z"), Qt::ISODate);
        Ingredient favA = a;
        favA.favourite = true;
        Ingredient favB = b;
        favB.favourite = true;
        // Favouring A instead of B must change the signature (a weighted sum would not).
        const quint64 first = guidedAvailabilitySignature(1, {favA, b}, {}, now);
        const quint64 second = guidedAvailabilitySignature(1, {a, favB}, {}, now);
        QVERIFY(first != second);
        // Each of these comparisons changes a single argument: first the leading number, then the
        // set of ids.
        QVERIFY(guidedAvailabilitySignature(1, {a, b}, {}, now) != guidedAvailabilitySignature(2, {a, b}, {}, now));
        QVERIFY(guidedAvailabilitySignature(1, {a, b}, {}, now)
                != guidedAvailabilitySignature(1, {a, b}, {QStringLiteral("a")}, now));
        QCOMPARE(guidedAvailabilitySignature(1, {a, b}, {}, now), guidedAvailabilitySignature(1, {a, b}, {}, now));
    }

    void shelvesAndRules()
    {
        // The plain context is the baseline; the ones below are read as differences from it.
        const GuidedBuilderContext plain = context(0, QString(), QString(), QString());
        QCOMPARE(offeredShelves(plain), (QList<int>{1, 4, 6, 11}));
        QVERIFY(appliedRules(plain).isEmpty());
        // Changing only the bait type brings in shelf 10 and removes shelves 1 and 11.
        const GuidedBuilderContext wafter = context(1, QString(), QString(), QString());
        QVERIFY(offeredShelves(wafter).contains(10));
        QVERIFY(!offeredShelves(wafter).contains(1));
        QVERIFY(!offeredShelves(wafter).contains(11));
        const GuidedBuilderContext marine = context(0, QStringLiteral("boilie_marine_fishmeal_feeding"), QString(),
                                                    QString());
        // The marine style adds shelves 2 and 7 to the baseline and takes nothing away.
        QCOMPARE(offeredShelves(marine), (QList<int>{1, 2, 4, 6, 7, 11}));
        QCOMPARE(appliedRules(marine), QStringList{QStringLiteral("marine_style")});
        GuidedBuilderContext cold = plain;
        // Low attraction alone removes shelf 4, which the baseline has.
        cold.attractionLevel = GuidedAttractionLevel::Low;
        QVERIFY(!offeredShelves(cold).contains(4));
        // The same object keeps its low attraction, so the return of shelf 4 shows that cold water
        // outweighs it.
        cold.season = GuidedSeason::Cold;
        QVERIFY(offeredShelves(cold).contains(4) && offeredShelves(cold).contains(5) && offeredShelves(cold).contains(8));
        QCOMPARE(appliedRules(cold), QStringList{QStringLiteral("cold_water_boost")});
    }

    // Pins the display order that results from the weights. Changing a weight in the shelf table
    // can break this list without any other test noticing.
    void shelfOrder()
    {
        QList<GuidedShelfDefinition> shelves = guidedBuiltinShelfDefinitions();
        QList<int> rows;
        for (int i = 0; i < shelves.size(); ++i)
            rows << i;
        // Heavier shelves come first. The stable sort keeps table order for equal weights, which
        // makes the expected sequence unambiguous.
        std::stable_sort(rows.begin(), rows.end(),
                         [&shelves](int a, int b) { return shelves[a].orderWeight > shelves[b].orderWeight; });
        QList<int> numbers;
        for (int row : rows) {
            numbers << row + 1;
            QCOMPARE(shelves[row].maxItems, 12);
        }
        QCOMPARE(numbers, (QList<int>{10, 8, 1, 4, 2, 5, 3, 6, 7, 12, 11, 9}));
    }

    // Every category and tag id the tables name exists in the shipped registry.
    void idsExistInTheShippedRegistry()
    {
        // The registry is a shared instance, so what is loaded here stays loaded for the rest of
        // the process.
        QvnCategoryRegistry &registry = QvnCategoryRegistry::instance();
        const OperationStatus loaded =
            registry.ensureLoaded(TestPaths::buildDataFile(QStringLiteral("category_registry_v1.json")));
        QVERIFY2(loaded.ok, qPrintable(loaded.message));
        // A successful status is not enough: this makes sure the ids are checked against the data
        // file and not against built-in content.
        QVERIFY(registry.isLoadedExternal());
        // Unknown ids are collected instead of failing at the first one, so a single run lists
        // them all.
        QStringList missing;
        // An id counts as known only if the entry returned for it carries that same id. The prefix
        // added to a missing one tells which of the three lookups failed.
        auto checkPrimary = [&](const QSet<QString> &set) {
            for (const QString &id : set) {
                if (registry.primaryCategoryById(id).id != id)
                    missing << QStringLiteral("primary:") + id;
            }
        };
        auto checkSecondary = [&](const QSet<QString> &set) {
            for (const QString &id : set) {
                if (registry.secondaryCategoryById(id).id != id)
                    missing << QStringLiteral("secondary:") + id;
            }
        };
        auto checkTags = [&](const QSet<QString> &set) {
            for (const QString &id : set) {
                if (registry.tagById(id).id != id)
                    missing << QStringLiteral("tag:") + id;
            }
        };
        for (const GuidedContextRule &rule : guidedBuiltinContextRules()) {
            checkSecondary(rule.boostedSecondaryCategories);
            checkSecondary(rule.penalizedSecondaryCategories);
            checkTags(rule.boostedTags);
            checkTags(rule.penalizedTags);
        }
        for (const GuidedShelfDefinition &shelf : guidedBuiltinShelfDefinitions()) {
            checkPrimary(shelf.primaryCategories);
            checkSecondary(shelf.secondaryCategories);
            checkTags(shelf.tags);
            checkTags(shelf.supportTags);
        }
        // Shelves and rules may name the same id several times, and a QSet has no fixed order.
        // Removing repeats and sorting keeps the failure message short and stable.
        missing.removeDuplicates();
        missing.sort();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
    }
};

QTEST_GUILESS_MAIN(TestGuidedBuilderContext)
#include "TestGuidedBuilderContext.moc"
