// A small map for the tests of the area, unit and nation queries: three
// majors and two minors, eleven land and sea areas with a port, a fortified
// capital and a strait, and one unit class of each kind.
//
//   Brest(11)=port link= Channel(20, sea, winter zone) =port link= Kent(15)
//     |  \__________ strait ____________________________/        |
//   Paris(10) - Lorraine(12) ~rough~ Munich(13) - Berlin(14) - Saxony(17)
//                                                  |coast
//                                              North Sea(21) - Channel(20)
//   London(16) - Kent(15)
#pragma once

#include <initializer_list>
#include <utility>

#include "model/store/store.h"
#include "support/scenario_builder.h"

namespace ardensk::query_scenario {

// Nations: the majors at their fixed numbers and two minors.
inline constexpr int kFrance = 0;
inline constexpr int kBritain = 1;
inline constexpr int kPrussia = 3;
inline constexpr int kBavaria = 40;  ///< a free state of France
inline constexpr int kSaxony = 41;   ///< a neutral minor

// Areas.
inline constexpr int kParis = 10;     ///< France's fortified capital
inline constexpr int kBrest = 11;     ///< French port
inline constexpr int kLorraine = 12;  ///< French
inline constexpr int kMunich = 13;    ///< Bavarian city
inline constexpr int kBerlin = 14;    ///< Prussia's capital
inline constexpr int kKent = 15;      ///< British port
inline constexpr int kLondon = 16;    ///< Britain's capital
inline constexpr int kDresden = 17;   ///< Saxon
inline constexpr int kChannel = 20;   ///< sea, winter zone 1
inline constexpr int kNorthSea = 21;  ///< sea, zone 3

// Provinces, one per nation's soil.
inline constexpr int kProvinceFrance = 1;
inline constexpr int kProvinceBavaria = 2;
inline constexpr int kProvincePrussia = 3;
inline constexpr int kProvinceBritain = 4;
inline constexpr int kProvinceSaxony = 5;

// Unit classes, one of each kind, and a guard corps class.
inline constexpr int kCorpsClass = 0;
inline constexpr int kFleetClass = 1;
inline constexpr int kGarrisonClass = 2;
inline constexpr int kLeaderClass = 3;
inline constexpr int kDepotClass = 4;
inline constexpr int kGuardClass = 5;

// Builds the map, the nations (France and Britain at war both ways) and the
// classes; no unit stands anywhere yet.
void build(ScenarioBuilder& s);

// A unit placed at the end of a box list with the given current (and
// maximum) factors by FACTOR_TYPE pairs.
COUNTER& place(ScenarioBuilder& s, int id, int nation, int class_index, int area, int box,
               std::initializer_list<std::pair<int, int>> factors = {});

// Crowds Kent: British corps 20 and 21, a Cossack 22 and a corps 23 lent
// by Prussia (at peace) in field box 0, a garrison 24 in city box 1, a fleet
// 25 in the port; French corps 26 and Bavarian corps 27 in field box 2 and a
// French fleet 28 with transports in the blockade box.
void crowd_kent(ScenarioBuilder& s);

// Builds the map in summer (the Channel open), every area's city held by
// its controller.
void build_held_in_summer(ScenarioBuilder& s);

// Frees every entry of the force pools of the nations in use, so that
// factors added afterwards find room.
void free_force_pools();

// Sets a's relation toward b, and b's toward a.
void relate(int a, int b, int code);

}  // namespace ardensk::query_scenario
