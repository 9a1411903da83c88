// The base of the battle-test fixtures: a fresh context, a scenario builder
// and the few steps every battle world shares (a battle opened in slot 0 of
// an area, a war both ways, a computer seat, the headlines written). Each
// fixture on it builds its own small map.
#pragma once

#include <string>
#include <vector>

#include "model/queries/battle_records.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk {

class BattleTest : public ContextTest {
protected:
    // Slot 0 of the area holds an undecided battle of the type between the
    // attacker and the defender, both sides at morale 3.0, no unit listed.
    BATTLE& open_battle(int area, int attacker, int defender, int type);

    // a and b at war, each toward the other.
    static void set_war(int a, int b);
    // Makes the nation's seat a computer player of the type.
    static void computer_seat(int nation, int player_type = 3);

    // Headlines in the order written, without their date.
    static std::vector<std::string> headlines_written();
    // Whether a headline holds the text.
    static bool has_headline(const std::string& text);

    ScenarioBuilder scenario;
};

}  // namespace ardensk
