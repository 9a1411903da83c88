// The battle exchange files of play by e-mail: a battle between two human
// nations goes back and forth as a file until it is concluded. A file is a
// communication header, the battle record, the combat block, the records of
// the units the battle lists, the battle's dice and, closing it, the
// signature of the seat that sent it.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "games/comm_file_codes.h"
#include "games/comm_header_record.h"

namespace ardensk {

/// The combat step at which a fight is over.
inline constexpr int kCombatStepOver = 14;

/// Results of reading a battle file.
enum BattleFileResult : int {
    BATTLE_FILE_READ = 1,           ///< read and applied
    BATTLE_FILE_NOT_OPENED = -1,    ///< no such file, or it cannot be opened
    BATTLE_FILE_BAD_HEADER = -2,    ///< the header is short, or names another game, turn, battle or kind of file
    BATTLE_FILE_BAD_BATTLE = -3,    ///< the battle record is short or not the battle in hand
    BATTLE_FILE_BAD_UNITS = -4,     ///< the combat block or a unit record is short, or a unit is not of the battle
    BATTLE_FILE_BAD_DICE = -5,      ///< the dice are short, or bytes follow them
    BATTLE_FILE_WRONG_SENDER = -6,  ///< the sender is not the other side of the battle in hand
    BATTLE_FILE_OUT_OF_SEQUENCE = -7,  ///< the sequence counter is not this game's
    BATTLE_FILE_UNSIGNED = kCommUnsignedFormat,  ///< a file of the older version, which no seat signed
    BATTLE_FILE_NO_SEAT_KEY = kCommNoSeatKey,    ///< this game holds no key of the seat the header names
    BATTLE_FILE_BAD_SIGNATURE = kCommBadSignature,  ///< not signed by the seat the header names, or changed since
};

/// The first stage of reading a battle file, before anything of it is
/// read: its trailer must be the signature, with the key this game holds
/// for the seat its header names as the sender, of every byte before it
/// (the check every received file passes). BATTLE_FILE_READ;
/// BATTLE_FILE_BAD_HEADER for a file shorter than a header and its
/// trailer, BATTLE_FILE_WRONG_SENDER for a sender that is no seat, or
/// BATTLE_FILE_UNSIGNED, BATTLE_FILE_NO_SEAT_KEY, BATTLE_FILE_BAD_SIGNATURE.
int check_battle_file_signature(std::span<const std::byte> bytes);

/// The file of the battle [area][slot] in the folder:
/// "pbembattle_<game>_<area name, blanks as '_'><slot>.battle", the game's
/// name made safe as a file name; empty for an area outside or a name that
/// cannot be made safe.
std::string battle_file_path(int area, int slot, const std::string& folder);

/// The exchange folder of battle files: "Battles" in the game folder.
std::string battles_folder();

/// The area of the e-mail battle whose result the current nation awaits
/// (its first pending interaction is a message of kind 5); -1 when none.
int get_awaited_battle_area();

/// 1 when the battle's exchange file exists in the folder, else 0.
int battle_file_exists(int area, int slot, const std::string& folder);

/// With area and slot both -1: deletes every battle file of this game
/// from an earlier turn in the folder and returns how many; otherwise
/// deletes the battle's exchange file: 1 when it existed, else 0.
int purge_battle_files(int area, int slot, const std::string& folder = battles_folder());

/// Whose move the battle's file is: 1 the file says `nation` is to act, 0
/// another nation is, -1 it cannot be opened (or is a folder), -2 its
/// header cannot be read, it is longer than any battle file, or the current phase is not a land combat phase (phase index 6).
int check_battle_file(int nation, int area, int slot, const std::string& folder_or_path);

/// Reads a battle file and, only when it is the battle in hand, applies it:
/// the battle record, the combat block, the units (moved to their places)
/// and the dice, and sets combat_step to the step the file goes on from.
/// With area and slot both -1 `folder_or_path` is the whole path and the
/// header names the battle. The file is the battle in hand when it is a
/// battle file of this game and turn, for that battle and its two nations,
/// sent by the battle's other side with this game's sequence counter, and
/// carries exactly the units its battle record lists, each a unit the
/// battle in hand lists, of the same nation. A refused file changes
/// nothing. With `warn` 1 the load is counted, and a hand-over that the
/// other side loaded more than once is announced. BATTLE_FILE_READ (1) or
/// the refusal's BattleFileResult. The file's signature is checked first
/// (check_battle_file_signature).
int load_battle_file(int area, int slot, const std::string& folder_or_path, int warn);

/// load_battle_file for a file the player chose by its path, which must be
/// the file of the battle [area][slot] (the one awaited): a file of any
/// other battle is refused (BATTLE_FILE_BAD_HEADER) and changes nothing.
int load_chosen_battle_file(int area, int slot, const std::string& path, int warn);

/// The game's words for a refused battle file.
const char* battle_file_refusal_text(int result);

/// The game's words for the refused battle file at `path`: a file refused
/// for its signature is named by the seat its header claims; another
/// refusal is battle_file_refusal_text's.
std::string battle_file_refusal_message(int result, const std::string& path);

/// Writes the battle [area][slot] for `nation` to act on at `step` into the
/// folder (created when missing), sent by the local seat: the header, the
/// battle record, the combat block, the units it lists and the dice. The
/// file replaces the previous one only when written whole.
/// The local seat's signature closes the file, as it closes a turn file.
/// 1 written; -1 the battle is not in use or the file cannot be created;
/// -2 .. -6 the header, battle, combat block, a unit record or the dice
/// could not be written; -7 this machine cannot sign for the local seat.
int write_battle_file(int area, int slot, int nation, int step, const std::string& folder);

/// The nation that acts on the battle of two human seats after a click
/// moved it from `previous_step` to `step`, when that is the other side:
/// the attacker acts at steps 0, 2, 5, 7, 9, the defender at 1, 3, 6, 8, 10,
/// and step 4 is the attacker's when left and the defender's when reached.
/// -1 when the same side goes on acting, a step has no acting side, there
/// is no such battle, or a side's seat is a computer player's.
int get_battle_acting_nation(int area, int slot, int previous_step, int step);

/// Takes up the battle files of the running game in the folder that wait
/// for this machine: each battle file of this game and turn is set up as
/// its battle (the record cleared, its sides from the file, the area's
/// battle marked pending) and loaded without counting or warning; a file
/// that cannot be opened or is not this game's is passed over, and a file
/// the loading refuses leaves its battle as it was. `areas_to_show` (when
/// given) receives the areas of the taken-up battles the local nation
/// fights in. Returns their number.
int scan_battle_files(std::vector<int>* areas_to_show = nullptr, const std::string& folder = battles_folder());

}  // namespace ardensk
