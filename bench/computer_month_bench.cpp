// The months of the demo game played by the computer alone, as a person
// waits for them: the seven majors seated at Hard, the game started as the
// players screen starts it with seeded dice and January 1805 (with its
// setup) played first; then months 2 to 24 are played and timed on the
// wall clock, with the autosaves the game makes at every phase change and
// the writes they leave pending at the end. The figure is the wall time of
// one month (the 23 months' time over 23). Goal: below 0.5 s. Counters:
// `phases`, the computer parts played; `slowest_month_ms`, the longest
// month; `late_to_early`, a month of 10-24 against a month of 2-9 (the
// planners' work grows with the wars).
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
#include "platform/background_writes.h"
#include "quiet_game_host.h"
#include "turns/player_phase.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr std::uint32_t kSeed = 1805;
constexpr int kFirstTimedTurn = 2;
constexpr int kLastTimedTurn = 24;
constexpr int kFirstLateTurn = 10;

using Clock = std::chrono::steady_clock;

// Watches the computer's parts as the map window's host would: notes when
// each month begins, and when a part begins past the last month the seats
// go to people, so that the sequencing stops there.
class MonthsHost final : public QuietGameHost {
public:
    explicit MonthsHost(int last_turn) : last_turn_(last_turn) {}

    void show_computer_phase(const std::string&) override
    {
        if (game_state.turn > last_turn_) {
            seat_every_major(PLAYER_TYPE_HUMAN);
            return;
        }
        ++phases;
        if (game_state.turn != turn_) {
            turn_ = game_state.turn;
            month_began[turn_] = Clock::now();
        }
    }

    int phases = 0;
    Clock::time_point month_began[kLastTimedTurn + 2] = {};

private:
    int last_turn_;
    int turn_ = -1;
};

double milliseconds(Clock::duration span)
{
    return std::chrono::duration<double, std::milli>(span).count();
}

void BM_ComputerMonths(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("ardensk_computer_month_bench_" + std::to_string(::getpid()));
    if (!start_demo_game_headless(folder, kSeed)) {
        state.SkipWithError("the demo game did not start");
        return;
    }
    seat_every_major(level);
    {
        MonthsHost january(kFirstTimedTurn - 1);
        end_player_phase();
    }
    wait_for_background_writes();
    if (game_state.turn != kFirstTimedTurn) {
        state.SkipWithError("January did not end in February");
        return;
    }
    const auto started = std::make_unique<GameContext>(game_context);
    constexpr int kMonths = kLastTimedTurn - kFirstTimedTurn + 1;
    int phases = 0;
    double slowest_month_ms = 0;
    double late_to_early = 0;
    for (auto _ : state) {
        game_context = *started;
        seat_every_major(level);
        seed_dice(kSeed);
        MonthsHost host(kLastTimedTurn);
        const Clock::time_point began = Clock::now();
        end_player_phase();
        wait_for_background_writes();
        const Clock::time_point ended = Clock::now();
        if (game_state.turn != kLastTimedTurn + 1) {
            state.SkipWithError("the game did not reach the month after the last");
            return;
        }
        host.month_began[kLastTimedTurn + 1] = ended;
        host.month_began[kFirstTimedTurn] = began;
        state.SetIterationTime(std::chrono::duration<double>(ended - began).count() / kMonths);
        phases = host.phases;
        slowest_month_ms = 0;
        for (int turn = kFirstTimedTurn; turn <= kLastTimedTurn; ++turn)
            slowest_month_ms = std::max(slowest_month_ms, milliseconds(host.month_began[turn + 1] - host.month_began[turn]));
        const double early = milliseconds(host.month_began[kFirstLateTurn] - began) / (kFirstLateTurn - kFirstTimedTurn);
        const double late = milliseconds(ended - host.month_began[kFirstLateTurn]) / (kLastTimedTurn + 1 - kFirstLateTurn);
        late_to_early = late / early;
    }
    state.counters["phases"] = phases;
    state.counters["slowest_month_ms"] = slowest_month_ms;
    state.counters["late_to_early"] = late_to_early;
    if (take_failed_background_writes() > 0) state.SkipWithError("an autosave failed on the disk");
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ComputerMonths)
    ->Arg(PLAYER_TYPE_HARD_AI)
    ->ArgName("level")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(false);

}  // namespace
}  // namespace ardensk::bench
