// Every fixed failure text of the named lookups, each shown exactly once
// through the seam by the failure it reports, with the lookup's failure value.
#include <gtest/gtest.h>

#include <string>

#include "lookup_fixture.h"
#include "model/lookups/lookups_combat_mods.h"
#include "model/lookups/lookups_combat_results.h"
#include "model/lookups/lookups_diplomacy.h"
#include "model/lookups/lookups_economy.h"
#include "model/lookups/lookups_morale.h"
#include "model/lookups/lookups_politics.h"

namespace ardensk {
namespace {

// Hides a table by overwriting its stored name, so a later search for the old name fails while
// keys and cells stay as they were. The name must belong to a table the fixture built, because the
// index from find_table is used directly.
void rename_table(const char* name)
{
    set_text(rules_tables[find_table(name)].name, "renamed");
}

// Replaces a row key in place and leaves the cells of that row alone. The row is a zero-based
// position, not the key's text: row 6 of "combatmods" is "Terrain2", after B, C, F, G, Terrain0
// and Terrain1.
void rename_row(const char* table, int row, const char* key)
{
    set_text(rules_tables[find_table(table)].row_keys[row], key);
}

// The column is a zero-based position too: column 6 of "combatmods" is "Tactical", the last of its
// seven columns.
void rename_column(const char* table, int column, const char* key)
{
    set_text(rules_tables[find_table(table)].column_keys[column], key);
}

// Asks for a letter as side 0, the attacker. The five output values are dropped, since the failure
// cases compare the returned code and the message.
int letter(char l)
{
    int out[5] = {};
    return tb_get_combat_letter_bonus(kBattleArea, 0, 0, l, out[0], out[1], out[2], out[3], out[4]);
}

// The attack chit is looked up among the columns of "wqmcombatops" and the defence chit among its
// rows, so an unknown attack gives the CKEY text and an unknown defence the RKEY text.
int chits(const char* attack, const char* defense)
{
    int out[7] = {};
    return tb_wqm_get_nation_combat_mod(kBattleArea, 0, 0, attack, defense, out[0], out[1], out[2], out[3], out[4],
                                        out[5], out[6]);
}

// Depends on the terrain the fixture gives the battle area, which is marsh. Renaming "Terrain2"
// makes this lookup fail, so that is the row marsh reads.
int terrain()
{
    int out[4] = {};
    return tb_get_terrain_mod(kBattleArea, out[0], out[1], out[2], out[3]);
}

// Column key "3" and row key "2" both exist in "tmods", so a failure here comes from the damage
// and not from the arguments.
int tactical()
{
    int first = 0, second = 0;
    return tb_get_tactical_mods(3, 2, first, second);
}

// The block is value-initialised, so no outflank is set, and "5" and "6" are the row key and
// column key that the fixture gives "infantry".
int combat_table()
{
    const COMBAT_BLOCK block{};
    return tb_wqm_get_tables(kBattleArea, 0, block, "infantry", "5", "6", 0);
}

// The 2 leads to the columns "2L" and "2M" and the 3 to the row key "3". Losses and morale loss
// are separate columns, which is why they fail with different texts.
int casualties()
{
    int roll = 0, losses = 0;
    float morale_loss = 0.0f;
    return tb_get_wqm_casualties(kBattleArea, 0, 0, 1, 2, 3, roll, losses, morale_loss);
}

// The number in brackets in the failure text follows the row that is missing: 0 for "Cost", 1 for
// "Manpower", 2 for "Time".
int build_cost(int type)
{
    int cost = 0, manpower = 0, time = 0;
    return get_build_cost(type, cost, manpower, time);
}

int spanish_gold()
{
    int roll = 0, modifier = 0;
    return get_spanish_gold(roll, modifier);
}

// One call reads five rows of "Politicalstatus", vp, psa, eln, sm and zone, and reports the
// missing one by its position, 0 to 4.
int gps()
{
    int out[5] = {};
    return get_gps(MAJOR_FRANCE, out[0], out[1], out[2], out[3], out[4]);
}

int psa()
{
    int money = 0, manpower = 0, value = 0;
    return get_psa(1, 2, money, manpower, value);
}

// One way to make one lookup fail. The two function pointers take no arguments, so a case must
// carry its table names, keys and nations inside its own lambdas.
struct FailureCase {
    const char* name;
    // Runs on the freshly built tables, before the lookup. It does nothing when the lookup's own
    // arguments are enough to cause the failure.
    void (*damage)();
    double (*lookup)();
    const char* text;
    bool beep;
    // A double, so that one field can hold both the integer codes, such as -255, and the morale
    // lookup's 0.0.
    double result;
};

// GoogleTest finds this by its name and argument type. Without it a failing case would be printed
// as raw bytes, function pointers included.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class LookupFailures : public TableLookupsTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(LookupFailures, ShowTheirTextOnceAndReturnTheirValue)
{
    const FailureCase& c = GetParam();
    // "Politicalstatus" has a column with the key "1", so with this value the political cases fail
    // through the row they rename and not for want of a column.
    nation_info[MAJOR_FRANCE].pp = 1;
    c.damage();
    EXPECT_DOUBLE_EQ(c.lookup(), c.result);
    // Must stop the test when the count is wrong: the lines below read message 0, which does not
    // exist if nothing was shown. A count of 2 would mean the failure was reported twice.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, c.text);
    EXPECT_EQ(seam.messages[0].title, kGameMessageTitle);
    EXPECT_EQ(seam.messages[0].beep, c.beep);
}

// The lambda captures nothing, so it converts to a plain function pointer, and the declared return
// type turns int and float results into the double that the case compares.
#define LOOKUP(expr) []() -> double { return expr; }
// May be given no statement, which leaves an empty body. Commas are fine inside a call's
// parentheses, but a bare comma would split the macro argument.
#define DAMAGE(stmt) []() { stmt; }

// Positions in the damage calls follow the order in which the fixture lists keys, so reordering
// keys there breaks cases here. For example, row 3 of "Politicalstatus" is "sm", which both gps_sm
// and status_mod rename. The case name becomes part of the test name, so it must be unique and use
// just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    EveryText, LookupFailures,
    ::testing::Values(
        FailureCase{"letter_cell", DAMAGE(rename_column("combatmods", 6, "Tact")), LOOKUP(letter('B')),
                    "Invalid Return From get_table_results In tb_get_combat_letter_bonus", true, -255},
        FailureCase{"letter_nation", DAMAGE(), LOOKUP(letter('G')),
                    "Invalid Nation get_table_results In tb_get_combat_letter_bonus", true, -255},
        FailureCase{"chit_table", DAMAGE(rename_table("wqmcombatops")), LOOKUP(chits("Assault", "Defend")),
                    "Could Not Find Table In tb_wqm_get_nation_combat_mod", false, -1},
        FailureCase{"chit_column", DAMAGE(), LOOKUP(chits("Echelon", "Defend")),
                    "Could Not CKEY In tb_wqm_get_nation_combat_mod", false, -1},
        FailureCase{"chit_row", DAMAGE(), LOOKUP(chits("Assault", "Cordon")),
                    "Could Not RKEY In tb_wqm_get_nation_combat_mod", false, -1},
        FailureCase{"terrain_table", DAMAGE(rename_table("combatmods")), LOOKUP(terrain()),
                    "Could Not Find Table In tb_get_terrain_mod", false, -255},
        FailureCase{"terrain_row", DAMAGE(rename_row("combatmods", 6, "Terrain9")), LOOKUP(terrain()),
                    "Invalid Return From get_table_results In tb_get_terrain_mod", true, -255},
        FailureCase{"tactical_table", DAMAGE(rename_table("tmods")), LOOKUP(tactical()),
                    "Could Not Find Table In tb_get_tactical_mods", false, -1},
        FailureCase{"tactical_cell", DAMAGE(rename_row("tmods", 1, "7")), LOOKUP(tactical()),
                    "Invalid Return From get_table_results In tb_get_tactical_mods", true, -1},
        FailureCase{"guard", DAMAGE(battle_dice.guard_die[0] = 0), LOOKUP(tb_commit_guard(1, 0)),
                    "Invalid Return From tb_commit_guard", false, -1},
        FailureCase{"combat_table", DAMAGE(rename_table("infantry")), LOOKUP(combat_table()),
                    "Could Not Find Table In tb_wqm_get_tables", false, -1},
        FailureCase{"combat_column", DAMAGE(rename_column("infantry", 0, "x")), LOOKUP(combat_table()),
                    "Could Not CKEY In tb_wqm_get_tables", false, -1},
        FailureCase{"combat_row", DAMAGE(rename_row("infantry", 0, "x")), LOOKUP(combat_table()),
                    "Could Not RKEY In tb_wqm_get_tables", false, -1},
        FailureCase{"results_table", DAMAGE(rename_table("wqmcombatresults")), LOOKUP(casualties()),
                    "Could Not Find Table In tb_get_wqm_casualties", false, -1},
        FailureCase{"results_row", DAMAGE(rename_row("wqmcombatresults", 0, "x")), LOOKUP(casualties()),
                    "[y] Could Not RKEY In tb_get_wqm_casualties", false, -1},
        FailureCase{"results_losses", DAMAGE(rename_column("wqmcombatresults", 0, "x")), LOOKUP(casualties()),
                    "[x] Could Not CKEY In tb_get_wqm_casualties", false, -1},
        FailureCase{"results_morale", DAMAGE(rename_column("wqmcombatresults", 1, "x")), LOOKUP(casualties()),
                    "[ml] Could Not CKEY In tb_get_wqm_casualties", false, -1},
        FailureCase{"morale", DAMAGE(), LOOKUP(get_morale(MAJOR_FRANCE, 9)), "Invalid Return From get_morale[1]", false,
                    0.0},
        FailureCase{"cost", DAMAGE(rename_row("Unitcost", 0, "x")), LOOKUP(build_cost(0)),
                    "Invalid Return From get_build_cost[0]", false, 0},
        FailureCase{"manpower", DAMAGE(rename_row("Unitcost", 1, "x")), LOOKUP(build_cost(0)),
                    "Invalid Return From get_build_cost[1]", false, 0},
        FailureCase{"time", DAMAGE(rename_row("Unitcost", 2, "x")), LOOKUP(build_cost(0)),
                    "Invalid Return From get_build_cost[2]", false, 0},
        FailureCase{"gold", DAMAGE(rename_row("Spanishgold", 0, "x")), LOOKUP(spanish_gold()),
                    "Invalid Return From get_spanish_gold[0]", false, 0},
        FailureCase{"vp", DAMAGE(rename_row("Politicalstatus", 0, "x")), LOOKUP(gps()),
                    "Invalid Return From get_gps[0]", false, 0},
        FailureCase{"gps_psa", DAMAGE(rename_row("Politicalstatus", 1, "x")), LOOKUP(gps()),
                    "Invalid Return From get_gps[1]", false, 0},
        FailureCase{"gps_eln", DAMAGE(rename_row("Politicalstatus", 2, "x")), LOOKUP(gps()),
                    "Invalid Return From get_gps[2]", false, 0},
        FailureCase{"gps_sm", DAMAGE(rename_row("Politicalstatus", 3, "x")), LOOKUP(gps()),
                    "Invalid Return From get_gps[3]", false, 0},
        FailureCase{"gps_zone", DAMAGE(rename_row("Politicalstatus", 4, "x")), LOOKUP(gps()),
                    "Invalid Return From get_gps[4]", false, 0},
        FailureCase{"zone", DAMAGE(rename_row("Politicalstatus", 4, "x")), LOOKUP(get_zone(MAJOR_FRANCE)),
                    "Invalid Return From get_zone[1]", false, -1},
        FailureCase{"eln", DAMAGE(rename_row("Politicalstatus", 2, "x")), LOOKUP(get_eln(MAJOR_FRANCE)),
                    "Invalid Return From get_eln[1]", false, -1},
        FailureCase{"status_mod", DAMAGE(rename_row("Politicalstatus", 3, "x")),
                    LOOKUP(get_nation_status_mod(MAJOR_FRANCE)),
                    "Invalid Return From get_table_results [get_nation_status_mod]", false, 0},
        FailureCase{"status_zone", DAMAGE(rename_row("Politicalstatus", 4, "x")),
                    LOOKUP(get_political_status_zone(MAJOR_FRANCE)),
                    "Invalid Return From get_table_results [get_political_status_zone]", false, 0},
        FailureCase{"psa_money", DAMAGE(rename_row("1emd", 0, "x")), LOOKUP(psa()),
                    "Invalid Return From get_psa[1]", false, 0},
        FailureCase{"psa_psa", DAMAGE(rename_row("1emd", 1, "x")), LOOKUP(psa()), "Invalid Return From get_psa[2]",
                    false, 0},
        FailureCase{"psa_manpower", DAMAGE(rename_row("1emd", 2, "x")), LOOKUP(psa()),
                    "Invalid Return From get_psa[1]", false, 0},
        FailureCase{"alliance", DAMAGE(), LOOKUP(get_major_alliance_mod(MAJOR_FRANCE, 8)),
                    "Invalid Return From get_table_results [get_major_alliance_mod]", false, 0},
        FailureCase{"ally", DAMAGE(rename_table("Majoralliances")), LOOKUP(get_traditional_ally(MAJOR_FRANCE)),
                    "Could Not Find Table In get_traditional_ally", false, -1},
        FailureCase{"enemy", DAMAGE(rename_table("Majoralliances")), LOOKUP(get_traditional_enemy(MAJOR_FRANCE)),
                    "Could Not Find Table In get_traditional_enemy", false, -1}),
    [](const ::testing::TestParamInfo<FailureCase>& p) { return std::string(p.param.name); });

#undef LOOKUP
#undef DAMAGE

// The lookups that show nothing when they fail.
TEST_F(TableLookupsTest, SilentLookupsShowNothingOnAnEmptyStore)
{
    // The fixture's constructor has already filled the tables, so they are cleared here before the
    // first lookup.
    reset_rules_tables();
    int out[5] = {};
    // A missing table gives -1 without a message, unlike a missing cell or an unknown nation,
    // which give -255 with one.
    EXPECT_EQ(tb_get_combat_letter_bonus(kBattleArea, 0, 0, 'B', out[0], out[1], out[2], out[3], out[4]), -1);
    EXPECT_FLOAT_EQ(get_minor_morale(kBavaria, 0), 0.0f);
    // Without its table this lookup falls back to 1.0, for a minor and for a major power alike.
    // That differs from the 0.0 it returns, with a message, for row 9 of an existing table.
    EXPECT_FLOAT_EQ(get_morale(kBavaria, 0), 1.0f);
    EXPECT_FLOAT_EQ(get_morale(MAJOR_FRANCE, 0), 1.0f);
    EXPECT_EQ(set_morale_cell(MAJOR_FRANCE, 0, "1"), -1);
    EXPECT_EQ(set_major_alliance_mod(MAJOR_FRANCE, MAJOR_SPAIN, 1), 1);
    EXPECT_EQ(get_minor_diplomacy_mod(MAJOR_FRANCE, kBavaria), 0);
    EXPECT_EQ(find_surrender_term_row("B1 Cede"), -1);
    // Checked once at the end, so it covers the whole run of calls above.
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
}  // namespace ardensk
