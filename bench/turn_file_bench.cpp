// One turn file of a game by e-mail on the demo scenario: France's part
// written on its machine, with every French unit and France's record
// changed, and applied on Britain's machine (its records checked and put
// into the game, the commands replayed, the clock taken over). Goal: the
// two together well under 50 ms, so that loading the other seats' files is
// no wait. Counter `bytes`: the size of the file.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "demo_database.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/layout/record_layout.h"
#include "model/queries/play_mode_queries.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr int kFrance = 0;
constexpr int kBritain = 1;

// The demo game by e-mail, seen from the machine of `local`; France's part
// of the current phase played: its record and every unit of it changed.
void play_by_email_from(int local)
{
    game_state.play_mode = static_cast<std::int8_t>(local == kFrance ? PLAY_MODE_PBEM_HOST : PLAY_MODE_PBEM_CLIENT);
    for (int seat = 0; seat < kPlayerCount; ++seat)
        player_info[seat].type = static_cast<std::int8_t>(PLAYER_TYPE_EMAIL_CLIENT);
    player_info[kFrance].type = static_cast<std::int8_t>(PLAYER_TYPE_EMAIL_HOST);
    if (local != kFrance) player_info[local].type = static_cast<std::int8_t>(PLAYER_TYPE_HUMAN);
}

void BM_WriteAndApplyOneTurnFile(benchmark::State& state)
{
    load_demo_database();
    // The files go to a scratch game folder, not into the built one.
    const fs::path folder = fs::temp_directory_path() / ("ardensk_turn_file_bench_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    set_game_folder(folder.string());
    set_text(game_state.game_name, "Bench Game");
    set_text(game_context.saved_game.save_header.sequence, "3");
    // The benchmark runs this function more than once, and the reader
    // remembers the last part it took: left from the previous run, France's
    // file would be refused as a part already taken.
    game_context.communication.last_taken_turn_file = {};
    game_state.current_nation = kFrance;
    clear_change_marks();
    mark_nation_changed(kFrance);
    for (int unit : unit_info.used_indices())
        if (unit_info[unit].nation == kFrance) mark_unit_changed(unit);
    const auto played = std::make_unique<GameContext>(game_context);
    const std::string name =
        comm_file_name(COMM_MOVE_FILE, kFrance, game_state.year, game_state.month, game_state.phase).value_or("");
    const std::string path = std::string(kCommOutFolder) + "\\" + name;
    std::uintmax_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        game_context = *played;
        play_by_email_from(kFrance);
        state.ResumeTiming();
        if (write_comm_file(COMM_MOVE_FILE, kFrance, game_state.year, game_state.month, game_state.phase) != kCommDone) {
            state.SkipWithError("the turn file was not written");
            break;
        }
        state.PauseTiming();
        game_context = *played;
        play_by_email_from(kBritain);
        state.ResumeTiming();
        if (process_move_file(path) != 1) {
            state.SkipWithError("the turn file was not applied");
            break;
        }
        state.PauseTiming();
        std::error_code error;
        bytes = fs::file_size(resolve_game_path(path), error);
        state.ResumeTiming();
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_WriteAndApplyOneTurnFile)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace ardensk::bench
