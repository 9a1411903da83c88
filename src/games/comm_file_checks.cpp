#include "games/comm_file_checks.h"

#include <cctype>
#include <cstring>
#include <memory>

#include "ai/answers/strategy_counters.h"
#include "combat/received_battle_checks.h"
#include "games/comm_foreign_changes.h"
#include "games/comm_phase_end_checks.h"
#include "games/comm_prisoner_checks.h"
#include "games/seat_password.h"
#include "model/queries/game_clock.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/queries/relation_reads.h"
#include "model/tables/game_definition_record.h"
#include "rules/areas/area_placement.h"
#include "rules/minicode/minicode_codes.h"
#include "rules/minicode/minicode_replay_checks.h"

namespace ardensk {

namespace {

// The lowest leader link a record may carry: a leader while it commands.
constexpr int kLowestLeaderLink = -128;

// Whose records a file may change: any (only their numbers are checked),
// its sender's, or its sender's and what the work of a phase's end changes.
enum class SenderCheck { none, sender, phase_end };

// What every check of the records reads: the file, its sender, whose
// records it may change, and where the units stand once it is taken.
struct ReceivedFile {
    const CommFile& f;
    int sender;
    SenderCheck mode;
    UnitsAfterFile after;
};

CommRefusal refused(int code, const char* table, int number)
{
    return {code, std::string(table) + " " + std::to_string(number)};
}

bool valid_nation_or_none(int nation)
{
    return nation == -1 || nation_info.valid_index(nation);
}

// The sender may harm the forces of a nation it is at war with (losses,
// retreats), never take them over nor strengthen them.
bool enemy_of(int sender, int nation)
{
    if (!nation_info.valid_index(nation)) return false;
    const int power = controlling_power(nation);
    return at_war(sender, nation) || (nation_info.valid_index(power) && at_war(sender, power));
}

CommRefusal check_minicode(const CommFile& f)
{
    for (int i = 0; i < f.header.minicode_count; ++i) {
        const MINICODE& r = f.minicode[i];
        if (r.slot < 0 || r.slot >= kMinicodePerPlayer) return refused(kCommRecordOutOfRange, "command", i);
        if (minicode_buffer_of(r, f.header.sender) < 0) return refused(kCommRecordOutOfRange, "command", i);
    }
    return {};
}

CommRefusal check_areas(const ReceivedFile& in)
{
    const CommFile& f = in.f;
    const int sender = in.sender;
    const SenderCheck mode = in.mode;
    for (int i = 0; i < f.header.area_count; ++i) {
        const AINFO& r = f.areas[i];
        if (!ainfo.used(r.id) || !valid_nation_or_none(r.nation) || !valid_nation_or_none(r.controller) ||
            !valid_nation_or_none(r.city_controller))
            return refused(kCommRecordOutOfRange, "area", r.id);
        const AINFO& local = ainfo[r.id];
        AINFO taken = local;
        take_received_area_fields(taken, r);
        if (mode == SenderCheck::none || std::memcmp(&taken, &local, sizeof local) == 0) continue;
        if (sender_acts_for(sender, local.controller)) continue;
        // A unit placed in an area reckons its city's holder afresh as the
        // area's own, which gains no one anything.
        AINFO reckoned = local;
        reckoned.city_controller = local.controller;
        if (r.city_controller == local.controller && std::memcmp(&taken, &reckoned, sizeof local) == 0) continue;
        // A conquest takes an enemy's area, or only its city; a siege marks
        // it only; each where the sender's units stand or fought.
        const bool held_as_before = r.controller == local.controller && r.nation == local.nation;
        const bool city_as_before = r.city_controller == local.city_controller || r.city_controller == local.controller;
        if (enemy_of(sender, local.controller) && sender_fought_in(r.id, sender, in.after) &&
            (sender_acts_for(sender, r.controller) ||
             (held_as_before && (city_as_before || sender_acts_for(sender, r.city_controller)))))
            continue;
        if (mode == SenderCheck::phase_end && phase_end_may_change_area(r, local)) continue;
        return refused(kCommForeignRecord, "area", r.id);
    }
    return {};
}

// Whether the sender's part met the forces of an area of the province.
bool sender_fought_in_province(int province, int sender, const UnitsAfterFile& after)
{
    for (int area : ainfo.used_indices())
        if (ainfo[area].province == province && sender_fought_in(area, sender, after)) return true;
    return false;
}

CommRefusal check_provinces(const ReceivedFile& in)
{
    const CommFile& f = in.f;
    const int sender = in.sender;
    const SenderCheck mode = in.mode;
    for (int i = 0; i < f.header.province_count; ++i) {
        const PROVINCE& r = f.provinces[i];
        if (!province_info.used(r.id) || !valid_nation_or_none(r.owner) || !valid_nation_or_none(r.controller))
            return refused(kCommRecordOutOfRange, "province", r.id);
        const PROVINCE& local = province_info[r.id];
        if (mode == SenderCheck::none || std::memcmp(&r, &local, sizeof local) == 0) continue;
        if (sender_acts_for(sender, local.controller)) continue;
        if (enemy_of(sender, local.controller) && sender_acts_for(sender, r.controller) && r.owner == local.owner &&
            sender_fought_in_province(r.id, sender, in.after))
            continue;
        if (mode == SenderCheck::phase_end && phase_end_may_change_province(r, local)) continue;
        return refused(kCommForeignRecord, "province", r.id);
    }
    return {};
}

// Whether the received record is the local one but for the fields that
// `take` copies from it.
template <typename Record, typename TakeFields>
bool differs_only_in(const Record& r, const Record& local, TakeFields take)
{
    Record taken = local;
    take(taken, r);
    return std::memcmp(&taken, &r, sizeof r) == 0;
}

// Each machine's own notes in a nation's record: its log mark (where its
// headline list stood) and the seat type it keeps over the land combat
// (its own seats; the reader keeps its own in place of the received one).
void take_own_notes(NATION& to, const NATION& r)
{
    to.log_mark = r.log_mark;
    to.saved_player_type = r.saved_player_type;
}

bool same_nation_but_own_notes(const NATION& r, const NATION& local)
{
    return differs_only_in(r, local, &take_own_notes);
}

// Whether the nation is the sender's, or its free state in the file: a
// state the sender's part has just set up is the sender's only there.
bool senders_state(const CommFile& f, int sender, int nation)
{
    if (nation == sender) return false;
    if (sender_acts_for(sender, nation)) return true;
    for (int i = 0; i < f.header.nation_count; ++i)
        if (f.nations[i].id == nation) return f.nations[i].relation[sender] == RELATION_FREE_STATE;
    return false;
}

// A state the sender's part sets up from the provinces it holds (a
// kingdom it founds) is a nation without land here, depending on no one,
// that the received record makes the sender's free state.
bool founded_by_sender(const NATION& r, int sender)
{
    return r.id != sender && !is_major_power(r.id) && controlling_power(r.id) == -1 &&
           nation_owns_any_area(r.id) == 0 && r.relation[sender] == RELATION_FREE_STATE;
}

// A free state joins the wars of the power it depends on: the file of that
// power's part carries its enemies' records with their relation toward the
// state turned to war, and nothing else of them.
bool war_with_senders_state_only(const CommFile& f, const NATION& r, const NATION& local, int sender)
{
    if (!enemy_of(sender, r.id)) return false;
    return differs_only_in(r, local, [&f, sender](NATION& t, const NATION& x) {
        take_own_notes(t, x);
        for (int n = 0; n < kNationCount; ++n)
            if (x.relation[n] == RELATION_WAR && senders_state(f, sender, n)) t.relation[n] = x.relation[n];
    });
}

// The host plays every computer seat, and a computer's part answers at once
// what it asks of another computer seat (an ally's access, its standing
// answers): that part's file carries the other's record too.
bool computer_seats_both(int sender, int nation)
{
    return nation < kPlayerCount && is_computer_player(sender) == 1 && is_computer_player(nation) == 1;
}

// A computer power's grand strategy keeps its coalition marks in the
// counters of the nations the coalition concerns: its file may carry them.
bool strategy_counter_only(const NATION& r, const NATION& local, int sender)
{
    return is_computer_player(sender) == 1 && strategy_sets_counter_of(sender, r.id) &&
           differs_only_in(r, local, [](NATION& t, const NATION& x) { t.special_counter = x.special_counter; });
}

// Whether the file's part fought battles: a combat part, or a computer
// seat's movement part, which fights the battles of its move before it
// hands the turn on (a person's move hands it to its own combat part).
bool part_fought_battles(const COMM_HEADER& h)
{
    const int type = current_phase_type();
    if (is_combat(type)) return true;
    return is_movement(type) && is_combat(phase_type_at(game_state.phase + 1)) && is_computer_player(h.sender) == 1 &&
           h.next_nation != h.sender;
}

// A battle's conclusion moves the political points of the nations that
// fought it, so the file of a part that fought battles brings the points
// of the sender's enemies; nothing else of their records (their headline
// marks are each machine's notes, their kept seat types each machine's own).
bool battle_points_only(const CommFile& f, const NATION& r, const NATION& local, int sender)
{
    if (!part_fought_battles(f.header) || !enemy_of(sender, r.id)) return false;
    return differs_only_in(r, local, [](NATION& t, const NATION& x) {
        t.pp = x.pp;
        take_own_notes(t, x);
    });
}

CommRefusal check_nations(const ReceivedFile& in)
{
    const CommFile& f = in.f;
    const int sender = in.sender;
    const SenderCheck mode = in.mode;
    for (int i = 0; i < f.header.nation_count; ++i) {
        const NATION& r = f.nations[i];
        if (r.id < -1 || r.id >= kNationCount) return refused(kCommRecordOutOfRange, "nation", r.id);
        if (mode == SenderCheck::none || r.id == -1 || nation_record_passed_over(r)) continue;
        if (same_nation_but_own_notes(r, nation_info[r.id]) || sender_acts_for(sender, r.id)) continue;
        if (computer_seats_both(sender, r.id) || strategy_counter_only(r, nation_info[r.id], sender)) continue;
        if (battle_points_only(f, r, nation_info[r.id], sender) || prisoners_returned_only(f, r, nation_info[r.id])) continue;
        if (war_with_senders_state_only(f, r, nation_info[r.id], sender) || founded_by_sender(r, sender)) continue;
        if (mode == SenderCheck::phase_end && phase_end_may_change_nation(r, nation_info[r.id])) continue;
        return refused(kCommForeignRecord, "nation", r.id);
    }
    return {};
}

// Another seat's record may only repeat what this machine holds in the
// fields a received seat changes.
bool same_seat_but_password(const PLAYER& received, const PLAYER& local)
{
    PLAYER taken = local;
    take_received_seat_fields(taken, received, false);
    return std::memcmp(&taken, &local, sizeof taken) == 0;
}

CommRefusal check_seats(const ReceivedFile& in)
{
    const CommFile& f = in.f;
    const int sender = in.sender;
    const SenderCheck mode = in.mode;
    for (int i = 0; i < f.header.player_count; ++i) {
        const int seat = comm_file_seat(f.players[i]);
        if (seat < 0) return refused(kCommRecordOutOfRange, "seat", i);
        if (mode == SenderCheck::none || seat == sender || same_seat_but_password(f.players[i], player_info[seat]))
            continue;
        return refused(kCommForeignRecord, "seat", seat);
    }
    return {};
}

// The contacts of a phase are paired afresh in every part, for every unit
// where forces meet: a record that differs only in its pairing is no change
// of another nation's forces.
bool repaired_only(const COUNTER& r, const COUNTER& local)
{
    return differs_only_in(r, local, [](COUNTER& t, const COUNTER& x) { t.battle_state = x.battle_state; });
}

// A unit belongs to a nation, but for a record a scenario may hold out of the
// game under no nation (a dummy unit 0, say): the month's end resets every
// unit in use, so such a record travels too. On the map, or anywhere else
// off it, a unit without a nation stays refused.
bool nation_in_range(const COUNTER& r)
{
    return nation_info.valid_index(r.nation) || (r.nation == -1 && r.area == LOCATION_OUT_OF_GAME);
}

bool place_in_range(const COUNTER& r)
{
    if (r.area >= kAreaCount) return false;
    return r.area < 0 || (ainfo.used(r.area) && r.slot >= 0 && r.slot < AREALOC_BOX_COUNT);
}

// Every machine reckons the supply of any unit whenever a rule asks (the
// cost of a nation's supply, a depot's place in its chain): a record that
// differs from the local one only there brings that reckoning.
bool supply_reckoned_only(const COUNTER& r, const COUNTER& local)
{
    return differs_only_in(r, local, [](COUNTER& t, const COUNTER& x) {
        t.supply_state = x.supply_state;
        t.forage_flag = x.forage_flag;
    });
}

CommRefusal check_unit(const COUNTER& record, const ReceivedFile& in)
{
    const int sender = in.sender;
    const SenderCheck mode = in.mode;
    COUNTER r = record;
    r.leader_link = received_leader_link(r.leader_link);
    if (r.id == -1) {
        const int unit = deleted_unit_number(r);
        if (unit < 0) return refused(kCommRecordOutOfRange, "deleted unit", unit);
        const COUNTER& local = unit_info[unit];
        if (mode == SenderCheck::none || !local.in_use() || sender_acts_for(sender, local.nation)) return {};
        // A battle of the sender's part destroys what it fought, nothing else.
        if (enemy_of(sender, local.nation) && sender_fought_in(local.area, sender, in.after)) return {};
        if (mode == SenderCheck::phase_end && phase_end_may_delete_unit(unit)) return {};
        return refused(kCommForeignRecord, "unit", unit);
    }
    if (!unit_info.valid_index(r.id) || !nation_in_range(r) || !unit_classes.valid_index(r.class_index) ||
        !place_in_range(r))
        return refused(kCommRecordOutOfRange, "unit", r.id);
    // No unit stands in a box its area lacks or that holds none.
    if (r.area >= 0 && !area_box_holds_units(r.area, r.slot)) return refused(kCommUnplayableRecord, "unit", r.id);
    const COUNTER& local = unit_info[r.id];
    if (mode == SenderCheck::none || supply_reckoned_only(r, local)) return {};
    const bool own_now = !local.in_use() || sender_acts_for(sender, local.nation);
    if (own_now && sender_acts_for(sender, r.nation)) {
        if (links_of_senders_units(r, local, sender, in.after)) return {};
        return refused(kCommForeignLink, "unit", r.id);
    }
    if (local.in_use() && enemy_of(sender, local.nation) && battle_change_of_unit(r, local, sender, in.after))
        return {};
    if (local.in_use() && repaired_only(r, local)) return {};
    if (mode == SenderCheck::phase_end && phase_end_may_change_unit(r, local)) return {};
    return refused(kCommForeignRecord, "unit", r.id);
}

CommRefusal check_units(const ReceivedFile& in)
{
    for (int i = 0; i < in.f.header.unit_count; ++i)
        if (CommRefusal refusal = check_unit(in.f.units[i], in); refusal.code != kCommDone) return refusal;
    return {};
}

// The battle block passes the checks of a received battle file against the
// battle in hand at its place, and the sender fights on one of its sides.
CommRefusal check_battle(const ReceivedFile& in)
{
    if (in.f.header.has_battle == 0) return {};
    const BATTLE& b = in.f.battle[0];
    if (!ainfo.valid_index(b.area) || b.slot < 0 || b.slot >= kBattleSlots)
        return refused(kCommRecordOutOfRange, "battle in area", b.area);
    if (!ainfo.used(b.area) || !nation_info.valid_index(b.attacker) || !nation_info.valid_index(b.defender))
        return refused(kCommBadBattle, "battle in area", b.area);
    // A battle this machine does not hold yet is checked as it would begin:
    // its sides and kind as the file gives them, nobody listed yet.
    const auto fresh = std::make_unique<BATTLE>();
    fresh->clear();
    fresh->in_use_flag = 1;
    fresh->attacker = b.attacker;
    fresh->defender = b.defender;
    fresh->type = b.type;
    const BATTLE& live = battles[b.area][b.slot];
    if (!received_battle_in_range(b, live.in_use() ? live : *fresh))
        return refused(kCommBadBattle, "battle in area", b.area);
    if (in.mode != SenderCheck::none && !sender_acts_for(in.sender, b.attacker) && !sender_acts_for(in.sender, b.defender))
        return refused(kCommForeignRecord, "battle in area", b.area);
    return {};
}

}  // namespace

int minicode_buffer_of(const MINICODE& record, int sender)
{
    const bool named = record.kind == MC_KIND_TEXT || record.kind == kMinicodeKindNamedBuffer;
    const int nation = named ? record.arg[0] : sender;
    return nation >= 0 && nation < kPlayerCount ? nation : -1;
}

int deleted_unit_number(const COUNTER& record)
{
    int number = 0;
    int digits = 0;
    for (char c : record.name) {
        if (std::isdigit(static_cast<unsigned char>(c)) == 0 || digits == 4) break;
        number = number * 10 + (c - '0');
        ++digits;
    }
    return digits > 0 && unit_info.valid_index(number) ? number : -1;
}

void take_received_seat_fields(PLAYER& to, const PLAYER& received, bool whole_table)
{
    const PLAYER local = to;
    to = received;
    copy_password_hash(to, local);
    if (whole_table) return;
    to.type = local.type;
    std::memcpy(to.email, local.email, sizeof to.email);
}

void take_received_area_fields(AINFO& to, const AINFO& r)
{
    std::memcpy(to.pool_type, r.pool_type, sizeof to.pool_type);
    std::memcpy(to.pool_qty, r.pool_qty, sizeof to.pool_qty);
    std::memcpy(to.pool_turn, r.pool_turn, sizeof to.pool_turn);
    to.siege = r.siege;
    to.city_controller = r.city_controller;
    to.controller = r.controller;
    to.nation = r.nation;
}

int received_leader_link(int link)
{
    return link < kLowestLeaderLink || link >= kUnitCount ? -1 : link;
}

bool closes_the_phase(const COMM_HEADER& h)
{
    if (h.type != COMM_MOVE_FILE || h.sender != last_nation_in_phase(game_state.phase, 0)) return false;
    return h.turn > game_state.turn || (h.turn == game_state.turn && h.phase > game_state.phase);
}

bool nation_record_passed_over(const NATION& record)
{
    const NATION* local = nation_info.find(record.id);
    return current_phase_type() == PHASE_DIPLOMACY && local != nullptr && local->pbem_phase_done == 2;
}


CommRefusal check_comm_records(const CommFile& f)
{
    const int sender = f.header.sender;
    if (sender < 0 || sender >= kPlayerCount) return refused(kCommRecordOutOfRange, "sender", sender);
    // A game-start file is the host's whole game, read before this machine
    // holds one; only its numbers are checked. So is an administrator's
    // file, whose host's seal the header's check has already proved: the
    // administrator may change any nation. The file of the nation whose
    // part closed the phase carries the work of the phase's end and of the
    // next phase's start, done for every nation on its machine: beside its
    // sender's records, only what that work changes.
    SenderCheck mode = SenderCheck::sender;
    if (f.header.type == COMM_GAME_START || f.header.admin_marker != 0) mode = SenderCheck::none;
    else if (closes_the_phase(f.header)) mode = SenderCheck::phase_end;
    const auto in = std::make_unique<ReceivedFile>(ReceivedFile{f, sender, mode, {}});
    units_after_file(f, in->after);
    for (CommRefusal (*check)(const ReceivedFile&) :
         {&check_areas, &check_provinces, &check_nations, &check_seats, &check_units, &check_battle})
        if (CommRefusal refusal = check(*in); refusal.code != kCommDone) return refusal;
    return check_minicode(f);
}

}  // namespace ardensk
