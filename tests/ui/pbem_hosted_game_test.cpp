// A game by e-mail on the demo data hosted in one game folder and joined in
// another of the same machine: France hosts it, Great Britain joins it with
// its typed e-mail address, and the other majors are the host's computer
// seats, whose turn files the joining machine reads. A seat's part ends as
// the map ends it, its files go from one folder's commout to the other's
// commin and the map's turn file action reads them; both hold the same game
// through the setup and the diplomacy that all seats play at once, and take
// each other's files of the builds and the movement up to the month's end.
// The host's administrator edits of any nation reach the other folder under
// its seal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "demo_hot_seat.h"
#include "games/comm_file_block_table.h"
#include "games/local_seat.h"
#include "games/pbem_admin_tools.h"
#include "games/players_screen_view.h"
#include "games/player_record.h"
#include "model/context/game_context.h"
#include "model/headlines/headline_log.h"
#include "model/queries/dice.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/session/program_texts.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "platform/paths.h"
#include "platform/scripted_seam.h"
#include "rules/nations/turn_housekeeping.h"
#include "rules/phases/phase_codes.h"
#include "rules/phases/play_order.h"
#include "support/context_test.h"
#include "support/null_map_window.h"
#include "support/temp_folder.h"
#include "turns/player_phase.h"
#include "ui/new_game_start.h"
#include "ui/pbem_file_actions.h"
#include "ui/remote_game_start.h"
#include "ui_support.h"

namespace fs = std::filesystem;

namespace ardensk {
namespace {

constexpr int kMajors = 7;
constexpr int kHostSeat = 0;    // France
constexpr int kJoinedSeat = 1;  // Great Britain
constexpr const char* kGame = "Two Folders";
constexpr const char* kStartFile = "commin/Two_Folders_gamestart.pbm";
constexpr const char* kHostAddress = "emperor@paris.fr";
constexpr const char* kJoinedAddress = "king@london.uk";

// One machine's game folder and its game while the other machine plays.
struct Machine {
    TempGameFolder folder;
    std::unique_ptr<GameContext> game;
};

// The players screen of a program freshly started in the folder.
void open_players_screen(const fs::path& folder)
{
    set_game_folder(folder);
    test::restart_program();
    ASSERT_EQ(load_program_texts(), "");
    ASSERT_GT(fill_scenario_list(), 0);
    ASSERT_EQ(init_player_grid(0), "");
}

void stage_seat(int seat, const char* type, const char* email)
{
    select_player_row(seat + 1);
    set_seat_type(type);
    set_seat_email(email);
}

class PbemHostedGame : public ContextTest {
protected:
    void SetUp() override
    {
        test::copy_demo_game_folder(host.folder.path());
        test::copy_demo_game_folder(client.folder.path());

        open_players_screen(host.folder.path());
        for (int seat = 0; seat < kMajors; ++seat) stage_seat(seat, "Easy AI", "");
        stage_seat(kHostSeat, "Email Host", kHostAddress);
        stage_seat(kJoinedSeat, "Email Client", kJoinedAddress);
        seed_dice(1805);
        const StartOutcome hosted = host_pbem_game(0, kGame, load_scenario_headless);
        ASSERT_TRUE(hosted.started) << hosted.status << hosted.message;
        on = &host;
        // The game-start file and the computer's first parts go by mail.
        sent = mail(host, client);

        switch_to(client);
        open_players_screen(client.folder.path());
        seed_dice(1805);
        const StartOutcome joined = join_pbem_game("King@London.UK", kStartFile, load_scenario_headless);
        ASSERT_TRUE(joined.started) << joined.status << joined.message;
        loadpbemfile_action(map);
    }

    // The part of the nation to play ends as the map ends it.
    static void end_part() { test::end_part_as_the_map_does(); }

    Machine& other() { return on == &host ? client : host; }

    // The live game becomes the other machine's, in its folder.
    void switch_to(Machine& machine)
    {
        if (on == &machine) return;
        on->game = std::make_unique<GameContext>(game_context);
        if (machine.game) game_context = *machine.game;
        set_game_folder(machine.folder.path());
        on = &machine;
    }

