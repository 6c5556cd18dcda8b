#include "workbench/recipes/display/RecipeDisplayState.h"

namespace {

// Every empty state shares one block, so two empty refreshes compare equal by pointer.
const std::shared_ptr<const RecipeDisplayData> &emptyData()
{
    static const std::shared_ptr<const RecipeDisplayData> empty = std::make_shared<const RecipeDisplayData>();
    return empty;
}

} // namespace

RecipeDisplayState::RecipeDisplayState() : m_data(emptyData()) {}

RecipeDisplayState::RecipeDisplayState(std::shared_ptr<const RecipeDisplayData> data)
    : m_data(data ? std::move(data) : emptyData())
{
}
