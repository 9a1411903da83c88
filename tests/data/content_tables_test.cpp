// The built table project: it loads and writes back byte for byte, it holds
// every table and key the rules look up, and the real lookups run over it
// without a single failure message. Failures name what is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "built_scenario.h"
#include "content_support.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/lookups/lookups_combat_results.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_economy.h"
#include "model/lookups/lookups_morale.h"
#include "model/lookups/lookups_politics.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/table_project_file.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

// Reloads the built scenario and its tables before each test, then checks the table project from
// three sides. The first tests look at the file itself, the middle ones search the tables for the
// keys and layout that lookups depend on, and the last ones mostly run the lookups over their
// whole range of inputs. Lookup failures are caught through a ScriptedSeam, which must hold no
// message at the end. The order of the majors matters, because the tests use a nation's index as
// its position in this list.
const char* const kMajors[] = {"France", "Great Britain", "Spain", "Prussia", "Turkey", "Russia", "Austria"};
const char* const kAttackChits[] = {"Outflank", "Assault", "Esc Assault", "Echelon", "Probe"};
// Defence chits are row keys of wqmcombatops and attack chits its column keys, so a pair of names
// picks one block of cells. A changed spelling in the table shows up as a missing key.
const char* const kDefenseChits[] = {"Outflank", "Counter Attack", "Esc Counter Attack", "Cordon", "Withdraw",
                                     "Defend"};

class BuiltTables : public ContextTest {
protected:
    // A fatal failure here makes the test framework skip the test body, so no test runs on
    // half-loaded tables. Loading anew for each test also lets the tests overwrite nation, area
    // and battle records.
    void SetUp() override { ASSERT_EQ(test::load_built_scenario_and_tables(), kRulesTableCount); }

    // The messages the lookups showed, one per line.
    static std::string shown(const ScriptedSeam& seam)
    {
        std::string out;
        for (const auto& m : seam.messages) out += m.text + "\n";
        return out;
    }
};

// Both ends are included: numbers(1, 5, "L") gives "1L" to "5L". A last below first gives an empty
// list.
std::vector<std::string> numbers(int first, int last, const char* suffix = "")
{
    std::vector<std::string> keys;
    for (int i = first; i <= last; ++i) keys.push_back(std::to_string(i) + suffix);
    return keys;
}

// An empty row or column list means that side is not checked. An entry with both empty, such as
// "Morale", asks only that the table exists.
struct TableKeys {
    std::string table;
    std::vector<std::string> rows;
    std::vector<std::string> columns;
};

std::vector<TableKeys> keyed_tables()
{
    std::vector<std::string> majors(std::begin(kMajors), std::end(kMajors));
    // The five "L" keys come first and the five "M" keys follow, ten columns in all. The layout
    // test below walks the same number of columns by index.
    std::vector<std::string> results_columns = numbers(1, 5, "L");
    for (const std::string& m : numbers(1, 5, "M")) results_columns.push_back(m);
    // The key ranges match the inputs the later tests feed in: tmods has 0 to 9 on both sides for
    // ratings, Politicalstatus has columns 0 to 39 for the pp values. Widening a loop below needs
    // keys here and in the table file too.
    std::vector<TableKeys> tables = {
        {"combatmods",
         {"B", "C", "F", "G", "Terrain0", "Terrain1", "Terrain2", "Terrain3", "Terrain4"},
         {"Attacker/Defender", "Nation", "Die", "Morale", "Casualty", "Strategic", "Tactical"}},
        {"wqmcombatops", {std::begin(kDefenseChits), std::end(kDefenseChits)},
         {std::begin(kAttackChits), std::end(kAttackChits)}},
        {"wqmcombatresults", numbers(1, 5), results_columns},
        {"tmods", numbers(0, 9), numbers(0, 9)},
        {"guardcommit", numbers(0, 6), numbers(1, 2)},
        {"pursuitclass", {}, {}},
        {"pursuit", numbers(0, 8), numbers(1, 5)},
        {"Morale", {}, {}},
        {"Minor Morale", {}, {}},
        {"Unitcost", {"Cost", "Manpower", "Time"},
         {"Guard", "Infantry", "Militia", "Cavalry", "Artillery", "Hvyship", "Ltship", "Transport"}},
        {"Spanishgold", {"Gold"}, {}},
        {"Politicalstatus", {"vp", "psa", "eln", "sm", "zone"}, numbers(0, 39)},
        {"Majoralliances", majors, majors},
        {"Minordiplomacy", {}, majors},
        {"Minordiplomacy2", {}, majors},
        {"Surrender", {}, {}},
    };
    // Adds "0emd" to "6emd". With the sixteen tables above that makes 23, the least number
    // WriteBackByteForByte accepts.
    for (int n = 0; n < 7; ++n)
        tables.push_back({std::to_string(n) + "emd", {"money", "psa", "manpower"}, numbers(0, 6)});
    return tables;
}

