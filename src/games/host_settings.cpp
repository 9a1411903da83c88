/*
 * Loads the host's settings and puts the master password hash into force. apply_host_settings
 * drives the chain: read_host_settings reads the file under a size cap, parse_host_settings picks
 * out the hash, and refusals go to stderr before the hash is set. A missing, oversized or
 * malformed file ends in an empty hash, not in an error returned to the caller.
 */
#include "games/host_settings.h"

#include <cstdio>
#include <optional>

#include "games/password_hash_bounds.h"
#include "games/seat_password.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

HostSettings parse_host_settings(std::string_view text)
{
    HostSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        // A last line without a newline leaves `end` at npos; the text must then become empty, as
        // end + 1 would wrap to 0 and the loop would read the same line forever.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Splits at the first '=' only, since an argon2id string holds more of them, as in "v=19".
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || trimmed(line.substr(0, equals)) != kMasterPasswordHashKey) continue;
        const std::string_view hash = trimmed(line.substr(equals + 1));
        // The last line of the name decides, as a later edit would expect.
        settings.master_hash_refused = !is_bounded_argon2id_hash(hash);
        // A malformed line after a good one clears the good hash too.
        settings.master_password_hash = settings.master_hash_refused ? std::string() : std::string(hash);
    }
    return settings;
}

HostSettings read_host_settings()
{
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(kHostSettingsPath), kLargestHostSettingsBytes);
    if (file && file->too_large()) {
        HostSettings refused;
        refused.file_too_large = true;
        return refused;
    }
    if (!file || !file->complete()) return {};
    const auto bytes = file->bytes();
    return parse_host_settings(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void apply_host_settings()
{
    const HostSettings settings = read_host_settings();
    if (settings.file_too_large)
        std::fprintf(stderr, "%s: the file is larger than %zu bytes and is not read; the master password stays off\n",
                     kHostSettingsPath, kLargestHostSettingsBytes);
    if (settings.master_hash_refused)
        std::fprintf(stderr, "%s: the %s line is not an argon2id hash; the master password stays off\n",
                     kHostSettingsPath, kMasterPasswordHashKey);
    set_master_password_hash(settings.master_password_hash);
}

}  // namespace ardensk
