// A computer-played Prussia ends its land move beside two enemy cities:
// Hanover, which nobody defends, and Vienna, whose garrison holds the city.
// Its corps stand where its land moves left them as its turn begins.
#include <gtest/gtest.h>

#include <cstring>

#include "combat/battle_record.h"
#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/store/store.h"
#include "model/units/unit_classes.h"
#include "rules/nations/nation_codes.h"
#include "support/sequencing_fixture.h"
#include "turns/player_phase.h"

namespace ardensk {
namespace {

constexpr int kHanover = 60;
constexpr int kVienna = 61;
constexpr int kCorpsClass = 0;
constexpr int kGarrisonClass = 1;

// Sets up one city that can be taken and one that must be besieged, so a single Prussian move
// shows both outcomes.
class ComputerLandCities : public SequencingTest {
protected:
    void SetUp() override
    {
        SequencingTest::SetUp();
        player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_MED_AI;
        game_state.phase = kLandMoveIndex;
        // Spain is on turn at the start, so ending its phase leads into Prussia's computer turn.
        game_state.current_nation = MAJOR_SPAIN;
        // Each nation keeps its own relation entry, so war is written in both directions.
        for (int enemy : {int{MAJOR_GREAT_BRITAIN}, int{MAJOR_AUSTRIA}}) {
            nation_info[MAJOR_PRUSSIA].relation[enemy] = RELATION_WAR;
            nation_info[enemy].relation[MAJOR_PRUSSIA] = RELATION_WAR;
        }
        city(kHanover, "Hanover", MAJOR_GREAT_BRITAIN);
        city(kVienna, "Vienna", MAJOR_AUSTRIA);
        build.unit_class(kCorpsClass, "Corps", UNIT_KIND_CORPS, MAJOR_PRUSSIA);
        build.unit_class(kGarrisonClass, "Garrison", UNIT_KIND_GARRISON, MAJOR_AUSTRIA);
        // The only unit inside a city: Hanover gets none, and that is the whole difference between
        // the two cities' defence.
        unit(40, MAJOR_AUSTRIA, kGarrisonClass, kVienna, AREALOC_CITY_FIRST);
        // Places the corps during Prussia's turn rather than in the setup. The test on nation and
        // phase keeps other computer turns from placing them. The callback uses the fixture
        // through `this`.
        computer.on_turn = [this](const ComputerTurn& turn) {
            if (turn.nation != MAJOR_PRUSSIA || turn.phase != kLandMoveIndex) return;
            unit(41, MAJOR_PRUSSIA, kCorpsClass, kHanover, AREALOC_FIELD_FIRST);
            unit(42, MAJOR_PRUSSIA, kCorpsClass, kVienna, AREALOC_FIELD_OPPOSING);
        };
    }

    void city(int area, const char* name, int owner)
    {
        AINFO& a = build.land_area(area, name, owner, area);
        std::strcpy(a.city_name, name);
        a.city_size = 2;
        // The owner holds the city at first, so a different controller later shows a capture.
        a.city_controller = owner;
    }

    void unit(int id, int nation, int class_index, int area, int box)
    {
        COUNTER& u = build.unit(id, "Unit", nation, class_index, area, box);
        u.lender = -1;
        u.land_flag = 1;
        // The same strength for all three units, 4 infantry in both entries.
        u.factors[FACTOR_INFANTRY][0] = u.factors[FACTOR_INFANTRY][1] = 4;
    }
};

TEST_F(ComputerLandCities, TheMoveTakesTheUndefendedCityAndBesiegesTheHeldOne)
{
    // One call carries the game through Prussia's whole turn; Turkey is the next nation to wait
    // for.
    EXPECT_EQ(end_player_phase(), MAJOR_TURKEY);
    EXPECT_EQ(ainfo[kHanover].city_controller, MAJOR_PRUSSIA);
    EXPECT_EQ(ainfo[kHanover].siege, 0);

    // The garrison keeps Vienna Austrian, so here the move must leave a siege instead of a new
    // controller.
    const AINFO& vienna = ainfo[kVienna];
    EXPECT_EQ(vienna.city_controller, MAJOR_AUSTRIA);
    EXPECT_EQ(vienna.siege, 1);
    EXPECT_EQ(vienna.siege_battle_done, 1);
    // The corps was placed in AREALOC_FIELD_OPPOSING, so this slot shows that the move shifted it.
    EXPECT_EQ(unit_info[42].slot, AREALOC_CITY_OPPOSING) << "the besiegers close in on the city";
    // Prussia's land combat, which follows its move, fought the siege.
    EXPECT_FALSE(battles[kVienna][0].in_use());
    EXPECT_EQ(vienna.battle_pending, 0);
}

}  // namespace
}  // namespace ardensk
