// The computer's supply step after its land move, on a short French road:
// Paris (30) and Champagne (31) are French, Vienna (32) beside them is
// Austria's, at war with France; Bavaria is France's free state. It is July.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/land/supply_and_forage.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/queries/dice.h"
#include "model/tables/game_definition_file.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "support/context_snapshot.h"
#include "support/context_test.h"
#include "support/dice_seeds.h"
#include "support/headline_lines.h"
#include "support/query_scenario.h"
#include "support/unit_fixtures.h"

namespace ardensk {
namespace {

using Lines = std::vector<std::string>;
using unit_fixtures::kBavaria;

// Checks two steps of the computer's supply: ai_execute_supply, which pays for corps fed by a
// depot, and ai_forage, which lets the remaining corps live off the land or lose factors. The
// fixture sets up the nations, three areas in a row and a land move phase; each test then places
// corps and calls one step for France. Both steps leave their outcome in a corps' supply_state: 1
// for supplied by depot, 2 for fed by foraging, 3 for a failed forage, with 0 meaning not yet
// dealt with. Money, factors, area and the written lines are compared as well.
constexpr int kParis = 30;
constexpr int kChampagne = 31;
constexpr int kVienna = 32;
constexpr int kCorpsClass = 0;
constexpr int kDepotClass = 1;
constexpr int kCorps = 1;

class AiSupply : public ContextTest {
protected:
    void SetUp() override
    {
        s.nation(MAJOR_FRANCE, "France", NATION_KIND_MAJOR).capital_area = kParis;
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR).capital_area = kVienna;
        s.nation(kBavaria, "Bavaria", NATION_KIND_MINOR);
        query_scenario::relate(MAJOR_FRANCE, MAJOR_AUSTRIA, RELATION_WAR);
        // Makes Bavaria's corps part of France's forage step, which one of the forage cases relies
        // on.
        query_scenario::relate(MAJOR_FRANCE, kBavaria, RELATION_FREE_STATE);
        s.province(1, "France", MAJOR_FRANCE);
        s.province(2, "Austria", MAJOR_AUSTRIA);
        for (int area : {kParis, kChampagne}) s.land_area(area, area == kParis ? "Paris" : "Champagne", MAJOR_FRANCE, 1);
        s.land_area(kVienna, "Vienna", MAJOR_AUSTRIA, 2);
        set_text(ainfo[kParis].city_name, "Paris");
        ainfo[kParis].city_size = 3;
        ainfo[kParis].city_controller = MAJOR_FRANCE;
        // A chain, not a triangle: Vienna touches Champagne but not Paris.
        s.connect(kParis, kChampagne, 0).connect(kChampagne, kVienna, 0);
        for (int area : {kParis, kChampagne, kVienna}) ainfo[area].weather_zone = WEATHER_ZONE_3;
        s.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, MAJOR_FRANCE);
        s.unit_class(kDepotClass, "Depot", UNIT_KIND_DEPOT, MAJOR_FRANCE);
        // The phase number is only an index into phase_defs, so the entry's type and
        // game_state.phase have to be set together to make this the land move.
        phase_defs[4].type = PHASE_LAND_MOVE;
        game_state.phase = 4;
        // Months count from 0, so 6 is July.
        game_state.month = 6;
        game_state.year = 1806;
        game_state.turn = 19;
        game_state.current_nation = MAJOR_FRANCE;
        // Comes last so that nothing logged during the setup can get into the exact log comparison
        // of the supply test.
        clear_debug_log();
    }

    // An unmoved corps with no movement points left.
    COUNTER& corps(int id, int area, int infantry, int militia, int nation = MAJOR_FRANCE)
    {
        COUNTER& u = s.unit(id, "1. Corps", nation, kCorpsClass, area, AREALOC_FIELD_FIRST);
        unit_fixtures::set_factor(u, FACTOR_INFANTRY, infantry, infantry);
        unit_fixtures::set_factor(u, FACTOR_MILITIA, militia, militia);
        u.land_flag = 1;
        u.start_area = area;
        // The whole path is emptied first and then starts at the corps' own area, which together
        // with start_area shows that it has not moved.
        for (int& entry : u.move_path) entry = -1;
        u.move_path[0] = area;
        u.movement_points = 0;
        u.supply_state = 0;
        return u;
    }

    ScenarioBuilder s;
};

TEST_F(AiSupply, TheTreasuryPaysForTheCorpsADepotSupplies)
{
    // The depot stands one area behind the two corps, so the supply has to reach from Paris to
    // Champagne.
    COUNTER& depot = s.unit(9, "Depot", MAJOR_FRANCE, kDepotClass, kParis, AREALOC_FIELD_FIRST);
    depot.start_area = kParis;
    corps(1, kChampagne, 4, 0);
    corps(2, kChampagne, 4, 0);
    nation_info[MAJOR_FRANCE].money = 10;
    ai_execute_supply(MAJOR_FRANCE);
    // Each of the two corps costs 1, so 10 becomes 8. The log gives the treasury before paying and
    // then after it.
    EXPECT_EQ(nation_info[MAJOR_FRANCE].money, 8);
    EXPECT_EQ(unit_info[1].supply_state, 1);
    EXPECT_EQ(unit_info[2].supply_state, 1);
    EXPECT_EQ(debug_log_lines(), (Lines{"<EXECUTING SUPPLY> France", "<SUPPLY COST> 2 <France MONEY> 10",
                                        "<France MONEY AFTER SUPPLY> 8"}));
}

