/*
 * Rates a recipe against the loading ranges of one bait style and collects reason keys and
 * formulation suggestions. `evaluateStyleFit` first scans the line names for protein bases, then
 * judges fishmeal for any style, then applies the rules of the given style id. The names affect
 * only the wording of the fishmeal suggestion and its log line; points come from the numeric
 * inputs. The historical factor and the fishmeal band are reported beside the points and do not
 * change them.
 */
#include "analysis/insights/StyleFit.h"

#include "analysis/AnalysisLog.h"
#include "analysis/insights/RecipeInsightsText.h"
#include "core/KeywordMatch.h"
#include "core/SharedMemo.h"

namespace {

// Case-sensitive substring test, so callers pass lower-cased text and lower-case words. A hit
// inside a longer word counts: "nut flour" is found in "peanut flour".
bool containsAny(const QString &text, std::initializer_list<const char *> words)
{
    for (const char *word : words) {
        if (text.contains(QLatin1String(word)))
            return true;
    }
    return false;
}

// Both ends belong to the range, and NaN is in no range.
bool inRange(double value, double low, double high)
{
    return value >= low && value <= high;
}

const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// A factor kept per style id for reporting, with the note that explains it.
struct LegacyStyle
{
    const char *id;
    double factor;
    const char *note;
};

// The ids need not match the styles that have rules in `evaluateStyleFit`: "soluble_stick_mix" has
// a row but no rules, "high_protein_foodbait" has rules but no row.
constexpr LegacyStyle kLegacyStyles[] = {
    {"modern_marine", 0.96, "slight compression (historical; no longer applied to RQ)"},
    {"marine_fishmeal", 0.97, "historical marine fishmeal compression; no longer applied to RQ"},
    {"milk_protein", 1.05, "milk mixes were undervalued (historical; no longer applied to RQ)"},
    {"birdfood_mix", 1.10, "birdfood mixes heavily undervalued (historical; no longer applied to RQ)"},
    {"high_attraction", 0.97, "historical high-attraction compression; no longer applied to RQ"},
    {"nut_seed_mix", 1.02, "historical nut/seed lift; no longer applied to RQ"},
    {"soluble_stick_mix", 0.95, "historical soluble-stick compression; no longer applied to RQ"},
    {"balanced_commercial", 1.00, "balanced commercial identity factor 1.00"},
};

} // namespace

