/*
 * Exercises the store of supplier links and price observations for each ingredient, and the
 * function that records a price check on an ingredient's preferred link. Some tests build JSON by
 * hand and load it through the session, to see how odd or oversized files are read; others change
 * a store directly and look at the result. Loading and adding follow different rules: a file may
 * hold more links than upsertLink accepts. A manual clock fixed at kNow is installed around every
 * test, so times filled in by the store can be compared exactly.
 */
#include "platform/Clock.h"
#include "prices/SupplierPriceIntelligence.h"
#include "prices/SupplierPriceIntelligenceStore.h"
#include "support/NearCompare.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

namespace {

// The moment the manual clock shows in every test. A timestamp equal to it, where the test set
// none, was filled in from the clock.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// Links made here all belong to "fishmeal" and by default share one address and supplier. Tests
// where a link is matched by its address must pass different addresses; those that match by id can
// leave the default.
SupplierProductLink link(const QString &id, const QString &url = QStringLiteral("https://shop.example/p"),
                         const QString &supplier = QStringLiteral("Shop"))
{
    SupplierProductLink l;
    l.linkId = id;
    l.ingredientId = QStringLiteral("fishmeal");
    l.productUrl = url;
    l.supplierName = supplier;
    return l;
}

// Leaves out everything but id and address, so the tests see which values the reader supplies for
// missing fields.
QJsonObject linkJson(const QString &id)
{
    return QJsonObject{{QStringLiteral("linkId"), id}, {QStringLiteral("productUrl"), QStringLiteral("https://s/")}};
}

// Builds a file with the single ingredient "fishmeal" and a blank preferred id. The version is a
// QJsonValue so that a number, a text or no version at all can be passed.
QByteArray storeFile(const QJsonArray &links, const QJsonArray &observations = {}, const QJsonValue &version = 1)
{
    const QJsonObject entry{{QStringLiteral("ingredientId"), QStringLiteral("fishmeal")},
                            {QStringLiteral("preferredLinkId"), QStringLiteral("")},
                            {QStringLiteral("links"), links},
                            {QStringLiteral("observations"), observations}};
    QJsonObject root{{QStringLiteral("ingredients"), QJsonObject{{QStringLiteral("fishmeal"), entry}}}};
    // An undefined value means that the key is left out of the file.
    if (!version.isUndefined())
        root.insert(QStringLiteral("schemaVersion"), version);
    return QJsonDocument(root).toJson();
}

// An amount of 0 or less marks the pack size as unknown. Currency and provenance are set in one
// call, because the provenance describes that very code.
SupplierPriceCandidate candidate(double price, double amount, const QString &unit, const QString &currency,
                                 CurrencyProvenance provenance)
{
    SupplierPriceCandidate c;
    c.price = price;
    c.packAmount = amount;
    c.packUnit = unit;
    c.packSizeKnown = amount > 0;
    c.setCurrency(currency, provenance);
    return c;
}

} // namespace

// QtTest calls init and cleanup around every test function and every data row, so no test sees a
// clock changed by another. Each test builds its own store.
class TestSupplierPriceIntelligenceStore : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void schemaVersionIgnored_data();
    void schemaVersionIgnored();
    void memberIds();
    void linkCap();
    void observationCap();
    void timestamps();
    void provenance();
    void statusNames_data();
    void statusNames();
    void emptyEntriesAreNotWritten();
    void fieldsRoundTrip();
    void upsertLink();
    void upsertPreferredLinkByAddress();
    void removeLink();
    void setPreferredLinkUnknown();
    void addObservation();
    void recordFailureKeepsPrices();
    void recordOkTakesPrice();
    void recordPrefersLinkPack();
    void recordWithoutLinks();
    void pricePerKgOrLitre_data();
    // This slot has the same name as the free function it tests, which hides that function inside
    // the class.
    void pricePerKgOrLitre();

private:
    /** The store the session makes of a file's content. */
    static SupplierPriceIntelligenceStore restored(const QByteArray &content);

    // Kept as a member because init passes its address on, so it has to live longer than any
    // single test.
    ManualClock m_clock;
};

