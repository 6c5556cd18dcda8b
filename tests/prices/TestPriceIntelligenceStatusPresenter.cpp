/*
 * Checks how a stored supplier link becomes the status shown to the user: its kind, short label,
 * detail lines, ages, money text and failure messages. Most cases follow one path: checkedLink
 * builds a link, snapshotOf puts it into a store and derives a snapshot for one ingredient, and
 * describe turns that into a presentation. Ages are measured against a global clock, which init
 * replaces with a fixed one before each test and cleanup removes again. Prices are stored per base
 * unit, so 0.0125 per gram is expected as 12.50 EUR/kg.
 */
#include "platform/Clock.h"
#include "prices/PriceIntelligenceStatusPresenter.h"

#include <QLocale>
#include <QtTest>

namespace {

// The moment the manual clock is set to. Link times are offsets from it, so the expected ages do
// not depend on when the tests run.
const QDateTime kNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);
// A fixed locale keeps decimal and grouping signs independent of the machine's settings.
const QLocale kEnglish(QLocale::English, QLocale::UnitedStates);

// Builds a link that was checked one hour before kNow, hence the "1h" in expected labels. The
// price is given per base unit, and tests overwrite single fields afterwards.
SupplierProductLink checkedLink(const QString &id, SupplierPriceCheckStatus status, double perBase,
                                const QString &currency)
{
    SupplierProductLink link;
    link.linkId = id;
    link.ingredientId = QStringLiteral("fishmeal");
    link.productUrl = QStringLiteral("https://www.shop.example/p/") + id;
    link.supplierName = QStringLiteral("Karpfen Shop");
    link.preferredPackAmount = 1;
    link.preferredPackUnit = QStringLiteral("kg");
    link.currency = currency;
    link.currencyProvenance = CurrencyProvenance::ExplicitSource;
    link.lastCheckedAt = kNow.addSecs(-3600);
    link.lastCheckStatus = status;
    // Tells whether lastCheckStatus is meaningful at all. The kinds test clears it to cover links
    // that have a check time but no stored status.
    link.hasLastCheckStatus = true;
    // The pack is 1 kg, so the package price is the price per gram times 1000: 0.0125 becomes
    // 12.50.
    link.lastSuccessfulPrice = perBase * 1000;
    link.lastNormalizedPrice = perBase;
    return link;
}

// Surrounds the link with two more for the same ingredient, one usable and one without an address.
// Tests expect the link passed in to be the one presented and exactly one additional link to be
// counted.
SupplierPriceStatusSnapshot snapshotOf(const SupplierProductLink &link, double inventoryCost,
                                       const QString &inventoryUnit = QStringLiteral("g"),
                                       const QString &inventoryCurrency = QStringLiteral("EUR"))
{
    SupplierPriceIntelligenceStore store;
    store.upsertLink(link);
    // A copy with its own id and address, so it stands as a second link. It inherits the status
    // and times set by the test.
    SupplierProductLink other = link;
    other.linkId = QStringLiteral("other");
    other.productUrl = QStringLiteral("https://other.example/p");
    store.upsertLink(other);
    SupplierProductLink unusable = link;
    unusable.linkId = QStringLiteral("unusable");
    // An address of blanks makes this link unusable, and it must not raise the count of additional
    // links.
    unusable.productUrl = QStringLiteral("  ");
    store.upsertLink(unusable);
    // The ingredient id is padded while the links hold "fishmeal", so the lookup has to trim it.
    return buildSupplierPriceStatus(QStringLiteral(" fishmeal "), store, inventoryCost, inventoryUnit, inventoryCurrency);
}

} // namespace

// Qt Test calls init and cleanup around each test run, once per data row, so no row sees a clock
// left over from another.
class TestPriceIntelligenceStatusPresenter : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void matchesInventory();
    void kinds_data();
    void kinds();
    void pieces();
    void currencyMismatchLines();
    void failureLines_data();
    void failureLines();
    void notLinked();
    void neverChecked();
    void ages_data();
    void ages();
    void moneyText_data();
    void moneyText();
    void productHost_data();
    void productHost();
    void ranks();
    void lastChecked_data();
    void lastChecked();
};

