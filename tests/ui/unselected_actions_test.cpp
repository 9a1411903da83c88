// The map's fleet, orders, garrison and editor actions run with nothing
// selected: each answers with its refusal and asks nothing.
#include <string>

#include "ui/editor_actions.h"
#include "ui/garrison_transfer.h"
#include "map_action_fixture.h"

namespace ardensk {
namespace {

struct UnselectedCase {
    const char* what;                     ///< the row's name
    const char* action;                   ///< run by name when set
    void (*direct)(MapClickWindow& window);  ///< run directly otherwise
    int error;                            ///< the error line shown, -1 none
    int beeps;                            ///< the beeps heard
    const char* message;                  ///< the message shown, "" none
};

void PrintTo(const UnselectedCase& c, std::ostream* os) { *os << c.what; }

class UnselectedActions : public MapActionTest, public ::testing::WithParamInterface<UnselectedCase> {};

TEST_P(UnselectedActions, RefuseAndAskNothing)
{
    const UnselectedCase c = GetParam();
    phase(PHASE_BUILDS);
    unit_selected = -1;
    Edit_Area = -1;
    const std::string name = c.what;
    if (c.action != nullptr) run(c.action);
    else c.direct(window);
    EXPECT_EQ(status_line().error_number, c.error) << name;
    EXPECT_EQ(seam.beeps, c.beeps) << name;
    if (c.message[0] == '\0') {
        EXPECT_TRUE(seam.messages.empty()) << name;
    } else {
        ASSERT_FALSE(seam.messages.empty()) << name;
        EXPECT_EQ(seam.messages.back().text, c.message) << name;
    }
    EXPECT_TRUE(seam.questions.empty()) << name;
    for (const std::string& call : window.calls) EXPECT_EQ(call.find("standing orders"), std::string::npos) << name;
}

INSTANTIATE_TEST_SUITE_P(
    MapActions, UnselectedActions,
    ::testing::Values(UnselectedCase{"addtofleet", "addtofleet", nullptr, -1, 1, "You Must Select A Fleet!"},
                      UnselectedCase{"unitorders", "unitorders", nullptr, -1, 0, ""},
                      UnselectedCase{"transfer_unit_to_garrison", nullptr, transfer_unit_to_garrison, 0, 1, ""},
                      UnselectedCase{"editor_add_to_garrison", nullptr, editor_add_to_garrison, 0, 1, ""},
                      UnselectedCase{"editor_add_province", nullptr, editor_add_province, -1, 1, ""},
                      UnselectedCase{"editor_create_kingdom", nullptr, editor_create_kingdom, -1, 1, ""}));

}  // namespace
}  // namespace ardensk
