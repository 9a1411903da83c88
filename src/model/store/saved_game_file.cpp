#include "model/store/saved_game_file.h"

#include <algorithm>
#include <cstring>

#include "model/store/scenario_database.h"

namespace ardensk {

namespace {

const SaveRecordBlock kRecordBlocks[] = {
    records_block<&SavedGameState::save_header, SaveRecordBounds>("save header"),
    // Saves made before seats signed their files end after the header.
    records_block<&SavedGameState::seat_keys, SaveRecordBounds>("seat keys").may_stop(),
};

constexpr std::uint64_t kBattleRecordBytes = sizeof(BATTLE);
constexpr std::uint64_t kOptionRecordBytes = sizeof(OPTION);

}  // namespace

std::span<const SaveRecordBlock> save_record_blocks()
{
    return kRecordBlocks;
}

// Areas and provinces are written only when used; the trailer's place
// counts every one of them.
std::uint64_t trailer_offset(int battle_count, int option_count)
{
    return static_cast<std::uint64_t>(kGedTrailerBase) +
           kBattleRecordBytes * static_cast<std::uint64_t>(std::max(battle_count, 0)) +
           kOptionRecordBytes * static_cast<std::uint64_t>(std::max(option_count, 0));
}

std::vector<char> trailer_records(const std::vector<std::string>& log_lines, int headline_count)
{
    const int headlines = std::clamp(headline_count, 0, kTurnHeadlineCount);
    std::vector<char> records((log_lines.size() + static_cast<std::size_t>(headlines)) * kTrailerLineBytes, '\0');
    char* at = records.data();
    for (const std::string& line : log_lines) {
        std::memcpy(at, line.data(), std::min(line.size(), kTrailerLineBytes - 1));
        at += kTrailerLineBytes;
    }
    const auto& entries = game_context.saved_game.turn_headlines;
    for (int i = 0; i < headlines; ++i) {
        std::memcpy(at, entries[i].text, kTrailerLineBytes);
        at[kTrailerLineBytes - 1] = '\0';
        at += kTrailerLineBytes;
    }
    return records;
}

std::optional<TrailerPlace> find_trailer(const std::byte* header, std::size_t header_offset, std::size_t file_size)
{
    TrailerPlace place;
    place.log_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, log_line_count));
    place.headline_count = field_at<std::int32_t>(header, offsetof(GED_HEADER, headline_count));
    if (place.log_count < 0 || place.headline_count < 0) return std::nullopt;
    const std::uint64_t lines =
        static_cast<std::uint64_t>(place.log_count) + static_cast<std::uint64_t>(place.headline_count);
    // The trailer stands where the writer puts it and ends the file: a file
    // cut short or grown at its end is damaged, not a shorter trailer.
    place.offset = header_offset + trailer_offset(field_at<std::int32_t>(header, offsetof(GED_HEADER, battle_count)),
                                                  field_at<std::int32_t>(header, offsetof(GED_HEADER, option_count)));
    if (file_size < place.offset || (file_size - place.offset) / kTrailerLineBytes != lines ||
        (file_size - place.offset) % kTrailerLineBytes != 0)
        return std::nullopt;
    return place;
}

void read_trailer_lines(const char* at, const TrailerPlace& place, SavedGameTrailer& trailer)
{
    trailer.log_lines.clear();
    trailer.log_lines.reserve(static_cast<std::size_t>(place.log_count));
    for (std::int32_t i = 0; i < place.log_count; ++i, at += kTrailerLineBytes)
        trailer.log_lines.emplace_back(at, strnlen(at, kTrailerLineBytes - 1));
    // Only as many headlines as there are entries to hold them are taken.
    trailer.headline_count = std::min<int>(place.headline_count, kTurnHeadlineCount);
    trailer.headline_records.assign(at, at + static_cast<std::size_t>(trailer.headline_count) * kTrailerLineBytes);
}

}  // namespace ardensk
