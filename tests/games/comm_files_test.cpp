// Communication files between two machines of one game: a turn file
// written from the change marks on one machine and applied on the other
// leaves both holding the same records; the header, the end-of-month marker,
// deletions, the sequence counter and the seats' passwords as they travel.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "games/comm_admin_key.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/seat_password.h"
#include "model/headlines/headline_log.h"
#include "model/headlines/turn_headlines.h"
#include "model/queries/phase_codes.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/areas/area_placement.h"
#include "rules/minicode/minicode_buffers.h"
#include "rules/minicode/minicode_builders.h"
#include "rules/units/unit_counters.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

class CommFiles : public CommTest {
protected:
    // France's part of the phase: money spent, a province and an area
    // changed, the corps moved into the minor's area, a line in the log, a
    // turn headline and a recorded command.
    void play_french_part()
    {
        nation_info[kCommFrance].log_mark = static_cast<int>(headline_log().headlines.size());
        nation_info[kCommFrance].money -= 12;
        mark_nation_changed(kCommFrance);
        province_info[0].income = 9;
        mark_province_changed(0);
        ainfo[kCommParis].pool_type[0] = FACTOR_HEAVY_SHIPS;
        ainfo[kCommParis].pool_qty[0] = 2;
        ainfo[kCommParis].pool_turn[0] = 3;
        mark_area_changed(kCommParis);
        COUNTER& corps = unit_info[kCommFrenchCorps];
        ASSERT_EQ(remove_from_area(corps.area, corps.slot, kCommFrenchCorps), 0);
        ASSERT_EQ(add_to_area(kCommFrenchCorps, kCommMinorArea, AREALOC_FIELD_FIRST), kPlacementDone);
        corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 7;
        mark_unit_changed(kCommFrenchCorps);
        add_headline_text("1805, Jan France Moves I Corps");
        add_turn_headline("France Marches On Munich");
        ASSERT_GE(mc_add_playback_shutdown(kCommFrance), 0);
    }
};

TEST_F(CommFiles, ATurnFileAppliedOnTheOtherMachineLeavesBothHoldingTheSameGame)
{
    play_french_part();
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    const ContextSnapshot france;

    become_machine(kCommBritain);
    ASSERT_EQ(process_move_file(path), 1);
    take_seat_view_of(kCommFrance);

    // Only the copy of France's record held for a database load differs.
    EXPECT_EQ(france.differences(unsent_fields()), std::vector<std::string>{"held nations"});
    EXPECT_EQ(unit_info[kCommFrenchCorps].area, kCommMinorArea);
    EXPECT_EQ(ainfo[kCommMinorArea].loc_units[AREALOC_FIELD_FIRST][1], kCommFrenchCorps);
    EXPECT_EQ(ainfo[kCommParis].loc_units[AREALOC_FIELD_FIRST][0], -1);
}

// A battle this machine concluded broadcast its report into every seat's
// buffer; the copy in France's buffer is this machine's own, not France's,
// and France's file, which carries the whole of France's buffer, does not
// replay it here again.
TEST_F(CommFiles, AReportThisMachineBroadcastIsNotReplayedWithTheSendersFile)
{
    const std::string path = write_turn_file(kCommFrance);
    become_machine(kCommBritain);
    ASSERT_EQ(mc_broadcast_text(kCommBritain, "Spain Wins The Battle Of Cadiz"), 1);
    const auto reported = [] {
        const auto& lines = headline_log().headlines;
        return std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Spain Wins The Battle Of Cadiz") != std::string::npos;
        });
    };
    const auto before = reported();
    ASSERT_EQ(process_move_file(path), 1);
    EXPECT_EQ(reported(), before);
}