void TestPriceIntelligenceStatusPresenter::init()
{
    // The clock must be in place before anything asks for an age. It is kept as a raw pointer in a
    // dynamic property, and cleanup frees it.
    ManualClock *clock = new ManualClock;
    clock->setUtcBase(kNow);
    Clock::setInstance(clock);
    setProperty("clock", QVariant::fromValue<void *>(clock));
}

void TestPriceIntelligenceStatusPresenter::cleanup()
{
    // The global instance is reset before the delete, so that it never points to a destroyed
    // clock.
    Clock::setInstance(nullptr);
    // The pointer went into the property as a ManualClock cast to void pointer, so it has to be
    // cast back to exactly that type.
    delete static_cast<ManualClock *>(property("clock").value<void *>());
}

void TestPriceIntelligenceStatusPresenter::matchesInventory()
{
    // The link's currency is "eur" in lower case against the inventory's "EUR"; case must not turn
    // this into a currency mismatch.
    const SupplierPriceStatusSnapshot snapshot =
        snapshotOf(checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus::Ok, 0.0125, QStringLiteral("eur")), 0.0125);
    QVERIFY(snapshot.linked);
    // The store holds two further links, but the one with the blank address is left out.
    QCOMPARE(snapshot.otherLinkCount, 1);
    const PriceStatusPresentation p = PriceIntelligenceStatusPresenter::describe(snapshot, kEnglish);
    QCOMPARE(p.kind, PriceStatusKind::MatchesInventory);
    QCOMPARE(p.label, QStringLiteral("Matches Inventory · 1h"));
    // The lines are compared by position, so their order is part of what is tested.
    // QStringList::value returns an empty string past the end, so a text that is too short fails a
    // comparison and does not read out of range.
    const QStringList lines = p.details.split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), QStringLiteral("Status: Matches Inventory"));
    QCOMPARE(lines.value(1), QStringLiteral("Supplier: Karpfen Shop"));
    QCOMPARE(lines.value(2), QStringLiteral("Product: www.shop.example"));
    QCOMPARE(lines.value(3), QStringLiteral("Last checked: 1 hours ago"));
    // Only the beginning is compared; the rest of this line is left open.
    QVERIFY(lines.value(4).startsWith(QStringLiteral("Checked: ")));
    QCOMPARE(lines.value(5), QStringLiteral("Supplier price: 12.50 EUR"));
    QCOMPARE(lines.value(6), QStringLiteral("Normalized: 12.50 EUR/kg"));
    QCOMPARE(lines.value(7), QStringLiteral("Current Inventory cost: 12.50 EUR/kg"));
    QCOMPARE(lines.value(8), QStringLiteral("Difference: +0.00%"));
    QCOMPARE(lines.value(9), QStringLiteral("1 additional supplier links"));
    // Catches extra lines, which the comparisons by index would not notice.
    QCOMPARE(lines.size(), 10);
}

