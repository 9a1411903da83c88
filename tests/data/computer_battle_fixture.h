// Battles fought by the computer for both sides on the small battle map of
// the combat fixture, with the demo's rules tables and program texts: France
// attacks Austria in Moravia during the land combat phase, both computer
// played, with seeded dice.
#pragma once

#include <string>
#include <vector>

#include "combat/battle_record.h"
#include "support/combat_fixture.h"

namespace ardensk {

class ComputerBattleTest : public CombatTest {
protected:
    void SetUp() override;

    // The debug lines written since the fixture began.
    static std::vector<std::string> developer_lines();
    // The battle log lines the combat block keeps.
    static std::vector<std::string> battle_log();
    // A garrison of the nation in city box `box` of the battle area with
    // the given infantry, under the standing orders.
    int garrison(int id, int nation, int box, int infantry, int orders);
};

}  // namespace ardensk
