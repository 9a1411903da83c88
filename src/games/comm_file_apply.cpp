#include "games/comm_file_apply.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "combat/battle_lists.h"
#include "combat/battle_screen_setup.h"
#include "games/comm_admin_key.h"
#include "games/comm_admin_records.h"
#include "games/comm_clock_checks.h"
#include "games/comm_file_signature.h"
#include "games/comm_file_writer.h"
#include "games/comm_messages.h"
#include "model/context/context_trial.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_mode_queries.h"
#include "model/session/game_messages.h"
#include "model/session/pending_interactions.h"
#include "model/store/change_marks.h"
#include "model/tables/game_definition_record.h"
#include "model/units/units_in_place.h"
#include "model/util/number_text.h"
#include "model/util/version.h"
#include "platform/paths.h"
#include "platform/whole_file.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_replay_checks.h"
#include "rules/nations/nation_turn_marker.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr const char* kVersionText =
    "Version Problem! Turn File Is From V%s\nEither Sending Player Or You Have Wrong Version\nPlease Contact Host!";

// The largest file any header may announce.
std::size_t largest_comm_file()
{
    std::size_t size = 0;
    for (const CommBlock& b : comm_file_blocks()) size += b.record_size * static_cast<std::size_t>(b.capacity);
    return size;
}

int local_sequence()
{
    return static_cast<int>(std::strtol(game_context.saved_game.save_header.sequence, nullptr, 10));
}

bool version_matches(const COMM_HEADER& h)
{
    const int code = h.version != 0 ? h.version : comm_version_code();
    return version_text(code) == kProgramVersion;
}

COMM_HEADER& last_taken_turn_file()
{
    return game_context.communication.last_taken_turn_file;
}


bool header_only(const COMM_HEADER& h)
{
    return h.minicode_count == 0 && h.area_count == 0 && h.province_count == 0 && h.nation_count == 0 &&
           h.player_count == 0 && h.unit_count == 0 && h.has_battle == 0 && h.admin_marker == 0;
}

// The header's checks, in order; kCommDone when the records may be read.
int check_header(const COMM_HEADER& h, std::span<const std::byte> bytes, bool check_sequence)
{
    if (!version_matches(h)) return kCommWrongVersion;
    if (h.type < COMM_GAME_START || h.type > COMM_ADMIN_EDITS) return kCommRecordOutOfRange;
    if (!comm_file_carries_records(h.type) && !header_only(h)) return kCommRecordOutOfRange;
    // Notices outside play by e-mail carry no game name; in play by e-mail
    // every file names its game.
    const bool named = h.game_name[0] != '\0' || comm_file_carries_records(h.type) || is_email_play();
    if (h.type != COMM_GAME_START && named && game_state.game_name[0] != '\0' &&
        std::strncmp(h.game_name, game_state.game_name, sizeof h.game_name) != 0)
        return kCommOtherGame;
    const std::size_t size = comm_file_size(h);
    if (size == 0 || h.sender < 0 || h.sender >= kPlayerCount) return kCommRecordOutOfRange;
    if (bytes.size() != size) return kCommWrongVersion;
    const bool admin = h.admin_marker != 0;
    if (h.type == COMM_ADMIN_EDITS && !admin) return kCommForgedAdmin;
    if (admin) {
        const std::size_t at = comm_block_offset(h, "seal");
        COMM_ADMIN_SEAL seal;
        std::memcpy(&seal, bytes.data() + at, sizeof seal);
        if (h.admin_marker != admin_key_marker() || !admin_seal_valid(bytes.first(at), seal))
            return kCommForgedAdmin;
    }
    if (!check_sequence) return kCommDone;
    // An administrator's file sets the counter, so each one is newer than
    // the last taken here: one taken before, or older, is refused.
    if (admin ? h.sequence <= local_sequence() : local_sequence() < h.sequence) return kCommOutOfSequence;
    if (h.type == COMM_MOVE_FILE && from_the_past(h)) return kCommOutOfSequence;
    return kCommDone;
}

// The file carries the whole of its sender's buffers. What this machine's
// own play left in them (a battle report broadcast into every seat's
// buffer) is not the sender's, and would be replayed as if it had sent it.
void apply_minicode(const CommFile& f)
{
    for (int seat = 0; seat < kPlayerCount; ++seat)
        if (sender_acts_for(f.header.sender, seat)) mc_clear(seat);
    for (int i = 0; i < f.header.minicode_count; ++i) {
        const MINICODE& r = f.minicode[i];
        minicode[minicode_buffer_of(r, f.header.sender)][r.slot] = r;
    }
}