// Status and kind are raw enum numbers, so inserting or reordering enumerators changes what these
// rows mean. An empty line column asks that no Difference line appears at all.
void TestPriceIntelligenceStatusPresenter::kinds_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("hasStatus");
    QTest::addColumn<double>("perBase");
    QTest::addColumn<double>("inventoryCost");
    QTest::addColumn<QString>("inventoryUnit");
    QTest::addColumn<QString>("linkCurrency");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("line");
    // (0.0125 - 0.010) / 0.010 = +25.00%. The next row has the same distance downwards and expects
    // the same kind, so the direction shows only in the sign.
    QTest::addRow("price changed") << 0 << true << 0.0125 << 0.010 << QStringLiteral("g") << QStringLiteral("EUR") << 7
                                   << QStringLiteral("Difference: +25.00%");
    QTest::addRow("price fell") << 0 << true << 0.0075 << 0.010 << QStringLiteral("g") << QStringLiteral("EUR") << 7
                                << QStringLiteral("Difference: -25.00%");
    // Without an inventory cost no percentage can be formed, so the Difference line is missing
    // while the kind stays that of the two rows above.
    QTest::addRow("no inventory cost") << 0 << true << 0.0125 << 0.0 << QStringLiteral("g") << QStringLiteral("EUR") << 7
                                       << QString();
    // Both sides are in EUR here, so the note about conversion comes from the stored status and
    // not from comparing the currencies.
    QTest::addRow("unsupported currency") << 9 << true << 0.0125 << 0.0125 << QStringLiteral("g")
                                          << QStringLiteral("EUR") << 5
                                          << QStringLiteral("Automatic currency conversion is not performed.");
    // The pack is in kilograms and the inventory in millilitres. The two numbers are equal, but
    // weight and volume cannot be compared, so no Difference line may appear.
    QTest::addRow("variant selection, volume inventory") << 3 << true << 0.0125 << 0.0125 << QStringLiteral("ml")
                                                         << QStringLiteral("EUR") << 9 << QString();
    // Price and cost are equal in this and the next two rows, yet the kind follows the status: a
    // stored problem outranks a matching price.
    QTest::addRow("missing pack size") << 2 << true << 0.0125 << 0.0125 << QStringLiteral("g") << QStringLiteral("EUR")
                                       << 4 << QStringLiteral("Package size is required.");
    QTest::addRow("timeout") << 13 << true << 0.0125 << 0.0125 << QStringLiteral("g") << QStringLiteral("EUR") << 3
                             << QStringLiteral("Price check timed out.");
    QTest::addRow("evidence") << 18 << true << 0.0125 << 0.0125 << QStringLiteral("g") << QStringLiteral("EUR") << 2
                              << QStringLiteral("This supplier page cannot currently be verified automatically. "
                                                "Review the product page or enter the price manually.");
    // With no stored status the price decides. A price of zero means nothing was found, which is
    // reported as unreadable page data.
    QTest::addRow("no status, no price") << 0 << false << 0.0 << 0.0125 << QStringLiteral("g") << QStringLiteral("EUR")
                                         << 3
                                         << QStringLiteral("The supplier page returned data QVN could not interpret "
                                                           "reliably.");
    // The counterpart of the row above: a stored price is enough to compare, even without a
    // status.
    QTest::addRow("no status, a price") << 0 << false << 0.0125 << 0.0125 << QStringLiteral("g") << QStringLiteral("EUR")
                                        << 8 << QStringLiteral("Difference: +0.00%");
    // A link without a currency has nothing to hold against the inventory's EUR, so the comparison
    // of prices goes ahead.
    QTest::addRow("blank link currency never mismatches") << 0 << true << 0.0125 << 0.0125 << QStringLiteral("g")
                                                          << QString() << 8 << QStringLiteral("Difference: +0.00%");
}

void TestPriceIntelligenceStatusPresenter::kinds()
{
    QFETCH(int, status);
    QFETCH(bool, hasStatus);
    QFETCH(double, perBase);
    QFETCH(double, inventoryCost);
    QFETCH(QString, inventoryUnit);
    QFETCH(QString, linkCurrency);
    QFETCH(int, kind);
    QFETCH(QString, line);
    SupplierProductLink link = checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus(status), perBase, linkCurrency);
    link.hasLastCheckStatus = hasStatus;
    const PriceStatusPresentation p =
        PriceIntelligenceStatusPresenter::describe(snapshotOf(link, inventoryCost, inventoryUnit), kEnglish);
    QCOMPARE(int(p.kind), kind);
    const QStringList lines = p.details.split(QLatin1Char('\n'));
    // filter looks for a part of a line, so it finds a Difference line with any percentage.
    // contains on the list needs one complete line to be equal.
    if (line.isEmpty())
        QVERIFY2(lines.filter(QStringLiteral("Difference:")).isEmpty(), qPrintable(p.details));
    else
        QVERIFY2(lines.contains(line), qPrintable(p.details));
}

