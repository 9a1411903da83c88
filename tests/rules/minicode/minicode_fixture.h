// The ground the command buffer tests stand on: France (seat 0, the e-mail
// host) with Bavaria as its free state, Prussia (seat 3) and Saxony beside
// it, France's classes, two French land areas and a sea area.
#pragma once

#include <string>

#include "model/store/store.h"
#include "rules/minicode/minicode_buffers.h"
#include "support/unit_fixtures.h"

namespace ardensk::minicode_test {

using namespace unit_fixtures;

inline constexpr int kSaxony = 41;
inline constexpr int kParis = 10;
inline constexpr int kChampagne = 11;
inline constexpr int kChannel = 20;

class MinicodeScenario : public PlacementScenario {
protected:
    void SetUp() override
    {
        PlacementScenario::SetUp();
        s.nation(MAJOR_PRUSSIA, "Prussia", NATION_KIND_MAJOR);
        s.nation(kSaxony, "Saxony", NATION_KIND_MINOR);
        nation_info[kBavaria].relation[MAJOR_FRANCE] = RELATION_FREE_STATE;
        nation_info[MAJOR_FRANCE].relation[kBavaria] = RELATION_FREE_STATE;
        player_info[MAJOR_FRANCE].type = PLAYER_TYPE_EMAIL_HOST;
        player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_EMAIL_CLIENT;
        game_state.turn = 4;
    }

    // A French corps in Paris with 3 infantry and 1 cavalry.
    COUNTER& french_corps(int id)
    {
        COUNTER& corps = s.unit(id, "I Corps", MAJOR_FRANCE, kCorpsClass, kParis, AREALOC_FIELD_FIRST);
        set_factor(corps, FACTOR_INFANTRY, 6, 3);
        set_factor(corps, FACTOR_CAVALRY, 2, 1);
        return corps;
    }

    // Adds a command of the kind with the given arguments to the seat's
    // buffer; its slot.
    static int add(int nation, int kind, std::initializer_list<int> args, const std::string& text = "")
    {
        MinicodeCommand command;
        command.kind = kind;
        int i = 0;
        for (int a : args) command.arg[i++] = a;
        command.text = text;
        return mc_add(nation, command);
    }
};

}  // namespace ardensk::minicode_test
