/*
 * Turns the optimizer's keys, codes, commands and numbers into the wording a user reads. Most
 * functions are independent and keep no state besides regular expressions compiled on first use,
 * so they can be called in any order. Lookups go from the specific to the general and end in a
 * fallback, which means the order of the tests decides the result. Changes smaller than 0.05 count
 * as none, both in the before-and-after text and in the signed delta. Ingredient references are
 * resolved against the recipe, then the catalog, and finally spelled from the reference itself.
 */
#include "OptimizerDecisionExplanation.h"

#include "analysis/metrics/PerformanceEngines.h"
#include "analysis/metrics/PropertyMetricSemantics.h"
#include "analysis/metrics/ScorePresentation.h"
#include "core/DisplayNumber.h"
#include "core/Recipe.h"

#include <QRegularExpression>
#include <QStringList>

#include <cmath>

namespace OptimizerDecisionExplanation {

namespace {

struct Text
{
    Q_DECLARE_TR_FUNCTIONS(OptimizerDecisionExplanation)
};

} // namespace

bool containsInternalTokens(const QString &text)
{
    static const char *const tokens[] = {
        "optimizer.", "BELOW_PREFERRED", "ABOVE_PREFERRED", "WITHIN_PREFERRED", "ExactWholeRecipeSimulation",
        "InfluenceOnly", "AggregateEffect", "InsufficientEvidence", "MechanismEvidence", "ExactDecomposition",
        "oilScore", " DTO", "DTO ", "formulationLedgers", "canonical aggregation", "NO_DIRECT_ATTRIBUTION",
    };
    if (text.isEmpty())
        return false;
    // A plain substring search, so a token is also found inside a longer word, as "optimizer." is
    // in "optimizer.binding".
    for (const char *token : tokens) {
        if (text.contains(QLatin1String(token), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

namespace {

/**
 * An amount read from an action text ("12.5" or "12,5") as the interface language
 * writes it, with the decimals it was given: the texts are built with C numbers,
 * and a German sentence must not show "12.5 g".
 */
QString shownAmount(QString amount)
{
    amount.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = amount.toDouble(&ok);
    if (!ok)
        return amount;
    const qsizetype point = amount.indexOf(QLatin1Char('.'));
    // The digits after the point set the decimals: "12,5" becomes "12.5" with the point at index 2
    // of 4 characters, giving 4 - 2 - 1 = 1. "25" has no point and gets 0.
    return displayNumber(value, point < 0 ? 0 : int(amount.size() - point - 1));
}

QString cutAtDashes(const QString &text)
{
    QString t = text;
    // An em dash cuts wherever it stands, but a hyphen only with a space on both sides. That keeps
    // "heat-set" whole and leaves the minus in "adjust Fishmeal -25 g" for the pattern that reads
    // it.
    const qsizetype em = t.indexOf(QChar(0x2014));
    if (em >= 0)
        t = t.left(em);
    t = t.trimmed();
    const qsizetype hyphen = t.indexOf(QLatin1String(" - "));
    if (hyphen >= 0)
        t = t.left(hyphen);
    return t.trimmed();
}

} // namespace

QString humanizeActionText(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return trimmed;
    // The cut has to precede the matching: both patterns are anchored at the end, and a trailing
    // rationale would either prevent a match or become part of the ingredient name.
    const QString cut = cutAtDashes(trimmed);
    // Compiled once: the recipes tab humanizes its suggestions on every refresh.
    static const QRegularExpression adjust(
        QStringLiteral("^\\s*adjust\\s+(.+?)\\s*([+-]?)\\s*(\\d+(?:[.,]\\d+)?)\\s*(g|ml|g/kg|ml/kg)?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch a = adjust.match(cut);
    if (a.hasMatch()) {
        const QString name = a.captured(1).trimmed();
        const QString sign = a.captured(2).trimmed();
        const QString amount = shownAmount(a.captured(3));
        QString unit = a.captured(4).trimmed();
        // Only the adjust form may omit its unit, and grams are then assumed. A missing sign
        // counts as an increase, so "adjust Salt 5" reads "Add 5 g of Salt".
        if (unit.isEmpty())
            unit = QStringLiteral("g");
        if (sign == QLatin1String("-"))
            return Text::tr("Reduce %1 by %2 %3").arg(name, amount, unit);
        return Text::tr("Add %1 %2 of %3").arg(amount, unit, name);
    }
    // The unit is required here and "of" is optional: "+40 g Semolina" and "+40 g of Semolina"
    // give the same sentence.
    static const QRegularExpression plus(
        QStringLiteral("^\\s*\\+\\s*(\\d+(?:[.,]\\d+)?)\\s*(g|ml|g/kg|ml/kg)\\s+(?:of\\s+)?(.+)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch p = plus.match(cut);
    if (p.hasMatch())
        return Text::tr("Add %1 %2 of %3")
            .arg(shownAmount(p.captured(1)), p.captured(2), p.captured(3).trimmed());
    return cut;
}

QString metricLabel(const QString &key)
{
    // Only the comparisons use this trimmed lower-case copy; the fallback at the end works on the
    // key as given.
    const QString k = key.trimmed().toLower();
    auto is = [&k](const char *word) { return k == QLatin1String(word); };
    auto has = [&k](const char *word) { return k.contains(QLatin1String(word)); };
    // The first hit wins. Short keys are compared whole, and the word parts also catch longer
    // keys, such as "optimizer.binding" with a suffix. A new key containing "oil", "amino",
    // "quality" or "attraction" needs its own test above the one for that part.
    if (is("binding") || has("optimizer.binding"))
        return Text::tr("Binding");
    if (is("hardness") || has("optimizer.hardness"))
        return Text::tr("Hardness");
    if (is("structure") || has("optimizer.structure"))
        return Text::tr("Structure");
    if (is("solubility"))
        return Text::tr("Solubility");
    if (is("leakage"))
        return Text::tr("Leakage");
    if (is("digestibility") || has("amino"))
        return Text::tr("Digestibility Index");
    if (is("fat_oil") || has("oil"))
        return Text::tr("Fat & Oil Load");
    if (is("recipe_quality") || has("quality"))
        return Text::tr("Recipe Quality Score");
    if (is("carp_attraction") || has("attraction"))
        return Text::tr("Carp Attraction");
    if (is("finished_moisture"))
        return Text::tr("Finished residual moisture");
    if (is("finished_yield"))
        return Text::tr("Finished yield");
    if (is("drying_loss"))
        return Text::tr("Predicted drying loss");
    if (has("matrix"))
        return Text::tr("Matrix Openness");
    // An unknown key loses its prefix and underscores, and only its first letter is raised:
    // "optimizer.water_activity" becomes "Water activity". An empty key gives an empty label.
    QString label = key;
    label.remove(QStringLiteral("optimizer."), Qt::CaseInsensitive);
    label.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!label.isEmpty())
        label[0] = label.at(0).toUpper();
    return label;
}

QString formatPredictedChange(const QString &label, double before, double after, int decimals, const QString &note)
{
    QString text = Text::tr("%1\n%2 \u2192 %3")
                       .arg(label, displayNumber(before, decimals), displayNumber(after, decimals));
    const double difference = after - before;
    // The test uses the unrounded difference, and the note is left out in this case: 61.20 to
    // 61.23 differs by 0.03 and reads "No meaningful change".
    if (std::abs(difference) < 0.05)
        return text + QLatin1Char('\n') + Text::tr("No meaningful change");
    const QString number = displayNumber(difference, decimals);
    // Only the plus is added by hand, since a negative number already brings its minus.
    text +=
        QLatin1Char('\n') + Text::tr("Predicted change: %1").arg(difference > 0.0 ? QLatin1Char('+') + number : number);
    if (!note.isEmpty())
        text += QLatin1Char('\n') + note;
    return text;
}

QString rangeStatusLabel(int status)
{
    // The listed numbers are the ones passed on, so the cast never sees another value. 4 falls to
    // the default and gives an empty text.
    switch (status) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 5:
        return PropertyMetricSemantics::rangeStatusText(PreferredRangeStatus(status), PropertyTarget::NormalFoodBoilie);
    default:
        return QString();
    }
}

QString preferredBandText(const QString &state)
{
    const QString s = state.trimmed().toUpper();
    if (s == QLatin1String("BELOW_PREFERRED"))
        return rangeStatusLabel(0);
    if (s == QLatin1String("ABOVE_PREFERRED"))
        return rangeStatusLabel(2);
    if (s == QLatin1String("WITHIN_PREFERRED"))
        return rangeStatusLabel(1);
    if (s == QLatin1String("CONTEXT_DEPENDENT"))
        return rangeStatusLabel(3);
    // Looser wordings are caught after the exact states, so "slightly below" gets the below
    // sentence. A text containing both words counts as below.
    if (s.contains(QLatin1String("BELOW")))
        return rangeStatusLabel(0);
    if (s.contains(QLatin1String("ABOVE")))
        return rangeStatusLabel(2);
    return state;
}

QString tradeOffTitle(const QString &keyOrLabel)
{
    const QString t = keyOrLabel.toLower();
    auto has = [&t](const char *word) { return t.contains(QLatin1String(word)); };
    // The first group that matches gives the title. Word parts let a key and its English label
    // meet in the same group: "fat_oil" and "Fat & Oil Load" both lead to the oil title.
    if (has("leak") || has("solub"))
        return Text::tr("Fast Release Trade-off");
    if (has("struct") || has("bind") || has("hard"))
        return Text::tr("Structural Durability Trade-off");
    if (has("oil") || has("fat"))
        return Text::tr("Oil / Cold-Water Trade-off");
    if (has("digest") || has("amino"))
        return Text::tr("Nutrition Trade-off");
    if (has("quality"))
        return Text::tr("Recipe Quality Trade-off");
    return Text::tr("Formulation Trade-off");
}

QString confidenceWord(DecisionConfidence confidence)
{
    switch (confidence) {
    case DecisionConfidence::VeryHigh:
        return QStringLiteral("Very High");
    case DecisionConfidence::High:
        return QStringLiteral("High");
    case DecisionConfidence::Low:
        return QStringLiteral("Low");
    // Medium is handled here, together with any number outside the enumeration.
    default:
        return QStringLiteral("Medium");
    }
}

QString notSelectedReasonText(const QString &reasonCode, const DecisionAlternative &alternative)
{
    // This neutral sentence stays in place for an unknown or empty code, so an alternative always
    // gets a reason.
    const char *sentence = "%1 was evaluated but not selected for this recommendation.";
    if (reasonCode == QLatin1String("lower_ranking"))
        sentence = "%1 was evaluated but ranked lower for the current objective.";
    else if (reasonCode == QLatin1String("duplicate_functional_role"))
        sentence = "%1 overlaps an existing functional role already covered in the mix.";
    else if (reasonCode == QLatin1String("worsens_structure_risk"))
        sentence = "%1 was not selected because it risks weakening Structure further.";
    else if (reasonCode == QLatin1String("heat_set_vs_nutrition"))
        sentence = "%1 supports heat-set structure; it is not treated as a nutritional equivalent to casein proteins.";
    else if (reasonCode == QLatin1String("signature_character"))
        sentence = "%1 was kept because further cuts may weaken the recipe's intended character.";
    else if (reasonCode == QLatin1String("outside_inventory"))
        sentence = "%1 was not preferred because it is outside current inventory.";
    else if (reasonCode == QLatin1String("insufficient_improvement"))
        sentence = "%1 was evaluated but did not clear the minimum improvement threshold.";
    else if (reasonCode == QLatin1String("larger_tradeoff"))
        sentence = "%1 was not selected because it creates a larger trade-off than the chosen option.";
    // The chosen English sentence is the lookup key of its translation, so rewording one above
    // also requires updating the translations. Each sentence must keep its %1 for the name.
    return Text::tr(sentence).arg(alternative.name);
}

QString formatSignedDelta(double value, int decimals)
{
    // The finite test is needed because NaN compares false with 0.05 and would otherwise go on to
    // be formatted.
    if (!std::isfinite(value) || std::abs(value) < 0.05)
        return QString();
    const QString number = displayNumber(value, decimals);
    return value > 0.0 ? QLatin1Char('+') + number : number;
}

bool isInternalIdentifier(const QString &text)
{
    // Case matters here: "Fishmeal" is a name because of its capital, whereas "casein" passes as
    // an id. "12.5" fits this pattern as well and is ruled out by the number test.
    static const QRegularExpression identifier(QStringLiteral("^[a-z0-9][a-z0-9_.\\-]*$"));
    static const QRegularExpression numberLike(QStringLiteral("^[0-9.]+$"));
    const QString t = text.trimmed();
    return t.size() >= 3 && identifier.match(t).hasMatch() && !numberLike.match(t).hasMatch();
}

QString identifierAsWords(const QString &reference)
{
    QString spaced = reference;
    for (QChar &c : spaced) {
        if (c == QLatin1Char('_') || c == QLatin1Char('-') || c == QLatin1Char('.'))
            c = QLatin1Char(' ');
    }
    // Skipping empty parts turns "fish__meal" into two words and guarantees that each word has a
    // first letter to raise in the loop below.
    QStringList words = spaced.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (QString &w : words)
        w[0] = w.at(0).toUpper();
    return words.join(QLatin1Char(' '));
}

QString ingredientDisplayName(const QString &reference, const Recipe *recipe, const IngredientCatalog *catalog)
{
    const QString ref = reference.trimmed();
    if (ref.isEmpty())
        return ref;
    if (recipe) {
        // The recipe is searched before the catalog, so a name used in the recipe wins over the
        // catalog's name for the same id.
        for (const RecipeLine &line : recipe->items) {
            const QString name = line.name.trimmed();
            // A line with a blank name cannot supply a readable name, so an id match on it is
            // passed over and the search continues. The name comparison needs no such guard,
            // because ref is not empty here.
            const bool byId = !name.isEmpty() && line.ingredientId.compare(ref, Qt::CaseInsensitive) == 0;
            if (byId || name.compare(ref, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    if (catalog) {
        for (const Ingredient &ingredient : *catalog) {
            const QString name = ingredient.name.trimmed();
            if (name.isEmpty())
                continue;
            if (ingredient.id.compare(ref, Qt::CaseInsensitive) == 0
                || name.compare(ref, Qt::CaseInsensitive) == 0)
                return name;
        }
    }
    return isInternalIdentifier(ref) ? identifierAsWords(ref) : ref;
}

int carpAttractionScore(const RecipeCompositionInsight &insight, const Recipe &recipe)
{
    return CarpAttractionDisplay::score100(FishingPerformanceEngine::fishingScore(insight, recipe));
}

} // namespace OptimizerDecisionExplanation
