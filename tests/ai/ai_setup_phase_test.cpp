// The computer's setup phase on the small diplomatic world: a major draws
// one of its prepared setup variants, a minor places and fills its units
// one by one (its reasoning compared with golden logs), France tops up the
// garrisons of its fleets' ports, and the fixed ports and the main army's
// area a unit is placed in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/economy/placement_areas.h"
#include "ai/phase_entries.h"
#include "ai/setup_phase.h"
#include "games/setup_files.h"
#include "model/areas/area_unit_sums.h"
#include "model/areas/force_pools.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/areas/area_placement.h"
#include "rules/nations/nation_record.h"
#include "support/diplomacy_fixture.h"
#include "support/golden_text.h"
#include "support/temp_folder.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;
namespace fs = std::filesystem;

constexpr int kMinorGarrisonClass = 5;
constexpr int kFrenchGarrisonClass = 6;
constexpr int kTurn = 1;
constexpr int kMunich = 20;
// The test reads the drawn variant from the corps's area, so 32 means that variant 2 was laid out.
constexpr int kVariantArea = 30;  ///< variant v puts Austria's corps into area 30 + v
constexpr int kAustrianCorps = 3;
// Area 39 lies outside the three variant areas, so a corps still found there was moved by no
// variant.
constexpr int kVienna = kVariantArea + 9;

// Fixture for ai_play_setup and the placement behind it. The constructor gives the game a name,
// empty pools and a temporary folder for setup files; each test then adds the forces of one nation
// through a helper, runs the phase, and reads units, pools and log. Austria stands for majors with
// prepared variants, Bavaria for minors, and France for the garrisons, free states and fixed
// ports.
class ComputerSetup : public DiplomacyTest {
protected:
    ComputerSetup()
    {
        // The short name "demo" becomes part of the setup file names, as in Audemo_draft.set.
        s.header("Demo", "demo", "");
        s.unit_class(kMinorGarrisonClass, "Garrison", UNIT_KIND_GARRISON, kBavaria);
        s.unit_class(kFrenchGarrisonClass, "French Garrison", UNIT_KIND_GARRISON, kFrance);
        for (int n : nation_info.used_indices()) force_pool_clear_turn(n, -1);
        game_state.year = 1805;
        game_state.turn = kTurn;
        // The folder has to exist before the helper below saves and renames files in it.
        fs::create_directories(folder.path() / "Setups");
        // Cleared last, so that the logs compared later begin with the phase under test.
        clear_debug_log();
    }

    // Austria's setup variants: variant v holds its corps in area 30 + v.
    // The live corps waits in Vienna (area 39) until one is laid out.
    void austrian_variants(const std::vector<int>& variants)
    {
        // The variants are made by the game's own saving: the corps is moved to the variant's
        // area, the position is saved as a draft, and the draft is renamed to the numbered name
        // under which the computer looks for it. Leaving a number out of the list makes a gap in
        // the files.
        computer_plays(kAustria);
        for (int v = 0; v < 3; ++v) s.land_area(kVariantArea + v, "Variant Area", kAustria, 0);
        s.land_area(kVienna, "Vienna", kAustria, 0);
        unit(kAustrianCorps, "I Corps", kAustria, kCorpsClass, kVienna, 0, 6);
        for (int v : variants) {
            move_corps(kVariantArea + v);
            // A failed ASSERT leaves this helper only, not the test that called it, which would go
            // on without the remaining files.
            ASSERT_EQ(save_setup_file(kAustria, "draft"), kSetupDone);
            fs::rename(folder.path() / "Setups" / "Audemo_draft.set",
                       folder.path() / "Setups" / ("AIAudemo_" + std::to_string(v) + ".set"));
        }
        // Without this the corps would still stand in the area of the last variant saved, and a
        // setup that did nothing could pass for one that laid it out.
        move_corps(kVienna);
    }

    static void move_corps(int area)
    {
        const COUNTER& corps = unit_info[kAustrianCorps];
        // The removal has to come first, while the counter still holds the area and slot it is to
        // be taken from.
        remove_from_area(corps.area, corps.slot, kAustrianCorps);
        add_to_area(kAustrianCorps, area, AREALOC_FIELD_FIRST);
    }

