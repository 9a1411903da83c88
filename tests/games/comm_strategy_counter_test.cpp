// The coalition marks a computer power's grand strategy keeps in another
// nation's record: France's file may carry Spain's counter when France is a
// computer seat, and nothing else of Spain's record.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "games/comm_file_apply.h"
#include "games/player_record.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "support/comm_fixture.h"

namespace ardensk {
namespace {

struct CounterCase {
    const char* name;
    bool sent_by_computer;  ///< France a computer seat on the receiving machine
    bool money_too;         ///< Spain's money changed beside its counter
    bool taken;             ///< the file is taken, else refused
};

void PrintTo(const CounterCase& c, std::ostream* os) { *os << c.name; }

class CommStrategyCounter : public CommTest, public ::testing::WithParamInterface<CounterCase> {};

TEST_P(CommStrategyCounter, IsTakenOnlyFromTheComputerWhoseStrategyKeepsIt)
{
    const CounterCase& c = GetParam();
    const std::int32_t money = nation_info[kCommSpain].money;
    nation_info[kCommSpain].special_counter = 1;
    if (c.money_too) nation_info[kCommSpain].money = money + 10;
    mark_nation_changed(kCommSpain);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    if (c.sent_by_computer) player_info[kCommFrance].type = PLAYER_TYPE_EASY_AI;
    const std::int32_t counter = nation_info[kCommSpain].special_counter;
    ASSERT_NE(counter, 1);
    EXPECT_EQ(process_move_file(path), c.taken ? 1 : -1);
    if (c.taken) {
        EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
        EXPECT_EQ(nation_info[kCommSpain].special_counter, 1);
    } else {
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_NE(seam.messages.front().text.find("Neither Plays Nor Controls (nation 2)"), std::string::npos)
            << seam.messages.front().text;
        EXPECT_EQ(nation_info[kCommSpain].special_counter, counter);
        EXPECT_EQ(nation_info[kCommSpain].money, money);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommStrategyCounter,
    ::testing::Values(CounterCase{"FromTheComputer", true, false, true},
                      CounterCase{"FromAPerson", false, false, false},
                      CounterCase{"WithMoneyBesideIt", true, true, false}),
    [](const ::testing::TestParamInfo<CounterCase>& counter) { return std::string(counter.param.name); });

}  // namespace
}  // namespace ardensk
