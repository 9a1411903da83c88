#include "model/store/scenario_database.h"

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/store/database_block_table.h"
#include "model/store/streamed_database_read.h"
#include "platform/atomic_file.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace fs = std::filesystem;

namespace ardensk {

namespace {

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

bool within(int value, int limit)
{
    return value >= 0 && value <= limit;
}

// A counts block that asks for more records than the tables hold (or for a
// negative number) marks a damaged file.
bool counts_fit(const GED_COUNTS& c)
{
    return within(c.nation_count, kNationCount) && within(c.area_count, kAreaCount) &&
           within(c.province_count, kProvinceCount) && within(c.class_count, kUnitClassCount) &&
           within(c.unit_count, kUnitCount) && within(c.player_count, kPlayerCount);
}

}  // namespace

int read_database_bounds(std::span<const std::byte> file, std::size_t& offset, DatabaseBounds& bounds)
{
    if (file.size() < sizeof(std::uint32_t)) return DB_BAD_BEGINNING;
    offset = 0;
    bounds.counts = GED_COUNTS::fixed();
    if (field_at<std::uint32_t>(file.data(), 0) == kGedFormatTag) {
        if (file.size() < kGedPrefixSize) return DB_BAD_BEGINNING;
        std::memcpy(&bounds.counts, file.data() + 4, sizeof bounds.counts);
        if (!counts_fit(bounds.counts)) return DB_BROKEN;
        offset = kGedPrefixSize;
    }
    if (file.size() - offset < sizeof(GED_HEADER)) return DB_BROKEN;
    const std::byte* header = file.data() + offset;
    bounds.area_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, area_count));
    bounds.province_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, province_count));
    bounds.battle_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, battle_count));
    bounds.option_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, option_count));
    return DB_OK;
}

bool unit_record_names_itself(const std::byte* record, std::size_t index)
{
    const auto id = field_at<std::int32_t>(record, offsetof(COUNTER, id));
    return id == -1 || id == static_cast<std::int32_t>(index);
}

bool nation_record_is_named(const std::byte* record)
{
    return field_at<std::int32_t>(record, offsetof(NATION, id)) == -1 || record[offsetof(NATION, name)] != std::byte{0};
}

namespace {

// The records of the block named `block` that the file holds whole.
std::span<const std::byte> block_records(std::span<const std::byte> file, const CheckedDatabase& checked,
                                         const char* block, std::size_t& record_size)
{
    const int b = database_block_index(block);
    record_size = database_blocks()[static_cast<std::size_t>(b)].record_size;
    const BlockExtent& extent = checked.extents[static_cast<std::size_t>(b)];
    return file.subspan(extent.offset, record_size * static_cast<std::size_t>(extent.present));
}

// A file of zeros - what a crash during a write or a failed copy leaves -
// passes every block check, so what the blocks hold must give it away.
bool holds_a_game(std::span<const std::byte> file, const CheckedDatabase& checked)
{
    std::size_t size = 0;
    const std::span<const std::byte> units = block_records(file, checked, "units", size);
    for (std::size_t i = 0; i * size < units.size(); ++i)
        if (!unit_record_names_itself(units.data() + i * size, i)) return false;
    const std::span<const std::byte> nations = block_records(file, checked, "nations", size);
    for (std::size_t i = 0; i * size < nations.size(); ++i)
        if (!nation_record_is_named(nations.data() + i * size)) return false;
    return true;
}

}  // namespace

int count_used_areas()
{
    return ainfo.count_used();
}

int count_used_provinces()
{
    return province_info.count_used();
}

int count_used_battles()
{
    int n = 0;
    for (const AreaBattles& area : std::as_const(battles))
        for (const BATTLE& b : area) n += b.is_stored() ? 1 : 0;
    return n;
}

int count_used_options()
{
    return option_table.count_used();
}

namespace {

void stamp_database_counts()
{
    db_header.area_count = count_used_areas();
    db_header.province_count = count_used_provinces();
    db_header.battle_count = count_used_battles();
    db_header.option_count = count_used_options();
}

}  // namespace

