#pragma once

#include "analysis/catalogprep/PreparedCatalog.h"
#include "analysis/results/SharedAnalysisDataSnapshot.h"

#include <optional>

struct InsightConfig;

/**
 * The shared data a line's resolved values depend on besides its own id and
 * name: the catalog's preparation and the pinned knowledge snapshot. Used as
 * the scope of shared memos (`ScopedSharedMemo`); holding the pointers
 * keeps the data alive while a memo remembers values computed from it.
 */
struct AnalysisDataScope
{
    PreparedCatalog::Ptr catalog;
    SharedAnalysisDataSnapshot::Ptr knowledge;

    friend bool operator==(const AnalysisDataScope &, const AnalysisDataScope &) = default;
};

/**
 * The scope of a run with `config` that reads `intelligence`, or nothing when
 * values can't be scoped: a catalog without its preparation in the options, or
 * an intelligence map that is not the pinned snapshot's.
 */
std::optional<AnalysisDataScope> analysisDataScope(const InsightConfig &config,
                                                   const IngredientIntelligenceMap *intelligence);
