// The insurrection areas a computer-played nation with the insurrection
// rule names: its own areas threatened by enemy corps next door or bordering
// an enemy first, then the capital of a province drawn at random, and none
// while an insurrection unit is ready to be placed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "ai/diplomacy/insurrection_areas.h"
#include "model/areas/geography.h"
#include "model/queries/dice.h"
#include "model/store/store.h"
#include "support/diplomacy_fixture.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace diplomacy_test;

constexpr int kVienna = 10;    ///< capital of its province
constexpr int kLinz = 11;      ///< next to Salzburg, where a French corps stands
constexpr int kInnsbruck = 12; ///< on the border of France's Bavaria-facing area
constexpr int kGraz = 13;      ///< quiet
constexpr int kSalzburg = 14;  ///< Austrian, occupied by France
constexpr int kStrasbourg = 15;

class AiInsurrectionAreas : public DiplomacyTest {
protected:
    AiInsurrectionAreas()
    {
        std::strcpy(nation_info[kAustria].special_rules, "1000001");
        s.province(0, "Lower Austria", kAustria).capital_area = kVienna;
        s.province(1, "Tyrol", kAustria).capital_area = kInnsbruck;
        s.land_area(kVienna, "Vienna", kAustria, 0);
        s.land_area(kLinz, "Linz", kAustria, 0);
        s.land_area(kInnsbruck, "Innsbruck", kAustria, 1);
        s.land_area(kGraz, "Graz", kAustria, 0);
        s.land_area(kSalzburg, "Salzburg", kAustria, 1).controller = MAJOR_FRANCE;
        s.land_area(kStrasbourg, "Strasbourg", kFrance, 2);
        s.connect(kLinz, kSalzburg, BORDER_PLAIN);
        s.connect(kInnsbruck, kStrasbourg, BORDER_PLAIN);
        s.connect(kVienna, kGraz, BORDER_PLAIN);
        relate(kAustria, kFrance, RELATION_WAR);
        unit(1, "French Corps", kFrance, kCorpsClass, kSalzburg, 0, 4);
    }

    static int slot(int i) { return nation_info[kAustria].insurrection_areas[i]; }
};

TEST_F(AiInsurrectionAreas, AThreatenedAreaAndAnAreaOnTheEnemysBorderComeFirstThenADrawnProvinceCapital)
{
    EXPECT_EQ(ai_count_threatened_neighbours(kAustria, kLinz), 1);
    EXPECT_EQ(ai_count_threatened_neighbours(kAustria, kGraz), 0);
    EXPECT_EQ(ai_area_borders_enemy(kAustria, kInnsbruck), kInnsbruck);
    EXPECT_EQ(ai_area_borders_enemy(kAustria, kLinz), kLinz) << "Salzburg's controller is at war with Austria";
    EXPECT_EQ(ai_area_borders_enemy(kAustria, kGraz), -1);
    nation_info[kAustria].insurrection_areas[0] = kGraz;
    ardensk::script_dice({kGraz, kVienna});  // Graz is no province capital; Vienna is
    ai_choose_insurrection_areas(kAustria);
    int chosen[3] = {slot(0), slot(1), slot(2)};
    std::sort(chosen, chosen + 3);
    EXPECT_EQ(chosen[0], kVienna);
    EXPECT_EQ(chosen[1], kLinz);
    EXPECT_EQ(chosen[2], kInnsbruck);
}

TEST_F(AiInsurrectionAreas, AnInsurrectionUnitReadyToBePlacedLeavesNoAreaChosen)
{
    nation_info[kAustria].insurrection_areas[0] = kGraz;
    COUNTER& levy = s.unit_off_map(2, "Landwehr", kAustria, kCorpsClass, -1);
    set_unit_factors(levy, {{FACTOR_MILITIA, 3}});
    std::strcpy(levy.type_code, "15");  // an insurrection unit
    unit(3, "French Raiders", kFrance, kCorpsClass, kGraz, 0, 2);
    ai_choose_insurrection_areas(kAustria);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(slot(i), -1) << i;
}

TEST_F(AiInsurrectionAreas, ANationWithoutTheRuleKeepsItsAreas)
{
    std::strcpy(nation_info[kAustria].special_rules, "1000000");
    nation_info[kAustria].insurrection_areas[0] = kGraz;
    ai_choose_insurrection_areas(kAustria);
    EXPECT_EQ(slot(0), kGraz);
}

}  // namespace
}  // namespace ardensk
