// Plays the demo game with every major seated as the computer, from January
// 1805 for a number of months, and prints year by year what each major held,
// its treasury, manpower and points, its wars, battles and losses. Every
// message the game shows a person is printed; an error among them (a failed
// lookup, "ERROR ...") makes the run fail, and so does a month that never
// ends. With --twice the game is
// played again from the same start and seed, and both runs must leave the
// same store and the same developer log.
//
//   all_computer_games [--months N] [--seed S] [--level easy|medium|hard]
//                      [--log FILE] [--twice]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <unistd.h>

#include "computer_game_record.h"
#include "demo_computer_start.h"
#include "model/context/game_context.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "platform/background_writes.h"
#include "platform/scripted_seam.h"
#include "quiet_game_host.h"
#include "turns/player_phase.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr int kLastTurnOf1815 = 132;
constexpr int kMostPartsInAMonth = 400;  // far more than seven majors' parts; past it the month is stuck

struct Options {
    int months = kLastTurnOf1815;
    std::uint32_t seed = 1805;
    int level = PLAYER_TYPE_HARD_AI;
    std::string log_file;
    bool twice = false;
};

bool parse(int argc, char** argv, Options& options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool has_value = i + 1 < argc;
        if (arg == "--months" && has_value) {
            options.months = std::atoi(argv[++i]);
        } else if (arg == "--seed" && has_value) {
            options.seed = static_cast<std::uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (arg == "--level" && has_value) {
            const std::string level = argv[++i];
            if (level == "easy") options.level = PLAYER_TYPE_EASY_AI;
            else if (level == "medium") options.level = PLAYER_TYPE_MED_AI;
            else if (level == "hard") options.level = PLAYER_TYPE_HARD_AI;
            else return false;
        } else if (arg == "--log" && has_value) {
            options.log_file = argv[++i];
        } else if (arg == "--twice") {
            options.twice = true;
        } else {
            return false;
        }
    }
    return options.months > 0;
}

// A running hash of bytes (FNV-1a, 64 bits).
struct Fingerprint {
    std::uint64_t value = 1469598103934665603ull;
    void add(const void* data, std::size_t size)
    {
        const auto* bytes = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ bytes[i]) * 1099511628211ull;
    }
    template <typename Table>
    void add_table(const Table& table)
    {
        add(table.data(), sizeof(*table.data()) * static_cast<std::size_t>(table.end() - table.begin()));
    }
};

// A message that reports a fault rather than news of the game.
bool is_error_message(const std::string& text)
{
    return text.rfind("Could Not", 0) == 0 || text.rfind("ERROR", 0) == 0;
}

std::uint64_t store_fingerprint()
{
    Fingerprint f;
    f.add(&game_state, sizeof game_state);
    f.add_table(player_info);
    f.add_table(nation_info);
    f.add_table(unit_info);
    f.add_table(ai_nation);
    f.add_table(ainfo);
    f.add_table(province_info);
    return f.value;
}

// Watches the computer's parts as the map window's host would, reads the
// headlines and the developer log as each part begins, and hands the seats
// to people once the last month is played (or a month never ends), so that
// the sequencing returns.
class GameWatch final : public QuietGameHost {
public:
    GameWatch(const Options& options, std::ofstream* log) : options_(options), log_(log) {}

    void show_computer_phase(const std::string&) override
    {
        take_in();
        if (game_state.year != year_) {
            if (played_in_year_) record.close_year(year_);
            year_ = game_state.year;
            played_in_year_ = false;
            // How far a long run has come, unbuffered, for a run stopped early.
            std::fprintf(stderr, "reached %d (turn %d)\n", year_, game_state.turn);
        }
        if (game_state.turn != turn_) {
            turn_ = game_state.turn;
            parts_in_month_ = 0;
        }
        if (game_state.turn > options_.months) return stop();
        played_in_year_ = true;
        if (++parts_in_month_ > kMostPartsInAMonth) {
            stuck = true;
            stop();
        }
    }

