// The developer dialog's "Load PBEM" on a real turn file of a small e-mail
// game: the file is applied on the other machine and its header and seats
// listed; a header field outside its table is refused with the file problem
// message and nothing listed.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "games/comm_header_record.h"
#include "model/headlines/debug_log.h"
#include "support/comm_fixture.h"
#include "ui/developer_dialog_reports.h"

namespace ardensk {
namespace {

class DeveloperLoadPbem : public CommTest {};

TEST_F(DeveloperLoadPbem, ATurnFileIsAppliedAndItsHeaderListed)
{
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    become_machine(kCommBritain);
    clear_debug_log();
    EXPECT_GE(developer_load_pbem_report(path), 0);
    const std::vector<std::string> lines = debug_log_lines();
    ASSERT_GE(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("Seq Num:", 0), 0u);
    EXPECT_EQ(lines[4], std::string("Player From: ") + player_info[kCommFrance].name);
    EXPECT_EQ(seam.count_messages("PBEM File Problem! Contact Host!"), 0);
}

struct BadHeaderCase {
    const char* name;
    std::size_t offset;
    std::int32_t value;
};

class DeveloperLoadPbemBadHeader : public CommTest, public ::testing::WithParamInterface<BadHeaderCase> {};

TEST_P(DeveloperLoadPbemBadHeader, IsRefusedWithTheFileProblemAndListsNothing)
{
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());
    patch_file(path, GetParam().offset, &GetParam().value, sizeof GetParam().value);
    become_machine(kCommBritain);
    clear_debug_log();
    EXPECT_LT(developer_load_pbem_report(path), 0);
    EXPECT_EQ(seam.count_messages("PBEM File Problem! Contact Host!"), 1);
    EXPECT_TRUE(debug_log_lines().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Fields, DeveloperLoadPbemBadHeader,
    ::testing::Values(BadHeaderCase{"PhaseTooHigh", offsetof(COMM_HEADER, phase), 200},
                      BadHeaderCase{"PhaseNegative", offsetof(COMM_HEADER, phase), -3},
                      BadHeaderCase{"SenderWithoutSeat", offsetof(COMM_HEADER, sender), 57},
                      BadHeaderCase{"SenderFarOutside", offsetof(COMM_HEADER, sender), 1000000},
                      BadHeaderCase{"SeatCountTooHigh", offsetof(COMM_HEADER, player_count), 40}),
    [](const ::testing::TestParamInfo<BadHeaderCase>& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace ardensk
