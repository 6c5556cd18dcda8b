/*
 * Backs each display state with non-null data, so its dereference operators need no check: a null
 * pointer is swapped for one shared empty value.
 */
#include "workbench/insights/InsightsDisplayState.h"

namespace {

std::shared_ptr<const InsightsDisplayData> emptyInsightsData()
{
    static const std::shared_ptr<const InsightsDisplayData> empty = std::make_shared<const InsightsDisplayData>();
    return empty;
}

} // namespace

InsightsDisplayState::InsightsDisplayState()
    : m_data(emptyInsightsData())
{
}

InsightsDisplayState::InsightsDisplayState(std::shared_ptr<const InsightsDisplayData> data)
    : m_data(data ? std::move(data) : emptyInsightsData())
{
}