TEST_F(BuiltTables, NameTheFileTheScenarioHeaderNames)
{
    // The name is compared exactly, since the other tests open the file by this same fixed name.
    EXPECT_STREQ(live_store.db_header.table_file, "wqmnw.tbl");
    EXPECT_TRUE(std::filesystem::exists(test::built_game_folder() / "Data" / "tables" / "wqmnw.tbl"));
}

// Reads the built file, writes it out again from memory and compares the bytes, so a field that is
// lost or changed on the way in or out is noticed.
TEST_F(BuiltTables, WriteBackByteForByte)
{
    const auto built = test::file_bytes(test::built_game_folder() / "Data" / "tables" / "wqmnw.tbl");
    ASSERT_EQ(read_tables_file("Data\\tables\\wqmnw.tbl"), kRulesTableCount);
    const int tables = rules_tables.count_used();
    EXPECT_GE(tables, 23);
    // Made only after the read, because the relative path above is resolved in the built game
    // folder, while "copy.tbl" must land in the temporary one.
    TempGameFolder folder;
    ASSERT_EQ(write_tables_file("copy.tbl"), tables);
    EXPECT_EQ(test::file_bytes(folder.path() / "copy.tbl"), built);
    // The file is a bare run of RULES_TABLE records, one for each used table, with no room for a
    // header or trailer. A change to the size of that record therefore breaks the files already
    // built.
    EXPECT_EQ(built.size(), sizeof(RULES_TABLE) * static_cast<std::size_t>(tables));
}

// Collects every gap before failing once at the end, so one run lists all that has to be added to
// the table project.
TEST_F(BuiltTables, HoldEveryTableAndKeyTheLookupsRead)
{
    std::vector<std::string> missing;
    for (const TableKeys& t : keyed_tables()) {
        const int table = find_table(t.table.c_str());
        if (table < 0) {
            missing.push_back("table \"" + t.table + "\"");
            // Without a table index its rows and columns cannot be searched, so only the table's
            // own name is reported.
            continue;
        }
        for (const std::string& row : t.rows)
            if (find_table_row(table, row.c_str()) < 0) missing.push_back(t.table + " row \"" + row + "\"");
        for (const std::string& column : t.columns)
            if (find_table_column(table, column.c_str()) < 0)
                missing.push_back(t.table + " column \"" + column + "\"");
    }
    EXPECT_TRUE(missing.empty()) << "missing: " << test::joined(missing);
}

// Here the keys come from the scenario, not from a fixed list: a minor added to the scenario needs
// its name in these tables as well.
TEST_F(BuiltTables, ListEveryMinorInTheNameKeyedTables)
{
    const int morale = find_table("Minor Morale");
    const int first = find_table("Minordiplomacy");
    const int second = find_table("Minordiplomacy2");
    ASSERT_GE(morale, 0);
    std::vector<std::string> missing;
    for (int n : nation_info.used_indices()) {
        const NATION& nation = nation_info[n];
        // Majors are rated elsewhere, and a name that starts with '*' is left out of the check.
        if (nation.kind == NATION_KIND_MAJOR || nation.name[0] == '*') continue;
        if (find_table_column(morale, nation.name) < 0) missing.push_back(std::string("Minor Morale column ") + nation.name);
        // The minors are spread over two diplomacy tables, so a row in either is enough. Only a
        // name absent from both is missing.
        if (find_table_row(first, nation.name) < 0 && find_table_row(second, nation.name) < 0)
            missing.push_back(std::string("Minordiplomacy row ") + nation.name);
    }
    EXPECT_TRUE(missing.empty()) << "missing: " << test::joined(missing);
}

