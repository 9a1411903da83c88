// The game's file work on the demo data set: the scenario database read and
// written, the table project and the game definition loaded, each paired
// with a raw read (or a raw write) of the same bytes. Goal: a database read
// at most 1.5 times its raw read, with the files alternating as well as the
// same file read again.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/rules_tables.h"
#include "model/tables/table_project_file.h"
#include "paired_timing.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "raw_file_read.h"

namespace fs = std::filesystem;

namespace ardensk::bench {
namespace {

constexpr const char* kDatabase = "Data\\databases\\wqmnw001.ged";

void use_demo_game_folder()
{
    set_game_folder(ARDENSK_GAME_FOLDER);
}

// Writes bytes as an atomic replace with one write call: a temporary file
// beside the target, fsync, rename.
void raw_atomic_write(const fs::path& target, const std::string& bytes)
{
    std::string temporary = target.string() + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) || ::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (std::rename(temporary.c_str(), target.c_str()) != 0) std::abort();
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

// A second database that differs from the demo's in its game year, written
// beside it, so that reads can alternate between two different files.
constexpr const char* kSecondDatabase = "Data\\databases\\bench_second.ged";

void write_second_database()
{
    if (read_scenario_database(kDatabase) != DB_OK) std::abort();
    ++game_state.year;
    if (write_scenario_database(kSecondDatabase) != DB_OK) std::abort();
}

// The two databases read in turn, each paired with the raw read of the
// file the game reads.
void BM_ScenarioDatabaseReadAlternating(benchmark::State& state)
{
    use_demo_game_folder();
    write_second_database();
    const char* names[2] = {kDatabase, kSecondDatabase};
    const fs::path paths[2] = {resolve_game_path(kDatabase), resolve_game_path(kSecondDatabase)};
    PairedTiming timing(state);
    int turn = 0;
    for (auto _ : state) {
        timing.raw([&] { raw_read(paths[turn]); });
        timing.own([&] {
            if (read_scenario_database(names[turn]) != DB_OK) std::abort();
        });
        turn = 1 - turn;
    }
    timing.report("to_raw_read");
    fs::remove(paths[1]);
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

void BM_ScenarioDatabaseWrite(benchmark::State& state)
{
    use_demo_game_folder();
    if (read_scenario_database(kDatabase) != DB_OK) std::abort();
    const fs::path folder = fs::path(ARDENSK_BINARY_DIR) / "bench-files";
    fs::create_directories(folder);
    const fs::path own_target = folder / "written.ged";
    const fs::path raw_target = folder / "raw.ged";
    const std::string bytes = file_contents(resolve_game_path(kDatabase));
    PairedTiming timing(state);
    for (auto _ : state) {
        timing.raw([&] { raw_atomic_write(raw_target, bytes); });
        timing.own([&] {
            if (write_scenario_database(own_target.c_str()) != DB_OK) std::abort();
        });
    }
    timing.report("to_raw_write");
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
    fs::remove_all(folder);
}
BENCHMARK(BM_ScenarioDatabaseWrite)->Unit(benchmark::kMillisecond)->Repetitions(5);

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
