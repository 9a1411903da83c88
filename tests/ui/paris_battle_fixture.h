// A field battle at Paris on the demo game, set up from code for the battle
// window tests: Britain attacks France with up to three corps a side, both
// at morale 3.5, listed in the demo's battle layout; the window shows it
// with the step captions.
#pragma once

#include <string>
#include <vector>

#include "combat/battle_lists.h"
#include "combat/forms/battle_window.h"
#include "demo_battle_fixture.h"
#include "demo_land_move.h"
#include "model/queries/battle_records.h"
#include "model/session/map_selection.h"
#include "model/session/screen_layouts.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"

namespace ardensk::test {

class ParisBattleTest : public DemoBattleTest {
protected:
    void SetUp() override
    {
        DemoBattleTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_NE(screen_find("wqmlcombat"), -1);
        reset_combat_state();
        BATTLE& b = battles[kDemoParis][0];
        empty_battle_record(b, false);
        b.in_use_flag = 1;
        b.undecided = 1;
        b.area = kDemoParis;
        b.attacker = kDemoBritain;
        b.defender = kDemoFrance;
        b.type = BATTLE_TYPE_FIELD;
        b.day = 1;
        screen_reset("wqmlcombat");
        int given[2] = {0, 0};
        for (int unit : unit_info.used_indices()) {
            const int nation = unit_info[unit].nation;
            const int side = nation == kDemoBritain ? 0 : nation == kDemoFrance ? 1 : -1;
            if (side == -1 || given[side] == 3 || !unit_is_kind(unit, UNIT_KIND_CORPS)) continue;
            b.units[side][unit] = 1;
            screen_add_unit(unit, "wqmlcombat", side == 0 ? "Aunits" : "Dunits");
            ++given[side];
        }
        ASSERT_GT(given[0], 0);
        ASSERT_GT(given[1], 0);
        for (int side = 0; side < 2; ++side) {
            b.morale[side] = 3.5f;
            combat_block.start_morale[side] = 3.5f;
        }
        tally_battle_side_factors(kDemoParis, 0);
        Edit_Area = kDemoParis;
        battle_slot = 0;
        combat_step = 0;
    }

    std::vector<std::string> captions{"Attacker, Choose Your Chit", "Defender, Choose Your Chit", "", "", "", "", "",
                                      "", "", "", "", "", "", "", "The Battle Is Over", ""};

    // The window shown on the battle at Paris, with the step captions.
    void show_battle(Tcombatscr& window)
    {
        window.step_captions = captions;
        window.open_battle(kDemoParis, 0);
        window.show();
    }
};

}  // namespace ardensk::test
