/*
 * Compares two explainability reports by pairing the same piece of each and turning every pair
 * into one translated sentence. compareReports settles the labels first, takes the first statement
 * of each type, sends the pairs through compareLine and gets the confidence sentence from
 * evidenceCoverageLine. compareText later lays out the stored sentences without looking at the
 * reports again. The functions share no mutable state; the result value carries everything, so the
 * order of the assignments in compareReports matters.
 */
#include "presentation/explainabilitytexts/RecipeExplainabilityComparison.h"

#include "analysis/explainabilityreport/RecipeExplainability.h"

#include <QCoreApplication>

namespace RecipeExplainability {

namespace {

using Type = RecipeExplainabilityStatementType;

// Gives the free functions a tr() in the context "RecipeExplainability", the same one the
// QT_TRANSLATE_NOOP marks below name. If the two differed, marked texts would not find their
// translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeExplainability)
};

/** The first statement of the type: its title, or its body when the title is empty. */
QString firstText(const RecipeExplainabilityReport &report, Type type)
{
    // The search ends at the first match even if its title and body are both empty. The empty
    // result then reads as "(none)" in compareLine.
    for (const RecipeExplainabilityStatement &s : report.statements) {
        if (s.statementType == type)
            return s.title.isEmpty() ? s.body : s.title;
    }
    return QString();
}

QString labelOf(const RecipeExplainabilityReport &report, const char *fallback)
{
    // A name made of blanks counts as missing. The fallback arrives as a marked, untranslated
    // literal and is translated here, in the language active at the call.
    const QString name = report.recipeName.trimmed();
    return name.isEmpty() ? Text::tr(fallback) : name;
}

QString coverageOf(const RecipeExplainabilityReport &report)
{
    return report.overallCoverageId.isEmpty() ? Text::tr("(none)") : report.overallCoverageId;
}

QString confidenceOf(double confidence)
{
    // QString::number ignores the user's locale, so 0.8 reads "0.80" with a point in every
    // language.
    return QString::number(confidence, 'f', 2);
}

/**
 * "More than 0.05" on the shown scale: without the slack, 0.80 against 0.75
 * would count as stronger because the binary difference is a hair above 0.05.
 */
bool clearlyAbove(double x, double y)
{
    // The limit itself does not count: 0.80 against 0.75 gives false, 0.81 against 0.75 gives
    // true. Any comparison with NaN is false.
    return x - y > 0.05 + 1e-9;
}

} // namespace

QString compareLine(const QString &dimension, const QString &valueA, const QString &valueB, const QString &labelA,
                    const QString &labelB)
{
    QString a = valueA.trimmed();
    QString b = valueB.trimmed();
    if (a.isEmpty())
        a = Text::tr("(none)");
    if (b.isEmpty())
        b = Text::tr("(none)");
    // Placeholders are filled in before this test, so two missing values count as a shared
    // assessment of "(none)".
    if (a == b)
        return Text::tr("%1: both recipes share the same assessment (%2).").arg(dimension, a);
    // One arg() call with all values replaces the markers in a single pass. Chained calls would
    // take a "%1" inside a recipe name or value for a marker.
    return Text::tr("%1: %2 prioritizes %3, while %4 prioritizes %5.").arg(dimension, labelA, a, labelB, b);
}

QString evidenceCoverageLine(const RecipeExplainabilityReport &a, const RecipeExplainabilityReport &b,
                             const QString &labelA, const QString &labelB)
{
    const QString coverageA = coverageOf(a);
    const QString coverageB = coverageOf(b);
    const double ca = a.overallConfidence01;
    const double cb = b.overallConfidence01;
    // qFuzzyCompare works on relative difference and is of no use when one value is 0, so both
    // sides are shifted by 1. A NaN fails the test and ends in the neutral sentence below.
    if (coverageA == coverageB && qFuzzyCompare(ca + 1.0, cb + 1.0))
        return Text::tr("Evidence coverage: both recipes share coverage %1 (confidence %2).")
            .arg(coverageA, confidenceOf(ca));
    // The stronger side takes markers %1 to %3, so the second branch passes the B values first.
    const QString stronger =
        Text::tr("Evidence coverage: %1 provides stronger evidence coverage (%2 / %3) than %4 (%5 / %6).");
    if (clearlyAbove(ca, cb))
        return stronger.arg(labelA, coverageA, confidenceOf(ca), labelB, coverageB, confidenceOf(cb));
    if (clearlyAbove(cb, ca))
        return stronger.arg(labelB, coverageB, confidenceOf(cb), labelA, coverageA, confidenceOf(ca));
    // Reached when neither side leads by more than 0.05, for example 0.70 against 0.72, even if
    // both have the same coverage id.
    return Text::tr("Evidence coverage: %1 — %2 (%3); %4 — %5 (%6).")
        .arg(labelA, coverageA, confidenceOf(ca), labelB, coverageB, confidenceOf(cb));
}

