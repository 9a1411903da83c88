// The steps of the land planner between its own capitals and the invaders:
// the guard of allied and controlled minors' capitals, the threat to the
// home front, the retreat it may order, and the home provinces retaken.
#pragma once

#include "ai/knowledge/land_plan.h"
#include "model/tables/classic_scenario.h"

namespace ardensk {

/// Minors with rules of their own in the guard of controlled capitals.
inline constexpr int kMinorGuardedOnHalfReach[] = {7, 15, 30};
inline constexpr int kMinorRedeployedOnShort[] = {7, 15, 26, 30};
inline constexpr int kMinorsBritainGuards[] = {7, 33};
inline constexpr int kMinorsNeverGuarded[] = {76, 77};
inline constexpr int kRussianGuardedMinor = kFinland;
inline constexpr int kSouthernGuardedMinor = 47;

/// What a controlled minor's capital is guarded with, one turn from danger.
struct AiMinorGuard {
    int nation = -1;               ///< the guarding nation
    int minor = -1;                ///< the minor whose capital is guarded
    int factors = 0;               ///< the danger's enemy factors (at least those within reach)
    int reach = 0;                 ///< the enemy land factors within reach of the capital
    int minor_forces = 0;          ///< all land factors of the minor's corps
    int strategic_ratio = 0;       ///< S of the guarding nation
    int year = 0;                  ///< the current year
    float level_multiplier = 1.0f; ///< m, in single precision
    int seat_type = -1;            ///< PLAYER.type of the guarding nation's seat
};

/// The need of a guarded minor's capital: a quarter of the danger at m, no
/// more than the minor's own corps, France lighter before 1813 (and nothing
/// in 1805), Great Britain at least 10 for nations 7 and 33 before 1813,
/// the seat's level reduction, and half the reach for nations 7, 15 and 30.
int ai_minor_capital_guard_need(const AiMinorGuard& guard);

/// Whether Great Britain guards the minor's capital as if the danger were
/// a turn away (nations 7 and 33 before 1813).
bool ai_britain_guards_minor(int nation, int minor, int year);

/// Goal 2C: guards the capitals of allied major powers in danger while the
/// nation and its ally fight France and no enemy is within reach of home.
void ai_guard_allied_capitals(AiLandPlan& plan);

/// Goal 2D: guards the unbesieged, uninvaded capitals of the free-state
/// minors the nation controls.
void ai_guard_minor_capitals(AiLandPlan& plan);

/// Whether the nation's home front is threatened: a nation holding forced
/// or temporary access into its lands (voluntary access while its zone is
/// 0), and France's and Russia's fronts with the German powers.
bool ai_threat_flag(int nation);

/// Whether the first retreat step is left out: O above 1, R at most 1, no
/// threat, and S above 1 (France before 1813) or above 2.
bool ai_skips_first_retreat(const AiLandPlan& plan, bool threat);

/// After the planned retreats ordered `retreated` units back: a nation
/// whose corps are fewer than 1.1 times the enemy in its lands fights only
/// defensive goals for the rest of the phase (E 1, S and O 0).
void ai_after_first_retreat(AiLandPlan& plan, int retreated);

/// Goal 3: attacks the capitals of the nation's own provinces an enemy
/// controls.
void ai_retake_home_provinces(AiLandPlan& plan);

}  // namespace ardensk
