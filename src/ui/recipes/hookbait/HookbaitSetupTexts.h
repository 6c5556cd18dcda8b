#pragma once

// Texts and bar geometry of the hook-bait setup card, kept free of widget types
// so they can be checked on their own.

#include <QColor>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

struct HookbaitSetupSnapshot;

/** Widths in pixels of the evidence bar's three parts, left to right. */
struct HookbaitEvidenceBarSegments
{
    int explicitWidth = 0;
    int estimatedWidth = 0;
    int restWidth = 0;
};

class HookbaitSetupTexts
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitSetupTexts)

public:
    /** "Popup", "Wafter" or "Unknown". */
    static QString typeWord(const HookbaitSetupSnapshot &snapshot);
    /** Lift class 1 "Unknown", 2 "Weak", 3 "Moderate", 4 "Strong", else "Not applicable". */
    static QString liftWord(int liftClass);
    /** Confidence 1 "Low", 2 "Medium", 3 "High", else "Unknown". */
    static QString confidenceWord(int physicsConfidence);
    /** "Relative buoyancy support" for a wafter, else "Predicted lift support". */
    static QString liftHeading(const HookbaitSetupSnapshot &snapshot);

    /** One tooltip line per limitation bit in bit order (1 and 2 share one); "Qualitative prediction only." without any. */
    static QStringList limitationLines(int limitationFlags);

    /**
     * The card's one-line summary: "Qualitative prediction only" and/or "no hook or
     * diameter model" joined with " · "; else the sparse-data or estimated-physics
     * note; else "Qualitative estimate".
     */
    static QString limitationShortForm(int limitationFlags);

    /**
     * Bar parts for a bar `barWidth` px wide: explicit and estimated each get their
     * share in whole pixels but at least 1 px when their percentage is above 0;
     * the rest fills up to the right edge. Parts never extend past the bar.
     */
    static HookbaitEvidenceBarSegments evidenceBarSegments(int barWidth, int explicitPercent, int estimatedPercent);

    /**
     * Black or white, whichever reads better on `background` (higher contrast by
     * relative luminance). The type badges sit on the theme's primary colour,
     * which is dark in one theme and light in the others.
     */
    static QColor readableTextOn(const QColor &background);

    /**
     * `accent` as text on `background`: unchanged when it stands out by at least
     * 4.5 : 1, else its lightness moved toward black (on a light background) or
     * white (on a dark one) just far enough, keeping its hue. The theme's amber
     * reads well on dark cards but hardly on white ones.
     */
    static QColor readableAccentOn(const QColor &accent, const QColor &background);

    /**
     * Joins sentences with ". ", without doubling the full stop of a sentence
     * that already ends with one.
     */
    static QString joinSentences(const QStringList &sentences);
};
