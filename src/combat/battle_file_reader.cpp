// Reading a battle exchange file received from the other side: the whole
// file is read and checked against the battle in hand before any of it is
// applied, so that a foreign, stale, tampered or cut-off file changes
// nothing.
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "combat/battle_files.h"
#include "combat/received_battle_checks.h"
#include "games/comm_state.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/load_counters.h"
#include "model/session/signed_file_check.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

constexpr int kLandCombatPhase = 6;
// The highest combat step a header may carry in param1; check_header accepts 0 to 15.
constexpr int kLastCombatStep = 15;
// Offsets of the parts in the order write_battle_file puts them: header, battle, combat block, one
// COUNTER per listed unit, dice, signature. The parts are raw copies of the structs, so a change
// to the layout of one of them changes the file format too.
constexpr std::size_t kHeaderBytes = sizeof(COMM_HEADER);
constexpr std::size_t kBattleAt = kHeaderBytes;
constexpr std::size_t kCombatBlockAt = kBattleAt + sizeof(BATTLE);
constexpr std::size_t kUnitsAt = kCombatBlockAt + sizeof(COMBAT_BLOCK);
// The size with every unit listed; a real file is shorter by one COUNTER for each unit not listed.
constexpr std::size_t kLargestFile =
    kUnitsAt + kUnitCount * sizeof(COUNTER) + sizeof(BATTLE_DICE) + kSeatSignatureBytes;

// The whole file: BATTLE_FILE_READ with its bytes, BATTLE_FILE_NOT_OPENED
// when it cannot be opened or read (a folder in its place), and
// BATTLE_FILE_BAD_DICE, unread, when it is longer than the largest battle
// file (bytes after its dice).
int read_file(const std::string& path, std::vector<char>& bytes)
{
    // battle_file_path gives an empty path for an area or slot outside the tables, so such a
    // request ends here as a file not opened.
    if (path.empty()) return BATTLE_FILE_NOT_OPENED;
    const std::optional<WholeFile> file = read_whole_file(resolve_game_path(path), kLargestFile);
    if (!file) return BATTLE_FILE_NOT_OPENED;
    if (file->too_large()) return BATTLE_FILE_BAD_DICE;
    if (!file->complete()) return BATTLE_FILE_NOT_OPENED;
    const auto* data = reinterpret_cast<const char*>(file->bytes().data());
    bytes.assign(data, data + file->bytes().size());
    return BATTLE_FILE_READ;
}

std::string file_path(int area, int slot, const std::string& folder_or_path)
{
    // With both numbers -1 the text is the path of the file itself; otherwise it is the folder in
    // which the battle's own file name is built.
    return area == -1 && slot == -1 ? folder_or_path : battle_file_path(area, slot, folder_or_path);
}

// Looks at the main lists only, as write_battle_file does when it chooses which unit records to
// write. The two tests must agree, or the records would be matched to the wrong units.
bool listed(const BATTLE& b, int unit) { return b.units[0][unit] != -1 || b.units[1][unit] != -1; }

// A received file taken apart and checked; applied only when `result` is 1.
struct ReceivedBattle {
    COMM_HEADER header{};
    BATTLE battle{};
    COMBAT_BLOCK block{};
    std::vector<int> units;  ///< the unit numbers the file carries, in order
    std::size_t dice_at = 0;
    int result = BATTLE_FILE_READ;
};

int check_header(const COMM_HEADER& h, int area, int slot)
{
    // Both numbers -1 leave the choice of battle to the header; otherwise param2 and param3 must
    // match the battle asked for.
    const bool named = area != -1 || slot != -1;
    if (h.type != kCommFileBattle || std::strncmp(h.game_name, game_state.game_name, sizeof h.game_name) != 0 ||
        h.turn != game_state.turn || h.param1 < 0 || h.param1 > kLastCombatStep)
        return BATTLE_FILE_BAD_HEADER;
    if (named && (h.param2 != area || h.param3 != slot)) return BATTLE_FILE_BAD_HEADER;
    // The battle must already be open here with the same two nations, which is why
    // scan_battle_files sets it up before it loads the file.
    const BATTLE* hand = find_battle_const(h.param2, h.param3);
    if (hand == nullptr || !hand->in_use() || h.param4 != hand->attacker || h.param5 != hand->defender)
        return BATTLE_FILE_BAD_HEADER;
    // The sender must be one of the two sides and must not have addressed the file to itself.
    const bool from_a_side = h.sender == hand->attacker || h.sender == hand->defender;
    if (!from_a_side || h.sender == h.next_nation) return BATTLE_FILE_WRONG_SENDER;
    // Read from the leading digits, as the writer does: "0012" gives 12, and a text without digits
    // gives 0.
    const int sequence = static_cast<int>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
    if (h.sequence != sequence) return BATTLE_FILE_OUT_OF_SEQUENCE;
    return BATTLE_FILE_READ;
}

