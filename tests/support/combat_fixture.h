// Small battles built in code on the battle-test base: France (0) attacks
// Austria (6) in a land area, with corps, leaders and fleets whose factors
// the test sets.
#pragma once

#include <initializer_list>
#include <utility>

#include "model/queries/battle_records.h"
#include "model/store/store.h"
#include "model/units/unit_record.h"
#include "support/battle_test.h"

namespace ardensk {

class CombatTest : public BattleTest {
protected:
    static constexpr int kFrance = 0;
    static constexpr int kAustria = 6;
    static constexpr int kField = 40;     ///< the battle area, Austrian
    static constexpr int kVienna = 41;    ///< Austria's capital, a neighbour of the battle area
    static constexpr int kBohemia = 42;   ///< another Austrian neighbour
    static constexpr int kCorpsClass = 1;
    static constexpr int kLeaderClass = 2;
    static constexpr int kFleetClass = 3;

    CombatTest();

    // The battle in slot 0 of the field area, made the current battle.
    BATTLE& battle(int type);

    // A corps of the nation in box `box` of the area, listed on the side
    // with its current factors {type, count}, tallied.
    int corps(int id, int nation, int side, std::initializer_list<std::pair<int, int>> factors, int area = kField,
              int box = 0);

    // A leader listed on the side, commanding `commands` when it is not -1.
    int leader(int id, int nation, int side, int commands, int seniority = 1);

    // A fleet listed on the side with the given ship factors.
    int fleet(int id, int nation, int side, std::initializer_list<std::pair<int, int>> factors);

    // Two French corps and an Austrian corps with their leaders in a field
    // battle, French morale 5.0 against 3.5.
    BATTLE& field_armies();
    // Both sides' tallies recounted from the listed units.
    void retally();
};

}  // namespace ardensk
