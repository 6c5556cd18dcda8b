/*
 * Turns the stored supplier link of an ingredient into the texts and sort ranks that price views
 * show. buildSupplierPriceStatus copies what is needed out of the store into a snapshot, and
 * describe then works from that snapshot: it settles on one PriceStatusKind, then writes a label
 * and detail lines to fit it. The smaller text functions supply ages, money amounts and failure
 * wording, and can be called on their own. The store is only read here. Ages are taken from the
 * clock at the moment of the call, so a text that stays on screen has to be built again to remain
 * true.
 */
#include "prices/PriceIntelligenceStatusPresenter.h"

#include "core/DisplayDate.h"
#include "platform/Clock.h"
#include "prices/extraction/PackSizes.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

#include <cmath>

namespace {

// Lends its tr() to the free functions below, which have no class of their own. The macro's
// argument is the translation context, so changing it would detach existing translations.
struct PresenterText
{
    Q_DECLARE_TR_FUNCTIONS(PriceIntelligenceStatusPresenter)
};

const QString kDash = QStringLiteral("\u2014");

// Negative when `time` lies ahead of the clock. Callers test `s < 60` first, so a future time
// reads as just now.
qint64 ageSeconds(const QDateTime &time)
{
    return time.toUTC().secsTo(Clock::instance().currentUtc());
}

/** The unit word of a shown price and the price per that unit. */
QString normalizedLine(double pricePerBaseUnit, const QString &inventoryUnit, const QString &currency,
                       const QLocale &locale)
{
    using namespace PriceIntelligenceStatusPresenter;
    // The inventory unit picks the suffix and the scaling: volumes per litre, counts per piece
    // without scaling, and whatever neither test accepts as a weight per kilogram.
    if (isVolumePackUnit(inventoryUnit))
        return QStringLiteral("%1/l").arg(moneyText(pricePerKgOrLitre(pricePerBaseUnit, QStringLiteral("ml")), currency,
                                                   locale));
    if (isCountPackUnit(inventoryUnit))
        return QStringLiteral("%1/unit").arg(moneyText(pricePerBaseUnit, currency, locale));
    return QStringLiteral("%1/kg").arg(moneyText(pricePerKgOrLitre(pricePerBaseUnit, QStringLiteral("g")), currency, locale));
}

} // namespace

bool isUsableSupplierLink(const SupplierProductLink &link)
{
    // Whitespace alone counts as empty. Whether the address is well formed is not tested here.
    return !link.linkId.trimmed().isEmpty() && !link.productUrl.trimmed().isEmpty();
}

SupplierPriceStatusSnapshot buildSupplierPriceStatus(const QString &ingredientId,
                                                     const SupplierPriceIntelligenceStore &store,
                                                     double inventoryCost, const QString &inventoryUnit,
                                                     const QString &inventoryCurrency)
{
    SupplierPriceStatusSnapshot snapshot;
    // The inventory side is filled before the early return, so an unknown ingredient still yields
    // its cost, unit and currency, with `linked` false.
    snapshot.inventoryCost = inventoryCost;
    snapshot.inventoryUnit = inventoryUnit;
    snapshot.inventoryCurrency = inventoryCurrency;
    const QString id = ingredientId.trimmed();
    if (id.isEmpty() || !store.hasIngredient(id))
        return snapshot;
    snapshot.link = store.preferredLink(id);
    // The link stays in the snapshot even when it is unusable, so readers must test `linked`
    // before relying on it.
    snapshot.linked = isUsableSupplierLink(snapshot.link);
    // Links are told apart by their untrimmed id, so an entry sharing the preferred link's id is
    // not counted.
    for (const SupplierProductLink &link : store.entry(id).links) {
        if (link.linkId != snapshot.link.linkId && isUsableSupplierLink(link))
            ++snapshot.otherLinkCount;
    }
    return snapshot;
}

int priceStatusSortRank(PriceStatusKind kind)
{
    switch (kind) {
    case PriceStatusKind::EvidenceRequired:
    case PriceStatusKind::CheckFailed:
    case PriceStatusKind::NeedsReview:
    case PriceStatusKind::CurrencyMismatch:
    case PriceStatusKind::PriceChanged:
        return 0;
    case PriceStatusKind::NeverChecked:
        return 1;
    // The highest rank: in ascending order, unlinked ingredients come last, after the kinds that
    // fall to the default.
    case PriceStatusKind::NotLinked:
        return 3;
    // Unavailable, MatchesInventory and Checked land here, as would a newly added kind. A kind
    // that should draw attention has to be listed in the first group.
    default:
        return 2;
    }
}

