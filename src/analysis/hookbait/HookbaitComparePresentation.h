#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/hookbait/HookbaitPerformancePresentation.h"
#include "core/HookbaitSetupSnapshot.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

/** One recipe's side of the hook-bait comparison. */
struct HookbaitCompareSide
{
    /** 1 for a hook bait with an applicable presentation, else 0. */
    int applicable = 0;
    int baitKind = 0;
    QString typeLabel;
    QString liftLabel;
    bool buoyancyKnown = false;
    double buoyancy01 = 0.0;
    bool densityKnown = false;
    double density01 = 0.0;
    int physicsConfidence = 0;
    QString confidenceLabel;
    int explicitCount = 0;
    int estimatedCount = 0;
    int missingCount = 0;
    int relevantCount = 0;
    bool targetShown = false;
    MetricStatus buoyancyStatus;
    QString targetSource;
    QString targetCompatibility;
    /** Limitation codes in bit order, e.g. "qualitative_prediction". */
    QStringList limitationCodes;
    QString notApplicableLabel;
};

/** Two recipes' hook-bait verdicts side by side; targets of different kinds are never ranked. */
struct HookbaitComparePresentation
{
    int applicable = 0;
    HookbaitCompareSide sideA;
    HookbaitCompareSide sideB;
    bool sameType = false;
    bool bothTargets = false;
    QString note;
    QString accessibleText;
};

/** One recipe's diagnosis and its presentation. */
struct HookbaitCompareInput
{
    HookbaitSetupSnapshot snapshot;
    HookbaitPerformancePresentation presentation;
};

/** Builds the compare view's hook-bait comparison. Texts in context "HookbaitComparePresentationBuilder". */
struct HookbaitComparePresentationBuilder
{
    Q_DECLARE_TR_FUNCTIONS(HookbaitComparePresentationBuilder)

public:
    /** One side: filled for an applicable hook bait, else "Boilie" marked "Not applicable". */
    static HookbaitCompareSide side(const HookbaitSetupSnapshot &snapshot,
                                    const HookbaitPerformancePresentation &presentation);

    /** Appends the accessible lines of `side`, each opened by `sideName`. */
    static void sideLines(const QString &sideName, const HookbaitCompareSide &side, QStringList &lines);

    /** Both sides with the note on how their targets relate; not applicable when neither side is. */
    static HookbaitComparePresentation build(const HookbaitCompareInput &a, const HookbaitCompareInput &b);
};

/** The code of each set `HookbaitLimitation` bit, in bit order. */
QStringList hookbaitLimitationCodes(int limitationFlags);