// A leader's rating is turned into its decimal text and looked up as a tmods key. It must exist
// both as a row and as a column, because the lookup takes one rating for the attacker and one for
// the defender.
TEST_F(BuiltTables, RateEveryLeaderOfTheScenarioInTheTacticalTable)
{
    const int table = find_table("tmods");
    ASSERT_GE(table, 0);
    std::vector<std::string> missing;
    for (int u : unit_info.used_indices()) {
        const int rating = unit_info[u].tactical_rating;
        if (unit_classes[unit_info[u].class_index].kind != UNIT_KIND_LEADER) continue;
        const std::string key = std::to_string(rating);
        if (find_table_row(table, key.c_str()) < 0 || find_table_column(table, key.c_str()) < 0)
            missing.push_back(std::string(unit_info[u].name) + " (" + key + ")");
    }
    EXPECT_TRUE(missing.empty()) << "tactical ratings without a tmods key: " << test::joined(missing);
}

// Checks positions rather than keys. Cells are reached by an offset from the keyed row, so an
// inserted or dropped row would shift the answers without any key going missing.
TEST_F(BuiltTables, KeepTheChitAndResultLayoutTheBattlesRead)
{
    const int ops = find_table("wqmcombatops");
    const int results = find_table("wqmcombatresults");
    for (const char* defense : kDefenseChits) {
        const int row = find_table_row(ops, defense);
        for (const char* attack : kAttackChits) {
            const int column = find_table_column(ops, attack);
            // Each defence chit owns a block of five rows: four sub-rows of digits, then one of
            // letters at offset 4. The key stands on the first of them.
            for (int sub_row = 0; sub_row < 4; ++sub_row) {
                const std::string cell = table_cell_text(ops, 0, row + sub_row, column);
                ASSERT_EQ(cell.size(), 6u) << attack << " / " << defense << " sub-row " << sub_row;
                // All six characters must be digits from 1 to 5, the same range as the row keys of
                // wqmcombatresults. The size is asserted first so that the index stays inside the
                // cell.
                for (std::size_t i = 0; i < 6; ++i) EXPECT_TRUE(cell[i] >= '1' && cell[i] <= '5') << cell;
            }
            EXPECT_STRNE(table_cell_text(ops, 0, row + 4, column), "") << attack << " / " << defense << " letters";
        }
    }
    for (int key = 1; key <= 5; ++key) {
        const int row = find_table_row(results, std::to_string(key).c_str());
        // Each result key covers eight rows, one for each die index from 0 to 7. Key 3 must
        // therefore stand at row (3 - 1) * 8 = 16 and run to row 23.
        ASSERT_EQ(row, (key - 1) * 8) << "results row " << key;
        for (int die = 0; die < 8; ++die)
            for (int column = 0; column < 10; ++column)
                EXPECT_STRNE(table_cell_text(results, 0, row + die, column), "") << key << " die " << die;
    }
}

