// Paired timing for the file benchmarks: every iteration times the game's
// own file operation and, with the benchmark's clock paused, the raw
// operation on the same bytes, so that the ratio of the two is measured in
// the same run under the same load.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace ardensk::bench {

class PairedTiming {
public:
    explicit PairedTiming(benchmark::State& state) : state_(state) {}

    // Times the raw operation outside the benchmark's own figure.
    template <typename Raw>
    void raw(Raw&& operation)
    {
        state_.PauseTiming();
        const auto start = Clock::now();
        operation();
        raw_ += Clock::now() - start;
        state_.ResumeTiming();
    }

    // Times the game's operation, which is also the benchmark's figure.
    template <typename Own>
    void own(Own&& operation)
    {
        const auto start = Clock::now();
        operation();
        own_ += Clock::now() - start;
    }

    // Reports the raw operation's time per iteration and the ratio.
    void report(const char* ratio_name)
    {
        const double iterations = static_cast<double>(state_.iterations());
        if (iterations == 0 || raw_.count() == 0) return;
        state_.counters["raw_ms"] = std::chrono::duration<double, std::milli>(raw_).count() / iterations;
        state_.counters[ratio_name] = static_cast<double>(own_.count()) / static_cast<double>(raw_.count());
    }

private:
    using Clock = std::chrono::steady_clock;
    benchmark::State& state_;
    Clock::duration raw_{};
    Clock::duration own_{};
};

}  // namespace ardensk::bench