// Pieces are their own base unit: 0.45 stays 0.45 per unit, where a price per gram would be
// multiplied by 1000. The unit "pcs" is written as "unit" in the text.
void TestPriceIntelligenceStatusPresenter::pieces()
{
    SupplierProductLink link = checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus::Ok, 0.45, QStringLiteral("EUR"));
    link.preferredPackAmount = 10;
    link.preferredPackUnit = QStringLiteral("pcs");
    const PriceStatusPresentation p =
        PriceIntelligenceStatusPresenter::describe(snapshotOf(link, 0.40, QStringLiteral("pcs")), kEnglish);
    QCOMPARE(p.kind, PriceStatusKind::PriceChanged);
    QVERIFY2(p.details.contains(QStringLiteral("Normalized: 0.45 EUR/unit")), qPrintable(p.details));
    QVERIFY2(p.details.contains(QStringLiteral("Current Inventory cost: 0.40 EUR/unit")), qPrintable(p.details));
}

// Price and cost are the same number, but the currencies differ, and that decides the kind. The
// padded lower-case " pln " must come out as "PLN".
void TestPriceIntelligenceStatusPresenter::currencyMismatchLines()
{
    const SupplierProductLink link =
        checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus::Ok, 0.0125, QStringLiteral("EUR"));
    const PriceStatusPresentation p = PriceIntelligenceStatusPresenter::describe(
        snapshotOf(link, 0.0125, QStringLiteral("g"), QStringLiteral(" pln ")), kEnglish);
    QCOMPARE(p.kind, PriceStatusKind::CurrencyMismatch);
    const QStringList lines = p.details.split(QLatin1Char('\n'));
    QVERIFY(lines.contains(QStringLiteral("Supplier: 12.50 EUR")));
    QVERIFY(lines.contains(QStringLiteral("Inventory: PLN")));
    QVERIFY(lines.contains(QStringLiteral("Automatic currency conversion is not performed.")));
}

// The meaning of the detail depends on the status: an HTTP code as text for HttpError, a reason
// code for UnsafeUrl. The expected line must equal a whole detail line, not just a part.
void TestPriceIntelligenceStatusPresenter::failureLines_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("line");
    const int http = int(SupplierPriceCheckStatus::HttpError);
    const int refused = int(SupplierPriceCheckStatus::UnsafeUrl);
    // The sentence shared by the refused rows. The explanation for the reason code follows on the
    // same line, so the two are joined without a line break.
    const QString security = QStringLiteral("This address cannot be accessed for security reasons.");
    QTest::addRow("page not found") << http << QStringLiteral("404")
                                    << QStringLiteral("The shop answered: page not found (404)");
    // The spaces around the code must be trimmed both for recognizing it and for printing it in
    // brackets.
    QTest::addRow("server error") << http << QStringLiteral(" 503 ")
                                  << QStringLiteral("The shop answered: server error, try again later (503)");
    QTest::addRow("access refused") << http << QStringLiteral("403")
                                    << QStringLiteral("The shop answered: access refused (403)");
    // A code without a wording of its own gets a general sentence that still names the number.
    QTest::addRow("another answer") << http << QStringLiteral("418")
                                    << QStringLiteral("The shop answered with an error (418)");
    // A detail of blanks counts as none, so the message does not end in empty brackets but falls
    // back to the general text.
    QTest::addRow("without detail") << http << QStringLiteral("  ")
                                    << QStringLiteral("Price could not be determined automatically.");
    QTest::addRow("private address")
        << refused << QStringLiteral("BLOCKED_DESTINATION")
        << security + QStringLiteral(" It points to this computer or a private network (a loopback, private or "
                                     "link-local address); only public shop addresses are checked.");
    // Reserved documentation ranges have their own reason code, apart from private addresses,
    // because the advice differs: copy the real address from the shop.
    QTest::addRow("documentation address")
        << refused << QStringLiteral("BLOCKED_DOCUMENTATION")
        << security + QStringLiteral(" It is reserved for documentation and examples (192.0.2.0/24, 198.51.100.0/24, "
                                     "203.0.113.0/24, 2001:db8::/32); no shop can be reached there. Copy the address "
                                     "from the shop's page.");
    QTest::addRow("user name") << refused << QStringLiteral("BLOCKED_USERINFO")
                               << security + QStringLiteral(" It contains a user name or password; remove the part "
                                                            "before \"@\".");
    QTest::addRow("scheme") << refused << QStringLiteral("UNSAFE_URL_SCHEME")
                            << security + QStringLiteral(" Only addresses starting with http:// or https:// are checked.");
}

