/*
 * Makes several separate choices for a nation in the economic phase: its manipulation level, the
 * return of its special units, a requested cession and the enemy to plan against. The entry points
 * do not call one another; they work through the shared nation, unit and area records and do
 * nothing for a nation not in use. Choices that change the game are announced as headlines or
 * written to the developer log, while the search for an enemy only reads. Several of them let a
 * later match replace an earlier one, so the order of tests and loops is part of the rules.
 */
#include "ai/economy/economic_choices.h"

#include "ai/economy/placement_areas.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/area_neighbours.h"
#include "model/areas/area_scan.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "model/lookups/lookups_politics.h"
#include "model/queries/dice.h"
#include "model/queries/library_queries.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/session/option_queries.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "rules/diplomacy/cessions.h"
#include "rules/diplomacy/relation_entries.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/special_units.h"
#include "rules/orders/build_orders.h"
#include "rules/orders/standing_orders.h"
#include "rules/units/special_unit_areas.h"

namespace ardensk {

namespace {

constexpr int kNeutralLevel = 3;
constexpr int kCampaignTurns = 132;  // the turns of a full game, for the victory-point progress
constexpr int kLeadMargin = 5;       // percent ahead of or behind the progress that counts
constexpr int kLevyRule = 5;
constexpr int kAvoidEnemies = 1;
constexpr int kPoolCode = -5;
constexpr int kUnplaced = -1;
constexpr int kTopZone = 3;

const char* name_of(int nation)
{
    return nation_info[nation].name;
}

bool is_sea_power_or_france(int nation)
{
    return nation == MAJOR_FRANCE || nation == MAJOR_GREAT_BRITAIN;
}

// Victory points won as a percent of those needed; 0 while none are needed.
double victory_percent(const NATION& n)
{
    // Guards the division below.
    if (n.vp_needed <= 0) return 0.0;
    return static_cast<double>(n.vp) * 100.0 / static_cast<double>(n.vp_needed);
}

// The stored level counts one lower than the one shown in the log: a stored 5 is logged as 6.
void set_level(int nation, int level)
{
    nation_info[nation].manipulation_level = static_cast<std::int8_t>(level);
    debug_log(bounded_text("%s Economic Manipulation Set To %d For Next Economic Phase", name_of(nation), level + 1));
}

// 1 on a roll of 4 or 5 of random(6), else 2.
int rolled_low_level()
{
    const int roll = random(6);
    return roll == 4 || roll == 5 ? 1 : 2;
}

// A special unit brought back to full strength in the field box of the area.
void restore_unit(int unit, int area)
{
    add_headline(bounded_text("%s Restored To %s", get_unit_display_name(unit), ainfo[area].name));
    raise_unit_in_area(unit, area);
}

bool below_maximum(const COUNTER& u, int type)
{
    return u.factors[type][COUNTER::factor_current] < u.factors[type][COUNTER::factor_maximum];
}

// A feudal corps short of infantry or cavalry goes home to be raised again,
// unless it holds a city, a leader commands it, or it is not in play (only
// a unit on the map or one waiting to be placed comes back).
bool feudal_unit_wants_restoring(int unit)
{
    const COUNTER& u = unit_info[unit];
    // Other negative area codes mean the unit is out of play. This test and the next also keep the
    // city box question to units that stand on the map.
    if (u.area < 0 && u.area != kUnplaced) return false;
    if (u.area >= 0 && area_scan::in_city_box(u)) return false;
    if (u.leader_link != -1) return false;
    return below_maximum(u, FACTOR_INFANTRY) || below_maximum(u, FACTOR_CAVALRY);
}

}  // namespace

// The rules run from top to bottom and each match overwrites the level, so the last one wins and
// the order must be kept. With the option on and no rule matching, the nation keeps the level it
// had.
void ai_set_manipulation(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    bool ahead = false;
    bool behind = false;
    if (is_economic_manipulation_on()) {
        const double pct = victory_percent(n);
        // Whole percent, rounded down. Turn 66 gives 50, so a nation with 56 percent of its
        // victory points is ahead and one with 44 is behind, while 45 to 55 counts as level.
        const int progress = game_state.turn * 100 / kCampaignTurns;
        ahead = pct - progress > kLeadMargin;
        behind = progress - pct > kLeadMargin;
    } else {
        n.manipulation_level = kNeutralLevel;
    }
    const bool western = is_sea_power_or_france(nation);
    // The zone is read only where a rule asks for it: a lookup may fail.
    const int zone = western && (ahead || behind) ? get_zone(nation) : -1;
    const int enemies = count_major_enemies(nation);
    const bool at_peace = enemies == 0;

    if (ahead && western && zone == kTopZone) set_level(nation, 5);
    // When both balances are 1, the manpower rule comes second and leaves level 2.
    if (!western && at_peace && n.ai_money_balance == 1) set_level(nation, 1);
    if (!western && at_peace && n.ai_manpower_balance == 1) set_level(nation, 2);
    // These two rules need at least two major enemies, so with exactly one neither they nor the
    // peace rules apply. When both balances are -1, manpower again has the last word with level 4.
    if (!western && enemies > 1 && n.ai_money_balance == -1) set_level(nation, 5);
    if (!western && enemies > 1 && n.ai_manpower_balance == -1) set_level(nation, 4);
    if (!behind) return;
    if (western && zone == kTopZone) set_level(nation, 2);
    // Only reached when the nation is behind, so the zone has been looked up. The placeholder -1
    // would pass this test too.
    if (western && zone < kTopZone) set_level(nation, rolled_low_level());
    if (!at_peace) return;
    const bool spain_or_prussia = nation == MAJOR_SPAIN || nation == MAJOR_PRUSSIA;
    // From here on the level replaces any set above for the balances. Spain and Prussia end with
    // the rolled level, Turkey and Russia with 2 and Austria with 1.
    if (spain_or_prussia || nation == MAJOR_TURKEY) set_level(nation, 2);
    if (spain_or_prussia) set_level(nation, rolled_low_level());
    if (nation == MAJOR_TURKEY || nation == MAJOR_RUSSIA) set_level(nation, 2);
    if (nation == MAJOR_AUSTRIA) set_level(nation, 1);
}

void ai_december_levy(int nation)
{
    if (!nation_info.used(nation) || nation_special_rule(nation, kLevyRule) == 0) return;
    add_headline(bounded_text("%s Playing December Levy...", name_of(nation)));
    for (int u = 0; u < kUnitCount; ++u) {
        if (!unit_info.used(u)) continue;
        COUNTER& unit = unit_info[u];
        // Only feudal units off the map are raised; one already standing in an area is left as it
        // is.
        if (unit.nation != nation || unit.area >= 0 || unit_has_special_type(u, SPECIAL_FEUDAL) == 0) continue;
        if (special_unit_home_available(u) != 1) continue;
        const int area = random_area_in_province(nation, unit.home_provinces[0], kAvoidEnemies);
        // Here -1 means that nothing speaks against the area. The area is drawn once for each
        // unit, and when the draw fails or the area is refused the unit is passed over in this
        // call.
        if (area < 0 || check_special_unit_area(u, area) != -1) continue;
        raise_unit_in_area(u, area);
        add_headline(bounded_text("%s Has Been Placed And Raised To Full Strength!", unit.name));
    }
}

void ai_play_cession(int nation)
{
    if (!nation_info.used(nation)) return;
    NATION& n = nation_info[nation];
    const int province = n.cede_province;
    const int receiver = n.cede_to;
    if (province == -1) return;
    // Both numbers come from a stored request and are checked before they index the tables.
    const bool known = province_info.valid_index(province) && nation_info.used(receiver);
    if (known && cede_province(nation, receiver, province) == 1) {
        add_headline(bounded_text("%s Ceded %s To %s", name_of(nation), province_info[province].name,
                                  name_of(receiver)));
    } else {
        // The receiver may be an invalid number here, so its name is fetched through
        // nation_name_of, while name_of would index the table directly.
        const int current = game_state.current_nation;
        debug_log(bounded_text("<CEDEMINORERROR>[%d]%s (CEDES)[%d]%s (TO)[%d]%s", nation, name_of(nation), receiver,
                               nation_name_of(receiver), current, nation_name_of(current)));
    }
    // The request is cleared after a failure as well, so it is not tried again on the next call.
    set_cession_request(nation, -1, -1);
}

void ai_december_special_units(int nation)
{
    if (!nation_info.used(nation)) return;
    // A negative number is how many Cossack units stand above the allowance.
    int room = cossack_levy_available(nation);
    for (int u = 0; u < kUnitCount; ++u) {
        if (!unit_info.used(u) || unit_info[u].nation != nation) continue;
        COUNTER& unit = unit_info[u];
        const bool cossack = unit_has_special_type(u, SPECIAL_COSSACK) != 0;
        // Each unit sent away brings the count one nearer to 0. At -2 the first two Cossacks in
        // index order that stand on the map without an enemy in their area are demobilized, and
        // the rest stay.
        if (cossack && unit.area >= 0 && area_has_enemy_of(nation, unit.area) == 0 && room < 0) {
            add_headline(bounded_text("%s Demobilized", get_unit_display_name(u)));
            move_unit(u, kPoolCode, kPoolCode);
            ++room;
        } else if (cossack && unit.area == kUnplaced) {
            // Cossacks return to a random area of their first home province, while the feudal
            // units below take the area ai_placement_area picks. Without an area the unit keeps
            // waiting.
            const int area = random_area_in_province(nation, unit.home_provinces[0], kAvoidEnemies);
            if (area < 0) continue;
            restore_unit(u, area);
            store_unit_standing_orders(u, STANDING_ORDERS_IRREGULAR, kIrregularsRetreatItem, -1, -1);
        } else if (unit_has_special_type(u, SPECIAL_FEUDAL) != 0 && feudal_unit_wants_restoring(u)) {
            const int area = ai_placement_area(nation, u);
            if (area >= 0) restore_unit(u, area);
        }
    }
}

// Looks through the nations that have an invasion base in the plan and prefers one already at war
// over a mere candidate. In both groups the last match, the one with the highest number, is kept.
// The result is -1 when neither group has a member.
int ai_find_war_enemy(int nation)
{
    if (!nation_info.used(nation)) return -1;
    const AI_NATION& plan = ai_nation[nation];
    int enemy = -1;
    int candidate = -1;
    for (int i = 0; i < kNationCount; ++i) {
        const int base = plan.invasion_base[i];
        if (i == nation || base == -1 || !nation_info.used(i)) continue;
        // A nation at war counts whatever its base is; the test for a land base below applies only
        // to candidates.
        if (at_war(nation, i)) {
            enemy = i;
            continue;
        }
        if (!ainfo.valid_index(base) || ainfo[base].is_sea != 0) continue;
        const int kind = nation_info[i].kind;
        const bool held = controlling_power(i) != -1;
        // Any major qualifies, a minor only while no power controls it, and a creatable state only
        // while one does.
        if (kind == NATION_KIND_MAJOR || (kind == NATION_KIND_MINOR && !held) ||
            (kind == NATION_KIND_CREATABLE && held))
            candidate = i;
    }
    // A minor or created enemy gives way to the power controlling it, if the nation is at war with
    // that power too. Without this step a controlled minor with a higher number would hide its
    // master.
    if (enemy != -1 && nation_info[enemy].kind != NATION_KIND_MAJOR) {
        const int holder = controlling_power(enemy);
        if (holder != -1 && at_war(nation, holder)) return holder;
    }
    return enemy != -1 ? enemy : candidate;
}

}  // namespace ardensk