    // The files `from` wrote go to the other machine's commin, as the mail
    // brings them.
    static std::vector<std::string> mail(const Machine& from, const Machine& to)
    {
        return test::mail_comm_files(from.folder.path(), to.folder.path());
    }

    // The clock as the machine's game has it: nation, phase, month, year.
    static std::vector<long long> clock()
    {
        return {game_state.current_nation, game_state.phase, game_state.month, game_state.year};
    }

    // The blocks of the store and the lists in which the two folders' games
    // differ, leaving aside what is each machine's own: its seats (the
    // local one Human on the client) and play mode, and the command buffers
    // (the writer keeps the commands it sent until its nation's next part
    // begins, the reader empties them at once); the units' supply states
    // too when `supply_states_aside`.
    std::vector<std::string> differences(bool supply_states_aside = false)
    {
        const auto theirs = std::make_unique<GameContext>(*other().game);
        if (supply_states_aside)
            for (int u = 0; u < unit_info.size; ++u) theirs->store.unit_info[u].supply_state = unit_info[u].supply_state;
        theirs->store.player_info = game_context.store.player_info;
        theirs->store.game_state.play_mode = game_context.store.game_state.play_mode;
        theirs->store.minicode = game_context.store.minicode;
        // Each machine's own notes: its headline list and the mark of each
        // nation in it (the host notes the computer's parts it plays), the
        // counts of those lists in the header, and the save header (the
        // host's half of the game key, the seat's file counter, the play
        // clock).
        for (int n = 0; n < nation_info.size; ++n) {
            theirs->store.nation_info[n].log_mark = nation_info[n].log_mark;
            theirs->store.nation_info[n].saved_player_type = nation_info[n].saved_player_type;
        }
        theirs->store.db_header.headline_count = db_header.headline_count;
        theirs->store.db_header.log_line_count = db_header.log_line_count;
        theirs->headlines.log = game_context.headlines.log;
        theirs->saved_game.save_header = game_context.saved_game.save_header;
        // The computer players' records (their plans and memories) are the
        // host's own: only the host plays the computer seats.
        theirs->store.ai_nation = game_context.store.ai_nation;
        // The change marks are what each machine has still to send.
        theirs->store.change_marks = game_context.store.change_marks;
        return test::game_differences(game_context, *theirs);
    }

    // The messages of received commands the reader refused: none, when each
    // file carries only its sender's commands.
    std::vector<std::string> refused_commands() const
    {
        std::vector<std::string> refused;
        for (const auto& shown : seam.messages)
            if (shown.text.find("Received Commands Refused") != std::string::npos) refused.push_back(shown.text);
        return refused;
    }

    // The messages of turn files the reader refused or could not load.
    std::vector<std::string> refused_files() const
    {
        std::vector<std::string> refused;
        for (const auto& shown : seam.messages)
            if (shown.text.find("Turn File") != std::string::npos) refused.push_back(shown.text);
        return refused;
    }

    // Both machines hold the same units, their supply states too: a
    // person's part begins with its supply reckoned on both machines, the
    // host's after its computer seats played as the reader's after it read
    // their files.
    void expect_the_same_units()
    {
        for (const std::string& block : differences()) EXPECT_NE(block, "units");
    }

    // The machine whose seat plays the nation.
    Machine& machine_of(int nation) { return nation == kHostSeat ? host : client; }

    // The seat to play ends its part and the other machine reads its files
    // (and the host's computer seats' that follow), while the phase is of
    // the type.
    void play_parts_while(int type)
    {
        for (int part = 0; part < kMajors && current_phase_type() == type; ++part) play_part();
    }

    // The seat to play ends its part and the other machine reads its files.
    void play_part()
    {
        switch_to(machine_of(game_state.current_nation));
        end_part();
        Machine& reader = other();
        mail(*on, reader);
        switch_to(reader);
        loadpbemfile_action(map);
    }

