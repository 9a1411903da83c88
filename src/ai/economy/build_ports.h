// Where the computer player builds its ships: each major power's own
// shipbuilding port by a fixed table, and the capital of a minor or a
// created state when that capital is a port with room in its pool.
#pragma once

namespace ardensk {

/// Ships (heavy plus light) a major keeps waiting in its main shipbuilding
/// port's pool before it turns to its second port or stops building.
inline constexpr int kShipbuildingPortLimit = 15;

/// The area of the major power's shipbuilding port, -1 when it has none
/// (Prussia, every nation other than 0..6, or a port it does not hold or
/// whose pool is already full). A port is held when it controls it
/// (itself or through a nation it controls) and keeps a garrison there.
int ai_ship_build_port(int nation);

/// The capital of a minor or created state (area 513 for nation 40) when
/// it is a port whose pool holds fewer than 10 heavy and light ships; -1
/// otherwise and when the nation has no capital.
int ai_capital_shipbuilding_port(int nation);

}  // namespace ardensk
