/*
 * Turns the raw values of a hookbait snapshot into what a card can show: translated words,
 * limitation texts, pixel widths for an evidence bar and colours that read on a given background.
 * No function here keeps state, so a result follows from the arguments and the translation in
 * force, and there is no order of calls to respect. The colour functions build on each other:
 * readableAccentOn() tests with contrastRatio() and falls back on readableTextOn().
 */
#include "ui/recipes/HookbaitSetupTexts.h"

#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/HookbaitSetupSnapshot.h"

#include <algorithm>
#include <cmath>

// The popup flag is tested first, so a snapshot with both flags set is worded as a popup.
QString HookbaitSetupTexts::typeWord(const HookbaitSetupSnapshot &snapshot)
{
    if (snapshot.isPopup)
        return tr("Popup");
    if (snapshot.isWafter)
        return tr("Wafter");
    return tr("Unknown");
}

// The class arrives as a plain int. A number outside the four listed values ends as "Not
// applicable", which is kept apart from the real Unknown value; confidenceWord() instead words
// such numbers as "Unknown".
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
    // Either flag of a pair yields the phrase once. Both pairs together are joined by a dot; the
    // sparse and heuristic flags below are worded only when neither pair is present.
    if (limitationFlags & (HookbaitLimitationQualitativePrediction | HookbaitLimitationNoPhysicalForce))
        parts << tr("Qualitative prediction only");
    if (limitationFlags & (HookbaitLimitationNoHookWeightModel | HookbaitLimitationNoDiameterPhysics))
        parts << tr("no hook or diameter model");
    if (!parts.isEmpty())
        return parts.join(QStringLiteral(" · "));
    if (limitationFlags & HookbaitLimitationSparsePhysicsMetadata)
        return tr("Limited ingredient physics data");
    if (limitationFlags & HookbaitLimitationHeuristicDominant)
        return tr("Most ingredient physics are estimated");
    return tr("Qualitative estimate");
}

// The three widths add up to barWidth whatever the percentages are. At 200 pixels with 33 and 50
// percent they are 66, 100 and 34; a bar without width gives the default segments.
HookbaitEvidenceBarSegments HookbaitSetupTexts::evidenceBarSegments(int barWidth, int explicitPercent,
                                                                    int estimatedPercent)
{
    HookbaitEvidenceBarSegments segments;
    if (barWidth <= 0)
        return segments;
    // Integer division rounds down, so 1 percent of 50 pixels would vanish; the lower bound of 1
    // keeps a small positive share visible. Percentages above 100 count as 100.
    auto share = [barWidth](int percent) {
        return percent > 0 ? std::max(1, barWidth * std::min(percent, 100) / 100) : 0;
    };
    segments.explicitWidth = std::min(share(explicitPercent), barWidth);
    // Capped by what the explicit part left over, so the rest cannot go negative: 100 and 1
    // percent of 50 pixels give 50, 0 and 0.
    segments.estimatedWidth = std::min(share(estimatedPercent), barWidth - segments.explicitWidth);
    segments.restWidth = barWidth - segments.explicitWidth - segments.estimatedWidth;
    return segments;
}

QString HookbaitSetupTexts::joinSentences(const QStringList &sentences)
{
    QString text;
    for (const QString &sentence : sentences) {
        if (sentence.isEmpty())
            continue;
        // Adds only the full stop that is missing: "A", "B." and "C" become "A. B. C". The last
        // sentence is left as it came.
        if (!text.isEmpty())
            text += text.endsWith(QLatin1Char('.')) ? QStringLiteral(" ") : QStringLiteral(". ");
        text += sentence;
    }
    return text;
}

namespace {

double relativeLuminance(const QColor &colour)
{
    // Undoes the sRGB transfer curve, because the channel weights below hold for linear light
    // only. Black comes out as 0 and white as 1.
    auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

QColor HookbaitSetupTexts::readableTextOn(const QColor &background)
{
    const double luminance = relativeLuminance(background);
    // The contrast formula with white's luminance of 1 and black's of 0 filled in. At luminance
    // 0.5 white reaches about 1.9 and black 11, so black is chosen.
    const double onWhite = 1.05 / (luminance + 0.05);
    const double onBlack = (luminance + 0.05) / 0.05;
    return onWhite >= onBlack ? QColor(Qt::white) : QColor(Qt::black);
}

QColor HookbaitSetupTexts::readableAccentOn(const QColor &accent, const QColor &background)
{
    // The WCAG AA minimum for text of normal size.
    constexpr double kReadable = 4.5;
    if (contrastRatio(accent, background) >= kReadable)
        return accent;
    // Lightness moves away from the background: down where black reads better, up where white
    // does.
    const bool darken = readableTextOn(background) == QColor(Qt::black);
    const QColor hsl = accent.toHsl();
    // Lightness in steps of 1 of 255: the first step that reads is the closest to the theme's colour.
    for (int step = 1; step <= 255; ++step) {
        const int lightness = darken ? hsl.lightness() - step : hsl.lightness() + step;
        if (lightness < 0 || lightness > 255)
            break;
        const QColor candidate = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), lightness);
        if (contrastRatio(candidate, background) >= kReadable)
            return candidate;
    }
    // Reached when lightness runs out first. The two ratios in readableTextOn() multiply to 21, so
    // the larger is at least 4.58 and still clears the threshold.
    return readableTextOn(background);
}