TEST_F(CommFiles, AMoveFileHeaderNamesItsGameSenderCountsAndVersion)
{
    play_french_part();
    ASSERT_FALSE(write_turn_file(kCommFrance).empty());
    EXPECT_EQ(comm_header.sequence, 3);
    EXPECT_EQ(comm_header.type, COMM_MOVE_FILE);
    EXPECT_STREQ(comm_header.game_name, kCommGameName);
    EXPECT_EQ(comm_header.sender, kCommFrance);
    EXPECT_EQ(comm_header.next_nation, kCommFrance);
    EXPECT_EQ(comm_header.minicode_count, 1);
    EXPECT_EQ(comm_header.area_count, count_changed_areas());
    EXPECT_EQ(comm_header.province_count, 1);
    EXPECT_EQ(comm_header.nation_count, 1);
    EXPECT_EQ(comm_header.unit_count, 1);
    EXPECT_EQ(comm_header.param1, 1);
    EXPECT_EQ(comm_header.param2, 1);
    EXPECT_EQ(comm_header.version, 12704);
    EXPECT_EQ(comm_header.admin_marker, 0);
    // Blanks become '_' in the name, never in the header.
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "commout" / "Test_Game_France_1805_January_Land_Movement.pbm"));
}

TEST_F(CommFiles, AGameNameThatIsAPathNamesNoFile)
{
    set_text(game_state.game_name, "../../escape");
    EXPECT_EQ(write_comm_file(COMM_MOVE_FILE, kCommFrance, 1805, 0, kLandMoveIndex), kCommCannotOpen);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "escape_France_1805_January_Land_Movement.pbm"));
}

struct MarkerCase {
    const char* name;
    int month;
    int phase;
    int sender;
    bool battle_left;
    int marker;
};

void PrintTo(const MarkerCase& c, std::ostream* os) { *os << c.name; }

class EndOfMonthMarker : public CommTest, public ::testing::WithParamInterface<MarkerCase> {};

TEST_P(EndOfMonthMarker, IsSetWhenTheSendersPartEndsTheMonth)
{
    const MarkerCase& c = GetParam();
    if (c.battle_left) add_pending_battle(build, kCommMinorArea, c.sender, 0);
    EXPECT_EQ(comm_end_of_month_marker(c.sender, c.month, c.phase), c.marker);
}

// Austria plays last in every phase of the game.
constexpr int kLast = 6;

INSTANTIATE_TEST_SUITE_P(
    Cases, EndOfMonthMarker,
    ::testing::Values(MarkerCase{"JanuaryLandCombatLast", 0, kLandCombatIndex, kLast, false, kCommEndOfMonth},
                      MarkerCase{"MarchLandCombatLast", 2, kLandCombatIndex, kLast, false, 0},
                      MarkerCase{"MarchEconomicIndexSevenLast", 2, kEconomicIndex, kLast, false, kCommEndOfMonth},
                      MarkerCase{"JanuaryLandMoveNoBattleLeft", 0, kLandMoveIndex, kLast, false, kCommEndOfMonth},
                      MarkerCase{"JanuaryLandMoveBattleLeft", 0, kLandMoveIndex, kLast, true, 0},
                      MarkerCase{"JanuaryLandCombatNotLast", 0, kLandCombatIndex, kCommFrance, false, 0}));

TEST_F(CommFiles, AnEndOfMonthFileReadInDecemberMovesTheGameToJanuaryOfTheNextYear)
{
    const std::string path = write_turn_file(kCommFrance);
    std::int32_t marker = kCommEndOfMonth;
    patch_file(path, offsetof(COMM_HEADER, param3), &marker, sizeof marker);
    become_machine(kCommBritain);
    game_state.month = 11;
    ASSERT_EQ(process_move_file(path), 1);
    EXPECT_EQ(game_state.month, 0);
    EXPECT_EQ(game_state.year, 1806);
    EXPECT_EQ(game_state.turn, 1);
}

// A record that a scenario keeps out of the game under no nation, as a
// dummy unit: the same on both machines.
void place_nationless_record(int unit)
{
    COUNTER& dummy = unit_info[unit];
    dummy = unit_info[kCommFrenchCorps];
    dummy.id = unit;
    dummy.nation = -1;
    dummy.leader_link = -1;
    dummy.area = LOCATION_OUT_OF_GAME;
    dummy.slot = -1;
    set_text(dummy.name, "None");
}

TEST_F(CommFiles, ANationlessRecordOutOfTheGameTravelsWithTheFile)
{
    constexpr int kDummy = 30;
    place_nationless_record(kDummy);
    mark_unit_changed(kDummy);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_EQ(comm_header.unit_count, 1);

    become_machine(kCommBritain);
    place_nationless_record(kDummy);
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(seam.messages.size(), 0u);
    EXPECT_EQ(unit_info[kDummy].nation, -1);
}

