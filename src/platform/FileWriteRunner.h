#pragma once

#include "platform/OperationStatus.h"

#include <functional>

/** One file write. It touches only what it captured by value and returns the write's status. */
using FileWriteJob = std::function<OperationStatus()>;

/**
 * Runs a `FileWriteJob` where the owner of the data files writes them (the
 * session's writer thread, behind every write queued before it) and returns
 * the job's status once it ran. A runner may refuse a job without running it
 * (writes sealed after a restore) and return why.
 */
using FileWriteRunner = std::function<OperationStatus(FileWriteJob job)>;

/** `job` through `runner`; on the calling thread when there is no runner (tools and tests without a session). */
inline OperationStatus runFileWrite(const FileWriteRunner &runner, FileWriteJob job)
{
    return runner ? runner(std::move(job)) : job();
}
