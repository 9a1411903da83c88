// Great Britain, played by the computer at Hard on the demo of 1805, mounts
// a landing in a scripted situation: at war with Morocco, a plain corps and
// the transport fleet at Gibraltar, a supply depot waiting in the pool. Its
// naval phase loads the corps and sails; the next land phase puts the corps
// ashore and takes the invasion depot aboard. Each step is in the log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/naval/landings.h"
#include "ai/naval/naval_planner.h"
#include "content_support.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/carried_depots.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_record.h"
#include "platform/scripted_seam.h"
#include "rules/movement/unit_moves.h"
#include "rules/nations/nation_codes.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

constexpr std::uint32_t kSeed = 1805;
constexpr int kMorocco = 11;
constexpr int kGibraltar = 80;
constexpr int kRabat = 461;
constexpr int kTransportFleet = 60;  // the British transports, at London at the start
constexpr int kGibraltarCorps = 47;
constexpr int kMaltaDepot = 312;
constexpr int kPlainInfantry = 8;  // what a British corps needs to sail in 1805

class DemoBritishLanding : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_GT(test::load_built_scenario_for_computer_majors(kSeed), 0);
        game_state.month = 5;  // June: no winter gate
        player_info[MAJOR_GREAT_BRITAIN].type = PLAYER_TYPE_HARD_AI;
        game_state.current_nation = MAJOR_GREAT_BRITAIN;
        nation_info[MAJOR_GREAT_BRITAIN].relation[kMorocco] = RELATION_WAR;
        nation_info[kMorocco].relation[MAJOR_GREAT_BRITAIN] = RELATION_WAR;
        move_unit(kTransportFleet, kGibraltar, unit_info[kTransportFleet].slot);
        make_plain_infantry_corps(kGibraltarCorps);
        move_unit(kMaltaDepot, LOCATION_FORCE_POOL, 0);
    }

    static void make_plain_infantry_corps(int unit)
    {
        for (int type = 0; type < FACTOR_FIRST_SHIP; ++type) {
            const int factors = type == FACTOR_INFANTRY ? kPlainInfantry : 0;
            unit_info[unit].factors[type][COUNTER::factor_maximum] = static_cast<std::int8_t>(factors);
            unit_info[unit].factors[type][COUNTER::factor_current] = static_cast<std::int8_t>(factors);
        }
    }

    static void enter_first_phase_of(int type)
    {
        for (int i = kPhaseCount - 1; i >= 0; --i)
            if (phase_defs[i].type == type) game_state.phase = i;
    }

    // The amphibious part of the naval log: from the first option weighed to
    // the redeployments that follow it.
    static std::vector<std::string> amphibious_lines()
    {
        std::vector<std::string> lines;
        bool inside = false;
        for (const std::string& line : debug_log_lines()) {
            if (line.rfind("<AMPHIB", 0) == 0) inside = true;
            if (line.rfind("Scanning Look At Naval Redeploy", 0) == 0) break;
            if (inside) lines.push_back(line);
        }
        return lines;
    }

    ScriptedSeam seam;
};

TEST_F(DemoBritishLanding, TheCorpsSailsFromGibraltarAndLandsInMoroccoWithItsInvasionDepot)
{
    enter_first_phase_of(PHASE_NAVAL_MOVE);
    ai_play_naval_moves(MAJOR_GREAT_BRITAIN);
    expect_golden("data/golden/ai_amphibious_britain_1805_naval.txt", amphibious_lines());
    EXPECT_EQ(unit_info[kGibraltarCorps].area, LOCATION_ABOARD);
    EXPECT_EQ(unit_info[kGibraltarCorps].slot, kTransportFleet);
    EXPECT_EQ(ainfo[unit_info[kTransportFleet].area].is_sea, 1);

    clear_debug_log();
    enter_first_phase_of(PHASE_LAND_MOVE);
    ai_execute_landings(MAJOR_GREAT_BRITAIN);
    expect_golden("data/golden/ai_amphibious_britain_1805_landing.txt", debug_log_lines());
    EXPECT_EQ(unit_info[kGibraltarCorps].area, kRabat);
    EXPECT_EQ(get_carried_depot(kTransportFleet), kMaltaDepot);
    EXPECT_TRUE(seam.messages.empty()) << seam.messages.front().text;
}

}  // namespace
}  // namespace ardensk
