#pragma once

// Growth shown as a number: benchmarks registered at several sizes report as
// usual, and after the run a table gives each one's CPU time per size and the
// ratio between neighbouring sizes (2.0 per doubling is linear, 4.0 quadratic).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace bench {

/** The console reporter that also keeps each run's CPU time by family and size. */
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    /** A run named `<family>/<sizeLabel>:<size>` counts as `family` at `size`. */
    explicit RatioReporter(std::string sizeLabel) : m_sizeLabel(std::move(sizeLabel) + ':') {}

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred || run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            const std::size_t at = name.find("/" + m_sizeLabel);
            if (at == std::string::npos)
                continue;
            const std::size_t sizeStart = at + 1 + m_sizeLabel.size();
            const std::size_t sizeEnd = name.find('/', sizeStart);
            const double size = std::stod(name.substr(sizeStart, sizeEnd - sizeStart));
            std::string family = name.substr(0, at);
            if (sizeEnd != std::string::npos)
                family += name.substr(sizeEnd);
            const auto [it, inserted] = m_families.try_emplace(family);
            if (inserted)
                m_order.push_back(family);
            it->second[size] = run.GetAdjustedCPUTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    /** Prints the table: CPU time per size and the ratio to the size before, per family. */
    void printRatios(const char *unitName) const
    {
        std::printf("\nGrowth by %.*s (CPU %s; ratio = time / time at the size before)\n",
                    int(m_sizeLabel.size() - 1), m_sizeLabel.c_str(), unitName);
        for (const std::string &family : m_order) {
            const std::map<double, double> &times = m_families.at(family);
            std::printf("%-52s", family.c_str());
            double previousSize = 0.0;
            double previousTime = 0.0;
            for (const auto &[size, time] : times) {
                if (previousSize > 0.0 && previousTime > 0.0)
                    std::printf("  ×%g: %10.2f (ratio %.2f for ×%.3g)", size, time, time / previousTime,
                                size / previousSize);
                else
                    std::printf("  ×%g: %10.2f", size, time);
                previousSize = size;
                previousTime = time;
            }
            std::printf("\n");
        }
        std::fflush(stdout);
    }

    /**
     * CPU time at `size` over that at the size before it, of `family` or of the family
     * whose name it begins before a '/' (the arguments Google Benchmark adds, as
     * "/iterations:3"); 0 when either size was not run.
     */
    double ratioAt(const std::string &family, double size) const
    {
        auto times = m_families.find(family);
        for (auto it = m_families.begin(); times == m_families.end() && it != m_families.end(); ++it) {
            if (it->first.rfind(family + '/', 0) == 0)
                times = it;
        }
        if (times == m_families.end())
            return 0.0;
        const auto at = times->second.find(size);
        if (at == times->second.end() || at == times->second.begin())
            return 0.0;
        const double before = std::prev(at)->second;
        return before > 0.0 ? at->second / before : 0.0;
    }

private:
    std::string m_sizeLabel;
    std::vector<std::string> m_order;
    std::map<std::string, std::map<double, double>> m_families;
};

} // namespace bench
