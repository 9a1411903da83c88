/*
 * Takes a record that France may lawfully send, spoils it in one respect and replays it, expecting
 * the whole record to be refused. Each case runs fill_valid, then its own spoil function, then a
 * snapshot of the context, then MC_exe_player_move on France's buffer. The tables are then
 * compared with the snapshot, and the reason is looked for in the message to the player and in the
 * last debug log line. A separate test puts a refused record ahead of good ones and checks that
 * the replay carries on past it.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "minicode_fixture.h"
#include "model/headlines/debug_log.h"
#include "model/headlines/headline_log.h"
#include "platform/scripted_seam.h"
#include "rules/minicode/minicode_replay.h"
#include "support/context_snapshot.h"

namespace ardensk::minicode_test {
namespace {

// A received record spoiled or unauthorised in one way, and the reason the
// player reads for its refusal.
struct RefusalCase {
    // Becomes the suffix of the test's name, so it must be unique among the cases and made of
    // letters and digits.
    const char* name;
    int kind;
    // Runs after fill_valid and may overwrite any field, the kind and slot included. It may also
    // ignore the record and change the context, as OptionsFromAClient does with the sender's
    // player type.
    std::function<void(MINICODE&)> spoil;
    // Must equal the text between the parentheses of the player's message, letter for letter.
    const char* reason;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing case would be printed
// as raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }

// A valid record of each kind that France may send, before it is spoiled.
void fill_valid(MINICODE& r, int kind)
{
    // Clearing first keeps values of an earlier record out of the fields that a kind does not set
    // below.
    r.clear();
    r.slot = 0;
    r.kind = kind;
    switch (kind) {
    case MC_KIND_UNIT_SETUP:
        r.arg[0] = 7;
        // Unit 7 is the French corps from SetUp. The eight counts in arg[1] to arg[8] are small
        // enough for the signed byte a factor is kept in, which ends at 127; the case that writes
        // 200 breaks just this.
        for (int t = 1; t <= 8; ++t) r.arg[t] = 1;
        r.area = kChampagne;
        r.area_slot = AREALOC_FIELD_FIRST;
        r.unit_class = kCorpsClass;
        r.nation = MAJOR_FRANCE;
        break;
    case MC_KIND_DECLARATION_OF_WAR:
    case MC_KIND_ALLIANCE:
        // Both diplomatic kinds name their two nations in arg[0] and arg[3], and here the sender
        // is the first of them.
        r.arg[0] = MAJOR_FRANCE;
        r.arg[3] = MAJOR_PRUSSIA;
        break;
    case MC_KIND_TROOPS_TO_POOL:
        r.arg[1] = kParis;
        break;
    // Reinforcements, options, text and playback records come here: the nation in arg[0], and
    // counts that the reinforcements use.
    default:
        r.arg[0] = MAJOR_FRANCE;
        for (int t = 1; t <= 8; ++t) r.arg[t] = 3;
        break;
    }
    // In an options record the character at index n switches option n, so this text would switch
    // on option 2 of the fixture if the record were applied.
    std::strcpy(r.text, "1111111111");
}

class ReceivedRecordRefusal : public MinicodeScenario, public ::testing::WithParamInterface<RefusalCase> {
protected:
    void SetUp() override
    {
        MinicodeScenario::SetUp();
        french_corps(7);
        // A Prussian unit with a valid number, so that a setup naming unit 8 fails on who controls
        // it and not on its range.
        s.unit(8, "Prussian Corps", MAJOR_PRUSSIA, kCorpsClass, kParis, AREALOC_FIELD_OPPOSING);
        s.option(2, "Winter Rules", false);
        // Both nations get a pool entry, so a reinforcement record applied by mistake would have
        // something to change and the comparison would show it.
        pool_entry(MAJOR_FRANCE, 0, FACTOR_GUARD, 1, 1);
        pool_entry(MAJOR_PRUSSIA, 0, FACTOR_GUARD, 1, 1);
    }
};

// Every table a replay may change, and the change marks, as they were.
void expect_unchanged(const GameContext& before)
{
    const GameStore& now = game_context.store;
    // The tables are compared byte by byte, which catches a change in any field, also in rows that
    // the record does not name.
    EXPECT_EQ(std::memcmp(&before.store.nation_info, &now.nation_info, sizeof now.nation_info), 0);
    EXPECT_EQ(std::memcmp(&before.store.unit_info, &now.unit_info, sizeof now.unit_info), 0);
    EXPECT_EQ(std::memcmp(&before.store.ainfo, &now.ainfo, sizeof now.ainfo), 0);
    EXPECT_EQ(std::memcmp(&before.store.option_table, &now.option_table, sizeof now.option_table), 0);
    EXPECT_EQ(std::memcmp(&before.store.change_marks, &now.change_marks, sizeof now.change_marks), 0);
    // Headlines live in a growing container, so only their number is compared; a refused text must
    // not add one.
    EXPECT_EQ(before.headlines.log.headlines.size(), headline_log().headlines.size());
    EXPECT_EQ(before.minicode_replay.playback_buttons, game_context.minicode_replay.playback_buttons);
}

TEST_P(ReceivedRecordRefusal, IsReportedAndNothingOfItIsApplied)
{
    const RefusalCase& c = GetParam();
    ScriptedSeam seam;
    MINICODE& r = minicode[MAJOR_FRANCE][0];
    fill_valid(r, c.kind);
    c.spoil(r);
    // Taken after the spoiling, so that what the case itself changed in the context counts as the
    // state before the replay.
    const ContextSnapshot snapshot;

    // Zero alone does not prove a refusal, because accepted texts, options and pool records are
    // not counted either. The refusal count and the message below settle it.
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0);
    expect_unchanged(snapshot.before());
    EXPECT_EQ(minicode_replay.refused_records, 1);
    // Asserted, not expected, because the next check reads the first message and would run off an
    // empty list.
    ASSERT_EQ(seam.messages.size(), 1u);
    EXPECT_EQ(seam.messages[0].text, std::string("France: 1 Received Commands Refused (") + c.reason + ")");
    ASSERT_FALSE(debug_log_lines().empty());
    EXPECT_NE(debug_log_lines().back().find(c.reason), std::string::npos);
}

// The kind given here picks the valid record that is then spoiled, so the cases of an unknown kind
// start as a text and overwrite r.kind. Each spoil should break one rule only, since the test
// accepts a single reason. The lambda at the end turns the case's name into the test's name.
INSTANTIATE_TEST_SUITE_P(
    MalformedAndUnauthorised, ReceivedRecordRefusal,
    ::testing::Values(
        RefusalCase{"UnitAboveTheTable", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.arg[0] = 550; }, "Unit Number Out Of Range"},
        RefusalCase{"UnitNone", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.arg[0] = -1; }, "Unit Number Out Of Range"},
        RefusalCase{"AreaAboveTheTable", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.area = 850; }, "Area Number Out Of Range"},
        RefusalCase{"AreaNotInUse", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.area = 300; }, "Area Number Out Of Range"},
        RefusalCase{"AreaOffTheMap", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.area = -5; }, "Area Number Out Of Range"},
        RefusalCase{"BoxAboveTheArea", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.area_slot = 20; }, "Box Number Out Of Range"},
        RefusalCase{"BoxNone", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.area_slot = -1; }, "Box Number Out Of Range"},
        RefusalCase{"ClassAboveTheTable", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.unit_class = 300; }, "Unit Class Out Of Range"},
        RefusalCase{"ClassNone", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.unit_class = -1; }, "Unit Class Out Of Range"},
        RefusalCase{"RecordNationAboveTheTable", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.nation = 100; }, "Nation Number Out Of Range"},
        RefusalCase{"FactorsAboveTheirField", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.arg[4] = 200; }, "Factor Count Out Of Range"},
        RefusalCase{"NegativeFactors", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.arg[8] = -1; }, "Factor Count Out Of Range"},
        RefusalCase{"AnotherNationsSetup", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.nation = MAJOR_PRUSSIA; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"AnotherNationsUnit", MC_KIND_UNIT_SETUP, [](MINICODE& r) { r.arg[0] = 8; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"WarDeclaredByAnother", MC_KIND_DECLARATION_OF_WAR,
                    [](MINICODE& r) { r.arg[0] = MAJOR_PRUSSIA; r.arg[3] = MAJOR_FRANCE; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"WarOnNoNation", MC_KIND_DECLARATION_OF_WAR, [](MINICODE& r) { r.arg[3] = 100; }, "Nation Number Out Of Range"},
        RefusalCase{"AllianceOfOthers", MC_KIND_ALLIANCE, [](MINICODE& r) { r.arg[0] = kSaxony; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"AllianceWithNoNation", MC_KIND_ALLIANCE, [](MINICODE& r) { r.arg[0] = -1; }, "Nation Number Out Of Range"},
        RefusalCase{"AllianceWithItself", MC_KIND_ALLIANCE, [](MINICODE& r) { r.arg[3] = MAJOR_FRANCE; },
                    "Alliance Of A Nation With Itself"},
        RefusalCase{"AnotherNationsPool", MC_KIND_REINFORCEMENTS, [](MINICODE& r) { r.arg[0] = MAJOR_PRUSSIA; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"PoolOfNoNation", MC_KIND_REINFORCEMENTS, [](MINICODE& r) { r.arg[0] = 100; }, "Nation Number Out Of Range"},
        RefusalCase{"OptionsFromAClient", MC_KIND_OPTIONS,
                    [](MINICODE&) { player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_CLIENT; },
                    "Options May Only Come From The Host"},
        RefusalCase{"OptionsForAnother", MC_KIND_OPTIONS, [](MINICODE& r) { r.arg[0] = MAJOR_PRUSSIA; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"TextInAnothersName", MC_KIND_TEXT, [](MINICODE& r) { r.arg[0] = MAJOR_PRUSSIA; },
                    "Acts For A Nation The Sender Does Not Control"},
        RefusalCase{"PoolOfNoArea", MC_KIND_TROOPS_TO_POOL, [](MINICODE& r) { r.arg[1] = 900; }, "Area Number Out Of Range"},
        RefusalCase{"KindAboveTheTable", MC_KIND_TEXT, [](MINICODE& r) { r.kind = 28; }, "Unknown Command Kind"},
        RefusalCase{"NegativeKind", MC_KIND_TEXT, [](MINICODE& r) { r.kind = -7; }, "Unknown Command Kind"},
        RefusalCase{"SlotOutOfPlace", MC_KIND_PLAYBACK_ON, [](MINICODE& r) { r.slot = 5; }, "Command Slot Out Of Place"}),
    [](const ::testing::TestParamInfo<RefusalCase>& param) { return param.param.name; });

using ReceivedRecords = MinicodeScenario;

// Bavaria counts as the sender's own here while Prussia does not, so of two reinforcement records
// of the same kind one is applied and the other refused.
TEST_F(ReceivedRecords, TheFreeStatesOfTheSenderAreItsOwnAndTheRestOfTheBufferIsReplayed)
{
    ScriptedSeam seam;
    pool_entry(kBavaria, 0, FACTOR_GUARD, 1, 1);
    // The refused record stands first, so the change to Bavaria's pool can come about only if the
    // replay goes on after a refusal.
    add(MAJOR_FRANCE, MC_KIND_REINFORCEMENTS, {MAJOR_PRUSSIA, 5});
    add(MAJOR_FRANCE, MC_KIND_REINFORCEMENTS, {kBavaria, 5, 0, 0, 0, 0, 0, 0, 0});
    add(MAJOR_FRANCE, MC_KIND_TEXT, {MAJOR_FRANCE}, "Dispatch");
    // Pool and text records do not add to the returned count, so the result is 0 although good
    // records were replayed.
    EXPECT_EQ(MC_exe_player_move(MAJOR_FRANCE, 0), 0);
    EXPECT_EQ(nation_info[kBavaria].pool_qty[0], 5);
    EXPECT_EQ(minicode_replay.refused_records, 1);
    EXPECT_EQ(seam.messages.size(), 1u);
}

}  // namespace
}  // namespace ardensk::minicode_test
