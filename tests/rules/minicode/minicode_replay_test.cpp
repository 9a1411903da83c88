/*
 * Replays buffers of command records into a small scenario and checks the units, pools, options,
 * relations and headlines that result. Records are written either by the builders, which read them
 * off the current state, or by add, which takes raw arguments; MC_exe_player_move then applies the
 * nation's buffer from the global context. Its second argument undoes an alliance when it is 1.
 * Several tests replay the same buffer again, since a repeat must not place a unit twice or reward
 * an alliance twice.
 */
#include <gtest/gtest.h>

#include <vector>

#include "minicode_fixture.h"
#include "model/areas/area_boxes.h"
#include "model/areas/force_pools.h"
#include "model/headlines/headline_log.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/minicode/minicode_replay.h"
#include "support/headline_lines.h"

namespace ardensk::minicode_test {
namespace {

using MinicodeReplay = MinicodeScenario;

// The sender's buffer as it travels: copied out of one store, into another.
std::vector<MINICODE> sent_buffer(int nation)
{
    // Copies the nation's whole row by value, so the records outlive the reset_context that wipes
    // the buffer they came from.
    return std::vector<MINICODE>(minicode[nation].begin(), minicode[nation].end());
}

void receive_buffer(int nation, const std::vector<MINICODE>& records)
{
    // There is no length check: the records must not outnumber the row, which holds for a vector
    // made by sent_buffer.
    std::copy(records.begin(), records.end(), minicode[nation].begin());
}

// France's first record, a unit setup, stands at the place and class.
void place_setup(int area, int box, int unit_class)
{
    // Sets the fields that the calls to add leave out. It writes to record 0, so the setup must be
    // the first record added for France.
    MINICODE& r = minicode[MAJOR_FRANCE][0];
    r.area = area;
    r.area_slot = box;
    r.unit_class = unit_class;
    r.nation = MAJOR_FRANCE;
}

TEST_F(MinicodeReplay, ABufferWrittenOnOneMachineReproducesItsTurnOnAnother)
{
    // The sending machine: the corps moves to Champagne and loses a factor,
    // France's pool grows, an option is switched on, France and Prussia ally.
    COUNTER& corps = french_corps(7);
    s.option(6, "Winter Rules", false);
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 2, 1);
    // The corps is taken out of its old box before it enters the new one, so that the box lists
    // and the unit's own area agree when the move is recorded.
    ASSERT_EQ(remove_from_area(kParis, AREALOC_FIELD_FIRST, 7), 0);
    ASSERT_EQ(add_to_area(7, kChampagne, AREALOC_FIELD_FIRST), kPlacementDone);
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 2;
    nation_info[MAJOR_FRANCE].pool_qty[0] = 6;
    option_table[6].on = 1;
    ASSERT_EQ(record_setup_moves(MAJOR_FRANCE), 1);
    ASSERT_EQ(mc_add_options(MAJOR_FRANCE), 1);
    ASSERT_EQ(mc_add_alliance(MAJOR_FRANCE, MAJOR_FRANCE, MAJOR_PRUSSIA, 0), 1);
    // The copy must be made before the reset below, which ends the sending machine's state.
    const std::vector<MINICODE> sent = sent_buffer(MAJOR_FRANCE);

    // The receiving machine starts from the same scenario.
    reset_context();
    // GoogleTest runs SetUp once for a test, so it is called by hand to build the scenario again
    // in the emptied context.
    SetUp();
    french_corps(7);
    s.option(6, "Winter Rules", false);
    pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 2, 1);
    // Comes after the scenario is rebuilt, because the reset clears the buffer as well.
    receive_buffer(MAJOR_FRANCE, sent);

    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 2) << "the unit setup and the alliance";
    EXPECT_EQ(unit_info[7].area, kChampagne);
    EXPECT_EQ(box_index_of_unit(kChampagne, AREALOC_FIELD_FIRST, 7), 0);
    // An index of -1 means the unit is not listed in that box: the replay must take it out of
    // Paris as well as list it in Champagne.
    EXPECT_EQ(box_index_of_unit(kParis, AREALOC_FIELD_FIRST, 7), -1);
    EXPECT_EQ(current(7, FACTOR_INFANTRY), 2);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, game_state.turn, FACTOR_INFANTRY), 6);
    EXPECT_EQ(option_table[6].on, 1);
    // A relation is stored once on each side, so both entries have to be checked.
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA], RELATION_ALLIED);
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE], RELATION_ALLIED);
    EXPECT_EQ(headlines_in_written_order().back(), "France And Prussia Are Now Allies!");
    EXPECT_EQ(minicode_replay.refused_records, 0);
}

