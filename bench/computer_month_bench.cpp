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

#include "games/player_record.h"
#include "games/players_screen_view.h"
#include "model/context/game_context.h"
#include "model/queries/dice.h"
#include "model/session/game_host.h"
#include "model/store/database_catalogue.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "platform/paths.h"
#include "turns/player_phase.h"
#include "ui/new_game_start.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr int kMajors = 7;
constexpr std::uint32_t kSeed = 1805;

void seat_every_major(int type)
{
    for (int major = 0; major < kMajors; ++major) player_info[major].type = static_cast<std::int8_t>(type);
}

// Watches the computer's parts as the map window's host would: when a part
// begins in a later month than the one being played, the seats go to
// people, so that the sequencing stops there and the month is measured.
class MonthHost final : public GameHost {
public:
    explicit MonthHost(int month_turn) : month_turn_(month_turn) { install_game_host(this); }
    ~MonthHost() override { install_game_host(nullptr); }
    MonthHost(const MonthHost&) = delete;
    MonthHost& operator=(const MonthHost&) = delete;

    void set_turn_controls(int) override {}
    void headlines_changed() override {}
    void show_battle_window(int, int) override {}
    void show_computer_move(int) override {}
    void redraw_area_counters(int) override {}
    void redraw_map() override {}
    int choose_external_combat(int, int) override { return 0; }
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
    bool open_mail_link(const std::string&) override { return false; }

    int phases = 0;
    double slowest_ms = 0;

private:
    int month_turn_;
    std::chrono::steady_clock::time_point part_began_;
};

// The demo game started in a scratch copy of the built game folder, every
// major human so that the start plays no computer part; false when the
// start is refused.
bool start_demo_game(const fs::path& folder)
{
    fs::copy(ARDENSK_GAME_FOLDER, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    set_game_folder(folder);
    char name[kGdfNameSize] = {};
    if (find_gdf_file(name, sizeof name) == 0) return false;
    load_gdf(name, 1);
    list_game_databases();
    if (fill_scenario_list() <= 0 || !init_player_grid(0).empty()) return false;
    for (int seat = 0; seat < kMajors; ++seat) {
        select_player_row(seat + 1);
        set_seat_type("Human");
    }
    seed_dice(kSeed);
    return local_start(0, load_scenario_headless).started;
}

void BM_ComputerMonth(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const fs::path folder = fs::temp_directory_path() / ("ardensk_computer_month_bench_" + std::to_string(::getpid()));
    if (!start_demo_game(folder)) {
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
