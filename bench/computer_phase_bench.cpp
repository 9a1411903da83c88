// One computer-played phase of each type on the demo game, France seated at
// Hard: the game started as the players screen starts it with seeded dice,
// the phase set to the first of its type, and France's part of it played.
// What a person waits for when the computer plays a part of that kind (the
// loading picture is due whenever one takes over half a second).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "ai/phase_driver.h"
#include "demo_computer_start.h"
#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "platform/scripted_seam.h"
#include "quiet_game_host.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr std::uint32_t kSeed = 1805;

// The demo game as started, kept for every benchmark of the program.
const GameContext* started_game()
{
    static const std::unique_ptr<GameContext> started = [] {
        const fs::path folder = fs::temp_directory_path() / ("ardensk_computer_phase_bench_" + std::to_string(::getpid()));
        std::unique_ptr<GameContext> game;
        if (start_demo_game_headless(folder, kSeed)) game = std::make_unique<GameContext>(game_context);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
        return game;
    }();
    return started.get();
}

int first_phase_of(int type)
{
    for (int i = 0; i < kPhaseCount; ++i)
        if (phase_defs[i].type == type) return i;
    return -1;
}

void BM_ComputerPhase(benchmark::State& state)
{
    const int type = static_cast<int>(state.range(0));
    const GameContext* started = started_game();
    if (started == nullptr) {
        state.SkipWithError("the demo game did not start");
        return;
    }
    ScriptedSeam seam;
    QuietGameHost host;
    for (auto _ : state) {
        state.PauseTiming();
        game_context = *started;
        const int phase = first_phase_of(type);
        if (phase < 0) {
            state.SkipWithError("the demo has no phase of this type");
            return;
        }
        game_state.phase = static_cast<std::int8_t>(phase);
        game_state.current_nation = MAJOR_FRANCE;
        seat_every_major(PLAYER_TYPE_HARD_AI);
        seed_dice(kSeed);
        state.ResumeTiming();
        AI_PLAY_PHASE(MAJOR_FRANCE);
    }
    state.counters["messages"] = static_cast<double>(seam.messages.size());
}
BENCHMARK(BM_ComputerPhase)
    ->Arg(PHASE_DIPLOMACY)
    ->Arg(PHASE_BUILDS)
    ->Arg(PHASE_NAVAL_MOVE)
    ->Arg(PHASE_LAND_MOVE)
    ->Arg(PHASE_NAVAL_COMBAT)
    ->Arg(PHASE_LAND_COMBAT)
    ->Arg(PHASE_ECONOMIC)
    ->ArgName("phase_type")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
}  // namespace ardensk::bench
