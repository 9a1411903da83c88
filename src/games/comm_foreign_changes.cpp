/*
 * Compares a received unit record with the live one to decide whether a sender may change a unit
 * it does not play, and whether the links in a record may stand. units_after_file has to run
 * first: it fills the table of nations and areas that the other tests take as `after`.
 * battle_change_of_unit first asks whether the sender's part met the unit in its area, then checks
 * losses, place and links, and last compares whole records. The tests read unit_info and battles
 * but leave the live game as it is.
 */
#include "games/comm_foreign_changes.h"

#include <cstring>

#include "games/comm_file_checks.h"
#include "model/areas/geography.h"
#include "model/queries/battle_records.h"
#include "model/units/units_in_place.h"
#include "rules/minicode/minicode_replay_checks.h"

namespace ardensk {

namespace {

// Looks at each unit both as the file leaves it and as it stands live, so a sender's unit that the
// file moves away or deletes still proves the sender was in the area.
bool senders_unit_in(int area, int sender, const UnitsAfterFile& after)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const std::size_t i = static_cast<std::size_t>(unit);
        if (after.area[i] == area && sender_acts_for(sender, after.nation[i])) return true;
        const COUNTER& local = unit_info[unit];
        if (local.in_use() && local.area == area && sender_acts_for(sender, local.nation)) return true;
    }
    return false;
}

// A battle moves a unit it fought only back to a neighbouring area, into
// its other boxes there, or off the map (to its pool, out of the game).
bool retreat_place(const COUNTER& r, const COUNTER& local)
{
    // The box within the area may differ here, as with_battle_fields takes the received slot.
    if (r.area == local.area) return true;
    if (r.area < 0) return known_place_off_the_map(r.area);
    // A unit already off the map has a negative area and fails here, so a battle cannot bring it
    // back; the same test keeps that number from border_type, whose -1 means the areas do not
    // touch.
    return local.area >= 0 && ainfo.used(r.area) && border_type(local.area, r.area) != -1;
}

// A link the battle may let go: kept as it was, or now none.
bool link_let_go_or_kept(int received, int local)
{
    // With a local link of 12, a received 12 or -1 passes and 15 fails; with a local -1 only -1
    // passes.
    return received == local || received == -1;
}

bool links_let_go_or_kept(const COUNTER& r, const COUNTER& local)
{
    if (!link_let_go_or_kept(r.leader_link, local.leader_link) || !link_let_go_or_kept(r.carrier, local.carrier))
        return false;
    // Cargo is compared entry by entry at the same index, so a list closed up after a loss fails:
    // local 5, 7 received as 7, -1 is refused because 7 is neither 5 nor -1.
    for (int i = 0; i < kCargoEntries; ++i)
        if (!link_let_go_or_kept(r.cargo[i], local.cargo[i])) return false;
    return true;
}

bool factors_lost_only(const COUNTER& r, const COUNTER& local)
{
    // For a local factor of maximum 10 and current 6, the received maximum must be 10 and the
    // current one 0 to 6; 7 would be a gain and is refused.
    for (int t = 0; t < FACTOR_TYPE_COUNT; ++t)
        if (r.factors[t][COUNTER::factor_maximum] != local.factors[t][COUNTER::factor_maximum] ||
            r.factors[t][COUNTER::factor_current] < 0 ||
            r.factors[t][COUNTER::factor_current] > local.factors[t][COUNTER::factor_current])
            return false;
    return true;
}

// The local record with what a battle may change taken from the received
// one; everything else (name, nation, class, ratings, orders) stays.
COUNTER with_battle_fields(const COUNTER& local, const COUNTER& r)
{
    // Starting from the local record makes each field not copied below count as fixed:
    // battle_change_of_unit compares the result with the received record, so a difference in such
    // a field refuses it. A new field that battles change has to be copied here as well.
    COUNTER t = local;
    std::memcpy(t.factors, r.factors, sizeof t.factors);
    t.battle_state = r.battle_state;
    t.move_flag = r.move_flag;
    t.movement_points = r.movement_points;
    t.supply_state = r.supply_state;
    t.forage_flag = r.forage_flag;
    t.forage_status = r.forage_status;
    t.attack_chit = r.attack_chit;
    t.defense_chit = r.defense_chit;
    t.area = r.area;
    t.slot = r.slot;
    t.leader_link = r.leader_link;
    t.carrier = r.carrier;
    std::memcpy(t.cargo, r.cargo, sizeof t.cargo);
    std::memcpy(t.move_path, r.move_path, sizeof t.move_path);
    std::memcpy(t.move_slots, r.move_slots, sizeof t.move_slots);
    t.start_area = r.start_area;
    t.start_slot = r.start_slot;
    t.moved_area = r.moved_area;
    t.moved_slot = r.moved_slot;
    return t;
}