    // Bavaria with its capital Munich, an empty corps and a fleet waiting
    // off the map, and 6 infantry and 2 cavalry (or `infantry` and none)
    // in its pool.
    void bavarian_forces(int infantry, int cavalry)
    {
        AINFO& munich = s.land_area(kMunich, "Munich", kBavaria, 0);
        std::snprintf(munich.city_name, sizeof munich.city_name, "Munich");
        munich.city_size = 2;
        nation_info[kBavaria].capital_area = kMunich;
        COUNTER& corps = s.unit_off_map(1, "BavI Corps", kBavaria, kCorpsClass, LOCATION_UNPLACED);
        set_unit_factors(corps, {{FACTOR_INFANTRY, 8}, {FACTOR_CAVALRY, 2}});
        // Only the current counts are cleared. The maxima of 8 infantry and 2 cavalry stay as the
        // room that the setup fills from the pool.
        corps.factors[FACTOR_INFANTRY][COUNTER::factor_current] = 0;
        corps.factors[FACTOR_CAVALRY][COUNTER::factor_current] = 0;
        COUNTER& fleet = s.unit_off_map(2, "BavFleet", kBavaria, kFleetClass, LOCATION_UNPLACED);
        set_unit_factors(fleet, {{FACTOR_HEAVY_SHIPS, 2}});
        fleet.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 0;
        force_pool_add(kBavaria, kTurn, FACTOR_INFANTRY, infantry);
        force_pool_add(kBavaria, kTurn, FACTOR_CAVALRY, cavalry);
        // The pool has ships enough to fill the fleet, so if it stays empty the lack of a port is
        // the reason.
        force_pool_add(kBavaria, kTurn, FACTOR_HEAVY_SHIPS, 2);
    }

    // A French port with a fleet ready to sail and a garrison of 3.
    COUNTER& french_port_with_garrison()
    {
        computer_plays(kFrance);
        AINFO& port = s.land_area(50, "Le Havre", kFrance, 0);
        std::snprintf(port.city_name, sizeof port.city_name, "Le Havre");
        port.city_size = 2;
        port.port = PORT_LARGE;
        COUNTER& fleet = unit(4, "Channel Fleet", kFrance, kFleetClass, 50, AREALOC_PORT, 4);
        fleet.movement = 4;
        fleet.movement_points = 4;
        COUNTER& garrison = unit(5, "Le Havre", kFrance, kFrenchGarrisonClass, 50, AREALOC_CITY_FIRST, 3);
        // The garrison holds 3 of 10, which leaves room for either of the two levels the cases
        // expect.
        garrison.factors[FACTOR_INFANTRY][COUNTER::factor_maximum] = 10;
        return garrison;
    }

    // Members are built before the constructor's body runs, so the path is ready when the Setups
    // folder is made.
    TempGameFolder folder;
};

struct VariantCase {
    const char* what;
    std::vector<int> variants;  ///< the variant files there are
    int draw;                   ///< the die scripted for the draw
    int count;                  ///< the variants counted
    int corps_area;             ///< where Austria's corps stands after its setup
};

// GoogleTest finds this by its name and prints the description when a case fails, in place of the
// raw bytes of the struct.
void PrintTo(const VariantCase& c, std::ostream* os) { *os << c.what; }

class ComputerSetupVariants : public ComputerSetup, public ::testing::WithParamInterface<VariantCase> {};

TEST_P(ComputerSetupVariants, AMajorLaysOutTheVariantItDrawsAmongTheFilesCountedFromZero)
{
    austrian_variants(GetParam().variants);
    // The count is of the files that exist, not of the highest number: files 0 and 2 give 2.
    EXPECT_EQ(ai_count_setup_variants(kAustria), GetParam().count);
    // The die is scripted before the phase, so the draw is fixed.
    ardensk::script_dice({GetParam().draw});
    ai_play_setup(kAustria);
    EXPECT_EQ(unit_info[kAustrianCorps].area, GetParam().corps_area);
    EXPECT_NE(ai_nation[kAustria].borders[kAustria], -1) << "the borders are known after the setup";
}

// The draw runs from 0 to the count less one, whatever numbers the files bear. With files 0 and 2
// a draw of 1 points at a missing file, and the corps stays in Vienna. With a single file the
// scripted 1 is not used, and variant 0 is laid out.
INSTANTIATE_TEST_SUITE_P(
    Cases, ComputerSetupVariants,
    ::testing::Values(VariantCase{"three files, the third drawn", {0, 1, 2}, 2, 3, kVariantArea + 2},
                      VariantCase{"one file, never a draw", {0}, 1, 1, kVariantArea},
                      VariantCase{"a gap: variant 1 drawn is missing", {0, 2}, 1, 2, kVienna}));

TEST_F(ComputerSetup, TheDrawnVariantIsLogged)
{
    austrian_variants({0, 1, 2});
    ardensk::script_dice({1});
    ai_play_setup(kAustria);
    expect_golden("ai/golden/setup_variant.txt", debug_log_lines());
}

TEST_F(ComputerSetup, AMinorGarrisonsItsCapitalPlacesItsCorpsThereAndLeavesAFleetWithoutAPortWaiting)
{
    bavarian_forces(6, 2);
    ai_play_setup(kBavaria);
    expect_golden("ai/golden/setup_minor.txt", debug_log_lines());
    // The corps stands in the capital while the pool below is empty, so garrison and corps have
    // shared out the 6 infantry and 2 cavalry between them.
    EXPECT_EQ(unit_info[1].area, kMunich);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_CAVALRY), 0);
    EXPECT_EQ(unit_info[2].area, LOCATION_UNPLACED) << "no port for the fleet";
    EXPECT_EQ(unit_info[2].factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current], 0);
}

