/*
 * Writes the opening conditions of the two campaign years straight into the shared nation and unit
 * tables. apply_start_year_rules checks phase and year, then runs the helpers in turn. The
 * marriage and prisoner headlines appear only when the current nation is one of the two concerned;
 * the subsidies and the American war are announced whoever is current. Nothing records that the
 * work is done, and the subsidies are added to the treasuries rather than set, so a second call in
 * the same setup phase would pay them twice.
 */
#include "games/start_year_rules.h"

#include "games/player_record.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

constexpr int kRelationWar = 6;
// The turn of the 1813 start on which France's new guard factors arrive.
constexpr int kGuardArrivalTurn = 6;
// The label line that names money arriving at the next economic phase.
constexpr int kNextEconomicMoneyLine = 115;

bool current_nation_is(int a, int b) { return game_state.current_nation == a || game_state.current_nation == b; }

// A British subsidy paid at the start: Great Britain's treasury falls, the
// receiver's rises, and a headline tells everyone.
void british_subsidy(int receiver, int amount)
{
    nation_info[MAJOR_GREAT_BRITAIN].money -= amount;
    nation_info[receiver].money += amount;
    mark_nation_changed(MAJOR_GREAT_BRITAIN);
    mark_nation_changed(receiver);
    add_headline(bounded_text("%s %s $%d From %s At Next Economic Phase", nation_info[receiver].name,
                              label_text(kNextEconomicMoneyLine).c_str(), amount, nation_info[MAJOR_GREAT_BRITAIN].name));
}

void royal_marriage()
{
    nation_info[MAJOR_FRANCE].royal_marriage[MAJOR_AUSTRIA] = 1;
    nation_info[MAJOR_AUSTRIA].royal_marriage[MAJOR_FRANCE] = 1;
    if (current_nation_is(MAJOR_FRANCE, MAJOR_AUSTRIA)) add_headline("France And Austria Have A Royal Marriage.");
}

void american_war()
{
    const int america = find_nation("United States");
    // When the name gives no valid nation index, there is no war, no change mark and no headline.
    if (!nation_info.valid_index(america)) return;
    nation_info[MAJOR_GREAT_BRITAIN].relation[america] = kRelationWar;
    mark_nation_changed(MAJOR_GREAT_BRITAIN);
    add_headline("Great Britain And United States Are AT WAR!");
}

void prisoners_of_1812()
{
    // The leader and the four Spanish infantry go together: without this unit index both are left
    // out, while the French prisoners held by Great Britain are set regardless.
    if (unit_info.valid_index(kCaptiveSpanishLeader)) {
        COUNTER& leader = unit_info[kCaptiveSpanishLeader];
        leader.area = LOCATION_CAPTURED;
        // With the area at LOCATION_CAPTURED, the slot holds the captor's nation number instead of
        // a box.
        leader.slot = MAJOR_FRANCE;
        mark_unit_changed(kCaptiveSpanishLeader);
        nation_info[MAJOR_FRANCE].prisoners[MAJOR_SPAIN][FACTOR_INFANTRY] = 4;
        // The leader's own name, so that a scenario that renames him is told right.
        if (current_nation_is(MAJOR_FRANCE, MAJOR_SPAIN))
            add_headline(bounded_text("France Holds Spanish %s and 4I Prisoner", leader.name));
    }
    nation_info[MAJOR_GREAT_BRITAIN].prisoners[MAJOR_FRANCE][FACTOR_INFANTRY] = 3;
    if (current_nation_is(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN)) add_headline("Great Britain Holds French 3I Prisoner");
}

// Great Britain's subsidy counter of 1812 follows the computer's level.
void british_counter_of_1812()
{
    // A player type not listed here leaves the counter at the value it already had.
    switch (player_info[MAJOR_GREAT_BRITAIN].type) {
    case PLAYER_TYPE_EASY_AI: nation_info[MAJOR_GREAT_BRITAIN].special_counter = 37; break;
    case PLAYER_TYPE_MED_AI: nation_info[MAJOR_GREAT_BRITAIN].special_counter = 50; break;
    case PLAYER_TYPE_HARD_AI: nation_info[MAJOR_GREAT_BRITAIN].special_counter = 62; break;
    default: break;
    }
}

}  // namespace

void apply_start_year_rules()
{
    if (current_phase_type() != PHASE_SETUP) return;
    const int year = game_state.year;
    if (year != kCampaign1812 && year != kCampaign1813) return;
    const bool y1812 = year == kCampaign1812;

    royal_marriage();
    american_war();
    if (y1812) prisoners_of_1812();
    if (!y1812) force_pool_add(MAJOR_FRANCE, kGuardArrivalTurn, FACTOR_GUARD, 5);
    nation_info[MAJOR_PRUSSIA].enforced_peace[MAJOR_FRANCE] = y1812 ? 9 : 0;
    nation_info[MAJOR_AUSTRIA].enforced_peace[MAJOR_FRANCE] = y1812 ? 13 : 4;
    if (y1812) {
        // Great Britain pays 30 + 10 = 40 in all for 1812, against 40 + 40 + 20 = 100 for 1813.
        british_subsidy(MAJOR_SPAIN, 30);
        british_subsidy(MAJOR_RUSSIA, 10);
        nation_info[MAJOR_PRUSSIA].special_counter = 100;
        british_counter_of_1812();
    } else {
        british_subsidy(MAJOR_SPAIN, 40);
        british_subsidy(MAJOR_PRUSSIA, 40);
        british_subsidy(MAJOR_RUSSIA, 20);
        nation_info[MAJOR_PRUSSIA].special_counter = 68;
    }
    // These four had fields written directly, without a mark in every case. Spain and Russia are
    // absent because british_subsidy marks its receiver, and both are paid in either year.
    for (int nation : {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA}) mark_nation_changed(nation);
}

}  // namespace ardensk