namespace RecipeInsightsService {

StyleKeywordFlags scanStyleKeywords(const QStringList &lineNames)
{
    // The flags of one name follow from its text alone, and the same names
    // come back in every analysis.
    static SharedMemo<StyleKeywordFlags> memo;
    StyleKeywordFlags flags;
    for (const QString &name : lineNames) {
        // The lambda must depend on `name` alone. Anything else it read, such as another recipe
        // input, would be remembered with the name and returned for other recipes.
        const StyleKeywordFlags own = memo.get(name, [&] {
            StyleKeywordFlags line;
            const QString lower = name.toLower();
            line.hasFishmeal
                = containsAny(lower, {"fishmeal", "fish meal", "lt94", "predigested marine", "marine meal"});
            // The lists overlap on purpose of the result, not of the name: "Predigested marine"
            // sets both the fishmeal and the marine flag, while "Krill meal" sets only the marine
            // one.
            line.hasMarineProtein = containsAny(lower, {"krill", "glm", "fish protein", "hydrolysed fish",
                                                        "hydrolyzed fish", "marine", "liver powder",
                                                        "fish hydrolysate"});
            line.hasBirdfoodBase
                = containsAny(lower, {"birdfood", "bird food", "red factor"}) || containsWord(lower, u"clo");
            line.hasNutBase = containsAny(lower, {"tigernut", "tiger-nut", "peanut", "nut flour"});
            line.hasMilkProteinBase
                = containsAny(lower, {"whey", "milk powder", "casein", "milk protein", "calcium caseinate"});
            return line;
        });
        // Flags are only ever switched on, so the order of the names and repeated names make no
        // difference, and an empty list leaves all of them false.
        flags.hasFishmeal = flags.hasFishmeal || own.hasFishmeal;
        flags.hasMarineProtein = flags.hasMarineProtein || own.hasMarineProtein;
        flags.hasBirdfoodBase = flags.hasBirdfoodBase || own.hasBirdfoodBase;
        flags.hasNutBase = flags.hasNutBase || own.hasNutBase;
        flags.hasMilkProteinBase = flags.hasMilkProteinBase || own.hasMilkProteinBase;
    }
    return flags;
}

void addStyleFitPoints(StyleArchetypeSuitability &fit, double points, const QString &reasonKey)
{
    // Negative points are penalties and take the same path as bonuses; the sum is not clamped
    // here.
    fit.fitPoints += points;
    if (!reasonKey.isEmpty())
        fit.styleFitReasons.append(reasonKey);
}

StyleFitResult evaluateStyleFit(const StyleFitInputs &in)
{
    StyleFitResult result;
    StyleArchetypeSuitability &fit = result.suitability;

    const StyleKeywordFlags flags = scanStyleKeywords(in.lineNames);
    const double f = in.fishmealShare;
    double bandDelta = 0.0;
    // Between 0.15 and 0.28, and below 0.06, the delta stays 0. A share of 0.10 gives 6, a share
    // of 0.30 gives -8.
    if (f >= 0.06 && f <= 0.15)
        bandDelta = 6.0;
    else if (f > 0.28)
        bandDelta = -8.0;

    // The shares decide whether a suggestion is made: 1 % fishmeal with 30 % protein qualifies,
    // exactly 3 % fishmeal does not. The names then choose between the "optional" wording and the
    // plain advice, so a milk or nut bait is not told that it lacks something.
    if (f < 0.03 && in.proteinShare > 0.25) {
        const QString message = flags.intentionalNonFishProfile()
            ? RecipeInsightsText::tr("Non-fishmeal profile detected. Marine proteins could add amino complexity, "
                                     "but are optional for this bait style.")
            : RecipeInsightsText::tr("Protein mix contains little fishmeal. Marine proteins can improve amino "
                                     "complexity in fishmeal-style baits.");
        result.formulationSuggestions.append(message);
        if (in.diagnostics)
            qCDebug(lcAnalysis).noquote()
            << "[NON_FISH_PROFILE_SUGGESTION]" << "recipe=" + in.recipeName
            << QStringLiteral("hasFishmeal=%1").arg(QLatin1String(boolText(flags.hasFishmeal)))
            << QStringLiteral("hasMarineProtein=%1").arg(QLatin1String(boolText(flags.hasMarineProtein)))
            << QStringLiteral("hasBirdfoodBase=%1").arg(QLatin1String(boolText(flags.hasBirdfoodBase)))
            << QStringLiteral("hasNutBase=%1").arg(QLatin1String(boolText(flags.hasNutBase)))
            << QStringLiteral("hasMilkProteinBase=%1").arg(QLatin1String(boolText(flags.hasMilkProteinBase)))
            << QStringLiteral("intentionalNonFishProfile=%1")
                   .arg(QLatin1String(boolText(flags.intentionalNonFishProfile())))
            << "message=" + message;
    }

    const QString &style = in.styleId;
    // Missing the main range costs points, while missing the oil or soluble range only forgoes the
    // bonus. Marine share 0.25, oil 30 and solubles 0.08 give 8 + 5 + 6 = 19; with a marine share
    // of 0.10 it is -6 + 5 + 6 = 5. The reason keys spell out the bounds, so a changed range needs
    // a changed key.
    if (style == QLatin1String("marine_fishmeal") || style == QLatin1String("modern_marine")) {
        if (inRange(in.marineProteinShare, 0.2, 0.35))
            addStyleFitPoints(fit, 8, QStringLiteral("marine_preferred_loading_20_35"));
        else
            addStyleFitPoints(fit, -6, QStringLiteral("marine_loading_outside_20_35"));
        if (inRange(in.oilPerMille, 20, 40))
            addStyleFitPoints(fit, 5, QStringLiteral("marine_oil_ml_20_40"));
        if (inRange(in.solubleShare, 0.05, 0.12))
            addStyleFitPoints(fit, 6, QStringLiteral("marine_soluble_5_12"));
    } else if (style == QLatin1String("milk_protein")) {
        // At most 10 + 4 = 14 points. The binder check below adds advice without touching the
        // points.
        if (inRange(in.milkWeight, 0.3, 0.55))
            addStyleFitPoints(fit, 10, QStringLiteral("milk_preferred_share_30_55"));
        else
            addStyleFitPoints(fit, -6, QStringLiteral("milk_share_outside_30_55"));
        if (inRange(in.oilPerMille, 5, 15))
            addStyleFitPoints(fit, 4, QStringLiteral("milk_oil_ml_5_15"));
        if (in.binderShare < 0.25)
            result.formulationSuggestions.append(
                RecipeInsightsText::tr("Milk protein mixes usually require structural binders such as semolina"));
    } else if (style == QLatin1String("birdfood_mix")) {
        // At most 10 + 6 + 5 = 21 points, and -5 when only the birdfood share is judged and it is
        // off.
        if (inRange(in.birdfoodShare, 0.1, 0.25))
            addStyleFitPoints(fit, 10, QStringLiteral("birdfood_preferred_10_25"));
        else
            addStyleFitPoints(fit, -5, QStringLiteral("birdfood_share_outside_10_25"));
        if (inRange(in.solubleShare, 0.06, 0.15))
            addStyleFitPoints(fit, 6, QStringLiteral("birdfood_soluble_6_15"));
        if (inRange(in.oilPerMille, 10, 25))
            addStyleFitPoints(fit, 5, QStringLiteral("birdfood_oil_ml_10_25"));
    } else if (style == QLatin1String("high_attraction")) {
        // This style has no penalties and no upper limits. The thresholds are strict, so a
        // hydrolysate weight of exactly 0.05 earns nothing.
        if (in.hydrolysateWeight > 0.05)
            addStyleFitPoints(fit, 6, QStringLiteral("high_attraction_hydrolysate"));
        if (in.yeastWeight > 0.04)
            addStyleFitPoints(fit, 5, QStringLiteral("high_attraction_yeast"));
        if (in.solubleShare > 0.1)
            addStyleFitPoints(fit, 5, QStringLiteral("high_attraction_soluble"));
    } else if (style == QLatin1String("high_protein_foodbait")) {
        // A protein share outside 0.4 to 0.6 is not penalised; the digestibility bonus is granted
        // independently of it.
        if (inRange(in.proteinShare, 0.4, 0.6))
            addStyleFitPoints(fit, 10, QStringLiteral("high_protein_40_60"));
        if (in.digestibilityScore > 0.6)
            addStyleFitPoints(fit, 6, QStringLiteral("high_protein_digestibility"));
    } else if (style == QLatin1String("nut_seed_mix")) {
        // Reads `oilShare`, a fraction of the dry mix, where the marine, milk and birdfood rules
        // read `oilPerMille`. The two are on different scales and cannot be swapped.
        if (inRange(in.oilShare, 0.1, 0.25))
            addStyleFitPoints(fit, 6, QStringLiteral("nut_seed_oil_10_25"));
        if (in.digestibilityScore < 0.5)
            result.formulationSuggestions.append(
                RecipeInsightsText::tr("Nut based mixes may benefit from milk proteins to improve digestibility"));
    }

    // A style without a row, including an empty id, keeps the default factor and note of the
    // suitability block.
    for (const LegacyStyle &legacy : kLegacyStyles) {
        if (style == QLatin1String(legacy.id)) {
            fit.legacyStyleFactor = legacy.factor;
            fit.legacyStyleNote = QString::fromLatin1(legacy.note);
            break;
        }
    }

    // Set on every call, also for a style without rules, so `computed` means that the evaluation
    // ran and not that a rule matched.
    fit.computed = true;
    fit.styleId = style;
    fit.fishmealBandDelta = bandDelta;
    // The exact comparison is sound because the delta is only ever assigned 0, 6 or -8. The entry
    // comes after the style reasons and looks like "generic_fishmeal_preferred_band_delta=6.0".
    if (bandDelta != 0.0)
        fit.styleFitReasons.append(
            QStringLiteral("generic_fishmeal_preferred_band_delta=%1").arg(QString::number(bandDelta, 'f', 1)));
    return result;
}

} // namespace RecipeInsightsService
