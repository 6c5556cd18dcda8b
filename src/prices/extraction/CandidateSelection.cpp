/*
 * Reduces the offers collected from a page to a status and one selected index, both worked out in
 * selectCandidate. Offers enter through appendPricedCandidate, which fills the blank labels and
 * ids that candidateKey later builds an offer's identity from. selectCandidate then removes
 * repeats, computes unit prices, tests pairs for conflicts and only after that counts known packs,
 * so each step relies on the list the one before it left. No state survives a call: everything
 * lives in the result passed in. The JSON helpers at the end only turn values into text and take
 * no part in the selection.
 */
#include "prices/extraction/CandidateSelection.h"

#include "prices/extraction/PackSizes.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QSet>

#include <cmath>
#include <limits>

namespace SupplierPriceExtraction {

namespace {

constexpr double kTolerance = 1e-9;

// Brings labels to one spelling for comparison: " 10  MG " and "10 mg" both give "10 mg".
QString normalizedLabel(const QString &text)
{
    return text.trimmed().toLower().simplified();
}

// The search is case-sensitive and the words are lower case, so the text must have gone through
// normalizedLabel first. A word also counts inside a longer one.
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

bool hasSaleWord(const QString &label)
{
    return containsAny(label, {"sale", "discount", "promo"});
}

bool hasRegularWord(const QString &label)
{
    return containsAny(label, {"regular", "list", "rrp", "msrp"});
}

// True when two offers claim the same pack at different prices and nothing tells them apart. Both
// packs must be known, since without sizes there is nothing to compare.
bool inConflict(const SupplierPriceCandidate &a, const SupplierPriceCandidate &b)
{
    if (!a.packSizeKnown || !b.packSizeKnown)
        return false;
    if (std::abs(a.packAmount - b.packAmount) >= kTolerance)
        return false;
    if (a.packUnit.compare(b.packUnit, Qt::CaseInsensitive) != 0)
        return false;
    // Equal prices are harmless whichever offer is taken, so they are never a conflict.
    if (!(std::abs(a.price - b.price) > kTolerance))
        return false;
    // Different SKUs mark different products. Two empty SKUs compare equal and go on to the label
    // test.
    if (a.sku.compare(b.sku, Qt::CaseInsensitive) != 0)
        return false;
    // "10 mg" at 40 and "10 mg" at 35 conflict because nothing but the pack is named. "10 mg sale"
    // and "10 mg regular" differ in wording but conflict as a sale pair, while "10 mg vial" and
    // "10 mg capsule" are separate offers.
    return !labelsDifferBeyondPack(a, b) || isSaleRegularPair(a, b);
}

// Tries three passes from strict to loose: the preferred pack, then a known pack, then whatever is
// available. The earliest match wins in each, so list order matters. Index 0 is also the answer
// when nothing is available, so the caller must handle an empty list itself.
int chooseIndex(const SupplierPriceCandidates &candidates, double preferredAmount, const QString &preferredUnit)
{
    if (preferredAmount > 0.0 && !preferredUnit.isEmpty()) {
        // Only the preferred unit is normalised; the candidate's unit is compared as stored,
        // ignoring case.
        const QString unit = normalizePackUnit(preferredUnit);
        for (int i = 0; i < candidates.size(); ++i) {
            const SupplierPriceCandidate &c = candidates.at(i);
            if (c.packSizeKnown && c.available && std::abs(c.packAmount - preferredAmount) < kTolerance
                && c.packUnit.compare(unit, Qt::CaseInsensitive) == 0)
                return i;
        }
    }
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates.at(i).available && candidates.at(i).packSizeKnown)
            return i;
    }
    for (int i = 0; i < candidates.size(); ++i) {
        if (candidates.at(i).available)
            return i;
    }
    return 0;
}

} // namespace

QString packLabel(const SupplierPriceCandidate &candidate)
{
    if (!candidate.packSizeKnown)
        return QString();
    // labelsDifferBeyondPack searches labels for exactly this spelling, so changing the format
    // here also changes which offers count as conflicting.
    return QStringLiteral("%1 %2").arg(QString::number(candidate.packAmount, 'g', 6), candidate.packUnit);
}

