#pragma once

// A deterministic stand-in for the composition analysis, so optimizer tests can
// say exactly which score a trial gets and count how often the analysis ran.

#include "analysis/insights/RecipeCompositionInsight.h"
#include "optimizer/TrialAnalyzer.h"

#include <QHash>
#include <QString>

#include <memory>

namespace TestSupport {

/**
 * Quality = `baseQuality` + Σ grams × the per-gram weight of the line's lower-cased
 * name (unknown names weigh 0); the performance score is the same number.
 * Solubility = 0.5 + Σ grams × its own per-gram weight; the other scores are
 * fixed mid values. `calls` counts the analyses, `lastTag` keeps
 * the last caller tag.
 */
struct FakeEngine
{
    double baseQuality = 60.0;
    QHash<QString, double> weightPerGram;
    QHash<QString, double> solubilityPerGram;
    int calls = 0;
    QString lastTag;

    RecipeCompositionInsight analyse(const Recipe &recipe, const QString &callerTag);
};

/** A `TrialAnalyzer` that forwards to `engine`, which must outlive it. */
TrialAnalyzer fakeAnalyzer(const std::shared_ptr<FakeEngine> &engine);

} // namespace TestSupport
