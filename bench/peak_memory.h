// The peak resident size of the benchmark's own process, for the memory
// figures: each is a program of its own that measures one thing once, so
// that no other figure's memory counts in it.
#pragma once

#include <sys/resource.h>

#include <benchmark/benchmark.h>

namespace ardensk::bench {

/// Puts the process's peak resident size into the counters, as PeakMB (in
/// millions of bytes, the unit of the goal) and PeakMiB (in 2^20 bytes).
inline void report_peak_memory(benchmark::State& state)
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double bytes = static_cast<double>(usage.ru_maxrss) * 1024.0;  // kilobytes on Linux
    state.counters["PeakMB"] = bytes / 1e6;
    state.counters["PeakMiB"] = bytes / (1024.0 * 1024.0);
}

}  // namespace ardensk::bench
