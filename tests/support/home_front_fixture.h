// The ground of the land planner's home-front tests: the road of areas
// from Paris to Berlin, with Austria's capital Vienna on it at 305 between
// Moravia (304) and Bohemia (306), Prussia's Saxony (307) beyond, and
// Prussia planning on a Hard seat.
#pragma once

#include <cstdio>

#include "ai/knowledge/land_plan.h"
#include "support/road_fixture.h"

namespace ardensk::home_front {

inline constexpr int kMoravia = 304;
inline constexpr int kVienna = 305;
inline constexpr int kBohemia = 306;
inline constexpr int kSaxonyArea = 307;

class HomeFrontTest : public ContextTest {
protected:
    void SetUp() override
    {
        road_fixture::build_road(s, PLAYER_TYPE_HARD_AI);
        s.nation(MAJOR_AUSTRIA, "Austria", NATION_KIND_MAJOR);
        name(kMoravia, "Moravia");
        name(kVienna, "Vienna");
        name(kBohemia, "Bohemia");
        name(kSaxonyArea, "Saxony");
        name(road_fixture::kBerlin, "Berlin");
        ainfo[kVienna].nation = MAJOR_AUSTRIA;
        ainfo[kVienna].controller = MAJOR_AUSTRIA;
        unit_fixtures::give_city(kVienna, 3);
        nation_info[MAJOR_AUSTRIA].capital_area = kVienna;
        unit_fixtures::set_at_war(MAJOR_FRANCE, MAJOR_AUSTRIA);
        player_info[MAJOR_PRUSSIA].type = PLAYER_TYPE_HARD_AI;
        plan.nation = MAJOR_PRUSSIA;
        plan.level_multiplier = 1.05f;
        plan.strategic_ratio = 1;
        plan.operational_ratio = 1;
    }

    static void name(int area, const char* text) { std::snprintf(ainfo[area].name, sizeof ainfo[area].name, "%s", text); }

    COUNTER& corps(int id, int nation, int area, int infantry, int box = AREALOC_FIELD_FIRST)
    {
        return road_fixture::road_corps(s, id, nation, area, {{FACTOR_INFANTRY, infantry}}, box);
    }

    ScenarioBuilder s;
    AiLandPlan plan;
};

}  // namespace ardensk::home_front
