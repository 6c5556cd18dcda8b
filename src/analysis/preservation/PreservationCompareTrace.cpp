/*
 * Sets several ways of rating a recipe's preservation power side by side in the debug log. For
 * each line with a real amount, compareLegacyRoles works out a power from the name alone, the
 * current classification's power, one from metadata and a transition value, then logs them and
 * adds them up. Large gaps between the metadata power and the current one get an extra warning
 * line. The comparison returns nothing and takes its inputs as const, so it serves as a diagnostic
 * beside the real calculation.
 */
#include "analysis/preservation/PreservationCompareTrace.h"

#include "analysis/AnalysisLog.h"
#include "analysis/PhysicalAmount.h"
#include "analysis/preservation/PreservationSystem.h"
#include "analysis/catalogprep/PreservationWords.h"
#include "core/Ingredient.h"
#include "core/Recipe.h"

#include <QtMath>

#include <algorithm>

namespace {

// Amounts and powers up to this size count as absent, which also keeps them from being used as a
// divisor.
constexpr double kPresenceThreshold = 1e-9;
/** A g2d power further than this from the current one is reported. */
constexpr double kWarnDeltaPct = 15.000001;

QString num(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

double roleWeight(const QString &role)
{
    if (role == QLatin1String("preservative"))
        return 2.0;
    if (role == QLatin1String("humectant"))
        return 0.75;
    if (role == QLatin1String("salt"))
        return 0.5;
    if (role == QLatin1String("acidifier"))
        return 0.3;
    if (role == QLatin1String("antioxidant"))
        return 0.1;
    if (role == QLatin1String("preservative_blend"))
        return 1.0;
    return 0.0;
}

} // namespace

// This asks the preservation category, while the lines themselves go to lcAnalysis, so debug
// output must be enabled for both before anything appears.
bool PreservationSystem::compareTraceEnabled()
{
    return lcAnalysisPreservation().isDebugEnabled();
}

// Propylene glycol ends the calculation at once, but the other matches add up. A name that passes
// both the salt and the sorbate test gets 5 + 20 = 25 for 10 g.
double PreservationSystem::legacyPower(const QString &lowerName, double amount)
{
    const double grams = nonNegativeAmount(amount);
    if (isPropyleneGlycolIngredient(lowerName))
        return 0.7 * grams;
    double power = 0.0;
    if (isGlycerinName(lowerName))
        power += 0.8 * grams;
    if (isSaltIngredient(lowerName))
        power += 0.5 * grams;
    if (isPotassiumSorbateIngredient(lowerName))
        power += 2.0 * grams;
    return power;
}

// Returns the first match in the same order as legacyPower. Where several terms add up there, the
// label names only the first of them.
QString PreservationSystem::legacyRoleLabel(const QString &lowerName)
{
    if (isPropyleneGlycolIngredient(lowerName))
        return QStringLiteral("pg");
    if (isGlycerinName(lowerName))
        return QStringLiteral("glycerin");
    if (isSaltIngredient(lowerName))
        return QStringLiteral("salt");
    if (isPotassiumSorbateIngredient(lowerName))
        return QStringLiteral("sorbate");
    // Reached only when the tests above have failed, so a line with this label has a legacy power
    // of 0.
    if (isBenzoateName(lowerName))
        return QStringLiteral("benzoate_gate_only");
    return QStringLiteral("none");
}

double PreservationSystem::g2dPower(const PreservationLineMeta &meta, const QString &lowerName, double amount)
{
    const double grams = nonNegativeAmount(amount);
    // Without relevant metadata the name rule stands in, so such lines show the same legacy and
    // g2d power.
    if (!(meta.fromMetadata && meta.relevant))
        return legacyPower(lowerName, grams);
    const double weight = roleWeight(meta.role);
    // Negative means that no strength is known, as opposed to a known strength of 0.
    double strength = -1.0;
    // Either of these two values opens the calculation. Yeast and bacteria figures refine the
    // average but do not start it by themselves.
    if (meta.awReduction >= 0.0 || meta.moldInhibition >= 0.0) {
        // Negative values count as 0 yet still take part in the division by three: a mould value
        // of 0.9 alone averages to 0.3.
        const double inhibition = (std::max(0.0, meta.moldInhibition) + std::max(0.0, meta.yeastInhibition)
                                   + std::max(0.0, meta.bacteriaInhibition))
                                  / 3.0;
        // The stronger of the two effects counts, not their sum.
        strength = std::max(inhibition, std::max(0.0, meta.awReduction));
    }
    if (weight <= 0.0 || strength < 0.0)
        return 0.0;
    // 10 g with an active fraction of 0.5, the preservative weight 2.0 and a strength of 0.6 give
    // a power of 6.
    return grams * meta.activeFraction * weight * strength;
}

// These ids form a group of their own because compareLegacyRoles gives them no transition power.
bool PreservationSystem::isBenzoateOrPropionateId(const QString &id)
{
    const QString key = id.trimmed().toLower();
    return key == QLatin1String("sodium_benzoate") || key == QLatin1String("calcium_propionate");
}

bool PreservationSystem::isKnownPreservationId(const QString &id)
{
    const QString key = id.trimmed().toLower();
    return isBenzoateOrPropionateId(key) || isG2dActiveId(key);
}

// The early return keeps this set apart from the benzoate and propionate ids, even if one were
// added to the list below.
bool PreservationSystem::isG2dActiveId(const QString &id)
{
    const QString key = id.trimmed().toLower();
    if (isBenzoateOrPropionateId(key))
        return false;
    return key == QLatin1String("potassium_sorbate") || key == QLatin1String("sea_salt")
           || key == QLatin1String("propylene_glycol") || key == QLatin1String("glycerin");
}

void PreservationSystem::compareLegacyRoles(const Recipe &recipe, const QList<Ingredient> *catalog,
                                            double currentTotal)
{
    // Leaving here saves the catalog lookups and classifications for every line when tracing is
    // off.
    if (!compareTraceEnabled())
        return;

    double legacyTotal = 0.0;
    for (const RecipeLine &line : recipe.items) {
        if (nonNegativeAmount(line.gramsPerKg) > kPresenceThreshold)
            legacyTotal += legacyPower(line.name.toLower(), line.gramsPerKg);
    }

    qCDebug(lcAnalysis).noquote() << QStringLiteral("[PRESERVATION_COMPARE] recipe=%1 baitType=%2 begin")
                                         .arg(recipe.name, baitTypeWord(recipe.baitType));

    double sumCurrent = 0.0;
    double sumG2d = 0.0;
    double sumTransition = 0.0;
    for (const RecipeLine &line : recipe.items) {
        const double amount = nonNegativeAmount(line.gramsPerKg);
        // The same threshold as in the legacy sum above, so the totals cover the same lines.
        if (amount <= kPresenceThreshold)
            continue;
        const Ingredient *ingredient = ShelfLifeEstimator::findCatalogIngredientForLine(catalog, line);
        const PreservationLineMeta meta = lineMeta(line, ingredient);
        const double currentPower = classifyLine(line, ingredient).power;
        // Used for the log only. The power functions receive the full amount, and g2dPower applies
        // the active fraction itself; passing this value would apply it twice.
        const double activeAmount = meta.fromMetadata ? amount * meta.activeFraction : amount;
        const double activePct = meta.fromMetadata ? 100.0 * meta.activeFraction : 100.0;
        const QString lowerName = line.name.toLower();
        const double legacy = legacyPower(lowerName, amount);
        const double g2d = g2dPower(meta, lowerName, amount);

        // The lookup may find nothing, in which case the id is empty and the line's own id is used
        // below.
        const QString ingredientId = ingredient ? ingredient->id : QString();
        const QString id = (ingredientId.isEmpty() ? line.ingredientId : ingredientId).trimmed().toLower();
        double transition = 0.0;
        // Benzoate and propionate stay at 0. A line with relevant metadata gets a transition power
        // only if its id is one of the active ones, such as "sea_salt"; a line without such
        // metadata always goes through linePower.
        if (!isBenzoateOrPropionateId(id)
            && (!(meta.relevant && meta.fromMetadata) || isG2dActiveId(id) || isKnownPreservationId(id)))
            transition = linePower(meta, line, ingredientId);

        sumCurrent += currentPower;
        sumG2d += g2d;
        sumTransition += transition;

        const QString source = meta.fromMetadata ? QStringLiteral("metadata")
                               : meta.relevant   ? QStringLiteral("fallback_name")
                                                 : QStringLiteral("none");
        const QString lineId = line.ingredientId.isEmpty() ? line.name : line.ingredientId;
        // The first arg call fills %1 to %9 and the second %10 to %14, so the order of the values
        // must follow the numbering. The g2bPower field repeats the current power.
        qCDebug(lcAnalysis).noquote()
            << QStringLiteral("[PRESERVATION_COMPARE] line id=%1 name=%2 amount=%3 activePct=%4 "
                              "activeAmount=%5 legacyRole=%6 legacyPower=%7 source=%8 metaRole=%9 "
                                 "activeFraction=%10 currentPower=%11 g2bPower=%12 g2dPower=%13 "
                                 "transitionPower=%14")
                   .arg(lineId, line.name, num(amount, 2), num(activePct, 1), num(activeAmount, 2),
                        legacyRoleLabel(lowerName), num(legacy, 2), source, meta.role)
                   .arg(num(meta.activeFraction, 3), num(currentPower, 2), num(currentPower, 2), num(g2d, 2),
                        num(transition, 2));

        // The reference is the current power, or the legacy power when the current one is absent.
        // With neither there is no percentage to form, and the line is skipped.
        const double base = currentPower > kPresenceThreshold ? currentPower
                            : legacy > kPresenceThreshold     ? legacy
                                                              : 0.0;
        if (base <= 0.0)
            continue;
        const double deltaPct = (g2d - base) * 100.0 / base;
        // With a base of 20, a g2d power of 12 is off by -40 % and gets reported, while 23 is off
        // by 15 % and does not. The limit sits just above 15 so that rounding cannot tip an exact
        // 15.
        if (qAbs(deltaPct) > kWarnDeltaPct) {
            qCDebug(lcAnalysis).noquote()
                << QStringLiteral("[PRESERVATION_COMPARE_WARN] id=%1 name=%2 legacyPower=%3 rawG2dPower=%4 "
                                  "deltaPct=%5 transitionPower=%6 note=G2d-lite keeps legacy output")
                       .arg(id, line.name, num(base, 2), num(g2d, 2), num(deltaPct, 1), num(transition, 2));
        }
    }

    // Here currentPower is the total handed in by the caller and g2bPower the sum of the line
    // powers found above. deltaCurrentVsG2b therefore shows whatever the caller's total holds
    // beyond the plain sum of the lines.
    qCDebug(lcAnalysis).noquote()
        << QStringLiteral("[PRESERVATION_COMPARE] totals legacyPower=%1 currentPower=%2 g2bPower=%3 "
                          "g2dPower=%4 transitionPower=%5 deltaCurrentVsLegacy=%6 deltaCurrentVsG2b=%7 "
                          "deltaG2d=%8 deltaTransitionVsCurrent=%9")
               .arg(num(legacyTotal, 2), num(currentTotal, 2), num(sumCurrent, 2), num(sumG2d, 2),
                    num(sumTransition, 2), num(currentTotal - legacyTotal, 2), num(currentTotal - sumCurrent, 2),
                    num(sumG2d - legacyTotal, 2), num(sumTransition - currentTotal, 2));
}
