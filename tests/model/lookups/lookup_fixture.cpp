/*
 * Builds the world that the lookup tests share: nations, one battle with a unit on each side, and
 * filled rules tables. The constructor sets up the scenario first and then hands itself to one
 * helper per group of tables, each of which writes through a table builder. Most numeric cells are
 * computed from their row and column, so a wrong cell shows up as a wrong number. The expected
 * values in the tests repeat these formulas, so a change to keys, order or formula here must be
 * matched there. The remaining methods let a test add units, set player types or hide a table
 * afterwards.
 */
#include "lookup_fixture.h"

#include <cstdio>

#include "model/units/unit_classes.h"

namespace ardensk {

namespace {

// Fills the tables for letters, terrain, chits, casualties, round values, tactical modifiers and
// the guard. In the "Attacker/Defender" column "0" serves the attacker, "1" the defender and "-1"
// both.
void combat_tables(RulesTablesTest& t)
{
    RulesTableBuilder mods = t.table("combatmods");
    mods.rows({"B", "C", "F", "G", "Terrain0", "Terrain1", "Terrain2"})
        .columns({"Attacker/Defender", "Nation", "Die", "Morale", "Casualty", "Strategic", "Tactical"});
    // Each letter covers one situation: B serves the attacker, C the defender, F both sides but
    // for France, and G names a nation the scenario does not have, so that its lookup fails.
    const struct {
        const char* letter;
        const char* serves;
        const char* nation;
        int base;
    } letters[] = {{"B", "0", "", 0}, {"C", "1", "", 10}, {"F", "-1", "France", 20}, {"G", "0", "Narnia", 30}};
    // Same order as the lookup's five output parameters, so that a test can expect the first value
    // plus k in output k.
    const char* values[] = {"Die", "Morale", "Casualty", "Strategic", "Tactical"};
    for (const auto& l : letters) {
        mods.at(l.letter, "Attacker/Defender", l.serves).at(l.letter, "Nation", l.nation);
        for (int k = 0; k < 5; ++k) {
            char text[16];
            // The bases lie 10 apart, so the tens digit tells the letter and the units digit the
            // column: F has base 20, and its "Strategic" value at k = 3 is 24.
            std::snprintf(text, sizeof text, "%d", l.base + k + 1);
            mods.at(l.letter, values[k], text);
        }
    }
    // The three terrain rows differ in the side they serve and in both values, so a swap of sides,
    // or of morale and casualty, is noticed.
    mods.at("Terrain0", "Attacker/Defender", "0").at("Terrain0", "Morale", "1").at("Terrain0", "Casualty", "2");
    mods.at("Terrain1", "Attacker/Defender", "1").at("Terrain1", "Morale", "3").at("Terrain1", "Casualty", "4");
    mods.at("Terrain2", "Attacker/Defender", "-1").at("Terrain2", "Morale", "5").at("Terrain2", "Casualty", "6");

    // Letters four rows below each defence chit's row.
    t.table("wqmcombatops")
        .rows({"Defend", "Withdraw"})
        .columns({"Assault", "Probe"})
        .at("Defend", "Assault", "BxF", 4)
        .at("Defend", "Probe", "C", 4)
        .at("Withdraw", "Assault", "G", 4);

    // Roll rows 0..7 below the key "3": losses 10 x roll, morale loss roll + 0.5.
    RulesTableBuilder results = t.table("wqmcombatresults");
    // Just rows 0 and 8 carry a key. The seven rows after "3" belong to it and are reached by
    // adding the roll, so the row count has to be given explicitly.
    results.row_key(0, "3").row_key(8, "4").columns({"2L", "2M"}).counts(16, 2);
    for (int roll = 0; roll < 8; ++roll) {
        char losses[16], morale[16];
        // A roll of 4 gives losses "40" and a morale loss of "4.5".
        std::snprintf(losses, sizeof losses, "%d", roll * 10);
        std::snprintf(morale, sizeof morale, "%d.5", roll);
        results.cell(roll, 0, losses).cell(roll, 1, morale);
    }

    // Sub-rows 0..3 below the key "5", one two-character value per round.
    t.table("infantry")
        .row_key(0, "5")
        .columns({"6"})
        .counts(4, 1)
        .cell(0, 0, "1020-3")
        .cell(1, 0, "11#122")
        .cell(2, 0, "30##32")
        .cell(3, 0, "##4142");

    // Each filled place has two layers, one per returned modifier. The lookup with 3 and 2 expects
    // 1 and -2, which stand at cell row 2, column 0; the one with 4 and 1 expects 5 and 6, from
    // cell row 0, column 1.
    t.table("tmods", 2).rows({"1", "2"}).columns({"3", "4"}).cell(2, 0, "1", 0).cell(2, 0, "-2", 1).cell(0, 1, "5", 0).cell(
        0, 1, "6", 1);

    RulesTableBuilder guard = t.table("guardcommit");
    guard.rows({"1", "2", "3", "4", "5", "6"}).columns({"0", "1", "2"});
    for (int die = 1; die <= 6; ++die) {
        for (int commitment = 0; commitment <= 2; ++commitment) {
            char text[16];
            // The tens digit is the die and the units digit the commitment: die 5 with commitment
            // 2 is "52". Rows start at die 1, hence the die - 1 below.
            std::snprintf(text, sizeof text, "%d", die * 10 + commitment);
            guard.cell(die - 1, commitment, text);
        }
    }
}

// "Morale" has one column per major power and a last one, "Other"; "Minor Morale" has one per
// named state. The digit after the point is the row in both.
void morale_tables(RulesTablesTest& t)
{
    RulesTableBuilder morale = t.table("Morale");
    morale.rows({"0", "1", "2", "3", "4", "5", "6"})
        .columns({"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria", "Other"});
    RulesTableBuilder minor = t.table("Minor Morale");
    minor.rows({"0", "1", "2", "3", "4", "5", "6"}).columns({"Bavaria", "Poland"});
    for (int row = 0; row < 7; ++row) {
        char text[16];
        for (int column = 0; column < 8; ++column) {
            std::snprintf(text, sizeof text, "%d.%d", column + 1, row);
            morale.cell(row, column, text);
        }
        std::snprintf(text, sizeof text, "2.%d", row);
        // Bavaria's row 1 holds a stored zero in place of 2.1, while Poland keeps 3.1 in the same
        // row.
        minor.cell(row, 0, row == 1 ? "0" : text);
        std::snprintf(text, sizeof text, "3.%d", row);
        minor.cell(row, 1, text);
    }
}

// Costs run in tens, manpower in ones, and time cycles through 1, 2, 3. Type 4, "Artillery",
// therefore costs 50, takes 5 manpower and has time 2.
void economy_tables(RulesTablesTest& t)
{
    RulesTableBuilder cost = t.table("Unitcost");
    cost.rows({"Cost", "Manpower", "Time"})
        .columns({"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvyship", "Ltship", "Transport"});
    for (int type = 0; type < 8; ++type) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", 10 * (type + 1));
        cost.cell(0, type, text);
        std::snprintf(text, sizeof text, "%d", type + 1);
        cost.cell(1, type, text);
        std::snprintf(text, sizeof text, "%d", 1 + type % 3);
        cost.cell(2, type, text);
    }