void TestPriceIntelligenceStatusPresenter::failureLines()
{
    QFETCH(int, status);
    QFETCH(QString, detail);
    QFETCH(QString, line);
    SupplierProductLink link = checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus(status), 0.0125, QStringLiteral("EUR"));
    link.lastCheckDetail = detail;
    const PriceStatusPresentation p = PriceIntelligenceStatusPresenter::describe(snapshotOf(link, 0.0125), kEnglish);
    // The stored price equals the inventory cost, but a failed check must not be shown as a match.
    QCOMPARE(p.kind, PriceStatusKind::CheckFailed);
    QVERIFY2(p.details.split(QLatin1Char('\n')).contains(line), qPrintable(p.details));
}

void TestPriceIntelligenceStatusPresenter::notLinked()
{
    const SupplierPriceIntelligenceStore empty;
    const SupplierPriceStatusSnapshot none = buildSupplierPriceStatus(QStringLiteral("x"), empty, 1, QStringLiteral("g"), QStringLiteral("EUR"));
    QVERIFY(!none.linked);
    // The cost is carried into the snapshot even when there is no link to compare it with.
    QCOMPARE(none.inventoryCost, 1.0);
    PriceStatusPresentation p = PriceIntelligenceStatusPresenter::describe(none, kEnglish);
    QCOMPARE(p.kind, PriceStatusKind::NotLinked);
    QCOMPARE(p.details, QStringLiteral("Not linked"));
    // A snapshot made by hand that claims to be linked but has no product address. It must be
    // described as not linked, so the flag alone is not enough.
    SupplierPriceStatusSnapshot noAddress;
    noAddress.linked = true;
    noAddress.link.linkId = QStringLiteral("a");
    QCOMPARE(PriceIntelligenceStatusPresenter::describe(noAddress, kEnglish).kind, PriceStatusKind::NotLinked);
}

void TestPriceIntelligenceStatusPresenter::neverChecked()
{
    SupplierProductLink link = checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus::Ok, 0.0125, QStringLiteral("EUR"));
    // An invalid time means never checked and outweighs the Ok status and the price still present
    // in the link. The details then have no price, cost or difference lines, but keep the count of
    // other links.
    link.lastCheckedAt = QDateTime();
    const PriceStatusPresentation p = PriceIntelligenceStatusPresenter::describe(snapshotOf(link, 0.0125), kEnglish);
    QCOMPARE(p.kind, PriceStatusKind::NeverChecked);
    QCOMPARE(p.label, QStringLiteral("Never checked"));
    QCOMPARE(p.details, QStringLiteral("Status: Never checked\nSupplier: Karpfen Shop\nProduct: www.shop.example\n"
                                       "1 additional supplier links"));
}

