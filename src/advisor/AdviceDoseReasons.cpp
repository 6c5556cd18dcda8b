/*
 * Builds the sentences that explain a searched dose and translates the band labels. The reason
 * code picks one explanation, and the summary's two shares then supply the recipe impact.
 * Everything is appended to the caller's text, so whatever it already holds stays in front.
 */
#include "advisor/AdviceDoseReasons.h"

#include "core/DisplayNumber.h"
#include "core/RecipeImprovementAdvice.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// Gives the free functions a tr() bound to the advisor's translation context; renaming that
// context would detach the existing translations.
struct Text
{
    Q_DECLARE_TR_FUNCTIONS(RecipeImprovementAdvisor)
};

} // namespace

namespace RecipeImprovementAdvisor {

void appendDoseReason(const DoseSearchSummary &summary, QString *text, const QString &sourceName)
{
    if (!text || !summary.present)
        return;
    // Two codes have their own sentence; any other code, an empty one included, gets the one about
    // Oil Load staying High.
    QString reason;
    // The dose is shown in whole grams, so 24.6 reads as 25 g.
    if (summary.reasonCode == QLatin1String("BoundaryReachedSmallestClearingDose"))
        reason = Text::tr("%1 g is the smallest available adjustment that reaches the target range.")
                     .arg(qint64(std::round(summary.actualDose)));
    else if (summary.reasonCode == QLatin1String("SingleValidPositiveCandidate"))
        reason = Text::tr("Only one positive adjustment was available, so QVN used that amount.");
    else
        reason =
            Text::tr("Oil Load improves but remains High. None of the available adjustments reaches the Moderate "
                     "range, so QVN selected the smaller positive adjustment to limit the amount of recipe change.");
    const QChar space(QLatin1Char(' '));
    *text += space + Text::tr("Why this amount?");
    *text += space + reason;
    *text += space + Text::tr("Recipe impact:");
    *text += space + Text::tr("This change is about %1% of the dry mix.").arg(displayNumber(summary.doseShareOfDry, 1));
    *text += space
             + Text::tr("This change removes about %1% of the current %2 amount.")
                   .arg(displayNumber(summary.doseShareOfSource, 1), sourceName);
}

QString bandLabelText(const QString &label)
{
    // Comparison is exact, and two keys share one label.
    if (label == QLatin1String("Medium") || label == QLatin1String("Moderate"))
        return Text::tr("Moderate");
    if (label == QLatin1String("Very Low"))
        return Text::tr("Very Low");
    if (label == QLatin1String("Low"))
        return Text::tr("Low");
    if (label == QLatin1String("High"))
        return Text::tr("High");
    if (label == QLatin1String("Very High"))
        return Text::tr("Very High");
    return label;
}

} // namespace RecipeImprovementAdvisor
