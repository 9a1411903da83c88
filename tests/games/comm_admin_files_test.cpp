// The files that carry more than their sender's part: the one that closes
// a phase brings only what the phase's end may change beside its sender's
// records; a file taken once, sealed or not, is not taken again; the
// administrator's edits go out sealed when the menu's OK makes them live,
// and survive a seat's file that was written before them.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

#include "games/comm_admin.h"
#include "games/comm_admin_edits.h"
#include "games/comm_file_apply.h"
#include "games/comm_file_codes.h"
#include "games/comm_file_writer.h"
#include "games/pbem_admin.h"
#include "games/pbem_admin_tools.h"
#include "games/seats.h"
#include "model/queries/play_order.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "platform/paths.h"
#include "rules/nations/nation_record.h"
#include "support/comm_fixture.h"
#include "support/context_snapshot.h"
#include "support/sequencing_fixture.h"

namespace ardensk {
namespace {

namespace fs = std::filesystem;

// Passes turn files and edits files between simulated machines and checks what the receiving
// machine takes. Each test writes a file as one nation, switches with become_machine and reads the
// file there, with game_state.current_nation set to suit the file. The closing cases alter a
// genuine file before it is read; the replay cases read one file twice; the edits cases keep
// copies of the whole game_context so that two machines can go on from their own states. A
// ContextSnapshot taken just before a refused read proves that nothing changed.
constexpr const char* kOutOfSequence = "File Is Out Of Sequence! Contact Game Host!";

// How a case fills the file that closes the land movement, written by the
// last nation of the phase, with a record of a nation it does not play.
using Fill = void (*)(CommFile& file, int sender);

struct ClosingCase {
    // This becomes part of the GoogleTest name, which allows only letters, digits and underscores,
    // so it is written without blanks.
    const char* name;
    Fill fill;
    bool taken;  ///< the phase's end may change the record so
};

void PrintTo(const ClosingCase& c, std::ostream* os) { *os << c.name; }

void british_corps(CommFile& f, COUNTER corps)
{
    // The count replaces the one in the written file, so exactly one unit record is read and the
    // case tests only that one.
    f.header.unit_count = 1;
    f.units[0] = corps;
}

void corps_given_to_the_sender(CommFile& f, int sender)
{
    // The helpers alter a copy and put it into the staged file; the live table stays as it is, so
    // a difference found later must come from reading the file.
    COUNTER corps = unit_info[kCommBritishCorps];
    corps.nation = sender;
    british_corps(f, corps);
}

void corps_strengthened(CommFile& f, int /*sender*/)
{
    COUNTER corps = unit_info[kCommBritishCorps];
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 12;
    // Current and maximum strength rise together, so the corps does not end up with more men than
    // its maximum allows.
    corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 12;
    british_corps(f, corps);
}

void corps_sent_to_the_pool(CommFile& f, int /*sender*/)
{
    COUNTER corps = unit_info[kCommBritishCorps];
    // Area and slot both get the pool's code. Unlike a march to another area, this is a change the
    // end of a phase may bring to another nation's corps.
    corps.area = LOCATION_FORCE_POOL;
    corps.slot = LOCATION_FORCE_POOL;
    british_corps(f, corps);
}

void corps_marched_to_paris(CommFile& f, int /*sender*/)
{
    COUNTER corps = unit_info[kCommBritishCorps];
    corps.area = kCommParis;
    british_corps(f, corps);
}

void britain(CommFile& f, NATION record)
{
    f.header.nation_count = 1;
    f.nations[0] = record;
}

void britain_renamed(CommFile& f, int /*sender*/)
{
    NATION record = nation_info[kCommBritain];
    set_text(record.name, "Thief");
    britain(f, record);
}

void british_money(CommFile& f, int /*sender*/)
{
    NATION record = nation_info[kCommBritain];
    record.money += 100;
    britain(f, record);
}

void london_taken_in_peace(CommFile& f, int sender)
{
    f.header.area_count = 1;
    f.areas[0] = ainfo[kCommLondon];
    // Area and city are handed over together, so the record is a complete change of control by a
    // sender who is not at war with the owner.
    f.areas[0].controller = sender;
    f.areas[0].city_controller = sender;
}

void british_seat_renamed(CommFile& f, int /*sender*/)
{
    f.header.player_count = 1;
    f.players[0] = player_info[kCommBritain];
    set_text(f.players[0].name, "Thief");
    // The record lies in slot 0 of the file whatever seat it belongs to. Britain's index goes in
    // raised by one, a form in which no seat's number comes out as 0.
    f.players[0].reserved_26[0] = kCommBritain + 1;
}

class ClosingFiles : public CommTest, public ::testing::WithParamInterface<ClosingCase> {};

TEST_P(ClosingFiles, BringOnlyWhatThePhasesEndMayChangeBesideTheirSendersRecords)
{
    const ClosingCase& c = GetParam();
    const int last = last_nation_in_phase(kLandMoveIndex, 0);
    // Were Britain the last nation of the phase, the British records in the cases would be the
    // sender's own and nothing would have to be refused. The check for -1 keeps last usable as an
    // index further down.
    ASSERT_NE(last, kCommBritain);
    ASSERT_NE(last, -1);
    const std::string path = write_turn_file(last);
    ASSERT_FALSE(path.empty());
    // A file the game wrote itself is the base, so the altered parts are the only thing that sets
    // it apart from a genuine one.
    auto staged = read_staged(path);
    ASSERT_NE(staged, nullptr);
    // Its part ended the land movement: the file stands in the next phase.
    staged->header.phase = kLandCombatIndex;
    staged->header.next_nation = kCommFrance;
    c.fill(*staged, last);
    write_staged(path, *staged);

    become_machine(kCommBritain);
    // The reading machine has to be waiting for the sender; otherwise the file could be refused
    // for its place in the sequence and not for its contents.
    game_state.current_nation = last;
    const ContextSnapshot before;
    if (c.taken) {
        EXPECT_EQ(process_move_file(path), 1);
        EXPECT_EQ(seam.messages.size(), 0U);
        return;
    }
    EXPECT_EQ(process_move_file(path), -1);
    ASSERT_EQ(seam.messages.size(), 1U);
    // rfind with position 0 only matches at the start, so this compares the beginning of the
    // message and leaves the rest of its wording free.
    EXPECT_EQ(seam.messages[0].text.rfind(std::string("Turn File Refused! It Changes What ") +
                                              nation_info[last].name + " Neither Plays Nor Controls",
                                          0),
              0U)
        << seam.messages[0].text;
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

// The two cases that are taken mark the limit: a corps sent to the pool and a changed treasury may
// come with the end of a phase, while owner, strength, march, names and control of an area may
// not.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClosingFiles,
    ::testing::Values(ClosingCase{"AnotherNationsCorpsGivenToTheSender", &corps_given_to_the_sender, false},
                      ClosingCase{"AnotherNationsCorpsStrengthened", &corps_strengthened, false},
                      ClosingCase{"AnotherNationsCorpsMarchedToAnotherArea", &corps_marched_to_paris, false},
                      ClosingCase{"AnotherNationRenamed", &britain_renamed, false},
                      ClosingCase{"AnAreaOfANationAtPeaceTaken", &london_taken_in_peace, false},
                      ClosingCase{"AnotherSeatRenamed", &british_seat_renamed, false},
                      ClosingCase{"AnotherNationsCorpsSentToThePool", &corps_sent_to_the_pool, true},
                      ClosingCase{"AnotherNationsTreasury", &british_money, true}),
    [](const ::testing::TestParamInfo<ClosingCase>& c) { return std::string(c.param.name); });

// These tests change the sender's or Britain's money between the two readings, so a second reading
// that took effect would show up in the snapshot.
class ReplayedFiles : public CommTest {};

TEST_F(ReplayedFiles, ATurnFileTakenOnceIsRefusedWhenReadAgain)
{
    // France's part is over: the file hands the turn on to Great Britain,
    // the next in the order of play; Spain's machine reads it.
    game_state.current_nation = kCommBritain;
    nation_info[kCommFrance].money -= 5;
    // Without the mark the changed record would not be counted among those the next file carries.
    mark_nation_changed(kCommFrance);
    const std::string path = write_turn_file(kCommFrance);
    become_machine(kCommSpain);
    ASSERT_EQ(process_move_file(path), 1);
    ASSERT_EQ(game_state.current_nation, kCommBritain);
    // The game has moved on since the file was taken; reading it again would undo these 40.
    nation_info[kCommFrance].money += 40;
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_EQ(seam.count_messages(kOutOfSequence), 1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

TEST_F(ReplayedFiles, AClosingFileWhoseSenderPlaysFirstInTheNextPhaseIsRefusedWhenReadAgain)
{
    // France closes the phase and plays first in the next one.
    game_state.phase = static_cast<std::int8_t>(game_state.phase + 1);
    // After the file is taken it is France's turn again, so the receiving machine waits for the
    // very nation that sent it. Comparing the sender with the current nation can't tell the second
    // reading from a new file here.
    game_state.current_nation = kCommFrance;
    nation_info[kCommFrance].money -= 5;
    mark_nation_changed(kCommFrance);
    const std::string path = write_turn_file(kCommFrance);
    const int next_phase = game_state.phase;
    become_machine(kCommBritain);
    ASSERT_EQ(process_move_file(path), 1);
    ASSERT_EQ(game_state.phase, next_phase);
    ASSERT_EQ(game_state.current_nation, kCommFrance);
    nation_info[kCommFrance].money += 40;
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_EQ(seam.count_messages(kOutOfSequence), 1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

TEST_F(ReplayedFiles, ASealedFileTakenOnceIsRefusedWhenReadAgain)
{
    set_text(game_context.saved_game.save_header.sequence, "4");
    // With the override on, a file written from France's machine may change Britain's record and
    // goes out with an admin marker, which the check after writing confirms.
    comm_admin_override = 1;
    nation_info[kCommBritain].money += 100;
    mark_nation_changed(kCommBritain);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_NE(comm_header.admin_marker, 0);
    become_machine(kCommBritain);
    ASSERT_EQ(process_move_file(path), 1);
    // The receiving machine stands at the file's own number after taking it, and that is what
    // makes the second reading out of sequence.
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    nation_info[kCommBritain].money -= 30;
    const ContextSnapshot before;
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_EQ(seam.count_messages(kOutOfSequence), 1);
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

// The host's edits of Britain and Spain: a war between them.
class AdminEdits : public CommTest {
protected:
    static void declare_the_war()
    {
        // One call must set the relation on both sides, as expect_the_war checks. A failed ASSERT
        // in this helper leaves only the helper, and the calling test runs on.
        ASSERT_EQ(admin_set_diplomacy(kCommBritain, kCommSpain, "War"), 1);
        ASSERT_TRUE(admin_edits_unsent());
    }

    // The edits file the host wrote, brought into commin.
    static void bring_the_edits_file(int sequence)
    {
        // The sequence number is part of the file name, so the caller has to pass the number the
        // edits were sent under.
        const std::string name = std::string("Test_Game_admin_edits_") + std::to_string(sequence) + ".pbm";
        // copy_file does not create the folder it copies into, and it fails on an existing file
        // unless told to overwrite it.
        fs::create_directories(resolve_game_path(kCommInFolder));
        fs::copy_file(resolve_game_path(out_path(name)), resolve_game_path(std::string(kCommInFolder) + "\\" + name),
                      fs::copy_options::overwrite_existing);
    }

    static void expect_the_war()
    {
        EXPECT_EQ(nation_info[kCommBritain].relation[kCommSpain], RELATION_WAR);
        EXPECT_EQ(nation_info[kCommSpain].relation[kCommBritain], RELATION_WAR);
    }
};

TEST_F(AdminEdits, TheMenusOkSendsThemSealedAndEveryOtherMachineTakesThemOnce)
{
    declare_the_war();
    stage_player_records();
    for (int seat = 0; seat < kMajorPowerCount; ++seat)
        set_text(player_staging[seat].email, ("seat" + std::to_string(seat) + "@example.org").c_str());
    // The result is -1 although the edits do go out, as the header and the cleared unsent state
    // below show.
    ASSERT_EQ(admin_commit_seats(), -1);
    EXPECT_EQ(comm_header.type, COMM_ADMIN_EDITS);
    EXPECT_NE(comm_header.admin_marker, 0);
    EXPECT_EQ(comm_header.sequence, 4);
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    EXPECT_FALSE(admin_edits_unsent());
    EXPECT_EQ(count_changed_nations(), 0) << "the edits went out; the host's next file carries none of them";

    become_machine(kCommBritain);
    bring_the_edits_file(4);
    EXPECT_EQ(read_admin_edits_files(), 1);
    expect_the_war();
    EXPECT_STREQ(game_context.saved_game.save_header.sequence, "4");
    EXPECT_EQ(count_changed_nations(), 0) << "every machine took them alike";
    EXPECT_EQ(game_state.current_nation, kCommFrance) << "the edits hand no turn on";
    const ContextSnapshot before;
    // The file still lies in the folder, but it counts as taken. In contrast to a turn file read
    // twice, it is passed over without a message.
    EXPECT_EQ(read_admin_edits_files(), 0);
    EXPECT_TRUE(seam.messages.empty());
    EXPECT_EQ(before.differences(), std::vector<std::string>{});
}

TEST_F(AdminEdits, SurviveASeatsFileWrittenBeforeThem)
{
    // Britain plays its part and sends it before the host's edits reach it.
    become_machine(kCommBritain);
    game_state.current_nation = kCommBritain;
    nation_info[kCommBritain].money -= 7;
    mark_nation_changed(kCommBritain);
    game_state.current_nation = kCommSpain;
    // The turn has already been handed to Spain, so this file stands for Britain's finished part,
    // and it was written without knowledge of the war.
    const std::string from_britain = write_turn_file(kCommBritain);
    ASSERT_FALSE(from_britain.empty());
    // A full copy of Britain's state before the edits; the test comes back to it after playing the
    // host's side.
    const auto britains_machine = std::make_unique<GameContext>(game_context);

    become_machine(kCommFrance);
    game_state.current_nation = kCommBritain;
    declare_the_war();
    ASSERT_EQ(send_admin_edits(), 1);
    // Britain's older file arrives after the edits were sent. Its record still has the former
    // relation to Spain, so taking it unchanged would wipe out the war.
    ASSERT_EQ(process_move_file(from_britain), 1);
    expect_the_war();
    const NATION hosts_britain = nation_info[kCommBritain];

    // Back on Britain's machine, the edits now arrive after its own part, the reverse of the order
    // at the host. Both orders have to end in the same record for Britain.
    game_context = *britains_machine;
    bring_the_edits_file(4);
    ASSERT_EQ(read_admin_edits_files(), 1);
    expect_the_war();
    EXPECT_EQ(std::memcmp(&nation_info[kCommBritain], &hosts_britain, sizeof hosts_britain), 0)
        << "both machines hold the record the administrator sent";
}

TEST_F(AdminEdits, ASeatsFileWrittenAfterThemIsTakenWhole)
{
    declare_the_war();
    ASSERT_EQ(send_admin_edits(), 1);
    const auto hosts_machine = std::make_unique<GameContext>(game_context);

    become_machine(kCommBritain);
    bring_the_edits_file(4);
    // Britain has the edits before it plays, so its file already contains the war and nothing in
    // it needs to be held back.
    ASSERT_EQ(read_admin_edits_files(), 1);
    game_state.current_nation = kCommBritain;
    nation_info[kCommBritain].money -= 7;
    mark_nation_changed(kCommBritain);
    game_state.current_nation = kCommSpain;
    const std::string from_britain = write_turn_file(kCommBritain);
    // The amount is noted before the context is switched, because afterwards nation_info shows the
    // host's figures.
    const int money = nation_info[kCommBritain].money;

    game_context = *hosts_machine;
    // The host's copy was made before Britain played, so the turn has to be set to Britain for its
    // file to be the one expected.
    game_state.current_nation = kCommBritain;
    ASSERT_EQ(process_move_file(from_britain), 1);
    EXPECT_EQ(nation_info[kCommBritain].money, money);
    expect_the_war();
}

}  // namespace
}  // namespace ardensk