TEST_F(MinicodeReplay, ReplayingABufferTwiceMovesTheUnitOnce)
{
    COUNTER& corps = french_corps(7);
    // Only the unit's area field is changed; the box list of Paris still holds it. The builder
    // reads the field, and the line after it puts the field back so that field and list agree
    // again before the replay.
    corps.area = kChampagne;  // as the sender saw it
    ASSERT_EQ(mc_add_unit_setup(MAJOR_FRANCE, 7), 1);
    corps.area = kParis;
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    // The setup is counted again although the corps already stands in Champagne.
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    EXPECT_EQ(corps.area, kChampagne);
    int listed = 0;
    // Counts the corps in every box entry of both areas: 2 would mean it was placed twice, 0 that
    // it was lost.
    for (int area : {kParis, kChampagne})
        for (int box = 0; box < AREALOC_BOX_COUNT; ++box)
            for (int i = 0; i < AREALOC_BOX_CAPACITY; ++i) listed += ainfo[area].loc_units[box][i] == 7 ? 1 : 0;
    EXPECT_EQ(listed, 1);
}

TEST_F(MinicodeReplay, AUnitAlreadyInItsRecordedPlaceOnlyTakesItsFactors)
{
    french_corps(7);
    // After the unit number come the counts in factor order, guard first and infantry second, so
    // the 1 in arg[2] becomes one infantry. The counts replace the present ones and are not added
    // to them.
    add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {7, 0, 1, 0, 0, 0, 0, 0, 0});
    place_setup(kParis, AREALOC_FIELD_FIRST, kCorpsClass);
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    EXPECT_EQ(box_index_of_unit(kParis, AREALOC_FIELD_FIRST, 7), 0);
    EXPECT_EQ(current(7, FACTOR_INFANTRY), 1);
    EXPECT_EQ(current(7, FACTOR_CAVALRY), 0);
}

TEST_F(MinicodeReplay, ATakenGarrisonIsMadeAgainFromItsRecord)
{
    // The rebuilt garrison takes its name from the city, so the area needs one before the replay.
    set_text(ainfo[kParis].city_name, "Paris");
    // Unit 9 does not stand in this scenario, so the replay has to create it under the recorded
    // number, with class, box and factors, before it can count as set up.
    add(MAJOR_FRANCE, MC_KIND_UNIT_SETUP, {9, 0, 2, 0, 0, 0, 0, 0, 0});
    place_setup(kParis, AREALOC_CITY_FIRST, kGarrisonClass);
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    EXPECT_EQ(unit_info[9].id, 9);
    EXPECT_STREQ(unit_info[9].name, "Paris");
    EXPECT_EQ(unit_info[9].class_index, kGarrisonClass);
    EXPECT_EQ(box_index_of_unit(kParis, AREALOC_CITY_FIRST, 9), 0);
    EXPECT_EQ(current(9, FACTOR_INFANTRY), 2);
}

TEST_F(MinicodeReplay, AnAllianceIsMadeOnceAndUndoneWithTheUndoFlag)
{
    // An alliance gives each partner one point within the limit: Prussia goes from 4 to 5, while
    // France is at the top already and stays at 39.
    nation_info[MAJOR_FRANCE].pp = 39;
    nation_info[MAJOR_PRUSSIA].pp = 4;
    mc_add_alliance(MAJOR_FRANCE, MAJOR_FRANCE, MAJOR_PRUSSIA, 0);
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].pp, 39) << "kept within 0..39";
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].pp, 5);
    EXPECT_EQ(change_marks.changed_nations[MAJOR_PRUSSIA], 1);

    const std::size_t lines = headlines_in_written_order().size();
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0) << "already allied: not counted";
    EXPECT_EQ(headlines_in_written_order().size(), lines) << "and no headline";
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].pp, 5);

    // Only Prussia's side is put back by hand, so the check of France's side below shows what the
    // undo itself wrote.
    nation_info[MAJOR_PRUSSIA].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    mc_clear(MAJOR_FRANCE);
    mc_add_alliance(MAJOR_FRANCE, MAJOR_FRANCE, MAJOR_PRUSSIA, 0);
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 1), 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA], RELATION_NEUTRAL);
    // The undo restores the relation but leaves the point gained from the alliance.
    EXPECT_EQ(nation_info[MAJOR_PRUSSIA].pp, 5);
}

