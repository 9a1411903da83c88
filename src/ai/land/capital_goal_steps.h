// The steps of the land planner's own-capital goals, one per goal, and the
// need by which the defence of a threatened capital is sized.
#pragma once

#include "ai/knowledge/land_plan.h"
#include "ai/land/goal_procedure.h"
#include "model/tables/classic_scenario.h"

namespace ardensk {

/// The area whose Russian field army decides whether Russia's alternate
/// capital (kStPetersburg) is retaken, and the areas that raise or keep its
/// defence.
inline constexpr int kAltCapitalGateArea = kNovgorod;
inline constexpr int kAltCapitalWatchArea = kNarva;
inline constexpr int kRussianHeartlandArea = kMoscow;

/// The goal number written on the corps that retake and defend capitals.
inline constexpr int kRetakeCapitalGoal = 1;
inline constexpr int kDefendCapitalGoal = 2;

/// The shares of the danger a capital is defended with when it is a turn
/// away (or already at the gates) and two or three turns away; a danger
/// farther off is no goal's business.
inline constexpr double kCapitalNearShare = 0.5;
inline constexpr double kCapitalFarShare = 0.25;
inline constexpr int kLastDangerTurn = 3;

/// A need counted down to 80 % by a Hard seat, 90 % by a Medium one.
int ai_seat_need_reduction(int needed, int seat_type);

/// The factors a threatened capital is defended with: trunc(factors x m x
/// share), then counted down to 80 % by a Hard seat, 90 % by a Medium one.
int ai_capital_defence_need(int danger_factors, float level_multiplier, double share, int seat_type);

/// Whether enemy land factors stand at the area, in its field or its city.
bool ai_enemy_at_capital(int nation, int area);

/// Musters corps from farther away toward the capital until the nation's
/// field and city factors there and its field factors within reach make
/// twice the need.
void ai_muster_twice_the_need(int nation, int area, int needed);

/// A defended capital the enemy has entered: logs the goal's retake line,
/// counts the assigned factors at 1.2 against the enemy there and, when that
/// does not hold, falls back to a preparation area, mustering from farther
/// away toward the capital (no preparation area) or toward the preparation
/// area (too few there).
void ai_retake_defended_capital(AiLandPlan& plan, const AiGoalTexts& texts, int area, int needed, int assigned);

/// Goal 1: retakes the nation's capital when it is lost, besieged or
/// entered by an enemy. Raises the defence emergency when it runs.
void ai_retake_capital(AiLandPlan& plan);

/// Goal 1B: Russia retakes area 272 while its field army at area 279
/// outweighs the enemy around it.
void ai_retake_alt_capital(AiLandPlan& plan);

/// The danger to the nation's capital, written into the plan's danger
/// fields: the danger test, Great Britain's Channel watch, the potential
/// danger from French corps for nations at peace with France, and the
/// adjustments for France and Russia (-1 in capital_danger for none).
void ai_find_capital_danger(AiLandPlan& plan);

/// Goal 2: defends (or retakes) the capital against the danger the plan
/// holds; nothing without one. Sets the defence emergency from S.
void ai_defend_capital(AiLandPlan& plan);

/// Goal 2B: Russia defends area 272 while it holds it, and draws its
/// armies near it there once nation 34 is conquered.
void ai_defend_alt_capital(AiLandPlan& plan);

}  // namespace ardensk
