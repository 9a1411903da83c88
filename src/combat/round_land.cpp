// The land round up to the decision: the results coordinates of each side,
// the artillery bombardment, and the fire of both sides through the combat
// tables with the morale each loses.
#include <algorithm>

#include "combat/round_groups.h"
#include "combat/round_rolls.h"
#include "combat/round_steps.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/lookups/lookups_combat_results.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/battle_records.h"
#include "model/queries/lookups_record_reads.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/movement/move_step_context.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kFireKind = FACTOR_INFANTRY;
constexpr int kBombardKind = FACTOR_ARTILLERY;
// Bombardment reads one fixed results cell. The chits, the terrain and the guard that move a
// side's Coordinates have no effect on it.
constexpr int kBombardColumn = 5;
constexpr int kBombardRow = 5;

// Results column and row of each side for the round.
struct Coordinates {
    // Index 0 is the attacker and 1 the defender. These defaults stand unchanged in a field battle
    // between two computer nations, which skips both the chits and the terrain.
    int column[2] = {5, 5};
    int row[2] = {2, 2};
};

bool computer(int nation) { return is_computer_player(nation) == 1; }

void add_terrain(int a, Coordinates& k)
{
    int ac = 0, am = 0, dc = 0, dm = 0;
    tb_get_terrain_mod(a, ac, am, dc, dm);
    k.column[0] += ac;
    k.row[0] += am;
    k.column[1] += dc;
    k.row[1] += dm;
}

Coordinates field_coordinates(int a, int s, const char* x, const char* y)
{
    Coordinates k;
    for (int side = 0; side < 2; ++side) {
        // The table packs both coordinates into one number, the column in the tens and the row in
        // the units: 34 gives column 3, row 4.
        const int value = tb_wqm_get_tables(a, s, combat_block, kCombatOptionsTable, y, x, side);
        k.column[side] = value / 10;
        k.row[side] = value % 10;
        if (combat_block.guard_commitment[side] > 0) k.row[side] += combat_block.guard_commitment[side];
    }
    // The limits come after guard and terrain, so that opposite shifts cancel first: row 5 with a
    // guard of 1 and terrain of -1 stays 5, while limiting before the terrain would leave 4.
    add_terrain(a, k);
    for (int side = 0; side < 2; ++side) {
        k.column[side] = std::clamp(k.column[side], 1, 5);
        k.row[side] = std::clamp(k.row[side], 1, 5);
    }
    return k;
}

Coordinates round_coordinates(int a, int s, const char*& x, const char*& y)
{
    const BATTLE& b = battles[a][s];
    Coordinates k;
    if (b.type == BATTLE_TYPE_FIELD) {
        if (!(computer(b.attacker) && computer(b.defender))) k = field_coordinates(a, s, x, y);
    } else if (b.type == BATTLE_TYPE_TRIVIAL) {
        x = kTrivialChitKey;
        y = kTrivialChitKey;
        add_terrain(a, k);
    } else {
        // Battles that are neither field nor trivial take no chits and no terrain: the attacker
        // fires on row 1, the defender on the default row 2, both in column 5.
        k.row[0] = 1;
    }
    return k;
}

// Must run before land_fire, which adds its own losses to the same losses_owed. For that reason a
// side without artillery, and both sides of a siege, set the target's entry to 0 here instead of
// leaving an old value.
void bombard(int a, int s)
{
    BATTLE& b = battles[a][s];
    for (int side = 0; side < 2; ++side) {
        const int target = 1 - side;
        int artillery = 0;
        for (int group = 0; group < 4; ++group) artillery += b.tally[side][group][FACTOR_ARTILLERY];
        if (artillery <= 0 || b.type == BATTLE_TYPE_SIEGE) {
            combat_block.losses_owed[target] = 0;
            continue;
        }
        combat_block.fire_strength[side] = artillery;
        int roll = 0, percent = 0;
        float morale = 0.0f;
        // The lookup also yields a morale loss, but it is not applied here: bombardment costs the
        // target factors, and its morale falls in land_fire.
        tb_get_wqm_casualties(a, s, side, kBombardKind, kBombardColumn, kBombardRow, roll, percent, morale);
        const int owed = combat_block.losses_owed[target] + percent_of_factors(artillery, percent);
        // The cap needs the land_strength that sum_side_land_strengths prepares just before. With
        // nothing owed yet, 10 artillery at 15 % make 2 losses, but a target of strength 1 owes 1.
        combat_block.losses_owed[target] = std::min(owed, combat_block.land_strength[target]);
        add_headline(format_text("%s Artillery Bombardment: %d Factors", nation_name_of(battle_side_nation(b, side)),
                                 combat_block.losses_owed[target]));
    }
}

