// Two small checks of the computer's land planning: whether an offensive
// would have to be paid through a winter the nation cannot afford, and the
// trade it drops with its enemies before it counts its forces.
#pragma once

namespace ardensk {

/// 1 when the nation's war enemy (ai_find_war_enemy) has its capital in
/// weather zone 0 or 1, the month is December, January or February and the
/// nation's money is below a third of its income; else 0.
int ai_weather_warning(int nation);

/// For a nation trading with the United States: the trade agreements
/// between it and every nation at war with it are ended, both entries.
/// Nothing for a nation without American trade.
void ai_stop_trade_with_enemies(int nation);

}  // namespace ardensk
