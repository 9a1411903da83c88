// The small map of the query tests on the battle-test base, for the tests of
// battle records, lists and the battle window: an emptied battle record
// opened between two nations, units listed with a side at their size class,
// and the current nation and phase type set.
#pragma once

#include "combat/battle_lists.h"
#include "model/queries/battle_records.h"
#include "model/tables/game_definition_state.h"
#include "model/units/unit_queries.h"
#include "rules/nations/nation_codes.h"
#include "support/battle_test.h"
#include "support/query_scenario.h"

namespace ardensk::battle_test {

using namespace query_scenario;

class BattleFixture : public BattleTest {
protected:
    BattleFixture() { build(s); }

    // Slot 0 of the area holds an undecided battle of the type.
    BATTLE& open(int area, int attacker, int defender, int type)
    {
        BATTLE& b = battles[area][0];
        empty_battle_record(b, false);
        b.in_use_flag = 1;
        b.undecided = 1;
        b.area = area;
        b.attacker = attacker;
        b.defender = defender;
        b.type = type;
        return b;
    }

    // A unit placed at the end of a box list, not engaged and not halted.
    COUNTER& unit(int id, int nation, int class_index, int area, int box,
                  std::initializer_list<std::pair<int, int>> factors = {})
    {
        COUNTER& u = place(s, id, nation, class_index, area, box, factors);
        u.battle_state = 0;
        u.move_flag = 0;
        return u;
    }

    // Lists the unit with the side at its size class.
    static void list(BATTLE& b, int side, int unit) { b.units[side][unit] = get_unit_size_class(unit); }

    // The battle window shows an empty screen layout `index`.
    static SCREEN& battle_window(int index)
    {
        SCREEN& screen = screens[index];
        clear_record(screen);
        set_text(screen.name, "battlescreen");
        for (auto& layer : screen.control_unit)
            for (std::int32_t& unit : layer) unit = -1;
        game_context.combat.battle_screen = index;
        return screen;
    }

    // The current nation plays its part of a phase of the type.
    static void phase(int nation, int phase_type)
    {
        game_context.game_definition.phase_defs[0].type = phase_type;
        game_state.phase = 0;
        game_state.current_nation = nation;
    }

    ScenarioBuilder& s = scenario;  ///< the short name these tests use
};

}  // namespace ardensk::battle_test
