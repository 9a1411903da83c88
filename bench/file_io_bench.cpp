// The game's file work on the demo data set: the scenario database read and
// written, the table project and the game definition loaded, each paired
// with a raw read (or a raw write) of the same bytes in the same rounds.
// Goals: a database read at most 1.35 times its raw read, with the store
// just reset and the files alternating with a played game's; a write at
// most 1.1 times the same durable raw write, on the disk and in memory.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>

#include "demo_computer_start.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"
#include "model/tables/table_project_file.h"
#include "paired_timing.h"
#include "platform/atomic_file.h"
#include "platform/background_writes.h"
#include "platform/paths.h"
#include "quiet_game_host.h"
#include "raw_file_read.h"
#include "turns/player_phase.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr const char* kDatabase = "Data\\databases\\wqmnw001.ged";

void use_demo_game_folder()
{
    set_game_folder(ARDENSK_GAME_FOLDER);
}

// Writes bytes as a durable atomic replace with one write call: a temporary
// file beside the target, fsync, rename, and the folder synced so that the
// rename lasts, as the game's atomic files do.
void raw_atomic_write(const fs::path& target, const std::string& bytes)
{
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) std::abort();
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::fsync(folder) != 0) std::abort();
    ::close(folder);
}

// Writes bytes to a fresh temporary file with one write call and removes it:
// the raw cost of the bytes without fsync or rename.
void raw_unsynced_write(const fs::path& target, const std::string& bytes)
{
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    ::close(fd);
    ::unlink(temporary.c_str());
}

std::string file_contents(const fs::path& path)
{
    std::string bytes(fs::file_size(path), '\0');
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr || std::fread(bytes.data(), 1, bytes.size(), f) != bytes.size()) std::abort();
    std::fclose(f);
    return bytes;
}

void BM_ScenarioDatabaseRead(benchmark::State& state)
{
    use_demo_game_folder();
    const fs::path path = resolve_game_path(kDatabase);
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] { raw_read(path); });
        timing.own([&] {
            if (read_scenario_database(kDatabase) != DB_OK) std::abort();
        });
    }
    timing.report("to_raw_read");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * fs::file_size(path)));
}
BENCHMARK(BM_ScenarioDatabaseRead)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The demo played by the computer for a month, its database written beside
// the demo's in a copy of the game folder (which becomes the game folder):
// hundreds of its pages differ from the demo's, as between a scenario and
// a saved game. The number of differing pages in `pages`.
constexpr const char* kPlayedDatabase = "Data\\databases\\bench_played.ged";

class PlayedMonthHost final : public QuietGameHost {
public:
    void show_computer_phase(const std::string&) override
    {
        if (game_state.turn > 1) seat_every_major(PLAYER_TYPE_HUMAN);
    }
};

std::size_t differing_pages(const std::string& a, const std::string& b)
{
    constexpr std::size_t kPage = 4096;
    std::size_t pages = 0;
    for (std::size_t at = 0; at < std::max(a.size(), b.size()); at += kPage)
        pages += a.compare(std::min(at, a.size()), kPage, b, std::min(at, b.size()), kPage) != 0 ? 1 : 0;
    return pages;
}

fs::path write_played_database(std::size_t& pages)
{
    const fs::path folder = fs::temp_directory_path() / ("ardensk_file_io_bench_" + std::to_string(::getpid()));
    if (!start_demo_game_headless(folder, 1805)) std::abort();
    seat_every_major(PLAYER_TYPE_HARD_AI);
    {
        PlayedMonthHost host;
        end_player_phase();
    }
    wait_for_background_writes();
    if (write_scenario_database(kPlayedDatabase) != DB_OK) std::abort();
    pages = differing_pages(file_contents(resolve_game_path(kDatabase)), file_contents(resolve_game_path(kPlayedDatabase)));
    return folder;
}