void TestSupplierPriceIntelligenceStore::init()
{
    m_clock.setUtcBase(kNow);
    Clock::setInstance(&m_clock);
}

// Runs after a failed test as well, so the address of m_clock does not stay installed beyond the
// test.
void TestSupplierPriceIntelligenceStore::cleanup()
{
    Clock::setInstance(nullptr);
}

// Goes through the session and not straight to the store, so the tests read files the way the
// session does. QVERIFY can't be used here because it returns without a value; a failed restore
// therefore only warns, and the caller's own checks have to fail.
SupplierPriceIntelligenceStore TestSupplierPriceIntelligenceStore::restored(const QByteArray &content)
{
    SupplierPriceIntelligence prices;
    if (!prices.restore(content).ok)
        qWarning("the price content was not restored");
    return prices.store();
}

// A newer number, a missing key and a value of the wrong type: none of them may stop the file from
// loading.
void TestSupplierPriceIntelligenceStore::schemaVersionIgnored_data()
{
    QTest::addColumn<QJsonValue>("version");
    QTest::addRow("version 2") << QJsonValue(2);
    QTest::addRow("no version") << QJsonValue(QJsonValue::Undefined);
    QTest::addRow("text version") << QJsonValue(QStringLiteral("x"));
}

void TestSupplierPriceIntelligenceStore::schemaVersionIgnored()
{
    QFETCH(QJsonValue, version);
    const SupplierPriceIntelligenceStore store = restored(storeFile({linkJson(QStringLiteral("L1"))}, {}, version));
    QCOMPARE(store.entry(QStringLiteral("fishmeal")).links.size(), 1);
    // The version is written anew and not carried over, so a file that said 2 or "x" is saved as
    // 1.
    QCOMPARE(store.toJson().value(QStringLiteral("schemaVersion")).toInt(), 1);
}

// Covers names and ids that are padded, blank or of the wrong type. " krill " is trimmed, and the
// blank ingredientId inside it gives way to the member's name. The member with a blank name is
// dropped although it has a usable link, and so is the one whose value is a number.
void TestSupplierPriceIntelligenceStore::memberIds()
{
    const QJsonObject ingredients{
        {QStringLiteral(" krill "), QJsonObject{{QStringLiteral("ingredientId"), QStringLiteral(" ")},
                                                {QStringLiteral("links"), QJsonArray{linkJson(QString()), 5}}}},
        {QStringLiteral("  "), QJsonObject{{QStringLiteral("links"), QJsonArray{linkJson(QStringLiteral("x"))}}}},
        {QStringLiteral("not an object"), 3}};
    const SupplierPriceIntelligenceStore store = restored(QJsonDocument(QJsonObject{{QStringLiteral("ingredients"), ingredients}}).toJson());
    QCOMPARE(store.ingredientIds(), QStringList{QStringLiteral("krill")});
    const SupplierPriceIntelligenceEntry entry = store.entry(QStringLiteral("krill"));
    // The list held a link and the number 5; only the object counts as a link.
    QCOMPARE(entry.links.size(), 1);
    // 36 characters is the length of a UUID written without braces: 32 digits and 4 hyphens.
    QCOMPARE(entry.links.first().linkId.size(), 36); // a missing id is given one
    QCOMPARE(entry.links.first().ingredientId, QStringLiteral("krill"));
}