void appendPricedCandidate(SupplierPriceCandidates &candidates, SupplierPriceCandidate candidate)
{
    // Written as a negated comparison together with isfinite, so NaN, infinity, zero and negative
    // prices are all dropped.
    if (!std::isfinite(candidate.price) || !(candidate.price > 0.0))
        return;
    if (candidate.label.trimmed().isEmpty() && candidate.packSizeKnown)
        candidate.label = packLabel(candidate);
    // The SKU is tried before the product code because several packs may share one product code.
    if (candidate.id.isEmpty() && !candidate.sku.isEmpty())
        candidate.id = candidate.sku;
    if (candidate.id.isEmpty() && !candidate.productCode.isEmpty())
        candidate.id = candidate.productCode;
    candidates.append(std::move(candidate));
}

// Price is left out of the id and SKU keys: id "A1" with 10 mg gives "id:a1|10 mg" at whatever
// price, so a second price for it counts as a repeat.
QString candidateKey(const SupplierPriceCandidate &candidate)
{
    // Shops give a product's code to every pack of it when the packs have none of
    // their own: packs of one code that differ in size are several offers, not repeats.
    const QString pack = candidate.packSizeKnown ? QStringLiteral("|%1 %2").arg(QString::number(candidate.packAmount, 'g', 12),
                                                                               candidate.packUnit.toLower())
                                                 : QString();
    const QString id = candidate.id.trimmed();
    if (!id.isEmpty())
        return QLatin1String("id:") + id.toLower() + pack;
    const QString sku = candidate.sku.trimmed();
    if (!sku.isEmpty())
        return QLatin1String("sku:") + sku.toLower() + pack;
    // Without an id or SKU the price joins the key, so two prices for one pack survive
    // de-duplication and reach the conflict test in selectCandidate.
    return QStringLiteral("t:%1|%2|%3|%4|%5")
        .arg(normalizedLabel(candidate.label), QString::number(candidate.packAmount, 'g', 12),
             candidate.packUnit.toLower(), QString::number(candidate.price, 'g', 12), candidate.currency.toUpper());
}

void dedupeCandidates(SupplierPriceCandidates &candidates)
{
    QSet<QString> seen;
    SupplierPriceCandidates kept;
    kept.reserve(candidates.size());
    for (SupplierPriceCandidate &candidate : candidates) {
        const QString key = candidateKey(candidate);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // The first holder of a key is kept, so the order in which extractors append decides which
        // price survives. The key must be built before this move empties the candidate.
        kept.append(std::move(candidate));
    }
    candidates = std::move(kept);
}

bool labelsDifferBeyondPack(const SupplierPriceCandidate &a, const SupplierPriceCandidate &b)
{
    // "Vial 10 mg" with a 10 mg pack and "Vial 5 mg" with a 5 mg pack both reduce to "vial", so
    // they do not differ. An unknown pack has an empty pack label and leaves the text whole.
    const auto remainder = [](const SupplierPriceCandidate &c) {
        QString label = normalizedLabel(c.label);
        const QString pack = normalizedLabel(packLabel(c));
        if (!pack.isEmpty())
            label.remove(pack);
        return label.simplified();
    };
    const QString left = remainder(a);
    const QString right = remainder(b);
    if (left.isEmpty() && right.isEmpty())
        return false;
    return left != right;
}

bool isSaleRegularPair(const SupplierPriceCandidate &a, const SupplierPriceCandidate &b)
{
    const QString left = normalizedLabel(a.label);
    const QString right = normalizedLabel(b.label);
    const bool leftSale = hasSaleWord(left);
    const bool rightSale = hasSaleWord(right);
    return (leftSale && hasRegularWord(right)) || (rightSale && hasRegularWord(left)) || (leftSale && rightSale);
}