ReceivedBattle take_apart(const std::vector<char>& bytes, int area, int slot)
{
    ReceivedBattle r;
    // The comma expression stores the refusal code and then returns r, so the first failed check
    // decides the result and nothing after it is read.
    if (bytes.size() < kHeaderBytes) return r.result = BATTLE_FILE_BAD_HEADER, r;
    std::memcpy(&r.header, bytes.data(), kHeaderBytes);
    if ((r.result = check_header(r.header, area, slot)) != BATTLE_FILE_READ) return r;
    if (bytes.size() < kCombatBlockAt) return r.result = BATTLE_FILE_BAD_BATTLE, r;
    std::memcpy(static_cast<void*>(&r.battle), bytes.data() + kBattleAt, sizeof(BATTLE));
    // Direct indexing is allowed here because check_header has already found this battle through
    // find_battle_const.
    const BATTLE& hand = battles[r.header.param2][r.header.param3];
    const BATTLE& b = r.battle;
    if (!received_battle_in_range(b, hand)) return r.result = BATTLE_FILE_BAD_BATTLE, r;
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (listed(b, unit)) r.units.push_back(unit);
    // The file holds no unit count; it follows from the lists in the battle record. With three
    // listed units the dice start three COUNTER sizes after kUnitsAt.
    r.dice_at = kUnitsAt + r.units.size() * sizeof(COUNTER);
    // This one bound covers the combat block and all the unit records, so the copies below stay
    // inside the buffer. With no unit listed it still covers the block.
    if (bytes.size() < r.dice_at) return r.result = BATTLE_FILE_BAD_UNITS, r;
    std::memcpy(static_cast<void*>(&r.block), bytes.data() + kCombatBlockAt, sizeof(COMBAT_BLOCK));
    if (!received_combat_block_in_range(r.block)) return r.result = BATTLE_FILE_BAD_UNITS, r;
    r.block.terminate_texts();
    for (std::size_t i = 0; i < r.units.size(); ++i) {
        const int unit = r.units[i];
        COUNTER record;
        std::memcpy(static_cast<void*>(&record), bytes.data() + kUnitsAt + i * sizeof(COUNTER), sizeof(COUNTER));
        // Each record is checked against this machine's unit of the same number, and one bad
        // record refuses the whole file.
        if (!unit_info.used(unit) || !received_unit_in_range(record, unit_info[unit], hand))
            return r.result = BATTLE_FILE_BAD_UNITS, r;
    }
    // The length must match exactly: a missing byte and an extra one are both refused.
    if (bytes.size() != r.dice_at + sizeof(BATTLE_DICE)) return r.result = BATTLE_FILE_BAD_DICE, r;
    return r;
}

// The other side's repeated loads of the hand-over are told to everyone.
void warn_of_repeated_loads(const COMM_HEADER& h)
{
    // The version field carries the sender's own load count for the battle, put there by
    // write_battle_file. A count of 1 or less is normal and stays silent; 3 gives "Loaded Battle 3
    // Times!".
    if (h.version <= 1 || !player_info.valid_index(h.sender)) return;
    const std::string text = bounded_text("%s Loaded Battle %d Times!", player_info[h.sender].name, h.version);
    add_headline(text);
    show_game_message(-1, text, true);
}

void apply(const ReceivedBattle& r, const std::vector<char>& bytes, int warn)
{
    // Nothing here can refuse any more, so this must run only on a result of BATTLE_FILE_READ.
    const COMM_HEADER& h = r.header;
    combat_step = h.param1;
    // Step, day and round are kept as the file gave them, because write_battle_file later builds
    // its load key from them to find the count made below.
    game_context.communication.loaded_battle_step = h.param1;
    game_context.communication.loaded_battle_day = r.battle.day;
    game_context.communication.loaded_battle_round = r.battle.round;
    if (warn == 1) warn_of_repeated_loads(h);
    BATTLE& b = battles[h.param2][h.param3];
    // The record keeps its own place whatever the file says.
    const int area = b.area, slot = b.slot;
    b = r.battle;
    b.area = area;
    b.slot = slot;
    if (warn == 1) {
        LoadKey key = running_game_load_key(get_local_nation());
        // Uses the round from the file, not b.round, which may be set to 0 further down; the key
        // would otherwise differ from the one the writer builds.
        const std::string battle_key = make_battle_key(h.param2, b.type, b.attacker, b.defender, h.param1,
                                                       r.battle.day, r.battle.round);
        key.key = battle_key;
        count_load(key);
    }
    combat_block = r.block;
    // Of each unit only what the battle changed is taken: the opponent does
    // not move, relink or remake the units.
    for (std::size_t i = 0; i < r.units.size(); ++i) {
        COUNTER record;
        // ReceivedBattle keeps only the unit numbers, so each record is copied again from the
        // offset at which take_apart checked it.
        std::memcpy(static_cast<void*>(&record), bytes.data() + kUnitsAt + i * sizeof(COUNTER), sizeof(COUNTER));
        const int unit = r.units[i];
        take_battle_changes(unit_info[unit], record);
        mark_unit_changed(unit);
    }
    std::memcpy(static_cast<void*>(&battle_dice), bytes.data() + r.dice_at, sizeof(BATTLE_DICE));
    // Steps 0 to 3 start with round 0 whatever round the file carries.
    if (h.param1 >= 0 && h.param1 <= 3) b.round = 0;
    // Must follow the copy of the combat block, which would overwrite both marks.
    if (h.param1 == 5) combat_block.chit_chosen[0] = combat_block.chit_chosen[1] = 1;
}