void TestSupplierPriceIntelligenceStore::linkCap()
{
    // A file with more links than may be added (a hand edit, another program) keeps
    // them all, the preferred one (the eleventh) too; only a new one is refused.
    QJsonArray links;
    for (int i = 1; i <= 12; ++i)
        links.append(linkJson(QStringLiteral("L%1").arg(i)));
    // Qt's JSON objects are values, so taking out a nested one gives a copy. After the change, the
    // entry has to be put back into the ingredients and those back into the root, or the file
    // would keep its blank preferred id.
    QJsonObject root = QJsonDocument::fromJson(storeFile(links)).object();
    QJsonObject ingredients = root.value(QStringLiteral("ingredients")).toObject();
    QJsonObject entry = ingredients.value(QStringLiteral("fishmeal")).toObject();
    entry.insert(QStringLiteral("preferredLinkId"), QStringLiteral("L11"));
    ingredients.insert(QStringLiteral("fishmeal"), entry);
    root.insert(QStringLiteral("ingredients"), ingredients);
    SupplierPriceIntelligenceStore store = restored(QJsonDocument(root).toJson());
    const QList<SupplierProductLink> kept = store.entry(QStringLiteral("fishmeal")).links;
    QCOMPARE(kept.size(), 12);
    QCOMPARE(kept.first().linkId, QStringLiteral("L1"));
    QCOMPARE(kept.last().linkId, QStringLiteral("L12"));
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("L11"));

    // The limit applies to adding: with 12 links already there, a new id is refused. A known id,
    // as in the next call, replaces its link and adds none.
    QVERIFY(!store.upsertLink(link(QStringLiteral("L13"))));
    // A change of a kept link keeps every link as well.
    QVERIFY(store.upsertLink(link(QStringLiteral("L2"), QStringLiteral("https://shop.example/other"))));
    // Looks at the written form too, since a limit applied on saving would lose links that the
    // store in memory still shows.
    const QJsonArray written = store.toJson()
                                   .value(QStringLiteral("ingredients"))
                                   .toObject()
                                   .value(QStringLiteral("fishmeal"))
                                   .toObject()
                                   .value(QStringLiteral("links"))
                                   .toArray();
    QCOMPARE(written.size(), 12);
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("L11"));
}

// Loads 50 observations where the store keeps 40. The result must be the newest 40, newest first,
// so the untimed one and the nine oldest have to go.
void TestSupplierPriceIntelligenceStore::observationCap()
{
    QJsonArray observations;
    // Placed first in the file, so keeping simply the first 40 entries would keep it. Its price of
    // -1 can't be mistaken for a day number.
    observations.append(QJsonObject{{QStringLiteral("timestamp"), QStringLiteral("")}, {QStringLiteral("packagePrice"), -1}});
    for (int i = 0; i < 49; ++i) {
        // Days in a scrambled order, so sorting is what keeps the newest.
        const int day = (i * 17) % 49 + 1;
        observations.append(QJsonObject{
            {QStringLiteral("timestamp"), kNow.addDays(-day).toString(Qt::ISODateWithMs)},
            {QStringLiteral("packagePrice"), double(day)}});
    }
    const SupplierPriceIntelligenceStore store = restored(storeFile({}, observations));
    const QList<SupplierPriceObservation> kept = store.observations(QStringLiteral("fishmeal"));
    QCOMPARE(kept.size(), 40);
    // Price 1 is yesterday's observation and price 40 the oldest one kept; days 41 to 49 are gone.
    QCOMPARE(kept.first().packagePrice, 1.0);
    QCOMPARE(kept.last().packagePrice, 40.0);
    for (const SupplierPriceObservation &o : kept)
        QVERIFY(o.timestamp.isValid()); // the untimed one went first
}

// A time without a zone is read as UTC, not as local time, so a file means the same on every
// computer. It is written back with milliseconds and a "Z".
void TestSupplierPriceIntelligenceStore::timestamps()
{
    QJsonObject linkObject = linkJson(QStringLiteral("L1"));
    linkObject.insert(QStringLiteral("lastCheckedAt"), QStringLiteral("2026-02-10T12:00:00"));
    const SupplierPriceIntelligenceStore store = restored(storeFile({linkObject}));
    // The file's preferred id is blank, so this relies on preferredLink falling back to the first
    // link.
    const SupplierProductLink read = store.preferredLink(QStringLiteral("fishmeal"));
    QCOMPARE(read.lastCheckedAt, QDateTime(QDate(2026, 2, 10), QTime(12, 0), Qt::UTC));
    const QJsonObject written = store.toJson()[QStringLiteral("ingredients")][QStringLiteral("fishmeal")]
                                     [QStringLiteral("links")][0].toObject();
    QCOMPARE(written.value(QStringLiteral("lastCheckedAt")).toString(), QStringLiteral("2026-02-10T12:00:00.000Z"));
    // 14:00 at two hours ahead of UTC is 12:00 UTC, the same moment as the link's time. Blank text
    // and text that is no date give an invalid time instead of an error.
    QCOMPARE(parseUtcTimestamp(QStringLiteral("2026-02-10T14:00:00+02:00")), read.lastCheckedAt);
    QVERIFY(!parseUtcTimestamp(QStringLiteral("  ")).isValid());
    QVERIFY(!parseUtcTimestamp(QStringLiteral("yesterday")).isValid());
}

