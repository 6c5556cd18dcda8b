/*
 * Holds the process-wide pointer to the installed advice stage and a per-thread depth counter that
 * the simulation scopes raise and lower.
 */
#include "analysis/insights/AdviceStage.h"

#include <atomic>

namespace {

thread_local int t_simulationDepth = 0;

// Installed once at start-up and read by every analysis thread.
std::atomic<const AdviceStage *> g_adviceStage{nullptr};

} // namespace

void installAdviceStage(const AdviceStage *stage)
{
    // Release pairs with the acquire load, so a thread that sees the pointer also sees the
    // finished stage object.
    g_adviceStage.store(stage, std::memory_order_release);
}

const AdviceStage *installedAdviceStage()
{
    return g_adviceStage.load(std::memory_order_acquire);
}

RecommendationSimulationScope::RecommendationSimulationScope()
{
    ++t_simulationDepth;
}

RecommendationSimulationScope::~RecommendationSimulationScope()
{
    --t_simulationDepth;
}

bool recommendationSimulationActive()
{
    return t_simulationDepth > 0;
}
