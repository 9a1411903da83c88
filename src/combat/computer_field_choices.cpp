// The computer's choices in a field battle it fights for both sides: each
// day's chits with the rules that refuse a chit the forces do not suit, the
// outflanks they give, and the commitment of a losing side's guard.
#include <string>

#include "ai/answers/ai_chit_picks.h"
#include "ai/answers/ai_combat_groups.h"
#include "combat/battle_record.h"
#include "combat/combat_round.h"
#include "combat/computer_battle_steps.h"
#include "combat/round_chit_pick.h"
#include "combat/round_groups.h"
#include "model/areas/area_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/store.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

// Entries of BATTLE.start_counts.
constexpr int kAttackerCorps = 0;
constexpr int kDefenderCorps = 2;
constexpr int kAttackerLandFactors = 4;
constexpr int kDefenderLandFactors = 5;
// A losing side commits its guard at this morale or less while the other
// side's is above kWinningMorale.
constexpr double kLosingMorale = 0.6;
constexpr double kWinningMorale = 1.0;

// A probe at a minor nation's own capital is refused.
bool probe_at_minor_capital(int area)
{
    const int owner = ainfo[area].nation;
    return nation_info.valid_index(owner) && nation_info[owner].capital_area == area && !is_major_power(owner);
}

void record_chit(const BATTLE& b, int side, int chit)
{
    (side == 0 ? combat_block.attack_chit : combat_block.defense_chit) = chit;
    const int row = battle_day_row(b);
    if (row >= 0) combat_block.day_chit[row][side] = chit;
}

int drawn_chit(const ComputerBattle& fight, int side, std::string& name)
{
    const int nation = fight.side_nation[side];
    return side == 0 ? ai_pick_attack_chit(nation, name) : ai_pick_defense_chit(nation, fight.area, name);
}

}  // namespace

bool field_chit_refused(const ComputerBattle& fight, int side, const std::string& name, int corps, int ratio)
{
    if (computer_chit_refused(side, name, corps, ratio)) return true;
    return side == 0 && name == "Probe" && probe_at_minor_capital(fight.area);
}

int pick_field_chit(const ComputerBattle& fight, int side, std::string& name)
{
    BATTLE& b = battles[fight.area][fight.slot];
    if (b.start_counts[kDefenderLandFactors] < 1) b.start_counts[kDefenderLandFactors] = 1;
    const int ratio = b.start_counts[kAttackerLandFactors] / b.start_counts[kDefenderLandFactors];
    const int corps = b.start_counts[side == 0 ? kAttackerCorps : kDefenderCorps];

    // A preset chit is taken once; refused, it gives way to draws.
    int chit = take_preset_chit(fight.area, fight.slot, side);
    name = chit >= 0 ? battle_chit_name(side, chit) : std::string();
    if (chit >= 0 && (name.empty() || field_chit_refused(fight, side, name, corps, ratio))) chit = -1;
    // Draws are bounded so that a side whose draws never suit still fights.
    for (int draws = 0; chit == -1 && draws < kMostChitDraws; ++draws) {
        const int drawn = drawn_chit(fight, side, name);
        if (drawn >= 0 && !field_chit_refused(fight, side, name, corps, ratio)) chit = drawn;
    }
    if (chit == -1) {
        chit = default_computer_chit(side);
        name = battle_chit_name(side, chit);
    }
    record_chit(b, side, chit);
    return chit;
}

void settle_chit_outflanks(const ComputerBattle& fight)
{
    const int result = tb_wqm_get_chit_interaction(fight.attack_name.c_str(), fight.defense_name.c_str());
    for (int side = 0; side < 2; ++side) {
        combat_block.outflank_chosen[side] = result == side + 1 ? 1 : 0;
        combat_block.outflank_made[side] = 0;
    }
    if (result == 1 || result == 2) combat_shift_side_units(fight.area, fight.slot, result - 1);
}

void commit_guard_when_losing(const ComputerBattle& fight)
{
    const BATTLE& b = battles[fight.area][fight.slot];
    for (int side = 0; side < 2; ++side) {
        const bool losing = static_cast<double>(b.morale[side]) <= kLosingMorale &&
                            static_cast<double>(b.morale[1 - side]) > kWinningMorale;
        const bool commits = losing && count_battle_guard_factors(fight.area, fight.slot, side) > 0;
        combat_block.guard_commitment[side] = commits ? 1 : 0;
        if (commits) add_headline(bounded_text("%s Commits The Guard!", nation_name_of(fight.side_nation[side])));
    }
}

}  // namespace ardensk
