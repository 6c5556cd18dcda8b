/*
 * Turns inventory items and the supplier price store into display rows, narrows and orders those
 * rows, derives bulk price check jobs from them and words the result of such a run.
 * buildPriceDashboardRows comes first: it fills each row with finished texts and with the raw
 * kind, rank, cost and unit. The filter, the sort and the job builder then work from the rows and
 * do not go back to the inventory. Only the job builder reads the store again, because a row
 * carries no link. No state is kept between calls.
 */
#include "prices/PriceIntelligenceDashboard.h"

#include "catalog/IngredientNameLocalizer.h"
#include "core/CurrencyFormat.h"
#include "prices/extraction/PackSizes.h"

#include <QStringList>

#include <algorithm>

namespace {

// Lends the free functions here a tr() with its own translation context, since none of them
// belongs to a QObject class. Translations are looked up by that context name, so changing it
// loses the existing ones.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PriceIntelligenceDashboard)
};

const QString kDash = QStringLiteral("\u2014");

// Scales a price per g, ml or piece to one per kg, litre or piece. The literals "ml" and "g" name
// the unit the price is already in, not the item's own unit: 0.0119 per g becomes 11.90 per kg
// even for an item kept in kg. A unit that is neither volume nor count is treated as weight.
double perDisplayUnit(double perBaseUnit, const QString &inventoryUnit)
{
    if (isVolumePackUnit(inventoryUnit))
        return pricePerKgOrLitre(perBaseUnit, QStringLiteral("ml"));
    if (isCountPackUnit(inventoryUnit))
        return perBaseUnit;
    return pricePerKgOrLitre(perBaseUnit, QStringLiteral("g"));
}

bool matchesFilter(const PriceDashboardRow &row, int filter)
{
    switch (filter) {
    case 1:
        return priceStatusNeedsAttention(row.kind);
    case 2:
        return row.kind == PriceStatusKind::PriceChanged;
    case 3:
        return row.kind == PriceStatusKind::NeverChecked;
    case 4:
        return row.kind == PriceStatusKind::CheckFailed || row.kind == PriceStatusKind::NeedsReview;
    case 5:
        return row.kind == PriceStatusKind::EvidenceRequired;
    case 6:
        return row.kind == PriceStatusKind::CurrencyMismatch;
    case 7:
        return row.kind == PriceStatusKind::NotLinked;
    // Filter 0 and any unknown number let every row through.
    default:
        return true;
    }
}

} // namespace

QString formatSupplierAmount(double amount, const QString &currency, const QLocale &locale)
{
    // Written as a negated comparison so that NaN also ends in the dash; a test for "<= 0" would
    // let it pass.
    if (!(amount > 0.0))
        return kDash;
    const QString code = currency.trimmed().toUpper();
    // Both arguments go into one arg() call, so a percent sequence inside the currency text is not
    // filled in again. A blank code still shows the amount, followed by a dash.
    return QStringLiteral("%1 %2").arg(locale.toString(amount, 'f', 2), code.isEmpty() ? kDash : code);
}

QString formatNormalizedPrice(double pricePerBaseUnit, const QString &inventoryUnit, const QString &currency,
                              const QLocale &locale)
{
    // Tested here as well as in formatSupplierAmount, because the suffix is appended afterwards
    // and a missing price would otherwise read "—/kg".
    if (!(pricePerBaseUnit > 0.0))
        return kDash;
    // The unit tests must pick the same family as perDisplayUnit, or the number and its suffix
    // would speak of different units.
    QString suffix = QStringLiteral("/kg");
    if (isVolumePackUnit(inventoryUnit))
        suffix = QStringLiteral("/l");
    else if (isCountPackUnit(inventoryUnit))
        suffix = QStringLiteral("/unit");
    return formatSupplierAmount(perDisplayUnit(pricePerBaseUnit, inventoryUnit), currency, locale) + suffix;
}

QString formatDifferencePercent(double inventoryCost, double supplierPrice)
{
    if (!(supplierPrice > 0.0))
        return kDash;
    double difference = 0.0;
    double percent = 0.0;
    bool valid = false;
    computePriceChange(inventoryCost, supplierPrice, &difference, &percent, &valid);
    if (!valid)
        return kDash;
    // Negative numbers bring their own sign, so only the plus is added: 10 gives "+10.00%", -4.5
    // gives "-4.50%" and 0 gives "+0.00%".
    return QStringLiteral("%1%2%").arg(percent >= 0.0 ? QStringLiteral("+") : QString(),
                                       QString::number(percent, 'f', 2));
}