// The rows sit on both sides of each change of unit: 60 seconds, 3600 seconds and 86400 seconds.
// Counts are rounded down, so 3599 seconds is 59 minutes. The casts are needed because the column
// type is qint64 and a plain literal is an int.
void TestPriceIntelligenceStatusPresenter::ages_data()
{
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("shortText");
    // A time five minutes ahead of the clock reads as just now, not as a negative age.
    QTest::addRow("future") << qint64(-300) << QStringLiteral("Just now") << QStringLiteral("now");
    QTest::addRow("59 s") << qint64(59) << QStringLiteral("Just now") << QStringLiteral("now");
    QTest::addRow("60 s") << qint64(60) << QStringLiteral("1 minutes ago") << QStringLiteral("1m");
    QTest::addRow("3599 s") << qint64(3599) << QStringLiteral("59 minutes ago") << QStringLiteral("59m");
    QTest::addRow("3600 s") << qint64(3600) << QStringLiteral("1 hours ago") << QStringLiteral("1h");
    QTest::addRow("86399 s") << qint64(86399) << QStringLiteral("23 hours ago") << QStringLiteral("23h");
    QTest::addRow("86400 s") << qint64(86400) << QStringLiteral("1 days ago") << QStringLiteral("1d");
}

void TestPriceIntelligenceStatusPresenter::ages()
{
    QFETCH(qint64, seconds);
    QFETCH(QString, relative);
    QFETCH(QString, shortText);
    const QDateTime time = kNow.addSecs(-seconds);
    QCOMPARE(PriceIntelligenceStatusPresenter::relativeAge(time), relative);
    QCOMPARE(PriceIntelligenceStatusPresenter::shortAge(time), shortText);
    // An invalid time gives a dash in the long form but an empty string in the short one.
    QCOMPARE(PriceIntelligenceStatusPresenter::relativeAge(QDateTime()), QStringLiteral("\u2014"));
    QCOMPARE(PriceIntelligenceStatusPresenter::shortAge(QDateTime()), QString());
}

// The locale decides decimal and grouping signs, while the currency is always trimmed, written in
// capitals and placed last.
void TestPriceIntelligenceStatusPresenter::moneyText_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<double>("amount");
    QTest::addColumn<QString>("currency");
    QTest::addColumn<QString>("text");
    QTest::addRow("English") << kEnglish << 12.5 << QStringLiteral(" eur ") << QStringLiteral("12.50 EUR");
    // A missing currency leaves a dash in its place, so the amount is not shown as if it were
    // complete.
    QTest::addRow("no currency") << kEnglish << 12.5 << QString() << QStringLiteral("12.50 \u2014");
    QTest::addRow("English grouping") << kEnglish << 1234.5 << QStringLiteral("EUR") << QStringLiteral("1,234.50 EUR");
    QTest::addRow("German") << QLocale(QLocale::German, QLocale::Germany) << 1234.5 << QStringLiteral("eur")
                            << QStringLiteral("1.234,50 EUR");
}

void TestPriceIntelligenceStatusPresenter::moneyText()
{
    QFETCH(QLocale, locale);
    QFETCH(double, amount);
    QFETCH(QString, currency);
    QFETCH(QString, text);
    QCOMPARE(PriceIntelligenceStatusPresenter::moneyText(amount, currency, locale), text);
}

void TestPriceIntelligenceStatusPresenter::productHost_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("text");
    QTest::addRow("web address") << QStringLiteral(" https://www.shop.example/p/1?x=2 ") << QStringLiteral("www.shop.example");
    // Text from which no host can be taken is shown as it is, so the user still sees what was
    // entered.
    QTest::addRow("not an address") << QStringLiteral("not a url at all") << QStringLiteral("not a url at all");
    // Such text is cut to 80 characters, here from 100.
    QTest::addRow("long text") << QString(100, QLatin1Char('x')) << QString(80, QLatin1Char('x'));
    QTest::addRow("blank") << QStringLiteral("  ") << QString();
}

void TestPriceIntelligenceStatusPresenter::productHost()
{
    QFETCH(QString, address);
    QFETCH(QString, text);
    QCOMPARE(PriceIntelligenceStatusPresenter::productHostText(address), text);
}

