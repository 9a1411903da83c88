/*
 * Judges the staged seats for remote play in one walk shared by e-mail and network games; a
 * RemotePlay value selects the host type, the client type and the address field. The host is
 * looked up before the walk, because a computer seat is judged by the host's address even when it
 * comes earlier in the table. The check only reads, and give_computer_seats_the_host_address does
 * the copying; both find the host through host_seat, so they use the same address.
 */
#include "games/seat_checks.h"

#include <cstring>
#include <string>

#include "games/player_record.h"
#include "games/seats.h"
#include "model/util/version.h"

namespace ardensk {

namespace {

constexpr int kCheckedSeats = 7;

// What differs between the check of a game by e-mail and over the network.
struct RemotePlay {
    int host_type;
    int client_type;
    bool network;
};

constexpr RemotePlay kEmailPlay{PLAYER_TYPE_EMAIL_HOST, PLAYER_TYPE_EMAIL_CLIENT, false};
constexpr RemotePlay kNetworkPlay{PLAYER_TYPE_HOST_IP, PLAYER_TYPE_CLIENT_IP, true};

std::string address_of(const PLAYER& seat, bool network)
{
    const char* text = network ? seat.ip_address : seat.email;
    const std::size_t size = network ? sizeof seat.ip_address : sizeof seat.email;
    // The length is capped at the field's size, so a text that fills the field without a
    // terminator is not read past its end.
    return std::string(text, strnlen(text, size));
}

bool is_computer_seat(int type)
{
    // Relies on the computer types being consecutive, from easy to hard.
    return type >= PLAYER_TYPE_EASY_AI && type <= PLAYER_TYPE_HARD_AI;
}

// The address of the last host seat, or nullptr when no seat is the host.
const PLAYER* host_seat(const RemotePlay& play)
{
    const PLAYER* host = nullptr;
    for (int seat = 0; seat < kCheckedSeats; ++seat)
        if (player_staging[seat].type == play.host_type) host = &player_staging[seat];
    return host;
}

bool two_seats_share_an_email()
{
    for (int a = 0; a < kCheckedSeats; ++a) {
        const PLAYER& first = player_staging[a];
        if (first.type != PLAYER_TYPE_EMAIL_HOST && first.type != PLAYER_TYPE_EMAIL_CLIENT) continue;
        for (int b = a + 1; b < kCheckedSeats; ++b) {
            const PLAYER& second = player_staging[b];
            if (second.type != PLAYER_TYPE_EMAIL_HOST && second.type != PLAYER_TYPE_EMAIL_CLIENT) continue;
            // Two empty addresses also count as equal, so in a DEV build, where empty ones pass
            // the walk, two e-mail seats left blank still give 89.
            if (address_of(first, false) == address_of(second, false)) return true;
        }
    }
    return false;
}

int check_remote_seats(const RemotePlay& play)
{
    const bool dev = is_dev_build();
    const PLAYER* host = host_seat(play);
    // Without a host this stays empty, so outside DEV builds a computer seat fails with 62 during
    // the walk, before the missing host can be reported as 63.
    const std::string host_address = host != nullptr ? address_of(*host, play.network) : std::string();
    bool host_seen = false;
    for (int seat = 0; seat < kCheckedSeats; ++seat) {
        const PLAYER& record = player_staging[seat];
        const int type = record.type;
        if (type == play.host_type) {
            // Unlike the other errors of the walk, this one holds in DEV builds too.
            if (host_seen) return kSeatErrorSecondHost;
            host_seen = true;
        }
        const bool remote = type == play.host_type || type == play.client_type;
        if (!remote && !is_computer_seat(type) && !dev) return kSeatErrorLocalSeat;
        const std::string address = is_computer_seat(type) ? host_address : address_of(record, play.network);
        if (address.empty() && !dev) return kSeatErrorNoAddress;
    }
    if (!host_seen && !dev) return kSeatErrorNoHost;
    if (!play.network && two_seats_share_an_email()) return kSeatErrorSharedAddress;
    return kSeatCheckPassed;
}

}  // namespace

int check_pbem_player_setup()
{
    return check_remote_seats(kEmailPlay);
}

int check_ip_player_setup()
{
    return check_remote_seats(kNetworkPlay);
}

void give_computer_seats_the_host_address(bool network)
{
    const PLAYER* host = host_seat(network ? kNetworkPlay : kEmailPlay);
    if (host == nullptr) return;
    const std::string address = address_of(*host, network);
    for (int seat = 0; seat < kCheckedSeats; ++seat) {
        PLAYER& record = player_staging[seat];
        if (!is_computer_seat(record.type)) continue;
        if (network) set_text(record.ip_address, address.c_str());
        else set_text(record.email, address.c_str());
    }
}

}  // namespace ardensk
