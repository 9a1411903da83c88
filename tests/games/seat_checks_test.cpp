// The seat checks before a game by e-mail or over the network starts: the
// error line of each unsuitable seat table (a developer's build lets local
// seats, missing addresses and a missing host through), a check that changes
// no seat, and the host's address given to the computer seats when the game
// starts.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "games/player_record.h"
#include "games/seats.h"
#include "games/seat_checks.h"
#include "model/util/version.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

// One staged seat of seats 0..6: its type and its address (e-mail or IP).
struct SeatLine {
    // One of the PLAYER_TYPE values; stage narrows it to the 8-bit field of the seat.
    int type;
    const char* address;
};

struct SeatTableCase {
    const char* name;
    // Chooses both the address field that stage fills and the check that is run: IP when true,
    // e-mail when false.
    bool network;
    std::vector<SeatLine> seats;  ///< seats 0..6
    int expected;
    /// What a developer's build answers where it differs from `expected`.
    std::optional<int> expected_in_dev = std::nullopt;
};

// GoogleTest finds this overload by the argument's type and prints the case name instead of the
// contents of the struct.
void PrintTo(const SeatTableCase& c, std::ostream* os) { *os << c.name; }

constexpr int kHost = PLAYER_TYPE_EMAIL_HOST;
constexpr int kClient = PLAYER_TYPE_EMAIL_CLIENT;
constexpr int kAi = PLAYER_TYPE_MED_AI;
constexpr int kHuman = PLAYER_TYPE_HUMAN;
constexpr int kIpHost = PLAYER_TYPE_HOST_IP;
constexpr int kIpClient = PLAYER_TYPE_CLIENT_IP;

// Fills the seats from 0 up to the length of the table and leaves later seats as they were. Only
// the address field of the chosen kind of game is written; the other one is not touched.
void stage(const std::vector<SeatLine>& seats, bool network)
{
    for (std::size_t i = 0; i < seats.size(); ++i) {
        PLAYER& seat = player_staging[static_cast<int>(i)];
        seat.type = static_cast<std::int8_t>(seats[i].type);
        if (network) set_text(seat.ip_address, seats[i].address);
        else set_text(seat.email, seats[i].address);
    }
}

class SeatChecks : public ContextTest, public ::testing::WithParamInterface<SeatTableCase> {};

TEST_P(SeatChecks, AnswerTheFirstErrorLineOfTheSeatTableAndChangeNoSeat)
{
    const SeatTableCase& c = GetParam();
    stage(c.seats, c.network);
    // A full copy taken after staging, so the comparison below sees only what the check itself
    // might alter.
    const auto before = player_staging;

    // Where a case gives no separate answer for a developer's build, value_or falls back to the
    // common one, so the same table serves both builds.
    const int expected = is_dev_build() ? c.expected_in_dev.value_or(c.expected) : c.expected;
    EXPECT_EQ(c.network ? check_ip_player_setup() : check_pbem_player_setup(), expected);
    EXPECT_EQ(std::memcmp(&before, &player_staging, sizeof before), 0) << "a check changes no seat";
}

const std::vector<SeatLine> kGoodEmailTable = {{kHost, "a@x.org"}, {kClient, "b@x.org"}, {kAi, ""},
                                               {kClient, "c@x.org"}, {kAi, ""},       {kClient, "d@x.org"},
                                               {kClient, "e@x.org"}};
const std::vector<SeatLine> kGoodIpTable = {{kIpHost, "10.0.0.1"}, {kIpClient, "10.0.0.2"}, {kAi, ""},
                                            {kIpClient, "10.0.0.2"}, {kAi, ""},            {kAi, ""},
                                            {kIpClient, "10.0.0.3"}};

// Seven clients with seven different addresses, so the missing host is the only thing left to
// report.
const std::vector<SeatLine> kEmailClientsOnly = {{kClient, "a@x.org"}, {kClient, "b@x.org"}, {kClient, "c@x.org"},
                                                 {kClient, "d@x.org"}, {kClient, "e@x.org"}, {kClient, "f@x.org"},
                                                 {kClient, "g@x.org"}};
const std::vector<SeatLine> kIpClientsOnly = {{kIpClient, "10.0.0.1"}, {kIpClient, "10.0.0.2"}, {kIpClient, "10.0.0.3"},
                                              {kIpClient, "10.0.0.4"}, {kIpClient, "10.0.0.5"}, {kIpClient, "10.0.0.6"},
                                              {kIpClient, "10.0.0.7"}};

