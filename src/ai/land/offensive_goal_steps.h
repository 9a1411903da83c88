// The offensive land goals one by one, as the offensive step runs them:
// dominated capitals, enemies next to home, the major powers' capitals and
// areas, minor capitals, hostile borders, minor armies, provincial
// capitals and the invasion; with the measures they share.
#pragma once

#include "ai/knowledge/land_plan.h"
#include "ai/land/goal_procedure.h"

namespace ardensk {

/// The goal numbers the offensive goals write on the corps they order.
inline constexpr int kDominatedCapitalGoal = 5;
inline constexpr int kHomeBorderGoal = 6;
inline constexpr int kMajorCapitalGoal = 7;
inline constexpr int kMinorCapitalGoal = 8;
inline constexpr int kMinorArmyGoal = 9;
inline constexpr int kProvincialCapitalGoal = 10;
inline constexpr int kInvasionGoal = 11;

/// The larger of the enemy's land factors in the area's field and in its
/// city, as the nation counts them.
int ai_enemy_held_factors(int nation, int area);

/// The base with a third of the enemy factors within reach of the area
/// added, when the base is above 0; else the base unchanged.
int ai_with_reach(int nation, int area, int base);

/// France in 1805 leaves areas 146 and 147 alone until it holds the city
/// of area 410 or has a depot there, and area 169 until the same holds for
/// area 425. True when the area may be considered.
bool ai_france_1805_gate(int nation, int area);

/// Whether the nation controls the area (AINFO.controller).
bool ai_controls(int nation, int area);

/// The gate of goals 7 to 10: S above 0, no defence emergency and the area
/// not yet committed.
bool ai_may_attack(const AiLandPlan& plan, int area);

/// An attack of the goal on the area with the owner as theatre and the
/// base measured there; the goal sets its own variants on the result.
AiAttackGoal ai_offensive_attack(int goal, const AiGoalTexts& texts, int area, int owner, int base);

/// Runs the goal's step on every area in use, in area order.
void ai_for_each_area(AiLandPlan& plan, void (*step)(AiLandPlan& plan, int area));

/// Goal 5: retakes the capitals of the nations the nation dominates (with
/// Great Britain's redeployments to areas 77 and 80, and Turkey's hold on
/// its neighbours after 1805). Only with S and O above 0.
void ai_dominated_capital_goal(AiLandPlan& plan);

/// Goal 6: attacks enemy majors' forces in areas next to the nation's home
/// territory. Only with S and O above 0.
void ai_home_border_goal(AiLandPlan& plan);

/// Goal 7: the capitals of enemy major powers (and of allies the enemy
/// stands in). Only with S above 0 and no defence emergency.
void ai_major_capital_goal(AiLandPlan& plan);

/// Goal 7B: the other areas of enemy major powers. Only with S above 0 and
/// no defence emergency.
void ai_major_area_goal(AiLandPlan& plan);

/// Goal 8: the capitals of enemy minors, with France's, Prussia's and the
/// protectors' exclusions, Great Britain's smaller need for an admitted
/// minor and the redeployment after a failure. Only with S above 0 and no
/// defence emergency.
void ai_minor_capital_goal(AiLandPlan& plan);

/// Goal 8B: enemy forces in areas on hostile borders, with Great Britain's
/// sure attacks on areas 154, 146 and 151 after 1812. Only with S above 0
/// and no defence emergency.
void ai_hostile_border_goal(AiLandPlan& plan);

/// Goal 9: the armies of enemy minors, while the nation is at war with
/// fewer than three major powers. Only with S above 0 and no defence
/// emergency.
void ai_minor_army_goal(AiLandPlan& plan);

/// Goal 10: enemy provincial capitals, attempted even when empty. Only with
/// S above 0 and no defence emergency.
void ai_provincial_capital_goal(AiLandPlan& plan);

/// Goal 11: sends every corps it finds to the start of the route to the
/// nearest enemy major's capital, and takes that area.
void ai_invasion_goal(AiLandPlan& plan);

}  // namespace ardensk
