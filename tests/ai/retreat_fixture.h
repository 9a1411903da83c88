// The ground of the planned-retreat tests: the road from Paris to Berlin
// with its areas named, corps and depots of France and Prussia placed on
// it by name, and the percentile draws the odds pass takes.
#pragma once

#include <cstdio>
#include <string>

#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "model/units/unit_names.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/road_fixture.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk::retreat_fixture {

using namespace road_fixture;
using namespace unit_fixtures;

inline constexpr int kPrussianDepot = 10;
inline constexpr int kPrussianLeader = 11;

/// The draw that gives the percentile q (1..100).
inline int draw_of(int percentile) { return percentile - 1; }

class RetreatRoad : public ContextTest {
protected:
    void SetUp() override
    {
        // France's seat at a remote human's level weighs odds without the
        // seat multiplier.
        build_road(s, PLAYER_TYPE_HOST_IP);
        s.unit_class(kPrussianDepot, "Depot", UNIT_KIND_DEPOT, MAJOR_PRUSSIA);
        s.unit_class(kPrussianLeader, "Leader", UNIT_KIND_LEADER, MAJOR_PRUSSIA);
        const char* names[] = {"Paris", "Champagne", "Lorraine", "Saar",        "Mainz", "Hesse",
                               "Thuringia", "Saxony", "Lusatia", "Brandenburg", "Berlin"};
        for (int a = kParis; a <= kBerlin; ++a) std::snprintf(ainfo[a].name, sizeof ainfo[a].name, "%s", names[a - kParis]);
        give_city(kParis, 3);
        give_city(kBerlin, 3);
        clear_debug_log();
    }

    /// A corps of France or Prussia named after its commander, with the
    /// infantry, in the box.
    COUNTER& corps(int id, int nation, int area, int infantry, const char* name = "XX Line",
                   int box = AREALOC_FIELD_FIRST)
    {
        COUNTER& u = road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}}, box);
        std::snprintf(u.name, sizeof u.name, "%s", name);
        return u;
    }

    /// A depot in a town of the area, which keeps the corps around it in
    /// supply.
    COUNTER& depot(int id, int nation, int area)
    {
        give_city(area, 1);
        return s.unit(id, "XX Field", nation, nation == MAJOR_FRANCE ? kDepotClass : kPrussianDepot, area,
                      AREALOC_FIELD_FIRST);
    }

    static std::string retreat_line(const char* tag, int unit, const char* to)
    {
        return std::string(tag) + " " + get_unit_display_name(unit) + " Is Retreating To " + to;
    }

    ScenarioBuilder s;
};

}  // namespace ardensk::retreat_fixture