TEST_F(CommFiles, ADeletionRecordDeletesTheUnitItsNameNumbersOncePerFile)
{
    delete_unit_counter(kCommMinorCorps);
    mark_unit_changed(kCommMinorCorps);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_EQ(comm_header.unit_count, 1);

    become_machine(kCommBritain);
    ASSERT_EQ(process_move_file(path), 1);
    EXPECT_FALSE(unit_info.used(kCommMinorCorps));
    EXPECT_EQ(ainfo[kCommMinorArea].loc_units[AREALOC_FIELD_FIRST][0], -1);

    // A unit record of the same number, then its deletion: the deletion of a
    // unit already taken from the file is ignored.
    become_machine(kCommFrance);
    mark_unit_changed(kCommMinorCorps);
    const std::string again = write_turn_file(kCommFrance);
    auto staged = read_staged(again);
    ASSERT_NE(staged, nullptr);
    staged->units[1] = staged->units[0];
    staged->units[1].id = -1;
    set_text(staged->units[1].name, "12");
    staged->header.unit_count = 2;
    write_staged(again, *staged);
    become_machine(kCommBritain);
    ASSERT_EQ(process_move_file(again), 1);
    EXPECT_TRUE(unit_info.used(kCommMinorCorps));
}

// A unit that died on the writer's machine went to its pool before it was
// freed, and its freed record keeps what it held there: the reader, whose
// unit is still on the map, keeps the writer's freed record, not its own.
TEST_F(CommFiles, ADeletionRecordLeavesTheFreedRecordAsTheWriterLeftIt)
{
    const COUNTER alive = unit_info[kCommMinorCorps];
    delete_unit_counter(kCommMinorCorps);
    COUNTER& dead = unit_info[kCommMinorCorps];
    dead.area = LOCATION_FORCE_POOL;
    dead.battle_state = 1;
    for (auto& factor : dead.factors) factor[COUNTER::factor_current] = 0;
    COUNTER freed = dead;
    set_text(freed.name, "12");  // a deletion record is named by its number
    mark_unit_changed(kCommMinorCorps);
    const std::string path = write_turn_file(kCommFrance);

    become_machine(kCommBritain);
    unit_info[kCommMinorCorps] = alive;
    unit_info[kCommMinorCorps].area = LOCATION_UNPLACED;
    ASSERT_EQ(add_to_area(kCommMinorCorps, kCommMinorArea, AREALOC_FIELD_FIRST), kPlacementDone);
    ASSERT_EQ(process_move_file(path), 1);
    EXPECT_FALSE(unit_info.used(kCommMinorCorps));
    EXPECT_EQ(ainfo[kCommMinorArea].loc_units[AREALOC_FIELD_FIRST][0], -1);
    EXPECT_EQ(std::memcmp(&unit_info[kCommMinorCorps], &freed, sizeof freed), 0);
}

// Each machine keeps its own log mark in every nation's record: a record of
// another nation that differs from this machine's only there is no change.
TEST_F(CommFiles, AnotherNationsRecordThatDiffersOnlyInItsLogMarkIsTaken)
{
    nation_info[kCommBritain].log_mark = 10;
    mark_nation_changed(kCommBritain);
    const std::string path = write_turn_file(kCommFrance);

    become_machine(kCommBritain);
    nation_info[kCommBritain].log_mark = 0;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(seam.messages.size(), 0u);
}

// So is the seat type each machine keeps over the land combat (its own
// seats): a record of another nation that differs only there is taken, and
// the reader keeps its own.
TEST_F(CommFiles, AnotherNationsRecordThatDiffersOnlyInItsKeptSeatTypeIsTaken)
{
    nation_info[kCommBritain].saved_player_type = PLAYER_TYPE_EMAIL_CLIENT;
    mark_nation_changed(kCommBritain);
    const std::string path = write_turn_file(kCommFrance);

    become_machine(kCommBritain);
    nation_info[kCommBritain].saved_player_type = PLAYER_TYPE_HUMAN;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(seam.messages.size(), 0u);
    EXPECT_EQ(nation_info[kCommBritain].saved_player_type, PLAYER_TYPE_HUMAN);
}

