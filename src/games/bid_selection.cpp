/*
 * Reads a bid selection file into lines, checks them, then copies them into the staged seats and
 * the start war table. Entry i of each group sits at lines i, 7 + i and 14 + i and belongs to seat
 * kBidSelectionSeats[i]. The check runs over the whole file before the first seat is written, and
 * the copying relies on it for token counts and bid values.
 */
#include "games/bid_selection.h"

#include <charconv>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "games/seats.h"
#include "games/seat_password.h"
#include "model/session/game_messages.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

constexpr std::size_t kLongestLine = 254;  // characters of a line that are read
constexpr std::size_t kLargestFile = 64 * 1024;
constexpr int kGroup = static_cast<int>(kBidSelectionSeats.size());

auto& start_wars = game_context.seats.start_war_table;

std::string_view trimmed(std::string_view text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> tokens_of(const std::string& line)
{
    std::vector<std::string> tokens;
    std::stringstream in(line);
    for (std::string token; std::getline(in, token, ',');) tokens.push_back(token);
    // A line ending in a comma has an empty last token.
    if (!line.empty() && line.back() == ',') tokens.emplace_back();
    return tokens;
}

// The file's lines without their line ends, each cut to the characters a
// line is read with.
std::optional<std::vector<std::string>> file_lines(const std::string& path)
{
    const auto file = read_whole_file(resolve_game_path(path), kLargestFile);
    if (!file || !file->complete()) return std::nullopt;
    const std::string_view text(reinterpret_cast<const char*>(file->bytes().data()), file->bytes().size());
    std::vector<std::string> lines;
    std::size_t start = 0;
    // Lines past the 21st are ignored. Text after the last line break counts as a line, but a file
    // ending in a break gains no extra empty one, so an empty 21st line needs its own line break.
    while (start < text.size() && static_cast<int>(lines.size()) < kBidSelectionLines) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        lines.emplace_back(line.substr(0, kLongestLine));
        start = end + 1;
    }
    return lines;
}

// The whole token must be the number: " 12 " gives 12, while "12x", "+5" and an empty token give
// nothing. The range is that of the signed byte the import stores the bid in.
std::optional<int> whole_bid(std::string_view token)
{
    token = trimmed(token);
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    if (token.empty() || error != std::errc() || end != token.data() + token.size()) return std::nullopt;
    if (value < -128 || value > 127) return std::nullopt;
    return value;
}

// Every line of the file is as the import needs it.
bool lines_readable(const std::vector<std::string>& lines)
{
    // Comes first because the loop indexes lines up to 13 and the import up to 20 without further
    // checks.
    if (static_cast<int>(lines.size()) < kBidSelectionLines) return false;
    for (int i = 0; i < kGroup; ++i) {
        const std::vector<std::string> bid = tokens_of(lines[static_cast<std::size_t>(i)]);
        if (bid.size() < 3 || !whole_bid(bid[0])) return false;
        if (tokens_of(lines[static_cast<std::size_t>(kGroup + i)]).size() < kBidSelectionSeats.size()) return false;
    }
    return true;
}

}  // namespace

void clear_start_war_table()
{
    for (auto& row : start_wars)
        for (int& entry : row) entry = -1;
}

// Only sets wars: other entries of the row keep their value until clear_start_war_table resets
// them. The token's place is mapped through kBidSelectionSeats, so "War" as the third token of row
// 1 sets start_wars[1][5]. The match is case-sensitive.
bool parse_bid_import_line(int row, const std::string& line)
{
    if (row < 0 || row >= 10) return false;
    const std::vector<std::string> tokens = tokens_of(line);
    if (tokens.size() < kBidSelectionSeats.size()) return false;
    for (std::size_t k = 0; k < kBidSelectionSeats.size(); ++k)
        if (trimmed(tokens[k]) == "War") start_wars[row][kBidSelectionSeats[k]] = 1;
    return true;
}

bool import_bid_selection(const std::string& path)
{
    const std::optional<std::vector<std::string>> lines = file_lines(path);
    if (!lines || !lines_readable(*lines)) {
        show_game_message(-1, kBidSelectionProblemText, true);
        return false;
    }
    for (int i = 0; i < kGroup; ++i) {
        const int seat = kBidSelectionSeats[static_cast<std::size_t>(i)];
        PLAYER& player = player_staging[seat];
        const std::vector<std::string> bid = tokens_of((*lines)[static_cast<std::size_t>(i)]);
        // The optional holds a value here, since lines_readable accepted this same token.
        player.bid = static_cast<std::int8_t>(*whole_bid(bid[0]));
        set_text(player.name, bid[1].c_str());
        set_text(player.email, bid[2].c_str());
        parse_bid_import_line(seat, (*lines)[static_cast<std::size_t>(kGroup + i)]);
        const std::string& password = (*lines)[static_cast<std::size_t>(2 * kGroup + i)];
        // The password is hashed exactly as the line holds it, blanks included. An empty line, or
        // a hash that cannot be stored, takes the strip path, so the seat does not keep the hash
        // of whoever was staged there before.
        if (password.empty() || !store_password_hash(player, hash_password(password))) strip_password_hash(player);
    }
    return true;
}

}  // namespace ardensk
