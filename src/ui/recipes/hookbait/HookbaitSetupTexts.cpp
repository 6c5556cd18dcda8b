/*
 * Turns a setup snapshot's numbers and flag bits into translated words, splits the evidence bar
 * into pixel widths and passes colour questions on to `ReadableColour`. The functions are static
 * and keep no state, so they can be called in any order. Class and confidence numbers outside the
 * named values end in a default word rather than an error.
 */
#include "ui/recipes/hookbait/HookbaitSetupTexts.h"

#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/BaitType.h"
#include "core/HookbaitSetupSnapshot.h"
#include "ui/common/theme/ReadableColour.h"

#include <algorithm>
#include <cmath>

QString HookbaitSetupTexts::typeWord(const HookbaitSetupSnapshot &snapshot)
{
    // Tested first, so a snapshot with both flags set reads as a popup.
    if (snapshot.isPopup)
        return baitTypeLabel(BaitType::Popup);
    if (snapshot.isWafter)
        return baitTypeLabel(BaitType::Wafter);
    return tr("Unknown");
}

QString HookbaitSetupTexts::liftWord(int liftClass)
{
    switch (static_cast<HookbaitLiftClass>(liftClass)) {
    case HookbaitLiftClass::Unknown:
        return tr("Unknown");
    case HookbaitLiftClass::Weak:
        return tr("Weak");
    case HookbaitLiftClass::Moderate:
        return tr("Moderate");
    case HookbaitLiftClass::Strong:
        return tr("Strong");
    default:
        return tr("Not applicable");
    }
}

QString HookbaitSetupTexts::confidenceWord(int physicsConfidence)
{
    switch (static_cast<HookbaitPhysicsConfidence>(physicsConfidence)) {
    case HookbaitPhysicsConfidence::Low:
        return tr("Low");
    case HookbaitPhysicsConfidence::Medium:
        return tr("Medium");
    case HookbaitPhysicsConfidence::High:
        return tr("High");
    default:
        return tr("Unknown");
    }
}

QString HookbaitSetupTexts::liftHeading(const HookbaitSetupSnapshot &snapshot)
{
    return snapshot.isWafter ? tr("Relative buoyancy support") : tr("Predicted lift support");
}

QStringList HookbaitSetupTexts::limitationLines(int limitationFlags)
{
    // The performance card words the same limits the same way.
    return HookbaitPerformancePresentationBuilder::limitationTexts(limitationFlags);
}

QString HookbaitSetupTexts::limitationShortForm(int limitationFlags)
{
    QStringList parts;
    // Either bit of the pair is enough, and both together still add the phrase only once.
    if (limitationFlags & (HookbaitLimitationQualitativePrediction | HookbaitLimitationNoPhysicalForce))
        parts << tr("Qualitative prediction only");
    if (limitationFlags & (HookbaitLimitationNoHookWeightModel | HookbaitLimitationNoDiameterPhysics))
        parts << tr("no hook or diameter model");
    // The two general phrases win over the data notes below. A snapshot with the no-physical-force
    // and sparse-metadata bits reads "Qualitative prediction only", without the sparse-data note.
    if (!parts.isEmpty())
        return parts.join(QStringLiteral(" · "));
    if (limitationFlags & HookbaitLimitationSparsePhysicsMetadata)
        return tr("Limited ingredient physics data");
    if (limitationFlags & HookbaitLimitationHeuristicDominant)
        return tr("Most ingredient physics are estimated");
    return tr("Qualitative estimate");
}

HookbaitEvidenceBarSegments HookbaitSetupTexts::evidenceBarSegments(int barWidth, int explicitPercent,
                                                                    int estimatedPercent)
{
    HookbaitEvidenceBarSegments segments;
    if (barWidth <= 0)
        return segments;
    // Whole-pixel share, rounded down and capped at 100 percent. On a 50 px bar 33 percent gives
    // 16 px; 1 percent would give 0 and is raised to 1 so that it stays visible.
    auto share = [barWidth](int percent) {
        return percent > 0 ? std::max(1, barWidth * std::min(percent, 100) / 100) : 0;
    };
    segments.explicitWidth = std::min(share(explicitPercent), barWidth);
    // Explicit has first claim; estimated gets at most what is left. On a 10 px bar 95 and 5
    // percent give 9 and 1, while 100 and 5 give 10 and 0.
    segments.estimatedWidth = std::min(share(estimatedPercent), barWidth - segments.explicitWidth);
    // Taken as the remainder, not from a percentage, so rounding leaves no gap: 101 px at 50 and
    // 30 percent gives 50, 30 and 21.
    segments.restWidth = barWidth - segments.explicitWidth - segments.estimatedWidth;
    return segments;
}

QString HookbaitSetupTexts::joinSentences(const QStringList &sentences)
{
    QString text;
    for (const QString &sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        // The separator depends on how the text so far ends: "A.", "B" and "C" become "A. B. C".
        // Empty entries are skipped above and leave no stray separator, and nothing is added after
        // the last sentence.
        if (!text.isEmpty())
            text += text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
        text += sentence;
    }
    return text;
}

QColor HookbaitSetupTexts::readableTextOn(const QColor &background)
{
    return ReadableColour::textOn(background);
}

QColor HookbaitSetupTexts::readableAccentOn(const QColor &accent, const QColor &background)
{
    return ReadableColour::accentOn(accent, background);
}
