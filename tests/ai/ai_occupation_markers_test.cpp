// City control and sieges after a land move, in London on the query map:
// a French corps stands in the field box opposite, France at war with
// Great Britain, and each case adds what else stands there.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/moves/occupation_markers.h"
#include "model/areas/area_record.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "rules/nations/nation_codes.h"
#include "support/case_print.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/query_scenario.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 30;
constexpr int kMovePhase = 1;

struct OccupationCase {
    const char* name;
    // A plain function pointer takes only lambdas without captures; they change the scenario
    // through the builder or through the global game tables.
    void (*arrange)(ScenarioBuilder& s);
    int holder;     // London's city controller after the move
    int siege;      // its siege flag
    int corps_box;  // where the French corps stands then
};

// Found by gtest through the argument's type; without it a failure would print the raw bytes of
// the struct.
void PrintTo(const OccupationCase& c, std::ostream* os) { *os << c.name; }

class Occupation : public ContextTest {
protected:
    void SetUp() override
    {
        build_held_in_summer(s);
        // The phase's type must be a land move, or the update does nothing; the last case of the
        // table changes it back to show this.
        phase_defs[kMovePhase].type = PHASE_LAND_MOVE;
        game_state.phase = kMovePhase;
        place(s, kCorps, kFrance, kCorpsClass, kLondon, AREALOC_FIELD_OPPOSING, {{FACTOR_INFANTRY, 4}});
    }

    ScenarioBuilder s;
};

class OccupationMarkers : public Occupation, public ::testing::WithParamInterface<OccupationCase> {};

void british_garrison(ScenarioBuilder& s, int box)
{
    place(s, 31, kBritain, kGarrisonClass, kLondon, box, {{FACTOR_INFANTRY, 2}});
}

// The corps starts in the opposing field box in each case. When it opens a siege from there it
// moves into whichever city box the garrison does not hold, so the box it ends in is checked along
// with the flags.
TEST_P(OccupationMarkers, TheMoversFieldUnitsTakeOrBesiegeTheCity)
{
    const OccupationCase& c = GetParam();
    c.arrange(s);
    // Taken after the case is arranged, so that only the update's own changes are compared and not
    // those of the setup.
    const ContextSnapshot before;
    update_occupation_markers(kFrance);
    const AINFO& london = ainfo[kLondon];
    EXPECT_EQ(london.city_controller, c.holder);
    EXPECT_EQ(london.siege, c.siege);
    // A siege must also raise a pending battle. The reverse does not hold: one case starts with a
    // battle pending and expects no siege, so the mark is checked only here.
    if (c.siege == 1) {
        EXPECT_EQ(london.battle_pending, 1);
    }
    EXPECT_EQ(unit_info[kCorps].slot, c.corps_box);
    EXPECT_EQ(before.unmarked_changes(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OccupationMarkers,
    ::testing::Values(
        OccupationCase{"AnUndefendedCityIsTaken", [](ScenarioBuilder&) {}, kFrance, 0, AREALOC_FIELD_OPPOSING},
        OccupationCase{"APendingBattleKeepsTheCity", [](ScenarioBuilder&) { ainfo[kLondon].battle_pending = 1; },
                       kBritain, 0, AREALOC_FIELD_OPPOSING},
        OccupationCase{"AGarrisonInTheFirstCityBoxIsBesiegedFromTheOther",
                       [](ScenarioBuilder& s) { british_garrison(s, AREALOC_CITY_FIRST); }, kBritain, 1,
                       AREALOC_CITY_OPPOSING},
        OccupationCase{"AGarrisonInTheOtherCityBoxIsBesiegedFromTheFirst",
                       [](ScenarioBuilder& s) { british_garrison(s, AREALOC_CITY_OPPOSING); }, kBritain, 1,
                       AREALOC_CITY_FIRST},
        OccupationCase{"ASiegeBattleFoughtThisPhaseStartsNoOther",
                       [](ScenarioBuilder& s) {
                           british_garrison(s, AREALOC_CITY_FIRST);
                           // The corps still moves into the free city box, but the siege flag
                           // stays 0 because this phase's siege battle has been fought.
                           ainfo[kLondon].siege_battle_done = 1;
                       },
                       kBritain, 0, AREALOC_CITY_OPPOSING},
        OccupationCase{"AMoverInACityBoxBesiegesTheOther",
                       [](ScenarioBuilder& s) {
                           british_garrison(s, AREALOC_CITY_FIRST);
                           // Corps 32 already faces the garrison from inside the city, so the
                           // siege starts with it and corps 30 stays in the field.
                           s.unit(32, "Fr 32", kFrance, kCorpsClass, kLondon, AREALOC_CITY_OPPOSING);
                       },
                       kBritain, 1, AREALOC_FIELD_OPPOSING},
        OccupationCase{"AnEnemyCorpsInTheFieldStopsEverything",
                       [](ScenarioBuilder& s) {
                           // The enemy corps holds the other field box, so the city is neither
                           // taken nor besieged, although no garrison stands in it.
                           place(s, 31, kBritain, kCorpsClass, kLondon, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
                       },
                       kBritain, 0, AREALOC_FIELD_OPPOSING},
        OccupationCase{"AFriendlyOccupierKeepsTheCityFromTheMover",
                       [](ScenarioBuilder& s) {
                           // Prussia is at war with Britain too, which makes its corps an occupier
                           // on the mover's side; the city then stays British instead of passing
                           // to France.
                           relate(kPrussia, kBritain, RELATION_WAR);
                           place(s, 31, kPrussia, kCorpsClass, kLondon, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
                       },
                       kBritain, 0, AREALOC_FIELD_OPPOSING},
        OccupationCase{"ACityOfANationAtPeaceIsLeftAlone",
                       [](ScenarioBuilder&) { relate(kFrance, kBritain, RELATION_NEUTRAL); }, kBritain, 0,
                       AREALOC_FIELD_OPPOSING},
        OccupationCase{"NothingChangesOutsideALandMove",
                       [](ScenarioBuilder&) { phase_defs[kMovePhase].type = PHASE_NAVAL_MOVE; }, kBritain, 0,
                       AREALOC_FIELD_OPPOSING}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

// Paris belongs to France itself, so the rule cannot rest on a war with the area's owner alone.
// The French corps stands in the first field box here, which shows that a mover in either field
// box can take a city.
TEST_F(Occupation, TheMoversOwnCityHeldByTheEnemyComesBack)
{
    ainfo[kParis].city_controller = kBritain;
    place(s, 33, kFrance, kCorpsClass, kParis, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 2}});
    update_occupation_markers(kFrance);
    EXPECT_EQ(ainfo[kParis].city_controller, kFrance);
}

}  // namespace
}  // namespace ardensk
