#pragma once

#include <QString>

class QJsonValue;

/**
 * Pack units and package prices. A shop sells a pack ("1 kg", "0,75 l",
 * "10 pcs") at a package price; the inventory keeps a cost per base unit (per
 * g, per ml or per piece). Canonical units are "g", "kg", "lb", "oz", "ml",
 * "l" and "unit"; base units "g", "ml" and "unit". An "oz" is the ounce of
 * mass: a fluid ounce ("fl oz", US and imperial differ) is no unit here. None
 * of these functions keeps state.
 */

/** The canonical unit of a unit word; an unknown word comes back trimmed and lower-cased. */
QString normalizePackUnit(const QString &unitWord);
bool isMassPackUnit(const QString &unitWord);
bool isVolumePackUnit(const QString &unitWord);
bool isCountPackUnit(const QString &unitWord);
/** Both mass, both volume or both count. */
bool packUnitsComparable(const QString &a, const QString &b);

/**
 * Converts a positive, finite amount of `unitWord` to its base unit ("kg" ×
 * 1000 → "g", "lb" × 453.59237 → "g", "l" × 1000 → "ml"). Returns false and writes nothing for an
 * absent output, a bad amount or an unknown unit.
 */
bool packAmountToBaseUnit(double amount, const QString &unitWord, double *baseAmount, QString *baseUnit);

/**
 * Price per base unit of a package. Fails with "INVALID_PACKAGE_PRICE"
 * (negative or not finite), "UNSUPPORTED_PACK_UNIT" (a positive amount of a
 * word that is no unit) or "MISSING_PACK_SIZE" (no amount, no unit, or a base
 * amount not above 1e-12) in `errorCode` when given; a price of 0 is
 * accepted. Without `pricePerBaseUnit` or `baseUnit` nothing is touched.
 */
bool normalizePackagePrice(double packagePrice, double packAmount, const QString &packUnitWord,
                           double *pricePerBaseUnit, QString *baseUnit, QString *errorCode = nullptr);

/**
 * Change from the inventory cost `oldPrice` to a supplier price `newPrice`
 * (same base unit). `difference` is always written; `percent` and `valid`
 * only when the old price is finite and not (nearly) zero, else 0 and false.
 */
void computePriceChange(double oldPrice, double newPrice, double *difference, double *percent, bool *valid);

namespace SupplierPriceExtraction {

/**
 * The first pack size in free text ("Boilie Mix 1kg" → 1 kg, "1.000 g" → 1000
 * g, "0,75 L" → 0.75 l). A size directly followed by "/" ("1kg/5kg") and a
 * size glued to a preceding word character ("2x500g") give none; only the
 * first match is looked at. The amount stays in its own unit.
 */
bool parsePackSize(const QString &text, double *amount, QString *unit);

/**
 * A price from a JSON number, or from a string with everything but digits,
 * points and minus signs removed (a comma reads as a point, so "1.299,00"
 * does not convert). 0 with `ok` false when nothing converts.
 */
double parsePriceNumber(const QJsonValue &value, bool *ok = nullptr);

/** A JSON string trimmed and upper-cased; empty for any other type. */
QString currencyCodeFromJson(const QJsonValue &value);

} // namespace SupplierPriceExtraction