    // What the game wrote since the last part: the headlines read and
    // dropped, the developer log kept in the fingerprint (and the file).
    void take_in()
    {
        // Read and dropped: the log only grows, and each line goes on top.
        record.read_headlines(headline_log().headlines);
        clear_headlines();
        record.note_units();
        record.note_events(std::to_string(game_state.year) + " " + month_name(game_state.month));
        for (const std::string& line : debug_log_lines()) {
            log_fingerprint.add(line.data(), line.size());
            if (log_ != nullptr) *log_ << line << '\n';
        }
        clear_debug_log();
    }

    // The year the game stopped in, when any of it was played.
    void finish()
    {
        take_in();
        if (played_in_year_) record.close_year(year_);
    }

    ComputerGameRecord record;
    Fingerprint log_fingerprint;
    bool stuck = false;

private:
    void stop() { seat_every_major(PLAYER_TYPE_HUMAN); }

    const Options& options_;
    std::ofstream* log_;
    int year_ = 0;
    int turn_ = 0;
    int parts_in_month_ = 0;
    bool played_in_year_ = false;
};

struct RunResult {
    std::uint64_t store = 0;
    std::uint64_t log = 0;
    bool failed = false;
};

RunResult play(const Options& options, const GameContext& start, std::ofstream* log)
{
    game_context = start;
    seed_dice(options.seed);
    seat_every_major(options.level);
    ScriptedSeam seam;
    GameWatch watch(options, log);
    const auto began = std::chrono::steady_clock::now();
    end_player_phase();
    watch.finish();
    // The game's time includes the autosaves' writes it left pending.
    wait_for_background_writes();
    const int failed_writes = take_failed_background_writes();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;

    RunResult result;
    std::printf("%s", watch.record.table().c_str());
    for (const std::string& event : watch.record.events()) std::printf("event: %s\n", event.c_str());
    std::printf("played to %s %d (turn %d) in %.1f s\n", month_name(game_state.month), game_state.year,
                game_state.turn, took.count());
    for (const ScriptedSeam::Shown& shown : seam.messages) {
        const bool error = is_error_message(shown.text);
        std::printf("%s: %s: %s\n", error ? "ERROR MESSAGE" : "message", shown.title.c_str(), shown.text.c_str());
        if (error) result.failed = true;
    }
    if (failed_writes > 0) {
        std::printf("ERROR MESSAGE: %d autosaves failed on the disk after the last one\n", failed_writes);
        result.failed = true;
    }
    if (watch.stuck) {
        std::printf("STUCK: a month of more than %d computer parts\n", kMostPartsInAMonth);
        result.failed = true;
    }
    if (game_state.turn <= options.months) std::printf("the game ended before the last month\n");
    result.store = store_fingerprint();
    result.log = watch.log_fingerprint.value;
    std::printf("store %016llx  log %016llx\n", static_cast<unsigned long long>(result.store),
                static_cast<unsigned long long>(result.log));
    return result;
}

int run(const Options& options)
{
    const fs::path folder = fs::temp_directory_path() / ("ardensk_all_computer_" + std::to_string(::getpid()));
    if (!start_demo_game_headless(folder, options.seed)) {
        std::fprintf(stderr, "the demo game did not start\n");
        return 2;
    }
    const auto start = std::make_unique<GameContext>(game_context);
    std::ofstream log;
    if (!options.log_file.empty()) log.open(options.log_file);
    const RunResult first = play(options, *start, log.is_open() ? &log : nullptr);
    int status = first.failed ? 1 : 0;
    if (options.twice) {
        const RunResult second = play(options, *start, nullptr);
        const bool same = second.store == first.store && second.log == first.log;
        std::printf("the second run %s\n", same ? "left the same store and log" : "DIFFERS");
        if (!same || second.failed) status = 1;
    }
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    return status;
}

}  // namespace
}  // namespace ardensk::bench

int main(int argc, char** argv)
{
    ardensk::bench::Options options;
    if (!ardensk::bench::parse(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: all_computer_games [--months N] [--seed S] [--level easy|medium|hard] [--log FILE] "
                     "[--twice]\n");
        return 2;
    }
    return ardensk::bench::run(options);
}