TEST_F(ComputerSetup, AMinorWithAFewInfantryAndNoCavalryOnlyGarrisonsItsCapital)
{
    bavarian_forces(2, 0);
    ai_play_setup(kBavaria);
    EXPECT_EQ(unit_info[1].area, LOCATION_UNPLACED);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_INFANTRY), 0);
    // The 2 infantry have gone into the city itself and the corps stays off the map, so nothing is
    // left to fill it with.
    EXPECT_EQ(sum_own_city_land_factors(kBavaria, kMunich), 2);
}

TEST_F(ComputerSetup, AUnitTakesEveryMilitiaFactorItHasRoomForThoughTheDrawTakesAThirdOfTheRoom)
{
    bavarian_forces(0, 2);
    COUNTER& corps = unit_info[1];
    // Room for militia is added to a corps that has none by default. A third of 5 would leave most
    // of the militia in the pool, so the full 5 below shows that the filling does not stop at one
    // such draw.
    corps.factors[FACTOR_MILITIA][COUNTER::factor_maximum] = 5;
    force_pool_add(kBavaria, kTurn, FACTOR_MILITIA, 5);
    ai_play_setup(kBavaria);
    EXPECT_EQ(corps.area, kMunich);
    EXPECT_EQ(corps.factors[FACTOR_MILITIA][COUNTER::factor_current], 5);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_MILITIA), 0);
}

TEST_F(ComputerSetup, AMajorPlacingByHandFillsTheUnitsOfItsFreeStatesFromTheirPools)
{
    computer_plays(kFrance);
    // Only France's side of the relation is set. Bavaria is not given to the computer here; its
    // units are placed during France's setup.
    relate_one_way(kFrance, kBavaria, RELATION_FREE_STATE);
    bavarian_forces(6, 2);
    ai_play_setup(kFrance);
    const COUNTER& corps = unit_info[1];
    EXPECT_EQ(corps.area, kMunich);
    // The corps takes all 6 infantry, so none of them goes to a garrison in Munich, unlike when
    // Bavaria sets itself up.
    EXPECT_EQ(corps.factors[FACTOR_INFANTRY][COUNTER::factor_current], 6);
    EXPECT_EQ(corps.factors[FACTOR_CAVALRY][COUNTER::factor_current], 2);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_INFANTRY), 0);
    EXPECT_EQ(force_pool_count(kBavaria, kTurn, FACTOR_CAVALRY), 0);
    const std::vector<std::string>& log = debug_log_lines();
    EXPECT_NE(std::find(log.begin(), log.end(), "Setup Free State = Bavaria"), log.end());
}

struct PortCase {
    const char* what;
    bool britain_computer;
    int garrison_infantry;
};

void PrintTo(const PortCase& c, std::ostream* os) { *os << c.what; }

class FrenchPortGarrisons : public ComputerSetup, public ::testing::WithParamInterface<PortCase> {};

TEST_P(FrenchPortGarrisons, FranceBringsTheGarrisonOfItsFleetsPortUpByWhoPlaysBritain)
{
    // The reference is to the live counter, so the check after the phase reads the new strength.
    // The test puts nothing into France's pool.
    COUNTER& garrison = french_port_with_garrison();
    if (GetParam().britain_computer) computer_plays(kBritain);
    ai_play_setup(kFrance);
    EXPECT_EQ(garrison.factors[FACTOR_INFANTRY][COUNTER::factor_current], GetParam().garrison_infantry);
}

// From 3 factors the garrison goes to 5 against a computer Britain, and to its maximum of 10
// against a person.
INSTANTIATE_TEST_SUITE_P(Cases, FrenchPortGarrisons,
                         ::testing::Values(PortCase{"Britain played by the computer", true, 5},
                                           PortCase{"Britain played by a person", false, 10}));

TEST_F(ComputerSetup, AFrenchFleetThatCanRefitInBothFixedPortsGoesToTheLaterOne)
{
    // Both ports get the same name, size and ships, so the area number is the only thing that can
    // decide between them.
    for (int port : {93, 117}) {
        AINFO& a = s.land_area(port, "French Port", kFrance, 0);
        a.port = PORT_LARGE;
        // Two heavy ships built there last turn.
        a.pool_type[0] = FACTOR_HEAVY_SHIPS;
        a.pool_qty[0] = 2;
        a.pool_turn[0] = kTurn - 1;
    }
    COUNTER& fleet = s.unit_off_map(6, "Fleet", kFrance, kFleetClass, LOCATION_UNPLACED);
    // Room for 4 heavy ships, all of it empty, lets the 2 built in either port be taken up, so
    // each port qualifies.
    set_unit_factors(fleet, {{FACTOR_HEAVY_SHIPS, 4}});
    fleet.factors[FACTOR_HEAVY_SHIPS][COUNTER::factor_current] = 0;
    EXPECT_EQ(ai_placement_area(kFrance, 6), 117);
}

}  // namespace
}  // namespace ardensk