    // The local seat ends its part of the diplomacy, as the map ends it.
    static void end_diplomacy()
    {
        nation_info[get_local_nation()].pbem_phase_done = 1;
        end_part();
    }

    // The diplomacy, which every seat plays at once: the seat that is not
    // last in the order of play ends its part and watches; the last one
    // reads its file, ends the phase and sends its own, which the first
    // reads with the computer's files.
    void play_diplomacy()
    {
        Machine& closer = machine_of(last_nation_in_phase(game_state.phase, 0));
        Machine& first = &closer == &host ? client : host;
        switch_to(first);
        end_diplomacy();
        EXPECT_EQ(map_action_mode, kMapModeViewOnly) << "the seat watches until the phase is closed";
        EXPECT_FALSE(mail(first, closer).empty());
        switch_to(closer);
        loadpbemfile_action(map);
        end_diplomacy();
        EXPECT_FALSE(mail(closer, first).empty());
        switch_to(first);
        loadpbemfile_action(map);
    }

    // Both machines stand at the same nation and phase, and neither refused
    // a file or a command of the other's; the other machine's game is live
    // after it.
    void expect_both_at_one_clock_with_nothing_refused()
    {
        const std::vector<long long> here = clock();
        switch_to(other());
        EXPECT_EQ(clock(), here);
        EXPECT_EQ(refused_files(), std::vector<std::string>{});
        EXPECT_EQ(refused_commands(), std::vector<std::string>{});
    }

