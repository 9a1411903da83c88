// The end of France's land movement on the demo scenario: a French corps
// that moved into an Austrian corps's area, with France and Austria at
// war, makes a field battle that the land-combat phase finds.
#include <gtest/gtest.h>

#include "built_scenario.h"
#include "combat/battle_record_leaders.h"
#include "combat/battle_records.h"
#include "combat/phase_battles.h"
#include "model/areas/area_placement.h"
#include "model/store/scenario_database.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/paths.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"

namespace ardensk {
namespace {

constexpr int kFrance = MAJOR_FRANCE;
constexpr int kAustria = MAJOR_AUSTRIA;

class DemoPhaseBattles : public ContextTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(test::load_built_scenario(), DB_OK);
        set_game_folder(test::built_game_folder());
        char name[kGdfNameSize] = {};
        ASSERT_EQ(find_gdf_file(name), 1);
        load_gdf(name, 1);
    }

    // The first corps of the nation standing in a field box of a land area.
    static int corps_in_the_field(int nation)
    {
        for (int u : unit_info.used_indices()) {
            const COUNTER& c = unit_info[u];
            if (c.nation != nation || !unit_is_kind(u, UNIT_KIND_CORPS) || !ainfo.used(c.area)) continue;
            if (ainfo[c.area].is_sea == 0 && (c.slot == AREALOC_FIELD_FIRST || c.slot == AREALOC_FIELD_OPPOSING))
                return u;
        }
        return -1;
    }

    static int phase_of_type(int type)
    {
        for (int i = 0; i < kPhaseCount; ++i)
            if (phase_defs[i].type == type) return i;
        return -1;
    }

    static int land_factors(int unit)
    {
        int sum = 0;
        for (int t = 0; t < FACTOR_FIRST_SHIP; ++t) sum += unit_info[unit].factors[t][COUNTER::factor_current];
        return sum;
    }
};

TEST_F(DemoPhaseBattles, AFrenchCorpsMovedOntoAnAustrianCorpsMakesAFieldBattle)
{
    const int austrian = corps_in_the_field(kAustria);
    const int french = corps_in_the_field(kFrance);
    ASSERT_NE(austrian, -1);
    ASSERT_NE(french, -1);
    const int area = unit_info[austrian].area;
    const int facing = unit_info[austrian].slot == AREALOC_FIELD_FIRST ? AREALOC_FIELD_OPPOSING : AREALOC_FIELD_FIRST;
    nation_info[kFrance].relation[kAustria] = RELATION_WAR;
    nation_info[kAustria].relation[kFrance] = RELATION_WAR;
    // The two corps are a match, so that the battle is fought rather than trivial.
    unit_info[french].factors[FACTOR_INFANTRY][COUNTER::factor_current] =
        static_cast<std::int8_t>(land_factors(austrian));

    ASSERT_EQ(remove_from_area(unit_info[french].area, unit_info[french].slot, french) >= 0, true);
    ASSERT_EQ(add_to_area(french, area, facing), kPlacementDone);
    ASSERT_EQ(unit_info[french].slot, facing) << "area " << area;

    const int land_move = phase_of_type(PHASE_LAND_MOVE);
    const int land_combat = phase_of_type(PHASE_LAND_COMBAT);
    ASSERT_NE(land_move, -1);
    ASSERT_NE(land_combat, -1);
    game_state.phase = land_move;
    game_state.current_nation = kFrance;

    // What the end of France's land movement does.
    clear_all_battles();
    reset_combat_state();
    mark_battle_areas(-1);
    create_phase_battles(PHASE_LAND_MOVE, -1);

    EXPECT_EQ(ainfo[area].battle_pending, 1);
    const BATTLE& b = battles[area][0];
    ASSERT_TRUE(b.in_use()) << "area " << area;
    EXPECT_EQ(b.undecided, 1);
    EXPECT_EQ(b.type, BATTLE_TYPE_FIELD);
    EXPECT_EQ(b.attacker, kFrance);
    EXPECT_EQ(b.defender, kAustria);
    EXPECT_NE(b.units[0][french], -1);
    EXPECT_NE(b.units[1][austrian], -1);
    EXPECT_EQ(b.winner, kBattleNoWinner);
    EXPECT_GE(count_battle_side_corps(area, 0, 0), 1);
    EXPECT_GE(count_battle_side_corps(area, 0, 1), 1);

    game_state.phase = land_combat;
    EXPECT_EQ(find_attacker_battle_slot(kFrance, area), 0);
    const int first = find_next_battle_area(kFrance, land_combat);
    ASSERT_NE(first, -1);
    EXPECT_LE(first, area) << "the battle list is walked in area order";
    EXPECT_EQ(find_attacker_battle_slot(kAustria, area), -1) << "Austria defends";
}

}  // namespace
}  // namespace ardensk
