#include "games/password_hash_bounds.h"

#include <sodium.h>

#include <cctype>
#include <string>

namespace ardensk {

namespace {

constexpr std::string_view kArgon2idPrefix = "$argon2id$";
constexpr std::size_t kSaltCharacters = 22;  // 16 bytes in base64
constexpr std::size_t kHashCharacters = 43;  // 32 bytes in base64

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

}  // namespace

bool is_bounded_argon2id_hash(std::string_view hash)
{
    if (hash.substr(0, kArgon2idPrefix.size()) != kArgon2idPrefix) return false;
    if (hash.size() >= crypto_pwhash_STRBYTES || !sane_argon2id_form(hash)) return false;
    if (sodium_init() < 0) return false;
    const std::string text(hash);
    return crypto_pwhash_str_needs_rehash(text.c_str(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != -1;
}

}  // namespace ardensk
