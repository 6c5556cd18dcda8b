/*
 * Turns two sets of problem codes and two recipes into a score adjustment and short explanation
 * lines. The adjustment depends on the codes alone, while the lines combine fixed texts looked up
 * by code with a reason taken from the ingredient whose amount changed most. To find that
 * ingredient, both recipes are first merged into gram totals under a shared line key, so the
 * amounts can be compared key by key. An empty text from a lookup means there is nothing to say,
 * and the line builder relies on that to skip it.
 */
#include "optimizer/FinishedProblems.h"

#include "core/Recipe.h"
#include "optimizer/BaseOptimizer.h"
#include "optimizer/OptimizerKeys.h"
#include "optimizer/OptimizerLog.h"

#include <QHash>
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>

namespace {

// These amounts come on top of the general count, so a costly code weighs twice. For
// moisture_too_high, fixing it gives 1 + 2.0 = 3.0, introducing it gives -1.3 - 2.5 = -3.8, and
// keeping it in both recipes still costs 2.5.
struct CostlyCode
{
    const char *code;
    double presentPenalty;
    double fixedBonus;
};

constexpr CostlyCode kCostlyCodes[] = {
    {"moisture_too_high", 2.5, 2.0}, {"excess_internal_water", 1.2, 1.5}, {"low_drying_loss", 1.0, 1.2},
    {"egg_overload", 0.8, 0.0},      {"weak_structure_balance", 1.2, 0.0},
};

constexpr double kAdjustmentLimit = 4.5;
constexpr double kIntroducedWeight = 1.3;
// In grams per kilogram; smaller moves are not worth explaining.
constexpr double kReasonMinimumChange = 0.25;

// Adds one recipe's lines to the totals. Lines with the same key are summed, and a negative amount
// counts as 0. A line with 0 g still creates its key, so the ingredient counts as present in that
// recipe.
void addLines(const Recipe &recipe, QMap<QString, double> &grams, QHash<QString, QString> &names)
{
    for (const RecipeLine &line : recipe.items) {
        const QString name = line.name.trimmed();
        const QString id = line.ingredientId.trimmed();
        if (name.isEmpty() && id.isEmpty())
            continue;
        const QString key = recipeLineKey(line);
        grams[key] += std::max(line.gramsPerKg, 0.0);
        // The first name seen for a key is kept. The caller passes the same hash for both recipes,
        // received first, so the received recipe's spelling wins.
        if (!names.contains(key))
            names.insert(key, name.isEmpty() ? id : name);
    }
}

} // namespace

double finishedProblemAdjustment(const QStringList &baselineCodes, const QStringList &candidateCodes, int profile)
{
    // Sets drop duplicates, so a code listed twice is counted once.
    const QSet<QString> baseline(baselineCodes.begin(), baselineCodes.end());
    const QSet<QString> candidate(candidateCodes.begin(), candidateCodes.end());
    const int fixed = int(std::count_if(baseline.begin(), baseline.end(),
                                        [&candidate](const QString &code) { return !candidate.contains(code); }));
    const int introduced = int(std::count_if(candidate.begin(), candidate.end(),
                                             [&baseline](const QString &code) { return !baseline.contains(code); }));
    double adjustment = fixed - kIntroducedWeight * introduced;
    for (const CostlyCode &costly : kCostlyCodes) {
        const QString code = QLatin1String(costly.code);
        // The penalty depends on the candidate alone, so an unfixed problem is charged too. The
        // bonus needs the code in the baseline and gone from the candidate.
        if (candidate.contains(code))
            adjustment -= costly.presentPenalty;
        else if (baseline.contains(code))
            adjustment += costly.fixedBonus;
    }
    // Fixing the three moisture-related codes gives 3 + 2.0 + 1.5 + 1.2 = 7.7, which is cut to
    // 4.5.
    adjustment = std::clamp(adjustment, -kAdjustmentLimit, kAdjustmentLimit);
    qCDebug(lcOptimizerFinished).noquote()
        << QStringLiteral("[OPT_FINISHED_MODERATE] profile=%1 fixed=%2 introduced=%3 adjustment=%4")
               .arg(QString::number(profile), QString::number(fixed), QString::number(introduced),
                    QString::number(adjustment));
    return adjustment;
}

