// The host's administration of a running game played between machines:
// who may use it, the seat grid and the edits of the selected seat, the
// backups for every player, replacing a player, and the political points,
// money and manpower the host gives a nation.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/context/game_context.h"

namespace ardensk {

/// The row of the administration's seat grid that is selected (row r is
/// seat r-1, which plays nation r-1); lives for the whole run.
inline int& admin_selected_row = game_context.seats.admin_selected_row;

inline constexpr const char* kAdminRefusedText =
    "Only The Game's Host Can Use The PBEM Administration Menu In This Game.";
inline constexpr const char* kAdminOutOfTurnText = "Cannot Perform This Function Out Of Your Turn!";
inline constexpr const char* kAdminBackupInCombatText = "Cannot Perform Backups In A Combat Phase!";

/// The largest amount of money or manpower one press gives or takes; a
/// treasury or a manpower count stays within +-kAdminHighestStock.
inline constexpr int kAdminLargestAmount = 100000;
inline constexpr int kAdminHighestStock = 1000000000;

/// True when the administration menu may be used here: in a DEV build, or
/// when "Allow PBEM Host GA Functions" (or the option of its slot) is on; in
/// a game between machines (play modes 1..4, or the current seat of types
/// 4..7) also only on the machine that holds the secret half of the game's
/// administrator key, so that an option no player can keep from another
/// never gives a client the host's powers.
bool admin_functions_allowed();

/// True when the administration's changes are logged for the others: the
/// play mode is not local and the current nation's live seat is not Human.
bool admin_log_applies();

/// Adds the line to the headline log when admin_log_applies.
void admin_log(const std::string& line);

/// True in a local game whose current nation's live seat is Human: then the
/// administration shows no addresses and knows no e-mail seats.
bool admin_local_human_game();

/// The grid's header row: "PLAYER NUM", "NATION", "NAME", "TYPE",
/// "EMAIL ADDRESS", "STATUS".
inline constexpr std::array<const char*, 6> kAdminGridHeaders = {"PLAYER NUM", "NATION", "NAME",
                                                                 "TYPE",       "EMAIL ADDRESS", "STATUS"};

/// One row of the seat grid: six cells.
using AdminGridRow = std::array<std::string, 6>;

/// The rows of the seat grid from the staged seats, row i+1 for nation i,
/// walking the nations from 0 while they are major powers (at most ten).
/// In a local Human game a staged e-mail seat becomes Human first and the
/// address column shows a single blank.
std::vector<AdminGridRow> admin_fill_player_grid();

/// Row `row` (1..10) alone, as admin_fill_player_grid writes it; empty
/// cells outside 1..10.
AdminGridRow admin_fill_player_row(int row);

/// The five items of the type list, item i for the seat type of
/// kAdminTypeOfItem[i].
inline constexpr std::array<const char*, 5> kAdminTypeItems = {"Easy Computer", "Medium Computer", "Hard Computer",
                                                               "Email Host", "Email Client"};
inline constexpr std::array<int, 5> kAdminTypeOfItem = {1, 2, 3, 6, 7};

/// The fields of the selected seat's edits.
struct AdminSeatFields {
    std::string nation;  ///< the nation's name (read-only edit)
    std::string name;    ///< the staged seat's name
    std::string email;   ///< its address; a single blank in a local Human game
    int type_item = -1;  ///< item of the type list; -1 leaves the list as it is
};

/// Shows seat `row` - 1 in the edits (after a staged e-mail seat became
/// Human in a local Human game); empty fields outside 1..10.
AdminSeatFields admin_show_player_type(int row);

/// The selected seat's edits written to its staged record: the name and
/// address cut to their fields; the type from the list's item (in a local
/// Human game only the computer items, any other making the seat Human).
void admin_set_seat_name(const std::string& text);
void admin_set_seat_email(const std::string& text);
void admin_set_seat_type_item(int item);

/// OK: -1 when the staged seats were made live; else the line of the map's
/// error texts that refused them (the seat check is left out in a local
/// game whose current seat is Human or computer while the administration
/// is allowed by its option). In play by e-mail the host's edits not yet
/// sent then go out in a sealed edits file (send_admin_edits).
int admin_commit_seats();

/// Writes one backup saved game per major power's seat, each the game as
/// that player loads it (his seat Human in a client game, the seats already
/// written Email Client, the host's seat Email Host), under the backup names
/// with the game's name and month, without the secret half of the game's
/// key. Computer seats are skipped unless `with_computer_seats`. The seats
/// and the play mode come back afterwards. The number of files that failed
/// (each shown with "ERROR! Could Not Create Save Game File!").
int admin_backup_loop(bool with_computer_seats);

/// Create Backups: refused in a combat phase (its message, with a beep);
/// asked; the sequence counter raised; a backup per seat that is not a
/// computer's; free unit moves off. 1 when done (the map's action mode then
/// goes back to 0, which the window sets), 0 when refused or not confirmed.
int admin_create_backups();

/// Replace Player: asked; the staged seats made live, the sequence counter
/// raised, the selected nation's grand strategy chosen anew, and a backup
/// per seat, computer seats too. 1 when done, 0 when not confirmed.
int admin_replace_player();

/// What Add PP, Add Money and Add Manpower give.
enum class AdminAmount { political_points, money, manpower };

/// Gives the selected nation the amount typed (a text that is no number
/// counts 0; negatives take): points kept in 0..39, money and manpower each
/// press within +-kAdminLargestAmount and the stock within
/// +-kAdminHighestStock. Refused out of the local nation's turn (its
/// message, with a beep). The nation is marked changed and the gift logged.
/// 1 when given, 0 when refused.
int admin_add_amount(AdminAmount what, const std::string& typed);

/// Raises the save header's sequence counter by one.
void admin_raise_sequence();

/// The question both the seat and the turn tools put: 6 yes, anything else
/// is taken as no (a cancelled question does nothing).
bool admin_confirms(const std::string& question, const std::string& prompt);

}  // namespace ardensk
