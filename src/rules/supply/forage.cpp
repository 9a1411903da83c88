#include "rules/supply/forage.h"

#include <cstdio>
#include <string>
#include <utility>

#include "model/areas/area_scan.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/sieges.h"
#include "model/context/developer_dice_switches.h"
#include "model/queries/dice.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/store/change_marks.h"
#include "model/tables/classic_scenario.h"
#include "model/units/unit_names.h"
#include "rules/areas/city_control.h"
#include "rules/movement/leader_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/supply/forage_numbers.h"
#include "rules/supply/supply_terms.h"
#include "rules/units/factor_operations.h"
#include "rules/units/leaders.h"

namespace ardensk {

using namespace supply_terms;

namespace {

constexpr int kTurkishForageArea = kGaza;
constexpr int kPrussianForageArea = kBreslau;
constexpr int kFixedForageValue = 5;

void set_message(const std::string& text)
{
    if (std::snprintf(message_buffer, sizeof message_buffer, "%s", text.c_str()) < 0) message_buffer[0] = '\0';
}

// The 1805 campaign fixes the forage of a computer-played Turkey's corps in
// area 520 and of a computer-played Prussia's in area 417.
int campaign_forage_value(const COUNTER& u, int value)
{
    if (game_state.year != 1805) return value;
    for (const auto& [major, area] : {std::pair{int{MAJOR_TURKEY}, kTurkishForageArea}, std::pair{int{MAJOR_PRUSSIA}, kPrussianForageArea}})
        if (controlled_by(u.nation, major) && is_computer_player(major) == 1 && u.area == area) return kFixedForageValue;
    return value;
}

// Where a forager stood before its losses: a city box of a besieged area,
// and who besieged it then.
struct ForagerPlace {
    int area = -1;
    int box = -1;
    int leader = -1;
    bool besieged_city = false;
    int besieger = -1;
};

ForagerPlace place_of(const COUNTER& u)
{
    ForagerPlace p{u.area, u.slot, static_cast<int>(u.leader_link), false, -1};
    p.besieged_city = (p.box == AREALOC_CITY_FIRST || p.box == AREALOC_CITY_OPPOSING) && ainfo[p.area].siege != 0;
    if (p.besieged_city) p.besieger = city_besieger(p.area);
    return p;
}

// The unit died of foraging: a besieged city whose last defender it was
// falls to the besieger, and its leader goes into captivity or back to the
// pool for a few turns.
void bury_forager(int nation, const ForagerPlace& p)
{
    bool fell = false;
    const int b = p.besieger;
    if (p.besieged_city && count_field_units_in_box(nation, p.area, p.box) < 1 && nation_info.valid_index(b) &&
        b != nation) {
        // The forage's own message stays the one its caller shows.
        const std::string forage_message = message_buffer;
        (void)resolve_city_fall(p.area);
        set_message(forage_message);
        // With its last defender gone the siege no longer names a besieger,
        // so the city is handed to the one who besieged it.
        if (ainfo[p.area].city_controller != b) {
            ainfo[p.area].city_controller = b;
            mark_area_changed(p.area);
        }
        fell = true;
    }
    if (unit_is_kind(p.leader, UNIT_KIND_LEADER)) {
        detach_leader(p.leader);
        if (fell) {
            (void)move_leader(p.leader, LOCATION_CAPTURED, b);
        } else {
            (void)move_leader(p.leader, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL);
            unit_info[p.leader].area = -(1000 + game_state.turn + roll_d6());
        }
    }
    (void)recheck_city_control(p.area);
}

}  // namespace

void end_unit_forage(int unit, int supply_state)
{
    COUNTER* u = unit_info.find(unit);
    if (u == nullptr) return;
    u->supply_state = static_cast<std::int8_t>(supply_state);
    u->movement_points = 0;
    u->forage_flag = 1;
    mark_unit_changed(unit);
}

bool always_forage() { return developer_switches_active() && game_context.supply.developer.always_forage; }

void set_always_forage(bool on) { game_context.supply.developer.always_forage = on; }

int forage_unit(int unit, int with_move, int& roll, int& loss)
{
    COUNTER* found = unit_info.find(unit);
    if (found == nullptr || !placed(*found)) return -1;
    COUNTER& u = *found;
    if (u.supply_state == 2 || u.supply_state == 4) return -1;
    if (u.supply_state == 3) return 0;
    mark_unit_changed(unit);
    message_buffer[0] = '\0';
    const bool garrison = unit_is_kind(unit, UNIT_KIND_GARRISON);
    if (garrison && ainfo[u.area].siege == 0) return -1;
    ForageModifiers mods;
    const int numbers = get_forage_numbers(unit, with_move, mods);
    if (numbers < 0) return -1;
    const int sum = mods.sum();
    u.forage_flag = with_move != 0 && mods.move != 0 ? 1 : 0;
    const bool automatic = numbers == 2 && !garrison;
    int net = 1;
    if (automatic) {
        roll = 1;
    } else {
        roll = always_forage() ? 0 : roll_d6();
        net = roll + sum;
    }
    const int value = campaign_forage_value(u, get_best_forage_value(unit));
    u.movement_points = 0;
    const char* name = get_unit_display_name(unit);
    if (value >= net) {
        if (!garrison) {
            if (automatic)
                set_message(bounded_text("%s %s Foraged!", nation_name_of(u.nation), name));
            else
                set_message(bounded_text("%s %s Forage:%d  GOOD! Mod:%d Net:%d", nation_name_of(u.nation), name, value,
                                         sum, net));
        }
        u.supply_state = 2;
        return 1;
    }
    u.supply_state = 3;
    loss = net - value;
    set_message(bounded_text("%s %s Eliminated Due To Foraging!", nation_name_of(game_state.current_nation), name));
    const ForagerPlace place = place_of(u);
    const int nation = u.nation;
    if (!deduct_factors_all_types(unit, loss)) {
        message_buffer[0] = '\0';
        return 0;
    }
    bury_forager(nation, place);
    return 0;
}

}  // namespace ardensk
