/*
 * Carries out the host's direct edits of relations, units and garrisons, and supplies the lists,
 * hints and button states that go with them. The show, fill and update functions only read the
 * store. An edit first checks its arguments and returns its refusal value if they do not fit, then
 * works through the game's own rule functions or writes the record itself. Each edit that goes
 * through calls note_admin_edit and leaves a line in the log. Placing units and creating garrisons
 * happen inside a ForcedPlacementScope, which must be alive during the call that places.
 */
#include "games/pbem_admin_tools.h"

#include <algorithm>
#include <cstring>

#include "games/comm_admin.h"
#include "games/pbem_admin.h"
#include "model/areas/area_enemy_sums.h"
#include "model/areas/box_queries.h"
#include "model/areas/port_blockades.h"
#include "model/headlines/headline_log.h"
#include "model/queries/nation_queries.h"
#include "model/queries/rules_library.h"
#include "model/session/bounded_text.h"
#include "model/session/game_messages.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "model/units/unit_names.h"
#include "platform/window_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/movement/leader_moves.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"
#include "rules/nations/provinces.h"
#include "rules/nations/relations.h"
#include "rules/units/leaders.h"
#include "rules/units/unit_counters.h"

namespace ardensk {

namespace {

constexpr int kGarrisonsPerCitySize = 5;
constexpr int kNoMilitiaRule = 5;

// The minor codes and the log line of each item; a major takes `major_code`.
struct DiplomacyItem {
    const char* text;
    int major_code;  ///< -1: not offered toward a major
    int minor_code;  ///< -1: sets nothing
    const char* line;
    bool minor_first;  ///< the line names the other nation first
    bool free_state;   ///< a minor is made a free state through set_relation
};

// One table serves both the list and the edit: admin_set_diplomacy finds its row by the text, so
// the texts must stay distinct. Toward a major only Neutral, Ally and War have a code and are
// offered; toward a minor all seven rows are.
constexpr DiplomacyItem kDiplomacyItems[] = {
    {"Neutral", 0, 0, "ADMIN Set %s And %s To NEUTRAL!", false, false},
    {"Influenced", -1, 1, "ADMIN Set %s To %s INFLUENCED!", true, false},
    {"Free State", -1, 3, "ADMIN set %s to FREE STATE of %s!", true, true},
    {"Sponsored", -1, -1, "", false, false},
    {"Conquered", -1, 5, "ADMIN Set %s To %s CONQUERED!", true, false},
    {"Ally", 2, 2, "ADMIN Set %s And %s To ALLY!", false, false},
    {"War", 6, 12, "ADMIN Set %s And %s To WAR!", false, false},
};

const COUNTER* used_unit(int unit)
{
    // A null result covers both a number the table does not know and a counter not in use, so
    // callers need one test.
    const COUNTER* u = unit_info.find(unit);
    return u != nullptr && u->in_use() ? u : nullptr;
}

std::string display_name(int unit)
{
    const char* name = get_unit_display_name(unit);
    // Building a std::string from a null pointer is undefined, so a missing name becomes an empty
    // text.
    return name != nullptr ? name : "";
}

const char* area_name(int area)
{
    return ainfo.used(area) ? ainfo[area].name : "";
}

bool at_war_either_way(int a, int b)
{
    // Both numbers are tested first because each indexes the other's relation row. War recorded on
    // one side alone is enough.
    if (!nation_info.valid_index(a) || !nation_info.valid_index(b)) return false;
    return nation_info[a].relation[b] == RELATION_WAR || nation_info[b].relation[a] == RELATION_WAR;
}

int fleet_box(int unit, int area)
{
    const int nation = unit_info[unit].nation;
    const AINFO& a = ainfo[area];
    bool facing_enemy = false;
    // Without a port the area is judged by enemy fleets found there; with one, only by whether the
    // fleet's nation is at war with the holder of the city.
    if (a.port == PORT_NONE)
        facing_enemy = find_enemy_fleet_at_sea(nation, area) >= 0 || enemy_naval_strength(nation, area) > 0;
    else
        facing_enemy = at_war_either_way(nation, a.city_controller);
    return facing_enemy ? AREALOC_BLOCKADE : AREALOC_PORT;
}

// The box of a land unit; -1 when the person cancelled.
int land_box(int unit, int area)
{
    const int nation = unit_info[unit].nation;
    const int in_field = sum_enemy_land_factors_in_area(nation, area);
    const int in_city = sum_enemy_city_factors(nation, area);
    // A city name of "None" and an empty one both mean that there is no city.
    const bool has_city = std::strcmp(ainfo[area].city_name, "None") != 0 && ainfo[area].city_name[0] != '\0';
    // With no enemies and no city there is nothing to choose, so the question is not put.
    if (in_field < 1 && in_city < 1 && !has_city) return AREALOC_FIELD_FIRST;
    const int answer = ask_yes_no(game_state.current_nation, "Move Unit Into City?\n\n", "Yes Or No");
    if (answer != ANSWER_YES && answer != ANSWER_NO) return -1;
    const bool into_city = answer == ANSWER_YES;
    // Enemies in the city: the unit takes the opposing side's boxes. Enemies
    // only in the field: the city is free to enter, or the unit faces them.
    if (in_city > 0) return into_city ? AREALOC_CITY_OPPOSING : AREALOC_FIELD_OPPOSING;
    // With 4 enemy factors in the field and 0 in the city, yes gives AREALOC_CITY_FIRST and no
    // gives AREALOC_FIELD_OPPOSING.
    if (in_field > 0) return into_city ? AREALOC_CITY_FIRST : AREALOC_FIELD_OPPOSING;
    return into_city ? AREALOC_CITY_FIRST : AREALOC_FIELD_FIRST;
}

}  // namespace

std::vector<std::string> admin_diplomacy_items(int other)
{
    std::vector<std::string> items;
    const bool major = is_major_power(other);
    for (const DiplomacyItem& item : kDiplomacyItems)
        if (!major || item.major_code >= 0) items.emplace_back(item.text);
    return items;
}

std::string admin_show_relation(int selected, int other)
{
    if (!nation_info.valid_index(selected) || !nation_info.valid_index(other)) return "";
    switch (nation_info[selected].relation[other]) {
    case RELATION_NEUTRAL: return "Neutral";
    case RELATION_INFLUENCED: return "Influenced";
    case RELATION_ALLIED: return "Ally";
    // Free State and Sponsored share one relation code; free_state_status tells them apart, with a
    // negative result meaning Sponsored.
    case RELATION_FREE_STATE: return free_state_status(other) >= 0 ? "Free State" : "Sponsored";
    case RELATION_CONQUERED: return "Conquered";
    case RELATION_WAR: return "War";
    default: return "";
    }
}

int admin_set_diplomacy(int selected, int other, const std::string& text)
{
    if (!nation_info.valid_index(selected) || !nation_info.valid_index(other) || selected == other) return 0;
    const auto* item = std::find_if(std::begin(kDiplomacyItems), std::end(kDiplomacyItems),
                                    [&text](const DiplomacyItem& i) { return text == i.text; });
    if (item == std::end(kDiplomacyItems)) return 0;
    const bool major = is_major_power(other);
    // Checked again here because the text may name a row the list would not offer. Sponsored has
    // -1 in both columns and is refused toward everyone.
    if (major ? item->major_code < 0 : item->minor_code < 0) return 0;
    // The minor's function takes the minor first and the selected nation last, the reverse of
    // set_relation. War shows why the columns are separate: 6 toward a major, 12 toward a minor.
    if (major) set_relation(selected, other, item->major_code);
    else if (item->free_state) set_relation(selected, other, item->minor_code);
    else set_minor_relation(other, item->minor_code, selected);
    mark_nation_changed(selected);
    mark_nation_changed(other);
    note_admin_edit();
    const char* s = nation_info[selected].name;
    const char* o = nation_info[other].name;
    // The line's two %s are filled in the order the row asks for: Influenced names the other
    // nation first, Ally the selected one.
    admin_log(item->minor_first ? bounded_text(item->line, o, s) : bounded_text(item->line, s, o));
    return 1;
}

std::vector<std::string> admin_fill_unit_combo()
{
    std::vector<std::string> entries;
    entries.reserve(kUnitCount);
    // Unused counters get an entry too, so that an entry's position in the list equals its unit
    // number.
    for (int u = 0; u < kUnitCount; ++u) {
        if (unit_info[u].id == -1) entries.push_back(std::to_string(u) + " Not Used");
        else entries.push_back("(" + std::string(nation_name_of(unit_info[u].nation)) + ")" + display_name(u));
    }
    return entries;
}

std::array<AdminFactorEdit, 5> admin_show_unit_factor_edits(int unit)
{
    std::array<AdminFactorEdit, 5> edits{};
    const COUNTER* u = used_unit(unit);
    if (u == nullptr) return edits;
    const int kind = unit_kind(unit);
    // Kinds without factors to edit, leaders among them, keep a count of 0 and skip the loop. The
    // others take a run of types from the first, so the factor types of a run must stay numbered
    // in sequence.
    int first = -1;
    int count = 0;
    if (kind == UNIT_KIND_CORPS || kind == UNIT_KIND_GARRISON) {
        first = FACTOR_GUARD;
        count = 5;
    } else if (kind == UNIT_KIND_FLEET) {
        first = FACTOR_HEAVY_SHIPS;
        count = 3;
    }
    for (int i = 0; i < count; ++i) {
        const int t = first + i;
        const int highest = u->factors[t][COUNTER::factor_maximum];
        // A type the unit cannot have is skipped without closing the gap: if the second type has a
        // maximum of 0, the third still goes to place 2.
        if (highest == 0) continue;
        edits[static_cast<std::size_t>(i)] = {true, t, u->factors[t][COUNTER::factor_current], highest,
                                              bounded_text("%s Max:%d", troop_type_name(t).c_str(), highest)};
    }
    return edits;
}

int admin_set_unit_factor(int unit, int factor_type, int value)
{
    const COUNTER* u = used_unit(unit);
    if (u == nullptr || factor_type < 0 || factor_type >= FACTOR_TYPE_COUNT) return 0;
    COUNTER& c = unit_info[unit];
    const int old = c.factors[factor_type][COUNTER::factor_current];
    // A value of 12 against a maximum of 10 is stored as 10; with 7 before, the log gives a change
    // of 3.
    const int now = std::clamp(value, 0, static_cast<int>(c.factors[factor_type][COUNTER::factor_maximum]));
    // Leaves before the mark and the log, so setting the same strength again is no edit.
    if (now == old) return 0;
    c.factors[factor_type][COUNTER::factor_current] = static_cast<std::int8_t>(now);
    // The other machines learn of the change only through the unit's mark.
    mark_unit_changed(unit);
    note_admin_edit();
    admin_log(bounded_text("ADMIN Changed %s %s %s Factors By %d", nation_name_of(c.nation), display_name(unit).c_str(),
                           troop_type_name(factor_type).c_str(), now - old));
    return 1;
}

AdminPlaceButtons admin_update_unit_place_buttons(int unit, int area)
{
    AdminPlaceButtons buttons;
    const COUNTER* u = used_unit(unit);
    if (u == nullptr) return buttons;
    // A negative area means the unit is off the map. The two tests exclude each other, so at most
    // one button is shown.
    if (u->area < 0 && ainfo.used(area)) {
        buttons.place_shown = true;
        buttons.place_hint = "Place " + display_name(unit) + " At " + area_name(area);
    }
    if (u->area >= 0) {
        buttons.off_map_shown = true;
        buttons.off_map_hint = "Move " + display_name(unit) + " Off Map";
    }
    return buttons;
}

int admin_place_unit(int unit, int area)
{
    const COUNTER* u = used_unit(unit);
    if (u == nullptr || u->area >= 0 || !ainfo.used(area)) return 0;
    // Lives until the function returns, and so covers whichever move is made below.
    const ForcedPlacementScope forced;
    const int kind = unit_kind(unit);
    int placed = 0;
    if (kind == UNIT_KIND_FLEET) {
        placed = move_unit(unit, area, fleet_box(unit, area));
    } else if (kind == UNIT_KIND_LEADER) {
        // A leader moves on its own; it waits in the field for a command.
        placed = move_leader(unit, area, AREALOC_FIELD_FIRST);
    } else {
        const int box = land_box(unit, area);
        // A cancelled question ends here, before the unit has moved.
        if (box < 0) return 0;
        placed = move_unit(unit, area, box);
    }
    // The move must report success and the unit must stand in the area asked for; otherwise
    // nothing is noted or logged.
    if (placed != 1 || unit_info[unit].area != area) return 0;
    note_admin_edit();
    admin_log(bounded_text("ADMIN Moved %s To %s", display_name(unit).c_str(), area_name(area)));
    return 1;
}

int admin_move_unit_off_map(int unit)
{
    const COUNTER* u = used_unit(unit);
    if (u == nullptr || u->area < 0) return 0;
    const ForcedPlacementScope forced;
    // Copied now because a garrison's counter is deleted before its name is logged.
    const std::string name = display_name(unit);
    note_admin_edit();
    switch (unit_kind(unit)) {
    case UNIT_KIND_GARRISON:
        // Takes the unit out of its area while the counter still holds its area and slot; after
        // the deletion they could not be relied on.
        remove_from_area(u->area, u->slot, unit);
        delete_unit_counter(unit);
        mark_unit_changed(unit);
        admin_log("ADMIN Deleted " + name);
        return 1;
    case UNIT_KIND_LEADER:
        // The leader leaves his command before he goes into exile, so that he is not moved while
        // still attached.
        detach_leader(unit);
        if (move_leader(unit, LOCATION_EXILE, LOCATION_EXILE) != 1) return 0;
        admin_log("ADMIN Moved " + name + " Into Exile");
        return 1;
    default:
        if (move_unit(unit, LOCATION_FORCE_POOL, LOCATION_FORCE_POOL) != 1) return 0;
        admin_log("ADMIN Moved " + name + " Off Of Map");
        return 1;
    }
}

AdminGarrisonButton admin_update_garrison_button(int area)
{
    AdminGarrisonButton button;
    if (!ainfo.used(area) || ainfo[area].city_size <= 0) return button;
    button.shown = true;
    button.hint = bounded_text("Create %s Garrison In %s", nation_name_of(ainfo[area].controller), ainfo[area].city_name);
    return button;
}

int admin_create_garrison(int area)
{
    if (!ainfo.used(area) || ainfo[area].city_size <= 0) return -1;
    AINFO& a = ainfo[area];
    if (find_nation_garrison_in_area(a.nation, area) >= 0) return -1;
    const int controller = a.controller;
    // The garrison belongs to the area's controller, so the class is looked up for that nation; a
    // negative result means it has none.
    const int garrison_class = find_garrison_class(controller);
    const int local = get_local_nation();
    if (garrison_class < 0) {
        show_game_message(local, kAdminGarrisonNotCreated, true);
        return -1;
    }
    // A city of size 3 gets 15 infantry. A major power for which the special rule reads 0 gets 15
    // militia as well; other controllers get none.
    const int infantry = kGarrisonsPerCitySize * a.city_size;
    const bool militia = is_major_power(controller) && nation_special_rule(controller, kNoMilitiaRule) == 0;
    int unit = -1;
    {
        // The inner block ends the forced placement as soon as the garrison is made, before
        // messages and area changes.
        const ForcedPlacementScope forced;
        unit = create_garrison(garrison_class, controller, area, infantry, militia ? infantry : 0);
    }
    // A full unit table has its own message; other negative results share the general refusal.
    if (unit == kGarrisonRefused || unit == kGarrisonNoFreeSlot || unit < 0) {
        show_game_message(local, unit == kGarrisonNoFreeSlot ? kAdminNoFreeUnitSlot : kAdminGarrisonRefused, true);
        return -1;
    }
    // The new garrison settles who holds the city: it passes to the area's controller and the
    // siege ends, before the capital status is set again.
    a.city_controller = controller;
    a.siege = 0;
    reset_capital_status(area);
    // Both records changed, so both need their mark: the area for its city, the unit for the new
    // counter.
    mark_area_changed(area);
    mark_unit_changed(unit);
    note_admin_edit();
    // Every player learns of a new garrison, in any play mode.
    add_headline(bounded_text("ADMIN Created %s Garrison", display_name(unit).c_str()));
    return unit;
}

}  // namespace ardensk
