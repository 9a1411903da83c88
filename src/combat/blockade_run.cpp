/*
 * Makes the fleets of a blockaded port sail out against the blockader. The two box majorities are
 * first resolved to a pair at war both ways; without one, nothing happens. An unescorted transport
 * fleet on the port's side leads straight to a capture, with no battle set up. Otherwise a stack
 * is built round a lead fleet and an interception battle is placed in slot 0 of the area, which is
 * then fought through the battle screen or, between two computer players, resolved directly. Both
 * ways of fighting end in blockade_fleets_enter_port.
 */
#include "combat/blockade_run.h"

#include <cstdio>

#include "combat/battle_setup.h"
#include "combat/battle_window_steps.h"
#include "combat/computer_battle.h"
#include "model/areas/area_finders.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/battle_records.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/sounds.h"
#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/areas/port_searches.h"
#include "rules/movement/move_stacks.h"
#include "rules/movement/port_captures.h"
#include "rules/movement/port_fleet_moves.h"
#include "rules/questions/questions.h"

namespace ardensk {

namespace {

bool at_war_both_ways(int a, int b) { return at_war(a, b) && at_war(b, a); }

// The seats of the two sides' powers, put back whichever way the run ends.
class SeatTypesKept {
public:
    SeatTypesKept(int a, int b) : seats_{controlling_seat(a), controlling_seat(b)}
    {
        for (int i = 0; i < 2; ++i)
            if (seats_[i] >= 0) types_[i] = player_info[seats_[i]].type;
    }
    // Runs when force_blockade_run ends, so blockade_fleets_enter_port still sees whatever seat
    // types the battle left. If both nations share a seat, the same saved type is written twice,
    // which changes nothing.
    ~SeatTypesKept()
    {
        for (int i = 0; i < 2; ++i)
            if (seats_[i] >= 0) player_info[seats_[i]].type = types_[i];
    }
    // A copy would write the saved types back a second time, at the end of its own life.
    SeatTypesKept(const SeatTypesKept&) = delete;
    SeatTypesKept& operator=(const SeatTypesKept&) = delete;

private:
    static int controlling_seat(int nation)
    {
        // A minor is represented by the seat of its controlling power; an index outside
        // player_info becomes -1 and is skipped on saving and restoring.
        const int seat = is_major_power(nation) ? nation : controlling_power(nation);
        return player_info.valid_index(seat) ? seat : -1;
    }
    int seats_[2];
    std::int8_t types_[2] = {0, 0};
};

// The port's nation and the blockader, brought to a pair at war both ways
// (a minor at peace with the other stands for its controlling power);
// false when there is no such pair.
bool warring_pair(int area, int& port, int& blockader)
{
    port = box_majority_nation(area, AREALOC_PORT);
    blockader = box_majority_nation(area, AREALOC_BLOCKADE);
    if (port == -1 || blockader == -1) return false;
    if (!at_war_both_ways(port, blockader)) {
        const int enemy_of_port = find_enemy_fleet_at_sea(port, area);
        if (enemy_of_port != -1) blockader = enemy_of_port;
        // This search already uses the blockader as replaced above, so the order of the two
        // searches decides which pair comes out.
        const int enemy_of_blockader = find_enemy_fleet_at_sea(blockader, area);
        if (enemy_of_blockader != -1) port = enemy_of_blockader;
        if (!at_war_both_ways(port, blockader)) return false;
    }
    if (!is_major_power(port) && !at_war(port, blockader)) port = controlling_power(port);
    if (!is_major_power(blockader) && !at_war(blockader, port)) blockader = controlling_power(blockader);
    return port != -1 && blockader != -1;
}

void fight_as_human(int area)
{
    play_sound(SOUND_NAVAL_BATTLE_INTRO);
    setup_battle_screen(area, 0);
    battles[area][0].day = 1;
    battles[area][0].round = 0;
    conclude_battle(area, 0);
}

}  // namespace

void force_blockade_run(int area, int /*forced*/)
{
    if (!ainfo.used(area)) return;
    int port = -1, blockader = -1;
    if (!warring_pair(area, port, blockader)) return;
    if (find_unescorted_transport_fleet(port, area) != -1) {
        capture_units_in_area(port, area, blockader);
        return;
    }
    const int lead = find_nation_unit_at(port, area, AREALOC_PORT);
    if (lead == -1) return;
    ainfo[area].battle_pending = 1;
    clear_all_battles();

    // Declared before the battle is set up and after the last early return, so the saved types are
    // those from before the fight.
    const SeatTypesKept seats(port, blockader);
    // When build_move_stack builds nothing, the lead fleet still goes into the interception.
    int moving = lead;
    if (build_move_stack(port, area, AREALOC_PORT, 1, lead) > 0) stack_movement_left(moving, 0);
    const int destination = find_nearest_controlled_port(port, area);
    setup_interception_battle(area, -1, moving, 1, destination, AREALOC_PORT, destination, AREALOC_PORT);

    char text[256];
    if (std::snprintf(text, sizeof text, "%s Fleets MUST Evacuate %s And Are Forced To Run Blockade!",
                      nation_info[port].name, ainfo[area].city_name) < 0)
        text[0] = '\0';
    add_headline(text);
    const bool computers = both_computer_players(port, blockader) != 0;
    if (!computers) {
        for (int side : {port, blockader})
            if (is_computer_player(side) == 0) show_game_message(side, text, false);
        fight_as_human(area);
    } else {
        // No battle screen is opened on this path, so the sides and the undecided mark are written
        // here before the resolver starts.
        BATTLE& b = battles[area][0];
        b.attacker = port;
        b.defender = blockader;
        b.undecided = 1;
        ai_resolve_battle(port, area, 0);
    }
    blockade_fleets_enter_port(area);
}

}  // namespace ardensk