TEST_F(BuiltTables, HoldTheSurrenderTermsInTheirRows)
{
    const int table = find_table("Surrender");
    ASSERT_GE(table, 0);
    const char* const keys[] = {"B1", "B2", "B3", "B4", "B5", "B6", "B7", "C1",
                                "C2", "C3", "C4", "C5", "C6", "C7", "C8", "C9"};
    // The sixteen keyed terms follow five earlier rows: "B1" with i = 0 is row 5 and "C9" with i =
    // 15 is row 20, the last row checked.
    for (int i = 0; i < 16; ++i) EXPECT_EQ(find_table_row(table, keys[i]), 5 + i) << keys[i];
    for (int row = 0; row <= 20; ++row) {
        const std::string term = table_cell_text(table, 0, row, 0);
        const std::string letter = table_cell_text(table, 0, row, 2);
        EXPECT_FALSE(term.empty()) << "Surrender row " << row;
        // Looking a term up by its own text must lead back to its row, so no two rows may share
        // the same text.
        EXPECT_EQ(find_surrender_term_row(term.c_str()), row) << term;
        EXPECT_TRUE(row < 5 ? letter == "CL" : (letter == "B" || letter == "C" || letter == "U")) << row;
        const std::string against = table_cell_text(table, 0, row, 7);
        // Column 7 holds "1" in the last row alone and "-1" in the twenty rows before it.
        EXPECT_EQ(against, row == 20 ? "1" : "-1") << row;
    }
}

TEST_F(BuiltTables, AnswerTheEconomicAndPoliticalLookupsWithoutAFailure)
{
    // Must exist before the first lookup, as it collects the messages that the final check wants
    // to be empty.
    ScriptedSeam seam;
    for (int type = 0; type < 8; ++type) {
        int cost = 0, manpower = 0, time = 0;
        EXPECT_EQ(get_build_cost(type, cost, manpower, time), 1) << type;
        EXPECT_GT(cost, 0);
        EXPECT_GT(time, 0);
    }
    for (int major = 0; major < 7; ++major) {
        // The loop overwrites the nation's pp with each value from 0 to 39. The old value is put
        // back before the level checks, so they run on the scenario's own standing.
        const int kept = nation_info[major].pp;
        for (int pp = 0; pp < 40; ++pp) {
            nation_info[major].pp = pp;
            int vp = 0, psa = 0, eln = 0, sm = 0, zone = 0;
            EXPECT_EQ(get_gps(major, vp, psa, eln, sm, zone), 1);
            // Two separate calls must give the same zone for the same pp.
            EXPECT_EQ(get_zone(major), get_political_status_zone(major));
            EXPECT_GE(get_eln(major), 0);
            get_nation_status_mod(major);
        }
        nation_info[major].pp = kept;
        for (int level = 0; level < 7; ++level) {
            int money = 0, manpower = 0, psa = 0;
            EXPECT_EQ(get_psa(major, level, money, manpower, psa), 1);
            // Level 3 is the middle of the seven. The check is on the sum of the three changes.
            if (level == 3) {
                EXPECT_EQ(money + manpower + psa, 0) << "level 3 leaves the economy alone";
            }
        }
    }
    // Neither the roll nor the modifier is checked. Fifty calls give varied rolls a chance to hit
    // a cell that fails, which would show up as a message.
    for (int i = 0; i < 50; ++i) {
        int roll = 0, modifier = 0;
        get_spanish_gold(roll, modifier);
    }
    EXPECT_TRUE(seam.messages.empty()) << shown(seam);
}

TEST_F(BuiltTables, AnswerTheMoraleAndDiplomacyLookupsWithoutAFailure)
{
    ScriptedSeam seam;
    for (int n : nation_info.used_indices()) {
        // Asks for all seven troop rows of each used nation, majors and minors alike, and holds
        // the answer between 1.5 and 5.0.
        for (int row = 0; row < 7; ++row) {
            const float morale = get_morale(n, row);
            EXPECT_GE(morale, 1.5f) << nation_info[n].name << " troop row " << row;
            EXPECT_LE(morale, 5.0f);
        }
    }
    for (int a = 0; a < 7; ++a) {
        for (int b = 0; b < 7; ++b) get_major_alliance_mod(a, b);
        const int ally = get_traditional_ally(a);
        const int enemy = get_traditional_enemy(a);
        EXPECT_NE(ally, a);
        EXPECT_NE(enemy, a);
        // Also fails when both lookups give the same "none" value, so each major needs at least
        // one of the two.
        EXPECT_NE(ally, enemy) << kMajors[a];
    }
    EXPECT_EQ(get_traditional_enemy(0), 1) << "France and Great Britain";
    EXPECT_EQ(get_traditional_enemy(5), 4) << "Russia and Turkey";
    EXPECT_TRUE(seam.messages.empty()) << shown(seam);
}