QList<PriceDashboardRow> buildPriceDashboardRows(const PriceDashboardRequest &request)
{
    QList<PriceDashboardRow> rows;
    if (!request.items || !request.catalog || !request.store)
        return rows;
    const IngredientCatalog &catalog = *request.catalog;
    const QString settingsCurrency = request.currency.trimmed().toUpper();
    rows.reserve(request.items->size());
    for (const InventoryItem &item : *request.items) {
        // Items without a valid catalog position are dropped, so a row's position can differ from
        // the item's position in the inventory. Use ingredientIndex to get back to the catalog.
        if (item.ingredientIndex < 0 || item.ingredientIndex >= catalog.size())
            continue;
        const Ingredient &ingredient = catalog[item.ingredientIndex];
        PriceDashboardRow row;
        row.ingredientIndex = item.ingredientIndex;
        row.ingredientId = ingredient.id.trimmed();
        row.displayName = IngredientNameLocalizer::displayName(ingredient, request.language);
        // This resolved unit, not item.unit, must be used for everything below, so that status,
        // scaling and suffix agree when the item has no unit of its own.
        row.inventoryUnit = item.unit.isEmpty() ? ingredient.unit : item.unit;
        row.inventoryCostPerUnit = item.costPerUnit;
        const SupplierPriceStatusSnapshot snapshot = buildSupplierPriceStatus(
            row.ingredientId, *request.store, item.costPerUnit, row.inventoryUnit, request.currency);
        const PriceStatusPresentation presentation = PriceIntelligenceStatusPresenter::describe(snapshot, request.locale);
        // Refers into the local snapshot, so it is valid only within this pass of the loop; the
        // row takes copies.
        const SupplierProductLink &link = snapshot.link;
        row.kind = presentation.kind;
        row.rank = priceStatusSortRank(presentation.kind);
        row.statusTitle = presentation.label;
        row.details = presentation.details;
        row.supplier = link.supplierName.trimmed();
        if (row.supplier.isEmpty())
            row.supplier = item.supplier.trimmed();
        // Six significant digits without trailing zeros: 2.5 and "kg" give "2.5 kg".
        row.package = link.preferredPackAmount > 0.0 && !link.preferredPackUnit.trimmed().isEmpty()
                          ? QStringLiteral("%1 %2").arg(QString::number(link.preferredPackAmount, 'g', 6),
                                                        link.preferredPackUnit)
                          : kDash;
        row.supplierPrice = formatSupplierAmount(link.lastSuccessfulPrice, link.currency, request.locale);
        row.normalizedPrice = formatNormalizedPrice(link.lastNormalizedPrice, row.inventoryUnit, link.currency,
                                                    request.locale);
        const QString linkCurrency = link.currency.trimmed().toUpper();
        // A code whose provenance is Missing counts as unknown: the currency cell gets a dash and
        // no difference is shown.
        const bool currencyKnown = !linkCurrency.isEmpty() && link.currencyProvenance != CurrencyProvenance::Missing;
        row.currency = currencyKnown ? linkCurrency : kDash;
        row.inventoryCost = formatCurrencyAmount(perDisplayUnit(item.costPerUnit, row.inventoryUnit),
                                                 request.currency, request.precision);
        // A blank unit on either side does not rule out a comparison; only two known units of
        // different families do.
        const bool unitsComparable = link.preferredPackUnit.isEmpty() || row.inventoryUnit.isEmpty()
                                     || packUnitsComparable(link.preferredPackUnit, row.inventoryUnit);
        // The percentage compares two bare numbers, so it needs one currency, one unit family and
        // a positive price. As linkCurrency is not empty here, a blank settings currency can never
        // match it.
        const bool showDifference = currencyKnown && linkCurrency == settingsCurrency && unitsComparable
                                    && link.lastNormalizedPrice > 0.0
                                    && (row.kind == PriceStatusKind::PriceChanged
                                        || row.kind == PriceStatusKind::MatchesInventory);
        row.difference = showDifference ? formatDifferencePercent(item.costPerUnit, link.lastNormalizedPrice) : kDash;
        row.lastChecked = PriceIntelligenceStatusPresenter::lastCheckedText(link);
        rows.append(row);
    }
    return rows;
}

