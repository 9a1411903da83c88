// What the file of a part in which the sender founds a free state, or its
// free state joins its wars, may carry of other nations: the state's own
// record while it has no land and depends on no one, and its enemies'
// relations toward it turned to war; anything more of them is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "games/comm_file_apply.h"
#include "model/store/change_marks.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/comm_fixture.h"

namespace ardensk {
namespace {

constexpr int kNewState = 30;  ///< a nation slot without land

// France and Spain at war, on the machine that is live.
void france_and_spain_at_war(bool at_war)
{
    const std::int8_t code = at_war ? RELATION_WAR : RELATION_NEUTRAL;
    nation_info[kCommFrance].relation[kCommSpain] = code;
    nation_info[kCommSpain].relation[kCommFrance] = code;
}

struct StateWarCase {
    const char* name;
    bool at_war;          ///< Spain at war with France, the sender
    std::int8_t toward;   ///< Spain's relation toward France's free state in the file
    bool money_too;       ///< Spain's money changed beside it
    bool taken;           ///< the file is taken, else refused
};

void PrintTo(const StateWarCase& c, std::ostream* os) { *os << c.name; }

class CommFreeStateWars : public CommTest, public ::testing::WithParamInterface<StateWarCase> {};

TEST_P(CommFreeStateWars, AnEnemysRelationTowardTheSendersFreeStateTurnedToWarIsTheOnlyChangeTaken)
{
    const StateWarCase& c = GetParam();
    france_and_spain_at_war(c.at_war);
    nation_info[kCommSpain].relation[kCommMinor] = c.toward;
    if (c.money_too) nation_info[kCommSpain].money += 10;
    mark_nation_changed(kCommSpain);
    const std::string path = write_turn_file(kCommFrance);
    ASSERT_FALSE(path.empty());

    become_machine(kCommBritain);
    france_and_spain_at_war(c.at_war);
    EXPECT_EQ(process_move_file(path), c.taken ? 1 : -1);
    EXPECT_EQ(nation_info[kCommSpain].relation[kCommMinor], c.taken ? c.toward : static_cast<std::int8_t>(RELATION_NEUTRAL));
    if (!c.taken) {
        ASSERT_FALSE(seam.messages.empty());
        EXPECT_NE(seam.messages.front().text.find("Neither Plays Nor Controls (nation 2)"), std::string::npos)
            << seam.messages.front().text;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommFreeStateWars,
    ::testing::Values(StateWarCase{"WarTowardTheState", true, RELATION_WAR, false, true},
                      StateWarCase{"AllianceTowardTheState", true, RELATION_ALLIED, false, false},
                      StateWarCase{"MoneyBesideIt", true, RELATION_WAR, true, false},
                      StateWarCase{"NotTheSendersEnemy", false, RELATION_WAR, false, false}),
    [](const ::testing::TestParamInfo<StateWarCase>& c) { return std::string(c.param.name); });

class CommFoundedState : public CommTest {
protected:
    // The writer's part sets up nation 30 as the free state of `patron`.
    std::string found_state(int patron)
    {
        NATION& state = nation_info[kNewState];
        state.id = kNewState;
        set_text(state.name, "Westphalia");
        state.kind = NATION_KIND_MINOR;
        state.relation[patron] = RELATION_FREE_STATE;
        nation_info[patron].relation[kNewState] = RELATION_FREE_STATE;
        mark_nation_changed(kNewState);
        return write_turn_file(kCommFrance);
    }
};

TEST_F(CommFoundedState, AStateTheSenderFoundsWithoutLandIsTakenAsItsFreeState)
{
    const std::string path = found_state(kCommFrance);
    ASSERT_FALSE(path.empty());
    become_machine(kCommBritain);
    EXPECT_EQ(process_move_file(path), 1);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
    EXPECT_EQ(nation_info[kNewState].relation[kCommFrance], RELATION_FREE_STATE);
}

TEST_F(CommFoundedState, AStateMadeAnotherPowersFreeStateIsRefused)
{
    const std::string path = found_state(kCommBritain);
    ASSERT_FALSE(path.empty());
    become_machine(kCommBritain);
    EXPECT_EQ(process_move_file(path), -1);
    EXPECT_NE(nation_info[kNewState].relation[kCommBritain], RELATION_FREE_STATE);
}

}  // namespace
}  // namespace ardensk
