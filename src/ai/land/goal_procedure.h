// The way every numbered land goal judges one target: the need, the corps
// asked for it, whether what came is enough, and the fall-back to an area
// next to the target when it is not; with the supply test of an attack.
#pragma once

#include "ai/knowledge/land_plan.h"

namespace ardensk {

/// The goal's own words in its log lines; each line starts with the goal's
/// label and a point ("6. Cannot Reach Berlin. Looking For Closer Area...").
struct AiGoalTexts {
    const char* label;    ///< the goal as printed: "1", "1B", "6"
    const char* moving;   ///< the words before the target of the first assignment's line, "Moving To Attack Enemy At:"
    const char* aborting; ///< what is aborted: "Attack" or "Move"
    const char* no_prep;  ///< the words before the target when no preparation area is found; nullptr logs nothing
    bool logs_reach = true;      ///< false for a goal that looks for a preparation area without its "Cannot Reach" line
    const char* prep_is = "Is";  ///< the verb of the "Good Prep Area For %s Is %s" line ("is" in some goals)
};

/// Which nation a preparation area's assignment is made for.
enum class AiPrepTheatre {
    own,        ///< the planning nation itself
    area_owner, ///< the nation the preparation area belongs to
    given,      ///< the goal's own theatre nation (an ally's capital)
};

/// The supply of a target: whether it may be attacked at all (a supply
/// source, or forage above 1) and whether its need is raised by a quarter
/// (no supply source and forage below 4).
struct AiTargetSupply {
    bool attackable = false;  ///< a supply source, or forage above 1
    bool surcharge = false;   ///< no supply source and forage below 4
};

/// The supply test of the target area for the nation.
AiTargetSupply ai_target_supply(int nation, int area);

/// What an attack needs against the base strength: trunc(base x m), a
/// quarter more with the supply surcharge.
int ai_attack_need(int base, float level_multiplier, bool surcharge);

/// The need at a preparation area: trunc(needed x 0.85), raised to 1 when
/// that gives 0 against a base above 0.
int ai_prep_need(int needed, int base);

/// What an attack is judged on: the factors assigned and needed, the enemy
/// land factors at the target and those within reach of it, S, the need
/// multiplier and the seat's type (Medium and Hard count their assigned
/// factors at 1.1 and 1.2).
struct AiAttackOdds {
    int assigned = 0;               ///< the land factors the assignment gave
    int needed = 0;                 ///< the factors the target needs
    int enemy_here = 0;             ///< enemy land factors at the target
    int enemy_reach = 0;            ///< enemy land factors within reach of it
    int strategic_ratio = 0;        ///< S
    float level_multiplier = 1.0f;  ///< m, in single precision
    int seat_type = -1;             ///< PLAYER.type of the nation's seat
};

/// The force ratio of an attack (the need also scaled by m while S is 0).
int ai_attack_force_ratio(const AiAttackOdds& odds);

/// The odds against the assigned factors: (enemy here + reach / 3) over
/// the assigned factors, whole-number; 1 when either side is below 1.
int ai_attack_odds(const AiAttackOdds& odds);

/// Whether the attack goes ahead: a force ratio above 0 and odds below 3.
bool ai_attack_holds(const AiAttackOdds& odds);

/// An attack on one target area by one goal.
struct AiAttackGoal {
    int goal = -1;                   ///< the goal number written on the ordered corps
    AiGoalTexts texts{};             ///< the goal's log words
    int area = -1;                   ///< the target area
    int theatre = -1;                ///< the theatre nation of the target's assignment
    int base = 0;                    ///< the enemy strength measured at the target
    AiPrepTheatre prep_theatre = AiPrepTheatre::area_owner;  ///< for whom the preparation area's assignment is made
    bool keep_capital_prep = false;  ///< a short assignment at the nation's own capital stays in force
    bool skips_committed = true;     ///< false for a goal that attacks a target another goal took
    int fixed_need = -1;             ///< a need the goal sets itself (no m, no surcharge); -1 computes it from base
    bool supplied_anyway = false;    ///< attacked even when the supply test fails (an admitted minor)
    bool plain_ratio = false;        ///< the force ratio without the seat's level terms
    bool field_holds = false;        ///< own field factors at the target make the ratio 1 (the odds still decide)
    bool forced_success = false;     ///< the attack stands whatever the ratio and the odds
    int prep_area = -1;              ///< a preparation area the goal chose itself; -1 searches one
};

/// How one run of the procedure ended.
enum class AiGoalOutcome {
    skipped,   ///< already committed, or not attackable for want of supply
    succeeded, ///< the assignment at the target stands
    prepared,  ///< the assignment at the preparation area stands
    failed,    ///< nothing stands
};

/// The attack form: skips a committed or unsuppliable target, assigns the
/// need, keeps it on success (the target committed, its battle pending),
/// else gives it back and tries the preparation area with 85 % of the need.
/// The goal's own variants (`fixed_need` to `prep_area`) change only the
/// steps they name.
AiGoalOutcome goal_procedure(AiLandPlan& plan, const AiAttackGoal& attack);

/// What a preparation area gave: the area (-1 none), the factors that
/// stand there (0 when none or short) and whether the need was not met.
struct AiPrepResult {
    int area = -1;               ///< the preparation area; -1 none
    int assigned = 0;            ///< the factors that stand there
    bool short_of_need = false;  ///< its assignment fell short of the need
};

/// The fall-back of a goal that failed at its target: logs "Cannot
/// Reach", finds the preparation area and assigns `needed` there for the
/// theatre; a short assignment is logged, uncommitted and cancelled (but
/// for `keep` standing at the nation's own capital).
AiPrepResult ai_goal_prep_fallback(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int target, int theatre,
                                   int needed, bool keep);

/// The fall-back with the preparation area's theatre chosen by `kind`
/// (`theatre` is read for AiPrepTheatre::given only): the same steps as
/// ai_goal_prep_fallback.
AiPrepResult ai_goal_prep_step(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int target, int needed,
                               AiPrepTheatre kind, int theatre);

/// Where a defence that falls short sends corps from farther away.
enum class AiShortRedeploy {
    none,      ///< nowhere: the goal decides itself
    to_target, ///< toward the target
    to_prep,   ///< toward the preparation area
};

/// The defence form's fall-back after the assignment at the target fell
/// short: the target is uncommitted and its assignment (when any) given
/// back for the theatre, the preparation area is tried with the full need,
/// and the redeployment muster is asked for the need toward the target when
/// there is no preparation area (`redeploy_without_prep`) and as `on_short`
/// says when the preparation area's assignment falls short.
AiPrepResult goal_procedure_defence(AiLandPlan& plan, const AiGoalTexts& texts, int goal, int area, int theatre,
                                    int needed, int assigned, bool redeploy_without_prep, AiShortRedeploy on_short);

/// Judges an assignment at a target to retake: a force ratio above 0
/// commits the target and sets its battle pending. Returns the ratio.
int ai_judge_retake(AiLandPlan& plan, int area, int assigned, int needed);

/// Logs "<label>. <moving> <area> (<needed> Factors Needed, <assigned>
/// Factors Assigned)".
void ai_log_goal_move(const AiGoalTexts& texts, const char* moving, int area, int needed, int assigned);

/// The area's name; an empty text for an area not in use.
const char* ai_area_name(int area);

/// The seat type of the nation's seat; -1 for a nation without one.
int ai_seat_type(int nation);

}  // namespace ardensk