// Keeps apart two kinds of unknown currency origin. A link read from a file without the field
// becomes LegacyUnknown and is saved without it again, while a link made in code is saved as
// "missing". Writing the field for the old link would change what the next load makes of it.
void TestSupplierPriceIntelligenceStore::provenance()
{
    SupplierPriceIntelligenceStore store = restored(storeFile({linkJson(QStringLiteral("L1"))}));
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).currencyProvenance, CurrencyProvenance::LegacyUnknown);
    QJsonObject written = store.toJson()[QStringLiteral("ingredients")][QStringLiteral("fishmeal")]
                               [QStringLiteral("links")][0].toObject();
    QVERIFY(!written.contains(QStringLiteral("currencyProvenance")));
    store.upsertLink(link(QStringLiteral("L2")));
    // The new link was added after L1, so it is at index 1.
    written = store.toJson()[QStringLiteral("ingredients")][QStringLiteral("fishmeal")][QStringLiteral("links")][1]
                  .toObject();
    QCOMPARE(written.value(QStringLiteral("currencyProvenance")).toString(), QStringLiteral("missing"));
}

void TestSupplierPriceIntelligenceStore::statusNames_data()
{
    QTest::addColumn<QString>("linkStatus");
    QTest::addColumn<int>("linkCode");
    QTest::addColumn<QString>("observationStatus");
    QTest::addColumn<int>("observationCode");
    // Names are matched without regard to case or surrounding blanks: the second one is in small
    // letters with a blank on each side.
    QTest::addRow("known names") << QStringLiteral("TIMEOUT") << 13 << QStringLiteral(" multiple_variants ") << 4;
    // An unknown link status must never read as a successful check.
    QTest::addRow("unknown names") << QStringLiteral("FOO") << 7 << QStringLiteral("FOO") << 0;
    QTest::addRow("network error observation") << QStringLiteral("OK") << 0 << QStringLiteral("NETWORK_ERROR") << 0;
}

// Puts one name on a link and one on an observation in the same file, then compares the enum
// values as numbers. Reordering the status enum would therefore break these rows.
void TestSupplierPriceIntelligenceStore::statusNames()
{
    QFETCH(QString, linkStatus);
    QFETCH(int, linkCode);
    QFETCH(QString, observationStatus);
    QFETCH(int, observationCode);
    QJsonObject linkObject = linkJson(QStringLiteral("L1"));
    linkObject.insert(QStringLiteral("lastCheckStatus"), linkStatus);
    const QJsonObject observation{{QStringLiteral("status"), observationStatus}};
    const SupplierPriceIntelligenceStore store = restored(storeFile({linkObject}, {observation}));
    const SupplierProductLink read = store.preferredLink(QStringLiteral("fishmeal"));
    // The flag is set even for a name that is not known, so the link still counts as checked.
    QVERIFY(read.hasLastCheckStatus);
    QCOMPARE(int(read.lastCheckStatus), linkCode);
    QCOMPARE(int(store.observations(QStringLiteral("fishmeal")).first().status), observationCode);
}

// Removing the last link leaves the ingredient in memory, but an entry with neither links nor
// observations is left out when saving. A save and reload thus drops it.
void TestSupplierPriceIntelligenceStore::emptyEntriesAreNotWritten()
{
    SupplierPriceIntelligenceStore store;
    store.upsertLink(link(QStringLiteral("a")));
    QVERIFY(store.removeLink(QStringLiteral("fishmeal"), QStringLiteral("a")));
    QVERIFY(store.hasIngredient(QStringLiteral("fishmeal")));
    QVERIFY(store.toJson()[QStringLiteral("ingredients")].toObject().isEmpty());
}

