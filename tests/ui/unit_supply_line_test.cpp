// The supply lines of the status line on the small map of the queries: a
// French depot in Paris feeds the corps in the land movement phase.
#include "ui/unit_supply_line.h"

#include <gtest/gtest.h>

#include "model/headlines/headline_log.h"
#include "model/session/map_selection.h"
#include "model/store/store.h"
#include "model/tables/game_definition_file.h"
#include "model/tables/game_definition_record.h"
#include "model/units/unit_classes.h"
#include "platform/scripted_seam.h"
#include "rules/areas/area_placement.h"
#include "support/context_test.h"
#include "support/query_scenario.h"
#include "support/scenario_builder.h"

namespace ardensk {
namespace {

using namespace query_scenario;

constexpr int kCorps = 1;
constexpr int kDepot = 2;

// Keeps a French depot in Paris and a land movement phase ready, so that a test only has to add
// corps and choose the selected unit.
class UnitSupplyLine : public ContextTest {
protected:
    UnitSupplyLine()
    {
        // The scenario comes first, since the phase, nation and depot set below are changes on top
        // of it.
        build_held_in_summer(s);
        game_state.phase = 0;
        phase_defs[0].type = PHASE_LAND_MOVE;
        game_state.current_nation = kFrance;
        place(s, kDepot, kFrance, kDepotClass, kParis, AREALOC_FIELD_FIRST);
    }

    // Places a French corps of 5 infantry and returns the stored unit, so that changes by the
    // caller reach the game. A second corps needs an id of its own, or it would reuse unit 1.
    COUNTER& corps_in(int area, int id = kCorps)
    {
        COUNTER& u = place(s, id, kFrance, kCorpsClass, area, AREALOC_FIELD_FIRST, {{FACTOR_INFANTRY, 5}});
        u.land_flag = 1;
        return u;
    }

    ScenarioBuilder s;
    ScriptedSeam seam;
};

TEST_F(UnitSupplyLine, TheLineOfTheSelectedUnit)
{
    // Lorraine is French (forage modifier -1), Berlin Prussian; each point
    // of movement left takes 1 off the modifiers, a forced march adds 1.
    struct Case {
        const char* name;
        int area;               ///< where the corps stands
        // Compared with the sum of the modifiers. In Lorraine with 2 points left the sum is -1 - 2
        // = -3: a value of 2 lies five above it and is shown as "2(-3)", while 3 lies six above
        // and gives "Auto!".
        int forage;             ///< the area's forage value
        int movement_points;
        const char* type_code;  ///< its special type
        // A 1 stands for a forced march and adds 1 to the modifiers. Lorraine then has -1 - 2 + 1
        // = -2, and Berlin has 0 + 1 = 1, which is above its forage value of 0 and so rules the
        // march out.
        int forage_status;
        // The values 2, 3 and 4 each replace the forage and depot text with a fixed message.
        int supply_state;
        int phase_type;
        const char* line;  ///< the status line after the call
    } cases[] = {
        {"a depot beside it", kLorraine, 2, 2, "", 0, 0, PHASE_LAND_MOVE, "[FORAGE] 2(-3)  [DEPOT] Paris / $1.0"},
        {"a forage value six above the modifiers", kLorraine, 3, 2, "", 0, 0, PHASE_LAND_MOVE,
         "[FORAGE] Auto!    [DEPOT] Paris / $1.0"},
        {"three route steps from the depot", kBerlin, 0, 0, "", 0, 0, PHASE_LAND_MOVE,
         "[FORAGE] 0(0)  [DEPOT] Paris / $3.0"},
        {"a forced march", kLorraine, 2, 2, "", 1, 0, PHASE_LAND_MOVE, "[FORAGE] 2(-2)  Forced March!"},
        {"modifiers above the forage value", kBerlin, 0, 0, "", 1, 0, PHASE_LAND_MOVE,
         "[FORAGE] CANNOT Forced March!"},
        {"a Cossack needs no depot", kLorraine, 2, 2, kCossackCode, 0, 0, PHASE_LAND_MOVE, "Supply Not Required!"},
        {"already foraged", kLorraine, 2, 2, "", 0, 2, PHASE_LAND_MOVE, "Already Foraged"},
        {"a failed forage", kLorraine, 2, 2, "", 0, 3, PHASE_LAND_MOVE, "Failed Forage"},
        {"fed by an enemy depot", kLorraine, 2, 2, "", 0, 4, PHASE_LAND_MOVE, "Used Enemy Depot"},
        {"outside land movement nothing is written", kLorraine, 2, 2, "", 0, 0, PHASE_BUILDS, "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COUNTER& u = corps_in(c.area);
        ainfo[c.area].forage = static_cast<std::int8_t>(c.forage);
        u.movement = u.movement_points = static_cast<std::int8_t>(c.movement_points);  // not moved yet
        set_text(u.type_code, c.type_code);
        u.forage_status = static_cast<std::int8_t>(c.forage_status);
        u.supply_state = static_cast<std::int8_t>(c.supply_state);
        phase_defs[0].type = c.phase_type;
        unit_selected = kCorps;
        // A known text goes in first, so that a call that writes nothing can be told from one that
        // clears the line.
        show_status("before");
        show_unit_supply_status();
        EXPECT_EQ(status_line().text, c.line);
        // Takes the corps out of its area again, because the next case places the same unit anew,
        // often in the same area.
        remove_from_area(u.area, u.slot, kCorps);
    }
}

TEST_F(UnitSupplyLine, NoUnitAGarrisonOrALeaderWritesNothing)
{
    place(s, 3, kFrance, kGarrisonClass, kParis, AREALOC_CITY_FIRST);
    place(s, 4, kFrance, kLeaderClass, kParis, AREALOC_FIELD_FIRST);
    // Besides the garrison and the leader, the loop tries -1 for no selection and the unit count,
    // which is one past the last valid index.
    for (int unit : {-1, 3, 4, kUnitCount}) {
        SCOPED_TRACE(unit);
        unit_selected = unit;
        show_status("before");
        show_unit_supply_status();
        EXPECT_EQ(status_line().text, "before");
    }
}

TEST_F(UnitSupplyLine, TheSupplyCostOfTheCurrentNationRoundsItsCorpsCostsUp)
{
    corps_in(kLorraine);
    corps_in(kParis, 5);
    show_supply_cost();
    // The two corps cost 1 + 0.5 = 1.5 together, which the line shows as 2.
    EXPECT_EQ(status_line().text, "Current Supply Cost: $2") << "1 beside the depot and 0.5 with it";
}

}  // namespace
}  // namespace ardensk
