/*
 * Writes small scenarios record by record into the global store tables, so what it builds outlives
 * the builder object. Constructing a builder resets the store, so a second one wipes the work of
 * the first. The methods that make a record clear it first and return a reference into its table,
 * through which a test sets further fields. Order matters: a unit class comes before its units,
 * which copy its movement, and an area comes before its links and units, since making the area
 * again clears its record.
 */
#include "support/scenario_builder.h"

#include <cstdio>
#include <cstring>

#include "model/areas/area_boxes.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"

namespace ardensk {

namespace {

// Every area sits on a grid of 120-pixel cells by its number, so that tests
// get distinct, predictable positions.
MAP_POINT area_centre(int id)
{
    // Thirty areas fill a row of the grid: area 70 is column 10, row 2, so its centre is {1260,
    // 300}.
    return MAP_POINT{60 + (id % 30) * 120, 60 + (id / 30) * 120};
}

void square_outline(AINFO& a, MAP_POINT c)
{
    const MAP_POINT corners[4] = {{c.x - 55, c.y - 55}, {c.x + 55, c.y - 55}, {c.x + 55, c.y + 55}, {c.x - 55, c.y + 55}};
    for (int i = 0; i < 4; ++i) a.outline[i] = corners[i];
    a.outline_count = 4;
}

AINFO& new_area(int id, const char* name)
{
    AINFO& a = ainfo[id];
    clear_record(a);
    a.id = id;
    set_text(a.name, name);
    set_text(a.city_name, "None");
    a.city_controller = -1;
    a.move_cost = 1;
    square_outline(a, area_centre(id));
    return a;
}

}  // namespace

ScenarioBuilder::ScenarioBuilder()
{
    reset_store();
    for (int box = 0; box < 10; ++box) map_settings.loc_box_size[box] = BOX_SIZE{24, 24};
}

ScenarioBuilder& ScenarioBuilder::header(const char* scenario_name, const char* scenario_code, const char* table_file)
{
    set_text(db_header.scenario_name, scenario_name);
    set_text(db_header.scenario_code, scenario_code);
    set_text(db_header.table_file, table_file);
    set_text(db_header.start_year, "1805");
    set_text(db_header.start_month, "January");
    return *this;
}

NATION& ScenarioBuilder::nation(int id, const char* name, int kind)
{
    NATION& n = nation_info[id];
    clear_record(n);
    n.id = id;
    set_text(n.name, name);
    set_text(n.special_rules, "0000000000000000");
    n.kind = static_cast<std::int8_t>(kind);
    n.seat = static_cast<std::int8_t>(id < kPlayerCount ? id : -1);
    return n;
}

AINFO& ScenarioBuilder::land_area(int id, const char* name, int owner, int province)
{
    AINFO& a = new_area(id, name);
    a.nation = static_cast<std::int8_t>(owner);
    a.controller = static_cast<std::int8_t>(owner);
    a.province = province;
    const MAP_POINT c = area_centre(id);
    // Boxes run four to a row, 26 pixels apart with 30 between rows: box 5 lands at {c.x - 19,
    // c.y}.
    for (int box = 0; box <= AREALOC_MARKERS; ++box)
        a.loc_pos[box] = MAP_POINT{c.x - 45 + (box % 4) * 26, c.y - 30 + (box / 4) * 30};
    return a;
}

AINFO& ScenarioBuilder::sea_area(int id, const char* name)
{
    AINFO& a = new_area(id, name);
    a.is_sea = 1;
    a.nation = -1;
    a.controller = -1;
    a.province = -1;
    const MAP_POINT c = area_centre(id);
    const int fleet_boxes[] = {AREALOC_PORT, AREALOC_BLOCKADE, 7, 8, 9, 10, 11};
    // k counts the boxes placed, not their numbers, so the jump from 5 to 7 leaves no hole in the
    // row: box 7 is third, at {c.x + 7, c.y - 30}.
    int k = 0;
    for (int box : fleet_boxes) {
        a.loc_pos[box] = MAP_POINT{c.x - 45 + (k % 4) * 26, c.y - 30 + (k / 4) * 30};
        ++k;
    }
    return a;
}

// Each area holds its own list of neighbours, so the link is written from both sides. It takes the
// first entry that is -1; when all 20 are taken, nothing is written for that side. Linking the
// same pair twice adds a second entry.
ScenarioBuilder& ScenarioBuilder::connect(int a, int b, int border_type)
{
    auto link = [border_type](int from, int to) {
        AINFO& area = ainfo[from];
        for (int i = 0; i < 20; ++i) {
            if (area.neighbours[i] == -1) {
                area.neighbours[i] = to;
                area.border_types[i] = border_type;
                return;
            }
        }
    };
    link(a, b);
    link(b, a);
    return *this;
}

PROVINCE& ScenarioBuilder::province(int id, const char* name, int owner)
{
    PROVINCE& p = province_info[id];
    clear_record(p);
    p.id = id;
    set_text(p.name, name);
    p.owner = owner;
    p.controller = owner;
    p.capital_area = -1;
    return p;
}

UNIT_CLASS& ScenarioBuilder::unit_class(int id, const char* name, int kind, int nation)
{
    UNIT_CLASS& c = unit_classes[id];
    clear_record(c);
    set_text(c.name, name);
    c.kind = static_cast<std::int8_t>(kind);
    c.nation = static_cast<std::int8_t>(nation);
    c.movement = 4;
    char bitmap[64];
    std::snprintf(bitmap, sizeof bitmap, "class%03d.bmp", id);
    set_text(c.bitmap, bitmap);
    return c;
}

// unit_off_map fills the record, then the unit joins the first free entry of the box. The area
// must exist by then, and the box must still have one of its AREALOC_BOX_CAPACITY entries free for
// the unit to be listed.
COUNTER& ScenarioBuilder::unit(int id, const char* name, int nation, int class_index, int area, int box)
{
    COUNTER& u = unit_off_map(id, name, nation, class_index, area);
    u.slot = box;
    AINFO& a = ainfo[area];
    for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) {
        if (a.loc_units[box][i] == -1) {
            a.loc_units[box][i] = id;
            // loc_top is an index into the box list, not a unit id, and only the first unit of a
            // box sets it: in the sample, I Corps takes entry 0 and stays on top when II Corps
            // takes entry 1.
            if (a.loc_top[box] == -1) a.loc_top[box] = i;
            break;
        }
    }
    return u;
}

