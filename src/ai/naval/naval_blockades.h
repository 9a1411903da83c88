// The naval planner's blockades of enemy ports by a navy at least as strong
// as its enemies': the strength each port needs, and the two passes that
// man them, the second at a lower margin.
#pragma once

#include "ai/naval/naval_plan.h"

namespace ardensk {

/// The naval strength the nation needs off the port: twice the current
/// heavy ships of the fleets there that it is at war with (a lent fleet
/// through its lender), times 1.1 for Great Britain in 1805, 1.2 later
/// (and 1.2 once more at a French port with enemy corps in it), 1.25 for
/// every other nation, each product truncated. The second pass asks 1, 1.1
/// and 1.25 and nothing more for French ports. 0 for an area or nation
/// outside its table.
int ai_blockade_need(int nation, int area, bool second_pass);

/// Both blockade passes over the ports with a threat: where the nation's
/// reach and its ships off the port give the need, fleets gather and, once
/// ships came and reached the need, the port is blockaded ("%s Blockading
/// %s (%d:%d)"); a gathering short of the need, or reach short of it, logs
/// "Insufficient %s Forces To Blockade %s". The first pass takes the ports of the major
/// powers (Great Britain leaving areas 92 and 93 alone), the second also
/// lets Great Britain take 92 and 93 from an enemy minor's holder while
/// enemy corps stand there and it has no corps in that minor.
void ai_blockade_enemy_ports(AiNavalPlan& plan);

}  // namespace ardensk