QString finishedProblemBenefitText(const QString &code)
{
    if (code == QLatin1String("moisture_too_high"))
        return BaseOptimizer::tr("Reduces excess moisture → improves drying and stability");
    if (code == QLatin1String("too_dry"))
        return BaseOptimizer::tr("Improves hydration balance → better bait breakdown");
    if (code == QLatin1String("poor_yield"))
        return BaseOptimizer::tr("Improves yield → more efficient bait production");
    if (code == QLatin1String("low_finished_protein"))
        return BaseOptimizer::tr("Increases protein level → improves nutritional value");
    // Not every code has a text: egg_overload, for example, moves the score but yields no line.
    return QString();
}

QString finishedProblemRiskText(const QString &code)
{
    if (code == QLatin1String("moisture_too_high"))
        return BaseOptimizer::tr("Higher moisture → may reduce shelf stability");
    if (code == QLatin1String("too_dry"))
        return BaseOptimizer::tr("Lower moisture → may reduce leakage and attraction");
    if (code == QLatin1String("poor_yield"))
        return BaseOptimizer::tr("Lower yield → less efficient production");
    if (code == QLatin1String("low_finished_protein"))
        return BaseOptimizer::tr("Reduced protein level → weaker nutritional profile");
    return QString();
}

// Matching is case-sensitive on substrings, so the name must already be lower case. The first
// match wins: "milk flour" gets the protein reason, not the structure one.
QString ingredientReasonText(const QString &nameLower)
{
    if (nameLower.contains(QLatin1String("blood")) || nameLower.contains(QLatin1String("plasma")))
        return BaseOptimizer::tr("Improves binding strength");
    if (nameLower.contains(QLatin1String("albumin")))
        return BaseOptimizer::tr("Strengthens structure and firmness");
    if (nameLower.contains(QLatin1String("milk")) || nameLower.contains(QLatin1String("lacto")))
        return BaseOptimizer::tr("Improves protein quality and digestibility");
    if (nameLower.contains(QLatin1String("semolina")) || nameLower.contains(QLatin1String("flour")))
        return BaseOptimizer::tr("Adjusts structure and density");
    if (nameLower.contains(QLatin1String("birdfood")))
        return BaseOptimizer::tr("Improves texture and breakdown");
    return QString();
}

QString suggestionReasonText(const Recipe &receivedRecipe, const Recipe &candidateRecipe)
{
    QMap<QString, double> received;
    QMap<QString, double> candidate;
    QHash<QString, QString> names;
    addLines(receivedRecipe, received, names);
    addLines(candidateRecipe, candidate, names);

    QString bestName;
    double bestChange = 0.0;
    bool found = false;
    // QMap visits keys in ascending order, so of two equal changes the first key stays.
    for (auto it = received.cbegin(); it != received.cend(); ++it) {
        const auto other = candidate.constFind(it.key());
        // An ingredient added or removed has no counterpart and is passed over, however large its
        // amount.
        if (other == candidate.cend())
            continue;
        const double change = std::abs(other.value() - it.value());
        if (change < kReasonMinimumChange)
            continue;
        const QString name = names.value(it.key());
        // The 1e-9 margin keeps rounding noise in the sums from making a later key beat an equal
        // earlier one.
        if (name.isEmpty() || (found && change <= bestChange + 1e-9))
            continue;
        bestName = name;
        bestChange = change;
        found = true;
    }
    if (!found)
        return QString();
    const QString reason = ingredientReasonText(bestName.toLower());
    // A qualifying change whose name matches no known word still gets this general sentence; an
    // empty result means no change qualified.
    return reason.isEmpty() ? BaseOptimizer::tr("Adjusts ingredient balance for improved performance") : reason;
}

QStringList finishedProblemBenefitLines(const QStringList &baselineCodes, const QStringList &candidateCodes,
                                        const Recipe &receivedRecipe, const Recipe &candidateRecipe)
{
    QStringList lines;
    for (const QString &code : baselineCodes) {
        if (candidateCodes.contains(code))
            continue;
        const QString text = finishedProblemBenefitText(code);
        if (!text.isEmpty())
            lines.append(text);
    }
    for (const QString &code : candidateCodes) {
        if (baselineCodes.contains(code))
            continue;
        const QString text = finishedProblemRiskText(code);
        if (!text.isEmpty())
            lines.append(text);
    }
    const QString reason = suggestionReasonText(receivedRecipe, candidateRecipe);
    // Only the reason is held back by this limit; the code texts above are all kept, even beyond
    // three.
    if (lines.size() < 3 && !reason.isEmpty())
        lines.append(reason);
    if (lines.isEmpty())
        lines.append(BaseOptimizer::tr("Improves overall bait balance"));
    return lines;
}