    RulesTableBuilder gold = t.table("Spanishgold");
    gold.rows({"Gold"}).columns({"2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
    // The same numbers as the text keys, in the same order; both lists must stay in step.
    gold.column_numbers({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    for (int n = 2; n <= 12; ++n) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", n * 100);
        // Keys start at 2 and columns at 0: key 7 is column 5 and holds "700".
        gold.cell(0, n - 2, text);
    }

    // The three rows use separate ranges: under key "2" money is 101, psa 11 and manpower 1.
    RulesTableBuilder manipulation = t.table("1emd");
    manipulation.rows({"money", "psa", "manpower"}).columns({"1", "2", "3"});
    for (int c = 0; c < 3; ++c) {
        char text[16];
        std::snprintf(text, sizeof text, "%d", 100 + c);
        manipulation.cell(0, c, text);
        std::snprintf(text, sizeof text, "%d", 10 + c);
        manipulation.cell(1, c, text);
        std::snprintf(text, sizeof text, "%d", c);
        manipulation.cell(2, c, text);
    }
}

void political_tables(RulesTablesTest& t)
{
    // Column keys that differ from their indexes: key "0" is column 1.
    RulesTableBuilder status = t.table("Politicalstatus");
    status.rows({"vp", "psa", "eln", "sm", "zone"}).columns({"5", "0", "1"});
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 3; ++column) {
            char text[16];
            // The hundreds give the row and the rest the column index: "eln" under the key "0" is
            // 201. A lookup that took the key for an index would read 200.
            std::snprintf(text, sizeof text, "%d", row * 100 + column);
            status.cell(row, column, text);
        }
    }
}

void diplomacy_tables(RulesTablesTest& t)
{
    RulesTableBuilder alliances = t.table("Majoralliances");
    alliances.rows({kMajorPowerNames[0], kMajorPowerNames[1], kMajorPowerNames[2], kMajorPowerNames[3], kMajorPowerNames[4], kMajorPowerNames[5],
                    kMajorPowerNames[6]});
    alliances.columns({kMajorPowerNames[0], kMajorPowerNames[1], kMajorPowerNames[2], kMajorPowerNames[3], kMajorPowerNames[4],
                       kMajorPowerNames[5], kMajorPowerNames[6]});
    // The row of the first major power. Apart from its own 99, the highest value, 5, stands twice,
    // in columns 2 and 3, and the single negative value is in column 5. The other rows are all
    // zero.
    const char* france[] = {"99", "3", "5", "5", "0", "-2", "1"};
    for (int column = 0; column < 7; ++column) alliances.cell(0, column, france[column]);
    for (int row = 1; row < 7; ++row)
        for (int column = 0; column < 7; ++column) alliances.cell(row, column, "0");

    // Bavaria and France meet in both tables with different values, 4 and 8, which shows the table
    // that was read.
    t.table("Minordiplomacy").rows({"Bavaria"}).columns({"France"}).cell(0, 0, "4");
    t.table("Minordiplomacy2").rows({"Bavaria"}).columns({"France", "Austria"}).cell(0, 0, "8").cell(0, 1, "-3");
    // The texts are stored in cells, not as row keys, and rows 1 to 4 between them are left
    // unfilled, so a search has to go past them to reach "C3 Pay".
    t.table("Surrender").counts(6, 1).cell(0, 0, "B1 Cede").cell(5, 0, "C3 Pay");
}

}  // namespace

// GoogleTest creates a new fixture object for each test, so this runs before every one of them.
// The units are created before their numbers are entered in the battle.
TableLookupsTest::TableLookupsTest()
{
    for (int n = 0; n < kMajorPowerCount; ++n) scenario.nation(n, kMajorPowerNames[n], NATION_KIND_MAJOR);
    scenario.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
    scenario.nation(kPoland, "Poland", NATION_KIND_CREATABLE);
    scenario.land_area(kBattleArea, "Leipzig", kBavaria, -1).terrain = TERRAIN_MARSH;
    scenario.unit_class(0, "Corps", UNIT_KIND_CORPS, -1);
    scenario.battle(kBattleArea, 0, MAJOR_FRANCE, MAJOR_GREAT_BRITAIN);
    land_unit(1, MAJOR_FRANCE, 0, 4, 0, 0, 0);
    land_unit(2, MAJOR_GREAT_BRITAIN, 0, 3, 0, 0, 0);
    // The first index is the side, 0 for the attacker, and the second a slot. The units stand in
    // slots 1 and 2 and not in slot 0, so a lookup has to search the slots.
    battles[kBattleArea][0].units[0][1] = 1;
    battles[kBattleArea][0].units[1][2] = 1;

    combat_tables(*this);
    morale_tables(*this);
    economy_tables(*this);
    political_tables(*this);
    diplomacy_tables(*this);
}

// Repeats the formula of morale_tables: row 2 in column 7 is 8.2. Both must change together.
float TableLookupsTest::morale_cell(int row, int column)
{
    return static_cast<float>(column + 1) + static_cast<float>(row) / 10.0f;
}

// Returns the stored counter by reference, so a test can adjust it further. Factors are narrowed
// to eight signed bits and must lie between -128 and 127.
COUNTER& TableLookupsTest::land_unit(int id, int nation, int g, int i, int m, int c, int a, const char* type_code)
{
    COUNTER& u = scenario.unit(id, "unit", nation, 0, kBattleArea, 0);
    // The position in this array is the factor index: guard 0, infantry 1, militia 2, cavalry 3,
    // artillery 4.
    const int factors[] = {g, i, m, c, a};
    for (int t = 0; t < 5; ++t) {
        u.factors[t][0] = static_cast<std::int8_t>(factors[t]);
        // Both entries of a factor get the same number, so the unit starts with the two equal.
        u.factors[t][1] = static_cast<std::int8_t>(factors[t]);
    }
    set_text(u.type_code, type_code);
    return u;
}

void TableLookupsTest::seat(int nation, int player_type)
{
    player_info[nation].type = static_cast<std::int8_t>(player_type);
}

void TableLookupsTest::remove_table(const char* name)
{
    const int table = find_table(name);
    // Stops on a name that does not exist, before the negative index is used. An ASSERT needs a
    // void function and leaves just this one: the calling test runs on, marked as failed.
    ASSERT_GE(table, 0) << name;
    set_text(rules_tables[table].name, "removed");
}

}  // namespace ardensk