RecipeExplainabilityComparison compareReports(const RecipeExplainabilityReport &a,
                                              const RecipeExplainabilityReport &b)
{
    RecipeExplainabilityComparison c;
    // QT_TRANSLATE_NOOP marks the literal for extraction and leaves it untranslated; labelOf does
    // the translation if the name is blank.
    c.recipeALabel = labelOf(a, QT_TRANSLATE_NOOP("RecipeExplainability", "Recipe A"));
    c.recipeBLabel = labelOf(b, QT_TRANSLATE_NOOP("RecipeExplainability", "Recipe B"));
    c.recipeADisplayName = c.recipeALabel;
    c.recipeBDisplayName = c.recipeBLabel;
    c.primaryStrategyA = a.primaryStrategy;
    c.primaryStrategyB = b.primaryStrategy;
    c.overallConfidenceA = a.overallConfidence01;
    c.overallConfidenceB = b.overallConfidence01;

    // Captures by reference and reads the labels from c at each call, so both labels must be set
    // before the first use.
    const auto line = [&](const char *dimension, const QString &valueA, const QString &valueB) {
        return compareLine(Text::tr(dimension), valueA, valueB, c.recipeALabel, c.recipeBLabel);
    };
    const auto typeLine = [&](const char *dimension, Type type) {
        return line(dimension, firstText(a, type), firstText(b, type));
    };
    c.strategyLine = line(QT_TRANSLATE_NOOP("RecipeExplainability", "Strategy"), strategyText(a.primaryStrategy),
                          strategyText(b.primaryStrategy));
    c.strongestCapabilityA = firstText(a, Type::Strength);
    c.strongestCapabilityB = firstText(b, Type::Strength);
    c.capabilityLine = line(QT_TRANSLATE_NOOP("RecipeExplainability", "Strongest capability"), c.strongestCapabilityA,
                            c.strongestCapabilityB);
    c.mainLimitationA = firstText(a, Type::Limitation);
    c.mainLimitationB = firstText(b, Type::Limitation);
    c.limitationLine =
        line(QT_TRANSLATE_NOOP("RecipeExplainability", "Main limitation"), c.mainLimitationA, c.mainLimitationB);
    c.crossSystemLine = typeLine(QT_TRANSLATE_NOOP("RecipeExplainability", "Cross-system effects"), Type::CrossSystem);
    c.interactionsLine = typeLine(QT_TRANSLATE_NOOP("RecipeExplainability", "Interactions"), Type::Interaction);
    c.ingredientRolesLine =
        typeLine(QT_TRANSLATE_NOOP("RecipeExplainability", "Ingredient roles"), Type::IngredientRole);
    c.tradeOffsLine = typeLine(QT_TRANSLATE_NOOP("RecipeExplainability", "Trade-offs"), Type::TradeOff);
    c.referenceProfileLine =
        typeLine(QT_TRANSLATE_NOOP("RecipeExplainability", "Reference profile fit"), Type::ReferenceProfile);
    // The difference fields repeat the sentences built above, so these copies have to come after
    // them.
    c.capabilityDifference = c.capabilityLine;
    c.limitationDifference = c.limitationLine;
    c.ingredientRolesDifference = c.ingredientRolesLine;
    c.interactionsDifference = c.interactionsLine;
    c.tradeOffsDifference = c.tradeOffsLine;
    c.referenceProfileDifference = c.referenceProfileLine;
    c.evidenceCoverageLine = evidenceCoverageLine(a, b, c.recipeALabel, c.recipeBLabel);
    // Copies four finished sentences, so it must follow the evidence coverage line as well.
    c.keyDifferences = {c.strategyLine, c.capabilityLine, c.limitationLine, c.evidenceCoverageLine};
    c.notes = {Text::tr("Comparison explains differences only; it does not rank recipes."),
               Text::tr("Current evidence label: live Insights.")};
    // A report without an id is referred to by its label, which labelOf keeps from being blank.
    c.evidenceReferences = {{QStringLiteral("report"), a.reportId.isEmpty() ? c.recipeALabel : a.reportId},
                            {QStringLiteral("report"), b.reportId.isEmpty() ? c.recipeBLabel : b.reportId}};
    logDiag(QStringLiteral("compare_explanation_generated"),
            QStringLiteral("a=%1 b=%2").arg(c.recipeALabel, c.recipeBLabel));
    return c;
}

QString compareText(const RecipeExplainabilityComparison &c)
{
    QStringList lines;
    lines.append(Text::tr("Compare Explanation (current evidence)"));
    lines.append(Text::tr("Recipe A") + QStringLiteral(": ") + c.recipeALabel);
    lines.append(Text::tr("Recipe B") + QStringLiteral(": ") + c.recipeBLabel);
    lines.append(QString());
    lines.append(c.strategyLine);
    lines.append(c.capabilityLine);
    lines.append(c.limitationLine);
    // These sentences are left out when empty, as in a comparison filled only in part. The three
    // above keep their place even when empty, which shows as a blank line.
    for (const QString *optional : {&c.crossSystemLine, &c.interactionsLine, &c.tradeOffsLine, &c.evidenceCoverageLine}) {
        if (!optional->isEmpty())
            lines.append(*optional);
    }
    lines.append(QString());
    lines.append(c.notes);
    return lines.join(QLatin1Char('\n'));
}

} // namespace RecipeExplainability