// A record a newer administrator's file carried stays as that file set it:
// this file was written before it. (A sealed file is always the newer.)
bool kept_for_admin(bool (*newer)(int, int), int index, const COMM_HEADER& h)
{
    return h.admin_marker == 0 && newer(index, h.sequence);
}

// The administrator's edits change records on every machine alike: none is
// marked to go out again in this machine's next file.
bool marks_records(const COMM_HEADER& h)
{
    return h.type != COMM_ADMIN_EDITS;
}

void apply_areas(const CommFile& f)
{
    for (int i = 0; i < f.header.area_count; ++i) {
        const AINFO& r = f.areas[i];
        if (kept_for_admin(&admin_area_newer, r.id, f.header)) continue;
        take_received_area_fields(ainfo[r.id], r);
        if (marks_records(f.header)) mark_area_changed(r.id);
    }
}

void apply_provinces(const CommFile& f)
{
    for (int i = 0; i < f.header.province_count; ++i) {
        const int id = f.provinces[i].id;
        if (kept_for_admin(&admin_province_newer, id, f.header)) continue;
        province_info[id] = f.provinces[i];
        if (marks_records(f.header)) mark_province_changed(id);
    }
}

void apply_nations(const CommFile& f)
{
    clear_held_nations();
    const bool all_at_once = current_phase_type() == PHASE_DIPLOMACY;
    // Which records are passed over is decided by the state before the file.
    std::vector<bool> passed_over(static_cast<std::size_t>(f.header.nation_count));
    const bool newest = closes_the_phase(f.header);
    for (int i = 0; i < f.header.nation_count; ++i)
        passed_over[static_cast<std::size_t>(i)] = (!newest && nation_record_passed_over(f.nations[i])) ||
                                                   kept_for_admin(&admin_nation_newer, f.nations[i].id, f.header);
    for (int i = 0; i < f.header.nation_count; ++i) {
        const NATION& r = f.nations[i];
        if (passed_over[static_cast<std::size_t>(i)]) continue;
        hold_incoming_nation(r);
        if (r.id == -1 || r.name[0] == '\0') continue;
        // The seat types kept over the land combat are this machine's own
        // seats, which differ from the writer's (its own seat is Human).
        const std::int32_t own_seat_type = nation_info[r.id].saved_player_type;
        nation_info[r.id] = r;
        nation_info[r.id].saved_player_type = own_seat_type;
        if (marks_records(f.header)) mark_nation_changed(r.id);
    }
    // The file that closes the phase found every part done and began the
    // next phase with every nation's part open; any other file of the
    // diplomacy ends its sender's part here, whether it carries the
    // sender's record or not, so that the part is not taken twice.
    if (all_at_once && !newest && f.header.type == COMM_MOVE_FILE && nation_info.used(f.header.sender))
        nation_info[f.header.sender].pbem_phase_done = 2;
}

void apply_seats(const CommFile& f)
{
    auto& staging = game_context.seats.player_staging;
    for (int i = 0; i < f.header.player_count; ++i) {
        const int seat = comm_file_seat(f.players[i]);
        staging[seat] = player_info[seat];
        take_received_seat_fields(staging[seat], f.players[i], f.header.type == COMM_GAME_START);
    }
}

// Puts the unit at the record's place; false when even the forced
// placement cannot (a box the area lacks, or one that holds no units).
bool place_unit(int unit, const COUNTER& r)
{
    COUNTER& u = unit_info[unit];
    if (u.area >= 0 || u.area == LOCATION_ABOARD) (void)remove_from_area(u.area, u.slot, unit);
    u = r;
    u.area = LOCATION_UNPLACED;
    const ForcedPlacementScope forced;
    if (add_to_area(unit, r.area, r.slot) != kPlacementDone) return false;
    // Off the map the record's place is the writer's as it stands: the
    // turn a unit out until later returns at (a wounded leader), which
    // placing does not write, or the slot a move off the map left as it was.
    if (r.area < 0) {
        u.area = r.area;
        u.slot = r.slot;
    }
    return true;
}

// Takes the unit records; the number of the first unit that cannot stand
// where its record puts it, -1 when every one stands there.
int apply_units(const CommFile& f)
{
    std::vector<bool> taken(kUnitCount, false);
    for (int i = 0; i < f.header.unit_count; ++i) {
        COUNTER r = f.units[i];
        const bool deletion = r.id == -1;
        const int unit = deletion ? deleted_unit_number(r) : r.id;
        if (deletion && taken[static_cast<std::size_t>(unit)]) continue;
        r.leader_link = received_leader_link(r.leader_link);
        taken[static_cast<std::size_t>(unit)] = true;
        if (kept_for_admin(&admin_unit_newer, unit, f.header)) continue;
        if (deletion) {
            if (unit_info.used(unit)) delete_unit_counter(unit);
            // The freed record as the writer left it: a unit deleted here
            // and one that died there before it was freed differ otherwise
            // in what the dead record still holds.
            unit_info[unit] = r;
            continue;
        }
        COUNTER& u = unit_info[unit];
        if (u.area != r.area || u.slot != r.slot) {
            if (!place_unit(unit, r)) return unit;
            r.area = u.area;
            r.slot = u.slot;
        }
        u = r;
    }
    return -1;
}