// Fills a link and an observation with values other than the defaults, then saves and loads them.
// The observation gets no time of its own; addObservation sets it from the clock.
void TestSupplierPriceIntelligenceStore::fieldsRoundTrip()
{
    SupplierPriceIntelligenceStore store;
    SupplierProductLink first = link(QStringLiteral("a"));
    first.lastCheckedAt = kNow;
    first.lastCheckStatus = SupplierPriceCheckStatus::HttpError;
    first.hasLastCheckStatus = true;
    first.lastCheckDetail = QStringLiteral("503");
    first.currency = QStringLiteral("EUR");
    first.currencyProvenance = CurrencyProvenance::SymbolDerived;
    QVERIFY(store.upsertLink(first));
    SupplierPriceObservation observation;
    observation.ingredientId = QStringLiteral("fishmeal");
    observation.packagePrice = 12.5;
    observation.sourceType = SupplierPriceSourceType::StructuredWeb;
    observation.status = SupplierPriceCheckStatus::MultipleVariants;
    store.addObservation(observation);
    // Read back as the session reads the file's content.
    const SupplierPriceIntelligenceStore again = restored(store.toJsonBytes());
    // Comparing the two JSON forms finds what is lost in reading. A field lost already in writing
    // would be missing from both and pass, which is why the detail text is checked separately.
    QCOMPARE(again.toJson(), store.toJson());
    QCOMPARE(again.preferredLink(QStringLiteral("fishmeal")).lastCheckDetail, QStringLiteral("503"));
}

// Follows one store through adding, filling up, replacing and changing the preferred link. Links
// are matched by id here: all eight share one address and are still kept as separate links.
void TestSupplierPriceIntelligenceStore::upsertLink()
{
    SupplierPriceIntelligenceStore store;
    QVERIFY(!store.upsertLink(SupplierProductLink())); // blank ingredient
    QVERIFY(store.upsertLink(link(QStringLiteral("L1"))));
    QVERIFY(store.upsertLink(link(QStringLiteral("L2"))));
    // With no link marked as preferred, the first one serves, and adding a second does not change
    // that.
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("L1"));
    for (int i = 3; i <= 8; ++i)
        QVERIFY(store.upsertLink(link(QStringLiteral("L%1").arg(i))));
    // Eight links are the limit for adding. The ninth is refused and the list stays as it was,
    // while replacing L4 below still works because the count does not grow.
    QVERIFY(!store.upsertLink(link(QStringLiteral("L9"))));
    QCOMPARE(store.entry(QStringLiteral("fishmeal")).links.size(), 8);
    SupplierProductLink replacement = link(QStringLiteral("L4"), QStringLiteral("https://other/p"));
    QVERIFY(store.upsertLink(replacement));
    // The ingredient id is passed with blanks around it to show that lookups trim it.
    QCOMPARE(store.linkById(QStringLiteral(" fishmeal "), QStringLiteral("L4")).productUrl,
             QStringLiteral("https://other/p"));
    // Saving a link with this flag makes it the preferred one and must clear the flag on the
    // others. The count below makes sure that exactly one link carries it.
    replacement.preferred = true;
    QVERIFY(store.upsertLink(replacement));
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("L4"));
    int flagged = 0;
    for (const SupplierProductLink &l : store.entry(QStringLiteral("fishmeal")).links)
        flagged += l.preferred ? 1 : 0;
    QCOMPARE(flagged, 1);
}

