/*
 * Describes the layout of a communication file as one ordered table, where each entry pairs a
 * block of CommFile with a function that reads its record count from the header. Offsets and the
 * total size are sums over that table, so both follow from the header alone. The counts come from
 * the file unchecked; comm_file_size is where they are held against each block's capacity.
 */
#include "games/comm_file_block_table.h"

#include <algorithm>
#include <string_view>

namespace ardensk {

namespace {

using H = COMM_HEADER;

template <auto Member>
constexpr CommBlock block(const char* name, CommBlock::CountFn count)
{
    return records_block<Member, COMM_HEADER>(name).counted(count);
}

// Only a move file carries lines, and only an administrator file its seal.
int log_line_count(const H& h)
{
    // In any other kind of file param1 is not taken as a line count, so the block is empty.
    return h.type == COMM_MOVE_FILE ? h.param1 : 0;
}

int turn_headline_count(const H& h)
{
    return h.type == COMM_MOVE_FILE ? h.param2 : 0;
}

// The order here is the byte order of the file. The seal and the signature each cover every byte
// before them, so they stay last, the signature after the seal.
const CommBlock kBlocks[] = {
    records_block<&CommFile::header, COMM_HEADER>("header"),
    block<&CommFile::minicode>("minicode", [](const H& h) { return h.minicode_count; }),
    block<&CommFile::areas>("areas", [](const H& h) { return h.area_count; }),
    block<&CommFile::provinces>("provinces", [](const H& h) { return h.province_count; }),
    block<&CommFile::nations>("nations", [](const H& h) { return h.nation_count; }),
    block<&CommFile::players>("seats", [](const H& h) { return h.player_count; }),
    block<&CommFile::units>("units", [](const H& h) { return h.unit_count; }),
    // has_battle other than 0 and 1 asks for more than the one record.
    block<&CommFile::battle>("battle", [](const H& h) { return h.has_battle; }),
    block<&CommFile::log_lines>("headline lines", &log_line_count),
    block<&CommFile::turn_headlines>("turn headlines", &turn_headline_count),
    block<&CommFile::admin_key>("key", [](const H& h) { return h.type == COMM_GAME_START ? 1 : 0; }),
    block<&CommFile::seat_keys>("seat keys", [](const H& h) { return h.format == kCommSignedFormat && comm_file_carries_records(h.type) ? 1 : 0; }),
    block<&CommFile::admin_seal>("seal", [](const H& h) { return h.admin_marker != 0 ? 1 : 0; }),
    block<&CommFile::signature>("signature", [](const H& h) { return h.format == kCommSignedFormat ? 1 : 0; }),
};

// The first reserved byte of a seat record; the password hash, which
// also lies there, never travels.
constexpr std::size_t kSeatByte = 0;

}  // namespace

std::span<const CommBlock> comm_file_blocks()
{
    return kBlocks;
}

bool comm_file_carries_records(int type)
{
    return type == COMM_GAME_START || type == COMM_MOVE_FILE || type == COMM_PLAYER_SYNC || type == COMM_BATTLE ||
           type == COMM_IP_BUFFER || type == COMM_ADMIN_EDITS;
}

std::size_t comm_block_offset(const COMM_HEADER& header, std::string_view name)
{
    std::size_t offset = 0;
    for (const CommBlock& b : comm_file_blocks()) {
        if (name == b.name) return offset;
        // A negative count is taken as 0, since the cast to size_t would turn it into a huge
        // offset.
        offset += b.record_size * static_cast<std::size_t>(std::max(comm_block_count(b, header), 0));
    }
    return 0;
}

int comm_block_count(const CommBlock& block, const COMM_HEADER& header)
{
    // A block without a count function counts as full.
    return block.count != nullptr ? block.count(header) : block.capacity;
}

std::size_t comm_file_size(const COMM_HEADER& header)
{
    std::size_t size = 0;
    for (const CommBlock& b : comm_file_blocks()) {
        const int count = comm_block_count(b, header);
        // A has_battle of 2, for example, exceeds the single battle record and makes the whole
        // size 0.
        if (count < 0 || count > b.capacity) return 0;
        size += b.record_size * static_cast<std::size_t>(count);
    }
    return size;
}

int comm_file_seat(const PLAYER& seat)
{
    // A zeroed byte gives -1, no seat; 10 gives seat 9, and 11 is out of range again.
    const int number = seat.reserved_26[kSeatByte] - 1;
    return number >= 0 && number < kPlayerCount ? number : -1;
}

void set_comm_file_seat(PLAYER& seat, int number)
{
    seat.reserved_26[kSeatByte] = static_cast<std::uint8_t>(number + 1);
}

}  // namespace ardensk
