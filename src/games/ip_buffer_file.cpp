/*
 * Checks the join file in ".\commout" against a seat: the host address must be well formed before
 * the file is opened, then the header at its start must match in type, sender and player count.
 */
#include "games/ip_buffer_file.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "games/comm_file_codes.h"
#include "games/comm_header_record.h"
#include "platform/paths.h"

namespace ardensk {

namespace {

constexpr std::size_t kLongestHostName = 253;

bool host_character(char c)
{
    // isalnum is undefined for negative values, hence the cast for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '.' || c == '-' || c == ':' || c == '[' ||
           c == ']';
}

}  // namespace

bool is_host_address(const std::string& address)
{
    return !address.empty() && address.size() <= kLongestHostName &&
           std::all_of(address.begin(), address.end(), host_character);
}

int open_ip_buffer_file(int nation, const std::string& host_address)
{
    if (!is_host_address(host_address)) return 0;
    std::FILE* file = std::fopen(resolve_game_path(kIpBufferPath).c_str(), "rb");
    if (file == nullptr) return 0;
    COMM_HEADER header{};
    // A file shorter than one header reads 0 items and is refused.
    const bool read = std::fread(&header, sizeof header, 1, file) == 1;
    std::fclose(file);
    return read && header.type == COMM_IP_BUFFER && header.sender == nation && header.player_count == 1 ? 1 : 0;
}

}  // namespace ardensk