// Unlike upsertLink, this call looks for a link with the same address and supplier, ignoring case.
// L2 is matched although the new link has another id, and is replaced in its place in the list, so
// the count stays at 2 and the id becomes "NEW".
void TestSupplierPriceIntelligenceStore::upsertPreferredLinkByAddress()
{
    SupplierPriceIntelligenceStore store;
    QVERIFY(store.upsertLink(link(QStringLiteral("L1"))));
    QVERIFY(store.upsertLink(link(QStringLiteral("L2"), QStringLiteral("https://shop.example/P2"))));
    store.upsertPreferredLink(link(QStringLiteral("NEW"), QStringLiteral("HTTPS://SHOP.EXAMPLE/p2"), QStringLiteral("shop")));
    const SupplierPriceIntelligenceEntry entry = store.entry(QStringLiteral("fishmeal"));
    QCOMPARE(entry.links.size(), 2);
    QCOMPARE(entry.links[1].linkId, QStringLiteral("NEW"));
    QCOMPARE(entry.preferredLinkId, QStringLiteral("NEW"));
    QVERIFY(entry.links[1].preferred);
    QVERIFY(!entry.links[0].preferred);

    // Two links plus these six fill the store to its limit of eight.
    for (int i = 3; i <= 8; ++i)
        QVERIFY(store.upsertLink(link(QStringLiteral("L%1").arg(i), QStringLiteral("https://s/%1").arg(i))));
    // Where upsertLink would refuse a ninth link, this call has to find room, as the user's
    // preferred link must be stored. The count stays at 8, so another link gives way; the test
    // does not say which.
    store.upsertPreferredLink(link(QStringLiteral("NINTH"), QStringLiteral("https://ninth/")));
    QCOMPARE(store.entry(QStringLiteral("fishmeal")).links.size(), 8);
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("NINTH"));
}

// Removes links one by one and watches the preferred id. It passes from B to the first link left,
// A, and becomes empty with the last link. The observation outlives them all, because price
// history belongs to the ingredient and not to a link.
void TestSupplierPriceIntelligenceStore::removeLink()
{
    SupplierPriceIntelligenceStore store;
    for (const char *id : {"A", "B", "C"})
        QVERIFY(store.upsertLink(link(QString::fromLatin1(id), QStringLiteral("https://s/") + QLatin1String(id))));
    store.setPreferredLink(QStringLiteral("fishmeal"), QStringLiteral("B"));
    SupplierPriceObservation observation;
    observation.ingredientId = QStringLiteral("fishmeal");
    store.addObservation(observation);
    // An unknown id gives false and changes nothing; the padded " B " in the next call is trimmed
    // and found.
    QVERIFY(!store.removeLink(QStringLiteral("fishmeal"), QStringLiteral("Z")));
    QVERIFY(store.removeLink(QStringLiteral("fishmeal"), QStringLiteral(" B ")));
    QCOMPARE(store.entry(QStringLiteral("fishmeal")).preferredLinkId, QStringLiteral("A"));
    // The id on the entry and the flag on the link have to agree, so the flag must move to A as
    // well.
    QVERIFY(store.preferredLink(QStringLiteral("fishmeal")).preferred);
    QVERIFY(store.removeLink(QStringLiteral("fishmeal"), QStringLiteral("A")));
    QVERIFY(store.removeLink(QStringLiteral("fishmeal"), QStringLiteral("C")));
    QVERIFY(store.entry(QStringLiteral("fishmeal")).preferredLinkId.isEmpty());
    QCOMPARE(store.observations(QStringLiteral("fishmeal")).size(), 1);
}

// An unknown link id leaves no link marked as preferred, yet preferredLink still answers with the
// first one. An unknown ingredient is ignored and gets no entry.
void TestSupplierPriceIntelligenceStore::setPreferredLinkUnknown()
{
    SupplierPriceIntelligenceStore store;
    QVERIFY(store.upsertLink(link(QStringLiteral("A"))));
    QVERIFY(store.upsertLink(link(QStringLiteral("B"), QStringLiteral("https://s/b"))));
    store.setPreferredLink(QStringLiteral("fishmeal"), QStringLiteral("nope"));
    for (const SupplierProductLink &l : store.entry(QStringLiteral("fishmeal")).links)
        QVERIFY(!l.preferred);
    QCOMPARE(store.preferredLink(QStringLiteral("fishmeal")).linkId, QStringLiteral("A"));
    store.setPreferredLink(QStringLiteral("unknown"), QStringLiteral("A"));
    QVERIFY(!store.hasIngredient(QStringLiteral("unknown")));
}