bool priceStatusNeedsAttention(PriceStatusKind kind)
{
    // Derived from the rank, so the attention flag and the first sort group cannot drift apart.
    return priceStatusSortRank(kind) == 0;
}

namespace PriceIntelligenceStatusPresenter {

QString kindLabel(PriceStatusKind kind)
{
    switch (kind) {
    case PriceStatusKind::NotLinked:
        return PresenterText::tr("Not linked");
    case PriceStatusKind::NeverChecked:
        return PresenterText::tr("Never checked");
    case PriceStatusKind::EvidenceRequired:
        return PresenterText::tr("Evidence required");
    case PriceStatusKind::CheckFailed:
        return PresenterText::tr("Check failed");
    case PriceStatusKind::NeedsReview:
        return PresenterText::tr("Needs review");
    case PriceStatusKind::CurrencyMismatch:
        return PresenterText::tr("Currency mismatch");
    case PriceStatusKind::Unavailable:
        return PresenterText::tr("Unavailable");
    case PriceStatusKind::PriceChanged:
        return PresenterText::tr("Price changed");
    case PriceStatusKind::MatchesInventory:
        return PresenterText::tr("Matches Inventory");
    default:
        return PresenterText::tr("Checked");
    }
}

QString relativeAge(const QDateTime &time)
{
    if (!time.isValid())
        return kDash;
    // The divisions below round down: 7199 seconds give 1 hour, and 86400 is the first value
    // counted in days.
    const qint64 s = ageSeconds(time);
    if (s < 60)
        return PresenterText::tr("Just now");
    // %n takes its number from the last argument, which must be an int, and lets a translation
    // choose the plural form.
    if (s < 3600)
        return PresenterText::tr("%n minutes ago", nullptr, static_cast<int>(s / 60));
    if (s < 86400)
        return PresenterText::tr("%n hours ago", nullptr, static_cast<int>(s / 3600));
    return PresenterText::tr("%n days ago", nullptr, static_cast<int>(s / 86400));
}

QString lastCheckedText(const SupplierProductLink &link)
{
    if (!link.lastCheckedAt.isValid())
        return kDash;
    const QDateTime succeeded = lastSuccessfulCheck(link);
    // A success no older than the last attempt means that attempt did not fail, so a plain age is
    // enough.
    if (succeeded.isValid() && succeeded >= link.lastCheckedAt)
        return relativeAge(succeeded);
    // A failed attempt must not read as a fresh price: the price shown is as old as the last success.
    if (!succeeded.isValid())
        return PresenterText::tr("Failed: %1").arg(relativeAge(link.lastCheckedAt));
    // With a success 3 days ago and a failed attempt 2 hours ago this reads "3 days ago (last
    // attempt failed: 2 hours ago)".
    return PresenterText::tr("%1 (last attempt failed: %2)").arg(relativeAge(succeeded), relativeAge(link.lastCheckedAt));
}

QString shortAge(const QDateTime &time)
{
    // Same thresholds as relativeAge, but an invalid time gives an empty string instead of the
    // dash, which lets describe leave the age off its label.
    if (!time.isValid())
        return QString();
    const qint64 s = ageSeconds(time);
    if (s < 60)
        return PresenterText::tr("now");
    if (s < 3600)
        return QStringLiteral("%1m").arg(s / 60);
    if (s < 86400)
        return QStringLiteral("%1h").arg(s / 3600);
    return QStringLiteral("%1d").arg(s / 86400);
}

QString moneyText(double amount, const QString &currency, const QLocale &locale)
{
    // In an English locale, 12.5 with " eur " becomes "12.50 EUR".
    const QString code = currency.trimmed().toUpper();
    return QStringLiteral("%1 %2").arg(locale.toString(amount, 'f', 2), code.isEmpty() ? kDash : code);
}

QString productHostText(const QString &productUrl)
{
    const QString trimmed = productUrl.trimmed();
    if (trimmed.isEmpty())
        return QString();
    // An address without a scheme, such as "shop.example/item", parses as a bare path with no
    // host, so it takes the shortened raw text below.
    const QUrl url(trimmed, QUrl::TolerantMode);
    if (url.isValid() && !url.host().isEmpty())
        return url.host(QUrl::FullyDecoded);
    return trimmed.left(80);
}

QString failureMessage(SupplierPriceCheckStatus status)
{
    switch (status) {
    case SupplierPriceCheckStatus::AmbiguousPrice:
    case SupplierPriceCheckStatus::MultipleVariantsNoItemizedOffers:
        return PresenterText::tr("Multiple product variants were found, but their individual prices could not be "
                                 "identified reliably.");
    case SupplierPriceCheckStatus::MissingPackSize:
        return PresenterText::tr("Package size is required.");
    case SupplierPriceCheckStatus::ClientSideVariantsNotPresentInResponse:
        return PresenterText::tr("This page loads its product variants dynamically and cannot currently be read by QVN.");
    case SupplierPriceCheckStatus::NoPrice:
        return PresenterText::tr("No compatible price found.");
    case SupplierPriceCheckStatus::MalformedData:
        return PresenterText::tr("The supplier page returned data QVN could not interpret reliably.");
    case SupplierPriceCheckStatus::UnsupportedCurrency:
        return PresenterText::tr("This supplier uses a currency that QVN cannot apply to the current Inventory "
                                 "currency.");
    case SupplierPriceCheckStatus::NetworkError:
        return PresenterText::tr("Network error.");
    case SupplierPriceCheckStatus::Offline:
        return PresenterText::tr("No Internet connection.");
    case SupplierPriceCheckStatus::Timeout:
        return PresenterText::tr("Price check timed out.");
    case SupplierPriceCheckStatus::UnsafeUrl:
        return PresenterText::tr("This address cannot be accessed for security reasons.");
    case SupplierPriceCheckStatus::OversizedResponse:
        return PresenterText::tr("Supplier response was too large.");
    case SupplierPriceCheckStatus::AdapterParseFailed:
        return PresenterText::tr("QVN recognized this supplier, but the current product page could not be read "
                                 "reliably.");
    case SupplierPriceCheckStatus::EvidenceRequired:
        return PresenterText::tr("This supplier page cannot currently be verified automatically. Review the product "
                                 "page or enter the price manually.");
    case SupplierPriceCheckStatus::AccessVerificationRequired:
        return PresenterText::tr("This supplier currently prevents direct automatic price checks.");
    // HttpError and CurrencyConversionRequired are among the statuses without a case of their own.
    // failureText words HttpError more closely when it has a detail.
    default:
        return PresenterText::tr("Price could not be determined automatically.");
    }
}

QString failureText(SupplierPriceCheckStatus status, const QString &detail)
{
    const QString trimmed = detail.trimmed();
    // The detail of an HttpError is read as a number: "404" selects a worded answer, while text
    // that is not an integer is quoted as it stands. An empty detail falls through to the general
    // message at the end.
    if (status == SupplierPriceCheckStatus::HttpError && !trimmed.isEmpty()) {
        bool isCode = false;
        const int code = trimmed.toInt(&isCode);
        if (!isCode)
            return PresenterText::tr("Price could not be determined automatically. (%1)").arg(trimmed);
        if (code == 404)
            return PresenterText::tr("The shop answered: page not found (%1)").arg(code);
        if (code == 410)
            return PresenterText::tr("The shop answered: the page was removed (%1)").arg(code);
        if (code == 401 || code == 403)
            return PresenterText::tr("The shop answered: access refused (%1)").arg(code);
        if (code == 429)
            return PresenterText::tr("The shop answered: too many requests, try again later (%1)").arg(code);
        // 502 lands here, while a code such as 418 gets the plain wording below.
        if (code >= 500 && code <= 599)
            return PresenterText::tr("The shop answered: server error, try again later (%1)").arg(code);
        return PresenterText::tr("The shop answered with an error (%1)").arg(code);
    }
    if (status == SupplierPriceCheckStatus::UnsafeUrl) {
        // The reason codes of the address policy, said as the rule the address broke.
        const QString general = failureMessage(status);
        // These literals must match the reason strings that ProductUrlPolicy returns. A reason not
        // listed, such as EMPTY_URL, gives the general sentence alone.
        if (trimmed == QLatin1String("BLOCKED_DESTINATION"))
            return PresenterText::tr("%1 It points to this computer or a private network (a loopback, private or "
                                     "link-local address); only public shop addresses are checked.")
                .arg(general);
        if (trimmed == QLatin1String("BLOCKED_DOCUMENTATION"))
            return PresenterText::tr("%1 It is reserved for documentation and examples (192.0.2.0/24, "
                                     "198.51.100.0/24, 203.0.113.0/24, 2001:db8::/32); no shop can be reached "
                                     "there. Copy the address from the shop's page.")
                .arg(general);
        if (trimmed == QLatin1String("BLOCKED_USERINFO"))
            return PresenterText::tr("%1 It contains a user name or password; remove the part before \"@\".")
                .arg(general);
        if (trimmed == QLatin1String("UNSAFE_URL_SCHEME"))
            return PresenterText::tr("%1 Only addresses starting with http:// or https:// are checked.").arg(general);
        if (trimmed == QLatin1String("MISSING_HOST") || trimmed == QLatin1String("INVALID_URL"))
            return PresenterText::tr("%1 It is not a complete web address with a shop's host name.").arg(general);
        return general;
    }
    return failureMessage(status);
}

// The stored check status is consulted first; currency, unit and price are compared only if it
// leaves the kind open. The detail lines are then appended in the order in which they are shown.
PriceStatusPresentation describe(const SupplierPriceStatusSnapshot &snapshot, const QLocale &locale)
{
    PriceStatusPresentation presentation;
    const SupplierProductLink &link = snapshot.link;
    // Both are tested because the snapshot is a plain struct that a caller can fill without
    // keeping `linked` and `link` in step.
    if (!snapshot.linked || !isUsableSupplierLink(link)) {
        presentation.kind = PriceStatusKind::NotLinked;
        presentation.label = kindLabel(presentation.kind);
        presentation.details = presentation.label;
        return presentation;
    }
    QStringList lines;
    const QString supplier = link.supplierName.trimmed();
    const QString host = productHostText(link.productUrl);
    // Shared by the never-checked and the checked layouts; each calls it straight after the status
    // line.
    const auto addLinkLines = [&] {
        if (!supplier.isEmpty())
            lines << PresenterText::tr("Supplier: %1").arg(supplier);
        if (!host.isEmpty())
            lines << PresenterText::tr("Product: %1").arg(host);
    };
    const QString others =
        snapshot.otherLinkCount > 0 ? PresenterText::tr("%1 additional supplier links").arg(snapshot.otherLinkCount)
                                    : QString();
    // Past this return lastCheckedAt is known to be valid, so the age and date texts further down
    // have a time to work with.
    if (!link.lastCheckedAt.isValid()) {
        presentation.kind = PriceStatusKind::NeverChecked;
        presentation.label = kindLabel(presentation.kind);
        lines << PresenterText::tr("Status: %1").arg(presentation.label);
        addLinkLines();
        if (!others.isEmpty())
            lines << others;
        presentation.details = lines.join(QLatin1Char('\n'));
        return presentation;
    }

    using S = SupplierPriceCheckStatus;
    PriceStatusKind kind = PriceStatusKind::Checked;
    // Set once the stored status, or the lack of a price, settles the kind; the comparison below
    // is then skipped.
    bool decided = false;
    // The status that later branches and the failure text go by. It stays Ok for a link that has a
    // price but no stored status.
    S effective = S::Ok;
    if (link.hasLastCheckStatus) {
        const S s = link.lastCheckStatus;
        effective = s;
        // Evidence and currency statuses are tested ahead of the numeric range, so they keep their
        // own kind wherever they sit in the enum.
        if (s == S::EvidenceRequired) {
            kind = PriceStatusKind::EvidenceRequired;
            decided = true;
        } else if (s == S::UnsupportedCurrency || s == S::CurrencyConversionRequired) {
            kind = PriceStatusKind::CurrencyMismatch;
            decided = true;
        } else if (int(s) >= int(S::NoPrice) && int(s) <= int(S::AccessVerificationRequired)) {
            // The range relies on the order of the enum: moving a status into or out of it changes
            // what counts as a failed check.
            kind = PriceStatusKind::CheckFailed;
            decided = true;
        }
    } else if (!(link.lastNormalizedPrice > 0.0)) {
        // Without a stored status the price decides. Zero, negative and NaN all fail `> 0.0`, and
        // MalformedData gives failureText something to word.
        kind = PriceStatusKind::CheckFailed;
        effective = S::MalformedData;
        decided = true;
    }
    double difference = 0.0;
    double percent = 0.0;
    bool percentValid = false;
    if (!decided) {
        // Tested before currency and price, so such a result is not reported as matching or
        // changed, even if the link still holds a price.
        if (effective == S::AmbiguousPrice || effective == S::MissingPackSize
            || effective == S::MultipleVariantsNoItemizedOffers || effective == S::ClientSideVariantsNotPresentInResponse) {
            kind = PriceStatusKind::NeedsReview;
        } else {
            const QString linkCurrency = link.currency.trimmed().toUpper();
            const QString inventoryCurrency = snapshot.inventoryCurrency.trimmed().toUpper();
            // A missing currency on either side is not a mismatch, and the comparison goes on. "
            // eur" and "EUR" count as equal.
            if (!linkCurrency.isEmpty() && !inventoryCurrency.isEmpty() && linkCurrency != inventoryCurrency) {
                kind = PriceStatusKind::CurrencyMismatch;
            } else if ((effective == S::Ok || effective == S::VariantSelectionRequired || effective == S::MultipleVariants)
                       && link.lastNormalizedPrice > 0.0) {
                const QString unit =
                    link.preferredPackUnit.isEmpty() ? snapshot.inventoryUnit : link.preferredPackUnit;
                // An empty inventory unit does not block the comparison, and two count units pass
                // by a test of their own. If the units cannot be compared, the kind stays Checked
                // and no difference is shown.
                const bool comparable = unit.isEmpty() || snapshot.inventoryUnit.isEmpty()
                                        || packUnitsComparable(unit, snapshot.inventoryUnit)
                                        || (isCountPackUnit(unit) && isCountPackUnit(snapshot.inventoryUnit));
                if (comparable) {
                    computePriceChange(snapshot.inventoryCost, link.lastNormalizedPrice, &difference, &percent,
                                       &percentValid);
                    // The tolerance only absorbs floating-point noise. Costs are per gram, ml or
                    // piece, so a difference of 0.00001 per gram, or 0.01 per kilogram, already
                    // counts as a change.
                    kind = std::abs(difference) < 1e-15 ? PriceStatusKind::MatchesInventory
                                                        : PriceStatusKind::PriceChanged;
                }
            }
        }
    }

    presentation.kind = kind;
    const QString label = kindLabel(kind);
    // The label's age runs from the last attempt, successful or not, giving for example "Check
    // failed · 3h". The status line below leaves it out because the details carry their own check
    // times.
    const QString age = shortAge(link.lastCheckedAt);
    presentation.label = age.isEmpty() ? label : QStringLiteral("%1 · %2").arg(label, age);
    lines << PresenterText::tr("Status: %1").arg(label);
    addLinkLines();
    lines << PresenterText::tr("Last checked: %1").arg(lastCheckedText(link));
    lines << PresenterText::tr("Checked: %1")
                 .arg(displayDateTime(link.lastCheckedAt, locale));
    // Prices are listed for failed checks too, if the link holds any; the "Last checked" line
    // tells how old the last success is.
    if (link.lastSuccessfulPrice > 0.0)
        lines << PresenterText::tr("Supplier price: %1").arg(moneyText(link.lastSuccessfulPrice, link.currency, locale));
    // Written in the inventory's unit, as the inventory cost below is, so the two figures can be
    // read against each other.
    if (link.lastNormalizedPrice > 0.0)
        lines << PresenterText::tr("Normalized: %1")
                     .arg(normalizedLine(link.lastNormalizedPrice, snapshot.inventoryUnit, link.currency, locale));
    if (kind == PriceStatusKind::PriceChanged || kind == PriceStatusKind::MatchesInventory) {
        lines << PresenterText::tr("Current Inventory cost: %1")
                     .arg(normalizedLine(snapshot.inventoryCost, snapshot.inventoryUnit,
                                         snapshot.inventoryCurrency.trimmed().toUpper(), locale));
        // Zero and gains get an explicit plus, while a loss brings its own minus: 12.5 gives
        // "+12.50%" and -3 gives "-3.00%". QString::number writes a decimal point whatever
        // `locale` is.
        if (percentValid)
            lines << PresenterText::tr("Difference: %1%2%")
                         .arg(percent >= 0.0 ? QStringLiteral("+") : QString(), QString::number(percent, 'f', 2));
    }
    // Names both currencies in place of a difference, whether the mismatch came from the stored
    // status or from the comparison.
    if (kind == PriceStatusKind::CurrencyMismatch) {
        if (link.lastSuccessfulPrice > 0.0)
            lines << PresenterText::tr("Supplier: %1").arg(moneyText(link.lastSuccessfulPrice, link.currency, locale));
        lines << PresenterText::tr("Inventory: %1").arg(snapshot.inventoryCurrency.trimmed().toUpper());
        lines << PresenterText::tr("Automatic currency conversion is not performed.");
    }
    if (kind == PriceStatusKind::EvidenceRequired || kind == PriceStatusKind::CheckFailed
        || kind == PriceStatusKind::NeedsReview) {
        // Passes `effective`, not the link's own status, which is not meaningful when
        // hasLastCheckStatus is false.
        lines << failureText(effective, link.lastCheckDetail);
    }
    if (!others.isEmpty())
        lines << others;
    presentation.details = lines.join(QLatin1Char('\n'));
    return presentation;
}

} // namespace PriceIntelligenceStatusPresenter
