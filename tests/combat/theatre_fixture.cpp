/*
 * Sets up the board, units, tables and dice that combat tests start from. The constructor lays out
 * the nations, unit classes, wars, areas, date and troop type names; the port and the rules tables
 * are added only by a test that calls for them. The unit helpers go through placed(), which resets
 * the new unit with ready(), and then write their own factors, flags and ratings on top.
 * battle_of() comes last, because it tallies the factors of units that must already be placed.
 */
#include "theatre_fixture.h"


#include "model/areas/geography.h"
#include "model/queries/dice.h"
#include "model/session/program_texts.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "rules/nations/nation_record.h"

namespace ardensk {

namespace {

// Class indices: nation * 10 + UNIT_CLASS_KIND.
int class_of(int nation, int kind) { return nation * 10 + kind; }

// A placed unit outside any battle, without factors, orders or ratings.
COUNTER& ready(COUNTER& u)
{
    // Both numbers of each factor start at 0, so a helper has to name only the factors its unit
    // has.
    for (auto& factor : u.factors) factor[0] = factor[1] = 0;
    u.battle_state = 0;
    u.move_flag = 0;
    u.standing_orders = 0;
    u.intercept_mode = -1;
    u.defense_chit = 255;
    u.strategic_rating = 0;
    u.tactical_rating = 0;
    // A middling default that leader() overwrites; the other unit helpers leave it at 10.
    u.seniority = 10;
    u.tmr = 0;
    u.supply_state = 0;
    set_text(u.type_code, "0");
    return u;
}

}  // namespace

TheatreTest::TheatreTest()
{
    const int majors[] = {MAJOR_FRANCE, MAJOR_GREAT_BRITAIN, MAJOR_SPAIN, MAJOR_PRUSSIA, MAJOR_AUSTRIA};
    for (int n : majors) {
        scenario.nation(n, kMajorPowerNames[n], NATION_KIND_MAJOR);
        // The position in this array is the unit kind, so the order must not change. Kind 4 has no
        // class here and is skipped, which leaves a gap: nation 2 would get the classes 20 to 23
        // and 25.
        const char* kinds[] = {"Corps", "Fleet", "Garrison", "Depot", "", "Leader"};
        for (int kind = 0; kind < 6; ++kind) {
            if (kind == 4) continue;
            UNIT_CLASS& c = scenario.unit_class(class_of(n, kind), kinds[kind], kind, n);
            c.land_flag = kind == UNIT_KIND_FLEET ? 0 : 1;
            c.naval_flag = kind == UNIT_KIND_FLEET ? 1 : 0;
        }
    }
    // Only these two pairs are put at war here; a test that needs Spain or Prussia in a war has to
    // declare it itself.
    set_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
    set_war(MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
    scenario.province(1, "Swabia", MAJOR_AUSTRIA);
    scenario.land_area(kUlm, "Ulm", MAJOR_AUSTRIA, 1);
    scenario.land_area(kDanube, "Danube", MAJOR_AUSTRIA, 1);
    scenario.land_area(kBlackForest, "Black Forest", MAJOR_AUSTRIA, 1).terrain = TERRAIN_FOREST;
    scenario.land_area(kAlps, "Alps", MAJOR_AUSTRIA, 1).terrain = TERRAIN_MOUNTAINS;
    scenario.connect(kUlm, kDanube, BORDER_PLAIN)
        .connect(kUlm, kBlackForest, BORDER_DIFFICULT)
        .connect(kUlm, kAlps, BORDER_STRAIT);
    scenario.sea_area(kNorthSea, "North Sea");
    scenario.sea_area(kChannel, "Channel");
    scenario.connect(kNorthSea, kChannel, BORDER_PLAIN);
    game_state.year = 1805;
    game_state.month = 5;
    set_program_text_lines(TEXT_TROOP_TYPES,
                           {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvy Ship", "Lt Ship", "Xport"});
}

COUNTER& TheatreTest::placed(int id, int nation, int kind, int area, int box, const char* word)
{
    char name[32];
    // Two letters of the nation's name, the word and the id: "Austria", "General " and 3 give "Au
    // General 3", while the empty word of a corps gives "Au 3".
    std::snprintf(name, sizeof name, "%.2s %s%d", kMajorPowerNames[nation], word, id);
    return ready(scenario.unit(id, name, nation, class_of(nation, kind), area, box));
}

COUNTER& TheatreTest::corps(int id, int nation, int area, int box, Land f)
{
    COUNTER& u = placed(id, nation, UNIT_KIND_CORPS, area, box, "");
    set_unit_factors(u, {{FACTOR_GUARD, f.guard},
                         {FACTOR_INFANTRY, f.infantry},
                         {FACTOR_MILITIA, f.militia},
                         {FACTOR_CAVALRY, f.cavalry},
                         {FACTOR_ARTILLERY, f.artillery}});
    u.land_flag = 1;
    return u;
}

COUNTER& TheatreTest::garrison(int id, int nation, int area, int box, int infantry, int militia)
{
    COUNTER& u = placed(id, nation, UNIT_KIND_GARRISON, area, box, "");
    // Replaces the name built by placed(), so all garrisons share one name and are told apart by
    // id.
    set_text(u.name, "Garrison");
    set_unit_factors(u, {{FACTOR_INFANTRY, infantry}, {FACTOR_MILITIA, militia}});
    u.land_flag = 1;
    // Has to follow placed(), since ready() sets the standing orders to 0.
    u.standing_orders = 8;
    return u;
}

COUNTER& TheatreTest::fleet(int id, int nation, int area, int box, int heavy, int light, int transports)
{
    COUNTER& u = placed(id, nation, UNIT_KIND_FLEET, area, box, "Squadron ");
    set_unit_factors(u, {{FACTOR_HEAVY_SHIPS, heavy}, {FACTOR_LIGHT_SHIPS, light}, {FACTOR_TRANSPORTS, transports}});
    u.naval_flag = 1;
    return u;
}

COUNTER& TheatreTest::leader(int id, int nation, int area, int box, int strategic, int tactical, int seniority)
{
    COUNTER& u = placed(id, nation, UNIT_KIND_LEADER, area, box, "General ");
    // The ratings are narrowed to eight bits, so arguments must stay within -128 to 127.
    u.strategic_rating = static_cast<std::int8_t>(strategic);
    u.tactical_rating = static_cast<std::int8_t>(tactical);
    u.seniority = static_cast<std::int8_t>(seniority);
    return u;
}

BATTLE& TheatreTest::battle_of(int type, int area, int attacker, int defender, std::initializer_list<int> attackers,
                              std::initializer_list<int> defenders)
{
    BATTLE& b = open_battle(area, attacker, defender, type);
    // The lists are indexed by unit id: side 0 is the attacker, side 1 the defender, and 2 marks
    // the main group.
    for (int unit : attackers) b.units[0][unit] = 2;
    for (int unit : defenders) b.units[1][unit] = 2;
    // Runs after both lists are filled; a test that changes factors or lists afterwards has to
    // tally again.
    tally_battle_side_factors(area, 0);
    return b;
}

void TheatreTest::french_port()
{
    // Province 1 is taken by the constructor. Brest is linked only to the North Sea, so no land
    // route joins it to the areas around Ulm.
    scenario.province(2, "Brittany", MAJOR_FRANCE);
    AINFO& brest = scenario.land_area(kBrest, "Brest", MAJOR_FRANCE, 2);
    brest.port = 1;
    brest.city_controller = MAJOR_FRANCE;
    brest.controller = MAJOR_FRANCE;
    scenario.connect(kBrest, kNorthSea, BORDER_PORT_LINK);
}

void TheatreTest::set_phase_type(int type)
{
    // Slot 3 is reused on each call, and clearing it first keeps fields of an earlier phase from
    // lingering.
    clear_record(phase_defs[3]);
    phase_defs[3].id = 3;
    phase_defs[3].type = type;
    game_state.phase = 3;
}

void TheatreTest::pursuit_tables()
{
    // Tables take the next free index, so the order in which a test calls the table helpers
    // decides their numbers.
    RulesTableBuilder classes = table("pursuitclass");
    classes.rows({"00000001", "00010002", "00020003", "00030004", "00049999"}).columns({"1", "2", "3"});
    // The results run from 0 to 5, matching the column keys of the pursuit table below.
    const int by_range[5][3] = {{0, 0, 1}, {1, 1, 2}, {2, 2, 3}, {3, 3, 4}, {4, 4, 5}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 3; ++c) classes.cell(r, c, std::to_string(by_range[r][c]).c_str());
    // Loss in percent: 0 for class 0, else 8 per class and 4 per pip.
    RulesTableBuilder pursuit = table("pursuit");
    // Row 3 under class 2 gives 8 * 2 + 4 * 3 = 28 percent; the largest cell, row 8 under class 5,
    // gives 72.
    pursuit.rows({"0", "1", "2", "3", "4", "5", "6", "7", "8"}).columns({"0", "1", "2", "3", "4", "5"});
    for (int row = 0; row <= 8; ++row)
        for (int column = 0; column <= 5; ++column)
            pursuit.cell(row, column, std::to_string(column == 0 ? 0 : 8 * column + 4 * row).c_str());
}

void TheatreTest::guard_table()
{
    RulesTableBuilder guard = table("guardcommit");
    guard.rows({"0", "1", "2", "3", "4", "5", "6"}).columns({"1", "2"});
    // Indexed by die row, then column: row 5 costs 2 under "1" and 4 under "2".
    const int cost[7][2] = {{1, 2}, {1, 2}, {1, 3}, {1, 3}, {1, 4}, {2, 4}, {2, 5}};
    for (int die = 0; die <= 6; ++die)
        for (int c = 0; c < 2; ++c) guard.cell(die, c, std::to_string(cost[die][c]).c_str());
}

void TheatreTest::seed_for_d6(std::initializer_list<int> dice)
{
    // Draws are compared in order and the first mismatch rejects the seed. For {6, 1}, random(6)
    // must return 5 and then 0. A listed value outside 1 to 6 can never match, and any other draw
    // made before the tested rule shifts the sequence.
    seed_where([&] {
        for (int die : dice)
            if (random(6) + 1 != die) return false;
        return true;
    });
}

void TheatreTest::seed_for_d10(std::initializer_list<int> dice)
{
    // Works like seed_for_d6() with ten faces. Calling one after the other does not chain them, so
    // a case mixing both dice needs its own test passed to seed_where().
    seed_where([&] {
        for (int die : dice)
            if (random(10) + 1 != die) return false;
        return true;
    });
}

}  // namespace ardensk
