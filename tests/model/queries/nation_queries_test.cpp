/*
 * Checks the queries that tell who controls a nation, who plays it and how it stands with its
 * controller, along with name lookup, counts and the record layout. Ties are stored one way, in
 * the relation array of each nation's record, and controlling_power follows them from the minor's
 * side. The answers of is_computer_player and free_state_status for a minor rest on that
 * controller, so most tests set ties with relate and then ask. The records are global and are
 * changed directly.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "model/queries/nation_queries.h"
#include "rules/nations/nation_turn_marker.h"
#include "support/case_print.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

// France and Russia (majors), three minors and a creatable state.
class NationQueries : public ContextTest {
protected:
    void SetUp() override
    {
        // Records not named here stay empty, and the name lookup and kind counts below depend on
        // that.
        build.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR);
        build.nation(MAJOR_RUSSIA, "Russia", NATION_KIND_MAJOR);
        build.nation(20, "Bavaria", NATION_KIND_MINOR);
        build.nation(21, "Saxony", NATION_KIND_MINOR);
        build.nation(22, "Baden", NATION_KIND_MINOR);
        build.nation(76, "Westphalia", NATION_KIND_CREATABLE);
    }

    // a's relation toward b (one direction only).
    static void relate(int a, int b, int code) { nation_info[a].relation[b] = static_cast<std::int8_t>(code); }

    ScenarioBuilder build;
};

TEST_F(NationQueries, PoliticalStatusSkipsNeutralAndWarEntries)
{
    // The value 99 is no expected answer, so the checks show that both outputs are written even
    // when there is no tie.
    int partner = 99;
    int code = 99;
    EXPECT_EQ(political_status(20, partner, code), 0);
    EXPECT_EQ(partner, -1);
    EXPECT_EQ(code, 0);

    relate(20, MAJOR_RUSSIA, RELATION_WAR);
    EXPECT_EQ(political_status(20, partner, code), 0);
    EXPECT_EQ(partner, -1);

    // Russia's war entry is still set, so the scan has to pass over it and stop at 10 before it
    // reaches 50. Neither 10 nor 50 was set up as a nation: the result rests on the relation codes
    // alone.
    relate(20, 50, RELATION_ALLIED);
    relate(20, 10, RELATION_CONQUERED);  // the lower partner comes first
    EXPECT_EQ(political_status(20, partner, code), RELATION_CONQUERED);
    EXPECT_EQ(partner, 10);
    EXPECT_EQ(code, RELATION_CONQUERED);
}

TEST_F(NationQueries, ControllingPowerOfMajorsAndNobody)
{
    EXPECT_EQ(controlling_power(-1), -1);
    EXPECT_EQ(controlling_power(MAJOR_FRANCE), MAJOR_FRANCE);
    EXPECT_EQ(controlling_power(20), -1);
    EXPECT_EQ(controlling_power(100), -1);
}

// A code written into Bavaria's entry for France, and the controlling power it must give; -1 means
// nobody.
struct TieCase {
    int code;
    int expected;
};

// GoogleTest finds this function by argument lookup and prints the code in a failure message
// instead of the raw bytes of the struct.
void PrintTo(const TieCase& c, std::ostream* os) { print_fields(os, "code", c.code); }

class ControllingPowerByTie : public NationQueries, public ::testing::WithParamInterface<TieCase> {};

// Writes just Bavaria's side of the tie: control is read from the minor's record and does not need
// a matching entry in France's.
TEST_P(ControllingPowerByTie, OnlyFreeStatesAndConquestsAreControlled)
{
    relate(20, MAJOR_FRANCE, GetParam().code);
    EXPECT_EQ(controlling_power(20), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Ties, ControllingPowerByTie,
                         ::testing::Values(TieCase{RELATION_INFLUENCED, -1}, TieCase{RELATION_ALLIED, -1},
                                           TieCase{RELATION_FREE_STATE, MAJOR_FRANCE},
                                           TieCase{RELATION_DEPENDANT, -1},
                                           TieCase{RELATION_CONQUERED, MAJOR_FRANCE},
                                           TieCase{RELATION_ALLIANCE_REQUESTED, -1}));

TEST_F(NationQueries, ControllingPowerLooksThroughOneMinorOnly)
{
    // Bavaria is a free state of Saxony, which France has conquered.
    relate(20, 21, RELATION_FREE_STATE);
    relate(21, MAJOR_FRANCE, RELATION_CONQUERED);
    // Two steps are followed: Bavaria leads to Saxony, and Saxony to France.
    EXPECT_EQ(controlling_power(20), MAJOR_FRANCE);

    // With Baden in between, the answer is the intermediate minor.
    nation_info[21].relation[MAJOR_FRANCE] = RELATION_NEUTRAL;
    relate(21, 22, RELATION_CONQUERED);
    relate(22, MAJOR_FRANCE, RELATION_CONQUERED);
    // Baden's own tie to France is not followed, so a caller cannot count on getting a major power
    // back.
    EXPECT_EQ(controlling_power(20), 22);

    // A holding minor with no tie of its own gives nobody.
    nation_info[21].relation[22] = RELATION_NEUTRAL;
    EXPECT_EQ(controlling_power(20), -1);
}

TEST_F(NationQueries, ControllingPowerOfACreatableHolder)
{
    relate(20, 76, RELATION_FREE_STATE);
    // Westphalia has no tie of its own, yet it is returned. Saxony, a minor in the same position,
    // gave -1 in the test above, so the kind of the holder decides.
    EXPECT_EQ(controlling_power(20), 76);
}

TEST_F(NationQueries, ComputerPlayBySeatType)
{
    // The three computer types give 1. Seats played over the network or by mail count as people,
    // like the local human seat.
    const struct {
        int type;
        int expected;
    } cases[] = {{PLAYER_TYPE_HUMAN, 0},    {PLAYER_TYPE_EASY_AI, 1},    {PLAYER_TYPE_MED_AI, 1},
                 {PLAYER_TYPE_HARD_AI, 1},  {PLAYER_TYPE_HOST_IP, 0},    {PLAYER_TYPE_CLIENT_IP, 0},
                 {PLAYER_TYPE_EMAIL_HOST, 0}, {PLAYER_TYPE_EMAIL_CLIENT, 0}};
    for (const auto& c : cases) {
        player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(c.type);
        EXPECT_EQ(is_computer_player(MAJOR_FRANCE), c.expected) << "seat type " << c.type;
    }
}

TEST_F(NationQueries, MinorsArePlayedByTheirControllersSeat)
{
    // France's seat is a computer from the start, so the zeros that follow come from the missing
    // control and not from the seat.
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HARD_AI;
    EXPECT_EQ(is_computer_player(20), 0);  // no controller
    relate(20, MAJOR_FRANCE, RELATION_ALLIED);
    EXPECT_EQ(is_computer_player(20), 0);  // allied is not controlled
    relate(20, MAJOR_FRANCE, RELATION_CONQUERED);
    EXPECT_EQ(is_computer_player(20), 1);
    player_info[MAJOR_FRANCE].type = PLAYER_TYPE_HUMAN;
    EXPECT_EQ(is_computer_player(20), 0);

    // Numbers outside the table are nobody.
    EXPECT_EQ(is_computer_player(-1), 0);
    EXPECT_EQ(is_computer_player(100), 0);
}

TEST_F(NationQueries, FreeStateStatus)
{
    EXPECT_EQ(free_state_status(20), -1);  // no controller

    relate(20, MAJOR_FRANCE, RELATION_FREE_STATE);
    EXPECT_EQ(free_state_status(20), -1);  // France's own entry does not say free state
    // A valid free state needs both sides: the minor's entry names its controller, and the
    // controller's entry has to say free state too.
    relate(MAJOR_FRANCE, 20, RELATION_FREE_STATE);
    EXPECT_EQ(free_state_status(20), 1);

    // Bavaria's own entry still says free state, so the controller's entry decides between 1 and
    // -2.
    relate(MAJOR_FRANCE, 20, RELATION_CONQUERED);
    EXPECT_EQ(free_state_status(20), -2);

    // A war of its own that France does not share.
    relate(MAJOR_FRANCE, 20, RELATION_FREE_STATE);
    relate(20, MAJOR_RUSSIA, RELATION_WAR);
    EXPECT_EQ(free_state_status(20), -3);
    // Writing Russia's entry toward France is enough for the war to count as shared, which lifts
    // the -3.
    relate(MAJOR_RUSSIA, MAJOR_FRANCE, RELATION_WAR);
    EXPECT_EQ(free_state_status(20), 1);
}

TEST_F(NationQueries, FixedFreeStatesCountAsValidUnlessHeldOrAtWar)
{
    // France's entry says influenced and not free state, but nation 76 still gets 1. A conquered
    // entry or a war that France does not share gives -2 or -3, as for Bavaria.
    relate(76, MAJOR_FRANCE, RELATION_FREE_STATE);
    relate(MAJOR_FRANCE, 76, RELATION_INFLUENCED);
    EXPECT_EQ(free_state_status(76), 1);

    relate(MAJOR_FRANCE, 76, RELATION_CONQUERED);
    EXPECT_EQ(free_state_status(76), -2);

    relate(MAJOR_FRANCE, 76, RELATION_INFLUENCED);
    relate(76, MAJOR_RUSSIA, RELATION_WAR);
    EXPECT_EQ(free_state_status(76), -3);
}

TEST_F(NationQueries, PoliticalPointsClamp)
{
    // The range is 0 to 39: 40 and 45 come down to 39, -3 goes up to 0, and values inside stay.
    const struct {
        int before;
        int after;
    } cases[] = {{45, 39}, {40, 39}, {39, 39}, {0, 0}, {-3, 0}, {17, 17}};
    for (const auto& c : cases) {
        nation_info[MAJOR_FRANCE].pp = static_cast<std::int8_t>(c.before);
        // The return value is the nation number, not the clamped points.
        EXPECT_EQ(clamp_political_points(MAJOR_FRANCE), MAJOR_FRANCE);
        EXPECT_EQ(nation_info[MAJOR_FRANCE].pp, c.after) << c.before;
    }
    EXPECT_EQ(clamp_political_points(-1), -1);  // no nation: nothing to clamp
}

TEST_F(NationQueries, FindNationIsExact)
{
    EXPECT_EQ(find_nation("France"), MAJOR_FRANCE);
    EXPECT_EQ(find_nation("Westphalia"), 76);
    EXPECT_EQ(find_nation("france"), -1);
    EXPECT_EQ(find_nation("Franc"), -1);
    EXPECT_EQ(find_nation("France "), -1);
    EXPECT_EQ(find_nation(nullptr), -1);
    EXPECT_EQ(find_nation(""), 1);  // the first record without a nation has an empty name

    // 299 letters and the terminator: a name far longer than the ones set up has to end in -1, not
    // in a partial match.
    char long_name[300];
    std::memset(long_name, 'A', sizeof long_name - 1);
    long_name[sizeof long_name - 1] = '\0';
    EXPECT_EQ(find_nation(long_name), -1);
}

TEST_F(NationQueries, CountByKind)
{
    EXPECT_EQ(count_nations_of_kind(NATION_KIND_MAJOR), 2);
    EXPECT_EQ(count_nations_of_kind(NATION_KIND_CREATABLE), 1);
    // Records without a nation are emptied to kind 0.
    EXPECT_EQ(count_nations_of_kind(NATION_KIND_MINOR), 97);
    EXPECT_TRUE(is_major_power(MAJOR_RUSSIA));
    EXPECT_FALSE(is_major_power(20));
    EXPECT_FALSE(is_major_power(-1));
}

TEST_F(NationQueries, LocalNationByPlayMode)
{
    game_state.current_nation = MAJOR_RUSSIA;
    player_info[2].type = PLAYER_TYPE_EMAIL_HOST;
    player_info[3].type = PLAYER_TYPE_HOST_IP;
    // The other seats become mail clients so that each mode has one seat to find: 2 for the mail
    // host, 3 for the network host and 4 for both client modes.
    for (int seat = 0; seat < kPlayerCount; ++seat) {
        if (seat != 2 && seat != 3 && seat != 4) player_info[seat].type = PLAYER_TYPE_EMAIL_CLIENT;
    }
    // Seat 4 is the first human seat.
    const struct {
        int mode;
        int expected;
    } cases[] = {{PLAY_MODE_LOCAL, MAJOR_RUSSIA}, {PLAY_MODE_PBEM_HOST, 2}, {PLAY_MODE_IP_HOST, 3},
                 {PLAY_MODE_PBEM_CLIENT, 4},      {PLAY_MODE_IP_CLIENT, 4}};
    for (const auto& c : cases) {
        game_state.play_mode = c.mode;
        EXPECT_EQ(get_local_nation(), c.expected) << "mode " << c.mode;
    }
    // No seat of the mode's type: the current nation.
    player_info[2].type = PLAYER_TYPE_HUMAN;
    player_info[4].type = PLAYER_TYPE_HUMAN;
    player_info[2].type = PLAYER_TYPE_EMAIL_CLIENT;
    // Seat 4 is human at this point, but a host mode does not fall back on it the way a client
    // mode uses it.
    game_state.play_mode = PLAY_MODE_PBEM_HOST;
    EXPECT_EQ(get_local_nation(), MAJOR_RUSSIA);
}

TEST_F(NationQueries, RecordImageKeepsEveryByte)
{
    NATION original;
    auto* bytes = reinterpret_cast<unsigned char*>(&original);
    for (std::size_t i = 0; i < sizeof original; ++i) bytes[i] = static_cast<unsigned char>(i * 13 + 1);
    original.terminate_texts();
    // The image passes through the store by assignment and then through memcpy, so both have to
    // carry each byte, reserved fields included.
    nation_info[30] = original;
    NATION copy;
    std::memcpy(&copy, &nation_info[30], sizeof copy);
    copy.terminate_texts();
    EXPECT_EQ(std::memcmp(&copy, &original, sizeof copy), 0);
    EXPECT_EQ(sizeof(NATION), 40948u);
}

TEST_F(NationQueries, TurnMarkerOfEveryRecord)
{
    nation_info[MAJOR_FRANCE].reserved_6256 = 12;
    reset_nation_turn_marker();
    // The loop covers empty records as well as the six nations set up.
    for (int nation = 0; nation < kNationCount; ++nation) EXPECT_EQ(nation_info[nation].reserved_6256, -1);
}

}  // namespace
}  // namespace ardensk
