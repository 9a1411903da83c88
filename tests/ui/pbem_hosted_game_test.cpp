// The two-folder e-mail game on the demo, played between its machines: the
// start and join, the setup and diplomacy every seat plays, the builds and
// movement files up to the month's end, and the host's administrator edits
// of any nation under its seal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "games/comm_file_block_table.h"
#include "games/local_seat.h"
#include "games/pbem_admin_tools.h"
#include "games/player_record.h"
#include "model/headlines/headline_log.h"
#include "model/queries/game_clock.h"
#include "model/queries/nation_queries.h"
#include "model/queries/phase_codes.h"
#include "model/queries/play_order.h"
#include "model/session/map_selection.h"
#include "model/session/pending_interactions.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "pbem_hosted_game_fixture.h"
#include "rules/movement/unit_moves.h"
#include "ui/pbem_file_actions.h"

namespace fs = std::filesystem;

namespace ardensk {
namespace {

using test::kHostSeat;
using test::kJoinedSeat;
using test::kMajors;
using test::Machine;
using test::PbemHostedGame;

constexpr int kGibraltarCorps = 47;  ///< "GB Gibraltar", in Gibraltar's field at the start
constexpr int kCadiz = 79;           ///< where Spain's "SP Andalusia" stands, next to Gibraltar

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

// The first quarter of 1805, January to March, whose last month has the
// first economic phase, exchanged part by part from January's builds on.
// Both machines hold the same game, byte for byte, whenever the turn passes
// to another nation; only what is each machine's own is set aside (its
// seats, its headline list, the computer's plans on the host). Between a nation's move and its
// combat part the battles the move made are its machine's alone, and the
// part that ends a month opens the next one's diplomacy, which every seat
// plays at once: each machine holds its own seats' parts of it until the
// phase closes, so those two points are compared once the turn has passed.
// The persons end their parts as the map's end of phase ends them, with
// its checks: they place their setups and builds as the computer would.
// On the way: in January the British person's corps at Gibraltar attacks
// Spain's at Cadiz, a battle the window shows at Britain's machine alone
// (Spain's side is the computer's); Turkey's assaults on Alexandria each
// month (none breaches its walls); Spain's assaults on Gibraltar, which
// falls to Spain in March; and March's economic phase with Turkey's new
// free state joining Turkey's wars.
TEST_F(PbemHostedGame, TheFirstQuarterOf1805IsExchangedPartByPartWithBothMachinesHoldingTheSameGame)
{
    play_parts_while(PHASE_SETUP);
    std::vector<int> types_played;
    for (const int month : {0, 1, 2}) {
        play_diplomacy();
        ASSERT_EQ(current_phase_type(), PHASE_BUILDS);
        ASSERT_EQ(game_state.month, month);
        EXPECT_EQ(differences(), std::vector<std::string>{}) << "month " << month << ", after the diplomacy: " << differing_records();
        for (int part = 0; part < 4 * kMajors && game_state.month == month; ++part) {
            const int type = current_phase_type();
            const int nation = game_state.current_nation;
            if (month == 0 && type == PHASE_LAND_MOVE && nation == kJoinedSeat) {
                switch_to(client);
                ASSERT_EQ(move_unit(kGibraltarCorps, kCadiz, AREALOC_FIELD_FIRST), 1);
            }
            play_part();
            types_played.push_back(type);
            const bool fights_next = current_phase_type() == PHASE_LAND_COMBAT && game_state.current_nation == nation;
            if (fights_next || game_state.month != month) continue;
            EXPECT_EQ(differences(), std::vector<std::string>{})
                << "month " << month << ", after a part of phase type " << type << ": " << differing_records();
        }
        EXPECT_NE(game_state.month, month) << "the month has ended";
        expect_both_at_one_clock_with_nothing_refused();
    }
    play_diplomacy();
    EXPECT_EQ(differences(), std::vector<std::string>{}) << "April, after the diplomacy: " << differing_records();
    expect_both_at_one_clock_with_nothing_refused();
    for (const int type : {PHASE_NAVAL_MOVE, PHASE_LAND_MOVE, PHASE_LAND_COMBAT, PHASE_ECONOMIC})
        EXPECT_NE(std::find(types_played.begin(), types_played.end(), type), types_played.end()) << type;
    for (Machine* machine : {&host, &client}) {
        switch_to(*machine);
        const std::string headlines = headlines_as_text();
        EXPECT_NE(headlines.find("Jan Spain Wins The Battle Of Cadiz"), std::string::npos)
            << "the British person's attack, fought at its machine";
        EXPECT_NE(headlines.find("Mar Gibraltar Falls To Spain"), std::string::npos);
    }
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
// the joining machine reads it: the host signed the file with its seal, so
// the change is caught by that signature before the seal is read.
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
    const auto seal = bytes.begin() + static_cast<std::ptrdiff_t>(comm_block_offset(header, "seal"));
    if (GetParam().blank_seal) {
        std::fill_n(seal, sizeof(COMM_ADMIN_SEAL), '\0');
    } else {
        seal[sizeof(COMM_ADMIN_SEAL) - 1] = static_cast<char>(seal[sizeof(COMM_ADMIN_SEAL) - 1] ^ 0x5a);
    }
    std::ofstream(hosts_file, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    loadpbemfile_action(map);
    const std::vector<std::string> refused = refused_files();
    EXPECT_TRUE(std::any_of(refused.begin(), refused.end(), [](const std::string& text) {
        return text.find("But Is Not Signed By The Game Host!") != std::string::npos;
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