// The units of a box, in no order: the received list may only reorder them.
std::vector<int> box_members(const std::int32_t (&list)[AREALOC_BOX_CAPACITY])
{
    std::vector<int> members;
    for (const std::int32_t unit : list)
        if (unit != -1) members.push_back(unit);
    std::sort(members.begin(), members.end());
    return members;
}

// Once the units stand where the file puts them, each received area takes
// the writer's contact flags (a battle to fight there, its city assaulted
// this turn), and its boxes the writer's order and top unit
// where they hold the same units: the order of the moves that made them is
// not in the unit records.
void apply_box_order(const CommFile& f)
{
    for (int i = 0; i < f.header.area_count; ++i) {
        const AINFO& r = f.areas[i];
        if (kept_for_admin(&admin_area_newer, r.id, f.header)) continue;
        AINFO& local = ainfo[r.id];
        // Placing the received units set the flag wherever they face an
        // enemy, as the moves did on the writer's machine; the writer's is
        // what the battles fought there left.
        local.battle_pending = r.battle_pending;
        local.siege_battle_done = r.siege_battle_done;
        for (int box = 0; box < AREALOC_BOX_COUNT; ++box) {
            if (box_members(r.loc_units[box]) != box_members(local.loc_units[box])) continue;
            const int top = r.loc_top[box];
            if (top != -1 && (top < 0 || top >= AREALOC_BOX_CAPACITY || r.loc_units[box][top] == -1)) continue;
            std::memcpy(local.loc_units[box], r.loc_units[box], sizeof local.loc_units[box]);
            local.loc_top[box] = top;
        }
    }
}

void apply_lines(const CommFile& f)
{
    if (f.header.type != COMM_MOVE_FILE) return;
    for (int i = 0; i < f.header.param1; ++i) add_headline_text(f.log_lines[i].text);
    // The file carries every turn headline its writer holds: none means the
    // writer's part emptied them (the builds' end does), and so they are
    // emptied here too.
    set_turn_headlines_from(reinterpret_cast<const char*>(f.turn_headlines.data()), f.header.param2);
}

// Takes every record of the file; the first unit that cannot be placed
// where its record puts it, -1 when all could.
int apply_records(const CommFile& f)
{
    apply_minicode(f);
    apply_areas(f);
    apply_provinces(f);
    apply_nations(f);
    apply_seats(f);
    if (const int unplaced = apply_units(f); unplaced >= 0) return unplaced;
    apply_box_order(f);
    if (f.header.has_battle == 1)
        if (BATTLE* b = find_battle(f.battle[0].area, f.battle[0].slot)) *b = f.battle[0];
    apply_lines(f);
    if (f.header.type == COMM_GAME_START) (void)adopt_admin_key(f.admin_key[0]);
    note_admin_records(f);
    take_comm_seat_keys(f);
    return -1;
}

// The first unit the game holds that the saved-game loader would refuse;
// -1 when a save of the game loads again.
int first_unit_out_of_place()
{
    for (int unit = 0; unit < kUnitCount; ++unit)
        if (!unit_in_place(live_store, unit)) return unit;
    return -1;
}

// Takes the staged records on trial: a file that would leave a unit the
// saved-game loader refuses is undone to the last byte. kCommDone when
// taken.
int take_records_on_trial(const CommFile& f, CommRefusal& why)
{
    ContextTrial trial;
    int unit = apply_records(f);
    if (unit < 0) unit = first_unit_out_of_place();
    if (unit < 0) return kCommDone;
    trial.undo();
    why = {kCommUnplayableRecord, "unit " + std::to_string(unit)};
    return why.code;
}

std::string with_version(const COMM_HEADER& h)
{
    const std::string version = version_text(h.version != 0 ? h.version : comm_version_code());
    std::string text = kVersionText;
    text.replace(text.find("%s"), 2, version);
    return text;
}