// The share of the morale loss a computer side takes when a human major
// power's forces fire at it.
float computer_morale_share(const BATTLE& b, int target)
{
    // Returns a multiplier for the looked-up loss, 1.0 being the full loss. A computer defender is
    // eased by its level alone, a computer attacker also by the zone of the firing nation. At 0.8
    // a loss of 0.5 becomes 0.4.
    const int nation = battle_side_nation(b, target);
    const int firer = battle_side_nation(b, 1 - target);
    if (!computer(nation) || computer(firer) || nation_kind_of(firer) != NATION_KIND_MAJOR) return 1.0f;
    const int seat = lookup_reads::seat_player_type(nation);
    if (target == 1) {
        if (seat == PLAYER_TYPE_MED_AI) return 0.9f;
        if (seat == PLAYER_TYPE_HARD_AI) return 0.8f;
        return 1.0f;
    }
    const int zone = get_zone(firer);
    if ((seat == PLAYER_TYPE_MED_AI && zone == 3) || (seat == PLAYER_TYPE_HARD_AI && zone == 2)) return 0.9f;
    if (seat == PLAYER_TYPE_HARD_AI && zone == 3) return 0.8f;
    return 1.0f;
}

// One side fires at the other; the target's morale before the fire and the
// morale loss as looked up, both times 100, are kept for the break test.
void land_fire(int a, int s, int side, const Coordinates& k, int kept_morale[2], int kept_loss[2])
{
    BATTLE& b = battles[a][s];
    const int target = 1 - side;
    int fire = side_land_factors(b, side, 0);
    // The second factor count joins after a successful outflank and weighs double: counts of 10
    // and 4 fire as 18.
    if (combat_block.outflank_made[side] != 0) fire += 2 * side_land_factors(b, side, 1);
    combat_block.fire_strength[side] = fire;
    int roll = 0, percent = 0;
    float morale_loss = 0.0f;
    tb_get_wqm_casualties(a, s, side, kFireKind, k.column[side], k.row[side], roll, percent, morale_loss);
    const int row = battle_day_row(b);
    const int round = std::clamp(b.round, 0, 2);
    // A negative row means that there is no day record to write. The fire still takes effect; just
    // its entries for the day tables are left out.
    if (row >= 0) {
        // Three rounds per side lie one after the other: side 0 uses entries 0 to 2, side 1
        // entries 3 to 5.
        const int entry = side * 3 + round;
        combat_block.day_die[row][entry] = roll;
        combat_block.day_die_modifier[row][entry] = b.die_modifier[side];
        combat_block.day_loss_percent[row][entry] = percent;
        combat_block.day_morale_loss[row][entry] = morale_loss;
        // "%d-%d" of the results cell; both digits are 0..9 in every table.
        char* text = combat_block.round_chit_text[row][side][round];
        text[0] = static_cast<char>('0' + std::clamp(k.column[side], 0, 9));
        text[1] = '-';
        text[2] = static_cast<char>('0' + std::clamp(k.row[side], 0, 9));
        text[3] = '\0';
    }
    combat_block.losses_owed[target] += percent_of_factors(fire, percent);
    // Both values must be taken before the subtraction below. The kept loss leaves out the
    // computer's share: a loss of 0.5 at share 0.8 keeps 50, while the morale falls by 0.4.
    kept_morale[target] = static_cast<int>(b.morale[target] * 100.0f);
    kept_loss[target] = static_cast<int>(morale_loss * 100.0f);
    b.morale[target] -= morale_loss * computer_morale_share(b, target);
}

}  // namespace

void resolve_land_round(int a, int s, const char* x, const char* y)
{
    // Casualties still pending are applied first, so that the strengths summed below, which cap
    // the bombardment, count what is left.
    apply_pending_casualties(a, s, 0);
    apply_pending_casualties(a, s, 1);
    const Coordinates k = round_coordinates(a, s, x, y);
    sum_side_land_strengths(a, s);
    bombard(a, s);
    ++combat_block.rounds_resolved;
    int kept_morale[2] = {0, 0};
    int kept_loss[2] = {0, 0};
    // Each call fills the kept entries of its target, so both calls must be done before
    // decide_land_round reads the arrays.
    land_fire(a, s, 0, k, kept_morale, kept_loss);
    land_fire(a, s, 1, k, kept_morale, kept_loss);
    decide_land_round(a, s, kept_morale, kept_loss);
}

}  // namespace ardensk
