#include "combat/battle_lists.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

#include "combat/battle_screen_setup.h"
#include "combat/battle_setup.h"
#include "model/queries/battle_records.h"
#include "model/queries/game_clock.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/tables/game_definition_record.h"

namespace ardensk {
namespace {

bool battle_fits_phase(int battle_type, int phase_type)
{
    if (phase_type == PHASE_NAVAL_MOVE || phase_type == PHASE_NAVAL_COMBAT) return is_naval_battle_type(battle_type);
    if (phase_type == PHASE_LAND_MOVE || phase_type == PHASE_LAND_COMBAT) return !is_naval_battle_type(battle_type);
    return true;
}

template <typename Table>
void zero(Table& table)
{
    std::memset(static_cast<void*>(&table), 0, sizeof table);
}

bool lists_no_unit(const std::int32_t (&list)[kUnitCount])
{
    static const std::array<std::int32_t, kUnitCount> none = [] {
        std::array<std::int32_t, kUnitCount> unlisted{};
        unlisted.fill(-1);
        return unlisted;
    }();
    return std::memcmp(list, none.data(), sizeof list) == 0;
}

// Whether the record is as empty_battle_record leaves it (tallies aside),
// so that emptying it again would change nothing: most of the table is, and
// a walk that skips those slots writes nothing of the 16 MB.
bool already_empty(const BATTLE& b)
{
    if (b.in_use_flag != 0 || b.undecided != 0 || b.winner != kBattleNoWinner || b.day != 1 || b.reserved_a != -1 ||
        b.attacker != -1 || b.defender != -1)
        return false;
    for (int side = 0; side < 2; ++side) {
        if (b.morale[side] != -1.0f || b.strategic[side] != -1 || b.tactical[side] != -1 ||
            b.dominant_type[side] != -1 || b.die_modifier[side] != 0 || b.river_assault[side] != 0 ||
            b.reserved_d[side] != 0 || b.reserved_e[0][side] != 0 || b.reserved_e[1][side] != 0 ||
            b.side_total[side] != 0 || b.reserved_b[side] != 0 || b.corps_count[side] != 0)
            return false;
    }
    for (int side = 0; side < 2; ++side)
        if (!lists_no_unit(b.units[side]) || !lists_no_unit(b.outflank_units[side])) return false;
    return true;
}

}  // namespace

void empty_battle_record(BATTLE& b, bool keep_tallies)
{
    b.in_use_flag = 0;
    b.undecided = 0;
    b.winner = kBattleNoWinner;
    b.day = 1;
    b.reserved_a = -1;
    b.attacker = -1;
    b.defender = -1;
    for (int side = 0; side < 2; ++side) {
        b.morale[side] = -1.0f;
        b.strategic[side] = -1;
        b.tactical[side] = -1;
        b.dominant_type[side] = -1;
        b.die_modifier[side] = 0;
        b.river_assault[side] = 0;
        b.reserved_d[side] = 0;
        b.reserved_e[0][side] = 0;
        b.reserved_e[1][side] = 0;
        b.side_total[side] = 0;
        b.reserved_b[side] = 0;
        b.corps_count[side] = 0;
        for (int unit = 0; unit < kUnitCount; ++unit) {
            b.units[side][unit] = -1;
            b.outflank_units[side][unit] = -1;
        }
    }
    if (keep_tallies) return;
    zero(b.tally);
    zero(b.start_tally);
}

void clear_battle(int area, int slot)
{
    BATTLE* b = find_battle(area, slot);
    if (b == nullptr) return;
    reset_combat_state();
    empty_battle_record(*b, false);
}

void forget_battle(int area, int slot)
{
    if (find_battle(area, slot) == nullptr) return;
    clear_battle(area, slot);
    battles[area][slot] = cleared_record<BATTLE>();
}

namespace {

// The mark clear_all_battles leaves on an area it emptied: no battle, no
// unit listed, the tallies (and the fields a clear keeps) as they were.
constexpr std::uint8_t kBattlesEmptied = 1;

// Whether every area whose mark says it holds no battle holds none: a way
// to a battle record that writes without marking it would be a fault the
// walk below could not see, so the checked builds look at them all.
[[maybe_unused]] bool unmarked_areas_hold_no_battle()
{
    for (int area = 0; area < kAreaCount; ++area) {
        if (std::as_const(battles).mark(area) > kBattlesEmptied) continue;
        for (const BATTLE& b : std::as_const(battles)[area])
            if (!already_empty(b)) return false;
    }
    return true;
}

}  // namespace

void clear_all_battles()
{
    std::uint32_t& stamp = game_context.buffers.battle_marks_stamp;
    battles.check_marks(stamp);
    assert(unmarked_areas_hold_no_battle());
    for (int area = 0; area < kAreaCount; ++area) {
        if (std::as_const(battles).mark(area) <= kBattlesEmptied) continue;
        for (int slot = 0; slot < kBattleSlots; ++slot) {
            BATTLE& b = battles[area][slot];
            if (already_empty(b)) continue;
            for (int side = 0; side < 2; ++side) {
                for (int unit = 0; unit < kUnitCount; ++unit) {
                    if (b.units[side][unit] == -1 || !unit_info.used(unit)) continue;
                    if (unit_info[unit].battle_state != 0) mark_unit_changed(unit);
                    unit_info[unit].battle_state = 0;
                }
            }
            empty_battle_record(b, true);
        }
        battles.lower(area, kBattlesEmptied);
    }
    battles.seal_marks(stamp);
}

void forget_all_battles()
{
    // The contact flag of an area whose battle was fought or passed changed
    // with it: the next file carries the area, and the reader its flag.
    battles.check_marks(game_context.buffers.battle_marks_stamp);
    for (int area = 0; area < kAreaCount; ++area)
        if (std::as_const(battles).mark(area) > kBattlesEmptied) mark_area_changed(area);
    clear_all_battles();
    battles.clear(game_context.buffers.battle_marks_stamp);
    empty_battle_screen_lists();
}

void reset_combat_state()
{
    COMBAT_BLOCK& c = combat_block;
    c.days = 1;
    c.attacker_retreated = 0;
    c.evaded = 0;
    zero(c.chit_chosen);
    c.picked_unit = -1;
    c.loss_troop_type = -1;
    zero(c.day_die);
    zero(c.day_loss_percent);
    zero(c.day_morale_loss);
    zero(c.losses_owed);
    zero(c.light_ship_losses_allowed);
    zero(c.land_strength);
    zero(c.fire_strength);
    zero(c.pursuit_flag);
    zero(c.outflank_chosen);
    zero(c.outflank_made);
    zero(c.guard_commitment);
    zero(c.guard_remaining);
    c.reserved_920 = 0;
    // Picks still pending go to the day table of the battle they were made in.
    const int picks_area = std::exchange(game_context.combat.picks_area, -1);
    apply_pending_casualties(picks_area, game_context.combat.picks_slot, 0);
    apply_pending_casualties(picks_area, game_context.combat.picks_slot, 1);
    zero(c.message);
    zero(c.reinforcement_state);
    zero(c.cavalry_loss_due);
    c.attack_chit = ATTACK_CHIT_NONE;
    c.defense_chit = DEFENSE_CHIT_NONE;
    c.resumed = 0;
    for (auto& day : c.day_chit)
        for (std::int32_t& chit : day) chit = -1;
    zero(c.day_casualties);
    zero(c.battle_log);
    c.rounds_resolved = 0;
    zero(c.pursuit_result);
    zero(c.side_eliminated_factors);
}

int find_attacker_battle_slot(int nation, int area)
{
    for (int slot = 0; slot < kBattleSlots; ++slot) {
        const BATTLE* b = find_battle_const(area, slot);
        if (b != nullptr && b->in_use() && b->attacker == nation) return slot;
    }
    return -1;
}

int find_next_battle_area(int nation, int phase_index)
{
    const int phase_type = phase_type_at(phase_index);
    for (int area = 0; area < kAreaCount; ++area) {
        if (ainfo[area].battle_pending == 0) continue;
        if (!battle_fits_phase(battles[area][0].type, phase_type)) continue;
        if (find_attacker_battle_slot(nation, area) != -1) return area;
    }
    return -1;
}

void clear_sea_contact_flags()
{
    for (int area : ainfo.used_indices()) {
        AINFO& a = ainfo[area];
        if (a.is_sea != 1 || a.nation != -1 || a.battle_pending == 0) continue;
        a.battle_pending = 0;
        mark_area_changed(area);
    }
}

}  // namespace ardensk