// Reads, checks and applies the file at `path` for the battle [area][slot]
// (both -1: the battle its header names).
int load_from(const std::string& path, int area, int slot, int warn)
{
    std::vector<char> bytes;
    if (const int read = read_file(path, bytes); read != BATTLE_FILE_READ) return read;
    // The signature covers the file as it arrived, so it is checked before the trailer is cut off
    // and before any field is used.
    if (const int signature = check_battle_file_signature(std::as_bytes(std::span(bytes)));
        signature != BATTLE_FILE_READ)
        return signature;
    // What follows reads the file as its sender signed it, without the trailer.
    bytes.resize(bytes.size() - kSeatSignatureBytes);
    // Needs the bytes without the trailer, since take_apart accepts no byte after the dice.
    const ReceivedBattle received = take_apart(bytes, area, slot);
    if (received.result != BATTLE_FILE_READ) return received.result;
    apply(received, bytes, warn);
    return BATTLE_FILE_READ;
}

}  // namespace

int check_battle_file_signature(std::span<const std::byte> bytes)
{
    COMM_HEADER h{};
    // A file too short for a header leaves h zeroed, and check_signed_file still judges the bytes
    // themselves.
    if (bytes.size() >= sizeof h) std::memcpy(&h, bytes.data(), sizeof h);
    SeatPublicKey key;
    // The key is looked up by the sender the header claims; a null pointer tells the check that no
    // key is held for that seat.
    const int code = check_signed_file(bytes, seat_public_key(h.sender, key) ? &key : nullptr);
    switch (code) {
    case kCommDone: return BATTLE_FILE_READ;
    case kCommHeaderFailed: return BATTLE_FILE_BAD_HEADER;
    case kCommRecordOutOfRange: return BATTLE_FILE_WRONG_SENDER;
    // Other codes pass through unchanged and are then read as battle file results, so their values
    // must agree with those.
    default: return code;
    }
}

int check_battle_file(int nation, int area, int slot, const std::string& folder_or_path)
{
    std::vector<char> bytes;
    const int read = read_file(file_path(area, slot, folder_or_path), bytes);
    if (read == BATTLE_FILE_NOT_OPENED) return -1;
    // Answers -2 for a file that is too long or too short, and for any file outside the land
    // combat phase.
    if (read != BATTLE_FILE_READ || bytes.size() < kHeaderBytes || current_phase_type() != kLandCombatPhase) return -2;
    COMM_HEADER header;
    std::memcpy(&header, bytes.data(), kHeaderBytes);
    return header.next_nation == nation ? 1 : 0;
}

int load_battle_file(int area, int slot, const std::string& folder_or_path, int warn)
{
    return load_from(file_path(area, slot, folder_or_path), area, slot, warn);
}

int load_chosen_battle_file(int area, int slot, const std::string& path, int warn)
{
    // A chosen file must be meant for a named battle; with both numbers -1 check_header would
    // accept whichever battle the header names.
    if (area == -1 && slot == -1) return BATTLE_FILE_BAD_HEADER;
    return load_from(path, area, slot, warn);
}

const char* battle_file_refusal_text(int result)
{
    switch (result) {
    case BATTLE_FILE_READ: return "";
    case BATTLE_FILE_NOT_OPENED: return "Could Not Load Battle!";
    case BATTLE_FILE_WRONG_SENDER: return "Battle File Was Not Sent By Your Opponent In This Battle!";
    case BATTLE_FILE_OUT_OF_SEQUENCE: return "Battle File Is Out Of Sequence! Contact Game Host!";
    case BATTLE_FILE_BAD_UNITS: return "Battle File Holds Units Not Of This Battle!";
    case BATTLE_FILE_BAD_DICE: return "Battle File Is Incomplete!";
    case BATTLE_FILE_UNSIGNED: return "Battle File Is Of An Older Version, Unsigned!";
    case BATTLE_FILE_NO_SEAT_KEY: return "Battle File Is From A Seat Whose Key This Game Does Not Hold!";
    case BATTLE_FILE_BAD_SIGNATURE: return "Battle File Is Not Signed By The Seat It Claims!";
    // Covers a bad header, a bad battle record and any code not listed above.
    default: return "Battle File Is Not Of This Battle!";
    }
}

std::string battle_file_refusal_message(int result, const std::string& path)
{
    std::vector<char> bytes;
    COMM_HEADER claimed{};
    // Reads the file again only to learn which seat it claims to come from; if that fails, claimed
    // stays zeroed.
    if (read_file(path, bytes) == BATTLE_FILE_READ && bytes.size() >= kHeaderBytes)
        std::memcpy(&claimed, bytes.data(), kHeaderBytes);
    const std::string named = comm_signature_refusal_text(result, claimed);
    // The text that can name the claimed seat comes first; when it is empty, the general text for
    // the code is used.
    return named.empty() ? battle_file_refusal_text(result) : named;
}

}  // namespace ardensk
