#pragma once

#include "platform/OperationStatus.h"

#include <memory>
#include <mutex>

/**
 * A process-wide knowledge table that readers take whole and a load replaces
 * whole. Readers copy the shared pointer under a short lock and then read
 * without one, so a load never blocks them and they never see half a table.
 * Loads are serialised by a second mutex held for the whole load.
 */
template <typename State>
class PublishedState
{
public:
    explicit PublishedState(std::shared_ptr<const State> initial = std::make_shared<const State>())
        : m_state(std::move(initial))
    {
    }

    PublishedState(const PublishedState &) = delete;
    PublishedState &operator=(const PublishedState &) = delete;

    /** The table in use (null only when null was published); it never changes once published. */
    std::shared_ptr<const State> current() const
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        return m_state;
    }

    /** Replaces the table; readers holding the old one keep it until they let go. */
    void publish(std::shared_ptr<const State> state)
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        m_state = std::move(state);
    }

    /**
     * Runs `load` with the load lock held, so loads never overlap. `load`
     * builds a new table and publishes it.
     */
    template <typename Load>
    OperationStatus runLoad(Load &&load)
    {
        std::lock_guard<std::mutex> lock(m_loadMutex);
        return load();
    }

    /**
     * Runs `load` unless `isLoaded(current())` holds. The check is repeated
     * under the load lock, so concurrent first uses load exactly once; the
     * others wait for it and find the table loaded.
     */
    template <typename IsLoaded, typename Load>
    OperationStatus ensureLoaded(IsLoaded &&isLoaded, Load &&load)
    {
        if (isLoaded(current()))
            return OperationStatus::success();
        std::lock_guard<std::mutex> lock(m_loadMutex);
        if (isLoaded(current()))
            return OperationStatus::success();
        return load();
    }

private:
    mutable std::mutex m_stateMutex;
    std::mutex m_loadMutex;
    std::shared_ptr<const State> m_state;
};
