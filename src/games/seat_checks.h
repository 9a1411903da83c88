// The checks of the staged seat table before a game by e-mail or over the
// network starts: one host, no seat played at this machine, an address for
// every seat. They only read the seats; the start paths give the computer
// seats the host's address when the game starts.
#pragma once

namespace ardensk {

/// The error text lines a seat check answers (lines of the error texts).
inline constexpr int kSeatCheckPassed = -1;
inline constexpr int kSeatErrorSecondHost = 60;     ///< a second host seat
inline constexpr int kSeatErrorLocalSeat = 61;      ///< a seat of this machine or of the other kind of remote play
inline constexpr int kSeatErrorNoAddress = 62;      ///< a remote seat without an address
inline constexpr int kSeatErrorNoHost = 63;         ///< no host seat
inline constexpr int kSeatErrorSharedAddress = 89;  ///< two e-mail seats with one address

/// Checks seats 0..6 of player_staging for a game by e-mail: -1 when they
/// suit one, else the first error line met, walking the seats in order: 60
/// at a second "Email Host" seat, 61 at a "Human" or IP seat, 62 at a seat
/// without an e-mail address (a computer seat counts with the host's); then
/// 63 when no seat is the "Email Host", and 89 when two e-mail seats have
/// exactly the same address. DEV builds pass 61, 62 and 63. Changes nothing.
int check_pbem_player_setup();

/// The same check for a game over the network, on PLAYER.ip_address with
/// "Host IP" as the host: 60 a second "Host IP", 61 a "Human" or e-mail seat,
/// 62 a seat without an address, 63 no "Host IP" (DEV builds pass 61 to 63);
/// equal addresses are allowed. Changes nothing.
int check_ip_player_setup();

/// Gives every computer seat (types 1..3) among seats 0..6 of
/// player_staging the address of the (last) host seat: its e-mail address
/// in a game by e-mail (`network` false), its IP address over the network,
/// so that the files of the computer's nations go to the host. Nothing when
/// there is no host seat.
void give_computer_seats_the_host_address(bool network);

}  // namespace ardensk
