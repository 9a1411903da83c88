/*
 * Reads a database file into memory, has check_scenario_database work out where its blocks lie,
 * and then answers questions about single records from that result. The extents are matched to the
 * block table by position, and the offsets count from the start of the file's bytes, so a
 * CheckedDatabase is of use only with the file it came from.
 */
#include "model/store/checked_database_file.h"

#include <cstring>

#include "model/store/database_block_table.h"
#include "model/store/saved_game_file.h"
#include "platform/paths.h"

namespace ardensk {

GED_HEADER CheckedDatabaseFile::header() const
{
    GED_HEADER header{};
    // Copied out because a byte offset need not be aligned for the struct. The size is not tested
    // here, so call this only after a result of CHECKED_FILE_OK or CHECKED_FILE_DAMAGED.
    std::memcpy(&header, file.bytes().data() + checked.header_offset, sizeof header);
    header.terminate_texts();
    return header;
}

int read_checked_database_file(const std::string& path, CheckedDatabaseFile& out)
{
    // A state file is a database with a trailer: the larger of the two.
    std::optional<WholeFile> file = read_whole_file(resolve_game_path(path), kLargestStateFileBytes);
    // On this return `out` is untouched; on the later ones it already holds the file.
    if (!file || !file->complete()) return CHECKED_FILE_UNOPENED;
    out.file = std::move(*file);
    const int result = check_scenario_database(out.file.bytes(), out.checked);
    if (result == DB_OK) return CHECKED_FILE_OK;
    // A file that ends within its header (or its counts) has none to read.
    if (result == DB_BAD_BEGINNING || out.file.bytes().size() < out.checked.header_offset + sizeof(GED_HEADER))
        return CHECKED_FILE_NO_HEADER;
    return CHECKED_FILE_DAMAGED;
}

std::optional<std::size_t> record_offset(const CheckedDatabase& checked, const char* block, int index)
{
    const int b = database_block_index(block);
    // The extents may be fewer than the table's blocks; a block without one counts as absent.
    if (b < 0 || static_cast<std::size_t>(b) >= checked.extents.size()) return std::nullopt;
    const BlockExtent& extent = checked.extents[static_cast<std::size_t>(b)];
    if (index < 0 || index >= extent.present) return std::nullopt;
    // With a block at offset 1000 and records of 200 bytes, record 3 starts at 1600.
    return extent.offset + database_blocks()[static_cast<std::size_t>(b)].record_size * static_cast<std::size_t>(index);
}

bool database_counts_match(const CheckedDatabase& a, const CheckedDatabase& b)
{
    return a.bounds.counts.nation_count == b.bounds.counts.nation_count && a.bounds.area_count == b.bounds.area_count &&
           a.bounds.province_count == b.bounds.province_count;
}

int records_present(const CheckedDatabase& checked, const char* block)
{
    const int b = database_block_index(block);
    if (b < 0 || static_cast<std::size_t>(b) >= checked.extents.size()) return 0;
    return checked.extents[static_cast<std::size_t>(b)].present;
}

}  // namespace ardensk