bool write_database_blocks(AtomicFile& out)
{
    stamp_database_counts();
    db_counts = GED_COUNTS::fixed();
    return write_blocks(database_blocks(), live_store, out);
}

int write_scenario_database(const char* path)
{
    stamp_database_counts();
    if (path == nullptr) return DB_CANNOT_OPEN;
    const std::filesystem::path target = resolve_game_path(path);
    // Writes the program (the scenario editor above all) was ended in the
    // middle of left their temporary files, as large as a database each.
    (void)remove_stale_temporaries(target.has_parent_path() ? target.parent_path() : std::filesystem::path("."),
                                   {".ged"});
    AtomicFile out;
    if (!out.open(target)) return DB_CANNOT_OPEN;
    if (!write_database_blocks(out) || !out.commit()) return DB_BROKEN;
    return DB_OK;
}

int check_scenario_database(std::span<const std::byte> file, CheckedDatabase& checked)
{
    const int opened = read_database_bounds(file, checked.header_offset, checked.bounds);
    if (opened != DB_OK) return opened;
    if (!check_blocks(database_blocks(), checked.bounds, file, checked.header_offset, checked.extents))
        return DB_BROKEN;
    return holds_a_game(file, checked) ? DB_OK : DB_NO_GAME;
}

void place_scenario_database(std::span<const std::byte> file, const CheckedDatabase& checked, GameStore& store)
{
    place_blocks(database_blocks(), std::span<const BlockExtent>(checked.extents), file, store);
    store.db_counts = checked.bounds.counts;
    // The blocks were copied past the table's marks: the areas of the
    // battles the file holds may hold them now.
    std::size_t size = 0;
    const std::span<const std::byte> placed = block_records(file, checked, "battles", size);
    for (std::size_t i = 0; i * size < placed.size(); ++i)
        store.battles.touch(field_at<std::int32_t>(placed.data() + i * size, offsetof(BATTLE, area)));
}

// The store changes only once the whole file was read and checked, so that
// a damaged file leaves the store exactly as it was: block by block with a
// rollback log, or, for a file that does not read as plainly as that, the
// whole file read and checked before anything is placed.
int read_scenario_database(const char* path)
{
    if (path == nullptr) return DB_CANNOT_OPEN;
    const fs::path resolved = resolve_game_path(path);
    if (const std::optional<int> streamed = stream_scenario_database(resolved, live_store)) return *streamed;
    const std::optional<WholeFile> file = read_whole_file(resolved, kLargestDatabaseBytes);
    // A failed read counts as the end of the file where it failed.
    if (!file) return DB_CANNOT_OPEN;
    if (file->too_large()) return DB_TOO_LARGE;
    CheckedDatabase checked;
    const int result = check_scenario_database(file->bytes(), checked);
    if (result != DB_OK) return result;
    place_scenario_database(file->bytes(), checked, live_store);
    return DB_OK;
}

namespace {

// Reads up to a header's bytes of a database over `header`; the bytes read,
// or -1 when the file cannot be opened and -2 when a read fails.
long read_header_bytes(const char* path, GED_HEADER& header)
{
    if (path == nullptr) return DB_CANNOT_OPEN;
    const FileHandle file(std::fopen(resolve_game_path(path).c_str(), "rb"), &std::fclose);
    if (!file) return DB_CANNOT_OPEN;
    const std::size_t got = std::fread(&header, 1, sizeof header, file.get());
    if (std::ferror(file.get())) return DB_BROKEN;
    header.terminate_texts();
    return static_cast<long>(got);
}

}  // namespace

int read_scenario_header(const char* path)
{
    // A file shorter than a header leaves the rest of db_header as it was.
    GED_HEADER header = db_header;
    const long got = read_header_bytes(path, header);
    if (got < 0) return static_cast<int>(got);
    db_header = header;
    return DB_OK;
}

int read_database_header(const char* path, GED_HEADER& header)
{
    GED_HEADER read{};
    const long got = read_header_bytes(path, read);
    if (got < 0) return static_cast<int>(got);
    if (got < static_cast<long>(sizeof read)) return DB_BROKEN;
    header = read;
    return DB_OK;
}

}  // namespace ardensk
