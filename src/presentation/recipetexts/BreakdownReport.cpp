// Texts of a performance breakdown: the report of one recipe, the change
// table between two analyses and the optimizer's objective note.

#include "analysis/results/RecipePerformanceBreakdown.h"

#include "analysis/decisions/OptimizerDecisionExplanation.h"
#include "analysis/results/RecipeCompositionInsight.h"
#include "analysis/metrics/ScorePresentation.h"

#include <algorithm>

namespace {

// Plain ASCII, so a Latin-1 literal is enough here, unlike the two strings below.
const QLatin1String kSep(": ");
// Not Latin-1: these must be built from the UTF-8 source.
const QString kDash = QStringLiteral(" — ");
const QString kBullet = QStringLiteral("• ");

// Role names are matched exactly, including case. A role that is not listed comes back as it is,
// so it still shows up in the report.
QString shareClassText(const QString &role)
{
    if (role == QLatin1String("HighShare"))
        return RecipePerformanceBreakdown::tr("Major recipe presence");
    if (role == QLatin1String("ModerateShare"))
        return RecipePerformanceBreakdown::tr("Meaningful inclusion");
    if (role == QLatin1String("MinorShare"))
        return RecipePerformanceBreakdown::tr("Supporting inclusion");
    if (role == QLatin1String("VerySmallShare"))
        return RecipePerformanceBreakdown::tr("Trace inclusion");
    return role;
}

// With a recipe, the name lookup is given the recipe for every name. Without one, only names
// recognised as internal identifiers are replaced, and the rest are shown as stored.
QString impactDisplayName(const QString &name, const Recipe *recipe)
{
    if (recipe)
        return OptimizerDecisionExplanation::ingredientDisplayName(name, recipe);
    if (OptimizerDecisionExplanation::isInternalIdentifier(name))
        return OptimizerDecisionExplanation::ingredientDisplayName(name);
    return name;
}

/** Saturation notes worth showing: the standing "score unchanged" notes are left out. */
bool showsSaturationNote(const QString &note)
{
    // The match is on text alone: a note that contains "0.75" anywhere is left out, whatever it is
    // about.
    return !note.contains(QLatin1String("oilScore"), Qt::CaseInsensitive) && !note.contains(QLatin1String("0.75"))
           && !note.contains(QLatin1String("score unchanged"), Qt::CaseInsensitive);
}

} // namespace

// `analysis` and `recipe` are kept as plain pointers and not owned. Both must outlive the returned
// scores, because reportText() reads through them later.
BreakdownDisplayScores makeDisplayScores(const RecipeCompositionInsight *analysis, const Recipe *recipe)
{
    BreakdownDisplayScores s;
    s.analysis = analysis;
    s.recipe = recipe;
    // Without an analysis the scores keep their defaults, and the recipe alone is not enough for
    // an attraction score.
    if (!analysis)
        return s;
    s.breakdownValid = analysis->performanceBreakdown.valid;
    // Computed even when the breakdown is not valid, so readers have to check breakdownValid
    // before they use it, as reportText() and changeTable() do.
    s.qualityDisplay = ScorePresentation::calibratedQualityScore(analysis->recipeQualityScore);
    if (recipe)
        s.attractionDisplay = OptimizerDecisionExplanation::carpAttractionScore(*analysis, *recipe);
    return s;
}

// Maps a stored category to a public area by the first word group that matches, ignoring case, so
// the order of the tests matters: "Protein solubility" becomes "Nutritional profile", not
// "Attraction and solubility". Different categories can share one area, which is why callers skip
// labels they have already used.
QString RecipePerformanceBreakdown::displayCategory(const QString &label)
{
    const QString trimmed = label.trimmed();
    const QString k = trimmed.toLower();
    const auto has = [&k](const char *word) { return k.contains(QLatin1String(word)); };
    if (has("nutrition") || has("protein"))
        return tr("Nutritional profile");
    if (has("structure") || has("binding"))
        return tr("Structure and binding");
    if (has("attraction") || has("solub") || has("leakage"))
        return tr("Attraction and solubility");
    if (has("energy") || has("oil") || has("fat"))
        return tr("Energy and fat load");
    if (has("balance") || has("matrix"))
        return tr("Blend balance");
    if (has("digest"))
        return tr("Digestibility");
    // No word matched: the label is shown as a stage name, translated where a translation exists.
    return stageName(trimmed);
}

// tr() returns its source text when it finds no translation, so an unknown name comes back trimmed
// but otherwise unchanged.
QString RecipePerformanceBreakdown::stageName(const QString &label)
{
    // The scorers store their stage names in English as keys (they are marked for translation where
    // they are recorded), so a stored breakdown reads the same in every language.
    return tr(label.trimmed().toUtf8().constData());
}

// Expects a value on a 0 to 100 scale; scores stored as 0..1 must be multiplied by 100 first. Each
// bound belongs to the higher word: 55.0 is "Solid", 54.9 is "Moderate".
QString RecipePerformanceBreakdown::strengthWord(double value)
{
    if (value >= 75.0)
        return tr("Strong");
    if (value >= 55.0)
        return tr("Solid");
    if (value >= 40.0)
        return tr("Moderate");
    return tr("Watch area");
}

