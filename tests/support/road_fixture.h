// A road of areas for the computer's land moves: one row 120 apart from
// Paris 300 over France's 301 and its border province 302 to Prussia's
// 303 .. 309 and Berlin 310, France and Prussia at war, summer 1806.
#pragma once

#include <initializer_list>
#include <utility>

#include "games/player_record.h"
#include "model/areas/area_record.h"
#include "model/areas/geography.h"
#include "model/headlines/debug_log.h"
#include "model/store/store.h"
#include "rules/nations/nation_codes.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"
#include "support/unit_fixtures.h"

namespace ardensk::road_fixture {

inline constexpr int kParis = 300;
inline constexpr int kBorder = 302;
inline constexpr int kBerlin = 310;
inline constexpr int kFrenchProvince = 1;
inline constexpr int kBorderProvince = 2;
inline constexpr int kPrussianProvince = 3;
inline constexpr int kPrussianCorps = 9;  ///< Prussia's corps class

/// The road, every area named "Area" and fed (forage 5); France's seat
/// plays at `france_seat`.
inline void build_road(ScenarioBuilder& s, int france_seat)
{
    unit_fixtures::add_france_and_prussia(s);
    s.unit_class(kPrussianCorps, "Corps", UNIT_KIND_CORPS, MAJOR_PRUSSIA);
    for (int a = kParis; a <= kBerlin; ++a) {
        const int owner = a < 303 ? MAJOR_FRANCE : MAJOR_PRUSSIA;
        const int province = a < kBorder ? kFrenchProvince : a == kBorder ? kBorderProvince : kPrussianProvince;
        s.land_area(a, "Area", owner, province).forage = 5;
        if (a > kParis) s.connect(a - 1, a, BORDER_PLAIN);
    }
    nation_info[MAJOR_FRANCE].capital_area = kParis;
    nation_info[MAJOR_PRUSSIA].capital_area = kBerlin;
    unit_fixtures::set_at_war(MAJOR_FRANCE, MAJOR_PRUSSIA);
    player_info[MAJOR_FRANCE].type = static_cast<std::int8_t>(france_seat);
    game_state.year = 1806;
    game_state.month = 5;  // June: summer
    clear_debug_log();
}

/// A land corps of France or Prussia with six movement points and the
/// given {factor type, count} factors, current at their maximum.
inline COUNTER& road_corps(ScenarioBuilder& s, int id, int nation, int area,
                           std::initializer_list<std::pair<int, int>> factors, int box = AREALOC_FIELD_FIRST)
{
    const int class_index = nation == MAJOR_FRANCE ? unit_fixtures::kCorpsClass : kPrussianCorps;
    COUNTER& u = s.unit(id, "Corps", nation, class_index, area, box);
    for (auto [type, count] : factors) unit_fixtures::set_factor(u, type, count, count);
    u.land_flag = 1;
    u.movement = u.movement_points = 6;
    return u;
}

}  // namespace ardensk::road_fixture
