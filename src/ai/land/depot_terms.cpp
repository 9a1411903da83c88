/*
 * Answers the questions that the withdrawal and placement halves of the depot review ask about one
 * nation and one area. Most answers are small reads of supply, siege, control and threat, returned
 * as a count, a ratio test or a yes or no, with -1 for "none". The key areas come from four tables
 * of rows, each naming a nation, its areas and the conditions under which the row counts;
 * `applies` tests one row and `rows_applying` sums the matches. The withdrawal trial uses that sum
 * as a yes or no, while the placement passes multiply it into the need for a depot. The tables are
 * built on first use and never change afterwards.
 */
#include "ai/land/depot_terms.h"

#include <vector>

#include "ai/knowledge/unit_odds.h"
#include "model/areas/area_depots.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/store/store.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_classes.h"
#include "rules/areas/ai_threat_range.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/area_supply.h"
#include "rules/supply/depot_range.h"

namespace ardensk {

namespace {
constexpr int kPrussiaTreatyArea = kPillau;
constexpr int kAustriaTreatyArea = kLemberg;

// Direct possession only: a city held by a state the nation controls fails here and needs
// `held_or_controlled`.
bool held(int area, int nation)
{
    return ainfo.used(area) && ainfo[area].city_controller == nation;
}

bool held_or_controlled(int area, int nation)
{
    if (!ainfo.used(area)) return false;
    const int holder = ainfo[area].city_controller;
    // The holder may be no nation at all, so its index is checked before its controlling power is
    // looked up.
    return holder == nation || (nation_info.valid_index(holder) && controlling_power(holder) == nation);
}

bool allied(int a, int b)
{
    return relation_of(a, b) == RELATION_ALLIED;
}

// Extra conditions of some key-area rows, asked for the row's area.
// France keeps a depot at 232 while either of its main depots is missing.
bool french_main_depot_missing(int)
{
    return find_depot_unit_in_area(MAJOR_FRANCE, 214) == -1 || find_depot_unit_in_area(MAJOR_FRANCE, 244) == -1;
}

bool spain_threatened(int)
{
    // The threat is measured from Great Britain's side, at the Spanish capital, whichever area the
    // row names.
    return ai_enemy_land_threat(MAJOR_GREAT_BRITAIN, nation_info[MAJOR_SPAIN].capital_area) > 0;
}

// Russia keeps its depot at 763 while it holds it or the area before it.
bool russia_holds_the_road_to_763(int)
{
    return held(763, MAJOR_RUSSIA) || held_or_controlled(757, MAJOR_RUSSIA);
}

bool russia_lacks_222(int)
{
    // In the third pass this makes two rows take turns: at war with Turkey, Russia's row for 219
    // counts until it holds 222 itself, and from then on the row for 222 counts instead.
    return !held(222, MAJOR_RUSSIA);
}

bool prussia_allied_to_russia(int)
{
    return allied(MAJOR_PRUSSIA, MAJOR_RUSSIA);
}

bool austria_allied_to_russia(int)
{
    return allied(MAJOR_AUSTRIA, MAJOR_RUSSIA);
}

// Prussia or Austria fighting France beside Russia, as Russia's ally.
bool prussia_beside_russia(int area)
{
    return at_war(MAJOR_RUSSIA, MAJOR_FRANCE) && prussia_allied_to_russia(area);
}

bool austria_beside_russia(int area)
{
    return at_war(MAJOR_RUSSIA, MAJOR_FRANCE) && austria_allied_to_russia(area);
}

// Who must hold the row's city.
enum class Hold { kAnyone, kNation, kNationOrItsStates };

// A row applies to its areas while the nation is at war with `enemy` (-1:
// whatever its wars), its city is held as `hold` says and `extra` (when
// given) holds.
struct KeyRow {
    int nation;
    std::vector<int> areas;
    int enemy = -1;
    Hold hold = Hold::kAnyone;
    bool (*extra)(int area) = nullptr;
};

// The war and the holder are tested first, so `extra` runs only for a row that has passed both.
bool applies(const KeyRow& row, int area)
{
    if (row.enemy != -1 && !at_war(row.nation, row.enemy)) return false;
    if (row.hold == Hold::kNation && !held(area, row.nation)) return false;
    if (row.hold == Hold::kNationOrItsStates && !held_or_controlled(area, row.nation)) return false;
    return row.extra == nullptr || row.extra(area);
}

constexpr Hold kHeld = Hold::kNation;

// The rows of the wars between France and the German powers, kept in the
// trial step and weighted in the third pass.
const std::vector<KeyRow>& german_war_rows()
{
    static const std::vector<KeyRow> rows = {
        {MAJOR_FRANCE, {417, 410}, MAJOR_PRUSSIA, kHeld},
        {MAJOR_PRUSSIA, {417, 410}, MAJOR_FRANCE, kHeld},
        {MAJOR_FRANCE, {719, 425}, MAJOR_AUSTRIA, kHeld},
        {MAJOR_AUSTRIA, {719, 425}, MAJOR_FRANCE, kHeld},
    };
    return rows;
}

const std::vector<KeyRow>& trial_rows()
{
    // Rows without an enemy or a hold apply in peace as well as war, so France's depot in 214 is
    // exempt from trial whoever holds the city.
    static const std::vector<KeyRow> rows = {
        {MAJOR_FRANCE, {214, 216, 244, 280, 763}},
        {MAJOR_FRANCE, {232}, -1, Hold::kAnyone, french_main_depot_missing},
        {MAJOR_FRANCE, {83}, MAJOR_SPAIN},
        {MAJOR_GREAT_BRITAIN, {77}},
        {MAJOR_GREAT_BRITAIN, {33}, -1, Hold::kAnyone, spain_threatened},
        {MAJOR_SPAIN, {33}, kPortugal},
        {MAJOR_RUSSIA, {216}, MAJOR_FRANCE, kHeld},
        {MAJOR_RUSSIA, {757}, MAJOR_FRANCE, Hold::kNationOrItsStates},
        {MAJOR_RUSSIA, {763}, MAJOR_FRANCE, Hold::kAnyone, russia_holds_the_road_to_763},
        {MAJOR_TURKEY, {584, 582, 222}, MAJOR_RUSSIA, kHeld},
        {MAJOR_RUSSIA, {222, 584, 577}, MAJOR_TURKEY, kHeld},
        {MAJOR_PRUSSIA, {152, 763}, MAJOR_FRANCE, kHeld, prussia_beside_russia},
        {MAJOR_AUSTRIA, {180, 197}, MAJOR_FRANCE, kHeld, austria_beside_russia},
    };
    return rows;
}

const std::vector<KeyRow>& second_pass_rows()
{
    // These areas differ from the trial rows on purpose of use, not by slip of order: a match here
    // adds to the need and also skips the depot range check, so most rows ask that the nation hold
    // the city.
    static const std::vector<KeyRow> rows = {
        {MAJOR_FRANCE, {214, 216, 244, 280, 763}},
        {MAJOR_FRANCE, {232}, -1, Hold::kAnyone, french_main_depot_missing},
        {MAJOR_FRANCE, {81}, MAJOR_SPAIN, kHeld},
        {MAJOR_GREAT_BRITAIN, {77, 216}},
        {MAJOR_GREAT_BRITAIN, {33}, -1, Hold::kAnyone, spain_threatened},
        {MAJOR_RUSSIA, {219, 222, 584, 577}, MAJOR_TURKEY, kHeld},
        {MAJOR_RUSSIA, {216, 152, 763}, MAJOR_FRANCE, kHeld},
        {MAJOR_TURKEY, {584, 582, 222}, MAJOR_RUSSIA, kHeld},
        {MAJOR_AUSTRIA, {204}, MAJOR_TURKEY, kHeld},
        {MAJOR_PRUSSIA, {152, 763}, MAJOR_FRANCE, kHeld, prussia_beside_russia},
        {MAJOR_AUSTRIA, {180, 197}, MAJOR_FRANCE, kHeld, austria_beside_russia},
    };
    return rows;
}

const std::vector<KeyRow>& third_pass_rows()
{
    static const std::vector<KeyRow> rows = {
        {MAJOR_FRANCE, {214, 216, 244, 763}},
        {MAJOR_FRANCE, {83}, MAJOR_SPAIN, kHeld},
        {MAJOR_GREAT_BRITAIN, {77}},
        {MAJOR_GREAT_BRITAIN, {33}, -1, Hold::kAnyone, spain_threatened},
        {MAJOR_SPAIN, {33}, kPortugal},
        {MAJOR_RUSSIA, {219}, MAJOR_TURKEY, Hold::kAnyone, russia_lacks_222},
        {MAJOR_RUSSIA, {222}, MAJOR_TURKEY, kHeld},
        {MAJOR_RUSSIA, {216}, MAJOR_FRANCE, kHeld},
        {MAJOR_RUSSIA, {152, 763, 180, 197}, MAJOR_FRANCE, Hold::kNationOrItsStates},
        {MAJOR_AUSTRIA, {204}, MAJOR_TURKEY, kHeld},
        {MAJOR_PRUSSIA, {152, 763}, -1, kHeld, prussia_allied_to_russia},
        {MAJOR_AUSTRIA, {180, 197}, -1, kHeld, austria_allied_to_russia},
    };
    return rows;
}

// Counts row by row, so an area named in two rows that both apply would weigh double in the
// placement passes.
int rows_applying(const std::vector<KeyRow>& rows, int nation, int area)
{
    int count = 0;
    for (const KeyRow& row : rows) {
        if (row.nation != nation) continue;
        for (int a : row.areas)
            if (a == area && applies(row, area)) ++count;
    }
    return count;
}

bool is_special_corps(int unit)
{
    return unit_has_special_type(unit, SPECIAL_COSSACK) == 1 || unit_has_special_type(unit, SPECIAL_FREIKORPS) == 1 ||
           unit_has_special_type(unit, SPECIAL_GUERRILLA) == 1;
}

}  // namespace

bool ai_depot_late_war()
{
    return game_state.year >= k1813;
}

int ai_depot_need(int nation, int area)
{
    return count_nation_units_all_boxes(nation, area, 1);
}

int ai_depot_supplied(int nation, int area)
{
    // Only -1 falls through to the friendly city test; a status of 0 is returned as it is. The
    // difference matters to callers: the first placement pass wants a figure above 0, the second
    // skips only negative ones.
    const int status = get_area_supply_status(nation, area);
    return status != -1 ? status : area_if_friendly_city(nation, area);
}

int ai_depot_own_strength(int nation, int area)
{
    const int own = sum_own_field_land_factors(nation, area) + sum_own_city_land_factors(nation, area);
    // Callers divide the threat by this figure, so an area without own factors must not give 0. A
    // threat of 9 against nothing then gives a ratio of 9.
    return own == 0 ? 1 : own;
}

// A depot that does not reach the area stays -1 even in enemy lands: the
// area wants a depot most of all then.
int ai_depot_range(int nation, int area, int& distance)
{
    int depot = -1;
    distance = -1;
    const int cost = find_depot_in_range(nation, area, depot, distance);
    if (cost == -1) return -1;
    // The extra point can tip the placement rule, which asks for more than 2: a cost of 2 in enemy
    // lands becomes 3 and so wants a new depot, provided the distance is above 0.
    return ainfo.used(area) && at_war(nation, ainfo[area].nation) ? cost + 1 : cost;
}

int ai_depot_first_corps(int nation, int area)
{
    for (int unit : unit_info.used_indices()) {
        const COUNTER& u = unit_info[unit];
        if (unit == 0 || u.area != area || unit_kind(unit) != UNIT_KIND_CORPS || is_special_corps(unit)) continue;
        if (u.nation == nation || controlling_power(u.nation) == nation) return unit;
    }
    return -1;
}

bool ai_depot_city_held(int nation, int area)
{
    return held_or_controlled(area, nation);
}

bool ai_depot_besieged_by_own_side(int nation, int area)
{
    if (!ainfo.used(area) || ainfo[area].siege != 1) return false;
    // The besieger may be -1, and so may the controlling power of an independent nation; without
    // the check for -1 the two would match and pass for an own siege.
    const int besieger = city_besieger(area);
    return besieger == nation || (besieger != -1 && besieger == controlling_power(nation));
}

bool ai_depot_besieged_by_other_side(int nation, int area)
{
    // A siege whose besieger is unknown also lands here, since it is not the own side's. Placement
    // skips such areas, whereas an own siege adds 1 to the need.
    return ainfo.used(area) && ainfo[area].siege == 1 && !ai_depot_besieged_by_own_side(nation, area);
}

bool ai_depot_minor_closed(int nation, int area)
{
    const int home = ainfo.used(area) ? ainfo[area].nation : -1;
    const int kind = nation_kind_of(home);
    if (kind != NATION_KIND_MINOR && kind != NATION_KIND_CREATABLE) return false;
    // An occupier closes the area even when the nation is at war with the state; the war is
    // considered only once no occupier is found.
    if (occupier_of_minor(nation, home, -1) != -1) return true;
    return free_state_status(home) == -1 && !at_war(nation, home);
}

bool ai_depot_ratio_too_high(int nation, int threat, int ratio)
{
    if (threat <= 0) return false;
    // The ratio comes from whole-number division, so fractions are dropped: a threat of 19 against
    // 4 gives 4, which France accepts before the late war and refuses in it, when its limit falls
    // to 3.
    if (nation == MAJOR_FRANCE) return ratio > (ai_depot_late_war() ? 3 : 4);
    return ratio > 3;
}

bool ai_depot_corps_odds_too_long(int nation, int area)
{
    const int corps = ai_depot_first_corps(nation, area);
    // Without a corps there is nothing to reckon odds for, and without a threat the odds do not
    // matter, so both cases let the depot be placed.
    if (corps == -1 || ai_enemy_land_threat(nation, area) == 0) return false;
    const int odds = ai_unit_odds(nation, corps);
    if (nation == MAJOR_FRANCE) return odds > (ai_depot_late_war() ? 4 : 5);
    return odds > 4;
}

// The depot is known by the area it stands in, so it must still be on the map when this is asked;
// once the alliance with France ends, the ordinary withdrawal rules apply to it again.
bool ai_depot_kept_by_alliance(int nation, int depot)
{
    const int area = unit_info[depot].area;
    if (nation == MAJOR_PRUSSIA && area == kPrussiaTreatyArea) return allied(MAJOR_PRUSSIA, MAJOR_FRANCE);
    if (nation == MAJOR_AUSTRIA && area == kAustriaTreatyArea) return allied(MAJOR_AUSTRIA, MAJOR_FRANCE);
    return false;
}

bool ai_depot_kept_area(int nation, int area)
{
    return rows_applying(trial_rows(), nation, area) + rows_applying(german_war_rows(), nation, area) > 0;
}

int ai_depot_second_pass_rows(int nation, int area)
{
    // One matching row adds 2 to the need, enough to pass the threshold of 1 with no corps in the
    // area. The German war rows are not counted in this pass.
    return rows_applying(second_pass_rows(), nation, area);
}

int ai_depot_third_pass_rows(int nation, int area)
{
    // Each row adds 4 to the need in the home pass. With no corps about, Prussia holding 417 at
    // war with France gets need 4, hence an extra of 4 / 2 + 1 = 3 in the usual case, which
    // exceeds the placement limit of 2 even where the supplying depot costs 0.
    return rows_applying(third_pass_rows(), nation, area) + rows_applying(german_war_rows(), nation, area);
}

}  // namespace ardensk