QString RecipePerformanceBreakdown::influenceText(const PerformanceContribution &row)
{
    // An informational row speaks through its own explanation, whatever its contribution; if the
    // explanation is empty it is worded by the number like other rows.
    if (row.attributionKind == AttributionKind::Informational && !row.explanation.isEmpty())
        return row.explanation;
    // Both bounds are strict, so exactly 1.5 or -1.5 still reads as neutral.
    if (row.contribution > 1.5)
        return tr("Supports overall recipe quality.");
    if (row.contribution < -1.5)
        return tr("May limit overall recipe quality.");
    return tr("Neutral influence on overall recipe quality.");
}

// Builds the report as a list of lines joined at the end. An empty QString in front of a heading
// becomes the blank line between sections, and sections without content are left out together with
// their heading.
QString RecipePerformanceBreakdown::reportText(const RecipePerformanceBreakdown &b, const BreakdownDisplayScores &s,
                                               bool showAll)
{
    QStringList lines;
    const QString title = ScorePresentation::scoreDescriptor(b.baitType).title;
    // A negative quality score means there is none to show, so it gives "Unavailable" just like an
    // invalid breakdown, and the quality band is dropped with it.
    if (s.breakdownValid && s.qualityDisplay >= 0.0) {
        lines << title + kSep + QString::number(s.qualityDisplay, 'f', 1);
        lines << tr("Quality band") + kSep + RecipeQualityDisplay::bandLabel(s.qualityDisplay);
    } else {
        lines << title + kSep + tr("Unavailable");
    }
    if (s.breakdownValid && s.attractionDisplay >= 0)
        lines << tr("Carp Attraction") + kSep + QString::number(s.attractionDisplay);
    lines << tr("Bait type") + kSep + baitTypeLabel(b.baitType);
    // The confidence is stored as 0..1 and shown as a whole percentage: 0.83 becomes "83%".
    lines << tr("Confidence") + kSep + QString::number(b.overallConfidence01 * 100.0, 'f', 0) + QLatin1Char('%');
    lines << QString() << tr("This breakdown uses public QVN metrics. It is not the internal performance index.");

    if (s.analysis && s.analysis->performanceBreakdown.valid) {
        const RecipeCompositionInsight &a = *s.analysis;
        lines << QString() << tr("Public profile metrics") << QStringLiteral("--------------------");
        // The structure score is passed on unscaled, while the digestibility score below is a
        // fraction: 0.6 becomes 60, which reads "Solid".
        lines << tr("Structure") + kSep + strengthWord(a.structureScore);
        lines << tr("Digestibility index") + kSep + strengthWord(a.digestibilityScore * 100.0);
        // A negative score marks a missing value; its line is left out rather than shown as "Watch
        // area".
        if (a.solubilityScore >= 0.0)
            lines << tr("Solubility") + kSep + strengthWord(a.solubilityScore * 100.0);
        // Leakage is stored 0..1 like its neighbours and is scaled the same way.
        if (a.leakageScore >= 0.0)
            lines << tr("Leakage") + kSep + strengthWord(a.leakageScore * 100.0);
    }

    QStringList strengths;
    QStringList watch;
    QStringList seen;
    for (const PerformanceContribution &row : b.contributions) {
        // Only exactly weighted components can be a strength or a watch area; rows of other
        // attribution kinds are passed over before their label is marked as seen.
        if (row.attributionKind != AttributionKind::ExactWeightedComponent)
            continue;
        const QString label = displayCategory(row.category);
        // The first row of an area speaks for it. If that row lies between -1.0 and 1.0 the area
        // appears in neither list, even when a later row with the same label is larger.
        if (seen.contains(label))
            continue;
        seen << label;
        const QString text = label + kDash + influenceText(row);
        if (row.contribution > 1.0)
            strengths << kBullet + text;
        else if (row.contribution < -1.0)
            watch << kBullet + text;
    }
    if (!strengths.isEmpty())
        lines << QString() << tr("Profile strengths") << strengths;
    if (!watch.isEmpty())
        lines << QString() << tr("Profile watch areas") << watch;

    QStringList notes;
    for (const QString &note : b.saturationMessages) {
        if (showsSaturationNote(note))
            notes << kBullet + note;
    }
    if (!notes.isEmpty())
        lines << QString() << tr("Saturation (informational)") << notes;

    if (!b.ingredientImpacts.isEmpty()) {
        // Sorted on a copy, because the breakdown is const and its own order must stay.
        // Ingredients with equal shares keep their stored order.
        QList<BreakdownIngredientImpact> impacts = b.ingredientImpacts;
        std::stable_sort(impacts.begin(), impacts.end(),
                         [](const BreakdownIngredientImpact &x, const BreakdownIngredientImpact &y) {
                             return x.sharePct > y.sharePct;
                         });
        const qsizetype n = impacts.size();
        const qsizetype shown = showAll ? n : std::min<qsizetype>(n, defaultImpactLimit());
        lines << QString() << tr("Ingredient impact");
        for (qsizetype i = 0; i < shown; ++i) {
            const BreakdownIngredientImpact &impact = impacts.at(i);
            // All three texts go into one arg() call, so a "%1" inside an ingredient name is not
            // taken for a placeholder. The last percent sign is literal: a share of 12.34 prints
            // as "(12.3%)".
            lines << QStringLiteral("• %1 — %2 (%3%)")
                         .arg(impactDisplayName(impact.ingredientName, s.recipe), shareClassText(impact.role),
                              QString::number(impact.sharePct, 'f', 1));
            // An explanation line is added only when it says something and does not mention "score
            // causality".
            if (!impact.explanation.isEmpty()
                && !impact.explanation.contains(QLatin1String("score causality"), Qt::CaseInsensitive))
                lines << QStringLiteral("    ") + impact.explanation;
        }
        // Tells the reader that the list was cut; with showAll, or with few enough ingredients,
        // nothing is added.
        if (shown < n)
            lines << tr("Showing the %1 largest contributors of %2. Use Show all for the full list.")
                         .arg(shown)
                         .arg(n);
    }

    if (b.baitType == BaitType::Wafter)
        lines << QString() << ScorePresentation::hookbaitNutritionNote();
    return lines.join(QLatin1Char('\n'));
}