// The second observation has no time and a padded ingredient id. The store gives it the clock's
// time and the trimmed id, and puts it ahead of the one from two days before.
void TestSupplierPriceIntelligenceStore::addObservation()
{
    SupplierPriceIntelligenceStore store;
    SupplierPriceObservation old;
    old.ingredientId = QStringLiteral("fishmeal");
    old.timestamp = kNow.addDays(-2);
    store.addObservation(old);
    SupplierPriceObservation fresh;
    fresh.ingredientId = QStringLiteral(" fishmeal ");
    store.addObservation(fresh);
    const QList<SupplierPriceObservation> observations = store.observations(QStringLiteral("fishmeal"));
    QCOMPARE(observations.size(), 2);
    QCOMPARE(observations.first().timestamp, kNow);
    QCOMPARE(observations.first().ingredientId, QStringLiteral("fishmeal"));
}

// A failed check must record when and how it failed without touching the last good price.
void TestSupplierPriceIntelligenceStore::recordFailureKeepsPrices()
{
    SupplierPriceIntelligenceStore store;
    SupplierProductLink first = link(QStringLiteral("A"));
    first.lastSuccessfulPrice = 9.0;
    first.lastNormalizedPrice = 0.009;
    QVERIFY(store.upsertLink(first));
    QVERIFY(store.upsertLink(link(QStringLiteral("B"), QStringLiteral("https://s/b"))));
    // Clearing the preferred id makes the recording fall back to the first link, A, which it then
    // marks as preferred.
    store.setPreferredLink(QStringLiteral("fishmeal"), QString()); // no preferred link at all
    SupplierPriceCheckOutcome outcome;
    outcome.status = SupplierPriceCheckStatus::Timeout;
    outcome.detail = QStringLiteral("Price check timed out");
    // A price that comes along with a failed status, here 50 for 1 kg, has to be ignored; taking
    // it would overwrite the 9.0 checked below.
    outcome.candidates = {candidate(50, 1, QStringLiteral("kg"), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource)};
    QVERIFY(recordCheckOutcomeOnPreferredLink(&store, QStringLiteral("fishmeal"), outcome));
    const SupplierProductLink recorded = store.preferredLink(QStringLiteral("fishmeal"));
    QCOMPARE(recorded.linkId, QStringLiteral("A"));
    QVERIFY(recorded.preferred);
    QCOMPARE(recorded.lastCheckedAt, kNow);
    QCOMPARE(recorded.lastCheckStatus, SupplierPriceCheckStatus::Timeout);
    QCOMPARE(recorded.lastCheckDetail, QStringLiteral("Price check timed out"));
    QCOMPARE(recorded.lastSuccessfulPrice, 9.0);
    QCOMPARE(recorded.lastNormalizedPrice, 0.009);
}

// A successful check replaces the price, the currency and its provenance together. The link starts
// without a pack, so it also takes over the candidate's 1 kg.
void TestSupplierPriceIntelligenceStore::recordOkTakesPrice()
{
    SupplierPriceIntelligenceStore store;
    SupplierProductLink first = link(QStringLiteral("A"));
    first.currency = QStringLiteral("PLN");
    first.currencyProvenance = CurrencyProvenance::UserSelected;
    QVERIFY(store.upsertLink(first));
    SupplierPriceCheckOutcome outcome;
    outcome.status = SupplierPriceCheckStatus::Ok;
    outcome.candidates = {candidate(12.5, 1, QStringLiteral("kg"), QStringLiteral("EUR"), CurrencyProvenance::SymbolDerived)};
    QVERIFY(recordCheckOutcomeOnPreferredLink(&store, QStringLiteral("fishmeal"), outcome));
    const SupplierProductLink recorded = store.preferredLink(QStringLiteral("fishmeal"));
    QCOMPARE(recorded.lastSuccessfulPrice, 12.5);
    QCOMPARE(recorded.currency, QStringLiteral("EUR"));
    // The provenance travels with the code: not the old "user_selected".
    QCOMPARE(recorded.currencyProvenance, CurrencyProvenance::SymbolDerived);
    // The normalized price is per gram: 12.5 for 1 kg is 12.5 / 1000 = 0.0125.
    QVN_COMPARE_NEAR(recorded.lastNormalizedPrice, 0.0125, 1e-12);
    QCOMPARE(recorded.preferredPackAmount, 1.0);
    QCOMPARE(recorded.preferredPackUnit, QStringLiteral("kg"));
}