void TestPriceIntelligenceStatusPresenter::ranks()
{
    // The ranks pin the order of a sorted list: a changed price comes before a link never checked,
    // then a match, then no link.
    QCOMPARE(priceStatusSortRank(PriceStatusKind::PriceChanged), 0);
    QCOMPARE(priceStatusSortRank(PriceStatusKind::NeverChecked), 1);
    QCOMPARE(priceStatusSortRank(PriceStatusKind::MatchesInventory), 2);
    QCOMPARE(priceStatusSortRank(PriceStatusKind::NotLinked), 3);
    QVERIFY(priceStatusNeedsAttention(PriceStatusKind::CurrencyMismatch));
    QVERIFY(!priceStatusNeedsAttention(PriceStatusKind::Checked));
    // 42 and, below, 77 stand outside the known values. Both functions must still return a usable
    // text for them.
    QCOMPARE(PriceIntelligenceStatusPresenter::kindLabel(PriceStatusKind(42)), QStringLiteral("Checked"));
    QCOMPARE(PriceIntelligenceStatusPresenter::failureMessage(SupplierPriceCheckStatus(77)),
             QStringLiteral("Price could not be determined automatically."));
}

// Separates the last attempt from the last success. Both are given in whole hours before kNow.
void TestPriceIntelligenceStatusPresenter::lastChecked_data()
{
    QTest::addColumn<int>("attemptHoursAgo");
    QTest::addColumn<int>("status");
    // -1: no success time stored (a file from before it was kept).
    QTest::addColumn<int>("successHoursAgo");
    QTest::addColumn<QString>("expected");
    const int ok = int(SupplierPriceCheckStatus::Ok);
    const int gone = int(SupplierPriceCheckStatus::HttpError);
    QTest::addRow("found a price") << 2 << ok << 2 << "2 hours ago";
    // The age shown is that of the success: 26 hours is one full day. The newer failed attempt is
    // added in brackets.
    QTest::addRow("failed after a success") << 0 << gone << 26 << "1 days ago (last attempt failed: Just now)";
    // With no success on record the failed attempt is all there is, so the text starts with
    // "Failed".
    QTest::addRow("never succeeded") << 0 << gone << -1 << "Failed: Just now";
    // MultipleVariants counts as a check that found a price. With no success time stored, the time
    // of the attempt is used in its place.
    QTest::addRow("older file, last check found a price") << 3 << int(SupplierPriceCheckStatus::MultipleVariants) << -1
                                                         << "3 hours ago";
    QTest::addRow("older file, last check failed") << 3 << int(SupplierPriceCheckStatus::Timeout) << -1
                                                  << "Failed: 3 hours ago";
}

void TestPriceIntelligenceStatusPresenter::lastChecked()
{
    QFETCH(int, attemptHoursAgo);
    QFETCH(int, status);
    QFETCH(int, successHoursAgo);
    QFETCH(QString, expected);
    SupplierProductLink link = checkedLink(QStringLiteral("a"), SupplierPriceCheckStatus(status), 0.0125,
                                           QStringLiteral("EUR"));
    link.lastCheckedAt = kNow.addSecs(-3600 * attemptHoursAgo);
    // A negative number of hours becomes an invalid QDateTime, which stands for a success time
    // that was not stored.
    link.lastSucceededAt = successHoursAgo < 0 ? QDateTime() : kNow.addSecs(-3600 * successHoursAgo);
    QCOMPARE(PriceIntelligenceStatusPresenter::lastCheckedText(link), expected);
    // The same wording must reach the details, so that the two views of one link do not disagree.
    const QString details = PriceIntelligenceStatusPresenter::describe(snapshotOf(link, 0.0125), kEnglish).details;
    QVERIFY2(details.contains(QStringLiteral("Last checked: ") + expected), qPrintable(details));

    // A link with no times at all gives a dash. This is independent of the row and is repeated for
    // each.
    SupplierProductLink never;
    QCOMPARE(PriceIntelligenceStatusPresenter::lastCheckedText(never), QStringLiteral("\u2014"));
}

// QDateTime and QLocale live in Qt Core, so the guiless main is enough here.
QTEST_GUILESS_MAIN(TestPriceIntelligenceStatusPresenter)
#include "TestPriceIntelligenceStatusPresenter.moc"