// `before` and `after` may be null. An invalid delta gives an empty string, so no heading appears
// without data behind it.
QString RecipePerformanceBreakdown::changeTable(const PerformanceBreakdownDelta &d, const BreakdownDisplayScores *before,
                                                const BreakdownDisplayScores *after)
{
    if (!d.valid)
        return QString();
    // Prefers the display score and falls back to the delta's own value when the scores are
    // missing, invalid or negative. Each side is decided separately.
    const auto pick = [](const BreakdownDisplayScores *s, double fallback) {
        return s && s->breakdownValid && s->qualityDisplay >= 0.0 ? s->qualityDisplay : fallback;
    };
    const double b = pick(before, d.before);
    const double a = pick(after, d.after);
    QStringList lines;
    lines << QString() << tr("Recipe Quality change");
    // The "InsightsRefresh" source is not shown to the reader; the comparison ignores case.
    if (!d.baselineSource.isEmpty()
        && d.baselineSource.compare(QLatin1String("InsightsRefresh"), Qt::CaseInsensitive) != 0)
        lines << tr("Baseline source") + kSep + d.baselineSource;
    lines << tr("Before") + kSep + QString::number(b, 'f', 1);
    lines << QStringLiteral("↓");
    lines << tr("After") + kSep + QString::number(a, 'f', 1);
    // Taken from the two values chosen above, before rounding, and not from a difference stored in
    // the delta. With 60.0 before and 72.4 after, the change is 12.4.
    lines << tr("Change") + kSep + OptimizerDecisionExplanation::formatSignedDelta(a - b, 1);

    // The delta's rows are the categories that changed; the residual is no
    // named profile area.
    QStringList areas;
    QStringList seen;
    for (const PerformanceContribution &row : d.rows) {
        if (row.isResidual)
            continue;
        const QString label = displayCategory(row.category);
        // As in reportText(), one line per area, worded by its first row. Here no minimum size
        // applies, so small changes are listed too.
        if (seen.contains(label))
            continue;
        seen << label;
        areas << kBullet + label + kDash + influenceText(row);
    }
    if (!areas.isEmpty())
        lines << QString() << tr("Profile areas affected") << areas;
    return lines.join(QLatin1Char('\n'));
}

// Words a single note about the most negative contribution; without a negative named row there is
// nothing to say and the string is empty.
QString RecipePerformanceBreakdown::objectiveNotes(const RecipePerformanceBreakdown &b)
{
    const PerformanceContribution *worst = nullptr;
    for (const PerformanceContribution &row : b.contributions) {
        // The strict comparison keeps the earlier of two equal rows: contributions -2, -5, -5
        // select the second. `worst` points into b.contributions, which is not changed during the
        // call.
        if (row.contribution < 0.0 && !row.isResidual && (!worst || row.contribution < worst->contribution))
            worst = &row;
    }
    if (!worst)
        return QString();
    // Matched against the stored English category rather than the translated label, so the choice
    // does not depend on the interface language. "Nutrition" contains none of the words below and
    // ends in the general sentence, as "Nutritional profile".
    const QString key = worst->category.toLower();
    if (key.contains(QLatin1String("protein")))
        return tr("Protein level is above the preferred balance for this optimization objective.");
    if (key.contains(QLatin1String("structure")) || key.contains(QLatin1String("binding")))
        return tr("Structure or binding is limiting overall balance.");
    if (key.contains(QLatin1String("oil")) || key.contains(QLatin1String("fat")))
        return tr("Fat and oil load is limiting preferred balance.");
    // The category as the breakdown shows it, in the interface language: the stored one is a key.
    return tr("%1 is limiting overall balance.").arg(displayCategory(worst->category));
}
