#pragma once

// Instruction counts of single analyses: run a benchmark under
// `valgrind --tool=callgrind --collect-atstart=no`; each `CallgrindWindow`
// collects only the calls it measures after its first `skip` ones (warm-up,
// a new catalog copy), and the count of measured calls is printed at exit, so
// the collected total divided by that count is the cost of one call, free of
// set-up and of the benchmark library. Outside valgrind it only runs the call.
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#define QVN_BENCH_CALLGRIND 1
#endif

#include <atomic>
#include <cstdio>

namespace BenchCallgrind {

inline std::atomic<long> &measuredCalls()
{
    static std::atomic<long> calls{0};
    static const struct Report
    {
        ~Report() { std::fprintf(stderr, "callgrind measured calls: %ld\n", calls.load()); }
    } report;
    return calls;
}

} // namespace BenchCallgrind

class CallgrindWindow
{
public:
    explicit CallgrindWindow(int skip = 3) : m_skip(skip) {}

    template<typename Call>
    decltype(auto) measure(Call call)
    {
        const bool collect = m_seen++ >= m_skip;
#ifdef QVN_BENCH_CALLGRIND
        if (collect) {
            BenchCallgrind::measuredCalls().fetch_add(1);
            CALLGRIND_TOGGLE_COLLECT;
        }
        struct Stop
        {
            bool on;
            ~Stop()
            {
                if (on)
                    CALLGRIND_TOGGLE_COLLECT;
            }
        } stop{collect};
#else
        (void)collect;
#endif
        return call();
    }

private:
    int m_skip;
    int m_seen = 0;
};