// The corps forages in Vienna (value 4) unless a case says otherwise: with
// no modifiers, a die of 4 or less feeds it and a higher one costs the
// difference in factors, militia first.
struct ForageCase {
    const char* name;
    int nation;
    int area;
    int forage_value;
    int infantry;
    int militia;
    int supply_state_before;
    int die;  // 0: no roll is made
    // When the corps is destroyed this is 0 and not 3, as the last case shows.
    int supply_state_after;
    int infantry_after;
    int militia_after;
    int area_after;
    Lines headlines;  // "%s" stands for the corps' display name
};

void PrintTo(const ForageCase& c, std::ostream* os) { *os << c.name; }

// Fills in the first "%s" only; a line without one comes back unchanged.
std::string with_name(const std::string& line, const std::string& name)
{
    std::string text = line;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

class AiForage : public AiSupply, public ::testing::WithParamInterface<ForageCase> {};

TEST_P(AiForage, EachCorpsForagesOnceAndAFailureCostsItsFactors)
{
    const ForageCase& c = GetParam();
    ainfo[c.area].forage = static_cast<std::int8_t>(c.forage_value);
    // A reference to the live record, so the checks after the call see what foraging did to the
    // corps.
    COUNTER& u = corps(kCorps, c.area, c.infantry, c.militia, c.nation);
    u.supply_state = static_cast<std::int8_t>(c.supply_state_before);
    // Taken before the call, so the expected headlines use the name the corps had while it was
    // still on the map, even in the case that removes it.
    const std::string name = get_unit_display_name(kCorps);
    // Picks a seed whose first roll is the wanted die. The probe is a roll_d6 call of its own, so
    // the case holds only if foraging rolls the same kind of die first. With 0 the dice are left
    // unseeded.
    if (c.die != 0) test::seed_dice_where([&] { return roll_d6() == c.die; });
    // Taken after the scenario and the seeding, so that only what ai_forage itself changes is
    // measured against it.
    const ContextSnapshot before;

    // Called for France even when the corps is Bavarian: the free state's corps is handled in its
    // protector's step.
    ai_forage(MAJOR_FRANCE);

    EXPECT_EQ(u.supply_state, c.supply_state_after);
    EXPECT_EQ(u.factors[FACTOR_INFANTRY][COUNTER::factor_current], c.infantry_after);
    EXPECT_EQ(u.factors[FACTOR_MILITIA][COUNTER::factor_current], c.militia_after);
    EXPECT_EQ(u.area, c.area_after);
    Lines expected;
    for (const std::string& line : c.headlines) expected.push_back(with_name(line, name));
    EXPECT_EQ(headlines_in_written_order(), expected);
    EXPECT_EQ(before.unmarked_changes(), Lines{});
}

// With a forage value of 6 no die can be too high, so no roll is needed. At value 4 a die of 4
// still feeds the corps, while a 6 costs 6 - 4 = 2 factors: both militia go and the 4 infantry
// stay. A corps of 1 infantry under the same roll is wiped out and moved to the force pool; its
// headline still gives the difference of 2, and a second headline reports the elimination. In
// Champagne, or with supply_state already 3, nothing changes and nothing is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, AiForage,
    ::testing::Values(
        ForageCase{"AForageValueWellAboveTheModifiersNeedsNoRoll", MAJOR_FRANCE, kVienna, 6, 4, 2, 0, 0, 2, 4, 2,
                   kVienna, {"France %s Forage Successful"}},
        ForageCase{"AFreeStatesCorpsForagesToo", kBavaria, kVienna, 6, 4, 2, 0, 0, 2, 4, 2, kVienna,
                   {"Bavaria %s Forage Successful"}},
        ForageCase{"ACorpsWhereTheNationHasSupplyIsLeftAlone", MAJOR_FRANCE, kChampagne, 4, 4, 2, 0, 0, 0, 4, 2,
                   kChampagne, {}},
        ForageCase{"ACorpsThatForagedAlreadyIsPassedOver", MAJOR_FRANCE, kVienna, 6, 4, 2, 3, 0, 3, 4, 2, kVienna,
                   {}},
        ForageCase{"AGoodRollFeedsTheCorps", MAJOR_FRANCE, kVienna, 4, 4, 2, 0, 4, 2, 4, 2, kVienna,
                   {"France %s Forage Successful"}},
        ForageCase{"ABadRollCostsTheDifference", MAJOR_FRANCE, kVienna, 4, 4, 2, 0, 6, 3, 4, 0, kVienna,
                   {"France %s Failed Forage At Vienna, Lost 2 Factors"}},
        ForageCase{"ABadRollThatTakesTheLastFactorsSendsTheCorpsToThePool", MAJOR_FRANCE, kVienna, 4, 1, 0, 0, 6,
                   0, 0, 0, LOCATION_FORCE_POOL,
                   {"France %s Failed Forage At Vienna, Lost 2 Factors",
                    "France %s Eliminated At Vienna Due To Failed Forage"}}),
    [](const auto& test_case) { return std::string(test_case.param.name); });

}  // namespace
}  // namespace ardensk