    Machine host;
    Machine client;
    Machine* on = nullptr;
    std::vector<std::string> sent;  ///< the files the host's start mailed
    ScriptedSeam seam;
    NullMapWindow map;
};

TEST_F(PbemHostedGame, AGameHostedInOneFolderIsJoinedInTheOtherWithTheComputersFirstPartsApplied)
{
    EXPECT_GE(sent.size(), 2u) << "the game-start file and the computer's first turn files";
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_PBEM_CLIENT);
    EXPECT_EQ(get_local_nation(), kJoinedSeat);
    const int to_play = game_state.current_nation;
    EXPECT_FALSE(is_computer_player(to_play)) << "the computer's parts were all read";
    EXPECT_EQ(map_action_mode, to_play == kJoinedSeat ? 0 : kMapModeViewOnly);
    switch_to(host);
    EXPECT_EQ(game_state.current_nation, to_play);
    switch_to(client);
    EXPECT_EQ(differences(), std::vector<std::string>{});
    EXPECT_EQ(refused_commands(), std::vector<std::string>{});
}

TEST_F(PbemHostedGame, TheFirstSeatsTurnFileReadInTheOtherFolderLeavesBothHoldingTheSameGame)
{
    if (game_state.current_nation != get_local_nation()) switch_to(other());
    ASSERT_EQ(game_state.current_nation, get_local_nation());
    EXPECT_EQ(map_action_mode, 0) << "the seat to play plays";
    end_part();
    const std::vector<long long> after = clock();
    Machine& reader = other();
    EXPECT_FALSE(mail(*on, reader).empty());
    switch_to(reader);
    loadpbemfile_action(map);
    EXPECT_EQ(clock(), after);
    EXPECT_EQ(get_local_nation(), game_state.current_nation) << "the reader's seat plays next";
    EXPECT_EQ(map_action_mode, 0);
    EXPECT_EQ(differences(), std::vector<std::string>{});
    EXPECT_EQ(refused_commands(), std::vector<std::string>{}) << "the setup file brings its sender's commands only";
}

// Every seat plays the diplomacy at once: the seat last in the order of
// play reads the others' files before it ends the phase, and its file,
// which brings the phase's end and the builds phase's start for every
// nation, is taken on the other machine with the computer's files.
TEST_F(PbemHostedGame, TheDiplomacysFilesAreTakenOnBothMachinesUpToTheBuildsPhase)
{
    play_parts_while(PHASE_SETUP);
    ASSERT_EQ(current_phase_type(), PHASE_DIPLOMACY);
    play_diplomacy();
    EXPECT_EQ(current_phase_type(), PHASE_BUILDS);
    expect_both_at_one_clock_with_nothing_refused();
    // The computer seats' parts, each of which may reckon again what an
    // earlier one reckoned (every depot's supply state), are read in the
    // order the host played them.
    EXPECT_EQ(differences(), std::vector<std::string>{});
}

// The builds and the naval movement go on from the diplomacy: each seat's
// files, and the computer's that follow them, are taken on the other
// machine, and both stand at the same nation and phase, the host's seats
// unchanged by the computer's land movement that follows; so are the
// persons' land movement files up to the month's end.
TEST_F(PbemHostedGame, TheBuildsNavalAndLandMovementsFilesAreTakenOnBothMachines)
{
    play_parts_while(PHASE_SETUP);
    play_diplomacy();
    ASSERT_EQ(current_phase_type(), PHASE_BUILDS);
    play_parts_while(PHASE_BUILDS);
    EXPECT_EQ(current_phase_type(), PHASE_NAVAL_MOVE);
    // Each part's start readies its nation's units on the machine that
    // plays it, and the file carries them.
    expect_the_same_units();
    play_parts_while(PHASE_NAVAL_MOVE);
    EXPECT_EQ(current_phase_type(), PHASE_LAND_MOVE);
    expect_the_same_units();
    expect_both_at_one_clock_with_nothing_refused();
    // The host has played the computer's land movement that opens the phase:
    // its seats are given back as they were when each computer's combat ends.
    switch_to(host);
    EXPECT_EQ(player_info[kHostSeat].type, PLAYER_TYPE_EMAIL_HOST);
    for (int seat = kJoinedSeat + 1; seat < kMajors; ++seat) EXPECT_EQ(is_computer_player(seat), 1) << seat;
    // The persons' land movement, whose last part ends the month: that
    // file brings every unit in use the month's end reset, the scenario's
    // nationless one out of the game among them.
    play_parts_while(PHASE_LAND_MOVE);
    expect_both_at_one_clock_with_nothing_refused();
}

// From the builds on, each person's part and the computer's that follow it
// leave both machines with the same game, byte for byte: the order of the
// units in each box, the turn headlines the builds' end empties, the seats'
// kept types aside (each machine's own seats), up to the part that ends the
// month and begins the next one's diplomacy: the computer's siege at
// Alexandria in its land movement leaves no battle mark nor battle record
// on the host that the joining machine lacks, and the coalition marks the
// computer's grand strategy keeps in other nations' records travel.
TEST_F(PbemHostedGame, EachPartOfTheMonthFromTheBuildsOnLeavesBothMachinesHoldingTheSameGame)
{
    play_parts_while(PHASE_SETUP);
    play_diplomacy();
    ASSERT_EQ(current_phase_type(), PHASE_BUILDS);
    const int month = game_state.month;
    std::vector<int> types_played;
    for (int part = 0; part < 3 * kMajors && game_state.month == month; ++part) {
        const int type = current_phase_type();
        play_part();
        types_played.push_back(type);
        EXPECT_EQ(differences(), std::vector<std::string>{}) << "after a part of phase type " << type;
    }
    EXPECT_NE(game_state.month, month) << "the month has ended";
    EXPECT_NE(std::find(types_played.begin(), types_played.end(), PHASE_NAVAL_MOVE), types_played.end());
    EXPECT_NE(std::find(types_played.begin(), types_played.end(), PHASE_LAND_MOVE), types_played.end());
    expect_both_at_one_clock_with_nothing_refused();
}

// The host's administrator changes what it neither plays nor controls: a
// war between two computer powers and a factor of the joining seat's unit.
class PbemHostedAdmin : public PbemHostedGame {
protected:
    static constexpr int kPrussia = 3;
    static constexpr int kNeighbour = 4;

    // The seats play on until the host's own part comes; the host's game is
    // live after it.
    void play_to_the_hosts_part()
    {
        for (int part = 0; part < kMajors && game_state.current_nation != kHostSeat; ++part) play_part();
        switch_to(host);
        ASSERT_EQ(game_state.current_nation, kHostSeat);
    }

