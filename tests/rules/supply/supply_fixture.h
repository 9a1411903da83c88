// A straight road of French areas for the supply tests: area 30 holds the
// city of Paris, 31..37 follow in a line one plain border apart, so that
// the supply route between 30 + i and 30 + j is |i - j| areas long. Austria
// (at war with France) owns 50; Saxony (41), conquered by France, has the
// city of Dresden in 60; Bavaria (40) is France's free state.
#pragma once

#include "model/store/store.h"
#include "support/context_test.h"
#include "support/scenario_builder.h"

namespace ardensk::supply_fixture {

inline constexpr int kFrance = 0;
inline constexpr int kAustria = 6;
inline constexpr int kBavaria = 40;
inline constexpr int kSaxony = 41;

inline constexpr int kParis = 30;  ///< French city, the source of the road
inline constexpr int kRoadEnd = 37;
inline constexpr int kVienna = 50;   ///< Austrian city beside the road's end
inline constexpr int kDresden = 60;  ///< Saxon city, held by France as conquered

inline constexpr int kCorpsClass = 0;
inline constexpr int kDepotClass = 1;
inline constexpr int kGarrisonClass = 2;
inline constexpr int kFleetClass = 3;
inline constexpr int kLeaderClass = 4;

/// The area `steps` areas down the road from Paris.
constexpr int road(int steps) { return kParis + steps; }

class SupplyTest : public ContextTest {
protected:
    SupplyTest() { build_road(); }

    /// Starts again from a fresh context with the road built (for each row
    /// of a table test).
    void build_road();

    /// A depot of the nation in box 0 of the area.
    COUNTER& depot(int id, int area, int nation = kFrance);

    /// A corps of the nation with infantry and militia in the box of the
    /// area, unmoved (its path holds only its area).
    COUNTER& corps(int id, int area, int nation = kFrance, int infantry = 4, int militia = 2, int box = 0);

    /// Sets the month (0 January .. 11 December).
    void month(int m) { game_state.month = static_cast<std::int8_t>(m); }

    /// Makes the nation's seat a computer player of the level (1..3), or human (0).
    void seat(int nation, int type) { player_info[nation].type = static_cast<std::int8_t>(type); }

    ScenarioBuilder s;
};

}  // namespace ardensk::supply_fixture
