/*
 * Covers the seat records and what is derived from them. Seats move from the live player_info to
 * player_staging and back, and go through the scenario database without losing a byte. The type of
 * a seat, together with the play mode, decides which nation is the local one, and that in turn
 * decides whether the machine only watches and what its caption says. The tests set the global
 * state directly and then ask the functions.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "games/local_seat.h"
#include "games/seats.h"
#include "model/queries/nation_queries.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

class Seats : public ContextTest {
protected:
    ScenarioBuilder build;
};

// Every byte of a seat, reserved ones included, is part of the file formats.
void fill_every_byte(PLAYER& seat, int seed)
{
    // The formula gives values from 1 to 250: byte 0 of seat 3 becomes 4, and byte 36 of seat 0
    // becomes 1 + 252 % 250 = 3. No byte starts as zero, so one the file drops shows up, and the
    // seed makes the seats differ, so records that change places show up too. The texts set
    // afterwards bring in their own terminators.
    auto* bytes = reinterpret_cast<unsigned char*>(&seat);
    for (std::size_t i = 0; i < sizeof seat; ++i) bytes[i] = static_cast<unsigned char>(1 + (i * 7 + seed) % 250);
    set_text(seat.name, "Ney");
    set_text(seat.email, "ney@example.org");
    // A text field read from a file always ends within the field.
    seat.ip_address[sizeof seat.ip_address - 1] = '\0';
    seat.password[sizeof seat.password - 1] = '\0';
}

TEST_F(Seats, ASeatRecordComesBackFromTheScenarioDatabaseByteForByte)
{
    TempGameFolder folder;
    build_sample_scenario();
    for (int seat = 0; seat < kPlayerCount; ++seat) fill_every_byte(player_info[seat], seat);
    PLAYER written[kPlayerCount];
    // The cast to void pointer tells the compiler that copying the raw bytes of a class type is
    // intended.
    std::memcpy(static_cast<void*>(written), player_info.data(), sizeof written);
    const std::string path = (folder.path() / "seats.ged").string();
    ASSERT_EQ(write_scenario_database(path.c_str()), DB_OK);
    // Without this the comparison would succeed even if reading restored nothing.
    player_info.clear();
    ASSERT_EQ(read_scenario_database(path.c_str()), DB_OK);
    EXPECT_EQ(std::memcmp(written, player_info.data(), sizeof written), 0);
}

// A type number and its place in the selection list are different things. The IP types 4 and 5
// have no list item, so the e-mail types 6 and 7 stand at items 4 and 5. Names must match in case
// and length: "email host" and "Email Host " with a trailing space both give -1, as do an empty
// text and null.
TEST_F(Seats, SeatTypesAreFoundByTheirExactNames)
{
    const struct {
        const char* text;
        int type;
        int item;
    } cases[] = {
        {"Human", 0, 0},          {"Hard AI", 3, 3},  {"Host IP", 4, -1}, {"Client IP", 5, -1},
        {"Email Host", 6, 4},     {"Email Client", 7, 5},
        {"email host", -1, -1},   {"Email Host ", -1, -1}, {"", -1, -1}, {nullptr, -1, -1},
    };
    for (const auto& c : cases) {
        const char* shown = c.text ? c.text : "null";
        EXPECT_EQ(player_type_from_name(c.text), c.type) << shown;
        EXPECT_EQ(find_player_type_item(c.text), c.item) << shown;
    }
    EXPECT_STREQ(player_type_name(6), "Email Host");
    // Numbers outside the known types, 8 and -1 here, give an empty text and not a null pointer.
    EXPECT_STREQ(player_type_name(8), "");
    EXPECT_STREQ(player_type_name(-1), "");
}

// Seat 3 is given a type, bid, status and address first, so the loop proves that old values are
// removed and not merely that a fresh record is clean. The play mode is set back in the live state
// as well as in the staged one.
TEST_F(Seats, AResetNamesTheStagedSeatsAndMakesThemHumanInALocalGame)
{
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    game_state_staging.play_mode = PLAY_MODE_PBEM_CLIENT;
    player_staging[3].type = PLAYER_TYPE_HARD_AI;
    player_staging[3].bid = 12;
    player_staging[3].status = PLAYER_STATUS_OUT;
    set_text(player_staging[3].email, "a@b.c");
    reset_staged_players();
    EXPECT_EQ(game_state.play_mode, PLAY_MODE_LOCAL);
    EXPECT_EQ(game_state_staging.play_mode, PLAY_MODE_LOCAL);
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        // Names count from 1 while seats count from 0, so seat 3 becomes "Player 4".
        EXPECT_EQ(std::string(player_staging[seat].name), "Player " + std::to_string(seat + 1));
        EXPECT_EQ(player_staging[seat].type, PLAYER_TYPE_HUMAN);
        EXPECT_EQ(player_staging[seat].status, PLAYER_STATUS_OK);
        EXPECT_STREQ(player_staging[seat].email, "");
        EXPECT_EQ(player_staging[seat].bid, 0);
    }
}

// Staging keeps the two spaces after "Soult"; they go only when trimming is called, which changes
// the staged name and e-mail. The live record gets the trimmed name on commit, and the bid of 5
// comes through the round trip unchanged.
TEST_F(Seats, SeatsAreCopiedWholeAndTrimmedOnlyWhenAsked)
{
    set_text(player_info[2].name, "Soult  ");
    player_info[2].bid = 5;
    stage_player_records();
    EXPECT_STREQ(player_staging[2].name, "Soult  ");
    set_text(player_staging[2].email, "soult@example.org ");
    trim_staged_player_names();
    EXPECT_STREQ(player_staging[2].name, "Soult");
    EXPECT_STREQ(player_staging[2].email, "soult@example.org");
    commit_player_records();
    EXPECT_STREQ(player_info[2].name, "Soult");
    EXPECT_EQ(player_info[2].bid, 5);
}

// One table of play modes: the seat types of seats 0..9, and who is local.
struct LocalCase {
    const char* what;
    int mode;
    int types[kPlayerCount];
    int expected;  // -1: the current nation
};

void PrintTo(const LocalCase& c, std::ostream* os) { *os << c.what; }

class LocalNation : public Seats, public ::testing::WithParamInterface<LocalCase> {};

// Prussia is made the current nation so that the fallback has a known answer; a row with -1
// expects it.
TEST_P(LocalNation, FollowsThePlayModeAndFallsBackToTheCurrentNation)
{
    const LocalCase& c = GetParam();
    for (int seat = 0; seat < kPlayerCount; ++seat) player_info[seat].type = static_cast<std::int8_t>(c.types[seat]);
    game_state.play_mode = c.mode;
    game_state.current_nation = MAJOR_PRUSSIA;
    EXPECT_EQ(get_local_nation(), c.expected < 0 ? MAJOR_PRUSSIA : c.expected) << c.what;
}

// The search takes the first seat of the type that fits the mode. As IP host, seat 3 is the first
// of type 4 and the human in seat 1 is passed over. As a client, by IP or e-mail, the first human
// counts: in the PBEM client row that is seat 4, although seats 1 and 2 are e-mail clients. A host
// mode without a host seat falls back to the current nation, even when a human seat is there.
INSTANTIATE_TEST_SUITE_P(
    PlayModes, LocalNation,
    ::testing::Values(LocalCase{"local: always the current nation", PLAY_MODE_LOCAL, {0, 0, 1, 0, 2, 3, 3, 0, 0, 0}, -1},
                      LocalCase{"IP host", PLAY_MODE_IP_HOST, {5, 0, 5, 4, 4, 1, 1, 0, 0, 0}, 3},
                      LocalCase{"IP client: the first human", PLAY_MODE_IP_CLIENT, {4, 1, 0, 0, 1, 1, 1, 0, 0, 0}, 2},
                      LocalCase{"PBEM host: the first of two hosts", PLAY_MODE_PBEM_HOST, {7, 6, 1, 7, 6, 1, 1, 1, 1, 1}, 1},
                      LocalCase{"PBEM client", PLAY_MODE_PBEM_CLIENT, {6, 7, 7, 1, 0, 1, 1, 1, 1, 1}, 4},
                      LocalCase{"PBEM host without a host seat", PLAY_MODE_PBEM_HOST, {7, 7, 1, 1, 0, 1, 1, 1, 1, 1}, -1},
                      LocalCase{"IP host without a host seat", PLAY_MODE_IP_HOST, {0, 0, 1, 1, 0, 1, 1, 1, 1, 1}, -1}));

// France is local because its seat is the e-mail host. In land movement the machine watches while
// another nation is current. In diplomacy the current nation does not decide it; France's
// pbem_phase_done does, as the last two rows show. The caption follows the phase and not the
// result, so it is the same with the flag at 0 and at 1.
TEST_F(Seats, ALocalSeatWatchesOnlyWhileAnotherNationPlaysAnEmailGame)
{
    build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
    build.nation(MAJOR_GREAT_BRITAIN, "Great Britain", NATION_KIND_MAJOR);
    set_text(phase_defs[0].name, "Diplomacy");
    phase_defs[0].type = PHASE_DIPLOMACY;
    set_text(phase_defs[1].name, "Land Movement");
    phase_defs[1].type = PHASE_LAND_MOVE;
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
    game_state.current_nation = MAJOR_GREAT_BRITAIN;
    const struct {
        int mode;
        int phase;
        int done;
        int expected;
        const char* caption;
    } cases[] = {
        {PLAY_MODE_LOCAL, 1, 0, 0, "View Mode (Great Britain Playing Land Movement Phase)"},
        {PLAY_MODE_PBEM_HOST, 1, 0, 1, "View Mode (Great Britain Playing Land Movement Phase)"},
        {PLAY_MODE_PBEM_HOST, 0, 0, 0, "View Mode (France Completed Diplomacy Phase)"},
        {PLAY_MODE_PBEM_HOST, 0, 1, 1, "View Mode (France Completed Diplomacy Phase)"},
    };
    for (const auto& c : cases) {
        game_state.play_mode = c.mode;
        game_state.phase = static_cast<std::int8_t>(c.phase);
        nation_info[MAJOR_FRANCE].pbem_phase_done = c.done;
        EXPECT_EQ(is_pbem_view_mode(), c.expected) << c.mode << " " << c.phase << " " << c.done;
        EXPECT_EQ(get_view_mode_caption(), c.caption);
    }
    // The mode is still PLAY_MODE_PBEM_HOST and the flag still 1 from the last row, so a finished
    // diplomacy phase does not make France watch its own land movement.
    game_state.current_nation = MAJOR_FRANCE;
    game_state.phase = 1;
    EXPECT_EQ(is_pbem_view_mode(), 0);
}

}  // namespace
}  // namespace ardensk
