// A small theatre for the combat tests: France, Great Britain, Spain,
// Prussia and Austria, France at war with Great Britain and Austria, land
// areas around Ulm and two seas, one unit class of each kind per nation, the
// pursuit and guard tables of the demo data, and helpers that place units
// and list them in a battle.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/queries/battle_records.h"
#include "platform/scripted_seam.h"
#include "support/battle_test.h"
#include "support/dice_seeds.h"
#include "support/table_fixture.h"

namespace ardensk {

class TheatreTest : public BattleTest {
protected:
    TheatreTest();

    ScriptedSeam seam;

    // The next rules table to build, from index 0.
    int next_table = 0;
    RulesTableBuilder table(const char* name, int row_step = 1) { return RulesTableBuilder(next_table++, name, row_step); }

    // Land areas: Ulm (10, Austrian) with its neighbours Danube (11, plain
    // border), Black Forest (12, forest, difficult border) and Alps (13,
    // across a strait). Seas: North Sea (20) and Channel (21), neighbours.
    static constexpr int kUlm = 10;
    static constexpr int kDanube = 11;
    static constexpr int kBlackForest = 12;
    static constexpr int kAlps = 13;
    static constexpr int kNorthSea = 20;
    static constexpr int kChannel = 21;
    // Brest (30): a French port on the North Sea, French held, made by french_port().
    static constexpr int kBrest = 30;
    void french_port();

    // Factors of a land unit: guard, infantry, militia, cavalry, artillery.
    struct Land {
        int guard = 0, infantry = 0, militia = 0, cavalry = 0, artillery = 0;
    };

    // A unit of the nation's class of the kind, named "<nation letters> <word><id>".
    COUNTER& placed(int id, int nation, int kind, int area, int box, const char* word);
    COUNTER& corps(int id, int nation, int area, int box, Land f);
    COUNTER& garrison(int id, int nation, int area, int box, int infantry, int militia);
    COUNTER& fleet(int id, int nation, int area, int box, int heavy, int light, int transports = 0);
    COUNTER& leader(int id, int nation, int area, int box, int strategic, int tactical, int seniority);

    // A battle of the type in slot 0 of the area, the attacker's and the
    // defender's units listed in their main groups, tallied.
    BATTLE& battle_of(int type, int area, int attacker, int defender, std::initializer_list<int> attackers,
                      std::initializer_list<int> defenders);

    void set_phase_type(int type);

    // The "pursuitclass", "pursuit" and "guardcommit" tables.
    void pursuit_tables();
    void guard_table();

    // A seed after which the next draws of random() pass the test, so that
    // a rule that rolls sees the dice a case needs.
    template <class Draws>
    static std::uint32_t seed_where(Draws&& draws) { return test::seed_dice_where(draws); }
    static void seed_for_d6(std::initializer_list<int> dice);
    static void seed_for_d10(std::initializer_list<int> dice);

};

}  // namespace ardensk
