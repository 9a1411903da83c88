// The computer player's record of each nation at game start and at every
// month end: the reset of all records, the preparation of a computer-played
// nation (its victory-point head start by level, the fixed victory points
// of the 1812 and 1813 starts) and the month-end evaluation of the majors.
#pragma once

#include "model/tables/classic_scenario.h"

namespace ardensk {

/// Area whose city, held by France, lets France's campaign objective be
/// rolled; and the area whose French garrison sets it back to 0.
inline constexpr int kCampaignRollArea = kVilna;
inline constexpr int kCampaignGarrisonArea = kStPetersburg;

/// Resets all 100 computer player records (the requests and the
/// initialisation mark are kept).
void reset_ai_nations();

/// Prepares the record and the victory points of one computer-played
/// nation at game start. Does nothing for an index outside 0..99.
void ai_init_nation(int nation);

/// No computer operation for any placed unit of the nation or of the
/// nations it holds as free states.
void ai_clear_unit_orders(int nation);

/// The month-end evaluation of every computer-played major still in play:
/// its strengths and treasury, and for France its campaign objective.
void ai_eval_status();

}  // namespace ardensk