// Makes the area anew, so links and units of that area have to be added after this call.
PROVINCE& ScenarioBuilder::paying_province(int id, const char* name, int owner, int area, int income, int manpower)
{
    land_area(area, name, owner, id);
    PROVINCE& p = province(id, name, owner);
    p.controller = owner;
    p.capital_area = area;
    p.income = income;
    p.manpower = manpower;
    return p;
}

OPTION& ScenarioBuilder::option(int slot, const char* name, bool on)
{
    OPTION& o = option_table[slot];
    clear_record(o);
    o.slot = slot;
    char text[255];
    std::snprintf(text, sizeof text, "G%s", name);
    set_text(o.text, text);
    o.on = on ? 1 : 0;
    return o;
}

// The battle's own area and type fields are not filled here; a test that needs them sets them on
// the returned record, as add_pending_battle does.
BATTLE& ScenarioBuilder::battle(int area, int slot, int attacker, int defender)
{
    BATTLE& b = battles[area][slot];
    clear_record(b);
    b.in_use_flag = 1;
    b.undecided = 1;
    b.attacker = attacker;
    b.defender = defender;
    return b;
}

COUNTER& ScenarioBuilder::unit_off_map(int id, const char* name, int nation, int class_index, int area)
{
    COUNTER& u = unit_info[id];
    clear_record(u);
    u.id = id;
    set_text(u.name, name);
    u.nation = static_cast<std::int8_t>(nation);
    u.class_index = static_cast<std::int8_t>(class_index);
    // The class must already be defined: its movement is read now, and a later change to the class
    // does not reach this unit.
    u.movement = unit_classes[class_index].movement;
    u.movement_points = u.movement;
    u.area = area;
    u.slot = -1;
    return u;
}

void build_sample_scenario()
{
    ScenarioBuilder s;
    s.header("Sample", "smp", "sample.tbl");
    s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR).pp = 12;
    s.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR).money = 350;
    s.nation(40, "Bavaria", NATION_KIND_MINOR);
    s.province(3, "Ile de France", 0);
    s.province(7, "Bavaria", 40);
    s.land_area(5, "Paris", 0, 3);
    s.land_area(6, "Champagne", 0, 3);
    s.land_area(70, "Munich", 40, 7);
    s.sea_area(200, "English Channel");
    s.connect(5, 6, 0).connect(6, 70, 1).connect(5, 200, 6);
    s.unit_class(0, "French Corps", UNIT_KIND_CORPS, 0);
    s.unit_class(1, "British Fleet", UNIT_KIND_FLEET, 1);
    s.unit_class(2, "French Leader", UNIT_KIND_LEADER, 0);
    s.unit(1, "I Corps", 0, 0, 5, AREALOC_FIELD_FIRST);
    s.unit(2, "II Corps", 0, 0, 5, AREALOC_FIELD_FIRST);
    s.unit(3, "Napoleon", 0, 2, 5, AREALOC_FIELD_FIRST);
    s.unit(4, "Channel Fleet", 1, 1, 200, AREALOC_PORT);
    s.option(0, "Privateers", true);
    s.option(10, "No British French Alliance", false);
    s.battle(6, 0, 0, 40);
    s.battle(70, 1, 40, 0);
    std::snprintf(game_state.game_name, sizeof game_state.game_name, "%s", "Test Game");
    change_marks.changed_units[4] = 1;
    INTERACTION& pending = pending_interactions[1][0];
    pending.owner = 1;
    pending.slot = 0;
    pending.value1 = 6;
    set_text(pending.text, "Battle at Champagne");
}

// Only the listed types are written; the others keep their counts. Counts are stored in eight
// signed bits, so 127 is the largest that fits.
void set_unit_factors(COUNTER& u, std::initializer_list<std::pair<int, int>> factors)
{
    for (const auto& [type, count] : factors) {
        u.factors[type][COUNTER::factor_maximum] = static_cast<std::int8_t>(count);
        u.factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(count);
    }
}

}  // namespace ardensk
