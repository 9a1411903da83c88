// The demo of 1805 with a French corps placed beside Vienna and beside
// Moscow: Austria and Russia, played by the computer at Hard, weigh the
// danger to their capitals in their land move phase and muster corps to
// meet it; the capital goals' reasoning is compared with golden texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/land/land_planner.h"
#include "content_support.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1805;

struct DefenceCase {
    const char* name;
    int nation;
    const char* golden;
};

class DemoCapitalDefence : public ::testing::TestWithParam<DefenceCase> {
protected:
    ScriptedSeam seam;
};

// France's strongest corps on the map.
int strongest_french_corps()
{
    int best = -1;
    int most = 0;
    for (int u : unit_info.used_indices()) {
        const COUNTER& c = unit_info[u];
        if (c.nation != MAJOR_FRANCE || !unit_is_kind(u, UNIT_KIND_CORPS) || !ainfo.used(c.area)) continue;
        int factors = 0;
        for (int t = 0; t < FACTOR_FIRST_SHIP; ++t) factors += c.factors[t][COUNTER::factor_current];
        if (factors > most) {
            most = factors;
            best = u;
        }
    }
    return best;
}

// The first land neighbour of the area that belongs to its nation.
int home_neighbour(int area)
{
    for (int b : ainfo[area].neighbours)
        if (ainfo.used(b) && ainfo[b].is_sea == 0 && ainfo[b].nation == ainfo[area].nation) return b;
    return -1;
}

// The lines of the capital goals and the musters they call.
std::vector<std::string> capital_goal_lines()
{
    std::vector<std::string> lines;
    for (const std::string& line : debug_log_lines())
        if (line.rfind("1.", 0) == 0 || line.rfind("1B.", 0) == 0 || line.rfind("2.", 0) == 0 ||
            line.rfind("2B.", 0) == 0)
            lines.push_back(line);
    return lines;
}

TEST_P(DemoCapitalDefence, AHardComputerMustersCorpsAgainstAFrenchCorpsBesideItsCapital)
{
    const DefenceCase& c = GetParam();
    ASSERT_GT(test::load_built_scenario_for_computer_majors(kSeed), 0);
    for (int i = kPhaseCount - 1; i >= 0; --i)
        if (phase_defs[i].type == PHASE_LAND_MOVE) game_state.phase = i;  // the first such phase
    game_state.current_nation = c.nation;
    player_info[c.nation].type = PLAYER_TYPE_HARD_AI;
    nation_info[MAJOR_FRANCE].relation[c.nation] = RELATION_WAR;
    nation_info[c.nation].relation[MAJOR_FRANCE] = RELATION_WAR;

    const int capital = nation_info[c.nation].capital_area;
    const int beside = home_neighbour(capital);
    const int corps = strongest_french_corps();
    ASSERT_NE(beside, -1);
    ASSERT_NE(corps, -1);
    ASSERT_GE(remove_from_area(unit_info[corps].area, unit_info[corps].slot, corps), 0);
    ASSERT_EQ(add_to_area(corps, beside, AREALOC_FIELD_OPPOSING), kPlacementDone);
    clear_debug_log();

    ai_land_move_planner(c.nation);

    const std::vector<std::string> lines = capital_goal_lines();
    EXPECT_FALSE(lines.empty()) << "the capital goals weighed the danger";
    expect_golden(c.golden, lines);
}

INSTANTIATE_TEST_SUITE_P(Nations, DemoCapitalDefence,
                         ::testing::Values(DefenceCase{"Austria", MAJOR_AUSTRIA, "data/golden/ai_capital_defence_austria.txt"},
                                           DefenceCase{"Russia", MAJOR_RUSSIA, "data/golden/ai_capital_defence_russia.txt"}),
                         [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