void take_over_clock(const COMM_HEADER& h)
{
    game_state.turn = h.turn;
    game_state.phase = static_cast<std::int8_t>(h.phase);
    game_state.current_nation = current_phase_type() == PHASE_DIPLOMACY ? get_local_nation() : h.next_nation;
    if (h.param3 != kCommEndOfMonth) return;
    // The month's end resets every nation's turn marker, the free slots
    // too, which no file carries: the reader resets them as the writer did.
    reset_nation_turn_marker();
    if (game_state.month >= 11) {
        game_state.month = 0;
        ++game_state.year;
    } else {
        ++game_state.month;
    }
}

}  // namespace

namespace {

// The stages after the signature, on the file's bytes: the header's
// checks, the records' checks against what the sender's part may change,
// then the records taken on trial. A game-start file only when
// `game_start` is set, which no other kind then is.
int apply_bytes(std::span<const std::byte> bytes, bool check_sequence, CommRefusal& why, bool game_start)
{
    if (bytes.size() < sizeof(COMM_HEADER)) return why.code = kCommHeaderFailed;
    std::memcpy(&comm_header, bytes.data(), sizeof comm_header);
    comm_header.game_name[sizeof comm_header.game_name - 1] = '\0';
    // A game-start file sets up a game and its key: only the join reads one.
    if ((comm_header.type == COMM_GAME_START) != game_start) return why.code = kCommWrongKind;
    why.code = check_header(comm_header, bytes, check_sequence);
    if (why.code != kCommDone) return why.code;

    auto staged = std::make_unique<CommFile>();
    std::vector<BlockExtent> extents;
    if (!check_blocks(comm_file_blocks(), comm_header, bytes, 0, extents)) return why.code = kCommWrongVersion;
    place_blocks(comm_file_blocks(), std::span<const BlockExtent>(extents), bytes, *staged);
    why = check_comm_records(*staged);
    if (why.code != kCommDone) return why.code;
    if (check_sequence && comm_header.type == COMM_MOVE_FILE) {
        why.code = check_received_clock(comm_header, last_taken_turn_file());
        if (why.code != kCommDone) return why.code;
    }
    // The game's key is taken once; a game that has one keeps it.
    if (game_start && !admin_key_adoptable(staged->admin_key[0])) return why.code = kCommForgedAdmin;
    const COMM_HEADER header = comm_header;
    if (take_records_on_trial(*staged, why) != kCommDone) {
        comm_header = header;
        return why.code;
    }
    if (check_sequence && header.type == COMM_MOVE_FILE) last_taken_turn_file() = header;
    return kCommDone;
}

// Reads the file whole, checks its seat's signature, then the rest.
int apply_file(const std::string& path, bool check_sequence, CommRefusal* refusal, bool game_start)
{
    CommRefusal local_refusal;
    CommRefusal& why = refusal != nullptr ? *refusal : local_refusal;
    why = {};
    const fs::path file = resolve_game_path(path);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec) return kCommCannotOpen;
    if (size < sizeof(COMM_HEADER)) return kCommHeaderFailed;
    if (size > largest_comm_file()) return kCommWrongVersion;
    const std::optional<WholeFile> whole = read_whole_file(file, largest_comm_file());
    if (!whole) return kCommCannotOpen;
    const std::span<const std::byte> bytes = whole->bytes();
    if (!whole->complete() || bytes.size() < sizeof(COMM_HEADER)) return kCommHeaderFailed;
    std::memcpy(&comm_header, bytes.data(), sizeof comm_header);
    comm_header.game_name[sizeof comm_header.game_name - 1] = '\0';
    // Nothing of a file is read before its seat's signature holds.
    why.code = check_comm_signature(bytes);
    if (why.code != kCommDone) return why.code;
    return apply_bytes(bytes, check_sequence, why, game_start);
}

}  // namespace

int apply_comm_file(const std::string& path, bool check_sequence, CommRefusal* refusal)
{
    return apply_file(path, check_sequence, refusal, false);
}

int apply_game_start_file(const std::string& path)
{
    return apply_file(path, false, nullptr, true);
}

int apply_comm_bytes(std::span<const std::byte> bytes, bool check_sequence, CommRefusal* refusal)
{
    CommRefusal local_refusal;
    CommRefusal& why = refusal != nullptr ? *refusal : local_refusal;
    why = {};
    return apply_bytes(bytes, check_sequence, why, false);
}

