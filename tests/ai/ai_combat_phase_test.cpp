// The computer's combat phase on a small map: a sortie it is too weak for
// and a garrison attack are passed with their log lines, battles of the
// other kind wait, a battle it attacks in goes to its battle resolution,
// and its corps leave cities that hold no enemy any more.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/phase_entries.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/units/unit_classes.h"
#include "support/combat_fixture.h"
#include "support/golden_text.h"

namespace ardensk {
namespace {

class AiCombatPhase : public CombatTest {
protected:
    static constexpr int kGarrisonClass = 4;
    static constexpr int kSilesia = 43;  ///< a French city besieged by Austria
    static constexpr int kGalicia = 44;  ///< a field battle France attacks in

    AiCombatPhase()
    {
        scenario.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, -1);
        scenario.land_area(kSilesia, "Silesia", kFrance, 4);
        scenario.land_area(kGalicia, "Galicia", kAustria, 5);
        game_state.current_nation = kFrance;

        // The French garrison of Silesia, besieged by a stronger Austrian corps.
        scenario.unit(30, "Garrison", kFrance, kGarrisonClass, kSilesia, AREALOC_CITY_FIRST);
        set_unit_factors(unit_info[30], {{FACTOR_INFANTRY, 2}});
        placed_corps(31, kAustria, kSilesia, AREALOC_CITY_OPPOSING, 10);
        ainfo[kSilesia].siege = 1;
        pending(kSilesia, BATTLE_TYPE_SIEGE);

        // A garrison attack in Bohemia.
        placed_corps(32, kFrance, kBohemia, AREALOC_FIELD_FIRST, 6);
        scenario.unit(33, "Garrison", kAustria, kGarrisonClass, kBohemia, AREALOC_CITY_FIRST);
        set_unit_factors(unit_info[33], {{FACTOR_INFANTRY, 2}});
        pending(kBohemia, BATTLE_TYPE_GARRISON_ATTACK);

        // A French corps left in Vienna's city box with no enemy about.
        placed_corps(34, kFrance, kVienna, AREALOC_CITY_OPPOSING, 4);
        ainfo[kVienna].siege = 1;
        clear_debug_log();
    }

    void placed_corps(int id, int nation, int area, int box, int infantry)
    {
        COUNTER& u = scenario.unit(id, "Corps", nation, kCorpsClass, area, box);
        u.land_flag = 1;
        set_unit_factors(u, {{FACTOR_INFANTRY, infantry}});
    }

    void pending(int area, int type)
    {
        BATTLE& b = scenario.battle(area, 0, kFrance, kAustria);
        b.area = area;
        b.type = type;
        ainfo[area].battle_pending = 1;
    }
};

TEST_F(AiCombatPhase, ALandPhasePassesAWeakSortieAndAGarrisonAttackAndLeavesEmptyCities)
{
    ai_play_combat(kFrance, kAiCombatLand, -1);
    expect_golden("ai/golden/combat_phase_passes.txt", debug_log_lines());
    EXPECT_EQ(ainfo[kSilesia].battle_pending, 0) << "the sortie is too weak";
    EXPECT_EQ(ainfo[kBohemia].battle_pending, 0) << "garrison attacks are passed";
    // Back in the field; the placement rules choose which field box.
    EXPECT_TRUE(unit_info[34].slot == AREALOC_FIELD_FIRST || unit_info[34].slot == AREALOC_FIELD_OPPOSING)
        << unit_info[34].slot;
    EXPECT_EQ(ainfo[kVienna].siege, 0);
    EXPECT_EQ(unit_info[31].slot, AREALOC_CITY_OPPOSING) << "an enemy corps stays where it is";
    EXPECT_EQ(ainfo[kSilesia].siege, 1);
}

TEST_F(AiCombatPhase, ANavalPhaseLeavesTheLandBattlesAlone)
{
    ai_play_combat(kFrance, kAiCombatNaval, -1);
    const std::vector<std::string> expected = {"[AI NAVAL COMBAT]" + std::string(46, '*'), "Nation = France"};
    EXPECT_EQ(debug_log_lines(), expected);
    EXPECT_EQ(ainfo[kBohemia].battle_pending, 1);
}

TEST_F(AiCombatPhase, AFieldBattleItAttacksInGoesToItsBattleResolution)
{
    placed_corps(35, kFrance, kGalicia, AREALOC_FIELD_FIRST, 8);
    placed_corps(36, kAustria, kGalicia, AREALOC_FIELD_OPPOSING, 4);
    pending(kGalicia, BATTLE_TYPE_FIELD);
    battles[kGalicia][0].units[0][35] = 2;
    battles[kGalicia][0].units[1][36] = 2;
    ai_play_combat(kFrance, kAiCombatLand, kGalicia);
    const std::vector<std::string>& lines = debug_log_lines();
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[2], "Combat->(AREA)[44]Galicia (ATTACKER)[0]France (DEFENDER)[6]Austria");
    EXPECT_EQ(ainfo[kBohemia].battle_pending, 1) << "only the area asked for is fought";
}

}  // namespace
}  // namespace ardensk
