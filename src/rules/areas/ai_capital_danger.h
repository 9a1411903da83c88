// Whether a computer-played nation's capital is threatened: held by an
// enemy, besieged, or within a short march of an enemy corps. Three capitals
// are asked after: a nation's own, Russia's alternate capital and the
// capitals of Turkey's provinces. Each finding goes to the developer log.
#pragma once

namespace ardensk {

/// Routes of this length (areas, start included) or longer are no threat.
inline constexpr int kCapitalDangerPathLimit = 8;

/// Great Britain counts as safe at home when no corps of a nation at war
/// with it stands in its homeland and, while "Use Lille Sea Crossing" is
/// on, a fleet of its own (or of a nation it controls) stands in sea area
/// 12.
bool ai_britain_safe_at_home();

/// The danger to the nation's own capital. `turns` is -1 when an enemy
/// holds the city, 0 when an enemy corps stands in the capital, else the
/// turns the nearest enemy corps (route shorter than 8) needs (3 or more
/// when far); `area` is the capital or where that corps stands; `factors`
/// the enemy land factors there (or the enemy land threat near the capital
/// when that is greater). The threatening nation (a minor's controlling
/// partner), or -1 with all three out values -1 when nothing threatens.
int ai_capital_danger(int nation, int& turns, int& area, int& factors);

/// The same for Russia's alternate capital, area 272: -1 at once for any
/// nation but Russia, with the out values untouched.
int ai_alt_capital_danger(int nation, int& turns, int& area, int& factors);

/// The same for the capital of one of Turkey's provinces (0..149), from
/// Turkey's side; -1 with the out values -1 when nothing threatens.
int ai_prov_capital_danger(int province, int& turns, int& area, int& factors);

/// Turns a corps needs for a route of `cost` points with its movement
/// `allowance`: cost / allowance, 1 becoming 2 when the cost exceeds the
/// allowance; 3 for an allowance of 0.
int ai_capital_danger_turns(int cost, int allowance);

}  // namespace ardensk