void selectCandidate(SupplierPriceExtractionResult *result, double preferredAmount, const QString &preferredUnit)
{
    if (!result)
        return;
    SupplierPriceCandidates &candidates = result->candidates;
    dedupeCandidates(candidates);
    for (SupplierPriceCandidate &c : candidates) {
        // Cleared first, so a candidate that cannot be normalised does not keep a value from an
        // earlier run.
        c.normalizedUnitPriceKnown = false;
        c.normalizedUnitPrice = 0.0;
        if (!c.packSizeKnown || !(c.packAmount > 0.0) || c.packUnit.isEmpty())
            continue;
        double perBase = 0.0;
        QString baseUnit;
        if (normalizePackagePrice(c.price, c.packAmount, c.packUnit, &perBase, &baseUnit)) {
            c.normalizedUnitPrice = perBase;
            c.normalizedUnitPriceKnown = true;
        }
    }
    if (candidates.isEmpty()) {
        // Only Ok is downgraded. Another status set before the call stays, as it may say more
        // precisely why there are no offers.
        if (result->status == SupplierPriceCheckStatus::Ok)
            result->status = SupplierPriceCheckStatus::NoPrice;
        result->selectedIndex = 0;
        return;
    }
    for (int i = 0; i < candidates.size(); ++i) {
        for (int j = i + 1; j < candidates.size(); ++j) {
            // Runs before the pack count, so one conflicting pair makes the whole result ambiguous
            // even when other packs are clear.
            if (inConflict(candidates.at(i), candidates.at(j))) {
                result->status = SupplierPriceCheckStatus::AmbiguousPrice;
                result->detail = QStringLiteral("Sale/regular or duplicate pack ambiguity");
                result->selectedIndex = 0;
                return;
            }
        }
    }
    qsizetype withPack = 0;
    for (const SupplierPriceCandidate &c : candidates)
        withPack += c.packSizeKnown ? 1 : 0;
    if (candidates.size() == 1) {
        result->status =
            withPack == 1 ? SupplierPriceCheckStatus::Ok : SupplierPriceCheckStatus::MissingPackSize;
    } else if (withPack >= 2) {
        result->status = SupplierPriceCheckStatus::MultipleVariants;
        result->detail = QStringLiteral("MULTIPLE_VARIANTS");
    } else if (withPack == 0) {
        result->status = SupplierPriceCheckStatus::AmbiguousPrice;
        result->detail = QStringLiteral("Multiple prices without reliable package sizes");
    } else {
        // Several offers of which exactly one has a pack size: chooseIndex picks that one if it is
        // available.
        result->status = SupplierPriceCheckStatus::Ok;
    }
    result->selectedIndex = chooseIndex(candidates, preferredAmount, preferredUnit);
}

QString jsonScalarText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString().trimmed();
    if (value.isDouble()) {
        const double number = value.toDouble();
        // Out-of-range numbers convert to the nearest 64-bit bound rather than
        // to undefined behaviour.
        if (!std::isfinite(number))
            return QString();
        // The limit lies just under 2^63 (about 9.223e18), so every number that reaches the cast
        // fits; 9.21e18 already gives the maximum.
        if (number >= 9.2e18)
            return QString::number(std::numeric_limits<qint64>::max());
        if (number <= -9.2e18)
            return QString::number(std::numeric_limits<qint64>::min());
        // The cast cuts the fraction off: 12.9 becomes "12".
        return QString::number(qint64(number));
    }
    return QString();
}

// Numbers, arrays and blank texts are passed over: {"a": 5, "b": {"name": " 10 mg "}} gives "10
// mg".
QString firstNamedValue(const QJsonObject &object)
{
    for (auto it = object.begin(); it != object.end(); ++it) {
        const QJsonValue value = it.value();
        if (value.isObject()) {
            const QJsonValue name = value.toObject().value(QLatin1String("name"));
            if (name.isString() && !name.toString().trimmed().isEmpty())
                return name.toString().trimmed();
        } else if (value.isString() && !value.toString().trimmed().isEmpty()) {
            return value.toString().trimmed();
        }
    }
    return QString();
}

} // namespace SupplierPriceExtraction
