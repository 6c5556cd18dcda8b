#pragma once

#include "analysis/metrics/MetricStatus.h"
#include "analysis/results/AminoLimitingResult.h"
#include "analysis/results/FreeAminoSignalResult.h"
#include "core/DisplayLanguage.h"

#include <QString>
#include <QStringList>

/**
 * The two amino-acid cards of the insights view, computed without widgets:
 * the limiting essential groups with the estimate's quality, data basis,
 * sources and caveats, the per-group breakdown behind its toggle, and the
 * free amino attraction signal. Neither changes a score.
 */
struct InsightsAminoCards
{
    QString topText;
    QString qualityText;
    /** Colours the quality text. */
    MetricStatus confidenceStatus;
    QString qualityToolTip;
    QString basisNote;
    QString sourceNote;
    QString sourceToolTip;
    QString caveatsNote;
    /** Breakdown behind the toggle; both empty without breakdown groups. */
    QString breakdownCompact;
    QString breakdownFull;
    QString collapsedHint;

    QString freeAminoBody;
    QString freeAminoNote;
    QString freeAminoScoreNote;
};

/**
 * The cards of a limiting-amino result and a free amino signal. Contributor names
 * are shown in `language` (the request's; empty is the interface language), a
 * name the user gave kept.
 */
InsightsAminoCards buildInsightsAminoCards(const AminoLimitingResult &amino, const FreeAminoSignalResult &freeAmino,
                                           const DisplayLanguage &language);

/** "Measured catalog data", "Literature estimate", "Approximate profile", "Ingredient-class fallback" or "Unknown". */
QString aminoTierLabel(const QString &tierKey);

/** The short names of source references: the text before the first ":" (after the first character), trimmed. */
QStringList referenceShortNames(const QStringList &references);

/** "▼" or "▶", a blank and "Why these amino groups are limiting". */
QString aminoDetailsToggleText(bool checked);
