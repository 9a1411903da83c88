/*
 * Turns a unit's record into the texts, picture paths and visibility flags of the unit panel.
 * unit_panel_view decides first whether the unit may be seen, adds the caption of its leader, then
 * lets the fill function for the unit's kind set the layout and the troop lines. The city note and
 * the supply text come last and depend on what was filled in. The functions here write only to the
 * view being built.
 */
#include "ui/unit_panel_view.h"

#include <cstdio>

#include "model/lookups/lookups_morale.h"
#include "model/queries/calendar.h"
#include "model/queries/nation_queries.h"
#include "model/session/bounded_text.h"
#include "model/session/map_selection.h"
#include "model/session/program_texts.h"
#include "model/store/store.h"
#include "model/units/move_stack_table.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "model/util/version.h"

namespace ardensk {

namespace {

// The game path of a picture of the panel.
std::string misc_picture(const std::string& file)
{
    return ".\\Graphics\\miscpics\\" + file;
}

// Widens the stored count to int, which the comparisons and the %d formats work with.
int factor(const COUNTER& u, int type, int which)
{
    return u.factors[type][which];
}

int maximum(const COUNTER& u, int type)
{
    return factor(u, type, COUNTER::factor_maximum);
}

// "current/maximum" of a factor type.
std::string current_of_maximum(const COUNTER& u, int type)
{
    return bounded_text("%d/%d", factor(u, type, COUNTER::factor_current), maximum(u, type));
}

bool own_or_controlled(int nation)
{
    const int local = get_local_nation();
    return nation == local || controlling_power(nation) == local;
}

// A foreign corps stays hidden, but for the irregulars every side can see.
bool may_inspect(int unit)
{
    const COUNTER& u = unit_info[unit];
    // Only a corps can be refused; units of other kinds pass at once, whoever owns them.
    if (unit_kind(unit) != UNIT_KIND_CORPS || is_dev_build() || own_or_controlled(u.nation)) return true;
    for (int special : {SPECIAL_COSSACK, SPECIAL_FREIKORPS, SPECIAL_GUERRILLA})
        if (unit_has_special_type(unit, special) == 1) return true;
    return false;
}

// Standing orders are told only to their owner (and in a developer build).
bool tells_orders(const COUNTER& u)
{
    // Narrower than own_or_controlled: a corps of a controlled nation can be inspected, but its
    // orders stay untold.
    return u.nation == get_local_nation() || is_dev_build();
}

std::string garrison_orders(const COUNTER& u)
{
    // Codes 0 and 8 read the same. A code not listed gives an empty status line.
    switch (u.standing_orders) {
    case 0:
    case 8: return "Orders: Defend City. No Sortie!";
    case 7: return "Orders: Surrender, If Breached. No Sortie!";
    case 9: return "Orders: Defend City. Yes Sortie!";
    case 12: return "Orders: Surrender, If Breached. Yes Sortie!";
    default: return "";
    }
}

std::string fleet_orders(const COUNTER& u)
{
    const std::string& orders = label_text(116);
    // Used by orders 1 to 3 only; the other texts carry no range.
    const char* range = u.intercept_mode != 0 ? "(Full Range!)" : "(Same Area!)";
    switch (u.standing_orders) {
    case 0: return orders + ":" + label_text(118);
    case 1:
    case 2:
    // The label number is computed: order 1 reads label 119, order 2 label 120 and order 3 label
    // 121. These labels must stay consecutive after 118, the text of order 0.
    case 3: return orders + ":" + label_text(118 + u.standing_orders) + " " + range;
    case 4: return orders + ": Invasion";
    case 5: return orders + ": Amphibious";
    case 6: return orders + ": Amphibious Support";
    default: return "";
    }
}

// The picture of a corps by its troops; artillery decides last. A corps of
// militia alone shows the infantry picture.
std::string corps_picture(const COUNTER& u)
{
    // The tests run in rising priority and a later one overwrites an earlier pick: guards 2,
    // infantry 10, artillery 1 passes through the guard picture and ends with artillery.
    std::string picture = "unitpicinf.bmp";
    if (maximum(u, FACTOR_GUARD) > 0) picture = "unitpicgds.bmp";
    if (maximum(u, FACTOR_GUARD) == 0 && maximum(u, FACTOR_INFANTRY) > 0) picture = "unitpicinf.bmp";
    // Cavalry has to be the only troop type. With militia 3 and cavalry 5 the test fails and the
    // infantry picture from the start remains.
    if (maximum(u, FACTOR_GUARD) == 0 && maximum(u, FACTOR_INFANTRY) == 0 && maximum(u, FACTOR_MILITIA) == 0 &&
        maximum(u, FACTOR_ARTILLERY) == 0 && maximum(u, FACTOR_CAVALRY) > 0)
        picture = "unitpiccav.bmp";
    if (maximum(u, FACTOR_ARTILLERY) > 0) picture = "unitpicart.bmp";
    return picture;
}

// Replaces the whole line and shows it whatever the value is. The line number must be a valid
// index into view.troops, as it is not checked.
void set_line(UnitPanelView& view, int line, const char* picture, const std::string& hint, std::string value)
{
    view.troops[line] = TroopLine{true, misc_picture(picture), hint, std::move(value)};
}

// A factor line, shown only when the unit can hold that troop type.
void set_factor_line(UnitPanelView& view, const COUNTER& u, int line, int type, const char* picture)
{
    // The maximum decides, not the current count: a unit that has lost all its cavalry still shows
    // 0/8, while a type with maximum 0 leaves the line untouched.
    if (maximum(u, type) != 0) set_line(view, line, picture, troop_type_name(type), current_of_maximum(u, type));
}

std::string rated_name(int unit, const COUNTER& u)
{
    return bounded_text("%s (S%d-T%d)", get_unit_display_name(unit), u.strategic_rating, u.tactical_rating);
}

std::string plain_morale(int unit)
{
    // %g drops trailing zeros, so a morale of 4 reads "4" and 3.5 reads "3.5"; a corps uses two
    // fixed decimals instead, "4.00".
    return bounded_text("%g", static_cast<double>(get_unit_morale(unit)));
}

void fill_leader(UnitPanelView& view, int unit, const COUNTER& u)
{
    view.layout = UnitPanelLayout::kLeader;
    view.name = get_unit_display_name(unit);
    if (unit_has_special_type(unit, SPECIAL_CAVALRY_LEADER) == 1) view.name += " (Cav!)";
    set_line(view, 0, "trooppicsrate.bmp", label_text(134), std::to_string(u.strategic_rating));
    set_line(view, 1, "trooppictrate.bmp", label_text(135), std::to_string(u.tactical_rating));
    set_line(view, 2, "trooppictmr.bmp", label_text(178), std::to_string(u.tmr));
    // Seniority is shown as a letter by adding 64, the code before 'A': 1 gives A and 3 gives C.
    set_line(view, 3, "trooppicsen.bmp", label_text(136), std::string(1, static_cast<char>(u.seniority + 64)));
    view.unit_picture = leader_picture_file(unit);
    view.orders_button_shown = true;
    view.supply_shown = false;
    view.stack_grid_box = u.slot;
}

void fill_fleet(UnitPanelView& view, int unit, const COUNTER& u)
{
    view.layout = UnitPanelLayout::kFleet;
    view.name = get_unit_display_name(unit);
    view.movement = std::to_string(u.movement_points);
    view.morale = plain_morale(unit);
    view.move_and_morale_shown = true;
    // Heavy ships outrank light ones, and transports override both because their test comes last:
    // heavy 5 with transports 2 gives kind 2.
    if (maximum(u, FACTOR_HEAVY_SHIPS) != 0) view.fleet_kind = 0;
    if (maximum(u, FACTOR_HEAVY_SHIPS) == 0 && maximum(u, FACTOR_LIGHT_SHIPS) != 0) view.fleet_kind = 1;
    if (maximum(u, FACTOR_TRANSPORTS) != 0) view.fleet_kind = 2;
    static const char* const kPictures[] = {"unitpichvy.bmp", "unitpiclt.bmp", "unitpictrn.bmp"};
    // The kind indexes the picture table, so a negative one, with no ship type set, must be caught
    // first and gets no picture.
    view.unit_picture = view.fleet_kind >= 0 ? misc_picture(kPictures[view.fleet_kind]) : "";
    set_factor_line(view, u, 0, FACTOR_HEAVY_SHIPS, "trooppichvy.bmp");
    set_factor_line(view, u, 1, FACTOR_LIGHT_SHIPS, "trooppiclt.bmp");
    set_factor_line(view, u, 2, FACTOR_TRANSPORTS, "trooppictrn.bmp");
    view.orders_button_shown = true;
    view.supply_shown = false;
    // The orders are also left out while a move stack is formed, even for the fleet's owner.
    if (move_stack_formed == 0 && tells_orders(u)) view.status_line = fleet_orders(u);
}

// What a garrison and a depot share: the rated name, the morale, the
// picture and the infantry line.
void fill_foot_unit(UnitPanelView& view, int unit, const COUNTER& u, UnitPanelLayout layout, const char* picture)
{
    view.layout = layout;
    view.name = rated_name(unit, u);
    view.morale = plain_morale(unit);
    view.unit_picture = misc_picture(picture);
    // Goes through set_line, so the infantry line appears even as 0/0.
    set_line(view, 0, "trooppicinf.bmp", troop_type_name(FACTOR_INFANTRY), current_of_maximum(u, FACTOR_INFANTRY));
    view.stack_grid_box = u.slot;
}

void fill_garrison(UnitPanelView& view, int unit, const COUNTER& u)
{
    fill_foot_unit(view, unit, u, UnitPanelLayout::kGarrison, "unitpicgar.bmp");
    // A garrison that cannot hold militia gets no militia line, unlike a depot.
    set_factor_line(view, u, 1, FACTOR_MILITIA, "trooppicmil.bmp");
    view.orders_button_shown = true;
    view.supply_shown = false;
    if (tells_orders(u)) view.status_line = garrison_orders(u);
}

void fill_depot(UnitPanelView& view, int unit, const COUNTER& u)
{
    fill_foot_unit(view, unit, u, UnitPanelLayout::kDepot, "unitpicdep.bmp");
    // Shown even when the maximum is 0. The orders button and the supply flag are not set for a
    // depot and keep the view's defaults.
    set_line(view, 1, "trooppicmil.bmp", troop_type_name(FACTOR_MILITIA), current_of_maximum(u, FACTOR_MILITIA));
}

void fill_corps(UnitPanelView& view, int unit, const COUNTER& u)
{
    view.layout = UnitPanelLayout::kCorps;
    view.name = rated_name(unit, u);
    // A forage status of 1 adds a mark after the points, so 4 reads "4 !".
    view.movement = std::to_string(u.movement_points) + (u.forage_status == 1 ? " !" : "");
    view.morale = bounded_text("%2.2f", static_cast<double>(get_unit_morale(unit)));
    view.move_and_morale_shown = true;
    view.unit_picture = misc_picture(corps_picture(u));
    static const char* const kPictures[] = {"trooppicgds.bmp", "trooppicinf.bmp", "trooppicmil.bmp",
                                            "trooppiccav.bmp", "trooppicart.bmp"};
    // The factor type also serves as line number and picture index, so the types must run from 0
    // to 4 in the order of the table above.
    for (int type = FACTOR_GUARD; type <= FACTOR_ARTILLERY; ++type)
        set_factor_line(view, u, type, type, kPictures[type]);
    view.orders_button_shown = true;
    view.supply_shown = true;
    view.stack_grid_box = u.slot;
}

// The name line of the empty panel: who controls the selected unit when it
// is on loan.
std::string empty_panel_name()
{
    // Looks at the selected unit, not at the one the panel was asked for; the two can differ.
    // Without a loan the line reads "None."
    if (!unit_info.used(unit_selected) || unit_info[unit_selected].lender == -1) return "None.";
    const int owner = unit_info[unit_selected].nation;
    return std::string(nation_info.used(owner) ? nation_info[owner].name : "") + " Controlled";
}

}  // namespace

const char* supply_state_text(int supply_state)
{
    switch (supply_state) {
    case -1: return "Out Of Supply";
    case 1: return "Normal Supply";
    case 2: return "Foraged";
    case 3: return "Failed Forage";
    case 4: return "Used Enemy Depot";
    // Takes in 0 as well as any value without a text of its own.
    default: return "Undetermined";
    }
}

UnitPanelView unit_panel_view(int unit)
{
    UnitPanelView view;
    // The record must be in use before may_inspect reads it. A unit that is refused gives the same
    // panel as no unit at all, so the view does not tell the two apart.
    if (!unit_info.used(unit) || !may_inspect(unit)) {
        view.name = empty_panel_name();
        view.supply_shown = false;
        return view;
    }
    const COUNTER& u = unit_info[unit];
    const int link = u.leader_link;
    // Both -1 and -128 stand for no leader here and are sorted out before the table is asked. A
    // link to a record not in use leaves picture and caption unset.
    if (link != -1 && link != -128 && unit_info.used(link)) {
        const COUNTER& leader = unit_info[link];
        view.leader_picture = leader_picture_file(link);
        // The two ratings and the seniority letter are run together: strategic 4, tactical 5 and
        // seniority 2 read "45B" after the name.
        view.leader_caption = bounded_text("%s %d%d%c", get_unit_display_name(link), leader.strategic_rating,
                                        leader.tactical_rating, static_cast<char>(leader.seniority + 64));
    }
    switch (unit_kind(unit)) {
    case UNIT_KIND_LEADER: fill_leader(view, unit, u); break;
    // A fleet returns at once and so gets neither the city note nor a supply text.
    case UNIT_KIND_FLEET: fill_fleet(view, unit, u); return view;
    case UNIT_KIND_GARRISON: fill_garrison(view, unit, u); break;
    case UNIT_KIND_DEPOT: fill_depot(view, unit, u); break;
    // A kind without a case of its own is laid out as a corps.
    default: fill_corps(view, unit, u); break;
    }
    if (u.slot == AREALOC_CITY_FIRST || u.slot == AREALOC_CITY_OPPOSING) view.in_city = "(In City)";
    // Reads the layout that the fill function has just set, so it has to stay after the switch. A
    // leader gets no supply text.
    if (view.layout != UnitPanelLayout::kLeader) view.supply = supply_state_text(u.supply_state);
    return view;
}

}  // namespace ardensk