// A link that names no unit at all is left to the check of the whole game
// the file would leave (units_in_place), which refuses it.
bool link_names_senders_unit(int received, int local, int sender, const UnitsAfterFile& after)
{
    // The range test also guards the array index below, since the number comes straight from the
    // received record.
    if (received == local || received < 0 || received >= kUnitCount) return true;
    const int nation = after.nation[static_cast<std::size_t>(received)];
    return nation == -1 || sender_acts_for(sender, nation);
}

}  // namespace

void units_after_file(const CommFile& f, UnitsAfterFile& after)
{
    for (int unit = 0; unit < kUnitCount; ++unit) {
        const COUNTER& u = unit_info[unit];
        after.nation[static_cast<std::size_t>(unit)] = u.in_use() ? u.nation : -1;
        after.area[static_cast<std::size_t>(unit)] = u.in_use() ? u.area : LOCATION_UNPLACED;
    }
    // The file's records go over the live state filled in above, so units the file does not
    // mention keep their live values and the later of two records for one unit wins. The second
    // bound holds the loop to kUnitCount whatever count the header gives.
    for (int i = 0; i < f.header.unit_count && i < kUnitCount; ++i) {
        const COUNTER& r = f.units[i];
        // An id of -1 marks a deletion, so the unit's number has to come from deleted_unit_number
        // instead.
        const int unit = r.id == -1 ? deleted_unit_number(r) : r.id;
        if (!unit_info.valid_index(unit)) continue;
        after.nation[static_cast<std::size_t>(unit)] = r.id == -1 ? -1 : r.nation;
        after.area[static_cast<std::size_t>(unit)] = r.id == -1 ? LOCATION_UNPLACED : r.area;
    }
}

bool sender_fought_in(int area, int sender, const UnitsAfterFile& after)
{
    // battle_change_of_unit passes the live area of a unit, which is negative off the map; the
    // test keeps it from indexing battles and means such a unit has met nobody.
    if (!ainfo.valid_index(area)) return false;
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        const BATTLE& b = battles[area][slot];
        if (b.in_use() && (sender_acts_for(sender, b.attacker) || sender_acts_for(sender, b.defender))) return true;
    }
    return senders_unit_in(area, sender, after);
}

bool battle_change_of_unit(const COUNTER& r, const COUNTER& local, int sender, const UnitsAfterFile& after)
{
    // The meeting is looked for in the local area, where the unit stood before any retreat, not in
    // the area the record gives.
    if (!local.in_use() || !sender_fought_in(local.area, sender, after)) return false;
    if (!factors_lost_only(r, local) || !retreat_place(r, local) || !links_let_go_or_kept(r, local)) return false;
    const COUNTER taken = with_battle_fields(local, r);
    // Comparing all bytes catches a change in any field with_battle_fields leaves alone, such as
    // name or nation, without a test for each.
    return std::memcmp(&taken, &r, sizeof r) == 0;
}

bool links_of_senders_units(const COUNTER& r, const COUNTER& local, int sender, const UnitsAfterFile& after)
{
    // Ownership is read from the state after the file, so a link to a unit that changes nation in
    // the same file is judged by its new nation.
    if (!link_names_senders_unit(r.leader_link, local.leader_link, sender, after)) return false;
    if (!link_names_senders_unit(r.carrier, local.carrier, sender, after)) return false;
    for (int i = 0; i < kCargoEntries; ++i)
        if (!link_names_senders_unit(r.cargo[i], local.cargo[i], sender, after)) return false;
    return true;
}

}  // namespace ardensk
