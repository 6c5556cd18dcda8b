#include "analysis/insights/AdviceStage.h"

namespace {

thread_local int t_simulationDepth = 0;

} // namespace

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
