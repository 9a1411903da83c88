// The capital pass of the falls of nations: a capital newly occupied
// without opposition starts its nation's fall (status 4); held on, a minor
// passes to its conqueror with the minors it held, and a major moves to
// its second turn of falling (status 5) by its seat's level.
#include "ai/answers/unit_operations.h"
#include "games/player_record.h"
#include "model/areas/area_enemy_sums.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/relation_reads.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/areas/area_control.h"
#include "rules/nations/kingdoms.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_falls.h"
#include "rules/nations/nation_fall_passes.h"
#include "rules/nations/port_losses.h"

namespace ardensk {

namespace {

bool never_falls(int nation)
{
    const NATION& n = nation_info[nation];
    return n.name[0] == '*' || nation == kNationNeverFalls || nation == kCreatableState63 ||
           free_state_of_capital(nation) != -1;
}

// Independent, influenced and allied minors do not fall by their capital.
bool minor_stands_free(int nation)
{
    if (nation_info[nation].kind != NATION_KIND_MINOR) return false;
    int partner = -1;
    int code = 0;
    (void)political_status(nation, partner, code);
    return code == RELATION_NEUTRAL || code == RELATION_INFLUENCED || code == RELATION_ALLIED;
}

// The major behind the occupation of the capital, -1 when nobody holds it.
int capital_occupier(int nation, int capital)
{
    int x = resolve_area_control(capital);
    headline_message_buffer();
    x = major_behind(x);
    if (x == -1) return -1;
    if (land_factors_of(x, capital) == 0 && enemy_land_factors_against(x, capital) > 0)
        x = find_enemy_occupant(x, capital);
    const int strongest = strongest_enemy_major_in_area(capital);
    if (strongest != -1 && strongest != x && at_war(strongest, nation)) x = strongest;
    return x;
}

// How hard a major is to bring down: the falls it must survive before its
// second turn of falling. Only the seats the computer plays count.
int seat_level(int major)
{
    if (!player_info.valid_index(major) || is_computer_player(major) == 0) return 0;
    const int type = player_info[major].type;
    if (type == PLAYER_TYPE_HARD_AI) return 2;
    if (type == PLAYER_TYPE_MED_AI) return 1;
    return 0;
}

// Spain fighting France beside Great Britain does not give up.
bool spain_holds_out(int nation)
{
    return nation == MAJOR_SPAIN && relation_of(MAJOR_SPAIN, MAJOR_FRANCE) == RELATION_WAR &&
           relation_of(MAJOR_SPAIN, MAJOR_GREAT_BRITAIN) == RELATION_ALLIED;
}

void major_holds_on(int nation)
{
    NATION& n = nation_info[nation];
    ++n.fall_count;
    if (seat_level(nation) <= n.fall_count && !spain_holds_out(nation)) {
        n.status = NATION_STATUS_CAPITAL_FALLING_2;
        mark_nation_changed(nation);
    }
    if (n.status == NATION_STATUS_CAPITAL_FALLING_1) {
        n.fall_count = 0;
        mark_nation_changed(nation);
    }
}

// The minor falls to the occupier with the minors it held conquered; the
// points move with the count of minors taken.
void minor_falls(int nation, int occupier)
{
    mark_nation_changed(nation);
    const int previous = status_partner_of(nation);
    destroy_ships_in_nation_ports(nation);
    int taken = release_conquered_dependants(nation, occupier);
    clear_fallen_nation(nation);
    transfer_nation(nation, previous, occupier, false);
    nation_info[nation].status = NATION_STATUS_NORMAL;
    if (is_computer_player(occupier) != 0) (void)ai_clear_unit_operations(occupier, nation);
    headline_message_buffer();
    ++taken;
    const int winner = major_behind(occupier);
    if (winner != -1 && winner < kMajorPowerCount) {
        change_political_points(winner, taken);
        add_headline(bounded_text("%s Gains %d PP", nation_info[winner].name, taken));
    }
    const int loser = major_behind(previous);
    if (loser != -1 && loser < kMajorPowerCount) {
        change_political_points(loser, -taken);
        add_headline(bounded_text("%s Loses %d PP", nation_info[loser].name, taken));
    }
}

void settle_capital(int nation)
{
    if (never_falls(nation)) return;
    const int capital = fall_capital_of(nation);
    if (capital == -1 || minor_stands_free(nation)) return;
    const int x = capital_occupier(nation, capital);
    if (x == -1) return;
    NATION& n = nation_info[nation];
    const AINFO& a = ainfo[capital];
    const bool besieged = a.siege != 0;
    const bool opposed = enemy_land_factors_against(x, capital) > 0;
    const bool falling = n.status == NATION_STATUS_CAPITAL_FALLING_1 || n.status == NATION_STATUS_CAPITAL_FALLING_2;
    const bool holds_area = x == a.controller;
    const bool not_new = holds_area || x == controlling_power(a.nation) || falling || besieged || opposed;
    if (!not_new) {
        if (n.kind == NATION_KIND_MINOR || nation == kCreatableState63 || n.kind == NATION_KIND_MAJOR) {
            n.status = NATION_STATUS_CAPITAL_FALLING_1;
            if (n.kind == NATION_KIND_MAJOR) n.fall_count = 0;
            mark_nation_changed(nation);
        }
        return;
    }
    const bool uncontested = !holds_area && !besieged && !opposed;
    if (n.status != NATION_STATUS_CAPITAL_FALLING_1) return;
    if (n.kind == NATION_KIND_MAJOR) {
        if (uncontested) major_holds_on(nation);
        return;
    }
    const int held = relation_of(x, nation);
    if (!besieged && held != RELATION_CONQUERED && held != RELATION_FREE_STATE && !holds_area) {
        if (n.kind == NATION_KIND_MINOR) minor_falls(nation, x);
        return;
    }
    if (held == RELATION_FREE_STATE && land_factors_of(x, capital) > 0 && uncontested) {
        n.status = NATION_STATUS_NORMAL;
        mark_nation_changed(nation);
    }
}

}  // namespace

void resolve_capital_falls()
{
    for (int n : nation_info.used_indices()) settle_capital(n);
}

}  // namespace ardensk