// The host plays every computer seat, and one computer's part may answer for
// another at once: such a file may change the other computer seat's record,
// never a person's (the forgeries refused keep to persons' nations).
TEST_F(CommFiles, AComputerSeatsFileMayChangeAnotherComputerSeatsRecord)
{
    nation_info[kCommSpain].access[kCommFrance] = 1;
    mark_nation_changed(kCommSpain);
    const std::string path = write_turn_file(kCommFrance);

    become_machine(kCommBritain);
    player_info[kCommFrance].type = PLAYER_TYPE_HARD_AI;
    player_info[kCommSpain].type = PLAYER_TYPE_HARD_AI;
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(nation_info[kCommSpain].access[kCommFrance], 1);

    become_machine(kCommBritain);
    player_info[kCommFrance].type = PLAYER_TYPE_HARD_AI;
    EXPECT_EQ(process_move_file(path), -1) << "Spain is a person's seat here";
    EXPECT_EQ(nation_info[kCommSpain].access[kCommFrance], 0);
}

struct SequenceCase {
    const char* name;
    int sequence;
    bool admin;
    int result;
    const char* counter_after;
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class SequenceCheck : public CommTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(SequenceCheck, RefusesAFileAheadOfThisMachineUnlessTheHostSealedIt)
{
    const SequenceCase& c = GetParam();
    set_text(game_context.saved_game.save_header.sequence, std::to_string(c.sequence).c_str());
    game_context.communication.comm_admin_override = c.admin ? 1 : 0;
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    become_machine(kCommBritain);
    EXPECT_EQ(process_move_file(path), c.result);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, c.counter_after);
    if (c.result == -1) {
        EXPECT_EQ(seam.count_messages("File Is Out Of Sequence! Contact Game Host!"), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, SequenceCheck,
                         ::testing::Values(SequenceCase{"AheadRefused", 4, false, -1, "3"},
                                           SequenceCase{"AheadSealedByTheHost", 4, true, 1, "4"},
                                           SequenceCase{"SealedButNoNewerRefused", 3, true, -1, "3"},
                                           SequenceCase{"BehindApplied", 2, false, 1, "3"}));

TEST_F(CommFiles, AFileOfThisSeatIsIgnored)
{
    const std::string path = write_turn_file(kCommFrance);
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), 2);
    EXPECT_TRUE(before.differences().empty());
}

TEST_F(CommFiles, OnlyTheHostSealsAnAdministratorFile)
{
    become_machine(kCommBritain);
    game_context.communication.comm_admin_override = 1;
    EXPECT_EQ(write_comm_file(COMM_MOVE_FILE, kCommBritain, 1805, 0, kLandMoveIndex), kCommNoAdminKey);
}

TEST_F(CommFiles, SeatsTravelWithoutTheirPasswordsAndKeepTheReceiversPasswordTypeAndEmail)
{
    set_text(player_info[kCommFrance].password, "hash-of-fr");
    set_text(player_info[kCommFrance].name, "Napoleon");
    set_text(player_info[kCommFrance].email, "napoleon@example.org");
    mark_player_changed(kCommFrance);
    const std::string path = write_turn_file(kCommFrance);
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    ASSERT_EQ(staged->header.player_count, 1);
    PLAYER blank = staged->players[0];
    strip_password_hash(blank);
    set_comm_file_seat(blank, kCommFrance);
    EXPECT_EQ(std::memcmp(&blank, &staged->players[0], sizeof blank), 0);
    EXPECT_STREQ(staged->players[0].password, "");

    become_machine(kCommBritain);
    set_text(player_info[kCommFrance].password, "local-hash");
    set_text(player_info[kCommFrance].email, "france@example.org");
    ASSERT_EQ(process_move_file(path), 1);
    const PLAYER& seat = game_context.seats.player_staging[kCommFrance];
    EXPECT_STREQ(seat.name, "Napoleon");
    EXPECT_STREQ(seat.email, "france@example.org");
    EXPECT_STREQ(seat.password, "local-hash");
    EXPECT_EQ(seat.type, PLAYER_TYPE_EMAIL_HOST);
}

