// The one table of the map's headless actions: each row names an action of
// the action list once, and the toolbar and the phase buttons reach the
// actions of every family through it.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "map_action_fixture.h"
#include "ui/phase_buttons.h"

namespace ardensk {
namespace {

TEST(MapActionTable, EveryRowNamesAnActionOfTheListOnce)
{
    std::set<std::string_view> seen;
    for (const MapWindowAction& action : map_window_actions()) {
        EXPECT_NE(map_action_index(action.name), -1) << action.name;
        EXPECT_TRUE(seen.insert(action.name).second) << action.name << " has two rows";
        EXPECT_NE(action.run, nullptr) << action.name;
    }
}

struct ReachedAction {
    const char* name;  ///< an action of one family
};

void PrintTo(const ReachedAction& c, std::ostream* os) { *os << c.name; }

class ButtonsReachTheTable : public MapActionTest, public ::testing::WithParamInterface<ReachedAction> {};

// Without a selection every action refuses in its own way (an error line or
// a beep); none is left "not yet available".
TEST_P(ButtonsReachTheTable, AToolbarSlotAndAPhaseButtonRunTheActionOfTheirName)
{
    const char* name = GetParam().name;
    std::strcpy(button_defs.phase_actions[game_state.phase][0], name);
    std::strcpy(button_defs.tool_actions[2], name);
    Edit_Area = -1;
    unit_selected = -1;
    run_phase_button(handlers, 0);
    EXPECT_NE(status(), kActionNotYetAvailable);
    EXPECT_TRUE(seam.beeps > 0 || !status().empty()) << name;
    const int beeps = seam.beeps;
    show_status("");
    run_toolbar_button(handlers, 2);
    EXPECT_NE(status(), kActionNotYetAvailable);
    EXPECT_TRUE(seam.beeps > beeps || !status().empty()) << name;
}

INSTANTIATE_TEST_SUITE_P(MapActions, ButtonsReachTheTable,
                         ::testing::Values(ReachedAction{"declarewar"}, ReachedAction{"reqaccess"},
                                           ReachedAction{"buildship"}, ReachedAction{"cede"},
                                           ReachedAction{"forage1"}, ReachedAction{"undomove"},
                                           ReachedAction{"loadunit"}));

}  // namespace
}  // namespace ardensk