QList<PriceDashboardRow> visiblePriceDashboardRows(const QList<PriceDashboardRow> &rows, int filter,
                                                   const QString &search)
{
    const QString needle = search.trimmed();
    QList<PriceDashboardRow> kept;
    for (const PriceDashboardRow &row : rows) {
        if (!matchesFilter(row, filter))
            continue;
        if (!needle.isEmpty() && !row.displayName.contains(needle, Qt::CaseInsensitive)
            && !row.supplier.contains(needle, Qt::CaseInsensitive))
            continue;
        kept.append(row);
    }
    // Folded once per row, not per comparison.
    QList<QPair<QString, int>> keys;
    // Each key pairs a folded name with an index into kept. The comparator looks ranks up through
    // that index, so kept must not change until the sorted copy is made.
    keys.reserve(kept.size());
    for (int i = 0; i < kept.size(); ++i)
        keys.append({kept.at(i).displayName.toCaseFolded(), i});
    // Lower ranks come first and rows equal in rank and name keep their incoming order. Rank 1
    // "b", rank 0 "c", rank 1 "A" become "c", "A", "b". Names compare by character code, not by
    // language rules, so "é" follows "z".
    std::stable_sort(keys.begin(), keys.end(), [&kept](const QPair<QString, int> &a, const QPair<QString, int> &b) {
        const int rankA = kept.at(a.second).rank;
        const int rankB = kept.at(b.second).rank;
        if (rankA != rankB)
            return rankA < rankB;
        return a.first < b.first;
    });
    QList<PriceDashboardRow> sorted;
    sorted.reserve(kept.size());
    for (const auto &key : keys)
        sorted.append(kept.at(key.second));
    return sorted;
}

QList<BulkPriceCheckController::Job> buildBulkPriceJobs(const QList<PriceDashboardRow> &rows,
                                                        const SupplierPriceIntelligenceStore &store, int scope,
                                                        const QSet<QString> &selected)
{
    QList<BulkPriceCheckController::Job> jobs;
    for (const PriceDashboardRow &row : rows) {
        if (row.ingredientId.isEmpty())
            continue;
        // Read from the store now, so a link changed since the rows were built is picked up, while
        // the scope tests below still use the kind recorded in the row.
        const SupplierProductLink link = store.preferredLink(row.ingredientId);
        if (link.linkId.trimmed().isEmpty() || link.productUrl.trimmed().isEmpty())
            continue;
        if (scope == 1 && !priceStatusNeedsAttention(row.kind))
            continue;
        // With scope 2 an empty selection yields no jobs. Two rows sharing an ingredient id both
        // pass and give two jobs.
        if (scope == 2 && !selected.contains(row.ingredientId))
            continue;
        if (scope == 3 && row.kind != PriceStatusKind::NeverChecked)
            continue;
        BulkPriceCheckController::Job job;
        job.ingredientId = row.ingredientId;
        job.linkId = link.linkId;
        job.productUrl = link.productUrl;
        job.ingredientName = row.displayName;
        job.supplierName = row.supplier;
        job.inventoryCost = row.inventoryCostPerUnit;
        job.inventoryCostUnit = row.inventoryUnit;
        jobs.append(job);
    }
    return jobs;
}

QString bulkPriceSummaryText(const BulkPriceCheckController::Summary &summary)
{
    QStringList lines;
    lines << Texts::tr("Price check complete") << Texts::tr("Checked: %1").arg(summary.checked);
    // Leaves out outcomes that did not occur; the checked total above is printed even when it is
    // 0. The texts arrive with their placeholder open and are filled here.
    const auto add = [&lines](int count, const QString &text) {
        if (count > 0)
            lines << text.arg(count);
    };
    add(summary.noChange, Texts::tr("No change: %1"));
    add(summary.priceChanged, Texts::tr("Price changed: %1"));
    add(summary.evidenceRequired, Texts::tr("Evidence required: %1"));
    add(summary.needsReview, Texts::tr("Needs review: %1"));
    add(summary.failed, Texts::tr("Failed: %1"));
    add(summary.currencyMismatch, Texts::tr("Currency mismatch: %1"));
    add(summary.checkedSuccessfully, Texts::tr("Checked successfully: %1"));
    add(summary.other, Texts::tr("Other: %1"));
    add(summary.cancelledNotChecked, Texts::tr("Cancelled / not checked: %1"));
    if (!summary.failures.isEmpty()) {
        // The counts alone leave the user guessing which page failed and why.
        lines << QString() << Texts::tr("Not updated:");
        for (const BulkPriceCheckController::Failure &failure : summary.failures) {
            const QString subject = failure.supplierName.trimmed().isEmpty()
                                        ? failure.ingredientName
                                        : Texts::tr("%1 (%2)").arg(failure.ingredientName, failure.supplierName.trimmed());
            lines << Texts::tr("• %1: %2").arg(subject, failure.reason);
        }
    }
    return lines.join(QLatin1Char('\n'));
}