std::string comm_refusal_text(int code, const CommRefusal& refusal)
{
    const std::string what = refusal.record.empty() ? "" : " (" + refusal.record + ")";
    switch (code) {
    case kCommOutOfSequence: return "File Is Out Of Sequence! Contact Game Host!";
    case kCommWrongVersion:
        return version_matches(comm_header) ? "Turn File Is Damaged Or Incomplete! Contact Game Host!"
                                            : with_version(comm_header);
    case kCommForeignRecord:
        return std::string("Turn File Refused! It Changes What ") + nation_name_of(comm_header.sender) +
               " Neither Plays Nor Controls" + what;
    case kCommRecordOutOfRange: return "Turn File Refused! A Record Lies Outside Its Table" + what;
    case kCommForgedAdmin: return "Turn File Refused! Its Administrator Seal Is Not The Game Host's!";
    case kCommOtherGame: return "Turn File Refused! It Belongs To Another Game!";
    case kCommNotAwaitedPart:
        return std::string("Turn File Refused! It Is Not The Part This Game Awaits From ") +
               nation_name_of(comm_header.sender);
    case kCommForeignLink:
        return std::string("Turn File Refused! It Links A Unit Of ") + nation_name_of(comm_header.sender) +
               " To One It Neither Plays Nor Controls" + what;
    case kCommBadBattle:
        return std::string("Turn File Refused! The Battle ") + nation_name_of(comm_header.sender) +
               " Sent Holds Values No Battle Can Hold" + what;
    case kCommUnplayableRecord:
        return std::string("Turn File Refused! It Would Leave A Unit Where No Game Can Hold It, As ") +
               nation_name_of(comm_header.sender) + " Sent It" + what;
    case kCommWrongKind: return kNotATurnFileText;
    case kCommUnsignedFormat:
    case kCommNoSeatKey:
    case kCommBadSignature: return comm_signature_refusal_text(code, comm_header);
    case kCommCannotOpen:
    case kCommHeaderFailed: return "Could Not Read Turn File!";
    default: return "";
    }
}

namespace {

// A combat part ends on its sender's machine only once every battle it
// attacked in is concluded there, and its file brings the results. The
// copies of those battles this machine held as the other side are over
// with it, and so is the sender's wait for their battle files.
void close_battles_of_ended_combat_part(const COMM_HEADER& h)
{
    const int sender = h.sender;
    if (!is_combat(current_phase_type()) || sender != game_state.current_nation) return;
    if (h.turn == game_state.turn && h.phase == game_state.phase && h.next_nation == sender) return;
    // Between machines the writer forgot its battles wholly when the part
    // closed (nothing of them stays in the record, nor in the window's
    // lists): the reader's copies end the same way.
    const bool forget = is_email_play();
    for (int area = 0; area < kAreaCount; ++area)
        for (int slot = 0; slot < kBattleSlots; ++slot) {
            if (!battles[area][slot].in_use() || !sender_acts_for(sender, battles[area][slot].attacker)) continue;
            if (forget)
                forget_battle(area, slot);
            else
                clear_battle(area, slot);
        }
    if (forget) empty_battle_screen_lists();
    if (!pending_interactions.valid_index(sender)) return;
    for (int slot = 0; slot < kInteractionsPerPlayer; ++slot) {
        const INTERACTION& waiting = pending_interactions[sender][slot];
        if (waiting.in_use() && waiting.kind == 5) close_pending_interaction(sender, slot);
    }
}

}  // namespace

int process_move_file(const std::string& path)
{
    COMM_HEADER header{};
    if (read_comm_header(path, header) != kCommDone) return -1;
    if (header.sender == get_local_nation()) return 2;
    // Only a turn file plays a part: a game-start or edits file read here
    // would hand the clock back to an earlier point of the game.
    if (header.type != COMM_MOVE_FILE) {
        show_game_message(-1, kNotATurnFileText, true);
        return -1;
    }
    // A file of another version is refused before anything of it is used.
    if (!version_matches(header)) {
        show_game_message(-1, with_version(header), true);
        return -1;
    }
    CommRefusal refusal;
    const int applied = apply_comm_file(path, true, &refusal);
    if (applied != kCommDone) {
        show_game_message(-1, comm_refusal_text(applied, refusal), true);
        return -1;
    }
    if (header.admin_marker != 0)
        set_text(game_context.saved_game.save_header.sequence, std::to_string(header.sequence).c_str());
    if (process_comm_message(header) == 0) {
        show_game_message(-1, "Unable To Process Moves!", true);
        return -1;
    }
    close_battles_of_ended_combat_part(header);
    take_over_clock(header);
    return 1;
}

void hold_incoming_nation(const NATION& record)
{
    for (NATION& slot : held_nations)
        if (slot.id == -1) {
            slot = record;
            return;
        }
}

void commit_held_nations()
{
    for (const NATION& slot : held_nations)
        if (nation_info.valid_index(slot.id)) nation_info[slot.id] = slot;
}

void clear_held_nations()
{
    for (NATION& slot : held_nations) slot.clear();
}

}  // namespace ardensk