    // A unit of the joining seat's nation with infantry to lose.
    static int joined_seats_unit()
    {
        for (int unit : unit_info.used_indices())
            if (unit_info[unit].nation == kJoinedSeat &&
                unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current] > 0)
                return unit;
        return -1;
    }

    // The edits, made on the host, and the host's part ended; its files go
    // to the joining machine's commin, whose game is live after it.
    void edit_and_send()
    {
        play_to_the_hosts_part();
        ASSERT_NE(nation_info[kPrussia].relation[kNeighbour], RELATION_WAR);
        unit = joined_seats_unit();
        ASSERT_GE(unit, 0);
        infantry = unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current];
        ASSERT_EQ(admin_set_diplomacy(kPrussia, kNeighbour, "War"), 1);
        ASSERT_EQ(admin_set_unit_factor(unit, FACTOR_INFANTRY, infantry - 1), 1);
        end_part();
        for (const std::string& name : mail(host, client))
            if (name.find(std::string("_") + nation_info[kHostSeat].name + "_") != std::string::npos)
                hosts_file = client.folder.path() / "commin" / name;
        ASSERT_FALSE(hosts_file.empty());
        switch_to(client);
    }

    int unit = -1;
    int infantry = 0;
    fs::path hosts_file;
};

TEST_F(PbemHostedAdmin, TheHostsEditsOfOtherNationsArriveOnTheJoiningMachineUnderItsSeal)
{
    edit_and_send();
    loadpbemfile_action(map);
    EXPECT_EQ(refused_files(), std::vector<std::string>{});
    EXPECT_EQ(nation_info[kPrussia].relation[kNeighbour], RELATION_WAR);
    EXPECT_EQ(nation_info[kNeighbour].relation[kPrussia], RELATION_WAR);
    EXPECT_EQ(unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current], infantry - 1);
}

// How a forger changes the seal of the host's file, its marker kept, before
// the joining machine reads it.
struct AdminFileForgery {
    const char* name;
    bool blank_seal;  ///< the seal written as zeros; else one byte of the host's seal changed
};

class PbemHostedAdminForgery : public PbemHostedAdmin, public ::testing::WithParamInterface<AdminFileForgery> {};

TEST_P(PbemHostedAdminForgery, IsRefusedAndLeavesTheJoiningMachinesGameAsItWas)
{
    edit_and_send();
    std::vector<char> bytes;
    {
        std::ifstream in(hosts_file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    ASSERT_GT(bytes.size(), sizeof(COMM_HEADER) + sizeof(COMM_ADMIN_SEAL));
    COMM_HEADER header{};
    std::memcpy(&header, bytes.data(), sizeof header);
    ASSERT_NE(header.admin_marker, 0) << "the host's file carries the marker";
    if (GetParam().blank_seal) {
        std::fill_n(bytes.end() - static_cast<std::ptrdiff_t>(sizeof(COMM_ADMIN_SEAL)), sizeof(COMM_ADMIN_SEAL), '\0');
    } else {
        bytes.back() = static_cast<char>(bytes.back() ^ 0x5a);
    }
    std::ofstream(hosts_file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    loadpbemfile_action(map);
    const std::vector<std::string> refused = refused_files();
    EXPECT_TRUE(std::any_of(refused.begin(), refused.end(), [](const std::string& text) {
        return text.find("Its Administrator Seal Is Not The Game Host's!") != std::string::npos;
    })) << ::testing::PrintToString(refused);
    EXPECT_NE(nation_info[kPrussia].relation[kNeighbour], RELATION_WAR);
    EXPECT_EQ(unit_info[unit].factors[FACTOR_INFANTRY][COUNTER::factor_current], infantry);
}

INSTANTIATE_TEST_SUITE_P(
    Forgeries, PbemHostedAdminForgery,
    ::testing::Values(AdminFileForgery{"SealChanged", false}, AdminFileForgery{"SealBlank", true}),
    [](const ::testing::TestParamInfo<AdminFileForgery>& forgery) { return std::string(forgery.param.name); });

}  // namespace
}  // namespace ardensk