TEST_F(BuiltTables, AnswerTheCombatLookupsWithoutAFailure)
{
    ScriptedSeam seam;
    const int area = 0;
    // Borrows the first battle slot of area 0 as a scratch record, cleared first so that nothing
    // from the scenario affects the lookups. Nation 0 attacks nation 1.
    BATTLE& battle = battles[area][0];
    clear_record(battle);
    battle.attacker = 0;
    battle.defender = 1;
    COMBAT_BLOCK block{};
    for (int terrain = 0; terrain < 5; ++terrain) {
        // The five values match the combatmods rows "Terrain0" to "Terrain4".
        ainfo[area].terrain = static_cast<std::int8_t>(terrain);
        int ac = 0, am = 0, dc = 0, dm = 0;
        EXPECT_NE(tb_get_terrain_mod(area, ac, am, dc, dm), kCombatModFailure) << "Terrain" << terrain;
    }
    for (int round = 0; round < 3; ++round) {
        battle.round = round;
        for (const char* attack : kAttackChits)
            for (const char* defense : kDefenseChits)
                for (int side = 0; side < 2; ++side) {
                    const int value = tb_wqm_get_tables(area, 0, block, "wqmcombatops", defense, attack, side);
                    // The bounds 11 and 55 are the least and greatest numbers that two digits from
                    // 1 to 5 can form, the digits the cells were held to above.
                    EXPECT_GE(value, 11) << attack << " / " << defense;
                    EXPECT_LE(value, 55);
                    int found = 0, second = 0, third = 0, die = 0, morale = 0, strategic = 0, tactical = 0;
                    // The outputs are not compared with anything. This call is here for the
                    // messages it would leave in the seam.
                    tb_wqm_get_nation_combat_mod(area, 0, side, attack, defense, found, second, third, die, morale,
                                                 strategic, tactical);
                }
    }
    for (int column = 1; column <= 5; ++column)
        for (int row = 1; row <= 5; ++row) {
            int roll = 0, losses = 0;
            float morale_loss = 0.0f;
            EXPECT_EQ(tb_get_wqm_casualties(area, 0, 0, 1, column, row, roll, losses, morale_loss), 1);
            EXPECT_GT(losses, 0);
            EXPECT_GT(morale_loss, 0.0f);
        }
    for (int attacker = 0; attacker < 10; ++attacker)
        for (int defender = 0; defender < 10; ++defender) {
            int first = 0, second = 0;
            EXPECT_EQ(tb_get_tactical_mods(attacker, defender, first, second), 1);
        }
    for (int die = 0; die <= 6; ++die) {
        // The die is set directly instead of rolled, so each guardcommit row key from 0 to 6 is
        // tried once with 1 and once with 2.
        battle_dice.guard_die[0] = die;
        EXPECT_GT(tb_commit_guard(1, 0), 0);
        EXPECT_GT(tb_commit_guard(2, 0), 0);
    }
    EXPECT_TRUE(seam.messages.empty()) << shown(seam);
}

// Follows the link from one table to the other: a cell of pursuitclass names a column of pursuit,
// so renaming a column there breaks the classes.
TEST_F(BuiltTables, GiveEveryPursuitClassALossColumn)
{
    const int classes = find_table("pursuitclass");
    const int pursuit = find_table("pursuit");
    ASSERT_GE(classes, 0);
    ASSERT_GE(pursuit, 0);
    for (int row = 0; row < 5; ++row) {
        const std::string key = rules_tables[classes].row_keys[row];
        ASSERT_EQ(key.size(), 8u) << "pursuitclass row " << row;
        for (int column = 0; column < 3; ++column) {
            const std::string cls = table_cell_text(classes, 0, row, column);
            // A "0" is accepted by itself, because the pursuit columns expected above start at 1.
            EXPECT_TRUE(cls == "0" || find_table_column(pursuit, cls.c_str()) >= 0) << "pursuit column " << cls;
        }
    }
}

}  // namespace
}  // namespace ardensk
