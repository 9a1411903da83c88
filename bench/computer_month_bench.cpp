// One month of the demo game played by the computer alone: the seven majors
// seated at one level, the game started as the players screen starts it
// with seeded dice and January 1805 (with its setup) played first; then a
// month's worth of computer parts is measured, from the second part of
// February to the first part of March. Goal: well under a second at Hard, so
// that a person playing against the computer does not wait. Counters:
// `phases`, the computer parts played in the month; `slowest_ms`, the
// longest of them in the last repetition (the loading picture is due
// whenever one takes over half a second).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "demo_computer_start.h"
#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "quiet_game_host.h"
#include "turns/player_phase.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr std::uint32_t kSeed = 1805;

// Watches the computer's parts as the map window's host would: when a part
// begins in a later month than the one being played, the seats go to
// people, so that the sequencing stops there and the month is measured.
class MonthHost final : public QuietGameHost {
public:
    explicit MonthHost(int month_turn) : month_turn_(month_turn) {}

    void show_computer_phase(const std::string&) override
    {
        if (game_state.turn > month_turn_) {
            seat_every_major(PLAYER_TYPE_HUMAN);
            return;
        }
        ++phases;
        part_began_ = std::chrono::steady_clock::now();
    }
    void end_computer_phase() override
    {
        const std::chrono::duration<double, std::milli> part = std::chrono::steady_clock::now() - part_began_;
        slowest_ms = std::max(slowest_ms, part.count());
    }

    int phases = 0;
    double slowest_ms = 0;

private:
    int month_turn_;
    std::chrono::steady_clock::time_point part_began_;
};

void BM_ComputerMonth(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("ardensk_computer_month_bench_" + std::to_string(::getpid()));
    if (!start_demo_game_headless(folder, kSeed)) {
        state.SkipWithError("the demo game did not start");
        return;
    }
    seat_every_major(level);
    {
        MonthHost january(game_state.turn);
        end_player_phase();
    }
    const auto started = std::make_unique<GameContext>(game_context);
    int phases = 0;
    double slowest_ms = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game_context = *started;
        seat_every_major(level);
        seed_dice(kSeed);
        MonthHost host(game_state.turn);
        state.ResumeTiming();
        end_player_phase();
        state.PauseTiming();
        phases = host.phases;
        slowest_ms = host.slowest_ms;
        state.ResumeTiming();
    }
    state.counters["phases"] = phases;
    state.counters["slowest_ms"] = slowest_ms;
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ComputerMonth)
    ->Arg(PLAYER_TYPE_EASY_AI)
    ->Arg(PLAYER_TYPE_HARD_AI)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
}  // namespace ardensk::bench
