/*
 * Checks the lookups of alliance modifiers, traditional allies and enemies, minor diplomacy and
 * surrender terms against the fixture's rules tables. Tests edit or remove a table and call the
 * lookup again, so the steps inside a test depend on their order. The seam's messages tell a
 * reported failure from a silent one.
 */
#include <gtest/gtest.h>

#include "lookup_fixture.h"
#include "model/lookups/lookups_diplomacy.h"

namespace ardensk {
namespace {

// France's row of "Majoralliances": 99 (its own), 3, 5, 5, 0, -2, 1; the
// other rows hold 0.
using DiplomacyLookups = TableLookupsTest;

TEST_F(DiplomacyLookups, MajorAllianceModsByIndex)
{
    EXPECT_EQ(get_major_alliance_mod(MAJOR_FRANCE, MAJOR_SPAIN), 5);
    EXPECT_EQ(get_major_alliance_mod(MAJOR_FRANCE, MAJOR_RUSSIA), -2);
    EXPECT_TRUE(seam.messages.empty());
    // The row has seven values, columns 0 to 6, so 7 has no cell: the result is 0 plus a message.
    // The -2 above is an ordinary value, not a failure.
    EXPECT_EQ(get_major_alliance_mod(MAJOR_FRANCE, 7), 0);
    EXPECT_EQ(seam.count_messages("Invalid Return From get_table_results [get_major_alliance_mod]"), 1);
}

TEST_F(DiplomacyLookups, SettingAModWritesTheCellOfTheTwoNames)
{
    EXPECT_EQ(set_major_alliance_mod(MAJOR_PRUSSIA, MAJOR_AUSTRIA, -4), 1);
    EXPECT_EQ(get_major_alliance_mod(MAJOR_PRUSSIA, MAJOR_AUSTRIA), -4);
    // With the table gone the setter still returns 1 and reports nothing, so its result does not
    // tell whether a cell was written.
    remove_table("Majoralliances");
    EXPECT_EQ(set_major_alliance_mod(MAJOR_PRUSSIA, MAJOR_AUSTRIA, 2), 1);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(DiplomacyLookups, TraditionalAllyAndEnemy)
{
    EXPECT_EQ(get_traditional_ally(MAJOR_FRANCE), MAJOR_SPAIN);    // the first of the two 5s; its own 99 is skipped
    EXPECT_EQ(get_traditional_enemy(MAJOR_FRANCE), MAJOR_RUSSIA);  // -2
    // Britain's row holds only 0: no value above 0, so no ally.
    EXPECT_EQ(get_traditional_ally(MAJOR_GREAT_BRITAIN), -1) << "none, not France";
    RULES_TABLE& alliances = rules_tables[find_table("Majoralliances")];
    // An enemy needs a value strictly below 10. A row full of 10s has none, and a single 9 is
    // enough to make Prussia the enemy.
    for (int column = 0; column < 7; ++column) set_text(alliances.cells[0][MAJOR_GREAT_BRITAIN][column], "10");
    set_text(alliances.cells[0][MAJOR_GREAT_BRITAIN][MAJOR_PRUSSIA], "9");
    EXPECT_EQ(get_traditional_enemy(MAJOR_GREAT_BRITAIN), MAJOR_PRUSSIA);
    set_text(alliances.cells[0][MAJOR_GREAT_BRITAIN][MAJOR_PRUSSIA], "10");
    EXPECT_EQ(get_traditional_enemy(MAJOR_GREAT_BRITAIN), -1) << "no value below 10: none, not France";
    EXPECT_TRUE(seam.messages.empty());

    remove_table("Majoralliances");
    EXPECT_EQ(get_traditional_ally(MAJOR_FRANCE), -1);
    EXPECT_EQ(get_traditional_enemy(MAJOR_FRANCE), -1);
    EXPECT_EQ(seam.count_messages("Could Not Find Table In get_traditional_ally"), 1);
    EXPECT_EQ(seam.count_messages("Could Not Find Table In get_traditional_enemy"), 1);
}

TEST_F(DiplomacyLookups, MinorDiplomacyFromTheFirstTableThatHasThePair)
{
    EXPECT_EQ(get_minor_diplomacy_mod(MAJOR_FRANCE, kBavaria), 4);
    EXPECT_EQ(get_minor_diplomacy_mod(MAJOR_AUSTRIA, kBavaria), -3);
    EXPECT_EQ(get_minor_diplomacy_mod(MAJOR_PRUSSIA, kBavaria), 0);
    EXPECT_EQ(get_minor_diplomacy_mod(MAJOR_FRANCE, kPoland), 0);
    EXPECT_TRUE(seam.messages.empty());
}

TEST_F(DiplomacyLookups, SurrenderTermsByTheirExactText)
{
    // Row 0 is a valid result, so callers must compare with -1. Case and full length both count:
    // "C3" does not find "C3 Pay".
    EXPECT_EQ(find_surrender_term_row("B1 Cede"), 0);
    EXPECT_EQ(find_surrender_term_row("C3 Pay"), 5);
    EXPECT_EQ(find_surrender_term_row("c3 pay"), -1);
    EXPECT_EQ(find_surrender_term_row("C3"), -1);
    EXPECT_EQ(find_surrender_term_row(""), -1);
    remove_table("Surrender");
    EXPECT_EQ(find_surrender_term_row("B1 Cede"), -1);
    EXPECT_TRUE(seam.messages.empty());
}

}  // namespace
}  // namespace ardensk
