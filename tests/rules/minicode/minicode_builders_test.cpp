/*
 * Checks the functions that turn game state into command records, and the one that takes an undo
 * record back. A builder reads what it needs from units, pools or options at the moment of the
 * call, so that state must be in place first; it then adds a command to a seat's buffer and
 * returns 1 or 0, not a slot number. The parameterized suite compares one record per builder field
 * by field. The separate tests cover setup moves, options, broadcasts, battle reports and undo.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "combat/battle_record.h"
#include "minicode_fixture.h"
#include "model/session/program_texts.h"
#include "platform/scripted_seam.h"
#include "rules/minicode/minicode_builders.h"

namespace ardensk::minicode_test {
namespace {

using MinicodeBuilders = MinicodeScenario;

// What a builder is expected to leave in the record it adds.
struct BuilderCase {
    const char* name;
    // Runs later, inside the test body: the suite's values are created before any SetUp, when
    // there is no corps or pool to read.
    std::function<int()> build;
    int kind;
    std::array<int, 9> arg;
    const char* text;
    std::array<int, 4> place = {-1, -1, -1, -1};  ///< area, box, class, nation
};

void PrintTo(const BuilderCase& c, std::ostream* os) { *os << c.name; }

class BuilderRoundTrip : public MinicodeScenario, public ::testing::WithParamInterface<BuilderCase> {
protected:
    void SetUp() override
    {
        // Must come first: it sets up the nations and turn 4, against which the pool entries below
        // are dated.
        MinicodeScenario::SetUp();
        french_corps(7);
        pool_entry(MAJOR_FRANCE, 0, FACTOR_INFANTRY, 5, 2);
        pool_entry(MAJOR_FRANCE, 1, FACTOR_CAVALRY, 2, 9);  // counts only from turn 9
        // Due on turn 4, the current turn, and so already counted: the Reinforcements case expects
        // 5 infantry in arg[2] and 1 artillery in arg[5], with 0 in arg[4] for the cavalry.
        pool_entry(MAJOR_FRANCE, 2, FACTOR_ARTILLERY, 1, 4);
    }
};

TEST_P(BuilderRoundTrip, TheBuilderRecordsItsCommandAsTheReplayReadsIt)
{
    const BuilderCase& c = GetParam();
    ASSERT_EQ(c.build(), 1);
    ASSERT_EQ(mc_count(MAJOR_FRANCE), 1);
    const MINICODE& r = minicode[MAJOR_FRANCE][0];
    EXPECT_EQ(r.slot, 0);
    EXPECT_EQ(r.kind, c.kind);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(r.arg[i], c.arg[static_cast<std::size_t>(i)]) << "arg " << i;
    EXPECT_STREQ(r.text, c.text);
    EXPECT_EQ(r.area, c.place[0]);
    EXPECT_EQ(r.area_slot, c.place[1]);
    EXPECT_EQ(r.unit_class, c.place[2]);
    EXPECT_EQ(r.nation, c.place[3]);
    EXPECT_EQ(r.real_value, -1.0f);
    EXPECT_EQ(r.flag, 0);
    EXPECT_EQ(r.extra, -1);
}

INSTANTIATE_TEST_SUITE_P(
    EveryBuilder, BuilderRoundTrip,
    ::testing::Values(
        BuilderCase{"UnitSetup", [] { return mc_add_unit_setup(MAJOR_FRANCE, 7); }, MC_KIND_UNIT_SETUP,
                    {7, 0, 3, 0, 1, 0, 0, 0, 0}, "", {kParis, AREALOC_FIELD_FIRST, kCorpsClass, MAJOR_FRANCE}},
        BuilderCase{"Reinforcements", [] { return mc_add_reinforcements(MAJOR_FRANCE, MAJOR_FRANCE); },
                    MC_KIND_REINFORCEMENTS, {MAJOR_FRANCE, 0, 5, 0, 0, 1, 0, 0, 0}, ""},
        BuilderCase{"TroopsToPool",
                    [] { return mc_add_troops_to_reinforcements(MAJOR_FRANCE, kParis, -1, FACTOR_HEAVY_SHIPS, 6, 2); },
                    MC_KIND_TROOPS_TO_POOL, {-1, kParis, 6, -1, -1, -1, 2, -1, -1},
                    "Adding Troops To Reinforcements..."},
        BuilderCase{"FactorUndo", [] { return mc_add_factor_undo(MAJOR_FRANCE, 7, FACTOR_INFANTRY, 2, 30); },
                    MC_KIND_FACTOR_UNDO, {7, FACTOR_INFANTRY, 2, 30, -1, -1, -1, -1, -1}, ""},
        BuilderCase{"Alliance", [] { return mc_add_alliance(MAJOR_FRANCE, MAJOR_FRANCE, MAJOR_PRUSSIA, 12); },
                    MC_KIND_ALLIANCE, {MAJOR_FRANCE, -1, -1, MAJOR_PRUSSIA, -1, -1, -1, -1, 12},
                    "France And Prussia Are Now Allies!"},
        BuilderCase{"PlaybackOn", [] { return mc_add_playback_on(MAJOR_FRANCE); }, MC_KIND_PLAYBACK_ON,
                    {-1, -1, -1, -1, -1, -1, -1, -1, -1}, ""},
        BuilderCase{"PlaybackShutdown", [] { return mc_add_playback_shutdown(MAJOR_FRANCE); },
                    MC_KIND_PLAYBACK_SHUTDOWN, {-1, -1, -1, -1, -1, -1, -1, -1, -1}, ""}),
    [](const ::testing::TestParamInfo<BuilderCase>& param) { return param.param.name; });

TEST_F(MinicodeBuilders, SetupMovesTakeTheFreeStatesUnitsButNotAnAllysNorUnitsOffTheMapOrUnnamed)
{
    nation_info[kSaxony].relation[MAJOR_FRANCE] = RELATION_ALLIED;
    s.unit(1, "Bavarian Corps", kBavaria, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
    s.unit(2, "Saxon Corps", kSaxony, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
    s.unit_off_map(3, "II Corps", MAJOR_FRANCE, kCorpsClass, LOCATION_FORCE_POOL);
    COUNTER& unnamed = s.unit(4, "x", MAJOR_FRANCE, kCorpsClass, kChampagne, AREALOC_FIELD_FIRST);
    unnamed.name[0] = '\0';
    french_corps(5);
    // Set to another nation than the one recorded, so that a current nation not put back
    // afterwards would show.
    game_state.current_nation = MAJOR_PRUSSIA;

    EXPECT_EQ(record_setup_moves(MAJOR_FRANCE), 1);
    EXPECT_EQ(game_state.current_nation, MAJOR_PRUSSIA);
    ASSERT_EQ(mc_count(MAJOR_FRANCE), 3);
    // Of the five units 1 and 5 remain, in the order of their numbers, and the reinforcements
    // follow as the last record.
    EXPECT_EQ(minicode[MAJOR_FRANCE][0].arg[0], 1);
    EXPECT_EQ(minicode[MAJOR_FRANCE][1].arg[0], 5);
    EXPECT_EQ(minicode[MAJOR_FRANCE][2].kind, MC_KIND_REINFORCEMENTS);
}

TEST_F(MinicodeBuilders, AFullBufferEndsTheSetupMovesWithAMessageAndRestoresTheCurrentNation)
{
    ScriptedSeam seam;
    french_corps(5);
    // With no slot left the corps cannot be recorded: the call reports it and returns 0, and still
    // has to restore the current nation on this early way out.
    for (int i = 0; i < kMinicodePerPlayer; ++i) add(MAJOR_FRANCE, MC_KIND_TEXT, {0});
    game_state.current_nation = MAJOR_PRUSSIA;
    EXPECT_EQ(record_setup_moves(MAJOR_FRANCE), 0);
    EXPECT_EQ(seam.count_messages("Could Not Add Unit Setup Move"), 1);
    EXPECT_EQ(game_state.current_nation, MAJOR_PRUSSIA);
}

TEST_F(MinicodeBuilders, AUnitMovedThreeTimesOccupiesOneRecordHoldingItsLastPlace)
{
    COUNTER& corps = french_corps(5);
    // Each call after the first finds the earlier setup of unit 5 and overwrites slot 0, so the
    // buffer keeps the last area and not the way there.
    for (int area : {kChampagne, kParis, kChampagne}) {
        corps.area = area;
        ASSERT_EQ(mc_add_unit_setup(MAJOR_FRANCE, 5), 1);
    }
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 1);
    EXPECT_EQ(minicode[MAJOR_FRANCE][0].area, kChampagne);
    EXPECT_EQ(mc_add_unit_setup(MAJOR_FRANCE, -1), 1) << "no unit, nothing recorded";
    // A number beyond the units fails with 0, unlike -1, which counts as success; neither adds a
    // record.
    EXPECT_EQ(mc_add_unit_setup(MAJOR_FRANCE, 550), 0);
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 1);
}

TEST_F(MinicodeBuilders, OptionsAreOneCharacterPerEntry)
{
    s.option(6, "Winter Rules", true);
    s.option(7, "Naval Rules", false);
    // An option of the user group gives * even though it is on, just like an entry with no option.
    // Entries 0 to 5 thus read *, 6 and 7 read 1 and 0, and 8 and 9 read * again.
    s.option(8, "Sound", true).text[0] = kOptionGroupUser;
    ASSERT_EQ(mc_add_options(MAJOR_FRANCE), 1);
    const MINICODE& r = minicode[MAJOR_FRANCE][0];
    EXPECT_EQ(r.kind, MC_KIND_OPTIONS);
    EXPECT_EQ(r.arg[0], MAJOR_FRANCE);
    EXPECT_EQ(std::string(r.text, 10), "******10**");
    EXPECT_EQ(strnlen(r.text, sizeof r.text), 40u);
}

TEST_F(MinicodeBuilders, ABroadcastGoesToEveryMajorPowersBuffer)
{
    EXPECT_EQ(mc_broadcast_text(-1, "Battle Of Jena"), 1);
    for (int nation : {MAJOR_FRANCE, MAJOR_PRUSSIA}) {
        ASSERT_EQ(mc_count(nation), 1);
        EXPECT_EQ(minicode[nation][0].kind, MC_KIND_TEXT);
        EXPECT_EQ(minicode[nation][0].arg[0], nation);
        EXPECT_STREQ(minicode[nation][0].text, "Battle Of Jena");
    }
    EXPECT_EQ(mc_count_all(), 2);
}

TEST_F(MinicodeBuilders, ABattleResultIsBroadcastAndItsUnitsAndAreaMarked)
{
    std::vector<std::string> labels;
    for (int n = 0; n < program_text_line_count(TEXT_LABELS); ++n) labels.push_back(program_text(TEXT_LABELS, n));
    std::vector<std::string> with_result = labels;
    with_result.resize(114);
    with_result[113] = "Wins At";
    set_program_text_lines(TEXT_LABELS, with_result);
    french_corps(5);
    BATTLE& b = s.battle(kParis, 0, MAJOR_FRANCE, MAJOR_PRUSSIA);
    b.units[0][5] = 1;
    EXPECT_EQ(report_battle_result(MAJOR_FRANCE, kParis, 0), 1);
    EXPECT_STREQ(minicode[MAJOR_PRUSSIA][0].text, "Battle Of Paris Inconclusive");
    b.winner = MAJOR_FRANCE;
    EXPECT_EQ(report_battle_result(MAJOR_FRANCE, kParis, 0), 1);
    EXPECT_STREQ(minicode[MAJOR_PRUSSIA][1].text, "France Wins At Paris");
    EXPECT_EQ(change_marks.changed_units[5], 1);
    EXPECT_EQ(change_marks.changed_areas[kParis], 1);
    // An empty slot counts as success but broadcasts nothing, so Prussia still has two records.
    EXPECT_EQ(report_battle_result(MAJOR_FRANCE, kParis, 1), 1) << "no battle in the slot";
    EXPECT_EQ(mc_count(MAJOR_PRUSSIA), 2);
    // Reached even after a failed check, since EXPECT does not leave the test as ASSERT would; the
    // changed labels must not outlast it.
    set_program_text_lines(TEXT_LABELS, labels);
}

struct Outputs {
    // None of the records here holds -9, so an output still at -9 was not written.
    std::array<int, 7> v = {-9, -9, -9, -9, -9, -9, -9};
    int take(int nation) { return mc_take_undo_record(nation, v); }
};

TEST_F(MinicodeBuilders, TakingAnUndoRecordReadsTheNationsOwnLastRecord)
{
    add(MAJOR_PRUSSIA, MC_KIND_TEXT, {3});
    add(MAJOR_FRANCE, MC_KIND_TEXT, {0});
    add(MAJOR_FRANCE, MC_KIND_TEXT, {0});
    add(MAJOR_FRANCE, MC_KIND_PLACEMENT_UNDO, {7, 10, 0, 4, 5});
    mc_add_factor_undo(MAJOR_FRANCE, 7, FACTOR_CAVALRY, 1, 40);
    // Three records remain, in slots 0, 2 and 3. Taking the count for the position would reach
    // slot 2, the placement record; the last one in use is slot 3.
    minicode[MAJOR_FRANCE][1].slot = -1;  // a hole below the last records
    game_state.current_nation = MAJOR_PRUSSIA;  // whose one record is not France's last

    Outputs out;
    EXPECT_EQ(out.take(MAJOR_FRANCE), 1);
    EXPECT_EQ((std::array<int, 7>{out.v[0], out.v[1], out.v[2], out.v[3], out.v[4], out.v[5], out.v[6]}),
              (std::array<int, 7>{7, FACTOR_CAVALRY, 1, 40, -9, -9, -9}));
    EXPECT_FALSE(minicode[MAJOR_FRANCE][3].in_use());
    EXPECT_TRUE(minicode[MAJOR_FRANCE][2].in_use());

    Outputs placement;
    // A placement record returns 2 and fills outputs 0 and 3 to 6 from its five arguments; a
    // factor record returns 1 and fills 0 to 3. The caller tells them apart by the result.
    EXPECT_EQ(placement.take(MAJOR_FRANCE), 2);
    EXPECT_EQ((std::array<int, 7>{placement.v[0], placement.v[1], placement.v[2], placement.v[3], placement.v[4],
                                  placement.v[5], placement.v[6]}),
              (std::array<int, 7>{7, -9, -9, 10, 0, 4, 5}));
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 1);
    EXPECT_EQ(mc_count(MAJOR_PRUSSIA), 1);
}

TEST_F(MinicodeBuilders, TakingAnUndoRecordLeavesAnyOtherLastRecordAlone)
{
    Outputs out;
    EXPECT_EQ(out.take(MAJOR_FRANCE), 0) << "an empty buffer";
    mc_add_reinforcements(MAJOR_FRANCE, MAJOR_FRANCE);
    // The last record is no undo record, so it stays in the buffer and no output is written.
    EXPECT_EQ(out.take(MAJOR_FRANCE), 0);
    EXPECT_EQ(mc_count(MAJOR_FRANCE), 1);
    EXPECT_EQ(out.v[0], -9);
    EXPECT_EQ(out.take(12), 0) << "no seat";
}

}  // namespace
}  // namespace ardensk::minicode_test