TEST_F(MinicodeReplay, TheHostsOptionsSwitchOnlyTheGameOptionsByTheirCharacters)
{
    s.option(3, "A", false);
    s.option(4, "B", true);
    s.option(5, "C", true);
    s.option(6, "D", false).text[0] = kOptionGroupUser;
    // The character's index is the option's number: index 3 holds 1, index 4 holds 0, index 5
    // holds x and index 6 holds 1. Option 6 stays off all the same because its group is the
    // user's.
    add(MAJOR_FRANCE, MC_KIND_OPTIONS, {MAJOR_FRANCE}, "***10x1");
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0);
    EXPECT_EQ(option_table[3].on, 1);
    EXPECT_EQ(option_table[4].on, 0);
    EXPECT_EQ(option_table[5].on, 0) << "any character but 1 is off";
    EXPECT_EQ(option_table[6].on, 0) << "not a game option";
    EXPECT_EQ(minicode[MAJOR_FRANCE][0].text[0], '\0') << "the flags make no headline";
    EXPECT_TRUE(headlines_in_written_order().empty());
}

TEST_F(MinicodeReplay, WarPoolsTextsAndPlaybackMarkersTakeEffect)
{
    pool_entry(MAJOR_FRANCE, 0, FACTOR_GUARD, 1, 1);
    add(MAJOR_FRANCE, MC_KIND_PLAYBACK_ON, {});
    add(MAJOR_FRANCE, MC_KIND_DECLARATION_OF_WAR, {MAJOR_FRANCE, -1, -1, MAJOR_PRUSSIA});
    add(MAJOR_FRANCE, MC_KIND_REINFORCEMENTS, {MAJOR_FRANCE, 4, 0, 0, 0, 0, 0, 0, 0});
    // The pool still holds 4 guards afterwards, so this record shows here only through its text,
    // which becomes a headline.
    add(MAJOR_FRANCE, MC_KIND_TROOPS_TO_POOL, {-1, kParis, 4, -1, -1, -1, 2}, "Adding Troops To Reinforcements...");
    add(MAJOR_FRANCE, MC_KIND_TEXT, {MAJOR_FRANCE}, "Battle Of Paris Inconclusive");
    add(MAJOR_FRANCE, MC_KIND_FACTOR_UNDO, {7, 1, 1, 1});
    // Of the six records only the declaration of war adds to the count.
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 1);
    EXPECT_EQ(minicode_replay.playback_buttons, 1);
    EXPECT_EQ(nation_info[MAJOR_FRANCE].relation[MAJOR_PRUSSIA], RELATION_WAR);
    EXPECT_EQ(force_pool_count(MAJOR_FRANCE, game_state.turn, FACTOR_GUARD), 4);
    EXPECT_EQ(headlines_in_written_order(),
              (std::vector<std::string>{"Adding Troops To Reinforcements...", "Battle Of Paris Inconclusive"}));

    // Without the clearing, the first marker and the war would be replayed again ahead of the
    // shutdown marker.
    mc_clear(MAJOR_FRANCE);
    add(MAJOR_FRANCE, MC_KIND_PLAYBACK_SHUTDOWN, {});
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0);
    EXPECT_EQ(minicode_replay.playback_buttons, 0);
}

TEST_F(MinicodeReplay, AReceivedTextWithoutItsEndBecomesAHeadlineOfItsFieldsLength)
{
    add(MAJOR_FRANCE, MC_KIND_TEXT, {MAJOR_FRANCE});
    MINICODE& r = minicode[MAJOR_FRANCE][0];
    // Leaves no terminating zero within the field, so the reader has to stop at the field's size.
    std::memset(r.text, 'A', sizeof r.text);
    // If the copy ran on into this field, the B would turn up in the headline and the comparison
    // with a line of A would fail.
    r.reserved_367[0] = 'B';
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0);
    ASSERT_EQ(headlines_in_written_order().size(), 1u);
    // The dated line keeps 254 characters of which the date takes the first.
    const std::string line = headlines_in_written_order()[0];
    // The expected line takes its length from the actual one, so this checks the characters only;
    // the length is checked on the stored headline below.
    EXPECT_EQ(line, std::string(line.size(), 'A'));
    EXPECT_EQ(headline_log().headlines[0].size(), 254u);
}

TEST_F(MinicodeReplay, ANationWithoutASeatReplaysNothing)
{
    // Neither number has a seat, and -1 would not even be a valid index, so the replay must turn
    // both away before it reads a buffer.
    EXPECT_EQ(MC_exe_player_move(10, 0), 0);
    EXPECT_EQ(MC_exe_player_move(-1, 0), 0);
}

}  // namespace
}  // namespace ardensk::minicode_test