// The table is taken by value, so the shared table stays as it is and calls can be nested to
// change two seats.
std::vector<SeatLine> with(std::vector<SeatLine> table, int seat, SeatLine line)
{
    table[static_cast<std::size_t>(seat)] = line;
    return table;
}

INSTANTIATE_TEST_SUITE_P(
    Tables, SeatChecks,
    ::testing::Values(
        SeatTableCase{"EmailTableWithComputerSeatsPasses", false, kGoodEmailTable, kSeatCheckPassed},
        SeatTableCase{"SecondEmailHost", false, with(kGoodEmailTable, 3, {kHost, "c@x.org"}), kSeatErrorSecondHost},
        SeatTableCase{"HumanSeatInAnEmailGame", false, with(kGoodEmailTable, 1, {kHuman, "b@x.org"}),
                      kSeatErrorLocalSeat, kSeatCheckPassed},
        SeatTableCase{"IpSeatInAnEmailGame", false, with(kGoodEmailTable, 1, {kIpClient, "b@x.org"}),
                      kSeatErrorLocalSeat, kSeatCheckPassed},
        SeatTableCase{"EmailClientWithoutAddress", false, with(kGoodEmailTable, 5, {kClient, ""}),
                      kSeatErrorNoAddress, kSeatCheckPassed},
        SeatTableCase{"ComputerSeatsOfAHostWithoutAddress", false, with(kGoodEmailTable, 0, {kHost, ""}),
                      kSeatErrorNoAddress, kSeatCheckPassed},
        SeatTableCase{"NoEmailHost", false, kEmailClientsOnly, kSeatErrorNoHost, kSeatCheckPassed},
        SeatTableCase{"ComputerSeatsWithoutAHostHaveNoAddress", false, with(kEmailClientsOnly, 2, {kAi, ""}),
                      kSeatErrorNoAddress, kSeatCheckPassed},
        SeatTableCase{"TwoClientsWithOneAddress", false, with(kGoodEmailTable, 6, {kClient, "b@x.org"}),
                      kSeatErrorSharedAddress},
        SeatTableCase{"HumanSeatBesideTwoClientsWithOneAddress", false,
                      with(with(kGoodEmailTable, 6, {kClient, "b@x.org"}), 2, {kHuman, ""}), kSeatErrorLocalSeat,
                      kSeatErrorSharedAddress},
        SeatTableCase{"AddressesDifferingInCaseAreTwo", false, with(kGoodEmailTable, 6, {kClient, "B@x.org"}),
                      kSeatCheckPassed},
        SeatTableCase{"IpTableWithSharedAddressesPasses", true, kGoodIpTable, kSeatCheckPassed},
        SeatTableCase{"SecondIpHost", true, with(kGoodIpTable, 6, {kIpHost, "10.0.0.3"}), kSeatErrorSecondHost},
        SeatTableCase{"EmailSeatInAnIpGame", true, with(kGoodIpTable, 1, {kClient, "10.0.0.2"}),
                      kSeatErrorLocalSeat, kSeatCheckPassed},
        SeatTableCase{"IpClientWithoutAddress", true, with(kGoodIpTable, 3, {kIpClient, ""}), kSeatErrorNoAddress,
                      kSeatCheckPassed},
        SeatTableCase{"NoIpHost", true, kIpClientsOnly, kSeatErrorNoHost, kSeatCheckPassed}),
    [](const auto& case_info) { return std::string(case_info.param.name); });

class SeatAddresses : public ContextTest {};

// The checks accept computer seats with an empty address and leave them so; the address is filled
// in by this separate step.
TEST_F(SeatAddresses, TheComputerSeatsTakeTheHostsAddressWhenTheGameStarts)
{
    stage(kGoodEmailTable, false);
    // False selects the e-mail field, matching the stage call above. Seats 2 and 4 go from empty
    // to the address of the host in seat 0.
    give_computer_seats_the_host_address(false);

    EXPECT_STREQ(player_staging[2].email, "a@x.org");
    EXPECT_STREQ(player_staging[4].email, "a@x.org");
    EXPECT_STREQ(player_staging[1].email, "b@x.org") << "a remote seat keeps its own";
}

}  // namespace
}  // namespace ardensk
