/*
 * Judges single text values by plain scanning, without asking whether an address or host exists.
 * An address is cut at its one '@' and each half goes to its own helper, while a server text loses
 * its scheme and is then held to a small character set.
 */
#include "games/mail_values.h"

#include <cctype>
#include <string>

namespace ardensk {

namespace {

constexpr std::size_t kLongestAddress = 254;
constexpr std::size_t kLongestLocalPart = 64;
constexpr std::size_t kLongestLabel = 63;

bool is_alnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

bool local_part_ok(std::string_view local)
{
    static constexpr std::string_view kSigns = "!#$%&'*+-/=?^_`{|}~.";
    // The empty test stands first because front() and back() need at least one character.
    if (local.empty() || local.size() > kLongestLocalPart || local.front() == '.' || local.back() == '.') return false;
    if (local.find("..") != std::string_view::npos) return false;
    for (const char c : local)
        if (!is_alnum(c) && kSigns.find(c) == std::string_view::npos) return false;
    return true;
}

bool domain_ok(std::string_view domain)
{
    int labels = 0;
    while (true) {
        // On the last label find gives npos, so substr takes the whole rest. "mail.example.org"
        // gives three labels; a dot at the end leaves an empty one, which is refused.
        const std::size_t dot = domain.find('.');
        const std::string_view label = domain.substr(0, dot);
        if (label.empty() || label.size() > kLongestLabel || label.front() == '-' || label.back() == '-') return false;
        for (const char c : label)
            if (!is_alnum(c) && c != '-') return false;
        ++labels;
        if (dot == std::string_view::npos) break;
        domain.remove_prefix(dot + 1);
    }
    return labels >= 2;
}

}  // namespace

bool has_control_character(std::string_view text)
{
    // Without the cast, bytes from 0x80 up would be negative where char is signed and count as
    // below 32.
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

bool is_email_address(std::string_view text)
{
    if (text.size() > kLongestAddress) return false;
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || text.find('@', at + 1) != std::string_view::npos) return false;
    return local_part_ok(text.substr(0, at)) && domain_ok(text.substr(at + 1));
}

bool is_mail_server(std::string_view text)
{
    for (const std::string_view scheme : {std::string_view("smtps://"), std::string_view("smtp://")})
        if (text.substr(0, scheme.size()) == scheme) text.remove_prefix(scheme.size());
    if (text.empty() || text.front() == '-' || text.front() == ':') return false;
    for (const char c : text)
        if (!is_alnum(c) && c != '.' && c != '-' && c != ':' && c != '[' && c != ']') return false;
    return true;
}

}  // namespace ardensk