TEST_F(CommFiles, AFileCarryingEverySeatIsTakenThoughEachMachinePlaysItsOwnSeat)
{
    set_player_change_marks();
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_EQ(comm_header.player_count, 7);
    become_machine(kCommBritain);
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_EQ(game_context.seats.player_staging[kCommBritain].type, PLAYER_TYPE_HUMAN);
}

TEST_F(CommFiles, ABattleFileCarriesTheSelectedBattleToTheOtherMachine)
{
    BATTLE& battle = build.battle(kCommMinorArea, 1, kCommFrance, kCommMinor);
    battle.area = kCommMinorArea;
    battle.slot = 1;
    battle.round = 2;
    game_context.selection.Edit_Area = kCommMinorArea;
    game_context.selection.battle_slot = 1;
    ASSERT_EQ(write_comm_file(COMM_BATTLE, kCommFrance, -1, -1, -1), kCommDone);
    EXPECT_EQ(comm_header.has_battle, 1);
    const BATTLE sent = battle;

    become_machine(kCommBritain);
    ASSERT_EQ(apply_comm_file(out_path("Battle_of_Munich.pbm"), true), kCommDone);
    EXPECT_EQ(std::memcmp(&battles[kCommMinorArea][1], &sent, sizeof sent), 0);
}

TEST_F(CommFiles, AGameStartFileCarriesTheFirstSevenSeatsAndTheHostsPublicKey)
{
    game_context.communication.scenario_checksum = 77;
    ASSERT_EQ(write_comm_file(COMM_GAME_START, kCommFrance, -1, -1, -1), kCommDone);
    EXPECT_EQ(comm_header.player_count, 7);
    EXPECT_EQ(comm_header.param4, 77);
    const std::string path = out_path("Test_Game_gamestart.pbm");
    COMM_ADMIN_KEY host_key{};
    ASSERT_TRUE(admin_public_key(host_key));

    // The joining machine has no game yet, and no key.
    become_machine(kCommBritain);
    std::memset(game_context.saved_game.save_header.admin_public_key, 0, sizeof game_context.saved_game.save_header.admin_public_key);
    ASSERT_EQ(apply_game_start_file(path), kCommDone);
    COMM_ADMIN_KEY joined_key{};
    ASSERT_TRUE(admin_public_key(joined_key));
    EXPECT_EQ(std::memcmp(host_key.key, joined_key.key, sizeof host_key.key), 0);
    EXPECT_FALSE(has_admin_signing_key());
    for (int seat = 0; seat < 7; ++seat)
        EXPECT_STREQ(game_context.seats.player_staging[seat].name, player_info[seat].name) << seat;
}

TEST_F(CommFiles, HeldNationsReplaceTheirRecordsWhenCommitted)
{
    NATION record = nation_info[kCommSpain];
    record.money = 444;
    hold_incoming_nation(record);
    EXPECT_NE(nation_info[kCommSpain].money, 444);
    commit_held_nations();
    EXPECT_EQ(nation_info[kCommSpain].money, 444);
    clear_held_nations();
    for (const NATION& slot : held_nations) EXPECT_EQ(slot.id, -1);
}

TEST_F(CommFiles, ADiplomacyFileTakesTheSendersRecordOnceAndPassesOverLaterCopies)
{
    game_state.phase = kDiplomacyIndex;
    nation_info[kCommFrance].money = 50;
    mark_nation_changed(kCommFrance);
    const std::string from_france = write_turn_file(kCommFrance);
    become_machine(kCommSpain);
    game_state.phase = kDiplomacyIndex;
    // Spain's file carries an older copy of France's record.
    mark_nation_changed(kCommFrance);
    mark_nation_changed(kCommSpain);
    const std::string from_spain = write_turn_file(kCommSpain);

    become_machine(kCommBritain);
    game_state.phase = kDiplomacyIndex;
    ASSERT_EQ(process_move_file(from_france), 1);
    EXPECT_EQ(nation_info[kCommFrance].pbem_phase_done, 2);
    ASSERT_EQ(process_move_file(from_spain), 1);
    EXPECT_EQ(nation_info[kCommFrance].money, 50);
}

}  // namespace
}  // namespace ardensk
