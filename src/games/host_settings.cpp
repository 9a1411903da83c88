#include "games/host_settings.h"

#include <sodium.h>

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "games/seat_password.h"
#include "platform/paths.h"
#include "platform/whole_file.h"

namespace ardensk {

namespace {

constexpr std::string_view kArgon2idPrefix = "$argon2id$";
constexpr std::size_t kSaltCharacters = 22;  // 16 bytes in base64
constexpr std::size_t kHashCharacters = 43;  // 32 bytes in base64

std::string_view trimmed(std::string_view text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

// Reads the decimal number after `name` ("m=") at the front of `text`, and
// the text after it; false when there is none or it is larger than `most`.
bool take_number(std::string_view& text, std::string_view name, std::uint64_t most, std::uint64_t& number)
{
    if (text.substr(0, name.size()) != name) return false;
    text.remove_prefix(name.size());
    number = 0;
    std::size_t digits = 0;
    for (; digits < text.size() && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        number = number * 10 + static_cast<std::uint64_t>(text[digits] - '0');
        if (number > most) return false;
    }
    text.remove_prefix(digits);
    return digits > 0;
}

// A run of exactly `length` base64 characters (no padding) at the front.
bool take_base64(std::string_view& text, std::size_t length)
{
    if (text.size() < length) return false;
    for (char c : text.substr(0, length))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '/') return false;
    text.remove_prefix(length);
    return true;
}

// The form the password hashing writes, "$argon2id$v=19$m=<KiB>,t=<passes>,
// p=1$<salt>$<hash>" with a 16-byte salt and a 32-byte hash, and costs a
// check can pay: one wrong password must not hash for hours.
bool sane_argon2id_form(std::string_view hash)
{
    std::uint64_t version = 0, memory = 0, passes = 0, lanes = 0;
    hash.remove_prefix(kArgon2idPrefix.size());
    if (!take_number(hash, "v=", 19, version) || version != 19) return false;
    if (!take_number(hash, "$m=", kMostHashKibibytes, memory) || !take_number(hash, ",t=", kMostHashPasses, passes) ||
        !take_number(hash, ",p=", 1, lanes) || passes < 1 || lanes != 1)
        return false;
    for (const std::size_t length : {kSaltCharacters, kHashCharacters}) {
        if (hash.substr(0, 1) != "$") return false;
        hash.remove_prefix(1);
        if (!take_base64(hash, length)) return false;
    }
    return hash.empty();
}

// An argon2id hash string as the password hashing writes it: the right
// algorithm, room for its terminator, costs within bounds, nothing after
// the hash, and parameters libsodium can read.
bool well_formed_hash(std::string_view hash)
{
    if (hash.substr(0, kArgon2idPrefix.size()) != kArgon2idPrefix) return false;
    if (hash.size() >= crypto_pwhash_STRBYTES || !sane_argon2id_form(hash)) return false;
    if (sodium_init() < 0) return false;
    const std::string text(hash);
    return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

}  // namespace

HostSettings parse_host_settings(std::string_view text)
{
    HostSettings settings;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos || trimmed(line.substr(0, equals)) != kMasterPasswordHashKey) continue;
        const std::string_view hash = trimmed(line.substr(equals + 1));
        // The last line of the name decides, as a later edit would expect.
        settings.master_hash_refused = !well_formed_hash(hash);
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