// The demo's database and the played game's read in turn, each into a store
// reset just before, as a new game or a load starts from; each paired with
// the raw read of the file the game reads.
void BM_ScenarioDatabaseReadAlternating(benchmark::State& state)
{
    std::size_t pages = 0;
    const fs::path folder = write_played_database(pages);
    const char* names[2] = {kDatabase, kPlayedDatabase};
    const fs::path paths[2] = {resolve_game_path(kDatabase), resolve_game_path(kPlayedDatabase)};
    PairedTiming timing(state);
    int turn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        reset_store();
        state.ResumeTiming();
        timing.raw([&] { raw_read(paths[turn]); });
        timing.own([&] {
            if (read_scenario_database(names[turn]) != DB_OK) std::abort();
        });
        turn = 1 - turn;
    }
    timing.report("to_raw_read");
    state.counters["pages_differing"] = static_cast<double>(pages);
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}
BENCHMARK(BM_ScenarioDatabaseReadAlternating)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The demo database read into a store reset just before, as a new game or
// a loaded scenario starts from.
void BM_ScenarioDatabaseReadIntoResetStore(benchmark::State& state)
{
    use_demo_game_folder();
    const fs::path path = resolve_game_path(kDatabase);
    PairedTiming timing(state);
    for (auto _ : state) {
        state.PauseTiming();
        reset_store();
        state.ResumeTiming();
        timing.raw([&] { raw_read(path); });
        timing.own([&] {
            if (read_scenario_database(kDatabase) != DB_OK) std::abort();
        });
    }
    timing.report("to_raw_read");
}
BENCHMARK(BM_ScenarioDatabaseReadIntoResetStore)->Unit(benchmark::kMillisecond)->Repetitions(5);

// The folders the write is measured in: 0 on the disk (beside the build),
// 1 in memory (/dev/shm), where only the writer's own work and the file
// system's remain.
fs::path write_folder(int where)
{
    const std::string name = "ardensk-bench-files-" + std::to_string(::getpid());
    return where == 0 ? fs::path(ARDENSK_BINARY_DIR) / name : fs::path("/dev/shm") / name;
}

// The atomic write against the raw durable write of the same bytes, in the
// same rounds, the side that goes first changing every round so that
// neither gains from the other's flushed caches.
void BM_ScenarioDatabaseWrite(benchmark::State& state)
{
    use_demo_game_folder();
    if (read_scenario_database(kDatabase) != DB_OK) std::abort();
    const fs::path folder = write_folder(static_cast<int>(state.range(0)));
    fs::create_directories(folder);
    const fs::path own_target = folder / "written.ged";
    const fs::path raw_target = folder / "raw.ged";
    const std::string bytes = file_contents(resolve_game_path(kDatabase));
    PairedTiming timing(state);
    bool raw_first = true;
    for (auto _ : state) {
        const auto raw = [&] { timing.raw([&] { raw_atomic_write(raw_target, bytes); }); };
        if (raw_first) raw();
        timing.own([&] {
            if (write_scenario_database(own_target.c_str()) != DB_OK) std::abort();
        });
        if (!raw_first) raw();
        raw_first = !raw_first;
    }
    timing.report("to_raw_write");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_ScenarioDatabaseWrite)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("in_memory")
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5);

// The writer's own cost: the blocks written to the temporary file and the
// file dropped, neither synced nor renamed, against one unsynced write of
// the same bytes.
void BM_ScenarioDatabaseWriteWithoutSync(benchmark::State& state)
{
    use_demo_game_folder();
    if (read_scenario_database(kDatabase) != DB_OK) std::abort();
    const fs::path folder = fs::path(ARDENSK_BINARY_DIR) / "bench-files";
    fs::create_directories(folder);
    const std::string bytes = file_contents(resolve_game_path(kDatabase));
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] { raw_unsynced_write(folder / "raw.ged", bytes); });
        timing.own([&] {
            AtomicFile out;
            if (!out.open(folder / "written.ged") || !write_database_blocks(out)) std::abort();
            out.discard();
        });
    }
    timing.report("to_raw_write");
    fs::remove_all(folder);
}
BENCHMARK(BM_ScenarioDatabaseWriteWithoutSync)->Unit(benchmark::kMillisecond)->Repetitions(5);

void BM_TableProjectLoad(benchmark::State& state)
{
    use_demo_game_folder();
    if (read_scenario_header(kDatabase) != DB_OK) std::abort();
    const auto path = table_project_path(db_header.table_file);
    if (!path) std::abort();
    PairedTiming timing(state);
    for (auto _ : state) {
        // Emptied first, as a scenario load empties them: a project read
        // over the tables it gave them would copy nothing.
        state.PauseTiming();
        reset_rules_tables();
        state.ResumeTiming();
        timing.raw([&] { raw_read(*path); });
        timing.own([&] {
            if (read_table_project(db_header.table_file) != kRulesTableCount) std::abort();
        });
    }
    timing.report("to_raw_read");
}
BENCHMARK(BM_TableProjectLoad)->Unit(benchmark::kMillisecond);

void BM_GameDefinitionLoad(benchmark::State& state)
{
    use_demo_game_folder();
    char name[kGdfNameSize] = {};
    if (find_gdf_file(name) != 1) std::abort();
    const fs::path path = resolve_game_path(std::string("Data\\") + name);
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] { raw_read(path); });
        timing.own([&] { load_gdf(name, 1); });
    }
    timing.report("to_raw_read");
}
BENCHMARK(BM_GameDefinitionLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ardensk::bench