// When a page offers several packs, the one matching the link's own pack is used and not simply
// the first. The link asks for 5 kg, so 55 is taken although 12.5 comes earlier in the list.
void TestSupplierPriceIntelligenceStore::recordPrefersLinkPack()
{
    SupplierPriceIntelligenceStore store;
    SupplierProductLink first = link(QStringLiteral("A"));
    first.preferredPackAmount = 5;
    first.preferredPackUnit = QStringLiteral("kg");
    QVERIFY(store.upsertLink(first));
    SupplierPriceCheckOutcome outcome;
    outcome.status = SupplierPriceCheckStatus::MultipleVariants;
    outcome.candidates = {candidate(12.5, 1, QStringLiteral("kg"), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource),
                          candidate(55, 5, QStringLiteral("kg"), QStringLiteral("EUR"), CurrencyProvenance::ExplicitSource)};
    QVERIFY(recordCheckOutcomeOnPreferredLink(&store, QStringLiteral("fishmeal"), outcome));
    const SupplierProductLink recorded = store.preferredLink(QStringLiteral("fishmeal"));
    QCOMPARE(recorded.lastSuccessfulPrice, 55.0);
    // 55 for 5 kg is 55 / 5000 = 0.011 per gram; the 1 kg pack would have given 0.0125.
    QVN_COMPARE_NEAR(recorded.lastNormalizedPrice, 0.011, 1e-12);
    // A status of several variants still takes a price, unlike the timeout above, and is kept on
    // the link as it is.
    QCOMPARE(recorded.lastCheckStatus, SupplierPriceCheckStatus::MultipleVariants);
}

// Recording gives false when there is nothing to record on: an ingredient without links, no store
// at all, or a blank ingredient. The last check makes sure that none of these calls created an
// entry on the way.
void TestSupplierPriceIntelligenceStore::recordWithoutLinks()
{
    SupplierPriceIntelligenceStore store;
    SupplierPriceCheckOutcome outcome;
    QVERIFY(!recordCheckOutcomeOnPreferredLink(&store, QStringLiteral("fishmeal"), outcome));
    QVERIFY(!recordCheckOutcomeOnPreferredLink(nullptr, QStringLiteral("fishmeal"), outcome));
    QVERIFY(!recordCheckOutcomeOnPreferredLink(&store, QStringLiteral("  "), outcome));
    QVERIFY(store.isEmpty());
}

// Prices per gram or millilitre are multiplied by 1000, so 0.0125 becomes 12.5. Prices for any
// other unit listed here, "unit" included, come back unchanged.
void TestSupplierPriceIntelligenceStore::pricePerKgOrLitre_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<double>("expected");
    QTest::addRow("g") << QStringLiteral("g") << 12.5;
    QTest::addRow("ml") << QStringLiteral("ml") << 12.5;
    QTest::addRow("kg") << QStringLiteral("kg") << 0.0125;
    QTest::addRow("l") << QStringLiteral("l") << 0.0125;
    QTest::addRow("unit") << QStringLiteral("unit") << 0.0125;
}

void TestSupplierPriceIntelligenceStore::pricePerKgOrLitre()
{
    QFETCH(QString, unit);
    QFETCH(double, expected);
    // The leading colons are needed: inside the class the plain name means this test slot, which
    // takes no arguments.
    QVN_COMPARE_NEAR(::pricePerKgOrLitre(0.0125, unit), expected, 1e-12);
}

// Runs the tests without a window system. The include after it brings in the moc output, needed
// because the Q_OBJECT class is declared in this source and not in a header.
QTEST_GUILESS_MAIN(TestSupplierPriceIntelligenceStore)
#include "TestSupplierPriceIntelligenceStore.moc"
