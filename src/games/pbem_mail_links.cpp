/*
 * Builds the mailto links for a message to one seat or a mail to the other e-mail seats, and keeps
 * the marks of the nations a message goes to. A link joins stored addresses with a subject that
 * names the current phase, so its text depends on the game state at the moment of the call.
 * Addresses must pass the plain-address test, the parts are percent-encoded before they are
 * joined, and the length is tested last. An empty link stands for failure up to the 0 the mail
 * functions return. The marks live in game_context and play no part in the links.
 */
#include "games/pbem_mail_links.h"

#include <cstring>

#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/play_order.h"
#include "model/session/game_host.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {

namespace {

constexpr int kMailedSeats = 7;

auto& recipients = game_context.communication.message_recipients;

bool is_letter_or_digit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool is_address_char(char c)
{
    return is_letter_or_digit(c) || c == '.' || c == '_' || c == '+' || c == '-';
}

// A field filled to its last byte has no closing zero, so the scan stops at size instead of
// running on into the next field of the record.
std::string text_of(const char* field, std::size_t size)
{
    return std::string(field, strnlen(field, size));
}

std::string seat_address(int seat)
{
    return text_of(player_info[seat].email, sizeof player_info[seat].email);
}

// The note after a subject that says who plays which phase now.
std::string phase_note_of_diplomatic_message()
{
    const char* phase = phase_name_at(game_state.phase);
    if (current_phase_type() == PHASE_DIPLOMACY) return std::string("(All Playing ") + phase + " Phase)";
    return std::string("(") + nation_name_of(game_state.current_nation) + " Playing " + phase + " Phase)";
}

// This note brings its own leading space because all_players_link appends it straight to the
// subject; for the diplomatic note the caller supplies the space.
std::string phase_note_of_mail_to_all()
{
    const char* phase = phase_name_at(game_state.phase);
    if (current_phase_type() == PHASE_DIPLOMACY) {
        const int last = last_nation_in_phase(game_state.phase, 0);
        return std::string(" (All Playing ") + phase + " Phase, " + nation_name_of(last) + " To Load Sim Dip Files)";
    }
    return std::string(" (") + nation_name_of(game_state.current_nation) + " Playing " + phase + " Phase)";
}

// The link, or empty when it does not fit with its closing zero.
std::string fitting(std::string link)
{
    // With a limit of 2000, a link of 1999 characters still fits. A longer one is dropped whole,
    // since a cut could lose an address or split a %XX.
    return link.size() + 1 <= kMailLinkLimit ? link : std::string();
}

int open_link(const std::string& link)
{
    if (link.empty()) return 0;
    return game_host().open_mail_link(link) ? 1 : 0;
}

}  // namespace

void mark_message_recipients(int from, int to)
{
    for (int nation = 0; nation < static_cast<int>(recipients.size()); ++nation) {
        if (nation == from) continue;
        // Marks add up over calls until they are cleared, and the sender stays unmarked even when
        // to names it.
        if (to == nation || (to == -1 && is_major_power(nation))) recipients[static_cast<std::size_t>(nation)] = 1;
    }
}

void clear_message_recipients()
{
    recipients.fill(0);
}

const std::array<int, 10>& message_recipients()
{
    return recipients;
}

bool is_plain_email_address(const std::string& address)
{
    const std::size_t at = address.find('@');
    // Refuses "ann", "@b" and "ann@"; the next test refuses "a@b@c".
    if (at == std::string::npos || at == 0 || at + 1 >= address.size()) return false;
    if (address.find('@', at + 1) != std::string::npos) return false;
    for (std::size_t i = 0; i < address.size(); ++i)
        if (i != at && !is_address_char(address[i])) return false;
    return true;
}

std::string percent_encode(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        if (is_letter_or_digit(c) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
            continue;
        }
        // Where char is signed, the byte 0xE9 is negative and could not index the digits; as an
        // unsigned byte it gives E and 9, so %E9.
        const auto byte = static_cast<unsigned char>(c);
        encoded += '%';
        encoded += kHex[byte >> 4];
        encoded += kHex[byte & 0x0F];
    }
    return encoded;
}

std::string diplomatic_message_link(int from, int to)
{
    if (!player_info.valid_index(to)) return {};
    const std::string address = seat_address(to);
    if (!is_plain_email_address(address)) return {};
    const std::string subject = "[" + text_of(game_state.game_name, sizeof game_state.game_name) +
                                "]Diplomatic Message From " + nation_name_of(from) + " " +
                                phase_note_of_diplomatic_message();
    return fitting("mailto:" + percent_encode(address) + "?subject=" + percent_encode(subject));
}

std::string all_players_link(const std::string& subject)
{
    const int local = get_local_nation();
    std::string addresses;
    for (int seat = 0; seat < kMailedSeats; ++seat) {
        const int type = player_info[seat].type;
        if (seat == local || (type != PLAYER_TYPE_EMAIL_HOST && type != PLAYER_TYPE_EMAIL_CLIENT)) continue;
        const std::string address = seat_address(seat);
        if (!is_plain_email_address(address)) continue;
        // The comma stays unencoded because it separates addresses; no address can hold one, as
        // the plain test refuses it.
        if (!addresses.empty()) addresses += ',';
        addresses += percent_encode(address);
    }
    if (addresses.empty()) return {};
    return fitting("mailto:" + addresses + "?subject=" + percent_encode(subject + phase_note_of_mail_to_all()));
}

int mail_diplomatic_message(int from, int to)
{
    return open_link(diplomatic_message_link(from, to));
}

int mail_all_pbem_players(const std::string& subject)
{
    return open_link(all_players_link(subject));
}

}  // namespace ardensk
